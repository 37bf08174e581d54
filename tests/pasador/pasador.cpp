// Runs one promotion and stops for good at a chosen point, so the test that
// started it can kill it there:
//   kolmo_pasador BASE PUNTO ORIGEN:DESTINO...
// PUNTO is "alumno" (after the first student rewritten), "confirmar" (every
// student rewritten, not yet committed) or "fin" (runs to the end).
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "mantenimiento/CicloLectivo.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <cstdio>

namespace {

QString punto;

[[noreturn]] void detenerse()
{
    std::printf("PARADO\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || !Module1::BaseDatos.open(args[1]))
        return 2;
    punto = args[2];
    CicloLectivo::fijarAlPaso([](CicloLectivo::Paso paso) {
        if ((paso == CicloLectivo::Paso::AlumnoMovido && punto == QLatin1String("alumno"))
            || (paso == CicloLectivo::Paso::AntesDeConfirmar && punto == QLatin1String("confirmar")))
            detenerse();
    });
    int resultado = 0;
    try {
        QList<CicloLectivo::Pasaje> pares;
        for (const QString& par : args.mid(3)) {
            const QStringList codigos = par.split(QLatin1Char(':'));
            pares << CicloLectivo::Pasaje{codigos.value(0), codigos.value(1), codigos.value(1)};
        }
        CicloLectivo::Rechazo rechazo;
        CicloLectivo::pasar(Module1::BaseDatos, pares, rechazo);
        if (rechazo.hay()) {
            std::fprintf(stderr, "%s\n", qPrintable(rechazo.motivo));
            resultado = 1;
        } else {
            std::printf("FIN\n");
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        resultado = 1;
    }
    // The connection goes before the application object it was made under.
    Module1::BaseDatos.close();
    return resultado;
}
