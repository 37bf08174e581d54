/*
 * Builds toolbar buttons numbered in the order they are added, with each separator taking a number
 * too. Every button gets a shortcut and a tool tip naming it. A click passes through the guard,
 * when the bar is guarded, before pulsado is emitted, and alPulsar maps those indices onto a list
 * of callbacks.
 */
#include "common/pantallas/BarraHerramientas.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Guardia.h"

#include <QAction>
#include <QToolButton>

QKeySequence BarraHerramientas::teclaDe(Iconos::Accion accion)
{
    switch (accion) {
    case Iconos::Nuevo:
        return QKeySequence::New;
    case Iconos::Guardar:
        return QKeySequence::Save;
    case Iconos::Imprimir:
        return QKeySequence::Print;
    case Iconos::Cerrar:
        return QKeySequence::Close;
    // Ctrl+E ends the line in a box, Delete deletes in it, and Esc closes
    // the screen, asking first about what was typed.
    case Iconos::Modificar:
        return Qt::CTRL | Qt::Key_M;
    case Iconos::Eliminar:
        return Qt::CTRL | Qt::SHIFT | Qt::Key_Delete;
    case Iconos::Cancelar:
        return Qt::SHIFT | Qt::Key_Escape;
    }
    return {};
}

QString BarraHerramientas::ayudaConTecla(const QString& texto, const QKeySequence& tecla)
{
    return tecla.isEmpty() ? texto : QStringLiteral("%1 (%2)").arg(texto, tecla.toString(QKeySequence::NativeText));
}

BarraHerramientas::BarraHerramientas(const QString& nombre, QWidget* parent) : QToolBar(parent)
{
    setObjectName(nombre);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(24, 24));
    setMovable(false);
    setFloatable(false);
}

void BarraHerramientas::agregar(const QString& leyenda, const QString& ayuda, Iconos::Accion accion)
{
    agregar(leyenda, ayuda, Iconos::de(accion), teclaDe(accion));
}

void BarraHerramientas::agregar(const QString& leyenda, const QString& ayuda, const QIcon& icono)
{
    const int lugar = int(botones_.size()) + 1;
    // The place counts buttons only: after button, separator, button, the second button has index
    // 3 but key Ctrl+2. From the tenth button on, no key is given.
    agregar(leyenda, ayuda, icono, lugar <= 9 ? QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + lugar)) : QKeySequence());
}

void BarraHerramientas::agregar(const QString& leyenda, const QString& ayuda, const QIcon& icono,
                                const QKeySequence& tecla)
{
    // siguiente_ is also advanced by separador, which keeps indices in step with the screens'
    // numbering.
    const int indice = siguiente_++;
    QAction* accion = addAction(icono, leyenda);
    accion->setShortcut(tecla);
    // A key held down saves or deletes once.
    accion->setAutoRepeat(false);
    accion->setToolTip(ayudaConTecla(ayuda.isEmpty() ? leyenda.trimmed() : ayuda, tecla));
    auto* b = qobject_cast<QToolButton*>(widgetForAction(accion));
    b->setObjectName(QStringLiteral("%1(%2)").arg(objectName()).arg(indice));
    botones_.insert(indice, b);
    // By a click or by its key, the same action: asked about first when the
    // bar is connected through the guard.
    connect(accion, &QAction::triggered, this, [this, b, indice] {
        // A bar not under the guard emits at once.
        if (!Guardia::vigilado(this) || Guardia::dejarActuar(b))
            emit pulsado(indice);
    });
}

void BarraHerramientas::separador()
{
    ++siguiente_;
    addSeparator();
}

QToolButton* BarraHerramientas::boton(int indice) const
{
    // Null for a separator's index or one never used.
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
    Guardia::alPulsar(this, contexto, conAviso([acciones](int indice) {
        // The list is indexed by button index, separators included, so a separator's entry never
        // runs; indices outside the list are ignored.
        if (indice >= 1 && indice <= acciones.size())
            acciones.at(indice - 1)();
    }));
}
