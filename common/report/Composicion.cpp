#include "common/report/Composicion.h"

#include "common/datos/Database.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Informe {

namespace {

// Texts are measured at a fixed resolution without hinting, so the line
// breaks do not depend on the screen or printer the document ends on.
constexpr double DpiMedida = 1200;
constexpr double MmPorPx = 25.4 / DpiMedida;
constexpr double PuntosMinimos = 4;
constexpr double Tolerancia = 0.01;
const QChar MarcaPaginas(0xE001);
// The first detail row, readable from any band: {primera.Columna}.
const QString PrimeraFila = QStringLiteral("primera");

const QPaintDevice* dispositivoMedida()
{
    static const QImage imagen = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(qRound(DpiMedida / 0.0254));
        i.setDotsPerMeterY(qRound(DpiMedida / 0.0254));
        return i;
    }();
    return &imagen;
}

bool banderaPuesta(const QString& valor)
{
    static const QSet<QString> puestas{QStringLiteral("þ"),  QStringLiteral("1"),    QStringLiteral("-1"),
                                       QStringLiteral("x"),  QStringLiteral("si"),   QStringLiteral("sí"),
                                       QStringLiteral("true"), QStringLiteral("verdadero")};
    return puestas.contains(valor.trimmed().toLower());
}

// A calculation term with its column or one-row value already looked up.
struct TerminoCompilado {
    Termino::Tipo tipo = Termino::Tipo::Numero;
    int signo = 1;
    qint64 numero = 0;
    int columna = -1;  // a detail column; -1 for a one-row value or a missing column
    QString constante;
    bool existe = true;
};

struct Valor {
    enum class Tipo { Constante, Columna, Pagina, Paginas, Calculo };
    Tipo tipo = Tipo::Constante;
    QString texto;
    int columna = -1;
    QVector<TerminoCompilado> terminos;
};

struct PruebaCompilada {
    Prueba::Operador operador;
    Valor izquierda;
    Valor derecha;
};

struct CondicionCompilada {
    QVector<PruebaCompilada> pruebas;
    bool negada = false;

    bool definida() const { return !pruebas.isEmpty(); }
};

// What a value is read against: the detail row, the page, and the rows a
// sum or count covers.
struct Ambito {
    const QStringList* fila = nullptr;
    int pagina = 0;  // 0 while the page is not known yet
    int desde = 0;
    int hasta = 0;
};

struct ItemCompilado {
    const Elemento* e = nullptr;
    QRectF rect;  // the element's, widened over a missing image it takes the place of
    QVector<Valor> valores;
    bool conPagina = false;
    bool conPaginas = false;
    QFont fuente;
    QImage imagen;
    CondicionCompilada mostrar, negrita, sombrear, tachar;
};

struct BandaCompilada {
    const Banda* banda = nullptr;
    QVector<ItemCompilado> items;
    bool conCrecimiento = false;
    CondicionCompilada mostrar;

    bool definida() const { return banda && banda->definida; }
};

std::optional<qint64> entero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    const double n = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

bool comparar(Prueba::Operador op, const QString& a, const QString& b)
{
    using Op = Prueba::Operador;
    if (op == Op::Vacio || op == Op::NoVacio)
        return a.trimmed().isEmpty() == (op == Op::Vacio);
    const auto na = numero(a);
    const auto nb = numero(b);
    const bool numeros = na && nb;
    const int orden = numeros ? (*na < *nb ? -1 : (*na > *nb ? 1 : 0))
                              : a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive);
    // Greater and less compare numbers only: "Aus" or a blank is never below the pass mark.
    if (!numeros && op != Op::Igual && op != Op::Distinto)
        return false;
    switch (op) {
    case Op::Igual:
        return orden == 0;
    case Op::Distinto:
        return orden != 0;
    case Op::Menor:
        return orden < 0;
    case Op::MenorIgual:
        return orden <= 0;
    case Op::Mayor:
        return orden > 0;
    case Op::MayorIgual:
        return orden >= 0;
    default:
        return true;
    }
}

struct TextoMedido {
    QStringList lineas;
    double interlinea = 0;
    double puntos = 0;
    bool recortar = false;
};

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

struct TextoPendiente {
    int pagina;
    const ItemCompilado* item;
    bool negrita;
    QString texto;
    QRectF rect;
};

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
            l.setLineWidth(ancho / MmPorPx);
            QString trozo = parrafo.mid(l.textStart(), l.textLength());
            while (!trozo.isEmpty() && trozo.back().isSpace())
                trozo.chop(1);
            lineas << trozo;
            *anchoMaximo = std::max(*anchoMaximo, l.naturalTextWidth() * MmPorPx);
        }
        layout.endLayout();
    }
    return lineas;
}

TextoMedido medir(const ItemCompilado& item, const QString& texto, double alto, bool negrita)
{
    const Elemento& e = *item.e;
    const double ancho = std::max(0.0, item.rect.width() - 2 * e.margen);
    QFont fuente = item.fuente;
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
        return m.lineas.size() * m.interlinea > alto + Tolerancia || (!e.ajustar && anchoMaximo > ancho + Tolerancia);
    };
    medirCon();
    for (int intento = 0; e.reducir && intento < 25 && sobra() && m.puntos > PuntosMinimos; ++intento) {
        double factor = std::sqrt(alto / (m.lineas.size() * m.interlinea));
        if (!e.ajustar && anchoMaximo > 0)
            factor = std::min({factor * factor, ancho / anchoMaximo});
        m.puntos = std::max(PuntosMinimos, m.puntos * std::min(factor, 0.97));
        medirCon();
    }
    const int caben = std::max(1, int((alto + Tolerancia) / m.interlinea));
    // Lines that do not fit are dropped; the text counts as cut, like one too wide.
    const bool sobranLineas = m.lineas.size() > caben;
    if (sobranLineas)
        m.lineas = m.lineas.mid(0, caben);
    m.recortar = sobranLineas || anchoMaximo > ancho + Tolerancia || m.interlinea > alto + Tolerancia;
    return m;
}

class Compositor {
public:
    Compositor(const Plantilla& plantilla, const Datos& datos, const Contexto& contexto)
        : p_(plantilla), datos_(datos), contexto_(contexto)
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
        for (const Grupo& g : p_.grupos)
            grupos_ << GrupoCompilado{&g, columnaDeGrupo(g), compilar(g.encabezado), compilar(g.pie)};
    }

    Documento componer()
    {
        const QVector<QStringList>& filas = datos_.detalle.filas;
        const QStringList* primera = filas.isEmpty() ? nullptr : &filas.first();
        rango_ = {0, int(filas.size())};
        // The report header opens the first page, above that page's header.
        empezarPagina();
        colocar(encabezadoInforme_, primera);
        colocarEncabezadoPagina(primera);
        if (filas.isEmpty())
            colocar(sinDatos_, nullptr);
        else if (detalle_.definida() || !grupos_.isEmpty())
            componerNivel(0, 0, int(filas.size()));
        if (!filas.isEmpty())
            colocarResto();
        colocar(pieInforme_, ultimaFila_);
        cerrarPagina();
        resolverPendientes();
        return doc_;
    }

private:
    struct GrupoCompilado {
        const Grupo* grupo;
        int columna;
        BandaCompilada encabezado;
        BandaCompilada pie;
    };

    void avisar(const QString& texto)
    {
        if (!avisados_.contains(texto)) {
            avisados_.insert(texto);
            doc_.problemas << texto;
        }
    }

    void avisarColumna(const QString& campo, const QString& tabla, int linea)
    {
        avisar(QStringLiteral("La plantilla «%1» usa «%2» en la línea %3, pero la tabla «%4» no tiene esa columna; "
                              "se imprime vacío.")
                   .arg(p_.archivo, campo)
                   .arg(linea)
                   .arg(tabla));
    }

    int columnaDeDetalle(const QString& columna, const QString& campo, int linea)
    {
        if (p_.tablaDetalle.isEmpty()) {
            avisar(QStringLiteral("La plantilla «%1» usa «%2» en la línea %3, pero no declara tabla de detalle en "
                                  "<datos>; se imprime vacío.")
                       .arg(p_.archivo, campo)
                       .arg(linea));
            return -1;
        }
        if (!datos_.detalle.existe)
            return -1;
        const int i = datos_.detalle.columna(columna);
        if (i < 0)
            avisarColumna(campo, datos_.detalle.nombre, linea);
        return i;
    }

    int columnaDeGrupo(const Grupo& g)
    {
        return columnaDeDetalle(g.columna, g.columna, g.linea);
    }

    Valor resolver(const Pieza& pieza, int linea)
    {
        switch (pieza.tipo) {
        case Pieza::Tipo::Literal:
            return Valor{Valor::Tipo::Constante, pieza.texto};
        case Pieza::Tipo::Pagina:
            return Valor{Valor::Tipo::Pagina, {}};
        case Pieza::Tipo::Paginas:
            return Valor{Valor::Tipo::Paginas, {}};
        case Pieza::Tipo::Fecha:
            return Valor{Valor::Tipo::Constante, contexto_.fecha.toString(QStringLiteral("dd/MM/yyyy"))};
        case Pieza::Tipo::Calculo:
            return calculo(pieza, linea);
        case Pieza::Tipo::Campo:
            break;
        }
        const QString campo = QLatin1Char('{') + (pieza.tabla.isEmpty() ? QString() : pieza.tabla + QLatin1Char('.'))
            + pieza.texto + QLatin1Char('}');
        if (pieza.tabla.isEmpty() || pieza.tabla.compare(p_.tablaDetalle, Qt::CaseInsensitive) == 0)
            return Valor{Valor::Tipo::Columna, {}, columnaDeDetalle(pieza.texto, campo, linea)};
        if (pieza.tabla.compare(PrimeraFila, Qt::CaseInsensitive) == 0) {
            const int i = columnaDeDetalle(pieza.texto, campo, linea);
            const QVector<QStringList>& filas = datos_.detalle.filas;
            return Valor{Valor::Tipo::Constante, i < 0 || filas.isEmpty() ? QString() : filas.first().value(i)};
        }
        const TablaDatos* tabla = datos_.tabla(pieza.tabla);
        if (!tabla) {
            avisar(QStringLiteral("La plantilla «%1» lee la tabla «%2», que no existe en la base de impresión.")
                       .arg(p_.archivo, pieza.tabla));
            return {};
        }
        if (!tabla->existe)
            return {};
        const int i = tabla->columna(pieza.texto);
        if (i < 0) {
            avisarColumna(campo, tabla->nombre, linea);
            return {};
        }
        return Valor{Valor::Tipo::Constante, tabla->filas.isEmpty() ? QString() : tabla->filas.first().value(i)};
    }

    Valor calculo(const Pieza& pieza, int linea)
    {
        Valor v{Valor::Tipo::Calculo, {}};
        for (const Termino& t : pieza.terminos) {
            TerminoCompilado tc{t.tipo, t.signo, t.numero};
            if (t.tipo == Termino::Tipo::Campo) {
                const Valor campo = resolver(Pieza{Pieza::Tipo::Campo, t.columna, t.tabla, {}}, linea);
                tc.columna = campo.tipo == Valor::Tipo::Columna ? campo.columna : -1;
                tc.constante = campo.texto;
                tc.existe = campo.tipo == Valor::Tipo::Constante || campo.columna >= 0;
            } else if (t.tipo == Termino::Tipo::Suma || t.tipo == Termino::Tipo::Cuenta) {
                tc.columna = columnaDeDetalle(t.columna, QLatin1Char('{') + t.columna + QLatin1Char('}'), linea);
            }
            v.terminos << tc;
        }
        return v;
    }

    CondicionCompilada compilar(const Condicion& c, int linea)
    {
        CondicionCompilada cc;
        cc.negada = c.negada;
        for (const Prueba& p : c.pruebas)
            cc.pruebas << PruebaCompilada{p.operador, resolver(p.izquierda, linea), resolver(p.derecha, linea)};
        return cc;
    }

    bool cumple(const CondicionCompilada& c, const Ambito& a) const
    {
        if (!c.definida())
            return true;
        const bool todas = std::all_of(c.pruebas.cbegin(), c.pruebas.cend(), [&](const PruebaCompilada& p) {
            return comparar(p.operador, evaluar(p.izquierda, a), evaluar(p.derecha, a));
        });
        return todas != c.negada;
    }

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
                item.valores << resolver(pieza, e.linea);
                const Valor& v = item.valores.last();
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
        for (const Valor& v : item.valores)
            texto += evaluar(v, a);
        return texto;
    }

    QString evaluar(const Valor& v, const Ambito& a) const
    {
        switch (v.tipo) {
        case Valor::Tipo::Constante:
            return v.texto;
        case Valor::Tipo::Columna:
            return a.fila && v.columna >= 0 ? a.fila->value(v.columna) : QString();
        case Valor::Tipo::Pagina:
            return QString::number(a.pagina);
        case Valor::Tipo::Paginas:
            return MarcaPaginas;
        case Valor::Tipo::Calculo:
            break;
        }
        qint64 total = 0;
        for (const TerminoCompilado& t : v.terminos) {
            std::optional<qint64> n;
            switch (t.tipo) {
            case Termino::Tipo::Numero:
                n = t.numero;
                break;
            case Termino::Tipo::Pagina:
                n = a.pagina;
                break;
            case Termino::Tipo::Campo:
                n = entero(t.columna >= 0 ? (a.fila ? a.fila->value(t.columna) : QString()) : t.constante);
                break;
            case Termino::Tipo::Suma:
            case Termino::Tipo::Cuenta:
            case Termino::Tipo::Filas:
                n = agregado(t, a);
                break;
            }
            // A value that is not a whole number leaves the result blank
            // rather than print a wrong figure.
            if (!n || !t.existe)
                return QString();
            total += t.signo * *n;
        }
        return QString::number(total);
    }

    qint64 agregado(const TerminoCompilado& t, const Ambito& a) const
    {
        const QVector<QStringList>& filas = datos_.detalle.filas;
        if (t.tipo == Termino::Tipo::Filas)
            return a.hasta - a.desde;
        qint64 total = 0;
        for (int i = a.desde; i < a.hasta && t.columna >= 0; ++i) {
            const QString& valor = filas.at(i).at(t.columna);
            if (t.tipo == Termino::Tipo::Cuenta)
                total += valor.trimmed().isEmpty() ? 0 : 1;
            else
                total += entero(valor).value_or(0);
        }
        return total;
    }

    static double pie(const Elemento& e)
    {
        return e.tipo == Elemento::Tipo::Linea ? std::max(e.segmento.y1(), e.segmento.y2()) : e.rect.bottom();
    }

    Ambito ambito(const QStringList* fila) const
    {
        return Ambito{fila, int(doc_.paginas.size()), rango_.first, rango_.second};
    }

    bool visible(const BandaCompilada& b, const QStringList* fila) const
    {
        return b.definida() && cumple(b.mostrar, ambito(fila));
    }

    BandaPreparada preparar(const BandaCompilada& b, const QStringList* fila, double alto = -1) const
    {
        BandaPreparada prep;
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
            const bool conTexto = ip.visible && !ip.tachado;
            if (conTexto && (item.e->tipo == Elemento::Tipo::Texto || item.e->tipo == Elemento::Tipo::Marca))
                ip.texto = evaluar(item, prep.ambito);
            if (conTexto && item.e->tipo == Elemento::Tipo::Texto && !item.conPagina && !item.conPaginas)
                ip.medido = medir(item, ip.texto, altoDisponible(*b.banda, *item.e), ip.negrita);
            prep.items << ip;
        }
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
            const double extra = std::max(0.0, ip.medido.lineas.size() * ip.medido.interlinea - e.rect.height());
            if (extra <= Tolerancia)
                continue;
            ip.estirar = extra;
            for (ItemPreparado& otro : prep.items) {
                const Elemento& o = *otro.item->e;
                const double arriba = o.tipo == Elemento::Tipo::Linea ? std::min(o.segmento.y1(), o.segmento.y2())
                                                                      : o.rect.top();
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
        return b.conCrecimiento ? preparar(b, fila).alto : b.banda->alto;
    }

    void agregarTexto(Pagina& pagina, const ItemCompilado& item, const TextoMedido& m, const QRectF& caja,
                      bool negrita)
    {
        const Elemento& e = *item.e;
        const double total = m.lineas.size() * m.interlinea;
        double y = caja.top();
        if (total < caja.height()) {
            if (e.alineacion & Qt::AlignVCenter)
                y += (caja.height() - total) / 2;
            else if (e.alineacion & Qt::AlignBottom)
                y += caja.height() - total;
        }
        Fuente fuente = e.fuente;
        fuente.puntos = m.puntos;
        fuente.negrita = fuente.negrita || negrita;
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
                if (e.relleno > 0 || ip.sombreado)
                    pagina.cajas << CajaEnPagina{r, 0, ip.sombreado ? e.sombra : e.relleno};
                agregarBordes(pagina, e, r);
                if (ip.tachado) {
                    pagina.lineas << LineaEnPagina{QLineF(r.bottomLeft(), r.topRight()), 0.8, false};
                } else if (ip.item->conPagina || ip.item->conPaginas) {
                    Ambito a = prep.ambito;
                    a.pagina = indice + 1;
                    pendientes_ << TextoPendiente{indice, ip.item, ip.negrita, evaluar(*ip.item, a), r};
                } else {
                    agregarTexto(pagina, *ip.item, ip.medido, r, ip.negrita);
                }
                break;
            case Elemento::Tipo::Linea: {
                QLineF l = e.segmento.translated(desde);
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
                pagina.marcas << MarcaEnPagina{r, banderaPuesta(ip.texto), e.caja};
                break;
            }
        }
    }

    static QRectF ajustarImagen(const QImage& img, const QRectF& caja)
    {
        QSizeF tam = QSizeF(img.size()).scaled(caja.size(), Qt::KeepAspectRatio);
        return QRectF(caja.topLeft() + QPointF((caja.width() - tam.width()) / 2, (caja.height() - tam.height()) / 2),
                      tam);
    }

    double limiteInferior() const
    {
        return papel_.height() - p_.margenes.bottom() - altoDe(piePagina_, ultimaFila_);
    }

    void empezarPagina()
    {
        doc_.paginas.append(Pagina());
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
        if (fila)
            ultimaFila_ = fila;
    }

    const QString& clave(int nivel, int fila) const
    {
        static const QString vacia;
        const int c = grupos_.at(nivel).columna;
        return c < 0 ? vacia : datos_.detalle.filas.at(fila).at(c);
    }

    int finDeGrupo(int nivel, int desde, int hasta) const
    {
        int fin = desde + 1;
        while (fin < hasta && clave(nivel, fin) == clave(nivel, desde))
            ++fin;
        return fin;
    }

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
        const QPair<int, int> exterior = rango_;
        for (int a = desde; a < hasta;) {
            const int b = finDeGrupo(nivel, a, hasta);
            rango_ = {a, b};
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
        for (int nivel = int(grupos_.size()) - 1; nivel >= 0; --nivel) {
            if (!terminaGrupo(nivel, fila))
                continue;
            const BandaCompilada& pieGrupo = grupos_.at(nivel).pie;
            total += altoDe(pieGrupo, f);
            if (pieGrupo.definida() && pieGrupo.banda->juntoAlDetalle)
                cola = total;
        }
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
        const double alto = libre + Tolerancia >= pie ? libre - pie : libre;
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
        return y_ + alto > limiteInferior() + Tolerancia && alto <= cuerpo + Tolerancia;
    }

    void resolverPendientes()
    {
        const QString total = QString::number(doc_.paginas.size());
        for (const TextoPendiente& t : pendientes_) {
            QString texto = t.texto;
            texto.replace(MarcaPaginas, total);
            agregarTexto(doc_.paginas[t.pagina], *t.item, medir(*t.item, texto, t.rect.height(), t.negrita), t.rect,
                         t.negrita);
        }
    }

    const Plantilla& p_;
    const Datos& datos_;
    const Contexto& contexto_;
    Documento doc_;
    QSizeF papel_;
    double cuerpo_ = 0;  // what an empty page holds between its header and footer
    QSet<QString> avisados_;
    QHash<QString, QImage> imagenes_;
    BandaCompilada encabezadoInforme_, pieInforme_, encabezadoPagina_, piePagina_, detalle_, restoPagina_, sinDatos_;
    QVector<GrupoCompilado> grupos_;
    QVector<TextoPendiente> pendientes_;
    double y_ = 0;
    bool conContenido_ = false;
    const QStringList* ultimaFila_ = nullptr;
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
