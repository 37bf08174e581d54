#include "common/Module1.h"

#include "common/Impresion.h"

namespace Module1 {

void reiniciar()
{
    BaseDatos.close();
    BaseImpresion.close();
    ::TipoReporte.clear();
    PantallaActiva.clear();
    IndiceAlarma = 0;
    AnioActivoSistema = 0;
    ModoEdicionAlarma = false;
    CarpetaTrabajo.clear();
    UsuarioActivo.clear();
    DomicilioInstitucion.clear();
}

}
