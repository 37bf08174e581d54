#pragma once

#include "common/pantallas/Pantalla.h"

class ListaReporte;

// A catalogue subject as a course slot keeps it; all empty for a slot left
// blank.
struct MateriaElegida {
    QString materia;
    QString abrevBoletin;
    QString abrevCalificador;
    QString idMateria;
};

// Chooses a catalogue subject for a course slot, or a blank slot; it writes
// nothing. "Agregar Materia" on a row and "Borrar Asignación" answer with
// elegida(); "Cancelar", and "Agregar Materia" with no row, say nothing.
class SeleccMat : public Pantalla {
    Q_OBJECT
public:
    explicit SeleccMat(QWidget* parent = nullptr);

signals:
    void elegida(const MateriaElegida& materia);

private:
    void construir();
    void cargar();
    void agregarMateria();
    void quitarAsignacion();

    ListaReporte* ListBusca = nullptr;
};
