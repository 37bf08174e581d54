/*
 * Qt tests that check that a save the database refuses writes nothing, shows exactly one message
 * with the reason, and leaves the screen open, and that pressing the same save button again then
 * stores the change and shows only the success messages. One case keeps a second connection inside
 * an open transaction across the click while the busy timeout is short. The other moves the
 * database into a mounted folder and makes that folder read-only or hides it just for the click.
 * Both cases count messages before the click and hand that count to rehusadoYReintentado, which
 * compares what followed.
 */
#include "support/CarpetaMontada.h"
#include "support/Ediciones.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

// A save the file refuses (another PC reading past the wait at the commit, a
// read-only folder) writes nothing and says so; pressed again once the file
// takes writes, the same button stores the change, and only then is success
// told.
namespace {

// The helpers close, reopen and read the path through this one database object.
Database& db()
{
    return Module1::BaseDatos;
}

// The screen of that scene opened on its row with this PC's change typed.
QPointer<QWidget> abrirConCambio(const Edicion& e)
{
    e.datos();
    QPointer<QWidget> w = e.abrir();
    // A null result also covers a check that failed inside datos(), abrir() or editar(), so the
    // caller's QVERIFY(w) stops the row instead of clicking a screen that is half set up.
    if (!w || QTest::currentTestFailed())
        return nullptr;
    editar(w, e.cambio);
    return QTest::currentTestFailed() ? nullptr : w;
}

// The same, with the database moved into the shared folder first.
QPointer<QWidget> abrirEnCarpeta(const Edicion& e, const QString& carpeta)
{
    // The path is read before close(). The file is then copied to Db.mdb inside the folder and
    // reopened there, so the save writes to the copy. QFile::copy does not overwrite an existing
    // file, so a leftover Db.mdb fails this step.
    const QString original = db().path();
    const QString enCarpeta = carpeta + QStringLiteral("/Db.mdb");
    db().close();
    if (!QFile::copy(original, enCarpeta) || !db().open(enCarpeta)) {
        // qFail records the failure and the null return makes the caller's QVERIFY stop the row.
        QTest::qFail("la base no se pudo poner en la carpeta compartida", __FILE__, __LINE__);
        return nullptr;
    }
    return abrirConCambio(e);
}

// The refusal told once and nothing stored; then the retry, told as exito,
// stores guardado.
void rehusadoYReintentado(const AppTemporal& app, const Edicion& e, QPointer<QWidget> w, int antes,
                          const QList<QStringList>& almacenado, const QString& motivo, const QStringList& exito,
                          const QList<QStringList>& guardado)
{
    // Only messages after index antes count, so anything shown while the screen opened is ignored.
    const QStringList rehusado = app.textosMensajes().mid(antes);
    QCOMPARE(rehusado.size(), 1);
    // On failure the actual message is printed, so a wrong reason shows what was said instead.
    QVERIFY2(rehusado.first().contains(motivo), qPrintable(rehusado.first()));
    QCOMPARE(e.guardado(), almacenado);
    // QPointer turns null if the widget was destroyed, which would mean the refusal closed the
    // screen.
    QVERIFY2(w, "la pantalla se cerró con el cambio sin guardar");
    clic(w, e.guardar);
    // mid(antes + 1) skips the one refusal, so exito must match the retry's messages exactly. An
    // empty exito means that screen shows nothing on success.
    QCOMPARE(app.textosMensajes().mid(antes + 1), exito);
    QCOMPARE(e.guardado(), guardado);
}

}

class PruebasReintento : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row. otraTerminalLeyendo lowers the timeout to 100, and this puts back
    // 10000 so later tests wait as usual.
    void cleanup() { Database::setBusyTimeout(10000); }

    // Every screen that saves a row.
    void otraTerminalLeyendo_data()
    {
        // Each row gives the name passed to edicion(), the exact messages expected after the
        // retry, and the full list e.guardado() must return afterwards.
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("exito");
        QTest::addColumn<QList<QStringList>>("guardado");

        QTest::newRow("autoridades") << "autoridades" << QStringList{"Se ha Modificado el Registro con éxito"}
                                     << QList<QStringList>{{"PÉREZ Juan Carlos", "Director", "Secretaría"}};
        QTest::newRow("secciones") << "secciones" << QStringList{"Se ha modificado la sección con éxito"}
                                   << QList<QStringList>{{"Secundaria", "Bachiller en Economía", "0"}};
        QTest::newRow("períodos") << "periodos" << QStringList{"Se han actualizado los períodos de la Sección"}
                                  << QList<QStringList>{{"2027-03-01", "2027-06-15", ""}};
        QTest::newRow("cursos") << "cursos" << QStringList{"Se ha modificado el curso con éxito"}
                                << QList<QStringList>{
                                       {"Primero A Bachiller", "Mañana", "Primero A Bachiller", "Mañana", "Lengua"}};
        QTest::newRow("asignaturas")
            << "asignaturas" << QStringList{"Se ha Modificado la Asignatura con éxito."}
            << QList<QStringList>{{"Lengua y Literatura", "Leng.", "Lengua y Literatura", "Leng."}};
        QTest::newRow("institución")
            << "institución" << QStringList{}
            << QList<QStringList>{{"Escuela Normal", "San Martín", "450", "Villa Allende", "351 4211111"}};
        QTest::newRow("asignaturas del curso")
            << "asignaturas del curso" << QStringList{"Se han Agregado/Modificado las Asignaturas con éxito"}
            << QList<QStringList>{{"GÓMEZ Ana María", "1", "Historia", "PAZ Luis"}};
        QTest::newRow("timbre") << "timbre" << QStringList{}
                                << QList<QStringList>{{"8:05", "Entrada turno mañana", "Preceptoría", "1"}};
        QTest::newRow("timbre nuevo") << "timbre nuevo" << QStringList{}
                                      << QList<QStringList>{{"1", "07:30", "Entrada", "", "0"}};
        QTest::newRow("alumno") << "alumno"
                                << QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el nombre "
                                               "para ver los cambios"}
                                << QList<QStringList>{{"Mitre 10", "7777-A"}};
        QTest::newRow("familia") << "familia" << QStringList{"Se ha modificado la familia del alumno con éxito"}
                                 << QList<QStringList>{{"GÓMEZ", "4111-0000"}};
        QTest::newRow("docente") << "docente" << QStringList{"Se ha Guardado/Modificado el Legajo Correctamente"}
                                 << QList<QStringList>{{"4111", "Mitre 1"}};
        QTest::newRow("ausencia")
            << "ausencia" << QStringList{"La Inasistencia ha sido Modificada satisfactoriamente"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-14", "Clínica Norte", "3", "Se reintegra el lunes"}};
        QTest::newRow("tipo") << "tipo" << QStringList{"El Tipo de Inasistencia ha sido Modificado"}
                              << QList<QStringList>{{"Enfermedad común"}};
        QTest::newRow("incentivo") << "incentivo" << QStringList{} << QList<QStringList>{{"2000"}};
        // This screen's stored result is three rows, and all three must match after the retry.
        QTest::newRow("línea del libro") << "linea" << QStringList{"Se ha modificado el Docente del Libro"}
                                         << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                                               {"2", "PEREZ Ana", "Geografía", "20", "1", "1", "0"},
                                                               {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}};
        QTest::newRow("licencia") << "licencia" << QStringList{}
                                  << QList<QStringList>{{"1", "2026-12-02", "2026-12-04", "", "Enfermedad", "Prof."}};
        QTest::newRow("libro") << "libro" << QStringList{"Se ha modificado el Nombre del Libro: Ciclo Básico"}
                               << QList<QStringList>{{"Ciclo Básico"}};
        QTest::newRow("planilla de notas") << "planilla de notas" << QStringList{"La Planilla se ha actualizado"}
                                           << QList<QStringList>{{"8"}};
        QTest::newRow("datos del boletín")
            << "datos del boletín" << QStringList{"La planilla ha sido actualizada con éxito"}
            << QList<QStringList>{{"3"}};
        QTest::newRow("fechas de examen") << "fechas de examen" << QStringList{"Las fechas se han actualizado"}
                                          << QList<QStringList>{{"10/12/2027"}};
        QTest::newRow("documentación") << "documentación" << QStringList{"Se han guardado los Cambios"}
                                       << QList<QStringList>{{"DNI"}};
        QTest::newRow("nombre del parte") << "nombre del parte" << QStringList{"Se ha guardado el nombre del parte"}
                                          << QList<QStringList>{{"Turno Noche"}};
        QTest::newRow("contraseña") << "contraseña" << QStringList{"Contraseña modificada con éxito"}
                                    << QList<QStringList>{{"nueva"}};
    }

    void otraTerminalLeyendo()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, exito);
        QFETCH(QList<QStringList>, guardado);
        // The short timeout makes this PC's wait at the commit end after 100 instead of 10000, so
        // the refusal arrives while the other connection still has its transaction open.
        Database::setBusyTimeout(100);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const Edicion e = edicion(pantalla);
        const QPointer<QWidget> w = abrirConCambio(e);
        QVERIFY(w);
        // Taken before the click, this is what the refused save must leave unchanged.
        const QList<QStringList> almacenado = e.guardado();
        // Messages shown so far. Only later ones belong to the refusal and the retry.
        const int antes = int(app.mensajes.size());
        {
            // The other PC reads on past this one's wait for its commit.
            OtraTerminal otra;
            // BEGIN and the SELECT leave the other connection inside a transaction that has read.
            // The click happens inside that transaction, and the COMMIT comes only after the click
            // returns.
            otra.exec(QStringLiteral("BEGIN"));
            otra.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
            clic(w, e.guardar);
            otra.exec(QStringLiteral("COMMIT"));
        }
        // When the scope closes, otra is destroyed after its COMMIT, so the retry runs with no
        // other connection open.
        rehusadoYReintentado(app, e, w, antes, almacenado, QStringLiteral("no se ha guardado nada"), exito, guardado);
        if (w)
            w->close();
    }

    // The shared data folder fails while the student file is open and comes
    // back: it turns read-only, or its share is unmounted, which is told as
    // a folder that cannot be reached, never as a file another PC replaced.
    void carpetaCompartida_data()
    {
        // True hides the mounted folder and false only removes write access to it.
        QTest::addColumn<bool>("inalcanzable");
        // %1 stands for the folder.
        QTest::addColumn<QString>("motivo");
        QTest::newRow("de solo lectura") << false << "es de solo lectura";
        QTest::newRow("inalcanzable") << true
                                      << "No se puede acceder a la carpeta de datos %1: la base de datos no está "
                                         "disponible";
    }

    void carpetaCompartida()
    {
        QFETCH(bool, inalcanzable);
        QFETCH(QString, motivo);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const QString carpeta = app.ruta(QStringLiteral("compartida"));
        // The size argument 8 << 20 is 8,388,608. The third argument is true only for the
        // read-only row.
        CarpetaMontada montada(carpeta, 8 << 20, !inalcanzable);
        // Mounting can fail on machines without the needed support, so the row is skipped rather
        // than failed.
        if (!montada.montada())
            QSKIP("No se puede montar un sistema de archivos en esta máquina");
        const Edicion e = edicion(QStringLiteral("alumno"));
        const QPointer<QWidget> w = abrirEnCarpeta(e, carpeta);
        QVERIFY(w);
        const QList<QStringList> almacenado = e.guardado();
        const int antes = int(app.mensajes.size());
        // In both branches the fault lasts only for the first click and is undone right after it,
        // so the retry inside rehusadoYReintentado writes to a folder that works again.
        if (inalcanzable) {
            montada.ocultar();
            clic(w, e.guardar);
            montada.mostrar();
        } else {
            montada.cerrarEscritura();
            clic(w, e.guardar);
            montada.abrirEscritura();
        }
        // All new messages are joined with '|', so the check on the next line covers every one of
        // them.
        const QString texto = app.textosMensajes().mid(antes).join(QLatin1Char('|'));
        QVERIFY2(!texto.contains(QStringLiteral("reemplazada")), qPrintable(texto));
        // replace changes motivo in place and puts in the folder path with native separators,
        // matching how the message shows it.
        rehusadoYReintentado(app, e, w, antes, almacenado, motivo.replace(QStringLiteral("%1"), QDir::toNativeSeparators(carpeta)),
                             {"Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver los "
                              "cambios"},
                             {{"Mitre 10", "7777-A"}});
        if (w)
            w->close();
        // The database stays open on the copy inside the folder until here. It is closed before
        // montada goes out of scope at the end of the function.
        db().close();
    }
};

KOLMO_TEST_MAIN(PruebasReintento)
#include "tst_reintento.moc"
