#include "common/Module1.h"

#include "common/Avisos.h"
#include "common/Impresion.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"

#include <utility>

namespace Module1 {

namespace {

// The year the institution record held when this PC last read or wrote it;
// unknown until the start has read it.
std::optional<int>& anioLeido()
{
    static std::optional<int> anio;
    return anio;
}

// A new active year found on the menu's clock while a screen was open: that
// screen may still show the old one, so the next write is refused as if the
// change had been found then.
bool& anioSinAvisar()
{
    static bool pendiente = false;
    return pendiente;
}

// When another workstation committed to the shared file since this one last
// looked (waiting on its lock or not), what the office shares there is read
// again and the screens are told. True when the active year is no longer the
// one this PC held.
bool releerSiOtraTerminalEscribio(bool esperar)
{
    if (!BaseDatos.isOpen() || !BaseDatos.changedElsewhere(esperar))
        return false;
    const std::optional<int> antes = anioLeido();
    const std::optional<QString> nombre = leerLicencia();
    Avisos& avisos = Avisos::instancia();
    if (nombre)
        emit avisos.institucionCambiada(*nombre);
    emit avisos.horariosCambiados();
    if (!antes || antes == anioLeido())
        return false;
    emit avisos.anioActivoCambiado();
    return true;
}

// Before any write (under the write's lock, for a write on the shared file):
// a new active year refuses the write, which may carry the year this PC held.
void alEmpezarEscritura()
{
    const bool cambiado = releerSiOtraTerminalEscribio(true);
    if (!std::exchange(anioSinAvisar(), false) && !cambiado)
        return;
    throw DbError::delPrograma(QStringLiteral("Otra terminal cambió el Año Activo a %1; no se ha guardado ni impreso "
                                              "nada. Vuelva a intentarlo con el Año Activo %1.")
                                   .arg(AnioActivoSistema));
}

[[maybe_unused]] const bool alEscribir = (Database::onWriteBegin(&alEmpezarEscritura), true);

}

std::optional<QString> leerLicencia()
{
    Recordset licencia(BaseDatos);
    licencia.openQuery(QStringLiteral("select anioactivo, nombreinstitucion from Licencia"));
    if (licencia.eof())
        return std::nullopt;
    const Field anio = licencia.field(0);
    if (!anio.isNull()) {
        AnioActivoSistema = anio.toInt();
        anioLeido() = AnioActivoSistema;
    }
    return licencia.field(1).toText();
}

void revisarOtraTerminal(bool pantallasAbiertas)
{
    // Mid-write the year and the bells stay as the write found them.
    if (Database::writing())
        return;
    const std::optional<int> antes = anioLeido();
    try {
        releerSiOtraTerminalEscribio(false);
    } catch (const DbError&) {
        // The file busy or replaced: the next call looks again, and the next
        // read or write tells a replaced file.
    }
    // Once no screen is open, none shows the year it opened with.
    if (!pantallasAbiertas)
        anioSinAvisar() = false;
    else if (antes && antes != anioLeido())
        anioSinAvisar() = true;
}

void fijarAnioActivo(int anio)
{
    AnioActivoSistema = anio;
    anioLeido() = anio;
    emit Avisos::instancia().anioActivoCambiado();
}

void reiniciar()
{
    BaseDatos.close();
    BaseImpresion.close();
    ::TipoReporte.clear();
    AnioActivoSistema = 0;
    anioLeido().reset();
    anioSinAvisar() = false;
    CarpetaTrabajo.clear();
    UsuarioActivo.clear();
    DomicilioInstitucion.clear();
}

}
