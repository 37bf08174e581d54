#pragma once

#include "common/pantallas/Pantalla.h"

class Frame5;
class ListaReporte;

// Chooses the catalogue subject of the slot NumOrdenMat of the open courses
// screen's slot grid, or empties that slot. It writes the grid's subject box
// and the program-wide slot arrays, never the database.
class SeleccMat : public Pantalla {
    Q_OBJECT
public:
    explicit SeleccMat(QWidget* parent = nullptr);

private:
    void construir();
    void cargar();
    void agregarMateria();
    void quitarAsignacion();
    static Frame5* grilla();

    ListaReporte* ListBusca = nullptr;
};
