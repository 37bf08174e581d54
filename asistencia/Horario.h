#pragma once

#include "common/pantallas/Controles.h"
#include "common/pantallas/Enlace.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;

// The weekly timetable panel of a course: for the weekday shown, eight class
// hours with subject and teacher, and the course's preceptor.
class Horario : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int Horas = 8;

    explicit Horario(QWidget* parent = nullptr);

    // Every hour's list: the course's subjects, then an empty entry for an
    // hour without subject.
    void llenarMaterias(const QString& curso);
    void CargarHorario(const QString& dia, const QString& curso);
    // The first hour whose subject names several slots of the course,
    // refused naming the hour; what a save or a print of the timetable
    // checks first.
    Controles::Requisito materiasLeidas() const;
    // Each hour is stored by day, course and hour, whatever rows were there.
    void guardar(const QString& dia, const QString& curso);
    // The hours or the preceptor show other than they were loaded or saved.
    bool conCambios() const;

    // What the daily report prints of hour hora (0 to 7), as shown.
    QString materia(int hora) const;
    QString docente(int hora) const;
    QString preceptor() const;

private:
    int materiaNombrada(int hora) const;
    void docenteDe(int hora);

    QComboBox* Materia[Horas] = {};
    QLabel* Docent[Horas] = {};
    QLineEdit* Precep = nullptr;
    // What the boxes showed once loaded or saved.
    Valores alCargar_;
    QList<Enlace> cajas() const;
    // What the boxes show now is where the changes start.
    void sinCambios();
};
