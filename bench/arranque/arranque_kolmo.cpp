// The program as main.cpp starts it, ending at the main menu's first paint.
#include "PrimeraPintura.h"

#include "shell/Principal.h"

namespace {

void vigilar()
{
    QCoreApplication::instance()->installEventFilter(new PrimeraPintura("MenuPrinc"));
}

}

Q_COREAPP_STARTUP_FUNCTION(vigilar)

int main(int argc, char* argv[])
{
    return EjecutarKolmo(argc, argv);
}
