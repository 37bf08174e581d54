/*
 * Builds the program's windows inside the test against a small school set up by the fixture, and
 * checks how each window is left. The tables ventanas, paneles, grillas and fechas give each case
 * a name, a function that opens the window in the wanted state, and the controls the case uses.
 * Each _data slot turns a table into rows keyed by index. The test slot builds the same table
 * again and takes the entry at that index, so each table must list its entries in the same order
 * on every call. Each row gets its own AppTemporal: answers for the message boxes are appended to
 * respuestas before the key or click that raises them, and the texts shown are read back through
 * mensajes and textosMensajes.
 */
#include "support/Anfitriones.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/Familia.h"
#include "alumnos/Sancion.h"
#include "asistencia/AlumAusent.h"
#include "asistencia/BuscarCurso.h"
#include "certificados/BuscaAlum.h"
#include "common/frmReporte.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Resol.h"
#include "institucion/SeleccMat.h"
#include "legajosdocentes/BuscaDocente.h"
#include "notas/BusarAl.h"
#include "shell/Configuracion.h"
#include "shell/Legajos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

// Leaving a window: Esc closes every one, asking first about what was typed;
// the panels with their own save and cancel take the toolbars' keys; a grid
// cell not being edited leaves Esc and Ctrl+S to the window; the grade
// screen asks before it leaves a page; the institution's data are kept by
// every way out; a date typed and not taken is a change.
namespace {

// The question shown before discarding changes. For example, pregunta("la sección") ends in
// "¿DESEA GUARDAR ANTES DE SALIR?", while passing "PASAR A NOTAS POR ALUMNO" as antesDe names a
// page change instead. The \r splits the text into two lines.
QString pregunta(const QString& cambios, const QString& antesDe = QStringLiteral("SALIR"))
{
    return QStringLiteral("No se han guardado los cambios en %1.\r¿DESEA GUARDAR ANTES DE %2?").arg(cambios, antesDe);
}

// The small school with a second course, an absence type and signature book
// 1 with one teacher.
void escuela()
{
    escuelaChica();
    segundoCurso();
    // Adds the absence cause that inasistenciaNueva types into tInas, so that helper only works
    // after escuela().
    agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"});
    libroDeUnaLinea();
}

// Takes the first column of the first row of the result. Every query passed here names its single
// column x, to match the list given. When there is no row, value() yields an empty string, so a
// missing row reads as "".
QString unValor(const QString& consulta)
{
    return filasConsulta(consulta, {}, {"x"}).value(0).value(0);
}

// The windows in the states a user leaves them from.
QWidget* cursoNuevo()
{
    return conClic(abrir(QStringLiteral("Cursos")), QStringLiteral("Toolbar2(1)"));
}

QWidget* asignarMaterias()
{
    return conClic(abrir(QStringLiteral("Cursos")), QStringLiteral("Toolbar2(5)"));
}

QWidget* asignaturaNueva()
{
    return conClic(asignaturas(), QStringLiteral("Toolbar1(1)"));
}

QWidget* gradosDeLengua()
{
    QWidget* w = abrir(QStringLiteral("Notas"));
    // The course and the subject must both be chosen before the grade grid is loaded; the grid
    // tests click cells of it.
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
    return w;
}

QWidget* datosDelBoletin()
{
    QWidget* w = abrir(QStringLiteral("Notas"));
    // Moves to the report-card data page before choosing a course and a period; the report-card
    // test checks that the title reads Datos del Boletín.
    clic(w, QStringLiteral("MenuNotas(5)"));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));
    return w;
}

QWidget* fechasDeExamen()
{
    QWidget* w = conClic(abrir(QStringLiteral("OtrosForm")), QStringLiteral("Toolbar1(5)"));
    elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
    return w;
}

QWidget* planillaDeDocumentos()
{
    QWidget* w = abrir(QStringLiteral("Listados"));
    auto* tipo = control<QComboBox>(w, QStringLiteral("TipodeListados"));
    // setCurrentIndex alone does not emit activated, which Qt emits only on user choice, so the
    // signal is sent by hand to run the window's handler for the list type these rows call
    // planilla de documentos.
    tipo->setCurrentIndex(2);
    emit tipo->activated(2);
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    return w;
}

QWidget* inasistenciaNueva()
{
    QWidget* w = conClic(abrir(QStringLiteral("Docentes")), QStringLiteral("Menucarga(0)"));
    // Return after the partial text accepts what the box offers for it before the cause is typed.
    escribir(w, QStringLiteral("Ausente"), QStringLiteral("ló"));
    pulsar(Qt::Key_Return);
    escribir(w, QStringLiteral("tInas"), QStringLiteral("Enfermedad"));
    return w;
}

QWidget* tipoNuevo()
{
    QWidget* w = abrir(QStringLiteral("Docentes"));
    // ActDocente(0) comes first, so the types menu acts on the screen it opens.
    clic(w, QStringLiteral("ActDocente(0)"));
    return conClic(w, QStringLiteral("MenuTiposInas(0)"));
}

QWidget* firmas()
{
    return abrir(QStringLiteral("FrmFirmas"));
}

QWidget* lineaDeFirmas()
{
    QWidget* w = firmas();
    auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
    // Selects the first line of the book so that the button clicked next has a line to act on;
    // escuela() leaves book 1 with a single teacher.
    nomina->setCurrentItem(nomina->topLevelItem(0));
    return conClic(w, QStringLiteral("ModificaDoc"));
}

QWidget* licenciaEnFirmas()
{
    QWidget* w = firmas();
    auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
    nomina->setCurrentItem(nomina->topLevelItem(0));
    return conClic(w, QStringLiteral("PasaLicen"));
}

// One window in one state: how the user got there and the control he is in
// when he presses Esc (none: where the window put the focus).
struct Ventana {
    QString nombre;
    // Returns the window; the tests keep it in a QPointer, so a window deleted on closing reads as
    // null instead of dangling.
    std::function<QWidget*()> abrir;
    QString foco;
};

QList<Ventana> ventanas()
{
    // Both lambdas capture the literal's pointer, whose storage is static, so the returned openers
    // stay valid after ventanas() returns.
    const auto pantalla = [](const char* nombre) { return [nombre] { return abrir(QString::fromLatin1(nombre)); }; };
    const auto con = [](const char* nombre, const char* boton) {
        return [nombre, boton] { return conClic(abrir(QString::fromLatin1(nombre)), QString::fromLatin1(boton)); };
    };
    // The names also serve as row names and are compared against the screens that can be opened by
    // name, which is why every registered screen needs an entry here.
    return {
        {"VerificaTabla", verificada, ""},
        {"AActivo", pantalla("AActivo"), "Text1"},
        {"Conexion", pantalla("Conexion"), "Dir1"},
        {"Constancias", pantalla("Constancias"), "TextPresent"},
        {"Listados", pantalla("Listados"), "Combo1"},
        {"Listados, planilla de documentos", planillaDeDocumentos, "MSFlexGrid1"},
        {"Institucion", pantalla("Institucion"), "TextNomInstit"},
        {"Institucion, sección nueva", con("Institucion", "BtonNuevaSecc"), "TextNomSecc"},
        {"Autoridades", pantalla("Autoridades"), "ListAutorid"},
        {"Autoridades, autoridad nueva", con("Autoridades", "BtonNuevaSecc"), "TextNomSecc"},
        {"Alarma", pantalla("Alarma"), "ListView1"},
        {"Alarma, nueva", con("Alarma", "BarraAlarm(1)"), "MensAlarm"},
        {"Familia", [] { return mostrar(new Familia(701)); }, ""},
        {"Sancion", [] { return mostrar(new Sancion(701)); }, "Text4"},
        {"ConfigFechas", periodos, ""},
        {"SeleccMat", [] { return mostrar(new SeleccMat); }, "ListBusca"},
        {"AlumAusent", [] { return mostrar(ausencia(1)); }, "Cancelar"},
        {"BuscarCurso", [] { return mostrar(new BuscarCurso(1, QStringLiteral("Parte 1"))); }, "Cancelar"},
        {"BusarAl", [] { return mostrar(new BusarAl(QStringLiteral("1AS"))); }, "Cancelar"},
        {"BuscaAlum", [] { return mostrar(new BuscaAlum); }, "Cancelar"},
        {"BuscaDocente", [] { return mostrar(new BuscaDocente); }, "Cancelar"},
        {"Alumnos, desde Cerrar", pantalla("Alumnos"), "BtonCerrar"},
        {"Alumnos, Nuevo", con("Alumnos", "Nuevo"), "Apellido"},
        {"FrmDocentes, desde Cerrar", pantalla("FrmDocentes"), "BtonCerrar"},
        {"FrmDocentes, Nuevo", con("FrmDocentes", "Toolbar2(1)"), "Apellido"},
        {"Cursos", pantalla("Cursos"), "ListCursos"},
        {"Cursos, desde Cerrar", pantalla("Cursos"), "btonCerrar"},
        {"Cursos, curso nuevo", cursoNuevo, "DescripCurso"},
        {"Cursos, Modificar", con("Cursos", "Toolbar2(2)"), "DescripCurso"},
        {"Cursos, asignar materias", asignarMaterias, "Doc1"},
        {"Cursos, Asignaturas", asignaturas, "ListAsignat"},
        {"Cursos, asignatura nueva", asignaturaNueva, "NomAsignat"},
        {"Certificado", pantalla("Certificado"), ""},
        {"OtrosForm", pantalla("OtrosForm"), "CursoEscolar"},
        {"OtrosForm, fechas de examen", fechasDeExamen, "MSFlexGrid1"},
        {"Asistencia", pantalla("Asistencia"), "Presentes"},
        {"Notas", pantalla("Notas"), ""},
        {"Notas, celda de notas", gradosDeLengua, "MSFlexGrid1"},
        {"Notas, celda del boletín", datosDelBoletin, "MSFlexGrid2"},
        {"Backup", pantalla("Backup"), ""},
        {"NuevoCiclo", pantalla("NuevoCiclo"), ""},
        {"ConfigAsist", pantalla("ConfigAsist"), "ListAsis"},
        {"FrmFirmas", firmas, "Text2"},
        {"FrmFirmas, línea", lineaDeFirmas, "Text3(2)"},
        {"FrmFirmas, licencia", licenciaEnFirmas, "Text3(8)"},
        {"Docentes", pantalla("Docentes"), ""},
        {"Docentes, inasistencia nueva", con("Docentes", "Menucarga(0)"), "Text1"},
        {"Docentes, tipo nuevo", tipoNuevo, "TextoNuevoTipo"},
        {"Configuracion", [] { return mostrar(new Configuracion); }, ""},
        {"Legajos", [] { return mostrar(new Legajos); }, ""},
        {"Resol", [] { return mostrar(new Resol(QStringLiteral("Secundaria"))); }, ""},
        {"frmReporte", [] { return mostrar(new frmReporte(QStringLiteral("Amonest"))); }, ""},
        {"Usuarios", pantalla("Usuarios"), "ListaUser"},
    };
}

// A panel with its own save and cancel buttons, open, and a box of it.
struct Panel {
    QString nombre;
    std::function<QWidget*()> abrir;
    QString guardar;
    // An empty value leaves out the Cancelar row for the panel in panelesConSusTeclas_data.
    QString cancelar;  // none where the panel is the whole window
    // The box whose focus the key is pressed from, checking that the key reaches the button from
    // inside the panel.
    QString foco;
};

QList<Panel> paneles()
{
    const auto con = [](const char* nombre, const char* boton) {
        return [nombre, boton] { return conClic(abrir(QString::fromLatin1(nombre)), QString::fromLatin1(boton)); };
    };
    return {
        {"Cursos, curso nuevo", cursoNuevo, "BtonModifica", "BtonCancela", "DescripCurso"},
        {"Cursos, Modificar", con("Cursos", "Toolbar2(2)"), "BtonModifica", "BtonCancela", "DescripCurso"},
        {"Cursos, asignar materias", asignarMaterias, "GuardaAsig", "CancelaAsig", "Doc1"},
        {"Cursos, asignatura nueva", asignaturaNueva, "BtonAgregaAsig", "BtonCancelaAsig", "NomAsignat"},
        {"Institucion, sección nueva", con("Institucion", "BtonNuevaSecc"), "BtonAgrega", "btonCancela", "TextNomSecc"},
        {"Autoridades, autoridad nueva", con("Autoridades", "BtonNuevaSecc"), "BtonAgregar", "btonCancela",
         "TextNomSecc"},
        {"Docentes, inasistencia", inasistenciaNueva, "GuardaInasist(0)", "GuardaInasist(1)", "Text1"},
        {"Docentes, tipo de inasistencia", tipoNuevo, "MenuModifTipo(0)", "MenuModifTipo(1)", "TextoNuevoTipo"},
        {"FrmFirmas, libro nuevo", [] { return conClic(firmas(), QStringLiteral("CmdNuevoL")); }, "CmdGuardarL",
         "CmdCancelarL", "Text1"},
        {"FrmFirmas, línea", lineaDeFirmas, "Command5(0)", "Command5(1)", "Text3(2)"},
        {"FrmFirmas, licencia", licenciaEnFirmas, "ComLic(0)", "ComLic(1)", "Text3(8)"},
        {"ConfigFechas", periodos, "Command2", "", "Command1"},
        {"ConfigAsist", con("ConfigAsist", "FAAgrega(0)"), "BtonAgreg", "Cancel", "ListAsis"},
        {"Listados, planilla de documentos", planillaDeDocumentos, "Command2", "Command3", "MSFlexGrid1"},
        {"OtrosForm, fechas de examen", fechasDeExamen, "Command2", "", "MSFlexGrid1"},
        {"Alarma, nueva", con("Alarma", "BarraAlarm(1)"), "cmdAsignar", "", "MensAlarm"},
        {"Familia", [] { return mostrar(new Familia(701)); }, "guarda", "Cancela", "ApellidoPad"},
        {"Notas", gradosDeLengua, "BtonGuardar", "", "MSFlexGrid1"},
    };
}

// An editable grid loaded, an editable cell of it, the value a user types
// there, its save button and how the closing question names its changes.
struct Grilla {
    QString nombre;
    std::function<QWidget*()> abrir;
    QString grilla;
    QString caja;
    // QPoint's x is the column and y the row; celdaElegida and textoCelda pass y first. For
    // example, {2, 0} is row 0, column 2.
    QPoint celda;  // column, row
    QString tecleado;
    QString guardar;
    // Goes into pregunta, so it must match the window's question word for word.
    QString cambios;
};

QList<Grilla> grillas()
{
    return {
        {"Notas por Curso", gradosDeLengua, "MSFlexGrid1", "Text1", {2, 0}, "8", "BtonGuardar", "las calificaciones"},
        {"Datos del Boletín", datosDelBoletin, "MSFlexGrid2", "Text2", {2, 0}, "3", "BtonGuardar",
         "los datos del boletín"},
        {"Fechas de examen", fechasDeExamen, "MSFlexGrid1", "Text1", {1, 0}, "5/12", "Command2",
         "las Fechas de Examen"},
        {"Planilla de documentos", planillaDeDocumentos, "MSFlexGrid1", "Text1", {2, 0}, "DNI", "Command2",
         "la planilla"},
    };
}

QWidget* celdaElegida(const Grilla& g, QWidget* w)
{
    clicEnCelda(control<QTableWidget>(w, g.grilla), g.celda.y(), g.celda.x());
    return w;
}

QString textoCelda(QWidget* w, const Grilla& g)
{
    const QTableWidgetItem* item = control<QTableWidget>(w, g.grilla)->item(g.celda.y(), g.celda.x());
    // A cell that was never filled has no item, and that reads here as an empty text.
    return item ? item->text() : QString();
}

// The date boxes of the screens that ask before closing, and the way each
// asks: the button that closes it asking (none: it drops by design) and how
// the question names the changes.
struct Fecha {
    QString anfitrion;
    QString boton;
    QString cambios;
};

// Entries with an empty boton get no row for the Cierre::Boton way out.
const QList<Fecha> fechas{{"alumno ingreso", "", "el legajo del alumno"},
                          {"alumno nacimiento", "", "el legajo del alumno"},
                          {"alumno egreso", "", "el legajo del alumno"},
                          {"docente ingreso", "", "el legajo del docente"},
                          {"períodos", "Command1", "los períodos de la sección"},
                          {"licencia docente", "cerrarddocente", "la inasistencia"},
                          {"licencia en firmas", "Command2", "la licencia"}};

}

class PruebasSalir : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init() before every test function, so each one starts with this setting.
    void init() { Pantallas::fijarSinEspera(true); }

    // Every window, left by Esc from where the user is, with nothing typed:
    // it closes and asks nothing.
    void escCierraCadaVentana_data()
    {
        // Rows are keyed by their index in ventanas(), which the test fetches as caso.
        filasPorCaso(ventanas());
    }

    void escCierraCadaVentana()
    {
        QFETCH(int, caso);
        const Ventana v = ventanas().at(caso);
        // The AppTemporal comes first, so escuela() fills the temporary application this row owns.
        AppTemporal app;
        escuela();
        QPointer<QWidget> w = v.abrir();
        QVERIFY(w);
        // Moving the focus to the control the user would be in makes Esc start where the user's
        // own press would.
        if (!v.foco.isEmpty())
            llegarA(control(w, v.foco));
        // If the window cannot get the keyboard, Esc would go elsewhere and the row would prove
        // nothing.
        QVERIFY(tomarElTeclado(w));
        // Dropping messages raised while opening leaves only those caused by Esc.
        app.mensajes.clear();
        teclear(w, Qt::Key_Escape);
        // QTRY keeps processing events until the condition holds or times out, and a window either
        // deleted (null) or hidden counts as closed.
        QTRY_VERIFY2(!w || !w->isVisible(), "Esc no cierra la ventana");
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // Every window the menus open by name has its row above.
    void cadaPantallaRegistradaTieneSuFila()
    {
        QCOMPARE(registradasSinFila(ventanas()), QStringList());
    }

    // A panel's own save and cancel buttons name the toolbars' keys in their
    // tool tips and take them from a box of the panel.
    void panelesConSusTeclas_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("cancelar");
        const QList<Panel> todos = paneles();
        for (int i = 0; i < todos.size(); ++i) {
            // Every panel gets a Guardar row; the Cancelar row depends on the panel having its own
            // cancel button.
            QTest::addRow("%s, Guardar", qPrintable(todos[i].nombre)) << i << false;
            if (!todos[i].cancelar.isEmpty())
                QTest::addRow("%s, Cancelar", qPrintable(todos[i].nombre)) << i << true;
        }
    }

    void panelesConSusTeclas()
    {
        QFETCH(int, caso);
        QFETCH(bool, cancelar);
        const Panel p = paneles().at(caso);
        AppTemporal app;
        escuela();
        QPointer<QWidget> w = p.abrir();
        QVERIFY(w);
        auto* boton = control<QAbstractButton>(w, cancelar ? p.cancelar : p.guardar);
        QVERIFY2(boton->isVisible() && boton->isEnabled(), "el botón no se puede pulsar");
        // Guardar is called and Cancelar is used as a value, both coming from the test support.
        // The tool tip must end in the key's native text in parentheses, for example " (Ctrl+S)"
        // where that is the platform's form.
        const QKeySequence tecla = cancelar ? Cancelar : Guardar();
        QVERIFY2(boton->toolTip().endsWith(QStringLiteral(" (%1)").arg(tecla.toString(QKeySequence::NativeText))),
                 qPrintable(boton->toolTip()));
        llegarA(control(w, p.foco));
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        // Two No answers are queued so that any question the key raises, from the panel or from
        // the window, gets declined.
        app.respuestas << QMessageBox::No << QMessageBox::No;
        pulsar(tecla);
        // Exactly one click: the key must reach this button once and no other handler may press it
        // a second time.
        QCOMPARE(pulsado.count(), 1);
        // A cancel can already have closed the window, hence the null check.
        if (w)
            w->close();
    }

    // With no panel open the keys press nothing and close nothing.
    void sinPanelNoHayTecla()
    {
        AppTemporal app;
        escuela();
        QPointer<QWidget> w = abrir(QStringLiteral("Cursos"));
        enfocar(control(w, QStringLiteral("ListCursos")));
        QList<QSignalSpy*> espias;
        // The panel buttons of Cursos exist while no panel is open; the spies prove that a key
        // pressed from the list triggers none of them.
        for (const char* nombre : {"BtonModifica", "BtonCancela", "GuardaAsig", "CancelaAsig"})
            espias << new QSignalSpy(control<QAbstractButton>(w, QLatin1String(nombre)), &QAbstractButton::clicked);
        pulsar(Guardar());
        pulsar(Cancelar);
        for (QSignalSpy* s : espias) {
            QCOMPARE(s->count(), 0);
            delete s;
        }
        // Neither key may close the window or raise a question.
        QVERIFY(w && w->isVisible());
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // On every editable grid, with a cell chosen and not being edited, Esc
    // and the Ctrl keys are the window's: Esc closes it (asking about what
    // was typed), Ctrl+S saves, Ctrl+Tab opens no box; while the cell is
    // edited, Esc closes only its box and drops what it held.
    void grillasEditables_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("accion");
        const QList<Grilla> todas = grillas();
        for (int i = 0; i < todas.size(); ++i) {
            // Each grid gets five rows, one for each action.
            for (const char* accion : {"Esc sin cambios", "Esc con cambios", "Ctrl+S", "Ctrl+Tab", "Esc editando"})
                QTest::addRow("%s, %s", qPrintable(todas[i].nombre), accion) << i << QString::fromLatin1(accion);
        }
    }

    void grillasEditables()
    {
        QFETCH(int, caso);
        QFETCH(QString, accion);
        const Grilla g = grillas().at(caso);
        AppTemporal app;
        escuela();
        // The cell is chosen first for every action, so each row starts with the grid focused on
        // that cell.
        QPointer<QWidget> w = celdaElegida(g, g.abrir());
        auto* caja = control<QLineEdit>(w, g.caja);
        const QString antes = textoCelda(w, g);
        if (accion == QLatin1String("Esc con cambios") || accion == QLatin1String("Ctrl+S")) {
            // Return ends the edit, so the cell holds the typed value, the box is gone and the
            // focus is back on the grid, as checked next.
            teclear(g.tecleado + QStringLiteral("\n"));
            QCOMPARE(textoCelda(w, g), g.tecleado);
        }
        // For every action except the last, this is the state under test: a cell chosen and not
        // being edited.
        QCOMPARE(QApplication::focusWidget(), control(w, g.grilla));
        app.mensajes.clear();

        if (accion == QLatin1String("Esc sin cambios")) {
            pulsar(Qt::Key_Escape);
            QCOMPARE(app.textosMensajes(), QStringList());
            QTRY_VERIFY2(!w || !w->isVisible(), "Esc no cierra la ventana");
        } else if (accion == QLatin1String("Esc con cambios")) {
            // Cancel answers the closing question, which must leave the window open with the typed
            // value still in the cell.
            app.respuestas << QMessageBox::Cancel;
            pulsar(Qt::Key_Escape);
            QCOMPARE(app.textosMensajes(), QStringList{pregunta(g.cambios)});
            QVERIFY(w && w->isVisible());
            // Esc must not have reopened the edit box on its way to the window.
            QVERIFY(!caja->isVisible());
            QCOMPARE(textoCelda(w, g), g.tecleado);
        } else if (accion == QLatin1String("Ctrl+S")) {
            QSignalSpy guardado(control<QAbstractButton>(w, g.guardar), &QAbstractButton::clicked);
            pulsar(Guardar());
            QCOMPARE(guardado.count(), 1);
            QVERIFY(!caja->isVisible());
            QVERIFY(w && w->isVisible());
        } else if (accion == QLatin1String("Ctrl+Tab")) {
            // Ctrl+Tab must neither open the box nor alter the cell.
            pulsar(Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY(!caja->isVisible());
            QVERIFY(w && w->isVisible());
            QCOMPARE(textoCelda(w, g), antes);
            QCOMPARE(app.textosMensajes(), QStringList());
        } else {
            // Typed with no Return, the value stays in the box, which is still being edited.
            teclear(g.tecleado);
            QVERIFY(caja->isVisible());
            pulsar(Qt::Key_Escape);
            QVERIFY(!caja->isVisible());
            QVERIFY(w && w->isVisible());
            QCOMPARE(QApplication::focusWidget(), control(w, g.grilla));
            // Esc in the box drops the typed value and puts back the cell's text from before.
            QCOMPARE(textoCelda(w, g), antes);
            QCOMPARE(app.textosMensajes(), QStringList());
        }
        if (w)
            w->close();
    }

    // Leaving a page of the grade screen with grades typed or averaged and
    // not saved asks as closing does: Yes saves them and the page changes,
    // No drops them and the page changes, Cancel stays on the page with them.
    void cambioDePaginaEnNotas_data()
    {
        QTest::addColumn<bool>("promediar");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("respuesta");
        // Two origins, three pages and three answers give 18 rows.
        for (const auto& [origen, promediar] : {std::pair{"nota tecleada", false}, std::pair{"Promediar", true}}) {
            for (const auto& [destino, pagina] :
                 {std::pair{"Notas x Alumno", 2}, std::pair{"Datos Boletín", 3}, std::pair{"Impresiones", 4}}) {
                for (const auto& [leyenda, respuesta] :
                     {std::pair{"Sí", QMessageBox::Yes}, std::pair{"No", QMessageBox::No},
                      std::pair{"Cancelar", QMessageBox::Cancel}})
                    QTest::addRow("%s, %s, %s", origen, destino, leyenda) << promediar << pagina << int(respuesta);
            }
        }
    }

    void cambioDePaginaEnNotas()
    {
        QFETCH(bool, promediar);
        QFETCH(int, pagina);
        QFETCH(int, respuesta);
        AppTemporal app;
        escuela();
        // Joins nota1 and nota7 of student 701 in Lengua with '|'; coalesce turns a missing value
        // into "". The test expects column 2 of the grid to be stored in nota1 and the average in
        // column 5 to be stored in nota7, so only a stored 8 reads "8|".
        const QString nota = QStringLiteral("select coalesce(max(nota1), '') || '|' || coalesce(max(nota7), '') as x "
                                            "from califanual where legajo = 701 and codmateria = "
                                            "(select id from materias where materia = 'Lengua')");
        QPointer<QWidget> w = gradosDeLengua();
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        clicEnCelda(grilla, 0, 2);
        teclear(QStringLiteral("8\n"));
        if (promediar) {
            // The 8 is saved first, so in this branch only the second grade and the average are
            // unsaved.
            clic(w, QStringLiteral("BtonGuardar"));
            clicEnCelda(grilla, 0, 3);
            teclear(QStringLiteral("6\n"));
            // Answers the question that Promediar raises, before it computes the average into
            // column 5.
            app.respuestas << QMessageBox::No;
            clic(w, QStringLiteral("Promediar"));
        }
        const QString celdaPromedio = grilla->item(0, 5)->text();
        const QString antes = unValor(nota);
        app.mensajes.clear();

        app.respuestas << QMessageBox::StandardButton(respuesta);
        // Qt's digit keys are consecutive codes, so adding pagina to Key_0 gives the digit of the
        // page: pagina 3 presses Ctrl+3.
        pulsar(Qt::Key(Qt::Key_0 + pagina), Qt::ControlModifier);
        // The question names the page, as its title does.
        const QString destino = QStringList{{}, {}, "NOTAS POR ALUMNO", "DATOS DEL BOLETÍN", "IMPRESIONES"}.at(pagina);
        QCOMPARE(app.mensajes.value(0).texto,
                 pregunta(QStringLiteral("las calificaciones"), QStringLiteral("PASAR A ") + destino));
        // Page changes offer Cancel as well as Yes and No.
        QCOMPARE(app.mensajes.value(0).botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        const QString titulo = control<QLabel>(w, QStringLiteral("LbelTitulo"))->text();
        if (respuesta == QMessageBox::Cancel) {
            QCOMPARE(titulo, QStringLiteral("Notas por Curso"));
            QCOMPARE(grilla->item(0, 2)->text(), QStringLiteral("8"));
            QCOMPARE(grilla->item(0, 5)->text(), celdaPromedio);
            // Cancel must leave the title, the typed grade, the average and the stored values just
            // as they were.
            QCOMPARE(unValor(nota), antes);
            // Closing still asks.
            app.respuestas << QMessageBox::No;
            // The unsaved grades must still be pending, so closing asks again; the queued No lets
            // the window close.
            w->close();
            QCOMPARE(app.textosMensajes().last(), pregunta(QStringLiteral("las calificaciones")));
            return;
        }
        QVERIFY(titulo != QStringLiteral("Notas por Curso"));
        // Yes stores the typed 8 and, in the averaging rows, the average shown before the page
        // change. For example, with an average of 7 the value reads "8|7", and without averaging
        // it reads "8|".
        const QString guardada = QStringLiteral("8|") + (promediar ? celdaPromedio : QString());
        QCOMPARE(unValor(nota), respuesta == QMessageBox::Yes ? guardada : antes);
        // Nothing is left to ask about.
        app.mensajes.clear();
        w->close();
        // After Yes or No nothing remains unsaved, so the window closes with no question.
        QTRY_VERIFY(!w);
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // The report-card data typed and not saved are asked about as the grades
    // are, before another page, another period, another course or closing.
    void datosDelBoletinSinGuardar_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("antesDe");
        QTest::newRow("otra página") << "pagina" << "PASAR A NOTAS POR CURSO";
        QTest::newRow("otro período") << "periodo" << "CAMBIAR DE PERÍODO";
        QTest::newRow("otro curso") << "curso" << "CAMBIAR DE CURSO";
        QTest::newRow("Cerrar") << "cerrar" << "SALIR";
    }

    void datosDelBoletinSinGuardar()
    {
        QFETCH(QString, accion);
        QFETCH(QString, antesDe);
        AppTemporal app;
        escuela();
        QPointer<QWidget> w = datosDelBoletin();
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid2"));
        clicEnCelda(grilla, 0, 2);
        teclear(QStringLiteral("3\n"));
        app.mensajes.clear();
        // Cancel answers the question each of the four actions raises.
        app.respuestas << QMessageBox::Cancel;
        if (accion == QLatin1String("pagina"))
            pulsar(Qt::Key_1, Qt::ControlModifier);
        else if (accion == QLatin1String("periodo"))
            elegir(w, QStringLiteral("Combo4"), QStringLiteral("2° Trimestre"));
        else if (accion == QLatin1String("curso"))
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("2BS - Segundo B"));
        else
            cerrarPor(w, Cierre::Boton, QStringLiteral("btonCerrar"));
        // The question names what the interrupted action would have done.
        QCOMPARE(app.textosMensajes(), QStringList{pregunta(QStringLiteral("los datos del boletín"), antesDe)});
        QVERIFY(w && w->isVisible());
        // After Cancel, the page, the period, the course and the typed cell must all be unchanged.
        QCOMPARE(control<QLabel>(w, QStringLiteral("LbelTitulo"))->text(), QStringLiteral("Datos del Boletín"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo4"))->currentText(), QStringLiteral("1° Trimestre"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1AS - Primero A"));
        QCOMPARE(grilla->item(0, 2)->text(), QStringLiteral("3"));

        // Yes stores them and goes on.
        app.respuestas << QMessageBox::Yes;
        app.mensajes.clear();
        // Esc is a different way out from the Cerrar row, and it still asks first.
        cerrarPor(w, Cierre::Esc, QStringLiteral("btonCerrar"));
        QTRY_VERIFY(!w);
        // Only the first message is checked, since saving may show more.
        QCOMPARE(app.textosMensajes().first(), pregunta(QStringLiteral("los datos del boletín")));
        // The test expects column 2 of the report-card grid, row 0, to be stored in the Inas1TR
        // column.
        QCOMPARE(filasTabla(QStringLiteral("DatosBoletin"), {"Inas1TR"}), QList<QStringList>{{"3"}});
    }

    // The institution's own data are stored whichever way the screen is left,
    // with no question, and each way leads back to the configuration menu; a
    // section typed into the panel is asked about first, and Cancel leaves
    // both as they were.
    void institucionPorCadaCamino_data()
    {
        QTest::addColumn<QString>("camino");
        QTest::addColumn<bool>("conSeccion");
        for (const QString& camino : Cierre::Todos) {
            QTest::addRow("%s", qPrintable(camino)) << camino << false;
            QTest::addRow("%s, con una sección tecleada, Cancelar", qPrintable(camino)) << camino << true;
        }
    }

    void institucionPorCadaCamino()
    {
        QFETCH(QString, camino);
        QFETCH(bool, conSeccion);
        AppTemporal app;
        QPointer<QWidget> w = abrir(QStringLiteral("Institucion"));
        // The test expects the telephone to be stored in reservado5 and the e-mail in reservado7,
        // next to localidad.
        const QString datos =
            QStringLiteral("select coalesce(localidad, '') || '|' || coalesce(reservado5, '') || '|' || "
                           "coalesce(reservado7, '') as x from Licencia");
        const QString antes = unValor(datos);
        escribir(w, QStringLiteral("TextDomicilio"), QStringLiteral("Av. Mitre 1234"));
        escribir(w, QStringLiteral("TextLocalidad"), QStringLiteral("Rosario"));
        escribir(w, QStringLiteral("TextTelef"), QStringLiteral("341 4401234"));
        escribir(w, QStringLiteral("TextCorreoE"), QStringLiteral("escuela@ejemplo.edu.ar"));
        if (conSeccion) {
            clic(w, QStringLiteral("BtonNuevaSecc"));
            escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Técnica"));
            // The only answer queued is Cancel, for the section question; the plain rows queue
            // nothing because no question is expected.
            app.respuestas << QMessageBox::Cancel;
        }
        app.mensajes.clear();
        cerrarPor(w, camino, QStringLiteral("BtonCerrar"));
        if (conSeccion) {
            QCOMPARE(app.textosMensajes(), QStringList{pregunta(QStringLiteral("la sección"))});
            QVERIFY(w && w->isVisible());
            // Cancel must store nothing, not even the institution's own fields, and must keep what
            // was typed in the boxes.
            QCOMPARE(unValor(datos), antes);
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextLocalidad"))->text(), QStringLiteral("Rosario"));
            return;
        }
        QTRY_VERIFY(!w || !w->isVisible());
        // Each way out lands in the configuration menu it was opened from.
        QTRY_VERIFY(pantalla(QStringLiteral("Configuracion")));
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(unValor(datos), QStringLiteral("Rosario|341 4401234|escuela@ejemplo.edu.ar"));
        // The address is stored split into calle and numero: "Av. Mitre 1234" is stored as "Av.
        // Mitre" and "1234", and joining them with a space gives the typed text back.
        QCOMPARE(unValor(QStringLiteral("select calle || ' ' || numero as x from Licencia")),
                 QStringLiteral("Av. Mitre 1234"));
    }

    // A date box of a screen that asks before closing, left showing a
    // February 31 typed over the date it held, is a change: every way out
    // asks, and Yes refuses the date as the save does, keeping the screen
    // open with the text typed and nothing stored.
    void fechaTecleadaEsUnCambio_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("camino");
        for (int i = 0; i < fechas.size(); ++i) {
            for (const QString& camino : Cierre::Todos) {
                // Screens with no asking button skip the button way out, so the rows are each date
                // box times each remaining way out.
                if (camino == Cierre::Boton && fechas[i].boton.isEmpty())
                    continue;
                QTest::addRow("%s, %s", qPrintable(fechas[i].anfitrion), qPrintable(camino)) << i << camino;
            }
        }
    }

    void fechaTecleadaEsUnCambio()
    {
        QFETCH(int, caso);
        QFETCH(QString, camino);
        const Fecha f = fechas.at(caso);
        AppTemporal app;
        // The box starts from a valid date, 17/04/2012, so the typed date replaces one the screen
        // already holds.
        Anfitrion a = abrirAnfitrion(f.anfitrion, QDate(2012, 4, 17));
        QPointer<QWidget> w = a.ventana;
        const QString antes = a.guardado();
        entrar(a.caja, false);
        pulsar(Qt::Key_Home);
        // The box puts in the slashes itself, so eight digits typed from Home show as 31/02/2012.
        teclear(QStringLiteral("31022012"));
        QCOMPARE(a.caja->text(), QStringLiteral("31/02/2012"));
        app.mensajes.clear();
        // Yes asks to save, which must reject the date that does not exist.
        app.respuestas << QMessageBox::Yes;
        cerrarPor(w, camino, f.boton);
        QCOMPARE(app.textosMensajes(),
                 (QStringList{pregunta(f.cambios), avisoEn(a, QStringLiteral("La fecha 31/02/2012 no existe."))}));
        QVERIFY(w && w->isVisible());
        QCOMPARE(a.caja->text(), QStringLiteral("31/02/2012"));
        // The rejected save leaves the window open, the typed text in the box and the stored value
        // as it was before.
        QCOMPARE(a.guardado(), antes);
    }
};

KOLMO_TEST_MAIN(PruebasSalir)
#include "tst_salir.moc"
