/*
 * Registers the institution's table list, a factory for each of three screens and a closing entry
 * for four screen names, all through namespace-scope constants whose constructors run at static
 * initialization; nothing here is called directly.
 */
#include "institucion/Autoridades.h"
#include "institucion/Cursos.h"
#include "institucion/Institucion.h"
#include "institucion/TablasInstitucion.h"

namespace {

const Esquema::Registro tablas(2, Base::Principal, tablasInstitucion);

// Each lambda builds a new screen every time it runs.
const Pantallas::Registro institucion(QStringLiteral("Institucion"), []() -> Pantalla* { return new Institucion; });
const Pantallas::Registro autoridades(QStringLiteral("Autoridades"), []() -> Pantalla* { return new Autoridades; });
const Pantallas::Registro cursos(QStringLiteral("Cursos"), []() -> Pantalla* { return new Cursos; });

const Pantallas::CierreAlTerminar cierreInstitucion(QStringLiteral("Institucion"), 5);
const Pantallas::CierreAlTerminar cierreCursos(QStringLiteral("Cursos"), 7);
const Pantallas::CierreAlTerminar cierreAutoridades(QStringLiteral("Autoridades"), 9);
const Pantallas::CierreAlTerminar cierreSeleccMat(QStringLiteral("SeleccMat"), 4);

}
