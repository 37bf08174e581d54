/*
 * Tests the data layer beneath the screens: Esquema creating and repairing tables and unique
 * indexes, the ES collation in Collation::compare and inside SQL, the Recordset cursor verbs,
 * nested Transaction scopes, lock errors raised when a second connection holds the file, and
 * afterCommit callbacks. Every test starts with an AppTemporal, which supplies Module1::BaseDatos
 * and BaseImpresion with their declared tables. crearPersonas then adds a small personas table
 * with a unique index on apellido. Where a second Database stands in for another workstation, the
 * busy timeout is set short before the fixture opens its databases and long before the second
 * connection opens.
 */
#include "support/Fixture.h"

#include "common/datos/Collation.h"
#include "common/datos/Esquema.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"

#include <QTest>

class PruebasDatos : public QObject {
    Q_OBJECT

    Database& db() { return Module1::BaseDatos; }

    void crearPersonas()
    {
        // The third member declares one unique index on apellido. unicoFaltante drops it by the
        // name personas_unico1, and the duplicate-key tests rely on it.
        Esquema::asegurar(db(), {Tabla{QStringLiteral("personas"),
                                       {{QStringLiteral("id"), Tipo::Contador},
                                        {QStringLiteral("apellido"), Tipo::Texto},
                                        {QStringLiteral("curso"), Tipo::Texto},
                                        {QStringLiteral("activo"), Tipo::SiNo},
                                        {QStringLiteral("alta"), Tipo::Fecha}},
                                       {{QStringLiteral("apellido")}}}});
    }

    // The field is set by an upper-case name and then by position 2, which is curso in
    // crearPersonas. A default QVariant leaves curso null.
    void agregar(Recordset& rs, const QString& apellido, const QVariant& curso = {})
    {
        rs.addNew();
        rs.setField(QStringLiteral("APELLIDO"), apellido);
        rs.setField(2, curso);
        rs.update();
    }

private slots:
    // Each table is declared by one folder only, whichever database it lives in.
    void cadaTablaSeDeclaraUnaVez()
    {
        QStringList nombres;
        // Names are lowercased first, so tables that differ only in case count as the same name.
        for (const Tabla& t : Esquema::tablasPrincipal() + Esquema::tablasImpresion())
            nombres << t.nombre.toLower();
        // removeDuplicates keeps one of each name, and removing one occurrence of each from the
        // full list leaves only the repeats. For example, ["a","b","a"] leaves ["a"], so an empty
        // result means no name appears twice.
        QStringList repetidas = nombres;
        repetidas.removeDuplicates();
        for (const QString& n : repetidas)
            nombres.removeOne(n);
        QCOMPARE(nombres, QStringList{});
    }

    void colacion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("orden");
        // orden is the expected sign: -1 means a sorts before b, 0 equal, 1 after. The rows cover
        // accents breaking only ties, ñ between n and o, case ignored, trailing blanks ignored and
        // leading blanks counted.
        QTest::newRow("acento solo desempata") << "Núñez" << "Nuñez" << 1;
        QTest::newRow("ñ antes de z") << "Nuñez" << "Nuzzo" << -1;
        QTest::newRow("ñ despues de n") << "Nuno" << "Nuño" << -1;
        QTest::newRow("ñ antes de o") << "Nuño" << "Nuoz" << -1;
        QTest::newRow("Á junto a A") << "Ávila" << "Avila" << 1;
        QTest::newRow("Á antes de B") << "Ávila" << "Bravo" << -1;
        QTest::newRow("mayusculas iguales") << "PEREZ" << "perez" << 0;
        QTest::newRow("blancos finales") << "3A " << "3A" << 0;
        QTest::newRow("blancos iniciales cuentan") << " 3A" << "3A" << -1;
        QTest::newRow("prefijo primero") << "Ana" << "Anabel" << -1;
        QTest::newRow("mayuscula no ordena antes") << "Zeta" << "alfa" << 1;
        // The trailing blank is ignored, which leaves "Avila" against "ávila", and the unaccented
        // spelling wins the tie.
        QTest::newRow("ascii contra acentuada") << "Avila " << "ávila" << -1;
    }

    void colacion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, orden);
        QCOMPARE(Collation::compare(a, b), orden);
        // Swapping the arguments must flip the sign, so the collation is checked to be
        // antisymmetric on every row.
        QCOMPARE(Collation::compare(b, a), -orden);

        // The engine compares the same way in conditions.
        AppTemporal app;
        QSqlQuery q(Module1::BaseDatos.connection());
        // Creating a column with COLLATE ES succeeds only if the collation is registered on this
        // connection.
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (x TEXT COLLATE ES)")));
        // The explicit COLLATE on the right operand makes both = and < use ES instead of the
        // default byte comparison.
        q.prepare(QStringLiteral("SELECT (? = ? COLLATE ES), (? < ? COLLATE ES)"));
        q.addBindValue(a);
        q.addBindValue(b);
        q.addBindValue(a);
        q.addBindValue(b);
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).toBool(), orden == 0);
        QCOMPARE(q.value(1).toBool(), orden < 0);
    }

    void ordenarPorApellido()
    {
        AppTemporal app;
        crearPersonas();
        Recordset rs(db());
        rs.openTable(QStringLiteral("personas"));
        for (const char* a : {"Nuzzo", "Ávila", "ñandú", "Nuñez", "avila", "Núñez", "Oliva"})
            agregar(rs, QString::fromUtf8(a));
        QStringList orden;
        rs.openQuery(QStringLiteral("select apellido from personas order by apellido"));
        for (; !rs.eof(); rs.moveNext())
            orden << rs.field(0).toText();
        // ORDER BY on the indexed column follows the same rules: case-only and accent-only
        // differences are tie-broken, and ñandú falls between Nuzzo and Oliva.
        QCOMPARE(orden, QStringList({"avila", "Ávila", "Nuñez", "Núñez", "Nuzzo", "ñandú", "Oliva"}));
    }

    void claveDuplicada()
    {
        AppTemporal app;
        crearPersonas();
        Recordset rs(db());
        rs.openTable(QStringLiteral("personas"));
        agregar(rs, QStringLiteral("Perez"));
        // Case and trailing blanks do not make a new key.
        for (const QString& otro : {QStringLiteral("Perez"), QStringLiteral("PEREZ  ")}) {
            try {
                agregar(rs, otro);
                // Reaching this line means the duplicate was accepted, so the test fails.
                QFAIL("se esperaba clave duplicada");
            } catch (const DbError& e) {
                QVERIFY(e.isDuplicateKey());
                QCOMPARE(e.number(), int(DbError::ClaveDuplicada));
            }
            // Discards the refused add so the next addNew starts from a clean buffer.
            rs.cancelUpdate();
        }
        rs.openTable(QStringLiteral("personas"));
        QCOMPARE(rs.recordCount(), 1);
    }

    void transaccionDeshecha()
    {
        AppTemporal app;
        crearPersonas();
        try {
            // The transaction is never committed when the second add throws. Leaving the scope
            // undoes the first add too, as the count of 0 below shows.
            Transaction t(db());
            Recordset rs(db());
            rs.openTable(QStringLiteral("personas"));
            agregar(rs, QStringLiteral("Uno"));
            agregar(rs, QStringLiteral("Uno"));
            t.commit();
            QFAIL("se esperaba clave duplicada");
        } catch (const DbError& e) {
            QVERIFY(e.isDuplicateKey());
        }
        Recordset rs(db());
        rs.openTable(QStringLiteral("personas"));
        QCOMPARE(rs.recordCount(), 0);

        // An inner scope rolls back alone; the outer one still commits.
        {
            Transaction exterior(db());
            agregar(rs, QStringLiteral("Dos"));
            try {
                // The inner scope holds Tres and the refused second Dos. Only that level rolls
                // back, so the outer commit keeps the first Dos alone.
                Transaction interior(db());
                agregar(rs, QStringLiteral("Tres"));
                agregar(rs, QStringLiteral("Dos"));
                interior.commit();
            } catch (const DbError&) {
                rs.cancelUpdate();
            }
            exterior.commit();
        }
        rs.openTable(QStringLiteral("personas"));
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.field(1).toText(), QStringLiteral("Dos"));
    }

    void verbosDelRecordset()
    {
        AppTemporal app;
        crearPersonas();
        Recordset rs(db());
        rs.openTable(QStringLiteral("personas"));
        QVERIFY(rs.eof());
        agregar(rs, QStringLiteral("Zeta"), QStringLiteral("1A"));
        agregar(rs, QStringLiteral("Alfa"));
        agregar(rs, QStringLiteral("Beta"), QStringLiteral("2B"));
        // A row just added reads back through the same recordset, key included.
        rs.moveLast();
        QCOMPARE(rs.field(QStringLiteral("apellido")).toText(), QStringLiteral("Beta"));
        // The counter column gave the third added row id 3.
        QCOMPARE(rs.field(0).toInt(), 3);

        // Table order is the order of insertion, not of the key.
        rs.openTable(QStringLiteral("personas"));
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(rs.field(1).toText(), QStringLiteral("Zeta"));
        QCOMPARE(rs.field(QStringLiteral("ID")).toInt(), 1);
        rs.moveNext();
        // A curso never set reads as null and as empty text, and an unset activo reads as false.
        QVERIFY(rs.field(QStringLiteral("curso")).isNull());
        QCOMPARE(rs.field(QStringLiteral("curso")).toText(), QString());
        QCOMPARE(rs.field(QStringLiteral("activo")).toBool(), false);
        rs.moveLast();
        QCOMPARE(rs.field(1).toText(), QStringLiteral("Beta"));
        rs.moveNext();
        QVERIFY(rs.eof());

        // Edit and delete reach the right row even through a filtered query.
        rs.openQuery(QStringLiteral("select * from personas where curso = ? order by apellido"),
                     {QStringLiteral("2B")});
        QCOMPARE(rs.recordCount(), 1);
        rs.edit();
        rs.setField(QStringLiteral("activo"), true);
        rs.setField(QStringLiteral("alta"), QDate(2012, 3, 5));
        rs.update();
        QCOMPARE(rs.field(QStringLiteral("alta")).toDate(), QDate(2012, 3, 5));
        // "zeta " finds "Zeta" because comparisons ignore case and trailing blanks.
        rs.openQuery(QStringLiteral("select * from personas where apellido = ?"), {QStringLiteral("zeta ")});
        QCOMPARE(rs.recordCount(), 1);
        // remove deletes the row from the table, and the query's count drops to zero. Reading a
        // field with no current row throws instead of returning an empty value.
        rs.remove();
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(DbError, rs.field(0));
        rs.moveNext();
        QVERIFY(rs.eof());

        rs.openTable(QStringLiteral("personas"));
        QStringList quedan;
        for (; !rs.eof(); rs.moveNext())
            quedan << rs.field(1).toText() + QLatin1Char('/') + QString::number(rs.field(3).toBool());
        QCOMPARE(quedan, QStringList({"Alfa/0", "Beta/1"}));

        // A stored non-zero flag reads as true.
        db().exec(QStringLiteral("UPDATE personas SET activo = -1"));
        rs.openTable(QStringLiteral("personas"));
        QVERIFY(rs.field(3).toBool());
    }

    void consultaDeSoloLectura()
    {
        AppTemporal app;
        crearPersonas();
        Recordset rs(db());
        rs.openTable(QStringLiteral("personas"));
        agregar(rs, QStringLiteral("Alfa"));
        // A grouped count has no single table row behind it, so edit is refused with a DbError.
        // The alias is found by an upper-case name.
        rs.openQuery(QStringLiteral("select count(*) as n from personas group by curso"));
        QCOMPARE(rs.field(QStringLiteral("N")).toInt(), 1);
        QVERIFY_THROWS_EXCEPTION(DbError, rs.edit());
    }

    void valoresTipeadosNoCambianLaConsulta()
    {
        AppTemporal app;
        crearPersonas();
        Recordset rs(db());
        rs.openTable(QStringLiteral("personas"));
        // The quotes, semicolon and comment marks are stored and matched as plain text, since the
        // value is bound as a parameter. The table still exists afterwards.
        const QString raro = QStringLiteral("O'Brien'); DROP TABLE personas; --");
        agregar(rs, raro);
        rs.openQuery(QStringLiteral("select * from personas where apellido = ?"), {raro});
        QCOMPARE(rs.recordCount(), 1);
        QVERIFY(db().hasTable(QStringLiteral("PERSONAS")));
    }

    void diarioDeReversion()
    {
        // A file left in write-ahead mode goes back to the rollback journal,
        // which works on a shared network folder.
        AppTemporal app;
        const QString ruta = app.ruta("wal.mdb");
        {
            Database wal;
            // The file is switched to write-ahead mode and closed when this scope ends, before the
            // second Database opens it.
            QVERIFY(wal.create(ruta));
            wal.exec(QStringLiteral("CREATE TABLE t (x)"));
            QSqlQuery(wal.connection()).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        }
        Database db;
        QVERIFY(db.open(ruta));
        QSqlQuery q(db.connection());
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        // Opening the file puts it back in the delete (rollback journal) mode.
        QCOMPARE(q.value(0).toString(), QStringLiteral("delete"));
    }

    void esquemaAgregaLoQueFalta()
    {
        AppTemporal app;
        // Both databases of a fresh folder hold every table, columns in order.
        QCOMPARE(db().columns(QStringLiteral("Licencia")).size(), 19);
        QCOMPARE(db().columns(QStringLiteral("licencia")).at(16), QStringLiteral("rutabase"));
        QCOMPARE(db().columns(QStringLiteral("HoraAlarm")),
                 QStringList({"id", "hora", "mensaje", "usuario", "activo", "general"}));
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("imprparte")).size(), 107);
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("ImpFirmasDatos")).size(), 52);
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("ImpFirmasDatos")).at(11),
                 QStringLiteral("LicMotivo2"));
        Recordset rs(Module1::BaseImpresion);
        rs.openTable(QStringLiteral("reptit"));
        // A fresh print database already holds one reptit row, and Licencia below also holds one.
        QCOMPARE(rs.recordCount(), 1);

        // A missing table is created again; an existing one keeps its rows.
        db().exec(QStringLiteral("DROP TABLE HoraAlarm"));
        // Running asegurar again recreates only the dropped table; Licencia keeps its row.
        Esquema::asegurar(db(), Esquema::tablasPrincipal());
        QVERIFY(db().hasTable(QStringLiteral("HoraAlarm")));
        Recordset licencia(db());
        licencia.openTable(QStringLiteral("Licencia"));
        QCOMPARE(licencia.recordCount(), 1);
    }

    // A file that lacks a unique index gets it back unless its rows already
    // repeat the values, compared as the index compares them (case and
    // trailing blanks aside); then the rows stay and the repeats are named.
    void unicoFaltante_data()
    {
        // Values are QVariants so that null surnames can be inserted; nulls never count as repeats
        // for a unique index.
        QTest::addColumn<QVariantList>("apellidos");
        QTest::addColumn<QStringList>("faltas");
        const auto lista = [](std::initializer_list<QVariant> v) { return QVariantList(v); };
        QTest::newRow("sin repetidos") << lista({"Perez", "Gomez", "Pérez"}) << QStringList{};
        QTest::newRow("vacíos no se repiten") << lista({QVariant(), QVariant(), "Perez"}) << QStringList{};
        QTest::newRow("repetido exacto") << lista({"Perez", "Gomez", "Perez"})
                                         << QStringList{"personas: apellido Perez"};
        // Each repeated value is named once, and the names come out in alphabetical order: Gomez
        // before Perez, although Perez was inserted first.
        QTest::newRow("repetidos por mayúsculas y blancos")
            << lista({"Perez", "PEREZ  ", "Gomez", "gomez", "Sosa"})
            << QStringList{"personas: apellido Gomez, Perez"};
    }

    void unicoFaltante()
    {
        QFETCH(QVariantList, apellidos);
        QFETCH(QStringList, faltas);
        AppTemporal app;
        crearPersonas();
        // The index is dropped so that the rows below go in without it, repeats included.
        db().exec(QStringLiteral("DROP INDEX personas_unico1"));
        for (const QVariant& apellido : apellidos)
            db().exec(QStringLiteral("INSERT INTO personas (apellido) VALUES (?)"), {apellido});

        // asegurar returns the problems it could not repair; an empty list means the index was
        // rebuilt.
        const QStringList resultado = Esquema::asegurar(db(), {Tabla{QStringLiteral("personas"),
                                                                      {{QStringLiteral("id"), Tipo::Contador},
                                                                       {QStringLiteral("apellido"), Tipo::Texto}},
                                                                      {{QStringLiteral("apellido")}}}});
        QCOMPARE(resultado, faltas);
        Recordset rs(db());
        rs.openQuery(QStringLiteral("SELECT count(*) FROM personas"));
        QCOMPARE(rs.field(0).toInt(), apellidos.size());
        rs.openQuery(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'personas_unico1'"));
        // The index exists again only when no repeats were found, and the rows are kept in both
        // cases.
        QCOMPARE(rs.field(0).toInt(), faltas.isEmpty() ? 1 : 0);
        if (!faltas.isEmpty())
            return;
        try {
            // With the index rebuilt, 'perez ' collides with 'Perez' under the collation.
            db().exec(QStringLiteral("INSERT INTO personas (apellido) VALUES ('perez ')"));
            QFAIL("se esperaba clave duplicada");
        } catch (const DbError& e) {
            QVERIFY(e.isDuplicateKey());
        }
    }

    // Another workstation holds the file past the wait. A read refused says
    // it read nothing and changed nothing; a write refused says that nothing
    // was saved; neither names writing when the other only reads.
    void ocupadaAlLeerOAlEscribir_data()
    {
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("mensaje");
        const QString lectura = QStringLiteral(
            "Otra terminal está usando la base de datos y no se pudieron leer los datos; no se ha modificado nada. "
            "Vuelva a intentarlo en unos momentos.");
        const QString escritura = QStringLiteral(
            "Otra terminal está usando la base de datos y no se ha guardado nada. Vuelva a intentarlo en unos momentos.");
        // EXCLUSIVE holds the file against readers and writers, IMMEDIATE against other writers
        // only, and "lectura" holds an open read transaction. Reads fail only against EXCLUSIVE,
        // and an empty message means the read succeeded. Writes fail in all three cases.
        const QList<std::pair<const char*, const char*>> otras{
            {"guardando", "EXCLUSIVE"}, {"por guardar", "IMMEDIATE"}, {"leyendo", "lectura"}};
        for (const auto& [nombre, otra] : otras) {
            const bool guardando = QLatin1String(otra) == QLatin1String("EXCLUSIVE");
            QTest::newRow(qPrintable(QStringLiteral("%1, lectura").arg(QLatin1String(nombre))))
                << otra << "leer" << (guardando ? lectura : QString());
            QTest::newRow(qPrintable(QStringLiteral("%1, alta suelta").arg(QLatin1String(nombre))))
                << otra << "alta" << escritura;
            QTest::newRow(qPrintable(QStringLiteral("%1, transacción").arg(QLatin1String(nombre))))
                << otra << "transaccion" << escritura;
        }
    }

    void ocupadaAlLeerOAlEscribir()
    {
        QFETCH(QString, otra);
        QFETCH(QString, accion);
        QFETCH(QString, mensaje);
        // The short timeout is in force while the fixture opens its databases and the long one for
        // the second connection opened below.
        Database::setBusyTimeout(30);
        AppTemporal app;
        crearPersonas();
        Database::setBusyTimeout(10000);
        Database otraTerminal;
        QVERIFY(otraTerminal.open(db().path()));
        if (otra == QLatin1String("lectura")) {
            // A plain BEGIN takes no lock until its first read; the SELECT makes it hold a shared
            // lock.
            otraTerminal.exec(QStringLiteral("BEGIN"));
            otraTerminal.exec(QStringLiteral("SELECT count(*) FROM personas"));
        } else {
            otraTerminal.exec(QStringLiteral("BEGIN ") + otra);
        }
        QString dicho;
        try {
            if (accion == QLatin1String("leer")) {
                Recordset rs(db());
                rs.openQuery(QStringLiteral("SELECT apellido FROM personas"));
            } else if (accion == QLatin1String("alta")) {
                db().exec(QStringLiteral("INSERT INTO personas (apellido) VALUES ('Perez')"));
            } else {
                Transaction t(db());
                db().exec(QStringLiteral("INSERT INTO personas (apellido) VALUES ('Perez')"));
                t.commit();
            }
        } catch (const DbError& e) {
            QCOMPARE(e.number(), int(DbError::Bloqueada));
            dicho = e.text();
        }
        // The other connection's transaction is released before the count, so the count itself
        // cannot be refused.
        otraTerminal.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(dicho, mensaje);
        Recordset rs(db());
        rs.openQuery(QStringLiteral("SELECT count(*) FROM personas"));
        // Whatever the action, nothing was inserted.
        QCOMPARE(rs.field(0).toInt(), 0);
    }

    // What a save remembers of having written waits for the outermost commit:
    // run by it, in order; dropped by the rollback of the level it was given
    // in, a commit the file refuses included; never for an owner gone by then.
    void trasConfirmar_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QStringList>("corridos");
        // Each row names how the write is wrapped and which callbacks must have run by the end, in
        // order.
        QTest::newRow("sin transacción") << "suelta" << QStringList{"a"};
        QTest::newRow("confirmada") << "confirmada" << QStringList{"a", "b"};
        QTest::newRow("deshecha") << "deshecha" << QStringList{};
        QTest::newRow("confirmación rehusada") << "rehusada" << QStringList{};
        QTest::newRow("punto interior deshecho") << "punto deshecho" << QStringList{"a"};
        QTest::newRow("punto liberado, el siguiente deshecho") << "liberado" << QStringList{"a", "b"};
        QTest::newRow("dueño destruido antes") << "sin dueño" << QStringList{"a"};
    }

    void trasConfirmar()
    {
        QFETCH(QString, forma);
        QFETCH(QStringList, corridos);
        Database::setBusyTimeout(30);
        AppTemporal app;
        crearPersonas();
        Database::setBusyTimeout(10000);
        QStringList hechos;
        // anotar builds a callback that appends its tag to hechos, which every callback captures
        // by reference.
        const auto anotar = [&hechos](const QString& h) { return [&hechos, h] { hechos << h; }; };
        const auto escribir = [this] { db().exec(QStringLiteral("INSERT INTO personas (apellido) VALUES ('Perez')")); };
        Database otraTerminal;
        QVERIFY(otraTerminal.open(db().path()));
        try {
            if (forma == QLatin1String("suelta")) {
                escribir();
                // Outside any transaction the callback has run by the time the check comes, so "a"
                // alone is recorded.
                db().afterCommit(anotar(QStringLiteral("a")));
            } else {
                Transaction t(db());
                escribir();
                db().afterCommit(anotar(QStringLiteral("a")));
                if (forma == QLatin1String("punto deshecho")) {
                    // punto leaves scope uncommitted, so "b", given at its level, is dropped while
                    // "a" at the outer level survives.
                    Transaction punto(db());
                    db().afterCommit(anotar(QStringLiteral("b")));
                } else if (forma == QLatin1String("liberado")) {
                    {
                        // Committing the inner level hands "b" to the outer one. The following
                        // level rolls back and drops "c", so the result is a then b.
                        Transaction punto(db());
                        db().afterCommit(anotar(QStringLiteral("b")));
                        punto.commit();
                    }
                    Transaction siguiente(db());
                    db().afterCommit(anotar(QStringLiteral("c")));
                } else if (forma == QStringLiteral("sin dueño")) {
                    // dueno is destroyed when this branch ends, before the outer commit, so its
                    // guarded "b" never runs.
                    CommitGuard dueno;
                    db().afterCommit(dueno.guard(anotar(QStringLiteral("b"))));
                } else {
                    db().afterCommit(anotar(QStringLiteral("b")));
                }
                QVERIFY(hechos.isEmpty());
                if (forma == QLatin1String("rehusada")) {
                    // The open read transaction makes the outer commit fail with Bloqueada, and
                    // every pending callback is dropped.
                    otraTerminal.exec(QStringLiteral("BEGIN"));
                    otraTerminal.exec(QStringLiteral("SELECT count(*) FROM personas"));
                }
                // For "deshecha", t leaves scope uncommitted and drops both callbacks.
                if (forma != QLatin1String("deshecha"))
                    t.commit();
            }
        } catch (const DbError& e) {
            QCOMPARE(forma, QStringLiteral("rehusada"));
            QCOMPARE(e.number(), int(DbError::Bloqueada));
            // Releasing the reader lets the next transaction below commit.
            otraTerminal.exec(QStringLiteral("COMMIT"));
        }
        QCOMPARE(hechos, corridos);
        // Whatever happened, the next write is remembered once committed.
        hechos.clear();
        // Checks that no state from the cases above blocks or duplicates a later callback.
        Transaction t(db());
        db().afterCommit(anotar(QStringLiteral("d")));
        t.commit();
        QCOMPARE(hechos, QStringList{"d"});
    }
};

KOLMO_TEST_MAIN(PruebasDatos)
#include "tst_datos.moc"
