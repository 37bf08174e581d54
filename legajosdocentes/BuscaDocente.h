#pragma once

#include "common/pantallas/Pantalla.h"

class ComboAutocompletar;
class QLabel;
class QLineEdit;
class QPushButton;

// The teacher chooser, opened modally by two hosts; ModoBuscaDocente, read
// when it opens and at "Aceptar", says which, and every closing clears it.
//
// How the hosts plug in, by their names only:
// - the signature-book roster ("FrmFirmas", ModoBuscaDocente false) receives
//   the teacher's surname and names in its box "Text3(1)" and the legajo in
//   its hidden box "Text4"; the focus then goes to its box "Text3(2)";
// - the incentive roster ("Docentes", ModoBuscaDocente set just before it
//   opens the chooser) lends its reference amounts "Text5" and "Text7"; the
//   chosen teacher's row is copied into docentealiq with the amount to settle,
//   and the roster's list is refilled by calling its invokable
//   CargarDocentesALiquidar().
// A host that is not open receives nothing.
class BuscaDocente : public Pantalla {
    Q_OBJECT
public:
    explicit BuscaDocente(QWidget* parent = nullptr);

    void done(int resultado) override;

private:
    void construir();
    void llenarLista();
    void buscar();
    // Loads the teacher of that key, or says the name is not valid.
    void hallar(const QVariant& legajo);
    bool cargar(qint64 legajo);
    void sumar();
    void aceptar();
    bool agregarAlIncentivo();
    void entregarAFirmas();

    ComboAutocompletar* Ausente = nullptr;
    QLineEdit* L1 = nullptr;
    QLineEdit* L2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* SonPesos = nullptr;
    QLineEdit* Monto1 = nullptr;
    QLineEdit* Monto2 = nullptr;
    QPushButton* Agregar1 = nullptr;
};
