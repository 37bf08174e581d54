/*
 * Edits the six trimester dates of one section in the secciones table. cargar shows the section's
 * name, code and stored dates and snapshots the dates in cargada_, and guardar writes through
 * cargada_ against that snapshot. Picker i, its accessible name and the column it writes all come
 * from index i of Fechas. nombreFecha turns a column back into the words a refusal uses.
 */
#include "institucion/ConfigFechas.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Tabla = QStringLiteral("secciones");
// Picker i holds the section's column Fechas[i].
const char* const Fechas[6] = {"inicio1tr", "fin1tr", "inicio2tr", "fin2tr", "inicio3tr", "fin3tr"};
const char* const Trimestres[3] = {"Primer Trimestre", "Segundo Trimestre", "Tercer Trimestre"};

// A date as a refusal names it: its trimester and its end.
QString nombreFecha(const QString& columna)
{
    // The index gives the trimester (i / 2) and the end (even is the start, odd the finish). For
    // example, "fin2tr" is i = 3, so it reads "Segundo Trimestre (finalización)". The match
    // ignores case, and a column not in Fechas is returned unchanged.
    for (int i = 0; i < 6; ++i) {
        if (columna.compare(QLatin1String(Fechas[i]), Qt::CaseInsensitive) == 0)
            return QStringLiteral("%1 (%2)").arg(QLatin1String(Trimestres[i / 2]),
                                                 i % 2 == 0 ? QStringLiteral("inicio") : QStringLiteral("finalización"));
    }
    return columna;
}

QLabel* titulo(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}

ConfigFechas::ConfigFechas(qint64 idSeccion, QWidget* parent)
    : Pantalla(QStringLiteral("ConfigFechas"), parent), idSeccion_(idSeccion), cargada_(Tabla, QStringLiteral("id"))
{
    setWindowTitle(QStringLiteral("Configuración de Períodos"));
    construir();
    cargar();
}

void ConfigFechas::construir()
{
    Label1 = titulo(this, QStringLiteral("Label1"), QStringLiteral("Sección:"));
    // Placeholder text until cargar replaces it with the section's name.
    TituloSec = titulo(this, QStringLiteral("TituloSec"), QStringLiteral("Label1"));

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("PERÍODOS"), this), 0, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("INICIO"), this), 0, 1, Qt::AlignHCenter);
    rejilla->addWidget(new QLabel(QStringLiteral("FINALIZACION"), this), 0, 2, Qt::AlignHCenter);
    for (int i = 0; i < 6; ++i) {
        DTPicker1[i] = new FechaOpcional(QStringLiteral("DTPicker1(%1)").arg(i), this);
        DTPicker1[i]->setAccessibleName(nombreFecha(QLatin1String(Fechas[i])));
        // Each trimester gets a row (i / 2 + 1) with its label added once, beside the start
        // picker. Picker i lands in column i % 2 + 1, so picker 5 is at row 3, column 2.
        if (i % 2 == 0)
            rejilla->addWidget(new QLabel(QLatin1String(Trimestres[i / 2]), this), i / 2 + 1, 0);
        rejilla->addWidget(DTPicker1[i], i / 2 + 1, i % 2 + 1);
    }

    Command2 = Controles::boton(this, QStringLiteral("Command2"), QStringLiteral("Guradar / Modificar"));
    Command1 = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Cerrar"));
    Guardia::alPulsar(Command2, this, conAviso(this, &ConfigFechas::guardar));
    Guardia::alCerrar(Command1, this);
    fijarPrincipal(Command2);
    edicion_ = new EdicionEnPanel(this, Command2, nullptr, QStringLiteral("los períodos de la sección"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command2);
    botones->addWidget(Command1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label1);
    raiz->addWidget(TituloSec);
    raiz->addLayout(rejilla);
    raiz->addLayout(botones);
}

void ConfigFechas::cargar()
{
    // Every picker first shows today, so a missing section leaves today in all six along with the
    // placeholder titles.
    for (FechaOpcional* picker : DTPicker1)
        picker->mostrarFecha(QDate::currentDate());
    try {
        Recordset rs(Module1::BaseDatos);
        if (!Fila::abrir(rs, Tabla, idSeccion_))
            return;
        TituloSec->setText(rs.field(QStringLiteral("nombreseccion")).toText());
        Label1->setText(QStringLiteral("Sección: ") + rs.field(QStringLiteral("codseccion")).toText());
        // Each picker gets its stored date; the snapshot below is taken afterwards, from what the
        // pickers now hold.
        for (int i = 0; i < 6; ++i)
            DTPicker1[i]->fijarFecha(rs.field(QLatin1String(Fechas[i])).toDate());
        cargada_.cargar(rs, fechas());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    // Reached after a load or a database error, but not when the section is missing, since that
    // return leaves the function.
    edicion_->empezar();
}

Valores ConfigFechas::fechas() const
{
    Valores v;
    // Column names paired with picker values in Fechas order, the shape cargada_ compares.
    for (int i = 0; i < 6; ++i)
        v << qMakePair(QString::fromLatin1(Fechas[i]), DTPicker1[i]->valor());
    return v;
}

// Only the dates changed here are written; one the other PC changed too is
// named instead, once the transaction is over.
void ConfigFechas::guardar()
{
    // A failure of the requisite CajaFecha::existenEn builds for this screen stops the save before
    // anything is written.
    if (!Controles::Cumple({CajaFecha::existenEn(this)}, QStringLiteral("Atención")))
        return;
    QString rechazo;
    try {
        // The section's name from TituloSec names it in a refusal and nombreFecha names each date;
        // a missing section yields the last message.
        rechazo = cargada_.guardarORechazar(Module1::BaseDatos, idSeccion_, fechas(), TituloSec->text(), nombreFecha,
                                            QStringLiteral("La sección ya no existe; no se han guardado los períodos."));
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (!rechazo.isEmpty()) {
        // After a refusal edicion_ is not restarted and the typed dates stay as they are.
        MsgBox(rechazo, QMessageBox::Information, QMessageBox::Ok, QStringLiteral("Atención"));
        return;
    }
    // Started again, as at the end of cargar.
    edicion_->empezar();
    MsgBox(QStringLiteral("Se han actualizado los períodos de la Sección"), QMessageBox::Information);
}
