#pragma once

#include <QString>

// How the words end: a number read alone ("veintiuno") or one that goes
// before the masculine noun it counts ("veintiún centavos", "un peso").
enum class FormaNumero { Suelta, AntesDelNombre };

// A whole number in Spanish words, lower case, as a cheque or a receipt
// writes it: "veintiuno", "ciento dieciséis", "veintiún mil", "un millón
// doscientos mil". Counted things in the masculine; "uno" shortens to "un"
// before "mil" and "millón", and at the end too when the number goes before
// its noun. Good below a million billions (10^18). Hosts that print their
// own forms (a capital, a feminine "Una", words joined in one) build them on
// top of this one.
QString NumeroEnLetras(qint64 numero, FormaNumero forma = FormaNumero::Suelta);
