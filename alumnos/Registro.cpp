#include "alumnos/Alumnos.h"
#include "alumnos/Familia.h"
#include "alumnos/Sancion.h"
#include "alumnos/TablasAlumnos.h"
#include "common/Impresion.h"

namespace {

const Esquema::Registro tablas(3, Base::Principal, tablasAlumnos);

const Pantallas::Registro alumnos(QStringLiteral("Alumnos"), []() -> Pantalla* { return new Alumnos; });
const Pantallas::Registro familia(QStringLiteral("Familia"), []() -> Pantalla* { return new Familia; });
const Pantallas::Registro sancion(QStringLiteral("Sancion"), []() -> Pantalla* { return new Sancion; });

const BotonesDeImpresion botonesSancion(QStringLiteral("Sancion"), {QStringLiteral("Aplicar")});

}
