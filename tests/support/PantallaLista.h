#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QTreeWidget;
class QWidget;

// Drives a list-and-panel screen through the names of its list, its panel and
// the boxes of the panel, in the order a test fills them.
class PantallaLista {
public:
    PantallaLista(QWidget* pantalla, const QString& lista, const QString& panel, const QStringList& cajas);

    QWidget* pantalla() const { return pantalla_; }
    QTreeWidget* lista() const;
    bool enPanel() const;
    // Types each value into its box (an empty text empties it); missing values
    // leave their boxes empty.
    void llenar(const QStringList& valores) const;
    // The text each box shows.
    QStringList valores() const;

private:
    QWidget* pantalla_;
    QString lista_;
    QString panel_;
    QStringList cajas_;
};

// The named columns of every row of a table as text ("" for no value), in the
// table's order.
QList<QStringList> filasTabla(const QString& tabla, const QStringList& columnas);
// The same for the rows of a query with its values bound.
QList<QStringList> filasConsulta(const QString& sql, const QVariantList& valores, const QStringList& columnas);
// Each row of a query, all its columns joined by '|'.
QStringList filasUnidas(const QString& sql);
// The same for a query on the print database.
QList<QStringList> filasImpresion(const QString& sql, const QStringList& columnas);
// Adds a row straight to the table; returns its id.
qint64 agregarFila(const QString& tabla, const QStringList& columnas, const QVariantList& valores);
