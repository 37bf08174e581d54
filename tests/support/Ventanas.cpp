#include "Ventanas.h"

#include "Fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

void activar(QWidget* ventana)
{
    ventana->show();
    ventana->activateWindow();
    [[maybe_unused]] const bool activa = QTest::qWaitForWindowActive(ventana);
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
