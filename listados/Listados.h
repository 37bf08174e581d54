#pragma once

#include "common/datos/Cambios.h"
#include "common/datos/Fila.h"
#include "common/pantallas/Pantalla.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class EditorCelda;
class ListaReporte;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// The listings of one course: a class list with identity numbers, three
// grade sheets, an attendance form, and the missing-documentation checklist
// that is also where the office keeps each student's documents. The print
// copies what the screen shows, in its order.
class Listados : public Pantalla {
    Q_OBJECT
public:
    explicit Listados(QWidget* parent = nullptr);

    // One student of the chosen course as the listings and the checklist use it.
    struct Alumno {
        qint64 legajo = 0;
        QString nombre;  // surname, a blank, names
        QString dni;
        QString curso;
        QString documento[5];
        bool entregado[5] = {};
        QVariant marcaAlmacenada[5];  // the stored tick, null included
    };

    // The listing kind, 1 to 6 in the order of the kind list.
    int TipoListado = 1;
    // The code of the course picked last; a kind change keeps it.
    QString CodCursoListado;
    // The checklist holds changes not yet saved.
    bool PlanillaModificada = false;

    void LimpiarListados();
    void CargarCursosListado();
    // The chosen course's students in the chosen order, only the active ones
    // while "Sólo Activos" is ticked; sets CodCursoListado. Throws DbError.
    QList<Alumno> BuscarAlumnosCurso();
    void PrepararPlanillaDocu();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Esc, the title bar and "Cerrar" ask first when the checklist holds
    // unsaved changes.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    void construir();
    void ajustarColumnasPlanilla();
    QWidget* construirCabecera();
    QFrame* construirPlanilla();
    QWidget* construirBotones();
    void inicializar();
    void elegirTipo();
    void elegirCurso();
    void elegirMateria();
    void Cancelar();
    void llenarLista(ListaReporte* lista, const QList<Alumno>& alumnos, bool conDni);
    void cargarMaterias();
    ListaReporte* listaDelTipo() const;

    // The checklist.
    void CargarPlanilla(const QList<Alumno>& alumnos);
    void alternarMarca(int fila, int columna);
    void AgregarMasivo();
    void GuardarPlanilla();
    Valores valoresFila(int fila) const;
    void habilitarPlanilla(bool cargada);

    // The print.
    void imprimir();
    // The lines the print copies: the shown list's, or the checklist's rows.
    QList<Valores> lineasImpresion() const;

    QLabel* LbelTitulo = nullptr;
    QComboBox* TipodeListados = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* SoloActivos = nullptr;
    QLabel* Lmateria = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* LDocente = nullptr;
    QLineEdit* Docente = nullptr;
    ListaReporte* ListaCurso = nullptr;
    ListaReporte* ListaNotas = nullptr;
    ListaReporte* ListAsis = nullptr;
    QFrame* FrameDocu = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    EditorCelda* editorDocu = nullptr;
    QFrame* Frame2 = nullptr;
    QComboBox* TipoDocu = nullptr;
    QLineEdit* TextDocu = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QToolButton* btonImprimir = nullptr;
    QToolButton* btonCerrar = nullptr;

    // Each checklist row's saved values as loaded or last saved, so a save
    // writes only the rows that changed.
    // The checklist as loaded, so a save writes only what this PC changed.
    Cambios planillaCargada_{QStringLiteral("alumnos"), QStringLiteral("legajo")};
    // The check columns of the loaded checklist; a click elsewhere toggles nothing.
    bool marcasActivas_ = false;
};
