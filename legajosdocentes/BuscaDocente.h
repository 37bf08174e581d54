#pragma once

#include "common/Moneda.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/PersonaElegida.h"

#include <optional>

class ComboAutocompletar;
class QLabel;
class QLineEdit;
class QPushButton;
class Recordset;

// The teacher chooser, opened modally by two hosts, its mode given by the
// constructor the host uses:
// - the signature-book roster builds it plain;
// - the incentive roster builds it with its two reference amounts, which add
//   up to the amount to settle; the chosen teacher's row is copied into
//   docentealiq with that amount.
// Either way it hands the teacher chosen back with elegida() once done.
class BuscaDocente : public Pantalla {
    Q_OBJECT
public:
    explicit BuscaDocente(QWidget* parent = nullptr);
    BuscaDocente(const QString& monto1, const QString& monto2, QWidget* parent = nullptr);

    // The caption of the amount to settle, which a refused sum names.
    static const QString LeyendaTotal;

signals:
    void elegida(const PersonaElegida& persona);

private:
    BuscaDocente(bool incentivo, QWidget* parent);
    void construir();
    void sumar();
    void aceptar();
    // The teacher's row, open in docente, joins the roster.
    bool agregarAlIncentivo(Recordset& docente, const std::optional<Moneda::Importe>& importe);

    ComboAutocompletar* Ausente = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* SonPesos = nullptr;
    QLineEdit* Monto1 = nullptr;
    QLineEdit* Monto2 = nullptr;
    QPushButton* Agregar1 = nullptr;
    const bool incentivo_;
};
