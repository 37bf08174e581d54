#include "common/pantallas/DialogoArchivos.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

constexpr int ColumnaFecha = 3;
// Wide enough for a backup's name beside its size, type and date.
constexpr int AnchoEnCaracteres = 140;

class FechasDelPrograma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol) const override
    {
        auto* archivos = qobject_cast<QFileSystemModel*>(sourceModel());
        if (archivos && rol == Qt::DisplayRole && indice.column() == ColumnaFecha)
            return QLocale().toString(archivos->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, rol);
    }
};

}

DialogoArchivos::DialogoArchivos(QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setProxyModel(new FechasDelPrograma(this));
    // The toolkit sizes the size, type and date columns for English texts and
    // gives any room left to the date: in Spanish they were cut however wide
    // the dialog. They take what they show, and the name the rest.
    if (auto* lista = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* columnas = lista->header();
        columnas->setStretchLastSection(false);
        columnas->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < columnas->count(); ++c)
            columnas->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    resize(qMax(width(), fontMetrics().averageCharWidth() * AnchoEnCaracteres), height());
}
