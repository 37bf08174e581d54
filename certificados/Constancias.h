#pragma once

#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/Pantalla.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ComboAutocompletar;
class Database;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// Certificates of eight kinds for one student or one teacher: the kind sets
// the title, the person list and the description; the print fills the one
// row of reptit and opens the kind's template. The person printed is always
// the one loaded, and the one the person box names.
class Constancias : public Pantalla {
    Q_OBJECT
public:
    explicit Constancias(QWidget* parent = nullptr);

    // The position of the chosen kind, -1 while none is chosen.
    int TipoConstancia = -1;

    void CargarAlumnosVigentes();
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
    // firma: the signer's name, printed over the post line.
    void llenarReptit(Database& db, const QString& firma, const QString& cargo);

    // The person box (Enter and list pick).
    bool esDocente() const { return TipoConstancia >= 5; }
    // The box's caption in a refusal: who the kind's list holds.
    QString leyendaPersona() const;
    // The rows the kind's list stands for.
    CajaDeFila::Filas filasPersona() const;
    // The kind certifies a student of the present year: only the students
    // current on the certificate's day its list offers are taken.
    bool certificaAlumnoActual() const;
    void leerPersonaComo();
    void CargarPersona();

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

    // The file number of the person in Dato(1) to Dato(4); 0 while no person
    // of the current kind's list is loaded.
    qint64 legajoCargado_ = 0;
    // The day the certificate is dated, the one Info writes out: today when
    // the screen opened.
    QDate fecha_;
};
