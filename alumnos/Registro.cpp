/*
 * Registers, at static initialization, the students' tables with the main database schema under
 * number 3, the "Alumnos" screen factory, and a close-on-finish entry for that screen.
 */
#include "alumnos/Alumnos.h"
#include "alumnos/TablasAlumnos.h"

namespace {

const Esquema::Registro tablas(3, Base::Principal, tablasAlumnos);

const Pantallas::Registro alumnos(QStringLiteral("Alumnos"), []() -> Pantalla* { return new Alumnos; });

const Pantallas::CierreAlTerminar cierreAlumnos(QStringLiteral("Alumnos"), 3);

}
