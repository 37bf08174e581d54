/*
 * Fills the type-ahead student choosers from the alumnos table. One query sorted by surname turns
 * each row into a nomcomp text keyed by legajo, and an optional condition with its bound values
 * narrows the list. filasAlumnos names the table, key and text column the chooser stands for.
 */
#include "alumnos/ListaAlumnos.h"

#include "alumnos/ClavesAlumno.h"
#include "alumnos/ConsultasAlumnos.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/MsgBox.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Read forward only: a chooser of a whole school fills on every reload.
bool llenar(ComboAutocompletar* combo, const QString& condicion, const QVariantList& valores)
{
    Database& base = Module1::BaseDatos;
    try {
        // A chooser already open fills again from a file another PC may have replaced.
        base.checkNotReplaced();
        QSqlQuery q(base.connection());
        q.setForwardOnly(true);
        // " where " is added only for a non-empty condition.
        q.prepare(QStringLiteral("select apellido, nombres, curso, legajo from alumnos%1 order by apellido")
                      .arg(condicion.isEmpty() ? QString() : QStringLiteral(" where ") + condicion));
        for (const QVariant& valor : valores)
            q.addBindValue(Database::toStorage(valor));
        if (!q.exec())
            throw Database::errorFrom(q.lastError(), base.path());
        QStringList textos;
        QVariantList claves;
        while (q.next()) {
            textos << ClavesAlumno::nomcomp(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
            // Keys are collected in the same order as the texts, so entry i is keyed by legajo i.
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

}

bool LlenarComboAlumnos(ComboAutocompletar* combo, bool soloActivos)
{
    return llenar(combo, soloActivos ? QStringLiteral("activo = 1") : QString(), {});
}

bool LlenarComboAlumnosVigentes(ComboAutocompletar* combo, const QDate& dia)
{
    // The day fills the one placeholder in CondicionAlumnoVigente.
    return llenar(combo, CondicionAlumnoVigente(), {dia});
}

CajaDeFila::Filas filasAlumnos()
{
    // The table, its key column and the text column that a typed entry is matched against.
    return {QStringLiteral("alumnos"), QStringLiteral("legajo"), QStringLiteral("nomcomp")};
}
