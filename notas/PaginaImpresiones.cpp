/*
 * Builds and drives the print-options panel of the grades screen, for report cards or grade books.
 * entrar resets it with no kind chosen. A kind button then reloads the courses, and cursoElegido
 * and periodoElegido, which follow a course or period pick, show the next options according to the
 * kind held in impreso. The course, period, order and active-only controls belong to the shared
 * EleccionesNotas and are read through e. The kind, model and document combos and the hidden L2
 * box belong here. Printing gathers every control into an EleccionImpresion, hands it to
 * ImpresionesNotas and moves focus to the control the print returns.
 */
#include "notas/PaginaImpresiones.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"
#include "notas/BusarAl.h"
#include "notas/EleccionesNotas.h"
#include "notas/Grillas.h"
#include "notas/ImpresionesNotas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Grillas::Atencion;

namespace {

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto)
{
    return Controles::etiqueta(padre, nombre, texto);
}

// Hides each control listed; they come back only through the explicit show calls in entrar, the
// kind handlers and the pick handlers.
void ocultar(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles)
        w->hide();
}

// The letters of the document-kind buttons: on entering, the chosen one and
// the other.
const QString Normal = QStringLiteral("font-family: Arial; font-size: 9pt;");
const QString Destacado = QStringLiteral("font-family: 'Arial Black'; font-size: 12pt;");
const QString Apagado = QStringLiteral("font-family: Arial; font-size: 8pt;");

// As large as the button is with the largest of those letters; it keeps the
// first one.
void tamanioFijo(QPushButton* boton, const QStringList& estilos)
{
    // Starts empty, so the first expandedTo takes the first hint and each later style can only
    // grow it. Example: hints of 120x30 and 140x26 give 140x30.
    QSize tamanio;
    for (const QString& estilo : estilos) {
        boton->setStyleSheet(estilo);
        tamanio = tamanio.expandedTo(boton->sizeHint());
    }
    // The size is fixed before the first letter is put back, so it no longer follows later
    // stylesheet changes.
    boton->setFixedSize(tamanio);
    boton->setStyleSheet(estilos.first());
}

}

PaginaImpresiones::PaginaImpresiones(EleccionesNotas& elecciones, QWidget* ventana)
    : QObject(ventana)
    , e(elecciones)
{
    panelImpresion = construir(ventana);
    // L2 carries the chosen student's legajo as text for eleccionImpresion; alSelecc fills it, and
    // a by-student course pick or olvidarElegido empties it.
    L2 = new QLineEdit(ventana);
    L2->setObjectName(QStringLiteral("L2"));
    L2->hide();
}

void PaginaImpresiones::usarBoton(QAbstractButton* boton)
{
    // Must run before a kind is chosen or a student is sought: alCalificadores, cursoElegido and
    // alSelecc call setEnabled on this button.
    btonImprimir = boton;
    Guardia::alPulsar(btonImprimir, this, conAviso(this, &PaginaImpresiones::alImprimir));
}

QWidget* PaginaImpresiones::construir(QWidget* ventana)
{
    auto* marco = new QWidget(ventana);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);

    // Used only as a sizing candidate for tamanioFijo; it is also what the buttons show until
    // entrar sets Normal.
    auto negrita = QStringLiteral("font-family: 'Arial Black'; font-size: 12pt; font-weight: bold;");
    BtonBoletines = Controles::boton(marco, QStringLiteral("BtonBoletines"), QStringLiteral("Boletines"));
    BtonCalificadores = Controles::boton(marco, QStringLiteral("BtonCalificadores"), QStringLiteral("Calificadores"));
    Guardia::alPulsar(BtonBoletines, this, conAviso(this, &PaginaImpresiones::alBoletines));
    Guardia::alPulsar(BtonCalificadores, this, conAviso(this, &PaginaImpresiones::alCalificadores));

    Frame2 = new QGroupBox(marco);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Option1 = new QRadioButton(QStringLiteral("Por CURSO"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Por ALUMNO"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* opciones = new QHBoxLayout(Frame2);
    opciones->addWidget(Option1);
    opciones->addWidget(Option2);
    // toggled fires for the button losing the check too; reacting only to the one gaining it calls
    // alOpcion once per switch.
    connect(Option1, &QRadioButton::toggled, this, conAviso([this](bool elegida) {
        if (elegida)
            alOpcion(false);
    }));
    connect(Option2, &QRadioButton::toggled, this, conAviso([this](bool elegida) {
        if (elegida)
            alOpcion(true);
    }));
    Selecc = Controles::boton(marco, QStringLiteral("Selecc"), QStringLiteral("Seleccionar Alumno"));
    Guardia::alPulsar(Selecc, this, conAviso(this, &PaginaImpresiones::alSelecc));

    const QString verde = QStringLiteral("color: green;");
    Label3 = etiqueta(marco, QStringLiteral("Label3"), QStringLiteral("Se imprimirá el boletín de:"));
    Label3->setStyleSheet(verde);
    Descrip = etiqueta(marco, QStringLiteral("Descrip"), QString());
    Descrip->setStyleSheet(QStringLiteral(
        "color: green; font-family: Arial; font-size: 14.25pt; font-weight: bold; text-decoration: underline;"));
    Label5 = etiqueta(marco, QStringLiteral("Label5"), QStringLiteral("del Período:"));
    Label5->setStyleSheet(verde);
    Descrip2 = etiqueta(marco, QStringLiteral("Descrip2"), QString());
    Descrip2->setStyleSheet(verde);

    // Starts on the complete kind; periodoElegido does not reset it, so a later period keeps the
    // kind last picked.
    Combo5 = Controles::combo(marco, QStringLiteral("Combo5"), Elecciones::textosTipo());
    Combo5->setEditText(Elecciones::texto(TipoBoletin::Completo));
    Combo6 = new QComboBox(marco);
    Combo6->setObjectName(QStringLiteral("Combo6"));
    Combo6->addItems(Elecciones::textosModelo());
    Combo7 = Controles::combo(marco, QStringLiteral("Combo7"), Elecciones::textosDocumento());

    Frame3 = new QWidget(marco);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* pasos = new QVBoxLayout(Frame3);
    QLabel* Label4 = etiqueta(Frame3, QStringLiteral("Label4"),
                              QStringLiteral("Para la impresión del calificador se necesitarán hojas oficio en blanco."));
    Label4->setStyleSheet(QStringLiteral("color: red; text-decoration: underline;"));
    pasos->addWidget(Label4);
    const char* const instrucciones[] = {
        "1°) Coloque una hoja en blanco en la impresora e Imprima sólo la caratula del Curso.",
        "2°) De vuelta la hoja de la Carátula e Imprima LA PRIMER hoja de notas (Sola una).",
        "3°) Imprima el resto de las hojas DE A UNA. Dando vuelta siempre sobre el lado blanco. ",
        "4°) Al Finalizar acomode las hojas según el número de página de la misma."};
    // Names run Label6 to Label9: i = 0 gives Label6.
    for (int i = 0; i < 4; ++i)
        pasos->addWidget(etiqueta(Frame3, QStringLiteral("Label%1").arg(i + 6), QString::fromUtf8(instrucciones[i])));

    LCurE = etiqueta(marco, QStringLiteral("LCurE"), QStringLiteral("Año Escolar"));
    CursoEscolar = Controles::caja(marco, QStringLiteral("CursoEscolar"));
    CursoEscolar->setAlignment(Qt::AlignCenter);
    CursoEscolar->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 12pt; font-weight: bold;"));
    CursoEscolar->setMaximumWidth(90);

    // The buttons change their letter as they are chosen and the rows below
    // change their texts: the year keeps one place only on a row of its own,
    // after buttons as large as their largest letter.
    auto* arriba = new QHBoxLayout;
    for (QPushButton* b : {BtonBoletines, BtonCalificadores}) {
        tamanioFijo(b, {negrita, Normal, Destacado, Apagado});
        arriba->addWidget(b);
    }
    arriba->addWidget(LCurE);
    arriba->addWidget(CursoEscolar);
    arriba->addStretch(1);
    // Row 0 spans all five columns; the stretch on row 7 and column 4 keeps the rows packed to the
    // top left.
    rejilla->addLayout(arriba, 0, 0, 1, 5);
    rejilla->addWidget(Frame2, 1, 0, 1, 2);
    rejilla->addWidget(Selecc, 1, 2, 1, 2);
    rejilla->addWidget(Label3, 2, 0, 1, 2);
    rejilla->addWidget(Descrip, 2, 2, 1, 2);
    rejilla->addWidget(Label5, 3, 0, 1, 2);
    rejilla->addWidget(Descrip2, 3, 2, 1, 2);
    rejilla->addWidget(Combo5, 4, 0, 1, 2);
    rejilla->addWidget(Combo6, 4, 2, 1, 2);
    rejilla->addWidget(Combo7, 5, 0, 1, 2);
    rejilla->addWidget(Frame3, 6, 0, 1, 4);
    rejilla->setRowStretch(7, 1);
    rejilla->setColumnStretch(4, 1);
    return marco;
}

void PaginaImpresiones::entrar()
{
    BtonBoletines->show();
    BtonCalificadores->show();
    // e.CheckParcial belongs to the course-grades view and is hidden here as well.
    ocultar({Combo5, Combo6, Combo7, Frame3, Selecc, Frame2, Label3, Label5, Descrip, Descrip2, e.CheckParcial});
    BtonBoletines->setStyleSheet(Normal);
    BtonCalificadores->setStyleSheet(Normal);
    // With no kind, cursoElegido and alImprimir only warn.
    impreso = Impreso::Ninguno;
    CursoEscolar->show();
    LCurE->show();
    // The year can be typed over; eleccionImpresion passes its text as it stands.
    CursoEscolar->setText(QString::number(QDate::currentDate().year()));
    // The kind is chosen first: a course chosen before it is refused.
    Controles::llevarFoco(BtonBoletines);
}

void PaginaImpresiones::cursoElegido()
{
    // The student is asked for only in the report cards by student.
    if (impreso == Impreso::Boletines && Option2->isChecked())
        Selecc->show();
    // Grade books ask no period: the course is enough to enable printing, and the document combo
    // starts on the inner sheets. Report cards load the course's periods, and the kind and model
    // wait for periodoElegido.
    switch (impreso) {
    case Impreso::Calificadores:
        e.Combo4->hide();
        Descrip->setText(e.Combo1->currentText());
        Descrip->show();
        Combo7->show();
        Frame3->show();
        Combo7->setEditText(Elecciones::texto(DocumentoCalificador::HojasInternas));
        btonImprimir->setEnabled(true);
        break;
    case Impreso::Boletines:
        Descrip->show();
        // A student belongs to the course he was chosen from: another
        // course asks for him again.
        if (Option1->isChecked()) {
            Descrip->setText(e.Combo1->currentText());
        } else {
            Descrip->clear();
            L2->clear();
        }
        e.Lperiodo->show();
        e.Combo4->show();
        e.CargarPeriodos();
        Label5->hide();
        Descrip2->clear();
        ocultar({Combo5, Combo6, Combo7, Frame3});
        break;
    case Impreso::Ninguno:
        avisarSinTipo();
        e.CargarCursos();
        break;
    }
}

void PaginaImpresiones::olvidarElegido()
{
    Descrip->clear();
    L2->clear();
}

void PaginaImpresiones::periodoElegido()
{
    // By student, a non-empty Descrip is the sign that a student was picked; without it the
    // periods are reloaded and nothing further is shown.
    if (Option2->isChecked() && Descrip->text().isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar un Alumno"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        e.CargarPeriodos();
        return;
    }
    Label5->show();
    Descrip2->show();
    Descrip2->setText(e.Combo4->currentText());
    Combo5->show();
    Combo6->show();
    // Takes the entry at the numeric value of ModeloBoletin::Modelo1 in the textosModelo list.
    Combo6->setCurrentIndex(int(ModeloBoletin::Modelo1));
    Combo7->hide();
    Frame3->hide();
}

void PaginaImpresiones::destacar(QPushButton* elegido, QPushButton* otro)
{
    elegido->setStyleSheet(Destacado);
    otro->setStyleSheet(Apagado);
}

void PaginaImpresiones::alBoletines()
{
    impreso = Impreso::Boletines;
    destacar(BtonBoletines, BtonCalificadores);
    ocultar({Combo5, Combo6, Combo7, Frame3, Selecc});
    Frame2->show();
    // If Option2 was checked, this emits toggled and runs alOpcion(false), which clears Descrip
    // and reloads the courses once more; if Option1 already was checked, nothing is emitted.
    Option1->setChecked(true);
    Label3->setText(QStringLiteral("Se imprimirá el/los boletines de:"));
    Label3->show();
    ocultar({Label5, Descrip, Descrip2, e.Combo4, e.Lperiodo});
    e.CargarCursos();
}

void PaginaImpresiones::alCalificadores()
{
    // Grade books need no period or student, so printing is enabled at once.
    btonImprimir->setEnabled(true);
    impreso = Impreso::Calificadores;
    destacar(BtonCalificadores, BtonBoletines);
    ocultar({Combo5, Combo6, Combo7, Frame3, Selecc, Frame2});
    Label3->setText(QStringLiteral("Se imprimirá el Calificador de:"));
    Label3->show();
    ocultar({Label5, Descrip, Descrip2, e.Combo4, e.Lperiodo});
    e.CargarCursos();
    // Set after CargarCursos, so a switch away from Option2 triggers alOpcion and a second reload.
    Option1->setChecked(true);
}

void PaginaImpresiones::avisarSinTipo()
{
    // QChar(13) puts the two kinds on a second line of the message.
    MsgBox(QStringLiteral("Debe seleccionar el Tipo de Documentación a Imprimir: ") + QChar(13)
               + QStringLiteral("BOLETINES o CALIFICADORES"),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
}

void PaginaImpresiones::alImprimir()
{
    // Each print returns a FocoImpresion, and enfocar moves focus to the control it names.
    switch (impreso) {
    case Impreso::Boletines:
        enfocar(ImpresionesNotas::boletines(eleccionImpresion(), btonImprimir));
        break;
    case Impreso::Calificadores:
        enfocar(ImpresionesNotas::calificadores(eleccionImpresion(), btonImprimir));
        break;
    case Impreso::Ninguno:
        avisarSinTipo();
        break;
    }
}

EleccionImpresion PaginaImpresiones::eleccionImpresion() const
{
    // Every control is read whatever kind is chosen.
    EleccionImpresion eleccion;
    eleccion.curso = e.Combo1->currentText();
    eleccion.codCurso = e.CodCurso;
    eleccion.periodo = Elecciones::periodo(e.Combo4->currentText());
    eleccion.tipo = Elecciones::tipo(Combo5->currentText());
    eleccion.modelo = Elecciones::modelo(Combo6->currentText());
    eleccion.porAlumno = Option2->isChecked();
    bool esNumero = false;
    // Example: an empty L2 (by course, or no student yet) fails to parse and leaves
    // eleccion.legajo at its default; "1234" gives 1234.
    const qint64 legajo = L2->text().toLongLong(&esNumero);
    if (esNumero)
        eleccion.legajo = legajo;
    eleccion.orden = e.ordenElegido();
    // Only a full check counts; a partially checked state reads as false.
    eleccion.soloActivos = e.SoloActivos->checkState() == Qt::Checked;
    eleccion.cursoEscolar = CursoEscolar->text();
    eleccion.documento = Elecciones::documento(Combo7->currentText());
    return eleccion;
}

void PaginaImpresiones::enfocar(FocoImpresion foco)
{
    switch (foco) {
    case FocoImpresion::Curso:
        e.Combo1->setFocus();
        break;
    case FocoImpresion::Periodo:
        e.Combo4->setFocus();
        break;
    case FocoImpresion::Tipo:
        Combo5->setFocus();
        break;
    case FocoImpresion::Modelo:
        Combo6->setFocus();
        break;
    case FocoImpresion::Ninguno:
        break;
    }
}

void PaginaImpresiones::alOpcion(bool porAlumno)
{
    // Switching to by-student does not show Selecc here; cursoElegido shows it once a course is
    // picked.
    if (!porAlumno)
        Selecc->hide();
    // What was named before no longer fits the new mode, so the period and options are hidden and
    // the steps restart from the course pick.
    Descrip->clear();
    e.CargarCursos();
    Descrip2->clear();
    ocultar({e.Lperiodo, e.Combo4, Label5, Combo5, Combo6, Combo7, Frame3});
}

void PaginaImpresiones::alSelecc()
{
    // The chooser lists the students of e.CodCurso, so a course must be picked first.
    if (e.Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe  seleccionar el curso del alumno"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    auto* chooser = new BusarAl(e.CodCurso);
    // The name goes to Descrip, which periodoElegido checks, and the legajo goes to L2, which
    // eleccionImpresion reads.
    connect(chooser, &BusarAl::elegida, this, [this](const PersonaElegida& alumno) {
        Descrip->setText(alumno.nombre);
        L2->setText(QString::number(alumno.legajo));
    });
    Pantallas::mostrarModal(chooser);
    // Enabled whether or not the chooser reports a student.
    btonImprimir->setEnabled(true);
}
