/*
 * Picks the grade summary's template from the period text and fills impboletin for it, with one
 * FilaBoletin row per listed student of the course.
 */
#include "boletines/ResumenNotas.h"

#include "alumnos/ConsultasAlumnos.h"
#include "boletines/FilaBoletin.h"
#include "boletines/MateriasImpresas.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "notas/ConsultasNotas.h"
#include "notas/EleccionImpresion.h"

#include <QStringList>

QString ResumenNotas::clave(const QString& periodo)
{
    static const QStringList periodos = {QStringLiteral("1° Trimestre"), QStringLiteral("2° Trimestre"),
                                         QStringLiteral("3° Trimestre"), QStringLiteral("Final"),
                                         QStringLiteral("Calificación Definitiva")};
    // The period's position in the list picks the key: "1° Trimestre" gives Resumen, "Final"
    // (index 3) gives Resumen4, and "Calificación Definitiva" gives Resumen5.
    const int i = int(periodos.indexOf(periodo));
    if (i < 0)
        return QString();
    return i == 0 ? QStringLiteral("Resumen") : QStringLiteral("Resumen%1").arg(i + 1);
}

void ResumenNotas::llenar(Database& impresion, const QString& codCurso, const MateriasImpresas& materias,
                          const QString& orden, bool soloActivos)
{
    impresion.exec(QStringLiteral("delete from impboletin"));
    Recordset alumnos(Module1::BaseDatos);
    // The order arrives as text, and Elecciones::orden turns it into the listing order.
    AbrirAlumnosCurso(alumnos, codCurso, Elecciones::orden(orden), soloActivos);
    Recordset notas(Module1::BaseDatos);
    for (; !alumnos.eof(); alumnos.moveNext()) {
        FilaBoletin fila(alumnos, materias, Module1::AnioActivoSistema);
        // Only the legajo is passed here, whereas the report cards also pass the course and year.
        AbrirNotasAlumno(notas, fila.legajo());
        for (; !notas.eof(); notas.moveNext())
            fila.ponerNotas(notas);
        fila.agregar(impresion);
    }
}
