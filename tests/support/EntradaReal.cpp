#include "EntradaReal.h"

#include "Fixture.h"

#include <QAbstractItemView>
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

namespace {

// Once the server has made the input, a round trip on the program's own
// connection: every event the input caused is read ahead of its answer.
void alcanzarAlServidor()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* x = x11 ? x11->connection() : nullptr)
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void xdotool(const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(QStringLiteral("xdotool"), argumentos);
    const bool hecho = proceso.waitForFinished(qMax(1, tiempoRestante())) && proceso.exitStatus() == QProcess::NormalExit
        && proceso.exitCode() == 0;
    QVERIFY2(hecho, qPrintable(QStringLiteral("xdotool %1: %2").arg(argumentos.join(QLatin1Char(' ')),
                                                                       QString::fromLocal8Bit(proceso.readAllStandardError()))));
    alcanzarAlServidor();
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
    xdotool(irA(control, donde) << QStringLiteral("click") << QStringLiteral("1"));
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
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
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
