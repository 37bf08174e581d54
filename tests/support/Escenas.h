#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// A screen with an edit open and typed into, as the user gets there, and
// what is stored before and after its save: the guard's tests start from
// each of them. The school is escuelaChica(), with a second course.
struct Escena {
    QString nombre;
    // Opens the screen, starts the edit and types into it; the screen.
    std::function<QWidget*()> abrir;
    QString caja;      // the box typed into (a grid: its first row, cells joined by '|')
    QString tecleado;  // what it shows once typed, or part of it
    // The edit's area by name, a control inside counting: its boxes, save
    // and cancel; an action there goes on without asking.
    QStringList area;
    // Controls inside those names that replace the edit all the same.
    QStringList fuera;
    QString consulta;   // one value, column v: what is stored
    QString almacenado;
    QString guardado;   // after the edit's save
    // The messages a save says after a Yes, each answered with Ok.
    int avisosAlGuardar = 1;
    // Date boxes outside the edit whose committed date loads the screen again.
    QStringList fechasQueCargan;
    // The edit's own save: its button, or, when none is named, its key
    // (Ctrl+S) pressed from the box typed into.
    QString guardar = {};
    // A grid's column typed into, on its first row.
    int columna = -1;
    // Columns ("table.column") a save fills with what differs each time (a
    // password's salted hash).
    QStringList variables = {};
};

// How many of the texts ask to save before an action.
int preguntas(const QStringList& textos);

// Shows the screen with its edit open, the school and its second course in a
// fresh folder.
QPointer<QWidget> abrirEscena(const Escena& e);

QList<Escena> escenasDeEdicion();
// The scenes above, and those whose edit is the whole window, so that no
// control lies outside it.
Escena escenaDeEdicion(const QString& nombre);

// Signature book 1 with its one teacher chosen and the roster's button pressed.
QWidget* conLinea(const QString& boton);

// What the box shows: a combo's or line edit's text, a grid's first row.
QString textoDe(QWidget* caja);

// What the window shows the user, control by control: each shown control's
// text, choice, tick, date, page, rows or cells, and with conAspecto whether
// it is enabled; the controls under those given left out (the one acted on
// shows its own change), and those that change by themselves (a clock). Two
// of them differ where an action changed what the screen shows.
QStringList estadoDe(QWidget* ventana, bool conAspecto, const QList<QWidget*>& salvo = {});
// The lines of one that the other lacks, for a failure to tell.
QString diferencia(const QStringList& antes, const QStringList& despues);

// Every row of every table of the main database, as text: what a save wrote;
// the columns given ("table.column") only as set or not.
QStringList volcado(const QStringList& variables = {});

// The value stored, as the scene's query reads it.
QString almacenado(const Escena& e);
