/*
 * Performs the end-of-year writes on a Database: clearing grades, attendance or sanctions, and
 * moving students from one course to another. Each clearing runs its table steps inside
 * enUnaTransaccion and reports one Blanqueo per table, skipping tables the file lacks. pasar
 * checks and moves each pair in turn inside one transaction, which commits only after every pair
 * has succeeded. A hook set with fijarAlPaso is called after each student is moved and just before
 * that commit.
 */
#include "mantenimiento/CicloLectivo.h"

#include "alumnos/ClavesAlumno.h"
#include "alumnos/ConsultasAlumnos.h"
#include "alumnos/CopiaAlumno.h"
#include "common/Seguimiento.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "institucion/ConsultasCursos.h"

#include <QDate>
#include <QStringList>

namespace CicloLectivo {
namespace {

const QStringList FechasTrimestre{QStringLiteral("inicio1tr"), QStringLiteral("fin1tr"), QStringLiteral("inicio2tr"),
                                  QStringLiteral("fin2tr"),    QStringLiteral("inicio3tr"), QStringLiteral("fin3tr")};

// Function-local static that is empty until fijarAlPaso sets it; until then pasarPor does nothing.
std::function<void(Paso)>& alPaso()
{
    static std::function<void(Paso)> f;
    return f;
}

void pasarPor(Paso paso)
{
    if (alPaso())
        alPaso()(paso);
}

Blanqueo vaciar(Database& db, const QString& tabla)
{
    // A table the file lacks is reported with existe false and no rows, instead of failing the
    // whole transaction.
    if (!db.hasTable(tabla))
        return {tabla, false, 0};
    return {tabla, true, db.exec(QStringLiteral("DELETE FROM %1").arg(Database::quoted(tabla)))};
}

Blanqueo borrarFechasTrimestre(Database& db)
{
    const QString tabla = QStringLiteral("secciones");
    if (!db.hasTable(tabla))
        return {tabla, false, 0};
    QStringList asignaciones, alguna;
    // Builds "inicio1tr = NULL,fin1tr = NULL,…" for the SET clause and "inicio1tr IS NOT NULL OR
    // fin1tr IS NOT NULL OR …" for the WHERE clause, across all six date columns.
    for (const QString& c : FechasTrimestre) {
        asignaciones << c + QStringLiteral(" = NULL");
        alguna << c + QStringLiteral(" IS NOT NULL");
    }
    // Only the sections that had a date count as cleared; the others already are.
    return {tabla, true,
            db.exec(QStringLiteral("UPDATE secciones SET %1 WHERE %2")
                        .arg(asignaciones.join(QLatin1Char(',')), alguna.join(QStringLiteral(" OR "))))};
}

template <typename Pasos>
QList<Blanqueo> enUnaTransaccion(Database& db, Pasos pasos)
{
    // commit is reached only if every step returned; an exception from any step leaves the
    // transaction uncommitted.
    Transaction t(db);
    QList<Blanqueo> hecho = pasos();
    t.commit();
    return hecho;
}

int moverAlumnos(Database& db, const Pasaje& par)
{
    const bool egresan = par.destino == Egresados;
    const QDate hoy = QDate::currentDate();
    Recordset rs(db);
    // The selection is settled here: a student rewritten by this pair is not
    // visited again, even when the target is the source.
    AbrirAlumnosAPasar(rs, par.origen);
    // Columns by name once, not once a student.
    auto columna = [&rs](const char* nombre) { return rs.fieldIndex(QLatin1String(nombre)); };
    const int apellido = columna("apellido"), nombres = columna("nombres"), curso = columna("curso"),
              descripcion = columna("DescripCurso"), nomcomp = columna("nomcomp"), fegreso = columna("fegreso"),
              activo = columna("activo");
    int movidos = 0;
    for (; !rs.eof(); rs.moveNext()) {
        rs.edit();
        // Graduates also get today's leaving date and are made inactive.
        if (egresan) {
            rs.setField(fegreso, hoy);
            rs.setField(activo, false);
        }
        rs.setField(curso, par.destino);
        rs.setField(descripcion, par.descDestino);
        // nomcomp is rebuilt from surname, names and the new course code, since the course is one
        // of its inputs.
        rs.setField(nomcomp, ClavesAlumno::nomcomp(rs.field(apellido).toText(), rs.field(nombres).toText(), par.destino));
        rs.update();
        ++movidos;
        pasarPor(Paso::AlumnoMovido);
    }
    return movidos;
}

}

QList<Blanqueo> blanquearNotas(Database& db)
{
    return enUnaTransaccion(db, [&db] {
        return QList<Blanqueo>{vaciar(db, QStringLiteral("califanual")), vaciar(db, QStringLiteral("DatosBoletin"))};
    });
}

QList<Blanqueo> blanquearInasistencias(Database& db)
{
    return enUnaTransaccion(db, [&db] {
        return QList<Blanqueo>{borrarFechasTrimestre(db), vaciar(db, QStringLiteral("asistencia")),
                               vaciar(db, QStringLiteral("partegeneral"))};
    });
}

QList<Blanqueo> blanquearSanciones(Database& db)
{
    return enUnaTransaccion(db, [&db] { return QList<Blanqueo>{vaciar(db, QStringLiteral("sanciones"))}; });
}

bool buscarCurso(Database& db, const QString& codigo, QString* descripcion)
{
    Recordset rs(db);
    AbrirCursoCodigo(rs, codigo);
    if (rs.eof())
        return false;
    if (descripcion)
        *descripcion = rs.field(QStringLiteral("descrip")).toText();
    return true;
}

int dobleMovimiento(const QList<Pasaje>& pares)
{
    // Checks each pair against every earlier one. For 1A→2A then 2A→3A, j=1 and i=0 match on 2A,
    // so 1 is returned; in the opposite order nothing matches and the result is -1. Case is
    // ignored.
    for (int j = 1; j < pares.size(); ++j) {
        for (int i = 0; i < j; ++i) {
            // Graduates are no longer active, so no later pair moves them.
            const Pasaje& antes = pares[i];
            if (antes.destino != Egresados && antes.destino.compare(pares[j].origen, Qt::CaseInsensitive) == 0)
                return j;
        }
    }
    return -1;
}

QList<int> pasar(Database& db, const QList<Pasaje>& pares, Rechazo& rechazo)
{
    // Cleared first, so a caller sees an empty rechazo when every pair passes.
    rechazo = {};
    Transaction t(db);
    QList<int> movidos;
    for (int i = 0; i < pares.size(); ++i) {
        const Pasaje& par = pares[i];
        // Egresados is not a course, so it skips the lookup.
        if (par.destino != Egresados && !buscarCurso(db, par.destino, nullptr)) {
            rechazo = {i, QStringLiteral("El curso %1 no existe.").arg(par.destino)};
            // Returning before commit leaves every earlier pair unwritten too.
            return {};
        }
        const int n = moverAlumnos(db, par);
        if (n == 0) {
            rechazo = {i, QStringLiteral("El curso %1 no tiene alumnos activos para pasar.").arg(par.origen)};
            return {};
        }
        // Recorded inside the same transaction as the move.
        Seguimiento<CursosAlterados>::seguir(db, {par.origen, par.destino});
        movidos << n;
    }
    // A hook that throws here aborts the promotion after every student has been rewritten, but
    // before anything is committed.
    pasarPor(Paso::AntesDeConfirmar);
    t.commit();
    return movidos;
}

void fijarAlPaso(std::function<void(Paso)> f)
{
    alPaso() = std::move(f);
}

}
