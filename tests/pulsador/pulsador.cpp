// The program as main.cpp runs it, plus one action once the main menu is on
// screen, as a user's would come: "boton" presses "Salir del Sistema",
// "marco" closes the frame window.
#include "shell/Principal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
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

// After the menu's first paint and what the program queued behind it.
class TrasPintura : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && objeto->objectName() == QLatin1String("MenuPrinc")) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] { QTimer::singleShot(0, actuar); });
        }
        return false;
    }
};

void programar()
{
    // The application owns it, so it goes when the program ends.
    QCoreApplication::instance()->installEventFilter(new TrasPintura(QCoreApplication::instance()));
}

}

Q_COREAPP_STARTUP_FUNCTION(programar)

int main(int argc, char* argv[])
{
    return EjecutarKolmo(argc, argv);
}
