/*
 * Tests for the ordering rules of a roster, where each line has an id and an order. The helpers
 * turn letter strings into lists of lines and pass them to the OrdenNomina functions. They then
 * apply the returned changes the way a save would: a matching id takes its new order, an unknown
 * id is appended, and the list is stably sorted and printed as "A1 B2". Each slot compares that
 * printed roster with an expected string.
 */
#include "legajosdocentes/OrdenNomina.h"

#include <QMap>
#include <QTest>

using namespace OrdenNomina;

Q_DECLARE_METATYPE(QList<Linea>)

namespace {

// A roster written as letters in order ("ABC" is A 1, B 2, C 3); the letter
// is the line's id.
QList<Linea> nomina(const QString& letras)
{
    QList<Linea> lineas;
    for (int i = 0; i < letras.size(); ++i)
        lineas << Linea{letras.at(i).unicode(), i + 1};
    return lineas;
}

// The roster after the changes, written back as "A1 D2 B3" in order.
QString aplicar(QList<Linea> lineas, const QList<Linea>& cambios)
{
    for (const Linea& c : cambios) {
        bool hallada = false;
        for (Linea& l : lineas) {
            if (l.id == c.id) {
                l.orden = c.orden;
                hallada = true;
            }
        }
        // A change whose id is not on the roster is appended, which is how a new line enters it.
        if (!hallada)
            lineas << c;
    }
    // The sort is stable, so lines with equal orders keep the order in which they were listed or
    // appended.
    std::stable_sort(lineas.begin(), lineas.end(), [](const Linea& a, const Linea& b) { return a.orden < b.orden; });
    QStringList partes;
    for (const Linea& l : lineas)
        partes << QString(QChar(char16_t(l.id))) + QString::number(l.orden);
    return partes.join(QLatin1Char(' '));
}

// Adding a line with id nueva at the typed order t: the moves, then the line.
QString agregar(const QString& letras, char nueva, int t)
{
    const QList<Linea> antes = nomina(letras);
    // The result is one past the current count: 4 for "ABC" and 1 for an empty roster, as
    // siguienteOrden checks.
    const int s = CalcularOrden(antes);
    QList<Linea> cambios = DesplazarOrdenes(antes, t, s);
    // OrdenGuardado limits the typed order by s; for "ABC", typing 9 saves 4.
    cambios << Linea{nueva, OrdenGuardado(t, s)};
    return aplicar(antes, cambios);
}

// Modifying the line with id linea to the typed order t, as the save does.
QString modificar(const QString& letras, char linea, int t)
{
    const QList<Linea> antes = nomina(letras);
    const int s = CalcularOrden(antes);
    const int nuevo = OrdenGuardado(t, s);
    // RenumerarNomina returns the moves of the other lines; the edited line's own change is
    // appended after them.
    QList<Linea> cambios = RenumerarNomina(antes, linea, nuevo);
    cambios << Linea{linea, nuevo};
    return aplicar(antes, cambios);
}

}

// The order rules of the roster, checked on the scenarios the office meets.
class PruebasOrdenNomina : public QObject {
    Q_OBJECT

private slots:
    void siguienteOrden()
    {
        QCOMPARE(CalcularOrden({}), 1);
        QCOMPARE(CalcularOrden(nomina(QStringLiteral("ABC"))), 4);
    }

    void agregarEnUnLugar_data()
    {
        QTest::addColumn<QString>("nomina");
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("en medio") << "ABC" << 2 << "A1 D2 B3 C4";
        QTest::newRow("primero") << "ABC" << 1 << "D1 A2 B3 C4";
        QTest::newRow("al final") << "ABC" << 4 << "A1 B2 C3 D4";
        QTest::newRow("mas alla del final") << "ABC" << 9 << "A1 B2 C3 D4";
        // A typed 0 is kept as 0, so D sorts first while the other lines keep their orders.
        QTest::newRow("cero corre a todos") << "ABC" << 0 << "D0 A1 B2 C3";
        QTest::newRow("libro vacio") << "" << 1 << "D1";
    }
    void agregarEnUnLugar()
    {
        QFETCH(QString, nomina);
        QFETCH(int, orden);
        QFETCH(QString, resultado);
        QCOMPARE(agregar(nomina, 'D', orden), resultado);
    }

    void agregarDosVecesEnElMismoLugar()
    {
        const QList<Linea> conD = {{'A', 1}, {'D', 2}, {'B', 3}, {'C', 4}};
        QList<Linea> cambios = DesplazarOrdenes(conD, 2, CalcularOrden(conD));
        cambios << Linea{'E', 2};
        // E typed at 2 takes that place and pushes D and every line after it up by one.
        QCOMPARE(aplicar(conD, cambios), QStringLiteral("A1 E2 D3 B4 C5"));
    }

    void modificarOrden_data()
    {
        QTest::addColumn<char>("linea");
        QTest::addColumn<int>("orden");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("C al primero") << 'C' << 1 << "C1 A2 B3";
        QTest::newRow("A al ultimo") << 'A' << 3 << "B1 C2 A3";
        // A typed as 7 is saved as 4 because s is 4, and B and C close up to 1 and 2, so 3 stays
        // unused.
        QTest::newRow("A mas alla deja libre el 3") << 'A' << 7 << "B1 C2 A4";
        QTest::newRow("B a cero") << 'B' << 0 << "B0 A1 C2";
    }
    void modificarOrden()
    {
        QFETCH(char, linea);
        QFETCH(int, orden);
        QFETCH(QString, resultado);
        QCOMPARE(modificar(QStringLiteral("ABC"), linea, orden), resultado);
    }

    void renumerarCierraHuecos()
    {
        // B removed (or gone on leave): the rest close up, nothing left free.
        const QList<Linea> sinB = {{'A', 1}, {'C', 3}, {'D', 4}};
        // With id 0 every line is kept and the gap at 2 closes; passing 'B' leaves B out of the
        // result and gives the same orders.
        QCOMPARE(RenumerarNomina(sinB, 0), (QList<Linea>{{'A', 1}, {'C', 2}, {'D', 3}}));
        QCOMPARE(RenumerarNomina(nomina(QStringLiteral("ABCD")), 'B'),
                 (QList<Linea>{{'A', 1}, {'C', 2}, {'D', 3}}));
    }

    void restablecer_data()
    {
        QTest::addColumn<QString>("otras");
        QTest::addColumn<int>("lugar");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("vuelve a su lugar") << "ACD" << 2 << "A1 B2 C3 D4";
        QTest::newRow("vuelve primero") << "ACD" << 1 << "B1 A2 C3 D4";
        QTest::newRow("mas alla del final va ultimo") << "A" << 2 << "A1 B2";
        // A place past the end puts B last, at 3 rather than 9.
        QTest::newRow("lugar lejano va ultimo") << "AC" << 9 << "A1 C2 B3";
        QTest::newRow("nomina vacia") << "" << 3 << "B1";
    }
    void restablecer()
    {
        QFETCH(QString, otras);
        QFETCH(int, lugar);
        QFETCH(QString, resultado);
        QCOMPARE(aplicar(nomina(otras), Restablecer(nomina(otras), 'B', lugar)), resultado);
    }
};

QTEST_APPLESS_MAIN(PruebasOrdenNomina)
#include "tst_ordennomina.moc"
