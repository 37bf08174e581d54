#include "common/Sonido.h"

#include "common/Modulo.h"

#include <QMetaObject>
#include <QObject>

namespace Sonido {
namespace {

using Creador = QObject* (*)(const QString&);

Creador creador()
{
    static const Creador f = reinterpret_cast<Creador>(Modulo::funcion("kolmo_sonido", "kolmoCrearSonido"));
    return f;
}

}

QObject* crear(const QString& ruta)
{
    const Creador f = creador();
    return f ? f(ruta) : nullptr;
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
