/*
 * Builds the "Otros Formularios" window: a fixed-width toolbar column on the left, and four
 * document panels stacked in one grid cell on the right, with one panel shown at a time. The
 * constructor builds every widget, registers the print buttons and then runs cargar, which fills
 * the summary's course list and year, hides all panels and shows the grade summary. Toolbar clicks
 * reach ButtonClick as the numbers in Boton. ButtonClick switches panels or calls the diplomas and
 * permit panels' own show methods, then puts the focus into whichever panel is visible.
 */
#include "certificados/OtrosForm.h"
#include "certificados/PanelesOtrosForm.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/Avisos.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/EleccionImpresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The values follow the order in which construirToolbar adds the buttons, starting at 1. The size
// loop there and the switch in ButtonClick both rely on that order, so a new button must be added
// in step here.
enum Boton { ResumenNotas = 1, ActasVolantes, NotaConceptual, Diplomas, PermisoExamen, FormulariosVarios, PromedioGral };

}

namespace PanelesOtrosForm {

// The 24-character minimum keeps an empty or short list from shrinking the panel's layout.
QComboBox* lista(QWidget* padre, const QString& nombre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setMinimumContentsLength(24);
    return c;
}

// Starts on today's date, with a popup calendar and a four-digit year.
QDateEdit* fecha(QWidget* padre, const QString& nombre)
{
    auto* d = new CajaFecha(QDate::currentDate(), padre);
    d->setObjectName(nombre);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

// Each item shows the course description and carries its id as item data. On a database error the
// message is shown, and any rows added before the error stay in the list. The final -1 clears the
// selection that the first addItem makes, so no course looks chosen until the user picks one.
void llenarCursos(QComboBox* combo)
{
    combo->clear();
    try {
        Recordset rs(Module1::BaseDatos);
        AbrirCursos(rs);
        for (; !rs.eof(); rs.moveNext())
            combo->addItem(rs.field(QStringLiteral("descrip")).toText(), rs.field(QStringLiteral("id")).toLong());
    } catch (const DbError& error) {
        MostrarErrorBase(error);
    }
    combo->setCurrentIndex(-1);
}

}

using namespace PanelesOtrosForm;

// construir must run before RegistrarBotonesDeImpresion, because ImprimeActa, Imprimir and
// PrintFicha are null until their panels are built. cargar runs last, because it fills widgets
// that construir creates.
OtrosForm::OtrosForm(QWidget* parent)
    : Pantalla(QStringLiteral("OtrosForm"), parent)
{
    setWindowTitle(QStringLiteral("Otros Formularios"));
    construir();
    // The permits print the exam dates as stored, and ask their own question
    // about those not saved.
    RegistrarBotonesDeImpresion(this, {ImprimeActa, Imprimir, PrintFicha});
    cargar();
}

void OtrosForm::construir()
{
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(construirToolbar());

    // The panels share one place; only the one shown takes it. The place is
    // as large as the largest panel, hidden or not, so the window never
    // changes size under the user's mouse.
    auto* paneles = new QGridLayout;
    // All four panels go into cell (0,0). Visibility alone decides which one the user sees.
    Frame1 = construirResumen();
    Frame3 = construirActas();
    Frame4 = construirFicha();
    Frame5 = construirDiplomas();
    for (QFrame* f : {Frame1, Frame3, Frame4, Frame5}) {
        QSizePolicy reserva = f->sizePolicy();
        reserva.setRetainSizeWhenHidden(true);
        f->setSizePolicy(reserva);
        paneles->addWidget(f, 0, 0);
    }
    raiz->addLayout(paneles, 1);

    // Command1 on the toolbar column and Command4 on the diplomas panel both close the screen
    // through the same guard.
    Guardia::alPulsar(Toolbar1, this, conAviso(this, &OtrosForm::ButtonClick));
    Guardia::alCerrar(Command1, this);
    Guardia::alCerrar(Command4, this);
    conectarActas();
    conectarFicha();
    conectarDiplomas();
    resize(840, 500);
}

QWidget* OtrosForm::construirToolbar()
{
    auto* Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(Frame2);
    QLabel* Label2 = Controles::etiqueta(Frame2, QStringLiteral("Label2"), QStringLiteral("FORMULARIOS"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Label2->setAlignment(Qt::AlignCenter);
    columna->addWidget(Label2);

    Toolbar1 = new BarraHerramientas(QStringLiteral("Toolbar1"), Frame2);
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each caption keeps its trailing space for display. The trimmed copy is passed as agregar's
    // second argument.
    const struct {
        const char* leyenda;
        QStyle::StandardPixmap icono;
    } botones[] = {{"Resumen Notas ", QStyle::SP_FileDialogListView},
                   {"Actas Volantes ", QStyle::SP_FileDialogDetailedView},
                   {"Nota Conceptual ", QStyle::SP_FileDialogInfoView},
                   {"Diplomas ", QStyle::SP_DialogApplyButton},
                   {"Permiso de Examen ", QStyle::SP_FileDialogContentsView},
                   {"Formularios Varios", QStyle::SP_FileIcon}};
    for (const auto& b : botones)
        Toolbar1->agregar(QString::fromLatin1(b.leyenda), QString::fromLatin1(b.leyenda).trimmed(),
                          style()->standardIcon(b.icono));
    // The style's computer is a plain blue square; the average is a sum.
    Toolbar1->agregar(QStringLiteral("Promedio Gral. "), QStringLiteral("Promedio Gral."),
                      Iconos::delTema(QStringLiteral("accessories-calculator"), QStyle::SP_ComputerIcon));
    // Expanding width makes every button as wide as the 200-pixel column, so their edges line up.
    for (int i = ResumenNotas; i <= PromedioGral; ++i)
        Toolbar1->boton(i)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    columna->addWidget(Toolbar1);
    columna->addStretch(1);

    Command1 = new QToolButton(Frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIconSize(QSize(32, 32));
    Command1->setIcon(Iconos::de(Iconos::Cerrar));
    Command1->setToolTip(QStringLiteral("Cerrar"));
    Command1->setMinimumSize(97, 49);
    columna->addWidget(Command1, 0, Qt::AlignHCenter);
    Frame2->setFixedWidth(200);
    return Frame2;
}

// The header is the first child of the frame's QVBoxLayout. Callers append their own rows to
// f->layout() under it.
QFrame* OtrosForm::panel(const QString& nombre, const QString& titulo, QFrame::Shape borde)
{
    auto* f = new QFrame(this);
    f->setObjectName(nombre);
    f->setFrameShape(borde);
    auto* columna = new QVBoxLayout(f);
    QLabel* cabecera = new QLabel(titulo, f);
    cabecera->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    cabecera->setAlignment(Qt::AlignCenter);
    columna->addWidget(cabecera);
    return f;
}

QFrame* OtrosForm::construirResumen()
{
    QFrame* f = panel(QStringLiteral("Frame1"), QStringLiteral("Resumen de Notas"));
    // At this point the header is the frame's only QLabel, so findChild returns it.
    f->findChild<QLabel*>()->setObjectName(QStringLiteral("Titulo"));
    auto* rejilla = new QGridLayout;
    Combo1 = lista(f, QStringLiteral("Combo1"));
    Combo2 = Controles::combo(f, QStringLiteral("Combo2"), Elecciones::textosOrden());
    // The summary starts out ordered by the VaronMujer choice.
    Combo2->setEditText(Elecciones::texto(OrdenAlumnos::VaronMujer));
    Combo2->setMinimumContentsLength(16);
    Combo2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SoloActivos = new QCheckBox(QStringLiteral("Sólo Activos"), f);
    SoloActivos->setObjectName(QStringLiteral("SoloActivos"));
    SoloActivos->setChecked(true);
    Combo4 = lista(f, QStringLiteral("Combo4"));
    // The year is filled only by mostrarAnioResumen, here at load time and again whenever the
    // active year changes.
    CursoEscolar = Controles::caja(f, QStringLiteral("CursoEscolar"), 4);
    // The active year, which the print takes: shown, never typed.
    CursoEscolar->setReadOnly(true);
    CursoEscolar->setMaximumWidth(80);
    Imprimir = Controles::boton(f, QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    Imprimir->setIcon(Iconos::de(Iconos::Imprimir));
    Controles::conTecla(Imprimir, Iconos::Imprimir);

    rejilla->addWidget(Controles::etiqueta(f, QStringLiteral("Label1"), QStringLiteral("Seleccione el  Curso")), 0, 0);
    rejilla->addWidget(Combo1, 0, 1, 1, 2);
    rejilla->addWidget(Combo2, 1, 1);
    rejilla->addWidget(SoloActivos, 1, 2);
    rejilla->addWidget(Controles::etiqueta(f, QStringLiteral("Lperiodo"), QStringLiteral("Periodo:")), 2, 0);
    rejilla->addWidget(Combo4, 2, 1, 1, 2);
    rejilla->addWidget(Controles::etiqueta(f, QStringLiteral("Label3"), QStringLiteral("AÑO:")), 3, 0);
    rejilla->addWidget(CursoEscolar, 3, 1);
    rejilla->addWidget(Imprimir, 4, 1);
    rejilla->setColumnStretch(3, 1);
    // The cast relies on panel() having installed a QVBoxLayout. The trailing stretch keeps the
    // rows at the top of the panel.
    static_cast<QVBoxLayout*>(f->layout())->addLayout(rejilla);
    static_cast<QVBoxLayout*>(f->layout())->addStretch(1);

    Guardia::alElegir(Combo1, this, conAviso(this, &OtrosForm::CargarPeriodosResumen));
    Guardia::alPulsar(Imprimir, this, conAviso(this, &OtrosForm::ImprimirResumen));
    connect(&Avisos::instancia(), &Avisos::anioActivoCambiado, this, &OtrosForm::mostrarAnioResumen);
    return f;
}

// DTPicker1 belongs to the exam-record panel, so this line needs construirActas to have run
// already.
void OtrosForm::cargar()
{
    CargarCursosResumen();
    mostrarAnioResumen();
    OcultarPaneles();
    Frame1->show();
    DTPicker1->setDate(QDate::currentDate());
}

void OtrosForm::CargarCursosResumen()
{
    llenarCursos(Combo1);
}

void OtrosForm::OcultarPaneles()
{
    for (QFrame* f : {Frame1, Frame3, Frame4, Frame5})
        f->hide();
}

// indice is a Boton value. Actas also reloads its course list each time it is shown. The three
// cases not yet enabled show a message and leave the current panel as it is.
void OtrosForm::ButtonClick(int indice)
{
    switch (indice) {
    case ResumenNotas:
        OcultarPaneles();
        Frame1->show();
        break;
    case ActasVolantes:
        OcultarPaneles();
        Frame3->show();
        CargarCursosActa();
        break;
    case NotaConceptual:
    case FormulariosVarios:
    case PromedioGral:
        MsgBox(QStringLiteral("Todavia No Habilitado"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Mensaje del Sistema"));
        break;
    case Diplomas: mostrarDiplomas(); break;
    case PermisoExamen: mostrarFicha(); break;
    default: break;
    }
    // Each page starts in its first box: the control the focus was in may
    // have gone with the panel left.
    for (QFrame* f : {Frame1, Frame3, Frame4, Frame5}) {
        // This still runs after the "not enabled" message, so the panel that stays on screen also
        // gets its focus sent back to its first box.
        if (f->isVisible())
            Foco::enElFormulario({f});
    }
}
