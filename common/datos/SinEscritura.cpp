/*
 * Explains why a folder refused a file of a given size, checking in order: existence, a read-only
 * volume, write permission, then free space.
 */
#include "common/datos/SinEscritura.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QString MotivoSinEscritura(const QString& carpeta, qint64 bytes)
{
    const QString nombre = QDir::toNativeSeparators(carpeta);
    if (!QFileInfo(carpeta).isDir())
        return QStringLiteral("La carpeta %1 no existe.").arg(nombre);
    const QStorageInfo disco(carpeta);
    if (disco.isReadOnly())
        return QStringLiteral("La carpeta %1 es de solo lectura.").arg(nombre);
    if (!QFileInfo(carpeta).isWritable())
        return QStringLiteral("No tiene permiso para escribir en la carpeta %1.").arg(nombre);
    // Space is compared only when the volume reports valid storage info; if every check passes,
    // the reason given is a generic one.
    if (disco.isValid() && disco.bytesAvailable() < bytes)
        return QStringLiteral("La carpeta %1 está llena.").arg(nombre);
    return QStringLiteral("No se puede escribir en la carpeta %1.").arg(nombre);
}
