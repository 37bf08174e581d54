#pragma once

#include "common/pantallas/Pantalla.h"

// The careers of a tertiary section; for now it only names the section.
class Resol : public Pantalla {
    Q_OBJECT
public:
    explicit Resol(const QString& nombreSeccion, QWidget* parent = nullptr);
};
