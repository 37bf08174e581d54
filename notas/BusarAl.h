#pragma once

#include "common/pantallas/Pantalla.h"

#include <optional>

class ComboAutocompletar;
class QLineEdit;
class QPushButton;

// The chooser of one student for a single report card. It lists the students
// with grade rows in the course it is given (the course code as the grade
// rows store it) and, on "Aceptar", hands the choice back through elegido;
// its opener shows the choice on its own widgets. Cancelling hands nothing.
class BusarAl : public Pantalla {
    Q_OBJECT
public:
    explicit BusarAl(const QString& codCurso = QString(), QWidget* parent = nullptr);

signals:
    void elegido(qint64 legajo, const QString& nombre);

private:
    void construir();
    void llenarLista(const QString& codCurso);
    // Looks the text up: the chosen entry's own student, else the first grade
    // row of that name; L1 shows the legajo found, and is cleared otherwise.
    std::optional<qint64> buscar();
    void alBuscar();
    void aceptar();
    void avisarNoValido();

    ComboAutocompletar* Ausente = nullptr;
    QPushButton* Agregar1 = nullptr;
    QLineEdit* L1 = nullptr;
    QString NombreElegido;
};
