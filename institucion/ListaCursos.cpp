#include "institucion/ListaCursos.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"

#include <QComboBox>

void LlenarComboCursos(QComboBox* combo)
{
    combo->clear();
    Recordset cursos(Module1::BaseDatos);
    cursos.openQuery(QStringLiteral("select cod, descrip, id from cursos order by rowid"));
    for (; !cursos.eof(); cursos.moveNext())
        combo->addItem(cursos.field(QStringLiteral("cod")).toText() + QStringLiteral(" - ")
                           + cursos.field(QStringLiteral("descrip")).toText(),
                       cursos.field(QStringLiteral("id")).toLong());
    combo->setCurrentIndex(-1);
}
