#pragma once

#include "common/pantallas/Pantalla.h"
#include "common/pantallas/PersonaElegida.h"

class ComboAutocompletar;
class QPushButton;

// The chooser of one student for a single report card. It lists the students
// with grade rows in the course it is given (the course code as the grade
// rows store it) and, on "Aceptar", hands the choice back through elegida;
// its opener shows the choice on its own widgets. Cancelling hands nothing.
class BusarAl : public Pantalla {
    Q_OBJECT
public:
    explicit BusarAl(const QString& codCurso = QString(), QWidget* parent = nullptr);

signals:
    void elegida(const PersonaElegida& persona);

private:
    void construir();
    void llenarLista(const QString& codCurso);
    void aceptar();

    ComboAutocompletar* Ausente = nullptr;
    QPushButton* Agregar1 = nullptr;
};
