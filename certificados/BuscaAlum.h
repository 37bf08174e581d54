#pragma once

#include "common/pantallas/Pantalla.h"

class ComboAutocompletar;
class QLineEdit;
class QPushButton;
class Recordset;

// The student chooser of "Otros Formularios". ModoBuscaAlum, read at
// "Agregar", says what a pick does: 0 adds the student to the exam-record
// sheet on show (its subject id comes in the hidden box "CMV") and refreshes
// that sheet's list; 1 writes the diploma's name line "Label16"; 2 writes the
// vocational certificate's name line and its holders "Dat1(0)" to "Dat1(5)".
// Every closing sets the mode back to 0. A host control that is not there
// receives nothing.
class BuscaAlum : public Pantalla {
    Q_OBJECT
public:
    explicit BuscaAlum(QWidget* parent = nullptr);

    void done(int resultado) override;

private:
    void construir();
    void buscar(const QString& texto);
    void agregar();
    bool agregarAlActa(Recordset& alumno);
    void entregarADiploma(Recordset& alumno, bool formacionProfesional);

    ComboAutocompletar* Ausente = nullptr;
    QLineEdit* CMV = nullptr;
    QPushButton* Agregar = nullptr;
};
