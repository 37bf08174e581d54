#pragma once

#include "common/report/ModeloPagina.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace Informe {

// Paints one page; the painter's device coordinates start at the paper's corner.
void pintarPagina(QPainter& painter, const Pagina& pagina);

// Paints every page on a printer or PDF writer already set to the document's
// paper with no margins.
void pintarDocumento(QPainter& painter, QPagedPaintDevice& dispositivo, const Documento& documento);

// Sets the printer to the document's paper, orientation and a full page.
void prepararImpresora(QPrinter& impresora, const Documento& documento);

bool escribirPdf(const Documento& documento, const QString& ruta);

}
