// Opening every registered screen on the generated school with its grade
// table full (3,000 students, every course's sixteen subjects): built, shown
// and painted, beside an empty screen of the same size shown and painted.
// The grade screen's student chooser is measured too as that screen opens
// it, on its largest course. Each screen is one benchmark, named after it.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"
#include "notas/BusarAl.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    QTemporaryDir carpeta;
    QString cursoMayor;  // the course with most grade rows

    Escuela()
    {
        FijarDirectorioAplicacion(carpeta.path());
        Module1::CarpetaTrabajo = carpeta.path();
        // Whatever a screen asks on opening gets its first button.
        Mensajes::instalarContestador([](const Mensajes::Mensaje& m) {
            for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No})
                if (m.botones.testFlag(b))
                    return b;
            return QMessageBox::Cancel;
        });
        Module1::BaseImpresion.create(carpeta.filePath(QStringLiteral("DbPrint.mdb")));
        Esquema::asegurar(Module1::BaseImpresion, Esquema::tablasImpresion());
        EscuelaGenerada::llenar(Module1::BaseDatos);
        EscuelaGenerada::llenarNotas(Module1::BaseDatos);
        Module1::AnioActivoSistema = 2026;
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(QStringLiteral("select curso from califanual group by curso order by count(*) desc limit 1"));
        cursoMayor = rs.field(0).toText();
    }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

// Shows the screen and lets it paint; what it queued while being built runs too.
void mostrar(QWidget* w)
{
    w->show();
    QCoreApplication::processEvents();
}

void cerrar(std::unique_ptr<QWidget>& w)
{
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The routine's side builds the screen and shows it; the baseline's builds,
// sizes and shows the empty one.
void compararApertura(benchmark::State& state, const std::function<QWidget*()>& crear)
{
    std::unique_ptr<QWidget> abierta;
    std::unique_ptr<QWidget> vacia;
    escuela();
    abierta.reset(crear());
    if (!abierta) {
        state.SkipWithError("la pantalla no se abre");
        return;
    }
    mostrar(abierta.get());
    const QSize tamano = abierta->size();
    cerrar(abierta);
    LadoALado::comparar(state,
                        {[&] {
                             abierta.reset(crear());
                             mostrar(abierta.get());
                         },
                         [&] { cerrar(abierta); }},
                        {[&] {
                             vacia = std::make_unique<Pantalla>(QStringLiteral("Vacia"));
                             vacia->resize(tamano);
                             mostrar(vacia.get());
                         },
                         [&] { cerrar(vacia); }});
    cerrar(abierta);
    cerrar(vacia);
}

QtMessageHandler avisosDeQt = nullptr;

// The headless platform says at every window shown that it keeps no size
// hints; the figures are easier to read without it.
void filtrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (!texto.contains(QLatin1String("propagateSizeHints")))
        avisosDeQt(tipo, contexto, texto);
}

[[maybe_unused]] const bool registradas = [] {
    avisosDeQt = qInstallMessageHandler(filtrarAvisos);
    for (const QString& nombre : Pantallas::registradas()) {
        benchmark::RegisterBenchmark(qPrintable(QStringLiteral("BM_Abrir/") + nombre),
                                     [nombre](benchmark::State& state) {
                                         compararApertura(state, [nombre] { return Pantallas::crear(nombre); });
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
    }
    benchmark::RegisterBenchmark("BM_Abrir/BusarAl(curso)",
                                 [](benchmark::State& state) {
                                     compararApertura(state, [] { return new BusarAl(escuela().cursoMayor); });
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
    return true;
}();

}
