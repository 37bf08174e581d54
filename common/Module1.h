#pragma once

#include "common/datos/Database.h"

#include <QString>

#include <optional>

// Program-wide state shared by every screen.
namespace Module1 {

inline Database BaseDatos;
inline Database BaseImpresion;

inline int AnioActivoSistema = 0;
inline QString CarpetaTrabajo;
inline QString UsuarioActivo;

// The institution address read at start-up from the application folder's
// record; the teacher documentation screen shows it.
inline QString DomicilioInstitucion;

// Reads the main database's institution record: AnioActivoSistema takes its
// year (kept when the record or its year is missing) and the institution's
// name is returned, none without a record. Throws DbError.
std::optional<QString> leerLicencia();
// The active year this PC has just written, in AnioActivoSistema and for the
// screens that show it.
void fijarAnioActivo(int anio);

// Back to the start-of-run values, the print hand-off's last report key
// included (closes both databases).
void reiniciar();

}
