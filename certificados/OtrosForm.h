#pragma once

#include "common/datos/Cambios.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/Pantalla.h"

#include <QFrame>
#include <QString>
#include <QVariantList>

#include <optional>

class BarraHerramientas;
class QCheckBox;
class Database;
class EditorCelda;
class ListaReporte;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

// "Otros Formularios": four document panels behind one vertical toolbar, one
// panel shown at a time (grade summary, exam records, exam control sheet,
// diplomas). The panels' own work lives with their documents.
class OtrosForm : public Pantalla {
    Q_OBJECT
public:
    explicit OtrosForm(QWidget* parent = nullptr);

    // The exam-date grid may hold unsaved edits.
    bool FechasModificadas = false;
    // The subject id of the exam-record sheet shown.
    QString IdMateriaActa;

    void OcultarPaneles();
    void CargarCursosResumen();

    // Lists the students of the sheet on show (course, condition and the
    // given subject id) in the chosen order, numbered, with their count.
    void CargarListaVolante(const QString& idMateria);

protected:
    // Esc, the title bar and the close buttons ask first when the exam-date
    // grid holds unsaved dates.
    QString cambiosPendientes() override;
    bool guardarPendientes() override { return GuardarFechasExamen(); }
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    void construir();
    QWidget* construirToolbar();
    QFrame* panel(const QString& nombre, const QString& titulo, QFrame::Shape borde = QFrame::NoFrame);
    QFrame* construirResumen();
    // The grade summary.
    void CargarPeriodosResumen();
    void mostrarAnioResumen();
    void ImprimirResumen();
    QFrame* construirActas();
    QFrame* construirFicha();
    QFrame* construirDiplomas();
    void cargar();
    void ButtonClick(int indice);
    void mostrarDiplomas();
    void mostrarFicha();

    // The exam-record panel.
    void conectarActas();
    void CargarCursosActa();
    void CargarPeriodos();
    void CargarListaVolante();
    void cursoActaElegido();
    void periodoActaElegido();
    bool buscarIdMateria(bool tambienEnCurso);
    void AgregaAlumClick();
    void EliminaActaClick();
    void BorrarTodosClick();
    void GeneraActaClick();
    void ImprimeActaClick();
    QVariantList claveHoja() const;

    // The diplomas.
    void conectarDiplomas();
    void CambiarTipoDiploma();
    void tomarTipoEscrito();
    // The kind the box names, as the list spells it.
    CajaDeFila::Lectura tipoDiploma();
    std::optional<QString> tipoElegido();
    void ArmarLugarYFecha();
    void AlumnoDiplomaClick();
    void mostrarAlumnoDiploma(qint64 legajo, bool formacionProfesional);
    void ImprimirDiploma();
    void ReversoClick();
    bool alumnoElegido(bool reverso);
    bool fechaDiploma();

    // The exam-date grid and the exam control sheet.
    void conectarFicha();
    void PrepararGrillaFechas();
    void CargarFechasExamen();
    void fechaDejada(int fila, int columna);
    void avisarFechaDejada();
    bool rechazarFecha(int fila, int columna);
    bool fechasDeExamen();
    bool GuardarFechasExamen();
    void PrintFichaClick();

    BarraHerramientas* Toolbar1 = nullptr;
    QToolButton* Command1 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QFrame* Frame5 = nullptr;

    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* SoloActivos = nullptr;
    QComboBox* Combo4 = nullptr;
    QLineEdit* CursoEscolar = nullptr;
    QPushButton* Imprimir = nullptr;
    QComboBox* Combo3 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QComboBox* Combo8 = nullptr;
    QComboBox* Combo9 = nullptr;
    QPushButton* AgregaAlum = nullptr;
    QPushButton* EliminaActa = nullptr;
    QPushButton* GeneraActa = nullptr;
    QPushButton* BorrarTodos = nullptr;
    QPushButton* ImprimeActa = nullptr;
    ListaReporte* ListaVolante = nullptr;
    QLineEdit* TotalActa = nullptr;
    QComboBox* Combo7 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* PrintFicha = nullptr;
    QLineEdit* Text1 = nullptr;
    EditorCelda* editorFechas = nullptr;
    // The course the grid shows and each slot's four values as loaded, so a
    // save writes only what changed.
    qint64 cursoFechas = -1;
    // The date cell left with no date in it, told once the key or click that
    // left it is done; row -1 when there is none to tell.
    QPair<int, int> fechaRechazada{-1, -1};
    Cambios fechasCargadas{QStringLiteral("asignamat"), QStringLiteral("rowid")};
    QDateEdit* DTPicker2 = nullptr;
    QLabel* Titulo1 = nullptr;
    QComboBox* Combo10 = nullptr;
    QPushButton* Reverso = nullptr;
    QLabel* Rever1[2] = {};
    QLineEdit* Rdip[2] = {};
    QPushButton* Command4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* LugaryFecha = nullptr;
    QLabel* Dat1[6] = {};
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
};
