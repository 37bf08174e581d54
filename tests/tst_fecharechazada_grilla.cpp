#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/frmReporte.h"
#include "common/pantallas/Pantalla.h"
#include "common/report/Composicion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <memory>

// The exam dates grid of the exam permits: a date typed into a cell is
// checked as the date boxes check theirs, on the desktop, where the real
// message box takes the keyboard and, answered, gives it back to the cell.
namespace {

const QString Atencion = QStringLiteral("Atención");
const QStringList Respuestas{QStringLiteral("Enter"), Cierre::Esc, Cierre::Barra};

// What is typed into a date cell of the exam grid: either refused, with the
// part its editor opens selected and the digits that fix it, or taken as typed.
struct CeldaDeExamen {
    const char* nombre;
    QString tecleado;  // empty: the cell emptied with Delete
    QString mensaje;   // empty: taken as typed
    QString elegida, reintento, guardada;
};

const QString FueraDeRango = QStringLiteral("no es válida: el año debe estar entre 1900 y 2100.");

const QList<CeldaDeExamen> celdasDeExamen{
    {"día que el mes no tiene", "31/11/2026", "La fecha 31/11/2026 no existe.", "31", "30", "30/11/2026"},
    {"mes 13", "1/13/2027", "La fecha 1/13/2027 no existe.", "13", "3", "1/3/2027"},
    {"año 1800", "01/03/1800", "La fecha 01/03/1800 " + FueraDeRango, "1800", "2027", "01/03/2027"},
    {"año 2200", "15/12/2200", "La fecha 15/12/2200 " + FueraDeRango, "2200", "2026", "15/12/2026"},
    {"sin mes", "30", "La fecha 30 no existe.", "30", "30/11/2026", "30/11/2026"},
    {"a confirmar", "a confirmar", "", "", "", "a confirmar"},
    {"día y mes", "15/12", "", "", "", "15/12"},
    {"vaciada", "", "", "", "", ""}};

CeldaDeExamen celdaLlamada(const QString& nombre)
{
    for (const CeldaDeExamen& c : celdasDeExamen) {
        if (QString::fromUtf8(c.nombre) == nombre)
            return c;
    }
    qFatal("sin celda %s", qPrintable(nombre));
}

// What the third slot keeps in the grid's column 1 (December) or 3 (March).
QString columnaGuardada(int columna)
{
    const char* nombre = columna == 1 ? "fechadic" : "fechamar";
    return filasConsulta(QStringLiteral("select %1 from asignamat where ordenmat = 3").arg(QLatin1String(nombre)), {},
                         {nombre})
        .value(0)
        .value(0);
}

// "Imprimir" prints Paz's permit with Materia 3 on the date stored, and no
// longer on the one it replaced.
void imprimeLaFecha(QWidget* w, const QString& guardada, const QString& tenia)
{
    QTest::mouseClick(control(w, QStringLiteral("PrintFicha")), Qt::LeftButton);
    auto* reporte = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
    QVERIFY(reporte);
    QVERIFY2(reporte->documento().problemas.isEmpty(), qPrintable(reporte->documento().problemas.join('\n')));
    const QStringList impreso = reporte->documento().paginas.first().textosPlanos();
    QVERIFY(impreso.contains(QStringLiteral("Materia 3")));
    QVERIFY2(guardada.isEmpty() || impreso.contains(guardada), qPrintable(impreso.join('|')));
    QVERIFY2(guardada == tenia || tenia.isEmpty() || !impreso.contains(tenia), qPrintable(impreso.join('|')));
    reporte->close();
}

}

class PruebasFechaEnGrilla : public QObject {
    Q_OBJECT

    std::unique_ptr<AppTemporal> app_;
    QPointer<QWidget> grilla_;

    // The grid of course "Primero A", its sixteen slots holding the text
    // given as both dates, Paz sitting Materia 3 in the period of the
    // column; open once in a folder of its own, and loaded again from the
    // course for each row, as a user picks the course again.
    QWidget* grillaDeExamenes(int columna, const QString& tenia)
    {
        if (!grilla_) {
            cerrar();
            app_ = std::make_unique<AppTemporal>();
            Pantallas::fijarSinEspera(true);
            const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
            agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"2BS", "Segundo B"});
            for (int orden = 1; orden <= 16; ++orden)
                agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion", "idmateria"},
                            {curso, orden, QStringLiteral("Materia %1").arg(orden), QString::number(orden)});
            agregarFila(QStringLiteral("califanual"),
                        {"legajo", "apellido", "nombres", "nomcompl", "codmateria", "asignatura", "nota10", "IdCur"},
                        {100101, "PAZ", "Ana", "PAZ Ana", "3", "Materia 3", "", curso});
            grilla_ = mostrarEnOficina(new OtrosForm);
            clic(grilla_, QStringLiteral("Toolbar1(5)"));
        } else {
            // A real message box of the row before answered the messages.
            app_->atenderMensajes();
            if (QWidget* reporte = Pantallas::abierta(QStringLiteral("frmReporte")))
                reporte->close();
        }
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set fechadic = ?, fechamar = ?"), {tenia, tenia});
        Module1::BaseDatos.exec(QStringLiteral("update califanual set nota8 = ?"),
                                {columna == 3 ? QStringLiteral("--") : QString()});
        elegir(grilla_, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
        app_->mensajes.clear();
        if (QTest::currentTestFailed() || !tomarElTeclado(grilla_))
            return nullptr;
        return grilla_;
    }

    void cerrar()
    {
        grilla_.clear();
        app_.reset();
        Pantallas::fijarSinEspera(true);
    }

private slots:
    void init() { Pantallas::fijarSinEspera(true); }
    // A row that failed may leave the grid anywhere: the next one opens it again.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            cerrar();
    }
    void cleanupTestCase() { cerrar(); }

    // The exam dates grid, both date columns, from each thing a cell may
    // hold: a date typed wrong is refused as the date boxes refuse it, under
    // "Atención", and the cell's editor opens with the faulty part selected,
    // so the digits typed next replace it; "Actualizar" then stores the date
    // and the permit prints it. A text that is plainly no date goes as typed.
    void grillaDeExamenes_data()
    {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("tenia");
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("respuesta");
        const QList<QPair<QString, QString>> tenidas{
            {"vacía", QString()}, {"con fecha", "10/12/2026"}, {"a confirmar", "a confirmar"}};
        int n = 0;
        for (const CeldaDeExamen& c : celdasDeExamen) {
            for (int columna : {1, 3}) {
                for (const auto& tenida : tenidas) {
                    const QString respuesta = Respuestas.at(n++ % Respuestas.size());
                    QTest::addRow("%s, %s, %s", c.nombre, columna == 1 ? "Fecha Dic." : "Fecha Mar",
                                  qPrintable(tenida.first))
                        << columna << tenida.second << QString::fromUtf8(c.nombre) << respuesta;
                }
            }
        }
    }

    void grillaDeExamenes()
    {
        QFETCH(int, columna);
        QFETCH(QString, tenia);
        QFETCH(QString, celda);
        QFETCH(QString, respuesta);
        const CeldaDeExamen c = celdaLlamada(celda);
        QWidget* w = grillaDeExamenes(columna, tenia);
        QVERIFY(w);
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        auto* editor = control<QLineEdit>(w, QStringLiteral("Text1"));
        clicEnCelda(grilla, 2, columna);
        if (c.tecleado.isEmpty())
            pulsar(Qt::Key_Delete);
        else
            teclear(c.tecleado);

        ContestadorReal contestador(respuesta);
        QTest::mouseClick(control(w, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(contestador.vistos.size(), 1);
        if (!c.mensaje.isEmpty()) {
            QCOMPARE(contestador.vistos.first().texto, c.mensaje);
            QCOMPARE(contestador.vistos.first().titulo, Atencion);
            QCOMPARE(columnaGuardada(columna), tenia);
            QVERIFY2(deVueltaEn(editor), qPrintable(QStringLiteral("el foco está en %1").arg(nombreDelFoco())));
            QCOMPARE(grilla->currentRow(), 2);
            QCOMPARE(grilla->currentColumn(), columna);
            QCOMPARE(editor->text(), c.tecleado);
            QCOMPARE(editor->selectedText(), c.elegida);
            teclear(c.reintento);
            QCOMPARE(editor->text(), c.guardada);
            contestador.vistos.clear();
            QTest::mouseClick(control(w, QStringLiteral("Command2")), Qt::LeftButton);
            QCOMPARE(contestador.vistos.size(), 1);
        }
        QCOMPARE(contestador.vistos.first().texto, QStringLiteral("Las fechas se han actualizado"));
        QCOMPARE(columnaGuardada(columna), c.guardada);
        QCOMPARE(columnaGuardada(4 - columna), tenia);

        contestador.vistos.clear();
        imprimeLaFecha(w, c.guardada, tenia);
        QVERIFY(contestador.vistos.isEmpty());
    }

    // A date cell is checked as it is left, by Enter, Tab or a click on
    // another cell: eight digits and dates with dashes or points are dates
    // as in the date boxes, written as dd/mm/yyyy; one that names no date is
    // refused under "Atención" once the cell is left, the cell's editor open
    // again on it with the faulty part selected, and the digits typed next
    // replace that part. "Actualizar" stores what the cell shows, and the
    // permit prints it.
    void grillaDeExamenesAlDejarLaCelda_data()
    {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("tenia");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<QString>("reintento");
        QTest::addColumn<QString>("guardada");
        struct Caso {
            const char* nombre;
            QString tecleado, mensaje, elegida, reintento, guardada;
        };
        const QList<Caso> casos{
            {"ocho dígitos", "10122026", {}, {}, {}, "10/12/2026"},
            {"con puntos", "10.12.2026", {}, {}, {}, "10/12/2026"},
            {"con guiones", "1-3-2027", {}, {}, {}, "01/03/2027"},
            {"con barras", "10/12/2026", {}, {}, {}, "10/12/2026"},
            {"día y mes con guión", "15-12", {}, {}, {}, "15/12"},
            {"guiones, día que el mes no tiene", "31-02-2024", "La fecha 31-02-2024 no existe.", "31", "28",
             "28/02/2024"},
            {"ocho dígitos, día que el mes no tiene", "31022024", "La fecha 31022024 no existe.", "31", "29",
             "29/02/2024"},
            {"puntos, mes 13", "10.13.2026", "La fecha 10.13.2026 no existe.", "13", "12", "10/12/2026"},
            {"ocho dígitos, año 2200", "10122200", "La fecha 10122200 " + FueraDeRango, "2200", "2026",
             "10/12/2026"}};
        const QStringList salidas{"Enter", "Tab", "clic en otra celda"};
        int n = 0;
        for (const Caso& c : casos) {
            for (const QString& salida : salidas) {
                const int columna = n % 2 == 0 ? 1 : 3;
                const QString tenia = n % 3 == 0 ? QString() : QStringLiteral("a confirmar");
                const QString respuesta = Respuestas.at(n++ % Respuestas.size());
                QTest::addRow("%s, %s, %s", c.nombre, qPrintable(salida), columna == 1 ? "Fecha Dic." : "Fecha Mar")
                    << columna << tenia << salida << respuesta << c.tecleado << c.mensaje << c.elegida << c.reintento
                    << c.guardada;
            }
        }
    }

    void grillaDeExamenesAlDejarLaCelda()
    {
        QFETCH(int, columna);
        QFETCH(QString, tenia);
        QFETCH(QString, salida);
        QFETCH(QString, respuesta);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        QFETCH(QString, elegida);
        QFETCH(QString, reintento);
        QFETCH(QString, guardada);
        QWidget* w = grillaDeExamenes(columna, tenia);
        QVERIFY(w);
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        auto* editor = control<QLineEdit>(w, QStringLiteral("Text1"));
        const auto dejarLaCelda = [&] {
            if (salida == QLatin1String("Enter"))
                pulsar(Qt::Key_Return);
            else if (salida == QLatin1String("Tab"))
                pulsar(Qt::Key_Tab);
            else
                clicEnCelda(grilla, 5, 0);
        };
        ContestadorReal contestador(respuesta);
        clicEnCelda(grilla, 2, columna);
        teclear(tecleado);
        dejarLaCelda();
        if (!mensaje.isEmpty()) {
            QVERIFY(esperarHasta([&] { return !contestador.vistos.isEmpty(); }));
            QCOMPARE(contestador.vistos.first().texto, mensaje);
            QCOMPARE(contestador.vistos.first().titulo, Atencion);
            QVERIFY2(deVueltaEn(editor), qPrintable(QStringLiteral("el foco está en %1").arg(nombreDelFoco())));
            QCOMPARE(grilla->currentRow(), 2);
            QCOMPARE(grilla->currentColumn(), columna);
            QCOMPARE(editor->text(), tecleado);
            QCOMPARE(editor->selectedText(), elegida);
            QCOMPARE(columnaGuardada(columna), tenia);
            contestador.vistos.clear();
            teclear(reintento);
            dejarLaCelda();
        }
        // A refusal would be told once the key or click is done.
        asentar();
        QVERIFY2(contestador.vistos.isEmpty(), qPrintable(contestador.vistos.value(0).texto));
        QVERIFY(!editor->isVisible());
        QCOMPARE(grilla->item(2, columna)->text(), guardada);

        QTest::mouseClick(control(w, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(contestador.vistos.size(), 1);
        QCOMPARE(contestador.vistos.first().texto, QStringLiteral("Las fechas se han actualizado"));
        QCOMPARE(columnaGuardada(columna), guardada);
        QCOMPARE(columnaGuardada(4 - columna), tenia);
        contestador.vistos.clear();
        imprimeLaFecha(w, guardada, tenia);
        QVERIFY(contestador.vistos.isEmpty());
    }

    // An action that asks first (another course picked with the edit still
    // open) tells no refusal over its question: Cancel keeps the course and
    // the cell's editor as it was, with the focus; the cell left then is
    // refused, and opened again on its faulty part.
    void grillaDeExamenesPreguntaPrimero()
    {
        QWidget* w = grillaDeExamenes(1, QString());
        QVERIFY(w);
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        auto* editor = control<QLineEdit>(w, QStringLiteral("Text1"));
        clicEnCelda(grilla, 2, 1);
        teclear(QStringLiteral("31-02-2024"));
        ContestadorReal contestador(Cierre::Esc);
        auto* cursos = control<QComboBox>(w, QStringLiteral("Combo7"));
        cursos->setFocus(Qt::MouseFocusReason);
        elegir(w, QStringLiteral("Combo7"), QStringLiteral("Segundo B"));
        QCOMPARE(contestador.vistos.size(), 1);
        QVERIFY2(contestador.vistos.at(0).texto.startsWith(
                     QStringLiteral("No se han guardado los cambios en las Fechas de Examen.")),
                 qPrintable(contestador.vistos.at(0).texto));
        QCOMPARE(cursos->currentText(), QStringLiteral("Primero A"));
        QVERIFY(deVueltaEn(editor));
        QCOMPARE(editor->text(), QStringLiteral("31-02-2024"));
        pulsar(Qt::Key_Return);
        QVERIFY(esperarHasta([&] { return contestador.vistos.size() == 2; }));
        QCOMPARE(contestador.vistos.at(1).texto, QStringLiteral("La fecha 31-02-2024 no existe."));
        QVERIFY(deVueltaEn(editor));
        QCOMPARE(grilla->currentRow(), 2);
        QCOMPARE(grilla->currentColumn(), 1);
        QCOMPARE(editor->selectedText(), QStringLiteral("31"));
        // The grid is left with the refused cell open.
        cerrar();
    }
};

KOLMO_TEST_MAIN(PruebasFechaEnGrilla)
#include "tst_fecharechazada_grilla.moc"
