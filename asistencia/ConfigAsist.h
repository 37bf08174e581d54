#pragma once

#include "common/pantallas/Pantalla.h"

class QGroupBox;
class QPushButton;

// The place kept for the attendance types by section: its list stays empty
// and its buttons only show and hide the edit panel; nothing is stored.
class ConfigAsist : public Pantalla {
    Q_OBJECT
public:
    explicit ConfigAsist(QWidget* parent = nullptr);

private:
    QGroupBox* AgrAsisten = nullptr;
    // The button that showed the edit panel: a cancel goes back to it.
    QPushButton* abridor_ = nullptr;
};
