#include "asistencia/Asistencia.h"
#include "asistencia/ConfigAsist.h"
#include "asistencia/TablasAsistencia.h"

namespace {

const Esquema::Registro tablas(6, Base::Principal, tablasAsistencia);

const Pantallas::Registro asistencia(QStringLiteral("Asistencia"), []() -> Pantalla* { return new Asistencia; });
const Pantallas::Registro configAsist(QStringLiteral("ConfigAsist"), []() -> Pantalla* { return new ConfigAsist; });

const Pantallas::CierreAlTerminar cierreAsistencia(QStringLiteral("Asistencia"), 6);

}
