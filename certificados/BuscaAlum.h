#pragma once

#include "common/pantallas/Pantalla.h"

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
// sheet and says agregado(); built plain (the diplomas) it hands back the
// picked student's legajo with elegido() and writes nothing.
class BuscaAlum : public Pantalla {
    Q_OBJECT
public:
    explicit BuscaAlum(const HojaActa& hoja, QWidget* parent = nullptr);
    explicit BuscaAlum(QWidget* parent = nullptr);

signals:
    void agregado();
    void elegido(qint64 legajo);

private:
    BuscaAlum(bool acta, const HojaActa& hoja, QWidget* parent);
    void construir();
    void buscar();
    void agregar();
    bool agregarAlActa(Recordset& alumno);

    const bool acta_;
    const HojaActa hoja_;
    ComboAutocompletar* Ausente = nullptr;
    QLineEdit* CMV = nullptr;
    QPushButton* Agregar = nullptr;
};
