#pragma once

#include "common/pantallas/Pantalla.h"

class QBoxLayout;
class QPushButton;

// The configuration menu: every button opens one set-up screen. Where a button
// closes the menu before opening its screen decides where the user lands.
class Configuracion : public Pantalla {
    Q_OBJECT
public:
    explicit Configuracion(QWidget* parent = nullptr);

private:
    void construir();
    QPushButton* botonTexto(QBoxLayout* fila, const QString& nombre, const QString& texto);
    void abrirAlarma();
};

// Opens a new configuration menu modally (the sections screen comes back here
// when it closes).
void AbrirConfiguracion();
