#include "common/pantallas/Guardia.h"

#include "common/pantallas/Pantalla.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {

using Guardia::Lugar;

const char* const Libre = "accionSinGuardia";
const char* const Vigilado = "accionConGuardia";
const char* const Nombre = "nombreDeAccion";

// The screen a control acts on: its window's, or that of the box whose
// list it is.
Pantalla* pantallaDe(const QWidget* w)
{
    QWidget* ventana = w ? w->window() : nullptr;
    while (ventana && ventana->windowType() == Qt::Popup && ventana->parentWidget())
        ventana = ventana->parentWidget()->window();
    return qobject_cast<Pantalla*>(ventana);
}

// A click or key the user aimed at a control: the platform's window hears it
// first, and the clicks and keys inside a box's open list belong to the pick
// that opened it.
bool haciaUnControl(const QEvent* evento, const QObject* receptor)
{
    return evento->spontaneous() && receptor->isWidgetType()
        && static_cast<const QWidget*>(receptor)->window()->windowType() != Qt::Popup;
}

// While a question is open the user acts on it alone: a box it took the
// keyboard from, which the toolkit reads as it is left, makes no choice.
bool bajoUnaPregunta(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control->window() && !modal->isAncestorOf(control);
}

QString sinAtajo(QString texto)
{
    return texto.remove(QLatin1Char('&')).simplified();
}

// The text line of a control the keyboard types into: a box's own, or the
// one inside a date box or an editable list box.
QLineEdit* lineaDe(QWidget* w)
{
    if (auto* linea = qobject_cast<QLineEdit*>(w))
        return linea;
    if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
        return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

// Where the typing is: before the user's click or key in course, where that
// action found it (a wheel turn never asks, nor moves the keyboard); between actions, where it is now, after every
// key already typed and every click that moved it. The toolkit moves the
// focus to a clicked control before anyone hears the click, and a line
// losing the focus to a click drops its selection.
class Guardian : public QObject {
public:
    using QObject::QObject;

    static Guardian*& instancia()
    {
        static Guardian* g = nullptr;
        return g;
    }

    Lugar lugarDeLaTecleada(const QWidget* control) const
    {
        if (enCurso_)
            return focoAntes_;
        QWidget* foco = QApplication::focusWidget();
        if (!foco && control)
            foco = control->window()->focusWidget();
        return Lugar::de(foco);
    }
    // Counts the user's clicks and keys: what the program does meanwhile is
    // told apart from what the user does next.
    quint64 acciones() const { return acciones_; }

protected:
    bool eventFilter(QObject* receptor, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason && receptor->isWidgetType())
                porClic_ = {perdido_, static_cast<QWidget*>(receptor)};
            break;
        case QEvent::FocusOut:
            // Heard before the control itself, its selection still whole.
            if (receptor->isWidgetType())
                perdido_ = Lugar::de(static_cast<QWidget*>(receptor));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (haciaUnControl(evento, receptor)) {
                ++acciones_;
                const CambioDeFoco clic = std::exchange(porClic_, {});
                const bool tomado = clic.a && clic.a == QApplication::focusWidget();
                empezar(tomado ? clic.de : Lugar::de(QApplication::focusWidget()));
            }
            break;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (haciaUnControl(evento, receptor)) {
                ++acciones_;
                porClic_ = {};
                empezar(Lugar::de(QApplication::focusWidget()));
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            if (evento->spontaneous())
                terminar();
            break;
        case QEvent::Wheel:
            return rueda(receptor, static_cast<QWheelEvent*>(evento));
        default:
            break;
        }
        return false;
    }

private:
    void empezar(const Lugar& lugar)
    {
        focoAntes_ = lugar;
        enCurso_ = true;
    }

    // The action is over once the event loop comes back after its release,
    // unless it opened a list, whose pick is still part of it.
    void terminar()
    {
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activePopupWidget())
                enCurso_ = false;
        });
    }

    // The box, date box or tab strip the wheel turns over, the text inside a
    // box included; none inside an open list.
    static QWidget* cajaBajo(QWidget* w)
    {
        for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
            if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QTabBar*>(p))
                return p;
        }
        return nullptr;
    }

    static bool conElTeclado(const QWidget* caja)
    {
        const QWidget* foco = QApplication::focusWidget();
        return foco && (foco == caja || caja->isAncestorOf(foco));
    }

    // A box takes a wheel turn only when it has the keyboard: the user
    // turning the wheel over one he is not in means to move on, and the turn
    // goes to what lies under it, a list or a form that scrolls. One he is in
    // leaves its choice, page or date alone while an edit outside it holds
    // changes, which the guard would ask about. The platform's window hears
    // the wheel before the toolkit gives the box under it the keyboard, so it
    // is stopped there.
    bool rueda(QObject* receptor, QWheelEvent* giro)
    {
        if (QApplication::activePopupWidget())
            return false;
        auto* ventana = qobject_cast<QWindow*>(receptor);
        QWidget* bajo = ventana ? QApplication::widgetAt(giro->globalPosition().toPoint())
            : receptor->isWidgetType() ? static_cast<QWidget*>(receptor)
                                       : nullptr;
        QWidget* caja = cajaBajo(bajo);
        if (!caja)
            return false;
        if (!conElTeclado(caja)) {
            pasarDeLargo(caja, giro);
            return true;
        }
        QWidget* control = qobject_cast<QTabBar*>(caja) ? caja->parentWidget() : caja;
        return control && Guardia::vigilado(control) && Guardia::preguntaria(control);
    }

    // The turn given to the first of the box's parents that takes it, as the
    // toolkit passes on a turn a control leaves.
    static void pasarDeLargo(QWidget* caja, const QWheelEvent* giro)
    {
        const QPointF global = giro->globalPosition();
        for (QWidget* w = caja->parentWidget(); w; w = w->parentWidget()) {
            QWheelEvent pasado(w->mapFromGlobal(global), global, giro->pixelDelta(), giro->angleDelta(),
                               giro->buttons(), giro->modifiers(), giro->phase(), giro->inverted(), giro->source());
            if (QCoreApplication::sendEvent(w, &pasado) && pasado.isAccepted())
                return;
            if (w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
                return;
        }
    }

    struct CambioDeFoco {
        Lugar de;
        QPointer<QWidget> a;
    };

    Lugar perdido_;
    Lugar focoAntes_;
    bool enCurso_ = false;
    CambioDeFoco porClic_;
    quint64 acciones_ = 0;
};

bool& devolviendoFoco()
{
    static bool devolviendo = false;
    return devolviendo;
}

}

namespace Guardia {

Lugar Lugar::de(QWidget* w)
{
    Lugar lugar{w};
    if (QLineEdit* linea = w ? lineaDe(w) : nullptr) {
        lugar.largo = int(linea->selectedText().size());
        lugar.inicio = lugar.largo > 0 ? linea->selectionStart() : linea->cursorPosition();
    }
    return lugar;
}

Lugar Lugar::deLaTecleada(const QWidget* control)
{
    Guardian* guardian = Guardian::instancia();
    return guardian ? guardian->lugarDeLaTecleada(control) : Lugar{};
}

void Lugar::volver() const
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return;
    if (control != control->window()->focusWidget())
        control->setFocus(Qt::OtherFocusReason);
    QLineEdit* linea = inicio >= 0 ? lineaDe(control) : nullptr;
    if (!linea || inicio > linea->text().size())
        return;
    const QSignalBlocker quieta(linea);
    if (largo > 0)
        linea->setSelection(inicio, largo);
    else
        linea->setCursorPosition(inicio);
}

// The control whose signal asked goes on after the answer with the toolkit's
// own handling (a list closing gives the focus to its box, a tab strip takes
// it when the window has none while the question's box closes): after
// Cancel, or while a list is still open, the focus is given back once more
// when the event loop comes back, unless the user clicked or typed meanwhile.
void Lugar::devolver(bool cancelada) const
{
    const auto dar = [lugar = *this] {
        const QScopedValueRollback<bool> devolviendo(devolviendoFoco(), true);
        lugar.volver();
    };
    dar();
    Guardian* guardian = Guardian::instancia();
    if (!control || !guardian || (!cancelada && !QApplication::activePopupWidget()))
        return;
    QTimer::singleShot(0, control, [dar, guardian, acciones = guardian->acciones()] {
        if (guardian->acciones() == acciones)
            dar();
    });
}

QObject* instalar(QApplication& app)
{
    auto* guardian = new Guardian(&app);
    Guardian::instancia() = guardian;
    app.installEventFilter(guardian);
    return guardian;
}

bool devolviendo()
{
    return devolviendoFoco();
}

bool preguntaria(const QWidget* control)
{
    Pantalla* pantalla = control && !libre(control) ? pantallaDe(control) : nullptr;
    return pantalla && pantalla->preguntaria(control);
}

bool dejarActuar(QWidget* control, const QString& antesDe)
{
    if (!preguntaria(control))
        return true;
    const Lugar antes = Lugar::deLaTecleada(control);
    // Where the user's click or key put it: a save's own move of the focus
    // is undone, so the action finds the focus as with no question.
    const Lugar despues = Lugar::de(QApplication::focusWidget());
    const QString accion = antesDe.isEmpty() ? nombreDeAccion(control) : antesDe;
    const bool dejada = pantallaDe(control)->dejarActuar(control, accion);
    (dejada ? despues : antes).devolver(!dejada);
    return dejada;
}

QString nombreDeAccion(const QWidget* control)
{
    if (const QString dado = control->property(Nombre).toString(); !dado.isEmpty())
        return dado;
    // A tick box's tick is a choice, not the action its caption names.
    if (auto* boton = qobject_cast<const QAbstractButton*>(control); boton && boton->isCheckable())
        return QStringLiteral("CAMBIAR LA ELECCIÓN");
    if (auto* boton = qobject_cast<const QAbstractButton*>(control)) {
        QString texto = sinAtajo(boton->text());
        if (texto.isEmpty())
            texto = sinAtajo(boton->toolTip().section(QLatin1Char('('), 0, 0));
        return texto.isEmpty() ? QStringLiteral("CONTINUAR") : texto.toUpper();
    }
    if (qobject_cast<const QTabWidget*>(control))
        return QStringLiteral("CAMBIAR DE PÁGINA");
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("CAMBIAR LA ELECCIÓN");
    if (qobject_cast<const QDateEdit*>(control))
        return QStringLiteral("CAMBIAR DE FECHA");
    return QStringLiteral("CONTINUAR");
}

void nombrarAccion(QWidget* control, const QString& antesDe)
{
    control->setProperty(Nombre, antesDe);
}

void dejarLibre(QAbstractButton* boton)
{
    boton->setProperty(Libre, true);
}

void alCerrar(QAbstractButton* boton, QWidget* ventana)
{
    dejarLibre(boton);
    // A push button takes the focus from the click: when the window stays,
    // its question answered Cancel, the focus goes back where the user was,
    // as with Esc or the title bar.
    QObject::connect(boton, &QAbstractButton::clicked, ventana, [ventana] {
        const Lugar antes = Lugar::deLaTecleada(ventana);
        if (!ventana->close())
            antes.devolver(true);
    });
}

bool libre(const QWidget* control)
{
    return control->property(Libre).toBool();
}

bool vigilado(const QWidget* control)
{
    return control->property(Vigilado).toBool();
}

void vigilar(QWidget* control)
{
    control->setProperty(Vigilado, true);
}

Vigia::Vigia(QWidget* control) : QObject(control), control_(control) {}

Vigia* Vigia::de(QAbstractButton* boton)
{
    if (auto* hecho = boton->findChild<Vigia*>(QString(), Qt::FindDirectChildrenOnly))
        return hecho;
    auto* vigia = new Vigia(boton);
    vigilar(boton);
    connect(boton, &QAbstractButton::clicked, vigia, &Vigia::alPulsar);
    return vigia;
}

Vigia* Vigia::de(QComboBox* caja)
{
    if (auto* hecho = caja->findChild<Vigia*>(QString(), Qt::FindDirectChildrenOnly))
        return hecho;
    auto* vigia = new Vigia(caja);
    vigilar(caja);
    vigia->actual_ = {caja->currentIndex(), caja->currentText()};
    connect(caja, &QComboBox::activated, vigia, &Vigia::alActivar);
    connect(caja, &QComboBox::currentIndexChanged, vigia, &Vigia::alCambiarEntrada);
    // What the user types is what the box shows, on whatever entry; the
    // program's text is taken once the event loop comes back, after a pick
    // that sets it has been told.
    if (QLineEdit* linea = caja->lineEdit()) {
        connect(linea, &QLineEdit::textEdited, vigia, [vigia](const QString& texto) {
            vigia->actual_.texto = texto;
            vigia->tecleada_ = true;
        });
    }
    connect(caja, &QComboBox::editTextChanged, vigia, [vigia, caja] {
        vigia->porLeer_ = false;
        QTimer::singleShot(0, vigia, [vigia, caja] { vigia->actual_.texto = caja->currentText(); });
    });
    caja->installEventFilter(vigia);
    return vigia;
}

Vigia* Vigia::de(QTabWidget* pestanias)
{
    if (auto* hecho = pestanias->findChild<Vigia*>(QString(), Qt::FindDirectChildrenOnly))
        return hecho;
    auto* vigia = new Vigia(pestanias);
    vigilar(pestanias);
    vigia->actual_.indice = pestanias->currentIndex();
    connect(pestanias, &QTabWidget::currentChanged, vigia, &Vigia::alCambiarPagina);
    return vigia;
}

bool Vigia::dejar(const std::function<void()>& antes, const std::function<bool()>& elegido)
{
    // Judged on the screen as it was before the change: a page turned may
    // have hidden the edit it holds.
    antes();
    if (control_ && !dejarActuar(control_))
        return false;
    return control_ && elegido();
}

void Vigia::alPulsar(bool marcado)
{
    auto* boton = static_cast<QAbstractButton*>(control_.data());
    if (!preguntaria(boton)) {
        emit pulsado(marcado);
        return;
    }
    // A tick box ticked shows its former tick while asked; a radio button's
    // group is no tick to take back.
    const bool marca = boton->isCheckable() && !boton->autoExclusive();
    if (marca)
        boton->setChecked(!marcado);
    if (!dejarActuar(boton) || !control_)
        return;
    if (marca)
        boton->setChecked(marcado);
    emit pulsado(marcado);
}

void Vigia::alCambiarEntrada(int indice)
{
    anterior_ = actual_;
    actual_ = {indice, static_cast<QComboBox*>(control_.data())->currentText()};
    // A pick is told before the event loop comes back; a change of the
    // program's is no pick by then.
    recienCambiada_ = true;
    QTimer::singleShot(0, this, [this] { recienCambiada_ = false; });
}

void Vigia::alActivar(int indice)
{
    auto* caja = static_cast<QComboBox*>(control_.data());
    const QString entrada = caja->itemText(indice);
    const Mostrado antes = recienCambiada_ ? anterior_ : actual_;
    recienCambiada_ = false;
    // The text the program put in the box on no entry, not typed, taken as
    // its entry as the box is left (its own list opened, the focus going on),
    // the focus being given back after a Cancel, or a question taking the
    // keyboard from the box: nothing the user sees changes, nothing is asked
    // or told.
    const bool tomada = !tecleada_ && antes.indice < 0 && entrada == antes.texto;
    const bool preguntada = bajoUnaPregunta(caja);
    if (tomada || devolviendo() || preguntada) {
        if (entrada != antes.texto || (preguntada && caja->currentIndex() != antes.indice)) {
            const QSignalBlocker quieta(caja);
            caja->setCurrentIndex(antes.indice);
            caja->setEditText(antes.texto);
        }
        actual_ = {caja->currentIndex(), caja->currentText()};
        return;
    }
    const auto mostrar = [caja](int i, const QString& texto) {
        const QSignalBlocker quieta(caja);
        caja->setCurrentIndex(i);
        if (caja->isEditable())
            caja->setEditText(texto);
    };
    // A save may fill the box again: the entry chosen is found by its text.
    const auto volverAElegir = [caja, indice, entrada, &mostrar] {
        const int i = caja->itemText(indice) == entrada ? indice : caja->findText(entrada);
        if (i >= 0)
            mostrar(i, entrada);
        return i >= 0;
    };
    // While asked the box shows, and is, what it was before the key: a
    // choice the toolkit makes meanwhile, or the next key after Cancel,
    // starts from there.
    const auto mostrarAntes = [&] {
        mostrar(antes.indice, antes.texto);
        actual_ = {caja->currentIndex(), caja->currentText()};
        recienCambiada_ = false;
    };
    const bool dejada = dejar(mostrarAntes, volverAElegir);
    actual_ = {caja->currentIndex(), caja->currentText()};
    // After Cancel the text typed is still the user's, not a choice yet.
    tecleada_ = !dejada && tecleada_;
    porLeer_ = tecleada_;
    if (dejada)
        emit elegido(actual_.indice);
}

bool Vigia::eventFilter(QObject* objeto, QEvent* evento)
{
    if (porLeer_ && evento->type() == QEvent::FocusOut)
        releer(static_cast<QFocusEvent*>(evento)->reason());
    return QObject::eventFilter(objeto, evento);
}

// The toolkit reads the box's text as it is left only when the text changed
// since it last did, so a text kept after Cancel, put back while it read,
// would stay shown over an entry not taken: it counts as changed again, to
// be read as the box is left for another control of its window.
void Vigia::releer(Qt::FocusReason motivo)
{
    auto* caja = static_cast<QComboBox*>(control_.data());
    QLineEdit* linea = caja->lineEdit();
    if (!linea || motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason)
        return;
    const QString texto = linea->text();
    if (texto.isEmpty() || texto == caja->itemText(caja->currentIndex()))
        return;
    const QSignalBlocker quieta(linea);
    linea->clear();
    linea->setText(texto);
}

void Vigia::alCambiarPagina(int indice)
{
    auto* pestanias = static_cast<QTabWidget*>(control_.data());
    const int antes = actual_.indice;
    const auto mostrar = [pestanias](int i) {
        const QSignalBlocker quieta(pestanias);
        pestanias->setCurrentIndex(i);
        return true;
    };
    if (!dejar([&] { mostrar(antes); }, [&] { return mostrar(indice); }))
        return;
    actual_.indice = indice;
    emit paginaCambiada(indice);
}

}
