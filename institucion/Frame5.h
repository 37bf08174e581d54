#pragma once

#include "common/datos/Cambios.h"
#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "institucion/SeleccMat.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Recordset;

// The sixteen subject slots of one course, a row of controls each: subject
// (chosen in the subject picker), "Modif..", teacher and the three print
// marks. The subject's abbreviations and id travel beside it in the slot.
// It writes nothing until "Guardar Asignación".
class Frame5 : public QWidget {
    Q_OBJECT
public:
    static constexpr int Slots = 16;

    explicit Frame5(QWidget* parent = nullptr);

    // Loads the stored slots of the course with that code and shows the grid.
    void abrir(const QString& codigoCurso);
    // Slot n (1 to 16): its subject box and what travels beside it.
    MateriaElegida materia(int n) const;
    // The grid in view holds changes not saved yet.
    bool conCambios() const;
    // Saves them as "Guardar Asignación" does; false when nothing was saved.
    bool guardarCambios();
    // Leaves the grid as its cancel does, nothing written.
    void salirSinGuardar();

signals:
    // The grid was left, saved or not; the course list shows again.
    void cerrado();

private:
    struct Renglon {
        QLineEdit* materia;
        QLineEdit* docente;
        QCheckBox* bolet;
        QCheckBox* calific;
        QCheckBox* certif;
        QList<Enlace> enlaces;  // the slot's columns that its own controls hold
        QString abrevBoletin;
        QString abrevCalificador;
        QString idMateria;
    };

    void construir();
    void agregarRenglon(QGridLayout* rejilla, int n);
    void cargarRenglon(int n, Recordset& rs);
    Valores valores(int n) const;
    // Every slot's controls, as they show now.
    Valores enPantalla() const;

    void elegirMateria(int n);
    void asignar(int n, const MateriaElegida& materia);
    void ayuda();
    void guardar();
    bool sinHuecos();
    QList<int> escribir(const QString& codigoCurso, Cambios::Resultado& resultado);
    QString rechazo(const Cambios::Resultado& r) const;

    QLabel* LbelIdentCurso = nullptr;
    QPushButton* GuardaAsig = nullptr;
    QPushButton* Ayuda = nullptr;
    QPushButton* CancelaAsig = nullptr;
    QList<Renglon> renglones_;
    Valores alAbrir_;  // the slots as the grid loaded them
    QList<QVariant> filas_;  // each slot's row, by its rowid; null for a slot without one
    Cambios cargadas_{QStringLiteral("asignamat"), QStringLiteral("rowid")};
};
