/*
 * Runs the start of a new school year: a column of step buttons and, lying over it, a panel where
 * the office lists pairs of courses whose pupils move from one to the other. Each step button
 * calls aplicar with its index, which opens the panel, opens the active year screen, or confirms
 * and runs one of the CicloLectivo clearings, then shows one summary line per table through
 * lineaBlanqueo. In the panel, agregar checks the typed codes through ValidarCursos, whose flags,
 * codes and descriptions it reads before AgregarPasaje adds a row. generarPasaje then collects the
 * rows, warns of pupils moved twice and hands the pairs to CicloLectivo::pasar. dejarLista stands
 * between a list not yet generated and leaving the panel or the window.
 */
#include "mantenimiento/NuevoCiclo.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Navegacion.h"
#include "institucion/ConsultasCursos.h"
#include "mantenimiento/CicloLectivo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using CicloLectivo::Blanqueo;

// Atencion and AtencionPregunta are message box titles; CodigoInvalido serves three of the checks
// in agregar; Flecha fills the arrow column of every row and of textoPar.
const QString Atencion = QStringLiteral("Atención");
const QString AtencionPregunta = QStringLiteral("Atención...");
const QString CodigoInvalido = QStringLiteral("Debe Cargar un codigo de curso valido");
const QString Flecha = QStringLiteral("--->");

// These values index Command1 and are what aplicar and ejecutarBlanqueo switch on, so a button's
// action follows its indice, not its place in Filas.
enum Indice { Pasaje = 0, Notas = 1, Inasistencias = 2, Sanciones = 3, AnioActivo = 4 };

// The steps top to bottom: the caption of the row, the button's, its index.
struct FilaPaso {
    const char* leyenda;
    const char* boton;
    int indice;
};
// The display order differs from the index order: AnioActivo (4) is the second row. Command1 is
// sized from this table, so every indice must stay below its length.
const FilaPaso Filas[] = {{"Pasaje de Cursos de los Alumnos:", "Generar", Pasaje},
                          {"Cambio de Año Activo", "Aplicar", AnioActivo},
                          {"Blanqueo de Notas:", "Aplicar", Notas},
                          {"Blanqueo de Inasistencias:", "Aplicar", Inasistencias},
                          {"Blanqueo de Sanciones:", "Aplicar", Sanciones}};

// What the office reads after a clearing: one line per table, in the words
// of the school office.
QString lineaBlanqueo(const Blanqueo& b)
{
    // Table names as the clearings report them, mapped to the office's words; a table not listed
    // keeps its own name.
    static const QHash<QString, QString> nombres{
        {QStringLiteral("califanual"), QStringLiteral("Calificaciones borradas")},
        {QStringLiteral("DatosBoletin"), QStringLiteral("Datos de boletín borrados")},
        {QStringLiteral("secciones"), QStringLiteral("Secciones con fechas de trimestre borradas")},
        {QStringLiteral("asistencia"), QStringLiteral("Inasistencias borradas")},
        {QStringLiteral("partegeneral"), QStringLiteral("Partes generales borrados")},
        {QStringLiteral("sanciones"), QStringLiteral("Sanciones borradas")}};
    const QString nombre = nombres.value(b.tabla, b.tabla);
    // For a table the base lacks, e.g. secciones, the line reads "Secciones con fechas de
    // trimestre borradas: la tabla secciones no existe en esta base, no se borró nada."
    if (!b.existe)
        return QStringLiteral("%1: la tabla %2 no existe en esta base, no se borró nada.").arg(nombre, b.tabla);
    // Otherwise the rows removed, e.g. sanciones with 12 rows gives "Sanciones borradas: 12".
    return QStringLiteral("%1: %2").arg(nombre).arg(b.filas);
}

// Any index other than Notas or Inasistencias runs the sanctions clearing; blanquear is reached
// only from aplicar's three clearing cases.
QList<Blanqueo> ejecutarBlanqueo(int indice)
{
    Database& db = Module1::BaseDatos;
    switch (indice) {
    case Notas: return CicloLectivo::blanquearNotas(db);
    case Inasistencias: return CicloLectivo::blanquearInasistencias(db);
    default: return CicloLectivo::blanquearSanciones(db);
    }
}

// Uses list columns 1 (origin code), 2 (origin name) and 5 (destination name), e.g. "N° 5A (QUINTO
// A ---> SEXTO A)".
QString textoPar(const QTreeWidgetItem* fila)
{
    return QStringLiteral("N° %1 (%2 %3 %4)").arg(fila->text(1), fila->text(2), Flecha, fila->text(5));
}

}

NuevoCiclo::NuevoCiclo(QWidget* parent)
    : Pantalla(QStringLiteral("NuevoCiclo"), parent)
{
    setWindowTitle(QStringLiteral("Nuevo Ciclo Lectivo"));
    construir();
    // Run once both the steps and the hidden panel exist, so the size takes the panel's room into
    // account.
    ajustarAlContenido();
}

void NuevoCiclo::construir()
{
    auto* titulo = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("NUEVO CICLO LECTIVO"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));

    // The panel lies over the steps, just under the title, hidden until "Generar".
    // The window is sized for the panel from the start so it never changes
    // size under the user; the steps sit in the middle of that room.
    auto* centro = new QGridLayout;
    centro->addWidget(construirPasos(), 0, 0, Qt::AlignCenter);
    // Added after the steps, so the panel also sits above them in the cell; mostrarPanel raises it
    // again each time it shows.
    centro->addWidget(construirPanel(), 0, 0);

    Command2 = Controles::boton(this, QStringLiteral("Command2"), QStringLiteral("Cerrar"));
    Guardia::alCerrar(Command2, this);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(Command2);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    // The stretch of 1 gives any extra height to the cell holding steps and panel, not to the
    // title or the footer.
    raiz->addLayout(centro, 1);
    raiz->addLayout(pie);
}

QWidget* NuevoCiclo::construirPasos()
{
    pasos_ = new QWidget(this);
    QWidget* pasos = pasos_;
    // Keeping its size when hidden holds the shared cell at the steps' size while the panel shows;
    // the panel does the same, so the cell keeps the larger of the two.
    QSizePolicy reserva = pasos->sizePolicy();
    reserva.setRetainSizeWhenHidden(true);
    pasos->setSizePolicy(reserva);
    auto* rejilla = new QGridLayout(pasos);
    rejilla->setContentsMargins(0, 0, 0, 0);
    // Buttons are stored by indice rather than by row, so the vector is sized before the loop;
    // five rows give slots 0 to 4.
    Command1.resize(std::size(Filas));
    int fila = 0;
    for (const FilaPaso& f : Filas) {
        auto* leyenda = Controles::etiqueta(pasos, QStringLiteral("LeyendaPaso(%1)").arg(f.indice),
                                            QString::fromUtf8(f.leyenda));
        leyenda->setStyleSheet(QStringLiteral("font-weight: bold;"));
        auto* boton = Controles::boton(pasos, QStringLiteral("Command1(%1)").arg(f.indice), QString::fromUtf8(f.boton));
        // Each button captures its own indice, so the single aplicar serves all five steps.
        Guardia::alPulsar(boton, this, conAviso([this, i = f.indice] { aplicar(i); }));
        Command1[f.indice] = boton;
        rejilla->addWidget(leyenda, fila, 0);
        rejilla->addWidget(boton, fila, 1);
        ++fila;
    }
    Label6 = Controles::etiqueta(
        pasos, QStringLiteral("Label6"),
        QStringLiteral("Antes de cualquier cambio debe guardar la base del año actual, y en caso de producirse errores, "
                       "volver a la copia de seguridad. Puede generar una carpeta con el nuevo año activo. Para "
                       "realizar estos cambios debe estar abierto el sistema UNICAMENTE en una SOLA terminal. Para un "
                       "correcto funcionamiento del sistema, debe aplicar cada una de las acciones descriptas arriba "
                       "sin omisiones.  "));
    Label6->setWordWrap(true);
    Label6->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The fixed width bounds where the warning wraps, and so the width of the steps column.
    Label6->setFixedWidth(420);
    rejilla->addWidget(Label6, fila, 0, 1, 2);
    // The empty stretching row below the warning keeps the step rows packed at the top of the
    // steps widget.
    rejilla->setRowStretch(fila + 1, 1);
    return pasos;
}

QFrame* NuevoCiclo::construirPanel()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);

    auto* Label3 = Controles::etiqueta(
        Frame1, QStringLiteral("Label3"),
        QStringLiteral("Se debe pasar en forma DECRECIENTE. Primero egresa el curso superior (queda vacio) luego el "
                       "anterior al curso vacio y así sucesivamente.-"));
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    auto* Label5 = Controles::etiqueta(Frame1, QStringLiteral("Label5"), QStringLiteral("Cod. Curso"));
    Text1 = Controles::caja(Frame1, QStringLiteral("Text1"), 3);
    auto* Label2 = Controles::etiqueta(Frame1, QStringLiteral("Label2"), QStringLiteral("Pasa al Curso -->"));
    Text2 = Controles::caja(Frame1, QStringLiteral("Text2"), 3);
    for (QLineEdit* caja : {Text1, Text2}) {
        caja->setAlignment(Qt::AlignCenter);
        caja->setFixedWidth(60);
    }
    auto* Command3 = Controles::boton(Frame1, QStringLiteral("Command3"), QStringLiteral("Agregar"));
    Guardia::alPulsar(Command3, this, conAviso(this, &NuevoCiclo::agregar));
    // Enter in the course codes adds the pair typed.
    fijarPrincipal(Command3);

    // Each column carries a key; generarPasaje reads rows back by the keys origen, destino and
    // descdestino through valor. The Id column has width 0.
    ListPasaje = new ListaReporte(QStringLiteral("ListPasaje"),
                                  {{QStringLiteral("Id"), 0, Qt::AlignLeft, QStringLiteral("id")},
                                   {QStringLiteral("Curso"), 55, Qt::AlignLeft, QStringLiteral("origen")},
                                   {QStringLiteral("Nombre"), 190, Qt::AlignLeft, QStringLiteral("descorigen")},
                                   {QStringLiteral("Pasa A"), 50, Qt::AlignLeft, QStringLiteral("flecha")},
                                   {QStringLiteral("Curso"), 55, Qt::AlignLeft, QStringLiteral("destino")},
                                   {QStringLiteral("Nombre"), 190, Qt::AlignLeft, QStringLiteral("descdestino")}},
                                  Frame1);
    ListPasaje->setMinimumSize(570, 220);

    auto* Label4 = Controles::etiqueta(Frame1, QStringLiteral("Label4"), QStringLiteral("Cursos Existentes"));
    ListCurs1 = new ListaReporte(QStringLiteral("ListCurs1"),
                                 {{QStringLiteral("Id"), 0, Qt::AlignLeft, QStringLiteral("cod")},
                                  {QStringLiteral("Curso"), 55, Qt::AlignLeft, QStringLiteral("cod")},
                                  {QStringLiteral("Nombre"), 210, Qt::AlignLeft, QStringLiteral("descrip")}},
                                 Frame1);
    ListCurs1->setMinimumSize(300, 220);

    auto* Command5 = Controles::boton(Frame1, QStringLiteral("Command5"), QStringLiteral("Quitar del listado"));
    auto* GeneraPasaje = Controles::boton(Frame1, QStringLiteral("GeneraPasaje"), QStringLiteral("Generar Pasaje"));
    Command4 = Controles::boton(Frame1, QStringLiteral("Command4"), QStringLiteral("Cancelar/Cerrar"));
    Guardia::alPulsar(Command5, this, &NuevoCiclo::quitar);
    Guardia::alPulsar(GeneraPasaje, this, conAviso(this, &NuevoCiclo::generarPasaje));
    // The panel hides only when the list is empty or the user accepts leaving it ungenerated; its
    // rows stay until abrirPanel clears them on the next "Generar".
    Guardia::alPulsar(Command4, this, [this] {
        if (dejarLista(QStringLiteral("CERRAR")))
            mostrarPanel(false);
    });

    auto* codigos = new QHBoxLayout;
    codigos->addWidget(Label5);
    codigos->addWidget(Text1);
    codigos->addSpacing(12);
    codigos->addWidget(Label2);
    codigos->addWidget(Text2);
    codigos->addSpacing(12);
    codigos->addWidget(Command3);
    codigos->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command5);
    botones->addStretch();
    botones->addWidget(GeneraPasaje);
    botones->addWidget(Command4);

    auto* rejilla = new QGridLayout(Frame1);
    rejilla->addWidget(Label3, 0, 0, 1, 2);
    rejilla->addLayout(codigos, 1, 0);
    rejilla->addWidget(Label4, 1, 1);
    rejilla->addWidget(ListPasaje, 2, 0);
    rejilla->addWidget(ListCurs1, 2, 1);
    rejilla->addLayout(botones, 3, 0, 1, 2);
    QSizePolicy reserva = Frame1->sizePolicy();
    reserva.setRetainSizeWhenHidden(true);
    Frame1->setSizePolicy(reserva);
    // Hidden at the start, so the steps are what first shows.
    Frame1->hide();
    return Frame1;
}

void NuevoCiclo::reject()
{
    // Closing the window goes through the same check as the panel's close button, naming SALIR in
    // the question.
    if (dejarLista(QStringLiteral("SALIR")))
        Pantalla::reject();
}

bool NuevoCiclo::dejarLista(const QString& antesDe)
{
    // Nothing would be lost when the panel is hidden or its list empty. After a successful
    // generation the panel is hidden, so the rows left in it no longer prompt.
    if (Frame1->isHidden() || ListPasaje->vacia())
        return true;
    // antesDe is put into the question, e.g. "¿DESEA CERRAR SIN GENERAR LOS PASAJES?"; only Yes
    // lets the caller go on.
    return MsgBox(QStringLiteral("No se han generado los pasajes de la lista: ningún alumno ha cambiado de curso."
                                 "\r¿DESEA %1 SIN GENERAR LOS PASAJES?")
                      .arg(antesDe),
                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
           == QMessageBox::Yes;
}

// The steps lie under the panel: hidden with it shown, so that no key
// reaches a step the office cannot see.
void NuevoCiclo::mostrarPanel(bool visible)
{
    Frame1->setVisible(visible);
    pasos_->setVisible(!visible);
    if (visible)
        Frame1->raise();
}

void NuevoCiclo::aplicar(int indice)
{
    switch (indice) {
    case Pasaje:
        abrirPanel();
        break;
    case AnioActivo:
        Navegacion::abrirModal(QStringLiteral("AActivo"));
        break;
    case Notas:
        blanquear(QStringLiteral("Se borrarán las calificaciones y los datos de boletín de todos los alumnos, de todos "
                                 "los años. ¿Confirma el Blanqueo de Notas?"),
                  QStringLiteral("El Blanqueo de calificaciones ha Finalizado con éxito"), indice);
        break;
    case Inasistencias:
        blanquear(QStringLiteral("Se borrarán las inasistencias, los partes generales diarios y las fechas de los "
                                 "trimestres de todas las secciones. ¿Confirma el Blanqueo de Inasistencias?"),
                  QStringLiteral("Blanqueo de Inasistencias y Fechas de Períodos Finalizados"), indice);
        break;
    case Sanciones:
        blanquear(QStringLiteral("Se borrarán todas las sanciones; los totales de amonestaciones de cada alumno no "
                                 "cambian. ¿Confirma el Blanqueo de Sanciones?"),
                  QStringLiteral("El Blanqueo de Sanciones ha finalizado"), indice);
        break;
    }
}

void NuevoCiclo::blanquear(const QString& pregunta, const QString& aviso, int indice)
{
    // Nothing is cleared unless the user answers Yes.
    if (MsgBox(pregunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
        != QMessageBox::Yes)
        return;
    QList<Blanqueo> hecho;
    try {
        // The RelojArena object lives only inside the try, so it is gone before the error or the
        // summary shows.
        RelojArena reloj;
        hecho = ejecutarBlanqueo(indice);
    } catch (const DbError& e) {
        // A failed clearing shows its error and no summary.
        MostrarErrorBase(e);
        return;
    }
    QStringList lineas;
    for (const Blanqueo& b : hecho)
        lineas << lineaBlanqueo(b);
    // The grade clearing's title has always gone without its accent.
    const QString titulo = indice == Notas ? QStringLiteral("Atencion") : Atencion;
    MsgBox(aviso + QStringLiteral("\n\n") + lineas.join(QLatin1Char('\n')), QMessageBox::Information,
           QMessageBox::Ok, titulo);
}

void NuevoCiclo::abrirPanel()
{
    // Each opening clears the list and restarts the numbering, so a list left from an earlier
    // opening is dropped; the destination box starts at CicloLectivo::Egresados.
    mostrarPanel(true);
    CargarCursosExistentes();
    Text2->setText(CicloLectivo::Egresados);
    Text1->setFocus();
    NumPasaje = 0;
    ListPasaje->clear();
}

void NuevoCiclo::CargarCursosExistentes()
{
    try {
        Recordset rs(Module1::BaseDatos);
        AbrirCursos(rs);
        ListCurs1->llenar(rs);
    } catch (const DbError& e) {
        // On a failure the course list is emptied rather than left as it was.
        ListCurs1->clear();
        MostrarErrorBase(e);
    }
}

void NuevoCiclo::ValidarCursos()
{
    Database& db = Module1::BaseDatos;
    // Codes are kept upper-cased and descriptions come from buscarCurso; agregar and AgregarPasaje
    // read what this sets.
    OrigenValido = CicloLectivo::buscarCurso(db, Text1->text(), &DescOrigen);
    if (OrigenValido)
        CodOrigen = Text1->text().toUpper();
    DestinoValido = CicloLectivo::buscarCurso(db, Text2->text(), &DescDestino);
    if (DestinoValido) {
        CodDestino = Text2->text().toUpper();
    } else if (Text2->text() == CicloLectivo::Egresados) {
        DestinoValido = true;
        CodDestino = CicloLectivo::Egresados;
        DescDestino = QStringLiteral("EGRESADOS");
    }
}

void NuevoCiclo::AgregarPasaje()
{
    // NumPasaje is both the row's id and its first column; agregar raises it first, so ids start
    // at 1.
    ListPasaje->agregar(NumPasaje, {QString::number(NumPasaje), CodOrigen, DescOrigen, Flecha, CodDestino,
                                    DescDestino});
}

void NuevoCiclo::agregar()
{
    try {
        ValidarCursos();
        // A pair that would move nobody is refused here, where the office can
        // still mend the list.
        const bool sinAlumnos = OrigenValido && DestinoValido
                                && AlumnosActivos(Module1::BaseDatos, CodOrigen) == 0;
        // The conditions, each with its box and message, go to Controles::Cumple; the row is added
        // only when it returns true.
        if (!Controles::Cumple(
                {{Text1->text().isEmpty(), Text1, QStringLiteral("Debe Cargar un codigo de curso válido")},
                 {Text2->text().isEmpty(), Text2, CodigoInvalido},
                 {!OrigenValido, Text1, CodigoInvalido},
                 {!DestinoValido, Text2, CodigoInvalido},
                 {sinAlumnos, Text1,
                  QStringLiteral("El curso %1 no tiene alumnos activos para pasar.").arg(CodOrigen)}},
                Atencion))
            return;
    } catch (const DbError& e) {
        // A DbError while checking or counting adds no row.
        MostrarErrorBase(e);
        return;
    }
    // The number only grows; quitar does not renumber, so after removing row 2 the ids read 1, 3.
    ++NumPasaje;
    AgregarPasaje();
}

void NuevoCiclo::quitar()
{
    if (ListPasaje->vacia()) {
        MsgBox(QStringLiteral("No existen cursos para quitar del listado"), QMessageBox::Information);
        return;
    }
    // Only a row the user has chosen is removed; elegida is given the message for when none is.
    if (ListPasaje->elegida(QString(), QStringLiteral("Debe seleccionar el pasaje a quitar del listado")))
        ListPasaje->quitarSeleccionada();
}

void NuevoCiclo::generarPasaje()
{
    if (ListPasaje->vacia()) {
        MsgBox(QStringLiteral("No se cargaron los cursos para generar el pase"), QMessageBox::Information);
        return;
    }
    QList<CicloLectivo::Pasaje> pares;
    // Pairs follow the list order, so pair i is row i; that is why doble and rechazo.par can index
    // topLevelItem directly.
    for (int i = 0; i < ListPasaje->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = ListPasaje->topLevelItem(i);
        pares << CicloLectivo::Pasaje{ListPasaje->valor(fila, QStringLiteral("origen")).toString(),
                                      ListPasaje->valor(fila, QStringLiteral("destino")).toString(),
                                      ListPasaje->valor(fila, QStringLiteral("descdestino")).toString()};
    }
    // A value of 0 or more is the index of a pair that would move, a second time, pupils an
    // earlier pair has just moved into its origin; the user may still go on.
    const int doble = CicloLectivo::dobleMovimiento(pares);
    if (doble >= 0) {
        const QString curso = pares[doble].origen;
        const QString texto =
            QStringLiteral("El pasaje %1 vuelve a pasar a los alumnos que un pasaje anterior acaba de pasar al curso "
                           "%2: esos alumnos cambiarían dos veces de curso.\nSe debe pasar en forma DECRECIENTE.\n\n"
                           "¿Desea generar los pasajes de todos modos?")
                .arg(textoPar(ListPasaje->topLevelItem(doble)), curso);
        if (MsgBox(texto, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
            != QMessageBox::Yes)
            return;
    }
    CicloLectivo::Rechazo rechazo;
    try {
        RelojArena reloj;
        // A refused pair comes back through rechazo rather than as a DbError.
        CicloLectivo::pasar(Module1::BaseDatos, pares, rechazo);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (rechazo.hay()) {
        // The refused pair is named from its row; the panel stays open with the list so it can be
        // corrected.
        MsgBox(QStringLiteral("No se ha generado ningún pasaje. Pasaje %1: %2")
                   .arg(textoPar(ListPasaje->topLevelItem(rechazo.par)), rechazo.motivo),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    MsgBox(QStringLiteral("Se han generado los pasajes de curso indicados."), QMessageBox::Information,
           QMessageBox::Ok, QStringLiteral("Atencion"));
    // Only a generation without error or refusal hides the panel; its rows stay until the next
    // opening.
    mostrarPanel(false);
}
