#pragma once

#include <QTreeView>

class QFileSystemModel;

// The tree of folders of the data-folder screen. Another workstation adding,
// renaming or removing folders never moves the folder picked: a row is
// picked only by the user's acts (a click, keys) or by the screen itself, and
// when the folder picked or one above it goes, nothing stays picked.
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

    bool quitando_ = false;
    bool eleccionPerdida_ = false;
};
