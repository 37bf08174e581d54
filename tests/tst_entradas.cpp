#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "legajosdocentes/FrmDocentes.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

// Legajo 100101 of course 1AS, entered on 01/03/2024.
void alumno100101()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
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
    auto* w = new Alumnos;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(1366, 768);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("la ventana no se activó");
    auto* c = control<QComboBox>(w, QStringLiteral("ComboAlumnos"));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
    auto* lista = c->findChild<QListView*>();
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
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

// Into the date box with Tab from the box before it, its day selected, and
// the digits typed.
void tipearFecha(QDateEdit* fecha, const QString& digitos)
{
    auto* antes = fecha->previousInFocusChain();
    while (antes && !(antes->isEnabled() && antes->isVisible() && (antes->focusPolicy() & Qt::TabFocus)))
        antes = antes->previousInFocusChain();
    QVERIFY(antes);
    antes->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fecha);
    QTest::keyClicks(QApplication::focusWidget(), digitos);
}

QStringList alumno(const QStringList& columnas)
{
    return filasConsulta(QStringLiteral("select * from alumnos where legajo = 100101"), {}, columnas).value(0);
}

}

class PruebasEntradas : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // Long notes pasted into "Observaciones" are stored whole.
    void observacionesLargas()
    {
        AppTemporal app;
        alumno100101();
        Alumnos* w = modificar100101();
        QString notas;
        for (int i = 0; notas.size() < 40000; ++i)
            notas += QStringLiteral("Entrevista %1 con la familia. ").arg(i);
        notas.truncate(40000);
        QApplication::clipboard()->setText(notas);
        auto* observ = control<QLineEdit>(w, QStringLiteral("Observ"));
        QTest::mouseClick(observ, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        clic(w, QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes().size(), 1);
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
        tipearEn(w, caja, QStringLiteral("    "));
        clic(w, QStringLiteral("Guardar"));
        QTEST(app.textosMensajes().value(0), "mensaje");
        QCOMPARE(alumno({"apellido", "nombres"}), QStringList({"PAZ", "Ana"}));
        w->close();
    }

    // A day the month does not have is not turned into another date in
    // silence: the box says so and keeps the date it held.
    void fechaInexistente()
    {
        AppTemporal app;
        alumno100101();
        Alumnos* w = modificar100101();
        auto* fecha = control<QDateEdit>(w, QStringLiteral("FIngreso"));
        QCOMPARE(fecha->date(), QDate(2024, 3, 1));
        tipearFecha(fecha, QStringLiteral("31022024"));
        QCOMPARE(fecha->text(), QStringLiteral("31/02/2024"));
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/alumnos.png"));
        // The save, from the toolbar, leaves the focus in the box.
        clic(w, QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"La fecha 31/02/2024 no existe."});
        QCOMPARE(QApplication::focusWidget(), fecha);
        QCOMPARE(alumno({"fingreso"}), QStringList{"2024-03-01"});
        // Leaving the box says so too, and puts back the date it held.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(app.textosMensajes().value(1), QStringLiteral("La fecha 31/02/2024 no existe. La fecha queda en "
                                                               "31/03/2024."));
        QCOMPARE(fecha->text(), QStringLiteral("31/03/2024"));
        w->close();
    }

    // The teacher file refuses it the same way.
    void fechaInexistenteDocente()
    {
        AppTemporal app;
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "fingreso", "nombrescompletos"},
                    {12, "LUNA", "Eva", "2024-03-01", "LUNA Eva | Legajo: 12"});
        auto* w = new FrmDocentes;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(1366, 768);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* c = control<QComboBox>(w, QStringLiteral("ComboDocentes"));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
        auto* lista = c->findChild<QListView*>();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(0, 0)).center());
        clic(w, QStringLiteral("Toolbar2(2)"));
        auto* fecha = control<QDateEdit>(w, QStringLiteral("FIngreso"));
        tipearFecha(fecha, QStringLiteral("31022024"));
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/docentes.png"));
        clic(w, QStringLiteral("Toolbar1(1)"));
        QCOMPARE(app.textosMensajes(), QStringList{"La fecha 31/02/2024 no existe."});
        QCOMPARE(filasConsulta(QStringLiteral("select fingreso from docentes"), {}, {"fingreso"}),
                 QList<QStringList>{{"2024-03-01"}});
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEntradas)
#include "tst_entradas.moc"
