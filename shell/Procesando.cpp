/*
 * A progress screen named "Procesando" whose run only animates the label and the bar.
 */
#include "shell/Procesando.h"

Procesando::Procesando(QWidget* parent)
    : PantallaProgreso(QStringLiteral("Procesando"), QStringLiteral("Procesando....."), 11.25,
                       QStringLiteral("Procesando..."), parent)
{
    setWindowTitle(QStringLiteral("Proceso en ejecución"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
}

void Procesando::ejecutar()
{
    // The empty step means the 60 ticks do no work between repaints.
    recorrer([](int) {});
}
