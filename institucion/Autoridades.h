#pragma once

#include "common/pantallas/ListaPanel.h"

class QComboBox;
class QLineEdit;

// The authorities who sign the institution's documents: the list and the
// edit panel laid in its place.
class Autoridades : public ListaPanel {
    Q_OBJECT
public:
    explicit Autoridades(QWidget* parent = nullptr);

    // Fills the list from the table; the first row ends selected.
    void CargarAutoridades() { llenarLista(); }

private:
    void construir();
    QLayout* construirCajas();

    QList<Enlace> enlaces();
    bool validarPropio() override;

    QLineEdit* TextNomSecc = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* TextModal2 = nullptr;
    QLineEdit* TextModal3 = nullptr;
};
