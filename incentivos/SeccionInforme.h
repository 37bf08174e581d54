#pragma once

#include <QGroupBox>

class Database;
class ListaReporte;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// The report section of the teacher documentation screen: the absences whose
// first day lies in a date range, narrowed to a type and a teacher, their
// totals of days, and their printout.
class SeccionInforme : public QGroupBox {
    Q_OBJECT
public:
    explicit SeccionInforme(QWidget* parent = nullptr);

    void fijarRango(const QDate& desde, const QDate& hasta);
    // Fills both filters with "TODOS" and their values, then runs the query.
    void abrir();
    void ConsultarInasistencias();

private:
    void construir();
    void llenarFiltros();
    void llenarDocentes();
    void imprimir();
    // de: the teacher filter, as the heading names it.
    void llenarImpresion(Database& db, const QString& de) const;

    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QDateEdit* Fecha[2] = {};
    ListaReporte* ListView2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* PrintI = nullptr;
};
