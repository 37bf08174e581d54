// The student file with a whole school in it: opening the screen and filling
// its chooser beside reading the same names with plain SQL, and the
// type-ahead's completions, which scan what is already loaded, beside a plain
// prefix search of the same texts.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "alumnos/Alumnos.h"
#include "common/Module1.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The same names, read and joined with nothing else around.
QStringList nombresConSql()
{
    QSqlQuery q(Module1::BaseDatos.connection());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("select apellido, nombres, curso, legajo from alumnos where activo = 1 "
                          "order by apellido"));
    QStringList nombres;
    while (q.next())
        nombres << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QStringLiteral("   |   ")
                    + q.value(2).toString();
    return nombres;
}

void BM_AbrirAlumnos(benchmark::State& state)
{
    EscuelaGenerada::conAlumnos();
    LadoALado::comparar(state,
                        {[] {
                            Alumnos pantalla;
                            benchmark::DoNotOptimize(
                                pantalla.findChild<ComboAutocompletar*>(QStringLiteral("ComboAlumnos"))->count());
                        }},
                        {[] { benchmark::DoNotOptimize(nombresConSql().size()); }});
}

void BM_RecargarAlumnos(benchmark::State& state)
{
    EscuelaGenerada::conAlumnos();
    Alumnos pantalla;
    LadoALado::comparar(state, {[&pantalla] { pantalla.RecargarAlumnos(); }},
                        {[] { benchmark::DoNotOptimize(nombresConSql().size()); }});
}

const QStringList Prefijos{QStringLiteral("á"), QStringLiteral("d'a"), QStringLiteral("nú"),
                           QStringLiteral("yáñez m"), QStringLiteral("zapata l"), QStringLiteral("xx")};

// 1,000 keystrokes' completions over the loaded list, from early and late
// surnames, one that matches nothing; beside them the same prefixes looked
// for in the same texts with QString::startsWith, letter case ignored.
void BM_Completar1000(benchmark::State& state)
{
    EscuelaGenerada::conAlumnos();
    Alumnos pantalla;
    auto* combo = pantalla.findChild<ComboAutocompletar*>(QStringLiteral("ComboAlumnos"));
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        textos << combo->itemText(i);
    LadoALado::comparar(state,
                        {[combo] {
                            for (int i = 0; i < 1000; ++i) {
                                combo->lineEdit()->setText(Prefijos.at(i % Prefijos.size()));
                                combo->Autocompletar_Combo();
                            }
                        }},
                        {[&textos] {
                            for (int i = 0; i < 1000; ++i) {
                                const QString& prefijo = Prefijos.at(i % Prefijos.size());
                                const auto it = std::find_if(textos.cbegin(), textos.cend(), [&](const QString& t) {
                                    return t.startsWith(prefijo, Qt::CaseInsensitive);
                                });
                                benchmark::DoNotOptimize(it);
                            }
                        }});
}

}

BENCHMARK(BM_AbrirAlumnos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecargarAlumnos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completar1000)->UseManualTime()->Unit(benchmark::kMillisecond);
