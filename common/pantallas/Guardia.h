#pragma once

#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QAbstractButton;
class QApplication;
class QComboBox;
class QTabWidget;
class QWidget;

// The one guard of an edit in progress. Every action of the user that could
// leave a screen's edit goes through dejarActuar before it takes effect,
// whichever route started it: a click, Enter or Space, a key of the toolbar
// or of the button, Ctrl+Tab, a box's choice picked from its list or typed and
// confirmed or left by Tab, an entry of the type-ahead list clicked, a date
// committed. The screen asks its one question about the edits the control lies
// outside of (Pantalla::dejarActuar): Yes saves them and acts, No drops them
// and acts, Cancel leaves the action undone, the control showing what it
// showed (the page, the choice, the tick, the date) and the focus back where
// it was before the user's click or key.
//
// A control asks only when its action is connected through the guard, one
// way for every control: alPulsar, alElegir and alCambiarPagina for the
// toolkit's buttons, boxes and tab strips; alPulsar, alElegir and
// alConfirmarFecha for the kit's toolbars, type-ahead choosers and date boxes.
// Each takes what connect() takes after the signal. A plain connect() (a
// listener that only moves the focus) makes nothing ask. The kit's own
// controls ask before they tell, so what they put back on Cancel is theirs
// to put back; one action asks once.
namespace Guardia {

// Where the typing is: the control with the focus, and its caret or the
// part selected to be typed over. Before the user's click or key in course,
// where that action found it; between actions, where it is now.
struct Lugar {
    QPointer<QWidget> control;
    int inicio = -1;
    int largo = 0;

    static Lugar de(QWidget* w);
    static Lugar deLaTecleada(const QWidget* control = nullptr);
    // The focus on the control again, its text as the typing left it.
    void volver() const;
    // The same after a question: after Cancel (cancelada) once more when the
    // event loop comes back, past what the toolkit does after the answer,
    // unless the user clicked or typed meanwhile.
    void devolver(bool cancelada) const;
};

// Installed once on the application: it notes where the typing is, to give
// it back after Cancel (before the user's click or key in course, where that
// action found it; else where it is when the question opens); and
// it gives the wheel to a box, a date box or a tab strip only when it has the
// keyboard, the turn otherwise going to what lies under it, and even then not
// while an edit outside it holds changes.
QObject* instalar(QApplication& app);

// Whether the user's action on the control may go on, once the control's
// screen has asked about its edits outside the control, if any. antesDe
// names the action in the question; empty, the control's own name for it
// (nombreDeAccion).
bool dejarActuar(QWidget* control, const QString& antesDe = QString());
// Whether acting on the control would ask.
bool preguntaria(const QWidget* control);
// While the focus is given back after Cancel: a box it leaves makes no
// choice then.
bool devolviendo();

// The action's name in the question: the one given to the control
// (nombrarAccion), else a button's caption or tip, "CAMBIAR DE PÁGINA",
// "CAMBIAR LA ELECCIÓN" (a box or a tick), "CAMBIAR DE FECHA".
QString nombreDeAccion(const QWidget* control);
void nombrarAccion(QWidget* control, const QString& antesDe);

// A button whose action leaves the edit as it is, a print of what the
// screen shows: it acts without the question.
void dejarLibre(QAbstractButton* boton);
// A closing button, said so where it is built: its click, by whatever
// route, closes the window, whose closing asks about every edit
// (Pantalla::reject), so the guard leaves it to that question; when the
// window stays, the focus is back where the click or key found it.
void alCerrar(QAbstractButton* boton, QWidget* ventana);
// Marked free, or closing.
bool libre(const QWidget* control);

// The control's action is connected through the guard, as the al...
// connections below mark it: the kit's controls ask only then.
bool vigilado(const QWidget* control);
void vigilar(QWidget* control);

// Hears a toolkit control's own signal and passes it on once the guard lets
// the action go; one per control, its child.
class Vigia : public QObject {
    Q_OBJECT
public:
    static Vigia* de(QAbstractButton* boton);
    static Vigia* de(QComboBox* caja);
    static Vigia* de(QTabWidget* pestanias);

signals:
    // The button clicked: a tick box's tick is taken back while asked.
    void pulsado(bool marcado);
    // An entry chosen (QComboBox::activated): the box shows its former
    // choice while asked, and keeps it after Cancel.
    void elegido(int indice);
    // Another page in front: the former one is while asked, and stays after Cancel.
    void paginaCambiada(int indice);

protected:
    // A box left with a text typed and kept after Cancel (releer).
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit Vigia(QWidget* control);

    // The control shows what it showed before while the question is asked,
    // so a save reads the screen as the edit was made; once let, what the
    // user chose. False when the action stays undone.
    bool dejar(const std::function<void()>& antes, const std::function<bool()>& elegido);
    void alPulsar(bool marcado);
    void alActivar(int indice);
    void alCambiarPagina(int indice);
    // The box's entry changed, by a pick about to be told or by the program.
    void alCambiarEntrada(int indice);
    void releer(Qt::FocusReason motivo);

    struct Mostrado {
        int indice = -1;
        QString texto;
    };
    QPointer<QWidget> control_;
    // A page's index; a box's entry and text, what the user typed included,
    // and what it showed before its entry last changed, while that change
    // may still be the user's pick (until the event loop comes back).
    Mostrado actual_;
    Mostrado anterior_;
    bool recienCambiada_ = false;
    // Typed into since its last choice.
    bool tecleada_ = false;
    // Typed, and kept after Cancel: to be read again as the box is left.
    bool porLeer_ = false;
};

template <typename... Resto>
QMetaObject::Connection alPulsar(QAbstractButton* boton, Resto&&... resto)
{
    return QObject::connect(Vigia::de(boton), &Vigia::pulsado, std::forward<Resto>(resto)...);
}

template <typename... Resto>
QMetaObject::Connection alElegir(QComboBox* caja, Resto&&... resto)
{
    return QObject::connect(Vigia::de(caja), &Vigia::elegido, std::forward<Resto>(resto)...);
}

template <typename... Resto>
QMetaObject::Connection alCambiarPagina(QTabWidget* pestanias, Resto&&... resto)
{
    return QObject::connect(Vigia::de(pestanias), &Vigia::paginaCambiada, std::forward<Resto>(resto)...);
}

// A toolbar's button pressed, by its index (BarraHerramientas::pulsado).
template <typename... Resto>
QMetaObject::Connection alPulsar(BarraHerramientas* barra, Resto&&... resto)
{
    vigilar(barra);
    return QObject::connect(barra, &BarraHerramientas::pulsado, std::forward<Resto>(resto)...);
}

// A row taken in the type-ahead chooser (ComboAutocompletar::elegida).
template <typename... Resto>
QMetaObject::Connection alElegir(ComboAutocompletar* caja, Resto&&... resto)
{
    vigilar(caja);
    return QObject::connect(caja, &ComboAutocompletar::elegida, std::forward<Resto>(resto)...);
}

// A date committed (CajaFecha::fechaConfirmada).
template <typename... Resto>
QMetaObject::Connection alConfirmarFecha(CajaFecha* caja, Resto&&... resto)
{
    vigilar(caja);
    return QObject::connect(caja, &CajaFecha::fechaConfirmada, std::forward<Resto>(resto)...);
}

}
