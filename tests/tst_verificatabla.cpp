/*
 * Tests VerificaTabla, the progress screen that brings an older database up to the tables,
 * columns, types and values these checks expect, and also how a progress screen handles a close
 * during its run. crearBase rebuilds the tables as an older, partial or current file and fills
 * them with sample students, courses and grade rows. correr shows a progress screen and records
 * the label and bar value at each tick, together with the messages shown. The checks then read
 * column lists, declared types and rows back through valores and tipos. A full run must give 60
 * ticks, from 0 to 59.
 */
#include "support/Fixture.h"

#include "common/datos/Esquema.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/datos/Recordset.h"
#include "shell/Procesando.h"
#include "shell/VerificaTabla.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

Database& db()
{
    return Module1::BaseDatos;
}

// These are the 22 asignamat columns a current file has. The oldest kind holds only the first 13,
// through docente.
const QStringList ColumnasAsignamat = {"cod",      "anio",       "identif",      "descrip",    "turno",
                                       "nombreseccion", "modalidad", "codseccion", "ordenmat", "asignacion",
                                       "abrevboletin", "abrevcalif", "docente",   "Bolet",      "Calif",
                                       "Certific", "idmateria",  "IdCurso",      "fechadic",   "horadic",
                                       "fechamar", "horamar"};

// There are 26 columns: 9 named, nota1 to nota12, then c21, c22, c23, AnioActivo and IdCur.
// Indices 0 to 23 end at c23, so the first 24 columns are the older file's table, and 25 adds
// AnioActivo.
QStringList columnasCalifanual()
{
    QStringList c{"legajo", "nomcompl", "c2", "c3", "curso", "c5", "codmateria", "dni", "asignatura"};
    for (int i = 1; i <= 12; ++i)
        c << QStringLiteral("nota%1").arg(i);
    c << "c21" << "c22" << "c23" << "AnioActivo" << "IdCur";
    return c;
}

// There are 29 columns. The partial file lacks the last one, datosfegreso.
const QStringList ColumnasDatosBoletin = {
    "Legajo",     "ApellidoYNombre", "Curso",      "Activo",      "Inas1TR",      "In-Comp1TR",
    "Sancio1TR",  "Conduc1TR",       "Inas2TR",    "In-Comp2TR",  "Sancio2TR",    "Conduc2TR",
    "Inas3TR",    "In-Comp3TR",      "Sancio3TR",  "Conduc3TR",   "InasFinal",    "In-CompFinal",
    "SancioFinal", "ConducFinal",    "Pend1",      "Cur1",        "Pend2",        "Cur2",
    "Obs",        "Sexo",            "Apellido",   "Nombres",     "datosfegreso"};

// Every column as text of the school collation: the old files were not typed
// the way the upgrade types what it adds.
// An older file's table in place of the one the program creates today.
void crearTabla(const QString& nombre, const QStringList& columnas)
{
    // The table is dropped first, so the one the fixture database already holds is replaced by the
    // older layout.
    db().exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(Database::quoted(nombre)));
    QStringList sql;
    for (const QString& c : columnas)
        sql << Esquema::columnaSql(Columna{c, c == QLatin1String("id") ? Tipo::Contador : Tipo::Texto});
    db().exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(Database::quoted(nombre), sql.join(QLatin1Char(','))));
}

// Names are quoted because some contain a hyphen, such as In-Comp1TR. Values are bound, and an
// empty QVariant stores NULL.
void insertar(const QString& tabla, const QStringList& columnas, const QVariantList& valores)
{
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    QStringList citadas;
    for (const QString& c : columnas)
        citadas << Database::quoted(c);
    db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Database::quoted(tabla), citadas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
              valores);
}

QStringList valores(const QString& consulta)
{
    QStringList filas;
    Recordset rs(db());
    rs.openQuery(consulta);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.fieldCount(); ++i)
            campos << (rs.field(i).isNull() ? QStringLiteral("NULL") : rs.field(i).toText());
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

// The declared types of a table's columns from the given position on.
QStringList tipos(const QString& tabla, int desde)
{
    return valores(QStringLiteral("select type from pragma_table_info('%1')").arg(tabla)).mid(desde);
}

QString tipo(Tipo t)
{
    return Esquema::tipoSql(t).section(QLatin1Char(' '), 0, 0);
}

QStringList minusculas(QStringList lista)
{
    for (QString& s : lista)
        s = s.toLower();
    return lista;
}

// Holds one entry per tick for the label text and the bar value, plus the texts of the messages
// shown by the time the run returns.
struct Corrida {
    QStringList etiquetas;
    QList<int> barra;
    QStringList mensajes;
};

}

class PruebasVerificaTabla : public QObject {
    Q_OBJECT

    enum Base { Antigua, AntiguaConCursos, Parcial, Completa };

    // Students, courses and grade rows; the structure of each table by kind.
    static void crearBase(Base base)
    {
        crearTabla(QStringLiteral("alumnos"), {"apellido", "nombres", "legajo", "curso", "sexo", "dni"});
        crearTabla(QStringLiteral("cursos"),
                   {"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "modalidad", "codseccion", "id"});
        const bool antigua = base == Antigua || base == AntiguaConCursos;
        // The older kinds lack AnioActivo and IdCur in califanual.
        const QStringList califanual = antigua ? columnasCalifanual().mid(0, 24) : columnasCalifanual();
        crearTabla(QStringLiteral("califanual"), califanual);
        if (base == Parcial) {
            // Names in another letter case still count as present.
            crearTabla(QStringLiteral("ASIGNAMAT"), minusculas(ColumnasAsignamat));
            crearTabla(QStringLiteral("DatosBoletin"), ColumnasDatosBoletin.mid(0, 28));
        } else {
            crearTabla(QStringLiteral("asignamat"), antigua ? ColumnasAsignamat.mid(0, 13) : ColumnasAsignamat);
            if (base == Completa)
                crearTabla(QStringLiteral("DatosBoletin"), ColumnasDatosBoletin);
            else
                db().exec(QStringLiteral("DROP TABLE DatosBoletin"));
        }

        const QStringList alumno{"apellido", "legajo", "dni"};
        insertar(QStringLiteral("alumnos"), alumno, {"PEREZ", 1201, "30111222"});
        // GOMEZ has a NULL document, and it is copied as NULL into his grade row.
        insertar(QStringLiteral("alumnos"), alumno, {"GOMEZ", 1202, QVariant()});
        insertar(QStringLiteral("alumnos"), alumno, {"SOSA", 1301, "40999888"});
        insertar(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
        insertar(QStringLiteral("cursos"), {"cod", "descrip"}, {"2BS", "Segundo B"});
        // An old file's grade rows name courses the course table no longer has.
        const QString curso = base == Antigua ? QStringLiteral("9ZZ") : QStringLiteral("1AS");
        const QStringList nota{"legajo", "curso", "dni", "asignatura"};
        insertar(QStringLiteral("califanual"), nota, {1201, curso, "viejo", "Lengua"});
        insertar(QStringLiteral("califanual"), nota, {1201, curso, QVariant(), "Historia"});
        insertar(QStringLiteral("califanual"), nota, {1202, curso, "viejo", "Lengua"});
        // Legajo 7777 has no student, so its own dni "sin alumno" must survive the run.
        insertar(QStringLiteral("califanual"), nota, {7777, curso, "sin alumno", "Lengua"});
        if (!antigua) {
            // Only the newer kinds already carry AnioActivo, which is set to '2015' on every grade
            // row.
            db().exec(QStringLiteral("UPDATE califanual SET AnioActivo='2015'"));
            insertar(QStringLiteral("asignamat"), {"cod", "ordenmat"}, {"1AS", 1});
            insertar(QStringLiteral("asignamat"), {"cod", "ordenmat"}, {"1AS", 2});
            // Course 3CS is not in cursos, so its IdCurso stays NULL after the run.
            insertar(QStringLiteral("asignamat"), {"cod", "ordenmat"}, {"3CS", 1});
        }
    }

    static Corrida correr(PantallaProgreso* pantalla, AppTemporal& app)
    {
        Corrida c;
        app.mensajes.clear();
        auto* etiqueta = control<QLabel>(pantalla, QStringLiteral("Label1"));
        auto* barra = control<QProgressBar>(pantalla, QStringLiteral("ProgressBar1"));
        // The handler is connected before the screen is shown, so every tick's label and bar value
        // is captured. c is captured by reference and is only valid while correr runs.
        QObject::connect(pantalla, &PantallaProgreso::avanzo, pantalla, [&c, etiqueta, barra] {
            c.etiquetas << etiqueta->text();
            c.barra << barra->value();
        });
        Pantallas::fijarSinEspera(true);
        Pantallas::mostrarModal(pantalla);
        // Events still queued when mostrarModal returns are handled here before the message texts
        // are read.
        QCoreApplication::processEvents();
        c.mensajes = app.textosMensajes();
        return c;
    }

    static QStringList etiquetasCompletas(const QString& prefijo)
    {
        QStringList e;
        for (int i = 0; i <= 59; ++i)
            e << prefijo + QString::number(qRound(i * 100.0 / 59)) + QStringLiteral(" % Completado");
        return e;
    }

private slots:
    void actualizar_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("anio");
        // anio is put into AnioActivoSistema before the run. The rows pair each kind with the year
        // its values are checked against.
        QTest::newRow("antigua") << int(Antigua) << 2009;
        QTest::newRow("parcial") << int(Parcial) << 2015;
        QTest::newRow("completa") << int(Completa) << 2015;
        QTest::newRow("completa 2009") << int(Completa) << 2009;
    }

    void actualizar()
    {
        QFETCH(int, base);
        QFETCH(int, anio);
        AppTemporal app;
        crearBase(Base(base));
        Module1::AnioActivoSistema = anio;
        const bool antigua = base == Antigua;
        const QString curso = antigua ? QStringLiteral("9ZZ") : QStringLiteral("1AS");

        // The second run works on the already upgraded file and must give the same results, so
        // repeating the upgrade changes nothing.
        for (int vez = 1; vez <= 2; ++vez) {
            const Corrida c = correr(new VerificaTabla, app);
            QCOMPARE(c.mensajes, QStringList{"Se ha verificado/actualizado las tablas de la base"});
            QCOMPARE(c.etiquetas, etiquetasCompletas(QStringLiteral("Verificando Tablas...")));
            QCOMPARE(c.barra.first(), 0);
            QCOMPARE(c.barra.last(), 59);
            QCOMPARE(c.barra.size(), 60);

            QStringList asignamat = base == Parcial ? minusculas(ColumnasAsignamat) : ColumnasAsignamat;
            // An old asignamat gains only Bolet, Calif and Certific, as SiNo columns, not the
            // later six.
            if (antigua)
                asignamat = ColumnasAsignamat.mid(0, 13) + QStringList{"Bolet", "Calif", "Certific"};
            QCOMPARE(db().columns(QStringLiteral("asignamat")), asignamat);
            QCOMPARE(db().columns(QStringLiteral("califanual")),
                     antigua ? columnasCalifanual().mid(0, 25) : columnasCalifanual());
            QCOMPARE(db().columns(QStringLiteral("DatosBoletin")), ColumnasDatosBoletin);
            QVERIFY(valores(QStringLiteral("select * from DatosBoletin")).isEmpty());
            if (antigua) {
                QStringList boletin{tipo(Tipo::Largo), tipo(Tipo::Texto), tipo(Tipo::Texto), tipo(Tipo::SiNo)};
                for (int i = 4; i <= 27; ++i)
                    boletin << tipo(Tipo::Texto);
                boletin << tipo(Tipo::Fecha);
                QCOMPARE(tipos(QStringLiteral("DatosBoletin"), 0), boletin);
                QCOMPARE(tipos(QStringLiteral("asignamat"), 13), QStringList(3, tipo(Tipo::SiNo)));
                QCOMPARE(tipos(QStringLiteral("califanual"), 24), QStringList{tipo(Tipo::Texto)});
            } else if (base == Parcial) {
                QCOMPARE(tipos(QStringLiteral("DatosBoletin"), 28), QStringList{tipo(Tipo::Fecha)});
            }

            // The student's document, Null included; a row without student keeps its own.
            const QString anioEsperado = anio == 2009 ? QStringLiteral("2009")
                                                      : (antigua ? QStringLiteral("NULL") : QStringLiteral("2015"));
            const QString idCurso = antigua ? QString() : QStringLiteral("|1");
            const QString sufijo = QLatin1Char('|') + anioEsperado + idCurso;
            QCOMPARE(valores(QStringLiteral("select legajo, dni, AnioActivo%1 from califanual order by rowid")
                                 .arg(antigua ? QString() : QStringLiteral(", IdCur"))),
                     QStringList({"1201|30111222" + sufijo, "1201|30111222" + sufijo, "1202|NULL" + sufijo,
                                  "7777|sin alumno" + sufijo}));
            if (!antigua) {
                // IdCurso is taken from the course with the same cod, so both 1AS rows get 1 and
                // 3CS stays NULL.
                QCOMPARE(valores(QStringLiteral("select cod, IdCurso from asignamat order by rowid")),
                         QStringList({"1AS|1", "1AS|1", "3CS|NULL"}));
            }
            // The curso values themselves are never rewritten, so the old file keeps 9ZZ.
            QCOMPARE(valores(QStringLiteral("select distinct curso from califanual")), QStringList{curso});
            pantalla(QStringLiteral("VerificaTabla"))->close();
            // The closed screen is deleted before the next pass looks it up again by name.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Grade rows of a course in a file whose grade table lacks the course key:
    // the run stops there with the engine's message and the window closes;
    // that step writes nothing, the earlier steps stay.
    void pasoRechazadoDetieneLaCorrida()
    {
        AppTemporal app;
        crearBase(AntiguaConCursos);
        const Corrida c = correr(new VerificaTabla, app);
        QCOMPARE(c.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        // The run stopped at tick 31, with one Critical message.
        QCOMPARE(c.barra.last(), 31);
        // The program's own tables come first: the missing one is made whole.
        QCOMPARE(db().columns(QStringLiteral("DatosBoletin")), ColumnasDatosBoletin);
        // An earlier step copied the student's document into legajo 1201's grade rows, and that
        // change was kept.
        QCOMPARE(valores(QStringLiteral("select dni from califanual where legajo=1201")),
                 QStringList({"30111222", "30111222"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once deferred deletes are delivered, no VerificaTabla window is left.
        QVERIFY(!pantalla(QStringLiteral("VerificaTabla")));
    }

    void tablaQueFalta()
    {
        AppTemporal app;
        db().exec(QStringLiteral("DROP TABLE asignamat"));
        db().exec(QStringLiteral("DROP TABLE DatosBoletin"));
        VerificaTabla v;
        // Table names match in any letter case. Comprobar_Campo needs the whole column name, so
        // "ruta" is not found where "RUTABASE" is.
        QVERIFY(v.Comprobar_Tabla(QStringLiteral("LICENCIA")));
        QVERIFY(!v.Comprobar_Tabla(QStringLiteral("DatosBoletin")));
        QVERIFY(v.Comprobar_Campo(QStringLiteral("licencia"), QStringLiteral("RUTABASE")));
        QVERIFY(!v.Comprobar_Campo(QStringLiteral("Licencia"), QStringLiteral("ruta")));
        QVERIFY(app.mensajes.isEmpty());
        // Asking for a column of a table that is missing shows one Critical message titled Kolmo.
        // A column missing from an existing table shows none.
        QVERIFY(!v.Comprobar_Campo(QStringLiteral("AsignaMat"), QStringLiteral("Bolet")));
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Kolmo"));

        // A missing table the program declares is no error: the run creates
        // it, goes to the end, and DatosBoletin is made whole.
        const Corrida c = correr(new VerificaTabla, app);
        QCOMPARE(c.mensajes, QStringList{"Se ha verificado/actualizado las tablas de la base"});
        QCOMPARE(c.etiquetas, etiquetasCompletas(QStringLiteral("Verificando Tablas...")));
        QCOMPARE(db().columns(QStringLiteral("DatosBoletin")), ColumnasDatosBoletin);
        // After the run, the dropped asignamat exists again and is found under another letter
        // case.
        QVERIFY(v.Comprobar_Tabla(QStringLiteral("AsignaMat")));
    }

    // A close asked for during the run waits for its end: the remaining ticks
    // and the closing message still come, then the window goes.
    void cerrarDuranteLaCorrida()
    {
        AppTemporal app;
        crearBase(Completa);
        for (PantallaProgreso* p : {static_cast<PantallaProgreso*>(new VerificaTabla),
                                    static_cast<PantallaProgreso*>(new Procesando)}) {
            const QString nombre = p->objectName();
            QPointer<PantallaProgreso> viva(p);
            // Both requests are made during the run: close at tick 10 and reject at tick 20.
            // Neither may cut the ticks short.
            QObject::connect(p, &PantallaProgreso::avanzo, p, [p](int tick) {
                if (tick == 10)
                    p->close();
                if (tick == 20)
                    p->reject();
            });
            const Corrida c = correr(p, app);
            QCOMPARE(c.barra.size(), 60);
            const QString prefijo = nombre == QLatin1String("Procesando") ? QStringLiteral("Procesando...")
                                                                         : QStringLiteral("Verificando Tablas...");
            QCOMPARE(c.etiquetas, etiquetasCompletas(prefijo));
            // Procesando ends without a closing message, while VerificaTabla shows its one
            // message.
            QCOMPARE(c.mensajes.size(), nombre == QLatin1String("Procesando") ? 0 : 1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Both requests take effect only after the run; once deferred deletes are delivered,
            // the screen is gone.
            QVERIFY(!viva);
            QVERIFY(!pantalla(nombre));
        }
    }
};

KOLMO_TEST_MAIN(PruebasVerificaTabla)
#include "tst_verificatabla.moc"
