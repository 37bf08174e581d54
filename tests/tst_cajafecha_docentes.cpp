/*
 * Names the teacher file's three date boxes, admission, birth and leaving, for the shared date-box
 * tests of PruebasCajaFecha.
 */
#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

// The teacher file's three date boxes.
class PruebasCajaFechaDocente : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaDocente() : PruebasCajaFecha({"docente ingreso", "docente nacimiento", "docente egreso"}) {}
};

KOLMO_TEST_MAIN(PruebasCajaFechaDocente)
#include "tst_cajafecha_docentes.moc"
