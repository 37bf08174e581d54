/*
 * Qt Test suite that drives the Notas window to print the grade book (Calificador) for one course
 * and checks the result in the print database and in the laid-out report. init builds a fresh
 * AppTemporal holding course 1A with sixteen subjects marked Calif. Each test adds students and
 * grades, opens the window through abrirEnCurso, clicks btonImprimir, and then inspects the
 * Calificador rows, the stored set tables c20…c52, the pages of the open frmReporte and the
 * messages shown. Each Calificador row is one side of the book: plain columns hold the first
 * student and the B-suffixed columns the second. cleanup closes any report, deletes the window and
 * drops the app, so no state passes between tests.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "common/report/ModeloPagina.h"
#include "notas/Notas.h"
#include "common/frmReporte.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Text that abrirEnCurso searches for in Combo1; caratula also expects it verbatim in
// reptit.Dato0.
const QString Curso = QStringLiteral("1A - Primero A");

frmReporte* reporte()
{
    // Tests treat a null result as "no report open", e.g. after a refused or failed print.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

QList<QStringList> calificador(const QStringList& columnas)
{
    // Ordering by rowid returns rows in insertion order, so row r-1 is side r of the book.
    return filasImpresion(QStringLiteral("select * from Calificador order by rowid"), columnas);
}

// Students 1 to n of the list, in alphabetical order by their surnames.
void alumnos(int n)
{
    // Surnames are zero-padded to two digits so alphabetical order equals legajo order: ALU09
    // sorts before ALU10, where unpadded ALU10 would precede ALU9.
    for (int i = 1; i <= n; ++i)
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "dni", "sexo", "curso", "activo"},
                    {qint64(i), QStringLiteral("ALU%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Ana"),
                     QStringLiteral("D%1").arg(i), QStringLiteral("Femenino"), QStringLiteral("1A"), true});
}

void notas(qint64 legajo)
{
    // nota10 is set to the subject number k, so the definitive column for subject k reads k
    // (Asig14Def is "14"), which lets tests see that each subject landed in its own place.
    for (int k = 1; k <= 16; ++k)
        agregarFila(QStringLiteral("califanual"), {"legajo", "codmateria", "asignatura", "nota1", "nota10"},
                    {legajo, QString::number(k), QStringLiteral("Materia %1").arg(k), QStringLiteral("7"),
                     QStringLiteral("%1").arg(k)});
}

// How many texts reading so have a rule to write on just under them,
// starting inside their width and running at least 30 mm.
int conRenglon(const Informe::Pagina& pagina, const QString& texto)
{
    int n = 0;
    for (const Informe::TextoEnPagina& t : pagina.textos) {
        if (t.texto.trimmed() != texto)
            continue;
        for (const Informe::LineaEnPagina& l : pagina.lineas) {
            const QLineF& r = l.linea;
            // A match is a horizontal rule whose y lies in [bottom − 1, bottom + 3) of the text,
            // whose start lies strictly inside the text's width, and which is at least 30 long.
            // For example, with a text bottom of 100 the rule must sit at y 99 up to just below
            // 103.
            if (r.dy() == 0 && r.y1() >= t.rect.bottom() - 1 && r.y1() - t.rect.bottom() < 3 && r.x1() > t.rect.left()
                && r.x1() < t.rect.right() && r.x2() - r.x1() >= 30) {
                ++n;
                // The break counts each matching text once, even if several rules sit under it.
                break;
            }
        }
    }
    return n;
}

}

class PruebasCalificador : public QObject {
    Q_OBJECT

private:
    // Recreated in init and reset in cleanup; its mensajes hold the messages a test expects or
    // forbids.
    std::unique_ptr<AppTemporal> app;
    // QPointer turns null if the window is destroyed elsewhere, so the delete in cleanup is then a
    // no-op on null.
    QPointer<Notas> w;

    void abrirEnCurso()
    {
        w = new Notas;
        w->show();
        // Steps follow the order the user would take: open the grade-book screen, pick the course,
        // then choose alphabetical order.
        clic(w, "MenuNotas(7)");
        clic(w, "BtonCalificadores");
        auto* c = control<QComboBox>(w, "Combo1");
        const int i = c->findText(Curso);
        QVERIFY(i >= 0);
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // window's course handler. A failing QVERIFY above returns only from this helper, so the
        // caller goes on with no course chosen.
        emit c->activated(i);
        control<QComboBox>(w, "Combo2")->setEditText(QStringLiteral("Alfabético"));
    }

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "anio", "identif", "descrip", "nombreseccion", "modalidad"},
                    {QStringLiteral("1A"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("Primero A"),
                     QStringLiteral("Mañana"), QStringLiteral("Bachiller")});
        // Sixteen grade-book subjects ranked 1 to 16, with idmateria equal to the codmateria that
        // notas() writes, so each grade matches a subject.
        for (int orden = 1; orden <= 16; ++orden)
            agregarFila(QStringLiteral("asignamat"),
                        {"cod", "anio", "identif", "modalidad", "ordenmat", "Calif", "idmateria"},
                        {QStringLiteral("1A"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("Bachiller"),
                         orden, true, QString::number(orden)});
    }

    void cleanup()
    {
        // Closes any open report first, then the window, and drops the app last so both close
        // before their data goes away.
        if (frmReporte* r = reporte())
            r->close();
        delete w.data();
        app.reset();
    }

    // The stored files address Calificador by position.
    void columnasEnSuLugar()
    {
        const Tabla& t = Esquema::tabla(QStringLiteral("Calificador"));
        // Expected fixed indexes. The second student's half starts at LegajoB 126 after
        // Reservado130-style padding, with Asig1B at 131.
        const QList<QPair<const char*, int>> lugares = {
            {"Legajo", 0},    {"Sexo", 3},          {"Asig1", 5},       {"Asig2", 13},      {"Asig14Def", 116},
            {"Asig15", 117},  {"Anio", 118},        {"CursoEscolar", 120}, {"DNI", 122},    {"Numero", 123},
            {"LegajoB", 126}, {"Reservado130", 130}, {"Asig1B", 131},   {"Asig13DefB", 234}, {"DNIB", 235},
            {"AnioB", 237},   {"Reservado238", 238}};
        for (const auto& l : lugares)
            QVERIFY2(t.indice(QLatin1String(l.first)) == l.second, l.first);
        const Tabla& posiciones = Esquema::tabla(QStringLiteral("c52"));
        // For every Calificador column, the column at the same position in c52 must carry the same
        // name.
        for (int i = 0; i < t.columnas.size(); ++i)
            QCOMPARE(posiciones.columnas.at(i).nombre, t.columnas.at(i).nombre);
    }

    void hojaSegunAlumnos_data()
    {
        QTest::addColumn<int>("alumnos");
        QTest::addColumn<int>("hoja");
        // Students mapped to the set size expected in use: the sets come in steps of 8 (20, 28,
        // 36, 44, 52), and the smallest one that fits is chosen, so 21 students need 28 and 29
        // need 36.
        QTest::newRow("1") << 1 << 20;
        QTest::newRow("20") << 20 << 20;
        QTest::newRow("21") << 21 << 28;
        QTest::newRow("29") << 29 << 36;
        QTest::newRow("44") << 44 << 44;
        QTest::newRow("52") << 52 << 52;
    }

    // The smallest set that holds the class; side r of the book carries
    // students 2r - 1 and 2r, so the sorted sheets read in list order; a
    // place after the last student stays blank with its number, and no side
    // is printed without a student, nor with a blank heading.
    void hojaSegunAlumnos()
    {
        QFETCH(int, alumnos);
        QFETCH(int, hoja);
        ::alumnos(alumnos);
        abrirEnCurso();
        clic(w, "btonImprimir");
        QVERIFY2(app->mensajes.isEmpty(), qPrintable(app->textosMensajes().join('\n')));
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, QStringLiteral("Calificador"));
        const QList<QStringList> filas = calificador({"Legajo", "LegajoB", "Numero", "Reservado238", "CursoEscolar"});
        // One side per pair of students, rounded up: 21 students give 11 sides.
        const int lados = (alumnos + 1) / 2;
        QCOMPARE(filas.size(), lados);
        for (int r = 1; r <= lados; ++r) {
            // Places beyond the last student get an empty legajo. Numero and Reservado238 still
            // carry the place numbers; with 21 students, side 11 reads "21", "", "21", "22".
            const auto legajo = [&](int i) { return i <= alumnos ? QString::number(i) : QString(); };
            QCOMPARE(filas.at(r - 1), (QStringList{legajo(2 * r - 1), legajo(2 * r), QString::number(2 * r - 1),
                                                   QString::number(2 * r),
                                                   QString::number(QDate::currentDate().year())}));
        }
        // The set table named after the size, e.g. c28, must hold exactly that many distinct
        // orden44 values.
        QCOMPARE(filasImpresion(QStringLiteral("select count(distinct orden44) as n from c%1").arg(hoja), {"n"}),
                 QList<QStringList>{{QString::number(hoja)}});
        const Informe::Documento& documento = reporte()->documento();
        QCOMPARE(documento.paginas.size(), lados);
        const QString encabezado = QStringLiteral("Curso: 1° A – Modalidad: Bachiller – Ciclo Lectivo: %1")
                                       .arg(QDate::currentDate().year());
        for (const Informe::Pagina& pagina : documento.paginas)
            QVERIFY(pagina.textosPlanos().contains(encabezado));
        // The print button stays disabled while the report is open and comes back once it closes.
        QVERIFY(!control(w, "btonImprimir")->isEnabled());
        reporte()->close();
        QVERIFY(control(w, "btonImprimir")->isEnabled());
    }

    // A stored set that seats the only student on the right of an empty
    // place still heads the side with the course.
    void alumnoSoloALaDerecha()
    {
        ::alumnos(1);
        abrirEnCurso();
        clic(w, "btonImprimir");
        reporte()->close();
        // Edits the stored set c20 left by the first print, so the second print finds the only
        // student in the right-hand place, as the expected row shows (Legajo empty, LegajoB "1").
        Module1::BaseImpresion.exec(QStringLiteral("update c20 set orden44 = 0 where id = 3"));
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        QCOMPARE(calificador({"Legajo", "LegajoB", "Anio", "Identif", "Modalidad"}),
                 (QList<QStringList>{{"", "1", "1", "A", "Bachiller"}}));
        const Informe::Documento& documento = reporte()->documento();
        QCOMPARE(documento.paginas.size(), 1);
        QVERIFY(documento.paginas.first().textosPlanos().contains(
            QStringLiteral("Curso: 1° A – Modalidad: Bachiller – Ciclo Lectivo: %1").arg(QDate::currentDate().year())));
    }

    // An odd course leaves a card without a student: it comes headed with
    // the course and the subjects, with rules for the name, D.N.I. and legajo,
    // ready to fill in by hand.
    void tarjetaEnBlancoEncabezada()
    {
        ::alumnos(3);
        // Three students give two sides, and the second side has no B student.
        for (qint64 legajo = 1; legajo <= 3; ++legajo)
            notas(legajo);
        abrirEnCurso();
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        // The blank B card still carries year, division and subject names. Its Asig1DefB is empty,
        // while student 2's reads "1" from nota10.
        QCOMPARE(calificador({"LegajoB", "AnioB", "IdentifB", "Asig1B", "Asig13B", "Materia14B", "Materia16B",
                              "Asig1DefB"}),
                 (QList<QStringList>{{"2", "1", "A", "Materia 1", "Materia 13", "Materia 14", "Materia 16", "1"},
                                     {"", "1", "A", "Materia 1", "Materia 13", "Materia 14", "Materia 16", ""}}));
        const Informe::Documento& documento = reporte()->documento();
        QCOMPARE(documento.paginas.size(), 2);
        const QStringList planos = documento.paginas.last().textosPlanos();
        // Both cards on the last page are headed with the course; "Curso °" would be a heading
        // printed without the course.
        QCOMPARE(planos.count(QStringLiteral("Curso 1° A")), 2);
        QCOMPARE(planos.count(QStringLiteral("Materia 16")), 2);
        QVERIFY(!planos.contains(QStringLiteral("Curso °")));
        const Informe::Pagina& ultima = documento.paginas.last();
        // Only the blank card gets writing rules. The named cards checked at 224 and 225 must have
        // none under their name text.
        QCOMPARE(conRenglon(ultima, QStringLiteral("Alumno/a:")), 1);
        QCOMPARE(conRenglon(ultima, QStringLiteral("D.N.I.")), 1);
        QCOMPARE(conRenglon(ultima, QStringLiteral("Legajo")), 1);
        QCOMPARE(conRenglon(ultima, QStringLiteral("Alumno/a: ALU03 Ana")), 0);
        QCOMPARE(conRenglon(documento.paginas.first(), QStringLiteral("Alumno/a: ALU01 Ana")), 0);
    }

    // No set holds 53: refused before any print table changes.
    void masDeCincuentaYDosSeRechaza()
    {
        ::alumnos(53);
        // A leftover row that must survive, proving the refusal comes before Calificador is
        // touched.
        Module1::BaseImpresion.exec(QStringLiteral("insert into Calificador (Legajo) values (999)"));
        abrirEnCurso();
        clic(w, "btonImprimir");
        QCOMPARE(app->textosMensajes(),
                 QStringList{"Este curso tiene 53 alumnos y el calificador tiene lugar para 52 como máximo. "
                             "No se imprimió nada."});
        QVERIFY(!reporte());
        QCOMPARE(calificador({"Legajo"}), QList<QStringList>{{"999"}});
        QVERIFY(control(w, "btonImprimir")->isEnabled());
    }

    // Both students of a side show all sixteen subjects, in place by rank.
    void dieciseisMateriasPorAlumno()
    {
        ::alumnos(2);
        notas(1);
        notas(2);
        abrirEnCurso();
        // An explicit school year overrides the current-year default checked in hojaSegunAlumnos.
        control<QLineEdit>(w, "CursoEscolar")->setText(QStringLiteral("2027"));
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        // First student's half: subject 14's definitive grade and the names of subjects 15 and 16
        // show that all sixteen are placed by rank.
        QCOMPARE(calificador({"ApellidoYNombre", "Asig1", "Asig14Def", "Materia15", "Materia16Def", "Anio", "Identif",
                              "Modalidad", "CursoEscolar", "DNI"})
                     .first(),
                 (QStringList{"ALU01 Ana", "Materia 1", "14", "Materia 15", "16", "1", "A", "Bachiller", "2027", "D1"}));
        QCOMPARE(calificador({"ApellidoYNombreB", "Asig1B", "Asig13DefB", "Materia14B", "Materia16B", "Materia16DefB",
                              "DNIB", "IdentifB", "AnioB"})
                     .first(),
                 (QStringList{"ALU02 Ana", "Materia 1", "13", "Materia 14", "Materia 16", "16", "D2", "A", "1"}));

        const Informe::Documento& documento = reporte()->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        const QStringList planos = documento.paginas.first().textosPlanos();
        QCOMPARE(planos.count(QStringLiteral("Materia 16")), 2);
        for (const char* t : {"Alumno/a: ALU01 Ana", "Alumno/a: ALU02 Ana", "Hoja N° 1", "N° 2"})
            QVERIFY2(planos.contains(QString::fromUtf8(t)), t);
        for (const Informe::TextoEnPagina& t : documento.paginas.first().textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        // Saves a PDF into the directory named by KOLMO_PDF, only when that variable is set.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            reporte()->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/Calificador.pdf"));
    }

    // The cover writes its four columns and leaves the others as they were;
    // any text of Combo7 other than the inner sheets, none included, is the cover.
    void caratula_data()
    {
        QTest::addColumn<int>("documento");
        QTest::newRow("CARÁTULA DEL CALIFICADOR") << 1;
        // Index -1 leaves Combo7 with no selection, which must still print the cover.
        QTest::newRow("nada elegido") << -1;
    }

    void caratula()
    {
        QFETCH(int, documento);
        // Dato3 and Dato7 are preset so the test can tell which columns the cover rewrites: Dato7
        // changes, Dato3 must keep "anterior".
        Module1::BaseImpresion.exec(QStringLiteral("update reptit set Dato3 = 'anterior', Dato7 = 'anterior'"));
        abrirEnCurso();
        control<QComboBox>(w, "Combo7")->setCurrentIndex(documento);
        control<QLineEdit>(w, "CursoEscolar")->setText(QStringLiteral("2027 bis"));
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, QStringLiteral("Caratula"));
        QCOMPARE(filasImpresion(QStringLiteral("select * from reptit"), {"Dato0", "Dato1", "Dato2", "Dato3", "Dato7"}),
                 (QList<QStringList>{{Curso, "2027 bis", "Mañana", "anterior", "Mañana"}}));
        const Informe::Documento& doc = reporte()->documento();
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), 1);
        for (const char* t : {"CALIFICADOR", "1A - Primero A", "Mañana", "2027 bis"})
            QVERIFY2(doc.paginas.first().textosPlanos().contains(QString::fromUtf8(t)), t);
        for (const Informe::TextoEnPagina& t : doc.paginas.first().textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            reporte()->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/Carat.pdf"));
    }

    // Without grade-book subjects nothing is touched; without students the
    // sheets are emptied. Either way the button is ready again.
    void sinMateriasNiAlumnos()
    {
        Module1::BaseImpresion.exec(QStringLiteral("insert into Calificador (Legajo) values (999)"));
        // With no subject marked Calif the print stops with a message and the leftover 999 row
        // stays.
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set Calif = 0"));
        abrirEnCurso();
        clic(w, "btonImprimir");
        QVERIFY(app->textosMensajes().last().startsWith(
            QStringLiteral("No hay materias asignadas para el CALIFICADOR de este curso.")));
        QCOMPARE(calificador({"Legajo"}), QList<QStringList>{{"999"}});
        // One subject but no students: this time Calificador is emptied, no report opens, and the
        // button is usable again.
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set Calif = 1 where ordenmat = 3"));
        clic(w, "btonImprimir");
        QCOMPARE(app->textosMensajes().last(), QStringLiteral("No hay alumnos Asignados para este Calificador"));
        QVERIFY(calificador({"Legajo"}).isEmpty());
        QVERIFY(!reporte());
        QVERIFY(control(w, "btonImprimir")->isEnabled());
    }

    // A failing step undoes the whole print and says so; no half-laid book.
    void fallaSinLibroIncompleto()
    {
        ::alumnos(3);
        Module1::BaseImpresion.exec(QStringLiteral("insert into Calificador (Legajo) values (999)"));
        // Dropping the set table for a 3-student course (c-set 20) makes a step fail. The 999 row
        // surviving shows the whole print was rolled back.
        Module1::BaseImpresion.exec(QStringLiteral("drop table calif20"));
        abrirEnCurso();
        clic(w, "btonImprimir");
        QVERIFY(app->textosMensajes().last().startsWith(QStringLiteral("No se pudo preparar la impresión.")));
        QVERIFY(!reporte());
        QCOMPARE(calificador({"Legajo"}), QList<QStringList>{{"999"}});
        QVERIFY(control(w, "btonImprimir")->isEnabled());
    }

    // A second print of the same set leaves nothing of the first.
    void segundaImpresionSinRestos()
    {
        ::alumnos(3);
        abrirEnCurso();
        clic(w, "btonImprimir");
        reporte()->close();
        // Leaves only student 1, so any row or B half left from the three-student print would show
        // up in the comparison below.
        Module1::BaseDatos.exec(QStringLiteral("delete from alumnos where legajo > 1"));
        clic(w, "btonImprimir");
        QCOMPARE(calificador({"Legajo", "LegajoB"}), (QList<QStringList>{{"1", ""}}));
    }
};

KOLMO_TEST_MAIN(PruebasCalificador)
#include "tst_calificador.moc"
