/*
 * Tests for the main menu and its frame, built on a temporary application per test. The date and
 * time formatters are checked alone; the rest build a MenuPrinc or a Kolmo frame against the test
 * database, change rows in HoraAlarm and Licencia or globals in Module1, then read labels and
 * boxes back by object name. Message boxes and program exits are recorded by the fixture's
 * AppTemporal in mensajes and terminaciones instead of being shown. The layout tests measure label
 * geometry against the text's bounding rectangle.
 */
#include "support/Fixture.h"

#include "common/Avisos.h"
#include "common/Fechas.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/datos/Recordset.h"
#include "shell/Kolmo.h"
#include "shell/MenuPrinc.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The names of the watched windows in the order they get their close.
class OrdenDeCierre : public QObject {
public:
    // One entry per Close event seen, appended in arrival order; a window that gets two closes
    // appears twice.
    QStringList nombres;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Only Close events are recorded; every other event type passes through without a trace.
        if (evento->type() == QEvent::Close)
            nombres << objeto->objectName();
        // Returning false lets the close go on to the window; returning true would swallow it and
        // the screens would stay open, breaking the checks on Pantallas::abierta.
        return false;
    }
};

// Overwrites column 1 of HoraAlarm row by row in id order, one row per value, leaving later rows
// as they were; the table needs a row for each value given.
void fijarHoras(const QList<QVariant>& horas)
{
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(QStringLiteral("select * from HoraAlarm order by id"));
    for (const QVariant& hora : horas) {
        // Each row is put in edit mode, given its value and written back before the cursor moves
        // on.
        rs.edit();
        rs.setField(1, hora);
        rs.update();
        rs.moveNext();
    }
}

// Reads a QLabel's text by object name, so expectations can be written as plain strings.
QString texto(QWidget* raiz, const QString& nombre)
{
    return control<QLabel>(raiz, nombre)->text();
}

}

class PruebasMenu : public QObject {
    Q_OBJECT

private slots:
    // Weekday and month names come out without accents and the day has no leading zero, e.g. 5
    // March 2012 gives "Lunes, 5 de Marzo de 2012".
    void fechaEscrita_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("texto");
        QTest::newRow("miercoles sin acento") << QDate(2008, 3, 19) << "Miercoles, 19 de Marzo de 2008";
        QTest::newRow("dia de un digito") << QDate(2012, 3, 5) << "Lunes, 5 de Marzo de 2012";
        QTest::newRow("sabado sin acento") << QDate(2026, 12, 12) << "Sabado, 12 de Diciembre de 2026";
        QTest::newRow("domingo") << QDate(2026, 1, 4) << "Domingo, 4 de Enero de 2026";
        QTest::newRow("septiembre") << QDate(2025, 9, 30) << "Martes, 30 de Septiembre de 2025";
    }

    void fechaEscrita()
    {
        QFETCH(QDate, fecha);
        QFETCH(QString, texto);
        QCOMPARE(FechaEscrita(fecha), texto);
    }

    // Each part is padded to two digits and seconds are added, so "8:5" becomes "08:05:00"; an
    // out-of-range hour, non-time text or an empty value all give an empty string.
    void horasDeTimbre_data()
    {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("sin ceros") << "8:5" << "08:05:00";
        QTest::newRow("limpia") << "00:00" << "00:00:00";
        QTest::newRow("con ceros") << "13:07" << "13:07:00";
        QTest::newRow("hora invalida") << "25:00" << "";
        QTest::newRow("texto") << "abc" << "";
        QTest::newRow("vacia") << "" << "";
    }

    void horasDeTimbre()
    {
        QFETCH(QString, guardada);
        QFETCH(QString, mostrada);
        QCOMPARE(HoraFormateada(guardada), mostrada);
    }

    // Loads the menu from prepared data and checks every field it fills in on construction, plus
    // the running clock.
    void cargaDelMenu()
    {
        AppTemporal app;
        // Rows that cannot be read keep the box's text, which matches no time.
        fijarHoras({"8:5", "00:00", "xx", QVariant(), "23:59"});
        // Removes the rows the last boxes would read, so those boxes keep their default text like
        // the unreadable rows do.
        Module1::BaseDatos.exec(QStringLiteral("DELETE FROM HoraAlarm WHERE id >= 9"));
        Module1::BaseDatos.exec(QStringLiteral("UPDATE Licencia SET nombreinstitucion = ?, anioactivo = ?"),
                                {QStringLiteral("Instituto Belgrano"), 2027});
        // Set before the menu is built, since the menu copies it into Panel1 while loading.
        Module1::CarpetaTrabajo = QStringLiteral("/srv/escuela");

        MenuPrinc menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral("Menú de Secretaría"));
        QCOMPARE(texto(&menu, "Info"), FechaEscrita(QDate::currentDate()));
        QCOMPARE(texto(&menu, "Label1"), QStringLiteral("Instituto Belgrano"));
        QCOMPARE(texto(&menu, "Label3"), QStringLiteral("Instituto Belgrano"));
        QCOMPARE(texto(&menu, "Titulo"), QStringLiteral("Kolmo"));
        QCOMPARE(texto(&menu, "LbelAnioActivo"), QStringLiteral("Año Activo: 2027"));
        // Loading the menu also stores the year from Licencia in the global AnioActivoSistema.
        QCOMPARE(Module1::AnioActivoSistema, 2027);
        QCOMPARE(texto(&menu, "Panel1"), QStringLiteral("/srv/escuela"));
        // With these stored times, an alarm screen built after the menu keeps Label2 hidden; the
        // QPointer makes the delete a no-op if the screen is already gone.
        QPointer<Pantalla> alarma = Pantallas::crear(QStringLiteral("Alarma"));
        QVERIFY(alarma && control(alarma, QStringLiteral("Label2"))->isHidden());
        delete alarma;
        QStringList horas;
        for (int i = 0; i < 10; ++i)
            horas << control<QLineEdit>(&menu, QStringLiteral("Hor(%1)").arg(i))->text();
        QCOMPARE(horas, QStringList({"08:05:00", "00:00:00", "Text1", "Text1", "23:59:00", "00:00:00",
                                     "00:00:00", "00:00:00", "Text1", "Text1"}));
        // Only the format is checked, since the value changes every second.
        QVERIFY(QTime::fromString(texto(&menu, "HoraKOLMO"), QStringLiteral("HH:mm:ss")).isValid());
        // Timer1 must already be running at a one-second interval once the constructor returns.
        auto* timer = menu.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }

    // A NULL year in Licencia is shown as 0 rather than an empty or failed read.
    void anioNuloLeeCero()
    {
        AppTemporal app;
        Module1::BaseDatos.exec(QStringLiteral("UPDATE Licencia SET anioactivo = NULL"));
        MenuPrinc menu;
        QCOMPARE(texto(&menu, "LbelAnioActivo"), QStringLiteral("Año Activo: 0"));
    }

    void barraDeEstado()
    {
        AppTemporal app;
        Module1::CarpetaTrabajo = QStringLiteral("/srv/escuela");
        MenuPrinc menu;
        // Panel2 answers a click with nothing, while Panel1 shows the working folder in exactly
        // one information box titled Kolmo.
        QTest::mouseClick(control(&menu, "Panel2"), Qt::LeftButton);
        QVERIFY(app.mensajes.isEmpty());
        QTest::mouseClick(control(&menu, "Panel1"), Qt::LeftButton);
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].texto, QStringLiteral("Carpeta de Trabajo del Sistema: /srv/escuela"));
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Kolmo"));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Information);
    }

    void avisoNuevoCiclo()
    {
        AppTemporal app;
        MenuPrinc menu;
        // Turned on only around the click and turned off again, because the setting is global to
        // Pantallas and would carry into later tests.
        Pantallas::fijarSinEspera(true);
        clic(&menu, "btonNuevoC");
        Pantallas::fijarSinEspera(false);
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].texto, QStringLiteral("Antes de Hacer Cambios para el Nuevo Cliclo realizar 2 Back Up"));
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Kolmo"));
        QCOMPARE(app.mensajes[0].botones, QMessageBox::StandardButtons(QMessageBox::Ok));
        // After the notice, the roll-over screen.
        QWidget* ciclo = pantalla(QStringLiteral("NuevoCiclo"));
        QVERIFY(ciclo);
        ciclo->close();
    }

    // The exit button closes the database and requests program termination exactly once.
    void salirDelSistema()
    {
        AppTemporal app;
        MenuPrinc menu;
        clic(&menu, "btonSalida");
        QVERIFY(!Module1::BaseDatos.isOpen());
        QCOMPARE(app.terminaciones, 1);
    }

    // Closing the frame ends the program once and closes only the listed screens, in a fixed
    // order, leaving other screens and the database open.
    void cerrarElMarcoCierraLasPantallasAbiertas()
    {
        AppTemporal app;
        Kolmo frame;
        QVERIFY(frame.cargar());
        frame.show();
        auto* alarma = new Pantalla(QStringLiteral("Alarma"));
        auto* notas = new Pantalla(QStringLiteral("Notas"));
        auto* alumnos = new Pantalla(QStringLiteral("Alumnos"));
        auto* otra = new Pantalla(QStringLiteral("Constancias"));
        OrdenDeCierre orden;
        // The filter is installed before show so any close the frame sends is recorded.
        for (Pantalla* p : {alarma, notas, alumnos, otra}) {
            p->installEventFilter(&orden);
            p->show();
        }
        // Watched through a QPointer so the final delete is skipped if the screen was destroyed
        // meanwhile.
        QPointer<Pantalla> vigilada(otra);
        frame.close();
        QCOMPARE(app.terminaciones, 1);
        // The office's own order, whichever was opened first.
        QCOMPARE(orden.nombres, QStringList({"Notas", "Alumnos", "Alarma"}));
        QVERIFY(!Pantallas::abierta(QStringLiteral("Notas")));
        QVERIFY(!Pantallas::abierta(QStringLiteral("Alarma")));
        QVERIFY(Pantallas::abierta(QStringLiteral("Constancias")));
        // No listed screen that was closed is created for the unload.
        QVERIFY(!Pantallas::abierta(QStringLiteral("Cursos")));
        QVERIFY(Module1::BaseDatos.isOpen());
        delete vigilada;
    }

    // Each notice refreshes only its own part of the open menu; once the
    // menu is gone a notice reaches nobody.
    void avisosRefrescanElMenuAbierto()
    {
        AppTemporal app;
        Module1::BaseDatos.exec(QStringLiteral("UPDATE Licencia SET nombreinstitucion = ?, anioactivo = ?"),
                                {QStringLiteral("Instituto Belgrano"), 2026});
        // Held in a unique_ptr so the frame can be destroyed mid-test with reset and the notices
        // then sent with no menu alive.
        auto frame = std::make_unique<Kolmo>();
        QVERIFY(frame->cargar());
        frame->show();
        QWidget* menu = frame->menu();
        auto estado = [menu] {
            return QStringList{texto(menu, "Label1"), texto(menu, "Label3"), texto(menu, "LbelAnioActivo"),
                               control<QLineEdit>(menu, QStringLiteral("Hor(0)"))->text()};
        };
        QCOMPARE(estado(), QStringList({"Instituto Belgrano", "Instituto Belgrano", "Año Activo: 2026", "00:00:00"}));

        const QString nombre = QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy»");
        // The year and hours are changed before any notice; each following check shows that only
        // the matching notice rereads its own part, leaving the other parts stale.
        Module1::AnioActivoSistema = 2027;
        fijarHoras({"7:45"});
        emit Avisos::instancia().institucionCambiada(nombre);
        QCOMPARE(estado(), QStringList({nombre, nombre, "Año Activo: 2026", "00:00:00"}));
        emit Avisos::instancia().anioActivoCambiado();
        QCOMPARE(estado(), QStringList({nombre, nombre, "Año Activo: 2027", "00:00:00"}));
        emit Avisos::instancia().horariosCambiados();
        QCOMPARE(estado(), QStringList({nombre, nombre, "Año Activo: 2027", "07:45:00"}));

        // After the frame is gone all three notices must be ignored without raising any message
        // box.
        frame.reset();
        emit Avisos::instancia().institucionCambiada(QStringLiteral("Otra"));
        emit Avisos::instancia().anioActivoCambiado();
        emit Avisos::instancia().horariosCambiados();
        QVERIFY(app.mensajes.isEmpty());
    }

    // The menu sits in the middle of the frame's client area, whatever size
    // the frame reaches after start-up.
    void menuCentradoEnElMarco()
    {
        AppTemporal app;
        Kolmo frame;
        QVERIFY(frame.cargar());
        // The widget holding the menu; its own parent is the frame's client area it must be
        // centred in.
        QWidget* ventana = frame.menu()->parentWidget();
        // Two sizes, larger and smaller, so centring is checked after a resize as well as after
        // the first show.
        for (const QSize& tamano : {QSize(1500, 1000), QSize(1100, 800)}) {
            frame.resize(tamano);
            frame.show();
            QCoreApplication::processEvents();
            const QPoint centro = ventana->parentWidget()->rect().center();
            // A tolerance of 2 pixels in Manhattan distance allows for halving odd widths and
            // heights.
            QVERIFY2((ventana->geometry().center() - centro).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(ventana->geometry().center().x()).arg(centro.x())));
        }
    }

    // The usual long name of an Argentine school shows whole in the title,
    // over as many lines as it needs, its red shadow on the same lines.
    void nombreLargoEntero_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("64 caracteres") << QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»");
        QTest::newRow("corto") << QStringLiteral("Instituto Belgrano");
        QTest::newRow("68 caracteres") << QStringLiteral("Escuela Técnica N° 7 Dr. Bernardo Houssay Gral. San Martín Ñorquinco");
    }

    void nombreLargoEntero()
    {
        QFETCH(QString, nombre);
        AppTemporal app;
        Module1::BaseDatos.exec(QStringLiteral("UPDATE Licencia SET nombreinstitucion = ?"), {nombre});
        Kolmo frame;
        QVERIFY(frame.cargar());
        // Shown at the office's 1366×768 and waited on until exposed, so the labels have their
        // final sizes before measuring.
        frame.resize(1366, 768);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QWidget* menu = frame.menu();
        QCoreApplication::processEvents();
        for (const char* nombreEtiqueta : {"Label1", "Label3"}) {
            auto* etiqueta = control<QLabel>(menu, QString::fromLatin1(nombreEtiqueta));
            QCOMPARE(etiqueta->text(), nombre);
            const QRect caja = etiqueta->contentsRect();
            // The rectangle the wrapped, centred name would need inside the label's contents; it
            // must fit within them or part of the name is cut off.
            const QRect necesita = etiqueta->fontMetrics().boundingRect(caja, Qt::TextWordWrap | Qt::AlignCenter, nombre);
            QVERIFY2(caja.contains(necesita), qPrintable(QStringLiteral("%1: %2x%3 en %4x%5").arg(QLatin1String(nombreEtiqueta))
                                                              .arg(necesita.width()).arg(necesita.height())
                                                              .arg(caja.width()).arg(caja.height())));
            // The whole label, mapped into menu coordinates, must also lie inside the menu.
            const QRect enMenu(etiqueta->mapTo(menu, QPoint()), etiqueta->size());
            QVERIFY(menu->rect().contains(enMenu));
        }
        // Both layers break the name at the same places.
        const auto* frente = control<QLabel>(menu, QStringLiteral("Label1"));
        const auto* sombra = control<QLabel>(menu, QStringLiteral("Label3"));
        // Equal contents sizes make both labels wrap the name at the same words; the shadow sits 2
        // pixels right of and below the front text.
        QCOMPARE(frente->contentsRect().size(), sombra->contentsRect().size());
        QCOMPARE(sombra->contentsRect().topLeft() + sombra->pos() - frente->contentsRect().topLeft() - frente->pos(), QPoint(2, 2));
        // The title below the name is not covered.
        const auto* titulo = control<QLabel>(menu, QStringLiteral("Titulo"));
        // The top of Titulo must be at or below the bottom edge of Label1.
        QVERIFY(titulo->mapTo(menu, QPoint()).y() >= frente->mapTo(menu, QPoint(0, frente->height())).y());
    }

    // Every caption under a picture button shows whole, on the menu and on
    // every screen laid out with such buttons ("Asistencia de Alumnos" lost
    // its second word).
    void leyendasDeBotonesEnteras_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::newRow("menú") << QString();
        // Sorted so the data rows come out in a stable order.
        QStringList nombres = Pantallas::registradas();
        nombres.sort();
        for (const QString& nombre : nombres)
            QTest::newRow(qPrintable(nombre)) << nombre;
    }

    void leyendasDeBotonesEnteras()
    {
        QFETCH(QString, pantalla);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        // An empty name stands for the menu itself; any other row builds that registered screen.
        QWidget* w = pantalla.isEmpty() ? static_cast<QWidget*>(new MenuPrinc) : Pantallas::crear(pantalla);
        QVERIFY(w);
        mostrarEnOficina(w);
        QCoreApplication::processEvents();
        // Only visible labels whose object name ends in "Leyenda" are measured; the text is
        // wrapped with the label's own alignment.
        for (const QLabel* leyenda : w->findChildren<QLabel*>()) {
            if (!leyenda->objectName().endsWith(QLatin1String("Leyenda")) || !leyenda->isVisible())
                continue;
            const QRect caja = leyenda->contentsRect();
            const QRect necesita =
                leyenda->fontMetrics().boundingRect(caja, Qt::TextWordWrap | leyenda->alignment(), leyenda->text());
            QVERIFY2(caja.contains(necesita), qPrintable(QStringLiteral("%1 \"%2\": %3x%4 en %5x%6")
                                                             .arg(leyenda->objectName(), leyenda->text())
                                                             .arg(necesita.width())
                                                             .arg(necesita.height())
                                                             .arg(caja.width())
                                                             .arg(caja.height())));
        }
        w->close();
    }

    void botonesEnCastellano()
    {
        // The ampersands are removed because they only mark keyboard mnemonics and are not shown.
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                        QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList textos;
        for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            textos << box.button(b)->text().remove(QLatin1Char('&'));
        QCOMPARE(textos, QStringList({"Aceptar", "Sí", "No", "Cancelar"}));
    }

    // Three cases: a top-level window wider than the screen is centred so it overflows equally on
    // both sides; a child is centred in its parent; a maximised window stays where it is.
    void centrarFormulario()
    {
        QWidget ventana;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        ventana.resize(area.width() + 101, 100);
        ventana.show();
        CentrarFormulario(&ventana);
        // The excess is measured on the frame geometry, borders included, and halved with integer
        // division before being compared with the left edge.
        const int exceso = ventana.frameGeometry().width() - area.width();
        QCOMPARE(ventana.frameGeometry().left(), area.left() - exceso / 2);

        // Inside the frame, the frame's client area is the space to centre in.
        QWidget cliente;
        cliente.resize(400, 300);
        QWidget hijo(&cliente);
        hijo.resize(200, 101);
        CentrarFormulario(&hijo);
        // With the parent 400×300 and the child 200×101: x = (400−200)/2 = 100 and y = (300−101)/2
        // = 199/2 = 99.
        QCOMPARE(hijo.pos(), QPoint(100, 99));

        ventana.move(7, 9);
        ventana.showMaximized();
        const QPoint antes = ventana.pos();
        CentrarFormulario(&ventana);
        // A maximised window must not be moved by centring.
        QCOMPARE(ventana.pos(), antes);
    }
};

KOLMO_TEST_MAIN(PruebasMenu)
#include "tst_menu.moc"
