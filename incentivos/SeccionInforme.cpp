/*
 * Builds the report panel for teacher absences: the teacher, type and date-range filters, the list
 * of matching absences, two day totals and a print button. The Mostrar button and printing both
 * read the boxes through leerFiltro into a Filtro, which holds an SQL condition with its bound
 * values plus the teacher and period for the heading. mostrar runs that condition, fills the list,
 * adds up the totals and remembers the filter in mostrado_. imprimir re-queries only when the
 * boxes no longer match mostrado_, then llenarImpresion copies the heading, the list rows and the
 * totals into the report tables.
 */
#include "incentivos/SeccionInforme.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "incentivos/ListaAusencias.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Compared exactly, case included, with each box's text to mean "no filter".
const QString Todos = QStringLiteral("TODOS");
const QString LeyendaDocentes = QStringLiteral("Legajos");
const QString FormatoFecha = QStringLiteral("dd/MM/yyyy");

Database& base()
{
    return Module1::BaseDatos;
}

// A filter's text as a LIKE pattern: "*" and "?" keep their old wildcard
// meaning, every other character stands for itself.
QString patron(const QString& texto)
{
    QString p;
    for (const QChar c : texto) {
        if (c == QLatin1Char('*'))
            p += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            p += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            p += QLatin1Char('\\') + c;
        else
            p += c;
    }
    return p;
}

// "TODOS", exactly as written, filters nothing.
void filtrar(const QComboBox* combo, const QString& columna, QStringList& condiciones, QVariantList& valores)
{
    // Only the exact text is skipped; any other text, even empty, becomes a pattern.
    if (combo->currentText() == Todos)
        return;
    // Condition and value are appended together, so each "?" lines up with its value in the order
    // the condition is joined.
    condiciones << columna + QStringLiteral(" like ? escape '\\'");
    valores << patron(combo->currentText());
}


void llenarFiltro(QComboBox* combo, const QString& sql, const QString& columna)
{
    combo->clear();
    combo->addItem(Todos);
    try {
        Recordset rs(base());
        // The query also selects cod, but only the column named by columna becomes an item.
        rs.openQuery(sql);
        for (; !rs.eof(); rs.moveNext())
            combo->addItem(rs.field(columna).toText());
    } catch (const DbError&) {
        // A filter that cannot be read offers "TODOS" alone.
    }
    combo->setEditText(Todos);
}

}

SeccionInforme::SeccionInforme(QWidget* parent) : QGroupBox(QStringLiteral("Impresión"), parent)
{
    setObjectName(QStringLiteral("Frame(3)"));
    construir();
}

void SeccionInforme::construir()
{
    Combo3 = Controles::combo(this, QStringLiteral("Combo3"), {});
    Combo4 = Controles::combo(this, QStringLiteral("Combo4"), {});
    Combo3->setMinimumWidth(220);
    Combo4->setMinimumWidth(160);
    for (int i = 0; i < 2; ++i) {
        Fecha[i] = new CajaFecha(this);
        Fecha[i]->setObjectName(QStringLiteral("Fecha(%1)").arg(i));
        Fecha[i]->setCalendarPopup(true);
        Fecha[i]->setDisplayFormat(FormatoFecha);
        // The two date boxes are told apart only by index: 0 is the start of the range, 1 the end.
        Fecha[i]->setAccessibleName(i == 0 ? QStringLiteral("Desde") : QStringLiteral("Hasta"));
    }
    QPushButton* mostrar = Controles::boton(this, QStringLiteral("Mostrar"), QStringLiteral("Mostrar"));
    ListView2 = ListaAusencias::crear(QStringLiteral("ListView2"), true, this);
    Text3 = Controles::caja(this, QStringLiteral("Text3"));
    Text4 = Controles::caja(this, QStringLiteral("Text4"));
    for (QLineEdit* total : {Text3, Text4}) {
        total->setAlignment(Qt::AlignRight);
        total->setMaximumWidth(80);
    }
    PrintI = Controles::boton(this, QStringLiteral("PrintI"), QStringLiteral("Imprimir"));

    auto* filtros = new QGridLayout;
    filtros->addWidget(Controles::etiqueta(this, QStringLiteral("Label9"), QStringLiteral("Legajos")), 0, 0);
    filtros->addWidget(Controles::etiqueta(this, QStringLiteral("Label10"), QStringLiteral("Tipo Inasistencia")), 0, 1);
    // Spans columns 2 and 3 so one label heads both date boxes.
    filtros->addWidget(Controles::etiqueta(this, QStringLiteral("Label11"),
                                           QStringLiteral("Desde                 Hasta")),
                       0, 2, 1, 2);
    filtros->addWidget(Combo3, 1, 0);
    filtros->addWidget(Combo4, 1, 1);
    filtros->addWidget(Fecha[0], 1, 2);
    filtros->addWidget(Fecha[1], 1, 3);
    filtros->addWidget(mostrar, 1, 4);
    // The teacher box grows twice as fast as the type box when the panel widens.
    filtros->setColumnStretch(0, 2);
    filtros->setColumnStretch(1, 1);

    auto* pie = new QHBoxLayout;
    pie->addWidget(Controles::etiqueta(this, QStringLiteral("Label12"), QStringLiteral("Total Corridos")));
    pie->addWidget(Text3);
    pie->addSpacing(16);
    pie->addWidget(Controles::etiqueta(this, QStringLiteral("Label13"), QStringLiteral("Total Hábiles")));
    pie->addWidget(Text4);
    pie->addStretch(1);
    pie->addWidget(PrintI);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(filtros);
    raiz->addWidget(ListView2, 1);
    raiz->addLayout(pie);

    Guardia::alPulsar(mostrar, this, conAviso(this, &SeccionInforme::ConsultarInasistencias));
    Guardia::alPulsar(PrintI, this, conAviso(this, &SeccionInforme::imprimir));
}

void SeccionInforme::fijarRango(const QDate& desde, const QDate& hasta)
{
    Fecha[0]->setDate(desde);
    // Only sets the boxes; the list changes only when abrir or the Mostrar button runs the query.
    Fecha[1]->setDate(hasta);
}

void SeccionInforme::abrir()
{
    llenarFiltros();
    ConsultarInasistencias();
}

void SeccionInforme::llenarFiltros()
{
    llenarDocentes();
    llenarFiltro(Combo4, QStringLiteral("select cod, causal from tipoinasdoc"), QStringLiteral("causal"));
}

// "TODOS", then each teacher by the name stored with the absences, two of
// one name told apart by file number.
void SeccionInforme::llenarDocentes()
{
    QStringList nombres{Todos};
    QVariantList legajos{QVariant()};
    try {
        Recordset rs(base());
        // "distinct" pairs file number with name, so one file number stored under two names
        // appears twice, sorted by name and then file number.
        rs.openQuery(QStringLiteral("select distinct leg, ApellidoyN from InasistDocente order by ApellidoyN, leg"));
        for (; !rs.eof(); rs.moveNext()) {
            nombres << rs.field(QStringLiteral("ApellidoyN")).toText();
            legajos << rs.field(QStringLiteral("leg")).value();
        }
    } catch (const DbError&) {
        // A filter that cannot be read offers "TODOS" alone.
    }
    QStringList distinciones = CajaDeFila::legajos(legajos.mid(1));
    distinciones.prepend(QString());
    CajaDeFila::llenar(Combo3, LeyendaDocentes, nombres, legajos, distinciones);
    Combo3->setEditText(Todos);
}

void SeccionInforme::ConsultarInasistencias()
{
    if (const std::optional<Filtro> filtro = leerFiltro())
        mostrar(*filtro);
}

std::optional<SeccionInforme::Filtro> SeccionInforme::leerFiltro()
{
    // Dates are checked before the teacher box, so a bad date is reported first and nothing else
    // is read.
    if (!Controles::Cumple({CajaFecha::existenEn(this)}, QStringLiteral("Atención")))
        return std::nullopt;
    // The teacher filter: the one teacher of the list it names, by file number,
    // else a pattern of names.
    const CajaDeFila::Lectura docente = CajaDeFila::leerLibre(Combo3, LeyendaDocentes);
    if (!Controles::Cumple({docente.requisito}, QStringLiteral("Atención")))
        return std::nullopt;
    Filtro f;
    f.desde = Fecha[0]->date();
    f.hasta = Fecha[1]->date();
    // Example: a type of "Enf*" and a typed name give "desde between ? and ? and Tipo like ?
    // escape '\' and ApellidoyN like ? escape '\'" with values [desde, hasta, "Enf%", pattern].
    QStringList condiciones{QStringLiteral("desde between ? and ?")};
    f.valores = {f.desde, f.hasta};
    filtrar(Combo4, QStringLiteral("Tipo"), condiciones, f.valores);
    // A key means one teacher of the list was picked: the rows are matched by file number and the
    // heading uses the reading's text.
    if (!docente.clave.isNull()) {
        condiciones << QStringLiteral("leg = ?");
        f.valores << docente.clave;
        f.docente = docente.texto;
    } else {
        filtrar(Combo3, QStringLiteral("ApellidoyN"), condiciones, f.valores);
        f.docente = Combo3->currentText();
    }
    f.condicion = condiciones.join(QStringLiteral(" and "));
    return f;
}

bool SeccionInforme::mostrar(const Filtro& filtro)
{
    try {
        Recordset rs(base());
        rs.openQuery(ListaAusencias::consulta(filtro.condicion), filtro.valores);
        ListView2->llenar(rs);
    } catch (const DbError& e) {
        // mostrado_ is left as it was, so it does not claim to hold rows that failed to load.
        MostrarErrorBase(e);
        return false;
    }
    // Set only after the list is filled, so imprimir can trust that these rows are on screen.
    mostrado_ = filtro;
    qint64 corridos = 0;
    qint64 habiles = 0;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = ListView2->topLevelItem(i);
        corridos += ListView2->valor(fila, QStringLiteral("corridos")).toLongLong();
        // A working-days text that is no number adds nothing.
        habiles += ListView2->valor(fila, QStringLiteral("habiles")).toString().trimmed().toLongLong();
    }
    Text3->setText(QString::number(corridos));
    Text4->setText(QString::number(habiles));
    return true;
}

// The paper lists the rows of the teacher and period its heading names: boxes
// changed since the list was shown show their rows first, so the list, its
// totals and the paper agree; totals typed over stay when the list already
// shows that filter.
void SeccionInforme::imprimir()
{
    const std::optional<Filtro> filtro = leerFiltro();
    if (!filtro)
        return;
    // mismasFilas compares only the condition and its values; when they match, the list is not
    // reloaded, so the rows and any totals typed over stay as they are.
    if (!(mostrado_ && mostrado_->mismasFilas(*filtro)) && !mostrar(*filtro))
        return;
    OpcionesImpresion opciones;
    opciones.boton = PrintI;
    // The heading still comes from the newly read filter, even when the rows were kept from the
    // earlier query.
    MostrarReporte(QStringLiteral("InasDocen"), [this, &filtro](Database& db) { llenarImpresion(db, *filtro); },
                   opciones);
}

// What the list and the total boxes hold now.
void SeccionInforme::llenarImpresion(Database& db, const Filtro& filtro) const
{
    // The heading fields go in as Dato0, Dato1, Dato3 and Dato4; no Dato2 is written.
    EscribirReptit(db, {{QStringLiteral("Dato0"), QStringLiteral("De")},
                        {QStringLiteral("Dato1"), filtro.docente},
                        {QStringLiteral("Dato3"), QStringLiteral("Desde ") + filtro.desde.toString(FormatoFecha)
                                                      + QStringLiteral(" a ") + filtro.hasta.toString(FormatoFecha)},
                        {QStringLiteral("Dato4"), QStringLiteral("Inasistencias Docentes")}});

    // Emptied first so that rows left from an earlier printout do not mix into this one.
    db.exec(QStringLiteral("delete from Replistados"));
    // The order of these ten names sets which list column lands in Col1 to Col10; the loop below
    // counts to 10 to match it.
    const char* campos[] = {"ApellidoyN", "leg",        "Tipo",    "desdetexto", "hastatexto",
                            "corridos",   "emitidopor", "sinjust", "habiles",    "observaciones"};
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = ListView2->topLevelItem(i);
        // Col0 numbers the rows from 1 in list order.
        Valores valores{{QStringLiteral("Col0"), i + 1}};
        for (int c = 0; c < 10; ++c)
            valores << qMakePair(QStringLiteral("Col%1").arg(c + 1),
                                 QVariant(ListView2->valor(fila, QLatin1String(campos[c])).toString()));
        // Both totals are repeated on every row, as the total boxes read now, typed-over values
        // included.
        valores << qMakePair(QStringLiteral("Col11"), QVariant(Text3->text()))
                << qMakePair(QStringLiteral("Col12"), QVariant(Text4->text()));
        Fila::agregar(db, QStringLiteral("Replistados"), valores);
    }
}
