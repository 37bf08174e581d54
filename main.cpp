#include "common/Programa.h"
#include "shell/Kolmo.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepararAplicacion(app);
    Kolmo frame;
    if (!frame.cargar())
        return 1;
    frame.showMaximized();
    return app.exec();
}
