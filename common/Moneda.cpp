/*
 * Converts amounts held as integer ten-thousandths to and from text and stored values. Reading
 * ends in deDigitos, which builds the integer from digit strings: leer uses the locale only to
 * accept the text as a number, and deTextoDecimal shifts the decimal point by any exponent first.
 * Writing goes through digitos, which cuts the decimals without rounding, so the money formats
 * round to cents with aCentavos first.
 */
#include "common/Moneda.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Four decimal digits, one per power of ten in Escala.
constexpr int Decimales = 4;

// Whole and decimal digits, already free of sign and grouping, as an amount;
// digits past the fourth decimal round half away from zero.
Moneda::Lectura deDigitos(const QString& enteros, const QString& decimales, bool negativo)
{
    // Nothing left once sign and separators are gone, such as "-" alone: not a number.
    if (enteros.isEmpty() && decimales.isEmpty())
        return {};
    for (const QString& parte : {enteros, decimales}) {
        for (const QChar c : parte) {
            // Any other character, such as a second sign or a stray separator, means the text is
            // not a number.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
    }
    // From here on the text is a number; importe stays empty when it is too large.
    Moneda::Lectura lectura{std::nullopt, true, negativo};
    // One peso below the limit leaves room for the fraction and the rounding step without
    // overflow.
    constexpr Moneda::Importe Tope = std::numeric_limits<Moneda::Importe>::max() / Moneda::Escala - 1;
    bool ok = true;
    const Moneda::Importe pesos = enteros.isEmpty() ? 0 : enteros.toLongLong(&ok);
    // toLongLong fails when there are more digits than any qint64 holds.
    if (!ok || pesos > Tope)
        return lectura;
    // Padded, then cut to four: "5" becomes "5000"; for "1,23456" the amount is 12345, and the
    // fifth decimal '6' raises it to 12346.
    const QString fraccion = (decimales + QStringLiteral("0000")).left(Decimales);
    Moneda::Importe importe = pesos * Moneda::Escala + fraccion.toLongLong();
    if (decimales.size() > Decimales && decimales.at(Decimales) >= QLatin1Char('5'))
        ++importe;
    // The sign goes on after rounding the magnitude, which is what makes halves round away from
    // zero.
    lectura.importe = negativo ? -importe : importe;
    return lectura;
}

// "1234.5", "-0.25" or "5e-04": the decimal text a stored value reads as;
// a REAL column gives its smallest amounts with an exponent.
std::optional<Moneda::Importe> deTextoDecimal(QString texto)
{
    texto = texto.trimmed();
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo || texto.startsWith(QLatin1Char('+')))
        texto.remove(0, 1);
    int exponente = 0;
    const int e = texto.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        bool ok = false;
        exponente = texto.mid(e + 1).toInt(&ok);
        // No amount has more digits than that.
        if (!ok || qAbs(exponente) > std::numeric_limits<Moneda::Importe>::digits10)
            return std::nullopt;
        texto.truncate(e);
    }
    const int punto = texto.indexOf(QLatin1Char('.'));
    QString enteros = punto < 0 ? texto : texto.left(punto);
    QString decimales = punto < 0 ? QString() : texto.mid(punto + 1);
    if (exponente < 0) {
        // Moves the point left: for "5e-04" enteros "5" becomes "00005", decimales takes "0005"
        // and enteros keeps "0", so the amount is 5.
        enteros.prepend(QString(-exponente, QLatin1Char('0')));
        decimales.prepend(enteros.right(-exponente));
        enteros.chop(-exponente);
    } else if (exponente > 0) {
        // Moves the point right: for "1.5e2" decimales becomes "500", enteros becomes "150" and
        // decimales "0".
        decimales.append(QString(exponente, QLatin1Char('0')));
        enteros.append(decimales.left(exponente));
        decimales.remove(0, exponente);
    }
    return deDigitos(enteros, decimales, negativo).importe;
}

QString digitos(Moneda::Importe importe, int decimales, bool agrupar)
{
    const bool negativo = importe < 0;
    const Moneda::Importe absoluto = negativo ? -importe : importe;
    QString pesos = QString::number(absoluto / Moneda::Escala);
    if (agrupar) {
        // Separators go in from the right so earlier inserts do not shift later places: "1234567"
        // becomes "1234.567", then "1.234.567".
        for (int i = pesos.size() - 3; i > 0; i -= 3)
            pesos.insert(i, QLocale().groupSeparator());
    }
    // The fraction padded to four digits and then cut, not rounded; with zero decimals it is empty
    // and no decimal point is written.
    QString fraccion = QStringLiteral("%1").arg(absoluto % Moneda::Escala, Decimales, 10, QLatin1Char('0'));
    fraccion = fraccion.left(decimales);
    QString texto = pesos;
    if (!fraccion.isEmpty())
        texto += QLocale().decimalPoint() + fraccion;
    return negativo ? QLatin1Char('-') + texto : texto;
}

// Rounded half away from zero to whole cents, still in ten-thousandths.
Moneda::Importe aCentavos(Moneda::Importe importe)
{
    const Moneda::Importe paso = Moneda::Escala / 100;
    // C++ division truncates, so resto takes the sign of importe: for -12350, resto is -50, and
    // the second branch gives -12400.
    const Moneda::Importe resto = importe % paso;
    Moneda::Importe redondeado = importe - resto;
    if (resto >= paso / 2)
        redondeado += paso;
    else if (resto <= -paso / 2)
        redondeado -= paso;
    return redondeado;
}

}

namespace Moneda {

QString excedeMaximo(bool negativo)
{
    return negativo ? QStringLiteral("es un importe demasiado bajo; el menor que admite es ") + formatoMoneda(-Maximo)
                    : QStringLiteral("es un importe demasiado grande; el mayor que admite es ") + formatoMoneda(Maximo);
}

Lectura leer(const QString& texto)
{
    const QLocale regional;
    QString limpio = texto;
    // The local currency symbol, "$", spaces and non-breaking spaces are all dropped before the
    // text is checked.
    limpio.remove(regional.currencySymbol()).remove(QLatin1Char('$'));
    limpio.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    if (limpio.isEmpty())
        return {};
    // The regional reading says whether it is a number at all (grouping in
    // its places); the digits themselves are then taken exactly.
    bool ok = false;
    // Only ok is used; the double itself is discarded, so no binary rounding reaches the amount.
    regional.toDouble(limpio, &ok);
    if (!ok)
        return {};
    bool negativo = false;
    if (limpio.startsWith(regional.negativeSign()) || limpio.startsWith(QLatin1Char('-'))) {
        negativo = true;
        limpio.remove(0, 1);
    } else if (limpio.startsWith(regional.positiveSign()) || limpio.startsWith(QLatin1Char('+'))) {
        limpio.remove(0, 1);
    }
    limpio.remove(regional.groupSeparator());
    const int coma = limpio.indexOf(regional.decimalPoint());
    // The decimal point is skipped by its full length, since the locale gives it as a string.
    return coma < 0 ? deDigitos(limpio, QString(), negativo)
                    : deDigitos(limpio.left(coma), limpio.mid(coma + regional.decimalPoint().size()), negativo);
}

std::optional<Importe> leerImporte(const QString& texto)
{
    return leer(texto).importe;
}

std::optional<Importe> suma(std::initializer_list<std::optional<Importe>> importes)
{
    // Stays empty until a present amount comes, so {none} gives none while {0} gives 0.
    std::optional<Importe> total;
    for (const std::optional<Importe>& importe : importes) {
        if (importe)
            total = total.value_or(0) + *importe;
    }
    return total;
}

QString textoImporte(Importe importe)
{
    QString texto = digitos(importe, Decimales, false);
    const QString coma = QLocale().decimalPoint();
    // Zeros are trimmed only after a decimal point: 12345000 becomes "1234,5000" and then
    // "1234,5"; 15000000 goes "1500,0000", "1500," and then "1500".
    while (texto.endsWith(QLatin1Char('0')) && texto.contains(coma))
        texto.chop(1);
    if (texto.endsWith(coma))
        texto.chop(coma.size());
    return texto;
}

QString formatoPesos(Importe importe)
{
    return digitos(aCentavos(importe), 2, true);
}

QString formatoMoneda(Importe importe)
{
    return QStringLiteral("$ ") + formatoPesos(importe);
}

QVariant valorGuardado(Importe importe)
{
    // Whole pesos are stored as an integer; otherwise all four decimals are written with a point,
    // e.g. 12345000 gives "1234.5000".
    if (importe % Escala == 0)
        return QVariant(importe / Escala);
    return QVariant(digitos(importe, Decimales, false).replace(QLocale().decimalPoint(), QStringLiteral(".")));
}

std::optional<Importe> importeGuardado(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Integer values are whole pesos.
        return valor.toLongLong() * Escala;
    case QMetaType::Double: {
        // A file's REAL column: the nearest ten-thousandth is the amount stored.
        const double d = valor.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // 1234.5 becomes 12345000.
        return static_cast<Importe>(std::llround(d * Escala));
    }
    default:
        // Text and any other type are read as decimal text; a value that reads as no number gives
        // none.
        return deTextoDecimal(valor.toString());
    }
}

}
