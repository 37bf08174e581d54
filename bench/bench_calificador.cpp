// The grade book and the grade summary of the largest course a sheet set
// holds, in a school whose grade table holds that course's year: reading the
// students and grades, and writing the print tables in one transaction
// (the per-student rows and their imposition, or the summary's rows); each
// beside the same reading and writing done with plain SQL.
#include "EscuelaGenerada.h"
#include "LadoALado.h"
#include "Plano.h"

#include "boletines/ImpresionCalificador.h"
#include "boletines/MateriasImpresas.h"
#include "boletines/ResumenNotas.h"
#include "common/Module1.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "notas/CalifAnual.h"

#include <benchmark/benchmark.h>


namespace {

// Shared fixture for both benchmarks: the generated school, a print database in a temporary
// folder, and the chosen course with its count of active students.
struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    QTemporaryDir carpetaImpresion;
    QString curso;
    int alumnos = 0;

    Escuela()
    {
        EscuelaGenerada::llenar(Module1::BaseDatos);
        // The active year is set before any grade rows are made, so it matches the 2026 that both
        // the row making below and the print routines receive.
        Module1::AnioActivoSistema = 2026;
        Module1::BaseImpresion.create(carpetaImpresion.filePath(QStringLiteral("DbPrint.mdb")));
        // The print tables must exist before any benchmark writes into them.
        Esquema::asegurar(Module1::BaseImpresion, Esquema::tablasImpresion());
        Recordset rs(Module1::BaseDatos);
        // This picks the largest course that still has at most 52 active students. For example,
        // with courses of 55, 50 and 48 students, 55 is dropped by HAVING and 50 is chosen.
        rs.openQuery(QStringLiteral("select curso, count(*) as n from alumnos where activo <> 0 group by curso "
                                    "having n <= 52 order by n desc limit 1"));
        curso = rs.field(QStringLiteral("curso")).toText();
        alumnos = rs.field(QStringLiteral("n")).toInt();
        // Only assignments with a non-empty asignacion are used. Each one gets its 2026 grade
        // rows, so the course's year is present in the grade table.
        rs.openQuery(QStringLiteral("select asignacion, idmateria from asignamat where cod = ? and asignacion <> ''"),
                     {curso});
        for (; !rs.eof(); rs.moveNext())
            CalifAnual::CrearFilasAnuales(Module1::BaseDatos, curso, rs.field(0).toText(), rs.field(1).toText(), 2026);
    }
};

Escuela& escuela()
{
    // The fixture is built once, on the first call from either benchmark, and that call comes
    // before any measured routine.
    static Escuela e;
    return e;
}

void BM_Calificador(benchmark::State& state)
{
    const Escuela& e = escuela();
    // The subject list is read once, outside the routine. The grade book reads it under "Calif";
    // the summary reads it under "Bolet".
    const MateriasImpresas materias = MateriasImpresas::leer(Module1::BaseDatos, e.curso, QStringLiteral("Calif"));
    // The same lambda is the measured routine and is also handed to Plano::copiaDeCurso to build
    // the other side.
    auto rutina = [&] {
        const auto filas = ImpresionCalificador::alumnos(e.curso, materias, QStringLiteral("2026"),
                                                         OrdenAlumnos::VaronMujer, true);
        Transaction t(Module1::BaseImpresion);
        // The rows must be written before imponer runs, and imponer receives their count. All of
        // this happens inside one transaction, committed last.
        ImpresionCalificador::escribirAlumnos(Module1::BaseImpresion, filas);
        ImpresionCalificador::imponer(Module1::BaseImpresion, int(filas.size()));
        t.commit();
    };
    LadoALado::comparar(state, {rutina},
                        {Plano::copiaDeCurso(Module1::BaseDatos, Module1::BaseImpresion, e.curso, rutina)});
    // The count lets results from schools with different course sizes be read per student.
    state.counters["alumnos"] = e.alumnos;
}

void BM_ResumenNotas(benchmark::State& state)
{
    const Escuela& e = escuela();
    const MateriasImpresas materias = MateriasImpresas::leer(Module1::BaseDatos, e.curso, QStringLiteral("Bolet"));
    auto rutina = [&] {
        Transaction t(Module1::BaseImpresion);
        ResumenNotas::llenar(Module1::BaseImpresion, e.curso, materias, QStringLiteral("Varón - Mujer"), true);
        t.commit();
    };
    LadoALado::comparar(state, {rutina},
                        {Plano::copiaDeCurso(Module1::BaseDatos, Module1::BaseImpresion, e.curso, rutina)});
    state.counters["alumnos"] = e.alumnos;
}

// UseManualTime reports the times the benchmark sets, not the wall clock of the whole loop.
BENCHMARK(BM_Calificador)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenNotas)->UseManualTime()->Unit(benchmark::kMillisecond);

}
