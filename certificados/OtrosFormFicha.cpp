/*
 * Runs the exam-date panel of OtrosForm: a course combo, a five-column grid with each subject's
 * December and March exam dates and times, and buttons to save and print. Choosing a course
 * reloads the grid and records each loaded cell in fechasCargadas under the row's key. A date cell
 * is checked when it is left: it is rewritten in the grid's form, or a refusal is deferred until
 * the leaving action ends. Saving checks every date cell, then hands the grid's text to
 * fechasCargadas.guardar, which writes through ModificarRanura and returns conflicts. Printing
 * offers to save pending edits, then writes a control sheet and one permit per student into the
 * print database.
 */
#include "certificados/OtrosForm.h"
#include "certificados/PanelesOtrosForm.h"

#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/ConsultasNotas.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace PanelesOtrosForm;

namespace {

// Slot columns in grid order: entry i is grid column i + 1, and also the index into the values
// examenesPendientes keeps per subject (0 and 1 December, 2 and 3 March).
const QStringList ColumnasFechas{QStringLiteral("fechadic"), QStringLiteral("horadic"), QStringLiteral("fechamar"),
                                 QStringLiteral("horamar")};
// The grid's December and March date columns; the others hold times.
constexpr int ColumnasDeFecha[] = {1, 3};
// A permit has sixteen exam places per period.
constexpr int ExamenesPorTurno = 16;
// A subject row of the date grid keeps its slot's order and its row's key.
constexpr int RolClave = Qt::UserRole + 1;

// One subject a student still has to sit in the course.
struct Examen {
    qint64 legajo = 0;
    QString nombre;
    QString materia;
    qint64 idMateria = 0;
    // True when the row's nota8 reads "--"; this picks the March date and time and the March half
    // of the permit.
    bool marzo = false;
    // Stays empty, like hora, when the course has no slot for the subject.
    QString fecha;
    QString hora;
};

// The course's grade rows without a definitive grade, in the sheet's order,
// each with the date and time its subject's slot keeps for its period (the
// later of two slots holding the same subject wins).
QList<Examen> examenesPendientes(Database& db, qint64 idCurso)
{
    QList<Examen> examenes;
    Recordset notas(db);
    AbrirNotasSinDefinitiva(notas, idCurso);
    for (; !notas.eof(); notas.moveNext()) {
        Examen e;
        e.legajo = notas.field(QStringLiteral("legajo")).toLong();
        e.nombre = notas.field(QStringLiteral("nomcompl")).toText();
        e.materia = notas.field(QStringLiteral("asignatura")).toText();
        // The code is read as text and trimmed before conversion; a code that is not a number
        // converts to 0.
        e.idMateria = notas.field(QStringLiteral("codmateria")).toText().trimmed().toLongLong();
        e.marzo = notas.field(QStringLiteral("nota8")).toText() == QLatin1String("--");
        examenes << e;
    }
    QHash<qint64, QStringList> fechas;
    Recordset ranuras(db);
    AbrirMateriasCursoId(ranuras, idCurso);
    for (; !ranuras.eof(); ranuras.moveNext()) {
        QStringList valores;
        for (const QString& c : ColumnasFechas)
            valores << ranuras.field(c).toText();
        // insert replaces an earlier entry for the same subject id, so the slot read last wins.
        fechas.insert(ranuras.field(QStringLiteral("idmateria")).toText().trimmed().toLongLong(), valores);
    }
    for (Examen& e : examenes) {
        const QStringList valores = fechas.value(e.idMateria);
        // A subject with no slot keeps empty date and time.
        if (valores.isEmpty())
            continue;
        // A March row reads entries 2 and 3 (fechamar, horamar); a December row reads 0 and 1.
        e.fecha = valores.at(e.marzo ? 2 : 0);
        e.hora = valores.at(e.marzo ? 3 : 1);
    }
    return examenes;
}

// "Pend1 Cur1" and "Pend2 Cur2" of the student's report-card data; empty
// without a row.
QStringList previas(Database& db, qint64 legajo)
{
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select * from DatosBoletin where Legajo = ?"), {legajo});
    // Two empty strings keep the shape fixed, so callers can always read at(0) and at(1).
    if (rs.eof())
        return {QString(), QString()};
    // Each entry joins a pending subject and its course with one space; empty fields still leave
    // that space.
    return {rs.field(QStringLiteral("Pend1")).toText() + QLatin1Char(' ') + rs.field(QStringLiteral("Cur1")).toText(),
            rs.field(QStringLiteral("Pend2")).toText() + QLatin1Char(' ') + rs.field(QStringLiteral("Cur2")).toText()};
}

// The students in the order of their first exam, each with its exams.
QList<QList<Examen>> porAlumno(const QList<Examen>& examenes)
{
    QList<QList<Examen>> alumnos;
    QHash<qint64, int> posicion;
    for (const Examen& e : examenes) {
        auto it = posicion.find(e.legajo);
        if (it == posicion.end()) {
            // The map holds the index of the student's list in alumnos. For legajos 5, 7, 5 the
            // result is [[5, 5], [7]]: the first appearance sets the order, and each list keeps
            // its input order.
            it = posicion.insert(e.legajo, int(alumnos.size()));
            alumnos.append(QList<Examen>{});
        }
        alumnos[*it] << e;
    }
    return alumnos;
}

// Names of the students with more exams in a period than a permit holds.
QStringList excedidos(const QList<QList<Examen>>& alumnos)
{
    QStringList nombres;
    for (const QList<Examen>& examenes : alumnos) {
        int marzo = 0;
        for (const Examen& e : examenes)
            marzo += e.marzo ? 1 : 0;
        // December is counted as total minus March. With 18 exams, 1 of them in March, 17 fall in
        // December; 17 > 16, so the student is listed. first() is never empty because porAlumno
        // only makes lists holding an exam.
        if (marzo > ExamenesPorTurno || examenes.size() - marzo > ExamenesPorTurno)
            nombres << examenes.first().nombre;
    }
    return nombres;
}

void escribirFicha(Database& impresion, const QList<Examen>& examenes)
{
    // Earlier contents are cleared, so the sheet holds only this print; every exam is written,
    // including those past a permit's sixteen.
    impresion.exec(QStringLiteral("delete from ficha"));
    for (const Examen& e : examenes)
        impresion.exec(QStringLiteral("insert into ficha (IdLegajo, Nombre, Materia, IdMat, Marzo, Fecha, Hora) "
                                      "values (?, ?, ?, ?, ?, ?, ?)"),
                       {e.legajo, e.nombre, e.materia, e.idMateria, e.marzo, e.fecha, e.hora});
}

void escribirPermiso(Recordset& permiso, const QList<Examen>& examenes, const QString& curso,
                     const QStringList& previa)
{
    permiso.addNew();
    permiso.setField(QStringLiteral("idLegajo"), examenes.first().legajo);
    permiso.setField(QStringLiteral("Nombre"), examenes.first().nombre);
    permiso.setField(QStringLiteral("DescCurso"), curso);
    // Separate next-place counters, December at [0] and March at [1]. Both start at 1, so field
    // names run Dic1..Dic16 and Mar1..Mar16.
    int siguiente[2] = {1, 1};
    for (const Examen& e : examenes) {
        int& k = siguiente[e.marzo ? 1 : 0];
        // Past the 16th exam of a period, that period's exams are skipped while the other period
        // keeps filling. A 17th December exam finds k = 17 and is dropped; k only grows when a
        // place is written.
        if (k > ExamenesPorTurno)
            continue;
        const QString turno = e.marzo ? QStringLiteral("Mar") : QStringLiteral("Dic");
        permiso.setField(QStringLiteral("Materia%1%2").arg(turno).arg(k), e.materia);
        permiso.setField(QStringLiteral("Fecha%1%2").arg(turno).arg(k), e.fecha);
        permiso.setField(QStringLiteral("Hora%1%2").arg(turno).arg(k), e.hora);
        ++k;
    }
    // previa always has two entries, because previas returns two on both paths.
    permiso.setField(QStringLiteral("Previa1"), previa.at(0));
    permiso.setField(QStringLiteral("Previa2"), previa.at(1));
    permiso.update();
}

}

QFrame* OtrosForm::construirFicha()
{
    QFrame* f = panel(QStringLiteral("Frame4"), QStringLiteral("Ficha de Control para Exámenes"));
    auto* formulario = new QFormLayout;
    // Combo7 is read by id for loading and printing and by text for the empty check.
    Combo7 = lista(f, QStringLiteral("Combo7"));
    auto* Label10 = Controles::etiqueta(f, QStringLiteral("Label10"), QStringLiteral("Seleccione el  Curso"));
    formulario->addRow(Label10, Combo7);
    MSFlexGrid1 = EditorCelda::grillaEditable(f, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setMinimumSize(496, 171);
    Text1 = EditorCelda::cajaDeGrilla(MSFlexGrid1, QStringLiteral("Text1"));
    Text1->setFont(QFont(QStringLiteral("Arial"), 9));
    editorFechas = new EditorCelda(MSFlexGrid1, Text1, {0});
    Command2 = Controles::boton(f, QStringLiteral("Command2"), QStringLiteral("Actualizar"));
    Command3 = Controles::boton(f, QStringLiteral("Command3"), QStringLiteral("Cancelar Cambios"));
    PrintFicha = Controles::boton(f, QStringLiteral("PrintFicha"), QStringLiteral("Imprimir"));
    Controles::conTecla(PrintFicha, Iconos::Imprimir);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (QPushButton* b : {Command2, Command3, PrintFicha})
        botones->addWidget(b);
    auto* columna = static_cast<QVBoxLayout*>(f->layout());
    columna->addLayout(formulario);
    columna->addWidget(MSFlexGrid1, 1);
    columna->addLayout(botones);
    return f;
}

void OtrosForm::conectarFicha()
{
    Guardia::nombrarAccion(Combo7, QStringLiteral("CAMBIAR DE CURSO"));
    Guardia::alElegir(Combo7, this, conAviso(this, &OtrosForm::CargarFechasExamen));
    Guardia::alPulsar(Command2, this, conAviso(this, &OtrosForm::GuardarFechasExamen));
    Controles::conTecla(Command2, Iconos::Guardar);
    Guardia::alPulsar(PrintFicha, this, conAviso(this, &OtrosForm::PrintFichaClick));
    // Any key typed in the cell box marks the dates modified, even before the cell is committed.
    connect(editorFechas, &EditorCelda::teclaEnCaja, this, [this] { FechasModificadas = true; });
    // A committed cell is marked modified and also goes through the date check.
    connect(editorFechas, &EditorCelda::celdaCambiada, this, [this](int fila, int columna) {
        FechasModificadas = true;
        fechaDejada(fila, columna);
    });
}

void OtrosForm::mostrarFicha()
{
    // The panel opens with no edits pending; PrepararGrillaFechas does not clear this flag.
    FechasModificadas = false;
    OcultarPaneles();
    Frame4->show();
    llenarCursos(Combo7);
    // The grid and the save and cancel buttons stay hidden until a course loads;
    // CargarFechasExamen shows the grid and save button.
    MSFlexGrid1->hide();
    Command2->hide();
    Command3->hide();
    PrepararGrillaFechas();
}

void OtrosForm::PrepararGrillaFechas()
{
    editorFechas->preparar();
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setColumnCount(5);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("Materia"), QStringLiteral("Fecha Dic."),
                                            QStringLiteral("Hora Dic"), QStringLiteral("Fecha Mar"),
                                            QStringLiteral("Hora Mar")});
    // The subject names take what the value columns leave.
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c <= 4; ++c)
        MSFlexGrid1->setColumnWidth(c, 80);
    // One row of empty items stands in while no course is loaded.
    MSFlexGrid1->setRowCount(1);
    for (int c = 0; c < 5; ++c)
        MSFlexGrid1->setItem(0, c, new QTableWidgetItem);
    MSFlexGrid1->setEnabled(false);
    // -1 means no course is loaded; cambiosPendientes and GuardarFechasExamen both test it.
    cursoFechas = -1;
    // Clearing the deferred position cancels a refusal warning still waiting on its timer.
    fechaRechazada = {-1, -1};
    fechasCargadas.vaciar();
}

QString OtrosForm::cambiosPendientes()
{
    // Gives the text naming what would be lost, only when a course is loaded and a cell was edited
    // or is still open in the editor. Empty text means nothing is pending.
    return (FechasModificadas || editorFechas->pendiente()) && cursoFechas >= 0 ? QStringLiteral("las Fechas de Examen")
                                                                                : QString();
}

QList<QWidget*> OtrosForm::areaDeEdicion()
{
    return {MSFlexGrid1, Command2, Command3};
}

// The course's dates read again, as stored.
void OtrosForm::descartarPendientes()
{
    // Cleared here because reloading resets the grid but not this flag.
    FechasModificadas = false;
    CargarFechasExamen();
}

void OtrosForm::CargarFechasExamen()
{
    // Resetting first means a failed load leaves an empty, disabled grid with cursoFechas at -1.
    PrepararGrillaFechas();
    const qint64 idCurso = Combo7->currentData().toLongLong();
    // Drops the placeholder row, so a course without slots shows no rows.
    MSFlexGrid1->setRowCount(0);
    try {
        Recordset rs(Module1::BaseDatos);
        AbrirRanurasCursoId(rs, idCurso);
        for (int fila = 0; !rs.eof(); rs.moveNext(), ++fila) {
            MSFlexGrid1->setRowCount(fila + 1);
            auto* materia = new QTableWidgetItem(rs.field(QStringLiteral("asignacion")).toText());
            // UserRole keeps ordenmat, which ModificarRanura receives to address the slot.
            // RolClave keeps the row key, which fechasCargadas and the save callbacks use.
            materia->setData(Qt::UserRole, qint64(rs.field(QStringLiteral("ordenmat")).toLong()));
            const qint64 clave = rs.field(QStringLiteral("clave")).toLong();
            materia->setData(RolClave, clave);
            MSFlexGrid1->setItem(fila, 0, materia);
            for (int c = 1; c <= 4; ++c) {
                const Field valor = rs.field(ColumnasFechas.at(c - 1));
                auto* item = new QTableWidgetItem(valor.toText());
                item->setTextAlignment(Qt::AlignCenter);
                MSFlexGrid1->setItem(fila, c, item);
                // Records each cell's value and text as loaded, under the row key and column name;
                // a save later reports the current text beside it.
                fechasCargadas.cargada(clave, ColumnasFechas.at(c - 1), valor.value(), valor.toText());
            }
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        // Rows loaded before the error are dropped again.
        PrepararGrillaFechas();
        return;
    }
    // Set only after every row loaded, so a save never targets a half-loaded course.
    cursoFechas = idCurso;
    MSFlexGrid1->setEnabled(true);
    MSFlexGrid1->show();
    Command2->show();
    Command3->hide();
}

// A date cell is checked as it is left: a date typed with dashes, points or
// digits alone is written with slashes, as the grid keeps dates, and one that
// names no date is refused once the key or click that left the cell is done.
void OtrosForm::fechaDejada(int fila, int columna)
{
    // Only the December and March date columns are checked; time cells pass as typed.
    if (std::find(std::begin(ColumnasDeFecha), std::end(ColumnasDeFecha), columna) == std::end(ColumnasDeFecha))
        return;
    QTableWidgetItem* item = MSFlexGrid1->item(fila, columna);
    const FechaEnTexto revision = RevisarFechaEnTexto(item->text());
    if (!revision.rechazada) {
        // An accepted date is written back in its normalized form.
        item->setText(revision.texto);
        return;
    }
    fechaRechazada = {fila, columna};
    // The zero-delay timer lets the key or click that left the cell finish first. The stored
    // position lets a save or reset cancel the warning.
    QTimer::singleShot(0, this, &OtrosForm::avisarFechaDejada);
}

void OtrosForm::avisarFechaDejada()
{
    // Told already by a save, or the grid gone with its course or panel.
    if (fechaRechazada.first < 0 || !MSFlexGrid1->isVisible())
        return;
    // A click into another cell ends with its release, which a message
    // shown before it would keep from the grid; a question the same action
    // asked (the course left, the window closed) is answered first.
    QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::mouseButtons() != Qt::NoButton || (modal && modal != window())) {
        // Retries every 50 ms while a mouse button is held or another window's dialog is open.
        QTimer::singleShot(50, this, &OtrosForm::avisarFechaDejada);
        return;
    }
    // The position is cleared before the message, so a re-entry during the dialog does not warn
    // twice.
    const auto [fila, columna] = std::exchange(fechaRechazada, {-1, -1});
    rechazarFecha(fila, columna);
}

// A date cell that names no date is refused as a date box refuses it, and its
// editor opens on the faulty part for the user to type over it.
bool OtrosForm::rechazarFecha(int fila, int columna)
{
    const QTableWidgetItem* item = MSFlexGrid1->item(fila, columna);
    // A cell without an item is checked as empty text.
    const FechaEnTexto revision = RevisarFechaEnTexto(item ? item->text() : QString());
    if (!revision.rechazada)
        return false;
    MSFlexGrid1->setCurrentCell(fila, columna);
    MsgBox(revision.aviso, QMessageBox::Information, QMessageBox::Ok, QStringLiteral("Atención"));
    // The editor opens with the faulty span (inicio, largo) selected for overtyping.
    editorFechas->corregir(revision.inicio, revision.largo);
    return true;
}

// Every date cell, loaded ones too, is checked before a save, a cell left
// refused and not told yet among them; free text goes as typed.
bool OtrosForm::fechasDeExamen()
{
    // A pending deferred warning is dropped because this loop checks that cell again, so it is
    // told once.
    fechaRechazada = {-1, -1};
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        for (int c : ColumnasDeFecha) {
            // Stops at the first refused cell, scanning row by row with the December date before
            // the March date.
            if (rechazarFecha(fila, c))
                return false;
        }
    }
    return true;
}

bool OtrosForm::GuardarFechasExamen()
{
    // Commits the cell being edited, so its text is in the grid before the checks read it.
    editorFechas->confirmar();
    // Also refuses when the combo shows a course whose load failed or never ran.
    if (Combo7->currentText().isEmpty() || cursoFechas < 0) {
        MsgBox(QStringLiteral("Debe seleccionar un curso a modificar"), QMessageBox::Information);
        Combo7->setFocus();
        return false;
    }
    if (!fechasDeExamen())
        return false;
    // Maps each row key to its grid row, so the callbacks can find the row from a key.
    QHash<qint64, int> filas;
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        const qint64 clave = MSFlexGrid1->item(fila, 0)->data(RolClave).toLongLong();
        filas.insert(clave, fila);
        for (int c = 1; c <= 4; ++c) {
            const QTableWidgetItem* item = MSFlexGrid1->item(fila, c);
            // Hands over the current text of every cell, unchanged ones too.
            fechasCargadas.actual(clave, ColumnasFechas.at(c - 1), item ? item->text() : QString());
        }
    }
    Cambios::Resultado r;
    try {
        r = fechasCargadas.guardar(
            Module1::BaseDatos, Cambios::SiHayConflicto::GuardarElResto,
            [&](Database& db, const QVariant& clave, const Valores& columnas) {
                // The course is the one loaded, cursoFechas, not the combo's current choice.
                return ModificarRanura(db, cursoFechas,
                                       MSFlexGrid1->item(filas.value(clave.toLongLong()), 0)->data(Qt::UserRole),
                                       columnas);
            });
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return false;
    }
    if (r.conflictos.isEmpty()) {
        MsgBox(QStringLiteral("Las fechas se han actualizado"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Atencion"));
        // The flag is cleared only on a full save. With conflicts it stays set, so
        // cambiosPendientes still reports pending work.
        FechasModificadas = false;
        return true;
    }
    const QString detalle = Cambios::detalle(
        r.conflictos, [&](const QVariant& clave) { return MSFlexGrid1->item(filas.value(clave.toLongLong()), 0)->text(); },
        [&](const QString& columna) {
            // A conflicting column name maps back to its header through ColumnasFechas; index + 1
            // skips the subject column.
            return MSFlexGrid1->horizontalHeaderItem(int(ColumnasFechas.indexOf(columna)) + 1)->text();
        });
    MsgBox(QStringLiteral("Las fechas se han actualizado, salvo estas, que otra terminal cambió después de que se "
                          "cargó el curso:\n")
               + detalle
               + QStringLiteral("\nLos valores de esta terminal siguen en la grilla: si guarda de nuevo, "
                                "reemplazarán a los de la otra."),
           QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atencion"));
    // Returning false after a partial save lets a caller that saves before printing stop.
    return false;
}

void OtrosForm::PrintFichaClick()
{
    const EditorCelda::Retorno retorno(editorFechas);
    if (!Controles::Cumple({{Combo7->currentText().isEmpty(), Combo7,
                             QStringLiteral("Debe seleccionar un curso para imprimir las fichas")}},
                           QStringLiteral("Atención")))
        return;
    // No leaves the dates typed: the permits show those stored.
    if (const QString cambios = cambiosPendientes();
        !cambios.isEmpty() && !GuardarAntesDeImprimir(cambios, [this] { return GuardarFechasExamen(); }))
        return;

    QList<QList<Examen>> alumnos;
    QList<QStringList> previasAlumnos;
    try {
        // The course comes from the combo's id and is read again from the base. Because any
        // pending edits were saved just before, the permits match the stored dates.
        alumnos = porAlumno(examenesPendientes(Module1::BaseDatos, Combo7->currentData().toLongLong()));
        for (const QList<Examen>& examenes : alumnos)
            previasAlumnos << previas(Module1::BaseDatos, examenes.first().legajo);
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    const QStringList sinLugar = excedidos(alumnos);
    // This is only a warning: printing goes on with permits cut at sixteen per period.
    if (!sinLugar.isEmpty())
        MsgBox(QStringLiteral("Estos alumnos tienen más de 16 exámenes en un turno; su permiso muestra sólo los "
                              "primeros 16 (la ficha de control los lista todos):\n")
                   + sinLugar.join(QLatin1Char('\n')),
               QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
    const QString curso = Combo7->currentText();
    MostrarReporte(
        QStringLiteral("FichaExamen"),
        [&](Database& impresion) {
            // The control sheet gets every exam, grouped by student in the order porAlumno gives.
            QList<Examen> todos;
            for (const QList<Examen>& examenes : alumnos)
                todos << examenes;
            escribirFicha(impresion, todos);
            // The permit table is cleared before each print, so it holds only this course's
            // students.
            impresion.exec(QStringLiteral("delete from ImprFicha"));
            Recordset permiso(impresion);
            permiso.openTable(QStringLiteral("ImprFicha"));
            for (int i = 0; i < alumnos.size(); ++i)
                escribirPermiso(permiso, alumnos.at(i), curso, previasAlumnos.at(i));
        },
        {PrintFicha, true, true});
}
