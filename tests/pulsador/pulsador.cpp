// The program as main.cpp runs it, plus one action once the frame is up:
// "boton" presses "Salir del Sistema", "marco" closes the frame window.
#include "shell/Principal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* ventana(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nombre)
            return w;
    }
    return nullptr;
}

void actuar()
{
    QWidget* marco = ventana(QStringLiteral("Kolmo"));
    if (!marco) {
        QCoreApplication::exit(2);
        return;
    }
    if (QCoreApplication::arguments().value(1) == QLatin1String("marco"))
        marco->close();
    else
        marco->findChild<QAbstractButton*>(QStringLiteral("btonSalida"))->click();
}

void programar()
{
    QTimer::singleShot(0, actuar);
}

}

Q_COREAPP_STARTUP_FUNCTION(programar)

int main(int argc, char* argv[])
{
    return EjecutarKolmo(argc, argv);
}
