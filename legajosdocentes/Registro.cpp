/*
 * Registers at static initialisation the teacher tables for the main and print databases, the
 * factories for both screens by name, and a closing rule for FrmDocentes, using the numbers shown.
 */
#include "legajosdocentes/FrmDocentes.h"
#include "legajosdocentes/FrmFirmas.h"
#include "legajosdocentes/TablasDocentes.h"

namespace {

const Esquema::Registro tablas(9, Base::Principal, tablasDocentes);
const Esquema::Registro tablasImpresion(9, Base::Impresion, tablasImpresionDocentes);

const Pantallas::Registro docentes(QStringLiteral("FrmDocentes"), []() -> Pantalla* { return new FrmDocentes; });
const Pantallas::Registro firmas(QStringLiteral("FrmFirmas"), []() -> Pantalla* { return new FrmFirmas; });

const Pantallas::CierreAlTerminar cierreFrmDocentes(QStringLiteral("FrmDocentes"), 11);

}
