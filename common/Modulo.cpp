/*
 * Loads a module file from the folder of the running code and resolves one exported function from
 * it by name, through QLibrary.
 */
#include "common/Modulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#endif

namespace Modulo {
namespace {

// The modules sit beside this library.
QString carpetaDelPrograma()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath();
#else
    // dladdr finds the file that holds funcion, so modules are looked for beside this library even
    // when the executable is elsewhere.
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&funcion), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
#endif
}

}

QFunctionPointer funcion(const char* modulo, const char* nombre)
{
    QLibrary biblioteca(QDir(carpetaDelPrograma()).filePath(QString::fromLatin1(modulo)));
    const QFunctionPointer f = biblioteca.resolve(nombre);
    if (!f)
        qWarning("No se puede cargar %s: %s", modulo, qPrintable(biblioteca.errorString()));
    return f;
}

}
