#pragma once

#include "common/datos/Cambios.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Pantalla.h"

#include <QDate>
#include <QList>
#include <QVariant>

#include <functional>

class BarraHerramientas;
class CajaFecha;
class QCheckBox;
class QToolButton;
class Horario;
class ListaReporte;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidgetItem;
class QWidget;

// The preceptor's daily attendance: one date, one course and one attendance
// type at a time; the course's absent and late students, its head-count of
// the day and its weekly timetable.
class Asistencia : public Pantalla {
    Q_OBJECT
public:
    explicit Asistencia(QWidget* parent = nullptr);

protected:
    // The course's timetable, or the general sheet's name, typed and not saved.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    enum Modo { PartesDiarios = 1, ParteGeneral = 2, Registros = 3 };

    // The number shown in the general sheet box (0 when none) and the
    // sheet's name as typed.
    int numeroParte() const;
    QString nombreParte() const;
    // The courses of sheet num with the day's figures, the name left as it
    // is; false, the error told, when they could not be read.
    bool RefrescarCursosParte(int num);

    void construir();
    QWidget* construirDiario();
    QWidget* construirRegistro();
    QWidget* construirGeneral();
    QGroupBox* lista(const QString& nombre, const QString& titulo, ListaReporte* lista);

    void modo(int boton);
    void ActualizarFechaParte();
    void mostrarDiaSemana();
    // Every action that takes the date checks it first, as a save checks a
    // date box; a refusal is remembered until a date is taken.
    bool fechaValida();
    void cambioDeFecha();
    // The weekday of the day shown, whose timetable the hours are.
    QString diaDelHorario() const;
    // After a refused date was corrected: the course (or, in the general
    // mode, the sheet) that was chosen, chosen again and loaded.
    void retomar(const QVariant& curso, const QString& parte);
    // The course of that id chosen in the box and its day read; false when
    // the box no longer has it.
    bool mostrarCurso(const QVariant& curso);
    void CargarCursosAsistencia();
    void volverAlCursoMostrado();
    void vaciarDia();
    void CargarCursoPorId();
    void CargarTiposAsistencia();
    void VistaPartesDiarios();
    void VistaParteGeneral();

    void cursoElegido();
    // The chosen course read: its code and subjects.
    void leerCurso();
    // Its day: absent and late students, the counts, timetable and the day's head-count row.
    void leerDiaDelCurso();
    void tipoElegido();
    // "Tipo de Inasistencia" read as an entry of its list, its own text then
    // shown: an absence is stored and a sheet printed under it.
    Controles::Requisito tipoLeido();
    void CargarAusentes();
    void CargarTardes();
    void CargarAlumnosCurso();
    // The hours or the preceptor typed over the course's.
    bool horarioPendiente() const;
    void guardarHorario();
    void abrirEntrada(int modoAusentes);
    // The entry id of the selected line of the absent (tardes false) or late list; 0 when none.
    qint64 entradaElegida(bool tardes) const;
    // Whether the entry chosen in a list is still there; when another
    // workstation has removed it, the lists are read again and the user told.
    bool entradaVigente(qint64 id);
    // After the entry dialog changed an entry: the lists and the counts again.
    void refrescarTrasCambio(bool tardesPrimero);

    // The general sheets.
    void CargarNumerosParte();
    void vaciarCursosParte();
    void nuevoParte();
    void CargarCursosParte();
    // The name typed over the chosen sheet's, and where it is edited: its
    // box, its "Guardar" and "Agregar Curso", which adds the course under it.
    bool nombrePendiente() const;
    QList<QWidget*> areaDelNombre() const;
    void guardarNombreParte();
    void eliminarParte();
    void agregarCurso();
    void quitarCurso();
    void RenumerarCursosParte();
    void subirOrden();
    QTreeWidgetItem* cursoDelParte(const QString& siVacia);

    // The printouts.
    void imprimir();
    void imprimirDiario();
    void imprimirGeneral();
    void imprimirRegistro();
    // Whether the box names a choice once the date is read: a day typed and
    // not left yet is committed first, and another day empties the course and
    // the sheet boxes. Without a choice, rechazo tells why and the focus goes
    // to the box.
    bool elegidoTrasLaFecha(QComboBox* caja, const std::function<void()>& rechazo);
    void porAsignatura(bool marcado);
    void NombreMesParte();
    QString textoFechaParte();

    int ModoAsistencia = PartesDiarios;
    // The last check of the date refused it, and no date was taken since.
    bool fechaRechazada_ = false;
    // The day the lists and choices on screen were read for.
    QDate diaMostrado_;
    QString CodCurso;
    // The course whose day the sheet shows, by its id in the course box.
    QVariant cursoMostrado_;
    int CantAusentes = 0;
    int CantTardes = 0;
    int NumerosUsados[11] = {};
    int NumParteActual = 0;
    // The sheet's name as shown at its load, and each of its rows' name as
    // stored and shown, by id, so "Guardar" writes only a rename made on this PC.
    QString NombreParteCargado;
    Cambios NombresFilasParte{QStringLiteral("numpgen"), QStringLiteral("id")};
    QString NombreMes;

    BarraHerramientas* MenuAsistencia = nullptr;
    QWidget* filaFecha_ = nullptr;
    QWidget* filaCurso_ = nullptr;
    QStackedWidget* vistas_ = nullptr;
    QWidget* diario_ = nullptr;
    QWidget* general_ = nullptr;
    QWidget* registro_ = nullptr;
    QComboBox* ComboDia = nullptr;
    CajaFecha* FechaParte = nullptr;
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
    QPushButton* GuardaHorario = nullptr;
    QLabel* Label17_3 = nullptr;
    QComboBox* ComboMes = nullptr;
    QWidget* Frame7 = nullptr;
    QDateEdit* FechaReg1 = nullptr;
    QDateEdit* FechaReg2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label17_4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLineEdit* Text1 = nullptr;
    ListaReporte* CursosPG = nullptr;
    QLineEdit* LBAlum = nullptr;
    QLineEdit* LBPres = nullptr;
    QLineEdit* LBAusent = nullptr;
    QToolButton* btonImprimir = nullptr;
};
