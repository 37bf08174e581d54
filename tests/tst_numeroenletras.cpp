#include "support/Fixture.h"

#include "alumnos/PalabraSancion.h"
#include "common/NumeroEnLetras.h"

#include <QTest>

// Whole numbers in Spanish words, and the sanction notice's own forms on top.
class PruebasNumeroEnLetras : public QObject {
    Q_OBJECT

private slots:
    void general_data()
    {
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
        QTest::newRow("21000") << qint64(21000) << "veintiún mil";
        QTest::newRow("31500") << qint64(31500) << "treinta y un mil quinientos";
        QTest::newRow("100000") << qint64(100000) << "cien mil";
        QTest::newRow("121121") << qint64(121121) << "ciento veintiún mil ciento veintiuno";
        QTest::newRow("1000000") << qint64(1000000) << "un millón";
        QTest::newRow("2000001") << qint64(2000001) << "dos millones uno";
        QTest::newRow("21000000") << qint64(21000000) << "veintiún millones";
        QTest::newRow("1234567") << qint64(1234567)
                                 << "un millón doscientos treinta y cuatro mil quinientos sesenta y siete";
        QTest::newRow("2500000000") << qint64(2500000000) << "dos mil quinientos millones";
        QTest::newRow("-7") << qint64(-7) << "menos siete";
    }

    void general()
    {
        QFETCH(qint64, numero);
        QFETCH(QString, letras);
        QCOMPARE(NumeroEnLetras(numero), letras);
    }

    // The notice's table, spelled as it has always printed it.
    void sancionHasta35()
    {
        const QStringList tabla{
            "Una",        "Dos",          "Tres",         "Cuatro",         "Cinco",         "Seis",
            "Siete",      "Ocho",         "Nueve",        "Diez",           "Once",          "Doce",
            "Trece",      "Catorce",      "Quince",       "Dieciséis",      "Diecisiete",    "Dieciocho",
            "Diecinueve", "Veinte",       "Veintiuno",    "Veintidos",      "Veintitrés",    "Veinticuatro",
            "Veinticinco", "Veintiséis",  "Veintisiete",  "Veintiocho",     "Veintinueve",   "Treinta",
            "Treintaiuno", "Treintaidos", "Treintaitrés", "Treintaicuatro", "Treintaicinco"};
        for (int n = 1; n <= 35; ++n)
            QCOMPARE(PalabraSancion(n), tabla[n - 1]);
    }

    void sancionMasAlla_data()
    {
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<QString>("palabra");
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
