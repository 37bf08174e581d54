/*
 * Tests the report window frmReporte and MostrarReporte. MostrarReporte takes a report key, a fill
 * callback that writes into the print database, and a button description. In the runs shown, it
 * sets a wait cursor around the fill, disables the button while a modal, maximized report window
 * is open, and re-enables the button when that window closes. init builds a fresh AppTemporal and
 * creates the listado table in Module1::BaseImpresion. cleanup deletes the remaining Pantalla
 * screens before dropping that fixture. The helpers write templates into CarpetaReportes and fill
 * the listado and reptit tables the same way a print routine would. HabilitarImpresion is checked
 * against registered print buttons.
 */
#include "support/Fixture.h"

#include "alumnos/Sancion.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/datos/Recordset.h"
#include "common/report/Instalacion.h"
#include "common/frmReporte.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Parent folders are created first, so a template can be written before the reports folder exists.
// Truncate makes a rewrite fully replace longer earlier content. A failing QVERIFY here returns
// only from this helper, not from the calling test.
void escribirArchivo(const QString& ruta, const QByteArray& texto)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
}

void plantilla(const QString& archivo, const QByteArray& texto)
{
    // Templates go under CarpetaReportes, the folder that frmReporte and MostrarReporte load them
    // from.
    escribirArchivo(CarpetaReportes() + QLatin1Char('/') + archivo, texto);
}

void plantillaDePrueba(const QString& archivo, const QString& origen)
{
    // Copies a file from the tests' data folder into the reports folder under a report's name, for
    // example listado.rpt installed as ListadosxCurso.rpt.
    QFile f(QFINDTESTDATA(QStringLiteral("data/") + origen));
    QVERIFY(f.open(QIODevice::ReadOnly));
    plantilla(archivo, f.readAll());
}

// A print routine's own fill: the listing rows and the one-row title table,
// edited in place.
void llenarListado(Database& db, int filas, const QMap<QString, QString>& titulos)
{
    // Clearing the table first leaves exactly filas rows, and none when filas is 0.
    db.exec(QStringLiteral("DELETE FROM listado"));
    for (int i = 1; i <= filas; ++i)
        db.exec(QStringLiteral("INSERT INTO listado (Orden, Nombre, Entrego) VALUES (?, ?, ?)"),
                {i, QStringLiteral("ALUMNO %1").arg(i), QStringLiteral("þ")});
    // The existing reptit row is edited in place, and only the given columns are written. Any
    // column not in titulos keeps its earlier value, which tablaDeUnaFilaConservaLoNoEscrito
    // depends on.
    Recordset rs(db);
    rs.openTable(QStringLiteral("reptit"));
    rs.edit();
    for (auto it = titulos.cbegin(); it != titulos.cend(); ++it)
        rs.setField(it.key(), it.value());
    rs.update();
}

frmReporte* ventanaAbierta()
{
    // Returns null when no report window is open, which the tests use to check that the window has
    // closed.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

// A printing screen with its print buttons, registered as the printing
// screens register them, and buttons that do not print.
Pantalla* pantallaConBotones(const QString& nombre, const QStringList& deImpresion, const QStringList& otros = {})
{
    // Every button starts disabled, and only those in deImpresion are registered. A button that
    // becomes enabled therefore shows that it was registered, while the others must stay off.
    auto* p = new Pantalla(nombre);
    QList<QAbstractButton*> registrados;
    for (const QString& b : deImpresion + otros) {
        auto* boton = new QPushButton(b, p);
        boton->setObjectName(b);
        boton->setEnabled(false);
        if (deImpresion.contains(b))
            registrados << boton;
    }
    RegistrarBotonesDeImpresion(p, registrados);
    return p;
}

}

class PruebasVentana : public QObject {
    Q_OBJECT

private:
    // Recreated in each init and reset in cleanup, so no test sees another test's messages or
    // files.
    std::unique_ptr<AppTemporal> app;

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        // Every test needs the listado table that llenarListado and the listing template use.
        Module1::BaseImpresion.exec(
            QStringLiteral("CREATE TABLE listado (Orden INTEGER, Nombre TEXT, Entrego TEXT)"));
    }

    // Screens and report windows go before the fixture, which deletes what is left.
    void cleanup()
    {
        // QPointer turns into null if deleting one screen also deletes another, and deleting a
        // null pointer does nothing, so qDeleteAll never deletes twice. Screens must go before
        // app.reset(), which deletes whatever is left.
        QList<QPointer<QWidget>> pantallas;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<Pantalla*>(w))
                pantallas << w;
        }
        qDeleteAll(pantallas);
        app.reset();
    }

    void claveAbreSuPlantilla_data()
    {
        // One row for each known key, expecting its own template. The extra rows differ from a key
        // by case, a trailing blank, being empty, or being a file name, and must open no template
        // at all.
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("archivo");
        for (const ClaveDeReporte& c : ClavesDeReporte())
            QTest::newRow(c.clave) << QString::fromLatin1(c.clave) << QString::fromLatin1(c.plantilla);
        // The two partial report cards of the second and third models cross over.
        QTest::newRow("cruce 4") << "Parcial4" << "Boletin1Parc3.rpt";
        QTest::newRow("cruce 3") << "Parcial3" << "Boletin2Parc2.rpt";
        QTest::newRow("letra distinta") << "parted" << "";
        QTest::newRow("blanco final") << "Boletin " << "";
        QTest::newRow("clave vacía") << "" << "";
        QTest::newRow("nombre de archivo") << "Boletin1" << "";
    }

    void claveAbreSuPlantilla()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        // Each known template is written with its own file name as its only text. The single
        // page's text then shows which file the window opened.
        for (const ClaveDeReporte& c : ClavesDeReporte()) {
            plantilla(QLatin1String(c.plantilla),
                      QStringLiteral("<informe><encabezado-informe alto=\"10\"><texto ancho=\"100\" alto=\"10\">%1"
                                     "</texto></encabezado-informe></informe>")
                          .arg(QLatin1String(c.plantilla))
                          .toUtf8());
        }
        frmReporte ventana(clave);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Impresión"));
        QVERIFY(ventana.windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(ventana.documento().problemas.isEmpty());
        // An unknown key still gives a window titled "Impresión" with no problems, but with no
        // template path, no pages, and the page label "página 0 de 0".
        if (archivo.isEmpty()) {
            QVERIFY(ventana.plantilla().isEmpty());
            QVERIFY(ventana.documento().paginas.isEmpty());
            QCOMPARE(ventana.textoPagina(), QStringLiteral("página 0 de 0"));
        } else {
            QCOMPARE(ventana.plantilla(), CarpetaReportes() + QLatin1Char('/') + archivo);
            QCOMPARE(ventana.documento().paginas.size(), 1);
            QCOMPARE(ventana.documento().paginas.first().textosPlanos(), QStringList{archivo});
        }
    }

    void imprimeYDevuelveElBotonAlCerrar()
    {
        plantillaDePrueba(QStringLiteral("ListadosxCurso.rpt"), QStringLiteral("listado.rpt"));
        Pantalla* listados = pantallaConBotones(QStringLiteral("Listados"), {QStringLiteral("btonImprimir")});
        auto* boton = listados->findChild<QPushButton*>(QStringLiteral("btonImprimir"));
        boton->setEnabled(true);
        // The flag records whether the wait cursor was set while the fill ran. After
        // MostrarReporte returns, the cursor must be gone and the button disabled while the window
        // is open.
        bool relojDuranteElLlenado = false;
        const bool mostrado = MostrarReporte(
            QStringLiteral("ListadosxCurso"),
            [&](Database& db) {
                relojDuranteElLlenado = QGuiApplication::overrideCursor() != nullptr;
                llenarListado(db, 50, {{QStringLiteral("Dato0"), QStringLiteral("3° A")}});
            },
            {boton, true, true});
        QVERIFY(mostrado);
        QVERIFY(relojDuranteElLlenado);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!boton->isEnabled());
        frmReporte* ventana = ventanaAbierta();
        QVERIFY(ventana);
        QVERIFY(ventana->isModal());
        QVERIFY(ventana->isVisible());
        QVERIFY(ventana->windowState().testFlag(Qt::WindowMaximized));
        // With listado.rpt, 50 rows fill two pages, and both the preview widget and the Documento
        // must agree on that count.
        QCOMPARE(ventana->findChild<QPrintPreviewWidget*>(QStringLiteral("CRViewer"))->pageCount(), 2);
        QCOMPARE(ventana->documento().paginas.size(), 2);
        QVERIFY(ventana->documento().paginas.at(1).textosPlanos().contains(QStringLiteral("Curso: 3° A")));
        QCOMPARE(ventana->textoPagina(), QStringLiteral("página 1 de 2"));
        // Jumping to the last page shows page 2. Stepping forward from the last page stays on 2,
        // and stepping back returns to 1.
        ventana->findChild<QAction*>(QStringLiteral("accUltima"))->trigger();
        QCOMPARE(ventana->findChild<QLabel*>(QStringLiteral("lblPagina"))->text(), QStringLiteral("página 2 de 2"));
        ventana->findChild<QAction*>(QStringLiteral("accSiguiente"))->trigger();
        QCOMPARE(ventana->textoPagina(), QStringLiteral("página 2 de 2"));
        ventana->findChild<QAction*>(QStringLiteral("accAnterior"))->trigger();
        QCOMPARE(ventana->textoPagina(), QStringLiteral("página 1 de 2"));
        // The default PDF name is the report key, an underscore, and today's date in dd-MM-yyyy
        // form.
        QCOMPARE(ventana->nombrePdfPorDefecto(),
                 QStringLiteral("ListadosxCurso_%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        const QString pdf = app->ruta(QStringLiteral("listado.pdf"));
        QVERIFY(ventana->guardarPdf(pdf));
        QVERIFY(QFileInfo(pdf).size() > 0);

        // The toolbar's own close button ends it like the title bar does.
        const int ventanasAntes = int(QApplication::topLevelWidgets().size());
        ventana->findChild<QAction*>(QStringLiteral("accCerrar"))->trigger();
        QTRY_VERIFY(!ventanaAbierta());
        QVERIFY(boton->isEnabled());
        // After the report is shown, TipoReporte holds its key. falloAlLlenarDevuelveBotonYReloj
        // checks that a failed fill leaves it unchanged.
        QCOMPARE(TipoReporte, QStringLiteral("ListadosxCurso"));
        QVERIFY(int(QApplication::topLevelWidgets().size()) <= ventanasAntes);
        QVERIFY(app->mensajes.isEmpty());
    }

    // The PDF dialog opens in the documents folder, or home when there is
    // none, until a PDF is saved; then in that PDF's folder.
    void dialogoPdfEmpiezaEnDocumentosYRecuerda()
    {
        QTemporaryDir casa;
        // HOME and XDG_CONFIG_HOME point into a temporary folder, so the dialog's starting folder
        // and any saved settings are isolated. The scope guard restores both even when a check
        // fails. It unsets XDG_CONFIG_HOME when it was originally unset, which isNull tells apart
        // from an empty value.
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(casa.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
        auto restaurar = qScopeGuard([&] {
            qputenv("HOME", home);
            if (config.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
        });

        plantillaDePrueba(QStringLiteral("ListadosxCurso.rpt"), QStringLiteral("listado.rpt"));
        QVERIFY(MostrarReporte(QStringLiteral("ListadosxCurso"), [](Database& db) { llenarListado(db, 2, {}); }, {}));
        QAction* pdf = ventanaAbierta()->findChild<QAction*>(QStringLiteral("accPdf"));
        // Opens the dialog, notes the folder it shows and saves in the folder
        // given under the offered name (cancels when none is given).
        auto dialogo = [pdf](const QString& guardarEn) {
            QString carpeta;
            // The callback runs when the modal opens. If the modal is not a QFileDialog, the
            // returned folder is a marker text, so the comparison that follows fails and shows it.
            alAbrirseModal([&](QWidget* modal) {
                auto* d = qobject_cast<QFileDialog*>(modal);
                carpeta = d ? d->directory().absolutePath() : QStringLiteral("<sin diálogo>");
                if (d && !guardarEn.isEmpty()) {
                    d->setDirectory(guardarEn);
                    static_cast<QDialog*>(d)->accept();
                } else {
                    modal->close();
                }
            });
            pdf->trigger();
            return carpeta;
        };

        // With no Documents folder the dialog starts at home. Cancelling does not change where it
        // starts, so once Documents exists the next open shows it.
        QCOMPARE(dialogo(QString()), casa.path());
        const QString documentos = casa.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documentos));
        QCOMPARE(dialogo(QString()), documentos);
        const QString otra = casa.filePath(QStringLiteral("otra"));
        QVERIFY(QDir().mkpath(otra));
        // The save into otra still opens at Documents, because the start folder changes only after
        // a PDF is saved.
        QCOMPARE(dialogo(otra), documentos);
        QVERIFY(QFileInfo(QDir(otra).filePath(ventanaAbierta()->nombrePdfPorDefecto())).size() > 0);
        // After that save, the dialog starts in the folder of the saved PDF.
        QCOMPARE(dialogo(QString()), otra);
        QVERIFY(app->mensajes.isEmpty());
    }

    void habilitarSoloLasPantallasAbiertas()
    {
        Pantalla* notas = pantallaConBotones(QStringLiteral("Notas"),
                                             {QStringLiteral("btonImprimir"), QStringLiteral("PrintPlanilla")},
                                             {QStringLiteral("btonCalcular")});
        Pantalla* otros = pantallaConBotones(QStringLiteral("OtrosForm"),
                                             {QStringLiteral("ImprimeActa"), QStringLiteral("Imprimir"),
                                              QStringLiteral("PrintFicha")},
                                             {QStringLiteral("Command7")});
        // A button outside any Pantalla, named like a print button from another screen, must stay
        // disabled.
        QWidget ajena;
        auto* botonAjeno = new QPushButton(&ajena);
        botonAjeno->setObjectName(QStringLiteral("Aplicar"));
        botonAjeno->setEnabled(false);
        const int ventanasAntes = int(QApplication::topLevelWidgets().size());

        // Must enable only the registered buttons of the open screens, without opening screens or
        // windows. The checks below and the count of top-level windows confirm this.
        HabilitarImpresion();

        auto habilitado = [](QWidget* p, const char* b) {
            return p->findChild<QPushButton*>(QLatin1String(b))->isEnabled();
        };
        QVERIFY(habilitado(notas, "btonImprimir"));
        QVERIFY(habilitado(notas, "PrintPlanilla"));
        QVERIFY(!habilitado(notas, "btonCalcular"));
        QVERIFY(habilitado(otros, "ImprimeActa"));
        QVERIFY(habilitado(otros, "Imprimir"));
        QVERIFY(habilitado(otros, "PrintFicha"));
        QVERIFY(!habilitado(otros, "Command7"));
        QVERIFY(!botonAjeno->isEnabled());
        QCOMPARE(int(QApplication::topLevelWidgets().size()), ventanasAntes);
        // None of the other printing screens may be opened as a side effect.
        for (const char* nombre : {"FrmFirmas", "Constancias", "Asistencia", "Listados", "Sancion"})
            QVERIFY(!Pantallas::abierta(QLatin1String(nombre)));
    }

    // Each printing screen's folder registers its own print buttons: built
    // as the menus build them, they come back when a report window closes.
    void botonesDeLasPantallasQueImprimen_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("botones");
        QTest::newRow("notas") << "Notas" << QStringList{"btonImprimir", "PrintPlanilla"};
        QTest::newRow("libro de firmas") << "FrmFirmas" << QStringList{"VistaDe", "VistaIz"};
        QTest::newRow("constancias") << "Constancias" << QStringList{"btonImprimir"};
        QTest::newRow("asistencia") << "Asistencia" << QStringList{"btonImprimir"};
        QTest::newRow("listados") << "Listados" << QStringList{"btonImprimir"};
        QTest::newRow("otros formularios") << "OtrosForm" << QStringList{"ImprimeActa", "Imprimir", "PrintFicha"};
        QTest::newRow("sanciones") << "Sancion" << QStringList{"Aplicar"};
    }

    void botonesDeLasPantallasQueImprimen()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, botones);
        // The sanction screen is opened by the student file with its student.
        Pantalla* p = pantalla == QLatin1String("Sancion") ? Pantallas::nueva<Sancion>(qint64(0))
                                                           : Pantallas::crear(pantalla);
        QVERIFY(p);
        p->show();
        QList<QAbstractButton*> apagados;
        for (const QString& nombre : botones) {
            auto* boton = p->findChild<QAbstractButton*>(nombre);
            QVERIFY2(boton, qPrintable(nombre));
            boton->setEnabled(false);
            apagados << boton;
        }
        HabilitarImpresion();
        // The button's own setting: the frame holding it may still be off.
        for (QAbstractButton* boton : apagados)
            QVERIFY2(!boton->testAttribute(Qt::WA_ForceDisabled), qPrintable(boton->objectName()));
    }

    void sinBaseDeImpresionAvisaYDejaElBoton()
    {
        // With the print database closed, MostrarReporte must fail before the fill runs. It must
        // leave the button enabled, leave no cursor or window, and show a single critical message.
        Module1::BaseImpresion.close();
        QPushButton boton;
        bool llenado = false;
        QVERIFY(!MostrarReporte(QStringLiteral("Amonest"), [&](Database&) { llenado = true; }, {&boton, true, true}));
        QVERIFY(!llenado);
        QVERIFY(boton.isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!ventanaAbierta());
        QCOMPARE(app->mensajes.size(), 1);
        QVERIFY(app->mensajes.first().texto.contains(QStringLiteral("base de impresión")));
        QCOMPARE(app->mensajes.first().icono, QMessageBox::Critical);
    }

    void falloAlLlenarDevuelveBotonYReloj()
    {
        // The earlier state: an empty listado table and "antes" in Dato0, with TipoReporte set to
        // another report.
        llenarListado(Module1::BaseImpresion, 0, {{QStringLiteral("Dato0"), QStringLiteral("antes")}});
        TipoReporte = QStringLiteral("Boletin");
        QPushButton boton;
        const bool mostrado = MostrarReporte(
            QStringLiteral("ListadosxCurso"),
            [](Database& db) {
                llenarListado(db, 3, {{QStringLiteral("Dato0"), QStringLiteral("después")}});
                // The fill fails after writing rows and titles. The checks below require all of
                // its writes to be undone, the button and cursor restored, and one message that
                // names the missing table.
                db.exec(QStringLiteral("INSERT INTO NoExiste VALUES (1)"));
            },
            {&boton, true, true});
        QVERIFY(!mostrado);
        QVERIFY(boton.isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!ventanaAbierta());
        QCOMPARE(app->mensajes.size(), 1);
        QVERIFY(app->mensajes.first().texto.contains(QStringLiteral("NoExiste")));
        QCOMPARE(TipoReporte, QStringLiteral("Boletin"));
        Recordset rs(Module1::BaseImpresion);
        rs.openTable(QStringLiteral("reptit"));
        QCOMPARE(rs.field(QStringLiteral("Dato0")).toText(), QStringLiteral("antes"));
        rs.openTable(QStringLiteral("listado"));
        QVERIFY(rs.eof());
    }

    void plantillaConErrorAvisaYMuestraInformeVacio_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<bool>("carpeta");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("mal formada") << QByteArray("<informe>\n<detalle alto=\"6\">\n<texto alto=\"5\">x</detalle>")
                                     << false << "tiene un error en la línea 3";
        QTest::newRow("faltante") << QByteArray() << false << "el archivo no existe";
        QTest::newRow("ilegible") << QByteArray() << true << "no se puede leer";
    }

    void plantillaConErrorAvisaYMuestraInformeVacio()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(bool, carpeta);
        QFETCH(QString, esperado);
        const QString ruta = CarpetaReportes() + QStringLiteral("/Amonest.rpt");
        // Removes any template left by an earlier row. In the "ilegible" row the path is then
        // created as a folder.
        QFile::remove(ruta);
        if (carpeta)
            QVERIFY(QDir().mkpath(ruta));
        if (!contenido.isEmpty())
            plantilla(QStringLiteral("Amonest.rpt"), contenido);
        QPushButton boton;
        // Even with a broken template MostrarReporte returns true and opens a window with no
        // pages. The message is checked with QTRY_COMPARE, which waits for it to be shown.
        QVERIFY(MostrarReporte(QStringLiteral("Amonest"), {}, {&boton, true, true}));
        QVERIFY(!QGuiApplication::overrideCursor());
        frmReporte* ventana = ventanaAbierta();
        QVERIFY(ventana);
        QVERIFY(ventana->documento().paginas.isEmpty());
        QTRY_COMPARE(app->mensajes.size(), 1);
        QVERIFY2(app->mensajes.first().texto.contains(QStringLiteral("«%1»").arg(ruta)),
                 qPrintable(app->mensajes.first().texto));
        QVERIFY(app->mensajes.first().texto.contains(esperado));
        ventana->close();
        QVERIFY(!ventanaAbierta());
        // Closing the window must re-enable the button even though the report had no pages.
        QVERIFY(boton.isEnabled());
    }

    void tablaDeUnaFilaConservaLoNoEscrito()
    {
        plantillaDePrueba(QStringLiteral("ListadosxCurso.rpt"), QStringLiteral("listado.rpt"));
        auto imprimir = [](const QMap<QString, QString>& titulos) {
            QVERIFY(MostrarReporte(QStringLiteral("ListadosxCurso"),
                                   [&](Database& db) { llenarListado(db, 2, titulos); }, {}));
        };
        // The first print sets Dato0 and Dato4. The second sets only Dato0, so Dato4 must keep its
        // earlier value and reptit must still hold a single row.
        imprimir({{QStringLiteral("Dato0"), QStringLiteral("3° A")},
                  {QStringLiteral("Dato4"), QStringLiteral("PLANILLA DE CURSO")}});
        ventanaAbierta()->close();
        QTRY_VERIFY(!ventanaAbierta());
        imprimir({{QStringLiteral("Dato0"), QStringLiteral("4° B")}});
        const QStringList textos = ventanaAbierta()->documento().paginas.first().textosPlanos();
        QVERIFY(textos.contains(QStringLiteral("Curso: 4° B")));
        QVERIFY(textos.contains(QStringLiteral("PLANILLA DE CURSO")));
        Recordset rs(Module1::BaseImpresion);
        rs.openTable(QStringLiteral("reptit"));
        QCOMPARE(rs.recordCount(), 1);
    }
};

KOLMO_TEST_MAIN(PruebasVentana)
#include "tst_report_ventana.moc"
