#include "common/Archivos.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString& carpetaFijada()
{
    static QString carpeta;
    return carpeta;
}

}

QString DameDirectorioAplicacion()
{
    QString carpeta = carpetaFijada();
    if (carpeta.isEmpty())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(carpeta);
    return QDir::cleanPath(carpeta);
}

void FijarDirectorioAplicacion(const QString& carpeta)
{
    carpetaFijada() = carpeta;
}
