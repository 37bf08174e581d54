/*
 * Turns the course rows that AbrirCursos leaves open into combo items, clearing the combo first so
 * a refill never stacks duplicates.
 */
#include "institucion/ListaCursos.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "institucion/ConsultasCursos.h"

#include <QComboBox>

void LlenarComboCursos(QComboBox* combo)
{
    combo->clear();
    Recordset cursos(Module1::BaseDatos);
    AbrirCursos(cursos);
    for (; !cursos.eof(); cursos.moveNext())
        combo->addItem(cursos.field(QStringLiteral("cod")).toText() + QStringLiteral(" - ")
                           + cursos.field(QStringLiteral("descrip")).toText(),
                       cursos.field(QStringLiteral("id")).toLong());
    // Index -1 leaves no course current, so the user has to pick one.
    combo->setCurrentIndex(-1);
}
