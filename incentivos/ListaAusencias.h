#pragma once

#include <QString>

class ListaReporte;
class QWidget;
class Recordset;

// The absences as both lists of the teacher documentation screen show them:
// the absence section's list and the report's, which adds the calendar days.
namespace ListaAusencias {

ListaReporte* crear(const QString& nombre, bool conCorridos, QWidget* padre);
// The rows of InasistDocente meeting the condition (none: every row), by first day.
QString consulta(const QString& condicion = QString());
// Every row of InasistDocente a page at a time, in consulta()'s order: a
// ListaReporte::Pagina.
void pagina(Recordset& rs, Recordset* anterior, int cuantas);

}
