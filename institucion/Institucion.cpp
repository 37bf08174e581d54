#include "institucion/Institucion.h"

Institucion::Institucion(QWidget* parent)
    : Pantalla(QStringLiteral("Institucion"), parent)
{
}
