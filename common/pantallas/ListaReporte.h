#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QVariant>

#include <functional>
#include <memory>

class Database;
class QTimer;
class Recordset;

// A report-style list: a narrow first column with the row's picture and no
// text, then one column per shown field. The first shown column holds the
// row's id and stays out of sight. Each row keeps its id, and each cell the
// value it shows, as item data: what a screen decides on is never read back
// from the shown text. After every fill the first row is the selected one.
class ListaReporte : public QTreeWidget {
    Q_OBJECT
public:
    struct Columna {
        QString titulo;
        int ancho = 120;
        Qt::Alignment alineacion = Qt::AlignLeft;
        QString campo;         // the field it shows
        bool bandera = false;  // a Yes/No field, shown "Verdadero" or "Falso"
    };

    ListaReporte(const QString& nombre, const QList<Columna>& columnas, QWidget* parent = nullptr);
    ~ListaReporte() override;

    // Empties the list and adds one row per record from the current one on,
    // keyed by its field "id". A field without a value leaves its cell empty.
    void llenar(Recordset& rs);

    // Opens on the recordset the page of at most `cuantas` records that
    // follows the last record of the page before (null for the first page),
    // in the list's order.
    using Pagina = std::function<void(Recordset& rs, Recordset* anterior, int cuantas)>;
    // Empties the list and fills it as llenar does, a page at a time: the
    // first at once, each of the others in a later turn of the event loop,
    // so a list of thousands shows without waiting for all of them.
    void llenarPorPaginas(Database& db, Pagina pagina);
    // True while pages remain to be added.
    bool cargando() const { return static_cast<bool>(pagina_); }

    // Appends a row that no record holds (a screen's own working list): its id
    // and one value per column, shown as text.
    QTreeWidgetItem* agregar(qint64 id, const QVariantList& valores);

    bool vacia() const { return topLevelItemCount() == 0; }
    // The selected row, or null when none is.
    QTreeWidgetItem* seleccionada() const;
    // The selected row; null, after telling the user, when the list is empty
    // or no row is selected.
    QTreeWidgetItem* elegida(const QString& siVacia, const QString& siNinguna) const;
    // Removes the selected row; no other row becomes selected.
    void quitarSeleccionada();

    static qint64 id(const QTreeWidgetItem* fila);
    // The value the row holds for a shown field.
    QVariant valor(const QTreeWidgetItem* fila, const QString& campo) const;

private:
    void vaciar();
    // No page is left to add.
    void terminarPaginas();
    void agregarRegistros(Recordset& rs);
    void agregarPagina();

    QList<Columna> columnas_;
    Database* db_ = nullptr;
    Pagina pagina_;
    std::unique_ptr<Recordset> anterior_;
    QTimer* siguiente_ = nullptr;
};
