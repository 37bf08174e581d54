/*
 * Exercises the program's start sequence against a temporary application folder that AppTemporal
 * provides, and checks what each kind of folder layout leads to. Each test builds its layout
 * first: a data folder named by rutabase in the application folder's Licencia record, or a
 * damaged, foreign, incomplete, index-less or locked database. It then calls Inicio::arrancar or
 * loads a Kolmo frame. The checks read the Resultado flags, Module1's global connections and
 * folders, the main menu's labels, and the messages captured in app.mensajes. Module1's state is
 * global, so a test that starts twice calls Module1::reiniciar between the starts.
 */
#include "support/Fixture.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "shell/Inicio.h"
#include "shell/Kolmo.h"
#include "shell/MenuPrinc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QTest>

namespace {

// Writes the data folder and the address parts into a database's institution record.
void escribirLicencia(const QString& ruta, const QVariantMap& valores)
{
    // Uses a connection of its own, apart from Module1::BaseDatos, so it can write into any
    // database file, open or not. A failed QVERIFY returns only from this helper, and the calling
    // test then goes on.
    Database db;
    QVERIFY(db.open(ruta));
    Recordset rs(db);
    rs.openTable(QStringLiteral("Licencia"));
    // Edits the record the table opened on, then sets each key of valores as a column name and
    // writes every change with one update.
    rs.edit();
    for (auto it = valores.begin(); it != valores.end(); ++it)
        rs.setField(it.key(), it.value());
    rs.update();
}

QString textoDe(QWidget* raiz, const QString& nombre)
{
    // Finds the QLabel by object name among the children of raiz and returns its text, so menu
    // labels can be compared by name.
    return control<QLabel>(raiz, nombre)->text();
}

}

// A first start's application folder; with enDatos the school's file is in
// a data folder of its own that the institution record names. Its path.
QString baseDeLaEscuela(AppTemporal& app, bool enDatos)
{
    // qFatal instead of QVERIFY, because QVERIFY expands to a bare return and cannot be used in a
    // function that returns a QString.
    if (!Inicio::prepararCarpetaAplicacion())
        qFatal("no se prepara la carpeta de la aplicación");
    // Without a data folder, the school's file is the application folder's own Db.mdb, which
    // prepararCarpetaAplicacion has just made.
    if (!enDatos)
        return app.ruta("Db.mdb");
    QDir().mkpath(app.ruta("datos"));
    const QString ruta = app.ruta("datos/Db.mdb");
    Inicio::crearBasePrincipal(ruta);
    escribirLicencia(app.ruta("Db.mdb"), {{"rutabase", app.ruta("datos")}});
    return ruta;
}

// Every test builds AppTemporal with false and then drives the start itself, through
// prepararCarpetaAplicacion, arrancar or Kolmo::cargar.
class PruebasInicio : public QObject {
    Q_OBJECT

private slots:
    // Starts in an empty folder. The test expects the start to create Db.mdb in the application
    // folder, show no message and not fall back to local mode.
    void primerArranqueCreaLaBase()
    {
        AppTemporal app(false);
        const Inicio::Resultado r = Inicio::arrancar();
        QVERIFY(r.seguir);
        QVERIFY(!r.modoLocal);
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(Module1::CarpetaTrabajo, app.carpeta());
        QCOMPARE(Module1::BaseDatos.path(), app.ruta("Db.mdb"));
        // The print database is checked only after prepararImpresion, as a step of its own after
        // arrancar.
        Inicio::prepararImpresion();
        QVERIFY(Module1::BaseImpresion.isOpen());
        QVERIFY(QFile::exists(app.ruta("Reportes/DbPrint.mdb")));

        Recordset rs(Module1::BaseDatos);
        rs.openTable(QStringLiteral("Licencia"));
        // A new database holds exactly one Licencia row, whose active year is the current one.
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.field(QStringLiteral("anioactivo")).toInt(), QDate::currentDate().year());
        rs.openTable(QStringLiteral("HoraAlarm"));
        // HoraAlarm is seeded with ten rows. After moveLast, column 0 of the last row must be 10
        // and column 1 must be "00:00".
        QCOMPARE(rs.recordCount(), 10);
        rs.moveLast();
        QCOMPARE(rs.field(0).toInt(), 10);
        QCOMPARE(rs.field(1).toText(), QStringLiteral("00:00"));
    }

    // conBase says whether a complete Db.mdb is put in the subfolder, and barraFinal whether
    // rutabase gets a trailing slash. The quote, blank and accented row checks that such
    // characters survive in the path.
    void carpetaDeDatos_data()
    {
        QTest::addColumn<QString>("subcarpeta");
        QTest::addColumn<bool>("conBase");
        QTest::addColumn<bool>("barraFinal");
        QTest::newRow("encontrada") << "datos" << true << false;
        QTest::newRow("con comilla, blanco y acento") << "Datos d'Él 2" << true << false;
        QTest::newRow("con barra final") << "datos" << true << true;
        QTest::newRow("sin Db.mdb") << "vacia" << false << false;
        QTest::newRow("inexistente") << "no/existe" << false << false;
    }

    void carpetaDeDatos()
    {
        QFETCH(QString, subcarpeta);
        QFETCH(bool, conBase);
        QFETCH(bool, barraFinal);
        AppTemporal app(false);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        const QString datos = app.ruta(subcarpeta);
        if (conBase) {
            QVERIFY(QDir().mkpath(datos));
            Inicio::crearBasePrincipal(QDir(datos).filePath(QStringLiteral("Db.mdb")));
            escribirLicencia(QDir(datos).filePath(QStringLiteral("Db.mdb")),
                             {{"nombreinstitucion", "Escuela de Datos"}, {"anioactivo", 2031}});
        } else if (!subcarpeta.contains(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(datos));
        }
        escribirLicencia(app.ruta("Db.mdb"), {{"rutabase", barraFinal ? datos + QLatin1Char('/') : datos}});

        // cargar runs the whole start and builds the main menu, which menu() returns for the label
        // checks.
        Kolmo frame;
        QVERIFY(frame.cargar());
        QWidget* menu = frame.menu();
        if (conBase) {
            QVERIFY(app.mensajes.isEmpty());
            QCOMPARE(Module1::CarpetaTrabajo, datos);
            QCOMPARE(textoDe(menu, "Label1"), QStringLiteral("Escuela de Datos"));
            QCOMPARE(textoDe(menu, "LbelAnioActivo"), QStringLiteral("Año Activo: 2031"));
            QCOMPARE(textoDe(menu, "MensajePrincipal"), QString());
        } else {
            QCOMPARE(app.mensajes.size(), 1);
            const Mensajes::Mensaje m = app.mensajes.first();
            QCOMPARE(m.titulo, QStringLiteral("Atención"));
            QCOMPARE(m.icono, QMessageBox::Critical);
            // The three-line warning is split on '\n' and compared line by line, as the start
            // shows it.
            QCOMPARE(m.texto.split(QLatin1Char('\n')),
                     QStringList({"No se ha podido encontrar la base de datos en ruta especificada, se ha "
                                  "conectado en MODO LOCAL. ",
                                  "Ingrese a Herramientas --> Conexión a Base de Datos para establecer la "
                                  "conexión correcta.",
                                  "Puede ocurrir que la Base de Datos no esté disponible en el sevidor. "
                                  "Consulte a su administrador de red"}));
            // In local mode the working folder and the open database are the application folder's
            // own.
            QCOMPARE(Module1::CarpetaTrabajo, app.carpeta());
            QCOMPARE(Module1::BaseDatos.path(), app.ruta("Db.mdb"));
            QCOMPARE(textoDe(menu, "MensajePrincipal"), QStringLiteral("CONECTADO MODO LOCAL"));
        }
        // Panel1 shows the working folder in both branches: the data folder when it is found, the
        // application folder otherwise.
        QCOMPARE(textoDe(menu, "Panel1"), Module1::CarpetaTrabajo);
    }

    // The print database and the templates wait for the menu's first
    // paint, then are ready before any screen can print.
    void carpetaDeDatosIgualALaDeAplicacion()
    {
        // No rutabase is written, so the data folder is the application folder itself, and no
        // local-mode message is expected.
        AppTemporal app(false);
        Kolmo frame;
        QVERIFY(frame.cargar());
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(textoDe(frame.menu(), "MensajePrincipal"), QString());
        QCOMPARE(textoDe(frame.menu(), "LbelAnioActivo"),
                 QStringLiteral("Año Activo: %1").arg(QDate::currentDate().year()));
        // Before the frame is shown, the print database is still closed and the Boletin1.rpt
        // template is not yet in Reportes.
        QVERIFY(!Module1::BaseImpresion.isOpen());
        QVERIFY(!QFile::exists(app.ruta("Reportes/Boletin1.rpt")));
        frame.showMaximized();
        // showMaximized triggers the first paint. QTRY_VERIFY keeps the event loop running until
        // the print database opens, or fails after its default wait.
        QTRY_VERIFY(Module1::BaseImpresion.isOpen());
        QCOMPARE(Module1::BaseImpresion.path(), app.ruta("Reportes/DbPrint.mdb"));
        QVERIFY(Module1::BaseImpresion.hasTable(QStringLiteral("Replistados")));
        QVERIFY(QFile::exists(app.ruta("Reportes/Boletin1.rpt")));
    }

    void baseDeDatosDanada()
    {
        // Another folder's damaged file means local mode; the application
        // folder's own damaged file ends the program untouched.
        AppTemporal app(false);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        QVERIFY(QDir().mkpath(app.ruta("datos")));
        QFile basura(app.ruta("datos/Db.mdb"));
        QVERIFY(basura.open(QIODevice::WriteOnly));
        // 4096 'x' bytes under the name Db.mdb stand for a file that is not a readable database.
        basura.write(QByteArray(4096, 'x'));
        basura.close();
        escribirLicencia(app.ruta("Db.mdb"), {{"rutabase", app.ruta("datos")}});
        // A damaged file in the data folder leads to local mode. reiniciar clears Module1's
        // globals before the second start.
        QVERIFY(Inicio::arrancar().modoLocal);
        Module1::reiniciar();

        QFile::remove(app.ruta("Db.mdb"));
        // The same junk now replaces the application folder's own Db.mdb, which has nothing to
        // fall back on.
        QVERIFY(QFile::copy(app.ruta("datos/Db.mdb"), app.ruta("Db.mdb")));
        app.mensajes.clear();
        QVERIFY(!Inicio::arrancar().seguir);
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes.first().icono, QMessageBox::Critical);
        // The single critical message names the file in native separators, for example with
        // backslashes on Windows.
        QVERIFY(app.mensajes.first().texto.contains(QDir::toNativeSeparators(app.ruta("Db.mdb"))));
        QFile f(app.ruta("Db.mdb"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The junk is byte for byte what was written, so the failed start neither repairs nor
        // replaces the file.
        QCOMPARE(f.readAll(), QByteArray(4096, 'x'));
    }

    // Eight rows: two places times four states. "vacia" is a new empty database, "ajena" one
    // holding only a foreign table, "sin Licencia" lacks the record, and "sin timbres" lacks
    // HoraAlarm ids 3 and 7.
    void basesIncompletas_data()
    {
        QTest::addColumn<bool>("enDatos");
        QTest::addColumn<QString>("estado");
        for (bool enDatos : {false, true}) {
            const char* lugar = enDatos ? "carpeta de datos" : "carpeta de aplicación";
            for (const char* estado : {"vacia", "ajena", "sin Licencia", "sin timbres"})
                QTest::addRow("%s, %s", lugar, estado) << enDatos << QString::fromLatin1(estado);
        }
    }

    // The application folder's file is completed as on a first start; the
    // data folder's is completed when it is the program's, and otherwise
    // counts as not found and stays as it was.
    void basesIncompletas()
    {
        QFETCH(bool, enDatos);
        QFETCH(QString, estado);
        AppTemporal app(false);
        const QString ruta = baseDeLaEscuela(app, enDatos);
        // Both foreign states remove the school's file and create a new database in its place with
        // Database::create.
        if (estado == QLatin1String("vacia") || estado == QLatin1String("ajena")) {
            QFile::remove(ruta);
            Database db;
            QVERIFY(db.create(ruta));
            if (estado == QLatin1String("ajena"))
                db.exec(QStringLiteral("CREATE TABLE clientes (nombre TEXT)"));
        } else {
            Database db;
            QVERIFY(db.open(ruta));
            if (estado == QLatin1String("sin Licencia"))
                db.exec(QStringLiteral("DELETE FROM Licencia"));
            else
                db.exec(QStringLiteral("DELETE FROM HoraAlarm WHERE id IN (3, 7)"));
            db.exec(QStringLiteral("UPDATE HoraAlarm SET hora='08:15' WHERE id=1"));
        }
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        // Takes a byte snapshot of the file, to prove later that a rejected file was not touched.
        const QByteArray antes = archivo.readAll();
        archivo.close();

        const Inicio::Resultado r = Inicio::arrancar();
        QVERIFY(r.seguir);
        // Only an empty or foreign file in the data folder counts as not found. That is 2 of the 8
        // rows: each leads to local mode and leaves the file as it was.
        const bool ajenaEnDatos = enDatos && (estado == QLatin1String("vacia") || estado == QLatin1String("ajena"));
        QCOMPARE(r.modoLocal, ajenaEnDatos);
        if (ajenaEnDatos) {
            QCOMPARE(Module1::BaseDatos.path(), app.ruta("Db.mdb"));
            QVERIFY(archivo.open(QIODevice::ReadOnly));
            QCOMPARE(archivo.readAll(), antes);
            return;
        }
        QCOMPARE(Module1::BaseDatos.path(), ruta);
        QCOMPARE(app.mensajes.size(), 0);
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(QStringLiteral("select rutabase, anioactivo from Licencia"));
        QCOMPARE(rs.recordCount(), 1);
        // After completing, rutabase equals the folder that holds the file, with no trailing
        // slash, even when that is the application folder.
        QCOMPARE(rs.field(0).toText(), QFileInfo(ruta).absolutePath());
        QCOMPARE(rs.field(1).toInt(), QDate::currentDate().year());
        // group_concat over the ordered ids proves that all ten alarm ids are present once each.
        // For example, "sin timbres" must have 3 and 7 back.
        rs.openQuery(QStringLiteral("select group_concat(id) from (select id from HoraAlarm order by id)"));
        QCOMPARE(rs.field(0).toText(), QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
        // The empty and foreign files had no hour 1 to keep, so only the "sin" states check the
        // 08:15.
        if (!estado.startsWith(QLatin1String("sin")))
            return;
        // What was there stays as it was.
        rs.openQuery(QStringLiteral("select hora from HoraAlarm where id=1"));
        QCOMPARE(rs.field(0).toText(), QStringLiteral("08:15"));
    }

    void indicesEnBaseAntigua_data()
    {
        QTest::addColumn<bool>("enDatos");
        QTest::newRow("carpeta de aplicación") << false;
        QTest::newRow("carpeta de datos") << true;
    }

    // A file made by an older version has the grade table without its
    // indexes: the start adds them, so a course's grade rows are looked up
    // instead of read whole.
    void indicesEnBaseAntigua()
    {
        QFETCH(bool, enDatos);
        AppTemporal app(false);
        const QString ruta = baseDeLaEscuela(app, enDatos);
        {
            Database db;
            QVERIFY(db.open(ruta));
            Recordset indices(db);
            // "sql is not null" keeps only declared indexes, since SQLite's automatic ones have no
            // SQL text and cannot be dropped.
            indices.openQuery(QStringLiteral("select name from sqlite_master where type = 'index' and "
                                             "tbl_name = 'califanual' and sql is not null"));
            QStringList nombres;
            for (; !indices.eof(); indices.moveNext())
                nombres << indices.field(0).toText();
            // Guards that a new database really has such indexes; otherwise the test would pass
            // without checking anything.
            QVERIFY(!nombres.isEmpty());
            for (const QString& nombre : nombres)
                db.exec(QStringLiteral("DROP INDEX %1").arg(Database::quoted(nombre)));
        }

        QVERIFY(Inicio::arrancar().seguir);
        QCOMPARE(Module1::BaseDatos.path(), ruta);
        QVERIFY(app.mensajes.isEmpty());
        for (const QString& columna : {QStringLiteral("curso"), QStringLiteral("legajo")}) {
            Recordset plan(Module1::BaseDatos);
            // With an index in use, SQLite's plan detail names an INDEX and the searched column
            // as, for example, "curso=?". A full table scan names neither. The bound "1AS" only
            // fills the parameter.
            plan.openQuery(
                QStringLiteral("explain query plan select nomcompl from califanual where %1 = ?").arg(columna),
                {QStringLiteral("1AS")});
            QVERIFY(!plan.eof());
            const QString detalle = plan.field(QStringLiteral("detail")).toText();
            QVERIFY2(detalle.contains(QStringLiteral("INDEX")) && detalle.contains(columna + QStringLiteral("=?")),
                     qPrintable(detalle));
        }
    }

    // A file whose unique index of file numbers is missing gets it back at
    // the start; where its rows already repeat a number, the start says
    // which, loses no row and works on the file as it is.
    void unicoFaltanteAlArrancar_data()
    {
        // Eight rows: tabla times place times repetidos, named for example "alumnos, carpeta de
        // datos, con repetidos".
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<bool>("enDatos");
        QTest::addColumn<bool>("repetidos");
        for (const char* tabla : {"alumnos", "docentes"}) {
            for (const bool enDatos : {false, true}) {
                for (const bool repetidos : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(tabla),
                                                      enDatos ? QStringLiteral("carpeta de datos")
                                                              : QStringLiteral("carpeta de aplicación"),
                                                      repetidos ? QStringLiteral("con repetidos")
                                                                : QStringLiteral("sin repetidos"))))
                        << tabla << enDatos << repetidos;
            }
        }
    }

    void unicoFaltanteAlArrancar()
    {
        QFETCH(QString, tabla);
        QFETCH(bool, enDatos);
        QFETCH(bool, repetidos);
        AppTemporal app(false);
        const QString ruta = baseDeLaEscuela(app, enDatos);
        const QString alta = QStringLiteral("insert into %1 (legajo, apellido) values (?, ?)").arg(tabla);
        {
            Database db;
            QVERIFY(db.open(ruta));
            // Drops the unique index named after the table, such as alumnos_unico1, then inserts
            // two rows.
            db.exec(QStringLiteral("drop index %1").arg(Database::quoted(tabla + QStringLiteral("_unico1"))));
            db.exec(alta, {101, QStringLiteral("PEREZ")});
            // With repetidos, both rows share legajo 101; otherwise the second one gets 102.
            db.exec(alta, {repetidos ? 101 : 102, QStringLiteral("GOMEZ")});
        }

        QVERIFY(Inicio::arrancar().seguir);
        QCOMPARE(Module1::BaseDatos.path(), ruta);
        // Returns column 0 of the query's first row as an int, read through the connection the
        // start left open.
        const auto cuenta = [](const QString& consulta) {
            Recordset rs(Module1::BaseDatos);
            rs.openQuery(consulta);
            return rs.field(0).toInt();
        };
        QCOMPARE(cuenta(QStringLiteral("select count(*) from %1").arg(tabla)), 2);
        // The index must be back only when the rows allow it. With a repeated 101, it stays absent
        // and both rows remain.
        QCOMPARE(cuenta(QStringLiteral("select count(*) from sqlite_master where name = '%1_unico1'").arg(tabla)),
                 repetidos ? 0 : 1);
        if (!repetidos) {
            QCOMPARE(app.textosMensajes(), QStringList{});
            // With the index restored, a second legajo 101 must raise a DbError flagged as a
            // duplicate key. Reaching QFAIL means the insert went through.
            try {
                Module1::BaseDatos.exec(alta, {101, QStringLiteral("OTRO")});
                QFAIL("se esperaba legajo duplicado");
            } catch (const DbError& e) {
                QVERIFY(e.isDuplicateKey());
            }
            return;
        }
        // A single warning names the file, lists each repeat as "<table>: legajo 101" on its own
        // line, and says nothing was changed.
        QCOMPARE(app.mensajes.size(), 1);
        const QString texto = app.mensajes.first().texto;
        QVERIFY2(texto.contains(QDir::toNativeSeparators(ruta)), qPrintable(texto));
        QVERIFY2(texto.contains(tabla + QStringLiteral(": legajo 101\n")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("sin modificar nada")), qPrintable(texto));
        QCOMPARE(app.mensajes.first().icono, QMessageBox::Warning);
        // The file stays in use as it is.
        Module1::BaseDatos.exec(alta, {300, QStringLiteral("NUEVO")});
        QCOMPARE(cuenta(QStringLiteral("select count(*) from %1").arg(tabla)), 3);
    }

    void baseDeImpresionFaltanteODanada()
    {
        AppTemporal app(false);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        // With DbPrint.mdb missing, prepararImpresion is expected to end with an open print
        // database.
        QFile::remove(app.ruta("Reportes/DbPrint.mdb"));
        QVERIFY(Inicio::arrancar().seguir);
        Inicio::prepararImpresion();
        QVERIFY(Module1::BaseImpresion.isOpen());
        Module1::reiniciar();

        QFile::remove(app.ruta("Reportes/DbPrint.mdb"));
        QFile basura(app.ruta("Reportes/DbPrint.mdb"));
        QVERIFY(basura.open(QIODevice::WriteOnly));
        // 2048 'y' bytes in place of the print database. The start still continues, the print
        // database stays closed and no message is shown.
        basura.write(QByteArray(2048, 'y'));
        basura.close();
        QVERIFY(Inicio::arrancar().seguir);
        Inicio::prepararImpresion();
        QVERIFY(!Module1::BaseImpresion.isOpen());
        QVERIFY(app.mensajes.isEmpty());
    }

    // Another PC holds the shared file locked past the busy wait: the start
    // says so and lets the user retry or end the program; it never works on
    // the local database unawares.
    void baseOcupadaAlArrancar_data()
    {
        QTest::addColumn<int>("ocupada");    // messages shown before the other PC lets go
        QTest::addColumn<bool>("cancelar");  // the user's answer to the last message
        // ocupada is the number of busy messages shown before the lock is released. With 2, the
        // first one is answered Retry while the lock is still held.
        QTest::newRow("reintenta cuando la otra PC termina") << 1 << false;
        QTest::newRow("ocupada dos veces") << 2 << false;
        QTest::newRow("cancela") << 1 << true;
    }

    void baseOcupadaAlArrancar()
    {
        QFETCH(int, ocupada);
        QFETCH(bool, cancelar);
        AppTemporal app(false);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        const QString datos = app.ruta("datos");
        QVERIFY(QDir().mkpath(datos));
        const QString base = QDir(datos).filePath(QStringLiteral("Db.mdb"));
        Inicio::crearBasePrincipal(base);
        escribirLicencia(app.ruta("Db.mdb"), {{"rutabase", datos}});

        // The short busy timeout makes each attempt give up quickly. It is set back to 10000 right
        // after arrancar, before any QCOMPARE can return early.
        Database::setBusyTimeout(100);
        Database otra;
        QVERIFY(otra.open(base));
        // A second connection takes an exclusive lock, standing for another PC that is writing to
        // the shared file.
        otra.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        // Replaces the dialog. Each message is recorded; Retry is answered while fewer than
        // ocupada messages are in. At message number ocupada, the answer is Cancel, or the lock is
        // rolled back and Retry returned. For example, ocupada=2 without cancelar gives Retry,
        // then rollback and Retry: two messages, and the start succeeds.
        Mensajes::instalarContestador([&](const Mensajes::Mensaje& m) {
            app.mensajes << m;
            if (app.mensajes.size() < ocupada)
                return QMessageBox::Retry;
            if (cancelar)
                return QMessageBox::Cancel;
            otra.exec(QStringLiteral("ROLLBACK"));
            return QMessageBox::Retry;
        });
        const Inicio::Resultado r = Inicio::arrancar();
        Database::setBusyTimeout(10000);

        const QString texto = QStringLiteral(
            "La base de datos %1 está ocupada: otra PC está escribiendo en ella.\n"
            "Presione Reintentar para volver a intentarlo en unos momentos, o Cancelar para cerrar el programa.")
                                  .arg(QDir::toNativeSeparators(base));
        // QStringList(ocupada, texto) is ocupada copies of the same text, one for each busy
        // answer.
        QCOMPARE(app.textosMensajes(), QStringList(ocupada, texto));
        QCOMPARE(app.mensajes.last().botones, QMessageBox::Retry | QMessageBox::Cancel);
        QCOMPARE(app.mensajes.last().icono, QMessageBox::Warning);
        QCOMPARE(r.seguir, !cancelar);
        QVERIFY(!r.modoLocal);
        // After Cancel the main database is left closed, and in no case is local mode used.
        QCOMPARE(Module1::BaseDatos.isOpen(), !cancelar);
        if (!cancelar) {
            QCOMPARE(Module1::BaseDatos.path(), base);
            QCOMPARE(Module1::CarpetaTrabajo, datos);
        }
    }

    // Four first starts at once, in their own processes, many times over:
    // each start either builds the database or uses the one another built,
    // and every one reads it whole. A start that lost the race never writes
    // over the winner's file, and leaves no file of its own behind.
    void arranquesSimultaneos()
    {
        constexpr int Rondas = 200;
        constexpr int Copias = 4;
        QTemporaryDir carpeta;
        QList<QProcess*> copias;
        for (int i = 0; i < Copias; ++i) {
            copias << new QProcess(this);
            // Each copy gets the shared folder, the number of rounds, its own index and the number
            // of copies, so all four work on the same round folders at once.
            copias.last()->start(QStringLiteral(KOLMO_ARRANCADOR),
                                 {carpeta.path(), QString::number(Rondas), QString::number(i), QString::number(Copias)});
        }
        QStringList esperado;
        for (int r = 0; r < Rondas; ++r)
            esperado << QStringLiteral("%1 1/10").arg(r);
        // However slow the build (the address checks make each start several
        // times slower), a copy that never ends is stopped by ctest's limit.
        for (QProcess* copia : copias) {
            // waitForFinished(-1) waits with no timeout of its own.
            QVERIFY(copia->waitForFinished(-1));
            QCOMPARE(copia->exitCode(), 0);
            const QStringList lineas = QString::fromUtf8(copia->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            delete copia;
            QCOMPARE(lineas, esperado);
        }
        // Each round folder must hold Db.mdb and no other file whose name starts that way, such as
        // a leftover copy made by a start that lost the race.
        for (int r = 0; r < Rondas; ++r)
            QCOMPARE(QDir(carpeta.filePath(QString::number(r))).entryList({QStringLiteral("Db.mdb*")}, QDir::Files),
                     QStringList{"Db.mdb"});
    }

    void lineaDomicilio_data()
    {
        QTest::addColumn<QString>("calle");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("localidad");
        QTest::addColumn<QString>("linea");
        // Every combination of empty parts: each present part once, single blanks.
        const QStringList partes = {QStringLiteral("Avenida Bartolomé Mitre"), QStringLiteral("1450"),
                                    QStringLiteral("8415"), QStringLiteral("Ñorquinco")};
        // Bit i of mascara says whether part i is present. Mask 5 (binary 0101) keeps street and
        // postal code, names the row "x-x-" and expects "Avenida Bartolomé Mitre (8415)". The
        // postal code is the one part wrapped in parentheses.
        for (int mascara = 0; mascara < 16; ++mascara) {
            QStringList valores;
            QStringList esperadas;
            QString nombre;
            for (int i = 0; i < 4; ++i) {
                const bool presente = mascara & (1 << i);
                valores << (presente ? partes[i] : QString());
                nombre += presente ? QLatin1Char('x') : QLatin1Char('-');
                if (presente)
                    esperadas << (i == 2 ? QStringLiteral("(%1)").arg(partes[i]) : partes[i]);
            }
            QTest::newRow(qPrintable(nombre)) << valores[0] << valores[1] << valores[2] << valores[3]
                                              << esperadas.join(QLatin1Char(' '));
        }
        QTest::newRow("sin cp") << "Avenida Bartolomé Mitre" << "1450" << "" << "Ñorquinco"
                                << "Avenida Bartolomé Mitre 1450 Ñorquinco";
        // The parts are trimmed, a blank-only number counts as empty, and single blanks join what
        // is left.
        QTest::newRow("blancos") << " San Martín " << "  " << " 5000" << "Córdoba  "
                                 << "San Martín (5000) Córdoba";
    }

    void lineaDomicilio()
    {
        QFETCH(QString, calle);
        QFETCH(QString, numero);
        QFETCH(QString, cp);
        QFETCH(QString, localidad);
        QFETCH(QString, linea);
        AppTemporal app(false);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        // Null columns count as empty parts.
        auto valor = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
        escribirLicencia(app.ruta("Db.mdb"), {{"calle", valor(calle)}, {"numero", valor(numero)},
                                              {"cp", valor(cp)}, {"localidad", valor(localidad)}});
        // The result is not checked. Only the address line composed during the start matters.
        Inicio::arrancar();
        QCOMPARE(Module1::DomicilioInstitucion, linea);
    }
};

KOLMO_TEST_MAIN(PruebasInicio)
#include "tst_inicio.moc"
