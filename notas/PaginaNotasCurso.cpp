/*
 * Shows and edits one subject's grades for a whole course, by trimester or by partial, and prints
 * them as a sheet. CargarNotasCurso calls CalifAnual::CrearFilasAnuales, runs its query and keeps
 * the query and its parameters. llenarGrilla puts each row's rowid on column 0 and registers every
 * loaded value in notasCargadas. GuardarNotas hands the cells' current texts back to
 * notasCargadas, writes inside one transaction and reloads with the kept query. The grid's enabled
 * state marks a successful load, which saving and printing rely on.
 */
#include "notas/PaginaNotasCurso.h"

#include "common/NombreCompleto.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/CalifAnual.h"
#include "notas/EleccionesNotas.h"
#include "notas/Grillas.h"
#include "notas/Promedios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Grillas;

namespace {

// Every read and write here goes to Module1::BaseDatos through this.
Database& base()
{
    return Module1::BaseDatos;
}

// Seven titles for grid columns 2 to 8; the last three are blank because the partial mode has only
// four grade columns.
const QStringList TitulosParcial = {QStringLiteral("Parcial1"), QStringLiteral("Parcial2"),
                                    QStringLiteral("Parcial3"), QStringLiteral("Promed"),
                                    QString(), QString(), QString()};
// The partial grades behind grid columns 2 to 5.
const QStringList NotasParcial = {QStringLiteral("nota4"), QStringLiteral("nota5"), QStringLiteral("nota6"),
                                  QStringLiteral("nota11")};

// Header colour for a student's grades, which FormatoGrillaNotas(true) shows read-only.
const QColor Verde(192, 255, 192);

}

PaginaNotasCurso::PaginaNotasCurso(EleccionesNotas& elecciones, QWidget* ventana)
    : QObject(ventana)
    , e(elecciones)
    , ventana(ventana)
{
    MSFlexGrid1 = EditorCelda::grillaEditable(ventana, QStringLiteral("MSFlexGrid1"));
    Text1 = new QLineEdit(ventana);
    Text1->setObjectName(QStringLiteral("Text1"));
    editor1 = new EditorCelda(MSFlexGrid1, Text1, {0, 1});
    // Only the grade grid marks unsaved grades, and only a cell whose text
    // changed: a box opened and closed with nothing typed changes nothing.
    connect(editor1, &EditorCelda::celdaCambiada, this, [this] { CambiosSinGuardar = true; });
}

void PaginaNotasCurso::construirBotones(QWidget* marco, QHBoxLayout* fila)
{
    Promediar = Controles::boton(marco, QStringLiteral("Promediar"), QStringLiteral("Promediar"));
    Promediar->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9.75pt;"));
    Guardia::alPulsar(Promediar, this, &PaginaNotasCurso::alPromediar);
    PrintPlanilla = Controles::boton(marco, QStringLiteral("PrintPlanilla"), QStringLiteral("Imprimir Planilla"));
    Guardia::alPulsar(PrintPlanilla, this, conAviso(this, &PaginaNotasCurso::alImprimirPlanilla));
    fila->addWidget(Promediar);
    fila->addWidget(PrintPlanilla);
}

void PaginaNotasCurso::cursoElegido()
{
    e.Combo3->show();
    e.Lmateria->setText(QStringLiteral("Asignatura"));
    e.Lmateria->show();
    cargarAsignaturas(true);
    e.CheckParcial->show();
    // The partial box is unticked for every new course, so a load reads the trimester columns
    // unless it is ticked again.
    e.CheckParcial->setChecked(false);
}

bool PaginaNotasCurso::cargarAsignaturas(bool avisar)
{
    Recordset asignaciones(base());
    AbrirMateriasCursoPorAlta(asignaciones, e.CodCurso);
    e.Combo3->clear();
    if (asignaciones.eof() && avisar)
        MsgBox(QStringLiteral("No hay alumnos/materias asignados para este curso."), QMessageBox::Information,
               QMessageBox::Ok, QStringLiteral(""));
    for (; !asignaciones.eof(); asignaciones.moveNext())
        e.Combo3->addItem(asignaciones.field(QStringLiteral("asignacion")).toText());
    // No subject is preselected; a course with no assignments makes this return false.
    e.Combo3->setCurrentIndex(-1);
    return e.Combo3->count() > 0;
}

void PaginaNotasCurso::FormatoGrillaNotas(bool deAlumno)
{
    editor1->confirmar();
    editor1->preparar();
    // A student's grades are only shown there.
    editor1->fijarSoloLectura(deAlumno);
    MSFlexGrid1->clearContents();
    ponerTitulos(MSFlexGrid1, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Asignat.")} + TitulosTrimestre);
    MSFlexGrid1->setRowCount(1);
    // Widths go through pixeles, for example 2750 for the name column; columns 7 and 8 take the
    // header's default size.
    const int anchos[] = {2750, 1200, 750, 750, 750, 750, 750};
    for (int c = 0; c < 7; ++c)
        MSFlexGrid1->setColumnWidth(c, pixeles(ventana, anchos[c]));
    for (int c = 7; c < 9; ++c)
        MSFlexGrid1->setColumnWidth(c, MSFlexGrid1->horizontalHeader()->defaultSectionSize());
    colorTitulos(MSFlexGrid1, deAlumno ? Verde : ventana->palette().color(QPalette::Button));
    anchoParaTitulos(MSFlexGrid1);
    for (int c = 0; c < 9; ++c)
        celda(MSFlexGrid1, 0, c, QStringLiteral(""), c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Left disabled: only a successful CargarNotasCurso enables it again, and GuardarNotas and
    // llenarPlanilla treat a disabled grid as having nothing loaded.
    MSFlexGrid1->setEnabled(false);
}

void PaginaNotasCurso::EditarCelda(int codigo)
{
    editor1->editar(codigo);
}

// Everything is read before the grid changes: a read the database refuses
// leaves the grid and its typed grades as they were.
void PaginaNotasCurso::CargarNotasCurso()
{
    const QString elegida = e.Combo3->currentText();
    Recordset materia(base());
    materia.openQuery(QStringLiteral("select id from materias where materia = ? order by rowid"), {elegida});
    // A subject name missing from materias gives an empty id; then no annual rows are created and
    // no query runs.
    const QString idMateria = materia.eof() ? QString() : QString::number(materia.field(QStringLiteral("id")).toLong());
    const QString codigo = idMateria.isEmpty()
        ? QString()
        : CalifAnual::CrearFilasAnuales(base(), e.CodCurso, elegida, idMateria, Module1::AnioActivoSistema);
    const bool parcial = e.CheckParcial->isChecked();
    const QStringList& columnas = parcial ? NotasParcial : NotasTrimestre;
    const QString consulta = QStringLiteral("select rowid as clave, apellido, nombres, curso, %1 from califanual "
                                            "where curso = ? and codmateria = ?%2")
                                 .arg(columnas.join(QStringLiteral(", ")),
                                      CalifAnual::filtroYOrden(e.SoloActivos->isChecked(), e.ordenElegido()));
    Recordset notas(base());
    // A null code is answered below with the message that the course no longer exists, so the
    // query opens only with a code.
    if (!codigo.isNull())
        notas.openQuery(consulta, {codigo, idMateria});

    // Zero until rows are filled, so after a failed load alPromediar averages no rows even though
    // the formatted grid has one.
    CantidadFilas = 0;
    Promediar->show();
    e.Docente->clear();
    e.Docente->hide();
    e.LDocente->hide();
    FormatoGrillaNotas();
    MateriaElegida = elegida;
    if (idMateria.isEmpty()) {
        Promediar->hide();
        MsgBox(QStringLiteral("La asignatura \"%1\" no está en el catálogo de materias.").arg(MateriaElegida),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    IdMateriaElegida = idMateria;
    if (codigo.isNull()) {
        Promediar->hide();
        MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    // Kept only on success, so the reload after a save repeats exactly this load, partial mode
    // included.
    cargaParcial = parcial;
    consultaCargada = consulta;
    parametrosCargados = {codigo, idMateria};
    llenarGrilla(notas);
    MSFlexGrid1->setEnabled(true);
    PrintPlanilla->show();
    CambiosSinGuardar = false;
}

void PaginaNotasCurso::llenarGrilla(Recordset& notas)
{
    const QStringList& columnas = cargaParcial ? NotasParcial : NotasTrimestre;
    // The row count is set up front from recordCount; each row's rowid is stored under RolClave in
    // column 0 for saving.
    CantidadFilas = notas.recordCount();
    notasCargadas.vaciar();
    MSFlexGrid1->setRowCount(CantidadFilas);
    ponerTitulos(MSFlexGrid1, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Curso")}
                                  + (cargaParcial ? TitulosParcial : TitulosTrimestre));
    for (int fila = 0; !notas.eof(); notas.moveNext(), ++fila) {
        celda(MSFlexGrid1, fila, 0, nombreCompleto(notas), Qt::AlignLeft | Qt::AlignVCenter);
        const qint64 clave = notas.field(QStringLiteral("clave")).toLong();
        MSFlexGrid1->item(fila, 0)->setData(RolClave, clave);
        celda(MSFlexGrid1, fila, 1, notas.field(QStringLiteral("curso")).toText(), Qt::AlignCenter);
        for (int c = 0; c < 7; ++c) {
            // In partial mode, c from 4 to 6 has no column, so those cells stay empty and
            // untracked.
            const QString valor = c < columnas.size() ? notas.field(columnas.at(c)).toText() : QString();
            celda(MSFlexGrid1, fila, c + 2, valor, Qt::AlignCenter);
            if (c < columnas.size())
                notasCargadas.cargada(clave, columnas.at(c), notas.field(columnas.at(c)).value(), valor);
        }
    }
}

void PaginaNotasCurso::GuardarNotas()
{
    editor1->confirmar();
    if (e.Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso a modificar"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral(""));
        e.Combo1->setFocus();
        return;
    }
    // Only a subject loaded in the course view holds rows to write.
    if (!MSFlexGrid1->isEnabled()) {
        MsgBox(QStringLiteral("No hay calificaciones cargadas para guardar."), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        CambiosSinGuardar = false;
        return;
    }
    const QStringList& columnas = cargaParcial ? NotasParcial : NotasTrimestre;
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        // The key is the rowid stored by llenarGrilla; grid columns from 2 give the current text
        // of each tracked column.
        const qint64 clave = MSFlexGrid1->item(fila, 0)->data(RolClave).toLongLong();
        for (int c = 0; c < columnas.size(); ++c)
            notasCargadas.actual(clave, columnas.at(c), texto(MSFlexGrid1, fila, c + 2));
    }
    Cambios::Resultado r;
    try {
        r = escribirNotas(columnas);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // What is stored now shows, other workstations' grades included.
    avisarGuardado(r, MSFlexGrid1, columnas,
                   {QStringLiteral("La Planilla se ha actualizado"), QStringLiteral("La Planilla se ha actualizado"),
                    QStringLiteral("cuya fila de notas fue borrada"), QStringLiteral("estas notas"),
                    QStringLiteral("Atencion")},
                   [this] {
                       Recordset notas(base());
                       notas.openQuery(consultaCargada, parametrosCargados);
                       llenarGrilla(notas);
                   });
    // The grades kept back still differ from what is stored.
    CambiosSinGuardar = !r.conflictos.isEmpty();
}

// The cells still without a value in the saved rows take the empty text, as
// an erased grade does: the exam permit tells a missing definitive grade by
// it. Never a change to report, nor one that meets another workstation's.
Cambios::Resultado PaginaNotasCurso::escribirNotas(const QStringList& columnas)
{
    // One write: a refused commit leaves no part of the save behind.
    Transaction t(base());
    // Keys of every grid row; with no rows, the empty-text update is skipped.
    QVariantList claves;
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila)
        claves << MSFlexGrid1->item(fila, 0)->data(RolClave);
    if (!claves.isEmpty()) {
        QStringList vacias;
        QStringList nulas;
        for (const QString& c : columnas) {
            // Example with nota4 and nota5, each name quoted by Database::quoted: set nota4 =
            // coalesce(nota4, ''), nota5 = coalesce(nota5, '') where rowid in (?,?) and (nota4 is
            // null or nota5 is null).
            vacias << QStringLiteral("%1 = coalesce(%1, '')").arg(Database::quoted(c));
            nulas << QStringLiteral("%1 is null").arg(Database::quoted(c));
        }
        base().exec(QStringLiteral("update califanual set %1 where rowid in (%2) and (%3)")
                        .arg(vacias.join(QStringLiteral(", ")),
                             QStringList(claves.size(), QStringLiteral("?")).join(QLatin1Char(',')),
                             nulas.join(QStringLiteral(" or "))),
                    claves);
    }
    // Runs after the empty-text update and inside the same transaction.
    const Cambios::Resultado r = notasCargadas.guardar(base());
    t.commit();
    return r;
}

void PaginaNotasCurso::alPromediar()
{
    editor1->confirmar();
    // Capped by both counts, so a failed load's single blank row is never averaged.
    const int filas = qMin(CantidadFilas, MSFlexGrid1->rowCount());
    // Columns 2 to 4 give the average written to column 5, whichever mode is loaded.
    for (int fila = 0; fila < filas; ++fila)
        ponerTexto(MSFlexGrid1, fila, 5,
                   Promedios::promedio(texto(MSFlexGrid1, fila, 2), texto(MSFlexGrid1, fila, 3),
                                       texto(MSFlexGrid1, fila, 4)));
    // Marked even when no cell actually changed.
    CambiosSinGuardar = true;
    if (MsgBox(QStringLiteral("¿Desea pasar las Notas aprobadas a") + QChar(13)
                   + QStringLiteral("CALIFICACIÓN DEFINITIVA?"),
               QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
        != QMessageBox::Yes)
        return;
    // Only on Yes: columns 4 and 5, with the current column 8, give the new definitive grade in
    // column 8.
    for (int fila = 0; fila < filas; ++fila)
        ponerTexto(MSFlexGrid1, fila, 8,
                   Promedios::definitiva(texto(MSFlexGrid1, fila, 4), texto(MSFlexGrid1, fila, 5),
                                         texto(MSFlexGrid1, fila, 8)));
}

// The sheet prints the grid as it shows, typed grades included (one still in
// its box too, which stays open for the typing to go on); over grades not
// saved it asks first, and No leaves them typed, to be saved or not.
void PaginaNotasCurso::alImprimirPlanilla()
{
    const EditorCelda::Retorno retorno(editor1);
    // The lambda saves and reports success only when nothing remains unsaved, so conflicts kept
    // back by the save stop the print.
    if (conCambios() && !GuardarAntesDeImprimir(QStringLiteral("las calificaciones"), [this] {
            GuardarNotas();
            return !CambiosSinGuardar;
        }))
        return;
    editor1->volcar();
    if (e.Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar un Curso para imprimir"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    if (e.Combo3->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar una Asignatura para imprimir"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return;
    }
    QStringList encabezado;
    try {
        Recordset curso(base());
        AbrirCursoCodigo(curso, e.CodCurso);
        if (curso.eof()) {
            MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok,
                   Atencion);
            return;
        }
        const QString seccion = curso.field(QStringLiteral("nombreseccion")).toText();
        Recordset secciones(base());
        secciones.openQuery(QStringLiteral("select nombreinstitucion from secciones where nombreseccion = ? "
                                           "order by rowid"),
                            {seccion});
        // Dato0 to Dato6 take, in order: course name, its cod, section, institution, sheet title,
        // subject and teacher.
        encabezado << e.Combo1->currentText() << curso.field(QStringLiteral("cod")).toText() << seccion
                   << (secciones.eof() ? QString() : secciones.field(QStringLiteral("nombreinstitucion")).toText())
                   << QStringLiteral("Planilla de Calificaciones") << e.Combo3->currentText() << e.Docente->text();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    OpcionesImpresion opciones;
    opciones.boton = PrintPlanilla;
    opciones.deshabilitarBoton = true;
    opciones.relojArena = true;
    MostrarReporte(QStringLiteral("ListaCalific"),
                   [&](Database& db) { llenarPlanilla(db, encabezado); }, opciones);
}

// Dato7 to Dato10 belong to other prints. One line per grid row, then one
// more with its number only, left for a late student.
void PaginaNotasCurso::llenarPlanilla(Database& db, const QStringList& encabezado) const
{
    Valores titulo;
    for (int i = 0; i < encabezado.size(); ++i)
        titulo << qMakePair(QStringLiteral("Dato%1").arg(i), QVariant(encabezado.at(i)));
    EscribirReptit(db, titulo);

    // Emptied first, so lines of an earlier print do not remain.
    db.exec(QStringLiteral("DELETE FROM Replistados"));
    // A disabled grid prints no rows, only the one numbered line.
    const int filas = MSFlexGrid1->isEnabled() ? MSFlexGrid1->rowCount() : 0;
    for (int fila = 0; fila <= filas; ++fila) {
        Valores linea{{QStringLiteral("Col0"), fila + 1}};
        if (fila < filas) {
            linea << qMakePair(QStringLiteral("Col1"), QVariant(texto(MSFlexGrid1, fila, 0)));
            // Grid columns 2 to 8 go to Col3 to Col9; Col2 is left unset, and the course column 1
            // is not printed.
            for (int c = 2; c <= 8; ++c)
                linea << qMakePair(QStringLiteral("Col%1").arg(c + 1), QVariant(texto(MSFlexGrid1, fila, c)));
        }
        Fila::agregar(db, QStringLiteral("Replistados"), linea);
    }
}

// A grade still in the box is a change only once it differs from its cell.
bool PaginaNotasCurso::conCambios() const
{
    return CambiosSinGuardar || editor1->pendiente();
}
