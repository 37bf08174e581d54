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
// The promotion's pairs live in its panel's list alone: only "Generar Pasaje"
// moves students; leaving the list, by the panel's "Cancelar/Cerrar" or by
// any way out of the screen, drops it once the office says so.
class NuevoCiclo : public Pantalla {
    Q_OBJECT
public:
    explicit NuevoCiclo(QWidget* parent = nullptr);

    void reject() override;

private:
    void construir();
    QWidget* construirPasos();
    QFrame* construirPanel();
    void aplicar(int indice);
    // The panel in place of the steps, or the steps again.
    void mostrarPanel(bool visible);
    // Whether the list of pairs may be left, once the office knows nobody
    // has moved yet; antesDe names the way out.
    bool dejarLista(const QString& antesDe);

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
    QWidget* pasos_ = nullptr;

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
