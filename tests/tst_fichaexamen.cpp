/*
 * Drives the exam-permit screen OtrosForm through its widgets against a temporary database. init
 * creates two courses and sixteen asignamat slots for each. Each test opens the screen, picks a
 * course, types dates into the grid, then saves or prints. It checks the rows written to
 * asignamat, the messages the fixture records, and the print tables and pages of the report
 * window. Answers to questions are queued on the fixture before the action that asks. cleanup
 * closes any report left open, deletes the screen and resets the fixture, so each test gets a new
 * AppTemporal.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "common/frmReporte.h"
#include "notas/Notas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <tuple>

namespace {

// Course descriptions as the course combo lists them. elegir finds them by exact text, so they
// must match what init stores in cursos.descrip, degree sign included.
const QString Primero = QStringLiteral("1° Año A");
const QString Segundo = QStringLiteral("2° Año B");

// Picks a course by its visible text and emits activated, because setCurrentIndex alone does not
// emit it and the screen would not react. If the text is missing, QVERIFY2 fails naming it. It
// returns only from this helper, so the calling test goes on after the failure is recorded.
void elegir(QWidget* w, const QString& texto)
{
    auto* c = control<QComboBox>(w, "Combo7");
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Types into a value cell through the floating editor and commits with Enter.
void tipear(QWidget* w, int fila, int columna, const QString& texto)
{
    auto* g = control<QTableWidget>(w, "MSFlexGrid1");
    g->setCurrentCell(fila, columna);
    // Only the first character goes to the grid, which opens the editor Text1. The rest goes to
    // that editor and Enter commits it. With a one-character text, mid(1) is empty and only Enter
    // reaches the editor.
    QTest::keyClicks(g, texto.left(1));
    auto* caja = control<QLineEdit>(w, "Text1");
    QTest::keyClicks(caja, texto.mid(1));
    QTest::keyClick(caja, Qt::Key_Return);
}

// Reads column c of every grid row, with an empty string for a cell that has no item, so the
// list's length always equals rowCount. idaYVueltaDeFechas uses that length to count the sixteen
// slots.
QStringList columna(QWidget* w, int c)
{
    auto* g = control<QTableWidget>(w, "MSFlexGrid1");
    QStringList textos;
    for (int f = 0; f < g->rowCount(); ++f)
        textos << (g->item(f, c) ? g->item(f, c)->text() : QString());
    return textos;
}

// Reads a course's slots in ordenmat order, each as ordenmat, fechadic, horadic, fechamar,
// horamar. at(15) is slot 16, and at(1) of a row is its December date. An unset value compares
// equal to an empty string in the tests.
QList<QStringList> fechas(qint64 idCurso)
{
    return filasConsulta(QStringLiteral("select * from asignamat where IdCurso = ? order by ordenmat"), {idCurso},
                         {"ordenmat", "fechadic", "horadic", "fechamar", "horamar"});
}

// Returns the open report window, or null when none is open. Tests use it to read the printed
// document and to check that a refused print opened nothing.
frmReporte* reporte()
{
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

}

class PruebasFichaExamen : public QObject {
    Q_OBJECT

private:
    // Created in init and reset in cleanup. Its mensajes record every message shown and its
    // respuestas queue the answers to questions.
    std::unique_ptr<AppTemporal> app;
    // A QPointer, so cleanup's delete is harmless when a test never opened the screen and the
    // pointer is still null.
    QPointer<OtrosForm> w;
    // Ids of the two courses init inserts. notaPendiente always files its grades under primero.
    qint64 primero = 0;
    qint64 segundo = 0;

    // Every test that opens the screen goes through here. The screen is shown first, then the
    // toolbar button Toolbar1(5) is clicked. idaYVueltaDeFechas checks that afterwards the grid
    // stays hidden until a course is picked.
    void abrir()
    {
        w = new OtrosForm;
        w->show();
        clic(w, "Toolbar1(5)");
    }

    // Adds one califanual row for a first-course student, with nota10 empty and nota8 set to the
    // optional December grade. In fichaDeSetentaAlumnos, an empty or "2" nota8 lands in a December
    // column of the permit and "--" lands in a March column.
    void notaPendiente(qint64 legajo, const QString& apellido, const QString& idMateria, const QString& materia,
                       const QString& diciembre = QString())
    {
        agregarFila(QStringLiteral("califanual"),
                    {"legajo", "apellido", "nombres", "nomcompl", "codmateria", "asignatura", "sexo", "nota8", "nota10",
                     "IdCur"},
                    {legajo, apellido, QStringLiteral("Ana"), apellido + QStringLiteral(" Ana"), idMateria, materia,
                     QStringLiteral("Femenino"), diciembre, QStringLiteral(""), primero});
    }

private slots:
    // Each course gets ordenmat 1 to 16, with idmateria equal to the order as text. Slot 2 has no
    // subject name, so row 1 of the grid's first column reads empty.
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        primero = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {QStringLiteral("1A"), Primero});
        segundo = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {QStringLiteral("2B"), Segundo});
        for (qint64 curso : {primero, segundo}) {
            for (int orden = 1; orden <= 16; ++orden)
                agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion", "idmateria"},
                            {curso, orden, orden == 2 ? QString() : QStringLiteral("Materia %1").arg(orden),
                             QString::number(orden)});
        }
    }

    // The report window is closed first and the screen deleted next. The fixture goes last, once
    // no widget that reads its databases is left.
    void cleanup()
    {
        if (frmReporte* r = reporte())
            r->close();
        delete w.data();
        app.reset();
    }

    // Every slot has its row, the sixteenth included, and a save writes the
    // changed slot by its key and leaves the rest as they were.
    void idaYVueltaDeFechas()
    {
        // A slot 16 row of course id 0, with its own fechadic. The save must match both course and
        // slot, so this row must keep "no tocar" after the first course's slot 16 is written.
        agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion", "fechadic"},
                    {qint64(0), 16, QStringLiteral("Otra"), QStringLiteral("no tocar")});
        abrir();
        // The grid stays hidden until a course is picked.
        QVERIFY(!control(w, "MSFlexGrid1")->isVisible());
        elegir(w, Primero);
        // Sixteen rows, one per slot. The last is "Materia 16" and the second is empty because
        // slot 2 has no subject.
        QCOMPARE(columna(w, 0).size(), 16);
        QCOMPARE(columna(w, 0).at(15), QStringLiteral("Materia 16"));
        QCOMPARE(columna(w, 0).at(1), QString());

        // Grid columns follow fechas' order after the subject: 1 December date, 2 December hour, 3
        // March date, 4 March hour. So row 15 gets a December date and a March hour, and row 1
        // gets a March date.
        tipear(w, 15, 1, QStringLiteral("10/12/2027"));
        tipear(w, 15, 4, QStringLiteral("8:00"));
        tipear(w, 1, 3, QStringLiteral("1/3/2028"));
        QVERIFY(w->FechasModificadas);
        // When KOLMO_PDF is set, it names a folder where a picture of the screen is saved. The
        // checks do not depend on it.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/fechas.png"));
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Las fechas se han actualizado"});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atencion"));
        // A successful save clears the changed flag, so leaving the course afterwards asks
        // nothing.
        QVERIFY(!w->FechasModificadas);

        const QList<QStringList> guardadas = fechas(primero);
        QCOMPARE(guardadas.at(15), (QStringList{"16", "10/12/2027", "", "", "8:00"}));
        QCOMPARE(guardadas.at(1), (QStringList{"2", "", "", "1/3/2028", ""}));
        // Untouched slots stay unset: only changed rows are written.
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from asignamat where IdCurso = ? and fechadic "
                                              "is null and fechamar is null"),
                               {primero}, {"n"}),
                 QList<QStringList>{{"14"}});
        QCOMPARE(fechas(qint64(0)).first().at(1), QStringLiteral("no tocar"));

        // Leaving and returning reloads the grid from asignamat, so the saved December date must
        // reappear in row 15.
        elegir(w, Segundo);
        elegir(w, Primero);
        QCOMPARE(columna(w, 1).at(15), QStringLiteral("10/12/2027"));
    }

    // A day its month does not have is refused naming it, and no date of
    // the sheet is written; free texts and days without a year still go.
    void fechaImposible_data()
    {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("fecha");
        // Column 1 is the December date and column 3 the March date. The rows mix full dates with
        // day/month texts to cover both forms.
        QTest::newRow("31/02 de diciembre") << 1 << "31/02/2027";
        QTest::newRow("29/02 sin bisiesto") << 3 << "29/02/2027";
        QTest::newRow("31/04 sin año") << 1 << "31/04";
        QTest::newRow("00/01") << 3 << "00/01/2028";
        QTest::newRow("32/01") << 1 << "32/01";
    }

    void fechaImposible()
    {
        QFETCH(int, columna);
        QFETCH(QString, fecha);
        abrir();
        elegir(w, Primero);
        // Rows 0 and 1 hold values that must pass: a free text, and 29/02 with no year. The
        // impossible date goes in row 2 after them. Because the count query below covers every
        // course, a save that wrote the earlier rows before refusing would show up there.
        tipear(w, 0, 1, QStringLiteral("a confirmar"));
        tipear(w, 1, 3, QStringLiteral("29/02"));
        tipear(w, 2, columna, fecha);
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{QStringLiteral("La fecha %1 no existe.").arg(fecha)});
        // The grid's current row moves to the refused row, row 2.
        QCOMPARE(control<QTableWidget>(w, "MSFlexGrid1")->currentRow(), 2);
        // Zero rows with any date shows that the refusal came before any write.
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from asignamat where fechadic is not null "
                                              "or fechamar is not null"),
                               {}, {"n"}),
                 QList<QStringList>{{"0"}});
    }

    // An edit still open in the box is saved, not left behind.
    void guardaLaCeldaAbierta()
    {
        abrir();
        elegir(w, Primero);
        auto* g = control<QTableWidget>(w, "MSFlexGrid1");
        // No Enter is sent: "9" opens the editor and ":30" stays in Text1 when Command2 is
        // clicked, so the save must commit the open editor to store 9:30 in horadic.
        g->setCurrentCell(0, 2);
        QTest::keyClicks(g, QStringLiteral("9"));
        QTest::keyClicks(control<QLineEdit>(w, "Text1"), QStringLiteral(":30"));
        clic(w, "Command2");
        QCOMPARE(fechas(primero).at(0).at(2), QStringLiteral("9:30"));
    }

    // Without a course, both save and print refuse with their own message, and no report window
    // opens.
    void sinCursoNoGuarda()
    {
        abrir();
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar un curso a modificar"});
        clic(w, "PrintFicha");
        QCOMPARE(app->textosMensajes().last(), QStringLiteral("Debe seleccionar un curso para imprimir las fichas"));
        QVERIFY(!reporte());
    }

    // Changing course with unsaved dates asks: Cancel stays, No drops, Yes
    // saves the course being left.
    void cambioDeCursoPregunta_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("curso");
        QTest::addColumn<QString>("guardado");
        // curso is the course the combo must show after the change. guardado is the December date
        // stored for slot 1 of the first course: only Yes writes 5/12.
        QTest::newRow("cancelar") << int(QMessageBox::Cancel) << Primero << QString();
        QTest::newRow("no") << int(QMessageBox::No) << Segundo << QString();
        QTest::newRow("si") << int(QMessageBox::Yes) << Segundo << QStringLiteral("5/12");
    }

    void cambioDeCursoPregunta()
    {
        QFETCH(int, respuesta);
        QFETCH(QString, curso);
        QFETCH(QString, guardado);
        abrir();
        elegir(w, Primero);
        tipear(w, 0, 1, QStringLiteral("5/12"));
        // The answer is queued before the change of course that raises the question.
        app->respuestas << QMessageBox::StandardButton(respuesta);
        elegir(w, Segundo);
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(control<QComboBox>(w, "Combo7")->currentText(), curso);
        QCOMPARE(fechas(primero).at(0).at(1), guardado);
        // On Cancel the typed date is still on the grid. Otherwise the grid shows the second
        // course, whose slot 1 has no date.
        if (curso == Primero)
            QCOMPARE(columna(w, 1).at(0), QStringLiteral("5/12"));
        else
            QCOMPARE(columna(w, 1).at(0), QString());
    }

    // Dates typed and not saved: the print asks, once. Yes saves them and
    // the permit shows them; No prints the dates stored, keeps those typed on
    // the screen, still to be saved, and the next print asks again; Cancel
    // and Esc print nothing and keep them.
    void permisoPregunta_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("impresa");  // the date on the permit; empty when nothing is printed
        QTest::addColumn<QString>("guardada");
        // \r separates the two lines of the question as the screen writes it.
        const QString pregunta = QStringLiteral("No se han guardado los cambios en las Fechas de Examen.\r"
                                                "¿DESEA GUARDAR ANTES DE IMPRIMIR?");
        // impresa is the date the permit must show and guardada the date stored afterwards. Yes
        // prints and stores 5/12, No prints the stored 1/12, and Cancel and Escape print nothing.
        QTest::newRow("Sí") << int(QMessageBox::Yes) << QStringList{pregunta, "Las fechas se han actualizado"}
                            << "5/12" << "5/12";
        QTest::newRow("No") << int(QMessageBox::No) << QStringList{pregunta} << "1/12" << "1/12";
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << QStringList{pregunta} << QString() << "1/12";
        QTest::newRow("Esc") << int(QMessageBox::Escape) << QStringList{pregunta} << QString() << "1/12";
    }

    void permisoPregunta()
    {
        QFETCH(int, respuesta);
        QFETCH(QString, impresa);
        QFETCH(QString, guardada);
        // One first-course student with a December exam in Materia 1, so the permit has exactly
        // one line on which to show the date.
        notaPendiente(40, QStringLiteral("PAZ"), QStringLiteral("1"), QStringLiteral("Materia 1"));
        // Slot 1 starts with 1/12 stored, different from the 5/12 typed, so the permit reveals
        // which date it used.
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set fechadic = '1/12' where IdCurso = ? and "
                                               "ordenmat = 1"),
                                {primero});
        abrir();
        elegir(w, Primero);
        tipear(w, 0, 1, QStringLiteral("5/12"));
        app->respuestas << QMessageBox::StandardButton(respuesta);
        clicConMouse(w, QStringLiteral("PrintFicha"));
        QTEST(app->textosMensajes(), "mensajes");
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(app->mensajes.first().botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(fechas(primero).at(0).at(1), guardada);
        QCOMPARE(columna(w, 1).at(0), QStringLiteral("5/12"));
        QCOMPARE(control<QComboBox>(w, "Combo7")->currentText(), Primero);
        // A report window exists exactly when a date is expected on the permit.
        QCOMPARE(bool(reporte()), !impresa.isEmpty());
        if (reporte()) {
            QCOMPARE(filasImpresion(QStringLiteral("select * from ImprFicha"), {"Nombre", "MateriaDic1", "FechaDic1"}),
                     (QList<QStringList>{{"PAZ Ana", "Materia 1", impresa}}));
            const QStringList planos = reporte()->documento().paginas.first().textosPlanos();
            QVERIFY2(planos.contains(impresa), qPrintable(planos.join('|')));
            // The other of the two dates must be absent, so the page cannot show both the stored
            // and the typed date.
            const QString otra = impresa == QLatin1String("5/12") ? QStringLiteral("1/12") : QStringLiteral("5/12");
            QVERIFY2(!planos.contains(otra), qPrintable(planos.join('|')));
            reporte()->close();
        }

        // Dates still not saved are asked about again.
        app->mensajes.clear();
        app->respuestas << QMessageBox::Cancel;
        clicConMouse(w, QStringLiteral("PrintFicha"));
        // guardada is 5/12 only in the Yes row: nothing is pending there and no message appears.
        // Every other row gets one question, answered Cancel, and still keeps 5/12 on the grid.
        QCOMPARE(app->textosMensajes().size(), guardada == QLatin1String("5/12") ? 0 : 1);
        QCOMPARE(columna(w, 1).at(0), QStringLiteral("5/12"));
        QCOMPARE(fechas(primero).at(0).at(1), guardada);
    }

    // Seventy students all get their permit; December and March exams take
    // their own period's date, in order and without gaps.
    void fichaDeSetentaAlumnos()
    {
        // Seventy students with three pending subjects each: 70 × 3 = 210 rows in ficha, and one
        // permit per student in ImprFicha.
        for (int i = 0; i < 70; ++i) {
            // Two-digit numbers, ALUMNO00 to ALUMNO69, make name order equal number order for the
            // page checks.
            const QString apellido = QStringLiteral("ALUMNO%1").arg(i, 2, 10, QLatin1Char('0'));
            notaPendiente(1000 + i, apellido, QStringLiteral("1"), QStringLiteral("Materia 1"));
            notaPendiente(1000 + i, apellido, QStringLiteral("3"), QStringLiteral("Materia 3"), QStringLiteral("--"));
            notaPendiente(1000 + i, apellido, QStringLiteral("4"), QStringLiteral("Materia 4"), QStringLiteral("2"));
        }
        // A passed student, legajo 5000, with a blank nota10. The permit count stays 70, so this
        // row gets no permit.
        agregarFila(QStringLiteral("califanual"), {"legajo", "codmateria", "nota10", "IdCur", "nomcompl"},
                    {qint64(5000), QStringLiteral("1"), QStringLiteral(" "), primero, QStringLiteral("APROBADO")});
        abrir();
        elegir(w, Primero);
        // Slot 1 gets a December date and slot 3 a March date and hour. Slot 4 stays dateless,
        // which is why FechaDic2 is empty on the last permit.
        tipear(w, 0, 1, QStringLiteral("1/12"));
        tipear(w, 2, 3, QStringLiteral("2/3"));
        tipear(w, 2, 4, QStringLiteral("9hs"));
        app->respuestas << QMessageBox::Yes;
        clic(w, "PrintFicha");
        QCOMPARE(app->textosMensajes(),
                 (QStringList{"No se han guardado los cambios en las Fechas de Examen.\r¿DESEA GUARDAR ANTES DE "
                              "IMPRIMIR?",
                              "Las fechas se han actualizado"}));
        QVERIFY(reporte());

        // Every pending subject reaches ficha, including the March ones.
        QCOMPARE(filasImpresion(QStringLiteral("select count(*) as n from ficha"), {"n"}), QList<QStringList>{{"210"}});
        const QList<QStringList> permisos = filasImpresion(
            QStringLiteral("select * from ImprFicha order by idLegajo"),
            {"idLegajo", "Nombre", "DescCurso", "MateriaDic1", "FechaDic1", "MateriaDic2", "FechaDic2", "MateriaDic3",
             "MateriaMar1", "FechaMar1", "HoraMar1", "MateriaMar2", "Previa1"});
        QCOMPARE(permisos.size(), 70);
        // The last permit by idLegajo is 1069. Materia 1 with 1/12 and Materia 4 without a date
        // fill two December columns. Materia 3 takes the first March column with 2/3 and 9hs, and
        // the third December subject and Previa1 stay empty.
        QCOMPARE(permisos.last(), (QStringList{"1069", "ALUMNO69 Ana", Primero, "Materia 1", "1/12", "Materia 4", "",
                                               "", "Materia 3", "2/3", "9hs", "", ""}));
        // Two permits a page, whole, in name order, nothing clipped.
        const Informe::Documento& documento = reporte()->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        // Seventy permits at two a page make 35 pages.
        QCOMPARE(documento.paginas.size(), 35);
        const QStringList planos = documento.paginas.first().textosPlanos();
        for (const char* t : {"Alumno/a: ALUMNO00 Ana", "Curso: 1° Año A", "TURNO FEBRERO/MARZO", "Materia 3", "2/3",
                              "Alumno/a: ALUMNO01 Ana"})
            QVERIFY2(planos.contains(QString::fromUtf8(t)), t);
        for (const Informe::Pagina& pagina : documento.paginas)
            for (const Informe::TextoEnPagina& t : pagina.textos)
                QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            reporte()->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/Ficha.pdf"));
        // Print stays disabled while the report is open and is enabled again when it closes.
        QVERIFY(!control(w, "PrintFicha")->isEnabled());
        reporte()->close();
        QVERIFY(control(w, "PrintFicha")->isEnabled());
    }

    // Grades entered as a user enters them, the definitive one never typed:
    // the student who failed gets the permit, with the longest name a school
    // has; the one who passed, and a subject whose sheet was never saved,
    // stay off it.
    void permisoTrasCargarNotas()
    {
        const QString apellido = QStringLiteral("GONZÁLEZ FERNÁNDEZ DE LA TORRE");
        const QString nombres = QStringLiteral("María de los Ángeles Josefa");
        const QString nombre = apellido + QLatin1Char(' ') + nombres;
        // The surname has 30 characters and the given names 27; with the space between them that
        // makes 58.
        QCOMPARE(nombre.size(), 58);
        // The subjects get materias ids, and slot 1 of the first course points to Materia 1's id.
        // Every slot gets cod 1A, the course code the grades screen is then driven through.
        const qint64 lengua = agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Materia 1")});
        agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Materia 3")});
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set cod = '1A', idmateria = ? where IdCurso = ? and "
                                               "ordenmat = 1"),
                                {QString::number(lengua), primero});
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set cod = '1A' where IdCurso = ?"), {primero});
        // Two students of 1A: the long name with legajo 1 and BRAVO Ana with legajo 2. nomcomp
        // carries the name followed by the course code.
        for (const auto& [legajo, a, n] : {std::tuple{1, apellido, nombres},
                                           std::tuple{2, QStringLiteral("BRAVO"), QStringLiteral("Ana")}})
            agregarFila(QStringLiteral("alumnos"),
                        {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                        {legajo, a, n, "Femenino", "1A", Primero, true, a + QLatin1Char(' ') + n + "   |   1A"});
        Module1::AnioActivoSistema = 2026;

        auto* notas = new Notas;
        notas->setAttribute(Qt::WA_DeleteOnClose);
        notas->resize(1366, 768);
        notas->show();
        ::elegir(notas, QStringLiteral("Combo1"), QStringLiteral("1A - ") + Primero);
        ::elegir(notas, QStringLiteral("Combo3"), QStringLiteral("Materia 1"));
        auto* g = control<QTableWidget>(notas, "MSFlexGrid1");
        // Rows are in name order, so BRAVO comes first.
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("BRAVO Ana"));
        // BRAVO gets 8, 8, 8 and the other student 6, 5, 4, typed from column 2 with Tab between
        // grades and Enter at the end. Promediar then gives nota7 8 and 5, 15 / 3 for the second.
        // Only BRAVO gets a nota10.
        clicEnCelda(g, 0, 2);
        teclear(QStringLiteral("8\t8\t8\n"));
        clicEnCelda(g, 1, 2);
        teclear(QStringLiteral("6\t5\t4\n"));
        // Yes is queued for the first message, so the save's confirmation is the second one
        // recorded.
        app->respuestas << QMessageBox::Yes;
        clic(notas, "Promediar");
        clic(notas, "BtonGuardar");
        QCOMPARE(app->textosMensajes().value(1), QStringLiteral("La Planilla se ha actualizado"));
        QCOMPARE(filasConsulta(QStringLiteral("select * from califanual order by legajo"), {},
                               {"nota1", "nota2", "nota3", "nota7", "nota10"}),
                 QList<QStringList>({{"6", "5", "4", "5", ""}, {"8", "8", "8", "8", "8"}}));
        // nota8, nota9 and nota10 are never typed, yet no row is left with any of them null.
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from califanual where nota10 is null or nota8 "
                                              "is null or nota9 is null"),
                               {}, {"n"}),
                 QList<QStringList>{{"0"}});
        notas->close();

        // Messages cleared so the print starts with none recorded.
        app->mensajes.clear();
        abrir();
        elegir(w, Primero);
        clic(w, "PrintFicha");
        QVERIFY(reporte());
        // Only legajo 1, who failed, gets a permit, with Materia 1 alone and no second December
        // subject.
        QCOMPARE(filasImpresion(QStringLiteral("select * from ImprFicha"), {"Nombre", "MateriaDic1", "MateriaDic2"}),
                 QList<QStringList>({{nombre, "Materia 1", ""}}));
        const QStringList planos = reporte()->documento().paginas.first().textosPlanos();
        // The page shows real data, not the empty-report text.
        QVERIFY(!planos.contains(QStringLiteral("Sin datos")));
        // The long name wraps onto a second line.
        QVERIFY2(planos.join(QLatin1Char(' ')).contains(QStringLiteral("Alumno/a: ") + nombre), qPrintable(planos.join('|')));
        QVERIFY(planos.contains(QStringLiteral("Materia 1")));
        for (const Informe::TextoEnPagina& t : reporte()->documento().paginas.first().textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
    }

    // A student with more December exams than a permit holds: a warning
    // names the student, the control sheet keeps every exam.
    void masDeDieciseisExamenesAvisa()
    {
        // One student with eighteen pending subjects, M1 to M18.
        for (int m = 1; m <= 18; ++m)
            notaPendiente(77, QStringLiteral("MUCHAS"), QString::number(m), QStringLiteral("M%1").arg(m));
        abrir();
        elegir(w, Primero);
        clic(w, "PrintFicha");
        // A single message, the warning, which must name the student.
        QCOMPARE(app->mensajes.size(), 1);
        QVERIFY(app->mensajes.first().texto.contains(QStringLiteral("MUCHAS Ana")));
        // All 18 exams reach ficha, while the permit's sixteenth December column holds M16.
        QCOMPARE(filasImpresion(QStringLiteral("select count(*) as n from ficha"), {"n"}), QList<QStringList>{{"18"}});
        QCOMPARE(filasImpresion(QStringLiteral("select MateriaDic16 from ImprFicha"), {"MateriaDic16"}),
                 QList<QStringList>{{"M16"}});
    }
};

KOLMO_TEST_MAIN(PruebasFichaExamen)

#include "tst_fichaexamen.moc"
