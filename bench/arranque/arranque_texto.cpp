// The second baseline: the empty window with one line of text, so the fonts
// are found and loaded as for any window that shows a word, ending at its
// first paint.
#include "PrimeraPintura.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.installEventFilter(new PrimeraPintura("texto"));
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("texto"));
    auto* capa = new QVBoxLayout(&ventana);
    capa->addWidget(new QLabel(QStringLiteral("Secretaría")));
    ventana.showMaximized();
    return app.exec();
}
