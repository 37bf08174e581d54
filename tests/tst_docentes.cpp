/*
 * Tests the teacher window FrmDocentes against a real database, seeding rows with docente() and
 * reading them back through filas(), filasTabla and filasConsulta. Each test builds its own
 * AppTemporal on the stack, so its databases last only for that test; init only calls
 * Pantallas::fijarSinEspera. Toolbar state is read as five booleans through botones(), whose order
 * every expected list follows. Message boxes are collected in app.mensajes, and replies are queued
 * in app.respuestas before the click that asks.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"
#include "legajosdocentes/FrmDocentes.h"
#include "shell/MenuPrinc.h"
#include "common/frmReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// The teacher file on a real database: lookup, new, modify and delete by the
// loaded legajo, the legajo's checks, Enter along the fields, the printed
// sheet, and the window open beside the main menu.
class PruebasDocentes : public QObject {
    Q_OBJECT

    static Database& db() { return Module1::BaseDatos; }

    // Builds the chooser's text, e.g. PAZ, Luis, 5 gives "PAZ Luis | Legajo: 5"; docente() stores
    // the same string in nombrescompletos, so lookups and expected rows match it.
    static QString completo(const QString& apellido, const QString& nombres, qint64 legajo)
    {
        return apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo);
    }

    // Inserts one teacher with a fixed DNI, entry date 1 March 2005, sex, monto 700, CUIL and
    // section and a null birth date; only legajo, names and the leaving date vary. Without egreso
    // the window shows no leaving date, as buscarYCargar checks.
    static void docente(qint64 legajo, const QString& apellido, const QString& nombres,
                        const QVariant& egreso = QVariant())
    {
        Fila::agregar(db(), QStringLiteral("docentes"),
                      {{QStringLiteral("legajo"), legajo},
                       {QStringLiteral("apellido"), apellido},
                       {QStringLiteral("nombres"), nombres},
                       {QStringLiteral("dni"), QStringLiteral("20111222")},
                       {QStringLiteral("fnacimiento"), QVariant()},
                       {QStringLiteral("fingreso"), QDate(2005, 3, 1)},
                       {QStringLiteral("fegreso"), egreso},
                       {QStringLiteral("sexo"), QStringLiteral("Masculino")},
                       {QStringLiteral("nombrescompletos"), completo(apellido, nombres, legajo)},
                       {QStringLiteral("monto"), 700},
                       {QStringLiteral("cuil"), QStringLiteral("20-20111222-3")},
                       {QStringLiteral("seccion"), QStringLiteral("S | Secundaria")}});
    }

    // Shows the window before returning, since tests check visibility and focus, which need a
    // shown window.
    static FrmDocentes* abrir()
    {
        auto* w = new FrmDocentes;
        w->show();
        return w;
    }

    // Cast to ComboAutocompletar so tests can read count and itemText.
    static ComboAutocompletar* chooser(QWidget* w)
    {
        return control<ComboAutocompletar>(w, QStringLiteral("ComboDocentes"));
    }

    // Types the name into the chooser and presses Enter.
    static void enter(QWidget* w, const QString& texto)
    {
        escribir(w, QStringLiteral("ComboDocentes"), texto);
        pulsar(Qt::Key_Return);
    }

    static QString texto(QWidget* w, const QString& caja) { return control<QLineEdit>(w, caja)->text(); }

    static bool habilitado(QWidget* w, const QString& boton) { return control<QToolButton>(w, boton)->isEnabled(); }

    // Nuevo, Modificar, Eliminar, Guardar, Cancelar.
    static QList<bool> botones(QWidget* w)
    {
        QList<bool> b;
        // Toolbar2(1) to (3) then Toolbar1(1) and (2), in the order named above; every expected
        // QList<bool> uses this order.
        for (const char* n : {"Toolbar2(1)", "Toolbar2(2)", "Toolbar2(3)", "Toolbar1(1)", "Toolbar1(2)"})
            b << habilitado(w, QLatin1String(n));
        return b;
    }

    // Returns legajo, apellido, nombres and nombrescompletos of the matching rows sorted by
    // legajo; condicion is pasted into the SQL text, and the default 1 = 1 takes every row.
    static QList<QStringList> filas(const QString& condicion = QStringLiteral("1 = 1"))
    {
        return filasConsulta(QStringLiteral("select * from docentes where %1 order by legajo").arg(condicion), {},
                             {QStringLiteral("legajo"), QStringLiteral("apellido"), QStringLiteral("nombres"),
                              QStringLiteral("nombrescompletos")});
    }

private slots:
    // Runs before every test and every data row; the application is made inside each test.
    void init() { Pantallas::fijarSinEspera(true); }

    // Both teacher tables must have 33 columns at the positions checked in three slices. ImprFicha
    // must have 101: after three leading columns, 16 "Dic" groups of three fill 3 to 50
    // (MateriaDic9 at 27), 16 "Mar" groups fill 51 to 98, and Previa1 and Previa2 end at 100.
    void columnasEnOrden()
    {
        AppTemporal app;
        for (const char* tabla : {"docentes", "docentealiq"}) {
            const QStringList c = db().columns(QLatin1String(tabla));
            QCOMPARE(c.size(), 33);
            QCOMPARE(c.mid(0, 6), QStringList({"legajo", "apellido", "nombres", "dni", "otorgadopor", "fnacimiento"}));
            QCOMPARE(c.mid(9, 3), QStringList({"fingreso", "fegreso", "calle"}));
            QCOMPARE(c.mid(25, 8), QStringList({"institucionencurso", "otroscursos", "sexo", "nombrescompletos",
                                                "monto", "cuil", "cargo", "seccion"}));
        }
        const QStringList ficha = Module1::BaseImpresion.columns(QStringLiteral("ImprFicha"));
        QCOMPARE(ficha.size(), 101);
        QCOMPARE(ficha.mid(0, 6), QStringList({"idLegajo", "Nombre", "DescCurso", "MateriaDic1", "FechaDic1",
                                               "HoraDic1"}));
        QCOMPARE(ficha.at(27), QStringLiteral("MateriaDic9"));
        QCOMPARE(ficha.at(51), QStringLiteral("MateriaMar1"));
        QCOMPARE(ficha.mid(98), QStringList({"HoraMar16", "Previa1", "Previa2"}));
    }

    // Opened twice from the file chooser: one window, still showing its
    // teacher, beside a main menu that keeps answering.
    void sinModalidadJuntoAlMenu()
    {
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        MenuPrinc principal;
        principal.show();
        // btonLegajos opens the Legajos window, whose Command2 opens the teacher window.
        clic(&principal, QStringLiteral("btonLegajos"));
        clic(pantalla(QStringLiteral("Legajos")), QStringLiteral("Command2"));
        // Polls until the window appears, since it may open after the click returns.
        QTRY_VERIFY(pantalla(QStringLiteral("FrmDocentes")));
        QWidget* primera = pantalla(QStringLiteral("FrmDocentes"));
        // Modeless, with no modal widget active, so the main menu keeps taking input.
        QVERIFY(!primera->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        enter(primera, completo(QStringLiteral("PAZ"), QStringLiteral("Luis"), 5));

        // Choosing again must reuse the open window: same pointer, its teacher still shown, and
        // the Legajos window gone.
        clic(&principal, QStringLiteral("btonLegajos"));
        clic(pantalla(QStringLiteral("Legajos")), QStringLiteral("Command2"));
        QTRY_VERIFY(!pantalla(QStringLiteral("Legajos")));
        QCOMPARE(pantalla(QStringLiteral("FrmDocentes")), primera);
        QCOMPARE(texto(primera, QStringLiteral("Apellido")), QStringLiteral("PAZ"));
        // The main menu still answers: btonConfig opens Configuracion as the active modal.
        clic(&principal, QStringLiteral("btonConfig"));
        QCOMPARE(QApplication::activeModalWidget()->objectName(), QStringLiteral("Configuracion"));
    }

    // The list by surname; Enter and the arrows load the teacher; a text that
    // names nobody warns and changes nothing.
    void buscarYCargar()
    {
        AppTemporal app;
        docente(7, QStringLiteral("ZAPATA"), QStringLiteral("Eva"), QDate(2011, 12, 20));
        docente(3, QStringLiteral("D'ANGELO"), QStringLiteral("Pía"));
        FrmDocentes* w = abrir();
        // ZAPATA was inserted first yet D'ANGELO is item 0, so the list does not follow insertion
        // order.
        QCOMPARE(chooser(w)->count(), 2);
        QCOMPARE(chooser(w)->itemText(0), completo(QStringLiteral("D'ANGELO"), QStringLiteral("Pía"), 3));
        // Before any lookup only Nuevo is enabled.
        QCOMPARE(botones(w), QList<bool>({true, false, false, false, false}));

        // Return loads the row into the fields; both dates docente() left empty come back as
        // invalid values.
        enter(w, completo(QStringLiteral("D'ANGELO"), QStringLiteral("Pía"), 3));
        QCOMPARE(texto(w, QStringLiteral("Legajo")), QStringLiteral("3"));
        QCOMPARE(texto(w, QStringLiteral("DNI")), QStringLiteral("20111222"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ComboSexo"))->currentText(), QStringLiteral("Masculino"));
        QVERIFY(!control<FechaOpcional>(w, QStringLiteral("Nacim"))->valor().isValid());
        QVERIFY(!control<FechaOpcional>(w, QStringLiteral("FEgreso"))->valor().isValid());
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ComboSec"))->currentText(), QStringLiteral("S | Secundaria"));
        // Viewing a teacher enables only Modificar and Eliminar, and the fields stay read-only.
        QCOMPARE(botones(w), QList<bool>({false, true, true, false, false}));
        QVERIFY(!control<QLineEdit>(w, QStringLiteral("Apellido"))->isEnabled());

        // Down in the focused chooser moves to the next entry and loads it at once, leaving date
        // included.
        enfocar(chooser(w));
        pulsar(Qt::Key_Down);
        QCOMPARE(texto(w, QStringLiteral("Apellido")), QStringLiteral("ZAPATA"));
        QCOMPARE(control<FechaOpcional>(w, QStringLiteral("FEgreso"))->valor().toDate(), QDate(2011, 12, 20));
        QVERIFY(app.mensajes.isEmpty());

        // A surname alone: Backspace takes back the completed rest.
        escribir(w, QStringLiteral("ComboDocentes"), QStringLiteral("ZAPATA"));
        // The shortened text matches no entry, so Return warns once and leaves ZAPATA loaded with
        // the buttons unchanged.
        pulsar(Qt::Key_Backspace);
        pulsar(Qt::Key_Return);
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar el nombre de un Docente válido"});
        QCOMPARE(texto(w, QStringLiteral("Apellido")), QStringLiteral("ZAPATA"));
        QCOMPARE(botones(w), QList<bool>({false, true, true, false, false}));
    }

    // Nuevo proposes one above the highest legajo: 1 on an empty table, 8 with 3 and 7 stored, and
    // 4 once 7 is deleted. Cancelar (Toolbar1(2)) after each proposal keeps anything from being
    // saved.
    void proximoLegajo()
    {
        AppTemporal app;
        FrmDocentes* w = abrir();
        clic(w, QStringLiteral("Toolbar2(1)"));
        QCOMPARE(texto(w, QStringLiteral("Legajo")), QStringLiteral("1"));
        clic(w, QStringLiteral("Toolbar1(2)"));
        docente(3, QStringLiteral("A"), QStringLiteral("B"));
        docente(7, QStringLiteral("C"), QStringLiteral("D"));
        clic(w, QStringLiteral("Toolbar2(1)"));
        QCOMPARE(texto(w, QStringLiteral("Legajo")), QStringLiteral("8"));
        clic(w, QStringLiteral("Toolbar1(2)"));
        db().exec(QStringLiteral("delete from docentes where legajo = 7"));
        clic(w, QStringLiteral("Toolbar2(1)"));
        QCOMPARE(texto(w, QStringLiteral("Legajo")), QStringLiteral("4"));
        QVERIFY(app.mensajes.isEmpty());
    }

    // Saved untouched: the new-record values, no leaving date, and a lookup
    // text of a blank, the separator and the number.
    void nuevoSinTocar()
    {
        AppTemporal app;
        FrmDocentes* w = abrir();
        clic(w, QStringLiteral("Toolbar2(1)"));
        // In editing only Guardar and Cancelar are enabled and the legajo box becomes editable.
        QCOMPARE(botones(w), QList<bool>({false, false, false, true, true}));
        QVERIFY(control<QLineEdit>(w, QStringLiteral("Legajo"))->isEnabled());
        clic(w, QStringLiteral("Toolbar1(1)"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Guardado/Modificado el Legajo Correctamente"});
        // The defaults a new record is saved with: legajo 1, Femenino, birth date 1990-10-10,
        // entry date today, no leaving date, monto and cuil empty. The lookup text joins an empty
        // surname and empty names with a space, giving two spaces before " | Legajo: 1".
        QCOMPARE(filasTabla(QStringLiteral("docentes"),
                            {QStringLiteral("legajo"), QStringLiteral("apellido"), QStringLiteral("sexo"),
                             QStringLiteral("fnacimiento"), QStringLiteral("fingreso"), QStringLiteral("fegreso"),
                             QStringLiteral("nombrescompletos"), QStringLiteral("monto"), QStringLiteral("cuil")}),
                 QList<QStringList>({{"1", "", "Femenino", "1990-10-10", QDate::currentDate().toString("yyyy-MM-dd"),
                                      "", "  | Legajo: 1", "", ""}}));
        // After saving, the chooser holds the new row and only Nuevo is enabled.
        QCOMPARE(chooser(w)->count(), 1);
        QCOMPARE(botones(w), QList<bool>({true, false, false, false, false}));
    }

    void legajoAlGuardar_data()
    {
        // An empty mensaje marks a legajo that must save. 32768 shows the value is not held in a
        // signed 16-bit number, 89999 is the highest accepted, and 90000, 0, text and empty share
        // one message; 5 is taken by the seeded teacher and gets its own.
        QTest::addColumn<QString>("legajo");
        QTest::addColumn<QString>("mensaje");
        const QString fuera = QStringLiteral("El Legajo debe ser un número entero entre 1 y 89999");
        QTest::newRow("above 16 bits") << "32768" << QString();
        QTest::newRow("highest") << "89999" << QString();
        QTest::newRow("signature-book range") << "90000" << fuera;
        QTest::newRow("zero") << "0" << fuera;
        QTest::newRow("not a number") << "12a" << fuera;
        QTest::newRow("empty") << "" << fuera;
        QTest::newRow("taken") << "5"
                               << "El Legajo 5 ya está asignado a otro docente. Cambie el número de Legajo e "
                                  "intente guardar nuevamente.";
    }

    // A refused legajo keeps the file in editing with nothing written; a good
    // one is stored and ends the lookup text.
    void legajoAlGuardar()
    {
        QFETCH(QString, legajo);
        QFETCH(QString, mensaje);
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        FrmDocentes* w = abrir();
        clic(w, QStringLiteral("Toolbar2(1)"));
        escribir(w, QStringLiteral("Legajo"), legajo);
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("ROJAS"));
        escribir(w, QStringLiteral("Nombres"), QStringLiteral("Ana"));
        clic(w, QStringLiteral("Toolbar1(1)"));
        // Accepted: the stored row carries the typed legajo in both legajo and the lookup text,
        // e.g. 89999 gives "ROJAS Ana | Legajo: 89999".
        if (mensaje.isEmpty()) {
            QCOMPARE(filas(QStringLiteral("apellido = 'ROJAS'")),
                     QList<QStringList>({{legajo, "ROJAS", "Ana", "ROJAS Ana | Legajo: " + legajo}}));
            return;
        }
        // Refused: exactly one message, the table still holds only PAZ, editing continues with the
        // typed surname, and focus returns to the Legajo box.
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(filas(), QList<QStringList>({{"5", "PAZ", "Luis", "PAZ Luis | Legajo: 5"}}));
        QCOMPARE(botones(w), QList<bool>({false, false, false, true, true}));
        QCOMPARE(texto(w, QStringLiteral("Apellido")), QStringLiteral("ROJAS"));
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Legajo")));
    }

    // Modify rewrites the loaded teacher even when the chooser's text names
    // another one by then; a taken legajo is refused there too.
    void modificarElCargado()
    {
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        docente(6, QStringLiteral("ROJAS"), QStringLiteral("Ana"));
        FrmDocentes* w = abrir();
        enter(w, completo(QStringLiteral("PAZ"), QStringLiteral("Luis"), 5));
        clic(w, QStringLiteral("Toolbar2(2)"));
        QCOMPARE(botones(w), QList<bool>({false, false, false, true, true}));
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("PAZ GÓMEZ"));
        control<FechaOpcional>(w, QStringLiteral("FEgreso"))->fijarFecha(QDate(2012, 3, 1));
        // The chooser text is changed to ROJAS during editing; the saves below still act on PAZ,
        // loaded before Modificar.
        escribir(w, QStringLiteral("ComboDocentes"), completo(QStringLiteral("ROJAS"), QStringLiteral("Ana"), 6));
        // Legajo 6 belongs to ROJAS, so this save is refused with one message.
        escribir(w, QStringLiteral("Legajo"), QStringLiteral("6"));
        clic(w, QStringLiteral("Toolbar1(1)"));
        QCOMPARE(app.textosMensajes().size(), 1);
        QVERIFY(app.textosMensajes().first().startsWith(QStringLiteral("El Legajo 6 ya está asignado")));

        // With legajo 50 the PAZ row is rewritten in place: legajo, surname and lookup text
        // change, the leaving date is stored, monto and cuil keep the seeded values, and ROJAS is
        // untouched.
        escribir(w, QStringLiteral("Legajo"), QStringLiteral("50"));
        clic(w, QStringLiteral("Toolbar1(1)"));
        QCOMPARE(filas(), QList<QStringList>({{"6", "ROJAS", "Ana", "ROJAS Ana | Legajo: 6"},
                                              {"50", "PAZ GÓMEZ", "Luis", "PAZ GÓMEZ Luis | Legajo: 50"}}));
        QCOMPARE(filasConsulta(QStringLiteral("select fegreso, monto, cuil from docentes where legajo = 50"), {},
                               {QStringLiteral("fegreso"), QStringLiteral("monto"), QStringLiteral("cuil")}),
                 QList<QStringList>({{"2012-03-01", "700", "20-20111222-3"}}));
        // After a save the chooser text is cleared and only Nuevo is enabled.
        QCOMPARE(botones(w), QList<bool>({true, false, false, false, false}));
        QCOMPARE(chooser(w)->currentText(), QString());

        // From viewing, "Nuevo" comes back through Modificar and Cancelar.
        enter(w, completo(QStringLiteral("ROJAS"), QStringLiteral("Ana"), 6));
        clic(w, QStringLiteral("Toolbar2(2)"));
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("OTRO"));
        // Cancelar drops the typed OTRO; the stored surname stays ROJAS.
        clic(w, QStringLiteral("Toolbar1(2)"));
        QCOMPARE(botones(w), QList<bool>({true, false, false, false, false}));
        QCOMPARE(filas(QStringLiteral("legajo = 6")).first().at(1), QStringLiteral("ROJAS"));
    }

    void eleccionCancelada_data()
    {
        // Both keys run through the same steps after the cancelled question.
        QTest::addColumn<Qt::Key>("tecla");
        QTest::newRow("Tab") << Qt::Key_Tab;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    // While a change is typed, another teacher's name taken in the chooser
    // asks first; after Cancel the name stays typed, not taken, and leaving
    // the box or Esc puts back the teacher being changed, whom "Guardar"
    // then stores.
    void eleccionCancelada()
    {
        QFETCH(Qt::Key, tecla);
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        docente(6, QStringLiteral("ROJAS"), QStringLiteral("Ana"));
        FrmDocentes* w = abrir();
        const QString paz = completo(QStringLiteral("PAZ"), QStringLiteral("Luis"), 5);
        enter(w, paz);
        clic(w, QStringLiteral("Toolbar2(2)"));
        escribir(w, QStringLiteral("LugarNac"), QStringLiteral("Salta"));
        const QString rojas = completo(QStringLiteral("ROJAS"), QStringLiteral("Ana"), 6);
        escribir(w, QStringLiteral("ComboDocentes"), rojas);
        // The Cancel reply is queued before the key that raises the question.
        app.respuestas << QMessageBox::Cancel;
        pulsar(Qt::Key_Return);
        QCOMPARE(app.textosMensajes().size(), 1);
        const QString pregunta = app.textosMensajes().first();
        QVERIFY2(pregunta.endsWith(QStringLiteral("¿DESEA GUARDAR ANTES DE CAMBIAR LA ELECCIÓN?")), qPrintable(pregunta));
        // After Cancel the chooser keeps ROJAS as typed while the fields still hold PAZ, and focus
        // stays in the chooser.
        QCOMPARE(chooser(w)->currentText(), rojas);
        QCOMPARE(texto(w, QStringLiteral("Nombres")), QStringLiteral("Luis"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(chooser(w)));

        // Tab or Esc leaves the chooser: the window stays open, its text goes back to PAZ, and no
        // second question is raised.
        pulsar(tecla);
        QVERIFY(w->isVisible());
        QCOMPARE(chooser(w)->currentText(), paz);
        QCOMPARE(app.textosMensajes().size(), 1);
        // Guardar stores the edit on PAZ only: Salta on 5, nothing on 6; coalesce turns a null
        // place into an empty string so both rows compare as text.
        clic(w, QStringLiteral("Toolbar1(1)"));
        QCOMPARE(filasConsulta(QStringLiteral("select legajo, coalesce(lugarnacimiento, '') as l from docentes "
                                              "order by legajo"),
                               {}, {QStringLiteral("legajo"), QStringLiteral("l")}),
                 (QList<QStringList>{{"5", "Salta"}, {"6", ""}}));
        w->close();
    }

    // Delete asks about, and removes, the loaded teacher only.
    void eliminarElCargado()
    {
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        docente(6, QStringLiteral("ROJAS"), QStringLiteral("Ana"));
        FrmDocentes* w = abrir();
        enter(w, completo(QStringLiteral("PAZ"), QStringLiteral("Luis"), 5));
        // The chooser text names ROJAS, yet the question and the delete name PAZ, the teacher
        // loaded by Return.
        escribir(w, QStringLiteral("ComboDocentes"), completo(QStringLiteral("ROJAS"), QStringLiteral("Ana"), 6));
        // The first answer is No: the question is shown and nothing is removed.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("Toolbar2(3)"));
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("¿ESTA SEGURO DE ELIMINAR el DOCENTE?\n\nPAZ Luis | "
                                                            "Legajo: 5\nEsta acción no se podrá deshacer.-"));
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(filas().size(), 2);

        // The second click, with no reply queued, removes PAZ and reports it.
        clic(w, QStringLiteral("Toolbar2(3)"));
        QCOMPARE(filas(), QList<QStringList>({{"6", "ROJAS", "Ana", "ROJAS Ana | Legajo: 6"}}));
        QVERIFY(app.textosMensajes().last().startsWith(QStringLiteral("El Registro se ha eliminado.\n")));
        // The chooser drops the deleted entry and only Nuevo is enabled.
        QCOMPARE(chooser(w)->count(), 1);
        QCOMPARE(botones(w), QList<bool>({true, false, false, false, false}));

        enter(w, completo(QStringLiteral("ROJAS"), QStringLiteral("Ana"), 6));
        // With ROJAS loaded but the chooser text cleared, Eliminar refuses with a message and
        // deletes nothing.
        escribir(w, QStringLiteral("ComboDocentes"), QString());
        clic(w, QStringLiteral("Toolbar2(3)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("No se seleccionó Legajo a eliminar"));
        QCOMPARE(filas().size(), 1);
    }

    // Enter walks the fields in typing order and stays on the last one.
    void enterRecorreLosCampos()
    {
        AppTemporal app;
        FrmDocentes* w = abrir();
        clic(w, QStringLiteral("Toolbar2(1)"));
        // OtrosCursos is listed twice so the last Return must leave focus on it.
        const QStringList orden{"Legajo", "Apellido", "Nombres", "ComboSexo", "DNI", "Otorgado", "Nacim",
                                "LugarNac", "ProvNac", "Nacional", "FIngreso", "FEgreso", "Calle", "Num", "Piso",
                                "Dpto", "CodPost", "Localidad", "Provincia", "Telef", "Email", "Celular",
                                "ObraSocial", "Titulo", "Institucion", "EnCurso", "InstEnCurso", "OtrosCursos",
                                "OtrosCursos"};
        // Focus starts on Legajo; each step accepts the named control or a child of it, as with
        // composite date boxes, then presses Return on the focused widget.
        control(w, orden.first())->setFocus();
        for (const QString& nombre : orden) {
            QWidget* foco = w->focusWidget();
            QWidget* esperado = control(w, nombre);
            QVERIFY2(foco == esperado || esperado->isAncestorOf(foco), qPrintable(nombre));
            QTest::keyClick(foco, Qt::Key_Return);
        }
        // Walking the fields raises no message.
        QCOMPARE(app.mensajes.size(), 0);
    }

    // The sheet prints what the fields show, unsaved edits included, into a
    // print table emptied of any other layout.
    void imprimirLegajo()
    {
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        // A row for another record, with Previa1 set, is put in ImprFicha first; the single-row
        // check below proves it is cleared.
        Fila::agregar(Module1::BaseImpresion, QStringLiteral("ImprFicha"),
                      {{QStringLiteral("idLegajo"), 901}, {QStringLiteral("Nombre"), QStringLiteral("ALUMNO")},
                       {QStringLiteral("Previa1"), QStringLiteral("Matemática 1AS")}});
        FrmDocentes* w = abrir();
        // Command2 with no teacher loaded only warns.
        clic(w, QStringLiteral("Command2"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar un docente"});

        enter(w, completo(QStringLiteral("PAZ"), QStringLiteral("Luis"), 5));
        clic(w, QStringLiteral("Toolbar2(2)"));
        escribir(w, QStringLiteral("Calle"), QStringLiteral("Av. Mitre"));
        escribir(w, QStringLiteral("OtrosCursos"), QStringLiteral("Tutorías"));
        // Printing during editing: the typed street and courses are printed while the stored calle
        // is still empty, so the sheet is built from the fields.
        clic(w, QStringLiteral("Command2"));
        QCOMPARE(filasTabla(QStringLiteral("docentes"), {QStringLiteral("calle")}), QList<QStringList>({{""}}));
        // The sheet is one row in columns named for other uses: Nombre holds PAZ, DescCurso the
        // names, MateriaDic1 the DNI, MateriaDic3 the entry date as dd/MM/yyyy, HoraDic3 the
        // street, HoraDic8 the courses and MateriaDic9 the sex; idLegajo and Previa1 come out
        // empty.
        const QList<QStringList> ficha = filasImpresion(QStringLiteral("select * from ImprFicha"),
            {QStringLiteral("idLegajo"), QStringLiteral("Nombre"), QStringLiteral("DescCurso"),
             QStringLiteral("MateriaDic1"), QStringLiteral("HoraDic1"), QStringLiteral("MateriaDic3"),
             QStringLiteral("FechaDic3"), QStringLiteral("HoraDic3"), QStringLiteral("HoraDic8"),
             QStringLiteral("MateriaDic9"), QStringLiteral("FechaDic9"), QStringLiteral("Previa1")});
        QCOMPARE(ficha, QList<QStringList>({{"", "PAZ", "Luis", "20111222", "", "01/03/2005", "", "Av. Mitre",
                                             "Tutorías", "Masculino", "", ""}}));
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana);
        QCOMPARE(TipoReporte, QStringLiteral("FichDocente"));
        QVERIFY(ventana->documento().problemas.isEmpty());
        QCOMPARE(ventana->documento().paginas.size(), 1);
        const QStringList textos = ventana->documento().paginas.first().textosPlanos();
        for (const char* t : {"LEGAJO DEL DOCENTE", "PAZ", "Luis", "Av. Mitre", "Tutorías", "01/03/2005", "Masculino",
                              "Firma del docente"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
        // The CUIL is not printed on the sheet.
        QVERIFY(!textos.contains(QStringLiteral("20-20111222-3")));
        // Only the earlier no-teacher warning was raised; the print itself raised none.
        QCOMPARE(app.mensajes.size(), 1);
        ventana->close();
    }

    // A print table that cannot be filled is reported; no sheet is shown
    // from what an earlier print left.
    void imprimirSinTablaAvisa()
    {
        AppTemporal app;
        docente(5, QStringLiteral("PAZ"), QStringLiteral("Luis"));
        // Without ImprFicha the print table cannot be filled.
        Module1::BaseImpresion.exec(QStringLiteral("drop table ImprFicha"));
        FrmDocentes* w = abrir();
        enter(w, completo(QStringLiteral("PAZ"), QStringLiteral("Luis"), 5));
        clic(w, QStringLiteral("Command2"));
        // No report window opens, one message with the fixed prefix is raised, and Command2 stays
        // enabled.
        QVERIFY(!Pantallas::abierta(QStringLiteral("frmReporte")));
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.textosMensajes().first().startsWith(QStringLiteral("No se pudo preparar la impresión.")));
        QVERIFY(control<QWidget>(w, QStringLiteral("Command2"))->isEnabled());
    }

    void familiaresNoHabilitado()
    {
        AppTemporal app;
        FrmDocentes* w = abrir();
        // Command1 starts disabled; after Nuevo, a click only raises "Función no habilitada".
        QVERIFY(!control<QWidget>(w, QStringLiteral("Command1"))->isEnabled());
        clic(w, QStringLiteral("Toolbar2(1)"));
        clic(w, QStringLiteral("Command1"));
        QCOMPARE(app.textosMensajes(), QStringList{"Función no habilitada"});
    }
};

KOLMO_TEST_MAIN(PruebasDocentes)
#include "tst_docentes.moc"
