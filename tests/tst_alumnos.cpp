/*
 * Qt Test suite that runs the student-record screen against a live database. Rows are seeded
 * through Fila::agregar, the screen is driven through its named controls and simulated keys, and
 * results are read back from the widgets and from SQL queries flattened into pipe-joined strings.
 * Each test builds its own AppTemporal before anything else; message boxes are recorded in
 * app.mensajes, and confirmations take their answers from app.respuestas. Seeding with alumno and
 * curso must happen before abrir, so the chooser lists those rows when the screen opens.
 */
#include "support/CarpetaMontada.h"
#include "support/Fixture.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/FechaOpcional.h"
#include "shell/Legajos.h"

#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

// The student file on a real database: keys, loading, the save's checks,
// insert and update with the copies, new, delete and the family row.
class PruebasAlumnos : public QObject {
    Q_OBJECT

    static Database& db() { return Module1::BaseDatos; }

    // Seeds one student row and one family row. legajo and nomcomp are computed with ClavesAlumno,
    // so they match the keys and chooser texts the tests type. Sexo is always Masculino,
    // amonestaciones "3" and DescripCurso "Primero A", whatever the course. Each call adds another
    // family row, which is why eliminar inserts a sibling with raw SQL instead.
    static void alumno(qint64 familia, int individuo, const QString& apellido, const QString& nombres,
                       const QString& curso = QStringLiteral("1AS"), bool activo = true)
    {
        // The individual number is padded to two digits before joining. Family 7 and individual 1
        // give "7" and "01", so legajo 701. Family 9 and individual 12 give "9" and "12", so 912.
        const qint64 legajo = ClavesAlumno::legajo(QString::number(familia),
                                                   QStringLiteral("%1").arg(individuo, 2, 10, QLatin1Char('0')));
        Fila::agregar(db(), QStringLiteral("alumnos"),
                      {{QStringLiteral("familia"), familia},
                       {QStringLiteral("individuo"), individuo},
                       {QStringLiteral("legajo"), legajo},
                       {QStringLiteral("apellido"), apellido},
                       {QStringLiteral("nombres"), nombres},
                       {QStringLiteral("sexo"), QStringLiteral("Masculino")},
                       {QStringLiteral("activo"), activo},
                       {QStringLiteral("curso"), curso},
                       {QStringLiteral("DescripCurso"), QStringLiteral("Primero A")},
                       {QStringLiteral("nomcomp"), ClavesAlumno::nomcomp(apellido, nombres, curso)},
                       {QStringLiteral("amonestaciones"), QStringLiteral("3")}});
        // The family row holds only its number here; eliminar and altaYDuplicado count these rows
        // to see whether the screen kept or removed them.
        Fila::agregar(db(), QStringLiteral("familia"), {{QStringLiteral("familia"), familia}});
    }

    // ComboCurso is filled from these rows: altaYDuplicado picks index 0 and gets code "1AS", and
    // alta picks the course by its description.
    static void curso(const QString& cod, const QString& descrip)
    {
        Fila::agregar(db(), QStringLiteral("cursos"), {{QStringLiteral("cod"), cod}, {QStringLiteral("descrip"), descrip}});
    }

    // Flattens a query into one string per row, with fields in column order joined by '|'. A whole
    // result then compares with one QStringList. No rows give an empty list, count(*) gives one
    // element such as "2", and a NULL field shows as empty text ("901|X||").
    static QStringList consulta(const QString& sql, const QVariantList& params = {})
    {
        Recordset rs(db());
        rs.openQuery(sql, params);
        QStringList filas;
        for (; !rs.eof(); rs.moveNext()) {
            QStringList campos;
            for (int i = 0; i < rs.fieldCount(); ++i)
                campos << rs.field(i).toText();
            filas << campos.join(QLatin1Char('|'));
        }
        return filas;
    }

    // Shows the screen so that focus, visibility and keyboard checks such as isVisible in
    // elegidorAlTeclado act on a visible window.
    static Alumnos* abrir()
    {
        auto* w = new Alumnos;
        w->show();
        return w;
    }

    // The student chooser is the ComboAutocompletar named ComboAlumnos; its item data holds each
    // entry's legajo (see mismoNombre).
    static ComboAutocompletar* chooser(QWidget* w)
    {
        return control<ComboAutocompletar>(w, QStringLiteral("ComboAlumnos"));
    }

    // Types the name into the chooser and presses Enter.
    static void enter(QWidget* w, const QString& texto)
    {
        escribir(w, QStringLiteral("ComboAlumnos"), texto);
        // Enter is what looks the text up. A text that is not a whole entry raises "Debe
        // seleccionar el nombre de un alumno válido" and keeps the student already loaded, as
        // listaYCarga checks.
        pulsar(Qt::Key_Return);
    }

    // Reads a QLineEdit by its object name; it fails through control if the name is not on the
    // screen.
    static QString texto(QWidget* w, const QString& caja) { return control<QLineEdit>(w, caja)->text(); }

    // Nuevo, then the boxes a save checks, then Guardar.
    static void alta(QWidget* w, const QString& legF, const QString& legI, const QString& apellido,
                     const QString& nombres, const QString& curso)
    {
        clic(w, QStringLiteral("Nuevo"));
        escribir(w, QStringLiteral("LegF"), legF);
        escribir(w, QStringLiteral("LegI"), legI);
        escribir(w, QStringLiteral("Apellido"), apellido);
        escribir(w, QStringLiteral("Nombres"), nombres);
        // The course is typed as text into ComboCurso. Leaving it empty is how chequeosDelGuardado
        // reaches the course check.
        escribir(w, QStringLiteral("ComboCurso"), curso);
        clic(w, QStringLiteral("Guardar"));
    }

private slots:
    // QTest calls init before every test function, so each test starts with fijarSinEspera(true).
    void init() { Pantallas::fijarSinEspera(true); }

    // At the office size every caption sits on its box, whatever room the
    // rows get.
    void leyendasSobreSusCajas()
    {
        AppTemporal app;
        // mostrarEnOficina sizes the screen as the office uses it; the caption positions are
        // measured at that size.
        Alumnos* w = mostrarEnOficina(new Alumnos);
        for (const char* nombre : {"Apellido", "Nombres", "DNI", "Calle", "Localidad", "Provincia", "Observ"}) {
            QWidget* caja = control(w, QLatin1String(nombre));
            // Each caption is taken as the first QLabel under the box's parent, so a box and its
            // caption must share a container.
            const QLabel* leyenda = caja->parentWidget()->findChild<QLabel*>();
            QVERIFY2(leyenda, nombre);
            // A label taller than its text shows the text centred, away from the box.
            const int hueco = caja->geometry().top() - leyenda->geometry().top() - leyenda->sizeHint().height();
            QVERIFY2(hueco >= 0 && hueco <= 4, qPrintable(QStringLiteral("%1: %2 px").arg(nombre).arg(hueco)));
        }
        w->close();
    }

    void claves_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<QString>("individuo");
        QTest::addColumn<QString>("apellido");
        QTest::addColumn<QString>("nombres");
        QTest::addColumn<qint64>("legajo");
        QTest::addColumn<QString>("nomcomp");

        // legajo is the family digits followed by the individual digits as typed: "12" and "01"
        // give 1201. nomcomp is the surname in capitals, the names in proper case, three spaces, a
        // bar, three spaces, then the course.
        QTest::newRow("proper case, accents") << "12" << "01" << "de la fuente" << "maría JOSÉ" << qint64(1201)
                                              << "DE LA FUENTE María José   |   2BS";
        // A letter after a hyphen keeps its case: "ana-lía" becomes "Ana-lía", not "Ana-Lía".
        QTest::newRow("hyphen starts no word") << "7" << "01" << "pérez" << "ana-lía" << qint64(701)
                                               << "PÉREZ Ana-lía   |   2BS";
        // No padding happens here: "7" and "1" give 71. After an apostrophe the letter stays lower
        // ("O'higgins"), and ñ takes case like any letter.
        QTest::newRow("apostrophe and ñ") << "7" << "1" << "d'angelo muñoz" << "o'higgins ñandú" << qint64(71)
                                          << "D'ANGELO MUÑOZ O'higgins Ñandú   |   2BS";
        // A tab starts a new word and is kept as it is in the result.
        QTest::newRow("tab separates words") << "15" << "1" << "paz" << "luis\tpedro" << qint64(151)
                                             << "PAZ Luis\tPedro   |   2BS";
        // "1" and "51" join into 151, the same as "15" and "1". altaYDuplicado relies on this
        // collision.
        QTest::newRow("same legajo as 15 and 1") << "1" << "51" << "paz" << "eva" << qint64(151)
                                                 << "PAZ Eva   |   2BS";
    }

    void claves()
    {
        QFETCH(QString, familia);
        QFETCH(QString, individuo);
        QFETCH(QString, apellido);
        QFETCH(QString, nombres);
        QFETCH(qint64, legajo);
        QFETCH(QString, nomcomp);
        QCOMPARE(ClavesAlumno::legajo(familia, individuo), legajo);
        // nomcomp is fed the already normalized surname and names, so the capitalisation checked
        // above comes from apellido and nombres.
        QCOMPARE(ClavesAlumno::nomcomp(ClavesAlumno::apellido(apellido), ClavesAlumno::nombres(nombres),
                                       QStringLiteral("2BS")),
                 nomcomp);
    }

    void columnasEnOrden()
    {
        AppTemporal app;
        // Positions are checked as well as names, so a column added to or moved in either table
        // fails this test.
        const QStringList columnas = db().columns(QStringLiteral("alumnos"));
        QCOMPARE(columnas.size(), 48);
        QCOMPARE(columnas.mid(0, 5), QStringList({"familia", "individuo", "legajo", "apellido", "nombres"}));
        QCOMPARE(columnas.at(19), QStringLiteral("curso"));
        QCOMPARE(columnas.at(35), QStringLiteral("nomcomp"));
        QCOMPARE(columnas.at(36), QStringLiteral("amonestaciones"));
        QCOMPARE(columnas.mid(44), QStringList({"docum4", "docum4ok", "docum5", "docum5ok"}));
        QCOMPARE(db().columns(QStringLiteral("familia")).size(), 21);
        QCOMPARE(db().columns(QStringLiteral("familia")).at(20), QStringLiteral("telefonoresp"));
    }

    // The file chooser's first button opens the real student file.
    void abreDesdeLegajos()
    {
        AppTemporal app;
        auto* legajos = new Legajos;
        legajos->show();
        // Command1 on the Legajos screen is expected to open the student file. pantalla finds the
        // open screen named "Alumnos", and the cast checks that it is an Alumnos.
        clic(legajos, QStringLiteral("Command1"));
        QVERIFY(qobject_cast<Alumnos*>(pantalla(QStringLiteral("Alumnos"))));
    }

    // Active students only at opening, in Spanish order; an inactive one is
    // loaded all the same by its whole key, in any case; a prefix is not
    // found.
    void listaYCarga()
    {
        AppTemporal app;
        alumno(7, 1, QStringLiteral("NUÑEZ"), QStringLiteral("Ana"));
        // NUÑO is seeded inactive, so it must be missing from the opening list but still load by
        // its whole text below.
        alumno(8, 1, QStringLiteral("NUÑO"), QStringLiteral("Eva"), QStringLiteral("2AS"), false);
        alumno(9, 12, QStringLiteral("NUNEZ"), QStringLiteral("Luis"));
        alumno(10, 1, QStringLiteral("ÁVILA"), QStringLiteral("Juan"));
        alumno(11, 1, QStringLiteral("D'ANGELO"), QStringLiteral("Pía"));
        Alumnos* w = abrir();
        QStringList lista;
        for (int i = 0; i < chooser(w)->count(); ++i)
            lista << chooser(w)->itemText(i);
        // Spanish order: Á sorts with A, so ÁVILA comes first, and NUNEZ comes before NUÑEZ
        // because Ñ follows N.
        QCOMPARE(lista, QStringList({"ÁVILA Juan   |   1AS", "D'ANGELO Pía   |   1AS", "NUNEZ Luis   |   1AS",
                                     "NUÑEZ Ana   |   1AS"}));

        enter(w, QStringLiteral("NUNEZ Luis   |   1AS"));
        QCOMPARE(texto(w, QStringLiteral("LegI")), QStringLiteral("12"));
        // Legajo shows family and individual separated by a slash; LegajoCargado holds them
        // joined, "9" and "12" giving 912.
        QCOMPARE(texto(w, QStringLiteral("Legajo")), QStringLiteral("9/12"));
        QCOMPARE(texto(w, QStringLiteral("Amon")), QStringLiteral("3"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ComboSexo"))->currentText(), QStringLiteral("Masculino"));
        // The seed sets no birth date, so the optional date loads with no valid value.
        QVERIFY(!control<FechaOpcional>(w, QStringLiteral("Nacim"))->valor().isValid());
        QCOMPARE(w->LegajoCargado, 912);

        // Lower-case text still finds D'ANGELO Pía, and no message is raised.
        enter(w, QStringLiteral("d'angelo pía   |   1as"));
        QCOMPARE(w->LegajoCargado, 1101);
        QVERIFY(app.mensajes.isEmpty());
        enter(w, QStringLiteral("nuño eva   |   2as"));
        QCOMPARE(w->LegajoCargado, 801);
        QCOMPARE(texto(w, QStringLiteral("Apellido")), QStringLiteral("NUÑO"));
        // Check1 matches the seeded activo false.
        QVERIFY(!control<QCheckBox>(w, QStringLiteral("Check1"))->isChecked());
        QVERIFY(app.mensajes.isEmpty());

        // A surname alone: Backspace takes back the completed rest.
        escribir(w, QStringLiteral("ComboAlumnos"), QStringLiteral("NUÑEZ"));
        pulsar(Qt::Key_Backspace);
        pulsar(Qt::Key_Return);
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar el nombre de un alumno válido"});
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Warning);
        // The failed lookup keeps NUÑO loaded (801).
        QCOMPARE(w->LegajoCargado, 801);
    }

    // The chooser at the keyboard: Esc closes the list, takes back what was
    // typed and keeps the screen; the Down arrow loads the first student,
    // then the next; Backspace stops the completion, and Enter on what is
    // left looks it up.
    void elegidorAlTeclado()
    {
        AppTemporal app;
        alumno(1, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        alumno(2, 1, QStringLiteral("RUIZ"), QStringLiteral("Eva"));
        Alumnos* w = abrir();
        enfocar(chooser(w));
        // "pa" is completed to the whole entry and the list drops down.
        teclear(QStringLiteral("pa"));
        QCOMPARE(chooser(w)->currentText(), QStringLiteral("PAZ Ana   |   1AS"));
        QVERIFY(chooser(w)->listaDesplegada());
        pulsar(Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QVERIFY(!chooser(w)->listaDesplegada());
        // Escape leaves the chooser empty and nothing loaded, with the screen still open.
        QCOMPARE(chooser(w)->currentText(), QString());
        QCOMPARE(w->LegajoCargado, 0);
        // With nothing loaded, Down loads the first entry: family 1, individual 01, so 101. A
        // second Down moves to RUIZ (201), and Up goes back.
        pulsar(Qt::Key_Down);
        QCOMPARE(w->LegajoCargado, 101);
        pulsar(Qt::Key_Down);
        QCOMPARE(w->LegajoCargado, 201);
        QCOMPARE(texto(w, QStringLiteral("Apellido")), QStringLiteral("RUIZ"));
        pulsar(Qt::Key_Up);
        QCOMPARE(w->LegajoCargado, 101);
        enfocar(chooser(w));
        pulsar(Qt::Key_End);
        pulsar(Qt::Key_Backspace);
        // End and two Backspaces remove "AS" and stop the completion, leaving "PAZ Ana   |   1",
        // which is no longer a whole entry.
        pulsar(Qt::Key_Backspace);
        QCOMPARE(chooser(w)->currentText(), QStringLiteral("PAZ Ana   |   1"));
        pulsar(Qt::Key_Return);
        QCOMPARE(app.textosMensajes(), QStringList{"Debe seleccionar el nombre de un alumno válido"});
        // After the warning, focus returns to the chooser with its list closed, and the student
        // stays loaded.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(chooser(w)));
        QVERIFY(!chooser(w)->listaDesplegada());
        QCOMPARE(w->LegajoCargado, 101);
    }

    void chequeosDelGuardado_data()
    {
        QTest::addColumn<QStringList>("cajas");  // LegF, LegI, Apellido, Nombres, ComboCurso
        QTest::addColumn<QString>("mensaje");
        // The checks run in a fixed order: family, individual, surname, names, course. The first
        // failure is the only message, so "family 00" reports the family even though every other
        // box is empty.
        QTest::newRow("family empty") << QStringList{"", "01", "A", "B", "C"}
                                      << "Debe colocar un número de Legajo (Familia) válido";
        QTest::newRow("family abc") << QStringList{"abc", "01", "A", "B", "C"}
                                    << "Debe colocar un número de Legajo (Familia) válido";
        QTest::newRow("family 00") << QStringList{"00", "", "", "", ""}
                                   << "Debe colocar un número de Legajo (Familia) válido";
        QTest::newRow("individual 00") << QStringList{"12", "00", "A", "B", "C"}
                                       << "Debe colocar un número de Legajo (Individuo) válido";
        // Signed numbers are refused for either part, whether with a minus or a plus sign, as are
        // "00" and "abc".
        QTest::newRow("family -21") << QStringList{"-21", "01", "A", "B", "C"}
                                    << "Debe colocar un número de Legajo (Familia) válido";
        QTest::newRow("family +21") << QStringList{"+21", "01", "A", "B", "C"}
                                    << "Debe colocar un número de Legajo (Familia) válido";
        QTest::newRow("individual -1") << QStringList{"12", "-1", "A", "B", "C"}
                                       << "Debe colocar un número de Legajo (Individuo) válido";
        QTest::newRow("surname") << QStringList{"12", "01", "", "", ""} << "Debe colocar el Apellido del Alumno";
        QTest::newRow("names") << QStringList{"12", "01", "A", "", ""} << "Debe colocar el o los Nombres del Alumno";
        QTest::newRow("course") << QStringList{"12", "01", "A", "B", ""} << "Debe seleccionar el Curso del Alumno";
    }

    void chequeosDelGuardado()
    {
        QFETCH(QStringList, cajas);
        QFETCH(QString, mensaje);
        AppTemporal app;
        Alumnos* w = abrir();
        alta(w, cajas[0], cajas[1], cajas[2], cajas[3], cajas[4]);
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        // A refused save writes no student row.
        QVERIFY(consulta(QStringLiteral("select * from alumnos")).isEmpty());
        // After a refused save Toolbar1 stays enabled, unlike Cancelar, which disables it (see
        // cancelar).
        QVERIFY(control(w, QStringLiteral("Toolbar1"))->isEnabled());
    }

    void propuestaDeFamilia_data()
    {
        QTest::addColumn<QList<int>>("familias");
        QTest::addColumn<QString>("propuesta");
        QTest::newRow("empty table") << QList<int>{} << "1";
        // The proposal is the highest family plus one: {3, 12, 7} gives 13, and an empty table
        // gives 1.
        QTest::newRow("3, 7, 12") << QList<int>{3, 12, 7} << "13";
    }

    void propuestaDeFamilia()
    {
        QFETCH(QList<int>, familias);
        QFETCH(QString, propuesta);
        AppTemporal app;
        for (int f : familias)
            alumno(f, 1, QStringLiteral("PAZ"), QString::number(f), QStringLiteral("1AS"), f != 12);
        Alumnos* w = abrir();
        clic(w, QStringLiteral("Nuevo"));
        QCOMPARE(texto(w, QStringLiteral("LegF")), propuesta);
        QVERIFY(texto(w, QStringLiteral("Amon")).isEmpty());
        // While a new student is being entered, the chooser is disabled and the sanction total is
        // empty.
        QVERIFY(!chooser(w)->isEnabled());
    }

    // A new student with its family row; then one whose legajo 15 and 1 join
    // into 151 like 1 and 51: refused, nothing of it stored.
    void altaYDuplicado()
    {
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        Alumnos* w = abrir();
        clic(w, QStringLiteral("Nuevo"));
        auto* cursos = control<QComboBox>(w, QStringLiteral("ComboCurso"));
        // setCurrentIndex does not emit activated in Qt; the signal is emitted by hand to act as a
        // user choice, which fills the Curso box with the code "1AS".
        cursos->setCurrentIndex(0);
        emit cursos->activated(0);
        QCOMPARE(texto(w, QStringLiteral("Curso")), QStringLiteral("1AS"));
        escribir(w, QStringLiteral("LegF"), QStringLiteral("15"));
        escribir(w, QStringLiteral("LegI"), QStringLiteral("1"));
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("d'angelo"));
        // setText fills the names directly instead of through the typing helper; the save still
        // normalizes them.
        control<QLineEdit>(w, QStringLiteral("Nombres"))->setText(QStringLiteral("maría josé"));
        clic(w, QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha agregado un nuevo alumno con éxito"});
        // The save normalizes the text: "d'angelo" becomes D'ANGELO and "maría josé" becomes María
        // José. It also stores Femenino, activo 1, the course description and nomcomp. "15" and
        // "1" join into legajo 151.
        QCOMPARE(consulta(QStringLiteral("select familia, individuo, legajo, apellido, nombres, curso, DescripCurso, "
                                         "nomcomp, sexo, activo from alumnos")),
                 QStringList{"15|1|151|D'ANGELO|María José|1AS|Primero A|D'ANGELO María José   |   1AS|Femenino|1"});
        QCOMPARE(consulta(QStringLiteral("select familia from familia")), QStringList{"15"});
        QCOMPARE(chooser(w)->count(), 1);

        app.mensajes.clear();
        // "1" and "51" give 151, which is already taken by family 15 individual 1.
        alta(w, QStringLiteral("1"), QStringLiteral("51"), QStringLiteral("paz"), QStringLiteral("eva"),
             QStringLiteral("Primero A"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"Lejajo ya asignado a otro alumno. Modifique el legajo de Familia y/o Individuo e "
                             "intente guardar nuevamente."});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("LEGAJO DE ALUMNO DUPLICADO"));
        QCOMPARE(consulta(QStringLiteral("select count(*) from alumnos")), QStringList{"1"});
        // The refused student leaves no family 1 row; only 15 remains.
        QCOMPARE(consulta(QStringLiteral("select familia from familia")), QStringList{"15"});
        QVERIFY(control(w, QStringLiteral("Toolbar1"))->isEnabled());
    }

    void legajoCompuesto_data()
    {
        QTest::addColumn<QString>("legI");
        QTest::addColumn<QString>("enLegajo");  // typed into the "Legajo" box
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("mostrado");
        // In each row, typing into the Legajo box changes nothing. The box always shows "7/" and a
        // two-digit individual, while the saved legajo joins LegF and LegI as typed.
        QTest::newRow("-21/01 tecleado") << "01" << "-21/01" << "701" << "7/01";
        QTest::newRow("+21 tecleado") << "01" << "+21" << "701" << "7/01";
        QTest::newRow("sin teclear, individuo 12") << "12" << "" << "712" << "7/12";
        // LegI "1" is shown as 7/01 but stored as 71, because the display pads and the stored key
        // does not.
        QTest::newRow("individuo 1 sin cero") << "1" << "5" << "71" << "7/01";
    }

    // The "Legajo" box takes no typing: it shows what the family and
    // individual boxes compose, before and after the save and on reopening.
    void legajoCompuesto()
    {
        QFETCH(QString, legI);
        QFETCH(QString, enLegajo);
        QFETCH(QString, guardado);
        QFETCH(QString, mostrado);
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        Alumnos* w = abrir();
        clic(w, QStringLiteral("Nuevo"));
        escribir(w, QStringLiteral("LegF"), QStringLiteral("7"));
        escribir(w, QStringLiteral("LegI"), legI);
        enfocar(control(w, QStringLiteral("Legajo")));
        pulsar(Qt::Key_End);
        teclear(enLegajo);
        // Text typed into Legajo, followed by a Backspace, leaves the composed value unchanged.
        pulsar(Qt::Key_Backspace);
        QCOMPARE(texto(w, QStringLiteral("Legajo")), mostrado);
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("PAZ"));
        escribir(w, QStringLiteral("Nombres"), QStringLiteral("Eva"));
        elegir(w, QStringLiteral("ComboCurso"), QStringLiteral("Primero A"));
        clic(w, QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha agregado un nuevo alumno con éxito"});
        QCOMPARE(consulta(QStringLiteral("select legajo from alumnos")), QStringList{guardado});
        QCOMPARE(texto(w, QStringLiteral("Legajo")), mostrado);

        enter(w, QStringLiteral("PAZ Eva   |   1AS"));
        // Reopening through the chooser loads the legajo that was stored, and the box composes the
        // same display again.
        QCOMPARE(w->LegajoCargado, guardado.toLongLong());
        QCOMPARE(texto(w, QStringLiteral("Legajo")), mostrado);
        // Clearing a part leaves nothing composed to show.
        clic(w, QStringLiteral("Modificar"));
        // Clearing the family part while modifying leaves Legajo empty.
        escribir(w, QStringLiteral("LegF"), QString());
        QVERIFY(texto(w, QStringLiteral("Legajo")).isEmpty());
    }

    // A new student saved with the data folder read-only or full: the
    // message names the folder and what it lacks, in Spanish, and nothing is
    // written.
    void altaSinEscritura_data()
    {
        QTest::addColumn<bool>("soloLectura");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("carpeta de solo lectura") << true << "es de solo lectura.";
        QTest::newRow("carpeta llena") << false << "está llena.";
    }

    void altaSinEscritura()
    {
        QFETCH(bool, soloLectura);
        QFETCH(QString, motivo);
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        const QString original = db().path();
        const qint64 tamano = QFileInfo(original).size();
        const QString chica = app.ruta(QStringLiteral("chica"));
        // CarpetaMontada provides a folder at chica with room for the database plus 64 KiB, or
        // read-only when soloLectura is set. If it cannot be made, the test is skipped.
        CarpetaMontada montada(chica, tamano + 64 * 1024, soloLectura);
        if (!montada.montada())
            QSKIP("No se puede montar un sistema de archivos pequeño en esta máquina");
        // The database is closed and a copy inside the small folder is opened instead, so the
        // screen writes where space or permission runs out.
        db().close();
        const QString base = chica + QStringLiteral("/Db.mdb");
        QVERIFY(QFile::copy(original, base));
        if (soloLectura) {
            // The folder is made read-only only after the copy is in place.
            montada.cerrarEscritura();
        } else {
            // What is left of the disk taken by another file.
            QFile relleno(chica + QStringLiteral("/relleno"));
            QVERIFY(relleno.open(QIODevice::WriteOnly));
            const QByteArray bloque(4096, 'x');
            // Writes 4096-byte blocks until a write comes up short or a flush fails, which leaves
            // the folder full before the save.
            while (relleno.write(bloque) == bloque.size() && relleno.flush()) {
            }
        }
        QVERIFY(db().open(base));

        Alumnos* w = abrir();
        alta(w, QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("PAZ"), QStringLiteral("Eva"),
             QStringLiteral("Primero A"));
        const QString texto = app.textosMensajes().join(QLatin1Char('|'));
        // The message names the folder with native separators, followed by its reason.
        QVERIFY2(texto.contains(QStringLiteral("La carpeta %1 ").arg(QDir::toNativeSeparators(chica)) + motivo),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("no se ha hecho ningún cambio")), qPrintable(texto));
        // The word "database" must not appear, so the text is the screen's Spanish wording and not
        // a raw driver error.
        QVERIFY2(!texto.contains(QStringLiteral("database")), qPrintable(texto));
        QCOMPARE(consulta(QStringLiteral("select count(*) from alumnos")), QStringList{"0"});
        w->close();
        // The copy is closed before the end of the test, while the folder it lives in still
        // exists.
        db().close();
    }

    // The update rewrites the loaded student and its copies only, even when
    // a new legajo is given; the chooser cannot switch students meanwhile.
    void modificarConCopias()
    {
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        alumno(7, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        alumno(9, 1, QStringLiteral("RUIZ"), QStringLiteral("Eva"));
        // Two grade rows and two bulletin rows copy student 701; one of each belongs to 901, which
        // must stay untouched.
        for (int legajo : {701, 701, 901})
            db().exec(QStringLiteral("insert into califanual (legajo, apellido, codmateria) values (?, 'X', 'm')"),
                      {legajo});
        for (int legajo : {701, 701, 901})
            db().exec(QStringLiteral("insert into DatosBoletin (Legajo, Apellido) values (?, 'X')"), {legajo});
        Alumnos* w = abrir();
        enter(w, QStringLiteral("PAZ Ana   |   1AS"));
        clic(w, QStringLiteral("Modificar"));
        QVERIFY(!chooser(w)->isEnabled());
        // The new family 8 changes the loaded student's legajo from 701 to 801.
        escribir(w, QStringLiteral("LegF"), QStringLiteral("8"));
        control<QLineEdit>(w, QStringLiteral("Apellido"))->setText(QStringLiteral("paz soldán"));
        clic(w, QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el "
                                                   "nombre para ver los cambios"});
        // nomcomp is rebuilt from the new surname, and amonestaciones keeps its "3".
        QCOMPARE(consulta(QStringLiteral("select legajo, familia, nomcomp, amonestaciones from alumnos order by legajo")),
                 QStringList({"801|8|PAZ SOLDÁN Ana   |   1AS|3", "901|9|RUIZ Eva   |   1AS|3"}));
        // Both 701 grade rows move to 801 and get the surname, the surname and names without the
        // course (nomcompl), and the student's sex. The 901 row keeps its blanks.
        QCOMPARE(consulta(QStringLiteral("select legajo, apellido, nomcompl, sexo from califanual")),
                 QStringList({"801|PAZ SOLDÁN|PAZ SOLDÁN Ana|Masculino", "801|PAZ SOLDÁN|PAZ SOLDÁN Ana|Masculino",
                              "901|X||"}));
        QCOMPARE(consulta(QStringLiteral("select Legajo, Apellido, ApellidoYNombre from DatosBoletin")),
                 QStringList({"801|PAZ SOLDÁN|PAZ SOLDÁN Ana", "701|X|", "901|X|"}));
        // After the save the chooser is enabled again and still lists both students.
        QVERIFY(chooser(w)->isEnabled());
        QCOMPARE(chooser(w)->count(), 2);
    }

    // Another student's legajo, or a copy the database refuses: nothing of
    // the attempt is stored.
    void modificarRechazado_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<bool>("duplicado");
        // Family 9 gives 901, which RUIZ already holds.
        QTest::newRow("duplicate legajo") << "9" << true;
        // Family 8 gives a free 801, but the trigger below aborts every update on califanual, so
        // copying the change fails.
        QTest::newRow("copy refused") << "8" << false;
    }

    void modificarRechazado()
    {
        QFETCH(QString, familia);
        QFETCH(bool, duplicado);
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        alumno(7, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        alumno(9, 1, QStringLiteral("RUIZ"), QStringLiteral("Eva"));
        db().exec(QStringLiteral("insert into califanual (legajo) values (701)"));
        // SQLite's raise(abort) makes any update of califanual fail with "bloqueada".
        db().exec(QStringLiteral("create trigger rechazo before update on califanual "
                                 "begin select raise(abort, 'bloqueada'); end"));
        Alumnos* w = abrir();
        enter(w, QStringLiteral("PAZ Ana   |   1AS"));
        clic(w, QStringLiteral("Modificar"));
        escribir(w, QStringLiteral("LegF"), familia);
        clic(w, QStringLiteral("Guardar"));
        // Each refusal raises exactly one message.
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].titulo,
                 duplicado ? QStringLiteral("LEGAJO DE ALUMNO DUPLICADO") : QStringLiteral("Atención"));
        QCOMPARE(app.mensajes[0].icono, duplicado ? QMessageBox::Information : QMessageBox::Critical);
        // Neither the student rows nor the copy change, so a failed copy leaves the student at 701
        // as well.
        QCOMPARE(consulta(QStringLiteral("select legajo from alumnos order by legajo")), QStringList({"701", "901"}));
        QCOMPARE(consulta(QStringLiteral("select legajo from califanual")), QStringList{"701"});
        QVERIFY(control(w, QStringLiteral("Toolbar1"))->isEnabled());
    }

    // Family 1 with and without a sibling; 12 and 21 are other families.
    void eliminar_data()
    {
        QTest::addColumn<bool>("conHermano");
        QTest::addColumn<QStringList>("familias");
        QTest::newRow("last of the family") << false << QStringList({"12", "21"});
        QTest::newRow("with a sibling") << true << QStringList({"1", "12", "21"});
    }

    void eliminar()
    {
        QFETCH(bool, conHermano);
        QFETCH(QStringList, familias);
        AppTemporal app;
        alumno(1, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        // Inserted by hand so that family 1 gets a second student without a second family row.
        if (conHermano)
            db().exec(QStringLiteral("insert into alumnos (familia, individuo, legajo, apellido, nombres, activo) "
                                     "values (1, 2, 102, 'PAZ', 'Luis', 1)"));
        alumno(12, 1, QStringLiteral("RUIZ"), QStringLiteral("Eva"));
        alumno(21, 1, QStringLiteral("SOSA"), QStringLiteral("Eva"));
        Alumnos* w = abrir();
        enter(w, QStringLiteral("PAZ Ana   |   1AS"));
        // The queued Yes answers the confirmation that Eliminar asks.
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("Eliminar"));
        const QString cierre = conHermano
            ? QStringLiteral("Se eliminará el legajo del alumno; los datos de la familia se conservan porque tiene "
                             "hermanos.")
            : QStringLiteral("Se eliminarán el legajo del alumno y los datos de su familia.");
        // The question quotes the chooser text, and its closing line says whether the family data
        // will go.
        QStringList esperados{"¿ESTA SEGURO DE ELIMINAR EL ALUMNO?\n\nPAZ Ana   |   1AS\n" + cierre};
        if (conHermano)
            esperados << "Existen alumnos con legajo de la familia, no se eliminarán los datos de la familia mientras "
                         "existan hermanos";
        esperados << "El alumno se eliminó con exito";
        QCOMPARE(app.textosMensajes(), esperados);
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención..."));
        // Families 12 and 21 survive in both rows, so only family 1's row is removed, and only
        // when no sibling is left.
        QCOMPARE(consulta(QStringLiteral("select familia from familia order by familia")), familias);
        QCOMPARE(consulta(QStringLiteral("select count(*) from alumnos where legajo = 101")), QStringList{"0"});
        // The sibling 102 stays: three students with it, two without.
        QCOMPARE(consulta(QStringLiteral("select count(*) from alumnos")), QStringList{conHermano ? "3" : "2"});
    }

    // No to the question, an empty chooser, a typed name never loaded.
    void eliminarSinEfecto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("No") << "PAZ Ana   |   1AS"
                            << QStringList{"¿ESTA SEGURO DE ELIMINAR EL ALUMNO?\n\nPAZ Ana   |   1AS\nSe eliminarán el "
                                           "legajo del alumno y los datos de su familia."};
        // With an empty chooser, the message comes before any question.
        QTest::newRow("empty") << "" << QStringList{"No hay alumno/a seleccionado para eliminar"};
        // RUIZ Eva exists, but its text was typed without Enter, so it was never loaded and the
        // screen refuses it.
        QTest::newRow("typed") << "RUIZ Eva   |   1AS" << QStringList{"Debe seleccionar el nombre de un alumno válido"};
    }

    void eliminarSinEfecto()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, mensajes);
        AppTemporal app;
        alumno(1, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        alumno(2, 1, QStringLiteral("RUIZ"), QStringLiteral("Eva"));
        Alumnos* w = abrir();
        enter(w, QStringLiteral("PAZ Ana   |   1AS"));
        escribir(w, QStringLiteral("ComboAlumnos"), texto);
        // The No is queued in every row; only the "No" row reaches the question.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("Eliminar"));
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(consulta(QStringLiteral("select count(*) from alumnos")), QStringList{"2"});
        QCOMPARE(consulta(QStringLiteral("select count(*) from familia")), QStringList{"2"});
    }

    // Two students with one lookup text: each is loaded, changed and deleted
    // by its own entry.
    void mismoNombre()
    {
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        alumno(1, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        alumno(2, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        Alumnos* w = abrir();
        QCOMPARE(chooser(w)->count(), 2);
        for (int i : {0, 1}) {
            chooser(w)->setCurrentIndex(i);
            // Both entries have the same text, so the choice is made by index through elegida, as
            // a user's pick would be.
            emit chooser(w)->elegida(i);
            // Each entry's item data holds its own legajo, which is what gets loaded.
            QCOMPARE(w->LegajoCargado, chooser(w)->itemData(i).toLongLong());
        }
        const qint64 segundo = w->LegajoCargado;
        clic(w, QStringLiteral("Modificar"));
        control<QLineEdit>(w, QStringLiteral("Nombres"))->setText(QStringLiteral("ana maría"));
        clic(w, QStringLiteral("Guardar"));
        // Only the second student loaded gets the new names.
        QCOMPARE(consulta(QStringLiteral("select legajo, nombres from alumnos order by legajo")),
                 QStringList({"101|Ana", QStringLiteral("%1|Ana María").arg(segundo)}));

        // The names are reset so both entries share one text again before the delete.
        db().exec(QStringLiteral("update alumnos set nombres = 'Ana', nomcomp = 'PAZ Ana   |   1AS'"));
        clic(w, QStringLiteral("BuscaActivos"));
        chooser(w)->setCurrentIndex(1);
        emit chooser(w)->elegida(1);
        const qint64 borrado = w->LegajoCargado;
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("Eliminar"));
        // Whichever of 101 and 201 was loaded is deleted, and the other remains.
        QCOMPARE(consulta(QStringLiteral("select legajo from alumnos")),
                 QStringList{QString::number(borrado == 101 ? 201 : 101)});
    }

    // Cancelar writes nothing and clears the boxes, but for the dates and
    // flags that the screen keeps; the sanction total goes with the student.
    void cancelar()
    {
        AppTemporal app;
        // The student is seeded inactive.
        alumno(7, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"), QStringLiteral("1AS"), false);
        Alumnos* w = abrir();
        clic(w, QStringLiteral("BuscaActivos"));
        enter(w, QStringLiteral("PAZ Ana   |   1AS"));
        clic(w, QStringLiteral("Modificar"));
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("OTRO"));
        clic(w, QStringLiteral("Cancelar"));
        QCOMPARE(consulta(QStringLiteral("select apellido from alumnos")), QStringList{"PAZ"});
        QVERIFY(texto(w, QStringLiteral("Apellido")).isEmpty());
        // The boxes are cleared, yet LegI keeps "01" from the student.
        QCOMPARE(texto(w, QStringLiteral("LegI")), QStringLiteral("01"));
        QVERIFY(texto(w, QStringLiteral("Amon")).isEmpty());
        QVERIFY(!control<QCheckBox>(w, QStringLiteral("Check1"))->isChecked());
        QVERIFY(chooser(w)->currentText().isEmpty());
        // Cancelar disables Toolbar1, while a refused save leaves it enabled.
        QVERIFY(!control(w, QStringLiteral("Toolbar1"))->isEnabled());
    }

    // Every way back to an empty form leaves "Amonest." empty too: no total
    // is shown for no student.
    void totalVaciadoConElAlumno_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("Guardar") << "Guardar"
                                 << QStringList{"Se ha modificado el alumno con éxito, volver a seleccionar el nombre "
                                                "para ver los cambios"};
        QTest::newRow("Cancelar") << "Cancelar" << QStringList{};
        QTest::newRow("Eliminar") << "Eliminar"
                                  << QStringList{"¿ESTA SEGURO DE ELIMINAR EL ALUMNO?\n\nPAZ Ana   |   1AS\nSe "
                                                 "eliminarán el legajo del alumno y los datos de su familia.",
                                                 "El alumno se eliminó con exito"};
        // BuscaActivos also empties the form.
        QTest::newRow("Solo Activos") << "BuscaActivos" << QStringList{};
    }

    void totalVaciadoConElAlumno()
    {
        QFETCH(QString, boton);
        QFETCH(QStringList, mensajes);
        AppTemporal app;
        curso(QStringLiteral("1AS"), QStringLiteral("Primero A"));
        alumno(7, 1, QStringLiteral("PAZ"), QStringLiteral("Ana"));
        Alumnos* w = mostrarEnOficina(new Alumnos);
        enter(w, QStringLiteral("PAZ Ana   |   1AS"));
        QCOMPARE(texto(w, QStringLiteral("Amon")), QStringLiteral("3"));
        // Guardar and Cancelar are only reached in modify mode, with a change to Telef.
        if (boton == QLatin1String("Guardar") || boton == QLatin1String("Cancelar")) {
            clic(w, QStringLiteral("Modificar"));
            escribir(w, QStringLiteral("Telef"), QStringLiteral("7777-A"));
        }
        // The Yes is queued in every row; only Eliminar asks a question.
        app.respuestas << QMessageBox::Yes;
        clic(w, boton);
        QCOMPARE(app.textosMensajes(), mensajes);
        QVERIFY(texto(w, QStringLiteral("Apellido")).isEmpty());
        QVERIFY(texto(w, QStringLiteral("Amon")).isEmpty());
        w->close();
    }

    void familiaYSanciones_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("mensaje");
        // With no student loaded, both buttons refuse with an Information box, but their titles
        // differ.
        QTest::newRow("Familia") << "Command1" << "Atención" << "Debe seleccionar un legajo para ver su familia";
        QTest::newRow("Sanciones") << "Sanciones" << "Mensaje del Sistema" << "Debe seleccionar un Alumno";
    }

    void familiaYSanciones()
    {
        QFETCH(QString, boton);
        QFETCH(QString, titulo);
        QFETCH(QString, mensaje);
        AppTemporal app;
        Alumnos* w = abrir();
        clic(w, boton);
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes[0].titulo, titulo);
        QCOMPARE(app.mensajes[0].icono, QMessageBox::Information);
    }
};

KOLMO_TEST_MAIN(PruebasAlumnos)
#include "tst_alumnos.moc"
