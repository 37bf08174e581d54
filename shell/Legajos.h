#pragma once

#include "common/pantallas/Pantalla.h"

// Asks whether the user wants the student files or the teacher files.
class Legajos : public Pantalla {
    Q_OBJECT
public:
    explicit Legajos(QWidget* parent = nullptr);
};
