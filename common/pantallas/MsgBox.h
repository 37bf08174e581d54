#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Every message box of the program goes through MsgBox. A null title shows the
// application's title; an empty one ("") shows an empty title bar.
// No box is ever shown while a write transaction is open, since every other
// workstation would wait on it: a message with one button is held and shown
// as soon as the write is over (committed or rolled back); a question there
// is a fault of the program (Mensajes::faltaConEscrituraAbierta).
QMessageBox::StandardButton MsgBox(const QString& texto,
                                   QMessageBox::Icon icono = QMessageBox::NoIcon,
                                   QMessageBox::StandardButtons botones = QMessageBox::Ok,
                                   const QString& titulo = QString());

// The question before leaving, printing or showing other data while edits
// are not saved: "No se han guardado los cambios en <cambios>." and
// "¿DESEA GUARDAR ANTES DE <antesDe>?". Yes saves them and No drops them;
// Cancel, Esc and the question's close button leave everything as it was.
QMessageBox::StandardButton PreguntarGuardar(const QString& cambios, const QString& antesDe);

class DbError;

// Tells the user a refusal as what it was: a write the database did not
// take (nothing was changed), data it could not read, or a write the program
// itself refused, told by its own text.
void MostrarErrorBase(const DbError& error);
// Runs what a screen reads again after a save that was stored (its list, its
// counts). A refusal of the database there, thrown or told by the refresh
// through MostrarErrorBase, is told once as what it is: the change is saved
// and only "vista" (say "la lista de alumnos") could not follow. False after
// that message.
bool ActualizarTrasGuardar(const std::function<void()>& actualizar, const QString& vista);

namespace Mensajes {

inline const QString TituloAplicacion = QStringLiteral("Kolmo");

struct Mensaje {
    QString texto;
    QString titulo;
    QMessageBox::Icon icono;
    QMessageBox::StandardButtons botones;
};

// One action of the user: an event the application dispatches and all it
// runs. A refusal it meets again (a second read, or an inner routine that
// told it and an outer one) is told once; its other messages, a save's
// result or a question, are all shown. A message box or window it opens runs
// actions of its own. The application opens one for every event.
class Accion {
public:
    Accion();
    ~Accion();
    Accion(const Accion&) = delete;
    Accion& operator=(const Accion&) = delete;

private:
    bool propia_ = false;
};

// The button a box answers with when closed by Esc or by its title bar's
// close button: its Cancel, else its only button, else its one button that
// rejects, else its one that says no; NoButton when none, and then neither
// closes it. The real boxes and the tests' answers both go by it.
QMessageBox::StandardButton botonDeEscape(QMessageBox::StandardButtons botones);

// Tests answer the boxes instead of a person; an empty function restores the
// real boxes.
using Contestador = std::function<QMessageBox::StandardButton(const Mensaje&)>;
void instalarContestador(Contestador contestador);

// A question or window about to be shown while a write is open: a fault of the
// program, which stops a test run and is logged before a person.
void faltaConEscrituraAbierta(const QString& que);

}
