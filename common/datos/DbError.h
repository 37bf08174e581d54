#pragma once

#include <QString>
#include <stdexcept>

// The error every database verb throws. The numbers are the ones the screens
// have always tested for; the engine's own codes pass through unchanged.
class DbError : public std::runtime_error {
public:
    // What was refused, which says how the screens tell it: a write the
    // database did not take, a read it could not answer, or a write the
    // program itself refused because another workstation changed what it
    // rests on (its text says what happened).
    enum class Rechazo { Escritura, Lectura, Programa };

    enum Codigo {
        Otro = 0,
        ActualizarSinEditar = 3020,
        SinRegistroActual = 3021,
        ClaveDuplicada = 3022,
        NoSeEncuentra = 3265,  // a field or table that is not there
        Bloqueada = 3260,      // another workstation kept the file locked past the wait
    };

    DbError(int number, const QString& text, Rechazo rechazo = Rechazo::Escritura)
        : std::runtime_error(text.toStdString()), number_(number), text_(text), rechazo_(rechazo) {}
    static DbError delPrograma(const QString& text) { return DbError(Otro, text, Rechazo::Programa); }

    int number() const { return number_; }
    QString text() const { return text_; }
    Rechazo rechazo() const { return rechazo_; }
    bool isDuplicateKey() const { return number_ == ClaveDuplicada; }

private:
    int number_;
    QString text_;
    Rechazo rechazo_;
};
