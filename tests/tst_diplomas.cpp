/*
 * Drives the diploma form in a temporary application and checks two results of each print: the
 * eleven Dato columns of the reptit table in the print database, and the texts the report window
 * lays out on its first page. init seeds every reptit column with "viejo", sets the school name,
 * opens OtrosForm and fills place Funes and date 5 March 2012, so each test starts from the same
 * values. cleanup closes any report, deletes the form and only then drops the application. Tests
 * pick an award kind with elegirTipo, set the student labels directly, and print through imprimir,
 * which closes any earlier preview first so reporte() finds only the new one.
 */
#include "support/Fixture.h"
#include "support/Ventanas.h"

#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "common/report/Instalacion.h"
#include "common/frmReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Reads Dato0 through Dato10, eleven values in column order, because the loop bound is inclusive;
// comparisons against eleven-item lists therefore line up column by column.
QStringList reptit()
{
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("reptit"));
    QStringList datos;
    for (int i = 0; i <= 10; ++i)
        datos << rs.field(QStringLiteral("Dato%1").arg(i)).toText();
    return datos;
}

// One update with eleven bound copies of the same text and no where clause, so every row of reptit
// gets it in all Dato columns; a column a print leaves untouched still shows this text afterwards.
void llenarReptit(const QString& texto)
{
    Module1::BaseImpresion.exec(
        QStringLiteral("update reptit set Dato0 = ?, Dato1 = ?, Dato2 = ?, Dato3 = ?, Dato4 = ?, Dato5 = ?, Dato6 = ?, "
                       "Dato7 = ?, Dato8 = ?, Dato9 = ?, Dato10 = ?"),
        QVariantList(11, texto));
}

// setCurrentIndex from code does not emit activated, which Qt raises only for user interaction, so
// it is emitted here by hand to reach whatever the form connects to it. A kind missing from the
// combo fails the test with the kind as message; QVERIFY2 returns only from this helper.
void elegirTipo(QWidget* w, const QString& tipo)
{
    auto* c = control<QComboBox>(w, "Combo10");
    const int i = c->findText(tipo);
    QVERIFY2(i >= 0, qPrintable(tipo));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The open report window, or null when none is open, which impreso and the tests check for.
frmReporte* reporte()
{
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

// The texts the report window laid out on its first page.
QStringList impreso()
{
    frmReporte* r = reporte();
    // With no report open the list is empty, so every contains check against it fails.
    if (!r)
        return {};
    const Informe::Documento& d = r->documento();
    // Layout problems are returned in place of the texts, so a failed layout appears in the
    // failure messages rather than as an empty list.
    if (!d.problemas.isEmpty())
        return d.problemas;
    return d.paginas.first().textosPlanos();
}

}

class PruebasDiplomas : public QObject {
    Q_OBJECT

private:
    // Owns one test's temporary application; reset in cleanup after the form is gone.
    std::unique_ptr<AppTemporal> app;
    // A QPointer turns null if the form is destroyed elsewhere, and deleting null does nothing, so
    // cleanup cannot delete it twice.
    QPointer<OtrosForm> w;

    // What the chooser writes for a vocational pick.
    void alumnoVocacional()
    {
        control<QLabel>(w, "Label16")->setText(QStringLiteral("Ana Pérez"));
        // Goes into Dat1(0) to Dat1(5) in this order; the back's reptit row shows where each
        // lands, e.g. "2008" (index 3) in Dato6, while "R-15" (index 4) and "F-3" (index 5) come
        // out swapped in Dato9 and Dato8.
        const char* datos[] = {"Pérez Ana", "40111222", "RENAPER", "2008", "R-15", "F-3"};
        for (int i = 0; i < 6; ++i)
            control<QLabel>(w, QStringLiteral("Dat1(%1)").arg(i))->setText(QString::fromUtf8(datos[i]));
    }

    // Closes the preview only when one is open; safe to call with none.
    void cerrarReporte()
    {
        if (frmReporte* r = reporte())
            r->close();
    }

    void imprimir(const QString& boton)
    {
        // Closing any earlier preview first means reporte() after the click returns a window this
        // click opened, or null when the click printed nothing.
        cerrarReporte();
        // A preview that closes during the wait ends it as done, which is why it is held in a
        // QPointer; no preview at all skips the wait.
        clic(w, boton);
        // The preview comes to the front with the keyboard, the first thing
        // the user sees: the form under it takes nothing until it is closed.
        if (QPointer<frmReporte> r = reporte())
            QVERIFY2(esperarHasta([r] { return !r || tieneElTeclado(r); }), "la vista previa no toma el teclado");
        // With KOLMO_PDF set, the preview is saved in that folder under its template's last path
        // part plus ".pdf", e.g. a template ending in /Diploma.rpt gives Diploma.rpt.pdf.
        if (frmReporte* r = reporte(); r && !qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            r->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QLatin1Char('/') + r->plantilla().section('/', -1)
                          + QStringLiteral(".pdf"));
        // The form is grabbed even when no preview opened; each print overwrites the same
        // panel.png.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/panel.png"));
    }

private slots:
    // The application comes first because the two exec calls write into its databases; reptit
    // starts as "viejo" everywhere so untouched columns stay visible after a print.
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        llenarReptit(QStringLiteral("viejo"));
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion = ?"),
                                {QStringLiteral("Instituto San Martín")});
        // The form is shown on toolbar button 4's panel and given Funes and 5 March 2012, from
        // which every expected place-and-date text is built; Command5 is clicked last.
        w = new OtrosForm;
        w->show();
        clic(w, "Toolbar1(4)");
        escribir(w, "Text4", QStringLiteral("Funes"));
        control<QDateEdit>(w, "DTPicker2")->setDate(QDate(2012, 3, 5));
        clic(w, "Command5");
    }

    // Reverse of init: report closed, form deleted, then the application, so no window is left
    // when the application goes.
    void cleanup()
    {
        cerrarReporte();
        delete w.data();
        app.reset();
    }

    // Each award fills its title and body lines; the plain diploma writes its
    // columns and leaves the others as the last print left them.
    void diplomaPorTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("linea1");
        QTest::addColumn<QString>("linea2");
        // Each row gives the combo text, the title expected in Dato1, and the two body lines
        // expected in Dato5 and Dato6.
        QTest::newRow("terminación") << "Terminación de Estudio" << "Certificado de Terminación de Estudio"
                                     << "Ha finalizado en esta Instutucion los estudios de:  "
                                     << "Bachiller con Orientación en Economía";
        QTest::newRow("promedio") << "Mejor Promedio" << "Certificado de Mejor Promedio"
                                  << "Ha obtenido en el presente ciclo lectivo el:" << "MEJOR PROMEDIO";
        QTest::newRow("jardín") << "Junto a Nosotros desde Jardín" << "Junto a Nosotros desde Jardín"
                                << "Cursó todos sus estudios en esta Institución" << "ACOMPAÑANDONOS DESDE JARDÍN";
    }

    void diplomaPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, linea1);
        QFETCH(QString, linea2);
        elegirTipo(w, tipo);
        // This label text is copied unchanged into Dato3 and must also appear on the page.
        control<QLabel>(w, "Label16")->setText(QStringLiteral("PÉREZ Ana de 5° Año"));
        imprimir(QStringLiteral("Command7"));
        // The print must raise no message box.
        QVERIFY(app->mensajes.isEmpty());
        // Built from init's Funes and 5 March 2012 with the month written out.
        const QString lugar = QStringLiteral("Se extiende la presente en: Funes, el 5 de Marzo de 2012");
        // Dato4 and Dato8 to Dato10 still hold "viejo": this award writes columns 0 to 3 and 5 to
        // 7, with a fixed "Se hace constar que" in Dato2.
        QCOMPARE(reptit(), (QStringList{"Instituto San Martín", titulo, "Se hace constar que", "PÉREZ Ana de 5° Año",
                                        "viejo", linea1, linea2, lugar, "viejo", "viejo", "viejo"}));
        // Only the file name is compared, so the reports folder's location does not matter.
        QCOMPARE(reporte()->plantilla().section('/', -1), QStringLiteral("Diploma.rpt"));
        for (const QString& t : {titulo, QStringLiteral("PÉREZ Ana de 5° Año"), linea2, lugar})
            QVERIFY2(impreso().contains(t), qPrintable(t));
        // contains on a QStringList matches whole entries, so this fails only if some laid-out
        // text is exactly "viejo".
        QVERIFY(!impreso().contains(QStringLiteral("viejo")));
    }

    // Front and back of the vocational certificate, with their padded month
    // texts; the place-and-date line on screen stays as built.
    void formacionProfesional()
    {
        elegirTipo(w, QStringLiteral("Formación profesional"));
        // Picking this kind shows the Reverso button that prints the back.
        QVERIFY(control(w, "Reverso")->isVisible());
        alumnoVocacional();
        // Taken before printing so the checks after each print prove neither print rewrote the
        // label.
        const QString lugar = control<QLabel>(w, "LugaryFecha")->text();
        imprimir(QStringLiteral("Command7"));
        // Only Dato0 to Dato7 are checked for the front; the duration is padded with dashes and
        // the date spread out with runs of spaces between its parts.
        QCOMPARE(reptit().mid(0, 8),
                 (QStringList{"ha completado y aprobado el Curso de FORMACION PROFESIONAL de",
                              "POR TANTO, se le otorga el presente CERTIFICADO DE ", "POR CUANTO", "Ana Pérez", "Funes",
                              "Seiscientas Horas---------------", "Ceramista Industrial",
                              "5        de        Marzo        de    2012"}));
        QCOMPARE(control<QLabel>(w, "LugaryFecha")->text(), lugar);
        // The back's boxes are typed into once the front's preview is closed.
        cerrarReporte();
        // On the back these land swapped: "Rosario" in Dato0, "401" in Dato1.
        escribir(w, "Rdip(0)", QStringLiteral("401"));
        escribir(w, "Rdip(1)", QStringLiteral("Rosario"));
        imprimir(QStringLiteral("Reverso"));
        // Dato2 is a fixed caption; the date appears twice, padded in Dato7 and plain in Dato10.
        QCOMPARE(reptit(), (QStringList{"Rosario", "401", "Apellido y Nombres", "Pérez Ana", "40111222", "RENAPER",
                                        "2008", "5 de  Marzo      de  2012", "F-3", "R-15", "5 de Marzo de 2012"}));
        QCOMPARE(control<QLabel>(w, "LugaryFecha")->text(), lugar);
        QCOMPARE(reporte()->plantilla().section('/', -1), QStringLiteral("DiplomaFP2.rpt"));
        // The page texts are joined with spaces so the number is found even inside a longer text.
        QVERIFY(impreso().join(' ').contains(QStringLiteral("40111222")));
    }

    // On blank paper both sides carry the duration and the date without the
    // form's padding, and the front its title and school; the pre-printed
    // form's templates print the padded texts as they come.
    void formacionProfesionalImpresa_data()
    {
        QTest::addColumn<QString>("preimpreso");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("aparece");
        QTest::addColumn<QStringList>("noAparece");
        // An empty preimpreso keeps the installed templates; a name makes the row swap in that
        // template's pre-printed variant.
        QTest::newRow("anverso en blanco")
            << "" << "Command7"
            << QStringList{"CERTIFICADO DE FORMACIÓN PROFESIONAL", "Instituto San Martín", "POR CUANTO", "Ana Pérez",
                           "Seiscientas Horas", "Ceramista Industrial", "Dado en Funes, el 5 de Marzo de 2012"}
            << QStringList{"--", "  "};
        // noAparece is searched as a substring, so two spaces anywhere mean padding survived; the
        // blank back must show the plain date.
        QTest::newRow("reverso en blanco") << "" << "Reverso"
                                           << QStringList{"Fecha: 5 de Marzo de 2012", "D.N.I. 40111222"}
                                           << QStringList{"  "};
        // The pre-printed front keeps both padded texts and must not print the title or the
        // school.
        QTest::newRow("anverso preimpreso")
            << "DiplomaFP" << "Command7"
            << QStringList{"Seiscientas Horas---------------", "Dado en Funes, el 5        de        Marzo        de    2012"}
            << QStringList{"CERTIFICADO DE FORMACIÓN PROFESIONAL", "Instituto San Martín"};
        // An empty noAparece list makes the second check loop skip for this row.
        QTest::newRow("reverso preimpreso") << "DiplomaFP2" << "Reverso"
                                            << QStringList{"Fecha: 5 de  Marzo      de  2012"} << QStringList{};
    }

    void formacionProfesionalImpresa()
    {
        QFETCH(QString, preimpreso);
        QFETCH(QString, boton);
        QFETCH(QStringList, aparece);
        QFETCH(QStringList, noAparece);
        // QFile::copy does not overwrite an existing file, so the template is removed first and
        // both steps must succeed.
        if (!preimpreso.isEmpty()) {
            const QString destino = CarpetaReportes() + QLatin1Char('/') + preimpreso + QStringLiteral(".rpt");
            QVERIFY(QFile::remove(destino));
            QVERIFY(QFile::copy(CarpetaReportes() + QLatin1Char('/') + preimpreso + QStringLiteral("Preimpreso.rpt"),
                                destino));
        }
        elegirTipo(w, QStringLiteral("Formación profesional"));
        // Front and back inputs are both filled so either button prints from the same data.
        alumnoVocacional();
        escribir(w, "Rdip(0)", QStringLiteral("401"));
        escribir(w, "Rdip(1)", QStringLiteral("Rosario"));
        imprimir(boton);
        const QStringList textos = impreso();
        for (const QString& t : aparece)
            QVERIFY2(textos.contains(t), qPrintable(t + QStringLiteral(" en ") + textos.join('|')));
        // Unlike the exact-entry check above, this searches all texts joined, so a fragment such
        // as "--" is caught inside a longer text.
        for (const QString& t : noAparece)
            QVERIFY2(!textos.join('|').contains(t), qPrintable(t));
        // recorte must be null for every text on page one; a failure names the text.
        for (const Informe::TextoEnPagina& t : reporte()->documento().paginas.first().textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
    }

    // No student chosen, or a back without a vocational pick: nothing is
    // printed.
    void sinAlumnoNoImprime()
    {
        // Before any student label is set, the front refuses with one message and opens no
        // preview.
        imprimir(QStringLiteral("Command7"));
        QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar el alumno con el botón \"Alumno\""});
        QVERIFY(!reporte());
        elegirTipo(w, QStringLiteral("Formación profesional"));
        control<QLabel>(w, "Label16")->setText(QStringLiteral("Ana Pérez"));
        // With the kind chosen and Label16 set but the Dat1 labels empty, the back is refused as
        // well: a second message, still no preview.
        imprimir(QStringLiteral("Reverso"));
        QCOMPARE(app->mensajes.size(), 2);
        QVERIFY(!reporte());
        // Refused prints leave reptit as init seeded it.
        QCOMPARE(reptit().first(), QStringLiteral("viejo"));
    }

    // A typed text that names no kind changes neither title nor body; the
    // panel shown again hides the vocational controls.
    void tipoEscritoYPanelOtraVez()
    {
        elegirTipo(w, QStringLiteral("Formación profesional"));
        // Text matching no combo entry, left with Tab, keeps the title and trade set by the
        // earlier pick.
        escribir(w, "Combo10", QStringLiteral("Otro"));
        pulsar(Qt::Key_Tab);
        QCOMPARE(control<QLabel>(w, "Titulo1")->text(), QStringLiteral("Formación profesional"));
        QCOMPARE(control<QLineEdit>(w, "Text3")->text(), QStringLiteral("Ceramista Industrial"));
        escribir(w, "Combo10", QStringLiteral("formación PROFESIONAL"));
        pulsar(Qt::Key_Tab);
        QVERIFY(control(w, "Reverso")->isVisible());
        // Showing the panel again hides the back's controls and puts the title back in its
        // certificate form.
        clic(w, "Toolbar1(4)");
        QVERIFY(!control(w, "Reverso")->isVisible());
        QVERIFY(!control(w, "Rdip(0)")->isVisible());
        QCOMPARE(control<QLabel>(w, "Titulo1")->text(), QStringLiteral("Certificado de Formación profesional"));
    }
};

KOLMO_TEST_MAIN(PruebasDiplomas)
#include "tst_diplomas.moc"
