/*
 * Registers the grade module through static objects: its tables in the main database's schema, the
 * Notas and BusarAl screens by name with a factory making each, the handlers for changes to the
 * copied student and subject, and a closing entry for Notas.
 */
#include "common/Seguimiento.h"
#include "notas/BusarAl.h"
#include "notas/ConsultasNotas.h"
#include "notas/CopiasAlumno.h"
#include "notas/Notas.h"
#include "notas/TablasNotas.h"

namespace {

const Esquema::Registro tablas(4, Base::Principal, tablasNotas);

const Pantallas::Registro notas(QStringLiteral("Notas"), []() -> Pantalla* { return new Notas; });
const Pantallas::Registro busarAl(QStringLiteral("BusarAl"), []() -> Pantalla* { return new BusarAl; });

// The grade and report-card rows keep copies of the student and the subject.
const Seguimiento<CopiaAlumno> copiasAlumno(ActualizarCopiasAlumno);
const Seguimiento<MateriaRenombrada> nombreMateria(RenombrarMateriaEnNotas);

const Pantallas::CierreAlTerminar cierreNotas(QStringLiteral("Notas"), 1);

}
