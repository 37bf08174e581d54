/*
 * Runs a subclass's work once, the first time the screen is shown, while a 60-tick bar and a
 * percentage label follow it. showEvent queues correr through the event loop. correr marks the
 * run, calls ejecutar, and ejecutar walks the ticks through recorrer. done and closeEvent check
 * corriendo_ and only note the request in cierrePendiente_. correr carries that request out after
 * ejecutar returns, and only if the screen still exists.
 */
#include "shell/PantallaProgreso.h"

#include "common/pantallas/ConAviso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

PantallaProgreso::PantallaProgreso(const QString& nombre, const QString& textoEtiqueta, double puntosEtiqueta,
                                   const QString& prefijo, QWidget* parent)
    : Pantalla(nombre, parent), prefijo_(prefijo)
{
    raiz = new QVBoxLayout(this);
    Label1 = new QLabel(textoEtiqueta, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(puntosEtiqueta);
    letra.setBold(true);
    letra.setItalic(true);
    Label1->setFont(letra);
    raiz->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The range 0..59 gives the 60 ticks that recorrer walks through, since it includes both ends.
    ProgressBar1->setRange(0, 59);
    ProgressBar1->setValue(0);
    ProgressBar1->setMinimumWidth(320);
    raiz->addWidget(ProgressBar1);
}

void PantallaProgreso::showEvent(QShowEvent* event)
{
    Pantalla::showEvent(event);
    // activada_ stays true, so showing the screen again after a hide does not start a second run.
    if (activada_)
        return;
    activada_ = true;
    CentrarFormulario(this);
    // Runs from the event loop once the window is on screen.
    QMetaObject::invokeMethod(this, conAviso(this, &PantallaProgreso::correr), Qt::QueuedConnection);
}

void PantallaProgreso::correr()
{
    // ejecutar may pump events that destroy the screen; viva then becomes null, and no member is
    // touched after that.
    QPointer<PantallaProgreso> viva(this);
    corriendo_ = true;
    ejecutar();
    if (!viva)
        return;
    corriendo_ = false;
    if (cierrePendiente_)
        close();
}

bool PantallaProgreso::recorrer(const std::function<void(int)>& paso)
{
    const int minimo = ProgressBar1->minimum();
    const int maximo = ProgressBar1->maximum();
    QPointer<PantallaProgreso> viva(this);
    for (int i = minimo; i <= maximo; ++i) {
        paso(i);
        // The percentage is taken against the maximum: tick 0 shows 0, tick 30 of 59 rounds 50.8
        // to 51, and tick 59 shows 100.
        Label1->setText(prefijo_ + QString::number(qRound(i * 100.0 / ProgressBar1->maximum()))
                        + QStringLiteral(" % Completado"));
        // This lets the window repaint and take input between ticks; the screen can be destroyed
        // here, which the next check catches before the bar is touched.
        QApplication::processEvents();
        if (!viva)
            return false;
        ProgressBar1->setValue(i);
        emit avanzo(i);
    }
    return true;
}

void PantallaProgreso::done(int result)
{
    if (corriendo_) {
        cierrePendiente_ = true;
        return;
    }
    Pantalla::done(result);
}

void PantallaProgreso::closeEvent(QCloseEvent* event)
{
    if (corriendo_) {
        cierrePendiente_ = true;
        event->ignore();
        return;
    }
    Pantalla::closeEvent(event);
}
