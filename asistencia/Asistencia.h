#pragma once

#include "common/pantallas/Pantalla.h"

#include <QDate>

class BarraHerramientas;
class Horario;
class ListaReporte;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The preceptor's daily attendance: one date, one course and one attendance
// type at a time; the course's absent and late students, its head-count of
// the day and its weekly timetable.
class Asistencia : public Pantalla {
    Q_OBJECT
public:
    explicit Asistencia(QWidget* parent = nullptr);

    // What the entry dialog works on.
    QDate fecha() const;
    QString tipoAsistencia() const;
    QString codigoCurso() const;
    // The entry id of the selected line of the absent (tardes false) or late list; 0 when none.
    qint64 entradaElegida(bool tardes) const;
    // After the entry dialog changed an entry: the lists, the counts and the
    // day's head-count again.
    void refrescarTrasCambio(bool tardesPrimero);

private:
    enum Modo { PartesDiarios = 1, ParteGeneral = 2, Registros = 3 };

    void construir();
    QWidget* construirDiario();
    QWidget* construirRegistro();
    QGroupBox* lista(const QString& nombre, const QString& titulo, ListaReporte* lista);

    void modo(int boton);
    void ActualizarFechaParte();
    void cambioDeFecha();
    void CargarCursosAsistencia();
    void CargarCursoPorId();
    void CargarTiposAsistencia();
    void VistaPartesDiarios();
    void VistaParteGeneral();

    void cursoElegido();
    void tipoElegido();
    void CargarAusentes();
    void CargarTardes();
    void CargarAlumnosCurso();
    void LeerDatosCurso();
    void GrabarParteGeneral();
    int contarAlumnos() const;
    void guardarHorario();
    void abrirEntrada(int modoAusentes);

    int ModoAsistencia = PartesDiarios;
    QString CodCurso;
    int TotalAlumnos = 0;
    int CantAusentes = 0;
    int CantTardes = 0;
    struct {
        QString cod, descrip, nombreseccion, codseccion, tituloparte, orden;
        qint64 id = 0;
        int num = 0;
    } DatosCurso;

    BarraHerramientas* MenuAsistencia = nullptr;
    QWidget* filaFecha_ = nullptr;
    QWidget* filaCurso_ = nullptr;
    QStackedWidget* vistas_ = nullptr;
    QWidget* diario_ = nullptr;
    QWidget* general_ = nullptr;
    QWidget* registro_ = nullptr;
    QComboBox* ComboDia = nullptr;
    QDateEdit* FechaParte = nullptr;
    QLabel* DiaLabel = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* ListaTipoAsist = nullptr;
    QLineEdit* Presentes = nullptr;
    QLineEdit* EstadAus = nullptr;
    QLineEdit* TOTAL = nullptr;
    ListaReporte* Ausent = nullptr;
    ListaReporte* Tardes = nullptr;
    ListaReporte* ListadoCurso = nullptr;
    QStackedWidget* horarioOListado_ = nullptr;
    QGroupBox* Frame4 = nullptr;
    Horario* Frame3 = nullptr;
    QLabel* Label17_3 = nullptr;
    QComboBox* ComboMes = nullptr;
    QWidget* Frame7 = nullptr;
    QDateEdit* FechaReg1 = nullptr;
    QDateEdit* FechaReg2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label17_4 = nullptr;
};
