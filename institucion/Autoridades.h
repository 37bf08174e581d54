#pragma once

#include "common/Pantalla.h"

// The authorities who sign the documents.
class Autoridades : public Pantalla {
    Q_OBJECT
public:
    explicit Autoridades(QWidget* parent = nullptr);
};
