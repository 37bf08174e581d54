#include "support/Fixture.h"
#include "support/Ventanas.h"

#include "common/pantallas/MsgBox.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

// The message boxes as the program shows them, real boxes on the screen
// with nobody answering for the user: what Esc and the title bar's close
// button answer, and a width that shows the whole caption.
class PruebasMensajes : public QObject {
    Q_OBJECT

private slots:
    // The program's name follows every title on the desktop.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(Mensajes::TituloAplicacion); }

    void init() { Mensajes::instalarContestador({}); }

    // Every set of buttons the program offers: Esc and the close button give
    // the button that leaves things as they were, the one the tests' answers
    // take for them.
    void escapeYCierre_data()
    {
        QTest::addColumn<int>("botones");
        QTest::addColumn<QString>("camino");
        QTest::addColumn<int>("respuesta");
        const QList<std::tuple<const char*, QMessageBox::StandardButtons, QMessageBox::StandardButton>> juegos{
            {"Aceptar", QMessageBox::Ok, QMessageBox::Ok},
            {"Sí y No", QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
            {"Sí, No y Cancelar", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
            {"Aceptar y Cancelar", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
            {"Reintentar y Cancelar", QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel}};
        for (const auto& [leyenda, botones, respuesta] : juegos) {
            for (const QString& camino : {Cierre::Esc, Cierre::Barra})
                QTest::newRow(qPrintable(QString::fromUtf8(leyenda) + QStringLiteral(", ") + camino))
                    << int(botones.toInt()) << camino << int(respuesta);
        }
    }

    void escapeYCierre()
    {
        QFETCH(int, botones);
        QFETCH(QString, camino);
        const auto ofrecidos = QMessageBox::StandardButtons::fromInt(botones);
        bool mostrada = false;
        alAbrirseModal([&](QWidget* caja) {
            mostrada = true;
            activar(caja);
            if (camino == Cierre::Esc)
                pulsar(Qt::Key_Escape);
            else
                cerrarPorLaBarra(caja);
        });
        const QMessageBox::StandardButton dada =
            MsgBox(QStringLiteral("¿Desea continuar?"), QMessageBox::Warning, ofrecidos, QStringLiteral("Atención..."));
        QVERIFY(mostrada);
        QTEST(int(dada), "respuesta");
        QCOMPARE(dada, Mensajes::botonDeEscape(ofrecidos));
    }

    // The desktop the screens are tried on: the office's 1366×768, and a
    // window manager that gives the keyboard back to the window under a box
    // once it is answered, whichever way, to the control that had it.
    void laCajaDevuelveElFoco_data()
    {
        QTest::addColumn<QString>("camino");
        QTest::newRow("Enter") << QStringLiteral("Enter");
        QTest::newRow("Esc") << Cierre::Esc;
        QTest::newRow("barra de título") << Cierre::Barra;
    }

    void laCajaDevuelveElFoco()
    {
        QFETCH(QString, camino);
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
        QWidget ventana;
        ventana.setObjectName(QStringLiteral("Ventana"));
        auto* fila = new QHBoxLayout(&ventana);
        auto* primera = new QLineEdit(&ventana);
        auto* segunda = new QLineEdit(&ventana);
        fila->addWidget(primera);
        fila->addWidget(segunda);
        activar(&ventana);
        enfocar(segunda);
        bool mostrada = false;
        alAbrirseModal([&](QWidget* caja) {
            activar(caja);
            mostrada = QGuiApplication::focusWindow() == caja->windowHandle();
            if (camino == Cierre::Barra)
                cerrarPorLaBarra(caja);
            else
                pulsar(camino == Cierre::Esc ? Qt::Key_Escape : Qt::Key_Return);
        });
        MsgBox(QStringLiteral("Listo"), QMessageBox::Information);
        QVERIFY(mostrada);
        QVERIFY(esperarHasta([&] { return ventana.isActiveWindow(); }));
        QCOMPARE(QApplication::focusWidget(), segunda);
    }

    // Every title the program gives a box, on its shortest message.
    void leyendaEntera_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::newRow("el del programa") << QString();
        QTest::newRow("vacío") << QStringLiteral("");
        for (const char* titulo :
             {"Atención", "Atención...", "Atencion", "Atencón", "Atención!", "Mensaje", "Mensaje del Sistema",
              "BACKUP", "Cursos", "AUSENTE DUPLICADO", "CODIGO DE SECCIÓN DUPLICADO", "LEGAJO DE ALUMNO DUPLICADO",
              "LEER IMPORTANTE AL ASIGNAR MATERIAS"})
            QTest::newRow(titulo) << QString::fromUtf8(titulo);
    }

    void leyendaEntera()
    {
        QFETCH(QString, titulo);
        QString mostrado;
        int ancho = 0;
        alAbrirseModal([&](QWidget* caja) {
            mostrado = caja->windowTitle();
            ancho = caja->width();
            qobject_cast<QDialog*>(caja)->accept();
        });
        MsgBox(QStringLiteral("Listo"), QMessageBox::Information, QMessageBox::Ok, titulo);
        QCOMPARE(mostrado, titulo.isNull() ? Mensajes::TituloAplicacion : titulo);
        QVERIFY2(ancho >= anchoParaLaLeyenda(mostrado),
                 qPrintable(QStringLiteral("%1 < %2").arg(ancho).arg(anchoParaLaLeyenda(mostrado))));
    }
};

KOLMO_TEST_MAIN(PruebasMensajes)
#include "tst_mensajes.moc"
