/*
 * Converts the print screen's list texts into enum values and back, matching them by position.
 * Each list is a function-local static, built on its first call and shared after that. The readers
 * map an unknown text to a fallback value. The writers map a value with no list position to an
 * empty text.
 */
#include "notas/EleccionImpresion.h"

namespace Elecciones {

namespace {

// The value at the text's place in its list; the last value (other or none)
// for a text not there.
template <typename E>
E deTexto(const QStringList& textos, const QString& texto, E otro)
{
    // indexOf returns -1 for a text not in the list; the cast narrows the list's size type to int.
    const int i = int(textos.indexOf(texto));
    // For example, "Boletín en Blanco" sits at index 2 and gives TipoBoletin::EnBlanco, while any
    // other text gives the fallback. This depends on each list following its enum's order.
    return i < 0 ? otro : E(i);
}

template <typename E>
QString aTexto(const QStringList& textos, E valor)
{
    // QStringList::value returns an empty string for an index out of range. That is how Otro (4)
    // and the Ninguno values come out empty.
    return textos.value(int(valor));
}

}

const QStringList& textosOrden()
{
    static const QStringList t{QStringLiteral("Varón - Mujer"), QStringLiteral("Mujer - Varón"),
                               QStringLiteral("Alfabético")};
    return t;
}

const QStringList& textosTipo()
{
    static const QStringList t{QStringLiteral("Boletín Completo del Período"), QStringLiteral("Sólo Notas del Período"),
                               QStringLiteral("Boletín en Blanco"), QStringLiteral("Lado FRENTE")};
    return t;
}

const QStringList& textosModelo()
{
    static const QStringList t{QStringLiteral("Modelo 1 POLIMODAL"), QStringLiteral("Modelo 2 SECUNDARIA"),
                               QStringLiteral("Modelo 3 SECUNDARIA")};
    return t;
}

const QStringList& textosPeriodo()
{
    static const QStringList t{QStringLiteral("1° Trimestre"), QStringLiteral("2° Trimestre"),
                               QStringLiteral("3° Trimestre"), QStringLiteral("Final")};
    return t;
}

const QStringList& textosDocumento()
{
    static const QStringList t{QStringLiteral("NOTAS CALIFICADOR (Hojas Internas)"),
                               QStringLiteral("CARÁTULA DEL CALIFICADOR")};
    return t;
}

OrdenAlumnos orden(const QString& texto)
{
    return deTexto(textosOrden(), texto, OrdenAlumnos::Alfabetico);
}

TipoBoletin tipo(const QString& texto)
{
    return deTexto(textosTipo(), texto, TipoBoletin::Otro);
}

ModeloBoletin modelo(const QString& texto)
{
    return deTexto(textosModelo(), texto, ModeloBoletin::Ninguno);
}

Periodo periodo(const QString& texto)
{
    return deTexto(textosPeriodo(), texto, Periodo::Ninguno);
}

DocumentoCalificador documento(const QString& texto)
{
    // Only the first text is compared. Every other text, including an empty one, gives the cover.
    return texto == textosDocumento().first() ? DocumentoCalificador::HojasInternas : DocumentoCalificador::Caratula;
}

QString texto(OrdenAlumnos valor)
{
    return aTexto(textosOrden(), valor);
}

QString texto(TipoBoletin valor)
{
    return aTexto(textosTipo(), valor);
}

QString texto(ModeloBoletin valor)
{
    return aTexto(textosModelo(), valor);
}

QString texto(Periodo valor)
{
    return aTexto(textosPeriodo(), valor);
}

QString texto(DocumentoCalificador valor)
{
    // HojasInternas is index 0 and Caratula index 1 of the list.
    return aTexto(textosDocumento(), valor);
}

}
