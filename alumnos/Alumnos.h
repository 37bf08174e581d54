#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/RegistroCargado.h"
#include "common/pantallas/Pantalla.h"

#include <QList>

class BarraHerramientas;
class CajaFecha;
class ComboAutocompletar;
class FechaOpcional;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class Recordset;

// The student file: the type-ahead chooser, every field of the chosen
// student, and new, modify, delete and save. Every write acts on the student
// that was loaded (LegajoCargado), never on whatever the chooser's text names.
class Alumnos : public Pantalla {
    Q_OBJECT
public:
    explicit Alumnos(QWidget* parent = nullptr);

    // Back to browsing with a fresh list, honouring "Solo Activos".
    void RecargarAlumnos();
    void BloquearCampos();
    void HabilitarCampos();
    // The sanction screen's new running total, which the next save stores.
    void mostrarAmonestaciones(int total);

    qint64 LegajoCargado = 0;
    bool ModoAlta = false;

protected:
    // Halfway through "Nuevo" or "Modificar", what was typed is saved or
    // dropped only when the user says so.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;

private:
    void construir();
    QWidget* construirDatos();
    QList<QWidget*> campos() const;

    void llenarLista(bool soloActivos);
    void limpiarCajas();
    void alumnoMostrado();
    void editando(bool nuevo);
    void volverANavegar();

    void buscarAlumno();
    bool cargarAlumno(qint64 legajo);
    void mostrar(Recordset& rs);
    void cursoElegido(int indice);
    void llenarCursos();
    // False, after the message, while the chooser names no student.
    bool alumnoElegido(const QString& titulo, const QString& mensaje);
    void abrirFamilia();
    void abrirSanciones();

    void nuevo();
    void modificar();
    void eliminar();
    void guardar();
    void cancelar();
    bool validar();
    Valores valoresAlumno() const;
    // The controls that name each written column in a refusal.
    QList<Enlace> nombrados() const;
    bool actualizarCargado(const Valores& valores);
    void actualizarDerivados(qint64 legajo);
    int hermanos(qint64 familia);

    ComboAutocompletar* ComboAlumnos = nullptr;
    QCheckBox* BuscaActivos = nullptr;
    QGroupBox* FrameLegajos = nullptr;
    BarraHerramientas* Toolbar1 = nullptr;  // Guardar, Cancelar
    BarraHerramientas* Toolbar2 = nullptr;  // Nuevo, Modificar, Eliminar

    QLineEdit* LegF = nullptr;
    QLineEdit* LegI = nullptr;
    QLineEdit* Legajo = nullptr;
    QLineEdit* Apellido = nullptr;
    QLineEdit* Nombres = nullptr;
    QComboBox* ComboSexo = nullptr;
    QComboBox* ComboCurso = nullptr;
    QLineEdit* Curso = nullptr;
    FechaOpcional* Nacim = nullptr;
    CajaFecha* FIngreso = nullptr;
    FechaOpcional* FEgreso = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* Amon = nullptr;
    QList<QLineEdit*> textos_;  // the plain text boxes, in the order they are laid
    // The columns written as the boxes show them.
    QList<Enlace> enlaces_;
    // The loaded student as stored and as shown, for a save of the changes only.
    RegistroCargado cargado_{QStringLiteral("alumnos"), QStringLiteral("legajo")};
    // The boxes as "Nuevo" or "Modificar" left them, before anything was typed.
    Valores alEditar_;
};
