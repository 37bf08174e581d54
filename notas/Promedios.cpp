#include "notas/Promedios.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

QLocale argentina()
{
    QLocale l(QLocale::Spanish, QLocale::Argentina);
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

}

namespace Promedios {

bool leerNota(const QString& texto, double* valor)
{
    QString limpio = texto.trimmed();
    // Read as a thousands separator, "7.5" would count as 75.
    limpio.replace(QLatin1Char('.'), QLatin1Char(','));
    bool ok = false;
    const double v = argentina().toDouble(limpio, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *valor = v;
    return true;
}

qint64 notaEntera(const QString& texto, qint64 minimo, qint64 maximo)
{
    double v = 0;
    if (!leerNota(texto, &v))
        return 0;
    // The default rounding mode sends a half to the even neighbour.
    const double entero = std::nearbyint(v);
    if (entero < double(minimo) || entero > double(maximo))
        return 0;
    return qint64(entero);
}

QString promedio(const QString& primera, const QString& segunda, const QString& tercera)
{
    constexpr qint64 min16 = std::numeric_limits<qint16>::min(), max16 = std::numeric_limits<qint16>::max();
    constexpr qint64 min32 = std::numeric_limits<qint32>::min(), max32 = std::numeric_limits<qint32>::max();
    const qint64 suma = notaEntera(primera, min16, max16) + notaEntera(segunda, min32, max32)
        + notaEntera(tercera, min16, max16);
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
    if (!leerNota(tercera, &t3))
        return QStringLiteral("");
    if (t3 < 1)
        return actual;
    double a = 0;
    if (leerNota(promedioTexto, &a) && a >= 7 && t3 >= 4)
        return promedioTexto;
    return QStringLiteral("");
}

}
