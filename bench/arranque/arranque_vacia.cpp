// The baseline: an empty Qt Widgets window, shown maximised as the program's
// frame is, ending at its first paint.
#include "PrimeraPintura.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.installEventFilter(new PrimeraPintura("vacia"));
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("vacia"));
    ventana.showMaximized();
    return app.exec();
}
