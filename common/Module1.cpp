#include "common/Module1.h"

#include "common/Impresion.h"

namespace Module1 {

void reiniciar()
{
    BaseDatos.close();
    BaseImpresion.close();
    ::TipoReporte.clear();
    AnioActivoSistema = 0;
    CarpetaTrabajo.clear();
    UsuarioActivo.clear();
    DomicilioInstitucion.clear();
}

}
