/*
 * A dialog that records one attendance entry for the date and course it was opened with: it adds
 * an absent or late student, turns an absence into a late arrival, or removes an entry. The
 * constructor lays out the controls for the mode, then either fills the student combo with the
 * day's roll or shows the name of the chosen entry. Each button calls one Ausencias operation. A
 * duplicate key is reported and leaves the dialog open, and other database errors are shown. After
 * an attempted change, terminar closes the dialog and emits entradaCambiada so the opener rereads
 * its lists; a refused student or a database error skips this.
 */
#include "asistencia/AlumAusent.h"

#include "alumnos/ClavesAlumno.h"
#include "alumnos/ConsultasAlumnos.h"
#include "alumnos/ListaAlumnos.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un alumno válido");
const QString TablaEntradas = QStringLiteral("asistencia");
const QString Tarde = QStringLiteral("Tarde");
const QString Clase = QStringLiteral("Clase");

Database& base()
{
    return Module1::BaseDatos;
}

// The values are the mode numbers the opener passes; titulos in construir is indexed by modo_ - 1.
enum Modo { AgregarAusente = 1, ModificarAusente = 2, AgregarTarde = 3, BorrarTarde = 4 };

// Any value outside 1 to 3 becomes BorrarTarde: 0 or 7 both give 4. modo_ is therefore always 1 to
// 4, which keeps titulos[modo_ - 1] in range.
int modoDe(int valor)
{
    return valor >= AgregarAusente && valor <= AgregarTarde ? valor : BorrarTarde;
}

}

AlumAusent::AlumAusent(const Entrada& entrada, int modo, QWidget* parent)
    : Pantalla(QStringLiteral("AlumAusent"), parent), entrada_(entrada), modo_(modoDe(modo))
{
    setWindowTitle(QStringLiteral("Selecciona Alumno"));
    construir();
    // A database error here is shown and the dialog still opens and is centred, with an empty list
    // or a blank name.
    try {
        if (modo_ == AgregarAusente || modo_ == AgregarTarde)
            prepararAgregar();
        else
            prepararModificar();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    CentrarFormulario(this);
}

void AlumAusent::construir()
{
    Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Alumno/a Ausente"));
    QFont titulo(QStringLiteral("Arial"), 11);
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label1->setStyleSheet(QStringLiteral("color: darkblue"));

    // Room for a 60-character name and its course: brothers and sisters
    // differ only at the end of the line.
    const int ancho = fontMetrics().horizontalAdvance(QString(72, QLatin1Char('n')));
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    Ausente->setMinimumWidth(ancho);
    // Only a student the list offers is recorded: one of another course, not
    // active or gone by the day would be counted where he is not.
    Ausente->fijarLectura(QStringLiteral("Alumno/a"), QStringLiteral("Debe seleccionar un alumno del listado"),
                          NoValido,
                          filasAlumnos().soloListadas([this](Recordset& alumno) { return fueraDelParte(alumno); }));
    // A student taken leads on to "Agregar".
    connect(Ausente, &ComboAutocompletar::elegida, Ausente, &ComboAutocompletar::pasarAAceptar);
    // MAus takes the combo's place in the two changing modes and shows the name of the entry
    // chosen in the opener.
    MAus = Controles::etiqueta(this, QStringLiteral("MAus"));
    MAus->setFrameShape(QFrame::Box);
    MAus->setMinimumWidth(ancho);
    for (QWidget* w : {static_cast<QWidget*>(Ausente), static_cast<QWidget*>(MAus)})
        w->setStyleSheet(QStringLiteral("background-color: palette(tooltip-base)"));
    // TextId stays hidden; prepararModificar sets it to the entry id as text, while the actions
    // read idEntrada_.
    TextId = Controles::caja(this, QStringLiteral("TextId"));
    TextId->setText(QStringLiteral("Text1"));
    TextId->hide();

    Cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Command1 = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Quitar/Eliminar"));
    Agregar = Controles::boton(this, QStringLiteral("Agregar"), QStringLiteral("Agregar"));
    Guardia::alCerrar(Cancelar, this);
    Controles::conTecla(Command1, Iconos::Eliminar);
    Guardia::alPulsar(Command1, this, conAviso(this, &AlumAusent::eliminar));
    Ausente->fijarAceptar(Agregar);
    // In ModificarAusente this button is relabelled "Cambiar a Tarde" and converts the entry; in
    // the adding modes it records the student chosen in the combo.
    Guardia::alPulsar(Agregar, this, conAviso([this] {
        if (modo_ == ModificarAusente)
            cambiarATarde();
        else
            agregar();
    }));
    // Removing a late arrival has no "Agregar": its own button is the main one.
    fijarPrincipal(Agregar);
    fijarPrincipal(Command1);

    auto* botones = new QHBoxLayout;
    botones->addWidget(Cancelar);
    botones->addWidget(Command1);
    botones->addWidget(Agregar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label1);
    raiz->addWidget(Ausente);
    raiz->addWidget(MAus);
    raiz->addLayout(botones);

    // Adding modes show the combo; the other two show the fixed name and the remove button. Only
    // BorrarTarde hides Agregar, which leaves Quitar/Eliminar as its one action.
    const bool agregando = modo_ == AgregarAusente || modo_ == AgregarTarde;
    Ausente->setVisible(agregando);
    MAus->setVisible(!agregando);
    Command1->setVisible(!agregando);
    Agregar->setVisible(modo_ != BorrarTarde);
    if (modo_ == ModificarAusente)
        Agregar->setText(QStringLiteral("Cambiar a Tarde"));
    const char* const titulos[] = {" Alumno/a Ausente", "Pasar el Alumno/a a Tarde o Eliminar", "Alumno Tarde",
                                   "Eliminar Tarde"};
    // modo_ is 1 to 4, so the index is 0 to 3: mode 3 shows "Alumno Tarde" and mode 4 shows
    // "Eliminar Tarde".
    Label1->setText(QString::fromUtf8(titulos[modo_ - 1]));
}

// The students the day's sheet counts; each entry keeps its file number, so
// two students of the same name stay two.
void AlumAusent::prepararAgregar()
{
    Recordset rs(base());
    AbrirAlumnosDelDia(rs, entrada_.dia.codCurso, entrada_.dia.fecha);
    QStringList textos;
    QVariantList claves;
    // textos and claves grow in step, so the text at position i belongs to the legajo at position
    // i. This pairing is what keeps two students with the same name apart.
    for (; !rs.eof(); rs.moveNext()) {
        textos << ClavesAlumno::nomcomp(rs.field(QStringLiteral("apellido")).toText(),
                                        rs.field(QStringLiteral("nombres")).toText(),
                                        rs.field(QStringLiteral("curso")).toText());
        claves << rs.field(QStringLiteral("legajo")).toLong();
    }
    Ausente->llenar(textos, claves, CajaDeFila::legajos(claves));
}

void AlumAusent::prepararModificar()
{
    // 0 means the opener had no row chosen; the actions then return at once.
    idEntrada_ = entrada_.idEntrada;
    if (idEntrada_ == 0) {
        MsgBox(QStringLiteral("Seleccione un Alumno Ausente a Modificar"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    // Removed meanwhile: the buttons tell so when used.
    Recordset rs(base());
    if (!Fila::abrir(rs, TablaEntradas, idEntrada_))
        return;
    MAus->setText(rs.field(QStringLiteral("nomcomp")).toText());
    TextId->setText(QString::number(idEntrada_));
}

void AlumAusent::agregar()
{
    Recordset alumno(base());
    // The typed text is resolved against the combo's rows; when cumple refuses the result, nothing
    // is written.
    const CajaDeFila::Lectura nombrado = Ausente->leer(alumno);
    if (!Ausente->cumple(nombrado))
        return;
    const bool tarde = modo_ == AgregarTarde;
    Label1->setText(tarde ? QStringLiteral("Alumno/a Tarde") : QStringLiteral("Alumno/a Ausente"));
    const QString elegido = entrada_.tipoAsistencia;
    // In AgregarTarde the type is always Tarde. With "Clase y Tarde" chosen in the opener, an
    // absence is stored as Clase. Any other type is stored as shown.
    const QString tipo = tarde ? Tarde : elegido == QLatin1String("Clase y Tarde") ? Clase : elegido;
    try {
        // False means the student is no longer on the day's roll. The student is read again so the
        // refusal can give the reason, or NoValido when the legajo no longer exists.
        if (!Ausencias::agregar(base(), entrada_.dia, nombrado.clave.toLongLong(), nombrado.texto, tipo)) {
            Recordset alumno(base());
            AbrirAlumnoLegajo(alumno, nombrado.clave.toLongLong());
            Ausente->rechazar(alumno.eof() ? NoValido : fueraDelParte(alumno));
            return;
        }
    } catch (const DbError& e) {
        // A duplicate key means the student already has an entry for this date, so the dialog
        // stays open for another choice.
        if (e.isDuplicateKey())
            duplicado();
        else
            MostrarErrorBase(e);
        return;
    }
    // false, because a new entry is not an absence turned into a late arrival.
    terminar(false);
}

void AlumAusent::cambiarATarde()
{
    // With no entry chosen the button does nothing; prepararModificar has already said so.
    if (idEntrada_ == 0)
        return;
    bool pasada = false;
    try {
        pasada = Ausencias::pasarATarde(base(), entrada_.dia, idEntrada_);
    } catch (const DbError& e) {
        if (e.isDuplicateKey())
            duplicado();
        else
            MostrarErrorBase(e);
        return;
    }
    // The dialog closes and notifies whether or not the entry was converted; when it was not, the
    // entry was gone and a message follows.
    terminar(pasada);
    if (!pasada)
        MsgBox(Ausencias::yaNoFigura(), QMessageBox::Information, QMessageBox::Ok, Atencion);
}

void AlumAusent::eliminar()
{
    if (idEntrada_ == 0)
        return;
    bool eliminada = false;
    try {
        eliminada = Ausencias::eliminar(base(), entrada_.dia, idEntrada_);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // The opener rereads its lists even when nothing was removed, since its row was stale in that
    // case.
    terminar(false);
    // Removed from another workstation meanwhile: no success to report.
    MsgBox(eliminada ? QStringLiteral("Se ha eliminado el Alumno de los Ausentes/Tardes") : Ausencias::yaNoFigura(),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
}

// A different course takes precedence over the reason MotivoNoVigente gives. With the right course
// and no reason, the student simply was not in the list read when the dialog opened. For example,
// a student of course 2B picked on the 1A sheet gets "es alumno/a del curso 2B".
QString AlumAusent::fueraDelParte(Recordset& alumno) const
{
    const Ausencias::Dia& dia = entrada_.dia;
    const QString curso = alumno.field(QStringLiteral("curso")).toText();
    QString motivo = MotivoNoVigente(alumno, dia.fecha);
    if (QString::compare(curso, dia.codCurso, Qt::CaseInsensitive) != 0)
        motivo = QStringLiteral("es alumno/a del curso %1").arg(curso);
    else if (motivo.isEmpty())
        motivo = QStringLiteral("no figuraba en la lista al abrir esta ventana");
    const QString nombre = ClavesAlumno::nomcomp(alumno.field(QStringLiteral("apellido")).toText(),
                                                 alumno.field(QStringLiteral("nombres")).toText(), curso);
    return QStringLiteral("\"%1\" no está en la lista del curso %2 del %3: %4. Debe seleccionar un alumno del "
                          "listado.")
        .arg(nombre, dia.codCurso, dia.fecha.toString(QStringLiteral("dd/MM/yyyy")), motivo);
}

void AlumAusent::duplicado()
{
    MsgBox(QStringLiteral("Alumno ya cargado como 'Ausente' en la fecha seleccionada. Por favor seleccione otro "
                          "alumno."),
           QMessageBox::Information, QMessageBox::Ok, QStringLiteral("AUSENTE DUPLICADO"));
    // Focus returns to the combo so another student can be typed straight away.
    Ausente->setFocus();
}

void AlumAusent::terminar(bool pasadaATarde)
{
    // The dialog is closed before the signal, so the opener's refresh runs with the dialog already
    // gone.
    close();
    emit entradaCambiada(pasadaATarde);
}
