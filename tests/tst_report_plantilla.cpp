/*
 * Checks how templates are read, composed and installed. leerPlantillaDeTexto parses template text
 * into a Plantilla and throws ErrorPlantilla with a message that names the file and the line.
 * generarInforme reports a missing template file as a problem in the returned Documento rather
 * than throwing. componer lays out a Plantilla with Datos into pages. InstalarPlantillasDesde
 * copies templates into a destination folder. The slots share no state: each builds its own input
 * text, temporary folders and data.
 */
#include "support/Fixture.h"

#include "common/datos/Database.h"
#include "common/report/Composicion.h"
#include "common/report/Instalacion.h"
#include "common/report/Plantilla.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Informe;

class PruebasPlantilla : public QObject {
    Q_OBJECT

private slots:
    // Each row holds bad template bytes, the line the error must be reported on, and a fragment
    // the message must contain. Lines count from 1 at the start of the bytes. For example, in
    // "etiqueta sin cerrar" the mismatched closing tag is after the second newline, so the
    // expected line is 3.
    void erroresNombranArchivoYLinea_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("linea");
        QTest::addColumn<QString>("detalle");
        QTest::newRow("etiqueta sin cerrar")
            << QByteArray("<informe>\n<detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">a</detalle>\n</informe>")
            << 3 << "mal formado";
        QTest::newRow("archivo cortado") << QByteArray("<informe>\n<detalle alto=\"5\">\n") << 3 << "termina antes";
        QTest::newRow("archivo vacío") << QByteArray() << 1 << "<informe>";
        QTest::newRow("otra raíz") << QByteArray("<reporte/>") << 1 << "<informe>";
        QTest::newRow("etiqueta desconocida") << QByteArray("<informe>\n\n<cabecera alto=\"5\"/></informe>") << 3
                                              << "<cabecera>";
        QTest::newRow("atributo desconocido") << QByteArray("<informe>\n<detalle alto=\"5\" altura=\"3\"/></informe>")
                                              << 2 << "«altura»";
        QTest::newRow("número inválido")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"diez\" alto=\"5\"/></detalle></informe>") << 2
            << "«diez»";
        QTest::newRow("papel desconocido") << QByteArray("<informe papel=\"A3\"/>") << 1 << "«A3»";
        QTest::newRow("falta el alto") << QByteArray("<informe>\n<pie-pagina/></informe>") << 2 << "«alto»";
        QTest::newRow("banda repetida")
            << QByteArray("<informe><detalle alto=\"5\"/>\n<detalle alto=\"5\"/></informe>") << 2 << "repetida";
        QTest::newRow("llave sin cerrar")
            << QByteArray("<informe><detalle alto=\"5\">\n\n<texto ancho=\"9\" alto=\"5\">Curso: {Dato0</texto>"
                          "</detalle></informe>")
            << 3 << "«}»";
        QTest::newRow("campo inválido")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">{reptit.}</texto>"
                          "</detalle></informe>")
            << 2 << "{reptit.}";
        // An image path that climbs out of the templates folder is rejected, and the message
        // quotes the path as written.
        QTest::newRow("imagen fuera de Reportes")
            << QByteArray("<informe><detalle alto=\"5\">\n<imagen ancho=\"9\" alto=\"5\" archivo=\"../logo.png\"/>"
                          "</detalle></informe>")
            << 2 << "../logo.png";
        // No encoding is declared here, so the message is expected to name UTF-8 on the line
        // holding the byte. Compare codificacionDeclarada, where the same byte is accepted under a
        // declared encoding.
        QTest::newRow("otra codificación")
            << QByteArray("<informe>\n<detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">Se\xf1or</texto>"
                          "</detalle></informe>")
            << 3 << "UTF-8";
        // A datos element that names a detail table is rejected when the template has no detalle
        // band.
        QTest::newRow("detalle sin banda") << QByteArray("<informe>\n<datos detalle=\"notas\"/>\n</informe>") << 2
                                           << "<detalle>";
        // A condition needs both a braced field and an operator. Each of these two rows leaves one
        // of them out, and the whole attribute value must be quoted back.
        QTest::newRow("condición sin campo")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\" mostrar-si=\"Monto vacío\">a</texto>"
                          "</detalle></informe>")
            << 2 << "«Monto vacío»";
        QTest::newRow("condición sin operador")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\" negrita-si=\"{Monto}\">a</texto>"
                          "</detalle></informe>")
            << 2 << "«{Monto}»";
        // Setting both show and hide conditions on one element is an error, whatever the
        // conditions are.
        QTest::newRow("mostrar y ocultar a la vez")
            << QByteArray("<informe>\n<detalle alto=\"5\" mostrar-si=\"{a} vacío\" ocultar-si=\"{a} vacío\"/></informe>")
            << 2 << "no los dos";
        // An expression the parser rejects, here one that adds 1.5 to Pag, is quoted back in full
        // with its braces.
        QTest::newRow("cuenta inválida")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">{Pag + 1.5}</texto>"
                          "</detalle></informe>")
            << 2 << "{Pag + 1.5}";
        QTest::newRow("suma sin columna")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">{suma()}</texto>"
                          "</detalle></informe>")
            << 2 << "{suma()}";
        // A format function is rejected when its argument is an arithmetic expression or another
        // format call.
        QTest::newRow("formato de una cuenta")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">{importe(Pag + 1)}</texto>"
                          "</detalle></informe>")
            << 2 << "«{importe(Pag + 1)}»";
        QTest::newRow("formato dentro de otro")
            << QByteArray("<informe><detalle alto=\"5\">\n<texto ancho=\"9\" alto=\"5\">{fecha(importe(a))}</texto>"
                          "</detalle></informe>")
            << 2 << "«{fecha(importe(a))}»";
        QTest::newRow("junto al detalle fuera de un pie")
            << QByteArray("<informe>\n<detalle alto=\"5\" junto-al-detalle=\"si\"/></informe>") << 2
            << "«junto-al-detalle»";
    }

    // The path passed in only shows up in the message. The prefix is compared exactly, so the file
    // name, the line and the wording must all match. QFAIL catches a template that was wrongly
    // accepted.
    void erroresNombranArchivoYLinea()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, linea);
        QFETCH(QString, detalle);
        try {
            leerPlantillaDeTexto(xml, QStringLiteral("Reportes/Boletin1.rpt"));
            QFAIL("la plantilla se aceptó");
        } catch (const ErrorPlantilla& error) {
            const QString mensaje = error.mensaje();
            QVERIFY2(mensaje.startsWith(QStringLiteral("La plantilla «Reportes/Boletin1.rpt» tiene un error en la "
                                                       "línea %1: ").arg(linea)),
                     qPrintable(mensaje));
            QVERIFY2(mensaje.contains(detalle), qPrintable(mensaje));
        }
    }

    void codificacionDeclarada()
    {
        // The XML declaration's encoding governs how the bytes are decoded. The same byte that
        // fails in the "otra codificación" row must read here as the text compared below.
        const Plantilla p = leerPlantillaDeTexto(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<informe><encabezado-informe alto=\"5\">"
            "<texto ancho=\"50\" alto=\"5\">Se\xf1or</texto></encabezado-informe></informe>",
            QStringLiteral("latin1.rpt"));
        QCOMPARE(p.encabezadoInforme.elementos.first().piezas.first().texto, QStringLiteral("Señor"));
    }

    void archivoFaltante()
    {
        QTemporaryDir carpeta;
        Database db;
        // The template path does not exist. generarInforme must return a Documento with no pages
        // and exactly one problem that quotes the full path.
        const Documento doc = generarInforme(carpeta.filePath(QStringLiteral("Constanc.rpt")), db);
        QVERIFY(doc.paginas.isEmpty());
        QCOMPARE(doc.problemas,
                 QStringList{QStringLiteral("La plantilla «%1» no se puede usar: el archivo no existe.")
                                 .arg(carpeta.filePath(QStringLiteral("Constanc.rpt")))});
    }

    // The reference's worked example must stay a working template.
    void ejemploDeLaReferencia()
    {
        // QFINDTESTDATA resolves the path relative to the test's source. The lazy capture stops at
        // the first closing fence, so only the first xml block of the reference is tested.
        QFile readme(QFINDTESTDATA("../Reportes/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        static const QRegularExpression bloque(QStringLiteral("```xml\\n(.*?)```"),
                                               QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = bloque.match(QString::fromUtf8(readme.readAll()));
        QVERIFY(m.hasMatch());
        const Plantilla p = leerPlantillaDeTexto(m.captured(1).toUtf8(), QStringLiteral("README.md"));
        QCOMPARE(p.tablaDetalle, QStringLiteral("Replistados"));
        // The comparison checks both which one-row tables the template uses and their order.
        QCOMPARE(p.tablasDeUnaFila(), QStringList({QStringLiteral("institucion"), QStringLiteral("reptit")}));

        Datos d;
        // A detail table with three columns and a single row, so the template must lay out on
        // exactly one page.
        d.detalle = TablaDatos{QStringLiteral("Replistados"), true,
                               {QStringLiteral("Col0"), QStringLiteral("Col1"), QStringLiteral("Col2")},
                               {{"1", "ACOSTA Juan", "40111222"}}};
        QStringList reptit;
        // reptit gets 11 columns, Dato0 to Dato10, while its row below has only five values.
        // Composing must still succeed with the shorter row.
        for (int i = 0; i <= 10; ++i)
            reptit << QStringLiteral("Dato%1").arg(i);
        d.unaFila.insert(QStringLiteral("reptit"),
                         TablaDatos{QStringLiteral("reptit"), true, reptit,
                                    {{"3° A", "3A", "Secundario", "Colegio", "PLANILLA DE CURSO"}}});
        d.unaFila.insert(QStringLiteral("institucion"),
                         TablaDatos{QStringLiteral("institucion"), true, {QStringLiteral("nombre")}, {{"Colegio"}}});
        // One detail row gives one page, so the page-count text must read "Página 1 de 1".
        const Documento doc = componer(p, d);
        QCOMPARE(doc.paginas.size(), 1);
        QVERIFY(doc.paginas.first().textosPlanos().contains(QStringLiteral("ACOSTA Juan")));
        QVERIFY(doc.paginas.first().textosPlanos().contains(QStringLiteral("Página 1 de 1")));
        QVERIFY(doc.paginas.first().textosPlanos().contains(QStringLiteral("Colegio")));
    }

    void instalarNoPisaLoEditado()
    {
        // The destination already has an edited Boletin1.rpt. Only ListaCaliF.rpt is missing
        // there, so the returned list must name just that file.
        QTemporaryDir origen;
        QTemporaryDir destino;
        auto escribir = [](const QString& ruta, const QByteArray& texto) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(texto);
        };
        escribir(origen.filePath(QStringLiteral("Boletin1.rpt")), "<informe/>");
        escribir(origen.filePath(QStringLiteral("ListaCaliF.rpt")), "<informe/>");
        // The source copy is made owner-read-only. The installed copy must still be writable by
        // its owner, which the check on the destination below confirms.
        QFile::setPermissions(origen.filePath(QStringLiteral("ListaCaliF.rpt")), QFile::ReadOwner);
        escribir(destino.filePath(QStringLiteral("Boletin1.rpt")), "<informe papel=\"oficio\"/>");

        QCOMPARE(InstalarPlantillasDesde(origen.path(), destino.path()), QStringList{QStringLiteral("ListaCaliF.rpt")});
        QFile editado(destino.filePath(QStringLiteral("Boletin1.rpt")));
        QVERIFY(editado.open(QIODevice::ReadOnly));
        QCOMPARE(editado.readAll(), QByteArray("<informe papel=\"oficio\"/>"));
        QVERIFY(QFile::permissions(destino.filePath(QStringLiteral("ListaCaliF.rpt"))).testFlag(QFile::WriteOwner));
        // A second install finds every file already present and copies nothing.
        QVERIFY(InstalarPlantillasDesde(origen.path(), destino.path()).isEmpty());
    }
};

KOLMO_TEST_MAIN(PruebasPlantilla)
#include "tst_report_plantilla.moc"
