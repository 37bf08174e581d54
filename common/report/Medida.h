#pragma once

#include "common/report/Plantilla.h"

#include <QFont>
#include <QStringList>

namespace Informe {

// Lengths closer than this, in millimetres, count as equal.
constexpr double Tolerancia = 0.01;

struct TextoMedido {
    QStringList lineas;
    double interlinea = 0;
    double puntos = 0;
    bool recortar = false;  // the text does not fit its box and is clipped to it
};

// Breaks a text into the lines its box shows, shrinking the font when the
// element asks for it. anchoCaja is the box's width before the side margins.
TextoMedido medir(const Elemento& e, const QFont& fuente, double anchoCaja, const QString& texto, double alto,
                  bool negrita);

}
