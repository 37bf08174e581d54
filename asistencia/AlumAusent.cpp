#include "asistencia/AlumAusent.h"

#include "alumnos/ClavesAlumno.h"
#include "alumnos/ConsultasAlumnos.h"
#include "asistencia/Asistencia.h"
#include "asistencia/TablasAsistencia.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString TablaEntradas = QStringLiteral("asistencia");
const QString Tarde = QStringLiteral("Tarde");
const QString Clase = QStringLiteral("Clase");

Database& base()
{
    return Module1::BaseDatos;
}

enum Modo { AgregarAusente = 1, ModificarAusente = 2, AgregarTarde = 3, BorrarTarde = 4 };

int modoDe(int valor)
{
    return valor >= AgregarAusente && valor <= AgregarTarde ? valor : BorrarTarde;
}

}

AlumAusent::AlumAusent(Asistencia* asistencia, int modo)
    : Pantalla(QStringLiteral("AlumAusent"), asistencia), asistencia_(asistencia), modo_(modoDe(modo))
{
    setWindowTitle(QStringLiteral("Selecciona Alumno"));
    construir();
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

    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), this);
    Ausente->setMinimumWidth(380);
    connect(Ausente, &ComboAutocompletar::buscar, this, &AlumAusent::buscar);
    MAus = Controles::etiqueta(this, QStringLiteral("MAus"));
    MAus->setFrameShape(QFrame::Box);
    MAus->setMinimumWidth(380);
    for (QWidget* w : {static_cast<QWidget*>(Ausente), static_cast<QWidget*>(MAus)})
        w->setStyleSheet(QStringLiteral("background-color: palette(tooltip-base)"));
    TextId = Controles::caja(this, QStringLiteral("TextId"));
    TextId->setText(QStringLiteral("Text1"));
    TextId->hide();

    Cancelar = Controles::boton(this, QStringLiteral("Cancelar"), QStringLiteral("Cancelar"));
    Command1 = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Quitar/Eliminar"));
    Agregar = Controles::boton(this, QStringLiteral("Agregar"), QStringLiteral("Agregar"));
    connect(Cancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &AlumAusent::eliminar);
    connect(Agregar, &QPushButton::clicked, this, [this] {
        if (modo_ == ModificarAusente)
            cambiarATarde();
        else
            agregar();
    });

    auto* botones = new QHBoxLayout;
    botones->addWidget(Cancelar);
    botones->addWidget(Command1);
    botones->addWidget(Agregar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label1);
    raiz->addWidget(Ausente);
    raiz->addWidget(MAus);
    raiz->addLayout(botones);

    const bool agregando = modo_ == AgregarAusente || modo_ == AgregarTarde;
    Ausente->setVisible(agregando);
    MAus->setVisible(!agregando);
    Command1->setVisible(!agregando);
    Agregar->setVisible(modo_ != BorrarTarde);
    if (modo_ == ModificarAusente)
        Agregar->setText(QStringLiteral("Cambiar a Tarde"));
    const char* const titulos[] = {" Alumno/a Ausente", "Pasar el Alumno/a a Tarde o Eliminar", "Alumno Tarde",
                                   "Eliminar Tarde"};
    Label1->setText(QString::fromUtf8(titulos[modo_ - 1]));
}

// The course's active students who have not left; each entry keeps its file
// number, so two students of the same name stay two.
void AlumAusent::prepararAgregar()
{
    const QString curso = asistencia_->codigoCurso();
    Recordset rs(base());
    AbrirAlumnosPresentes(rs, curso);
    QStringList textos;
    QVariantList claves;
    for (; !rs.eof(); rs.moveNext()) {
        textos << ClavesAlumno::nomcomp(rs.field(QStringLiteral("apellido")).toText(),
                                        rs.field(QStringLiteral("nombres")).toText(),
                                        rs.field(QStringLiteral("curso")).toText());
        claves << rs.field(QStringLiteral("legajo")).toLong();
    }
    Ausente->llenar(textos, claves);
    Recordset c(base());
    AbrirCursoCodigo(c, curso);
    if (!c.eof())
        nombreseccion_ = c.field(QStringLiteral("nombreseccion")).toText();
}

void AlumAusent::prepararModificar()
{
    idEntrada_ = asistencia_->entradaElegida(modo_ == BorrarTarde);
    if (idEntrada_ == 0) {
        MsgBox(QStringLiteral("Seleccione un Alumno Ausente a Modificar"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    Recordset rs(base());
    if (!Fila::abrir(rs, TablaEntradas, idEntrada_)) {
        idEntrada_ = 0;
        return;
    }
    MAus->setText(rs.field(QStringLiteral("nomcomp")).toText());
    TextId->setText(QString::number(idEntrada_));
}

qint64 AlumAusent::legajoElegido() const
{
    return Ausente->claveDelTexto(base(), QStringLiteral("select legajo from alumnos where nomcomp = ?"))
        .toLongLong();
}

void AlumAusent::agregar()
{
    const QString texto = Ausente->currentText();
    if (texto.isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un alumno del listado"), QMessageBox::Warning, QMessageBox::Ok,
               Atencion);
        Ausente->setFocus();
        return;
    }
    const bool tarde = modo_ == AgregarTarde;
    Label1->setText(tarde ? QStringLiteral("Alumno/a Tarde") : QStringLiteral("Alumno/a Ausente"));
    const QDate fecha = asistencia_->fecha();
    const QString elegido = asistencia_->tipoAsistencia();
    const QString tipo = tarde ? Tarde : elegido == QLatin1String("Clase y Tarde") ? Clase : elegido;
    try {
        const qint64 legajo = legajoElegido();
        Recordset alumno(base());
        AbrirAlumnoLegajo(alumno, legajo);
        if (legajo == 0 || alumno.eof()) {
            MsgBox(QStringLiteral("Debe seleccionar el nombre de un alumno válido"), QMessageBox::Warning,
                   QMessageBox::Ok, Atencion);
            Ausente->setFocus();
            return;
        }
        // Extra types carry their own code; class absences and lates 1 and 2.
        int codtipo = tipo == Clase ? 1 : 2;
        if (tipo != Clase && tipo != Tarde) {
            Recordset t(base());
            t.openQuery(QStringLiteral("select cod from tipoasistencia where nombre = ?"), {tipo});
            codtipo = t.eof() ? 0 : t.field(0).toInt();
        }
        const Valores entrada{{QStringLiteral("fecha"), fecha},
                              {QStringLiteral("nomcomp"), texto},
                              {QStringLiteral("legajo"), legajo},
                              {QStringLiteral("apellido"), alumno.field(QStringLiteral("apellido")).toText()},
                              {QStringLiteral("nombres"), alumno.field(QStringLiteral("nombres")).toText()},
                              {QStringLiteral("sexo"), alumno.field(QStringLiteral("sexo")).toText()},
                              {QStringLiteral("curso"), alumno.field(QStringLiteral("curso")).toText()},
                              {QStringLiteral("DescripCurso"), alumno.field(QStringLiteral("DescripCurso")).toText()},
                              {QStringLiteral("tipo"), tipo},
                              {QStringLiteral("claveunica"),
                               ClaveAsistencia::unica(legajo, ClaveAsistencia::palabra(tipo), fecha)},
                              {QStringLiteral("nombreseccion"), nombreseccion_},
                              {QStringLiteral("codtipo"), codtipo},
                              {QStringLiteral("valor"), tarde ? 0.5 : 1.0}};
        asistencia_->guardarConParte([&] { Fila::agregar(base(), TablaEntradas, entrada); });
    } catch (const DbError& e) {
        if (e.isDuplicateKey())
            duplicado();
        else
            MostrarErrorBase(e);
        return;
    }
    terminar(false);
}

// The entry keeps its id, date and student; as a late arrival it falls under
// the class key, so a student already late or absent from class that day is
// refused.
void AlumAusent::cambiarATarde()
{
    if (idEntrada_ == 0)
        return;
    try {
        asistencia_->guardarConParte([&] {
            Recordset rs(base());
            if (Fila::abrir(rs, TablaEntradas, idEntrada_)) {
                Fila::modificar(base(), TablaEntradas, idEntrada_,
                                {{QStringLiteral("tipo"), Tarde},
                                 {QStringLiteral("codtipo"), 2},
                                 {QStringLiteral("valor"), 0.5},
                                 {QStringLiteral("claveunica"),
                                  ClaveAsistencia::unica(rs.field(QStringLiteral("legajo")).toLong(), Clase,
                                                         rs.field(QStringLiteral("fecha")).toDate())}});
            }
        });
    } catch (const DbError& e) {
        if (e.isDuplicateKey())
            duplicado();
        else
            MostrarErrorBase(e);
        return;
    }
    terminar(true);
}

void AlumAusent::eliminar()
{
    if (idEntrada_ == 0)
        return;
    bool eliminada = false;
    try {
        asistencia_->guardarConParte([&] { eliminada = Fila::eliminar(base(), TablaEntradas, idEntrada_); });
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    terminar(false);
    // Removed from another workstation meanwhile: no success to report.
    MsgBox(eliminada ? QStringLiteral("Se ha eliminado el Alumno de los Ausentes/Tardes")
                     : QStringLiteral("El alumno ya no figuraba en los Ausentes/Tardes de la fecha."),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
}

void AlumAusent::duplicado()
{
    MsgBox(QStringLiteral("Alumno ya cargado como 'Ausente' en la fecha seleccionada. Por favor seleccione otro "
                          "alumno."),
           QMessageBox::Information, QMessageBox::Ok, QStringLiteral("AUSENTE DUPLICADO"));
    Ausente->setFocus();
}

void AlumAusent::terminar(bool tardesPrimero)
{
    Asistencia* asistencia = asistencia_;
    close();
    asistencia->refrescarTrasCambio(tardesPrimero);
}

// Enter looks the whole text up; nothing is written.
void AlumAusent::buscar(const QString& texto)
{
    Q_UNUSED(texto);
    qint64 legajo = 0;
    try {
        legajo = legajoElegido();
    } catch (const DbError&) {
        legajo = 0;
    }
    if (legajo != 0) {
        Agregar->setFocus();
        return;
    }
    MsgBox(QStringLiteral("Debe seleccionar el nombre de un alumno válido"), QMessageBox::Warning, QMessageBox::Ok,
           Atencion);
    Ausente->setFocus();
}
