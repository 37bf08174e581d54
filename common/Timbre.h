#pragma once

class Pantalla;

// The window that rings one bell row. The bells' folder gives it from its
// Registro.cpp, so the main menu that rings the bells names no folder.
namespace Timbre {

using Fabrica = Pantalla* (*)(int fila);

class Registro {
public:
    explicit Registro(Fabrica fabrica);
};

// A new ringing window for the bell row; null when none was given, or, after
// the message, when the database refused what it reads.
Pantalla* crear(int fila);

}
