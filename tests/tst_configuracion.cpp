/*
 * Drives the main menu into the configuration menu or the file-type menu, presses one button
 * there, and checks which window ends up in front, whether the menu still exists, which messages
 * appeared and where the user lands after closing what opened. init installs a factory that builds
 * a plain Pantalla for each screen name; tests that need the real screens clear that factory
 * first. The helpers read state only from Qt's modal and top-level widgets, so each check comes
 * after asentar, which lets closes and deletions finish.
 */
#include "support/Fixture.h"

#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Institucion.h"
#include "shell/Configuracion.h"
#include "shell/MenuPrinc.h"
#include "common/pantallas/Navegacion.h"

#include <QTest>

// Where the user lands after each button of the configuration menu and the
// file-type chooser. Every screen they open is a stand-in, so only the order
// of closing and opening is under test.
class PruebasConfiguracion : public QObject {
    Q_OBJECT

    static void asentar()
    {
        // Five rounds let chains settle, such as a handler that closes one screen and posts the
        // opening of the next. processEvents does not deliver deferred deletions by itself, so
        // sendPostedEvents with DeferredDelete is what removes a closed screen from
        // topLevelWidgets.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static QString enFrente()
    {
        // With no modal widget up, the main menu counts as being in front, so a non-modal window
        // open beside it still reads as MenuPrinc.
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal->objectName() : QStringLiteral("MenuPrinc");
    }

    static int existentes(const QString& nombre)
    {
        // Hidden widgets count too, so a screen that is closed but not yet deleted is still
        // counted; abiertas below counts only the visible ones.
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == nombre;
        return n;
    }

    static int abiertas(const QString& nombre)
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == nombre && w->isVisible();
        return n;
    }

private slots:
    void init()
    {
        Navegacion::fijarFabrica([](const QString& nombre) { return new Pantalla(nombre); });
    }

    void cleanup() { Navegacion::fijarFabrica({}); }

    void navegacion_data()
    {
        // The columns are: the menu opened from the main menu, the button pressed in it, the
        // expected front window, whether the menu still exists, the front after closing what
        // opened, and the one expected message, which is empty when there is none.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("frente");
        QTest::addColumn<bool>("menuAbierto");
        QTest::addColumn<QString>("trasCerrar");
        QTest::addColumn<QString>("mensaje");

        const QString cfg = QStringLiteral("Configuracion");
        const QString menu = QStringLiteral("MenuPrinc");
        QTest::newRow("Datos Institucion") << cfg << "btonInstitucion" << "Institucion" << false << menu << "";
        QTest::newRow("Asignaturas y Cursos") << cfg << "btonCursos" << "Cursos" << true << menu << "";
        QTest::newRow("Conectarse") << cfg << "btonAsignat" << "Conexion" << true << cfg << "";
        QTest::newRow("Autoridades") << cfg << "btonAut" << "Autoridades" << true << cfg << "";
        QTest::newRow("Alarma y Avisos") << cfg << "btonHorarios" << "Alarma" << true << cfg << "";
        // Refused buttons open nothing: the configuration menu stays in front and one message is
        // shown instead.
        QTest::newRow("Exportar") << cfg << "btonExportar" << cfg << true << cfg << "Función No hablitada";
        QTest::newRow("Copia de Seguridad") << cfg << "btonbkup" << "Backup" << true << cfg << "";
        QTest::newRow("Usuarios") << cfg << "BtonUsuarios" << "Usuarios" << false << menu << "";
        QTest::newRow("Verificación Tablas") << cfg << "btonVerifica" << "VerificaTabla" << true << cfg << "";
        QTest::newRow("Fechas Feriados") << cfg << "BtonFeriados" << cfg << true << cfg
                                         << "Función todavia no habilitada";
        QTest::newRow("Tipos Asistencia") << cfg << "BtonTipAsist" << "ConfigAsist" << true << cfg << "";
        QTest::newRow("Año Activo") << cfg << "CmdAnioActivo" << "AActivo" << true << cfg << "";
        // In rows whose front is MenuPrinc, nothing modal is left open; for Command2 this is
        // because the teacher file opens without modality, as docentesSinModalidad checks.
        QTest::newRow("Cerrar configuración") << cfg << "btonCerrar" << menu << false << menu << "";
        QTest::newRow("Legajos de Alumnos") << "Legajos" << "Command1" << "Alumnos" << true << menu << "";
        QTest::newRow("Legajos Docentes") << "Legajos" << "Command2" << menu << false << menu << "";
        QTest::newRow("Cerrar legajos") << "Legajos" << "btonCerrar" << menu << false << menu << "";
    }

    void navegacion()
    {
        QFETCH(QString, menu);
        QFETCH(QString, boton);
        QFETCH(QString, frente);
        QFETCH(bool, menuAbierto);
        QFETCH(QString, trasCerrar);
        QFETCH(QString, mensaje);

        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        MenuPrinc principal;
        principal.show();
        // Legajos rows reach their menu through btonLegajos, and every other row through
        // btonConfig.
        clic(&principal, menu == QLatin1String("Legajos") ? QStringLiteral("btonLegajos") : QStringLiteral("btonConfig"));
        asentar();
        QCOMPARE(enFrente(), menu);

        clic(pantalla(menu), boton);
        asentar();
        QCOMPARE(enFrente(), frente);
        // A null result is read as the menu having been closed by the button's handler.
        QCOMPARE(pantalla(menu) != nullptr, menuAbierto);
        QCOMPARE(app.textosMensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});

        // Only a separate screen is closed; when the front is the menu itself or the main menu,
        // there is nothing to close and the front is checked as it stands.
        if (frente != menu && frente != QLatin1String("MenuPrinc")) {
            pantalla(frente)->close();
            asentar();
        }
        QCOMPARE(enFrente(), trasCerrar);
    }

    void mensajesDelMenu()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        AbrirConfiguracion();
        clic(pantalla(QStringLiteral("Configuracion")), QStringLiteral("btonExportar"));
        clic(pantalla(QStringLiteral("Configuracion")), QStringLiteral("BtonFeriados"));
        // AbrirConfiguracion opens the menu without the main menu. Each refused button adds one
        // message, so the two clicks give exactly two, told apart by their titles.
        QCOMPARE(app.mensajes.size(), 2);
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(app.mensajes[1].titulo, QStringLiteral("Kolmo"));
        for (const Mensajes::Mensaje& m : app.mensajes)
            QCOMPARE(m.icono, QMessageBox::Information);
    }

    // The real sections screen: its close button and its title bar both
    // bring the configuration menu back.
    void institucionVuelveAlMenu_data()
    {
        QTest::addColumn<bool>("conBoton");
        QTest::addColumn<QString>("trasCerrar");
        QTest::newRow("Cerrar") << true << "Configuracion";
        QTest::newRow("barra de titulo") << false << "Configuracion";
    }

    void institucionVuelveAlMenu()
    {
        QFETCH(bool, conBoton);
        QFETCH(QString, trasCerrar);
        // With the factory cleared, the real Institucion screen opens, so its own close button and
        // its close event are what get tested.
        Navegacion::fijarFabrica({});
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        MenuPrinc principal;
        principal.show();
        clic(&principal, QStringLiteral("btonConfig"));
        clic(pantalla(QStringLiteral("Configuracion")), QStringLiteral("btonInstitucion"));
        asentar();
        QCOMPARE(enFrente(), QStringLiteral("Institucion"));
        // The configuration menu is already gone while the sections screen is up, so finding it in
        // front afterwards means it was opened again.
        QVERIFY(!pantalla(QStringLiteral("Configuracion")));
        if (conBoton)
            clic(pantalla(QStringLiteral("Institucion")), QStringLiteral("BtonCerrar"));
        else
            pantalla(QStringLiteral("Institucion"))->close();
        asentar();
        QCOMPARE(enFrente(), trasCerrar);
        QVERIFY(app.mensajes.isEmpty());
    }

    // The real bell window, each time it opens from here, is the editor.
    void alarmaQuedaEnEdicion()
    {
        Navegacion::fijarFabrica({});
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        AbrirConfiguracion();
        // Two passes check that a second opening, and not only the first, shows the list and hides
        // Label2.
        for (int vez = 0; vez < 2; ++vez) {
            clic(pantalla(QStringLiteral("Configuracion")), QStringLiteral("btonHorarios"));
            QWidget* alarma = pantalla(QStringLiteral("Alarma"));
            QVERIFY(control(alarma, QStringLiteral("Label2"))->isHidden());
            QVERIFY(control(alarma, QStringLiteral("ListView1"))->isVisible());
            // The window is closed and settled so that the next pass finds a freshly opened one
            // rather than this one.
            alarma->close();
            asentar();
        }
    }

    // With real modal loops: the next screen opens only once the menu whose
    // handler closed it is gone, and it is modal over the main menu alone.
    void cerrarPrimeroConBuclesModales()
    {
        AppTemporal app;
        MenuPrinc principal;
        principal.show();
        QStringList visto;
        // The hook is set before the click so that it runs once the configuration menu is up as a
        // modal window, and it presses Usuarios from inside that menu.
        alAbrirseModal([](QWidget* config) { clic(config, QStringLiteral("BtonUsuarios")); });
        clic(&principal, QStringLiteral("btonConfig"));
        // This hook records the Usuarios screen's name and how many configuration menus still
        // exist when it comes up, then closes it.
        alAbrirseModal([&visto](QWidget* usuarios) {
            visto << usuarios->objectName() << QString::number(existentes(QStringLiteral("Configuracion")));
            usuarios->close();
        });
        // Settling repeats until the hook has run, stopping after five rounds at most.
        for (int i = 0; i < 5 && visto.isEmpty(); ++i)
            asentar();
        // A count of 0 shows that the configuration menu was already deleted, not merely hidden,
        // when Usuarios opened.
        QCOMPARE(visto, QStringList({"Usuarios", "0"}));
        asentar();
        QCOMPARE(enFrente(), QStringLiteral("MenuPrinc"));
    }

    void docentesSinModalidad()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        MenuPrinc principal;
        principal.show();
        // The second pass must still leave exactly one visible teacher file, not two.
        for (int vez = 0; vez < 2; ++vez) {
            clic(&principal, QStringLiteral("btonLegajos"));
            clic(pantalla(QStringLiteral("Legajos")), QStringLiteral("Command2"));
            asentar();
            // Because the teacher file is not modal, enFrente keeps reporting the main menu.
            QCOMPARE(abiertas(QStringLiteral("FrmDocentes")), 1);
            QCOMPARE(enFrente(), QStringLiteral("MenuPrinc"));
            QCOMPARE(pantalla(QStringLiteral("FrmDocentes"))->isModal(), false);
        }
        // The main menu still answers while the teacher file is open.
        clic(&principal, QStringLiteral("btonConfig"));
        // The configuration menu comes to the front while the teacher file stays open beside it.
        QCOMPARE(enFrente(), QStringLiteral("Configuracion"));
        QCOMPARE(abiertas(QStringLiteral("FrmDocentes")), 1);
    }
};

KOLMO_TEST_MAIN(PruebasConfiguracion)
#include "tst_configuracion.moc"
