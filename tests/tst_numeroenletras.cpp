/*
 * Data-driven Qt tests compare the Spanish spelling of numbers, receipt amounts and sanction
 * counts against expected text. Each `_data` slot builds a table of rows, and its paired slot
 * fetches the columns with QFETCH and checks one call per row. The rows cover plain numbers up to
 * the billions and a negative one, the shortened form before a noun, and the uppercase receipt
 * text from an amount in ten-thousandths. The sanction tests check a fixed table up to 35 and
 * bracketed words beyond it.
 */
#include "support/Fixture.h"

#include "alumnos/PalabraSancion.h"
#include "common/NumeroEnLetras.h"
#include "incentivos/ImporteEnLetras.h"

#include <QTest>

// Whole numbers in Spanish words, the receipt's amount and the sanction
// notice's own forms on top.
class PruebasNumeroEnLetras : public QObject {
    Q_OBJECT

private slots:
    void general_data()
    {
        // The column is qint64 so that rows in the billions fit.
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("letras");
        QTest::newRow("0") << qint64(0) << "cero";
        QTest::newRow("16") << qint64(16) << "dieciséis";
        QTest::newRow("21") << qint64(21) << "veintiuno";
        QTest::newRow("22") << qint64(22) << "veintidós";
        QTest::newRow("30") << qint64(30) << "treinta";
        QTest::newRow("35") << qint64(35) << "treinta y cinco";
        QTest::newRow("100") << qint64(100) << "cien";
        QTest::newRow("101") << qint64(101) << "ciento uno";
        QTest::newRow("515") << qint64(515) << "quinientos quince";
        QTest::newRow("999") << qint64(999) << "novecientos noventa y nueve";
        QTest::newRow("1000") << qint64(1000) << "mil";
        QTest::newRow("1001") << qint64(1001) << "mil uno";
        // The one before "mil" is shortened even when the number is read alone, because "mil"
        // counts like a noun.
        QTest::newRow("21000") << qint64(21000) << "veintiún mil";
        QTest::newRow("31500") << qint64(31500) << "treinta y un mil quinientos";
        QTest::newRow("100000") << qint64(100000) << "cien mil";
        // Only the thousands group shortens to "veintiún"; the last group, read alone, keeps
        // "veintiuno".
        QTest::newRow("121121") << qint64(121121) << "ciento veintiún mil ciento veintiuno";
        // A single million reads "un millón", and from two on the plural "millones" is used, as
        // the next row shows.
        QTest::newRow("1000000") << qint64(1000000) << "un millón";
        QTest::newRow("2000001") << qint64(2000001) << "dos millones uno";
        QTest::newRow("21000000") << qint64(21000000) << "veintiún millones";
        QTest::newRow("1234567") << qint64(1234567)
                                 << "un millón doscientos treinta y cuatro mil quinientos sesenta y siete";
        // Thousands of millions have no word of their own: 2,500,000,000 is read as "dos mil
        // quinientos" followed by "millones".
        QTest::newRow("2500000000") << qint64(2500000000) << "dos mil quinientos millones";
        QTest::newRow("999999999999") << qint64(999999999999)
                                      << "novecientos noventa y nueve mil novecientos noventa y nueve millones "
                                         "novecientos noventa y nueve mil novecientos noventa y nueve";
        // 10^12 is a "billón", a million millions, so each group of six digits gets its own scale
        // word.
        QTest::newRow("1000000000000") << qint64(1000000000000) << "un billón";
        QTest::newRow("2000000000001") << qint64(2000000000001) << "dos billones uno";
        // This row fills the billón group and every group below it at once.
        QTest::newRow("el mayor importe") << qint64(922337203685476)
                                          << "novecientos veintidós billones trescientos treinta y siete mil "
                                             "doscientos tres millones seiscientos ochenta y cinco mil "
                                             "cuatrocientos setenta y seis";
        // A negative value is read as "menos" followed by the words of its absolute value.
        QTest::newRow("-7") << qint64(-7) << "menos siete";
    }

    void general()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, letras);
        // Called with only the number, NumeroEnLetras gives the standalone form.
        QCOMPARE(NumeroEnLetras(numero), letras);
    }

    // Before the masculine noun it counts, a number ending in one loses its
    // last vowel wherever the one falls; read alone it keeps it.
    void antesDelNombre_data()
    {
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("suelto");
        QTest::addColumn<QString>("conNombre");
        QTest::newRow("1") << qint64(1) << "uno" << "un peso";
        QTest::newRow("21") << qint64(21) << "veintiuno" << "veintiún pesos";
        QTest::newRow("31") << qint64(31) << "treinta y uno" << "treinta y un pesos";
        QTest::newRow("41") << qint64(41) << "cuarenta y uno" << "cuarenta y un pesos";
        QTest::newRow("51") << qint64(51) << "cincuenta y uno" << "cincuenta y un pesos";
        QTest::newRow("61") << qint64(61) << "sesenta y uno" << "sesenta y un pesos";
        QTest::newRow("71") << qint64(71) << "setenta y uno" << "setenta y un pesos";
        QTest::newRow("81") << qint64(81) << "ochenta y uno" << "ochenta y un pesos";
        QTest::newRow("91") << qint64(91) << "noventa y uno" << "noventa y un pesos";
        QTest::newRow("101") << qint64(101) << "ciento uno" << "ciento un pesos";
        QTest::newRow("121") << qint64(121) << "ciento veintiuno" << "ciento veintiún pesos";
        QTest::newRow("1001") << qint64(1001) << "mil uno" << "mil un pesos";
        QTest::newRow("21021") << qint64(21021) << "veintiún mil veintiuno" << "veintiún mil veintiún pesos";
        QTest::newRow("2000031") << qint64(2000031) << "dos millones treinta y uno"
                                 << "dos millones treinta y un pesos";
        // Nothing else changes before a noun.
        QTest::newRow("0") << qint64(0) << "cero" << "cero pesos";
        QTest::newRow("11") << qint64(11) << "once" << "once pesos";
        QTest::newRow("22") << qint64(22) << "veintidós" << "veintidós pesos";
        QTest::newRow("100") << qint64(100) << "cien" << "cien pesos";
        // AntesDelNombre changes only the final one, so "un millón" gets no "de" before the noun.
        QTest::newRow("1000000") << qint64(1000000) << "un millón" << "un millón pesos";
    }

    void antesDelNombre()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, suelto);
        QFETCH(QString, conNombre);
        QCOMPARE(NumeroEnLetras(numero), suelto);
        // The test adds the noun itself, singular only for 1, so zero reads "cero pesos".
        const QString nombre = numero == 1 ? QStringLiteral(" peso") : QStringLiteral(" pesos");
        // The same number is checked in both forms, so the standalone form must not be affected by
        // the noun form.
        QCOMPARE(NumeroEnLetras(numero, FormaNumero::AntesDelNombre) + nombre, conNombre);
    }

    // The receipt writes the pesos after its own "pesos", so they are read
    // alone; the cents go before "centavos".
    void importe_data()
    {
        QTest::addColumn<qint64>("importe");  // ten-thousandths
        QTest::addColumn<QString>("letras");
        // 1212100 ten-thousandths is 121.21: the pesos keep "veintiuno", while the 21 cents before
        // "centavos" shorten to "veintiún".
        QTest::newRow("121,21") << qint64(1212100) << "CIENTO VEINTIUNO CON VEINTIÚN CENTAVOS";
        QTest::newRow("31,31") << qint64(313100) << "TREINTA Y UNO CON TREINTA Y UN CENTAVOS";
        QTest::newRow("41,41") << qint64(414100) << "CUARENTA Y UNO CON CUARENTA Y UN CENTAVOS";
        QTest::newRow("51,51") << qint64(515100) << "CINCUENTA Y UNO CON CINCUENTA Y UN CENTAVOS";
        QTest::newRow("61,61") << qint64(616100) << "SESENTA Y UNO CON SESENTA Y UN CENTAVOS";
        QTest::newRow("71,71") << qint64(717100) << "SETENTA Y UNO CON SETENTA Y UN CENTAVOS";
        QTest::newRow("81,81") << qint64(818100) << "OCHENTA Y UNO CON OCHENTA Y UN CENTAVOS";
        QTest::newRow("91,91") << qint64(919100) << "NOVENTA Y UNO CON NOVENTA Y UN CENTAVOS";
        // One cent takes the singular "CENTAVO" as well as "UN".
        QTest::newRow("21,01") << qint64(210100) << "VEINTIUNO CON UN CENTAVO";
        QTest::newRow("1,11") << qint64(11100) << "UNO CON ONCE CENTAVOS";
        // 210002100 is 21000.21; the thousands read "VEINTIÚN MIL" even though the pesos are
        // otherwise read alone.
        QTest::newRow("21.000,21") << qint64(210002100) << "VEINTIÚN MIL CON VEINTIÚN CENTAVOS";
        // 2050 ten-thousandths is 20.5 cents, which is rounded up to 21.
        QTest::newRow("0,205 rounds up") << qint64(2050) << "CERO CON VEINTIÚN CENTAVOS";
        // 999999999999900 ten-thousandths is 99,999,999,999.99 pesos, so the pesos stop at the
        // millions group.
        QTest::newRow("the largest amount") << qint64(999999999999900)
                                            << "NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS "
                                               "NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE CON NOVENTA Y NUEVE "
                                               "CENTAVOS";
    }

    void importe()
    {
        QFETCH(qint64, importe);
        QFETCH(QString, letras);
        // The result is uppercase and is compared exactly, accents included.
        QCOMPARE(ImporteEnLetras(importe), letras);
    }

    // The notice's table, spelled as it has always printed it.
    void sancionHasta35()
    {
        // The words start at "Una", so entry n sits at index n − 1.
        const QStringList tabla{
            "Una",        "Dos",          "Tres",         "Cuatro",         "Cinco",         "Seis",
            "Siete",      "Ocho",         "Nueve",        "Diez",           "Once",          "Doce",
            "Trece",      "Catorce",      "Quince",       "Dieciséis",      "Diecisiete",    "Dieciocho",
            "Diecinueve", "Veinte",       "Veintiuno",    "Veintidos",      "Veintitrés",    "Veinticuatro",
            "Veinticinco", "Veintiséis",  "Veintisiete",  "Veintiocho",     "Veintinueve",   "Treinta",
            "Treintaiuno", "Treintaidos", "Treintaitrés", "Treintaicuatro", "Treintaicinco"};
        // Every count from 1 to 35 is checked against the table.
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(PalabraSancion(n), tabla[n - 1]);
    }

    void sancionMasAlla_data()
    {
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QString>("palabra");
        // Beyond 35 the word is capitalized and wrapped in parentheses, and tens and units are
        // joined with "i", as the rows for 36, 41 and 136 show.
        QTest::newRow("40") << 40 << "(Cuarenta)";
        QTest::newRow("36") << 36 << "(Treintaiséis)";
        QTest::newRow("41") << 41 << "(Cuarentaiuno)";
        QTest::newRow("100") << 100 << "(Cien)";
        QTest::newRow("136") << 136 << "(Ciento treintaiséis)";
    }

    void sancionMasAlla()
    {
        QFETCH(int, cantidad);
        QFETCH(QString, palabra);
        QCOMPARE(PalabraSancionEntreParentesis(cantidad), palabra);
    }
};

KOLMO_TEST_MAIN(PruebasNumeroEnLetras)
#include "tst_numeroenletras.moc"
