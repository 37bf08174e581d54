#pragma once

#include "common/Pantalla.h"

// The institution and its sections.
class Institucion : public Pantalla {
    Q_OBJECT
public:
    explicit Institucion(QWidget* parent = nullptr);
};
