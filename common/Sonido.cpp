/*
 * Draws sound players from a separately loaded module named "kolmo_sonido": it looks up that
 * module's creator function through Modulo::funcion and caches the result, null included. Players
 * are then driven only through Qt meta-object calls by slot name, so no multimedia header is
 * needed here.
 */
#include "common/Sonido.h"

#include "common/Modulo.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

namespace Sonido {
namespace {

using Creador = QObject* (*)(const QString&);
using Liberador = void (*)();

Creador creador()
{
    static const Creador f = reinterpret_cast<Creador>(Modulo::funcion("kolmo_sonido", "kolmoCrearSonido"));
    return f;
}

void liberar()
{
    if (const auto f = reinterpret_cast<Liberador>(Modulo::funcion("kolmo_sonido", "kolmoLiberarSonidos")))
        f();
}

}

QObject* crear(const QString& ruta)
{
    const Creador f = creador();
    if (!f)
        return nullptr;
    // Registered once, and only after a creator was found, so the module's release function runs
    // when the application object is torn down.
    [[maybe_unused]] static const bool alTerminar = (qAddPostRoutine(&liberar), true);
    return f(ruta);
}

void reproducir(QObject* sonido)
{
    if (sonido)
        QMetaObject::invokeMethod(sonido, "play");
}

void detener(QObject* sonido)
{
    if (sonido)
        QMetaObject::invokeMethod(sonido, "stop");
}

}
