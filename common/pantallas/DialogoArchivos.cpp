#include "common/pantallas/DialogoArchivos.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

constexpr int ColumnaFecha = 3;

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
}
