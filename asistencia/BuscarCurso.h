#pragma once

#include "common/pantallas/Pantalla.h"

class Asistencia;
class QComboBox;
class QPushButton;

// Picks a course and adds it at the end of the general sheet chosen on the
// attendance screen; a course already in any sheet is refused.
class BuscarCurso : public Pantalla {
    Q_OBJECT
public:
    explicit BuscarCurso(Asistencia* asistencia);

private:
    void cargarCursos();
    // Reads the picked course into CursoElegido; false when it is gone.
    bool leerCursoElegido();
    void elegido();
    void aceptar();
    int ContarFilasParte() const;

    Asistencia* asistencia_;
    QComboBox* Ausente = nullptr;
    QPushButton* Agregar1 = nullptr;
    struct {
        QString cod, descrip, codseccion, nombreseccion;
        qint64 id = 0;
    } CursoElegido;
    int NumParteElegido = 0;
    int OrdenNuevo = 0;
};
