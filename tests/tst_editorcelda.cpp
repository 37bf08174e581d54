#include "support/EntradaReal.h"
#include "support/Fixture.h"
#include "support/Ventanas.h"
#include "support/TeclasEnCelda.h"

#include "common/pantallas/EditorCelda.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A host with a box, a 40-row grid holding "6" in every cell and its box,
// then a button; columns 0 and 1 are refused, as the grade grid refuses the
// student and the course.
struct Anfitrion {
    QWidget ventana;
    QLineEdit* previa = new QLineEdit(&ventana);
    QTableWidget* grilla = new QTableWidget(40, 4, &ventana);
    QLineEdit* caja = new QLineEdit(&ventana);
    QPushButton* siguiente = new QPushButton(QStringLiteral("Guardar"), &ventana);
    EditorCelda editor{grilla, caja, {0, 1}};

    Anfitrion()
    {
        ventana.setObjectName(QStringLiteral("Anfitrion"));
        previa->setObjectName(QStringLiteral("previa"));
        siguiente->setObjectName(QStringLiteral("siguiente"));
        auto* columna = new QVBoxLayout(&ventana);
        columna->addWidget(previa);
        columna->addWidget(grilla);
        columna->addWidget(siguiente);
        for (int f = 0; f < 40; ++f)
            for (int c = 0; c < 4; ++c)
                grilla->setItem(f, c, new QTableWidgetItem(QStringLiteral("6")));
        editor.preparar();
        // Ten rows or so in view, thirty more below.
        ventana.resize(420, 420);
        activar(&ventana);
    }

    QString texto(int fila, int columna) const { return grilla->item(fila, columna)->text(); }

    // The cells whose text changed, as "row,column=text".
    QStringList cambiadas() const
    {
        QStringList lista;
        for (int f = 0; f < grilla->rowCount(); ++f)
            for (int c = 0; c < grilla->columnCount(); ++c)
                if (texto(f, c) != QLatin1String("6"))
                    lista << QStringLiteral("%1,%2=%3").arg(f).arg(c).arg(texto(f, c));
        return lista;
    }

    // Where the keyboard is: the grid's current cell as "row,column", or the
    // name of the control outside it.
    QString dondeEsta() const
    {
        const QWidget* foco = QApplication::focusWidget();
        if (foco == grilla)
            return QStringLiteral("%1,%2").arg(grilla->currentRow()).arg(grilla->currentColumn());
        return foco ? foco->objectName() : QStringLiteral("(nadie)");
    }

    // One step of a test: a character typed, a named key, a double click, a
    // move to another cell or the focus given back to the grid.
    void paso(const QString& paso)
    {
        static const QHash<QString, Qt::Key> teclas{{"Esc", Qt::Key_Escape}, {"Enter", Qt::Key_Return},
                                                    {"Abajo", Qt::Key_Down}, {"Arriba", Qt::Key_Up},
                                                    {"Blanco", Qt::Key_Space}, {"Borrar", Qt::Key_Backspace},
                                                    {"Suprimir", Qt::Key_Delete}, {"Izquierda", Qt::Key_Left},
                                                    {"Tab", Qt::Key_Tab}, {"AtrasTab", Qt::Key_Backtab}};
        QWidget* foco = QApplication::focusWidget();
        if (teclas.contains(paso))
            QTest::keyClick(foco, teclas.value(paso));
        else if (paso == QLatin1String("CtrlTab"))
            QTest::keyClick(foco, Qt::Key_Tab, Qt::ControlModifier);
        else if (paso == QLatin1String("CtrlAtrasTab"))
            QTest::keyClick(foco, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        else if (paso == QLatin1String("DobleClic"))
            emit grilla->cellDoubleClicked(grilla->currentRow(), grilla->currentColumn());
        else if (paso == QLatin1String("OtraCelda"))
            grilla->setCurrentCell(grilla->currentRow(), 3);
        else if (paso == QLatin1String("Foco"))
            grilla->setFocus();
        else if (paso == QLatin1String("Pegar")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("\x7f" "9\t"));
            QTest::keyClick(foco, Qt::Key_V, Qt::ControlModifier);
        } else if (paso == QLatin1String("Desplazar"))
            grilla->verticalScrollBar()->setValue(grilla->verticalScrollBar()->maximum());
        else
            QTest::keyClicks(foco, paso);
    }
};

}

class PruebasEditorCelda : public QObject {
    Q_OBJECT

private slots:
    void teclas_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<bool>("abierta");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("celda");
        QTest::addColumn<int>("filaFinal");

        // A printable key replaces the text; the cell keeps its own until the commit.
        QTest::newRow("printable key") << 1 << 2 << QStringList{"8"} << true << "8" << 1 << "6" << 1;
        QTest::newRow("two keys") << 1 << 2 << QStringList{"8", "5"} << true << "85" << 2 << "6" << 1;
        QTest::newRow("blank edits the text") << 1 << 2 << QStringList{"Blanco"} << true << "6" << 1 << "6" << 1;
        QTest::newRow("Enter edits the text") << 1 << 2 << QStringList{"Enter"} << true << "6" << 1 << "6" << 1;
        QTest::newRow("double click edits the text") << 1 << 2 << QStringList{"DobleClic"} << true << "6" << 1 << "6"
                                                     << 1;
        QTest::newRow("Enter commits") << 1 << 2 << QStringList{"8", "Enter"} << false << "8" << 1 << "8" << 1;
        QTest::newRow("Esc drops") << 1 << 2 << QStringList{"8", "Esc"} << false << "8" << 1 << "6" << 1;
        QTest::newRow("erased") << 1 << 2 << QStringList{"Blanco", "Borrar", "Enter"} << false << "" << 0 << "" << 1;
        QTest::newRow("Down commits and moves") << 1 << 2 << QStringList{"8", "Abajo"} << false << "8" << 1 << "8" << 2;
        QTest::newRow("Up commits and moves") << 1 << 2 << QStringList{"8", "Arriba"} << false << "8" << 1 << "8" << 0;
        QTest::newRow("Down on the last row stays") << 39 << 2 << QStringList{"8", "Abajo"} << false << "8" << 1 << "8"
                                                    << 39;
        QTest::newRow("Up on the first row stays") << 0 << 2 << QStringList{"8", "Arriba"} << false << "8" << 1 << "8"
                                                   << 0;
        QTest::newRow("leaving the cell commits into it") << 1 << 2 << QStringList{"8", "OtraCelda"} << false << "8"
                                                          << 1 << "8" << 1;
        QTest::newRow("refocusing the grid commits") << 1 << 2 << QStringList{"8", "Foco"} << false << "8" << 1 << "8"
                                                     << 1;
        QTest::newRow("scrolling keeps the edit open") << 0 << 2 << QStringList{"8", "Desplazar"} << true << "8" << 1
                                                       << "6" << 0;
        QTest::newRow("scrolled, the next key goes on") << 0 << 2 << QStringList{"8", "Desplazar", "5", "Enter"}
                                                        << false << "85" << 2 << "85" << 0;
        QTest::newRow("scrolled, Esc drops") << 0 << 2 << QStringList{"8", "Desplazar", "Esc"} << false << "8" << 1
                                             << "6" << 0;
        QTest::newRow("refused column 0, blank") << 1 << 0 << QStringList{"Blanco"} << false << "" << 0 << "6" << 1;
        QTest::newRow("refused column 1 double click") << 1 << 1 << QStringList{"DobleClic"} << false << "" << 0 << "6"
                                                       << 1;
    }

    void teclas()
    {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(QStringList, pasos);
        AppTemporal app(false);
        Anfitrion a;
        a.grilla->setCurrentCell(fila, columna);
        a.grilla->setFocus();
        for (const QString& p : pasos)
            a.paso(p);

        QTEST(a.editor.abierta(), "abierta");
        QTEST(a.caja->text(), "caja");
        QTEST(a.caja->cursorPosition(), "cursor");
        QTEST(a.texto(fila, columna), "celda");
        QTEST(a.grilla->currentRow(), "filaFinal");
        QCOMPARE(a.grilla->currentColumn(), pasos.contains("OtraCelda") ? 3 : columna);
        QVERIFY(!a.editor.abierta() || QApplication::focusWidget() == a.caja);
    }

    // Delete, Backspace and Tab as in any editor: each ends with the cells'
    // texts (those that changed, as "row,column=text"), where the grid's
    // current cell is ("out" when the focus left the grid) and how many
    // changes the host was told of.
    void recorridos_data()
    {
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("cambiadas");
        QTest::addColumn<QString>("final");
        QTest::addColumn<int>("avisos");

        QTest::newRow("Delete empties the cell") << 1 << 2 << QStringList{"Suprimir"} << QStringList{"1,2="} << "1,2"
                                                 << 1;
        QTest::newRow("Backspace empties the cell") << 1 << 2 << QStringList{"Borrar"} << QStringList{"1,2="} << "1,2"
                                                    << 1;
        QTest::newRow("typing after Delete") << 1 << 2 << QStringList{"Suprimir", "7", "Enter"} << QStringList{"1,2=7"}
                                             << "1,2" << 2;
        QTest::newRow("Delete in the box erases a character")
            << 1 << 2 << QStringList{"8", "5", "Izquierda", "Suprimir", "Enter"} << QStringList{"1,2=8"} << "1,2" << 1;
        QTest::newRow("Delete on a refused column") << 1 << 0 << QStringList{"Suprimir", "Borrar"} << QStringList{}
                                                    << "1,0" << 0;
        QTest::newRow("pasted control characters") << 1 << 2 << QStringList{"Blanco", "Pegar", "Enter"}
                                                   << QStringList{"1,2=69"} << "1,2" << 1;
        QTest::newRow("Tab commits, typing edits the next cell")
            << 1 << 2 << QStringList{"8", "Tab", "5", "Tab", "4", "Enter"}
            << QStringList{"1,2=8", "1,3=5", "2,2=4"} << "2,2" << 3;
        QTest::newRow("Tab on the grid skips refused columns") << 1 << 3 << QStringList{"Tab"} << QStringList{} << "2,2"
                                                               << 0;
        QTest::newRow("Tab from a refused column") << 1 << 0 << QStringList{"Tab", "7", "Tab"}
                                                   << QStringList{"1,2=7"} << "1,3" << 1;
        QTest::newRow("Shift+Tab goes back") << 1 << 2 << QStringList{"8", "AtrasTab", "9", "AtrasTab"}
                                             << QStringList{"0,3=9", "1,2=8"} << "0,2" << 2;
        QTest::newRow("Tab past the last cell leaves the grid") << 39 << 3 << QStringList{"8", "Tab"}
                                                                << QStringList{"39,3=8"} << "out" << 1;
        QTest::newRow("Shift+Tab before the first cell leaves the grid") << 0 << 2 << QStringList{"AtrasTab"}
                                                                         << QStringList{} << "out" << 0;
    }

    void recorridos()
    {
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(QStringList, pasos);
        AppTemporal app(false);
        Anfitrion a;
        QSignalSpy avisos(&a.editor, &EditorCelda::celdaCambiada);
        a.grilla->setCurrentCell(fila, columna);
        a.grilla->setFocus();
        for (const QString& p : pasos)
            a.paso(p);

        QTEST(a.cambiadas(), "cambiadas");
        QVERIFY(!a.editor.abierta());
        const bool enGrilla = QApplication::focusWidget() == a.grilla;
        QTEST(enGrilla ? QStringLiteral("%1,%2").arg(a.grilla->currentRow()).arg(a.grilla->currentColumn())
                       : QStringLiteral("out"),
              "final");
        QTEST(int(avisos.count()), "avisos");
    }

    // Into and out of the grid from the controls around it: Tab from the box
    // before lands on the first editable cell and Shift+Tab from the button
    // after on the last; Ctrl+Tab and Ctrl+Shift+Tab, on the grid or in the
    // box, leave at once for the next and the previous control, the box's edit
    // kept. A character typed on a refused cell edits the row's editable one.
    // Each starts at a control or a cell ("row,column") and ends where the
    // keyboard is.
    void entradaYSalida_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QStringList>("cambiadas");
        QTest::addColumn<QString>("final");

        QTest::newRow("Tab from before") << "previa" << QStringList{"Tab"} << QStringList{} << "0,2";
        QTest::newRow("Tab from before, typed") << "previa" << QStringList{"Tab", "8", "Enter"}
                                                << QStringList{"0,2=8"} << "0,2";
        QTest::newRow("Tab from before onto a grid used") << "previa 5,3" << QStringList{"Tab"} << QStringList{}
                                                          << "0,2";
        QTest::newRow("Shift+Tab from after") << "siguiente" << QStringList{"AtrasTab"} << QStringList{} << "39,3";
        QTest::newRow("Ctrl+Tab") << "1,2" << QStringList{"CtrlTab"} << QStringList{} << "siguiente";
        QTest::newRow("Ctrl+Shift+Tab") << "1,2" << QStringList{"CtrlAtrasTab"} << QStringList{} << "previa";
        QTest::newRow("Ctrl+Tab from the box") << "1,2" << QStringList{"8", "CtrlTab"} << QStringList{"1,2=8"}
                                               << "siguiente";
        QTest::newRow("Ctrl+Shift+Tab from the box") << "1,3" << QStringList{"8", "CtrlAtrasTab"}
                                                     << QStringList{"1,3=8"} << "previa";
        QTest::newRow("Ctrl+Tab from a refused cell") << "1,0" << QStringList{"CtrlTab"} << QStringList{}
                                                      << "siguiente";
        QTest::newRow("typed on a refused cell") << "1,0" << QStringList{"8", "Enter"} << QStringList{"1,2=8"}
                                                 << "1,2";
        QTest::newRow("typed on the refused cell after the first") << "3,1" << QStringList{"9", "5", "Tab"}
                                                                   << QStringList{"3,2=95"} << "3,3";
    }

    void entradaYSalida()
    {
        QFETCH(QString, inicio);
        QFETCH(QStringList, pasos);
        AppTemporal app(false);
        Anfitrion a;
        QWidget* control = nullptr;
        for (const QString& parte : inicio.split(QLatin1Char(' '))) {
            const QStringList celda = parte.split(QLatin1Char(','));
            if (celda.size() == 2) {
                a.grilla->setCurrentCell(celda.at(0).toInt(), celda.at(1).toInt());
                a.grilla->setFocus();
            } else {
                control = a.ventana.findChild<QWidget*>(parte);
            }
        }
        if (control)
            control->setFocus(Qt::MouseFocusReason);
        for (const QString& p : pasos)
            a.paso(p);

        QVERIFY(!a.editor.abierta());
        QTEST(a.cambiadas(), "cambiadas");
        QTEST(a.dondeEsta(), "final");
    }

    // The grid scrolled, by the X server's own mouse and keys, by each way a
    // person scrolls it (the wheel, the scroll bar's arrow, its bar, its
    // slider dragged, a column's title border clicked or dragged) with a
    // cell being edited, or the square where the two bars meet clicked: the
    // box stays open on its cell and moves with it,
    // out of sight when the cell scrolls out, its text uncommitted and the
    // keyboard still in it; the next figures go on with its text, bringing
    // the cell back into view, and Enter writes it into that cell. A figure
    // typed on a cell scrolled out of sight opens the box in view. The steps:
    // figures, X key names or ways of scrolling; the edited cell is 5,2.
    void desplazamientos_data()
    {
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<bool>("fueraDeVista");
        QTest::addColumn<QStringList>("cambiadas");
        QTest::addColumn<QString>("final");

        const QStringList ochentaYCinco{"5,2=85"};
        QTest::newRow("wheel, one notch") << QStringList{"8", "rueda", "5", "Return"} << false << ochentaYCinco << "5,2";
        QTest::newRow("wheel, out of sight") << QStringList{"8", "rueda", "rueda", "rueda", "5", "Return"} << true
                                             << ochentaYCinco << "5,2";
        QTest::newRow("emptied cell, wheel, one notch") << QStringList{"Delete", "8", "rueda", "5", "Return"} << false
                                                        << ochentaYCinco << "5,2";
        QTest::newRow("emptied cell, wheel, out of sight")
            << QStringList{"Delete", "8", "rueda", "rueda", "rueda", "5", "Return"} << true << ochentaYCinco << "5,2";
        QTest::newRow("arrow") << QStringList{"8", "flecha", "5", "Return"} << false << ochentaYCinco << "5,2";
        QTest::newRow("bar below the slider") << QStringList{"8", "canal", "5", "Return"} << true << ochentaYCinco << "5,2";
        QTest::newRow("slider dragged") << QStringList{"8", "arrastre", "5", "Return"} << true << ochentaYCinco << "5,2";
        QTest::newRow("emptied cell, slider dragged") << QStringList{"Delete", "8", "arrastre", "5", "Return"} << true
                                                      << ochentaYCinco << "5,2";
        QTest::newRow("title border clicked") << QStringList{"8", "borde", "5", "Return"} << false << ochentaYCinco
                                              << "5,2";
        QTest::newRow("column widened") << QStringList{"8", "ancho", "5", "Return"} << false << ochentaYCinco << "5,2";
        QTest::newRow("corner between the bars") << QStringList{"8", "esquina", "5", "Return"} << false
                                                 << ochentaYCinco << "5,2";
        QTest::newRow("slider dragged, Esc drops") << QStringList{"8", "arrastre", "Escape"} << true << QStringList{}
                                                   << "5,2";
        QTest::newRow("slider dragged, Tab commits and moves") << QStringList{"8", "arrastre", "Tab"} << true
                                                               << QStringList{"5,2=8"} << "5,3";
        QTest::newRow("typed after the slider dragged") << QStringList{"arrastre", "8", "Return"} << true
                                                        << QStringList{"5,2=8"} << "5,2";
        QTest::newRow("typed after the wheel") << QStringList{"rueda", "rueda", "rueda", "8", "Return"} << true
                                               << QStringList{"5,2=8"} << "5,2";
    }

    void desplazamientos()
    {
        QFETCH(QStringList, pasos);
        AppTemporal app(false);
        Anfitrion a;
        QTableWidget* g = a.grilla;
        QSignalSpy avisos(&a.editor, &EditorCelda::celdaCambiada);
        const QModelIndex celda = g->model()->index(5, 2);
        Real::clic(g->viewport(), g->visualRect(celda).center());
        QTRY_COMPARE(a.dondeEsta(), QStringLiteral("5,2"));
        bool fueraDeVista = false;
        for (const QString& paso : pasos) {
            const QString texto = a.caja->text();
            const bool abierta = a.editor.abierta();
            const int avisados = int(avisos.count());
            if (paso.at(0).isDigit()) {
                Real::escribir(paso);
                QTRY_COMPARE(a.caja->text(), (abierta ? texto : QString()) + paso);
                QVERIFY(g->viewport()->rect().contains(a.caja->geometry()));
            } else if (paso.at(0).isUpper()) {
                Real::teclas(paso);
                continue;
            } else {
                paso == QLatin1String("esquina") ? Real::esquina(g) : Real::desplazar(g, paso);
                fueraDeVista = !g->viewport()->rect().intersects(g->visualRect(celda));
                QCOMPARE(a.editor.abierta(), abierta);
                QCOMPARE(a.caja->text(), texto);
                QCOMPARE(int(avisos.count()), avisados);
            }
            if (a.editor.abierta()) {
                QCOMPARE(QApplication::focusWidget(), a.caja);
                QTRY_COMPARE(a.caja->geometry(), g->visualRect(celda));
            }
        }
        QTEST(fueraDeVista, "fueraDeVista");
        QTRY_VERIFY(!a.editor.abierta());
        QTEST(a.cambiadas(), "cambiadas");
        QTEST(a.dondeEsta(), "final");
    }

    // A figure half typed into cell 5,2, a key of the grid's navigation set
    // pressed by the X server's own keyboard, the rest typed and Enter. A key
    // either stays in the box (it moves the caret or selects, or does
    // nothing there) or commits and moves the current cell with the keyboard
    // on the grid, where the rest opens the new cell's box: never one that
    // commits and leaves the keyboard nowhere, so the rest is never lost.
    void navegacion_data() { TeclasEnCelda::filas(); }

    void navegacion()
    {
        QFETCH(int, tecla);
        const TeclasEnCelda::Tecla& t = TeclasEnCelda::navegacion().at(tecla);
        const TeclasEnCelda::Celda celda{5, 2, {2, 3}};
        AppTemporal app(false);
        Anfitrion a;
        TeclasEnCelda::teclear(a.grilla, t, celda, QStringLiteral("7"), QStringLiteral(",5"));
        if (QTest::currentTestFailed())
            return;
        const TeclasEnCelda::Celda final = TeclasEnCelda::destino(t, celda, a.grilla->rowCount());
        QCOMPARE(a.cambiadas(), TeclasEnCelda::esperadas(t, celda, a.grilla->rowCount(), "7", ",5"));
        QCOMPARE(a.dondeEsta(), QStringLiteral("%1,%2").arg(final.fila).arg(final.columna));
    }

    // Every key in the box is reported, Esc included; keys on the grid are not.
    void teclasEnLaCaja()
    {
        AppTemporal app(false);
        Anfitrion a;
        QSignalSpy teclas(&a.editor, &EditorCelda::teclaEnCaja);
        a.grilla->setCurrentCell(0, 2);
        a.grilla->setFocus();
        a.paso("8");
        QCOMPARE(teclas.count(), 0);
        a.paso("5");
        a.paso("Esc");
        QCOMPARE(teclas.count(), 2);
    }

    // A host commits an edit left open before it reads the grid; a disabled
    // grid takes no edit.
    void confirmarYDeshabilitada()
    {
        AppTemporal app(false);
        Anfitrion a;
        a.grilla->setCurrentCell(0, 3);
        a.grilla->setFocus();
        a.paso("9");
        a.caja->setFocus();
        a.editor.confirmar();
        QCOMPARE(a.texto(0, 3), QStringLiteral("9"));
        QVERIFY(!a.editor.abierta());

        a.grilla->setEnabled(false);
        a.editor.editar('7');
        QVERIFY(!a.editor.abierta());
        QCOMPARE(a.texto(0, 3), QStringLiteral("9"));
    }
};

KOLMO_TEST_MAIN(PruebasEditorCelda)
#include "tst_editorcelda.moc"
