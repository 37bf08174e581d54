#include "shell/Configuracion.h"

Configuracion::Configuracion(QWidget* parent)
    : Pantalla(QStringLiteral("Configuracion"), parent)
{
    setWindowTitle(QStringLiteral("Configuración"));
    construir();
}

void Configuracion::construir()
{
}

void AbrirConfiguracion()
{
    Pantallas::mostrarModal(new Configuracion);
}
