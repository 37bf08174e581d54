#include "common/pantallas/Iconos.h"

#include <QApplication>
#include <QStandardPaths>

namespace Iconos {

QIcon delTema(const QString& nombre, QStyle::StandardPixmap respaldo)
{
    // The style's pictures are read from disk as the icon is made: only when
    // the theme lacks the picture.
    const QIcon icono = QIcon::fromTheme(nombre);
    return icono.isNull() ? QApplication::style()->standardIcon(respaldo) : icono;
}

void preparar()
{
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        // Without a desktop the platform knows neither a theme nor where themes live.
        QStringList carpetas = QIcon::themeSearchPaths();
        for (const QString& carpeta :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory)) {
            if (!carpetas.contains(carpeta))
                carpetas << carpeta;
        }
        QIcon::setThemeSearchPaths(carpetas);
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kolmo.png")));
}

}
