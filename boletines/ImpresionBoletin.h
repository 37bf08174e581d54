#pragma once

#include "notas/EleccionImpresion.h"

#include <QList>
#include <QString>

class Database;
class QAbstractButton;
struct MateriasImpresas;

namespace ImpresionBoletin {

// The report key of a kind, model and period; empty when the combination has
// no document.
QString clave(TipoBoletin tipo, ModeloBoletin modelo, Periodo periodo);

// Empties impboletin and writes one row per student: the whole course in the
// chosen order, or the one student of legajo (when porAlumno). A slot takes
// the student's grade row of that subject in the course and active year.
void llenar(Database& impresion, Database& datos, const EleccionImpresion& eleccion, const MateriasImpresas& materias,
            qint64 legajo, int anioActivo);

// The print button's report-card branch: checks the choices with their
// messages, fills the print table and opens the report window. The button is
// disabled while it works and given back on every refusal or failure.
FocoImpresion imprimir(const EleccionImpresion& eleccion, QAbstractButton* boton);

}
