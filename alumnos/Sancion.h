#pragma once

#include "common/pantallas/Pantalla.h"

class Database;
class ListaReporte;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The sanctions of the given student: a new notice, applied and printed, and
// the panel that lists the earlier ones and annuls one. Totals and the
// notice's number are read and written in one transaction, so two
// workstations never lose each other's notice nor share a number. A legajo
// that names no student opens on "Alumno" and zeros.
class Sancion : public Pantalla {
    Q_OBJECT
public:
    explicit Sancion(qint64 legajo, QWidget* parent = nullptr);

signals:
    // The student's stored total after a notice was applied or annulled.
    void totalCambiado(qint64 legajo, int total);

private:
    void construir();
    QWidget* construirEntrada();
    QWidget* construirPanel();
    void cargar(qint64 legajo);
    int parteLibre(int pedido) const;
    // The notice number and the active year it is made in.
    void mostrarParte();
    void cantidadElegida(int indice);
    void aplicar();
    int guardarSancion(int cantidad);
    void llenarReptit(Database& db, int cantidad, int total) const;
    void verAnteriores();
    void ListarSanciones();
    void anular();
    enum class Anulacion { Hecha, YaAnulada, NoExiste };
    Anulacion anularEnBase(qint64 id, int& TotalRecalculado);

    // 0 course description, 1 stored total, 6 surname and names, 7 course
    // code; the legajo is kept as a number in legajo_.
    QString DatosSancion[8];
    qint64 legajo_ = 0;  // the loaded student; 0 when none is
    int NumeroParte = 1;  // shown; after a save, the number the notice was stored with

    QLabel* Label1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Aplicar = nullptr;
    QStackedWidget* vistas_ = nullptr;
    QWidget* FrameA = nullptr;
    ListaReporte* ListaUser = nullptr;
    QPushButton* Command2 = nullptr;
};
