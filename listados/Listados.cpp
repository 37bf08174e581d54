/*
 * Builds the course listings screen: a kind chooser, course, order and subject boxes, three report
 * lists and a documentation panel, with print and close buttons. TipoListado is the shared state:
 * 1 selects the course list, 4 the attendance list, TipoDocumentacion the panel, and every other
 * kind the grades list. Choosing a kind clears everything, shows the matching view and reloads the
 * courses. Choosing a course reads its students, in the chosen order and optionally only active
 * ones, into that view. Grade kinds also load the course's subject slots, and choosing a slot
 * shows its teacher.
 */
#include "listados/Listados.h"
#include "common/NombreCompleto.h"
#include "listados/TiposListado.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "institucion/ListaCursos.h"
#include "notas/EleccionImpresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The dark blue of the small captions over the right-hand boxes.
const QColor AzulOscuro(0, 0, 128);

// The caption over a box, dark blue as the screen's small captions are.
QLabel* leyenda(QWidget* padre, const QString& nombre, const QString& texto)
{
    QLabel* l = Controles::etiqueta(padre, nombre, texto);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(AzulOscuro.name()));
    return l;
}

// A box the layout keeps room for while it is hidden, so the others never jump.
template <typename T>
T* conLugar(T* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    return w;
}

ListaReporte::Columna centrada(const QString& titulo, int ancho)
{
    return {titulo, ancho, Qt::AlignHCenter};
}

// The hidden key column, the running number and the name every preview starts with.
QList<ListaReporte::Columna> columnasComunes(int anchoNombre)
{
    // The legajo column has width 0, so it holds the key without showing; llenarLista passes
    // values in this order: legajo, running number, name.
    return {{QStringLiteral("legajo"), 0, Qt::AlignLeft, QStringLiteral("legajo")},
            {QStringLiteral("N°"), 52, Qt::AlignHCenter, QStringLiteral("numero")},
            {QStringLiteral("Apellido y Nombre"), anchoNombre, Qt::AlignLeft, QStringLiteral("nombre")}};
}

ListaReporte* nuevaListaCurso(QWidget* padre)
{
    QList<ListaReporte::Columna> columnas = columnasComunes(416);
    // llenarLista fills values only up to D.N.I., so the five numbered columns stay blank on
    // screen.
    columnas << ListaReporte::Columna{QStringLiteral("D.N.I."), 169, Qt::AlignHCenter, QStringLiteral("dni")};
    for (int i = 1; i <= 5; ++i)
        columnas << centrada(QString::number(i), 118);
    return new ListaReporte(QStringLiteral("ListaCurso"), columnas, padre);
}

ListaReporte* nuevaListaNotas(QWidget* padre)
{
    QList<ListaReporte::Columna> columnas = columnasComunes(428);
    const char* trimestres[] = {"1°Trim.", "2°Trim", "3°Trim."};
    // Each trimester gets three 40-wide mark columns followed by its own total column, so 12
    // columns in all before the four final ones.
    for (const char* trimestre : trimestres) {
        for (int i = 1; i <= 3; ++i)
            columnas << centrada(QString::number(i), 40);
        columnas << centrada(QString::fromUtf8(trimestre), 110);
    }
    for (const char* nota : {"Prom.", "Dic.", "Mar.", "N.Final"})
        columnas << centrada(QLatin1String(nota), 99);
    return new ListaReporte(QStringLiteral("ListaNotas"), columnas, padre);
}

ListaReporte* nuevaListAsis(QWidget* padre)
{
    QList<ListaReporte::Columna> columnas = columnasComunes(428);
    // Ten day columns; the last one is wider, 87 against 73.
    for (int dia = 1; dia <= 10; ++dia)
        columnas << centrada(QStringLiteral("Día%1").arg(dia), dia == 10 ? 87 : 73);
    return new ListaReporte(QStringLiteral("ListAsis"), columnas, padre);
}

}

Listados::Listados(QWidget* parent)
    : Pantalla(QStringLiteral("Listados"), parent)
{
    setWindowTitle(QStringLiteral("Listados"));
    setSizeGripEnabled(true);
    // The widgets are built first, because the print button registered next and the state set by
    // inicializar both need them.
    construir();
    RegistrarBotonesDeImpresion(this, {btonImprimir});
    inicializar();
}

void Listados::construir()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(construirCabecera());

    ListaCurso = nuevaListaCurso(this);
    ListaNotas = nuevaListaNotas(this);
    ListAsis = nuevaListAsis(this);
    FrameDocu = construirPlanilla();
    // All four views share the stretch; LimpiarListados hides them all and only the current kind's
    // view is shown again.
    for (QWidget* w : {static_cast<QWidget*>(ListaCurso), static_cast<QWidget*>(ListaNotas),
                       static_cast<QWidget*>(ListAsis), static_cast<QWidget*>(FrameDocu)})
        raiz->addWidget(w, 1);

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setStyleSheet(QStringLiteral("color: red;"));
    raiz->addWidget(Line1);
    raiz->addWidget(construirBotones(), 0, Qt::AlignHCenter);

    // A confirmed kind rebuilds the screen; course, subject and print go through conAviso like it.
    Guardia::alElegir(TipodeListados, this, conAviso(this, &Listados::elegirTipo));
    // A kind typed changes the screen as a kind picked does, once confirmed.
    CajaDeLista::leerAlConfirmar(TipodeListados, QStringLiteral("Tipo de Listado"),
                                 QStringLiteral("Debe elegir el tipo de listado de la lista"));
    Guardia::alElegir(Combo1, this, conAviso(this, &Listados::elegirCurso));
    Guardia::alElegir(Combo3, this, conAviso(this, &Listados::elegirMateria));
    Guardia::alPulsar(btonImprimir, this, conAviso(this, &Listados::imprimir));
    Guardia::alCerrar(btonCerrar, this);
    // Wide enough for the checklist's five documents beside a full name.
    resize(1040, 520);
}

// The kind band on the left, the course, order and subject boxes on the right.
QWidget* Listados::construirCabecera()
{
    auto* cabecera = new QWidget(this);
    auto* rejilla = new QGridLayout(cabecera);
    rejilla->setContentsMargins(0, 0, 0, 0);

    auto* Frame1 = new QFrame(cabecera);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette gris = Frame1->palette();
    gris.setColor(QPalette::Window, palette().color(QPalette::Dark));
    gris.setColor(QPalette::WindowText, Qt::white);
    Frame1->setPalette(gris);
    auto* banda = new QVBoxLayout(Frame1);
    QLabel* Label3 = Controles::etiqueta(Frame1, QStringLiteral("Label3"), QStringLiteral("Tipo de Listado"));
    // The kind band uses a bold caption and its own plain palette and font on the chooser, so the
    // grey band colours do not reach the list.
    Label3->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    TipodeListados = Controles::combo(Frame1, QStringLiteral("TipodeListados"), {});
    for (const TipoDeListado& t : TiposListado)
        TipodeListados->addItem(QString::fromUtf8(t.entrada));
    TipodeListados->setCurrentIndex(0);
    TipodeListados->setPalette(QPalette());
    TipodeListados->setFont(QFont(QStringLiteral("Arial"), 9));
    TipodeListados->setMinimumContentsLength(36);
    banda->addWidget(Label3);
    banda->addWidget(TipodeListados);

    LbelTitulo = Controles::etiqueta(cabecera, QStringLiteral("LbelTitulo"), QStringLiteral("Planilla Por Curso"));
    LbelTitulo->setAlignment(Qt::AlignCenter);
    LbelTitulo->setFont(QFont(QStringLiteral("Arial"), 15, QFont::Bold));
    LbelTitulo->setStyleSheet(QStringLiteral("color: #008000;"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1);
    izquierda->addWidget(LbelTitulo);
    rejilla->addLayout(izquierda, 0, 0);

    auto* derecha = new QGridLayout;
    Label1 = leyenda(cabecera, QStringLiteral("Label1"), QStringLiteral("Seleccione el  Curso"));
    Combo1 = new QComboBox(cabecera);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(30);
    derecha->addWidget(Label1, 0, 0, 1, 3);
    derecha->addWidget(Combo1, 1, 0, 1, 3);

    derecha->addWidget(leyenda(cabecera, QStringLiteral("Label2"), QStringLiteral("Orden")), 2, 0);
    // The order options come from Elecciones; boys then girls is the starting choice.
    Combo2 = Controles::combo(cabecera, QStringLiteral("Combo2"), Elecciones::textosOrden());
    Combo2->setCurrentText(Elecciones::texto(OrdenAlumnos::VaronMujer));
    SoloActivos = new QCheckBox(QStringLiteral("Sólo Activos"), cabecera);
    SoloActivos->setObjectName(QStringLiteral("SoloActivos"));
    SoloActivos->setChecked(true);
    derecha->addWidget(Combo2, 3, 0);
    derecha->addWidget(SoloActivos, 3, 1);

    // The subject and teacher boxes start hidden but keep their room, so showing them for grade
    // kinds does not move the other boxes.
    Lmateria = conLugar(leyenda(cabecera, QStringLiteral("Lmateria"), QStringLiteral("Asignatura:")));
    Combo3 = conLugar(new QComboBox(cabecera));
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setMinimumContentsLength(22);
    LDocente = conLugar(leyenda(cabecera, QStringLiteral("LDocente"), QStringLiteral("Docente:")));
    Docente = conLugar(Controles::caja(cabecera, QStringLiteral("Docente")));
    derecha->addWidget(Lmateria, 4, 0);
    derecha->addWidget(LDocente, 4, 1, 1, 2);
    derecha->addWidget(Combo3, 5, 0);
    derecha->addWidget(Docente, 5, 1, 1, 2);
    derecha->setColumnStretch(0, 3);
    derecha->setColumnStretch(1, 1);
    derecha->setColumnStretch(2, 1);
    rejilla->addLayout(derecha, 0, 1);
    rejilla->setColumnStretch(1, 1);

    // Only the order chooser and the teacher box get the tooltip-base background.
    const QString amarillo = QStringLiteral("QComboBox:editable, QLineEdit { background: palette(tool-tip-base); }");
    for (QWidget* w : {static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Docente)})
        w->setStyleSheet(amarillo);
    return cabecera;
}

QWidget* Listados::construirBotones()
{
    auto* celda = new QWidget(this);
    auto* rejilla = new QGridLayout(celda);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(40);
    btonImprimir = Controles::botonConLeyenda(celda, rejilla, QStringLiteral("btonImprimir"),
                                              QStringLiteral("Imprimir"), 0, 0, Iconos::de(Iconos::Imprimir));
    btonCerrar = Controles::botonConLeyenda(celda, rejilla, QStringLiteral("btonCerrar"), QStringLiteral("Cerrar"), 0,
                                            1, Iconos::de(Iconos::Cerrar));
    // The captions made by botonConLeyenda are renamed to the lbel names the rest of the program
    // looks them up by.
    celda->findChild<QLabel*>(QStringLiteral("btonImprimirLeyenda"))->setObjectName(QStringLiteral("lbelImprimir"));
    celda->findChild<QLabel*>(QStringLiteral("btonCerrarLeyenda"))->setObjectName(QStringLiteral("lbelCerrar"));
    fijarPrincipal(btonImprimir);
    Controles::conTecla(btonImprimir, Iconos::Imprimir);
    return celda;
}

// The opening state, which Cancelar brings back.
void Listados::inicializar()
{
    // Hides and empties every view and the course list, then reloads the courses and shows the
    // course list as kind 1.
    LimpiarListados();
    CargarCursosListado();
    ListaCurso->show();
    TipoListado = 1;
    TipoDocu->setCurrentIndex(0);
    PlanillaModificada = false;
}

void Listados::LimpiarListados()
{
    for (QWidget* w : {static_cast<QWidget*>(ListaCurso), static_cast<QWidget*>(ListaNotas),
                       static_cast<QWidget*>(FrameDocu), static_cast<QWidget*>(ListAsis)})
        w->hide();
    ListaCurso->clear();
    ListaNotas->clear();
    ListAsis->clear();
    Docente->clear();
    // The subject box is only hidden here; cargarMaterias refills it when a grades course is
    // chosen.
    for (QWidget* w : {static_cast<QWidget*>(Combo3), static_cast<QWidget*>(Docente),
                       static_cast<QWidget*>(LDocente), static_cast<QWidget*>(Lmateria)})
        w->hide();
    Combo1->clear();
}

void Listados::CargarCursosListado()
{
    // On a database error the course chooser stays empty, since LimpiarListados cleared it.
    try {
        LlenarComboCursos(Combo1);
    } catch (const DbError& error) {
        MostrarErrorBase(error);
    }
}

QList<Listados::Alumno> Listados::BuscarAlumnosCurso()
{
    Recordset rs(Module1::BaseDatos);
    // The course is found by the id held as the chooser's item data; CodCursoListado is set here,
    // and cargarMaterias reads it afterwards.
    AbrirCursoId(rs, Combo1->currentData().toLongLong());
    if (rs.eof())
        throw DbError::delPrograma(QStringLiteral("El curso elegido ya no existe."));
    CodCursoListado = rs.field(QStringLiteral("cod")).toText();

    AbrirAlumnosCurso(rs, CodCursoListado, Elecciones::orden(Combo2->currentText()), SoloActivos->isChecked());
    QList<Alumno> alumnos;
    for (; !rs.eof(); rs.moveNext()) {
        Alumno a;
        a.legajo = rs.field(QStringLiteral("legajo")).toLong();
        a.nombre = nombreCompleto(rs);
        a.dni = rs.field(QStringLiteral("dni")).toText();
        a.curso = rs.field(QStringLiteral("curso")).toText();
        // Five documents per student, docum1 to docum5; a delivery mark counts only when it is set
        // and true, while marcaAlmacenada keeps the stored value, null included.
        for (int k = 0; k < 5; ++k) {
            a.documento[k] = rs.field(QStringLiteral("docum%1").arg(k + 1)).toText();
            const Field entregado = rs.field(QStringLiteral("docum%1ok").arg(k + 1));
            a.entregado[k] = !entregado.isNull() && entregado.toBool();
            a.marcaAlmacenada[k] = entregado.value();
        }
        alumnos << a;
    }
    return alumnos;
}

ListaReporte* Listados::listaDelTipo() const
{
    // Kind 1 is the course list, kind 4 attendance, and every other kind, the grade kinds
    // included, uses the grades list.
    if (TipoListado == 1)
        return ListaCurso;
    if (TipoListado == 4)
        return ListAsis;
    return ListaNotas;
}

void Listados::elegirTipo()
{
    // The typed or picked text is looked up among the entries; a text that matches none, or a
    // match past CantidadTiposListado, leaves the screen unchanged.
    const int indice = TipodeListados->findText(TipodeListados->currentText());
    if (indice < 0 || indice >= CantidadTiposListado)
        return;
    editorDocu->confirmar();
    // Entries count from 1, so the first entry is kind 1.
    TipoListado = indice + 1;
    LbelTitulo->setText(QString::fromUtf8(TiposListado[indice].titulo));
    LimpiarListados();
    if (TipoListado == TipoDocumentacion) {
        FrameDocu->show();
        PrepararPlanillaDocu();
    } else {
        listaDelTipo()->show();
    }
    // Courses are read again because LimpiarListados emptied the chooser; a course has to be
    // picked anew for the new kind.
    CargarCursosListado();
}

void Listados::elegirCurso()
{
    // The teacher shown belonged to a subject of the course before, so it is cleared and hidden.
    Docente->clear();
    Docente->hide();
    LDocente->hide();
    QList<Alumno> alumnos;
    try {
        alumnos = BuscarAlumnosCurso();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // The documentation kind fills its panel instead of a list.
    if (TipoListado == TipoDocumentacion) {
        CargarPlanilla(alumnos);
        return;
    }
    // Grade kinds load the subject slots of the course just read, using the CodCursoListado that
    // BuscarAlumnosCurso set.
    if (esPlanillaDeNotas(TipoListado)) {
        Combo3->show();
        Lmateria->show();
        cargarMaterias();
    }
    // Only kind 1 shows the D.N.I.; kind 4, for example, fills ListAsis without it.
    llenarLista(listaDelTipo(), alumnos, TipoListado == 1);
}

void Listados::llenarLista(ListaReporte* lista, const QList<Alumno>& alumnos, bool conDni)
{
    lista->clear();
    int numero = 0;
    for (const Alumno& a : alumnos) {
        // Students are numbered 1, 2, 3 in the order read, and the legajo is both the row key and
        // the hidden first column.
        QVariantList valores{a.legajo, QString::number(++numero), a.nombre};
        if (conDni)
            valores << a.dni;
        lista->agregar(a.legajo, valores);
    }
    // The first student is selected whenever there is one.
    if (!lista->vacia())
        lista->setCurrentItem(lista->topLevelItem(0));
}

// The course's slots that hold a subject, each by its place, a subject of
// two slots shown with each one's teacher; none stays chosen.
void Listados::cargarMaterias()
{
    QStringList materias;
    QVariantList ranuras;
    QStringList docentes;
    try {
        Recordset rs(Module1::BaseDatos);
        AbrirMateriasCurso(rs, CodCursoListado);
        for (; !rs.eof(); rs.moveNext()) {
            // Each slot contributes its text, its place as the item data, and its teacher; slots
            // read before a database error still go into the box.
            materias << rs.field(QStringLiteral("asignacion")).toText();
            ranuras << rs.field(QStringLiteral("ordenmat")).value();
            docentes << rs.field(QStringLiteral("docente")).toText();
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
    }
    CajaDeFila::llenar(Combo3, QStringLiteral("Asignatura"), materias, ranuras, docentes);
}

// The teacher of the slot chosen; empty when the slot has none or is gone.
void Listados::elegirMateria()
{
    LDocente->show();
    Docente->show();
    try {
        Recordset rs(Module1::BaseDatos);
        // The slot is looked up by course id and the chosen slot's place from Combo3's item data.
        AbrirRanura(rs, Combo1->currentData().toLongLong(), Combo3->currentData());
        Docente->setText(rs.eof() ? QString() : rs.field(QStringLiteral("docente")).toText());
    } catch (const DbError& error) {
        Docente->clear();
        MostrarErrorBase(error);
    }
}

void Listados::Cancelar()
{
    // Cancel returns the screen to its opening state with the course list and the first kind.
    editorDocu->confirmar();
    inicializar();
    LbelTitulo->setText(QStringLiteral("Planilla por Curso"));
    TipodeListados->setCurrentIndex(0);
}
