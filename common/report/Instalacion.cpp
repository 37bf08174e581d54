#include "common/report/Instalacion.h"

#include "common/Archivos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

namespace {

// Earlier shipped versions of templates whose print table changed under
// them, by the SHA-256 of their bytes: a copy still equal to one was never
// edited and would misprint, so the shipped template replaces it (the
// receipt's table now holds the amount and the date unformatted).
bool versionAnteriorSinEditar(const QString& copia, const QString& nombre)
{
    static const QHash<QString, QList<QByteArray>> anteriores{
        {QStringLiteral("Incentivo.rpt"),
         {"f9e9707fa9325ce0df90f089a7bec9791b26613b08068a5555f09e9ebc617bc8",
          "67b85f3390e01233fb2609e91e58c02776aa0fc495f96eb5ae45da0bddcdee18"}}};
    const auto versiones = anteriores.constFind(nombre);
    QFile archivo(copia);
    if (versiones == anteriores.cend() || !archivo.open(QIODevice::ReadOnly))
        return false;
    return versiones->contains(QCryptographicHash::hash(archivo.readAll(), QCryptographicHash::Sha256).toHex());
}

}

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
        if (QFile::exists(copia) && !(versionAnteriorSinEditar(copia, nombre) && QFile::remove(copia)))
            continue;
        if (!QFile::copy(origen + QLatin1Char('/') + nombre, copia))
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
