#pragma once

#include <QString>

class ListaReporte;
class QWidget;

// The absences as both lists of the teacher documentation screen show them:
// the absence section's list and the report's, which adds the calendar days.
namespace ListaAusencias {

ListaReporte* crear(const QString& nombre, bool conCorridos, QWidget* padre);
// The rows of InasistDocente meeting the condition (none: every row), by first day.
QString consulta(const QString& condicion = QString());

}
