#pragma once

#include <QString>
#include <stdexcept>

// The error every database verb throws. The numbers are the ones the screens
// have always tested for; the engine's own codes pass through unchanged.
class DbError : public std::runtime_error {
public:
    enum Codigo {
        Otro = 0,
        ActualizarSinEditar = 3020,
        SinRegistroActual = 3021,
        ClaveDuplicada = 3022,
        NoSeEncuentra = 3265,  // a field or table that is not there
        Bloqueada = 3260,      // another workstation kept the file locked past the wait
    };

    DbError(int number, const QString& text)
        : std::runtime_error(text.toStdString()), number_(number), text_(text) {}

    int number() const { return number_; }
    QString text() const { return text_; }
    bool isDuplicateKey() const { return number_ == ClaveDuplicada; }

private:
    int number_;
    QString text_;
};
