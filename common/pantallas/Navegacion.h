#pragma once

#include <QString>

#include <functional>

class Pantalla;

// How the menus open the screens of their buttons, and where the user lands
// afterwards. A closed screen is destroyed, so "after it closes" means after
// its window object is gone.
namespace Navegacion {

using Fabrica = std::function<Pantalla*(const QString& nombre)>;

// A new instance of the named screen; null for a screen the program does not
// have yet, whose button then opens nothing.
Pantalla* crear(const QString& nombre);
// Tests put stand-in screens in place of the real ones; an empty function
// restores them.
void fijarFabrica(Fabrica fabrica);

// Opens the screen modally above the menu, which stays open underneath;
// alCerrarse runs once the screen has closed.
void abrirEncima(Pantalla* menu, const QString& nombre, std::function<void()> alCerrarse = {});
// Closes the menu first; accion runs once the menu's window is gone, from the
// event loop the menu was opened from, and never when the menu stays open.
void cerrarYDespues(Pantalla* menu, std::function<void()> accion);
// Once the screen has been left, whichever way (its closing button, Esc,
// the title bar), accion runs from the event loop after its window is gone;
// never while the user stays in it.
void alSalir(Pantalla* pantalla, std::function<void()> accion);
// Opens the screen modally.
void abrirModal(const QString& nombre);
// Opens the screen without modality, or brings the open one to the front.
void abrirSinModalidad(const QString& nombre);

// The configuration menu, given by the shell from its Registro.cpp, so a
// set-up screen it opened can bring it back.
class MenuConfiguracion {
public:
    using Abrir = void (*)();
    explicit MenuConfiguracion(Abrir abrir);
};
// Opens the configuration menu modally.
void abrirConfiguracion();

}
