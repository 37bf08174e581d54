#pragma once

#include "common/datos/Cambios.h"

#include <QString>
#include <QStringList>

#include <functional>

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
// What a grid's save says: entera when it wrote everything; otherwise hecho
// ("La Planilla se ha actualizado"), then the students whose rows another
// workstation deleted (filasBorradas: "cuya fila de notas fue borrada") and
// the cells it changed (celdas: "estas notas"), each by its student's name
// and its column's title in the grid (columnas start at grid column 2).
struct TextosGuardado {
    QString entera;
    QString hecho;
    QString filasBorradas;
    QString celdas;
    QString titulo;
};
// After a save: the grid read again from the file by leer, the cells the save
// held back showing this workstation's value again and the current cell kept;
// then one message that says what was saved and whether the grid could be
// read again.
void avisarGuardado(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas,
                    const TextosGuardado& textos, const std::function<void()>& leer);

}
