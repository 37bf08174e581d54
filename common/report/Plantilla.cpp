/*
 * Parses a report template written in XML into a Plantilla. Lector walks the file with
 * QXmlStreamReader: first the attributes of <informe>, then each part inside it (<datos>, <grupo>
 * and the bands), and then each band's elements. Attribute strings become typed values, and
 * element text becomes a sequence of pieces: literals, fields, formatted fields and calculations.
 * Every fault throws ErrorPlantilla with the file and a line, so reading stops at the first error.
 * tablasDeUnaFila lists the tables a parsed template names outside its detail table, and
 * leerPlantilla reads a file from disk and hands its bytes to the parser.
 */
#include "common/report/Plantilla.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

namespace Informe {

namespace {

// Used when the font is left empty or given as "sans".
const QString SansPorOmision = QStringLiteral("Liberation Sans");

// Reads one template; a single call to leer consumes the reader, and p_ is filled as the file is
// walked.
class Lector {
public:
    Lector(const QByteArray& xml, const QString& archivo) : bytes_(xml), xml_(xml) { p_.archivo = archivo; }

    Plantilla leer()
    {
        // When there is no first element, malformed XML gets its specific message; anything else,
        // such as an empty file, is reported as empty.
        if (!xml_.readNextStartElement()) {
            if (xml_.error() == QXmlStreamReader::NotWellFormedError)
                fallarXml();
            fallar(QStringLiteral("el archivo está vacío; debe empezar con <informe>"));
        }
        if (xml_.name() != QLatin1String("informe"))
            fallar(QStringLiteral("la etiqueta principal debe ser <informe>, no <%1>").arg(xml_.name()));
        leerInforme();
        // Each element directly inside <informe>; the loop stops at its closing tag.
        while (xml_.readNextStartElement())
            leerParte();
        // Errors that only show as the loop above stopping are caught here.
        if (xml_.hasError())
            fallarXml();
        // A detail table without a detail band is reported at the line of <datos>.
        if (!p_.detalle.definida && !p_.tablaDetalle.isEmpty())
            fallar(QStringLiteral("declara la tabla de detalle «%1» pero no tiene banda <detalle>")
                       .arg(p_.tablaDetalle), p_.lineaDatos);
        return p_;
    }

private:
    int linea() const { return int(xml_.lineNumber()); }

    [[noreturn]] void fallar(const QString& detalle, int enLinea = 0) const
    {
        throw ErrorPlantilla{p_.archivo, enLinea ? enLinea : linea(), detalle};
    }

    [[noreturn]] void fallarXml() const
    {
        fallarSiNoEsUtf8();
        // The cases need no break because fallar never returns.
        switch (xml_.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError:
            fallar(QStringLiteral("el archivo termina antes de cerrar todas las etiquetas"));
        case QXmlStreamReader::UnexpectedElementError:
            fallar(QStringLiteral("hay una etiqueta donde se esperaba sólo texto"));
        default:
            fallar(QStringLiteral("el XML está mal formado (revise etiquetas, comillas y los caracteres & y <)"));
        }
    }

    // A file saved in another encoding without saying so (as some Windows
    // editors do) is told as such, at the line of the first foreign letter.
    void fallarSiNoEsUtf8() const
    {
        // A file that declares another encoding was decoded with it and is left to the XML errors;
        // a missing declaration is checked as UTF-8.
        const QString declarada = xml_.documentEncoding().toString();
        if (!declarada.isEmpty() && declarada.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
            return;
        const QString texto = QString::fromUtf8(bytes_);
        const int ajena = int(texto.indexOf(QChar::ReplacementCharacter));
        if (ajena >= 0)
            fallar(QStringLiteral("el archivo no está guardado en UTF-8; vuelva a guardarlo con esa codificación"),
                   int(texto.left(ajena).count(QLatin1Char('\n'))) + 1);
    }

    // Any attribute not in the list is an error; names are compared case-sensitively.
    void admitir(std::initializer_list<const char*> nombres) const
    {
        for (const QXmlStreamAttribute& a : xml_.attributes()) {
            bool conocido = false;
            for (const char* n : nombres)
                conocido = conocido || a.name() == QLatin1String(n);
            if (!conocido)
                fallar(QStringLiteral("el atributo «%1» no corresponde a <%2>").arg(a.name(), xml_.name()));
        }
    }

    bool tiene(const char* nombre) const { return xml_.attributes().hasAttribute(QLatin1String(nombre)); }
    // Values are trimmed, and a missing attribute reads as an empty string.
    QString valor(const char* nombre) const { return xml_.attributes().value(QLatin1String(nombre)).toString().trimmed(); }

    QString obligatorio(const char* nombre) const
    {
        if (!tiene(nombre))
            fallar(QStringLiteral("falta el atributo «%1» en <%2>").arg(QLatin1String(nombre), xml_.name()));
        return valor(nombre);
    }

    // A missing optional attribute gives the default. A comma is read as the decimal point, so
    // "2,5" gives 2.5. Zero is accepted; negative or non-numeric text is rejected.
    double numero(const char* nombre, double porOmision, bool requerido = false) const
    {
        if (!requerido && !tiene(nombre))
            return porOmision;
        QString texto = obligatorio(nombre);
        bool ok = false;
        const double v = texto.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || v < 0)
            fallar(QStringLiteral("el atributo «%1» debe ser un número positivo en milímetros o puntos, no «%2»")
                       .arg(QLatin1String(nombre), valor(nombre)));
        return v;
    }

    // A missing or empty value means no. Only "si" or "sí" in any case means yes, and anything
    // else is an error.
    bool siNo(const char* nombre) const
    {
        const QString v = valor(nombre).toLower();
        if (v.isEmpty() || v == QLatin1String("no"))
            return false;
        if (v == QLatin1String("si") || v == QStringLiteral("sí"))
            return true;
        fallar(QStringLiteral("el atributo «%1» debe ser «si» o «no», no «%2»").arg(QLatin1String(nombre), valor(nombre)));
    }

    // The value is lowercased before lookup. The error lists the valid words sorted, because the
    // hash keeps no order.
    template <typename T>
    T opcion(const char* nombre, const QHash<QString, T>& opciones, T porOmision) const
    {
        if (!tiene(nombre))
            return porOmision;
        const QString v = valor(nombre).toLower();
        if (!opciones.contains(v)) {
            QStringList validas = opciones.keys();
            validas.sort();
            fallar(QStringLiteral("el atributo «%1» no admite «%2»; use %3")
                       .arg(QLatin1String(nombre), valor(nombre), validas.join(QStringLiteral(", "))));
        }
        return opciones.value(v);
    }

    void leerInforme()
    {
        // Each margin defaults to 10 mm.
        admitir({"papel", "orientacion", "margen-superior", "margen-inferior", "margen-izquierdo", "margen-derecho"});
        const QHash<QString, QPageSize::PageSizeId> papeles{
            {QStringLiteral("a4"), QPageSize::A4},       {QStringLiteral("oficio"), QPageSize::Legal},
            {QStringLiteral("legal"), QPageSize::Legal}, {QStringLiteral("carta"), QPageSize::Letter},
            {QStringLiteral("letter"), QPageSize::Letter}};
        // "oficio" and "legal" both give Legal paper.
        p_.tamano = QPageSize(opcion("papel", papeles, QPageSize::A4));
        p_.orientacion = opcion("orientacion",
                                QHash<QString, QPageLayout::Orientation>{
                                    {QStringLiteral("vertical"), QPageLayout::Portrait},
                                    {QStringLiteral("horizontal"), QPageLayout::Landscape}},
                                QPageLayout::Portrait);
        // QMarginsF takes its values in the order left, top, right, bottom.
        p_.margenes = QMarginsF(numero("margen-izquierdo", 10), numero("margen-superior", 10),
                                numero("margen-derecho", 10), numero("margen-inferior", 10));
    }

    void leerParte()
    {
        const QString nombre = xml_.name().toString();
        // At this level only the report footer is read as a footer, so it alone may carry
        // junto-al-detalle.
        const QHash<QString, Banda*> bandas{
            {QStringLiteral("encabezado-informe"), &p_.encabezadoInforme},
            {QStringLiteral("pie-informe"), &p_.pieInforme},
            {QStringLiteral("encabezado-pagina"), &p_.encabezadoPagina},
            {QStringLiteral("pie-pagina"), &p_.piePagina},
            {QStringLiteral("detalle"), &p_.detalle},
            {QStringLiteral("resto-pagina"), &p_.restoPagina},
            {QStringLiteral("sin-datos"), &p_.sinDatos}};
        if (nombre == QLatin1String("datos"))
            leerDatos();
        else if (nombre == QLatin1String("grupo"))
            leerGrupo();
        else if (Banda* banda = bandas.value(nombre))
            leerBanda(*banda, banda == &p_.pieInforme);
        else
            fallar(QStringLiteral("etiqueta desconocida <%1> dentro de <informe>").arg(nombre));
    }

    void leerDatos()
    {
        // The line of <datos> doubles as the flag that it was already read; the reader's line
        // numbers start at 1.
        if (p_.lineaDatos)
            fallar(QStringLiteral("la etiqueta <datos> está repetida"));
        admitir({"detalle", "orden"});
        p_.lineaDatos = linea();
        p_.tablaDetalle = valor("detalle");
        // Comma-separated column names, trimmed, with empty entries dropped: "a, ,b" gives a and
        // b.
        for (const QString& c : valor("orden").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!c.trimmed().isEmpty())
                p_.orden << c.trimmed();
        }
        if (!p_.orden.isEmpty() && p_.tablaDetalle.isEmpty())
            fallar(QStringLiteral("«orden» necesita el atributo «detalle»"));
        // Anything inside <datos> is skipped.
        xml_.skipCurrentElement();
    }

    void leerGrupo()
    {
        admitir({"columna", "nueva-pagina", "mantener-junto"});
        Grupo g;
        g.linea = linea();
        g.columna = obligatorio("columna");
        g.nuevaPagina = siNo("nueva-pagina");
        g.mantenerJunto = siNo("mantener-junto");
        // A repeated <encabezado> or <pie> is caught by leerBanda.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("encabezado"))
                leerBanda(g.encabezado);
            else if (xml_.name() == QLatin1String("pie"))
                leerBanda(g.pie, true);
            else
                fallar(QStringLiteral("dentro de <grupo> sólo caben <encabezado> y <pie>, no <%1>").arg(xml_.name()));
        }
        p_.grupos << g;
    }

    // A band's definida flag catches a repeated tag. The height is required.
    void leerBanda(Banda& banda, bool esPie = false)
    {
        if (banda.definida)
            fallar(QStringLiteral("la banda <%1> está repetida").arg(xml_.name()));
        if (esPie)
            admitir({"alto", "mostrar-si", "ocultar-si", "junto-al-detalle"});
        else
            admitir({"alto", "mostrar-si", "ocultar-si"});
        banda.definida = true;
        banda.linea = linea();
        banda.alto = numero("alto", 0, true);
        banda.mostrar = visibilidad();
        // Read for every band, but admitir lets only footers carry the attribute, so every other
        // band gets false.
        banda.juntoAlDetalle = siNo("junto-al-detalle");
        while (xml_.readNextStartElement())
            banda.elementos << leerElemento();
    }

    Elemento leerElemento()
    {
        // Maps each element tag to the reader that fills its type-specific fields.
        const QHash<QString, std::function<void(Elemento&)>> lectores{
            {QStringLiteral("texto"), [this](Elemento& e) { leerTexto(e); }},
            {QStringLiteral("linea"), [this](Elemento& e) { leerLinea(e); }},
            {QStringLiteral("caja"), [this](Elemento& e) { leerCaja(e); }},
            {QStringLiteral("imagen"), [this](Elemento& e) { leerImagen(e); }},
            {QStringLiteral("marca"), [this](Elemento& e) { leerMarca(e); }}};
        const auto lector = lectores.value(xml_.name().toString());
        if (!lector)
            fallar(QStringLiteral("etiqueta desconocida <%1> dentro de una banda").arg(xml_.name()));
        Elemento e;
        // The line and the visibility are taken from the start tag before the type's reader runs.
        e.linea = linea();
        e.mostrar = visibilidad();
        lector(e);
        return e;
    }

    QRectF rectangulo() const
    {
        // x and y default to 0; width and height are required.
        return QRectF(numero("x", 0), numero("y", 0), numero("ancho", 0, true), numero("alto", 0, true));
    }

    void leerTexto(Elemento& e)
    {
        admitir({"x", "y", "ancho", "alto", "fuente", "tam", "negrita", "cursiva", "alinear", "vertical",
                 "ajustar", "reducir", "crecer", "borde", "grosor", "relleno", "margen", "mostrar-si", "ocultar-si",
                 "negrita-si", "sombrear-si", "sombra", "tachar-si", "ocupar"});
        e.tipo = Elemento::Tipo::Texto;
        e.rect = rectangulo();
        leerFuente(e.fuente);
        // The horizontal and vertical choices are ORed together. The vertical choice defaults to
        // none so that it can be set below.
        e.alineacion = opcion("alinear",
                              QHash<QString, Qt::Alignment>{{QStringLiteral("izquierda"), Qt::AlignLeft},
                                                            {QStringLiteral("centro"), Qt::AlignHCenter},
                                                            {QStringLiteral("derecha"), Qt::AlignRight}},
                              Qt::Alignment(Qt::AlignLeft))
            | opcion("vertical",
                     QHash<QString, Qt::Alignment>{{QStringLiteral("arriba"), Qt::AlignTop},
                                                   {QStringLiteral("centro"), Qt::AlignVCenter},
                                                   {QStringLiteral("abajo"), Qt::AlignBottom}},
                     Qt::Alignment());
        e.ajustar = siNo("ajustar");
        e.reducir = siNo("reducir");
        e.crecer = siNo("crecer");
        e.bordes = bordes();
        // A cell with a rule keeps its text off the rule and in its middle.
        if (!(e.alineacion & Qt::AlignVertical_Mask))
            e.alineacion |= e.bordes ? Qt::AlignVCenter : Qt::AlignTop;
        // The default margin is 1 mm with borders and 0.5 mm without.
        e.margen = numero("margen", e.bordes ? 1.0 : 0.5);
        e.grosor = numero("grosor", 0.3);
        e.relleno = relleno();
        e.negrita = condicion("negrita-si");
        e.sombrear = condicion("sombrear-si");
        // The shade is truncated to an integer; negative values were already rejected by numero.
        e.sombra = int(numero("sombra", 20));
        if (e.sombra > 100)
            fallar(QStringLiteral("«sombra» es un porcentaje de gris entre 0 y 100"));
        e.tachar = condicion("tachar-si");
        e.ocupar = valor("ocupar");
        // The line is taken before reading the text moves the reader to the end tag, so piece
        // errors point at where the element starts.
        const int enLinea = linea();
        // A tag nested inside <texto> raises UnexpectedElementError, which fallarXml reports.
        const QString texto = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml_.hasError())
            fallarXml();
        e.piezas = piezas(texto, enLinea);
    }

    void leerFuente(Fuente& f) const
    {
        // An empty value or "sans" gives Liberation Sans and "serif" gives Liberation Serif, in
        // any case. Any other name is used exactly as written.
        const QString familia = valor("fuente");
        const QString minusculas = familia.toLower();
        if (minusculas.isEmpty() || minusculas == QLatin1String("sans"))
            f.familia = SansPorOmision;
        else if (minusculas == QLatin1String("serif"))
            f.familia = QStringLiteral("Liberation Serif");
        else
            f.familia = familia;
        f.puntos = numero("tam", 10);
        // numero already rejects negatives; this catches a size of zero.
        if (f.puntos <= 0)
            fallar(QStringLiteral("el tamaño de letra debe ser mayor que cero"));
        f.negrita = siNo("negrita");
        f.cursiva = siNo("cursiva");
    }

    Qt::Edges bordes() const
    {
        const QHash<QString, Qt::Edges> lados{{QStringLiteral("arriba"), Qt::TopEdge},
                                              {QStringLiteral("abajo"), Qt::BottomEdge},
                                              {QStringLiteral("izquierda"), Qt::LeftEdge},
                                              {QStringLiteral("derecha"), Qt::RightEdge},
                                              {QStringLiteral("todos"), Qt::TopEdge | Qt::BottomEdge
                                                                            | Qt::LeftEdge | Qt::RightEdge},
                                              {QStringLiteral("ninguno"), Qt::Edges()}};
        Qt::Edges resultado;
        static const QRegularExpression separador(QStringLiteral("[\\s,]+"));
        // Sides are separated by blanks or commas and ORed together: "arriba, abajo" gives top and
        // bottom. "ninguno" adds nothing, and a missing attribute gives no edges.
        for (const QString& lado : valor("borde").toLower().split(separador, Qt::SkipEmptyParts)) {
            if (!lados.contains(lado))
                fallar(QStringLiteral("borde «%1» desconocido; use todos, ninguno, arriba, abajo, izquierda o derecha")
                           .arg(lado));
            resultado |= lados.value(lado);
        }
        return resultado;
    }

    int relleno() const
    {
        // The value is truncated, so 12.7 gives 12.
        const double v = numero("relleno", 0);
        if (v > 100)
            fallar(QStringLiteral("«relleno» es un porcentaje de gris entre 0 y 100"));
        return int(v);
    }

    void leerLinea(Elemento& e)
    {
        admitir({"x1", "y1", "x2", "y2", "grosor", "trazo", "mostrar-si", "ocultar-si"});
        e.tipo = Elemento::Tipo::Linea;
        e.segmento = QLineF(numero("x1", 0), numero("y1", 0), numero("x2", 0), numero("y2", 0));
        e.grosor = numero("grosor", 0.3);
        e.discontinua = opcion("trazo",
                               QHash<QString, bool>{{QStringLiteral("continuo"), false},
                                                    {QStringLiteral("discontinuo"), true}},
                               false);
        xml_.skipCurrentElement();
    }

    void leerCaja(Elemento& e)
    {
        admitir({"x", "y", "ancho", "alto", "grosor", "relleno", "mostrar-si", "ocultar-si"});
        e.tipo = Elemento::Tipo::Caja;
        e.rect = rectangulo();
        e.grosor = numero("grosor", 0.3);
        e.relleno = relleno();
        xml_.skipCurrentElement();
    }

    void leerImagen(Elemento& e)
    {
        admitir({"x", "y", "ancho", "alto", "archivo", "opcional", "mostrar-si", "ocultar-si"});
        e.tipo = Elemento::Tipo::Imagen;
        e.rect = rectangulo();
        e.opcional = siNo("opcional");
        e.archivo = obligatorio("archivo");
        // Only a plain file name is accepted: no folder separators, and no leading dot, which also
        // rules out "..".
        if (e.archivo.contains(QLatin1Char('/')) || e.archivo.contains(QLatin1Char('\\')) || e.archivo.startsWith(QLatin1Char('.')))
            fallar(QStringLiteral("la imagen «%1» debe ser un archivo de la carpeta Reportes, sin carpetas").arg(e.archivo));
        xml_.skipCurrentElement();
    }

    void leerMarca(Elemento& e)
    {
        admitir({"x", "y", "tam", "campo", "caja", "mostrar-si", "ocultar-si"});
        e.tipo = Elemento::Tipo::Marca;
        const double lado = numero("tam", 4);
        e.rect = QRectF(numero("x", 0), numero("y", 0), lado, lado);
        // The field is wrapped in braces and parsed like text, so it accepts whatever a {field}
        // accepts.
        e.piezas = piezas(QLatin1Char('{') + obligatorio("campo") + QLatin1Char('}'), linea());
        // A missing attribute shows the box; a present one, even empty, goes through siNo.
        e.caja = !tiene("caja") || siNo("caja");
        xml_.skipCurrentElement();
    }

    // Literal runs of blanks and line breaks read as one blank, as in the
    // file they only serve to indent; a field's own line breaks are kept.
    QVector<Pieza> piezas(const QString& crudo, int enLinea) const
    {
        static const QRegularExpression blancos(QStringLiteral("\\s+"));
        const QString texto = QString(crudo).replace(blancos, QStringLiteral(" ")).trimmed();
        QVector<Pieza> resultado;
        QString literal;
        for (int i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            // A doubled brace is a literal brace: "{{x}}" gives the literal "{x}".
            if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && i + 1 < texto.size() && texto.at(i + 1) == c) {
                literal += c;
                ++i;
                continue;
            }
            // A lone '}' is kept as part of the literal.
            if (c != QLatin1Char('{')) {
                literal += c;
                continue;
            }
            // A field runs to the first '}' after its '{'.
            const int cierre = texto.indexOf(QLatin1Char('}'), i);
            if (cierre < 0)
                fallar(QStringLiteral("falta la llave de cierre «}» en «%1»").arg(texto), enLinea);
            if (!literal.isEmpty())
                resultado << Pieza{Pieza::Tipo::Literal, literal, {}, {}};
            literal.clear();
            // i lands on the closing brace, and the loop's ++i steps past it.
            resultado << campo(texto.mid(i + 1, cierre - i - 1).trimmed(), enLinea);
            i = cierre;
        }
        if (!literal.isEmpty())
            resultado << Pieza{Pieza::Tipo::Literal, literal, {}, {}};
        return resultado;
    }

    // The order matters: special names (in any case) first, then importe() and fecha(), then
    // calculations, then plain columns. So {Pagina} is the page number, and {fecha} alone is the
    // special date.
    Pieza campo(const QString& nombre, int enLinea) const
    {
        const QHash<QString, Pieza::Tipo> especiales{{QStringLiteral("pagina"), Pieza::Tipo::Pagina},
                                                     {QStringLiteral("paginas"), Pieza::Tipo::Paginas},
                                                     {QStringLiteral("fecha"), Pieza::Tipo::Fecha}};
        if (especiales.contains(nombre.toLower()))
            return Pieza{especiales.value(nombre.toLower()), {}, {}, {}};
        static const QRegularExpression formato(QStringLiteral("^(importe|fecha)\\s*\\((.*)\\)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (const QRegularExpressionMatch m = formato.match(nombre); m.hasMatch())
            return conFormato(m.captured(1), m.captured(2).trimmed(), enLinea);
        if (esCalculo(nombre))
            return calculo(nombre, enLinea);
        const int punto = nombre.indexOf(QLatin1Char('.'));
        // The text before the first dot is the table and the rest is the column: "alumno.nombre"
        // gives table alumno and column nombre. With no dot, the table is empty.
        Pieza p{Pieza::Tipo::Campo, nombre.mid(punto + 1).trimmed(), punto < 0 ? QString() : nombre.left(punto).trimmed(), {}};
        if (!nombreValido(p.texto) || (punto >= 0 && p.tabla.isEmpty()))
            fallar(QStringLiteral("el campo «{%1}» no es válido; escriba {columna}, {tabla.columna} o {#número}")
                       .arg(nombre), enLinea);
        return p;
    }

    // A field printed by a format: importe(columna) or fecha(tabla.columna).
    Pieza conFormato(const QString& formato, const QString& interior, int enLinea) const
    {
        // The inner text must parse as a plain field with no format, so nested formats, special
        // names and calculations are rejected.
        Pieza p = campo(interior, enLinea);
        if (p.tipo != Pieza::Tipo::Campo || p.formato != Pieza::Formato::TalCual)
            fallar(QStringLiteral("el formato «{%1(%2)}» no es válido; escriba {importe(columna)} o {fecha(columna)}")
                       .arg(formato, interior), enLinea);
        p.formato = formato.compare(QLatin1String("importe"), Qt::CaseInsensitive) == 0 ? Pieza::Formato::Importe
                                                                                        : Pieza::Formato::Fecha;
        return p;
    }

    static bool nombreValido(const QString& columna)
    {
        // Either '#' followed by digits, or a letter or underscore followed by letters, digits,
        // underscores, blanks or hyphens: "#3" passes and "3a" does not.
        static const QRegularExpression valido(QStringLiteral("^(#\\d+|[A-Za-z_][A-Za-z0-9_ -]*)$"));
        return valido.match(columna).hasMatch();
    }

    // A sign between blanks, a plus, a leading digit or a sum or count makes
    // the field a calculation; a column name may itself hold a hyphen.
    static const QRegularExpression& signos()
    {
        // So "a-b" is one column name, while "a - b" and "a+b" are calculations.
        static const QRegularExpression s(QStringLiteral("\\s*\\+\\s*|\\s+-\\s+"));
        return s;
    }

    static bool esCalculo(const QString& nombre)
    {
        // A leading digit also makes a calculation, so {5} is a calculation of one number.
        static const QRegularExpression funcion(QStringLiteral("^(suma|cuenta)\\s*\\(|^\\d"),
                                                QRegularExpression::CaseInsensitiveOption);
        return signos().match(nombre).hasMatch() || funcion.match(nombre.trimmed()).hasMatch();
    }

    // Splits the text at each sign and types each term. "total - suma(descuento) + 1" gives the
    // field total with +1, the sum of descuento with −1 and the number 1 with +1.
    Pieza calculo(const QString& texto, int enLinea) const
    {
        auto error = [&] {
            fallar(QStringLiteral("la cuenta «{%1}» no es válida; sume o reste números enteros, columnas, pagina, "
                                  "suma(columna), cuenta(columna) o cuenta(), con un blanco a cada lado del «-»")
                       .arg(texto), enLinea);
        };
        static const QRegularExpression funcion(QStringLiteral("^(suma|cuenta)\\s*\\(\\s*([^()]*?)\\s*\\)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        Pieza p{Pieza::Tipo::Calculo, {}, {}, {}};
        int signo = 1;
        int desde = 0;
        auto agregar = [&](const QString& crudo) {
            const QString t = crudo.trimmed();
            Termino termino;
            termino.signo = signo;
            bool esNumero = false;
            // A term that parses as a whole number is a number; otherwise "pagina" in any case is
            // the page, then suma or cuenta, then a field.
            termino.numero = t.toLongLong(&esNumero);
            const QRegularExpressionMatch f = funcion.match(t);
            if (esNumero) {
                termino.tipo = Termino::Tipo::Numero;
            } else if (t.compare(QLatin1String("pagina"), Qt::CaseInsensitive) == 0) {
                termino.tipo = Termino::Tipo::Pagina;
            } else if (f.hasMatch()) {
                const bool suma = f.captured(1).compare(QLatin1String("suma"), Qt::CaseInsensitive) == 0;
                termino.columna = f.captured(2);
                if (termino.columna.isEmpty() && suma)
                    error();
                if (!termino.columna.isEmpty() && !nombreValido(termino.columna))
                    error();
                // suma needs a column; cuenta() with no column counts rows, and cuenta(col) is a
                // Cuenta term.
                termino.tipo = suma ? Termino::Tipo::Suma
                                    : (termino.columna.isEmpty() ? Termino::Tipo::Filas : Termino::Tipo::Cuenta);
            } else {
                const int punto = t.indexOf(QLatin1Char('.'));
                termino.tipo = Termino::Tipo::Campo;
                termino.columna = t.mid(punto + 1).trimmed();
                termino.tabla = punto < 0 ? QString() : t.left(punto).trimmed();
                if (!nombreValido(termino.columna) || (punto >= 0 && termino.tabla.isEmpty()))
                    error();
            }
            p.terminos << termino;
        };
        QRegularExpressionMatchIterator it = signos().globalMatch(texto);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            agregar(texto.mid(desde, m.capturedStart() - desde));
            // The separator just passed sets the sign of the following term.
            signo = m.captured().contains(QLatin1Char('-')) ? -1 : 1;
            desde = int(m.capturedEnd());
        }
        agregar(texto.mid(desde));
        return p;
    }

    // Giving both attributes is an error. ocultar-si is read as a negated condition, and neither
    // attribute gives an empty condition.
    Condicion visibilidad() const
    {
        if (tiene("mostrar-si") && tiene("ocultar-si"))
            fallar(QStringLiteral("use «mostrar-si» u «ocultar-si», no los dos"));
        if (tiene("ocultar-si")) {
            Condicion c = condicion("ocultar-si");
            c.negada = true;
            return c;
        }
        return condicion("mostrar-si");
    }

    // Tests joined by "y"; the joint is only read before a field, so a value
    // may itself hold the word.
    Condicion condicion(const char* atributo) const
    {
        Condicion c;
        if (!tiene(atributo))
            return c;
        // The raw, untrimmed value is split; each part is trimmed by the pattern in prueba.
        const QString texto = xml_.attributes().value(QLatin1String(atributo)).toString();
        // "y" joins tests only before a '{': "{a} = 1 y {b} vacío" is two tests, while "{a} = x y
        // z" is one.
        static const QRegularExpression junta(QStringLiteral("\\s+y\\s+(?=\\{)"));
        for (const QString& parte : texto.split(junta))
            c.pruebas << prueba(parte, texto);
        return c;
    }

    // "{campo} vacío", "{campo} no vacío" or "{campo} op valor", where the
    // value is text, a number or another field.
    Prueba prueba(const QString& parte, const QString& texto) const
    {
        Prueba c;
        auto error = [&] {
            fallar(QStringLiteral("la condición «%1» no es válida; escriba {campo} vacío, {campo} no vacío o {campo} "
                                  "seguido de =, <>, <, <=, > o >= y un valor")
                       .arg(texto));
        };
        // The longer operators are listed first, so "<=" is not read as "<" and "no vacío" is not
        // read as "vacío". The accent on vacío is optional.
        static const QRegularExpression forma(QStringLiteral("^\\s*\\{([^{}]*)\\}\\s*(no\\s+vac[ií]o|vac[ií]o|<>|<=|>=|=|<|>)(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = forma.match(parte);
        if (!m.hasMatch())
            error();
        // The current line is the start tag that holds the attribute.
        c.izquierda = campo(m.captured(1).trimmed(), linea());
        const QString op = m.captured(2).toLower();
        QString resto = m.captured(3).trimmed();
        using Op = Prueba::Operador;
        const QHash<QString, Op> operadores{{QStringLiteral("="), Op::Igual},   {QStringLiteral("<>"), Op::Distinto},
                                            {QStringLiteral("<"), Op::Menor},   {QStringLiteral("<="), Op::MenorIgual},
                                            {QStringLiteral(">"), Op::Mayor},   {QStringLiteral(">="), Op::MayorIgual}};
        if (op.startsWith(QLatin1String("no"))) {
            c.operador = Op::NoVacio;
        } else if (op.startsWith(QLatin1String("vac"))) {
            c.operador = Op::Vacio;
        } else {
            c.operador = operadores.value(op);
            static const QRegularExpression otroCampo(QStringLiteral("^\\{([^{}]*)\\}$"));
            // A right side that is exactly one {field} is compared as a field; anything else
            // becomes a literal.
            const QRegularExpressionMatch otro = otroCampo.match(resto);
            if (otro.hasMatch()) {
                c.derecha = campo(otro.captured(1).trimmed(), linea());
                return c;
            }
            // One pair of surrounding double quotes is removed: "\"a b\"" gives a b. An empty
            // right side gives an empty literal.
            if (resto.size() >= 2 && resto.startsWith(QLatin1Char('"')) && resto.endsWith(QLatin1Char('"')))
                resto = resto.mid(1, resto.size() - 2);
            c.derecha = Pieza{Pieza::Tipo::Literal, resto, {}, {}};
            return c;
        }
        // "vacío" and "no vacío" must not be followed by anything.
        if (!resto.isEmpty())
            error();
        return c;
    }

    QByteArray bytes_;
    QXmlStreamReader xml_;
    Plantilla p_;
};

}

QString ErrorPlantilla::mensaje() const
{
    if (linea > 0)
        return QStringLiteral("La plantilla «%1» tiene un error en la línea %2: %3.").arg(archivo).arg(linea).arg(detalle);
    return QStringLiteral("La plantilla «%1» no se puede usar: %2.").arg(archivo, detalle);
}

// Lists every table named by a field, term or condition in any band or group, leaving out the
// detail table and "primera". Names are compared case-insensitively, and each table keeps its
// first spelling, in order of first appearance.
QStringList Plantilla::tablasDeUnaFila() const
{
    QStringList tablas;
    auto anotar = [&](const QString& tabla) {
        if (!tabla.isEmpty() && tabla.compare(tablaDetalle, Qt::CaseInsensitive) != 0
            && tabla.compare(QLatin1String("primera"), Qt::CaseInsensitive) != 0
            && !tablas.contains(tabla, Qt::CaseInsensitive))
            tablas << tabla;
    };
    auto anotarPieza = [&](const Pieza& p) {
        anotar(p.tabla);
        for (const Termino& t : p.terminos)
            anotar(t.tabla);
    };
    auto anotarCondicion = [&](const Condicion& c) {
        for (const Prueba& p : c.pruebas) {
            anotarPieza(p.izquierda);
            anotarPieza(p.derecha);
        }
    };
    auto recorrer = [&](const Banda& b) {
        anotarCondicion(b.mostrar);
        for (const Elemento& e : b.elementos) {
            for (const Pieza& p : e.piezas)
                anotarPieza(p);
            for (const Condicion* c : {&e.mostrar, &e.negrita, &e.sombrear, &e.tachar})
                anotarCondicion(*c);
        }
    };
    // The bands are visited in this fixed order, followed by each group's header and footer.
    for (const Banda* b : {&encabezadoInforme, &pieInforme, &encabezadoPagina, &piePagina, &detalle, &restoPagina, &sinDatos})
        recorrer(*b);
    for (const Grupo& g : grupos) {
        recorrer(g.encabezado);
        recorrer(g.pie);
    }
    return tablas;
}

Plantilla leerPlantillaDeTexto(const QByteArray& xml, const QString& archivo)
{
    return Lector(xml, archivo).leer();
}

Plantilla leerPlantilla(const QString& ruta)
{
    QFile archivo(ruta);
    // A missing file and an unreadable one get separate messages, both without a line.
    if (!archivo.exists())
        throw ErrorPlantilla{ruta, 0, QStringLiteral("el archivo no existe")};
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorPlantilla{ruta, 0, QStringLiteral("el archivo no se puede leer (revise sus permisos)")};
    return leerPlantillaDeTexto(archivo.readAll(), ruta);
}

}
