/*
 * Drives the student chooser BuscaAlum against a temporary application that is seeded again for
 * each test, both through the OtrosForm that opens it and on its own. Each test opens the chooser
 * from the exam-record sheet or from the diploma panel, types into its "Ausente" box, and then
 * presses Enter or clicks "Agregar". It then checks the messages raised, whether the chooser is
 * still open, the students listed on the form and the rows written to actasv. The helpers act on
 * the form that init builds and on the sheet that init selects, so init must run first. cleanup
 * closes the chooser, then deletes the form, then the application, in that order.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/BuscaAlum.h"
#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// The course description is shared by the cursos, asignamat and alumnos rows, so the sheet, the
// students and the expected actasv DescCurso all agree.
const QString Curso = QStringLiteral("1° Año A");
// These are the texts the chooser offers. Each must match the nomcomp that alumno builds, for
// example "GARCIA" + " " + "Luis" + "   |   1A".
const QString Garcia = QStringLiteral("GARCIA Luis   |   1A");
const QString Lopez = QStringLiteral("LOPEZ Ana   |   1A");
const QString Baja = QStringLiteral("BAJA Pedro   |   1A");

// Inserts one student into alumnos. The dni is legajo times eleven, so 1201 gives 13211, which is
// the value the actasv checks expect. activo decides whether the chooser offers the student.
void alumno(qint64 legajo, const QString& apellido, const QString& nombres, const QString& sexo, bool activo)
{
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "dni", "otorgadopor", "sexo", "fnacimiento", "regegreso", "folio",
                 "curso", "DescripCurso", "activo", "nomcomp"},
                {legajo, apellido, nombres, QString::number(legajo * 11), QStringLiteral("RENAPER"), sexo,
                 QDate(2008, 3, 4), QStringLiteral("R-12"), QStringLiteral("F-7"), QStringLiteral("1A"), Curso, activo,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral("   |   1A")});
}

ComboAutocompletar* ausente(QWidget* selector)
{
    return control<ComboAutocompletar>(selector, "Ausente");
}

// Joins the text of columns 2 and 3 of each top-level row of the form's ListaVolante, giving
// entries such as "1 BAJA Pedro" with the position first.
QStringList nombresLista(QWidget* w)
{
    auto* l = control<QTreeWidget>(w, "ListaVolante");
    QStringList n;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        n << l->topLevelItem(i)->text(2) + QLatin1Char(' ') + l->topLevelItem(i)->text(3);
    return n;
}

}

class PruebasBuscaAlum : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppTemporal> app;
    QPointer<OtrosForm> w;

    // Opens the chooser from the sheet's AgregaAlum button. The returned pointer is null if no
    // BuscaAlum screen opened.
    QWidget* abrirDesdeActa()
    {
        clic(w, "AgregaAlum");
        return pantalla(QStringLiteral("BuscaAlum"));
    }

    // The chooser of the diploma panel's "Alumno", for a certificate of that kind.
    QWidget* abrirDesdeDiplomas(const QString& tipo)
    {
        clic(w, "Toolbar1(4)");
        // An empty kind leaves Combo10 untouched, which the plain diploma case relies on.
        if (!tipo.isEmpty())
            elegir(w, "Combo10", tipo);
        clic(w, "Command6");
        return pantalla(QStringLiteral("BuscaAlum"));
    }

    // The exam-record sheet of Matemática in December.
    void mostrarHoja()
    {
        clic(w, "Toolbar1(2)");
        elegir(w, "Combo3", Curso);
        elegir(w, "Combo5", QStringLiteral("Matemática"));
        elegir(w, "Combo6", QStringLiteral("Diciembre"));
    }

private slots:
    // Each test gets a fresh temporary application, so rows added by earlier tests never carry
    // over. The asignamat row ties Matemática to idmateria "1", which is the idmateria that actasv
    // rows get.
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", Curso});
        agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Matemática")});
        agregarFila(QStringLiteral("asignamat"), {"descrip", "ordenmat", "asignacion", "idmateria"},
                    {Curso, 1, QStringLiteral("Matemática"), QStringLiteral("1")});
        alumno(1201, QStringLiteral("LOPEZ"), QStringLiteral("Ana"), QStringLiteral("Femenino"), true);
        alumno(1301, QStringLiteral("GARCIA"), QStringLiteral("Luis"), QStringLiteral("Masculino"), true);
        // BAJA is inactive, so he is left out of the offered list, but he can still be added when
        // his name is typed whole.
        alumno(1401, QStringLiteral("BAJA"), QStringLiteral("Pedro"), QStringLiteral("Masculino"), false);
        w = new OtrosForm;
        w->show();
        // Selecting the sheet last means abrirDesdeActa works in every test without further setup.
        mostrarHoja();
    }

    void cleanup()
    {
        // Tests that leave the chooser open after a refusal need it closed before the form is
        // deleted.
        if (QWidget* s = pantalla(QStringLiteral("BuscaAlum")))
            s->close();
        // The QPointer goes null if a test already deleted the form, and deleting null does
        // nothing. The application is reset only after its widgets are gone.
        delete w.data();
        app.reset();
    }

    // Only active students are offered; Esc closes the list, not the window;
    // the next Esc closes the window.
    void lista()
    {
        QWidget* s = abrirDesdeActa();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Selecciona Alumno"));
        QStringList entradas;
        for (int i = 0; i < ausente(s)->count(); ++i)
            entradas << ausente(s)->itemText(i);
        // Only the two active students are listed, in alphabetical order, even though LOPEZ was
        // inserted before GARCIA.
        QCOMPARE(entradas, (QStringList{Garcia, Lopez}));
        enfocar(ausente(s));
        // Typing a letter drops the list down and completes the box. The first Esc only folds the
        // list and keeps the completion.
        teclear(QStringLiteral("g"));
        QVERIFY(ausente(s)->listaDesplegada());
        pulsar(Qt::Key_Escape);
        QVERIFY(!ausente(s)->listaDesplegada());
        QVERIFY(s->isVisible());
        QCOMPARE(ausente(s)->currentText(), Garcia);
        // With the list closed, Esc is the window's.
        pulsar(Qt::Key_Escape);
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
    }

    // Mode 0: the student joins the sheet, which the panel lists in its order.
    void agregaAlActa()
    {
        QWidget* s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        // Not active: not offered, but taken typed whole, by Enter and "Agregar".
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Baja);
        pulsar(Qt::Key_Return);
        clic(s, "Agregar");
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Garcia);
        pulsar(Qt::Key_Return);
        clic(s, "Agregar");
        QVERIFY(app->mensajes.isEmpty());
        // The form numbers its list alphabetically, while actasv below keeps the order of adding:
        // LOPEZ, BAJA, GARCIA.
        QCOMPARE(nombresLista(w), (QStringList{"1 BAJA Pedro", "2 GARCIA Luis", "3 LOPEZ Ana"}));
        QCOMPARE(control<QLineEdit>(w, "TotalActa")->text(), QStringLiteral("3"));
        // Each row copies the sheet's subject, its idmateria "1" and the "Regular" condition.
        // curso stays empty while DescCurso takes the course description, and dni is legajo times
        // eleven, so 1401 gives 15411.
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo", "nomcompl", "dni", "idmateria", "asignatura",
                                                       "condicion", "curso", "DescCurso", "sexo", "apellido",
                                                       "nombres"}),
                 (QList<QStringList>{
                     {"1201", "LOPEZ Ana", "13211", "1", "Matemática", "Regular", "", Curso, "Femenino", "LOPEZ", "Ana"},
                     {"1401", "BAJA Pedro", "15411", "1", "Matemática", "Regular", "", Curso, "Masculino", "BAJA",
                      "Pedro"},
                     {"1301", "GARCIA Luis", "14311", "1", "Matemática", "Regular", "", Curso, "Masculino", "GARCIA",
                      "Luis"}}));
    }

    void duplicado()
    {
        QWidget* s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        // A second add of the same student on the same sheet is refused with this message. The
        // chooser stays open and actasv keeps its single row.
        QCOMPARE(app->textosMensajes(), QStringList{"Alumno ya cargado como 'Ausente' en la fecha seleccionada. Por "
                                                    "favor seleccione otro alumno."});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("AUSENTE DUPLICADO"));
        QVERIFY(pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 1);
        QCOMPARE(nombresLista(w), QStringList{"1 LOPEZ Ana"});
    }

    void textoInvalido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("conEnter");
        QTest::addColumn<QString>("mensaje");
        // An empty box gets its own message. Any text that names no student gets the invalid-name
        // message, whether it ends with Enter or Agregar and whether or not it has an apostrophe.
        QTest::newRow("vacío") << "" << false << "Debe seleccionar un alumno del listado";
        QTest::newRow("desconocido") << "NADIE   |   1A" << false << "Debe seleccionar el nombre de un alumno válido";
        QTest::newRow("enter desconocido") << "NADIE" << true << "Debe seleccionar el nombre de un alumno válido";
        QTest::newRow("con apóstrofo") << "O'NADIE" << true << "Debe seleccionar el nombre de un alumno válido";
    }

    void textoInvalido()
    {
        QFETCH(QString, texto);
        QFETCH(bool, conEnter);
        QFETCH(QString, mensaje);
        QWidget* s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), texto);
        if (conEnter)
            pulsar(Qt::Key_Return);
        else
            clic(s, "Agregar");
        QCOMPARE(app->textosMensajes(), QStringList{mensaje});
        // Every refusal here has the same title, leaves the chooser open and writes nothing.
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención"));
        QVERIFY(pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 0);
    }

    void diplomas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("datos");
        // The plain diploma leaves the kind combo alone. Its name line is surname, given name and
        // course, and the six back labels are expected to read d1 to d6. The vocational one writes
        // the name as "Luis Garcia". Its back holds the name, dni 14311 (1301 times eleven),
        // issuer, birth year, regegreso and folio.
        QTest::newRow("diploma") << "" << "GARCIA Luis de 1° Año A" << QStringList{"d1", "d2", "d3", "d4", "d5", "d6"};
        QTest::newRow("formación profesional")
            << "Formación profesional" << "Luis Garcia"
            << QStringList{"Garcia Luis", "14311", "RENAPER", "2008", "R-12", "F-7"};
    }

    // From the diploma panel the pick writes its name line, and for the
    // vocational certificate the data of its back; no sheet gets a row.
    void diplomas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, linea);
        QFETCH(QStringList, datos);
        QWidget* s = abrirDesdeDiplomas(tipo);
        QVERIFY(s);
        escribir(s, QStringLiteral("Ausente"), Garcia);
        clic(s, "Agregar");
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(control<QLabel>(w, "Label16")->text(), linea);
        QStringList escritos;
        // Reads the six back labels Dat1(0) to Dat1(5) in order.
        for (int i = 0; i < 6; ++i)
            escritos << control<QLabel>(w, QStringLiteral("Dat1(%1)").arg(i))->text();
        QCOMPARE(escritos, datos);
        // The diploma pick must not add GARCIA to the sheet.
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 0);
    }

    // Cancelling a diploma pick leaves the exam-record "Agregar" adding to the sheet.
    void cancelarVuelveAlModoActa()
    {
        QWidget* s = abrirDesdeDiplomas(QStringLiteral("Formación profesional"));
        clic(s, "Cancelar");
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        // The diploma panel replaced the sheet, so the sheet is selected again before the chooser
        // is reopened from it.
        mostrarHoja();
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Garcia);
        clic(s, "Agregar");
        QCOMPARE(nombresLista(w), QStringList{"1 GARCIA Luis"});
    }

    // The chooser alone, no form open: built plain it hands back the picked
    // student and writes nothing; built with a sheet it adds the student to
    // that sheet and hands the student back.
    void soloSinPantallaQueLoAbra()
    {
        // With the form gone the chooser has no host. The QPointer nulls itself, so cleanup's
        // delete does nothing.
        delete w.data();
        auto* s = new BuscaAlum;
        s->show();
        QSignalSpy elegido(s, &BuscaAlum::elegida);
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        QCOMPARE(elegido.size(), 1);
        // The signal carries a PersonaElegida as its first argument, and legajo 1201 is LOPEZ.
        QCOMPARE(qvariant_cast<PersonaElegida>(elegido.first().first()).legajo, qint64(1201));
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 0);

        // The checks below read the four HojaActa fields as course, subject, condition and
        // idmateria. "Libre" lands in condicion, and "1" lands both in the CMV box and in
        // idmateria.
        s = new BuscaAlum(HojaActa{Curso, QStringLiteral("Matemática"), QStringLiteral("Libre"), QStringLiteral("1")});
        s->show();
        QSignalSpy agregado(s, &BuscaAlum::elegida);
        QCOMPARE(control<QLineEdit>(s, "CMV")->text(), QStringLiteral("1"));
        escribir(s, QStringLiteral("Ausente"), Garcia);
        clic(s, "Agregar");
        QCOMPARE(agregado.size(), 1);
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo", "idmateria", "asignatura", "condicion", "DescCurso"}),
                 (QList<QStringList>{{"1301", "1", "Matemática", "Libre", Curso}}));

        // A sheet not whole adds nothing and keeps the dialog.
        s = new BuscaAlum(HojaActa{Curso, QString(), QStringLiteral("Regular"), QStringLiteral("1")});
        s->show();
        QSignalSpy nada(s, &BuscaAlum::elegida);
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        QCOMPARE(app->textosMensajes(),
                 QStringList{"Debe seleccionar el curso, la asignatura y el período del acta"});
        QVERIFY(nada.isEmpty());
        QVERIFY(pantalla(QStringLiteral("BuscaAlum")));
        // Still only GARCIA's row from the second chooser: the empty subject added nothing.
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 1);
    }
};

KOLMO_TEST_MAIN(PruebasBuscaAlum)
#include "tst_buscaalum.moc"
