#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/frmReporte.h"
#include "common/report/Composicion.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"
#include "notas/Notas.h"
#include "shell/MenuPrinc.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

Database& db()
{
    return Module1::BaseDatos;
}

const QString AnioCambiado = QStringLiteral(
    "Otra terminal cambió el Año Activo a 2027; no se ha guardado ni impreso nada. Vuelva a intentarlo con el Año "
    "Activo 2027.");

// Course 1AS with Lengua and Matemática and three active students; the
// institution record names the school and the year 2026.
void escuela()
{
    db().exec(QStringLiteral("update Licencia set anioactivo = 2026, nombreinstitucion = 'Escuela Normal'"));
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    for (const char* materia : {"Lengua", "Matemática"}) {
        const qint64 id = agregarFila(QStringLiteral("materias"), {"materia"}, {QString::fromUtf8(materia)});
        agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria"},
                    {"1AS", int(id), QString::fromUtf8(materia), QString::number(id)});
    }
    for (int legajo = 1; legajo <= 3; ++legajo)
        agregarFila(QStringLiteral("alumnos"),
                    {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso",
                     "activo", "nomcomp", "amonestaciones"},
                    {legajo, 1, legajo, QStringLiteral("ALUMNO%1").arg(legajo), "Ana", "Femenino", "1AS",
                     "Primero A", true, ClavesAlumno::nomcomp(QStringLiteral("ALUMNO%1").arg(legajo), "Ana", "1AS"),
                     "0"});
}

QString texto(QWidget* raiz, const QString& nombre)
{
    return control<QLabel>(raiz, nombre)->text();
}

// The year each grade row of the subject carries, by legajo.
QStringList aniosDe(const QString& materia)
{
    QStringList anios;
    for (const QStringList& fila :
         filasConsulta(QStringLiteral("select AnioActivo from califanual where asignatura = ? order by legajo"),
                       {materia}, {"AnioActivo"}))
        anios << fila.value(0);
    return anios;
}

}

class PruebasOtraPc : public QObject {
    Q_OBJECT

private slots:
    // This PC started on 2026 and opens grade sheets after the other PC
    // committed a change. A new year refuses the first write, which would
    // carry 2026, says so and shows the year on the menu; the sheet picked
    // again makes its rows with the new year. Any other change is only shown.
    void anioDeOtraPcEnLaPlanilla_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<bool>("reloj");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("escuela");
        QTest::newRow("año cambiado en la otra") << "update Licencia set anioactivo = 2027" << false
                                                 << QStringList{AnioCambiado} << "2027" << "Escuela Normal";
        QTest::newRow("nombre cambiado en la otra") << "update Licencia set nombreinstitucion = 'Colegio Nacional'"
                                                    << false << QStringList{} << "2026" << "Colegio Nacional";
        QTest::newRow("año escrito igual en la otra") << "update Licencia set anioactivo = 2026" << false
                                                      << QStringList{} << "2026" << "Escuela Normal";
        // The menu's clock shows the change first; the sheet, open since
        // before it, is still refused once.
        QTest::newRow("año visto por el reloj del menú") << "update Licencia set anioactivo = 2027" << true
                                                         << QStringList{AnioCambiado} << "2027" << "Escuela Normal";
        QTest::newRow("nombre visto por el reloj del menú")
            << "update Licencia set nombreinstitucion = 'Colegio Nacional'" << true << QStringList{} << "2026"
            << "Colegio Nacional";
    }

    void anioDeOtraPcEnLaPlanilla()
    {
        QFETCH(QString, cambio);
        QFETCH(bool, reloj);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, anio);
        QFETCH(QString, escuela);
        AppTemporal app;
        ::escuela();
        MenuPrinc menu;
        menu.show();
        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: 2026"));
        auto* w = mostrarEnOficina(new Notas);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));

        OtraTerminal otra;
        otra.exec(cambio);
        if (reloj) {
            tic(&menu, QStringLiteral("Timer1"));
            QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: ") + anio);
            QCOMPARE(texto(&menu, QStringLiteral("Label1")), escuela);
        }
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        // Told as what happened: the program refused, not the database.
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: ") + anio);
        QCOMPARE(texto(&menu, QStringLiteral("Label1")), escuela);
        QCOMPARE(Module1::AnioActivoSistema, anio.toInt());
        if (!mensajes.isEmpty()) {
            QCOMPARE(aniosDe(QStringLiteral("Lengua")), QStringList{});
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        }
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Matemática"));

        QCOMPARE(app.mensajes.size(), mensajes.size());
        QCOMPARE(aniosDe(QStringLiteral("Lengua")), QStringList(3, anio));
        QCOMPARE(aniosDe(QStringLiteral("Matemática")), QStringList(3, anio));
        QCOMPARE(control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"))->rowCount(), 3);
        w->close();
    }

    // The year this PC wrote itself is no change from elsewhere: a later
    // commit of the other PC refuses nothing.
    void anioPropioNoSeRechaza()
    {
        AppTemporal app;
        escuela();
        MenuPrinc menu;
        menu.show();
        Pantallas::fijarSinEspera(true);
        Pantalla* anio = Pantallas::crear(QStringLiteral("AActivo"));
        anio->show();
        escribir(anio, QStringLiteral("Text1"), QStringLiteral("2027"));
        clic(anio, QStringLiteral("Command1"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Modificado el Año Activo"});

        OtraTerminal otra;
        otra.exec(QStringLiteral("update Licencia set nombreinstitucion = 'Colegio Nacional'"));
        auto* w = mostrarEnOficina(new Notas);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));

        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Modificado el Año Activo"});
        QCOMPARE(aniosDe(QStringLiteral("Lengua")), QStringList(3, QStringLiteral("2027")));
        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: 2027"));
        QCOMPARE(texto(&menu, QStringLiteral("Label1")), QStringLiteral("Colegio Nacional"));
        w->close();
    }

    // An idle PC: within a tick of its clock the menu shows what the other
    // PC changed (bells ringing at their new time), and a screen opened
    // afterwards shows and writes the new year, refused nothing.
    void menuAlDiaConOtraPc_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("escuela");
        QTest::addColumn<QString>("timbre");
        QTest::newRow("año") << "update Licencia set anioactivo = 2027" << "2027" << "Escuela Normal" << "";
        QTest::newRow("nombre") << "update Licencia set nombreinstitucion = 'Colegio Nacional'" << "2026"
                                << "Colegio Nacional" << "";
        QTest::newRow("timbre") << "update HoraAlarm set hora = '10:15', mensaje = 'Recreo' where id = 1" << "2026"
                                << "Escuela Normal" << "Recreo";
    }

    void menuAlDiaConOtraPc()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, anio);
        QFETCH(QString, escuela);
        QFETCH(QString, timbre);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        ::escuela();
        const QDate dia(2026, 3, 2);
        QDateTime momento(dia, QTime(10, 14, 59));
        MenuPrinc::fijarReloj([&momento] { return momento; });
        MenuPrinc menu;
        menu.show();
        OtraTerminal otra;
        otra.exec(cambio);
        momento = QDateTime(dia, QTime(10, 15));
        tic(&menu, QStringLiteral("Timer1"));
        MenuPrinc::fijarReloj({});

        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: ") + anio);
        QCOMPARE(texto(&menu, QStringLiteral("Label1")), escuela);
        QCOMPARE(texto(&menu, QStringLiteral("Label3")), escuela);
        QWidget* sonando = pantalla(QStringLiteral("Alarma"));
        QCOMPARE(sonando ? texto(sonando, QStringLiteral("Mensaje")) : QString(), timbre);
        if (sonando)
            clic(sonando, QStringLiteral("cmdAceptar"));

        auto* otros = mostrarEnOficina(new OtrosForm);
        QCOMPARE(control<QLineEdit>(otros, QStringLiteral("CursoEscolar"))->text(), anio);
        otros->close();
        auto* w = mostrarEnOficina(new Notas);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        QCOMPARE(app.textosMensajes(), QStringList{});
        QCOMPARE(aniosDe(QStringLiteral("Lengua")), QStringList(3, anio));
        w->close();
    }

    // "AÑO:" of a summary open while the other PC changes the year follows
    // the menu's clock; the print, refused once as any write of a screen
    // opened before the change, then carries the year the box shows.
    void resumenAbiertoConOtroAnio()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        escuela();
        db().exec(QStringLiteral("update asignamat set Bolet = 1"));
        MenuPrinc menu;
        menu.show();
        auto* w = mostrarEnOficina(new OtrosForm);
        auto* anio = control<QLineEdit>(w, QStringLiteral("CursoEscolar"));
        QCOMPARE(anio->text(), QStringLiteral("2026"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("Primero A"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));

        OtraTerminal otra;
        otra.exec(QStringLiteral("update Licencia set anioactivo = 2027"));
        tic(&menu, QStringLiteral("Timer1"));
        QCOMPARE(anio->text(), QStringLiteral("2027"));
        clic(w, QStringLiteral("Imprimir"));
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY2(app.mensajes[0].texto.endsWith(AnioCambiado), qPrintable(app.mensajes[0].texto));
        QVERIFY(!Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte")));

        clic(w, QStringLiteral("Imprimir"));
        auto* reporte = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        QVERIFY(reporte);
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(reporte->documento().paginas.first().textosPlanos().contains(QStringLiteral("Ciclo Lectivo 2027")));
        reporte->close();
        w->close();
    }

    // The clock reads nothing it cannot read at once: with the file held by
    // the other PC (past any wait), while this PC writes, or once the file
    // was replaced, a tick shows no hourglass and no message and changes
    // nothing; once the file is free it shows the change.
    void relojSinLeerLoQueNoPuede_data()
    {
        QTest::addColumn<QString>("estorbo");
        QTest::addColumn<QString>("despues");
        QTest::newRow("archivo tomado por la otra") << "tomado" << "2027";
        QTest::newRow("escritura de esta abierta") << "escritura" << "2027";
        QTest::newRow("archivo reemplazado") << "reemplazado" << "2026";
    }

    void relojSinLeerLoQueNoPuede()
    {
        QFETCH(QString, estorbo);
        QFETCH(QString, despues);
        Database::setBusyTimeout(50);
        AppTemporal app;
        escuela();
        MenuPrinc menu;
        menu.show();
        OtraTerminal otra;
        std::optional<Transaction> escritura;
        if (estorbo == QLatin1String("escritura"))
            escritura.emplace(Module1::BaseImpresion);
        // A restore ends by renaming the file it checked over the one in use.
        const QString ruta = Module1::BaseDatos.path();
        const QString copia = ruta + QStringLiteral(".copia");
        if (estorbo == QLatin1String("reemplazado"))
            QVERIFY(QFile::copy(ruta, copia));
        otra.exec(QStringLiteral("update Licencia set anioactivo = 2027"));
        if (estorbo == QLatin1String("tomado"))
            otra.exec(QStringLiteral("begin exclusive"));
        if (estorbo == QLatin1String("reemplazado"))
            QCOMPARE(std::rename(qPrintable(copia), qPrintable(ruta)), 0);
        Database::setBusyTimeout(10000);

        auto* reloj = menu.findChild<QTimer*>(QStringLiteral("Timer1"));
        for (int i = 0; i < 2; ++i) {
            QMetaObject::invokeMethod(reloj, "timeout");
            // A wait on the other PC would show the hourglass until the event loop.
            QVERIFY(!QGuiApplication::overrideCursor());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        QCOMPARE(app.textosMensajes(), QStringList{});
        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: 2026"));
        QCOMPARE(Module1::AnioActivoSistema, 2026);

        if (estorbo == QLatin1String("tomado"))
            otra.exec(QStringLiteral("rollback"));
        escritura.reset();
        tic(&menu, QStringLiteral("Timer1"));
        QCOMPARE(app.textosMensajes(), QStringList{});
        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: ") + despues);
        QCOMPARE(Module1::AnioActivoSistema, despues.toInt());
    }

    // A notice made while the other PC changed the year is not stored with
    // the old one; applied again it carries the new year.
    void parteConElAnioDeOtraPc()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        escuela();
        MenuPrinc menu;
        auto* ficha = mostrarEnOficina(new Alumnos);
        escribir(ficha, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp("ALUMNO1", "Ana", "1AS"));
        pulsar(Qt::Key_Return);
        clic(ficha, QStringLiteral("Sanciones"));
        QWidget* w = pantalla(QStringLiteral("Sancion"));
        QVERIFY(w);
        escribir(w, QStringLiteral("Text4"), QStringLiteral("Llegadas tarde"));
        auto* cantidad = control<QComboBox>(w, QStringLiteral("Combo1"));
        cantidad->setCurrentIndex(cantidad->findText(QStringLiteral("2")));
        emit cantidad->activated(cantidad->currentIndex());

        OtraTerminal otra;
        otra.exec(QStringLiteral("update Licencia set anioactivo = 2027"));
        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(app.textosMensajes(), QStringList{AnioCambiado});
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"anioactivo"}), QList<QStringList>{});
        QCOMPARE(texto(&menu, QStringLiteral("LbelAnioActivo")), QStringLiteral("Año Activo: 2027"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3"))->text(), QStringLiteral("1 / 2027"));

        clic(w, QStringLiteral("Aplicar"));
        QCOMPARE(filasTabla(QStringLiteral("sanciones"), {"anioactivo", "legajo", "cantidad"}),
                 (QList<QStringList>{{"2027", "1", "2"}}));
        // The printed notice carries the year it was stored with.
        QCOMPARE(filasImpresion(QStringLiteral("select Dato6 from reptit"), {"Dato6"}),
                 QList<QStringList>{{"1 / 2027"}});
    }
};

KOLMO_TEST_MAIN(PruebasOtraPc)
#include "tst_otrapc.moc"
