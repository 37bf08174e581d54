#include "boletines/TablasBoletines.h"
#include "boletines/TablasCalificador.h"

namespace {

const Esquema::Registro tablas(5, Base::Impresion, tablasBoletines);
const Esquema::Registro tablasDelCalificador(5, Base::Impresion, tablasCalificador);

}
