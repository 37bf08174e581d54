#include "common/pantallas/Foco.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace Foco {
namespace {

// A list or grid with no rows has nothing to draw the focus on: Tab passes
// over it until it has some; a click still goes in.
class TabConFilas : public QObject {
public:
    explicit TabConFilas(QAbstractItemView* vista)
        : QObject(vista), vista_(vista), politica_(vista->focusPolicy())
    {
        QAbstractItemModel* modelo = vista->model();
        connect(modelo, &QAbstractItemModel::rowsInserted, this, &TabConFilas::actualizar);
        connect(modelo, &QAbstractItemModel::rowsRemoved, this, &TabConFilas::actualizar);
        connect(modelo, &QAbstractItemModel::modelReset, this, &TabConFilas::actualizar);
        actualizar();
    }

private:
    void actualizar()
    {
        // A view's own model is emptied as the view is destroyed, once it is
        // no longer a view: nothing is left to decide then.
        auto* vista = qobject_cast<QAbstractItemView*>(vista_);
        if (vista && vista->model())
            vista->setFocusPolicy(vista->model()->rowCount() > 0 ? politica_ : Qt::ClickFocus);
    }

    // Held as a widget: it is asked what it still is before it is used.
    QWidget* vista_;
    Qt::FocusPolicy politica_;
};

class Reglas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress)
            return enterEnBoton(objeto, static_cast<QKeyEvent*>(evento));
        if (evento->type() == QEvent::Show)
            mostrarFoco(objeto);
        else if (evento->type() == QEvent::Polish)
            tabConFilas(objeto);
        return false;
    }

private:
    static bool enterEnBoton(QObject* objeto, QKeyEvent* evento)
    {
        if (!esEnter(evento) || !objeto->isWidgetType() || !esBotonDePulsar(static_cast<QWidget*>(objeto)))
            return false;
        auto* boton = static_cast<QAbstractButton*>(objeto);
        if (!evento->isAutoRepeat())
            boton->click();
        return true;
    }

    static void tabConFilas(QObject* objeto)
    {
        auto* vista = qobject_cast<QAbstractItemView*>(objeto);
        if (vista && vista->model() && (vista->focusPolicy() & Qt::TabFocus))
            new TabConFilas(vista);
    }

    // The style draws the focus only in a window whose focus moved by the
    // keyboard; the first one it gets on showing counts as such.
    static void mostrarFoco(QObject* objeto)
    {
        auto* ventana = qobject_cast<QWidget*>(objeto);
        if (ventana && (ventana->windowType() == Qt::Window || ventana->windowType() == Qt::Dialog))
            ventana->setAttribute(Qt::WA_KeyboardFocusChange);
    }
};

// The focus on the control as a Tab puts it there: the style draws it.
void llevarDibujado(QWidget* w)
{
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(Qt::TabFocusReason);
}

// The first of the candidates that Tab reaches; else the next control after
// the last candidate that it reaches.
void enElPrimero(const QList<QWidget*>& candidatos)
{
    QWidget* ultimo = nullptr;
    for (QWidget* w : candidatos) {
        if (!w)
            continue;
        if (alcanzable(w)) {
            llevarDibujado(w);
            return;
        }
        ultimo = w;
    }
    if (!ultimo)
        return;
    for (QWidget* w = ultimo->nextInFocusChain(); w != ultimo; w = w->nextInFocusChain()) {
        if (w->window() == ultimo->window() && alcanzable(w) && !w->focusProxy()) {
            llevarDibujado(w);
            return;
        }
    }
}

bool tomaTecleo(const QWidget* w)
{
    if (const auto* linea = qobject_cast<const QLineEdit*>(w))
        return !linea->isReadOnly();
    if (const auto* texto = qobject_cast<const QTextEdit*>(w))
        return !texto->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(w))
        return !texto->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

}

bool alcanzable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

QObject* instalar(QApplication& app)
{
    auto* reglas = new Reglas(&app);
    app.installEventFilter(reglas);
    return reglas;
}

bool esEnter(const QKeyEvent* evento)
{
    return (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        && !(evento->modifiers() & ~Qt::KeypadModifier);
}

bool esModificador(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool esBotonDePulsar(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

void enOrden(const QList<QWidget*>& controles)
{
    for (int i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(controles[i - 1], controles[i]);
}

bool enElFormulario(const QList<QWidget*>& controles)
{
    if (controles.isEmpty())
        return false;
    const auto delFormulario = [&controles](const QWidget* w) {
        return w && alcanzable(w) && tomaTecleo(w)
            && std::any_of(controles.cbegin(), controles.cend(),
                           [w](const QWidget* c) { return c == w || c->isAncestorOf(w); });
    };
    QWidget* ventana = controles.first()->window();
    if (delFormulario(ventana->focusWidget()))
        return true;
    for (QWidget* w = ventana->nextInFocusChain(); w != ventana; w = w->nextInFocusChain()) {
        if (delFormulario(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

void trasGuardar(QWidget* lista, const QList<QWidget*>& formulario)
{
    if (lista && alcanzable(lista))
        llevarDibujado(lista);
    else if (enElFormulario(formulario))
        llevarDibujado(formulario.first()->window()->focusWidget());
    else
        enElPrimero({lista});
}

void trasCancelar(QWidget* abridor, QWidget* lista)
{
    enElPrimero({abridor, lista});
}

}
