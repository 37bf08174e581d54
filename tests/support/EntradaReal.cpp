#include "EntradaReal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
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
    const bool hecho = proceso.waitForFinished(10000) && proceso.exitStatus() == QProcess::NormalExit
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

void clic(QWidget* control, QPoint donde)
{
    xdotool(irA(control, donde) << QStringLiteral("click") << QStringLiteral("1"));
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
    QVERIFY2(QTest::qWaitFor([lista] { return lista->isVisible(); }), qPrintable(caja->objectName()));
    // The open list takes no release until a double click's time has passed
    // since it opened, so that the press that opened it picks nothing.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QModelIndex entrada = lista->model()->index(fila, caja->modelColumn(), lista->rootIndex());
    lista->scrollTo(entrada);
    clic(lista->viewport(), lista->visualRect(entrada).center());
}

}
