#include "alumnos/Alumnos.h"
#include "alumnos/TablasAlumnos.h"
#include "common/Impresion.h"

namespace {

const Esquema::Registro tablas(3, Base::Principal, tablasAlumnos);

const Pantallas::Registro alumnos(QStringLiteral("Alumnos"), []() -> Pantalla* { return new Alumnos; });

const BotonesDeImpresion botonesSancion(QStringLiteral("Sancion"), {QStringLiteral("Aplicar")});

}
