/*
 * Checks that the screens work by keyboard: tables pair a case name with a lambda that opens a
 * screen in some state, the control to focus, and the key or button expected. Each _data method
 * turns a table into rows by index through filasPorCaso; the test rebuilds the table and takes its
 * row with at(caso), so the lambda runs after that test's own AppTemporal and escuelaChica data
 * exist. Tests focus a control, press the key, and count triggered or clicked signals with
 * QSignalSpy. Other tests check that editing keys in boxes still work, that keys of hidden or
 * disabled buttons go elsewhere, a keyboard-only student entry, Shift+Esc against Esc, and Enter
 * in every dialog.
 */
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
#include "common/pantallas/Pantalla.h"
#include "institucion/Resol.h"
#include "institucion/SeleccMat.h"
#include "legajosdocentes/BuscaDocente.h"
#include "mantenimiento/Alarma.h"
#include "notas/BusarAl.h"
#include "shell/Configuracion.h"
#include "shell/Legajos.h"
#include "shell/Procesando.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

// The screens by keyboard alone: every toolbar button has a key, pressed from
// the control the user is in, and every dialog's main button takes Enter.
namespace {

// The toolbar buttons the window shows.
QList<QToolButton*> botonesDeBarra(QWidget* w)
{
    // Hidden toolbars are skipped as a whole, buttons and all.
    QList<QToolButton*> botones;
    for (QToolBar* barra : w->findChildren<QToolBar*>()) {
        if (!barra->isVisible())
            continue;
        // widgetForAction gives the widget the toolbar made for each action; anything that is not
        // a tool button, or has no widget, is dropped by the cast.
        for (QAction* a : barra->actions()) {
            auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(a));
            // A button the toolbar hides, though still listed, is not counted.
            if (b && b->isVisible())
                botones << b;
        }
    }
    return botones;
}

// Every key of the window that a press from any of its controls can reach:
// its actions shown and its shortcuts, by whom they belong to.
QList<QPair<QKeySequence, QString>> teclasDe(QWidget* w)
{
    // Pairs of key and owner's name, in the order found; unaTeclaPorBoton checks them for clashes.
    QList<QPair<QKeySequence, QString>> teclas;
    for (QAction* a : w->findChildren<QAction*>()) {
        bool vista = false;
        for (QObject* o : a->associatedObjects()) {
            auto* widget = qobject_cast<QWidget*>(o);
            // A visible toolbar is not enough on its own; only a visible widget other than a
            // toolbar, such as the action's button, makes the action count.
            vista = vista || (widget && widget->isVisible() && !qobject_cast<QToolBar*>(widget));
        }
        if (!vista)
            continue;
        // Every shortcut of the action is listed, not only the first, so alternate keys are
        // checked for clashes too.
        for (const QKeySequence& k : a->shortcuts())
            teclas << qMakePair(k, a->text());
    }
    // Shortcuts count when enabled, whatever their visibility, and are named by objectName in a
    // clash message.
    for (QShortcut* s : w->findChildren<QShortcut*>()) {
        if (s->isEnabled())
            teclas << qMakePair(s->key(), s->objectName());
    }
    return teclas;
}

// The screens with toolbars, each in the states its buttons are used in.
struct Estado {
    // Case name, used as the test row's name.
    QString nombre;
    // Opens the screen in that state; a function rather than a window so each row opens its own
    // after its data is seeded.
    std::function<QWidget*()> abrir;
};

// Two entries in both the Alumnos and FrmDocentes groups cover browsing and editing, since
// different buttons are shown in each.
QList<Estado> estados()
{
    return {
        {"Alumnos, navegando", [] { return alumnoCargado(); }},
        {"Alumnos, editando", [] { return conClic(abrir(QStringLiteral("Alumnos")), QStringLiteral("Nuevo")); }},
        {"FrmDocentes, navegando", [] { return docenteCargado(); }},
        {"FrmDocentes, editando", [] { return conClic(docenteCargado(), QStringLiteral("Toolbar2(2)")); }},
        {"Cursos", [] { return abrir(QStringLiteral("Cursos")); }},
        {"Cursos, Asignaturas", asignaturas},
        {"Certificado", [] { return abrir(QStringLiteral("Certificado")); }},
        {"OtrosForm", [] { return abrir(QStringLiteral("OtrosForm")); }},
        {"OtrosForm, Actas Volantes",
         [] { return conClic(abrir(QStringLiteral("OtrosForm")), QStringLiteral("Toolbar1(2)")); }},
        {"Asistencia", [] { return abrir(QStringLiteral("Asistencia")); }},
        {"Asistencia, Parte General",
         [] { return conClic(abrir(QStringLiteral("Asistencia")), QStringLiteral("MenuAsistencia(2)")); }},
        {"Notas", [] { return abrir(QStringLiteral("Notas")); }},
        {"Usuarios", [] { return abrir(QStringLiteral("Usuarios")); }},
        {"Alarma", [] { return abrir(QStringLiteral("Alarma")); }},
    };
}

// One toolbar button: the screen in a state where it is enabled, the control
// the user goes into (none: he stays where that state left him), the key.
struct BotonDeBarra {
    // Case name for the test row.
    QString nombre;
    // Opens the screen in a state where the button is enabled.
    std::function<QWidget*()> abrir;
    // Object name of the tool button.
    QString boton;
    // Object name of the control to move into before pressing; empty keeps the focus where the
    // opener left it.
    QString foco;
    // The key the button must take and name in its tool tip.
    QKeySequence tecla;
};

QList<BotonDeBarra> botonesDeBarras()
{
    // Returns an opener for a named screen; the names are literals, so the captured pointer stays
    // valid when the opener runs later.
    const auto pantalla = [](const char* nombre) { return [nombre] { return abrir(QString::fromLatin1(nombre)); }; };
    // A name half typed: the chooser shows its list.
    const auto medioNombre = [] {
        QWidget* w = abrir(QStringLiteral("Alumnos"));
        // Typed into the student chooser, so Nuevo's key is pressed with the chooser's list
        // showing.
        escribir(w, QStringLiteral("ComboAlumnos"), QStringLiteral("BRA"));
        return w;
    };
    // Nuevo pressed first, so Guardar and Cancelar are enabled.
    const auto editandoAlumno = [] { return conClic(abrir(QStringLiteral("Alumnos")), QStringLiteral("Nuevo")); };
    // Toolbar2(2), the modify button, puts the teacher into editing.
    const auto editandoDocente = [] { return conClic(docenteCargado(), QStringLiteral("Toolbar2(2)")); };
    const auto certificado = [] {
        return conClic(abrir(QStringLiteral("Certificado")), QStringLiteral("Toolbar1(1)"));
    };
    // Nuevo() and Guardar() are called while Modificar, Eliminar and Cancelar are used as values;
    // each column pairs a button with the key its tool tip must name.
    QList<BotonDeBarra> lista{
        {"Alumnos, Nuevo", pantalla("Alumnos"), "Nuevo", "ComboAlumnos", Nuevo()},
        {"Alumnos, Nuevo con la lista del elegidor abierta", medioNombre, "Nuevo", "", Nuevo()},
        {"Alumnos, Modificar", alumnoCargado, "Modificar", "ComboAlumnos", Modificar},
        {"Alumnos, Eliminar", alumnoCargado, "Eliminar", "ComboAlumnos", Eliminar},
        {"Alumnos, Guardar", editandoAlumno, "Guardar", "Apellido", Guardar()},
        {"Alumnos, Cancelar", editandoAlumno, "Cancelar", "Apellido", Cancelar},
        {"FrmDocentes, Nuevo", pantalla("FrmDocentes"), "Toolbar2(1)", "ComboDocentes", Nuevo()},
        {"FrmDocentes, Modificar", docenteCargado, "Toolbar2(2)", "ComboDocentes", Modificar},
        {"FrmDocentes, Eliminar", docenteCargado, "Toolbar2(3)", "ComboDocentes", Eliminar},
        {"FrmDocentes, Guardar", editandoDocente, "Toolbar1(1)", "Apellido", Guardar()},
        {"FrmDocentes, Cancelar", editandoDocente, "Toolbar1(2)", "Apellido", Cancelar},
        {"Cursos, Nuevo", pantalla("Cursos"), "Toolbar2(1)", "ListCursos", Nuevo()},
        {"Cursos, Modificar", pantalla("Cursos"), "Toolbar2(2)", "ListCursos", Modificar},
        {"Cursos, Eliminar", pantalla("Cursos"), "Toolbar2(3)", "ListCursos", Eliminar},
        {"Cursos, Asignar Materias", pantalla("Cursos"), "Toolbar2(5)", "ListCursos", ctrl(4)},
        {"Cursos, Correlatividades", pantalla("Cursos"), "Toolbar2(7)", "ListCursos", ctrl(5)},
        {"Asignaturas, Nuevo", asignaturas, "Toolbar1(1)", "ListAsignat", Nuevo()},
        {"Asignaturas, Modificar", asignaturas, "Toolbar1(2)", "ListAsignat", Modificar},
        {"Asignaturas, Eliminar", asignaturas, "Toolbar1(3)", "ListAsignat", Eliminar},
        {"Usuarios, Nuevo", pantalla("Usuarios"), "Nuevo", "ListaUser", Nuevo()},
        {"Usuarios, Modifica", pantalla("Usuarios"), "Modifica", "ListaUser", Modificar},
        {"Usuarios, Elimina", pantalla("Usuarios"), "Elimina", "ListaUser", Eliminar},
        {"Alarma, Nueva", pantalla("Alarma"), "BarraAlarm(1)", "ListView1", Nuevo()},
        {"Alarma, Modifica", pantalla("Alarma"), "BarraAlarm(2)", "ListView1", Modificar},
        {"Alarma, Elimina", pantalla("Alarma"), "BarraAlarm(3)", "ListView1", Eliminar},
    };
    // Certificado's first three buttons, each keyed by ctrl with its own number, pressed from
    // Combo1.
    for (int i = 1; i <= 3; ++i)
        lista << BotonDeBarra{QStringLiteral("Certificado, %1").arg(i), certificado,
                              QStringLiteral("Toolbar1(%1)").arg(i), "Combo1", ctrl(i)};
    for (int i = 1; i <= 7; ++i)
        lista << BotonDeBarra{QStringLiteral("OtrosForm, %1").arg(i), pantalla("OtrosForm"),
                              QStringLiteral("Toolbar1(%1)").arg(i), "CursoEscolar", ctrl(i)};
    for (int i = 1; i <= 4; ++i)
        lista << BotonDeBarra{QStringLiteral("Asistencia, %1").arg(i), pantalla("Asistencia"),
                              QStringLiteral("MenuAsistencia(%1)").arg(i), "FechaParte", ctrl(i)};
    // Notas uses only its odd buttons: 2*i-1 gives MenuNotas(1), (3), (5) and (7) for ctrl(1) to
    // ctrl(4).
    for (int i = 1; i <= 4; ++i)
        lista << BotonDeBarra{QStringLiteral("Notas, %1").arg(i), pantalla("Notas"),
                              QStringLiteral("MenuNotas(%1)").arg(2 * i - 1), "Combo1", ctrl(i)};
    return lista;
}

// One plain button that does an action the toolbars offer: the screen where
// it can be pressed, the control the user is in, the key.
struct BotonDeAccion {
    QString nombre;
    std::function<QWidget*()> abrir;
    QString boton;
    QString foco;
    QKeySequence tecla;
};

QList<BotonDeAccion> botonesConAccion()
{
    const auto pantalla = [](const char* nombre) { return [nombre] { return abrir(QString::fromLatin1(nombre)); }; };
    // Opens teacher documentation with one of its section buttons clicked.
    const auto seccion = [](const char* boton) { return [boton] { return documentacionDocente(boton); }; };
    const auto nomina = [] {
        // OpcionIncentivo(0) shows the incentive roster inside the ActDocente(2) section.
        return conClic(documentacionDocente("ActDocente(2)"), QStringLiteral("OpcionIncentivo(0)"));
    };
    // The roster's teacher with his amount being changed.
    const auto montoEnCambio = [nomina] {
        QWidget* w = nomina();
        auto* lista = control<QTreeWidget>(w, QStringLiteral("ListIncent(0)"));
        // A roster row must be current before ABMInc(1) is clicked, so the amount's update button,
        // Nmont, can be pressed.
        lista->setCurrentItem(lista->topLevelItem(0));
        return conClic(w, QStringLiteral("ABMInc(1)"));
    };
    QList<BotonDeAccion> lista;
    // Ordered as each tres button list is: new, modify, delete.
    const QList<QKeySequence> teclas{Nuevo(), Modificar, Eliminar};
    // Appends three rows to lista, pairing botones[i] with teclas[i]; botones needs at least three
    // names.
    const auto tres = [&](const QString& pantallaNombre, const std::function<QWidget*()>& abrirla,
                          const QStringList& botones, const QString& foco) {
        for (int i = 0; i < 3; ++i)
            lista << BotonDeAccion{pantallaNombre + QStringLiteral(", ") + botones[i], abrirla, botones[i], foco,
                                   teclas[i]};
    };
    // Autoridades and Institucion use the same button names in their side column.
    const QStringList columna{"BtonNuevaSecc", "BtonModifSecc", "BtonElimSecc"};
    tres(QStringLiteral("Autoridades"), pantalla("Autoridades"), columna, QStringLiteral("ListAutorid"));
    tres(QStringLiteral("Institucion"), pantalla("Institucion"), columna, QStringLiteral("ListSecciones"));
    tres(QStringLiteral("Docentes, Carga de Ausencias"), seccion("ActDocente(1)"),
         {"Menucarga(0)", "Menucarga(1)", "Menucarga(2)"}, QStringLiteral("ListView1"));
    tres(QStringLiteral("Docentes, Tipos"), seccion("ActDocente(0)"),
         {"MenuTiposInas(0)", "MenuTiposInas(1)", "MenuTiposInas(2)"}, QStringLiteral("ListaInasDoc"));
    tres(QStringLiteral("Docentes, Incentivo"), nomina, {"ABMInc(0)", "ABMInc(1)", "ABMInc(2)"},
         QStringLiteral("ListIncent(0)"));
    // Updating the amount takes the save key.
    lista << BotonDeAccion{"Docentes, Incentivo, Actualizar", montoEnCambio, "Nmont", "Text5", Guardar()};
    // The signature book with one book and one line: the book bar's buttons
    // from the book box, the roster's from the roster.
    const auto firmas = [] {
        // The row with Legajo 99999 and no teacher is the book's own, the second is the roster's
        // line.
        for (const QVariantList& fila : {QVariantList{1, QStringLiteral("Secundaria"), 99999, QString()},
                                         QVariantList{1, QStringLiteral("Secundaria"), 101, QStringLiteral("ALBA Ana")}})
            agregarFila(QStringLiteral("firmas"),
                        {QStringLiteral("LF"), QStringLiteral("NombreLibro"), QStringLiteral("Legajo"),
                         QStringLiteral("docente")},
                        fila);
        return abrir(QStringLiteral("FrmFirmas"));
    };
    // Both groups carry the screen name "Libro de Firmas"; the button names keep their row names
    // apart.
    tres(QStringLiteral("Libro de Firmas"), firmas, {"CmdNuevoL", "CmdModifL", "ElimLibro"}, QStringLiteral("Combo1"));
    tres(QStringLiteral("Libro de Firmas"), firmas, {"AgregarDoc", "ModificaDoc", "SacardeLibro"},
         QStringLiteral("ListFirmas"));
    // The platform's standard print key, shared by every print button below.
    const QKeySequence Imprimir(QKeySequence::Print);
    // The certificates' panels, each shown by its toolbar button.
    const auto formulario = [](const char* boton) {
        // Opens OtrosForm with one of its toolbar buttons clicked to show that panel.
        return [boton] { return conClic(abrir(QStringLiteral("OtrosForm")), QString::fromLatin1(boton)); };
    };
    lista << BotonDeAccion{"OtrosForm, Resumen, Imprimir", formulario("Toolbar1(1)"), "Imprimir", "Combo1", Imprimir}
          << BotonDeAccion{"OtrosForm, Actas, Agregar", formulario("Toolbar1(2)"), "AgregaAlum", "Combo3", Nuevo()}
          << BotonDeAccion{"OtrosForm, Actas, Elminar", formulario("Toolbar1(2)"), "EliminaActa", "Combo3", Eliminar}
          << BotonDeAccion{"OtrosForm, Actas, Imprimir Acta", formulario("Toolbar1(2)"), "ImprimeActa", "Combo3",
                           Imprimir}
          << BotonDeAccion{"OtrosForm, Diplomas, Imprimir", formulario("Toolbar1(4)"), "Command7", "Text4", Imprimir}
          << BotonDeAccion{"OtrosForm, Permiso, Imprimir", formulario("Toolbar1(5)"), "PrintFicha", "Combo7",
                           Imprimir};
    // The attendance: the day's sheet and the general one.
    const auto general = [] {
        // MenuAsistencia(2) shows the general sheet, where the three buttons after "Imprimir"
        // live.
        return conClic(abrir(QStringLiteral("Asistencia")), QStringLiteral("MenuAsistencia(2)"));
    };
    lista << BotonDeAccion{"Asistencia, Agregar Ausentes", pantalla("Asistencia"), "Limpiar", "ListaTipoAsist",
                           Nuevo()}
          << BotonDeAccion{"Asistencia, Modif/Quita Ausentes", pantalla("Asistencia"), "ModifAus", "ListaTipoAsist",
                           Modificar}
          << BotonDeAccion{"Asistencia, Borrar Tar.", pantalla("Asistencia"), "Borratarde", "ListaTipoAsist", Eliminar}
          << BotonDeAccion{"Asistencia, Guardar Horario", pantalla("Asistencia"), "GuardaHorario", "ListaTipoAsist",
                           Guardar()}
          << BotonDeAccion{"Asistencia, Imprimir", pantalla("Asistencia"), "btonImprimir", "Combo1", Imprimir}
          << BotonDeAccion{"Asistencia, Nuevo Parte General", general, "CmdNuevoPG", "Combo2", Nuevo()}
          << BotonDeAccion{"Asistencia, Eliminar Parte General", general, "Command1", "Combo2", Eliminar}
          << BotonDeAccion{"Asistencia, Guardar nombre del parte", general, "Command2", "Text1", Guardar()}
          << BotonDeAccion{"AlumAusent, a tarde, Quitar/Eliminar", [] { return mostrar(ausencia(2)); }, "Command1",
                           "Cancelar", Eliminar}
          << BotonDeAccion{"ConfigAsist, Agregar", pantalla("ConfigAsist"), "FAAgrega(0)", "Combo1", Nuevo()}
          << BotonDeAccion{"ConfigAsist, Eliminar", pantalla("ConfigAsist"), "FAAgrega(2)", "Combo1", Eliminar}
          << BotonDeAccion{"Listados, Imprimir", pantalla("Listados"), "btonImprimir", "Combo1", Imprimir}
          << BotonDeAccion{"Constancias, Imprimir", pantalla("Constancias"), "btonImprimir", "TextPresent", Imprimir};
    return lista;
}

// One dialog: how its opener shows it, the control the user is in when he
// presses Enter (none: where the dialog put the focus) and the button Enter
// presses there (none: no button).
struct Dialogo {
    // Case name for the test row.
    QString nombre;
    // Shows the dialog and returns its window.
    std::function<QWidget*()> abrir;
    // Object name of the control to move into before Enter; empty keeps the focus the dialog set.
    QString foco;
    // Object name of the only button Enter may click; empty means none may be clicked.
    QString pulsado;
};

QList<Dialogo> dialogos()
{
    const auto pantalla = [](const char* nombre) { return [nombre] { return abrir(QString::fromLatin1(nombre)); }; };
    // The side column's new button opens the panel whose boxes Enter is pressed in.
    const auto seccionNueva = [] { return conClic(abrir(QStringLiteral("Institucion")), QStringLiteral("BtonNuevaSecc")); };
    const auto autoridadNueva = [] {
        return conClic(abrir(QStringLiteral("Autoridades")), QStringLiteral("BtonNuevaSecc"));
    };
    // BarraAlarm(1) opens a new alarm, so cmdAsignar can be the main button.
    const auto alarmaNueva = [] { return conClic(abrir(QStringLiteral("Alarma")), QStringLiteral("BarraAlarm(1)")); };
    return {
        // The ones with a main button, from their first control or as they open.
        {"VerificaTabla", verificada, "", "Command1"},
        {"AActivo", pantalla("AActivo"), "Text1", "Command1"},
        {"Conexion", pantalla("Conexion"), "Dir1", "Command2"},
        {"Constancias", pantalla("Constancias"), "TextPresent", "btonImprimir"},
        {"Listados, tipo elegido", pantalla("Listados"), "Combo1", "btonImprimir"},
        {"Institucion, sección nueva", seccionNueva, "TextCodSecc", "BtonAgrega"},
        {"Autoridades, autoridad nueva", autoridadNueva, "TextNomSecc", "BtonAgregar"},
        {"Alarma, lista", pantalla("Alarma"), "ListView1", "cmdAceptar"},
        {"Alarma, nueva", alarmaNueva, "MensAlarm", "cmdAsignar"},
        {"Alarma, sonando", [] { return mostrar(Pantallas::nueva<Alarma>(Alarma::Timbre, 0)); }, "", "cmdAceptar"},
        {"Familia", [] { return mostrar(new Familia(701)); }, "", "guarda"},
        {"Sancion", [] { return mostrar(new Sancion(701)); }, "Text4", "Aplicar"},
        {"ConfigFechas", periodos, "", "Command2"},
        {"SeleccMat", [] { return mostrar(new SeleccMat); }, "ListBusca", "Command1"},
        {"AlumAusent, ausente", [] { return mostrar(ausencia(1)); }, "", ""},
        {"AlumAusent, a tarde", [] { return mostrar(ausencia(2)); }, "", "Agregar"},
        {"AlumAusent, tarde", [] { return mostrar(ausencia(3)); }, "", ""},
        {"AlumAusent, sin tarde", [] { return mostrar(ausencia(4)); }, "", "Command1"},
        {"BuscarCurso", [] { return mostrar(new BuscarCurso(1, QStringLiteral("Parte 1"))); }, "Ausente", "Agregar1"},
        {"BusarAl", [] { return mostrar(new BusarAl(QStringLiteral("1AS"))); }, "", ""},
        {"BuscaAlum", [] { return mostrar(new BuscaAlum); }, "", ""},
        {"BuscaDocente", [] { return mostrar(new BuscaDocente); }, "Monto1", "Agregar1"},
        // Enter keeps what it does in a control that answers it: the chooser
        // looks the name up, the multi-line box breaks the line, an editable
        // combo picks the entry typed, another button is pressed itself.
        {"BuscaAlum, otro botón", [] { return mostrar(new BuscaAlum); }, "Cancelar", "Cancelar"},
        {"Constancias, texto de varias líneas", pantalla("Constancias"), "TextDescr1", ""},
        {"Listados, tipo tecleado", pantalla("Listados"), "TipodeListados", ""},
        {"Sancion, anteriores", [] { return mostrar(new Sancion(701)); }, "Command3", "Command3"},
        // A screen that opens on a button: Enter presses that one.
        {"Certificado", pantalla("Certificado"), "", "btonCerrar"},
        {"Backup", pantalla("Backup"), "CmdSalir", "CmdSalir"},
        {"NuevoCiclo", pantalla("NuevoCiclo"), "Command1(0)", "Command1(0)"},
        {"Docentes", pantalla("Docentes"), "Menucarga(0)", "Menucarga(0)"},
        {"Configuracion", [] { return mostrar(new Configuracion); }, "", "btonInstitucion"},
        {"Legajos", [] { return mostrar(new Legajos); }, "", "Command1"},
        // Screens of many actions and no main one: Enter presses nothing.
        {"Alumnos", pantalla("Alumnos"), "", ""},
        {"FrmDocentes", pantalla("FrmDocentes"), "", ""},
        {"Cursos", pantalla("Cursos"), "", ""},
        {"OtrosForm", pantalla("OtrosForm"), "CursoEscolar", ""},
        {"Asistencia", pantalla("Asistencia"), "Presentes", ""},
        {"Notas", pantalla("Notas"), "", ""},
        {"Institucion", pantalla("Institucion"), "TextNomInstit", ""},
        {"Autoridades", pantalla("Autoridades"), "ListAutorid", ""},
        {"ConfigAsist", pantalla("ConfigAsist"), "ListAsis", ""},
        {"FrmFirmas", pantalla("FrmFirmas"), "Text1", ""},
        {"Resol", [] { return mostrar(new Resol(QStringLiteral("Secundaria"))); }, "", ""},
        {"Procesando", [] { return mostrar(new Procesando); }, "", ""},
        {"frmReporte", [] { return mostrar(new frmReporte(QStringLiteral("Amonest"))); }, "", ""},
        // Its boxes take Enter one after the other up to "Aceptar".
        {"Usuarios", pantalla("Usuarios"), "ListaUser", ""},
    };
}

}

// Each test opens its windows inside its own AppTemporal after escuelaChica has seeded the data,
// and closes them at the end where they still exist.
class PruebasTeclado : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so no screen waits in any of them.
    void init() { Pantallas::fijarSinEspera(true); }

    // Every toolbar button's key, pressed with the focus in a control of its
    // screen, does what a click does; its tool tip keeps its text and names
    // the key.
    void botonesDeLasBarras_data()
    {
        filasPorCaso(botonesDeBarras());
    }

    void botonesDeLasBarras()
    {
        QFETCH(int, caso);
        // Rebuilt here so the opener runs now, after this test's data exists.
        const BotonDeBarra b = botonesDeBarras().at(caso);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = b.abrir();
        QVERIFY(w);
        auto* boton = control<QToolButton>(w, b.boton);
        // Checked first, so a button that can't be pressed in that state is not blamed on its key.
        QVERIFY2(boton->isVisible() && boton->isEnabled(), "el botón no se puede pulsar en ese estado");
        // Saved to check that pressing the key leaves the button's text as it was.
        const QString leyenda = boton->text().trimmed();
        // The tool tip ends with the key as the platform writes it in parentheses: for a key shown
        // as K, it must end in " (K)".
        QVERIFY2(boton->toolTip().endsWith(QStringLiteral(" (%1)").arg(b.tecla.toString(QKeySequence::NativeText))),
                 qPrintable(boton->toolTip()));
        // And it must not start with "(", which would mean the key alone with no text before it.
        QVERIFY2(!boton->toolTip().startsWith(QLatin1Char('(')), qPrintable(boton->toolTip()));
        if (!b.foco.isEmpty())
            llegarA(control(w, b.foco));
        // A tool button's click and its key both trigger its default action, so that is the signal
        // counted.
        QSignalSpy pulsado(boton->defaultAction(), &QAction::triggered);
        app.mensajes.clear();
        pulsar(b.tecla);
        // Exactly one trigger: the key reached the button once, not twice and not nowhere.
        QCOMPARE(pulsado.count(), 1);
        QCOMPARE(boton->text().trimmed(), leyenda);
        // The action may have destroyed the window; the QPointer keeps close() from reaching a
        // deleted one.
        if (w)
            w->close();
    }

    // Every plain button that does a toolbar's action takes that action's
    // key, pressed from a control of its screen, and names it in its tool tip.
    void botonesDeAccion_data() { filasPorCaso(botonesConAccion()); }

    void botonesDeAccion()
    {
        QFETCH(int, caso);
        const BotonDeAccion b = botonesConAccion().at(caso);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = b.abrir();
        QVERIFY(w);
        // Plain buttons with no action behind them, so the key must emit the button's own clicked.
        auto* boton = control<QAbstractButton>(w, b.boton);
        QVERIFY2(boton->isVisible() && boton->isEnabled(), "el botón no se puede pulsar en ese estado");
        QVERIFY2(boton->toolTip().endsWith(QStringLiteral(" (%1)").arg(b.tecla.toString(QKeySequence::NativeText))),
                 qPrintable(boton->toolTip()));
        // Unlike toolbar cases, each of these has a control to go into first.
        llegarA(control(w, b.foco));
        QSignalSpy pulsado(boton, &QAbstractButton::clicked);
        pulsar(b.tecla);
        QCOMPARE(pulsado.count(), 1);
        if (w)
            w->close();
    }

    // With the panel open, the side buttons' keys wait: what is being typed
    // is neither emptied, nor reloaded, nor deleted, and no question comes.
    void teclasDeLaColumnaConElPanelAbierto_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QKeySequence>("tecla");
        // Three keys on each of the two screens that share the side column's button names.
        for (const char* pantalla : {"Autoridades", "Institucion"}) {
            // The row name joins the screen and the key's text.
            for (const QKeySequence& tecla : {Nuevo(), Modificar, Eliminar})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(pantalla), tecla.toString())))
                    << QString::fromLatin1(pantalla) << tecla;
        }
    }

    void teclasDeLaColumnaConElPanelAbierto()
    {
        QFETCH(QString, pantalla);
        QFETCH(QKeySequence, tecla);
        AppTemporal app;
        escuelaChica();
        // BtonModifSecc opens the panel on the current entry, and "Zeta" is typed over its name.
        QPointer<QWidget> w = conClic(abrir(pantalla), QStringLiteral("BtonModifSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Zeta"));
        app.mensajes.clear();
        pulsar(tecla);
        QVERIFY(w && control(w, QStringLiteral("TextNomSecc"))->isVisible());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextNomSecc"))->text(), QStringLiteral("Zeta"));
        QCOMPARE(app.textosMensajes(), QStringList());
        // Queues a "No" for any question the close asks about the typed name, so closing does not
        // wait for an answer.
        app.respuestas << QMessageBox::No;
        w->close();
    }

    // On every screen with toolbars, in each of its states, every button
    // shown has a key, and no key of the screen is given twice.
    void unaTeclaPorBoton_data()
    {
        filasPorCaso(estados());
    }

    void unaTeclaPorBoton()
    {
        QFETCH(int, caso);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = estados().at(caso).abrir();
        QVERIFY(w);
        const QList<QToolButton*> botones = botonesDeBarra(w);
        // At least one button must show, so the check below can't pass with nothing to check.
        QVERIFY(!botones.isEmpty());
        // Every visible button's action needs a key.
        for (QToolButton* b : botones)
            QVERIFY2(!b->defaultAction()->shortcut().isEmpty(), qPrintable(b->objectName()));
        // Esc closes the window, asking first; Enter belongs to its controls.
        QHash<QKeySequence, QString> duenio{{QKeySequence(Qt::Key_Escape), QStringLiteral("el cierre")},
                                            {QKeySequence(Qt::Key_Return), QStringLiteral("los controles")},
                                            {QKeySequence(Qt::Key_Enter), QStringLiteral("los controles")}};
        for (const auto& [tecla, quien] : teclasDe(w)) {
            // A second owner of a key fails, naming the key, its first owner and the new one.
            QVERIFY2(!duenio.contains(tecla), qPrintable(QStringLiteral("%1: %2 y %3")
                                                             .arg(tecla.toString(), duenio.value(tecla), quien)));
            // The first owner seen is kept for the messages of later clashes.
            duenio.insert(tecla, quien);
        }
        w->close();
    }

    // A button disabled or out of sight takes no key: the key goes where it
    // always went.
    void sinBotonNoHayTecla()
    {
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = abrir(QStringLiteral("Alumnos"));
        // In browsing state Guardar and Cancelar are disabled, and their keys are pressed from the
        // chooser.
        enfocar(control(w, QStringLiteral("ComboAlumnos")));
        QSignalSpy guardado(control<QToolButton>(w, QStringLiteral("Guardar"))->defaultAction(), &QAction::triggered);
        QSignalSpy cancelado(control<QToolButton>(w, QStringLiteral("Cancelar"))->defaultAction(), &QAction::triggered);
        pulsar(Guardar());
        pulsar(Cancelar);
        QCOMPARE(guardado.count(), 0);
        QCOMPARE(cancelado.count(), 0);
        // The window is still open, so Cancelar's key, Shift+Esc, did not fall through to closing.
        QVERIFY(w && w->isVisible());
        QCOMPARE(app.textosMensajes(), QStringList());
        w->close();

        // The courses' tab shown: its own "Nuevo" takes the key, never the
        // subjects' one behind.
        w = abrir(QStringLiteral("Cursos"));
        enfocar(control(w, QStringLiteral("ListCursos")));
        // Both buttons take Nuevo's key, as in the toolbar table: courses' Toolbar2(1) and
        // subjects' Toolbar1(1).
        QSignalSpy curso(control<QToolButton>(w, QStringLiteral("Toolbar2(1)"))->defaultAction(), &QAction::triggered);
        QSignalSpy asignatura(control<QToolButton>(w, QStringLiteral("Toolbar1(1)"))->defaultAction(),
                              &QAction::triggered);
        pulsar(Nuevo());
        QCOMPARE(curso.count(), 1);
        QCOMPARE(asignatura.count(), 0);
    }

    // With the toolbars' keys in place, the boxes edit as they always did.
    void cajasEditanComoSiempre_data()
    {
        // Object name of the box typed in.
        QTest::addColumn<QString>("caja");
        // Keys pressed in order, each with its modifiers.
        QTest::addColumn<QList<QKeyCombination>>("teclas");
        // Text expected after typing "PÉREZ" and pressing the keys.
        QTest::addColumn<QString>("texto");
        using K = QList<QKeyCombination>;
        const K inicio{QKeyCombination(Qt::Key_Home)};
        // Home then Delete removes the first letter: "PÉREZ" becomes "ÉREZ".
        QTest::newRow("Supr") << "Apellido" << (inicio + K{QKeyCombination(Qt::Key_Delete)}) << "ÉREZ";
        QTest::newRow("Retroceso") << "Apellido" << K{QKeyCombination(Qt::Key_Backspace)} << "PÉRE";
        QTest::newRow("Ctrl+A y Supr") << "Apellido" << K{Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_Delete)} << "";
        // Select all, copy, go to the end and paste: the text doubled.
        QTest::newRow("Ctrl+C y Ctrl+V") << "Apellido"
                                         << K{Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C,
                                              QKeyCombination(Qt::Key_End), Qt::CTRL | Qt::Key_V}
                                         << "PÉREZPÉREZ";
        QTest::newRow("Ctrl+X") << "Apellido" << K{Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X} << "";
        // Backspace drops the Z and undo brings it back.
        QTest::newRow("Ctrl+Z") << "Apellido" << K{QKeyCombination(Qt::Key_Backspace), Qt::CTRL | Qt::Key_Z}
                                << "PÉREZ";
        // Redo after that undo drops the Z again.
        QTest::newRow("Ctrl+Mayús+Z") << "Apellido"
                                      << K{QKeyCombination(Qt::Key_Backspace), Qt::CTRL | Qt::Key_Z,
                                           Qt::CTRL | Qt::SHIFT | Qt::Key_Z}
                                      << "PÉRE";
        // Home, one step right, Delete: the É goes, leaving "PREZ".
        QTest::newRow("flechas") << "Apellido"
                                 << (inicio + K{QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Delete)})
                                 << "PREZ";
        QTest::newRow("Ctrl+Supr") << "Apellido" << (inicio + K{Qt::CTRL | Qt::Key_Delete}) << "";
        QTest::newRow("Ctrl+Retroceso") << "Apellido" << K{Qt::CTRL | Qt::Key_Backspace} << "";
        QTest::newRow("Mayús+Inicio y Supr")
            << "Apellido" << K{Qt::SHIFT | Qt::Key_Home, QKeyCombination(Qt::Key_Delete)} << "";
        // The expected "PÉRE" means Ctrl+E left the cursor at the end, so Backspace took the last
        // letter.
        QTest::newRow("Ctrl+E") << "Apellido" << (inicio + K{Qt::CTRL | Qt::Key_E, QKeyCombination(Qt::Key_Backspace)})
                                << "PÉRE";
        // A combo's line edit takes the same key as a plain box.
        QTest::newRow("combo, Supr") << "ComboCurso" << (inicio + K{QKeyCombination(Qt::Key_Delete)}) << "ÉREZ";
        // The date box is checked apart, against its text before the key.
        QTest::newRow("fecha, Retroceso") << "FIngreso" << K{QKeyCombination(Qt::Key_Backspace)} << "";
    }

    void cajasEditanComoSiempre()
    {
        QFETCH(QString, caja);
        QFETCH(QList<QKeyCombination>, teclas);
        QFETCH(QString, texto);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = conClic(abrir(QStringLiteral("Alumnos")), QStringLiteral("Nuevo"));
        QWidget* c = control(w, caja);
        // The box is either a line edit itself or holds one, as a combo or a date edit does.
        auto* linea = qobject_cast<QLineEdit*>(c) ? static_cast<QLineEdit*>(c) : c->findChild<QLineEdit*>();
        QVERIFY(linea);
        const QString antes = linea->text();
        // The date box is only focused: its text is compared with what it held on opening.
        if (caja != QLatin1String("FIngreso"))
            escribir(w, caja, QStringLiteral("PÉREZ"));
        else
            enfocar(c);
        const QString escrito = linea->text();
        for (const QKeyCombination& k : teclas)
            ::pulsar(k.key(), k.keyboardModifiers());
        if (caja == QLatin1String("FIngreso")) {
            // The part under the cursor is emptied, the date text kept otherwise.
            QVERIFY2(linea->text() != antes && linea->text().size() < antes.size() + 1,
                     qPrintable(linea->text()));
        } else {
            QCOMPARE(linea->text(), texto);
        }
        // Shows the typing reached the box, so an empty result comes from the keys and not from
        // nothing typed.
        QVERIFY(escrito.size() > 0);
        // No key closed the window or raised a message.
        QVERIFY(w && w->isVisible());
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // A keyboard user enters a new student: Ctrl+N from the chooser, the
    // boxes by Tab, the course from its list, Ctrl+S.
    void altaDeAlumnoConElTeclado()
    {
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = abrir(QStringLiteral("Alumnos"));
        enfocar(control(w, QStringLiteral("ComboAlumnos")));
        // Nuevo's key pressed from the chooser starts the new student.
        pulsar(Nuevo());
        // Over the family number proposed.
        for (const auto& [caja, texto] : {std::pair{"LegF", "15"}, std::pair{"LegI", "1"},
                                         std::pair{"Apellido", "pérez"}, std::pair{"Nombres", "lucía"}}) {
            tabularHasta(control(w, QString::fromLatin1(caja)));
            ::pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(QString::fromUtf8(texto));
        }
        // The course from its list.
        tabularHasta(control(w, QStringLiteral("ComboCurso")));
        ::pulsar(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        ::pulsar(Qt::Key_Return);
        app.mensajes.clear();
        pulsar(Guardar());
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha agregado un nuevo alumno con éxito"});
        // "15" and "1" give legajo 151; the surname is stored upper case and the first name
        // capitalised, beside the seeded BRAVO Ana.
        QCOMPARE(filasConsulta(QStringLiteral("select legajo, apellido, nombres, curso from alumnos order by legajo"),
                               {}, {"legajo", "apellido", "nombres", "curso"}),
                 (QList<QStringList>{{"151", "PÉREZ", "Lucía", "1AS"}, {"701", "BRAVO", "Ana", "1AS"}}));
        // After saving, Guardar is disabled: the screen is back to browsing.
        QVERIFY(!control(w, QStringLiteral("Guardar"))->isEnabled());
        w->close();
    }

    // Shift+Esc drops the edit and stays; Esc still closes, asking first.
    void cancelarNoEsCerrar()
    {
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = alumnoCargado();
        // The student loaded by alumnoCargado is put into editing by Modificar's key.
        pulsar(Modificar);
        escribir(w, QStringLiteral("Nombres"), QStringLiteral("Ana María"));
        pulsar(Cancelar);
        QVERIFY(w && w->isVisible());
        QCOMPARE(app.textosMensajes(), QStringList());
        // The edit was dropped: the stored first name is still "Ana".
        QCOMPARE(filasTabla(QStringLiteral("alumnos"), {"nombres"}), QList<QStringList>{{"Ana"}});
        QVERIFY(!control(w, QStringLiteral("Guardar"))->isEnabled());

        // The student is loaded again through the chooser before a second edit.
        escribir(w, QStringLiteral("ComboAlumnos"), BravoAna);
        ::pulsar(Qt::Key_Return);
        pulsar(Modificar);
        escribir(w, QStringLiteral("Nombres"), QStringLiteral("Ana María"));
        // Esc asks about the unsaved change, and the queued Cancel keeps the window open.
        app.respuestas << QMessageBox::Cancel;
        ::pulsar(Qt::Key_Escape);
        QCOMPARE(app.textosMensajes(), QStringList{"No se han guardado los cambios en el legajo del alumno.\r"
                                                   "¿DESEA GUARDAR ANTES DE SALIR?"});
        QVERIFY(w && w->isVisible());
        w->close();
    }

    // Enter in a dialog presses its main button, drawn as the default, from
    // its first control or as it opens; where a control answers Enter itself
    // it keeps doing so, and a screen without a main button presses nothing.
    void enterEnLosDialogos_data()
    {
        filasPorCaso(dialogos());
    }

    void enterEnLosDialogos()
    {
        QFETCH(int, caso);
        const Dialogo d = dialogos().at(caso);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = d.abrir();
        QVERIFY(w);
        asentar();
        if (!d.foco.isEmpty())
            llegarA(control(w, d.foco));
        // Any focus must be inside the dialog's window, so Enter goes to the dialog.
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->window() == w);
        std::vector<std::unique_ptr<QSignalSpy>> espias;
        QStringList nombres;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            // Buttons with no name, or Qt's own named "qt_", are left out of the count.
            if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // The expected button must be drawn as the default, unless the focus is on it and it
            // takes Enter as itself.
            if (!d.pulsado.isEmpty() && b->objectName() == d.pulsado)
                if (auto* p = qobject_cast<QPushButton*>(b); p && d.foco != d.pulsado)
                    QVERIFY2(p->isDefault(), "no se dibuja como el botón predeterminado");
            // Every named button is watched, so a click on the wrong one fails as well as a
            // missing click.
            espias.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
            nombres << b->objectName();
        }
        teclear(w, Qt::Key_Return);
        QStringList pulsados;
        // Names of all buttons clicked, in the order found.
        for (size_t i = 0; i < espias.size(); ++i) {
            if (!espias[i]->isEmpty())
                pulsados << nombres.at(int(i));
        }
        // Exactly the expected button, or none when none is named.
        QCOMPARE(pulsados, d.pulsado.isEmpty() ? QStringList() : QStringList{d.pulsado});
        asentar();
        if (w)
            w->close();
    }

    // Every screen the menus open by name is in the table above.
    void cadaPantallaRegistradaTieneSuFila()
    {
        // Any registered screen missing from the dialog table is listed, and the list must be
        // empty.
        QCOMPARE(registradasSinFila(dialogos()), QStringList());
    }
};

KOLMO_TEST_MAIN(PruebasTeclado)
#include "tst_teclado.moc"
