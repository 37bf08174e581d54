/*
 * Models and drives what a navigation key does in an edited grid cell: text typed, then the key,
 * then more text, then Return. navegacion pairs each key with its effect, and filas turns the keys
 * into data rows per grid. esperadas predicts the affected cells as sorted "fila,columna=texto"
 * lines. teclear plays the sequence through real input and waits until the cells show those lines.
 * guardadas and nuevas build the stored side in the same line format, so the two can be compared.
 */
#include "TeclasEnCelda.h"

#include "EntradaReal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace TeclasEnCelda {

const QList<Tecla>& navegacion()
{
    // Each key with what it does to the text typed after it: Delante puts that text before the
    // text already typed, Detras after it, and Encima in its place. Mueve goes to another cell by
    // the row and cell offsets.
    static const QList<Tecla> teclas = {
        {QStringLiteral("Left"), Tecla::Delante},
        {QStringLiteral("ctrl+Left"), Tecla::Delante},
        {QStringLiteral("shift+Left"), Tecla::Encima},
        {QStringLiteral("ctrl+shift+Left"), Tecla::Encima},
        {QStringLiteral("Right"), Tecla::Detras},
        {QStringLiteral("ctrl+Right"), Tecla::Detras},
        {QStringLiteral("shift+Right"), Tecla::Detras},
        {QStringLiteral("Up"), Tecla::Mueve, -1},
        {QStringLiteral("ctrl+Up"), Tecla::Mueve, -1},
        {QStringLiteral("shift+Up"), Tecla::Mueve, -1},
        {QStringLiteral("Down"), Tecla::Mueve, 1},
        {QStringLiteral("ctrl+Down"), Tecla::Mueve, 1},
        {QStringLiteral("shift+Down"), Tecla::Mueve, 1},
        {QStringLiteral("Home"), Tecla::Delante},
        {QStringLiteral("ctrl+Home"), Tecla::Detras},
        {QStringLiteral("shift+Home"), Tecla::Encima},
        {QStringLiteral("End"), Tecla::Detras},
        {QStringLiteral("ctrl+End"), Tecla::Detras},
        {QStringLiteral("shift+End"), Tecla::Detras},
        {QStringLiteral("Prior"), Tecla::Detras},
        {QStringLiteral("ctrl+Prior"), Tecla::Detras},
        {QStringLiteral("shift+Prior"), Tecla::Detras},
        {QStringLiteral("Next"), Tecla::Detras},
        {QStringLiteral("ctrl+Next"), Tecla::Detras},
        {QStringLiteral("shift+Next"), Tecla::Detras},
        {QStringLiteral("Tab"), Tecla::Mueve, 0, 1},
        {QStringLiteral("shift+Tab"), Tecla::Mueve, 0, -1},
        {QStringLiteral("Return"), Tecla::Encima},
        {QStringLiteral("Escape"), Tecla::Encima},
        {QStringLiteral("F2"), Tecla::Detras},
    };
    return teclas;
}

void filas(const QStringList& grillas)
{
    QTest::addColumn<QString>("grilla");
    QTest::addColumn<int>("tecla");
    for (const QString& grilla : grillas) {
        for (int i = 0; i < navegacion().size(); ++i) {
            const QString& tecla = navegacion().at(i).nombre;
            // A grid given as empty leaves the row named by the key alone; the key is passed as
            // its index in navegacion.
            QTest::newRow(qPrintable(grilla.isEmpty() ? tecla : grilla + QStringLiteral(", ") + tecla)) << grilla << i;
        }
    }
}

Celda destino(const Tecla& tecla, const Celda& celda, int filasDeLaGrilla)
{
    const int n = int(celda.editables.size());
    // Editable cells are counted in reading order, so a cell offset such as Tab's crosses into the
    // next row. With editables {1,3}, Tab from row 2, column 3 gives 2*2+1+1=6, that is row 3,
    // column 1. The cell's column must be one of the editables.
    const int orden = celda.fila * n + int(celda.editables.indexOf(celda.columna)) + tecla.celdas;
    Celda d = celda;
    // Rows are clamped to the grid, so Up on the first row or Down on the last row stays on the
    // same row.
    d.fila = qBound(0, orden / n + tecla.filas, filasDeLaGrilla - 1);
    d.columna = celda.editables.at(orden % n);
    return d;
}

QStringList esperadas(const Tecla& tecla, const Celda& celda, int filasDeLaGrilla, const QString& antes,
                      const QString& resto)
{
    const auto linea = [](const Celda& c, const QString& texto) {
        return QStringLiteral("%1,%2=%3").arg(c.fila).arg(c.columna).arg(texto);
    };
    switch (tecla.efecto) {
    case Tecla::Delante:
        return {linea(celda, resto + antes)};
    case Tecla::Detras:
        return {linea(celda, antes + resto)};
    case Tecla::Encima:
        return {linea(celda, resto)};
    case Tecla::Mueve:
        break;
    }
    const Celda d = destino(tecla, celda, filasDeLaGrilla);
    // Nowhere to move: the rest opens the cell again.
    if (d.fila == celda.fila && d.columna == celda.columna)
        return {linea(celda, resto)};
    QStringList lineas{linea(celda, antes), linea(d, resto)};
    // Sorted so the lines compare equal with nuevas, which sorts the same way.
    lineas.sort();
    return lineas;
}

void teclear(QTableWidget* grilla, const Tecla& tecla, const Celda& celda, const QString& antes, const QString& resto)
{
    auto* caja = grilla->findChild<QLineEdit*>();
    QVERIFY(caja);
    const QModelIndex indice = grilla->model()->index(celda.fila, celda.columna);
    grilla->scrollTo(indice);
    Real::clic(grilla->viewport(), grilla->visualRect(indice).center());
    // QTRY_ waits because clicks and keys go through real input and reach the grid later.
    QTRY_COMPARE(grilla->currentIndex(), indice);
    Real::escribir(antes);
    QTRY_COMPARE(caja->text(), antes);
    QTRY_COMPARE(QApplication::focusWidget(), caja);
    Real::teclas(tecla.nombre);
    QWidget* foco = QApplication::focusWidget();
    // After the key, the focus may stay in the editor or fall back to the grid, but nowhere else;
    // the failure message names the control that took it.
    QVERIFY2(foco == grilla || foco == caja, foco ? qPrintable(foco->objectName()) : "(nadie)");
    Real::escribir(resto);
    Real::teclas(QStringLiteral("Return"));
    // On a busy machine the toolkit may hear the keys after the round trip:
    // done once the cells show what they were typed.
    const QStringList lineas = esperadas(tecla, celda, grilla->rowCount(), antes, resto);
    const auto escritas = [grilla, &lineas] {
        QStringList vistas;
        for (const QString& linea : lineas) {
            const QStringList lugar = linea.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
            const QTableWidgetItem* item = grilla->item(lugar.at(0).toInt(), lugar.at(1).toInt());
            // Cells are read in the order of the expected lines, and a cell without an item reads
            // as empty, so both lists compare line by line.
            vistas << linea.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') + (item ? item->text() : QString());
        }
        return vistas;
    };
    QTRY_COMPARE(escritas(), lineas);
    // After Return, the editor must have closed and handed the focus back to the grid.
    QTRY_VERIFY(!caja->isVisible());
    QCOMPARE(QApplication::focusWidget(), grilla);
}

QStringList guardadas(const QTableWidget* grilla, const QList<int>& editables,
                      const std::function<QString(int fila, int columna)>& guardado)
{
    QStringList lineas;
    for (int f = 0; f < grilla->rowCount(); ++f) {
        for (int c : editables)
            lineas << QStringLiteral("%1,%2=%3").arg(f).arg(c).arg(guardado(f, c));
    }
    return lineas;
}

QStringList nuevas(const QStringList& antes, const QStringList& despues)
{
    QStringList lineas;
    for (const QString& l : despues) {
        // Keeps only the lines that changed between two readings of guardadas, sorted to match
        // esperadas.
        if (!antes.contains(l))
            lineas << l;
    }
    lineas.sort();
    return lineas;
}

}
