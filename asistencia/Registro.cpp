#include "asistencia/Asistencia.h"
#include "asistencia/Ausencias.h"
#include "asistencia/ConfigAsist.h"
#include "asistencia/TablasAsistencia.h"
#include "common/Seguimiento.h"

namespace {

const Esquema::Registro tablas(6, Base::Principal, tablasAsistencia);

const Pantallas::Registro asistencia(QStringLiteral("Asistencia"), []() -> Pantalla* { return new Asistencia; });
const Pantallas::Registro configAsist(QStringLiteral("ConfigAsist"), []() -> Pantalla* { return new ConfigAsist; });

// Today's head-counts stay true when a student joins or leaves a course's roll.
const Seguimiento<CursosAlterados> cuentasDeHoy(Ausencias::recontarHoy);

const Pantallas::CierreAlTerminar cierreAsistencia(QStringLiteral("Asistencia"), 6);

}
