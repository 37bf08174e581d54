// A bare Qt window on the display, as every test program opens, and one
// block of its own never freed: the sanitizer build's tests must fail on it.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstring>

namespace {

// Keeps the block from being optimised away, without keeping its address.
volatile std::uintptr_t rastro = 0;

[[gnu::noinline]] void perderUnBloque()
{
    auto* bloque = new char[48];
    std::memset(bloque, 1, 48);
    rastro = reinterpret_cast<std::uintptr_t>(bloque) ^ ~std::uintptr_t(0);
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    perderUnBloque();
    return 0;
}
