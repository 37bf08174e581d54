#pragma once

#include "common/pantallas/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class QTableWidget;
class QTreeWidgetItem;

#include <functional>

// A temporary application folder with fresh main and print databases, both
// open as the program-wide connections; message boxes are answered and recorded.
class AppTemporal {
public:
    // With abrir false the folder is left empty, for start-up tests.
    explicit AppTemporal(bool abrir = true);
    ~AppTemporal();

    QString carpeta() const { return dir_.path(); }
    QString ruta(const QString& relativa) const;

    // Recorded messages, in order, and the answers the next ones get (Ok, or
    // the first button offered, when the queue is empty). QMessageBox::Escape
    // answers as Esc or the box's close button do (Mensajes::botonDeEscape);
    // on a box neither closes, the run stops.
    QList<Mensajes::Mensaje> mensajes;
    QList<QMessageBox::StandardButton> respuestas;
    int terminaciones = 0;

    QStringList textosMensajes() const;
    // Answers and records the messages again, after a ContestadorReal took
    // them over for a test the folder outlives.
    void atenderMensajes();

private:
    QTemporaryDir dir_;
};

// Finds a control by its name under a window; fails the test when missing.
QWidget* control(QWidget* raiz, const QString& nombre);
template <typename T>
T* control(QWidget* raiz, const QString& nombre)
{
    return qobject_cast<T*>(control(raiz, nombre));
}

void clic(QWidget* raiz, const QString& nombre);
// A click of the mouse on the button, which takes the focus when it takes it from a click.
void clicConMouse(QWidget* raiz, const QString& nombre);

// The keyboard as a user has it: a control takes the focus by a click into it
// or by Tab from where the focus is, and every key goes to
// QApplication::focusWidget(), never to an inner widget.
// enfocar brings the control's window to the front and clicks into the
// control (on the child under the click, as a real click lands); it fails the
// test when the control does not end up with the focus.
void enfocar(QWidget* w);
// Clicks into a cell of a grid, scrolled into view first; fails the test when
// the grid does not end up with the focus on that cell.
void clicEnCelda(QTableWidget* grilla, int fila, int columna);
// Presses Tab until the focus reaches w; fails after a full round.
void tabularHasta(QWidget* w);
// Types the text key by key, accents and ñ included; "\n" is Enter.
void teclear(const QString& texto);
void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// Clicks into an editable control, selects its whole text and types the new
// text over it (an empty text deletes it). A non-editable combo gets the entry with that text.
void escribir(QWidget* raiz, const QString& nombre, const QString& texto);
// Picks the entry with that text as a user would: it becomes current and the
// combo reports it activated. Fails the test when no entry has that text.
void elegir(QWidget* raiz, const QString& combo, const QString& texto);

// Picks the entry with that text as a user does with the mouse: a click on the
// combo's arrow opens its list, a click on the entry chooses it (the first
// one for an empty text).
void elegirEnLista(QWidget* raiz, const QString& combo, const QString& texto);

// Lets queued calls and deferred deletions run, as the event loop does
// between two actions of the user.
void asentar();

// Waits until the condition holds, the event loop running meanwhile, for as
// long as the program's own time allows: a busy desktop may take any time to
// map, activate or give back a window, so no wait on it guesses how fast it
// is. False when the condition never held.
bool esperarHasta(const std::function<bool()>& condicion);
// What is left of that time, in milliseconds: the program's ctest TIMEOUT
// (KOLMO_TIEMPO, in seconds; else QtTest's time for one function) since it
// started, less a tenth kept for a failure to be told before the program is
// stopped.
int tiempoRestante();

// Runs accion on the next modal window that opens (from a timer), so a test
// can answer a dialog that the code under test opens and waits on.
void alAbrirseModal(std::function<void(QWidget*)> accion);

// Each tick of a running timer under the window, as the event loop runs it,
// with the calls it leaves queued; no real wait. Fails the test when the
// timer is missing or stopped.
void tic(QWidget* raiz, const QString& timer, int veces = 1);

// Runs a test-only child program that performs an operation and waits at a
// chosen point (it prints "PARADO") or finishes ("FIN"), then kills it there.
// Returns what it printed, or "no arranca".
QString correrHastaParar(const QString& programa, const QStringList& argumentos);

// The texts of a list row, column by column.
QStringList filaLista(QTreeWidgetItem* fila);

// Shows the window at the office PCs' size (1366×768), in front and taking
// keys (activar); it is deleted when closed.
QWidget* mostrarEnOficina(QWidget* w);
template <typename T>
T* mostrarEnOficina(T* w)
{
    mostrarEnOficina(static_cast<QWidget*>(w));
    return w;
}

// The open top-level screen of that name, or null.
QWidget* pantalla(const QString& nombre);

int ejecutarPruebas(int argc, char** argv, QObject* pruebas);

#define KOLMO_TEST_MAIN(Clase)                    \
    int main(int argc, char** argv)               \
    {                                             \
        Clase pruebas;                            \
        return ejecutarPruebas(argc, argv, &pruebas); \
    }
