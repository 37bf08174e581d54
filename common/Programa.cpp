#include "common/Programa.h"

#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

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
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    auto* traduccion = new QTranslator(&app);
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
