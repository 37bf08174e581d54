/*
 * Exercises the report composer end to end: each slot builds a Plantilla, from a data file or from
 * inline template XML, fills a Datos with a detail table and one-row tables, runs componer or
 * generarInforme, and inspects the resulting Documento. Checks cover the texts placed on each
 * page, lines, boxes, marks, images and the list of problems. The helpers in the anonymous
 * namespace supply the shared fixtures: a numbered student listing with a title table, a template
 * made of a single detail band, and a lookup for the page a text landed on. Expected positions are
 * page millimetres, so template coordinates appear shifted by the page margins.
 */
#include "support/Fixture.h"

#include "common/Module1.h"
#include "common/report/Composicion.h"
#include "common/report/Pintor.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Informe;

namespace {

// Every table in these tests is built here, so the second TablaDatos field is always the literal
// true.
TablaDatos tabla(const QString& nombre, const QStringList& columnas, const QVector<QStringList>& filas)
{
    return TablaDatos{nombre, true, columnas, filas};
}

// Always yields eleven columns Dato0..Dato10 and one row; QStringList::value returns an empty
// string past the end, so a short list is padded, e.g. reptit({{}, "2012"}) sets only Dato1.
TablaDatos reptit(const QStringList& datos)
{
    QStringList columnas;
    QStringList fila;
    // The bound is inclusive so that Dato10 exists; campos writes up to index 10.
    for (int i = 0; i <= 10; ++i) {
        columnas << QStringLiteral("Dato%1").arg(i);
        fila << datos.value(i);
    }
    return tabla(QStringLiteral("reptit"), columnas, {fila});
}

// Rows are numbered from 1 with columns Orden, Nombre, Entrego in that order, which the tests
// index as 0, 1 and 2; filas = 0 gives an empty detail table. The title table carries "3° A" in
// Dato0 and "PLANILLA DE CURSO" in Dato4.
Datos listado(int filas)
{
    QVector<QStringList> detalle;
    for (int i = 1; i <= filas; ++i)
        detalle << QStringList{QString::number(i), QStringLiteral("ALUMNO %1").arg(i), QStringLiteral("þ")};
    Datos d;
    d.detalle = tabla(QStringLiteral("listado"), {QStringLiteral("Orden"), QStringLiteral("Nombre"),
                                                  QStringLiteral("Entrego")},
                      detalle);
    d.unaFila.insert(QStringLiteral("reptit"),
                     reptit({QStringLiteral("3° A"), {}, {}, {}, QStringLiteral("PLANILLA DE CURSO")}));
    return d;
}

// Loads a template kept in the data directory beside the test sources.
Plantilla archivo(const QString& nombre)
{
    return leerPlantilla(QFINDTESTDATA(QStringLiteral("data/") + nombre));
}

// A template around one band of items, for the cases that need a single feature.
Plantilla conDetalle(const QString& items, double alto = 10, const QString& extra = QString())
{
    // The extra markup goes before the detail band, e.g. a page footer; arg fills %1, %2 and %3 in
    // turn, and the source name "prueba.rpt" is what problem messages cite.
    const QString xml = QStringLiteral("<informe><datos detalle=\"listado\"/>%1<detalle alto=\"%2\">%3</detalle></informe>")
                            .arg(extra)
                            .arg(alto)
                            .arg(items);
    return leerPlantillaDeTexto(xml.toUtf8(), QStringLiteral("prueba.rpt"));
}

// QStringList::contains matches whole entries, so "ALUMNO 1" does not match "ALUMNO 10"; the first
// page holding the text wins and -1 means none does.
int paginaDe(const Documento& doc, const QString& texto)
{
    for (int i = 0; i < doc.paginas.size(); ++i) {
        if (doc.paginas.at(i).textosPlanos().contains(texto))
            return i;
    }
    return -1;
}

}

// Each private slot is a QTest case; a slot ending in _data supplies the rows its namesake
// fetches.
class PruebasComposicion : public QObject {
    Q_OBJECT

private slots:
    void listadoRepiteEncabezadoYNumeraPaginas()
    {
        // One hundred rows are enough for at least three pages of the listado template.
        const Documento doc = componer(archivo(QStringLiteral("listado.rpt")), listado(100));
        QVERIFY(doc.problemas.isEmpty());
        QVERIFY(doc.paginas.size() >= 3);
        const int total = int(doc.paginas.size());
        // Bottom limit for student rows, taken from the page height; the 0.01 below absorbs
        // floating-point error.
        const double pie = doc.tamanoMm().height() - 15 - 6;
        for (int i = 0; i < total; ++i) {
            const Pagina& p = doc.paginas.at(i);
            QVERIFY(p.textosPlanos().contains(QStringLiteral("Apellido y Nombre")));
            QVERIFY(p.textosPlanos().contains(QStringLiteral("Curso: 3° A")));
            QVERIFY(p.textosPlanos().contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(total)));
            // The title belongs to the first page only, while the heading and course line repeat
            // on every page.
            QCOMPARE(p.textosPlanos().contains(QStringLiteral("PLANILLA DE CURSO")), i == 0);
            for (const TextoEnPagina& t : p.textos) {
                if (t.texto.startsWith(QLatin1String("ALUMNO")))
                    QVERIFY2(t.rect.bottom() <= pie + 0.01, qPrintable(t.texto));
            }
        }
        const Pagina& primera = doc.paginas.first();
        // Relies on textosPlanos listing the texts in the same order as textos, so an index into
        // one selects the same entry in the other.
        auto arriba = [&](const QString& t) { return primera.textos.at(primera.textosPlanos().indexOf(t)).rect.top(); };
        QVERIFY(arriba(QStringLiteral("PLANILLA DE CURSO")) < arriba(QStringLiteral("Curso: 3° A")));
        // Rows must never go back a page: ALUMNO n sits on the same page as ALUMNO n-1 or a later
        // one.
        int anterior = 0;
        for (int n = 1; n <= 100; ++n) {
            const int pagina = paginaDe(doc, QStringLiteral("ALUMNO %1").arg(n));
            QVERIFY2(pagina >= anterior, qPrintable(QString::number(n)));
            anterior = pagina;
        }
    }

    void tablaVaciaMuestraSinDatos()
    {
        // With no rows the report still gives exactly one page carrying the "Sin datos" text, the
        // column heading and "Página 1 de 1".
        const Documento doc = componer(archivo(QStringLiteral("listado.rpt")), listado(0));
        QCOMPARE(doc.paginas.size(), 1);
        const QStringList textos = doc.paginas.first().textosPlanos();
        QVERIFY(textos.contains(QStringLiteral("Sin datos")));
        QVERIFY(textos.contains(QStringLiteral("Apellido y Nombre")));
        QVERIFY(textos.contains(QStringLiteral("Página 1 de 1")));
    }

    void grupoEmpiezaPaginaNueva()
    {
        const QStringList columnas{QStringLiteral("Alumno"), QStringLiteral("Orden"), QStringLiteral("Materia"),
                                   QStringLiteral("Nota")};
        Datos d;
        // Six rows for three students with 2, 3 and 1 subjects; the template groups them one
        // student per page.
        d.detalle = tabla(QStringLiteral("notas"), columnas,
                          {{"ANA", "1", "Matemática", "8"}, {"ANA", "2", "Historia", "9"},
                           {"BRUNO", "1", "Matemática", "6"}, {"BRUNO", "2", "Historia", "7"},
                           {"BRUNO", "3", "Geografía", "10"}, {"CARLA", "1", "Matemática", "4"}});
        // Only Dato1 is set, so the page shows "Ciclo lectivo 2012".
        d.unaFila.insert(QStringLiteral("reptit"), reptit({{}, QStringLiteral("2012")}));
        const Documento doc = componer(archivo(QStringLiteral("fichas.rpt")), d);
        QCOMPARE(doc.paginas.size(), 3);
        // toSize rounds the page size in millimetres to whole numbers before comparing.
        QCOMPARE(doc.tamanoMm().toSize(), QSize(356, 216));
        const QStringList alumnos{QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("CARLA")};
        const QList<int> materias{2, 3, 1};
        for (int i = 0; i < 3; ++i) {
            const QStringList textos = doc.paginas.at(i).textosPlanos();
            QCOMPARE(textos.first(), QStringLiteral("Alumno/a: ") + alumnos.at(i));
            QVERIFY(textos.contains(QStringLiteral("Ciclo lectivo 2012")));
            QCOMPARE(textos.count(QStringLiteral("Matemática")), 1);
            // Two texts per subject plus the student heading and the year, e.g. BRUNO with three
            // subjects gives 8 texts.
            QCOMPARE(textos.size(), 2 + 2 * materias.at(i));
            // The last line drawn on each student's page must be dashed.
            QCOMPARE(doc.paginas.at(i).lineas.last().discontinua, true);
        }
    }

    void grupoMantenidoJuntoPasaEntero()
    {
        // Page body 277 mm: 20 rows of 10 mm fill 200 mm, so the 10-row group does not fit after them.
        const Plantilla p = leerPlantillaDeTexto(
            "<informe><datos detalle=\"listado\"/>"
            "<grupo columna=\"Entrego\" mantener-junto=\"si\"><encabezado alto=\"10\">"
            "<texto x=\"0\" y=\"0\" ancho=\"100\" alto=\"10\">Grupo {Entrego}</texto></encabezado></grupo>"
            "<detalle alto=\"10\"><texto x=\"0\" y=\"0\" ancho=\"100\" alto=\"10\">{Nombre}</texto></detalle>"
            "</informe>",
            QStringLiteral("junto.rpt"));
        // Rows 0..19 get "A" in Entrego and rows 20..29 get "B"; group A with its heading takes
        // 210 mm, leaving too little for group B's 110 mm.
        Datos d = listado(30);
        for (int i = 0; i < 30; ++i)
            d.detalle.filas[i][2] = i < 20 ? QStringLiteral("A") : QStringLiteral("B");
        const Documento doc = componer(p, d);
        QCOMPARE(doc.paginas.size(), 2);
        // Group B moves whole to the second page while ALUMNO 20, the last row of group A, stays
        // on the first.
        QCOMPARE(paginaDe(doc, QStringLiteral("Grupo B")), 1);
        QCOMPARE(paginaDe(doc, QStringLiteral("ALUMNO 30")), 1);
        QCOMPARE(paginaDe(doc, QStringLiteral("ALUMNO 20")), 0);
    }

    void campos_data()
    {
        // Each row gives a field expression and the single text it must print.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("columna del detalle") << "{Nombre}" << "ALUMNO 1";
        // Column names match regardless of letter case, and {#0} picks the first column by
        // position.
        QTest::newRow("letra distinta") << "{nombre}" << "ALUMNO 1";
        QTest::newRow("tabla de detalle") << "{listado.Nombre}" << "ALUMNO 1";
        QTest::newRow("por posición") << "{#0}" << "1";
        QTest::newRow("tabla de una fila") << "{reptit.Dato4}" << "PLANILLA DE CURSO";
        QTest::newRow("mezclado") << "Curso: {reptit.Dato0} - {Nombre}" << "Curso: 3° A - ALUMNO 1";
        // Doubled braces print one literal brace pair instead of a field.
        QTest::newRow("llaves literales") << "{{Nombre}}" << "{Nombre}";
        // Runs of blanks and line breaks in the template text collapse to single spaces and the
        // ends are trimmed.
        QTest::newRow("blancos del archivo") << "  N°\n      {Orden}  " << "N° 1";
        // {fecha} takes the date from the Contexto set in campos, 2012-03-05, shown
        // day/month/year.
        QTest::newRow("fecha") << "Fecha: {fecha}" << "Fecha: 05/03/2012";
        // importe writes dot thousands and comma decimals: "1000" gives "1.000,00", and a value
        // already in that form is kept.
        QTest::newRow("importe entero") << "$ {importe(Monto)}" << "$ 1.000,00";
        QTest::newRow("importe con decimales") << "{importe(reptit.Dato6)}" << "1.234.567,89";
        QTest::newRow("importe ya escrito") << "{importe(reptit.Dato7)}" << "1.234,50";
        // An empty amount prints nothing and text that is not a number passes through unchanged.
        QTest::newRow("importe vacío") << "[{importe(reptit.Dato5)}]" << "[]";
        QTest::newRow("importe de un texto") << "{importe(Nombre)}" << "ALUMNO 1";
        // Stored ISO dates and date-times print as dd/MM/yyyy, a date already in that form is
        // kept, and the function name ignores case.
        QTest::newRow("fecha guardada") << "{fecha(reptit.Dato8)}" << "05/04/2012";
        QTest::newRow("fecha con hora") << "{FECHA(reptit.Dato9)}" << "28/03/2012";
        QTest::newRow("fecha ya escrita") << "{fecha(reptit.Dato10)}" << "28/03/2012";
    }

    void campos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        Contexto contexto;
        contexto.fecha = QDate(2012, 3, 5);
        // Stored values as the print tables keep them, for the formats.
        Datos datos = listado(1);
        // The extra Monto column is appended after Entrego, so "{importe(Monto)}" reads "1000".
        datos.detalle.columnas << QStringLiteral("Monto");
        datos.detalle.filas.first() << QStringLiteral("1000");
        // operator[] returns a reference into the map, so the writes below change the reptit row
        // held by datos; indexes 6..10 exist because reptit always builds eleven columns.
        QStringList& titulos = datos.unaFila[QStringLiteral("reptit")].filas.first();
        titulos[6] = QStringLiteral("1234567.89");
        titulos[7] = QStringLiteral("1.234,50");
        titulos[8] = QStringLiteral("2012-04-05");
        titulos[9] = QStringLiteral("2012-03-28 10:15:00");
        titulos[10] = QStringLiteral("28/03/2012");
        const Documento doc = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"150\" alto=\"10\">%1</texto>").arg(texto)),
            datos, contexto);
        QVERIFY(doc.problemas.isEmpty());
        // With one row and one text item the page must hold exactly the expected string and
        // nothing else.
        QCOMPARE(doc.paginas.first().textosPlanos(), QStringList{esperado});
    }

    void columnaFaltanteSaleVaciaYSeAvisaUnaVez()
    {
        const Documento doc = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"5\">[{Apellido}]</texto>\n"
                                      "<texto x=\"50\" y=\"0\" ancho=\"50\" alto=\"5\">{reptit.Dato99}</texto>")),
            listado(5));
        // A missing column prints empty, so each of the five rows shows "[]".
        QCOMPARE(doc.paginas.first().textosPlanos().count(QStringLiteral("[]")), 5);
        // Only two problems for five rows: each missing field is reported once, not once per row.
        QCOMPARE(doc.problemas.size(), 2);
        QVERIFY(doc.problemas.at(0).contains(QStringLiteral("{Apellido}")));
        QVERIFY(doc.problemas.at(0).contains(QStringLiteral("línea 1")));
        QVERIFY(doc.problemas.at(0).contains(QStringLiteral("prueba.rpt")));
        QVERIFY(doc.problemas.at(1).contains(QStringLiteral("{reptit.Dato99}")));
        QVERIFY(doc.problemas.at(1).contains(QStringLiteral("línea 2")));
    }

    void textoNuncaSaleDeSuCaja()
    {
        // A text far longer than the 40 mm wide boxes it is placed in.
        const QString largo = QStringLiteral("Se hace constar que el alumno regular cursa en este establecimiento "
                                             "el presente ciclo lectivo y para que conste se extiende la presente");
        Datos d = listado(1);
        d.detalle.filas[0][1] = largo;
        const Documento doc = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"40\" alto=\"12\" ajustar=\"si\">{Nombre}</texto>"
                                      "<texto x=\"0\" y=\"20\" ancho=\"40\" alto=\"5\">{Nombre}</texto>"
                                      "<texto x=\"0\" y=\"30\" ancho=\"120\" alto=\"5\" reducir=\"si\">{Nombre}</texto>"),
                       40),
            d);
        const QVector<TextoEnPagina>& textos = doc.paginas.first().textos;
        // The wrapping item's box on the page: template (0,0,40,12) shifted by the 10 mm margins.
        const QRectF ajustado(10, 10, 40, 12);
        int lineasAjustadas = 0;
        QString unidas;
        for (const TextoEnPagina& t : textos) {
            // Texts above page y = 20 belong to the wrapped item, since the next item starts at
            // band y = 20, page y = 30.
            if (t.rect.top() < 20) {
                ++lineasAjustadas;
                unidas += t.texto + QLatin1Char(' ');
                QVERIFY2(ajustado.contains(t.rect), qPrintable(t.texto));
            }
        }
        QVERIFY(lineasAjustadas >= 2);
        // The wrapped lines must be a leading part of the text and shorter than it: what does not
        // fit in 12 mm is dropped.
        QVERIFY(largo.startsWith(unidas.simplified()));
        QVERIFY(unidas.simplified().size() < largo.size());

        // The item after the wrapped lines prints the whole text but clips it to its 40×5 box.
        const TextoEnPagina& cortado = textos.at(lineasAjustadas);
        QCOMPARE(cortado.texto, largo);
        QCOMPARE(cortado.recorte, QRectF(10, 30, 40, 5));

        const TextoEnPagina& reducido = textos.at(lineasAjustadas + 1);
        QCOMPARE(reducido.texto, largo);
        // The shrink-to-fit item needs no clip; it prints below 10 points instead.
        QVERIFY(reducido.recorte.isNull());
        QVERIFY(reducido.fuente.puntos < 10);
    }

    void textoQueCreceEmpujaLoDeAbajo()
    {
        Datos d = listado(2);
        // Replacing each "xxxx" with "xxx " turns 40 x's into ten words, which wrap over several
        // lines in a 15 mm box.
        d.detalle.filas[0][1] = QString(40, QLatin1Char('x')).replace(QLatin1String("xxxx"), QLatin1String("xxx "));
        const Documento doc = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"15\" alto=\"5\" ajustar=\"si\" crecer=\"si\">{Nombre}</texto>"
                                      "<texto x=\"20\" y=\"0\" ancho=\"15\" alto=\"5\">{Orden}</texto>"
                                      "<linea x1=\"40\" y1=\"0\" x2=\"40\" y2=\"5\"/>"),
                       5),
            d);
        const Pagina& p = doc.paginas.first();
        const TextoEnPagina segunda = p.textos.at(p.textosPlanos().indexOf(QStringLiteral("2")));
        double fondoPrimera = 0;
        for (const TextoEnPagina& t : p.textos) {
            if (t.texto.startsWith(QLatin1String("xxx")))
                fondoPrimera = std::max(fondoPrimera, t.rect.bottom());
        }
        // The first row's band spans page y 10..15, so a bottom past 20 means the text grew by
        // more than a box height.
        QVERIFY(fondoPrimera > 15 + 5);
        // The second row starts no higher than where the grown text ends: growth pushes later
        // bands down.
        QVERIFY(segunda.rect.top() >= fondoPrimera - 0.01);
        // The vertical line in the first row stretches with it, ending where the second row
        // begins.
        QCOMPARE(p.lineas.first().linea.y2(), segunda.rect.top());
    }

    // A4 with 10 mm margins and a 10 mm page footer: 267 mm of body per page.
    void bandaMasAltaQueLaHoja_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<double>("alto");
        QTest::addColumn<bool>("avisa");
        // A fixed band 400 mm high cannot fit any page, so a problem is expected; a 13 mm band
        // whose text grows must instead flow across pages silently.
        QTest::newRow("banda fija") << "<texto x=\"0\" y=\"350\" ancho=\"50\" alto=\"5\">{Nombre}</texto>" << 400.0
                                    << true;
        QTest::newRow("texto que crece")
            << "<texto x=\"0\" y=\"2\" ancho=\"30\" alto=\"5\" ajustar=\"si\" crecer=\"si\">{Nombre}</texto>"
               "<texto x=\"0\" y=\"8\" ancho=\"30\" alto=\"5\">debajo</texto>"
            << 13.0 << false;
    }

    void bandaMasAltaQueLaHoja()
    {
        QFETCH(QString, items);
        QFETCH(double, alto);
        QFETCH(bool, avisa);
        Datos d = listado(3);
        for (QStringList& fila : d.detalle.filas)
            fila[1] = QStringLiteral("palabra ").repeated(3000);
        const Documento doc = componer(
            conDetalle(items, alto,
                       QStringLiteral("<pie-pagina alto=\"10\"><texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"5\">pie "
                                      "{pagina}</texto></pie-pagina>")),
            d);
        // Both cases expect exactly three pages for the three rows.
        QCOMPARE(doc.paginas.size(), 3);
        QCOMPARE(doc.problemas.size(), avisa ? 1 : 0);
        if (avisa) {
            QVERIFY(doc.problemas.first().contains(QStringLiteral("línea 1")));
            return;
        }
        for (int i = 0; i < 3; ++i) {
            const Pagina& p = doc.paginas.at(i);
            QVERIFY(p.textosPlanos().contains(QStringLiteral("pie %1").arg(i + 1)));
            for (const TextoEnPagina& t : p.textos) {
                if (!t.texto.startsWith(QLatin1String("pie")))
                    QVERIFY2(t.rect.bottom() <= 297 - 10 - 10 + 0.01, qPrintable(t.texto));
            }
            // The item placed below the growing text must still appear on every page.
            QVERIFY(p.textosPlanos().contains(QStringLiteral("debajo")));
        }
    }

    void marcaDesdeBandera_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("marcada");
        // Values counted as checked: "þ", "-1" and "1"; "q", "0" and an empty value leave the mark
        // clear.
        QTest::newRow("entregó") << "þ" << true;
        QTest::newRow("no entregó") << "q" << false;
        QTest::newRow("verdadero") << "-1" << true;
        QTest::newRow("uno") << "1" << true;
        QTest::newRow("cero") << "0" << false;
        QTest::newRow("vacío") << "" << false;
    }

    void marcaDesdeBandera()
    {
        QFETCH(QString, valor);
        QFETCH(bool, marcada);
        Datos d = listado(1);
        d.detalle.filas[0][2] = valor;
        const Documento doc = componer(conDetalle(QStringLiteral("<marca x=\"5\" y=\"1\" campo=\"Entrego\"/>")), d);
        QCOMPARE(doc.paginas.first().marcas.size(), 1);
        QCOMPARE(doc.paginas.first().marcas.first().marcada, marcada);
        // The mark at template (5,1) lands at (15,11) after the margins, with a 4×4 size the
        // template does not give.
        QCOMPARE(doc.paginas.first().marcas.first().rect, QRectF(15, 11, 4, 4));
    }

    void imagenFaltanteSeAvisaYSeOmite()
    {
        // Only logo.png is created; escudo.png is left absent.
        QTemporaryDir carpeta;
        QImage logo(20, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(carpeta.filePath(QStringLiteral("logo.png"))));
        Contexto contexto;
        contexto.carpetaImagenes = carpeta.path();
        const Documento doc = componer(
            conDetalle(QStringLiteral("<imagen x=\"0\" y=\"0\" ancho=\"18\" alto=\"9\" archivo=\"logo.png\"/>"
                                      "<imagen x=\"0\" y=\"0\" ancho=\"18\" alto=\"18\" archivo=\"escudo.png\"/>")),
            listado(2), contexto);
        // Two images for two rows, each a logo; the missing escudo.png is left out on both.
        QCOMPARE(doc.paginas.first().imagenes.size(), 2);
        // The 20×20 picture is scaled into the 18×9 box as 9×9 and centred across it: (18 − 9) / 2
        // = 4.5.
        QCOMPARE(doc.paginas.first().imagenes.first().rect, QRectF(10 + 4.5, 10, 9, 9));
        // The missing file is reported once even though two rows use it.
        QCOMPARE(doc.problemas.size(), 1);
        QVERIFY(doc.problemas.first().contains(QStringLiteral("escudo.png")));
    }

    // Every template reads the school's record; an optional logo that the
    // school has not put in place leaves its space empty without a word.
    void datosDeLaInstitucion()
    {
        AppTemporal app;
        // Writes the school fields through bound parameters; the expected output shows reservado5,
        // reservado6 and reservado7 coming out as the two phones and the mail, and anioactivo as
        // the year.
        Module1::BaseDatos.exec(
            QStringLiteral("UPDATE Licencia SET nombreinstitucion=?, localidad=?, reservado5=?, reservado6=?, "
                           "reservado7=?, anioactivo=?"),
            {QStringLiteral("Escuela Normal N° 3"), QStringLiteral("Córdoba"), QStringLiteral("351 4000000"),
             QStringLiteral("351 4000001"), QStringLiteral("normal3@escuela.edu.ar"), 2031});
        // The address is read from this Module1 variable, not from the table.
        Module1::DomicilioInstitucion = QStringLiteral("San Martín 450 (5000) Córdoba");
        // The template is written under the temporary application folder so generarInforme can
        // open it by path.
        const QString ruta = app.ruta(QStringLiteral("Reportes/membrete.rpt"));
        QFile plantilla(ruta);
        QVERIFY(plantilla.open(QIODevice::WriteOnly));
        plantilla.write(R"(<informe><encabezado-informe alto="40">
            <imagen x="0" y="0" ancho="18" alto="18" archivo="logo.png" opcional="si"/>
            <texto x="20" y="0" ancho="150" alto="6">{institucion.nombre}</texto>
            <texto x="20" y="6" ancho="150" alto="6">{institucion.domicilio} - {institucion.localidad}</texto>
            <texto x="20" y="12" ancho="150" alto="6">Tel. {institucion.telefono} / {institucion.telefono2}</texto>
            <texto x="20" y="18" ancho="150" alto="6">{institucion.correo} - Ciclo {institucion.anio}</texto>
            </encabezado-informe></informe>)");
        plantilla.close();
        Contexto contexto;
        contexto.carpetaImagenes = app.ruta(QStringLiteral("Reportes"));
        // Makes sure no logo is present, so the optional image is absent on the first run.
        QFile::remove(app.ruta(QStringLiteral("Reportes/logo.png")));

        Documento doc = generarInforme(ruta, Module1::BaseImpresion, contexto);
        // An absent optional image leaves no problem behind.
        QCOMPARE(doc.problemas, QStringList());
        QCOMPARE(doc.paginas.size(), 1);
        QStringList textos;
        for (const TextoEnPagina& t : doc.paginas.first().textos)
            textos << t.texto;
        // Texts appear in template order, each field replaced by the stored school data.
        QCOMPARE(textos, QStringList({"Escuela Normal N° 3", "San Martín 450 (5000) Córdoba - Córdoba",
                                      "Tel. 351 4000000 / 351 4000001", "normal3@escuela.edu.ar - Ciclo 2031"}));
        QVERIFY(doc.paginas.first().imagenes.isEmpty());

        // Once the school puts its logo there, it prints.
        QImage logo(20, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(app.ruta(QStringLiteral("Reportes/logo.png"))));
        // The same template and context run again once the logo file exists.
        doc = generarInforme(ruta, Module1::BaseImpresion, contexto);
        QCOMPARE(doc.paginas.first().imagenes.size(), 1);
    }

    void celdaConBorde_data()
    {
        QTest::addColumn<QString>("atributos");
        QTest::addColumn<double>("izquierda");
        QTest::addColumn<bool>("centrada");
        // Expected left inset of the text: 0.5 mm plain, 1 mm with a border plus vertical
        // centring, and 0 with margen 0 and top alignment.
        QTest::newRow("sin borde") << "" << 0.5 << false;
        QTest::newRow("con borde") << "borde=\"todos\"" << 1.0 << true;
        QTest::newRow("con borde y margen propio") << "borde=\"todos\" margen=\"0\" vertical=\"arriba\"" << 0.0 << false;
    }

    // A ruled cell keeps its text off the rule and in its middle, unless the
    // template says otherwise.
    void celdaConBorde()
    {
        QFETCH(QString, atributos);
        QFETCH(double, izquierda);
        QFETCH(bool, centrada);
        const Documento doc = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"30\" alto=\"10\" %1>{Nombre}</texto>").arg(atributos),
                       10),
            listado(1));
        const TextoEnPagina& t = doc.paginas.first().textos.first();
        // The inset applies on both sides, e.g. with a border the text spans from 11 mm with width
        // 28.
        QCOMPARE(t.rect.left(), 10 + izquierda);
        QCOMPARE(t.rect.width(), 30 - 2 * izquierda);
        // Centre y 15 is the band top at 10 plus half its 10 mm height.
        QCOMPARE(qFuzzyCompare(t.rect.center().y(), 15.0), centrada);
    }

    void condiciones_data()
    {
        QTest::addColumn<QString>("condicion");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("visible");
        const QVector<std::tuple<const char*, const char*, const char*, bool>> casos{
            {"vacío sin valor", "{Entrego} vacío", "", true},
            {"vacío con blancos", "{Entrego} vacio", "   ", true},
            {"vacío con valor", "{Entrego} vacío", "þ", false},
            {"no vacío", "{Entrego} no vacío", "þ", true},
            {"no vacío sin valor", "{Entrego} no vacío", "", false},
            {"igual texto", "{Entrego} = Salario Familiar", "salario familiar", true},
            {"igual otro texto", "{Entrego} = Salario Familiar", "Alumno Regular", false},
            {"igual entre comillas", "{Entrego} = \"\"", "", true},
            {"distinto", "{Entrego} <> Aus", "7", true},
            {"menor numérico", "{Entrego} < 6", "4", true},
            {"menor con coma", "{Entrego} < 6", "5,50", true},
            {"no menor numérico", "{Entrego} < 6", "10", false},
            {"menor con texto", "{Entrego} < 6", "Aus", false},
            {"menor vacío", "{Entrego} < 6", "", false},
            {"mayor o igual", "{Entrego} >= 6", "6", true},
            {"contra otro campo", "{Entrego} > {Orden}", "2", true},
            {"contra otra tabla", "{Entrego} = {reptit.Dato0}", "3° A", true},
            {"cuenta en la condición", "{Orden + 1} = 2", "", true},
            {"dos pruebas que se cumplen", "{Entrego} no vacío y {Orden} = 1", "x", true},
            {"dos pruebas, una falla", "{Entrego} no vacío y {Orden} = 1", "", false},
            {"y dentro de un valor", "{Entrego} = blanco y negro", "Blanco y negro", true},
            {"fecha con formato", "{fecha(Entrego)} = 05/04/2012", "2012-04-05", true},
            {"importe con formato", "{importe(Entrego)} = 1.234,50", "1234.5", true},
        };
        // Structured bindings unpack each tuple into the row name and its three columns.
        for (const auto& [nombre, condicion, valor, visible] : casos)
            QTest::newRow(nombre) << condicion << valor << visible;
    }

    // An element, or a whole band, shows only when its test holds; the
    // opposite form hides it instead, and a hidden band takes no room.
    void condiciones()
    {
        QFETCH(QString, condicion);
        QFETCH(QString, valor);
        QFETCH(bool, visible);
        Datos d = listado(1);
        // The condition always tests Entrego, column 2 of the only row.
        d.detalle.filas[0][2] = valor;
        // Escapes the condition as HTML so characters such as < and " survive inside the XML
        // attribute.
        auto con = [&](const QString& atributo) { return atributo + QStringLiteral("=\"") + condicion.toHtmlEscaped() + QLatin1Char('"'); };
        // "sí" carries the test as mostrar-si and the line as ocultar-si, so exactly one of them
        // shows; the Nombre text shows in every case.
        const Documento elementos = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"5\" %1>sí</texto>"
                                      "<linea x1=\"0\" y1=\"5\" x2=\"50\" y2=\"5\" %2/>"
                                      "<texto x=\"60\" y=\"0\" ancho=\"50\" alto=\"5\">{Nombre}</texto>")
                           .arg(con(QStringLiteral("mostrar-si")), con(QStringLiteral("ocultar-si")))),
            d);
        const Pagina& p = elementos.paginas.first();
        QVERIFY(elementos.problemas.isEmpty());
        QCOMPARE(p.textosPlanos(), visible ? QStringList({"sí", "ALUMNO 1"}) : QStringList({"ALUMNO 1"}));
        QCOMPARE(p.lineas.size(), visible ? 0 : 1);

        // The second template makes the whole detail band conditional, followed by a report
        // footer.
        const Documento bandas = componer(
            leerPlantillaDeTexto(QStringLiteral("<informe><datos detalle=\"listado\"/><detalle alto=\"10\" %1>"
                                                "<texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"5\">{Nombre}</texto>"
                                                "</detalle><pie-informe alto=\"5\"><texto x=\"0\" y=\"0\" "
                                                "ancho=\"50\" alto=\"5\">fin</texto></pie-informe></informe>")
                                     .arg(con(QStringLiteral("mostrar-si")))
                                     .toUtf8(),
                                 QStringLiteral("banda.rpt")),
            d);
        const QStringList textos = bandas.paginas.first().textosPlanos();
        QCOMPARE(textos.contains(QStringLiteral("ALUMNO 1")), visible);
        // The footer starts at 20 after a shown 10 mm band from the 10 mm margin, and at 10 when
        // the hidden band takes no room.
        QCOMPARE(bandas.paginas.first().textos.last().rect.top(), visible ? 20.0 : 10.0);
    }

    // Bold, shading and a drawn strike chosen by the row's value; a struck
    // cell prints a rule instead of its text.
    void formatoSegunValor()
    {
        Datos d = listado(3);
        d.detalle.filas[0][2] = QStringLiteral("4");
        d.detalle.filas[1][2] = QStringLiteral("8");
        // Fourteen backslashes, the same count the raw-string condition below compares against.
        d.detalle.filas[2][2] = QString(14, QLatin1Char('\\'));
        const Documento doc = componer(
            conDetalle(QStringLiteral(R"(<texto x="0" y="0" ancho="40" alto="10" negrita-si="{Entrego} &lt; 6"
                sombrear-si="{Entrego} &lt; 6" sombra="15" tachar-si="{Entrego} = \\\\\\\\\\\\\\">{Entrego}</texto>)")),
            d);
        const Pagina& p = doc.paginas.first();
        QVERIFY(doc.problemas.isEmpty());
        // The third row is struck, so only the first two print their text.
        QCOMPARE(p.textosPlanos(), QStringList({"4", "8"}));
        QCOMPARE(p.textos.at(0).fuente.negrita, true);
        QCOMPARE(p.textos.at(1).fuente.negrita, false);
        // Only the value 4 is below 6, so one shaded box of grey 15 covers the first row's cell at
        // (10,10,40,10).
        QCOMPARE(p.cajas.size(), 1);
        QCOMPARE(p.cajas.first().gris, 15);
        QCOMPARE(p.cajas.first().rect, QRectF(10, 10, 40, 10));
        QCOMPARE(p.lineas.size(), 1);
        // The strike is drawn in the third row's cell, page y 30..40, from its lower left to its
        // upper right.
        QCOMPARE(p.lineas.first().linea, QLineF(10, 40, 50, 30));
    }

    void calculos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("esperado");
        // Whole-number arithmetic on a column: Orden 1..3 plus 10 gives 11..13.
        QTest::newRow("columna más número") << "{Orden + 10}" << QStringList{"11", "12", "13"};
        QTest::newRow("resta entre blancos") << "{Orden - 1}" << QStringList{"0", "1", "2"};
        // Dato1 is 57, so pages 1..3 print 57..59.
        QTest::newRow("página continuada") << "Hoja {reptit.Dato1 + pagina - 1}" << QStringList{"Hoja 57", "Hoja 58", "Hoja 59"};
        // A text operand makes the calculation print empty; primera reads the first row on every
        // row.
        QTest::newRow("no entero sale vacío") << "[{Nombre + 1}]" << QStringList{"[]", "[]", "[]"};
        QTest::newRow("primera fila en todas") << "{primera.Nombre}" << QStringList{"ALUMNO 1", "ALUMNO 1", "ALUMNO 1"};
    }

    // Whole-number arithmetic in a field: a row's value, the page number
    // (one row per page here) and one-row values.
    void calculos()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, esperado);
        Datos d = listado(3);
        // Replaces the title table so that only Dato1 is set, to 57.
        d.unaFila[QStringLiteral("reptit")] = reptit({{}, QStringLiteral("57")});
        const Documento doc = componer(
            conDetalle(QStringLiteral("<texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"5\">%1</texto>").arg(texto), 270), d);
        QVERIFY(doc.problemas.isEmpty());
        QStringList textos;
        // Gathers the texts of all pages in order, giving one per row.
        for (const Pagina& p : doc.paginas)
            textos += p.textosPlanos();
        QCOMPARE(textos, esperado);
    }

    // Counts and sums run over the group's rows in its footer and over all
    // rows in the report's; a value that is not a whole number is skipped.
    void sumasYCuentas()
    {
        Datos d = listado(5);
        const QStringList notas{"7", "Aus", "", "4", "10"};
        for (int i = 0; i < 5; ++i) {
            d.detalle.filas[i][2] = notas.at(i);
            // The Orden column, used for grouping, becomes A for the first three rows and B for
            // the last two.
            d.detalle.filas[i][0] = i < 3 ? QStringLiteral("A") : QStringLiteral("B");
        }
        const Plantilla p = leerPlantillaDeTexto(
            R"(<informe><datos detalle="listado"/>
               <grupo columna="Orden"><pie alto="5"><texto x="0" y="0" ancho="100" alto="5">{Orden}: {cuenta()} filas, {cuenta(Entrego)} con nota, suma {suma(Entrego)}</texto></pie></grupo>
               <detalle alto="5"/>
               <pie-informe alto="5"><texto x="0" y="0" ancho="100" alto="5">Total {cuenta()}: {suma(Entrego) + 0}</texto></pie-informe>
               </informe>)",
            QStringLiteral("sumas.rpt"));
        const Documento doc = componer(p, d);
        QVERIFY(doc.problemas.isEmpty());
        QCOMPARE(doc.paginas.first().textosPlanos(),
                 QStringList({"A: 3 filas, 2 con nota, suma 7", "B: 2 filas, 2 con nota, suma 14", "Total 5: 21"}));
    }

    void restoDeLaPagina_data()
    {
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("pieEnPagina");
        QTest::addColumn<double>("fondo");
        // 10 mm margins and a 30 mm report footer; rows of 10 mm from y = 10.
        QTest::newRow("el pie cabe debajo") << 5 << 0 << 297.0 - 10 - 30;
        QTest::newRow("el pie pasa a la hoja siguiente") << 26 << 1 << 297.0 - 10;
    }

    // A band fills what the last rows leave free: a diagonal bar from the
    // last row down to the report footer, or to the page's foot when the
    // footer moves on.
    void restoDeLaPagina()
    {
        QFETCH(int, filas);
        QFETCH(int, pieEnPagina);
        QFETCH(double, fondo);
        const Plantilla p = leerPlantillaDeTexto(
            R"(<informe><datos detalle="listado"/>
               <detalle alto="10"><texto x="0" y="0" ancho="50" alto="10">{Nombre}</texto></detalle>
               <resto-pagina alto="8"><linea x1="0" y1="0" x2="190" y2="8"/><caja x="0" y="0" ancho="190" alto="8"/></resto-pagina>
               <pie-informe alto="30"><texto x="0" y="0" ancho="50" alto="5">Cierre</texto></pie-informe>
               </informe>)",
            QStringLiteral("resto.rpt"));
        const Documento doc = componer(p, listado(filas));
        QCOMPARE(paginaDe(doc, QStringLiteral("Cierre")), pieEnPagina);
        const Pagina& hoja = doc.paginas.first();
        QCOMPARE(hoja.lineas.size(), 1);
        // The band's 0..190 diagonal is stretched over the free space, e.g. five rows give (10,60)
        // to (200,257).
        QCOMPARE(hoja.lineas.first().linea, QLineF(10, 10 + 10 * filas, 200, fondo));
        // The box spans the same space: for five rows, 257 − 60 = 197 mm high.
        QCOMPARE(hoja.cajas.first().rect, QRectF(10, 10 + 10 * filas, 190, fondo - 10 - 10 * filas));

        // A page already full leaves no unused lines to void, nor does one
        // where the footer fits with less room than the band's height.
        for (const int lleno : {27, 24}) {
            // Twenty-seven rows end at 280 and twenty-four leave 250..257; each leaves 7 mm, less
            // than the 8 mm band, so no fill is drawn; only the 24-row footer fits on the first
            // page.
            const Documento doc = componer(p, listado(lleno));
            for (const Pagina& pagina : doc.paginas)
                QVERIFY(pagina.lineas.isEmpty());
            QCOMPARE(paginaDe(doc, QStringLiteral("Cierre")), lleno == 24 ? 0 : 1);
        }
    }

    // A missing optional logo gives its place to the heading beside it.
    void logoFaltanteCedeSuLugar()
    {
        QTemporaryDir carpeta;
        Contexto contexto;
        contexto.carpetaImagenes = carpeta.path();
        const Plantilla p = conDetalle(
            R"(<imagen x="0" y="0" ancho="18" alto="18" archivo="logo.png" opcional="si"/>
               <texto x="22" y="0" ancho="156" alto="8" ocupar="logo.png">{reptit.Dato4}</texto>)", 20);
        // No logo exists yet in the fresh folder, so the heading starts from the image's x.
        const TextoEnPagina sinLogo = componer(p, listado(1), contexto).paginas.first().textos.first();
        QCOMPARE(sinLogo.rect.left(), 10 + 0.5);
        // The heading keeps its own right edge, 22 + 156 = 178, with the 0.5 mm inset on both
        // ends.
        QCOMPARE(sinLogo.rect.right(), 10 + 178 - 0.5);

        QImage logo(20, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QVERIFY(logo.save(carpeta.filePath(QStringLiteral("logo.png"))));
        const Documento conLogo = componer(p, listado(1), contexto);
        QCOMPARE(conLogo.paginas.first().imagenes.size(), 1);
        // With the logo present the heading keeps its template position at x 22.
        QCOMPARE(conLogo.paginas.first().textos.first().rect.left(), 10 + 22 + 0.5);
    }

    // A centred heading between a logo and the margin stays centred on the
    // page when the logo is missing.
    void logoFaltanteTituloCentrado()
    {
        QTemporaryDir carpeta;
        Contexto contexto;
        contexto.carpetaImagenes = carpeta.path();
        const Plantilla p = conDetalle(
            R"(<imagen x="10" y="0" ancho="20" alto="20" archivo="logo.png" opcional="si"/>
               <texto x="34" y="0" ancho="122" alto="8" alinear="centro" ocupar="logo.png">{Nombre}</texto>)", 20);
        const TextoEnPagina t = componer(p, listado(1), contexto).paginas.first().textos.first();
        // The text extends left to the image's x 10 and right by the same 24 mm to 180, keeping
        // its centre at 95 as before: (34 + 156) / 2.
        QCOMPARE(t.rect.left(), 10 + 10 + 0.5);
        QCOMPARE(t.rect.right(), 10 + 180 - 0.5);
    }

    void pieJuntoAlDetalle_data()
    {
        QTest::addColumn<QString>("pie");
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("ultimaFila");
        // 27 rows of 10 mm fill the 277 mm of an A4 body with 10 mm margins.
        QTest::newRow("pie del informe, no cabe") << "pie-informe junto-al-detalle=\"si\"" << 26 << 1;
        QTest::newRow("pie del informe, cabe") << "pie-informe junto-al-detalle=\"si\"" << 24 << 0;
        QTest::newRow("pie del informe suelto") << "pie-informe" << 26 << 0;
    }

    // A closing block kept with the rows never starts a page alone: the last
    // row goes with it.
    void pieJuntoAlDetalle()
    {
        QFETCH(QString, pie);
        QFETCH(int, filas);
        QFETCH(int, ultimaFila);
        // The first word of the tag text, such as "pie-informe", is reused to close the element.
        const QString etiqueta = pie.section(QLatin1Char(' '), 0, 0);
        const Plantilla p = leerPlantillaDeTexto(
            QStringLiteral("<informe><datos detalle=\"listado\"/>"
                           "<detalle alto=\"10\"><texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"10\">{Nombre}</texto></detalle>"
                           "<%1 alto=\"25\"><texto x=\"0\" y=\"0\" ancho=\"50\" alto=\"5\">Firmas</texto></%2></informe>")
                .arg(pie, etiqueta)
                .toUtf8(),
            QStringLiteral("junto.rpt"));
        const Documento doc = componer(p, listado(filas));
        QCOMPARE(paginaDe(doc, QStringLiteral("ALUMNO %1").arg(filas)), ultimaFila);
        // The next-to-last row stays on the first page in every case; only the last row may move.
        QCOMPARE(paginaDe(doc, QStringLiteral("ALUMNO %1").arg(filas - 1)), 0);
        QVERIFY(paginaDe(doc, QStringLiteral("Firmas")) >= ultimaFila);
        // The last page holds the last row only when the footer is kept with it or the report has
        // a single page.
        QCOMPARE(doc.paginas.last().textosPlanos().contains(QStringLiteral("ALUMNO %1").arg(filas)),
                 pie.contains(QLatin1String("junto")) || doc.paginas.size() == 1);
    }

    void pieDeGrupoJuntoAlDetalle()
    {
        Datos d = listado(30);
        for (int i = 0; i < 30; ++i)
            d.detalle.filas[i][2] = i < 26 ? QStringLiteral("A") : QStringLiteral("B");
        const Plantilla p = leerPlantillaDeTexto(
            R"(<informe><datos detalle="listado"/>
               <grupo columna="Entrego"><pie alto="20" junto-al-detalle="si"><texto x="0" y="0" ancho="50" alto="5">Fin {Entrego}</texto></pie></grupo>
               <detalle alto="10"><texto x="0" y="0" ancho="50" alto="10">{Nombre}</texto></detalle></informe>)",
            QStringLiteral("grupo.rpt"));
        const Documento doc = componer(p, d);
        QCOMPARE(paginaDe(doc, QStringLiteral("Fin A")), 1);
        QCOMPARE(paginaDe(doc, QStringLiteral("ALUMNO 26")), 1);
        QCOMPARE(paginaDe(doc, QStringLiteral("ALUMNO 25")), 0);
    }

    void pdfDeDosPaginas()
    {
        // Fifty rows of the listado template give two pages.
        const Documento doc = componer(archivo(QStringLiteral("listado.rpt")), listado(50));
        QCOMPARE(doc.paginas.size(), 2);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("listado.pdf"));
        QVERIFY(escribirPdf(doc, ruta));
        QFile pdf(ruta);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray contenido = pdf.readAll();
        QVERIFY(contenido.startsWith("%PDF"));
        // [^s] keeps the /Pages tree node out of the count, leaving one match per page object.
        static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page[^s]"));
        // fromLatin1 maps each byte to one character, so binary PDF content is not mangled by
        // UTF-8 decoding.
        QCOMPARE(QString::fromLatin1(contenido).count(pagina), 2);
        // The PDF must carry the LiberationSans font by name.
        QVERIFY(contenido.contains("LiberationSans"));
    }
};

KOLMO_TEST_MAIN(PruebasComposicion)
#include "tst_report_composicion.moc"
