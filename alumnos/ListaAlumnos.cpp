#include "alumnos/ListaAlumnos.h"

#include "alumnos/ClavesAlumno.h"
#include "common/Module1.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/MsgBox.h"

#include <QSqlError>
#include <QSqlQuery>

// Read forward only: a chooser of a whole school fills on every reload.
bool LlenarComboAlumnos(ComboAutocompletar* combo, bool soloActivos)
{
    QSqlQuery q(Module1::BaseDatos.connection());
    q.setForwardOnly(true);
    if (!q.exec(soloActivos ? QStringLiteral("select apellido, nombres, curso, legajo from alumnos where activo = 1 "
                                             "order by apellido")
                            : QStringLiteral("select apellido, nombres, curso, legajo from alumnos order by apellido"))) {
        combo->vaciar();
        MostrarErrorBase(Database::errorFrom(q.lastError(), Module1::BaseDatos.path()));
        return false;
    }
    QStringList textos;
    QVariantList claves;
    while (q.next()) {
        textos << ClavesAlumno::nomcomp(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        claves << q.value(3).toLongLong();
    }
    combo->llenar(textos, claves);
    return true;
}
