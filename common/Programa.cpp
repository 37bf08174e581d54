#include "common/Programa.h"

#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt 6 moved the file type names ("Folder", "Drive", "%1 File"...) to a
// context of their own; the installed Spanish file still has them under the
// file dialog's, so the dialog's type column would read in English.
class TraduccionQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* desambiguacion, int n) const override
    {
        const QString traducido = QTranslator::translate(contexto, texto, desambiguacion, n);
        if (traducido.isEmpty() && qstrcmp(contexto, "QAbstractFileIconProvider") == 0)
            return QTranslator::translate("QFileDialog", texto, desambiguacion, n);
        return traducido;
    }
};

std::function<void()>& terminador()
{
    static std::function<void()> t;
    return t;
}

}

void PrepararAplicacion(QApplication& app)
{
    app.setApplicationName(Mensajes::TituloAplicacion);
    app.setApplicationDisplayName(Mensajes::TituloAplicacion);
    Iconos::preparar();
    Foco::instalar(app);
    Guardia::instalar(app);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    auto* traduccion = new TraduccionQt(&app);
    if (traduccion->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(traduccion);
}

void TerminarPrograma()
{
    if (terminador())
        terminador()();
    else
        QCoreApplication::exit(0);
}

void FijarTerminador(std::function<void()> t)
{
    terminador() = std::move(t);
}
