#pragma once

#include <QString>

class QComboBox;
class QDateEdit;
class QWidget;

// Builders the panels of OtrosForm share, each panel in its own file.
namespace PanelesOtrosForm {

QComboBox* lista(QWidget* padre, const QString& nombre);
QDateEdit* fecha(QWidget* padre, const QString& nombre);
// Every course's description in the table's own order, its id as item data;
// nothing stays chosen.
void llenarCursos(QComboBox* combo);

}
