// The multimedia side of common/Sonido, built as a module of its own and
// loaded on the first sound.
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT QObject* kolmoCrearSonido(const QString& ruta)
{
    auto* efecto = new QSoundEffect;
    efecto->setSource(QUrl::fromLocalFile(ruta));
    return efecto;
}
