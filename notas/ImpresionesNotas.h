#pragma once

#include "notas/EleccionImpresion.h"

class QAbstractButton;

// The two prints of the grade screen's print page, report cards and grade
// books. The folder that prints them gives them from its Registro.cpp, so the
// screen names no folder above its own.
class ImpresionesNotas {
public:
    using Imprimir = FocoImpresion (*)(const EleccionImpresion& eleccion, QAbstractButton* boton);
    ImpresionesNotas(Imprimir boletines, Imprimir calificadores);

    static FocoImpresion boletines(const EleccionImpresion& eleccion, QAbstractButton* boton);
    static FocoImpresion calificadores(const EleccionImpresion& eleccion, QAbstractButton* boton);
};
