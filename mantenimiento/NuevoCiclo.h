#pragma once

#include "common/pantallas/Pantalla.h"

#include <QList>

class ListaReporte;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Where the office closes a school year: the promotion of the students course
// by course, the active year, and the clearings of the year's grades,
// attendance and sanctions. Every step asks first and lands whole or not at all.
class NuevoCiclo : public Pantalla {
    Q_OBJECT
public:
    explicit NuevoCiclo(QWidget* parent = nullptr);

protected:
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    void construir();
    QWidget* construirPasos();
    QFrame* construirPanel();
    void aplicar(int indice);

    void blanquear(const QString& pregunta, const QString& aviso, int indice);

    void abrirPanel();
    void CargarCursosExistentes();
    void ValidarCursos();
    void AgregarPasaje();
    void agregar();
    void quitar();
    void generarPasaje();

    QList<QPushButton*> Command1;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label6 = nullptr;

    QFrame* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    ListaReporte* ListPasaje = nullptr;
    ListaReporte* ListCurs1 = nullptr;

    bool OrigenValido = false;
    bool DestinoValido = false;
    QString CodOrigen;
    QString CodDestino;
    QString DescOrigen;
    QString DescDestino;
    short NumPasaje = 0;
};
