#pragma once

#include <QPersistentModelIndex>
#include <QTreeView>

class QFileSystemModel;

// The tree of folders of the data-folder screen. Another workstation adding,
// renaming or removing folders moves neither the folder picked nor the rows
// in view: a row is picked only by the user's acts (a click, keys) or by the
// screen itself, and when the folder picked or one above it goes, nothing
// stays picked.
class ArbolCarpetas : public QTreeView {
    Q_OBJECT
public:
    ArbolCarpetas(QFileSystemModel* modelo, QWidget* parent);

signals:
    // The row picked, or none when the folder picked is gone.
    void elegida(const QModelIndex& fila);

protected:
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    void antesDeQuitar(const QModelIndex& padre, int desde, int hasta);
    void trasQuitar();
    // The first row in view, kept where it is across a change of the rows.
    void anclar();
    void volverAlAncla();

    bool quitando_ = false;
    bool eleccionPerdida_ = false;
    QPersistentModelIndex ancla_;
    int alturaAncla_ = 0;
};
