/*
 * Builds the grade screen and routes its events. construir lays out the mode toolbar, the shared
 * choices in EleccionesNotas, the four pages and the foot buttons, and connects each through
 * Guardia to a handler here. alMenuNotas turns a toolbar index into ModoNotas and shows only that
 * mode's widgets. The choice handlers dispatch on ModoNotas to the current page; the course and
 * subject handlers put the combo back on what is shown when the database fails. The Pantalla
 * overrides report, save or discard pending edits, always checking the course grid before the
 * report-card grid.
 */
#include "notas/Notas.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/EleccionesNotas.h"
#include "notas/Grillas.h"
#include "notas/PaginaDatosBoletin.h"
#include "notas/PaginaImpresiones.h"
#include "notas/PaginaNotasAlumno.h"
#include "notas/PaginaNotasCurso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

using Grillas::Atencion;

namespace {

// Ties a toolbar button's index to the mode it selects and to the title shown both in LbelTitulo
// and in the guard question.
struct BotonDeModo {
    int indice;  // the toolbar button; separators lie between
    Notas::Modo modo;
    const char* titulo;
};

// These indices must stay in step with the order in which construir adds the four buttons, each
// followed by a separator except the last; an index that matches no button leaves that button
// doing nothing.
const BotonDeModo BotonesDeModo[] = {{1, Notas::Modo::PorCurso, "Notas por Curso"},
                                     {3, Notas::Modo::PorAlumno, "Notas por Alumno"},
                                     {5, Notas::Modo::DatosBoletin, "Datos del Boletín"},
                                     {7, Notas::Modo::Impresiones, "Impresiones"}};

// Linear search over the table; any index not listed, such as a separator's, gives nullopt, which
// alMenuNotas ignores.
std::optional<BotonDeModo> botonDeModo(int indice)
{
    for (const BotonDeModo& b : BotonesDeModo) {
        if (b.indice == indice)
            return b;
    }
    return std::nullopt;
}

void ocultar(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles)
        w->hide();
}

}

// construir must run first, since it creates the print button and the course page that
// RegistrarBotonesDeImpresion receives. The screen then opens in PorCurso with empty grids, the
// course list loaded and the subject, teacher and period choices hidden.
Notas::Notas(QWidget* parent)
    : Pantalla(QStringLiteral("Notas"), parent)
{
    setWindowTitle(QStringLiteral("Calificaciones"));
    construir();
    RegistrarBotonesDeImpresion(this, {btonImprimir, paginaCurso->imprimirPlanilla()});

    elecciones->CargarCursos();
    paginaCurso->promediar()->hide();
    ocultar({elecciones->Combo3, elecciones->Docente, elecciones->LDocente, elecciones->Lmateria,
             elecciones->Lperiodo, elecciones->Combo4});
    paginaBoletin->grilla()->hide();
    paginaImpresiones->panel()->hide();
    formatoGrillaNotas();
    paginaBoletin->FormatoGrillaBoletin();
    // Reset after the grids are formatted, so nothing done while setting up the screen counts as
    // an unsaved edit.
    paginaCurso->CambiosSinGuardar = false;
    // Guardar and Imprimir share a place; outside the print page only Guardar shows.
    ocultar({btonImprimir, lbelImprimir});
}

void Notas::construir()
{
    auto* raiz = new QVBoxLayout(this);

    auto* Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* arriba = new QHBoxLayout(Frame1);
    arriba->setContentsMargins(0, 0, 0, 0);
    MenuNotas = new BarraHerramientas(QStringLiteral("MenuNotas"), Frame1);
    MenuNotas->agregar(QStringLiteral("Notas Por Curso"), QStringLiteral("Notas Por Curso"),
                       style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    MenuNotas->separador();
    MenuNotas->agregar(QStringLiteral("Notas x Alumno"), QStringLiteral("Notas x Alumno"),
                       style()->standardIcon(QStyle::SP_FileDialogInfoView));
    MenuNotas->separador();
    MenuNotas->agregar(QStringLiteral("Datos Boletín"), QStringLiteral("Datos Boletín"),
                       style()->standardIcon(QStyle::SP_FileDialogContentsView));
    MenuNotas->separador();
    MenuNotas->agregar(QStringLiteral("Impresiones"), QStringLiteral("Impresiones"), Iconos::de(Iconos::Imprimir));
    // The question names the mode the button goes to, by the title it shows.
    for (const BotonDeModo& b : BotonesDeModo) {
        Guardia::nombrarAccion(MenuNotas->boton(b.indice),
                               QStringLiteral("PASAR A ") + QString::fromUtf8(b.titulo).toUpper());
    }
    // Every toolbar click reaches alMenuNotas with the clicked button's index.
    Guardia::alPulsar(MenuNotas, this, conAviso(this, &Notas::alMenuNotas));
    arriba->addWidget(MenuNotas);
    LbelTitulo = Controles::etiqueta(Frame1, QStringLiteral("LbelTitulo"), QStringLiteral("Notas por Curso"));
    LbelTitulo->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 18pt; font-weight: bold;"));
    LbelTitulo->setAlignment(Qt::AlignCenter);
    arriba->addWidget(LbelTitulo, 1);
    raiz->addWidget(Frame1);

    // The choices are created before the pages because each page keeps a reference to them.
    elecciones = new EleccionesNotas(this);
    Guardia::nombrarAccion(elecciones->Combo1, QStringLiteral("CAMBIAR DE CURSO"));
    Guardia::nombrarAccion(elecciones->Combo3, QStringLiteral("CAMBIAR DE ASIGNATURA"));
    Guardia::nombrarAccion(elecciones->Combo4, QStringLiteral("CAMBIAR DE PERÍODO"));
    Guardia::alElegir(elecciones->Combo1, this, conAviso(this, &Notas::alElegirCurso));
    Guardia::alElegir(elecciones->Combo2, this, conAviso(this, &Notas::alElegirOrden));
    Guardia::alPulsar(elecciones->SoloActivos, this, conAviso(this, &Notas::alSoloActivos));
    Guardia::alElegir(elecciones->Combo3, this, conAviso(this, &Notas::alElegirCombo3));
    Guardia::alElegir(elecciones->Combo4, this, conAviso(this, &Notas::alElegirPeriodo));
    raiz->addWidget(elecciones);

    paginaCurso = new PaginaNotasCurso(*elecciones, this);
    // The per-student page writes into the course page's grid, so both grade modes share one grid
    // and its unsaved flag.
    paginaAlumno = new PaginaNotasAlumno(*elecciones, paginaCurso->grilla());
    paginaBoletin = new PaginaDatosBoletin(*elecciones, this);
    paginaImpresiones = new PaginaImpresiones(*elecciones, this);
    raiz->addWidget(paginaCurso->grilla(), 1);
    raiz->addWidget(paginaBoletin->grilla(), 1);
    raiz->addWidget(paginaImpresiones->panel(), 1);
    raiz->addWidget(construirBotones());
    paginaImpresiones->usarBoton(btonImprimir);

    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->hide();

    // The window size is given in twips and converted for this widget's screen.
    resize(Grillas::pixeles(this, 11760), Grillas::pixeles(this, 8070));
}

QWidget* Notas::construirBotones()
{
    auto* marco = new QWidget(this);
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(0, 0, 0, 0);
    paginaCurso->construirBotones(marco, fila);
    fila->addStretch(1);

    auto* botones = new QGridLayout;
    // Relies on botonConLeyenda creating a caption label named nombre + "Leyenda"; that label is
    // renamed and handed back through etiquetaBoton, so the caller can show or hide it together
    // with its button.
    const auto conLeyenda = [&](const QString& nombre, const QString& leyenda, const QString& nombreLeyenda,
                                int columna, const QIcon& icono, QLabel** etiquetaBoton) {
        QToolButton* b = Controles::botonConLeyenda(marco, botones, nombre, leyenda, 0, columna, icono);
        *etiquetaBoton = marco->findChild<QLabel*>(nombre + QStringLiteral("Leyenda"));
        (*etiquetaBoton)->setObjectName(nombreLeyenda);
        return b;
    };
    // "Guardar" and "Imprimir" share one place: one of the pairs shows at a time.
    BtonGuardar = conLeyenda(QStringLiteral("BtonGuardar"), QStringLiteral("Guardar"), QStringLiteral("LbelGuarda"),
                             0, Iconos::de(Iconos::Guardar), &LbelGuarda);
    btonImprimir = conLeyenda(QStringLiteral("btonImprimir"), QStringLiteral("Imprimir"),
                              QStringLiteral("lbelImprimir"), 1, Iconos::de(Iconos::Imprimir), &lbelImprimir);
    btonCerrar = conLeyenda(QStringLiteral("btonCerrar"), QStringLiteral("Cerrar"), QStringLiteral("lbelCerrar"), 2,
                            Iconos::de(Iconos::Cerrar), &lbelCerrar);
    Guardia::alPulsar(BtonGuardar, this, conAviso(this, &Notas::alGuardar));
    // Cerrar is connected through Guardia::alCerrar, not through a handler of this class.
    Guardia::alCerrar(btonCerrar, this);
    Controles::conTecla(BtonGuardar, Iconos::Guardar);
    fila->addLayout(botones);
    return marco;
}

// The grade grid's layout depends only on whether the mode is per-student.
void Notas::formatoGrillaNotas()
{
    paginaCurso->FormatoGrillaNotas(ModoNotas == Modo::PorAlumno);
}

// Example: index 5 gives DatosBoletin. The title becomes "Datos del Boletín", only the report-card
// grid shows, the period choices stay, the course list reloads, the report-card grid is formatted,
// Guardar shows and the focus goes to Combo1.
void Notas::alMenuNotas(int indice)
{
    const std::optional<BotonDeModo> boton = botonDeModo(indice);
    if (!boton)
        return;
    ModoNotas = boton->modo;
    const bool deNotas = ModoNotas == Modo::PorCurso || ModoNotas == Modo::PorAlumno;
    const bool deBoletin = ModoNotas == Modo::DatosBoletin;
    const bool deImpresion = ModoNotas == Modo::Impresiones;
    LbelTitulo->setText(QString::fromUtf8(boton->titulo));
    paginaCurso->grilla()->setVisible(deNotas);
    paginaBoletin->grilla()->setVisible(deBoletin);
    paginaImpresiones->panel()->setVisible(deImpresion);
    // These are hidden in every mode; a page's cursoElegido shows again the ones it uses once a
    // course is picked.
    ocultar({paginaCurso->promediar(), paginaCurso->imprimirPlanilla(), elecciones->Combo3, elecciones->Lmateria});
    // The report-card data keeps the period it shows.
    if (!deBoletin)
        ocultar({elecciones->Lperiodo, elecciones->Combo4});
    if (deNotas) {
        // The grade modes have no teacher choice, so any leftover name is cleared along with
        // hiding it.
        elecciones->Docente->clear();
        ocultar({elecciones->Docente, elecciones->LDocente});
    }
    // The print options keep the course chosen.
    if (!deImpresion)
        elecciones->CargarCursos();
    // Changing into a grade mode empties the grid, so any edits it held no longer count as
    // pending.
    if (deNotas) {
        formatoGrillaNotas();
        paginaCurso->CambiosSinGuardar = false;
    } else if (deBoletin) {
        paginaBoletin->FormatoGrillaBoletin();
    }
    // Exactly one pair of the two shows: Imprimir only on the print page, Guardar everywhere else.
    btonImprimir->setVisible(deImpresion);
    lbelImprimir->setVisible(deImpresion);
    BtonGuardar->setVisible(!deImpresion);
    LbelGuarda->setVisible(!deImpresion);
    // Every page starts in its first choice; the control the focus was on
    // may have gone with the page left.
    if (deImpresion)
        paginaImpresiones->entrar();
    else
        Controles::llevarFoco(elecciones->Combo1);
}

// A pick whose rows cannot be read (another workstation holds the file)
// leaves the screen, its typed grades included, as it was.
void Notas::alElegirCurso()
{
    // Kept so that a failed read can restore the code both in the choices and in Text3.
    const QString codAnterior = elecciones->CodCurso;
    try {
        elegirCurso();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        elecciones->CodCurso = codAnterior;
        Text3->setText(codAnterior);
        // cursoMostrado is the Combo1 text of the last course read successfully, so the combo goes
        // back to it.
        volverA(elecciones->Combo1, elecciones->cursoMostrado);
        return;
    }
    // Recorded only after success; the subject shown belonged to the previous course, so it is
    // forgotten.
    elecciones->cursoMostrado = elecciones->Combo1->currentText();
    elecciones->eleccionMostrada.clear();
}

// The grids are cleared only once the course's lists have been read.
void Notas::elegirCurso()
{
    // Looks the course up by the id stored in Combo1's item data, not by its text.
    Recordset curso(Module1::BaseDatos);
    AbrirCursoId(curso, elecciones->Combo1->currentData());
    // A course deleted elsewhere reloads the list and leaves no pending edits, since the grids
    // keep nothing of the vanished course.
    if (curso.eof()) {
        MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok, Atencion);
        elecciones->CargarCursos();
        paginaCurso->CambiosSinGuardar = false;
        return;
    }
    elecciones->CodCurso = curso.field(QStringLiteral("cod")).toText();
    Text3->setText(elecciones->CodCurso);
    paginaCurso->promediar()->hide();
    // Each page shows and fills the choices it needs for the course; the mode decides which page
    // does this.
    switch (ModoNotas) {
    case Modo::PorCurso:
        paginaCurso->cursoElegido();
        break;
    case Modo::PorAlumno:
        paginaAlumno->cursoElegido();
        break;
    case Modo::DatosBoletin:
        paginaBoletin->cursoElegido();
        break;
    case Modo::Impresiones:
        paginaImpresiones->cursoElegido();
        break;
    }
    // Both grids are emptied even if only one shows, so neither keeps the rows of the course left.
    formatoGrillaNotas();
    paginaBoletin->FormatoGrillaBoletin();
    paginaCurso->CambiosSinGuardar = false;
}

void Notas::alElegirOrden()
{
    // The per-student list keeps its students; the order does not apply to it.
    if (ModoNotas != Modo::PorAlumno)
        paginaCurso->cargarAsignaturas(false);
    // A new order empties the grid; the rows come back ordered when a subject is picked again.
    formatoGrillaNotas();
    paginaCurso->CambiosSinGuardar = false;
    paginaCurso->promediar()->hide();
}

// Toggling the box empties both grids and reloads the courses, hiding the subject and period
// choices until a course is picked again.
void Notas::alSoloActivos()
{
    formatoGrillaNotas();
    paginaBoletin->FormatoGrillaBoletin();
    elecciones->CargarCursos();
    // The print labels name the course (or a student of it) no longer chosen.
    paginaImpresiones->olvidarElegido();
    paginaCurso->CambiosSinGuardar = false;
    ocultar({paginaCurso->promediar(), elecciones->Lmateria, elecciones->Combo3, elecciones->Lperiodo,
             elecciones->Combo4});
}

// Follows the same pattern as the course pick: on DbError the subject combo returns to
// eleccionMostrada, and only a successful load records the new text.
void Notas::alElegirCombo3()
{
    try {
        if (ModoNotas == Modo::PorAlumno)
            paginaAlumno->CargarNotasAlumno();
        else
            paginaCurso->CargarNotasCurso();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        volverA(elecciones->Combo3, elecciones->eleccionMostrada);
        return;
    }
    elecciones->eleccionMostrada = elecciones->Combo3->currentText();
}

// The period choice matters only to the report-card and print pages; in the grade modes it is
// ignored.
void Notas::alElegirPeriodo()
{
    if (ModoNotas == Modo::DatosBoletin)
        paginaBoletin->CargarDatosBoletin();
    else if (ModoNotas == Modo::Impresiones)
        paginaImpresiones->periodoElegido();
}

// Only PorCurso and DatosBoletin save. In PorAlumno a click checks the course and does nothing
// more, and the print page hides Guardar.
void Notas::alGuardar()
{
    if (elecciones->Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        elecciones->Combo1->setFocus();
        return;
    }
    if (ModoNotas == Modo::PorCurso)
        paginaCurso->GuardarNotas();
    else if (ModoNotas == Modo::DatosBoletin)
        paginaBoletin->GuardarDatosBoletin();
}

// An empty string means nothing is pending. When both grids have edits, only the grades are named.
QString Notas::cambiosPendientes()
{
    if (paginaCurso->conCambios())
        return QStringLiteral("las calificaciones");
    return paginaBoletin->conCambios() ? QStringLiteral("los datos del boletín") : QString();
}

// Saves the first grid with edits and answers true only when its save cleared the unsaved flag. A
// report-card save with conflicting cells leaves the flag set, so it answers false.
bool Notas::guardarPendientes()
{
    if (paginaCurso->conCambios()) {
        paginaCurso->GuardarNotas();
        return !paginaCurso->CambiosSinGuardar;
    }
    paginaBoletin->GuardarDatosBoletin();
    return !paginaBoletin->CambiosSinGuardar;
}

// The grid typed into and the save, the grades' averaging too; the choices
// above it and the modes' toolbar load other rows into it, but the order,
// which leaves the report-card data where they are.
QList<QWidget*> Notas::areaDeEdicion()
{
    if (ModoNotas == Modo::DatosBoletin)
        return {paginaBoletin->grilla(), BtonGuardar, elecciones->Combo2};
    return {paginaCurso->grilla(), paginaCurso->promediar(), BtonGuardar};
}

// The grid shows again what is stored, so a grade dropped is never left on
// screen as if typed; a grid that cannot be read keeps its edits.
void Notas::descartarPendientes()
{
    if (paginaCurso->conCambios())
        paginaCurso->CargarNotasCurso();
    if (paginaBoletin->conCambios())
        paginaBoletin->CargarDatosBoletin();
}
