#include "boletines/ResumenNotas.h"

#include "boletines/AlumnosCurso.h"
#include "boletines/MateriasImpresas.h"
#include "boletines/TablasBoletines.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"

#include <QStringList>

namespace {

// Name, three trimesters, the slot's abbreviation, average, December, March,
// definitive: in the order impboletin keeps a slot.
void escribirMateria(Recordset& fila, int k, Recordset& nota, const QString& abreviatura)
{
    const int c = ImpBoletin::inicioMateria(k);
    fila.setField(c, nota.field(QStringLiteral("asignatura")).value());
    fila.setField(c + 1, nota.field(QStringLiteral("nota1")).value());
    fila.setField(c + 2, nota.field(QStringLiteral("nota2")).value());
    fila.setField(c + 3, nota.field(QStringLiteral("nota3")).value());
    fila.setField(c + 4, abreviatura);
    fila.setField(c + 5, nota.field(QStringLiteral("nota7")).value());
    fila.setField(c + 6, nota.field(QStringLiteral("nota8")).value());
    fila.setField(c + 7, nota.field(QStringLiteral("nota9")).value());
    fila.setField(ImpBoletin::columnaDefinitiva(k), nota.field(QStringLiteral("nota10")).value());
}

}

QString ResumenNotas::clave(const QString& periodo)
{
    static const QStringList periodos = {QStringLiteral("1° Trimestre"), QStringLiteral("2° Trimestre"),
                                         QStringLiteral("3° Trimestre"), QStringLiteral("Final"),
                                         QStringLiteral("Calificación Definitiva")};
    const int i = int(periodos.indexOf(periodo));
    if (i < 0)
        return QString();
    return i == 0 ? QStringLiteral("Resumen") : QStringLiteral("Resumen%1").arg(i + 1);
}

void ResumenNotas::llenar(Database& impresion, const QString& codCurso, const MateriasImpresas& materias,
                          const QString& orden, bool soloActivos)
{
    impresion.exec(QStringLiteral("delete from impboletin"));
    Recordset filas(impresion);
    filas.openTable(QStringLiteral("impboletin"));
    Recordset alumnos(Module1::BaseDatos);
    AbrirAlumnosCurso(alumnos, codCurso, orden, soloActivos);
    Recordset notas(Module1::BaseDatos);
    for (; !alumnos.eof(); alumnos.moveNext()) {
        const qint64 legajo = alumnos.field(QStringLiteral("legajo")).toLong();
        const QString apellido = alumnos.field(QStringLiteral("apellido")).toText();
        const QString nombres = alumnos.field(QStringLiteral("nombres")).toText();
        filas.addNew();
        filas.setField(QStringLiteral("Legajo"), legajo);
        filas.setField(QStringLiteral("Apellido"), apellido);
        filas.setField(QStringLiteral("Nombres"), nombres);
        filas.setField(QStringLiteral("ApellidoYNombre"), apellido + QLatin1Char(' ') + nombres);
        filas.setField(QStringLiteral("Curso"), alumnos.field(QStringLiteral("curso")).value());
        filas.setField(QStringLiteral("Sexo"), alumnos.field(QStringLiteral("sexo")).value());
        filas.setField(QStringLiteral("NombreSeccion"), materias.nombreSeccion);
        filas.setField(QStringLiteral("Anio"), materias.anio);
        filas.setField(QStringLiteral("Identif"), materias.identif);
        filas.setField(QStringLiteral("AnioActivo"), Module1::AnioActivoSistema);
        filas.setField(QStringLiteral("Modalidad"), materias.modalidad);
        filas.setField(QStringLiteral("DNI"), alumnos.field(QStringLiteral("dni")).value());
        // A later grade row of the same subject writes the slot again.
        AbrirNotasAlumno(notas, legajo);
        for (; !notas.eof(); notas.moveNext()) {
            const int k = materias.ranura(notas.field(QStringLiteral("codmateria")).toText());
            if (k >= 0)
                escribirMateria(filas, k, notas, materias.abrevBoletin.at(k));
        }
        filas.update();
    }
}
