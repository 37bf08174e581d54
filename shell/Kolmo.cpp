#include "shell/Kolmo.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Inicio.h"
#include "shell/MenuPrinc.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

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
    // The frame reaches its final size only once maximised: the menu follows
    // every change of the client area.
    area_->viewport()->installEventFilter(this);
    menu_->installEventFilter(this);
    return true;
}

bool Kolmo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (ventanaMenu_ && objeto == area_->viewport() && evento->type() == QEvent::Resize)
        CentrarFormulario(ventanaMenu_);
    // The print database's check would only delay the menu's first paint.
    if (objeto == menu_ && evento->type() == QEvent::Paint) {
        menu_->removeEventFilter(this);
        QTimer::singleShot(0, this, conAviso([] { Inicio::prepararImpresion(); }));
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void Kolmo::closeEvent(QCloseEvent* event)
{
    // The menu's own closing ends the program, unless the user stays with
    // changes not saved.
    if (ventanaMenu_ && !ventanaMenu_->close()) {
        event->ignore();
        return;
    }
    event->accept();
}
