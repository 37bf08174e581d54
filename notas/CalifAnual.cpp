#include "notas/CalifAnual.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

#include <QSqlError>
#include <QSqlQuery>

namespace CalifAnual {

QString CrearFilasAnuales(Database& db, const QString& codCurso, const QString& materia,
                          const QString& idMateria, int anioActivo)
{
    Transaction t(db);
    Recordset curso(db);
    curso.openQuery(QStringLiteral("select cod, id from cursos where cod = ? order by rowid"), {codCurso});
    if (curso.eof())
        return {};
    const QString cod = curso.field(QStringLiteral("cod")).toText();
    const qint64 idCurso = curso.field(QStringLiteral("id")).toLong();

    Recordset alumnos(db);
    alumnos.openQuery(QStringLiteral("select legajo, apellido, nombres, curso, DescripCurso, dni, activo, sexo "
                                     "from alumnos where curso = ? and activo <> 0 and not exists "
                                     "(select 1 from califanual where califanual.legajo = alumnos.legajo "
                                     "and califanual.codmateria = ?) order by rowid"),
                      {cod, idMateria});
    QSqlQuery& alta = db.prepared(QStringLiteral(
        "INSERT INTO califanual (legajo, apellido, nombres, nomcompl, curso, DescCurso, codmateria, dni, "
        "asignatura, activo, sexo, AnioActivo, IdCur) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (; !alumnos.eof(); alumnos.moveNext()) {
        const QString apellido = alumnos.field(QStringLiteral("apellido")).toText();
        const QString nombres = alumnos.field(QStringLiteral("nombres")).toText();
        const QVariantList valores{alumnos.field(QStringLiteral("legajo")).value(),
                                   apellido,
                                   nombres,
                                   apellido + QLatin1Char(' ') + nombres,
                                   alumnos.field(QStringLiteral("curso")).value(),
                                   alumnos.field(QStringLiteral("DescripCurso")).value(),
                                   idMateria,
                                   alumnos.field(QStringLiteral("dni")).value(),
                                   materia,
                                   alumnos.field(QStringLiteral("activo")).toBool() ? 1 : 0,
                                   alumnos.field(QStringLiteral("sexo")).value(),
                                   QString::number(anioActivo),
                                   idCurso};
        for (int i = 0; i < valores.size(); ++i)
            alta.bindValue(i, Database::toStorage(valores.at(i)));
        if (!alta.exec())
            throw Database::errorFrom(alta.lastError());
    }
    t.commit();
    return cod;
}

QString filtroYOrden(bool incluyeEgresados, const QString& orden)
{
    QString texto = incluyeEgresados ? QString() : QStringLiteral(" and cfechaegreso is null");
    if (orden == QStringLiteral("Varón - Mujer"))
        texto += QStringLiteral(" order by sexo desc, apellido, nombres, rowid");
    else if (orden == QStringLiteral("Mujer - Varón"))
        texto += QStringLiteral(" order by sexo, apellido, nombres, rowid");
    else
        texto += QStringLiteral(" order by apellido, nombres, rowid");
    return texto;
}

}
