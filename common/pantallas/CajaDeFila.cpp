/*
 * Reads which row of another table a combo box's text names, and reports a `Controles::Requisito`
 * refusing the text when it names no row or several. `llenar` fills the box and tags each entry
 * with its row key and its own text under `RolTextoPropio`; `distinguidos` adds a suffix to texts
 * that would look alike. `entradasNombradas` works out which entries a text names, and `leer` and
 * `leerLibre` turn that into a `Lectura`. `leerFila` also scans the table, through the caller's
 * `Recordset`, for rows the list may not show. On return it leaves that `Recordset` open on the
 * row it took.
 */
#include "common/pantallas/CajaDeFila.h"

#include "common/datos/Collation.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <QComboBox>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace CajaDeFila {
namespace {

// The caption llenar gives a box, for its Enter.
const char* const PropiedadLeyenda = "leyendaDeFila";

// Fallback message built from the trimmed text the box shows and the box's caption.
Controles::Requisito sinFila(QComboBox* caja, const QString& leyenda)
{
    return {true, caja,
            QStringLiteral("No hay ninguna entrada \"%1\" en la lista de \"%2\". Elija una de la lista.")
                .arg(caja->currentText().trimmed(), leyenda)};
}

// An empty `siNinguna` means the caller gave no message of its own, so the generic one from
// `sinFila` is used.
Controles::Requisito ninguna(QComboBox* caja, const QString& leyenda, const QString& siNinguna)
{
    return siNinguna.isEmpty() ? sinFila(caja, leyenda) : Controles::Requisito{true, caja, siNinguna};
}

// What a text that names that many rows (lectura.nombradas) needs; one whose
// rows the list does not all show says so, for the list offers no choice
// between them.
void juzgar(Lectura& lectura, QComboBox* caja, const QString& leyenda, const QString& siNinguna, bool fueraDeLista)
{
    const QString texto = caja->currentText().trimmed();
    // Exactly one named entry or row passes with no message; zero or several are refused.
    // `fueraDeLista` only chooses the wording for the several case.
    if (lectura.nombradas == 1)
        lectura.requisito = {false, caja, QString()};
    else if (lectura.nombradas == 0)
        lectura.requisito = ninguna(caja, leyenda, siNinguna);
    else if (fueraDeLista)
        lectura.requisito = {true, caja,
                             QStringLiteral("Hay más de un \"%1\" para \"%2\", no todos en la lista. Elija de la "
                                            "lista el que corresponde.")
                                 .arg(texto, leyenda)};
    else
        lectura.requisito = {true, caja,
                             QStringLiteral("Hay más de una entrada \"%1\" en la lista de \"%2\". Elija de la "
                                            "lista la que corresponde.")
                                 .arg(texto, leyenda)};
}

// Texts nombra cannot tell apart share it: blanks at the ends, letter case
// and accents left out (ñ as n).
QString comparable(const QString& texto)
{
    // Most names are plain ASCII, which has no accents to take apart: a list
    // of thousands is filled without decomposing each.
    const QString recortado = texto.trimmed();
    // ASCII-only fast path: trimmed and case-folded, with no normalization.
    if (std::all_of(recortado.cbegin(), recortado.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return recortado.toCaseFolded();
    // Outside ASCII, NFD splits each accented letter into its base letter and combining marks.
    // Dropping the marks then turns "Peña" into "Pena", which folds to "pena".
    const QString descompuesto = recortado.normalized(QString::NormalizationForm_D);
    QString base;
    base.reserve(descompuesto.size());
    for (const QChar c : descompuesto) {
        if (c.category() != QChar::Mark_NonSpacing)
            base += c;
    }
    return base.toCaseFolded();
}

}

bool nombra(const QString& texto, const QString& entrada)
{
    const QStringView t = QStringView(texto).trimmed();
    const QStringView e = QStringView(entrada).trimmed();
    // The lengths must be equal, so a prefix match under `beginsWithTyped` covers the whole entry
    // and a partial text names nothing. A blank text never names anything.
    return !t.isEmpty() && t.size() == e.size() && Collation::beginsWithTyped(e, t);
}

QStringList distinguidos(const QStringList& textos, const QStringList& distinciones)
{
    QStringList comparables;
    comparables.reserve(textos.size());
    QHash<QString, int> veces;
    for (const QString& t : textos)
        ++veces[comparables.emplace_back(comparable(t))];
    QStringList mostrados;
    mostrados.reserve(textos.size());
    for (int i = 0; i < textos.size(); ++i) {
        const QString& t = textos.at(i);
        const QString distincion = distinciones.value(i);
        // A suffix is added only when the key repeats and there is a distinction. For example,
        // `["Primero A", "primero a", "Segundo"]` with `["1AS", "1BS", ""]` gives "Primero A
        // (1AS)", "primero a (1BS)", "Segundo". A missing distinction (index past the end) reads
        // as empty.
        mostrados << (veces.value(comparables.at(i)) > 1 && !distincion.isEmpty()
                          ? t + QStringLiteral(" (") + distincion + QLatin1Char(')')
                          : t);
    }
    return mostrados;
}

QStringList legajos(const QVariantList& claves)
{
    QStringList distinciones;
    distinciones.reserve(claves.size());
    for (const QVariant& clave : claves)
        distinciones << QStringLiteral("Leg. ") + clave.toString();
    return distinciones;
}

void llenar(QComboBox* caja, const QString& leyenda, const QStringList& textos, const QVariantList& claves,
            const QStringList& distinciones)
{
    caja->setProperty(PropiedadLeyenda, leyenda);
    const QStringList mostrados = distinguidos(textos, distinciones);
    caja->clear();
    for (int i = 0; i < mostrados.size(); ++i) {
        // Fewer keys than texts leaves the extra entries with a null key, which `mostrarClave`
        // never matches.
        caja->addItem(mostrados.at(i), claves.value(i));
        caja->setItemData(i, textos.at(i), RolTextoPropio);
    }
    // No entry is selected after filling, so the box names nothing until the caller calls
    // `mostrarClave` or the user types.
    caja->setCurrentIndex(-1);
}

bool mostrarClave(QComboBox* caja, const QVariant& clave, const QString& texto)
{
    for (int i = 0; i < caja->count(); ++i) {
        // A null `texto` accepts any entry with the key. A given one must equal the entry's own
        // text, which separates entries that share a key.
        if (!clave.isNull() && caja->itemData(i) == clave && (texto.isNull() || textoPropio(caja, i) == texto)) {
            caja->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString textoPropio(const QComboBox* caja, int entrada)
{
    const QVariant propio = caja->itemData(entrada, RolTextoPropio);
    // Entries added without `llenar` have no `RolTextoPropio`, so their shown text is their own
    // text.
    return propio.isValid() ? propio.toString() : caja->itemText(entrada);
}

QString textoNombrado(const QComboBox* caja)
{
    const QList<int> nombradas = entradasNombradas(caja);
    // The own text is used only for one named entry tagged by `llenar`; otherwise the text is
    // stored exactly as shown.
    return nombradas.size() == 1 && caja->itemData(nombradas.first(), RolTextoPropio).isValid()
        ? textoPropio(caja, nombradas.first())
        : caja->currentText();
}

// A type-ahead remembers the entry it completed to as well as the one chosen.
int entradaDeOrigen(const QComboBox* caja)
{
    if (const auto* tipeo = qobject_cast<const ComboAutocompletar*>(caja))
        return tipeo->entradaElegida();
    const int actual = caja->currentIndex();
    // Without a type-ahead, the current index counts only while the shown text still names that
    // entry. After the user edits the text to something else it gives -1.
    return actual >= 0 && nombra(caja->currentText(), caja->itemText(actual)) ? actual : -1;
}

QList<int> entradasNombradas(const QComboBox* caja)
{
    const int origen = entradaDeOrigen(caja);
    // A known origin entry settles the reading alone, even when other entries share its text.
    if (origen >= 0)
        return {origen};
    const QString texto = caja->currentText();
    QList<int> nombradas;
    for (int i = 0; i < caja->count(); ++i) {
        if (nombra(texto, caja->itemText(i)))
            nombradas << i;
    }
    if (!nombradas.isEmpty())
        return nombradas;
    // Only when no shown text matches are own texts tried. For example, typing "Primero A" against
    // entries shown as "Primero A (1AS)" and "Primero A (1BS)" names both.
    for (int i = 0; i < caja->count(); ++i) {
        const QVariant propio = caja->itemData(i, RolTextoPropio);
        if (propio.isValid() && nombra(texto, propio.toString()))
            nombradas << i;
    }
    return nombradas;
}

Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia, const QString& siNinguna)
{
    Lectura lectura;
    lectura.texto = caja->currentText();
    // A blank box stops here with `nombradas` left at 0 and `siVacia` as the message. An empty
    // `siVacia` still marks the requisito as missing.
    if (lectura.texto.trimmed().isEmpty()) {
        lectura.requisito = {true, caja, siVacia};
        return lectura;
    }
    const QList<int> nombradas = entradasNombradas(caja);
    lectura.nombradas = int(nombradas.size());
    // `clave` and the own text are filled in only for a single named entry; otherwise `texto`
    // keeps what the box shows.
    if (nombradas.size() == 1) {
        lectura.entrada = nombradas.first();
        lectura.clave = caja->itemData(lectura.entrada);
        lectura.texto = textoPropio(caja, lectura.entrada);
    }
    juzgar(lectura, caja, leyenda, siNinguna, false);
    return lectura;
}

Lectura leerLibre(QComboBox* caja, const QString& leyenda, const QString& siVacia)
{
    Lectura lectura = leer(caja, leyenda, siVacia);
    // The text is free when it is blank and `siVacia` is empty, or when it is non-blank and names
    // no entry. A text naming several entries stays refused.
    const bool libre = caja->currentText().trimmed().isEmpty() ? siVacia.isEmpty() : lectura.nombradas == 0;
    if (lectura.requisito.falta && libre)
        lectura.requisito = {false, caja, QString()};
    return lectura;
}

bool rechazaConEnter(QComboBox* caja)
{
    const QString leyenda = caja->property(PropiedadLeyenda).toString();
    // Only boxes filled by `llenar` carry the caption property, so other boxes are never refused
    // here. The result is true when `Controles::Cumple` reports the requirement unmet.
    return !leyenda.isEmpty() && !Controles::Cumple({leerLibre(caja, leyenda).requisito}, QStringLiteral("Atención"));
}

namespace {

// A text typed names, beside the entries it names, every row whose text
// column names it, each row once; the one row it names is taken from its
// entry when it has one. Rows the list does not show are counted apart, or,
// where only the listed rows are taken, left out: the first of them is
// handed back in excluida.
void nombrarFilas(Lectura& lectura, QComboBox* caja, Recordset& rs, const Filas& filas, bool& fueraDeLista,
                  QVariant& excluida)
{
    QList<qint64> claves;
    // `una` starts as a copy, so the single-row case keeps the fields `leer` set and then
    // overwrites the entry, key and text.
    Lectura una = lectura;
    const auto contar = [&](qint64 clave, int entrada, const QString& texto) {
        if (claves.contains(clave))
            return;
        claves << clave;
        una.entrada = entrada;
        una.clave = clave;
        una.texto = texto;
    };
    // Listed entries are counted first, so when a listed row also appears in the table scan,
    // `contar` finds its key already present and keeps that entry's index.
    for (const int i : entradasNombradas(caja))
        contar(caja->itemData(i).toLongLong(), i, textoPropio(caja, i));
    // `listadas` is the count from entries alone; any growth past it comes from table rows the
    // list did not cover.
    const qsizetype listadas = claves.size();
    QSet<qint64> ofrecidas;
    // Every listed key is gathered only when a `fueraDeLista` motive is set, since only then are
    // unlisted rows excluded.
    if (filas.fueraDeLista) {
        for (int i = 0; i < caja->count(); ++i)
            ofrecidas.insert(caja->itemData(i).toLongLong());
    }
    rs.openQuery(QStringLiteral("select distinct %1, %2 from %3")
                     .arg(Database::quoted(filas.clave), Database::quoted(filas.texto), Database::quoted(filas.tabla)));
    for (; !rs.eof(); rs.moveNext()) {
        const QString texto = rs.field(1).toText();
        if (!nombra(caja->currentText(), texto))
            continue;
        const qint64 clave = rs.field(0).toLong();
        // Under `soloListadas`, an unlisted row is skipped rather than counted, and only the first
        // one is kept as `excluida`.
        if (filas.fueraDeLista && !ofrecidas.contains(clave)) {
            if (!excluida.isValid())
                excluida = clave;
            continue;
        }
        contar(clave, -1, texto);
    }
    fueraDeLista = claves.size() > listadas;
    // A single row taken from the table keeps `entrada` at -1 because no entry shows it.
    if (claves.size() == 1)
        lectura = una;
    lectura.nombradas = int(claves.size());
}

}

Lectura leerFila(QComboBox* caja, const QString& leyenda, const QString& siVacia, Recordset& rs, const Filas& filas,
                 const QString& siNinguna)
{
    Lectura lectura = leer(caja, leyenda, siVacia, siNinguna);
    // A text picked or completed from an entry is trusted as `leer` read it; only free typing is
    // checked against the table.
    const bool tecleado = !caja->currentText().trimmed().isEmpty() && entradaDeOrigen(caja) < 0;
    const auto abrir = [&](const QVariant& clave) {
        rs.openQuery(QStringLiteral("select * from %1 where %2 = ?")
                         .arg(Database::quoted(filas.tabla), Database::quoted(filas.clave)),
                     {clave});
        return !rs.eof();
    };
    if (tecleado && !filas.texto.isEmpty()) {
        bool fueraDeLista = false;
        QVariant excluida;
        nombrarFilas(lectura, caja, rs, filas, fueraDeLista, excluida);
        // `juzgar` runs again and replaces `leer`'s verdict with one that counts table rows as
        // well as entries.
        juzgar(lectura, caja, leyenda, siNinguna, fueraDeLista);
        // Named, but not among the rows the action may take: the host says why.
        if (lectura.nombradas == 0 && excluida.isValid() && abrir(excluida)) {
            lectura.requisito = {true, caja, filas.fueraDeLista(rs)};
            return lectura;
        }
        if (lectura.nombradas == 0 && filas.motivoSinFila) {
            const QString motivo = filas.motivoSinFila(caja->currentText(), rs);
            if (!motivo.isEmpty())
                lectura.requisito = {true, caja, motivo};
        }
    }
    // Any refusal, or a box with no table, returns without touching `rs` further.
    if (lectura.requisito.falta || filas.tabla.isEmpty())
        return lectura;
    // The key is looked up again because the row may have been deleted since the list was filled.
    // On success `rs` is left on that row for the caller.
    if (!abrir(lectura.clave))
        lectura.requisito = ninguna(caja, leyenda, siNinguna);
    return lectura;
}

}
