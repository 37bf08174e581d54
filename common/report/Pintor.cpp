/*
 * Paints the millimetre page model on any QPainter device by scaling millimetres and points to the
 * device's pixels. Each page is painted in a fixed order: boxes and fills, images, lines, tick
 * marks and then texts, so text lands on top of fills. pintarDocumento starts a new page between
 * pages. escribirPdf sets up a 1200 dpi PDF writer with the document's layout and paints every
 * page into it.
 */
#include "common/report/Pintor.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace Informe {

namespace {

class Escala {
public:
    // Both factors come from the horizontal logical dpi and serve both axes. At 1200 dpi, 1 mm is
    // about 47.24 px and 1 pt is about 16.67 px.
    explicit Escala(const QPaintDevice* dispositivo)
        : pxPorMm_(dispositivo->logicalDpiX() / 25.4), pxPorPunto_(dispositivo->logicalDpiX() / 72.0)
    {
    }

    QPointF punto(const QPointF& mm) const { return mm * pxPorMm_; }
    // Mapping both corners scales the width and height as well as the position.
    QRectF rect(const QRectF& mm) const { return QRectF(punto(mm.topLeft()), punto(mm.bottomRight())); }
    QLineF linea(const QLineF& mm) const { return QLineF(punto(mm.p1()), punto(mm.p2())); }
    double grosor(double puntos) const { return puntos * pxPorPunto_; }

private:
    double pxPorMm_;
    double pxPorPunto_;
};

QPen pluma(const Escala& e, double grosor, bool discontinua = false)
{
    // Flat caps and mitre joins keep line ends and box corners at their exact coordinates.
    QPen pen(Qt::black, e.grosor(grosor), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (discontinua)
        pen.setDashPattern({8, 5});
    return pen;
}

void pintarCajas(QPainter& p, const Escala& e, const QVector<CajaEnPagina>& cajas)
{
    for (const CajaEnPagina& c : cajas) {
        p.setPen(c.grosor > 0 ? pluma(e, c.grosor) : QPen(Qt::NoPen));
        // A fill given as a percent of black becomes a grey level, for example 20% gives 255 −
        // 5100 / 100 = 204.
        const int gris = 255 - c.gris * 255 / 100;
        p.setBrush(c.gris > 0 ? QBrush(QColor(gris, gris, gris)) : QBrush(Qt::NoBrush));
        p.drawRect(e.rect(c.rect));
    }
    // Resets the brush so the tick-mark boxes drawn later are not filled.
    p.setBrush(Qt::NoBrush);
}

void pintarMarca(QPainter& p, const Escala& e, const MarcaEnPagina& m)
{
    if (m.caja) {
        p.setPen(pluma(e, 0.5));
        p.drawRect(e.rect(m.rect));
    }
    if (!m.marcada)
        return;
    const QRectF r = m.rect;
    // The tick's three points are fixed fractions of the mark's box, so it scales with the mark's
    // size.
    const QPointF tilde[] = {e.punto(QPointF(r.left() + 0.2 * r.width(), r.top() + 0.55 * r.height())),
                             e.punto(QPointF(r.left() + 0.42 * r.width(), r.top() + 0.78 * r.height())),
                             e.punto(QPointF(r.left() + 0.82 * r.width(), r.top() + 0.22 * r.height()))};
    QPen pen = pluma(e, 1.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPolyline(tilde, 3);
}

void pintarTexto(QPainter& p, const Escala& e, const TextoEnPagina& t)
{
    // A clip, with its save and restore, is set only for texts that carry a clip rectangle.
    if (!t.recorte.isNull()) {
        p.save();
        p.setClipRect(e.rect(t.recorte));
    }
    p.setFont(t.fuente.qfont());
    // Each text piece is already one measured line, so Qt must neither wrap nor clip it; any
    // clipping comes only from its clip rectangle.
    p.drawText(e.rect(t.rect), int(t.alineacion | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine), t.texto);
    if (!t.recorte.isNull())
        p.restore();
}

}

void pintarPagina(QPainter& p, const Pagina& pagina)
{
    const Escala e(p.device());
    // The save and restore keep the antialiasing and pen changes from reaching the caller's
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    pintarCajas(p, e, pagina.cajas);
    for (const ImagenEnPagina& img : pagina.imagenes)
        p.drawImage(e.rect(img.rect), img.imagen);
    for (const LineaEnPagina& l : pagina.lineas) {
        p.setPen(pluma(e, l.grosor, l.discontinua));
        p.drawLine(e.linea(l.linea));
    }
    for (const MarcaEnPagina& m : pagina.marcas)
        pintarMarca(p, e, m);
    p.setPen(Qt::black);
    for (const TextoEnPagina& t : pagina.textos)
        pintarTexto(p, e, t);
    p.restore();
}

void pintarDocumento(QPainter& painter, QPagedPaintDevice& dispositivo, const Documento& documento)
{
    for (int i = 0; i < documento.paginas.size(); ++i) {
        // A new page is started only between pages, because painting starts on the device's first
        // page.
        if (i > 0)
            dispositivo.newPage();
        pintarPagina(painter, documento.paginas.at(i));
    }
}

void prepararImpresora(QPrinter& impresora, const Documento& documento)
{
    impresora.setFullPage(true);
    impresora.setPageLayout(documento.disenoPagina());
}

bool escribirPdf(const Documento& documento, const QString& ruta)
{
    QPdfWriter pdf(ruta);
    // The same 1200 dpi at which texts are measured.
    pdf.setResolution(1200);
    pdf.setPageLayout(documento.disenoPagina());
    pdf.setCreator(QStringLiteral("Kolmo"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    pintarDocumento(painter, pdf, documento);
    // The result of end() tells the caller whether the PDF was written.
    return painter.end();
}

}
