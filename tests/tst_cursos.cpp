/*
 * Drives the course screen (Cursos) through its widgets and checks what it leaves in the cursos
 * and asignamat tables. Each test creates an AppTemporal, seeds sections, courses and slot rows
 * straight into the tables with the helpers in the anonymous namespace, then opens the screen with
 * abrir. It presses toolbar buttons and fields, then compares the messages the fixture recorded
 * and the rows read back. Course rows and slot rows are both written and read through
 * ColumnasCurso, so values line up by position. Message boxes answer from app.respuestas in order,
 * and init turns on the no-wait mode of Pantallas before every test function.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Cursos.h"
#include "shell/Configuracion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The eight course columns in the order agregarCurso fills them by position. Every asignamat row
// starts with these same columns, which is why a slot row is built from a copy of the course's
// values.
const QStringList ColumnasCurso{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "modalidad",
                                "codseccion"};
// The 22 asignamat columns the tests compare: the course columns, ordenmat at index 8, subject,
// teacher and mark columns from 9 to 16, IdCurso at 17, and the four exam date and time columns
// from 18 to 21.
const QStringList ColumnasSlot{"cod",        "anio",       "identif", "descrip",  "turno",   "nombreseccion",
                               "modalidad",  "codseccion", "ordenmat", "asignacion", "abrevboletin", "abrevcalif",
                               "docente",    "Bolet",      "Calif",   "Certific", "idmateria", "IdCurso",
                               "fechadic",   "horadic",    "fechamar", "horamar"};

Database& db()
{
    return Module1::BaseDatos;
}

// QStringList::value returns an empty string past the end, so a section seeded with fewer than
// three modalities stores empty text in the rest.
qint64 agregarSeccion(const QString& nombre, const QString& codigo, const QStringList& modalidades = {})
{
    return agregarFila(QStringLiteral("secciones"),
                       {"nombreseccion", "codseccion", "modalidad1", "modalidad2", "modalidad3"},
                       {nombre, codigo, modalidades.value(0), modalidades.value(1), modalidades.value(2)});
}

// Every subject is seeded with the same tipo; only its name and the two abbreviations vary.
qint64 agregarMateria(const QString& nombre, const QString& abrevBoletin, const QString& abrevCalif)
{
    return agregarFila(QStringLiteral("materias"), {"materia", "tipo", "abrevboletin", "abrevcalif"},
                       {nombre, QStringLiteral("Programática"), abrevBoletin, abrevCalif});
}

// A course with its slot rows stored straight in the tables; codigoSlots lets
// a test give the rows a code that differs from the course's.
qint64 agregarCurso(const QString& codigo, const QString& descrip, int filasSlot = 16,
                    const QString& codigoSlots = QString())
{
    // The code is split by position: first character as year, second as letter, last as section
    // code. For example, "1AS" gives anio "1", identif "A" and codseccion "S". Shift, section name
    // and an empty modalidad are the same for every seeded course.
    const QVariantList curso{codigo, codigo.left(1), codigo.mid(1, 1), descrip, "Mañana", "Secundaria", "",
                             codigo.right(1)};
    const qint64 id = agregarFila(QStringLiteral("cursos"), ColumnasCurso, curso);
    QVariantList slot = curso;
    // Only the code can differ between the course and its slot rows. slotsDe looks rows up by
    // code, so rows seeded with another code are invisible under the course's own code.
    slot[0] = codigoSlots.isNull() ? codigo : codigoSlots;
    // ordenmat runs from 1 to filasSlot, and each row points back to the new course through
    // IdCurso.
    for (int n = 1; n <= filasSlot; ++n)
        agregarFila(QStringLiteral("asignamat"), ColumnasCurso + QStringList{"ordenmat", "IdCurso"},
                    slot + QVariantList{n, id});
    return id;
}

// The slot rows of a course, by ordenmat, each as the named columns.
QList<QStringList> slotsDe(const QString& codigo, const QStringList& columnas)
{
    // Rows are matched by cod, not by IdCurso, and come back in ordenmat order so index n-1 holds
    // slot n.
    return filasConsulta(QStringLiteral("select * from asignamat where cod = ? order by ordenmat"), {codigo},
                         columnas);
}

int contar(const QString& tabla)
{
    // Counts rows by reading only the cod column of every row in the table.
    return filasTabla(tabla, {"cod"}).size();
}

QString boton(int indice)
{
    // Toolbar buttons are found by this name. In these tests 1 adds, 2 modifies, 3 deletes and 5
    // opens the subject grid, as the messages in listaVacia show.
    return QStringLiteral("Toolbar2(%1)").arg(indice);
}

bool habilitado(QWidget* w, int indice)
{
    return control<QToolButton>(w, boton(indice))->isEnabled();
}

QString titulo(QWidget* w)
{
    return control<QLabel>(w, QStringLiteral("LabelTitulo"))->text();
}

}

class PruebasCursos : public QObject {
    Q_OBJECT

    PantallaLista abrir()
    {
        // The four field names tell PantallaLista which widgets llenar fills and valores reads, in
        // this order. Frame3 is the edit panel that enPanel checks.
        auto* w = new Cursos;
        w->show();
        return PantallaLista(w, QStringLiteral("ListCursos"), QStringLiteral("Frame3"),
                             {"ComboAnio", "ComboIdent", "DescripCurso", "ComboTurno"});
    }

    // A new course typed and saved: year, letter, description, shift, and the
    // section chosen from its list.
    void agregar(const PantallaLista& p, const QStringList& valores, const QString& seccion)
    {
        // The add button opens the panel first; the section is picked after the typed fields, and
        // BtonModifica saves.
        clic(p.pantalla(), boton(1));
        p.llenar(valores);
        elegir(p.pantalla(), QStringLiteral("ComboSeccion"), seccion);
        clic(p.pantalla(), QStringLiteral("BtonModifica"));
    }

    QWidget* abrirGrilla(QWidget* w)
    {
        // Button 5 opens the subject grid. The frame is returned only if it actually became
        // visible, so a caller can QVERIFY the result.
        clic(w, boton(5));
        QWidget* grilla = control(w, QStringLiteral("Frame5"));
        return grilla->isVisible() ? grilla : nullptr;
    }

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // The saved code joins year, letter and section code: "3" + "B" + "T" gives "3BT".
    void agregaConSusDieciseisSlots()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Técnica"), QStringLiteral("T"), {"Electrónica", "Química", ""});
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(1));
        p.llenar({"3", "B", "Tercero B Tecnica", "Tarde"});
        elegir(p.pantalla(), QStringLiteral("ComboSeccion"), QStringLiteral("Técnica"));
        auto* modalidades = control<QComboBox>(p.pantalla(), QStringLiteral("ComboModalid"));
        // The Técnica section was seeded with an empty third modality, and the combo still lists
        // it as its third item.
        QCOMPARE(modalidades->count(), 3);
        QCOMPARE(modalidades->itemText(2), QString());
        escribir(p.pantalla(), QStringLiteral("ComboModalid"), QStringLiteral("Química"));
        clic(p.pantalla(), QStringLiteral("BtonModifica"));

        QCOMPARE(app.textosMensajes(), QStringList{"Se ha agregado el nuevo curso con éxito"});
        const QStringList curso{"3BT", "3", "B", "Tercero B Tecnica", "Tarde", "Técnica", "Química", "T"};
        QCOMPARE(filasTabla(QStringLiteral("cursos"), ColumnasCurso), QList<QStringList>{curso});
        const QString id = filasTabla(QStringLiteral("cursos"), {"id"}).first().first();
        const QList<QStringList> filasSlot = slotsDe(QStringLiteral("3BT"), ColumnasSlot);
        QCOMPARE(filasSlot.size(), 16);
        for (int n = 1; n <= 16; ++n) {
            QStringList esperado = curso;
            // After ordenmat come eight empty subject columns, then the new course's id as
            // IdCurso, then the four empty exam columns.
            esperado << QString::number(n) << "" << "" << "" << "" << "" << "" << "" << "" << id << "" << ""
                     << "" << "";
            QCOMPARE(filasSlot[n - 1], esperado);
        }
        QVERIFY(!p.enPanel());
        QVERIFY(p.lista()->isVisible());
        // The first two cells of the list row are skipped; the rest show code, description, shift,
        // section code, section name and modality.
        QCOMPARE(filaLista(p.lista()->topLevelItem(0)).mid(2),
                 QStringList({"3BT", "Tercero B Tecnica", "Tarde", "T", "Técnica", "Química"}));
    }

    void validaciones_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // Each row fills one more field than the row before it. The message and the focused widget
        // name the first field still missing. The last row types blanks for letter and
        // description, so only the section is absent.
        QTest::newRow("nada") << QStringList{} << "Debe colocar el año de cursada válido de la lista" << "ComboAnio";
        QTest::newRow("sin letra") << QStringList{"1"} << "Debe colocar una letra de la lista" << "ComboIdent";
        QTest::newRow("sin descripcion") << QStringList{"1", "A"}
                                         << "Debe colocar una descripción del nombre de curso." << "DescripCurso";
        QTest::newRow("sin seccion") << QStringList{"1", " ", " "} << "Debe seleccionar una sección de la lista"
                                     << "ComboSeccion";
    }

    void validaciones()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(1));
        p.llenar(valores);
        clic(p.pantalla(), QStringLiteral("BtonModifica"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(p.pantalla()->focusWidget(), control(p.pantalla(), foco));
        QVERIFY(p.enPanel());
        // A rejected save writes nothing to either table.
        QCOMPARE(contar(QStringLiteral("cursos")) + contar(QStringLiteral("asignamat")), 0);
    }

    // The filasSlot keep their subjects, teachers, marks and exam dates; another
    // course's filasSlot are left alone.
    void modificarCopiaSoloLasColumnasDelCurso()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundaria"), QStringLiteral("S"));
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        agregarCurso(QStringLiteral("2AS"), QStringLiteral("Segundo A"));
        // The UPDATE has no WHERE clause, so it marks every slot row of both courses. The checks
        // below then show which columns the edit rewrites and which it keeps.
        db().exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Historia', docente = 'Paz', Bolet = 1, "
                                 "idmateria = '4', fechadic = '10/12', horamar = '8:00'"));
        const QList<QStringList> otroAntes = slotsDe(QStringLiteral("2AS"), ColumnasSlot);
        const PantallaLista p = abrir();
        // With nothing chosen, Modify opens the first course in the list, 1AS, as the field values
        // show.
        clic(p.pantalla(), boton(2));
        QCOMPARE(p.valores(), QStringList({"1", "A", "Primero A", "Mañana"}));
        QCOMPARE(control<QLineEdit>(p.pantalla(), QStringLiteral("TextCodCur"))->text(), QStringLiteral("1AS"));
        escribir(p.pantalla(), QStringLiteral("ComboIdent"), QStringLiteral("B"));
        escribir(p.pantalla(), QStringLiteral("DescripCurso"), QStringLiteral("Primero B"));
        // Changing the letter changes the code from 1AS to 1BS. The existing slot rows move under
        // the new code; none are added, and none are left under the old code.
        clic(p.pantalla(), QStringLiteral("BtonModifica"));

        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado el curso con éxito"});
        QCOMPARE(filasTabla(QStringLiteral("cursos"), {"cod", "descrip"}),
                 QList<QStringList>({{"1BS", "Primero B"}, {"2AS", "Segundo A"}}));
        QVERIFY(slotsDe(QStringLiteral("1AS"), {"cod"}).isEmpty());
        const QList<QStringList> filasSlot = slotsDe(QStringLiteral("1BS"), ColumnasSlot);
        QCOMPARE(filasSlot.size(), 16);
        for (int n = 1; n <= 16; ++n) {
            // The course columns and ordenmat are rewritten with the new code, letter and
            // description.
            QCOMPARE(filasSlot[n - 1].mid(0, 9), QStringList({"1BS", "1", "B", "Primero B", "Mañana", "Secundaria", "",
                                                          "S", QString::number(n)}));
            // Everything from index 9 keeps the values set by the UPDATE, and IdCurso stays "1",
            // the id of the first seeded course.
            QCOMPARE(filasSlot[n - 1].mid(9),
                     QStringList({"Historia", "", "", "Paz", "1", "", "", "4", "1", "10/12", "", "", "8:00"}));
        }
        QCOMPARE(slotsDe(QStringLiteral("2AS"), ColumnasSlot), otroAntes);
    }

    void codigoDuplicado_data()
    {
        QTest::addColumn<bool>("modificando");
        QTest::newRow("agregando") << false;
        QTest::newRow("modificando") << true;
    }

    // Both paths aim at code 1BS, which already exists: adding year 1, letter B and section S, or
    // editing 1AS to letter B.
    void codigoDuplicado()
    {
        QFETCH(bool, modificando);
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundaria"), QStringLiteral("S"));
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        agregarCurso(QStringLiteral("1BS"), QStringLiteral("Primero B"));
        const QList<QStringList> antes = filasTabla(QStringLiteral("asignamat"), ColumnasSlot);
        const PantallaLista p = abrir();
        if (modificando) {
            clic(p.pantalla(), boton(2));
            escribir(p.pantalla(), QStringLiteral("ComboIdent"), QStringLiteral("B"));
            clic(p.pantalla(), QStringLiteral("BtonModifica"));
        } else {
            agregar(p, {"1", "B", "Otro"}, QStringLiteral("Secundaria"));
        }
        QCOMPARE(app.textosMensajes(),
                 QStringList{"Codigo de curso ya asignado. Modifique el año o la letra identificatoria."});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("CODIGO DE SECCIÓN DUPLICADO"));
        QCOMPARE(p.pantalla()->focusWidget(), control(p.pantalla(), QStringLiteral("ComboAnio")));
        QVERIFY(p.enPanel());
        QCOMPARE(filasTabla(QStringLiteral("cursos"), {"cod", "descrip"}),
                 QList<QStringList>({{"1AS", "Primero A"}, {"1BS", "Primero B"}}));
        // Slot rows are compared in full against the snapshot taken before the attempt.
        QCOMPARE(filasTabla(QStringLiteral("asignamat"), ColumnasSlot), antes);
    }

    void eliminar_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("respuesta");
        QTest::newRow("si") << QMessageBox::Yes;
        QTest::newRow("no") << QMessageBox::No;
    }

    void eliminar()
    {
        QFETCH(QMessageBox::StandardButton, respuesta);
        AppTemporal app;
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        agregarCurso(QStringLiteral("2AS"), QStringLiteral("Segundo A"));
        const PantallaLista p = abrir();
        // The first answer closes the notice shown before the question; the second answers the
        // confirmation.
        app.respuestas = {QMessageBox::Ok, respuesta};
        clic(p.pantalla(), boton(3));

        // Delete always shows two messages: the notice, and the confirmation naming the first
        // course's description. The success message follows only on Yes.
        QStringList esperados{
            "Si aparece este cartel, hacer recordar a Oswin ver si no hay alumnos activos del curso para poder "
            "eliminar. Gracias ",
            "¿ESTA SEGURO DE ELIMINAR EL CURSO?\n\nPrimero A"};
        if (respuesta == QMessageBox::Yes)
            esperados << "El curso se ha eliminado";
        QCOMPARE(app.textosMensajes(), esperados);
        QCOMPARE(app.mensajes[1].titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.mensajes[1].icono, QMessageBox::Warning);
        const bool borrado = respuesta == QMessageBox::Yes;
        QCOMPARE(contar(QStringLiteral("cursos")), borrado ? 1 : 2);
        // Only the deleted course's 16 slot rows go; the other course keeps all of its slot rows.
        QCOMPARE(slotsDe(QStringLiteral("1AS"), {"cod"}).size(), borrado ? 0 : 16);
        QCOMPARE(slotsDe(QStringLiteral("2AS"), {"cod"}).size(), 16);
        QCOMPARE(p.lista()->topLevelItemCount(), borrado ? 1 : 2);
    }

    void listaVacia()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        // With no courses, Modify, Delete and the subject grid each report in turn and open
        // nothing.
        for (int b : {2, 3, 5})
            clic(p.pantalla(), boton(b));
        QCOMPARE(app.textosMensajes(), QStringList({"No existen cursos para modificar", "No existen cursos para eliminar",
                                                    "No existen cursos para asignar materias"}));
        QVERIFY(!p.enPanel());
        QVERIFY(!control(p.pantalla(), QStringLiteral("Frame5"))->isVisible());
    }

    // The course and its slot rows go together: a slot row the database
    // refuses leaves the course as it was.
    void cursoYSlotsJuntos_data()
    {
        QTest::addColumn<QString>("disparador");
        QTest::addColumn<int>("boton");
        // Each trigger fires at ordenmat 9, halfway through the 16 slot rows. Rows 1 to 8 have
        // already been written or changed when the failure comes. The third column picks the
        // toolbar button to press.
        QTest::newRow("agregar") << "BEFORE INSERT ON asignamat WHEN NEW.ordenmat = 9" << 1;
        QTest::newRow("modificar") << "BEFORE UPDATE ON asignamat WHEN NEW.ordenmat = 9" << 2;
        QTest::newRow("eliminar") << "BEFORE DELETE ON asignamat WHEN OLD.ordenmat = 9" << 3;
    }

    void cursoYSlotsJuntos()
    {
        QFETCH(QString, disparador);
        QFETCH(int, boton);
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundaria"), QStringLiteral("S"));
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        const QList<QStringList> cursos = filasTabla(QStringLiteral("cursos"), ColumnasCurso);
        const QList<QStringList> filasSlot = filasTabla(QStringLiteral("asignamat"), ColumnasSlot);
        // RAISE(ABORT) makes the database refuse that statement with the text "disco lleno", which
        // is what the message check below looks for.
        db().exec(QStringLiteral("CREATE TRIGGER falla %1 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END")
                      .arg(disparador));
        const PantallaLista p = abrir();
        if (boton == 1) {
            agregar(p, {"2", "A", "Segundo A"}, QStringLiteral("Secundaria"));
        } else if (boton == 2) {
            // The qualified name reaches the helper function, because the local int boton hides
            // it.
            clic(p.pantalla(), ::boton(2));
            escribir(p.pantalla(), QStringLiteral("ComboIdent"), QStringLiteral("C"));
            clic(p.pantalla(), QStringLiteral("BtonModifica"));
        } else {
            app.respuestas = {QMessageBox::Ok, QMessageBox::Yes};
            clic(p.pantalla(), ::boton(3));
        }
        QVERIFY(app.textosMensajes().last().contains(QStringLiteral("disco lleno")));
        // Both tables equal their snapshots, so the rows handled before the failing one were
        // undone along with the course.
        QCOMPARE(filasTabla(QStringLiteral("cursos"), ColumnasCurso), cursos);
        QCOMPARE(filasTabla(QStringLiteral("asignamat"), ColumnasSlot), filasSlot);
    }

    // Switching tabs with nothing typed closes the editor without saving;
    // back on the courses the page is whole: the list, every button at hand.
    void cambiarDePestania()
    {
        AppTemporal app;
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        auto* pestanias = control<QTabWidget>(w, QStringLiteral("TabStrip1"));
        clic(w, boton(1));
        // The tab is switched while the add panel is still open and nothing has been typed.
        pestanias->setCurrentIndex(1);
        QCOMPARE(titulo(w), QStringLiteral("Asignaturas"));
        pestanias->setCurrentIndex(0);
        QVERIFY(!p.enPanel());
        QVERIFY(p.lista()->isVisible());
        // Buttons 1, 2, 3 and 5 are all enabled again after the return to the courses tab.
        QCOMPARE(QList<bool>({habilitado(w, 1), habilitado(w, 2), habilitado(w, 3), habilitado(w, 5)}),
                 QList<bool>({true, true, true, true}));
        clic(w, boton(1));
        clic(w, QStringLiteral("BtonCancela"));
        QVERIFY(p.lista()->isVisible());

        QVERIFY(abrirGrilla(w));
        // With the grid open, the title shows the course code and description.
        QCOMPARE(titulo(w), QStringLiteral("1AS - Primero A"));
        pestanias->setCurrentIndex(1);
        pestanias->setCurrentIndex(0);
        // Leaving the tab closes the grid and restores the courses title and buttons, without any
        // message.
        QVERIFY(!control(w, QStringLiteral("Frame5"))->isVisible());
        QCOMPARE(titulo(w), QStringLiteral("Cursos"));
        QVERIFY(habilitado(w, 1) && habilitado(w, 2) && habilitado(w, 3));
        QVERIFY(app.mensajes.isEmpty());
    }

    // The configuration menu closes once the courses screen has closed.
    void desdeElMenuDeConfiguracion()
    {
        AppTemporal app;
        // The course screen is opened from the configuration screen's btonCursos, not from abrir.
        AbrirConfiguracion();
        clic(pantalla(QStringLiteral("Configuracion")), QStringLiteral("btonCursos"));
        QVERIFY(qobject_cast<Cursos*>(pantalla(QStringLiteral("Cursos"))));
        clic(pantalla(QStringLiteral("Cursos")), QStringLiteral("btonCerrar"));
        // Several rounds let deferred deletions that were posted while earlier events ran also
        // take place before the screens are looked up.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!pantalla(QStringLiteral("Cursos")));
        QVERIFY(!pantalla(QStringLiteral("Configuracion")));
    }
};

KOLMO_TEST_MAIN(PruebasCursos)
#include "tst_cursos.moc"
