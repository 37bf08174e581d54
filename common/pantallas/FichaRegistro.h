#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QList>
#include <QPair>

#include <functional>

class BarraHerramientas;
class CajaFecha;
class FechaOpcional;
class QBoxLayout;
class QLineEdit;
class ComboAutocompletar;
class Database;
class Recordset;

// A file screen: a type-ahead chooser over one table's records, the fields of
// the one loaded, and new, modify, delete, save and cancel. Every write acts
// on the record that was loaded (LegajoCargado), which the chooser goes back
// to when what was typed into it is not taken (volverAlSalir), so no button
// meets it naming another. A modification writes only the fields changed
// on this PC, in one transaction with what follows from them, and is refused,
// writing nothing, when another PC changed one of them since the load; every
// message comes after the transaction is over. Halfway through "Nuevo" or
// "Modificar", what was typed is saved or dropped only when the user says so.
//
// The screen builds its controls and hands over the chooser and its two
// toolbars (Nuevo, Modificar, Eliminar; Guardar, Cancelar); it keeps its
// fields, its checks and its texts.
class FichaRegistro : public Pantalla {
    Q_OBJECT
public:
    qint64 LegajoCargado = 0;
    bool ModoAlta = false;

protected:
    // The records of tabla, keyed by its column "legajo" and named in the
    // chooser by the text of columnaNombre.
    FichaRegistro(const QString& nombre, const QString& tabla, const QString& columnaNombre, QWidget* parent);

    // The chooser, named by its caption, and the two toolbars.
    void conectarFicha(ComboAutocompletar* selector, const QString& leyenda, BarraHerramientas* registro,
                       BarraHerramientas* edicion);

    // Shows the stored record with that key; false when there is none.
    bool cargar(qint64 legajo);
    // The value the screen writes into that column now.
    QVariant valor(const QString& columna) const;
    bool editando() const;
    // The message for a chooser that names no stored record, the focus back
    // on the chooser.
    void avisarNoValido();

    // What the screen puts in.
    virtual QString noValido() const = 0;
    // Every control that names a written column, by that column, as the
    // refusal of a save names them; what they show is what "Modificar"
    // compares with.
    virtual QList<Enlace> enlaces() const = 0;
    // The row as a save writes it, every column by name.
    virtual Valores valores() const = 0;
    // Who the refusal of a save speaks of.
    virtual QString quien() const = 0;
    // Before the chooser looks a record up.
    virtual void antesDeBuscar() {}
    virtual void mostrar(Recordset& rs) = 0;
    virtual void cargado() = 0;
    // "Nuevo" and "Modificar": the boxes ready for typing, which the focus
    // then goes to the first of; false, after its message, when there is
    // nothing to modify.
    virtual void prepararAlta() = 0;
    virtual bool prepararModificacion() = 0;
    // The checks of a save, each told by its own message.
    virtual bool validar() = 0;
    // Inside the save's transaction: a new record's rows, and what follows a
    // modification of the record now keyed legajo.
    virtual void agregar(const Valores& valores) = 0;
    virtual void derivados(qint64 legajo) = 0;
    virtual void claveRepetida() = 0;
    virtual void guardado(bool alta) = 0;
    // "Eliminar": the message when the chooser names nothing; the question
    // for the loaded record, empty when it is not the one named; its rows
    // removed inside a transaction; what follows.
    virtual void sinElegirParaEliminar() = 0;
    virtual QString preguntaEliminar() = 0;
    virtual void borrar() = 0;
    virtual void eliminado() = 0;
    virtual void cancelar() = 0;
    // How the closing question names the edits.
    virtual QString nombreCambios() const = 0;

    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    // The record's boxes and the save and cancel toolbar.
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

    ComboAutocompletar* selector() const { return selector_; }
    Database& base() const;

    // What both files lay out alike. The frame of the record's boxes on the
    // tool-tip colour (a palette: style sheets on every box would slow the
    // opening down).
    static void colorDeDatos(QWidget* marco);
    // A row of controls, each under its caption, as wide as its share.
    static void fila(QWidget* marco, QBoxLayout* destino, const QList<QPair<QString, QWidget*>>& celdas,
                     const QList<int>& anchos);
    // The address boxes, street to province, made by caja in typing order.
    struct Domicilio {
        QLineEdit* calle;
        QLineEdit* numero;
        QLineEdit* piso;
        QLineEdit* dpto;
        QLineEdit* codPost;
        QLineEdit* localidad;
        QLineEdit* provincia;
        // The row from the street to the locality.
        void enFila(QWidget* marco, QBoxLayout* destino) const;
    };
    static Domicilio domicilio(const std::function<QLineEdit*(const QString&)>& caja);
    // The document and birth boxes, in typing order; the birth date on marco.
    struct Identidad {
        QLineEdit* dni;
        QLineEdit* otorgado;
        FechaOpcional* nacimiento;
        QLineEdit* lugar;
        QLineEdit* provincia;
        QLineEdit* nacionalidad;
    };
    static Identidad identidad(QWidget* marco, const std::function<QLineEdit*(const QString&)>& caja);
    // The joining date, today's until changed, and the leaving date, none
    // until ticked (today's shown for when it is).
    static QPair<CajaFecha*, FechaOpcional*> ingresoYEgreso(QWidget* marco);

private:
    // Shows the record the chooser names, or says the name is not valid when
    // it names none; a refusal of the database is told instead, and the boxes
    // keep what they showed.
    void cargarElegido();
    void nuevo();
    void modificar();
    // The record's boxes open for typing, the focus in the first.
    void editar();
    void eliminar();
    void guardar();
    // "Cancelar": the screen drops the edit, the focus back on the button that began it.
    void cancelarEdicion();
    // The stored record with that key shown again, its entry in the chooser;
    // none for 0.
    void volverAMostrar(qint64 legajo);
    // Writes the record; the refusal to tell afterwards, empty when written.
    QString escribir(const Valores& v);
    // The refusal of a save whose record another PC deleted since the load.
    QString eliminadoEnOtra() const;

    QString tabla_;
    QString columnaNombre_;
    ComboAutocompletar* selector_ = nullptr;
    BarraHerramientas* registro_ = nullptr;
    BarraHerramientas* edicion_ = nullptr;
    RegistroCargado cargado_;
    // The key of the record last saved here.
    qint64 guardado_ = 0;
    // The boxes as "Nuevo" or "Modificar" left them, before anything was typed.
    Valores alEditar_;
};
