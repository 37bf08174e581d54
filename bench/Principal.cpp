#include "common/Module1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The one entry point of every benchmark: screens and documents need a GUI
// application, so all of them get one, headless unless told otherwise.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The schools live until exit; their connections must close while Qt's
    // connection registry is still there, as the program closes its own.
    Module1::BaseDatos.close();
    Module1::BaseImpresion.close();
    return 0;
}
