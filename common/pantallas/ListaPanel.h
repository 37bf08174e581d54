#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QList>
#include <QString>

#include <functional>

class DbError;
class ListaReporte;
class QLayout;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class Recordset;

// A screen that lists the rows of one table and edits one row in a panel laid
// in the list's place, through one list of bindings (Enlace): column, control,
// required message, place in the list. "Nueva" sets the mode to adding,
// "Modificar" fills the panel from the selected row and sets it to modifying;
// the save checks the bindings in order, adds the row or writes the fields
// changed on this PC by its key in a transaction (refusing, with each field
// another PC changed meanwhile named, to overwrite them), says so and fills
// the list again; "Cancelar" shows the
// list and writes nothing; closing the screen while the panel holds changes
// asks first; "Eliminar" deletes the selected row once the user
// says Yes. A database refusal is shown, never reported as success.
class ListaPanel : public Pantalla {
    Q_OBJECT
public:
    struct Boton {
        QString nombre;
        QString leyenda;
    };
    // The names of the shared controls, and the captions of the side buttons.
    struct Nombres {
        QString panel;
        QString id;  // the hidden box with the id of the row being modified
        QString cancelar;
        QString guardar;
        Boton nueva;
        Boton modificar;
        Boton eliminar;
        QString cerrar;
    };
    // What deleting the selected row says.
    struct TextosBorrado {
        QString listaVacia;
        QString ninguna;   // rows, but none selected
        QString pregunta;  // the row's name follows after two line breaks
        QString tituloPregunta;
        QString borrada;
    };
    struct Textos {
        QString titulo;  // of the checks and of the save's messages
        QString agregado;
        QString modificado;
        QString nadaQueModificar;    // "Modificar" on an empty list
        QString elegidoYaNoEsta;     // "Modificar" on a row deleted elsewhere
        QString modificadoYaNoEsta;  // a save of a row deleted meanwhile
        TextosBorrado borrado;
        QString cambios;  // the panel's changes, as the closing question names them
    };
    // A further side button, under the three standard ones.
    struct Accion {
        QString nombre;
        QString leyenda;
        std::function<void()> alPulsar;
    };

    // Empties the list and fills it from the table; the first row ends selected.
    void llenarLista();

protected:
    enum class Modo { Agregando, Modificando };

    ListaPanel(const QString& nombre, const QString& tabla, const Nombres& nombres, const Textos& textos,
               QWidget* parent = nullptr);

    // Builds the list (named nombreLista) from the bindings shown in it, puts
    // it in view with the panel behind it, the panel holding the given boxes
    // over "Cancelar" and the save button, and fills the side column. Every
    // bound column must be declared by the table. The screen then lays out
    // vista() and columna().
    void armar(const QString& nombreLista, const QList<Enlace>& enlaces, QLayout* cajas,
               const QList<Accion>& extras = {});

    // Tab goes as the screen reads: the given controls (what the screen lays
    // above the list) first, then the list, or the panel's boxes and its
    // buttons, then the side column top to bottom. armar orders the screen's
    // own part.
    void ordenarTab(const QList<QWidget*>& antes = {});

    // Building blocks: the panel (parent of the screen's boxes), the list and
    // the panel stacked, the side column.
    QWidget* panel() const { return panel_; }
    QStackedWidget* vista() const { return vista_; }
    QWidget* columna() const { return columna_; }
    ListaReporte* lista() const { return lista_; }
    QPushButton* botonGuardar() const { return guardar_; }
    QPushButton* botonModificar() const { return modificar_; }
    QPushButton* botonEliminar() const { return eliminar_; }

    Modo modo() const { return modo_; }
    void fijarModo(Modo modo) { modo_ = modo; }

    // What a screen adds of its own: a check after the bound ones (true when
    // it passes), columns written from elsewhere than the panel.
    virtual bool validarPropio() { return true; }
    virtual void valoresPropios(Valores&) {}
    // A refusal the screen answers itself (true), instead of the database's text.
    virtual bool rechazado(const DbError& error);
    // After a save succeeded, before the list is filled again.
    virtual void trasGuardar() {}

    // The handlers of the buttons; the save is true when the row was written.
    virtual void nueva();
    void modificar();
    void cancelar();
    bool guardar();
    void eliminar();

    void mostrarLista();
    // The panel in the list's place, the focus in its first box.
    void mostrarPanel();

    QString cambiosPendientes() override;
    bool guardarPendientes() override { return guardar(); }
    QList<QWidget*> areaDeEdicion() override { return {panel_}; }
    void descartarPendientes() override { cancelar(); }

private:
    // The side buttons stay at hand while the panel is open, but their keys
    // wait until it closes: a key pressed in a box never empties, reloads or
    // deletes the row being typed.
    void teclasDeColumna(bool activas);
    void avisar(const QString& texto);
    QString escribir();
    bool validar();
    Valores valores();

    QString tabla_;
    Textos textos_;
    QList<Enlace> enlaces_;
    Modo modo_ = Modo::Agregando;
    qint64 idModificado_ = 0;
    QString nombreModificado_;  // the row's name, as the list shows it
    RegistroCargado cargado_;
    Valores alAbrirPanel_;  // what the panel showed when "Nueva" or "Modificar" opened it

    ListaReporte* lista_ = nullptr;
    QStackedWidget* vista_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* id_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* guardar_ = nullptr;
    QWidget* columna_ = nullptr;
    QPushButton* nueva_ = nullptr;
    QPushButton* modificar_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    QToolButton* cerrar_ = nullptr;
};
