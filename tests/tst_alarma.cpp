/*
 * Drives the bell screen through its two modes with Qt Test: the editor that lists the ten
 * HoraAlarm rows and adds, modifies or clears them, and the ringing window the main menu opens
 * when a row's time comes. Each case builds an AppTemporal, seeds rows with fijarAlarma, opens a
 * window and acts on its controls by name. It then checks the fixture's recorded message boxes,
 * the table rows and the menu's Hor boxes. The menu's clock reads the member momento through the
 * function init installs and cleanup removes. So ponerReloj before building MenuPrinc sets the
 * moment it opens at, and a later ponerReloj followed by a Timer1 tick sets the moment it checks.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/pantallas/Pantalla.h"
#include "mantenimiento/Alarma.h"
#include "shell/MenuPrinc.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Names of the panel's four edit boxes, in the order PantallaLista::llenar takes and valores
// returns: message, user, hour, minute, e.g. {"Recreo largo", "Preceptoría", "8", "5"}.
const QStringList Cajas{"MensAlarm", "UsuarAlarm", "Hora", "Min"};
// Columns read back from HoraAlarm, in the order every expected row lists them; activo and general
// come back as "0" or "1".
const QStringList Columnas{"id", "hora", "mensaje", "usuario", "activo", "general"};

// Writes only hora, mensaje and usuario of row id; the hour goes in as written, so "8:5" stays
// unpadded in the table while the editor shows 08:05.
void fijarAlarma(qint64 id, const QString& hora, const QString& mensaje, const QString& usuario = QString())
{
    Fila::modificar(Module1::BaseDatos, QStringLiteral("HoraAlarm"), id,
                    {{QStringLiteral("hora"), hora},
                     {QStringLiteral("mensaje"), mensaje},
                     {QStringLiteral("usuario"), usuario}});
}

// Takes the (id - 1)th row, which relies on filasTabla returning rows ordered by id from 1; an id
// out of range gives an empty list through QList::value.
QStringList filaAlarma(int id)
{
    return filasTabla(QStringLiteral("HoraAlarm"), Columnas).value(id - 1);
}

// The editor as the menus open it, by name; a ringing window as the main menu
// builds it, for bell indice.
QWidget* abrirAlarma(bool edicion, int indice = 0)
{
    Pantalla* alarma = edicion ? Pantallas::crear(QStringLiteral("Alarma"))
                               : Pantallas::nueva<Alarma>(Alarma::Timbre, indice);
    // Shown so that isVisible on its controls reflects what the window displays.
    alarma->show();
    return alarma;
}

// Whatever rang or closed before, the bell window the menus open next is the editor.
bool siguienteEsEditor()
{
    // Built by name exactly as the menus do, so the mode it picks is the one a user would get
    // next.
    Pantalla* alarma = Pantallas::crear(QStringLiteral("Alarma"));
    // isHidden, not isVisible, because this window is never shown: isVisible would be false for
    // every control, while isHidden reads each control's own hidden flag.
    const bool editor = alarma && control(alarma, QStringLiteral("Label2"))->isHidden()
                        && !control(alarma, QStringLiteral("ListView1"))->isHidden();
    // Deleted at once so it never counts in ventanasAlarma.
    delete alarma;
    return editor;
}

// The bell windows open now; ringing ones only when sonando.
QList<QWidget*> ventanasAlarma(bool sonando = false)
{
    QList<QWidget*> ventanas;
    // Scans every top-level widget, so windows left open by earlier steps of the same case count;
    // a Pantalla that still exists but reports cerrada() is skipped.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* p = qobject_cast<Pantalla*>(w);
        if (p && p->objectName() == QLatin1String("Alarma") && !p->cerrada()
            && (!sonando || control(p, QStringLiteral("Label2"))->isVisible()))
            ventanas << p;
    }
    return ventanas;
}

// The clock's picture as the window shows it now; none when it is hidden.
QImage dibujoDelReloj(QWidget* alarma)
{
    auto* reloj = control<QToolButton>(alarma, QStringLiteral("Reloj"));
    // Rendered at the button's icon size so two ticks can be compared with QImage equality; a
    // hidden clock gives a null image, which the shaking checks reject.
    return reloj->isVisible() ? reloj->icon().pixmap(reloj->iconSize()).toImage() : QImage();
}

QString hor(MenuPrinc& menu, int i)
{
    // Expected in HH:mm:ss form; bell id n appears in box n - 1, as row 3 in Hor(2) and row 2 in
    // Hor(1).
    return control<QLineEdit>(&menu, QStringLiteral("Hor(%1)").arg(i))->text();
}

}

// Each private slot is one Qt Test case, wrapped by init and cleanup; momento is the only state
// shared between a case and the menus it builds.
class PruebasAlarma : public QObject {
    Q_OBJECT

    QDateTime momento;

    // The main menu with its clock at the given moment.
    void ponerReloj(const QDateTime& cuando) { momento = cuando; }

private slots:
    void init()
    {
        // Every MenuPrinc built during the case asks this capture for the time, so changing
        // momento moves the menu's clock without waiting.
        MenuPrinc::fijarReloj([this] { return momento; });
    }

    // Clears the function init installed, so the capture of this is not kept past the case.
    void cleanup() { MenuPrinc::fijarReloj({}); }

    void elEditorSeCierraPorCadaCamino_data()
    {
        QTest::addColumn<QString>("camino");
        for (const QString& camino : Cierre::Todos)
            QTest::newRow(qPrintable(camino)) << camino;
    }

    void elEditorSeCierraPorCadaCamino()
    {
        QFETCH(QString, camino);
        AppTemporal app;
        // QPointer because a close path may delete the window; cmdAceptar is passed to cerrarPor
        // as the window's own close button.
        QPointer<QWidget> alarma = abrirAlarma(true);
        cerrarPor(alarma, camino, QStringLiteral("cmdAceptar"));
        QVERIFY(ventanasAlarma().isEmpty());
        QVERIFY(siguienteEsEditor());
        // Closing the editor by any path raises no message box.
        QVERIFY(app.mensajes.isEmpty());
    }

    void cargaLaLista()
    {
        AppTemporal app;
        fijarAlarma(1, QStringLiteral("8:5"), QStringLiteral("Entrada"), QStringLiteral("Preceptoría"));
        // Set by SQL because fijarAlarma never writes activo; it shows as "Si" below.
        Module1::BaseDatos.exec(QStringLiteral("UPDATE HoraAlarm SET activo = 1 WHERE id = 1"));
        // A row with a time but no message is free: its number alone shows.
        fijarAlarma(2, QStringLiteral("9:00"), QString(), QStringLiteral("Nadie"));
        QWidget* alarma = abrirAlarma(true);
        PantallaLista p(alarma, QStringLiteral("ListView1"), QStringLiteral("Frame1"), Cajas);
        // Ten lines are listed whatever the table holds, with the first one selected.
        QCOMPARE(p.lista()->topLevelItemCount(), 10);
        QCOMPARE(p.lista()->currentItem(), p.lista()->topLevelItem(0));
        // Row 1 traced: first column empty, "8:5" padded to 08:05, activo 1 shown as "Si", general
        // 0 as "No".
        QCOMPARE(filaLista(p.lista()->topLevelItem(0)),
                 QStringList({"", "1", "08:05", "Entrada", "Preceptoría", "Si", "No"}));
        // A free row shows only its number even though its hour and user are set.
        QCOMPARE(filaLista(p.lista()->topLevelItem(1)), QStringList({"", "2", "", "", "", "", ""}));
        // Editor mode: panel closed, ringing label and message hidden, toolbar shown.
        QVERIFY(!p.enPanel());
        QVERIFY(!control(alarma, "Label2")->isVisible());
        QVERIFY(!control(alarma, "Mensaje")->isVisible());
        QVERIFY(control(alarma, "BarraAlarm")->isVisible());
    }

    void asignarRevisaEnOrden_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // Empty message with a bad hour reports only the message, proving the checks run message,
        // hour, minute and stop at the first failure.
        QTest::newRow("sin mensaje y hora mala") << QStringList{"", "", "24", "00"}
                                                 << "Debe colocar un mensaje de alarma" << "MensAlarm";
        QTest::newRow("hora 24") << QStringList{"Recreo", "", "24", "00"} << "Debe colocar una hora entre 00 y 23"
                                 << "Hora";
        QTest::newRow("hora x") << QStringList{"Recreo", "", "x", "00"} << "Debe colocar una hora entre 00 y 23"
                                << "Hora";
        QTest::newRow("hora -1") << QStringList{"Recreo", "", "-1", "00"} << "Debe colocar una hora entre 00 y 23"
                                 << "Hora";
        QTest::newRow("hora vacia") << QStringList{"Recreo", "", "", "00"} << "Debe colocar una hora entre 00 y 23"
                                    << "Hora";
        QTest::newRow("minuto 60") << QStringList{"Recreo", "", "10", "60"}
                                   << "Debe colocar valor minuto entre 00 y 59" << "Min";
        QTest::newRow("minuto vacio") << QStringList{"Recreo", "", "10", ""}
                                      << "Debe colocar valor minuto entre 00 y 59" << "Min";
    }

    void asignarRevisaEnOrden()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        QWidget* alarma = abrirAlarma(true);
        // Activated so the focus the failed check sets can be read back through focusWidget.
        alarma->activateWindow();
        PantallaLista p(alarma, QStringLiteral("ListView1"), QStringLiteral("Frame1"), Cajas);
        // Snapshot to prove a refused Asignar writes nothing to the table.
        const QList<QStringList> antes = filasTabla(QStringLiteral("HoraAlarm"), Columnas);
        // BarraAlarm(1) is Nueva, (2) Modificar and (3) Eliminar, as the messages below show.
        clic(alarma, "BarraAlarm(1)");
        p.llenar(valores);
        clic(alarma, "cmdAsignar");
        // Exactly one message box, titled Atención with the Information icon.
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Information);
        QCOMPARE(alarma->focusWidget()->objectName(), foco);
        QVERIFY(p.enPanel());
        QCOMPARE(filasTabla(QStringLiteral("HoraAlarm"), Columnas), antes);
    }

    // Rows 1 and 2 in use, 3 and 7 free: "Nueva" takes row 3; the menu's box
    // and the list follow the save at once.
    void nuevaGuardaYRefrescaElMenu()
    {
        AppTemporal app;
        // Every row but 3 and 7 gets a message, so 3 is the lowest free id.
        for (int id : {1, 2, 4, 5, 6, 8, 9, 10})
            fijarAlarma(id, QStringLiteral("7:00"), QStringLiteral("Ocupada"));
        MenuPrinc menu;
        QWidget* alarma = abrirAlarma(true);
        PantallaLista p(alarma, QStringLiteral("ListView1"), QStringLiteral("Frame1"), Cajas);
        clic(alarma, "BarraAlarm(1)");
        QVERIFY(p.enPanel());
        // Nueva takes the lowest free id, 3, not 7.
        QCOMPARE(control<QLineEdit>(alarma, "NumAlArm")->text(), QStringLiteral("3"));
        // While the panel is open only the pressed toolbar button stays enabled.
        QVERIFY(control(alarma, "BarraAlarm(1)")->isEnabled());
        QVERIFY(!control(alarma, "BarraAlarm(2)")->isEnabled());
        QVERIFY(!control(alarma, "BarraAlarm(3)")->isEnabled());

        p.llenar({"Recreo largo", "Preceptoría", "8", "5"});
        // ActivAlarm is what sets activo to 1 in the saved row.
        clic(alarma, "ActivAlarm");
        clic(alarma, "cmdAsignar");
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(filaAlarma(3), QStringList({"3", "8:5", "Recreo largo", "Preceptoría", "1", "0"}));
        // The menu's box follows the save without any Timer1 tick.
        QCOMPARE(hor(menu, 2), QStringLiteral("08:05:00"));
        QVERIFY(!p.enPanel());
        for (int i = 1; i <= 3; ++i)
            QVERIFY(control(alarma, QStringLiteral("BarraAlarm(%1)").arg(i))->isEnabled());
        QCOMPARE(filaLista(p.lista()->topLevelItem(2)),
                 QStringList({"", "3", "08:05", "Recreo largo", "Preceptoría", "Si", "No"}));

        // Modificar acts on the selected line, here row 3.
        p.lista()->setCurrentItem(p.lista()->topLevelItem(2));
        clic(alarma, "BarraAlarm(2)");
        QVERIFY(p.enPanel());
        // Loading for edit pads the stored "8:5" into "08" and "05".
        QCOMPARE(p.valores(), QStringList({"Recreo largo", "Preceptoría", "08", "05"}));
        QVERIFY(!control(alarma, "BarraAlarm(1)")->isEnabled());
        QVERIFY(control(alarma, "BarraAlarm(2)")->isEnabled());

        // All ten in use now: nothing is free.
        p.llenar({"Recreo", "", "10", "30"});
        // Saves the edit to row 3; the user box was emptied and ActivAlarm left as loaded, so
        // activo stays 1.
        clic(alarma, "cmdAsignar");
        // Fills row 7 directly so all ten rows hold a message before Nueva is pressed.
        fijarAlarma(7, QStringLiteral("7:00"), QStringLiteral("Ocupada"));
        clic(alarma, "BarraAlarm(1)");
        QCOMPARE(app.textosMensajes(), QStringList{"No se puede agregar más Alarmas/Avisos.\n"
                                                   "Debe Modificar y/o Eliminar un item para agregar uno nuevo"});
        QVERIFY(!p.enPanel());
        // The refused Nueva changed nothing; row 3 keeps the edit just saved.
        QCOMPARE(filaAlarma(3), QStringList({"3", "10:30", "Recreo", "", "1", "0"}));
        QCOMPARE(hor(menu, 2), QStringLiteral("10:30:00"));
    }

    void modificaUnaLineaLibre()
    {
        AppTemporal app;
        QWidget* alarma = abrirAlarma(true);
        // Nothing is seeded, so Modificar finds no line to edit: one message with an empty title
        // and the panel stays hidden.
        clic(alarma, "BarraAlarm(2)");
        QCOMPARE(app.textosMensajes(), QStringList{"No existe Avisos/Alarmas para modificar"});
        QCOMPARE(app.mensajes[0].titulo, QString(""));
        QVERIFY(!control(alarma, "Frame1")->isVisible());
    }

    // The selected line decides, whoever else has a user.
    void eliminaLaLineaElegida_data()
    {
        QTest::addColumn<int>("linea");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("respuestas");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("limpiada");
        using L = QList<QMessageBox::StandardButton>;
        const QString pregunta = QStringLiteral("Esta seguro de Eliminar la alarma N°");
        QTest::newRow("libre, aunque otra tenga usuario")
            << 3 << L{} << QStringList{"No existen Avisos/Alarmas para eliminar"} << false;
        // Answering No keeps row 2 as it was and shows only the question.
        QTest::newRow("sin usuario, respondido No") << 2 << L{QMessageBox::No} << QStringList{pregunta + "2"} << false;
        // Answering Yes clears row 2 to 00:00 with empty text and both flags 0, then confirms.
        QTest::newRow("sin usuario, respondido Si")
            << 2 << L{QMessageBox::Yes}
            << QStringList{pregunta + "2", "Se ha eliminado el Aviso/Alarma seleccionado"} << true;
    }

    void eliminaLaLineaElegida()
    {
        QFETCH(int, linea);
        QFETCH(QList<QMessageBox::StandardButton>, respuestas);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, limpiada);
        AppTemporal app;
        fijarAlarma(1, QStringLiteral("7:30"), QStringLiteral("Entrada"), QStringLiteral("Dirección"));
        fijarAlarma(2, QStringLiteral("12:15"), QStringLiteral("Salida"));
        MenuPrinc menu;
        QWidget* alarma = abrirAlarma(true);
        PantallaLista p(alarma, QStringLiteral("ListView1"), QStringLiteral("Frame1"), Cajas);
        // Selects by index, line n being item n - 1.
        p.lista()->setCurrentItem(p.lista()->topLevelItem(linea - 1));
        const QStringList antes = filaAlarma(linea);
        // Queued answers the fixture gives to question boxes in order.
        app.respuestas = respuestas;
        clic(alarma, "BarraAlarm(3)");
        QCOMPARE(app.textosMensajes(), mensajes);
        if (mensajes.size() > 1) {
            // Only the question box is checked for title and Yes/No buttons.
            QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención..."));
            QCOMPARE(app.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No);
        }
        // Row 1, which has a user, is untouched in every case.
        QCOMPARE(filaAlarma(1), QStringList({"1", "7:30", "Entrada", "Dirección", "0", "0"}));
        QCOMPARE(filaAlarma(linea), limpiada ? QStringList({"2", "00:00", "", "", "0", "0"}) : antes);
        // Hor(1) shows bell 2, so it follows the clearing at once.
        QCOMPARE(hor(menu, 1), limpiada ? QStringLiteral("00:00:00") : QStringLiteral("12:15:00"));
        if (limpiada) {
            QCOMPARE(filaLista(p.lista()->topLevelItem(1)), QStringList({"", "2", "", "", "", "", ""}));
            clic(alarma, "BarraAlarm(1)");
            // The cleared row counts as free again, and Nueva picks it as the lowest free id, 2.
            QCOMPARE(control<QLineEdit>(alarma, "NumAlArm")->text(), QStringLiteral("2"));
        }
    }

    void suenaYSeCierraSola()
    {
        AppTemporal app;
        fijarAlarma(4, QStringLiteral("10:00"), QStringLiteral("Fin del recreo"));
        // Index 3 rings row id 4, so indice counts from zero.
        QWidget* alarma = abrirAlarma(false, 3);
        QPointer<QWidget> vigilada(alarma);
        QCOMPARE(control<QLabel>(alarma, "Mensaje")->text(), QStringLiteral("Fin del recreo"));
        // Ringing mode: label shown, list, panel and toolbar hidden.
        QVERIFY(control(alarma, "Label2")->isVisible());
        QVERIFY(!control(alarma, "Frame1")->isVisible());
        QVERIFY(!control(alarma, "ListView1")->isVisible());
        QVERIFY(!control(alarma, "BarraAlarm")->isVisible());
        // The default sound is put in the application folder and played.
        const QString timbre = QDir(app.carpeta()).filePath(QStringLiteral("Timbre.wav"));
        QVERIFY(QFile::exists(timbre));
        // The shared player's source points at the file just written out.
        QCOMPARE(Alarma::timbre()->property("source").toUrl(), QUrl::fromLocalFile(timbre));

        // The clock shakes, turned the other way at each tick, then rests as
        // the first tick turned it.
        QImage antes = dibujoDelReloj(alarma);
        QVERIFY(!antes.isNull());
        QImage primero;
        // Ticks 1 to 30: each picture differs from the one before.
        for (int i = 1; i <= 30; ++i) {
            tic(alarma, "Timer2");
            const QImage ahora = dibujoDelReloj(alarma);
            QVERIFY2(!ahora.isNull() && ahora != antes, qPrintable(QStringLiteral("tic %1").arg(i)));
            if (i == 1)
                primero = ahora;
            antes = ahora;
        }
        // Ticks 31 to 200: the picture stays as tick 1 left it.
        for (int i = 31; i <= 200; ++i) {
            tic(alarma, "Timer2");
            QVERIFY2(dibujoDelReloj(alarma) == primero, qPrintable(QStringLiteral("tic %1").arg(i)));
        }
        // After 200 ticks the window is still open; tick 201 closes it.
        QVERIFY(!qobject_cast<Pantalla*>(alarma)->cerrada());
        tic(alarma, "Timer2");
        QVERIFY(qobject_cast<Pantalla*>(alarma)->cerrada());
        // A bell that closed on its own leaves the menus opening the editor again.
        QVERIFY(siguienteEsEditor());
    }

    // Tab reaches the shaking clock and the keyboard stays there while its
    // picture turns; Enter and Space press it, which leaves the bell ringing.
    void elTecladoSigueEnElRelojQueSeSacude()
    {
        AppTemporal app;
        // Opened as in the office, so Tab and key presses go through real focus handling.
        QWidget* alarma = mostrarEnOficina(Pantallas::nueva<Alarma>(Alarma::Timbre, 0));
        auto* reloj = control<QAbstractButton>(alarma, "Reloj");
        tabularHasta(reloj);
        QSignalSpy pulsado(reloj, &QAbstractButton::clicked);
        for (int i = 1; i <= 40; ++i) {
            tic(alarma, "Timer2");
            // Lets pending events run so a focus change caused by the new picture would show
            // before the check.
            asentar();
            QVERIFY2(QApplication::focusWidget() == reloj,
                     qPrintable(QStringLiteral("tic %1: el foco en %2").arg(i).arg(nombreDelFoco())));
            // Return at tick 10 and Space at tick 20 each emit clicked once, giving the count of
            // 2; the window stays open after both.
            if (i == 10)
                pulsar(Qt::Key_Return);
            if (i == 20)
                pulsar(Qt::Key_Space);
        }
        QCOMPARE(pulsado.count(), 2);
        QVERIFY(!qobject_cast<Pantalla*>(alarma)->cerrada());
    }

    void aceptarCierraYUnTimbrePropioQueda()
    {
        AppTemporal app;
        // The school's own wave file: the program's bell with one sample changed.
        QFile programa(QStringLiteral(":/Timbre.wav"));
        QVERIFY(programa.open(QIODevice::ReadOnly));
        // Flips the lowest bit of the last byte so the file differs from the built-in bell; this
        // needs the resource to be non-empty.
        QByteArray propio = programa.readAll();
        propio.back() = char(propio.back() ^ 1);
        const QString timbre = QDir(app.carpeta()).filePath(QStringLiteral("Timbre.wav"));
        QFile f(timbre);
        // Written before the window opens so the window finds a sound already there.
        f.open(QIODevice::WriteOnly);
        f.write(propio);
        f.close();
        QWidget* alarma = abrirAlarma(false);
        // Five ringing ticks before Aceptar, well short of the 201 that close it alone.
        tic(alarma, "Timer2", 5);
        clic(alarma, "cmdAceptar");
        QVERIFY(qobject_cast<Pantalla*>(alarma)->cerrada());
        QVERIFY(siguienteEsEditor());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The window closed without replacing the school's file with the built-in one.
        QCOMPARE(f.readAll(), propio);
    }

    // The check of the main menu, its clock set: the bell rings when its time
    // falls since the previous check.
    void revisionDelMenu_data()
    {
        QTest::addColumn<QString>("hora");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QDateTime>("alAbrir");
        QTest::addColumn<QDateTime>("alRevisar");
        QTest::addColumn<bool>("suena");
        const QDate d(2026, 3, 2);
        // dias moves to the next day so a check can cross midnight.
        const auto en = [d](int h, int m, int s, int dias = 0) { return QDateTime(d.addDays(dias), QTime(h, m, s)); };
        // Opened at 8:04:59, checked at 8:05:00: the time falls in the span since the previous
        // check, so it rings.
        QTest::newRow("en su segundo") << "8:5" << "Entrada" << en(8, 4, 59) << en(8, 5, 0) << true;
        // 8:04:58 to 8:05:02 skips the exact second yet still spans 8:05:00.
        QTest::newRow("segundo salteado") << "8:5" << "Entrada" << en(8, 4, 58) << en(8, 5, 2) << true;
        QTest::newRow("ya pasada") << "8:5" << "Entrada" << en(8, 5, 2) << en(8, 5, 3) << false;
        QTest::newRow("todavia no") << "8:5" << "Entrada" << en(8, 4, 0) << en(8, 4, 59) << false;
        QTest::newRow("medianoche") << "00:00" << "Turno noche" << en(23, 59, 59) << en(0, 0, 0, 1) << true;
        // An empty message means a free row, which never rings even at its time.
        QTest::newRow("limpia a medianoche") << "00:00" << "" << en(23, 59, 59) << en(0, 0, 0, 1) << false;
        QTest::newRow("limpia a su hora") << "8:5" << "" << en(8, 4, 59) << en(8, 5, 0) << false;
        // A two-hour gap spans 8:05 but rings nothing, so a long gap is not treated as passing the
        // time.
        QTest::newRow("horas dormida") << "8:5" << "Entrada" << en(7, 0, 0) << en(9, 0, 0) << false;
        // A clock moved back over 8:05 does not ring.
        QTest::newRow("reloj atrasado") << "8:5" << "Entrada" << en(8, 6, 0) << en(8, 5, 0) << false;
    }

    void revisionDelMenu()
    {
        QFETCH(QString, hora);
        QFETCH(QString, mensaje);
        QFETCH(QDateTime, alAbrir);
        QFETCH(QDateTime, alRevisar);
        QFETCH(bool, suena);
        AppTemporal app;
        // Set to true so the Timer1 tick below returns with any bell window open for the checks;
        // the next case sets it false to make the window wait on the user.
        Pantallas::fijarSinEspera(true);
        fijarAlarma(6, hora, mensaje);
        // Order matters: the moment set before MenuPrinc is built is the previous check; the one
        // set after is the check the tick makes.
        ponerReloj(alAbrir);
        MenuPrinc menu;
        ponerReloj(alRevisar);
        tic(&menu, "Timer1");
        // The menu's clock label shows the moment of the check.
        QCOMPARE(control<QLabel>(&menu, "HoraKOLMO")->text(), alRevisar.time().toString(QStringLiteral("HH:mm:ss")));
        QCOMPARE(ventanasAlarma().size(), suena ? 1 : 0);
        if (suena) {
            // Bell 6 is the one with a message: the window rings it, not the editor.
            QCOMPARE(control<QLabel>(ventanasAlarma()[0], "Mensaje")->text(), mensaje);
            QCOMPARE(ventanasAlarma(true).size(), 1);
        }
    }

    // The bell window waits on the user as it does in the office, and the
    // menu's clock keeps running behind it.
    void elRelojSigueConElTimbreAbierto()
    {
        AppTemporal app;
        // False so the ringing window waits on the user; it is set back to true below so later
        // cases do not wait.
        Pantallas::fijarSinEspera(false);
        fijarAlarma(1, QStringLiteral("10:00"), QStringLiteral("Recreo"));
        const QDate d(2026, 3, 2);
        ponerReloj(QDateTime(d, QTime(9, 59, 59)));
        MenuPrinc menu;
        menu.show();
        ponerReloj(QDateTime(d, QTime(10, 0, 0)));
        auto* hora = control<QLabel>(&menu, "HoraKOLMO");
        QString sonando;
        QStringList vistas;
        // Runs once the modal bell window opens; moving the clock and waiting for the label proves
        // Timer1 keeps ticking behind the modal.
        alAbrirseModal([&](QWidget* ventana) {
            sonando = control<QLabel>(ventana, "Mensaje")->text();
            for (const QTime& t : {QTime(10, 0, 2), QTime(10, 0, 4)}) {
                ponerReloj(QDateTime(d, t));
                const QString esperada = t.toString(QStringLiteral("HH:mm:ss"));
                // The answer still closes the window when the clock lags.
                if (!esperarHasta([&] { return hora->text() == esperada; }))
                    QTest::qFail(qPrintable(QStringLiteral("el reloj no muestra %1").arg(esperada)), __FILE__, __LINE__);
                vistas << hora->text();
            }
            clic(ventana, "cmdAceptar");
        });
        // Waits up to 15 seconds for the callback to read the message and for the window to close.
        QTRY_VERIFY_WITH_TIMEOUT(!sonando.isEmpty() && ventanasAlarma().isEmpty(), 15000);
        Pantallas::fijarSinEspera(true);
        QCOMPARE(sonando, QStringLiteral("Recreo"));
        QCOMPARE(vistas, (QStringList{"10:00:02", "10:00:04"}));
    }

    // A bell due while the editor is open rings above it; the editor keeps its
    // edit and outlives the ringing; a second bell waits for the first.
    void elEditorQuedaMientrasSuena()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        fijarAlarma(1, QStringLiteral("10:00"), QStringLiteral("Recreo"));
        // Two bells due at the same second.
        fijarAlarma(2, QStringLiteral("10:00"), QStringLiteral("Merienda"));
        ponerReloj(QDateTime(QDate(2026, 3, 2), QTime(9, 59, 0)));
        MenuPrinc menu;
        QWidget* editor = abrirAlarma(true);
        PantallaLista p(editor, QStringLiteral("ListView1"), QStringLiteral("Frame1"), Cajas);
        // The editor is left mid-entry with a new line open in its panel.
        clic(editor, "BarraAlarm(1)");
        p.llenar({"Salida", "", "12", "30"});

        ponerReloj(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        // Both bells are due, but only one ringing window opens; the other count is the editor.
        tic(&menu, "Timer1");
        QCOMPARE(ventanasAlarma().size(), 2);
        QCOMPARE(ventanasAlarma(true).size(), 1);
        QWidget* timbre = ventanasAlarma(true)[0];
        QCOMPARE(control<QLabel>(timbre, "Mensaje")->text(), QStringLiteral("Recreo"));
        // Ticking the editor's own Timer2 250 times neither closes it nor touches the ringing
        // window.
        tic(editor, "Timer2", 250);
        ponerReloj(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 1)));
        // A check while Recreo rings opens no window for Merienda.
        tic(&menu, "Timer1");
        QCOMPARE(ventanasAlarma().size(), 2);
        QCOMPARE(ventanasAlarma(true), QList<QWidget*>{timbre});

        // 201 ticks close the first bell, as the bell closes itself after 200.
        tic(timbre, "Timer2", 201);
        ponerReloj(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 31)));
        // At the next check the waiting bell rings even though its time has passed.
        tic(&menu, "Timer1");
        QCOMPARE(ventanasAlarma().size(), 2);
        QCOMPARE(ventanasAlarma(true).size(), 1);
        QCOMPARE(control<QLabel>(ventanasAlarma(true)[0], "Mensaje")->text(), QStringLiteral("Merienda"));
        clic(ventanasAlarma(true)[0], "cmdAceptar");
        // Only the editor is left, still open.
        QCOMPARE(ventanasAlarma(), QList<QWidget*>{editor});

        QVERIFY(p.enPanel());
        QCOMPARE(p.valores(), QStringList({"Salida", "", "12", "30"}));
        clic(editor, "cmdAsignar");
        // The kept entry saves to row 3, the lowest free id; ActivAlarm was never pressed, so
        // activo is 0.
        QCOMPARE(filaAlarma(3), QStringList({"3", "12:30", "Salida", "", "0", "0"}));
        QVERIFY(app.mensajes.isEmpty());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp.
KOLMO_TEST_MAIN(PruebasAlarma)
#include "tst_alarma.moc"
