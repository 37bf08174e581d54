/*
 * An attendance screen with three pages chosen from a toolbar: daily sheets for one course, the
 * general sheet that groups courses, and the options for printing the monthly register. On the
 * daily page the date box and the course combo drive everything. Choosing a course reads its code
 * and stores the day's head count, then reloads the absent and late lists, the counts and the
 * timetable for that weekday. AlumAusent writes single entries and signals back so the lists are
 * read again. diaMostrado_ holds the date whose data is on screen, and fechaRechazada_ marks a
 * refused date so that a corrected date reloads the same course or sheet.
 */
#include "asistencia/Asistencia.h"

#include "alumnos/ConsultasAlumnos.h"
#include "asistencia/AlumAusent.h"
#include "asistencia/Ausencias.h"
#include "asistencia/Horario.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "institucion/ListaCursos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

const QString Atencion = QStringLiteral("Atención");
// "Clase y Tarde" exists only as a choice in the type list; its absences are read and stored as
// Clase.
const QString ClaseYTarde = QStringLiteral("Clase y Tarde");
const QString Computacion = QStringLiteral("Computación");
const QString Clase = QStringLiteral("Clase");
const QString Tarde = QStringLiteral("Tarde");

Database& base()
{
    return Module1::BaseDatos;
}

// The day's entries of one course and type, numbered in surname order.
const QString ConsultaEntradas = QStringLiteral(
    "select id, row_number() over (order by apellido, id) as n, "
    "coalesce(apellido, '') || ' ' || coalesce(nombres, '') as alumno "
    "from asistencia where fecha = ? and curso = ? and tipo = ? order by apellido, id");

// The id column, given width 2, carries each row's entry id, which entradaElegida reads back; n is
// the row number from the query.
QList<ListaReporte::Columna> columnas(const QString& titulo, int ancho)
{
    return {{QStringLiteral("id"), 2, Qt::AlignLeft, QStringLiteral("id")},
            {QStringLiteral("N°"), 32, Qt::AlignHCenter, QStringLiteral("n")},
            {titulo, ancho, Qt::AlignLeft, QStringLiteral("alumno")}};
}

// Sunday 1 to Saturday 7, as the timetable has always named its days.
QString nombreDia(int numero)
{
    // numero must be 1 to 7. Callers compute it as dayOfWeek() % 7 + 1, so Qt's Monday 1 gives 2
    // (Lunes) and Sunday 7 gives 1 (Domingo).
    static const char* const dias[] = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
    return QString::fromUtf8(dias[numero - 1]);
}

QLineEdit* cuenta(QWidget* padre, const QString& nombre)
{
    QLineEdit* c = Controles::caja(padre, nombre);
    // Computed from the rows; a typed number would never be stored anyway.
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignCenter);
    c->setMaximumWidth(70);
    return c;
}

CajaFecha* fechaCon(QWidget* padre, const QString& nombre)
{
    auto* f = new CajaFecha(padre);
    f->setObjectName(nombre);
    f->setCalendarPopup(true);
    f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    f->setDate(QDate::currentDate());
    return f;
}

}

Asistencia::Asistencia(QWidget* parent)
    : Pantalla(QStringLiteral("Asistencia"), parent)
{
    setWindowTitle(QStringLiteral("Asistencia"));
    construir();
    RegistrarBotonesDeImpresion(this, {btonImprimir});
    FechaParte->setDate(QDate::currentDate());
    // The held day starts as today, so committing today's date again does not reload anything in
    // cambioDeFecha.
    diaMostrado_ = FechaParte->date();
    ActualizarFechaParte();
    // The daily page is the starting page; the type list is filled once here and again whenever a
    // course is chosen.
    VistaPartesDiarios();
    ModoAsistencia = PartesDiarios;
    CargarTiposAsistencia();
    resize(960, 640);
    // The weekday shown follows the text; the day's sheets and timetable
    // follow the date once committed, asked about first (Guardia).
    connect(FechaParte, &CajaFecha::textoCambiado, this, &Asistencia::mostrarDiaSemana);
    Guardia::alConfirmarFecha(FechaParte, this, conAviso(this, &Asistencia::cambioDeFecha));
    CentrarFormulario(this);
}

void Asistencia::construir()
{
    auto* Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    MenuAsistencia = new BarraHerramientas(QStringLiteral("MenuAsistencia"), Frame1);
    MenuAsistencia->agregar(QStringLiteral("Partes Diarios"), QString(),
                            style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    MenuAsistencia->agregar(QStringLiteral("Parte General"), QString(),
                            style()->standardIcon(QStyle::SP_FileDialogListView));
    MenuAsistencia->agregar(QStringLiteral("Registros"), QString(),
                            style()->standardIcon(QStyle::SP_FileDialogContentsView));
    MenuAsistencia->agregar(QStringLiteral("Asist. Superior"), QString(),
                            style()->standardIcon(QStyle::SP_FileDialogInfoView));
    // modo receives the pressed button and compares it with PartesDiarios, ParteGeneral and
    // Registros; any other button, such as Asist. Superior, only shows a message.
    Guardia::alPulsar(MenuAsistencia, this, conAviso(this, &Asistencia::modo));
    (new QHBoxLayout(Frame1))->addWidget(MenuAsistencia);

    filaFecha_ = new QWidget(this);
    ComboDia = Controles::combo(filaFecha_, QStringLiteral("ComboDia"),
                                {QStringLiteral("Lunes"), QStringLiteral("Martes"), QStringLiteral("Miércoles"),
                                 QStringLiteral("Jueves"), QStringLiteral("Viernes")});
    // ComboDia only displays the weekday name of the date, set by mostrarDiaSemana, so it is
    // disabled.
    ComboDia->setEnabled(false);
    FechaParte = fechaCon(filaFecha_, QStringLiteral("FechaParte"));
    DiaLabel = Controles::etiqueta(filaFecha_, QStringLiteral("DiaLabel"));
    // The hidden DiaLabel holds the weekday as a number from 1 to 7.
    DiaLabel->hide();
    auto* fecha = new QHBoxLayout(filaFecha_);
    fecha->setContentsMargins(0, 0, 0, 0);
    fecha->addWidget(ComboDia);
    fecha->addWidget(FechaParte);
    fecha->addStretch();

    filaCurso_ = new QWidget(this);
    Combo1 = new QComboBox(filaCurso_);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(320);
    Guardia::alElegir(Combo1, this, conAviso(this, &Asistencia::cursoElegido));
    Text2 = Controles::caja(filaCurso_, QStringLiteral("Text2"));
    // Text2 stays hidden and holds the code of the course last read; AlumAusent receives its text
    // as the course.
    Text2->hide();
    auto* curso = new QHBoxLayout(filaCurso_);
    curso->setContentsMargins(0, 0, 0, 0);
    curso->addWidget(Controles::etiqueta(filaCurso_, QStringLiteral("Label1"), QStringLiteral("Seleccione el  Curso")));
    curso->addWidget(Combo1);
    curso->addStretch();

    vistas_ = new QStackedWidget(this);
    // modo switches pages by widget, not by index, so the order of these pages does not matter.
    vistas_->addWidget(diario_ = construirDiario());
    vistas_->addWidget(general_ = construirGeneral());
    vistas_->addWidget(registro_ = construirRegistro());

    auto* botones = new QWidget(this);
    auto* rejillaBotones = new QGridLayout(botones);
    rejillaBotones->setContentsMargins(0, 0, 0, 0);
    btonImprimir = Controles::botonConLeyenda(botones, rejillaBotones, QStringLiteral("btonImprimir"),
                                              QStringLiteral("Imprimir"), 0, 0, Iconos::de(Iconos::Imprimir));
    botones->findChild<QLabel*>(QStringLiteral("btonImprimirLeyenda"))->setObjectName(QStringLiteral("lbelImprimir"));
    Controles::conTecla(btonImprimir, Iconos::Imprimir);
    Guardia::alPulsar(btonImprimir, this, conAviso(this, &Asistencia::imprimir));
    QToolButton* cerrar = nullptr;
    // The close button spans two rows, beside the print button and its caption.
    rejillaBotones->addWidget(Controles::botonCerrar(botones, QStringLiteral("btonCerrar"), &cerrar), 0, 1, 2, 1,
                              Qt::AlignTop);
    Guardia::alCerrar(cerrar, this);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Frame1);
    arriba->addWidget(filaFecha_);
    arriba->addStretch();
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(botones);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addWidget(filaCurso_);
    raiz->addWidget(vistas_, 1);
    raiz->addLayout(abajo);
}

QWidget* Asistencia::construirDiario()
{
    auto* diario = new QWidget(this);

    // The items are added by CargarTiposAsistencia; the list starts empty.
    ListaTipoAsist = Controles::combo(diario, QStringLiteral("ListaTipoAsist"), {});
    ListaTipoAsist->setMinimumWidth(180);
    Guardia::alElegir(ListaTipoAsist, this, conAviso(this, &Asistencia::tipoElegido));
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(Controles::etiqueta(diario, QStringLiteral("LbelTitulo"), QStringLiteral("Tipo de Inasistencia")));
    tipo->addWidget(ListaTipoAsist);
    tipo->addStretch();

    auto* Estadistica = new QGroupBox(QStringLiteral("Estadistica"), diario);
    Estadistica->setObjectName(QStringLiteral("Estadistica"));
    Presentes = cuenta(Estadistica, QStringLiteral("Presentes"));
    EstadAus = cuenta(Estadistica, QStringLiteral("EstadAus"));
    TOTAL = cuenta(Estadistica, QStringLiteral("TOTAL"));
    auto* cuentas = new QGridLayout(Estadistica);
    cuentas->addWidget(Controles::etiqueta(Estadistica, QStringLiteral("LPresentes"), QStringLiteral("Presentes")), 0, 0);
    cuentas->addWidget(Controles::etiqueta(Estadistica, QStringLiteral("LAusentes"), QStringLiteral("Ausentes")), 0, 1);
    cuentas->addWidget(Controles::etiqueta(Estadistica, QStringLiteral("LTotal"), QStringLiteral("TOTAL")), 0, 2);
    cuentas->addWidget(Presentes, 1, 0);
    cuentas->addWidget(EstadAus, 1, 1);
    cuentas->addWidget(TOTAL, 1, 2);

    // Made in reading order, within the window, so Tab follows it: each list
    // before its buttons, the timetable after them.
    Ausent = new ListaReporte(QStringLiteral("Ausent"), columnas(QStringLiteral("Alumnos AUSENTES"), 200), diario);
    auto* Limpiar = Controles::boton(diario, QStringLiteral("Limpiar"), QStringLiteral("Agregar Ausentes"));
    auto* ModifAus = Controles::boton(diario, QStringLiteral("ModifAus"), QStringLiteral("Modif/Quita Ausentes"));
    Tardes = new ListaReporte(QStringLiteral("Tardes"), columnas(QStringLiteral("Alumnos TARDES"), 200), diario);
    auto* ModificaTardes = Controles::boton(diario, QStringLiteral("ModificaTardes"), QStringLiteral("Agregar Tardes"));
    auto* Borratarde = Controles::boton(diario, QStringLiteral("Borratarde"), QStringLiteral("Borrar Tar."));
    // One key per action on the page: adding late arrivals has none left.
    Controles::conTecla(Limpiar, Iconos::Nuevo);
    Controles::conTecla(ModifAus, Iconos::Modificar);
    Controles::conTecla(Borratarde, Iconos::Eliminar);
    // The number given is the AlumAusent mode; abrirEntrada uses the same number to choose the
    // checks made before the dialog opens.
    Guardia::alPulsar(Limpiar, this, conAviso([this] { abrirEntrada(1); }));
    Guardia::alPulsar(ModifAus, this, conAviso([this] { abrirEntrada(2); }));
    Guardia::alPulsar(ModificaTardes, this, conAviso([this] { abrirEntrada(3); }));
    Guardia::alPulsar(Borratarde, this, conAviso([this] { abrirEntrada(4); }));

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(tipo);
    izquierda->addWidget(Estadistica);
    izquierda->addWidget(lista(QStringLiteral("Ausentes"), QStringLiteral("Ausentes"), Ausent), 2);
    auto* botonesAusentes = new QHBoxLayout;
    botonesAusentes->addWidget(Limpiar);
    botonesAusentes->addWidget(ModifAus);
    izquierda->addLayout(botonesAusentes);
    izquierda->addWidget(lista(QStringLiteral("Frame2"), QStringLiteral("Tardes"), Tardes), 1);
    auto* botonesTardes = new QHBoxLayout;
    botonesTardes->addWidget(ModificaTardes);
    botonesTardes->addWidget(Borratarde);
    izquierda->addLayout(botonesTardes);

    // Frame3 and Frame4 share one slot: normally the timetable, and the course roll when the type
    // is Computación (see tipoElegido).
    Frame3 = new Horario(diario);
    ListadoCurso =
        new ListaReporte(QStringLiteral("ListadoCurso"), columnas(QStringLiteral("Listado del Curso"), 270), diario);
    Frame4 = lista(QStringLiteral("Frame4"), QStringLiteral("Listado de Alumnos"), ListadoCurso);
    horarioOListado_ = new QStackedWidget(diario);
    horarioOListado_->addWidget(Frame3);
    horarioOListado_->addWidget(Frame4);
    GuardaHorario = Controles::boton(diario, QStringLiteral("GuardaHorario"), QStringLiteral("Guardar Horario"));
    Controles::conTecla(GuardaHorario, Iconos::Guardar);
    Guardia::alPulsar(GuardaHorario, this, conAviso(this, &Asistencia::guardarHorario));
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(horarioOListado_, 1);
    derecha->addWidget(GuardaHorario, 0, Qt::AlignRight);

    auto* capa = new QHBoxLayout(diario);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addLayout(izquierda, 1);
    capa->addLayout(derecha, 1);
    return diario;
}

QGroupBox* Asistencia::lista(const QString& nombre, const QString& titulo, ListaReporte* lista)
{
    // The frame becomes the list's parent, so the list is destroyed along with the frame.
    auto* marco = new QGroupBox(titulo, this);
    marco->setObjectName(nombre);
    lista->setParent(marco);
    (new QVBoxLayout(marco))->addWidget(lista);
    return marco;
}

QWidget* Asistencia::construirGeneral()
{
    auto* general = new QWidget(this);

    auto* CabeceraPG = new QWidget(general);
    CabeceraPG->setObjectName(QStringLiteral("CabeceraPG"));
    Combo2 = new QComboBox(CabeceraPG);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMinimumWidth(70);
    // Choosing a sheet number loads its courses only while the date is valid.
    Guardia::alElegir(Combo2, this, conAviso([this] {
        if (fechaValida())
            CargarCursosParte();
    }));
    auto* CmdNuevoPG = Controles::boton(CabeceraPG, QStringLiteral("CmdNuevoPG"), QStringLiteral("Nuevo Parte General"));
    auto* Command1 = Controles::boton(CabeceraPG, QStringLiteral("Command1"), QStringLiteral("Eliminar Parte General"));
    Text1 = Controles::caja(CabeceraPG, QStringLiteral("Text1"));
    auto* Command2 = Controles::boton(CabeceraPG, QStringLiteral("Command2"), QStringLiteral("Guardar"));
    QLabel* Label13 = Controles::etiqueta(
        CabeceraPG, QStringLiteral("Label13"),
        QStringLiteral("Debe seleccionar el parte para imprimir  los ausentes de los cursos cargados en el mismo. Si no "
                       "hay partes debe cargar uno nuevo. La máxima cantidad de Partes Generales en el sistema son 10."));
    Label13->setWordWrap(true);
    Controles::conTecla(CmdNuevoPG, Iconos::Nuevo);
    Controles::conTecla(Command1, Iconos::Eliminar);
    Controles::conTecla(Command2, Iconos::Guardar);
    Guardia::alPulsar(CmdNuevoPG, this, conAviso(this, &Asistencia::nuevoParte));
    Guardia::alPulsar(Command1, this, conAviso(this, &Asistencia::eliminarParte));
    Guardia::alPulsar(Command2, this, conAviso(this, &Asistencia::guardarNombreParte));
    auto* cabecera = new QGridLayout(CabeceraPG);
    cabecera->setContentsMargins(0, 0, 0, 0);
    cabecera->addWidget(Controles::etiqueta(CabeceraPG, QStringLiteral("LabelPGN"), QStringLiteral("Parte General N°")),
                        0, 0);
    cabecera->addWidget(Combo2, 0, 1);
    cabecera->addWidget(CmdNuevoPG, 0, 3);
    cabecera->addWidget(Command1, 0, 4);
    cabecera->addWidget(Controles::etiqueta(CabeceraPG, QStringLiteral("Label16"), QStringLiteral("Nombre Parte:")), 1,
                        0);
    cabecera->addWidget(Text1, 1, 1, 1, 3);
    cabecera->addWidget(Command2, 1, 4);
    cabecera->addWidget(Label13, 2, 0, 1, 5);
    cabecera->setColumnStretch(2, 1);

    auto* PGeneral = new QGroupBox(QStringLiteral("Parte General"), general);
    PGeneral->setObjectName(QStringLiteral("PGeneral"));
    CursosPG = new ListaReporte(QStringLiteral("CursosPG"),
                                {{QStringLiteral("id"), 2, Qt::AlignLeft, QStringLiteral("id")},
                                 {QStringLiteral("N°"), 32, Qt::AlignHCenter, QStringLiteral("n")},
                                 {QStringLiteral("Cod.Cur"), 70, Qt::AlignLeft, QStringLiteral("codcurso")},
                                 {QStringLiteral("Descripción"), 280, Qt::AlignLeft, QStringLiteral("DescCurso")},
                                 {QStringLiteral("Secc"), 45, Qt::AlignHCenter, QStringLiteral("codseccion")},
                                 {QStringLiteral("Alumnos"), 70, Qt::AlignHCenter, QStringLiteral("total")},
                                 {QStringLiteral("Presentes"), 75, Qt::AlignHCenter, QStringLiteral("presentes")},
                                 {QStringLiteral("Ausentes"), 75, Qt::AlignHCenter, QStringLiteral("ausentes")}},
                                PGeneral);
    auto* CmdAgregaC = Controles::boton(PGeneral, QStringLiteral("CmdAgregaC"), QStringLiteral("Agregar Curso"));
    auto* CMDQuitarC = Controles::boton(PGeneral, QStringLiteral("CMDQuitarC"), QStringLiteral("Quitar Curso del Parte"));
    auto* SubirO = Controles::boton(PGeneral, QStringLiteral("SubirO(0)"), QStringLiteral("^"));
    SubirO->setMaximumWidth(40);
    Guardia::alPulsar(CmdAgregaC, this, conAviso(this, &Asistencia::agregarCurso));
    Guardia::alPulsar(CMDQuitarC, this, conAviso(this, &Asistencia::quitarCurso));
    Guardia::alPulsar(SubirO, this, conAviso(this, &Asistencia::subirOrden));
    auto* subir = new QHBoxLayout;
    subir->addWidget(SubirO);
    subir->addWidget(
        Controles::etiqueta(PGeneral, QStringLiteral("Label15(0)"), QStringLiteral("Subir Orden del Curso")));
    auto* acciones = new QVBoxLayout;
    acciones->addWidget(CmdAgregaC);
    acciones->addWidget(CMDQuitarC);
    acciones->addLayout(subir);
    acciones->addStretch();

    LBAlum = cuenta(PGeneral, QStringLiteral("LBAlum"));
    LBPres = cuenta(PGeneral, QStringLiteral("LBPres"));
    LBAusent = cuenta(PGeneral, QStringLiteral("LBAusent"));
    auto* totales = new QHBoxLayout;
    totales->addStretch();
    totales->addWidget(Controles::etiqueta(PGeneral, QStringLiteral("Label15(2)"), QStringLiteral("Totales")));
    // The totals start at 0 until a sheet's courses are loaded.
    for (QLineEdit* total : {LBAlum, LBPres, LBAusent}) {
        total->setText(QStringLiteral("0"));
        totales->addWidget(total);
    }
    auto* capaLista = new QGridLayout(PGeneral);
    capaLista->addWidget(CursosPG, 0, 0);
    capaLista->addLayout(acciones, 0, 1);
    capaLista->addLayout(totales, 1, 0);

    auto* capa = new QVBoxLayout(general);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(CabeceraPG);
    capa->addWidget(PGeneral, 1);
    return general;
}

// The register's choices; what they print belongs to the printouts.
QWidget* Asistencia::construirRegistro()
{
    auto* registro = new QWidget(this);
    auto* Frame5 = new QWidget(registro);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Label17_3 = Controles::etiqueta(Frame5, QStringLiteral("Label17(3)"));
    ComboMes = new QComboBox(Frame5);
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    // Index 0 is January, which is why ActualizarFechaParte sets the index to month - 1.
    for (int mes = 1; mes <= 12; ++mes)
        ComboMes->addItem(::NombreMes(mes));
    Frame7 = new QWidget(Frame5);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    FechaReg1 = fechaCon(Frame7, QStringLiteral("FechaReg1"));
    FechaReg2 = fechaCon(Frame7, QStringLiteral("FechaReg2"));
    auto* desdeHasta = new QHBoxLayout(Frame7);
    desdeHasta->addWidget(Controles::etiqueta(Frame7, QStringLiteral("Label17(5)"), QStringLiteral("Desde:")));
    desdeHasta->addWidget(FechaReg1);
    desdeHasta->addWidget(Controles::etiqueta(Frame7, QStringLiteral("Label17(6)"), QStringLiteral("Hasta:")));
    desdeHasta->addWidget(FechaReg2);
    // The date range starts hidden; VistaPartesDiarios hides it again each time the daily view is
    // shown.
    Frame7->hide();
    auto* f5 = new QGridLayout(Frame5);
    f5->addWidget(Controles::etiqueta(Frame5, QStringLiteral("Label17(0)"),
                                      QStringLiteral("Se imprimirá registro de Asistencia de:")),
                  0, 0);
    f5->addWidget(Label17_3, 0, 1);
    f5->addWidget(Controles::etiqueta(Frame5, QStringLiteral("Label17(1)"), QStringLiteral("del MES de:")), 1, 0);
    f5->addWidget(ComboMes, 1, 1);
    f5->addWidget(Frame7, 2, 0, 1, 2);
    f5->setColumnStretch(2, 1);

    auto* Frame6 = new QWidget(registro);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Check1 = new QCheckBox(QStringLiteral("Imprimir Por Asignatura"), Frame6);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::toggled, this, &Asistencia::porAsignatura);
    Label17_4 = Controles::etiqueta(Frame6, QStringLiteral("Label17(4)"), QStringLiteral("Asignatura:"));
    Combo3 = new QComboBox(Frame6);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    auto* f6 = new QHBoxLayout(Frame6);
    f6->addWidget(Check1);
    f6->addWidget(Label17_4);
    f6->addWidget(Combo3);
    f6->addStretch();

    auto* capa = new QVBoxLayout(registro);
    capa->addWidget(Frame5);
    capa->addWidget(Frame6);
    capa->addStretch();
    return registro;
}

qint64 Asistencia::entradaElegida(bool tardes) const
{
    // 0 stands for no row chosen, both here and in AlumAusent.
    const QTreeWidgetItem* fila = (tardes ? Tardes : Ausent)->seleccionada();
    return fila ? ListaReporte::id(fila) : 0;
}

// Each case switches the view, rereads the date-dependent controls and sets ModoAsistencia. The
// daily case also reloads the types and the course shown before. An unhandled button returns
// before anything changes.
void Asistencia::modo(int boton)
{
    switch (boton) {
    case PartesDiarios:
        VistaPartesDiarios();
        ActualizarFechaParte();
        ModoAsistencia = PartesDiarios;
        CargarTiposAsistencia();
        volverAlCursoMostrado();
        break;
    case ParteGeneral:
        VistaParteGeneral();
        ActualizarFechaParte();
        CargarNumerosParte();
        ModoAsistencia = ParteGeneral;
        break;
    case Registros:
        VistaPartesDiarios();
        ActualizarFechaParte();
        ModoAsistencia = Registros;
        Label17_3->clear();
        Combo3->hide();
        Label17_4->hide();
        break;
    default:
        MsgBox(QStringLiteral("No Habilitado por el momento"), QMessageBox::Information);
        return;
    }
    // Registers hide the date row. Only the general sheet hides the course row, because registers
    // print for the course picked in Combo1, which cursoElegido copies into Label17_3.
    const bool registro = ModoAsistencia == Registros;
    vistas_->setCurrentWidget(registro ? registro_ : ModoAsistencia == ParteGeneral ? general_ : diario_);
    filaFecha_->setVisible(!registro);
    filaCurso_->setVisible(ModoAsistencia != ParteGeneral);
}

// Refills the course combo from the database. This is why cambioDeFecha saves Combo1's data
// beforehand and volverAlCursoMostrado selects the course again afterwards.
void Asistencia::ActualizarFechaParte()
{
    mostrarDiaSemana();
    // The month and the date range are reset to today's, not to the date in FechaParte.
    ComboMes->setCurrentIndex(QDate::currentDate().month() - 1);
    CargarCursosAsistencia();
    FechaReg1->setDate(QDate::currentDate());
    FechaReg2->setDate(QDate::currentDate());
}

// A date typed half or one that does not exist names no weekday.
void Asistencia::mostrarDiaSemana()
{
    const bool conFecha = FechaParte->muestraFecha();
    // For example, Wednesday is 3 in Qt and becomes 4, which names Miércoles.
    const int numero = FechaParte->date().dayOfWeek() % 7 + 1;
    DiaLabel->setText(conFecha ? QString::number(numero) : QString());
    ComboDia->setEditText(conFecha ? nombreDia(numero) : QString());
}

bool Asistencia::fechaValida()
{
    // The refusal is remembered so the next committed date counts as a correction, even if it
    // equals diaMostrado_.
    fechaRechazada_ = !Controles::Cumple({CajaFecha::existenEn(FechaParte)}, Atencion);
    return !fechaRechazada_;
}

// Another day empties the course and the sheet chosen, but a date corrected
// after a refusal keeps them and loads them for that day.
void Asistencia::cambioDeFecha()
{
    // exchange reads and clears the flag in one step, so only the first commit after a refusal is
    // treated as a correction.
    const bool corregida = std::exchange(fechaRechazada_, false);
    // The date held typed again is told too: only another day, or a
    // corrected one, counts.
    if (!corregida && FechaParte->date() == diaMostrado_)
        return;
    diaMostrado_ = FechaParte->date();
    // The course and the sheet are read before ActualizarFechaParte refills the combos, so retomar
    // can select them again.
    const QVariant curso = Combo1->currentData();
    const QString parte = Combo2->currentText();
    ActualizarFechaParte();
    Ausent->clear();
    Tardes->clear();
    Presentes->clear();
    EstadAus->clear();
    TOTAL->clear();
    try {
        // The timetable is read for the new weekday using the course still held in CodCurso.
        Frame3->CargarHorario(diaDelHorario(), CodCurso);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    CargarNumerosParte();
    if (corregida)
        retomar(curso, parte);
}

void Asistencia::retomar(const QVariant& curso, const QString& parte)
{
    if (ModoAsistencia == ParteGeneral) {
        // An empty sheet name, or one that is no longer listed, leaves the general page without
        // courses loaded.
        const int entrada = parte.isEmpty() ? -1 : Combo2->findText(parte);
        if (entrada < 0)
            return;
        Combo2->setCurrentIndex(entrada);
        return CargarCursosParte();
    }
    mostrarCurso(curso);
}

bool Asistencia::mostrarCurso(const QVariant& curso)
{
    // Invalid data, or a course no longer in the combo, gives -1 and false, so the caller can
    // empty the day.
    const int entrada = curso.isValid() ? Combo1->findData(curso) : -1;
    if (entrada < 0)
        return false;
    Combo1->setCurrentIndex(entrada);
    try {
        // leerCurso sets CodCurso first, which leerDiaDelCurso then uses.
        leerCurso();
        leerDiaDelCurso();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    // Returns true even after a database error was shown, because the course was found in the
    // combo.
    return true;
}

// Back from another page the course box, filled again, names the course
// whose day the sheet shows, and that day is read again; with none, or one
// gone since, the sheet is emptied.
void Asistencia::volverAlCursoMostrado()
{
    if (mostrarCurso(cursoMostrado_))
        horarioOListado_->setCurrentWidget(Frame3);
    else
        vaciarDia();
}

void Asistencia::vaciarDia()
{
    // cursoMostrado_ is cleared as well, so a later return to the daily page finds no course and
    // empties it again.
    cursoMostrado_.clear();
    CodCurso.clear();
    Text2->clear();
    for (ListaReporte* lista : {Ausent, Tardes})
        lista->clear();
    for (QLineEdit* cuenta : {Presentes, EstadAus, TOTAL})
        cuenta->clear();
}

void Asistencia::CargarCursosAsistencia()
{
    try {
        LlenarComboCursos(Combo1);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

void Asistencia::CargarCursoPorId()
{
    Recordset rs(base());
    AbrirCursoId(rs, Combo1->currentData().toLongLong());
    // The throw reaches the caller's catch, which shows the message; CodCurso and cursoMostrado_
    // keep their previous values.
    if (rs.eof())
        throw DbError::delPrograma(QStringLiteral("El curso elegido ya no existe."));
    CodCurso = rs.field(QStringLiteral("cod")).toText();
    Text2->setText(CodCurso);
    cursoMostrado_ = Combo1->currentData();
}

void Asistencia::CargarTiposAsistencia()
{
    ListaTipoAsist->clear();
    // "Clase y Tarde" is always index 0, which is where tipoElegido and the last step here return.
    ListaTipoAsist->addItem(ClaseYTarde);
    try {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select nombre from tipoasistencia where cod > 2"));
        for (; !rs.eof(); rs.moveNext())
            ListaTipoAsist->addItem(rs.field(0).toText());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    ListaTipoAsist->setCurrentIndex(0);
}

void Asistencia::VistaPartesDiarios()
{
    vistas_->setCurrentWidget(diario_);
    Frame7->hide();
}

void Asistencia::VistaParteGeneral()
{
    vistas_->setCurrentWidget(general_);
}

void Asistencia::cursoElegido()
{
    // In Registros, choosing a course only names it for the print: no date check and no reads.
    if (ModoAsistencia == Registros) {
        Label17_3->setText(Combo1->currentText());
        return;
    }
    if (!fechaValida())
        return;
    try {
        leerCurso();
        // The types are reloaded between the two reads, so the type returns to "Clase y Tarde"
        // before the day's lists are read.
        CargarTiposAsistencia();
        leerDiaDelCurso();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    // The timetable slot is brought forward even after a database error.
    horarioOListado_->setCurrentWidget(Frame3);
}

void Asistencia::leerCurso()
{
    CargarCursoPorId();
    Frame3->llenarMaterias(CodCurso);
}

// The head-count row first, so the lists read after it show what it stored
// or another workstation's entry written since, never less; a refused write
// is told once the day is on screen.
void Asistencia::leerDiaDelCurso()
{
    std::optional<DbError> rechazo;
    try {
        Ausencias::GrabarParteGeneral(base(), {FechaParte->date(), CodCurso});
    } catch (const DbError& e) {
        // Only this write's error is kept. A failure in the reads below propagates at once, and
        // the stored error is then never shown.
        rechazo = e;
    }
    CargarAusentes();
    CargarTardes();
    Frame3->CargarHorario(diaDelHorario(), CodCurso);
    if (rechazo)
        throw *rechazo;
}

void Asistencia::tipoElegido()
{
    // Without a course, the type goes back to index 0 and focus moves to the course combo.
    if (Combo1->currentText().isEmpty()) {
        ListaTipoAsist->setCurrentIndex(0);
        MsgBox(QStringLiteral("Debe seleccionar un curso"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        Combo1->setFocus();
        return;
    }
    if (!fechaValida())
        return;
    try {
        if (ListaTipoAsist->currentText() == Computacion) {
            horarioOListado_->setCurrentWidget(Frame4);
            CargarAlumnosCurso();
        } else {
            horarioOListado_->setCurrentWidget(Frame3);
        }
        // Only the absent list and the counts follow the type; the late list always reads Tarde.
        CargarAusentes();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

Controles::Requisito Asistencia::tipoLeido()
{
    return CajaDeLista::leer(ListaTipoAsist, QStringLiteral("Tipo de Inasistencia"),
                             QStringLiteral("Debe elegir el tipo de inasistencia de la lista"))
        .requisito;
}

// The three counts are of one group, the day's roll, as the head-count row
// stores them (Ausencias::contar).
void Asistencia::CargarAusentes()
{
    // "Clase y Tarde" reads the Clase entries; late arrivals appear separately in Tardes.
    const QString tipo = ListaTipoAsist->currentText() == ClaseYTarde ? Clase : ListaTipoAsist->currentText();
    const Ausencias::Dia dia{FechaParte->date(), CodCurso};
    Recordset rs(base());
    rs.openQuery(ConsultaEntradas, {dia.fecha, dia.codCurso, tipo});
    Ausent->llenar(rs);
    // CantAusentes is the number of rows listed, while the three boxes take their counts from
    // Ausencias::contar.
    CantAusentes = Ausent->topLevelItemCount();
    const Ausencias::Cuenta cuenta = Ausencias::contar(base(), dia, tipo);
    TOTAL->setText(QString::number(cuenta.total));
    EstadAus->setText(QString::number(cuenta.ausentes));
    Presentes->setText(QString::number(cuenta.presentes));
}

void Asistencia::CargarTardes()
{
    Recordset rs(base());
    rs.openQuery(ConsultaEntradas, {FechaParte->date(), CodCurso, Tarde});
    Tardes->llenar(rs);
    CantTardes = Tardes->topLevelItemCount();
}

void Asistencia::CargarAlumnosCurso()
{
    // %1 appears twice in the query and arg fills both, so the row numbers follow the same order
    // as the rows.
    const QString orden = OrdenSqlAlumnos(OrdenAlumnos::VaronMujer);
    Recordset rs(base());
    // id is null, so these rows carry no entry id.
    rs.openQuery(QStringLiteral("select null as id, row_number() over (%1) as n, "
                                "coalesce(apellido, '') || ' ' || coalesce(nombres, '') as alumno "
                                "from alumnos where curso = ? and activo <> 0%1")
                     .arg(orden),
                 {CodCurso});
    ListadoCurso->llenar(rs);
}

// tardesPrimero is true after an absence became a late arrival; the late list is then read before
// the absent one.
void Asistencia::refrescarTrasCambio(bool tardesPrimero)
{
    ActualizarTrasGuardar(
        [&] {
            if (tardesPrimero)
                CargarTardes();
            CargarAusentes();
            if (!tardesPrimero)
                CargarTardes();
        },
        QStringLiteral("la lista de ausentes y tardes"));
}

bool Asistencia::entradaVigente(qint64 id)
{
    try {
        // When the entry is gone, both lists are read again before the message, so the stale row
        // disappears.
        if (Ausencias::sigue(base(), id))
            return true;
        CargarAusentes();
        CargarTardes();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    MsgBox(Ausencias::yaNoFigura(), QMessageBox::Information, QMessageBox::Ok, Atencion);
    return false;
}

// Hours are stored under the course last read, so one must have been read.
QString Asistencia::diaDelHorario() const
{
    // Uses diaMostrado_ rather than the date box, so a date that is half typed or not yet
    // committed never changes which weekday's hours are read or saved.
    return nombreDia(diaMostrado_.dayOfWeek() % 7 + 1);
}

// The hours shown are the held day's: another day typed over it and not
// left yet is taken once they are saved; a date that names no day is refused.
void Asistencia::guardarHorario()
{
    // otroDia is a readable date that differs from the held day. Its check is put off until after
    // saving, so the hours are saved under the held day. For example, with Monday held and Tuesday
    // typed, Monday's hours are saved and then fechaValida runs.
    const bool otroDia = FechaParte->fechaLeida().isValid() && FechaParte->fechaLeida() != diaMostrado_;
    if (!otroDia && !fechaValida())
        return;
    if (CodCurso.isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar un Curso"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        Combo1->setFocus();
        return;
    }
    if (!Controles::Cumple({Frame3->materiasLeidas()}, Atencion))
        return;
    QString rechazo;
    try {
        rechazo = Frame3->guardar(diaDelHorario(), CodCurso);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    // The panel, and the day's print, show the hours as stored, another PC's included.
    if (ActualizarTrasGuardar([this] { Frame3->CargarHorario(diaDelHorario(), CodCurso); },
                              QStringLiteral("el horario")))
        MsgBox(QStringLiteral("Se ha agregado/modificado el horario del curso seleccionado"),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
    if (otroDia)
        fechaValida();
}

bool Asistencia::horarioPendiente() const
{
    // There is nothing to save until a course has been read.
    return !CodCurso.isEmpty() && Frame3->conCambios();
}

QString Asistencia::cambiosPendientes()
{
    QStringList cambios;
    if (horarioPendiente())
        cambios << QStringLiteral("el horario");
    if (nombrePendiente())
        cambios << QStringLiteral("el nombre del parte");
    return cambios.join(QStringLiteral(" y "));
}

bool Asistencia::guardarPendientes()
{
    if (horarioPendiente())
        guardarHorario();
    // The name is saved only once the hours are; if the timetable is refused, it stops there and
    // false is returned.
    if (!horarioPendiente() && nombrePendiente())
        guardarNombreParte();
    return !horarioPendiente() && !nombrePendiente();
}

// Each edit has a page of its own; with both open, every action asks.
QList<QWidget*> Asistencia::areaDeEdicion()
{
    const bool nombre = nombrePendiente();
    // With both edits pending, no single area is returned.
    if (nombre && horarioPendiente())
        return {};
    if (nombre)
        return areaDelNombre();
    return {Frame3, GuardaHorario};
}

void Asistencia::descartarPendientes()
{
    if (nombrePendiente())
        Text1->setText(NombreParteCargado);
    if (horarioPendiente())
        Frame3->CargarHorario(diaDelHorario(), CodCurso);
}

void Asistencia::abrirEntrada(int modoAusentes)
{
    if (!fechaValida())
        return;
    // hayCurso checks the combo's text, while the dialog receives the code held in Text2.
    const bool hayCurso = !Combo1->currentText().isEmpty();
    const auto informar = [](const QString& texto, const QString& titulo) {
        MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, titulo);
    };
    switch (modoAusentes) {
    case 1:
    case 3:
        if (!hayCurso) {
            informar(QStringLiteral("Debe Seleccionar un curso a cargar"), Atencion);
            return;
        }
        break;
    // Case 4 checks the late list first, so with no late entries the course message is never
    // reached.
    case 4:
        if (Tardes->vacia()) {
            informar(QStringLiteral("No existen Alumnos Tardes para modificar"), QStringLiteral(""));
            return;
        }
        if (!hayCurso) {
            informar(QStringLiteral("Debe Seleccionar un curso a cargar"), Atencion);
            return;
        }
        break;
    // Mode 2, changing or removing an absence, needs a course, a non-empty list and a chosen row.
    default:
        Ausent->setFocus();
        if (!hayCurso) {
            informar(QStringLiteral("Debe seleccionar un curso antes de eliminar ausentes"), Atencion);
            return;
        }
        if (Ausent->vacia()) {
            informar(QStringLiteral("No existen Alumnos Ausentes para modificar"), QStringLiteral(""));
            return;
        }
        // With no row chosen, the absent list is read again, which may show entries added
        // meanwhile.
        if (entradaElegida(false) == 0) {
            informar(QStringLiteral("Debe seleccionar un alumno"), Atencion);
            try {
                CargarAusentes();
            } catch (const DbError& e) {
                MostrarErrorBase(e);
            }
            return;
        }
    }
    // The type must be one of the list's entries before any dialog opens.
    if (!Controles::Cumple({tipoLeido()}, Atencion))
        return;
    const AlumAusent::Entrada entrada{{FechaParte->date(), Text2->text()},
                                      ListaTipoAsist->currentText(),
                                      entradaElegida(modoAusentes == 4)};
    const bool cambia = modoAusentes != 1 && modoAusentes != 3;
    // The changing modes check that the entry still exists before opening. An id of 0 passes
    // through to the dialog, which reports that no entry was chosen.
    if (cambia && entrada.idEntrada != 0 && !entradaVigente(entrada.idEntrada))
        return;
    auto* dialogo = new AlumAusent(entrada, modoAusentes, this);
    // The signal's flag becomes tardesPrimero in refrescarTrasCambio.
    connect(dialogo, &AlumAusent::entradaCambiada, this, conAviso(this, &Asistencia::refrescarTrasCambio));
    Pantallas::mostrarModal(dialogo);
}
