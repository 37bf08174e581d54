// Backup and restore of a whole school year (3,000 students, every course's
// grade rows and a year of attendance) as the backup screen makes them,
// beside the engine's own copy of the same file: VACUUM INTO and the online
// backup API for the backup, the backup API into the open file for the
// restore. Each iteration runs the routine and the baselines in turn; the
// counters give the medians and the routine's ratio to each baseline.
#include "EscuelaGenerada.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "mantenimiento/CopiaBase.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

Database& db()
{
    return Module1::BaseDatos;
}

// Every course's subjects get their grade rows, with three terms' grades.
void llenarNotas()
{
    EscuelaGenerada::llenarNotas(db());
    db().exec(QStringLiteral("update califanual set nota1 = 4 + abs(random() % 7), nota2 = 4 + abs(random() % 7), "
                             "nota3 = 4 + abs(random() % 7)"));
}

struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    QTemporaryDir copias;
    Escuela()
    {
        // The snapshot waits in the application folder.
        FijarDirectorioAplicacion(copias.path());
        Mensajes::instalarContestador([](const Mensajes::Mensaje&) { return QMessageBox::Yes; });
        EscuelaGenerada::llenar(db());
        EscuelaGenerada::llenarAsistencia(db());
        llenarNotas();
        std::printf("escuela: %.1f MB\n", QFileInfo(db().path()).size() / 1048576.0);
    }
    QString ruta(const QString& nombre) const { return copias.filePath(nombre); }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

double segundos(const std::function<void()>& trabajo)
{
    QElapsedTimer reloj;
    reloj.start();
    trabajo();
    return reloj.nsecsElapsed() / 1e9;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void fallarSi(int rc, sqlite3* h, benchmark::State& state)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        state.SkipWithError(sqlite3_errmsg(h));
}

// The engine's online backup of one open file into another path.
void copiarConApi(sqlite3* desde, const QString& hacia, benchmark::State& state)
{
    sqlite3* destino = nullptr;
    sqlite3_open(QFile::encodeName(hacia).constData(), &destino);
    sqlite3_backup* b = sqlite3_backup_init(destino, "main", desde, "main");
    fallarSi(sqlite3_backup_step(b, -1), destino, state);
    sqlite3_backup_finish(b);
    sqlite3_close(destino);
}

// The backup screen's work once a destination is chosen: a checked snapshot
// in the application folder, then the backup at the chosen file, in a folder
// of the same disk or (with the argument 1) of another one, where given.
void BM_CopiaDeSeguridad(benchmark::State& state)
{
    const Escuela& e = escuela();
    QString carpeta = e.copias.path();
    if (state.range(0) == 1) {
        carpeta = qEnvironmentVariable("KOLMO_BENCH_OTRO_DISCO", QStringLiteral("/dev/shm"));
        if (!QFileInfo(carpeta).isWritable()) {
            state.SkipWithError("sin carpeta en otro disco (KOLMO_BENCH_OTRO_DISCO)");
            return;
        }
    }
    const QString destino = QDir(carpeta).filePath(QStringLiteral("kolmo-copia.bak"));
    const QString base1 = QDir(carpeta).filePath(QStringLiteral("kolmo-vacuum.bak"));
    const QString base2 = QDir(carpeta).filePath(QStringLiteral("kolmo-api.bak"));
    std::vector<double> rutina, vacuum, api;
    for (auto _ : state) {
        for (const QString& f : {destino, base1, base2})
            QFile::remove(f);
        rutina.push_back(segundos([&] {
            CopiaBase::instantanea(db(), CopiaBase::rutaInstantanea());
            CopiaBase::guardarCopia(destino);
            QFile::remove(CopiaBase::rutaInstantanea());
        }));
        vacuum.push_back(segundos([&] { db().exec(QStringLiteral("VACUUM INTO ?"), {base1}); }));
        api.push_back(segundos([&] { copiarConApi(db().handle(), base2, state); }));
        state.SetIterationTime(rutina.back());
    }
    for (const QString& f : {destino, base1, base2})
        QFile::remove(f);
    state.counters["rutina_s"] = mediana(rutina);
    state.counters["vacuum_into_s"] = mediana(vacuum);
    state.counters["api_s"] = mediana(api);
    state.counters["razon_vacuum"] = mediana(rutina) / mediana(vacuum);
    state.counters["razon_api"] = mediana(rutina) / mediana(api);
}

// The restore of a backup over the database in use, beside the backup API
// writing the same backup into the open file.
void BM_Restaurar(benchmark::State& state)
{
    const Escuela& e = escuela();
    const QString vivo = db().path();
    const QString copia = e.ruta(QStringLiteral("restaurar.bak"));
    QFile::remove(copia);
    db().exec(QStringLiteral("VACUUM INTO ?"), {copia});
    std::vector<double> rutina, api;
    for (auto _ : state) {
        rutina.push_back(segundos([&] {
            const QString resguardo = CopiaBase::restaurar(db(), copia);
            QFile::remove(resguardo);
        }));
        db().open(vivo);
        api.push_back(segundos([&] {
            sqlite3* origen = nullptr;
            sqlite3_open_v2(QFile::encodeName(copia).constData(), &origen, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_backup* b = sqlite3_backup_init(db().handle(), "main", origen, "main");
            fallarSi(sqlite3_backup_step(b, -1), db().handle(), state);
            sqlite3_backup_finish(b);
            sqlite3_close(origen);
        }));
        state.SetIterationTime(rutina.back());
    }
    state.counters["rutina_s"] = mediana(rutina);
    state.counters["api_s"] = mediana(api);
    state.counters["razon_api"] = mediana(rutina) / mediana(api);
}

}

BENCHMARK(BM_CopiaDeSeguridad)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Restaurar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
