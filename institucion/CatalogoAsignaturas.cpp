/*
 * Maintains the subject catalogue in the materias table. A toolbar opens a hidden edit strip for a
 * new or a loaded subject, guardar validates and writes it, and eliminar removes a subject that no
 * course slot holds. ModoAsignatura, set by nuevo or modificar, decides what guardar writes and
 * where focus returns on cancel. modificar fills idModificado_, nombreCargado_ and cargada_, which
 * escribir reads. A modification runs in one transaction that also rewrites the subject's copies
 * through propagar.
 */
#include "institucion/CatalogoAsignaturas.h"

#include "common/Module1.h"
#include "common/Seguimiento.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/MateriaRenombrada.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString Tabla = QStringLiteral("materias");
// The first entry of the type combo, and the type every new subject starts with.
const QString Programatica = QStringLiteral("Programática");

// Every notice sent through here is an information box with one OK button, titled Atencion.
void avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, Atencion);
}

}

CatalogoAsignaturas::CatalogoAsignaturas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame2"));
    construir();
}

void CatalogoAsignaturas::construir()
{
    // Buttons are numbered from 1 in the order added: Nuevo is 1, Modificar 2 and Eliminar 3, the
    // numbers alPulsar and habilitar use.
    Toolbar1 = new BarraHerramientas(QStringLiteral("Toolbar1"), this);
    Toolbar1->agregar(QStringLiteral("Nuevo"), QStringLiteral("Nuevo"), Iconos::Nuevo);
    Toolbar1->agregar(QStringLiteral("Modificar"), QStringLiteral("Modificar"), Iconos::Modificar);
    Toolbar1->agregar(QStringLiteral("Eliminar"), QStringLiteral("Eliminar"), Iconos::Eliminar);
    Guardia::alPulsar(Toolbar1, this, conAviso(this, &CatalogoAsignaturas::alPulsar));

    Frame4 = construirTira();
    // Hidden until nuevo or modificar shows it; conCambios treats a hidden strip as holding no
    // changes.
    Frame4->hide();
    // The first column is zero wide and carries the id; the second shows the same id as the
    // visible code.
    ListAsignat = new ListaReporte(
        QStringLiteral("ListAsignat"),
        {{QStringLiteral("id"), 0, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Cod."), 50, Qt::AlignLeft, QStringLiteral("id")},
         {QStringLiteral("Nombre Asignatura"), 260, Qt::AlignLeft, QStringLiteral("materia")},
         {QStringLiteral("Tipo de Asignat"), 120, Qt::AlignLeft, QStringLiteral("tipo")},
         {QStringLiteral("Abreviatura Boletín"), 140, Qt::AlignLeft, QStringLiteral("abrevboletin")},
         {QStringLiteral("Abreviatura Calif."), 140, Qt::AlignLeft, QStringLiteral("abrevcalif")}},
        this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Toolbar1);
    raiz->addWidget(Frame4);
    raiz->addWidget(ListAsignat, 1);
}

QWidget* CatalogoAsignaturas::construirTira()
{
    auto* tira = new QWidget(this);
    tira->setObjectName(QStringLiteral("Frame4"));
    NomAsignat = Controles::caja(tira, QStringLiteral("NomAsignat"));
    ComboTipoAsig = new QComboBox(tira);
    ComboTipoAsig->setObjectName(QStringLiteral("ComboTipoAsig"));
    ComboTipoAsig->addItems({Programatica, QStringLiteral("Extraprogram.")});
    // No type is chosen at first; validar counts index -1 as a missing type.
    ComboTipoAsig->setCurrentIndex(-1);
    AbrevAsignat = Controles::caja(tira, QStringLiteral("AbrevAsignat"), 5);
    Abrev2Asig = Controles::caja(tira, QStringLiteral("Abrev2Asig"));
    BtonCancelaAsig = Controles::boton(tira, QStringLiteral("BtonCancelaAsig"), QStringLiteral("Cancelar"));
    BtonAgregaAsig = Controles::boton(tira, QStringLiteral("BtonAgregaAsig"), QStringLiteral("Agregar"));
    Guardia::alPulsar(BtonCancelaAsig, this, &CatalogoAsignaturas::cancelar);
    Guardia::alPulsar(BtonAgregaAsig, this, conAviso(this, &CatalogoAsignaturas::guardar));
    Controles::conTecla(BtonAgregaAsig, Iconos::Guardar);
    Controles::conTecla(BtonCancelaAsig, Iconos::Cancelar);

    auto* rejilla = new QGridLayout(tira);
    rejilla->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<const char*, QWidget*>> cajas{{"Nombre Asignatura", NomAsignat},
                                                    {"Tipo  Asignatura", ComboTipoAsig},
                                                    {"Abreviatura Boletín", AbrevAsignat},
                                                    {"Abrev. Calif. y Certificado", Abrev2Asig}};
    for (int c = 0; c < cajas.size(); ++c) {
        // Labels go in row 0 above their box in row 1, one column per box; the literals hold
        // accented letters, hence fromUtf8.
        rejilla->addWidget(new QLabel(QString::fromUtf8(cajas[c].first), tira), 0, c);
        rejilla->addWidget(cajas[c].second, 1, c);
    }
    // The name box in column 0 takes three parts of the spare width; the two buttons follow the
    // four boxes in columns 4 and 5.
    rejilla->setColumnStretch(0, 3);
    rejilla->addWidget(BtonCancelaAsig, 1, 4);
    rejilla->addWidget(BtonAgregaAsig, 1, 5);
    return tira;
}

QList<Enlace> CatalogoAsignaturas::enlaces() const
{
    return {Enlace(QStringLiteral("materia"), NomAsignat)
                .requerido(QStringLiteral("Debe cargar el Nombre de la Asignatura")),
            Enlace(QStringLiteral("tipo"), ComboTipoAsig).requerido(QStringLiteral("Debe cargar el TIPO de Asignatura")),
            Enlace(QStringLiteral("abrevboletin"), AbrevAsignat)
                .requerido(QStringLiteral("Debe cargar una abreviatura de la Asignatura o el mismo nombre si no es "
                                          "extensa su escritura")),
            Enlace(QStringLiteral("abrevcalif"), Abrev2Asig)
                .requerido(QStringLiteral("Debe cargar el una abreviatura para el calificador de la Asignatura"))};
}

void CatalogoAsignaturas::CargarListaAsignaturas()
{
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(Tabla);
        // If opening the table fails, llenar is not reached and the error is shown instead.
        ListAsignat->llenar(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

void CatalogoAsignaturas::ocultarEdicion()
{
    Frame4->hide();
}

void CatalogoAsignaturas::alPulsar(int indice)
{
    switch (indice) {
    case 1:
        nuevo();
        break;
    case 2:
        modificar();
        break;
    case 3:
        eliminar();
        break;
    default:
        break;
    }
}

void CatalogoAsignaturas::nuevo()
{
    ModoAsignatura = Modo::Agregando;
    Frame4->show();
    // Only Nuevo stays enabled while a new subject is being typed.
    Toolbar1->habilitar({2, 3}, false);
    for (QLineEdit* caja : {NomAsignat, AbrevAsignat, Abrev2Asig})
        caja->clear();
    ComboTipoAsig->setCurrentText(Programatica);
    BtonAgregaAsig->setText(QStringLiteral("Agrega"));
    // Taken after the boxes are cleared and the type defaulted, so conCambios is false until the
    // user types.
    alEditar_ = valores();
    Foco::enElFormulario(Enlace::controles(enlaces()));
}

void CatalogoAsignaturas::modificar()
{
    ModoAsignatura = Modo::Modificando;
    // Null means there is no row to modify; the two messages cover an empty list and a missing
    // selection.
    QTreeWidgetItem* fila = ListAsignat->elegida(QStringLiteral("No existen Asignaturas para modificar"),
                                                 QStringLiteral("Debe seleccionar una asignatura de la lista"));
    if (!fila)
        return;
    try {
        Recordset rs(Module1::BaseDatos);
        // False when the row no longer exists; the list is then reloaded so it stops showing it.
        if (!Fila::abrir(rs, Tabla, ListaReporte::id(fila))) {
            MsgBox(QStringLiteral("La asignatura elegida ya no existe"), QMessageBox::Information);
            CargarListaAsignaturas();
            return;
        }
        idModificado_ = rs.field(QStringLiteral("id")).toLong();
        // The name as stored, which escribir hands to guardarORechazar along with the bindings.
        nombreCargado_ = rs.field(QStringLiteral("materia")).toText();
        for (const Enlace& e : enlaces())
            e.mostrar(rs.field(e.columna()));
        // Before the capitals: they are this PC's change to the stored abbreviation.
        cargada_.cargar(rs, valores());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // For example, a stored "mat" shows as "MAT", which cargada_ sees as an edit of abrevboletin.
    // alEditar_, taken below, already includes the capitals, so conCambios stays false.
    AbrevAsignat->setText(AbrevAsignat->text().toUpper());
    Frame4->show();
    // Nuevo and Eliminar are disabled while a subject is being modified.
    Toolbar1->habilitar({1, 3}, false);
    BtonAgregaAsig->setText(QStringLiteral("Modifica"));
    alEditar_ = valores();
    Foco::enElFormulario(Enlace::controles(enlaces()));
}

void CatalogoAsignaturas::cancelar()
{
    Frame4->hide();
    Toolbar1->habilitar({1, 2, 3}, true);
    // Focus goes back to the toolbar button that opened the strip, 1 for Nuevo or 2 for Modificar;
    // the list is also passed to trasCancelar.
    Foco::trasCancelar(Toolbar1->boton(ModoAsignatura == Modo::Agregando ? 1 : 2), ListAsignat);
}

bool CatalogoAsignaturas::conCambios() const
{
    // Compares column by column against alEditar_; a hidden strip never counts as changed.
    return Frame4->isVisible() && valores() != alEditar_;
}

bool CatalogoAsignaturas::guardarCambios()
{
    guardar();
    // guardar hides the strip only after a successful write, so its visibility tells whether the
    // save happened. A failed validation, a refusal or a database error leaves it shown.
    return !Frame4->isVisible();
}

bool CatalogoAsignaturas::validar()
{
    QList<Controles::Requisito> requisitos;
    for (const Enlace& e : enlaces()) {
        // The type combo is judged by its index, so no choice (-1) counts as missing; every other
        // control is judged by its binding's vacio.
        const bool falta = e.control() == ComboTipoAsig ? ComboTipoAsig->currentIndex() < 0 : e.vacio();
        requisitos << Controles::Requisito{falta, e.control(), e.mensaje()};
    }
    return Controles::Cumple(requisitos, Atencion);
}

Valores CatalogoAsignaturas::valores() const
{
    // Pairs each binding's column with its control's current value in enlaces order, so two
    // snapshots compare position by position.
    Valores v;
    for (const Enlace& e : enlaces())
        v << qMakePair(e.columna(), e.valor());
    return v;
}

// The refusal to tell once the transaction is over; empty when written.
QString CatalogoAsignaturas::escribir()
{
    Database& db = Module1::BaseDatos;
    if (ModoAsignatura == Modo::Agregando) {
        // A new subject is inserted directly, with no transaction and no propagation, since no
        // course slot holds it yet.
        Fila::agregar(db, Tabla, valores());
        return {};
    }
    Transaction t(db);
    // Returns a non-empty refusal when the row is gone or the write is refused, and t is then left
    // uncommitted.
    const QString rechazo = cargada_.guardarORechazar(
        db, idModificado_, valores(), nombreCargado_, enlaces(),
        QStringLiteral("La asignatura que se está modificando ya no existe; no se ha guardado."));
    if (!rechazo.isEmpty())
        return rechazo;
    // Runs inside the same transaction, so the catalogue row and its copies are committed
    // together.
    propagar(idModificado_);
    t.commit();
    return {};
}

void CatalogoAsignaturas::guardar()
{
    if (!validar())
        return;
    QString rechazo;
    try {
        rechazo = escribir();
    } catch (const DbError& e) {
        // On a database error the strip stays open with the typed values.
        MostrarErrorBase(e);
        return;
    }
    if (!rechazo.isEmpty()) {
        avisar(rechazo);
        return;
    }
    avisar(ModoAsignatura == Modo::Agregando ? QStringLiteral("Se ha agregado la Asignatura con éxito.")
                                             : QStringLiteral("Se ha Modificado la Asignatura con éxito."));
    // Reached only after a write that succeeded: the strip is hidden, all three buttons are
    // enabled again and the list is reloaded to show the saved row.
    Frame4->hide();
    Toolbar1->habilitar({1, 2, 3}, true);
    CargarListaAsignaturas();
    Foco::trasGuardar(ListAsignat, Enlace::controles(enlaces()));
}

// The copies of the subject follow the catalogue row as the save left it,
// another PC's part included: its name where other folders keep it (the
// grade rows), name and abbreviations in the course slots.
void CatalogoAsignaturas::propagar(qint64 id)
{
    Database& db = Module1::BaseDatos;
    Recordset rs(db);
    // The row is reread after the write, so the copies take the stored values rather than the
    // boxes.
    Fila::abrir(rs, Tabla, id);
    const QString materia = rs.field(QStringLiteral("materia")).toText();
    const QString idTexto = QString::number(id);
    Seguimiento<MateriaRenombrada>::seguir(db, {idTexto, materia});
    // Every course slot of this subject takes the new name and both abbreviations; the id is
    // matched as text, as in eliminar.
    db.exec(QStringLiteral("UPDATE asignamat SET asignacion = ?, abrevboletin = ?, abrevcalif = ? WHERE idmateria = ?"),
            {materia, rs.field(QStringLiteral("abrevboletin")).toText(), rs.field(QStringLiteral("abrevcalif")).toText(),
             idTexto});
}

void CatalogoAsignaturas::eliminar()
{
    // The strip is hidden before any check, even if the delete is then refused or declined.
    Frame4->hide();
    QTreeWidgetItem* fila = ListAsignat->elegida(QStringLiteral("No existen Asignaturas para eliminar"),
                                                 QStringLiteral("Debe seleccionar una asignatura de la lista"));
    if (!fila)
        return;
    const qint64 id = ListaReporte::id(fila);
    Database& db = Module1::BaseDatos;
    try {
        Recordset asignadas(db);
        asignadas.openQuery(QStringLiteral("select * from asignamat where idmateria = ?"), {QString::number(id)});
        // Any slot that holds the subject blocks the delete.
        if (!asignadas.eof()) {
            avisar(QStringLiteral("Existen asignaciones de esta materia a un curso, por favor quite primero la "
                                  "asignación y luego elimine la materia"));
            return;
        }
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // The name for the confirmation comes from the list row, not from the table.
    const QString nombre = ListAsignat->valor(fila, QStringLiteral("materia")).toString();
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE ELIMINAR LA ASIGNATURA?\n\n") + nombre, QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        Fila::eliminar(db, Tabla, id);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // Only the selected item is removed from the list; the list is not reloaded.
    ListAsignat->quitarSeleccionada();
    MsgBox(QStringLiteral("La Asignatura se ha eliminado"), QMessageBox::Information);
}
