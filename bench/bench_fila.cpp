// Adding one row, as a list screen's save does, to a table of 3,000 rows and
// to an empty one, beside the same row added with a plain INSERT: a write by
// key must not grow with the table. The old way (the whole table opened to
// add a row) is measured beside the same INSERT for contrast.
#include "LadoALado.h"

#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"

#include <benchmark/benchmark.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

const Tabla& tablaAutoridades()
{
    static const Tabla t{QStringLiteral("autoridades"),
                         {{QStringLiteral("id"), Tipo::Contador},
                          {QStringLiteral("nombreyape"), Tipo::Texto},
                          {QStringLiteral("sexo"), Tipo::Texto},
                          {QStringLiteral("cargo"), Tipo::Texto},
                          {QStringLiteral("extconstancias"), Tipo::Texto},
                          {QStringLiteral("exttitulos"), Tipo::Texto}}};
    return t;
}

const Valores& fila()
{
    static const Valores v{{QStringLiteral("nombreyape"), QStringLiteral("Núñez, María José")},
                           {QStringLiteral("sexo"), QStringLiteral("Femenino")},
                           {QStringLiteral("cargo"), QStringLiteral("Directora")},
                           {QStringLiteral("extconstancias"), QStringLiteral("Secretaria del Nivel Secundario")},
                           {QStringLiteral("exttitulos"), QString()}};
    return v;
}

struct BaseConFilas {
    QTemporaryDir dir;
    Database db;
    explicit BaseConFilas(int filas)
    {
        db.create(dir.filePath(QStringLiteral("bench.mdb")));
        Esquema::asegurar(db, {tablaAutoridades()});
        Transaction t(db);
        for (int i = 0; i < filas; ++i)
            Fila::agregar(db, QStringLiteral("autoridades"), fila());
        t.commit();
    }
};

// The same row with a plain INSERT, committed on its own as the save's is.
void agregarPlano(Database& db)
{
    QSqlQuery& q = db.prepared(QStringLiteral(
        "INSERT INTO autoridades (nombreyape, sexo, cargo, extconstancias, exttitulos) VALUES (?,?,?,?,?)"));
    int i = 0;
    for (const auto& par : fila())
        q.bindValue(i++, par.second);
    if (!q.exec())
        throw Database::errorFrom(q.lastError());
}

void BM_AgregarUnaFila(benchmark::State& state)
{
    BaseConFilas base(int(state.range(0)));
    LadoALado::comparar(
        state, {[&] { benchmark::DoNotOptimize(Fila::agregar(base.db, QStringLiteral("autoridades"), fila())); }},
        {[&] { agregarPlano(base.db); }});
}

void BM_AgregarUnaFila_TablaEntera(benchmark::State& state)
{
    BaseConFilas base(int(state.range(0)));
    LadoALado::comparar(state,
                        {[&] {
                             Transaction t(base.db);
                             Recordset rs(base.db);
                             rs.openTable(QStringLiteral("autoridades"));
                             rs.addNew();
                             for (const auto& [columna, valor] : fila())
                                 rs.setField(columna, valor);
                             rs.update();
                             t.commit();
                         }},
                        {[&] { agregarPlano(base.db); }});
}

}

BENCHMARK(BM_AgregarUnaFila)->Arg(0)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AgregarUnaFila_TablaEntera)->Arg(0)->Arg(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);
