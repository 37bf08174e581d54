#include "certificados/Constancias.h"

namespace {

const Pantallas::Registro constancias(QStringLiteral("Constancias"), []() -> Pantalla* { return new Constancias; });

}
