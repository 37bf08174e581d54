#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

#include "legajosdocentes/FrmFirmas.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"

#include <QSignalSpy>
#include <QTest>

// The signature book's dates: a leave's first and last day, and the week of
// the signature sheet.
class PruebasCajaFechaFirmas : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaFirmas() : PruebasCajaFecha({"licencia en firmas", "licencia en firmas hasta"}) {}

private slots:
    // The signature sheet's week goes from the Monday of the date typed, or
    // pasted, once the box is left: a whole date typed over the day selected
    // is read whole before its week is found, and "Desde" then shows that
    // Monday with nothing pending. A date that does not exist makes no
    // sheet, for no week, and is refused naming its box, the first of two.
    void semanaDeFirmas_data()
    {
        QTest::addColumn<QDate>("tenia");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("pegado");
        QTest::addColumn<QString>("lunes");
        QTest::addColumn<QString>("viernes");
        const QDate febrero(2012, 2, 13);
        const QDate mayo(1999, 5, 31);
        QTest::newRow("martes de marzo") << febrero << "06032012" << false << "12 / 03" << "16 / 03";
        QTest::newRow("29 de un bisiesto") << febrero << "29022012" << false << "05 / 03" << "09 / 03";
        QTest::newRow("29 de otro año") << febrero << "29022013" << false << QString() << QString();
        QTest::newRow("31 de abril") << febrero << "31042012" << false << QString() << QString();
        QTest::newRow("con barras") << mayo << "1/3/2023" << false << "06 / 03" << "10 / 03";
        QTest::newRow("con guiones") << mayo << "1-3-2023" << false << "06 / 03" << "10 / 03";
        QTest::newRow("con barras, pegada") << mayo << "1/3/2023" << true << "06 / 03" << "10 / 03";
        QTest::newRow("ocho cifras, pegada") << mayo << "01032023" << true << "06 / 03" << "10 / 03";
    }

    void semanaDeFirmas()
    {
        QFETCH(QDate, tenia);
        QFETCH(QString, tecleado);
        QFETCH(bool, pegado);
        QFETCH(QString, lunes);
        QFETCH(QString, viernes);
        abiertos_.cerrar();
        AppTemporal app;
        libroDeUnaLinea();
        auto* w = mostrarEnOficina(new FrmFirmas);
        auto* caja = control<CajaFecha>(w, QStringLiteral("DTPickerFirmas(0)"));
        caja->setDate(tenia);
        entrar(caja, false);
        QSignalSpy cambios(caja, &QDateEdit::dateChanged);
        if (pegado)
            pegar(tecleado);
        else
            teclear(tecleado);
        QCOMPARE(cambios.size(), 0);
        QCOMPARE(caja->date(), tenia);
        pulsar(Qt::Key_Tab);
        const QString mostrada = caja->text();
        if (!lunes.isEmpty()) {
            QCOMPARE(cambios.size(), 1);
            QCOMPARE(caja->date().dayOfWeek(), 1);
            QCOMPARE(caja->date().toString(QStringLiteral("dd / MM")), lunes);
            QCOMPARE(mostrada, caja->date().toString(QStringLiteral("dd/MM/yyyy")));
            QVERIFY(!caja->cambiada());
        }
        clic(w, QStringLiteral("Command3"));
        Recordset rs(Module1::BaseImpresion);
        rs.openQuery(QStringLiteral("select DiaLun, DiaVie from impfirmas"));
        if (lunes.isEmpty()) {
            const QString aviso = QStringLiteral("Desde: la fecha %1 no existe.").arg(mostrada);
            QCOMPARE(app.textosMensajes(), QStringList{aviso});
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
            QVERIFY(rs.eof());
        } else {
            QVERIFY(app.mensajes.isEmpty());
            QVERIFY(!rs.eof());
            QCOMPARE(rs.field(0).toText(), lunes);
            QCOMPARE(rs.field(1).toText(), viernes);
        }
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasCajaFechaFirmas)
#include "tst_cajafecha_firmas.moc"
