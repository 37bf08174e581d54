#include "certificados/Constancias.h"
#include "certificados/OtrosForm.h"

namespace {

const Pantallas::Registro constancias(QStringLiteral("Constancias"), []() -> Pantalla* { return new Constancias; });
const Pantallas::Registro otrosForm(QStringLiteral("OtrosForm"), []() -> Pantalla* { return new OtrosForm; });

}
