#pragma once

#include "common/Module1.h"

#include <QString>

// What the three parts of the signature-book screen share.
namespace Firmas {

inline const QString Atencion = QStringLiteral("Atención");
inline const QString TablaFirmas = QStringLiteral("firmas");
// A book's header row carries this legajo; teacher lines stay below LimiteLegajo.
constexpr int LegajoCabecera = 99999;
constexpr int LimiteLegajo = 90000;

// What a refresh after a good save reads again (ActualizarTrasGuardar).
inline const QString ListasDelLibro = QStringLiteral("las listas del libro de firmas");
// The book box's caption, which its refusals name.
inline const QString LeyendaLibro = QStringLiteral("Libro de Firmas N°");

inline Database& base()
{
    return Module1::BaseDatos;
}

}
