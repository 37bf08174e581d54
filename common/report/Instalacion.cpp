#include "common/report/Instalacion.h"

#include "common/Archivos.h"

#include <QDir>
#include <QFile>

QString CarpetaReportes()
{
    return DameDirectorioAplicacion() + QStringLiteral("/Reportes");
}

QStringList InstalarPlantillasDesde(const QString& origen, const QString& destino)
{
    QStringList copiados;
    QDir().mkpath(destino);
    for (const QString& nombre : QDir(origen).entryList(QDir::Files, QDir::Name)) {
        const QString copia = destino + QLatin1Char('/') + nombre;
        if (QFile::exists(copia) || !QFile::copy(origen + QLatin1Char('/') + nombre, copia))
            continue;
        // Files copied out of the program's resources come read-only.
        QFile::setPermissions(copia, QFile::permissions(copia) | QFile::WriteOwner | QFile::ReadOwner);
        copiados << nombre;
    }
    return copiados;
}

void InstalarPlantillas()
{
    InstalarPlantillasDesde(QStringLiteral(":/Reportes"), CarpetaReportes());
}
