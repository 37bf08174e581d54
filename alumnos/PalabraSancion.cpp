#include "alumnos/PalabraSancion.h"

#include "common/NumeroEnLetras.h"

QString PalabraSancion(int cantidad)
{
    // The notice has always printed these two so.
    if (cantidad == 1)
        return QStringLiteral("Una");
    if (cantidad == 22)
        return QStringLiteral("Veintidos");
    // Tens and units in one word take the stress of the last one, as
    // "veintitrés" does; "dos" has always gone without its accent here.
    QString palabras = NumeroEnLetras(cantidad)
                           .replace(QStringLiteral(" y tres"), QStringLiteral("itrés"))
                           .replace(QStringLiteral(" y seis"), QStringLiteral("iséis"))
                           .replace(QStringLiteral(" y "), QStringLiteral("i"));
    if (!palabras.isEmpty())
        palabras[0] = palabras[0].toUpper();
    return palabras;
}

QString PalabraSancionEntreParentesis(int cantidad)
{
    return QLatin1Char('(') + PalabraSancion(cantidad) + QLatin1Char(')');
}
