#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every screen that edits a stored row, as the tests drive it: the rows it
// starts from, the screen opened with one of them loaded for editing, this
// PC's usual change, the button that saves it and the query that reads back
// what is stored.
struct Edicion {
    std::function<void()> datos;
    std::function<QWidget*()> abrir;
    QStringList cambio;  // steps for editar()
    QString guardar;
    QString consulta;
    QStringList columnas;
    // What is stored, where a query cannot tell it (a password's hash).
    std::function<QList<QStringList>()> leer;

    // The rows as stored now.
    QList<QStringList> guardado() const;
};

// The editing screen of that name; fails the test for a name none has.
Edicion edicion(const QString& nombre);

// What the user does in the loaded row, step by step: "box=text" types the
// text over the box, "box" alone clicks it (a tick, a button),
// "before>box=digits" types a date's digits after Tab from the box before it,
// "grid[row,column]=text" clicks the cell and types the text and Enter.
void editar(QWidget* w, const QStringList& pasos);

// The rows the scenes start from, also for tests of their own.
// Legajo 100101, Ana PAZ of course 1AS, with her family's row.
void alumno100101();
// Course 1AS with Lengua and forty active students, legajos 1 to 40, named
// ALUMNO01 to ALUMNO40; active year 2024.
void cursoDeCuarenta();
QString nombreAlumno(int i);
// Signature book 1 with three lines; PEREZ Ana second, 20 hours, no Friday.
void libroDeFirmas();
// General sheet 1 named "Turno Mañana": its header row and two courses.
void parteConDosCursos();
