#pragma once

#include "common/pantallas/MsgBox.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

// The ways a user closes a window: its own closing button, Esc, or the close
// button of the title bar (the desktop asks the window to close).
namespace Cierre {
inline const QString Boton = QStringLiteral("botón");
inline const QString Esc = QStringLiteral("Esc");
inline const QString Barra = QStringLiteral("barra de título");
inline const QStringList Todos{Boton, Esc, Barra};
// A question's "Cancelar" clicked.
inline const QString Cancelar = QStringLiteral("Cancelar");
// Its "No" clicked.
inline const QString No = QStringLiteral("No");
}

// Shows the window and makes it the active one, as a click on it would; the
// test fails, naming the window, when the desktop does not give it the keyboard.
void activar(QWidget* ventana);
// Brings the shown window to the front, as a click on it would, and waits
// until it has the keyboard, however long a busy desktop takes (esperarHasta),
// asking again while it waits; false when it does not get it. A window under
// a modal one never does: false at once, as a click on it brings nothing.
bool tomarElTeclado(QWidget* ventana);
// Why the window has not the keyboard, for a failure to tell: the modal
// window over it, or the window that has it.
QString sinElTeclado(QWidget* ventana);
// Sends a key to whatever widget holds the keyboard focus (the window itself
// when none does).
void teclear(QWidget* ventana, int tecla);
// Closes the window the given way; boton names its closing button.
void cerrarPor(QWidget* ventana, const QString& camino, const QString& boton);
// The window has the keyboard for the program and, on a desktop, for the X
// server too (the window manager has given it): a person's keys reach it.
bool tieneElTeclado(QWidget* ventana);
// Some window of the program has the keyboard so: after a message box
// closes, once the desktop has given it back.
bool tecladoEnElPrograma();
// The window of the control has the keyboard again, on that control: back
// from a message box or another window, however long a busy desktop takes
// to give it back (esperarHasta). What a person sees before typing on.
bool deVueltaEn(QWidget* control);
// The name of the control with the focus, for a failure to tell.
QString nombreDelFoco();
// The close button of the window's title bar, pressed: on a desktop the
// window manager takes the request, as from a person. Returns once the
// window has heard it (it may refuse to close).
void cerrarPorLaBarra(QWidget* ventana);

// The program's real message boxes, each answered as a person at the desktop
// does once it has the keyboard: "Enter" (its default button), Esc, the
// close button of its title bar (Cierre::Barra) or, with the real mouse, its
// "Cancelar" (Cierre::Cancelar). It takes the place of an
// AppTemporal's answers for the rest of the test; what each box said is kept.
class ContestadorReal {
public:
    // With teclasReales the keys are the X server's own, as a person's are.
    explicit ContestadorReal(const QString& camino, bool teclasReales = false);
    ~ContestadorReal();

    QList<Mensajes::Mensaje> vistos;
    // What each box said, in order.
    QStringList textos() const;

private:
    void contestar();
    void responder(QMessageBox* caja);

    QList<QPointer<QMessageBox>> respondidas_;
    QString camino_;
    bool teclasReales_;
    QTimer reloj_;
};

// A question came and was answered: no message box is open any more, and
// the desktop has given the keyboard back to a window of the program, as a
// person sees before typing on (a key sent sooner is lost on the way).
bool contestado(const ContestadorReal& contestador);

// A busy desktop, late to let a click through and to give the keyboard
// back after a question: while it lives, the window manager stops, now (Ya)
// or as the user's answer reaches a message box (AlContestar), and goes on
// half a second later, once the event loop runs. Meanwhile a click waits on
// it, and after the question no window has the keyboard, so a key sent then
// is lost, as on a loaded machine. The window manager is enPantalla.sh's
// (KOLMO_GESTOR); without one there is none to stop (presente).
class EscritorioDemorado : public QObject {
public:
    enum Cuando { Ya, AlContestar };

    explicit EscritorioDemorado(Cuando cuando);
    ~EscritorioDemorado() override;

    static bool presente();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void parar();
    void seguir();

    QTimer demora_;
    bool parado_ = false;
    bool usado_ = false;
};

// The width a title bar takes to show a window's whole caption as the
// program has the desktop write it: the title, " — " and the program's name
// (the name alone for no title), in the bold title-bar font, beside the
// window's icon and three buttons, each two text lines wide.
int anchoParaLaLeyenda(const QString& titulo);
