#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/Familia.h"
#include "alumnos/Sancion.h"
#include "asistencia/AlumAusent.h"
#include "asistencia/BuscarCurso.h"
#include "certificados/BuscaAlum.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/frmReporte.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Resol.h"
#include "institucion/SeleccMat.h"
#include "legajosdocentes/BuscaDocente.h"
#include "mantenimiento/Alarma.h"
#include "notas/BusarAl.h"
#include "shell/Configuracion.h"
#include "shell/Kolmo.h"
#include "shell/Legajos.h"
#include "shell/MenuPrinc.h"
#include "shell/Procesando.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>

// Where the keyboard is in every window of the program: Tab reaches every
// control shown and nothing out of sight, Enter presses the button with the
// focus, what is typed after opening or after "Nuevo" lands in the form's
// first box, and every window opens whole on the office's screen.
namespace {

// The window once what the last action queued has run.
QWidget* asentado(QWidget* w)
{
    asentar();
    return w;
}

// The key pressed where the window left the focus.
QWidget* conTecla(QWidget* w, const QKeySequence& tecla)
{
    pulsar(tecla);
    return asentado(w);
}

// The main menu inside its frame, as the program starts it.
QWidget* menuPrincipal()
{
    auto* marco = new Kolmo;
    marco->setAttribute(Qt::WA_DeleteOnClose);
    if (!marco->cargar())
        return nullptr;
    marco->showMaximized();
    activar(marco);
    return marco;
}

// The toolkit's own message box, as the screens open one.
QWidget* cajaDeMensaje()
{
    auto* caja = new QMessageBox(QMessageBox::Question, QStringLiteral("Kolmo"), QStringLiteral("¿Seguir?"),
                                 QMessageBox::Yes | QMessageBox::No);
    caja->setObjectName(QStringLiteral("MsgBox"));
    caja->setAttribute(Qt::WA_DeleteOnClose);
    caja->setDefaultButton(QMessageBox::Yes);
    caja->open();
    activar(caja);
    return caja;
}

// The bells' first line, with its message, open to modify.
QWidget* alarmaModificada()
{
    Module1::BaseDatos.exec(QStringLiteral("UPDATE HoraAlarm SET hora = '10:00', mensaje = 'Recreo' WHERE id = 1"));
    QWidget* w = abrir(QStringLiteral("Alarma"));
    auto* lineas = control<QTreeWidget>(w, QStringLiteral("ListView1"));
    lineas->setCurrentItem(lineas->topLevelItem(0));
    return conTecla(w, Modificar);
}

// "Notas x Alumno" showing the grades of the course's student.
QWidget* notasDeAlumno()
{
    QWidget* w = conTecla(abrir(QStringLiteral("Notas")), QKeySequence(Qt::CTRL | Qt::Key_2));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo3"), BravoAna);
    asentar();
    return w;
}

// A grades page reached by its key from the page of the other grid, the
// keyboard in that grid's first cell.
QWidget* notasDesdeGrilla(int desde, int hacia)
{
    QWidget* w = conTecla(abrir(QStringLiteral("Notas")), ctrl(desde));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    const bool deNotas = desde == 1;
    if (deNotas)
        elegir(w, QStringLiteral("Combo3"), control<QComboBox>(w, QStringLiteral("Combo3"))->itemText(0));
    else
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));
    clicEnCelda(control<QTableWidget>(w, deNotas ? QStringLiteral("MSFlexGrid1") : QStringLiteral("MSFlexGrid2")), 0,
                2);
    return conTecla(w, ctrl(hacia));
}

// A user beside the administrator; logged in, the screen shows the list, else
// the login.
QWidget* usuarios(bool ingresado)
{
    agregarFila(QStringLiteral("Pass"), {"nombreusuario", "contras"}, {"Ana", "x"});
    if (ingresado)
        Module1::UsuarioActivo = QStringLiteral("Ana");
    return abrir(QStringLiteral("Usuarios"));
}

// One window in one state of its use: how it gets there, and the box that
// what is typed then lands in (none: no box takes typing in that state) with
// the text it shows for the letters typed.
struct Ventana {
    QString nombre;
    std::function<QWidget*()> abrir;
    QString caja;
    QString tecleado = QStringLiteral("Zeta");
    QString mostrado = QStringLiteral("Zeta");
};

QList<Ventana> ventanas()
{
    const auto pantalla = [](const char* nombre) { return [nombre] { return abrir(QString::fromLatin1(nombre)); }; };
    const auto trasClic = [](const char* nombre, const char* boton) {
        return [nombre, boton] {
            return asentado(conClic(abrir(QString::fromLatin1(nombre)), QString::fromLatin1(boton)));
        };
    };
    const auto trasTecla = [](const char* nombre, QKeySequence tecla) {
        return [nombre, tecla] { return conTecla(abrir(QString::fromLatin1(nombre)), tecla); };
    };
    return {
        // The menus.
        {"MenuPrinc", menuPrincipal, ""},
        {"Configuracion", [] { return mostrar(new Configuracion); }, ""},
        {"Legajos", [] { return mostrar(new Legajos); }, ""},
        // The files: the chooser first, the record's first box after "Nuevo" and "Modificar".
        {"Alumnos", pantalla("Alumnos"), "ComboAlumnos"},
        {"Alumnos, Nuevo", trasTecla("Alumnos", Nuevo()), "LegF", "9", "89"},
        {"Alumnos, Modificar", [] { return conTecla(alumnoCargado(), Modificar); }, "LegF", "9", "79"},
        {"FrmDocentes", pantalla("FrmDocentes"), "ComboDocentes"},
        {"FrmDocentes, Nuevo", trasTecla("FrmDocentes", Nuevo()), "Apellido"},
        {"FrmDocentes, Modificar", [] { return conTecla(docenteCargado(), Modificar); }, "Apellido", "Z",
         "LÓPEZZ"},
        // The lists with an edit panel in their place.
        {"Institucion", pantalla("Institucion"), "TextNomInstit"},
        {"Institucion, Nueva", trasClic("Institucion", "BtonNuevaSecc"), "TextNomSecc"},
        {"Institucion, Modificar", trasClic("Institucion", "BtonModifSecc"), "TextNomSecc", "Z", "SecundariaZ"},
        {"Autoridades", pantalla("Autoridades"), ""},
        {"Autoridades, Nueva", trasClic("Autoridades", "BtonNuevaSecc"), "TextNomSecc"},
        {"Autoridades, Modificar", trasClic("Autoridades", "BtonModifSecc"), "TextNomSecc", "Z", "Marta RuizZ"},
        {"Cursos", pantalla("Cursos"), ""},
        {"Cursos, Nuevo", trasTecla("Cursos", Nuevo()), "ComboAnio", "3", "3"},
        {"Cursos, Modificar", trasTecla("Cursos", Modificar), "ComboAnio", "3", "3"},
        {"Cursos, Asignar Materias", trasTecla("Cursos", ctrl(4)), ""},
        {"Cursos, Asignaturas", [] { return asentado(asignaturas()); }, ""},
        {"Cursos, Asignaturas, Nuevo", [] { return conTecla(asentado(asignaturas()), Nuevo()); }, "NomAsignat"},
        {"Cursos, Asignaturas, Modificar", [] { return conTecla(asentado(asignaturas()), Modificar); }, "NomAsignat",
         "Z", "LenguaZ"},
        {"Alarma", pantalla("Alarma"), ""},
        {"Alarma, Nueva", trasTecla("Alarma", Nuevo()), "MensAlarm"},
        {"Alarma, Modifica", alarmaModificada, "MensAlarm", "Z", "RecreoZ"},
        {"Usuarios", [] { return usuarios(true); }, ""},
        {"Usuarios, Nuevo", [] { return conTecla(usuarios(true), Nuevo()); }, "Text1"},
        {"Usuarios, Modifica", [] { return conTecla(usuarios(true), Modificar); }, "Text2"},
        {"Usuarios, ingreso", [] { return usuarios(false); }, "Text1"},
        // The screens of many panels, each panel shown.
        {"Certificado", pantalla("Certificado"), ""},
        {"Certificado, Pasaje Notas a Certificado", trasTecla("Certificado", ctrl(1)), ""},
        {"Certificado, Certificado Nivel Medio", trasTecla("Certificado", ctrl(2)), ""},
        {"Certificado, Certificado Superior", trasTecla("Certificado", ctrl(3)), ""},
        {"OtrosForm", pantalla("OtrosForm"), "Combo1", "P", "Primero A"},
        {"OtrosForm, Resumen Notas", trasTecla("OtrosForm", ctrl(1)), "Combo1", "P", "Primero A"},
        {"OtrosForm, Actas Volantes", trasTecla("OtrosForm", ctrl(2)), "DTPicker1", "04032024", "04/03/2024"},
        {"OtrosForm, Nota Conceptual", trasTecla("OtrosForm", ctrl(3)), ""},
        {"OtrosForm, Diplomas", trasTecla("OtrosForm", ctrl(4)), "Text4"},
        {"OtrosForm, Permiso de Examen", trasTecla("OtrosForm", ctrl(5)), "Combo7", "P", "Primero A"},
        {"OtrosForm, Formularios Varios", trasTecla("OtrosForm", ctrl(6)), ""},
        {"OtrosForm, Promedio Gral.", trasTecla("OtrosForm", ctrl(7)), ""},
        {"Asistencia", pantalla("Asistencia"), "FechaParte", "04032024", "04/03/2024"},
        {"Asistencia, Parte General", trasTecla("Asistencia", ctrl(2)), ""},
        {"Asistencia, Registros", trasTecla("Asistencia", ctrl(3)), ""},
        {"Asistencia, Asist. Superior", trasTecla("Asistencia", ctrl(4)), ""},
        {"Notas", pantalla("Notas"), "Combo1", "1", "1AS - Primero A"},
        {"Notas, Notas por Curso", trasTecla("Notas", ctrl(1)), "Combo1", "1", "1AS - Primero A"},
        {"Notas, Notas x Alumno", trasTecla("Notas", ctrl(2)), "Combo1", "1", "1AS - Primero A"},
        {"Notas, Notas x Alumno, alumno elegido", notasDeAlumno, ""},
        {"Notas, Datos Boletín", trasTecla("Notas", ctrl(3)), "Combo1", "1", "1AS - Primero A"},
        {"Notas, Impresiones", trasTecla("Notas", ctrl(4)), ""},
        {"Notas, Datos Boletín, desde las notas", [] { return notasDesdeGrilla(1, 3); }, "Combo1", "1",
         "1AS - Primero A"},
        {"Notas, Notas por Curso, desde el boletín", [] { return notasDesdeGrilla(3, 1); }, "Combo1", "1",
         "1AS - Primero A"},
        {"Notas, Impresiones, desde las notas", [] { return notasDesdeGrilla(1, 4); }, ""},
        {"Docentes", pantalla("Docentes"), ""},
        {"Docentes, Tipos de Inasistencias", trasClic("Docentes", "ActDocente(0)"), ""},
        {"Docentes, Incentivo Docente", trasClic("Docentes", "ActDocente(2)"), ""},
        {"Docentes, Consultas e Impresión", trasClic("Docentes", "ActDocente(3)"), ""},
        {"FrmFirmas", pantalla("FrmFirmas"), ""},
        {"FrmFirmas, Nuevo Libro", trasClic("FrmFirmas", "CmdNuevoL"), "Text1"},
        // The screens of one form.
        {"Constancias", pantalla("Constancias"), ""},
        {"Listados", pantalla("Listados"), ""},
        {"Backup", pantalla("Backup"), ""},
        {"AActivo", pantalla("AActivo"), ""},
        {"NuevoCiclo", pantalla("NuevoCiclo"), ""},
        {"ConfigAsist", pantalla("ConfigAsist"), ""},
        {"Conexion", pantalla("Conexion"), ""},
        {"VerificaTabla", pantalla("VerificaTabla"), ""},
        {"BusarAl", pantalla("BusarAl"), ""},
        // The choosers and the child dialogs, as their openers show them.
        {"Familia", [] { return mostrar(new Familia(701)); }, ""},
        {"Sancion", [] { return mostrar(new Sancion(701)); }, ""},
        {"ConfigFechas", periodos, ""},
        {"SeleccMat", [] { return mostrar(new SeleccMat); }, ""},
        {"Resol", [] { return mostrar(new Resol(QStringLiteral("Secundaria"))); }, ""},
        {"AlumAusent, ausente", [] { return mostrar(ausencia(1)); }, ""},
        {"AlumAusent, a tarde", [] { return mostrar(ausencia(2)); }, ""},
        {"BuscarCurso", [] { return mostrar(new BuscarCurso(1, QStringLiteral("Parte 1"))); }, ""},
        {"BusarAl, del curso", [] { return mostrar(new BusarAl(QStringLiteral("1AS"))); }, "Ausente", "BRA", "BRA"},
        {"BuscaAlum", [] { return mostrar(new BuscaAlum); }, ""},
        {"BuscaDocente", [] { return mostrar(new BuscaDocente); }, ""},
        {"Alarma, sonando", [] { return mostrar(Pantallas::nueva<Alarma>(Alarma::Timbre, 0)); }, ""},
        {"Procesando", [] { return mostrar(new Procesando); }, ""},
        {"frmReporte", [] { return mostrar(new frmReporte(QStringLiteral("Amonest"))); }, ""},
        {"MsgBox", cajaDeMensaje, ""},
    };
}

// The office PCs' task bar: a panel along the bottom of the screen that the
// window manager keeps every window off, so the screen's work area ends
// above it.
class BarraDeTareas {
public:
    static constexpr int Alto = 40;

    BarraDeTareas()
    {
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        panel_.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        panel_.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        panel_.setGeometry(pantalla.left(), pantalla.bottom() + 1 - Alto, pantalla.width(), Alto);
        panel_.show();
        reservar(pantalla);
    }

private:
    // The room the panel keeps for itself at the bottom edge, as a desktop
    // panel tells the window manager.
    void reservar(const QRect& pantalla)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return;
        xcb_connection_t* x = x11->connection();
        const auto atomo = [x](const char* nombre) {
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(qstrlen(nombre)), nombre), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
            free(r);
            return a;
        };
        const quint32 reserva[12] = {0, 0, 0, quint32(Alto), 0, 0, 0, 0, 0, 0, quint32(pantalla.left()),
                                     quint32(pantalla.right())};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, xcb_window_t(panel_.winId()), atomo("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, reserva);
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, xcb_window_t(panel_.winId()), atomo("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, reserva);
        xcb_flush(x);
        if (!esperarHasta([pantalla] {
                return QGuiApplication::primaryScreen()->availableGeometry().height() == pantalla.height() - Alto;
            }))
            QTest::qFail("el escritorio no reserva el lugar de la barra de tareas", __FILE__, __LINE__);
    }

    QWidget panel_;
};

// A row per window, named as the window, carrying its place.
void filasPorVentana(const std::function<bool(const Ventana&)>& incluida = {})
{
    QTest::addColumn<int>("caso");
    const QList<Ventana> lista = ventanas();
    for (int i = 0; i < lista.size(); ++i) {
        if (!incluida || incluida(lista[i]))
            QTest::newRow(qPrintable(lista[i].nombre)) << i;
    }
}

// The window of one row open in a school of its own, gone with it.
class Escena {
public:
    explicit Escena(const Ventana& v)
    {
        Pantallas::fijarSinEspera(true);
        escuelaChica();
        ventana = v.abrir();
        if (ventana)
            activar(ventana);
    }

    AppTemporal app;
    QPointer<QWidget> ventana;
};

QString nombreDe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nadie)");
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        return QStringLiteral("«%1»").arg(b->text());
    return QString::fromLatin1(w->metaObject()->className());
}

// Every control of the window a person can reach: shown, enabled, taking Tab;
// a control that hands its focus to another counts as that one, and of a
// group of options Tab reaches the one chosen (the arrows the others).
QList<QWidget*> alcanzables(QWidget* ventana)
{
    QList<QWidget*> controles;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const auto* opcion = qobject_cast<QRadioButton*>(w);
        if (w->window() == ventana && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy() && !(opcion && opcion->autoExclusive() && !opcion->isChecked()))
            controles << w;
    }
    return controles;
}

// The push and picture buttons a person presses from the keyboard.
QList<QAbstractButton*> botones(QWidget* ventana)
{
    QList<QAbstractButton*> lista;
    for (QWidget* w : alcanzables(ventana)) {
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w))
            lista << static_cast<QAbstractButton*>(w);
    }
    return lista;
}

// The button of that name the window shows now, with the keyboard back on
// the window; null when there is none.
QAbstractButton* botonLlamado(const Escena& e, const QString& nombre)
{
    if (!e.ventana || !e.ventana->isVisible() || !tomarElTeclado(e.ventana))
        return nullptr;
    for (QAbstractButton* b : botones(e.ventana)) {
        if (nombreDe(b) == nombre)
            return b;
    }
    return nullptr;
}

// Tab from where the focus is until it reaches the control; false when a
// whole round goes by without it.
bool tabularA(QWidget* w)
{
    const int vueltas = int(w->window()->findChildren<QWidget*>().size()) + 2;
    for (int i = 0; i < vueltas && QApplication::focusWidget() != w; ++i)
        teclear(w->window(), Qt::Key_Tab);
    return QApplication::focusWidget() == w;
}

// While it lives, whatever a button opens over the window and waits on (a
// file dialog, a question, a menu) is closed again, as a person would.
class Vigia {
public:
    explicit Vigia(QWidget* ventana)
        : ventana_(ventana)
    {
        reloj_.setInterval(20);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { cerrarLoAbierto(); });
        reloj_.start();
    }

    // Nothing the press opened is left over the window: a dialog shown
    // without a loop of its own outlives the press.
    bool despejada() const
    {
        const QWidget* modal = QApplication::activeModalWidget();
        return !QApplication::activePopupWidget() && (!modal || modal == ventana_);
    }

private:
    void cerrarLoAbierto()
    {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialogo = qobject_cast<QDialog*>(modal); dialogo && dialogo != ventana_)
            dialogo->reject();
    }

    QPointer<QWidget> ventana_;
    QTimer reloj_;
};

// The controls Tab visits from the focus, in order, until it is back where it
// started (or has gone around a long grid).
QList<QPointer<QWidget>> recorridoConTab()
{
    QList<QPointer<QWidget>> visitados;
    QWidget* inicio = QApplication::focusWidget();
    if (!inicio)
        return visitados;
    visitados << inicio;
    for (int i = 0; i < 3000; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        if (!foco)
            break;
        if (foco == inicio && visitados.size() > 1)
            break;
        if (!visitados.contains(foco))
            visitados << foco;
    }
    return visitados;
}

// What the control shows of what was typed into it.
QString textoDe(QWidget* w)
{
    if (auto* linea = qobject_cast<QLineEdit*>(w))
        return linea->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* texto = qobject_cast<QTextEdit*>(w))
        return texto->toPlainText();
    if (auto* texto = qobject_cast<QPlainTextEdit*>(w))
        return texto->toPlainText();
    if (auto* linea = w->findChild<QLineEdit*>())
        return linea->text();
    return QString();
}


// How an edit ends: its save key, its cancel button clicked, or the cancel key.
namespace Fin {
const QString Guardar = QStringLiteral("Guardar");
const QString Boton = QStringLiteral("Cancelar con el botón");
const QString Tecla = QStringLiteral("Cancelar con Mayús+Esc");
}

// One edit of one screen ended one way: the screen with the edit open and
// ready to save (a save) or typed into (a cancel), the button that cancels
// it, and the control that should then have the focus.
struct FinDeEdicion {
    QString nombre;
    std::function<QWidget*()> abrir;
    QString fin;
    QString cancelar;
    QString foco;
};

// The incentive roster's first teacher, his amount being changed.
QWidget* montoEnCambio()
{
    QWidget* w = documentacionDocente("ActDocente(2)");
    clic(w, QStringLiteral("OpcionIncentivo(0)"));
    auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListIncent(0)"));
    nomina->setCurrentItem(nomina->topLevelItem(0));
    clic(w, QStringLiteral("ABMInc(1)"));
    escribir(w, QStringLiteral("Text5"), QStringLiteral("1500"));
    return w;
}

// The signature book with one book and one line, that line chosen and a
// button clicked, then a letter typed where the focus went.
std::function<QWidget*()> firmasTrasClic(const char* boton)
{
    return [boton] {
        const QStringList columnas{QStringLiteral("LF"), QStringLiteral("NombreLibro"), QStringLiteral("Legajo"),
                                   QStringLiteral("Orden"), QStringLiteral("docente")};
        agregarFila(QStringLiteral("firmas"), columnas, {1, QStringLiteral("Secundaria"), 99999, 0, QString()});
        agregarFila(QStringLiteral("firmas"), columnas,
                    {1, QStringLiteral("Secundaria"), 101, 1, QStringLiteral("ALBA Ana")});
        QWidget* w = asentado(abrir(QStringLiteral("FrmFirmas")));
        auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
        nomina->setCurrentItem(nomina->topLevelItem(0));
        clic(w, QString::fromLatin1(boton));
        asentar();
        teclear(QStringLiteral("Z"));
        return w;
    };
}

// A new authority typed in whole.
QWidget* autoridadNueva()
{
    QWidget* w = abrir(QStringLiteral("Autoridades"));
    clic(w, QStringLiteral("BtonNuevaSecc"));
    escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Ana Paz"));
    escribir(w, QStringLiteral("Combo1"), QStringLiteral("Femenino"));
    escribir(w, QStringLiteral("Combo2"), QStringLiteral("Secretaria"));
    return w;
}

QList<FinDeEdicion> finesDeEdicion()
{
    // The screen after a click on its button, then a letter typed into its first box.
    const auto trasClic = [](const char* nombre, const char* boton) {
        return [nombre, boton] {
            QWidget* w = asentado(conClic(abrir(QString::fromLatin1(nombre)), QString::fromLatin1(boton)));
            teclear(QStringLiteral("Z"));
            return w;
        };
    };
    const auto trasTecla = [](std::function<QWidget*()> abrirla, QKeySequence tecla) {
        return [abrirla, tecla] { return conTecla(abrirla(), tecla); };
    };
    const auto pantalla = [](const char* nombre) { return [nombre] { return abrir(QString::fromLatin1(nombre)); }; };
    const auto asignaturaNueva = [] {
        QWidget* w = conTecla(asentado(asignaturas()), Nuevo());
        teclear(QStringLiteral("Geografía"));
        escribir(w, QStringLiteral("AbrevAsignat"), QStringLiteral("GEO"));
        escribir(w, QStringLiteral("Abrev2Asig"), QStringLiteral("GEO"));
        return w;
    };
    const auto ausencia = [](const char* boton) {
        return [boton] {
            return asentado(conClic(documentacionDocente("ActDocente(1)"), QString::fromLatin1(boton)));
        };
    };
    const auto tipo = [](const char* boton) {
        return [boton] {
            return asentado(conClic(documentacionDocente("ActDocente(0)"), QString::fromLatin1(boton)));
        };
    };
    return {
        // The list-and-panel screens.
        {"Autoridades, Nueva, guardada", autoridadNueva, Fin::Guardar, "", "ListAutorid"},
        {"Autoridades, Nueva, cancelada", trasClic("Autoridades", "BtonNuevaSecc"), Fin::Tecla, "", "BtonNuevaSecc"},
        {"Autoridades, Modificar, guardada", trasClic("Autoridades", "BtonModifSecc"), Fin::Guardar, "", "ListAutorid"},
        {"Autoridades, Modificar, cancelada con el botón", trasClic("Autoridades", "BtonModifSecc"), Fin::Boton,
         "btonCancela", "BtonModifSecc"},
        {"Autoridades, Modificar, cancelada", trasClic("Autoridades", "BtonModifSecc"), Fin::Tecla, "",
         "BtonModifSecc"},
        {"Institucion, Modificar, guardada", trasClic("Institucion", "BtonModifSecc"), Fin::Guardar, "",
         "ListSecciones"},
        {"Institucion, Nueva, cancelada con el botón", trasClic("Institucion", "BtonNuevaSecc"), Fin::Boton,
         "btonCancela", "BtonNuevaSecc"},
        // The courses and the subjects.
        {"Cursos, Modificar, guardado", trasTecla(pantalla("Cursos"), Modificar), Fin::Guardar, "", "ListCursos"},
        {"Cursos, Modificar, cancelado con el botón", trasTecla(pantalla("Cursos"), Modificar), Fin::Boton,
         "BtonCancela", "Toolbar2(2)"},
        {"Cursos, Nuevo, cancelado", trasTecla(pantalla("Cursos"), Nuevo()), Fin::Tecla, "", "Toolbar2(1)"},
        {"Cursos, Asignaturas, Nuevo, guardada", asignaturaNueva, Fin::Guardar, "", "ListAsignat"},
        {"Cursos, Asignaturas, Nuevo, cancelada", trasTecla(asignaturas, Nuevo()), Fin::Tecla, "", "Toolbar1(1)"},
        // The files: the chooser holds the record.
        {"Alumnos, Modificar, guardado", trasTecla(alumnoCargado, Modificar), Fin::Guardar, "", "ComboAlumnos"},
        {"Alumnos, Nuevo, cancelado", trasTecla(pantalla("Alumnos"), Nuevo()), Fin::Tecla, "", "Nuevo"},
        {"FrmDocentes, Modificar, guardado", trasTecla(docenteCargado, Modificar), Fin::Guardar, "",
         "ComboDocentes"},
        {"FrmDocentes, Nuevo, cancelado con el botón", trasTecla(pantalla("FrmDocentes"), Nuevo()), Fin::Boton,
         "Toolbar1(2)", "Toolbar2(1)"},
        // The teacher documentation's sections.
        {"Docentes, Carga de Ausencias, MODIFICAR, guardada", ausencia("Menucarga(1)"), Fin::Guardar, "",
         "ListView1"},
        {"Docentes, Carga de Ausencias, AGREGAR, cancelada", ausencia("Menucarga(0)"), Fin::Tecla, "",
         "Menucarga(0)"},
        {"Docentes, Carga de Ausencias, MODIFICAR, cancelada con el botón", ausencia("Menucarga(1)"), Fin::Boton,
         "GuardaInasist(1)", "Menucarga(1)"},
        {"Docentes, Tipos, Modificar, guardado", tipo("MenuTiposInas(1)"), Fin::Guardar, "", "ListaInasDoc"},
        {"Docentes, Tipos, Agregar Tipo, cancelado", tipo("MenuTiposInas(0)"), Fin::Tecla, "", "MenuTiposInas(0)"},
        {"Docentes, Incentivo, monto actualizado", montoEnCambio, Fin::Guardar, "", "ListIncent(0)"},
        // The signature book's name, its lines and their leave.
        {"Libro de Firmas, Modif. Nombre, guardado", firmasTrasClic("CmdModifL"), Fin::Guardar, "", "Combo1"},
        {"Libro de Firmas, Modif. Nombre, cancelado con el botón", firmasTrasClic("CmdModifL"), Fin::Boton,
         "CmdCancelarL", "CmdModifL"},
        {"Libro de Firmas, Nuevo Libro, cancelado", firmasTrasClic("CmdNuevoL"), Fin::Tecla, "", "CmdNuevoL"},
        {"Libro de Firmas, Modificar Legajo, guardado", firmasTrasClic("ModificaDoc"), Fin::Guardar, "",
         "ListFirmas"},
        {"Libro de Firmas, Agregar Legajo, cancelado con el botón", firmasTrasClic("AgregarDoc"), Fin::Boton,
         "Command5(1)", "AgregarDoc"},
        {"Libro de Firmas, Pasar a Licencia, cancelado", firmasTrasClic("PasaLicen"), Fin::Tecla, "", "PasaLicen"},
        // The attendance types' panel: its list stays empty, so a save goes on past it.
        {"ConfigAsist, Agregar, guardado", trasClic("ConfigAsist", "FAAgrega(0)"), Fin::Guardar, "", "FAAgrega(0)"},
        {"ConfigAsist, Combinar, cancelado", trasClic("ConfigAsist", "FAAgrega(1)"), Fin::Tecla, "", "FAAgrega(1)"},
        {"ConfigAsist, Combinar, cancelado con el botón", trasClic("ConfigAsist", "FAAgrega(1)"), Fin::Boton, "Cancel",
         "FAAgrega(1)"},
    };
}

}

class PruebasFoco : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { barra_ = std::make_unique<BarraDeTareas>(); }
    void cleanupTestCase() { barra_.reset(); }
    void init() { Pantallas::fijarSinEspera(true); }

    // Every push and picture button of every window, reached by Tab, is
    // pressed once by Enter, as by Space; what the press opens is answered.
    void enterPulsaElBotonConElFoco_data() { filasPorVentana(); }

    void enterPulsaElBotonConElFoco()
    {
        QFETCH(int, caso);
        const Ventana v = ventanas().at(caso);
        QStringList nombres;
        {
            Escena e(v);
            QVERIFY(e.ventana);
            for (QAbstractButton* b : botones(e.ventana))
                nombres << nombreDe(b);
        }
        QStringList fallas;
        // The window is opened again only when a press left it closed or
        // without the next button.
        std::unique_ptr<Escena> e;
        for (const QString& nombre : nombres) {
            QPointer<QAbstractButton> boton = e ? botonLlamado(*e, nombre) : nullptr;
            if (!boton) {
                e.reset();
                e = std::make_unique<Escena>(v);
                boton = botonLlamado(*e, nombre);
            }
            if (!boton || !tabularA(boton)) {
                fallas << nombre + QStringLiteral(": Tab no llega");
                continue;
            }
            QSignalSpy pulsado(boton.data(), &QAbstractButton::clicked);
            {
                Vigia vigia(e->ventana);
                pulsar(Qt::Key_Return);
                if (!esperarHasta([&vigia] { return vigia.despejada(); }))
                    fallas << nombre + QStringLiteral(": lo que abre no se cierra");
                asentar();
            }
            if (pulsado.count() != 1)
                fallas << QStringLiteral("%1: %2 veces").arg(nombre).arg(pulsado.count());
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(QStringLiteral("; "))));
    }

    // The control a window opens with shows its focus, as after a Tab; from
    // there Tab goes through every control shown and enabled, and through
    // nothing out of sight, disabled or where the focus would not show.
    void tabRecorreCadaControl_data() { filasPorVentana(); }

    void tabRecorreCadaControl()
    {
        QFETCH(int, caso);
        Escena e(ventanas().at(caso));
        QVERIFY(e.ventana);
        const QList<QWidget*> antes = alcanzables(e.ventana);
        if (antes.isEmpty())
            return;
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(foco && foco->window() == e.ventana, "ningún control de la ventana tiene el foco");
        // The style draws the focus from these two.
        QStyleOption estado;
        estado.initFrom(foco);
        QVERIFY2(estado.state.testFlag(QStyle::State_HasFocus)
                     && estado.state.testFlag(QStyle::State_KeyboardFocusChange),
                 qPrintable(nombreDe(foco) + QStringLiteral(" no dibuja el foco al abrir")));
        QStringList fallas;
        QList<QWidget*> vistos;
        for (const QPointer<QWidget>& w : recorridoConTab()) {
            if (!w)
                continue;
            vistos << w;
            if (!w->isVisible() || w->visibleRegion().isEmpty())
                fallas << nombreDe(w) + QStringLiteral(" no se ve");
            else if (!w->isEnabled())
                fallas << nombreDe(w) + QStringLiteral(" deshabilitado");
            else if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista && !vista->currentIndex().isValid())
                fallas << nombreDe(w) + QStringLiteral(" no muestra dónde está el foco");
        }
        // What a step of the way disabled (a section without modalities) is no longer there to reach.
        const QList<QWidget*> despues = alcanzables(e.ventana);
        for (QWidget* w : antes) {
            const bool contiene = std::any_of(vistos.cbegin(), vistos.cend(),
                                              [w](const QWidget* v) { return v == w || w->isAncestorOf(v); });
            if (despues.contains(w) && !contiene)
                fallas << nombreDe(w) + QStringLiteral(" fuera del recorrido");
        }
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(QStringLiteral("; "))));
    }

    // Where a window lays its controls out in an order to read, Tab follows
    // it from the control named first, and nothing unseen comes between.
    void tabEnOrdenDeLectura_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("orden");
        const QList<Ventana> lista = ventanas();
        const auto fila = [&lista](const char* nombre, const QStringList& orden) {
            for (int i = 0; i < lista.size(); ++i) {
                if (lista[i].nombre == QString::fromUtf8(nombre))
                    QTest::newRow(nombre) << i << orden;
            }
        };
        const QStringList columna{"BtonNuevaSecc", "BtonModifSecc", "BtonElimSecc"};
        fila("Institucion", QStringList{"TextNomInstit", "TextDomicilio", "TextLocalidad", "TextTelef", "TextOtroTel",
                                         "TextCorreoE", "ListSecciones"}
                                + columna + QStringList{"Resolu", "Periodos", "BtonCerrar"});
        // "Modificar" and "Eliminar" wait while the panel is open.
        fila("Institucion, Nueva", {"TextNomSecc", "TextCodSecc", "TextModalidad1", "TextModal2", "TextModal3",
                                    "Check1", "btonCancela", "BtonAgrega", "BtonNuevaSecc", "Resolu", "Periodos",
                                    "BtonCerrar"});
        fila("Autoridades, Nueva", QStringList{"TextNomSecc", "Combo1", "Combo2", "TextModal2", "TextModal3",
                                                "btonCancela", "BtonAgregar"}
                                       + columna + QStringList{"BtonCerrar"});
        fila("Asistencia", {"Limpiar", "ModifAus", "ModificaTardes", "Borratarde", "Materia(0)"});
        fila("Notas, Notas x Alumno, alumno elegido",
             {"Combo1", "Combo2", "SoloActivos", "Combo3", "MSFlexGrid1", "BtonGuardar", "btonCerrar", "MenuNotas(1)",
              "MenuNotas(3)", "MenuNotas(5)", "MenuNotas(7)"});
    }

    void tabEnOrdenDeLectura()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, orden);
        Escena e(ventanas().at(caso));
        QVERIFY(e.ventana);
        QVERIFY(tabularA(control(e.ventana, orden.first())));
        QStringList recorrido;
        for (const QPointer<QWidget>& w : recorridoConTab())
            recorrido << nombreDe(w);
        QCOMPARE(recorrido.mid(0, orden.size()), orden);
    }

    // What is typed after opening, and after "Nuevo" or "Modificar", lands in
    // the form's first box.
    void tecleoEnLaPrimeraCaja_data()
    {
        filasPorVentana([](const Ventana& v) { return !v.caja.isEmpty(); });
    }

    void tecleoEnLaPrimeraCaja()
    {
        QFETCH(int, caso);
        const Ventana v = ventanas().at(caso);
        Escena e(v);
        QVERIFY(e.ventana);
        QWidget* caja = control(e.ventana, v.caja);
        QVERIFY2(caja->hasFocus() || caja->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QStringLiteral("el foco está en %1").arg(nombreDe(QApplication::focusWidget()))));
        teclear(v.tecleado);
        QCOMPARE(textoDe(caja), v.mostrado);
    }

    // A page whose first choice is a button starts on it, however the page
    // was reached.
    void empiezaEnSuPrimeraEleccion_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("control");
        const QList<Ventana> lista = ventanas();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista[i].nombre.startsWith(QLatin1String("Notas, Impresiones")))
                QTest::newRow(qPrintable(lista[i].nombre)) << i << "BtonBoletines";
        }
    }

    void empiezaEnSuPrimeraEleccion()
    {
        QFETCH(int, caso);
        QFETCH(QString, control);
        Escena e(ventanas().at(caso));
        QVERIFY(e.ventana);
        QCOMPARE(nombreDe(QApplication::focusWidget()), control);
    }

    // Every window opens whole inside the screen's work area, its title bar
    // included, and no control of it is cut by its edges.
    void ventanaEnteraEnPantalla_data() { filasPorVentana(); }

    void ventanaEnteraEnPantalla()
    {
        QFETCH(int, caso);
        Escena e(ventanas().at(caso));
        QVERIFY(e.ventana);
        QWidget* w = e.ventana;
        // The desktop frames the window once it shows it.
        QWindow* ventana = w->windowHandle();
        QVERIFY(esperarHasta([ventana] { return ventana->frameGeometry() != ventana->geometry(); }));
        // and may place it anew before it settles.
        const QRect area = w->screen()->availableGeometry();
        const bool dentro = esperarHasta([&] { return area.contains(ventana->frameGeometry()); });
        const QRect marco = ventana->frameGeometry();
        QVERIFY2(dentro, qPrintable(QStringLiteral("%1,%2 %3×%4 fuera de %5×%6")
                                                      .arg(marco.x())
                                                      .arg(marco.y())
                                                      .arg(marco.width())
                                                      .arg(marco.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        QStringList cortados;
        for (QWidget* c : alcanzables(w)) {
            const QRect enVentana(c->mapTo(w, QPoint(0, 0)), c->size());
            if (!w->rect().contains(enVentana))
                cortados << nombreDe(c);
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
    }

    // Once an edit is saved the focus is on the list that holds the row (the
    // file's chooser), once it is cancelled on the button that opened it,
    // drawn either way; what is typed next goes there and Enter there leaves
    // the window open.
    void focoTrasGuardarOCancelar_data() { filasPorCaso(finesDeEdicion()); }

    void focoTrasGuardarOCancelar()
    {
        QFETCH(int, caso);
        const FinDeEdicion f = finesDeEdicion().at(caso);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = f.abrir();
        QVERIFY(w);
        app.mensajes.clear();
        if (f.fin == Fin::Guardar)
            pulsar(Guardar());
        else if (f.fin == Fin::Tecla)
            pulsar(Cancelar);
        else
            clicConMouse(w, f.cancelar);
        asentar();
        QVERIFY(w && w->isVisible());
        QWidget* esperado = control(w, f.foco);
        const auto enEsperado = [esperado] {
            QWidget* foco = QApplication::focusWidget();
            return foco && (foco == esperado || esperado->isAncestorOf(foco));
        };
        QVERIFY2(enEsperado(), qPrintable(QStringLiteral("el foco está en %1; mensajes: %2")
                                              .arg(nombreDe(QApplication::focusWidget()),
                                                   app.textosMensajes().join(QStringLiteral(" | ")))));
        QStyleOption estado;
        estado.initFrom(QApplication::focusWidget());
        QVERIFY2(estado.state.testFlag(QStyle::State_HasFocus)
                     && estado.state.testFlag(QStyle::State_KeyboardFocusChange),
                 "el foco no se dibuja");
        teclear(QStringLiteral("z"));
        QVERIFY2(enEsperado(), qPrintable(nombreDe(QApplication::focusWidget())));
        pulsar(Qt::Key_Return);
        asentar();
        QVERIFY2(w && w->isVisible(), "Enter cerró la ventana");
        w->close();
    }

    // Every screen the menus open by name has its row.
    void cadaPantallaRegistradaTieneSuFila()
    {
        QCOMPARE(registradasSinFila(ventanas()), QStringList());
    }

private:
    std::unique_ptr<BarraDeTareas> barra_;
};

KOLMO_TEST_MAIN(PruebasFoco)
#include "tst_foco.moc"
