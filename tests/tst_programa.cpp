#include "support/Fixture.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program in its own process, on a home folder of its own.
void lanzar(QProcess& programa, const QTemporaryDir& casa, const QString& accion)
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("HOME"), casa.path());
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), casa.filePath(QStringLiteral("datos")));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(KOLMO_PULSADOR), {accion});
}

bool terminoBien(QProcess& programa)
{
    return programa.waitForFinished(60000) && programa.exitStatus() == QProcess::NormalExit
        && programa.exitCode() == 0;
}

QString valor(Database& db, const QString& consulta)
{
    Recordset rs(db);
    rs.openQuery(consulta);
    return rs.field(0).toText();
}

}

class PruebasPrograma : public QObject {
    Q_OBJECT

private slots:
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
        QProcess programa;
        lanzar(programa, casa, accion);
        QVERIFY(terminoBien(programa));

        Database db;
        QVERIFY(db.open(casa.filePath(QStringLiteral("datos/Kolmo/Db.mdb"))));
        QCOMPARE(valor(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // Several first starts at once on one fresh folder: every one runs, and
    // the one database left is whole, with its record and its ten bells.
    void arranquesParalelos()
    {
        for (int prueba = 0; prueba < 5; ++prueba) {
            QTemporaryDir casa;
            QList<QProcess*> programas;
            for (int i = 0; i < 4; ++i) {
                programas << new QProcess(this);
                lanzar(*programas.last(), casa, QStringLiteral("boton"));
            }
            for (QProcess* p : programas) {
                QVERIFY(terminoBien(*p));
                delete p;
            }
            const QDir carpeta(casa.filePath(QStringLiteral("datos/Kolmo")));
            QCOMPARE(carpeta.entryList({QStringLiteral("Db.mdb*")}, QDir::Files), QStringList{"Db.mdb"});
            QCOMPARE(QDir(carpeta.filePath(QStringLiteral("Reportes"))).entryList({QStringLiteral("DbPrint.mdb*")}, QDir::Files),
                     QStringList{"DbPrint.mdb"});
            Database db;
            QVERIFY(db.open(carpeta.filePath(QStringLiteral("Db.mdb"))));
            QCOMPARE(valor(db, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            QCOMPARE(valor(db, QStringLiteral("select count(*) from Licencia")), QStringLiteral("1"));
            QCOMPARE(valor(db, QStringLiteral("select count(distinct id) from HoraAlarm")), QStringLiteral("10"));
            QCOMPARE(valor(db, QStringLiteral("select rutabase from Licencia")), carpeta.path());
        }
    }
};

KOLMO_TEST_MAIN(PruebasPrograma)
#include "tst_programa.moc"
