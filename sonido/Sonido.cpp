// The multimedia side of common/Sonido, built as a module of its own and
// loaded on the first sound.
#include <QList>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

QList<QSoundEffect*>& creados()
{
    static QList<QSoundEffect*> efectos;
    return efectos;
}

}

extern "C" Q_DECL_EXPORT QObject* kolmoCrearSonido(const QString& ruta)
{
    auto* efecto = new QSoundEffect;
    efecto->setSource(QUrl::fromLocalFile(ruta));
    creados() << efecto;
    return efecto;
}

// Every sound made, at the program's end. Releasing a sample while the
// toolkit's loader thread still loads one waits on that thread for ever, so
// while any is loading they are all left to the system (and the leak checker
// told so).
extern "C" Q_DECL_EXPORT void kolmoLiberarSonidos()
{
    const QList<QSoundEffect*> efectos = std::exchange(creados(), {});
    const bool cargando = std::any_of(efectos.cbegin(), efectos.cend(),
                                      [](const QSoundEffect* e) { return e->status() == QSoundEffect::Loading; });
    for (QSoundEffect* e : efectos) {
        if (!cargando)
            delete e;
#if defined(__SANITIZE_ADDRESS__)
        else
            __lsan_ignore_object(e);
#endif
    }
}
