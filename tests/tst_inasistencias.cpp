/*
 * Drives the teacher documentation screen (Docentes) through its widgets, found by object name,
 * and checks what reaches the database, the message boxes and the printout. It covers upkeep of
 * absence types, adding, modifying and deleting absences, the absence list that fills in stages,
 * the report section's filters and totals, and the print tables with the frmReporte page built
 * from them. The helpers in the anonymous namespace seed and read rows in Module1::BaseDatos and
 * perform the usual sequences of clicks and typing. Each test builds an AppTemporal before
 * touching any data and then expects the tables to start empty. Answers queued in app.respuestas
 * are used by the confirmations in order, and app.mensajes records every message shown, which the
 * tests compare afterwards.
 */
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"
#include "support/Anfitriones.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ListaReporte.h"
#include "incentivos/Docentes.h"
#include "shell/MenuPrinc.h"
#include "common/frmReporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

// InasistDocente's columns without cod, in table order. ausencia() passes its values in this same
// order, and tablasEnSuOrden pins the table's real column order, so the two must change together.
const QStringList ColumnasAusencia{"leg",    "ApellidoyN", "Tipo",    "desde",        "hasta",
                                   "emitidopor", "sinjustificar", "habiles", "observaciones"};

// Shorthand for the application's main database. Every seeding, reading and behind-the-screen
// delete in this file goes through it, while print checks use Module1::BaseImpresion.
Database& db()
{
    return Module1::BaseDatos;
}

// Builds the text the teacher combo lists for one teacher, for example surname "A", names "B" and
// legajo 12 give "A B | Legajo: 12". docente() stores this same text as nombrescompletos, so
// expected combo texts can be written with this helper.
QString entrada(const QString& apellido, const QString& nombres, qint64 legajo)
{
    return apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo);
}

// Inserts one docentes row whose nombrescompletos matches entrada() for the same values.
void docente(qint64 legajo, const QString& apellido, const QString& nombres)
{
    Fila::agregar(db(), QStringLiteral("docentes"),
                  {{QStringLiteral("legajo"), legajo},
                   {QStringLiteral("apellido"), apellido},
                   {QStringLiteral("nombres"), nombres},
                   {QStringLiteral("nombrescompletos"), entrada(apellido, nombres, legajo)}});
}

// Adds an absence type with the given causal and returns agregarFila's result, which
// tipoSinFilaCargada uses as the row's cod in a delete.
qint64 tipo(const QString& causal)
{
    return agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {causal});
}

// Every row gets the same emitidopor text, and sinJustificar is stored as 1 or 0. Passing an empty
// QVariant for habiles stores a null, which the filter tests expect to add nothing to the
// working-day total.
qint64 ausencia(qint64 legajo, const QString& nombre, const QString& tipoTexto, const QDate& desde, const QDate& hasta,
                const QVariant& habiles = 1, bool sinJustificar = false, const QString& observaciones = QString())
{
    return agregarFila(QStringLiteral("InasistDocente"), ColumnasAusencia,
                       {legajo, nombre, tipoTexto, desde, hasta, QStringLiteral("Hospital Central"),
                        sinJustificar ? 1 : 0, habiles, observaciones});
}

// Reads every absence row as text in ColumnasAusencia order. Dates come back as ISO text, such as
// "2012-03-05", which is what agregarAusencia compares against.
QList<QStringList> ausencias()
{
    return filasTabla(QStringLiteral("InasistDocente"), ColumnasAusencia);
}

// Creates and shows a Docentes window so that visibility checks on its frames and lists reflect
// what the screen displays.
Docentes* abrir()
{
    auto* w = new Docentes;
    w->show();
    return w;
}

// The type-ahead combo where the absent teacher is chosen; teclear() and enter() both act on it.
ComboAutocompletar* combo(QWidget* w)
{
    return control<ComboAutocompletar>(w, QStringLiteral("Ausente"));
}

// Typed key by key, so the type-ahead completes as the user sees it.
void teclear(QWidget* w, const QString& texto)
{
    escribir(w, QStringLiteral("Ausente"), texto);
}

void enter(QWidget* w)
{
    // Focus goes to the combo first so the Return key reaches it; Return is what runs the teacher
    // lookup that fills L1 and L2.
    enfocar(combo(w));
    pulsar(Qt::Key_Return);
}

void fechas(QWidget* w, const QDate& desde, const QDate& hasta)
{
    // Index 0 is the absence's first day and index 1 its last day.
    control<QDateEdit>(w, QStringLiteral("DTPicker1(0)"))->setDate(desde);
    control<QDateEdit>(w, QStringLiteral("DTPicker1(1)"))->setDate(hasta);
}

bool enPanel(QWidget* w, const QString& lista)
{
    // The edit panel and the list share the space, so a hidden list is taken to mean the panel is
    // shown in its place.
    return !control(w, lista)->isVisible();
}

QString texto(QWidget* w, const QString& caja)
{
    return control<QLineEdit>(w, caja)->text();
}

// The report section over a range, with its two filters.
void consultar(QWidget* w, const QString& docenteFiltro, const QString& tipoFiltro, const QDate& desde,
               const QDate& hasta)
{
    // ActDocente(3) opens the report section. Both filters and then the range are set, and only
    // then is Mostrar clicked, so the list reflects all four values.
    clic(w, QStringLiteral("ActDocente(3)"));
    escribir(w, QStringLiteral("Combo3"), docenteFiltro);
    escribir(w, QStringLiteral("Combo4"), tipoFiltro);
    control<QDateEdit>(w, QStringLiteral("Fecha(0)"))->setDate(desde);
    control<QDateEdit>(w, QStringLiteral("Fecha(1)"))->setDate(hasta);
    clic(w, QStringLiteral("Mostrar"));
}

// Collects column indice of each top-level item, in list order; an empty list gives an empty
// QStringList.
QStringList columna(QTreeWidget* lista, int indice)
{
    QStringList valores;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        valores << lista->topLevelItem(i)->text(indice);
    return valores;
}

frmReporte* ventanaReporte()
{
    // Null when no report window is open, which the refused-print cases rely on.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

}

// The teacher documentation screen: its sections, the absence types, the
// absences and their report with its printout.
class PruebasInasistencias : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before every test function, so each test starts with fijarSinEspera(true) in
    // force.
    void init() { Pantallas::fijarSinEspera(true); }

    // Pins each table's physical column order, since the helpers read and write by position.
    // Replistados must have Col0 through Col12, thirteen columns in all.
    void tablasEnSuOrden()
    {
        AppTemporal app;
        QCOMPARE(db().columns(QStringLiteral("tipoinasdoc")), QStringList({"cod", "causal"}));
        QCOMPARE(db().columns(QStringLiteral("InasistDocente")),
                 QStringList({"cod", "leg", "ApellidoyN", "Tipo", "desde", "hasta", "emitidopor", "sinjustificar",
                              "habiles", "observaciones"}));
        QStringList listado{"Col0"};
        for (int i = 1; i <= 12; ++i)
            listado << QStringLiteral("Col%1").arg(i);
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("Replistados")), listado);
    }

    // "Sector Docente" opens the screen on its absence section, with the
    // institution address at every opening, not only the first.
    void abrirDesdeElMenu()
    {
        AppTemporal app;
        Module1::DomicilioInstitucion = QStringLiteral("San Martín 450 (5000) Córdoba");
        MenuPrinc principal;
        principal.show();
        // Two rounds check that the address box is filled at every opening, not only the first.
        for (int vez = 0; vez < 2; ++vez) {
            clic(&principal, QStringLiteral("btonAnalit"));
            QWidget* w = pantalla(QStringLiteral("Docentes"));
            QVERIFY(w);
            QVERIFY(w->isModal());
            QCOMPARE(w->windowTitle(), QStringLiteral("Documentación Docente"));
            QCOMPARE(texto(w, QStringLiteral("Domicilio")), Module1::DomicilioInstitucion);
            QVERIFY(control(w, QStringLiteral("Frame(1)"))->isVisible());
            for (const char* oculto : {"Frame(0)", "Frame(2)", "Frame(3)"})
                QVERIFY(!control(w, QLatin1String(oculto))->isVisible());
            QVERIFY(control(w, QStringLiteral("ListView1"))->isVisible());
            QCOMPARE(control<QDateEdit>(w, QStringLiteral("DTPicker1(0)"))->date(), QDate::currentDate());
            // The report range starts 61 days before today by default, while the panel's first day
            // defaults to today.
            QCOMPARE(control<QDateEdit>(w, QStringLiteral("Fecha(0)"))->date(), QDate::currentDate().addDays(-61));
            clic(w, QStringLiteral("cerrarddocente"));
            // Polled, because the window may go away only after the event loop runs.
            QTRY_VERIFY(!pantalla(QStringLiteral("Docentes")));
        }
    }

    // A section button asks about an open edit; No drops it: nothing
    // written, list state again.
    void seccionAbandonaLaEdicion()
    {
        AppTemporal app;
        Docentes* w = abrir();
        clic(w, QStringLiteral("ActDocente(0)"));
        // MenuTiposInas(0) starts a new type, so an unsaved edit is open when the section changes.
        clic(w, QStringLiteral("MenuTiposInas(0)"));
        escribir(w, QStringLiteral("TextoNuevoTipo"), QStringLiteral("Paro"));
        // Earlier messages are cleared so the comparison sees only the section prompt, which the
        // queued No answers.
        app.mensajes.clear();
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("ActDocente(1)"));
        QCOMPARE(app.textosMensajes(), QStringList{"No se han guardado los cambios en el tipo de inasistencia.\r"
                                                   "¿DESEA GUARDAR ANTES DE CAMBIAR DE SECCIÓN?"});
        clic(w, QStringLiteral("ActDocente(0)"));
        QVERIFY(control(w, QStringLiteral("ListaInasDoc"))->isVisible());
        QVERIFY(control(w, QStringLiteral("MenuTiposInas(1)"))->isEnabled());
        // Answering No wrote nothing, so the type table is still empty.
        QVERIFY(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}).isEmpty());
    }

    // Added, reworded (blanks and twins kept as typed), deleted on Yes only.
    void tiposIdaYVuelta()
    {
        AppTemporal app;
        Docentes* w = abrir();
        clic(w, QStringLiteral("ActDocente(0)"));
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListaInasDoc"));
        // Two identical causals and one made only of blanks are all accepted and stored exactly as
        // typed.
        for (const char* causal : {"Enfermedad", "Enfermedad", "  "}) {
            clic(w, QStringLiteral("MenuTiposInas(0)"));
            // The add button stays disabled while a new type is being edited.
            QVERIFY(!control(w, QStringLiteral("MenuTiposInas(0)"))->isEnabled());
            escribir(w, QStringLiteral("TextoNuevoTipo"), QString::fromUtf8(causal));
            clic(w, QStringLiteral("MenuModifTipo(0)"));
        }
        QCOMPARE(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}),
                 (QList<QStringList>{{"Enfermedad"}, {"Enfermedad"}, {"  "}}));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("El Tipo de Inasistencia ha sido Creado"));
        QCOMPARE(app.mensajes.last().titulo, Mensajes::TituloAplicacion);
        QCOMPARE(lista->topLevelItemCount(), 3);

        // Modify loads the list's current type, here the first row added, into the text box.
        clic(w, QStringLiteral("MenuTiposInas(1)"));
        QCOMPARE(texto(w, QStringLiteral("TextoNuevoTipo")), QStringLiteral("Enfermedad"));
        escribir(w, QStringLiteral("TextoNuevoTipo"), QStringLiteral("Enfermedad de largo tratamiento"));
        clic(w, QStringLiteral("MenuModifTipo(0)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("El Tipo de Inasistencia ha sido Modificado"));
        QCOMPARE(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}).first(),
                 QStringList{"Enfermedad de largo tratamiento"});

        // The first delete is answered No, and the count of three shows nothing was removed.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("MenuTiposInas(2)"));
        QCOMPARE(app.mensajes.last().texto,
                 QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\nEnfermedad de largo tratamiento"));
        QCOMPARE(app.mensajes.last().titulo, QStringLiteral("Atención..."));
        QCOMPARE(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}).size(), 3);
        // With no queued answer left, the second delete goes ahead, as the row counts after it
        // show.
        clic(w, QStringLiteral("MenuTiposInas(2)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("El Registro se ha eliminado"));
        QCOMPARE(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}),
                 (QList<QStringList>{{"Enfermedad"}, {"  "}}));
        QCOMPARE(lista->topLevelItemCount(), 2);

        clic(w, QStringLiteral("MenuTiposInas(0)"));
        // An empty causal is refused with a message and the panel stays open.
        escribir(w, QStringLiteral("TextoNuevoTipo"), QString());
        clic(w, QStringLiteral("MenuModifTipo(0)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("Debe agregar un tipo de Inasistencia"));
        QVERIFY(enPanel(w, QStringLiteral("ListaInasDoc")));
    }

    // Modify with nothing loaded says so; a row deleted meanwhile is
    // reported and never written back.
    void tipoSinFilaCargada()
    {
        AppTemporal app;
        Docentes* w = abrir();
        clic(w, QStringLiteral("ActDocente(0)"));
        // Modify with no types says so and nothing is loaded.
        clic(w, QStringLiteral("MenuTiposInas(1)"));
        QCOMPARE(app.textosMensajes(), QStringList{"No existen Tipos De Inasistencia para modificar"});
        escribir(w, QStringLiteral("TextoNuevoTipo"), QStringLiteral("Paro"));
        // Saving typed text when nothing was loaded is refused, and no row is written.
        clic(w, QStringLiteral("MenuModifTipo(0)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("No hay ningún Tipo de Inasistencia cargado para modificar"));
        QVERIFY(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}).isEmpty());

        // A type is added and the section reopened so its list reads the new row, which Modify
        // then loads.
        const qint64 cod = tipo(QStringLiteral("Paro"));
        clic(w, QStringLiteral("MenuModifTipo(1)"));
        clic(w, QStringLiteral("ActDocente(0)"));
        clic(w, QStringLiteral("MenuTiposInas(1)"));
        // The loaded row is deleted behind the screen's back, so the save must find it gone,
        // report it and return to the list instead of inserting.
        db().exec(QStringLiteral("delete from tipoinasdoc where cod = ?"), {cod});
        escribir(w, QStringLiteral("TextoNuevoTipo"), QStringLiteral("Paro docente"));
        clic(w, QStringLiteral("MenuModifTipo(0)"));
        QVERIFY(app.mensajes.last().texto.startsWith(QStringLiteral("El Tipo de Inasistencia ya no existe")));
        QVERIFY(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}).isEmpty());
        QVERIFY(control(w, QStringLiteral("ListaInasDoc"))->isVisible());
    }

    // An absence added for the teacher found, with every box of the panel.
    void agregarAusencia()
    {
        AppTemporal app;
        docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
        tipo(QStringLiteral("Enfermedad"));
        Docentes* w = abrir();
        clic(w, QStringLiteral("Menucarga(0)"));
        QVERIFY(enPanel(w, QStringLiteral("ListView1")));
        // The type combo holds only the one seeded type.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("tInas"))->count(), 1);
        // Two lower-case letters are enough for the type-ahead to complete to the full upper-case
        // entry.
        teclear(w, QStringLiteral("pe"));
        QCOMPARE(combo(w)->currentText(), entrada(QStringLiteral("PEREZ"), QStringLiteral("Ana"), 12));
        enter(w);
        // After Enter, L1 holds surname and names without the legajo suffix, and L2 holds the
        // legajo.
        QCOMPARE(texto(w, QStringLiteral("L1")), QStringLiteral("PEREZ Ana"));
        QCOMPARE(texto(w, QStringLiteral("L2")), QStringLiteral("12"));
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Enfermedad"));
        fechas(w, QDate(2012, 3, 5), QDate(2012, 3, 5));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Hospital Central"));
        control<QCheckBox>(w, QStringLiteral("Check1"))->setChecked(true);
        escribir(w, QStringLiteral("Habiles"), QStringLiteral("1"));
        escribir(w, QStringLiteral("Text2"), QStringLiteral("Reposo"));
        clic(w, QStringLiteral("GuardaInasist(0)"));
        QCOMPARE(app.textosMensajes(), QStringList{"La Inasistencia ha sido Creada satisfactoriamente"});
        // The ticked Check1 is stored as 1, and dates are stored as ISO text.
        QCOMPARE(ausencias(), (QList<QStringList>{{"12", "PEREZ Ana", "Enfermedad", "2012-03-05", "2012-03-05",
                                                    "Hospital Central", "1", "1", "Reposo"}}));
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListView1"));
        QVERIFY(lista->isVisible());
        // The list's first two columns are skipped. The list shows dates as dd/MM/yyyy and an
        // unjustified absence as "X".
        QCOMPARE(filaLista(lista->topLevelItem(0)).mid(2),
                 QStringList({"12", "PEREZ Ana", "Enfermedad", "05/03/2012", "05/03/2012", "Hospital Central", "X",
                              "1", "Reposo"}));
    }

    // The three checks in order, each leaving the panel open with nothing written.
    void controlesEnOrden_data()
    {
        // Rows are ordered so each one fails exactly one check. diasHasta -1 puts the last day
        // before the first, yet the first two rows still get their own message, which shows the
        // teacher and type checks come before the date check.
        QTest::addColumn<QString>("docenteTexto");
        QTest::addColumn<QString>("tipoTexto");
        QTest::addColumn<int>("diasHasta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        const QString ana = entrada(QStringLiteral("PEREZ"), QStringLiteral("Ana"), 12);
        QTest::newRow("sin docente") << "" << "" << -1 << "Debe agregar el nombre de un docente" << "Ausente";
        QTest::newRow("sin tipo") << ana << "" << -1 << "Debe agregar un Tipo de Inasistencia" << "tInas";
        QTest::newRow("desde después de hasta")
            << ana << "Paro" << -1 << "La fecha de comienzo es mayor a la de finalización" << "DTPicker1(1)";
        // This teacher was never seeded, so a well-formed but unknown name is refused after the
        // date check passes with diasHasta 0.
        QTest::newRow("docente desconocido")
            << "GOMEZ Luis" << "Paro" << 0 << "Debe seleccionar el nombre de un docente válido" << "Ausente";
        QTest::newRow("hábiles no numéricos")
            << ana << "Paro" << 0 << "Los Dias Habiles deben ser un número entero" << "Habiles";
    }
    void controlesEnOrden()
    {
        QFETCH(QString, docenteTexto);
        QFETCH(QString, tipoTexto);
        QFETCH(int, diasHasta);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
        Docentes* w = abrir();
        // The window is made active so QApplication::focusWidget() reports where the failed check
        // put the focus.
        QApplication::setActiveWindow(w);
        clic(w, QStringLiteral("Menucarga(0)"));
        escribir(w, QStringLiteral("Ausente"), docenteTexto);
        escribir(w, QStringLiteral("tInas"), tipoTexto);
        fechas(w, QDate(2012, 3, 5), QDate(2012, 3, 5).addDays(diasHasta));
        // Only the row that expects focus on Habiles types a non-number; every other row types a
        // valid "2".
        escribir(w, QStringLiteral("Habiles"), foco == QLatin1String("Habiles") ? QStringLiteral("dos") : "2");
        clic(w, QStringLiteral("GuardaInasist(0)"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QVERIFY(ausencias().isEmpty());
        QVERIFY(enPanel(w, QStringLiteral("ListView1")));
        QWidget* enfocado = QApplication::focusWidget();
        QVERIFY(enfocado);
        // Focus may land on a child of the named control, such as the editor inside a combo or
        // date box, so descendants also count.
        QVERIFY2(enfocado == control(w, foco) || control(w, foco)->isAncestorOf(enfocado),
                 qPrintable(enfocado->objectName()));
    }

    // The teacher saved is the one the combo names at save time, not the
    // one an earlier lookup left behind.
    void docenteEquivocado()
    {
        AppTemporal app;
        docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
        docente(30, QStringLiteral("SOSA"), QStringLiteral("Juan"));
        Docentes* w = abrir();
        clic(w, QStringLiteral("Menucarga(0)"));
        // The lookup on Enter sets L2 to 12; the later "SO" is typed without Enter, so L2 still
        // holds the earlier lookup at save time.
        teclear(w, QStringLiteral("PE"));
        enter(w);
        QCOMPARE(texto(w, QStringLiteral("L2")), QStringLiteral("12"));
        teclear(w, QStringLiteral("SO"));
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Paro"));
        clic(w, QStringLiteral("GuardaInasist(0)"));
        // The saved legajo and name are those of the entry the combo shows, legajo 30, not the 12
        // left in L2.
        QCOMPARE(ausencias().value(0).mid(0, 2), (QStringList{"30", "SOSA Juan"}));
    }

    // Another PC keeps the file while the teacher is looked up: the lookup's
    // refusal is told, not a teacher that is not there, and what was typed
    // stays for the retry.
    void docenteConLaBaseOcupada()
    {
        // The short busy timeout is in force only while AppTemporal is built, so the screen's
        // connection gives up quickly on a lock; the larger value is set again before anything
        // else is opened.
        Database::setBusyTimeout(30);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
        Docentes* w = abrir();
        clic(w, QStringLiteral("Menucarga(0)"));
        teclear(w, QStringLiteral("PE"));
        const QString tecleado = combo(w)->currentText();
        {
            // A second connection takes an exclusive lock for exactly the duration of one lookup,
            // and its scope ends after the rollback.
            OtraTerminal otra;
            otra.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            enter(w);
            otra.exec(QStringLiteral("ROLLBACK"));
        }
        QCOMPARE(app.textosMensajes(), QStringList{"Otra terminal está usando la base de datos y no se pudieron leer "
                                                   "los datos; no se ha modificado nada. Vuelva a intentarlo en unos "
                                                   "momentos."});
        // The refused lookup leaves the typed text as it was, so a plain retry works.
        QCOMPARE(combo(w)->currentText(), tecleado);
        enter(w);
        QCOMPARE(texto(w, QStringLiteral("L2")), QStringLiteral("12"));
    }

    // Modify writes legajo and name together, and loads the row's own
    // teacher even when another's entry begins with its stored name.
    void modificarDocente()
    {
        AppTemporal app;
        docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
        // The second teacher's entry begins with the first one's stored name, which is the trap
        // for the lookup by name.
        docente(30, QStringLiteral("PEREZ"), QStringLiteral("Ana Maria"));
        ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Paro"), QDate(2012, 3, 5), QDate(2012, 3, 6));
        Docentes* w = abrir();
        // Menucarga(1) loads the list's current absence into the panel.
        clic(w, QStringLiteral("Menucarga(1)"));
        // The combo shows the entry for the row's own legajo 12, not the other entry that also
        // starts with the stored name.
        QCOMPARE(combo(w)->currentText(), entrada(QStringLiteral("PEREZ"), QStringLiteral("Ana"), 12));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("tInas"))->currentText(), QStringLiteral("Paro"));
        clic(w, QStringLiteral("GuardaInasist(0)"));
        QCOMPARE(app.textosMensajes(), QStringList{"La Inasistencia ha sido Modificada satisfactoriamente"});
        QCOMPARE(ausencias().value(0).mid(0, 2), (QStringList{"12", "PEREZ Ana"}));

        clic(w, QStringLiteral("Menucarga(1)"));
        // Typing a longer prefix completes to legajo 30's entry, and saving writes both legajo and
        // name from it.
        teclear(w, QStringLiteral("PEREZ Ana M"));
        clic(w, QStringLiteral("GuardaInasist(0)"));
        QCOMPARE(ausencias().value(0).mid(0, 2), (QStringList{"30", "PEREZ Ana Maria"}));
    }

    // A stored teacher no longer in the file is saved back as it was.
    void docenteQueYaNoEsta()
    {
        AppTemporal app;
        // No docentes rows exist, so the stored teacher cannot be looked up.
        ausencia(7, QStringLiteral("ROJAS Eva"), QStringLiteral("Paro"), QDate(2012, 3, 5), QDate(2012, 3, 6));
        Docentes* w = abrir();
        clic(w, QStringLiteral("Menucarga(1)"));
        // The combo shows the stored name as it is, without a legajo suffix.
        QCOMPARE(combo(w)->currentText(), QStringLiteral("ROJAS Eva"));
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Licencia"));
        clic(w, QStringLiteral("GuardaInasist(0)"));
        // Only the type changed; legajo 7 and the name are written back unchanged.
        QCOMPARE(ausencias().value(0).mid(0, 3), (QStringList{"7", "ROJAS Eva", "Licencia"}));
    }

    void ausenciaSinFilaCargada()
    {
        AppTemporal app;
        docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
        Docentes* w = abrir();
        // Modify with no absences says so.
        clic(w, QStringLiteral("Menucarga(1)"));
        QCOMPARE(app.textosMensajes(), QStringList{"No existen Inasistencia para modificar"});
        // The add action stays enabled after that message.
        QVERIFY(control(w, QStringLiteral("Menucarga(0)"))->isEnabled());
        teclear(w, QStringLiteral("PE"));
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Paro"));
        // Saving after the refused Modify is reported as nothing loaded, and nothing is written.
        clic(w, QStringLiteral("GuardaInasist(0)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("No hay ninguna Inasistencia cargada para modificar"));
        QVERIFY(ausencias().isEmpty());

        const qint64 cod =
            ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Paro"), QDate(2012, 3, 5), QDate(2012, 3, 6));
        // Reopening the section makes the list read the row just inserted, so Modify has something
        // to load.
        clic(w, QStringLiteral("ActDocente(1)"));
        clic(w, QStringLiteral("Menucarga(1)"));
        // The loaded absence is deleted behind the screen's back; the save must report it as gone
        // and return to the list without writing.
        db().exec(QStringLiteral("delete from InasistDocente where cod = ?"), {cod});
        clic(w, QStringLiteral("GuardaInasist(0)"));
        QVERIFY(app.mensajes.last().texto.startsWith(QStringLiteral("La Inasistencia ya no existe")));
        QVERIFY(ausencias().isEmpty());
        QVERIFY(control(w, QStringLiteral("ListView1"))->isVisible());
    }

    void eliminarAusencia()
    {
        AppTemporal app;
        ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Paro"), QDate(2012, 3, 5), QDate(2012, 3, 6));
        Docentes* w = abrir();
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("Menucarga(2)"));
        // The confirmation names the teacher, the type and both dates, with two spaces around
        // "Del" and "al".
        QCOMPARE(app.mensajes.last().texto,
                 QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\nPEREZ Ana\nParo\nDel  05/03/2012  al  "
                                "06/03/2012"));
        // Answered No, the row is still there.
        QCOMPARE(ausencias().size(), 1);
        // No queued answer is left, so this delete goes ahead.
        clic(w, QStringLiteral("Menucarga(2)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("El Registro se ha eliminado"));
        QVERIFY(ausencias().isEmpty());
        QCOMPARE(control<QTreeWidget>(w, QStringLiteral("ListView1"))->topLevelItemCount(), 0);
    }

    // Years of absences: the screen opens on the first rows with the first
    // selected, and the list ends holding every row in first-day order (ties
    // by code, a row without a first day ahead), as the table has them when
    // reached: a row another workstation removes or adds meanwhile, and the
    // row deleted here while the rest still comes.
    void listaLargaEntera()
    {
        AppTemporal app;
        // Enough rows that the screen cannot have them all when it first shows, which the
        // cargando() check confirms.
        constexpr int Cantidad = 4500;
        {
            // One transaction, so the inserts are committed together before the screen opens.
            Transaction t(db());
            for (int i = 0; i < Cantidad; ++i) {
                // First days repeat every 1500 rows, so each date has three rows and the order
                // between them rests on cod.
                const QDate desde = QDate(2012, 3, 1).addDays(i % 1500);
                db().exec(QStringLiteral("insert into InasistDocente (leg, ApellidoyN, Tipo, desde, hasta) "
                                         "values (?, ?, 'Paro', ?, ?)"),
                          {i % 40, QStringLiteral("DOCENTE%1 Nombre").arg(i % 40), desde, desde});
            }
            // A row with no first day, which the query below sorts ahead of every dated row.
            db().exec(QStringLiteral("insert into InasistDocente (leg, ApellidoyN, Tipo) values (3, 'SIN Fecha', 'Paro')"));
            t.commit();
        }
        // The expected order is read from the table each time it is called, so it includes the
        // changes made while the list was loading.
        auto orden = [] {
            QStringList cods;
            Recordset rs(db());
            rs.openQuery(QStringLiteral("select cod from InasistDocente order by desde, cod"));
            for (; !rs.eof(); rs.moveNext())
                cods << rs.field(0).toText();
            return cods;
        };
        Docentes* w = abrir();
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListView1"));
        QVERIFY(lista->cargando());
        QVERIFY(lista->topLevelItemCount() < Cantidad);
        // The dateless row is first on screen and its first-day column is empty.
        QCOMPARE(filaLista(lista->topLevelItem(0)).mid(2, 4), (QStringList{"3", "SIN Fecha", "Paro", ""}));
        QCOMPARE(lista->currentItem(), lista->topLevelItem(0));

        // The last row in order is removed and a row dated 2030 is added while the list is still
        // loading, so the finished list must drop the first and end with the second.
        const QString ultimo = orden().last();
        db().exec(QStringLiteral("delete from InasistDocente where cod = ?"), {ultimo});
        db().exec(QStringLiteral("insert into InasistDocente (leg, ApellidoyN, Tipo, desde, hasta) "
                                 "values (5, 'NUEVA Ausencia', 'Paro', '2030-01-01', '2030-01-02')"));
        lista->setCurrentItem(lista->topLevelItem(1));
        // The row deleted from the screen is remembered by its id so the final list can be checked
        // for its absence.
        const QString borrada = QString::number(ListaReporte::id(lista->topLevelItem(1)));
        clic(w, QStringLiteral("Menucarga(2)"));
        QCOMPARE(app.mensajes.last().texto, QStringLiteral("El Registro se ha eliminado"));

        // Polled until the list has finished loading.
        QTRY_VERIFY(!lista->cargando());
        QStringList enLista;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            enLista << QString::number(ListaReporte::id(lista->topLevelItem(i)));
        QCOMPARE(enLista, orden());
        QVERIFY(!enLista.contains(ultimo) && !enLista.contains(borrada));
        QCOMPARE(filaLista(lista->topLevelItem(lista->topLevelItemCount() - 1)).mid(3, 4),
                 (QStringList{"NUEVA Ausencia", "Paro", "01/01/2030", "02/01/2030"}));
    }

    // The report's filters and range, its totals, over one fixture of absences.
    void filtros_data()
    {
        QTest::addColumn<QString>("docenteFiltro");
        QTest::addColumn<QString>("tipoFiltro");
        QTest::addColumn<QStringList>("docentesListados");
        QTest::addColumn<QString>("corridos");
        QTest::addColumn<QString>("habiles");
        // The range is all of March 2012, and a row counts when its first day is inside the range.
        // The third absence starts on 29 February and is left out. The totals for the five rows
        // listed are 3+1+3+1+50000 = 50008 calendar days and 2+0+5+1+80000 = 80008 working days,
        // the null one counting 0. Every day of each absence counts, even past the range's end.
        QTest::newRow("todos") << "TODOS" << "TODOS"
                               << QStringList{"PEREZ Ana", "O'BRIEN Kim", "", "SOSA Juan", "PEREZ Ana"} << "50008"
                               << "80008";
        // The two March "Enfermedad" rows give 3+1 = 4 calendar days and 2+1 = 3 working days.
        QTest::newRow("un tipo") << "TODOS" << "Enfermedad" << QStringList{"PEREZ Ana", "PEREZ Ana"} << "4"
                                 << "3";
        // A trailing asterisk matches a surname prefix regardless of case.
        QTest::newRow("apellido con asterisco")
            << "perez*" << "TODOS" << QStringList{"PEREZ Ana", "PEREZ Ana"} << "4" << "3";
        QTest::newRow("apóstrofo") << "O'BRIEN Kim" << "TODOS" << QStringList{"O'BRIEN Kim"} << "1" << "0";
        QTest::newRow("todos en minúsculas") << "todos" << "TODOS" << QStringList{} << "0" << "0";
        // A percent sign is matched literally, not as a wildcard.
        QTest::newRow("porcentaje literal") << "TODOS" << "50%" << QStringList{} << "0" << "0";
        QTest::newRow("tipo y docente")
            << "SOSA Juan" << "Licencia" << QStringList{"SOSA Juan"} << "50000" << "80000";
    }
    void filtros()
    {
        QFETCH(QString, docenteFiltro);
        QFETCH(QString, tipoFiltro);
        QFETCH(QStringList, docentesListados);
        QFETCH(QString, corridos);
        QFETCH(QString, habiles);
        AppTemporal app;
        const QDate inicio(2012, 3, 1);
        const QDate fin(2012, 3, 31);
        // Absences are listed by first day, so the list shows the days in March in this order: 1,
        // 2, 3, 4 and 31, whatever order the rows are added in.
        ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Enfermedad"), inicio, inicio.addDays(2), 2);
        ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Enfermedad"), fin, fin, 1);
        ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Enfermedad"), inicio.addDays(-1), inicio, 1);
        ausencia(40, QStringLiteral("O'BRIEN Kim"), QStringLiteral("Paro"), inicio.addDays(1), inicio.addDays(1),
                 QVariant());
        ausencia(0, QString(), QStringLiteral("Paro"), inicio.addDays(2), inicio.addDays(4), 5);
        // Far beyond the 16-bit totals of old.
        ausencia(30, QStringLiteral("SOSA Juan"), QStringLiteral("Licencia"), inicio.addDays(3),
                 inicio.addDays(3 + 49999), 80000);
        Docentes* w = abrir();
        consultar(w, docenteFiltro, tipoFiltro, inicio, fin);
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListView2"));
        QCOMPARE(columna(lista, 3), docentesListados);
        QCOMPARE(texto(w, QStringLiteral("Text3")), corridos);
        QCOMPARE(texto(w, QStringLiteral("Text4")), habiles);
        QVERIFY(app.mensajes.isEmpty());
    }

    // Two teachers of one name stored with their absences are two entries of
    // the teacher filter, each told by its file number; the one chosen, from
    // the list or typed, is the only one shown and printed. Their name alone
    // names both: it is refused, on Enter, by "Mostrar" and by the print.
    void homonimosEnElFiltro_data()
    {
        // A name stored under two legajos is listed once per legajo with a "(Leg. n)" suffix, and
        // a name under one legajo has no suffix.
        QTest::addColumn<QString>("tecleado");  // "" picks the second from the list
        QTest::addColumn<bool>("conEnter");
        QTest::addColumn<QStringList>("legajos");  // listed and printed; empty when refused
        QTest::addColumn<QString>("corridos");
        QTest::newRow("the second picked") << QString() << false << QStringList{"7"} << "2";
        // A typed entry is matched regardless of case.
        QTest::newRow("the first typed, other case") << "gomez ana (leg. 5)" << false << QStringList{"5"} << "1";
        QTest::newRow("the second typed, Enter") << "GOMEZ Ana (Leg. 7)" << true << QStringList{"7"} << "2";
        // A bare name that fits more than one entry is ambiguous and is refused.
        QTest::newRow("the name alone") << "GOMEZ Ana" << false << QStringList{} << QString();
        QTest::newRow("the name alone, Enter") << "gomez ana" << true << QStringList{} << QString();
    }

    void homonimosEnElFiltro()
    {
        QFETCH(QString, tecleado);
        QFETCH(bool, conEnter);
        QFETCH(QStringList, legajos);
        QFETCH(QString, corridos);
        AppTemporal app;
        const QDate inicio(2012, 3, 1);
        ausencia(5, QStringLiteral("GOMEZ Ana"), QStringLiteral("Paro"), inicio, inicio, 1);
        ausencia(7, QStringLiteral("GOMEZ Ana"), QStringLiteral("Enfermedad"), inicio.addDays(1), inicio.addDays(2), 2);
        ausencia(30, QStringLiteral("SOSA Juan"), QStringLiteral("Paro"), inicio.addDays(3), inicio.addDays(3), 1);
        Docentes* w = abrir();
        clic(w, QStringLiteral("ActDocente(3)"));
        control<QDateEdit>(w, QStringLiteral("Fecha(0)"))->setDate(inicio);
        control<QDateEdit>(w, QStringLiteral("Fecha(1)"))->setDate(QDate(2012, 3, 31));
        auto* filtro = control<QComboBox>(w, QStringLiteral("Combo3"));
        QStringList entradas;
        for (int i = 0; i < filtro->count(); ++i)
            entradas << filtro->itemText(i);
        // The filter is filled from the stored absences, not from docentes, since no teacher rows
        // were seeded.
        QCOMPARE(entradas, (QStringList{"TODOS", "GOMEZ Ana (Leg. 5)", "GOMEZ Ana (Leg. 7)", "SOSA Juan"}));
        clic(w, QStringLiteral("Mostrar"));
        if (tecleado.isEmpty())
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("GOMEZ Ana (Leg. 7)"));
        else
            escribir(w, QStringLiteral("Combo3"), tecleado);
        QStringList mensajes;
        // The message quotes the text exactly as typed, in its own case.
        const QString varias = QStringLiteral("Hay más de una entrada \"%1\" en la lista de \"Legajos\". Elija de la "
                                              "lista la que corresponde.")
                                   .arg(tecleado);
        // Enter on an ambiguous filter gives the message at once; an accepted one gives nothing.
        if (conEnter) {
            pulsar(Qt::Key_Return);
            if (legajos.isEmpty())
                mensajes << varias;
            QCOMPARE(app.textosMensajes(), mensajes);
        }
        clic(w, QStringLiteral("Mostrar"));
        clic(w, QStringLiteral("PrintI"));
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListView2"));
        if (legajos.isEmpty()) {
            // Mostrar and the print each give the same message again, the list keeps the first
            // result, and no report window opens.
            mensajes << varias << varias;
            QCOMPARE(app.textosMensajes(), mensajes);
            QCOMPARE(columna(lista, 2), (QStringList{"5", "7", "30"}));
            QVERIFY(!ventanaReporte());
            return;
        }
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(columna(lista, 2), legajos);
        // Legajo 7's absence runs from 2 to 3 March, 2 days; legajo 5's single day gives 1.
        QCOMPARE(texto(w, QStringLiteral("Text3")), corridos);
        QCOMPARE(filasImpresion(QStringLiteral("select * from Replistados order by rowid"), {"Col2"}),
                 QList<QStringList>{legajos});
        // The print heading names the teacher without the legajo suffix.
        QCOMPARE(filasImpresion(QStringLiteral("select * from reptit"), {"Dato1"}),
                 QList<QStringList>{{QStringLiteral("GOMEZ Ana")}});
        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        const QStringList textos = ventana->documento().paginas.value(0).textosPlanos();
        for (const QString& esperado :
             {QStringLiteral("Docente/s: GOMEZ Ana"), QStringLiteral("Total días corridos: ") + corridos})
            QVERIFY2(textos.contains(esperado), qPrintable(esperado));
        ventana->close();
    }

    // Opening the section fills both filters with "TODOS" first.
    void filtrosAlAbrir()
    {
        AppTemporal app;
        tipo(QStringLiteral("Enfermedad"));
        tipo(QStringLiteral("Paro"));
        Docentes* w = abrir();
        clic(w, QStringLiteral("ActDocente(3)"));
        auto* docentes = control<QComboBox>(w, QStringLiteral("Combo3"));
        auto* tipos = control<QComboBox>(w, QStringLiteral("Combo4"));
        QCOMPARE(docentes->count(), 1);
        QCOMPARE(docentes->currentText(), QStringLiteral("TODOS"));
        QCOMPARE(tipos->count(), 3);
        QCOMPARE(tipos->itemText(2), QStringLiteral("Paro"));
        QCOMPARE(tipos->currentText(), QStringLiteral("TODOS"));
        QCOMPARE(texto(w, QStringLiteral("Text3")), QStringLiteral("0"));
    }

    // What the list holds goes to the print tables, laid out whole.
    void impresion()
    {
        AppTemporal app;
        {
            // A leftover value is put in reptit first, so the checks below show the print replaces
            // it.
            Recordset rs(Module1::BaseImpresion);
            rs.openTable(QStringLiteral("reptit"));
            rs.edit();
            rs.setField(QStringLiteral("Dato2"), QStringLiteral("de otra impresión"));
            rs.update();
        }
        const QDate inicio(2012, 3, 1);
        ausencia(12, QStringLiteral("PEREZ Ana"), QStringLiteral("Enfermedad"), inicio, inicio.addDays(2), 2, true,
                 QStringLiteral("Reposo indicado por el médico de cabecera, con control a los diez días"));
        ausencia(30, QStringLiteral("SOSA Juan"), QStringLiteral("Paro"), inicio.addDays(5), inicio.addDays(5), 1);
        Docentes* w = abrir();
        consultar(w, QStringLiteral("TODOS"), QStringLiteral("TODOS"), inicio, QDate(2012, 3, 31));
        clic(w, QStringLiteral("PrintI"));

        QCOMPARE(filasImpresion(QStringLiteral("select * from reptit"), {"Dato0", "Dato1", "Dato2", "Dato3", "Dato4"})
                     .value(0),
                 QStringList({"De", "TODOS", "de otra impresión", "Desde 01/03/2012 a 31/03/2012",
                              "Inasistencias Docentes"}));
        QStringList columnas;
        for (int i = 0; i <= 12; ++i)
            columnas << QStringLiteral("Col%1").arg(i);
        const QList<QStringList> filas =
            filasImpresion(QStringLiteral("select * from Replistados order by rowid"), columnas);
        QCOMPARE(filas.size(), 2);
        // Col0 is the row's position and Col6 the 3 calendar days from 1 to 3 March. "X" marks the
        // unjustified absence and Col9 holds its 2 working days. Col11 and Col12 carry the list's
        // totals, 3+1 = 4 and 2+1 = 3.
        QCOMPARE(filas[0], QStringList({"1", "PEREZ Ana", "12", "Enfermedad", "01/03/2012", "03/03/2012", "3",
                                        "Hospital Central", "X", "2",
                                        "Reposo indicado por el médico de cabecera, con control a los diez días", "4",
                                        "3"}));
        QCOMPARE(filas[1].mid(0, 3), QStringList({"2", "SOSA Juan", "30"}));
        // A justified absence leaves Col8 empty.
        QCOMPARE(filas[1].at(8), QString());

        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        // The print sets the global report type read by the report window.
        QCOMPARE(TipoReporte, QStringLiteral("InasDocen"));
        const Informe::Documento& documento = ventana->documento();
        // Any problems recorded while laying out the page fail the test and are listed in the
        // message.
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        QCOMPARE(documento.paginas.size(), 1);
        const QStringList textos = documento.paginas.first().textosPlanos();
        for (const char* esperado : {"Inasistencias Docentes", "Docente/s: TODOS",
                                     "Período: Desde 01/03/2012 a 31/03/2012", "PEREZ Ana", "SOSA Juan", "X",
                                     "Total días corridos: 4", "Total días hábiles: 3", "Secretario/a",
                                     "Director/a"})
            QVERIFY2(textos.contains(QString::fromUtf8(esperado)), esperado);
        // The leftover reptit value never reaches the page.
        QVERIFY(!textos.contains(QStringLiteral("de otra impresión")));
        QVERIFY(!textos.join(' ').contains(QStringLiteral("Desde0")));
        // Each placed text must have a null recorte; the failing text is named in the message.
        for (const Informe::TextoEnPagina& t : documento.paginas.first().textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
    }

    // The paper lists the rows of the teacher and period its heading names,
    // when the boxes were changed after "Mostrar" too; the list and its
    // totals follow. Nothing changed, a total typed over is printed as typed.
    void impresionSigueAlFiltro_data()
    {
        QTest::addColumn<QString>("docente");  // picked; empty leaves GOMEZ Ana (Leg. 2)
        QTest::addColumn<QString>("desde");    // digits typed into "Desde"; empty types none
        QTest::addColumn<QString>("total");    // typed into "Total Corridos"; empty types none
        QTest::addColumn<QStringList>("legajos");
        QTest::addColumn<QString>("encabezado");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("corridos");
        // Only legajo 3's 5 December absence is on or after 1 December, so the list shows one row
        // with 1 calendar day.
        QTest::newRow("another teacher and Desde") << "PEREZ Juan" << "01122026" << QString() << QStringList{"3"}
                                                   << "PEREZ Juan" << "Desde 01/12/2026 a 31/12/2026" << "1";
        // All four rows, ordered by first day, give 1+1+2+1 = 5 calendar days.
        QTest::newRow("every teacher") << "TODOS" << QString() << QString() << QStringList{"2", "9", "3", "3"}
                                       << "TODOS" << "Desde 01/11/2026 a 31/12/2026" << "5";
        // Neither of legajo 2's rows starts on or after 11 November, so nothing is listed, while
        // the heading still names the chosen teacher.
        QTest::newRow("Desde alone") << QString() << "11112026" << QString() << QStringList{}
                                     << "GOMEZ Ana" << "Desde 11/11/2026 a 31/12/2026" << "0";
        // With no box changed, the total typed into Text3 is printed and kept as typed, and the
        // list stays on legajo 2.
        QTest::newRow("nothing, a total typed") << QString() << QString() << "99" << QStringList{"2"} << "GOMEZ Ana"
                                                << "Desde 01/11/2026 a 31/12/2026" << "99";
    }

    void impresionSigueAlFiltro()
    {
        QFETCH(QString, docente);
        QFETCH(QString, desde);
        QFETCH(QString, total);
        QFETCH(QStringList, legajos);
        QFETCH(QString, encabezado);
        QFETCH(QString, periodo);
        QFETCH(QString, corridos);
        AppTemporal app;
        ausencia(2, QStringLiteral("GOMEZ Ana"), QStringLiteral("Paro"), QDate(2026, 11, 10), QDate(2026, 11, 10));
        ausencia(9, QStringLiteral("GOMEZ Ana"), QStringLiteral("Paro"), QDate(2026, 11, 12), QDate(2026, 11, 12));
        ausencia(3, QStringLiteral("PEREZ Juan"), QStringLiteral("Enfermedad"), QDate(2026, 11, 20),
                 QDate(2026, 11, 21), 2);
        ausencia(3, QStringLiteral("PEREZ Juan"), QStringLiteral("Paro"), QDate(2026, 12, 5), QDate(2026, 12, 5));
        auto* w = mostrarEnOficina(abrir());
        clic(w, QStringLiteral("ActDocente(3)"));
        control<QDateEdit>(w, QStringLiteral("Fecha(0)"))->setDate(QDate(2026, 11, 1));
        control<QDateEdit>(w, QStringLiteral("Fecha(1)"))->setDate(QDate(2026, 12, 31));
        // Two legajos share the name, so the suffixed entry picks only legajo 2.
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("GOMEZ Ana (Leg. 2)"));
        // Clicked with the mouse, so focus changes happen the way a user's click would cause them.
        clicConMouse(w, QStringLiteral("Mostrar"));
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListView2"));
        QCOMPARE(columna(lista, 2), QStringList{"2"});

        if (!docente.isEmpty())
            elegir(w, QStringLiteral("Combo3"), docente);
        if (!desde.isEmpty()) {
            // The one-argument teclear here is not the two-argument helper above; the digits give
            // dd/MM/yyyy, so "01122026" becomes 01/12/2026.
            entrar(control<CajaFecha>(w, QStringLiteral("Fecha(0)")), false);
            teclear(desde);
        }
        if (!total.isEmpty())
            escribir(w, QStringLiteral("Text3"), total);
        clicConMouse(w, QStringLiteral("PrintI"));
        // Changing the boxes after Mostrar brings no message; the print simply follows them.
        QCOMPARE(app.textosMensajes(), QStringList());
        QStringList impresos;
        for (const QStringList& fila :
             filasImpresion(QStringLiteral("select * from Replistados order by rowid"), {"Col2"}))
            impresos << fila.first();
        QCOMPARE(impresos, legajos);
        QCOMPARE(filasImpresion(QStringLiteral("select * from reptit"), {"Dato1", "Dato3"}),
                 (QList<QStringList>{{encabezado, periodo}}));
        // After printing, the on-screen list and its total match what was printed.
        QCOMPARE(columna(lista, 2), legajos);
        QCOMPARE(texto(w, QStringLiteral("Text3")), corridos);
        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        const Informe::Documento& documento = ventana->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        const QStringList textos = documento.paginas.value(0).textosPlanos();
        const QString juntos = textos.join('|');
        for (const QString& esperado :
             {QStringLiteral("Docente/s: ") + encabezado, QStringLiteral("Período: ") + periodo})
            QVERIFY2(textos.contains(esperado), qPrintable(juntos));
        // Each teacher's name appears on the page once per printed row of that teacher.
        QCOMPARE(textos.count(QStringLiteral("GOMEZ Ana")), legajos.count("2") + legajos.count("9"));
        QCOMPARE(textos.count(QStringLiteral("PEREZ Juan")), legajos.count("3"));
        // The total line is only looked for when rows exist, since an empty print has none.
        if (!legajos.isEmpty())
            QVERIFY2(textos.contains(QStringLiteral("Total días corridos: ") + corridos), qPrintable(juntos));
        ventana->close();
    }

    // An empty list prints its heading and says there is nothing.
    void impresionVacia()
    {
        AppTemporal app;
        // A leftover row in Replistados must be cleared even when the print lists nothing.
        Fila::agregar(Module1::BaseImpresion, QStringLiteral("Replistados"),
                      {{QStringLiteral("Col0"), 1}, {QStringLiteral("Col1"), QStringLiteral("de antes")}});
        Docentes* w = abrir();
        clic(w, QStringLiteral("ActDocente(3)"));
        // The print runs right after the section opens, without Mostrar, so the list is empty.
        clic(w, QStringLiteral("PrintI"));
        QVERIFY(filasImpresion(QStringLiteral("select * from Replistados order by rowid"), {"Col1"}).isEmpty());
        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        const QStringList textos = ventana->documento().paginas.value(0).textosPlanos();
        QVERIFY(textos.contains(QStringLiteral("Sin inasistencias en el período")));
        // An empty print shows no total lines.
        QVERIFY(!textos.join(' ').contains(QStringLiteral("Total días")));
    }
};

// Builds the test program's main for this class; the .moc include after it is needed because a
// Q_OBJECT class is defined in this .cpp file.
KOLMO_TEST_MAIN(PruebasInasistencias)
#include "tst_inasistencias.moc"
