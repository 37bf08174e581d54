#pragma once

#include "common/pantallas/Pantalla.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Shows and changes the active school year: the year new grades are booked
// to, kept in the institution record and in AnioActivoSistema.
class AActivo : public Pantalla {
    Q_OBJECT
public:
    explicit AActivo(QWidget* parent = nullptr);

private:
    void construir();
    void cargar();
    void modificar();

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label2 = nullptr;
};
