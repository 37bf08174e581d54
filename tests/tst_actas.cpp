/*
 * Tests the exam-sheet screen in OtrosForm. Course (Combo3), subject (Combo5) and period (Combo6)
 * pick one sheet, Combo9 holds the condition and Combo8 the listing order. The sheet's students
 * are read from table actasv into the tree ListaVolante, with their count in TotalActa. The
 * helpers write catalogue, actasv and califanual rows straight into the database, and read back
 * actasv, the print table impracta in BaseImpresion, and the open frmReporte's document. init
 * builds a new AppTemporal and form for each test, and cleanup closes any report and deletes the
 * form before dropping the AppTemporal. The tests cover the combo cascade, ordering, deletion,
 * generation from annual grades and printing.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/OtrosForm.h"
#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "common/frmReporte.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace {

// These names serve both as cursos.descrip and as the DescCurso written into actasv and
// califanual, so the sheet's course filter matches the rows the helpers add.
const QString Primero = QStringLiteral("1° Año A");
const QString Segundo = QStringLiteral("2° Año B");

QStringList entradas(QWidget* w, const QString& combo)
{
    // Every item of the combo is listed in order, showing what a previous choice loaded into it.
    auto* c = control<QComboBox>(w, combo);
    QStringList textos;
    for (int i = 0; i < c->count(); ++i)
        textos << c->itemText(i);
    return textos;
}

// The list as shown: order number, name and DNI of each row.
QList<QStringList> lista(QWidget* w)
{
    auto* l = control<QTreeWidget>(w, "ListaVolante");
    QList<QStringList> filas;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        filas << filaLista(l->topLevelItem(i)).mid(2);
    return filas;
}

QStringList nombres(QWidget* w)
{
    QStringList n;
    // The name is the second of the three fields kept by lista.
    for (const QStringList& f : lista(w))
        n << f.at(1);
    return n;
}

QString total(QWidget* w)
{
    return control<QLineEdit>(w, "TotalActa")->text();
}

qint64 enActa(const QString& nombre, const QString& sexo, const QString& condicion = QStringLiteral("Regular"),
              const QString& materia = QStringLiteral("1"), const QString& curso = Primero, qint64 legajo = 0)
{
    // A legajo of 0 takes the next number from this counter. The counter is static, so it runs on
    // across all tests from 101 and rows made without a legajo never share one.
    static qint64 siguiente = 100;
    // The first word is taken as the surname: "ALVAREZ Ines" gives dni "DNI ALVAREZ", apellido
    // "ALVAREZ" and nombres "Ines".
    const QStringList partes = nombre.split(QLatin1Char(' '));
    // The return value is whatever agregarFila returns; generacionReemplazaLaHoja compares it with
    // the row's idacta.
    return agregarFila(QStringLiteral("actasv"),
                       {"legajo", "nomcompl", "dni", "idmateria", "asignatura", "condicion", "DescCurso", "sexo",
                        "apellido", "nombres"},
                       {legajo ? legajo : ++siguiente, nombre, QStringLiteral("DNI ") + partes.first(), materia,
                        QStringLiteral("Matemática"), condicion, curso, sexo, partes.first(), partes.mid(1).join(' ')});
}

void notaAnual(qint64 legajo, const QString& apellido, const QString& promedio, const QString& tercero,
               const QString& materia = QStringLiteral("1"), const QVariant& egreso = QVariant())
{
    // The average goes to nota7 and the third-term mark to nota3. The dni is legajo times 1000, so
    // legajo 1 gives "1000", and nombres is always "Ana". A non-null egreso date fills
    // cfechaegreso.
    agregarFila(QStringLiteral("califanual"),
                {"legajo", "apellido", "nombres", "nomcompl", "curso", "DescCurso", "codmateria", "dni", "sexo", "nota3",
                 "nota7", "cfechaegreso"},
                {legajo, apellido, QStringLiteral("Ana"), apellido + QStringLiteral(" Ana"), QStringLiteral("1A"),
                 Primero, materia, QString::number(legajo * 1000), QStringLiteral("Femenino"), tercero, promedio,
                 egreso});
}

QList<QStringList> hoja(const QString& condicion = QStringLiteral("Regular"))
{
    // Every column comes back as text, including curso, which enActa never sets.
    return filasConsulta(QStringLiteral("select * from actasv where condicion = ? order by legajo"), {condicion},
                         {"legajo", "nomcompl", "dni", "idmateria", "asignatura", "condicion", "curso", "DescCurso",
                          "sexo", "apellido", "nombres"});
}

// The print table, in the order its rows were written.
QList<QStringList> impresas()
{
    Recordset rs(Module1::BaseImpresion);
    // Ordering by rowid gives the order the rows were inserted in, which is the order the report
    // wrote them.
    rs.openQuery(QStringLiteral("select * from impracta order by rowid"));
    QList<QStringList> filas;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fila;
        for (const char* c : {"id", "ApellidoYNombre", "DNI", "Asignatura", "Condicion", "DescCurso", "Periodo",
                              "FechaExamen"})
            fila << rs.field(QLatin1String(c)).toText();
        filas << fila;
    }
    return filas;
}

frmReporte* reporte()
{
    // Returns the open frmReporte, or null when there is none; cleanup relies on the null to skip
    // closing.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

}

class PruebasActas : public QObject {
    Q_OBJECT

private:
    // The unique_ptr lets init build a new AppTemporal for each test and cleanup drop it after the
    // form is gone.
    std::unique_ptr<AppTemporal> app;
    // A QPointer reads null if the form was destroyed elsewhere, and deleting null does nothing,
    // so cleanup never deletes twice.
    QPointer<OtrosForm> w;

    // Course, subject and period of the sheet, as the user picks them.
    void mostrarHoja(const QString& materia = QStringLiteral("Matemática"), const QString& curso = Primero)
    {
        // The order matters: each choice resets the combos after it, so choosing the course last
        // would clear the subject and period.
        elegir(w, "Combo3", curso);
        elegir(w, "Combo5", materia);
        elegir(w, "Combo6", QStringLiteral("Diciembre"));
    }

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", Primero});
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"2B", Segundo});
        agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Matemática")});
        agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Historia")});
        // These are the course's subject slots in asignamat. The empty slots are not offered as
        // subjects, and 2B has only an empty one, so its subject list stays empty. "Taller" has an
        // id but no materias row.
        const struct {
            const char* curso;
            int orden;
            const char* asignacion;
            const char* id;
        } ranuras[] = {{"1° Año A", 1, "Matemática", "1"}, {"1° Año A", 2, "", ""}, {"1° Año A", 3, "Historia", "2"},
                     {"1° Año A", 4, "Taller", "9"},    {"2° Año B", 1, "", ""}};
        for (const auto& s : ranuras)
            agregarFila(QStringLiteral("asignamat"), {"descrip", "ordenmat", "asignacion", "idmateria"},
                        {QString::fromUtf8(s.curso), s.orden, QString::fromUtf8(s.asignacion), QLatin1String(s.id)});
        w = new OtrosForm;
        w->show();
        // Every test starts after this toolbar click.
        clic(w, "Toolbar1(2)");
    }

    void cleanup()
    {
        if (frmReporte* r = reporte())
            r->close();
        // The form is deleted before the AppTemporal is reset.
        delete w.data();
        app.reset();
    }

    // Course, then subject, then period: each choice resets what follows it.
    void cascada()
    {
        QCOMPARE(entradas(w, "Combo3"), (QStringList{Primero, Segundo}));
        elegir(w, "Combo3", Segundo);
        QCOMPARE(control<QComboBox>(w, "Combo5")->count(), 0);
        elegir(w, "Combo3", Primero);
        QCOMPARE(entradas(w, "Combo5"), (QStringList{"Matemática", "Historia", "Taller"}));
        QCOMPARE(entradas(w, "Combo6"), (QStringList{"Diciembre", "Febrero/Marzo", "Julio", "Otro"}));
        // The period list is fixed and starts with nothing chosen.
        QCOMPARE(control<QComboBox>(w, "Combo6")->currentIndex(), -1);

        enActa(QStringLiteral("PEREZ Juan"), QStringLiteral("Masculino"));
        mostrarHoja();
        // Matemática's idmateria "1" comes from its asignamat slot.
        QCOMPARE(w->IdMateriaActa, QStringLiteral("1"));
        QCOMPARE(total(w), QStringLiteral("1"));
        elegir(w, "Combo5", QStringLiteral("Historia"));
        QCOMPARE(lista(w).size(), 0);
        QCOMPARE(total(w), QStringLiteral("0"));
        // Changing the subject clears the period choice as well as the list.
        QCOMPARE(control<QComboBox>(w, "Combo6")->currentText(), QString());

        // Another condition goes back before the course.
        mostrarHoja();
        // A new condition clears the course choice but keeps its items, and empties the subject
        // list.
        elegir(w, "Combo9", QStringLiteral("No Regular"));
        QCOMPARE(control<QComboBox>(w, "Combo3")->currentIndex(), -1);
        QCOMPARE(entradas(w, "Combo3"), (QStringList{Primero, Segundo}));
        QCOMPARE(control<QComboBox>(w, "Combo5")->count(), 0);
        QCOMPARE(lista(w).size(), 0);
        QVERIFY(app->mensajes.isEmpty());
    }

    void periodoSinCursoOMateria()
    {
        // The first choice has no course and gives the first message. The third has a course but
        // no subject and gives the second. The period text is kept both times.
        elegir(w, "Combo6", QStringLiteral("Julio"));
        elegir(w, "Combo3", Primero);
        elegir(w, "Combo6", QStringLiteral("Julio"));
        QCOMPARE(app->textosMensajes(), (QStringList{"Debe seleccionar el curso para realizar el acta",
                                                     "Debe seleccionar la Asigntura para realizar el acta"}));
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(control<QComboBox>(w, "Combo6")->currentText(), QStringLiteral("Julio"));
    }

    // A subject the catalogue lacks is said once and leaves no sheet on show.
    void materiaFueraDelCatalogo()
    {
        elegir(w, "Combo3", Primero);
        elegir(w, "Combo5", QStringLiteral("Taller"));
        // "Taller" is offered from asignamat but has no materias row, so it brings one message
        // naming it and leaves IdMateriaActa empty.
        elegir(w, "Combo6", QStringLiteral("Otro"));
        QCOMPARE(app->mensajes.size(), 1);
        QVERIFY(app->mensajes.first().texto.contains(QStringLiteral("Taller")));
        QVERIFY(w->IdMateriaActa.isEmpty());
        app->mensajes.clear();
        // With no subject id, "Agregar" refuses with a message instead of opening BuscaAlum.
        clic(w, "AgregaAlum");
        QCOMPARE(app->mensajes.size(), 1);
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
    }

    void orden_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QStringList>("esperado");
        const QStringList varones{"BRAVO Luis", "PEREZ Juan", "ALVAREZ Eva", "ALVAREZ Ines", "SOSA Ana"};
        // Males come first, then females, each group alphabetical: BRAVO before PEREZ, then
        // ALVAREZ Eva, ALVAREZ Ines, SOSA.
        QTest::newRow("varon - mujer") << "Varón - Mujer" << varones;
        QTest::newRow("mujer - varon") << "Mujer - Varón"
                                       << QStringList{"ALVAREZ Eva", "ALVAREZ Ines", "SOSA Ana", "BRAVO Luis",
                                                      "PEREZ Juan"};
        const QStringList alfabetico{"ALVAREZ Eva", "ALVAREZ Ines", "BRAVO Luis", "PEREZ Juan", "SOSA Ana"};
        QTest::newRow("alfabetico") << "Alfabético" << alfabetico;
        // The order text must match exactly; the lowercase spelling falls back to alphabetical.
        QTest::newRow("escrito a mano") << "varón - mujer" << alfabetico;
    }

    // Numbered 1 to n in the order shown, with the count beside.
    void orden()
    {
        QFETCH(QString, orden);
        QFETCH(QStringList, esperado);
        for (const char* f : {"SOSA Ana", "ALVAREZ Ines", "ALVAREZ Eva"})
            enActa(QString::fromUtf8(f), QStringLiteral("Femenino"));
        for (const char* m : {"PEREZ Juan", "BRAVO Luis"})
            enActa(QString::fromUtf8(m), QStringLiteral("Masculino"));
        // These two rows belong to another course and another condition, so the count of five
        // proves they are filtered out.
        enActa(QStringLiteral("OTRO Curso"), QStringLiteral("Masculino"), QStringLiteral("Regular"),
               QStringLiteral("1"), Segundo);
        enActa(QStringLiteral("OTRA Condicion"), QStringLiteral("Masculino"), QStringLiteral("No Regular"));
        auto* combo8 = control<QComboBox>(w, "Combo8");
        // setEditText only sets the typed text, as a user would type it; no item is chosen.
        combo8->setEditText(orden);
        mostrarHoja();
        QCOMPARE(nombres(w), esperado);
        QStringList numeros;
        for (const QStringList& f : lista(w))
            numeros << f.first();
        QCOMPARE(numeros, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(total(w), QStringLiteral("5"));
        // The DNI follows from enActa: a first name of "BRAVO Luis" gives "DNI BRAVO".
        QCOMPARE(lista(w).first().at(2), QStringLiteral("DNI ") + esperado.first().section(' ', 0, 0));
    }

    // Two students of one name keep on the sheet the order they were put on
    // it in, whatever their legajos, as the grade rows they came from do.
    void homonimosEnElOrdenEscrito()
    {
        const QStringList columnas{"legajo", "nomcompl", "dni", "idmateria", "asignatura", "condicion", "DescCurso",
                                   "sexo", "apellido", "nombres"};
        // Legajo 900 is written before 100, so a list ordered by legajo would swap the two DNIs.
        for (const auto& [legajo, dni] : {std::pair{900, "30111222"}, std::pair{100, "41222333"}})
            agregarFila(QStringLiteral("actasv"), columnas,
                        {legajo, QStringLiteral("PEREZ Ana"), QLatin1String(dni), QStringLiteral("1"),
                         QStringLiteral("Matemática"), QStringLiteral("Regular"), Primero,
                         QStringLiteral("Femenino"), QStringLiteral("PEREZ"), QStringLiteral("Ana")});
        mostrarHoja();
        QCOMPARE(lista(w), (QList<QStringList>{{"1", "PEREZ Ana", "30111222"}, {"2", "PEREZ Ana", "41222333"}}));
    }

    void eliminarUno()
    {
        enActa(QStringLiteral("ALVAREZ Eva"), QStringLiteral("Femenino"));
        enActa(QStringLiteral("BRAVO Luis"), QStringLiteral("Masculino"));
        mostrarHoja();
        auto* l = control<QTreeWidget>(w, "ListaVolante");
        // In the default order the male BRAVO comes first, so row 1 is ALVAREZ Eva, as the
        // question shows.
        l->setCurrentItem(l->topLevelItem(1));
        // The queued answer is given to the next question, so No leaves both rows in actasv.
        app->respuestas << QMessageBox::No;
        clic(w, "EliminaActa");
        QCOMPARE(app->textosMensajes(), QStringList{"¿ESTA SEGURO DE ELIMINAR el ALUMNO: \n\nALVAREZ Eva ?"});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(hoja().size(), 2);

        app->mensajes.clear();
        app->respuestas << QMessageBox::Yes;
        clic(w, "EliminaActa");
        QCOMPARE(app->textosMensajes().last(), QStringLiteral("El Alumno se ha eliminado del Acta"));
        // The confirmation after deleting has an empty title, unlike the question.
        QCOMPARE(app->mensajes.last().titulo, QStringLiteral(""));
        QCOMPARE(nombres(w), QStringList{"BRAVO Luis"});
        QCOMPARE(hoja().size(), 1);
    }

    void eliminarSinAlumnos_data()
    {
        QTest::addColumn<QString>("boton");
        // Both buttons check for an empty sheet first, with the same message.
        QTest::newRow("uno") << "EliminaActa";
        QTest::newRow("todos") << "BorrarTodos";
    }

    void eliminarSinAlumnos()
    {
        QFETCH(QString, boton);
        mostrarHoja();
        clic(w, boton);
        QCOMPARE(app->textosMensajes(), QStringList{"No existen Alumnos para eliminar"});
    }

    // The sheet goes whole; the other sheets of the course and subject stay,
    // even when the condition typed holds a pattern character.
    void eliminarTodos()
    {
        enActa(QStringLiteral("ALVAREZ Eva"), QStringLiteral("Femenino"));
        enActa(QStringLiteral("BRAVO Luis"), QStringLiteral("Masculino"));
        enActa(QStringLiteral("SOSA Ana"), QStringLiteral("Femenino"), QStringLiteral("No Regular"));
        enActa(QStringLiteral("RIOS Ana"), QStringLiteral("Femenino"), QStringLiteral("Regular"), QStringLiteral("2"));
        // A "%" condition would match every condition as a LIKE pattern. It shows no rows and
        // BorrarTodos finds nothing to delete, so the condition is taken literally.
        control<QComboBox>(w, "Combo9")->setEditText(QStringLiteral("%"));
        mostrarHoja();
        QCOMPARE(lista(w).size(), 0);
        clic(w, "BorrarTodos");
        QCOMPARE(app->textosMensajes(), QStringList{"No existen Alumnos para eliminar"});

        app->mensajes.clear();
        control<QComboBox>(w, "Combo9")->setEditText(QStringLiteral("Regular"));
        mostrarHoja();
        app->respuestas << QMessageBox::Yes;
        clic(w, "BorrarTodos");
        QCOMPARE(app->textosMensajes(),
                 (QStringList{"¿ESTA SEGURO DE ELIMINAR TODOS LOS\nALUMNOS DEL ACTA DE LA ASIGNATURA: \nMatemática ?",
                              "Los Alumnos se han Eliminado del Acta"}));
        QCOMPARE(lista(w).size(), 0);
        QCOMPARE(total(w), QStringLiteral("0"));
        // Only the Regular Matemática sheet goes: SOSA is No Regular and RIOS has subject id 2, so
        // both remain.
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"nomcompl"}),
                 (QList<QStringList>{{"SOSA Ana"}, {"RIOS Ana"}}));
    }

    void agregarPideLaHojaEntera_data()
    {
        QTest::addColumn<QString>("curso");
        QTest::addColumn<QString>("materia");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin periodo") << Primero << "Matemática" << false
                                     << "Debe seleleccionar el Período de Exámenes";
        // Here a period is chosen with no course or subject, and the course is asked for first.
        QTest::newRow("sin curso") << "" << "" << true << "Debe seleccionar el curso para realizar el acta";
    }

    void agregarPideLaHojaEntera()
    {
        QFETCH(QString, curso);
        QFETCH(QString, materia);
        QFETCH(bool, periodo);
        QFETCH(QString, mensaje);
        if (!curso.isEmpty())
            elegir(w, "Combo3", curso);
        if (!materia.isEmpty())
            elegir(w, "Combo5", materia);
        if (periodo)
            elegir(w, "Combo6", QStringLiteral("Julio"));
        // Messages from the choices are dropped so that only the click's message is compared.
        app->mensajes.clear();
        clic(w, "AgregaAlum");
        QCOMPARE(app->textosMensajes(), QStringList{mensaje});
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
    }

    // "Agregar" hands the sheet's subject id to the chooser.
    void agregarAbreElSelector()
    {
        mostrarHoja(QStringLiteral("Historia"));
        clic(w, "AgregaAlum");
        QWidget* selector = pantalla(QStringLiteral("BuscaAlum"));
        QVERIFY(selector);
        // The selector's CMV box gets Historia's idmateria, "2", from asignamat.
        QCOMPARE(control<QLineEdit>(selector, "CMV")->text(), QStringLiteral("2"));
        selector->close();
    }

    void generacion_data()
    {
        QTest::addColumn<QString>("promedio");
        QTest::addColumn<QString>("tercero");
        QTest::addColumn<bool>("enActa");
        // A student goes on the sheet when the average is below 7 (6,51 and 6,99) or the
        // third-term mark is below 4. A comma or a point both work.
        QTest::newRow("6,51 con coma") << "6,51" << "8" << true;
        QTest::newRow("6.51 con punto") << "6.51" << "8" << true;
        QTest::newRow("6,99") << "6,99" << "9" << true;
        QTest::newRow("7 aprobado") << "7" << "4" << false;
        QTest::newRow("7,5 aprobado") << "7,5" << "4" << false;
        QTest::newRow("tercero 3") << "8" << "3" << true;
        // The row names show the rounding of the third-term mark: 3,5 goes to 4 and passes, while
        // 2,5 goes to 2 and fails.
        QTest::newRow("tercero 3,5 va a 4") << "8" << "3,5" << false;
        QTest::newRow("tercero 2.5 va a 2") << "8" << "2.5" << true;
        // An empty or non-numeric third-term mark puts the student on the sheet.
        QTest::newRow("tercero vacío") << "8" << "" << true;
        QTest::newRow("tercero en letras") << "8" << "ausente" << true;
        // An average of 0,5, 0 or empty keeps the student off whatever the third-term mark.
        QTest::newRow("promedio 0,5") << "0,5" << "2" << false;
        QTest::newRow("promedio vacío") << "" << "2" << false;
        QTest::newRow("promedio 1") << "1" << "9" << true;
        QTest::newRow("promedio 0") << "0" << "2" << false;
        QTest::newRow("promedio 10 con tercero 3") << "10" << "3" << true;
        QTest::newRow("promedio 11 aprobado") << "11" << "4" << false;
        // An average above 10 is not refused: 11,00 with a third-term mark of 3 still puts the
        // student on.
        QTest::newRow("promedio 11,00 con tercero 3") << "11,00" << "3" << true;
        QTest::newRow("tercero 0") << "8" << "0" << true;
        QTest::newRow("tercero 1") << "8" << "1" << true;
        QTest::newRow("tercero 10") << "8" << "10" << false;
        QTest::newRow("tercero 11") << "8" << "11" << false;
        // Blanks around the average are ignored, so " 5 " reads as 5.
        QTest::newRow("promedio con blancos") << " 5 " << "9" << true;
    }

    void generacion()
    {
        QFETCH(QString, promedio);
        QFETCH(QString, tercero);
        QFETCH(bool, enActa);
        notaAnual(1, QStringLiteral("GOMEZ"), promedio, tercero);
        mostrarHoja();
        // The queued Yes answers the question about replacing the sheet.
        app->respuestas << QMessageBox::Yes;
        clic(w, "GeneraActa");
        QCOMPARE(app->textosMensajes(),
                 QStringList{"¿Desea ELIMINAR los alumnos del período\nde la asignatura: Matemática\n y REEMPLAZARLOS "
                             "por los Datos de la Calificación Anual Actual?"});
        QCOMPARE(hoja().size(), enActa ? 1 : 0);
        QCOMPARE(total(w), enActa ? QStringLiteral("1") : QStringLiteral("0"));
        if (enActa)
            QCOMPARE(hoja().first(), (QStringList{"1", "GOMEZ Ana", "1000", "1", "Matemática", "Regular", "1A", Primero,
                                                  "Femenino", "GOMEZ", "Ana"}));
    }

    // The sheet is rebuilt from the grades: its old rows go, the students
    // who left and the other sheets stay as they are.
    void generacionReemplazaLaHoja()
    {
        enActa(QStringLiteral("VIEJO Alumno"), QStringLiteral("Masculino"));
        // The No Regular row is another sheet, and the test later checks it keeps its own idacta.
        const qint64 otra = enActa(QStringLiteral("SOSA Ana"), QStringLiteral("Femenino"), QStringLiteral("No Regular"));
        notaAnual(1, QStringLiteral("GOMEZ"), QStringLiteral("4"), QStringLiteral("4"));
        // This student has an egreso date and is left off the rebuilt sheet.
        notaAnual(2, QStringLiteral("EGRESADO"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("1"),
                  QDate(2026, 5, 1));
        // This grade belongs to subject 2, so the Matemática sheet ignores it.
        notaAnual(3, QStringLiteral("HISTORIA"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("2"));
        // Two grade rows of one student: the student sits once.
        notaAnual(4, QStringLiteral("DOBLE"), QStringLiteral("5"), QStringLiteral("5"));
        notaAnual(4, QStringLiteral("DOBLE"), QStringLiteral("5"), QStringLiteral("5"));
        mostrarHoja();
        app->respuestas << QMessageBox::Yes;
        clic(w, "GeneraActa");
        QCOMPARE(nombres(w), (QStringList{"DOBLE Ana", "GOMEZ Ana"}));
        QCOMPARE(filasConsulta(QStringLiteral("select idacta from actasv where condicion = 'No Regular'"), {},
                               {"idacta"}),
                 QList<QStringList>{{QString::number(otra)}});
        // Only the replace question is shown; no message follows a successful rebuild.
        QCOMPARE(app->mensajes.size(), 1);
    }

    void generacionRespondiendoNo()
    {
        enActa(QStringLiteral("VIEJO Alumno"), QStringLiteral("Masculino"));
        notaAnual(1, QStringLiteral("GOMEZ"), QStringLiteral("4"), QStringLiteral("4"));
        mostrarHoja();
        // Answering No leaves the old sheet in both the list and the table.
        app->respuestas << QMessageBox::No;
        clic(w, "GeneraActa");
        QCOMPARE(nombres(w), QStringList{"VIEJO Alumno"});
        QCOMPARE(hoja().size(), 1);
    }

    void generacionChequeos()
    {
        elegir(w, "Combo3", Primero);
        elegir(w, "Combo5", QStringLiteral("Matemática"));
        clic(w, "GeneraActa");
        // A course and subject with no period are refused before any question is asked.
        QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar un Período para hacer acta"});
    }

    // A failure part-way leaves the sheet as it was, and says why.
    void generacionFallidaNoToca()
    {
        enActa(QStringLiteral("VIEJO Alumno"), QStringLiteral("Masculino"));
        notaAnual(1, QStringLiteral("GOMEZ"), QStringLiteral("4"), QStringLiteral("4"));
        notaAnual(2, QStringLiteral("FALLA"), QStringLiteral("4"), QStringLiteral("4"));
        // The trigger aborts the insert for legajo 2 only. GOMEZ, legajo 1, can be inserted first,
        // so an unchanged table shows the whole replace was undone together.
        Module1::BaseDatos.exec(QStringLiteral("create trigger falla before insert on actasv when new.legajo = 2 "
                                               "begin select raise(abort, 'disco lleno'); end"));
        mostrarHoja();
        app->respuestas << QMessageBox::Yes;
        clic(w, "GeneraActa");
        // Two messages appear: the replace question, then the failure carrying the database's
        // text.
        QCOMPARE(app->mensajes.size(), 2);
        QVERIFY(app->mensajes.last().texto.contains(QStringLiteral("disco lleno")));
        QCOMPARE(nombres(w), QStringList{"VIEJO Alumno"});
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"nomcompl"}), QList<QStringList>{{"VIEJO Alumno"}});
    }

    void imprimirChequeos()
    {
        // With a course but no subject, printing is refused and no report opens.
        elegir(w, "Combo3", Primero);
        clic(w, "ImprimeActa");
        QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar una Asignatura para imprimir Acta"});
        QVERIFY(!reporte());
    }

    // One row per listed student in the list's order, each repeating what
    // the screen shows; a second print leaves only its own rows.
    void imprimir()
    {
        enActa(QStringLiteral("ALVAREZ Eva"), QStringLiteral("Femenino"));
        enActa(QStringLiteral("BRAVO Luis"), QStringLiteral("Masculino"));
        // This row has subject id 2 while its asignatura text is still Matemática, so it is
        // filtered by id and not by text.
        enActa(QStringLiteral("OTRA Materia"), QStringLiteral("Masculino"), QStringLiteral("Regular"),
               QStringLiteral("2"));
        // The chosen date reaches both impracta and the page as "9 de Diciembre de 2026".
        control<QDateEdit>(w, "DTPicker1")->setDate(QDate(2026, 12, 9));
        mostrarHoja();
        clic(w, "ImprimeActa");
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, QStringLiteral("ActasVolante"));
        // The print button stays disabled while the report is open and comes back once the report
        // closes.
        QVERIFY(!control(w, "ImprimeActa")->isEnabled());
        // The rows are numbered 1 and 2 in the list's default order, which puts the male BRAVO
        // first.
        QCOMPARE(impresas(), (QList<QStringList>{
                                 {"1", "BRAVO Luis", "DNI BRAVO", "Matemática", "Regular", Primero, "Diciembre",
                                  "9 de Diciembre de 2026"},
                                 {"2", "ALVAREZ Eva", "DNI ALVAREZ", "Matemática", "Regular", Primero, "Diciembre",
                                  "9 de Diciembre de 2026"}}));
        const Informe::Documento& doc = reporte()->documento();
        QVERIFY(doc.problemas.isEmpty());
        QCOMPARE(doc.paginas.size(), 1);
        // The page's texts are joined with '|' so the test can search for substrings and compare
        // their positions.
        const QString impreso = doc.paginas.first().textosPlanos().join(QLatin1Char('|'));
        for (const char* t : {"ACTA VOLANTE DE EXAMEN", "Asignatura: Matemática", "Curso: 1° Año A",
                              "Condición: Regular", "Turno/Período: Diciembre", "Fecha: 9 de Diciembre de 2026",
                              "BRAVO Luis", "Total de alumnos: 2", "TRIBUNAL EXAMINADOR", "Presidente"})
            QVERIFY2(impreso.contains(QString::fromUtf8(t)), t);
        QVERIFY(impreso.indexOf(QStringLiteral("BRAVO Luis")) < impreso.indexOf(QStringLiteral("ALVAREZ Eva")));
        reporte()->close();
        QVERIFY(control(w, "ImprimeActa")->isEnabled());

        // The second print is for Historia (id 2): impracta then holds only OTRA Materia, so the
        // first print's rows were removed.
        elegir(w, "Combo5", QStringLiteral("Historia"));
        elegir(w, "Combo6", QStringLiteral("Julio"));
        clic(w, "ImprimeActa");
        QCOMPARE(impresas().size(), 1);
        QCOMPARE(impresas().first().at(1), QStringLiteral("OTRA Materia"));
    }

    // An empty sheet still prints its headings.
    void imprimirHojaVacia()
    {
        mostrarHoja();
        clic(w, "ImprimeActa");
        QVERIFY(reporte());
        // The report opens even with no rows in impracta, and the page still shows its title and
        // "Sin datos".
        QCOMPARE(impresas().size(), 0);
        const QStringList textos = reporte()->documento().paginas.first().textosPlanos();
        QVERIFY(textos.contains(QStringLiteral("Sin datos")));
        QVERIFY(textos.contains(QStringLiteral("ACTA VOLANTE DE EXAMEN")));
    }
};

KOLMO_TEST_MAIN(PruebasActas)
#include "tst_actas.moc"
