/*
 * Writes an amount in words for a receipt. It rounds the amount to whole cents and spells the
 * pesos and cents with NumeroEnLetras. It puts "un" before a leading "mil" and "menos" before a
 * negative amount, then upper-cases the result with Spanish rules.
 */
#include "incentivos/ImporteEnLetras.h"

#include "common/NumeroEnLetras.h"

#include <QLocale>

QString ImporteEnLetras(Moneda::Importe importe)
{
    const bool negativo = importe < 0;
    // Half a cent is added to the magnitude before dividing, so amounts round half up and a
    // negative amount rounds like its positive.
    const qint64 centavosTotales = ((negativo ? -importe : importe) + Moneda::Escala / 200) / (Moneda::Escala / 100);
    const qint64 pesos = centavosTotales / 100;
    const qint64 centavos = centavosTotales % 100;
    QString palabras = NumeroEnLetras(pesos);
    if (palabras.startsWith(QStringLiteral("mil")))
        palabras.prepend(QStringLiteral("un "));
    if (centavos > 0)
        palabras += QStringLiteral(" con ") + NumeroEnLetras(centavos, FormaNumero::AntesDelNombre)
                    + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    if (negativo)
        palabras.prepend(QStringLiteral("menos "));
    return QLocale(QLocale::Spanish).toUpper(palabras);
}
