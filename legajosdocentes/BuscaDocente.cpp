/*
 * Lets the user pick a teacher in an autocompleting box and returns the choice through elegida().
 * In incentive mode it also checks the two amounts and their total, and copies the teacher's row
 * into docentealiq before closing. Both public constructors delegate to the private one, which
 * builds the screen and fills the box. The plain constructor then hides the total, while the
 * incentive one writes the amounts and their sum. Sumar works out the total again from the boxes,
 * and aceptar reads again the teacher the box names. Any refused amount or repeated legajo keeps
 * the screen open with nothing emitted.
 */
#include "legajosdocentes/BuscaDocente.h"

#include "common/Module1.h"
#include "common/Moneda.h"
#include "common/datos/Esquema.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "legajosdocentes/ListaDocentes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
// The captions of the amount boxes, which a refused amount names.
const QString LeyendaMonto1 = QStringLiteral("Monto 1");
const QString LeyendaMonto2 = QStringLiteral("Monto 2");
const QString LeyendaDocente = QStringLiteral("Seleccionar Docente");
const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un docente válido");

// Every query here goes through this one reference to Module1::BaseDatos.
Database& base()
{
    return Module1::BaseDatos;
}

// An amount as its box shows it; empty for none.
QString enCaja(const std::optional<Moneda::Importe>& importe)
{
    // For example, nullopt gives an empty box, and a present amount gives textoImporte's rendering
    // of it.
    return importe ? Moneda::textoImporte(*importe) : QString();
}

}

const QString BuscaDocente::LeyendaTotal = QStringLiteral("Monto a Liquidar $");

// Plain mode builds the total caption and box as incentive mode does, then hides both.
BuscaDocente::BuscaDocente(QWidget* parent) : BuscaDocente(false, parent)
{
    Label2->hide();
    SonPesos->hide();
}

BuscaDocente::BuscaDocente(const QString& monto1, const QString& monto2, QWidget* parent)
    : BuscaDocente(true, parent)
{
    Monto1->setText(monto1);
    Monto2->setText(monto2);
    // The host has checked its amounts and their sum before opening the chooser.
    SonPesos->setText(enCaja(Moneda::suma({Moneda::leerImporte(monto1), Moneda::leerImporte(monto2)})));
}

// Both public constructors come through here; incentive_ is const and fixed for the screen's whole
// life.
BuscaDocente::BuscaDocente(bool incentivo, QWidget* parent)
    : Pantalla(QStringLiteral("BuscaDocente"), parent), incentivo_(incentivo)
{
    setWindowTitle(QStringLiteral("Buscar Docente"));
    construir();
    // The teacher list is filled only after construir has created Ausente.
    LlenarComboDocentes(Ausente);
}

void BuscaDocente::construir()
{
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccionar  Docente")), 0,
                       0, 1, 2);
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    Ausente->setMinimumWidth(380);
    // The box gets its caption, the message for no teacher, the message for an invalid one, and
    // the teacher rows from filasDocentes.
    Ausente->fijarLectura(LeyendaDocente, QStringLiteral("Debe seleccionar un Docente para continuar"), NoValido,
                          filasDocentes());
    rejilla->addWidget(Ausente, 1, 0, 1, 2);
    Label2 = Controles::etiqueta(this, QStringLiteral("Label2"), LeyendaTotal + QLatin1Char(':'));
    SonPesos = Controles::caja(this, QStringLiteral("SonPesos"));
    SonPesos->setAlignment(Qt::AlignRight);
    rejilla->addWidget(Label2, 2, 0);
    rejilla->addWidget(SonPesos, 2, 1);
    rejilla->setColumnStretch(1, 1);
    // The empty row 3 takes the stretch, pushing the rows above it to the top.
    rejilla->setRowStretch(3, 1);

    auto* montos = new QGridLayout;
    montos->addWidget(Controles::etiqueta(this, QStringLiteral("Label3"), LeyendaMonto1), 0, 0);
    Monto1 = Controles::caja(this, QStringLiteral("Monto1"));
    montos->addWidget(Monto1, 0, 1);
    montos->addWidget(Controles::etiqueta(this, QStringLiteral("Label4"), LeyendaMonto2), 1, 0);
    Monto2 = Controles::caja(this, QStringLiteral("Monto2"));
    montos->addWidget(Monto2, 1, 1);
    for (QLineEdit* m : {Monto1, Monto2}) {
        m->setAlignment(Qt::AlignRight);
        // Both amount boxes get the same fixed width from anchoImporte, so they line up.
        m->setFixedWidth(Controles::anchoImporte(m));
    }
    QPushButton* sumarBoton = Controles::boton(this, QStringLiteral("Sumar"), QStringLiteral("Sumar"));
    montos->addWidget(sumarBoton, 2, 1);
    montos->setRowStretch(3, 1);

    auto* arriba = new QHBoxLayout;
    arriba->addLayout(rejilla, 1);
    arriba->addSpacing(16);
    arriba->addLayout(montos);
    raiz->addLayout(arriba);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    QPushButton* cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Agregar1 = Controles::boton(this, QStringLiteral("Agregar1"), QStringLiteral("Aceptar"));
    Ausente->fijarAceptar(Agregar1);
    pie->addWidget(cancelar);
    pie->addWidget(Agregar1);
    raiz->addLayout(pie);

    // Connected on the box itself: once a teacher is chosen, the box passes on to the Aceptar
    // button it was given with fijarAceptar.
    connect(Ausente, &ComboAutocompletar::elegida, Ausente, &ComboAutocompletar::pasarAAceptar);
    Guardia::alPulsar(sumarBoton, this, &BuscaDocente::sumar);
    Guardia::alCerrar(cancelar, this);
    // Aceptar goes through conAviso; Cancelar only closes, with nothing emitted.
    Guardia::alPulsar(Agregar1, this, conAviso(this, &BuscaDocente::aceptar));
    fijarPrincipal(Agregar1);
}

void BuscaDocente::sumar()
{
    // sumaTecleada reads both boxes, each under its caption for a refusal, and yields the total
    // together with its requirement.
    const Controles::ImporteTecleado total =
        Controles::sumaTecleada({{Monto1, LeyendaMonto1}, {Monto2, LeyendaMonto2}}, LeyendaTotal);
    // The total is written only when its requirement passes under the Atencion caption; otherwise
    // SonPesos keeps its old text.
    if (Controles::Cumple({total.requisito}, Atencion))
        SonPesos->setText(enCaja(total.importe));
}

// The teacher handed over is the one the box names now, whatever an earlier
// lookup found.
void BuscaDocente::aceptar()
{
    Recordset docente(base());
    // The teacher is read into docente; an empty result means no valid teacher, and the screen
    // stays open.
    const std::optional<PersonaElegida> persona = Ausente->persona(docente);
    if (!persona)
        return;
    // Plain mode skips every amount check and goes straight to closing.
    if (incentivo_) {
        // No amount box may hold a text that reads as none, the total's
        // own or one the total was to be summed from.
        const Controles::ImporteTecleado total = Controles::importeTecleado(SonPesos, LeyendaTotal);
        // The || short-circuits, so the roster is written only after all three amounts pass, and a
        // failed insert also keeps the screen open.
        if (!Controles::Cumple({Controles::importeTecleado(Monto1, LeyendaMonto1).requisito,
                                Controles::importeTecleado(Monto2, LeyendaMonto2).requisito, total.requisito},
                               Atencion)
            || !agregarAlIncentivo(docente, total.importe))
            return;
    }
    // close() runs before the emit, so the host gets the teacher after this screen has shut.
    close();
    emit elegida(*persona);
}

// The teacher's row copied column by column into the roster, with the total
// as its amount when there is one. False, with its message, when nothing was
// added.
bool BuscaDocente::agregarAlIncentivo(Recordset& docente, const std::optional<Moneda::Importe>& importe)
{
    // A legajo already in docentealiq is refused, so this path adds each teacher to the roster
    // only once.
    Recordset ya(base());
    ya.openQuery(QStringLiteral("select legajo from docentealiq where legajo = ?"),
                 {docente.field(QStringLiteral("legajo")).value()});
    if (!ya.eof()) {
        MsgBox(QStringLiteral("Legajo ya cargado"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        return false;
    }
    const Tabla& origen = Esquema::tabla(QStringLiteral("docentes"));
    const Tabla& roster = Esquema::tabla(QStringLiteral("docentealiq"));
    // indice gives monto's position among the roster's columns.
    const int monto = roster.indice(QStringLiteral("monto"));
    Valores fila;
    // Columns are copied by position: column i of docentealiq takes the docentes column at the
    // same index, by name. The two tables must therefore list matching columns in the same order
    // up to the roster's length, with monto skipped.
    for (int i = 0; i < roster.columnas.size(); ++i) {
        if (i != monto)
            fila << qMakePair(roster.columnas.at(i).nombre, docente.field(origen.columnas.at(i).nombre).value());
    }
    // With no total, monto is left out of the inserted values altogether.
    if (importe)
        fila << qMakePair(roster.columnas.at(monto).nombre, Moneda::valorGuardado(*importe));
    try {
        // A failed insert shows the error and returns false, so aceptar neither closes nor emits.
        Fila::agregar(base(), roster.nombre, fila);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    return true;
}
