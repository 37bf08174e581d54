#include "shell/Principal.h"

#include "common/Module1.h"
#include "common/Programa.h"
#include "common/pantallas/Aplicacion.h"
#include "shell/Kolmo.h"

#include <QApplication>

namespace {

// The connections are program-wide objects; closed after Qt's connection
// registry is gone they would crash the exit.
void cerrarBases()
{
    Module1::BaseDatos.close();
    Module1::BaseImpresion.close();
}

int correr(QApplication& app)
{
    Kolmo frame;
    if (!frame.cargar())
        return 1;
    frame.showMaximized();
    return app.exec();
}

}

int EjecutarKolmo(int& argc, char** argv)
{
    Aplicacion app(argc, argv);
    PrepararAplicacion(app);
    const int estado = correr(app);
    cerrarBases();
    return estado;
}
