/*
 * Static objects built at start-up register the print-database tables of the report cards and the
 * grade book, and give ImpresionesNotas both imprimir branches.
 */
#include "boletines/ImpresionBoletin.h"
#include "boletines/ImpresionCalificador.h"
#include "boletines/TablasBoletines.h"
#include "boletines/TablasCalificador.h"
#include "notas/ImpresionesNotas.h"

namespace {

const Esquema::Registro tablas(5, Base::Impresion, tablasBoletines);
const Esquema::Registro tablasDelCalificador(5, Base::Impresion, tablasCalificador);

const ImpresionesNotas impresionesNotas(ImpresionBoletin::imprimir, ImpresionCalificador::imprimir);

}
