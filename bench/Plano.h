#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class Database;

namespace Informe {
struct Documento;
}

// The baselines the program's routines are measured beside: the same work
// done with plain Qt and plain SQL, with none of the program's layers.
namespace Plano {

// Every value of a query's rows, read once. Returns the rows read.
int leer(Database& db, const QString& sql, const QVariantList& parametros = {});

// A table's rows as a routine left them, to be written again.
struct Tabla {
    QString nombre;
    QStringList columnas;
    QList<QVariantList> filas;
};
// Every table of the database that holds rows.
QList<Tabla> conFilas(Database& db);
// The tables whose rows are not those they held before a routine ran.
QList<Tabla> cambiadas(Database& db, const QList<Tabla>& antes);
// The tables emptied and their rows inserted again by one prepared INSERT
// each, in one transaction.
void escribir(Database& db, const QList<Tabla>& tablas);

// The floor of a print routine on one course: the routine runs once, and
// what it wrote into the print tables is kept; the function returned reads
// the course's students and grade rows and writes those rows again, all with
// plain SQL.
std::function<void()> copiaDeCurso(Database& datos, Database& impresion, const QString& curso,
                                   const std::function<void()>& rutina);

// Each text of the document measured at its font, as a layout written by hand
// measures what it places.
void medirTextos(const Informe::Documento& documento);
// The document's boxes, lines and texts drawn with a bare QPainter into a PDF.
void pintarPdf(const Informe::Documento& documento, const QString& ruta);

}
