/*
 * Helpers for the grade grids, which are QTableWidgets. Column 0 holds the student's name and his
 * key under RolClave, and the grade columns start at column 2. The file also provides the
 * trimester grid's titles with their matching field names, a twips-to-pixel conversion, header
 * styling and widths, and cell reads and writes. avisarGuardado reports a save's result and reads
 * the grid again. Before re-reading it writes the message, and after re-reading it puts this
 * terminal's conflicting values back into their cells.
 */
#include "notas/Grillas.h"

#include "common/datos/DbError.h"
#include "common/pantallas/MsgBox.h"

#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QTableWidget>

namespace Grillas {

// Parallel to NotasTrimestre: the title at each index heads the column fed by the field at that
// index, for example "Cal.Def." with nota10.
const QStringList TitulosTrimestre = {QStringLiteral("1° Trim."), QStringLiteral("2° Trim."),
                                      QStringLiteral("3° Trim."), QStringLiteral("Promed"),
                                      QStringLiteral("Dic."),     QStringLiteral("Mar."),
                                      QStringLiteral("Cal.Def.")};
const QStringList NotasTrimestre = {QStringLiteral("nota1"), QStringLiteral("nota2"), QStringLiteral("nota3"),
                                    QStringLiteral("nota7"), QStringLiteral("nota8"), QStringLiteral("nota9"),
                                    QStringLiteral("nota10")};

const QString Atencion = QStringLiteral("Atención");
const QString AtencionPregunta = QStringLiteral("Atención...");

namespace {

// The title row's border and padding, on each side of a title.
constexpr int BordeTitulo = 1;
// Shared by the header style and the width calculation, so the measured width matches the drawn
// border and padding.
constexpr int RellenoTitulo = 2;

}

int pixeles(QWidget* w, int twips)
{
    // A twip is 1/1440 inch: 1440 twips at 96 dpi give 96 px. Integer division truncates, so 100
    // twips give 6 px, not 6.67.
    return twips * w->logicalDpiX() / 1440;
}

void colorTitulos(QTableWidget* g, const QColor& color)
{
    g->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: %2px solid gray; "
                       "padding: %3px; }")
            .arg(color.name())
            .arg(BordeTitulo)
            .arg(RellenoTitulo));
}

void anchoParaTitulos(QTableWidget* g)
{
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    // Measured with the header font in bold.
    const QFontMetrics medida(negrita);
    for (int c = 0; c < g->columnCount(); ++c) {
        if (const QTableWidgetItem* titulo = g->horizontalHeaderItem(c))
            g->setColumnWidth(c, qMax(g->columnWidth(c), medida.horizontalAdvance(titulo->text())
                                                             + 2 * (BordeTitulo + RellenoTitulo)));
    }
}

void ponerTitulos(QTableWidget* g, const QStringList& titulos)
{
    // The column count is set before the labels, so every title has a column; widths are fitted
    // after that.
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    anchoParaTitulos(g);
}

void celda(QTableWidget* g, int fila, int columna, const QString& texto, Qt::Alignment alineacion)
{
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alineacion);
    g->setItem(fila, columna, item);
}

QString texto(QTableWidget* g, int fila, int columna)
{
    const QTableWidgetItem* item = g->item(fila, columna);
    const QString t = item ? item->text() : QString();
    // A cell without an item reads as an empty, non-null text, the same as a cleared cell.
    return t.isNull() ? QStringLiteral("") : t;
}

void ponerTexto(QTableWidget* g, int fila, int columna, const QString& valor)
{
    // An existing item only gets a new text and keeps its alignment and data; a missing cell gets
    // a new centred item.
    if (QTableWidgetItem* item = g->item(fila, columna))
        item->setText(valor);
    else
        celda(g, fila, columna, valor, Qt::AlignCenter);
}

namespace {

QString conflictos(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas)
{
    QHash<qint64, QString> alumnos;
    // Every row must have an item in column 0, because it is dereferenced to get the student's key
    // and name.
    for (int fila = 0; fila < grilla->rowCount(); ++fila)
        alumnos.insert(grilla->item(fila, 0)->data(RolClave).toLongLong(), texto(grilla, fila, 0));
    const QString detalle = Cambios::detalle(
        r.conflictos, [&](const QVariant& clave) { return alumnos.value(clave.toLongLong()); },
        [&](const QString& columna) {
            // The offset of 2 maps a field's index in columnas to its grid column, because the
            // grade columns start at column 2.
            return grilla->horizontalHeaderItem(int(columnas.indexOf(columna)) + 2)->text();
        });
    return detalle
        + QStringLiteral("\nLos valores de esta terminal siguen en la planilla: si guarda de nuevo, reemplazarán "
                         "a los de la otra.");
}

QString avisoParcial(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas,
                     const TextosGuardado& textos)
{
    const int perdidas = int(r.borradas.size());
    // With 2 rows deleted elsewhere, this reads: the done text, then ", salvo 2 alumno/s ", then
    // the deleted-rows text, then " desde otra terminal.".
    QString aviso = perdidas == 0 ? textos.hecho
                                  : textos.hecho + QStringLiteral(", salvo %1 alumno/s ").arg(perdidas)
            + textos.filasBorradas + QStringLiteral(" desde otra terminal.");
    if (!r.conflictos.isEmpty())
        aviso += (perdidas == 0 ? QStringLiteral(", salvo ") : QStringLiteral("\nTampoco se guardaron "))
            + textos.celdas + QStringLiteral(", que otra terminal cambió después de que se cargó la planilla:\n")
            + conflictos(r, grilla, columnas);
    return aviso;
}

void reponerRetenidas(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas)
{
    // Rows are found again by key, because the re-read grid can hold the students at other
    // positions or not at all.
    QHash<qint64, int> filas;
    for (int fila = 0; fila < grilla->rowCount(); ++fila)
        filas.insert(grilla->item(fila, 0)->data(RolClave).toLongLong(), fila);
    for (const Cambios::Conflicto& c : r.conflictos) {
        const int fila = filas.value(c.fila.toLongLong(), -1);
        const int columna = int(columnas.indexOf(c.columna));
        // A key gone from the grid, or a field not among the columns, is skipped.
        if (fila >= 0 && columna >= 0)
            ponerTexto(grilla, fila, columna + 2, c.suyo.toString());
    }
}

QString sinRelectura(const DbError& error)
{
    return QStringLiteral("\n\nLa planilla no pudo leerse de nuevo y puede no mostrar lo guardado: vuelva a "
                          "cargarla para verlo.\n")
        + error.text();
}

}

void avisarGuardado(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas,
                    const TextosGuardado& textos, const std::function<void()>& leer)
{
    const bool completa = r.borradas.isEmpty() && r.conflictos.isEmpty();
    // Worded while the grid still holds the rows the message names.
    QString aviso = completa ? textos.entera : avisoParcial(r, grilla, columnas, textos);
    bool releida = true;
    // The current cell is saved before the re-read and restored after it.
    const int fila = grilla->currentRow();
    const int columna = grilla->currentColumn();
    try {
        leer();
        reponerRetenidas(r, grilla, columnas);
        grilla->setCurrentCell(fila, columna);
    } catch (const DbError& e) {
        releida = false;
        // A failed re-read does not lose the save's report; the error is added to it, and the
        // message turns into a warning.
        aviso += sinRelectura(e);
    }
    // The message is shown as information only when every row and cell was saved and the grid was
    // read again.
    MsgBox(aviso, completa && releida ? QMessageBox::Information : QMessageBox::Warning, QMessageBox::Ok,
           textos.titulo);
}

}
