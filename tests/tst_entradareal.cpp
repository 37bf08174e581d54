#include "support/EntradaReal.h"
#include "support/Escenas.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/Ventanas.h"

#include "common/pantallas/Pantalla.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

namespace {

int preguntas(const QList<Mensajes::Mensaje>& vistos)
{
    int n = 0;
    for (const Mensajes::Mensaje& m : vistos)
        n += m.texto.contains(QStringLiteral("DESEA GUARDAR ANTES DE"));
    return n;
}

QPointer<QWidget> abrirEscena(const Escena& e)
{
    escuelaChica();
    segundoCurso();
    QPointer<QWidget> w = e.abrir();
    if (w)
        asentar();
    return w;
}

// The scene's cell clicked and a figure typed, by the mouse and the keys:
// its editor, open.
QLineEdit* editorReal(QWidget* w, const Escena& e, const QString& cifra)
{
    auto* grilla = control<QTableWidget>(w, e.caja);
    grilla->scrollToItem(grilla->item(0, e.columna));
    Real::clic(grilla->viewport(), grilla->visualItemRect(grilla->item(0, e.columna)).center());
    Real::escribir(cifra);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && grilla->isAncestorOf(editor) && editor->isVisible() ? editor : nullptr;
}

// Keys typed land in the control: its text grows to what is expected.
bool llegaA(QLineEdit* editor, const QString& esperado)
{
    return QTest::qWaitFor([&] { return editor->text() == esperado; }, 2000);
}

}

class PruebasEntradaReal : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // A cell's editor open with a figure, another entry of a box outside the
    // grid picked with the mouse, the question answered Esc: the next figure
    // typed goes on in the editor, and nothing else asks.
    void cajaTrasCancelar_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("caja");
        const QString notas = QStringLiteral("Notas, calificaciones");
        const QString boletin = QStringLiteral("Notas, boletín");
        QTest::newRow("calificaciones, curso") << notas << "Combo1";
        QTest::newRow("calificaciones, Asignatura") << notas << "Combo3";
        QTest::newRow("calificaciones, Orden") << notas << "Combo2";
        QTest::newRow("Datos Boletín, Periodo") << boletin << "Combo4";
        QTest::newRow("Datos Boletín, curso") << boletin << "Combo1";
        QTest::newRow("fechas de examen, curso") << "OtrosForm, fechas de examen" << "Combo7";
        QTest::newRow("Documentación Faltante, curso") << "Listados, documentación" << "Combo1";
        QTest::newRow("Documentación Faltante, Tipo de Listado") << "Listados, documentación" << "TipodeListados";
    }

    void cajaTrasCancelar()
    {
        QFETCH(QString, escena);
        QFETCH(QString, caja);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QLineEdit* editor = editorReal(w, e, QStringLiteral("3"));
        QVERIFY2(editor, qPrintable(nombreDelFoco()));
        auto* combo = control<QComboBox>(w, caja);
        const QString antes = combo->currentText();
        {
            ContestadorReal contestador(Cierre::Esc, true);
            Real::elegirConMouse(combo, combo->currentIndex() == 0 ? 1 : 0);
            QVERIFY(QTest::qWaitFor([&contestador] { return !contestador.vistos.isEmpty(); }));
            QVERIFY(QTest::qWaitFor([] { return !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
            QCOMPARE(combo->currentText(), antes);
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->text(), QStringLiteral("3"));
            Real::escribir(QStringLiteral("4"));
            QVERIFY2(llegaA(editor, QStringLiteral("34")), qPrintable(nombreDelFoco() + QStringLiteral(": ") + editor->text()));
            QCOMPARE(QApplication::focusWidget(), editor);
            asentar();
            QCOMPARE(preguntas(contestador.vistos), 1);
            QCOMPARE(combo->currentText(), antes);
        }
        app.atenderMensajes();
        QCOMPARE(almacenado(e), e.almacenado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEntradaReal)
#include "tst_entradareal.moc"
