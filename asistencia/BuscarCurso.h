#pragma once

#include "common/pantallas/Pantalla.h"

class QComboBox;
class QPushButton;

// Picks a course and adds it at the end of the general sheet it is given (its
// number and name); a course already in any sheet is refused. cargado() says
// the sheet has one more course.
class BuscarCurso : public Pantalla {
    Q_OBJECT
public:
    BuscarCurso(int numeroParte, const QString& nombreParte, QWidget* parent = nullptr);

signals:
    void cargado(int numeroParte);

private:
    void cargarCursos();
    // Reads the picked course into CursoElegido; false when it is gone.
    bool leerCursoElegido();
    void elegido();
    void aceptar();
    int ContarFilasParte() const;

    const QString nombreParte_;
    QComboBox* Ausente = nullptr;
    QPushButton* Agregar1 = nullptr;
    struct {
        QString cod, descrip, codseccion, nombreseccion;
        qint64 id = 0;
    } CursoElegido;
    int NumParteElegido = 0;
    int OrdenNuevo = 0;
};
