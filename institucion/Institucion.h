#pragma once

#include "common/pantallas/ListaPanel.h"
#include "institucion/FichaInstitucion.h"

class QCheckBox;
class QLineEdit;

// The institution and its sections: the list, the edit panel laid in its
// place, and the way to each section's trimester dates and careers.
class Institucion : public ListaPanel {
    Q_OBJECT
public:
    explicit Institucion(QWidget* parent = nullptr);

    // Fills the sections list from the table; the first row ends selected.
    void CargarSecciones() { llenarLista(); }

private:
    void construir();
    QWidget* construirInstitucion();
    QLayout* construirCajas();
    QList<Enlace> enlaces();
    void cargarFicha();
    FichaInstitucion fichaEnPantalla() const;
    bool guardarFicha();
    bool guardarAlSalir() override { return guardarFicha(); }

    void valoresPropios(Valores& valores) override;
    bool rechazado(const DbError& error) override;
    void trasGuardar() override;
    void nueva() override;

    void periodos();
    void resolucion();

    FichaInstitucion fichaCargada_;
    QLineEdit* TextNomInstit = nullptr;
    QLineEdit* TextDomicilio = nullptr;
    QLineEdit* TextLocalidad = nullptr;
    QLineEdit* TextTelef = nullptr;
    QLineEdit* TextOtroTel = nullptr;
    QLineEdit* TextCorreoE = nullptr;

    QLineEdit* TextNomSecc = nullptr;
    QLineEdit* TextCodSecc = nullptr;
    QLineEdit* TextModalidad1 = nullptr;
    QLineEdit* TextModal2 = nullptr;
    QLineEdit* TextModal3 = nullptr;
    QCheckBox* Check1 = nullptr;
};
