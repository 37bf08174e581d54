#pragma once

#include "common/pantallas/RegistroCargado.h"

#include <QGroupBox>

class ComboAutocompletar;
class EdicionEnPanel;
class ListaReporte;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The absence section of the teacher documentation screen: every recorded
// absence, and the panel behind the list where one is added or changed, its
// teacher picked in the type-ahead combo of teachers.
class SeccionAusencias : public QGroupBox {
    Q_OBJECT
public:
    explicit SeccionAusencias(QWidget* parent = nullptr);

    // The teachers of the combo; only the screen's load fills them.
    void llenarDocentes();
    void CargarInasistencias();
    void mostrarLista();
    void fijarFechas(const QDate& fecha);

private:
    enum class Modo { Agregando, Modificando };
    struct Docente {
        qint64 legajo = 0;
        QString nombre;  // surname, a blank, first names
        bool hallado = false;
        QString rechazo;  // why none was found
    };

    void construir();
    QWidget* construirPanel();
    void mostrarPanel();
    // The teacher the combo names, once taken by Enter or from the list.
    void buscar();
    Docente docenteElegido();
    void avisarNoValido(const QString& mensaje);
    void llenarTipos();
    void agregar();
    void modificar();
    void cargarPanel(qint64 cod);
    void eliminar();
    void guardar();
    bool validar(Docente& docente, QVariant& habiles);
    bool leerHabiles(QVariant& habiles) const;
    Valores valores(const Docente& docente, const QVariant& habiles) const;
    bool escribir(const Docente& docente, const QVariant& habiles);

    ListaReporte* ListView1 = nullptr;
    QStackedWidget* vista_ = nullptr;
    QPushButton* Menucarga[3] = {};
    ComboAutocompletar* Ausente = nullptr;
    QComboBox* tInas = nullptr;
    QDateEdit* DTPicker1[2] = {};
    QLineEdit* Text1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QComboBox* Habiles = nullptr;
    QLineEdit* L1 = nullptr;
    QLineEdit* L2 = nullptr;
    EdicionEnPanel* edicion_ = nullptr;

    Modo ModoInasistencia = Modo::Agregando;
    qint64 CodInasistencia = 0;  // 0 while no row is loaded
    // The teacher the loaded row names, kept when its text is saved back unchanged.
    qint64 legajoCargado_ = 0;
    QString nombreCargado_;
    RegistroCargado cargada_{QStringLiteral("InasistDocente"), QStringLiteral("cod")};
};
