// Report cards of a 40-student course with sixteen subjects in a whole school:
// filling impboletin, laying out the forty cards, and both as the print
// button does them; each beside the same reading, writing and measuring done
// with plain SQL and plain Qt.
#include "EscuelaGenerada.h"
#include "LadoALado.h"
#include "Plano.h"

#include "boletines/ImpresionBoletin.h"
#include "boletines/MateriasImpresas.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "notas/CalifAnual.h"

#include <benchmark/benchmark.h>


namespace {

// Every benchmark here reads and fills the program's shared data connection, the one
// EscuelaGenerada fills.
Database& db()
{
    return Module1::BaseDatos;
}

const QString Plantilla = QStringLiteral(":/Reportes/Boletin1.rpt");

// Holds the generated school, a temporary folder for the print database, the print choice for one
// course and that course's printed subjects. One instance is built through escuela() and shared.
struct Escuela {
    // Members are built in declaration order, so the temporary database exists before the
    // constructor body fills db().
    EscuelaGenerada::BaseTemporal base;
    QTemporaryDir carpeta;
    EleccionImpresion eleccion;
    MateriasImpresas materias;
    int alumnos = 0;

    Escuela()
    {
        EscuelaGenerada::llenar(db());
        Module1::AnioActivoSistema = 2026;
        // The print database lives inside the temporary folder, which lasts as long as this static
        // Escuela.
        Module1::BaseImpresion.create(carpeta.filePath(QStringLiteral("DbPrint.mdb")));
        Esquema::asegurar(Module1::BaseImpresion, Esquema::tablasImpresion());

        // The course whose active students come nearest to forty.
        Recordset rs(db());
        // The first row is the course nearest forty active students; ties go to the lower course
        // code. For example, courses of 38 and 42 are both two away, and the lower code wins.
        rs.openQuery(QStringLiteral("select curso, count(*) as n from alumnos where activo <> 0 group by curso "
                                    "order by abs(count(*) - 40), curso"));
        eleccion.codCurso = rs.field(QStringLiteral("curso")).toText();
        alumnos = rs.field(QStringLiteral("n")).toInt();
        eleccion.curso = eleccion.codCurso;
        eleccion.periodo = Periodo::Final;
        eleccion.tipo = TipoBoletin::Completo;
        eleccion.modelo = ModeloBoletin::Modelo1;
        eleccion.orden = OrdenAlumnos::VaronMujer;

        // Completes the chosen course's asignamat rows. idmateria is matched by subject name, and
        // the abbreviation is the first four letters upper-cased. anio and identif take the code's
        // first and second characters, so cod 3B gives anio 3 and identif B.
        db().exec(QStringLiteral("update asignamat set idmateria = (select id from materias "
                                 "where materias.materia = asignamat.asignacion), "
                                 "abrevboletin = upper(substr(asignacion, 1, 4)), modalidad = 'Bachiller', "
                                 "anio = substr(cod, 1, 1), identif = substr(cod, 2, 1), nombreseccion = 'Secundaria' "
                                 "where cod = ?"),
                  {eleccion.codCurso});
        rs.openQuery(QStringLiteral("select asignacion, idmateria from asignamat where cod = ? order by ordenmat"),
                     {eleccion.codCurso});
        // Creates the annual grade rows for each subject of the course in turn.
        for (; !rs.eof(); rs.moveNext())
            CalifAnual::CrearFilasAnuales(db(), eleccion.codCurso, rs.field(0).toText(), rs.field(1).toText(), 2026);
        // With no where clause, every califanual row gets the same grades, written as text with
        // decimal commas.
        db().exec(QStringLiteral("update califanual set nota1 = '8', nota2 = '7,50', nota3 = '9', nota7 = '8,17', "
                                 "nota10 = '8'"));
        // One DatosBoletin row is added per student of the course; inactive students are included,
        // since there is no activo filter.
        db().exec(QStringLiteral("insert into DatosBoletin (Legajo, Curso, Inas1TR, Conduc1TR, InasFinal, Pend1, Cur1) "
                                 "select legajo, curso, '2,5', 'Muy Buena', '11', 'Matemática', '2' from alumnos "
                                 "where curso = ?"),
                  {eleccion.codCurso});
        // Read after the asignamat update, so the subjects carry the ids and abbreviations just
        // set.
        materias = MateriasImpresas::leer(db(), eleccion.codCurso, QStringLiteral("Bolet"));
    }

    void llenar()
    {
        // The fill runs in one transaction on the print database and is committed only if
        // ImpresionBoletin::llenar returns.
        Transaction t(Module1::BaseImpresion);
        ImpresionBoletin::llenar(Module1::BaseImpresion, db(), eleccion, materias, 0, Module1::AnioActivoSistema);
        t.commit();
    }
};

// Built on first call and then shared by all three benchmarks, so the generated school is set up
// once per process.
Escuela& escuela()
{
    static Escuela e;
    return e;
}

void BM_LlenarBoletines(benchmark::State& state)
{
    Escuela& e = escuela();
    // The same lambda is both the measured routine and what copiaDeCurso runs once to learn which
    // print tables it writes.
    auto rutina = [&e] { e.llenar(); };
    LadoALado::comparar(state, {rutina},
                        {Plano::copiaDeCurso(db(), Module1::BaseImpresion, e.eleccion.codCurso, rutina)});
    Recordset rs(Module1::BaseImpresion);
    // Read after the runs: counts cards whose Asig16Def is set.
    rs.openQuery(QStringLiteral("select count(*) from impboletin where Asig16Def is not null"));
    state.counters["alumnos"] = e.alumnos;
    state.counters["materias"] = double(e.materias.idMateria.size());
    state.counters["completos"] = rs.field(0).toInt();
}
BENCHMARK(BM_LlenarBoletines)->UseManualTime()->Unit(benchmark::kMillisecond);

// The forty cards laid out, beside the card table read with plain SQL and
// the texts of the same pages measured at their fonts.
void BM_ComponerBoletines(benchmark::State& state)
{
    Escuela& e = escuela();
    // Filled once so the layouts read current rows; hecho is laid out outside the timing for the
    // baseline to measure.
    e.llenar();
    const Informe::Documento hecho = Informe::generarInforme(Plantilla, Module1::BaseImpresion);
    LadoALado::comparar(state,
                        {[] { benchmark::DoNotOptimize(Informe::generarInforme(Plantilla, Module1::BaseImpresion)); }},
                        {[&hecho] {
                            Plano::leer(Module1::BaseImpresion, QStringLiteral("select * from impboletin"));
                            Plano::medirTextos(hecho);
                        }});
    state.counters["paginas"] = double(hecho.paginas.size());
}
BENCHMARK(BM_ComponerBoletines)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a secretary waits for: the materias read, the table filled and the
// forty pages laid out; beside it the two baselines above one after the other.
void BM_ImprimirBoletines(benchmark::State& state)
{
    Escuela& e = escuela();
    auto llenar = [&e] {
        // The subjects are read again on every run, as the print button does, so their reading is
        // part of the time.
        e.materias = MateriasImpresas::leer(db(), e.eleccion.codCurso, QStringLiteral("Bolet"));
        e.llenar();
    };
    // copiaDeCurso runs llenar once here, before any timing, and keeps the tables it changed.
    const std::function<void()> copia = Plano::copiaDeCurso(db(), Module1::BaseImpresion, e.eleccion.codCurso, llenar);
    // Laid out after that run, so the page texts come from the filled table.
    const Informe::Documento hecho = Informe::generarInforme(Plantilla, Module1::BaseImpresion);
    LadoALado::comparar(state,
                        {[&llenar] {
                            llenar();
                            benchmark::DoNotOptimize(Informe::generarInforme(Plantilla, Module1::BaseImpresion));
                        }},
                        {[&copia, &hecho] {
                            copia();
                            Plano::leer(Module1::BaseImpresion, QStringLiteral("select * from impboletin"));
                            Plano::medirTextos(hecho);
                        }});
    state.counters["paginas"] = double(hecho.paginas.size());
}
BENCHMARK(BM_ImprimirBoletines)->UseManualTime()->Unit(benchmark::kMillisecond);

}
