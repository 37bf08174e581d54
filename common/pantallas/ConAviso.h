#pragma once

#include "common/datos/DbError.h"
#include "common/pantallas/MsgBox.h"

#include <functional>
#include <type_traits>
#include <utility>

// A handler that reads or writes the database, for connect() and the guard's
// connections: a refusal it throws (another workstation keeps the file, a
// replaced file) is told with MostrarErrorBase where the handler runs. An
// exception must not cross the toolkit's signal and event code, which does not
// clean up after one; the application's notify() is only the last resort.
//
//     Guardia::alPulsar(boton, this, conAviso(this, &Pantalla::guardar));
//     Guardia::alElegir(combo, this, conAviso([this](int i) { elegir(i); }));
//     connect(reloj, &QTimer::timeout, this, conAviso(this, &Pantalla::refrescar));
//
// The user's actions go through the guard (Guardia), which asks about an edit
// in progress before they act; what the program starts itself, a timer,
// connects plainly.
//
// Like a slot, it takes as many of the signal's arguments as the handler does.
// Called where the toolkit asks for an answer, it gives the handler's, or
// the answer's empty value (false) once the refusal is told.
template <typename Funcion>
class ConAviso {
public:
    explicit ConAviso(Funcion funcion) : funcion_(std::move(funcion)) {}

    template <typename... Argumentos, typename = std::enable_if_t<std::is_invocable_v<const Funcion&, Argumentos...>>>
    std::invoke_result_t<const Funcion&, Argumentos...> operator()(Argumentos&&... argumentos) const
    {
        try {
            return std::invoke(funcion_, std::forward<Argumentos>(argumentos)...);
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return std::invoke_result_t<const Funcion&, Argumentos...>();
        }
    }

private:
    Funcion funcion_;
};

template <typename Funcion>
ConAviso<std::decay_t<Funcion>> conAviso(Funcion&& funcion)
{
    return ConAviso<std::decay_t<Funcion>>(std::forward<Funcion>(funcion));
}

// A member function of the receiver, as connect() takes one.
template <typename Objeto, typename Metodo, typename = std::enable_if_t<std::is_member_function_pointer_v<Metodo>>>
auto conAviso(Objeto* objeto, Metodo metodo)
{
    return conAviso([objeto, metodo](auto&&... argumentos)
                        -> decltype(std::invoke(metodo, objeto, std::forward<decltype(argumentos)>(argumentos)...)) {
        return std::invoke(metodo, objeto, std::forward<decltype(argumentos)>(argumentos)...);
    });
}
