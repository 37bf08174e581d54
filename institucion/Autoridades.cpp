#include "institucion/Autoridades.h"

Autoridades::Autoridades(QWidget* parent)
    : Pantalla(QStringLiteral("Autoridades"), parent)
{
}
