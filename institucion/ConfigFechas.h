#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

class EdicionEnPanel;
class FechaOpcional;
class QLabel;
class QPushButton;

// The start and end of the three trimesters of one section, each of which
// may be empty.
class ConfigFechas : public Pantalla {
    Q_OBJECT
public:
    explicit ConfigFechas(qint64 idSeccion, QWidget* parent = nullptr);

private:
    void construir();
    void cargar();
    void guardar();
    Valores fechas() const;

    qint64 idSeccion_;
    RegistroCargado cargada_;
    QLabel* Label1 = nullptr;
    QLabel* TituloSec = nullptr;
    FechaOpcional* DTPicker1[6] = {};
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    EdicionEnPanel* edicion_ = nullptr;
};
