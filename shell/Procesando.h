#pragma once

#include "shell/PantallaProgreso.h"

// A progress window that runs the 60 ticks with no work between them.
class Procesando : public PantallaProgreso {
    Q_OBJECT
public:
    explicit Procesando(QWidget* parent = nullptr);

protected:
    void ejecutar() override;
};
