/*
 * Lists every course in a combo box, each shown as its code and description and carrying its id,
 * with none picked at first. Picking one rereads it by that id and moves focus to Accept, or warns
 * and returns focus to the list when it is gone. Accept checks that a course is current, reads it
 * again, and refuses it when any numpgen row already holds it. Otherwise it adds a numpgen row for
 * it to the sheet whose number and name were given at construction, closes the form, tells the
 * user and emits cargado.
 */
#include "asistencia/BuscarCurso.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");

Database& base()
{
    return Module1::BaseDatos;
}

}

BuscarCurso::BuscarCurso(int numeroParte, const QString& nombreParte, QWidget* parent)
    : Pantalla(QStringLiteral("BuscarCurso"), parent), nombreParte_(nombreParte), NumParteElegido(numeroParte)
{
    setWindowTitle(QStringLiteral("Seleccionar Curso"));
    Ausente = new QComboBox(this);
    Ausente->setObjectName(QStringLiteral("Ausente"));
    Ausente->setMinimumWidth(320);
    Guardia::alElegir(Ausente, this, conAviso(this, &BuscarCurso::elegido));
    Agregar1 = Controles::boton(this, QStringLiteral("Agregar1"), QStringLiteral("Aceptar"));
    fijarPrincipal(Agregar1);
    auto* Cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Guardia::alPulsar(Agregar1, this, conAviso(this, &BuscarCurso::aceptar));
    Guardia::alCerrar(Cancelar, this);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Agregar1);
    botones->addWidget(Cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Controles::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Seleccionar  Curso")));
    capa->addWidget(Ausente);
    capa->addLayout(botones);
    cargarCursos();
    CentrarFormulario(this);
}

void BuscarCurso::cargarCursos()
{
    try {
        Recordset rs(base());
        AbrirCursos(rs);
        // A DbError part way through leaves the courses read so far in the list and shows the
        // error instead of stopping the form.
        for (; !rs.eof(); rs.moveNext())
            Ausente->addItem(rs.field(QStringLiteral("cod")).toText() + QLatin1Char(' ')
                                 + rs.field(QStringLiteral("descrip")).toText(),
                             rs.field(QStringLiteral("id")).toLong());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    // No course is current at first, so pressing Accept before picking is caught by the index
    // check in aceptar.
    Ausente->setCurrentIndex(-1);
}

bool BuscarCurso::leerCursoElegido()
{
    Recordset rs(base());
    // Looked up by the id stored with the entry, not by its text, so the course's present fields
    // are read even if it was edited after the list was filled.
    AbrirCursoId(rs, Ausente->currentData().toLongLong());
    if (rs.eof())
        return false;
    CursoElegido.cod = rs.field(QStringLiteral("cod")).toText();
    CursoElegido.descrip = rs.field(QStringLiteral("descrip")).toText();
    CursoElegido.codseccion = rs.field(QStringLiteral("codseccion")).toText();
    CursoElegido.nombreseccion = rs.field(QStringLiteral("nombreseccion")).toText();
    CursoElegido.id = rs.field(QStringLiteral("id")).toLong();
    return true;
}

void BuscarCurso::elegido()
{
    try {
        // A course removed since the list was read is reported, and focus goes back to the list so
        // another can be picked.
        if (!leerCursoElegido()) {
            MsgBox(QStringLiteral("Debe seleccionar el nombre de un curso válido"), QMessageBox::Warning,
                   QMessageBox::Ok, Atencion);
            Ausente->setFocus();
            return;
        }
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    Agregar1->setFocus();
}

int BuscarCurso::ContarFilasParte() const
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select count(*) from numpgen where num = ?"), {NumParteElegido});
    // count(*) always yields exactly one row, so the field is read without an eof check; it is the
    // number of courses the sheet already holds.
    return rs.field(0).toInt();
}

// The course is read again here, so one deleted meanwhile is never added.
void BuscarCurso::aceptar()
{
    // With no entry current (index -1), nothing is read or written.
    if (Ausente->currentIndex() < 0) {
        MsgBox(QStringLiteral("Debe seleccionar un curso para agregar al parte"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        Ausente->setFocus();
        return;
    }
    try {
        if (!leerCursoElegido()) {
            MsgBox(QStringLiteral("Debe seleccionar el nombre de un curso válido"), QMessageBox::Warning,
                   QMessageBox::Ok, Atencion);
            Ausente->setFocus();
            return;
        }
        // The new course's orden is the sheet's present count: with three courses already in the
        // sheet, it gets 3.
        OrdenNuevo = ContarFilasParte();
        Recordset asignado(base());
        asignado.openQuery(QStringLiteral("select id from numpgen where idCurso = ?"), {CursoElegido.id});
        // Any numpgen row for this course id refuses it, whether the row is in this sheet or
        // another. The form then closes with nothing added, and cargado is not emitted.
        if (!asignado.eof()) {
            MsgBox(QStringLiteral("Curso ya asignado a un parte, si no está en este, debe buscarlo en otro, quitarlo y "
                                  "luego cargarlo aquí"),
                   QMessageBox::Information, QMessageBox::Ok, Atencion);
            close();
            return;
        }
        // tituloparte is built from the sheet number, so sheet 4 gives "Parte General número: 4".
        // nombreparte is the name given at construction.
        Fila::agregar(base(), QStringLiteral("numpgen"),
                      {{QStringLiteral("num"), NumParteElegido},
                       {QStringLiteral("tituloparte"),
                        QStringLiteral("Parte General número: ") + QString::number(NumParteElegido)},
                       {QStringLiteral("idCurso"), CursoElegido.id},
                       {QStringLiteral("codcurso"), CursoElegido.cod},
                       {QStringLiteral("DescCurso"), CursoElegido.descrip},
                       {QStringLiteral("codseccion"), CursoElegido.codseccion},
                       {QStringLiteral("nombreseccion"), CursoElegido.nombreseccion},
                       {QStringLiteral("orden"), OrdenNuevo},
                       {QStringLiteral("nombreparte"), nombreParte_}});
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // Reached only after the row was added; cargado carries the sheet's number.
    close();
    MsgBox(QStringLiteral("Se ha cargado el curso seleccionado"), QMessageBox::Information, QMessageBox::Ok,
           QStringLiteral("Mensaje del Sistema"));
    emit cargado(NumParteElegido);
}
