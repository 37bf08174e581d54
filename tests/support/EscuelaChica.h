#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

class AlumAusent;
class Pantalla;
class QWidget;

// The small school the tables of keys and closings open every screen on, the
// screens opened as a user opens them, and the keys of their toolbars.

// Course 1AS "Primero A" with its sixteen subject slots, Lengua and Historia
// in the first two; student BRAVO Ana (701) of family 7, with the family's
// row; teacher LÓPEZ Juan (5); section Secundaria (S); authority Marta Ruiz;
// active year 2024. One write for all: a table's every row opens a school of
// its own.
void escuelaChica();
// A second course, 2BS "Segundo B", its slots empty: where a course chooser
// goes from 1AS.
void segundoCurso();

// The student and the teacher as their choosers list them.
inline const QString BravoAna = QStringLiteral("BRAVO Ana   |   1AS");
inline const QString LopezJuan = QStringLiteral("LÓPEZ Juan | Legajo: 5");

// A registered screen as the menus open it, in front and taking keys.
QWidget* abrir(const QString& nombre);
// A dialog its opener builds, shown as its opener shows it.
QWidget* mostrar(Pantalla* dialogo);
// The window after a click on its button of that name.
QWidget* conClic(QWidget* w, const QString& boton);
// The window after a click on its tab (TabStrip1) at that place.
QWidget* enPestania(QWidget* w, int pestania);
// The courses' screen on its subjects' tab.
QWidget* asignaturas();
// The students' and the teachers' files with BRAVO Ana or LÓPEZ Juan loaded:
// the name typed into the chooser and Enter.
QWidget* alumnoCargado();
QWidget* docenteCargado();
// The periods of the school's one section, as the institution's screen opens them.
QWidget* periodos();
// The teacher documentation screen after a click on a section's button
// (ActDocente(n)), with a row in each section's list: the absence type
// "Enfermedad", an absence of LÓPEZ Juan of that type, him on the incentive
// roster.
QWidget* documentacionDocente(const char* seccion);
// The tables' check once its run is over and told; null when it never ends.
QWidget* verificada();
// The absence dialog of 1AS's class on Monday 4 March 2024, in the mode given.
AlumAusent* ausencia(int modo);

// Into the control as a user gets there: a click into a box, a list or a
// grid's first cell, Tab to a button or to a combo that only drops its list
// (a click would press the one or open the other).
void llegarA(QWidget* w);

// The toolbars' keys; the desktop's own are known once the application runs.
QKeySequence Nuevo();
QKeySequence Guardar();
inline const QKeySequence Modificar(Qt::CTRL | Qt::Key_M);
inline const QKeySequence Eliminar(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);
inline const QKeySequence Cancelar(Qt::SHIFT | Qt::Key_Escape);
// Ctrl and the digit of a page's or a panel's place on its toolbar.
QKeySequence ctrl(int lugar);
// The key pressed where the focus is.
void pulsar(const QKeySequence& tecla);

// A row per case of the table, named as the case, carrying its place.
template <typename Caso>
void filasPorCaso(const QList<Caso>& casos)
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < casos.size(); ++i)
        QTest::newRow(qPrintable(casos[i].nombre)) << i;
}

// The screens the menus open by name that no row names; a row's name up to
// its first comma is its screen ("Cursos, Modificar").
QStringList registradasSinFila(const QStringList& filas);

template <typename Caso>
QStringList registradasSinFila(const QList<Caso>& casos)
{
    QStringList filas;
    for (const Caso& c : casos)
        filas << c.nombre;
    return registradasSinFila(filas);
}
