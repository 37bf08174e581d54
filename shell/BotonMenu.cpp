/*
 * Builds one menu entry: a tool button with a 40-pixel standard icon and the caption as its
 * tooltip, over a centred caption label, both children of padre.
 */
#include "shell/BotonMenu.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

QToolButton* BotonConLeyenda(QWidget* padre, QGridLayout* rejilla, const QString& nombre,
                             const QString& leyenda, int fila, int columna)
{
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setIconSize(QSize(40, 40));
    boton->setIcon(padre->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    boton->setToolTip(leyenda);
    auto* texto = new QLabel(leyenda, padre);
    texto->setObjectName(nombre + QStringLiteral("Leyenda"));
    texto->setAlignment(Qt::AlignHCenter);
    rejilla->addWidget(boton, fila, columna, Qt::AlignCenter);
    // The label takes the row under the button, so each entry uses two grid rows.
    rejilla->addWidget(texto, fila + 1, columna, Qt::AlignHCenter | Qt::AlignTop);
    return boton;
}
