/*
 * Qt Test cases check what the school screens do when another terminal writes to the same database
 * between the moment a screen loads its data and the moment the user saves. Each test builds a
 * fresh application state with AppTemporal, which collects every message shown in app.mensajes. It
 * inserts rows, opens a screen at office size and drives it with simulated clicks and keystrokes.
 * An OtraTerminal or EscrituraEnOtra then writes on a separate connection, and the test reads the
 * stored rows back with filasConsulta or filasTabla. The order matters: the other write must come
 * after the screen has loaded and before the save click, or there is nothing to reconcile. The
 * helpers in the anonymous namespace wrap the typing and record-choosing steps that the tests
 * repeat.
 */
#include "support/Ediciones.h"
#include "support/EscrituraEnOtra.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"
#include "alumnos/Alumnos.h"
#include "asistencia/Asistencia.h"
#include "alumnos/ClavesAlumno.h"
#include "certificados/OtrosForm.h"
#include "legajosdocentes/FrmDocentes.h"
#include "notas/Notas.h"
#include "notas/PaginaNotasCurso.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>


#include <atomic>

namespace {

// Returns the shared connection Module1::BaseDatos by reference. Setup writes and checks go
// through it, and its path() is the file that the concurrent writers open.
Database& db()
{
    return Module1::BaseDatos;
}

// Hands the new Notas to mostrarEnOficina and returns whatever pointer that gives back; each test
// closes the screen itself at the end.
Notas* abrirNotas()
{
    return mostrarEnOficina(new Notas);
}

// Types a value through the grid's cell editor, as the user does, and
// commits it with Enter.
void teclear(QTableWidget* g, int fila, int c, const QString& texto)
{
    // The cell is made current and the grid focused first, so the first key lands on that cell and
    // opens its editor. The remaining keys then go to whatever widget holds focus, which is the
    // editor. texto must not be empty, because at(0) is read.
    g->setCurrentCell(fila, c);
    g->setFocus();
    QTest::keyClick(g, texto.at(0).toLatin1());
    QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    // Enter commits the editor's text into the grid item, so a following save sees it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Linear scan of column 0 that returns the first row whose text starts with inicio, or -1 when no
// row matches. Every row must have an item in column 0.
int filaDe(QTableWidget* g, const QString& inicio)
{
    for (int f = 0; f < g->rowCount(); ++f) {
        if (g->item(f, 0)->text().startsWith(inicio))
            return f;
    }
    return -1;
}

// A click on the box, everything in it selected, and the new text typed.
void tipearEn(QWidget* w, const QString& caja, const QString& texto)
{
    // Looks the box up by its object name inside w.
    auto* c = control<QLineEdit>(w, caja);
    // The window must hold the keyboard for the click to move focus; when it does not,
    // sinElTeclado's text becomes the failure message.
    QVERIFY2(tomarElTeclado(c->window()), qPrintable(sinElTeclado(c->window())));
    QTest::mouseClick(c, Qt::LeftButton);
    // QCOMPARE returns from this void helper on failure, so nothing is typed into the wrong
    // widget.
    QCOMPARE(QApplication::focusWidget(), c);
    // Ctrl+A selects the loaded text, so the keys replace it rather than append to it. The tests
    // compare stored values exactly, for example "4555-1234".
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

// The student file at the office size with Ana PAZ loaded from the chooser.
Alumnos* fichaDeAna()
{
    auto* w = mostrarEnOficina(new Alumnos);
    // Every caller creates the student with alumno100101() first. nomcomp builds the chooser entry
    // from surname, names and course.
    elegirEnLista(w, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
    return w;
}

// A student added through "Nuevo" as a user types one, course 1AS, then saved.
void agregarAlumno(QWidget* w, const QString& apellido, const QString& nombres, const QString& dni)
{
    // Callers first insert course 1AS described as "Primero A", which is the text typed into
    // ComboCurso.
    clic(w, QStringLiteral("Nuevo"));
    escribir(w, QStringLiteral("Apellido"), apellido);
    escribir(w, QStringLiteral("Nombres"), nombres);
    escribir(w, QStringLiteral("ComboCurso"), QStringLiteral("Primero A"));
    escribir(w, QStringLiteral("DNI"), dni);
    clic(w, QStringLiteral("Guardar"));
}

// "Modificar" on the student just saved, chosen again in the chooser, which
// a save leaves empty.
void modificarElMostrado(QWidget* w, const QString& apellido)
{
    // The chooser entries hold more than the surname, so the saved record is found by prefix. A
    // student typed as "vega" is looked up as "VEGA", matching the upper-case surname that the
    // student file stores, as the data rows below show ("vegas" is saved as "VEGAS").
    auto* elegidor = control<QComboBox>(w, QStringLiteral("ComboAlumnos"));
    const int fila = elegidor->findText(apellido, Qt::MatchStartsWith);
    // QVERIFY returns from the helper on failure, before elegirEnLista could get a negative row.
    QVERIFY(fila >= 0);
    elegirEnLista(w, QStringLiteral("ComboAlumnos"), elegidor->itemText(fila));
    clic(w, QStringLiteral("Modificar"));
}

// A teacher added through "Nuevo" under legajo 31, then chosen again and
// "Modificar" pressed, the route the file leaves after a save.
void agregarDocenteYModificar(QWidget* w, const QString& apellido, const QString& nombres, const QString& dni)
{
    // On this screen Toolbar2(1) starts a new record, Toolbar1(1) saves it and Toolbar2(2) opens
    // the chosen record for changes, the same roles the other teacher tests rely on.
    clic(w, QStringLiteral("Toolbar2(1)"));
    escribir(w, QStringLiteral("Legajo"), QStringLiteral("31"));
    escribir(w, QStringLiteral("Apellido"), apellido);
    escribir(w, QStringLiteral("Nombres"), nombres);
    escribir(w, QStringLiteral("DNI"), dni);
    clic(w, QStringLiteral("Toolbar1(1)"));
    auto* elegidor = control<QComboBox>(w, QStringLiteral("ComboDocentes"));
    // Teacher entries end with "Legajo: <number>", as in "LUNA Eva | Legajo: 12", so matching the
    // end finds the one just saved.
    const int fila = elegidor->findText(QStringLiteral("Legajo: 31"), Qt::MatchEndsWith);
    QVERIFY(fila >= 0);
    elegirEnLista(w, QStringLiteral("ComboDocentes"), elegidor->itemText(fila));
    clic(w, QStringLiteral("Toolbar2(2)"));
}

// Course 1AB with Historia (PEREZ Ana) and Geografía (GOMEZ Luis).
void cursoConHorario()
{
    // The asignamat rows are tied to the course by cod; ordenmat gives the order of the subjects,
    // and docente is the teacher that the timetable fills in for each subject.
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AB", "Primero AB"});
    agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "docente"},
                {"1AB", 1, "Historia", "PEREZ Ana"});
    agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "docente"},
                {"1AB", 2, "Geografía", "GOMEZ Luis"});
}

// The attendance screen on course 1AB on Monday 5 March 2012: its timetable shown.
QWidget* horarioDe1AB()
{
    auto* w = mostrarEnOficina(new Asistencia);
    // The date decides which weekday's rows the screen edits; horarioGuardado reads the rows with
    // dia = 'Lunes'.
    control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(QDate(2012, 3, 5));
    // Course entries in Combo1 read "cod - descrip".
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AB - Primero AB"));
    return w;
}

// Each "box=text" typed over its box.
void teclearEn(QWidget* w, const QStringList& pasos)
{
    // section(0, 0) is the box name and section(1) is everything after the first '=', so a value
    // that holds '=' stays whole. For example, "Materia(0)=Historia" types "Historia" into
    // Materia(0).
    for (const QString& paso : pasos)
        escribir(w, paso.section(QLatin1Char('='), 0, 0), paso.section(QLatin1Char('='), 1));
}

// The eight hours of 1AB on Monday as stored: subject|teacher|preceptor.
QStringList horarioGuardado()
{
    // Each row becomes one string, for example "Historia|PEREZ Ana|prec B". "order by orden" lists
    // hours 1 to 8, and the list is compared whole against horas().
    QStringList horas;
    for (const QStringList& f :
         filasConsulta(QStringLiteral("select asignatura || '|' || docente || '|' || preceptor as h from parte "
                                      "where dia = 'Lunes' and curso = '1AB' order by orden"),
                       {}, {"h"}))
        horas << f.value(0);
    return horas;
}

// Eight hours, those given by number (1 to 8), each as subject|teacher, the
// rest empty; every one with the preceptor.
QStringList horas(const QHash<int, QString>& materias, const QString& preceptor)
{
    QStringList h;
    // A missing hour takes "|", so it reads as empty subject and teacher. For example, horas({{1,
    // "Historia|PEREZ Ana"}}, "prec B") gives "Historia|PEREZ Ana|prec B" followed by seven
    // "||prec B"; with an empty preceptor the empty hours are "||".
    for (int k = 1; k <= 8; ++k)
        h << materias.value(k, QStringLiteral("|")) + QLatin1Char('|') + preceptor;
    return h;
}

// The success text of a timetable save. The tests expect exactly one of these for each save that
// goes through.
const QString HorarioGuardado = QStringLiteral("Se ha agregado/modificado el horario del curso seleccionado");

// Runs sql with no bound values and returns the named column of every row, in the query's order.
QStringList columnaTabla(const QString& sql, const QString& columna)
{
    QStringList valores;
    for (const QStringList& f : filasConsulta(sql, {}, {columna}))
        valores << f.value(0);
    return valores;
}

}

// Each private slot is one test case; a slot ending in _data supplies the rows for the slot of the
// same name. Every case starts its own AppTemporal, so no rows or messages carry over between
// cases.
class PruebasDosTerminales : public QObject {
    Q_OBJECT

private slots:
    // Both PCs on 1AS Lengua: this one types rows 1 to 20, the other stored
    // rows 21 to 40 meanwhile; neither set is reverted.
    void planillaFilasDistintas()
    {
        AppTemporal app;
        // cursoDeCuarenta gives course 1AS with forty students, which the row count below checks.
        cursoDeCuarenta();
        Notas* w = abrirNotas();
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(g->rowCount(), 40);

        OtraTerminal otra;
        // This write comes after the sheet was loaded, so the grid still shows the old values for
        // students 21 to 40. The expected list assumes that legajo i belongs to nombreAlumno(i).
        otra.exec(QStringLiteral("update califanual set nota1 = '4' where legajo > 20"));
        for (int i = 1; i <= 20; ++i)
            teclear(g, filaDe(g, nombreAlumno(i)), 2, QStringLiteral("10"));
        clic(w, QStringLiteral("BtonGuardar"));

        // One plain success message and no conflict list, because the two terminals touched
        // disjoint rows.
        QCOMPARE(app.textosMensajes(), QStringList{"La Planilla se ha actualizado"});
        QStringList esperado;
        for (int i = 1; i <= 40; ++i)
            esperado << (i <= 20 ? QStringLiteral("10") : QStringLiteral("4"));
        QCOMPARE(columnaTabla(QStringLiteral("select nota1 from califanual order by legajo"), "nota1"), esperado);
        // Nothing was held back, so the screen's unsaved-changes flag is cleared.
        QVERIFY(!w->porCurso().CambiosSinGuardar);
        // The sheet shows what is stored, the other PC's grades included.
        QStringList enGrilla;
        for (int i = 1; i <= 40; ++i)
            enGrilla << g->item(filaDe(g, nombreAlumno(i)), 2)->text();
        QCOMPARE(enGrilla, esperado);
        w->close();
    }

    // The same cell typed on both PCs: the other's value stays, the rest of
    // this PC's grades are written, and the message names the student, the
    // column and both values. Saving again, knowingly, replaces it.
    void planillaMismaCelda()
    {
        AppTemporal app;
        cursoDeCuarenta();
        Notas* w = abrirNotas();
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));

        OtraTerminal otra;
        // Columns 2, 3 and 4 are nota1, nota2 and nota3. Here nota1 of student 3 conflicts, nota3
        // of student 3 does not (the other terminal left it alone), and student 5 is untouched
        // elsewhere.
        otra.exec(QStringLiteral("update califanual set nota1 = '8', nota2 = '6' where legajo = 3"));
        teclear(g, filaDe(g, nombreAlumno(3)), 2, QStringLiteral("10"));
        teclear(g, filaDe(g, nombreAlumno(3)), 4, QStringLiteral("9"));
        teclear(g, filaDe(g, nombreAlumno(5)), 2, QStringLiteral("7"));
        clic(w, QStringLiteral("BtonGuardar"));

        // One warning carries both the partial success and the conflict list; no separate success
        // message is shown.
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].texto,
                 QStringLiteral("La Planilla se ha actualizado, salvo estas notas, que otra terminal cambió después "
                                "de que se cargó la planilla:\n"
                                "ALUMNO03 Ana - 1° Trim.: la otra terminal guardó \"8\"; en esta figura \"10\".\n"
                                "Los valores de esta terminal siguen en la planilla: si guarda de nuevo, "
                                "reemplazarán a los de la otra."));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Warning);
        // Student 3: the other terminal's 8 stays over this PC's 10, the other terminal's 6 is
        // kept, and this PC's 9 is written. Student 5 gets 7 and nothing else.
        QCOMPARE(filasConsulta(QStringLiteral("select * from califanual where legajo in (3, 5) order by legajo"), {},
                               {"nota1", "nota2", "nota3"}),
                 QList<QStringList>({{"8", "6", "9"}, {"7", "", ""}}));
        // The held-back 10 still counts as an unsaved change.
        QVERIFY(w->porCurso().CambiosSinGuardar);
        // The other PC's grade shows; the one held back keeps this PC's value.
        const int tercero = filaDe(g, nombreAlumno(3));
        // The grid merges the two sides: this PC's 10 in the conflicting cell, the other
        // terminal's 6, and this PC's 9.
        QCOMPARE(QStringList({g->item(tercero, 2)->text(), g->item(tercero, 3)->text(), g->item(tercero, 4)->text()}),
                 QStringList({"10", "6", "9"}));

        // After the warning, a second save writes the 10 over the 8 and leaves the other
        // terminal's 6 in place.
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes().value(1), QStringLiteral("La Planilla se ha actualizado"));
        QCOMPARE(filasConsulta(QStringLiteral("select * from califanual where legajo = 3"), {}, {"nota1", "nota2"}),
                 QList<QStringList>({{"10", "6"}}));
        w->close();
    }

    // Every typed cell also changed elsewhere: the message lists eight and
    // counts the rest, so its box fits the screen even with long names.
    void planillaMuchosConflictos()
    {
        AppTemporal app;
        cursoDeCuarenta();
        // Done through db() before the screen loads, so it is not a conflict; it only makes every
        // message line long. substr(apellido, 7) keeps the tail of each generated surname, for
        // example "03" of "ALUMNO03", so the forty surnames stay distinct.
        db().exec(QStringLiteral("update alumnos set apellido = ? || substr(apellido, 7), "
                                 "nombres = 'Ana María de los Ángeles' where legajo <= 40"),
                  {QStringLiteral("GONZÁLEZ FERNÁNDEZ DE LA TORRE Y ALVEAR")});
        Notas* w = abrirNotas();
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));

        OtraTerminal otra;
        // With no where clause every nota1 changes, so each of the forty typed cells is a
        // conflict.
        otra.exec(QStringLiteral("update califanual set nota1 = '4'"));
        for (int fila = 0; fila < g->rowCount(); ++fila)
            teclear(g, fila, 2, QStringLiteral("10"));
        clic(w, QStringLiteral("BtonGuardar"));

        const QStringList lineas = app.textosMensajes().value(0).split(QLatin1Char('\n'));
        // One heading line, eight listed conflicts, one line counting the rest and one closing
        // line make eleven; 40 − 8 gives the 32 in the count line.
        QCOMPARE(lineas.size(), 1 + 8 + 1 + 1);
        QCOMPARE(lineas.at(9), QStringLiteral("Y 32 datos más en la misma situación."));
        // The first listed conflict starts with the long surname, so the names are not shortened.
        QVERIFY(lineas.at(1).startsWith(QStringLiteral("GONZÁLEZ FERNÁNDEZ DE LA TORRE Y ALVEAR")));
        // Only when KOLMO_PDF is set is the message rebuilt in a real QMessageBox, its height
        // checked and both pictures saved into that directory.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF")) {
            QMessageBox caja(QMessageBox::Warning, app.mensajes[0].titulo, app.mensajes[0].texto, QMessageBox::Ok);
            caja.show();
            QVERIFY(caja.height() < 700);
            caja.grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/conflictos.png"));
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/planilla.png"));
        }
        // No typed 10 reached the table; every nota1 is still the other terminal's 4.
        QCOMPARE(columnaTabla(QStringLiteral("select distinct nota1 from califanual"), "nota1"), QStringList{"4"});
        w->close();
    }

    // The report-card data grid: a figure stored by the other PC in another
    // column of the same student survives, the same cell is kept back.
    void datosBoletin()
    {
        AppTemporal app;
        cursoDeCuarenta();
        Notas* w = abrirNotas();
        // This menu entry switches the screen to the report-card data grid, MSFlexGrid2, whose
        // term is then chosen in Combo4.
        clic(w, QStringLiteral("MenuNotas(5)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
        QCOMPARE(g->rowCount(), 40);

        OtraTerminal otra;
        otra.exec(QStringLiteral("update DatosBoletin set \"Sancio1TR\" = '2', \"Inas1TR\" = '5' where Legajo = 1"));
        // Columns 2, 3 and 4 are Inas1TR, In-Comp1TR and Sancio1TR, as the stored row below shows.
        // Only student 1's column 2 clashes with the other terminal.
        teclear(g, filaDe(g, nombreAlumno(1)), 2, QStringLiteral("3"));
        teclear(g, filaDe(g, nombreAlumno(1)), 3, QStringLiteral("1"));
        teclear(g, filaDe(g, nombreAlumno(2)), 2, QStringLiteral("4"));
        clic(w, QStringLiteral("BtonGuardar"));

        // The report-card grid uses its own wording ("La planilla ha sido actualizada"), which
        // differs from the grades sheet.
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes[0].texto.startsWith(
            QStringLiteral("La planilla ha sido actualizada, salvo estos datos, que otra terminal cambió")));
        QVERIFY(app.mensajes[0].texto.contains(
            QStringLiteral("ALUMNO01 Ana - Inasist.1T: la otra terminal guardó \"5\"; en esta figura \"3\".")));
        // Student 1: the other terminal's 5 stays over this PC's 3, this PC's 1 is written, and
        // the other terminal's 2 is kept. Student 2 gets this PC's 4.
        QCOMPARE(filasConsulta(QStringLiteral("select * from DatosBoletin where Legajo in (1, 2) order by Legajo"), {},
                               {"Inas1TR", "In-Comp1TR", "Sancio1TR"}),
                 QList<QStringList>({{"5", "1", "2"}, {"4", "", ""}}));
        const int primero = filaDe(g, nombreAlumno(1));
        // The grid keeps the held-back 3 and shows the other terminal's 2.
        QCOMPARE(QStringList({g->item(primero, 2)->text(), g->item(primero, 3)->text(), g->item(primero, 4)->text()}),
                 QStringList({"3", "1", "2"}));
        w->close();
    }

    // The exam-date grid: the other PC's date for another subject stays, the
    // same cell is kept back and named by its subject and column.
    void fechasExamen()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        // agregarFila returns the new row's id, which the subjects use as IdCurso; this screen
        // links the subjects to the course by id rather than by cod.
        const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
        for (int orden = 1; orden <= 16; ++orden)
            agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion"},
                        {curso, orden, QStringLiteral("Materia %1").arg(orden)});
        auto* w = mostrarEnOficina(new OtrosForm);
        // Toolbar1(5) opens the exam-date grid; Combo7 lists courses by description and gives one
        // row per subject, sixteen here.
        clic(w, "Toolbar1(5)");
        elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(g->rowCount(), 16);

        OtraTerminal otra;
        // The other terminal sets the December date of subjects 2 and 3. This PC types rows 0 and
        // 2 (Materia 1 and Materia 3), column 1 being that date, so only Materia 3 clashes.
        otra.exec(QStringLiteral("update asignamat set fechadic = '12/12/2027' where ordenmat in (2, 3)"));
        teclear(g, 0, 1, QStringLiteral("10/12/2027"));
        teclear(g, 2, 1, QStringLiteral("11/12/2027"));
        // Command2 is this screen's save.
        clic(w, "Command2");

        QCOMPARE(app.textosMensajes(),
                 QStringList{"Las fechas se han actualizado, salvo estas, que otra terminal cambió después de que se "
                             "cargó el curso:\n"
                             "Materia 3 - Fecha Dic.: la otra terminal guardó \"12/12/2027\"; en esta figura "
                             "\"11/12/2027\".\n"
                             "Los valores de esta terminal siguen en la grilla: si guarda de nuevo, reemplazarán a "
                             "los de la otra."});
        // The held-back date keeps the grid flagged as changed.
        QVERIFY(w->FechasModificadas);
        // Subject 1 takes this PC's date, subjects 2 and 3 keep the other terminal's, and subject
        // 4 stays empty.
        QCOMPARE(columnaTabla(QStringLiteral("select fechadic from asignamat where ordenmat <= 4 order by ordenmat"),
                              "fechadic"),
                 QStringList({"10/12/2027", "12/12/2027", "12/12/2027", ""}));
        w->close();
    }

    // The documentation checklist: another document of the same student,
    // stored by the other PC, stays; the same mark is kept back.
    void documentacion()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        cursoDeCuarenta();
        // The screen is created by name; QVERIFY stops the test if crear returns null.
        QWidget* w = Pantallas::crear(QStringLiteral("Listados"));
        QVERIFY(w);
        mostrarEnOficina(w);
        // The third entry of TipodeListados turns the screen into the documentation checklist.
        elegir(w, QStringLiteral("TipodeListados"), control<QComboBox>(w, "TipodeListados")->itemText(2));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        const int fila = filaDe(g, nombreAlumno(1));

        OtraTerminal otra;
        otra.exec(QStringLiteral("update alumnos set docum2 = 'Partida', docum1ok = 0 where legajo = 1"));
        // Column 2 is docum1, typed as text. Column 3 is its check mark, toggled by a click at the
        // cell's centre after scrolling it into view; the message reports this PC's value as "1".
        teclear(g, fila, 2, QStringLiteral("DNI"));
        g->scrollToItem(g->item(fila, 3));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(fila, 3)).center());
        clic(w, "Command2");

        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY2(app.mensajes[0].texto.contains(
                     QStringLiteral("ALUMNO01 Ana - Docum.1 Ok: la otra terminal guardó \"0\"; en esta figura \"1\".")),
                 qPrintable(app.mensajes[0].texto));
        // docum1 takes this PC's "DNI", while the other terminal's docum1ok 0 and docum2 "Partida"
        // stay.
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo = 1"), {},
                               {"docum1", "docum1ok", "docum2"}),
                 QList<QStringList>({{"DNI", "0", "Partida"}}));
        w->close();
    }

    // One student edited on both PCs: the other changed the street, this one
    // the phone; both changes stay, and the copies in the grade rows follow
    // the merged row.
    void alumnoCamposDistintos()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        alumno100101();
        // This grade row holds a copy of the surname, so the test can check that the copies follow
        // the merged student row.
        db().exec(QStringLiteral("insert into califanual (legajo, apellido, codmateria) values (100101, 'PAZ', 'm')"));
        auto* w = fichaDeAna();
        // LegajoCargado shows the chooser loaded student 100101.
        QCOMPARE(w->LegajoCargado, qint64(100101));
        clic(w, QStringLiteral("Modificar"));

        OtraTerminal otra;
        // The other terminal changes the street, the surname and nomcomp; this PC changes only the
        // phone, so there is no clash.
        otra.exec(QStringLiteral("update alumnos set calle = 'Belgrano 20', apellido = 'PAZ SOLDÁN', "
                                 "nomcomp = 'PAZ SOLDÁN Ana   |   1AS' where legajo = 100101"));
        tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4555-1234"));
        clic(w, QStringLiteral("Guardar"));

        // The ordinary success text, with no mention of the other terminal.
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el "
                                                   "nombre para ver los cambios"});
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo = 100101"), {},
                               {"calle", "telefono", "apellido", "nomcomp"}),
                 QList<QStringList>({{"Belgrano 20", "4555-1234", "PAZ SOLDÁN", "PAZ SOLDÁN Ana   |   1AS"}}));
        // The grade row takes the merged surname, and nomcompl becomes surname plus names, without
        // the course suffix that nomcomp carries.
        QCOMPARE(filasConsulta(QStringLiteral("select * from califanual"), {}, {"apellido", "nomcompl"}),
                 QList<QStringList>({{"PAZ SOLDÁN", "PAZ SOLDÁN Ana"}}));
        w->close();
    }

    // The same field changed on both PCs: the save is refused, names the
    // field and shows the other value, and writes nothing of this PC's.
    void alumnoMismoCampo()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        alumno100101();
        auto* w = fichaDeAna();
        clic(w, QStringLiteral("Modificar"));

        OtraTerminal otra;
        otra.exec(QStringLiteral("update alumnos set telefono = '4666-9999' where legajo = 100101"));
        tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4555-1234"));
        // The street is typed here too, but this save is refused as a whole, so it must not be
        // written either.
        tipearEn(w, QStringLiteral("Calle"), QStringLiteral("Sarmiento 5"));
        clic(w, QStringLiteral("Guardar"));

        // The refusal names the record, the field caption and both values, and says what a second
        // save will do.
        QCOMPARE(app.textosMensajes(),
                 QStringList{"No se ha guardado ningún cambio: otra terminal modificó estos datos después de que se "
                             "cargaron en esta:\n"
                             "PAZ Ana - Teléfono: la otra terminal guardó \"4666-9999\"; en esta figura "
                             "\"4555-1234\".\n"
                             "Si guarda de nuevo, los valores de esta terminal reemplazarán a los de la otra; si "
                             "cancela, vuelva a seleccionarlo para ver los de la otra."});
        // "Mitre 10" is the street as loaded, so none of this PC's values was written.
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo = 100101"), {},
                               {"calle", "telefono"}),
                 QList<QStringList>({{"Mitre 10", "4666-9999"}}));
        // Still editing: a second save, after the warning, replaces it.
        clic(w, QStringLiteral("Guardar"));
        // Both of this PC's values are now stored, replacing the other terminal's phone.
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo = 100101"), {},
                               {"calle", "telefono"}),
                 QList<QStringList>({{"Sarmiento 5", "4555-1234"}}));
        w->close();
    }

    // A record saved by "Nuevo", chosen again and changed, with no other PC: the
    // save writes the change, refusing nothing, and so does the next one.
    void modificarTrasAgregar_data()
    {
        // docente picks the teacher file instead of the student file. caja is the box typed into,
        // columna the table column read back, and guardado the value expected there.
        QTest::addColumn<bool>("docente");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QString>("guardado");
        // The student surname is typed in lower case and stored in upper case.
        QTest::newRow("alumno, Apellido") << false << "Apellido" << "vegas" << "apellido" << "VEGAS";
        QTest::newRow("alumno, D.N.I.") << false << "DNI" << "47000223" << "dni" << "47000223";
        QTest::newRow("docente, Apellido") << true << "Apellido" << "VEGAS" << "apellido" << "VEGAS";
        QTest::newRow("docente, D.N.I.") << true << "DNI" << "47000223" << "dni" << "47000223";
    }

    void modificarTrasAgregar()
    {
        QFETCH(bool, docente);
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        QFETCH(QString, columna);
        QFETCH(QString, guardado);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
        const QString tabla = docente ? QStringLiteral("docentes") : QStringLiteral("alumnos");
        const QString guardar = docente ? QStringLiteral("Toolbar1(1)") : QStringLiteral("Guardar");
        // The teacher file shows the same text after the add and after the change; the student
        // file shows two different texts.
        const QStringList exito = docente
            ? QStringList(2, QStringLiteral("Se ha Guardado/Modificado el Legajo Correctamente"))
            : QStringList{"Se ha agregado un nuevo alumno con éxito",
                          "Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver los cambios"};
        QWidget* w = nullptr;
        if (docente) {
            w = mostrarEnOficina(new FrmDocentes);
            agregarDocenteYModificar(w, QStringLiteral("VEGA"), QStringLiteral("Ana"), QStringLiteral("47000222"));
        } else {
            w = mostrarEnOficina(new Alumnos);
            agregarAlumno(w, QStringLiteral("vega"), QStringLiteral("ana"), QStringLiteral("47000222"));
            modificarElMostrado(w, QStringLiteral("VEGA"));
        }
        escribir(w, caja, tecleado);
        clic(w, guardar);
        QCOMPARE(app.textosMensajes(), exito);
        // The table holds only the record added here, so one row with one column is expected.
        QCOMPARE(filasTabla(tabla, {columna}), QList<QStringList>{{guardado}});
        w->close();
    }

    // A student this PC added and chose again to change, the other PC
    // renamed meanwhile: a change of the surname alone keeps the other PC's
    // name, refusing nothing; a change of the name too is refused naming that
    // field alone, and saving again replaces it.
    void alumnoAgregadoCambiadoEnOtra_data()
    {
        QTest::addColumn<QString>("nombres");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("guardado");
        // A null nombres means only the surname is changed on this PC.
        QTest::newRow("solo el apellido aquí")
            << QString() << QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver "
                                        "los cambios"}
            << QStringList{"DIAZ SOSA", "Eva Maria"};
        // The expected line names the record by this PC's typed text, while the compared name is
        // shown as "Eva Luz".
        QTest::newRow("también el nombre aquí")
            << QStringLiteral("eva luz")
            << QStringList{rechazoPorOtraTerminal(QStringLiteral("diaz sosa eva luz - Nombre/s: la otra terminal guardó "
                                                                 "\"Eva Maria\"; en esta figura \"Eva Luz\"."))}
            << QStringList{"DIAZ", "Eva Maria"};
    }

    void alumnoAgregadoCambiadoEnOtra()
    {
        QFETCH(QString, nombres);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, guardado);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
        auto* w = mostrarEnOficina(new Alumnos);
        agregarAlumno(w, QStringLiteral("diaz"), QStringLiteral("eva"), QStringLiteral("47000222"));
        // Clears the add's success message, so only the change's messages are compared.
        app.mensajes.clear();

        modificarElMostrado(w, QStringLiteral("DIAZ"));
        OtraTerminal otra;
        // The table holds only this student, so no where clause is needed.
        otra.exec(QStringLiteral("update alumnos set nombres = 'Eva Maria'"));
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("diaz sosa"));
        if (!nombres.isEmpty())
            escribir(w, QStringLiteral("Nombres"), nombres);
        clic(w, QStringLiteral("Guardar"));
        // When only the surname changed, the other terminal's "Eva Maria" stays and the plain
        // success message is shown.
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(filasTabla(QStringLiteral("alumnos"), {"apellido", "nombres"}), QList<QStringList>{guardado});
        if (!nombres.isEmpty()) {
            // Told, the user saves again and replaces the other PC's name knowingly.
            app.mensajes.clear();
            clic(w, QStringLiteral("Guardar"));
            QCOMPARE(app.textosMensajes(),
                     QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver los "
                                 "cambios"});
            QCOMPARE(filasTabla(QStringLiteral("alumnos"), {"apellido", "nombres"}),
                     QList<QStringList>({{"DIAZ SOSA", "Eva Luz"}}));
        }
        w->close();
    }

    // Both PCs show the Monday timetable of 1AB; the other saves first, then
    // this one without reading again. What only one of them changed is
    // written and stays; the same hour or the preceptor changed on both is
    // refused, naming it, nothing of this PC's written and no success told,
    // until the user saves again.
    void horarioEnDosTerminales_data()
    {
        // antes is null when there is no stored timetable; otherwise it is the preceptor of eight
        // empty Monday rows. otra and esta are the "box=text" steps for the other screen and this
        // one. An empty rechazo means no refusal is expected; trasRechazo is what is stored after
        // a refusal and guardado what is stored at the end.
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("otra");
        QTest::addColumn<QStringList>("esta");
        QTest::addColumn<QString>("rechazo");
        QTest::addColumn<QStringList>("trasRechazo");
        QTest::addColumn<QStringList>("guardado");
        const QString historia = QStringLiteral("Historia|PEREZ Ana");
        const QString geografia = QStringLiteral("Geografía|GOMEZ Luis");
        // Materia(k) is hour k + 1. The other screen sets hour 1 and the preceptor, this one hour
        // 2, and both survive. The teacher comes from the subject's asignamat row.
        QTest::newRow("horas distintas, sin horario")
            << QString() << QStringList{"Materia(0)=Historia", "Precep=prec B"} << QStringList{"Materia(1)=Historia"}
            << QString() << QStringList() << horas({{1, historia}, {2, historia}}, QStringLiteral("prec B"));
        // With rows already stored under "prec", only this PC changes the preceptor, so its "prec
        // A" wins.
        QTest::newRow("horas distintas, con horario")
            << QStringLiteral("prec") << QStringList{"Materia(0)=Historia"}
            << QStringList{"Materia(1)=Geografía", "Precep=prec A"} << QString() << QStringList()
            << horas({{1, historia}, {2, geografia}}, QStringLiteral("prec A"));
        // Hour 1 was changed on both screens, so both of its fields are named. After the refusal
        // only the other terminal's hour 1 is stored; the second save writes this PC's hours 1 and
        // 2.
        QTest::newRow("la misma hora")
            << QString() << QStringList{"Materia(0)=Historia"}
            << QStringList{"Materia(0)=Geografía", "Materia(1)=Historia"}
            << rechazoPorOtraTerminal(QStringLiteral(
                   "1°Hora - ASIGNATURA: la otra terminal guardó \"Historia\"; en esta figura \"Geografía\".\n"
                   "1°Hora - DOCENTE: la otra terminal guardó \"PEREZ Ana\"; en esta figura \"GOMEZ Luis\"."))
            << horas({{1, historia}}, QString()) << horas({{1, geografia}, {2, historia}}, QString());
        // The preceptor changed on both screens is refused. After the second save this PC's "prec
        // A" replaces "prec B" on every hour, along with its hour 3.
        QTest::newRow("el preceptor en las dos")
            << QStringLiteral("prec") << QStringList{"Precep=prec B"}
            << QStringList{"Precep=prec A", "Materia(2)=Historia"}
            << rechazoPorOtraTerminal(QStringLiteral(
                   "Horario - Nombre Preceptor/a: la otra terminal guardó \"prec B\"; en esta figura \"prec A\"."))
            << horas({}, QStringLiteral("prec B")) << horas({{3, historia}}, QStringLiteral("prec A"));
    }

    void horarioEnDosTerminales()
    {
        QFETCH(QString, antes);
        QFETCH(QStringList, otra);
        QFETCH(QStringList, esta);
        QFETCH(QString, rechazo);
        QFETCH(QStringList, trasRechazo);
        QFETCH(QStringList, guardado);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        cursoConHorario();
        // isNull, not isEmpty, tells "no stored timetable" apart from a stored one.
        if (!antes.isNull()) {
            for (int orden = 1; orden <= 8; ++orden)
                agregarFila(QStringLiteral("parte"), {"dia", "curso", "orden", "asignatura", "docente", "preceptor"},
                            {"Lunes", "1AB", orden, "", "", antes});
        }
        // Both screens load the same state before either saves, so a is stale by the time it
        // saves.
        QWidget* a = horarioDe1AB();
        QWidget* b = horarioDe1AB();
        // b plays the other terminal: it saves and closes first.
        teclearEn(b, otra);
        clic(b, QStringLiteral("GuardaHorario"));
        QCOMPARE(app.textosMensajes(), QStringList{HorarioGuardado});
        b->close();

        // Clears b's success message, so only a's messages are checked.
        app.mensajes.clear();
        teclearEn(a, esta);
        clic(a, QStringLiteral("GuardaHorario"));
        if (!rechazo.isEmpty()) {
            // The refusal is the only message; no success text comes with it.
            QCOMPARE(app.textosMensajes(), QStringList{rechazo});
            QCOMPARE(horarioGuardado(), trasRechazo);
            // Told, the user saves again and replaces the other PC's knowingly.
            app.mensajes.clear();
            clic(a, QStringLiteral("GuardaHorario"));
        }
        QCOMPARE(app.textosMensajes(), QStringList{HorarioGuardado});
        QCOMPARE(horarioGuardado(), guardado);
        // What the panel shows, and prints, is what is stored.
        QCOMPARE(control<QComboBox>(a, QStringLiteral("Materia(0)"))->currentText(),
                 guardado.first().section(QLatin1Char('|'), 0, 0));
        QCOMPARE(control<QLineEdit>(a, QStringLiteral("Precep"))->text(), guardado.first().section(QLatin1Char('|'), 2));
        a->close();
    }

    // The first save of a timetable on both PCs at once: the other PC writes
    // its eight hours while this one's save waits on its lock. Both PCs'
    // hours are stored.
    void horarioPrimeraVezALaVez()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        cursoConHorario();
        QWidget* a = horarioDe1AB();
        teclearEn(a, {"Materia(1)=Geografía"});

        // The other terminal's first save: eight Monday rows for 1AB, hour 1 with Historia and
        // PEREZ Ana, the rest empty, all with preceptor "prec B". The two-string arg fills %2 and
        // %3.
        QByteArray suyas;
        for (int orden = 1; orden <= 8; ++orden)
            suyas += QStringLiteral("insert into parte (dia, curso, orden, asignatura, docente, preceptor) "
                                    "values ('Lunes', '1AB', %1, '%2', '%3', 'prec B');")
                         .arg(orden)
                         .arg(orden == 1 ? QStringLiteral("Historia") : QString(),
                              orden == 1 ? QStringLiteral("PEREZ Ana") : QString())
                         .toUtf8();
        // Opens the database file on its own connection with this script; QVERIFY checks that the
        // write is under way before this PC saves.
        EscrituraEnOtra otra(db().path(), suyas);
        QVERIFY(otra.escribiendo());
        // Set before the click, so the other write completes while this PC's save is waiting;
        // confirmada() then checks that it did.
        otra.confirmarEn(300);
        clic(a, QStringLiteral("GuardaHorario"));
        QVERIFY(otra.confirmada());

        QCOMPARE(app.textosMensajes(), QStringList{HorarioGuardado});
        // Merged: the other terminal's hour 1 and "prec B", and this PC's hour 2. This PC left the
        // preceptor empty, so it does not overwrite "prec B".
        QCOMPARE(horarioGuardado(),
                 horas({{1, QStringLiteral("Historia|PEREZ Ana")}, {2, QStringLiteral("Geografía|GOMEZ Luis")}},
                       QStringLiteral("prec B")));
        a->close();
    }

    // The teacher file: a field changed on the other PC survives a save of
    // another; the same field is refused by its caption.
    void docente()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        // nombrescompletos follows the chooser's "surname names | Legajo: n" form, which
        // elegirEnLista matches exactly.
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "telefono", "calle", "nombrescompletos"},
                    {12, "LUNA", "Eva", "4000", "Mitre 1", "LUNA Eva | Legajo: 12"});
        auto* w = mostrarEnOficina(new FrmDocentes);
        elegirEnLista(w, QStringLiteral("ComboDocentes"), QStringLiteral("LUNA Eva | Legajo: 12"));
        QCOMPARE(w->LegajoCargado, qint64(12));
        clic(w, QStringLiteral("Toolbar2(2)"));
        OtraTerminal otra;
        // The other terminal changes the street and the surname; this PC changes only the phone.
        otra.exec(QStringLiteral("update docentes set calle = 'Belgrano 2', apellido = 'LUNA PAZ', "
                                 "nombrescompletos = 'LUNA PAZ Eva | Legajo: 12' where legajo = 12"));
        tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4111"));
        clic(w, QStringLiteral("Toolbar1(1)"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Guardado/Modificado el Legajo Correctamente"});
        QCOMPARE(filasConsulta(QStringLiteral("select * from docentes"), {},
                               {"telefono", "calle", "apellido", "nombrescompletos"}),
                 QList<QStringList>({{"4111", "Belgrano 2", "LUNA PAZ", "LUNA PAZ Eva | Legajo: 12"}}));

        // The chooser entry changed with the merged surname, so the record is chosen again under
        // its new text.
        elegirEnLista(w, QStringLiteral("ComboDocentes"), QStringLiteral("LUNA PAZ Eva | Legajo: 12"));
        clic(w, QStringLiteral("Toolbar2(2)"));
        // Second round on the same connection: now the phone changes on both sides, and the
        // conflict message is the second one recorded.
        otra.exec(QStringLiteral("update docentes set telefono = '4222' where legajo = 12"));
        tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4333"));
        clic(w, QStringLiteral("Toolbar1(1)"));
        QVERIFY2(app.textosMensajes().value(1).contains(
                     QStringLiteral("LUNA PAZ Eva - Teléfono Fijo: la otra terminal guardó \"4222\"; en esta figura "
                                    "\"4333\".")),
                 qPrintable(app.textosMensajes().value(1)));
        // The other terminal's "4222" stays after the refusal.
        QCOMPARE(filasConsulta(QStringLiteral("select * from docentes"), {}, {"telefono"}),
                 QList<QStringList>({{"4222"}}));
        w->close();
    }

    // The student or the teacher another PC deleted while this one modified
    // it: the save says so and writes nothing; the edit stays open.
    void fichaEliminadaEnOtra_data()
    {
        // aviso is the exact text QTEST compares against; the two rows differ only in naming the
        // student or the teacher.
        QTest::addColumn<bool>("docente");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("legajo del alumno")
            << false
            << "No se ha guardado ningún cambio: otra terminal eliminó el legajo del alumno después de que se cargó "
               "en esta.";
        QTest::newRow("legajo del docente")
            << true
            << "No se ha guardado ningún cambio: otra terminal eliminó el legajo del docente después de que se cargó "
               "en esta.";
    }

    void fichaEliminadaEnOtra()
    {
        QFETCH(bool, docente);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        QWidget* w = nullptr;
        if (docente) {
            agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "telefono", "nombrescompletos"},
                        {12, "LUNA", "Eva", "4000", "LUNA Eva | Legajo: 12"});
            w = mostrarEnOficina(new FrmDocentes);
            elegirEnLista(w, QStringLiteral("ComboDocentes"), QStringLiteral("LUNA Eva | Legajo: 12"));
            clic(w, QStringLiteral("Toolbar2(2)"));
        } else {
            alumno100101();
            w = fichaDeAna();
            clic(w, QStringLiteral("Modificar"));
        }
        OtraTerminal otra;
        // No where clause: the table holds only the record open on this screen.
        otra.exec(docente ? QStringLiteral("delete from docentes") : QStringLiteral("delete from alumnos"));
        tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4555-1234"));
        // Earlier messages are cleared, so the notice must be the first and only one.
        app.mensajes.clear();
        clic(w, docente ? QStringLiteral("Toolbar1(1)") : QStringLiteral("Guardar"));
        QTEST(app.textosMensajes().value(0), "aviso");
        QCOMPARE(app.mensajes.size(), 1);
        // The typed phone is still in the box, so the edit was not discarded.
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Telef"))->text(), QStringLiteral("4555-1234"));
        const QString tabla = docente ? QStringLiteral("docentes") : QStringLiteral("alumnos");
        // The table stays empty, so the save did not put the record back.
        QCOMPARE(filasTabla(tabla, {"legajo"}), QList<QStringList>{});
        w->close();
    }

    // The family record: the other PC's change to another field stays; the
    // same field is refused by its caption.
    void familia()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        alumno100101();
        auto* ficha = fichaDeAna();
        // Command1 opens the family screen, which pantalla finds by name.
        clic(ficha, QStringLiteral("Command1"));
        QWidget* w = pantalla(QStringLiteral("Familia"));
        QVERIFY(w);
        OtraTerminal otra;
        // The other terminal changes the father's surname and the mother's work phone; this PC
        // changes the mother's name and the same phone.
        otra.exec(QStringLiteral("update familia set apellidopadre = 'PAZ', tellaboralmadre = '4999-0000'"));
        tipearEn(w, QStringLiteral("NombreMadre"), QStringLiteral("Lia"));
        tipearEn(w, QStringLiteral("TelLAbormadre"), QStringLiteral("4111-0000"));
        clic(w, QStringLiteral("guarda"));
        QVERIFY2(app.textosMensajes().value(0).contains(
                     QStringLiteral("Familia de PAZ Ana - Tel. Laboral: la otra terminal guardó \"4999-0000\"; en "
                                    "esta figura \"4111-0000\".")),
                 qPrintable(app.textosMensajes().value(0)));
        // The refusal writes nothing of this PC's, so nombresmadre stays empty.
        QCOMPARE(filasConsulta(QStringLiteral("select * from familia"), {},
                               {"apellidopadre", "nombresmadre", "tellaboralmadre"}),
                 QList<QStringList>({{"PAZ", "", "4999-0000"}}));
        // Put back as loaded, the phone is no longer this PC's change.
        tipearEn(w, QStringLiteral("TelLAbormadre"), QStringLiteral("4000-0000"));
        clic(w, QStringLiteral("guarda"));
        // "4000-0000" is the loaded phone, so this save carries only the mother's name: it is
        // written, and the other terminal's phone and surname stay.
        QCOMPARE(app.textosMensajes().value(1), QStringLiteral("Se ha modificado la familia del alumno con éxito"));
        QCOMPARE(filasConsulta(QStringLiteral("select * from familia"), {},
                               {"apellidopadre", "nombresmadre", "tellaboralmadre"}),
                 QList<QStringList>({{"PAZ", "Lia", "4999-0000"}}));
        ficha->close();
    }

    // While a save's refusal is on this PC's screen, a third PC writes at
    // once: the refusal is told after the save's transaction is over.
    void terceraEscribeConElAviso_data()
    {
        QTest::addColumn<QString>("ficha");
        QTest::newRow("alumno") << "alumno";
        QTest::newRow("docente") << "docente";
        QTest::newRow("familia") << "familia";
    }

    void terceraEscribeConElAviso()
    {
        QFETCH(QString, ficha);
        Database tercera;
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        alumno100101();
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "telefono", "nombrescompletos"},
                    {12, "LUNA", "Eva", "4000", "LUNA Eva | Legajo: 12"});
        // The short timeout is set only while the third connection opens, then put back, so the
        // connections opened later get the long wait.
        Database::setBusyTimeout(300);
        QVERIFY(tercera.open(db().path()));
        Database::setBusyTimeout(10000);
        QStringList escrituras;
        // Replaces the message display. Each message is recorded, and while it is "on screen" the
        // third connection tries to write. It records "escribió" or the DbError text, which shows
        // whether the save still held the database.
        Mensajes::instalarContestador([&](const Mensajes::Mensaje& m) {
            app.mensajes << m;
            try {
                // The course code T1, T2, … follows the message count, so each attempted insert
                // has its own key.
                tercera.exec(QStringLiteral("insert into cursos (cod, descrip) values (?, 'Otro')"),
                             {QStringLiteral("T%1").arg(app.mensajes.size())});
                escrituras << QStringLiteral("escribió");
            } catch (const DbError& e) {
                escrituras << e.text();
            }
            // x & -x keeps the lowest set bit, which answers with the lowest-valued button
            // offered. For example, Ok|Cancel (0x400|0x400000) gives Ok.
            return QMessageBox::StandardButton(m.botones.toInt() & -m.botones.toInt());
        });

        OtraTerminal otra;
        QWidget* w = nullptr;
        if (ficha == QLatin1String("docente")) {
            w = mostrarEnOficina(new FrmDocentes);
            elegirEnLista(w, QStringLiteral("ComboDocentes"), QStringLiteral("LUNA Eva | Legajo: 12"));
            clic(w, QStringLiteral("Toolbar2(2)"));
            otra.exec(QStringLiteral("update docentes set telefono = '4222' where legajo = 12"));
            tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4333"));
            clic(w, QStringLiteral("Toolbar1(1)"));
        } else {
            w = fichaDeAna();
            if (ficha == QLatin1String("alumno")) {
                clic(w, QStringLiteral("Modificar"));
                otra.exec(QStringLiteral("update alumnos set telefono = '4666-9999' where legajo = 100101"));
                tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4555-1234"));
                clic(w, QStringLiteral("Guardar"));
            } else {
                clic(w, QStringLiteral("Command1"));
                QWidget* familia = pantalla(QStringLiteral("Familia"));
                QVERIFY(familia);
                otra.exec(QStringLiteral("update familia set tellaboralmadre = '4999-0000'"));
                tipearEn(familia, QStringLiteral("TelLAbormadre"), QStringLiteral("4111-0000"));
                clic(familia, QStringLiteral("guarda"));
            }
        }
        // Exactly one message, the refusal, whichever record was being saved.
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY2(app.mensajes.first().texto.startsWith(QStringLiteral("No se ha guardado ningún cambio: otra terminal "
                                                                      "modificó")),
                 qPrintable(app.mensajes.first().texto));
        // The third connection wrote while the refusal was up, so the save's transaction had
        // already ended before the message was shown.
        QCOMPARE(escrituras, QStringList{"escribió"});
        w->close();
    }

    // A save that waits on another PC's write shows the hourglass while it
    // waits, and the usual cursor once it is over.
    void esperaConReloj()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        alumno100101();
        auto* w = fichaDeAna();
        clic(w, QStringLiteral("Modificar"));
        tipearEn(w, QStringLiteral("Telef"), QStringLiteral("4555-1234"));

        // Without a script the other connection just holds its write until it confirms.
        EscrituraEnOtra otra(db().path());
        QVERIFY(otra.escribiendo());
        // -1 stands for "no override cursor seen". The value is atomic because the callback may
        // run off the test's thread.
        std::atomic<int> cursor{-1};
        // The callback runs when the other write confirms, which is while this PC's save is still
        // waiting, and records the cursor shape at that moment.
        otra.confirmarEn(400, [&cursor] {
            const QCursor* c = QGuiApplication::overrideCursor();
            cursor = c ? int(c->shape()) : -1;
        });
        clic(w, QStringLiteral("Guardar"));
        QVERIFY(otra.confirmada());

        // The hourglass was up during the wait, and the save then succeeded normally.
        QCOMPARE(cursor.load(), int(Qt::WaitCursor));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el "
                                                   "nombre para ver los cambios"});
        // Pending events are processed before checking that no override cursor remains.
        QCoreApplication::processEvents();
        QVERIFY(!QGuiApplication::overrideCursor());
        w->close();
    }

    // An absence and the day's head-count go together: the entering PC killed
    // between them leaves neither; run to the end, both.
    void ausenciaConSuParte()
    {
        AppTemporal app;
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                    {"1AS", "Primero A", "Secundaria", "S"});
        // Three active students with legajos 1 to 3 in course 1AS, all in the same "nomcomp" form
        // that the absence program is given.
        for (int i = 1; i <= 3; ++i)
            agregarFila(QStringLiteral("alumnos"),
                        {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                        {i, nombreAlumno(i), "Ana", "Femenino", "1AS", "Primero A", true,
                         nombreAlumno(i) + QStringLiteral(" Ana   |   1AS")});
        // Runs the external KOLMO_AUSENTADOR program with the database path, date, course, student
        // 2's entry and a stop point. correrHastaParar returns the program's marker: "PARADO" when
        // it was stopped at the point, "FIN" when it ran to the end.
        const auto ausentar = [&](const QString& punto) {
            return correrHastaParar(QStringLiteral(KOLMO_AUSENTADOR),
                                    {db().path(), QStringLiteral("2012-03-05"), QStringLiteral("1AS"),
                                     nombreAlumno(2) + QStringLiteral(" Ana   |   1AS"), punto});
        };
        // Counts the absence rows and joins each head-count as "ausentes/presentes"; group_concat
        // gives an empty value when partegeneral has no rows.
        const auto estado = [] {
            return filasConsulta(QStringLiteral("select (select count(*) from asistencia) as entradas, "
                                                "(select group_concat(ausentes || '/' || presentes) from partegeneral) "
                                                "as parte"),
                                 {}, {"entradas", "parte"});
        };

        QCOMPARE(ausentar(QStringLiteral("entrada")), QStringLiteral("PARADO"));
        const QList<QStringList> trasMatar = estado();
        // A stop at "entrada" leaves no absence row, and either no head-count or one showing
        // nobody absent ("0/3").
        QVERIFY2(trasMatar == QList<QStringList>({{"0", ""}}) || trasMatar == QList<QStringList>({{"0", "0/3"}}),
                 qPrintable(trasMatar.value(0).join(QLatin1Char(' '))));

        QCOMPARE(ausentar(QStringLiteral("fin")), QStringLiteral("FIN"));
        // A full run stores one absence, and the head-count has one absent and two present.
        QCOMPARE(estado(), QList<QStringList>({{"1", "1/2"}}));
    }
};

// KOLMO_TEST_MAIN builds the test's main. The moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
KOLMO_TEST_MAIN(PruebasDosTerminales)
#include "tst_dosterminales.moc"
