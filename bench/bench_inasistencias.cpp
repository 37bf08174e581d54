// The teacher documentation screen over ten years of teacher absences: its
// opening (teachers and the absence list's first page, then closing it), and
// the same with the list left to take every row before it closes, each side
// by side with reading all the rows with plain SQL; and the report query of
// its default two-month range, with and without a teacher pattern.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "common/Module1.h"
#include "common/pantallas/ListaReporte.h"
#include "incentivos/Docentes.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int CantidadDocentes = 300;
// Spread evenly, 30,000 absences over 300 teachers give each teacher 100.
constexpr int CantidadAusencias = 30000;

struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    Escuela()
    {
        Database& db = Module1::BaseDatos;
        // All 30,300 inserts go in one transaction.
        Transaction t(db);
        // For i = 7 the teacher is legajo 7, surname APELLIDO7, full name "APELLIDO7 Nombre |
        // Legajo: 7".
        for (int i = 1; i <= CantidadDocentes; ++i)
            db.exec(QStringLiteral("insert into docentes (legajo, apellido, nombres, nombrescompletos) "
                                   "values (?, ?, ?, ?)"),
                    {i, QStringLiteral("APELLIDO%1").arg(i), QStringLiteral("Nombre"),
                     QStringLiteral("APELLIDO%1 Nombre | Legajo: %1").arg(i)});
        const QDate hoy = QDate::currentDate();
        // Absence i goes to teacher i % 300 + 1 and starts i % 3650 days before today. For i =
        // 3651 that is teacher 52, starting one day back; i % 5 = 1 makes it end one day later
        // with 2 working days, type Paro, and unjustified because 3651 is divisible by 3.
        for (int i = 0; i < CantidadAusencias; ++i) {
            const int legajo = i % CantidadDocentes + 1;
            const QDate desde = hoy.addDays(-(i % 3650));
            db.exec(QStringLiteral("insert into InasistDocente (leg, ApellidoyN, Tipo, desde, hasta, emitidopor, "
                                   "sinjustificar, habiles, observaciones) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {legajo, QStringLiteral("APELLIDO%1 Nombre").arg(legajo),
                     i % 2 ? QStringLiteral("Paro") : QStringLiteral("Enfermedad"), desde, desde.addDays(i % 5),
                     QStringLiteral("Hospital"), i % 3 == 0, i % 5 + 1, QString()});
        }
        t.commit();
    }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

// The teachers and every absence with the columns the list shows, each value
// read once.
void leerConSql()
{
    QSqlQuery q(Module1::BaseDatos.connection());
    // Forward-only lets the driver discard each row once it has been read.
    q.setForwardOnly(true);
    // Counting valid values makes every column be fetched without building any strings.
    int valores = 0;
    q.exec(QStringLiteral("select distinct legajo, nombrescompletos from docentes order by nombrescompletos"));
    while (q.next())
        valores += int(q.value(0).isValid()) + int(q.value(1).isValid());
    // Dates are formatted as day/month/year, and rows are ordered by start date and then code.
    q.exec(QStringLiteral("select cod, leg, ApellidoyN, Tipo, strftime('%d/%m/%Y', desde), strftime('%d/%m/%Y', hasta), "
                          "emitidopor, sinjustificar, habiles, observaciones from InasistDocente order by desde, cod"));
    while (q.next()) {
        for (int i = 0; i < 10; ++i)
            valores += int(q.value(i).isValid());
    }
    benchmark::DoNotOptimize(valores);
}

void BM_AbrirPantalla(benchmark::State& state)
{
    // Called only so that the fixture is built before anything is timed.
    escuela();
    LadoALado::comparar(state, {[] {
                            // The screen is created and destroyed inside the routine, so both its
                            // opening and its closing are measured.
                            Docentes pantalla;
                            benchmark::DoNotOptimize(&pantalla);
                        }},
                        {leerConSql});
}

void BM_AbrirPantallaListaEntera(benchmark::State& state)
{
    escuela();
    LadoALado::comparar(state, {[&state] {
                            Docentes pantalla;
                            auto* lista = pantalla.findChild<ListaReporte*>(QStringLiteral("ListView1"));
                            // Events are processed until the list reports it is no longer loading,
                            // so every row has arrived before the screen closes.
                            while (lista->cargando())
                                QCoreApplication::processEvents();
                            // A list short of all 30,000 rows marks the run as an error instead of
                            // reporting a time.
                            if (lista->topLevelItemCount() != CantidadAusencias)
                                state.SkipWithError("la lista no tiene todas las filas");
                        }},
                        {leerConSql});
}

void BM_ConsultarInforme(benchmark::State& state)
{
    escuela();
    Docentes pantalla;
    pantalla.mostrarSeccion(3);
    // With argument 1 the teacher combo gets the pattern "APELLIDO1*"; with 0 it is left as the
    // screen opened it.
    if (state.range(0))
        pantalla.findChild<QComboBox*>(QStringLiteral("Combo3"))->setEditText(QStringLiteral("APELLIDO1*"));
    auto* mostrar = pantalla.findChild<QPushButton*>(QStringLiteral("Mostrar"));
    // Each click runs the report query. This benchmark uses the library's own loop timing, with no
    // baseline.
    for (auto _ : state)
        mostrar->click();
}

}

BENCHMARK(BM_AbrirPantalla)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirPantallaListaEntera)->UseManualTime()->Unit(benchmark::kMillisecond);
// Argument 0 runs without a teacher pattern and argument 1 runs with it. This benchmark does not
// use UseManualTime.
BENCHMARK(BM_ConsultarInforme)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
