/*
 * Turns a template's pieces and conditions into compiled values whose table columns are looked up
 * once (resolver, compilar, columnaDeDetalle), then reads them against each row (evaluar, cumple).
 * An Ambito carries the current detail row, page number and row range, and the same compiled value
 * is reused for every row. Lookup problems go to a shared Avisos, which keeps each message once. A
 * {paginas} value evaluates to MarcaPaginas, to be replaced once the page count is known.
 */
#include "common/report/Evaluador.h"

#include "common/Moneda.h"

#include <algorithm>
#include <optional>

namespace Informe {

namespace {

// The first detail row, readable from any band: {primera.Columna}.
const QString PrimeraFila = QStringLiteral("primera");

// Only whole numbers pass after trimming: " 12 " gives 12, while "12.5" or "" gives nullopt.
std::optional<qint64> entero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    // The copy is needed because replace changes the string in place. A decimal comma is accepted,
    // so "7,50" reads as 7.5.
    const double n = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// A stored value as its format prints it; a value the format cannot read
// (a text, or one already written out) prints as it is.
QString formatear(Pieza::Formato formato, const QString& valor)
{
    if (formato == Pieza::Formato::Importe) {
        if (const std::optional<Moneda::Importe> importe = Moneda::importeGuardado(valor))
            return Moneda::formatoPesos(*importe);
    } else if (formato == Pieza::Formato::Fecha) {
        // Only the first ten characters are parsed as yyyy-MM-dd, so a time stored after the date
        // is dropped from the dd/MM/yyyy output.
        const QDate fecha = QDate::fromString(valor.left(10), Qt::ISODate);
        if (fecha.isValid())
            return fecha.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return valor;
}

bool comparar(Prueba::Operador op, const QString& a, const QString& b)
{
    using Op = Prueba::Operador;
    if (op == Op::Vacio || op == Op::NoVacio)
        return a.trimmed().isEmpty() == (op == Op::Vacio);
    const auto na = numero(a);
    const auto nb = numero(b);
    const bool numeros = na && nb;
    // Two numbers compare by value, so "7" equals "7,0". Otherwise the trimmed texts compare
    // without regard to case, so "Sí" equals " sí".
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

}

void Avisos::avisar(const QString& texto)
{
    // The set drops repeats and the list keeps first-seen order for display.
    if (!vistos_.contains(texto)) {
        vistos_.insert(texto);
        lista_ << texto;
    }
}

bool banderaPuesta(const QString& valor)
{
    static const QSet<QString> puestas{QStringLiteral("þ"),  QStringLiteral("1"),    QStringLiteral("-1"),
                                       QStringLiteral("x"),  QStringLiteral("si"),   QStringLiteral("sí"),
                                       QStringLiteral("true"), QStringLiteral("verdadero")};
    // Surrounding spaces and letter case are ignored, so " SI " counts as ticked, while "no" or a
    // blank does not.
    return puestas.contains(valor.trimmed().toLower());
}

// Only references are kept, so the template, data and Avisos must outlive the evaluator.
Evaluador::Evaluador(const Plantilla& plantilla, const Datos& datos, const QDate& fecha, Avisos& avisos)
    : p_(plantilla), datos_(datos), fecha_(fecha), avisos_(avisos)
{
}

void Evaluador::avisarColumna(const QString& campo, const QString& tabla, int linea)
{
    avisos_.avisar(QStringLiteral("La plantilla «%1» usa «%2» en la línea %3, pero la tabla «%4» no tiene esa "
                                  "columna; se imprime vacío.")
                       .arg(p_.archivo, campo)
                       .arg(linea)
                       .arg(tabla));
}

int Evaluador::columnaDeDetalle(const QString& columna, const QString& campo, int linea)
{
    // No declared detail table is reported. A declared table that does not exist returns -1
    // silently, because leerTabla has already reported it.
    if (p_.tablaDetalle.isEmpty()) {
        avisos_.avisar(QStringLiteral("La plantilla «%1» usa «%2» en la línea %3, pero no declara tabla de detalle en "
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

Valor Evaluador::resolver(const Pieza& pieza, int linea)
{
    // Literals and the date are fixed now. Page values stay deferred until the page is known.
    switch (pieza.tipo) {
    case Pieza::Tipo::Literal:
        return Valor{Valor::Tipo::Constante, pieza.texto};
    case Pieza::Tipo::Pagina:
        return Valor{Valor::Tipo::Pagina, {}};
    case Pieza::Tipo::Paginas:
        return Valor{Valor::Tipo::Paginas, {}};
    case Pieza::Tipo::Fecha:
        return Valor{Valor::Tipo::Constante, fecha_.toString(QStringLiteral("dd/MM/yyyy"))};
    case Pieza::Tipo::Calculo:
        return calculo(pieza, linea);
    case Pieza::Tipo::Campo:
        break;
    }
    // Only plain fields take the piece's format. Calculations print as bare integers.
    Valor v = buscarCampo(pieza, linea);
    v.formato = pieza.formato;
    return v;
}

Valor Evaluador::buscarCampo(const Pieza& pieza, int linea)
{
    // The field is rebuilt as it appears in the template, for example "{alumnos.Nota}", so
    // messages quote it.
    const QString campo = QLatin1Char('{') + (pieza.tabla.isEmpty() ? QString() : pieza.tabla + QLatin1Char('.'))
        + pieza.texto + QLatin1Char('}');
    // An unqualified field, or one qualified with the detail table, becomes a column read from
    // each row at evaluation time.
    if (pieza.tabla.isEmpty() || pieza.tabla.compare(p_.tablaDetalle, Qt::CaseInsensitive) == 0)
        return Valor{Valor::Tipo::Columna, {}, columnaDeDetalle(pieza.texto, campo, linea)};
    if (pieza.tabla.compare(PrimeraFila, Qt::CaseInsensitive) == 0) {
        const int i = columnaDeDetalle(pieza.texto, campo, linea);
        const QVector<QStringList>& filas = datos_.detalle.filas;
        // "primera" reads the first detail row once, as a constant. It is blank when the detail
        // has no rows or lacks the column.
        return Valor{Valor::Tipo::Constante, i < 0 || filas.isEmpty() ? QString() : filas.first().value(i)};
    }
    const TablaDatos* tabla = datos_.tabla(pieza.tabla);
    // A table absent from the hash was never read by leerDatos, so it is reported here. One that
    // was read but does not exist is skipped silently.
    if (!tabla) {
        avisos_.avisar(QStringLiteral("La plantilla «%1» lee la tabla «%2», que no existe en la base de impresión.")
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

Valor Evaluador::calculo(const Pieza& pieza, int linea)
{
    Valor v{Valor::Tipo::Calculo, {}};
    for (const Termino& t : pieza.terminos) {
        TerminoCompilado tc{t.tipo, t.signo, t.numero};
        if (t.tipo == Termino::Tipo::Campo) {
            // A calculation's field goes through the same lookup as a plain field. A missing
            // detail column leaves existe false, which makes the whole result blank.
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

CondicionCompilada Evaluador::compilar(const Condicion& c, int linea)
{
    CondicionCompilada cc;
    cc.negada = c.negada;
    for (const Prueba& p : c.pruebas)
        cc.pruebas << PruebaCompilada{p.operador, resolver(p.izquierda, linea), resolver(p.derecha, linea)};
    return cc;
}

bool Evaluador::cumple(const CondicionCompilada& c, const Ambito& a) const
{
    // A condition with no tests always holds.
    if (!c.definida())
        return true;
    const bool todas = std::all_of(c.pruebas.cbegin(), c.pruebas.cend(), [&](const PruebaCompilada& p) {
        return comparar(p.operador, evaluar(p.izquierda, a), evaluar(p.derecha, a));
    });
    // Every test must hold. negada flips the outcome, so a negated condition holds when at least
    // one test fails.
    return todas != c.negada;
}

QString Evaluador::evaluar(const Valor& v, const Ambito& a) const
{
    switch (v.tipo) {
    case Valor::Tipo::Constante:
        return formatear(v.formato, v.texto);
    case Valor::Tipo::Columna:
        // With no current row, or a missing column, the value is blank before formatting.
        return formatear(v.formato, a.fila && v.columna >= 0 ? a.fila->value(v.columna) : QString());
    case Valor::Tipo::Pagina:
        return QString::number(a.pagina);
    case Valor::Tipo::Paginas:
        return MarcaPaginas;
    case Valor::Tipo::Calculo:
        break;
    }
    // Terms add with their sign. For "{Nota} - 2" and a row whose Nota is "9", the total is 9 - 2
    // = 7. If Nota is "Aus", entero fails and the result is blank.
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

qint64 Evaluador::agregado(const TerminoCompilado& t, const Ambito& a) const
{
    const QVector<QStringList>& filas = datos_.detalle.filas;
    // Filas counts the rows in the range: desde 3 and hasta 8 give 5.
    if (t.tipo == Termino::Tipo::Filas)
        return a.hasta - a.desde;
    qint64 total = 0;
    // desde and hasta must lie within the detail rows. A missing column skips the loop and gives
    // 0. In a sum, a value that is not a whole number adds 0 rather than blanking the total.
    for (int i = a.desde; i < a.hasta && t.columna >= 0; ++i) {
        const QString& valor = filas.at(i).at(t.columna);
        if (t.tipo == Termino::Tipo::Cuenta)
            total += valor.trimmed().isEmpty() ? 0 : 1;
        else
            total += entero(valor).value_or(0);
    }
    return total;
}

}
