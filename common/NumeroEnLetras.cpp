/*
 * Spells a qint64 out in Spanish words by cutting it into a count of billions (10^12), a count of
 * millions below that, and a remainder below a million. Each count of billions or millions is
 * spelled by calling NumeroEnLetras again and then shortened by apocopado, so "veintiuno" becomes
 * "veintiún millones". The remainder goes down through hastaMillon, hastaMil and hastaCien, which
 * look words up in the three tables. Zero and the minus sign are handled before any cutting.
 */
#include "common/NumeroEnLetras.h"

#include <QStringList>

namespace {

// Spanish writes every number up to 29 as one word, so this table is indexed by the whole value
// below 30, and by the units digit above it.
const char* const Unidades[] = {"cero",       "uno",        "dos",       "tres",       "cuatro",
                                "cinco",      "seis",       "siete",     "ocho",       "nueve",
                                "diez",       "once",       "doce",      "trece",      "catorce",
                                "quince",     "dieciséis",  "diecisiete", "dieciocho", "diecinueve",
                                "veinte",     "veintiuno",  "veintidós", "veintitrés", "veinticuatro",
                                "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
// Indexed by the tens digit; the first three entries are empty because hastaCien never reaches
// them (0 to 29 come from Unidades).
const char* const Decenas[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta",
                               "noventa"};
// Index 0 is never read, because hastaMil only looks here when n >= 100; index 1 is "ciento",
// since a bare 100 is caught earlier as "cien".
const char* const Centenas[] = {"", "ciento", "doscientos", "trescientos", "cuatrocientos", "quinientos",
                                "seiscientos", "setecientos", "ochocientos", "novecientos"};

QString palabra(const char* texto)
{
    return QString::fromUtf8(texto);
}

// 1 to 99.
QString hastaCien(int n)
{
    // Example 45: Decenas[4] "cuarenta" + " y " + Unidades[5] gives "cuarenta y cinco"; 70 stops
    // at "setenta".
    if (n < 30)
        return palabra(Unidades[n]);
    const QString decena = palabra(Decenas[n / 10]);
    return n % 10 == 0 ? decena : decena + QStringLiteral(" y ") + palabra(Unidades[n % 10]);
}

// 1 to 999.
QString hastaMil(int n)
{
    // Only exactly 100 is "cien"; 150 goes on to give "ciento cincuenta". As a count of thousands
    // it still gives "cien mil".
    if (n == 100)
        return QStringLiteral("cien");
    QStringList partes;
    if (n >= 100)
        partes << palabra(Centenas[n / 100]);
    // A round hundred such as 300 keeps just "trescientos"; 116 adds hastaCien(16) to give "ciento
    // dieciséis".
    if (n % 100 != 0)
        partes << hastaCien(n % 100);
    return partes.join(QLatin1Char(' '));
}

// "uno" and "veintiuno" before a noun: "un", "veintiún".
QString apocopado(const QString& palabras)
{
    // This check must come first because the short form takes an accent; chopped(9) removes the
    // nine letters of "veintiuno", so "ciento veintiuno" becomes "ciento veintiún".
    if (palabras.endsWith(QLatin1String("veintiuno")))
        return palabras.chopped(9) + QStringLiteral("veintiún");
    // Matches only a whole word "uno", as in "treinta y uno" → "treinta y un", and not a longer
    // word that merely ends in those letters.
    if (palabras == QLatin1String("uno") || palabras.endsWith(QLatin1String(" uno")))
        return palabras.chopped(1);
    return palabras;
}

// 1 to 999 999.
QString hastaMillon(qint64 n)
{
    // n stays below a million, so miles is 0..999. Example 21000: miles 21 gives "veintiún mil". A
    // count of exactly 1 gives "mil", not "un mil".
    const int miles = int(n / 1000);
    const int resto = int(n % 1000);
    QStringList partes;
    if (miles == 1)
        partes << QStringLiteral("mil");
    else if (miles > 1)
        partes << apocopado(hastaMil(miles)) + QStringLiteral(" mil");
    if (resto != 0)
        partes << hastaMil(resto);
    return partes.join(QLatin1Char(' '));
}

// A count of millions or billions: "un millón", "veintiún millones".
QString grupo(qint64 cuantos, const QString& uno, const QString& plural)
{
    // A count above 1 is spelled in the loose form and then shortened: 21 → "veintiún millones",
    // 2500 → "dos mil quinientos millones".
    return cuantos == 1 ? uno : apocopado(NumeroEnLetras(cuantos)) + plural;
}

}

QString NumeroEnLetras(qint64 numero, FormaNumero forma)
{
    // Spells the number in the loose form and shortens only its last word: 31 → "treinta y un".
    if (forma == FormaNumero::AntesDelNombre)
        return apocopado(NumeroEnLetras(numero));
    if (numero == 0)
        return palabra(Unidades[0]);
    if (numero < 0)
        return QStringLiteral("menos ") + NumeroEnLetras(-numero);
    // Thousands of millions stay in millions ("mil millones"), as Spanish
    // counts them; a million millions is a "billón".
    constexpr qint64 Billon = 1000000000000;
    // Example 2 500 000 021: billones 0, millones 2500 (from 2500000021 / 10^6), resto 21, giving
    // "dos mil quinientos millones veintiuno".
    const qint64 billones = numero / Billon;
    const qint64 millones = numero % Billon / 1000000;
    const qint64 resto = numero % 1000000;
    QStringList partes;
    if (billones > 0)
        partes << grupo(billones, QStringLiteral("un billón"), QStringLiteral(" billones"));
    if (millones > 0)
        partes << grupo(millones, QStringLiteral("un millón"), QStringLiteral(" millones"));
    if (resto != 0)
        partes << hastaMillon(resto);
    return partes.join(QLatin1Char(' '));
}
