#include "common/Impresion.h"
#include "listados/Listados.h"

namespace {

const Pantallas::Registro listados(QStringLiteral("Listados"), []() -> Pantalla* { return new Listados; });

const BotonesDeImpresion botonesListados(QStringLiteral("Listados"), {QStringLiteral("btonImprimir")});

}
