/*
 * Tests the active-year screen "AActivo", which is opened by name through Pantallas with the main
 * menu already on show. A year typed into Text1 and confirmed with Command1 is checked against a
 * range. When it is accepted, the year goes to the Licencia record's anioactivo, to
 * Module1::AnioActivoSistema and to the menu's LbelAnioActivo label, and the screen closes.
 * Command2 closes the screen without writing anything. Each test builds its AppTemporal first,
 * then sets the stored year, then opens the menu and the screen, so the record is set before the
 * screen reads it.
 */
#include "support/Fixture.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"
#include "shell/MenuPrinc.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QString anioGuardado()
{
    Recordset rs(Module1::BaseDatos);
    // The year is read back straight from the table, so the tests check what was stored and not
    // what the screen shows.
    rs.openQuery(QStringLiteral("select anioactivo from Licencia"));
    return rs.field(0).toText();
}

void fijarAnio(int anio)
{
    // The update has no where clause, so it sets anioactivo on every Licencia row.
    Module1::BaseDatos.exec(QStringLiteral("update Licencia set anioactivo=?"), {anio});
}

QWidget* abrirAnio()
{
    Pantallas::fijarSinEspera(true);
    // The screen is created by its registered name, the same name pantalla() later looks up to
    // tell whether it is still open.
    Pantalla* w = Pantallas::crear(QStringLiteral("AActivo"));
    w->show();
    return w;
}

QString etiquetaMenu(MenuPrinc& menu)
{
    // The menu's label is found by object name, so a renamed label fails here rather than giving a
    // false pass.
    return control<QLabel>(&menu, QStringLiteral("LbelAnioActivo"))->text();
}

}

class PruebasAActivo : public QObject {
    Q_OBJECT

private slots:
    // A valid year reaches the record, the program and the main menu, and the
    // next opening shows it.
    void guardaElAnio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("anio");
        QTest::newRow("2014") << "2014" << 2014;
        // 2100 is accepted here while rechazaLoQueNoEsAnio refuses 1899 and 2101, so together the
        // rows bracket the accepted range at 1900 to 2100.
        QTest::newRow("el último") << "2100" << 2100;
        // Confirming the year already stored still shows the message and closes the screen.
        QTest::newRow("el mismo") << "2013" << 2013;
    }

    void guardaElAnio()
    {
        QFETCH(QString, texto);
        QFETCH(int, anio);
        AppTemporal app;
        fijarAnio(2013);
        MenuPrinc menu;
        menu.show();
        QWidget* w = abrirAnio();
        QCOMPARE(w->windowTitle(), QStringLiteral("Año Activo"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("2013"));

        escribir(w, QStringLiteral("Text1"), texto);
        clic(w, QStringLiteral("Command1"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Modificado el Año Activo"});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Information);
        // pantalla() returns null once the screen has closed after saving.
        QVERIFY(!pantalla(QStringLiteral("AActivo")));
        QCOMPARE(anioGuardado(), QString::number(anio));
        QCOMPARE(Module1::AnioActivoSistema, anio);
        QCOMPARE(etiquetaMenu(menu), QStringLiteral("Año Activo: %1").arg(anio));

        // A fresh screen reads the stored year again, which shows the value outlives the closed
        // screen.
        QCOMPARE(control<QLineEdit>(abrirAnio(), QStringLiteral("Text1"))->text(), QString::number(anio));
    }

    // Anything but a whole year is refused and nothing changes.
    void rechazaLoQueNoEsAnio_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << "";
        QTest::newRow("blancos") << "  ";
        QTest::newRow("letras") << "20a1";
        // "9e99" would read as a number in floating point but is not a whole year.
        QTest::newRow("exponente") << "9e99";
        QTest::newRow("decimal") << "20.5";
        QTest::newRow("cero") << "0";
        QTest::newRow("negativo") << "-1";
        // 9999 has four digits like a year but lies past the accepted range.
        QTest::newRow("nueve mil") << "9999";
        QTest::newRow("antes de 1900") << "1899";
        QTest::newRow("después de 2100") << "2101";
    }

    void rechazaLoQueNoEsAnio()
    {
        QFETCH(QString, texto);
        AppTemporal app;
        fijarAnio(2013);
        MenuPrinc menu;
        menu.show();
        QWidget* w = abrirAnio();
        escribir(w, QStringLiteral("Text1"), texto);
        clic(w, QStringLiteral("Command1"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe Colocar un Año Activo Válido"});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        // On refusal the screen stays open with the text untouched, so the user can correct it.
        QVERIFY(pantalla(QStringLiteral("AActivo")));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), texto);
        QCOMPARE(anioGuardado(), QStringLiteral("2013"));
        QCOMPARE(Module1::AnioActivoSistema, 2013);
        QCOMPARE(etiquetaMenu(menu), QStringLiteral("Año Activo: 2013"));
    }

    void cancelarNoGuarda()
    {
        AppTemporal app;
        fijarAnio(2013);
        // The global year is set directly because no menu is opened here and an earlier test may
        // have changed it; the check further down needs a known start.
        Module1::AnioActivoSistema = 2013;
        QWidget* w = abrirAnio();
        escribir(w, QStringLiteral("Text1"), QStringLiteral("2020"));
        clic(w, QStringLiteral("Command2"));
        QVERIFY(!pantalla(QStringLiteral("AActivo")));
        QCOMPARE(app.mensajes.size(), 0);
        QCOMPARE(anioGuardado(), QStringLiteral("2013"));
        QCOMPARE(Module1::AnioActivoSistema, 2013);
        QCOMPARE(control<QLineEdit>(abrirAnio(), QStringLiteral("Text1"))->text(), QStringLiteral("2013"));
    }

    // Without the institution record there is nothing to write the year to.
    void sinRegistro()
    {
        AppTemporal app;
        // This removes every Licencia row, so the update the screen makes has no row to change.
        Module1::BaseDatos.exec(QStringLiteral("delete from Licencia"));
        Module1::AnioActivoSistema = 2013;
        QWidget* w = abrirAnio();
        // With no record the box opens empty rather than showing the global year.
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QString());
        escribir(w, QStringLiteral("Text1"), QStringLiteral("2014"));
        clic(w, QStringLiteral("Command1"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"No se encuentra el registro de la institución; no se ha modificado el Año Activo."});
        // The global keeps 2013 because nothing could be written.
        QCOMPARE(Module1::AnioActivoSistema, 2013);
        QVERIFY(pantalla(QStringLiteral("AActivo")));
    }
};

KOLMO_TEST_MAIN(PruebasAActivo)

#include "tst_aactivo.moc"
