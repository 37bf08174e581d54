#pragma once

#include "common/pantallas/Pantalla.h"

class ArbolCarpetas;
class QFileSystemModel;
class QLabel;
class QModelIndex;

// Points this workstation at the folder that holds the main database. The
// choice is kept in the application folder's own database and takes effect at
// the next start.
class Conexion : public Pantalla {
    Q_OBJECT
public:
    explicit Conexion(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construir();
    // Opens the tree at the data folder, selected and in view.
    void mostrarCarpetaActual();
    void alCambiarCarpeta(const QModelIndex& fila);
    void elegirCarpetaPrograma();
    void elegirCarpeta(const QString& carpeta);
    bool yaConectado() const;
    static QString carpetaGuardada();
    void conectar();
    // Writes the folder into the application folder's record and reads it
    // back; false after telling the user why.
    bool guardarCarpeta();

    QFileSystemModel* modelo = nullptr;
    ArbolCarpetas* Dir1 = nullptr;
    QLabel* Ruta = nullptr;
    QLabel* ConecActual = nullptr;
    QString CarpetaElegida;
    bool centrada_ = false;
};
