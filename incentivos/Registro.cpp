/*
 * Registers the incentive tables for the main and print databases, and the Docentes screen, at
 * static initialization.
 */
#include "incentivos/Docentes.h"
#include "incentivos/TablasIncentivos.h"

namespace {

const Esquema::Registro tablas(10, Base::Principal, tablasIncentivos);
const Esquema::Registro tablasImpresion(10, Base::Impresion, tablasImpresionIncentivos);

const Pantallas::Registro docentes(QStringLiteral("Docentes"), []() -> Pantalla* { return new Docentes; });

}
