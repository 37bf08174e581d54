/*
 * Fills the print table imprparte for one of two layouts. Each writer first calls abrirEnBlanco,
 * which opens the table, puts it in edit mode and empties every column, then sets its own columns
 * by number through campo, and finally calls update to store the row. Lists go into runs of
 * consecutive columns and are cut to the room each layout has.
 */
#include "asistencia/ImprParte.h"

#include "common/datos/Recordset.h"

#include <QVariant>

namespace ImprParte {

namespace {

constexpr int Campos = 106;

QString campo(int n)
{
    return QStringLiteral("Campo%1").arg(n);
}

// Opens the row and blanks it; the caller writes its columns and updates.
void abrirEnBlanco(Recordset& rs)
{
    rs.openTable(QStringLiteral("imprparte"));
    rs.edit();
    for (int n = 1; n <= Campos; ++n)
        rs.setField(campo(n), QStringLiteral(""));
}

// Writes textos into columns primera onward, stopping after lugar entries. For example, absences
// start at Campo26 and, with room for 40, end at Campo65, one column before the late arrivals
// start at Campo66.
void escribirLista(Recordset& rs, int primera, const QStringList& textos, int lugar)
{
    for (int i = 0; i < textos.size() && i < lugar; ++i)
        rs.setField(campo(primera + i), textos.at(i));
}

}

void escribirDiario(Database& db, const Diario& d)
{
    Recordset rs(db);
    abrirEnBlanco(rs);
    // Hour h's subject goes to column 1+h and its teacher to column 9+h, so columns 1 to 8 hold
    // subjects and 9 to 16 hold teachers.
    for (int h = 0; h < Horas; ++h) {
        rs.setField(campo(1 + h), d.materias[h]);
        rs.setField(campo(9 + h), d.docentes[h]);
    }
    rs.setField(campo(17), d.preceptor);
    rs.setField(campo(18), d.fecha);
    rs.setField(campo(19), d.curso);
    rs.setField(campo(20), d.presentes);
    rs.setField(campo(21), d.ausentes);
    rs.setField(campo(22), d.total);
    rs.setField(campo(23), d.tipo);
    escribirLista(rs, 26, d.ausentesNombres, LugarAusentes);
    escribirLista(rs, 66, d.tardesNombres, LugarTardes);
    rs.update();
}

void escribirGeneral(Database& db, const General& g)
{
    Recordset rs(db);
    abrirEnBlanco(rs);
    // Course k uses the same offset in five blocks of twenty: codes in 1–20, descriptions in
    // 21–40, students in 41–60, present in 61–80 and absent in 81–100. The sheet totals follow in
    // 101–105.
    for (int k = 0; k < g.cursos.size() && k < LugarCursos; ++k) {
        const CursoParte& c = g.cursos.at(k);
        rs.setField(campo(1 + k), c.cod);
        rs.setField(campo(21 + k), c.descrip);
        rs.setField(campo(41 + k), c.alumnos);
        rs.setField(campo(61 + k), c.presentes);
        rs.setField(campo(81 + k), c.ausentes);
    }
    rs.setField(campo(101), g.fecha);
    rs.setField(campo(102), g.nombre);
    rs.setField(campo(103), g.alumnos);
    rs.setField(campo(104), g.presentes);
    rs.setField(campo(105), g.ausentes);
    rs.update();
}

}
