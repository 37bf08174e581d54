/*
 * Registers the maintenance module's table list and its screens, each screen under a name with a
 * lambda that builds a fresh instance. The alarm screen appears twice: by name in its Edicion
 * mode, and through the bell registration, whose lambda receives a row and builds Alarma in its
 * Timbre mode for that row. All the registrations are namespace-scope constants, so they are made
 * during static initialization.
 */
#include "common/Timbre.h"
#include "mantenimiento/AActivo.h"
#include "mantenimiento/Alarma.h"
#include "mantenimiento/Backup.h"
#include "mantenimiento/NuevoCiclo.h"
#include "mantenimiento/TablasMantenimiento.h"

namespace {

const Esquema::Registro tablas(11, Base::Principal, tablasMantenimiento);

const Pantallas::Registro alarma(QStringLiteral("Alarma"), []() -> Pantalla* { return new Alarma(Alarma::Edicion); });
const Pantallas::Registro backup(QStringLiteral("Backup"), []() -> Pantalla* { return new Backup; });
const Pantallas::Registro aActivo(QStringLiteral("AActivo"), []() -> Pantalla* { return new AActivo; });
const Pantallas::Registro nuevoCiclo(QStringLiteral("NuevoCiclo"), []() -> Pantalla* { return new NuevoCiclo; });

const Timbre::Registro timbre([](int fila) -> Pantalla* { return new Alarma(Alarma::Timbre, fila); });

const Pantallas::CierreAlTerminar cierreAlarma(QStringLiteral("Alarma"), 10);

}
