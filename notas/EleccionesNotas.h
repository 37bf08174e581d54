#pragma once

#include "notas/EleccionImpresion.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The grade screen's row of choices every mode shares: the course, the
// order, the leavers, the subject or student, the period; and the course
// the screen shows.
class EleccionesNotas : public QWidget {
    Q_OBJECT
public:
    explicit EleccionesNotas(QWidget* parent = nullptr);

    // Refills the course list and forgets the course and choice shown.
    void CargarCursos();
    // The four periods, none chosen.
    void CargarPeriodos();
    OrdenAlumnos ordenElegido() const;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* SoloActivos = nullptr;
    QLabel* Lmateria = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* LDocente = nullptr;
    QLineEdit* Docente = nullptr;
    QCheckBox* CheckParcial = nullptr;
    QLabel* Lperiodo = nullptr;
    QComboBox* Combo4 = nullptr;

    // The chosen course's code.
    QString CodCurso;
    // The course and the subject or student the screen shows, to go back to
    // when a new pick cannot be read.
    QString cursoMostrado;
    QString eleccionMostrada;
};

// Puts back the entry of that text (none when it is not there).
void volverA(QComboBox* combo, const QString& texto);
