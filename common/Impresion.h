#pragma once

#include "common/datos/Fila.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Pantalla;
class QDialog;

// How a print routine behaves while its report window is open.
struct OpcionesImpresion {
    QAbstractButton* boton = nullptr;  // the print button that was pressed
    bool deshabilitarBoton = false;    // kept disabled until the report window closes
    bool relojArena = false;           // hourglass until the report window has loaded
};

// Keeps a print button disabled while a print runs and gives it back on every
// way out, or, once the report window is open, when that window closes.
class BotonApagado {
public:
    explicit BotonApagado(QAbstractButton* boton);
    ~BotonApagado();
    BotonApagado(const BotonApagado&) = delete;
    BotonApagado& operator=(const BotonApagado&) = delete;

    void entregarA(QDialog* ventana);

private:
    QPointer<QAbstractButton> boton_;
    bool entregado_ = false;
};

struct ClaveDeReporte {
    const char* clave;
    const char* plantilla;
};
// The report keys and the template file each opens.
const QList<ClaveDeReporte>& ClavesDeReporte();

// The template file a report key opens: the keys are compared exactly, in
// table order; any other key, the empty one included, opens none.
QString PlantillaDeReporte(const QString& clave);

// The report key of the last report window opened in this run.
inline QString TipoReporte;

// A printing screen registers its print buttons as it builds them; they are
// given back while the screen is open. A print leaves the screen's edit as it
// is, so its buttons act without the guard's question (Guardia::dejarLibre),
// whose No would drop what is typed; a print over changes not saved asks its
// own, GuardarAntesDeImprimir.
void RegistrarBotonesDeImpresion(Pantalla* pantalla, const QList<QAbstractButton*>& botones);

// The question of a print over changes not saved (cambios names them, as
// PreguntarGuardar does): Yes saves them through guardar and prints once the
// save holds; No prints without saving and keeps them on the screen, still to
// be saved, so the next print asks again; Cancel prints nothing. After No
// and Cancel the typing is given back where it was, as after the guard's
// question. Whether the print goes on.
bool GuardarAntesDeImprimir(const QString& cambios, const std::function<bool()>& guardar);

// The printing screen's side of a print, after it has validated its choices:
// fills the print tables through llenar (in one transaction), sets
// TipoReporte and shows a new report window modally. When the print database
// is not open, or llenar fails, it says so and gives the button back. Returns
// whether the report window was shown.
bool MostrarReporte(const QString& clave, const std::function<void(Database&)>& llenar,
                    const OpcionesImpresion& opciones);

// Writes the given columns into the one row of reptit; the others keep what
// the previous print left. Throws DbError when the row is missing.
void EscribirReptit(Database& impresion, const Valores& datos);

// Enables the registered print buttons of the printing screens that are
// open; run when a report window closes. Never creates a screen.
void HabilitarImpresion();
