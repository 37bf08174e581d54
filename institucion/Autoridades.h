#pragma once

#include "common/Pantalla.h"

class ListaReporte;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The authorities who sign the institution's documents: the list and the
// edit panel laid in its place.
class Autoridades : public Pantalla {
    Q_OBJECT
public:
    explicit Autoridades(QWidget* parent = nullptr);

    // Fills the list from the table; the first row ends selected.
    void CargarAutoridades();

private:
    enum class Modo { Agregando, Modificando };

    void construir();
    QWidget* construirPanel();
    QWidget* construirBotones();

    void nueva();
    void modificar();
    void cancelar();
    void guardar();
    void eliminar();

    bool validar();
    bool llenarPanel(int id);
    void mostrarLista();
    void mostrarPanel();

    Modo modo_ = Modo::Agregando;

    QStackedWidget* vista_ = nullptr;
    ListaReporte* ListAutorid = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* IdText = nullptr;
    QLineEdit* TextNomSecc = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* TextModal2 = nullptr;
    QLineEdit* TextModal3 = nullptr;
    QPushButton* btonCancela = nullptr;
    QPushButton* BtonAgregar = nullptr;

    QPushButton* BtonNuevaSecc = nullptr;
    QPushButton* BtonModifSecc = nullptr;
    QPushButton* BtonElimSecc = nullptr;
    QToolButton* BtonCerrar = nullptr;
};
