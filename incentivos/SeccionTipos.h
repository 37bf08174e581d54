#pragma once

#include "common/pantallas/RegistroCargado.h"

#include <QGroupBox>

class EdicionEnPanel;
class ListaReporte;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The absence-type section of the teacher documentation screen: the list of
// types, and the panel behind it where one is added or reworded.
class SeccionTipos : public QGroupBox {
    Q_OBJECT
public:
    explicit SeccionTipos(QWidget* parent = nullptr);

    void CargarTiposInasistencia();
    // The list in view and its buttons enabled; an open panel is abandoned.
    void mostrarLista();

private:
    enum class Modo { Agregando, Modificando };

    void construir();
    void mostrarPanel();
    void agregar();
    void modificar();
    void eliminar();
    void guardar();
    bool escribir();
    QList<Enlace> enlaces() const;

    ListaReporte* ListaInasDoc = nullptr;
    QStackedWidget* vista_ = nullptr;
    QLineEdit* TextoNuevoTipo = nullptr;
    QPushButton* MenuTiposInas[3] = {};
    // "Guardar" of the entry panel, which Enter presses while the panel shows.
    QPushButton* guardarTipo = nullptr;
    EdicionEnPanel* edicion_ = nullptr;

    Modo ModoTipo = Modo::Agregando;
    qint64 CodTipo = 0;  // 0 while no row is loaded
    QString causalCargada_;
    RegistroCargado cargado_{QStringLiteral("tipoinasdoc"), QStringLiteral("cod")};
};
