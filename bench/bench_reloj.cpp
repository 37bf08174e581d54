// The main menu's look, every second, at what another workstation committed
// to the shared file, on the generated school: beside plain SQL doing the
// same reads on the same connection. With nothing changed it is one
// PRAGMA data_version; after another connection's commit it reads the
// institution record and the bells again and the menu shows them.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"
#include "shell/MenuPrinc.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <memory>

namespace {

struct Oficina {
    EscuelaGenerada::BaseTemporal base;
    Database otraTerminal;
    std::unique_ptr<MenuPrinc> menu;
    int cambios = 0;

    Oficina()
    {
        EscuelaGenerada::llenar(Module1::BaseDatos);
        Database& db = Module1::BaseDatos;
        db.exec(QStringLiteral("delete from Licencia"));
        db.exec(QStringLiteral("insert into Licencia (anioactivo, nombreinstitucion) values (2026, 'Escuela')"));
        db.exec(QStringLiteral("delete from HoraAlarm"));
        for (int i = 0; i < 10; ++i)
            db.exec(QStringLiteral("insert into HoraAlarm (hora, mensaje) values ('00:00', '')"));
        otraTerminal.open(db.path());
        menu = std::make_unique<MenuPrinc>();
    }

    // The other workstation renames the school: the year stays, so no write
    // of this one is ever refused.
    void cambiarEnLaOtra()
    {
        otraTerminal.exec(QStringLiteral("update Licencia set nombreinstitucion = ?"),
                          {QStringLiteral("Escuela %1").arg(++cambios)});
    }
};

Oficina& oficina()
{
    static Oficina o;
    return o;
}

// Each statement prepared once and kept, as the program keeps its own.
int leerPlano(const QString& sql)
{
    static QHash<QString, std::shared_ptr<QSqlQuery>> preparadas;
    std::shared_ptr<QSqlQuery>& preparada = preparadas[sql];
    if (!preparada) {
        preparada = std::make_shared<QSqlQuery>(Module1::BaseDatos.connection());
        preparada->setForwardOnly(true);
        preparada->prepare(sql);
    }
    QSqlQuery& q = *preparada;
    q.exec();
    int filas = 0;
    while (q.next()) {
        for (int c = 0; c < q.record().count(); ++c)
            benchmark::DoNotOptimize(q.value(c).toString());
        ++filas;
    }
    q.finish();
    return filas;
}

void versionPlana()
{
    benchmark::DoNotOptimize(leerPlano(QStringLiteral("PRAGMA data_version")));
}

// Nothing changed since the last look: the look alone.
void BM_SinCambios(benchmark::State& state)
{
    oficina();
    LadoALado::comparar(state, {[] { Module1::revisarOtraTerminal(false); }}, {versionPlana});
}

// Another workstation committed before each look: the record and the bells
// read again and shown.
void BM_ConCambio(benchmark::State& state)
{
    Oficina& o = oficina();
    LadoALado::comparar(state, {[] { Module1::revisarOtraTerminal(false); }, [&o] { o.cambiarEnLaOtra(); }},
                        {[] {
                             versionPlana();
                             leerPlano(QStringLiteral("select anioactivo, nombreinstitucion from Licencia"));
                             leerPlano(QStringLiteral("select * from HoraAlarm order by id"));
                         },
                         [&o] { o.cambiarEnLaOtra(); }});
}

// The menu's whole tick (clock, bells, the look and the search for an open
// screen), nothing changed, beside the plain look; with the student file open
// (range 1) the search goes through its widgets too.
void BM_TicDelMenu(benchmark::State& state)
{
    auto* reloj = oficina().menu->findChild<QTimer*>(QStringLiteral("Timer1"));
    std::unique_ptr<Pantalla> abierta;
    if (state.range(0) == 1) {
        abierta.reset(Pantallas::crear(QStringLiteral("Alumnos")));
        abierta->show();
    }
    LadoALado::comparar(state, {[reloj] { QMetaObject::invokeMethod(reloj, "timeout"); }}, {versionPlana});
}

}

BENCHMARK(BM_SinCambios)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConCambio)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TicDelMenu)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
