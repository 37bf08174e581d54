#pragma once

#include "common/Pantalla.h"

class ListaReporte;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The institution and its sections: the list, the edit panel laid in its
// place, and the way to each section's trimester dates and careers.
class Institucion : public Pantalla {
    Q_OBJECT
public:
    explicit Institucion(QWidget* parent = nullptr);

    // Fills the sections list from the table; the first row ends selected.
    void CargarSecciones();

private:
    enum class Modo { Agregando, Modificando };

    void construir();
    QWidget* construirInstitucion();
    QWidget* construirPanel();
    QWidget* construirBotones();
    void cargar();

    void nueva();
    void modificar();
    void cancelar();
    void guardar();
    void eliminar();
    void periodos();
    void resolucion();
    void cerrar();

    bool validar();
    void mostrarLista();
    void mostrarPanel();
    bool llenarPanel(int id);

    Modo modo_ = Modo::Agregando;

    QLineEdit* TextNomInstit = nullptr;
    QLineEdit* TextDomicilio = nullptr;
    QLineEdit* TextLocalidad = nullptr;
    QLineEdit* TextTelef = nullptr;
    QLineEdit* TextOtroTel = nullptr;
    QLineEdit* TextCorreoE = nullptr;

    QStackedWidget* vista_ = nullptr;
    ListaReporte* ListSecciones = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* Tid = nullptr;
    QLineEdit* TextNomSecc = nullptr;
    QLineEdit* TextCodSecc = nullptr;
    QLineEdit* TextModalidad1 = nullptr;
    QLineEdit* TextModal2 = nullptr;
    QLineEdit* TextModal3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* btonCancela = nullptr;
    QPushButton* BtonAgrega = nullptr;

    QPushButton* BtonNuevaSecc = nullptr;
    QPushButton* BtonModifSecc = nullptr;
    QPushButton* BtonElimSecc = nullptr;
    QPushButton* Resolu = nullptr;
    QPushButton* Periodos = nullptr;
    QToolButton* BtonCerrar = nullptr;
};
