/*
 * Drives the NuevoCiclo screen through its widgets, found by object name, and checks the database
 * and the recorded message boxes after each step. Helpers seed students, courses and a school
 * year's rows, open the screen in no-wait mode, type course pairs into the panel and read back
 * counts or each student's course. Every test builds an AppTemporal before seeding and opening the
 * screen, queues answers in app.respuestas before the click that asks, and then reads
 * app.mensajes. It covers the clearing buttons (Command1(1..3)), the promotion panel (Command1(0)
 * with Agregar, Quitar and Generar Pasaje), leaving with an ungenerated list, and a promotion run
 * as a separate process that is stopped partway.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"

#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace {

// The order matches the value list agregarAlumno builds. Every student gets amonestaciones "4",
// which blanqueos later checks is untouched.
const QStringList ColumnasAlumno{QStringLiteral("legajo"), QStringLiteral("apellido"), QStringLiteral("nombres"),
                                  QStringLiteral("activo"), QStringLiteral("curso"), QStringLiteral("DescripCurso"),
                                  QStringLiteral("nomcomp"), QStringLiteral("amonestaciones")};

// Derives DescripCurso as "Curso " plus the code and nomcomp as "APELLIDO Nombres   |   code". For
// example, 203 gets "Curso 2AS" and "SOSA Ines   |   2AS". A row still carrying these values was
// not rewritten by a promotion, which takes its description from the cursos table instead.
void agregarAlumno(qint64 legajo, const QString& apellido, const QString& nombres, const QString& curso,
                   bool activo = true)
{
    agregarFila(QStringLiteral("alumnos"), ColumnasAlumno,
                {legajo, apellido, nombres, activo, curso, QStringLiteral("Curso ") + curso,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral("   |   ") + curso, QStringLiteral("4")});
}

// Three courses of one section with two active students each, a student
// who left 2AS during the year and one who graduated before.
void escuelaDeTresCursos()
{
    // The description uses the code's first character, so "2AS" gives "2 Año A". No EGR course is
    // added here.
    for (const char* cod : {"1AS", "2AS", "3AS"})
        agregarFila(QStringLiteral("cursos"), {QStringLiteral("cod"), QStringLiteral("descrip")},
                    {QLatin1String(cod), QStringLiteral("%1 Año A").arg(QLatin1Char(cod[0]))});
    agregarAlumno(101, QStringLiteral("PEREZ"), QStringLiteral("Ana"), QStringLiteral("1AS"));
    agregarAlumno(102, QStringLiteral("GOMEZ"), QStringLiteral("Luis"), QStringLiteral("1AS"));
    agregarAlumno(201, QStringLiteral("DIAZ"), QStringLiteral("Eva"), QStringLiteral("2AS"));
    agregarAlumno(202, QStringLiteral("ROJAS"), QStringLiteral("Juan"), QStringLiteral("2AS"));
    // SOSA is inactive in 2AS. Every expected list keeps "203:2AS", so inactive students are never
    // moved.
    agregarAlumno(203, QStringLiteral("SOSA"), QStringLiteral("Ines"), QStringLiteral("2AS"), false);
    agregarAlumno(301, QStringLiteral("LOPEZ"), QStringLiteral("Sara"), QStringLiteral("3AS"));
    agregarAlumno(302, QStringLiteral("VEGA"), QStringLiteral("Tomás"), QStringLiteral("3AS"));
    // ARIAS is already in EGR and inactive, with an empty leaving date. Later tests check that
    // none of these fields is changed.
    agregarAlumno(901, QStringLiteral("ARIAS"), QStringLiteral("Pía"), QStringLiteral("EGR"), false);
}

// Every student's file as the promotion writes it: legajo, course, its
// description, whether active, leaving date and lookup text.
QList<QStringList> alumnosGuardados()
{
    // Whole-row snapshot used to show that a cancelled or refused promotion changed nothing,
    // including fegreso and nomcomp.
    return filasConsulta(QStringLiteral("select * from alumnos order by legajo"), {},
                         {"legajo", "curso", "DescripCurso", "activo", "fegreso", "nomcomp"});
}

// Every student's legajo and course, by legajo.
QStringList cursos()
{
    QStringList r;
    // Each entry reads "legajo:curso", for example "203:2AS", which is the format of Inicial,
    // UnoArriba and the pasaje expectations.
    for (const QStringList& f : filasConsulta(QStringLiteral("select legajo, curso from alumnos order by legajo"), {},
                                              {QStringLiteral("legajo"), QStringLiteral("curso")}))
        r << f.join(QLatin1Char(':'));
    return r;
}

// The argument is appended to the SQL text as it is, so cuentas can pass a table name followed by
// a where clause.
int filas(const QString& tabla)
{
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(QStringLiteral("select count(*) from ") + tabla);
    return rs.field(0).toInt();
}

QWidget* abrirNuevoCiclo()
{
    // No-wait mode is set before the screen is created. cleanup turns it off after every test row.
    Pantallas::fijarSinEspera(true);
    QWidget* w = Pantallas::crear(QStringLiteral("NuevoCiclo"));
    w->show();
    return w;
}

// Opens the panel and adds the pairs, each as "ORIGEN:DESTINO".
void cargarPares(QWidget* w, const QStringList& pares)
{
    // Command1(0) opens the panel, and opening it again starts an empty list. Each pair is split
    // at the colon, "3AS:EGR" giving "3AS" in Text1 and "EGR" in Text2, and is then added with
    // Command3.
    clic(w, QStringLiteral("Command1(0)"));
    for (const QString& par : pares) {
        escribir(w, QStringLiteral("Text1"), par.section(QLatin1Char(':'), 0, 0));
        escribir(w, QStringLiteral("Text2"), par.section(QLatin1Char(':'), 1, 1));
        clic(w, QStringLiteral("Command3"));
    }
}

QTreeWidget* listaPares(QWidget* w)
{
    return control<QTreeWidget>(w, QStringLiteral("ListPasaje"));
}

// A year of data in every table the clearings touch, and in the ones they leave.
void anioCargado()
{
    Database& db = Module1::BaseDatos;
    agregarAlumno(101, QStringLiteral("PEREZ"), QStringLiteral("Ana"), QStringLiteral("1AS"));
    for (const char* anio : {"2024", "2025"})
        agregarFila(QStringLiteral("califanual"), {QStringLiteral("legajo"), QStringLiteral("AnioActivo")},
                    {101, QLatin1String(anio)});
    for (const char* cod : {"A", "B"})
        agregarFila(QStringLiteral("secciones"),
                    {QStringLiteral("codseccion"), QStringLiteral("inicio1tr"), QStringLiteral("fin3tr")},
                    {QLatin1String(cod), QDate(2025, 3, 3), QDate(2025, 12, 5)});
    // Section C has no trimester dates. The fechas count is therefore 2 rather than 3, and row C
    // is expected to survive every clearing.
    agregarFila(QStringLiteral("secciones"), {QStringLiteral("codseccion")}, {QStringLiteral("C")});
    for (int i = 0; i < 3; ++i)
        agregarFila(QStringLiteral("asistencia"), {QStringLiteral("legajo")}, {101});
    for (int i = 0; i < 2; ++i)
        agregarFila(QStringLiteral("partegeneral"), {QStringLiteral("codcurso")}, {QStringLiteral("1AS")});
    agregarFila(QStringLiteral("numpgen"), {QStringLiteral("num")}, {1});
    agregarFila(QStringLiteral("parte"), {QStringLiteral("dia"), QStringLiteral("curso"), QStringLiteral("orden")},
                {QStringLiteral("Lunes"), QStringLiteral("1AS"), 1});
    for (int i = 0; i < 2; ++i)
        agregarFila(QStringLiteral("sanciones"), {QStringLiteral("legajo"), QStringLiteral("cantidad")}, {101, 2});
    for (int i = 0; i < 4; ++i)
        agregarFila(QStringLiteral("DatosBoletin"), {QStringLiteral("Legajo")}, {101});
}

// This order fixes the positions used in blanqueos_data: index 0 is califanual and index 4 is
// sanciones, and cuentas appends fechas as index 7.
const QStringList TablasDelAnio{QStringLiteral("califanual"), QStringLiteral("DatosBoletin"),
                                QStringLiteral("asistencia"), QStringLiteral("partegeneral"),
                                QStringLiteral("sanciones"), QStringLiteral("numpgen"), QStringLiteral("parte")};

QStringList cuentas()
{
    QStringList r;
    for (const QString& t : TablasDelAnio)
        r << QStringLiteral("%1=%2").arg(t).arg(filas(t));
    // Counts the sections with either trimester date set. The attendance clearing is expected to
    // bring this to 0.
    r << QStringLiteral("fechas=%1").arg(filas(QStringLiteral("secciones where inicio1tr is not null "
                                                               "or fin3tr is not null")));
    return r;
}

QString correrPasador(const QString& base, const QString& punto, const QStringList& pares)
{
    // The program receives the database path, the stop-point name and then the pairs in order.
    // pasajeInterrumpido expects it to print "FIN" or "PARADO".
    return correrHastaParar(QStringLiteral(KOLMO_PASADOR), QStringList{base, punto} + pares);
}

// Highest course first, so each course is emptied before the one below moves into it. Applied to
// escuelaDeTresCursos, this gives UnoArriba.
const QStringList Decreciente{QStringLiteral("3AS:EGR"), QStringLiteral("2AS:3AS"), QStringLiteral("1AS:2AS")};
// Each student's course as escuelaDeTresCursos seeds it. A list that is refused, cancelled or
// undone must leave exactly this.
const QStringList Inicial{"101:1AS", "102:1AS", "201:2AS", "202:2AS", "203:2AS", "301:3AS", "302:3AS", "901:EGR"};
// One course up for every active student: 301 and 302 graduate to EGR, while the inactive 203 and
// 901 stay where they were.
const QStringList UnoArriba{"101:2AS", "102:2AS", "201:3AS", "202:3AS", "203:2AS", "301:EGR", "302:EGR", "901:EGR"};

}

class PruebasNuevoCiclo : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, so no-wait mode never carries into the
    // next case.
    void cleanup() { Pantallas::fijarSinEspera(false); }

    // Each clearing asks first; Yes empties exactly its tables in one go and
    // says how many rows went from each, No leaves everything.
    void blanqueos_data()
    {
        // indice picks the button Command1(indice): 1 clears grades, 2 attendance and dates, 3
        // sanctions. respuesta answers the confirmation, and aviso and titulo are the expected
        // second message, empty when No is answered.
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("quedan");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("titulo");
        const QStringList todo{"califanual=2",   "DatosBoletin=4", "asistencia=3", "partegeneral=2",
                               "sanciones=2",    "numpgen=1",      "parte=1",      "fechas=2"};
        // Each copy zeroes only the positions of its own clearing, so an expected list also shows
        // that the other tables keep their rows.
        QStringList sinNotas = todo, sinInasistencias = todo, sinSanciones = todo;
        sinNotas[0] = "califanual=0";
        sinNotas[1] = "DatosBoletin=0";
        sinInasistencias[2] = "asistencia=0";
        sinInasistencias[3] = "partegeneral=0";
        sinInasistencias[7] = "fechas=0";
        sinSanciones[4] = "sanciones=0";
        // Every title expected in this table is written exactly as the screen must show it,
        // accents included.
        QTest::newRow("notas") << 1 << int(QMessageBox::Yes) << sinNotas
                               << "El Blanqueo de calificaciones ha Finalizado con éxito\n\n"
                                  "Calificaciones borradas: 2\nDatos de boletín borrados: 4"
                               << "Atencion";
        QTest::newRow("inasistencias") << 2 << int(QMessageBox::Yes) << sinInasistencias
                                       << "Blanqueo de Inasistencias y Fechas de Períodos Finalizados\n\n"
                                          "Secciones con fechas de trimestre borradas: 2\n"
                                          "Inasistencias borradas: 3\nPartes generales borrados: 2"
                                       << "Atención";
        QTest::newRow("sanciones") << 3 << int(QMessageBox::Yes) << sinSanciones
                                   << "El Blanqueo de Sanciones ha finalizado\n\nSanciones borradas: 2"
                                   << "Atención";
        // Answering No must leave every count as seeded and show only the confirmation.
        QTest::newRow("notas, No") << 1 << int(QMessageBox::No) << todo << QString() << QString();
        QTest::newRow("inasistencias, No") << 2 << int(QMessageBox::No) << todo << QString() << QString();
        QTest::newRow("sanciones, No") << 3 << int(QMessageBox::No) << todo << QString() << QString();
    }

    void blanqueos()
    {
        QFETCH(int, indice);
        QFETCH(int, respuesta);
        QFETCH(QStringList, quedan);
        QFETCH(QString, aviso);
        QFETCH(QString, titulo);
        AppTemporal app;
        anioCargado();
        QWidget* w = abrirNuevoCiclo();
        // The answer is queued before the click, because the confirmation is shown during that
        // click.
        app.respuestas << QMessageBox::StandardButton(respuesta);
        clic(w, QStringLiteral("Command1(%1)").arg(indice));
        QCOMPARE(cuentas(), quedan);
        // Whatever the answer, the first message is the confirmation titled "Atención..." with Yes
        // and No buttons.
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.mensajes.first().botones, QMessageBox::Yes | QMessageBox::No);
        if (aviso.isEmpty()) {
            QCOMPARE(app.mensajes.size(), 1);
        } else {
            QCOMPARE(app.mensajes.size(), 2);
            QCOMPARE(app.mensajes[1].texto, aviso);
            QCOMPARE(app.mensajes[1].titulo, titulo);
        }
        // The running total of amonestaciones is never reset.
        QCOMPARE(filasTabla(QStringLiteral("alumnos"), {QStringLiteral("amonestaciones")}),
                 QList<QStringList>{{QStringLiteral("4")}});
        w->close();
    }

    // An old database without the report-card table: the grades go, and the
    // message says the other table was not there.
    void blanqueoSinDatosBoletin()
    {
        AppTemporal app;
        // The table is dropped before the screen opens. The single califanual row is inserted with
        // only its legajo.
        Module1::BaseDatos.exec(QStringLiteral("DROP TABLE DatosBoletin"));
        agregarFila(QStringLiteral("califanual"), {QStringLiteral("legajo")}, {101});
        QWidget* w = abrirNuevoCiclo();
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("Command1(1)"));
        QCOMPARE(filas(QStringLiteral("califanual")), 0);
        // A missing DatosBoletin is reported inside the success message rather than failing the
        // clearing.
        QCOMPARE(app.mensajes.last().texto,
                 QStringLiteral("El Blanqueo de calificaciones ha Finalizado con éxito\n\nCalificaciones borradas: 1\n"
                                "Datos de boletín borrados: la tabla DatosBoletin no existe en esta base, no se "
                                "borró nada."));
        w->close();
    }

    // A table that refuses its deletion halfway through the attendance
    // clearing: the dates and attendance already cleared come back.
    void blanqueoFallidoNoDejaNadaAMedias()
    {
        AppTemporal app;
        anioCargado();
        const QStringList antes = cuentas();
        // This SQLite trigger makes every delete on partegeneral abort with the given text.
        // cuentas must still equal the snapshot, so any rows the clearing removed before reaching
        // partegeneral have to be restored.
        Module1::BaseDatos.exec(QStringLiteral("create trigger bloqueo before delete on partegeneral "
                                               "begin select raise(abort, 'tabla bloqueada'); end"));
        QWidget* w = abrirNuevoCiclo();
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("Command1(2)"));
        QCOMPARE(cuentas(), antes);
        // The failure is shown as a critical message carrying the database's own error text.
        QCOMPARE(app.mensajes.last().icono, QMessageBox::Critical);
        QVERIFY(app.mensajes.last().texto.contains(QLatin1String("tabla bloqueada")));
        w->close();
    }

    // The pairs in the panel's order, each on the data the earlier ones left.
    void pasaje_data()
    {
        QTest::addColumn<QStringList>("pares");
        QTest::addColumn<int>("respuesta");  // to the double-move warning; 0 when none is due
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("decreciente") << Decreciente << 0 << UnoArriba;
        const QStringList creciente{"1AS:2AS", "2AS:3AS", "3AS:EGR"};
        // Trace: 1AS:2AS moves 101 and 102 into 2AS; 2AS:3AS then moves them together with 201 and
        // 202; 3AS:EGR graduates all six. Pair 2 is the one that moves students a second time, so
        // it is named in the warning.
        QTest::newRow("creciente, Sí") << creciente << int(QMessageBox::Yes)
                                       << QStringList{"101:EGR", "102:EGR", "201:EGR", "202:EGR", "203:2AS",
                                                      "301:EGR", "302:EGR", "901:EGR"};
        // Answering No to the double-move warning cancels the whole list, not just the second
        // pair.
        QTest::newRow("creciente, No") << creciente << int(QMessageBox::No) << Inicial;
        // Codes typed in lower case are accepted and stored in upper case, for example "201:3AS".
        // 1AS has no pair, so 101 and 102 stay.
        QTest::newRow("minúsculas") << QStringList{"3as:EGR", "2as:3as"} << 0
                                    << QStringList{"101:1AS", "102:1AS", "201:3AS", "202:3AS", "203:2AS",
                                                   "301:EGR", "302:EGR", "901:EGR"};
        // A course paired with itself changes nobody. No warning is due, so the test still expects
        // the success message.
        QTest::newRow("al mismo curso") << QStringList{"2AS:2AS"} << 0 << Inicial;
    }

    void pasaje()
    {
        QFETCH(QStringList, pares);
        QFETCH(int, respuesta);
        QFETCH(QStringList, esperados);
        AppTemporal app;
        escuelaDeTresCursos();
        QWidget* w = abrirNuevoCiclo();
        cargarPares(w, pares);
        // Adding valid pairs must not show any message.
        QVERIFY(app.mensajes.isEmpty());
        if (respuesta)
            app.respuestas << QMessageBox::StandardButton(respuesta);
        clic(w, QStringLiteral("GeneraPasaje"));
        QCOMPARE(cursos(), esperados);
        if (respuesta) {
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
            QVERIFY(app.mensajes.first().texto.contains(QStringLiteral("N° 2 (2AS ---> 3AS)")));
        }
        // "Applied" means the courses changed or no warning was answered. For "creciente, No",
        // esperados equals Inicial and respuesta is nonzero, so the panel must stay open with no
        // success message. For "al mismo curso", respuesta is 0, so the panel closes.
        const bool aplicado = esperados != Inicial || !respuesta;
        QCOMPARE(control(w, QStringLiteral("Frame1"))->isVisible(), !aplicado);
        if (aplicado)
            QCOMPARE(app.mensajes.last().texto, QStringLiteral("Se han generado los pasajes de curso indicados."));
        w->close();
    }

    // What a graduate and a promoted student carry afterwards.
    void egresadosYPromovidos()
    {
        AppTemporal app;
        escuelaDeTresCursos();
        QWidget* w = abrirNuevoCiclo();
        cargarPares(w, Decreciente);
        // mid(1) skips the first column. The remaining columns are the pair number, the origin and
        // its description, the arrow, the target, and "EGRESADOS" as the target's description even
        // though no EGR course exists.
        QCOMPARE(filaLista(listaPares(w)->topLevelItem(0)).mid(1),
                 (QStringList{"1", "3AS", "3 Año A", "--->", "EGR", "EGRESADOS"}));
        clic(w, QStringLiteral("GeneraPasaje"));
        const QStringList columnas{"legajo", "curso", "DescripCurso", "activo", "fegreso", "nomcomp"};
        // A graduate's fegreso is expected to be the date of the run, in ISO form.
        const QString hoy = QDate::currentDate().toString(Qt::ISODate);
        // 202 takes 3AS's description from cursos and a rebuilt nomcomp. 301 becomes inactive in
        // EGR, dated today. 203 and 901 keep the values agregarAlumno gave them.
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo in (301, 202, 203, 901) "
                                              "order by legajo"),
                               {}, columnas),
                 (QList<QStringList>{{"202", "3AS", "3 Año A", "1", "", "ROJAS Juan   |   3AS"},
                                     {"203", "2AS", "Curso 2AS", "0", "", "SOSA Ines   |   2AS"},
                                     {"301", "EGR", "EGRESADOS", "0", hoy, "LOPEZ Sara   |   EGR"},
                                     {"901", "EGR", "Curso EGR", "0", "", "ARIAS Pía   |   EGR"}}));
        w->close();
    }

    // A course whose code is EGR: its students still leave the school.
    void cursoLlamadoEGR()
    {
        AppTemporal app;
        escuelaDeTresCursos();
        // With a real EGR course present, the lower-case "egr" typed below is accepted. The
        // graduate takes this course's description and is still made inactive.
        agregarFila(QStringLiteral("cursos"), {QStringLiteral("cod"), QStringLiteral("descrip")},
                    {QStringLiteral("EGR"), QStringLiteral("Egresados 2025")});
        QWidget* w = abrirNuevoCiclo();
        cargarPares(w, {QStringLiteral("3AS:egr")});
        clic(w, QStringLiteral("GeneraPasaje"));
        QCOMPARE(filasConsulta(QStringLiteral("select * from alumnos where legajo = 301"), {},
                               {"curso", "DescripCurso", "activo"}),
                 (QList<QStringList>{{"EGR", "Egresados 2025", "0"}}));
        w->close();
    }

    // "Agregar" refuses what cannot make a pair, with its message and focus.
    void agregarRechaza_data()
    {
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // foco is the box expected to hold focus after the refusal: Text1 for problems with the
        // origin, Text2 for problems with the target. The message texts differ by an accent,
        // exactly as the screen must show them.
        QTest::newRow("sin origen") << "" << "EGR" << "Debe Cargar un codigo de curso válido" << "Text1";
        QTest::newRow("sin destino") << "3AS" << "" << "Debe Cargar un codigo de curso valido" << "Text2";
        QTest::newRow("origen inexistente") << "9ZZ" << "EGR" << "Debe Cargar un codigo de curso valido" << "Text1";
        // Without an EGR course, a lower-case "egr" target is refused, unlike in cursoLlamadoEGR.
        QTest::newRow("egr en minúsculas") << "3AS" << "egr" << "Debe Cargar un codigo de curso valido" << "Text2";
        QTest::newRow("comillas") << "1'A" << "EGR" << "Debe Cargar un codigo de curso valido" << "Text1";
        // 4AS exists, but its only student, 401, is inactive, so the origin is refused with its
        // own message.
        QTest::newRow("origen sin alumnos activos")
            << "4AS" << "EGR" << "El curso 4AS no tiene alumnos activos para pasar." << "Text1";
    }

    void agregarRechaza()
    {
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        escuelaDeTresCursos();
        agregarFila(QStringLiteral("cursos"), {QStringLiteral("cod")}, {QStringLiteral("4AS")});
        agregarAlumno(401, QStringLiteral("MORA"), QStringLiteral("Ana"), QStringLiteral("4AS"), false);
        QWidget* w = abrirNuevoCiclo();
        clic(w, QStringLiteral("Command1(0)"));
        escribir(w, QStringLiteral("Text1"), origen);
        escribir(w, QStringLiteral("Text2"), destino);
        clic(w, QStringLiteral("Command3"));
        // Exactly one message is expected, and no pair may be added.
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QCOMPARE(listaPares(w)->topLevelItemCount(), 0);
        QCOMPARE(w->focusWidget(), control(w, foco));
        w->close();
    }

    // A pair that no longer finds students or its target when applied stops
    // the whole list: the pairs before it are undone.
    void generarRechaza_data()
    {
        QTest::addColumn<QStringList>("pares");
        QTest::addColumn<QString>("borrar");  // course deleted after the pairs are typed
        QTest::addColumn<QString>("mensaje");
        // The first 3AS:EGR leaves 3AS with no active students, so the repeated pair fails and the
        // first one is undone too.
        QTest::newRow("par repetido")
            << QStringList{"3AS:EGR", "3AS:EGR"} << QString()
            << "No se ha generado ningún pasaje. Pasaje N° 2 (3AS ---> EGR): El curso 3AS no tiene alumnos "
               "activos para pasar.";
        // 3AS is deleted after both pairs are listed, so pair 2 loses its target when applied. The
        // test then expects Inicial, with the graduation of 301 and 302 reverted.
        QTest::newRow("destino borrado")
            << QStringList{"3AS:EGR", "2AS:3AS"} << "3AS"
            << "No se ha generado ningún pasaje. Pasaje N° 2 (2AS ---> 3AS): El curso 3AS no existe.";
    }

    void generarRechaza()
    {
        QFETCH(QStringList, pares);
        QFETCH(QString, borrar);
        QFETCH(QString, mensaje);
        AppTemporal app;
        escuelaDeTresCursos();
        QWidget* w = abrirNuevoCiclo();
        cargarPares(w, pares);
        if (!borrar.isEmpty())
            Module1::BaseDatos.exec(QStringLiteral("delete from cursos where cod = ?"), {borrar});
        clic(w, QStringLiteral("GeneraPasaje"));
        QCOMPARE(cursos(), Inicial);
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        // After a refusal the panel stays open with its list.
        QVERIFY(control(w, QStringLiteral("Frame1"))->isVisible());
        w->close();
    }

    // Numbers are never reused; an empty list neither removes nor applies.
    // A list of pairs built and not generated is left by every way out of the
    // screen and by the panel's "Cancelar/Cerrar" only once the office says
    // so: Yes leaves, No stays with the list; nobody moves and nobody leaves
    // the school either way.
    void listaArmadaAlSalir_data()
    {
        QTest::addColumn<QString>("camino");
        QTest::addColumn<int>("respuesta");
        for (const QString& camino : Cierre::Todos + QStringList{QStringLiteral("Cancelar/Cerrar")}) {
            QTest::addRow("%s, Sí", qPrintable(camino)) << camino << int(QMessageBox::Yes);
            QTest::addRow("%s, No", qPrintable(camino)) << camino << int(QMessageBox::No);
        }
    }

    void listaArmadaAlSalir()
    {
        QFETCH(QString, camino);
        QFETCH(int, respuesta);
        AppTemporal app;
        escuelaDeTresCursos();
        const QList<QStringList> antes = alumnosGuardados();
        QPointer<QWidget> w = abrirNuevoCiclo();
        cargarPares(w, {QStringLiteral("3AS:EGR"), QStringLiteral("2AS:3AS")});
        QVERIFY(app.mensajes.isEmpty());
        app.respuestas << QMessageBox::StandardButton(respuesta);
        // The panel's button is clicked with the mouse. Every other path goes through cerrarPor,
        // with Command2 as the screen's close button.
        const bool panel = camino == QLatin1String("Cancelar/Cerrar");
        if (panel)
            clicConMouse(w, QStringLiteral("Command4"));
        else
            cerrarPor(w, camino, QStringLiteral("Command2"));
        // The question is expected to end in CERRAR for the panel's button and SALIR for leaving
        // the screen.
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("No se han generado los pasajes de la lista: ningún alumno ha cambiado de "
                                            "curso.\r¿DESEA %1 SIN GENERAR LOS PASAJES?")
                                 .arg(panel ? QStringLiteral("CERRAR") : QStringLiteral("SALIR"))});
        QCOMPARE(app.mensajes.first().botones, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(alumnosGuardados(), antes);
        if (respuesta == QMessageBox::No) {
            QVERIFY(w && w->isVisible());
            QVERIFY(control(w, QStringLiteral("Frame1"))->isVisible());
            QCOMPARE(listaPares(w)->topLevelItemCount(), 2);
            // The list kept is the one "Generar Pasaje" then applies.
            clic(w, QStringLiteral("GeneraPasaje"));
            // From Inicial, 3AS:EGR graduates 301 and 302, and then 2AS:3AS moves the active 201
            // and 202.
            QCOMPARE(cursos(), (QStringList{"101:1AS", "102:1AS", "201:3AS", "202:3AS", "203:2AS", "301:EGR",
                                            "302:EGR", "901:EGR"}));
            w->close();
        } else if (panel) {
            // Yes on the panel's button hides only the panel; the step buttons show again and the
            // screen stays open.
            QVERIFY(!control(w, QStringLiteral("Frame1"))->isVisible());
            QVERIFY(control(w, QStringLiteral("Command1(0)"))->isVisible());
            // Nothing left to ask about: the screen closes at once.
            cerrarPor(w, Cierre::Esc, QStringLiteral("Command2"));
            // The close may take effect later, so the check is polled. The QPointer turns null if
            // the widget has been deleted.
            QTRY_VERIFY(!w || !w->isVisible());
            QCOMPARE(app.mensajes.size(), 1);
            QCOMPARE(alumnosGuardados(), antes);
        } else {
            // Yes on any other path closes the screen without moving or graduating anyone.
            QTRY_VERIFY(!w || !w->isVisible());
            QCOMPARE(alumnosGuardados(), antes);
        }
    }

    // While the panel shows, the steps under it take no key: Tab goes round
    // the panel's controls and the screen's "Cerrar" alone, so that no step
    // drops or acts on the list unseen.
    void panelSinPasosDebajo()
    {
        AppTemporal app;
        escuelaDeTresCursos();
        QPointer<QWidget> w = abrirNuevoCiclo();
        activar(w);
        cargarPares(w, {QStringLiteral("3AS:EGR")});
        enfocar(control(w, QStringLiteral("Text1")));
        QStringList recorridos;
        // Twenty Tab presses record every widget focus reaches. Each must be visible, and none may
        // be a Command1 step button.
        for (int i = 0; i < 20; ++i) {
            pulsar(Qt::Key_Tab);
            QWidget* foco = QApplication::focusWidget();
            QVERIFY(foco);
            QVERIFY2(foco->isVisible(), qPrintable(foco->objectName()));
            recorridos << foco->objectName();
        }
        QVERIFY2(!recorridos.join(QLatin1Char(' ')).contains(QLatin1String("Command1(")),
                 qPrintable(recorridos.join(QLatin1Char(' '))));
        QCOMPARE(listaPares(w)->topLevelItemCount(), 1);
        QCOMPARE(cursos(), Inicial);
        // Queued because closing with an ungenerated pair in the list asks first, as
        // listaArmadaAlSalir shows.
        app.respuestas << QMessageBox::Yes;
        w->close();
    }

    // Enter in either course code adds the pair typed, as "Agregar" does.
    void enterAgregaElPar_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::newRow("Cod. Curso") << "Text1";
        QTest::newRow("Pasa al Curso") << "Text2";
    }

    void enterAgregaElPar()
    {
        QFETCH(QString, caja);
        AppTemporal app;
        escuelaDeTresCursos();
        QWidget* w = abrirNuevoCiclo();
        clic(w, QStringLiteral("Command1(0)"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("3AS"));
        // In the Text1 case, Text1 is retyped so Enter comes from it, and Text2 keeps the "EGR"
        // the panel starts with. In the Text2 case, "EGR" is typed there. Both give the pair
        // 3AS:EGR.
        escribir(w, caja, caja == QLatin1String("Text1") ? QStringLiteral("3AS") : QStringLiteral("EGR"));
        pulsar(Qt::Key_Return);
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(listaPares(w)->topLevelItemCount(), 1);
        QCOMPARE(filaLista(listaPares(w)->topLevelItem(0)).mid(1),
                 (QStringList{"1", "3AS", "3 Año A", "--->", "EGR", "EGRESADOS"}));
        QCOMPARE(cursos(), Inicial);
    }

    void listaDePares()
    {
        AppTemporal app;
        escuelaDeTresCursos();
        QWidget* w = abrirNuevoCiclo();
        clic(w, QStringLiteral("Command1(0)"));
        // A freshly opened panel has "EGR" preset as the target and lists the three seeded
        // courses.
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text2"))->text(), QStringLiteral("EGR"));
        QCOMPARE(control<QTreeWidget>(w, QStringLiteral("ListCurs1"))->topLevelItemCount(), 3);
        // With an empty list, removing (Command5) and generating each show their own message and
        // change no course.
        clic(w, QStringLiteral("Command5"));
        clic(w, QStringLiteral("GeneraPasaje"));
        QCOMPARE(app.textosMensajes(), (QStringList{"No existen cursos para quitar del listado",
                                                    "No se cargaron los cursos para generar el pase"}));
        QCOMPARE(cursos(), Inicial);
        cargarPares(w, Decreciente);
        QTreeWidget* lista = listaPares(w);
        // Item 1 is pair number 2 (2AS:3AS). After it is removed, re-adding 2AS:3AS gets number 4,
        // giving 1, 3 and 4.
        lista->setCurrentItem(lista->topLevelItem(1));
        clic(w, QStringLiteral("Command5"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("2AS"));
        escribir(w, QStringLiteral("Text2"), QStringLiteral("3AS"));
        clic(w, QStringLiteral("Command3"));
        QStringList numeros;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            numeros << lista->topLevelItem(i)->text(1);
        QCOMPARE(numeros, (QStringList{"1", "3", "4"}));
        // Opening the panel again starts a new list.
        clic(w, QStringLiteral("Command1(0)"));
        QCOMPARE(lista->topLevelItemCount(), 0);
        w->close();
    }

    // A promotion killed partway leaves a sound database holding all of it
    // or none of it.
    void pasajeInterrumpido_data()
    {
        QTest::addColumn<QString>("punto");
        QTest::addColumn<QStringList>("esperados");
        // The stop point is passed to the program. Only "fin" lets it finish; the other two stop
        // it partway.
        QTest::newRow("tras el primer alumno") << "alumno" << Inicial;
        QTest::newRow("antes de confirmar") << "confirmar" << Inicial;
        QTest::newRow("terminado") << "fin" << UnoArriba;
    }

    void pasajeInterrumpido()
    {
        QFETCH(QString, punto);
        QFETCH(QStringList, esperados);
        AppTemporal app;
        escuelaDeTresCursos();
        const QString base = Module1::BaseDatos.path();
        // The database is closed so the separate process can use the file, and it is reopened
        // after that process stops.
        Module1::BaseDatos.close();
        const QString salida = correrPasador(base, punto, Decreciente);
        QCOMPARE(salida, punto == QLatin1String("fin") ? QStringLiteral("FIN") : QStringLiteral("PARADO"));
        QVERIFY(Module1::BaseDatos.open(base));
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(QStringLiteral("PRAGMA integrity_check"));
        // SQLite's integrity check answers "ok" on a sound file. The course check that follows
        // demands the whole promotion or none of it.
        QCOMPARE(rs.field(0).toText(), QStringLiteral("ok"));
        QCOMPARE(cursos(), esperados);
    }
};

// Since the test class is declared in this .cpp file, its moc output has to be included at the
// end.
KOLMO_TEST_MAIN(PruebasNuevoCiclo)
#include "tst_nuevociclo.moc"
