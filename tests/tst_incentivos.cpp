/*
 * Drives the incentive section's Docentes screen through its widgets and checks what lands in the
 * roster table docentealiq, the settlement table liquidaciones, the print table registros and the
 * laid-out receipt report. The helpers in the anonymous namespace seed rows directly, open the
 * screen, run a settlement with a fixed settlement date and address, and read tables, list columns
 * or a report document back as plain strings, so tests can compare whole results. Each test slot
 * builds its own AppTemporal before touching any database. Many checks depend on order: a month
 * must be settled before its list or receipts are shown, and receipts must be printed before
 * registros is read.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/Moneda.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ListaReporte.h"
#include "common/report/Composicion.h"
#include "common/report/Instalacion.h"
#include "incentivos/CajaMes.h"
#include "incentivos/Docentes.h"
#include "incentivos/ImporteEnLetras.h"
#include "common/frmReporte.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {

// Shorthand for Module1::BaseDatos, which holds docentealiq, docentes and liquidaciones here;
// receipts are read from Module1::BaseImpresion instead.
Database& db()
{
    return Module1::BaseDatos;
}

// A teacher straight onto the roster, with an amount or none.
void enNomina(qint64 legajo, const QString& apellido, const QString& nombres, const QVariant& monto)
{
    // Inserts straight into docentealiq without going through the screen. Every teacher gets the
    // same dni, cuil, cargo, fingreso and the coded section "S | Secundaria". nombrescompletos is
    // built as "APELLIDO Nombres | Legajo: N", e.g. "BRAVO Juan | Legajo: 12", the form the delete
    // confirmation and the settled list show. A null QVariant leaves monto empty, which later
    // settles as an empty amount with empty words.
    Fila::agregar(db(), QStringLiteral("docentealiq"),
                  {{QStringLiteral("legajo"), legajo},
                   {QStringLiteral("apellido"), apellido},
                   {QStringLiteral("nombres"), nombres},
                   {QStringLiteral("dni"), QStringLiteral("20111222")},
                   {QStringLiteral("fingreso"), QDate(2005, 3, 1)},
                   {QStringLiteral("nombrescompletos"),
                    apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo)},
                   {QStringLiteral("monto"), monto},
                   {QStringLiteral("cuil"), QStringLiteral("20-20111222-3")},
                   {QStringLiteral("cargo"), QStringLiteral("Profesor")},
                   {QStringLiteral("seccion"), QStringLiteral("S | Secundaria")}});
}

// A teacher in the teacher file only, for the chooser to offer.
void enDocentes()
{
    // Always the same teacher, legajo 45000, with an apostrophe in the surname. The row goes only
    // into docentes, so it is not on the roster until the chooser adds it, and its
    // nombrescompletos must equal the text elegirEn types.
    Fila::agregar(db(), QStringLiteral("docentes"),
                  {{QStringLiteral("legajo"), 45000},
                   {QStringLiteral("apellido"), QStringLiteral("O'NEILL")},
                   {QStringLiteral("nombres"), QStringLiteral("Ana")},
                   {QStringLiteral("nombrescompletos"), QStringLiteral("O'NEILL Ana | Legajo: 45000")}});
}

// Picks that teacher in the open chooser: the name typed, then Enter.
void elegirEn(QWidget* elegidor)
{
    // The typed text must match enDocentes' nombrescompletos character for character for the
    // chooser to find the teacher.
    escribir(elegidor, QStringLiteral("Ausente"), QStringLiteral("O'NEILL Ana | Legajo: 45000"));
    pulsar(Qt::Key_Return);
}

// Every test opens the screen through here, so the window is always shown and on section 2 before
// its first OpcionIncentivo click.
Docentes* abrir()
{
    auto* w = new Docentes;
    w->show();
    w->mostrarSeccion(2);
    return w;
}

// Runs one settlement: option 1, the month, a settlement date of 5 April 2012, a fixed address,
// then GenerarLq. Only the month varies, so expected rows always carry 2012-04-05 and this
// address. The month is set by date, so any day selects its month: 17 March 2012 is stored as
// 2012-03-01 in liquidarMes.
void liquidar(QWidget* w, const QDate& mes)
{
    clic(w, QStringLiteral("OpcionIncentivo(1)"));
    control<CajaMes>(w, QStringLiteral("MesLiquidar"))->setDate(mes);
    control<QDateEdit>(w, QStringLiteral("DTPicker2"))->setDate(QDate(2012, 4, 5));
    escribir(w, QStringLiteral("Domicilio"), QStringLiteral("San Martín 120 (5000) Córdoba"));
    clic(w, QStringLiteral("GenerarLq"));
}

// One teacher on the roster, its amount changed to the one typed in the red
// box and "Actualizar".
Docentes* conMontoCambiado(const QString& tecleado)
{
    // Seeds one roster row at 100, then Modificar (ABMInc(1)) on it and Actualizar (Nmont) with
    // the text typed in Text5. The caller reads back what was stored or settled; since the roster
    // holds one row, the change always lands on legajo 12.
    enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 100);
    Docentes* w = mostrarEnOficina(abrir());
    clic(w, QStringLiteral("OpcionIncentivo(0)"));
    clic(w, QStringLiteral("ABMInc(1)"));
    escribir(w, QStringLiteral("Text5"), tecleado);
    clic(w, QStringLiteral("Nmont"));
    return w;
}

// The settled list of the month typed.
void mostrarLiquidados(QWidget* w, const QString& mes)
{
    // Unlike liquidar, the month is typed as text, so it goes through the same month reading that
    // mesTecleado checks; "03/2012" is one of the accepted forms.
    clic(w, QStringLiteral("OpcionIncentivo(2)"));
    escribir(w, QStringLiteral("MesImpresion"), mes);
    clic(w, QStringLiteral("MuestraLiq"));
}

// legajo comes first so each compared row is identified; the other five are the values a
// settlement writes for that teacher.
const QStringList ColumnasLiquidadas{"legajo", "periodoLiquidado", "fechaliquidacion", "monto", "montoletras",
                                     "domicilioinst"};

QList<QStringList> liquidadas()
{
    // Ordered by period, then legajo, so tests compare whole lists by position, e.g. March's rows
    // before April's in reliquidar.
    return filasConsulta(QStringLiteral("select * from liquidaciones order by periodoLiquidado, legajo"), {},
                         ColumnasLiquidadas);
}

QList<QStringList> recibos(const QStringList& columnas)
{
    // Reads registros from the print database, every field as text. No ordering is imposed, so
    // comparisons rely on the order the rows come back in.
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("registros"));
    QList<QStringList> filas;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (const QString& c : columnas)
            f << rs.field(c).toText();
        filas << f;
    }
    return filas;
}

// A laid-out document as lines of text: every piece of every page with its
// place and size in millimetres, its font and alignment.
QStringList modelo(const Informe::Documento& documento)
{
    // Every coordinate, size and font size gets three decimals, so two layouts compare equal when
    // they agree to a thousandth of a millimetre and differ on any larger move.
    const auto mm = [](double v) { return QString::number(v, 'f', 3); };
    const auto rect = [&](const QRectF& r) {
        return QStringList{mm(r.x()), mm(r.y()), mm(r.width()), mm(r.height())}.join(QLatin1Char(' '));
    };
    QStringList lineas;
    for (int n = 0; n < documento.paginas.size(); ++n) {
        const Informe::Pagina& p = documento.paginas.at(n);
        // A header line per page means a piece moved to another page changes the output even if
        // its place is the same.
        lineas << QStringLiteral("página %1").arg(n + 1);
        // Each text becomes rectangle, font family, size, "n" if bold and "c" if italic, alignment
        // as an integer, the clip rectangle or nothing when it is null, and the text; a bold,
        // upright 10-point text shows "10.000 n" after its family.
        for (const Informe::TextoEnPagina& t : p.textos)
            lineas << QStringLiteral("texto %1 | %2 %3 %4%5 | %6 | %7 | %8")
                          .arg(rect(t.rect), t.fuente.familia, mm(t.fuente.puntos),
                               t.fuente.negrita ? QStringLiteral("n") : QString(),
                               t.fuente.cursiva ? QStringLiteral("c") : QString())
                          .arg(int(t.alineacion))
                          .arg(t.recorte.isNull() ? QString() : rect(t.recorte), t.texto);
        // Lines carry both end points, thickness and the dashed flag.
        for (const Informe::LineaEnPagina& l : p.lineas)
            lineas << QStringLiteral("línea %1 %2 %3 %4 | %5 %6")
                          .arg(mm(l.linea.x1()), mm(l.linea.y1()), mm(l.linea.x2()), mm(l.linea.y2()), mm(l.grosor))
                          .arg(l.discontinua);
        // Boxes carry their rectangle, border thickness and grey value.
        for (const Informe::CajaEnPagina& c : p.cajas)
            lineas << QStringLiteral("caja %1 | %2 %3").arg(rect(c.rect), mm(c.grosor)).arg(c.gris);
        // Images are compared by place and size only, not by content.
        for (const Informe::ImagenEnPagina& i : p.imagenes)
            lineas << QStringLiteral("imagen %1").arg(rect(i.rect));
    }
    return lineas;
}

// Reads one column across top-level items only. In these tests column 2 holds the legajo in the
// roster and the month in the settled list, while columns 5 and 6 hold the amounts of roster and
// settled list.
QStringList columna(QTreeWidget* lista, int indice)
{
    QStringList valores;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        valores << lista->topLevelItem(i)->text(indice);
    return valores;
}

}

// The incentive section: the roster, the monthly settlement and its receipts.
class PruebasIncentivos : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every test slot, so this flag is set anew for each test.
    void init() { Pantallas::fijarSinEspera(true); }

    // Pins the column order: liquidaciones is docentealiq's columns plus four settlement columns,
    // and registros is an id, the same roster columns, then mesliquidado in place of
    // periodoLiquidado. recibosCopianLoGuardado relies on this to pair column n of liquidaciones
    // with column n + 1 of registros.
    void tablasEnSuOrden()
    {
        AppTemporal app;
        const QStringList docente = db().columns(QStringLiteral("docentealiq"));
        const QStringList liquidaciones =
            docente + QStringList({"periodoLiquidado", "fechaliquidacion", "montoletras", "domicilioinst"});
        const QStringList registros = QStringList({"id"}) + docente
                                      + QStringList({"mesliquidado", "fechaliquidacion", "montoletras", "domicilioinst"});
        // The roster is fixed at 33 columns; adding or removing one fails here.
        QCOMPARE(docente.size(), 33);
        QCOMPARE(db().columns(QStringLiteral("liquidaciones")), liquidaciones);
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("registros")), registros);
    }

    // Amounts are integers in ten-thousandths of a peso: 10000 is one peso, 12345000 is 1.234,50.
    void enLetras_data()
    {
        QTest::addColumn<qint64>("importe");  // ten-thousandths
        QTest::addColumn<QString>("letras");
        QTest::newRow("0") << qint64(0) << "CERO";
        QTest::newRow("1") << qint64(10000) << "UNO";
        QTest::newRow("21") << qint64(210000) << "VEINTIUNO";
        QTest::newRow("100") << qint64(1000000) << "CIEN";
        QTest::newRow("101") << qint64(1010000) << "CIENTO UNO";
        // A thousand reads "UN MIL", not "MIL".
        QTest::newRow("1.000") << qint64(10000000) << "UN MIL";
        QTest::newRow("1.234,50") << qint64(12345000) << "UN MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA CENTAVOS";
        // 10000000000 ten-thousandths is one million pesos, written in the singular "UN MILLÓN".
        QTest::newRow("1.000.000") << qint64(10000000000) << "UN MILLÓN";
        // 100 ten-thousandths is one cent: the whole part reads "CERO" and the cent is singular.
        QTest::newRow("one cent") << qint64(100) << "CERO CON UN CENTAVO";
        // 20050 is 2,005 pesos; the half cent rounds up, giving "CON UN CENTAVO".
        QTest::newRow("half cent rounds up") << qint64(20050) << "DOS CON UN CENTAVO";
    }

    void enLetras()
    {
        QFETCH(qint64, importe);
        QFETCH(QString, letras);
        // The integer goes straight to ImporteEnLetras, with no formatting or parsing in between.
        QCOMPARE(ImporteEnLetras(importe), letras);
    }

    // Amounts shown in the regional currency format; an amount changed
    // through the red box; a row deleted after Yes, kept after No.
    void nomina()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        enNomina(30, QStringLiteral("ACOSTA"), QStringLiteral("Luz"), QVariant());
        Docentes* w = abrir();
        clic(w, QStringLiteral("OpcionIncentivo(0)"));
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListIncent(0)"));
        QVERIFY(lista->isVisible());
        // Column 1 of the roster list is kept hidden.
        QVERIFY(lista->isColumnHidden(1));
        // 1234.5 shows with dot thousands and comma decimals; the teacher with no amount shows an
        // empty cell, not "$ 0,00".
        QCOMPARE(columna(lista, 5), QStringList({"$ 1.234,50", ""}));

        clic(w, QStringLiteral("ABMInc(1)"));
        // Modificar loads the current row's amount into Text5 already formatted, shows Nmont and
        // disables delete while the change is open.
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text5"))->text(), QStringLiteral("$ 1.234,50"));
        QVERIFY(control(w, QStringLiteral("Nmont"))->isVisible());
        QVERIFY(!control(w, QStringLiteral("ABMInc(2)"))->isEnabled());
        escribir(w, QStringLiteral("Text5"), QStringLiteral("$ 2.000,10"));
        clic(w, QStringLiteral("Nmont"));
        // "$ 2.000,10" is read with its sign and separators and stored as the number 2000.1; the
        // row without amount stays empty.
        QCOMPARE(filasTabla(QStringLiteral("docentealiq"), {"legajo", "monto"}),
                 QList<QStringList>({{"12", "2000.1"}, {"30", ""}}));
        // Once stored, the change closes: Nmont hides and Text5 is cleared.
        QVERIFY(!control(w, QStringLiteral("Nmont"))->isVisible());
        QVERIFY(control<QLineEdit>(w, QStringLiteral("Text5"))->text().isEmpty());

        // A text that is no number is refused and nothing is written.
        lista->setCurrentItem(lista->topLevelItem(1));
        clic(w, QStringLiteral("ABMInc(1)"));
        clic(w, QStringLiteral("Nmont"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe cargar un valor numerico para modificar"));
        // at(1) is legajo 30, still without amount.
        QCOMPARE(filasTabla(QStringLiteral("docentealiq"), {"monto"}).at(1), QStringList{""});

        // The queued No answers the delete confirmation, so both rows stay.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("ABMInc(2)"));
        QCOMPARE(lista->topLevelItemCount(), 2);
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("ABMInc(2)"));
        // The confirmation is second to last because the success notice follows it; it names the
        // teacher and the section on separate lines.
        QCOMPARE(app.mensajes.at(app.mensajes.size() - 2).texto,
                 QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\nBRAVO Juan | Legajo: 12\nS | Secundaria"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("El Registro se ha eliminado"));
        // Only legajo 30 remains after the confirmed delete.
        QCOMPARE(filasTabla(QStringLiteral("docentealiq"), {"legajo"}), QList<QStringList>({{"30"}}));
    }

    // "Agregar Docente" hands the reference amounts to the teacher chooser;
    // the teacher it adds shows in the roster at once, with their sum.
    void agregarDesdeLaNomina()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        // Goes into docentes only, so the teacher is offered by the chooser; unlike enDocentes,
        // this row carries a seccion.
        Fila::agregar(db(), QStringLiteral("docentes"),
                      {{QStringLiteral("legajo"), 45000},
                       {QStringLiteral("apellido"), QStringLiteral("O'NEILL")},
                       {QStringLiteral("nombres"), QStringLiteral("Ana")},
                       {QStringLiteral("nombrescompletos"), QStringLiteral("O'NEILL Ana | Legajo: 45000")},
                       {QStringLiteral("seccion"), QStringLiteral("S | Secundaria")}});
        Docentes* w = abrir();
        clic(w, QStringLiteral("OpcionIncentivo(0)"));
        // 1000 in Text5 plus "$ 250,50" in Text7, either form accepted, sum to 1250,5, which the
        // chooser receives in SonPesos without thousands separators or a trailing zero.
        escribir(w, QStringLiteral("Text5"), QStringLiteral("1000"));
        escribir(w, QStringLiteral("Text7"), QStringLiteral("$ 250,50"));
        clic(w, QStringLiteral("ABMInc(0)"));
        QWidget* chooser = pantalla(QStringLiteral("BuscaDocente"));
        QVERIFY(chooser);
        QCOMPARE(control<QLineEdit>(chooser, QStringLiteral("SonPesos"))->text(), QStringLiteral("1250,5"));
        escribir(chooser, QStringLiteral("Ausente"), QStringLiteral("O'NEILL Ana | Legajo: 45000"));
        pulsar(Qt::Key_Return);
        // Agregar1 adds the chosen teacher with the SonPesos amount and closes the chooser, with
        // no message.
        clic(chooser, QStringLiteral("Agregar1"));
        QVERIFY(!pantalla(QStringLiteral("BuscaDocente")));
        QVERIFY(app.mensajes.isEmpty());
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListIncent(0)"));
        QCOMPARE(columna(lista, 2), QStringList({"12", "45000"}));
        // The new row shows in the open roster at once, its amount formatted like the others.
        QCOMPARE(columna(lista, 5), QStringList({"$ 1.234,50", "$ 1.250,50"}));
    }

    void importeTecleado_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("leyenda");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");  // the roster's amount; "100" is the one there before
        QTest::addColumn<QString>("aviso");
        // Each box with the label its messages name it by. "Actualizar" is the Modificar path,
        // which reads Text5, so it shares the label "Valor Referen 1".
        const struct {
            const char* caja;
            const char* leyenda;
        } cajas[] = {{"Text5", "Valor Referen 1"}, {"Text7", "Valor Referen 2"},     {"Monto1", "Monto 1"},
                     {"Monto2", "Monto 2"},        {"SonPesos", "Monto a Liquidar $"}, {"Actualizar", "Valor Referen 1"}};
        // The motivo array below is indexed by this enum, so the order must match it: Leido maps
        // to an empty reason.
        enum Lectura { Leido, NoEsImporte, Grande, Bajo };
        const struct {
            const char* tecleado;
            const char* guardado;
            Lectura lectura;
        } textos[] = {{"1500.50", "", NoEsImporte},
                      {"1,500.50", "", NoEsImporte},
                      {"abc", "", NoEsImporte},
                      {"1e5", "", NoEsImporte},
                      {"1500,50", "1500.5", Leido},
                      {"$ 1.500,50", "1500.5", Leido},
                      {"1.500", "1500", Leido},
                      {"", "", Leido},
                      // The largest amount the file keeps exactly, either sign, and one past it.
                      {"99.999.999.999,99", "99999999999.99", Leido},
                      {"-99999999999,99", "-99999999999.99", Leido},
                      {"99999999999,9901", "", Grande},
                      {"100000000000", "", Grande},
                      {"-100.000.000.000", "", Bajo},
                      {"99999999999999,99", "", Grande},
                      {"999999999999999", "", Grande},
                      {"922337203685477,58", "", Grande},
                      {"99999999999999999999999", "", Grande}};
        // Six boxes times seventeen texts give 102 rows.
        for (const auto& c : cajas) {
            for (const auto& t : textos) {
                const bool actualizar = QLatin1String(c.caja) == QLatin1String("Actualizar");
                const QString motivo[] = {
                    QString(), QStringLiteral("no es un importe; escríbalo como 1500,50"),
                    QStringLiteral("es un importe demasiado grande; el mayor que admite es $ 99.999.999.999,99"),
                    QStringLiteral("es un importe demasiado bajo; el menor que admite es $ -99.999.999.999,99")};
                QString aviso;
                // A refused text gives "label: "text" reason.", e.g. Monto 1: "abc" no es un
                // importe; escríbalo como 1500,50.
                if (t.lectura != Leido)
                    aviso = QStringLiteral("%1: \"%2\" %3.")
                                .arg(QLatin1String(c.leyenda), QLatin1String(t.tecleado), motivo[t.lectura]);
                else if (actualizar && !*t.tecleado)
                    aviso = QStringLiteral("Debe cargar un valor numerico para modificar");
                // Actualizar edits the existing row, so when it refuses the roster keeps the
                // seeded 100; everywhere else the row carries the text's own stored form.
                const QString guardado = actualizar && aviso.size() ? QStringLiteral("100") : QString(t.guardado);
                // Row names join box and text, e.g. Monto1 «1e5».
                QTest::addRow("%s «%s»", c.caja, t.tecleado)
                    << c.caja << c.leyenda << t.tecleado << guardado << aviso;
            }
        }
    }

    // Every box an amount is typed into: a text that reads as no amount is
    // refused naming the box and the form an amount takes, an amount past the
    // largest the file keeps exactly naming the box and that largest, the
    // focus back on it and nothing added or written, and the amount typed
    // again is taken; an empty box means no amount. The largest is stored
    // exactly.
    void importeTecleado()
    {
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        QFETCH(QString, aviso);
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 100);
        enDocentes();
        Docentes* w = mostrarEnOficina(abrir());
        clic(w, QStringLiteral("OpcionIncentivo(0)"));
        // Three paths: Actualizar changes row 12 through Text5; Text5 and Text7 are read when
        // Agregar Docente opens the chooser; Monto1, Monto2 and SonPesos are chooser boxes, read
        // by Sumar or by Agregar1.
        const bool actualizar = caja == QLatin1String("Actualizar");
        const bool deLaNomina = actualizar || caja.startsWith(QLatin1String("Text"));
        QWidget* elegidor = nullptr;
        // elegidor is captured by reference and set here, so the other lambdas see the chooser
        // once it has been opened.
        const auto abrirElegidor = [&] {
            clic(w, QStringLiteral("ABMInc(0)"));
            elegidor = pantalla(QStringLiteral("BuscaDocente"));
        };
        const auto elegirDocente = [&] { elegirEn(elegidor); };
        // Types the amount and presses the button that uses it.
        const auto usar = [&](const QString& texto) {
            if (actualizar) {
                escribir(w, QStringLiteral("Text5"), texto);
                clic(w, QStringLiteral("Nmont"));
            } else if (deLaNomina) {
                escribir(w, caja, texto);
                abrirElegidor();
            } else if (caja == QLatin1String("SonPesos")) {
                escribir(elegidor, caja, texto);
                clic(elegidor, QStringLiteral("Agregar1"));
            } else {
                escribir(elegidor, caja, texto);
                clic(elegidor, QStringLiteral("Sumar"));
            }
        };
        // What the roster holds once the amount used is added or stored.
        const auto nomina = [&](const QString& monto) {
            return actualizar ? QList<QStringList>({{"12", monto}})
                              : QList<QStringList>({{"12", "100"}, {"45000", monto}});
        };
        const auto roster = [] { return filasTabla(QStringLiteral("docentealiq"), {"legajo", "monto"}); };
        const QList<QStringList> antes{{"12", "100"}};
        // Actualizar needs the change open, and chooser boxes need the chooser open with a teacher
        // picked before the amount is typed; roster boxes open the chooser only when usar runs.
        if (actualizar) {
            clic(w, QStringLiteral("ABMInc(1)"));
        } else if (!deLaNomina) {
            abrirElegidor();
            elegirDocente();
        }
        // Setup messages are dropped so the checks see only what the typed amount caused.
        app.mensajes.clear();
        usar(tecleado);
        // Looked up after usar because for chooser boxes elegidor is only set once the chooser
        // exists; Actualizar reads Text5.
        QWidget* cajaUsada = actualizar ? control(w, QStringLiteral("Text5"))
                                        : control(deLaNomina ? w : elegidor, caja);

        // On success a roster box has only opened the chooser, so the teacher is still to be
        // picked; SonPesos already clicked Agregar1 inside usar, so only the other boxes click it
        // here.
        if (aviso.isEmpty()) {
            QVERIFY(app.mensajes.isEmpty());
            if (!actualizar) {
                if (deLaNomina)
                    elegirDocente();
                if (caja != QLatin1String("SonPesos"))
                    clic(elegidor, QStringLiteral("Agregar1"));
                QVERIFY(app.mensajes.isEmpty());
                QVERIFY(!pantalla(QStringLiteral("BuscaDocente")));
            }
            QCOMPARE(roster(), nomina(guardado));
            return;
        }
        QCOMPARE(app.textosMensajes(), QStringList{aviso});
        // The empty-box message of Actualizar comes under "Atencion" without accent; every amount
        // refusal uses "Atención".
        QCOMPARE(app.mensajes.first().titulo, actualizar && tecleado.isEmpty() ? QStringLiteral("Atencion")
                                                                                : QStringLiteral("Atención"));
        QCOMPARE(roster(), antes);
        if (actualizar && tecleado.isEmpty()) {
            // The change is over, as before.
            QVERIFY(!control(w, QStringLiteral("Nmont"))->isVisible());
            return;
        }
        // A refusal puts the focus back on the box and keeps the text as typed, ready to be
        // corrected.
        QCOMPARE(QApplication::focusWidget(), cajaUsada);
        QCOMPARE(static_cast<QLineEdit*>(cajaUsada)->text(), tecleado);
        if (actualizar) {
            QVERIFY(control(w, QStringLiteral("Nmont"))->isVisible());
        } else if (deLaNomina) {
            // A refused roster box never opens the chooser.
            QVERIFY(!pantalla(QStringLiteral("BuscaDocente")));
        } else {
            QVERIFY(pantalla(QStringLiteral("BuscaDocente")));
            if (caja != QLatin1String("SonPesos")) {
                // A refused Monto box leaves SonPesos empty, since no sum was made.
                QCOMPARE(control<QLineEdit>(elegidor, QStringLiteral("SonPesos"))->text(), QString());
                // Nor is the teacher added while the box holds it.
                app.mensajes.clear();
                clic(elegidor, QStringLiteral("Agregar1"));
                QCOMPARE(app.textosMensajes(), QStringList{aviso});
                QCOMPARE(QApplication::focusWidget(), cajaUsada);
                QCOMPARE(roster(), antes);
            }
        }

        // Typed again as the message says, the amount is taken.
        app.mensajes.clear();
        // Retyping "1500,50" through the same path must now be taken and stored as 1500.5.
        usar(QStringLiteral("1500,50"));
        if (deLaNomina && !actualizar)
            elegirDocente();
        if (!actualizar && caja != QLatin1String("SonPesos"))
            clic(elegidor, QStringLiteral("Agregar1"));
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(roster(), nomina(QStringLiteral("1500.5")));
    }

    void sumaTecleada_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("monto1");
        QTest::addColumn<QString>("monto2");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("aviso");
        const QString grande = QStringLiteral("es un importe demasiado grande; el mayor que admite es $ 99.999.999.999,99");
        const QString bajo = QStringLiteral("es un importe demasiado bajo; el menor que admite es $ -99.999.999.999,99");
        // Each case runs for both places that sum two boxes; the message names the two boxes
        // summed.
        const struct {
            const char* boton;
            const char* leyenda1;
            const char* leyenda2;
        } sumas[] = {{"Agregar Docente", "Valor Referen 1", "Valor Referen 2"}, {"Sumar", "Monto 1", "Monto 2"}};
        for (const auto& b : sumas) {
            const QString sumados = QStringLiteral("Monto a Liquidar $: la suma de %1 y %2")
                                        .arg(QLatin1String(b.leyenda1), QLatin1String(b.leyenda2));
            QTest::addRow("%s: the largest", b.boton)
                << b.boton << "50.000.000.000" << "49.999.999.999,99" << "99999999999.99" << "";
            QTest::addRow("%s: the smallest", b.boton)
                << b.boton << "-50.000.000.000" << "-49.999.999.999,99" << "-99999999999.99" << "";
            // An empty first box counts as no amount, so the sum is the second box alone.
            QTest::addRow("%s: one alone", b.boton) << b.boton << "" << "99999999999,99" << "99999999999.99" << "";
            QTest::addRow("%s: a cent past", b.boton) << b.boton << "99.999.999.999,99" << "0,01" << ""
                                                      << sumados + QStringLiteral(", $ 100.000.000.000,00, ") + grande + '.';
            QTest::addRow("%s: twice the half", b.boton)
                << b.boton << "50000000000" << "50000000000" << ""
                << sumados + QStringLiteral(", $ 100.000.000.000,00, ") + grande + '.';
            QTest::addRow("%s: below", b.boton) << b.boton << "-50000000000" << "-50000000000,01" << ""
                                                << sumados + QStringLiteral(", $ -100.000.000.000,01, ") + bajo + '.';
            // When a box alone is already too large, that box's own message comes and the sum is
            // never reported.
            QTest::addRow("%s: a box past it first", b.boton)
                << b.boton << "999999999999999" << "99999999999999,99" << ""
                << QStringLiteral("%1: \"999999999999999\" %2.").arg(QLatin1String(b.leyenda1), grande);
        }
    }

    // The amount to settle summed from two boxes, on the roster ("Agregar
    // Docente") or in the chooser ("Sumar"): a sum the file keeps exactly is
    // the one stored, to the largest; one past it is refused naming the boxes
    // summed and the largest, the focus on the first box, and nothing is
    // written: no chooser opens, or the total shown stays as it was.
    void sumaTecleada()
    {
        QFETCH(QString, boton);
        QFETCH(QString, monto1);
        QFETCH(QString, monto2);
        QFETCH(QString, guardado);
        QFETCH(QString, aviso);
        AppTemporal app;
        enDocentes();
        Docentes* w = mostrarEnOficina(abrir());
        clic(w, QStringLiteral("OpcionIncentivo(0)"));
        const bool enLaNomina = boton == QLatin1String("Agregar Docente");
        // For Agregar Docente the first box is the roster's Text5. For Sumar, Text5 gets 1000,
        // which the chooser shows in SonPesos, and the first box becomes Monto1.
        QWidget* primera = control(w, QStringLiteral("Text5"));
        if (enLaNomina) {
            escribir(w, QStringLiteral("Text5"), monto1);
            escribir(w, QStringLiteral("Text7"), monto2);
        } else {
            escribir(w, QStringLiteral("Text5"), QStringLiteral("1000"));
        }
        clic(w, QStringLiteral("ABMInc(0)"));
        QWidget* elegidor = pantalla(QStringLiteral("BuscaDocente"));
        if (!enLaNomina) {
            QVERIFY(elegidor);
            primera = control(elegidor, QStringLiteral("Monto1"));
            escribir(elegidor, QStringLiteral("Monto1"), monto1);
            escribir(elegidor, QStringLiteral("Monto2"), monto2);
            clic(elegidor, QStringLiteral("Sumar"));
        }
        if (!aviso.isEmpty()) {
            QCOMPARE(app.textosMensajes(), QStringList{aviso});
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
            QCOMPARE(QApplication::focusWidget(), primera);
            if (enLaNomina)
                QVERIFY(!pantalla(QStringLiteral("BuscaDocente")));
            else
                QCOMPARE(control<QLineEdit>(elegidor, QStringLiteral("SonPesos"))->text(), QStringLiteral("1000"));
            // No roster rows were seeded, so an empty docentealiq shows nothing was added.
            QVERIFY(filasTabla(QStringLiteral("docentealiq"), {"legajo"}).isEmpty());
            return;
        }
        QVERIFY(app.mensajes.isEmpty());
        QVERIFY(elegidor);
        // An accepted sum still needs the teacher picked and Agregar1 before the row exists.
        elegirEn(elegidor);
        clic(elegidor, QStringLiteral("Agregar1"));
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(filasTabla(QStringLiteral("docentealiq"), {"legajo", "monto"}),
                 QList<QStringList>({{"45000", guardado}}));
    }

    // A new month: one row per roster row, the amount exact and in words, the
    // teacher without amount settled with none; the settled list shows it.
    void liquidarMes()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        enNomina(30, QStringLiteral("ACOSTA"), QStringLiteral("Luz"), QVariant());
        enNomina(7, QStringLiteral("CASTRO"), QStringLiteral("Eva"), 1000);
        Docentes* w = abrir();
        // Any day of March settles March; the stored period is its first day, 2012-03-01.
        liquidar(w, QDate(2012, 3, 17));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha realizado la liquidacion satisfactoriamente"});
        auto* barra = control<QProgressBar>(w, QStringLiteral("PgBar1"));
        // The progress bar runs to the roster size, three, and ends full.
        QCOMPARE(barra->maximum(), 3);
        QCOMPARE(barra->value(), 3);
        // Rows come by legajo: 7, 12, 30. Legajo 30 had no amount, so both its monto and
        // montoletras are empty, while its address is still written.
        QCOMPARE(liquidadas(),
                 QList<QStringList>(
                     {{"7", "2012-03-01", "2012-04-05", "1000", "UN MIL", "San Martín 120 (5000) Córdoba"},
                      {"12", "2012-03-01", "2012-04-05", "1234.5",
                       "UN MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA CENTAVOS", "San Martín 120 (5000) Córdoba"},
                      {"30", "2012-03-01", "2012-04-05", "", "", "San Martín 120 (5000) Córdoba"}}));

        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        // Any day in March selects March; the list shows "Marzo /2012", with no space after the
        // slash.
        control<CajaMes>(w, QStringLiteral("MesImpresion"))->setDate(QDate(2012, 3, 30));
        clic(w, QStringLiteral("MuestraLiq"));
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListIncent(1)"));
        // The comparison starts at the third cell of the list row.
        QCOMPARE(filaLista(lista->topLevelItem(0)).mid(2),
                 QStringList({"Marzo /2012", "12", "BRAVO Juan | Legajo: 12", "S | Secundaria", "$ 1.234,50"}));
        // April was never settled, so the list empties.
        control<CajaMes>(w, QStringLiteral("MesImpresion"))->setDate(QDate(2012, 4, 1));
        clic(w, QStringLiteral("MuestraLiq"));
        QCOMPARE(lista->topLevelItemCount(), 0);
    }

    void importeMayor_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("figura");
        QTest::addColumn<QString>("letras");
        const QString pesos = QStringLiteral("NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS "
                                             "NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE");
        QTest::newRow("the largest") << "99.999.999.999,99" << "99999999999.99" << "99.999.999.999,99"
                                     << pesos + QStringLiteral(" CON NOVENTA Y NUEVE CENTAVOS");
        QTest::newRow("the smallest") << "-99.999.999.999,99" << "-99999999999.99" << "-99.999.999.999,99"
                                      << QStringLiteral("MENOS ") + pesos + QStringLiteral(" CON NOVENTA Y NUEVE CENTAVOS");
        QTest::newRow("whole") << "99999999999" << "99999999999" << "99.999.999.999,00" << pesos;
        // Four decimals are stored as typed, but the figure rounds to ,98 and the words say
        // NOVENTA Y OCHO centavos.
        QTest::newRow("four decimals, down") << "99999999999,9849" << "99999999999.9849" << "99.999.999.999,98"
                                             << pesos + QStringLiteral(" CON NOVENTA Y OCHO CENTAVOS");
        // ,985 is half a cent, so the figure and words round up to ,99.
        QTest::newRow("four decimals, up") << "99999999999,985" << "99999999999.985" << "99.999.999.999,99"
                                           << pesos + QStringLiteral(" CON NOVENTA Y NUEVE CENTAVOS");
        // The column gives the smallest amounts back with an exponent.
        QTest::newRow("below a tenth of a cent") << "0,0009" << "9e-04" << "0,00" << "CERO";
    }

    // An amount up to the largest the file keeps, typed into the roster, is
    // settled and printed exactly: the settled row, the settled list and the
    // receipt's figure and words all tell the amount typed.
    void importeMayor()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        QFETCH(QString, figura);
        QFETCH(QString, letras);
        AppTemporal app;
        Docentes* w = conMontoCambiado(tecleado);
        // The stored form, e.g. 99999999999.99, is checked before anything is settled.
        QCOMPARE(filasTabla(QStringLiteral("docentealiq"), {"monto"}), QList<QStringList>({{guardado}}));
        liquidar(w, QDate(2012, 3, 1));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha realizado la liquidacion satisfactoriamente"));
        // liquidaciones copies the stored amount unchanged, with words that match it.
        QCOMPARE(filasConsulta(QStringLiteral("select monto, montoletras from liquidaciones"), {}, {"monto", "montoletras"}),
                 QList<QStringList>({{guardado, letras}}));

        mostrarLiquidados(w, QStringLiteral("03/2012"));
        QCOMPARE(columna(control<ListaReporte>(w, QStringLiteral("ListIncent(1)")), 6),
                 QStringList{QStringLiteral("$ ") + figura});
        // Printing copies the month's rows into registros in the print database, where the same
        // pair must appear.
        clic(w, QStringLiteral("ImpRecibos"));
        QCOMPARE(filasImpresion(QStringLiteral("select monto, montoletras from registros"), {"monto", "montoletras"}),
                 QList<QStringList>({{guardado, letras}}));
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana);
        const QString textos = ventana->documento().paginas.value(0).textosPlanos().join(QLatin1Char(' '));
        // Each receipt page holds the sentence twice, once per half.
        QCOMPARE(textos.count(QStringLiteral("Recibí la suma de $ %1 (pesos %2) en concepto").arg(figura, letras)), 2);
    }

    void importeEntero_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::newRow("the largest") << "99999999999,99";
        QTest::newRow("the smallest") << "-99999999999,99";
    }

    // The largest amounts, either sign, show whole wherever the incentive
    // shows an amount: the roster and the settled list, the red box of a
    // change and the chooser's boxes.
    void importeEntero()
    {
        QFETCH(QString, tecleado);
        AppTemporal app;
        Docentes* w = conMontoCambiado(tecleado);
        const QString figura = Moneda::formatoMoneda(*Moneda::leerImporte(tecleado));
        // A cell counts as whole when its row is laid out and its column is at least the text's
        // width plus 6 pixels.
        const auto celdaEntera = [](ListaReporte* lista, int columna) {
            QTreeWidgetItem* fila = lista->topLevelItem(0);
            const int necesario = lista->fontMetrics().horizontalAdvance(fila->text(columna)) + 6;
            return lista->visualItemRect(fila).isValid()
                   && lista->header()->sectionSize(columna) >= necesario;
        };
        // A box counts as whole when it holds exactly the text and the text fits in its contents
        // rectangle with more than 4 pixels to spare.
        const auto cajaEntera = [](QWidget* raiz, const QString& nombre, const QString& texto) {
            auto* caja = control<QLineEdit>(raiz, nombre);
            return caja->text() == texto
                   && caja->fontMetrics().horizontalAdvance(texto) < caja->contentsRect().width() - 4;
        };
        auto* nomina = control<ListaReporte>(w, QStringLiteral("ListIncent(0)"));
        QCOMPARE(nomina->topLevelItem(0)->text(5), figura);
        QVERIFY(celdaEntera(nomina, 5));
        clic(w, QStringLiteral("ABMInc(1)"));
        QVERIFY(cajaEntera(w, QStringLiteral("Text5"), figura));
        // Modificar fills only Text5, so Text7 is typed here.
        escribir(w, QStringLiteral("Text7"), figura);
        QVERIFY(cajaEntera(w, QStringLiteral("Text7"), figura));
        clic(w, QStringLiteral("Nmont"));

        enDocentes();
        clic(w, QStringLiteral("ABMInc(0)"));
        QWidget* elegidor = pantalla(QStringLiteral("BuscaDocente"));
        QVERIFY(elegidor);
        // Each chooser box in turn gets the full figure.
        for (const char* caja : {"Monto1", "Monto2", "SonPesos"}) {
            escribir(elegidor, QString::fromLatin1(caja), figura);
            QVERIFY2(cajaEntera(elegidor, QString::fromLatin1(caja), figura), caja);
        }
        clic(elegidor, QStringLiteral("Cancelar"));

        // The settled list shows the amount in column 6, which must also fit.
        liquidar(w, QDate(2012, 3, 1));
        mostrarLiquidados(w, QStringLiteral("03/2012"));
        auto* liquidados = control<ListaReporte>(w, QStringLiteral("ListIncent(1)"));
        QCOMPARE(liquidados->topLevelItem(0)->text(6), figura);
        QVERIFY(celdaEntera(liquidados, 6));
    }

    void importeExcedido_data()
    {
        QTest::addColumn<QVariant>("guardado");  // as a file written before the limit holds it
        QTest::addColumn<QString>("motivo");
        const QString grande =
            QStringLiteral(", es un importe demasiado grande; el mayor que admite es $ 99.999.999.999,99.");
        // These values are written straight to the table, beyond what any box accepts; each
        // message shows the stored value formatted.
        QTest::newRow("typed 99999999999999,99") << QVariant(99999999999999.99)
                                                 << QStringLiteral("$ 99.999.999.999.999,99") + grande;
        QTest::newRow("a cent past") << QVariant(100000000000.0) << QStringLiteral("$ 100.000.000.000,00") + grande;
        // Stored as a whole number, it still formats with ",00".
        QTest::newRow("whole") << QVariant(qint64(922337203685476))
                               << QStringLiteral("$ 922.337.203.685.476,00") + grande;
        QTest::newRow("below") << QVariant(-100000000000.5)
                               << QStringLiteral("$ -100.000.000.000,50, es un importe demasiado bajo; el menor que "
                                                 "admite es $ -99.999.999.999,99.");
    }

    // An amount past the largest the file keeps, as a file written before
    // holds it, is neither settled nor printed: the settlement is refused,
    // naming the teacher, and the month's settled rows stay as they were; the
    // receipts of a month that holds one are refused, the print table as it
    // was and no report shown.
    void importeExcedido()
    {
        QFETCH(QVariant, guardado);
        QFETCH(QString, motivo);
        AppTemporal app;
        enNomina(7, QStringLiteral("CASTRO"), QStringLiteral("Eva"), 1000);
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        Docentes* w = mostrarEnOficina(abrir());
        // A March within range is settled first; marzo keeps its rows as the baseline.
        liquidar(w, QDate(2012, 3, 1));
        const QList<QStringList> marzo = liquidadas();
        // The excess goes straight into legajo 12's roster row.
        db().exec(QStringLiteral("update docentealiq set monto = ? where legajo = 12"), {guardado});
        const QString docente = QStringLiteral("El monto de BRAVO Juan | Legajo: 12, ");

        app.mensajes.clear();
        // Yes confirms overwriting March; the refusal must still leave March's rows as they were.
        app.respuestas << QMessageBox::Yes;
        liquidar(w, QDate(2012, 3, 1));
        QCOMPARE(app.textosMensajes().last(),
                 QStringLiteral("No se pudo realizar la liquidación; las liquidaciones del mes quedan como "
                                "estaban.\n\n")
                     + docente + motivo);
        QCOMPARE(liquidadas(), marzo);
        // April, never settled, is refused the same way and adds no April rows.
        liquidar(w, QDate(2012, 4, 1));
        QCOMPARE(app.textosMensajes().last(),
                 QStringLiteral("No se pudo realizar la liquidación; las liquidaciones del mes quedan como "
                                "estaban.\n\n")
                     + docente + motivo);
        QCOMPARE(liquidadas(), marzo);

        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        escribir(w, QStringLiteral("MesImpresion"), QStringLiteral("03/2012"));
        // Printing March while its rows are within range fills registros with two receipts, the
        // baseline for the refused print.
        clic(w, QStringLiteral("ImpRecibos"));
        Pantallas::abierta(QStringLiteral("frmReporte"))->close();
        const QList<QStringList> impresos = recibos({"legajo", "monto", "montoletras"});
        QCOMPARE(impresos.size(), 2);
        // Now the settled row itself holds the excess, so printing is refused, no report window
        // opens and registros keeps the two earlier receipts.
        db().exec(QStringLiteral("update liquidaciones set monto = ? where legajo = 12"), {guardado});
        app.mensajes.clear();
        clic(w, QStringLiteral("ImpRecibos"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("No se pudo preparar la impresión.\n\n") + docente + motivo});
        QVERIFY(!Pantallas::abierta(QStringLiteral("frmReporte")));
        QCOMPARE(recibos({"legajo", "monto", "montoletras"}), impresos);
    }

    void mesTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mostrado");  // empty when the text is refused
        QTest::addColumn<int>("liquidados");
        // Digits with or without a leading zero, a three-letter or full month name in any case,
        // and the shown form itself all read as March 2012, and the box then shows "marzo/ 2012".
        QTest::newRow("03/2012") << "03/2012" << "marzo/ 2012" << 1;
        QTest::newRow("3/2012") << "3/2012" << "marzo/ 2012" << 1;
        QTest::newRow("mar 2012") << "mar 2012" << "marzo/ 2012" << 1;
        QTest::newRow("marzo 2012") << "marzo 2012" << "marzo/ 2012" << 1;
        QTest::newRow("MARZO 2012") << "MARZO 2012" << "marzo/ 2012" << 1;
        QTest::newRow("as shown") << "marzo/ 2012" << "marzo/ 2012" << 1;
        // A valid month with nothing settled shows in the box but lists no rows.
        QTest::newRow("02/2012, none settled") << "02/2012" << "febrero/ 2012" << 0;
        // "sept" is taken for septiembre.
        QTest::newRow("sept 2012") << "sept 2012" << "septiembre/ 2012" << 0;
        // Month numbers out of range, a month or a year alone, a two-digit year, two letters, an
        // unknown name and an empty text are refused.
        QTest::newRow("13/2012") << "13/2012" << "" << 0;
        QTest::newRow("00/2012") << "00/2012" << "" << 0;
        QTest::newRow("mar alone") << "mar" << "" << 0;
        QTest::newRow("year alone") << "2012" << "" << 0;
        QTest::newRow("two-digit year") << "marzo 12" << "" << 0;
        QTest::newRow("two letters") << "ma 2012" << "" << 0;
        QTest::newRow("no month") << "marzito 2012" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }

    // The settled month's box takes the month as typed in digits or words
    // and lists it; anything else is refused with a message and stays as
    // typed, never turned into another month.
    void mesTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, mostrado);
        QFETCH(int, liquidados);
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        Docentes* w = mostrarEnOficina(abrir());
        liquidar(w, QDate(2012, 3, 1));
        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        app.mensajes.clear();
        auto* caja = control<CajaMes>(w, QStringLiteral("MesImpresion"));
        // The date held before typing; a refused text must leave it unchanged.
        const QDate antes = caja->date();
        escribir(w, QStringLiteral("MesImpresion"), tecleado);
        // The box keeps the raw text until a button reads it.
        QCOMPARE(caja->text(), tecleado);
        clic(w, QStringLiteral("MuestraLiq"));
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListIncent(1)"));
        if (mostrado.isEmpty()) {
            // An empty box gets its own message; any other refused text is quoted in the message.
            QCOMPARE(app.textosMensajes(),
                     QStringList{tecleado.isEmpty()
                                     ? QStringLiteral("Escriba el mes, como 02/2026, feb 2026 o febrero 2026.")
                                     : QStringLiteral("\"%1\" no es un mes: escríbalo como 02/2026, feb 2026 o "
                                                      "febrero 2026.").arg(tecleado)});
            QCOMPARE(caja->text(), tecleado);
            QCOMPARE(caja->date(), antes);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(caja));
        } else {
            QVERIFY(app.mensajes.isEmpty());
            QCOMPARE(caja->text(), mostrado);
        }
        QCOMPARE(lista->topLevelItemCount(), liquidados);
    }

    // The month to settle is read the same way: a refused text settles nothing.
    void mesALiquidarTecleado()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        Docentes* w = mostrarEnOficina(abrir());
        clic(w, QStringLiteral("OpcionIncentivo(1)"));
        // "feb" without a year is refused and nothing is settled.
        escribir(w, QStringLiteral("MesLiquidar"), QStringLiteral("feb"));
        clic(w, QStringLiteral("GenerarLq"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"\"feb\" no es un mes: escríbalo como 02/2026, feb 2026 o febrero 2026."});
        QVERIFY(liquidadas().isEmpty());
        app.mensajes.clear();
        escribir(w, QStringLiteral("MesLiquidar"), QStringLiteral("feb 2012"));
        clic(w, QStringLiteral("GenerarLq"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha realizado la liquidacion satisfactoriamente"});
        // The settlement box's display keeps two spaces before the year.
        QCOMPARE(control<CajaMes>(w, QStringLiteral("MesLiquidar"))->text(), QStringLiteral("febrero/  2012"));
        QCOMPARE(liquidadas().value(0).value(1), QStringLiteral("2012-02-01"));
    }

    void mesEnLosAnios_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("aviso");  // empty when the month is taken
        QTest::addColumn<QDate>("periodo");
        // Years 1900 to 2100 inclusive are taken; the message quotes the text as typed.
        const QString fuera = QStringLiteral("El mes %1 no es válido: el año debe estar entre 1900 y 2100.");
        // Both edges of the range: 12/1899 and 01/2101 refused, 01/1900 and diciembre 2100 taken.
        // A malformed or empty text gets the reading message instead of the range one.
        const struct {
            const char* tecleado;
            QString aviso;
            QDate periodo;
        } meses[] = {{"02/1800", fuera.arg("02/1800"), {}},
                     {"feb 1800", fuera.arg("feb 1800"), {}},
                     {"12/1899", fuera.arg("12/1899"), {}},
                     {"01/1900", {}, QDate(1900, 1, 1)},
                     {"diciembre 2100", {}, QDate(2100, 12, 1)},
                     {"01/2101", fuera.arg("01/2101"), {}},
                     {"04/2012", {}, QDate(2012, 4, 1)},
                     {"13/2012", "\"13/2012\" no es un mes: escríbalo como 02/2026, feb 2026 o febrero 2026.", {}},
                     {"", "Escriba el mes, como 02/2026, feb 2026 o febrero 2026.", {}}};
        // Nine cases for each of listing, printing and settling give 27 rows.
        for (const char* boton : {"MuestraLiq", "ImpRecibos", "GenerarLq"}) {
            for (const auto& m : meses)
                QTest::addRow("%s %s", boton, m.tecleado) << boton << m.tecleado << m.aviso << m.periodo;
        }
    }

    // Each button of the month boxes takes the years a date box takes and
    // no other: a month outside them is refused under "Atención", the box
    // keeps it as typed and the focus, and nothing is listed, printed or
    // settled; a month inside them is used.
    void mesEnLosAnios()
    {
        QFETCH(QString, boton);
        QFETCH(QString, tecleado);
        QFETCH(QString, aviso);
        QFETCH(QDate, periodo);
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 100);
        Docentes* w = mostrarEnOficina(abrir());
        const bool liquidando = boton == QLatin1String("GenerarLq");
        // The months to show or print are settled; the one to settle is not.
        for (const QDate& mes : {QDate(2012, 3, 1), QDate(1900, 1, 1), QDate(2100, 12, 1), QDate(2012, 4, 1)}) {
            if (!liquidando || mes == QDate(2012, 3, 1))
                liquidar(w, mes);
        }
        const QString nombreCaja = liquidando ? QStringLiteral("MesLiquidar") : QStringLiteral("MesImpresion");
        auto* caja = control<CajaMes>(w, nombreCaja);
        auto* lista = control<ListaReporte>(w, QStringLiteral("ListIncent(1)"));
        // Printing and listing March first leaves a filled list and registros, so a refusal can be
        // seen to leave both unchanged.
        if (!liquidando) {
            // What the panel shows and the print table holds beforehand: March.
            clic(w, QStringLiteral("OpcionIncentivo(2)"));
            caja->setDate(QDate(2012, 3, 1));
            clic(w, QStringLiteral("ImpRecibos"));
            Pantallas::abierta(QStringLiteral("frmReporte"))->close();
            clic(w, QStringLiteral("MuestraLiq"));
        }
        const QList<QStringList> liquidadasAntes = liquidadas();
        const QList<QStringList> recibosAntes = recibos({"legajo", "mesliquidado"});
        const QStringList listaAntes = columna(lista, 2);
        app.mensajes.clear();

        escribir(w, nombreCaja, tecleado);
        clic(w, boton);
        if (!aviso.isEmpty()) {
            QCOMPARE(app.textosMensajes(), QStringList{aviso});
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(caja));
            QCOMPARE(caja->text(), tecleado);
            QVERIFY(!Pantallas::abierta(QStringLiteral("frmReporte")));
            QCOMPARE(liquidadas(), liquidadasAntes);
            QCOMPARE(recibos({"legajo", "mesliquidado"}), recibosAntes);
            QCOMPARE(columna(lista, 2), listaAntes);
            return;
        }
        // The period's month name, " / " and the year; the list drops the space after the slash,
        // registros keeps it.
        const QString mes = NombreMes(periodo.month()) + QStringLiteral(" / ") + QString::number(periodo.year());
        if (boton == QLatin1String("MuestraLiq")) {
            QVERIFY(app.mensajes.isEmpty());
            QCOMPARE(columna(lista, 2), QStringList{QString(mes).replace(QStringLiteral(" / "), QStringLiteral(" /"))});
        } else if (boton == QLatin1String("ImpRecibos")) {
            QVERIFY(app.mensajes.isEmpty());
            QVERIFY(Pantallas::abierta(QStringLiteral("frmReporte")));
            QCOMPARE(recibos({"legajo", "mesliquidado"}), QList<QStringList>({{"12", mes}}));
        } else {
            QCOMPARE(app.textosMensajes(), QStringList{"Se ha realizado la liquidacion satisfactoriamente"});
            QCOMPARE(filasConsulta(QStringLiteral("select legajo from liquidaciones where periodoLiquidado = ?"),
                                   {periodo}, {"legajo"}),
                     QList<QStringList>{{"12"}});
        }
    }

    // The calendar of a month box offers only those years.
    void calendarioEnLosAnios()
    {
        AppTemporal app;
        Docentes* w = mostrarEnOficina(abrir());
        for (const char* nombre : {"MesImpresion", "MesLiquidar"}) {
            auto* caja = control<CajaMes>(w, QString::fromLatin1(nombre));
            // The first action on a CajaMes opens its calendar, found as a child widget.
            caja->actions().first()->trigger();
            auto* calendario = caja->findChild<QCalendarWidget*>();
            QVERIFY(calendario && calendario->isVisible());
            // The calendar's range matches the years the month buttons take, 1 January 1900 to 31
            // December 2100.
            QCOMPARE(calendario->minimumDate(), QDate(1900, 1, 1));
            QCOMPARE(calendario->maximumDate(), QDate(2100, 12, 31));
            calendario->hide();
        }
    }

    void vacia()
    {
        AppTemporal app;
        Docentes* w = abrir();
        liquidar(w, QDate(2012, 3, 1));
        // With no roster rows, settling says so and writes nothing.
        QCOMPARE(app.textosMensajes(), QStringList{"No hay docentes para liquidar"});
        QVERIFY(liquidadas().isEmpty());
    }

    // Settling a month again asks first; No keeps it, Yes replaces it whole
    // with the current roster.
    void reliquidar()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 100);
        enNomina(30, QStringLiteral("ACOSTA"), QStringLiteral("Luz"), 200);
        Docentes* w = abrir();
        liquidar(w, QDate(2012, 3, 1));
        liquidar(w, QDate(2012, 4, 1));
        // After March and April are settled the roster changes: legajo 30 leaves and 12 goes to
        // 150.
        db().exec(QStringLiteral("delete from docentealiq where legajo = 30"));
        db().exec(QStringLiteral("update docentealiq set monto = 150 where legajo = 12"));
        const QList<QStringList> antes = liquidadas();

        app.mensajes.clear();
        app.respuestas << QMessageBox::No;
        // Settling March again, any day in it, asks first; No keeps all four rows.
        liquidar(w, QDate(2012, 3, 9));
        QCOMPARE(app.textosMensajes(), QStringList{"Ya existen periodos de esa liquidacion. ¿Desea Sobreescribirlas?"});
        QCOMPARE(liquidadas(), antes);

        app.mensajes.clear();
        app.respuestas << QMessageBox::Yes;
        liquidar(w, QDate(2012, 3, 9));
        QCOMPARE(app.textosMensajes(), QStringList({"Ya existen periodos de esa liquidacion. ¿Desea Sobreescribirlas?",
                                                    "Se han modificado las liquidaciones existentes"}));
        const QList<QStringList> despues = liquidadas();
        QCOMPARE(despues.size(), 3);
        // Yes replaces March whole: only legajo 12 at 150, legajo 30's March row gone, and April's
        // two rows untouched.
        QCOMPARE(despues.at(0).mid(0, 4), QStringList({"12", "2012-03-01", "2012-04-05", "150"}));
        QCOMPARE(despues.mid(1), antes.mid(2));

        // An empty roster re-settles the month to nothing, and says so.
        db().exec(QStringLiteral("delete from docentealiq"));
        app.respuestas << QMessageBox::Yes;
        liquidar(w, QDate(2012, 4, 1));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se han modificado las liquidaciones existentes"));
        QCOMPARE(liquidadas().size(), 1);
    }

    // A write refused halfway keeps the month's old rows and says so.
    void fallaConservaElMes()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 100);
        Docentes* w = abrir();
        liquidar(w, QDate(2012, 3, 1));
        const QList<QStringList> antes = liquidadas();
        enNomina(30, QStringLiteral("ACOSTA"), QStringLiteral("Luz"), 200);
        // An SQLite trigger aborts the insert for legajo 30, so the replacement fails partway
        // through the month.
        db().exec(QStringLiteral("create trigger falla before insert on liquidaciones when new.legajo = 30 "
                                 "begin select raise(abort, 'disco lleno'); end"));
        app.mensajes.clear();
        app.respuestas << QMessageBox::Yes;
        liquidar(w, QDate(2012, 3, 1));
        // Two messages: the overwrite question and the failure notice, shown as critical.
        QCOMPARE(app.mensajes.size(), 2);
        QVERIFY(app.mensajes.last().texto.startsWith(
            QStringLiteral("No se pudo realizar la liquidación; las liquidaciones del mes quedan como estaban.")));
        QCOMPARE(app.mensajes.last().icono, QMessageBox::Critical);
        // The month's rows are those from before the attempt, whatever was written before the
        // abort.
        QCOMPARE(liquidadas(), antes);
    }

    // Every receipt row holds its settled row's values as they are stored,
    // the amount and the settlement date included; only the month is
    // written out and the section given by its name.
    void recibosCopianLoGuardado()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        enNomina(7, QStringLiteral("CASTRO"), QStringLiteral("Eva"), 1000);
        enNomina(30, QStringLiteral("ACOSTA"), QStringLiteral("Luz"), QVariant());
        Docentes* w = mostrarEnOficina(abrir());
        liquidar(w, QDate(2012, 3, 1));
        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        escribir(w, QStringLiteral("MesImpresion"), QStringLiteral("03/2012"));
        clic(w, QStringLiteral("ImpRecibos"));

        const QStringList liquidadas = db().columns(QStringLiteral("liquidaciones"));
        const QStringList impresas = Module1::BaseImpresion.columns(QStringLiteral("registros"));
        Recordset liquidada(db());
        liquidada.openQuery(QStringLiteral("select * from liquidaciones order by legajo"));
        Recordset recibo(Module1::BaseImpresion);
        recibo.openQuery(QStringLiteral("select * from registros order by legajo"));
        QCOMPARE(recibo.recordCount(), 3);
        // Both sides are ordered by legajo and move together. Column n of liquidaciones meets
        // column n + 1 of registros, past its leading id, which rests on the order tablasEnSuOrden
        // checks.
        for (; !liquidada.eof(); liquidada.moveNext(), recibo.moveNext()) {
            for (int n = 0; n < liquidadas.size(); ++n) {
                const QVariant impreso = recibo.field(impresas.at(n + 1)).value();
                // Only two values differ: the period written out as "Marzo / 2012" and the coded
                // section "S | Secundaria" given by its name; every other field must compare
                // equal.
                if (liquidadas.at(n) == QLatin1String("periodoLiquidado"))
                    QCOMPARE(impreso.toString(), QStringLiteral("Marzo / 2012"));
                else if (liquidadas.at(n) == QLatin1String("seccion"))
                    QCOMPARE(impreso.toString(), QStringLiteral("Secundaria"));
                else
                    QVERIFY2(impreso == liquidada.field(n).value(), qPrintable(liquidadas.at(n)));
            }
        }
        // Amount and settlement date stay in stored form, 1234.5 and 2012-04-05, not formatted.
        QCOMPARE(filasImpresion(QStringLiteral("select legajo, monto, fechaliquidacion from registros order by legajo"),
                                {"legajo", "monto", "fechaliquidacion"}),
                 QList<QStringList>({{"7", "1000", "2012-04-05"}, {"12", "1234.5", "2012-04-05"}, {"30", "", "2012-04-05"}}));
    }

    // The receipt prints as it did when the print table held the amount and
    // the date written out: the template shipped then, laid out on those
    // texts, gives the same pages, each text in the same place, as the
    // receipts printed now; with the longest names and the largest amounts.
    void reciboComoAntes()
    {
        AppTemporal app;
        // A long institution name, with the long names and largest amounts below, stresses the
        // layout.
        db().exec(QStringLiteral("update Licencia set nombreinstitucion = ?"),
                  {QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»")});
        const struct {
            qint64 legajo;
            const char* apellido;
            const char* nombres;
            const char* monto;    // as typed
            const char* impreso;  // as the print table held it
        } docentes[] = {
            {101, "ECHEVERRÍA SANTAMARÍA DE LOS ÁNGELES", "María Florencia Guadalupe", "99.999.999.999,99",
             "99.999.999.999,99"},
            {102, "BUSTAMANTE ECHEVERRÍA DE LA SANTÍSIMA", "María de los Ángeles", "99.999.999.999",
             "99.999.999.999,00"},
            {103, "ACOSTA", "Luz", "0,01", "0,01"},
            {104, "PAZ", "Eva", "", ""},
        };
        for (const auto& d : docentes) {
            // Each amount is read and stored through Moneda as a typed one would be; the empty one
            // reads as none and stays null.
            const auto importe = Moneda::leerImporte(QString::fromUtf8(d.monto));
            enNomina(d.legajo, QString::fromUtf8(d.apellido), QString::fromUtf8(d.nombres),
                     importe ? Moneda::valorGuardado(*importe) : QVariant());
        }
        Docentes* w = mostrarEnOficina(abrir());
        clic(w, QStringLiteral("OpcionIncentivo(1)"));
        escribir(w, QStringLiteral("MesLiquidar"), QStringLiteral("09/2026"));
        control<QDateEdit>(w, QStringLiteral("DTPicker2"))->setDate(QDate(2026, 10, 5));
        escribir(w, QStringLiteral("Domicilio"),
                 QStringLiteral("Avenida Presidente Hipólito Yrigoyen 1450 (8415) Ñorquinco"));
        clic(w, QStringLiteral("GenerarLq"));
        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        escribir(w, QStringLiteral("MesImpresion"), QStringLiteral("09/2026"));
        clic(w, QStringLiteral("ImpRecibos"));
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana);
        const Informe::Documento& ahora = ventana->documento();
        QVERIFY2(ahora.problemas.isEmpty(), qPrintable(ahora.problemas.join('\n')));
        // Four teachers, one page each.
        QCOMPARE(ahora.paginas.size(), 4);
        // Pages follow surname order, so the third page is legajo 101's, with the largest amount.
        const QString todo = ahora.paginas.at(2).textosPlanos().join(QLatin1Char(' '));
        QVERIFY(todo.contains(QStringLiteral("Recibí la suma de $ 99.999.999.999,99 (pesos")));
        QVERIFY(todo.contains(QStringLiteral("Fecha de liquidación: 05/10/2026")));

        // registros is rewritten to hold the amount and the date as text already written out, the
        // form data/Incentivo_anterior.rpt prints as it is.
        for (const auto& d : docentes)
            Module1::BaseImpresion.exec(
                QStringLiteral("update registros set monto = ?, fechaliquidacion = ? where legajo = ?"),
                {*d.impreso ? QVariant(QString::fromUtf8(d.impreso)) : QVariant(), QStringLiteral("05/10/2026"),
                 d.legajo});
        Informe::Contexto contexto;
        contexto.carpetaImagenes = CarpetaReportes();
        const Informe::Documento antes =
            Informe::generarInforme(QFINDTESTDATA("data/Incentivo_anterior.rpt"), Module1::BaseImpresion, contexto);
        QVERIFY2(antes.problemas.isEmpty(), qPrintable(antes.problemas.join('\n')));
        // Every piece's place, size, font and text must match line for line.
        QCOMPARE(modelo(ahora), modelo(antes));
    }

    void plantillaAnterior_data()
    {
        QTest::addColumn<QByteArray>("cambio");
        QTest::addColumn<bool>("reemplazada");
        QTest::newRow("as shipped") << QByteArray() << true;
        // An appended comment makes the school's copy differ from the data template.
        QTest::newRow("edited by the school") << QByteArray("<!-- firma la directora -->\n") << false;
    }

    // A school's copy of the receipt template as an earlier version shipped
    // it, which printed the amount and the date as the table gave them, is
    // replaced at start-up, and its receipts read as they did; a copy the
    // school edited is kept as it is.
    void plantillaAnterior()
    {
        QFETCH(QByteArray, cambio);
        QFETCH(bool, reemplazada);
        AppTemporal app;
        QFile anterior(QFINDTESTDATA("data/Incentivo_anterior.rpt"));
        QVERIFY(anterior.open(QIODevice::ReadOnly));
        // The school's copy is the data template plus the row's change, written as Incentivo.rpt
        // in the report folder.
        const QByteArray escuela = anterior.readAll() + cambio;
        QFile copia(CarpetaReportes() + QStringLiteral("/Incentivo.rpt"));
        QVERIFY(copia.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copia.write(escuela);
        copia.close();

        // The as-shipped copy must come out equal to the program's resource template, while the
        // edited copy stays byte for byte as written.
        InstalarPlantillas();
        QVERIFY(copia.open(QIODevice::ReadOnly));
        const QByteArray instalada = copia.readAll();
        copia.close();
        if (!reemplazada) {
            QCOMPARE(instalada, escuela);
            return;
        }
        QFile programa(QStringLiteral(":/Reportes/Incentivo.rpt"));
        QVERIFY(programa.open(QIODevice::ReadOnly));
        // The installed file equals :/Reportes/Incentivo.rpt byte for byte.
        QCOMPARE(instalada, programa.readAll());
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1000);
        Docentes* w = mostrarEnOficina(abrir());
        liquidar(w, QDate(2012, 3, 1));
        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        escribir(w, QStringLiteral("MesImpresion"), QStringLiteral("03/2012"));
        clic(w, QStringLiteral("ImpRecibos"));
        const QString textos = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"))
                                   ->documento()
                                   .paginas.value(0)
                                   .textosPlanos()
                                   .join(QLatin1Char(' '));
        // The installed template prints the amount formatted and the date as dd/MM/yyyy, twice on
        // the page.
        QCOMPARE(textos.count(QStringLiteral("Recibí la suma de $ 1.000,00 (pesos UN MIL)")), 2);
        QCOMPARE(textos.count(QStringLiteral("Fecha de liquidación: 05/04/2012")), 2);
    }

    // The receipts of the chosen month replace the last print's, one per
    // settled teacher, and lay out one page each with both halves.
    void recibosDelMes()
    {
        AppTemporal app;
        enNomina(12, QStringLiteral("BRAVO"), QStringLiteral("Juan"), 1234.5);
        enNomina(30, QStringLiteral("ACOSTA"), QStringLiteral("Luz"), QVariant());
        Docentes* w = abrir();
        liquidar(w, QDate(2012, 3, 1));
        enNomina(7, QStringLiteral("CASTRO"), QStringLiteral("Eva"), 500);
        // Legajo 7 gets a typed section with no code and is settled only in May.
        db().exec(QStringLiteral("update docentealiq set seccion = 'Turno noche' where legajo = 7"));
        liquidar(w, QDate(2012, 5, 1));

        clic(w, QStringLiteral("OpcionIncentivo(2)"));
        control<CajaMes>(w, QStringLiteral("MesImpresion"))->setDate(QDate(2012, 5, 20));
        // May was settled with the roster of three: 12, 30 and 7.
        clic(w, QStringLiteral("ImpRecibos"));
        QCOMPARE(recibos({"legajo"}).size(), 3);
        // The section by its name; a typed one as typed.
        QCOMPARE(recibos({"seccion"}),
                 QList<QStringList>({{"Secundaria"}, {"Secundaria"}, {"Turno noche"}}));
        Pantallas::abierta(QStringLiteral("frmReporte"))->close();

        // Printing March replaces May's three rows with March's two.
        control<CajaMes>(w, QStringLiteral("MesImpresion"))->setDate(QDate(2012, 3, 20));
        clic(w, QStringLiteral("ImpRecibos"));
        QCOMPARE(TipoReporte, QStringLiteral("IncentDocen"));
        QCOMPARE(recibos({"legajo", "apellido", "monto", "mesliquidado", "fechaliquidacion", "montoletras",
                          "domicilioinst", "cuil"}),
                 QList<QStringList>({{"12", "BRAVO", "1234.5", "Marzo / 2012", "2012-04-05",
                                      "UN MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA CENTAVOS",
                                      "San Martín 120 (5000) Córdoba", "20-20111222-3"},
                                     {"30", "ACOSTA", "", "Marzo / 2012", "2012-04-05", "", "San Martín 120 (5000) Córdoba",
                                      "20-20111222-3"}}));
        QCOMPARE(recibos({"id"}).size(), 2);

        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana);
        const Informe::Documento& documento = ventana->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        // Two receipts, two pages.
        QCOMPARE(documento.paginas.size(), 2);
        // Sorted by surname: ACOSTA first.
        const QStringList primera = documento.paginas.at(0).textosPlanos();
        QVERIFY(primera.join(' ').contains(QStringLiteral("Docente: ACOSTA, Luz")));
        QCOMPARE(primera.join(' ').count(QStringLiteral("Sección Secundaria")), 2);
        // No page shows the section code prefix.
        QVERIFY(!primera.join(' ').contains(QStringLiteral("S | ")));
        const QStringList textos = documento.paginas.at(1).textosPlanos();
        QCOMPARE(textos.join(' ').count(QStringLiteral(
                     "Recibí la suma de $ 1.234,50 (pesos UN MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA CENTAVOS) "
                     "en concepto de Incentivo Docente correspondiente al mes de Marzo / 2012.")),
                 2);
        for (const char* esperado : {"ORIGINAL – para la institución", "DUPLICADO – para el docente",
                                     "Fecha de liquidación: 05/04/2012", "San Martín 120 (5000) Córdoba", "Firma",
                                     "Aclaración"})
            QVERIFY2(textos.contains(QString::fromUtf8(esperado)), esperado);
        // Each recorte is null, so no text on any page is clipped.
        for (const Informe::Pagina& pagina : documento.paginas) {
            for (const Informe::TextoEnPagina& t : pagina.textos)
                QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        }
        Pantallas::abierta(QStringLiteral("frmReporte"))->close();

        // A month never settled prints no receipt and says so on the page.
        control<CajaMes>(w, QStringLiteral("MesImpresion"))->setDate(QDate(2012, 8, 1));
        clic(w, QStringLiteral("ImpRecibos"));
        QVERIFY(recibos({"legajo"}).isEmpty());
        ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(ventana->documento().paginas.value(0).textosPlanos().contains(QStringLiteral("Sin recibos para el mes")));
    }
};

KOLMO_TEST_MAIN(PruebasIncentivos)
#include "tst_incentivos.moc"
