#pragma once

#include "common/pantallas/Controles.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QComboBox;
class Recordset;

// A combo box that stands for a row of another table: each entry is one
// row's text with the row's key as item data. What it names is read again
// from the text it shows whenever an action needs the row, never taken from
// the entry last picked: a text names the entries it equals with letter case,
// accents and the blanks at its ends ignored, a typed n standing for ñ (as
// the type-ahead compares). The entry the text was picked or completed from
// decides between entries of one text while the text still names it.
// A list never shows two rows alike: a text that several rows have is shown
// with what tells each row apart, and the row's own text is kept beside it.
namespace CajaDeFila {

// The row's own text of an entry shown with a distinction.
constexpr int RolTextoPropio = Qt::UserRole + 1;

bool nombra(const QString& texto, const QString& entrada);
// The texts a list shows: each row's own, but one that another row has too,
// as nombra compares, followed by its row's distinction: "Primero A (1AS)".
QStringList distinguidos(const QStringList& textos, const QStringList& distinciones);
// The distinction of people's rows, whose key is their file number: "Leg. 12".
QStringList legajos(const QVariantList& claves);
// Replaces the entries with the rows' texts, shown distinguished, and keys;
// none is current. leyenda is the box's caption, which Enter names when it
// refuses a text that names several entries.
void llenar(QComboBox* caja, const QString& leyenda, const QStringList& textos, const QVariantList& claves,
            const QStringList& distinciones);
// Makes the entry of that key current, as a pick does: the row a record was
// loaded with; of that own text too, when given. False when no entry has it.
bool mostrarClave(QComboBox* caja, const QVariant& clave, const QString& texto = QString());
// The entry's own text, without the distinction it may be shown with.
QString textoPropio(const QComboBox* caja, int entrada);
// What a box holds as a stored text: the own text of the one entry its text
// names, else the text as shown.
QString textoNombrado(const QComboBox* caja);
// The entry the text came from, while the text still names it; -1 otherwise.
int entradaDeOrigen(const QComboBox* caja);
// The entry the text came from alone, else every entry the text names, in
// the list's order; a text that names no entry as shown names those whose
// own text it is.
QList<int> entradasNombradas(const QComboBox* caja);

// What a box names when an action reads it.
struct Lectura {
    int entrada = -1;  // the one entry named, -1 for none
    int nombradas = 0; // how many entries the text names
    QVariant clave;    // its row's key
    QString texto;     // its row's own text; the text shown when it names none
    // Missing when the box is blank or names no entry or more than one: its
    // message names the box by its caption and the focus goes back to it.
    Controles::Requisito requisito;
};
// siVacia is the message for a blank box; siNinguna, when given, the one for
// a text that names no entry.
Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia, const QString& siNinguna = QString());
// The same for a box that also takes a text that names no entry (a filter's
// pattern, a name on no list): such a text passes as typed, naming none, and
// so does a blank one when siVacia is empty; one that names several entries
// is refused.
Lectura leerLibre(QComboBox* caja, const QString& leyenda, const QString& siVacia = QString());
// Enter in a box filled by llenar: a text that names several entries is
// refused as an action refuses it, and true is returned; any other is left
// to the box.
bool rechazaConEnter(QComboBox* caja);

// The rows a box's entries stand for: their table and the column of their
// key, the entries' item data; and, where a whole text names rows the list
// may leave out (a filter, another course), the column of that text. A box
// of no table reads its entries alone.
struct Filas {
    // Why a row the list leaves out cannot be taken, the row opened in the
    // recordset given: a sentence naming the row and the list's own rows.
    using Motivo = std::function<QString(Recordset& fila)>;

    // A table keyed by its counter "id", whose rows only the entries name.
    Filas() = default;
    explicit Filas(const QString& tabla) : Filas(tabla, QStringLiteral("id")) {}
    Filas(const QString& tabla, const QString& clave, const QString& texto = QString())
        : tabla(tabla), clave(clave), texto(texto)
    {
    }

    // The same rows, where the action is about those the list offers (the
    // day's students of a course, those graded in it): a whole text takes
    // only the rows of the entries, and one that names rows the list leaves
    // out, and none of its own, is refused with the motive.
    Filas soloListadas(Motivo motivo) const
    {
        Filas f = *this;
        f.fueraDeLista = std::move(motivo);
        return f;
    }

    // Why a whole text that names none of the rows cannot be taken, where
    // the host can tell it from the text (one of the people the action is
    // about, with no row at all in the table); rs is free for its lookup.
    // Empty where it cannot: the box's message for a text that names none.
    using MotivoSinFila = std::function<QString(const QString& texto, Recordset& rs)>;

    Filas conMotivoSinFila(MotivoSinFila motivo) const
    {
        Filas f = *this;
        f.motivoSinFila = std::move(motivo);
        return f;
    }

    QString tabla;
    QString clave = QStringLiteral("id");
    QString texto;
    Motivo fueraDeLista;
    MotivoSinFila motivoSinFila;
};
// The same as leer, with the row named opened in rs from its table. A text
// that came from no entry names the entries it names and every row whose
// text column names it, listed or not (only listed where the rows are
// soloListadas): one row is that row; several are refused, and so is none,
// with the host's motive where it tells one (conMotivoSinFila). A row gone
// since the list was filled is refused as a text that names none.
// Throws DbError.
Lectura leerFila(QComboBox* caja, const QString& leyenda, const QString& siVacia, Recordset& rs, const Filas& filas,
                 const QString& siNinguna = QString());

}
