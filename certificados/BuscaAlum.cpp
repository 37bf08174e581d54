/*
 * A dialog that picks one student from an autocompleting box and hands that student back through
 * elegida. In sheet mode it first inserts the student into the actasv table with the sheet's keys.
 * Both public constructors pass their mode to one private constructor, which builds the widgets
 * and then fills the box. Pressing Agregar runs agregar: it reads the student from the box into a
 * recordset and, in sheet mode, lets agregarAlActa write the row. Only on success does it close
 * the dialog and emit elegida.
 */
#include "certificados/BuscaAlum.h"

#include "common/NombreCompleto.h"
#include "alumnos/ListaAlumnos.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");

Database& base()
{
    return Module1::BaseDatos;
}

const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un alumno válido");

}

// Sheet mode: agregar will also write the chosen student into actasv with this sheet's keys.
BuscaAlum::BuscaAlum(const HojaActa& hoja, QWidget* parent) : BuscaAlum(true, hoja, parent) {}

// Plain mode: the sheet stays empty and acta_ is false, so agregarAlActa is never reached.
BuscaAlum::BuscaAlum(QWidget* parent) : BuscaAlum(false, HojaActa(), parent) {}

BuscaAlum::BuscaAlum(bool acta, const HojaActa& hoja, QWidget* parent)
    : Pantalla(QStringLiteral("BuscaAlum"), parent), acta_(acta), hoja_(hoja)
{
    setWindowTitle(QStringLiteral("Selecciona Alumno"));
    // construir must run first, because it creates Ausente, which LlenarComboAlumnos receives.
    construir();
    LlenarComboAlumnos(Ausente, true);
}

void BuscaAlum::construir()
{
    auto* raiz = new QVBoxLayout(this);
    QLabel* Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar Alumno/a"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    Label1->setStyleSheet(QStringLiteral("color: darkblue;"));
    QLabel* Label2 = Controles::etiqueta(
        this, QStringLiteral("Label2"),
        QStringLiteral("Únicamente Activos. Para que estén este listado debe activarlo provisoriamente en Legajos.-"));
    Label2->setFont(QFont(QStringLiteral("Arial"), 9));
    Label2->setStyleSheet(QStringLiteral("color: darkgreen;"));
    Label2->setWordWrap(true);
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    Ausente->setFont(QFont(QStringLiteral("Arial"), 10));
    Ausente->setStyleSheet(QStringLiteral("QComboBox { background-color: palette(tooltip-base); }"));
    Ausente->setMinimumWidth(440);
    Ausente->fijarLectura(QStringLiteral("Seleccionar Alumno/a"), QStringLiteral("Debe seleccionar un alumno del listado"),
                          NoValido, filasAlumnos());
    // A hidden box that carries the sheet's idMateria; nothing on screen shows it.
    CMV = Controles::caja(this, QStringLiteral("CMV"));
    CMV->setText(hoja_.idMateria);
    CMV->hide();

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    QPushButton* Cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Agregar = Controles::boton(this, QStringLiteral("Agregar"), QStringLiteral("Agregar"));
    for (QPushButton* b : {Cancelar, Agregar})
        b->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    Ausente->fijarAceptar(Agregar);
    pie->addWidget(Cancelar);
    pie->addWidget(Agregar);

    raiz->addWidget(Label1);
    raiz->addWidget(Label2);
    raiz->addWidget(Ausente);
    raiz->addStretch(1);
    raiz->addLayout(pie);

    // A choice in the box only reaches Agregar through pasarAAceptar. agregar itself runs when
    // Agregar is pressed, so it reads the box again at that moment.
    connect(Ausente, &ComboAutocompletar::elegida, Ausente, &ComboAutocompletar::pasarAAceptar);
    Guardia::alCerrar(Cancelar, this);
    Guardia::alPulsar(Agregar, this, conAviso(this, &BuscaAlum::agregar));
    fijarPrincipal(Agregar);
    resize(480, 150);
}

// The student handed back is the one the box names now, whatever an earlier
// Enter found.
void BuscaAlum::agregar()
{
    // persona() reads the box into this recordset, and agregarAlActa then takes the student's
    // fields from the same row.
    Recordset alumno(base());
    const std::optional<PersonaElegida> persona = Ausente->persona(alumno);
    // The || short-circuits: nothing is written without a student, and plain mode skips
    // agregarAlActa. A failed insert keeps the dialog open.
    if (!persona || (acta_ && !agregarAlActa(alumno)))
        return;
    // The dialog closes before elegida is emitted, so receivers find it already closed.
    close();
    emit elegida(*persona);
}

// The student joins the sheet on show with the sheet's keys; a sheet that is
// not whole, or a student already on it, adds nothing and keeps the dialog.
bool BuscaAlum::agregarAlActa(Recordset& alumno)
{
    // condicion is not checked here; an empty one is written as it is.
    if (hoja_.idMateria.isEmpty() || hoja_.curso.isEmpty() || hoja_.asignatura.isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar el curso, la asignatura y el período del acta"),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return false;
    }
    const QString apellido = alumno.field(QStringLiteral("apellido")).toText();
    const QString nombres = alumno.field(QStringLiteral("nombres")).toText();
    try {
        Fila::agregar(base(), QStringLiteral("actasv"),
                      {{QStringLiteral("legajo"), alumno.field(QStringLiteral("legajo")).value()},
                       {QStringLiteral("nomcompl"), nombreCompleto(apellido, nombres)},
                       {QStringLiteral("dni"), alumno.field(QStringLiteral("dni")).value()},
                       {QStringLiteral("idmateria"), hoja_.idMateria},
                       {QStringLiteral("asignatura"), hoja_.asignatura},
                       {QStringLiteral("condicion"), hoja_.condicion},
                       {QStringLiteral("DescCurso"), hoja_.curso},
                       {QStringLiteral("sexo"), alumno.field(QStringLiteral("sexo")).value()},
                       {QStringLiteral("apellido"), apellido},
                       {QStringLiteral("nombres"), nombres}});
    } catch (const DbError& error) {
        // Only a duplicate key is handled here, and it is reported as the student already being on
        // the sheet. Every other database error propagates to the caller.
        if (!error.isDuplicateKey())
            throw;
        MsgBox(QStringLiteral("Alumno ya cargado como 'Ausente' en la fecha seleccionada. Por favor seleccione otro "
                              "alumno."),
               QMessageBox::Information, QMessageBox::Ok, QStringLiteral("AUSENTE DUPLICADO"));
        Ausente->setFocus();
        return false;
    }
    return true;
}
