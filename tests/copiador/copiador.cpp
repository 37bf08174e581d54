// Runs one backup or restore and stops for good at a chosen point, so the
// test that started it can kill it there:
//   kolmo_copiador copia|restaura BASE OTRO PUNTO [sigue]
// BASE is the database in use, in the application folder, OTRO the backup
// written or restored. PUNTO is a step's name, "vacuum" (inside the
// snapshot) or "fin" (runs to the end). With "sigue" it waits at the point
// for a line on its input and then goes on: another workstation's operation
// held mid-way.
#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "mantenimiento/CopiaBase.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <utility>

namespace {

QString punto;
bool sigue = false;

void detenerse()
{
    std::printf("PARADO\n");
    std::fflush(stdout);
    if (sigue) {
        char linea[16];
        if (std::fgets(linea, sizeof linea, stdin))
            return;
    }
    for (;;)
        QThread::sleep(1);
}

const char* nombre(CopiaBase::Paso paso)
{
    switch (paso) {
    case CopiaBase::Paso::Instantanea: return "instantanea";
    case CopiaBase::Paso::ArchivoRevisado: return "revisado";
    case CopiaBase::Paso::PuestaAlDia: return "aldia";
    case CopiaBase::Paso::NuevaEscrita: return "nueva";
    case CopiaBase::Paso::Resguardo: return "resguardo";
    case CopiaBase::Paso::Cerrada: return "cerrada";
    }
    return "";
}

int enElVacuum(void*)
{
    static bool parado = false;
    if (!std::exchange(parado, true))
        detenerse();
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5 || args.size() > 6 || !Module1::BaseDatos.open(args[2]))
        return 2;
    sigue = args.value(5) == QLatin1String("sigue");
    FijarDirectorioAplicacion(QFileInfo(args[2]).absolutePath());
    punto = args[4];
    CopiaBase::fijarAlPaso([](CopiaBase::Paso paso) {
        if (punto == QLatin1String(nombre(paso)))
            detenerse();
    });
    if (punto == QLatin1String("vacuum"))
        sqlite3_progress_handler(Module1::BaseDatos.handle(), 200, enElVacuum, nullptr);
    int resultado = 0;
    try {
        if (args[1] == QLatin1String("copia")) {
            CopiaBase::instantanea(Module1::BaseDatos, CopiaBase::rutaInstantanea());
            CopiaBase::guardarCopia(args[3]);
        } else
            CopiaBase::restaurar(Module1::BaseDatos, args[3]);
        std::printf("FIN\n");
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        resultado = 1;
    }
    // The connection goes before the application object it was made under.
    Module1::BaseDatos.close();
    return resultado;
}
