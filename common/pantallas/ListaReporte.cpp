/*
 * Fills a QTreeWidget with rows that work out their cells from stored record values whenever the
 * view asks. llenar adds every record in one go. llenarPorPaginas keeps the database and a page
 * callback, adds a first page of 200 records, and while each page comes back full, keeps that
 * page's recordset on its last record as anterior_ and queues the next page of 2000 on a
 * zero-delay single-shot timer. vaciar ends the paging and stops the timer before clearing, so a
 * queued page never lands in a list that was filled again. Both kinds of row keep the id in column
 * 0 and each cell's value under RolValor.
 */
#include "common/pantallas/ListaReporte.h"

#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/MsgBox.h"

#include <QHeaderView>
#include <QStyle>
#include <QTimer>

#include <memory>

namespace {

// The width of column 0, which holds only the picture.
constexpr int AnchoFoto = 22;
constexpr int RolValor = Qt::UserRole;
// A first page fills any screen; a later one takes a few milliseconds, so
// the list answers the user between them.
constexpr int PrimeraPagina = 200;
constexpr int OtraPagina = 2000;

QString textoCampo(const Field& campo, bool bandera)
{
    // A null value, or any column not marked as a flag, shows the field's own text.
    if (campo.isNull() || !bandera)
        return campo.toText();
    return campo.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
}

// A row of a fill. Its cells are worked out from the record's values when the
// view asks for them: a row that stores each cell tells the view of every
// one, and a list of thousands took most of a second to fill and to empty. A
// cell set afterwards (setText, setData) holds over the record's value.
class FilaRegistro : public QTreeWidgetItem {
public:
    struct Formato {
        QIcon foto;
        QList<ListaReporte::Columna> columnas;
    };

    FilaRegistro(std::shared_ptr<const Formato> formato, qint64 id, QVector<QVariant> valores)
        : formato_(std::move(formato)), id_(id), valores_(std::move(valores))
    {
        // The last cell's value is stored as well, so the row counts as many
        // columns as the list shows.
        if (!valores_.isEmpty())
            QTreeWidgetItem::setData(int(valores_.size()), RolValor, valores_.last());
    }

    QVariant data(int column, int role) const override
    {
        QVariant propio = QTreeWidgetItem::data(column, role);
        // A value set on the item wins. Columns beyond the last value have no record value to fall
        // back on.
        if (propio.isValid() || column < 0 || column > valores_.size())
            return propio;
        if (column == 0) {
            if (role == Qt::DecorationRole)
                return formato_->foto;
            if (role == RolValor)
                return id_;
            return propio;
        }
        // Column 1 reads columnas[0] and valores_[0], and so on, one column to the right of each
        // value.
        const ListaReporte::Columna& c = formato_->columnas.at(column - 1);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return textoCampo(Field(valores_.at(column - 1)), c.bandera);
        case RolValor:
            return valores_.at(column - 1);
        case Qt::TextAlignmentRole:
            return int(c.alineacion | Qt::AlignVCenter);
        default:
            return propio;
        }
    }

private:
    std::shared_ptr<const Formato> formato_;
    qint64 id_;
    QVector<QVariant> valores_;
};

}

ListaReporte::ListaReporte(const QString& nombre, const QList<Columna>& columnas, QWidget* parent)
    : QTreeWidget(parent), columnas_(columnas)
{
    setObjectName(nombre);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);

    // The picture column has an empty title.
    QStringList titulos{QString()};
    for (const Columna& c : columnas)
        titulos << c.titulo;
    setHeaderLabels(titulos);
    header()->setStretchLastSection(false);
    setColumnWidth(0, AnchoFoto);
    for (int i = 0; i < columnas.size(); ++i) {
        setColumnWidth(i + 1, columnas[i].ancho);
        headerItem()->setTextAlignment(i + 1, columnas[i].alineacion | Qt::AlignVCenter);
    }
    // Column 1 is the first shown field; ListaPanel puts the id there.
    setColumnHidden(1, true);
}

ListaReporte::~ListaReporte() = default;

void ListaReporte::llenar(Recordset& rs)
{
    vaciar();
    agregarRegistros(rs);
    if (!vacia())
        setCurrentItem(topLevelItem(0));
}

void ListaReporte::llenarPorPaginas(Database& db, Pagina pagina)
{
    vaciar();
    db_ = &db;
    pagina_ = std::move(pagina);
    agregarPagina();
    if (!vacia())
        setCurrentItem(topLevelItem(0));
}

void ListaReporte::vaciar()
{
    terminarPaginas();
    // The timer is stopped so a page already queued does not run after the list is cleared.
    if (siguiente_)
        siguiente_->stop();
    clear();
}

void ListaReporte::agregarRegistros(Recordset& rs)
{
    // All rows of one fill share a single format, so the icon is fetched once for every row.
    const auto formato = std::make_shared<const FilaRegistro::Formato>(
        FilaRegistro::Formato{style()->standardIcon(QStyle::SP_FileIcon), columnas_});
    QList<int> indices;
    for (const Columna& c : columnas_)
        indices << rs.fieldIndex(c.campo);
    const int indiceId = rs.fieldIndex(QStringLiteral("id"));
    // The rows join the list at once, not one by one.
    QList<QTreeWidgetItem*> filas;
    // The reserve uses rs.recordCount(), although rows are added only from the current record to
    // the end.
    filas.reserve(rs.recordCount());
    for (; !rs.eof(); rs.moveNext()) {
        QVector<QVariant> valores;
        valores.reserve(indices.size());
        for (int i : indices)
            valores << rs.field(i).value();
        filas << new FilaRegistro(formato, rs.field(indiceId).toLong(), std::move(valores));
    }
    addTopLevelItems(filas);
}

void ListaReporte::terminarPaginas()
{
    pagina_ = nullptr;
    anterior_.reset();
}

// A failed page is told and ends the filling: the rows already shown stay.
void ListaReporte::agregarPagina()
{
    // The first page is the one without anterior_.
    const int cuantas = anterior_ ? OtraPagina : PrimeraPagina;
    auto rs = std::make_unique<Recordset>(*db_);
    try {
        pagina_(*rs, anterior_.get(), cuantas);
    } catch (const DbError& e) {
        terminarPaginas();
        MostrarErrorBase(e);
        return;
    }
    // Only a shorter page ends the filling. With 150 of 200 records the filling is done; with
    // exactly 200, another page is asked for, and it may come back empty.
    const bool completa = rs->recordCount() >= cuantas;
    agregarRegistros(*rs);
    if (!completa) {
        terminarPaginas();
        return;
    }
    // agregarRegistros left the recordset past its end. moveLast puts it on the last record, which
    // the next page starts after.
    rs->moveLast();
    anterior_ = std::move(rs);
    // The timer is made once and reused for every later page and fill.
    if (!siguiente_) {
        siguiente_ = new QTimer(this);
        siguiente_->setSingleShot(true);
        connect(siguiente_, &QTimer::timeout, this, conAviso(this, &ListaReporte::agregarPagina));
    }
    // A zero delay runs the next page on a later turn of the event loop, after pending input.
    siguiente_->start(0);
}

QTreeWidgetItem* ListaReporte::agregar(qint64 id, const QVariantList& valores)
{
    auto* fila = new QTreeWidgetItem(this);
    fila->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    fila->setData(0, RolValor, id);
    // Values beyond the number of columns are dropped, and missing values leave their cells empty.
    for (int i = 0; i < columnas_.size() && i < valores.size(); ++i) {
        fila->setText(i + 1, valores[i].toString());
        fila->setData(i + 1, RolValor, valores[i]);
        fila->setTextAlignment(i + 1, columnas_[i].alineacion | Qt::AlignVCenter);
    }
    return fila;
}

QTreeWidgetItem* ListaReporte::seleccionada() const
{
    const QList<QTreeWidgetItem*> filas = selectedItems();
    return filas.isEmpty() ? nullptr : filas.first();
}

QTreeWidgetItem* ListaReporte::elegida(const QString& siVacia, const QString& siNinguna) const
{
    QTreeWidgetItem* fila = seleccionada();
    if (!fila)
        MsgBox(vacia() ? siVacia : siNinguna, QMessageBox::Information);
    return fila;
}

void ListaReporte::quitarSeleccionada()
{
    // Deleting the item takes it out of the tree. When no row is selected, the pointer is null and
    // nothing is deleted.
    delete seleccionada();
    clearSelection();
    setCurrentItem(nullptr);
}

qint64 ListaReporte::id(const QTreeWidgetItem* fila)
{
    // Both FilaRegistro and rows made by agregar answer RolValor in column 0.
    return fila->data(0, RolValor).toLongLong();
}

QVariant ListaReporte::valor(const QTreeWidgetItem* fila, const QString& campo) const
{
    for (int i = 0; i < columnas_.size(); ++i) {
        // Names are matched regardless of case. A field that is not shown gives an invalid
        // QVariant.
        if (columnas_[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return fila->data(i + 1, RolValor);
    }
    return {};
}
