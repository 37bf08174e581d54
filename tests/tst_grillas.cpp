#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "notas/Notas.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Course 1AS with three subjects in its slots and three active students.
void escuela()
{
    const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    for (int orden = 1; orden <= 3; ++orden) {
        const QString nombre = QStringLiteral("Materia %1").arg(orden);
        const qint64 id = agregarFila(QStringLiteral("materias"), {"materia"}, {nombre});
        agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion", "idmateria"},
                    {"1AS", curso, orden, nombre, QString::number(id)});
    }
    for (int legajo = 1; legajo <= 3; ++legajo)
        agregarFila(QStringLiteral("alumnos"),
                    {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                    {legajo, QStringLiteral("ALUMNO%1").arg(legajo), "Ana", "Femenino", "1AS", "Primero A", true,
                     QStringLiteral("ALUMNO%1 Ana   |   1AS").arg(legajo)});
    Module1::AnioActivoSistema = 2024;
}

// Each editable grid of the program, loaded with course 1AS as a user loads it.
QTableWidget* abrirGrilla(const QString& cual)
{
    QWidget* w = nullptr;
    if (cual == QLatin1String("notas") || cual == QLatin1String("boletin")) {
        w = mostrarEnOficina(new Notas);
        if (cual == QLatin1String("boletin"))
            clic(w, QStringLiteral("MenuNotas(5)"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        if (cual == QLatin1String("notas"))
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("Materia 1"));
        else
            elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));
        return control<QTableWidget>(w, cual == QLatin1String("notas") ? "MSFlexGrid1" : "MSFlexGrid2");
    }
    if (cual == QLatin1String("fechas")) {
        w = mostrarEnOficina(new OtrosForm);
        clic(w, "Toolbar1(5)");
        elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
    } else {
        w = mostrarEnOficina(Pantallas::crear(QStringLiteral("Listados")));
        elegir(w, QStringLiteral("TipodeListados"), control<QComboBox>(w, "TipodeListados")->itemText(2));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    }
    return control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
}

QString nombreDelFoco()
{
    const QWidget* foco = QApplication::focusWidget();
    return foco ? foco->objectName() : QStringLiteral("(nadie)");
}

QString texto(QTableWidget* g, int fila, int columna)
{
    return g->item(fila, columna) ? g->item(fila, columna)->text() : QString();
}

}

class PruebasGrillas : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Pantallas::fijarSinEspera(true);
    }

    // In every editable grid, after a click into a cell: typing with Tab
    // between the values fills the editable cells one after the other, Tab
    // past a row's last one goes on to the next row's first, and Delete and
    // Backspace empty a cell.
    void teclado_data()
    {
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<QList<int>>("editables");  // of one row, in order
        QTest::newRow("grades") << "notas" << QList<int>{2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("report-card data") << "boletin" << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("exam dates") << "fechas" << QList<int>{1, 2, 3, 4};
        QTest::newRow("documentation") << "documentacion" << QList<int>{2, 4, 6, 8, 10};
    }

    void teclado()
    {
        QFETCH(QString, grilla);
        QFETCH(QList<int>, editables);
        AppTemporal app;
        escuela();
        QTableWidget* g = abrirGrilla(grilla);
        QVERIFY(g->isEnabled());
        QVERIFY(g->rowCount() >= 2);

        clicEnCelda(g, 0, editables.at(0));
        teclear(QStringLiteral("6\t11/12/2026\t4\n"));
        QCOMPARE(QStringList({texto(g, 0, editables.at(0)), texto(g, 0, editables.at(1)), texto(g, 0, editables.at(2))}),
                 QStringList({"6", "11/12/2026", "4"}));
        QCOMPARE(QApplication::focusWidget(), g);

        clicEnCelda(g, 0, editables.at(1));
        pulsar(Qt::Key_Delete);
        clicEnCelda(g, 0, editables.at(2));
        pulsar(Qt::Key_Backspace);
        QCOMPARE(texto(g, 0, editables.at(1)), QString());
        QCOMPARE(texto(g, 0, editables.at(2)), QString());
        QCOMPARE(texto(g, 0, editables.at(0)), QStringLiteral("6"));

        clicEnCelda(g, 0, editables.last());
        teclear(QStringLiteral("9\t3\t"));
        QCOMPARE(texto(g, 0, editables.last()), QStringLiteral("9"));
        QCOMPARE(texto(g, 1, editables.at(0)), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), editables.at(1));
        g->window()->close();
    }

    // Tab and Ctrl+Tab around every editable grid, as the toolkit's own views
    // take them: from the control before, Tab lands on the first editable
    // cell, where a digit typed is kept; Ctrl+Tab and Ctrl+Shift+Tab, on the
    // grid or in the open box, leave it for the control after and the one
    // before (the box's edit kept); Shift+Tab from the control after comes
    // back to the last editable cell. A digit typed on a name only shown
    // goes to the row's editable cell.
    void tabAlrededor_data()
    {
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<int>("primera");  // the first editable column
        QTest::addColumn<int>("ultima");   // the last one
        QTest::newRow("grades") << "notas" << "CheckParcial" << "Promediar" << 2 << 8;
        QTest::newRow("report-card data") << "boletin" << "Combo4" << "BtonGuardar" << 2 << 9;
        QTest::newRow("exam dates") << "fechas" << "Combo7" << "Command2" << 1 << 4;
        QTest::newRow("documentation") << "documentacion" << "SoloActivos" << "TipoDocu" << 2 << 10;
    }

    void tabAlrededor()
    {
        QFETCH(QString, grilla);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(int, primera);
        QFETCH(int, ultima);
        AppTemporal app;
        escuela();
        QTableWidget* g = abrirGrilla(grilla);
        QWidget* ventana = g->window();
        const int ultimaFila = g->rowCount() - 1;

        clicEnCelda(g, 1, primera);
        pulsar(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(nombreDelFoco(), antes);
        pulsar(Qt::Key_Tab);
        QCOMPARE(nombreDelFoco(), g->objectName());
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(primera, 0));
        teclear(QStringLiteral("8\n"));
        QCOMPARE(texto(g, 0, primera), QStringLiteral("8"));

        pulsar(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(nombreDelFoco(), despues);
        pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nombreDelFoco(), g->objectName());
        QCOMPARE(QPoint(g->currentColumn(), g->currentRow()), QPoint(ultima, ultimaFila));

        teclear(QStringLiteral("7"));
        pulsar(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(nombreDelFoco(), despues);
        QCOMPARE(texto(g, ultimaFila, ultima), QStringLiteral("7"));

        clicEnCelda(g, 1, primera);
        teclear(QStringLiteral("5"));
        pulsar(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(nombreDelFoco(), antes);
        QCOMPARE(texto(g, 1, primera), QStringLiteral("5"));

        const QString nombre = texto(g, 2, 0);
        clicEnCelda(g, 2, 0);
        teclear(QStringLiteral("4\n"));
        QCOMPARE(texto(g, 2, 0), nombre);
        QCOMPARE(texto(g, 2, primera), QStringLiteral("4"));
        ventana->close();
    }

    // A digit typed on a student's or subject's name is edited in the row's
    // first editable cell and counts as an edit: leaving asks about it.
    void tecleoSobreElNombre_data()
    {
        QTest::addColumn<QString>("grilla");
        QTest::addColumn<int>("primera");
        QTest::addColumn<QString>("tecleo");
        QTest::addColumn<QString>("queda");
        QTest::newRow("grades") << "notas" << 2 << "4" << "4";
        QTest::newRow("report-card data") << "boletin" << 2 << "4" << "4";
        // A date cell takes a date: its eight digits are stored in the grid's own form.
        QTest::newRow("exam dates") << "fechas" << 1 << "10122026" << "10/12/2026";
        QTest::newRow("documentation") << "documentacion" << 2 << "4" << "4";
    }

    void tecleoSobreElNombre()
    {
        QFETCH(QString, grilla);
        QFETCH(int, primera);
        QFETCH(QString, tecleo);
        QFETCH(QString, queda);
        AppTemporal app;
        escuela();
        QTableWidget* g = abrirGrilla(grilla);
        QWidget* ventana = g->window();
        const QString nombre = texto(g, 1, 0);
        clicEnCelda(g, 1, 0);
        teclear(tecleo + QLatin1Char('\n'));
        QCOMPARE(texto(g, 1, 0), nombre);
        QCOMPARE(texto(g, 1, primera), queda);

        app.mensajes.clear();
        app.respuestas = {QMessageBox::Cancel};
        pulsar(Qt::Key_Escape);
        asentar();
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(ventana->isVisible());
        QCOMPARE(texto(g, 1, primera), queda);
        app.respuestas = {QMessageBox::No};
        ventana->close();
    }
};

KOLMO_TEST_MAIN(PruebasGrillas)
#include "tst_grillas.moc"
