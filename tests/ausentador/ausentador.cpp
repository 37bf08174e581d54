// Enters one class absence through the attendance screens and stops for good
// at a chosen point, so the test that started it can kill it there:
//   kolmo_ausentador BASE FECHA CURSO ALUMNO PUNTO
// FECHA is yyyy-MM-dd, CURSO the course code, ALUMNO the chooser's text.
// PUNTO is "entrada" (the entry written, its head-count not yet) or "fin".
#include "asistencia/Asistencia.h"
#include "asistencia/Ausencias.h"
#include "common/Module1.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QStringList>
#include <QThread>

#include <cstdio>

namespace {

[[noreturn]] void detenerse()
{
    std::printf("PARADO\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

template <typename T>
T* hijo(QWidget* raiz, const char* nombre)
{
    for (T* w : raiz->findChildren<T*>(QLatin1String(nombre))) {
        if (w->isVisible())
            return w;
    }
    std::fprintf(stderr, "falta %s\n", nombre);
    std::exit(3);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 || !Module1::BaseDatos.open(args[1]))
        return 2;
    Mensajes::instalarContestador([](const Mensajes::Mensaje& m) {
        std::fprintf(stderr, "%s\n", qPrintable(m.texto));
        return QMessageBox::Ok;
    });
    Pantallas::fijarSinEspera(true);
    if (args[5] == QLatin1String("entrada"))
        Ausencias::fijarTrasEntrada(detenerse);

    int resultado = 0;
    {
        Asistencia w;
        w.show();
        hijo<QDateEdit>(&w, "FechaParte")->setDate(QDate::fromString(args[2], Qt::ISODate));
        auto* cursos = hijo<QComboBox>(&w, "Combo1");
        const int i = cursos->findText(args[3], Qt::MatchStartsWith);
        cursos->setCurrentIndex(i);
        emit cursos->activated(i);
        hijo<QAbstractButton>(&w, "Limpiar")->click();
        QWidget* dialogo = hijo<QWidget>(&w, "AlumAusent");
        hijo<QComboBox>(dialogo, "Ausente")->setEditText(args[4]);
        hijo<QAbstractButton>(dialogo, "Agregar")->click();
        if (w.findChildren<QWidget*>(QStringLiteral("AlumAusent")).isEmpty()
            || !w.findChild<QWidget*>(QStringLiteral("AlumAusent"))->isVisible())
            std::printf("FIN\n");
        else
            resultado = 1;
    }
    // The connection goes before the application object it was made under.
    Module1::BaseDatos.close();
    return resultado;
}
