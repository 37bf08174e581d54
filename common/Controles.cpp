/*
 * Builds the widgets the screens share, each given an object name, and checks a screen's required
 * entries before it acts on them.
 */
#include "common/Controles.h"

#include "common/MsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Controles {

QLineEdit* caja(QWidget* padre, const QString& nombre, int maximo)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

QComboBox* combo(QWidget* padre, const QString& nombre, const QStringList& lista)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Editable, but typed text is never added as an item and no completion is offered. The box
    // starts with no item selected, so its text is empty.
    c->setCompleter(nullptr);
    c->addItems(lista);
    c->setCurrentIndex(-1);
    return c;
}

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& leyenda)
{
    auto* b = new QPushButton(leyenda, padre);
    b->setObjectName(nombre);
    // Not auto-default, so pressing Enter in a dialog does not press this button.
    b->setAutoDefault(false);
    return b;
}

// Returns the frame, which shows the icon above the caption. The tool button itself comes back
// through boton, which must point to a valid pointer.
QWidget* botonCerrar(QWidget* padre, const QString& nombre, QToolButton** boton)
{
    auto* marco = new QWidget(padre);
    auto* b = new QToolButton(marco);
    b->setObjectName(nombre);
    b->setIconSize(QSize(32, 32));
    b->setIcon(marco->style()->standardIcon(QStyle::SP_DialogCloseButton));
    auto* leyenda = new QLabel(QStringLiteral("Cerrar"), marco);
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(b, 0, Qt::AlignHCenter);
    columna->addWidget(leyenda, 0, Qt::AlignHCenter);
    *boton = b;
    return marco;
}

// Stops at the first unmet requirement in list order. It shows that requirement's message and
// moves focus to its control, which must exist.
bool Cumple(const QList<Requisito>& requisitos, const QString& titulo)
{
    for (const Requisito& r : requisitos) {
        if (r.falta) {
            MsgBox(r.mensaje, QMessageBox::Information, QMessageBox::Ok, titulo);
            r.foco->setFocus();
            return false;
        }
    }
    return true;
}

}
