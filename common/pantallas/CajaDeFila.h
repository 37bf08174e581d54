#pragma once

#include "common/pantallas/Controles.h"

#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;
class Recordset;

// A combo box that stands for a row of another table: each entry is one
// row's text with the row's key as item data. What it names is read again
// from the text it shows whenever an action needs the row, never taken from
// the entry last picked: a text names the entries it equals with letter case,
// accents and the blanks at its ends ignored, a typed n standing for ñ (as
// the type-ahead compares). The entry the text was picked or completed from
// decides between entries of one text while the text still names it.
namespace CajaDeFila {

bool nombra(const QString& texto, const QString& entrada);
// The entry the text came from, while the text still names it; -1 otherwise.
int entradaDeOrigen(const QComboBox* caja);
// The entry the text came from alone, else every entry the text names, in
// the list's order.
QList<int> entradasNombradas(const QComboBox* caja);

// What a box names when an action reads it.
struct Lectura {
    int entrada = -1;  // the one entry named, -1 for none
    QVariant clave;    // its row's key
    QString texto;     // its own text; the text shown when it names none
    // Missing when the box is blank or names no entry or more than one: its
    // message names the box by its caption and the focus goes back to it.
    Controles::Requisito requisito;
};
// siVacia is the message for a blank box.
Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia);
// The same, with the row named opened in rs from the table; a row gone since
// the list was filled is refused as a text that names none. Throws DbError.
Lectura leerFila(QComboBox* caja, const QString& leyenda, const QString& siVacia, Recordset& rs,
                 const QString& tabla);

}
