#pragma once

#include <QDate>
#include <QGroupBox>
#include <QVariantList>

#include <optional>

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
    // What the boxes ask for: the rows' condition, and the teacher and the
    // period the heading names.
    struct Filtro {
        QString condicion;
        QVariantList valores;
        QString docente;
        QDate desde;
        QDate hasta;

        bool mismasFilas(const Filtro& otro) const { return condicion == otro.condicion && valores == otro.valores; }
    };

    void construir();
    void llenarFiltros();
    void llenarDocentes();
    // The boxes read, a refusal told; none then.
    std::optional<Filtro> leerFiltro();
    // The rows of the filter in the list and their totals; false when they
    // could not be read, the list then as it was.
    bool mostrar(const Filtro& filtro);
    void imprimir();
    void llenarImpresion(Database& db, const Filtro& filtro) const;

    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QDateEdit* Fecha[2] = {};
    ListaReporte* ListView2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* PrintI = nullptr;
    // The filter whose rows the list shows.
    std::optional<Filtro> mostrado_;
};
