/*
 * Runs the exam-sheet panel. A sheet is the set of actasv rows that share a course text, a subject
 * id and a condition text, and its students are listed in the order picked. Choosing a course
 * fills its subjects, and choosing a period resolves the subject's id into IdMateriaActa and loads
 * the list. Changing the order or the condition sends the user back to pick course, subject and
 * period again. Add, remove, remove-all and automatic generation write actasv and then reload the
 * list, while printing copies the sheet into the print database's impracta table for the
 * ActasVolante report; the period and the date only gate actions and go on the printout, playing
 * no part in which rows form a sheet.
 */
#include "certificados/OtrosForm.h"

#include "alumnos/ConsultasAlumnos.h"
#include "certificados/BuscaAlum.h"
#include "certificados/PanelesOtrosForm.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/ConsultasNotas.h"
#include "notas/EleccionImpresion.h"
#include "notas/Promedios.h"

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

const QString Atencion = QStringLiteral("Atención");
const QString AtencionPregunta = QStringLiteral("Atención...");
const QString SinTitulo = QStringLiteral("");

// Every query and write in this panel goes through the one shared connection kept in Module1.
Database& base()
{
    return Module1::BaseDatos;
}

// Shows an information notice titled Atencion and then, when a widget is given, moves the focus to
// it so the user lands on the field to correct.
void avisar(const QString& texto, QWidget* foco = nullptr)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, Atencion);
    if (foco)
        foco->setFocus();
}

// True only for a Yes answer; any other result of the box counts as a refusal and the caller
// stops.
bool confirmar(const QString& pregunta)
{
    return MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
        == QMessageBox::Yes;
}

// A student sits the exam unless the average passes (at least 7, compared as
// the decimal it is, so 6,51 never becomes 7) with a third trimester of at
// least 4; an average below 1 means no grades yet. The third trimester counts
// as its nearest whole number, an exact half going to the even one.
bool vaAlActa(const QString& promedio, const QString& tercerTrimestre)
{
    // The average starts at 0, so an average left unread falls below 1 and keeps the student out.
    // Examples: average 6,5 with a third trimester of 5 goes in, 8 with 3 goes in, 8 with 4 stays
    // out, and 0,5 stays out.
    double a = 0;
    Promedios::leerNota(promedio, Promedios::RangoGrilla, &a);
    const qint64 t = Promedios::notaEntera(tercerTrimestre);
    return (a < 7 || t < 4) && a >= 1;
}

// A sheet is stored under its condition's text, so a typed one must be the
// list's own.
Controles::Requisito condicionLeida(QComboBox* caja)
{
    // Only the requirement part of the reading is handed back, so callers can put it straight into
    // a Controles::Cumple list beside their own checks.
    return CajaDeLista::leer(caja, QStringLiteral("Condición"), QStringLiteral("Debe elegir la condición de la lista"))
        .requisito;
}

// The students of one sheet, in the order chosen.
void abrirAlumnosActa(Recordset& rs, const QVariantList& hoja, const QString& orden)
{
    // The parameters bind in the order DescCurso, idmateria, condicion, so hoja must come in that
    // order, as claveHoja builds it. The orden column arrives null and is numbered afterwards by
    // the caller, and idacta is selected twice, once aliased as id.
    rs.openQuery(QStringLiteral("select idacta as id, idacta, null as orden, nomcompl, dni from actasv "
                                "where DescCurso = ? and idmateria = ? and condicion = ?")
                     + OrdenSqlAlumnos(Elecciones::orden(orden)),
                 hoja);
}

}

QFrame* OtrosForm::construirActas()
{
    QFrame* f = panel(QStringLiteral("Frame3"), QStringLiteral("Actas Volantes Exámenes"));
    // At this point the only label in the frame is the title that panel made, so findChild must
    // run before any other label is added here.
    auto* Label4 = f->findChild<QLabel*>();
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont titulo(QStringLiteral("Arial Black"), 14, QFont::Bold);
    titulo.setUnderline(true);
    Label4->setFont(titulo);
    Label4->setStyleSheet(QStringLiteral("color: green;"));

    DTPicker1 = fecha(f, QStringLiteral("DTPicker1"));
    // The order texts come from Elecciones, so Elecciones::orden can turn the box's text back into
    // an order. The box opens on VaronMujer.
    Combo8 = Controles::combo(f, QStringLiteral("Combo8"),
                              {Elecciones::texto(OrdenAlumnos::Alfabetico),
                               Elecciones::texto(OrdenAlumnos::VaronMujer),
                               Elecciones::texto(OrdenAlumnos::MujerVaron)});
    Combo8->setEditText(Elecciones::texto(OrdenAlumnos::VaronMujer));
    // The condition texts are written verbatim into actasv.condicion, so a sheet made under one
    // condition is found only by that same text.
    Combo9 = Controles::combo(f, QStringLiteral("Combo9"),
                              {QStringLiteral("Regular"), QStringLiteral("Regular (Pendiente)"),
                               QStringLiteral("Regular (Completa Curso)"), QStringLiteral("No Regular"),
                               QStringLiteral("No Regular (Pendiente)"), QStringLiteral("No Regular (Completa Curso)")});
    Combo9->setEditText(QStringLiteral("Regular"));
    // Course, subject and period start empty; a course pick fills the subjects, and CargarPeriodos
    // fills the periods.
    Combo3 = lista(f, QStringLiteral("Combo3"));
    Combo5 = lista(f, QStringLiteral("Combo5"));
    Combo6 = lista(f, QStringLiteral("Combo6"));

    auto* rejilla = new QGridLayout;
    const struct {
        const char* nombre;
        const char* texto;
        QWidget* caja;
        int fila;
        int columna;
    } campos[] = {{"LFechaActa", "Fecha del Acta:", DTPicker1, 0, 0}, {"LOrden", "Orden:", Combo8, 0, 2},
                  {"Label7", "Condición:", Combo9, 1, 0},           {"Label5", "Seleccione el  Curso", Combo3, 2, 0},
                  {"Lmateria", "Asignatura:", Combo5, 3, 0},        {"Label6", "Período de Exámenes", Combo6, 4, 0}};
    for (const auto& c : campos) {
        rejilla->addWidget(Controles::etiqueta(f, QLatin1String(c.nombre), QString::fromUtf8(c.texto)), c.fila,
                           c.columna);
        // Each box sits right of its label, and boxes in column 0 below row 0 span three columns.
        // For example, Combo3 at (2,0) goes to (2,1) spanning columns 1 to 3, while Combo8 at
        // (0,2) goes alone to (0,3).
        rejilla->addWidget(c.caja, c.fila, c.columna + 1, 1, c.columna == 0 && c.fila > 0 ? 3 : 1);
    }
    // Columns 1 and 3, the ones holding boxes, share the spare width.
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(3, 1);

    // Each column names the recordset field it shows; these match the aliases in abrirAlumnosActa,
    // and orden is filled in by CargarListaVolante.
    ListaVolante = new ListaReporte(QStringLiteral("ListaVolante"),
                                    {{QStringLiteral("Id"), 10, Qt::AlignLeft, QStringLiteral("idacta")},
                                     {QStringLiteral("Orden "), 53, Qt::AlignCenter, QStringLiteral("orden")},
                                     {QStringLiteral("Apellido y Nombre"), 283, Qt::AlignLeft,
                                      QStringLiteral("nomcompl")},
                                     {QStringLiteral("DNI"), 100, Qt::AlignLeft, QStringLiteral("dni")}},
                                    f);
    // Every column in sight, the scroll bar beside them.
    ListaVolante->setMinimumWidth(10 + 22 + 53 + 283 + 100 + 24);
    AgregaAlum = Controles::boton(f, QStringLiteral("AgregaAlum"), QStringLiteral("Agregar"));
    EliminaActa = Controles::boton(f, QStringLiteral("EliminaActa"), QStringLiteral("Elminar"));
    GeneraActa = Controles::boton(f, QStringLiteral("GeneraActa"), QStringLiteral("Generar Automát."));
    BorrarTodos = Controles::boton(f, QStringLiteral("BorrarTodos"), QStringLiteral("Eliminar Alumnos del Acta"));
    ImprimeActa = Controles::boton(f, QStringLiteral("ImprimeActa"), QStringLiteral("Imprimir Acta"));
    Controles::conTecla(AgregaAlum, Iconos::Nuevo);
    Controles::conTecla(EliminaActa, Iconos::Eliminar);
    Controles::conTecla(ImprimeActa, Iconos::Imprimir);
    // The stretch after the buttons keeps them at the top, beside the list.
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {AgregaAlum, EliminaActa, GeneraActa, BorrarTodos, ImprimeActa})
        botones->addWidget(b);
    botones->addStretch(1);
    auto* centro = new QHBoxLayout;
    centro->addWidget(ListaVolante, 1);
    centro->addLayout(botones);

    // A read-only count of listed students, kept in step by CargarPeriodos and CargarListaVolante.
    TotalActa = Controles::caja(f, QStringLiteral("TotalActa"));
    TotalActa->setReadOnly(true);
    TotalActa->setAlignment(Qt::AlignCenter);
    TotalActa->setFont(QFont(QString(), -1, QFont::Bold));
    TotalActa->setMaximumWidth(60);
    TotalActa->setText(QStringLiteral("0"));
    auto* total = new QHBoxLayout;
    total->addWidget(TotalActa);
    total->addWidget(Controles::etiqueta(f, QStringLiteral("Label8"), QStringLiteral("Alumnos en total.-")));
    total->addStretch(1);

    // The cast assumes panel gave the frame a QVBoxLayout; nothing here checks it.
    auto* columna = static_cast<QVBoxLayout*>(f->layout());
    columna->addLayout(rejilla);
    columna->addLayout(centro, 1);
    columna->addLayout(total);
    // This fills the periods and clears the list and the count, so it must come after ListaVolante
    // and TotalActa exist.
    CargarPeriodos();
    return f;
}

void OtrosForm::conectarActas()
{
    // A course pick loads its subjects and resets the period, so no list shows until a period is
    // picked again.
    Guardia::alElegir(Combo3, this, conAviso(this, &OtrosForm::cursoActaElegido));
    // A subject pick only resets the period and empties the list; the sheet loads on the next
    // period pick.
    Guardia::alElegir(Combo5, this, &OtrosForm::CargarPeriodos);
    Guardia::alElegir(Combo6, this, conAviso(this, &OtrosForm::periodoActaElegido));
    // Changing order or condition drops the subjects and reloads courses and periods, so the user
    // picks again before any list shows under the new order or condition.
    for (QComboBox* c : {Combo8, Combo9}) {
        Guardia::alElegir(c, this, conAviso([this] {
            Combo5->clear();
            CargarCursosActa();
            CargarPeriodos();
        }));
    }
    Guardia::alPulsar(AgregaAlum, this, conAviso(this, &OtrosForm::AgregaAlumClick));
    Guardia::alPulsar(EliminaActa, this, conAviso(this, &OtrosForm::EliminaActaClick));
    Guardia::alPulsar(BorrarTodos, this, conAviso(this, &OtrosForm::BorrarTodosClick));
    Guardia::alPulsar(GeneraActa, this, conAviso(this, &OtrosForm::GeneraActaClick));
    Guardia::alPulsar(ImprimeActa, this, conAviso(this, &OtrosForm::ImprimeActaClick));
}

void OtrosForm::CargarCursosActa()
{
    llenarCursos(Combo3);
}

void OtrosForm::CargarPeriodos()
{
    // The four periods are fixed and none is selected, so every action that checks Combo6 waits
    // for a pick. Any reset of the period also empties the list and sets the count back to 0.
    Combo6->clear();
    Combo6->addItems({QStringLiteral("Diciembre"), QStringLiteral("Febrero/Marzo"), QStringLiteral("Julio"),
                      QStringLiteral("Otro")});
    Combo6->setCurrentIndex(-1);
    ListaVolante->clear();
    TotalActa->setText(QStringLiteral("0"));
}

// The course's subjects, those slots that name one, in the slots' order.
void OtrosForm::cursoActaElegido()
{
    // Resetting the periods first empties the list, so the previous course's sheet never stays on
    // show under the new course.
    CargarPeriodos();
    Combo5->clear();
    try {
        Recordset rs(base());
        AbrirMateriasCursoDescrip(rs, Combo3->currentText());
        for (; !rs.eof(); rs.moveNext())
            Combo5->addItem(rs.field(QStringLiteral("asignacion")).toText());
    } catch (const DbError& error) {
        // On a database error, the subjects read so far stay in the box.
        MostrarErrorBase(error);
    }
    // No subject is preselected; the user must pick one, and that pick in turn resets the period.
    Combo5->setCurrentIndex(-1);
}

void OtrosForm::periodoActaElegido()
{
    // Course and subject must both be chosen before the sheet can be found, and a refusal names
    // the missing box.
    if (!Controles::Cumple({{Combo3->currentText().isEmpty(), Combo3,
                             QStringLiteral("Debe seleccionar el curso para realizar el acta")},
                            {Combo5->currentText().isEmpty(), Combo5,
                             QStringLiteral("Debe seleccionar la Asigntura para realizar el acta")}},
                           Atencion))
        return;
    // The subject is resolved through the catalogue only, and the list loads only when that
    // succeeds.
    if (buscarIdMateria(false))
        CargarListaVolante();
}

// IdMateriaActa for the subject on show: the course's slot first when asked,
// else the catalogue. False, after saying so, when neither has the subject.
bool OtrosForm::buscarIdMateria(bool tambienEnCurso)
{
    // Cleared first, so a failed lookup leaves no id from an earlier subject behind.
    IdMateriaActa.clear();
    try {
        Recordset rs(base());
        if (tambienEnCurso) {
            // The course's slot is found by the course and subject texts, and its idmateria is
            // taken when a row comes back.
            AbrirRanurasMateriaDescrip(rs, Combo3->currentText(), Combo5->currentText());
            if (!rs.eof())
                IdMateriaActa = rs.field(QStringLiteral("idmateria")).toText();
        }
        if (IdMateriaActa.isEmpty()) {
            // This falls back to an exact subject-name match in the catalogue; when several rows
            // match, the first one read wins.
            rs.openQuery(QStringLiteral("select id from materias where materia = ?"), {Combo5->currentText()});
            if (!rs.eof())
                IdMateriaActa = rs.field(QStringLiteral("id")).toText();
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        // The database error has already been shown, so the not-found notice is skipped.
        return false;
    }
    if (IdMateriaActa.isEmpty()) {
        // Neither source has the subject, so the notice moves the focus to the subject box.
        avisar(QStringLiteral("La asignatura \"%1\" no se encuentra en el listado de materias. Revise las "
                              "asignaturas del curso.")
                   .arg(Combo5->currentText()),
               Combo5);
        return false;
    }
    return true;
}

QVariantList OtrosForm::claveHoja() const
{
    // Same order as the placeholders of abrirAlumnosActa and of the remove-all delete: course
    // text, subject id, condition text.
    return {Combo3->currentText(), IdMateriaActa, Combo9->currentText()};
}

void OtrosForm::CargarListaVolante()
{
    // Reloads the sheet of the subject id currently held.
    CargarListaVolante(IdMateriaActa);
}

void OtrosForm::CargarListaVolante(const QString& idMateria)
{
    // Cleared first, so a failed query leaves an empty list and a count of 0.
    ListaVolante->clear();
    try {
        Recordset rs(base());
        // Course and condition are read from the boxes now; only the subject id comes from the
        // caller.
        abrirAlumnosActa(rs, {Combo3->currentText(), idMateria, Combo9->currentText()}, Combo8->currentText());
        ListaVolante->llenar(rs);
    } catch (const DbError& error) {
        MostrarErrorBase(error);
    }
    // Rows are numbered 1 to n in query order in the Orden column, and n is shown as the total;
    // three rows read 1, 2, 3 with a total of 3.
    const int n = ListaVolante->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        ListaVolante->topLevelItem(i)->setText(2, QString::number(i + 1));
    TotalActa->setText(QString::number(n));
}

void OtrosForm::AgregaAlumClick()
{
    // Period, course, subject and a condition from the list are all required; the period notice
    // moves no focus.
    if (!Controles::Cumple({{Combo6->currentText().isEmpty(), nullptr,
                             QStringLiteral("Debe seleleccionar el Período de Exámenes")},
                            {Combo3->currentText().isEmpty(), Combo3,
                             QStringLiteral("Debe seleccionar el curso para realizar el acta")},
                            {Combo5->currentText().isEmpty(), Combo5,
                             QStringLiteral("Debe seleccionar la Asigntura para realizar el acta")},
                            condicionLeida(Combo9)},
                           Atencion))
        return;
    // An id already held is kept as it is; only when none is held is one looked up, from the
    // catalogue.
    if (IdMateriaActa.isEmpty() && !buscarIdMateria(false))
        return;
    // The chooser receives the sheet to add to: course, subject text, condition and subject id. A
    // null chooser means nothing opens.
    auto* chooser =
        Pantallas::nueva<BuscaAlum>(HojaActa{Combo3->currentText(), Combo5->currentText(), Combo9->currentText(), IdMateriaActa});
    if (!chooser)
        return;
    // The id is captured now, so the reload after a pick shows the sheet the chooser was opened
    // for even if IdMateriaActa changes meanwhile.
    connect(chooser, &BuscaAlum::elegida, this, conAviso([this, id = IdMateriaActa] { CargarListaVolante(id); }));
    Pantallas::mostrarModal(chooser);
}

void OtrosForm::EliminaActaClick()
{
    if (ListaVolante->vacia()) {
        MsgBox(QStringLiteral("No existen Alumnos para eliminar"), QMessageBox::Information, QMessageBox::Ok,
               SinTitulo);
        return;
    }
    QTreeWidgetItem* fila = ListaVolante->seleccionada();
    if (!fila) {
        MsgBox(QStringLiteral("Seleccione en la lista el alumno que desea eliminar"), QMessageBox::Information,
               QMessageBox::Ok, SinTitulo);
        return;
    }
    // Column 3 holds the student's name, which is shown in the question.
    if (!confirmar(QStringLiteral("¿ESTA SEGURO DE ELIMINAR el ALUMNO: \n\n%1 ?").arg(fila->text(3))))
        return;
    bool eliminado = false;
    try {
        // Deletes by the row's own idacta; a count of 0 means the row was already gone.
        eliminado = base().exec(QStringLiteral("delete from actasv where idacta = ?"), {ListaReporte::id(fila)}) > 0;
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        // On error, the list is left as it was and no removal notice follows.
        return;
    }
    // The list is reloaded before the notice, so it already matches the table whichever message
    // shows.
    CargarListaVolante();
    MsgBox(eliminado ? QStringLiteral("El Alumno se ha eliminado del Acta")
                     : QStringLiteral("El Alumno ya no estaba en el Acta: otra terminal lo eliminó."),
           QMessageBox::Information, QMessageBox::Ok, SinTitulo);
}

void OtrosForm::BorrarTodosClick()
{
    if (ListaVolante->vacia()) {
        MsgBox(QStringLiteral("No existen Alumnos para eliminar"), QMessageBox::Information, QMessageBox::Ok,
               SinTitulo);
        return;
    }
    if (!confirmar(QStringLiteral("¿ESTA SEGURO DE ELIMINAR TODOS LOS\nALUMNOS DEL ACTA DE LA ASIGNATURA: \n%1 ?")
                       .arg(Combo5->currentText())))
        return;
    try {
        // Removes every row with this course, subject id and condition; the period plays no part
        // in which rows go.
        base().exec(QStringLiteral("delete from actasv where DescCurso = ? and idmateria = ? and condicion = ?"),
                    claveHoja());
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // The reload shows the emptied sheet and resets the count to 0.
    CargarListaVolante();
    MsgBox(QStringLiteral("Los Alumnos se han Eliminado del Acta"), QMessageBox::Information, QMessageBox::Ok,
           SinTitulo);
}

// Replaces the sheet by the course's students who fail the subject; the
// sheet is emptied and refilled together or left as it was.
void OtrosForm::GeneraActaClick()
{
    // Course, subject, period and a listed condition are all required before anything is touched.
    if (!Controles::Cumple({{Combo3->currentText().isEmpty(), nullptr,
                             QStringLiteral("Debe seleccionar un curso para hacer acta")},
                            {Combo5->currentText().isEmpty(), nullptr,
                             QStringLiteral("Debe seleccionar una Asignatura para hacer acta")},
                            {Combo6->currentText().isEmpty(), nullptr,
                             QStringLiteral("Debe seleccionar un Período para hacer acta")},
                            condicionLeida(Combo9)},
                           Atencion))
        return;
    // The replacement is confirmed before the subject id is even looked up.
    if (!confirmar(QStringLiteral("¿Desea ELIMINAR los alumnos del período\nde la asignatura: %1\n y REEMPLAZARLOS "
                                  "por los Datos de la Calificación Anual Actual?")
                       .arg(Combo5->currentText())))
        return;
    // Unlike the other actions, this one asks the course's slot first and only then the catalogue.
    if (!buscarIdMateria(true))
        return;
    // The box texts are read once, so every row written carries the same course, subject and
    // condition.
    const QString curso = Combo3->currentText();
    const QString asignatura = Combo5->currentText();
    const QString condicion = Combo9->currentText();
    try {
        Transaction transaccion(base());
        // The placeholders here run idmateria, condicion, DescCurso, so the values are listed by
        // hand instead of through claveHoja.
        base().exec(QStringLiteral("delete from actasv where idmateria = ? and condicion = ? and DescCurso = ?"),
                    {IdMateriaActa, condicion, curso});
        Recordset notas(base());
        // Grades of the course come in the chosen order, and passing rows are inserted in that
        // same order.
        AbrirNotasMateria(notas, curso, IdMateriaActa, Elecciones::orden(Combo8->currentText()));
        for (; !notas.eof(); notas.moveNext()) {
            // nota7 is read as the average and nota3 as the third trimester; students who pass are
            // skipped.
            if (!vaAlActa(notas.field(QStringLiteral("nota7")).toText(), notas.field(QStringLiteral("nota3")).toText()))
                continue;
            // DescCurso takes the course text from the box, while curso comes from the grades row;
            // apellido and nombres are stored separately as well as nomcompl.
            const Valores fila{{QStringLiteral("legajo"), notas.field(QStringLiteral("legajo")).value()},
                               {QStringLiteral("nomcompl"), notas.field(QStringLiteral("nomcompl")).value()},
                               {QStringLiteral("dni"), notas.field(QStringLiteral("dni")).value()},
                               {QStringLiteral("idmateria"), IdMateriaActa},
                               {QStringLiteral("asignatura"), asignatura},
                               {QStringLiteral("condicion"), condicion},
                               {QStringLiteral("curso"), notas.field(QStringLiteral("curso")).value()},
                               {QStringLiteral("DescCurso"), curso},
                               {QStringLiteral("sexo"), notas.field(QStringLiteral("sexo")).value()},
                               {QStringLiteral("apellido"), notas.field(QStringLiteral("apellido")).value()},
                               {QStringLiteral("nombres"), notas.field(QStringLiteral("nombres")).value()}};
            // Each insert is guarded on its own, so a duplicate skips just that student; any other
            // error escapes to the outer handler before the commit.
            try {
                Fila::agregar(base(), QStringLiteral("actasv"), fila);
            } catch (const DbError& error) {
                // A student with two grade rows in the subject sits once.
                if (!error.isDuplicateKey())
                    throw;
            }
        }
        // Reached only when every insert either succeeded or was a skipped duplicate.
        transaccion.commit();
    } catch (const DbError& error) {
        MsgBox(QStringLiteral("No se pudo generar el acta; quedó como estaba.\n\n%1").arg(error.text()),
               QMessageBox::Critical, QMessageBox::Ok, Atencion);
    }
    // The list is reloaded on success and failure alike, so it shows whatever actasv now holds for
    // the sheet.
    CargarListaVolante();
}

void OtrosForm::ImprimeActaClick()
{
    // Course, subject, period, a listed condition and a date that exists are all required.
    if (!Controles::Cumple({{Combo3->currentText().isEmpty(), Combo3,
                             QStringLiteral("Debe seleccionar un curso para imprimir")},
                            {Combo5->currentText().isEmpty(), Combo5,
                             QStringLiteral("Debe seleccionar una Asignatura para imprimir Acta")},
                            {Combo6->currentText().isEmpty(), Combo6,
                             QStringLiteral("Debe seleccionar un Período para imprimir Acta")},
                            condicionLeida(Combo9), CajaFecha::existenEn(DTPicker1)},
                           Atencion))
        return;
    // The key and order are taken before the report starts, so the printout matches the boxes at
    // the moment of the click.
    const QVariantList hoja = claveHoja();
    const QString orden = Combo8->currentText();
    // These values repeat on every printed row: subject text, condition, course, period and the
    // date in words, in the same order as the insert's last five columns.
    const QStringList repetidos{Combo5->currentText(), Combo9->currentText(), Combo3->currentText(),
                                Combo6->currentText(), FechaEnPalabras(DTPicker1->date())};
    MostrarReporte(
        QStringLiteral("ActasVolante"),
        [&](Database& impresion) {
            // impracta is emptied in the print database on each run, so only this sheet's students
            // print.
            impresion.exec(QStringLiteral("delete from impracta"));
            // Students are read from the main database and written into the database that
            // MostrarReporte passes in.
            Recordset rs(base());
            abrirAlumnosActa(rs, hoja, orden);
            // n counts from 1 in the same order as the on-screen list, so the printed id equals
            // the on-screen Orden; the third student read gets id 3.
            for (int n = 1; !rs.eof(); rs.moveNext(), ++n) {
                impresion.exec(QStringLiteral("insert into impracta (id, ApellidoYNombre, DNI, Asignatura, Condicion, "
                                              "DescCurso, Periodo, FechaExamen) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                               {n, rs.field(QStringLiteral("nomcompl")).toText(),
                                rs.field(QStringLiteral("dni")).toText(), repetidos.at(0), repetidos.at(1),
                                repetidos.at(2), repetidos.at(3), repetidos.at(4)});
            }
        },
        {ImprimeActa, true, true});
}
