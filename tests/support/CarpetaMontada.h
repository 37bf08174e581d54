#pragma once

#include <QString>

// A small filesystem of its own mounted over a new folder: tmpfs of the given
// size, read-only when asked. Mounting needs a mount namespace of the test's
// own (so nothing shows outside it) and the right to mount; without them
// montada() is false.
class CarpetaMontada {
public:
    CarpetaMontada(const QString& ruta, qint64 bytes, bool soloLectura = false);
    ~CarpetaMontada();
    CarpetaMontada(const CarpetaMontada&) = delete;
    CarpetaMontada& operator=(const CarpetaMontada&) = delete;

    bool montada() const { return montada_; }

    // The folder turns read-only (files put in place before stay, and those
    // already open for writing stay writable, as on a share whose write
    // access is withdrawn).
    void cerrarEscritura();
    // Writable again, as when the share comes back.
    void abrirEscritura();
    // An empty folder stands in its place, as when the share is unmounted
    // under a program that has its files open; mostrar() brings back the
    // same files.
    void ocultar();
    void mostrar();

private:
    QString ruta_;
    bool montada_ = false;
    bool soloLectura_ = false;
    bool cerrada_ = false;
    bool oculta_ = false;
};
