/*
 * Tests what the student, teacher and sanction screens do with awkward input: long pasted notes,
 * blank-only names, dates that do not exist, and a bad date corrected before saving. Each test
 * builds a temporary app, inserts the rows it needs with agregarFila, opens the screen, and then
 * drives it only through clicks and keys on named controls. The result is checked twice: through
 * the messages collected by AppTemporal, and by reading the database back with filasConsulta.
 * Helpers run in a fixed order: the rows are inserted first, then the screen is opened and a
 * student is picked, then "Modificar" is pressed before any box is edited.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/Sancion.h"
#include "legajosdocentes/FrmDocentes.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QTest>

namespace {

// Legajo 100101 of course 1AS, entered on 01/03/2024.
void alumno100101()
{
    // The course row goes in first with the same code and description that the student row repeats
    // in curso and DescripCurso.
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    // nomcomp is built with the same surname, names and course that modificar100101 later looks up
    // in the combo, so the stored key and the listed entry match.
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo",
                 "fingreso", "observaciones", "nomcomp"},
                {1001, 1, 100101, "PAZ", "Ana", "Femenino", "1AS", "Primero A", true, "2024-03-01", "",
                 ClavesAlumno::nomcomp("PAZ", "Ana", "1AS")});
}

// The student file at the office PCs' size, legajo 100101 picked from the
// chooser's list and "Modificar" pressed.
Alumnos* modificar100101()
{
    auto* w = mostrarEnOficina(new Alumnos);
    auto* c = control<QComboBox>(w, QStringLiteral("ComboAlumnos"));
    // Clicks 8 pixels in from the right edge at mid height to open the drop-down list; for
    // example, a 200×24 combo is clicked at (192, 12).
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
    auto* lista = c->findChild<QListView*>();
    // The row is found by its text, not by its position, so other entries in the list do not
    // change which student is picked.
    const QModelIndex i = lista->model()->index(c->findText(ClavesAlumno::nomcomp("PAZ", "Ana", "1AS")), 0);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
    clic(w, QStringLiteral("Modificar"));
    return w;
}

// A click on the box and everything in it replaced by the typed text.
void tipearEn(QWidget* w, const QString& caja, const QString& texto)
{
    auto* c = control<QLineEdit>(w, caja);
    QTest::mouseClick(c, Qt::LeftButton);
    // Keys go to whatever holds focus after the click, and Ctrl+A selects all the text so the
    // typed text replaces it rather than adding to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

// Into the date box with Tab from the box before it, its day selected, and
// the digits typed.
void tipearFecha(QDateEdit* fecha, const QString& digitos)
{
    // Walks back through the focus chain to the nearest widget that Tab would stop on: enabled,
    // visible and accepting Tab focus; disabled or hidden neighbours are skipped.
    auto* antes = fecha->previousInFocusChain();
    while (antes && !(antes->isEnabled() && antes->isVisible() && (antes->focusPolicy() & Qt::TabFocus)))
        antes = antes->previousInFocusChain();
    QVERIFY(antes);
    antes->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Confirms the tab order really lands on the date box; otherwise the digits would go somewhere
    // else.
    QCOMPARE(QApplication::focusWidget(), fecha);
    // The digits fill day, month and year in turn, so "31022023" becomes 31/02/2023.
    QTest::keyClicks(QApplication::focusWidget(), digitos);
}

// The teacher file at the office PCs' size, the first teacher picked from the
// chooser's list and "Modificar" pressed.
FrmDocentes* modificarDocente12()
{
    auto* w = mostrarEnOficina(new FrmDocentes);
    auto* c = control<QComboBox>(w, QStringLiteral("ComboDocentes"));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
    auto* lista = c->findChild<QListView*>();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(0, 0)).center());
    clic(w, QStringLiteral("Toolbar2(2)"));
    return w;
}

// Returns the requested columns of legajo 100101 as text, in the order asked; with no such row,
// value(0) gives an empty list.
QStringList alumno(const QStringList& columnas)
{
    return filasConsulta(QStringLiteral("select * from alumnos where legajo = 100101"), {}, columnas).value(0);
}

}

// Runs each input case against a fresh database and checks both the screen's messages and what was
// stored.
class PruebasEntradas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, so every case starts with the same setting.
    void init() { Pantallas::fijarSinEspera(true); }

    // Long notes pasted into "Observaciones" are stored whole.
    void observacionesLargas()
    {
        AppTemporal app;
        alumno100101();
        Alumnos* w = modificar100101();
        QString notas;
        // Repeats numbered sentences until the text reaches at least 40000 characters, then cuts
        // it to exactly 40000, so the length check is exact.
        for (int i = 0; notas.size() < 40000; ++i)
            notas += QStringLiteral("Entrevista %1 con la familia. ").arg(i);
        notas.truncate(40000);
        // The text goes in through the clipboard and Ctrl+V, so the whole text enters in one paste
        // instead of 40000 key presses.
        QApplication::clipboard()->setText(notas);
        auto* observ = control<QLineEdit>(w, QStringLiteral("Observ"));
        QTest::mouseClick(observ, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        clic(w, QStringLiteral("Guardar"));
        // One message only: a refusal or a second warning would make the count larger.
        QCOMPARE(app.textosMensajes().size(), 1);
        // The length is checked before the content, so a cut-off text shows up as a length
        // mismatch.
        QCOMPARE(alumno({"observaciones"}).value(0).size(), 40000);
        QCOMPARE(alumno({"observaciones"}).value(0), notas);
        w->close();
    }

    // Blanks only are no surname and no names: refused with the screen's
    // message, nothing written.
    void soloBlancos_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("apellido") << "Apellido" << "Debe colocar el Apellido del Alumno";
        QTest::newRow("nombres") << "Nombres" << "Debe colocar el o los Nombres del Alumno";
    }

    void soloBlancos()
    {
        QFETCH(QString, caja);
        AppTemporal app;
        alumno100101();
        Alumnos* w = modificar100101();
        // Four spaces replace the existing surname or names.
        tipearEn(w, caja, QStringLiteral("    "));
        clic(w, QStringLiteral("Guardar"));
        // Compares the first message with the row's "mensaje" column.
        QTEST(app.textosMensajes().value(0), "mensaje");
        // The stored surname and names must still be the ones inserted by alumno100101.
        QCOMPARE(alumno({"apellido", "nombres"}), QStringList({"PAZ", "Ana"}));
        w->close();
    }

    // A day the month does not have, typed into any date box, stays in the
    // box as typed after leaving it; the save refuses it naming the date and
    // stores nothing, neither that date nor another.
    void fechaImposible_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("fecha");
        // Four boxes times five dates gives twenty rows, named like "sanción 31/02/2023": the 31st
        // of February, the 29th of February in a year that is not a leap year, the 31st of April,
        // day 00 and day 32.
        const QStringList cajas{"alumno ingreso", "alumno egreso", "docente ingreso", "sanción"};
        const QList<QPair<QString, QString>> fechas{{"31022023", "31/02/2023"}, {"29022023", "29/02/2023"},
                                                    {"31042025", "31/04/2025"}, {"00012023", "00/01/2023"},
                                                    {"32012023", "32/01/2023"}};
        for (const QString& caja : cajas) {
            for (const auto& f : fechas)
                QTest::addRow("%s %s", qPrintable(caja), qPrintable(f.second)) << caja << f.first << f.second;
        }
    }

    void fechaImposible()
    {
        QFETCH(QString, caja);
        QFETCH(QString, digitos);
        QFETCH(QString, fecha);
        AppTemporal app;
        alumno100101();
        // The teacher row is inserted for every row, and modificarDocente12 picks the first entry
        // of the teacher list.
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "fingreso", "nombrescompletos"},
                    {12, "LUNA", "Eva", "2024-03-01", "LUNA Eva | Legajo: 12"});
        QWidget* w = nullptr;
        QDateEdit* box = nullptr;
        QString guardar;
        // The lambda reads back what the save could change; it is called before typing and after
        // saving so the two reads can be compared.
        std::function<QStringList()> guardado;
        if (caja.startsWith(QLatin1String("alumno"))) {
            w = modificar100101();
            guardar = QStringLiteral("Guardar");
            guardado = [] { return alumno({"fingreso", "fegreso"}); };
            if (caja.endsWith(QLatin1String("egreso"))) {
                auto* egreso = control<QWidget>(w, QStringLiteral("FEgreso"));
                // The "Marcada" checkbox is clicked before the date box inside FEgreso is used;
                // tipearFecha only reaches widgets that are enabled and visible.
                QTest::mouseClick(control<QCheckBox>(egreso, QStringLiteral("Marcada")), Qt::LeftButton);
                box = control<QDateEdit>(egreso, QStringLiteral("Fecha"));
            } else {
                box = control<QDateEdit>(w, QStringLiteral("FIngreso"));
            }
        } else if (caja.startsWith(QLatin1String("docente"))) {
            w = modificarDocente12();
            guardar = QStringLiteral("Toolbar1(1)");
            box = control<QDateEdit>(w, QStringLiteral("FIngreso"));
            guardado = [] { return filasConsulta(QStringLiteral("select fingreso from docentes"), {}, {"fingreso"}).value(0); };
        } else {
            // The sanction screen is built directly for legajo 100101, deleted when closed, sized
            // to 1366×768, and Combo1 is set to "2" before the date is typed.
            w = new Sancion(100101);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->resize(1366, 768);
            activar(w);
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("2"));
            guardar = QStringLiteral("Aplicar");
            box = control<QDateEdit>(w, QStringLiteral("DTPicker1"));
            // Checks both the number of sanction rows and the student's amonestaciones value, so
            // neither a new sanction nor a changed count goes unnoticed.
            guardado = [] {
                return QStringList{filasConsulta(QStringLiteral("select count(*) as n from sanciones"), {}, {"n"}).value(0).value(0),
                                   alumno({"amonestaciones"}).value(0)};
            };
        }
        const QStringList antes = guardado();
        tipearFecha(box, digitos);
        // Leaving the box with Tab must not correct the date: the text stays as typed, for example
        // 31/02/2023.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        QCOMPARE(box->text(), fecha);
        clic(w, guardar);
        // The student and teacher files have three date boxes: the refusal names its box.
        const QMap<QString, QString> leyendas{{"alumno ingreso", "Fecha de Ingreso"},
                                              {"alumno egreso", "Fecha de Egreso"},
                                              {"docente ingreso", "Fecha de Ingreso"}};
        // For example, "alumno ingreso" with 31/02/2023 expects "Fecha de Ingreso: la fecha
        // 31/02/2023 no existe.", while "sanción" expects "La fecha 31/02/2023 no existe.".
        const QString aviso = leyendas.contains(caja)
            ? QStringLiteral("%1: la fecha %2 no existe.").arg(leyendas.value(caja), fecha)
            : QStringLiteral("La fecha %1 no existe.").arg(fecha);
        QCOMPARE(app.textosMensajes(), QStringList{aviso});
        // After the refusal, focus goes back to the wrong box and its text is still there.
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), fecha);
        QCOMPARE(guardado(), antes);
        w->close();
    }

    // A day that exists, typed after one that did not, is the one saved.
    void fechaCorregida()
    {
        AppTemporal app;
        alumno100101();
        Alumnos* w = modificar100101();
        auto* fecha = control<QDateEdit>(w, QStringLiteral("FIngreso"));
        // The impossible 31/02/2023 is typed and left first; then the same box is reopened with
        // Tab and 28/02/2023 is typed over it.
        tipearFecha(fecha, QStringLiteral("31022023"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tipearFecha(fecha, QStringLiteral("28022023"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        clic(w, QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes().size(), 1);
        // Only the corrected day is stored, written as "2023-02-28".
        QCOMPARE(alumno({"fingreso"}), QStringList{"2023-02-28"});
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEntradas)
#include "tst_entradas.moc"
