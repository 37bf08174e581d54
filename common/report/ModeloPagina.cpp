/*
 * Turns the millimetre page model into the Qt objects that paint and print it: a font, the texts
 * of a page, the paper size and a zero-margin page layout.
 */
#include "common/report/ModeloPagina.h"

namespace Informe {

QFont Fuente::qfont() const
{
    QFont f(familia);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    // No hinting, as in the measurement code, so painted glyphs keep the measured widths.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QStringList Pagina::textosPlanos() const
{
    QStringList textos;
    textos.reserve(this->textos.size());
    for (const TextoEnPagina& t : this->textos)
        textos << t.texto;
    return textos;
}

QSizeF Documento::tamanoMm() const
{
    const QSizeF tam = tamano.size(QPageSize::Millimeter);
    // A4 landscape gives 297 × 210 instead of 210 × 297.
    return orientacion == QPageLayout::Landscape ? tam.transposed() : tam;
}

QPageLayout Documento::disenoPagina() const
{
    // Zero margins, because every position is measured from the paper's corner.
    return QPageLayout(tamano, orientacion, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}
