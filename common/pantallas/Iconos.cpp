#include "common/pantallas/Iconos.h"

#include <QApplication>
#include <QStandardPaths>

namespace Iconos {

QIcon de(Accion accion)
{
    struct Dibujo {
        const char* tema;
        QStyle::StandardPixmap respaldo;
    };
    // Full-colour pictures: a pale page for "Nuevo" read as a disabled button.
    static const Dibujo dibujos[] = {
        {"list-add", QStyle::SP_FileIcon},
        {"accessories-text-editor", QStyle::SP_FileDialogDetailedView},
        {"edit-delete", QStyle::SP_TrashIcon},
        {"document-save", QStyle::SP_DialogSaveButton},
        {"edit-undo", QStyle::SP_DialogCancelButton},
        {"window-close", QStyle::SP_DialogCloseButton},
        {"document-print", QStyle::SP_FileDialogContentsView},
    };
    const Dibujo& d = dibujos[accion];
    return delTema(QString::fromLatin1(d.tema), d.respaldo);
}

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
