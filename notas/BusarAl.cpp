/*
 * A dialog that picks one student from those with grade rows in a given course. The constructor
 * builds the widgets first and only then fills the list, so a database error while filling leaves
 * a usable but empty dialog. llenarLista tells the autocomplete box which texts are accepted and
 * why a typed name is refused, then loads one entry per student. aceptar reads the student the box
 * names at that moment, hands it out through elegida and closes the dialog.
 */
#include "notas/BusarAl.h"

#include "common/Module1.h"
#include "common/NombreCompleto.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "notas/ConsultasNotas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same text serves as two of the box's messages passed in llenarLista.
const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un alumno válido");

Database& base()
{
    return Module1::BaseDatos;
}

// For a student "Pérez Juan" and course "3A", the message names both; the listed-row check and the
// not-listed check below both use it, so their wording matches.
QString sinNotas(const QString& nombre, const QString& codCurso)
{
    return QStringLiteral("\"%1\" no tiene calificaciones en el curso %2: no se puede imprimir su boletín de ese "
                          "curso. Debe seleccionar un alumno del listado.")
        .arg(nombre, codCurso);
}

}

BusarAl::BusarAl(const QString& codCurso, QWidget* parent)
    : Pantalla(QStringLiteral("BusarAl"), parent)
{
    setWindowTitle(QStringLiteral("Buscar Alumno"));
    construir();
    // A failed query is shown to the user instead of escaping the constructor; the widgets already
    // exist at this point.
    try {
        llenarLista(codCurso);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

void BusarAl::construir()
{
    auto* raiz = new QVBoxLayout(this);
    QLabel* Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar Alumno"));
    Label1->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 11.25pt;"));
    raiz->addWidget(Label1);
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    Ausente->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9.75pt;"));
    QPalette p = Ausente->palette();
    // The box's background takes the tooltip background colour of its own palette.
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    Ausente->setPalette(p);
    Ausente->setMinimumWidth(440);
    raiz->addWidget(Ausente);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    QPushButton* cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Agregar1 = Controles::boton(this, QStringLiteral("Agregar1"), QStringLiteral("Aceptar"));
    Ausente->fijarAceptar(Agregar1);
    pie->addWidget(Agregar1);
    pie->addWidget(cancelar);
    raiz->addLayout(pie);

    connect(Ausente, &ComboAutocompletar::elegida, Ausente, &ComboAutocompletar::pasarAAceptar);
    Guardia::alCerrar(cancelar, this);
    Guardia::alPulsar(Agregar1, this, conAviso(this, &BusarAl::aceptar));
    fijarPrincipal(Agregar1);
}

void BusarAl::llenarLista(const QString& codCurso)
{
    // The course's students are listed, and only they are taken: the report
    // card printed is of that course, and one of another course would carry
    // its heading over none of his grades. A student typed who has no grade
    // row there is told so, whether his rows are of another course or none.
    const CajaDeFila::Filas notas{QStringLiteral("califanual"), QStringLiteral("legajo"), QStringLiteral("nomcompl")};
    Ausente->fijarLectura(
        QStringLiteral("Seleccionar Alumno"), NoValido, NoValido,
        notas
            .soloListadas([codCurso](Recordset& fila) {
                return sinNotas(fila.field(QStringLiteral("nomcompl")).toText(), codCurso);
            })
            .conMotivoSinFila([codCurso](const QString& texto, Recordset& alumnos) {
                AbrirAlumnosSinNotasCurso(alumnos, codCurso);
                // Linear scan over every such student; the first whose full name the text names
                // wins. An empty result means no student without rows matched.
                for (; !alumnos.eof(); alumnos.moveNext()) {
                    const QString nombre = nombreCompleto(alumnos);
                    if (CajaDeFila::nombra(texto, nombre))
                        return sinNotas(nombre, codCurso);
                }
                return QString();
            }));
    Recordset rs(base());
    // One entry per student: a student with, say, ten subject rows in the course is grouped into
    // one. Ordering by name and then legajo keeps namesakes in a fixed order.
    rs.openQuery(QStringLiteral("select legajo, nomcompl from califanual where curso = ? "
                                "group by legajo, nomcompl order by nomcompl, legajo"),
                 {codCurso});
    Ausente->llenarPersonas(rs, QStringLiteral("nomcompl"));
}

// The student handed back is the one the box names now, whatever an earlier
// Enter found.
void BusarAl::aceptar()
{
    Recordset alumno(base());
    const std::optional<PersonaElegida> persona = Ausente->persona(alumno);
    // When the box names no valid student nothing is emitted and the dialog stays open.
    if (!persona)
        return;
    // Emitted before close so the opener receives the choice while this dialog still exists.
    emit elegida(*persona);
    close();
}
