/*
 * Fills a teacher chooser from the main database with distinct legajo and full-name pairs sorted
 * by full name, and names the table and columns such a chooser stands for.
 */
#include "legajosdocentes/ListaDocentes.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"

void LlenarComboDocentes(ComboAutocompletar* combo)
{
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(QStringLiteral("select distinct legajo, nombrescompletos from docentes order by nombrescompletos"));
    combo->llenarPersonas(rs, QStringLiteral("nombrescompletos"));
}

CajaDeFila::Filas filasDocentes()
{
    return {QStringLiteral("docentes"), QStringLiteral("legajo"), QStringLiteral("nombrescompletos")};
}
