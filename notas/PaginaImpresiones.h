#pragma once

#include "notas/EleccionImpresion.h"

#include <QObject>

class EleccionesNotas;
class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class QWidget;

// The print options of report cards (a course or one student, a period, a
// kind and a model) and of grade books (inner sheets or cover).
class PaginaImpresiones : public QObject {
    Q_OBJECT
public:
    // The options' panel and the hidden legajo box are made on ventana.
    PaginaImpresiones(EleccionesNotas& elecciones, QWidget* ventana);

    QWidget* panel() const { return panelImpresion; }
    // The button that prints; made by the screen with its other buttons.
    void usarBoton(QAbstractButton* boton);

    // Neither kind chosen, the school year this one.
    void entrar();
    void cursoElegido();
    void periodoElegido();
    // The course or student named for the print is no longer chosen.
    void olvidarElegido();

private:
    enum class Impreso { Ninguno, Boletines, Calificadores };

    QWidget* construir(QWidget* ventana);
    void alBoletines();
    void alCalificadores();
    void alOpcion(bool porAlumno);
    void alSelecc();
    void alImprimir();
    void avisarSinTipo();
    // The print choices as plain values, for the report-card and grade-book prints.
    EleccionImpresion eleccionImpresion() const;
    void enfocar(FocoImpresion foco);
    void destacar(QPushButton* elegido, QPushButton* otro);

    EleccionesNotas& e;
    Impreso impreso = Impreso::Ninguno;
    QAbstractButton* btonImprimir = nullptr;
    QWidget* panelImpresion = nullptr;
    QPushButton* BtonBoletines = nullptr;
    QPushButton* BtonCalificadores = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Selecc = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Descrip = nullptr;
    QLineEdit* L2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Descrip2 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QComboBox* Combo7 = nullptr;
    QWidget* Frame3 = nullptr;
    QLabel* LCurE = nullptr;
    QLineEdit* CursoEscolar = nullptr;
};
