#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

#include "legajosdocentes/FrmFirmas.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"

#include <QTest>

// The signature book's dates: a leave's first and last day, and the week of
// the signature sheet.
class PruebasCajaFechaFirmas : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaFirmas() : PruebasCajaFecha({"licencia en firmas", "licencia en firmas hasta"}) {}

private slots:
    // The signature sheet's week goes from the Monday of the date typed; a
    // date that does not exist makes no sheet, for no week, and is refused
    // naming its box, the first of two.
    void semanaDeFirmas_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("lunes");
        QTest::addColumn<QString>("viernes");
        QTest::newRow("martes de marzo") << "06032012" << "12 / 03" << "16 / 03";
        QTest::newRow("29 de un bisiesto") << "29022012" << "05 / 03" << "09 / 03";
        QTest::newRow("29 de otro año") << "29022013" << QString() << QString();
        QTest::newRow("31 de abril") << "31042012" << QString() << QString();
    }

    void semanaDeFirmas()
    {
        QFETCH(QString, digitos);
        QFETCH(QString, lunes);
        QFETCH(QString, viernes);
        abiertos_.cerrar();
        AppTemporal app;
        libroDeFirmas();
        auto* w = mostrarEnOficina(new FrmFirmas);
        auto* caja = control<CajaFecha>(w, QStringLiteral("DTPickerFirmas(0)"));
        caja->setDate(QDate(2012, 2, 13));
        entrar(caja, false);
        teclear(digitos);
        pulsar(Qt::Key_Tab);
        clic(w, QStringLiteral("Command3"));
        Recordset rs(Module1::BaseImpresion);
        rs.openQuery(QStringLiteral("select DiaLun, DiaVie from impfirmas"));
        if (lunes.isEmpty()) {
            const QString aviso = QStringLiteral("Desde: la fecha %1 no existe.").arg(conBarras(digitos));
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
