#pragma once

#include <QString>

class QObject;

// Sounds played now and then (the bells). The multimedia libraries live in a
// module of their own, loaded the first time a sound is made, so the program
// does not load them at every start.
namespace Sonido {

// A player for the sound file, kept for the whole run and freed when the
// application object goes; its "source" property names the file. Null, after
// a warning, when the module cannot be loaded.
QObject* crear(const QString& ruta);
// Both accept null, and then do nothing.
void reproducir(QObject* sonido);
void detener(QObject* sonido);

}
