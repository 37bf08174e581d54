#pragma once

#include "common/report/Datos.h"
#include "common/report/ModeloPagina.h"
#include "common/report/Plantilla.h"

#include <QDate>
#include <QString>

class Database;

namespace Informe {

struct Contexto {
    QDate fecha = QDate::currentDate();  // the {fecha} of the printout
    QString carpetaImagenes;             // where <imagen> files are looked for
};

// Lays the document out once. Page breaks fall between bands; a text never
// leaves its box. The work grows in step with the rows.
Documento componer(const Plantilla& plantilla, const Datos& datos, const Contexto& contexto = {});

// Reads the template file and its print tables and lays it out. A template
// that cannot be read gives a document without pages whose problemas say why.
Documento generarInforme(const QString& ruta, Database& db, const Contexto& contexto = {});

}
