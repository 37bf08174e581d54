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

    // Files put in place before the folder turns read-only.
    void cerrarEscritura();

private:
    QString ruta_;
    bool montada_ = false;
    bool soloLectura_ = false;
};
