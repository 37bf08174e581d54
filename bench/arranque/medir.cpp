// Start-up to the main menu's first paint beside an empty Qt Widgets window
// and the same window showing one line of text (what finding and loading the
// fonts costs any window with a word in it), all headless, each run in its
// own process, interleaved:
//   bench_arranque [RONDAS]
// Prints the median of each and the ratio of the program's to each. The
// program runs on an application folder of its own, made by a first start
// that is not counted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QProcessEnvironment entorno(const QTemporaryDir& casa)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("HOME"), casa.path());
    e.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("datos")));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), casa.path());
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return e;
}

// Milliseconds from the launch to the first paint; negative when it never came.
double medir(const QString& programa, const QProcessEnvironment& e)
{
    QProcess p;
    p.setProcessEnvironment(e);
    QElapsedTimer reloj;
    reloj.start();
    p.start(programa, {});
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(30000))
            return -1;
    }
    const double ms = reloj.nsecsElapsed() / 1e6;
    p.waitForFinished(30000);
    return p.readLine().trimmed() == "pintado" ? ms : -1;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = argc > 1 ? std::max(1, atoi(argv[1])) : 31;
    QTemporaryDir casa;
    const QProcessEnvironment e = entorno(casa);
    struct Programa {
        const char* nombre;
        QString ruta;
        std::vector<double> tiempos;
    };
    std::vector<Programa> programas{{"Kolmo, menú principal", QStringLiteral(ARRANQUE_KOLMO), {}},
                                    {"ventana vacía de Qt Widgets", QStringLiteral(ARRANQUE_VACIA), {}},
                                    {"la misma con una línea de texto", QStringLiteral(ARRANQUE_TEXTO), {}}};
    // The first start builds the application folder; no warm-up counts.
    for (const Programa& p : programas) {
        if (medir(p.ruta, e) < 0) {
            std::fprintf(stderr, "no llega a la primera pintura\n");
            return 1;
        }
    }
    const size_t n = programas.size();
    for (int i = 0; i < rondas; ++i) {
        // Each round starts with another, so none always follows the same one.
        for (size_t j = 0; j < n; ++j) {
            Programa& p = programas[(size_t(i) + j) % n];
            const double ms = medir(p.ruta, e);
            if (ms < 0) {
                std::fprintf(stderr, "no llega a la primera pintura\n");
                return 1;
            }
            p.tiempos.push_back(ms);
        }
    }
    const double k = mediana(programas[0].tiempos);
    const double v = mediana(programas[1].tiempos);
    const double t = mediana(programas[2].tiempos);
    std::printf("%-45s %10s\n", "arranque hasta la primera pintura (mediana)", "ms");
    for (const Programa& p : programas)
        std::printf("%-45s %10.1f\n", p.nombre, mediana(p.tiempos));
    std::printf("%-45s %10.2fx  (%d rondas)\n", "razón con la ventana vacía", k / v, rondas);
    std::printf("%-45s %10.2fx\n", "razón con la ventana con texto", k / t);
    return 0;
}
