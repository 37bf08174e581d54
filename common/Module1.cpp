#include "common/Module1.h"

namespace Module1 {

void reiniciar()
{
    BaseDatos.close();
    BaseImpresion.close();
    NumOrdenMat = 0;
    for (int i = 0; i < 17; ++i) {
        AbrevBoletinMat[i].clear();
        AbrevCalificadorMat[i].clear();
        IdMateriaMat[i].clear();
    }
    TipoReporte.clear();
    PantallaActiva.clear();
    IndiceAlarma = 0;
    AnioActivoSistema = 0;
    ModoBuscaAlum = 0;
    ModoEdicionAlarma = false;
    CarpetaTrabajo.clear();
    ModoBuscaDocente = false;
    UsuarioActivo.clear();
    DomicilioInstitucion.clear();
}

}
