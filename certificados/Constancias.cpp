/*
 * A screen that prints certificates of eight kinds, each described by one row of Tipos. A row
 * gives the list text, the title, the person label, which people the person box offers, how the
 * description box starts, and the report key. The constructor builds the widgets, and cargar fills
 * the signer box from autoridades, fixes today's date and leaves the screen waiting for a kind.
 * Choosing a kind runs ElegirTipoConstancia, which reloads the person list and sets up the
 * description; choosing a person runs CargarPersona. imprimir checks the kind, person, addressee
 * and signer, then hands the report key to MostrarReporte, whose callback llenarReptit writes
 * Dato0 to Dato10.
 */
#include "certificados/Constancias.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString TituloMensaje = QStringLiteral("Mensaje del Sistema");
const QString EtiquetaAlumnoF4 = QStringLiteral("           Alumno (Presionar F4)");
constexpr int MaximoDescripcion = 305;

// Vigentes: the students current on the certificate's day, those of a
// certificate that says the student attends this year.
enum class ListaPersonas { Vigentes, Activos, Todos, Docentes };
// How the description box starts for a kind. Both Oculta values hide it, one keeping its text and
// the other clearing it. Vaciada shows it empty, and TextoA to TextoC show it filled with the
// matching text below.
enum class Descripcion { OcultaConservada, OcultaVaciada, Vaciada, TextoA, TextoB, TextoC };

// lista is the TipoCon item and titulo the heading, which is also printed as Dato8. etiqueta is
// the person box's label (null for the default F4 one), personas is the list loaded, and clave is
// the report that MostrarReporte prints.
struct TipoDeConstancia {
    const char* lista;
    const char* titulo;
    const char* etiqueta;
    ListaPersonas personas;
    Descripcion descripcion;
    const char* clave;
};

// The eight kinds in list order; a kind is always taken by its position.
const TipoDeConstancia Tipos[] = {
    {"Alumno Regular", "Constancia de Alumno Regular", nullptr, ListaPersonas::Vigentes,
     Descripcion::OcultaConservada, "Constancias"},
    {"Salario Familiar", "Constancia de Salario Familiar", nullptr, ListaPersonas::Vigentes,
     Descripcion::OcultaVaciada, "Constancias"},
    {"Constancia General (Alumnos)", "Constancia General", "Alumno", ListaPersonas::Activos, Descripcion::Vaciada,
     "Gene"},
    {"Título en trámite", "Constancia de Título en Trámite", "Alumno", ListaPersonas::Todos, Descripcion::TextoA,
     "Gene"},
    {"Solicitud/Concesión de Pase", "Solicitud/Concesión de Pase", "Alumno", ListaPersonas::Todos,
     Descripcion::TextoB, "Gene"},
    {"Constancia de Profesor", "Constancia de Profesor", "Docente", ListaPersonas::Docentes,
     Descripcion::OcultaConservada, "ConsProfesor"},
    {"Jornada Docente", "Constancia de Jornada", "Docente", ListaPersonas::Docentes, Descripcion::TextoC, "Gene"},
    {"Constancia General (Docentes)", "Constancia General", "Docente", ListaPersonas::Docentes, Descripcion::Vaciada,
     "Gene"},
};
// Every range check on TipoConstancia uses this count, since TipoCon's index is -1 while no kind
// is chosen.
constexpr int CantidadTipos = int(sizeof(Tipos) / sizeof(Tipos[0]));

// The runs of blanks mark where the user completes the text.
const QString TextoA = QStringLiteral(
    "Tiene en trámite un certificado de estudio incompleto/completo hasta el   año, adeudando las siguientes "
    "asignaturas:  ,siendo el idioma cursado:  .-");
const QString TextoB = QStringLiteral(
    "Se le concede el pase a la Institución:  , adeudando las asignaturas:    .- ///  Tiene vacante reservada en "
    "esta institución para el curso: .  (Borrar o modificar lo que corresponda)");
const QString TextoC =
    QStringLiteral("Ha participado en la Jornada Docente realizada en esta institución en el dia de la fecha.-");

// Kinds whose Dato4 is the student's course rather than the description.
bool llevaCurso(const QString& tipo)
{
    // The match is on the combo's text. These are kinds 0 and 1, whose Dato4 keeps the value
    // loaded there; every other kind prints its description in that field.
    return tipo == QLatin1String("Alumno Regular") || tipo == QLatin1String("Salario Familiar");
}

QLabel* leyenda(QWidget* padre, const QString& nombre, const QString& texto)
{
    QLabel* l = Controles::etiqueta(padre, nombre, texto);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A picture button with its caption under it, the caption named as the screen names it.
QWidget* botonConLeyenda(QWidget* padre, const QString& nombre, const QString& nombreLeyenda, const QString& texto,
                         const QIcon& icono, QToolButton** boton)
{
    auto* celda = new QWidget(padre);
    auto* rejilla = new QGridLayout(celda);
    rejilla->setContentsMargins(0, 0, 0, 0);
    *boton = Controles::botonConLeyenda(celda, rejilla, nombre, texto, 0, 0, icono);
    // Controles::botonConLeyenda names the caption after the button plus "Leyenda". Here it is
    // renamed to the caption name the screen uses, such as lbelImprimir.
    celda->findChild<QLabel*>(nombre + QStringLiteral("Leyenda"))->setObjectName(nombreLeyenda);
    return celda;
}

const QString LeyendaAutoridad = QStringLiteral("Autoridad que suscribe");

// Who signs: the authority the signer box names, by its own name, with the
// post line printed under it, read now; a name that is no authority as
// typed, with none. Refused when blank or when it names several authorities.
// Throws DbError.
struct Firmante {
    QString nombre;
    QString cargo;
    Controles::Requisito requisito;
};

Firmante firmante(QComboBox* caja)
{
    const CajaDeFila::Lectura autoridad = CajaDeFila::leerLibre(
        caja, LeyendaAutoridad, QStringLiteral("Debe seleccionar la autoridad que validará la constancia"));
    Firmante f{autoridad.texto, QString(), autoridad.requisito};
    Recordset rs(Module1::BaseDatos);
    // The post is read from autoridades at this moment, not from the list loaded when the screen
    // opened. An entrada below 0 leaves it empty.
    if (autoridad.entrada >= 0 && Fila::abrir(rs, QStringLiteral("autoridades"), autoridad.clave.toLongLong()))
        f.cargo = rs.field(QStringLiteral("extconstancias")).toText();
    return f;
}

}

Constancias::Constancias(QWidget* parent)
    : Pantalla(QStringLiteral("Constancias"), parent)
{
    setWindowTitle(QStringLiteral("Constancias"));
    setSizeGripEnabled(true);
    // construir must come first, because RegistrarBotonesDeImpresion needs btonImprimir and cargar
    // fills widgets that construir creates.
    construir();
    RegistrarBotonesDeImpresion(this, {btonImprimir});
    cargar();
}

void Constancias::construir()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(construirCabecera());

    LblTitulo = Controles::etiqueta(this, QStringLiteral("LblTitulo"), QStringLiteral("Seleccionar Tipo de Constancia"));
    LblTitulo->setAlignment(Qt::AlignCenter);
    LblTitulo->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    LblTitulo->setContentsMargins(0, 8, 0, 8);
    raiz->addWidget(LblTitulo);

    auto* rejilla = new QGridLayout;
    lbelSeleccionar = leyenda(this, QStringLiteral("lbelSeleccionar"), EtiquetaAlumnoF4);
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    // The print is of the person loaded, whom the box goes back to as it is
    // left; here Esc only closes the list.
    Ausente->volverAlSalir(ComboAutocompletar::Esc::CierraLaLista);
    LbeDescrip = leyenda(this, QStringLiteral("LbeDescrip"), QStringLiteral("Descripción"));
    LbeDescrip->setAlignment(Qt::AlignRight | Qt::AlignTop);
    TextDescr1 = new QPlainTextEdit(this);
    TextDescr1->setObjectName(QStringLiteral("TextDescr1"));
    TextDescr1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextDescr1->setTabChangesFocus(true);
    TextPresent = Controles::caja(this, QStringLiteral("TextPresent"), 60);
    ComboAutorid = Controles::combo(this, QStringLiteral("ComboAutorid"), {});
    rejilla->addWidget(lbelSeleccionar, 0, 0);
    rejilla->addWidget(Ausente, 0, 1);
    rejilla->addWidget(LbeDescrip, 1, 0);
    rejilla->addWidget(TextDescr1, 1, 1);
    rejilla->addWidget(leyenda(this, QStringLiteral("lbelPresentar"), QStringLiteral("Para ser presentado a:")), 2, 0);
    rejilla->addWidget(TextPresent, 2, 1);
    rejilla->addWidget(leyenda(this, QStringLiteral("lbelAutoridad"), QStringLiteral("Autoridad que suscribe:")), 3, 0);
    rejilla->addWidget(ComboAutorid, 3, 1);
    rejilla->setColumnStretch(1, 1);
    raiz->addLayout(rejilla, 1);
    // The spare height goes to the description, or below the boxes while it is hidden.
    raiz->addStretch(0);

    // Carry the person's and the signer's data to the print; 6 and 7 are spare.
    for (int i = 0; i < 8; ++i) {
        // llenarReptit prints Dato 1 to 4 as Dato1 to Dato4 and never reads Dato 0, since its
        // Dato0 comes from the addressee box. Dato 5 holds the signer's post.
        Dato[i] = Controles::caja(this, QStringLiteral("Dato(%1)").arg(i));
        Dato[i]->hide();
    }
    // A hidden label holding today's date in words; cargar sets it and llenarReptit prints it as
    // Dato6.
    Info = Controles::etiqueta(this, QStringLiteral("Info"));
    Info->hide();

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet(QStringLiteral("color: red;"));
    raiz->addWidget(Line1);
    raiz->addWidget(construirBotones(), 0, Qt::AlignRight);

    Guardia::alElegir(TipoCon, this, conAviso(this, &Constancias::ElegirTipoConstancia));
    Guardia::alElegir(Ausente, this, conAviso(this, &Constancias::CargarPersona));
    connect(TextDescr1, &QPlainTextEdit::textChanged, this, &Constancias::limitarDescripcion);
    // Picking a signer refreshes Dato 5 with that signer's post at once. imprimir writes it again
    // from the signer read at print time.
    Guardia::alElegir(ComboAutorid, this,
                      conAviso([this] { Dato[5]->setText(firmante(ComboAutorid).cargo); }));
    Guardia::alPulsar(btonImprimir, this, conAviso(this, &Constancias::imprimir));
    Guardia::alCerrar(btonCerrar, this);
    resize(680, 460);
}

QWidget* Constancias::construirCabecera()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette oscuro = Frame1->palette();
    oscuro.setColor(QPalette::Window, QColor(0, 0, 96));
    oscuro.setColor(QPalette::WindowText, Qt::white);
    Frame1->setPalette(oscuro);
    auto* fila = new QHBoxLayout(Frame1);
    Label1 = Controles::etiqueta(Frame1, QStringLiteral("Label1"), QStringLiteral("Tipo de Constancias"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    TipoCon = new QComboBox(Frame1);
    TipoCon->setObjectName(QStringLiteral("TipoCon"));
    for (const TipoDeConstancia& t : Tipos)
        TipoCon->addItem(QString::fromUtf8(t.lista));
    // An empty palette gives the combo the default colours rather than the dark header's.
    TipoCon->setPalette(QPalette());
    TipoCon->setMinimumContentsLength(26);

    // A hint pointing at TipoCon; cargar shows it, and OcultarEntrada hides it once a kind is
    // chosen.
    Entrada = new QFrame(Frame1);
    Entrada->setObjectName(QStringLiteral("Entrada"));
    auto* intro = new QHBoxLayout(Entrada);
    intro->setContentsMargins(0, 0, 0, 0);
    QLabel* flecha = Controles::etiqueta(Entrada, QStringLiteral("Line2"), QStringLiteral("◄"));
    intro->addWidget(flecha);
    intro->addWidget(Controles::etiqueta(Entrada, QStringLiteral("LbelEntrada"),
                                         QStringLiteral("Seleccione un tipo de Constancia")));

    Label2 = Controles::etiqueta(Frame1, QStringLiteral("Label2"));
    Label2->setCursor(Qt::PointingHandCursor);
    // Label2 shows the date, and eventFilter turns a click on it into a notice.
    Label2->installEventFilter(this);
    fila->addWidget(Label1);
    fila->addWidget(TipoCon);
    fila->addWidget(Entrada);
    fila->addStretch(1);
    fila->addWidget(Label2);
    return Frame1;
}

QWidget* Constancias::construirBotones()
{
    auto* celda = new QWidget(this);
    auto* fila = new QHBoxLayout(celda);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(botonConLeyenda(celda, QStringLiteral("btonImprimir"), QStringLiteral("lbelImprimir"),
                                    QStringLiteral("Imprimir"), Iconos::de(Iconos::Imprimir), &btonImprimir));
    fila->addWidget(botonConLeyenda(celda, QStringLiteral("btonCerrar"), QStringLiteral("lbelCerrar"),
                                    QStringLiteral("Cerrar"), Iconos::de(Iconos::Cerrar), &btonCerrar));
    fijarPrincipal(btonImprimir);
    Controles::conTecla(btonImprimir, Iconos::Imprimir);
    return celda;
}

bool Constancias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Label2 && evento->type() == QEvent::MouseButtonRelease) {
        MsgBox(QStringLiteral("Para cambiar la fecha, debe cambiar la fecha en el sistema windows de su equipo y luego "
                              "volver a ingresar al Sistema. "),
               QMessageBox::Information, QMessageBox::Ok, QStringLiteral("Atención"));
        // Returning true consumes the release, so Label2 gets nothing else from it.
        return true;
    }
    return Pantalla::eventFilter(objeto, evento);
}

void Constancias::cargar()
{
    Entrada->show();
    TextPresent->setText(QStringLiteral("Quien corresponda"));
    // Two posts of one person are two entries, each shown with its post.
    QStringList nombres;
    QVariantList ids;
    QStringList cargos;
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(QStringLiteral("autoridades"));
        for (; !rs.eof(); rs.moveNext()) {
            nombres << rs.field(QStringLiteral("nombreyape")).toText();
            ids << rs.field(QStringLiteral("id")).value();
            cargos << rs.field(QStringLiteral("extconstancias")).toText();
        }
    } catch (const DbError& error) {
        // A database error is shown, and the signer box is still filled with whatever was read
        // before the error.
        MostrarErrorBase(error);
    }
    CajaDeFila::llenar(ComboAutorid, LeyendaAutoridad, nombres, ids, cargos);
    // fecha_ is fixed when the screen opens. Both the current-student check in imprimir and the
    // printed date use it, not the time of printing.
    fecha_ = QDate::currentDate();
    Info->setText(FechaEnPalabras(fecha_));
    // The person box stays disabled until a kind is chosen; ElegirTipoConstancia enables it only
    // for a kind in range.
    Ausente->setEnabled(false);
    TipoCon->setCurrentIndex(-1);
    // With index -1, ElegirTipoConstancia shows the description and the person label, then returns
    // before any list is loaded.
    ElegirTipoConstancia();
    // The program's short date (Spanish, Argentina), whatever the machine's language.
    Label2->setText(QLocale().toString(fecha_, QLocale::ShortFormat));
    // This must follow ElegirTipoConstancia, which shows the label.
    lbelSeleccionar->hide();
}

void Constancias::ElegirTipoConstancia()
{
    TipoConstancia = TipoCon->currentIndex();
    TextDescr1->setEnabled(true);
    TextDescr1->show();
    LbeDescrip->show();
    lbelSeleccionar->show();
    // Out of range (-1 when the combo is cleared) leaves the description shown and enabled and
    // everything else unchanged.
    if (TipoConstancia < 0 || TipoConstancia >= CantidadTipos)
        return;

    const TipoDeConstancia& tipo = Tipos[TipoConstancia];
    LblTitulo->setText(QString::fromUtf8(tipo.titulo));
    OcultarEntrada();
    // Kinds with no etiqueta, 0 and 1, keep the default label with its F4 hint.
    lbelSeleccionar->setText(tipo.etiqueta ? QString::fromUtf8(tipo.etiqueta) : EtiquetaAlumnoF4);
    // A new list means no person of it is loaded yet.
    legajoCargado_ = 0;
    leerPersonaComo();
    // The list loader follows the kind's personas: kinds 0 and 1 get current students, 2 active
    // ones, 3 and 4 all students, and 5 to 7 teachers.
    switch (tipo.personas) {
    case ListaPersonas::Vigentes: CargarAlumnosVigentes(); break;
    case ListaPersonas::Activos: CargarAlumnosActivos(); break;
    case ListaPersonas::Todos: CargarTodosAlumnos(); break;
    case ListaPersonas::Docentes: CargarDocentes(); break;
    }
    const bool oculta = tipo.descripcion == Descripcion::OcultaConservada
                        || tipo.descripcion == Descripcion::OcultaVaciada;
    TextDescr1->setVisible(!oculta);
    LbeDescrip->setVisible(!oculta);
    repartirAlto(oculta);
    // Kinds 0 and 5 keep the hidden text, and kind 1 clears it while hidden. Kinds 2 and 7 clear
    // it on show, while 3, 4 and 6 load TextoA, TextoB and TextoC.
    switch (tipo.descripcion) {
    case Descripcion::OcultaConservada: break;
    case Descripcion::OcultaVaciada:
    case Descripcion::Vaciada: TextDescr1->clear(); break;
    case Descripcion::TextoA: TextDescr1->setPlainText(TextoA); break;
    case Descripcion::TextoB: TextDescr1->setPlainText(TextoB); break;
    case Descripcion::TextoC: TextDescr1->setPlainText(TextoC); break;
    }
    Ausente->setEnabled(true);
    // Focus moves to the person box only for kinds 0 and 1, the ones whose list is the current
    // students.
    if (TipoConstancia <= 1)
        Ausente->setFocus();
}

bool Constancias::certificaAlumnoActual() const
{
    // True only for kinds 0 and 1, whose list is Vigentes; for these, imprimir re-checks the
    // student against fecha_.
    return TipoConstancia >= 0 && TipoConstancia < CantidadTipos
           && Tipos[TipoConstancia].personas == ListaPersonas::Vigentes;
}

void Constancias::repartirAlto(bool descripcionOculta)
{
    // The boxes' grid, then the spacer below it.
    auto* raiz = static_cast<QVBoxLayout*>(layout());
    raiz->setStretch(2, descripcionOculta ? 0 : 1);
    raiz->setStretch(3, descripcionOculta ? 1 : 0);
}

void Constancias::OcultarEntrada()
{
    Entrada->hide();
}

// The description keeps at most its 305 characters, typed or pasted.
void Constancias::limitarDescripcion()
{
    const QString texto = TextDescr1->toPlainText();
    if (texto.size() <= MaximoDescripcion)
        return;
    // Blocking signals stops setPlainText from emitting textChanged and running this method again.
    // For example, 400 pasted characters become the first 305.
    QSignalBlocker bloqueo(TextDescr1);
    TextDescr1->setPlainText(texto.left(MaximoDescripcion));
    // setPlainText leaves the cursor at the start, so it is moved to the end for typing to
    // continue there.
    TextDescr1->moveCursor(QTextCursor::End);
}

void Constancias::imprimir()
{
    // The person named is read as Enter reads it, and must be the one loaded.
    const QString sinPersona = QStringLiteral("Debe seleccionar el nombre de la lista");
    CajaDeFila::Lectura persona;
    Firmante quien;
    try {
        Recordset rs(Module1::BaseDatos);
        const CajaDeFila::Filas filas = filasPersona();
        // leerFila reads the box against the rows filasPersona gives. Its requisito is what Cumple
        // reports when no row matches.
        persona = CajaDeFila::leerFila(Ausente, leyendaPersona(), sinPersona, rs, filas, sinPersona);
        // The list may be older than a change another PC made: the student
        // certified as attending is current as the file holds him now.
        if (!persona.requisito.falta && certificaAlumnoActual() && !MotivoNoVigente(rs, fecha_).isEmpty())
            persona.requisito = {true, Ausente, filas.fueraDeLista(rs)};
        // A DbError while reading the person, running the current-student check or reading the
        // signer shows the error and prints nothing.
        quien = firmante(ComboAutorid);
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // Any key that differs from legajoCargado_ is refused with the same message. That value is
    // cleared to 0 on each kind change.
    if (!persona.requisito.falta && persona.clave.toLongLong() != legajoCargado_)
        persona.requisito = {true, Ausente, sinPersona};
    // The checks run in this order: kind, person, addressee, signer.
    if (!Controles::Cumple(
            {{TipoCon->currentText().isEmpty(), TipoCon, QStringLiteral("Debe seleccionar un tipo de constancia")},
             persona.requisito,
             {TextPresent->text().isEmpty(), TextPresent,
              QStringLiteral("Debe completar a quien se presentara la constancia")},
             quien.requisito},
            TituloMensaje))
        return;
    // This guards the Tipos index; an empty combo text has already failed the first check.
    if (TipoConstancia < 0 || TipoConstancia >= CantidadTipos)
        return;

    Dato[5]->setText(quien.cargo);
    // quien is captured by value, so the report prints the signer and post read here. clave picks
    // the report: Constancias for kinds 0 and 1, ConsProfesor for 5, Gene for the rest.
    MostrarReporte(QString::fromLatin1(Tipos[TipoConstancia].clave),
                   [this, quien](Database& db) { llenarReptit(db, quien.nombre, quien.cargo); },
                   {btonImprimir, true, true});
}

void Constancias::llenarReptit(Database& db, const QString& firma, const QString& cargo)
{
    // The list starts at Dato0, the addressee, so datos[i] stays Dato i for every later index.
    Valores datos{{QStringLiteral("Dato0"), TextPresent->text()}};
    for (int i = 1; i <= 4; ++i)
        datos << qMakePair(QStringLiteral("Dato%1").arg(i), QVariant(Dato[i]->text()));
    // datos[4] is Dato4; for kinds other than 0 and 1, the description replaces the person data
    // loaded there.
    if (!llevaCurso(TipoCon->currentText()))
        datos[4].second = TextDescr1->toPlainText();
    datos << qMakePair(QStringLiteral("Dato5"), QVariant(cargo))
          << qMakePair(QStringLiteral("Dato6"), QVariant(Info->text()))
          << qMakePair(QStringLiteral("Dato7"), QVariant(firma))
          << qMakePair(QStringLiteral("Dato8"), QVariant(LblTitulo->text()));
    // Dato9 and Dato10 are written empty, so every field from Dato0 to Dato10 gets a value.
    for (int i = 9; i <= 10; ++i)
        datos << qMakePair(QStringLiteral("Dato%1").arg(i), QVariant(QString()));
    EscribirReptit(db, datos);
}
