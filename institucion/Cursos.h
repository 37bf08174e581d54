#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QList>

class BarraHerramientas;
class CatalogoAsignaturas;
class Frame5;
class ListaReporte;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Asignaturas y Cursos": the courses tab (the course list, the course
// editor and the slot grid laid over the list) and the subject catalogue tab.
// A course and its sixteen slot rows are written together or not at all.
class Cursos : public Pantalla {
    Q_OBJECT
public:
    explicit Cursos(QWidget* parent = nullptr);

    // The courses tab in front with its list reloaded, editor and grid closed.
    void CargarListaCursos();

protected:
    // Esc, the title bar and "Cerrar" ask before the slot grid, the course editor
    // or the subject editor in view loses what was typed.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    void construir();
    QWidget* construirCursos();
    QWidget* construirEditor();
    QList<Enlace> enlaces() const;

    void alCambiarPestania(int indice);
    void alPulsar(int indice);
    void nuevo();
    void modificar();
    void eliminar();
    void asignarMaterias();
    void alCerrarGrilla();
    void cargarSecciones();
    void elegirSeccion(int indice);
    // alElegir: a section just chosen, whose list keeps only a modality it offers.
    void ofrecerModalidades(const QStringList& modalidades, bool alElegir);
    void cancelar();
    void guardar();
    bool validar();
    Valores valores(const QString& codigo) const;
    // Adds or rewrites the course with its slot rows; false when the course
    // being modified is gone.
    QString escribir(const QString& codigo);
    void copiarEnSlots(Database& db, const QString& codigoAnterior);
    void mostrarEditor(bool visible);

    QLabel* LabelTitulo = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QWidget* Frame1 = nullptr;
    CatalogoAsignaturas* Frame2 = nullptr;
    BarraHerramientas* Toolbar2 = nullptr;
    ListaReporte* ListCursos = nullptr;
    QWidget* Frame3 = nullptr;
    Frame5* grilla_ = nullptr;

    QLineEdit* TextCodCur = nullptr;
    QComboBox* ComboAnio = nullptr;
    QComboBox* ComboIdent = nullptr;
    QLineEdit* DescripCurso = nullptr;
    QComboBox* ComboTurno = nullptr;
    QComboBox* ComboSeccion = nullptr;
    QComboBox* ComboModalid = nullptr;
    QLineEdit* Lsecc = nullptr;
    QLineEdit* Id = nullptr;
    QPushButton* BtonCancela = nullptr;
    QPushButton* BtonModifica = nullptr;

    enum class Modo { Agregando, Modificando };
    Modo ModoCurso = Modo::Agregando;
    qint64 IdCursoEdicion = 0;
    // The editor's boxes as "Nuevo" or "Modificar" left them.
    Valores alEditar_;
    RegistroCargado cursoCargado_{QStringLiteral("cursos"), QStringLiteral("id")};
    QString cursoCargadoNombre_;
};
