/*
 * Drives the diploma panel: the user sets place, date and kind of certificate, picks a student,
 * and prints the front or, for the vocational kind, also the back. The Tipos table decides the
 * title and body lines each kind writes into the preview, and only the vocational kind shows the
 * back controls. A student pick fills the name line and, when the vocational kind was in force at
 * the click, also the hidden Dat1 labels that the back reads. Printing checks kind, student and
 * date, writes numbered Dato texts taken from the preview into reptit through EscribirReptit, and
 * shows the Diplo, DiploFP or DiploFP2 report.
 */
#include "certificados/OtrosForm.h"

#include "common/NombreCompleto.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/ConsultasAlumnos.h"
#include "certificados/BuscaAlum.h"
#include "certificados/PanelesOtrosForm.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/FichaInstitucion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PanelesOtrosForm;

namespace {

// The place of the diploma starts as the institution's town on record.
QString localidadInstitucion()
{
    // Only the first Licencia row is read; no row, or any database error, gives an empty place, so
    // building the panel never stops here.
    try {
        Recordset licencia(Module1::BaseDatos);
        licencia.openTable(QStringLiteral("Licencia"));
        return licencia.eof() ? QString() : licencia.field(QStringLiteral("localidad")).toText();
    } catch (const DbError&) {
        return QString();
    }
}

// Compared by exact text with the box's text; both the vocational front and the back depend on it
// matching the table's last entry.
const QString FormacionProfesional = QStringLiteral("Formación profesional");
// Label16's starting text; alumnoElegido treats it as no student chosen.
const QString SinAlumno = QStringLiteral("<---- Seleccionar Alumno");
const QString LeyendaTipo = QStringLiteral("Diploma o Certificado de");

// tipo serves both as the list text and as the title; linea1 and linea2 go into Text2 and Text3.
struct TipoDiploma {
    const char* tipo;
    bool soloTipo;  // the title is the kind alone
    const char* linea1;
    const char* linea2;
};
// In list order; a null body line keeps what the box holds.
const TipoDiploma Tipos[] = {
    {"Terminación de Estudio", false, nullptr, nullptr},
    {"Mejor Deporista", false, "Fue elegido/a en el presente ciclo lectivo como:", "MEJOR DEPORTISTA"},
    {"Mejor Promedio", false, "Ha obtenido en el presente ciclo lectivo el:", "MEJOR PROMEDIO"},
    {"Mejor Compañero", false, "Ha sido elegido en el presente ciclo lectivo como:", "MEJOR COMPAÑERO/A"},
    {"Esfuerzo y Dedicación", false, "Ha obtenido en el presente ciclo lectivo,",
     "el reconocimiento por su ESFUERZO Y DEDICACIÓN"},
    {"Junto a Nosotros desde Jardín", true, "Cursó todos sus estudios en esta Institución",
     "ACOMPAÑANDONOS DESDE JARDÍN"},
    {"Formación profesional", true, "Seiscientas Horas", "Ceramista Industrial"},
};

// The month as the pre-printed vocational forms space it: the front in 23
// characters, the back in 16.
QString mesAnverso(const QDate& fecha)
{
    // With a five-letter month this gives four spaces, the name padded by eight spaces to 13, then
    // "de" and four spaces. A name longer than 13 is not cut and pushes the rest along.
    return QStringLiteral("    ") + NombreMes(fecha.month()).leftJustified(13) + QStringLiteral("de    ");
}

QString mesReverso(const QDate& fecha)
{
    // One space, the name padded to 11, then "de" and two spaces; a five-letter month gets six
    // spaces of padding.
    return QLatin1Char(' ') + NombreMes(fecha.month()).leftJustified(11) + QStringLiteral("de  ");
}

// Dato0 to Dato10 of reptit, from numbered texts.
Valores datosReptit(const QList<QPair<int, QString>>& datos)
{
    // Pairs keep the given order, and numbers not listed get no entry, so the non-vocational front
    // sends no Dato4.
    Valores valores;
    for (const auto& dato : datos)
        valores << qMakePair(QStringLiteral("Dato%1").arg(dato.first), QVariant(dato.second));
    return valores;
}

QLabel* centrada(QWidget* padre, const QString& nombre, const QString& texto)
{
    QLabel* l = Controles::etiqueta(padre, nombre, texto);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}

QFrame* OtrosForm::construirDiplomas()
{
    QFrame* f = panel(QStringLiteral("Frame5"), QStringLiteral("Diplomas"), QFrame::Box);
    auto* datos = new QGridLayout;
    Text4 = Controles::caja(f, QStringLiteral("Text4"));
    // The place is read once, when the panel is built.
    Text4->setText(localidadInstitucion());
    DTPicker2 = fecha(f, QStringLiteral("DTPicker2"));
    // Cambiar rebuilds the place-and-date line from Text4 and DTPicker2; edits to either show only
    // after that, or when the panel is shown again.
    Command5 = Controles::boton(f, QStringLiteral("Command5"), QStringLiteral("Cambiar"));
    Combo10 = Controles::combo(f, QStringLiteral("Combo10"), {});
    // Items follow the Tipos order, so the list and the table agree.
    for (const TipoDiploma& t : Tipos)
        Combo10->addItem(QString::fromUtf8(t.tipo));
    // No index is selected; the box shows Terminación de Estudio as its text only.
    Combo10->setCurrentIndex(-1);
    Combo10->setEditText(QStringLiteral("Terminación de Estudio"));
    datos->addWidget(Controles::etiqueta(f, QStringLiteral("Label15"), QStringLiteral("Lugar:")), 0, 0);
    datos->addWidget(Text4, 0, 1);
    datos->addWidget(Controles::etiqueta(f, QStringLiteral("Label14"), QStringLiteral("Fecha del Diploma:")), 0, 2);
    datos->addWidget(DTPicker2, 0, 3);
    datos->addWidget(Command5, 0, 4);
    datos->addWidget(Controles::etiqueta(f, QStringLiteral("Label12"), QStringLiteral("Diploma o Certificado de:")), 1, 0,
                     1, 2);
    datos->addWidget(Combo10, 1, 2, 1, 3);

    // The certificate as it will read, framed like the paper.
    auto* Shape1 = new QFrame(f);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(2);
    auto* vista = new QVBoxLayout(Shape1);
    Titulo1 = centrada(Shape1, QStringLiteral("Titulo1"), QStringLiteral("Tipo de Certificado"));
    Titulo1->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    Titulo1->setStyleSheet(QStringLiteral("color: blue;"));
    Label13 = centrada(Shape1, QStringLiteral("Label13"), QStringLiteral("Se hace constar que"));
    Command6 = Controles::boton(Shape1, QStringLiteral("Command6"), QStringLiteral("Alumno"));
    // Starts on the placeholder, and only a student pick replaces it.
    Label16 = Controles::etiqueta(Shape1, QStringLiteral("Label16"), SinAlumno);
    Label16->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    auto* alumno = new QHBoxLayout;
    alumno->addWidget(Command6);
    alumno->addWidget(Label16, 1);
    Text2 = Controles::caja(Shape1, QStringLiteral("Text2"));
    // The body lines stay editable; kinds with lines of their own overwrite them, while
    // Terminación de Estudio keeps whatever they hold.
    Text2->setText(QStringLiteral("Ha finalizado en esta Instutucion los estudios de:  "));
    Text3 = Controles::caja(Shape1, QStringLiteral("Text3"));
    Text3->setText(QStringLiteral("Bachiller con Orientación en Economía"));
    for (QLineEdit* caja : {Text2, Text3})
        caja->setAlignment(Qt::AlignCenter);
    // Rebuilt by ArmarLugarYFecha from the place and the date.
    LugaryFecha = Controles::etiqueta(Shape1, QStringLiteral("LugaryFecha"), QStringLiteral("Se extiende la presente en :"));
    vista->addWidget(Titulo1);
    vista->addWidget(Label13);
    vista->addLayout(alumno);
    vista->addWidget(Text2);
    vista->addWidget(Text3);
    vista->addWidget(LugaryFecha);

    auto* vocacional = new QHBoxLayout;
    // Index 0 is the centre number and index 1 the district; the back prints them in the opposite
    // order.
    const char* reverso[] = {"C.F.P. Nº:", "Distrito:"};
    for (int i = 0; i < 2; ++i) {
        Rever1[i] = Controles::etiqueta(f, QStringLiteral("Rever1(%1)").arg(i), QString::fromUtf8(reverso[i]));
        Rdip[i] = Controles::caja(f, QStringLiteral("Rdip(%1)").arg(i));
        Rdip[i]->setAlignment(Qt::AlignCenter);
        vocacional->addWidget(Rever1[i]);
        vocacional->addWidget(Rdip[i], 1);
    }
    // Student data for the vocational back, written on the chooser's pick.
    for (int i = 0; i < 6; ++i) {
        // Each starts as d1 to d6; alumnoElegido reads d1 still in Dat1[0] as no vocational pick
        // yet.
        Dat1[i] = Controles::etiqueta(f, QStringLiteral("Dat1(%1)").arg(i), QStringLiteral("d%1").arg(i + 1));
        Dat1[i]->hide();
    }
    Command7 = Controles::boton(f, QStringLiteral("Command7"), QStringLiteral("Imprimir"));
    Controles::conTecla(Command7, Iconos::Imprimir);
    // Shown only while the vocational kind is applied.
    Reverso = Controles::boton(f, QStringLiteral("Reverso"), QStringLiteral("Reverso"));
    Command4 = Controles::boton(f, QStringLiteral("Command4"), QStringLiteral("Cerrar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {Command7, Reverso, Command4})
        botones->addWidget(b);

    // The cast assumes panel gave the frame a QVBoxLayout; nothing here checks it.
    auto* columna = static_cast<QVBoxLayout*>(f->layout());
    columna->addLayout(datos);
    columna->addWidget(Shape1);
    columna->addLayout(vocacional);
    columna->addStretch(1);
    columna->addLayout(botones);
    return f;
}

void OtrosForm::conectarDiplomas()
{
    // A pick from the list applies the kind at once.
    Guardia::alElegir(Combo10, this, &OtrosForm::CambiarTipoDiploma);
    // Typed text is applied on leaving the edit. lineEdit returns non-null only for an editable
    // box, and the setEditText calls rely on Combo10 being editable too.
    connect(Combo10->lineEdit(), &QLineEdit::editingFinished, this, &OtrosForm::tomarTipoEscrito);
    Guardia::alPulsar(Command5, this, [this] {
        // Only a date that names a day rebuilds the place-and-date line.
        if (fechaDiploma())
            ArmarLugarYFecha();
    });
    Guardia::alPulsar(Command6, this, conAviso(this, &OtrosForm::AlumnoDiplomaClick));
    Guardia::alPulsar(Command7, this, conAviso(this, &OtrosForm::ImprimirDiploma));
    Guardia::alPulsar(Reverso, this, conAviso(this, &OtrosForm::ReversoClick));
}

void OtrosForm::mostrarDiplomas()
{
    // Other panels are hidden first, so only Frame5 shows.
    OcultarPaneles();
    Frame5->show();
    // Each showing resets the date to today and rebuilds the line from it.
    DTPicker2->setDate(QDate::currentDate());
    ArmarLugarYFecha();
    // Here the title always gets the prefix from the box text, whichever kind it names; a later
    // pick applies the table's rule.
    Titulo1->setText(QStringLiteral("Certificado de ") + Combo10->currentText());
    // The back controls start hidden on every showing; only a vocational pick brings them back.
    Reverso->hide();
    for (int i = 0; i < 2; ++i) {
        Rever1[i]->hide();
        Rdip[i]->hide();
    }
}

void OtrosForm::CambiarTipoDiploma()
{
    // Hidden first, so every kind but the vocational one leaves the back hidden.
    Reverso->hide();
    for (int i = 0; i < 2; ++i) {
        Rever1[i]->hide();
        Rdip[i]->hide();
    }
    for (const TipoDiploma& t : Tipos) {
        const QString tipo = QString::fromUtf8(t.tipo);
        // Exact text match against each entry; a text that names none only hides the back and
        // leaves the title and lines as they were.
        if (Combo10->currentText() != tipo)
            continue;
        // Mejor Promedio gives "Certificado de Mejor Promedio", while Formación profesional, a
        // kind-alone entry, gives just its name.
        Titulo1->setText(t.soloTipo ? tipo : QStringLiteral("Certificado de ") + tipo);
        if (t.linea1) {
            Text2->setText(QString::fromUtf8(t.linea1));
            Text3->setText(QString::fromUtf8(t.linea2));
        }
        if (tipo == FormacionProfesional) {
            Reverso->show();
            for (int i = 0; i < 2; ++i) {
                Rever1[i]->show();
                Rdip[i]->show();
            }
        }
        return;
    }
}

// A kind typed is taken as a pick of it once the user leaves the box or
// acts; a text that names none is left for the actions to refuse.
void OtrosForm::tomarTipoEscrito()
{
    // isModified becomes true only through the user's edits, so text set by the program does not
    // trigger this; falta false means the text names a list entry.
    if (Combo10->lineEdit()->isModified() && !tipoDiploma().requisito.falta)
        CambiarTipoDiploma();
}

CajaDeFila::Lectura OtrosForm::tipoDiploma()
{
    // The reading carries the text and the requirement that it be a list entry, with LeyendaTipo
    // naming the box in the refusal.
    return CajaDeLista::leer(Combo10, LeyendaTipo,
                             QStringLiteral("Debe elegir el tipo de diploma o certificado de la lista"));
}

// The kind every action works with: the one the box names, a typed one
// taken first; none, once refused naming the box, when it names none.
std::optional<QString> OtrosForm::tipoElegido()
{
    // A typed kind is applied first, so the preview already shows it before the action uses it.
    tomarTipoEscrito();
    const CajaDeFila::Lectura tipo = tipoDiploma();
    if (!Controles::Cumple({tipo.requisito}, QStringLiteral("Atención")))
        return std::nullopt;
    return tipo.texto;
}

void OtrosForm::ArmarLugarYFecha()
{
    const QDate fecha = DTPicker2->date();
    // Reads as "Se extiende la presente en: ", the place, ", el ", the unpadded day, " de ", the
    // month name, " de " and the year.
    LugaryFecha->setText(QStringLiteral("Se extiende la presente en: ") + Text4->text() + QStringLiteral(", el ")
                         + QString::number(fecha.day()) + QStringLiteral(" de ") + NombreMes(fecha.month())
                         + QStringLiteral(" de ") + QString::number(fecha.year()));
}

void OtrosForm::AlumnoDiplomaClick()
{
    // A valid kind comes first, because it decides what the pick fills.
    const std::optional<QString> tipo = tipoElegido();
    if (!tipo)
        return;
    auto* chooser = Pantallas::nueva<BuscaAlum>();
    if (!chooser)
        return;
    // The kind is fixed at the click; changing it while the chooser is open does not change what
    // this pick writes.
    const bool formacionProfesional = *tipo == FormacionProfesional;
    connect(chooser, &BuscaAlum::elegida, this, conAviso([this, formacionProfesional](const PersonaElegida& alumno) {
        mostrarAlumnoDiploma(alumno.legajo, formacionProfesional);
    }));
    Pantallas::mostrarModal(chooser);
}

// The name line of the certificate; the vocational one also takes the data
// of its back. A student gone meanwhile changes nothing.
void OtrosForm::mostrarAlumnoDiploma(qint64 legajo, bool formacionProfesional)
{
    try {
        Recordset alumno(Module1::BaseDatos);
        // Reloaded by legajo, so the texts come from the student's record.
        AbrirAlumnoLegajo(alumno, legajo);
        if (alumno.eof())
            return;
        const QString apellido = alumno.field(QStringLiteral("apellido")).toText();
        const QString nombres = alumno.field(QStringLiteral("nombres")).toText();
        if (!formacionProfesional) {
            // Other kinds show the full name, then " de " and the course description.
            Label16->setText(nombreCompleto(apellido, nombres) + QStringLiteral(" de ")
                             + alumno.field(QStringLiteral("DescripCurso")).toText());
            return;
        }
        // The vocational front puts nombres before the value ClavesAlumno::nombres gives for the
        // surname, while the back's first datum puts that value first.
        const QString apellidoPropio = ClavesAlumno::nombres(apellido);
        Label16->setText(nombres + QLatin1Char(' ') + apellidoPropio);
        const Field nacimiento = alumno.field(QStringLiteral("fnacimiento"));
        // Order matters: ReversoClick reads Dat1[0] to Dat1[3] into Dato3 to Dato6, Dat1[5] into
        // Dato8 and Dat1[4] into Dato9. Only the year of birth is kept, empty when the date is
        // null.
        const QString datos[] = {apellidoPropio + QLatin1Char(' ') + nombres,
                                 alumno.field(QStringLiteral("dni")).toText(),
                                 alumno.field(QStringLiteral("otorgadopor")).toText(),
                                 nacimiento.isNull() ? QString() : nacimiento.toDate().toString(QStringLiteral("yyyy")),
                                 alumno.field(QStringLiteral("regegreso")).toText(),
                                 alumno.field(QStringLiteral("folio")).toText()};
        for (int i = 0; i < 6; ++i)
            Dat1[i]->setText(datos[i]);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

// A certificate is never printed for the chooser's placeholder; the
// vocational back needs the data of a vocational pick.
bool OtrosForm::alumnoElegido(bool reverso)
{
    // Dat1[0] still reading d1 means no vocational pick has filled the back's data, which only the
    // back needs.
    const bool sinDatos = reverso && Dat1[0]->text() == QLatin1String("d1");
    // Refuses the placeholder or a blank name line, naming the Alumno button in either refusal.
    return Controles::Cumple({{Label16->text() == SinAlumno || Label16->text().trimmed().isEmpty(), Command6,
                               QStringLiteral("Debe seleccionar el alumno con el botón \"Alumno\"")},
                              {sinDatos, Command6,
                               QStringLiteral("Debe seleccionar el alumno con el botón \"Alumno\" eligiendo antes "
                                              "Formación profesional")}},
                             QStringLiteral("Atención"));
}

// Every action that takes the diploma's date refuses one that names no day.
bool OtrosForm::fechaDiploma()
{
    return Controles::Cumple({CajaFecha::existenEn(DTPicker2)}, QStringLiteral("Atención"));
}

void OtrosForm::ImprimirDiploma()
{
    const std::optional<QString> tipo = tipoElegido();
    // Checked in the order kind, student, date; the first refusal stops the print.
    if (!tipo || !alumnoElegido(false) || !fechaDiploma())
        return;
    const QDate fecha = DTPicker2->date();
    QList<QPair<int, QString>> datos;
    QString clave;
    // Any kind other than the vocational one prints the Diplo report from the preview's texts.
    if (*tipo != FormacionProfesional) {
        clave = QStringLiteral("Diplo");
        // The school's own name heads the diploma.
        datos = {{0, FichaInstitucion::leer().nombre}, {1, Titulo1->text()}, {2, Label13->text()},
                 {3, Label16->text()},                    {5, Text2->text()},   {6, Text3->text()},
                 {7, LugaryFecha->text()}};
    } else {
        clave = QStringLiteral("DiploFP");
        // The vocational front adds fixed wording. Dato7 spaces the day and month into the form's
        // blanks: the day, eight spaces, "de", four spaces, then mesAnverso and the year.
        datos = {{0, QStringLiteral("ha completado y aprobado el Curso de FORMACION PROFESIONAL de")},
                 {1, QStringLiteral("POR TANTO, se le otorga el presente CERTIFICADO DE ")},
                 {2, QStringLiteral("POR CUANTO")},
                 {3, Label16->text()},
                 {4, Text4->text()},
                 {5, Text2->text() + QStringLiteral("---------------")},
                 {6, Text3->text()},
                 {7, QString::number(fecha.day()) + QStringLiteral("        de    ") + mesAnverso(fecha)
                         + QString::number(fecha.year())},
                 // Blank paper has no form to align with: the duration and the
                 // date without the form's padding.
                 {8, Text2->text()},
                 {10, FechaEnPalabras(fecha)}};
    }
    // Each run writes the Dato texts into reptit in the print database and shows the report chosen
    // above.
    MostrarReporte(clave, [&](Database& impresion) { EscribirReptit(impresion, datosReptit(datos)); }, {});
}

void OtrosForm::ReversoClick()
{
    // Also needs the vocational data in Dat1; the kind itself only has to be a list entry.
    if (!tipoElegido() || !alumnoElegido(true) || !fechaDiploma())
        return;
    const QDate fecha = DTPicker2->date();
    // Dato0 takes the district and Dato1 the centre number, the reverse of their screen order.
    // Dato7 is the day, " de ", mesReverso and the year, and Dato8 takes the folio while Dato9
    // takes regegreso.
    const QList<QPair<int, QString>> datos = {
        {0, Rdip[1]->text()},
        {1, Rdip[0]->text()},
        {2, QStringLiteral("Apellido y Nombres")},
        {3, Dat1[0]->text()},
        {4, Dat1[1]->text()},
        {5, Dat1[2]->text()},
        {6, Dat1[3]->text()},
        {7, QString::number(fecha.day()) + QStringLiteral(" de ") + mesReverso(fecha) + QString::number(fecha.year())},
        {8, Dat1[5]->text()},
        {9, Dat1[4]->text()},
        {10, FechaEnPalabras(fecha)}};
    // DiploFP2 is the back report, reached only through the Reverso button, which shows for the
    // vocational kind.
    MostrarReporte(QStringLiteral("DiploFP2"), [&](Database& impresion) { EscribirReptit(impresion, datosReptit(datos)); }, {});
}
