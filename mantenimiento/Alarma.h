#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/Enlace.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QIcon>
#include <QList>

class BarraHerramientas;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

// The bell window. As the editor (what the menus open by name) it edits the
// ten bells of HoraAlarm; ringing, it rings bell indice (0 to 9): the shaking
// clock, the bell's message and the bell sound, closing itself after half a
// minute.
class Alarma : public Pantalla {
    Q_OBJECT
public:
    enum Modo { Edicion, Timbre };

    explicit Alarma(Modo modo, int indice = 0, QWidget* parent = nullptr);

    // The sound the ringing window plays.
    static QObject* timbre();

    // However the window closes, the sound stops.
    void done(int resultado) override;

    // Fills the list with the ten bells; the first line ends selected.
    void CargarAlarmas();

    // The sound file the window plays, copied there from the program when missing.
    static QString rutaTimbre();

protected:
    // A bell being edited is not lost without a question, however the
    // editor closes or whatever else is pressed.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    // The bell's panel, "Asignar" included; the list shown again drops it.
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    void construir();
    QWidget* construirPanel();
    void disponerEdicion();
    void disponerTimbre();
    QList<Enlace> enlaces() const;
    // The edit panel's boxes, the time's two included.
    Valores enPanel() const;
    // What a save writes: the time as one text, then the bound columns.
    Valores valores() const;
    qint64 lineaLibre(qint64 preferida);
    qint64 guardarNueva();
    QString nombreCampo(const QString& columna) const;

    void nueva();
    void modifica();
    void elimina();
    void asignar();
    void alTimer2();

    void mostrarLista();
    void mostrarPanel();
    // The bell row of the selected line, or false when none can be read.
    bool abrirElegida(Recordset& rs);
    void sonar();
    // The clock shown tilted as picture Reloj(dibujo).
    void mostrarReloj(int dibujo);

    const bool edicion;
    const int indice_;
    qint64 idEditado = 0;
    bool nueva_ = false;  // the panel holds a new bell, not a stored one
    RegistroCargado editada_{QStringLiteral("HoraAlarm"), QStringLiteral("id")};
    Valores alEditar_;  // the panel as "Nueva" or "Modifica" left it
    int ContadorTimbre = 0;
    bool AlternaReloj = false;

    QWidget* Frame2 = nullptr;
    BarraHerramientas* BarraAlarm = nullptr;
    QStackedWidget* vista = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QWidget* Frame1 = nullptr;
    QLineEdit* NumAlArm = nullptr;
    QLineEdit* MensAlarm = nullptr;
    QComboBox* UsuarAlarm = nullptr;
    QLineEdit* Hora = nullptr;
    QLineEdit* Min = nullptr;
    QCheckBox* ActivAlarm = nullptr;
    QCheckBox* GeneralAlarm = nullptr;
    QPushButton* cmdAsignar = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QLabel* HoraActual = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Mensaje = nullptr;
    // One button for the clock, so the keyboard stays on it while it shakes;
    // its picture turns between the two tilts, Reloj(0) and Reloj(1).
    QToolButton* Reloj = nullptr;
    QIcon dibujosReloj[2];
    QObject* MMControl1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
};
