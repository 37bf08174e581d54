#include "common/Moneda.h"

#include <QLocale>

#include <cmath>

namespace {

double redondear(double importe)
{
    return std::round(importe * 10000.0) / 10000.0;
}

}

namespace Moneda {

QVariant leerImporte(const QString& texto)
{
    const QLocale regional;
    QString limpio = texto;
    limpio.remove(regional.currencySymbol()).remove(QLatin1Char('$'));
    limpio.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    if (limpio.isEmpty())
        return {};
    bool ok = false;
    const double importe = regional.toDouble(limpio, &ok);
    return ok && std::isfinite(importe) ? QVariant(redondear(importe)) : QVariant();
}

QString textoImporte(double importe)
{
    QString texto = QString::number(redondear(importe), 'f', 4);
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    if (texto == QLatin1String("-0"))
        texto = QStringLiteral("0");
    return texto.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString formatoMoneda(double importe)
{
    QLocale regional;
    regional.setNumberOptions(QLocale::DefaultNumberOptions);
    return QStringLiteral("$ ") + regional.toString(redondear(importe), 'f', 2);
}

}
