#pragma once

#include "common/pantallas/Controles.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/RegistroCargado.h"

#include <QGroupBox>
#include <QList>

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
    // Writes, in one transaction, the hours and the preceptor changed here
    // since the load, by day, course and hour; a first save makes the day's
    // eight rows. When another PC changed one of them meanwhile, to another
    // value, nothing is written and the refusal naming them is returned; the
    // other PC's values then count as loaded, so saving again replaces them
    // knowingly. Empty when written. Throws DbError.
    QString guardar(const QString& dia, const QString& curso);
    // The hours or the preceptor show other than they were loaded or saved.
    bool conCambios() const;

    // What the daily report prints of hour hora (0 to 7), as shown.
    QString materia(int hora) const;
    QString docente(int hora) const;
    QString preceptor() const;

private:
    int materiaNombrada(int hora) const;
    void docenteDe(int hora);

    // What a save writes of hour k: its subject, its teacher and the preceptor.
    Valores valoresHora(int k) const;
    // Nothing loaded: every hour counts as stored empty, shown as the boxes show it.
    void ninguno();

    QComboBox* Materia[Horas] = {};
    QLabel* Docent[Horas] = {};
    QLineEdit* Precep = nullptr;
    // Each hour's row as loaded, by its rowid.
    QList<RegistroCargado> horas_;
    // What the boxes showed once loaded or saved.
    Valores alCargar_;
    QList<Enlace> cajas() const;
    // What the boxes show now is where the changes start.
    void sinCambios();
};
