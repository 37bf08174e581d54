#pragma once

#include "boletines/EleccionImpresion.h"
#include "common/datos/Cambios.h"
#include "common/pantallas/Pantalla.h"

#include <QString>

class BarraHerramientas;
class EditorCelda;
class Database;
class Recordset;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// The grade screen: grades of a course and subject, grades of one student,
// the report-card data of a period and the print options, one mode at a time.
class Notas : public Pantalla {
    Q_OBJECT
public:
    explicit Notas(QWidget* parent = nullptr);

    void CargarCursos();
    // Both throw DbError when the database refuses a read; the grid is then untouched.
    void CargarNotasCurso();
    void CargarNotasAlumno();
    // Writes the loaded grades back to the rows they were read from.
    void GuardarNotas();
    void FormatoGrillaNotas();
    void FormatoGrillaBoletin();
    void CargarDatosBoletin();
    // Writes the report-card grid back to the rows it was loaded from.
    void GuardarDatosBoletin();
    void EditarCelda(int codigo);
    void EditarCelda2(int codigo);

    int ModoNotas = 0;
    bool CambiosSinGuardar = false;
    QString CodCurso;
    QString MateriaElegida;
    QString IdMateriaElegida;
    int CantidadFilas = 0;
    bool ModoBoletin = false;
    bool ModoCalificador = false;
    QString CursoBoletin;

public slots:
    void reject() override;

private:
    void construir();
    QWidget* construirElecciones();
    QWidget* construirImpresion();
    QWidget* construirBotones();

    void alMenuNotas(int indice);
    void alElegirCurso();
    void elegirCurso();
    void cargarCombo3(int modo);
    void alElegirOrden();
    void alSoloActivos();
    void alElegirCombo3();
    void alPromediar();
    void alImprimirPlanilla();
    void llenarPlanilla(Database& db, const QStringList& encabezado) const;
    void alGuardar();
    void alCerrar();
    // False when the user asked to save and the grades are still unsaved.
    bool preguntarSalir();
    void alBoletines();
    void alCalificadores();
    void alOpcion(bool porAlumno);
    void alSelecc();
    void alImprimir();
    // The print choices as plain values, for the report-card and grade-book prints.
    EleccionImpresion eleccionImpresion() const;
    OrdenAlumnos ordenElegido() const;
    void enfocar(FocoImpresion foco);
    void avisarSinTipo();
    // The unsaved-grades question, ending with the given second line; Yes saves.
    // False when the user asked to save and the grades are still unsaved.
    bool preguntarGuardar(const QString& antesDe);
    bool cargarAsignaturas(bool avisar);
    void OcultarImpresion();
    void CargarPeriodos();
    void alElegirPeriodo();
    void mostrarOpcionesBoletin();
    void CrearFilasBoletin();
    // The course's report-card rows of the loaded period, in the load's order and filter.
    void AbrirDatosBoletin(Recordset& filas);
    void CargarGrillaBoletin();
    void destacar(QPushButton* elegido, QPushButton* otro);
    // What a save says of the cells another workstation changed meanwhile.
    QString conflictos(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas) const;
    void ponerTitulos(QTableWidget* grilla, const QStringList& titulos);

    BarraHerramientas* MenuNotas = nullptr;
    QLabel* LbelTitulo = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* SoloActivos = nullptr;
    QLabel* Lmateria = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* LDocente = nullptr;
    QLineEdit* Docente = nullptr;
    QCheckBox* CheckParcial = nullptr;
    QPushButton* Promediar = nullptr;
    QPushButton* PrintPlanilla = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Lperiodo = nullptr;
    QComboBox* Combo4 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* BtonBoletines = nullptr;
    QPushButton* BtonCalificadores = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Selecc = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Descrip = nullptr;
    QLineEdit* L2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Descrip2 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QComboBox* Combo7 = nullptr;
    QWidget* Frame3 = nullptr;
    QLabel* LCurE = nullptr;
    QLineEdit* CursoEscolar = nullptr;
    QToolButton* btonImprimir = nullptr;
    QLabel* lbelImprimir = nullptr;
    QToolButton* BtonGuardar = nullptr;
    QLabel* LbelGuarda = nullptr;
    QToolButton* btonCerrar = nullptr;
    QLabel* lbelCerrar = nullptr;
    QLineEdit* Text3 = nullptr;
    // Holds the print options; shown in the print mode only.
    QWidget* panelImpresion = nullptr;

    EditorCelda* editor1 = nullptr;
    EditorCelda* editor2 = nullptr;
    // The course and the subject or student the screen shows, to go back to
    // when a new pick cannot be read.
    QString cursoMostrado;
    QString eleccionMostrada;
    // The grade set of the load the grid holds: the save writes that set.
    bool cargaParcial = false;
    // The grades and the report-card data as loaded, so a save writes only
    // what this workstation changed.
    Cambios notasCargadas{QStringLiteral("califanual"), QStringLiteral("rowid")};
    Cambios boletinCargado{QStringLiteral("DatosBoletin"), QStringLiteral("rowid")};
    // The report-card load the grid holds: its period, order and filter.
    Periodo periodoCargado = Periodo::Ninguno;
    OrdenAlumnos ordenCarga = OrdenAlumnos::VaronMujer;
    bool soloActivosCarga = true;
};
