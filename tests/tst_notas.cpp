/*
 * Drives the grades screen (Notas) and its pages through the widgets a user touches, then checks
 * what they show and what lands in the database. Each test builds a fresh AppTemporal and,
 * usually, the Escuela fixture, and picks course, subject or period with the helpers below. Those
 * helpers find controls by object name, type into the grids through their cell boxes and read grid
 * columns back as text. Results are checked against the grid, queued message texts, rows of
 * califanual and DatosBoletin, and the report window's pages. Many tests depend on call order: a
 * course must be picked before a subject or period loads the grid, and answers are queued in
 * app.respuestas before the action that asks.
 */
#include "support/EntradaReal.h"
#include "support/Fixture.h"
#include "support/Ventanas.h"
#include "support/PantallaLista.h"
#include "support/TeclasEnCelda.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/Pantalla.h"
#include "notas/BusarAl.h"
#include "notas/EleccionesNotas.h"
#include "notas/Grillas.h"
#include "notas/Notas.h"
#include "notas/PaginaDatosBoletin.h"
#include "notas/PaginaNotasCurso.h"
#include "common/datos/Recordset.h"
#include "common/frmReporte.h"
#include "shell/MenuPrinc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

// Every check and direct update goes through this one database, the one the screen uses, so rows
// written here are what the screen loads next.
Database& db()
{
    return Module1::BaseDatos;
}

// Each unsaved-changes question starts with this text, and each test appends the action's own
// question, e.g. Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?". The trailing \r is part of the exact
// message text compared.
const QString Pregunta = QStringLiteral("No se han guardado los cambios en las calificaciones.\r");
const QString Actualizada = QStringLiteral("La Planilla se ha actualizado");

// Returns what agregarFila hands back for the new course row; modos compares it with the course
// combo's item data, so it is the id the screen attaches to each course.
qint64 curso(const QString& cod, const QString& descrip)
{
    return agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {cod, descrip});
}

void asignar(const QString& cod, int orden, const QString& nombre, qint64 id)
{
    // The subject id is stored as text in idmateria, and ordenmat gives the subject's place among
    // the course's subjects.
    agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria"},
                {cod, orden, nombre, QString::number(id)});
}

qint64 materia(const QString& nombre, const QString& cod, int orden)
{
    // One call both creates the subject and assigns it to the course under the same name, so it
    // becomes pickable in that course's subject list.
    const qint64 id = agregarFila(QStringLiteral("materias"), {"materia"}, {nombre});
    asignar(cod, orden, nombre, id);
    return id;
}

void alumno(int legajo, const QString& apellido, const QString& nombres, const QString& sexo, const QString& cod,
            bool activo = true)
{
    // Derived columns: dni is legajo × 1000 (101 gives "101000"), DescripCurso is "Curso " plus
    // the code, and nomcomp is "apellido nombres   |   code", e.g. "BRAVO Ana   |   1AS", the text
    // porAlumno picks from the student list. crearFilasAnuales expects dni and "Curso 1AS" copied
    // into the grade rows.
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "dni", "nomcomp"},
                {legajo, apellido, nombres, sexo, cod, QStringLiteral("Curso ") + cod, activo,
                 QString::number(legajo * 1000), apellido + QLatin1Char(' ') + nombres + QStringLiteral("   |   ")
                                                     + cod});
}

// Course 1AS with Lengua and Historia: four active students, one of them a
// leaver, and an inactive one; course 2BS empty.
struct Escuela {
    // Members are initialized in declaration order before the constructor body runs, so both
    // courses and both subjects exist, and lengua holds its id, when the body assigns Lengua to
    // 2BS.
    qint64 primero = curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
    qint64 segundo = curso(QStringLiteral("2BS"), QStringLiteral("Segundo B"));
    qint64 lengua = materia(QStringLiteral("Lengua"), QStringLiteral("1AS"), 1);
    qint64 historia = materia(QStringLiteral("Historia"), QStringLiteral("1AS"), 2);

    Escuela()
    {
        // BRAVO and SOSA are women, ABAD and GIL men, which fixes the expected orders in ordenes;
        // RUIZ (104) is inactive and never appears in a list, and 103 SOSA is the student marked
        // as a leaver where a test sets cfechaegreso.
        alumno(101, QStringLiteral("BRAVO"), QStringLiteral("Ana"), QStringLiteral("Femenino"), QStringLiteral("1AS"));
        alumno(102, QStringLiteral("ABAD"), QStringLiteral("Luis"), QStringLiteral("Masculino"), QStringLiteral("1AS"));
        alumno(103, QStringLiteral("SOSA"), QStringLiteral("Eva"), QStringLiteral("Femenino"), QStringLiteral("1AS"));
        alumno(104, QStringLiteral("RUIZ"), QStringLiteral("Juan"), QStringLiteral("Masculino"), QStringLiteral("1AS"),
               false);
        alumno(105, QStringLiteral("GIL"), QStringLiteral("Teo"), QStringLiteral("Masculino"), QStringLiteral("1AS"));
        asignar(QStringLiteral("2BS"), 1, QStringLiteral("Lengua"), lengua);
        // crearFilasAnuales expects this year copied into AnioActivo as "2024"; modos shows the
        // print page's year box does not take it.
        Module1::AnioActivoSistema = 2024;
    }
};

Notas* abrir()
{
    // The window is only activated here; tests that need the office layout wrap the result in
    // mostrarEnOficina.
    auto* w = new Notas;
    activar(w);
    return w;
}

// A pick from a list, as the user makes it.
void cargar(QWidget* w, const QString& materia, const QString& cod = QStringLiteral("1AS"))
{
    // The label is chosen between two only: any code other than "1AS" gets " - Segundo B", so this
    // helper fits just 1AS and 2BS; the 5CS tests call elegir on Combo1 themselves.
    elegir(w, QStringLiteral("Combo1"), cod + (cod == QLatin1String("1AS") ? " - Primero A" : " - Segundo B"));
    // The course goes first; picking the subject afterwards is what loads the grade grid.
    elegir(w, QStringLiteral("Combo3"), materia);
}

QTableWidget* grilla(QWidget* w)
{
    return control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
}

QStringList columna(QWidget* w, int c)
{
    QStringList textos;
    // A missing item yields an empty string, so the list always has rowCount entries and each
    // index is the grid row.
    for (int f = 0; f < grilla(w)->rowCount(); ++f)
        textos << (grilla(w)->item(f, c) ? grilla(w)->item(f, c)->text() : QString());
    return textos;
}

int filaDe(QWidget* w, const QString& alumno)
{
    // Gives -1 when the name is not in column 0; callers pass names they expect to be loaded,
    // since -1 would make teclear or at() address no row.
    return int(columna(w, 0).indexOf(alumno));
}

// Types a value through the cell editor of the grid and commits it with Enter.
void teclear(QWidget* w, QTableWidget* g, const QString& caja, int fila, int c, const QString& texto)
{
    // caja names the cell box to clear: "Text1" for the grade grid, "Text2" for the report-card
    // grid.
    g->setCurrentCell(fila, c);
    g->setFocus();
    if (texto.isEmpty()) {
        // Empty text erases: Space opens the box, selectAll plus Backspace empties it, and the
        // Return below commits an empty value.
        QTest::keyClick(g, Qt::Key_Space);
        auto* editor = control<QLineEdit>(w, caja);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
    } else {
        // The first key opens the box, which takes the rest.
        QTest::keyClick(g, texto.at(0).toLatin1());
        // After the first key the focus is in the box, so the rest goes there rather than to the
        // grid.
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
    }
    // In both branches the focused widget is then the box, so Return commits the typed value into
    // the cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void nota(QWidget* w, const QString& alumno, int c, const QString& texto)
{
    // Grade columns as the tests use them: 2, 3 and 4 are the three terms, 5 the average, 6
    // "Dic.", 8 the final grade.
    teclear(w, grilla(w), QStringLiteral("Text1"), filaDe(w, alumno), c, texto);
}

// The texts on the line of the page that holds the one given, left to right.
QStringList enLaLineaDe(const Informe::Pagina& pagina, const QString& texto)
{
    // Keeps the rectangle of the last text equal to the one given; if none matches, linea stays
    // null and the result is empty.
    QRectF linea;
    for (const Informe::TextoEnPagina& t : pagina.textos) {
        if (t.texto == texto)
            linea = t.rect;
    }
    QList<Informe::TextoEnPagina> enLinea;
    for (const Informe::TextoEnPagina& t : pagina.textos) {
        // A text belongs to the line when its vertical center lies strictly between the found
        // rectangle's top and bottom; empty texts are skipped, so blank cells add nothing.
        if (!linea.isNull() && !t.texto.isEmpty() && t.rect.center().y() > linea.top()
            && t.rect.center().y() < linea.bottom())
            enLinea << t;
    }
    // Sorting by the left edge gives the line's texts in reading order, e.g. the row number, then
    // "BRAVO Ana", then her grade in planillaPregunta.
    std::sort(enLinea.begin(), enLinea.end(),
              [](const Informe::TextoEnPagina& a, const Informe::TextoEnPagina& b) { return a.rect.x() < b.rect.x(); });
    QStringList textos;
    for (const Informe::TextoEnPagina& t : enLinea)
        textos << t.texto;
    return textos;
}

// Course 5CS "Quinto C" with Matemática and 68 students, more than a grid
// shows at the office size.
void quintoC()
{
    curso(QStringLiteral("5CS"), QStringLiteral("Quinto C"));
    materia(QStringLiteral("Matemática"), QStringLiteral("5CS"), 1);
    // Legajos 501 to 568; arg pads the number to two digits with '0', so names run ALUMNO01 to
    // ALUMNO68.
    for (int i = 1; i <= 68; ++i)
        alumno(500 + i, QStringLiteral("ALUMNO%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Ana"),
               QStringLiteral("Femenino"), QStringLiteral("5CS"));
    Module1::AnioActivoSistema = 2024;
}

// A double click of the X server's own mouse on a cell in view.
void dobleClic(QTableWidget* g, int fila, int columna)
{
    // visualRect is in viewport coordinates, which is why the viewport, not the table, receives
    // the click.
    Real::dobleClic(g->viewport(), g->visualRect(g->model()->index(fila, columna)).center());
}

QStringList notasDe(int legajo, const QString& columnas)
{
    QStringList valores;
    // Gives one string per califanual row of the legajo, in rowid order, with the asked columns
    // joined by '|'; "apellido,nota1" for GIL after a saved 8 gives "GIL|8", and a row with both
    // grades empty gives "|".
    for (const QStringList& f : filasConsulta(QStringLiteral("select * from califanual where legajo = ? order by rowid"),
                                              {legajo}, columnas.split(QLatin1Char(','))))
        valores << f.join(QLatin1Char('|'));
    return valores;
}

}

class PruebasNotas : public QObject {
    Q_OBJECT

private slots:
    void menuAbreNotas()
    {
        AppTemporal app;
        // Set before the menu opens the screen; the grid stays disabled until a course and a
        // subject are loaded.
        Pantallas::fijarSinEspera(true);
        MenuPrinc menu;
        clic(&menu, QStringLiteral("btonNotas"));
        QWidget* w = pantalla(QStringLiteral("Notas"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Calificaciones"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("LbelTitulo"))->text(), QStringLiteral("Notas por Curso"));
        QVERIFY(!grilla(w)->isEnabled());
    }

    void modos_data()
    {
        // indice is the N of the "MenuNotas(N)" control clicked; the impresion controls belong to
        // the print page only, so the other modes list them as hidden.
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("visibles");
        QTest::addColumn<QStringList>("ocultos");
        const QStringList impresion{"BtonBoletines", "BtonCalificadores", "CursoEscolar", "LCurE", "btonImprimir"};
        QTest::newRow("Notas Por Curso") << 1 << "Notas por Curso"
                                         << QStringList{"MSFlexGrid1", "BtonGuardar", "LbelGuarda"}
                                         << QStringList{"MSFlexGrid2", "Combo3", "Combo4", "Promediar", "PrintPlanilla"}
                                                + impresion;
        QTest::newRow("Notas x Alumno") << 3 << "Notas por Alumno" << QStringList{"MSFlexGrid1", "BtonGuardar"}
                                        << QStringList{"MSFlexGrid2", "PrintPlanilla", "Combo3"} + impresion;
        QTest::newRow("Datos Boletín") << 5 << "Datos del Boletín" << QStringList{"MSFlexGrid2", "BtonGuardar"}
                                       << QStringList{"MSFlexGrid1", "PrintPlanilla", "Combo4"} + impresion;
        QTest::newRow("Impresiones") << 7 << "Impresiones" << impresion + QStringList{"lbelImprimir"}
                                     << QStringList{"MSFlexGrid1", "MSFlexGrid2", "BtonGuardar", "LbelGuarda",
                                                    "PrintPlanilla", "Combo3", "Frame2", "Selecc", "Combo5"};
    }

    // Through every choice of the print page, at the office size, the school
    // year's box and its caption stay where they first showed on the page,
    // and the box never moves sideways on the screen (the period row above
    // the page may push it down whole).
    void anioEscolarEnSuLugar()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        Escuela e;
        // A course with a very long description makes Combo1 show a wide entry in the steps that
        // pick it, to check it does not push the year box aside.
        curso(QStringLiteral("5NS"), QStringLiteral("Quinto Año Ciencias Naturales División Única"));
        auto* w = mostrarEnOficina(new Notas);
        clic(w, QStringLiteral("MenuNotas(7)"));
        QWidget* caja = control(w, QStringLiteral("CursoEscolar"));
        QWidget* leyenda = control(w, QStringLiteral("LCurE"));
        // Events are processed first so the layout has settled; the third point keeps only the
        // box's x in window coordinates, so a move down of the whole page does not count.
        const auto lugar = [&] {
            QApplication::processEvents();
            return QList<QPoint>{caja->pos(), leyenda->pos(), QPoint(caja->mapTo(w, QPoint()).x(), 0)};
        };
        const QList<QPoint> alEntrar = lugar();
        const QString largo = QStringLiteral("5NS - Quinto Año Ciencias Naturales División Única");
        // The steps switch kind, course and student option in an order that mixes the long and the
        // short course, and the last step leaves the print page and comes back.
        const QList<std::function<void()>> pasos{
            [&] { clic(w, QStringLiteral("BtonBoletines")); },
            [&] { elegir(w, QStringLiteral("Combo1"), largo); },
            [&] { clic(w, QStringLiteral("Option2")); },
            [&] { clic(w, QStringLiteral("Option1")); },
            [&] { elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A")); },
            [&] { clic(w, QStringLiteral("BtonCalificadores")); },
            [&] { elegir(w, QStringLiteral("Combo1"), largo); },
            [&] { clic(w, QStringLiteral("BtonBoletines")); },
            [&] { clic(w, QStringLiteral("MenuNotas(1)")); clic(w, QStringLiteral("MenuNotas(7)")); },
        };
        for (int i = 0; i < pasos.size(); ++i) {
            pasos[i]();
            QVERIFY(caja->isVisible());
            const QList<QPoint> ahora = lugar();
            // The failure text names the step index and the box's position, to tell which pick
            // moved it.
            QVERIFY2(ahora == alEntrar, qPrintable(QStringLiteral("paso %1: caja en %2,%3").arg(i).arg(ahora[0].x())
                                                       .arg(ahora[0].y())));
        }
        w->close();
    }

    // Each mode shows its own controls; the course list is refilled, never doubled.
    void modos()
    {
        QFETCH(int, indice);
        QFETCH(QStringList, visibles);
        QFETCH(QStringList, ocultos);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        // Every mode is visited twice before the target one, so a course list filled on each visit
        // without clearing would show more than the two items checked below.
        for (int vez = 0; vez < 2; ++vez) {
            for (int i : {1, 3, 5, 7})
                clic(w, QStringLiteral("MenuNotas(%1)").arg(i));
            clic(w, QStringLiteral("MenuNotas(%1)").arg(indice));
        }
        // Mode numbers follow (indice + 1) / 2: MenuNotas(1) gives 1, 3 gives 2, 5 gives 3 and 7
        // gives 4.
        QCOMPARE(int(w->ModoNotas), (indice + 1) / 2);
        QTEST(control<QLabel>(w, QStringLiteral("LbelTitulo"))->text(), "titulo");
        for (const QString& n : visibles)
            QVERIFY2(control(w, n)->isVisible(), qPrintable(n));
        for (const QString& n : ocultos)
            QVERIFY2(!control(w, n)->isVisible(), qPrintable(n));
        auto* cursos = control<QComboBox>(w, QStringLiteral("Combo1"));
        QCOMPARE(cursos->count(), 2);
        QCOMPARE(cursos->itemText(0), QStringLiteral("1AS - Primero A"));
        QCOMPARE(cursos->itemData(0).toLongLong(), e.primero);
        if (indice == 7) {
            // The year box starts at the calendar year, not at AnioActivoSistema (2024).
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("CursoEscolar"))->text(),
                     QString::number(QDate::currentDate().year()));
            // A course chosen before the document kind undoes itself.
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
            QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar el Tipo de Documentación a Imprimir: \r"
                                                       "BOLETINES o CALIFICADORES"});
            QCOMPARE(cursos->currentIndex(), -1);
            // With CALIFICADORES chosen first the same course is accepted and its own options
            // (Combo7, Frame3) show.
            clic(w, QStringLiteral("BtonCalificadores"));
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
            QVERIFY(control(w, QStringLiteral("Combo7"))->isVisible());
            QVERIFY(control(w, QStringLiteral("Frame3"))->isVisible());
            QCOMPARE(control<QLabel>(w, QStringLiteral("Descrip"))->text(), QStringLiteral("1AS - Primero A"));
        }
    }

    // Six loads: the order text and the leavers' box, read when the subject loads.
    void ordenes_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<bool>("egresados");
        QTest::addColumn<QStringList>("alumnos");
        // Varón - Mujer lists the men (ABAD, GIL) before the women (BRAVO, SOSA), each group by
        // name; without leavers SOSA, marked as leaving in the test, drops out.
        QTest::newRow("Varón - Mujer") << "Varón - Mujer" << true
                                       << QStringList{"ABAD Luis", "GIL Teo", "BRAVO Ana", "SOSA Eva"};
        QTest::newRow("Mujer - Varón") << "Mujer - Varón" << true
                                       << QStringList{"BRAVO Ana", "SOSA Eva", "ABAD Luis", "GIL Teo"};
        QTest::newRow("Alfabético") << "Alfabético" << true
                                    << QStringList{"ABAD Luis", "BRAVO Ana", "GIL Teo", "SOSA Eva"};
        QTest::newRow("Varón - Mujer, no leavers") << "Varón - Mujer" << false
                                                   << QStringList{"ABAD Luis", "GIL Teo", "BRAVO Ana"};
        QTest::newRow("Mujer - Varón, no leavers") << "Mujer - Varón" << false
                                                   << QStringList{"BRAVO Ana", "ABAD Luis", "GIL Teo"};
        // The typed text "alfa" is none of the list's entries, yet the rows come out as under
        // "Alfabético".
        QTest::newRow("typed text, no leavers") << "alfa" << false << QStringList{"ABAD Luis", "BRAVO Ana", "GIL Teo"};
    }

    void ordenes()
    {
        QFETCH(QString, orden);
        QFETCH(bool, egresados);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        // The first load creates the grade rows, so the update that marks SOSA (103) as a leaver
        // has a row to change.
        cargar(w, QStringLiteral("Lengua"));
        db().exec(QStringLiteral("update califanual set cfechaegreso = '2024-05-02' where legajo = 103"));
        if (!egresados)
            clic(w, QStringLiteral("SoloActivos"));
        // The order is set as edit text, not picked, so it takes effect only when the next load
        // reads it.
        control<QComboBox>(w, QStringLiteral("Combo2"))->setEditText(orden);
        cargar(w, QStringLiteral("Lengua"));
        QTEST(columna(w, 0), "alumnos");
        // CantidadFilas must track the rows actually shown, e.g. 3 when the leaver is left out.
        QCOMPARE(w->porCurso().CantidadFilas, grilla(w)->rowCount());
        // Column 1 holds each row's course code, "1AS" on every row here.
        QCOMPARE(columna(w, 1), QStringList(grilla(w)->rowCount(), QStringLiteral("1AS")));
        QVERIFY(grilla(w)->isEnabled());
        QVERIFY(app.mensajes.isEmpty());
    }

    // Rows for the active students only, once, with their copies; an existing
    // row is never refreshed, and follows a student who moved.
    void crearFilasAnuales()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        const QStringList copias{"legajo", "apellido",   "nombres", "nomcompl", "curso",      "DescCurso", "codmateria",
                                 "dni",    "asignatura", "activo",  "sexo",     "AnioActivo", "IdCur"};
        const QString lengua = QString::number(e.lengua);
        const QString id = QString::number(e.primero);
        // Only four rows: RUIZ (104) is inactive and gets none; each row copies the student's, the
        // course's and the subject's data, including the derived dni and "Curso 1AS".
        QCOMPARE(filasTabla(QStringLiteral("califanual"), copias),
                 QList<QStringList>({{"101", "BRAVO", "Ana", "BRAVO Ana", "1AS", "Curso 1AS", lengua, "101000", "Lengua",
                                      "1", "Femenino", "2024", id},
                                     {"102", "ABAD", "Luis", "ABAD Luis", "1AS", "Curso 1AS", lengua, "102000",
                                      "Lengua", "1", "Masculino", "2024", id},
                                     {"103", "SOSA", "Eva", "SOSA Eva", "1AS", "Curso 1AS", lengua, "103000", "Lengua",
                                      "1", "Femenino", "2024", id},
                                     {"105", "GIL", "Teo", "GIL Teo", "1AS", "Curso 1AS", lengua, "105000", "Lengua",
                                      "1", "Masculino", "2024", id}}));
        // New rows start with no grades and no leaving date.
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from califanual where nota1 is null and "
                                              "nota12 is null and cfechaegreso is null"),
                               {}, {"n"}),
                 QList<QStringList>{{"4"}});

        nota(w, QStringLiteral("GIL Teo"), 2, QStringLiteral("8"));
        clic(w, QStringLiteral("BtonGuardar"));
        // The surname changes only in alumnos; after the reload the grade row still says "GIL", so
        // an existing row is not refreshed from the student.
        db().exec(QStringLiteral("update alumnos set apellido = 'GILL' where legajo = 105"));
        cargar(w, QStringLiteral("Lengua"));
        // Still four rows: loading a subject whose rows exist adds none.
        QCOMPARE(filasTabla(QStringLiteral("califanual"), {"legajo"}).size(), 4);
        QCOMPARE(notasDe(105, "apellido,nota1"), QStringList{"GIL|8"});

        // The student save moves his copies to 2BS; the course id stays.
        db().exec(QStringLiteral("update alumnos set curso = '2BS' where legajo = 105"));
        db().exec(QStringLiteral("update califanual set curso = '2BS' where legajo = 105"));
        // The grid for 2BS finds GIL's row through its course column, with the 8 saved earlier,
        // while IdCur keeps the 1AS id.
        cargar(w, QStringLiteral("Lengua"), QStringLiteral("2BS"));
        QCOMPARE(columna(w, 0), QStringList{"GIL Teo"});
        QCOMPARE(columna(w, 2), QStringList{"8"});
        QCOMPARE(notasDe(105, "IdCur"), QStringList{id});

        // A course with no active student adds nothing and lists nothing.
        db().exec(QStringLiteral("update alumnos set activo = 0 where curso = '1AS'"));
        cargar(w, QStringLiteral("Historia"));
        QCOMPARE(grilla(w)->rowCount(), 0);
        QCOMPARE(filasTabla(QStringLiteral("califanual"), {"legajo"}).size(), 4);
    }

    void guardar_data()
    {
        QTest::addColumn<bool>("parcial");
        QTest::addColumn<QString>("columnas");
        QTest::addColumn<QString>("esperado");
        // Term mode writes grid columns 2 to 8 into nota1, nota2, nota3, nota7, nota8, nota9 and
        // nota10: typed 7, "", 9, 8, x, 1, 2 give "7||9|5|8|x|1|2|5", with nota4 and nota11 left
        // at 5.
        QTest::newRow("term grades") << false << "nota1,nota2,nota3,nota4,nota7,nota8,nota9,nota10,nota11"
                                     << "7||9|5|8|x|1|2|5";
        // Partial mode writes grid columns 2 to 5 into nota4, nota5, nota6 and nota11: typed 7,
        // "", 9, 8 give "5|5|5|7||9|8|5", the term columns and nota7 staying at 5.
        QTest::newRow("partial grades") << true << "nota1,nota2,nota3,nota4,nota5,nota6,nota11,nota7"
                                        << "5|5|5|7||9|8|5";
    }

    // Only the loaded set's columns are written; an erased grade becomes "".
    void guardar()
    {
        QFETCH(bool, parcial);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        // Every grade starts at 5, so a column the save leaves alone still reads 5 afterwards.
        db().exec(QStringLiteral("update califanual set nota1='5', nota2='5', nota3='5', nota4='5', nota5='5', "
                                 "nota6='5', nota7='5', nota8='5', nota9='5', nota10='5', nota11='5'"));
        control<QCheckBox>(w, QStringLiteral("CheckParcial"))->setChecked(parcial);
        // Picking the subject again reloads the grid in the mode the box now sets.
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        if (parcial) {
            QCOMPARE(grilla(w)->horizontalHeaderItem(2)->text(), QStringLiteral("Parcial1"));
            QCOMPARE(grilla(w)->horizontalHeaderItem(6)->text(), QString());
        }
        const QStringList valores{"7", "", "9", "8", "x", "1", "2"};
        // Seven values fill columns 2 to 8 in term mode, four fill columns 2 to 5 in partial mode.
        for (int c = 0; c < (parcial ? 4 : 7); ++c)
            nota(w, QStringLiteral("BRAVO Ana"), c + 2, valores.at(c));
        QVERIFY(w->porCurso().CambiosSinGuardar);
        // Unticking the box after the load changes nothing in what is written.
        control<QCheckBox>(w, QStringLiteral("CheckParcial"))->setChecked(!parcial);
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList{Actualizada});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atencion"));
        QVERIFY(!w->porCurso().CambiosSinGuardar);
        QFETCH(QString, columnas);
        QTEST(notasDe(101, columnas).value(0), "esperado");
        // The erased grade (nota2 in term mode, nota5 in partial) is stored as an empty string: no
        // row of 101 has it null.
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from califanual where legajo = 101 and %1 is null")
                                   .arg(parcial ? "nota5" : "nota2"),
                               {}, {"n"}),
                 QList<QStringList>{{"0"}});
        // ABAD's row is untouched: the count of commas plus one gives the column count, e.g. nine
        // 5s joined by '|' for the term columns.
        QCOMPARE(notasDe(102, columnas).value(0), QStringList(columnas.count(QLatin1Char(',')) + 1, "5").join('|'));
    }

    // Each grid row keeps the key of its grade row: a row another workstation
    // adds between the load and the save shifts nothing, and an edit still
    // open in the box is saved too.
    void filasPorClave()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        nota(w, QStringLiteral("ABAD Luis"), 2, QStringLiteral("7"));
        nota(w, QStringLiteral("BRAVO Ana"), 2, QStringLiteral("9"));
        grilla(w)->setCurrentCell(filaDe(w, QStringLiteral("GIL Teo")), 3);
        grilla(w)->setFocus();
        // Typing on the grid opens the box with "6" and leaves it uncommitted when the save is
        // clicked.
        QTest::keyClicks(grilla(w), QStringLiteral("6"));
        // AAA with legajo 100 would come first in a name order, so a save by position would shift
        // every grade one row.
        agregarFila(QStringLiteral("califanual"), {"legajo", "apellido", "nombres", "curso", "codmateria", "sexo"},
                    {100, "AAA", "Zoe", "1AS", QString::number(e.lengua), "Masculino"});
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList{Actualizada});
        // The added row stays empty and its nota1 stays null, while 102, 101 and 105 get what was
        // typed on their own rows, 105's open "6" included.
        QCOMPARE(notasDe(100, "nota1,nota2"), QStringList{"|"});
        QCOMPARE(notasDe(102, "nota1"), QStringList{"7"});
        QCOMPARE(notasDe(101, "nota1"), QStringList{"9"});
        QCOMPARE(notasDe(105, "nota1,nota2"), QStringList{"|6"});
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from califanual where legajo = 100 and nota1 is null"),
                               {}, {"n"}),
                 QList<QStringList>{{"1"}});
    }

    void preguntas_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("guardada");
        QTest::newRow("course, Yes") << "curso" << int(QMessageBox::Yes)
                                     << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE CAMBIAR DE CURSO?", Actualizada}
                                     << "8";
        QTest::newRow("course, No") << "curso" << int(QMessageBox::No)
                                    << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE CAMBIAR DE CURSO?"} << "";
        QTest::newRow("subject, Yes") << "asignatura" << int(QMessageBox::Yes)
                                      << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE CAMBIAR DE ASIGNATURA?",
                                                     Actualizada}
                                      << "8";
        QTest::newRow("close, Yes") << "cerrar" << int(QMessageBox::Yes)
                                    << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?", Actualizada} << "8";
        QTest::newRow("close, No") << "cerrar" << int(QMessageBox::No)
                                   << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?"} << "";
        QTest::newRow("Esc, Yes") << "esc" << int(QMessageBox::Yes)
                                  << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?", Actualizada} << "8";
        // Leaving the order list by Tab is no pick of an order.
        QTest::newRow("Tab past the order, close, Yes")
            << "tab" << int(QMessageBox::Yes) << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?", Actualizada}
            << "8";
        // The order and the leavers' box load the grid again: asked first too.
        QTest::newRow("order") << "orden" << int(QMessageBox::Yes)
                               << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE CAMBIAR LA ELECCIÓN?", Actualizada}
                               << "8";
        QTest::newRow("leavers box") << "egresados" << int(QMessageBox::Yes)
                                     << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE CAMBIAR LA ELECCIÓN?",
                                                    Actualizada}
                                     << "8";
        // Leaving the grades' page for the report-card data asks as closing does.
        QTest::newRow("report-card mode, course")
            << "boletin" << int(QMessageBox::Yes)
            << QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE PASAR A DATOS DEL BOLETÍN?", Actualizada} << "8";
    }

    void preguntas()
    {
        QFETCH(QString, accion);
        QFETCH(int, respuesta);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        nota(w, QStringLiteral("BRAVO Ana"), 2, QStringLiteral("8"));
        // The answer is queued before the action, since the question is shown during it.
        app.respuestas << QMessageBox::StandardButton(respuesta);
        if (accion == QLatin1String("curso") || accion == QLatin1String("boletin")) {
            // In report-card mode, changing the course while grades are unsaved asks with the
            // report-card question.
            if (accion == QLatin1String("boletin"))
                clic(w, QStringLiteral("MenuNotas(5)"));
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("2BS - Segundo B"));
        } else if (accion == QLatin1String("asignatura")) {
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("Historia"));
        } else if (accion == QLatin1String("orden")) {
            elegir(w, QStringLiteral("Combo2"), QStringLiteral("Alfabético"));
            // Picking an order over unsaved grades leaves the grid disabled; the question comes
            // when closing afterwards.
            QVERIFY(!grilla(w)->isEnabled());
            clic(w, QStringLiteral("btonCerrar"));
        } else if (accion == QLatin1String("egresados")) {
            clic(w, QStringLiteral("SoloActivos"));
            clic(w, QStringLiteral("btonCerrar"));
        } else if (accion == QLatin1String("tab")) {
            // Tabbing through the order list to Combo3 must not count as a pick, so only the
            // closing asks.
            tabularHasta(control(w, QStringLiteral("Combo3")));
            clic(w, QStringLiteral("btonCerrar"));
        } else if (accion == QLatin1String("esc")) {
            control(w, QStringLiteral("Combo2"))->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            // Esc from the order list closes the screen, asking first as closing does.
            QVERIFY(w->cerrada());
        } else {
            clic(w, QStringLiteral("btonCerrar"));
        }
        QTEST(app.textosMensajes(), "mensajes");
        if (!app.mensajes.isEmpty()) {
            // Whichever action asks, the question has the same title, warning icon and three
            // buttons.
            QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención..."));
            QCOMPARE(app.mensajes[0].icono, QMessageBox::Warning);
            QCOMPARE(app.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        QTEST(notasDe(101, "nota1").value(0), "guardada");
        // A screen still open after Yes or No has no unsaved changes left.
        if (!w->cerrada())
            QVERIFY(!w->porCurso().CambiosSinGuardar);
    }

    // Another workstation holding the grade table: the subject's rows wait
    // for it, nothing is written meanwhile, and afterwards the row it added
    // is not made twice.
    void otraTerminal()
    {
        // The busy wait is 50 ms while AppTemporal is built and 10000 ms from then on, before otra
        // opens the same file.
        Database::setBusyTimeout(50);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        Escuela e;
        Notas* w = abrir();
        Database otra;
        QVERIFY(otra.open(db().path()));
        // BEGIN IMMEDIATE takes the write lock, and the uncommitted insert gives the other
        // workstation its own row for 101.
        otra.exec(QStringLiteral("BEGIN IMMEDIATE"));
        otra.exec(QStringLiteral("INSERT INTO califanual (legajo, apellido, nombres, curso, codmateria) "
                                 "VALUES (101, 'BRAVO', 'Ana', '1AS', ?)"),
                  {QString::number(e.lengua)});
        cargar(w, QStringLiteral("Lengua"));
        // The load reports one message and leaves the grid disabled.
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(!grilla(w)->isEnabled());
        otra.exec(QStringLiteral("COMMIT"));
        // After the commit the table holds only the other workstation's 101 row: the failed load
        // wrote nothing.
        QCOMPARE(filasTabla(QStringLiteral("califanual"), {"legajo"}), QList<QStringList>{{"101"}});
        cargar(w, QStringLiteral("Lengua"));
        // The next load adds 102, 103 and 105 and no second 101, so each legajo has exactly one
        // row and the grid four.
        QCOMPARE(filasConsulta(QStringLiteral("select legajo, count(*) as n from califanual group by legajo"), {},
                               {"legajo", "n"}),
                 QList<QStringList>({{"101", "1"}, {"102", "1"}, {"103", "1"}, {"105", "1"}}));
        QCOMPARE(grilla(w)->rowCount(), 4);
    }

    // Picking a subject whose rows are all there writes nothing, so it loads
    // while another workstation holds the write lock past the busy wait.
    void materiaCompletaSinEscribir()
    {
        Database::setBusyTimeout(50);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        // Saving once makes every Lengua row exist, so the next pick has nothing to create.
        nota(w, QStringLiteral("GIL Teo"), 2, QStringLiteral("8"));
        clic(w, QStringLiteral("BtonGuardar"));
        const QList<QStringList> antes = filasTabla(QStringLiteral("califanual"), {"legajo", "codmateria", "nota1"});
        Database otra;
        QVERIFY(otra.open(db().path()));
        // The no-op update keeps otra holding the write lock through the reload.
        otra.exec(QStringLiteral("BEGIN IMMEDIATE"));
        otra.exec(QStringLiteral("UPDATE cursos SET descrip = descrip WHERE cod = '2BS'"));
        const int mensajes = int(app.mensajes.size());
        cargar(w, QStringLiteral("Lengua"));
        // No new message and an enabled grid in the default order, with GIL's saved 8, show the
        // load only read.
        QCOMPARE(app.mensajes.size(), mensajes);
        QVERIFY(grilla(w)->isEnabled());
        QCOMPARE(columna(w, 0), QStringList({"ABAD Luis", "GIL Teo", "BRAVO Ana", "SOSA Eva"}));
        QCOMPARE(columna(w, 2), QStringList({"", "8", "", ""}));
        otra.exec(QStringLiteral("COMMIT"));
        // The rows are exactly as before the lock was taken.
        QCOMPARE(filasTabla(QStringLiteral("califanual"), {"legajo", "codmateria", "nota1"}), antes);
    }

    // Save with nothing to save: no course, or no subject loaded.
    void guardarSinCarga()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        // No course: the first message. A course without a subject loaded gives the second
        // message, both from the button and from GuardarNotas called directly.
        clic(w, QStringLiteral("BtonGuardar"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        clic(w, QStringLiteral("BtonGuardar"));
        w->porCurso().GuardarNotas();
        cargar(w, QStringLiteral("Lengua"));
        clic(w, QStringLiteral("SoloActivos"));
        // After the leavers' box is ticked over a loaded subject, GuardarNotas answers with the
        // fourth text.
        w->porCurso().GuardarNotas();
        QCOMPARE(app.textosMensajes(),
                 QStringList({"Debe seleccionar un curso", "No hay calificaciones cargadas para guardar.",
                              "No hay calificaciones cargadas para guardar.", "Debe seleccionar un curso a modificar"}));
    }

    void promedios_data()
    {
        QTest::addColumn<QStringList>("trimestres");
        QTest::addColumn<QString>("promedio");
        // The divisor is always three: 8, 7 and "" give (8 + 7 + 0) / 3 = 5, and 7, 7, 8 give 22 /
        // 3 = 7,33 with a decimal comma.
        QTest::newRow("whole") << QStringList{"8", "7", "9"} << "8";
        QTest::newRow("empty counts as one of three") << QStringList{"8", "7", ""} << "5";
        QTest::newRow("thirds") << QStringList{"7", "7", "8"} << "7,33";
        QTest::newRow("all empty") << QStringList{"", "", ""} << "0";
        QTest::newRow("ten") << QStringList{"10", "10", "10"} << "10";
        // Averages up to ten are written without decimals when whole ("10"), averages above ten
        // always with two ("11,00", and 99 + 0 + 0 gives "33,00").
        QTest::newRow("above ten keeps decimals") << QStringList{"11", "11", "11"} << "11,00";
        QTest::newRow("zeros") << QStringList{"0", "0", "0"} << "0";
        QTest::newRow("ones") << QStringList{"1", "1", "1"} << "1";
        QTest::newRow("a zero and ones") << QStringList{"0", "1", "1"} << "0,67";
        QTest::newRow("eleven counts") << QStringList{"11", "10", "9"} << "10";
        QTest::newRow("ninety-nine counts") << QStringList{"99", "0", "0"} << "33,00";
        // A value that is not a grade adds 0: 1e3, 5 and 4 give 9 / 3 = 3; -3 and 100 likewise
        // leave 18 / 3 = 6.
        QTest::newRow("exponent is no grade") << QStringList{"1e3", "5", "4"} << "3";
        QTest::newRow("negative is no grade") << QStringList{"-3", "9", "9"} << "6";
        QTest::newRow("three digits is no grade") << QStringList{"100", "9", "9"} << "6";
        // A half grade is rounded to even before averaging: 7,5 becomes 8, so 22 / 3 = 7,33; 6,5
        // becomes 6, so 20 / 3 = 6,67; "7.5" counts as 7,5.
        QTest::newRow("half up to even") << QStringList{"7,5", "7", "7"} << "7,33";
        QTest::newRow("half down to even") << QStringList{"6,5", "7", "7"} << "6,67";
        QTest::newRow("letter") << QStringList{"A", "7", "8"} << "5";
        QTest::newRow("full stop is a decimal point") << QStringList{"7.5", "7", "7"} << "7,33";
    }

    // The average of the three terms, always divided by three.
    void promedios()
    {
        QFETCH(QStringList, trimestres);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        for (int c = 0; c < 3; ++c)
            nota(w, QStringLiteral("BRAVO Ana"), c + 2, trimestres.at(c));
        // No declines carrying averages into the final grade, so only column 5 changes.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("Promediar"));
        QTEST(columna(w, 5).at(filaDe(w, QStringLiteral("BRAVO Ana"))), "promedio");
        // A student with nothing typed gets "0" in the average column.
        QCOMPARE(columna(w, 5).at(filaDe(w, QStringLiteral("ABAD Luis"))), QStringLiteral("0"));
        QCOMPARE(app.textosMensajes(), QStringList{"¿Desea pasar las Notas aprobadas a\rCALIFICACIÓN DEFINITIVA?"});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Information);
    }

    void definitiva_data()
    {
        QTest::addColumn<QStringList>("trimestres");
        QTest::addColumn<QString>("definitiva");
        // Average 7 with a third term of 4 is carried ("7"), 25 / 3 gives "8,33", and 6,67 leaves
        // the final grade empty.
        QTest::newRow("7 with third 4") << QStringList{"8", "9", "4"} << "7";
        QTest::newRow("8,33 with third 8") << QStringList{"9", "8", "8"} << "8,33";
        QTest::newRow("6,67") << QStringList{"6", "7", "7"} << "";
        // A third term of 3 empties the final grade though (10 + 11 + 3) / 3 = 8, as do an empty
        // third term, 1, a letter, 1e3 and 100.
        QTest::newRow("8 with third 3") << QStringList{"10", "11", "3"} << "";
        QTest::newRow("third empty") << QStringList{"10", "11", ""} << "";
        // A third term of 0 leaves the 9 already typed in the final column, where the average (10
        // + 11 + 0) / 3 = 7 would otherwise go.
        QTest::newRow("third 0 keeps") << QStringList{"10", "11", "0"} << "9";
        QTest::newRow("third 1 clears") << QStringList{"10", "10", "1"} << "";
        QTest::newRow("third 10") << QStringList{"10", "10", "10"} << "10";
        QTest::newRow("third 11 passes") << QStringList{"10", "10", "11"} << "10,33";
        QTest::newRow("average 11 carried") << QStringList{"11", "11", "11"} << "11,00";
        QTest::newRow("third a letter clears") << QStringList{"10", "11", "A"} << "";
        QTest::newRow("third 1e3 clears") << QStringList{"10", "10", "1e3"} << "";
        QTest::newRow("three digits in the third clears") << QStringList{"10", "10", "100"} << "";
    }

    // Yes carries the passing averages into the final grade; saving stores both.
    void definitiva()
    {
        QFETCH(QStringList, trimestres);
        QFETCH(QString, definitiva);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        for (int c = 0; c < 3; ++c)
            nota(w, QStringLiteral("BRAVO Ana"), c + 2, trimestres.at(c));
        // The final grade starts at 9, so each row shows whether Promediar replaced, emptied or
        // kept it.
        nota(w, QStringLiteral("BRAVO Ana"), 8, QStringLiteral("9"));
        // An edit still open in the box counts too.
        grilla(w)->setCurrentCell(filaDe(w, QStringLiteral("ABAD Luis")), 2);
        // ABAD's 7 stays open in the box when Promediar is clicked, and his average 7 / 3 comes
        // out "2,33".
        QTest::keyClicks(grilla(w), QStringLiteral("7"));
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("Promediar"));
        QCOMPARE(columna(w, 8).at(filaDe(w, QStringLiteral("BRAVO Ana"))), definitiva);
        QCOMPARE(columna(w, 5).at(filaDe(w, QStringLiteral("ABAD Luis"))), QStringLiteral("2,33"));
        clic(w, QStringLiteral("BtonGuardar"));
        // The saved nota10 matches what column 8 showed.
        QCOMPARE(notasDe(101, "nota10"), QStringList{definitiva});
    }

    // No keeps the final grades, yet the grid counts as changed.
    void promediarNo()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        // The first No answers the question about carrying averages, the second the closing
        // question.
        app.respuestas << QMessageBox::No << QMessageBox::No;
        clic(w, QStringLiteral("Promediar"));
        QVERIFY(w->porCurso().CambiosSinGuardar);
        clic(w, QStringLiteral("btonCerrar"));
        // Promediar marks the grid changed even when No keeps the final grades, so closing asks.
        QCOMPARE(app.textosMensajes().last(), Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?");
    }

    void celdaAbiertaYCerrada_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<bool>("pregunta");
        QTest::addColumn<QString>("guardada");
        // The rows open the cell, or not, and close it in different ways; only the last three
        // change the 8 and so ask on closing.
        QTest::newRow("Enter, Esc") << QStringList{"Enter", "Esc"} << false << "8";
        QTest::newRow("Enter, Enter") << QStringList{"Enter", "Enter"} << false << "8";
        QTest::newRow("blank, Esc") << QStringList{"Blanco", "Esc"} << false << "8";
        QTest::newRow("blank, Enter") << QStringList{"Blanco", "Enter"} << false << "8";
        QTest::newRow("blank, Down") << QStringList{"Blanco", "Abajo"} << false << "8";
        QTest::newRow("the same grade typed") << QStringList{"8", "Enter"} << false << "8";
        QTest::newRow("typed, then Esc drops it") << QStringList{"Enter", "5", "Esc"} << false << "8";
        // Enter opens the box on "8", and typing 5 appends, giving "85"; with Backspace first, the
        // box holds "7".
        QTest::newRow("typed, Enter") << QStringList{"Enter", "5", "Enter"} << true << "85";
        QTest::newRow("typed, left open") << QStringList{"Enter", "Borrar", "7"} << true << "7";
        QTest::newRow("erased on the grid") << QStringList{"Suprimir"} << true << "";
    }

    // Opening a cell and closing it with nothing typed is no change: closing
    // the screen then asks nothing. A changed grade, committed or still in
    // the box, is asked about and saved on Yes.
    void celdaAbiertaYCerrada()
    {
        QFETCH(QStringList, pasos);
        QFETCH(bool, pregunta);
        AppTemporal app;
        Escuela e;
        Notas* w = mostrarEnOficina(abrir());
        cargar(w, QStringLiteral("Lengua"));
        // The grade is set behind the screen and the subject picked again so the grid shows 8
        // before any key.
        db().exec(QStringLiteral("update califanual set nota1 = '8' where legajo = 101"));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        clicEnCelda(grilla(w), filaDe(w, QStringLiteral("BRAVO Ana")), 2);
        static const QHash<QString, Qt::Key> teclas{{"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},
                                                    {"Blanco", Qt::Key_Space}, {"Abajo", Qt::Key_Down},
                                                    {"Borrar", Qt::Key_Backspace}, {"Suprimir", Qt::Key_Delete}};
        for (const QString& paso : pasos) {
            // Named keys are pressed; any other step is typed as text into whatever has the focus.
            if (teclas.contains(paso))
                pulsar(teclas.value(paso));
            else
                teclear(paso);
        }
        // Yes is queued in every row and used only when closing asks.
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("btonCerrar"));
        const QStringList esperados = pregunta ? QStringList{Pregunta + "¿DESEA GUARDAR ANTES DE SALIR?", Actualizada}
                                               : QStringList{};
        QCOMPARE(app.textosMensajes(), esperados);
        QVERIFY(w->cerrada());
        QTEST(notasDe(101, "nota1").value(0), "guardada");
    }

    void datosBoletin_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QStringList>("columnas");
        QTest::addColumn<QString>("titulo");
        // Each period has its own four columns and title for grid column 2; the pending-subject
        // columns are shared.
        QTest::newRow("1T") << 0 << QStringList{"Inas1TR", "In-Comp1TR", "Sancio1TR", "Conduc1TR"} << "Inasist.1T";
        QTest::newRow("2T") << 1 << QStringList{"Inas2TR", "In-Comp2TR", "Sancio2TR", "Conduc2TR"} << "Inasist.2T";
        QTest::newRow("3T") << 2 << QStringList{"Inas3TR", "In-Comp3TR", "Sancio3TR", "Conduc3TR"} << "Inasist.3T";
        QTest::newRow("Final") << 3 << QStringList{"InasFinal", "In-CompFinal", "SancioFinal", "ConducFinal"}
                               << "Inas.Final";
    }

    // A period's figures and the shared pending subjects go to the rows they
    // came from, whatever order the list shows at the save; the student's
    // second row under an old course follows; other periods stay untouched.
    void datosBoletin()
    {
        QFETCH(int, periodo);
        QFETCH(QStringList, columnas);
        AppTemporal app;
        Escuela e;
        // PAZ has a leaving date in alumnos and gets no row in the list or in DatosBoletin for
        // 1AS.
        alumno(106, QStringLiteral("PAZ"), QStringLiteral("Sol"), QStringLiteral("Femenino"), QStringLiteral("1AS"));
        db().exec(QStringLiteral("update alumnos set fegreso = '2024-05-01' where legajo = 106"));
        // A second row for 101 under an old course "9ZZ", holding "viejo" in the first period's
        // absences.
        agregarFila(QStringLiteral("DatosBoletin"), {"Legajo", "Curso", "ApellidoYNombre", "Inas1TR"},
                    {101, "9ZZ", "BRAVO Ana", "viejo"});
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(5)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        const QString elegido = control<QComboBox>(w, QStringLiteral("Combo4"))->itemText(periodo);
        elegir(w, QStringLiteral("Combo4"), elegido);
        // Picking the same period twice must not add rows: each listed legajo keeps one 1AS row.
        elegir(w, QStringLiteral("Combo4"), elegido);
        QCOMPARE(filasConsulta(QStringLiteral("select Legajo, count(*) as n from DatosBoletin where Curso = '1AS' "
                                              "group by Legajo order by Legajo"),
                               {}, {"Legajo", "n"}),
                 QList<QStringList>({{"101", "1"}, {"102", "1"}, {"103", "1"}, {"105", "1"}}));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
        QTEST(g->horizontalHeaderItem(2)->text(), "titulo");
        QCOMPARE(g->rowCount(), 4);
        // In the default order ABAD is row 0 and BRAVO row 2.
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("ABAD Luis"));
        QCOMPARE(g->item(2, 0)->text(), QStringLiteral("BRAVO Ana"));
        // Columns 2 to 5 are the period's figures and 6 to 9 are Pend1, Cur1, Pend2 and Cur2,
        // filled "v2" to "v9" on BRAVO's row.
        for (int c = 2; c <= 9; ++c)
            teclear(w, g, QStringLiteral("Text2"), 2, c, QStringLiteral("v%1").arg(c));
        // An edit still open in the box is saved too.
        g->setCurrentCell(0, 9);
        // The X typed on ABAD's Cur2 cell stays open in the box.
        QTest::keyClick(g, Qt::Key_X);
        // Reordering before the save moves BRAVO off row 2, so the values must follow the rows'
        // keys, not positions.
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("Alfabético"));
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"La planilla ha sido actualizada con éxito"});

        QStringList esperado;
        for (int c = 2; c <= 9; ++c)
            esperado << QStringLiteral("v%1").arg(c);
        const QStringList leidas = columnas + QStringList{"Pend1", "Cur1", "Pend2", "Cur2"};
        const auto filas = filasConsulta(QStringLiteral("select * from DatosBoletin where Legajo = 101 order by rowid"),
                                         {}, leidas);
        // Both of 101's rows, the 1AS one and the 9ZZ one, get the same eight values.
        QCOMPARE(filas, QList<QStringList>({esperado, esperado}));
        QCOMPARE(filasConsulta(QStringLiteral("select * from DatosBoletin where Legajo = 102"), {}, {"Cur2"}),
                 QList<QStringList>{{"x"}});
        // The other periods' figures are untouched.
        const QString otra = periodo == 0 ? QStringLiteral("InasFinal") : QStringLiteral("Inas1TR");
        QCOMPARE(filasConsulta(QStringLiteral("select * from DatosBoletin where Legajo = 101 order by rowid"), {},
                               {otra}),
                 QList<QStringList>({{periodo == 0 ? "" : "viejo"}, {""}}));

        // The pending subjects show under every period; a cleared cell stays empty.
        const int otroPeriodo = (periodo + 1) % 4;
        elegir(w, QStringLiteral("Combo4"), control<QComboBox>(w, QStringLiteral("Combo4"))->itemText(otroPeriodo));
        // With "Alfabético" still chosen, BRAVO is row 1; the new period's figures are empty while
        // the shared Pend1 still reads "v6".
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("BRAVO Ana"));
        QCOMPARE(g->item(1, 2)->text(), QString());
        QCOMPARE(g->item(1, 6)->text(), QStringLiteral("v6"));
        // Erasing Pend1 and saving empties it on both of 101's rows.
        teclear(w, g, QStringLiteral("Text2"), 1, 6, QString());
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(filasConsulta(QStringLiteral("select * from DatosBoletin where Legajo = 101"), {}, {"Pend1"}),
                 QList<QStringList>({{""}, {""}}));
    }

    // A save with no period loaded, or with nobody in the list, writes
    // nothing and says so instead of reporting success.
    void datosBoletinSinCarga()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(5)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        // Saving with a course but no period gives the first message; 2BS with a period lists
        // nobody, so saving gives the second.
        clic(w, QStringLiteral("BtonGuardar"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("2BS - Segundo B"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList({"Debe seleccionar un Periodo para cargar los datos del boletín.",
                                                    "No hay alumnos en la planilla para guardar."}));
        // Neither save wrote, and picking a period for a course with nobody in it added no rows.
        QVERIFY(filasTabla(QStringLiteral("DatosBoletin"), {"Legajo"}).isEmpty());
    }

    // In the print mode the period shows the report-card options, once a
    // student is chosen when printing for one.
    void periodoImpresion()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(7)"));
        clic(w, QStringLiteral("BtonBoletines"));
        // With Option2, a period picked before a student is refused and the period list goes back
        // to no selection.
        clic(w, QStringLiteral("Option2"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe Seleccionar un Alumno"});
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo4"))->currentIndex(), -1);
        // Option1 lets the period through: its name shows in Descrip2, Combo5 appears, Combo6
        // starts on its first model and the calificadores' Combo7 stays hidden.
        clic(w, QStringLiteral("Option1"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("2° Trimestre"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Descrip2"))->text(), QStringLiteral("2° Trimestre"));
        QVERIFY(control(w, QStringLiteral("Combo5"))->isVisible());
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo6"))->currentText(), QStringLiteral("Modelo 1 POLIMODAL"));
        QVERIFY(!control(w, QStringLiteral("Combo7"))->isVisible());
    }

    void titulosEnNegrita_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<bool>("parcial");
        QTest::addColumn<QString>("grilla");
        // The first two rows share data; the data tag alone decides whether a course and subject
        // are loaded.
        QTest::newRow("before a course") << 1 << false << "MSFlexGrid1";
        QTest::newRow("terms") << 1 << false << "MSFlexGrid1";
        QTest::newRow("partial grades") << 1 << true << "MSFlexGrid1";
        QTest::newRow("report-card data") << 5 << false << "MSFlexGrid2";
    }

    // The header writes the current column's title in bold; the title still
    // fits its column, in every layout of both grids.
    void titulosEnNegrita()
    {
        QFETCH(int, menu);
        QFETCH(bool, parcial);
        QFETCH(QString, grilla);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        // A fixed window size makes the column widths measured below repeatable.
        w->resize(1366, 768);
        clic(w, QStringLiteral("MenuNotas(%1)").arg(menu));
        if (QTest::currentDataTag() != QLatin1String("before a course")) {
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
            if (menu == 5) {
                elegir(w, QStringLiteral("Combo4"), QStringLiteral("3° Trimestre"));
            } else {
                control<QCheckBox>(w, QStringLiteral("CheckParcial"))->setChecked(parcial);
                elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
            }
        }
        auto* g = control<QTableWidget>(w, grilla);
        QFont negrita = g->horizontalHeader()->font();
        negrita.setBold(true);
        // One pixel of border and two of padding on each side of the title.
        const int marco = 2 * (1 + 2);
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString titulo = g->horizontalHeaderItem(c)->text();
            // The failure text gives the title and its column width.
            QVERIFY2(QFontMetrics(negrita).horizontalAdvance(titulo) + marco <= g->columnWidth(c),
                     qPrintable(QStringLiteral("%1: %2 px").arg(titulo).arg(g->columnWidth(c))));
        }
        QVERIFY(app.mensajes.isEmpty());
    }

    // The chooser lists the course's students as the grade rows store the
    // course, and hands back the picked student's own legajo even when two
    // share a name; a name from another course, typed in full, is refused
    // naming the course, and so is one of the course without grade rows; one
    // nobody has is refused too: nothing is handed back.
    void busarAl()
    {
        AppTemporal app;
        Escuela e;
        Pantallas::fijarSinEspera(true);
        // Four 1AS rows for three legajos (301 twice) and one 2BS row; 301 and 302 share the name
        // "PEREZ Ana".
        for (const QVariantList& f : {QVariantList{301, "PEREZ", "Ana", "1AS", "Primero A"},
                                      QVariantList{302, "PEREZ", "Ana", "1AS", "Otra descripción"},
                                      QVariantList{301, "PEREZ", "Ana", "1AS", "Primero A"},
                                      QVariantList{303, "ABAD", "Luis", "1AS", "Primero A"},
                                      QVariantList{401, "LOPEZ", "Juan", "2BS", "Segundo B"}})
            agregarFila(QStringLiteral("califanual"),
                        {"legajo", "apellido", "nombres", "nomcompl", "curso", "DescCurso"},
                        {f[0], f[1], f[2], f[1].toString() + QLatin1Char(' ') + f[2].toString(), f[3], f[4]});
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(7)"));
        clic(w, QStringLiteral("BtonBoletines"));
        clic(w, QStringLiteral("Option2"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));

        // Each click on Selecc opens a new chooser, found by its screen name.
        const auto abrirChooser = [&]() {
            clic(w, QStringLiteral("Selecc"));
            QWidget* b = pantalla(QStringLiteral("BusarAl"));
            return b;
        };
        QWidget* b = abrirChooser();
        QVERIFY(b);
        QCOMPARE(b->windowTitle(), QStringLiteral("Buscar Alumno"));
        auto* combo = control<ComboAutocompletar>(b, QStringLiteral("Ausente"));
        // Three entries for four 1AS rows: the doubled 301 makes one entry, 2BS is left out, and
        // ABAD comes first.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("ABAD Luis"));
        enfocar(combo);
        // Typing "pe" and Down lands on the PEREZ entry whose legajo is 302, which L2 then
        // receives.
        teclear(QStringLiteral("pe"));
        pulsar(Qt::Key_Down);
        clic(b, QStringLiteral("Agregar1"));
        QVERIFY(!pantalla(QStringLiteral("BusarAl")));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Descrip"))->text(), QStringLiteral("PEREZ Ana"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QStringLiteral("302"));

        // Another course's student typed in full, by Enter and "Aceptar";
        // then a name nobody has.
        const QString otroCurso = QStringLiteral("\"LOPEZ Juan\" no tiene calificaciones en el curso 1AS: no se puede "
                                                 "imprimir su boletín de ese curso. Debe seleccionar un alumno del "
                                                 "listado.");
        const QString noValido = QStringLiteral("Debe seleccionar el nombre de un alumno válido");
        b = abrirChooser();
        // The other course's name, typed in lower case, is refused with its own message both on
        // Enter and on Aceptar, and the chooser stays open.
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("lopez juan"));
        pulsar(Qt::Key_Return);
        clic(b, QStringLiteral("Agregar1"));
        QCOMPARE(pantalla(QStringLiteral("BusarAl")), b);
        QCOMPARE(control<QLabel>(w, QStringLiteral("Descrip"))->text(), QStringLiteral("PEREZ Ana"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QStringLiteral("302"));
        // A student of the course with no grade rows at all is told so too.
        const QString sinNotas = QStringLiteral("\"SOSA Eva\" no tiene calificaciones en el curso 1AS: no se puede "
                                                "imprimir su boletín de ese curso. Debe seleccionar un alumno del "
                                                "listado.");
        // SOSA is a 1AS student with no grade rows, so the same refusal names her.
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("sosa eva"));
        pulsar(Qt::Key_Return);
        clic(b, QStringLiteral("Agregar1"));
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("NADIE"));
        pulsar(Qt::Key_Return);
        clic(b, QStringLiteral("Agregar1"));
        // Six messages: each of the three refused names once on Enter and once on Aceptar; L2
        // still holds 302.
        QCOMPARE(app.textosMensajes(), (QStringList{otroCurso, otroCurso, sinNotas, sinNotas, noValido, noValido}));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QStringLiteral("302"));
        // A listed name typed in full is accepted and hands back 303.
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("ABAD Luis"));
        clic(b, QStringLiteral("Agregar1"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QStringLiteral("303"));

        b = abrirChooser();
        // Cancelar closes with no message and no change to L2.
        clic(b, QStringLiteral("Cancelar"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QStringLiteral("303"));
        QCOMPARE(app.mensajes.size(), 6);
    }

    // Alone, the chooser lists the course it is given and hands the pick
    // back as a number, past 32 bits too; "Cancelar" hands nothing back.
    void busarAlSolo()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        // Larger than a signed 32-bit int can hold (2147483647), so a legajo carried through int
        // would come back wrong.
        const qint64 largo = 4000000302LL;
        for (const QVariantList& f :
             {QVariantList{largo, "PEREZ", "Ana", "1AS"}, QVariantList{303, "ABAD", "Luis", "1AS"},
              QVariantList{401, "LOPEZ", "Juan", "2BS"}})
            agregarFila(QStringLiteral("califanual"), {"legajo", "apellido", "nombres", "nomcompl", "curso"},
                        {f[0], f[1], f[2], f[1].toString() + QLatin1Char(' ') + f[2].toString(), f[3]});
        QList<QPair<qint64, QString>> elegidos;
        const auto abrirChooser = [&] {
            // The chooser is built directly for one course, without the grade screen, and reports
            // the pick through its elegida signal.
            auto* b = new BusarAl(QStringLiteral("1AS"));
            // The connection uses b as context, so it goes away with the chooser.
            connect(b, &BusarAl::elegida, b,
                    [&](const PersonaElegida& p) { elegidos << qMakePair(p.legajo, p.nombre); });
            b->show();
            return b;
        };
        BusarAl* b = abrirChooser();
        auto* combo = control<ComboAutocompletar>(b, QStringLiteral("Ausente"));
        // Two 1AS entries in name order: ABAD, then PEREZ.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QStringLiteral("PEREZ Ana"));
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("PEREZ Ana"));
        clic(b, QStringLiteral("Agregar1"));
        QVERIFY(!pantalla(QStringLiteral("BusarAl")));
        QCOMPARE(elegidos, (QList<QPair<qint64, QString>>{{largo, QStringLiteral("PEREZ Ana")}}));

        b = abrirChooser();
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("ABAD Luis"));
        clic(b, QStringLiteral("Cancelar"));
        QVERIFY(!pantalla(QStringLiteral("BusarAl")));
        // Cancelar after a name was typed emits nothing.
        QCOMPARE(elegidos.size(), 1);
        QVERIFY(app.mensajes.isEmpty());
    }

    // The subject or student list's label goes with its list: the
    // report-card data never shows it, whatever mode and course came before.
    void rotuloDeLista()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        // Both modes that show the label are tried before report-card mode, each with a course
        // picked again after the switch.
        for (int desde : {1, 3}) {
            clic(w, QStringLiteral("MenuNotas(%1)").arg(desde));
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
            QVERIFY(control(w, QStringLiteral("Lmateria"))->isVisible());
            clic(w, QStringLiteral("MenuNotas(5)"));
            QVERIFY(!control(w, QStringLiteral("Lmateria"))->isVisible());
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
            QVERIFY(!control(w, QStringLiteral("Lmateria"))->isVisible());
            QVERIFY(control(w, QStringLiteral("Combo4"))->isVisible());
        }
        QVERIFY(app.mensajes.isEmpty());
    }

    // Before a print kind is chosen the print page shows nothing of another
    // page nor of a kind chosen on an earlier visit.
    void impresionesSinTipo()
    {
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(1)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        QVERIFY(control(w, QStringLiteral("CheckParcial"))->isVisible());
        clic(w, QStringLiteral("MenuNotas(7)"));
        QVERIFY(!control(w, QStringLiteral("CheckParcial"))->isVisible());
        QVERIFY(!control(w, QStringLiteral("Selecc"))->isVisible());
        clic(w, QStringLiteral("BtonBoletines"));
        clic(w, QStringLiteral("Option2"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        QVERIFY(control(w, QStringLiteral("Selecc"))->isVisible());

        // Leaving and coming back forgets BOLETINES and Option2: picking the course now gives the
        // kind message (the only one) and no Selecc.
        clic(w, QStringLiteral("MenuNotas(1)"));
        clic(w, QStringLiteral("MenuNotas(7)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        QVERIFY(!control(w, QStringLiteral("Selecc"))->isVisible());
        QVERIFY(!control(w, QStringLiteral("CheckParcial"))->isVisible());
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes.first().texto.startsWith(QStringLiteral("Debe seleccionar el Tipo de Documentación")));
    }

    // The report-card data page works on a bare window, without the grade
    // screen: a row for each active student, in the chosen order, and what
    // is typed saved into the period's column.
    void paginaDatosBoletinSola()
    {
        AppTemporal app;
        Escuela e;
        QWidget ventana;
        ventana.resize(1366, 768);
        // The page and its choices are built on a plain widget; the choice fields are set by hand
        // in the order the screen would: course code, order text, cursoElegido, period, then
        // CargarDatosBoletin.
        auto* elecciones = new EleccionesNotas(&ventana);
        PaginaDatosBoletin pagina(*elecciones, &ventana);
        activar(&ventana);
        elecciones->CodCurso = QStringLiteral("1AS");
        elecciones->Combo2->setEditText(QStringLiteral("Alfabético"));
        pagina.cursoElegido();
        elecciones->Combo4->setCurrentIndex(elecciones->Combo4->findText(QStringLiteral("2° Trimestre")));
        pagina.CargarDatosBoletin();
        QTableWidget* g = pagina.grilla();
        QStringList nombres;
        for (int f = 0; f < g->rowCount(); ++f)
            nombres << g->item(f, 0)->text();
        QCOMPARE(nombres, QStringList({"ABAD Luis", "BRAVO Ana", "GIL Teo", "SOSA Eva"}));
        QCOMPARE(g->horizontalHeaderItem(2)->text(), QStringLiteral("Inasist.2T"));
        // Under "Alfabético" row 1 is BRAVO Ana, legajo 101.
        teclear(&ventana, g, QStringLiteral("Text2"), 1, 2, QStringLiteral("4"));
        pagina.GuardarDatosBoletin();
        QCOMPARE(app.textosMensajes(), QStringList{"La planilla ha sido actualizada con éxito"});
        Recordset rs(db());
        rs.openQuery(QStringLiteral("select Inas2TR, Inas1TR from DatosBoletin where Legajo = 101"));
        QCOMPARE(rs.field(0).toText(), QStringLiteral("4"));
        // Only the second period's column was written; the first stays empty.
        QVERIFY(rs.field(1).toText().isEmpty());
    }

    // The sheet prints the grid as it stands, an edit still open in the box
    // and grades not saved included (No to the question), with a last line
    // numbered only, and leaves them unsaved; Dato7 and up keep what another
    // print left.
    void planilla()
    {
        AppTemporal app;
        Escuela e;
        Pantallas::fijarSinEspera(true);
        // The section row gives the institution name printed in the heading.
        agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "nombreinstitucion"},
                    {"Secundaria", "S", "Escuela Normal"});
        db().exec(QStringLiteral("update cursos set nombreseccion = 'Secundaria' where cod = '1AS'"));
        // Dato6 set here comes out empty after the print, while Dato7 keeps its value.
        Module1::BaseImpresion.exec(QStringLiteral("update reptit set Dato6 = 'viejo', Dato7 = 'de otra impresión'"));
        Notas* w = abrir();
        // Clicking before a course is loaded gives the first message.
        clic(w, QStringLiteral("PrintPlanilla"));
        cargar(w, QStringLiteral("Lengua"));
        nota(w, QStringLiteral("BRAVO Ana"), 2, QStringLiteral("8"));
        grilla(w)->setCurrentCell(filaDe(w, QStringLiteral("ABAD Luis")), 4);
        // The 9 on ABAD's grid column 4 stays open in the box when printing.
        QTest::keyClick(grilla(w), Qt::Key_9);
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("PrintPlanilla"));
        // The grades stay typed, to be saved or not.
        QCOMPARE(app.textosMensajes(), QStringList({"Debe Seleccionar un Curso para imprimir",
                                                    Pregunta + "¿DESEA GUARDAR ANTES DE IMPRIMIR?"}));
        // After No nothing is saved and the grid still counts as changed.
        QCOMPARE(notasDe(101, "nota1"), QStringList{""});
        QVERIFY(w->porCurso().CambiosSinGuardar);

        Recordset titulo(Module1::BaseImpresion);
        titulo.openTable(QStringLiteral("reptit"));
        QStringList datos;
        for (int i = 0; i <= 7; ++i)
            datos << titulo.field(QStringLiteral("Dato%1").arg(i)).toText();
        // Dato0 to Dato5 carry course, code, section, institution, title and subject.
        QCOMPARE(datos, QStringList({"1AS - Primero A", "1AS", "Secundaria", "Escuela Normal",
                                     "Planilla de Calificaciones", "Lengua", "", "de otra impresión"}));
        const QStringList cols{"Col0", "Col1", "Col2", "Col3", "Col4", "Col5", "Col6", "Col7", "Col8", "Col9", "Col10"};
        QList<QStringList> lineas;
        Recordset rs(Module1::BaseImpresion);
        for (rs.openQuery(QStringLiteral("select * from Replistados order by rowid")); !rs.eof(); rs.moveNext()) {
            QStringList linea;
            for (const QString& c : cols)
                linea << rs.field(c).toText();
            lineas << linea;
        }
        // Four student lines plus one trailing line holding only the number 5.
        QCOMPARE(lineas.size(), 5);
        // BRAVO's line has her name in Col1 and the unsaved 8 in Col3.
        QCOMPARE(lineas.at(filaDe(w, QStringLiteral("BRAVO Ana"))).mid(1, 4),
                 QStringList({"BRAVO Ana", "", "8", ""}));
        // ABAD's 9, still in the box, shows in Col5.
        QCOMPARE(lineas.at(filaDe(w, QStringLiteral("ABAD Luis"))).at(5), QStringLiteral("9"));
        QCOMPARE(lineas.last(), QStringList({"5", "", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(TipoReporte, QStringLiteral("ListaCalific"));
        // The print button stays disabled while the report window is open and comes back when it
        // closes.
        QVERIFY(!control(w, QStringLiteral("PrintPlanilla"))->isEnabled());

        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana);
        QVERIFY2(ventana->documento().problemas.isEmpty(), qPrintable(ventana->documento().problemas.join('\n')));
        QCOMPARE(ventana->documento().paginas.size(), 1);
        const QStringList textos = ventana->documento().paginas.first().textosPlanos();
        for (const char* esperado : {"Escuela Normal", "Planilla de Calificaciones", "Curso: 1AS - Primero A",
                                     "Asignatura: Lengua", "BRAVO Ana", "Firma del Profesor/a", "Cal. Def."})
            QVERIFY2(textos.contains(QString::fromUtf8(esperado)), esperado);
        // Dato7's leftover text does not appear on the page.
        QVERIFY(!textos.contains(QStringLiteral("de otra impresión")));
        ventana->close();
        QVERIFY(control(w, QStringLiteral("PrintPlanilla"))->isEnabled());

        // 2BS with no subject loaded gets the subject message.
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("2BS - Segundo B"));
        clic(w, QStringLiteral("PrintPlanilla"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe Seleccionar una Asignatura para imprimir"));
    }

    // Over a grade typed and not saved the sheet asks, once, whether to save
    // first: Yes saves and prints, No prints the grid as typed and keeps the
    // grade to be saved (the next print asks again), Cancel and Esc print
    // nothing and keep it.
    void planillaPregunta_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("impresa");
        QTest::addColumn<QString>("guardada");
        const QString pregunta = Pregunta + QStringLiteral("¿DESEA GUARDAR ANTES DE IMPRIMIR?");
        // Yes saves and prints; No prints unsaved; Cancel and Esc print nothing and keep the grade
        // unsaved.
        QTest::newRow("Sí") << int(QMessageBox::Yes) << QStringList{pregunta, Actualizada} << true << "8";
        QTest::newRow("No") << int(QMessageBox::No) << QStringList{pregunta} << true << "";
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << QStringList{pregunta} << false << "";
        QTest::newRow("Esc") << int(QMessageBox::Escape) << QStringList{pregunta} << false << "";
    }

    void planillaPregunta()
    {
        QFETCH(int, respuesta);
        QFETCH(bool, impresa);
        QFETCH(QString, guardada);
        AppTemporal app;
        Escuela e;
        Pantallas::fijarSinEspera(true);
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"));
        nota(w, QStringLiteral("BRAVO Ana"), 2, QStringLiteral("8"));
        app.respuestas << QMessageBox::StandardButton(respuesta);
        // The print button is clicked with the mouse, not just through its slot.
        clicConMouse(w, QStringLiteral("PrintPlanilla"));
        QTEST(app.textosMensajes(), "mensajes");
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.mensajes.first().icono, QMessageBox::Warning);
        QCOMPARE(app.mensajes.first().botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(notasDe(101, "nota1"), QStringList{guardada});
        QCOMPARE(columna(w, 2).at(filaDe(w, QStringLiteral("BRAVO Ana"))), QStringLiteral("8"));
        // Only after Yes does the grid stop counting as changed.
        QCOMPARE(w->porCurso().CambiosSinGuardar, guardada.isEmpty());
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QCOMPARE(bool(ventana), impresa);
        if (ventana) {
            QCOMPARE(ventana->documento().paginas.size(), 1);
            // BRAVO's printed line reads her row number plus one, her name and the grade typed.
            QCOMPARE(enLaLineaDe(ventana->documento().paginas.first(), QStringLiteral("BRAVO Ana")),
                     (QStringList{QString::number(filaDe(w, QStringLiteral("BRAVO Ana")) + 1), "BRAVO Ana", "8"}));
            ventana->close();
        }

        // A grade still not saved is asked about again.
        app.mensajes.clear();
        app.respuestas << QMessageBox::Cancel;
        clicConMouse(w, QStringLiteral("PrintPlanilla"));
        // After Yes nothing is unsaved, so the queued Cancel goes unused and no question is shown;
        // otherwise the question comes again.
        QCOMPARE(app.textosMensajes().size(), guardada.isEmpty() ? 1 : 0);
        if (frmReporte* otra = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte")))
            otra->close();
        QCOMPARE(notasDe(101, "nota1"), QStringList{guardada});
    }

    // A long class runs over several sheets, each with the heading and the
    // column titles, and no text cut off.
    void planillaPaginas()
    {
        AppTemporal app;
        Escuela e;
        Pantallas::fijarSinEspera(true);
        // 2BS has Lengua assigned in the fixture, so these 40 long-named students are the whole
        // class.
        for (int i = 0; i < 40; ++i)
            alumno(500 + i, QStringLiteral("APELLIDOMUYLARGO%1").arg(i), QStringLiteral("Nombre Segundo"),
                   QStringLiteral("Femenino"), QStringLiteral("2BS"));
        Notas* w = abrir();
        cargar(w, QStringLiteral("Lengua"), QStringLiteral("2BS"));
        clic(w, QStringLiteral("PrintPlanilla"));
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana);
        const auto& paginas = ventana->documento().paginas;
        QVERIFY(paginas.size() >= 2);
        int lineas = 0;
        for (const Informe::Pagina& p : paginas) {
            const QStringList textos = p.textosPlanos();
            QVERIFY(textos.contains(QStringLiteral("Asignatura: Lengua")));
            QVERIFY(textos.contains(QStringLiteral("Apellido y Nombre")));
            // All 40 names must appear once across the pages, and no text may have a clip
            // rectangle.
            lineas += int(textos.filter(QStringLiteral("APELLIDOMUYLARGO")).size());
            for (const Informe::TextoEnPagina& t : p.textos)
                QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        }
        QCOMPARE(lineas, 40);
        // The trailing numbered line, 41, lands on the last page.
        QVERIFY(paginas.last().textosPlanos().contains(QStringLiteral("41")));
        // With KOLMO_PDF set, the report is also saved as a PDF there.
        if (qEnvironmentVariableIsSet("KOLMO_PDF"))
            ventana->guardarPdf(qEnvironmentVariable("KOLMO_PDF"));
    }

    // 5CS's grades and report-card figures: a cell double-clicked and a
    // figure typed, the grid scrolled by the X server's own mouse (the wheel
    // over the cells, the scroll bar's arrow, its bar, its slider dragged,
    // the column's title border clicked or dragged) or the square where
    // its two bars meet clicked, more figures typed. The box stays open on
    // its cell, moving with the grid (out of sight when the cell scrolls
    // out) with the keyboard in it; the figures
    // typed after the scroll go on with its text, the cell back in view;
    // Enter writes it into that cell and the save stores it, nothing else.
    // From an empty cell and a full one.
    void ruedaConLaCeldaAbierta_data()
    {
        QTest::addColumn<bool>("boletin");
        QTest::addColumn<int>("columnaGrilla");
        QTest::addColumn<QString>("dato");
        QTest::addColumn<QString>("lleno");
        QTest::addColumn<bool>("borrar");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QStringList>("vias");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<bool>("fueraDeVista");
        QTest::addColumn<QString>("periodo");

        const QStringList muesca{"rueda"};
        const QStringList tresMuescas{"rueda", "rueda", "rueda"};
        // antes and despues join into the stored value, e.g. "6" plus ",5" gives "6,5"; for the
        // figures without a comma, "2" plus "5" gives "25".
        QTest::newRow("3° Trim., empty cell, one notch") << false << 4 << "nota3" << "" << false << "6" << muesca
                                                         << ",5" << false << "1° Trimestre";
        // Three notches, or a dragged slider, scroll row 6 out of the viewport, so the box is
        // expected outside it until typing brings the cell back.
        QTest::newRow("3° Trim., full cell, out of sight") << false << 4 << "nota3" << "8" << true << "6"
                                                           << tresMuescas << ",5" << true << "1° Trimestre";
        QTest::newRow("Inasist.1T, empty cell, out of sight") << true << 2 << "Inas1TR" << "" << false << "6"
                                                              << tresMuescas << ",5" << true << "1° Trimestre";
        QTest::newRow("Inasist.1T, full cell, one notch") << true << 2 << "Inas1TR" << "8" << true << "6" << muesca
                                                          << ",5" << false << "1° Trimestre";
        QTest::newRow("Dic., arrow") << false << 6 << "nota8" << "" << false << "7" << QStringList{"flecha"} << ",5"
                                     << false << "1° Trimestre";
        QTest::newRow("Dic., bar below the slider") << false << 6 << "nota8" << "" << false << "7"
                                                    << QStringList{"canal"} << ",5" << true << "1° Trimestre";
        QTest::newRow("Dic., slider dragged") << false << 6 << "nota8" << "" << false << "7"
                                              << QStringList{"arrastre"} << ",5" << true << "1° Trimestre";
        QTest::newRow("Dic., full cell, slider dragged") << false << 6 << "nota8" << "4" << true << "7"
                                                         << QStringList{"arrastre"} << ",5" << true << "1° Trimestre";
        QTest::newRow("Dic., title border clicked") << false << 6 << "nota8" << "" << false << "7"
                                                    << QStringList{"borde"} << ",5" << false << "1° Trimestre";
        QTest::newRow("Dic., column widened") << false << 6 << "nota8" << "" << false << "7" << QStringList{"ancho"}
                                              << ",5" << false << "1° Trimestre";
        QTest::newRow("Inasist.1T, slider dragged") << true << 2 << "Inas1TR" << "" << false << "2"
                                                    << QStringList{"arrastre"} << "5" << true << "1° Trimestre";
        QTest::newRow("Inasist.1T, title border clicked") << true << 2 << "Inas1TR" << "" << false << "2"
                                                          << QStringList{"borde"} << "5" << false << "1° Trimestre";
        QTest::newRow("Inasist.2T, corner between the bars") << true << 2 << "Inas2TR" << "" << false << "7"
                                                             << QStringList{"esquina"} << ",5" << false << "2° Trimestre";
    }

    void ruedaConLaCeldaAbierta()
    {
        QFETCH(bool, boletin);
        QFETCH(int, columnaGrilla);
        QFETCH(QString, dato);
        QFETCH(QString, lleno);
        QFETCH(bool, borrar);
        QFETCH(QString, antes);
        QFETCH(QStringList, vias);
        QFETCH(QString, despues);
        QFETCH(QString, periodo);
        AppTemporal app;
        quintoC();
        // The square between the bars shows at the size the window opens at.
        const bool esquina = vias.contains(QStringLiteral("esquina"));
        // The corner between the bars shows only at the size abrir opens at, so that row skips
        // mostrarEnOficina.
        Notas* w = esquina ? abrir() : mostrarEnOficina(abrir());
        const QString tabla = boletin ? QStringLiteral("DatosBoletin") : QStringLiteral("califanual");
        // This local cargar shadows the helper: it reloads the period or the subject with the
        // course left as picked.
        const auto cargar = [&] {
            if (boletin)
                elegir(w, QStringLiteral("Combo4"), periodo);
            else
                elegir(w, QStringLiteral("Combo3"), QStringLiteral("Matemática"));
        };
        if (boletin)
            clic(w, QStringLiteral("MenuNotas(5)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("5CS - Quinto C"));
        cargar();
        auto* g = control<QTableWidget>(w, boletin ? QStringLiteral("MSFlexGrid2") : QStringLiteral("MSFlexGrid1"));
        QCOMPARE(g->rowCount(), 68);
        const int fila = 6;
        // The row the grid's row was read from.
        const qint64 clave = g->item(fila, 0)->data(Grillas::RolClave).toLongLong();
        const QString guardado = QStringLiteral("select coalesce(%1, '') as v from %2 where rowid = ?").arg(dato, tabla);
        const QString otros = QStringLiteral("select count(*) as v from %1 where rowid <> ? and coalesce(%2, '') <> ''")
                                  .arg(tabla, dato);
        // For a full cell the value is written behind the screen and the grid reloaded so the box
        // opens on it.
        if (!lleno.isEmpty()) {
            db().exec(QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(tabla, dato), {lleno, clave});
            cargar();
        }
        QCOMPARE(Grillas::texto(g, fila, columnaGrilla), lleno);

        dobleClic(g, fila, columnaGrilla);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // The double click must leave the focus in a line edit inside the grid, the cell's box.
        QVERIFY2(editor && g->isAncestorOf(editor), qPrintable(nombreDelFoco()));
        QCOMPARE(editor->text(), lleno);
        if (borrar)
            Real::teclas(QStringLiteral("BackSpace"));
        Real::escribir(antes);
        QTRY_COMPARE(editor->text(), antes);

        const QModelIndex celda = g->model()->index(fila, columnaGrilla);
        for (const QString& via : vias)
            via == QLatin1String("esquina") ? Real::esquina(g) : Real::desplazar(g, via);
        QVERIFY2(QApplication::focusWidget() == editor, qPrintable(nombreDelFoco()));
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), antes);
        // The box keeps following its cell's rectangle, whether or not it is in view.
        QTRY_COMPARE(editor->geometry(), g->visualRect(celda));
        QTEST(!g->viewport()->rect().intersects(editor->geometry()), "fueraDeVista");
        // With KOLMO_PDF set, a picture of the window is saved, named by the data tag.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/%1.png").arg(QTest::currentDataTag()));

        Real::escribir(despues);
        const QString esperado = antes + despues;
        // Typing after the scroll continues the box's text and brings the cell back into view.
        QTRY_COMPARE(editor->text(), esperado);
        QVERIFY(g->viewport()->rect().contains(editor->geometry()));
        QCOMPARE(editor->geometry(), g->visualRect(celda));
        Real::teclas(QStringLiteral("Return"));
        // Enter writes the text into the same cell and gives the focus back to the grid on that
        // cell.
        QTRY_COMPARE(Grillas::texto(g, fila, columnaGrilla), esperado);
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->currentRow(), fila);
        QCOMPARE(g->currentColumn(), columnaGrilla);

        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList{boletin ? "La planilla ha sido actualizada con éxito" : Actualizada});
        QCOMPARE(filasConsulta(guardado, {clave}, {"v"}), QList<QStringList>{{esperado}});
        // Only that row's column holds a value after the save: no other row got it.
        QCOMPARE(filasConsulta(otros, {clave}, {"v"}), QList<QStringList>{{"0"}});
        w->close();
    }

    // 5CS's grades ("Dic." of a student) and report-card figures ("AusInfo.2T"
    // of "2° Trimestre"): a figure half typed into the cell, a key of the
    // grid's navigation set pressed by the X server's own keyboard, the rest
    // typed, Enter and "Guardar". The key stays in the box or commits and
    // moves the current cell with the keyboard on the grid, so the rest is
    // stored in the box's cell or in the new one, and nothing else.
    void teclasConLaCeldaAbierta_data() { TeclasEnCelda::filas({"Notas por Curso", "Datos Boletín"}); }

    void teclasConLaCeldaAbierta()
    {
        QFETCH(QString, grilla);
        QFETCH(int, tecla);
        // The data row gives an index into TeclasEnCelda's navigation keys.
        const TeclasEnCelda::Tecla& t = TeclasEnCelda::navegacion().at(tecla);
        const bool boletin = grilla == QLatin1String("Datos Boletín");
        AppTemporal app;
        quintoC();
        Notas* w = mostrarEnOficina(abrir());
        if (boletin)
            clic(w, QStringLiteral("MenuNotas(5)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("5CS - Quinto C"));
        if (boletin)
            elegir(w, QStringLiteral("Combo4"), QStringLiteral("2° Trimestre"));
        else
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("Matemática"));
        auto* g = control<QTableWidget>(w, boletin ? QStringLiteral("MSFlexGrid2") : QStringLiteral("MSFlexGrid1"));
        QCOMPARE(g->rowCount(), 68);
        // The report-card grid edits the period's four columns and the four pending-subject
        // columns; the grade grid edits the Grillas::NotasTrimestre columns.
        const QStringList columnas = boletin
            ? QStringList{"Inas2TR", "In-Comp2TR", "Sancio2TR", "Conduc2TR", "Pend1", "Cur1", "Pend2", "Cur2"}
            : Grillas::NotasTrimestre;
        QList<int> editables;
        // Editable grid columns start at 2, one per stored column in the same order.
        for (int c = 0; c < columnas.size(); ++c)
            editables << c + 2;
        // Each grid cell as stored, through the row its grid row was read from.
        const auto guardadas = [&] {
            QHash<qint64, QStringList> filas;
            Recordset rs(db());
            QStringList leidas;
            for (const QString& c : columnas)
                leidas << QStringLiteral("coalesce(\"%1\", '')").arg(c);
            rs.openQuery(QStringLiteral("select rowid, %1 from %2")
                             .arg(leidas.join(QStringLiteral(", ")), boletin ? "DatosBoletin" : "califanual"));
            for (; !rs.eof(); rs.moveNext()) {
                QStringList valores;
                for (int i = 1; i < rs.fieldCount(); ++i)
                    valores << rs.field(i).toText();
                filas.insert(rs.field(0).toLong(), valores);
            }
            return TeclasEnCelda::guardadas(g, editables, [&](int fila, int columna) {
                return filas.value(g->item(fila, 0)->data(Grillas::RolClave).toLongLong()).value(columna - 2);
            });
        };
        const QStringList antes = guardadas();
        // The half value goes into row 6, column 3 of the report-card grid or column 6 of the
        // grade grid.
        const TeclasEnCelda::Celda celda{6, boletin ? 3 : 6, editables};
        const QString mitad = boletin ? QStringLiteral("2") : QStringLiteral("7");
        const QString resto = boletin ? QStringLiteral("5") : QStringLiteral(",5");
        TeclasEnCelda::teclear(g, t, celda, mitad, resto);
        // A failure inside the typing helper ends the test before the save.
        if (QTest::currentTestFailed())
            return;

        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList{boletin ? "La planilla ha sido actualizada con éxito" : Actualizada});
        // Only the cells the key sequence should have written may differ from the values before.
        QCOMPARE(TeclasEnCelda::nuevas(antes, guardadas()),
                 TeclasEnCelda::esperadas(t, celda, g->rowCount(), mitad, resto));
        w->close();
    }

    // Every subject the student has, beyond the fourteen rows; read-only.
    void porAlumno()
    {
        AppTemporal app;
        Escuela e;
        // Sixteen subjects for BRAVO, nota1 running i % 10 and every final grade "7", and one row
        // for ABAD.
        for (int i = 1; i <= 16; ++i)
            agregarFila(QStringLiteral("califanual"), {"legajo", "nomcompl", "asignatura", "nota1", "nota10"},
                        {101, "BRAVO Ana", QStringLiteral("Materia %1").arg(i), QString::number(i % 10), "7"});
        agregarFila(QStringLiteral("califanual"), {"legajo", "nomcompl", "asignatura"}, {102, "ABAD Luis", "Lengua"});
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(3)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Lmateria"))->text(), QStringLiteral("Alumno/s"));
        // In this mode Combo3 lists the four active 1AS students by their nomcomp text.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo3"))->count(), 4);
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("BRAVO Ana   |   1AS"));
        // All 16 rows show, more than the fourteen the grid starts with.
        QCOMPARE(grilla(w)->rowCount(), 16);
        QCOMPARE(columna(w, 1).last(), QStringLiteral("Materia 16"));
        QCOMPARE(columna(w, 8), QStringList(16, QStringLiteral("7")));
        // Only to read: the keyboard gets there, what it types changes nothing.
        clicEnCelda(grilla(w), 0, 8);
        // Typing 9 and Enter on the final grade leaves every cell at "7".
        teclear(QStringLiteral("9\n"));
        QCOMPARE(columna(w, 8), QStringList(16, QStringLiteral("7")));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("ABAD Luis   |   1AS"));
        // ABAD's one subject fills the first of the fourteen rows and the rest stay blank.
        QCOMPARE(grilla(w)->rowCount(), 14);
        QCOMPARE(columna(w, 1).mid(0, 2), QStringList({"Lengua", ""}));
        QVERIFY(app.mensajes.isEmpty());
    }
};

KOLMO_TEST_MAIN(PruebasNotas)
#include "tst_notas.moc"
