#pragma once

#include <QString>

// A whole number in Spanish words, lower case, as a cheque or a receipt
// writes it: "veintiuno", "ciento dieciséis", "veintiún mil", "un millón
// doscientos mil". Counted things in the masculine; "uno" shortens to "un"
// before "mil" and "millón". Good up to 999 999 999 999. Hosts that print
// their own forms (a capital, a feminine "Una", words joined in one) build
// them on top of this one.
QString NumeroEnLetras(qint64 numero);
