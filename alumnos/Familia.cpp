/*
 * Dialog that edits the family row of a student: both parents and the guardian who signs.
 * construir makes twenty boxes from the Datos table in column order and pairs each with an Enlace
 * to its column. cargar finds the student's family number and its first row, fills the boxes, and
 * records the loaded state in cargada_; the constructor then snapshots the boxes into alAbrir_.
 * The option buttons copy one parent into the guardian boxes. guardar inserts the row or updates
 * it inside a transaction and reports conflicts with cargada_.
 */
#include "alumnos/Familia.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Title of every message box this dialog raises.
const QString Atencion = QStringLiteral("Atención");

// The family's text columns have always held 50 characters.
constexpr int LargoColumna = 50;

// A box's column in familia, the object name of its box, and its caption. The caption is UTF-8,
// since it contains accents.
struct Dato {
    const char* columna;
    const char* caja;
    const char* leyenda;
};

// Columns 1 to 20 of familia, in order.
const Dato Datos[] = {
    {"apellidopadre", "ApellidoPad", "Apellido/s del Padre"},
    {"nombrespadre", "NombresPad", "Nombre/s del Padre"},
    {"domiciliopadre", "CallePadre", "Domicilio Calle y N° del Padre"},
    {"localidadpadre", "LocalidadPadre", "Localidad"},
    {"ocupacionpadre", "OcupaPadre", "Ocupación"},
    {"tellaboralpadre", "TelLabPapa", "Tel. Laboral"},
    {"telparticularpadre", "TelFijoPapa", "Teléfono Partcular"},
    {"celularpadre", "TelMovilPapa", "Teléfono Celular"},
    {"apellidomadre", "apellMadre", "Apellido/s de la Madre"},
    {"nombresmadre", "NombreMadre", "Nombre/s de la Madre"},
    {"domiciliomadre", "DomicilMadre", "Domicilio Calle y N° de la Madre"},
    {"localidadmadre", "LocalMadre", "Localidad"},
    {"ocupacionmadre", "OcupaMadre", "Ocupación"},
    {"tellaboralmadre", "TelLAbormadre", "Tel. Laboral"},
    {"telparticularmadre", "LineaMadre", "Teléfono Partcular"},
    {"celularmadre", "MovilMadre", "Teléfono Celular"},
    {"apellidoresp", "ApellidoResp", "Apellido/s del Responsable"},
    {"nombresresp", "NombreResp", "Nombre/s del Responsable"},
    {"parentezco", "Parentezco", "Parentezco"},
    {"telefonoresp", "MovilResp", "Teléfono"},
};
// Index of the mother's first box, and also the count of one parent's boxes: the father takes 0–7
// and the mother 8–15.
constexpr int Madre = 8;
// Index of the first guardian box. The guardian holds boxes 16–19: surname, names, relationship
// and phone.
constexpr int Responsables = 16;

// Ids of the three option buttons, equal to the order in which the loop below adds them.
enum { IgualPadre, IgualMadre, Otro };
// Where each parent's surname, names and home phone sit among the boxes.
enum { Apellido = 0, Nombres = 1, TelParticular = 6 };

Database& base()
{
    return Module1::BaseDatos;
}

// Stacks the caption above the box with no margins. Adding the box to the layout places it inside
// the new cell.
QWidget* conLeyenda(QWidget* padre, const QString& leyenda, QWidget* caja)
{
    auto* celda = new QWidget(padre);
    auto* columna = new QVBoxLayout(celda);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(1);
    columna->addWidget(new QLabel(leyenda, celda));
    columna->addWidget(caja);
    return celda;
}

}

Familia::Familia(qint64 legajo, QWidget* parent)
    : Pantalla(QStringLiteral("Familia"), parent)
{
    setWindowTitle(QStringLiteral("Familia del Alumno"));
    construir();
    cargar(legajo);
    // Taken after cargar, so values loaded from the database are not counted as pending changes.
    alAbrir_ = Enlace::valores(enlaces_);
}

void Familia::construir()
{
    // Each box's index in cajas_ equals its index in Datos. Madre, Responsables and the enum
    // offsets all depend on this.
    for (const Dato& d : Datos) {
        QLineEdit* caja = Controles::caja(this, QLatin1String(d.caja), LargoColumna);
        cajas_ << caja;
        enlaces_ << Enlace(QLatin1String(d.columna), caja);
    }

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Controles::etiqueta(this, QStringLiteral("Label21"), QStringLiteral("Familia de:")));
    Label1 = Controles::etiqueta(this, QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    cabecera->addWidget(Label1, 1);

    auto* botones = new QGridLayout;
    QToolButton* guarda = Controles::botonConLeyenda(this, botones, QStringLiteral("guarda"),
                                                     QStringLiteral("Guardar"), 0, 0, Iconos::de(Iconos::Guardar));
    QToolButton* cancela = Controles::botonConLeyenda(this, botones, QStringLiteral("Cancela"),
                                                      QStringLiteral("Cancelar"), 2, 0, Iconos::de(Iconos::Cancelar));
    // The spare height goes to row 4, which keeps both buttons at the top.
    botones->setRowStretch(4, 1);

    auto* autocomp = new QGroupBox(QStringLiteral("DATOS"), this);
    autocomp->setObjectName(QStringLiteral("Autocomp"));
    auto* opciones = new QVBoxLayout(autocomp);
    Option1 = new QButtonGroup(this);
    const QStringList textos{QStringLiteral("Igual al Padre"), QStringLiteral("Igual a la Madre"),
                             QStringLiteral("Otro")};
    for (int i = 0; i < textos.size(); ++i) {
        auto* opcion = new QRadioButton(textos[i], autocomp);
        opcion->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1->addButton(opcion, i);
        opciones->addWidget(opcion);
    }
    opciones->addStretch(1);

    Responsable = new QGroupBox(QStringLiteral("Responsable que Registra la Firma"), this);
    Responsable->setObjectName(QStringLiteral("Responsable"));
    auto* guardian = new QGridLayout(Responsable);
    // The four guardian boxes go two per row: n = 0..3 gives cells (0,0), (0,1), (1,0) and (1,1).
    for (int i = Responsables; i < cajas_.size(); ++i) {
        cajas_[i]->setParent(Responsable);
        const int n = i - Responsables;
        guardian->addWidget(conLeyenda(Responsable, QString::fromUtf8(Datos[i].leyenda), cajas_[i]), n / 2, n % 2);
    }

    auto* abajo = new QHBoxLayout;
    abajo->addWidget(autocomp);
    abajo->addWidget(Responsable, 1);

    auto* datos = new QVBoxLayout;
    datos->addWidget(construirPadres(0));
    datos->addWidget(construirPadres(Madre));
    datos->addLayout(abajo);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(botones);
    cuerpo->addLayout(datos, 1);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecera);
    raiz->addLayout(cuerpo, 1);

    // Tab order: the sixteen parent boxes, then only the "Igual al Padre" button of the group,
    // then the guardian boxes, then save and cancel.
    QList<QWidget*> orden(cajas_.cbegin(), cajas_.cbegin() + Responsables);
    orden << Option1->button(IgualPadre);
    orden += QList<QWidget*>(cajas_.cbegin() + Responsables, cajas_.cend());
    Foco::enOrden(orden << guarda << cancela);
    cajas_[0]->setFocus();

    connect(Option1, &QButtonGroup::idClicked, this, &Familia::opcionElegida);
    // The dialog closes as accepted only when guardar reports that it wrote the row.
    Guardia::alPulsar(guarda, this, conAviso([this] {
        if (guardar())
            accept();
    }));
    Guardia::alPulsar(cancela, this, [this] { done(QDialog::Rejected); });
    fijarPrincipal(guarda);
    Controles::conTecla(guarda, Iconos::Guardar);
    Controles::conTecla(cancela, Iconos::Cancelar);
    resize(760, 520);
}

// One parent's eight boxes, two columns of four rows, each under its caption.
QWidget* Familia::construirPadres(int primera)
{
    auto* marco = new QWidget(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 6);
    // The mother's block starts at Madre, and the same constant bounds the loop over one parent's
    // eight boxes.
    for (int n = 0; n < Madre; ++n) {
        QLineEdit* caja = cajas_[primera + n];
        caja->setParent(marco);
        // n / 2 and n % 2 turn box 5 into row 2, column 1.
        rejilla->addWidget(conLeyenda(marco, QString::fromUtf8(Datos[primera + n].leyenda), caja), n / 2, n % 2);
    }
    return marco;
}

void Familia::cargar(qint64 legajo)
{
    // The guardian group starts disabled. Only choosing "Otro" enables it.
    Responsable->setEnabled(false);
    Recordset alumno(base());
    alumno.openQuery(QStringLiteral("select familia, apellido, nombres from alumnos where legajo = ?"), {legajo});
    // With no such student, familia_ stays 0 and the boxes stay empty, so guardar refuses to save.
    if (alumno.eof())
        return;
    familia_ = alumno.field(0).toLong();
    Label1->setText(alumno.field(1).toText() + QLatin1Char(' ') + alumno.field(2).toText());
    Recordset rs(base());
    // The oldest row by rowid. guardar runs the same order when it looks for the row to update, so
    // both target one row.
    rs.openQuery(QStringLiteral("select * from familia where familia = ? order by rowid limit 1"), {familia_});
    if (rs.eof()) {
        // With no row yet, the empty boxes are still handed to cargada_ as their starting values.
        cargada_.cargarNinguno(Enlace::valores(enlaces_));
        return;
    }
    for (const Enlace& e : std::as_const(enlaces_))
        e.mostrar(rs.field(e.columna()));
    // cargada_ keeps the row and the values shown. guardar later checks changes against these and
    // turns conflicts into a warning.
    cargada_.cargar(rs, Enlace::valores(enlaces_));
}

// A copy taken now: later changes to the parent's boxes do not follow.
void Familia::opcionElegida(int opcion)
{
    // Offset of the parent to copy from: 0 for the father, Madre for the mother. With Otro it goes
    // unused, because copia is false.
    const int padre = opcion == IgualMadre ? Madre : 0;
    const bool copia = opcion != Otro;
    const QString parentezco = opcion == IgualPadre ? QStringLiteral("Padre") : QStringLiteral("Madre");
    // For IgualMadre the guardian gets box 8 (mother's surname), box 9 (names), the word "Madre",
    // and box 8 + 6 = 14 (mother's home phone). Otro clears all four.
    cajas_[Responsables]->setText(copia ? cajas_[padre + Apellido]->text() : QString());
    cajas_[Responsables + 1]->setText(copia ? cajas_[padre + Nombres]->text() : QString());
    cajas_[Responsables + 2]->setText(copia ? parentezco : QString());
    cajas_[Responsables + 3]->setText(copia ? cajas_[padre + TelParticular]->text() : QString());
    // Copied values can be edited only after switching to Otro, which also clears them.
    Responsable->setEnabled(!copia);
}

// The family's first row; a family that has none yet gets it now, so what was
// typed is never lost.
bool Familia::guardar()
{
    // No student was loaded, or the loaded student's family number is 0.
    if (familia_ == 0) {
        MsgBox(QStringLiteral("Debe seleccionar un legajo para ver su familia"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return false;
    }
    // The box values are read before the transaction starts, so every later step writes the same
    // values.
    Valores valores = Enlace::valores(enlaces_);
    QString rechazo;
    try {
        Transaction t(base());
        Recordset primera(base());
        // The row is looked up again inside the transaction, because another PC may have created
        // it since the dialog loaded.
        primera.openQuery(QStringLiteral("select rowid from familia where familia = ? order by rowid limit 1"),
                          {familia_});
        if (primera.eof()) {
            // A new row gets the family number as its first column, ahead of the twenty box
            // columns.
            valores.prepend(qMakePair(QStringLiteral("familia"), QVariant(familia_)));
            Fila::agregar(base(), QStringLiteral("familia"), valores);
        } else {
            // Updates the row found just now, by its rowid. A non-empty conflicts list becomes a
            // warning text naming the family.
            const Cambios::Resultado r = cargada_.guardar(base(), primera.field(0).toLong(), valores);
            if (!r.conflictos.isEmpty())
                rechazo = RegistroCargado::aviso(r, QStringLiteral("Familia de ") + Label1->text(), enlaces_);
        }
        if (rechazo.isEmpty())
            t.commit();
    } catch (const DbError& e) {
        // On a database error the user is shown it and the dialog stays open.
        MostrarErrorBase(e);
        return false;
    }
    // Told once the transaction is over, so no other PC waits on the message.
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return false;
    }
    MsgBox(QStringLiteral("Se ha modificado la familia del alumno con éxito"), QMessageBox::Information,
           QMessageBox::Ok, Atencion);
    return true;
}

QString Familia::cambiosPendientes()
{
    // The boxes are compared with their state at opening. A non-empty text tells the caller what
    // would be lost.
    return Enlace::cambiados(enlaces_, alAbrir_) ? QStringLiteral("la familia del alumno") : QString();
}

bool Familia::guardarPendientes()
{
    // The same checks, messages and result as the Guardar button.
    return guardar();
}
