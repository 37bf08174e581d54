#include "Ventanas.h"

#include "Fixture.h"

#include "common/pantallas/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

void activar(QWidget* ventana)
{
    ventana->show();
    ventana->activateWindow();
    // A dialog over another one shares its activation, so the wait for it
    // returns at once: wait until the desktop gives it the keyboard.
    [[maybe_unused]] const bool activa =
        QTest::qWaitFor([ventana] { return QGuiApplication::focusWindow() == ventana->windowHandle(); }, 2000);
}

void teclear(QWidget* ventana, int tecla)
{
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : ventana, Qt::Key(tecla));
}

void cerrarPor(QWidget* ventana, const QString& camino, const QString& boton)
{
    if (camino == Cierre::Boton) {
        auto* b = control<QAbstractButton>(ventana, boton);
        QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(boton));
        QTest::mouseClick(b, Qt::LeftButton);
    } else if (camino == Cierre::Esc) {
        activar(ventana);
        teclear(ventana, Qt::Key_Escape);
    } else {
        // The platform window's close is what the title bar's button does.
        ventana->windowHandle()->close();
    }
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
