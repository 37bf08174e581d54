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
    mostrar();
    abrirEscritura();
    if (montada_)
        umount2(QFile::encodeName(ruta_).constData(), MNT_DETACH);
#endif
}

// A read-only view mounted over the folder: what is opened through its path
// from now on cannot be written, while files already open for writing stay
// so (a remount of the folder itself is refused while they are open).
void CarpetaMontada::cerrarEscritura()
{
#ifdef Q_OS_LINUX
    const QByteArray ruta = QFile::encodeName(ruta_);
    if (soloLectura_ && !cerrada_ && mount(ruta.constData(), ruta.constData(), nullptr, MS_BIND, nullptr) == 0) {
        cerrada_ = true;
        mount(nullptr, ruta.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
    }
#endif
}

void CarpetaMontada::abrirEscritura()
{
#ifdef Q_OS_LINUX
    if (cerrada_)
        umount2(QFile::encodeName(ruta_).constData(), MNT_DETACH);
    cerrada_ = false;
#endif
}

void CarpetaMontada::ocultar()
{
#ifdef Q_OS_LINUX
    if (montada_ && !oculta_)
        oculta_ = mount("tmpfs", QFile::encodeName(ruta_).constData(), "tmpfs", 0, "size=64k") == 0;
#endif
}

void CarpetaMontada::mostrar()
{
#ifdef Q_OS_LINUX
    if (oculta_)
        umount2(QFile::encodeName(ruta_).constData(), MNT_DETACH);
    oculta_ = false;
#endif
}
