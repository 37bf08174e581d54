#include "support/EntradaReal.h"
#include "support/Escenas.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/Ventanas.h"

#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// A question came and was answered: no message box is open any more.
bool contestado(const ContestadorReal& contestador)
{
    return QTest::qWaitFor([&contestador] { return !contestador.vistos.isEmpty(); })
        && QTest::qWaitFor([] { return !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
}

// A click into the box's text after its last letter, where the caret goes.
void clicAlFinal(QWidget* caja)
{
    auto* combo = qobject_cast<QComboBox*>(caja);
    QWidget* texto = combo && combo->lineEdit() ? combo->lineEdit() : caja;
    Real::clic(texto, QPoint(texto->width() - 4, texto->height() / 2));
}

}

class PruebasEntradaReal : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // A course's form typed into, another page asked for by Ctrl+Tab or a
    // click on its tab, Esc on the question: the page stays and the next
    // letters go on where the typing was.
    void paginaTrasCancelar_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("respuesta");
        for (const char* caja : {"DescripCurso", "ComboTurno"}) {
            for (const char* ruta : {"Ctrl+Tab", "clic"}) {
                for (const QString& respuesta : {Cierre::Esc, Cierre::Cancelar})
                    QTest::addRow("%s, %s, %s", caja, ruta, qPrintable(respuesta))
                        << QString::fromLatin1(caja) << QString::fromLatin1(ruta) << respuesta;
            }
        }
    }

    void paginaTrasCancelar()
    {
        QFETCH(QString, caja);
        QFETCH(QString, ruta);
        QFETCH(QString, respuesta);
        const Escena e = escenaDeEdicion(QStringLiteral("Cursos, curso"));
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QWidget* tecleada = control(w, caja);
        clicAlFinal(tecleada);
        Real::escribir(QStringLiteral("X"));
        const QString escrito = textoDe(tecleada);
        QVERIFY2(escrito.endsWith(QLatin1Char('X')), qPrintable(escrito));
        auto* pestanias = control<QTabWidget>(w, QStringLiteral("TabStrip1"));
        const int pagina = pestanias->currentIndex();
        {
            ContestadorReal contestador(respuesta, true);
            if (ruta == QLatin1String("clic"))
                Real::clic(pestanias->tabBar(), pestanias->tabBar()->tabRect(pagina == 0 ? 1 : 0).center());
            else
                Real::teclas(QStringLiteral("ctrl+Tab"));
            QVERIFY(contestado(contestador));
            QCOMPARE(pestanias->currentIndex(), pagina);
            Real::escribir(QStringLiteral("Z"));
            QVERIFY2(QTest::qWaitFor([&] { return textoDe(tecleada) == escrito + QLatin1Char('Z'); }, 2000),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + textoDe(tecleada)));
            asentar();
            QCOMPARE(preguntas(contestador.textos()), 1);
            QCOMPARE(pestanias->currentIndex(), pagina);
        }
        app.atenderMensajes();
        QCOMPARE(almacenado(e), e.almacenado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A date box's day typed, the month part then selected, the window's
    // "Cerrar" clicked and its question answered Cancel: the month part is
    // selected again, so the next two digits are the month.
    void parteDeFechaTrasCancelar_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("respuesta");
        for (const char* pantalla : {"períodos", "inasistencia de un docente"}) {
            for (const QString& respuesta : {Cierre::Esc, Cierre::Cancelar})
                QTest::addRow("%s, %s", pantalla, qPrintable(respuesta)) << QString::fromUtf8(pantalla) << respuesta;
        }
    }

    void parteDeFechaTrasCancelar()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, respuesta);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w;
        CajaFecha* caja = nullptr;
        QString cerrar;
        if (pantalla == QLatin1String("períodos")) {
            w = periodos();
            auto* inicio = control<FechaOpcional>(w, QStringLiteral("DTPicker1(0)"));
            Real::clic(inicio->casilla());
            caja = inicio->editor();
            cerrar = QStringLiteral("Command1");
        } else {
            w = escenaDeEdicion(QStringLiteral("Docentes, inasistencia")).abrir();
            caja = control<CajaFecha>(w, QStringLiteral("DTPicker1(0)"));
            cerrar = QStringLiteral("cerrarddocente");
        }
        QVERIFY(w && caja && caja->isEnabled());
        auto* texto = caja->findChild<QLineEdit*>();
        Real::clic(texto, QPoint(6, texto->height() / 2));
        Real::escribir(QStringLiteral("05"));
        QVERIFY2(texto->text().startsWith(QLatin1String("05/")), qPrintable(texto->text()));
        const QString mes = texto->text().mid(3, 2);
        QCOMPARE(texto->selectedText(), mes);
        const int desde = texto->selectionStart();
        {
            ContestadorReal contestador(respuesta, true);
            Real::clic(control(w, cerrar));
            QVERIFY(contestado(contestador));
            QVERIFY(w);
            QVERIFY2(deVueltaEn(caja), qPrintable(nombreDelFoco()));
            QCOMPARE(texto->selectedText(), mes);
            QCOMPARE(texto->selectionStart(), desde);
            const QString otroMes = mes == QLatin1String("07") ? QStringLiteral("08") : QStringLiteral("07");
            Real::escribir(otroMes);
            QVERIFY2(QTest::qWaitFor([&] { return texto->text().startsWith(QStringLiteral("05/%1/").arg(otroMes)); }, 2000),
                     qPrintable(texto->text()));
            QCOMPARE(preguntas(contestador.textos()), 1);
        }
        app.atenderMensajes();
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A roster line open with a change, a click into the text of a box of
    // the week and Down: one question, however the box then loses the
    // keyboard to it; after Cancel the box keeps its choice and the week
    // its days, after Yes the line is saved and the choice taken once.
    void unaTeclaUnaPregunta_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("respuesta");
        for (const char* caja : {"Combo3", "Combo2(0)"}) {
            for (const char* respuesta : {"Esc", "Enter"})
                QTest::addRow("%s, %s", caja, respuesta) << QString::fromLatin1(caja) << QString::fromLatin1(respuesta);
        }
    }

    void unaTeclaUnaPregunta()
    {
        QFETCH(QString, caja);
        QFETCH(QString, respuesta);
        const Escena e = escenaDeEdicion(QStringLiteral("FrmFirmas, línea"));
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        if (caja == QLatin1String("Combo2(0)"))
            Real::clic(control(w, QStringLiteral("Check1(0)")));
        auto* combo = control<QComboBox>(w, caja);
        QVERIFY(combo->isEnabled());
        const QString antes = combo->currentText();
        const QString hasta = textoDe(control(w, QStringLiteral("DTPickerFirmas(1)")));
        clicAlFinal(combo);
        {
            ContestadorReal contestador(respuesta, true);
            Real::teclas(QStringLiteral("Down"));
            QVERIFY(contestado(contestador));
            asentar();
            const QStringList textos = contestador.textos();
            QCOMPARE(preguntas(textos), 1);
            QVERIFY2(textos.first().endsWith(QStringLiteral("¿DESEA GUARDAR ANTES DE CAMBIAR LA ELECCIÓN?")),
                     qPrintable(textos.first()));
        }
        app.atenderMensajes();
        if (respuesta == QLatin1String("Esc")) {
            QCOMPARE(combo->currentText(), antes);
            QCOMPARE(almacenado(e), e.almacenado);
            QVERIFY2(deVueltaEn(combo), qPrintable(nombreDelFoco()));
        } else {
            QVERIFY(combo->currentText() != antes);
            QCOMPARE(almacenado(e), e.guardado);
        }
        if (caja == QLatin1String("Combo2(0)") || respuesta == QLatin1String("Esc"))
            QCOMPARE(textoDe(control(w, QStringLiteral("DTPickerFirmas(1)"))), hasta);
        app.respuestas = {QMessageBox::No};
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEntradaReal)
#include "tst_entradareal.moc"
