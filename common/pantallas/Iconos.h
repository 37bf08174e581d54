#pragma once

#include <QIcon>
#include <QStyle>

// Pictures of the buttons: the desktop's icon theme by standard name, with
// the style's own picture where the theme lacks one.
namespace Iconos {

// The actions every screen offers, each with one picture on all of them.
enum Accion { Nuevo, Modificar, Eliminar, Guardar, Cancelar, Cerrar, Imprimir };

QIcon de(Accion accion);
QIcon delTema(const QString& nombre, QStyle::StandardPixmap respaldo);
// Uses the free theme the set-up installs when the platform names none, and
// gives every window the program's own icon.
void preparar();

}
