/*
 * Turns what the office typed into the keys a student's row is found by. It builds the legajo
 * number from its two typed parts and its displayed form, sets the case of surnames and names, and
 * joins them with the course into the nomcomp lookup text.
 */
#include "alumnos/ClavesAlumno.h"
#include "common/NombreCompleto.h"

#include <QRegularExpression>

namespace ClavesAlumno {

qint64 parteLegajo(const QString& texto)
{
    // The boxes hold at most four and two digits: the number always fits.
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,9}$"));
    // Nine digits at most keeps a part within qint64. A part typed as "0" or "00" reads as 0, the
    // same value as a rejected one.
    return digitos.match(texto).hasMatch() ? texto.toLongLong() : 0;
}

qint64 legajo(const QString& familia, const QString& individuo)
{
    // A zero part, typed or rejected, voids the whole legajo. Each part has at most nine digits,
    // so the joined text has at most eighteen and always fits qint64.
    if (parteLegajo(familia) == 0 || parteLegajo(individuo) == 0)
        return 0;
    return (familia + individuo).toLongLong();
}

QString legajoMostrado(const QString& familia, qint64 individuo)
{
    // The width of 2 is a minimum: 123 shows as 7/123.
    return familia + QLatin1Char('/') + QStringLiteral("%1").arg(individuo, 2, 10, QLatin1Char('0'));
}

QString apellido(const QString& texto)
{
    return texto.toUpper();
}

QString nombres(const QString& texto)
{
    // Lowering everything first means only the first letter of each word stays upper: "dE  la"
    // gives "De  La", and "ana-maría" gives "Ana-maría".
    QString resultado = texto.toLower();
    bool inicio = true;
    for (QChar& c : resultado) {
        const bool separa = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r');
        if (inicio && !separa)
            c = c.toUpper();
        inicio = separa;
    }
    return resultado;
}

QString nomcomp(const QString& apellido, const QString& nombres, const QString& curso)
{
    return nombreCompleto(apellido, nombres) + QStringLiteral("   |   ") + curso;
}

}
