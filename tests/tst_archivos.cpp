/*
 * Checks the INI and file helpers from common/Archivos.h against real files in the temporary
 * folder of an AppTemporal. Tests write or read config.ini through EscribirIni and LeerIni and
 * compare the result with raw bytes, using leer and guardar to bypass the helpers. CopiarArchivo's
 * questions and errors are checked through app.mensajes. Its questions are answered from
 * app.respuestas, which must be filled before the call.
 */
#include "support/Fixture.h"

#include "common/Archivos.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Returns the whole file as raw bytes with no decoding, so tests can compare line endings and
// encoding exactly. A file that cannot be opened reads as an empty array.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Replaces the file with exactly these bytes, since WriteOnly truncates what was there. The file
// is closed when f is destroyed on return, so the content is on disk before the caller reads it
// back.
void guardar(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
}

// The form LeerIni gives a value: the value, its terminator, blanks up to 150.
QString formaLeida(const QString& valor)
{
    // For "a" this gives "a", a NUL and 148 spaces, 150 characters in all. leftJustified does not
    // cut, so a value of 150 or more characters would keep its full length plus the NUL. That is
    // why the 200-character row of leerIni_data spells its expected form out.
    return (valor + QChar(0)).leftJustified(150, QLatin1Char(' '));
}

}

// config.ini and the file copy the backup relies on.
class PruebasArchivos : public QObject {
    Q_OBJECT

private slots:
    // Each value is one that could come back altered: a path, accented UTF-8 text, inner blanks,
    // blanks at both ends, quotes, and an equals sign after the key's own.
    void iniIdaYVuelta_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::newRow("carpeta") << "/home/secretaria/Copias";
        QTest::newRow("acentos") << "Copias del Año Lectivo ñandú";
        QTest::newRow("blancos dentro") << "Mis Copias de Seguridad";
        QTest::newRow("blancos en los extremos") << "  12_03_2026.bak  ";
        QTest::newRow("entre comillas") << "\"citado\"";
        QTest::newRow("con igual") << "a=b";
    }

    // The key is written twice, first with a placeholder and then with the row's value. This makes
    // the read check an overwrite of an existing key, not only a first insertion.
    void iniIdaYVuelta()
    {
        QFETCH(QString, valor);
        AppTemporal app(false);
        const QString ini = app.ruta(QStringLiteral("config.ini"));
        EscribirIni(QStringLiteral("CopiaBD"), QStringLiteral("DirCopia"), QStringLiteral("primero"), ini);
        EscribirIni(QStringLiteral("CopiaBD"), QStringLiteral("DirCopia"), valor, ini);
        // The row with blanks at the ends expects them back, so the writer stores the value as
        // given and the reader keeps those blanks.
        QCOMPARE(LeerIni(ini, QStringLiteral("CopiaBD"), QStringLiteral("DirCopia")), formaLeida(valor));
        // One key, however often it is written.
        QCOMPARE(QString::fromUtf8(leer(ini)).count(QStringLiteral("DirCopia=")), 1);
    }

    // Results expected from the fixed file that leerIni writes. Section and key match without
    // regard to case. A value of 200 characters comes back as its first 149 plus the NUL. An empty
    // value, an absent key, a key that exists only in another section and an absent section all
    // read as an empty string, not as the padded form.
    void leerIni_data()
    {
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("leido");
        QTest::newRow("valor") << "CopiaBD" << "NombreCopia" << formaLeida("01_03_2026");
        QTest::newRow("sin distinguir mayusculas") << "copiabd" << "NOMBRECOPIA" << formaLeida("01_03_2026");
        QTest::newRow("200 caracteres") << "CopiaBD" << "Larga" << QString(149, QLatin1Char('x')) + QChar(0);
        QTest::newRow("valor vacio") << "CopiaBD" << "DirCopia" << "";
        QTest::newRow("clave ausente") << "CopiaBD" << "Otra" << "";
        QTest::newRow("clave de otra seccion") << "CopiaBD" << "Color" << "";
        QTest::newRow("seccion ausente") << "Nada" << "NombreCopia" << "";
    }

    void leerIni()
    {
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(QString, leido);
        AppTemporal app(false);
        const QString ini = app.ruta(QStringLiteral("config.ini"));
        // The file uses CRLF endings and opens with a comment line. It has a [Pantalla] section
        // holding Color before [CopiaBD], so the "clave de otra seccion" row proves a lookup stays
        // inside its section. The blanks around " NombreCopia = 01_03_2026 " show that the reader
        // trims around both key and value.
        guardar(ini, "; copia\r\n[Pantalla]\r\nColor=azul\r\n[CopiaBD]\r\nDirCopia=\r\n NombreCopia = 01_03_2026 \r\nLarga="
                         + QByteArray(200, 'x') + "\r\n");
        QCOMPARE(LeerIni(ini, seccion, clave), leido);
        // A file that does not exist reads as a null QString for every section and key in the
        // table.
        QCOMPARE(LeerIni(app.ruta(QStringLiteral("falta.ini")), seccion, clave), QString());
    }

    // Checks the exact bytes EscribirIni leaves, first on a missing file and then on an existing
    // file with LF endings, a comment, a blank line and a second section.
    void escribirIniDejaLoDemas()
    {
        AppTemporal app(false);
        const QString ini = app.ruta(QStringLiteral("config.ini"));
        EscribirIni(QStringLiteral("CopiaBD"), QStringLiteral("DirCopia"), QStringLiteral("/copias"), ini);
        // On a missing file the writer creates it with just the section header and the key, each
        // ending in CRLF.
        QCOMPARE(leer(ini), QByteArray("[CopiaBD]\r\nDirCopia=/copias\r\n"));

        // The existing file uses LF endings on purpose: after the writes below, every line comes
        // back with CRLF, the comment and the blank line included.
        guardar(ini, "; copia\n[CopiaBD]\nDirCopia=/viejas\n\n[Pantalla]\nColor=azul\n");
        EscribirIni(QStringLiteral("CopiaBD"), QStringLiteral("NombreCopia"), QStringLiteral("a.bak"), ini);
        EscribirIni(QStringLiteral("copiabd"), QStringLiteral("dircopia"), QStringLiteral("/nuevas"), ini);
        EscribirIni(QStringLiteral("Otra"), QStringLiteral("Clave"), QStringLiteral("1"), ini);
        // The new key NombreCopia goes after the last key of [CopiaBD], before the blank line. The
        // rewrite through "copiabd"/"dircopia" finds the existing key despite its case, replaces
        // that line in place and takes the key's spelling from the call. A section that does not
        // exist is appended at the end of the file.
        QCOMPARE(leer(ini), QByteArray("; copia\r\n[CopiaBD]\r\ndircopia=/nuevas\r\nNombreCopia=a.bak\r\n\r\n"
                                       "[Pantalla]\r\nColor=azul\r\n[Otra]\r\nClave=1\r\n"));
    }

    // An empty path is reported as absent. A folder counts as existing, not only regular files.
    void existeArchivo()
    {
        AppTemporal app(false);
        guardar(app.ruta(QStringLiteral("Db.mdb")), "x");
        QVERIFY(!ExisteArchivo(QString()));
        QVERIFY(ExisteArchivo(app.carpeta()));
        QVERIFY(ExisteArchivo(app.ruta(QStringLiteral("Db.mdb"))));
        QVERIFY(!ExisteArchivo(app.ruta(QStringLiteral("Otra.mdb"))));
    }

    // A destination that already exists triggers a question, and the queued answer decides whether
    // it is overwritten. A new destination is copied without asking, so its answer list is empty.
    void copiarArchivo_data()
    {
        QTest::addColumn<bool>("destinoExiste");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("respuestas");
        QTest::addColumn<bool>("copiado");
        QTest::addColumn<QByteArray>("destinoFinal");
        using L = QList<QMessageBox::StandardButton>;
        QTest::newRow("destino nuevo") << false << L{} << true << QByteArray("nuevo");
        QTest::newRow("reemplazo aceptado") << true << L{QMessageBox::Yes} << true << QByteArray("nuevo");
        QTest::newRow("reemplazo rechazado") << true << L{QMessageBox::No} << false << QByteArray("viejo");
    }

    void copiarArchivo()
    {
        QFETCH(bool, destinoExiste);
        QFETCH(QList<QMessageBox::StandardButton>, respuestas);
        QFETCH(bool, copiado);
        QFETCH(QByteArray, destinoFinal);
        AppTemporal app(false);
        app.respuestas = respuestas;
        const QString origen = app.ruta(QStringLiteral("Db.mdb"));
        const QString destino = app.ruta(QStringLiteral("copia.bak"));
        guardar(origen, "nuevo");
        if (destinoExiste)
            guardar(destino, "viejo");
        // When the answer is No, the call returns false and the old destination bytes stay.
        QCOMPARE(CopiarArchivo(origen, destino), copiado);
        QCOMPARE(leer(destino), destinoFinal);
        // Exactly one question is asked when the destination exists, and none otherwise.
        QCOMPARE(app.mensajes.size(), destinoExiste ? 1 : 0);
        if (destinoExiste) {
            QCOMPARE(app.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No);
            // The question shows the destination path with the platform's native separators, as
            // QDir::toNativeSeparators gives it.
            QVERIFY(app.mensajes[0].texto.contains(QDir::toNativeSeparators(destino)));
        }
    }

    // Paths are relative to the temporary folder, since copiaFallidaLoDice passes them through
    // app.ruta. Each row gives the piece of text that names the cause.
    void copiaFallidaLoDice_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("origen ausente") << "falta.mdb" << "copia.bak" << "No se puede leer el archivo";
        QTest::newRow("carpeta de destino ausente") << "Db.mdb" << "no/existe/copia.bak" << "no existe.";
        QTest::newRow("origen es carpeta") << "sub" << "copia.bak" << "No se puede leer el archivo";
    }

    void copiaFallidaLoDice()
    {
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(QString, motivo);
        AppTemporal app(false);
        guardar(app.ruta(QStringLiteral("Db.mdb")), "datos");
        // Db.mdb exists so the missing-folder row fails only on the destination folder. The folder
        // "sub" is made so that one row copies from a directory.
        QDir(app.carpeta()).mkdir(QStringLiteral("sub"));
        // Every failure returns false, creates no destination file and shows one Critical message.
        // That message is built from a fixed opening, the cause and a fixed closing.
        QVERIFY(!CopiarArchivo(app.ruta(origen), app.ruta(destino)));
        QVERIFY(!QFile::exists(app.ruta(destino)));
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        QVERIFY(app.mensajes[0].texto.startsWith(QStringLiteral("No se pudo copiar el archivo")));
        // QVERIFY2 prints the full message text when the cause is not found, so the actual wording
        // shows in the test log.
        QVERIFY2(app.mensajes[0].texto.contains(motivo), qPrintable(app.mensajes[0].texto));
        QVERIFY(app.mensajes[0].texto.endsWith(QStringLiteral("No se ha modificado ningún archivo.")));
    }
};

KOLMO_TEST_MAIN(PruebasArchivos)
#include "tst_archivos.moc"
