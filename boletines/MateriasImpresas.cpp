/*
 * Reads the subject slots of a course marked for one document, in the order AbrirRanurasMarcadas
 * returns them, together with the course heading. Also holds the shared message for a course
 * without report-card subjects.
 */
#include "boletines/MateriasImpresas.h"

#include "common/datos/Recordset.h"
#include "institucion/ConsultasCursos.h"

MateriasImpresas MateriasImpresas::leer(Database& db, const QString& codCurso, const QString& marca)
{
    MateriasImpresas m;
    Recordset rs(db);
    AbrirRanurasMarcadas(rs, codCurso, marca);
    // A course has sixteen slots; more marked rows cannot come from the course
    // screens, and a seventeenth would land on the report-card data.
    for (; !rs.eof() && m.cantidad() < 16; rs.moveNext()) {
        // The heading comes from the first row only, the one read while the lists are still empty.
        if (m.idMateria.isEmpty()) {
            m.anio = rs.field(QStringLiteral("anio")).toText();
            m.identif = rs.field(QStringLiteral("identif")).toText();
            m.nombreSeccion = rs.field(QStringLiteral("nombreseccion")).toText();
            m.modalidad = rs.field(QStringLiteral("modalidad")).toText();
        }
        // Both lists grow together, so index k names the same slot in each.
        m.idMateria << rs.field(QStringLiteral("idmateria")).toText();
        m.abrevBoletin << rs.field(QStringLiteral("abrevboletin")).toText();
    }
    return m;
}

QString SinMateriasDeBoletin()
{
    return QStringLiteral("No hay materias asignadas para el BOLETÍN de este curso. Si quiere Imprimirlo primero debe "
                          "ir a 'Configuración', seleccione el curso, presionar ASIGNAR MATERIAS y luego marcar en "
                          "'Boletines' las asignaturas que quiera mostrar en el presente documento.");
}
