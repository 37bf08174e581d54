#pragma once

#include "common/pantallas/Pantalla.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class ComboAutocompletar;
class Database;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class Recordset;

// Certificates of eight kinds for one student or one teacher: the kind sets
// the title, the person list and the description; the print fills the one
// row of reptit and opens the kind's template. The person printed is always
// the one loaded for the name the person box shows.
class Constancias : public Pantalla {
    Q_OBJECT
public:
    explicit Constancias(QWidget* parent = nullptr);

    // The position of the chosen kind, -1 while none is chosen.
    int TipoConstancia = -1;

    void CargarAlumnosActivos();
    void CargarTodosAlumnos();
    void CargarDocentes();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    QWidget* construirCabecera();
    QWidget* construirBotones();
    void cargar();
    void ElegirTipoConstancia();
    void OcultarEntrada();
    void repartirAlto(bool descripcionOculta);
    void limitarDescripcion();
    void imprimir();
    void llenarReptit(Database& db, const QString& cargo);

    // The person box (Enter and list pick).
    bool esDocente() const { return TipoConstancia >= 5; }
    void buscarPersona();
    void CargarPersona(int indice);
    // The student of the row the opened set is on; false when there is none.
    bool cargarAlumno(Recordset& rs);
    bool cargarDocente(const QVariant& legajo);
    void personaCargada(const QStringList& datos);

    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* TipoCon = nullptr;
    QFrame* Entrada = nullptr;
    QLabel* LblTitulo = nullptr;
    QLabel* lbelSeleccionar = nullptr;
    ComboAutocompletar* Ausente = nullptr;
    QLabel* LbeDescrip = nullptr;
    QPlainTextEdit* TextDescr1 = nullptr;
    QLineEdit* TextPresent = nullptr;
    QComboBox* ComboAutorid = nullptr;
    QLabel* Info = nullptr;
    QLineEdit* Dato[8] = {};
    QToolButton* btonImprimir = nullptr;
    QToolButton* btonCerrar = nullptr;

    // The person box's text when the person in Dato(1) to Dato(4) was loaded;
    // empty while no person of the current kind's list is loaded.
    QString textoCargado_;
};
