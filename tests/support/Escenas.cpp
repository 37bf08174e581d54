/*
 * Builds the scenes the edit tests start from and the helpers that read their results. Each Escena
 * is a recipe: a lambda that opens a screen, starts an edit and types into it, plus the query, the
 * stored value before and after saving, and the controls that make up the edit. abrirEscena resets
 * the school data, runs the lambda and then calls asentar. estadoDe and diferencia turn a window
 * into sorted "name: content" lines and compare two such snapshots. volcado dumps the database for
 * the same kind of comparison. escenaDeEdicion looks a scene up by name across both lists and
 * stops the run when none matches.
 */
#include "support/Escenas.h"

#include "support/Anfitriones.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/FechaOpcional.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Clicks the cell of the named QTableWidget, then types the value with a newline after it. The
// cell is therefore entered and the line ended by the same keystrokes a user would type.
void escribirEnCelda(QWidget* w, const QString& grilla, int fila, int columna, const QString& valor)
{
    clicEnCelda(control<QTableWidget>(w, grilla), fila, columna);
    teclear(valor + QStringLiteral("\n"));
}

// Hands back the same window after typing, so the helpers nest, as in
// conEscrito(conClic(abrir(...), button), box, text).
QWidget* conEscrito(QWidget* w, const QString& caja, const QString& texto)
{
    escribir(w, caja, texto);
    return w;
}

// The row of a list panel modified, its name retyped.
Escena listaPanel(const QString& pantalla, const QString& panel, const QString& consulta, const QString& almacenado)
{
    // A list-panel scene takes its name from the screen. BtonModifSecc opens the edit, TextNomSecc
    // is retyped as "Zeta", and the same "Zeta" is the value expected after the save. Only the
    // panel counts as the edit's area, and no control is excluded from it.
    return {pantalla,
            [pantalla] {
                // The screen name is captured by value because the lambda runs later, when a test
                // opens the scene, long after listaPanel has returned.
                return conEscrito(conClic(abrir(pantalla), QStringLiteral("BtonModifSecc")), QStringLiteral("TextNomSecc"),
                                  QStringLiteral("Zeta"));
            },
            QStringLiteral("TextNomSecc"),
            QStringLiteral("Zeta"),
            {panel},
            {},
            consulta,
            almacenado,
            QStringLiteral("Zeta")};
}

// Course scenes get the name "Cursos, " plus the given label, and expect the typed text to be
// stored after the save. A caller whose stored value differs from the typed one overwrites
// guardado afterwards.
Escena cursos(const QString& nombre, const std::function<QWidget*()>& abrirEdicion, const QString& caja,
              const QString& tecleado, const QString& area, const QString& consulta, const QString& almacenado)
{
    return {QStringLiteral("Cursos, ") + nombre,
            [abrirEdicion, caja, tecleado] { return conEscrito(abrirEdicion(), caja, tecleado); },
            caja,
            tecleado,
            {area},
            {},
            consulta,
            almacenado,
            tecleado};
}

// Course 1AS chosen in the list, then the toolbar's button.
QWidget* cursoElegido(const QString& boton)
{
    QWidget* w = abrir(QStringLiteral("Cursos"));
    auto* lista = control<QTreeWidget>(w, QStringLiteral("ListCursos"));
    // The first course becomes current by a direct call on the tree, not by a click, so only the
    // toolbar button that follows is real input.
    lista->setCurrentItem(lista->topLevelItem(0));
    return conClic(w, boton);
}

// The grade sheet of 1AS Lengua with an 8 typed for BRAVO Ana in "1° Trim.".
QWidget* notaTecleada()
{
    QWidget* w = abrir(QStringLiteral("Notas"));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
    // Row 0, column 2 is the cell the scene's columna later names, so the typed 8 and the checked
    // column agree.
    escribirEnCelda(w, QStringLiteral("MSFlexGrid1"), 0, 2, QStringLiteral("8"));
    return w;
}

// The report-card data of 1AS, first trimester, with 3 absences typed for BRAVO Ana.
QWidget* boletinTecleado()
{
    // The menu entry is clicked before any choice, because the course and trimester combos being
    // chosen are the ones it brings up.
    QWidget* w = conClic(abrir(QStringLiteral("Notas")), QStringLiteral("MenuNotas(5)"));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));
    escribirEnCelda(w, QStringLiteral("MSFlexGrid2"), 0, 2, QStringLiteral("3"));
    return w;
}

}

QWidget* conLinea(const QString& boton)
{
    // The signature book is prepared before the window opens, so the roster loaded at opening
    // already holds its single line.
    libroDeUnaLinea();
    QWidget* w = abrir(QStringLiteral("FrmFirmas"));
    auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
    nomina->setCurrentItem(nomina->topLevelItem(0));
    return conClic(w, boton);
}

// The checks run from the most specific kind down: combo, line edit, then any spin box, which
// covers date edits. Grids and trees report their first row, with cells joined by '|'. For
// example, cells "BRAVO Ana", empty and "8" give "BRAVO Ana||8". Any other widget yields an empty
// string.
QString textoDe(QWidget* caja)
{
    if (auto* combo = qobject_cast<QComboBox*>(caja))
        return combo->currentText();
    if (auto* linea = qobject_cast<QLineEdit*>(caja))
        return linea->text();
    if (auto* fecha = qobject_cast<QAbstractSpinBox*>(caja))
        return fecha->text();
    QStringList fila;
    if (auto* grilla = qobject_cast<QTableWidget*>(caja)) {
        // The row count sits in the loop condition, so an empty grid yields "" without reading row
        // 0. A missing item still adds an empty cell, which keeps the later columns in place.
        for (int c = 0; grilla->rowCount() > 0 && c < grilla->columnCount(); ++c)
            fila << (grilla->item(0, c) ? grilla->item(0, c)->text() : QString());
    } else if (auto* lista = qobject_cast<QTreeWidget*>(caja); lista && lista->topLevelItemCount() > 0) {
        // A tree with no top-level items leaves the list empty, so the result is "".
        fila = filaLista(lista->topLevelItem(0));
    }
    return fila.join(QLatin1Char('|'));
}

namespace {

// What one control shows, empty for one that shows nothing of its own.
QString contenido(QWidget* c)
{
    // A combo reports its choice and its number of entries, as in "Lengua de 5", so a refilled
    // list shows up even when the choice stays the same. Checkable buttons and group boxes get "
    // [x]" or " [ ]". Tab widgets and stacks give only their page index; the controls on a page
    // are visited on their own by estadoDe.
    if (auto* f = qobject_cast<QDateTimeEdit*>(c))
        return f->text();
    if (auto* combo = qobject_cast<QComboBox*>(c))
        return QStringLiteral("%1 de %2").arg(combo->currentText()).arg(combo->count());
    if (auto* linea = qobject_cast<QLineEdit*>(c))
        return linea->text();
    if (auto* etiqueta = qobject_cast<QLabel*>(c))
        return etiqueta->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text() + (b->isCheckable() ? QString::fromLatin1(b->isChecked() ? " [x]" : " [ ]") : QString());
    if (auto* texto = qobject_cast<QPlainTextEdit*>(c))
        return texto->toPlainText();
    if (auto* t = qobject_cast<QTabWidget*>(c))
        return QString::number(t->currentIndex());
    if (auto* pila = qobject_cast<QStackedWidget*>(c))
        return QString::number(pila->currentIndex());
    if (auto* g = qobject_cast<QGroupBox*>(c))
        return g->title() + (g->isCheckable() ? QString::fromLatin1(g->isChecked() ? " [x]" : " [ ]") : QString());
    QStringList filas;
    // Every row is listed here, not only the first: cells are joined by '|' and rows by " / ". A
    // control of none of these kinds returns "", which estadoDe drops when the control has no
    // name.
    if (auto* grilla = qobject_cast<QTableWidget*>(c)) {
        for (int f = 0; f < grilla->rowCount(); ++f) {
            QStringList celdas;
            for (int col = 0; col < grilla->columnCount(); ++col)
                celdas << (grilla->item(f, col) ? grilla->item(f, col)->text() : QString());
            filas << celdas.join(QLatin1Char('|'));
        }
    } else if (auto* arbol = qobject_cast<QTreeWidget*>(c)) {
        for (int f = 0; f < arbol->topLevelItemCount(); ++f)
            filas << filaLista(arbol->topLevelItem(f)).join(QLatin1Char('|'));
    } else if (auto* lista = qobject_cast<QListWidget*>(c)) {
        for (int f = 0; f < lista->count(); ++f)
            filas << lista->item(f)->text();
    }
    return filas.join(QStringLiteral(" / "));
}

// What a screen changes by itself, whatever the user does: the bells'
// clock, which shows the time each second.
bool cambiaSolo(const QWidget* c)
{
    // The match is by object name alone, so any control called HoraActual is left out, whatever
    // its kind.
    return c->objectName() == QLatin1String("HoraActual");
}

// The parts of a larger control (a combo's line, a date's, a strip's bar)
// show through it.
bool parteDeOtro(const QWidget* c)
{
    // A combo's or spin box's inner editor is skipped because its parent already reports that
    // text. A tab bar is skipped because its QTabWidget reports the index. For the tab bar the
    // test is on the control itself, not on its parent.
    const QWidget* p = c->parentWidget();
    return qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
        || qobject_cast<const QTabBar*>(c);
}

}

QStringList estadoDe(QWidget* ventana, bool conAspecto, const QList<QWidget*>& salvo)
{
    QStringList estado;
    // findChildren reaches every descendant. isVisible is false under a hidden ancestor, so
    // controls on pages not shown are left out, and controls whose window is a separate top-level
    // window are left out too.
    for (QWidget* c : ventana->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->window() != ventana || parteDeOtro(c) || cambiaSolo(c))
            continue;
        // A control is excluded when an entry of salvo is the control itself or one of its
        // ancestors. Null entries match nothing.
        const auto bajo = [c](const QWidget* s) { return s && (s == c || s->isAncestorOf(c)); };
        if (std::any_of(salvo.cbegin(), salvo.cend(), bajo))
            continue;
        const QString visto = contenido(c);
        // The enabled state is added only when conAspecto is set, and only as a mark on disabled
        // controls; enabled ones add nothing.
        const QString aspecto = conAspecto && !c->isEnabled() ? QStringLiteral(" (inhabilitado)") : QString();
        // A control with no name is told by what it shows, under the nearest one named.
        QString nombre = c->objectName();
        // An unnamed control that shows nothing is dropped. Otherwise it takes the name of its
        // nearest named ancestor, or the window's, plus its class, as in "Frame3/QLabel: Curso".
        if (nombre.isEmpty()) {
            if (visto.isEmpty())
                continue;
            const QWidget* p = c->parentWidget();
            while (p && p != ventana && p->objectName().isEmpty())
                p = p->parentWidget();
            nombre = (p ? p->objectName() : QString()) + QLatin1Char('/') + QLatin1String(c->metaObject()->className());
        }
        estado << nombre + QStringLiteral(": ") + visto + aspecto;
    }
    // Sorting makes the lines independent of the order findChildren returns, so two snapshots of
    // the same screen compare equal line for line.
    estado.sort();
    return estado;
}

// Lines are compared by membership, not by position, and those removed come before those added.
// For example, ["Text1: a"] against ["Text1: b"] gives "- Text1: a; + Text1: b". Equal sets give
// "".
QString diferencia(const QStringList& antes, const QStringList& despues)
{
    QStringList lineas;
    for (const QString& l : antes) {
        if (!despues.contains(l))
            lineas << QStringLiteral("- ") + l;
    }
    for (const QString& l : despues) {
        if (!antes.contains(l))
            lineas << QStringLiteral("+ ") + l;
    }
    return lineas.join(QStringLiteral("; "));
}

QStringList volcado(const QStringList& variables)
{
    QStringList filas;
    Recordset tablas(Module1::BaseDatos);
    // Only the user tables are listed, in name order; SQLite's own sqlite_ tables are left out.
    tablas.openQuery(QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite_%' "
                                    "order by name"));
    for (; !tablas.eof(); tablas.moveNext()) {
        const QString tabla = tablas.field(0).toText();
        Recordset rs(Module1::BaseDatos);
        // The table name is double-quoted so any name is accepted as an identifier. Rows come in
        // rowid order, so two dumps of unchanged data match line for line.
        rs.openQuery(QStringLiteral("select * from \"%1\" order by rowid").arg(tabla));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList columnas;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const QString valor = rs.field(i).toText();
                const QString columna = tabla + QLatin1Char('.') + rs.fieldName(i);
                // A "table.column" named in variables, matched case-insensitively, becomes "*"
                // when set and "" when empty. A salted hash that differs on each save therefore
                // still compares equal.
                const bool variable = variables.contains(columna, Qt::CaseInsensitive);
                columnas << (variable ? QString::fromLatin1(valor.isEmpty() ? "" : "*") : valor);
            }
            // Each row becomes one line such as "Pass: rosa|*", the table name first and the
            // columns joined by '|'.
            filas << tabla + QStringLiteral(": ") + columnas.join(QLatin1Char('|'));
        }
    }
    return filas;
}

QString almacenado(const Escena& e)
{
    // Only the first column of the first row is kept. QList::value returns an empty string when
    // the query yields no rows.
    return filasConsulta(e.consulta, {}, {QStringLiteral("v")}).value(0).value(0);
}

int preguntas(const QStringList& textos)
{
    int n = 0;
    // Each text counts at most once, however often it repeats the phrase. The match is
    // case-sensitive.
    for (const QString& t : textos)
        n += t.contains(QStringLiteral("DESEA GUARDAR ANTES DE"));
    return n;
}

QPointer<QWidget> abrirEscena(const Escena& e)
{
    // Resetting the school and adding the second course before opening gives every scene the same
    // starting data.
    escuelaChica();
    segundoCurso();
    // QPointer turns null if the window is deleted later. asentar runs only when the lambda
    // actually returned a window.
    QPointer<QWidget> w = e.abrir();
    if (w)
        asentar();
    return w;
}

QList<Escena> escenasDeEdicion()
{
    QList<Escena> lista;
    lista << listaPanel(QStringLiteral("Autoridades"), QStringLiteral("PanelAutoridad"),
                        QStringLiteral("select nombreyape as v from autoridades"), QStringLiteral("Marta Ruiz"))
          << listaPanel(QStringLiteral("Institucion"), QStringLiteral("PanelSeccion"),
                        QStringLiteral("select nombreseccion as v from secciones"), QStringLiteral("Secundaria"));
    // The Alumnos scene lists Sanciones under fuera: it lies inside the frame of the edit area yet
    // still replaces the edit. The coalesce turns a null phone into "", the empty value expected
    // before the save.
    lista << Escena{QStringLiteral("Alumnos"),
                    [] { return conEscrito(conClic(alumnoCargado(), QStringLiteral("Modificar")), QStringLiteral("Telef"),
                                           QStringLiteral("7777-A")); },
                    QStringLiteral("Telef"),
                    QStringLiteral("7777-A"),
                    {QStringLiteral("FrameLegajos"), QStringLiteral("Toolbar1")},
                    {QStringLiteral("Sanciones")},
                    QStringLiteral("select coalesce(telefono, '') as v from alumnos where legajo = 701"),
                    QString(),
                    QStringLiteral("7777-A")};
    lista << Escena{QStringLiteral("FrmDocentes"),
                    [] {
                        // A second teacher row is added before the screen opens. The query still
                        // reads legajo 5, not the added 6.
                        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                                    {6, "MORA", "Eva", "MORA Eva | Legajo: 6"});
                        return conEscrito(conClic(docenteCargado(), QStringLiteral("Toolbar2(2)")),
                                          QStringLiteral("LugarNac"), QStringLiteral("SALTA"));
                    },
                    QStringLiteral("LugarNac"),
                    QStringLiteral("SALTA"),
                    {QStringLiteral("Frame1"), QStringLiteral("Toolbar1")},
                    {},
                    QStringLiteral("select coalesce(lugarnacimiento, '') as v from docentes where legajo = 5"),
                    QString(),
                    QStringLiteral("SALTA")};
    // These three course scenes differ only in how the edit is opened, which box is typed into and
    // the query that checks it.
    lista << cursos(QStringLiteral("curso"), [] { return cursoElegido(QStringLiteral("Toolbar2(2)")); },
                    QStringLiteral("DescripCurso"), QStringLiteral("SEGUNDO B"), QStringLiteral("Frame3"),
                    QStringLiteral("select descrip as v from cursos where cod = '1AS'"), QStringLiteral("Primero A"))
          << cursos(QStringLiteral("asignación"), [] { return cursoElegido(QStringLiteral("Toolbar2(5)")); },
                    QStringLiteral("Doc1"), QStringLiteral("LÓPEZ Juan"), QStringLiteral("Frame5"),
                    QStringLiteral("select coalesce(docente, '') as v from asignamat where cod = '1AS' and ordenmat = 1"),
                    QString())
          << cursos(QStringLiteral("asignatura"),
                    [] {
                        QWidget* w = conClic(asignaturas(), QStringLiteral("Toolbar1(1)"));
                        escribir(w, QStringLiteral("AbrevAsignat"), QStringLiteral("MAT"));
                        escribir(w, QStringLiteral("Abrev2Asig"), QStringLiteral("Mate"));
                        return w;
                    },
                    QStringLiteral("NomAsignat"), QStringLiteral("MATEMATICA"), QStringLiteral("Frame4"),
                    QStringLiteral("select count(*) as v from materias where materia = 'MATEMATICA'"),
                    QStringLiteral("0"));
    // The subject scene's query counts rows, so after the save the expected value is "1", not the
    // typed name.
    lista.last().guardado = QStringLiteral("1");
    // The scene picks the course, then types the date into row 0, column 1 of the grid. The two
    // command buttons count as part of the edit's area.
    lista << Escena{QStringLiteral("OtrosForm, fechas de examen"),
                    [] {
                        QWidget* w = conClic(abrir(QStringLiteral("OtrosForm")), QStringLiteral("Toolbar1(5)"));
                        elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
                        escribirEnCelda(w, QStringLiteral("MSFlexGrid1"), 0, 1, QStringLiteral("10/12/2024"));
                        return w;
                    },
                    QStringLiteral("MSFlexGrid1"),
                    QStringLiteral("10/12/2024"),
                    {QStringLiteral("MSFlexGrid1"), QStringLiteral("Command2"), QStringLiteral("Command3")},
                    {},
                    QStringLiteral("select coalesce(fechadic, '') as v from asignamat where cod = '1AS' and ordenmat = 1"),
                    QString(),
                    QStringLiteral("10/12/2024")};
    // The column set here must match the column escribirEnCelda typed into above.
    lista.last().columna = 1;
    lista << Escena{QStringLiteral("Listados, documentación"),
                    [] {
                        QWidget* w = abrir(QStringLiteral("Listados"));
                        elegir(w, QStringLiteral("TipodeListados"), QStringLiteral("Documentación Faltante"));
                        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
                        escribirEnCelda(w, QStringLiteral("MSFlexGrid1"), 0, 2, QStringLiteral("FOTOCOPIA"));
                        return w;
                    },
                    QStringLiteral("MSFlexGrid1"),
                    QStringLiteral("FOTOCOPIA"),
                    {QStringLiteral("FrameDocu")},
                    {},
                    QStringLiteral("select coalesce(docum1, '') as v from alumnos where legajo = 701"),
                    QString(),
                    QStringLiteral("FOTOCOPIA")};
    lista.last().columna = 2;
    lista << Escena{QStringLiteral("Asistencia, horario"),
                    [] {
                        QWidget* w = abrir(QStringLiteral("Asistencia"));
                        auto* cursos = control<QComboBox>(w, QStringLiteral("Combo1"));
                        // The first course is read from the combo instead of being named, so the
                        // choice does not depend on the course's label.
                        elegir(w, QStringLiteral("Combo1"), cursos->itemText(0));
                        return conEscrito(w, QStringLiteral("Precep"), QStringLiteral("Marta Ríos"));
                    },
                    QStringLiteral("Precep"),
                    QStringLiteral("Marta Ríos"),
                    {QStringLiteral("Frame3"), QStringLiteral("GuardaHorario")},
                    {},
                    QStringLiteral("select coalesce(max(preceptor), '') as v from parte where curso = '1AS'"),
                    QString(),
                    QStringLiteral("Marta Ríos"),
                    1,
                    {QStringLiteral("FechaParte")}};
    lista << Escena{QStringLiteral("Notas, calificaciones"),
                    notaTecleada,
                    QStringLiteral("MSFlexGrid1"),
                    QStringLiteral("8"),
                    {QStringLiteral("MSFlexGrid1"), QStringLiteral("Promediar"), QStringLiteral("BtonGuardar")},
                    {},
                    QStringLiteral("select coalesce(max(nota1), '') as v from califanual where legajo = 701"),
                    QString(),
                    QStringLiteral("8")};
    lista.last().columna = 2;
    lista << Escena{QStringLiteral("Notas, boletín"),
                    boletinTecleado,
                    QStringLiteral("MSFlexGrid2"),
                    QStringLiteral("3"),
                    {QStringLiteral("MSFlexGrid2"), QStringLiteral("BtonGuardar"), QStringLiteral("Combo2")},
                    {},
                    QStringLiteral("select coalesce(max(Inas1TR), '') as v from DatosBoletin where Legajo = 701"),
                    QString(),
                    QStringLiteral("3")};
    lista.last().columna = 2;
    // The whole window is the area, and the seven controls in fuera, although inside it, replace
    // the edit. Only the first book row, by rowid, is read.
    lista << Escena{QStringLiteral("FrmFirmas, libro"),
                    [] {
                        libroDeUnaLinea();
                        return conEscrito(conClic(abrir(QStringLiteral("FrmFirmas")), QStringLiteral("CmdModifL")),
                                          QStringLiteral("Text1"), QStringLiteral("Secundaria B"));
                    },
                    QStringLiteral("Text1"),
                    QStringLiteral("Secundaria B"),
                    {QStringLiteral("FrmFirmas")},
                    {QStringLiteral("Combo1"), QStringLiteral("CmdNuevoL"), QStringLiteral("AgregarDoc"),
                     QStringLiteral("ModificaDoc"), QStringLiteral("SacardeLibro"), QStringLiteral("PasaLicen"),
                     QStringLiteral("RestablecerLeg")},
                    QStringLiteral("select NombreLibro as v from firmas where LF = 1 order by rowid limit 1"),
                    QStringLiteral("Secundaria"),
                    QStringLiteral("Secundaria B")};
    // The roster line of ALBA Ana is edited. Either date picker reloads the screen when its date
    // is committed.
    lista << Escena{QStringLiteral("FrmFirmas, línea"),
                    [] { return conEscrito(conLinea(QStringLiteral("ModificaDoc")), QStringLiteral("Text3(2)"),
                                           QStringLiteral("Preceptor")); },
                    QStringLiteral("Text3(2)"),
                    QStringLiteral("Preceptor"),
                    {QStringLiteral("FAgregar")},
                    {},
                    QStringLiteral("select cargo as v from firmas where docente = 'ALBA Ana'"),
                    QStringLiteral("Prof."),
                    QStringLiteral("Preceptor"),
                    1,
                    {QStringLiteral("DTPickerFirmas(0)"), QStringLiteral("DTPickerFirmas(1)")}};
    lista << Escena{QStringLiteral("FrmFirmas, licencia"),
                    [] { return conEscrito(conLinea(QStringLiteral("PasaLicen")), QStringLiteral("Text3(8)"),
                                           QStringLiteral("Enfermedad")); },
                    QStringLiteral("Text3(8)"),
                    QStringLiteral("Enfermedad"),
                    {QStringLiteral("FLicen")},
                    {},
                    QStringLiteral("select coalesce(motivo, '') as v from firmas where docente = 'ALBA Ana'"),
                    QString(),
                    QStringLiteral("Enfermedad"),
                    1,
                    {QStringLiteral("DTPickerFirmas(0)"), QStringLiteral("DTPickerFirmas(1)")}};
    lista << Escena{QStringLiteral("Alarma"),
                    [] {
                        // Hour and minute are typed before the message, so the message box is the
                        // last one typed into. The query joins only non-empty messages, so it
                        // reads "" before the save.
                        QWidget* w = conClic(abrir(QStringLiteral("Alarma")), QStringLiteral("BarraAlarm(1)"));
                        escribir(w, QStringLiteral("Hora"), QStringLiteral("10"));
                        escribir(w, QStringLiteral("Min"), QStringLiteral("15"));
                        return conEscrito(w, QStringLiteral("MensAlarm"), QStringLiteral("Recreo largo"));
                    },
                    QStringLiteral("MensAlarm"),
                    QStringLiteral("Recreo largo"),
                    {QStringLiteral("Frame1")},
                    {},
                    QStringLiteral("select coalesce(group_concat(mensaje, ', '), '') as v from HoraAlarm where mensaje <> ''"),
                    QString(),
                    QStringLiteral("Recreo largo")};
    lista << Escena{QStringLiteral("Docentes, inasistencia"),
                    [] {
                        QWidget* w = documentacionDocente("ActDocente(1)");
                        auto* ausencias = control<QTreeWidget>(w, QStringLiteral("ListView1"));
                        // The first absence is made current by a direct call, so the menu entry
                        // that follows has a row to load.
                        ausencias->setCurrentItem(ausencias->topLevelItem(0));
                        return conEscrito(conClic(w, QStringLiteral("Menucarga(1)")), QStringLiteral("Text1"),
                                          QStringLiteral("Hospital Central"));
                    },
                    QStringLiteral("Text1"),
                    QStringLiteral("Hospital Central"),
                    {QStringLiteral("PanelAusencia")},
                    {},
                    QStringLiteral("select coalesce(group_concat(emitidopor, ', '), '') as v from InasistDocente"),
                    QString(),
                    QStringLiteral("Hospital Central")};
    lista << Escena{QStringLiteral("Docentes, tipo"),
                    [] {
                        return conEscrito(conClic(documentacionDocente("ActDocente(0)"), QStringLiteral("MenuTiposInas(0)")),
                                          QStringLiteral("TextoNuevoTipo"), QStringLiteral("Licencia"));
                    },
                    QStringLiteral("TextoNuevoTipo"),
                    QStringLiteral("Licencia"),
                    {QStringLiteral("PanelTipo")},
                    {},
                    QStringLiteral("select count(*) as v from tipoinasdoc where causal = 'Licencia'"),
                    QStringLiteral("0"),
                    QStringLiteral("1")};
    lista << Escena{QStringLiteral("Usuarios, nuevo"),
                    [] {
                        QWidget* w = conClic(abrir(QStringLiteral("Usuarios")), QStringLiteral("Nuevo"));
                        // The same password is typed in both boxes before the name, which leaves
                        // the name box, the one checked, typed last.
                        escribir(w, QStringLiteral("Text2"), QStringLiteral("clave1"));
                        escribir(w, QStringLiteral("Text3"), QStringLiteral("clave1"));
                        return conEscrito(w, QStringLiteral("Text1"), QStringLiteral("rosa"));
                    },
                    QStringLiteral("Text1"),
                    QStringLiteral("rosa"),
                    {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                     QStringLiteral("Aceptar"), QStringLiteral("Salir")},
                    {},
                    QStringLiteral("select count(*) as v from Pass where nombreusuario = 'rosa'"),
                    QStringLiteral("0"),
                    QStringLiteral("1")};
    // Naming Aceptar makes the save a click on that button instead of Ctrl+S from the typed box.
    lista.last().guardar = QStringLiteral("Aceptar");
    // The password column is stored differently on each save, so volcado shows it only as set or
    // not.
    lista.last().variables = {QStringLiteral("Pass.contras")};
    return lista;
}

namespace {

// The edits that are the whole window.
QList<Escena> escenasEnteras()
{
    return {Escena{QStringLiteral("Periodos"),
                   [] {
                       QWidget* w = periodos();
                       auto* inicio = control<FechaOpcional>(w, QStringLiteral("DTPicker1(0)"));
                       // The date's tick box is clicked with a synthetic QTest click before the
                       // editor is focused. The digits "04032024" are then typed without
                       // separators: the box shows "04/03/2024" and the store reads "2024-03-04".
                       QTest::mouseClick(inicio->casilla(), Qt::LeftButton);
                       enfocar(inicio->editor());
                       teclear(QStringLiteral("04032024"));
                       return w;
                   },
                   QStringLiteral("Fecha"),
                   QStringLiteral("04/03/2024"),
                   {QStringLiteral("ConfigFechas")},
                   {},
                   QStringLiteral("select coalesce(inicio1tr, '') as v from secciones"),
                   QString(),
                   QStringLiteral("2024-03-04")}};
}

}

Escena escenaDeEdicion(const QString& nombre)
{
    // Both lists are built again on each call, and the first scene with an equal name is returned.
    // No scene's lambda runs here.
    for (const Escena& e : escenasDeEdicion() + escenasEnteras()) {
        if (e.nombre == nombre)
            return e;
    }
    // qFatal stops the whole run, so a misspelt scene name fails at once instead of yielding an
    // empty scene.
    qFatal("No hay escena %s", qPrintable(nombre));
}
