#pragma once

#include <QFunctionPointer>

// Parts of the program that bring heavy libraries (sound, the password hash)
// are modules of their own beside this library, loaded the first time they are
// used instead of at every start.
namespace Modulo {

// The function exported by the module, or null after a warning when the module
// cannot be loaded or lacks it. The module stays loaded.
QFunctionPointer funcion(const char* modulo, const char* nombre);

}
