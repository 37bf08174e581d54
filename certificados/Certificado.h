#pragma once

#include "common/pantallas/Pantalla.h"

class BarraHerramientas;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

// "Certificados de Estudio": copies the definitive grades of the students
// still enrolled into their certificate-of-studies lines. Nothing in the
// program opens it.
class Certificado : public Pantalla {
    Q_OBJECT
public:
    explicit Certificado(QWidget* parent = nullptr);

    // The grade in words: the word of its whole part and its hundredths in
    // two digits ("Siete 50" for 7,5), "Diez" for 10, nothing outside 1 to 10.
    static QString ConvertirNotaLetras(double nota);

private:
    void construir();
    QFrame* construirPasaje();
    void MostrarPanelCertificado();
    void tipoElegido();
    void GenerarPasaje();
    void pasarNotas();

    int PanelCertificado = 2;
    BarraHerramientas* Toolbar1 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text1[3] = {};
};
