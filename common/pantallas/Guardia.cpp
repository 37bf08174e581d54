#include "common/pantallas/Guardia.h"

#include "common/pantallas/Foco.h"
#include "common/pantallas/Pantalla.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#include <utility>

namespace {

// The screen a control acts on: its window's, or that of the box whose
// list it is.
Pantalla* pantallaDe(QWidget* w)
{
    QWidget* ventana = w ? w->window() : nullptr;
    while (ventana && ventana->windowType() == Qt::Popup && ventana->parentWidget())
        ventana = ventana->parentWidget()->window();
    return qobject_cast<Pantalla*>(ventana);
}

bool esLineaDeCombo(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) && qobject_cast<const QComboBox*>(w->parentWidget());
}

// The control a click on w acts on: a button, a tab, a box's list or a list's
// row; none for a box to type in or a scroll bar.
QWidget* actorDelClic(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QLineEdit*>(p) || qobject_cast<QScrollBar*>(p))
            return nullptr;
        if (qobject_cast<QAbstractButton*>(p) || qobject_cast<QTabBar*>(p) || qobject_cast<QComboBox*>(p))
            return p;
        if (auto* vista = qobject_cast<QAbstractItemView*>(p->parentWidget()); vista && p == vista->viewport())
            return vista;
        if (p->isWindow())
            return nullptr;
    }
    return nullptr;
}

// A key that moves the focus, leaves the window or is no choice.
bool noElige(const QKeyEvent* e)
{
    const int k = e->key();
    return Foco::esModificador(k) || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape
        || (e->modifiers() & Qt::ControlModifier);
}

bool abreLaLista(const QKeyEvent* e)
{
    const int k = e->key();
    const bool conAlt = e->modifiers() & Qt::AltModifier;
    return k == Qt::Key_F4 || (conAlt && (k == Qt::Key_Down || k == Qt::Key_Up));
}

// The control the key acts on where it is delivered; null when it acts on
// none there (a box to type in, a key that only moves the focus).
QWidget* actorDeTecla(QWidget* w, const QKeyEvent* e)
{
    const int k = e->key();
    if (qobject_cast<QAbstractButton*>(w))
        return Foco::esEnter(e) || (k == Qt::Key_Space && !e->modifiers()) ? w : nullptr;
    if (qobject_cast<QTabBar*>(w))
        return noElige(e) ? nullptr : w;
    if (qobject_cast<QTabWidget*>(w)) {
        const bool conCtrl = e->modifiers() & Qt::ControlModifier;
        const bool pasa = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
        return conCtrl && pasa ? w : nullptr;
    }
    auto* combo = qobject_cast<QComboBox*>(esLineaDeCombo(w) ? w->parentWidget() : w);
    if (combo && !combo->isEditable())
        return abreLaLista(e) || !noElige(e) ? combo : nullptr;
    // An editable box takes what is typed; its list keys and Enter choose.
    if (combo) {
        const bool elige = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown
            || Foco::esEnter(e) || abreLaLista(e);
        return elige ? combo : nullptr;
    }
    if (qobject_cast<QAbstractItemView*>(w))
        return noElige(e) ? nullptr : w;
    return nullptr;
}

const char* const Libre = "accionSinGuardia";

QString sinAtajo(QString texto)
{
    return texto.remove(QLatin1Char('&')).simplified();
}

// A closing button reads "Cerrar": on it, in its tip, or under it in its frame.
bool cierra(const QAbstractButton* boton)
{
    const QString cerrar = QStringLiteral("Cerrar");
    if (sinAtajo(boton->text()) == cerrar || boton->toolTip().section(QLatin1Char('('), 0, 0).trimmed() == cerrar)
        return true;
    const QList<QLabel*> leyendas = boton->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    return leyendas.size() == 1 && sinAtajo(leyendas.first()->text()) == cerrar;
}

// The button a key of the toolbar or of a button acts on.
QWidget* actorDelAtajo(QObject* receptor)
{
    if (auto* accion = qobject_cast<QAction*>(receptor)) {
        for (QObject* o : accion->associatedObjects()) {
            if (auto* boton = qobject_cast<QAbstractButton*>(o); boton && boton->isVisible())
                return boton;
        }
        return nullptr;
    }
    if (qobject_cast<QAbstractButton*>(receptor) || qobject_cast<QTabBar*>(receptor))
        return static_cast<QWidget*>(receptor);
    return nullptr;
}

// What the question names: the button's caption, else its tip.
QString nombreDeBoton(const QAbstractButton* boton)
{
    QString texto = boton->text();
    if (texto.trimmed().isEmpty())
        texto = boton->toolTip().section(QLatin1Char('('), 0, 0);
    texto = sinAtajo(texto);
    return texto.isEmpty() ? QStringLiteral("CONTINUAR") : texto.toUpper();
}

QString nombreDeAccion(const QWidget* actor)
{
    if (auto* boton = qobject_cast<const QAbstractButton*>(actor))
        return nombreDeBoton(boton);
    if (qobject_cast<const QTabBar*>(actor) || qobject_cast<const QTabWidget*>(actor))
        return QStringLiteral("CAMBIAR DE PÁGINA");
    if (qobject_cast<const QComboBox*>(actor))
        return QStringLiteral("CAMBIAR LA ELECCIÓN");
    return QStringLiteral("CAMBIAR DE FILA");
}

class Guardian : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receptor, QEvent* evento) override
    {
        if (ocupado_)
            return false;
        switch (evento->type()) {
        case QEvent::FocusIn:
            if (receptor->isWidgetType())
                recordarFoco(static_cast<QWidget*>(receptor), static_cast<QFocusEvent*>(evento));
            return false;
        case QEvent::FocusOut:
            if (receptor->isWidgetType())
                perdido_ = static_cast<QWidget*>(receptor);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return evento->spontaneous() && receptor->isWidgetType()
                && clic(static_cast<QWidget*>(receptor), evento);
        case QEvent::KeyPress:
            return evento->spontaneous() && receptor->isWidgetType()
                && tecla(static_cast<QWidget*>(receptor), static_cast<QKeyEvent*>(evento));
        case QEvent::Shortcut:
            return actuar(actorDelAtajo(receptor), receptor, evento);
        case QEvent::Wheel:
            return receptor->isWidgetType() && rueda(static_cast<QWidget*>(receptor));
        default:
            return false;
        }
    }

private:
    // The toolkit gives a control the focus of a click just before anyone
    // hears the click: the control that had it is kept to give it back.
    void recordarFoco(QWidget* w, const QFocusEvent* evento)
    {
        porClic_ = {};
        if (evento->reason() == Qt::MouseFocusReason)
            porClic_ = {perdido_, w};
    }

    bool clic(QWidget* w, QEvent* evento)
    {
        const CambioDeFoco antes = std::exchange(porClic_, {});
        if (!actuar(actorDelClic(w), w, evento))
            return false;
        // Left where it was: the focus too, when this click took it.
        if (cancelado_ && antes.de && antes.a == QApplication::focusWidget())
            antes.de->setFocus(Qt::OtherFocusReason);
        return true;
    }

    bool tecla(QWidget* w, QKeyEvent* evento) { return actuar(actorDeTecla(w, evento), w, evento); }

    // A box's choice or a page turned by the wheel is not offered meanwhile.
    bool rueda(QWidget* w)
    {
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QTabBar*>(w))
            return false;
        Pantalla* pantalla = pantallaDe(w);
        return pantalla && !pantalla->accionLibre(w);
    }

    // True when the event was taken: asked about and, once let go, delivered
    // again to where it was going, after the edits were saved or dropped.
    bool actuar(QWidget* actor, QObject* receptor, QEvent* evento)
    {
        Pantalla* pantalla = actor && actor->isEnabled() && !Guardia::libre(actor) ? pantallaDe(actor) : nullptr;
        if (!pantalla || pantalla->accionLibre(actor))
            return false;
        const QScopedValueRollback<bool> ocupado(ocupado_, true);
        const QPointer<QObject> destino(receptor);
        std::unique_ptr<QEvent> copia(evento->clone());
        cancelado_ = !pantalla->dejarActuar(nombreDeAccion(actor));
        if (!cancelado_ && destino)
            reenviar(destino, copia.get());
        return true;
    }

    // The press the question held back, with the release the user made
    // meanwhile: the click or key as it was done.
    static void reenviar(const QPointer<QObject>& destino, QEvent* copia)
    {
        QCoreApplication::sendEvent(destino, copia);
        if (copia->type() == QEvent::MouseButtonPress) {
            auto* raton = static_cast<QMouseEvent*>(copia);
            if (destino && !(QGuiApplication::mouseButtons() & raton->button())) {
                QMouseEvent suelta(QEvent::MouseButtonRelease, raton->position(), raton->scenePosition(),
                                   raton->globalPosition(), raton->button(), Qt::NoButton, raton->modifiers(),
                                   raton->pointingDevice());
                QCoreApplication::sendEvent(destino, &suelta);
            }
        } else if (copia->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(copia)->key() == Qt::Key_Space) {
            auto* tecla = static_cast<QKeyEvent*>(copia);
            QKeyEvent suelta(QEvent::KeyRelease, tecla->key(), tecla->modifiers(), tecla->text());
            if (destino)
                QCoreApplication::sendEvent(destino, &suelta);
        }
    }

    struct CambioDeFoco {
        QPointer<QWidget> de;
        QPointer<QWidget> a;
    };

    bool ocupado_ = false;
    bool cancelado_ = false;
    QPointer<QWidget> perdido_;
    CambioDeFoco porClic_;
};

}

namespace Guardia {

QObject* instalar(QApplication& app)
{
    auto* guardian = new Guardian(&app);
    app.installEventFilter(guardian);
    return guardian;
}

void dejarLibre(QAbstractButton* boton)
{
    boton->setProperty(Libre, true);
}

bool libre(const QWidget* control)
{
    const auto* boton = qobject_cast<const QAbstractButton*>(control);
    return boton && (boton->property(Libre).toBool() || cierra(boton));
}

}
