#include "notas/CalifAnual.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "institucion/ConsultasCursos.h"

#include <QSqlError>
#include <QSqlQuery>

namespace CalifAnual {

namespace {

struct Curso {
    QString cod;  // null when no course has the code
    qint64 id = 0;
};

Curso buscarCurso(Database& db, const QString& codCurso)
{
    Recordset curso(db);
    AbrirCursoCodigo(curso, codCurso);
    if (curso.eof())
        return {};
    return {curso.field(QStringLiteral("cod")).toText(), curso.field(QStringLiteral("id")).toLong()};
}

// The active students of the course without a row for the subject; the
// parameters are the course code and the subject id.
const QString Faltantes = QStringLiteral(
    "from alumnos where curso = ? and activo <> 0 and not exists (select 1 from califanual "
    "where califanual.legajo = alumnos.legajo and califanual.codmateria = ?)");

bool faltaAlguna(Database& db, const QString& cod, const QString& idMateria)
{
    QSqlQuery& q = db.prepared(QStringLiteral("select exists (select 1 %1)").arg(Faltantes));
    q.addBindValue(cod);
    q.addBindValue(idMateria);
    if (!q.exec())
        throw Database::errorFrom(q.lastError());
    const bool falta = q.next() && q.value(0).toBool();
    q.finish();
    return falta;
}

}

QString CrearFilasAnuales(Database& db, const QString& codCurso, const QString& materia,
                          const QString& idMateria, int anioActivo)
{
    // Opening a subject whose rows are all there writes nothing: a write
    // transaction costs several disk syncs, each course pick would pay them.
    const Curso visto = buscarCurso(db, codCurso);
    if (visto.cod.isNull() || !faltaAlguna(db, visto.cod, idMateria))
        return visto.cod;

    Transaction t(db);
    // Looked up again under the lock: another workstation may have changed
    // the course or added the rows meanwhile.
    const Curso curso = buscarCurso(db, codCurso);
    if (curso.cod.isNull())
        return {};
    // The rows are active by the filter; nomcompl is the surname, a blank and
    // the names, a missing part read as empty.
    db.exec(QStringLiteral("INSERT INTO califanual (legajo, apellido, nombres, nomcompl, curso, DescCurso, "
                           "codmateria, dni, asignatura, activo, sexo, AnioActivo, IdCur) "
                           "SELECT legajo, apellido, nombres, coalesce(apellido, '') || ' ' || coalesce(nombres, ''), "
                           "curso, DescripCurso, ?, dni, ?, 1, sexo, ?, ? %1 order by alumnos.rowid")
                .arg(Faltantes),
            {idMateria, materia, QString::number(anioActivo), curso.id, curso.cod, idMateria});
    t.commit();
    return curso.cod;
}

QString filtroYOrden(bool incluyeEgresados, OrdenAlumnos orden)
{
    return (incluyeEgresados ? QString() : QStringLiteral(" and cfechaegreso is null")) + OrdenSqlAlumnos(orden);
}

}
