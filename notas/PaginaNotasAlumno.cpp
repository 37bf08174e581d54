/*
 * Lists a chosen course's students and shows one student's grades for all his subjects, on a grid
 * this class receives and does not create. cursoElegido must come first: CargarNotasAlumno reads
 * the legajo kept as the current item's data in Combo3.
 */
#include "notas/PaginaNotasAlumno.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/MsgBox.h"
#include "notas/EleccionesNotas.h"
#include "notas/Grillas.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

using namespace Grillas;

PaginaNotasAlumno::PaginaNotasAlumno(EleccionesNotas& elecciones, QTableWidget* grilla)
    : QObject(grilla)
    , e(elecciones)
    , MSFlexGrid1(grilla)
{
}

void PaginaNotasAlumno::cursoElegido()
{
    e.Combo3->show();
    e.Lmateria->setText(QStringLiteral("Alumno/s"));
    e.Lmateria->show();
    Recordset alumnos(Module1::BaseDatos);
    AbrirAlumnosActivosPorAlta(alumnos, e.CodCurso, false);
    e.Combo3->clear();
    if (alumnos.eof())
        MsgBox(QStringLiteral("No hay alumnos asignados a este curso. ."), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral(""));
    QStringList nombres;
    QVariantList legajos;
    for (; !alumnos.eof(); alumnos.moveNext()) {
        nombres << alumnos.field(QStringLiteral("nomcomp")).toText();
        legajos << alumnos.field(QStringLiteral("legajo")).toLong();
    }
    // Names are shown, and the legajos travel as item data; a course with no students still gets
    // an empty list after the message.
    CajaDeFila::llenar(e.Combo3, QStringLiteral("Alumno/s"), nombres, legajos, CajaDeFila::legajos(legajos));
}

void PaginaNotasAlumno::CargarNotasAlumno()
{
    Recordset notas(Module1::BaseDatos);
    notas.openQuery(QStringLiteral("select nomcompl, asignatura, %1 from califanual where legajo = ? order by rowid")
                        .arg(NotasTrimestre.join(QStringLiteral(", "))),
                    {e.Combo3->currentData()});
    // The query runs before the grid is cleared, so a refused read leaves the previous grades
    // showing.
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setColumnWidth(1, pixeles(MSFlexGrid1->window(), 2100));
    ponerTitulos(MSFlexGrid1, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Asignatura")} + TitulosTrimestre);
    // Fourteen rows at least, and one for every subject the student has.
    MSFlexGrid1->setRowCount(qMax(14, notas.recordCount()));
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        const bool hay = !notas.eof();
        celda(MSFlexGrid1, fila, 0, hay ? notas.field(QStringLiteral("nomcompl")).toText() : QString(),
              Qt::AlignLeft | Qt::AlignVCenter);
        celda(MSFlexGrid1, fila, 1, hay ? notas.field(QStringLiteral("asignatura")).toText() : QString(),
              Qt::AlignLeft | Qt::AlignTop);
        // Grid columns 2 to 8 take the first seven NotasTrimestre fields in order; rows past the
        // last record stay blank.
        for (int c = 0; c < 7; ++c)
            celda(MSFlexGrid1, fila, c + 2, hay ? notas.field(NotasTrimestre.at(c)).toText() : QString(), Qt::AlignCenter);
        if (hay)
            notas.moveNext();
    }
    // Read by keyboard too: Tab reaches it, the arrows go through it.
    MSFlexGrid1->setEnabled(true);
}
