#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

// The teacher section's dates: an absence's first and last day, and the
// incentive's settlement date.
class PruebasCajaFechaAusencias : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaAusencias() : PruebasCajaFecha({"licencia docente", "licencia docente hasta", "liquidación"}) {}
};

KOLMO_TEST_MAIN(PruebasCajaFechaAusencias)
#include "tst_cajafecha_ausencias.moc"
