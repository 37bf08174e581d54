/*
 * Order arithmetic on roster lines (id and orden) that reads no database and returns only the
 * lines whose order changes, for the caller to save.
 */
#include "legajosdocentes/OrdenNomina.h"

namespace OrdenNomina {

int CalcularOrden(const QList<Linea>& nomina)
{
    return int(nomina.size()) + 1;
}

int OrdenGuardado(int t, int s)
{
    // Caps the typed order at the next one: t = 9 with s = 5 saves 5, and t = 3 saves 3.
    return t > s ? s : t;
}

QList<Linea> DesplazarOrdenes(const QList<Linea>& nomina, int t, int s)
{
    const int p = t != s ? t : s;
    QList<Linea> cambios;
    int siguiente = p + 1;
    for (const Linea& l : nomina) {
        // Lines at or past t are renumbered from t + 1 in list order: with orders 1, 2, 4, 5 and t
        // = 2, the lines at 2, 4 and 5 become 3, 4 and 5.
        if (l.orden >= p)
            cambios << Linea{l.id, siguiente++};
    }
    return cambios;
}

QList<Linea> RenumerarNomina(const QList<Linea>& nomina, qint64 excluida, std::optional<int> libre)
{
    QList<Linea> cambios;
    int a = 1;
    for (const Linea& l : nomina) {
        if (l.id == excluida)
            continue;
        // With lines A, B, C, D, B excluded and libre 2: A gets 1, C gets 3 and D gets 4.
        if (libre && a == *libre) {
            cambios << Linea{l.id, a + 1};
            a += 2;
        } else {
            cambios << Linea{l.id, a};
            ++a;
        }
    }
    return cambios;
}

QList<Linea> Restablecer(const QList<Linea>& otras, qint64 vuelve, int p)
{
    const int n = int(otras.size());
    if (p > n)
        return {Linea{vuelve, n + 1}};
    QList<Linea> cambios{Linea{vuelve, p}};
    int j = 1;
    for (const Linea& l : otras) {
        if (j == p)
            ++j;
        cambios << Linea{l.id, j++};
    }
    return cambios;
}

}
