#pragma once

#include "common/datos/Fila.h"

#include <QList>
#include <QString>

#include <functional>

class Database;
class QAbstractButton;

// How a print routine behaves while its report window is open.
struct OpcionesImpresion {
    QAbstractButton* boton = nullptr;  // the print button that was pressed
    bool deshabilitarBoton = false;    // kept disabled until the report window closes
    bool relojArena = false;           // hourglass until the report window has loaded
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

// Enables the print buttons of the printing screens that are open; run when
// a report window closes. Never creates a screen.
void HabilitarImpresion();
