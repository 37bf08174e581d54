#pragma once

#include <QObject>
#include <QString>

// What a screen tells the program when it changes something shown elsewhere
// (the main menu listens), so it never has to find who shows it. Module1
// sends them too when, before a write or on the main menu's clock, it finds
// that another workstation changed what the office shares.
class Avisos : public QObject {
    Q_OBJECT
public:
    static Avisos& instancia();

signals:
    // The institution's name was saved.
    void institucionCambiada(const QString& nombre);
    // AnioActivoSistema holds a new year.
    void anioActivoCambiado();
    // The bell table was written.
    void horariosCambiados();

private:
    Avisos() = default;
};
