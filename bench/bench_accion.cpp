// What the program's application object adds to every event it dispatches:
// the user's action that remembers the refusals it told. Beside the plain
// dispatch of the same events to the same object.
#include "LadoALado.h"

#include "common/pantallas/MsgBox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

constexpr int Eventos = 100000;

void despachar(QObject& destino, bool comoAccion)
{
    QEvent evento(QEvent::User);
    for (int i = 0; i < Eventos; ++i) {
        if (comoAccion) {
            const Mensajes::Accion accion;
            QCoreApplication::sendEvent(&destino, &evento);
        } else {
            QCoreApplication::sendEvent(&destino, &evento);
        }
    }
}

void BM_EventosComoAccion(benchmark::State& state)
{
    QObject destino;
    LadoALado::comparar(state, {[&] { despachar(destino, true); }}, {[&] { despachar(destino, false); }});
}
BENCHMARK(BM_EventosComoAccion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}
