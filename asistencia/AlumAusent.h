#pragma once

#include "asistencia/Ausencias.h"
#include "common/pantallas/Pantalla.h"

class ComboAutocompletar;
class QLabel;
class QLineEdit;
class QPushButton;
class Recordset;

// Records one entry of the attendance screen's date and course: a student
// absent or late, an absence turned into a late arrival, or an entry removed.
// The mode comes from the button that opened it: 1 absent, 2 absence to late
// or removed, 3 late, anything else a late removed.
class AlumAusent : public Pantalla {
    Q_OBJECT
public:
    // The opener's date and course, its attendance type as shown and, to
    // change or remove, the entry chosen in its list (0 when none).
    struct Entrada {
        Ausencias::Dia dia;
        QString tipoAsistencia;
        qint64 idEntrada = 0;
    };

    AlumAusent(const Entrada& entrada, int modo, QWidget* parent);

signals:
    // An entry was written; pasadaATarde when an absence became a late arrival.
    void entradaCambiada(bool pasadaATarde);

private:
    void construir();
    void prepararAgregar();
    void prepararModificar();
    void agregar();
    void cambiarATarde();
    void eliminar();
    void duplicado();
    // Why the student of that row is none of the day's students of the
    // course, the only ones an entry is recorded for.
    QString fueraDelParte(Recordset& alumno) const;
    void terminar(bool pasadaATarde);

    Entrada entrada_;
    int modo_;
    qint64 idEntrada_ = 0;
    QLabel* Label1 = nullptr;
    ComboAutocompletar* Ausente = nullptr;
    QLabel* MAus = nullptr;
    QLineEdit* TextId = nullptr;
    QPushButton* Cancelar = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Agregar = nullptr;
};
