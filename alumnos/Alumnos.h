#pragma once

#include "common/datos/Database.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/FichaRegistro.h"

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

// The student file: every field of the chosen student, its family and its
// sanctions; a new student's family number follows the highest stored.
class Alumnos : public FichaRegistro {
    Q_OBJECT
public:
    explicit Alumnos(QWidget* parent = nullptr);

    // Back to browsing with a fresh list, honouring "Solo Activos".
    void RecargarAlumnos();
    void BloquearCampos();
    void HabilitarCampos();
    // The student's total as the sanction screen stored it.
    void mostrarAmonestaciones(int total);

protected:
    QString noValido() const override;
    QList<Enlace> enlaces() const override;
    Valores valores() const override;
    QString quien() const override;
    void mostrar(Recordset& rs) override;
    void cargado() override;
    void prepararAlta() override;
    bool prepararModificacion() override;
    bool validar() override;
    void agregar(const Valores& valores) override;
    // The lookup text, the copies other rows carry of the student and what
    // follows a change of his course's roll (CursosAlterados).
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
    QList<QWidget*> campos() const;
    void mostrarAmonestacionesGuardadas(Recordset& rs);

    void llenarLista(bool soloActivos);
    void limpiarCajas();
    void abrirEdicion(bool nuevo);
    void volverANavegar();

    void mostrarLegajo();
    void mostrarCodigoDelCurso();
    void llenarCursos();
    void mostrarCursoCargado(const QString& descripcion);
    struct CursoNombrado {
        QString codigo;
        Controles::Requisito requisito;
    };
    CursoNombrado cursoNombrado() const;
    // False, after the message, while the chooser names no student.
    bool alumnoElegido(const QString& titulo, const QString& mensaje);
    void abrirFamilia();
    void abrirSanciones();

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
    // The course of the student shown, as stored when loaded or saved here.
    QString cursoCargado_;
    CommitGuard alGuardar_;
    // The student "Eliminar" asks about: its family, and the siblings left.
    qint64 familiaEliminada_ = 0;
    int hermanosQuedan_ = 0;
};
