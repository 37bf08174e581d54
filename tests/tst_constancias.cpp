/*
 * Tests the certificate screen Constancias: choosing a kind, picking a student or teacher in the
 * Ausente box, picking a signer in ComboAutorid, and printing. init seeds two authorities and
 * three students, one of them inactive, and each test builds a new screen in w; cleanup closes any
 * report, deletes the screen and then drops the temporary app. A print writes the single row of
 * the reptit table in the print database, sets TipoReporte and opens frmReporte, so tests read
 * reptit, the report's template and its laid-out pages. A refused print shows up as a message, no
 * report, and reptit still holding what marcarReptit put there.
 */
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "certificados/Constancias.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "shell/MenuPrinc.h"
#include "common/frmReporte.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// These are the default descriptions the screen is expected to fill in: TextoA for kind 3, TextoB
// for kind 4 and TextoC for kind 6, per cadaTipo_data.
const QString TextoA = QStringLiteral(
    "Tiene en trámite un certificado de estudio incompleto/completo hasta el   año, adeudando las siguientes "
    "asignaturas:  ,siendo el idioma cursado:  .-");
const QString TextoB = QStringLiteral(
    "Se le concede el pase a la Institución:  , adeudando las asignaturas:    .- ///  Tiene vacante reservada en "
    "esta institución para el curso: .  (Borrar o modificar lo que corresponda)");
const QString TextoC =
    QStringLiteral("Ha participado en la Jornada Docente realizada en esta institución en el dia de la fecha.-");
// This is the label of the person box for kinds 0 and 1; the other kinds show Alumno or Docente.
const QString AlumnoF4 = QStringLiteral("           Alumno (Presionar F4)");

// These are list entries in the form alumno builds for nomcomp: surname, a space, names, three
// blanks, a bar, three blanks and the course. So O'BRIEN, Ana and 3A give Obrien. Docente has no
// course part; it is the entry the teacher kinds list for crearDocentes' row.
const QString Obrien = QStringLiteral("O'BRIEN Ana   |   3A");
const QString Garcia = QStringLiteral("GARCIA Luis   |   1B");
const QString Zapata = QStringLiteral("ZAPATA Eva   |   5A");
const QString Docente = QStringLiteral("RUIZ Marta");

void alumno(qint64 legajo, const QString& apellido, const QString& nombres, const QString& dni, const QString& curso,
            const QString& descripcion, bool activo)
{
    // nomcomp repeats the text the person box lists, so a student added here can be typed or found
    // by that exact string.
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "dni", "curso", "DescripCurso", "activo", "nomcomp"},
                {legajo, apellido, nombres, dni, curso, descripcion, activo,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral("   |   ") + curso});
}

void crearDocentes()
{
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "dni"}, {7, "RUIZ", "Marta", "20333444"});
}

// The one row of reptit, Dato0 to Dato10.
QStringList reptit()
{
    // The row is read from BaseImpresion, not BaseDatos, because that is where the print writes
    // it.
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("reptit"));
    QStringList datos;
    // There are eleven fields. As cadaTipo reads them: 0 is the addressee, 1 the surname, 2 the
    // names, 3 the DNI, 4 the course or description, 5 the post, 6 the date in words, 7 the
    // signer, 8 the title, and 9 and 10 are empty.
    for (int i = 0; i <= 10; ++i)
        datos << rs.field(QStringLiteral("Dato%1").arg(i)).toText();
    return datos;
}

void marcarReptit()
{
    // Marking three fields lets a test tell a print that rewrote the row (cadaTipo expects 9 and
    // 10 empty afterwards) from a refused one that left 'viejo'.
    Module1::BaseImpresion.exec(QStringLiteral("UPDATE reptit SET Dato0 = 'viejo', Dato9 = 'viejo', Dato10 = 'viejo'"));
}

frmReporte* reporte()
{
    // The result is null when no report window is open, which is how tests check that a print was
    // refused.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

void cerrarReporte()
{
    if (frmReporte* r = reporte())
        r->close();
}

ComboAutocompletar* persona(QWidget* w)
{
    return control<ComboAutocompletar>(w, QStringLiteral("Ausente"));
}

void elegirTipo(QWidget* w, int tipo)
{
    auto* combo = control<QComboBox>(w, QStringLiteral("TipoCon"));
    // setCurrentIndex alone does not emit activated, which Qt raises only for user choices, so the
    // signal is sent by hand to run the screen's handler.
    combo->setCurrentIndex(tipo);
    emit combo->activated(tipo);
}

// Typed and confirmed with Enter.
void enter(QWidget* w, const QString& texto)
{
    escribir(w, QStringLiteral("Ausente"), texto);
    pulsar(Qt::Key_Return);
}

void elegirAutoridad(QWidget* w, int indice)
{
    auto* combo = control<QComboBox>(w, QStringLiteral("ComboAutorid"));
    // This works like elegirTipo. In the order init adds them, index 0 is María D'Angelo,
    // Directora, and index 1 is Juan Pérez, Secretaria del Nivel Secundario.
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

QString texto(QWidget* w, const QString& nombre)
{
    // Fields are either labels or line edits; anything that is not a label is read as a QLineEdit.
    if (auto* l = qobject_cast<QLabel*>(control(w, nombre)))
        return l->text();
    return control<QLineEdit>(w, nombre)->text();
}

}

class PruebasConstancias : public QObject {
    Q_OBJECT

private:
    // The app is recreated for each test, so app->mensajes holds only that test's messages.
    std::unique_ptr<AppTemporal> app;
    // w is a QPointer, so cleanup's delete does nothing when no screen was made or the screen is
    // already destroyed, because the pointer then reads null.
    QPointer<Constancias> w;

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        // destinatarioEnBlanco checks that the apostrophe in D'Angelo comes through the print
        // unchanged.
        agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"},
                    {QStringLiteral("María D'Angelo"), QStringLiteral("Directora")});
        agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"},
                    {QStringLiteral("Juan Pérez"), QStringLiteral("Secretaria del Nivel Secundario")});
        // Legajos 301 and 101 are active and 501 is inactive. Kinds that list only active students
        // therefore offer Garcia and Obrien, in that order, and the other student kinds add
        // Zapata.
        alumno(301, QStringLiteral("O'BRIEN"), QStringLiteral("Ana"), QStringLiteral("40111222"), QStringLiteral("3A"),
               QStringLiteral("3° Año A"), true);
        alumno(101, QStringLiteral("GARCIA"), QStringLiteral("Luis"), QStringLiteral("41222333"), QStringLiteral("1B"),
               QStringLiteral("1° Año B"), true);
        alumno(501, QStringLiteral("ZAPATA"), QStringLiteral("Eva"), QStringLiteral("39000111"), QStringLiteral("5A"),
               QStringLiteral("5° Año A"), false);
    }

    void cleanup()
    {
        // The report is closed first because closing it touches the screen's print button; then
        // the screen is deleted, then the app.
        cerrarReporte();
        delete w.data();
        app.reset();
    }

    void cargaSinTipoNiPersona()
    {
        w = new Constancias;
        w->show();
        // -1 means no kind has been chosen yet.
        QCOMPARE(w->TipoConstancia, -1);
        QCOMPARE(texto(w, "LblTitulo"), QStringLiteral("Seleccionar Tipo de Constancia"));
        QCOMPARE(texto(w, "TextPresent"), QStringLiteral("Quien corresponda"));
        QCOMPARE(texto(w, "Info"), FechaEnPalabras(QDate::currentDate()));
        // The person box stays disabled until a kind is chosen.
        QVERIFY(!persona(w)->isEnabled());
        QVERIFY(!control(w, "lbelSeleccionar")->isVisible());
        QVERIFY(control(w, "TextDescr1")->isVisible());
        QVERIFY(control(w, "Entrada")->isVisible());
        QCOMPARE(control<QComboBox>(w, "TipoCon")->currentText(), QString());
        auto* autoridades = control<QComboBox>(w, "ComboAutorid");
        // Both authorities are loaded, but neither is preselected.
        QCOMPARE(autoridades->count(), 2);
        QCOMPARE(autoridades->itemText(0), QStringLiteral("María D'Angelo"));
        QCOMPARE(autoridades->currentText(), QString());
        // No placeholder text waits in the hidden boxes to be printed.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(texto(w, QStringLiteral("Dato(%1)").arg(i)), QString());
    }

    void cadaTipo_data()
    {
        // The columns are: kind index, title, person label, people listed, whether the description
        // shows, its text after the choice, the TipoReporte key, the template file and the
        // expected Dato4.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QStringList>("personas");
        QTest::addColumn<bool>("descripcionVisible");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("dato4");

        const QStringList activos{Garcia, Obrien};
        const QStringList todos{Garcia, Obrien, Zapata};
        const QStringList docentes{Docente};
        // The description box held "previo" before each choice.
        QTest::newRow("0 alumno regular") << 0 << "Constancia de Alumno Regular" << AlumnoF4 << activos << false
                                          << "previo" << "Constancias" << "Constanc.rpt" << "1° Año B";
        // Kinds 0 and 1 print the student's course as Dato4 and use Constanc.rpt. Kind 5 uses
        // Constanc2.rpt. Kinds 2, 3, 4, 6 and 7 use ConstGene.rpt under the key Gene. Every kind
        // except 0 and 1 prints the description box as Dato4.
        QTest::newRow("1 salario familiar") << 1 << "Constancia de Salario Familiar" << AlumnoF4 << activos << false
                                            << "" << "Constancias" << "Constanc.rpt" << "1° Año B";
        // Kinds 0 to 4 list students and kinds 5 to 7 list teachers; kinds 3 and 4 also list the
        // inactive Zapata.
        QTest::newRow("2 general alumnos") << 2 << "Constancia General" << "Alumno" << activos << true << ""
                                           << "Gene" << "ConstGene.rpt" << "";
        QTest::newRow("3 título en trámite") << 3 << "Constancia de Título en Trámite" << "Alumno" << todos << true
                                             << TextoA << "Gene" << "ConstGene.rpt" << TextoA;
        QTest::newRow("4 pase") << 4 << "Solicitud/Concesión de Pase" << "Alumno" << todos << true << TextoB << "Gene"
                                << "ConstGene.rpt" << TextoB;
        QTest::newRow("5 profesor") << 5 << "Constancia de Profesor" << "Docente" << docentes << false << "previo"
                                    << "ConsProfesor" << "Constanc2.rpt" << "previo";
        QTest::newRow("6 jornada") << 6 << "Constancia de Jornada" << "Docente" << docentes << true << TextoC << "Gene"
                                   << "ConstGene.rpt" << TextoC;
        QTest::newRow("7 general docentes") << 7 << "Constancia General" << "Docente" << docentes << true << ""
                                            << "Gene" << "ConstGene.rpt" << "";
    }

    // What each kind sets up, and the row and key its print writes.
    void cadaTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, etiqueta);
        QFETCH(QStringList, personas);
        QFETCH(bool, descripcionVisible);
        QFETCH(QString, descripcion);
        QFETCH(QString, clave);
        QFETCH(QString, plantilla);
        QFETCH(QString, dato4);
        crearDocentes();
        w = new Constancias;
        w->show();
        // The box is filled before the choice to show what each kind does with it. Kinds 0 and 5
        // keep it, kinds 1, 2 and 7 clear it, and kinds 3, 4 and 6 put their default text in.
        escribir(w, "TextDescr1", QStringLiteral("previo"));
        elegirTipo(w, tipo);

        QCOMPARE(w->TipoConstancia, tipo);
        QCOMPARE(texto(w, "LblTitulo"), titulo);
        QCOMPARE(texto(w, "lbelSeleccionar"), etiqueta);
        QVERIFY(!control(w, "Entrada")->isVisible());
        QVERIFY(persona(w)->isEnabled());
        QStringList lista;
        for (int i = 0; i < persona(w)->count(); ++i)
            lista << persona(w)->itemText(i);
        QCOMPARE(lista, personas);
        QCOMPARE(control(w, "TextDescr1")->isVisible(), descripcionVisible);
        QCOMPARE(control(w, "LbeDescrip")->isVisible(), descripcionVisible);
        QCOMPARE(control<QPlainTextEdit>(w, "TextDescr1")->toPlainText(), descripcion);

        // This takes the first listed person: Garcia for the student kinds and Ruiz for the
        // teacher kinds.
        enter(w, personas.first());
        // Index 1 is used so that the printed post must follow the second authority, not the
        // first.
        elegirAutoridad(w, 1);
        escribir(w, "TextPresent", QStringLiteral("ANSES"));
        marcarReptit();
        clic(w, "btonImprimir");

        QVERIFY(app->mensajes.isEmpty());
        // Kinds 5 and up list teachers.
        const bool docente = tipo >= 5;
        // For kind 0 the expected row is: ANSES, GARCIA, Luis, 41222333, 1° Año B, the second
        // authority's post, today in words, Juan Pérez, the title, and then Dato9 and Dato10
        // emptied of 'viejo'.
        QCOMPARE(reptit(), (QStringList{"ANSES", docente ? "RUIZ" : "GARCIA", docente ? "Marta" : "Luis",
                                        docente ? "20333444" : "41222333", dato4, "Secretaria del Nivel Secundario",
                                        FechaEnPalabras(QDate::currentDate()), "Juan Pérez", titulo, "", ""}));
        // TipoReporte is a global set by the print, so it is checked right after the click.
        QCOMPARE(TipoReporte, clave);
        QVERIFY(reporte());
        QCOMPARE(QFileInfo(reporte()->plantilla()).fileName(), plantilla);
        QVERIFY(reporte()->documento().problemas.isEmpty());
        QCOMPARE(reporte()->documento().paginas.size(), 1);
        // The print button comes back when the report window closes.
        QVERIFY(!control(w, "btonImprimir")->isEnabled());
        // Closing the report re-enables the button that printing disabled.
        cerrarReporte();
        QVERIFY(control(w, "btonImprimir")->isEnabled());
    }

    void chequeosEnOrden_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("alumno");
        QTest::addColumn<QString>("presentar");
        QTest::addColumn<QString>("autoridad");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");

        // Each row fills one more field than the row before, so only the first failing check
        // speaks. The checks run in this order: kind, person, addressee, signer.
        QTest::newRow("nada elegido") << -1 << "" << "Quien corresponda" << "" << "Debe seleccionar un tipo de constancia"
                                      << "TipoCon";
        QTest::newRow("sin alumno") << 0 << "" << "" << "" << "Debe seleccionar el nombre de la lista" << "Ausente";
        QTest::newRow("sin destinatario") << 0 << Garcia << "" << ""
                                          << "Debe completar a quien se presentara la constancia" << "TextPresent";
        QTest::newRow("sin autoridad") << 0 << Garcia << "Quien corresponda" << ""
                                       << "Debe seleccionar la autoridad que validará la constancia" << "ComboAutorid";
    }

    void chequeosEnOrden()
    {
        QFETCH(int, tipo);
        QFETCH(QString, alumno);
        QFETCH(QString, presentar);
        QFETCH(QString, autoridad);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        w = new Constancias;
        w->show();
        if (tipo >= 0)
            elegirTipo(w, tipo);
        if (!alumno.isEmpty())
            enter(w, alumno);
        escribir(w, "TextPresent", presentar);
        // Writing an empty text leaves no signer chosen.
        escribir(w, "ComboAutorid", autoridad);
        marcarReptit();
        clic(w, "btonImprimir");

        QCOMPARE(app->textosMensajes(), QStringList{mensaje});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Mensaje del Sistema"));
        QCOMPARE(app->mensajes.first().icono, QMessageBox::Information);
        QWidget* enfocado = w->focusWidget();
        QVERIFY(enfocado);
        // Focus may land on the line edit inside an editable combo box, hence the parent check.
        QVERIFY2(enfocado == control(w, foco) || enfocado->parentWidget() == control(w, foco),
                 qPrintable(enfocado->objectName()));
        QVERIFY(!reporte());
        // The row still reads 'viejo', because a refused print writes nothing.
        QCOMPARE(reptit().first(), QStringLiteral("viejo"));
    }

    // Blanks count as text: an addressee of blanks is printed as it is.
    void destinatarioEnBlanco()
    {
        w = new Constancias;
        w->show();
        elegirTipo(w, 0);
        enter(w, Obrien);
        escribir(w, "TextPresent", QStringLiteral("   "));
        elegirAutoridad(w, 0);
        clic(w, "btonImprimir");
        QVERIFY(app->mensajes.isEmpty());
        const QStringList datos = reptit();
        QCOMPARE(datos.at(0), QStringLiteral("   "));
        // The apostrophes of the student and of the signer go through unharmed.
        QCOMPARE(datos.at(1), QStringLiteral("O'BRIEN"));
        QCOMPARE(datos.at(7), QStringLiteral("María D'Angelo"));
        QCOMPARE(datos.at(5), QStringLiteral("Directora"));
    }

    // At the keyboard: Esc closes the list of a whole name typed in lower
    // case, not the screen; Enter loads the student; the print takes that
    // name.
    void nombreTecleado()
    {
        w = new Constancias;
        w->show();
        elegirTipo(w, 0);
        enfocar(persona(w));
        // The name is typed in lower case; the box then shows the entry in its listed case and
        // opens its list.
        teclear(Obrien.toLower());
        QCOMPARE(persona(w)->currentText(), Obrien);
        QVERIFY(persona(w)->listaDesplegada());
        // Esc is taken by the open list, so the screen stays up.
        pulsar(Qt::Key_Escape);
        QVERIFY(!persona(w)->listaDesplegada());
        QVERIFY(w->isVisible());
        // Return then loads the person, which fills Dato(1).
        pulsar(Qt::Key_Return);
        QCOMPARE(texto(w, "Dato(1)"), QStringLiteral("O'BRIEN"));
        elegirAutoridad(w, 0);
        clic(w, "btonImprimir");
        QVERIFY(app->mensajes.isEmpty());
        QCOMPARE(reptit().mid(1, 3), (QStringList{"O'BRIEN", "Ana", "40111222"}));
    }

    // The certificate is for the person the box names, loaded for that name.
    void personaNoConfirmada_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("nombre escrito sin Enter") << "escrito";
        QTest::newRow("cambio de tipo, mismo nombre escrito") << "tipo";
        QTest::newRow("Enter de un nombre inexistente") << "inexistente";
    }

    void personaNoConfirmada()
    {
        QFETCH(QString, caso);
        w = new Constancias;
        w->show();
        elegirTipo(w, 0);
        enter(w, Garcia);
        QCOMPARE(texto(w, "Dato(1)"), QStringLiteral("GARCIA"));
        // Each case leaves the box text unconfirmed for a loaded person: another name typed
        // without Enter, the same name retyped after a change of kind, or an unknown name
        // confirmed with Enter.
        if (caso == QLatin1String("escrito")) {
            escribir(w, QStringLiteral("Ausente"), Obrien);
        } else if (caso == QLatin1String("tipo")) {
            elegirTipo(w, 1);
            escribir(w, QStringLiteral("Ausente"), Garcia);
        } else {
            enter(w, QStringLiteral("NADIE"));
            // The unknown name is refused on Enter with its own message, which is cleared so that
            // only the print's message is compared.
            QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar el nombre de un alumno válido"});
            app->mensajes.clear();
        }
        elegirAutoridad(w, 0);
        marcarReptit();
        clic(w, "btonImprimir");
        QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar el nombre de la lista"});
        QVERIFY(!reporte());
        QCOMPARE(reptit().first(), QStringLiteral("viejo"));
    }

    void personaElegidaDeLaLista()
    {
        w = new Constancias;
        w->show();
        // Kind 3 lists every student, so the inactive Zapata can be picked.
        elegirTipo(w, 3);
        enter(w, Garcia);
        const int zapata = persona(w)->findText(Zapata);
        persona(w)->setCurrentIndex(zapata);
        // elegida is emitted by hand after setting the index, the way a pick from the list would
        // emit it.
        emit persona(w)->elegida(zapata);
        QCOMPARE(texto(w, "Dato(1)"), QStringLiteral("ZAPATA"));
        // The on-screen Dato(4) shows the course here, even though kind 3 prints the description
        // as Dato4.
        QCOMPARE(texto(w, "Dato(4)"), QStringLiteral("5° Año A"));
        // Picking a person leaves the default addressee in place.
        QCOMPARE(texto(w, "Dato(0)"), QStringLiteral("Quien corresponda"));
        elegirAutoridad(w, 0);
        clic(w, "btonImprimir");
        QVERIFY(app->mensajes.isEmpty());
        QCOMPARE(reptit().mid(1, 3), (QStringList{"ZAPATA", "Eva", "39000111"}));
    }

    // The post line printed is the one of the name in the signer box at print
    // time, also when it was typed; a name that is no authority has none. Two
    // posts of one person are two entries, each shown with its post: the one
    // named is printed, under the person's own name; the name alone names
    // both and is refused.
    void cargoDelFirmante_data()
    {
        // The columns are: what is typed in the signer box, whether Juan Pérez gets a second post,
        // the signer printed and the post printed.
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<bool>("dosCargos");
        QTest::addColumn<QString>("firma");    // empty when refused
        QTest::addColumn<QString>("cargo");
        QTest::newRow("otra autoridad escrita") << "Juan Pérez" << false << "Juan Pérez"
                                                << "Secretaria del Nivel Secundario";
        // Upper case without the accent still matches Juan Pérez, and the authority's own spelling
        // is what gets printed.
        QTest::newRow("otra autoridad, otras mayúsculas") << "JUAN PEREZ" << false << "Juan Pérez"
                                                          << "Secretaria del Nivel Secundario";
        QTest::newRow("nombre que no es autoridad") << "Pedro Gómez" << false << "Pedro Gómez" << "";
        // With two posts, typing the name followed by one post in brackets selects that post.
        QTest::newRow("dos cargos, el segundo") << "Juan Pérez (Rector)" << true << "Juan Pérez" << "Rector";
        QTest::newRow("dos cargos, el nombre solo") << "Juan Pérez" << true << "" << "";
    }

    void cargoDelFirmante()
    {
        QFETCH(QString, escrito);
        QFETCH(bool, dosCargos);
        QFETCH(QString, firma);
        QFETCH(QString, cargo);
        // This adds Rector as a second row under the same name.
        if (dosCargos)
            agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"},
                        {QStringLiteral("Juan Pérez"), QStringLiteral("Rector")});
        w = new Constancias;
        w->show();
        elegirTipo(w, 0);
        enter(w, Garcia);
        elegirAutoridad(w, 0);
        // A signer was picked first, so Directora shows; the name typed next must replace it at
        // print time.
        QCOMPARE(texto(w, "Dato(5)"), QStringLiteral("Directora"));
        escribir(w, "ComboAutorid", escrito);
        marcarReptit();
        clic(w, "btonImprimir");
        if (firma.isEmpty()) {
            QCOMPARE(app->textosMensajes(),
                     QStringList{QStringLiteral("Hay más de una entrada \"%1\" en la lista de \"Autoridad que "
                                                "suscribe\". Elija de la lista la que corresponde.")
                                     .arg(escrito)});
            // Focus goes back to the signer box so the user can pick there.
            QCOMPARE(QApplication::focusWidget(), control(w, "ComboAutorid"));
            QVERIFY(!reporte());
            QCOMPARE(reptit().first(), QStringLiteral("viejo"));
            return;
        }
        QVERIFY(app->mensajes.isEmpty());
        QCOMPARE(reptit().at(5), cargo);
        QCOMPARE(reptit().at(7), firma);
    }

    // Without teachers on file, teacher kinds offer nobody: a name typed is
    // refused, and nothing is printed.
    void sinDocentes()
    {
        w = new Constancias;
        w->show();
        // crearDocentes is not called here, so the teacher list is empty.
        elegirTipo(w, 5);
        QCOMPARE(persona(w)->count(), 0);
        QVERIFY(persona(w)->isEnabled());
        enter(w, Docente);
        elegirAutoridad(w, 0);
        clic(w, "btonImprimir");
        // There are two messages: one on Enter for the unknown teacher, and one at print time for
        // the missing pick.
        QCOMPARE(app->textosMensajes(), (QStringList{"Debe seleccionar el nombre de un docente válido",
                                                     "Debe seleccionar el nombre de la lista"}));
        QVERIFY(!reporte());
    }

    void textoDeLaConstancia_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("alumno regular")
            << 0 << Obrien
            << QStringList{"Constancia de Alumno Regular",
                           "Se hace constar que O'BRIEN, Ana, D.N.I. N° 40111222, es alumno/a regular de este "
                           "establecimiento, cursando 3° Año A en el presente ciclo lectivo."};
        QTest::newRow("profesor") << 5 << Docente
                                  << QStringList{"Constancia de Profesor",
                                                 "Se hace constar que el/la Prof. RUIZ, Marta, D.N.I. N° 20333444, "
                                                 "se desempeña como docente en este establecimiento."};
        QTest::newRow("jornada") << 6 << Docente
                                 << QStringList{"Constancia de Jornada",
                                                "Se hace constar que RUIZ, Marta, D.N.I. N° 20333444:", TextoC};
    }

    // The laid-out certificate: title, body, closing and the signer.
    void textoDeLaConstancia()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nombre);
        QFETCH(QStringList, textos);
        crearDocentes();
        w = new Constancias;
        w->show();
        elegirTipo(w, tipo);
        enter(w, nombre);
        escribir(w, "TextPresent", QStringLiteral("Quien corresponda"));
        elegirAutoridad(w, 0);
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        // This reads the laid-out report back as text, not the reptit row.
        const Informe::Documento& doc = reporte()->documento();
        QVERIFY(doc.problemas.isEmpty());
        QCOMPARE(doc.paginas.size(), 1);
        // Wrapped paragraphs come out line by line.
        const QString impresos = doc.paginas.first().textosPlanos().join(QLatin1Char(' '));
        // Every certificate ends with a closing line naming the addressee and today's date in
        // words, followed by the name and post of authority 0.
        textos << QStringLiteral("A pedido del/de la interesado/a y para ser presentada ante Quien corresponda, se "
                                 "extiende la presente el %1.")
                      .arg(FechaEnPalabras(QDate::currentDate()))
               << QStringLiteral("María D'Angelo") << QStringLiteral("Directora");
        // std::as_const keeps the range loop from detaching the list.
        for (const QString& t : std::as_const(textos))
            QVERIFY2(impresos.contains(t), qPrintable(impresos));
    }

    // The description keeps 305 characters, and the longest one still wraps
    // on the certificate's single page.
    void descripcionMasLarga()
    {
        w = new Constancias;
        w->show();
        elegirTipo(w, 2);
        // Fifty words of eight characters each make 400 characters.
        escribir(w, "TextDescr1", QStringLiteral("palabra ").repeated(50));
        // The box keeps 305 characters: thirty-eight copies of 'palabra ' make 304, plus the 'p'
        // of the next one.
        QCOMPARE(control<QPlainTextEdit>(w, "TextDescr1")->toPlainText().size(), 305);
        enter(w, Garcia);
        elegirAutoridad(w, 0);
        clic(w, "btonImprimir");
        // Dato4 holds all 305 characters.
        QCOMPARE(reptit().at(4).size(), 305);
        QVERIFY(reporte());
        QVERIFY(reporte()->documento().problemas.isEmpty());
        QCOMPARE(reporte()->documento().paginas.size(), 1);
        const QString impresos = reporte()->documento().paginas.first().textosPlanos().join(QLatin1Char(' '));
        // The thirty-eight whole words, trimmed of the last blank, must appear together once the
        // wrapped lines are joined with spaces.
        QVERIFY(impresos.contains(QStringLiteral("palabra ").repeated(38).trimmed()));
    }

    // Who a current student's certificate takes: active, and not left by
    // the certificate's day (today, the date it prints), as the day's
    // attendance takes him. By every route a user takes: picked from the
    // list, typed whole and confirmed with Enter, or current when picked
    // and changed by another PC before the print. Refused, one message per
    // action says why, and nothing is printed; the other kinds still print
    // a student who left.
    void alumnoVigente_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("activo");
        QTest::addColumn<QDate>("egreso");  // null: none
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("motivo"); // empty: printed

        // Dates are relative to today, so the case 'egresa ese día' sits exactly on the boundary.
        const QDate hoy = QDate::currentDate();
        const struct {
            const char* caso;
            bool activo;
            QDate egreso;
        } casos[] = {{"activo sin egreso", true, QDate()},
                     {"egresó hace dos meses", true, hoy.addMonths(-2)},
                     {"egresa ese día", true, hoy},
                     {"no activo", false, QDate()},
                     {"egresa después del día", true, hoy.addMonths(1)}};
        const struct {
            int tipo;
            const char* nombre;
        } tipos[] = {{0, "alumno regular"}, {1, "salario familiar"}, {2, "general"}};
        for (const auto& t : tipos) {
            for (const auto& c : casos) {
                QString motivo;
                // Only kinds 0 and 1 refuse: first for being inactive, then for a leaving date on
                // or before today; a date after today passes. For example, a student who left two
                // months ago gives 'egresó el ' followed by that date as dd/MM/yyyy.
                if (t.tipo <= 1 && !c.activo)
                    motivo = QStringLiteral("no es alumno/a activo/a");
                else if (t.tipo <= 1 && c.egreso.isValid() && c.egreso <= hoy)
                    motivo = QStringLiteral("egresó el ") + c.egreso.toString(QStringLiteral("dd/MM/yyyy"));
                // The general certificate lists active students only.
                if (t.tipo == 2 && !c.activo)
                    continue;
                // Every case runs by every route. Kinds 0 and 1 give five cases each and kind 2
                // gives four, times three routes, for 42 rows.
                for (const char* via : {"lista", "enter", "otra terminal"})
                    QTest::addRow("%s, %s, %s", t.nombre, c.caso, via)
                        << t.tipo << c.activo << c.egreso << QString::fromLatin1(via) << motivo;
            }
        }
    }

    void alumnoVigente()
    {
        QFETCH(int, tipo);
        QFETCH(bool, activo);
        QFETCH(QDate, egreso);
        QFETCH(QString, via);
        QFETCH(QString, motivo);
        // This is the entry alumno builds for legajo 601.
        const QString salas = QStringLiteral("SALAS Eva   |   4B");
        const QString fijar = QStringLiteral("update alumnos set activo = ?, fegreso = ? where legajo = 601");
        // A null QVariant stores no leaving date.
        const QVariantList valores{activo, egreso.isValid() ? QVariant(egreso) : QVariant()};
        alumno(601, QStringLiteral("SALAS"), QStringLiteral("Eva"), QStringLiteral("42000601"), QStringLiteral("4B"),
               QStringLiteral("4° Año B"), true);
        // For the list and Enter routes, the state is set before the screen fills its list; for
        // the other-terminal route, it is applied later, after the pick.
        if (via != QLatin1String("otra terminal"))
            Module1::BaseDatos.exec(fijar, valores);
        w = new Constancias;
        w->show();
        elegirTipo(w, tipo);
        const QString titulo = texto(w, "LblTitulo");
        elegirAutoridad(w, 0);
        marcarReptit();
        // The row is saved as marked, to show later that a refused print left it alone.
        const QStringList antes = reptit();
        const bool rechazado = !motivo.isEmpty();
        enfocar(persona(w));
        if (via == QLatin1String("enter")) {
            teclear(salas);
            pulsar(Qt::Key_Delete);
        } else {
            // After typing 'sal', the box shows SALAS's full entry when he is listed and stays at
            // 'sal' when he is not, as checked below.
            teclear(QStringLiteral("sal"));
        }
        if (via == QLatin1String("lista")) {
            // Only the students the kind takes are offered.
            QStringList ofrecidos;
            for (int i = 0; i < persona(w)->count(); ++i)
                ofrecidos << persona(w)->itemText(i);
            QCOMPARE(ofrecidos.contains(salas), !rechazado);
            QCOMPARE(persona(w)->currentText(), rechazado ? QStringLiteral("sal") : salas);
            // By this route a refused student is simply not offered, so no message appears and the
            // test ends here.
            if (rechazado) {
                QVERIFY(app->mensajes.isEmpty());
                return;
            }
        }
        pulsar(Qt::Key_Return);
        // For kind 0 and an inactive student, the message reads: "SALAS Eva   |   4B" no es
        // alumno/a activo/a: no se le puede extender la Constancia de Alumno Regular. Debe
        // seleccionar un alumno del listado.
        const QString mensaje = QStringLiteral("\"%1\" %2: no se le puede extender la %3. Debe seleccionar un alumno "
                                               "del listado.")
                                    .arg(salas, motivo, titulo);
        if (via == QLatin1String("enter") && rechazado) {
            QCOMPARE(app->textosMensajes(), QStringList{mensaje});
            // The refusal keeps focus in the person box.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(persona(w)));
            app->mensajes.clear();
        } else {
            QCOMPARE(app->textosMensajes(), QStringList());
            QCOMPARE(texto(w, "Dato(1)"), QStringLiteral("SALAS"));
        }
        // Only now, after the student was loaded, does the other PC make him inactive or set his
        // leaving date, so the print must check again.
        if (via == QLatin1String("otra terminal")) {
            OtraTerminal otra;
            otra.exec(fijar, valores);
        }
        clic(w, "btonImprimir");
        if (rechazado) {
            // The print gives the same message as the Enter route, and reptit is left untouched.
            QCOMPARE(app->textosMensajes(), QStringList{mensaje});
            QVERIFY(!reporte());
            QCOMPARE(reptit(), antes);
            return;
        }
        QCOMPARE(app->textosMensajes(), QStringList());
        QVERIFY(reporte());
        const QStringList datos = reptit();
        QCOMPARE(datos.mid(1, 3), (QStringList{"SALAS", "Eva", "42000601"}));
        // Dato6 is today's date in words, the day against which the leaving date is measured.
        QCOMPARE(datos.at(6), FechaEnPalabras(QDate::currentDate()));
        QCOMPARE(datos.at(8), titulo);
    }

    // A student made current by another PC after the list was filled, typed
    // whole: the list did not offer him, and the refusal says so rather than
    // a reason he no longer has.
    void alumnoVigenteFueraDeLaLista()
    {
        w = new Constancias;
        w->show();
        elegirTipo(w, 0);
        {
            // The other terminal has its own scope, so it is gone before typing resumes.
            OtraTerminal otra;
            otra.exec(QStringLiteral("update alumnos set activo = 1 where legajo = 501"));
        }
        enfocar(persona(w));
        teclear(Zapata);
        pulsar(Qt::Key_Return);
        // The list was filled before the change, so the refusal says that he was not listed, not
        // that he is inactive.
        QCOMPARE(app->textosMensajes(),
                 QStringList{QStringLiteral("\"ZAPATA Eva   |   5A\" no figuraba en la lista al elegir el tipo de "
                                            "constancia. Debe seleccionar un alumno del listado.")});
        app->mensajes.clear();
        // The kind chosen again lists him.
        elegirTipo(w, 0);
        enter(w, Zapata);
        QVERIFY(app->mensajes.isEmpty());
        QCOMPARE(texto(w, "Dato(1)"), QStringLiteral("ZAPATA"));
    }

    void elMenuAbreLasConstancias()
    {
        MenuPrinc menu;
        clic(&menu, "btonConst");
        // The screen is found among the open screens and handed to w, so cleanup deletes it.
        auto* abierta = Pantallas::abiertaComo<Constancias>(QStringLiteral("Constancias"));
        QVERIFY(abierta);
        w = abierta;
    }
};

KOLMO_TEST_MAIN(PruebasConstancias)
#include "tst_constancias.moc"
