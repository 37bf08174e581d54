#pragma once

#include "common/pantallas/Pantalla.h"
#include "common/pantallas/PersonaElegida.h"

class ComboAutocompletar;
class QLineEdit;
class QPushButton;
class Recordset;

// The exam-record sheet on show, as the chooser adds a student to it.
struct HojaActa {
    QString curso;  // the course's description
    QString asignatura;
    QString condicion;
    QString idMateria;
};

// The student chooser of "Otros Formularios", in the mode its constructor
// gives: built with an exam-record sheet it adds the picked student to that
// sheet; built plain (the diplomas) it writes nothing. Either way it hands
// the student chosen back with elegida() once done.
class BuscaAlum : public Pantalla {
    Q_OBJECT
public:
    explicit BuscaAlum(const HojaActa& hoja, QWidget* parent = nullptr);
    explicit BuscaAlum(QWidget* parent = nullptr);

signals:
    void elegida(const PersonaElegida& persona);

private:
    BuscaAlum(bool acta, const HojaActa& hoja, QWidget* parent);
    void construir();
    void agregar();
    bool agregarAlActa(Recordset& alumno);

    const bool acta_;
    const HojaActa hoja_;
    ComboAutocompletar* Ausente = nullptr;
    QLineEdit* CMV = nullptr;
    QPushButton* Agregar = nullptr;
};
