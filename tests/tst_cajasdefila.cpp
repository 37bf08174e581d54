/*
 * Drives every screen whose box stands for a row of another table through one table of cases. Each
 * case gives the rows to seed, a function that opens the screen, types into the box and saves, the
 * box's object name, and a reader of what ended stored. cajas() looks a case up by the first data
 * column, seeds it inside a fresh AppTemporal, runs the save, and compares the stored rows and the
 * last message. On a refusal it also checks that the focus is in or under the named box. Separate
 * slots check the list labels for shared texts, a loaded shared course, and a subject held by two
 * slots.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/Navegacion.h"
#include "common/pantallas/Pantalla.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <tuple>

// Every box that stands for a row of another table, typed into (never
// picked) and saved with its screen's own button: a text that names one row,
// case and accents aside, stores that row's key with its own text, and what
// follows from the row follows it; a text that names none, or several, is
// refused naming the box, with the focus back in it and nothing written.
namespace {

// The screen opened as its menu opens it, in front.
QWidget* abrir(const QString& nombre)
{
    // The screen is looked up by the same name once opened and then activated, so the keys typed
    // afterwards reach it.
    Navegacion::abrirModal(nombre);
    QWidget* w = pantalla(nombre);
    activar(w);
    return w;
}

// One case of cajas(), keyed by the name the data rows give in their first column.
struct Caja {
    // Adds the rows the case needs; cajas() calls it after its AppTemporal is built and before the
    // screen opens.
    std::function<void()> escuela;
    // Opens the screen, types the text into the box and saves; the window
    // whose box the focus goes back to on a refusal.
    std::function<QWidget*(AppTemporal& app, const QString& tecleado)> guardar;
    // Object name of the box, searched for under the returned window when the focus is checked
    // after a refusal.
    QString caja;
    // What is stored, and what the screen shows of it.
    std::function<QStringList(QWidget* w)> guardado;
};

// Alumnos: four courses, two of one description, and a student of 2B.
void cursosDeAlumnos()
{
    // 3CS and 3CT share "Tercero C", so that description alone names two rows while "Primero A"
    // and "Segundo B" name one each.
    for (const auto& [cod, descrip] : {std::pair{"1A", "Primero A"}, std::pair{"2B", "Segundo B"},
                                       std::pair{"3CS", "Tercero C"}, std::pair{"3CT", "Tercero C"}})
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {QString::fromUtf8(cod), QString::fromUtf8(descrip)});
    // Eva's nomcomp is the text the "Modificar" cases type into ComboAlumnos to load her.
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "activo", "curso", "DescripCurso",
                 "nomcomp"},
                {5, 1, 501, "RUIZ", "Eva", "Femenino", true, "2B", "Segundo B", "RUIZ Eva   |   2B"});
    agregarFila(QStringLiteral("familia"), {"familia"}, {5});
}

// The same, and a student of 3CT, whose description 3CS shares.
void cursoCompartido()
{
    // Courses and Eva are the same as in cursosDeAlumnos; Luna, legajo 601, sorts after Eva (501)
    // in alumnosGuardados.
    cursosDeAlumnos();
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "activo", "curso", "DescripCurso",
                 "nomcomp"},
                {6, 1, 601, "LUNA", "Ana", "Femenino", true, "3CT", "Tercero C", "LUNA Ana   |   3CT"});
    agregarFila(QStringLiteral("familia"), {"familia"}, {6});
}

QStringList alumnosGuardados(QWidget*)
{
    // Each student joined into one string, e.g. "2B|Segundo B|RUIZ Eva   |   2B"; the order by
    // legajo puts Eva first in every expected list.
    return filasUnidas(QStringLiteral("select curso, DescripCurso, nomcomp from alumnos order by legajo"));
}

// Cursos: sections, two of one name, and course 1AS of the upper one with
// its sixteen slots.
void secciones()
{
    // Two sections named "Técnica" under codes T and U, so "Tecnica" names two rows.
    for (const auto& [nombre, cod] :
         {std::pair{"Secundaria Básica", "B"}, std::pair{"Secundaria Superior", "S"}, std::pair{"Técnica", "T"},
          std::pair{"Técnica", "U"}})
        agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion"},
                    {QString::fromUtf8(nombre), QString::fromUtf8(cod)});
    const QStringList columnas{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "modalidad",
                               "codseccion"};
    // Course 1AS belongs to Secundaria Superior (S), which gives the expected row
    // "1AS|S|Secundaria Superior|16".
    const QVariantList curso{"1AS", "1", "A", "Primero A", "Mañana", "Secundaria Superior", "", "S"};
    // The new course's id becomes each slot's IdCurso, which is how cursosGuardados ties the slots
    // to it.
    const qint64 id = agregarFila(QStringLiteral("cursos"), columnas, curso);
    // Sixteen slots copy the course's code and section columns, numbered by ordenmat 1 to 16.
    for (int n = 1; n <= 16; ++n)
        agregarFila(QStringLiteral("asignamat"), columnas + QStringList{"ordenmat", "IdCurso"},
                    curso + QVariantList{n, id});
}

// Each course with the slots that carry its code and section.
QStringList cursosGuardados(QWidget*)
{
    // The subquery counts only slots whose code and section still equal the course's. For example
    // "1AB|B|Secundaria Básica|16" after a section change means all sixteen slots followed the
    // course.
    return filasUnidas(QStringLiteral(
        "select c.cod, c.codseccion, c.nombreseccion, (select count(*) from asignamat a where a.IdCurso = c.id and "
        "a.cod = c.cod and a.codseccion = c.codseccion and a.nombreseccion = c.nombreseccion) from cursos c "
        "order by c.id"));
}

void docente(qint64 legajo, const QString& apellido, const QString& nombres)
{
    // nombrescompletos is "APELLIDO Nombres | Legajo: n"; docente(3, "GÓMEZ", "Analía") gives
    // "GÓMEZ Analía | Legajo: 3", the text the teacher cases type.
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                {legajo, apellido, nombres,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo)});
}

// Two books, each with a line, and two teachers of one surname.
void libros()
{
    // Ana and Analía share the surname, and "GÓMEZ Ana" is the start of "GÓMEZ Analía".
    docente(2, QStringLiteral("GÓMEZ"), QStringLiteral("Ana"));
    docente(3, QStringLiteral("GÓMEZ"), QStringLiteral("Analía"));
    const QStringList columnas{"LF", "NombreLibro", "Legajo", "Orden", "docente", "lic"};
    // Each book also gets a row with Legajo 99999 and no Orden; every reader here filters Legajo <
    // 90000, so those rows never show in a stored list.
    agregarFila(QStringLiteral("firmas"), columnas, {1, "Secundaria", 99999, QVariant(), "", false});
    agregarFila(QStringLiteral("firmas"), columnas, {1, "Secundaria", 7, 1, "PAZ Luis", false});
    agregarFila(QStringLiteral("firmas"), columnas, {2, "Primaria", 99999, QVariant(), "", false});
    agregarFila(QStringLiteral("firmas"), columnas, {2, "Primaria", 8, 1, "SOSA Rita", false});
}

// The lines stored, and the book and roster the screen shows.
QStringList lineasGuardadas(QWidget* w)
{
    QStringList lista;
    // Column 3 of each roster line is joined after the book box's text, e.g. "libro 1: PAZ Luis,
    // GÓMEZ Analía".
    auto* roster = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
    for (int i = 0; i < roster->topLevelItemCount(); ++i)
        lista << roster->topLevelItem(i)->text(3);
    return filasUnidas(QStringLiteral("select LF, docente from firmas where Legajo < 90000 order by id"))
        << QStringLiteral("libro %1: %2")
               .arg(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), lista.join(QStringLiteral(", ")));
}

// In the open teacher chooser: a teacher found by Enter, then the text typed
// over it, and "Aceptar". The chooser while it stays open.
QWidget* aceptarDocente(const QString& tecleado)
{
    QWidget* elegidor = pantalla(QStringLiteral("BuscaDocente"));
    // Ana is found first by her full entry and Enter, so the text typed next replaces a teacher
    // already found.
    escribir(elegidor, QStringLiteral("Ausente"), QStringLiteral("GÓMEZ Ana | Legajo: 2"));
    pulsar(Qt::Key_Return);
    escribir(elegidor, QStringLiteral("Ausente"), tecleado);
    clicConMouse(elegidor, QStringLiteral("Agregar1"));
    return pantalla(QStringLiteral("BuscaDocente"));
}

// A new line of the loaded book, its teacher taken from the chooser.
QWidget* lineaConDocente(QWidget* w, const QString& tecleado)
{
    clicConMouse(w, QStringLiteral("AgregarDoc"));
    clicConMouse(w, QStringLiteral("Command4"));
    // A refusal leaves the chooser open; returning it makes cajas() look for the box "Ausente"
    // inside the chooser rather than the book screen.
    if (QWidget* abierto = aceptarDocente(tecleado))
        return abierto;
    // The line is confirmed only once the chooser has closed with a teacher.
    clicConMouse(w, QStringLiteral("Command5(0)"));
    return w;
}

// Asistencia: course 1AS with its subjects, Historia in two slots.
void materias()
{
    // The course id links the sixteen slots below to the course.
    const qint64 id = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    const QList<std::pair<const char*, const char*>> ranuras{
        {"Matemática", "Pérez Juan"}, {"Lengua", "López Ana"}, {"Historia", "Ruiz Eva"}, {"Historia", "Díaz Luis"}};
    for (int n = 1; n <= 16; ++n) {
        // Slots 1 to 4 take ranuras in order and slots 5 to 16 get an empty subject and teacher
        // through value's default; Historia is slot 3 (Ruiz Eva) and slot 4 (Díaz Luis).
        const auto [materia, docente] = ranuras.value(n - 1, {"", ""});
        agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion", "docente"},
                    {"1AS", id, n, QString::fromUtf8(materia), QString::fromUtf8(docente)});
    }
}

// Otros Formularios: an exam sheet of Matemática for course 1A, and its
// students, two of one name.
void actas()
{
    // This description is both the course's and the slot's, and it is the entry Combo3 is set to.
    const QString curso = QStringLiteral("1° Año A");
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", curso});
    agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Matemática")});
    agregarFila(QStringLiteral("asignamat"), {"descrip", "ordenmat", "asignacion", "idmateria"},
                {curso, 1, QStringLiteral("Matemática"), QStringLiteral("1")});
    // Legajos 1501 and 1601 are both "PAZ Ana   |   1A"; the arrow-key case expects 1601, the
    // second.
    for (const auto& [legajo, apellido] : {std::pair{1201, "LOPEZ"}, std::pair{1501, "PAZ"}, std::pair{1601, "PAZ"}})
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "DescripCurso", "activo",
                                                "nomcomp"},
                    {legajo, QString::fromUtf8(apellido), "Ana", "1A", curso, true,
                     QString::fromUtf8(apellido) + QStringLiteral(" Ana   |   1A")});
}

// The chooser of the sheet's "Agregar Alumno", the name typed, perhaps an
// arrow key, and its "Agregar". The chooser while it stays open.
QWidget* alumnoAlActa(const QString& tecleado, bool siguiente)
{
    // Toolbar1(2), then course, subject and month are set before AgregaAlum opens the student
    // chooser.
    QWidget* w = abrir(QStringLiteral("OtrosForm"));
    clicConMouse(w, QStringLiteral("Toolbar1(2)"));
    elegir(w, QStringLiteral("Combo3"), QStringLiteral("1° Año A"));
    elegir(w, QStringLiteral("Combo5"), QStringLiteral("Matemática"));
    elegir(w, QStringLiteral("Combo6"), QStringLiteral("Diciembre"));
    clicConMouse(w, QStringLiteral("AgregaAlum"));
    QWidget* elegidor = pantalla(QStringLiteral("BuscaAlum"));
    escribir(elegidor, QStringLiteral("Ausente"), tecleado);
    if (siguiente)
        pulsar(Qt::Key_Down);
    clicConMouse(elegidor, QStringLiteral("Agregar"));
    // A chooser still open means a refusal, so the focus is checked in it; otherwise the sheet
    // screen is returned.
    return pantalla(QStringLiteral("BuscaAlum")) ? elegidor : w;
}

QStringList actaGuardada(QWidget*)
{
    // Rows in the order they were inserted, each as "legajo|nomcompl".
    return filasUnidas(QStringLiteral("select legajo, nomcompl from actasv order by rowid"));
}

// The attendance of course 1AS: its students, two of one name.
void ausentes()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    // Legajos 201 and 202 are both "PAZ Ana   |   1AS"; the arrow-key case expects 202.
    for (const auto& [legajo, apellido, nombres] :
         {std::tuple{201, "PAZ", "Ana"}, std::tuple{202, "PAZ", "Ana"}, std::tuple{203, "LOPEZ", "Eva"}})
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo", "nomcomp"},
                    {legajo, QString::fromUtf8(apellido), QString::fromUtf8(nombres), "1AS", true,
                     QString::fromUtf8(apellido) + QLatin1Char(' ') + QString::fromUtf8(nombres)
                         + QStringLiteral("   |   1AS")});
}

// "Agregar Ausentes" of course 1AS: the name typed, perhaps an arrow key, and
// "Agregar". The dialog while it stays open.
QWidget* ausente(const QString& tecleado, bool siguiente)
{
    QWidget* w = abrir(QStringLiteral("Asistencia"));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    clicConMouse(w, QStringLiteral("Limpiar"));
    QWidget* dialogo = pantalla(QStringLiteral("AlumAusent"));
    escribir(dialogo, QStringLiteral("Ausente"), tecleado);
    if (siguiente)
        pulsar(Qt::Key_Down);
    clicConMouse(dialogo, QStringLiteral("Agregar"));
    // A visible dialog means the name was refused, so its box "Ausente" is where the focus must
    // be.
    return dialogo->isVisible() ? dialogo : w;
}

QStringList ausentesGuardados(QWidget*)
{
    return filasUnidas(QStringLiteral("select legajo, apellido, nomcomp from asistencia order by id"));
}

// The teacher absences: a new one for the teacher typed, of type Paro.
QWidget* inasistencia(const QString& tecleado)
{
    // ActDocente(1) and Menucarga(0) lead to the absence form, where the teacher and type are
    // typed before GuardaInasist(0); the Docentes window holds "Ausente".
    QWidget* w = abrir(QStringLiteral("Docentes"));
    clicConMouse(w, QStringLiteral("ActDocente(1)"));
    clicConMouse(w, QStringLiteral("Menucarga(0)"));
    escribir(w, QStringLiteral("Ausente"), tecleado);
    escribir(w, QStringLiteral("tInas"), QStringLiteral("Paro"));
    clicConMouse(w, QStringLiteral("GuardaInasist(0)"));
    return w;
}

// The first hour's subject picked from its list, with its teacher.
void elegirMatematica(QWidget* w)
{
    // Matemática is picked first so hour one already has a subject and a teacher, "Pérez Juan",
    // before the text is typed over it.
    elegir(w, QStringLiteral("Materia(0)"), QStringLiteral("Matemática"));
    QCOMPARE(control<QLabel>(w, QStringLiteral("Docent(0)"))->text(), QStringLiteral("Pérez Juan"));
}

QStringList horaGuardada(QWidget* w)
{
    // The stored hour-one row plus the label, e.g. {"Lengua|López Ana", "docente: López Ana"};
    // with no stored row only "docente: " remains.
    return filasUnidas(QStringLiteral("select asignatura, docente from parte where orden = 1"))
        << QStringLiteral("docente: ") + control<QLabel>(w, QStringLiteral("Docent(0)"))->text();
}

const QHash<QString, Caja>& cajas()
{
    // Built once on the first call. Its keys must match the case names the data rows pass, since
    // cajas() indexes by them.
    static const QHash<QString, Caja> todas{
        {QStringLiteral("Alumnos, Nuevo"),
         {cursosDeAlumnos,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Alumnos"));
              clicConMouse(w, QStringLiteral("Nuevo"));
              escribir(w, QStringLiteral("Apellido"), QStringLiteral("gómez"));
              escribir(w, QStringLiteral("Nombres"), QStringLiteral("juan"));
              // The course is typed into the combo, not picked, so the box must match the text to
              // a row itself.
              escribir(w, QStringLiteral("ComboCurso"), tecleado);
              clicConMouse(w, QStringLiteral("Guardar"));
              return w;
          },
          QStringLiteral("ComboCurso"), alumnosGuardados}},
        {QStringLiteral("Alumnos, Modificar"),
         {cursosDeAlumnos,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Alumnos"));
              // Loading Eva by her full entry and Enter, then "Modificar", puts her course in
              // ComboCurso before the new text is typed.
              escribir(w, QStringLiteral("ComboAlumnos"), QStringLiteral("RUIZ Eva   |   2B"));
              pulsar(Qt::Key_Return);
              clicConMouse(w, QStringLiteral("Modificar"));
              escribir(w, QStringLiteral("ComboCurso"), tecleado);
              clicConMouse(w, QStringLiteral("Guardar"));
              return w;
          },
          QStringLiteral("ComboCurso"), alumnosGuardados}},
        {QStringLiteral("Alumnos, Modificar, curso compartido"),
         {cursoCompartido,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Alumnos"));
              escribir(w, QStringLiteral("ComboAlumnos"), QStringLiteral("LUNA Ana   |   3CT"));
              pulsar(Qt::Key_Return);
              clicConMouse(w, QStringLiteral("Modificar"));
              // Nothing typed: the course box as the student was loaded.
              if (!tecleado.isEmpty())
                  escribir(w, QStringLiteral("ComboCurso"), tecleado);
              clicConMouse(w, QStringLiteral("Guardar"));
              return w;
          },
          QStringLiteral("ComboCurso"), alumnosGuardados}},
        {QStringLiteral("Cursos, Nuevo"),
         {secciones,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Cursos"));
              // Toolbar2(1) starts a new course; year 7 and identifier A are fixed, so only the
              // section typed changes the expected row, e.g. "7AB|B|Secundaria Básica|16".
              clicConMouse(w, QStringLiteral("Toolbar2(1)"));
              escribir(w, QStringLiteral("ComboAnio"), QStringLiteral("7"));
              escribir(w, QStringLiteral("ComboIdent"), QStringLiteral("A"));
              escribir(w, QStringLiteral("DescripCurso"), QStringLiteral("Séptimo A"));
              escribir(w, QStringLiteral("ComboSeccion"), tecleado);
              clicConMouse(w, QStringLiteral("BtonModifica"));
              return w;
          },
          QStringLiteral("ComboSeccion"), cursosGuardados}},
        {QStringLiteral("Cursos, Modificar"),
         {secciones,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Cursos"));
              // Toolbar2(2) edits the loaded course 1AS, so a new section shows in its code and in
              // its slots' rows.
              clicConMouse(w, QStringLiteral("Toolbar2(2)"));
              escribir(w, QStringLiteral("ComboSeccion"), tecleado);
              clicConMouse(w, QStringLiteral("BtonModifica"));
              return w;
          },
          QStringLiteral("ComboSeccion"), cursosGuardados}},
        {QStringLiteral("Buscar Docente, libro de firmas"),
         {libros,
          [](AppTemporal&, const QString& tecleado) { return lineaConDocente(abrir(QStringLiteral("FrmFirmas")), tecleado); },
          QStringLiteral("Ausente"),
          [](QWidget*) { return filasUnidas(QStringLiteral("select LF, Legajo, docente from firmas where Legajo < 90000 "
                                                     "order by id")); }}},
        {QStringLiteral("Buscar Docente, incentivo"),
         {libros,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Docentes"));
              // The incentive form is reached through ActDocente(2) and OpcionIncentivo(0);
              // ABMInc(0) with amount 1000 opens the teacher chooser.
              clicConMouse(w, QStringLiteral("ActDocente(2)"));
              clicConMouse(w, QStringLiteral("OpcionIncentivo(0)"));
              escribir(w, QStringLiteral("Text5"), QStringLiteral("1000"));
              clicConMouse(w, QStringLiteral("ABMInc(0)"));
              if (QWidget* abierto = aceptarDocente(tecleado))
                  return abierto;
              return w;
          },
          QStringLiteral("Ausente"),
          [](QWidget*) { return filasUnidas(QStringLiteral("select legajo, nombrescompletos from docentealiq")); }}},
        {QStringLiteral("Libro N°, Agregar Legajo"),
         {libros,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("FrmFirmas"));
              escribir(w, QStringLiteral("Combo1"), tecleado);
              clicConMouse(w, QStringLiteral("AgregarDoc"));
              // If AgregarDoc did not show FAgregar, the book typed was refused before any line
              // opened, so the focus is checked in Combo1 of this window.
              if (!control(w, QStringLiteral("FAgregar"))->isVisible())
                  return w;
              clicConMouse(w, QStringLiteral("Command4"));
              // Analía is always the teacher added, so the stored line only shows which book took
              // her.
              if (QWidget* abierto = aceptarDocente(QStringLiteral("GÓMEZ Analía | Legajo: 3")))
                  return abierto;
              clicConMouse(w, QStringLiteral("Command5(0)"));
              return w;
          },
          QStringLiteral("Combo1"), lineasGuardadas}},
        {QStringLiteral("Libro N°, línea abierta"),
         {libros,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("FrmFirmas"));
              clicConMouse(w, QStringLiteral("AgregarDoc"));
              clicConMouse(w, QStringLiteral("Command4"));
              aceptarDocente(QStringLiteral("GÓMEZ Analía | Legajo: 3"));
              // Locked, the book box takes no typing while the line is open.
              if (control(w, QStringLiteral("Combo1"))->isEnabled())
                  escribir(w, QStringLiteral("Combo1"), tecleado);
              clicConMouse(w, QStringLiteral("Command5(0)"));
              return w;
          },
          QStringLiteral("Combo1"), lineasGuardadas}},
        {QStringLiteral("Libro N°, Quitar de Libro"),
         {libros,
          [](AppTemporal& app, const QString& tecleado) {
              // The book number is typed before "SacardeLibro", so the removal acts on whatever
              // book that text names.
              QWidget* w = abrir(QStringLiteral("FrmFirmas"));
              escribir(w, QStringLiteral("Combo1"), tecleado);
              // A queued No answers the removal question, so nothing is removed and that question
              // is the last message; for book 2 it names "N° 1 - SOSA Rita".
              app.respuestas << QMessageBox::No;
              clicConMouse(w, QStringLiteral("SacardeLibro"));
              return w;
          },
          QStringLiteral("Combo1"), lineasGuardadas}},
        {QStringLiteral("Selecciona Alumno, acta"),
         {actas, [](AppTemporal&, const QString& tecleado) { return alumnoAlActa(tecleado, false); },
          QStringLiteral("Ausente"), actaGuardada}},
        {QStringLiteral("Selecciona Alumno, acta, con la flecha abajo"),
         {actas, [](AppTemporal&, const QString& tecleado) { return alumnoAlActa(tecleado, true); },
          QStringLiteral("Ausente"), actaGuardada}},
        {QStringLiteral("Agregar Ausentes"),
         {ausentes, [](AppTemporal&, const QString& tecleado) { return ausente(tecleado, false); },
          QStringLiteral("Ausente"), ausentesGuardados}},
        {QStringLiteral("Agregar Ausentes, con la flecha abajo"),
         {ausentes, [](AppTemporal&, const QString& tecleado) { return ausente(tecleado, true); },
          QStringLiteral("Ausente"), ausentesGuardados}},
        {QStringLiteral("Inasistencias Docentes"),
         {libros, [](AppTemporal&, const QString& tecleado) { return inasistencia(tecleado); },
          QStringLiteral("Ausente"),
          [](QWidget*) { return filasUnidas(QStringLiteral("select leg, ApellidoyN from InasistDocente")); }}},
        {QStringLiteral("Horario"),
         {materias,
          [](AppTemporal&, const QString& tecleado) {
              QWidget* w = abrir(QStringLiteral("Asistencia"));
              elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
              elegirMatematica(w);
              escribir(w, QStringLiteral("Materia(0)"), tecleado);
              clicConMouse(w, QStringLiteral("GuardaHorario"));
              return w;
          },
          QStringLiteral("Materia(0)"), horaGuardada}},
    };
    return todas;
}

// Success texts compared with the last message shown; a refused case must end with its refusal
// instead.
const QString AlumnoAgregado = QStringLiteral("Se ha agregado un nuevo alumno con éxito");
const QString AlumnoModificado =
    QStringLiteral("Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver los cambios");
const QString CursoAgregado = QStringLiteral("Se ha agregado el nuevo curso con éxito");
const QString CursoModificado = QStringLiteral("Se ha modificado el curso con éxito");
const QString LineaAgregada = QStringLiteral("Se ha agregado el Docente al Libro");
const QString HorarioGuardado = QStringLiteral("Se ha agregado/modificado el horario del curso seleccionado");
const QString DocenteNoValido = QStringLiteral("Debe seleccionar el nombre de un docente válido");

// Refusal for a text that names no row, e.g. ninguna("Tercero Z", "Curso") gives "No hay ninguna
// entrada \"Tercero Z\" en la lista de \"Curso\". Elija una de la lista."
QString ninguna(const QString& texto, const QString& caja)
{
    return QStringLiteral("No hay ninguna entrada \"%1\" en la lista de \"%2\". Elija una de la lista.").arg(texto, caja);
}

// Refusal for a text that names more than one row, quoting the text as typed and the box's label.
QString varias(const QString& texto, const QString& caja)
{
    return QStringLiteral("Hay más de una entrada \"%1\" en la lista de \"%2\". Elija de la lista la que corresponde.")
        .arg(texto, caja);
}

}

// Each slot seeds its own rows inside a local AppTemporal, so one test's rows never reach another.
class PruebasCajasDeFila : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each starts with Pantallas::fijarSinEspera(true)
    // whatever the one before left.
    void init() { Pantallas::fijarSinEspera(true); }

    // A list shows a text several rows have with each row's distinction, and
    // every other text as it is.
    void distinguidos_data()
    {
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<QStringList>("distinciones");
        QTest::addColumn<QStringList>("mostrados");

        // With every text different the distinctions are not used.
        QTest::newRow("all different") << QStringList{"Primero A", "Segundo B"} << QStringList{"1A", "2B"}
                                       << QStringList{"Primero A", "Segundo B"};
        // Each repeated text gets " (distinction)" appended, so "Primero A" twice becomes "Primero
        // A (1AS)" and "Primero A (1AB)" while "Segundo B" stays bare.
        QTest::newRow("two of one text") << QStringList{"Primero A", "Segundo B", "Primero A"}
                                         << QStringList{"1AS", "2B", "1AB"}
                                         << QStringList{"Primero A (1AS)", "Segundo B", "Primero A (1AB)"};
        // "NÚÑEZ Ana" and "nunez ana " count as one text, so both get suffixes, each on its own
        // spelling: the trailing blank stays, giving "nunez ana  (Leg. 2)". "NUÑO Ana" differs and
        // stays bare.
        QTest::newRow("case, accents and blanks at the ends aside")
            << QStringList{"NÚÑEZ Ana", "nunez ana ", "NUÑO Ana"} << QStringList{"Leg. 1", "Leg. 2", "Leg. 3"}
            << QStringList{"NÚÑEZ Ana (Leg. 1)", "nunez ana  (Leg. 2)", "NUÑO Ana"};
        // A repeat whose distinction is empty is shown without parentheses.
        QTest::newRow("a row with no distinction") << QStringList{"Historia", "Historia"}
                                                   << QStringList{"Ruiz Eva", ""}
                                                   << QStringList{"Historia (Ruiz Eva)", "Historia"};
    }

    void distinguidos()
    {
        QFETCH(QStringList, textos);
        QFETCH(QStringList, distinciones);
        QFETCH(QStringList, mostrados);
        QCOMPARE(CajaDeFila::distinguidos(textos, distinciones), mostrados);
    }

    // A student of a course whose description another shares, opened for
    // "Modificar" with nothing typed: the course box shows the entry it was
    // loaded with, and leaving asks nothing.
    void cargadoSinCambios()
    {
        AppTemporal app;
        cursoCompartido();
        QWidget* w = abrir(QStringLiteral("Alumnos"));
        escribir(w, QStringLiteral("ComboAlumnos"), QStringLiteral("LUNA Ana   |   3CT"));
        pulsar(Qt::Key_Return);
        clicConMouse(w, QStringLiteral("Modificar"));
        // The course shows its distinguished entry "Tercero C (3CT)" because 3CS shares its
        // description.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ComboCurso"))->currentText(), QStringLiteral("Tercero C (3CT)"));
        // Escape closes the window without any message, so the untouched box asked nothing.
        pulsar(Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // A subject two slots of the course share, typed and confirmed with
    // Enter, names no one slot: Enter refuses it, the hour shows no teacher,
    // and neither "Guardar Horario" nor the day's print takes it.
    void horaDeDosRanuras()
    {
        AppTemporal app;
        materias();
        QWidget* w = abrir(QStringLiteral("Asistencia"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegirMatematica(w);
        escribir(w, QStringLiteral("Materia(0)"), QStringLiteral("historia"));
        // Enter alone refuses "historia", naming the box "1°Hora", because slots 3 and 4 both
        // carry Historia.
        pulsar(Qt::Key_Return);
        const QString mensaje = varias(QStringLiteral("historia"), QStringLiteral("1°Hora"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("Materia(0)")));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Docent(0)"))->text(), QString());
        // Each of the two buttons reads the box again and shows the same refusal.
        for (const char* boton : {"GuardaHorario", "btonImprimir"})
            clicConMouse(w, QString::fromLatin1(boton));
        // Three identical messages: one from Enter, one from "Guardar Horario", one from the
        // print.
        QCOMPARE(app.textosMensajes(), (QStringList{mensaje, mensaje, mensaje}));
        QVERIFY(!pantalla(QStringLiteral("frmReporte")));
        // No hour-one row was stored and the teacher label is empty.
        QCOMPARE(horaGuardada(w), QStringList{"docente: "});
    }

    void cajas_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QStringList>("guardado");
        // cajas() reads the last one through value(size - 1), so an empty QString here means no
        // message at all.
        QTest::addColumn<QString>("mensaje");  // the last one shown
        QTest::addColumn<bool>("rechazado");

        // One row: the case (screen and action) with what is typed, what ends stored and the last message.
        const auto fila = [](const char* caso, const char* nombre, const char* tecleado, const QStringList& guardado,
                             const QString& mensaje, bool rechazado) {
            // Rows are named "case: row name", and the case name is also the key cajas() looks up.
            QTest::addRow("%s: %s", caso, nombre)
                << QString::fromUtf8(caso) << QString::fromUtf8(tecleado) << guardado << mensaje << rechazado;
        };
        // The rows of one case.
        const auto filasDe = [&fila](const char* caso) {
            // Binds one case name so its rows only give the row name, text, stored rows, message
            // and refusal.
            return [&fila, caso](const char* nombre, const char* tecleado, const QStringList& guardado,
                                 const QString& mensaje, bool rechazado) {
                fila(caso, nombre, tecleado, guardado, mensaje, rechazado);
            };
        };
        // Eva as seeded and the new student as the expected rows show him stored: surname in
        // capitals, course 1A.
        const QString ruiz2B = QStringLiteral("2B|Segundo B|RUIZ Eva   |   2B");
        const QString gomez1A = QStringLiteral("1A|Primero A|GÓMEZ Juan   |   1A");
        const auto nuevo = filasDe("Alumnos, Nuevo");
        nuevo("exact entry", "Primero A", {ruiz2B, gomez1A}, AlumnoAgregado, false);
        nuevo("other case", "PRIMERO a", {ruiz2B, gomez1A}, AlumnoAgregado, false);
        nuevo("other accents", "Prímero Á", {ruiz2B, gomez1A}, AlumnoAgregado, false);
        // A course that matches nothing leaves only Eva stored.
        nuevo("names nothing", "Tercero Z", {ruiz2B}, ninguna("Tercero Z", "Curso"), true);
        // "tercero c" matches both 3CS and 3CT, so it is refused as naming several.
        nuevo("names two courses", "tercero c", {ruiz2B}, varias("tercero c", "Curso"), true);
        // The distinguished entry, as the list shows it, names 3CT alone and is stored.
        nuevo("one of two courses of one description", "Tercero C (3CT)",
              {ruiz2B, QStringLiteral("3CT|Tercero C|GÓMEZ Juan   |   3CT")}, AlumnoAgregado, false);
        // A blank box gets the screen's own message, not the "ninguna" one.
        nuevo("blank", "", {ruiz2B}, "Debe seleccionar el Curso del Alumno", true);

        const auto modificar = filasDe("Alumnos, Modificar");
        const QStringList ruiz1A{QStringLiteral("1A|Primero A|RUIZ Eva   |   1A")};
        modificar("another course", "Primero A", ruiz1A, AlumnoModificado, false);
        modificar("another course, other case", "primero a", ruiz1A, AlumnoModificado, false);
        modificar("its own course", "Segundo B", {ruiz2B}, AlumnoModificado, false);
        modificar("names nothing", "Tercero Z", {ruiz2B}, ninguna("Tercero Z", "Curso"), true);
        modificar("names two courses", "Tercero C", {ruiz2B}, varias("Tercero C", "Curso"), true);
        modificar("blank", "", {ruiz2B}, "Debe seleccionar el Curso del Alumno", true);

        const auto compartido = filasDe("Alumnos, Modificar, curso compartido");
        const auto luna = [&ruiz2B](const char* curso) {
            return QStringList{ruiz2B, QStringLiteral("%1|Tercero C|LUNA Ana   |   %1").arg(QLatin1String(curso))};
        };
        // Nothing typed keeps 3CT and saves without asking, though the description alone would be
        // refused.
        compartido("its course untouched", "", luna("3CT"), AlumnoModificado, false);
        compartido("the other course of its description", "Tercero C (3CS)", luna("3CS"), AlumnoModificado, false);
        compartido("its own course's entry, other case", "tercero c (3ct)", luna("3CT"), AlumnoModificado, false);
        // Typing the bare description is refused even though the loaded course is one of the two
        // it names.
        compartido("the description alone", "Tercero C", luna("3CT"), varias("Tercero C", "Curso"), true);

        // Course 1AS as seeded, with its sixteen slots matching.
        const QString primero = QStringLiteral("1AS|S|Secundaria Superior|16");
        const QString septimo = QStringLiteral("7AB|B|Secundaria Básica|16");
        const auto cursoNuevo = filasDe("Cursos, Nuevo");
        cursoNuevo("exact entry", "Secundaria Básica", {primero, septimo}, CursoAgregado, false);
        cursoNuevo("other case and accents", "secundaria basica", {primero, septimo}, CursoAgregado, false);
        cursoNuevo("names nothing", "Secundaria Tecnica", {primero}, ninguna("Secundaria Tecnica", "Sección"), true);
        // "Tecnica" matches both Técnica sections, T and U.
        cursoNuevo("names two sections", "Tecnica", {primero}, varias("Tecnica", "Sección"), true);
        cursoNuevo("blank", "", {primero}, "Debe seleccionar una sección de la lista", true);

        const auto cursoModificado = filasDe("Cursos, Modificar");
        // Moving 1AS to Secundaria Básica stores it as 1AB, and its sixteen slots follow.
        cursoModificado("another section, no accent", "Secundaria Basica",
                        {QStringLiteral("1AB|B|Secundaria Básica|16")}, CursoModificado, false);
        cursoModificado("its own section, other case", "secundaria superior", {primero}, CursoModificado, false);
        cursoModificado("names nothing", "Secundaria Tecnica", {primero}, ninguna("Secundaria Tecnica", "Sección"),
                        true);
        cursoModificado("blank", "", {primero}, "Debe seleccionar una sección de la lista", true);

        // The two seeded lines; an accepted teacher adds a third line in book 1.
        const QStringList lineas{QStringLiteral("1|7|PAZ Luis"), QStringLiteral("2|8|SOSA Rita")};
        const auto buscaDocente = filasDe("Buscar Docente, libro de firmas");
        const QString conAnalia = QStringLiteral("1|3|GÓMEZ Analía");
        buscaDocente("exact entry", "GÓMEZ Analía | Legajo: 3", lineas + QStringList{conAnalia}, LineaAgregada,
                     false);
        buscaDocente("other case", "gómez analía | legajo: 3", lineas + QStringList{conAnalia}, LineaAgregada, false);
        buscaDocente("other accents", "GOMEZ ANALIA | LEGAJO: 3", lineas + QStringList{conAnalia}, LineaAgregada,
                     false);
        // Typing the same text Enter found stores Ana, legajo 2.
        buscaDocente("the one found", "GÓMEZ Ana | Legajo: 2", lineas + QStringList{"1|2|GÓMEZ Ana"}, LineaAgregada,
                     false);
        // Legajo 9 belongs to no teacher, so no line is added.
        buscaDocente("names nothing", "GÓMEZ Analía | Legajo: 9", lineas, DocenteNoValido, true);
        buscaDocente("blank", "", lineas, "Debe seleccionar un Docente para continuar", true);

        const auto incentivo = filasDe("Buscar Docente, incentivo");
        // No message follows an accepted incentive teacher; the row stores legajo and full name.
        incentivo("exact entry", "GÓMEZ Analía | Legajo: 3", {"3|GÓMEZ Analía | Legajo: 3"}, QString(), false);
        incentivo("other accents", "gomez analia | legajo: 3", {"3|GÓMEZ Analía | Legajo: 3"}, QString(), false);
        incentivo("names nothing", "GÓMEZ Analía | Legajo: 9", {}, DocenteNoValido, true);
        incentivo("blank", "", {}, "Debe seleccionar un Docente para continuar", true);

        const QStringList enLibros{QStringLiteral("1|PAZ Luis"), QStringLiteral("2|SOSA Rita")};
        const char* agregar = "Libro N°, Agregar Legajo";
        const QString enLibro1 = QStringLiteral("1|GÓMEZ Analía");
        const QString enLibro2 = QStringLiteral("2|GÓMEZ Analía");
        fila(agregar, "the book loaded", "1", enLibros + QStringList{enLibro1, "libro 1: PAZ Luis, GÓMEZ Analía"},
              LineaAgregada, false);
        fila(agregar, "another book", "2", enLibros + QStringList{enLibro2, "libro 2: SOSA Rita, GÓMEZ Analía"},
              LineaAgregada, false);
        // Blanks around the number are ignored: " 2 " names book 2.
        fila(agregar, "blanks around", " 2 ", enLibros + QStringList{enLibro2, "libro 2: SOSA Rita, GÓMEZ Analía"},
              LineaAgregada, false);
        // A number names its book however it is written.
        fila(agregar, "the book loaded, a zero before", "01",
              enLibros + QStringList{enLibro1, "libro 1: PAZ Luis, GÓMEZ Analía"}, LineaAgregada, false);
        fila(agregar, "another book, zeros before", "002",
              enLibros + QStringList{enLibro2, "libro 2: SOSA Rita, GÓMEZ Analía"}, LineaAgregada, false);
        // After the refusal the box still shows 7 while the roster keeps book 1's "PAZ Luis".
        fila(agregar, "names no book", "7", enLibros + QStringList{"libro 7: PAZ Luis"},
              ninguna("7", "Libro de Firmas N°"), true);
        fila(agregar, "blank", "", enLibros + QStringList{"libro : PAZ Luis"},
              "Debe elegir un libro de la lista de \"Libro de Firmas N°\".", true);

        // Combo1 is locked while the line is open, so "2" is never typed and the line lands in
        // book 1.
        fila("Libro N°, línea abierta", "another book typed", "2",
              enLibros + QStringList{enLibro1, "libro 1: PAZ Luis, GÓMEZ Analía"}, LineaAgregada, false);

        const char* quitar = "Libro N°, Quitar de Libro";
        fila(quitar, "another book: asked about its line", "2", enLibros + QStringList{"libro 2: SOSA Rita"},
              "¿ESTA SEGURO DE ELIMINAR EL DOCENTE DEL LIBRO?\n\nN° 1 - SOSA Rita", false);
        // The refusal comes before any question, so no queued answer is used.
        fila(quitar, "names no book", "7", enLibros + QStringList{"libro 7: PAZ Luis"},
              ninguna("7", "Libro de Firmas N°"), true);

        const char* alumnoActa = "Selecciona Alumno, acta";
        fila(alumnoActa, "exact entry", "LOPEZ Ana   |   1A", {"1201|LOPEZ Ana"}, QString(), false);
        fila(alumnoActa, "other case", "lopez ana   |   1a", {"1201|LOPEZ Ana"}, QString(), false);
        // A name matching no student leaves the sheet empty.
        fila(alumnoActa, "names nothing", "NADIE   |   1A", {}, "Debe seleccionar el nombre de un alumno válido", true);
        fila(alumnoActa, "blank", "", {}, "Debe seleccionar un alumno del listado", true);
        // The arrow key picks the second of the two PAZ Ana, legajo 1601.
        fila("Selecciona Alumno, acta, con la flecha abajo", "the second of two of one name", "PAZ Ana   |   1A",
             {"1601|PAZ Ana"}, QString(), false);

        const char* ausente = "Agregar Ausentes";
        fila(ausente, "exact entry", "LOPEZ Eva   |   1AS", {"203|LOPEZ|LOPEZ Eva   |   1AS"}, QString(), false);
        fila(ausente, "names nothing", "NADIE   |   1AS", {}, "Debe seleccionar el nombre de un alumno válido", true);
        fila(ausente, "blank", "", {}, "Debe seleccionar un alumno del listado", true);
        // The arrow key picks legajo 202, the second of the two.
        fila("Agregar Ausentes, con la flecha abajo", "the second of two of one name", "PAZ Ana   |   1AS",
             {"202|PAZ|PAZ Ana   |   1AS"}, QString(), false);

        const char* docenteAusente = "Inasistencias Docentes";
        const QString creada = QStringLiteral("La Inasistencia ha sido Creada satisfactoriamente");
        fila(docenteAusente, "exact entry", "GÓMEZ Analía | Legajo: 3", {"3|GÓMEZ Analía"}, creada, false);
        fila(docenteAusente, "other accents", "gomez analia | legajo: 3", {"3|GÓMEZ Analía"}, creada, false);
        fila(docenteAusente, "names nothing", "GÓMEZ Analía | Legajo: 9", {}, DocenteNoValido, true);
        // A blank teacher gets this screen's own message, distinct from "Debe seleccionar un
        // Docente para continuar".
        fila(docenteAusente, "blank", "", {}, "Debe agregar el nombre de un docente", true);

        // Every accepted hour ends with HorarioGuardado and is not refused.
        const auto hora = [&fila](const char* nombre, const char* tecleado, const QStringList& guardado) {
            fila("Horario", nombre, tecleado, guardado, HorarioGuardado, false);
        };
        hora("the subject picked", "Matemática", {"Matemática|Pérez Juan", "docente: Pérez Juan"});
        hora("another subject, other case", "lengua", {"Lengua|López Ana", "docente: López Ana"});
        hora("other accents", "Léngua", {"Lengua|López Ana", "docente: López Ana"});
        // Refused as naming two slots; nothing is stored for hour one and the label stays empty.
        fila("Horario", "a subject of two slots", "HISTORIA", {"docente: "}, varias("HISTORIA", "1°Hora"), true);
        // The distinguished entry names slot 4 and stores its teacher, Díaz Luis.
        hora("the second slot of a subject, as listed", "Historia (Díaz Luis)",
             {"Historia|Díaz Luis", "docente: Díaz Luis"});
        // A subject no slot of the course has is stored with an empty teacher, "Astronomía|".
        hora("no subject of the course", "Astronomía", {"Astronomía|", "docente: "});
        // A blank hour is stored too, as an empty subject and teacher, "|".
        hora("blank", "", {"|", "docente: "});
    }

    void cajas()
    {
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        QFETCH(QStringList, guardado);
        QFETCH(QString, mensaje);
        QFETCH(bool, rechazado);
        const Caja& c = ::cajas()[caja];
        AppTemporal app;
        // The case's rows are added only after app exists, once per data row.
        c.escuela();
        // The returned window is where the refused box's focus is searched.
        QWidget* w = c.guardar(app, tecleado);
        QVERIFY(w);
        QCOMPARE(c.guardado(w), guardado);
        // value(size - 1) gives the last message, or an empty QString when none was shown, since
        // index -1 is out of range.
        QCOMPARE(app.textosMensajes().value(app.mensajes.size() - 1), mensaje);
        if (!rechazado)
            return;
        QWidget* foco = QApplication::focusWidget();
        QWidget* enCaja = control(w, c.caja);
        // The focus may sit in a child of the box, such as an editable combo's line edit; the
        // failure message names the focused widget or "nada".
        QVERIFY2(foco == enCaja || enCaja->isAncestorOf(foco), qPrintable(foco ? foco->objectName() : "nada"));
    }
};

KOLMO_TEST_MAIN(PruebasCajasDeFila)
#include "tst_cajasdefila.moc"
