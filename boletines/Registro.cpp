#include "boletines/TablasBoletines.h"

namespace {

const Esquema::Registro tablas(5, Base::Impresion, tablasBoletines);

}
