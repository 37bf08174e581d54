#include "legajosdocentes/FrmDocentes.h"
#include "legajosdocentes/TablasDocentes.h"

namespace {

const Esquema::Registro tablas(9, Base::Principal, tablasDocentes);
const Esquema::Registro tablasImpresion(9, Base::Impresion, tablasImpresionDocentes);

const Pantallas::Registro docentes(QStringLiteral("FrmDocentes"), []() -> Pantalla* { return new FrmDocentes; });

}
