#pragma once

#include "common/pantallas/Pantalla.h"

class ComboAutocompletar;
class QLineEdit;
class QPushButton;

// The grade screen's chooser of one student for a single report card. It
// lists the students with grade rows in the course on the grade screen (its
// hidden box "Text3" holds the course code as the grade rows store it) and
// hands the choice back into the grade screen's label "Descrip" (the name)
// and hidden box "L2" (the legajo). A grade screen that is not open receives
// nothing.
class BusarAl : public Pantalla {
    Q_OBJECT
public:
    explicit BusarAl(QWidget* parent = nullptr);

private:
    void construir();
    void llenarLista();
    // Looks the text up: the chosen entry's own student, else the first grade
    // row of that name; L1 holds the legajo found, and is cleared otherwise.
    bool buscar();
    void alBuscar();
    void aceptar();
    void avisarNoValido();

    ComboAutocompletar* Ausente = nullptr;
    QPushButton* Agregar1 = nullptr;
    QLineEdit* L1 = nullptr;
    QString NombreElegido;
};
