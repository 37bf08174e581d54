#include "common/pantallas/Navegacion.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Pantalla.h"

#include <QApplication>

namespace Navegacion {
namespace {

Fabrica& sustituta()
{
    static Fabrica f;
    return f;
}

// accion runs from the event loop the window was opened from, once the
// window is destroyed and its own modal loop has returned.
QMetaObject::Connection trasDestruirse(QObject* ventana, std::function<void()> accion)
{
    return QObject::connect(ventana, &QObject::destroyed, qApp, [accion = conAviso(std::move(accion))] {
        QMetaObject::invokeMethod(qApp, accion, Qt::QueuedConnection);
    });
}

MenuConfiguracion::Abrir& menuConfiguracion()
{
    static MenuConfiguracion::Abrir abrir = nullptr;
    return abrir;
}

}

Pantalla* crear(const QString& nombre)
{
    return sustituta() ? sustituta()(nombre) : Pantallas::crear(nombre);
}

void fijarFabrica(Fabrica fabrica)
{
    sustituta() = std::move(fabrica);
}

void abrirEncima(Pantalla* menu, const QString& nombre, std::function<void()> alCerrarse)
{
    Pantalla* pantalla = crear(nombre);
    if (!pantalla)
        return;
    if (alCerrarse)
        QObject::connect(pantalla, &QObject::destroyed, menu, conAviso(std::move(alCerrarse)));
    Pantallas::mostrarModal(pantalla);
}

void cerrarYDespues(Pantalla* menu, std::function<void()> accion)
{
    // The handler runs inside the menu's own dialog: the next screen must wait
    // until the menu is destroyed and its modal loop has returned.
    const QMetaObject::Connection despues = trasDestruirse(menu, std::move(accion));
    // A user who chose to stay (unsaved changes) has not left it yet.
    if (!menu->close())
        QObject::disconnect(despues);
}

void alSalir(Pantalla* pantalla, std::function<void()> accion)
{
    QObject::connect(
        pantalla, &QDialog::finished, qApp,
        [pantalla, accion = std::move(accion)] { trasDestruirse(pantalla, accion); }, Qt::SingleShotConnection);
}

void abrirModal(const QString& nombre)
{
    if (Pantalla* pantalla = crear(nombre))
        Pantallas::mostrarModal(pantalla);
}

MenuConfiguracion::MenuConfiguracion(Abrir abrir)
{
    menuConfiguracion() = abrir;
}

void abrirConfiguracion()
{
    if (menuConfiguracion())
        menuConfiguracion()();
}

void abrirSinModalidad(const QString& nombre)
{
    QWidget* pantalla = Pantallas::abierta(nombre);
    if (!pantalla)
        pantalla = crear(nombre);
    if (!pantalla)
        return;
    pantalla->show();
    pantalla->raise();
    pantalla->activateWindow();
}

}
