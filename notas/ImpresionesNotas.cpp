/*
 * Holds the two print functions passed to the constructor in function-local statics, so the static
 * boletines and calificadores calls reach them without an instance. Until a constructor has run,
 * or for a null function, each call does nothing and answers FocoImpresion::Ninguno.
 */
#include "notas/ImpresionesNotas.h"

namespace {

ImpresionesNotas::Imprimir& deBoletines()
{
    static ImpresionesNotas::Imprimir imprimir = nullptr;
    return imprimir;
}

ImpresionesNotas::Imprimir& deCalificadores()
{
    static ImpresionesNotas::Imprimir imprimir = nullptr;
    return imprimir;
}

}

// Each construction replaces both stored functions.
ImpresionesNotas::ImpresionesNotas(Imprimir boletines, Imprimir calificadores)
{
    deBoletines() = boletines;
    deCalificadores() = calificadores;
}

FocoImpresion ImpresionesNotas::boletines(const EleccionImpresion& eleccion, QAbstractButton* boton)
{
    return deBoletines() ? deBoletines()(eleccion, boton) : FocoImpresion::Ninguno;
}

FocoImpresion ImpresionesNotas::calificadores(const EleccionImpresion& eleccion, QAbstractButton* boton)
{
    return deCalificadores() ? deCalificadores()(eleccion, boton) : FocoImpresion::Ninguno;
}
