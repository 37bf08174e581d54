#include "shell/ArbolCarpetas.h"

#include <QFileSystemModel>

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
    // Ahead of the view's own handler, which moves the current row to a
    // neighbour of one removed.
    connect(modelo, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ArbolCarpetas::antesDeQuitar);
    setModel(modelo);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, &ArbolCarpetas::trasQuitar);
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
    quitando_ = true;
    eleccionPerdida_ = dentroDe(currentIndex(), padre, desde, hasta);
}

void ArbolCarpetas::trasQuitar()
{
    quitando_ = false;
    if (!eleccionPerdida_)
        return;
    // No row current: the next key starts from the top, as in a tree never
    // picked. A row current below one removed was already dropped unsaid.
    const bool conFila = currentIndex().isValid();
    selectionModel()->clear();
    if (!conFila)
        emit elegida(QModelIndex());
}
