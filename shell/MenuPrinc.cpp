#include "shell/MenuPrinc.h"

#include "common/Avisos.h"
#include "common/Fechas.h"
#include "common/Module1.h"
#include "common/Programa.h"
#include "common/Timbre.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Navegacion.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Configuracion.h"
#include "shell/Legajos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int AnchoTwips = 10200;
constexpr int AltoTwips = 6250;

// How a label of the menu stands out. Set as font and palette, not as a
// style sheet: the first style sheet would cost the menu's first paint a
// style of its own wrapped around the application's.
struct Aspecto {
    bool negrita = false;
    bool cursiva = false;
    qreal puntos = 0;  // the application's size when 0
    QColor color;      // the palette's text colour when invalid
};

QLabel* etiqueta(QWidget* padre, const QString& nombre, const Aspecto& aspecto = {})
{
    QLabel* l = Controles::etiqueta(padre, nombre);
    QFont fuente = l->font();
    fuente.setBold(aspecto.negrita);
    fuente.setItalic(aspecto.cursiva);
    if (aspecto.puntos > 0)
        fuente.setPointSizeF(aspecto.puntos);
    l->setFont(fuente);
    if (aspecto.color.isValid()) {
        QPalette colores = l->palette();
        colores.setColor(QPalette::WindowText, aspecto.color);
        l->setPalette(colores);
    }
    return l;
}

std::function<QDateTime()>& reloj()
{
    static std::function<QDateTime()> r;
    return r;
}

QDateTime ahora()
{
    return reloj() ? reloj()() : QDateTime::currentDateTime();
}

QString horaActual()
{
    return ahora().time().toString(QStringLiteral("HH:mm:ss"));
}

// A bell further back than this when the check runs again (the computer
// slept, the clock was set forward) is not rung late.
constexpr qint64 AtrasoMaximoSegundos = 60;

// Whether the bell's time of day falls in (desde, hasta].
bool vencida(const QTime& hora, const QDateTime& desde, const QDateTime& hasta)
{
    for (QDate dia = desde.date(); dia <= hasta.date(); dia = dia.addDays(1)) {
        const QDateTime momento(dia, hora);
        if (momento > desde && momento <= hasta)
            return true;
    }
    return false;
}

// A screen open now may show what it read when it opened.
bool pantallaAbierta()
{
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    return std::any_of(ventanas.cbegin(), ventanas.cend(), [](QWidget* ventana) {
        const auto* pantalla = qobject_cast<Pantalla*>(ventana);
        return pantalla && pantalla->isVisible() && !pantalla->cerrada();
    });
}

}

MenuPrinc::MenuPrinc(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MenuPrinc"));
    setWindowTitle(QStringLiteral("Menú de Secretaría"));
    construir();
    cargar();
    escucharAvisos();
    ultimaRevision = ahora().addSecs(-1);
    Timer1->start();
}

void MenuPrinc::fijarReloj(std::function<QDateTime()> r)
{
    reloj() = std::move(r);
}

void MenuPrinc::escucharAvisos()
{
    const Avisos* avisos = &Avisos::instancia();
    connect(avisos, &Avisos::institucionCambiada, this, &MenuPrinc::mostrarInstitucion);
    connect(avisos, &Avisos::anioActivoCambiado, this, &MenuPrinc::mostrarAnioActivo);
    connect(avisos, &Avisos::horariosCambiados, this, ::conAviso(this, &MenuPrinc::cargarHoras));
}

void MenuPrinc::construir()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 6, 8, 0);
    raiz->setSpacing(4);

    const Aspecto negrita{true};
    Info = etiqueta(this, QStringLiteral("Info"), negrita);
    HoraKOLMO = etiqueta(this, QStringLiteral("HoraKOLMO"), negrita);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Info);
    cabecera->addStretch();
    cabecera->addWidget(HoraKOLMO);
    raiz->addLayout(cabecera);

    // Label3 is the red shadow laid slightly offset over Label1.
    auto* nombres = new QWidget(this);
    Label1 = etiqueta(nombres, QStringLiteral("Label1"), {true, false, 16});
    Label3 = etiqueta(nombres, QStringLiteral("Label3"), {true, false, 16, Qt::red});
    // A long name wraps instead of being cut; both layers fill the same cell
    // with the same text width, so they break at the same places.
    auto* capas = new QGridLayout(nombres);
    capas->setContentsMargins(0, 0, 0, 0);
    for (QLabel* capa : {Label1, Label3}) {
        capa->setWordWrap(true);
        capa->setAlignment(Qt::AlignCenter);
        capas->addWidget(capa, 0, 0);
    }
    Label1->setContentsMargins(0, 0, 2, 2);
    Label3->setContentsMargins(2, 2, 0, 0);
    raiz->addWidget(nombres);

    Titulo = etiqueta(this, QStringLiteral("Titulo"), {false, true});
    // The program's name, as the desktop shows it after every title.
    Titulo->setText(Mensajes::TituloAplicacion);
    Titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(Titulo);

    auto* botones = new QGridLayout;
    const struct {
        const char* nombre;
        const char* leyenda;
        const char* tema;
        QStyle::StandardPixmap icono;
    } menu[] = {{"btonConst", "Constancias", "x-office-document", QStyle::SP_FileIcon},
                {"btonlist", "Listados", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
                {"btonActas", "Libro de Firmas", "edit-paste", QStyle::SP_FileDialogContentsView},
                {"btonAsist", "Asistencia de Alumnos", "x-office-calendar", QStyle::SP_DialogYesButton},
                {"btonOtrosF", "Otros Formularios", "emblem-documents", QStyle::SP_FileDialogDetailedView},
                {"btonLegajos", "Legajos", "x-office-address-book", QStyle::SP_DirIcon},
                {"btonNotas", "Notas", "document-properties", QStyle::SP_DialogApplyButton},
                {"btonAnalit", "Sector Docente", "system-users", QStyle::SP_DirHomeIcon},
                {"btonNuevoC", "Nuevo Ciclo", "view-refresh", QStyle::SP_BrowserReload},
                {"btonConfig", "Configuración", "preferences-system", QStyle::SP_ComputerIcon},
                {"btonSalida", "Salir del Sistema", "system-log-out", QStyle::SP_DialogCloseButton}};
    for (int i = 0; i < 11; ++i) {
        const QString nombre = QString::fromLatin1(menu[i].nombre);
        QToolButton* boton = Controles::botonConLeyenda(this, botones, nombre, QString::fromUtf8(menu[i].leyenda),
                                                        i / 6 * 2, i % 6,
                                                        Iconos::delTema(QString::fromLatin1(menu[i].tema), menu[i].icono));
        Guardia::alPulsar(boton, this, ::conAviso([this, nombre] { abrirPantalla(nombre); }));
    }
    for (int c = 0; c < 6; ++c)
        botones->setColumnStretch(c, 1);
    raiz->addLayout(botones);

    LbelAnioActivo = etiqueta(this, QStringLiteral("LbelAnioActivo"), {true, false, 0, Qt::blue});
    MensajePrincipal = etiqueta(this, QStringLiteral("MensajePrincipal"), {true, false, 0, Qt::red});
    MensajePrincipal->setAlignment(Qt::AlignCenter);
    raiz->addWidget(LbelAnioActivo);
    raiz->addWidget(MensajePrincipal);

    for (int i = 0; i < 10; ++i) {
        Hor[i] = new QLineEdit(QStringLiteral("Text1"), this);
        Hor[i]->setObjectName(QStringLiteral("Hor(%1)").arg(i));
        Hor[i]->hide();
    }

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panelCarpeta = etiqueta(StatusBar1, QStringLiteral("Panel1"));
    panelCarpeta->installEventFilter(this);
    StatusBar1->addWidget(panelCarpeta, 1);
    StatusBar1->addPermanentWidget(etiqueta(StatusBar1, QStringLiteral("Panel2")));
    StatusBar1->findChild<QLabel*>(QStringLiteral("Panel2"))->setText(QStringLiteral("Secretaría"));
    raiz->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, ::conAviso(this, &MenuPrinc::alTimer1));
}


void MenuPrinc::mostrarInstitucion(const QString& nombre)
{
    Label1->setText(nombre);
    Label3->setText(nombre);
}

void MenuPrinc::cargar()
{
    using namespace Module1;
    Info->setText(FechaEscrita(QDate::currentDate()));
    panelCarpeta->setText(CarpetaTrabajo);
    HoraKOLMO->setText(horaActual());
    cargarHoras();
    try {
        if (const std::optional<QString> nombre = leerLicencia())
            mostrarInstitucion(*nombre);
    } catch (const DbError&) {
        // The record is optional here: the labels keep their text.
    }
    mostrarAnioActivo();
}

void MenuPrinc::mostrarAnioActivo()
{
    LbelAnioActivo->setText(QStringLiteral("Año Activo: ") + QString::number(Module1::AnioActivoSistema));
}

void MenuPrinc::cargarHoras()
{
    try {
        Recordset alarmas(Module1::BaseDatos);
        alarmas.openQuery(QStringLiteral("select * from HoraAlarm order by id"));
        for (IndHora = 0; IndHora < 10 && !alarmas.eof(); ++IndHora) {
            const QString hora = HoraFormateada(alarmas.field(QStringLiteral("hora")).toText());
            if (!hora.isEmpty())
                Hor[IndHora]->setText(hora);
            conAviso[IndHora] = !alarmas.field(QStringLiteral("mensaje")).toText().isEmpty();
            alarmas.moveNext();
        }
    } catch (const DbError&) {
        // Without the bell table the boxes keep a text that never matches the clock.
    }
}

void MenuPrinc::mostrarModoLocal()
{
    MensajePrincipal->setText(QStringLiteral("CONECTADO MODO LOCAL"));
}

void MenuPrinc::activar(QWidget* ventana)
{
    ventana->resize(qRound(AnchoTwips * logicalDpiX() / 1440.0), qRound(AltoTwips * logicalDpiY() / 1440.0));
    CentrarFormulario(ventana);
}

void MenuPrinc::alTimer1()
{
    // Another PC's year, name and bells show here within a tick, and a
    // screen opened afterwards works with them.
    Module1::revisarOtraTerminal(pantallaAbierta());
    const QDateTime hasta = ahora();
    HoraKOLMO->setText(hasta.time().toString(QStringLiteral("HH:mm:ss")));
    const QDateTime desde = std::max(ultimaRevision, hasta.addSecs(-AtrasoMaximoSegundos));
    ultimaRevision = hasta;
    for (IndHora = 0; IndHora < 10; ++IndHora) {
        const QTime hora = QTime::fromString(Hor[IndHora]->text(), QStringLiteral("HH:mm:ss"));
        if (conAviso[IndHora] && hora.isValid() && vencida(hora, desde, hasta) && !pendientes.contains(IndHora))
            pendientes << IndHora;
    }
    // One ringing window at a time.
    if (pendientes.isEmpty() || (timbre && !timbre->cerrada()))
        return;
    timbre = Timbre::crear(pendientes.takeFirst());
    // Shown once this tick is over: a timer does not fire again while its own
    // tick is still running, so a window held open from here would stop the
    // clock and the bell check until it closed.
    if (timbre)
        QMetaObject::invokeMethod(
            this, [ventana = timbre] {
                if (ventana)
                    Pantallas::mostrarModal(ventana);
            },
            Qt::QueuedConnection);
}

bool MenuPrinc::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == panelCarpeta && evento->type() == QEvent::MouseButtonRelease) {
        MsgBox(QStringLiteral("Carpeta de Trabajo del Sistema: ") + Module1::CarpetaTrabajo,
               QMessageBox::Information);
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

namespace {

// The working screens the buttons open, each modally; a screen not built
// yet opens nothing.
const QHash<QString, QString> PantallaDelBoton{
    {QStringLiteral("btonConst"), QStringLiteral("Constancias")},
    {QStringLiteral("btonlist"), QStringLiteral("Listados")},
    {QStringLiteral("btonActas"), QStringLiteral("FrmFirmas")},
    {QStringLiteral("btonAsist"), QStringLiteral("Asistencia")},
    {QStringLiteral("btonOtrosF"), QStringLiteral("OtrosForm")},
    {QStringLiteral("btonNotas"), QStringLiteral("Notas")},
    {QStringLiteral("btonAnalit"), QStringLiteral("Docentes")},
};

}

void MenuPrinc::abrirPantalla(const QString& boton)
{
    if (boton == QLatin1String("btonSalida"))
        salirDelSistema();
    else if (boton == QLatin1String("btonNuevoC"))
        nuevoCiclo();
    else if (boton == QLatin1String("btonConfig"))
        AbrirConfiguracion();
    else if (boton == QLatin1String("btonLegajos"))
        Pantallas::mostrarModal(new Legajos);
    else
        Navegacion::abrirModal(PantallaDelBoton.value(boton));
}

void MenuPrinc::nuevoCiclo()
{
    MsgBox(QStringLiteral("Antes de Hacer Cambios para el Nuevo Cliclo realizar 2 Back Up"),
           QMessageBox::Information, QMessageBox::Ok, QStringLiteral("Kolmo"));
    Navegacion::abrirModal(QStringLiteral("NuevoCiclo"));
}

void MenuPrinc::salirDelSistema()
{
    if (!cerrarPantallas())
        return;
    Module1::BaseDatos.close();
    TerminarPrograma();
}

// The open screens the program's end closes, each at the turn its folder gave
// it, the teacher file open beside the menu last. False when one stays open:
// its user chose to stay with changes not saved, and the program goes on.
bool MenuPrinc::cerrarPantallas()
{
    for (const QPointer<Pantalla>& pantalla : Pantallas::abiertasAlTerminar()) {
        if (pantalla && !pantalla->cerrada() && !pantalla->close())
            return false;
    }
    return true;
}

void MenuPrinc::closeEvent(QCloseEvent* event)
{
    if (!cerrarPantallas()) {
        event->ignore();
        return;
    }
    event->accept();
    TerminarPrograma();
}
