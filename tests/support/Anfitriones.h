#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class CajaFecha;
class QWidget;

// Signature book 1 with one teacher, ALBA Ana, from Monday to Friday.
void libroDeFirmas();

// One screen holding a date box: opened on a record whose date is the one
// the box holds, its save, and what the save stored.
struct Anfitrion {
    QWidget* ventana = nullptr;
    CajaFecha* caja = nullptr;
    std::function<void()> guardar;
    std::function<QString()> guardado;
};

// The screens whose date box stores what it shows.
extern const QStringList anfitriones;

// The screen named in anfitriones, shown for student 100101 of 1AS (and
// what else it needs), its box holding the date given.
Anfitrion abrirAnfitrion(const QString& nombre, const QDate& tenia);

// Into the box as a user gets there: by Tab from the control before it (the
// day comes selected) or by a click on the day.
void entrar(CajaFecha* caja, bool conTab);

// "31022024" as the box shows it: "31/02/2024".
QString conBarras(const QString& digitos);
