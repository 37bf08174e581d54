#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/RegistroCargado.h"

#include <QList>
#include <QWidget>

class BarraHerramientas;
class ListaReporte;
class QComboBox;
class QLineEdit;
class QPushButton;

// The subject catalogue, the second tab of the courses screen: the list,
// its toolbar and the edit strip above the list. A modified subject carries
// its new name and abbreviations into the course slots that hold it, and its
// name into the grade rows; a subject held by a slot is not deleted.
class CatalogoAsignaturas : public QWidget {
    Q_OBJECT
public:
    explicit CatalogoAsignaturas(QWidget* parent = nullptr);

    // Empties the list and fills it from the table; the first row ends selected.
    void CargarListaAsignaturas();
    // Hides the edit strip; the toolbar stays as it is.
    void ocultarEdicion();
    // The edit strip in view holds typed changes not saved yet.
    bool conCambios() const;
    // Saves them as the strip's save button does; false when nothing was saved.
    bool guardarCambios();
    // The edit strip, its buttons included, and its cancel.
    QWidget* tira() const { return Frame4; }
    void cancelar();

private:
    enum class Modo { Agregando, Modificando };

    void construir();
    QWidget* construirTira();
    QList<Enlace> enlaces() const;

    void alPulsar(int indice);
    void nuevo();
    void modificar();
    void eliminar();
    void guardar();
    bool validar();
    Valores valores() const;
    QString escribir();
    void propagar(qint64 id);

    BarraHerramientas* Toolbar1 = nullptr;
    QWidget* Frame4 = nullptr;
    QLineEdit* NomAsignat = nullptr;
    QComboBox* ComboTipoAsig = nullptr;
    QLineEdit* AbrevAsignat = nullptr;
    QLineEdit* Abrev2Asig = nullptr;
    QPushButton* BtonCancelaAsig = nullptr;
    QPushButton* BtonAgregaAsig = nullptr;
    ListaReporte* ListAsignat = nullptr;

    Modo ModoAsignatura = Modo::Agregando;
    // The subject that "Modificar" loaded: the save writes this one, whatever
    // row is selected by then.
    qint64 idModificado_ = 0;
    // The strip's boxes as "Nuevo" or "Modificar" left them.
    Valores alEditar_;
    RegistroCargado cargada_{QStringLiteral("materias"), QStringLiteral("id")};
    QString nombreCargado_;
};
