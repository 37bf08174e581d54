#include "common/Sonido.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <QObject>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#endif

namespace Sonido {
namespace {

using Creador = QObject* (*)(const QString&);

// The module sits beside this library.
QString carpetaDelPrograma()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath();
#else
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&crear), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
#endif
}

Creador creador()
{
    static const Creador f = [] {
        QLibrary modulo(QDir(carpetaDelPrograma()).filePath(QStringLiteral("kolmo_sonido")));
        const auto resuelto = reinterpret_cast<Creador>(modulo.resolve("kolmoCrearSonido"));
        if (!resuelto)
            qWarning("No se puede cargar el sonido: %s", qPrintable(modulo.errorString()));
        return resuelto;
    }();
    return f;
}

}

QObject* crear(const QString& ruta)
{
    const Creador f = creador();
    return f ? f(ruta) : nullptr;
}

void reproducir(QObject* sonido)
{
    if (sonido)
        QMetaObject::invokeMethod(sonido, "play");
}

void detener(QObject* sonido)
{
    if (sonido)
        QMetaObject::invokeMethod(sonido, "stop");
}

}
