#pragma once

#include "common/datos/Cambios.h"
#include "common/pantallas/Enlace.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class Database;
class Recordset;

// The row a record screen loaded into its boxes, so that its save writes only
// the fields changed on this PC and refuses, writing nothing, when another PC
// changed one of those fields since the load.
class RegistroCargado {
public:
    // A field's name in a refusal, by its column.
    using NombreCampo = std::function<QString(const QString& columna)>;

    RegistroCargado(const QString& tabla, const QString& clave);

    // Right after the screen showed the row rs stands on: the values its save
    // would write now, which are the ones shown unchanged.
    void cargar(Recordset& rs, const Valores& mostrados);
    // The same from the stored values read elsewhere, column by column.
    void cargar(const Valores& almacenados, const Valores& mostrados);
    // No row was there to show: every field counts as loaded empty.
    void cargarNinguno(const Valores& mostrados);
    // Right after this PC wrote the row with that key whole (a new record),
    // inside the write's transaction: once committed, the row as stored then
    // counts as loaded, shown as mostrados. Throws DbError.
    void escrito(Database& db, const QVariant& clave, const Valores& mostrados);
    // Writes the fields of valores changed since the load into the row with
    // that key, in one transaction (a savepoint inside the caller's). After a
    // refusal the other PC's values count as loaded, so saving again replaces
    // them knowingly; once the write is committed (by the caller's outermost
    // transaction), the fields written count as loaded as stored then, shown
    // as valores gives them; the others keep what was loaded. A row gone is
    // among the deleted even with nothing changed. Throws DbError.
    Cambios::Resultado guardar(Database& db, const QVariant& clave, const Valores& valores);

    // Whether the row with that key is still there, for a screen that must
    // know before it saves.
    bool existe(Database& db, const QVariant& clave) const;

    // guardar, and the refusal the screen tells once its transaction is over:
    // sinFila when the row is gone, the fields another PC changed (named as
    // aviso does) otherwise. Empty when the changes were written.
    QString guardarORechazar(Database& db, const QVariant& clave, const Valores& valores, const QString& quien,
                             const QList<Enlace>& enlaces, const QString& sinFila);
    // The same for a screen whose boxes are not bindings: each field named by nombre.
    QString guardarORechazar(Database& db, const QVariant& clave, const Valores& valores, const QString& quien,
                             const NombreCampo& nombre, const QString& sinFila);

    // The refusal of a save that met another PC's change: each field by the
    // caption of its control.
    static QString aviso(const Cambios::Resultado& r, const QString& quien, const QList<Enlace>& enlaces);
    static QString aviso(const Cambios::Resultado& r, const QString& quien, const NombreCampo& nombre);
    // The same for a save of several rows, each named by nombreFila.
    static QString aviso(const Cambios::Resultado& r, const std::function<QString(const QVariant& fila)>& nombreFila,
                         const NombreCampo& nombre);
    // Each column by the caption of the control bound to it; else its own name.
    static NombreCampo leyendas(const QList<Enlace>& enlaces);

private:
    void fijarAlmacenado(const QString& columna, const QVariant& valor);
    // The fields of valores that differ from what was shown at the load.
    Valores cambiados(const Valores& valores) const;
    // The columns of the row with that key as stored now; null for none.
    Valores leer(Database& db, const QVariant& clave, const Valores& columnas) const;
    // Written: each field as stored and as shown.
    void escritos(const Valores& almacenados, const Valores& mostrados);

    QString tabla_;
    QString clave_;
    Valores almacenados_;
    Valores mostrados_;
    CommitGuard guardia_;
};
