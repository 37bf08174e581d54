/*
 * Exercises the teacher chooser BuscaDocente in both modes. The incentive mode opens with two
 * reference amounts and the signature-book mode opens without them. It also exercises the Moneda
 * routines that read, format and store amounts as whole ten-thousandths of a peso. Helpers insert
 * teachers into docentes, open the chooser, type a name and press Enter, and read docentealiq back
 * as text. An incentive pick copies the teacher into docentealiq with the total as monto and fires
 * elegida, while a signature-book pick only fires elegida. Each database test builds its own
 * AppTemporal, so the tables start empty every time.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/Moneda.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/Pantalla.h"
#include "legajosdocentes/BuscaDocente.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

// The teacher chooser alone in its two modes, built with what its hosts hand
// it and read through what it hands back, and the currency amounts of the
// incentive.
class PruebasBuscaDocente : public QObject {
    Q_OBJECT

    static Database& db() { return Module1::BaseDatos; }

    // Builds the full-name text stored in nombrescompletos and offered by the chooser, for example
    // "BRAVO Juan | Legajo: 12".
    static QString completo(const QString& apellido, const QString& nombres, qint64 legajo)
    {
        return apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo);
    }

    // Every teacher gets the same fixed data and a monto of 99. A copied row whose monto differs
    // therefore shows the total was written instead. egreso defaults to a null value.
    static void docente(qint64 legajo, const QString& apellido, const QString& nombres,
                        const QVariant& egreso = QVariant())
    {
        Fila::agregar(db(), QStringLiteral("docentes"),
                      {{QStringLiteral("legajo"), legajo},
                       {QStringLiteral("apellido"), apellido},
                       {QStringLiteral("nombres"), nombres},
                       {QStringLiteral("dni"), QStringLiteral("27333444")},
                       {QStringLiteral("fnacimiento"), QDate(1970, 5, 2)},
                       {QStringLiteral("fingreso"), QDate(2001, 3, 1)},
                       {QStringLiteral("fegreso"), egreso},
                       {QStringLiteral("otroscursos"), QStringLiteral("ESI")},
                       {QStringLiteral("sexo"), QStringLiteral("Femenino")},
                       {QStringLiteral("nombrescompletos"), completo(apellido, nombres, legajo)},
                       {QStringLiteral("monto"), 99},
                       {QStringLiteral("cuil"), QStringLiteral("27-27333444-1")},
                       {QStringLiteral("cargo"), QStringLiteral("Profesora")},
                       {QStringLiteral("seccion"), QStringLiteral("S | Secundaria")}});
    }

    // The chooser as the incentive roster opens it, with its two reference amounts.
    static BuscaDocente* abrir(const QString& monto1, const QString& monto2)
    {
        auto* b = new BuscaDocente(monto1, monto2);
        b->show();
        return b;
    }

    // The chooser as the signature book opens it.
    static BuscaDocente* abrir()
    {
        auto* b = new BuscaDocente;
        b->show();
        return b;
    }

    // Types the name into the chooser and presses Enter.
    static void elegir(QWidget* b, const QString& texto)
    {
        escribir(b, QStringLiteral("Ausente"), texto);
        pulsar(Qt::Key_Return);
    }

    static QString texto(QWidget* w, const QString& caja) { return control<QLineEdit>(w, caja)->text(); }

    // Returns the incentive roster as text. An empty list means nothing was added.
    static QList<QStringList> roster()
    {
        return filasTabla(QStringLiteral("docentealiq"), {QStringLiteral("legajo"), QStringLiteral("monto")});
    }

private slots:
    // Only the no-wait switch is shared. Tests that touch the database make their own AppTemporal,
    // and importes needs none.
    void init() { Pantallas::fijarSinEspera(true); }

    void importes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariant>("importe");  // in ten-thousandths
        QTest::addColumn<QString>("enCaja");
        QTest::addColumn<QString>("enLista");
        // Amounts are counted in ten-thousandths, so 1500 becomes 1500 × 10000 = 15000000. The box
        // text drops grouping and trailing zeros. The list text shows two decimals, point grouping
        // and a comma.
        QTest::newRow("whole") << "1500" << QVariant(15000000LL) << "1500" << "$ 1.500,00";
        QTest::newRow("currency format") << "$ 1.234,50" << QVariant(12345000LL) << "1234,5" << "$ 1.234,50";
        QTest::newRow("symbol, no blank") << "$1234,5" << QVariant(12345000LL) << "1234,5" << "$ 1.234,50";
        QTest::newRow("grouping only") << "1.500" << QVariant(15000000LL) << "1500" << "$ 1.500,00";
        QTest::newRow("negative") << "-12,25" << QVariant(-122500LL) << "-12,25" << "$ -12,25";
        // Reading rounds to four decimals, so 0,33339 becomes 3334 ten-thousandths. The list then
        // rounds again to cents, showing 0,33.
        QTest::newRow("four decimals kept") << "0,33339" << QVariant(3334LL) << "0,3334" << "$ 0,33";
        QTest::newRow("empty") << "" << QVariant() << "" << "";
        QTest::newRow("only the symbol") << "$" << QVariant() << "" << "";
        QTest::newRow("words") << "mil" << QVariant() << "" << "";
        // Here "12.5" reads as no amount, while "1.500" above reads as grouping for 1500.
        QTest::newRow("point as decimals") << "12.5" << QVariant() << "" << "";
        // Sums of cents that binary floating point cannot hold stay exact.
        QTest::newRow("ten cents") << "0,1" << QVariant(1000LL) << "0,1" << "$ 0,10";
        // 90071992547409900 is above 2^53, so a double could not hold this count exactly. The
        // integer keeps every cent.
        QTest::newRow("large with cents") << "9.007.199.254.740,99" << QVariant(90071992547409900LL)
                                          << "9007199254740,99" << "$ 9.007.199.254.740,99";
        // Half a cent is 50 ten-thousandths, and it rounds up to one cent in the list text.
        QTest::newRow("half cent rounds up") << "0,005" << QVariant(50LL) << "0,005" << "$ 0,01";
    }

    void importes()
    {
        QFETCH(QString, texto);
        QFETCH(QVariant, importe);
        QFETCH(QString, enCaja);
        QFETCH(QString, enLista);
        const auto leido = Moneda::leerImporte(texto);
        // Rows expecting no value stop here. Valid rows check the count and both texts, and check
        // that storing the amount and reading it back gives the same amount.
        QCOMPARE(leido.has_value(), importe.isValid());
        if (!importe.isValid())
            return;
        QCOMPARE(*leido, importe.toLongLong());
        QCOMPARE(Moneda::textoImporte(*leido), enCaja);
        QCOMPARE(Moneda::formatoMoneda(*leido), enLista);
        QCOMPARE(Moneda::importeGuardado(Moneda::valorGuardado(*leido)), leido);
    }

    void guardadoExacto_data()
    {
        QTest::addColumn<QList<qint64>>("importes");  // in ten-thousandths
        QList<qint64> ultimo, primero, potencias, muestra;
        // Escala consecutive amounts at each end of the range: counting down from Maximo and
        // counting up from -Maximo.
        for (qint64 i = 0; i < Moneda::Escala; ++i) {
            ultimo << Moneda::Maximo - i;
            primero << -Moneda::Maximo + i;
        }
        // Each power of ten up to Maximo, one less than it, and its negative, for example 1, 0,
        // -1, 10, 9, -10.
        for (qint64 p = 1; p <= Moneda::Maximo; p *= 10)
            potencias << p << p - 1 << -p;
        // A fixed seed keeps the sample the same on every run. bounded excludes its upper limit,
        // hence Maximo + 1, so Maximo itself can be drawn.
        QRandomGenerator azar(52);
        for (int i = 0; i < 10000; ++i)
            muestra << azar.bounded(-Moneda::Maximo, Moneda::Maximo + 1);
        QTest::newRow("the last peso up to the largest") << ultimo;
        QTest::newRow("the first peso from the smallest") << primero;
        QTest::newRow("powers of ten") << potencias;
        QTest::newRow("a sample in between") << muestra;
    }

    // Every amount up to the largest, either sign, stored in a currency
    // column comes back exactly, read as the lists read it and as a report
    // reads it, as text.
    void guardadoExacto()
    {
        QFETCH(QList<qint64>, importes);
        AppTemporal app;
        {
            Transaction transaccion(db());
            // legajo is the list index, so ordering by legajo below returns the amounts in the
            // list's order.
            for (int i = 0; i < importes.size(); ++i)
                db().exec(QStringLiteral("insert into docentealiq (legajo, monto) values (?, ?)"),
                          {i, Moneda::valorGuardado(importes.at(i))});
            transaccion.commit();
        }
        Recordset rs(db());
        rs.openQuery(QStringLiteral("select legajo, monto from docentealiq order by legajo"));
        for (const qint64 importe : importes) {
            QVERIFY(Moneda::cabe(importe));
            // Each stored value must read back as the same amount, both as the QVariant the
            // recordset gives and as its string.
            const QVariant guardado = rs.field(QStringLiteral("monto")).value();
            QCOMPARE(Moneda::importeGuardado(guardado), std::optional<Moneda::Importe>(importe));
            QCOMPARE(Moneda::importeGuardado(guardado.toString()), std::optional<Moneda::Importe>(importe));
            rs.moveNext();
        }
        // No extra rows were stored.
        QVERIFY(rs.eof());
    }

    // Incentive mode: the reference amounts add up; the chosen teacher's row
    // is copied column by column with the total as its amount; the roster is
    // refilled and the mode goes back to the signature book.
    void incentivoCopiaLaFila()
    {
        AppTemporal app;
        docente(45000, QStringLiteral("O'NEILL"), QStringLiteral("Ana"), QDate(2012, 7, 1));
        docente(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"));
        BuscaDocente* b = abrir(QStringLiteral("1000"), QStringLiteral("500"));
        QSignalSpy recargas(b, &BuscaDocente::elegida);
        // The total starts as the sum of the two reference amounts, 1000 + 500.
        QCOMPARE(texto(b, QStringLiteral("SonPesos")), QStringLiteral("1500"));
        QVERIFY(control(b, QStringLiteral("SonPesos"))->isVisible());
        auto* combo = control<ComboAutocompletar>(b, QStringLiteral("Ausente"));
        // Both teachers are offered, including O'NEILL despite the leaving date. BRAVO comes first
        // although inserted second.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), completo(QStringLiteral("O'NEILL"), QStringLiteral("Ana"), 45000));

        // Typing in lower case still matches O'NEILL's entry.
        elegir(b, QStringLiteral("o'neill ana | legajo: 45000"));
        escribir(b, QStringLiteral("Monto1"), QStringLiteral("750"));
        // Sumar recomputes the total from the edited boxes: 750 + 500 = 1250.
        clic(b, QStringLiteral("Sumar"));
        QCOMPARE(texto(b, QStringLiteral("SonPesos")), QStringLiteral("1250"));
        clic(b, QStringLiteral("Agregar1"));

        QVERIFY(app.mensajes.isEmpty());
        QVERIFY(!Pantallas::abierta(QStringLiteral("BuscaDocente")));
        QCOMPARE(recargas.size(), 1);
        const auto agregada = qvariant_cast<PersonaElegida>(recargas.first().first());
        QCOMPARE(agregada.legajo, qint64(45000));
        QCOMPARE(agregada.nombre, QStringLiteral("O'NEILL Ana"));
        const QStringList columnas = db().columns(QStringLiteral("docentes"));
        QStringList sinMonto = columnas;
        // Drops the column at index 29, which this comparison treats as monto. Every other
        // docentes column must be copied unchanged from the first docentes row, which is
        // O'NEILL's.
        sinMonto.removeAt(29);
        QCOMPARE(filasTabla(QStringLiteral("docentealiq"), sinMonto), filasTabla(QStringLiteral("docentes"), sinMonto).mid(0, 1));
        // monto holds the total 1250, not the teacher's 99.
        QCOMPARE(roster(), QList<QStringList>({{"45000", "1250"}}));

        // The same teacher again: refused, the dialog stays and nothing changes.
        b = abrir(QStringLiteral("1000"), QStringLiteral("500"));
        QSignalSpy otraRecarga(b, &BuscaDocente::elegida);
        elegir(b, completo(QStringLiteral("O'NEILL"), QStringLiteral("Ana"), 45000));
        // This total stays in the box through the refusal and is the one later stored for BRAVO.
        escribir(b, QStringLiteral("SonPesos"), QStringLiteral("$ 1.234,50"));
        clic(b, QStringLiteral("Agregar1"));
        QCOMPARE(app.textosMensajes(), QStringList{"Legajo ya cargado"});
        QVERIFY(Pantallas::abierta(QStringLiteral("BuscaDocente")));
        QCOMPARE(roster(), QList<QStringList>({{"45000", "1250"}}));
        elegir(b, completo(QStringLiteral("BRAVO"), QStringLiteral("Juan"), 12));
        clic(b, QStringLiteral("Agregar1"));
        // The formatted total "$ 1.234,50" is stored and read back as 1234.5, with a point.
        QCOMPARE(roster(), QList<QStringList>({{"45000", "1250"}, {"12", "1234.5"}}));
        // Only the accepted BRAVO pick fired elegida on this chooser.
        QCOMPARE(otraRecarga.size(), 1);
    }

    void sinImporte_data()
    {
        QTest::addColumn<QString>("monto1");
        QTest::addColumn<QString>("monto2");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("aviso");  // the refusal, when nothing is added
        QTest::newRow("both empty") << "" << "" << "" << "" << "" << "";
        QTest::newRow("one empty") << "" << "500" << "500" << "" << "500" << "";
        // The total box sums only what reads as an amount, so 1.000,5 gives 1000,5. Adding is
        // still refused because Monto 1 holds text that is no amount.
        QTest::newRow("one not a number") << "abc" << "1.000,5" << "1000,5" << "" << ""
                                          << "Monto 1: \"abc\" no es un importe; escríbalo como 1500,50.";
        // Emptying the computed total adds the teacher with an empty monto.
        QTest::newRow("total emptied") << "1000" << "500" << "1500" << "-" << "" << "";
        QTest::newRow("total not a number") << "1000" << "500" << "1500" << "mil" << ""
                                            << "Monto a Liquidar $: \"mil\" no es un importe; escríbalo como 1500,50.";
    }

    // Empty amounts count as no amount: an empty total adds the teacher
    // without one. A box holding a text that reads as no amount is refused
    // and nothing is added.
    void sinImporte()
    {
        QFETCH(QString, monto1);
        QFETCH(QString, monto2);
        QFETCH(QString, total);
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        QFETCH(QString, aviso);
        AppTemporal app;
        docente(3, QStringLiteral("PAZ"), QStringLiteral("Eva"));
        BuscaDocente* b = abrir(monto1, monto2);
        QCOMPARE(texto(b, QStringLiteral("SonPesos")), total);
        if (!escrito.isEmpty())
            escribir(b, QStringLiteral("SonPesos"), escrito == QLatin1String("-") ? QString() : escrito);
        elegir(b, completo(QStringLiteral("PAZ"), QStringLiteral("Eva"), 3));
        clic(b, QStringLiteral("Agregar1"));
        // A refusal shows exactly one message and adds no row.
        if (!aviso.isEmpty()) {
            QCOMPARE(app.textosMensajes(), QStringList{aviso});
            QVERIFY(roster().isEmpty());
            return;
        }
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(roster(), QList<QStringList>({{"3", guardado}}));
    }

    // Signature-book mode: no total on the dialog; the chosen teacher's name
    // and legajo are handed back, and nothing is written.
    void libroDeFirmas()
    {
        AppTemporal app;
        docente(45000, QStringLiteral("O'NEILL"), QStringLiteral("Ana"), QDate(2012, 7, 1));

        // Cancelling an incentive pick hands nothing back.
        BuscaDocente* b = abrir(QStringLiteral("1000"), QStringLiteral("500"));
        QSignalSpy nadaAgregado(b, &BuscaDocente::elegida);
        clic(b, QStringLiteral("Cancelar"));
        // Cancel closes the incentive chooser without emitting elegida.
        QVERIFY(nadaAgregado.isEmpty());
        b = abrir();
        QSignalSpy elegido(b, &BuscaDocente::elegida);
        // Without amounts, the total box and Label2 are hidden and Monto1 is empty, while Sumar
        // stays visible.
        QVERIFY(!control(b, QStringLiteral("SonPesos"))->isVisible());
        QVERIFY(!control(b, QStringLiteral("Label2"))->isVisible());
        QVERIFY(texto(b, QStringLiteral("Monto1")).isEmpty());
        QVERIFY(control(b, QStringLiteral("Sumar"))->isVisible());

        clic(b, QStringLiteral("Agregar1"));
        // Accepting with an empty box is refused.
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar un Docente para continuar"});
        // A surname alone: Backspace takes back the completed rest.
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("O'NEILL"));
        pulsar(Qt::Key_Backspace);
        pulsar(Qt::Key_Return);
        // The surname alone names no teacher, so Enter is refused.
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe seleccionar el nombre de un docente válido"));
        // "Aceptar" reads the name the box shows, whatever a lookup found.
        clic(b, QStringLiteral("Agregar1"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe seleccionar el nombre de un docente válido"));
        QVERIFY(elegido.isEmpty());

        // After Down is pressed in the box, Agregar1 accepts O'NEILL: the chooser closes and
        // elegida fires once.
        pulsar(Qt::Key_Down);
        clic(b, QStringLiteral("Agregar1"));
        QVERIFY(!Pantallas::abierta(QStringLiteral("BuscaDocente")));
        QCOMPARE(elegido.size(), 1);
        const auto docente = qvariant_cast<PersonaElegida>(elegido.first().first());
        QCOMPARE(docente.legajo, qint64(45000));
        QCOMPARE(docente.nombre, QStringLiteral("O'NEILL Ana"));
        // Signature-book picks write nothing to docentealiq.
        QVERIFY(roster().isEmpty());
    }
};

KOLMO_TEST_MAIN(PruebasBuscaDocente)
#include "tst_buscadocente.moc"
