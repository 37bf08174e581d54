/*
 * Drives the attendance screen (Asistencia) against real databases made fresh by a local
 * AppTemporal in each test. The free helpers seed rows into cursos, numpgen, alumnos, asistencia
 * and partegeneral, and read back the sheet rows, the 106 text fields of the imprparte print row,
 * the CursosPG list and the three total boxes. Each test opens the screen with abrir, which sets
 * the day and picks a mode through MenuAsistencia(n), then chooses combos and clicks buttons by
 * object name. Several tests open a second connection on the same database file (Database,
 * OtraTerminal, EscrituraEnOtra) and write while the screen is open. TipoReporte and the open
 * frmReporte window show which printout was made and how it was laid out.
 */
#include "support/Anfitriones.h"
#include "support/EscrituraEnOtra.h"
#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "asistencia/Asistencia.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/Pantalla.h"
#include "common/frmReporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

#include <tuple>

// The general sheets of the attendance screen and its printouts, on real
// databases: sheet numbers, the courses of a sheet with the day's figures,
// the print row of both layouts, and the three documents as laid out.
namespace {

// The day every seeded entry and head-count is written for, unless a test passes its own. The
// claveunica text built in cuentaDelDia and hojaComoSeGuardo spells this same day out by hand, so
// changing it means changing those strings too.
const QDate Lunes(2012, 3, 5);
// Columns hojas() reads from numpgen, in the order the tests compare them. A header row written by
// hoja leaves the last three columns null, which filasConsulta gives back as empty strings, as
// nuevoParte and guardarYEliminar expect.
const QStringList ColumnasHoja{"num", "tituloparte", "codcurso", "orden", "nombreparte"};

// Every course is placed in section "Secundaria" with code "S", which is why each CursosPG row
// carries "S" as its fourth field. The description defaults to "Curso " plus the code. The
// returned value is agregarFila's id for the new row, which the tests pass on as idCurso.
qint64 curso(const QString& cod, const QString& descrip = QString())
{
    return agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                       {cod, descrip.isEmpty() ? QStringLiteral("Curso ") + cod : descrip,
                        QStringLiteral("Secundaria"), QStringLiteral("S")});
}

// A sheet header row: only the number and its title, with no course columns. One such row exists
// per sheet, so the count of sheets is the count of these rows.
void hoja(int num)
{
    agregarFila(QStringLiteral("numpgen"), {"num", "tituloparte"},
                {num, QStringLiteral("Parte General número: %1").arg(num)});
}

// DescCurso is always written as "Curso " plus the code, whatever description the cursos row has.
// The default name "Mañana" is what quitarYSubir reads back into Text1 and what
// nombreTecleadoAlDejar expects to stay after answering No.
void enHoja(int num, qint64 idCurso, const QString& cod, int orden, const QString& nombre = QStringLiteral("Mañana"))
{
    agregarFila(QStringLiteral("numpgen"), {"num", "tituloparte", "idCurso", "codcurso", "DescCurso", "orden",
                                            "nombreparte"},
                {num, QStringLiteral("Parte General número: %1").arg(num), idCurso, cod,
                 QStringLiteral("Curso ") + cod, orden, nombre});
}

// A course's Monday as its pick leaves it: total students, the first
// ausentes of them absent, and the head-count stored.
void cuentaDelDia(qint64 idCurso, const QString& cod, int total, int ausentes)
{
    // The recursive CTE yields i from 1 to total, one student each. The legajo is idCurso * 1000 +
    // i, so course id 3 with 20 students gets 3001 to 3020. This keeps each course's legajos apart
    // only while total stays below 1000.
    Module1::BaseDatos.exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                                           "where i < ?) insert into alumnos (legajo, apellido, nombres, curso, activo) "
                                           "select ? * 1000 + i, 'ALUMNO ' || i, 'Ana', ?, 1 from n"),
                            {total, idCurso, cod});
    // Marks as absent of type 'Clase' exactly the students whose legajo is at most idCurso * 1000
    // + ausentes, that is, the first ausentes of them. Course id 1 with ausentes 4 gives 1001 to
    // 1004. The bound pairs idCurso with cod, so both must name the same course.
    Module1::BaseDatos.exec(QStringLiteral("insert into asistencia (fecha, legajo, apellido, nombres, curso, tipo, "
                                           "claveunica) select ?, legajo, apellido, nombres, curso, 'Clase', "
                                           "legajo || '|Clase|2012-03-05' from alumnos "
                                           "where curso = ? and legajo <= ? * 1000 + ?"),
                            {Lunes, cod, idCurso, ausentes});
    // The stored head-count row with presentes = total - ausentes. For 30 students and 4 absent
    // this stores 26, which the list shows as "30|26|4" and the totals add up.
    agregarFila(QStringLiteral("partegeneral"), {"fecha", "codcurso", "DescCurso", "idcur", "total", "ausentes",
                                                 "presentes", "codseccion"},
                {Lunes, cod, QStringLiteral("Curso ") + cod, idCurso, total, ausentes, total - ausentes,
                 QStringLiteral("S")});
}

// An entry with no legajo, keyed only by surname, the fixed name "Ana" and the course; the course
// defaults to "1AS".
void entrada(const QString& apellido, const QString& tipo, const QString& cod = QStringLiteral("1AS"))
{
    agregarFila(QStringLiteral("asistencia"), {"fecha", "apellido", "nombres", "curso", "tipo"},
                {Lunes, apellido, QStringLiteral("Ana"), cod, tipo});
}

// Sorted by num, then orden, then id. SQLite puts nulls first in ascending order, so each sheet's
// header row, whose orden is null, comes before its course rows. That is why agregarCursos skips
// index 0 to reach sheet 1's courses.
QList<QStringList> hojas()
{
    return filasConsulta(QStringLiteral("select * from numpgen order by num, orden, id"), {}, ColumnasHoja);
}

// Reads Campo1 through Campo106 of the row the Recordset stands on after opening the table. List
// index i - 1 holds Campo i, so esperado[17] in claveDiaria is Campo18 and fila.at(100) in general
// is Campo101.
QStringList imprparte()
{
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("imprparte"));
    QStringList campos;
    for (int i = 1; i <= 106; ++i)
        campos << rs.field(QStringLiteral("Campo%1").arg(i)).toText();
    return campos;
}

// Campo first to Campo last.
QStringList campos(const QStringList& fila, int primero, int ultimo)
{
    // A 1-based, inclusive slice of Campo numbers. For example, campos(fila, 26, 65) returns the
    // 40 entries at list indices 25 to 64.
    return fila.mid(primero - 1, ultimo - primero + 1);
}

// One string per top-level item of CursosPG. The first two columns that filaLista returns are
// dropped, and the rest are joined by '|'. A row therefore reads
// order|code|description|section|total|present|absent, or ends in Parte|Sin|Imprimir where no
// head-count exists.
QStringList filas(QWidget* w)
{
    QStringList t;
    auto* l = control<ListaReporte>(w, QStringLiteral("CursosPG"));
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        t << filaLista(l->topLevelItem(i)).mid(2).join(QLatin1Char('|'));
    return t;
}

// Students, present and absent, in that order, as the screen's total boxes show them.
QStringList totales(QWidget* w)
{
    return {control<QLineEdit>(w, QStringLiteral("LBAlum"))->text(),
            control<QLineEdit>(w, QStringLiteral("LBPres"))->text(),
            control<QLineEdit>(w, QStringLiteral("LBAusent"))->text()};
}

// The report window open under the name "frmReporte", or null when none is open.
frmReporte* ventanaReporte()
{
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

// After the close, the posted events and deferred deletes are flushed. This way a window removed
// with deleteLater is really gone before the next ventanaReporte() check, and the screen has
// handled the close; claveDiaria expects btonImprimir to be enabled again afterwards.
void cerrarReporte()
{
    if (frmReporte* v = ventanaReporte())
        v->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// For a look at a document: saved as PDF when KOLMO_PDF names a folder.
void guardarSiSePide(frmReporte* ventana, const QString& nombre)
{
    // With the variable unset or empty nothing is written. Otherwise the file is nombre plus
    // ".pdf" inside that folder.
    if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
        ventana->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QLatin1Char('/') + nombre + QStringLiteral(".pdf"));
}

// Builds strings such as "AUS01 Ana" with the number zero-padded to two digits, so text order
// matches numeric order up to 99. Callers pass only the part before the space to entrada as the
// surname, and the printed "surname name" then reproduces the whole string.
QStringList nombres(const QString& prefijo, int cantidad)
{
    QStringList t;
    for (int i = 1; i <= cantidad; ++i)
        t << QStringLiteral("%1%2 Ana").arg(prefijo).arg(i, 2, 10, QLatin1Char('0'));
    return t;
}

}

// Each test builds its own AppTemporal, so the databases, the queued answers and the recorded
// messages never carry over from one test to the next.
class PruebasPartes : public QObject {
    Q_OBJECT

    static QWidget* abrir(int modo, const QDate& fecha = Lunes)
    {
        // No-wait mode is set before the screen is created, as every test here opens the screen
        // through this path or sets it itself first.
        Pantallas::fijarSinEspera(true);
        auto* w = new Asistencia;
        w->show();
        // The day is set before the menu click that picks the mode. The tests use 1 for the daily
        // sheet, 2 for the general sheet and 3 for the register.
        control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(fecha);
        clic(w, QStringLiteral("MenuAsistencia(%1)").arg(modo));
        return w;
    }

    // Matching is by prefix, so "1" picks sheet 1 and "1AS" picks that course's entry, with the
    // first match winning. When nothing matches, QVERIFY2 fails the test but returns only from
    // this helper. The activated signal is emitted by hand because setCurrentIndex alone does not
    // emit it, and the screen reacts to activated.
    static void elegir(QWidget* w, const QString& combo, const QString& texto)
    {
        auto* c = control<QComboBox>(w, combo);
        const int i = c->findText(texto, Qt::MatchStartsWith);
        QVERIFY2(i >= 0, qPrintable(texto));
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    // The row is a 0-based index into the list's top-level items. Setting the current item is all
    // the buttons that act on "the selected course" read.
    static void elegirFila(QWidget* w, int fila)
    {
        auto* l = control<ListaReporte>(w, QStringLiteral("CursosPG"));
        l->setCurrentItem(l->topLevelItem(fila));
    }

    // Adds the course through the picker; returns whether the picker stayed open.
    static bool agregar(QWidget* w, const QString& cod)
    {
        // If no BuscarCurso window opens, for example when no sheet is chosen, nothing more is
        // done and false is returned.
        clic(w, QStringLiteral("CmdAgregaC"));
        QWidget* d = pantalla(QStringLiteral("BuscarCurso"));
        if (!d)
            return false;
        // Appending a space to the code means "1AS " cannot match "1AB", since the picker's
        // entries evidently read code, space, description.
        elegir(d, QStringLiteral("Ausente"), cod + QLatin1Char(' '));
        clic(d, QStringLiteral("Agregar1"));
        // Deferred deletes are flushed so that a picker closed with deleteLater no longer counts
        // as open for the check that follows.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pantalla(QStringLiteral("BuscarCurso")) != nullptr;
    }

private slots:
    void nuevoParte_data()
    {
        QTest::addColumn<QList<int>>("existentes");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("nuevo");
        // With no sheets, the first number is 1.
        QTest::newRow("ninguna") << QList<int>{} << "El proximo parte General es el número: 1\n ¿Desea agregar este Parte General al sistema?" << 1;
        // With 1, 2 and 4 taken, the proposal fills the lowest gap, 3, not the number after the
        // highest.
        QTest::newRow("hueco") << QList<int>{1, 2, 4} << "El proximo parte General es el número: 3\n ¿Desea agregar este Parte General al sistema?" << 3;
        // Ten sheets is the limit: the refusal replaces the question and nuevo is 0, meaning no
        // row is added.
        QTest::newRow("diez") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                              << "La cantidad de Partes Generales en el sistema es de 10.\nNo se pueden agregar mas partes" << 0;
    }

    void nuevoParte()
    {
        QFETCH(QList<int>, existentes);
        QFETCH(QString, mensaje);
        QFETCH(int, nuevo);
        AppTemporal app;
        for (int n : existentes)
            hoja(n);
        QWidget* w = abrir(2);
        clic(w, QStringLiteral("CmdNuevoPG"));
        // The question is the first message. Its Yes answer comes from AppTemporal's default,
        // since no answer is queued here.
        QCOMPARE(app.mensajes.value(0).texto, mensaje);
        QCOMPARE(app.mensajes.value(0).titulo, QStringLiteral("Atención"));
        // One header row per sheet, plus one when a sheet is created. The combo lists one entry
        // per sheet and leaves none chosen, so the new sheet still has to be picked.
        const int filasEsperadas = existentes.size() + (nuevo ? 1 : 0);
        QCOMPARE(hojas().size(), filasEsperadas);
        auto* combo = control<QComboBox>(w, QStringLiteral("Combo2"));
        QCOMPARE(combo->count(), filasEsperadas);
        QCOMPARE(combo->currentIndex(), -1);
        if (nuevo) {
            QCOMPARE(app.mensajes.value(1).texto, QStringLiteral("Se ha creado el Parte General N°: %1\nDebe "
                                                                 "seleccionarlo para comenzar a cargar los cursos")
                                                      .arg(nuevo));
            // The new sheet's row is a bare header: number and title, with empty course columns.
            QVERIFY(hojas().contains(
                (QStringList{QString::number(nuevo), QStringLiteral("Parte General número: %1").arg(nuevo), "", "", ""})));
        }
    }

    // Courses join at the end, each listed with the day's figures or with
    // "Parte Sin Imprimir"; the totals add only the figures.
    void agregarCursos()
    {
        AppTemporal app;
        const qint64 a = curso(QStringLiteral("1AS"));
        const qint64 b = curso(QStringLiteral("2BS"));
        const qint64 c = curso(QStringLiteral("3CS"));
        curso(QStringLiteral("4DS"));
        hoja(1);
        hoja(2);
        // Only 1AS and 3CS get a head-count, so 2BS is listed with "Parte|Sin|Imprimir" in the
        // three count columns. The totals add 30 + 20 = 50 students, 26 + 19 = 45 present and 4 +
        // 1 = 5 absent; 2BS adds nothing.
        cuentaDelDia(a, QStringLiteral("1AS"), 30, 4);
        cuentaDelDia(c, QStringLiteral("3CS"), 20, 1);
        QWidget* w = abrir(2);
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        // The name is typed but not saved, and it still lands in every course row added below.
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Turno Mañana"));
        // Each add closes the picker, so agregar returns false for a successful add as well.
        QVERIFY(!agregar(w, QStringLiteral("1AS")));
        QVERIFY(!agregar(w, QStringLiteral("2BS")));
        QVERIFY(!agregar(w, QStringLiteral("3CS")));
        QCOMPARE(app.textosMensajes(), QStringList(3, QStringLiteral("Se ha cargado el curso seleccionado")));
        QCOMPARE(filas(w), (QStringList{"1|1AS|Curso 1AS|S|30|26|4", "2|2BS|Curso 2BS|S|Parte|Sin|Imprimir",
                                        "3|3CS|Curso 3CS|S|20|19|1"}));
        QCOMPARE(totales(w), (QStringList{"50", "45", "5"}));
        // The list item carries the course id as its data, here the id of 2BS from cursos.
        QCOMPARE(ListaReporte::id(control<ListaReporte>(w, QStringLiteral("CursosPG"))->topLevelItem(1)), b);
        // Rows 1 to 3 of hojas() are sheet 1's courses, numbered 1 to 3 in the order they were
        // added and carrying the unsaved name.
        QCOMPARE(hojas().mid(1, 3), (QList<QStringList>{{"1", "Parte General número: 1", "1AS", "1", "Turno Mañana"},
                                                       {"1", "Parte General número: 1", "2BS", "2", "Turno Mañana"},
                                                       {"1", "Parte General número: 1", "3CS", "3", "Turno Mañana"}}));

        // A course already in a sheet, this one or another, is refused and the picker closes.
        clic(w, QStringLiteral("Command2"));
        // Messages are cleared so the next comparison sees only the refusal.
        app.mensajes.clear();
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("2"));
        QVERIFY(!agregar(w, QStringLiteral("1AS")));
        QCOMPARE(app.textosMensajes(), QStringList{"Curso ya asignado a un parte, si no está en este, debe buscarlo en "
                                                   "otro, quitarlo y luego cargarlo aquí"});
        // Still two headers and three course rows: the refused course was not written a second
        // time.
        QCOMPARE(hojas().size(), 5);
        // Sheet 2 has no courses, so switching to it empties the list.
        QVERIFY(filas(w).isEmpty());

        // Without a sheet chosen the picker does not open.
        clic(w, QStringLiteral("MenuAsistencia(2)"));
        app.mensajes.clear();
        QVERIFY(!agregar(w, QStringLiteral("4DS")));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar Un N° Parte General para asignar el curso"});
    }

    // The other PC creates sheets after this screen listed the numbers: the
    // new sheet takes, inside the write, the lowest number still free.
    void nuevoParteConOtraTerminal_data()
    {
        QTest::addColumn<QList<int>>("otras");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QList<int>>("numeros");
        // Both cases begin with the same notice that sheet 2 was created elsewhere, followed by a
        // blank line.
        const QString otra = QStringLiteral("Otra terminal creó el Parte General N°: 2 mientras esta pantalla estaba "
                                            "abierta.\n\n");
        // The other terminal took 2, the number proposed, so the write takes 3, the lowest number
        // still free.
        QTest::newRow("tomó el propuesto")
            << QList<int>{2} << otra + "Se ha creado el Parte General N°: 3\nDebe seleccionarlo para comenzar a "
                                       "cargar los cursos"
            << QList<int>{1, 2, 3};
        // The other terminal filled 2 to 10, so the write finds the limit reached and stores
        // nothing.
        QTest::newRow("tomó todos") << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}
                                    << otra + "La cantidad de Partes Generales en el sistema es de 10.\nNo se "
                                              "pueden agregar mas partes"
                                    << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }

    void nuevoParteConOtraTerminal()
    {
        QFETCH(QList<int>, otras);
        QFETCH(QString, mensaje);
        QFETCH(QList<int>, numeros);
        AppTemporal app;
        hoja(1);
        QWidget* w = abrir(2);
        {
            // The second connection is closed at the end of this block, before the click, so its
            // rows are committed and visible to the screen's write.
            Database otraTerminal;
            QVERIFY(otraTerminal.open(Module1::BaseDatos.path()));
            for (int n : otras)
                otraTerminal.exec(QStringLiteral("insert into numpgen (num, tituloparte) values (?, ?)"),
                                  {n, QStringLiteral("Parte General número: %1").arg(n)});
        }
        clic(w, QStringLiteral("CmdNuevoPG"));
        // The question still proposes 2, from the numbers the screen listed when it opened; only
        // the second message reflects the other terminal's rows.
        QCOMPARE(app.mensajes.value(0).texto, QStringLiteral("El proximo parte General es el número: 2\n ¿Desea "
                                                             "agregar este Parte General al sistema?"));
        QCOMPARE(app.mensajes.value(1).texto, mensaje);
        QList<int> guardados;
        for (const QStringList& f : hojas())
            guardados << f.value(0).toInt();
        QCOMPARE(guardados, numeros);
    }

    void quitarYSubir()
    {
        AppTemporal app;
        hoja(1);
        hoja(2);
        for (int i = 1; i <= 4; ++i) {
            const QString cod = QStringLiteral("%1AS").arg(i);
            // Sheet 2 holds 1AS to 4AS with orden 1 to 4.
            enHoja(2, curso(cod), cod, i);
        }
        // A course on sheet 1 with orden 2 shows that reordering sheet 2 leaves other sheets'
        // numbers alone.
        enHoja(1, curso(QStringLiteral("9ZS")), QStringLiteral("9ZS"), 2);
        QWidget* w = abrir(2);
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("2"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Mañana"));

        // Row 2 is 3AS. The Yes answer is queued before the click because the question is asked
        // inside it.
        elegirFila(w, 2);
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("SubirO(0)"));
        QCOMPARE(app.mensajes.value(0).texto, QStringLiteral("¿ESTA SEGURO DE cambiar el Orden el CURSO ?\n\n3AS - Curso 3AS"));
        // Moving 3AS up swaps its orden with 2AS (2 and 3), while 9ZS keeps its 2 on sheet 1.
        QCOMPARE(filasConsulta(QStringLiteral("select codcurso, orden from numpgen where codcurso is not null order by num, orden"),
                               {}, {"codcurso", "orden"}),
                 (QList<QStringList>{{"9ZS", "2"}, {"1AS", "1"}, {"3AS", "2"}, {"2AS", "3"}, {"4AS", "4"}}));

        // The list now reads 1AS, 3AS, 2AS, 4AS, so row 1 is 3AS. Once it is removed, the
        // remaining courses are renumbered 1 to 3 with no gap.
        elegirFila(w, 1);
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("CMDQuitarC"));
        // The third message, after the reorder question and the removal question.
        QCOMPARE(app.mensajes.value(2).texto, QStringLiteral("El Curso se ha eliminado"));
        QCOMPARE(filasConsulta(QStringLiteral("select codcurso, orden from numpgen where num = 2 and codcurso is not null order by orden"),
                               {}, {"codcurso", "orden"}),
                 (QList<QStringList>{{"1AS", "1"}, {"2AS", "2"}, {"4AS", "3"}}));
        QCOMPARE(filas(w).size(), 3);

        app.mensajes.clear();
        elegirFila(w, 0);
        // The first row cannot move up. No question is asked, so no answer is queued.
        clic(w, QStringLiteral("SubirO(0)"));
        QCOMPARE(app.textosMensajes(), QStringList{"El curso no puede subir de orden, está en Primer Lugar"});
    }

    // The other PC reorders sheet 2 after this one listed it; "Subir orden"
    // moves the course up from where the file has it, never giving two
    // courses one number.
    void subirConOtraTerminal_data()
    {
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QList<QStringList>>("ordenes");
        // Setting orden to 7 - orden swaps 3AS (to 4) and 4AS (to 3). The selected 3AS, now last
        // in the file, moves up from 4 to 3, which gives back the first order with no message.
        QTest::newRow("la otra subió el de abajo")
            << "update numpgen set orden = 7 - orden where codcurso in ('3AS', '4AS')" << QString()
            << QList<QStringList>{{"1AS", "1"}, {"2AS", "2"}, {"3AS", "3"}, {"4AS", "4"}};
        // The selected course no longer exists, so the notice replaces any change. The survivors
        // end with 4AS at 3, with no gap left.
        QTest::newRow("la otra lo quitó")
            << "delete from numpgen where codcurso = '3AS'" << "El curso ya no está en el parte: otra terminal lo quitó."
            << QList<QStringList>{{"1AS", "1"}, {"2AS", "2"}, {"4AS", "3"}};
        // The other terminal placed 3AS at 0, above 1AS, so it is already first and is refused.
        // The stored numbers end at 1 to 4, each unique.
        QTest::newRow("la otra lo subió al primer lugar")
            << "update numpgen set orden = 0 where codcurso = '3AS'"
            << "El curso no puede subir de orden, está en Primer Lugar"
            << QList<QStringList>{{"3AS", "1"}, {"1AS", "2"}, {"2AS", "3"}, {"4AS", "4"}};
    }

    void subirConOtraTerminal()
    {
        QFETCH(QString, otra);
        QFETCH(QString, mensaje);
        QFETCH(QList<QStringList>, ordenes);
        AppTemporal app;
        hoja(2);
        for (int i = 1; i <= 4; ++i) {
            const QString cod = QStringLiteral("%1AS").arg(i);
            enHoja(2, curso(cod), cod, i);
        }
        QWidget* w = abrir(2);
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("2"));
        elegirFila(w, 2);
        {
            Database otraTerminal;
            QVERIFY(otraTerminal.open(Module1::BaseDatos.path()));
            otraTerminal.exec(otra);
        }
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("SubirO(0)"));
        // The first message is the confirmation question, so only what follows it is compared.
        QCOMPARE(app.textosMensajes().mid(1), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        QCOMPARE(filasConsulta(QStringLiteral("select codcurso, orden from numpgen where codcurso is not null "
                                              "order by orden, id"),
                               {}, {"codcurso", "orden"}),
                 ordenes);
        w->close();
    }

    // The name goes on every row of the sheet, the header too; deleting takes
    // them all and frees the number.
    void guardarYEliminar()
    {
        AppTemporal app;
        hoja(1);
        enHoja(1, curso(QStringLiteral("1AS")), QStringLiteral("1AS"), 1);
        QWidget* w = abrir(2);
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Turno Tarde"));
        clic(w, QStringLiteral("Command2"));
        // The name is written on both rows of sheet 1, the header and its only course.
        QCOMPARE(filasTabla(QStringLiteral("numpgen"), {"nombreparte"}),
                 (QList<QStringList>{{"Turno Tarde"}, {"Turno Tarde"}}));
        // Deleting asks first and is confirmed by AppTemporal's default answer, since none is
        // queued.
        clic(w, QStringLiteral("Command1"));
        QCOMPARE(app.textosMensajes(),
                 (QStringList{"Se ha guardado el nombre del parte",
                              "Desea eliminar el Parte Número: 1\nLos Cursos ASIGANDOS a este parte tambien serán quitados",
                              "El parte ha sido eliminado"}));
        QVERIFY(hojas().isEmpty());
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo2"))->count(), 0);
        clic(w, QStringLiteral("CmdNuevoPG"));
        // With sheet 1 gone, the next new sheet takes number 1 again.
        QCOMPARE(hojas(), (QList<QStringList>{{"1", "Parte General número: 1", "", "", ""}}));
    }

    void claveDiaria_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("impreso");
        // The counts follow the print row's order, Campo20 to Campo22.
        QTest::addColumn<QStringList>("cuentas");  // Presentes, Ausentes, TOTAL
        QTest::addColumn<QStringList>("ausentes");
        // For "Clase y Tarde", two of the three students are absent by their 'Clase' entries,
        // leaving 1 present. Absent names are listed alphabetically by surname.
        const QStringList clase{"1", "2", "3"};
        const QStringList ausentesClase{"ACOSTA Ana", "PEREZ Ana"};
        // For the extra type only the one 'Computación' entry counts, so 2 of 3 are present.
        const QStringList computacion{"2", "1", "3"};
        QTest::newRow("clase y tarde") << "Clase y Tarde" << "ParteD" << "Clase y Tarde" << clase << ausentesClase;
        QTest::newRow("tipo extra") << "Computación" << "ParteD2" << "Computación" << computacion
                                    << QStringList{"PEREZ Ana"};
        // Typed, it is read as the entry it names.
        QTest::newRow("escrito") << "clase y tarde" << "ParteD" << "Clase y Tarde" << clase << ausentesClase;
        QTest::newRow("tipo extra escrito") << "COMPUTACION" << "ParteD2" << "Computación" << computacion
                                            << QStringList{"PEREZ Ana"};
    }

    // The daily row: timetable, date, course, the counts and absent names of
    // the type printed, the attendance type, the late names, and nothing left
    // from the general layout.
    void claveDiaria()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, clave);
        QFETCH(QString, impreso);
        QFETCH(QStringList, cuentas);
        QFETCH(QStringList, ausentes);
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        // Legajos run 101 to 103, pre-incremented from 100.
        int legajo = 100;
        for (const char* a : {"PEREZ", "ACOSTA", "GOMEZ"})
            agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo"},
                        {++legajo, QLatin1String(a), QStringLiteral("Ana"), QStringLiteral("1AS"), true});
        // Registers the extra attendance type so the screen offers it and the 'Computación'
        // entries belong to it.
        agregarFila(QStringLiteral("tipoasistencia"), {"cod", "nombre"}, {3, QStringLiteral("Computación")});
        entrada(QStringLiteral("PEREZ"), QStringLiteral("Clase"));
        entrada(QStringLiteral("ACOSTA"), QStringLiteral("Clase"));
        entrada(QStringLiteral("PEREZ"), QStringLiteral("Computación"));
        // The late entry goes to the late list, Campo66, for either type printed.
        entrada(QStringLiteral("GOMEZ"), QStringLiteral("Tarde"));
        // Two timetable rows for the Monday: a subject in slot 1 and one in slot 8. They land in
        // Campo1 and Campo8, their teachers in Campo9 and Campo16, and the shared preceptor in
        // Campo17.
        Module1::BaseDatos.exec(QStringLiteral("insert into parte (dia, curso, orden, asignatura, docente, preceptor) "
                                               "values ('Lunes', '1AS', 1, 'Historia', 'Sosa', 'Ríos'), "
                                               "('Lunes', '1AS', 8, 'Taller', 'Paz', 'Ríos')"));
        // Leftovers from an earlier print that this print must clear. Campo23 is the type field
        // and Campo101 belongs to the general layout.
        Module1::BaseImpresion.exec(QStringLiteral("update imprparte set Campo23 = 'viejo', Campo101 = 'viejo'"));
        QWidget* w = abrir(1);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS"));
        auto* tipos = control<QComboBox>(w, QStringLiteral("ListaTipoAsist"));
        // Picks the entry when the text matches one exactly. Otherwise the text goes in as typed,
        // as in the "escrito" rows.
        tipos->setCurrentIndex(tipos->findText(tipo));
        if (tipos->currentIndex() < 0)
            tipos->setEditText(tipo);
        clic(w, QStringLiteral("btonImprimir"));
        QVERIFY(app.mensajes.isEmpty());
        // TipoReporte names the layout that was printed.
        QCOMPARE(TipoReporte, clave);
        QVERIFY(ventanaReporte());
        // The print button stays disabled while the report window is open and is enabled again
        // once it closes.
        QVERIFY(!control<QToolButton>(w, QStringLiteral("btonImprimir"))->isEnabled());
        const QStringList fila = imprparte();
        // Every field is expected empty except those set below, so any stale or extra value fails
        // the comparison.
        QStringList esperado(106, QString());
        esperado[0] = QStringLiteral("Historia");
        esperado[7] = QStringLiteral("Taller");
        esperado[8] = QStringLiteral("Sosa");
        esperado[15] = QStringLiteral("Paz");
        esperado[16] = QStringLiteral("Ríos");
        // Campo18 holds the day written out in words, and Campo19 holds "code - description" from
        // cursos.
        esperado[17] = QStringLiteral("Lunes 5 de Marzo de 2012");
        esperado[18] = QStringLiteral("1AS - Primero A");
        for (int i = 0; i < 3; ++i)
            esperado[19 + i] = cuentas.at(i);
        esperado[22] = impreso;
        // Absent names start at Campo26, one per field.
        for (int i = 0; i < ausentes.size(); ++i)
            esperado[25 + i] = ausentes.at(i);
        esperado[65] = QStringLiteral("GOMEZ Ana");
        QCOMPARE(fila, esperado);
        cerrarReporte();
        QVERIFY(control<QToolButton>(w, QStringLiteral("btonImprimir"))->isEnabled());
    }

    void diaTecleado_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QStringList>("mensajes");
        // Daily: course, absent, late; general: the first course, its students, the sheet's name. Empty
        // when nothing is printed.
        QTest::addColumn<QStringList>("impreso");
        // Typing a different day clears the course, so the print is refused and the course box is
        // left empty.
        QTest::newRow("another day") << 1 << "06112026" << QStringList{"Debe Seleccionar un Curso"} << QStringList();
        QTest::newRow("the day shown, typed again")
            << 1 << "02112026" << QStringList() << QStringList{"1ES - Primero E", "ACOSTA Ana", "PEREZ Ana"};
        QTest::newRow("general sheet, another day")
            << 2 << "06112026" << QStringList{"Debe Seleccionar un Parte para Imprimir"} << QStringList();
        // The general sheet's first course is printed with "2" in Campo41 and the sheet's name in
        // Campo102.
        QTest::newRow("general sheet, the day shown, typed again")
            << 2 << "02112026" << QStringList() << QStringList{"1ES", "2", "Turno Tarde"};
    }

    // A day typed and not left when "Imprimir" is clicked is committed by the
    // print, and the course, or the sheet, is checked after it: another day
    // empties its box, so the print is refused for want of it and nothing is
    // written; the day shown typed again keeps it and prints it.
    void diaTecleado()
    {
        QFETCH(int, modo);
        QFETCH(QString, digitos);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, impreso);
        AppTemporal app;
        // 1ES heads the sheet. 2ES and 3ES follow with no head-count, so they print as "Parte Sin
        // Imprimir".
        const qint64 id = curso(QStringLiteral("1ES"), QStringLiteral("Primero E"));
        hoja(1);
        enHoja(1, id, QStringLiteral("1ES"), 1, QStringLiteral("Turno Tarde"));
        for (int k = 2; k <= 3; ++k) {
            const QString cod = QStringLiteral("%1ES").arg(k);
            enHoja(1, curso(cod), cod, k, QStringLiteral("Turno Tarde"));
        }
        // Two days of the same week, each with one absent and one late entry of 1ES, so a print of
        // either day would differ.
        const QDate lunes(2026, 11, 2);
        const QDate viernes(2026, 11, 6);
        for (const auto& [fecha, apellido, tipo] : {std::tuple{lunes, "ACOSTA", "Clase"},
                                                    std::tuple{lunes, "PEREZ", "Tarde"},
                                                    std::tuple{viernes, "GOMEZ", "Clase"},
                                                    std::tuple{viernes, "SOSA", "Tarde"}})
            agregarFila(QStringLiteral("asistencia"), {"fecha", "apellido", "nombres", "curso", "tipo"},
                        {fecha, QLatin1String(apellido), QStringLiteral("Ana"), QStringLiteral("1ES"),
                         QLatin1String(tipo)});
        // A stale Campo19 shows whether the refused print wrote anything.
        Module1::BaseImpresion.exec(QStringLiteral("update imprparte set Campo19 = 'viejo'"));
        Pantallas::fijarSinEspera(true);
        QWidget* w = mostrarEnOficina(new Asistencia);
        auto* fecha = control<CajaFecha>(w, QStringLiteral("FechaParte"));
        fecha->setDate(lunes);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1ES"));
        // On the shown day 1ES has one absent entry, evidence that the day and course were taken
        // before the typing.
        QCOMPARE(control<ListaReporte>(w, QStringLiteral("Ausent"))->topLevelItemCount(), 1);
        const QString caja = modo == 1 ? QStringLiteral("Combo1") : QStringLiteral("Combo2");
        if (modo == 2) {
            clic(w, QStringLiteral("MenuAsistencia(2)"));
            elegir(w, caja, QStringLiteral("1"));
            QCOMPARE(filas(w).size(), 3);
        }
        // The date box is entered and typed into without leaving it, so the click itself has to
        // commit the day.
        entrar(fecha, false);
        teclear(digitos);
        clicConMouse(w, QStringLiteral("btonImprimir"));
        QCOMPARE(app.textosMensajes(), mensajes);
        // Whether refused or printed, the box ends holding the typed day, read as ddMMyyyy.
        QCOMPARE(fecha->date(), QDate::fromString(digitos, QStringLiteral("ddMMyyyy")));
        const QStringList fila = imprparte();
        if (impreso.isEmpty()) {
            QVERIFY(!ventanaReporte());
            // Campo19 still reads "viejo", so nothing was written. The emptied course or sheet box
            // is left with the focus.
            QCOMPARE(fila.at(18), QStringLiteral("viejo"));
            QCOMPARE(control<QComboBox>(w, caja)->currentText(), QString());
            QCOMPARE(QApplication::focusWidget(), control(w, caja));
        } else if (modo == 1) {
            QVERIFY(ventanaReporte());
            // Daily layout: Campo19 is the course, Campo26 the first absent and Campo66 the first
            // late. Campo27 and Campo67 must stay empty, one name each.
            QCOMPARE((QStringList{fila.at(18), fila.at(25), fila.at(65)}), impreso);
            QCOMPARE(fila.at(26), QString());
            QCOMPARE(fila.at(66), QString());
            cerrarReporte();
        } else {
            QVERIFY(ventanaReporte());
            // General layout: Campo1 is the first code, Campo41 its students and Campo102 the
            // sheet's name. 2ES fills Campo2 and the "Parte", "Sin", "Imprimir" fields Campo42,
            // Campo62 and Campo82.
            QCOMPARE((QStringList{fila.at(0), fila.at(40), fila.at(101)}), impreso);
            QCOMPARE((QStringList{fila.at(1), fila.at(41), fila.at(61), fila.at(81)}),
                     (QStringList{"2ES", "Parte", "Sin", "Imprimir"}));
            cerrarReporte();
        }
        w->close();
    }

    // 42 absent and 43 late: each area holds what fits, nothing spills into
    // the other, and the user is told.
    void listasLlenas()
    {
        AppTemporal app;
        curso(QStringLiteral("1AS"));
        for (const QString& n : nombres(QStringLiteral("AUS"), 42))
            entrada(n.section(' ', 0, 0), QStringLiteral("Clase"));
        for (const QString& n : nombres(QStringLiteral("TAR"), 43))
            entrada(n.section(' ', 0, 0), QStringLiteral("Tarde"));
        QWidget* w = abrir(1);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS"));
        clic(w, QStringLiteral("btonImprimir"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"La lista de ausentes tiene 42 alumnos y el parte tiene lugar para 40: los últimos 2 no "
                             "se imprimirán.\nLa lista de tardes tiene 43 alumnos y el parte tiene lugar para 41: los "
                             "últimos 2 no se imprimirán."});
        // The absent area is Campo26 to Campo65 (40 slots) and the late area Campo66 to Campo106
        // (41 slots). The first 40 and 41 names fill them in order.
        const QStringList fila = imprparte();
        QCOMPARE(campos(fila, 26, 65), nombres(QStringLiteral("AUS"), 40));
        QCOMPARE(campos(fila, 66, 106), nombres(QStringLiteral("TAR"), 41));
        // Campo21, the absent count, counts all 42 absent, not only the 40 printed.
        QCOMPARE(fila.at(20), QStringLiteral("42"));
        cerrarReporte();
    }

    void general_data()
    {
        QTest::addColumn<int>("cursos");
        QTest::addColumn<QStringList>("totales");
        QTest::addColumn<QStringList>("mensajes");
        // Course k has 10 + k students, k absent; course 2 has no head-count.
        QTest::newRow("tres") << 3 << QStringList{"24", "20", "4"} << QStringList{};
        // Of the first 20 courses, all but course 2: students are 210 + 200 - 12 = 398, present 19
        // × 10 = 190, and absent 210 - 2 = 208.
        QTest::newRow("veinticinco")
            << 25 << QStringList{"398", "190", "208"}
            << QStringList{"El parte tiene 25 cursos y la hoja tiene lugar para 20: se imprimirán los primeros 20, con "
                           "los totales de esos 20 cursos."};
    }

    // The printed totals are always those of the printed courses.
    void general()
    {
        QFETCH(int, cursos);
        QFETCH(QStringList, totales);
        QFETCH(QStringList, mensajes);
        AppTemporal app;
        hoja(1);
        for (int k = 1; k <= cursos; ++k) {
            // Codes are zero-padded, C01 to C25, so prefix matching and text order stay as listed.
            const QString cod = QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0'));
            const qint64 id = curso(cod);
            enHoja(1, id, cod, k, QStringLiteral("Turno Mañana"));
            if (k != 2)
                cuentaDelDia(id, cod, 10 + k, k);
        }
        // Stale Campo106 and Campo22 must come out empty from the general print.
        Module1::BaseImpresion.exec(QStringLiteral("update imprparte set Campo106 = 'viejo', Campo22 = 'viejo'"));
        QWidget* w = abrir(2);
        // This first print, made before any sheet is chosen, gives the refusal that leads the
        // message list.
        clic(w, QStringLiteral("btonImprimir"));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        clic(w, QStringLiteral("btonImprimir"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe Seleccionar un Parte para Imprimir"} + mensajes);
        QCOMPARE(TipoReporte, QStringLiteral("ParteG"));
        QVERIFY(control<QToolButton>(w, QStringLiteral("btonImprimir"))->isEnabled());
        const QStringList fila = imprparte();
        const int impresos = qMin(cursos, 20);
        // Codes occupy Campo1 to Campo20 and descriptions Campo21 to Campo40. Students, present
        // and absent per course run in Campo41, Campo61 and Campo81 onward.
        QCOMPARE(fila.at(0), QStringLiteral("C01"));
        QCOMPARE(fila.at(20), QStringLiteral("Curso C01"));
        QCOMPARE((QStringList{fila.at(41), fila.at(61), fila.at(81)}), (QStringList{"Parte", "Sin", "Imprimir"}));
        // Course 3 stores 13 students, 10 present and 3 absent.
        QCOMPARE((QStringList{fila.at(42), fila.at(62), fila.at(82)}), (QStringList{"13", "10", "3"}));
        QCOMPARE(fila.at(impresos - 1), QStringLiteral("C%1").arg(impresos, 2, 10, QLatin1Char('0')));
        // With 3 courses, Campo4 is empty. With 25, Campo21 is already the first description, so
        // no 21st code spills into it.
        QCOMPARE(fila.at(impresos), cursos < 20 ? QString() : QStringLiteral("Curso C01"));
        QCOMPARE(fila.at(100), QStringLiteral("Lunes 5 de Marzo de 2012"));
        QCOMPARE(fila.at(101), QStringLiteral("Turno Mañana"));
        // The sheet totals are Campo103 to Campo105, and Campo106 stays empty.
        QCOMPARE(campos(fila, 103, 105), totales);
        QCOMPARE(fila.at(105), QString());
        cerrarReporte();
    }

    void cuentasImpresas_data()
    {
        QTest::addColumn<QStringList>("cambios");
        // What another PC writes while this one shows 3CS, its head-count
        // stored; and while it shows the general sheet, before its print.
        QTest::addColumn<QStringList>("conElCurso");
        QTest::addColumn<QStringList>("conLaHoja");
        QTest::addColumn<QStringList>("tercero");  // Presentes, Ausentes, TOTAL of 3CS, printed on its sheet
        QTest::addColumn<QStringList>("terceroGuardado");  // the same, stored and on the general sheet
        QTest::addColumn<QStringList>("cuarto");
        QTest::addColumn<QStringList>("sumas");  // Alumnos, Presentes, Ausentes of the sheet
        // 3CS has 33 students, 21 absent and 12 present. 4CS has 20 students, none absent. The
        // sheet sums to 33 + 20 = 53 students, 12 + 20 = 32 present and 21 absent.
        const QStringList tercero{"12", "21", "33"};
        const QStringList cuarto{"20", "0", "20"};
        const QStringList totales{"53", "32", "21"};
        // An empty list: no writes at that point.
        const QStringList nada;
        // His absence places the moved student in 3CS that day, not in 4CS.
        QTest::newRow("an absent made inactive, another moved")
            << QStringList{"update alumnos set activo = 0 where legajo = 3001",
                           "update alumnos set curso = '4CS' where legajo = 3002"}
            << nada << nada << tercero << tercero << cuarto << totales;
        QTest::newRow("every absent made inactive")
            << QStringList{"update alumnos set activo = 0 where legajo <= 3021"} << nada << nada << tercero << tercero
            << cuarto << totales;
        QTest::newRow("an absent gone that day")
            << QStringList{"update alumnos set fegreso = '2026-11-02' where legajo = 3005"} << nada << nada << tercero
            << tercero << cuarto << totales;
        // A present student who left before the day leaves 32 on the roll, 11 present, with 21
        // absent unchanged.
        const QStringList sinUno{"11", "21", "32"};
        QTest::newRow("a present gone before the day")
            << QStringList{"update alumnos set fegreso = '2026-10-30' where legajo = 3033"} << nada << nada << sinUno
            << sinUno << cuarto << QStringList{"52", "31", "21"};
        // Older absences carry no legajo: each is its student's by name, in
        // whatever letter case it was written.
        QTest::newRow("an older absence in other letters")
            << QStringList{"update asistencia set legajo = null, apellido = lower(apellido), "
                           "nombres = upper(nombres) where legajo = 3003"}
            << nada << nada << tercero << tercero << cuarto << totales;
        QTest::newRow("an older absence of one moved since")
            << QStringList{"update asistencia set legajo = null where legajo = 3002",
                           "update alumnos set curso = '4CS' where legajo = 3002"}
            << nada << nada << tercero << tercero << cuarto << totales;
        // Two students of one name absent by older entries are two; one made
        // inactive since is still his course's, not a student moved to 4CS.
        const QString suNombre = QStringLiteral("apellido = (select apellido from alumnos where legajo = 3001), "
                                                "nombres = (select nombres from alumnos where legajo = 3001)");
        QTest::newRow("two of one name absent by older entries")
            << QStringList{"update asistencia set legajo = null, " + suNombre + " where legajo in (3001, 3002)",
                           "update alumnos set " + suNombre + " where legajo = 3002"}
            << nada << nada << tercero << tercero << cuarto << totales;
        QTest::newRow("an older absence of one made inactive, his namesake in 4CS")
            << QStringList{"update asistencia set legajo = null where legajo = 3001",
                           "update alumnos set activo = 0 where legajo = 3001",
                           "insert into alumnos (legajo, apellido, nombres, curso, activo) select 4100, apellido, "
                           "nombres, '4CS', 1 from alumnos where legajo = 3001"}
            << nada << nada << tercero << tercero << QStringList{"21", "0", "21"} << QStringList{"54", "33", "21"};
        // Moved after 3CS's head-count of that day was stored with him: its
        // sheet, printed later, counts the roll as it is then, while the
        // general sheet shows each course as it was counted.
        QTest::newRow("a present moved after his course's head-count")
            << QStringList{"insert into alumnos (legajo, apellido, nombres, curso, activo) "
                           "values (3100, 'ÁLVAREZ', 'Tomás', '3CS', 1)"}
            << QStringList{"update alumnos set curso = '4CS' where legajo = 3100"} << nada << tercero
            << QStringList{"13", "21", "34"} << QStringList{"21", "0", "21"} << QStringList{"55", "34", "21"};
        // What the other PC's entry dialog writes: the absence and its course's head-count.
        const QString ausente = QStringLiteral(
            "insert into asistencia (fecha, legajo, apellido, nombres, curso, tipo, claveunica) "
            "select '2026-11-02', legajo, apellido, nombres, curso, 'Clase', legajo || '|Clase|2026-11-02' "
            "from alumnos where legajo = %1");
        const QString suParte = QStringLiteral("update partegeneral set ausentes = ausentes + 1, "
                                               "presentes = presentes - 1 where codcurso = '%1'");
        // One more absence of 3CS: 22 absent and 11 present out of 33.
        const QStringList conUnoMas{"11", "22", "33"};
        // Each print reads the day's entries as they are stored then.
        QTest::newRow("another PC adds an absence to the course shown")
            << nada << QStringList{ausente.arg(3030), suParte.arg("3CS")} << nada << conUnoMas << conUnoMas << cuarto
            << QStringList{"53", "31", "22"};
        QTest::newRow("another PC adds an absence to the sheet shown")
            << nada << nada << QStringList{ausente.arg(4005), suParte.arg("4CS")} << tercero << tercero
            << QStringList{"19", "1", "20"} << QStringList{"53", "31", "22"};
    }

    // 3CS has 33 students, 21 of them absent and 2 late on 02/11/2026, some
    // of whom have left the roll since; 4CS 20, none absent; 5CS has no
    // head-count. Each sheet prints one group: the present are TOTAL less the
    // absent, never negative, as the screen shows and the head-count stores.
    void cuentasImpresas()
    {
        QFETCH(QStringList, cambios);
        QFETCH(QStringList, conElCurso);
        QFETCH(QStringList, conLaHoja);
        QFETCH(QStringList, tercero);
        QFETCH(QStringList, terceroGuardado);
        QFETCH(QStringList, cuarto);
        QFETCH(QStringList, sumas);
        AppTemporal app;
        // A long school name, to show the heading fits.
        Module1::BaseDatos.exec(
            QStringLiteral("update Licencia set nombreinstitucion = ?"),
            {QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»")});
        const QDate dia(2026, 11, 2);
        // Long surnames are cycled by position and numbered, so each student's name is unique and
        // wide.
        static const char* const apellidos[] = {"BUSTAMANTE ECHEVERRÍA", "FERNÁNDEZ DE LA VEGA", "GUTIÉRREZ SOLANA",
                                                "MONTENEGRO IRIBARREN", "VILLAFAÑE QUIROGA"};
        const auto alumnosDe = [&](const QString& cod, qint64 primero, int cantidad, int ausentes) {
            for (int i = 0; i < cantidad; ++i) {
                const qint64 legajo = primero + i;
                const QString apellido = QString::fromUtf8(apellidos[i % 5]) + QStringLiteral(" %1").arg(i + 1);
                const QString nombres = QStringLiteral("María de los Ángeles");
                agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo"},
                            {legajo, apellido, nombres, cod, true});
                // The first ausentes students are absent, the next two late and the rest have no
                // entry. The claveunica text always says Clase, but the legajo keeps it unique per
                // student.
                const QString tipo = i < ausentes ? QStringLiteral("Clase")
                                     : i < ausentes + 2 ? QStringLiteral("Tarde") : QString();
                if (!tipo.isEmpty())
                    agregarFila(QStringLiteral("asistencia"),
                                {"fecha", "legajo", "apellido", "nombres", "curso", "tipo", "claveunica"},
                                {dia, legajo, apellido, nombres, cod, tipo,
                                 QStringLiteral("%1|Clase|2026-11-02").arg(legajo)});
            }
        };
        hoja(1);
        int orden = 0;
        for (const char* cod : {"3CS", "4CS", "5CS"}) {
            const QString c = QLatin1String(cod);
            // Long course descriptions and a long sheet name test the layouts' widths.
            const qint64 id = curso(c, QStringLiteral("%1 de la modalidad Ciencias Sociales y Humanidades").arg(c));
            enHoja(1, id, c, ++orden, QStringLiteral("Turno Mañana – Ciclo Orientado"));
        }
        alumnosDe(QStringLiteral("3CS"), 3001, 33, 21);
        alumnosDe(QStringLiteral("4CS"), 4001, 20, 0);
        // These changes are made before the screen opens, on this connection.
        for (const QString& cambio : cambios)
            Module1::BaseDatos.exec(cambio);
        OtraTerminal otra;
        const auto escribeLaOtra = [&otra](const QStringList& sql) {
            for (const QString& s : sql)
                otra.exec(s);
        };

        QWidget* w = abrir(1, dia);
        // Picking 3CS lists the day for it and stores its head-count. The other terminal then
        // writes before the print.
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("3CS"));
        escribeLaOtra(conElCurso);
        clic(w, QStringLiteral("btonImprimir"));
        QVERIFY(ventanaReporte());
        guardarSiSePide(ventanaReporte(), QStringLiteral("diario ") + QString::fromLatin1(QTest::currentDataTag()));
        QStringList fila = imprparte();
        QCOMPARE(campos(fila, 20, 22), tercero);
        // The first empty absent slot sits at the absent count, so exactly that many names were
        // printed.
        QCOMPARE(campos(fila, 26, 65).indexOf(QString()), tercero.at(1).toInt());
        // Both late students fill Campo66 and Campo67.
        QCOMPARE(campos(fila, 66, 67).indexOf(QString()), -1);
        cerrarReporte();
        // Picking 4CS stores its head-count too. 5CS is never picked, so it prints as "Parte Sin
        // Imprimir".
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("4CS"));

        clic(w, QStringLiteral("MenuAsistencia(2)"));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        escribeLaOtra(conLaHoja);
        clic(w, QStringLiteral("btonImprimir"));
        QVERIFY(ventanaReporte());
        guardarSiSePide(ventanaReporte(), QStringLiteral("general ") + QString::fromLatin1(QTest::currentDataTag()));
        fila = imprparte();
        QCOMPARE(campos(fila, 1, 3), (QStringList{"3CS", "4CS", "5CS"}));
        // On the general sheet the TOTAL fields are Campo41 to Campo43, present Campo61 to Campo63
        // and absent Campo81 to Campo83, per course.
        QCOMPARE(campos(fila, 41, 43), (QStringList{terceroGuardado.at(2), cuarto.at(2), "Parte"}));
        QCOMPARE(campos(fila, 61, 63), (QStringList{terceroGuardado.at(0), cuarto.at(0), "Sin"}));
        QCOMPARE(campos(fila, 81, 83), (QStringList{terceroGuardado.at(1), cuarto.at(1), "Imprimir"}));
        QCOMPARE(campos(fila, 103, 105), sumas);
        cerrarReporte();
        QCOMPARE(totales(w), sumas);
        // The stored rows agree with what the general sheet printed for each course.
        for (const auto& [cod, cuentas] : {std::pair{"3CS", terceroGuardado}, std::pair{"4CS", cuarto}})
            QCOMPARE(filasConsulta(QStringLiteral("select presentes, ausentes, total from partegeneral "
                                                  "where codcurso = ?"),
                                   {QLatin1String(cod)}, {"presentes", "ausentes", "total"}),
                     QList<QStringList>{cuentas});
        // No message at any point: nothing was refused or cut off.
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    void hojaComoSeGuardo_data()
    {
        QTest::addColumn<QStringList>("cambios");
        QTest::newRow("nothing changed since") << QStringList{};
        QTest::newRow("a present of 3CS moved to 4CS since")
            << QStringList{"update alumnos set curso = '4CS' where legajo = 3005"};
        QTest::newRow("an absent of 3CS moved to 4CS since")
            << QStringList{"update alumnos set curso = '4CS' where legajo = 3001"};
        QTest::newRow("a student who joined 4CS since")
            << QStringList{"insert into alumnos (legajo, apellido, nombres, curso, activo) "
                           "values (4100, 'ÁLVAREZ', 'Tomás', '4CS', 1)"};
        // Its row is the only record left of that day's roll.
        QTest::newRow("every student of 5CS gone since")
            << QStringList{"update alumnos set activo = 0, fegreso = '2012-12-20' where curso = '5CS'",
                           "update alumnos set curso = '4CS' where legajo = 5001"};
        QTest::newRow("an absence written since with no head-count")
            << QStringList{"insert into asistencia (fecha, legajo, apellido, nombres, curso, tipo, claveunica) "
                           "select '2012-03-05', legajo, apellido, nombres, curso, 'Clase', "
                           "legajo || '|Clase|2012-03-05' from alumnos where legajo = 4001"};
    }

    // A sheet of a past day lists and prints each course's head-count as it
    // was counted and stored that day, whatever became of its students
    // since, and looking at it writes nothing: it neither rewrites a row nor
    // waits on another PC writing meanwhile. 3CS: 5 students, 2 absent; 4CS:
    // 3, none absent; 5CS: 2, 1 absent; each picked that day.
    void hojaComoSeGuardo()
    {
        QFETCH(QStringList, cambios);
        // A short busy timeout while the fixture is built, then a long one. Any write the screen
        // tried while the other connection holds its write would wait instead of failing at once.
        Database::setBusyTimeout(50);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        hoja(1);
        int orden = 0;
        for (const auto& [cod, alumnos, ausentes] : {std::tuple{"3CS", 5, 2}, std::tuple{"4CS", 3, 0},
                                                      std::tuple{"5CS", 2, 1}}) {
            const QString c = QLatin1String(cod);
            const qint64 id = curso(c);
            enHoja(1, id, c, ++orden, QStringLiteral("Turno Tarde"));
            // Legajos start at the course's first digit times 1000 plus 1, so 3001, 4001 and 5001.
            const qint64 primero = c.left(1).toLongLong() * 1000 + 1;
            for (int i = 0; i < alumnos; ++i) {
                const QString apellido = QStringLiteral("ALUMNO %1").arg(primero + i);
                agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo"},
                            {primero + i, apellido, QStringLiteral("Ana"), c, true});
                if (i < ausentes)
                    agregarFila(QStringLiteral("asistencia"),
                                {"fecha", "legajo", "apellido", "nombres", "curso", "tipo", "claveunica"},
                                {Lunes, primero + i, apellido, QStringLiteral("Ana"), c, QStringLiteral("Clase"),
                                 QStringLiteral("%1|Clase|2012-03-05").arg(primero + i)});
            }
        }
        QWidget* w = abrir(1);
        // Each pick stores that course's head-count for the day; the three rows are checked just
        // after.
        for (const char* cod : {"3CS", "4CS", "5CS"})
            elegir(w, QStringLiteral("Combo1"), QLatin1String(cod));
        const QStringList columnas{"fecha", "codcurso", "DescCurso", "idcur", "total", "ausentes", "presentes"};
        const QString guardadas = QStringLiteral("select * from partegeneral order by id");
        const QList<QStringList> antes = filasConsulta(guardadas, {}, columnas);
        QCOMPARE(antes.size(), 3);
        for (const QString& cambio : cambios)
            Module1::BaseDatos.exec(cambio);

        // The other connection holds an open write from here until confirmarEn.
        EscrituraEnOtra otra(Module1::BaseDatos.path());
        QVERIFY(otra.escribiendo());
        sqlite3* base = Module1::BaseDatos.handle();
        // sqlite3_total_changes counts the rows this connection has changed. Comparing it after
        // listing and printing shows that the screen wrote nothing.
        const int escritas = sqlite3_total_changes(base);
        clic(w, QStringLiteral("MenuAsistencia(2)"));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        // Each line is order|code|description|section|students|present|absent, as stored at the
        // picks.
        const QStringList lista{"1|3CS|Curso 3CS|S|5|3|2", "2|4CS|Curso 4CS|S|3|3|0", "3|5CS|Curso 5CS|S|2|1|1"};
        const QStringList sumas{"10", "7", "3"};
        QCOMPARE(filas(w), lista);
        QCOMPARE(totales(w), sumas);
        clic(w, QStringLiteral("btonImprimir"));
        QVERIFY(ventanaReporte());
        const QStringList fila = imprparte();
        cerrarReporte();
        QCOMPARE(sqlite3_total_changes(base), escritas);
        otra.confirmarEn(0);
        QVERIFY(otra.confirmada());

        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(campos(fila, 1, 3), (QStringList{"3CS", "4CS", "5CS"}));
        QCOMPARE(campos(fila, 41, 43), (QStringList{"5", "3", "2"}));
        QCOMPARE(campos(fila, 61, 63), (QStringList{"3", "3", "1"}));
        QCOMPARE(campos(fila, 81, 83), (QStringList{"2", "0", "1"}));
        QCOMPARE(campos(fila, 103, 105), sumas);
        // The stored head-counts are unchanged row for row.
        QCOMPARE(filasConsulta(guardadas, {}, columnas), antes);
        w->close();
    }

    void documentos_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("textos");
        // The daily layout must show the 40th absent and the 41st late, the last that fit.
        QTest::newRow("ParteD") << "Clase y Tarde"
                                << QStringList{"PARTE DIARIO DE ASISTENCIA", "ALUMNOS AUSENTES", "LLEGADAS TARDE",
                                               "AUS40 Ana", "TAR41 Ana", "Lunes 5 de Marzo de 2012"};
        QTest::newRow("ParteD2") << "Computación"
                                 << QStringList{"PARTE DE INASISTENCIAS – Tipo: Computación", "AUSENTES (tipo indicado)",
                                                "AUS40 Ana", "TAR41 Ana"};
        // An empty type selects the general sheet in the test below.
        QTest::newRow("ParteG") << ""
                                << QStringList{"PARTE GENERAL DE ASISTENCIA", "Fecha: Lunes 5 de Marzo de 2012",
                                               "Turno Mañana", "Totales", "C20", "Parte sin imprimir",
                                               "Regente/Vicedirector/a"};
    }

    // Full lists and a full sheet fit on one page, nothing cut off.
    void documentos()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, textos);
        AppTemporal app;
        const qint64 id = curso(QStringLiteral("1AS"), QStringLiteral("Primero A de la modalidad Economía y Gestión"));
        agregarFila(QStringLiteral("tipoasistencia"), {"cod", "nombre"}, {3, QStringLiteral("Computación")});
        // Each absent name has both a Clase and a Computación entry, so either type fills all 40
        // absent slots.
        for (const QString& n : nombres(QStringLiteral("AUS"), 40)) {
            entrada(n.section(' ', 0, 0), QStringLiteral("Clase"));
            entrada(n.section(' ', 0, 0), QStringLiteral("Computación"));
        }
        for (const QString& n : nombres(QStringLiteral("TAR"), 41))
            entrada(n.section(' ', 0, 0), QStringLiteral("Tarde"));
        hoja(1);
        enHoja(1, id, QStringLiteral("1AS"), 1, QStringLiteral("Turno Mañana"));
        // Nineteen more courses make a full sheet of 20. Course C02 has no head-count, to show
        // "Parte sin imprimir".
        for (int k = 2; k <= 20; ++k) {
            const QString cod = QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0'));
            const qint64 otro = curso(cod, QStringLiteral("Curso de Formación Técnico Profesional ") + cod);
            enHoja(1, otro, cod, k, QStringLiteral("Turno Mañana"));
            if (k != 2)
                cuentaDelDia(otro, cod, 30 + k, k);
        }
        QWidget* w = abrir(tipo.isEmpty() ? 2 : 1);
        if (tipo.isEmpty()) {
            elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        } else {
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS"));
            auto* tipos = control<QComboBox>(w, QStringLiteral("ListaTipoAsist"));
            tipos->setCurrentIndex(tipos->findText(tipo));
            emit tipos->activated(tipos->currentIndex());
        }
        clic(w, QStringLiteral("btonImprimir"));
        frmReporte* ventana = ventanaReporte();
        QVERIFY(ventana);
        // problemas is empty when the layout reported nothing wrong.
        QVERIFY2(ventana->documento().problemas.isEmpty(), qPrintable(ventana->documento().problemas.join('\n')));
        QCOMPARE(ventana->documento().paginas.size(), 1);
        const Informe::Pagina& pagina = ventana->documento().paginas.first();
        const QStringList planos = pagina.textosPlanos();
        for (const QString& t : textos)
            QVERIFY2(planos.contains(t), qPrintable(t));
        // An unfilled type placeholder must not show on either layout.
        QVERIFY(!planos.join(' ').contains(QStringLiteral("Tipo: ____")));
        for (const Informe::TextoEnPagina& t : pagina.textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        guardarSiSePide(ventana, QString::fromLatin1(QTest::currentDataTag()));
        cerrarReporte();
    }

    void pocosAusentes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("ParteD") << "Clase y Tarde" << "Clase";
        QTest::newRow("ParteD2") << "Computación" << "Computación";
    }

    // A usual day, two absent and one late, in a school without a logo: the
    // lines without a name carry no number, the school's name starts at the
    // margin, and both signatures are captioned on one line.
    void pocosAusentes()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, entrada);
        AppTemporal app;
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion = ?"),
                                {QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»")});
        curso(QStringLiteral("1AS"));
        agregarFila(QStringLiteral("tipoasistencia"), {"cod", "nombre"}, {3, QStringLiteral("Computación")});
        for (const QString& n : nombres(QStringLiteral("AUS"), 2))
            ::entrada(n.section(' ', 0, 0), entrada);
        ::entrada(QStringLiteral("TAR01"), QStringLiteral("Tarde"));
        QWidget* w = abrir(1);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS"));
        elegir(w, QStringLiteral("ListaTipoAsist"), tipo);
        clic(w, QStringLiteral("btonImprimir"));
        QVERIFY(ventanaReporte());
        const Informe::Pagina& pagina = ventanaReporte()->documento().paginas.first();
        const QStringList planos = pagina.textosPlanos();
        // "1." appears twice, the first absent and the first late. "2." appears once, the second
        // absent. No "3." shows, since lines without a name are not numbered.
        QCOMPARE(planos.count(QStringLiteral("1.")), 2);
        QCOMPARE(planos.count(QStringLiteral("2.")), 1);
        QVERIFY(!planos.contains(QStringLiteral("3.")));
        QHash<QString, QRectF> lugar;
        for (const Informe::TextoEnPagina& t : pagina.textos)
            lugar.insert(t.texto, t.rect);
        // With no logo, the school name starts at the same left edge as the timetable heading.
        QCOMPARE(lugar.value(QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»")).left(),
                 lugar.value(QStringLiteral("HORARIO DEL DÍA")).left());
        // The two signature captions share one top edge.
        QCOMPARE(lugar.value(QStringLiteral("Firma Regente/Director/a")).top(),
                 lugar.value(QStringLiteral("Preceptor/a")).top());
        cerrarReporte();
    }

    // A name typed and not saved goes into the course added, as the sheet's
    // rows are written; renamed then, the save writes the new name on every
    // row of the sheet, refusing nothing.
    void nombreTrasAgregarCurso_data()
    {
        QTest::addColumn<bool>("conCurso");
        QTest::newRow("parte sin cursos") << false;
        QTest::newRow("parte con un curso") << true;
    }

    void nombreTrasAgregarCurso()
    {
        QFETCH(bool, conCurso);
        AppTemporal app;
        hoja(2);
        if (conCurso)
            enHoja(2, curso(QStringLiteral("1AS")), QStringLiteral("1AS"), 1);
        curso(QStringLiteral("1AB"));
        auto* w = mostrarEnOficina(abrir(2));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("2"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("primero"));
        QVERIFY(!agregar(w, QStringLiteral("1AB")));
        // The added course takes the next orden, 2 after an existing course or 1 on an empty
        // sheet, and carries the unsaved name.
        QCOMPARE(hojas().last(), (QStringList{"2", "Parte General número: 2", "1AB", conCurso ? "2" : "1", "primero"}));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("segundo"));
        clic(w, QStringLiteral("Command2"));
        QCOMPARE(app.textosMensajes(),
                 (QStringList{"Se ha cargado el curso seleccionado", "Se ha guardado el nombre del parte"}));
        // Every row of sheet 2 now reads "segundo": the header plus one or two courses.
        QCOMPARE(filasTabla(QStringLiteral("numpgen"), {"nombreparte"}),
                 QList<QStringList>(conCurso ? 3 : 2, QStringList{"segundo"}));
        w->close();
    }

    // A name typed and not saved is an edit: leaving the page or the screen
    // asks first. "Sí" stores it, "No" drops it, "Cancelar" stays with it.
    void nombreTecleadoAlDejar_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<bool>("sigue");
        // The question ends in "\r" before its second line. The first wording is for switching
        // page, the second for leaving the screen.
        const QString pagina = QStringLiteral(
            "No se han guardado los cambios en el nombre del parte.\r¿DESEA GUARDAR ANTES DE PARTES DIARIOS?");
        const QString salir = QStringLiteral(
            "No se han guardado los cambios en el nombre del parte.\r¿DESEA GUARDAR ANTES DE SALIR?");
        const struct {
            const char* nombre;
            QString pregunta;
        } rutas[] = {{"Partes Diarios", pagina}, {"Cerrar", salir}, {"Esc", salir}};
        for (const auto& r : rutas) {
            // Sí stores the typed name; No leaves "Mañana", the name enHoja wrote; only Cancelar
            // keeps the screen and page.
            QTest::addRow("%s, Sí", r.nombre) << r.nombre << r.pregunta << int(QMessageBox::Yes) << "Turno Noche"
                                              << false;
            QTest::addRow("%s, No", r.nombre) << r.nombre << r.pregunta << int(QMessageBox::No) << "Mañana" << false;
            QTest::addRow("%s, Cancelar", r.nombre)
                << r.nombre << r.pregunta << int(QMessageBox::Cancel) << "Mañana" << true;
        }
    }

    void nombreTecleadoAlDejar()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, pregunta);
        QFETCH(int, respuesta);
        QFETCH(QString, guardado);
        QFETCH(bool, sigue);
        AppTemporal app;
        hoja(1);
        enHoja(1, curso(QStringLiteral("1AS")), QStringLiteral("1AS"), 1);
        // The screen may be deleted on close, so a QPointer lets the test see it has gone.
        QPointer<QWidget> w = mostrarEnOficina(abrir(2));
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Turno Noche"));
        // The answer is queued before the action that asks.
        app.respuestas << QMessageBox::StandardButton(respuesta);
        if (ruta == QLatin1String("Partes Diarios"))
            clic(w, QStringLiteral("MenuAsistencia(1)"));
        else if (ruta == QLatin1String("Cerrar"))
            clic(w, QStringLiteral("btonCerrar"));
        else
            pulsar(Qt::Key_Escape);
        asentar();
        QCOMPARE(app.textosMensajes().value(0), pregunta);
        QCOMPARE(filasTabla(QStringLiteral("numpgen"), {"nombreparte"}).last(), QStringList{guardado});
        if (ruta == QLatin1String("Partes Diarios")) {
            QVERIFY(w);
            // The general page's header stays visible only when Cancelar kept the screen on it.
            QCOMPARE(control(w, QStringLiteral("CabeceraPG"))->isVisible(), sigue);
        } else {
            QCOMPARE(!w.isNull(), sigue);
        }
        // Cancelar keeps the typed text and puts the focus back on it.
        if (sigue) {
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Turno Noche"));
            QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("Text1")));
        }
        if (w)
            w->close();
    }

    // The register prints nothing and says so; ticking the subject option
    // needs a course.
    void registros()
    {
        AppTemporal app;
        curso(QStringLiteral("1AS"));
        QWidget* w = abrir(3);
        auto* check = control<QCheckBox>(w, QStringLiteral("Check1"));
        // Without a course, ticking the option is undone at once and the subject frame stays
        // hidden.
        check->setChecked(true);
        QVERIFY(!check->isChecked());
        QVERIFY(!control(w, QStringLiteral("Frame7"))->isVisible());
        // This print without a course gives the first refusal.
        clic(w, QStringLiteral("btonImprimir"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS"));
        check->setChecked(true);
        QVERIFY(control(w, QStringLiteral("Frame7"))->isVisible());
        QVERIFY(control(w, QStringLiteral("Combo3"))->isVisible());
        // With a course chosen and the option shown, the print states that nothing was printed and
        // opens no report.
        clic(w, QStringLiteral("btonImprimir"));
        QCOMPARE(app.textosMensajes(),
                 (QStringList{"Debe seleccionar un curso", "Debe seleccionar un curso para imprimir el registro",
                              "La impresión del registro de asistencia no está disponible por el momento: no se "
                              "imprimió nada."}));
        QVERIFY(!ventanaReporte());
        // No layout was chosen, so TipoReporte stays empty.
        QCOMPARE(TipoReporte, QString());
    }
};

KOLMO_TEST_MAIN(PruebasPartes)
#include "tst_partes.moc"
