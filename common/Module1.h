#pragma once

#include "common/datos/Database.h"

#include <QString>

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

// Back to the start-of-run values, the print hand-off's last report key
// included (closes both databases).
void reiniciar();

}
