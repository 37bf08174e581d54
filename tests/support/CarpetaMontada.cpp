#include "support/CarpetaMontada.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

CarpetaMontada::CarpetaMontada(const QString& ruta, qint64 bytes, bool soloLectura)
    : ruta_(ruta)
{
    QDir().mkpath(ruta);
#ifdef Q_OS_LINUX
    static const bool propio =
        unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const QByteArray opciones = "size=" + QByteArray::number(bytes);
    montada_ = propio && mount("tmpfs", QFile::encodeName(ruta).constData(), "tmpfs", 0, opciones.constData()) == 0;
    if (montada_ && soloLectura)
        soloLectura_ = true;
#else
    Q_UNUSED(bytes);
    Q_UNUSED(soloLectura);
#endif
}

CarpetaMontada::~CarpetaMontada()
{
#ifdef Q_OS_LINUX
    if (montada_)
        umount2(QFile::encodeName(ruta_).constData(), MNT_DETACH);
#endif
}

void CarpetaMontada::cerrarEscritura()
{
#ifdef Q_OS_LINUX
    if (soloLectura_)
        mount("tmpfs", QFile::encodeName(ruta_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
#endif
}
