#include "common/pantallas/BarraHerramientas.h"

#include "common/pantallas/ConAviso.h"

#include <QAction>
#include <QToolButton>

BarraHerramientas::BarraHerramientas(const QString& nombre, QWidget* parent) : QToolBar(parent)
{
    setObjectName(nombre);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(24, 24));
    setMovable(false);
    setFloatable(false);
}

void BarraHerramientas::agregar(const QString& leyenda, const QString& ayuda, const QIcon& icono)
{
    const int indice = siguiente_++;
    QAction* accion = addAction(icono, leyenda);
    accion->setToolTip(ayuda);
    auto* b = qobject_cast<QToolButton*>(widgetForAction(accion));
    b->setObjectName(QStringLiteral("%1(%2)").arg(objectName()).arg(indice));
    botones_.insert(indice, b);
    connect(accion, &QAction::triggered, this, [this, indice] { emit pulsado(indice); });
}

void BarraHerramientas::separador()
{
    ++siguiente_;
    addSeparator();
}

QToolButton* BarraHerramientas::boton(int indice) const
{
    return botones_.value(indice);
}

void BarraHerramientas::habilitar(const QList<int>& indices, bool habilitado)
{
    for (int i : indices) {
        if (QToolButton* b = boton(i))
            b->defaultAction()->setEnabled(habilitado);
    }
}

void BarraHerramientas::alPulsar(QObject* contexto, const QList<std::function<void()>>& acciones)
{
    connect(this, &BarraHerramientas::pulsado, contexto, conAviso([acciones](int indice) {
        if (indice >= 1 && indice <= acciones.size())
            acciones.at(indice - 1)();
    }));
}
