#pragma once

#include "common/datos/Cambios.h"

#include <QString>
#include <QStringList>

class QColor;
class QTableWidget;
class QWidget;

// What the grade screen's grids share: cells, titles, widths and what a save
// says of the cells another workstation changed.
namespace Grillas {

// The grid row's key: the row it was read from; and the student's legajo.
constexpr int RolClave = Qt::UserRole;
constexpr int RolLegajo = Qt::UserRole + 1;

// The grades of the three terms, average, December, March and definitive:
// their grid titles and their columns in califanual.
extern const QStringList TitulosTrimestre;
extern const QStringList NotasTrimestre;

extern const QString Atencion;
extern const QString AtencionPregunta;

// Widths are kept in twips, as the layouts give them.
int pixeles(QWidget* w, int twips);
void colorTitulos(QTableWidget* g, const QColor& color);
// The header writes the current column's title in bold: every column is made
// wide enough for its title in bold.
void anchoParaTitulos(QTableWidget* g);
void ponerTitulos(QTableWidget* g, const QStringList& titulos);
void celda(QTableWidget* g, int fila, int columna, const QString& texto, Qt::Alignment alineacion);
// An erased grade is an empty text, never a null one.
QString texto(QTableWidget* g, int fila, int columna);
void ponerTexto(QTableWidget* g, int fila, int columna, const QString& valor);
// The columns of a save's conflicts named by their titles in the grid
// (columnas start at grid column 2) and the students by their names.
QString conflictos(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas);

}
