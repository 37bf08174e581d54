#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// A routine and its baseline measured side by side in one process: every
// iteration runs both, in alternating order, each after its own untimed
// preparation. The benchmark's time is the routine's (register it with
// ->UseManualTime()); the counters give the median of each, in milliseconds,
// and the ratio of the medians.
namespace LadoALado {

struct Lado {
    std::function<void()> medir;
    std::function<void()> preparar = [] {};
};

inline double segundos(const Lado& lado)
{
    lado.preparar();
    const auto inicio = std::chrono::steady_clock::now();
    lado.medir();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    const auto medio = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), medio, v.end());
    return *medio;
}

inline void comparar(benchmark::State& state, const Lado& rutina, const Lado& base)
{
    std::vector<double> tiemposRutina;
    std::vector<double> tiemposBase;
    bool rutinaPrimero = true;
    for (auto _ : state) {
        double r = 0.0;
        double b = 0.0;
        if (rutinaPrimero) {
            r = segundos(rutina);
            b = segundos(base);
        } else {
            b = segundos(base);
            r = segundos(rutina);
        }
        rutinaPrimero = !rutinaPrimero;
        tiemposRutina.push_back(r);
        tiemposBase.push_back(b);
        state.SetIterationTime(r);
    }
    const double mr = mediana(tiemposRutina);
    const double mb = mediana(tiemposBase);
    state.counters["rutina_ms"] = mr * 1e3;
    state.counters["base_ms"] = mb * 1e3;
    state.counters["ratio"] = mb > 0.0 ? mr / mb : 0.0;
}

}
