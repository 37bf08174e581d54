#pragma once

#include <QString>

class QGridLayout;
class QToolButton;
class QWidget;

// A picture button with its caption label under it, placed at (fila, columna)
// of the grid; the label takes the button's name followed by "Leyenda".
QToolButton* BotonConLeyenda(QWidget* padre, QGridLayout* rejilla, const QString& nombre,
                             const QString& leyenda, int fila, int columna);
