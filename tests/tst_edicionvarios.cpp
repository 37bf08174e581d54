#include "support/Ediciones.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "asistencia/Asistencia.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Clave.h"
#include "shell/Usuarios.h"

#include <QLineEdit>
#include <QTest>

// Screens edited on two PCs at once: another connection on the same file
// writes between this screen's load and its save. What the other PC changed
// and this one did not stays; a field both changed is named and nothing of
// this save is written, until the user saves again.
namespace {

Database& db()
{
    return Module1::BaseDatos;
}

QStringList nombresDelParte()
{
    QStringList nombres;
    for (const QStringList& f : filasConsulta(QStringLiteral("select nombreparte from numpgen order by id"), {},
                                              {"nombreparte"}))
        nombres << f.value(0);
    return nombres;
}

}

class PruebasEdicionVarios : public QObject {
    Q_OBJECT

private slots:
    // The general sheet's name, rewritten on every row of the sheet: the
    // other PC renames it after this one loaded the sheet.
    void nombreDelParte_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<bool>("nombrado");

        QTest::newRow("sin cambiar aquí: queda el de la otra")
            << QStringLiteral("Turno Mañana") << QStringList{"Se ha guardado el nombre del parte"}
            << QStringLiteral("Turno Tarde") << false;
        QTest::newRow("cambiado en las dos: se nombra, nada se escribe")
            << QStringLiteral("Turno Noche")
            << QStringList{"No se ha guardado el nombre del parte: otra terminal lo cambió después de que se cargó "
                           "en esta:\n"
                           "Parte General número: 1 - Nombre Parte: la otra terminal guardó \"Turno Tarde\"; en "
                           "esta figura \"Turno Noche\".\n"
                           "Si guarda de nuevo, el nombre de esta terminal reemplazará al de la otra; si vuelve a "
                           "seleccionar el parte, verá el de la otra."}
            << QStringLiteral("Turno Tarde") << true;
    }

    void nombreDelParte()
    {
        QFETCH(QString, tecleado);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, guardado);
        QFETCH(bool, nombrado);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        parteConDosCursos();
        auto* w = mostrarEnOficina(new Asistencia);
        clic(w, QStringLiteral("MenuAsistencia(2)"));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Turno Mañana"));

        OtraTerminal otra;
        otra.exec(QStringLiteral("update numpgen set nombreparte = 'Turno Tarde' where num = 1"));
        escribir(w, QStringLiteral("Text1"), tecleado);
        clic(w, QStringLiteral("Command2"));

        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(nombresDelParte(), QStringList(3, guardado));
        if (nombrado) {
            // Told, the user saves again and replaces the other PC's name knowingly.
            clic(w, QStringLiteral("Command2"));
            QCOMPARE(app.textosMensajes().value(1), QStringLiteral("Se ha guardado el nombre del parte"));
            QCOMPARE(nombresDelParte(), QStringList(3, tecleado));
        }
        w->close();
    }

    // A sheet the other PC deleted is not reported as saved.
    void nombreDeParteEliminado()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        parteConDosCursos();
        auto* w = mostrarEnOficina(new Asistencia);
        clic(w, QStringLiteral("MenuAsistencia(2)"));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));

        OtraTerminal otra;
        otra.exec(QStringLiteral("delete from numpgen where num = 1"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Turno Noche"));
        clic(w, QStringLiteral("Command2"));

        QCOMPARE(app.textosMensajes(),
                 QStringList{"No se ha guardado el nombre: otra terminal eliminó el Parte General número 1."});
        QCOMPARE(nombresDelParte(), QStringList());
        w->close();
    }

    // A user's password changed on the other PC after "Modifica" was pressed
    // here: refused by name, no hash shown; accepting again replaces it.
    void claveDeUsuario()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        db().exec(QStringLiteral("insert into Pass (nombreusuario, contras) values ('Ana', ?)"),
                  {Clave::cifrar(QStringLiteral("vieja"))});
        Pantallas::mostrarModal(new Usuarios);
        QWidget* w = pantalla(QStringLiteral("Usuarios"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Ana"));
        escribir(w, QStringLiteral("Text2"), QStringLiteral("vieja"));
        clic(w, QStringLiteral("Aceptar"));
        asentar();
        w = pantalla(QStringLiteral("Usuarios"));
        clic(w, QStringLiteral("Modifica"));

        OtraTerminal otra;
        otra.exec(QStringLiteral("update Pass set contras = ? where nombreusuario = 'Ana'"),
                  {Clave::cifrar(QStringLiteral("otra"))});
        escribir(w, QStringLiteral("Text2"), QStringLiteral("nueva"));
        escribir(w, QStringLiteral("Text3"), QStringLiteral("nueva"));
        clic(w, QStringLiteral("Aceptar"));

        const auto guardada = [] {
            Recordset rs(db());
            rs.openQuery(QStringLiteral("select contras from Pass where nombreusuario = 'Ana'"));
            return rs.field(0).toText();
        };
        QCOMPARE(app.textosMensajes(),
                 QStringList{"No se ha guardado la contraseña: otra terminal cambió la contraseña de este usuario "
                             "después de que se cargó en esta.\nSi acepta de nuevo, la contraseña escrita aquí "
                             "reemplazará a la de la otra terminal."});
        QVERIFY(Clave::coincide(guardada(), QStringLiteral("otra")));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text2"))->text(), QStringLiteral("nueva"));

        clic(w, QStringLiteral("Aceptar"));
        QCOMPARE(app.textosMensajes().value(1), QStringLiteral("Contraseña modificada con éxito"));
        QVERIFY(Clave::coincide(guardada(), QStringLiteral("nueva")));
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionVarios)
#include "tst_edicionvarios.moc"
