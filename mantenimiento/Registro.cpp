#include "mantenimiento/TablasMantenimiento.h"

namespace {

const Esquema::Registro tablas(11, Base::Principal, tablasMantenimiento);

}
