#include "shell/ArbolCarpetas.h"

#include <QFileSystemModel>
#include <QScrollBar>

#include <utility>

namespace {

// The row, or a folder above it, is among the rows removed.
bool dentroDe(QModelIndex fila, const QModelIndex& padre, int desde, int hasta)
{
    for (; fila.isValid(); fila = fila.parent()) {
        if (fila.parent() == padre && fila.row() >= desde && fila.row() <= hasta)
            return true;
    }
    return false;
}

}

ArbolCarpetas::ArbolCarpetas(QFileSystemModel* modelo, QWidget* parent)
    : QTreeView(parent)
{
    // The scroll counts whole rows of one height, so keeping the rows in view
    // is a matter of rows added or taken above them.
    setUniformRowHeights(true);
    setVerticalScrollMode(ScrollPerItem);
    // Ahead of the view's own handlers, which move the current row to a
    // neighbour of one removed and lay the rows out again.
    connect(modelo, &QAbstractItemModel::rowsAboutToBeInserted, this, &ArbolCarpetas::anclar);
    connect(modelo, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ArbolCarpetas::antesDeQuitar);
    connect(modelo, &QAbstractItemModel::layoutAboutToBeChanged, this, &ArbolCarpetas::anclar);
    setModel(modelo);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, &ArbolCarpetas::volverAlAncla);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, &ArbolCarpetas::trasQuitar);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &ArbolCarpetas::volverAlAncla);
}

void ArbolCarpetas::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTreeView::currentChanged(actual, anterior);
    // A neighbour the view moves to in place of a row removed is nobody's pick.
    if (!quitando_)
        emit elegida(actual);
}

void ArbolCarpetas::antesDeQuitar(const QModelIndex& padre, int desde, int hasta)
{
    anclar();
    quitando_ = true;
    eleccionPerdida_ = dentroDe(currentIndex(), padre, desde, hasta);
}

void ArbolCarpetas::trasQuitar()
{
    quitando_ = false;
    volverAlAncla();
    if (!eleccionPerdida_)
        return;
    // No row current: the next key starts from the top, as in a tree never
    // picked. A row current below one removed was already dropped unsaid.
    const bool conFila = currentIndex().isValid();
    selectionModel()->clear();
    if (!conFila)
        emit elegida(QModelIndex());
}

void ArbolCarpetas::anclar()
{
    ancla_ = indexAt(QPoint(0, 0));
    alturaAncla_ = visualRect(ancla_).top();
}

void ArbolCarpetas::volverAlAncla()
{
    const QPersistentModelIndex ancla = std::exchange(ancla_, QPersistentModelIndex());
    if (!ancla.isValid())
        return;
    // Laid out at once, so that the row's new place is known and no paint
    // shows the rows pushed.
    executeDelayedItemsLayout();
    const QRect fila = visualRect(ancla);
    if (!fila.isValid())
        return;
    QScrollBar* barra = verticalScrollBar();
    barra->setValue(barra->value() + (fila.top() - alturaAncla_) / rowHeight(ancla));
}
