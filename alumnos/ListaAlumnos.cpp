#include "alumnos/ListaAlumnos.h"

#include "alumnos/ClavesAlumno.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/MsgBox.h"

#include <QSqlError>
#include <QSqlQuery>

// Read forward only: a chooser of a whole school fills on every reload.
bool LlenarComboAlumnos(ComboAutocompletar* combo, bool soloActivos)
{
    Database& base = Module1::BaseDatos;
    try {
        // A chooser already open fills again from a file another PC may have replaced.
        base.checkNotReplaced();
        QSqlQuery q(base.connection());
        q.setForwardOnly(true);
        if (!q.exec(soloActivos ? QStringLiteral("select apellido, nombres, curso, legajo from alumnos where activo = 1 "
                                                 "order by apellido")
                                : QStringLiteral("select apellido, nombres, curso, legajo from alumnos order by apellido")))
            throw Database::errorFrom(q.lastError(), base.path());
        QStringList textos;
        QVariantList claves;
        while (q.next()) {
            textos << ClavesAlumno::nomcomp(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
            claves << q.value(3).toLongLong();
        }
        combo->llenar(textos, claves, CajaDeFila::legajos(claves));
        return true;
    } catch (const DbError& e) {
        combo->vaciar();
        MostrarErrorBase(e);
        return false;
    }
}

CajaDeFila::Filas filasAlumnos()
{
    return {QStringLiteral("alumnos"), QStringLiteral("legajo"), QStringLiteral("nomcomp")};
}
