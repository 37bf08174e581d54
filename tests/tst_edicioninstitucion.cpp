#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Cursos.h"
#include "institucion/Institucion.h"

#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// One editing screen as the test drives it: the stored rows, the screen
// opened with them loaded, this PC's change typed, the button that saves it,
// the widget a refused save leaves open and the query that reads the rows back.
struct Escena {
    std::function<void()> datos;
    std::function<QWidget*()> abrir;
    std::function<void(QWidget*)> cambiar;
    QString guardar;
    QString abierto;
    QString consulta;
    QStringList columnas;
};

const QString Exito = QStringLiteral("Se han Agregado/Modificado las Asignaturas con éxito");

QHash<QString, Escena> escenas()
{
    QHash<QString, Escena> e;
    // The institution's boxes are saved as the screen is left.
    e.insert(QStringLiteral("institución"),
             {[] {
                  Module1::BaseDatos.exec(QStringLiteral(
                      "UPDATE Licencia SET nombreinstitucion = 'Escuela Normal', calle = 'San Martín', numero = '450', "
                      "localidad = 'Córdoba', reservado5 = '351 4211111'"));
              },
              [] { return mostrarEnOficina(new Institucion); },
              [](QWidget* w) { escribir(w, QStringLiteral("TextLocalidad"), QStringLiteral("Villa Allende")); },
              QStringLiteral("BtonCerrar"),
              QStringLiteral("Institucion"),
              QStringLiteral("select nombreinstitucion, calle, numero, localidad, reservado5 from Licencia"),
              {"nombreinstitucion", "calle", "numero", "localidad", "reservado5"}});
    // The course's subject grid, from the courses screen.
    e.insert(QStringLiteral("asignaturas del curso"),
             {[] {
                  const QStringList columnas{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "codseccion"};
                  const QVariantList curso{"1AS", 1, "A", "Primero A", "Mañana", "Secundaria", "S"};
                  agregarFila(QStringLiteral("cursos"), columnas, curso);
                  for (int n = 1; n <= 16; ++n)
                      agregarFila(QStringLiteral("asignamat"), columnas + QStringList{"ordenmat"},
                                  curso + QVariantList{n});
                  Module1::BaseDatos.exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Lengua', docente = "
                                                         "'GOMEZ Ana', Bolet = 1 WHERE ordenmat = 1"));
                  Module1::BaseDatos.exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Historia', docente = "
                                                         "'PAZ Luis' WHERE ordenmat = 2"));
              },
              [] {
                  QWidget* w = mostrarEnOficina(new Cursos);
                  clic(w, QStringLiteral("Toolbar2(5)"));
                  return w;
              },
              [](QWidget* w) { escribir(w, QStringLiteral("Doc1"), QStringLiteral("GÓMEZ Ana María")); },
              QStringLiteral("GuardaAsig"),
              QStringLiteral("Frame5"),
              QStringLiteral("select a.docente, a.Bolet, b.asignacion, b.docente as docente2 from asignamat a, "
                             "asignamat b where a.ordenmat = 1 and b.ordenmat = 2"),
              {"docente", "Bolet", "asignacion", "docente2"}});
    return e;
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
        const Escena e = escenas().value(escena);
        e.datos();
        QPointer<QWidget> w = e.abrir();
        QVERIFY(!QTest::currentTestFailed());
        e.cambiar(w);
        {
            Database otraTerminal;
            QVERIFY(otraTerminal.open(Module1::BaseDatos.path()));
            for (const QString& sql : otra)
                otraTerminal.exec(sql);
        }
        clic(w, e.guardar);
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(filasConsulta(e.consulta, {}, e.columnas), QList<QStringList>{guardada});
        if (!deNuevo.isEmpty()) {
            QVERIFY(w);
            QWidget* abierto = w->objectName() == e.abierto ? w.data() : control(w, e.abierto);
            QVERIFY(abierto->isVisible());
            clic(w, e.guardar);
            QCOMPARE(filasConsulta(e.consulta, {}, e.columnas), QList<QStringList>{deNuevo});
        }
        if (w)
            w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionInstitucion)
#include "tst_edicioninstitucion.moc"
