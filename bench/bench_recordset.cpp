// The recordset layer beside plain prepared statements on the same work:
// 10,000 rows added, then edited, inside one transaction, and a table read
// field by field.
#include "LadoALado.h"

#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"

#include <benchmark/benchmark.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

// Rows added by BM_Agregar; BM_Editar and BM_Leer fill their base once with agregarPlano, so they
// also work on exactly this many rows.
constexpr int Filas = 10000;

const Tabla& tablaAlumnos()
{
    // Function-local static, built on first call and shared by every Base; column 0 is the
    // counter, so the recordset's setField indices 1 to 7 and the plain insert's seven named
    // columns both cover apellido through nota.
    static const Tabla t{QStringLiteral("alumnos"),
                         {{QStringLiteral("id"), Tipo::Contador},
                          {QStringLiteral("apellido"), Tipo::Texto},
                          {QStringLiteral("nombres"), Tipo::Texto},
                          {QStringLiteral("legajo"), Tipo::Largo},
                          {QStringLiteral("curso"), Tipo::Texto},
                          {QStringLiteral("nacimiento"), Tipo::Fecha},
                          {QStringLiteral("activo"), Tipo::SiNo},
                          {QStringLiteral("nota"), Tipo::Doble}}};
    return t;
}

// Members are destroyed in reverse order, so the database is closed before the temporary folder
// holding its file is removed.
struct Base {
    QTemporaryDir dir;
    Database db;
    Base()
    {
        db.create(dir.filePath(QStringLiteral("bench.mdb")));
        // Creates the alumnos table in the new file before either side writes to it.
        Esquema::asegurar(db, {tablaAlumnos()});
    }
};

void agregarConRecordset(Database& db)
{
    // Each side commits once at the end, so the timing holds no per-row commit, only each layer's
    // own work per row.
    Transaction t(db);
    Recordset rs(db);
    rs.openTable(QStringLiteral("alumnos"));
    for (int i = 0; i < Filas; ++i) {
        rs.addNew();
        rs.setField(1, QStringLiteral("Apellido %1").arg(i));
        rs.setField(2, QStringLiteral("Nombre"));
        rs.setField(3, 1000 + i);
        rs.setField(4, QStringLiteral("3A"));
        // Dates cycle through one year; row 400 gets 400 % 365 = 35 days, that is 2010-02-05.
        rs.setField(5, QDate(2010, 1, 1).addDays(i % 365));
        rs.setField(6, true);
        rs.setField(7, 7.5);
        rs.update();
    }
    t.commit();
}

void agregarPlano(Database& db)
{
    Transaction t(db);
    QSqlQuery q(db.connection());
    q.prepare(QStringLiteral("INSERT INTO alumnos (apellido, nombres, legajo, curso, nacimiento, activo, nota) "
                             "VALUES (?,?,?,?,?,?,?)"));
    for (int i = 0; i < Filas; ++i) {
        q.bindValue(0, QStringLiteral("Apellido %1").arg(i));
        q.bindValue(1, QStringLiteral("Nombre"));
        q.bindValue(2, 1000 + i);
        q.bindValue(3, QStringLiteral("3A"));
        // The plain side converts by hand: the date as ISO text and the flag as 1.
        q.bindValue(4, QDate(2010, 1, 1).addDays(i % 365).toString(Qt::ISODate));
        q.bindValue(5, 1);
        q.bindValue(6, 7.5);
        q.exec();
    }
    t.commit();
}

// Each side adds the rows to a new, empty table of its own.
void BM_Agregar(benchmark::State& state)
{
    std::unique_ptr<Base> rutina;
    std::unique_ptr<Base> plano;
    // Both pointers start null; the second lambda of each side makes a fresh Base, so each run
    // adds its rows to an empty table of its own.
    LadoALado::comparar(state, {[&] { agregarConRecordset(rutina->db); }, [&] { rutina = std::make_unique<Base>(); }},
                        {[&] { agregarPlano(plano->db); }, [&] { plano = std::make_unique<Base>(); }});
}

// Every row's course and grade rewritten; each turn writes a grade of its own.
void BM_Editar(benchmark::State& state)
{
    Base base;
    // One base shared by both sides, filled once outside the timing.
    agregarPlano(base.db);
    // Both lambdas increment the same counter, so no turn rewrites a grade with the value it
    // already holds.
    int vuelta = 0;
    auto conRecordset = [&] {
        ++vuelta;
        Transaction t(base.db);
        Recordset rs(base.db);
        rs.openTable(QStringLiteral("alumnos"));
        for (; !rs.eof(); rs.moveNext()) {
            rs.edit();
            rs.setField(4, QStringLiteral("4B"));
            rs.setField(7, double(vuelta));
            rs.update();
        }
        t.commit();
    };
    auto plano = [&] {
        ++vuelta;
        Transaction t(base.db);
        QSqlQuery filas(base.db.connection());
        filas.setForwardOnly(true);
        // rowid is selected first so value(0) is the key the UPDATE binds; forward-only lets the
        // driver skip caching rows already read.
        filas.exec(QStringLiteral("SELECT rowid, * FROM alumnos ORDER BY rowid"));
        QSqlQuery q(base.db.connection());
        q.prepare(QStringLiteral("UPDATE alumnos SET curso=?, nota=? WHERE rowid=?"));
        while (filas.next()) {
            q.bindValue(0, QStringLiteral("4B"));
            q.bindValue(1, double(vuelta));
            q.bindValue(2, filas.value(0));
            q.exec();
        }
        t.commit();
    };
    LadoALado::comparar(state, {conRecordset}, {plano});
}

void BM_Leer(benchmark::State& state)
{
    Base base;
    agregarPlano(base.db);
    auto conRecordset = [&] {
        Recordset rs(base.db);
        rs.openTable(QStringLiteral("alumnos"));
        qint64 total = 0;
        for (; !rs.eof(); rs.moveNext()) {
            // The recordset side asks the field count per row; the plain side below uses 8, the
            // column count of tablaAlumnos.
            for (int c = 0; c < rs.fieldCount(); ++c)
                total += rs.field(c).toText().size();
        }
        // Keeps the summed text lengths alive so the reads are not optimised away.
        benchmark::DoNotOptimize(total);
    };
    auto plano = [&] {
        QSqlQuery q(base.db.connection());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM alumnos ORDER BY rowid"));
        qint64 total = 0;
        while (q.next()) {
            for (int c = 0; c < 8; ++c)
                total += q.value(c).toString().size();
        }
        benchmark::DoNotOptimize(total);
    };
    LadoALado::comparar(state, {conRecordset}, {plano});
}

}

// UseManualTime reports the times that LadoALado::comparar records, not the benchmark loop's own
// clock.
BENCHMARK(BM_Agregar)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Editar)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Leer)->UseManualTime()->Unit(benchmark::kMillisecond);
