/*
 * Runs the program in its own process once per way of leaving, with HOME and XDG_DATA_HOME pointed
 * into a temporary folder so that it builds its database there. Once the program has ended, the
 * test opens that database and runs SQLite's integrity check on it.
 */
#include "support/Fixture.h"

#include "common/Database.h"
#include "common/Recordset.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class PruebasSalida : public QObject {
    Q_OBJECT

private slots:
    // Each row's text is passed to the program as its only argument.
    void salidaNormal_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::newRow("Salir del Sistema") << "boton";
        QTest::newRow("cerrar el marco") << "marco";
    }

    // The program in its own process, on a fresh home folder: every way out
    // ends with status 0 and leaves the database sound.
    void salidaNormal()
    {
        QFETCH(QString, accion);
        QTemporaryDir casa;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("HOME"), casa.path());
        entorno.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("datos")));
        // The offscreen platform lets the program run with no display.
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(KOLMO_PULSADOR), {accion});
        // The wait gives up after 60 seconds, so a program that hangs on its way out fails the row
        // instead of stalling the run.
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);

        Database db;
        QVERIFY(db.open(casa.filePath(QStringLiteral("datos/Kolmo/Db.mdb"))));
        Recordset rs(db);
        rs.openQuery(QStringLiteral("PRAGMA integrity_check"));
        QCOMPARE(rs.field(0).toText(), QStringLiteral("ok"));
    }
};

KOLMO_TEST_MAIN(PruebasSalida)
#include "tst_salida.moc"
