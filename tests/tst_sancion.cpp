/*
 * Tests the sanction screen, Sancion, against a database. Each slot first builds its rows inside a
 * fresh AppTemporal: the year, the student and earlier notices. It then opens the student file
 * and, from it, the screen, drives the screen's controls, and reads back the sanciones rows, the
 * student's amonestaciones total, the print row in reptit and the report window. The rows must
 * exist before abrirFicha, because pressing Return in the file loads the student at that moment.
 * OtraTerminal supplies a second connection that writes or holds a transaction while this
 * process's screen is open.
 */
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/Sancion.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ListaReporte.h"
#include "common/frmReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Year text expected in the anioactivo column of new notices; it matches the 2012 that
// anioActivo2012 stores.
const QString Anio = QStringLiteral("2012");
// Column order of sanciones without id: columnasEnOrden checks the table is id followed by these,
// and aplicar compares whole rows read in this order.
const QStringList ColumnasSancion{"numparte", "anioactivo", "fecha",    "legajo", "nomcompl",
                                  "curso",    "cantidad",   "total",    "anulado", "motivo"};

// The active year as the institution record holds it, read as the start
// reads it, so another connection's commit does not read a different one.
void anioActivo2012()
{
    // Every Licencia row gets anioactivo 2012 before the licence is read again, so notice numbers
    // come out as "n / 2012" whatever year the fixture holds.
    Module1::BaseDatos.exec(QStringLiteral("update Licencia set anioactivo = ?"), {2012});
    QVERIFY(Module1::leerLicencia());
}

Database& db()
{
    // Shorthand for the shared connection the screens write through.
    return Module1::BaseDatos;
}

void alumno(qint64 familia, const QString& apellido, const QString& nombres, const QVariant& amonestaciones)
{
    // The legajo is derived as familia * 100 + 1, so familia 12 gives 1201 and 13 gives 1301, the
    // legajos the tests query. An invalid QVariant for amonestaciones is how apertura and aplicar
    // build a student with an empty total.
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "curso", "DescripCurso", "activo",
                 "nomcomp", "amonestaciones"},
                {familia, 1, familia * 100 + 1, apellido, nombres, QStringLiteral("1AS"), QStringLiteral("Primero A"),
                 true, ClavesAlumno::nomcomp(apellido, nombres, QStringLiteral("1AS")), amonestaciones});
}

// A notice as earlier applications left it.
qint64 nota(qint64 legajo, int cantidad, int total, bool anulado = false, int numparte = 1, int anio = 2012)
{
    // Every notice gets 3 May of its year and the motive "Motivo <cantidad>", so a listed row can
    // be told apart by its quantity; nomcompl is always PÉREZ Ana, even for other legajos.
    return agregarFila(QStringLiteral("sanciones"),
                       {"numparte", "anioactivo", "fecha", "legajo", "nomcompl", "curso", "cantidad", "total",
                        "anulado", "motivo"},
                       {numparte, anio, QDate(anio, 5, 3), legajo, QStringLiteral("PÉREZ Ana"), QStringLiteral("1AS"),
                        cantidad, total, anulado, QStringLiteral("Motivo %1").arg(cantidad)});
}

// The student file with PÉREZ Ana (legajo 1201) loaded.
Alumnos* abrirFicha()
{
    auto* ficha = new Alumnos;
    ficha->show();
    // Typing the full key and pressing Return loads the student into the file, which is what the
    // Sanciones button then works on.
    escribir(ficha, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp(QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("1AS")));
    pulsar(Qt::Key_Return);
    return ficha;
}

QWidget* abrirSancion(Alumnos* ficha)
{
    // pantalla returns the open Sancion screen, or null when none is open, as aplicar checks after
    // the screen closes.
    clic(ficha, QStringLiteral("Sanciones"));
    return pantalla(QStringLiteral("Sancion"));
}

QString texto(QWidget* w, const QString& caja)
{
    // Text of the line edit with that object name.
    return control<QLineEdit>(w, caja)->text();
}

// A pick in the quantity list, as a click makes it.
void elegir(QWidget* w, int cantidad)
{
    auto* combo = control<QComboBox>(w, QStringLiteral("Combo1"));
    // findText gives -1 when the quantity is not in the list, which would leave no pick.
    const int i = combo->findText(QString::number(cantidad));
    combo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction, so
    // the signal is emitted by hand for the screen to react as it would to a click.
    emit combo->activated(i);
}

// Dato0 to Dato8 of the print row.
QStringList reptit()
{
    // Reads the current row of reptit in the print database; in aplicar the nine fields are date,
    // name, course description, quantity, quantity in words, total, notice number, total in words
    // and an untouched Dato8.
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("reptit"));
    QStringList datos;
    for (int i = 0; i <= 8; ++i)
        datos << rs.field(QStringLiteral("Dato%1").arg(i)).toText();
    return datos;
}

void fijarDato8(const QString& valor)
{
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("reptit"));
    rs.edit();
    // Puts a marker in Dato8 so aplicar can check that applying leaves that field as another print
    // left it.
    rs.setField(QStringLiteral("Dato8"), valor);
    rs.update();
}

QStringList totales()
{
    QStringList t;
    // Totals in insertion order, so position n is the notice from the n-th nota call or save.
    for (const QStringList& f : filasConsulta(QStringLiteral("select total from sanciones order by id"), {}, {"total"}))
        t << f[0];
    return t;
}

QString totalAlumno()
{
    // The first column of the first row; an empty string if no student has legajo 1201.
    return filasConsulta(QStringLiteral("select amonestaciones from alumnos where legajo = 1201"), {},
                         {"amonestaciones"})
        .value(0)
        .value(0);
}

ListaReporte* listaAnteriores(QWidget* w)
{
    // Command3 opens the frame with the list of earlier notices, ListaUser.
    clic(w, QStringLiteral("Command3"));
    return control<ListaReporte>(w, QStringLiteral("ListaUser"));
}

void anularFila(QWidget* w, int fila, QMessageBox::StandardButton respuesta, AppTemporal& app)
{
    auto* lista = control<ListaReporte>(w, QStringLiteral("ListaUser"));
    lista->setCurrentItem(lista->topLevelItem(fila));
    // The answer is queued before the click because the confirmation shown by ASancci takes the
    // next queued response.
    app.respuestas << respuesta;
    // ASancci annuls the notice on the selected row.
    clic(w, QStringLiteral("ASancci"));
}

frmReporte* ventanaReporte()
{
    // Null when no report window is open; tests delete it after a save so a later check does not
    // see the earlier one.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

}

// The sanction screen on a real database: the notice number and totals on
// opening, applying with its rows and print row, the notice as laid out, and
// annulling with the totals it lowers.
class PruebasSancion : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Set before each test function, so it holds for every data row as well.
        Pantallas::fijarSinEspera(true);
    }

    void columnasEnOrden()
    {
        AppTemporal app;
        // A fresh AppTemporal's table must be id followed by ColumnasSancion in that exact order.
        QCOMPARE(db().columns(QStringLiteral("sanciones")), QStringList{"id"} + ColumnasSancion);
    }

    // The notice number follows the active year's highest, annulled notices
    // included, so no number is given twice in a year.
    void apertura_data()
    {
        QTest::addColumn<QVariant>("amonestaciones");
        QTest::addColumn<QList<bool>>("anuladas");
        QTest::addColumn<int>("anio");
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("anterior");
        // No notices and an invalid total: the number starts at 1 and the empty total shows as 0.
        QTest::newRow("sin notas, total vacío") << QVariant() << QList<bool>{} << 2012 << "1 / 2012" << "0";
        // Notices 1 to 3 of 2012, the second annulled: the highest is 3, so the screen offers 4;
        // the previous total is the stored "4".
        QTest::newRow("una anulada de tres") << QVariant(QStringLiteral("4")) << QList<bool>{false, true, false}
                                             << 2012 << "4 / 2012" << "4";
        // Notices 1 and 2, the last annulled: it still counts, so the next is 3.
        QTest::newRow("la última anulada") << QVariant(QStringLiteral("1")) << QList<bool>{false, true} << 2012
                                           << "3 / 2012" << "1";
        // Notices 1 to 3 belong to 2011, not the active 2012, so numbering starts again at 1.
        QTest::newRow("tres del año anterior") << QVariant(QStringLiteral("3"))
                                               << QList<bool>{false, false, false} << 2011 << "1 / 2012" << "3";
    }

    void apertura()
    {
        QFETCH(QVariant, amonestaciones);
        QFETCH(QList<bool>, anuladas);
        QFETCH(int, anio);
        QFETCH(QString, parte);
        QFETCH(QString, anterior);
        AppTemporal app;
        anioActivo2012();
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), amonestaciones);
        for (int i = 0; i < anuladas.size(); ++i)
            nota(9901, 1, 1, anuladas[i], i + 1, anio);
        QWidget* w = abrirSancion(abrirFicha());
        QVERIFY(w);
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label1"))->text(), QStringLiteral("PÉREZ Ana"));
        QCOMPARE(texto(w, QStringLiteral("Text3")), parte);
        // Text1 and Text2 both start at the previous total; Text2 changes only once a quantity is
        // picked.
        QCOMPARE(texto(w, QStringLiteral("Text1")), anterior);
        QCOMPARE(texto(w, QStringLiteral("Text2")), anterior);
        QCOMPARE(control<QDateEdit>(w, QStringLiteral("DTPicker1"))->date(), QDate::currentDate());
        // No quantity is picked on opening, and the list of earlier notices is hidden.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentIndex(), -1);
        QVERIFY(!control(w, QStringLiteral("FrameA"))->isVisible());

        // A later pick replaces the earlier one.
        elegir(w, 2);
        elegir(w, 5);
        // With anterior "4", picking 2 and then 5 gives 9, not 11: the total is the previous total
        // plus the last pick only.
        QCOMPARE(texto(w, QStringLiteral("Text2")), QString::number(anterior.toInt() + 5));
    }

    void aplicar_data()
    {
        QTest::addColumn<QVariant>("amonestaciones");
        QTest::addColumn<int>("cantidad");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("palabraCantidad");
        QTest::addColumn<QString>("palabraTotal");
        // An empty total counts as 0, so 3 is applied to give 3.
        QTest::newRow("vacío + 3") << QVariant() << 3 << 3 << "(Tres)" << "(Tres)";
        // 10 + 25 = 35: the quantity and the total are each written in words, here "(Veinticinco)"
        // and "(Treintaicinco)".
        QTest::newRow("10 + 25") << QVariant(QStringLiteral("10")) << 25 << 35 << "(Veinticinco)" << "(Treintaicinco)";
        // One is written "(Una)", for both the quantity and the total.
        QTest::newRow("0 + 1") << QVariant(QStringLiteral("0")) << 1 << 1 << "(Una)" << "(Una)";
        QTest::newRow("25 + 1") << QVariant(QStringLiteral("25")) << 1 << 26 << "(Una)" << "(Veintiséis)";
        QTest::newRow("20 + 8") << QVariant(QStringLiteral("20")) << 8 << 28 << "(Ocho)" << "(Veintiocho)";
        QTest::newRow("28 + 1") << QVariant(QStringLiteral("28")) << 1 << 29 << "(Una)" << "(Veintinueve)";
        QTest::newRow("30 + 10") << QVariant(QStringLiteral("30")) << 10 << 40 << "(Diez)" << "(Cuarenta)";
    }

    void aplicar()
    {
        QFETCH(QVariant, amonestaciones);
        QFETCH(int, cantidad);
        QFETCH(int, total);
        QFETCH(QString, palabraCantidad);
        QFETCH(QString, palabraTotal);
        AppTemporal app;
        anioActivo2012();
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), amonestaciones);
        fijarDato8(QStringLiteral("de otra impresión"));
        Alumnos* ficha = abrirFicha();
        QWidget* w = abrirSancion(ficha);
        // A fixed date makes the stored "2012-05-03" and the printed "03/05/2012" predictable.
        control<QDateEdit>(w, QStringLiteral("DTPicker1"))->setDate(QDate(2012, 5, 3));
        escribir(w, QStringLiteral("Text4"), QStringLiteral("Falta de respeto"));
        elegir(w, cantidad);
        clic(w, QStringLiteral("Aplicar"));

        // A save that succeeds shows no message.
        QVERIFY(app.mensajes.isEmpty());
        const QString t = QString::number(total);
        // Exactly one notice, number 1 since none existed, not annulled, with the typed motive.
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), ColumnasSancion),
                 (QList<QStringList>{{"1", Anio, "2012-05-03", "1201", "PÉREZ Ana", "1AS", QString::number(cantidad), t,
                                      "0", "Falta de respeto"}}));
        QCOMPARE(totalAlumno(), t);
        // The open student file's Amon box shows the new total without choosing the student again.
        QCOMPARE(texto(ficha, QStringLiteral("Amon")), t);
        // Course goes out as its description, "Primero A", while the notice row stores the code
        // "1AS"; Dato8 keeps the marker.
        QCOMPARE(reptit(), (QStringList{"03/05/2012", "PÉREZ Ana", "Primero A", QString::number(cantidad),
                                        palabraCantidad, t, "1 / 2012", palabraTotal, "de otra impresión"}));
        QVERIFY(ventanaReporte());
        QCOMPARE(TipoReporte, QStringLiteral("Amonest"));
        // The save opens the report of type "Amonest" and closes the sanction screen.
        QVERIFY(!pantalla(QStringLiteral("Sancion")));
    }

    // Built with a legajo and no student file open, the screen applies the
    // notice to that student and hands back the new total; a legajo that
    // names no student applies nothing.
    void soloConSuLegajo()
    {
        AppTemporal app;
        anioActivo2012();
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("3"));
        auto* w = new Sancion(1201);
        w->show();
        // The spy is created after show, so it counts only the signal from the save.
        QSignalSpy total(w, &Sancion::totalCambiado);
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label1"))->text(), QStringLiteral("PÉREZ Ana"));
        elegir(w, 2);
        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(total.size(), 1);
        // The signal carries the legajo and the new total: 3 stored plus 2 picked gives 5.
        QCOMPARE(total.first(), (QVariantList{qint64(1201), 5}));
        QCOMPARE(totalAlumno(), QStringLiteral("5"));
        // Closes the report the first save opened before the second screen is built.
        delete ventanaReporte();

        w = new Sancion(999);
        w->show();
        QSignalSpy ninguno(w, &Sancion::totalCambiado);
        // Legajo 999 names no student, so the label keeps "Alumno".
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label1"))->text(), QStringLiteral("Alumno"));
        elegir(w, 1);
        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar un Alumno"});
        QVERIFY(ninguno.isEmpty());
        // Still only the notice from the first save.
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"legajo"}).size(), 1);
        w->close();
    }

    // Both halves carry the whole notice, and nothing is cut off.
    void documento()
    {
        AppTemporal app;
        anioActivo2012();
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("2"));
        QWidget* w = abrirSancion(abrirFicha());
        control<QDateEdit>(w, QStringLiteral("DTPicker1"))->setDate(QDate(2012, 5, 3));
        elegir(w, 3);
        clic(w, QStringLiteral("Aplicar"));
        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        // The layout's problems are printed if the check fails.
        QVERIFY2(ventana->documento().problemas.isEmpty(), qPrintable(ventana->documento().problemas.join('\n')));
        // Both halves of the notice fit on one page.
        QCOMPARE(ventana->documento().paginas.size(), 1);
        const Informe::Pagina& pagina = ventana->documento().paginas.first();
        const QStringList textos = pagina.textosPlanos();
        // Each text appears twice, once per half: quantity 3 and total 2 + 3 = 5, each followed by
        // its word.
        for (const char* esperado :
             {"PARTE DE SANCIONES (Amonestaciones – Convivencia)", "Parte N° 1 / 2012", "Fecha: 03/05/2012",
              "Alumno/a: PÉREZ Ana", "Curso: Primero A", "3 (Tres)", "5 (Cinco)", "Preceptor/a", "Director/a",
              "Notificado: Padre, Madre o Tutor"})
            QVERIFY2(textos.count(QString::fromUtf8(esperado)) == 2, esperado);
        // Only one half carries the stub heading.
        QCOMPARE(textos.count(QStringLiteral("TALÓN – para el legajo")), 1);
        for (const Informe::TextoEnPagina& t : pagina.textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
    }

    void aplicarSinCantidad()
    {
        AppTemporal app;
        // The year is not set here, since nothing is expected to be saved.
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("2"));
        QWidget* w = abrirSancion(abrirFicha());
        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe colocar la cantidad de Sanciones"});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QVERIFY(filasTabla(QStringLiteral("sanciones"), {"id"}).isEmpty());
        // After the refusal the screen stays open and no report is made.
        QCOMPARE(pantalla(QStringLiteral("Sancion")), w);
        QVERIFY(!ventanaReporte());
    }

    // The student is gone before the screen opens, or while it is open.
    void aplicarSinAlumno_data()
    {
        QTest::addColumn<bool>("antesDeAbrir");
        QTest::newRow("antes de abrir") << true;
        QTest::newRow("con la pantalla abierta") << false;
    }

    void aplicarSinAlumno()
    {
        QFETCH(bool, antesDeAbrir);
        AppTemporal app;
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("2"));
        Alumnos* ficha = abrirFicha();
        if (antesDeAbrir)
            db().exec(QStringLiteral("delete from alumnos"));
        QWidget* w = abrirSancion(ficha);
        if (!antesDeAbrir)
            db().exec(QStringLiteral("delete from alumnos"));
        elegir(w, 1);
        clic(w, QStringLiteral("Aplicar"));
        // In both cases the save is refused with the same message and nothing is written.
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar un Alumno"});
        QVERIFY(filasTabla(QStringLiteral("sanciones"), {"id"}).isEmpty());
        QVERIFY(!ventanaReporte());
    }

    // Another workstation's notice in between is added to, not overwritten.
    void totalLeidoAlAplicar()
    {
        AppTemporal app;
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("2"));
        QWidget* w = abrirSancion(abrirFicha());
        // The stored total changes from 2 to 5 after the screen has read it.
        db().exec(QStringLiteral("update alumnos set amonestaciones = '5'"));
        elegir(w, 1);
        clic(w, QStringLiteral("Aplicar"));
        // Applying 1 gives 5 + 1 = 6, not 2 + 1 = 3: the total is read again when saving.
        QCOMPARE(totalAlumno(), QStringLiteral("6"));
        QCOMPARE(totales(), QStringList{"6"});
        // The print row's total field carries the same 6.
        QCOMPARE(reptit().at(5), QStringLiteral("6"));
    }

    // A sanction applied on this PC, before or while its student file is
    // being modified, then one on another PC: the file's save keeps the
    // stored total and names no conflict over it; the save empties the form,
    // and the student chosen again shows the stored total.
    void totalConSancionDeCadaTerminal_data()
    {
        QTest::addColumn<bool>("editando");
        QTest::newRow("sanción antes de Modificar") << false;
        QTest::newRow("sanción durante Modificar") << true;
    }

    void totalConSancionDeCadaTerminal()
    {
        QFETCH(bool, editando);
        AppTemporal app;
        anioActivo2012();
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("3"));
        Alumnos* ficha = abrirFicha();
        if (editando)
            clic(ficha, QStringLiteral("Modificar"));
        QWidget* w = abrirSancion(ficha);
        elegir(w, 1);
        clic(w, QStringLiteral("Aplicar"));
        delete ventanaReporte();
        // The open file's box shows 3 + 1 = 4 straight after the save.
        QCOMPARE(texto(ficha, QStringLiteral("Amon")), QStringLiteral("4"));

        OtraTerminal otra;
        // The other connection commits total 6 and notice 2 in one transaction, after this PC's
        // notice.
        Transaction t(otra.base);
        otra.base.exec(QStringLiteral("update alumnos set amonestaciones = '6' where legajo = 1201"));
        otra.base.exec(QStringLiteral("insert into sanciones (numparte, anioactivo, legajo, cantidad, total, anulado) "
                                      "values (2, 2012, 1201, 2, 6, 0)"));
        t.commit();

        if (!editando)
            clic(ficha, QStringLiteral("Modificar"));
        escribir(ficha, QStringLiteral("Observ"), QStringLiteral("Llega tarde"));
        clic(ficha, QStringLiteral("Guardar"));
        // The save reports plain success and names no conflict over the total.
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el "
                                                   "nombre para ver los cambios"});
        // The stored total stays the other PC's 6, not the 4 the form showed, while the
        // observation is saved.
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo = 1201"), {},
                               {"amonestaciones", "observaciones"}),
                 (QList<QStringList>{{"6", "Llega tarde"}}));
        // The save empties the form, so Amon is blank until the student is chosen again.
        QVERIFY(texto(ficha, QStringLiteral("Amon")).isEmpty());
        escribir(ficha, QStringLiteral("ComboAlumnos"),
                 ClavesAlumno::nomcomp(QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("1AS")));
        pulsar(Qt::Key_Return);
        QCOMPARE(texto(ficha, QStringLiteral("Amon")), QStringLiteral("6"));

        // The next sanction adds to the stored total, and the file shows it.
        w = abrirSancion(abrirFicha());
        QCOMPARE(texto(w, QStringLiteral("Text1")), QStringLiteral("6"));
        elegir(w, 1);
        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(totalAlumno(), QStringLiteral("7"));
        // Totals by id: this PC's 4, the other's 6, then 6 + 1 = 7.
        QCOMPARE(totales(), (QStringList{"4", "6", "7"}));
    }

    // Two PCs show the same notice number and both save: the second notice
    // takes the next number inside its save, is printed with it, and its user
    // is told.
    void dosPartesALaVez()
    {
        AppTemporal app;
        anioActivo2012();
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("0"));
        alumno(13, QStringLiteral("GÓMEZ"), QStringLiteral("Luis"), QStringLiteral("2"));
        auto* primera = new Sancion(1201);
        auto* segunda = new Sancion(1301);
        // Both screens are open and have a pick before either saves, so both offer notice 1.
        for (Sancion* w : {primera, segunda}) {
            w->show();
            QCOMPARE(texto(w, QStringLiteral("Text3")), QStringLiteral("1 / 2012"));
            elegir(w, 1);
        }

        clic(primera, QStringLiteral("Aplicar"));
        QVERIFY(app.mensajes.isEmpty());
        // The first save keeps its number 1, with no message.
        QCOMPARE(reptit().at(6), QStringLiteral("1 / 2012"));
        delete ventanaReporte();

        clic(segunda, QStringLiteral("Aplicar"));
        // The second save finds number 1 taken, saves as 2 and tells its user.
        QCOMPARE(app.textosMensajes(),
                 QStringList{"Otra terminal guardó un parte con el Nº 1 / 2012 mientras esta pantalla estaba "
                             "abierta.\n\nLa sanción se guardó con el Parte Nº 2 / 2012 y se imprimirá con ese "
                             "número."});
        // Each notice keeps its own student's total: 0 + 1 = 1 and 2 + 1 = 3.
        QCOMPARE(filasConsulta(QStringLiteral("select numparte, legajo, total from sanciones order by id"), {},
                               {"numparte", "legajo", "total"}),
                 (QList<QStringList>{{"1", "1201", "1"}, {"2", "1301", "3"}}));
        QCOMPARE(reptit().at(6), QStringLiteral("2 / 2012"));
        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        // The report shows the new number on both halves.
        QCOMPARE(ventana->documento().paginas.first().textosPlanos().count(QStringLiteral("Parte N° 2 / 2012")), 2);
    }

    // The other PC holds its notice's write past the busy wait: the save is
    // refused whole; tried again once that notice is stored, it takes the
    // next number and adds to the other's total.
    void otraTerminalEscribiendo()
    {
        AppTemporal app;
        anioActivo2012();
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("2"));
        auto* w = new Sancion(1201);
        w->show();
        QCOMPARE(texto(w, QStringLiteral("Text3")), QStringLiteral("1 / 2012"));
        elegir(w, 3);
        {
            OtraTerminal otra;
            // The other connection's transaction stays open while Aplicar is clicked, holding its
            // write on both tables.
            Transaction t(otra.base);
            otra.base.exec(QStringLiteral("update alumnos set amonestaciones = '4' where legajo = 1201"));
            otra.base.exec(QStringLiteral("insert into sanciones (numparte, anioactivo, legajo, cantidad, total, "
                                          "anulado) values (1, 2012, 1201, 2, 4, 0)"));
            clic(w, QStringLiteral("Aplicar"));
            // The refused save opens no report; the commit comes only afterwards.
            QVERIFY(!ventanaReporte());
            t.commit();
        }
        // The refusal is held while the other connection of this process writes.
        QCOMPARE(app.textosMensajes(),
                 QStringList{"La base de datos no aceptó la operación; no se ha hecho ningún cambio.\n\nOtra terminal "
                             "está usando la base de datos y no se ha guardado nada. Vuelva a intentarlo en unos "
                             "momentos."});
        // Only the other connection's notice 1 is stored, and the total is its 4.
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"numparte"}), QList<QStringList>{{"1"}});
        QCOMPARE(totalAlumno(), QStringLiteral("4"));
        app.mensajes.clear();
        // Retrying once that notice is stored: number 1 is taken, so this one becomes 2.
        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"Otra terminal guardó un parte con el Nº 1 / 2012 mientras esta pantalla estaba "
                             "abierta.\n\nLa sanción se guardó con el Parte Nº 2 / 2012 y se imprimirá con ese "
                             "número."});
        QCOMPARE(filasConsulta(QStringLiteral("select numparte, total from sanciones order by id"), {},
                               {"numparte", "total"}),
                 (QList<QStringList>{{"1", "4"}, {"2", "7"}}));
        QCOMPARE(totalAlumno(), QStringLiteral("7"));
        // Text1 shows the total read at save time, 4, and Text2 the new 7.
        QCOMPARE(texto(w, QStringLiteral("Text1")), QStringLiteral("4"));
        QCOMPARE(texto(w, QStringLiteral("Text2")), QStringLiteral("7"));
    }

    void anular()
    {
        AppTemporal app;
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("6"));
        // Notices for this student have totals 2, 5 and 6; the one for 3301 has total 4 between
        // them.
        nota(1201, 2, 2);
        nota(3301, 4, 4);
        nota(1201, 3, 5);
        nota(1201, 1, 6);
        Alumnos* ficha = abrirFicha();
        QWidget* w = abrirSancion(ficha);
        ListaReporte* lista = listaAnteriores(w);
        QVERIFY(control(w, QStringLiteral("FrameA"))->isVisible());
        // The list shows only this student's three notices.
        QCOMPARE(lista->topLevelItemCount(), 3);
        // The first two columns are skipped; row 1 is the notice with quantity 3 and total 5.
        QCOMPARE(filaLista(lista->topLevelItem(1)).mid(2),
                 (QStringList{"03/05/2012", "PÉREZ Ana", "1AS", "3", "5", "No", "Motivo 3"}));

        // Annulling the quantity-3 notice lowers its own total and every later one of this student
        // by 3: 5 becomes 2 and 6 becomes 3, while the earlier 2 and legajo 3301's 4 stay.
        anularFila(w, 1, QMessageBox::Yes, app);
        QCOMPARE(app.textosMensajes(),
                 (QStringList{"¿ESTA SEGURO DE ANULAR LA SANCIÓN?\n\nPÉREZ Ana\nDe fecha: 03/05/2012. Cantidad de "
                              "Sanciones: 3",
                              "La Sanción ha sido Anulada."}));
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.mensajes[1].titulo, Mensajes::TituloAplicacion);
        QCOMPARE(totales(), (QStringList{"2", "4", "2", "3"}));
        // The student's total drops from 6 to 3, in the database, the file and Text1.
        QCOMPARE(totalAlumno(), QStringLiteral("3"));
        QCOMPARE(texto(ficha, QStringLiteral("Amon")), QStringLiteral("3"));
        QCOMPARE(texto(w, QStringLiteral("Text1")), QStringLiteral("3"));
        QCOMPARE(texto(w, QStringLiteral("Text2")), QString());
        // Text2 and the quantity list are emptied, so nothing can be applied from this opening.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->count(), 0);
        QTreeWidgetItem* anulada = lista->topLevelItem(1);
        // The annulled row shows "Si", its column 8 in red and its column 5 in bold, and other
        // rows stay plain.
        QCOMPARE(anulada->text(7), QStringLiteral("Si"));
        QCOMPARE(anulada->foreground(8).color(), QColor(Qt::red));
        QVERIFY(anulada->font(5).bold());
        QVERIFY(!lista->topLevelItem(0)->font(5).bold());

        // Annulling the quantity-2 notice lowers every later notice of this student by 2, the
        // annulled one included: 2, 2 and 3 become 0, 0 and 1.
        anularFila(w, 0, QMessageBox::Yes, app);
        QCOMPARE(totales(), (QStringList{"0", "4", "0", "1"}));
        QCOMPARE(totalAlumno(), QStringLiteral("1"));

        // No quantity is left to apply until the screen opens again.
        app.mensajes.clear();
        // Command2 hides the list frame again.
        clic(w, QStringLiteral("Command2"));
        QVERIFY(!control(w, QStringLiteral("FrameA"))->isVisible());
        clic(w, QStringLiteral("Aplicar"));
        // The quantity list stays empty, so applying asks for a quantity.
        QCOMPARE(app.textosMensajes(), QStringList{"Debe colocar la cantidad de Sanciones"});
    }

    void anularSinEfecto_data()
    {
        QTest::addColumn<bool>("anulada");
        QTest::addColumn<QMessageBox::StandardButton>("respuesta");
        QTest::addColumn<QString>("mensaje");
        // A notice already annulled is refused with its own message.
        QTest::newRow("ya anulada") << true << QMessageBox::Yes << "Esta sanción ya está anulada";
        // Answering No to the confirmation changes nothing and shows nothing more.
        QTest::newRow("respuesta No") << false << QMessageBox::No << "";
    }

    void anularSinEfecto()
    {
        QFETCH(bool, anulada);
        QFETCH(QMessageBox::StandardButton, respuesta);
        QFETCH(QString, mensaje);
        AppTemporal app;
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("5"));
        nota(1201, 2, 2, anulada);
        nota(1201, 3, 5);
        QWidget* w = abrirSancion(abrirFicha());
        listaAnteriores(w);
        anularFila(w, 0, respuesta, app);
        // The first message shown is left out of the comparison.
        QCOMPARE(app.textosMensajes().mid(1), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // Either way, the totals, the student's 5 and the annulled flag stay as stored.
        QCOMPARE(totales(), (QStringList{"2", "5"}));
        QCOMPARE(totalAlumno(), QStringLiteral("5"));
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"anulado"}).first().first(), anulada ? "1" : "0");
    }

    void anularSinSanciones()
    {
        AppTemporal app;
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("4"));
        QWidget* w = abrirSancion(abrirFicha());
        // The list is empty for a student with no notices, though the total is 4.
        QVERIFY(listaAnteriores(w)->vacia());
        clic(w, QStringLiteral("ASancci"));
        QCOMPARE(app.textosMensajes(), QStringList{"No existen Sanciones para Anular"});
        QCOMPARE(app.mensajes[0].titulo, Mensajes::TituloAplicacion);
    }

    // A refused write of the student's total leaves the notices as they were.
    void falloNoDejaNadaAMedias()
    {
        AppTemporal app;
        alumno(12, QStringLiteral("PÉREZ"), QStringLiteral("Ana"), QStringLiteral("5"));
        nota(1201, 2, 2);
        nota(1201, 3, 5);
        // Every update on alumnos now aborts with "bloqueado", so any step that writes the total
        // fails.
        db().exec(QStringLiteral("create trigger bloqueo before update on alumnos begin "
                                 "select raise(abort, 'bloqueado'); end"));
        QWidget* w = abrirSancion(abrirFicha());
        elegir(w, 1);
        clic(w, QStringLiteral("Aplicar"));
        // One message carrying the database error, no new notice and no report: the notice insert
        // does not stay without its total.
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes[0].texto.contains(QStringLiteral("bloqueado")));
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"id"}).size(), 2);
        QVERIFY(!ventanaReporte());

        listaAnteriores(w);
        // The annulment confirmed with Yes also fails on the total, and the notices' totals and
        // flags stay as they were.
        anularFila(w, 0, QMessageBox::Yes, app);
        QCOMPARE(totales(), (QStringList{"2", "5"}));
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"anulado"}), (QList<QStringList>{{"0"}, {"0"}}));
        QCOMPARE(totalAlumno(), QStringLiteral("5"));
    }
};

KOLMO_TEST_MAIN(PruebasSancion)
#include "tst_sancion.moc"
