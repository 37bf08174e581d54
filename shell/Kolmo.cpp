#include "shell/Kolmo.h"

#include "shell/Inicio.h"
#include "shell/MenuPrinc.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

Kolmo::Kolmo(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Kolmo"));
    setWindowTitle(QStringLiteral("Kolmo"));
    area_ = new QMdiArea(this);
    setCentralWidget(area_);
}

bool Kolmo::cargar()
{
    const Inicio::Resultado inicio = Inicio::arrancar();
    if (!inicio.seguir)
        return false;
    menu_ = new MenuPrinc;
    if (inicio.modoLocal)
        menu_->mostrarModoLocal();
    ventanaMenu_ = area_->addSubWindow(menu_, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                  | Qt::WindowCloseButtonHint);
    ventanaMenu_->setAttribute(Qt::WA_DeleteOnClose);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* ventana) {
        if (ventana && ventana == ventanaMenu_)
            menu_->activar(ventana);
    });
    ventanaMenu_->show();
    return true;
}

void Kolmo::closeEvent(QCloseEvent* event)
{
    // The menu's own closing ends the program.
    if (ventanaMenu_)
        ventanaMenu_->close();
    event->accept();
}
