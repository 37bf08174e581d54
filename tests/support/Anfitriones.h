#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AppTemporal;
class CajaFecha;

// Signature book 1 with one teacher, ALBA Ana, from Monday to Friday.
void libroDeUnaLinea();

// One screen holding a date box: opened on a record whose date is the one
// the box holds, its save, and what the save stored.
struct Anfitrion {
    QPointer<QWidget> ventana;
    CajaFecha* caja = nullptr;
    std::function<void()> guardar;
    std::function<QString()> guardado;
    // The caption a refusal names the box by; empty where the screen has no
    // other date box beside it.
    QString leyenda;
    // How the message of a save that stored begins; empty where it says nothing.
    QString exito;
};

// The screens whose date box stores what it shows.
extern const QStringList anfitriones;

// The screen named in anfitriones, shown for student 100101 of 1AS (and
// what else it needs), its box holding the date given.
Anfitrion abrirAnfitrion(const QString& nombre, const QDate& tenia);

// The hosts of a table, each kept open from one row to the next in an
// application folder of its own: a row finds its host as a user finds the
// screen after opening it, the box holding the date given and what the row
// before stored put back. A host opens again only when the table moves on to
// another, or after a row that failed (cerrar, from the test's cleanup).
class AnfitrionesAbiertos {
public:
    AnfitrionesAbiertos();
    ~AnfitrionesAbiertos();
    // Null, with the reason logged, when the screen does not take the keyboard.
    Anfitrion* abrir(const QString& nombre, const QDate& tenia);
    // The folder of the host open; its messages are those of the row.
    AppTemporal& app() { return *app_; }
    void cerrar();

private:
    std::unique_ptr<AppTemporal> app_;
    QString nombre_;
    Anfitrion abierto_;
};

// Into the box as a user gets there: by Tab from the control before it (the
// day comes selected) or by a click on the day.
void entrar(CajaFecha* caja, bool conTab);
// A click into the box's text at that character, or past its end (-1).
void clicEnFecha(CajaFecha* caja, int caracter);

// "31022024" as the box shows it: "31/02/2024".
QString conBarras(const QString& digitos);
// A refusal as the box names it on the host: "Desde: la fecha … no existe.".
QString avisoEn(const Anfitrion& a, const QString& aviso);

// Keys to the focused control: "<" is Backspace, "~" Delete, "*" Ctrl+A,
// ">" Tab, "↑" "↓" Up and Down, "⇞" "⇟" PageUp and PageDown, "⇱" Home, "⊕"
// "⊖" the wheel up and down; anything else is typed.
void pulsarTeclas(const QString& teclas);
