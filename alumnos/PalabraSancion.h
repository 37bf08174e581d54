#pragma once

#include <QString>

// How the sanction notice spells a quantity: "Una", "Tres", "Veintidos",
// "Treintaicinco"; tens and units joined in one word from thirty on. Any
// whole number has its word, however high the running total grows.
QString PalabraSancion(int cantidad);
// The word between parentheses, as the notice prints it: "(Tres)".
QString PalabraSancionEntreParentesis(int cantidad);
