#pragma once

#include "common/pantallas/FichaRegistro.h"

#include <QList>

class BarraHerramientas;
class ComboAutocompletar;
class FechaOpcional;
class QComboBox;
class CajaFecha;
class QLineEdit;
class QPushButton;
class Recordset;

// The teacher file, open beside the main menu: the teacher's fields, the
// incentive's section and the printed sheet; Enter walks the fields.
class FrmDocentes : public FichaRegistro {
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

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QString noValido() const override;
    QList<Enlace> enlaces() const override;
    Valores valores() const override;
    QString quien() const override;
    // The sections are read again, as another PC may have added one.
    void antesDeBuscar() override;
    void mostrar(Recordset& rs) override;
    void cargado() override;
    void prepararAlta() override;
    bool prepararModificacion() override;
    bool validar() override;
    void agregar(const Valores& valores) override;
    void derivados(qint64 legajo) override;
    void claveRepetida() override;
    void guardado(bool alta) override;
    void sinElegirParaEliminar() override;
    QString preguntaEliminar() override;
    void borrar() override;
    void eliminado() override;
    void cancelar() override;
    QString nombreCambios() const override;

private:
    void construir();
    QWidget* construirDatos();
    void cadenaDeEnter();
    QList<QWidget*> campos() const;

    void volverAlInicio(bool trasGuardar);

    // The three date boxes read as they show; a refusal told.
    bool fechasLeidas();
    void imprimir();
    void llenarFicha(Database& db) const;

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
};
