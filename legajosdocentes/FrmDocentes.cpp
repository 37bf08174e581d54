/*
 * Edits teacher records on a FichaRegistro base. A chooser at the top loads a teacher, two
 * toolbars switch between browsing, adding and modifying, and the form below shows the row through
 * Enlace bindings. The remaining methods answer that base's browse-and-save flow: refreshing
 * sections before a lookup, filling and locking fields, unlocking them for an insert or an edit,
 * validating, supplying values, and keeping the stored nombrescompletos in step. Enter moves along
 * cadena_ in typing order through eventFilter. Printing copies the shown fields into ImprFicha and
 * opens the report without touching the stored row.
 */
#include "legajosdocentes/FrmDocentes.h"

#include "common/NombreCompleto.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un Docente válido");
const QString Femenino = QStringLiteral("Femenino");
const QString ListaDocentes = QStringLiteral("la lista de docentes");
// Signature books keep their header rows at 99999 and tell them from teacher
// lines by 90000.
constexpr qint64 LegajoMaximo = 89999;

// Button positions, numbered from 1 in the order construir adds them: Guardar and Cancelar in
// Toolbar1; Nuevo, Modificar and Eliminar in Toolbar2.
enum { Guardar = 1, Cancelar = 2 };
enum { Nuevo = 1, Modificar = 2, Eliminar = 3 };

const QString TablaDocentes = QStringLiteral("docentes");

// The chooser's text of a teacher.
QString nombresCompletos(const QString& apellido, const QString& nombres, const QString& legajo)
{
    // The text is nombreCompleto's join of surname and names, followed by " | Legajo: " and the
    // number; for legajo 12 it ends in "| Legajo: 12".
    return nombreCompleto(apellido, nombres) + QStringLiteral(" | Legajo: ") + legajo;
}

}

// The base is given the docentes table and the nombrescompletos column, which is the text the
// chooser lists.
FrmDocentes::FrmDocentes(QWidget* parent)
    : FichaRegistro(QStringLiteral("FrmDocentes"), QStringLiteral("docentes"), QStringLiteral("nombrescompletos"),
                    parent)
{
    setWindowTitle(QStringLiteral("Legajos de Docentes"));
    construir();
    CargarDocentes();
    // The screen starts in browse state: fields locked, every toolbar button off, then only Nuevo
    // on.
    BloquearLegajo();
    DeshabilitarBotones();
    Toolbar2->habilitar({Nuevo}, true);
}

void FrmDocentes::construir()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Controles::titulo(this, QStringLiteral("LbelTitSecc"), QStringLiteral("Legajos de Docentes")));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar Docente")));
    ComboDocentes = new ComboAutocompletar(QStringLiteral("ComboDocentes"), this);
    arriba->addWidget(ComboDocentes, 1);
    raiz->addLayout(arriba);

    auto* medio = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    Toolbar2 = new BarraHerramientas(QStringLiteral("Toolbar2"), this);
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->agregar(QStringLiteral("Nuevo"), QStringLiteral("Nuevo legajo"), Iconos::Nuevo);
    Toolbar2->agregar(QStringLiteral("Modificar"), QStringLiteral("Modificar el legajo"), Iconos::Modificar);
    Toolbar2->agregar(QStringLiteral("Eliminar"), QStringLiteral("Eliminar el legajo"), Iconos::Eliminar);
    Toolbar1 = new BarraHerramientas(QStringLiteral("Toolbar1"), this);
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->agregar(QStringLiteral("Guardar"), QStringLiteral("Guardar el legajo"), Iconos::Guardar);
    Toolbar1->agregar(QStringLiteral("Cancelar"), QStringLiteral("Cancelar"), Iconos::Cancelar);
    izquierda->addWidget(Toolbar2);
    izquierda->addSpacing(12);
    izquierda->addWidget(Toolbar1);
    izquierda->addStretch(1);
    medio->addLayout(izquierda);
    medio->addWidget(construirDatos(), 1);
    raiz->addLayout(medio, 1);

    QToolButton* cerrar = nullptr;
    raiz->addWidget(Controles::botonCerrar(this, QStringLiteral("BtonCerrar"), &cerrar), 0, Qt::AlignRight);

    // The chooser and both toolbars are handed to the base, with the chooser's caption for its
    // messages.
    conectarFicha(ComboDocentes, QStringLiteral("Seleccionar Docente"), Toolbar2, Toolbar1);
    // The sheet prints what the fields show, and the relatives are not kept:
    // neither touches what is being typed.
    Guardia::dejarLibre(Command1);
    Guardia::dejarLibre(Command2);
    Guardia::alPulsar(Command1, this, [] {
        MsgBox(QStringLiteral("Función no habilitada"), QMessageBox::Information, QMessageBox::Ok, Atencion);
    });
    Guardia::alPulsar(Command2, this, conAviso(this, &FrmDocentes::imprimir));
    Guardia::alCerrar(cerrar, this);
    resize(1000, 640);
}

QWidget* FrmDocentes::construirDatos()
{
    auto* cuadro = new QWidget(this);
    auto* v = new QVBoxLayout(cuadro);
    v->setContentsMargins(0, 0, 0, 0);

    auto* frame = new QGroupBox(QStringLiteral("Docente"), cuadro);
    frame->setObjectName(QStringLiteral("Frame1"));
    colorDeDatos(frame);
    auto caja = [&](const QString& nombre) {
        QLineEdit* c = Controles::caja(frame, nombre);
        // Every box made through caja joins textos_, which LimpiarLegajo clears in one pass.
        textos_ << c;
        return c;
    };

    Legajo = caja(QStringLiteral("Legajo"));
    Legajo->setAlignment(Qt::AlignCenter);
    Apellido = caja(QStringLiteral("Apellido"));
    Nombres = caja(QStringLiteral("Nombres"));
    ComboSexo = new QComboBox(frame);
    ComboSexo->setObjectName(QStringLiteral("ComboSexo"));
    ComboSexo->addItems({Femenino, QStringLiteral("Masculino")});
    // identidad builds its boxes through caja, so they join textos_ too; only the birth date is
    // kept as a member, for clearing and checking.
    const Identidad id = identidad(frame, caja);
    Nacim = id.nacimiento;
    // The ingress and egress dates are members because LimpiarLegajo and fechasLeidas reach them
    // directly.
    std::tie(FIngreso, FEgreso) = ingresoYEgreso(frame);
    const Domicilio domicilio = FichaRegistro::domicilio(caja);
    QLineEdit* telef = caja(QStringLiteral("Telef"));
    QLineEdit* email = caja(QStringLiteral("Email"));
    QLineEdit* celular = caja(QStringLiteral("Celular"));
    QLineEdit* obraSocial = caja(QStringLiteral("ObraSocial"));
    QLineEdit* tituloDoc = caja(QStringLiteral("Titulo"));
    QLineEdit* institucion = caja(QStringLiteral("Institucion"));
    QLineEdit* enCurso = caja(QStringLiteral("EnCurso"));
    QLineEdit* instEnCurso = caja(QStringLiteral("InstEnCurso"));
    QLineEdit* otrosCursos = caja(QStringLiteral("OtrosCursos"));

    auto* columna = new QVBoxLayout(frame);
    fila(frame, columna,
         {{QStringLiteral("Legajo"), Legajo}, {QStringLiteral("Apellido/s"), Apellido},
          {QStringLiteral("Nombre/s"), Nombres}, {QStringLiteral("Sexo"), ComboSexo}},
         {2, 6, 6, 3});
    fila(frame, columna,
         {{QStringLiteral("DNI"), id.dni}, {QStringLiteral("Otorgado por:"), id.otorgado},
          {QStringLiteral("Fecha Nacimiento"), Nacim}, {QStringLiteral("Lugar de Nacimiento"), id.lugar}},
         {2, 5, 3, 4});
    fila(frame, columna,
         {{QStringLiteral("Provincia de Nacimiento"), id.provincia}, {QStringLiteral("Nacionalidad"), id.nacionalidad},
          {QStringLiteral("Fecha de Ingreso"), FIngreso}, {QStringLiteral("Fecha de Egreso"), FEgreso}},
         {4, 3, 3, 3});
    domicilio.enFila(frame, columna);
    fila(frame, columna,
         {{QStringLiteral("Provincia"), domicilio.provincia}, {QStringLiteral("Teléfono Fijo:"), telef},
          {QStringLiteral("Correo Electrónico"), email}, {QStringLiteral("Otro Teléfono (Celular)"), celular}},
         {3, 3, 5, 3});
    fila(frame, columna,
         {{QStringLiteral("Obra Social:"), obraSocial}, {QStringLiteral("Título:"), tituloDoc},
          {QStringLiteral("Institución:"), institucion}},
         {3, 5, 5});
    fila(frame, columna, {{QStringLiteral("En Curso:"), enCurso}, {QString(), instEnCurso}}, {1, 1});
    fila(frame, columna, {{QStringLiteral("Otros Cursos Capacitaciones:"), otrosCursos}}, {1});
    auto* botones = new QHBoxLayout;
    Command1 = Controles::boton(frame, QStringLiteral("Command1"), QStringLiteral("Familiares a Cargo"));
    Command2 = Controles::boton(frame, QStringLiteral("Command2"), QStringLiteral("Imprimir Legajo"));
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    botones->addStretch(1);
    columna->addLayout(botones);
    v->addWidget(frame, 1);

    auto* incentivo = new QGroupBox(QStringLiteral("Para el INCENTIVO"), cuadro);
    incentivo->setObjectName(QStringLiteral("Frame2"));
    colorDeDatos(incentivo);
    // CUIL and CARGO are built without caja, so they stay out of textos_; LimpiarLegajo clears
    // them on its own.
    CUIL = Controles::caja(incentivo, QStringLiteral("CUIL"), 13);
    CARGO = Controles::caja(incentivo, QStringLiteral("CARGO"), 15);
    // The section combo starts empty; CargarSecciones fills it before a lookup and when a new
    // record is begun.
    ComboSec = Controles::combo(incentivo, QStringLiteral("ComboSec"), {});
    auto* h = new QHBoxLayout;
    h->addWidget(Controles::conLeyenda(incentivo, QStringLiteral("CUIL"), CUIL), 2);
    h->addWidget(Controles::conLeyenda(incentivo, QStringLiteral("Cargo"), CARGO), 2);
    h->addWidget(Controles::conLeyenda(incentivo, QStringLiteral("Sección"), ComboSec), 4);
    auto* notaIncentivo = new QVBoxLayout(incentivo);
    notaIncentivo->addLayout(h);
    QLabel* nota = Controles::etiqueta(
        incentivo, QStringLiteral("Label2"),
        QStringLiteral("En Caso de estar en + secciones, debe cargar nuevamente con otro Nº Legajo"));
    // Only this note gets a dark red text colour, through its palette.
    QPalette rojo = nota->palette();
    rojo.setColor(QPalette::WindowText, QColor(192, 0, 0));
    nota->setPalette(rojo);
    notaIncentivo->addWidget(nota);
    v->addWidget(incentivo);

    // Each Enlace binds a docentes column to its widget. legajo is left out here and handled apart
    // in mostrar, valores and enlaces().
    enlaces_ = {Enlace(QStringLiteral("apellido"), Apellido),
                Enlace(QStringLiteral("nombres"), Nombres),
                Enlace(QStringLiteral("dni"), id.dni),
                Enlace(QStringLiteral("otorgadopor"), id.otorgado),
                Enlace(QStringLiteral("fnacimiento"), Nacim),
                Enlace(QStringLiteral("lugarnacimiento"), id.lugar),
                Enlace(QStringLiteral("provincianacimiento"), id.provincia),
                Enlace(QStringLiteral("nacionalidad"), id.nacionalidad),
                Enlace(QStringLiteral("fingreso"), FIngreso),
                Enlace(QStringLiteral("fegreso"), FEgreso),
                Enlace(QStringLiteral("calle"), domicilio.calle),
                Enlace(QStringLiteral("numero"), domicilio.numero),
                Enlace(QStringLiteral("piso"), domicilio.piso),
                Enlace(QStringLiteral("dpto"), domicilio.dpto),
                Enlace(QStringLiteral("cp"), domicilio.codPost),
                Enlace(QStringLiteral("localidad"), domicilio.localidad),
                Enlace(QStringLiteral("provincia"), domicilio.provincia),
                Enlace(QStringLiteral("telefono"), telef),
                Enlace(QStringLiteral("correo"), email),
                Enlace(QStringLiteral("celular"), celular),
                Enlace(QStringLiteral("obrasocial"), obraSocial),
                Enlace(QStringLiteral("titulo"), tituloDoc),
                Enlace(QStringLiteral("institucion"), institucion),
                Enlace(QStringLiteral("encurso"), enCurso),
                Enlace(QStringLiteral("institucionencurso"), instEnCurso),
                Enlace(QStringLiteral("otroscursos"), otrosCursos),
                Enlace(QStringLiteral("sexo"), ComboSexo),
                Enlace(QStringLiteral("cuil"), CUIL),
                Enlace(QStringLiteral("cargo"), CARGO),
                Enlace(QStringLiteral("seccion"), ComboSec)};

    // This is the Enter order. CUIL, CARGO and ComboSec are left out, so they get no key filter,
    // and campos() adds them back for locking.
    cadena_ = {Legajo,
               Apellido,
               Nombres,
               ComboSexo,
               id.dni,
               id.otorgado,
               Nacim,
               id.lugar,
               id.provincia,
               id.nacionalidad,
               FIngreso,
               FEgreso,
               domicilio.calle,
               domicilio.numero,
               domicilio.piso,
               domicilio.dpto,
               domicilio.codPost,
               domicilio.localidad,
               domicilio.provincia,
               telef,
               email,
               celular,
               obraSocial,
               tituloDoc,
               institucion,
               enCurso,
               instEnCurso,
               otrosCursos};
    // The filters are installed only once every field in the chain exists.
    cadenaDeEnter();
    return cuadro;
}

// Enter walks the fields in the office's typing order; the last one keeps it.
void FrmDocentes::cadenaDeEnter()
{
    // A FechaOpcional is a composite, so the filter goes on its casilla() and editor() children,
    // which are the widgets that receive the keys.
    for (QWidget* w : std::as_const(cadena_)) {
        if (auto* fecha = qobject_cast<FechaOpcional*>(w)) {
            fecha->casilla()->installEventFilter(this);
            fecha->editor()->installEventFilter(this);
        } else {
            w->installEventFilter(this);
        }
    }
}

bool FrmDocentes::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only Return and Enter presses are handled here; every other event goes to the base filter.
    if (evento->type() != QEvent::KeyPress)
        return Pantalla::eventFilter(objeto, evento);
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return Pantalla::eventFilter(objeto, evento);
    // A key in a date's inner widget is mapped back to the FechaOpcional, the entry that cadena_
    // holds.
    auto* w = qobject_cast<QWidget*>(objeto);
    if (auto* fecha = qobject_cast<FechaOpcional*>(w->parentWidget()))
        w = fecha;
    const int i = int(cadena_.indexOf(w));
    // At the last field, or in a widget outside the chain, the press is still swallowed and the
    // focus stays put.
    if (i >= 0 && i + 1 < cadena_.size()) {
        QWidget* siguiente = cadena_.at(i + 1);
        // Moving into a date, the focus goes to its editor when that is enabled, otherwise to its
        // casilla.
        if (auto* fecha = qobject_cast<FechaOpcional*>(siguiente))
            siguiente = fecha->editor()->isEnabled() ? static_cast<QWidget*>(fecha->editor()) : fecha->casilla();
        siguiente->setFocus();
    }
    // Returning true consumes the key, so Enter in a chained field triggers nothing else.
    return true;
}

QList<QWidget*> FrmDocentes::campos() const
{
    // The locking set is the Enter chain plus the three incentive fields.
    QList<QWidget*> lista = cadena_;
    lista << CUIL << CARGO << ComboSec;
    return lista;
}

void FrmDocentes::CargarDocentes()
{
    Recordset rs(base());
    // Only legajo and the stored chooser text are read, sorted by surname.
    rs.openQuery(QStringLiteral("select legajo, nombrescompletos from docentes order by apellido"));
    ComboDocentes->llenarPersonas(rs, QStringLiteral("nombrescompletos"));
}

// The sections may be missing or unreadable: the list then stays empty and
// the box still takes typed text.
void FrmDocentes::CargarSecciones()
{
    // The typed section text is saved here and put back after the refill, so a refresh does not
    // wipe what the field shows.
    const QString texto = ComboSec->currentText();
    ComboSec->clear();
    if (base().hasTable(QStringLiteral("secciones"))) {
        try {
            Recordset rs(base());
            rs.openQuery(QStringLiteral("select codseccion, nombreseccion from secciones"));
            for (; !rs.eof(); rs.moveNext())
                ComboSec->addItem(rs.field(QStringLiteral("codseccion")).toText() + QStringLiteral(" | ")
                                  + rs.field(QStringLiteral("nombreseccion")).toText());
        } catch (const DbError&) {
        }
    }
    ComboSec->setEditText(texto);
}

void FrmDocentes::LimpiarLegajo()
{
    for (QLineEdit* c : std::as_const(textos_))
        c->clear();
    // A blank form gets a fixed birth date, today as ingress, and no egress date, while the egress
    // editor still displays today.
    Nacim->fijarFecha(QDate(1990, 10, 10));
    FIngreso->setDate(QDate::currentDate());
    FEgreso->fijarFecha(QDate());
    FEgreso->mostrarFecha(QDate::currentDate());
    // Femenino is found by its text, so the default does not depend on the order of the items.
    ComboSexo->setCurrentIndex(ComboSexo->findText(Femenino));
    CUIL->clear();
    CARGO->clear();
    ComboSec->setEditText(QString());
}

void FrmDocentes::ProximoLegajo()
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select max(legajo) from docentes"));
    // The next legajo is max plus one; if toLong reads an empty table's null max as 0, the first
    // proposal is 1. After 89999 the proposal is 90000, which validar then refuses.
    Legajo->setText(QString::number(rs.field(0).toLong() + 1));
}

void FrmDocentes::BloquearLegajo()
{
    // Locking covers every field, the incentive ones included; Imprimir Legajo stays available
    // while Familiares a Cargo is disabled.
    for (QWidget* w : campos())
        w->setEnabled(false);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
}

void FrmDocentes::HabilitarLegajo()
{
    for (QWidget* w : campos())
        w->setEnabled(true);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}

void FrmDocentes::DeshabilitarBotones()
{
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar}, false);
    Toolbar1->habilitar({Guardar, Cancelar}, false);
}

QString FrmDocentes::noValido() const
{
    return NoValido;
}

void FrmDocentes::antesDeBuscar()
{
    // The section list is read again each time the base calls this hook, so sections added
    // elsewhere show up.
    CargarSecciones();
}

void FrmDocentes::mostrar(Recordset& rs)
{
    // legajo is set apart because enlaces_ leaves it out.
    Legajo->setText(rs.field(QStringLiteral("legajo")).toText());
    for (const Enlace& e : std::as_const(enlaces_))
        e.mostrar(rs.field(e.columna()));
}

void FrmDocentes::cargado()
{
    BloquearLegajo();
    DeshabilitarBotones();
    // With a teacher loaded, the fields stay locked and only Modificar and Eliminar are enabled.
    Toolbar2->habilitar({Modificar, Eliminar}, true);
}

// Back to browsing with a fresh list; after a save, a list that cannot be
// read again is told as such.
void FrmDocentes::volverAlInicio(bool trasGuardar)
{
    // LegajoCargado 0 marks no teacher loaded; preguntaEliminar and borrar use this member as
    // their key.
    LegajoCargado = 0;
    LimpiarLegajo();
    ComboDocentes->setFocus();
    if (trasGuardar)
        ActualizarTrasGuardar([this] { CargarDocentes(); }, ListaDocentes);
    else
        CargarDocentes();
    BloquearLegajo();
    DeshabilitarBotones();
    Toolbar2->habilitar({Nuevo}, true);
}

void FrmDocentes::prepararAlta()
{
    LegajoCargado = 0;
    LimpiarLegajo();
    // The chooser is blanked so it names no one while a new teacher is typed.
    ComboDocentes->setEditText(QString());
    // This runs after LimpiarLegajo, which would otherwise clear the proposed number.
    ProximoLegajo();
    HabilitarLegajo();
    Apellido->setFocus();
    DeshabilitarBotones();
    Toolbar1->habilitar({Guardar, Cancelar}, true);
    // Sections are refreshed here too, because a new record skips the lookup that would refresh
    // them.
    CargarSecciones();
}

bool FrmDocentes::prepararModificacion()
{
    // An empty Legajo box means no teacher is loaded.
    if (Legajo->text().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un legajo para modificar"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        ComboDocentes->setFocus();
        return false;
    }
    HabilitarLegajo();
    Apellido->setFocus();
    DeshabilitarBotones();
    Toolbar1->habilitar({Guardar, Cancelar}, true);
    return true;
}

void FrmDocentes::sinElegirParaEliminar()
{
    MsgBox(QStringLiteral("No se seleccionó Legajo a eliminar"), QMessageBox::Information, QMessageBox::Ok, Atencion);
    ComboDocentes->setFocus();
}

// The question names the teacher that is deleted: the one loaded, by its
// stored name, whatever the chooser shows by now.
QString FrmDocentes::preguntaEliminar()
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select nombrescompletos from docentes where legajo = ?"), {LegajoCargado});
    // When no row has that legajo, the question comes back empty.
    if (rs.eof())
        return {};
    return QStringLiteral("¿ESTA SEGURO DE ELIMINAR el DOCENTE?\n\n") + rs.field(0).toText()
        + QStringLiteral("\nEsta acción no se podrá deshacer.-");
}

void FrmDocentes::borrar()
{
    // The delete touches only docentes; the message in eliminado tells the user that signature
    // books keep their rows.
    base().exec(QStringLiteral("delete from docentes where legajo = ?"), {LegajoCargado});
}

void FrmDocentes::eliminado()
{
    MsgBox(QStringLiteral("El Registro se ha eliminado.\nEsta acción no lo elimina del Registro de Firmas si "
                          "existiera, para hacerlo debe ingresar en 'Libro de Firmas'"),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
    volverAlInicio(true);
}

// A whole number below the signature books' header rows, or a message and the
// focus on the box; then the dates.
bool FrmDocentes::validar()
{
    bool ok = false;
    // toLongLong fails on blank or non-numeric text such as "12a". Values like "0" or "90000"
    // parse but fall outside 1 to 89999.
    const qint64 legajo = Legajo->text().toLongLong(&ok);
    if (!ok || legajo < 1 || legajo > LegajoMaximo) {
        MsgBox(QStringLiteral("El Legajo debe ser un número entero entre 1 y %1").arg(LegajoMaximo),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        Legajo->setFocus();
        return false;
    }
    return fechasLeidas();
}

bool FrmDocentes::fechasLeidas()
{
    // FIngreso is checked directly, while the two optional dates are checked through their
    // editors; Cumple judges all three requirements together.
    return Controles::Cumple({Nacim->editor()->existe(), FIngreso->existe(), FEgreso->editor()->existe()}, Atencion);
}

Valores FrmDocentes::valores() const
{
    // legajo goes first, as a number, followed by every bound column.
    return Valores{{QStringLiteral("legajo"), Legajo->text().toLongLong()}} + Enlace::valores(enlaces_);
}

QList<Enlace> FrmDocentes::enlaces() const
{
    // Unlike enlaces_, this list includes the legajo binding.
    return QList<Enlace>{Enlace(QStringLiteral("legajo"), Legajo)} + enlaces_;
}

QString FrmDocentes::quien() const
{
    return nombreCompleto(Apellido->text(), Nombres->text());
}

void FrmDocentes::agregar(const Valores& valores)
{
    // On insert, nombrescompletos is added from what the boxes show; derivados rewrites it later
    // from the stored row.
    Fila::agregar(base(), TablaDocentes,
                  Valores(valores) << qMakePair(QStringLiteral("nombrescompletos"),
                                                QVariant(nombresCompletos(Apellido->text(), Nombres->text(),
                                                                        Legajo->text()))));
}

// The chooser's text follows the row as stored, which may hold another PC's
// changes too.
void FrmDocentes::derivados(qint64 legajo)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select apellido, nombres from docentes where legajo = ?"), {legajo});
    Fila::modificarPor(base(), TablaDocentes, QStringLiteral("legajo"), legajo,
                       {{QStringLiteral("nombrescompletos"),
                         nombresCompletos(rs.field(0).toText(), rs.field(1).toText(), QString::number(legajo))}});
}

void FrmDocentes::claveRepetida()
{
    // The message names the legajo taken from the values being saved, so it shows the number that
    // was tried.
    MsgBox(QStringLiteral("El Legajo %1 ya está asignado a otro docente. Cambie el número de Legajo e intente "
                          "guardar nuevamente.")
               .arg(valor(QStringLiteral("legajo")).toLongLong()),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
    Legajo->setFocus();
}

void FrmDocentes::guardado(bool)
{
    MsgBox(QStringLiteral("Se ha Guardado/Modificado el Legajo Correctamente"), QMessageBox::Information,
           QMessageBox::Ok, Atencion);
    volverAlInicio(true);
}

void FrmDocentes::cancelar()
{
    volverAlInicio(false);
}

QString FrmDocentes::nombreCambios() const
{
    return QStringLiteral("el legajo del docente");
}

// The sheet prints what the fields show, saved or not.
void FrmDocentes::llenarFicha(Database& db) const
{
    const Tabla& docentes = Esquema::tabla(TablaDocentes);
    const Tabla& ficha = Esquema::tabla(QStringLiteral("ImprFicha"));
    Valores fila;
    for (const Enlace& e : enlaces_) {
        // Columns are matched by position: the docentes column at index i fills ImprFicha's column
        // i. Bindings whose index falls outside 1 to 27 are skipped.
        const int columna = docentes.indice(e.columna());
        if (columna < 1 || columna > 27)
            continue;
        QVariant valor = e.valor();
        // Dates are sent as text, so 10 Oct 1990 becomes "10/10/1990".
        if (valor.typeId() == QMetaType::QDate)
            valor = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        fila << qMakePair(ficha.columnas.at(columna).nombre, valor);
    }
    // The table is emptied first, so the report finds only this sheet's row.
    db.exec(QStringLiteral("delete from ImprFicha"));
    Fila::agregar(db, ficha.nombre, fila);
}

void FrmDocentes::imprimir()
{
    // A teacher must be named in the chooser, even though the sheet itself is built from the
    // fields.
    if (ComboDocentes->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un docente"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        ComboDocentes->setFocus();
        return;
    }
    // A date typed that names no day is refused, never printed as the one held.
    if (!fechasLeidas())
        return;
    MostrarReporte(QStringLiteral("FichDocente"), [this](Database& db) { llenarFicha(db); }, {Command2});
}
