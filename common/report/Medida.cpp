/*
 * Measures a text for one template element at a fixed resolution and returns it as the lines its
 * box shows, in millimetres. partir splits the text at each line break and, when the element
 * wraps, breaks each paragraph to the inner width with QTextLayout. medir calls it once; when the
 * element asks to shrink and the text overflows, it lowers the point size and measures again. It
 * then keeps only the lines that fit the height and flags the result for clipping when anything
 * overflows.
 */
#include "common/report/Medida.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Informe {

namespace {

// Texts are measured at a fixed resolution without hinting, so the line
// breaks do not depend on the screen or printer the document ends on.
constexpr double DpiMedida = 1200;
// At 1200 dpi one pixel is 25.4 / 1200 ≈ 0.0212 mm; every pixel width from the metrics is
// multiplied by this to give millimetres.
constexpr double MmPorPx = 25.4 / DpiMedida;
// Shrinking never goes below this point size.
constexpr double PuntosMinimos = 4;

const QPaintDevice* dispositivoMedida()
{
    // The 1×1 monochrome image exists only to carry the measuring resolution into QFontMetricsF
    // and QTextLayout; 1200 / 0.0254 ≈ 47244 dots per metre. It is built once, on first use.
    static const QImage imagen = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(qRound(DpiMedida / 0.0254));
        i.setDotsPerMeterY(qRound(DpiMedida / 0.0254));
        return i;
    }();
    return &imagen;
}

// Each '\n' starts a paragraph. A paragraph that is empty, or any paragraph when wrapping is off,
// becomes one line as written. anchoMaximo receives the widest resulting line in millimetres.
QStringList partir(const QString& texto, const QFont& fuente, bool ajustar, double ancho, double* anchoMaximo)
{
    QFontMetricsF fm(fuente, dispositivoMedida());
    const QStringList parrafos = texto.split(QLatin1Char('\n'));
    QStringList lineas;
    *anchoMaximo = 0;
    for (const QString& parrafo : parrafos) {
        if (!ajustar || parrafo.isEmpty()) {
            lineas << parrafo;
            *anchoMaximo = std::max(*anchoMaximo, fm.horizontalAdvance(parrafo) * MmPorPx);
            continue;
        }
        QTextLayout layout(parrafo, fuente, dispositivoMedida());
        QTextOption opcion;
        opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcion);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            // The width goes from millimetres to measuring pixels, for example 50 mm / 0.0212 ≈
            // 2362 px.
            l.setLineWidth(ancho / MmPorPx);
            QString trozo = parrafo.mid(l.textStart(), l.textLength());
            // Blanks left at the end of a broken line are dropped from the stored text.
            while (!trozo.isEmpty() && trozo.back().isSpace())
                trozo.chop(1);
            lineas << trozo;
            *anchoMaximo = std::max(*anchoMaximo, l.naturalTextWidth() * MmPorPx);
        }
        layout.endLayout();
    }
    return lineas;
}

}

TextoMedido medir(const Elemento& e, const QFont& fuenteItem, double anchoCaja, const QString& texto, double alto,
                  bool negrita)
{
    // The inner width is the box minus a margin on each side and never goes below zero.
    const double ancho = std::max(0.0, anchoCaja - 2 * e.margen);
    QFont fuente = fuenteItem;
    fuente.setBold(e.fuente.negrita || negrita);
    TextoMedido m;
    m.puntos = e.fuente.puntos;
    double anchoMaximo = 0;
    auto medirCon = [&] {
        fuente.setPointSizeF(m.puntos);
        m.lineas = partir(texto, fuente, e.ajustar, ancho, &anchoMaximo);
        m.interlinea = QFontMetricsF(fuente, dispositivoMedida()).lineSpacing() * MmPorPx;
    };
    auto sobra = [&] {
        // Too many lines for the height, or, when not wrapping, a line wider than the box.
        return m.lineas.size() * m.interlinea > alto + Tolerancia || (!e.ajustar && anchoMaximo > ancho + Tolerancia);
    };
    medirCon();
    // Up to 25 attempts, only while the element asks to shrink. For example, 4 lines of 5 mm in a
    // 10 mm box give a factor of sqrt(10 / 20) ≈ 0.71, so 10 pt becomes about 7.1 pt. Without
    // wrapping, the factor is the smaller of the squared height ratio and the width ratio.
    for (int intento = 0; e.reducir && intento < 25 && sobra() && m.puntos > PuntosMinimos; ++intento) {
        double factor = std::sqrt(alto / (m.lineas.size() * m.interlinea));
        if (!e.ajustar && anchoMaximo > 0)
            factor = std::min({factor * factor, ancho / anchoMaximo});
        // Capping the factor at 0.97 makes each attempt shrink by at least 3%, even when the
        // overflow is within rounding of the box.
        m.puntos = std::max(PuntosMinimos, m.puntos * std::min(factor, 0.97));
        medirCon();
    }
    // At least one line is kept. For example, a 10 mm box with 4.2 mm spacing holds int(10.01 /
    // 4.2) = 2 lines.
    const int caben = std::max(1, int((alto + Tolerancia) / m.interlinea));
    // Lines that do not fit are dropped; the text counts as cut, like one too wide.
    const bool sobranLineas = m.lineas.size() > caben;
    if (sobranLineas)
        m.lineas = m.lineas.mid(0, caben);
    // A single kept line taller than the box also counts as clipped.
    m.recortar = sobranLineas || anchoMaximo > ancho + Tolerancia || m.interlinea > alto + Tolerancia;
    return m;
}

}
