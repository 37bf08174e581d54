#include "common/pantallas/ListaReporte.h"

#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"

#include <QHeaderView>
#include <QStyle>

namespace {

constexpr int AnchoFoto = 22;
constexpr int RolValor = Qt::UserRole;

QString textoCampo(const Field& campo, bool bandera)
{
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
    setColumnHidden(1, true);
}

void ListaReporte::llenar(Recordset& rs)
{
    clear();
    const QIcon foto = style()->standardIcon(QStyle::SP_FileIcon);
    QList<int> indices;
    for (const Columna& c : columnas_)
        indices << rs.fieldIndex(c.campo);
    const int indiceId = rs.fieldIndex(QStringLiteral("id"));
    for (; !rs.eof(); rs.moveNext()) {
        auto* fila = new QTreeWidgetItem(this);
        fila->setIcon(0, foto);
        fila->setData(0, RolValor, rs.field(indiceId).toLong());
        for (int i = 0; i < columnas_.size(); ++i) {
            const Field campo = rs.field(indices[i]);
            fila->setText(i + 1, textoCampo(campo, columnas_[i].bandera));
            fila->setData(i + 1, RolValor, campo.value());
            fila->setTextAlignment(i + 1, columnas_[i].alineacion | Qt::AlignVCenter);
        }
    }
    if (!vacia())
        setCurrentItem(topLevelItem(0));
}

QTreeWidgetItem* ListaReporte::agregar(qint64 id, const QVariantList& valores)
{
    auto* fila = new QTreeWidgetItem(this);
    fila->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    fila->setData(0, RolValor, id);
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
    delete seleccionada();
    clearSelection();
    setCurrentItem(nullptr);
}

qint64 ListaReporte::id(const QTreeWidgetItem* fila)
{
    return fila->data(0, RolValor).toLongLong();
}

QVariant ListaReporte::valor(const QTreeWidgetItem* fila, const QString& campo) const
{
    for (int i = 0; i < columnas_.size(); ++i) {
        if (columnas_[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return fila->data(i + 1, RolValor);
    }
    return {};
}
