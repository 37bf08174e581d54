#pragma once

#include "common/Moneda.h"

#include <QString>

// An incentive amount in words as its receipt writes it after "pesos": upper
// case, whole pesos first ("UN MIL" rather than a bare "MIL", so nothing can
// be written in front), then the cents named by their unit:
// "UN MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA CENTAVOS". Cents are the
// amount rounded to two decimals.
QString ImporteEnLetras(Moneda::Importe importe);
