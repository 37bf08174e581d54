/*
 * Supports the GUI tests. AppTemporal sets up a throwaway application folder with open databases,
 * records every message box and answers it from a queue, and on destruction deletes leftover named
 * windows and resets the program's global state. The free functions drive widgets as a user does,
 * giving focus by a click or by Tab and sending keys only to the focus widget, and they fail the
 * test when that path fails. Waits are bounded by a time budget taken from the environment and
 * counted from program load. ejecutarPruebas fixes the platform and the timeouts, builds the
 * QApplication and hands the test object to QtTest.
 */
#include "Fixture.h"
#include "Ventanas.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/Programa.h"
#include "shell/Inicio.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <limits>

namespace {

// Started as the program loads: its time counts from there.
const QElapsedTimer inicioDelPrograma = [] {
    QElapsedTimer reloj;
    reloj.start();
    return reloj;
}();

// The program's ctest TIMEOUT, and QtTest's time for one function (five
// minutes unless told), in milliseconds: a wait ends before either.
qint64 tiempoDelPrograma()
{
    bool dada = false;
    const qint64 funcion = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &dada);
    const qint64 porFuncion = dada && funcion > 0 ? funcion : 5 * 60 * 1000;
    // dada is reused for this read. For example, with QTEST_FUNCTION_TIMEOUT unset and
    // KOLMO_TIEMPO=120, porFuncion is 300000 and the result is min(120000, 300000) = 120000. A
    // variable that is unset or not positive falls back to porFuncion.
    const qint64 segundos = qEnvironmentVariableIntValue("KOLMO_TIEMPO", &dada);
    return dada && segundos > 0 ? qMin(segundos * 1000, porFuncion) : porFuncion;
}

}

AppTemporal::AppTemporal(bool abrir)
{
    // Reset first, as the destructor does last, so each AppTemporal starts from the same global
    // state.
    Module1::reiniciar();
    FijarDirectorioAplicacion(dir_.path());
    atenderMensajes();
    // Each call to the terminator only increments terminaciones.
    FijarTerminador([this] { ++terminaciones; });
    if (abrir) {
        // The folder is prepared before the two databases open on paths inside it.
        Inicio::prepararCarpetaAplicacion();
        Module1::BaseDatos.open(RutaBaseAplicacion());
        Module1::BaseImpresion.open(Inicio::rutaBaseImpresion());
        Module1::CarpetaTrabajo = dir_.path();
    }
}

void AppTemporal::atenderMensajes()
{
    Mensajes::instalarContestador([this](const Mensajes::Mensaje& m) {
        mensajes << m;
        // Queued answers are used first, one per message in order. Escape becomes the box's own
        // escape button, and a box without one stops the run with qFatal.
        if (!respuestas.isEmpty()) {
            const QMessageBox::StandardButton respuesta = respuestas.takeFirst();
            if (respuesta != QMessageBox::Escape)
                return respuesta;
            const QMessageBox::StandardButton escape = Mensajes::botonDeEscape(m.botones);
            if (escape == QMessageBox::NoButton)
                qFatal("Esc no cierra \"%s\"", qPrintable(m.texto));
            return escape;
        }
        // With the queue empty, the answer is the first of Ok, Yes, No, Cancel that the box
        // offers, so a Yes/No box gets Yes. It is Ok when none of these is offered.
        for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                              QMessageBox::Cancel}) {
            if (m.botones.testFlag(b))
                return b;
        }
        return QMessageBox::Ok;
    });
}

AppTemporal::~AppTemporal()
{
    // Closing one screen may open another (a menu it came from), at once or
    // by a queued call: that screen still belongs to this test.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        // Deferred deletions run before the scan so windows already closing are gone. Up to five
        // rounds catch screens that open as others close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QList<QPointer<QWidget>> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Only named top-level widgets are deleted; unnamed ones and Qt's own qt_ ones are
            // left.
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                ventanas << w;
        }
        if (ventanas.isEmpty())
            break;
        // Deleting one window may delete others it owns.
        for (const QPointer<QWidget>& w : ventanas)
            delete w.data();
    }
    // Once the windows are gone, the answerer, the terminator, the folder and the Pantallas wait
    // setting go back to their defaults.
    Module1::reiniciar();
    Mensajes::instalarContestador({});
    FijarTerminador({});
    FijarDirectorioAplicacion(QString());
    Pantallas::fijarSinEspera(false);
}

QString AppTemporal::ruta(const QString& relativa) const
{
    return dir_.filePath(relativa);
}

QStringList AppTemporal::textosMensajes() const
{
    QStringList textos;
    for (const Mensajes::Mensaje& m : mensajes)
        textos << m.texto;
    return textos;
}

QWidget* control(QWidget* raiz, const QString& nombre)
{
    // A null root counts as a missing control and stops the run with qFatal.
    QWidget* w = raiz ? raiz->findChild<QWidget*>(nombre) : nullptr;
    if (!w)
        qFatal("No se encuentra el control %s", qPrintable(nombre));
    return w;
}

void clic(QWidget* raiz, const QString& nombre)
{
    // A control that exists but is not a button casts to null and stops the run.
    auto* boton = control<QAbstractButton>(raiz, nombre);
    if (!boton)
        qFatal("%s no es un botón", qPrintable(nombre));
    boton->click();
}

void clicConMouse(QWidget* raiz, const QString& nombre)
{
    auto* boton = control<QAbstractButton>(raiz, nombre);
    // A missing, hidden or disabled button fails the test and returns without a click.
    QVERIFY2(boton && boton->isVisible() && boton->isEnabled(), qPrintable(nombre));
    QTest::mouseClick(boton, Qt::LeftButton);
}

static bool tieneElFoco(QWidget* w)
{
    QWidget* foco = QApplication::focusWidget();
    // Focus counts when it is on w, on its focus proxy, on a widget inside w, or on a widget that
    // contains w.
    return foco && (foco == w || foco == w->focusProxy() || w->isAncestorOf(foco) || foco->isAncestorOf(w));
}

// The user brings the window to the front first; a window under a modal one
// cannot come.
static bool activarVentana(QWidget* w)
{
    return tomarElTeclado(w->window());
}

static QString noSeActiva(QWidget* w)
{
    return QStringLiteral("%1 no se activa: %2").arg(w->window()->objectName(), sinElTeclado(w->window()));
}

QWidget* mostrarEnOficina(QWidget* w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->resize(1366, 768);
    activar(w);
    return w;
}

void enfocar(QWidget* w)
{
    QVERIFY2(activarVentana(w), qPrintable(noSeActiva(w)));
    QWidget* ventana = w->window();
    // The click goes to the topmost child at w's centre, in that child's own coordinates, so a
    // widget covering w takes it as a real click would. With nothing there, the window itself is
    // clicked.
    const QPoint enVentana = w->mapTo(ventana, w->rect().center());
    QWidget* bajoElClic = ventana->childAt(enVentana);
    if (!bajoElClic)
        bajoElClic = ventana;
    QTest::mouseClick(bajoElClic, Qt::LeftButton, Qt::NoModifier, bajoElClic->mapFrom(ventana, enVentana));
    QVERIFY2(tieneElFoco(w), qPrintable(QStringLiteral("%1 no toma el foco con un clic").arg(w->objectName())));
}

void clicEnCelda(QTableWidget* grilla, int fila, int columna)
{
    QVERIFY2(activarVentana(grilla), qPrintable(noSeActiva(grilla)));
    const QModelIndex celda = grilla->model()->index(fila, columna);
    // Scrolling first makes visualRect a visible rectangle, so the click lands on the cell.
    grilla->scrollTo(celda);
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, Qt::NoModifier, grilla->visualRect(celda).center());
    QVERIFY2(tieneElFoco(grilla), qPrintable(QStringLiteral("%1 no toma el foco con un clic").arg(grilla->objectName())));
    QCOMPARE(grilla->currentRow(), fila);
    QCOMPARE(grilla->currentColumn(), columna);
}

void tabularHasta(QWidget* w)
{
    QVERIFY2(activarVentana(w), qPrintable(noSeActiva(w)));
    // The bound is one Tab per widget in the window plus one: a window with 20 children gets at
    // most 21 presses. The check afterwards fails if w was never reached.
    const int controles = int(w->window()->findChildren<QWidget*>().size());
    for (int i = 0; i <= controles && !tieneElFoco(w); ++i)
        pulsar(Qt::Key_Tab);
    QVERIFY2(tieneElFoco(w), qPrintable(QStringLiteral("Tab no llega a %1").arg(w->objectName())));
}

void pulsar(Qt::Key tecla, Qt::KeyboardModifiers modificadores)
{
    // Keys go only to the focus widget; with no focus the test fails instead.
    QWidget* foco = QApplication::focusWidget();
    QVERIFY2(foco, "ningún control tiene el foco");
    QTest::keyClick(foco, tecla, modificadores);
}

void teclear(const QString& texto)
{
    for (const QChar c : texto) {
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(foco, "ningún control tiene el foco");
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(foco, Qt::Key_Return);
        } else if (c.unicode() < 128) {
            // An ASCII character goes through QTest's char overload, which derives both the key
            // and the text.
            QTest::keyClick(foco, c.toLatin1());
        } else {
            // The key of a Latin-1 letter is its capital; the text is the letter typed.
            const ushort mayuscula = c.toUpper().unicode();
            // For é, the capital É is U+00C9, within Latin-1, so the key is 0xC9. A letter past
            // U+00FF is sent as Key_unknown carrying its text.
            const auto tecla = mayuscula <= 0xff ? Qt::Key(mayuscula) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, foco, tecla, QString(c), Qt::NoModifier);
        }
    }
}

void escribir(QWidget* raiz, const QString& nombre, const QString& texto)
{
    QWidget* w = control(raiz, nombre);
    auto* c = qobject_cast<QComboBox*>(w);
    // A non-editable combo gets findText's index directly; a text not in it gives -1, which leaves
    // no current item.
    if (c && !c->isEditable()) {
        c->setCurrentIndex(c->findText(texto));
        return;
    }
    if (!c && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QTextEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
        qFatal("%s no acepta texto", qPrintable(nombre));
    enfocar(w);
    // The first key typed replaces the whole text, as when a user types over it.
    pulsar(Qt::Key_A, Qt::ControlModifier);
    // With nothing to type over the selection, Delete removes it.
    if (texto.isEmpty())
        pulsar(Qt::Key_Delete);
    teclear(texto);
}

void asentar()
{
    // Four rounds let chains of queued calls and deletions several steps deep settle.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int tiempoRestante()
{
    const qint64 total = tiempoDelPrograma();
    // A tenth is kept back. With 300000 ms in total and 60000 elapsed: 300000 − 30000 − 60000 =
    // 210000. The result is clamped to 0 once past, and to int's range.
    const qint64 restante = total - total / 10 - inicioDelPrograma.elapsed();
    return int(qBound(qint64(0), restante, qint64(std::numeric_limits<int>::max())));
}

bool esperarHasta(const std::function<bool()>& condicion)
{
    // qWaitFor keeps processing events until the condition holds or the time left runs out.
    if (QTest::qWaitFor(condicion, tiempoRestante()))
        return true;
    // Said once: a wait that follows has no time left, and fails for that.
    static bool dicho = false;
    // dicho is static, so the warning appears at most once per process.
    if (!dicho && tiempoRestante() == 0) {
        dicho = true;
        qWarning("Se acabó el tiempo del programa esperando: lo que espere después falla por eso.");
    }
    return false;
}

void elegirEnLista(QWidget* raiz, const QString& combo, const QString& texto)
{
    auto* c = control<QComboBox>(raiz, combo);
    QVERIFY2(c, qPrintable(combo));
    // The click lands 8 pixels in from the right edge, where the combo's arrow is drawn.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
    auto* lista = c->findChild<QListView*>();
    QVERIFY(lista && lista->isVisible());
    // An empty text picks row 0; a text the combo lacks fails the test.
    const int fila = texto.isEmpty() ? 0 : c->findText(texto);
    QVERIFY2(fila >= 0, qPrintable(texto));
    const QModelIndex i = lista->model()->index(fila, 0);
    lista->scrollTo(i);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
}

void elegir(QWidget* raiz, const QString& combo, const QString& texto)
{
    auto* c = control<QComboBox>(raiz, combo);
    QVERIFY2(c, qPrintable(combo));
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // it is emitted here.
    emit c->activated(i);
}

void alAbrirseModal(std::function<void(QWidget*)> accion)
{
    // Polls every 10 ms. The timer has no parent and deletes itself once a modal widget is active,
    // so accion runs at most once.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, accion] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        accion(modal);
    });
    timer->start();
}

void tic(QWidget* raiz, const QString& timer, int veces)
{
    auto* t = raiz->findChild<QTimer*>(timer);
    QVERIFY(t && t->isActive());
    for (int i = 0; i < veces; ++i) {
        // Emits timeout directly, then delivers queued meta-calls so slots connected through a
        // queue run too.
        QMetaObject::invokeMethod(t, "timeout");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

QString correrHastaParar(const QString& programa, const QStringList& argumentos)
{
    QProcess hijo;
    hijo.start(programa, argumentos);
    // Waits up to 30 s to start and up to 60 s for each chunk of output; a silent minute ends the
    // loop with what was read so far.
    if (!hijo.waitForStarted(30000))
        return QStringLiteral("no arranca");
    QString salida;
    while (!salida.contains(QLatin1String("PARADO")) && !salida.contains(QLatin1String("FIN"))) {
        const bool mas = hijo.waitForReadyRead(60000);
        salida += QString::fromUtf8(hijo.readAllStandardOutput());
        if (!mas)
            break;
    }
    // The child is killed whether it stopped, finished or fell silent.
    hijo.kill();
    hijo.waitForFinished(30000);
    return salida.trimmed();
}

QStringList filaLista(QTreeWidgetItem* fila)
{
    QStringList textos;
    for (int i = 0; i < fila->columnCount(); ++i)
        textos << fila->text(i);
    return textos;
}

QWidget* pantalla(const QString& nombre)
{
    return Pantallas::abierta(nombre);
}

int ejecutarPruebas(int argc, char** argv, QObject* pruebas)
{
    // A platform given in the environment is kept; otherwise the platform is offscreen.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // One function may take what the program may: a wait on a busy desktop
    // ends with the program's time, not sooner by QtTest's.
    if (qEnvironmentVariableIsSet("KOLMO_TIEMPO") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qEnvironmentVariableIntValue("KOLMO_TIEMPO") * 1000));
    // The environment is set before QApplication is built, since the platform is read when it is
    // constructed.
    QApplication app(argc, argv);
    PrepararAplicacion(app);
    return QTest::qExec(pruebas, argc, argv);
}
