/*
 * Registers the Listados screen by name, with its factory and closing entry.
 */
#include "listados/Listados.h"

namespace {

const Pantallas::Registro listados(QStringLiteral("Listados"), []() -> Pantalla* { return new Listados; });

const Pantallas::CierreAlTerminar cierreListados(QStringLiteral("Listados"), 2);

}
