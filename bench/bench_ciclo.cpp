// The year's promotion of the generated school: the sixty courses each move
// a year up, the sixth years leave the school, in the order the screen needs
// (from the top year down). Beside it the same sixty UPDATEs in one
// transaction with plain SQL. Every iteration starts from the same students.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "mantenimiento/CicloLectivo.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shorthand for the application's shared database, which the fixture fills and both sides update.
Database& db()
{
    return Module1::BaseDatos;
}

// Holds the sixty origin-to-destination pairs and, in the alumnos_antes table, the students as
// they were before any promotion.
struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    QList<CicloLectivo::Pasaje> pares;

    Escuela()
    {
        EscuelaGenerada::llenar(db());
        // The courses are year, letter and section: 1AB ... 6ES.
        QHash<QString, QString> descripcion;
        // Descriptions are keyed by course code. A destination with no row, such as the Egresados
        // target, gets an empty QString from value().
        Recordset rs(db());
        rs.openQuery(QStringLiteral("select cod, descrip from cursos"));
        for (; !rs.eof(); rs.moveNext())
            descripcion.insert(rs.field(0).toText(), rs.field(1).toText());
        // Years run from 6 down to 1, so each course is emptied before the one below moves into
        // it. If 5AB moved first, its students would sit in 6AB when 6AB moves, and they would
        // leave to Egresados in the same run.
        for (int anio = 6; anio >= 1; --anio) {
            for (const QString& seccion : {QStringLiteral("B"), QStringLiteral("S")}) {
                // Six years, two sections and five letters make sixty pairs. For example, anio 3,
                // letter C and section S give 3CS going to 4CS.
                for (const QChar letra : QStringLiteral("ABCDE")) {
                    const QString origen = QString::number(anio) + letra + seccion;
                    const QString destino =
                        anio == 6 ? CicloLectivo::Egresados : QString::number(anio + 1) + letra + seccion;
                    pares << CicloLectivo::Pasaje{origen, destino, descripcion.value(destino)};
                }
            }
        }
        // The snapshot keeps, by rowid, the five columns the promotion changes. It is filled once,
        // from the school as generated.
        db().exec(QStringLiteral("CREATE TABLE alumnos_antes (fila INTEGER PRIMARY KEY, curso, DescripCurso, "
                                 "nomcomp, fegreso, activo)"));
        db().exec(QStringLiteral("INSERT INTO alumnos_antes SELECT rowid, curso, DescripCurso, nomcomp, fegreso, "
                                 "activo FROM alumnos"));
    }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

// Every student back where the school started.
void restaurar()
{
    Transaction t(db());
    // Each student's columns are copied back from the snapshot row whose fila equals its rowid.
    // This relies on the rowids not changing between iterations.
    db().exec(QStringLiteral("UPDATE alumnos SET (curso, DescripCurso, nomcomp, fegreso, activo) = "
                             "(SELECT curso, DescripCurso, nomcomp, fegreso, activo FROM alumnos_antes "
                             "WHERE fila = alumnos.rowid)"));
    t.commit();
}

void pasarConSql(const QList<CicloLectivo::Pasaje>& pares)
{
    QSqlQuery q(db().connection());
    // BEGIN IMMEDIATE takes the write lock at the start, so all sixty UPDATEs run in a single
    // transaction.
    q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    // Only a move to Egresados sets fegreso to today and activo to 0; any other move keeps both.
    // nomcomp is rebuilt with the destination code, and only active students of the origin match.
    q.prepare(QStringLiteral(
        "UPDATE alumnos SET fegreso = CASE WHEN :destino = :egresados THEN :hoy ELSE fegreso END, "
        "activo = CASE WHEN :destino = :egresados THEN 0 ELSE activo END, curso = :destino, "
        "DescripCurso = :desc, nomcomp = apellido || ' ' || nombres || '   |   ' || :destino "
        "WHERE curso = :origen AND activo <> 0"));
    // The date is computed once per call in ISO format and shared by every pair.
    const QString hoy = QDate::currentDate().toString(Qt::ISODate);
    for (const CicloLectivo::Pasaje& par : pares) {
        q.bindValue(QStringLiteral(":destino"), par.destino);
        q.bindValue(QStringLiteral(":desc"), par.descDestino);
        q.bindValue(QStringLiteral(":origen"), par.origen);
        q.bindValue(QStringLiteral(":egresados"), CicloLectivo::Egresados);
        q.bindValue(QStringLiteral(":hoy"), hoy);
        if (!q.exec())
            throw Database::errorFrom(q.lastError());
    }
    q.exec(QStringLiteral("COMMIT"));
}

void BM_PasajeDeCursos(benchmark::State& state)
{
    const Escuela& e = escuela();
    // Each side pairs its work with restaurar, so every run starts from the same students. The
    // rejection record is not inspected.
    LadoALado::comparar(state,
                        {[&e] {
                             CicloLectivo::Rechazo rechazo;
                             benchmark::DoNotOptimize(CicloLectivo::pasar(db(), e.pares, rechazo));
                         },
                         restaurar},
                        {[&e] { pasarConSql(e.pares); }, restaurar});
}

}

// The run count is fixed at thirty.
BENCHMARK(BM_PasajeDeCursos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
