#pragma once

#include "common/pantallas/Pantalla.h"

class QGroupBox;

// The place kept for the attendance types by section: its list stays empty
// and its buttons only show and hide the edit panel; nothing is stored.
class ConfigAsist : public Pantalla {
    Q_OBJECT
public:
    explicit ConfigAsist(QWidget* parent = nullptr);

private:
    QGroupBox* AgrAsisten = nullptr;
};
