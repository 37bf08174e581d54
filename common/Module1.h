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
// The main menu's clock: when another workstation committed to the shared
// file since this PC last looked, what the office shares there is read again
// and the screens are told, as before a write. A new active year found while
// a screen is open (it may show the old one) is still refused to the next
// write. Never throws: while this PC writes, or with the file held by another
// workstation or replaced, the next call looks again.
void revisarOtraTerminal(bool pantallasAbiertas);
// The active year this PC has just written, in AnioActivoSistema and for the
// screens that show it.
void fijarAnioActivo(int anio);

// Back to the start-of-run values, the print hand-off's last report key
// included (closes both databases).
void reiniciar();

}
