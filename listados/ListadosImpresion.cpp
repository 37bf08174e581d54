/*
 * Prints the chosen listing of a course. imprimir first checks that a kind and a course are chosen
 * and that the checklist holds no unsaved changes. It then reads the course's section and that
 * section's institution, and hands MostrarReporte a writer that fills the heading through
 * EscribirReptit and the Replistados table with one row per printed line. lineasImpresion takes
 * those lines from whatever the screen shows, the checklist grid or the kind's list, so the print
 * follows the screen's rows and their order.
 */
#include "listados/Listados.h"
#include "listados/TiposListado.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The heading row's columns a kind writes; the others keep what earlier
// prints left there.
Valores encabezadoDelTipo(int tipo, const QString& curso, const QString& codigo, const QString& seccion,
                          const QString& institucion, const QString& materia, const QString& docente)
{
    // Dato1 carries the course code only for kind 1 and the grade sheets; every other kind writes
    // it empty. TiposListado is indexed from zero, so kind 1 reads entry 0 and kind 6 entry 5.
    const bool notas = esPlanillaDeNotas(tipo);
    Valores datos{{QStringLiteral("Dato0"), curso},
                  {QStringLiteral("Dato1"), tipo == 1 || notas ? codigo : QString()},
                  {QStringLiteral("Dato2"), seccion},
                  {QStringLiteral("Dato3"), institucion},
                  {QStringLiteral("Dato4"), QString::fromUtf8(TiposListado[tipo - 1].tituloImpreso)}};
    // Kind 4 writes Dato5 and Dato6 empty, clearing any subject and teacher an earlier print left.
    // The grade sheets write both, the checklist writes only Dato5, and the remaining kinds leave
    // both untouched.
    if (notas || tipo == 4)
        datos << qMakePair(QStringLiteral("Dato5"), QVariant(tipo == 4 ? QString() : materia))
              << qMakePair(QStringLiteral("Dato6"), QVariant(tipo == 4 ? QString() : docente));
    else if (tipo == TipoDocumentacion)
        datos << qMakePair(QStringLiteral("Dato5"), QVariant(materia));
    return datos;
}

QString texto(const QTableWidget* grilla, int fila, int columna)
{
    const QTableWidgetItem* item = grilla->item(fila, columna);
    return item ? item->text() : QString();
}

}

QList<Valores> Listados::lineasImpresion() const
{
    QList<Valores> lineas;
    if (TipoListado == TipoDocumentacion) {
        // Only a loaded checklist has student rows.
        const int filas = marcasActivas_ ? MSFlexGrid1->rowCount() : 0;
        for (int fila = 0; fila < filas; ++fila) {
            // Col0 numbers the rows from 1 and grid column c goes to Col c+1, so the first mark
            // column, 3, prints as Col4.
            Valores linea{{QStringLiteral("Col0"), QString::number(fila + 1)}};
            for (int c = 0; c < 12; ++c)
                linea.append({QStringLiteral("Col%1").arg(c + 1), texto(MSFlexGrid1, fila, c)});
            lineas << linea;
        }
        return lineas;
    }
    const ListaReporte* lista = listaDelTipo();
    // Each list row gives its numero and nombre values; only kind 1 adds the dni value as Col2.
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = lista->topLevelItem(i);
        Valores linea{{QStringLiteral("Col0"), lista->valor(fila, QStringLiteral("numero")).toString()},
                      {QStringLiteral("Col1"), lista->valor(fila, QStringLiteral("nombre")).toString()}};
        if (TipoListado == 1)
            linea.append({QStringLiteral("Col2"), lista->valor(fila, QStringLiteral("dni")).toString()});
        lineas << linea;
    }
    // Two lines to write late students in by hand.
    if (TipoListado != 1) {
        for (int i = 0; i < 2; ++i)
            lineas << Valores{{QStringLiteral("Col0"), QString()}, {QStringLiteral("Col1"), QString()}};
    }
    return lineas;
}

void Listados::imprimir()
{
    const EditorCelda::Retorno retorno(editorDocu);
    // A kind typed and not yet confirmed is the kind printed, or refused.
    if (!CajaDeLista::confirmar(TipodeListados))
        return;
    // The checklist cell being typed is committed first, so the grid holds it before the checks
    // and the lines read it.
    editorDocu->confirmar();
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Atención!"));
        return;
    }
    // The checklist prints from the grid, so a print is refused while its edits are unsaved.
    if (TipoListado == TipoDocumentacion && PlanillaModificada) {
        MsgBox(QStringLiteral("Debe guardar los cambios hecho a la planilla para imprimir"), QMessageBox::Information,
               QMessageBox::Ok, QStringLiteral("Atención"));
        return;
    }
    QString seccion;
    QString institucion;
    try {
        Recordset rs(Module1::BaseDatos);
        AbrirCursoCodigo(rs, CodCursoListado);
        // A course deleted since it was picked goes through the same error path as a database
        // failure and stops the print.
        if (rs.eof())
            throw DbError::delPrograma(QStringLiteral("El curso elegido ya no existe."));
        seccion = rs.field(QStringLiteral("nombreseccion")).toText();
        rs.openQuery(QStringLiteral("select * from secciones where nombreseccion = ?"), {seccion});
        // A section not found leaves the institution blank rather than stopping the print.
        if (!rs.eof())
            institucion = rs.field(QStringLiteral("nombreinstitucion")).toText();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // The subject is Combo3's own text at its current index, and the teacher is the typed text;
    // encabezadoDelTipo decides which of them the kind writes.
    const Valores encabezado = encabezadoDelTipo(TipoListado, Combo1->currentText(), CodCursoListado, seccion,
                                                 institucion, CajaDeFila::textoPropio(Combo3, Combo3->currentIndex()),
                                                 Docente->text());
    const QList<Valores> lineas = lineasImpresion();
    MostrarReporte(
        QString::fromLatin1(TiposListado[TipoListado - 1].clave),
        [&](Database& db) {
            EscribirReptit(db, encabezado);
            // Replistados is emptied inside the same writer before the lines go in, so a print
            // never carries rows of an earlier one.
            db.exec(QStringLiteral("delete from Replistados"));
            for (const Valores& linea : lineas)
                Fila::agregar(db, QStringLiteral("Replistados"), linea);
        },
        {btonImprimir, true, true});
}
