/*
 * Exercises the staff screens against three kinds of interference from OtraTerminal: the chosen
 * book line deleted, the file locked right after this PC commits, and the same row rewritten.
 * lineaQuitadaEnOtra expects a warning and the surviving lines unchanged. listasTrasGuardar uses
 * TomaTrasConfirmar, which watches the app's SQLite connection and starts an exclusive transaction
 * on the other connection once a COMMIT finishes, so only the re-reading of the lists fails.
 * dosTerminales runs each screen through the conflict cases and, on a refusal, a second save.
 */
#include "support/Ediciones.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"

#include <QTest>

#include <sqlite3.h>

// The staff screens that change a stored row, each with another PC writing
// the same row between this screen's load and its save: a field changed only
// there is kept, a field changed on both is named and nothing is written.
namespace {

// The other PC, which takes the file for itself as soon as this one commits
// a write, and keeps it.
class TomaTrasConfirmar {
public:
    // Registers alTerminar as a profile trace on the app's connection, with this as context;
    // profile events come when a statement finishes, so the lock is taken after the COMMIT has
    // completed, not while it runs.
    explicit TomaTrasConfirmar(Database& otra) : otra_(otra)
    {
        sqlite3_trace_v2(Module1::BaseDatos.handle(), SQLITE_TRACE_PROFILE, &alTerminar, this);
    }
    // Clearing the trace with mask 0 must happen before the object dies, since the callback holds
    // this; copying is deleted so only one object owns the registration.
    ~TomaTrasConfirmar() { sqlite3_trace_v2(Module1::BaseDatos.handle(), 0, nullptr, nullptr); }
    TomaTrasConfirmar(const TomaTrasConfirmar&) = delete;
    TomaTrasConfirmar& operator=(const TomaTrasConfirmar&) = delete;

    // Set on the first COMMIT and never reset, so later commits start no second BEGIN EXCLUSIVE on
    // a connection already inside a transaction; the test reads it to prove a commit happened.
    bool tomada = false;

private:
    static int alTerminar(unsigned, void* contexto, void* sentencia, void*)
    {
        auto* toma = static_cast<TomaTrasConfirmar*>(contexto);
        // The statement text must be exactly COMMIT; qstrcmp returns nonzero rather than crashing
        // if sqlite3_sql gives null.
        if (!toma->tomada && qstrcmp(sqlite3_sql(static_cast<sqlite3_stmt*>(sentencia)), "COMMIT") == 0) {
            toma->tomada = true;
            // From here the other connection holds the file until the test's ROLLBACK; the test
            // expects the app's later list reads to be refused.
            toma->otra_.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        }
        return 0;
    }

    // A reference: the Database must outlive this object, which the test ensures by building
    // OtraTerminal first.
    Database& otra_;
};

}

class PruebasEdicionPersonal : public QObject {
    Q_OBJECT

private slots:
    // The line another PC took out of the book after this one chose it: the
    // line's save, its leave or its return from leave is refused, told as
    // what happened (it is the program's refusal, not the database's), and
    // the other lines keep their order.
    void lineaQuitadaEnOtra_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("aviso");
        // Shared by the leave and return rows; the line save has its own wording.
        const QString elegida = QStringLiteral("Otra terminal quitó del libro la línea elegida; no se ha guardado.");
        QTest::newRow("modificar la línea")
            << "linea" << QStringList{"Text3(3)=Geografía"}
            << "Otra terminal quitó del libro la línea que se estaba modificando; no se ha guardado.";
        QTest::newRow("pasar a licencia")
            << "licencia"
            << QStringList{"ComboLincenc>DTPicker1=02122026", "DTPicker1>DTPicker2=04122026", "Text3(8)=Enfermedad"}
            << elegida;
        QTest::newRow("volver de licencia") << "regreso" << QStringList{} << elegida;
    }

    void lineaQuitadaEnOtra()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, pasos);
        AppTemporal app;
        const Edicion p = edicion(pantalla);
        p.datos();
        QWidget* w = p.abrir();

        OtraTerminal otraTerminal;
        // Removes Legajo 12's line, Orden 2, after the screen chose it; the expected table keeps
        // Orden 1 and 3 with the gap, so no line is renumbered.
        otraTerminal.exec(QStringLiteral("delete from firmas where Legajo = 12"));
        editar(w, pasos);
        // Drops the messages of opening and editing, so last() is the save's.
        app.mensajes.clear();
        clic(w, p.guardar);
        QVERIFY(!app.mensajes.isEmpty());
        QTEST(app.mensajes.last().texto, "aviso");
        QCOMPARE(app.mensajes.last().icono, QMessageBox::Warning);
        // Lines with Legajo 90000 or above are left out of the comparison.
        QCOMPARE(filasConsulta(QStringLiteral("select * from firmas where Legajo < 90000 order by Orden"), {},
                               {"Orden", "docente"}),
                 (QList<QStringList>{{"1", "ACOSTA Luz"}, {"3", "SOSA Juan"}}));
        w->close();
    }

    // The other PC takes the file the moment this one's save is committed, so
    // the lists read again afterwards are refused: the save is told as made,
    // and only the lists as not brought up to date.
    void listasTrasGuardar_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("modificar la línea") << "linea" << QStringList{"Text3(3)=Geografía"}
                                            << "2|PEREZ Ana|Geografía|20|1|1|0";
        QTest::newRow("pasar a licencia")
            << "licencia"
            << QStringList{"ComboLincenc>DTPicker1=02122026", "DTPicker1>DTPicker2=04122026", "Text3(8)=Enfermedad"}
            << "1|2026-12-02|2026-12-04||Enfermedad|Prof.";
        // Return from leave stores two columns: the leave flag back at 0 and an empty field.
        QTest::newRow("volver de licencia") << "regreso" << QStringList{} << "0|";
    }

    void listasTrasGuardar()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, pasos);
        QFETCH(QString, guardado);
        // The 50 ms busy timeout is in force only while AppTemporal is built; 10000 ms is set
        // again before anything else, OtraTerminal included.
        Database::setBusyTimeout(50);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        const Edicion p = edicion(pantalla);
        p.datos();
        QWidget* w = p.abrir();
        editar(w, pasos);
        OtraTerminal otra;
        // Built after OtraTerminal, so it is destroyed first and its reference to otra.base never
        // dangles; from here every statement on the app's connection is traced.
        TomaTrasConfirmar toma(otra.base);
        app.mensajes.clear();
        clic(w, p.guardar);
        // Ends the exclusive transaction so the checks below can read the file.
        otra.exec(QStringLiteral("ROLLBACK"));
        QVERIFY(toma.tomada);
        QVERIFY2(app.textosMensajes().contains(QStringLiteral("Los cambios se han guardado, pero no se pudo "
                                                              "actualizar las listas del libro de firmas.\n\nOtra "
                                                              "terminal está escribiendo en la base de datos; vuelva "
                                                              "a seleccionar los datos en unos momentos para verlos "
                                                              "al día.")),
                 qPrintable(app.textosMensajes().join(QLatin1Char('|'))));
        // No message may carry refusal wording, since the save itself was written.
        QVERIFY2(!app.textosMensajes().join(QString()).contains(QStringLiteral("no se ha")),
                 qPrintable(app.textosMensajes().join(QLatin1Char('|'))));
        // For the book line, guardado() holds the whole book and row 1 is PEREZ Ana's; the leave
        // screens store one row.
        const QStringList fila = p.guardado().value(pantalla == QLatin1String("linea") ? 1 : 0);
        QCOMPARE(fila.join(QLatin1Char('|')), guardado);
        w->close();
    }

    // Each screen appears with only the other's change kept, with nothing changed here, and with
    // the same field changed on both sides.
    void dosTerminales_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QList<QStringList>>("guardado");
        // What a written save says.
        QTest::addColumn<QStringList>("exito");
        // Empty when both changes are kept; else the line naming the field.
        QTest::addColumn<QString>("aviso");
        // After the refusal, what a second save writes.
        QTest::addColumn<QList<QStringList>>("reemplazado");

        const QStringList ausencia{"La Inasistencia ha sido Modificada satisfactoriamente"};
        // The other PC moves hasta to 2026-12-15 while this PC writes a note; the stored row has
        // both.
        QTest::newRow("ausencia/campos distintos")
            << "ausencia" << "update InasistDocente set hasta = '2026-12-15'"
            << QStringList{"Text2=Se reintegra el lunes"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-15", "Clínica Norte", "3", "Se reintegra el lunes"}}
            << ausencia << QString() << QList<QStringList>{};
        QTest::newRow("ausencia/fecha aquí, notas allá")
            << "ausencia" << "update InasistDocente set observaciones = 'Con certificado'"
            << QStringList{"DTPicker1(0)>DTPicker1(1)=16122026"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-16", "Clínica Norte", "3", "Con certificado"}}
            << ausencia << QString() << QList<QStringList>{};
        // This PC changes the issuer and the working days. The issuer conflicts, so the days stay
        // at 3 as well, and only the second save writes Sanatorio Oeste and 4.
        QTest::newRow("ausencia/mismo campo")
            << "ausencia" << "update InasistDocente set emitidopor = 'Hospital Sur'"
            << QStringList{"Text1=Sanatorio Oeste", "Habiles=4"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-14", "Hospital Sur", "3", ""}} << QStringList{}
            << "PEREZ Ana - Certificado emitido por: la otra terminal guardó \"Hospital Sur\"; en esta figura "
               "\"Sanatorio Oeste\"."
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-14", "Sanatorio Oeste", "4", ""}};

        // With no local edit, the save is still told as made and the other's causal stays, since a
        // field left alone here is not written.
        QTest::newRow("tipo/sin cambios aquí")
            << "tipo" << "update tipoinasdoc set causal = 'Enfermedad de largo tratamiento'" << QStringList{}
            << QList<QStringList>{{"Enfermedad de largo tratamiento"}}
            << QStringList{"El Tipo de Inasistencia ha sido Modificado"} << QString() << QList<QStringList>{};
        QTest::newRow("tipo/mismo campo")
            << "tipo" << "update tipoinasdoc set causal = 'Enfermedad de largo tratamiento'"
            << QStringList{"TextoNuevoTipo=Enfermedad común"} << QList<QStringList>{{"Enfermedad de largo tratamiento"}}
            << QStringList{}
            << "Enfermedad - Causal de Inansistencia: la otra terminal guardó \"Enfermedad de largo tratamiento\"; "
               "en esta figura \"Enfermedad común\"."
            << QList<QStringList>{{"Enfermedad común"}};

        // Like the row above, but the incentive screen shows no message on a written save.
        QTest::newRow("incentivo/sin cambios aquí")
            << "incentivo" << "update docentealiq set monto = 1800" << QStringList{} << QList<QStringList>{{"1800"}}
            << QStringList{} << QString() << QList<QStringList>{};
        QTest::newRow("incentivo/mismo campo")
            << "incentivo" << "update docentealiq set monto = 1800" << QStringList{"Text5=2000"}
            << QList<QStringList>{{"1800"}} << QStringList{}
            << "PEREZ Ana | Legajo: 12 - Monto 1 Liq. ($): la otra terminal guardó \"1800\"; en esta figura \"2000\"."
            << QList<QStringList>{{"2000"}};

        const QStringList linea{"Se ha modificado el Docente del Libro"};
        QTest::newRow("linea/campos distintos")
            << "linea" << "update firmas set horas = '22', vie = 1 where Legajo = 12"
            << QStringList{"Text3(3)=Geografía"}
            << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"2", "PEREZ Ana", "Geografía", "22", "1", "1", "1"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}}
            << linea << QString() << QList<QStringList>{};
        // Order 1 typed here moves PEREZ Ana first and ACOSTA Luz second, while the other's 22
        // hours stay on her line.
        QTest::newRow("linea/días y orden aquí, horas allá")
            << "linea" << "update firmas set horas = '22' where Legajo = 12"
            << QStringList{"Check2(2)", "Check2(4)", "Text3(0)=1"}
            << QList<QStringList>{{"1", "PEREZ Ana", "Historia", "22", "1", "0", "1"},
                                  {"2", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}}
            << linea << QString() << QList<QStringList>{};
        // After the refusal, the second save writes 24 hours and keeps the rest of her line as the
        // other left it, as reemplazado shows.
        QTest::newRow("linea/mismo campo")
            << "linea" << "update firmas set horas = '22', vie = 1 where Legajo = 12"
            << QStringList{"Text3(4)=24", "Text3(2)=Preceptor"}
            << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"2", "PEREZ Ana", "Historia", "22", "1", "1", "1"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}}
            << QStringList{} << "PEREZ Ana - Hs.: la otra terminal guardó \"22\"; en esta figura \"24\"."
            << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"2", "PEREZ Ana", "Historia", "24", "1", "1", "1"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}};

        // Put on leave meanwhile with another reason: this PC's leave is refused.
        QTest::newRow("licencia/mismo campo")
            << "licencia"
            << "update firmas set lic = 1, licSSdesde = '2026-12-01', licSShasta = '2026-12-03', motivo = 'Paro' "
               "where Legajo = 12"
            << QStringList{"ComboLincenc>DTPicker1=02122026", "DTPicker1>DTPicker2=04122026", "Text3(8)=Enfermedad"}
            << QList<QStringList>{{"1", "", "", "2026-12-01", "Paro", "Prof."}} << QStringList{}
            << "PEREZ Ana - Motivo: la otra terminal guardó \"Paro\"; en esta figura \"Enfermedad\"."
            << QList<QStringList>{{"1", "2026-12-02", "2026-12-04", "2026-12-01", "Enfermedad", "Prof."}};

        // The book name sits on every firmas row of book 1, so the other PC's write uses where LF
        // = 1.
        QTest::newRow("libro/sin cambios aquí")
            << "libro" << "update firmas set NombreLibro = 'Secundaria Turno Tarde' where LF = 1" << QStringList{}
            << QList<QStringList>{{"Secundaria Turno Tarde"}}
            << QStringList{"Se ha modificado el Nombre del Libro: Secundaria Turno Tarde"} << QString()
            << QList<QStringList>{};
        QTest::newRow("libro/mismo campo")
            << "libro" << "update firmas set NombreLibro = 'Secundaria Turno Tarde' where LF = 1"
            << QStringList{"Text1=Ciclo Básico"} << QList<QStringList>{{"Secundaria Turno Tarde"}} << QStringList{}
            << "Libro N° 1 - Nombre del Libro (Generalmente la Sección): la otra terminal guardó \"Secundaria Turno "
               "Tarde\"; en esta figura \"Ciclo Básico\"."
            << QList<QStringList>{{"Ciclo Básico"}};
    }

    void dosTerminales()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, otra);
        QFETCH(QStringList, pasos);
        QFETCH(QList<QStringList>, guardado);
        QFETCH(QStringList, exito);
        QFETCH(QString, aviso);
        QFETCH(QList<QStringList>, reemplazado);
        AppTemporal app;
        const Edicion p = edicion(pantalla);
        p.datos();
        QWidget* w = p.abrir();
        // Counts the messages shown while opening, so only the save's are compared.
        const int antes = int(app.mensajes.size());

        OtraTerminal otraTerminal;
        otraTerminal.exec(otra);
        editar(w, pasos);
        clic(w, p.guardar);
        const QStringList mensajes = app.textosMensajes().mid(antes);
        QCOMPARE(p.guardado(), guardado);
        if (aviso.isEmpty()) {
            QCOMPARE(mensajes, exito);
        } else {
            // A refusal shows a single message, whatever the screen.
            QCOMPARE(mensajes.size(), 1);
            QVERIFY2(mensajes.first().startsWith(QStringLiteral("No se ha guardado ningún cambio: otra terminal "
                                                                 "modificó estos datos")),
                     qPrintable(mensajes.first()));
            // The named field must stand on a line of its own, with text both before and after it.
            QVERIFY2(mensajes.first().contains(QLatin1Char('\n') + aviso + QLatin1Char('\n')),
                     qPrintable(mensajes.first()));
            // Still editing: saving again, after the warning, replaces it.
            clic(w, p.guardar);
            // The second save writes this PC's edit over the other's values, as reemplazado lists.
            QCOMPARE(p.guardado(), reemplazado);
        }
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionPersonal)
#include "tst_edicionpersonal.moc"
