#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

// The notice's date: applied, the notice prints and closes.
class PruebasCajaFechaSancion : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaSancion() : PruebasCajaFecha({"sanción"}) {}
};

KOLMO_TEST_MAIN(PruebasCajaFechaSancion)
#include "tst_cajafecha_sancion.moc"
