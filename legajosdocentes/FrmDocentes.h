#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QList>

class BarraHerramientas;
class ComboAutocompletar;
class FechaOpcional;
class QComboBox;
class CajaFecha;
class QLineEdit;
class QPushButton;
class Recordset;

// The teacher file, open beside the main menu: the type-ahead chooser, the
// teacher's fields, new, modify, delete and the printed sheet. Modify and
// delete act on the teacher that was loaded (LegajoCargado), whatever the
// chooser's text says by then.
class FrmDocentes : public Pantalla {
    Q_OBJECT
public:
    explicit FrmDocentes(QWidget* parent = nullptr);

    void CargarDocentes();
    void CargarSecciones();
    void LimpiarLegajo();
    void ProximoLegajo();
    void BloquearLegajo();
    void HabilitarLegajo();
    void DeshabilitarBotones();
    // False, with its message shown, when the row was not written.
    bool GuardarDocente();

    qint64 LegajoCargado = 0;
    bool ModoNuevo = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Halfway through "Nuevo" or "Modificar", what was typed is saved or
    // dropped only when the user says so.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;

private:
    void construir();
    QWidget* construirDatos();
    void cadenaDeEnter();
    QList<QWidget*> campos() const;

    void buscarDocente();
    bool cargarDocente(qint64 legajo);
    void volverAlInicio();

    void nuevo();
    void modificar();
    void eliminar();
    void guardar();
    void cancelar();
    void imprimir();
    void llenarFicha(Database& db) const;

    // Every box the screen writes, as it shows it now.
    Valores enPantalla() const;
    bool legajoValido(qint64& legajo);
    Valores valoresDocente(qint64 legajo) const;
    // Writes the fields changed since the load; false, with the message shown,
    // when the teacher is gone or another PC changed one of the same fields.
    bool modificarCargado(qint64 legajo, const Valores& valores);

    ComboAutocompletar* ComboDocentes = nullptr;
    BarraHerramientas* Toolbar1 = nullptr;  // Guardar, Cancelar
    BarraHerramientas* Toolbar2 = nullptr;  // Nuevo, Modificar, Eliminar
    QLineEdit* Legajo = nullptr;
    QLineEdit* Apellido = nullptr;
    QLineEdit* Nombres = nullptr;
    QComboBox* ComboSexo = nullptr;
    FechaOpcional* Nacim = nullptr;
    CajaFecha* FIngreso = nullptr;
    FechaOpcional* FEgreso = nullptr;
    QLineEdit* CUIL = nullptr;
    QLineEdit* CARGO = nullptr;
    QComboBox* ComboSec = nullptr;
    QPushButton* Command1 = nullptr;  // Familiares a Cargo
    QPushButton* Command2 = nullptr;  // Imprimir Legajo
    QList<QLineEdit*> textos_;        // the plain boxes of the "Docente" frame
    QList<QWidget*> cadena_;          // where Enter goes next, in order
    // Every column the screen writes but legajo and nombrescompletos.
    QList<Enlace> enlaces_;
    // The loaded teacher as stored and as shown.
    RegistroCargado cargado_{QStringLiteral("docentes"), QStringLiteral("legajo")};
    // The boxes as "Nuevo" or "Modificar" left them, before anything was typed.
    Valores alEditar_;
};
