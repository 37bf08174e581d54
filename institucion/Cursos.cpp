/*
 * Builds and drives the course screen. In the courses tab, a course list, a course editor and a
 * slot grid share one grid cell, and visibility decides which one shows. The other tab holds the
 * subject catalogue. Toolbar presses are dispatched by index to nuevo, modificar, eliminar and
 * asignarMaterias. guardar validates the form, builds the course code from year, letter and
 * section code, and has escribir write the course and its slot rows in one transaction. A
 * modification is checked against the row as loaded and is refused if it changed meanwhile. The
 * Pantalla overrides report, save or discard whichever editor holds changes.
 */
#include "institucion/Cursos.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/CatalogoAsignaturas.h"
#include "institucion/Frame5.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString TituloCursos = QStringLiteral("Cursos");
const QString TablaCursos = QStringLiteral("cursos");
const QString TablaSlots = QStringLiteral("asignamat");
const QString SinElegir = QStringLiteral("Debe seleccionar un curso de la lista");
const QString LeyendaSeccion = QStringLiteral("Sección");
const QString LeyendaModalidad = QStringLiteral("Modalidad");

// These are the indices alPulsar receives and habilitar takes; 4 is unused, and Correlatividades
// has no entry, so pressing it reaches the default case and does nothing.
enum Boton { Nuevo = 1, Modificar = 2, Eliminar = 3, AsignarMaterias = 5 };

void avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, Atencion);
}

// A section whose first modality is empty offers none.
QStringList modalidadesDe(Recordset& seccion)
{
    // Example: modalidad1 "Ciencias" with modalidad2 and modalidad3 empty gives a list of three,
    // two of them empty; only an empty modalidad1 gives an empty list.
    const QString primera = seccion.field(QStringLiteral("modalidad1")).toText();
    if (primera.isEmpty())
        return {};
    return {primera, seccion.field(QStringLiteral("modalidad2")).toText(),
            seccion.field(QStringLiteral("modalidad3")).toText()};
}

}

Cursos::Cursos(QWidget* parent) : Pantalla(QStringLiteral("Cursos"), parent)
{
    setWindowTitle(QStringLiteral("Asignaturas y Cursos"));
    construir();
    CargarListaCursos();
    CentrarFormulario(this);
}

void Cursos::construir()
{
    auto* FrameTitulo = new QFrame(this);
    FrameTitulo->setObjectName(QStringLiteral("FrameTitulo"));
    FrameTitulo->setFrameShape(QFrame::StyledPanel);
    LabelTitulo = Controles::etiqueta(FrameTitulo, QStringLiteral("LabelTitulo"), TituloCursos);
    LabelTitulo->setAlignment(Qt::AlignCenter);
    QFont grande = LabelTitulo->font();
    // The title font is eight points larger than the label's default.
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    LabelTitulo->setFont(grande);
    LabelTitulo->setStyleSheet(QStringLiteral("color: #0000c0;"));
    (new QVBoxLayout(FrameTitulo))->addWidget(LabelTitulo);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    Frame1 = construirCursos();
    Frame2 = new CatalogoAsignaturas(TabStrip1);
    TabStrip1->addTab(Frame1, TituloCursos);
    TabStrip1->addTab(Frame2, QStringLiteral("Asignaturas"));
    // Switching tabs reloads the list of whichever tab comes to the front (see alCambiarPestania).
    Guardia::alCambiarPagina(TabStrip1, this, conAviso(this, &Cursos::alCambiarPestania));

    QToolButton* cerrar = nullptr;
    QWidget* cierre = Controles::botonCerrar(this, QStringLiteral("btonCerrar"), &cerrar);
    if (auto* leyenda = cierre->findChild<QLabel*>())
        leyenda->setObjectName(QStringLiteral("lbelCerrar"));
    Guardia::alCerrar(cerrar, this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(FrameTitulo);
    raiz->addWidget(TabStrip1, 1);
    raiz->addWidget(cierre, 0, Qt::AlignRight);
    resize(1000, 680);
}

// The editor and the slot grid lie over the list, in the same place.
QWidget* Cursos::construirCursos()
{
    auto* marco = new QWidget(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    Toolbar2 = new BarraHerramientas(QStringLiteral("Toolbar2"), marco);
    Toolbar2->agregar(QStringLiteral("Nuevo"), QStringLiteral("Agregar Curso Nuevo"), Iconos::Nuevo);
    Toolbar2->agregar(QStringLiteral("Modificar"), QStringLiteral("Modificar Curso"), Iconos::Modificar);
    Toolbar2->agregar(QStringLiteral("Eliminar"), QStringLiteral("Eliminar Curso"), Iconos::Eliminar);
    Toolbar2->separador();
    Toolbar2->agregar(QStringLiteral("Asignar Materias"), QStringLiteral("Asigna Materias al Curso"),
                      style()->standardIcon(QStyle::SP_FileDialogListView));
    Toolbar2->separador();
    Toolbar2->agregar(QStringLiteral("Correlatividades"), QStringLiteral("Correlatividades"),
                      style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Guardia::alPulsar(Toolbar2, this, conAviso(this, &Cursos::alPulsar));

    // The id column has width 0, so it is out of sight but still travels with each row.
    ListCursos = new ListaReporte(
        QStringLiteral("ListCursos"),
        {{QStringLiteral("id"), 0, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Cod.Curso"), 80, Qt::AlignHCenter, QStringLiteral("cod")},
         {QStringLiteral("Curso"), 260, Qt::AlignLeft, QStringLiteral("descrip")},
         {QStringLiteral("Turno"), 90, Qt::AlignHCenter, QStringLiteral("turno")},
         {QStringLiteral("S "), 30, Qt::AlignRight, QStringLiteral("codseccion")},
         {QStringLiteral("Sección"), 160, Qt::AlignLeft, QStringLiteral("nombreseccion")},
         {QStringLiteral("Modalidad"), 160, Qt::AlignLeft, QStringLiteral("modalidad")}},
        marco);
    Frame3 = construirEditor();
    grilla_ = new Frame5(marco);
    connect(grilla_, &Frame5::cerrado, this, &Cursos::alCerrarGrilla);

    // All three widgets sit in cell 0,0. The editor is aligned top-left so it covers only its own
    // size, and show, hide and raise decide which one is seen.
    auto* lugar = new QGridLayout;
    lugar->addWidget(ListCursos, 0, 0);
    lugar->addWidget(Frame3, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    lugar->addWidget(grilla_, 0, 0);
    auto* raiz = new QVBoxLayout(marco);
    raiz->addWidget(Toolbar2);
    raiz->addLayout(lugar, 1);
    return marco;
}

QWidget* Cursos::construirEditor()
{
    auto* editor = new QFrame(this);
    editor->setObjectName(QStringLiteral("Frame3"));
    editor->setAutoFillBackground(true);
    TextCodCur = Controles::caja(editor, QStringLiteral("TextCodCur"));
    TextCodCur->setEnabled(false);
    ComboAnio = new QComboBox(editor);
    ComboAnio->setObjectName(QStringLiteral("ComboAnio"));
    // Years 1 to 9. Index -1 leaves the box blank until one is picked, and validar refuses a blank
    // year.
    for (int anio = 1; anio <= 9; ++anio)
        ComboAnio->addItem(QString::number(anio));
    ComboAnio->setCurrentIndex(-1);
    ComboIdent = Controles::combo(editor, QStringLiteral("ComboIdent"),
                                  {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                   QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G"), QStringLiteral("H")});
    DescripCurso = Controles::caja(editor, QStringLiteral("DescripCurso"));
    DescripCurso->setToolTip(QStringLiteral("Por Ej:  Primer Año \"B\" Secundaria"));
    ComboTurno = Controles::combo(editor, QStringLiteral("ComboTurno"),
                                  {QStringLiteral("Mañana"), QStringLiteral("Tarde"), QStringLiteral("Vespertino")});
    ComboSeccion = Controles::combo(editor, QStringLiteral("ComboSeccion"), {});
    Guardia::alElegir(ComboSeccion, this, conAviso(this, &Cursos::elegirSeccion));
    ComboModalid = Controles::combo(editor, QStringLiteral("ComboModalid"), {});
    // Lsecc and Id are hidden. Lsecc holds the chosen section's code, saved as codseccion and used
    // as the course code's suffix; Id only shows the id being edited.
    Lsecc = Controles::caja(editor, QStringLiteral("Lsecc"));
    Lsecc->hide();
    Id = Controles::caja(editor, QStringLiteral("Id"));
    Id->hide();
    BtonCancela = Controles::boton(editor, QStringLiteral("BtonCancela"), QStringLiteral("Cancelar"));
    BtonModifica = Controles::boton(editor, QStringLiteral("BtonModifica"), QStringLiteral("Agregar"));
    Guardia::alPulsar(BtonCancela, this, &Cursos::cancelar);
    Guardia::alPulsar(BtonModifica, this, conAviso(this, &Cursos::guardar));
    Controles::conTecla(BtonModifica, Iconos::Guardar);
    Controles::conTecla(BtonCancela, Iconos::Cancelar);

    auto* rejilla = new QGridLayout(editor);
    // Each pair becomes a label in column 0 and its box in column 1, one row per pair; the button
    // row goes below them, at row cajas.size().
    const QList<QPair<const char*, QWidget*>> cajas{
        {"Cod.", TextCodCur},   {"Año", ComboAnio},          {"Identif.", ComboIdent},
        {"Descripcion del Curso", DescripCurso}, {"Turno", ComboTurno}, {"Sección", ComboSeccion},
        {"Modalidad", ComboModalid}};
    for (int i = 0; i < cajas.size(); ++i) {
        rejilla->addWidget(new QLabel(QString::fromUtf8(cajas[i].first), editor), i, 0);
        rejilla->addWidget(cajas[i].second, i, 1);
    }
    rejilla->setColumnMinimumWidth(1, 420);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(BtonCancela);
    pie->addWidget(BtonModifica);
    rejilla->addLayout(pie, cajas.size(), 0, 1, 2);
    return editor;
}

// The code is not typed: it is built from the year, the letter and the
// section code at every save.
QList<Enlace> Cursos::enlaces() const
{
    // Each Enlace binds a cursos column to a box. valores writes in this order, and modificar
    // reads in this order.
    return {Enlace(QStringLiteral("cod"), TextCodCur),       Enlace(QStringLiteral("anio"), ComboAnio),
            Enlace(QStringLiteral("identif"), ComboIdent),   Enlace(QStringLiteral("descrip"), DescripCurso),
            Enlace(QStringLiteral("turno"), ComboTurno),     Enlace(QStringLiteral("nombreseccion"), ComboSeccion),
            Enlace(QStringLiteral("modalidad"), ComboModalid), Enlace(QStringLiteral("codseccion"), Lsecc)};
}

void Cursos::CargarListaCursos()
{
    LabelTitulo->setText(TituloCursos);
    TabStrip1->setCurrentWidget(Frame1);
    mostrarEditor(false);
    // Even when loading fails, the list is brought into view below, with whatever it then holds.
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(TablaCursos);
        ListCursos->llenar(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    // The list in view again, whichever editor lay over it.
    ListCursos->show();
    grilla_->hide();
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar, AsignarMaterias}, true);
}

void Cursos::mostrarEditor(bool visible)
{
    Frame3->setVisible(visible);
    if (visible)
        Frame3->raise();
}

void Cursos::alCambiarPestania(int indice)
{
    // The tab is identified by its widget, not its index, so reordering the tabs keeps this test
    // right.
    if (TabStrip1->widget(indice) == Frame1) {
        CargarListaCursos();
    } else {
        LabelTitulo->setText(QStringLiteral("Asignaturas"));
        Frame2->ocultarEdicion();
        Frame2->CargarListaAsignaturas();
    }
}

void Cursos::alPulsar(int indice)
{
    switch (indice) {
    case Nuevo:
        nuevo();
        break;
    case Modificar:
        modificar();
        break;
    case Eliminar:
        eliminar();
        break;
    case AsignarMaterias:
        asignarMaterias();
        break;
    default:
        break;
    }
}

// The year and the shift keep what they showed last.
void Cursos::nuevo()
{
    // The mode is set first, because guardar and cancelar branch on it.
    ModoCurso = Modo::Agregando;
    cargarSecciones();
    mostrarEditor(true);
    Toolbar2->habilitar({Modificar, Eliminar, AsignarMaterias}, false);
    BtonModifica->setText(QStringLiteral("Agregar"));
    ListCursos->hide();
    ComboModalid->setEnabled(true);
    TextCodCur->clear();
    DescripCurso->clear();
    Lsecc->clear();
    for (QComboBox* combo : {ComboIdent, ComboSeccion, ComboModalid})
        combo->setEditText(QString());
    // The blank form is snapshotted after clearing, so cambiosPendientes reports nothing until the
    // user types or picks something.
    alEditar_ = Enlace::valores(enlaces());
    Foco::enElFormulario(Enlace::controles(enlaces()));
}

// The modality list is the course's section's; the stored modality shows as
// stored, for the save to judge.
void Cursos::modificar()
{
    QTreeWidgetItem* fila = ListCursos->elegida(QStringLiteral("No existen cursos para modificar"), SinElegir);
    if (!fila)
        return;
    ModoCurso = Modo::Modificando;
    QString seccion;
    Valores almacenados;
    try {
        Recordset rs(Module1::BaseDatos);
        // Another PC may have deleted the course since the list was filled. In that case the list
        // is reloaded instead of opening the editor.
        if (!Fila::abrir(rs, TablaCursos, ListaReporte::id(fila))) {
            MsgBox(QStringLiteral("El curso elegido ya no existe"), QMessageBox::Information);
            CargarListaCursos();
            return;
        }
        for (const Enlace& e : enlaces()) {
            e.mostrar(rs.field(e.columna()));
            // almacenados keeps the values as stored, not as the boxes show them, so cursoCargado_
            // can later tell whether the row changed.
            almacenados << qMakePair(e.columna(), rs.field(e.columna()).value());
        }
        cursoCargadoNombre_ = rs.field(QStringLiteral("descrip")).toText();
        seccion = rs.field(QStringLiteral("nombreseccion")).toText();
        IdCursoEdicion = rs.field(QStringLiteral("id")).toLong();
        Id->setText(QString::number(IdCursoEdicion));
        // cargarSecciones clears the box and sets index -1, so the stored section name has to be
        // written back after it.
        cargarSecciones();
        ComboSeccion->setEditText(seccion);
        Recordset deLaSeccion(Module1::BaseDatos);
        // The section is looked up by the name now in the box. If none matches, no modalities are
        // offered, but the stored modality text stays in view for validar to judge.
        const CajaDeFila::Lectura nombrada =
            CajaDeFila::leerFila(ComboSeccion, LeyendaSeccion, QString(), deLaSeccion,
                                 CajaDeFila::Filas(QStringLiteral("secciones")));
        ofrecerModalidades(nombrada.requisito.falta ? QStringList() : modalidadesDe(deLaSeccion), false);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    BtonModifica->setText(QStringLiteral("Modificar"));
    ListCursos->hide();
    Toolbar2->habilitar({Nuevo, Eliminar, AsignarMaterias}, false);
    mostrarEditor(true);
    // Both snapshots are taken after the boxes are filled. Only later edits count as changes, and
    // cursoCargado_ pairs the stored row with what the form would write now, using the code as
    // shown.
    alEditar_ = Enlace::valores(enlaces());
    cursoCargado_.cargar(almacenados, valores(TextCodCur->text()));
    Foco::enElFormulario(Enlace::controles(enlaces()));
}

// The sections by name, each keeping its id for the lookup of its code and
// modalities.
void Cursos::cargarSecciones()
{
    Recordset rs(Module1::BaseDatos);
    rs.openTable(QStringLiteral("secciones"));
    ComboSeccion->clear();
    for (; !rs.eof(); rs.moveNext())
        ComboSeccion->addItem(rs.field(QStringLiteral("nombreseccion")).toText(),
                              rs.field(QStringLiteral("id")).toLong());
    ComboSeccion->setCurrentIndex(-1);
}

// The modality typed or picked stays when the section chosen offers it, so
// choosing the section the course has, or passing through its box, changes
// nothing.
void Cursos::elegirSeccion(int indice)
{
    try {
        Recordset rs(Module1::BaseDatos);
        // The item data set in cargarSecciones is the section id. A section deleted meanwhile is
        // reported, and Lsecc and the modality list are left as they were.
        if (!Fila::abrir(rs, QStringLiteral("secciones"), ComboSeccion->itemData(indice).toLongLong())) {
            MsgBox(QStringLiteral("La sección elegida ya no existe"), QMessageBox::Information);
            return;
        }
        // This code later becomes the end of the course code.
        Lsecc->setText(rs.field(QStringLiteral("codseccion")).toText());
        ofrecerModalidades(modalidadesDe(rs), true);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

// The box stays open to a text the section does not offer, so that it can be
// mended.
void Cursos::ofrecerModalidades(const QStringList& modalidades, bool alElegir)
{
    if (alElegir)
        CajaDeLista::cambiarLista(ComboModalid, modalidades);
    else
        CajaDeLista::ofrecer(ComboModalid, modalidades);
    // Example: a section whose modalidad1 is empty offers nothing, so the box is disabled unless
    // it already shows text, as a stored modality would.
    ComboModalid->setEnabled(ComboModalid->count() > 0 || !ComboModalid->currentText().trimmed().isEmpty());
}

void Cursos::cancelar()
{
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar, AsignarMaterias}, true);
    mostrarEditor(false);
    ListCursos->show();
    // Focus goes back to the toolbar button that opened the editor, chosen by the mode.
    Foco::trasCancelar(Toolbar2->boton(ModoCurso == Modo::Agregando ? Nuevo : Modificar), ListCursos);
}

// The course names the section "Sección" names now: its code, which the
// course's code ends in, and its own name; and one of that section's
// modalities, by its own name, or none: a first year has no orientation yet.
bool Cursos::validar()
{
    bool numero = false;
    // toInt with its flag: "3" passes, while blank text from index -1 fails and brings up the year
    // message.
    ComboAnio->currentText().toInt(&numero);
    Recordset rs(Module1::BaseDatos);
    CajaDeFila::Lectura seccion;
    Controles::Requisito modalidad{false, ComboModalid, QString()};
    try {
        seccion = CajaDeFila::leerFila(ComboSeccion, LeyendaSeccion,
                                       QStringLiteral("Debe seleccionar una sección de la lista"), rs,
                                       CajaDeFila::Filas(QStringLiteral("secciones")));
        // The modality is read only when the section name matched a row. It is read as optional,
        // so an empty modality passes, and it is checked against the list just offered from that
        // section.
        if (!seccion.requisito.falta) {
            ofrecerModalidades(modalidadesDe(rs), false);
            modalidad = CajaDeLista::leerOpcional(ComboModalid, LeyendaModalidad).requisito;
        }
    } catch (const DbError& e) {
        // A database error counts as a failed validation, so guardar writes nothing.
        MostrarErrorBase(e);
        return false;
    }
    if (!Controles::Cumple(
            {{!numero, ComboAnio, QStringLiteral("Debe colocar el año de cursada válido de la lista")},
             {ComboIdent->currentText().isEmpty(), ComboIdent, QStringLiteral("Debe colocar una letra de la lista")},
             {DescripCurso->text().isEmpty(), DescripCurso,
              QStringLiteral("Debe colocar una descripción del nombre de curso.")},
             seccion.requisito, modalidad},
            Atencion))
        return false;
    // This runs only for a valid form. rs still holds the matched section, so its code goes into
    // Lsecc for the course code, and the box takes the text leerFila read.
    Lsecc->setText(rs.field(QStringLiteral("codseccion")).toText());
    ComboSeccion->setEditText(seccion.texto);
    return true;
}

Valores Cursos::valores(const QString& codigo) const
{
    Valores v;
    for (const Enlace& e : enlaces())
        v << qMakePair(e.columna(), e.control() == TextCodCur ? QVariant(codigo) : e.valor());
    return v;
}

// A new course gets its sixteen slot rows. A modified one gets the fields
// changed here, unless another PC changed one of them meanwhile (the refusal
// is returned); its slot rows, found by the code they had, take the copies of
// the row as it ends and keep their subjects and dates.
QString Cursos::escribir(const QString& codigo)
{
    Database& db = Module1::BaseDatos;
    const Valores curso = valores(codigo);
    // commit is reached only when every step succeeded; a returned refusal or a thrown error
    // leaves the transaction uncommitted.
    Transaction t(db);
    if (ModoCurso == Modo::Agregando) {
        const qint64 id = Fila::agregar(db, TablaCursos, curso);
        // Each slot row copies every course column, adds its place ordenmat from 1 to
        // Frame5::Slots, and adds the new course's id.
        for (int n = 1; n <= Frame5::Slots; ++n) {
            Valores slot = curso;
            slot << qMakePair(QStringLiteral("ordenmat"), QVariant(n))
                 << qMakePair(QStringLiteral("IdCurso"), QVariant(id));
            Fila::agregar(db, TablaSlots, slot);
        }
    } else {
        Recordset antes(db);
        const QString sinFila = QStringLiteral("El curso que se está modificando ya no existe; no se ha guardado.");
        if (!Fila::abrir(antes, TablaCursos, IdCursoEdicion))
            return sinFila;
        // The old code is read before the save, because the slot rows are found by it and the save
        // may change it through a new year, letter or section.
        const QString codigoAnterior = antes.field(QStringLiteral("cod")).toText();
        const QString rechazo = cursoCargado_.guardarORechazar(db, IdCursoEdicion, curso, cursoCargadoNombre_,
                                                               enlaces(), sinFila);
        if (!rechazo.isEmpty())
            return rechazo;
        // Copying runs only after guardarORechazar accepted the save, inside the same transaction.
        copiarEnSlots(db, codigoAnterior);
    }
    t.commit();
    return {};
}

void Cursos::copiarEnSlots(Database& db, const QString& codigoAnterior)
{
    Recordset rs(db);
    // The row is read back after the write, so the slots receive the stored values; the result of
    // abrir is not checked.
    Fila::abrir(rs, TablaCursos, IdCursoEdicion);
    Valores curso;
    for (const Enlace& e : enlaces())
        curso << qMakePair(e.columna(), rs.field(e.columna()).value());
    // Slots are matched by the old cod, not by IdCurso, so every row with that code takes the new
    // columns, cod included.
    Fila::modificarDonde(db, TablaSlots, curso, QStringLiteral("cod = ?"), {codigoAnterior});
}

void Cursos::guardar()
{
    if (!validar())
        return;
    // Example: year 3, letter B and section code 2 give "3B2"; Lsecc was set by validar just
    // above.
    const QString codigo = ComboAnio->currentText() + ComboIdent->currentText() + Lsecc->text();
    QString rechazo;
    try {
        rechazo = escribir(codigo);
    } catch (const DbError& e) {
        // A duplicate key is taken to mean that another course already has the built code; any
        // other error is only shown.
        if (!e.isDuplicateKey()) {
            MostrarErrorBase(e);
            return;
        }
        MsgBox(QStringLiteral("Codigo de curso ya asignado. Modifique el año o la letra identificatoria."),
               QMessageBox::Information, QMessageBox::Ok, QStringLiteral("CODIGO DE SECCIÓN DUPLICADO"));
        ComboAnio->setFocus();
        return;
    }
    // A refusal leaves the editor open with the typed values, so they can be changed and saved
    // again.
    if (!rechazo.isEmpty()) {
        avisar(rechazo);
        return;
    }
    avisar(ModoCurso == Modo::Agregando ? QStringLiteral("Se ha agregado el nuevo curso con éxito")
                                        : QStringLiteral("Se ha modificado el curso con éxito"));
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar, AsignarMaterias}, true);
    CargarListaCursos();
    ListCursos->show();
    // Focus moves to the list, away from the editor's boxes that were just hidden.
    Foco::trasGuardar(ListCursos, Enlace::controles(enlaces()));
}

// The notice is shown every time and checks nothing; the course's students,
// grades and attendance keep its code.
void Cursos::eliminar()
{
    QTreeWidgetItem* fila = ListCursos->elegida(QStringLiteral("No existen cursos para eliminar"), SinElegir);
    if (!fila)
        return;
    MsgBox(QStringLiteral("Si aparece este cartel, hacer recordar a Oswin ver si no hay alumnos activos del curso "
                          "para poder eliminar. Gracias "),
           QMessageBox::Information);
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE ELIMINAR EL CURSO?\n\n")
                   + ListCursos->valor(fila, QStringLiteral("descrip")).toString(),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    Database& db = Module1::BaseDatos;
    try {
        Transaction t(db);
        // The course row is deleted by its id, and its slot rows by the code shown in the list,
        // both in one transaction.
        Fila::eliminar(db, TablaCursos, ListaReporte::id(fila));
        db.exec(QStringLiteral("DELETE FROM asignamat WHERE cod = ?"),
                {ListCursos->valor(fila, QStringLiteral("cod")).toString()});
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // The row is removed from the list itself rather than reloading it; on any error it stays.
    ListCursos->quitarSeleccionada();
    MsgBox(QStringLiteral("El curso se ha eliminado"), QMessageBox::Information);
}

// The grid edits the course whose code it was opened with, whatever the
// list's selection does meanwhile.
void Cursos::asignarMaterias()
{
    QTreeWidgetItem* fila =
        ListCursos->elegida(QStringLiteral("No existen cursos para asignar materias"), SinElegir);
    if (!fila)
        return;
    const QString codigo = ListCursos->valor(fila, QStringLiteral("cod")).toString();
    // The grid gets the code read at this moment, so a later change of the list's selection does
    // not affect it.
    grilla_->abrir(codigo);
    // Laid over the list, which Tab would otherwise still reach unseen.
    ListCursos->hide();
    LabelTitulo->setText(codigo + QStringLiteral(" - ") + ListCursos->valor(fila, QStringLiteral("descrip")).toString());
    // AsignarMaterias stays enabled while the grid is open.
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar}, false);
}

// The focus the grid held goes to the list, never on to the closing button.
void Cursos::alCerrarGrilla()
{
    ListCursos->show();
    LabelTitulo->setText(TituloCursos);
    Toolbar2->habilitar({Nuevo, Modificar, Eliminar}, true);
    // With no editor controls given, the focus can only land on the list.
    Foco::trasGuardar(ListCursos, {});
}

// Whichever editor is in view: the slot grid, the course's or the subject's.
QString Cursos::cambiosPendientes()
{
    // The grid is checked first, then the course editor but only while it is visible, then the
    // subject tab. The first one with changes names what is pending.
    if (grilla_->conCambios())
        return QStringLiteral("la asignación de materias");
    if (Frame3->isVisible() && Enlace::cambiados(enlaces(), alEditar_))
        return QStringLiteral("el curso");
    return Frame2->conCambios() ? QStringLiteral("la asignatura") : QString();
}

bool Cursos::guardarPendientes()
{
    if (grilla_->conCambios())
        return grilla_->guardarCambios();
    // With no grid changes and the course editor hidden, the pending changes can only be the
    // subject's.
    if (!Frame3->isVisible())
        return Frame2->guardarCambios();
    guardar();
    // guardar hides the editor only on success, through CargarListaCursos, so an editor still in
    // view means the save failed or was refused.
    return !Frame3->isVisible();
}

QList<QWidget*> Cursos::areaDeEdicion()
{
    // The course editor, the slot grid and the subject tab's editing strip.
    return {Frame3, grilla_, Frame2->tira()};
}

void Cursos::descartarPendientes()
{
    // The same order as cambiosPendientes, so the editor that reported changes is the one
    // discarded; leaving the grid sends focus back toward the Asignar Materias button.
    if (grilla_->conCambios()) {
        grilla_->salirSinGuardar();
        Foco::trasCancelar(Toolbar2->boton(AsignarMaterias), ListCursos);
    } else if (Frame3->isVisible())
        cancelar();
    else
        Frame2->cancelar();
}
