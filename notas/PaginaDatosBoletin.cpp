/*
 * Edits the DatosBoletin rows of one course for one period in MSFlexGrid2. CargarDatosBoletin
 * takes the period from Combo4 and, inside a transaction, adds a row for each active student
 * without one. It then records the course, the active-only box, the order and the period used, so
 * that later reloads and saves read the same rows and columns. CargarGrillaBoletin fills the grid
 * and records every loaded value in boletinCargado. GuardarDatosBoletin passes the grid's current
 * texts to boletinCargado, which writes what differs, then reloads and reports. CambiosSinGuardar
 * is set by the cell editor and cleared by loading and formatting.
 */
#include "notas/PaginaDatosBoletin.h"

#include "common/NombreCompleto.h"
#include "alumnos/ConsultasAlumnos.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/EleccionesNotas.h"
#include "notas/Grillas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>

using namespace Grillas;

namespace {

Database& base()
{
    return Module1::BaseDatos;
}

// The four figures of a period in DatosBoletin.
QStringList columnasPeriodo(Periodo periodo)
{
    // Example: a period whose integer value is 1 gives the suffix "2TR" and the columns Inas2TR,
    // In-Comp2TR, Sancio2TR and Conduc2TR; Final gives InasFinal and so on.
    const QString sufijo =
        periodo == Periodo::Final ? QStringLiteral("Final") : QStringLiteral("%1TR").arg(int(periodo) + 1);
    return {QStringLiteral("Inas") + sufijo, QStringLiteral("In-Comp") + sufijo, QStringLiteral("Sancio") + sufijo,
            QStringLiteral("Conduc") + sufijo};
}

// The titles come in the same order as columnasPeriodo, so title i labels column i in the grid.
QStringList titulosPeriodo(Periodo periodo)
{
    if (periodo == Periodo::Final)
        return {QStringLiteral("Inas.Final"), QStringLiteral("AusI.Final"), QStringLiteral("Amon.Final"),
                QStringLiteral("Cond.Final")};
    const QString t = QStringLiteral("%1T").arg(int(periodo) + 1);
    return {QStringLiteral("Inasist.") + t, QStringLiteral("AusInfo.") + t, QStringLiteral("Amonest.") + t,
            QStringLiteral("Conduct.") + t};
}

// The pending subjects, shared by every period.
const QStringList ColumnasPendientes = {QStringLiteral("Pend1"), QStringLiteral("Cur1"), QStringLiteral("Pend2"),
                                        QStringLiteral("Cur2")};
const QStringList TitulosPendientes = {QStringLiteral("Previa1"), QStringLiteral("Curso1"), QStringLiteral("Previa2"),
                                       QStringLiteral("Curso2")};

// Each name is quoted so that names such as "In-Comp2TR", whose hyphen is an SQL operator, can
// still be read as columns.
QString citadas(const QStringList& columnas)
{
    QStringList c;
    for (const QString& n : columnas)
        c << Database::quoted(n);
    return c.join(QStringLiteral(", "));
}

// The title colour of the report-card grid.
const QColor Celeste(192, 192, 255);

}

PaginaDatosBoletin::PaginaDatosBoletin(EleccionesNotas& elecciones, QWidget* ventana)
    : QObject(ventana)
    , e(elecciones)
    , ventana(ventana)
{
    MSFlexGrid2 = EditorCelda::grillaEditable(ventana, QStringLiteral("MSFlexGrid2"));
    Text2 = new QLineEdit(ventana);
    Text2->setObjectName(QStringLiteral("Text2"));
    editor2 = new EditorCelda(MSFlexGrid2, Text2, {0, 1});
    // Any cell the editor changes marks the page as having unsaved edits.
    connect(editor2, &EditorCelda::celdaCambiada, this, [this] { CambiosSinGuardar = true; });
}

// Report-card data is chosen by period, not by subject, so the subject choice is hidden and the
// periods are loaded. The grid fills only when a period is picked.
void PaginaDatosBoletin::cursoElegido()
{
    e.Combo3->hide();
    e.Lmateria->hide();
    e.Lperiodo->show();
    e.Combo4->show();
    e.CargarPeriodos();
}

void PaginaDatosBoletin::CargarDatosBoletin()
{
    FormatoGrillaBoletin();
    // Cleared first, so a load that stops on an unknown period, a missing course or a database
    // error leaves Guardar refusing to save.
    periodoCargado = Periodo::Ninguno;
    const Periodo periodo = Elecciones::periodo(e.Combo4->currentText());
    if (periodo == Periodo::Ninguno)
        return;
    try {
        Recordset curso(base());
        AbrirCursoCodigo(curso, e.CodCurso);
        if (curso.eof()) {
            MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok,
                   Atencion);
            return;
        }
        // The code is taken from the stored row, and every later query of this page uses it.
        CursoBoletin = curso.field(QStringLiteral("cod")).toText();
        // Lookup and inserts in one write, so two workstations cannot both add a student's row.
        Transaction t(base());
        CrearFilasBoletin();
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // Captured only after the rows exist. Reloads and saves use these values rather than the live
    // widgets, so a later change to the box or the order cannot change which rows or columns a
    // save compares.
    soloActivosCarga = e.SoloActivos->isChecked();
    ordenCarga = e.ordenElegido();
    periodoCargado = periodo;
    CargarGrillaBoletin();
}

// A row for each active student of the course without one there; existing
// rows keep their figures.
void PaginaDatosBoletin::CrearFilasBoletin()
{
    Recordset filas(base());
    // Any row of the course counts, whatever its active state; rows without a legajo are skipped.
    filas.openQuery(QStringLiteral("select Legajo from DatosBoletin where Curso = ? and Legajo is not null"),
                    {CursoBoletin});
    QSet<qint64> conFila;
    for (; !filas.eof(); filas.moveNext())
        conFila.insert(filas.field(0).toLong());
    Recordset alumnos(base());
    AbrirAlumnosActivosPorAlta(alumnos, CursoBoletin, true);
    for (; !alumnos.eof(); alumnos.moveNext()) {
        if (conFila.contains(alumnos.field(QStringLiteral("legajo")).toLong()))
            continue;
        const QString apellido = alumnos.field(QStringLiteral("apellido")).toText();
        const QString nombres = alumnos.field(QStringLiteral("nombres")).toText();
        // New rows get only identity data; the period and pending figures start empty.
        Fila::agregar(base(), QStringLiteral("DatosBoletin"),
                      {{QStringLiteral("Legajo"), alumnos.field(QStringLiteral("legajo")).value()},
                       {QStringLiteral("ApellidoYNombre"), nombreCompleto(apellido, nombres)},
                       {QStringLiteral("Curso"), alumnos.field(QStringLiteral("curso")).value()},
                       {QStringLiteral("Activo"), alumnos.field(QStringLiteral("activo")).toBool()},
                       {QStringLiteral("Sexo"), alumnos.field(QStringLiteral("sexo")).value()},
                       {QStringLiteral("Apellido"), apellido},
                       {QStringLiteral("Nombres"), nombres}});
    }
}

void PaginaDatosBoletin::AbrirDatosBoletin(Recordset& filas)
{
    // Example: for Final, %1 lists the four Final columns and the pending subjects; %2 adds the
    // egreso filter only when the box was unchecked at load time; %3 orders by the order recorded
    // at load. rowid is read as clave so that a save can find the row again.
    filas.openQuery(QStringLiteral("select rowid as clave, Legajo, ApellidoYNombre, Curso, %1 from DatosBoletin "
                                   "where Curso = ?%2%3")
                        .arg(citadas(columnasPeriodo(periodoCargado) + ColumnasPendientes),
                             soloActivosCarga ? QString() : QStringLiteral(" and datosfegreso is null"),
                             OrdenSqlAlumnos(ordenCarga)),
                    {CursoBoletin});
}

void PaginaDatosBoletin::CargarGrillaBoletin()
{
    Recordset filas(base());
    AbrirDatosBoletin(filas);
    const QStringList columnas = columnasPeriodo(periodoCargado) + ColumnasPendientes;
    // Emptied before refilling, so values from an earlier course or period cannot be compared at
    // the next save.
    boletinCargado.vaciar();
    MSFlexGrid2->setRowCount(filas.recordCount());
    ponerTitulos(MSFlexGrid2, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Curso")}
                                  + titulosPeriodo(periodoCargado) + TitulosPendientes);
    for (int fila = 0; !filas.eof(); filas.moveNext(), ++fila) {
        celda(MSFlexGrid2, fila, 0, filas.field(QStringLiteral("ApellidoYNombre")).toText(),
              Qt::AlignLeft | Qt::AlignVCenter);
        MSFlexGrid2->item(fila, 0)->setData(RolClave, filas.field(QStringLiteral("clave")).toLong());
        MSFlexGrid2->item(fila, 0)->setData(RolLegajo, filas.field(QStringLiteral("Legajo")).toLong());
        celda(MSFlexGrid2, fila, 1, filas.field(QStringLiteral("Curso")).toText(), Qt::AlignCenter);
        for (int c = 0; c < columnas.size(); ++c) {
            const Field valor = filas.field(columnas.at(c));
            // The four period figures are centred and the pending subjects left-aligned, matching
            // FormatoGrillaBoletin.
            celda(MSFlexGrid2, fila, c + 2, valor.toText(),
                  c < 4 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter);
            // Each cell's loaded value and its text become the baseline that guardar compares
            // against.
            boletinCargado.cargada(filas.field(QStringLiteral("clave")).toLong(), columnas.at(c), valor.value(),
                                   valor.toText());
        }
    }
    // Enabled only after a real load; GuardarDatosBoletin refuses while the grid is disabled.
    MSFlexGrid2->setEnabled(true);
    CambiosSinGuardar = false;
}

void PaginaDatosBoletin::GuardarDatosBoletin()
{
    // An edit still open in the cell editor is written into the grid before the cells are read.
    editor2->confirmar();
    if (periodoCargado == Periodo::Ninguno || !MSFlexGrid2->isEnabled()) {
        MsgBox(QStringLiteral("Debe seleccionar un Periodo para cargar los datos del boletín."),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    if (MSFlexGrid2->rowCount() == 0) {
        MsgBox(QStringLiteral("No hay alumnos en la planilla para guardar."), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return;
    }
    const QStringList columnas = columnasPeriodo(periodoCargado) + ColumnasPendientes;
    // Maps each row's clave to its legajo for the writer below.
    QHash<qint64, QVariant> legajos;
    for (int fila = 0; fila < MSFlexGrid2->rowCount(); ++fila) {
        const QTableWidgetItem* alumno = MSFlexGrid2->item(fila, 0);
        const qint64 clave = alumno->data(RolClave).toLongLong();
        legajos.insert(clave, alumno->data(RolLegajo));
        for (int c = 0; c < columnas.size(); ++c)
            boletinCargado.actual(clave, columnas.at(c), texto(MSFlexGrid2, fila, c + 2));
    }
    Cambios::Resultado r;
    try {
        // The row the grid row came from, and any other row of the same
        // student, which the report cards might read instead.
        r = boletinCargado.guardar(base(), Cambios::SiHayConflicto::GuardarElResto,
                                   [&](Database& db, const QVariant& clave, const Valores& valores) {
                                       // Example: clave 12 with legajo 345 updates every row where
                                       // rowid = 12 or Legajo = 345.
                                       return Fila::modificarDonde(db, QStringLiteral("DatosBoletin"), valores,
                                                                   QStringLiteral("rowid = ? or Legajo = ?"),
                                                                   {clave, legajos.value(clave.toLongLong())});
                                   });
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // What is stored now shows, other workstations' figures included.
    avisarGuardado(r, MSFlexGrid2, columnas,
                   {QStringLiteral("La planilla ha sido actualizada con éxito"),
                    QStringLiteral("La planilla ha sido actualizada"), QStringLiteral("cuyos datos fueron borrados"),
                    QStringLiteral("estos datos"), Atencion},
                   [this] { CargarGrillaBoletin(); });
    // The figures kept back still differ from what is stored.
    CambiosSinGuardar = !r.conflictos.isEmpty();
}

void PaginaDatosBoletin::FormatoGrillaBoletin()
{
    // Any open edit is closed before the grid is cleared, so no typed text lands in the emptied
    // grid.
    editor2->confirmar();
    editor2->preparar();
    MSFlexGrid2->clearContents();
    ponerTitulos(MSFlexGrid2, {QStringLiteral("Alumno/a"), QStringLiteral("Curso"), QStringLiteral("Inas.Final"),
                               QStringLiteral("AusI.Final"), QStringLiteral("Amon.Final"), QStringLiteral("Cond.Final"),
                               QStringLiteral("Previa1"), QStringLiteral("Curso1"), QStringLiteral("Previa2"),
                               QStringLiteral("Curso2")});
    // Before any period is loaded, a single empty row shows under the Final titles.
    MSFlexGrid2->setRowCount(1);
    // Widths in twips, one for each of the ten columns, converted by pixeles.
    const int anchos[] = {2650, 850, 1100, 1100, 1100, 1100, 750, 750, 750, 750};
    for (int c = 0; c < 10; ++c) {
        MSFlexGrid2->setColumnWidth(c, pixeles(ventana, anchos[c]));
        const Qt::Alignment alineacion = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
            : c <= 5                            ? Qt::Alignment(Qt::AlignCenter)
                                                : Qt::AlignLeft | Qt::AlignTop;
        celda(MSFlexGrid2, 0, c, QStringLiteral(""), alineacion);
    }
    colorTitulos(MSFlexGrid2, Celeste);
    anchoParaTitulos(MSFlexGrid2);
    // Disabled until CargarGrillaBoletin fills the grid, which also blocks saving.
    MSFlexGrid2->setEnabled(false);
    CambiosSinGuardar = false;
}

void PaginaDatosBoletin::EditarCelda2(int codigo)
{
    // The key code is passed unchanged to the cell editor.
    editor2->editar(codigo);
}

bool PaginaDatosBoletin::conCambios() const
{
    // A cell still open in the editor counts as pending even before it is confirmed.
    return CambiosSinGuardar || editor2->pendiente();
}
