#pragma once

#include "common/pantallas/Pantalla.h"

#include <QFrame>
#include <QString>

class BarraHerramientas;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// "Otros Formularios": four document panels behind one vertical toolbar, one
// panel shown at a time (grade summary, exam records, exam control sheet,
// diplomas). The panels' own work lives with their documents.
class OtrosForm : public Pantalla {
    Q_OBJECT
public:
    explicit OtrosForm(QWidget* parent = nullptr);

    // The exam-date grid may hold unsaved edits.
    bool FechasModificadas = false;
    // The subject id of the exam-record sheet shown.
    QString IdMateriaActa;

    void OcultarPaneles();
    void CargarCursosResumen();

private:
    void construir();
    QWidget* construirToolbar();
    QFrame* panel(const QString& nombre, const QString& titulo, QFrame::Shape borde = QFrame::NoFrame);
    QFrame* construirResumen();
    QFrame* construirActas();
    QFrame* construirFicha();
    QFrame* construirDiplomas();
    void cargar();
    void ButtonClick(int indice);
    void mostrarDiplomas();
    void mostrarFicha();

    BarraHerramientas* Toolbar1 = nullptr;
    QToolButton* Command1 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QFrame* Frame5 = nullptr;

    QComboBox* Combo1 = nullptr;
    QLineEdit* CursoEscolar = nullptr;
    QComboBox* Combo3 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo7 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QLabel* Titulo1 = nullptr;
    QComboBox* Combo10 = nullptr;
    QPushButton* Reverso = nullptr;
    QLabel* Rever1[2] = {};
    QLineEdit* Rdip[2] = {};
    QPushButton* Command4 = nullptr;
};
