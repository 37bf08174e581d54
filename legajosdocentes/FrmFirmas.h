#pragma once

#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"
#include "legajosdocentes/OrdenNomina.h"

#include <QList>

class CajaFecha;
class Database;
class EdicionEnPanel;
class ListaReporte;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The signature books: the book bar (books kept as header rows of firmas),
// the roster of the current book with its line editor, the lines on leave,
// and the weekly sheet printed from both lists.
class FrmFirmas : public Pantalla {
    Q_OBJECT
public:
    explicit FrmFirmas(QWidget* parent = nullptr);

    // Book bar.
    void CargarLibros();
    void BloquearLibros();
    void HabilitarLibros();
    // Roster.
    void CargarNomina();
    void CalcularOrden();
    void MostrarEditor();
    void MostrarBotonesNomina();
    // Leave.
    void CargarLicencias();
    void MostrarPanelLicencia();
    // Weekly sheet.
    void CalcularSemana();
    void ReiniciarPlanilla();
    void OcultarVistasPrevias();

    int LibroActual = 0;
    int ProximoLibro = 1;
    bool ModoRenombrar = false;
    bool ModoAgregar = false;
    int OrdenSiguiente = 0;
    int OrdenOriginal = 0;
    int OrdenNuevo = 0;
    bool IncluyeSabado = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    QWidget* construirLibros();
    QWidget* construirNomina();
    QWidget* construirEditor();
    QWidget* construirPanelLicencia();
    QWidget* construirPlanilla();

    // Book bar actions.
    void conectarLibros();
    void elegirLibro(const QString& texto);
    void nuevoLibro();
    void modificarNombre();
    void guardarLibro();
    void cancelarLibro();
    void eliminarLibro();
    bool numeroDeLibro(int& numero) const;
    // A number typed in the book box as its book's entry shows it.
    void leerNumeroComoLibro();
    bool libroDeLaBarra();
    bool crearLibro(int numero, const QString& nombre);
    QString renombrarLibro(int numero, const QString& nombre, QString& guardado);
    // The book's name as read, which its rename compares against.
    void cargarNombreLibro(const QVariant& nombre);
    void cerrarEditores();
    void recargarListas();

    // Roster actions.
    void agregarDocente();
    bool libroDeLaLista();
    void modificarDocente();
    void quitarDeLibro();
    void guardarLinea();
    void elegirDocente();
    Valores valoresLinea(int orden) const;
    void agregarLinea(int orden);
    QString modificarLinea(int orden);
    QList<OrdenNomina::Linea> nomina(int libro) const;
    void aplicarOrdenes(const QList<OrdenNomina::Linea>& cambios);

    // Leave actions.
    void pasarALicencia();
    void agregarLicencia();
    QString escribirLicencia(qint64 id);
    void restablecerLinea();

    // Weekly sheet actions.
    void elegirSemana();
    void validarSabado(bool elegido);
    void generar();
    void llenarHoja(Database& db);
    void vistaPrevia(QPushButton* boton, const QString& clave);

    // Book bar.
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmdNuevoL = nullptr;
    QPushButton* CmdModifL = nullptr;
    QPushButton* CmdGuardarL = nullptr;
    QPushButton* CmdCancelarL = nullptr;
    QPushButton* ElimLibro = nullptr;
    EdicionEnPanel* edicionLibro_ = nullptr;

    // Roster and its line editor.
    QWidget* botonesNomina_ = nullptr;
    QPushButton* AgregarDoc = nullptr;
    QPushButton* ModificaDoc = nullptr;
    QPushButton* SacardeLibro = nullptr;
    QPushButton* PasaLicen = nullptr;
    QPushButton* RestablecerLeg = nullptr;
    ListaReporte* ListFirmas = nullptr;
    QGroupBox* FAgregar = nullptr;
    QLineEdit* Text3[9] = {};
    QLineEdit* Text4 = nullptr;
    QCheckBox* Check2[6] = {};
    QPushButton* Command4 = nullptr;
    QPushButton* Command5[2] = {};
    EdicionEnPanel* edicionLinea_ = nullptr;
    // The line open in the editor and the book it was opened for: a save
    // writes there whatever the book bar shows meanwhile.
    qint64 idEditado_ = 0;
    int libroEditor_ = 0;
    QString nombreEditor_;
    // The open line as loaded, so its save writes only what this PC changed.
    RegistroCargado lineaCargada_{QStringLiteral("firmas"), QStringLiteral("id")};
    QString docenteEditado_;
    // The line passed to leave, as it was before.
    RegistroCargado licenciaCargada_{QStringLiteral("firmas"), QStringLiteral("id")};
    // The name of the book being renamed, as the bar showed it.
    RegistroCargado nombreLibro_{QStringLiteral("firmas"), QStringLiteral("LF")};
    int libroRenombrado_ = 0;

    // Leave.
    ListaReporte* ListObserv = nullptr;
    QGroupBox* FLicen = nullptr;
    QComboBox* ComboLincenc = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QPushButton* ComLic[2] = {};
    EdicionEnPanel* edicionLicencia_ = nullptr;

    // Weekly sheet.
    QGroupBox* Frame1 = nullptr;
    CajaFecha* DTPickerFirmas[2] = {};
    QDateEdit* DTPicker3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Descrip[7] = {};
    QCheckBox* Check1[6] = {};
    QComboBox* Combo2[6] = {};
    QComboBox* Combo3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* VistaIz = nullptr;
    QPushButton* VistaDe = nullptr;
};
