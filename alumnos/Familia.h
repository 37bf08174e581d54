#pragma once

#include "common/pantallas/Enlace.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

// The parents and the signing guardian of the given student's family: one
// row of familia, shared by every sibling. A legajo that names no student
// loads nothing.
class Familia : public Pantalla {
    Q_OBJECT
public:
    explicit Familia(qint64 legajo, QWidget* parent = nullptr);

protected:
    // The whole dialog is the family's edit: Esc and the title bar ask
    // before typed changes are lost; "Cancelar" drops them, as its name says.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    QList<QWidget*> areaDeEdicion() override { return {this}; }

private:
    void construir();
    QWidget* construirPadres(int primera);
    void cargar(qint64 legajo);
    void opcionElegida(int opcion);
    // Writes the boxes into the family's row; false, the user told why, when nothing was written.
    bool guardar();

    qint64 familia_ = 0;  // the loaded student's family; 0 when none is loaded
    QLabel* Label1 = nullptr;
    QGroupBox* Responsable = nullptr;
    QButtonGroup* Option1 = nullptr;
    QList<QLineEdit*> cajas_;  // columns 1 to 20, in column order
    QList<Enlace> enlaces_;
    // The family's row as loaded, empty when the family had none yet.
    RegistroCargado cargada_{QStringLiteral("familia"), QStringLiteral("rowid")};
    // The boxes as the dialog opened, before anything was typed.
    Valores alAbrir_;
};
