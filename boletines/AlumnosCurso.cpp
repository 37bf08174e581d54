#include "boletines/AlumnosCurso.h"

#include "common/datos/Recordset.h"

void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, const QString& orden, bool soloActivos)
{
    QString porOrden;
    if (orden == QStringLiteral("Varón - Mujer"))
        porOrden = QStringLiteral("sexo desc, apellido, nombres");
    else if (orden == QStringLiteral("Mujer - Varón"))
        porOrden = QStringLiteral("sexo, apellido, nombres");
    else
        porOrden = QStringLiteral("apellido, nombres");
    alumnos.openQuery(QStringLiteral("select * from alumnos where curso = ?%1 order by %2")
                          .arg(soloActivos ? QStringLiteral(" and activo <> 0") : QString(), porOrden),
                      {codCurso});
}

void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo)
{
    alumnos.openQuery(QStringLiteral("select * from alumnos where legajo = ?"), {legajo});
}
