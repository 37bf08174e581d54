/*
 * Test helpers that drive a list-and-panel screen by the object names of its controls, and read or
 * seed the main and print databases as text. The screen methods look each control up again on
 * every call, so they follow whatever widgets the screen holds at that moment. The query helpers
 * share one loop that opens a Recordset and turns the named columns of each row into text.
 */
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

PantallaLista::PantallaLista(QWidget* pantalla, const QString& lista, const QString& panel, const QStringList& cajas)
    : pantalla_(pantalla), lista_(lista), panel_(panel), cajas_(cajas)
{
}

QTreeWidget* PantallaLista::lista() const
{
    return control<QTreeWidget>(pantalla_, lista_);
}

bool PantallaLista::enPanel() const
{
    return control(pantalla_, panel_)->isVisible();
}

void PantallaLista::llenar(const QStringList& valores) const
{
    // Walks the box names, not the values. QStringList::value gives an empty string past the end,
    // so a short list empties the remaining boxes and extra values are ignored.
    for (int i = 0; i < cajas_.size(); ++i)
        escribir(pantalla_, cajas_[i], valores.value(i));
}

QStringList PantallaLista::valores() const
{
    QStringList textos;
    for (const QString& nombre : cajas_) {
        QWidget* w = control(pantalla_, nombre);
        // Only line edits and combo boxes are read. A box of any other kind adds nothing, so the
        // list can come out shorter than the box names.
        if (auto* caja = qobject_cast<QLineEdit*>(w))
            textos << caja->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            textos << combo->currentText();
    }
    return textos;
}

QList<QStringList> filasTabla(const QString& tabla, const QStringList& columnas)
{
    // The table name goes through Database::quoted before it is put into the statement.
    return filasConsulta(QStringLiteral("select * from %1").arg(Database::quoted(tabla)), {}, columnas);
}

namespace {

QList<QStringList> filas(Database& db, const QString& sql, const QVariantList& valores, const QStringList& columnas)
{
    QList<QStringList> filas;
    Recordset rs(db);
    rs.openQuery(sql, valores);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fila;
        for (const QString& c : columnas)
            fila << rs.field(c).toText();
        filas << fila;
    }
    return filas;
}

}

QList<QStringList> filasConsulta(const QString& sql, const QVariantList& valores, const QStringList& columnas)
{
    return filas(Module1::BaseDatos, sql, valores, columnas);
}

QStringList filasUnidas(const QString& sql)
{
    QStringList unidas;
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(sql);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList columnas;
        for (int i = 0; i < rs.fieldCount(); ++i)
            columnas << rs.field(i).toText();
        unidas << columnas.join(QLatin1Char('|'));
    }
    return unidas;
}

QList<QStringList> filasImpresion(const QString& sql, const QStringList& columnas)
{
    return filas(Module1::BaseImpresion, sql, {}, columnas);
}

qint64 agregarFila(const QString& tabla, const QStringList& columnas, const QVariantList& valores)
{
    Valores fila;
    // A missing value becomes an invalid QVariant, so the column is still passed, with no value.
    for (int i = 0; i < columnas.size(); ++i)
        fila << qMakePair(columnas[i], valores.value(i));
    return Fila::agregar(Module1::BaseDatos, tabla, fila);
}
