#include "EntradaReal.h"

#include "Fixture.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

xcb_connection_t* conexionX()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Once the server has made the input, a round trip on the program's own
// connection: every event the input caused is read ahead of its answer.
void alcanzarAlServidor()
{
    if (xcb_connection_t* x = conexionX())
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A busy machine may hold a key down between xdotool's press and release
// longer than the server's repeat delay, which would type it again: the
// tests' display never repeats a key. Done before the first input.
void sinRepeticion()
{
    static bool hecho = false;
    xcb_connection_t* x = conexionX();
    if (!x || std::exchange(hecho, true))
        return;
    const uint32_t apagada = XCB_AUTO_REPEAT_MODE_OFF;
    xcb_change_keyboard_control(x, XCB_KB_AUTO_REPEAT_MODE, &apagada);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

void xdotool(const QStringList& argumentos)
{
    sinRepeticion();
    QProcess proceso;
    proceso.start(QStringLiteral("xdotool"), argumentos);
    const bool hecho = proceso.waitForFinished(qMax(1, tiempoRestante())) && proceso.exitStatus() == QProcess::NormalExit
        && proceso.exitCode() == 0;
    QVERIFY2(hecho, qPrintable(QStringLiteral("xdotool %1: %2").arg(argumentos.join(QLatin1Char(' ')),
                                                                       QString::fromLocal8Bit(proceso.readAllStandardError()))));
    alcanzarAlServidor();
}

// The mouse buttons released over the program's windows, as the X server
// tells the program: in the core protocol, or in XInput 2's as the master
// pointer's. XInput 2 also tells the XTEST device's own, at once, while the
// window manager still holds the press.
class Soltados : public QAbstractNativeEventFilter {
public:
    quint64 cuenta = 0;

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override
    {
        if (tipo == "xcb_generic_event_t" && soltado(static_cast<const xcb_generic_event_t*>(mensaje)))
            ++cuenta;
        return false;
    }

private:
    // XInput 2's button release, and where its device and the device it
    // came from are (after the full sequence number the library inserts).
    static constexpr uint16_t XiSoltado = 5;
    static constexpr int EnDispositivo = 10;
    static constexpr int EnOrigen = 56;

    static bool soltado(const xcb_generic_event_t* evento)
    {
        const uint8_t clase = evento->response_type & 0x7f;
        if (clase == XCB_BUTTON_RELEASE)
            return true;
        const auto* generico = reinterpret_cast<const xcb_ge_generic_event_t*>(evento);
        if (clase != XCB_GE_GENERIC || generico->extension != xinput() || generico->event_type != XiSoltado)
            return false;
        const auto* bytes = reinterpret_cast<const char*>(evento);
        uint16_t dispositivo = 0;
        uint16_t origen = 0;
        std::memcpy(&dispositivo, bytes + EnDispositivo, sizeof dispositivo);
        std::memcpy(&origen, bytes + EnOrigen, sizeof origen);
        return dispositivo != origen;
    }

    static uint8_t xinput()
    {
        static const uint8_t codigo = [] {
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            xcb_connection_t* x = x11 ? x11->connection() : nullptr;
            const char nombre[] = "XInputExtension";
            xcb_query_extension_reply_t* r =
                x ? xcb_query_extension_reply(x, xcb_query_extension(x, sizeof nombre - 1, nombre), nullptr) : nullptr;
            const uint8_t c = r && r->present ? r->major_opcode : 0;
            free(r);
            return c;
        }();
        return codigo;
    }
};

quint64 botonesSoltados()
{
    static Soltados soltados;
    static const bool oyendo = [] {
        qApp->installNativeEventFilter(&soltados);
        return true;
    }();
    Q_UNUSED(oyendo);
    return soltados.cuenta;
}

// Input that ends by releasing a button is taken in once the release has
// come: the window manager holds each press on a window until it has
// focused it, however long a busy one takes, so a round trip is not enough.
void hastaSoltar(const QStringList& argumentos)
{
    const quint64 antes = botonesSoltados();
    xdotool(argumentos);
    QVERIFY2(esperarHasta([antes] { return botonesSoltados() > antes; }),
             qPrintable(QStringLiteral("xdotool %1: el programa no recibe el botón soltado").arg(argumentos.join(QLatin1Char(' ')))));
}

QStringList irA(QWidget* control, QPoint donde)
{
    if (donde.x() < 0)
        donde = control->rect().center();
    const QPoint global = control->mapToGlobal(donde);
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

}

namespace Real {

// Where the style draws a part of the scroll bar, in the bar's own coordinates.
QRect parteDe(const QScrollBar* barra, QStyle::SubControl parte)
{
    QStyleOptionSlider opcion;
    opcion.initFrom(barra);
    opcion.subControls = QStyle::SC_All;
    opcion.orientation = barra->orientation();
    if (barra->orientation() == Qt::Horizontal)
        opcion.state |= QStyle::State_Horizontal;
    opcion.minimum = barra->minimum();
    opcion.maximum = barra->maximum();
    opcion.sliderPosition = barra->sliderPosition();
    opcion.sliderValue = barra->value();
    opcion.singleStep = barra->singleStep();
    opcion.pageStep = barra->pageStep();
    opcion.upsideDown = barra->invertedAppearance();
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcion, parte, barra);
}

void clic(QWidget* control, QPoint donde)
{
    hastaSoltar(irA(control, donde) << QStringLiteral("click") << QStringLiteral("1"));
}

void dobleClic(QWidget* control, QPoint donde)
{
    const int intervalo = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(60000);
    clic(control, donde);
    clic(control, donde);
    QApplication::setDoubleClickInterval(intervalo);
}

void arrastrar(QWidget* control, QPoint desde, QPoint hasta)
{
    xdotool(irA(control, desde) << QStringLiteral("mousedown") << QStringLiteral("1"));
    xdotool(irA(control, hasta));
    hastaSoltar({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void rueda(QWidget* control, int muescas)
{
    xdotool(irA(control, QPoint(-1, -1)) << QStringLiteral("click") << QStringLiteral("--repeat")
                                         << QString::number(qAbs(muescas))
                                         << QLatin1String(muescas < 0 ? "5" : "4"));
}

void desplazar(QTableView* grilla, const QString& via)
{
    QScrollBar* barra = grilla->verticalScrollBar();
    QHeaderView* titulos = grilla->horizontalHeader();
    const int columna = grilla->currentIndex().column();
    const QPoint borde(titulos->sectionViewportPosition(columna) + titulos->sectionSize(columna) - 1,
                       titulos->viewport()->height() / 2);
    const int valor = barra->value();
    const int ancho = titulos->sectionSize(columna);
    if (via == QLatin1String("rueda"))
        rueda(grilla->viewport(), -1);
    else if (via == QLatin1String("flecha"))
        clic(barra, parteDe(barra, QStyle::SC_ScrollBarAddLine).center());
    else if (via == QLatin1String("canal"))
        clic(barra, parteDe(barra, QStyle::SC_ScrollBarAddPage).center());
    else if (via == QLatin1String("arrastre"))
        arrastrar(barra, parteDe(barra, QStyle::SC_ScrollBarSlider).center(),
                  QPoint(barra->width() / 2, barra->height() - 1));
    else if (via == QLatin1String("borde"))
        clic(titulos->viewport(), borde);
    else if (via == QLatin1String("ancho"))
        arrastrar(titulos->viewport(), borde, borde + QPoint(40, 0));
    else
        QFAIL(qPrintable(via));
    // On a busy machine the toolkit may hear the input after the round trip:
    // done once it shows. A click on a border shows nothing.
    if (via != QLatin1String("borde"))
        QVERIFY2(esperarHasta([&] { return barra->value() != valor || titulos->sectionSize(columna) != ancho; }),
                 qPrintable(via));
}

void esquina(QAbstractScrollArea* area)
{
    const QScrollBar* vertical = area->verticalScrollBar();
    const QScrollBar* horizontal = area->horizontalScrollBar();
    QVERIFY(vertical->isVisible() && horizontal->isVisible());
    const int x = vertical->mapTo(area, QPoint(vertical->width() / 2, 0)).x();
    const int y = horizontal->mapTo(area, QPoint(0, horizontal->height() / 2)).y();
    clic(area, QPoint(x, y));
}

void teclas(const QString& nombres)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + nombres.split(QLatin1Char(' ')));
}

void escribir(const QString& texto)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), texto});
}

void elegirConMouse(QComboBox* caja, int fila)
{
    clic(caja, QPoint(caja->width() - 8, caja->height() / 2));
    QAbstractItemView* lista = caja->view();
    QVERIFY2(esperarHasta([lista] { return lista->isVisible(); }), qPrintable(caja->objectName()));
    // The open list takes no release until a double click's time has passed
    // since it opened, so that the press that opened it picks nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex entrada = lista->model()->index(fila, caja->modelColumn(), lista->rootIndex());
    lista->scrollTo(entrada);
    clic(lista->viewport(), lista->visualRect(entrada).center());
}

}
