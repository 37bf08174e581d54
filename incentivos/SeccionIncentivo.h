#pragma once

#include "common/pantallas/RegistroCargado.h"

#include <QGroupBox>

class CajaMes;
class Database;
class ListaReporte;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The incentive section of the teacher documentation screen: three panels,
// one in view at a time: the roster of teachers paid the incentive with their
// amounts, the settlement of a month, and the settled month with its receipts.
class SeccionIncentivo : public QGroupBox {
    Q_OBJECT
public:
    explicit SeccionIncentivo(QWidget* parent = nullptr);

    // What opening the section shows: the settled month of today.
    void abrir();
    void fijarDomicilio(const QString& domicilio);

    void LimpiarIncentivo();
    void CargarDocentesALiquidar();
    void CargarLiquidacionMes();

private:
    void construir();
    QWidget* construirNomina();
    QWidget* construirLiquidar();
    QWidget* construirLiquidados();
    void verNomina();
    void verLiquidar();
    void verLiquidados();
    void mostrarReferencias();
    void agregarDocente();
    void modificar();
    void actualizar();
    QString escribirMonto(const QVariant& monto);
    void eliminar();
    void generar();
    void imprimirRecibos();

    QPushButton* OpcionIncentivo[3] = {};
    QPushButton* ABMInc[3] = {};
    ListaReporte* ListIncent[2] = {};
    QWidget* panelNomina_ = nullptr;
    QWidget* panelLiquidar_ = nullptr;
    QWidget* panelLiquidados_ = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Nmont = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    CajaMes* MesLiquidar = nullptr;
    CajaMes* MesImpresion = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* modo_ = nullptr;
    QLineEdit* Domicilio = nullptr;
    QProgressBar* PgBar1 = nullptr;
    QPushButton* GenerarLq = nullptr;
    QPushButton* ImpRecibos = nullptr;
    qint64 legajoEnCambio_ = 0;
    QString docenteEnCambio_;
    // The amount as the list showed it, so a change only replaces that one.
    RegistroCargado montoCargado_{QStringLiteral("docentealiq"), QStringLiteral("legajo")};
};
