/*
 * Checks the screens whose refused save leaves them open: the institution's data and a course's
 * subject lines. Unlike the single-row test, this PC edits first and the other PC then runs one or
 * more statements before the save. When the first save is refused, the test checks through abierto
 * that the screen is still visible, saves once more and expects deNuevo to be stored.
 */
#include "support/Ediciones.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"

#include "common/pantallas/Pantalla.h"

#include <QPointer>
#include <QTest>

namespace {

// Success text of the course-subjects screen; the institution screen shows no message on a written
// save.
const QString Exito = QStringLiteral("Se han Agregado/Modificado las Asignaturas con éxito");

// The part of the screen a refused save leaves open.
QWidget* abierto(QWidget* w, const QString& escena)
{
    // For the course subjects the part left open is the child Frame5, not the window itself; any
    // other scene checks the whole window.
    return escena == QStringLiteral("asignaturas del curso") ? control(w, QStringLiteral("Frame5")) : w;
}

}

class PruebasEdicionInstitucion : public QObject {
    Q_OBJECT

private slots:
    // The screen loads, the other PC writes, this one saves its change: a
    // field only the other changed keeps the other's value; a field both
    // changed is named, nothing of this PC's is written and the screen stays
    // open, and saving again replaces it knowingly.
    void otraTerminal_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QStringList>("otra");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("guardada");
        QTest::addColumn<QStringList>("deNuevo");  // after saving again; none when the first save was written

        QTest::newRow("institución, otro campo")
            << "institución"
            << QStringList{"UPDATE Licencia SET nombreinstitucion = 'Escuela Normal N° 3', reservado5 = '351 4222222'"}
            << QStringList{}
            << QStringList{"Escuela Normal N° 3", "San Martín", "450", "Villa Allende", "351 4222222"}
            << QStringList{};
        // The other writes Río Ceballos and a phone, while this PC has Villa Allende. The refusal
        // keeps both of the other's values, and the second save writes Villa Allende while keeping
        // the other's phone.
        QTest::newRow("institución, el mismo campo")
            << "institución"
            << QStringList{"UPDATE Licencia SET localidad = 'Río Ceballos', reservado5 = '351 4222222'"}
            << QStringList{rechazoPorOtraTerminal("Datos de la Institución - Localidad: la otra terminal guardó \"Río Ceballos\"; en "
                                   "esta figura \"Villa Allende\".")}
            << QStringList{"Escuela Normal", "San Martín", "450", "Río Ceballos", "351 4222222"}
            << QStringList{"Escuela Normal", "San Martín", "450", "Villa Allende", "351 4222222"};

        QTest::newRow("asignaturas del curso, otro campo")
            << "asignaturas del curso"
            << QStringList{"UPDATE asignamat SET Bolet = 0 WHERE ordenmat = 1",
                           "UPDATE asignamat SET docente = 'PAZ Luis Alberto' WHERE ordenmat = 2"}
            << QStringList{Exito} << QStringList{"GÓMEZ Ana María", "0", "Historia", "PAZ Luis Alberto"}
            << QStringList{};
        QTest::newRow("asignaturas del curso, el mismo campo")
            << "asignaturas del curso"
            << QStringList{"UPDATE asignamat SET docente = 'GOMEZ Ana Laura' WHERE ordenmat = 1",
                           "UPDATE asignamat SET docente = 'PAZ Luis Alberto' WHERE ordenmat = 2"}
            << QStringList{rechazoPorOtraTerminal("N° Orden 1 - Docente: la otra terminal guardó \"GOMEZ Ana Laura\"; en esta figura "
                                   "\"GÓMEZ Ana María\".")}
            << QStringList{"GOMEZ Ana Laura", "1", "Historia", "PAZ Luis Alberto"}
            << QStringList{"GÓMEZ Ana María", "1", "Historia", "PAZ Luis Alberto"};
    }
    void otraTerminal()
    {
        QFETCH(QString, escena);
        QFETCH(QStringList, otra);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, guardada);
        QFETCH(QStringList, deNuevo);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const Edicion e = edicion(escena);
        e.datos();
        // QPointer turns null if the save deletes the window, so the later checks never touch a
        // dangling pointer.
        QPointer<QWidget> w = e.abrir();
        QVERIFY(!QTest::currentTestFailed());
        // The edit comes before the other's statements, so the conflict must be judged against the
        // loaded values, not those at edit time.
        editar(w, e.cambio);
        OtraTerminal otraTerminal;
        for (const QString& sql : otra)
            otraTerminal.exec(sql);
        clic(w, e.guardar);
        QCOMPARE(app.textosMensajes(), mensajes);
        // These scenes store one row, wrapped to match e.guardado()'s list of rows.
        QCOMPARE(e.guardado(), QList<QStringList>{guardada});
        if (!deNuevo.isEmpty()) {
            QVERIFY(w);
            QVERIFY(abierto(w, escena)->isVisible());
            clic(w, e.guardar);
            QCOMPARE(e.guardado(), QList<QStringList>{deNuevo});
        }
        if (w)
            w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionInstitucion)
#include "tst_edicioninstitucion.moc"
