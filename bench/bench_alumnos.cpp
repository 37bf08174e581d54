// The student file with a whole school in it: opening the screen and filling
// its chooser against reading the same names with plain SQL, and the
// type-ahead's completions, which scan what is already loaded.
#include "EscuelaGenerada.h"

#include "alumnos/Alumnos.h"
#include "common/Module1.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QSqlQuery>

namespace {

struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    Escuela() { EscuelaGenerada::llenar(Module1::BaseDatos); }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

void BM_AbrirAlumnos(benchmark::State& state)
{
    escuela();
    for (auto _ : state) {
        Alumnos pantalla;
        benchmark::DoNotOptimize(pantalla.findChild<ComboAutocompletar*>(QStringLiteral("ComboAlumnos"))->count());
    }
}

void BM_RecargarAlumnos(benchmark::State& state)
{
    escuela();
    Alumnos pantalla;
    for (auto _ : state)
        pantalla.RecargarAlumnos();
}

// The same names, read and joined with nothing else around.
void BM_NombresConSql(benchmark::State& state)
{
    escuela();
    for (auto _ : state) {
        QSqlQuery q(Module1::BaseDatos.connection());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select apellido, nombres, curso, legajo from alumnos where activo = 1 "
                              "order by apellido"));
        QStringList nombres;
        while (q.next())
            nombres << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QStringLiteral("   |   ")
                    + q.value(2).toString();
        benchmark::DoNotOptimize(nombres.size());
    }
}

// 1,000 keystrokes' completions over the loaded list, from early and late
// surnames, one that matches nothing.
void BM_Completar1000(benchmark::State& state)
{
    escuela();
    Alumnos pantalla;
    auto* combo = pantalla.findChild<ComboAutocompletar*>(QStringLiteral("ComboAlumnos"));
    const QStringList prefijos{QStringLiteral("á"), QStringLiteral("d'a"), QStringLiteral("nú"),
                               QStringLiteral("yáñez m"), QStringLiteral("zapata l"), QStringLiteral("xx")};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            combo->lineEdit()->setText(prefijos.at(i % prefijos.size()));
            combo->Autocompletar_Combo();
        }
    }
}

}

BENCHMARK(BM_AbrirAlumnos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecargarAlumnos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NombresConSql)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completar1000)->Unit(benchmark::kMillisecond);
