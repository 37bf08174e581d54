/*
 * Tests the courses screen's subject grid, Frame5, and the SeleccMat picker against data each test
 * seeds itself. The helpers add subjects to materias and a course with its asignamat slot rows,
 * open the grid with Toolbar2(5), and fill slots through the picker, the Doc teacher boxes and
 * three checkbox arrays. Tests then press GuardaAsig and compare every stored slot row, read back
 * by slotsGuardados, with a snapshot taken before or with the expected values. Each test builds
 * its own AppTemporal, whose mensajes hold what the user was told, and init turns off screen waits
 * before every test.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Cursos.h"
#include "institucion/Frame5.h"
#include "institucion/SeleccMat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// Column order for the course value lists built in agregarCurso; slot rows reuse these same
// columns, so each asignamat row carries the course's code, descriptions and section.
const QStringList ColumnasCurso{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "modalidad",
                                "codseccion"};
// Columns slotsGuardados reads from each slot row, in the order the tests' expected lists use:
// slot number, subject, both abbreviations, teacher, the three marks, then the subject id.
const QStringList ColumnasSlot{"ordenmat", "asignacion", "abrevboletin", "abrevcalif", "docente",
                               "Bolet",    "Calif",      "Certific",     "idmateria"};

// Shorthand for the main database, which both the fixtures and the readers here use.
Database& db()
{
    return Module1::BaseDatos;
}

// Adds a catalogue subject of type "Programática" and returns agregarFila's result; the tests
// compare that number, as text, with the idmateria stored or reported, so it stands for the
// subject's id.
qint64 agregarMateria(const QString& nombre, const QString& abrevBoletin, const QString& abrevCalif)
{
    return agregarFila(QStringLiteral("materias"), {"materia", "tipo", "abrevboletin", "abrevcalif"},
                       {nombre, QStringLiteral("Programática"), abrevBoletin, abrevCalif});
}

// A course and its slot rows, whose code may differ from the course's by
// trailing blanks or be missing some rows.
void agregarCurso(const QString& codigo, const QString& codigoSlots, int filas = 16)
{
    // Positioned by ColumnasCurso: code, year, identifier, description, shift, section name, an
    // empty modalidad and the section code.
    const QVariantList curso{codigo, "1", "A", "Primero A", "Mañana", "Secundaria", "", "S"};
    // The new course's id, written into every slot row's IdCurso.
    const qint64 id = agregarFila(QStringLiteral("cursos"), ColumnasCurso, curso);
    QVariantList slot = curso;
    // Only the code is replaced, so a slot code of "1AS " differs from the course's "1AS" by its
    // trailing blank alone.
    slot[0] = codigoSlots;
    // Slots are numbered 1 to filas in ordenmat; the default 16 fills the grid, while 0 or 15 rows
    // drive sinSusDieciseisFilas.
    for (int n = 1; n <= filas; ++n)
        agregarFila(QStringLiteral("asignamat"), ColumnasCurso + QStringList{"ordenmat", "IdCurso"},
                    slot + QVariantList{n, id});
}

// Every slot row as its written columns, ordered by slot.
QList<QStringList> slotsGuardados()
{
    QList<QStringList> filas;
    Recordset rs(db());
    // Ordered by ordenmat so that index n-1 of the result is slot n, which guardar relies on.
    rs.openQuery(QStringLiteral("select * from asignamat order by ordenmat"));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fila;
        for (const QString& c : ColumnasSlot)
            fila << rs.field(c).toText();
        filas << fila;
    }
    return filas;
}

QLineEdit* materia(QWidget* w, int n)
{
    // Subject boxes are named Mat plus the 1-based slot number, unlike the 0-based arrays below.
    return control<QLineEdit>(w, QStringLiteral("Mat%1").arg(n));
}

// Slot n's subject with what travels beside it.
QStringList asignada(QWidget* w, int n)
{
    // Reads what Frame5 keeps for the slot rather than the box text, so the abbreviations and id,
    // which no box shows, can be compared.
    const MateriaElegida m = control<Frame5>(w, QStringLiteral("Frame5"))->materia(n);
    return {m.materia, m.abrevBoletin, m.abrevCalificador, m.idMateria};
}

QCheckBox* marca(QWidget* w, const char* arreglo, int n)
{
    // Checkbox arrays use a 0-based index in parentheses, so slot n maps to n-1: marca(w, "Bolet",
    // 3) finds "Bolet(2)".
    return control<QCheckBox>(w, QStringLiteral("%1(%2)").arg(QLatin1String(arreglo)).arg(n - 1));
}

}

class PruebasSlots : public QObject {
    Q_OBJECT

    // The courses screen with the grid open on its first course.
    QWidget* abrirGrilla()
    {
        auto* w = new Cursos;
        w->show();
        // Toolbar2(5) shows Frame5; abrirMuestraLoGuardado checks the title then reads "code -
        // description".
        clic(w, QStringLiteral("Toolbar2(5)"));
        return w;
    }

    // The picker opened from slot n, answered by pressing one of its buttons
    // after choosing the given row (none: the list's own selection).
    void elegir(QWidget* w, int n, const QString& boton, int fila = -1)
    {
        // The Agrega buttons are 0-based like the mark arrays, so slot n's picker opens from
        // Agrega(n-1).
        clic(w, QStringLiteral("Agrega(%1)").arg(n - 1));
        // The picker is a window of its own, looked up by name rather than as a child of the
        // courses screen.
        QWidget* picker = pantalla(QStringLiteral("SeleccMat"));
        QVERIFY(picker);
        // With fila below zero the list keeps the item the picker chose itself; in selector that
        // answers with Historia, the first subject added.
        if (fila >= 0) {
            auto* lista = control<QTreeWidget>(picker, QStringLiteral("ListBusca"));
            lista->setCurrentItem(lista->topLevelItem(fila));
        }
        clic(picker, boton);
        // The picker is destroyed later through deferred deletion; running the posted deletions
        // now is what lets selector find no SeleccMat left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Fills slots by number with a subject of the catalogue, typed teacher and
    // all three marks.
    void llenarSlots(QWidget* w, const QList<int>& numeros)
    {
        for (int n : numeros) {
            // No row is chosen, so every slot filled here gets the subject the list selects on its
            // own.
            elegir(w, n, QStringLiteral("Command1"));
            escribir(w, QStringLiteral("Doc%1").arg(n), QStringLiteral("Docente %1").arg(n));
            // The widget arrays are named Bolet, Calific and Certif, while the stored columns are
            // Bolet, Calif and Certific.
            for (const char* a : {"Bolet", "Calific", "Certif"})
                marca(w, a, n)->setChecked(true);
        }
    }

private slots:
    // Runs before each test, so no screen waits in any of them.
    void init() { Pantallas::fijarSinEspera(true); }

    // The stored slots come back in their boxes, whatever order the rows have;
    // the code of the rows may carry trailing blanks.
    void abrirMuestraLoGuardado()
    {
        AppTemporal app;
        // The slot rows carry a trailing blank in their code, yet the grid must still find them
        // for course "1AS".
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("1AS "));
        // Only slot 3 gets contents, with Calif set and Bolet left unset, so each mark can be seen
        // to come from its own column.
        db().exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Lengua', abrevboletin = 'LEN', abrevcalif = "
                                 "'Leng.', docente = 'Ruiz', Calif = 1, idmateria = '7' WHERE ordenmat = 3"));
        QWidget* w = abrirGrilla();
        QVERIFY(control(w, QStringLiteral("Frame5"))->isVisible());
        QCOMPARE(control<QLabel>(w, QStringLiteral("LabelTitulo"))->text(), QStringLiteral("1AS - Primero A"));
        QCOMPARE(materia(w, 3)->text(), QStringLiteral("Lengua"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Doc3"))->text(), QStringLiteral("Ruiz"));
        QVERIFY(marca(w, "Calific", 3)->isChecked() && !marca(w, "Bolet", 3)->isChecked());
        // mid(1) skips the subject name, already checked through the box.
        QCOMPARE(asignada(w, 3).mid(1), QStringList({"LEN", "Leng.", "7"}));
        // While the grid is open, Toolbar2(1) to Toolbar2(3) are disabled; mayusEscSaleSinGuardar
        // sees them enabled again after leaving.
        for (int b = 1; b <= 3; ++b)
            QVERIFY(!control<QToolButton>(w, QStringLiteral("Toolbar2(%1)").arg(b))->isEnabled());
    }

    void huecos_data()
    {
        QTest::addColumn<QList<int>>("llenos");
        QTest::addColumn<QString>("mensaje");
        // The message names the highest blank slot below the last filled one: with {1,2,3,5} that
        // is 4.
        QTest::newRow("1 a 3 y 5") << QList<int>{1, 2, 3, 5} << "Existen Asignaciones Intermedias en blanco en N° Orden 4";
        // Slots 3 and 6 are both blank here, and 6, the higher, is the one named.
        QTest::newRow("1,2,4,5,7") << QList<int>{1, 2, 4, 5, 7}
                                   << "Existen Asignaciones Intermedias en blanco en N° Orden 6";
        // Slots 1 to 15 are all blank, and 15 is named.
        QTest::newRow("solo 16") << QList<int>{16} << "Existen Asignaciones Intermedias en blanco en N° Orden 15";
        // With nothing filled, the message says the course has no assignments at all instead of
        // naming a gap.
        QTest::newRow("ninguno") << QList<int>{} << "No Existen Asignaciones para el Curso";
    }

    void huecos()
    {
        QFETCH(QList<int>, llenos);
        QFETCH(QString, mensaje);
        AppTemporal app;
        agregarMateria(QStringLiteral("Historia"), QStringLiteral("HIS"), QStringLiteral("Hist."));
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("1AS"));
        // Snapshot of every slot row, so a refused save can be shown to have written nothing.
        const QList<QStringList> antes = slotsGuardados();
        QWidget* w = abrirGrilla();
        llenarSlots(w, llenos);
        clic(w, QStringLiteral("GuardaAsig"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        // A refused save is told under the title "Atención", and the grid stays open afterwards.
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(slotsGuardados(), antes);
        QVERIFY(control(w, QStringLiteral("Frame5"))->isVisible());
    }

    // Blank slots store no teacher and no marks, even where some were typed;
    // a slot emptied with the picker loses its subject's abbreviations and id.
    void guardar()
    {
        AppTemporal app;
        const qint64 historia = agregarMateria(QStringLiteral("Historia"), QStringLiteral("HIS"), QStringLiteral("Hist."));
        // The name holds an apostrophe; the test expects it stored exactly as given.
        const qint64 lengua = agregarMateria(QStringLiteral("Lengua d'Oc"), QStringLiteral("LEN"), QStringLiteral("Leng."));
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("1AS "));
        // Slot 6 starts with a subject, and fechadic is a column the grid never shows; the test
        // later checks that column survives the save.
        db().exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Vieja', abrevboletin = 'V', idmateria = '99', "
                                 "fechadic = '10/12' WHERE ordenmat = 6"));
        QWidget* w = abrirGrilla();
        // Slots 1 to 5 get Historia, teacher and all three marks; then slot 2 is switched to the
        // second catalogue row, Lengua d'Oc.
        llenarSlots(w, {1, 2, 3, 4, 5});
        elegir(w, 2, QStringLiteral("Command1"), 1);
        // Slot 6 is emptied with quitarA, then given a teacher, and blank slot 7 gets a mark:
        // blank slots must store neither.
        elegir(w, 6, QStringLiteral("quitarA"));
        escribir(w, QStringLiteral("Doc6"), QStringLiteral("Nadie"));
        marca(w, "Bolet", 7)->setChecked(true);
        clic(w, QStringLiteral("GuardaAsig"));

        QCOMPARE(app.textosMensajes(), QStringList{"Se han Agregado/Modificado las Asignaturas con éxito"});
        const QList<QStringList> filas = slotsGuardados();
        QCOMPARE(filas.size(), 16);
        const QString h = QString::number(historia);
        // Ticked marks are read back as "1", and the id is the one agregarMateria returned.
        QCOMPARE(filas[0], QStringList({"1", "Historia", "HIS", "Hist.", "Docente 1", "1", "1", "1", h}));
        QCOMPARE(filas[1], QStringList({"2", "Lengua d'Oc", "LEN", "Leng.", "Docente 2", "1", "1", "1",
                                        QString::number(lengua)}));
        // Only what changed is written: the marks these rows never held stay unset, read as unticked.
        for (int n = 6; n <= 16; ++n)
            QCOMPARE(filas[n - 1], QStringList({QString::number(n), "", "", "", "", "", "", "", ""}));
        // value(5) is expected to be slot 6's row: its fechadic is untouched though its subject
        // was cleared.
        QCOMPARE(filasTabla(QStringLiteral("asignamat"), {"fechadic"}).value(5), QStringList{"10/12"});
        // A successful save closes the grid, restores the title "Cursos" and enables Toolbar2(1)
        // again.
        QVERIFY(!control(w, QStringLiteral("Frame5"))->isVisible());
        QCOMPARE(control<QLabel>(w, QStringLiteral("LabelTitulo"))->text(), QStringLiteral("Cursos"));
        QVERIFY(control<QToolButton>(w, QStringLiteral("Toolbar2(1)"))->isEnabled());
    }

    // Success is told only once all sixteen rows were written; otherwise
    // nothing is written and the grid stays open.
    void sinSusDieciseisFilas_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("mensaje");
        // A course without any slot rows: the save is refused as a whole.
        QTest::newRow("ninguna") << 0
                                 << "El curso no tiene sus filas de asignaturas en la base de datos; no se ha "
                                    "guardado ninguna asignación.";
        // Fifteen rows: the message names slot 16 as the one missing.
        QTest::newRow("quince") << 15
                                << "Faltan en la base de datos las filas del curso para N° Orden 16; no se ha "
                                   "guardado ninguna asignación.";
    }

    void sinSusDieciseisFilas()
    {
        QFETCH(int, filas);
        QFETCH(QString, mensaje);
        AppTemporal app;
        agregarMateria(QStringLiteral("Historia"), QStringLiteral("HIS"), QStringLiteral("Hist."));
        // filas sets how many slot rows the course gets.
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("1AS"), filas);
        const QList<QStringList> antes = slotsGuardados();
        QWidget* w = abrirGrilla();
        llenarSlots(w, {1, 2});
        clic(w, QStringLiteral("GuardaAsig"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(slotsGuardados(), antes);
        QVERIFY(control(w, QStringLiteral("Frame5"))->isVisible());
    }

    // The picker writes the slot's box and arrays and leaves its teacher and
    // marks; "Cancelar" and an empty catalogue change nothing.
    void selector_data()
    {
        QTest::addColumn<bool>("conCatalogo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QStringList>("resultado");
        // No row chosen: the picker answers with the first subject, Historia.
        QTest::newRow("sin elegir fila") << true << "Command1" << -1 << QStringList{"Historia", "HIS", "Hist.", "1"};
        QTest::newRow("segunda fila") << true << "Command1" << 1 << QStringList{"Lengua", "LEN", "Leng.", "2"};
        QTest::newRow("borrar") << true << "quitarA" << -1 << QStringList{"", "", "", ""};
        // "Cancela" keeps the values slot 4 was seeded with, even with a row chosen.
        QTest::newRow("cancelar") << true << "Cancela" << 1 << QStringList{"Vieja", "V", "Vi.", "9"};
        // With no catalogue, Command1 also leaves slot 4 as seeded.
        QTest::newRow("catalogo vacio") << false << "Command1" << -1 << QStringList{"Vieja", "V", "Vi.", "9"};
    }

    void selector()
    {
        QFETCH(bool, conCatalogo);
        QFETCH(QString, boton);
        QFETCH(int, fila);
        QFETCH(QStringList, resultado);
        AppTemporal app;
        if (conCatalogo) {
            agregarMateria(QStringLiteral("Historia"), QStringLiteral("HIS"), QStringLiteral("Hist."));
            agregarMateria(QStringLiteral("Lengua"), QStringLiteral("LEN"), QStringLiteral("Leng."));
        }
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("1AS"));
        // Slot 4 is seeded with a subject, teacher "Paz" and Bolet, so the test can see the picker
        // changes only the subject's fields.
        db().exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Vieja', abrevboletin = 'V', abrevcalif = 'Vi.', "
                                 "idmateria = '9', docente = 'Paz', Bolet = 1 WHERE ordenmat = 4"));
        QWidget* w = abrirGrilla();
        elegir(w, 4, boton, fila);
        // In all five cases the picker has closed by now, including with an empty catalogue.
        QVERIFY(!pantalla(QStringLiteral("SeleccMat")));
        QCOMPARE(asignada(w, 4), resultado);
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Doc4"))->text(), QStringLiteral("Paz"));
        QVERIFY(marca(w, "Bolet", 4)->isChecked());
        QVERIFY(app.mensajes.isEmpty());
    }

    // The picker alone, no courses screen open: a row answers with the
    // subject, its abbreviations and id, "Borrar Asignación" with a blank
    // slot, "Cancelar" with nothing; nothing is written.
    void selectorSolo()
    {
        AppTemporal app;
        agregarMateria(QStringLiteral("Historia"), QStringLiteral("HIS"), QStringLiteral("Hist."));
        const qint64 lengua = agregarMateria(QStringLiteral("Lengua"), QStringLiteral("LEN"), QStringLiteral("Leng."));
        const auto respuestas = [](const QString& boton, int fila) {
            // A new picker for each call, so each answer is counted on its own.
            auto* picker = new SeleccMat;
            picker->show();
            QList<QStringList> dichas;
            // dichas is local to this call, so the connection must only fire during clic; the
            // picker's deferred deletion removes it before dichas goes away.
            QObject::connect(picker, &SeleccMat::elegida, [&](const MateriaElegida& m) {
                dichas << QStringList{m.materia, m.abrevBoletin, m.abrevCalificador, m.idMateria};
            });
            if (fila >= 0) {
                auto* lista = control<QTreeWidget>(picker, QStringLiteral("ListBusca"));
                lista->setCurrentItem(lista->topLevelItem(fila));
            }
            clic(picker, boton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return dichas;
        };
        // Row 1 is Lengua, the second subject added, answered with its own id.
        QCOMPARE(respuestas(QStringLiteral("Command1"), 1),
                 (QList<QStringList>{{"Lengua", "LEN", "Leng.", QString::number(lengua)}}));
        // "Borrar Asignación" answers with an empty slot even with a row chosen.
        QCOMPARE(respuestas(QStringLiteral("quitarA"), 1), (QList<QStringList>{{"", "", "", ""}}));
        // "Cancelar" emits no answer at all.
        QCOMPARE(respuestas(QStringLiteral("Cancela"), 1), QList<QStringList>());
        QVERIFY(!pantalla(QStringLiteral("SeleccMat")));
        // No course was added, so asignamat must still have no rows: the picker alone writes
        // nothing.
        QVERIFY(filasTabla(QStringLiteral("asignamat"), {"idmateria"}).isEmpty());
        QVERIFY(app.mensajes.isEmpty());
    }

    // Shift+Esc, the key of "Salir sin Guardar", leaves the grid and writes
    // nothing; the next opening shows the stored slots again.
    void mayusEscSaleSinGuardar()
    {
        AppTemporal app;
        agregarMateria(QStringLiteral("Historia"), QStringLiteral("HIS"), QStringLiteral("Hist."));
        agregarCurso(QStringLiteral("1AS"), QStringLiteral("1AS"));
        const QList<QStringList> antes = slotsGuardados();
        QWidget* w = abrirGrilla();
        llenarSlots(w, {1, 2});
        // Shift+Esc is sent to the Doc2 box; the window must stay open, unlike Esc.
        QTest::keyClick(control(w, QStringLiteral("Doc2")), Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(w->isVisible());
        QVERIFY(!control(w, QStringLiteral("Frame5"))->isVisible());
        QCOMPARE(control<QLabel>(w, QStringLiteral("LabelTitulo"))->text(), QStringLiteral("Cursos"));
        for (int b = 1; b <= 3; ++b)
            QVERIFY(control<QToolButton>(w, QStringLiteral("Toolbar2(%1)").arg(b))->isEnabled());
        QCOMPARE(slotsGuardados(), antes);
        // Reopening the grid shows slot 1 empty again: what was filled before leaving was never
        // kept.
        clic(w, QStringLiteral("Toolbar2(5)"));
        QCOMPARE(materia(w, 1)->text(), QString());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Doc1"))->text(), QString());
        QVERIFY(app.mensajes.isEmpty());
    }
};

KOLMO_TEST_MAIN(PruebasSlots)
#include "tst_slots.moc"
