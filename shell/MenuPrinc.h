#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class Pantalla;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTimer;

// The main menu: date, clock, institution, active year, and the buttons that
// open the working screens.
class MenuPrinc : public QWidget {
    Q_OBJECT
public:
    explicit MenuPrinc(QWidget* parent = nullptr);

    void mostrarModoLocal();
    // The institution's name in the title.
    void mostrarInstitucion(const QString& nombre);
    // Shows AnioActivoSistema.
    void mostrarAnioActivo();
    // Refills the ten hidden bell times from the bell table.
    void cargarHoras();
    // Centres the menu and gives it its fixed size, each time it becomes active.
    void activar(QWidget* ventana);

    QLineEdit* Hor[10] = {};
    int IndHora = 0;

    // The clock the menu shows and the bell check reads; tests set their own,
    // an empty function restores the system clock.
    static void fijarReloj(std::function<QDateTime()> reloj);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void cargar();
    // Screens that change what the menu shows say so through Avisos.
    void escucharAvisos();
    void alTimer1();
    void abrirPantalla(const QString& nombre);
    void salirDelSistema();
    bool cerrarPantallas();
    void nuevoCiclo();

    QLabel* Info = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Titulo = nullptr;
    QLabel* HoraKOLMO = nullptr;
    QLabel* LbelAnioActivo = nullptr;
    QLabel* MensajePrincipal = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panelCarpeta = nullptr;
    QTimer* Timer1 = nullptr;

    // Whether each bell row holds a message: a cleared row never rings.
    bool conAviso[10] = {};
    // The bell check covers the time since the previous one, so a late tick
    // skips no bell; bells due while one rings wait for it to close.
    QDateTime ultimaRevision;
    QList<int> pendientes;
    QPointer<Pantalla> timbre;
};
