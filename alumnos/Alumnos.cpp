/*
 * Runs the student-file screen on top of FichaRegistro: it builds the form, fills the chooser from
 * the alumnos table and answers the base screen's hooks to show, add, modify and delete one
 * student. Each box is tied to a column through enlaces_, while the family, individual, legajo and
 * name columns are composed or normalized here through ClavesAlumno. Saving also updates the
 * chooser's lookup text, the copies other rows keep of the student (CopiaAlumno) and the courses
 * whose roll changed (CursosAlterados). cursoCargado_ carries the stored course from mostrar or a
 * save to the next save. familiaEliminada_ and hermanosQuedan_ are set by preguntaEliminar and
 * read afterwards by borrar and eliminado.
 */
#include "alumnos/Alumnos.h"

#include "common/NombreCompleto.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/ConsultasAlumnos.h"
#include "alumnos/CopiaAlumno.h"
#include "alumnos/Familia.h"
#include "alumnos/ListaAlumnos.h"
#include "alumnos/Sancion.h"
#include "common/Module1.h"
#include "common/Seguimiento.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un alumno válido");
const QString LeyendaCurso = QStringLiteral("Curso");
const QString Femenino = QStringLiteral("Femenino");
// The list name passed to ActualizarTrasGuardar whenever the chooser's list is read again after a
// change.
const QString ListaAlumnos = QStringLiteral("la lista de alumnos");

// Button indices of Toolbar1, counted from 1 in the order barra adds "Guardar" and "Cancelar".
enum { Guardar = 1, Cancelar };
// Button indices of Toolbar2, in the order "Nuevo", "Modificar", "Eliminar" are added.
enum { Nuevo = 1, Modificar, Eliminar };

// A column of buttons counted from 1; each keeps its caption as its name, as
// this screen's buttons always had.
BarraHerramientas* barra(QWidget* padre, const QString& nombre, const QList<QPair<QString, Iconos::Accion>>& botones)
{
    auto* b = new BarraHerramientas(nombre, padre);
    b->setOrientation(Qt::Vertical);
    int indice = 0;
    for (const auto& [leyenda, icono] : botones) {
        b->agregar(leyenda, leyenda, icono);
        // The pre-increment makes the first button 1, so the third entry, "Eliminar", gets index 3
        // and matches the enum above.
        b->boton(++indice)->setObjectName(leyenda);
    }
    return b;
}

// Used by validar to refuse a family or individual box that parteLegajo reads as 0.
bool numeroNoCero(const QString& texto)
{
    return ClavesAlumno::parteLegajo(texto) != 0;
}

}

// construir must run first, since RecargarAlumnos uses the chooser, toolbars and FrameLegajos that
// it creates.
Alumnos::Alumnos(QWidget* parent)
    : FichaRegistro(QStringLiteral("Alumnos"), QStringLiteral("alumnos"), QStringLiteral("nomcomp"), parent)
{
    setWindowTitle(QStringLiteral("Legajos de Alumnos"));
    construir();
    RecargarAlumnos();
}

void Alumnos::construir()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Controles::titulo(this, QStringLiteral("LbelTitSecc"), QStringLiteral("Legajos de Alumnos")));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar Alumno")));
    ComboAlumnos = new ComboAutocompletar(QStringLiteral("ComboAlumnos"), this);
    arriba->addWidget(ComboAlumnos, 1);
    BuscaActivos = new QCheckBox(QStringLiteral("Solo Activos"), this);
    BuscaActivos->setObjectName(QStringLiteral("BuscaActivos"));
    BuscaActivos->setChecked(true);
    arriba->addWidget(BuscaActivos);
    QPushButton* familia = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Familia"));
    arriba->addWidget(familia);
    raiz->addLayout(arriba);

    auto* medio = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    auto* frame1 = new QWidget(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    (new QVBoxLayout(frame1))->addWidget(
        Toolbar2 = barra(this, QStringLiteral("Toolbar2"),
                         {{QStringLiteral("Nuevo"), Iconos::Nuevo},
                          {QStringLiteral("Modificar"), Iconos::Modificar},
                          {QStringLiteral("Eliminar"), Iconos::Eliminar}}));
    auto* frame2 = new QWidget(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    (new QVBoxLayout(frame2))->addWidget(
        Toolbar1 = barra(this, QStringLiteral("Toolbar1"),
                         {{QStringLiteral("Guardar"), Iconos::Guardar},
                          {QStringLiteral("Cancelar"), Iconos::Cancelar}}));
    izquierda->addWidget(frame1);
    izquierda->addWidget(frame2);
    izquierda->addStretch(1);
    medio->addLayout(izquierda);
    medio->addWidget(construirDatos(), 1);
    raiz->addLayout(medio, 1);

    // botonCerrar fills this pointer through its out parameter, and Guardia::alCerrar below wires
    // the button it receives.
    QToolButton* cerrar = nullptr;
    raiz->addWidget(Controles::botonCerrar(this, QStringLiteral("BtonCerrar"), &cerrar), 0, Qt::AlignRight);

    conectarFicha(ComboAlumnos, QStringLiteral("Seleccionar Alumno"), Toolbar2, Toolbar1);
    // Toggling "Solo Activos" rebuilds the list with the new filter, empties and locks the boxes,
    // then puts focus back on the chooser.
    Guardia::alPulsar(BuscaActivos, this, conAviso([this] {
        RecargarAlumnos();
        ComboAlumnos->setFocus();
    }));
    Guardia::alPulsar(familia, this, conAviso(this, &Alumnos::abrirFamilia));
    Guardia::alCerrar(cerrar, this);
    resize(1000, 600);
}

// Returns a wrapper that holds FrameLegajos with the "Sanciones" button below it, so the button
// stays outside the group box.
QWidget* Alumnos::construirDatos()
{
    FrameLegajos = new QGroupBox(QStringLiteral("Alumnos"), this);
    FrameLegajos->setObjectName(QStringLiteral("FrameLegajos"));
    QWidget* f = FrameLegajos;
    colorDeDatos(f);
    // Every plain box made through this lambda goes into textos_, which is how limpiarCajas clears
    // all of them, read-only ones included.
    auto caja = [&](const QString& nombre, int maximo = 0) {
        QLineEdit* c = Controles::caja(f, nombre, maximo);
        textos_ << c;
        return c;
    };

    LegF = caja(QStringLiteral("LegF"), 4);
    LegF->setAlignment(Qt::AlignCenter);
    LegI = caja(QStringLiteral("LegI"), 2);
    Legajo = caja(QStringLiteral("Legajo"));
    // The legajo is composed from the family and individual boxes: this box
    // only shows what a save stores.
    Legajo->setReadOnly(true);
    // Each keystroke in either part of the legajo recomputes the composed Legajo box.
    connect(LegF, &QLineEdit::textChanged, this, &Alumnos::mostrarLegajo);
    connect(LegI, &QLineEdit::textChanged, this, &Alumnos::mostrarLegajo);
    Apellido = caja(QStringLiteral("Apellido"));
    Apellido->setToolTip(QStringLiteral("Apellido Completo del Alumno"));
    Nombres = caja(QStringLiteral("Nombres"));
    ComboSexo = new QComboBox(f);
    ComboSexo->setObjectName(QStringLiteral("ComboSexo"));
    ComboSexo->addItems({Femenino, QStringLiteral("Masculino")});
    // Starts empty; llenarCursos fills it only when an add or a modification begins.
    ComboCurso = Controles::combo(f, QStringLiteral("ComboCurso"), {});
    Curso = caja(QStringLiteral("Curso"));
    // The code is the course's that "Curso" names: this box only shows it.
    Curso->setReadOnly(true);
    const Identidad id = identidad(f, caja);
    Nacim = id.nacimiento;
    id.nacionalidad->setText(QStringLiteral("Argentina"));
    auto* frame3 = new QGroupBox(QStringLiteral("Para el Título"), f);
    frame3->setObjectName(QStringLiteral("Frame3"));
    QLineEdit* regEgr = caja(QStringLiteral("RegEgr"));
    QLineEdit* libroMatr = caja(QStringLiteral("LibroMatr"));
    QLineEdit* folio = caja(QStringLiteral("Folio"));
    // ingresoYEgreso hands back the entry and leaving date editors as a pair, unpacked here into
    // both members.
    std::tie(FIngreso, FEgreso) = ingresoYEgreso(f);
    Check1 = new QCheckBox(QStringLiteral("Activo"), f);
    Check1->setObjectName(QStringLiteral("Check1"));
    // A new form starts with the student marked active.
    Check1->setChecked(true);
    QLineEdit* egresoA = caja(QStringLiteral("EgresoA"));
    QLineEdit* establOrigen = caja(QStringLiteral("EstablOrigen"));
    const Domicilio domicilio = FichaRegistro::domicilio(caja);
    domicilio.provincia->setText(QStringLiteral("Buenos Aires"));
    QLineEdit* email = caja(QStringLiteral("Email"));
    QLineEdit* telef = caja(QStringLiteral("Telef"));
    QLineEdit* otroTel = caja(QStringLiteral("OtroTel"));
    QLineEdit* perteneceA = caja(QStringLiteral("PerteneceA"));
    QLineEdit* observ = caja(QStringLiteral("Observ"));
    // Notes are kept as typed, however long: a box's usual limit would cut
    // them without a word.
    observ->setMaxLength(std::numeric_limits<int>::max());
    // Kept disabled here, and HabilitarCampos also leaves it disabled, so this screen never lets
    // the sanction total be typed.
    Amon = caja(QStringLiteral("Amon"));
    Amon->setEnabled(false);
    QPushButton* previas = Controles::boton(f, QStringLiteral("Previas"), QStringLiteral("Asignaturas Previas"));
    // Parented to the screen and laid out beside FrameLegajos rather than inside it, so disabling
    // the group box does not disable this button.
    QPushButton* sanciones = Controles::boton(this, QStringLiteral("Sanciones"), QStringLiteral("Sanciones"));
    Guardia::alPulsar(sanciones, this, conAviso(this, &Alumnos::abrirSanciones));


    auto* columna = new QVBoxLayout(FrameLegajos);
    fila(f, columna,
         {{QStringLiteral("Familia"), LegF}, {QStringLiteral("Indiv"), LegI}, {QStringLiteral("Legajo"), Legajo},
          {QStringLiteral("Apellido/s"), Apellido}, {QStringLiteral("Nombre/s"), Nombres},
          {QStringLiteral("Sexo"), ComboSexo}},
         {2, 1, 2, 6, 6, 3});

    auto* bloque = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    fila(f, izquierda,
         {{QStringLiteral("Curso"), ComboCurso}, {QString(), Curso}, {QStringLiteral("DNI"), id.dni},
          {QStringLiteral("Otorgado por:"), id.otorgado}},
         {5, 2, 3, 3});
    fila(f, izquierda,
         {{QStringLiteral("Fecha Nacimiento"), Nacim}, {QStringLiteral("Lugar de Nacimiento"), id.lugar},
          {QStringLiteral("Provincia de Nacimiento"), id.provincia}, {QStringLiteral("Nacionalidad"), id.nacionalidad}},
         {3, 3, 3, 3});
    fila(f, izquierda,
         {{QStringLiteral("Fecha de Ingreso"), FIngreso}, {QStringLiteral("Fecha de Egreso"), FEgreso},
          {QString(), Check1}, {QStringLiteral("Institución de Egreso"), egresoA},
          {QStringLiteral("Establecimiento de Origen"), establOrigen}},
         {3, 3, 1, 4, 4});
    bloque->addLayout(izquierda, 1);
    auto* registro = new QVBoxLayout(frame3);
    registro->addWidget(Controles::conLeyenda(frame3, QStringLiteral("Reg.Egr.N°"), regEgr));
    registro->addWidget(Controles::conLeyenda(frame3, QStringLiteral("L. Matriz N°"), libroMatr));
    registro->addWidget(Controles::conLeyenda(frame3, QStringLiteral("Folio"), folio));
    bloque->addWidget(frame3);
    columna->addLayout(bloque);

    domicilio.enFila(f, columna);
    fila(f, columna,
         {{QStringLiteral("Provincia"), domicilio.provincia}, {QStringLiteral("Correo Electrónico"), email},
          {QStringLiteral("Teléfono"), telef}, {QStringLiteral("Otro Teléfono"), otroTel}},
         {3, 5, 3, 3});
    fila(f, columna,
         {{QStringLiteral("Pertence a:"), perteneceA}, {QStringLiteral("Observaciones:"), observ},
          {QStringLiteral("Amonest."), Amon}},
         {4, 8, 1});
    auto* pie = new QHBoxLayout;
    pie->addWidget(previas);
    pie->addStretch(1);
    columna->addLayout(pie);
    columna->addStretch(1);

    auto* conSanciones = new QWidget(this);
    auto* v = new QVBoxLayout(conSanciones);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FrameLegajos, 1);
    v->addWidget(sanciones, 0, Qt::AlignLeft);

    // The five key columns are missing here because mostrar, valores and enlaces treat them apart.
    // "amonestaciones" is missing too, so a save writes none. "curso" is the code box and
    // "DescripCurso" the course combo.
    enlaces_ = {Enlace(QStringLiteral("dni"), id.dni),
                Enlace(QStringLiteral("otorgadopor"), id.otorgado),
                Enlace(QStringLiteral("sexo"), ComboSexo),
                Enlace(QStringLiteral("fnacimiento"), Nacim),
                Enlace(QStringLiteral("lugarnacimiento"), id.lugar),
                Enlace(QStringLiteral("provincianacimiento"), id.provincia),
                Enlace(QStringLiteral("nacionalidad"), id.nacionalidad),
                Enlace(QStringLiteral("regegreso"), regEgr),
                Enlace(QStringLiteral("libromatriz"), libroMatr),
                Enlace(QStringLiteral("folio"), folio),
                Enlace(QStringLiteral("fingreso"), FIngreso),
                Enlace(QStringLiteral("fegreso"), FEgreso),
                Enlace(QStringLiteral("activo"), Check1),
                Enlace(QStringLiteral("institucionegreso"), egresoA),
                Enlace(QStringLiteral("curso"), Curso),
                Enlace(QStringLiteral("DescripCurso"), ComboCurso),
                Enlace(QStringLiteral("establecimientoorigen"), establOrigen),
                Enlace(QStringLiteral("calle"), domicilio.calle),
                Enlace(QStringLiteral("numero"), domicilio.numero),
                Enlace(QStringLiteral("piso"), domicilio.piso),
                Enlace(QStringLiteral("dpto"), domicilio.dpto),
                Enlace(QStringLiteral("localidad"), domicilio.localidad),
                Enlace(QStringLiteral("cp"), domicilio.codPost),
                Enlace(QStringLiteral("provincia"), domicilio.provincia),
                Enlace(QStringLiteral("correo"), email),
                Enlace(QStringLiteral("telefono"), telef),
                Enlace(QStringLiteral("otrotelefono"), otroTel),
                Enlace(QStringLiteral("pertenecea"), perteneceA),
                Enlace(QStringLiteral("observaciones"), observ)};

    // Picking an entry or typing both refresh the code. textEdited fires only for user typing, so
    // setEditText calls made in code do not trigger it.
    Guardia::alElegir(ComboCurso, this, conAviso(this, &Alumnos::mostrarCodigoDelCurso));
    connect(ComboCurso->lineEdit(), &QLineEdit::textEdited, this, conAviso(this, &Alumnos::mostrarCodigoDelCurso));
    return conSanciones;
}

// In the order the lock and unlock go through them.
QList<QWidget*> Alumnos::campos() const
{
    // Each field is looked up by its object name. findChild searches recursively, so the boxes
    // laid out inside Frame3 are found under FrameLegajos as well.
    QList<QWidget*> lista;
    for (const char* nombre : {"LegF", "LegI", "Legajo", "Apellido", "Nombres", "DNI", "Otorgado", "ComboSexo",
                               "Nacim", "LugarNac", "ProvNac", "Nacional", "RegEgr", "LibroMatr", "Folio", "EgresoA",
                               "Curso", "ComboCurso", "EstablOrigen", "Calle", "Num", "Piso", "Dpto", "Localidad",
                               "CodPost", "Provincia", "Email", "Telef", "OtroTel", "PerteneceA", "Observ",
                               "FIngreso", "FEgreso", "Amon", "Check1"})
        lista << FrameLegajos->findChild<QWidget*>(QLatin1String(nombre));
    return lista;
}

void Alumnos::BloquearCampos()
{
    for (QWidget* w : campos())
        w->setEnabled(false);
}

void Alumnos::HabilitarCampos()
{
    // Every field is enabled except Amon, whose total only the sanction screen changes.
    for (QWidget* w : campos())
        w->setEnabled(w != Amon);
}

void Alumnos::mostrarAmonestaciones(int total)
{
    // The total is written as plain digits, e.g. 3 shows "3".
    Amon->setText(QString::number(total));
}

// Leaves the screen browsing: the data frame and the Guardar/Cancelar bar are disabled before the
// list is refilled, then the boxes are emptied and locked.
void Alumnos::RecargarAlumnos()
{
    FrameLegajos->setEnabled(false);
    Toolbar1->setEnabled(false);
    llenarLista(BuscaActivos->isChecked());
    limpiarCajas();
    BloquearCampos();
}

void Alumnos::llenarLista(bool soloActivos)
{
    // The chooser is enabled only when LlenarComboAlumnos returns true; otherwise it keeps its
    // current state.
    if (LlenarComboAlumnos(ComboAlumnos, soloActivos))
        ComboAlumnos->setEnabled(true);
}

// Every box back to a new student's values; the leaving date and "Activo"
// keep what they show. The sanction total is emptied with the student.
void Alumnos::limpiarCajas()
{
    for (QLineEdit* c : std::as_const(textos_))
        c->clear();
    // The default individual number of a new student. Its textChanged runs mostrarLegajo again.
    LegI->setText(QStringLiteral("01"));
    ComboSexo->setCurrentIndex(0);
    ComboCurso->setEditText(QString());
    // Both dates restart at today; FEgreso is not touched.
    Nacim->fijarFecha(QDate::currentDate());
    FIngreso->setDate(QDate::currentDate());
}

void Alumnos::cargado()
{
    // Runs after a student is shown: the boxes stay read-only until "Modificar" is chosen.
    BloquearCampos();
    volverANavegar();
}

// The chooser is locked while editing, so the student being edited stays the
// one that was loaded.
void Alumnos::abrirEdicion(bool nuevo)
{
    // During an add, Nuevo stays enabled and Modificar is disabled; during a modification it is
    // the reverse. Eliminar is disabled in both cases.
    Toolbar2->habilitar({Nuevo}, nuevo);
    Toolbar2->habilitar({Modificar}, !nuevo);
    Toolbar2->habilitar({Eliminar}, false);
    Toolbar1->setEnabled(true);
    Toolbar1->habilitar({Guardar, Cancelar}, true);
    FrameLegajos->setEnabled(true);
    ComboAlumnos->setEnabled(false);
}

QString Alumnos::noValido() const
{
    return NoValido;
}

void Alumnos::mostrar(Recordset& rs)
{
    // Bound columns go in first. The key parts follow, and the direct set of Legajo at the end
    // overrides what textChanged computed on the way.
    for (const Enlace& e : std::as_const(enlaces_))
        e.mostrar(rs.field(e.columna()));
    const QString familia = rs.field(QStringLiteral("familia")).toText();
    const qint64 individuo = rs.field(QStringLiteral("individuo")).toInt();
    LegF->setText(familia);
    // Pads the individual number to two digits: 3 shows "03", 12 stays "12", and 123 stays "123"
    // because arg never truncates.
    LegI->setText(QStringLiteral("%1").arg(individuo, 2, 10, QLatin1Char('0')));
    Legajo->setText(ClavesAlumno::legajoMostrado(familia, individuo));
    Apellido->setText(rs.field(QStringLiteral("apellido")).toText());
    Nombres->setText(rs.field(QStringLiteral("nombres")).toText());
    // Remembered so the next save can report the course the student leaves through
    // CursosAlterados.
    cursoCargado_ = rs.field(QStringLiteral("curso")).toText();
    mostrarAmonestacionesGuardadas(rs);
}

// The total is written by the sanctions only, never by this screen's save:
// the box shows it as stored.
void Alumnos::mostrarAmonestacionesGuardadas(Recordset& rs)
{
    Amon->setText(rs.field(QStringLiteral("amonestaciones")).toText());
}

// What the family and individual boxes compose, as a save stores it; empty
// while either is no number.
void Alumnos::mostrarLegajo()
{
    // parteLegajo supplies the individual number for the shown text, and legajo decides emptiness:
    // a composed 0 clears the box.
    const qint64 individuo = ClavesAlumno::parteLegajo(LegI->text());
    if (ClavesAlumno::legajo(LegF->text(), LegI->text()) == 0)
        Legajo->clear();
    else
        Legajo->setText(ClavesAlumno::legajoMostrado(LegF->text(), individuo));
}

// The code follows what "Curso" shows, picked or typed: empty while it names
// no one course.
void Alumnos::mostrarCodigoDelCurso()
{
    // A single matching entry is needed. With none, or two courses sharing a description, the code
    // box ends up empty.
    const QList<int> nombrados = CajaDeFila::entradasNombradas(ComboCurso);
    QString codigo;
    if (nombrados.size() == 1) {
        Recordset rs(base());
        // Looks the course up by the entry's id. A course no longer stored leaves the code empty.
        AbrirCursoId(rs, ComboCurso->itemData(nombrados.first()));
        if (!rs.eof())
            codigo = rs.field(QStringLiteral("cod")).toText();
    }
    Curso->setText(codigo);
}

// No entry is current until one is picked, so a typed text stands for none;
// a description two courses share shows each course's code.
void Alumnos::llenarCursos()
{
    Recordset rs(base());
    AbrirCursos(rs);
    QStringList descripciones;
    QVariantList ids;
    QStringList codigos;
    // The three lists grow together, so index i holds one course's description, id and code.
    for (; !rs.eof(); rs.moveNext()) {
        descripciones << rs.field(QStringLiteral("descrip")).toText();
        ids << rs.field(QStringLiteral("id")).toLong();
        codigos << rs.field(QStringLiteral("cod")).toText();
    }
    CajaDeFila::llenar(ComboCurso, LeyendaCurso, descripciones, ids, codigos);
}

// The student's course as loaded, by its code: its entry, as if picked; the
// description alone when no course has that code any more.
void Alumnos::mostrarCursoCargado(const QString& descripcion)
{
    Recordset rs(base());
    // Uses the code mostrar put in Curso through the "curso" link. When no course has that code,
    // or mostrarClave finds no entry with that id, the stored description is shown as typed text
    // instead.
    AbrirCursoCodigo(rs, Curso->text());
    if (rs.eof() || !CajaDeFila::mostrarClave(ComboCurso, rs.field(QStringLiteral("id")).toLong()))
        ComboCurso->setEditText(descripcion);
}

// The course "Curso" names now, read from the stored course: its code (the
// description stored is its entry's own, Enlace reads it); refused, naming
// the box, when it names none or several. Throws DbError.
Alumnos::CursoNombrado Alumnos::cursoNombrado() const
{
    // leerFila leaves rs on the named course's row in "cursos" when it succeeds. The code is read
    // from that row only when the requisite did not fail.
    Recordset rs(base());
    const CajaDeFila::Lectura lectura = CajaDeFila::leerFila(
        ComboCurso, LeyendaCurso, QStringLiteral("Debe seleccionar el Curso del Alumno"), rs,
        CajaDeFila::Filas(QStringLiteral("cursos")));
    CursoNombrado curso{QString(), lectura.requisito};
    if (!curso.requisito.falta)
        curso.codigo = rs.field(QStringLiteral("cod")).toText();
    return curso;
}

bool Alumnos::alumnoElegido(const QString& titulo, const QString& mensaje)
{
    // Checks only that the chooser shows some text, not that the text matches a stored student.
    if (!ComboAlumnos->currentText().isEmpty())
        return true;
    MsgBox(mensaje, QMessageBox::Information, QMessageBox::Ok, titulo);
    ComboAlumnos->setFocus();
    return false;
}

void Alumnos::abrirFamilia()
{
    if (!alumnoElegido(Atencion, QStringLiteral("Debe seleccionar un legajo para ver su familia")))
        return;
    // Pantallas::nueva may return null, and then no window is shown.
    if (auto* familia = Pantallas::nueva<Familia>(LegajoCargado))
        Pantallas::mostrarModal(familia);
}

// The new total shows here only while the same student is loaded.
void Alumnos::abrirSanciones()
{
    if (!alumnoElegido(QStringLiteral("Mensaje del Sistema"), QStringLiteral("Debe seleccionar un Alumno")))
        return;
    auto* sancion = Pantallas::nueva<Sancion>(LegajoCargado);
    if (!sancion)
        return;
    connect(sancion, &Sancion::totalCambiado, this, [this](qint64 legajo, int total) {
        // The total is shown only if it belongs to the student still loaded, compared by legajo.
        if (legajo == LegajoCargado)
            mostrarAmonestaciones(total);
    });
    Pantallas::mostrarModal(sancion);
}

void Alumnos::prepararAlta()
{
    abrirEdicion(true);
    // Clears the chooser so no loaded student seems to be the one being added.
    ComboAlumnos->setEditText(QString());
    limpiarCajas();
    Recordset rs(base());
    // The new family number is one above the highest stored: a highest of 57 gives 58.
    rs.openQuery(QStringLiteral("select max(familia) from alumnos"));
    LegF->setText(QString::number(rs.field(0).toLong() + 1));
    HabilitarCampos();
    LegF->setFocus();
    llenarCursos();
    // Clears whatever the refill left in the course text, so a new student starts with no course
    // named.
    ComboCurso->setEditText(QString());
}

bool Alumnos::prepararModificacion()
{
    if (ComboAlumnos->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un alumno para modificar"), QMessageBox::Information,
               QMessageBox::Ok, QStringLiteral("Atencón"));
        ComboAlumnos->setFocus();
        return false;
    }
    // The course text must be read before llenarCursos refills the combo, because
    // mostrarCursoCargado needs it to restore the same course afterwards.
    const QString curso = ComboCurso->currentText();
    abrirEdicion(false);
    llenarCursos();
    mostrarCursoCargado(curso);
    HabilitarCampos();
    return true;
}

int Alumnos::hermanos(qint64 familia)
{
    Recordset rs(base());
    // Counts the family's students other than the loaded one. After borrar deletes that student,
    // the count is simply those remaining.
    rs.openQuery(QStringLiteral("select count(*) from alumnos where familia = ? and legajo <> ?"),
                 {familia, LegajoCargado});
    return rs.field(0).toInt();
}

void Alumnos::sinElegirParaEliminar()
{
    MsgBox(QStringLiteral("No hay alumno/a seleccionado para eliminar"), QMessageBox::Information, QMessageBox::Ok,
           Atencion);
}

// Removes the loaded student and, when no sibling is left, the family's row;
// nothing else of the student is touched, and the question says so.
QString Alumnos::preguntaEliminar()
{
    const QString texto = ComboAlumnos->currentText();
    Recordset rs(base());
    const CajaDeFila::Lectura nombrado = ComboAlumnos->leer(rs);
    // An empty question comes back unless the chooser names exactly the student that is loaded.
    if (nombrado.requisito.falta || nombrado.clave.toLongLong() != LegajoCargado)
        return {};
    // Stored for borrar and eliminado, which run later without the chooser's row.
    familiaEliminada_ = rs.field(QStringLiteral("familia")).toLong();
    hermanosQuedan_ = hermanos(familiaEliminada_);
    const QString alcance = hermanosQuedan_ > 0
        ? QStringLiteral("Se eliminará el legajo del alumno; los datos de la familia se conservan porque tiene "
                         "hermanos.")
        : QStringLiteral("Se eliminarán el legajo del alumno y los datos de su familia.");
    return QStringLiteral("¿ESTA SEGURO DE ELIMINAR EL ALUMNO?\n\n") + texto + QLatin1Char('\n') + alcance;
}

void Alumnos::borrar()
{
    Recordset rs(base());
    AbrirAlumnoLegajo(rs, LegajoCargado);
    // The course is read before the delete, so CursosAlterados can report the student leaving it
    // ({course, empty}).
    const QString curso = rs.eof() ? QString() : rs.field(QStringLiteral("curso")).toText();
    base().exec(QStringLiteral("delete from alumnos where legajo = ?"), {LegajoCargado});
    // The count is taken again after the delete instead of reusing hermanosQuedan_. Only one
    // familia row goes: the first one with that number, by rowid.
    if (hermanos(familiaEliminada_) == 0)
        base().exec(QStringLiteral("delete from familia where rowid = (select rowid from familia "
                                   "where familia = ? order by rowid limit 1)"),
                    {familiaEliminada_});
    Seguimiento<CursosAlterados>::seguir(base(), {curso, QString()});
}

void Alumnos::eliminado()
{
    // Uses the count taken when the question was asked.
    if (hermanosQuedan_ > 0)
        MsgBox(QStringLiteral("Existen alumnos con legajo de la familia, no se eliminarán los datos de la familia "
                              "mientras existan hermanos"),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
    // The success message appears only when the list could be read again.
    if (ActualizarTrasGuardar([this] { RecargarAlumnos(); }, ListaAlumnos))
        MsgBox(QStringLiteral("El alumno se eliminó con exito"), QMessageBox::Information, QMessageBox::Ok, Atencion);
}

// A student is stored with the code and the description of the course
// "Curso" names, as the course has them.
bool Alumnos::validar()
{
    // A DbError while reading the course is shown and refuses the save before any other check
    // runs.
    CursoNombrado curso{};
    try {
        curso = cursoNombrado();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    // Each entry pairs a failing condition with the box it concerns and its message. For example,
    // an Apellido of only spaces trims to empty and is refused.
    if (!Controles::Cumple(
            {{!numeroNoCero(LegF->text()), LegF, QStringLiteral("Debe colocar un número de Legajo (Familia) válido")},
             {!numeroNoCero(LegI->text()), LegI,
              QStringLiteral("Debe colocar un número de Legajo (Individuo) válido")},
             {Apellido->text().trimmed().isEmpty(), Apellido, QStringLiteral("Debe colocar el Apellido del Alumno")},
             {Nombres->text().trimmed().isEmpty(), Nombres,
              QStringLiteral("Debe colocar el o los Nombres del Alumno")},
             curso.requisito,
             Nacim->editor()->existe(),
             {Nacim->valor().toDate() > QDate::currentDate(), Nacim->editor(),
              QStringLiteral("La fecha de nacimiento no puede ser posterior a la fecha de hoy.")},
             FIngreso->existe(), FEgreso->editor()->existe()},
            Atencion))
        return false;
    // Only a form that passed every check gets the course's own code, so the saved "curso" column
    // matches the course.
    Curso->setText(curso.codigo);
    return true;
}

Valores Alumnos::valores() const
{
    // Both names are normalized through ClavesAlumno before storing. The same values feed nomcomp
    // in agregar.
    const QString apellido = ClavesAlumno::apellido(Apellido->text());
    const QString nombres = ClavesAlumno::nombres(Nombres->text());
    // validar has already refused non-numeric parts. On such text QString::toLongLong and toInt
    // would return 0.
    Valores v{{QStringLiteral("familia"), LegF->text().toLongLong()},
              {QStringLiteral("individuo"), LegI->text().toInt()},
              {QStringLiteral("legajo"), ClavesAlumno::legajo(LegF->text(), LegI->text())},
              {QStringLiteral("apellido"), apellido},
              {QStringLiteral("nombres"), nombres}};
    return v + Enlace::valores(enlaces_);
}

QList<Enlace> Alumnos::enlaces() const
{
    // The five key columns come first, followed by every bound column.
    return QList<Enlace>{Enlace(QStringLiteral("familia"), LegF), Enlace(QStringLiteral("individuo"), LegI),
                         Enlace(QStringLiteral("legajo"), Legajo), Enlace(QStringLiteral("apellido"), Apellido),
                         Enlace(QStringLiteral("nombres"), Nombres)}
        + enlaces_;
}

// The lookup text, the copies the grade and report-card rows carry of the
// student and the sanction total shown follow the row as stored, which may
// hold another PC's changes too.
void Alumnos::derivados(qint64 legajo)
{
    Recordset rs(base());
    AbrirAlumnoLegajo(rs, legajo);
    // No stored row means nothing derived is updated.
    if (rs.eof())
        return;
    CopiaAlumno copia;
    // The copy pairs the number as loaded with the number as saved.
    copia.legajoAnterior = LegajoCargado;
    copia.legajo = legajo;
    copia.apellido = rs.field(QStringLiteral("apellido")).toText();
    copia.nombres = rs.field(QStringLiteral("nombres")).toText();
    copia.curso = rs.field(QStringLiteral("curso")).toText();
    copia.descripCurso = rs.field(QStringLiteral("DescripCurso")).value();
    copia.activo = rs.field(QStringLiteral("activo")).toBool();
    copia.sexo = rs.field(QStringLiteral("sexo")).value();
    copia.egreso = rs.field(QStringLiteral("fegreso")).value();
    // The sanction total is shown again from the stored row, not from the form.
    mostrarAmonestacionesGuardadas(rs);
    const QString nomcomp = ClavesAlumno::nomcomp(copia.apellido, copia.nombres, copia.curso);
    Fila::modificarPor(base(), QStringLiteral("alumnos"), QStringLiteral("legajo"), legajo,
                       {{QStringLiteral("nomcomp"), nomcomp}});
    Seguimiento<CopiaAlumno>::seguir(base(), copia);
    // A course changed here was the loaded one until this save; one changed
    // on another PC meanwhile was followed up by that PC's save.
    Seguimiento<CursosAlterados>::seguir(base(), {cursoCargado_, copia.curso});
    // cursoCargado_ changes only in the after-commit callback, so a save that does not commit
    // leaves the old course for the next attempt.
    base().afterCommit(alGuardar_.guard([this, curso = copia.curso] { cursoCargado_ = curso; }));
}

QString Alumnos::quien() const
{
    return nombreCompleto(Apellido->text(), Nombres->text());
}

// The chooser's entry of a new student, as the rest of the program looks it up.
void Alumnos::agregar(const Valores& valores)
{
    // The apellido and nombres come from the already-normalized values. The course part is the
    // code validar put in Curso.
    const QString nomcomp =
        ClavesAlumno::nomcomp(valorDe(valores, QStringLiteral("apellido")).toString(),
                              valorDe(valores, QStringLiteral("nombres")).toString(), Curso->text());
    Fila::agregar(base(), QStringLiteral("alumnos"),
                  Valores(valores) << qMakePair(QStringLiteral("nomcomp"), QVariant(nomcomp)));
    // Each new student adds a familia row holding its family number, so siblings repeat that
    // number there.
    Fila::agregar(base(), QStringLiteral("familia"),
                  {{QStringLiteral("familia"), valorDe(valores, QStringLiteral("familia"))}});
    // A new student had no course before, so only the course joined is reported.
    Seguimiento<CursosAlterados>::seguir(base(), {QString(), Curso->text()});
    base().afterCommit(alGuardar_.guard([this, curso = Curso->text()] { cursoCargado_ = curso; }));
}

void Alumnos::claveRepetida()
{
    MsgBox(QStringLiteral("Lejajo ya asignado a otro alumno. Modifique el legajo de Familia y/o Individuo e "
                          "intente guardar nuevamente."),
           QMessageBox::Information, QMessageBox::Ok, QStringLiteral("LEGAJO DE ALUMNO DUPLICADO"));
    // The key is composed from the family and individual parts, so focus goes to the family box to
    // change it.
    LegF->setFocus();
}

// Whatever "Solo Activos" shows, the list after a save holds every student.
// A list that could not be read again is told once, as such.
void Alumnos::guardado(bool alta)
{
    // After an add the boxes are only locked. After a modification the whole screen is reloaded
    // first, and a failed reload clears alDia.
    bool alDia = true;
    if (alta)
        BloquearCampos();
    else
        alDia = ActualizarTrasGuardar([this] { RecargarAlumnos(); }, ListaAlumnos);
    if (alDia)
        MsgBox(alta ? QStringLiteral("Se ha agregado un nuevo alumno con éxito")
                    : QStringLiteral("Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver "
                                     "los cambios"),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
    // Browsing comes back before the final refill, so the chooser is enabled when the unfiltered
    // list arrives.
    volverANavegar();
    if (alDia)
        ActualizarTrasGuardar([this] { llenarLista(false); }, ListaAlumnos);
    ComboAlumnos->setFocus();
}

QString Alumnos::nombreCambios() const
{
    return QStringLiteral("el legajo del alumno");
}

void Alumnos::volverANavegar()
{
    // Disables the data frame and the Guardar/Cancelar bar, re-enables all three Toolbar2 actions
    // and unlocks the chooser.
    FrameLegajos->setEnabled(false);
    Toolbar1->setEnabled(false);
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar}, true);
    ComboAlumnos->setEnabled(true);
}

void Alumnos::cancelar()
{
    volverANavegar();
    ComboAlumnos->setEditText(QString());
    // Unlike RecargarAlumnos, the frame is enabled again here while BloquearCampos still leaves
    // each field locked.
    FrameLegajos->setEnabled(true);
    limpiarCajas();
    ComboAlumnos->setFocus();
    BloquearCampos();
}
