// What the program adds to every event it dispatches: the user's action that
// remembers the refusals it told, the keyboard's rules every window follows
// (Foco) and the guard of an edit in progress (Guardia). Each beside the plain dispatch of the same events to the
// same object.
#include "LadoALado.h"

#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>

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


// A letter typed into a box, press and release, as the user types it.
void teclear(QLineEdit& caja)
{
    for (int i = 0; i < Eventos / 10; ++i) {
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&caja, &pulsada);
        QApplication::sendEvent(&caja, &soltada);
        if (caja.text().size() > 100)
            caja.clear();
    }
}

// The rules on (the routine) and off (the base), turned for each side.
void conYSinReglas(benchmark::State& state, const std::function<void()>& despacho,
                   QObject* (*instalar)(QApplication&) = &Foco::instalar)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QObject* reglas = instalar(*app);
    LadoALado::comparar(state, {despacho, [&] { app->installEventFilter(reglas); }},
                        {despacho, [&] { app->removeEventFilter(reglas); }});
    delete reglas;
}

void BM_EventoConReglasDelTeclado(benchmark::State& state)
{
    QObject destino;
    conYSinReglas(state, [&] { despachar(destino, false); });
}
BENCHMARK(BM_EventoConReglasDelTeclado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_TecleoConReglasDelTeclado(benchmark::State& state)
{
    QLineEdit caja;
    conYSinReglas(state, [&] { teclear(caja); });
}
BENCHMARK(BM_TecleoConReglasDelTeclado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The guard of an edit in progress hears every event too: what it adds to
// typing.
void BM_TecleoConLaGuardia(benchmark::State& state)
{
    QLineEdit caja;
    conYSinReglas(state, [&] { teclear(caja); }, &Guardia::instalar);
}
BENCHMARK(BM_TecleoConLaGuardia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);


// Wheel turns over a control, as the toolkit sends each notch.
void girar(QWidget& control, int veces)
{
    const QPointF centro(control.width() / 2.0, control.height() / 2.0);
    for (int i = 0; i < veces; ++i) {
        QWheelEvent giro(centro, control.mapToGlobal(centro), QPoint(), QPoint(0, i % 2 ? 120 : -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&control, &giro);
    }
}

// A list scrolled by the wheel: what the guard adds to a turn it lets go.
void BM_RuedaSobreUnaListaConLaGuardia(benchmark::State& state)
{
    QListWidget lista;
    for (int i = 0; i < 500; ++i)
        lista.addItem(QString::number(i));
    lista.resize(200, 200);
    conYSinReglas(state, [&] { girar(*lista.viewport(), Eventos / 100); }, &Guardia::instalar);
}
BENCHMARK(BM_RuedaSobreUnaListaConLaGuardia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// A form scrolled by the wheel over a box the user is not in, passed on by the
// guard, beside the same turn sent to the form itself.
void BM_RuedaSobreUnaCajaPasada(benchmark::State& state)
{
    QScrollArea area;
    auto* hoja = new QWidget;
    auto* caja = new QComboBox(hoja);
    caja->addItems({QStringLiteral("Uno"), QStringLiteral("Dos")});
    (new QVBoxLayout(hoja))->addWidget(caja);
    hoja->layout()->addItem(new QSpacerItem(10, 5000));
    area.setWidget(hoja);
    area.resize(200, 200);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QObject* guardia = Guardia::instalar(*app);
    LadoALado::comparar(state, {[&] { girar(*caja, Eventos / 100); }}, {[&] { girar(*area.viewport(), Eventos / 100); }});
    delete guardia;
}
BENCHMARK(BM_RuedaSobreUnaCajaPasada)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}
