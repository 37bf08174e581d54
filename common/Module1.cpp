#include "common/Module1.h"

#include "common/Avisos.h"
#include "common/Impresion.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"

namespace Module1 {

namespace {

// The year the institution record held when this PC last read or wrote it;
// unknown until the start has read it.
std::optional<int>& anioLeido()
{
    static std::optional<int> anio;
    return anio;
}

// Before any write: when another workstation committed to the shared file
// since this one last looked, what the office shares there is read again
// (under the write's lock, for a write on that file) and the screens are
// told. A new active year refuses the write, which may carry the year this PC
// held.
void alEmpezarEscritura()
{
    if (!BaseDatos.isOpen() || !BaseDatos.changedElsewhere())
        return;
    const std::optional<int> antes = anioLeido();
    const std::optional<QString> nombre = leerLicencia();
    Avisos& avisos = Avisos::instancia();
    if (nombre)
        emit avisos.institucionCambiada(*nombre);
    emit avisos.horariosCambiados();
    if (!antes || antes == anioLeido())
        return;
    emit avisos.anioActivoCambiado();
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
    CarpetaTrabajo.clear();
    UsuarioActivo.clear();
    DomicilioInstitucion.clear();
}

}
