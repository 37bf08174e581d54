/*
 * Checks printed school documents end to end. Each test first fills the print tables through
 * insertar, vaciar, reptit or the ImprParte writers, and sets the school's name, address and logo
 * with escuela. It then lays a report template out with imprimir and inspects the returned
 * Documento. The checks read the pages' plain texts with their rectangles and fonts, along with
 * boxes, lines, marks and images. They assert phrase counts, positions against fixed thresholds,
 * and that no text carries a recorte. Data-driven tests repeat the same steps for each row and
 * pass the row tag along, so each row's saved PDF gets its own file name.
 */
#include "support/Fixture.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/report/Composicion.h"
#include "common/report/Instalacion.h"
#include "common/report/Pintor.h"
#include "asistencia/ImprParte.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

using namespace Informe;

namespace {

// The longest realistic values: a 55-character school name and 60-character names.
const QString Escuela = QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»");
// Used as the institution's address in two places: Module1::DomicilioInstitucion and the receipt
// row's domicilioinst column.
const QString Domicilio = QStringLiteral("Avenida Presidente Hipólito Yrigoyen 1450 (8415) Ñorquinco");
// Used wherever a name must wrap or fit whole; documentacionAdeudada checks that its wrapped
// pieces, joined with spaces, rebuild exactly this string.
const QString NombreLargo = QStringLiteral("ECHEVERRÍA SANTAMARÍA DE LOS ÁNGELES, María Florencia Guadalupe");

// Inserts one row with one bound '?' per map entry. QVariantMap iterates in key order, and the
// column names, placeholders and values are all built in that same loop, so they stay aligned
// position by position.
void insertar(const QString& tabla, const QVariantMap& valores)
{
    QStringList columnas;
    QStringList marcas;
    QVariantList datos;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        columnas << Database::quoted(it.key());
        marcas << QStringLiteral("?");
        datos << it.value();
    }
    // Table and column names go through Database::quoted, while values travel as bound parameters,
    // so texts with accents or quotes are passed as they are.
    Module1::BaseImpresion.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                                    .arg(Database::quoted(tabla), columnas.join(','), marcas.join(',')),
                                datos);
}

// Deletes every row of the table, so rows left by an earlier step do not reach the layout of the
// next one.
void vaciar(const QString& tabla)
{
    Module1::BaseImpresion.exec(QStringLiteral("delete from %1").arg(Database::quoted(tabla)));
}

// The school as every document reads it, with or without its logo in place.
void escuela(bool conLogo)
{
    // Writes to BaseDatos rather than BaseImpresion, and sets the same name and locality on every
    // Licencia row.
    Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion=?, localidad=?"),
                            {Escuela, QStringLiteral("Ñorquinco")});
    Module1::DomicilioInstitucion = Domicilio;
    const QString logo = CarpetaReportes() + QStringLiteral("/logo.png");
    // The logo is removed first, so a logo saved by an earlier test or data row cannot show up in
    // a run that wants none. The remove call simply returns false when there is no file.
    QFile::remove(logo);
    if (conLogo) {
        // Any valid image serves here, since the tests check only whether and where a logo image
        // appears, not what it shows.
        QImage imagen(200, 200, QImage::Format_RGB32);
        imagen.fill(QColor(20, 60, 140));
        // On a failed save, QVERIFY records the failure and returns from escuela itself, not from
        // the calling test.
        QVERIFY(imagen.save(logo));
    }
}

// Lays the key's template out on the print tables as they are; with KOLMO_PDF
// naming a folder, also writes the PDF there to be looked at.
Documento imprimir(const QString& clave, const QString& caso = QString())
{
    Contexto contexto;
    // The date is fixed at 18 November 2026, so any date the template takes from the context is
    // the same on every run.
    contexto.fecha = QDate(2026, 11, 18);
    contexto.carpetaImagenes = CarpetaReportes();
    // The key is mapped to a template file through PlantillaDeReporte inside CarpetaReportes. The
    // data comes from Module1::BaseImpresion, which is why every test fills that database's tables
    // before calling.
    Documento doc = generarInforme(CarpetaReportes() + QLatin1Char('/') + PlantillaDeReporte(clave),
                                   Module1::BaseImpresion, contexto);
    // The PDF is only for looking at; tests check the returned Documento whether or not the
    // variable is set. The caso suffix keeps rows apart, e.g. IncentDocen followed by the tag 'con
    // monto y logo'.
    const QString carpeta = qEnvironmentVariable("KOLMO_PDF");
    if (!carpeta.isEmpty())
        escribirPdf(doc, QDir(carpeta).filePath(clave + caso + QStringLiteral(".pdf")));
    return doc;
}

// Joins a page's plain texts with newlines, so a phrase split across two texts matches only after
// the caller applies simplified().
QString todo(const Pagina& pagina)
{
    return pagina.textosPlanos().join(QLatin1Char('\n'));
}

// Joins every page's text, with a newline between pages, for checks over the whole document.
QString todo(const Documento& doc)
{
    QStringList paginas;
    for (const Pagina& p : doc.paginas)
        paginas << todo(p);
    return paginas.join(QLatin1Char('\n'));
}

// Collects, from every page, the texts whose recorte is not null. Tests require the list to be
// empty and print it when it is not.
QStringList recortados(const Documento& doc)
{
    QStringList cortados;
    for (const Pagina& p : doc.paginas) {
        for (const TextoEnPagina& t : p.textos) {
            if (!t.recorte.isNull())
                cortados << t.texto;
        }
    }
    return cortados;
}

// Returns the first text on the page equal to texto, or nullptr when none matches; any later equal
// texts are ignored.
const TextoEnPagina* buscar(const Pagina& pagina, const QString& texto)
{
    for (const TextoEnPagina& t : pagina.textos) {
        if (t.texto == texto)
            return &t;
    }
    return nullptr;
}


// Replaces the reptit table's contents with a single row whose Dato0, Dato1, … columns take the
// list items in order. For example, nine items fill Dato0 to Dato8. Empty items are still written,
// as empty strings.
void reptit(const QStringList& datos)
{
    vaciar(QStringLiteral("reptit"));
    QVariantMap fila;
    for (int i = 0; i < datos.size(); ++i)
        fila.insert(QStringLiteral("Dato%1").arg(i), datos.at(i));
    insertar(QStringLiteral("reptit"), fila);
}

}

// Each private slot is one Qt Test case; a slot with a matching _data slot runs once per data row
// and reads that row with QFETCH.
class PruebasDocumentos : public QObject {
    Q_OBJECT

private slots:
    // Amount and logo vary together rather than separately: one paid receipt with a logo, and one
    // void receipt with neither amount nor logo.
    void reciboDeIncentivo_data()
    {
        QTest::addColumn<QString>("monto");
        QTest::addColumn<QString>("letras");
        QTest::addColumn<bool>("conLogo");
        // The amount 1234.5 is expected to print as 1.234,50, with a dot grouping thousands and a
        // comma before the decimals.
        QTest::newRow("con monto y logo") << "1234.5" << "UN MIL DOSCIENTOS TREINTA Y CUATRO CON CINCUENTA CENTAVOS" << true;
        QTest::newRow("sin monto ni logo") << "" << "" << false;
    }

    // A teacher without an amount gets a void receipt that cannot be signed
    // as a payment.
    void reciboDeIncentivo()
    {
        QFETCH(QString, monto);
        QFETCH(QString, letras);
        QFETCH(bool, conLogo);
        AppTemporal app;
        escuela(conLogo);
        vaciar(QStringLiteral("registros"));
        // Only one registros row is inserted, yet the checks below expect each receipt line twice
        // on the single page.
        insertar(QStringLiteral("registros"),
                 {{"legajo", 30}, {"apellido", "ECHEVERRÍA SANTAMARÍA DE LOS ÁNGELES"}, {"nombres", "María Florencia"},
                  {"dni", "30111222"}, {"monto", monto}, {"cuil", "27-30111222-4"}, {"cargo", "Profesor/a"},
                  {"seccion", "Secundaria Superior"}, {"mesliquidado", "Marzo / 2026"},
                  {"fechaliquidacion", QDate(2026, 4, 5)}, {"montoletras", letras}, {"domicilioinst", Domicilio}});
        const Documento doc = imprimir(QStringLiteral("IncentDocen"), QTest::currentDataTag());
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), 1);
        const Pagina& hoja = doc.paginas.first();
        const QString texto = todo(hoja);
        const bool pago = !monto.isEmpty();
        // With an amount, the page must show two payment sentences and no void notice; without
        // one, two void notices. The liquidation date and the teacher line appear twice in both
        // cases.
        QCOMPARE(texto.count(QStringLiteral("SIN MONTO – no válido")), pago ? 0 : 2);
        QCOMPARE(texto.count(QStringLiteral("Recibí la suma de $ 1.234,50 (pesos")), pago ? 2 : 0);
        QCOMPARE(texto.count(QStringLiteral("Fecha de liquidación: 05/04/2026")), 2);
        // Guards against an empty amount leaving the bare '$ (pesos' wording on the page.
        QCOMPARE(texto.contains(QStringLiteral("$ (pesos")), false);
        // Signature and clarification captions are counted as whole texts, not substrings, and
        // must be absent on a void receipt.
        QCOMPARE(hoja.textosPlanos().count(QStringLiteral("Firma")), pago ? 2 : 0);
        QCOMPARE(hoja.textosPlanos().count(QStringLiteral("Aclaración")), pago ? 2 : 0);
        QCOMPARE(texto.count(QStringLiteral("Docente: ECHEVERRÍA")), 2);
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
        // The heading takes the logo's place when there is none.
        const TextoEnPagina* nombre = buscar(hoja, Escuela);
        QVERIFY(nombre);
        // The school name starts left of 20 + 5 only without a logo; with a logo it must begin
        // further right.
        QCOMPARE(nombre->rect.left() < 20 + 5, !conLogo);
        // Two images with a logo, one per copy of the receipt on the page; none without.
        QCOMPARE(hoja.imagenes.size(), conLogo ? 2 : 0);
    }

    void constancias_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("asignacion");
        QTest::newRow("alumno regular") << "Constancia de Alumno Regular" << false;
        QTest::newRow("salario familiar") << "Constancia de Salario Familiar" << true;
    }

    // Only the family-allowance certificate states its purpose.
    void constancias()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, asignacion);
        AppTemporal app;
        escuela(false);
        // Nine items fill Dato0 to Dato8, with the title last, in Dato8. The date item must
        // reappear in the closing sentence checked below.
        reptit({QStringLiteral("Quien corresponda"), QStringLiteral("ECHEVERRÍA SANTAMARÍA DE LOS ÁNGELES"),
                QStringLiteral("María Florencia Guadalupe"), QStringLiteral("45111222"),
                QStringLiteral("3° Año A - Ciclo Básico"), QStringLiteral("Secretaria del Nivel Secundario"),
                QStringLiteral("18 de Noviembre de 2026"), QStringLiteral("Graciela Beatriz Fernández"), titulo});
        const Documento doc = imprimir(QStringLiteral("Constancias"), QTest::currentDataTag());
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), 1);
        // simplified() turns the newlines between texts into single spaces, so a sentence wrapped
        // over several lines still matches as one phrase.
        const QString texto = todo(doc).simplified();
        QCOMPARE(texto.count(QStringLiteral("Se hace constar que ECHEVERRÍA")), 1);
        // The purpose sentence must appear exactly when the row's flag marks the family-allowance
        // title.
        QCOMPARE(texto.contains(QStringLiteral(
                     "a los efectos de ser presentada para la percepción de la asignación familiar por escolaridad.")),
                 asignacion);
        QVERIFY(texto.contains(QStringLiteral("se extiende la presente el 18 de Noviembre de 2026.")));
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
    }

    // A course whose roll was not taken reads "Parte", "Sin", "Imprimir":
    // one merged cell, not three.
    void parteGeneral()
    {
        AppTemporal app;
        escuela(true);
        ImprParte::General g;
        g.cursos << ImprParte::CursoParte{"1A", "1° Año A - Ciclo Básico Común", "50", "47", "3"}
                 << ImprParte::CursoParte{"2B", "2° Año B - Ciclo Básico Común", "Parte", "Sin", "Imprimir"}
                 << ImprParte::CursoParte{"3C", "3° Año C - Ciclo Orientado", "32", "30", "2"};
        g.fecha = QStringLiteral("Miércoles 18 de Noviembre de 2026");
        g.nombre = QStringLiteral("Turno Mañana");
        g.alumnos = QStringLiteral("82");
        g.presentes = QStringLiteral("77");
        g.ausentes = QStringLiteral("5");
        // Stores g in the print database, where the ParteG template then reads it.
        ImprParte::escribirGeneral(Module1::BaseImpresion, g);
        const Documento doc = imprimir(QStringLiteral("ParteG"));
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        const Pagina& hoja = doc.paginas.first();
        const QStringList textos = hoja.textosPlanos();
        QCOMPARE(textos.count(QStringLiteral("Parte sin imprimir")), 1);
        for (const char* suelto : {"Parte", "Sin", "Imprimir"})
            QVERIFY2(!textos.contains(QString::fromUtf8(suelto)), suelto);
        // Figures from the other courses and the day's totals are checked as whole texts, so they
        // must still print on their own.
        for (const char* cifra : {"50", "47", "32", "30", "82", "77"})
            QVERIFY2(textos.contains(QString::fromUtf8(cifra)), cifra);
        // The QCOMPARE above returns from the test on failure, so by this point exactly one such
        // text exists and celda is not null.
        const TextoEnPagina* celda = buscar(hoja, QStringLiteral("Parte sin imprimir"));
        QVERIFY(celda->rect.width() > 60);
        QVERIFY(celda->fuente.cursiva);
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
    }

    // The numbered lines of absent and late students end at the last name.
    void parteDiario()
    {
        AppTemporal app;
        escuela(false);
        ImprParte::Diario d;
        d.curso = QStringLiteral("3° Año C - Ciclo Orientado");
        d.fecha = QStringLiteral("Miércoles 18 de Noviembre de 2026");
        d.preceptor = QStringLiteral("Graciela Beatriz Fernández");
        d.total = QStringLiteral("32");
        d.presentes = QStringLiteral("29");
        d.ausentes = QStringLiteral("3");
        // Three absent students, the first with the longest name, and one late student.
        d.ausentesNombres << NombreLargo << QStringLiteral("BRAVO, Juan") << QStringLiteral("CASTRO, Eva");
        d.tardesNombres << QStringLiteral("DÍAZ, Ana");
        ImprParte::escribirDiario(Module1::BaseImpresion, d);
        const Documento doc = imprimir(QStringLiteral("ParteD"));
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        const QStringList textos = doc.paginas.first().textosPlanos();
        // '1.' appears twice because both the absent list and the late list open with it; '2.' and
        // '3.' belong only to the three absent names.
        QCOMPARE(textos.count(QStringLiteral("1.")), 2);
        QCOMPARE(textos.count(QStringLiteral("2.")), 1);
        QCOMPARE(textos.count(QStringLiteral("3.")), 1);
        // No line may be numbered beyond the names given, such as 4., 5., 40. or 41.
        for (const char* renglon : {"4.", "5.", "40.", "41."})
            QVERIFY2(!textos.contains(QString::fromUtf8(renglon)), renglon);
        QVERIFY(textos.contains(QStringLiteral("DÍAZ, Ana")));
    }

    void libroDeFirmas_data()
    {
        QTest::addColumn<QString>("sabado");
        // 'Fecha1' is the DiaSab value for a week without Saturday; it must never be printed.
        QTest::newRow("semana sin sábado") << "Fecha1";
        QTest::newRow("semana con sábado") << "21 / 11";
    }

    // A 40-line sheet: each page its own continued number, the days a teacher
    // does not attend struck out, Saturday only for a week that has it.
    void libroDeFirmas()
    {
        QFETCH(QString, sabado);
        AppTemporal app;
        escuela(true);
        // Fourteen backslashes mark a day the teacher does not attend. No backslash may reach the
        // page text; such a cell is counted below by its diagonal lines instead.
        const QString noConcurre(14, QLatin1Char('\\'));
        vaciar(QStringLiteral("impfirmas"));
        for (int n = 1; n <= 40; ++n) {
            QVariantMap fila{{"Ord", QString::number(n)}};
            if (n <= 25) {
                // Monday is marked on odd lines only (n % 2 non-zero), that is on 1, 3, …, 25,
                // which is 13 lines. Friday and Saturday are marked on all 25, and Wednesday holds
                // a holiday text.
                fila.insert({{"Docente", n == 1 ? NombreLargo : QStringLiteral("DOCENTE %1").arg(n)},
                             {"Cargo", "Profesor/a"}, {"Asignat", "Matemática"}, {"Hs", "4"},
                             {"Lun", n % 2 ? noConcurre : QString()}, {"Mar", ""}, {"Mie", "Feriado Nacional"},
                             {"Jue", ""}, {"Vie", noConcurre}, {"Sab", noConcurre}, {"DiaLun", "16 / 11"},
                             {"DiaMar", "17 / 11"}, {"DiaMie", "18 / 11"}, {"DiaJue", "19 / 11"},
                             {"DiaVie", "20 / 11"}, {"DiaSab", sabado}});
            }
            insertar(QStringLiteral("impfirmas"), fila);
        }
        // Every ImpFirmasDatos row gets Pag 57, the number the first sheet must show; the second
        // sheet must show 58.
        Module1::BaseImpresion.exec(QStringLiteral("update ImpFirmasDatos set Pag = 57"));
        const bool conSabado = sabado != QLatin1String("Fecha1");
        // Both sheet layouts are built from the same rows, and only LibroFirmas2 may show a
        // Saturday heading.
        for (const char* clave : {"LibroFirmas", "LibroFirmas2"}) {
            const Documento doc = imprimir(QString::fromLatin1(clave), QTest::currentDataTag());
            QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
            QCOMPARE(doc.paginas.size(), 2);
            int tachados = 0;
            for (int i = 0; i < 2; ++i) {
                const Pagina& hoja = doc.paginas.at(i);
                const QString texto = todo(hoja);
                QVERIFY2(texto.contains(QStringLiteral("Hoja N° %1").arg(57 + i)), clave);
                QVERIFY2(!texto.contains(QLatin1Char('\\')), clave);
                QCOMPARE(texto.contains(QStringLiteral("Sábado")), conSabado && QByteArray(clave) == "LibroFirmas2");
                QVERIFY(!texto.contains(QStringLiteral("Fecha1")));
                // The week's range ends on Saturday's date when there is one, otherwise on
                // Friday's.
                QVERIFY(texto.contains(conSabado ? QStringLiteral("Semana del 16 / 11 al 21 / 11")
                                                 : QStringLiteral("Semana del 16 / 11 al 20 / 11")));
                // A line with both dx and dy non-zero is a diagonal and counts as a strike-out;
                // horizontal and vertical rules add nothing.
                for (const LineaEnPagina& l : hoja.lineas)
                    tachados += l.linea.dx() != 0 && l.linea.dy() != 0;
            }
            // Left: Monday of the 13 odd lines, signing and hour cells; right:
            // Friday of 25 lines and, in a week with it, Saturday.
            QCOMPARE(tachados, QByteArray(clave) == "LibroFirmas" ? 2 * 13 : 2 * 25 * (conSabado ? 2 : 1));
        }
    }

    // Owed documents stand out in bold; a long name wraps instead of
    // shrinking below 7 points.
    void documentacionAdeudada()
    {
        AppTemporal app;
        escuela(false);
        // The items are the course, an empty second item, the address, the school name and the
        // title, in that order.
        reptit({QStringLiteral("3° Año C"), {}, Domicilio, Escuela, QStringLiteral("DOCUMENTACIÓN ADEUDADA A LA FECHA")});
        vaciar(QStringLiteral("Replistados"));
        // Two marker values tell delivered documents from owed ones in the Col4 to Col12 columns.
        // The checks below expect owed documents in bold and delivered ones not.
        const QString entregado = QStringLiteral("þ");
        const QString adeudado = QStringLiteral("q");
        insertar(QStringLiteral("Replistados"),
                 {{"Col0", "1"}, {"Col1", NombreLargo}, {"Col2", "3C"}, {"Col3", "Partida de Nacimiento"},
                  {"Col4", entregado}, {"Col5", "Certificado de Vacunación Completo"}, {"Col6", adeudado},
                  {"Col7", "D.N.I."}, {"Col8", entregado}, {"Col9", "Certificado de Estudios Primarios"},
                  {"Col10", adeudado}, {"Col11", "Ficha Médica"}, {"Col12", entregado}});
        const Documento doc = imprimir(QStringLiteral("DocAdeu"));
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        const Pagina& hoja = doc.paginas.first();
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
        QStringList nombre;
        QHash<QString, bool> negritas;
        for (const TextoEnPagina& t : hoja.textos) {
            // Texts below 10 + 39, starting between 10 + 8 and 10 + 85 from the left, are taken as
            // the name column. Each must stay at least 7 points, so the name wraps rather than
            // shrinks.
            if (t.rect.top() > 10 + 39 && t.rect.left() < 10 + 85 && t.rect.left() > 10 + 8) {
                nombre << t.texto;
                QVERIFY2(t.fuente.puntos >= 7, qPrintable(t.texto));
            }
            // Texts starting beyond 10 + 97 are the document columns, mapped from text to bold
            // flag; an equal text later on overwrites the earlier entry.
            if (t.rect.left() > 10 + 97)
                negritas[t.texto] = t.fuente.negrita;
        }
        // At least two pieces show the long name wrapped, and rebuilding it exactly shows no word
        // was lost.
        QVERIFY(nombre.size() >= 2);
        QCOMPARE(nombre.join(' '), NombreLargo);
        // Delivered documents must be present and not bold; 'Partida de' is the first wrapped
        // piece of 'Partida de Nacimiento'.
        for (const char* debe : {"Partida de", "D.N.I.", "Ficha Médica"})
            QVERIFY2(negritas.contains(QString::fromUtf8(debe)) && !negritas.value(QString::fromUtf8(debe)), debe);
        // Owed names may wrap differently, so each is matched by prefix against any bold text; for
        // example, 'Certificado de' passes if some bold text starts with it.
        for (const char* adeuda : {"Certificado de", "Vacunación", "Completo", "Primarios"}) {
            bool alguno = false;
            for (auto it = negritas.cbegin(); it != negritas.cend(); ++it)
                alguno = alguno || (it.key().startsWith(QString::fromUtf8(adeuda)) && it.value());
            QVERIFY2(alguno, adeuda);
        }
        // Five marks, one per marker column (Col4, Col6, Col8, Col10, Col12). The second follows
        // Col6, an owed document, and must be unmarked.
        QCOMPARE(hoja.marcas.size(), 5);
        QCOMPARE(hoja.marcas.at(1).marcada, false);
    }

    void resumenDeNotas_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("periodo");
        // One row per summary: the three terms, the average and the definitive one. Each row pairs
        // the template key with the column suffix that template reads.
        for (const auto& [clave, periodo] : {std::pair{"Resumen", "T1"}, std::pair{"Resumen2", "T2"},
                                             std::pair{"Resumen3", "T3"}, std::pair{"Resumen4", "Prom"},
                                             std::pair{"Resumen5", "Def"}})
            QTest::newRow(clave) << QString::fromLatin1(clave) << QString::fromLatin1(periodo);
    }

    // Grades below the pass mark are shaded; on the definitive summary a
    // grade won in the December or March exams carries its mark.
    void resumenDeNotas()
    {
        QFETCH(QString, clave);
        QFETCH(QString, periodo);
        AppTemporal app;
        escuela(true);
        vaciar(QStringLiteral("impboletin"));
        // Eight explicit grades cover subjects 1 to 8, and notas.value(k - 1, "9") gives 9 to
        // subjects 9 to 16. So subject 1 gets 4, subject 5 gets 6,50, subject 7 gets 10 and
        // subject 8 gets 3.
        const QStringList notas{"4", "8", "Aus", "", "6,50", "7", "10", "3"};
        QVariantMap fila{{"ApellidoYNombre", NombreLargo}, {"DNI", "45111222"}, {"Anio", "3"}, {"Identif", "C"},
                         {"AnioActivo", "2026"}};
        for (int k = 1; k <= 16; ++k) {
            fila.insert(QStringLiteral("Asig%1Abrev").arg(k), QStringLiteral("MAT%1").arg(k));
            // Only the current period's suffix is filled, e.g. Asig1T2 for Resumen2, so every
            // summary sees the same grades.
            fila.insert(QStringLiteral("Asig%1%2").arg(k).arg(periodo), notas.value(k - 1, QStringLiteral("9")));
        }
        // Subject 6 passes in December with 7. Subject 7 fails December with 2 and passes in March
        // with 10. Only the definitive summary must show one D and one M for these.
        fila.insert(QStringLiteral("Asig6Dic"), QStringLiteral("7"));
        fila.insert(QStringLiteral("Asig7Dic"), QStringLiteral("2"));
        fila.insert(QStringLiteral("Asig7Mar"), QStringLiteral("10"));
        insertar(QStringLiteral("impboletin"), fila);
        const Documento doc = imprimir(clave);
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        const Pagina& hoja = doc.paginas.first();
        // Returns 1 when the grade text's centre lies inside a box with grey above zero, 0 when it
        // does not, and -1 when no such text lies below 10 + 46. The last matching text wins.
        auto sombreada = [&](const QString& nota) {
            const TextoEnPagina* t = nullptr;
            for (const TextoEnPagina& x : hoja.textos) {
                if (x.texto == nota && x.rect.top() > 10 + 46)
                    t = &x;
            }
            if (!t)
                return -1;
            for (const CajaEnPagina& c : hoja.cajas) {
                if (c.gris > 0 && c.rect.contains(t->rect.center()))
                    return 1;
            }
            return 0;
        };
        // 4, 3 and 6,50 must be shaded, 8 and 7 must not, and 'Aus' stays unshaded.
        QCOMPARE(sombreada("4"), 1);
        QCOMPARE(sombreada("3"), 1);
        QCOMPARE(sombreada("6,50"), 1);
        QCOMPARE(sombreada("8"), 0);
        QCOMPARE(sombreada("7"), 0);
        QCOMPARE(sombreada("Aus"), 0);
        int marcasD = 0;
        int marcasM = 0;
        for (const TextoEnPagina& t : hoja.textos) {
            // Counts texts that are exactly D or M anywhere on the page; non-definitive summaries
            // must have none.
            marcasD += t.texto == QLatin1String("D");
            marcasM += t.texto == QLatin1String("M");
        }
        const bool definitiva = clave == QLatin1String("Resumen5");
        QCOMPARE(marcasD, definitiva ? 1 : 0);
        QCOMPARE(marcasM, definitiva ? 1 : 0);
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
    }

    // The school's name fits beside the title; each exam row has a place for
    // the teacher's signature; a permit without pending subjects leaves the
    // block out.
    void permisoDeExamen()
    {
        AppTemporal app;
        escuela(true);
        vaciar(QStringLiteral("ImprFicha"));
        // Two permits. The first has a blank pending subject and must print no pending-subjects
        // block; the second has one pending subject in Previa1. Previa2 is a single space in both.
        for (const auto& [nombre, previa] : {std::pair{QStringLiteral("ABALOS, Ana"), QStringLiteral(" ")},
                                            std::pair{NombreLargo, QStringLiteral("Matemática 2° A")}}) {
            QVariantMap fila{{"idLegajo", 1}, {"Nombre", nombre}, {"DescCurso", "3° Año C - Ciclo Orientado"},
                             {"Previa1", previa}, {"Previa2", " "}};
            // Sixteen December exams per permit, each with a long subject name, so every exam row
            // is filled.
            for (int k = 1; k <= 16; ++k) {
                fila.insert(QStringLiteral("MateriaDic%1").arg(k), QStringLiteral("Construcción de Ciudadanía %1").arg(k));
                fila.insert(QStringLiteral("FechaDic%1").arg(k), QStringLiteral("10/12/2026"));
                fila.insert(QStringLiteral("HoraDic%1").arg(k), QStringLiteral("08:00"));
            }
            insertar(QStringLiteral("ImprFicha"), fila);
        }
        const Documento doc = imprimir(QStringLiteral("FichaExamen"));
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), 1);
        const Pagina& hoja = doc.paginas.first();
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
        const QStringList textos = hoja.textosPlanos();
        // Four signature captions across the two permits, and exactly one pending-subjects block,
        // which belongs to the second permit.
        QCOMPARE(textos.count(QStringLiteral("Firma Prof.")), 4);
        QCOMPARE(textos.count(QStringLiteral("MATERIAS PREVIAS ADEUDADAS")), 1);
        QVERIFY(textos.contains(QStringLiteral("1) Matemática 2° A")));
        // The space in Previa2 must not produce a '2)' line.
        QVERIFY(!textos.contains(QStringLiteral("2)")));
        const TextoEnPagina* titulo = buscar(hoja, QStringLiteral("PERMISO DE EXAMEN"));
        const TextoEnPagina* previas = buscar(hoja, QStringLiteral("MATERIAS PREVIAS ADEUDADAS"));
        QVERIFY(previas->rect.top() > 12 + 136);
        QFontMetricsF medida(titulo->fuente.qfont());
        // horizontalAdvance is in pixels at the font's DPI; multiplying by 25.4 and dividing by
        // that DPI gives millimetres. Taking the title to end at its rect's right edge,
        // subtracting that width gives where its glyphs begin.
        const double inicioTitulo = titulo->rect.right() - medida.horizontalAdvance(titulo->texto) * 25.4 / medida.fontDpi();
        for (const TextoEnPagina& t : hoja.textos) {
            // Every text equal to Escuela must end at least 2 short of the title's start, so the
            // name never runs into the title.
            if (t.texto == Escuela)
                QVERIFY2(t.rect.right() + 2 <= inicioTitulo, qPrintable(QString::number(inicioTitulo)));
        }
    }

    // With 10 students there are spare lines and one page; 24 fill one page and leave nothing to
    // void; 40 spill onto a second page whose spare lines get a bar.
    void actaVolante_data()
    {
        QTest::addColumn<int>("alumnos");
        QTest::addColumn<int>("hojas");
        QTest::addColumn<bool>("barra");
        QTest::newRow("10 alumnos") << 10 << 1 << true;
        QTest::newRow("24 alumnos") << 24 << 1 << false;
        QTest::newRow("40 alumnos") << 40 << 2 << true;
    }

    // The closing and the board stay with the rows; a bar voids the lines
    // left unused below the last student.
    void actaVolante()
    {
        QFETCH(int, alumnos);
        QFETCH(int, hojas);
        QFETCH(bool, barra);
        AppTemporal app;
        escuela(true);
        vaciar(QStringLiteral("impracta"));
        for (int i = 1; i <= alumnos; ++i)
            insertar(QStringLiteral("impracta"),
                     {{"id", i}, {"ApellidoYNombre", i == 1 ? NombreLargo : QStringLiteral("ALUMNO/A %1").arg(i)},
                      {"DNI", "45111222"}, {"Asignatura", "Construcción de Ciudadanía y Participación"},
                      {"Condicion", "Regular"}, {"DescCurso", "3° Año C - Ciclo Orientado"},
                      {"Periodo", "Diciembre"}, {"FechaExamen", "Jueves 10 de Diciembre de 2026"}});
        const Documento doc = imprimir(QStringLiteral("ActasVolante"), QTest::currentDataTag());
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), hojas);
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
        const Pagina& ultima = doc.paginas.last();
        const QStringList textos = ultima.textosPlanos();
        QVERIFY(textos.contains(QStringLiteral("Total de alumnos: %1").arg(alumnos)));
        QVERIFY(textos.contains(QStringLiteral("TRIBUNAL EXAMINADOR")));
        QVERIFY(textos.contains(QStringLiteral("ALUMNO/A %1").arg(alumnos)));
        // fondoFilas becomes the lowest bottom edge of any student text on the last page; each bar
        // must lie wholly between it and the top of the closing caption.
        double fondoFilas = 0;
        for (const TextoEnPagina& t : ultima.textos) {
            if (t.texto.startsWith(QLatin1String("ALUMNO/A")))
                fondoFilas = std::max(fondoFilas, t.rect.bottom());
        }
        // The result is dereferenced directly, so the last page must carry the closing caption.
        const double cierre = buscar(ultima, QStringLiteral("CIERRE DEL ACTA"))->rect.top();
        int diagonales = 0;
        for (const LineaEnPagina& l : ultima.lineas) {
            if (l.linea.dx() != 0 && l.linea.dy() != 0) {
                ++diagonales;
                QVERIFY(std::min(l.linea.y1(), l.linea.y2()) >= fondoFilas);
                QVERIFY(std::max(l.linea.y1(), l.linea.y2()) <= cierre);
            }
        }
        // Exactly one diagonal when lines are left over, none when the students fill the page.
        QCOMPARE(diagonales, barra ? 1 : 0);
    }

    void diploma_data()
    {
        QTest::addColumn<bool>("conLogo");
        QTest::newRow("con logo") << true;
        QTest::newRow("sin logo") << false;
    }

    // The 26-point school name is whole, clear of the logo, and takes the
    // logo's place when there is none.
    void diploma()
    {
        QFETCH(bool, conLogo);
        AppTemporal app;
        escuela(conLogo);
        vaciar(QStringLiteral("reptit"));
        // The items are the school name, the title, the opening, the long name with its course, an
        // empty item, the phrase, the award and the closing line, in that order.
        reptit({Escuela, QStringLiteral("Certificado de Mejor Promedio"), QStringLiteral("Se hace constar que"),
                NombreLargo + QStringLiteral(" de 5° Año A"), {}, QStringLiteral("ha obtenido el"),
                QStringLiteral("MEJOR PROMEDIO DE LA PROMOCIÓN 2026"),
                QStringLiteral("Se extiende la presente en: Ñorquinco, el 18 de Noviembre de 2026")});
        const Documento doc = imprimir(QStringLiteral("Diplo"), QTest::currentDataTag());
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), 1);
        const Pagina& hoja = doc.paginas.first();
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
        QCOMPARE(hoja.imagenes.size(), conLogo ? 1 : 0);
        QStringList nombre;
        // Starts beyond any page position, so the first name piece found sets it.
        double izquierda = 1000;
        for (const TextoEnPagina& t : hoja.textos) {
            // Bold serif texts above 10 + 33 are taken as pieces of the school name. Each must be
            // at least 20 points and, when there is a logo, must not overlap its rect.
            if (t.fuente.negrita && t.fuente.familia.contains(QLatin1String("Serif")) && t.rect.top() < 10 + 33) {
                nombre << t.texto;
                izquierda = std::min(izquierda, t.rect.left());
                QVERIFY(t.fuente.puntos >= 20);
                if (conLogo)
                    QVERIFY(!t.rect.intersects(hoja.imagenes.first().rect));
            }
        }
        // The pieces, joined with spaces, must rebuild Escuela exactly, so no word was clipped or
        // dropped.
        QCOMPARE(nombre.join(' '), Escuela);
        // The name starts left of 10 + 30 only without a logo, moving into the place the logo
        // would take.
        QCOMPARE(izquierda < 10 + 30, !conLogo);
    }

    void planillasDeCurso_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("alumnos");
        QTest::addColumn<int>("hojas");
        QTest::addColumn<QString>("cierre");
        // Each list runs with 36, 50 and 40 students; the closing caption differs between the two
        // lists and marks where the closing block is.
        for (const auto& [clave, cierre] : {std::pair{"ListaAsistenc", "Preceptor/a"},
                                            std::pair{"ListaCalific", "Firma del Profesor/a"}}) {
            // Two blank lines are always added: 36 students give 38 rows on 2 pages, and 50 give
            // 52 rows on 3.
            QTest::addRow("%s, 36 alumnos", clave) << clave << 36 << 2 << cierre;
            QTest::addRow("%s, 50 alumnos", clave) << clave << 50 << 3 << cierre;
            // 42 lines fill two pages exactly: the last one goes over with the closing.
            QTest::addRow("%s, 40 alumnos", clave) << clave << 40 << 3 << cierre;
        }
    }

    // The closing block goes with the last rows: no page holds only the
    // heading, the column captions and the signatures.
    void planillasDeCurso()
    {
        QFETCH(QString, clave);
        QFETCH(int, alumnos);
        QFETCH(int, hojas);
        QFETCH(QString, cierre);
        AppTemporal app;
        escuela(true);
        reptit({QStringLiteral("3° Año C"), {}, QStringLiteral("Secundaria Superior"), Escuela,
                clave == QLatin1String("ListaAsistenc") ? QStringLiteral("PLANILLA DE ASISTENCIA")
                                                        : QStringLiteral("PLANILLA DE CALIFICACIONES"),
                QStringLiteral("Matemática"), QStringLiteral("Graciela Beatriz Fernández")});
        vaciar(QStringLiteral("Replistados"));
        // The two extra rows have an empty number and name and follow the students as blank lines;
        // for example, 40 students give 42 rows.
        for (int i = 1; i <= alumnos + 2; ++i)
            insertar(QStringLiteral("Replistados"),
                     {{"Col0", i <= alumnos ? QString::number(i) : QString()},
                      {"Col1", i == 1 ? NombreLargo : (i <= alumnos ? QStringLiteral("ALUMNO/A %1").arg(i) : QString())}});
        // The student count is the file suffix, so each row's saved PDF is kept apart.
        const Documento doc = imprimir(clave, QString::number(alumnos));
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), hojas);
        QVERIFY2(recortados(doc).isEmpty(), qPrintable(recortados(doc).join('\n')));
        for (int i = 0; i < hojas; ++i) {
            const QStringList textos = doc.paginas.at(i).textosPlanos();
            QVERIFY(textos.contains(QStringLiteral("Apellido y Nombre")));
            // Every page repeats the column captions, but the closing caption appears only on the
            // last page.
            QCOMPARE(textos.contains(cierre), i == hojas - 1);
        }
        // The last page holds rows (a student or the blank lines' empty
        // cells) between the column captions and the closing block.
        const Pagina& ultima = doc.paginas.last();
        // captions is the bottom of the column heading and firmas the top of the closing caption.
        // The legend is left out of the count because it is not a row.
        const double captions = buscar(ultima, QStringLiteral("Apellido y Nombre"))->rect.bottom();
        const double firmas = buscar(ultima, cierre)->rect.top();
        int celdas = 0;
        for (const TextoEnPagina& t : ultima.textos) {
            // The 0.01 tolerance lets a text that starts exactly at the heading's bottom still
            // count.
            celdas += t.rect.top() >= captions - 0.01 && t.rect.bottom() <= firmas
                && t.texto != QStringLiteral("P presente – A ausente – T tarde");
        }
        QVERIFY(celdas > 0);
    }
};

KOLMO_TEST_MAIN(PruebasDocumentos)
#include "tst_documentos.moc"
