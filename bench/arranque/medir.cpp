// Start-up to the main menu's first paint beside an empty Qt Widgets window,
// both headless, each run in its own process, the two interleaved:
//   bench_arranque [RONDAS]
// Prints the median of each and their ratio. The program runs on an
// application folder of its own, made by a first start that is not counted.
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
    const QString kolmo = QStringLiteral(ARRANQUE_KOLMO);
    const QString vacia = QStringLiteral(ARRANQUE_VACIA);
    // The first start builds the application folder; neither warm-up counts.
    if (medir(kolmo, e) < 0 || medir(vacia, e) < 0) {
        std::fprintf(stderr, "no llega a la primera pintura\n");
        return 1;
    }
    std::vector<double> tiemposKolmo, tiemposVacia;
    for (int i = 0; i < rondas; ++i) {
        // Alternate which goes first, so neither always follows the other.
        for (int j = 0; j < 2; ++j) {
            const bool esKolmo = (i + j) % 2 == 0;
            const double ms = medir(esKolmo ? kolmo : vacia, e);
            if (ms < 0) {
                std::fprintf(stderr, "no llega a la primera pintura\n");
                return 1;
            }
            (esKolmo ? tiemposKolmo : tiemposVacia).push_back(ms);
        }
    }
    const double k = mediana(tiemposKolmo);
    const double v = mediana(tiemposVacia);
    std::printf("%-45s %10s\n", "arranque hasta la primera pintura (mediana)", "ms");
    std::printf("%-45s %10.1f\n", "Kolmo, menú principal", k);
    std::printf("%-45s %10.1f\n", "ventana vacía de Qt Widgets", v);
    std::printf("%-45s %10.2fx  (%d rondas)\n", "razón", k / v, rondas);
    return 0;
}
