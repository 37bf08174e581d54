#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTableWidget;

// A grid's navigation set, each key pressed by the X server's own keyboard
// with a cell's box open on a text half typed, and where the rest typed after
// it goes: every grid with the cell editor takes them alike. A key either
// stays in the box, moving its caret, selecting or doing nothing there, or
// commits the edit and moves the current cell with the keyboard on the grid,
// where the rest opens the new cell's box. Never one that leaves the keyboard
// nowhere.
namespace TeclasEnCelda {

struct Tecla {
    // Its X name (Real::teclas), which names the table's row.
    QString nombre;
    // Delante: the caret goes before what is typed, the rest goes in front
    // of it. Detras: the caret stays after it (or the key does nothing), the
    // rest goes on. Encima: what is typed is selected, or the box closed on
    // its cell (Enter commits, Esc drops), so the rest takes its place.
    // Mueve: committed, the current cell moved by filas rows or by celdas
    // editable cells in reading order, where the rest goes.
    enum Efecto { Delante, Detras, Encima, Mueve } efecto;
    int filas = 0;
    int celdas = 0;
};

const QList<Tecla>& navegacion();

// A row per grid named and key of the set, named by both ("grid, key", the
// key alone for a grid with no name), carrying the grid's name (column
// "grilla") and the key's place (column "tecla").
void filas(const QStringList& grillas = {QString()});

// A cell of a grid and the columns the editor takes in it.
struct Celda {
    int fila;
    int columna;
    QList<int> editables;
};

// The cell where the rest typed after the key goes.
Celda destino(const Tecla& tecla, const Celda& celda, int filasDeLaGrilla);

// The cells the typing changes, as "row,column=text" in order: the half
// typed (antes), the key, the rest.
QStringList esperadas(const Tecla& tecla, const Celda& celda, int filasDeLaGrilla, const QString& antes,
                      const QString& resto);

// With the real mouse and keys: a click on the cell, antes typed, the key,
// the rest typed and Enter. The keyboard is on the grid or in its box after
// the key, and the box closed at the end.
void teclear(QTableWidget* grilla, const Tecla& tecla, const Celda& celda, const QString& antes, const QString& resto);

// What a grid's cells of the editable columns given hold as stored, as
// "row,column=text": guardado reads one cell's value back from the database.
QStringList guardadas(const QTableWidget* grilla, const QList<int>& editables,
                      const std::function<QString(int fila, int columna)>& guardado);

// The lines of despues that antes lacks.
QStringList nuevas(const QStringList& antes, const QStringList& despues);

}
