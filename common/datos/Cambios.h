#pragma once

#include "common/datos/Database.h"
#include "common/datos/Fila.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class Database;

// What a screen loaded of some cells of one table, so that its save writes
// only the cells it changed, and none that another workstation changed since
// the load. Each cell keeps its value as stored at the load, as the screen
// showed it (a box shows a null as empty text, a tick as true) and as it is
// now.
class Cambios {
public:
    struct Conflicto {
        QVariant fila;
        QString columna;
        QVariant suyo;  // this workstation's value
        QVariant otro;  // the value the other workstation stored
    };
    struct Resultado {
        QList<Conflicto> conflictos;
        QList<QVariant> borradas;  // rows with changes, deleted elsewhere meanwhile
        int escritas = 0;          // rows written
    };
    enum class SiHayConflicto { GuardarElResto, NoGuardarNada };
    // Writes the changed columns of one row; returns the rows it rewrote.
    using Escritura = std::function<int(Database&, const QVariant& fila, const Valores&)>;

    // The cells live in tabla, each row found by its column clave (rowid too).
    Cambios(const QString& tabla, const QString& clave);

    void vaciar();
    void cargada(const QVariant& fila, const QString& columna, const QVariant& almacenado);
    void cargada(const QVariant& fila, const QString& columna, const QVariant& almacenado, const QVariant& mostrado);
    // Every column of a row at once: as stored, then as the screen shows them.
    void cargadas(const QVariant& fila, const Valores& almacenados, const Valores& mostrados);
    // Whether the row has a cell here, loaded or given its value now.
    bool tiene(const QVariant& fila) const;
    void actual(const QVariant& fila, const QString& columna, const QVariant& valor);
    void actuales(const QVariant& fila, const Valores& valores);

    // In one transaction, reads what is stored now of the changed cells and
    // writes those no other workstation changed since the load. A changed
    // cell that was also changed elsewhere, to another value, is a conflict:
    // it is not written and, after the save, counts as loaded with the other
    // value, so saving again replaces it knowingly. With NoGuardarNada any
    // conflict leaves the whole save unwritten. What was written counts as
    // loaded only once the outermost transaction commits: a commit refused
    // leaves the cells to be written again. Throws DbError.
    Resultado guardar(Database& db, SiHayConflicto modo = SiHayConflicto::GuardarElResto,
                      const Escritura& escribir = {});

    // One line per conflict, the first eight: the row's and the column's
    // names, the value the other workstation stored and this one's.
    static QString detalle(const QList<Conflicto>& conflictos,
                           const std::function<QString(const QVariant& fila)>& nombreFila,
                           const std::function<QString(const QString& columna)>& nombreColumna);

    // Null, empty text and equal values as stored compare equal.
    static bool iguales(const QVariant& a, const QVariant& b);

private:
    struct Celda {
        QString columna;
        QVariant almacenado;
        QVariant mostrado;
        QVariant actual;
        bool conActual = false;
        bool cambiada() const { return conActual && !iguales(actual, mostrado); }
    };
    struct Pendiente {
        QVariant fila;
        Valores valores;
    };
    Celda& celda(const QVariant& fila, const QString& columna);
    // Values written to a row now count as loaded and shown.
    void escritos(const QVariant& fila, const Valores& valores);

    QString tabla_;
    QString clave_;
    QList<QVariant> filas_;                     // in load order
    QHash<QString, QList<Celda>> celdas_;       // by the row's key as text
    CommitGuard guardia_;
};
