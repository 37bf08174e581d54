#include "common/Impresion.h"
#include "notas/BusarAl.h"
#include "notas/Notas.h"
#include "notas/TablasNotas.h"

namespace {

const Esquema::Registro tablas(4, Base::Principal, tablasNotas);

const Pantallas::Registro notas(QStringLiteral("Notas"), []() -> Pantalla* { return new Notas; });
const Pantallas::Registro busarAl(QStringLiteral("BusarAl"), []() -> Pantalla* { return new BusarAl; });

const BotonesDeImpresion botonesNotas(QStringLiteral("Notas"),
                                      {QStringLiteral("btonImprimir"), QStringLiteral("PrintPlanilla")});

}
