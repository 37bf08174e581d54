/*
 * Turns a parsed template and its rows into a Documento of pages holding texts, lines, boxes,
 * images and marks, in millimetres. A Compositor compiles every band once in its constructor.
 * componer then places the report header, the page header, the detail rows nested by group level,
 * the filler band and the report footer. Every placement goes through colocar, which checks the
 * band against limiteInferior and calls saltar to close the page and open another. The layout
 * state is shared by these steps: y_, conContenido_, ultimaFila_ and rango_. Texts that show the
 * page count are kept in pendientes_ and written at the end, once the number of pages is known.
 * generarInforme turns template and database errors into a document that carries only the message.
 */
#include "common/report/Composicion.h"

#include "common/datos/Database.h"
#include "common/report/Evaluador.h"
#include "common/report/Medida.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

// Lays bands out on pages: each band is compiled once against the print
// tables, prepared per row (texts measured, growth applied) and placed where
// it fits, breaking pages between bands.

namespace Informe {

namespace {

// One template element with everything that does not depend on the row done once: pieces resolved
// to values, conditions compiled, font built and image loaded.
struct ItemCompilado {
    const Elemento* e = nullptr;
    QRectF rect;  // the element's, widened over a missing image it takes the place of
    QVector<Valor> valores;
    // Set when any piece or term of a piece shows the page number; such a text is left unmeasured
    // in preparar and written in volcar.
    bool conPagina = false;
    // Set when a piece shows the total page count; such a text waits in pendientes_ until
    // composition ends.
    bool conPaginas = false;
    QFont fuente;
    QImage imagen;
    CondicionCompilada mostrar, negrita, sombrear, tachar;
};

struct BandaCompilada {
    const Banda* banda = nullptr;
    QVector<ItemCompilado> items;
    // True when any text element of the band may grow; only such bands need preparar to learn
    // their real height.
    bool conCrecimiento = false;
    CondicionCompilada mostrar;

    // A band the template does not define is never visible, so colocar and altoDe skip it without
    // checking its condition.
    bool definida() const { return banda && banda->definida; }
};

TextoMedido medirItem(const ItemCompilado& item, const QString& texto, double alto, bool negrita)
{
    // The width used is the compiled rect's, which may already be widened over a missing image.
    return medir(*item.e, item.fuente, item.rect.width(), texto, alto, negrita);
}

// One element as it comes out for one row: its conditions answered, its text evaluated and
// measured, and its displacement within the band.
struct ItemPreparado {
    const ItemCompilado* item = nullptr;
    bool visible = true;
    bool negrita = false;
    bool sombreado = false;
    bool tachado = false;
    QString texto;
    TextoMedido medido;
    double bajar = 0;    // pushed down by a growing text above it
    double estirar = 0;  // reaches the band's foot, so it follows the band's growth
};

struct BandaPreparada {
    double alto = 0;
    Ambito ambito;
    QVector<ItemPreparado> items;
};

// A text whose page number is already fixed and whose total-pages marker is still in place, kept
// with its page index and final box.
struct TextoPendiente {
    int pagina;
    const ItemCompilado* item;
    bool negrita;
    QString texto;
    QRectF rect;
};

class Compositor {
public:
    // cuerpo_ is the height between the page header and the page footer. For example, on 297 mm
    // paper with margins of 10 and 10, a 20 mm header and a 15 mm footer, it is 242.
    Compositor(const Plantilla& plantilla, const Datos& datos, const Contexto& contexto)
        : p_(plantilla), datos_(datos), contexto_(contexto), valores_(plantilla, datos, contexto.fecha, avisos_)
    {
        doc_.tamano = plantilla.tamano;
        doc_.orientacion = plantilla.orientacion;
        papel_ = doc_.tamanoMm();
        cuerpo_ = papel_.height() - p_.margenes.top() - p_.margenes.bottom() - p_.encabezadoPagina.alto
            - p_.piePagina.alto;
        encabezadoInforme_ = compilar(p_.encabezadoInforme);
        pieInforme_ = compilar(p_.pieInforme);
        encabezadoPagina_ = compilar(p_.encabezadoPagina);
        piePagina_ = compilar(p_.piePagina);
        detalle_ = compilar(p_.detalle);
        restoPagina_ = compilar(p_.restoPagina);
        sinDatos_ = compilar(p_.sinDatos);
        // Groups are compiled in template order; index 0 is the outermost level, the one
        // componerNivel starts from.
        for (const Grupo& g : p_.grupos)
            grupos_ << GrupoCompilado{&g, columnaDeGrupo(g), compilar(g.encabezado), compilar(g.pie)};
    }

    Documento componer()
    {
        const QVector<QStringList>& filas = datos_.detalle.filas;
        const QStringList* primera = filas.isEmpty() ? nullptr : &filas.first();
        // Before any group is placed, sums and counts cover every row.
        rango_ = {0, int(filas.size())};
        // The report header opens the first page, above that page's header.
        empezarPagina();
        // With no rows, the headers see a null row.
        colocar(encabezadoInforme_, primera);
        colocarEncabezadoPagina(primera);
        // Rows are walked only when a detail band or a group exists; otherwise they only feed the
        // header and footer conditions and values.
        if (filas.isEmpty())
            colocar(sinDatos_, nullptr);
        else if (detalle_.definida() || !grupos_.isEmpty())
            componerNivel(0, 0, int(filas.size()));
        if (!filas.isEmpty())
            colocarResto();
        // The report footer uses the last row placed, which stays null when no row was placed.
        colocar(pieInforme_, ultimaFila_);
        // The last page is closed before the pending texts are resolved, so the page count they
        // receive is final.
        cerrarPagina();
        resolverPendientes();
        doc_.problemas = avisos_.lista();
        return doc_;
    }

private:
    struct GrupoCompilado {
        const Grupo* grupo;
        int columna;
        BandaCompilada encabezado;
        BandaCompilada pie;
    };

    void avisar(const QString& texto) { avisos_.avisar(texto); }

    int columnaDeGrupo(const Grupo& g)
    {
        // A negative index gives every row the same empty key in clave, so that level forms one
        // group over its whole range.
        return valores_.columnaDeDetalle(g.columna, g.columna, g.linea);
    }

    CondicionCompilada compilar(const Condicion& c, int linea) { return valores_.compilar(c, linea); }

    bool cumple(const CondicionCompilada& c, const Ambito& a) const { return valores_.cumple(c, a); }

    // Images are cached by file name, including failed loads as null images, so each missing file
    // is loaded and reported once. No warning is given only when the element is optional and the
    // file does not exist; an optional file that exists but is not a readable image is still
    // reported.
    QImage imagen(const Elemento& e)
    {
        const QString& archivo = e.archivo;
        const int linea = e.linea;
        auto it = imagenes_.constFind(archivo);
        if (it != imagenes_.cend())
            return it.value();
        const QString ruta = contexto_.carpetaImagenes + QLatin1Char('/') + archivo;
        const QImage img(ruta);
        if (img.isNull() && !(e.opcional && !QFileInfo::exists(ruta)))
            avisar(QStringLiteral("La plantilla «%1» muestra la imagen «%2» en la línea %3, pero ese archivo no se "
                                  "encuentra o no es una imagen.")
                       .arg(p_.archivo, ruta)
                       .arg(linea));
        imagenes_.insert(archivo, img);
        return img;
    }

    BandaCompilada compilar(const Banda& banda)
    {
        BandaCompilada b;
        b.banda = &banda;
        b.mostrar = compilar(banda.mostrar, banda.linea);
        for (const Elemento& e : banda.elementos) {
            ItemCompilado item;
            item.e = &e;
            item.rect = e.rect;
            for (const Pieza& pieza : e.piezas) {
                item.valores << valores_.resolver(pieza, e.linea);
                const Valor& v = item.valores.last();
                // Page numbers can appear as a piece of their own or inside a piece's terms; both
                // are checked.
                item.conPagina = item.conPagina || v.tipo == Valor::Tipo::Pagina
                    || std::any_of(v.terminos.cbegin(), v.terminos.cend(),
                                   [](const TerminoCompilado& t) { return t.tipo == Termino::Tipo::Pagina; });
                item.conPaginas = item.conPaginas || v.tipo == Valor::Tipo::Paginas;
            }
            item.fuente = e.fuente.qfont();
            if (e.tipo == Elemento::Tipo::Imagen)
                item.imagen = imagen(e);
            item.mostrar = compilar(e.mostrar, e.linea);
            item.negrita = compilar(e.negrita, e.linea);
            item.sombrear = compilar(e.sombrear, e.linea);
            item.tachar = compilar(e.tachar, e.linea);
            b.conCrecimiento = b.conCrecimiento || (e.tipo == Elemento::Tipo::Texto && e.crecer);
            b.items << item;
        }
        // This runs after every item is compiled, because it needs to know which images failed to
        // load.
        ocuparImagenesFaltantes(b);
        return b;
    }

    // A text that takes the place of an optional image stretches over the
    // image's width when the school has not put that file in place; a
    // centred text stretches as much on its other side, to stay centred.
    static void ocuparImagenesFaltantes(BandaCompilada& b)
    {
        for (ItemCompilado& texto : b.items) {
            if (texto.e->tipo != Elemento::Tipo::Texto || texto.e->ocupar.isEmpty())
                continue;
            const bool centrado = texto.e->alineacion & Qt::AlignHCenter;
            for (const ItemCompilado& img : b.items) {
                if (img.e->tipo != Elemento::Tipo::Imagen || !img.imagen.isNull()
                    || img.e->archivo.compare(texto.e->ocupar, Qt::CaseInsensitive) != 0)
                    continue;
                // Example: a text from 50 to 100 and an image from 20 to 60 give izquierda 30 and
                // derecha 0. Left-aligned, the text then spans 20 to 100; centred, it grows 30 on
                // each side, to 20 to 130.
                const double izquierda = std::max(0.0, texto.rect.left() - img.e->rect.left());
                const double derecha = std::max(0.0, img.e->rect.right() - texto.rect.right());
                texto.rect.adjust(-(centrado ? std::max(izquierda, derecha) : izquierda), 0,
                                  centrado ? std::max(izquierda, derecha) : derecha, 0);
            }
        }
    }

    QString evaluar(const ItemCompilado& item, const Ambito& a) const
    {
        QString texto;
        // A text is the concatenation of its pieces, each evaluated for the row's scope.
        for (const Valor& v : item.valores)
            texto += valores_.evaluar(v, a);
        return texto;
    }

    static double pie(const Elemento& e)
    {
        // A line's foot is its lower end, so a line drawn upward still counts as reaching the
        // band's foot.
        return e.tipo == Elemento::Tipo::Linea ? std::max(e.segmento.y1(), e.segmento.y2()) : e.rect.bottom();
    }

    Ambito ambito(const QStringList* fila) const
    {
        // The page number is the count of pages already opened, which makes the current page
        // 1-based.
        return Ambito{fila, int(doc_.paginas.size()), rango_.first, rango_.second};
    }

    bool visible(const BandaCompilada& b, const QStringList* fila) const
    {
        return b.definida() && cumple(b.mostrar, ambito(fila));
    }

    BandaPreparada preparar(const BandaCompilada& b, const QStringList* fila, double alto = -1) const
    {
        BandaPreparada prep;
        // An invisible band comes back with height 0 and no items, which callers add or place as
        // nothing.
        if (!visible(b, fila))
            return prep;
        prep.ambito = ambito(fila);
        prep.alto = b.banda->alto;
        prep.items.reserve(b.items.size());
        for (const ItemCompilado& item : b.items) {
            ItemPreparado ip;
            ip.item = &item;
            ip.visible = cumple(item.mostrar, prep.ambito);
            ip.negrita = item.negrita.definida() && cumple(item.negrita, prep.ambito);
            ip.sombreado = item.sombrear.definida() && cumple(item.sombrear, prep.ambito);
            ip.tachado = item.tachar.definida() && cumple(item.tachar, prep.ambito);
            // A struck-out or hidden element gets no text; only its box, borders or stroke are
            // drawn.
            const bool conTexto = ip.visible && !ip.tachado;
            if (conTexto && (item.e->tipo == Elemento::Tipo::Texto || item.e->tipo == Elemento::Tipo::Marca))
                ip.texto = evaluar(item, prep.ambito);
            if (conTexto && item.e->tipo == Elemento::Tipo::Texto && !item.conPagina && !item.conPaginas)
                ip.medido = medirItem(item, ip.texto, altoDisponible(*b.banda, *item.e), ip.negrita);
            prep.items << ip;
        }
        // A band given more room than it declares (the filler band) is stretched before any growth
        // is applied.
        if (alto > prep.alto)
            estirarHasta(prep, alto);
        if (b.conCrecimiento)
            crecer(prep);
        return prep;
    }

    // A growing text grows at most until its band fills a page, so that it
    // never runs over the page footer or off the paper.
    double altoDisponible(const Banda& banda, const Elemento& e) const
    {
        // Example: with cuerpo_ 242, a 30 mm band and a 10 mm growing text, the text may take up
        // to 222 mm; the max keeps the element's own height when the band is taller than the body.
        if (!e.crecer)
            return e.rect.height();
        return std::max(e.rect.height(), cuerpo_ - banda.alto + e.rect.height());
    }

    // A growing text pushes down what lies wholly below it and stretches
    // what reaches the band's foot, such as the rules of a table row.
    static void crecer(BandaPreparada& prep)
    {
        const double altoDeclarado = prep.alto;
        for (ItemPreparado& ip : prep.items) {
            const Elemento& e = *ip.item->e;
            if (e.tipo != Elemento::Tipo::Texto || !e.crecer)
                continue;
            // Example: 3 lines at 5 mm in an 8 mm box give an extra of 7 mm.
            const double extra = std::max(0.0, ip.medido.lineas.size() * ip.medido.interlinea - e.rect.height());
            if (extra <= Tolerancia)
                continue;
            ip.estirar = extra;
            for (ItemPreparado& otro : prep.items) {
                const Elemento& o = *otro.item->e;
                const double arriba = o.tipo == Elemento::Tipo::Linea ? std::min(o.segmento.y1(), o.segmento.y2())
                                                                      : o.rect.top();
                // Anything whose top lies at or below the growing text's bottom is pushed down by
                // the largest extra above it, not by their sum.
                if (&otro != &ip && arriba >= e.rect.bottom() - Tolerancia)
                    otro.bajar = std::max(otro.bajar, extra);
            }
        }
        double crecimiento = 0;
        for (const ItemPreparado& ip : prep.items)
            crecimiento = std::max(crecimiento, ip.bajar + ip.estirar);
        prep.alto = altoDeclarado;
        estirarHasta(prep, altoDeclarado + crecimiento);
    }

    // What reaches the band's foot follows it down to the new height.
    static void estirarHasta(BandaPreparada& prep, double alto)
    {
        // Items whose foot lies on the old band foot are stretched by the growth less their own
        // push. For example, a band growing from 10 to 17 stretches an item not pushed by 7, and
        // an item pushed by 7 by 0.
        const double declarado = prep.alto;
        prep.alto = alto;
        for (ItemPreparado& ip : prep.items) {
            if (std::abs(pie(*ip.item->e) - declarado) <= Tolerancia)
                ip.estirar = alto - declarado - ip.bajar;
        }
    }

    double altoDe(const BandaCompilada& b, const QStringList* fila) const
    {
        if (!visible(b, fila))
            return 0;
        // A band that cannot grow uses its declared height without evaluating any text.
        return b.conCrecimiento ? preparar(b, fila).alto : b.banda->alto;
    }

    void agregarTexto(Pagina& pagina, const ItemCompilado& item, const TextoMedido& m, const QRectF& caja,
                      bool negrita)
    {
        const Elemento& e = *item.e;
        const double total = m.lineas.size() * m.interlinea;
        double y = caja.top();
        // Vertical alignment applies only when the lines take less than the box; a longer text
        // starts at the top and runs below it, clipped to the box only when the measurement says
        // recortar.
        if (total < caja.height()) {
            if (e.alineacion & Qt::AlignVCenter)
                y += (caja.height() - total) / 2;
            else if (e.alineacion & Qt::AlignBottom)
                y += caja.height() - total;
        }
        Fuente fuente = e.fuente;
        fuente.puntos = m.puntos;
        fuente.negrita = fuente.negrita || negrita;
        // The margin insets the lines horizontally only; the clipping box stays the full box.
        const QRectF interior = caja.adjusted(e.margen, 0, -e.margen, 0);
        for (const QString& linea : m.lineas) {
            pagina.textos << TextoEnPagina{QRectF(interior.left(), y, interior.width(), m.interlinea), linea, fuente,
                                           e.alineacion & Qt::AlignHorizontal_Mask,
                                           m.recortar ? caja : QRectF()};
            y += m.interlinea;
        }
    }

    void agregarBordes(Pagina& pagina, const Elemento& e, const QRectF& r)
    {
        const QVector<QPair<Qt::Edge, QLineF>> lados{{Qt::TopEdge, QLineF(r.topLeft(), r.topRight())},
                                                     {Qt::BottomEdge, QLineF(r.bottomLeft(), r.bottomRight())},
                                                     {Qt::LeftEdge, QLineF(r.topLeft(), r.bottomLeft())},
                                                     {Qt::RightEdge, QLineF(r.topRight(), r.bottomRight())}};
        for (const auto& [lado, linea] : lados) {
            if (e.bordes & lado)
                pagina.lineas << LineaEnPagina{linea, e.grosor, false};
        }
    }

    void volcar(const BandaPreparada& prep, double top)
    {
        // Bands are always drawn on the newest page; its index is what pending texts remember.
        const int indice = int(doc_.paginas.size()) - 1;
        Pagina& pagina = doc_.paginas.last();
        const QPointF origen(p_.margenes.left(), top);
        for (const ItemPreparado& ip : prep.items) {
            if (!ip.visible)
                continue;
            const Elemento& e = *ip.item->e;
            const QPointF desde = origen + QPointF(0, ip.bajar);
            QRectF r = ip.item->rect.translated(desde);
            r.setHeight(r.height() + ip.estirar);
            switch (e.tipo) {
            case Elemento::Tipo::Texto:
                // A shaded item takes its shade colour instead of its fill, even when it has no
                // fill of its own.
                if (e.relleno > 0 || ip.sombreado)
                    pagina.cajas << CajaEnPagina{r, 0, ip.sombreado ? e.sombra : e.relleno};
                agregarBordes(pagina, e, r);
                if (ip.tachado) {
                    pagina.lineas << LineaEnPagina{QLineF(r.bottomLeft(), r.topRight()), 0.8, false};
                } else if (ip.item->conPagina || ip.item->conPaginas) {
                    Ambito a = prep.ambito;
                    // The page number is fixed now, from the page being drawn, while the total
                    // stays as a marker for resolverPendientes.
                    a.pagina = indice + 1;
                    pendientes_ << TextoPendiente{indice, ip.item, ip.negrita, evaluar(*ip.item, a), r};
                } else {
                    agregarTexto(pagina, *ip.item, ip.medido, r, ip.negrita);
                }
                break;
            case Elemento::Tipo::Linea: {
                QLineF l = e.segmento.translated(desde);
                // This works out to the band's old foot for this item (origin plus height less the
                // stretch), so only the endpoint lying on that foot moves down. For example, a
                // vertical rule from 0 to 10 in a band grown by 5 ends at 15.
                const double piso = origen.y() + ip.bajar + (prep.alto - ip.estirar - ip.bajar);
                if (ip.estirar > 0) {
                    if (std::abs(l.y1() - piso) <= Tolerancia)
                        l.setP1(QPointF(l.x1(), l.y1() + ip.estirar));
                    if (std::abs(l.y2() - piso) <= Tolerancia)
                        l.setP2(QPointF(l.x2(), l.y2() + ip.estirar));
                }
                pagina.lineas << LineaEnPagina{l, e.grosor, e.discontinua};
                break;
            }
            case Elemento::Tipo::Caja:
                pagina.cajas << CajaEnPagina{r, e.grosor, e.relleno};
                break;
            case Elemento::Tipo::Imagen:
                if (!ip.item->imagen.isNull())
                    pagina.imagenes << ImagenEnPagina{ajustarImagen(ip.item->imagen, r), ip.item->imagen};
                break;
            case Elemento::Tipo::Marca:
                // banderaPuesta reads the evaluated text to tell whether the mark is drawn set.
                pagina.marcas << MarcaEnPagina{r, banderaPuesta(ip.texto), e.caja};
                break;
            }
        }
    }

    static QRectF ajustarImagen(const QImage& img, const QRectF& caja)
    {
        // The image keeps its aspect ratio and is centred. For example, 200×100 in a 50×50 box
        // becomes 50×25, 12.5 mm down from the box top.
        QSizeF tam = QSizeF(img.size()).scaled(caja.size(), Qt::KeepAspectRatio);
        return QRectF(caja.topLeft() + QPointF((caja.width() - tam.width()) / 2, (caja.height() - tam.height()) / 2),
                      tam);
    }

    double limiteInferior() const
    {
        // The footer's height is measured for the last row placed, so a growing footer reserves
        // its real height.
        return papel_.height() - p_.margenes.bottom() - altoDe(piePagina_, ultimaFila_);
    }

    void empezarPagina()
    {
        doc_.paginas.append(Pagina());
        // y_ is measured from the paper's top edge, starting at the top margin.
        y_ = p_.margenes.top();
        conContenido_ = false;
    }

    void colocarEncabezadoPagina(const QStringList* fila)
    {
        const BandaPreparada prep = preparar(encabezadoPagina_, fila);
        volcar(prep, y_);
        y_ += prep.alto;
    }

    void cerrarPagina()
    {
        const BandaPreparada prep = preparar(piePagina_, ultimaFila_);
        // The page footer sits flush on the bottom margin, whatever y_ has reached.
        volcar(prep, papel_.height() - p_.margenes.bottom() - prep.alto);
    }

    void saltar(const QStringList* fila)
    {
        cerrarPagina();
        empezarPagina();
        colocarEncabezadoPagina(fila);
    }

    void colocar(const BandaCompilada& b, const QStringList* fila)
    {
        if (!visible(b, fila))
            return;
        const BandaPreparada prep = preparar(b, fila);
        // A page break happens only when the page already has content, so a band that is first on
        // its page never breaks again and the layout always advances.
        if (conContenido_ && y_ + prep.alto > limiteInferior() + Tolerancia)
            saltar(fila);
        // Even an empty page cannot hold it: placed as it is, once per row,
        // so the layout always ends; the template is at fault.
        if (y_ + prep.alto > limiteInferior() + Tolerancia)
            avisar(QStringLiteral("La plantilla «%1» tiene en la línea %2 una banda que no cabe en una hoja entre el "
                                  "encabezado y el pie de página; lo que sobra se sale de la hoja.")
                       .arg(p_.archivo)
                       .arg(b.banda->linea));
        volcar(prep, y_);
        y_ += prep.alto;
        conContenido_ = true;
        // A null-row band such as the no-data band leaves the last row unchanged.
        if (fila)
            ultimaFila_ = fila;
    }

    const QString& clave(int nivel, int fila) const
    {
        // The static empty string lets a reference be returned for groups with no column.
        static const QString vacia;
        const int c = grupos_.at(nivel).columna;
        return c < 0 ? vacia : datos_.detalle.filas.at(fila).at(c);
    }

    // Only consecutive rows form a group: keys A, A, B from row 0 end the group at 2, and a later
    // A starts a new group.
    int finDeGrupo(int nivel, int desde, int hasta) const
    {
        int fin = desde + 1;
        while (fin < hasta && clave(nivel, fin) == clave(nivel, desde))
            ++fin;
        return fin;
    }

    // This follows the same nesting as componerNivel: the header on the first row, each subgroup,
    // then the footer on the last row, with no page breaks counted.
    double medirGrupo(int nivel, int desde, int hasta) const
    {
        const QVector<QStringList>& filas = datos_.detalle.filas;
        if (nivel == grupos_.size()) {
            double alto = 0;
            for (int i = desde; i < hasta; ++i)
                alto += altoDe(detalle_, &filas.at(i));
            return alto;
        }
        double alto = altoDe(grupos_.at(nivel).encabezado, &filas.at(desde));
        for (int a = desde; a < hasta;) {
            const int b = nivel + 1 < grupos_.size() ? finDeGrupo(nivel + 1, a, hasta) : hasta;
            alto += medirGrupo(nivel + 1, a, b);
            a = b;
        }
        return alto + altoDe(grupos_.at(nivel).pie, &filas.at(hasta - 1));
    }

    void componerNivel(int nivel, int desde, int hasta)
    {
        const QVector<QStringList>& filas = datos_.detalle.filas;
        if (nivel == grupos_.size()) {
            for (int i = desde; i < hasta; ++i) {
                // The footers that must travel with this row are added to its height. The page
                // breaks early only if the row and those footers exceed what is left but fit on an
                // empty page under its header; otherwise colocar decides alone.
                const double cola = piesJuntoA(i);
                const double alto = altoDe(detalle_, &filas.at(i)) + cola;
                if (cola > 0 && conContenido_ && y_ + alto > limiteInferior() + Tolerancia
                    && alto <= limiteInferior() - p_.margenes.top() - altoDe(encabezadoPagina_, &filas.at(i)))
                    saltar(&filas.at(i));
                colocar(detalle_, &filas.at(i));
            }
            return;
        }
        const GrupoCompilado& g = grupos_.at(nivel);
        // Each group's range is set for its header, rows and footer, so their sums and counts
        // cover that group; the outer range is restored for the enclosing level's footer.
        const QPair<int, int> exterior = rango_;
        for (int a = desde; a < hasta;) {
            const int b = finDeGrupo(nivel, a, hasta);
            rango_ = {a, b};
            // A page break before a group happens only when the page already holds something,
            // whether the group asks for a new page or cannot stay together here.
            if (conContenido_ && (g.grupo->nuevaPagina || noCabe(nivel, a, b)))
                saltar(&filas.at(a));
            colocar(g.encabezado, &filas.at(a));
            componerNivel(nivel + 1, a, b);
            colocar(g.pie, &filas.at(b - 1));
            a = b;
        }
        rango_ = exterior;
    }

    bool terminaGrupo(int nivel, int fila) const
    {
        const int siguiente = fila + 1;
        if (siguiente >= datos_.detalle.filas.size())
            return true;
        // A change at any outer level closes the inner groups too, even if their own key repeats.
        for (int n = 0; n <= nivel; ++n) {
            if (clave(n, siguiente) != clave(n, fila))
                return true;
        }
        return false;
    }

    // The footers that close after this row and must not reach a page
    // without it: their height, up to the outermost one kept with the rows.
    double piesJuntoA(int fila) const
    {
        const QStringList* f = &datos_.detalle.filas.at(fila);
        double total = 0;
        double cola = 0;
        // Levels are walked from innermost to outermost, and cola keeps the total up to the
        // outermost footer marked juntoAlDetalle. For example, with inner footer 5 mm kept and
        // outer 8 mm not kept, cola is 5; with both kept, it is 13.
        for (int nivel = int(grupos_.size()) - 1; nivel >= 0; --nivel) {
            if (!terminaGrupo(nivel, fila))
                continue;
            const BandaCompilada& pieGrupo = grupos_.at(nivel).pie;
            total += altoDe(pieGrupo, f);
            if (pieGrupo.definida() && pieGrupo.banda->juntoAlDetalle)
                cola = total;
        }
        // The report footer joins the last row only when the footer asks to stay with the detail.
        if (fila + 1 == datos_.detalle.filas.size() && pieInforme_.definida() && pieInforme_.banda->juntoAlDetalle)
            cola = total + altoDe(pieInforme_, f);
        return cola;
    }

    // The band that fills what the last rows leave free on their page, above
    // the report footer when that footer still fits there.
    void colocarResto()
    {
        if (!visible(restoPagina_, ultimaFila_))
            return;
        const double libre = limiteInferior() - y_;
        const double pie = altoDe(pieInforme_, ultimaFila_);
        const double minimo = restoPagina_.banda->alto;
        // Example: with 40 mm free and a 15 mm report footer, the band takes 25. With 10 free and
        // the same footer, it takes all 10 and the footer moves to the next page.
        const double alto = libre + Tolerancia >= pie ? libre - pie : libre;
        // Below the band's declared height, the filler band is left out.
        if (alto + Tolerancia < minimo)
            return;
        volcar(preparar(restoPagina_, ultimaFila_, alto), y_);
        y_ += alto;
    }

    // A group kept together moves whole to the next page when it does not
    // fit in what is left of this one but fits on an empty page.
    bool noCabe(int nivel, int desde, int hasta) const
    {
        if (!grupos_.at(nivel).grupo->mantenerJunto)
            return false;
        const double alto = medirGrupo(nivel, desde, hasta);
        const double cuerpo = limiteInferior() - p_.margenes.top() - altoDe(encabezadoPagina_, &datos_.detalle.filas.at(desde));
        // A group taller than an empty page is not moved; it is placed where it is and breaks row
        // by row.
        return y_ + alto > limiteInferior() + Tolerancia && alto <= cuerpo + Tolerancia;
    }

    void resolverPendientes()
    {
        // Each pending text is measured only now, at its box's fixed height, because its final
        // text depends on the total.
        const QString total = QString::number(doc_.paginas.size());
        for (const TextoPendiente& t : pendientes_) {
            QString texto = t.texto;
            texto.replace(MarcaPaginas, total);
            agregarTexto(doc_.paginas[t.pagina], *t.item, medirItem(*t.item, texto, t.rect.height(), t.negrita), t.rect,
                         t.negrita);
        }
    }

    // These references and the pointers in the compiled bands point into the template, data and
    // context, which must outlive the Compositor; the free componer uses it only as a temporary.
    const Plantilla& p_;
    const Datos& datos_;
    const Contexto& contexto_;
    Avisos avisos_;
    Evaluador valores_;
    Documento doc_;
    QSizeF papel_;
    double cuerpo_ = 0;  // what an empty page holds between its header and footer
    QHash<QString, QImage> imagenes_;
    BandaCompilada encabezadoInforme_, pieInforme_, encabezadoPagina_, piePagina_, detalle_, restoPagina_, sinDatos_;
    QVector<GrupoCompilado> grupos_;
    QVector<TextoPendiente> pendientes_;
    double y_ = 0;
    bool conContenido_ = false;
    const QStringList* ultimaFila_ = nullptr;
    // Holds indices into the detail rows, end excluded.
    QPair<int, int> rango_;  // the rows a sum or count covers: the group being placed, or all
};

}

Documento componer(const Plantilla& plantilla, const Datos& datos, const Contexto& contexto)
{
    return Compositor(plantilla, datos, contexto).componer();
}

Documento generarInforme(const QString& ruta, Database& db, const Contexto& contexto)
{
    try {
        const Plantilla plantilla = leerPlantilla(ruta);
        QStringList problemas;
        const Datos datos = leerDatos(db, plantilla, problemas);
        Documento doc = componer(plantilla, datos, contexto);
        // Problems from reading the data come before those found while composing.
        doc.problemas = problemas + doc.problemas;
        return doc;
    } catch (const ErrorPlantilla& error) {
        Documento doc;
        doc.problemas << error.mensaje();
        return doc;
    } catch (const DbError& error) {
        Documento doc;
        doc.problemas << QStringLiteral("No se pudieron leer las tablas de la base de impresión para «%1»: %2")
                             .arg(ruta, error.text());
        return doc;
    }
}

}
