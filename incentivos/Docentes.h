#pragma once

#include "common/pantallas/Pantalla.h"

class QPushButton;
class QStackedWidget;
class SeccionAusencias;
class SeccionIncentivo;
class SeccionInforme;
class SeccionTipos;

// The teacher documentation screen: four sections, one in view at a time,
// chosen with the buttons on its left.
class Docentes : public Pantalla {
    Q_OBJECT
public:
    explicit Docentes(QWidget* parent = nullptr);

    // Switches to the section of that index, as its button does once an
    // absence or a type being edited is saved or dropped (Guardia).
    void mostrarSeccion(int indice);

private:
    void construir();
    void cargar();

    QPushButton* ActDocente[4] = {};
    QStackedWidget* area_ = nullptr;
    SeccionTipos* tipos_ = nullptr;
    SeccionAusencias* ausencias_ = nullptr;
    SeccionIncentivo* incentivo_ = nullptr;
    SeccionInforme* informe_ = nullptr;
};
