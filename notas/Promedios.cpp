#include "notas/Promedios.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QLocale argentina()
{
    QLocale l(QLocale::Spanish, QLocale::Argentina);
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

}

namespace Promedios {

bool leerNota(const QString& texto, Rango rango, double* valor)
{
    // A grade is written with one or two digits: "1e3", "-3", "0x8" or a
    // slip like "700" is no grade.
    static const QRegularExpression forma(QStringLiteral("^\\d{1,2}([.,]\\d+)?$"));
    QString limpio = texto.trimmed();
    if (!forma.match(limpio).hasMatch())
        return false;
    // Read as a thousands separator, "7.5" would count as 75.
    limpio.replace(QLatin1Char('.'), QLatin1Char(','));
    bool ok = false;
    const double v = argentina().toDouble(limpio, &ok);
    if (!ok || v < rango.desde || v >= rango.hasta)
        return false;
    *valor = v;
    return true;
}

qint64 notaEntera(const QString& texto)
{
    double v = 0;
    if (!leerNota(texto, RangoGrilla, &v))
        return 0;
    // The default rounding mode sends a half to the even neighbour.
    return qint64(std::nearbyint(v));
}

QString promedio(const QString& primera, const QString& segunda, const QString& tercera)
{
    const qint64 suma = notaEntera(primera) + notaEntera(segunda) + notaEntera(tercera);
    if (suma == 0)
        return QStringLiteral("0");
    const double a = double(suma) / 3.0;
    for (int n = 1; n <= 10; ++n) {
        if (a == double(n))
            return QString::number(n);
    }
    return argentina().toString(a, 'f', 2);
}

QString definitiva(const QString& tercera, const QString& promedioTexto, const QString& actual)
{
    if (tercera.isEmpty())
        return QStringLiteral("");
    double t3 = 0;
    if (!leerNota(tercera, RangoGrilla, &t3))
        return QStringLiteral("");
    if (t3 < 1)
        return actual;
    double a = 0;
    if (leerNota(promedioTexto, RangoGrilla, &a) && a >= 7 && t3 >= 4)
        return promedioTexto;
    return QStringLiteral("");
}

}
