/*
 * A single-selection tree widget used as a flat list of records. The constructor fixes the
 * columns: column 0 is a fixed-width icon column with no title, column i + 1 is Columna i, and
 * column 1 is hidden. llenar rebuilds the rows from a Recordset, turning each field into text
 * through textoCampo.
 */
#include "common/ListaReporte.h"

#include "common/MsgBox.h"
#include "common/Recordset.h"

#include <QHeaderView>
#include <QStyle>

namespace {

// Width of the icon column.
constexpr int AnchoFoto = 22;

QString textoCampo(const Field& campo, bool bandera)
{
    // A flag field without a value is not read as a bool, so it does not show "Falso".
    if (campo.isNull() || !bandera)
        return campo.toText();
    return campo.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
}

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

    // The empty first title belongs to the icon column, which moves each Columna one column to the
    // right.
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
    // Column 1 is the first Columna, the one holding the id.
    setColumnHidden(1, true);
}

void ListaReporte::llenar(Recordset& rs, const QList<int>& campos, const QList<int>& banderas)
{
    clear();
    const QIcon foto = style()->standardIcon(QStyle::SP_FileIcon);
    // Starts where rs stands and consumes it up to its end.
    for (; !rs.eof(); rs.moveNext()) {
        auto* fila = new QTreeWidgetItem(this);
        fila->setIcon(0, foto);
        for (int i = 0; i < campos.size(); ++i) {
            fila->setText(i + 1, textoCampo(rs.field(campos[i]), banderas.contains(campos[i])));
            // Fields beyond the given columns still get their text but keep the default alignment.
            if (i < columnas_.size())
                fila->setTextAlignment(i + 1, columnas_[i].alineacion | Qt::AlignVCenter);
        }
    }
    if (!vacia())
        setCurrentItem(topLevelItem(0));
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
    // With no selection this deletes a null pointer, which does nothing.
    delete seleccionada();
    clearSelection();
    setCurrentItem(nullptr);
}
