/*
 * Drives each editing screen through a load, a write by OtraTerminal and a local save, then checks
 * what was shown and what is stored. otraTerminal_data gives, per row, the scene handed to
 * edicion, the other PC's SQL, the exact message texts and the stored rows as e.guardado() returns
 * them. otraTerminal keeps a fixed order: data, open, the other's write, this PC's edit, save. The
 * other write must fall after the screen loaded and before the save, or there is nothing to
 * detect.
 */
#include "support/Ediciones.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"

#include "common/pantallas/Pantalla.h"

#include <QTest>

class PruebasEdicionFilas : public QObject {
    Q_OBJECT

private slots:
    // Each editing screen loads a row, the other PC rewrites it, and this
    // one saves its own change: a field the other changed and this one did
    // not keeps the other's value; a field both changed is named and nothing
    // of this PC's is written.
    void otraTerminal_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QStringList>("mensajes");
        // Each inner list is one stored row's columns as e.guardado() returns them: one row for
        // most screens, two or ten in the new-bell cases.
        QTest::addColumn<QList<QStringList>>("guardada");

        QTest::newRow("autoridades, otro campo")
            << "autoridades" << "update autoridades set extconstancias = 'Nivel Medio'"
            << QStringList{"Se ha Modificado el Registro con éxito"}
            << QList<QStringList>{{"PÉREZ Juan Carlos", "Director", "Nivel Medio"}};
        // The other PC changes the name and the post, but only Nombre y Apellido is named, the
        // field this PC also changed, and the row stays exactly as the other left it, third column
        // included.
        QTest::newRow("autoridades, el mismo campo")
            << "autoridades" << "update autoridades set nombreyape = 'PEREZ Juan José', cargo = 'Vicedirector'"
            << QStringList{rechazoPorOtraTerminal("PEREZ Juan - Nombre y Apellido: la otra terminal guardó \"PEREZ Juan José\"; en "
                                   "esta figura \"PÉREZ Juan Carlos\".")}
            << QList<QStringList>{{"PEREZ Juan José", "Vicedirector", "Secretaría"}};

        QTest::newRow("secciones, otro campo")
            << "secciones" << "update secciones set nombreseccion = 'Secundaria Básica', terciario = 1"
            << QStringList{"Se ha modificado la sección con éxito"}
            << QList<QStringList>{{"Secundaria Básica", "Bachiller en Economía", "1"}};
        QTest::newRow("secciones, el mismo campo")
            << "secciones" << "update secciones set modalidad1 = 'Técnica'"
            << QStringList{rechazoPorOtraTerminal("Secundaria - Modalidad 1 de la Sec.: la otra terminal guardó \"Técnica\"; en "
                                   "esta figura \"Bachiller en Economía\".")}
            << QList<QStringList>{{"Secundaria", "Técnica", "0"}};

        // The period dates are columns of secciones, so the other PC's write goes to that table;
        // they are stored as yyyy-MM-dd.
        QTest::newRow("períodos, otro campo")
            << "periodos" << "update secciones set inicio2tr = '2027-06-01'"
            << QStringList{"Se han actualizado los períodos de la Sección"}
            << QList<QStringList>{{"2027-03-01", "2027-06-15", "2027-06-01"}};
        // Both first-trimester dates change there, yet only the end date is named, shown as
        // 10/06/2027 in the message while the row keeps 2027-06-10.
        QTest::newRow("períodos, el mismo campo")
            << "periodos" << "update secciones set fin1tr = '2027-06-10', inicio1tr = '2027-03-02'"
            << QStringList{rechazoPorOtraTerminal("Secundaria - Primer Trimestre (finalización): la otra terminal guardó "
                                   "\"10/06/2027\"; en esta figura \"15/06/2027\".")}
            << QList<QStringList>{{"2027-03-02", "2027-06-10", ""}};

        // Columns three and four follow the first two only when the save is written: in the
        // refused case below they keep the loaded Primero A and Mañana, so a refusal leaves them
        // untouched too.
        QTest::newRow("cursos, otro campo")
            << "cursos" << "update cursos set turno = 'Tarde'" << QStringList{"Se ha modificado el curso con éxito"}
            << QList<QStringList>{{"Primero A Bachiller", "Tarde", "Primero A Bachiller", "Tarde", "Lengua"}};
        QTest::newRow("cursos, el mismo campo")
            << "cursos" << "update cursos set descrip = 'Primero A Técnico'"
            << QStringList{rechazoPorOtraTerminal("Primero A - Descripcion del Curso: la otra terminal guardó \"Primero A Técnico\"; "
                                   "en esta figura \"Primero A Bachiller\".")}
            << QList<QStringList>{{"Primero A Técnico", "Mañana", "Primero A", "Mañana", "Lengua"}};

        QTest::newRow("asignaturas, otro campo")
            << "asignaturas" << "update materias set abrevcalif = 'Lengua y Lit.'"
            << QStringList{"Se ha Modificado la Asignatura con éxito."}
            << QList<QStringList>{{"Lengua y Literatura", "Lengua y Lit.", "Lengua y Literatura", "Lengua y Lit."}};
        QTest::newRow("asignaturas, el mismo campo")
            << "asignaturas" << "update materias set materia = 'Lengua I'"
            << QStringList{rechazoPorOtraTerminal("Lengua - Nombre Asignatura: la otra terminal guardó \"Lengua I\"; en esta figura "
                                   "\"Lengua y Literatura\".")}
            << QList<QStringList>{{"Lengua I", "Leng.", "Lengua", "Leng."}};

        // An empty message list: a written bell save shows no message at all.
        QTest::newRow("timbres, otro campo")
            << "timbre" << "update HoraAlarm set usuario = 'Dirección' where id = 1" << QStringList{}
            << QList<QStringList>{{"8:05", "Entrada turno mañana", "Dirección", "1"}};
        QTest::newRow("timbres, el mismo campo")
            << "timbre" << "update HoraAlarm set mensaje = 'Ingreso', activo = 0 where id = 1"
            << QStringList{rechazoPorOtraTerminal("Aviso/Alarma N°1 - Mensaje: la otra terminal guardó \"Ingreso\"; en esta figura "
                                   "\"Entrada turno mañana\".")}
            << QList<QStringList>{{"8:05", "Ingreso", "Preceptoría", "0"}};
        // "Nueva" shows the first free line, which the other PC takes
        // meanwhile: the new bell goes to the next free one, told, and never
        // over the other's; with none free, nothing is written.
        QTest::newRow("timbres, la misma línea libre")
            << "timbre nuevo" << "update HoraAlarm set hora = '10:15', mensaje = 'Recreo A', activo = 1 where id = 1"
            << QStringList{"Otra terminal guardó un Aviso/Alarma en el N°1 mientras esta pantalla estaba abierta.\n\n"
                           "El nuevo Aviso/Alarma se guardó en el N°2."}
            << QList<QStringList>{{"1", "10:15", "Recreo A", "", "1"}, {"2", "07:30", "Entrada", "", "0"}};
        // The other's update has no where clause, so every stored line gets 9:00 and Ocupado; this
        // loop builds those ten expected rows, ids 1 to 10, so any bell added by this PC would
        // fail the row.
        QList<QStringList> ocupadas;
        for (int id = 1; id <= 10; ++id)
            ocupadas << QStringList{QString::number(id), "9:00", "Ocupado", "", "0"};
        QTest::newRow("timbres, ninguna libre")
            << "timbre nuevo" << "update HoraAlarm set hora = '9:00', mensaje = 'Ocupado'"
            << QStringList{"Otra terminal ocupó el Aviso/Alarma N°1 mientras esta pantalla estaba abierta y no queda "
                           "otro libre; no se ha guardado.\nDebe Modificar y/o Eliminar un item para agregar uno nuevo"}
            << ocupadas;
    }
    void otraTerminal()
    {
        QFETCH(QString, escena);
        QFETCH(QString, otra);
        QFETCH(QStringList, mensajes);
        QFETCH(QList<QStringList>, guardada);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const Edicion e = edicion(escena);
        // datos() comes before abrir(), so the screen loads the rows the other PC will then
        // rewrite.
        e.datos();
        QWidget* w = e.abrir();
        // Stops the row if set-up already recorded a failure, instead of driving a screen that may
        // not be usable.
        QVERIFY(!QTest::currentTestFailed());
        // Here the other PC writes before the local edit; the conflict is still judged against the
        // values the screen loaded.
        OtraTerminal().exec(otra);
        editar(w, e.cambio);
        clic(w, e.guardar);
        // All messages since app was built are compared in order, so an extra dialog fails the row
        // as much as a missing one.
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(e.guardado(), guardada);
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionFilas)
#include "tst_edicionfilas.moc"
