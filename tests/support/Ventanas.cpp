#include "Ventanas.h"

#include "EntradaReal.h"
#include "Fixture.h"

#include "common/pantallas/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

namespace {

// Notes the close request the window gets.
class OidoCierre : public QObject {
public:
    bool llego = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Close)
            llego = true;
        return QObject::eventFilter(objeto, evento);
    }
};

xcb_atom_t atomo(xcb_connection_t* x, const char* nombre)
{
    const xcb_intern_atom_cookie_t pedido = xcb_intern_atom(x, 0, uint16_t(strlen(nombre)), nombre);
    xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(x, pedido, nullptr);
    const xcb_atom_t a = respuesta ? respuesta->atom : XCB_ATOM_NONE;
    free(respuesta);
    return a;
}

// The window the X server sends the keys to.
xcb_window_t focoDelServidor(xcb_connection_t* x)
{
    xcb_get_input_focus_reply_t* respuesta = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const xcb_window_t foco = respuesta ? respuesta->focus : XCB_WINDOW_NONE;
    free(respuesta);
    return foco;
}

xcb_connection_t* conexionX()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
}

// What the close button of the title bar does on an X desktop: the window
// manager is asked to close the window and sends it the close request.
// False where no window manager draws the title bar.
bool pedirAlGestor(QWidget* ventana)
{
    xcb_connection_t* x = conexionX();
    if (!x)
        return false;
    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = xcb_window_t(ventana->windowHandle()->winId());
    pedido.type = atomo(x, "_NET_CLOSE_WINDOW");
    pedido.data.data32[0] = XCB_CURRENT_TIME;
    // From a pager or the desktop itself: the user's own request.
    pedido.data.data32[1] = 2;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&pedido));
    xcb_flush(x);
    return true;
}

QString nombreDe(const QWidget* ventana)
{
    return ventana->objectName().isEmpty() ? QString::fromLatin1(ventana->metaObject()->className())
                                           : ventana->objectName();
}

// The modal window that keeps this one from the keyboard: none when this
// is that one or one of its own, or the modal stands on other windows only.
QWidget* modalEncima(QWidget* ventana)
{
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w = ventana; w && modal; w = w->parentWidget()) {
        if (w == modal)
            return nullptr;
    }
    if (!modal || modal->windowModality() != Qt::WindowModal)
        return modal;
    for (QWidget* w = modal->parentWidget(); w; w = w->parentWidget()) {
        if (w->window() == ventana)
            return modal;
    }
    return nullptr;
}

}

void activar(QWidget* ventana)
{
    ventana->show();
    if (!tomarElTeclado(ventana))
        QTest::qFail(qPrintable(QStringLiteral("%1 no toma el teclado: %2").arg(nombreDe(ventana), sinElTeclado(ventana))),
                     __FILE__, __LINE__);
}

bool tomarElTeclado(QWidget* ventana)
{
    if (tieneElTeclado(ventana))
        return true;
    if (modalEncima(ventana))
        return false;
    // Until the desktop gives it the keyboard: a dialog over another one
    // shares its activation, so the toolkit's own wait would end at once. A
    // request the desktop drops (a window it maps meanwhile takes the
    // keyboard) is made again each second, not waited on to the end.
    ventana->activateWindow();
    QElapsedTimer pedido;
    pedido.start();
    esperarHasta([ventana, &pedido] {
        if (tieneElTeclado(ventana) || modalEncima(ventana))
            return true;
        if (pedido.hasExpired(1000)) {
            ventana->activateWindow();
            pedido.restart();
        }
        return false;
    });
    return tieneElTeclado(ventana);
}

QString sinElTeclado(QWidget* ventana)
{
    if (QWidget* modal = modalEncima(ventana))
        return QStringLiteral("%1, modal, está encima").arg(nombreDe(modal));
    QWidget* activa = QApplication::activeWindow();
    return activa && activa != ventana ? QStringLiteral("lo tiene %1").arg(nombreDe(activa))
                                       : QStringLiteral("el escritorio no se lo da");
}

void teclear(QWidget* ventana, int tecla)
{
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : ventana, Qt::Key(tecla));
}

void cerrarPor(QWidget* ventana, const QString& camino, const QString& boton)
{
    if (camino == Cierre::Boton) {
        clicConMouse(ventana, boton);
    } else if (camino == Cierre::Esc) {
        activar(ventana);
        teclear(ventana, Qt::Key_Escape);
    } else {
        cerrarPorLaBarra(ventana);
    }
}

bool tieneElTeclado(QWidget* ventana)
{
    return QGuiApplication::focusWindow() == ventana->windowHandle() && tecladoEnElPrograma();
}

bool tecladoEnElPrograma()
{
    QWindow* foco = QGuiApplication::focusWindow();
    if (!foco)
        return false;
    xcb_connection_t* x = conexionX();
    return !x || focoDelServidor(x) == xcb_window_t(foco->winId());
}

bool deVueltaEn(QWidget* control)
{
    return esperarHasta([control] { return tieneElTeclado(control->window()) && QApplication::focusWidget() == control; });
}

QString nombreDelFoco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nada");
}

void cerrarPorLaBarra(QWidget* ventana)
{
    OidoCierre oido;
    const QString nombre = ventana->objectName();
    QPointer<QWidget> vigilada(ventana);
    ventana->installEventFilter(&oido);
    if (!pedirAlGestor(ventana))
        ventana->windowHandle()->close();
    QVERIFY2(esperarHasta([&] { return oido.llego || vigilada.isNull(); }),
             qPrintable(QStringLiteral("%1 no recibe el cierre de la barra de título").arg(nombre)));
    if (vigilada)
        vigilada->removeEventFilter(&oido);
}

ContestadorReal::ContestadorReal(const QString& camino, bool teclasReales) : camino_(camino), teclasReales_(teclasReales)
{
    Mensajes::instalarContestador({});
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this] { contestar(); });
    reloj_.start();
}

ContestadorReal::~ContestadorReal()
{
    reloj_.stop();
}

QStringList ContestadorReal::textos() const
{
    QStringList dichos;
    for (const Mensajes::Mensaje& m : vistos)
        dichos << m.texto;
    return dichos;
}

void ContestadorReal::contestar()
{
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja || !caja->isVisible() || respondidas_.contains(caja))
        return;
    // Answering waits on the desktop: no second answer to the same box meanwhile.
    respondidas_ << caja;
    vistos << Mensajes::Mensaje{caja->text(), caja->windowTitle(), caja->icon(), caja->standardButtons()};
    // From a timer of its own, so that a box opening while this one is
    // answered is seen and answered too.
    QTimer::singleShot(0, caja, [this, caja] { responder(caja); });
}

void ContestadorReal::responder(QMessageBox* caja)
{
    // A person answers once the box has the keyboard, which the desktop
    // gives it some time after the program shows it.
    QVERIFY2(esperarHasta([caja] { return tieneElTeclado(caja); }),
             qPrintable(QStringLiteral("\"%1\" no toma el teclado").arg(caja->text())));
    if (camino_ == Cierre::Barra)
        cerrarPorLaBarra(caja);
    else if (camino_ == Cierre::Cancelar)
        Real::clic(caja->button(QMessageBox::Cancel));
    else if (camino_ == Cierre::No)
        Real::clic(caja->button(QMessageBox::No));
    else if (teclasReales_)
        Real::teclas(QLatin1String(camino_ == Cierre::Esc ? "Escape" : "Return"));
    else
        teclear(caja, camino_ == Cierre::Esc ? Qt::Key_Escape : Qt::Key_Return);
}

bool contestado(const ContestadorReal& contestador)
{
    return esperarHasta([&contestador] {
        return !contestador.vistos.isEmpty() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
            && tecladoEnElPrograma();
    });
}

EscritorioDemorado::EscritorioDemorado(Cuando cuando)
{
    demora_.setSingleShot(true);
    demora_.setInterval(500);
    connect(&demora_, &QTimer::timeout, this, &EscritorioDemorado::seguir);
    if (cuando == Ya)
        parar();
    else
        qApp->installEventFilter(this);
}

EscritorioDemorado::~EscritorioDemorado()
{
    seguir();
}

bool EscritorioDemorado::presente()
{
    return qEnvironmentVariableIntValue("KOLMO_GESTOR") > 0;
}

bool EscritorioDemorado::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool respuesta = evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress;
    // The answer has reached the box once the window manager let the press
    // through: stopped sooner, it would keep the click itself.
    if (!usado_ && respuesta && evento->spontaneous() && objeto->isWidgetType()
        && qobject_cast<QMessageBox*>(static_cast<QWidget*>(objeto)->window()))
        parar();
    return QObject::eventFilter(objeto, evento);
}

void EscritorioDemorado::parar()
{
    usado_ = true;
    parado_ = presente() && ::kill(qEnvironmentVariableIntValue("KOLMO_GESTOR"), SIGSTOP) == 0;
    demora_.start();
}

void EscritorioDemorado::seguir()
{
    if (parado_)
        ::kill(qEnvironmentVariableIntValue("KOLMO_GESTOR"), SIGCONT);
    parado_ = false;
}

int anchoParaLaLeyenda(const QString& titulo)
{
    const QString& programa = Mensajes::TituloAplicacion;
    const QString leyenda =
        titulo.isEmpty() || titulo == programa ? programa : titulo + QStringLiteral(" — ") + programa;
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    const QFontMetrics medida(letra);
    return medida.horizontalAdvance(leyenda) + 4 * 2 * medida.height();
}
