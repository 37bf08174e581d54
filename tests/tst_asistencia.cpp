/*
 * Tests the attendance screen Asistencia, its entry dialog AlumAusent and the daily head-count
 * rows in partegeneral. The free helpers seed courses, students and entries and read asistencia
 * and partegeneral back as string lists. The test class's statics open the screen on a date,
 * choose a course or type the way a user does, and drive the dialog. Several tests open a second
 * Database on the same file, or hook the app connection's statements with sqlite3_trace_v2, to
 * hold locks at exact moments and then check messages and stored counts. A short busy timeout is
 * set only around building AppTemporal, and 10000 right after.
 */
#include "support/EscrituraEnOtra.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "asistencia/AlumAusent.h"
#include "asistencia/Asistencia.h"
#include "asistencia/Ausencias.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/Pantalla.h"
#include "mantenimiento/CicloLectivo.h"
#include "shell/Configuracion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <tuple>

namespace {

// Default date of the screen in abrir. Stored dates and claveunica values use it in ISO form.
const QDate Lunes(2012, 3, 5);
// Names for the columns of "select * from asistencia". Their order fixes the indexes tests read: 0
// is id, 3 legajo, 4 apellido and 7 tipo.
const QStringList ColumnasEntrada{"id", "fecha", "nomcomp", "legajo", "apellido", "nombres", "curso", "tipo",
                                  "claveunica", "codtipo", "valor"};
// Names for the columns of partegeneral. Indexes 3 to 5 hold total, ausentes and presentes, and
// indexes 6 to 8 hold the sheet number, title and order copied from numpgen.
const QStringList ColumnasParte{"fecha", "codcurso", "DescCurso", "total", "ausentes", "presentes", "num",
                                "tituloparte", "orden"};

qint64 curso(const QString& cod, const QString& descrip)
{
    // Every course is placed in the "Secundaria" section.
    return agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                       {cod, descrip, QStringLiteral("Secundaria"), QStringLiteral("S")});
}

void alumno(qint64 legajo, const QString& apellido, const QString& nombres, const QString& cod, bool activo = true,
            const QString& sexo = QStringLiteral("Femenino"))
{
    // nomcomp is built as nomcomp() below builds it, so the dialog's chooser and the tests agree
    // on the text. DescripCurso is "Primero" whatever the course.
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                {legajo, apellido, nombres, sexo, cod, QStringLiteral("Primero"), activo,
                 apellido + ' ' + nombres + QStringLiteral("   |   ") + cod});
}

QString nomcomp(const QString& apellido, const QString& nombres, const QString& cod = QStringLiteral("1AS"))
{
    // For example, ("PEREZ", "Ana") gives "PEREZ Ana   |   1AS", the text the chooser lists and
    // the change dialog shows.
    return apellido + ' ' + nombres + QStringLiteral("   |   ") + cod;
}

// One course of three active students and one who is not.
void escuela()
{
    // 2BS has no students, so choosing it counts zero. ZARATE is inactive, which leaves 1AS with a
    // TOTAL of 3.
    curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
    curso(QStringLiteral("2BS"), QStringLiteral("Segundo B"));
    alumno(101, QStringLiteral("PEREZ"), QStringLiteral("Ana"), QStringLiteral("1AS"));
    alumno(102, QStringLiteral("ACOSTA"), QStringLiteral("Luis"), QStringLiteral("1AS"), true,
           QStringLiteral("Masculino"));
    alumno(103, QStringLiteral("GOMEZ"), QStringLiteral("Eva"), QStringLiteral("1AS"));
    alumno(104, QStringLiteral("ZARATE"), QStringLiteral("Juan"), QStringLiteral("1AS"), false);
    // An extra attendance type with code 3, which the type combo offers next to "Clase y Tarde".
    agregarFila(QStringLiteral("tipoasistencia"), {"cod", "nombre"}, {3, QStringLiteral("Computación")});
}

QList<QStringList> entradas()
{
    // Entries come in id order, so first() and last() are the oldest and newest entry written.
    return filasConsulta(QStringLiteral("select * from asistencia order by id"), {}, ColumnasEntrada);
}

QList<QStringList> partes()
{
    // Rows come ordered by date and then course, which the tests' first(), last() and indexes rely
    // on.
    return filasConsulta(QStringLiteral("select * from partegeneral order by fecha, codcurso"), {}, ColumnasParte);
}

QStringList nombres(QWidget* w, const QString& lista)
{
    // Each list row reads as column 2, a colon and column 3, such as "1:ACOSTA Luis", which is the
    // row's number and the name as the expected values show.
    QStringList textos;
    auto* l = control<ListaReporte>(w, lista);
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        textos << l->topLevelItem(i)->text(2) + ':' + l->topLevelItem(i)->text(3);
    return textos;
}

// A course's day as stored: TOTAL, Ausentes, Presentes.
QStringList parteGuardado(const QDate& dia, const QString& cod)
{
    // value(0) gives an empty list when the course has no row that day, so a missing row compares
    // as {}.
    return filasConsulta(QStringLiteral("select total, ausentes, presentes from partegeneral where fecha = ? and "
                                        "codcurso = ?"),
                         {dia, cod}, {"total", "ausentes", "presentes"})
        .value(0);
}

// The same counted now from the day's data.
QStringList parteContado(const QDate& dia, const QString& cod)
{
    // Counts the "Clase" type afresh from the data, so a test can check the stored row against a
    // fresh count.
    const Ausencias::Cuenta c = Ausencias::contar(Module1::BaseDatos, {dia, cod}, QStringLiteral("Clase"));
    return {QString::number(c.total), QString::number(c.ausentes), QString::number(c.presentes)};
}

// Another PC's write, begun now, that commits once this PC starts a write of
// its own (a transaction or a head-count row), or once this PC is done.
class EscrituraHastaLaNuestra {
public:
    // The other connection starts its write through EscrituraEnOtra, and the app's handle gets a
    // statement trace that calls alEmpezar. The callback given to confirmarEn then holds the other
    // write's commit, polling every millisecond, until nuestra_ turns true or 10 seconds pass.
    explicit EscrituraHastaLaNuestra(const QByteArray& sql)
        : otra_(Module1::BaseDatos.path(), sql)
    {
        sqlite3_trace_v2(Module1::BaseDatos.handle(), SQLITE_TRACE_STMT, &EscrituraHastaLaNuestra::alEmpezar, this);
        otra_.confirmarEn(0, [this] {
            const QDeadlineTimer limite(10000);
            while (!nuestra_ && !limite.hasExpired())
                QThread::msleep(1);
        });
    }
    // The destructor ends tracing and lets the other write go even when a failed QVERIFY or
    // QCOMPARE returns from the test early.
    ~EscrituraHastaLaNuestra() { terminar(); }
    // Tests check this before acting, to prove the other write really overlaps this PC's action.
    bool escribiendo() const { return otra_.escribiendo(); }
    // Whether the other PC's write held.
    bool terminar()
    {
        // Tracing is removed first, so no later statement reaches this object. Then nuestra_ is
        // set, so a commit still waiting goes ahead before the result is read.
        sqlite3_trace_v2(Module1::BaseDatos.handle(), 0, nullptr, nullptr);
        nuestra_ = true;
        return otra_.confirmada();
    }

private:
    // Trace callback for SQLITE_TRACE_STMT, where the fourth argument is the statement's SQL text.
    // Lower-casing makes "BEGIN IMMEDIATE" and "INTO partegeneral" match in any case. It returns 0
    // as sqlite3_trace_v2 callbacks must.
    static int alEmpezar(unsigned, void* contexto, void*, void* sql)
    {
        const QByteArray texto = QByteArray(static_cast<const char*>(sql)).toLower();
        if (texto.startsWith("begin immediate") || texto.contains("into partegeneral"))
            static_cast<EscrituraHastaLaNuestra*>(contexto)->nuestra_ = true;
        return 0;
    }

    EscrituraEnOtra otra_;
    // Atomic because it is set by the trace callback and read by the polling loop in the other
    // write's commit callback.
    std::atomic<bool> nuestra_{false};
};

// A student of the file, with his family, as the student screen stores one.
void alumnoDelLegajo(qint64 familia, const QString& apellido, const QString& cod)
{
    // Builds the student's legajo and nomcomp with ClavesAlumno, as the students screen does. The
    // matching familia row is what lets that screen load or delete the student together with its
    // family.
    const QString individuo = QStringLiteral("01");
    Fila::agregar(Module1::BaseDatos, QStringLiteral("alumnos"),
                  {{QStringLiteral("familia"), familia},
                   {QStringLiteral("individuo"), 1},
                   {QStringLiteral("legajo"), ClavesAlumno::legajo(QString::number(familia), individuo)},
                   {QStringLiteral("apellido"), apellido},
                   {QStringLiteral("nombres"), QStringLiteral("Eva")},
                   {QStringLiteral("sexo"), QStringLiteral("Femenino")},
                   {QStringLiteral("activo"), true},
                   {QStringLiteral("curso"), cod},
                   {QStringLiteral("DescripCurso"), QStringLiteral("Curso ") + cod},
                   {QStringLiteral("nomcomp"), ClavesAlumno::nomcomp(apellido, QStringLiteral("Eva"), cod)}});
    Fila::agregar(Module1::BaseDatos, QStringLiteral("familia"), {{QStringLiteral("familia"), familia}});
}

QStringList cuentas(QWidget* w)
{
    // In the order TOTAL, absent and present, the same order parteGuardado and parteContado
    // return, so one list compares with all three.
    return {control<QLineEdit>(w, QStringLiteral("TOTAL"))->text(),
            control<QLineEdit>(w, QStringLiteral("EstadAus"))->text(),
            control<QLineEdit>(w, QStringLiteral("Presentes"))->text()};
}

}

class PruebasAsistencia : public QObject {
    Q_OBJECT

    static QWidget* abrir(const QDate& fecha = Lunes)
    {
        // Turned on here as well, since some tests open the screen without a list screen's init.
        Pantallas::fijarSinEspera(true);
        auto* w = new Asistencia;
        w->show();
        // The screen opens with no course chosen, only its date set.
        control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(fecha);
        return w;
    }

    static void elegirCurso(QWidget* w, const QString& cod)
    {
        auto* c = control<QComboBox>(w, QStringLiteral("Combo1"));
        // Items start with the code, such as "1AS - Primero A", hence the match by start. A code
        // that is not listed fails the test here.
        const int i = c->findText(cod, Qt::MatchStartsWith);
        QVERIFY(i >= 0);
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so it
        // is emitted by hand. Choosing the current course again emits it too, and tests use that
        // to make the screen reload.
        emit c->activated(i);
    }

    static void elegirTipo(QWidget* w, const QString& tipo)
    {
        auto* c = control<QComboBox>(w, QStringLiteral("ListaTipoAsist"));
        // An exact match. A missing type leaves no item chosen and emits activated with -1.
        c->setCurrentIndex(c->findText(tipo));
        emit c->activated(c->currentIndex());
    }

    // The entry dialog the last button opened, while it is open.
    static QWidget* dialogo(QWidget* w)
    {
        // A closed dialog may still exist as a child, so only a visible one counts as open.
        const QList<QWidget*> hijos = w->findChildren<QWidget*>(QStringLiteral("AlumAusent"));
        for (QWidget* d : hijos) {
            if (d->isVisible())
                return d;
        }
        return nullptr;
    }

    // Opens the dialog with the button and chooses the student by the text.
    static QWidget* cargar(QWidget* w, const QString& boton, const QString& texto)
    {
        clic(w, boton);
        QWidget* d = dialogo(w);
        if (!d)
            return nullptr;
        escribir(d, QStringLiteral("Ausente"), texto);
        clic(d, QStringLiteral("Agregar"));
        return dialogo(w);
    }

    static void elegirFila(QWidget* w, const QString& lista, int fila)
    {
        auto* l = control<ListaReporte>(w, lista);
        l->setCurrentItem(l->topLevelItem(fila));
    }

private slots:
    // The number counts Sunday as 1 through Saturday as 7, so Monday is 2, Wednesday 4 and
    // Saturday 7.
    void nombraElDia_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("numero");
        QTest::newRow("lunes") << QDate(2012, 3, 5) << "Lunes" << "2";
        QTest::newRow("miércoles") << QDate(2012, 3, 7) << "Miércoles" << "4";
        QTest::newRow("sábado") << QDate(2012, 3, 10) << "Sábado" << "7";
        QTest::newRow("domingo") << QDate(2012, 3, 11) << "Domingo" << "1";
    }

    void nombraElDia()
    {
        QFETCH(QDate, fecha);
        QFETCH(QString, dia);
        QFETCH(QString, numero);
        AppTemporal app;
        escuela();
        QWidget* w = abrir(fecha);
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ComboDia"))->currentText(), dia);
        QCOMPARE(control<QLabel>(w, QStringLiteral("DiaLabel"))->text(), numero);
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QString());
        // Combo1 lists both courses, and no course is chosen on opening.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->count(), 2);
    }

    // Class absences in the absent list, lates apart, the head-count of the
    // class absences stored once per day and course.
    void eligeCurso()
    {
        AppTemporal app;
        escuela();
        // Another workstation wrote the day's row first: it is rewritten, never doubled.
        agregarFila(QStringLiteral("partegeneral"), {"fecha", "codcurso", "total"}, {Lunes, QStringLiteral("1AS"), 99});
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        // Choosing the course rewrote the row another workstation had stored, so there is still a
        // single row.
        QCOMPARE(partes().size(), 1);
        // Each accepted entry closes the dialog. GOMEZ is late to class and, after the type
        // change, also absent under "Computación".
        QVERIFY(cargar(w, QStringLiteral("Limpiar"), nomcomp("PEREZ", "Ana")) == nullptr);
        QVERIFY(cargar(w, QStringLiteral("Limpiar"), nomcomp("ACOSTA", "Luis")) == nullptr);
        QVERIFY(cargar(w, QStringLiteral("ModificaTardes"), nomcomp("GOMEZ", "Eva")) == nullptr);
        elegirTipo(w, QStringLiteral("Computación"));
        QVERIFY(cargar(w, QStringLiteral("Limpiar"), nomcomp("GOMEZ", "Eva")) == nullptr);
        QCOMPARE(app.mensajes.size(), 0);

        elegirCurso(w, QStringLiteral("1AS"));
        // Choosing the course again reloads it and puts the type back to "Clase y Tarde".
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ListaTipoAsist"))->currentText(), QStringLiteral("Clase y Tarde"));
        QCOMPARE(nombres(w, QStringLiteral("Ausent")), (QStringList{"1:ACOSTA Luis", "2:PEREZ Ana"}));
        QCOMPARE(nombres(w, QStringLiteral("Tardes")), QStringList{"1:GOMEZ Eva"});
        // TOTAL counts the three active students. Two are absent from class and the late one
        // counts as present, so 3 - 2 = 1.
        QCOMPARE(cuentas(w), (QStringList{"3", "2", "1"}));
        // With no numpgen row for 1AS, the sheet number is "0" and the title and order are empty.
        const QList<QStringList> esperado{{"2012-03-05", "1AS", "Primero A", "3", "2", "1", "0", "", ""}};
        QCOMPARE(partes(), esperado);

        // Another type on screen: its count is shown, the head-count keeps class absences.
        elegirTipo(w, QStringLiteral("Computación"));
        QCOMPARE(nombres(w, QStringLiteral("Ausent")), QStringList{"1:GOMEZ Eva"});
        // Under "Computación" only GOMEZ is absent: 3 students, 1 absent, 2 present.
        QCOMPARE(cuentas(w), (QStringList{"3", "1", "2"}));
        QVERIFY(control<QWidget>(w, QStringLiteral("Frame4"))->isVisible());
        // ListadoCurso lists the three active students by surname, with ACOSTA first.
        QCOMPARE(control<ListaReporte>(w, QStringLiteral("ListadoCurso"))->topLevelItemCount(), 3);
        QCOMPARE(control<ListaReporte>(w, QStringLiteral("ListadoCurso"))->topLevelItem(0)->text(3),
                 QStringLiteral("ACOSTA Luis"));
        // Row 0 under this type is GOMEZ's "Computación" entry. Command1 on it leaves the stored
        // row as it was, because that row counts class absences only.
        elegirFila(w, QStringLiteral("Ausent"), 0);
        clic(w, QStringLiteral("ModifAus"));
        clic(dialogo(w), QStringLiteral("Command1"));
        QCOMPARE(partes(), esperado);
        QVERIFY(control<QLineEdit>(w, QStringLiteral("TOTAL"))->isReadOnly());

        // Another day adds its own row; the other course is not touched.
        control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(Lunes.addDays(1));
        // On a new date the counts and the absent list are blank until the course is chosen again.
        QCOMPARE(cuentas(w), (QStringList{"", "", ""}));
        QVERIFY(control<ListaReporte>(w, QStringLiteral("Ausent"))->vacia());
        elegirCurso(w, QStringLiteral("1AS"));
        QCOMPARE(partes().size(), 2);
        // The new day's row has no absences: 3 students, 0 absent, 3 present.
        QCOMPARE(partes().last().mid(3, 3), (QStringList{"3", "0", "3"}));
    }

    // A course whose day row already holds its figures is picked without a
    // write, so it loads while another workstation holds the write lock past
    // the busy wait; a changed figure, a letter's case included, is written.
    void eligeCursoSinCambios()
    {
        // 50 ms is the busy timeout of the connection AppTemporal opens, so the app gives up
        // quickly while the other connection holds its lock.
        Database::setBusyTimeout(50);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        const QList<QStringList> antes = partes();
        Database otra;
        QVERIFY(otra.open(Module1::BaseDatos.path()));
        // The other connection takes the write lock and changes the course's description without
        // committing.
        otra.exec(QStringLiteral("BEGIN IMMEDIATE"));
        otra.exec(QStringLiteral("UPDATE cursos SET descrip = 'Primero a' WHERE cod = '1AS'"));
        // The figures for the day have not changed, so this pick needs no write. It shows the
        // counts without a busy message even though the lock is held.
        elegirCurso(w, QStringLiteral("1AS"));
        QCOMPARE(app.mensajes.size(), 0);
        QCOMPARE(cuentas(w), (QStringList{"3", "0", "3"}));
        otra.exec(QStringLiteral("COMMIT"));
        // After the commit, the stored rows equal those from before, which proves the pick under
        // the lock wrote nothing.
        QCOMPARE(partes(), antes);
        elegirCurso(w, QStringLiteral("1AS"));
        QCOMPARE(partes().size(), 1);
        // The description now differs only in the case of one letter, and that counts as a change:
        // the row is rewritten, not doubled.
        QCOMPARE(partes().first().at(2), QStringLiteral("Primero a"));
    }

    void eligeTipoSinCurso()
    {
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirTipo(w, QStringLiteral("Computación"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar un curso"});
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ListaTipoAsist"))->currentText(), QStringLiteral("Clase y Tarde"));
        QVERIFY(partes().isEmpty());
    }

    // The buttons for adding absences and lates and for changing an absence ask for a course. The
    // button for removing a late reports instead that there are no lates. None of them opens a
    // dialog.
    void botonesSinCurso_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("agregar ausentes") << "Limpiar" << "Debe Seleccionar un curso a cargar";
        QTest::newRow("agregar tardes") << "ModificaTardes" << "Debe Seleccionar un curso a cargar";
        QTest::newRow("borrar tardes") << "Borratarde" << "No existen Alumnos Tardes para modificar";
        QTest::newRow("modificar ausentes") << "ModifAus" << "Debe seleccionar un curso antes de eliminar ausentes";
    }

    void botonesSinCurso()
    {
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        clic(w, boton);
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QVERIFY(!dialogo(w));
    }

    // One entry per student, date and kind; a late arrival shares the class key.
    void duplicados_data()
    {
        QTest::addColumn<QString>("primero");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("aceptado");
        QTest::newRow("ausente") << "Clase" << "Clase" << false;
        QTest::newRow("tarde tras ausente") << "Clase" << "Tarde" << false;
        QTest::newRow("ausente tras tarde") << "Tarde" << "Clase" << false;
        QTest::newRow("tarde repetida") << "Tarde" << "Tarde" << false;
        QTest::newRow("tipo extra con ausente") << "Clase" << "Computación" << true;
        QTest::newRow("ausente con tipo extra") << "Computación" << "Clase" << true;
        QTest::newRow("tipo extra repetido") << "Computación" << "Computación" << false;
    }

    // Refused pairs keep only the first entry and leave the dialog open. The stored claveunica of
    // a late entry names Clase, as agregaConSusDatos checks, while "Computación" entries have
    // their own.
    void duplicados()
    {
        QFETCH(QString, primero);
        QFETCH(QString, segundo);
        QFETCH(bool, aceptado);
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        const auto agregar = [w](const QString& tipo) {
            // "Computación" is chosen as the type for its own kind, and "Clase y Tarde" for class
            // absences and lates. Lates go through ModificaTardes and the rest through Limpiar.
            elegirTipo(w, tipo == QStringLiteral("Computación") ? tipo : QStringLiteral("Clase y Tarde"));
            return cargar(w, tipo == QStringLiteral("Tarde") ? QStringLiteral("ModificaTardes") : QStringLiteral("Limpiar"),
                          nomcomp("PEREZ", "Ana"));
        };
        QVERIFY(agregar(primero) == nullptr);
        QWidget* abierto = agregar(segundo);
        QCOMPARE(entradas().size(), aceptado ? 2 : 1);
        // Index 7 is tipo, so the newest entry is the second kind when accepted and the first kind
        // when refused.
        QCOMPARE(entradas().last()[7], aceptado ? segundo : primero);
        QCOMPARE(abierto != nullptr, !aceptado);
        if (!aceptado) {
            QCOMPARE(app.textosMensajes(),
                     QStringList{"Alumno ya cargado como 'Ausente' en la fecha seleccionada. Por favor seleccione otro "
                                 "alumno."});
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("AUSENTE DUPLICADO"));
        }
    }

    void agregaConSusDatos()
    {
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        clic(w, QStringLiteral("Limpiar"));
        QWidget* d = dialogo(w);
        auto* combo = control<ComboAutocompletar>(d, QStringLiteral("Ausente"));
        // The chooser offers only the three active 1AS students, sorted with ACOSTA first. ZARATE
        // is not offered.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), nomcomp("ACOSTA", "Luis"));
        clic(d, QStringLiteral("Agregar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar un alumno del listado"});
        escribir(d, QStringLiteral("Ausente"), QStringLiteral("NADIE   |   1AS"));
        clic(d, QStringLiteral("Agregar"));
        // Text that names no student gets a different message from an empty choice, and neither
        // writes an entry.
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe seleccionar el nombre de un alumno válido"));
        QVERIFY(entradas().isEmpty());
        // At the keyboard: Enter on a name no student has answers with the
        // message and the focus back in the box; Esc closes the list a letter
        // opened and leaves the dialog open; Enter on a whole name moves on to
        // "Agregar".
        enfocar(combo);
        pulsar(Qt::Key_Return);
        // Enter on "NADIE   |   1AS" adds the third message, under the title "Atención".
        QCOMPARE(app.textosMensajes().size(), 3);
        QCOMPARE(app.mensajes.last().titulo, QStringLiteral("Atención"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(combo));
        teclear(QStringLiteral("z"));
        QVERIFY(combo->listaDesplegada());
        pulsar(Qt::Key_Escape);
        QVERIFY(!combo->listaDesplegada());
        QCOMPARE(dialogo(w), d);
        // The surname typed in lower case and confirmed with Enter gives no message and moves
        // focus to Agregar, so this match ignores case.
        escribir(d, QStringLiteral("Ausente"), QStringLiteral("acosta"));
        pulsar(Qt::Key_Return);
        QCOMPARE(app.textosMensajes().size(), 3);
        QCOMPARE(QApplication::focusWidget(), control(d, QStringLiteral("Agregar")));
        QVERIFY(entradas().isEmpty());
        clic(d, QStringLiteral("Cancelar"));
        QVERIFY(!dialogo(w));

        cargar(w, QStringLiteral("ModificaTardes"), nomcomp("GOMEZ", "Eva"));
        const QStringList fila = entradas().first().mid(1);
        // The late entry stores legajo 103, tipo "Tarde" and a claveunica naming Clase, with
        // codtipo 2 and valor 0.5 as written for a late arrival.
        QCOMPARE(fila, (QStringList{"2012-03-05", nomcomp("GOMEZ", "Eva"), "103", "GOMEZ", "Eva", "1AS", "Tarde",
                                    "103|Clase|2012-03-05", "2", "0.5"}));
    }

    // "Agregar" on a name while another workstation commits past the busy
    // wait (reads wait too): the user is told the file is busy, not that no
    // student has that name, and the dialog stays as it was.
    void buscaConLaBaseOcupada()
    {
        // 20 ms is the app's busy timeout, so the read under the lock fails within the test
        // instead of waiting.
        Database::setBusyTimeout(20);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        clic(w, QStringLiteral("Limpiar"));
        QWidget* d = dialogo(w);
        escribir(d, QStringLiteral("Ausente"), nomcomp("GOMEZ", "Eva"));
        // Enter first lets the box take the name. Only then does the other connection take an
        // EXCLUSIVE lock, which makes even reads wait.
        pulsar(Qt::Key_Return);
        Database otra;
        QVERIFY(otra.open(Module1::BaseDatos.path()));
        otra.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        clic(d, QStringLiteral("Agregar"));
        // Rolling back releases the lock and leaves nothing of the other connection's transaction
        // in the file.
        otra.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY2(app.mensajes.first().texto.contains(QStringLiteral("Otra terminal está usando la base de datos")),
                 qPrintable(app.mensajes.first().texto));
        // The dialog stays the same widget, still open, and no entry was written.
        QCOMPARE(dialogo(w), d);
        QVERIFY(entradas().isEmpty());
    }

    // Another workstation keeps the file: a course read then is told as a
    // read that changed nothing, never as a save; a save refused while the
    // other only reads says that the other is using the file.
    void mensajesConLaBaseOcupada_data()
    {
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("elegir el curso mientras la otra guarda")
            << "EXCLUSIVE" << "curso"
            << "Otra terminal está usando la base de datos y no se pudieron leer los datos; no se ha modificado nada. "
               "Vuelva a intentarlo en unos momentos.";
        QTest::newRow("agregar un ausente mientras la otra lee")
            << "lectura" << "agregar"
            << "La base de datos no aceptó la operación; no se ha hecho ningún cambio.\n\nOtra terminal está usando la "
               "base de datos y no se ha guardado nada. Vuelva a intentarlo en unos momentos.";
    }

    void mensajesConLaBaseOcupada()
    {
        QFETCH(QString, otra);
        QFETCH(QString, accion);
        QFETCH(QString, mensaje);
        Database::setBusyTimeout(30);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        escuela();
        QWidget* w = abrir();
        if (accion == QLatin1String("agregar"))
            elegirCurso(w, QStringLiteral("1AS"));
        Database otraTerminal;
        QVERIFY(otraTerminal.open(Module1::BaseDatos.path()));
        // The "lectura" row keeps a read transaction open on the other connection. The other row
        // opens an EXCLUSIVE transaction, which blocks reads as well.
        if (otra == QLatin1String("lectura")) {
            otraTerminal.exec(QStringLiteral("BEGIN"));
            otraTerminal.exec(QStringLiteral("select count(*) from asistencia"));
        } else {
            otraTerminal.exec(QStringLiteral("BEGIN ") + otra);
        }
        // For "agregar" the course is chosen before the other connection starts, so only the add
        // meets it.
        if (accion == QLatin1String("agregar"))
            cargar(w, QStringLiteral("Limpiar"), nomcomp("PEREZ", "Ana"));
        else
            elegirCurso(w, QStringLiteral("1AS"));
        otraTerminal.exec(QStringLiteral("ROLLBACK"));
        // Exactly one message, with the wording for that case, and no entry stored.
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QVERIFY(entradas().isEmpty());
    }

    // The other workstation removed the entry chosen in a list: the entry
    // dialog does not open on it, or its button changes nothing; either way
    // the user is told and the lists are read again.
    void entradaQuitadaPorOtraTerminal_data()
    {
        QTest::addColumn<QString>("abre");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("dialogoAbierto");
        // Each action is tried twice: with the entry removed before its button is pressed, and
        // with it removed while the dialog is open.
        for (const bool abierto : {false, true}) {
            const QString cuando = abierto ? QStringLiteral("con el diálogo abierto") : QStringLiteral("antes de abrirlo");
            QTest::newRow(qPrintable(QStringLiteral("Quitar/Eliminar un ausente, ") + cuando))
                << "ModifAus" << "Ausent" << "Command1" << abierto;
            QTest::newRow(qPrintable(QStringLiteral("Cambiar a Tarde, ") + cuando))
                << "ModifAus" << "Ausent" << "Agregar" << abierto;
            QTest::newRow(qPrintable(QStringLiteral("Borrar una tarde, ") + cuando))
                << "Borratarde" << "Tardes" << "Command1" << abierto;
        }
    }

    void entradaQuitadaPorOtraTerminal()
    {
        QFETCH(QString, abre);
        QFETCH(QString, lista);
        QFETCH(QString, boton);
        QFETCH(bool, dialogoAbierto);
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        cargar(w, QStringLiteral("Limpiar"), nomcomp("PEREZ", "Ana"));
        cargar(w, QStringLiteral("Limpiar"), nomcomp("ACOSTA", "Luis"));
        cargar(w, QStringLiteral("ModificaTardes"), nomcomp("GOMEZ", "Eva"));
        QCOMPARE(app.mensajes.size(), 0);
        elegirFila(w, lista, 0);
        // Lists are sorted by surname, so row 0 of Ausent is ACOSTA and the only row of Tardes is
        // GOMEZ.
        const QString elegido = lista == QLatin1String("Ausent") ? QStringLiteral("ACOSTA") : QStringLiteral("GOMEZ");
        // The other workstation is a connection of its own. It deletes every entry of that surname
        // and closes when the lambda returns.
        const auto quitarEnLaOtra = [&elegido] {
            Database otra;
            QVERIFY(otra.open(Module1::BaseDatos.path()));
            otra.exec(QStringLiteral("delete from asistencia where apellido = ?"), {elegido});
        };
        if (!dialogoAbierto)
            quitarEnLaOtra();
        clic(w, abre);
        if (dialogoAbierto) {
            QWidget* d = dialogo(w);
            QVERIFY(d);
            // The dialog's label starts with the surname, proving it opened on the chosen entry
            // before the entry was removed.
            QCOMPARE(control<QLabel>(d, QStringLiteral("MAus"))->text().left(elegido.size()), elegido);
            quitarEnLaOtra();
            clic(d, boton);
        }
        QVERIFY(!dialogo(w));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"El alumno ya no figuraba en los Ausentes/Tardes de la fecha; se ha actualizado la lista."});
        const QList<QStringList> quedan = entradas();
        QCOMPARE(quedan.size(), 2);
        for (const QStringList& entrada : quedan)
            QCOMPARE(entrada[7], entrada[4] == QLatin1String("GOMEZ") ? QStringLiteral("Tarde") : QStringLiteral("Clase"));
        QCOMPARE(nombres(w, QStringLiteral("Ausent")),
                 lista == QLatin1String("Ausent") ? QStringList{"1:PEREZ Ana"}
                                                  : QStringList({"1:ACOSTA Luis", "2:PEREZ Ana"}));
        QCOMPARE(nombres(w, QStringLiteral("Tardes")),
                 lista == QLatin1String("Tardes") ? QStringList{} : QStringList{"1:GOMEZ Eva"});
        // With ACOSTA's absence gone the counts are 3, 1 and 2. With GOMEZ's late gone, both
        // absences remain: 3, 2 and 1.
        QCOMPARE(cuentas(w), lista == QLatin1String("Ausent") ? (QStringList{"3", "1", "2"})
                                                              : (QStringList{"3", "2", "1"}));
    }

    // Another workstation takes the file right after the entry is written,
    // before the list is read again: the message says the absence is saved
    // and only the list is behind, and it is stored with its head-count.
    void otraTerminalTrasGuardar()
    {
        // The app's connection and otra are both opened while the timeout is 100 ms.
        Database::setBusyTimeout(100);
        AppTemporal app;
        Database otra;
        QVERIFY(otra.open(Module1::BaseDatos.path()));
        Database::setBusyTimeout(10000);
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        clic(w, QStringLiteral("Limpiar"));
        QWidget* d = dialogo(w);
        escribir(d, QStringLiteral("Ausente"), nomcomp("PEREZ", "Ana"));

        // The other PC's lock, taken as this PC starts its first statement
        // after the commit.
        struct Toma {
            Database& otra;
            bool trasCommit = false;
            bool tomada = false;
        } toma{otra};
        // A lambda without captures converts to the plain function pointer that sqlite3_trace_v2
        // takes, and toma travels through contexto. Once COMMIT has been seen, the next statement
        // the app starts makes the other connection take an EXCLUSIVE lock, just once. This
        // happens before that statement runs, so the entry is saved but the list reload meets the
        // lock.
        const auto alEmpezar = [](unsigned, void* contexto, void*, void* sql) {
            auto* t = static_cast<Toma*>(contexto);
            // Matches only COMMIT in upper case as written. QVERIFY(toma.tomada) below shows the
            // hook fired.
            if (QByteArray(static_cast<const char*>(sql)).startsWith("COMMIT")) {
                t->trasCommit = true;
            } else if (t->trasCommit && !t->tomada) {
                t->otra.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                t->tomada = true;
            }
            return 0;
        };
        sqlite3_trace_v2(Module1::BaseDatos.handle(), SQLITE_TRACE_STMT, alEmpezar, &toma);
        clic(d, QStringLiteral("Agregar"));
        // Tracing is removed right after the click, so later statements of the app's connection no
        // longer reach toma.
        sqlite3_trace_v2(Module1::BaseDatos.handle(), 0, nullptr, nullptr);
        otra.exec(QStringLiteral("ROLLBACK"));

        QVERIFY(toma.tomada);
        QCOMPARE(app.textosMensajes(),
                 QStringList{"Los cambios se han guardado, pero no se pudo actualizar la lista de ausentes y tardes.\n\n"
                             "Otra terminal está escribiendo en la base de datos; vuelva a seleccionar los datos en "
                             "unos momentos para verlos al día."});
        QCOMPARE(entradas().size(), 1);
        // The stored row counts the new absence, 1 absent and 2 present, so the head-count was
        // written in the same commit as the entry.
        QCOMPARE(filasConsulta(QStringLiteral("select ausentes, presentes from partegeneral"), {},
                               {"ausentes", "presentes"}),
                 QList<QStringList>({{"1", "2"}}));
    }

    // The entry dialog alone, built with its date, course and type: it writes
    // the entry with the day's head-count and answers with what it changed.
    void dialogoSinLaPantalla()
    {
        AppTemporal app;
        escuela();
        Pantallas::fijarSinEspera(true);
        QWidget padre;
        // Built with 1, the dialog adds an entry on Agregar. The second dialog below, built with 2
        // and an entry's id, turns that entry into a late arrival.
        auto* d = new AlumAusent({{Lunes, QStringLiteral("1AS")}, QStringLiteral("Clase y Tarde")}, 1, &padre);
        QList<bool> respuestas;
        // entradaCambiada is recorded each time: false after the new entry and true after the
        // change.
        connect(d, &AlumAusent::entradaCambiada, this, [&](bool pasada) { respuestas << pasada; });
        // mostrarModal returns with the dialog open, so the test keeps driving it.
        Pantallas::mostrarModal(d);
        escribir(d, QStringLiteral("Ausente"), nomcomp("PEREZ", "Ana"));
        clic(d, QStringLiteral("Agregar"));
        QCOMPARE(respuestas, QList<bool>{false});
        QCOMPARE(entradas().size(), 1);
        QCOMPARE(entradas().first()[7], QStringLiteral("Clase"));
        QCOMPARE(partes().first().mid(3, 3), (QStringList{"3", "1", "2"}));

        auto* cambio = new AlumAusent({{Lunes, QStringLiteral("1AS")}, QStringLiteral("Clase y Tarde"),
                                       entradas().first()[0].toLongLong()},
                                      2, &padre);
        connect(cambio, &AlumAusent::entradaCambiada, this, [&](bool pasada) { respuestas << pasada; });
        Pantallas::mostrarModal(cambio);
        clic(cambio, QStringLiteral("Agregar"));
        QCOMPARE(respuestas, (QList<bool>{false, true}));
        QCOMPARE(entradas().first()[7], QStringLiteral("Tarde"));
        // As a late the student counts as present, so the row goes from 3, 1, 2 to 3, 0, 3.
        QCOMPARE(partes().first().mid(3, 3), (QStringList{"3", "0", "3"}));
        QCOMPARE(app.mensajes.size(), 0);
    }

    // A 60-character name with its course reads whole in the chooser and,
    // once entered, in the change dialog: siblings differ only at the end.
    void nombreLargoEntero()
    {
        AppTemporal app;
        escuela();
        Pantallas::fijarSinEspera(true);
        const QString apellido = QStringLiteral("BUSTAMANTE ECHEVERRÍA DE LA VEGA");
        const QString nombres = QStringLiteral("María de los Ángeles Solana");
        alumno(105, apellido, nombres, QStringLiteral("1AS"));
        QWidget padre;
        auto* d = new AlumAusent({{Lunes, QStringLiteral("1AS")}, QStringLiteral("Clase")}, 1, &padre);
        Pantallas::mostrarModal(d);
        escribir(d, QStringLiteral("Ausente"), nomcomp(apellido, nombres));
        auto* combo = control<QComboBox>(d, QStringLiteral("Ausente"));
        QCOMPARE(combo->currentText(), nomcomp(apellido, nombres));
        // The text's width is under the edit's contents width minus a 4-pixel margin, so the whole
        // name shows without scrolling.
        QVERIFY(combo->lineEdit()->fontMetrics().horizontalAdvance(combo->currentText())
                < combo->lineEdit()->contentsRect().width() - 4);
        clic(d, QStringLiteral("Agregar"));
        auto* cambio = new AlumAusent({{Lunes, QStringLiteral("1AS")}, QStringLiteral("Clase"),
                                       entradas().first()[0].toLongLong()},
                                      2, &padre);
        Pantallas::mostrarModal(cambio);
        auto* nombre = control<QLabel>(cambio, QStringLiteral("MAus"));
        QCOMPARE(nombre->text(), nomcomp(apellido, nombres));
        // The label is wide enough for the whole name and course.
        QVERIFY(nombre->fontMetrics().horizontalAdvance(nombre->text()) <= nombre->contentsRect().width());
        QCOMPARE(app.mensajes.size(), 0);
    }

    // Changing keeps the entry; a late arrival already there refuses it.
    void cambiaATarde()
    {
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        cargar(w, QStringLiteral("Limpiar"), nomcomp("PEREZ", "Ana"));
        cargar(w, QStringLiteral("Limpiar"), nomcomp("ACOSTA", "Luis"));
        // The newest entry is ACOSTA's, who is also row 0 of the sorted absent list.
        const QStringList antes = entradas().last();
        elegirFila(w, QStringLiteral("Ausent"), 0);
        clic(w, QStringLiteral("ModifAus"));
        QWidget* d = dialogo(w);
        QCOMPARE(control<QLabel>(d, QStringLiteral("MAus"))->text(), nomcomp("ACOSTA", "Luis"));
        QCOMPARE(control<QPushButton>(d, QStringLiteral("Agregar"))->text(), QStringLiteral("Cambiar a Tarde"));
        clic(d, QStringLiteral("Agregar"));
        QVERIFY(!dialogo(w));
        const QStringList despues = entradas().last();
        // The first seven columns, id through curso, are unchanged, so the entry is updated in
        // place and keeps its id.
        QCOMPARE(despues.mid(0, 7), antes.mid(0, 7));
        // Only tipo, codtipo and valor change. The claveunica stays the one naming Clase.
        QCOMPARE(despues.mid(7), (QStringList{"Tarde", "102|Clase|2012-03-05", "2", "0.5"}));
        QCOMPARE(nombres(w, QStringLiteral("Ausent")), QStringList{"1:PEREZ Ana"});
        QCOMPARE(nombres(w, QStringLiteral("Tardes")), QStringList{"1:ACOSTA Luis"});
        QCOMPARE(cuentas(w), (QStringList{"3", "1", "2"}));
        QCOMPARE(partes().first().mid(3, 3), (QStringList{"3", "1", "2"}));

        // An extra-type absence of a student already late cannot become a second late arrival.
        elegirTipo(w, QStringLiteral("Computación"));
        // ACOSTA's "Computación" absence is accepted, since it has its own key. Turning it into a
        // late is refused, because ACOSTA is already late.
        cargar(w, QStringLiteral("Limpiar"), nomcomp("ACOSTA", "Luis"));
        elegirFila(w, QStringLiteral("Ausent"), 0);
        clic(w, QStringLiteral("ModifAus"));
        clic(dialogo(w), QStringLiteral("Agregar"));
        QCOMPARE(app.mensajes.last().titulo, QStringLiteral("AUSENTE DUPLICADO"));
        QCOMPARE(entradas().last()[7], QStringLiteral("Computación"));
    }

    // Entries are found by their 64-bit id, far past a 16-bit one.
    void eliminaYModificaPorId_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::newRow("pequeño") << qint64(7);
        QTest::newRow("mayor que 32767") << qint64(40000);
        QTest::newRow("mayor que 32 bits") << qint64(5000000000);
    }

    void eliminaYModificaPorId()
    {
        QFETCH(qint64, id);
        AppTemporal app;
        escuela();
        // The rows are inserted with explicit ids, id and id + 1, and with no codtipo or valor.
        agregarFila(QStringLiteral("asistencia"), {"id", "fecha", "nomcomp", "legajo", "apellido", "nombres", "curso", "tipo",
                                                   "claveunica"},
                    {id, Lunes, nomcomp("PEREZ", "Ana"), 101, "PEREZ", "Ana", "1AS", "Clase", "101|Clase|2012-03-05"});
        agregarFila(QStringLiteral("asistencia"), {"id", "fecha", "nomcomp", "legajo", "apellido", "nombres", "curso", "tipo",
                                                   "claveunica"},
                    {id + 1, Lunes, nomcomp("GOMEZ", "Eva"), 103, "GOMEZ", "Eva", "1AS", "Clase", "103|Clase|2012-03-05"});
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        // Row 0 of the absent list is GOMEZ, so the entry changed to late is the one at id + 1.
        elegirFila(w, QStringLiteral("Ausent"), 0);
        clic(w, QStringLiteral("ModifAus"));
        clic(dialogo(w), QStringLiteral("Agregar"));
        QCOMPARE(entradas()[1][7], QStringLiteral("Tarde"));
        QCOMPARE(entradas()[0][7], QStringLiteral("Clase"));

        clic(w, QStringLiteral("Borratarde"));
        QWidget* d = dialogo(w);
        // The dialog for removing a late shows the title "Eliminar Tarde" and hides Agregar.
        QCOMPARE(control<QLabel>(d, QStringLiteral("Label1"))->text(), QStringLiteral("Eliminar Tarde"));
        QVERIFY(control<QPushButton>(d, QStringLiteral("Agregar"))->isHidden());
        clic(d, QStringLiteral("Command1"));
        QCOMPARE(entradas().size(), 1);
        // Only PEREZ's entry remains, still with the id given in the row, however large.
        QCOMPARE(entradas()[0][0], QString::number(id));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha eliminado el Alumno de los Ausentes/Tardes"});
        QVERIFY(control<ListaReporte>(w, QStringLiteral("Tardes"))->vacia());
        QCOMPARE(partes().first().mid(3, 3), (QStringList{"3", "1", "2"}));

        // Removed elsewhere after the dialog opened: no other row is touched.
        clic(w, QStringLiteral("ModifAus"));
        // Every entry is deleted and an unrelated row with a new id is added. Command1 must then
        // find no entry with the loaded id and leave that row alone.
        Module1::BaseDatos.exec(QStringLiteral("delete from asistencia"));
        agregarFila(QStringLiteral("asistencia"), {"fecha", "curso", "tipo", "claveunica"},
                    {Lunes, QStringLiteral("1AS"), QStringLiteral("Clase"), QStringLiteral("x")});
        clic(dialogo(w), QStringLiteral("Command1"));
        QCOMPARE(entradas().size(), 1);
        QCOMPARE(app.textosMensajes().last(),
                 QStringLiteral("El alumno ya no figuraba en los Ausentes/Tardes de la fecha; se ha actualizado la lista."));
    }

    // Two students of one name stay two: each entry goes to the one chosen.
    void alumnosDelMismoNombre()
    {
        AppTemporal app;
        escuela();
        // Two students with identical surname, name and course, so their nomcomp texts are the
        // same.
        alumno(201, QStringLiteral("PAZ"), QStringLiteral("Juan"), QStringLiteral("1AS"));
        alumno(202, QStringLiteral("PAZ"), QStringLiteral("Juan"), QStringLiteral("1AS"));
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        // The first pass types "PA", presses Down and then Enter, choosing the second match. The
        // second pass takes the first match. The stored legajos, 202 and then 201, show each entry
        // went to the student chosen by position.
        for (int abajo : {1, 0}) {
            clic(w, QStringLiteral("Limpiar"));
            auto* combo = control<ComboAutocompletar>(dialogo(w), QStringLiteral("Ausente"));
            enfocar(combo);
            teclear(QStringLiteral("PA"));
            if (abajo)
                pulsar(Qt::Key_Down);
            pulsar(Qt::Key_Return);
            clic(dialogo(w), QStringLiteral("Agregar"));
        }
        QCOMPARE(app.mensajes.size(), 0);
        const QList<QStringList> filas = entradas();
        QCOMPARE(filas.size(), 2);
        QCOMPARE(filas[0][3], QStringLiteral("202"));
        QCOMPARE(filas[1][3], QStringLiteral("201"));
        // Five active students in 1AS with the two PAZ, two absent, three present.
        QCOMPARE(cuentas(w), (QStringList{"5", "2", "3"}));
    }

    // Eight hours by day, course and hour, whatever rows were there before.
    void horario()
    {
        AppTemporal app;
        escuela();
        // Eight slots for 1AS, only orders 1 and 2 with a subject name, all with a teacher.
        for (int orden = 1; orden <= 8; ++orden)
            agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "docente"},
                        {"1AS", orden, orden <= 2 ? QStringLiteral("Materia %1").arg(orden) : QString(""),
                         QStringLiteral("Docente %1").arg(orden)});
        // Two rows already stored for Monday, at hours 2 and 5.
        Module1::BaseDatos.exec(QStringLiteral("insert into parte (dia, curso, orden, asignatura) values "
                                               "('Lunes', '1AS', 2, 'Vieja'), ('Lunes', '1AS', 5, 'Otra')"));
        QWidget* w = abrir();
        clic(w, QStringLiteral("GuardaHorario"));
        QCOMPARE(app.textosMensajes(), QStringList{"Debe Seleccionar un Curso"});
        // With no course, the save is refused and the two old rows stay.
        QCOMPARE(filasTabla(QStringLiteral("parte"), {"dia"}).size(), 2);

        elegirCurso(w, QStringLiteral("1AS"));
        auto* materia0 = control<QComboBox>(w, QStringLiteral("Materia(0)"));
        // Three choices: the two named subjects and one blank choice last.
        QCOMPARE(materia0->count(), 3);
        QCOMPARE(materia0->itemText(2), QString());
        // Stored hours load into the box of their order minus one, so hour 2 goes to Materia(1)
        // and hour 5 to Materia(4).
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Materia(1)"))->currentText(), QStringLiteral("Vieja"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Materia(4)"))->currentText(), QStringLiteral("Otra"));
        materia0->setCurrentIndex(1);
        emit materia0->activated(1);
        // Choosing the second subject for hour 1 shows the teacher of its slot.
        QCOMPARE(control<QLabel>(w, QStringLiteral("Docent(0)"))->text(), QStringLiteral("Docente 2"));
        escribir(w, QStringLiteral("Materia(1)"), QStringLiteral("Taller"));
        escribir(w, QStringLiteral("Precep"), QStringLiteral("Marta Ríos"));
        clic(w, QStringLiteral("GuardaHorario"));
        // Saving twice still leaves eight rows, so a save replaces the course's day instead of
        // adding to it.
        clic(w, QStringLiteral("GuardaHorario"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha agregado/modificado el horario del curso seleccionado"));

        const QList<QStringList> filas = filasConsulta(
            QStringLiteral("select * from parte order by orden"), {}, {"dia", "curso", "orden", "asignatura", "docente", "preceptor"});
        QCOMPARE(filas.size(), 8);
        QCOMPARE(filas[0], (QStringList{"Lunes", "1AS", "1", "Materia 2", "Docente 2", "Marta Ríos"}));
        // A subject typed by hand matches no slot, so no teacher is stored for it.
        QCOMPARE(filas[1], (QStringList{"Lunes", "1AS", "2", "Taller", "", "Marta Ríos"}));
        QCOMPARE(filas[4], (QStringList{"Lunes", "1AS", "5", "Otra", "", "Marta Ríos"}));
        QCOMPARE(filas[7], (QStringList{"Lunes", "1AS", "8", "", "", "Marta Ríos"}));

        // Another weekday has its own hours; back on Monday the saved ones show.
        auto* fecha = control<QDateEdit>(w, QStringLiteral("FechaParte"));
        // A Tuesday shows empty hours and an empty preceptor. Going back to Monday loads what was
        // saved.
        fecha->setDate(Lunes.addDays(1));
        QCOMPARE(materia0->currentText(), QString());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Precep"))->text(), QString());
        fecha->setDate(Lunes);
        QCOMPARE(materia0->currentText(), QStringLiteral("Materia 2"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Docent(0)"))->text(), QStringLiteral("Docente 2"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Precep"))->text(), QStringLiteral("Marta Ríos"));
    }

    // A course in no sheet carries no sheet, never the one read before it.
    void hojaDelCurso()
    {
        AppTemporal app;
        escuela();
        // The numpgen row places 1AS on sheet 3 with order 2.
        agregarFila(QStringLiteral("numpgen"), {"num", "tituloparte", "codcurso", "orden"},
                    {3, QStringLiteral("Parte General número: 3"), QStringLiteral("1AS"), 2});
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        elegirCurso(w, QStringLiteral("2BS"));
        const QList<QStringList> filas = partes();
        QCOMPARE(filas.size(), 2);
        QCOMPARE(filas[0].mid(6), (QStringList{"3", "Parte General número: 3", "2"}));
        // The 2BS row has 0 students and sheet number 0, with empty title and order, not the
        // values of 1AS read just before.
        QCOMPARE(filas[1].mid(3), (QStringList{"0", "0", "0", "0", "", ""}));
    }

    // The three counts are of one group, the day's roll: the course's current
    // students of the day and every student its entries of the day name, who
    // was on that roll to be absent or late, whether made inactive, gone or
    // moved since. Shown and stored alike, under any type, never negative.
    // 3CS: ALBA, BRAVO and CASAS absent, DIAZ late, ESPINOSA present, ALBA
    // also absent from "Computación"; 4CS: FARIAS and GIMENEZ.
    void cuentasDelGrupo_data()
    {
        QTest::addColumn<QStringList>("cambios");
        QTest::addColumn<QStringList>("tercero");      // TOTAL, Ausentes, Presentes of 3CS
        QTest::addColumn<QStringList>("computacion");  // of 3CS under "Computación"
        QTest::addColumn<QStringList>("cuarto");       // of 4CS
        // Base counts: 3CS has 5 on the roll, 3 absent and 2 present, since the late counts as
        // present. Under "Computación" only ALBA is absent, giving 5, 1, 4. 4CS has 2, 0, 2.
        const QStringList dia{"5", "3", "2"};
        const QStringList comp{"5", "1", "4"};
        const QStringList cuarto{"2", "0", "2"};
        // The first argument is the SET clause and the second the condition on legajo.
        const QString alumnos = QStringLiteral("update alumnos set %1 where legajo %2");
        QTest::newRow("nobody left") << QStringList{} << dia << comp << cuarto;
        QTest::newRow("an absent made inactive") << QStringList{alumnos.arg("activo = 0", "= 301")} << dia << comp
                                                 << cuarto;
        QTest::newRow("an absent gone that day")
            << QStringList{alumnos.arg("fegreso = '2026-11-02'", "= 302")} << dia << comp << cuarto;
        QTest::newRow("an absent gone before it")
            << QStringList{alumnos.arg("fegreso = '2026-10-30'", "= 302")} << dia << comp << cuarto;
        // His entry places him in 3CS that day, so 4CS does not count him then.
        QTest::newRow("an absent moved") << QStringList{alumnos.arg("curso = '4CS'", "= 303")} << dia << comp
                                         << cuarto;
        QTest::newRow("every absent made inactive")
            << QStringList{alumnos.arg("activo = 0", "in (301, 302, 303)")} << dia << comp << cuarto;
        QTest::newRow("the late made inactive") << QStringList{alumnos.arg("activo = 0", "= 304")} << dia << comp
                                                << cuarto;
        // Nothing tells he was on the roll that day.
        QTest::newRow("the present made inactive")
            << QStringList{alumnos.arg("activo = 0", "= 305")} << QStringList{"4", "3", "1"}
            << QStringList{"4", "1", "3"} << cuarto;
        // Moved to 4CS, ESPINOSA counts there instead: 3, 0, 3.
        QTest::newRow("the present moved") << QStringList{alumnos.arg("curso = '4CS'", "= 305")}
                                           << QStringList{"4", "3", "1"} << QStringList{"4", "1", "3"}
                                           << QStringList{"3", "0", "3"};
        // Older entries carry no legajo: each is its student's by name, as
        // the database compares names: letter case aside, accents not.
        const QString sinLegajo = QStringLiteral("insert into asistencia (fecha, apellido, nombres, curso, tipo) "
                                                 "values ('2026-11-02', '%1', '%2', '3CS', 'Clase')");
        // VIEJO matches no student, so the entry adds a sixth person who is absent: 6, 4, 2.
        QTest::newRow("an older entry of one gone") << QStringList{sinLegajo.arg("VIEJO", "Eva")}
                                                    << QStringList{"6", "4", "2"} << QStringList{"6", "1", "5"}
                                                    << cuarto;
        // The entry makes ESPINOSA absent by name: 5, 4, 1. "Computación" is unchanged.
        QTest::newRow("an older entry of the present") << QStringList{sinLegajo.arg("ESPINOSA", "Eva")}
                                                       << QStringList{"5", "4", "1"} << comp << cuarto;
        // The entry's name differs in case and also has a trailing blank, and it still matches the
        // student.
        QTest::newRow("an older entry of the present, in other letters")
            << QStringList{alumnos.arg("apellido = 'DEL VALLE', nombres = 'Lautaro'", "= 305"),
                           sinLegajo.arg("del valle", "LAUTARO ")}
            << QStringList{"5", "4", "1"} << comp << cuarto;
        // ALVAREZ without the accent is not ÁLVAREZ, so it counts as another person: 6, 4, 2.
        QTest::newRow("an older entry of another name, by an accent")
            << QStringList{alumnos.arg("apellido = 'ÁLVAREZ'", "= 305"), sinLegajo.arg("ALVAREZ", "Eva")}
            << QStringList{"6", "4", "2"} << QStringList{"6", "1", "5"} << cuarto;
        // It places him in 3CS that day, as his legajo would.
        QTest::newRow("an older entry of one moved since")
            << QStringList{"update asistencia set legajo = null where legajo = 303",
                           alumnos.arg("curso = '4CS'", "= 303")}
            << dia << comp << cuarto;
        // Two students of one name, both absent by older entries: each entry
        // is another of them.
        const QString otro = QStringLiteral("insert into alumnos (legajo, apellido, nombres, curso, activo) "
                                            "values (%1, '%2', 'Eva', '%3', 1)");
        // 306 is a second CASAS in 3CS. With both entries matched by name, each is one of them:
        // total 6, 4 absent.
        QTest::newRow("two of one name, both absent by older entries")
            << QStringList{"update asistencia set legajo = null where legajo = 303", otro.arg(306).arg("CASAS", "3CS"),
                           sinLegajo.arg("CASAS", "Eva")}
            << QStringList{"6", "4", "2"} << QStringList{"6", "1", "5"} << cuarto;
        // With one student of the name the second is another, gone since:
        // the roll is one group whatever type is shown.
        QTest::newRow("two older entries of one name, one student of it")
            << QStringList{"update asistencia set legajo = null where legajo = 303", sinLegajo.arg("CASAS", "Eva")}
            << QStringList{"6", "4", "2"} << QStringList{"6", "1", "5"} << cuarto;
        // Absent and late, they are two students, the second made inactive
        // since; absent from class and from "Computación", one.
        QTest::newRow("two of one name, one absent and one late by older entries")
            << QStringList{"update asistencia set apellido = 'CASAS' where legajo = 304",
                           "update asistencia set legajo = null where legajo in (303, 304)",
                           alumnos.arg("apellido = 'CASAS', activo = 0", "= 304")}
            << dia << comp << cuarto;
        // Still a student of its course, he is no student moved since, so a
        // namesake elsewhere stays on his own course's roll.
        QTest::newRow("an older entry of one made inactive, a namesake in another course")
            << QStringList{"update asistencia set legajo = null where legajo = 301", alumnos.arg("activo = 0", "= 301"),
                           otro.arg(403).arg("ALBA", "4CS")}
            << dia << comp << QStringList{"3", "0", "3"};
    }

    // Seeds two courses, the extra type, seven students and their entries, applies the row's SQL,
    // then checks the counts on screen and the stored rows.
    void cuentasDelGrupo()
    {
        QFETCH(QStringList, cambios);
        QFETCH(QStringList, tercero);
        QFETCH(QStringList, computacion);
        QFETCH(QStringList, cuarto);
        AppTemporal app;
        const QDate dia(2026, 11, 2);
        curso(QStringLiteral("3CS"), QStringLiteral("Tercero C Ciencias Sociales"));
        curso(QStringLiteral("4CS"), QStringLiteral("Cuarto C Ciencias Sociales"));
        agregarFila(QStringLiteral("tipoasistencia"), {"cod", "nombre"}, {3, QStringLiteral("Computación")});
        const QList<std::tuple<qint64, const char*, const char*, const char*>> alumnos{
            {301, "ALBA", "3CS", "Clase"},  {302, "BRAVO", "3CS", "Clase"}, {303, "CASAS", "3CS", "Clase"},
            {304, "DIAZ", "3CS", "Tarde"},  {305, "ESPINOSA", "3CS", ""},   {401, "FARIAS", "4CS", ""},
            {402, "GIMENEZ", "4CS", ""}};
        // A late entry's claveunica names Clase, as the app stores it.
        const auto ausente = [&](qint64 legajo, const QString& apellido, const QString& tipo) {
            const QString clave = tipo == QLatin1String("Tarde") ? QStringLiteral("Clase") : tipo;
            agregarFila(QStringLiteral("asistencia"),
                        {"fecha", "nomcomp", "legajo", "apellido", "nombres", "curso", "tipo", "claveunica"},
                        {dia, nomcomp(apellido, QStringLiteral("Eva"), QStringLiteral("3CS")), legajo, apellido,
                         QStringLiteral("Eva"), QStringLiteral("3CS"), tipo,
                         QStringLiteral("%1|%2|2026-11-02").arg(legajo).arg(clave)});
        };
        for (const auto& [legajo, apellido, cod, tipo] : alumnos) {
            alumno(legajo, QLatin1String(apellido), QStringLiteral("Eva"), QLatin1String(cod));
            // An empty tipo means no entry, so that student is present.
            if (*tipo)
                ausente(legajo, QLatin1String(apellido), QLatin1String(tipo));
        }
        // ALBA is also absent under "Computación".
        ausente(301, QStringLiteral("ALBA"), QStringLiteral("Computación"));
        // The changes run before the screen opens, so it reads the altered data.
        for (const QString& cambio : cambios)
            Module1::BaseDatos.exec(cambio);
        QWidget* w = abrir(dia);
        elegirCurso(w, QStringLiteral("3CS"));
        QCOMPARE(cuentas(w), tercero);
        // The absent list holds as many rows as the absent count.
        QCOMPARE(control<ListaReporte>(w, QStringLiteral("Ausent"))->topLevelItemCount(), tercero.at(1).toInt());
        elegirTipo(w, QStringLiteral("Computación"));
        QCOMPARE(cuentas(w), computacion);
        elegirCurso(w, QStringLiteral("4CS"));
        QCOMPARE(cuentas(w), cuarto);
        const QList<QStringList> filas = partes();
        QCOMPARE(filas.size(), 2);
        // The stored rows equal what was shown, and viewing "Computación" did not change 3CS's
        // row.
        QCOMPARE(filas[0].mid(1, 1) + filas[0].mid(3, 3), QStringList{"3CS"} + tercero);
        QCOMPARE(filas[1].mid(1, 1) + filas[1].mid(3, 3), QStringList{"4CS"} + cuarto);
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // Another PC's absence, written with its course's head-count, is held
    // open until this PC starts its own write: the row this PC stores is
    // counted after that absence, never before it.
    void parteConOtraEscribiendo_data()
    {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QStringList>("parte");  // TOTAL, Ausentes, Presentes stored
        // Choosing the course counts the other PC's PEREZ absence: 3, 1, 2. Adding ACOSTA as well
        // gives 3, 2, 1.
        QTest::newRow("elegir el curso") << "curso" << QStringList{"3", "1", "2"};
        QTest::newRow("agregar un ausente") << "agregar" << QStringList{"3", "2", "1"};
    }

    void parteConOtraEscribiendo()
    {
        QFETCH(QString, accion);
        QFETCH(QStringList, parte);
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        QWidget* d = nullptr;
        if (accion == QLatin1String("agregar")) {
            elegirCurso(w, QStringLiteral("1AS"));
            clic(w, QStringLiteral("Limpiar"));
            d = dialogo(w);
            escribir(d, QStringLiteral("Ausente"), nomcomp("ACOSTA", "Luis"));
        }
        // The other PC inserts PEREZ's absence and upserts 1AS's row with its own figures, then
        // waits uncommitted.
        EscrituraHastaLaNuestra otra(
            "insert into asistencia (fecha, nomcomp, legajo, apellido, nombres, curso, tipo, claveunica) values "
            "('2012-03-05', 'PEREZ Ana   |   1AS', 101, 'PEREZ', 'Ana', '1AS', 'Clase', '101|Clase|2012-03-05');"
            "insert into partegeneral (fecha, codcurso, total, ausentes, presentes) values "
            "('2012-03-05', '1AS', 3, 1, 2) on conflict (fecha, codcurso) do update set total = excluded.total, "
            "ausentes = excluded.ausentes, presentes = excluded.presentes;");
        // Checked before acting, so this PC's action surely overlaps the open write.
        QVERIFY(otra.escribiendo());
        if (d)
            clic(d, QStringLiteral("Agregar"));
        else
            elegirCurso(w, QStringLiteral("1AS"));
        // The other write must have committed. The stored row, a fresh count and the screen then
        // all agree, so this PC counted after that commit.
        QVERIFY(otra.terminar());
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(partes().size(), 1);
        QCOMPARE(parteGuardado(Lunes, QStringLiteral("1AS")), parte);
        QCOMPARE(parteContado(Lunes, QStringLiteral("1AS")), parte);
        QCOMPARE(cuentas(w), parte);
    }

    // A change of the students' file that alters today's roll keeps today's
    // head-counts true in its own save: the rows of the courses it touches
    // are counted again, so a student moved during the day counts once. A
    // course without a row of today gets none; another day's row stays as
    // counted then. 3CS: ALBA absent today, BRAVO and CASAS; 4CS: FARIAS and
    // GIMENEZ.
    void parteDeHoyTrasCambiarAlumno_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("alumno");
        QTest::addColumn<QStringList>("tercero");  // TOTAL, Ausentes, Presentes of 3CS today
        QTest::addColumn<QStringList>("cuarto");
        QTest::addColumn<QStringList>("mensajes");
        const QStringList tercero{"3", "1", "2"};
        const QStringList cuarto{"2", "0", "2"};
        const QStringList sinUno{"2", "1", "1"};
        const QStringList modificado{
            "Se ha modificado el alumno con éxito, volver a seleccionar el nombre para ver los cambios"};
        QTest::newRow("nothing of the roll") << "telefono" << "BRAVO" << tercero << cuarto << modificado;
        // BRAVO leaving 3CS gives 2, 1, 1, and arriving in 4CS gives 3, 0, 3.
        QTest::newRow("a present moved") << "curso" << "BRAVO" << sinUno << QStringList{"3", "0", "3"} << modificado;
        // His absence keeps him in 3CS today.
        QTest::newRow("the absent moved") << "curso" << "ALBA" << tercero << cuarto << modificado;
        // 5CS has no row for today and gets none, so partes() still has 3 rows.
        QTest::newRow("a present moved to a course without a row") << "5CS" << "BRAVO" << sinUno << cuarto
                                                                    << modificado;
        QTest::newRow("a present made inactive") << "activo" << "BRAVO" << sinUno << cuarto << modificado;
        QTest::newRow("a present leaving today") << "egreso hoy" << "CASAS" << sinUno << cuarto << modificado;
        QTest::newRow("a present leaving tomorrow") << "egreso mañana" << "CASAS" << tercero << cuarto << modificado;
        QTest::newRow("a new student") << "alta" << "" << tercero << QStringList{"3", "0", "3"}
                                       << QStringList{"Se ha agregado un nuevo alumno con éxito"};
        QTest::newRow("a present removed")
            << "eliminar" << "CASAS" << sinUno << cuarto
            << QStringList{"¿ESTA SEGURO DE ELIMINAR EL ALUMNO?\n\nCASAS Eva   |   3CS\nSe eliminarán el legajo del "
                           "alumno y los datos de su familia.",
                           "El alumno se eliminó con exito"};
        // After the promotion only ALBA, kept by her absence, stays on 3CS's roll: 1, 1, 0. 4CS
        // gets BRAVO and CASAS: 4, 0, 4.
        QTest::newRow("a promotion of 3CS into 4CS") << "pasaje" << "" << QStringList{"1", "1", "0"}
                                                      << QStringList{"4", "0", "4"} << QStringList{};
    }

    void parteDeHoyTrasCambiarAlumno()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, alumno);
        QFETCH(QStringList, tercero);
        QFETCH(QStringList, cuarto);
        QFETCH(QStringList, mensajes);
        AppTemporal app;
        // Today's date, because the change judges today's roll while yesterday's row must stay as
        // it was.
        const QDate hoy = QDate::currentDate();
        const QDate ayer = hoy.addDays(-1);
        for (const char* cod : {"3CS", "4CS", "5CS"})
            curso(QLatin1String(cod), QStringLiteral("Curso ") + QLatin1String(cod));
        // Families 501 to 505, one student each.
        qint64 familia = 500;
        for (const auto& [apellido, cod] : {std::pair{"ALBA", "3CS"}, std::pair{"BRAVO", "3CS"},
                                            std::pair{"CASAS", "3CS"}, std::pair{"FARIAS", "4CS"},
                                            std::pair{"GIMENEZ", "4CS"}})
            alumnoDelLegajo(++familia, QLatin1String(apellido), QLatin1String(cod));
        // Yesterday's 3CS row is stored with no absences. Today's 3CS row gets ALBA's absence and
        // 4CS gets a row. The screen is closed before the students' file is changed.
        QWidget* w = abrir(ayer);
        elegirCurso(w, QStringLiteral("3CS"));
        control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(hoy);
        elegirCurso(w, QStringLiteral("3CS"));
        QVERIFY(cargar(w, QStringLiteral("Limpiar"), nomcomp("ALBA", "Eva", "3CS")) == nullptr);
        elegirCurso(w, QStringLiteral("4CS"));
        w->close();
        QCOMPARE(parteGuardado(hoy, QStringLiteral("3CS")), (QStringList{"3", "1", "2"}));
        QCOMPARE(parteGuardado(ayer, QStringLiteral("3CS")), (QStringList{"3", "0", "3"}));
        // Clears the messages so only the change's own are compared.
        app.mensajes.clear();

        if (cambio == QLatin1String("pasaje")) {
            CicloLectivo::Rechazo rechazo;
            QCOMPARE(CicloLectivo::pasar(Module1::BaseDatos,
                                         {{QStringLiteral("3CS"), QStringLiteral("4CS"), QStringLiteral("Curso 4CS")}},
                                         rechazo),
                     QList<int>{3});
        } else {
            auto* ficha = mostrarEnOficina(new Alumnos);
            if (cambio == QLatin1String("alta")) {
                clic(ficha, QStringLiteral("Nuevo"));
                // HERRERA is added to 4CS, which brings its row to 3, 0, 3.
                escribir(ficha, QStringLiteral("LegF"), QStringLiteral("600"));
                escribir(ficha, QStringLiteral("LegI"), QStringLiteral("01"));
                escribir(ficha, QStringLiteral("Apellido"), QStringLiteral("HERRERA"));
                escribir(ficha, QStringLiteral("Nombres"), QStringLiteral("Eva"));
                elegir(ficha, QStringLiteral("ComboCurso"), QStringLiteral("Curso 4CS"));
                clic(ficha, QStringLiteral("Guardar"));
            } else {
                elegirEnLista(ficha, QStringLiteral("ComboAlumnos"), nomcomp(alumno, QStringLiteral("Eva"), "3CS"));
                if (cambio == QLatin1String("eliminar")) {
                    // Yes is queued before the button, to answer the deletion question.
                    app.respuestas << QMessageBox::Yes;
                    clic(ficha, QStringLiteral("Eliminar"));
                } else {
                    clic(ficha, QStringLiteral("Modificar"));
                    if (cambio == QLatin1String("telefono")) {
                        escribir(ficha, QStringLiteral("Telef"), QStringLiteral("4555-1234"));
                    } else if (cambio == QLatin1String("curso") || cambio == QLatin1String("5CS")) {
                        elegir(ficha, QStringLiteral("ComboCurso"),
                               cambio == QLatin1String("5CS") ? QStringLiteral("Curso 5CS") : QStringLiteral("Curso 4CS"));
                    } else if (cambio == QLatin1String("activo")) {
                        QTest::mouseClick(control<QCheckBox>(ficha, QStringLiteral("Check1")), Qt::LeftButton);
                    } else {
                        auto* egreso = control<QWidget>(ficha, QStringLiteral("FEgreso"));
                        QTest::mouseClick(control<QCheckBox>(egreso, QStringLiteral("Marcada")), Qt::LeftButton);
                        enfocar(control(egreso, QStringLiteral("Fecha")));
                        const QDate dia = cambio == QLatin1String("egreso hoy") ? hoy : hoy.addDays(1);
                        // The leaving date is typed as digits, day, month and then year.
                        teclear(dia.toString(QStringLiteral("ddMMyyyy")));
                    }
                    clic(ficha, QStringLiteral("Guardar"));
                }
            }
            ficha->close();
        }
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(parteGuardado(hoy, QStringLiteral("3CS")), tercero);
        QCOMPARE(parteGuardado(hoy, QStringLiteral("4CS")), cuarto);
        QCOMPARE(parteContado(hoy, QStringLiteral("3CS")), tercero);
        QCOMPARE(parteContado(hoy, QStringLiteral("4CS")), cuarto);
        // Three rows: 3CS today and yesterday, and 4CS today.
        QCOMPARE(partes().size(), 3);
        QCOMPARE(parteGuardado(ayer, QStringLiteral("3CS")), (QStringList{"3", "0", "3"}));
    }

    // Back at "Partes Diarios" (Ctrl+1) from another page, the course box
    // names the course whose day the sheet shows, read again, and "Agregar
    // Ausentes" adds to it; a course chosen for the register changes neither.
    void vueltaAPartesDiarios_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("otroCurso");
        // The key codes are stored as int and turned back into Qt::Key for the Ctrl shortcut.
        QTest::newRow("Parte General") << int(Qt::Key_2) << "";
        QTest::newRow("Registros") << int(Qt::Key_3) << "";
        QTest::newRow("Registros, otro curso elegido") << int(Qt::Key_3) << "2BS";
    }

    void vueltaAPartesDiarios()
    {
        QFETCH(int, pagina);
        QFETCH(QString, otroCurso);
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        QVERIFY(cargar(w, QStringLiteral("Limpiar"), nomcomp("PEREZ", "Ana")) == nullptr);
        // Focus is placed inside the screen before the shortcut is pressed.
        enfocar(control(w, QStringLiteral("Ausent")));
        pulsar(Qt::Key(pagina), Qt::ControlModifier);
        QVERIFY(!control(w, QStringLiteral("Ausent"))->isVisible());
        // The register page's course is chosen with the same combo helper, and it must not carry
        // over to "Partes Diarios".
        if (!otroCurso.isEmpty())
            elegirCurso(w, otroCurso);
        pulsar(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(control(w, QStringLiteral("Ausent"))->isVisible());
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1AS - Primero A"));
        QCOMPARE(nombres(w, QStringLiteral("Ausent")), QStringList{"1:PEREZ Ana"});
        QCOMPARE(cuentas(w), (QStringList{"3", "1", "2"}));
        QVERIFY(cargar(w, QStringLiteral("Limpiar"), nomcomp("GOMEZ", "Eva")) == nullptr);
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(nombres(w, QStringLiteral("Ausent")), (QStringList{"1:GOMEZ Eva", "2:PEREZ Ana"}));
        // Both entries are stored for 1AS.
        QCOMPARE(filasConsulta(QStringLiteral("select curso from asistencia order by apellido"), {}, {"curso"}),
                 (QList<QStringList>{{"1AS"}, {"1AS"}}));
    }

    void modos()
    {
        AppTemporal app;
        escuela();
        QWidget* w = abrir();
        elegirCurso(w, QStringLiteral("1AS"));
        // Page 3 shows Frame5, hides Combo3 and clears the course box.
        clic(w, QStringLiteral("MenuAsistencia(3)"));
        QVERIFY(control<QWidget>(w, QStringLiteral("Frame5"))->isVisible());
        QVERIFY(!control<QWidget>(w, QStringLiteral("Combo3"))->isVisible());
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QString());
        elegirCurso(w, QStringLiteral("2BS"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label17(3)"))->text(), QStringLiteral("2BS - Segundo B"));
        // Choosing 2BS there labels the page but stores no row for it. The only row is the one for
        // 1AS chosen before.
        QCOMPARE(partes().size(), 1);
        clic(w, QStringLiteral("MenuAsistencia(2)"));
        QVERIFY(control<QWidget>(w, QStringLiteral("PGeneral"))->isVisible());
        QVERIFY(!control<QWidget>(w, QStringLiteral("Ausent"))->isVisible());
        clic(w, QStringLiteral("MenuAsistencia(4)"));
        // Menu item 4 only answers that it is not enabled.
        QCOMPARE(app.textosMensajes(), QStringList{"No Habilitado por el momento"});
        clic(w, QStringLiteral("MenuAsistencia(1)"));
        QVERIFY(control<QWidget>(w, QStringLiteral("Ausent"))->isVisible());
        // Back on page 1, the counts are those of 1AS.
        QCOMPARE(cuentas(w), (QStringList{"3", "0", "3"}));
    }

    void configuracion()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        auto* menu = new Configuracion;
        menu->show();
        // The button opens the ConfigAsist screen, which pantalla() finds by name.
        clic(menu, QStringLiteral("BtonTipAsist"));
        QWidget* w = pantalla(QStringLiteral("ConfigAsist"));
        QVERIFY(w);
        auto* panel = control<QWidget>(w, QStringLiteral("AgrAsisten"));
        QVERIFY(!panel->isVisible());
        clic(w, QStringLiteral("FAAgrega(1)"));
        QVERIFY(panel->isVisible());
        clic(w, QStringLiteral("Cancel"));
        QVERIFY(!panel->isVisible());
        clic(w, QStringLiteral("FAAgrega(2)"));
        // Delete with an empty catalogue shows only "Elimina" and leaves the table empty.
        QCOMPARE(app.textosMensajes(), QStringList{"Elimina"});
        QVERIFY(filasTabla(QStringLiteral("tipoasistencia"), {"nombre"}).isEmpty());
        // Pantallas::crear builds a screen from its name, here one whose object name is
        // "Asistencia".
        QCOMPARE(Pantallas::crear(QStringLiteral("Asistencia"))->objectName(), QStringLiteral("Asistencia"));
    }
};

// The plain application object: a database error is told where the handler
// meets it, and one that reached the event loop would fail the test.
KOLMO_TEST_MAIN(PruebasAsistencia)
#include "tst_asistencia.moc"
