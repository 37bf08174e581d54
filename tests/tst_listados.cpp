/*
 * Drives the Listados screen through its widgets, one Qt Test slot per behaviour, and checks what
 * each action leaves behind. init builds a fresh temporary app and database before every slot and
 * seeds one section, courses 1A and 2B, subject slots and six students. Each slot opens the
 * screen, picks kinds, courses, orders and documents, clicks cells and buttons, and types keys. It
 * then compares widget state, the messages the app recorded, the alumnos rows, the print tables
 * reptit and Replistados and the rendered report pages. The helpers in the anonymous namespace
 * find controls by object name and read those results back; cleanup closes any report and deletes
 * the screen before the app.
 */
#include "support/EntradaReal.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/TeclasEnCelda.h"
#include "support/Ventanas.h"

#include "listados/Listados.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"
#include "common/report/ModeloPagina.h"
#include "common/frmReporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Course box entries as the screen lists them, code then description; elegir needs this exact text
// to pick a course.
const QString PrimeroA = QStringLiteral("1A - 1° Año A");
const QString SegundoB = QStringLiteral("2B - 2° Año B");
// Single-character cell texts the checklist shows: Tilde after a check cell is ticked, Vacia after
// that tick is clicked off again (see marcasYEditor).
const QString Tilde = QString(QChar(254));
const QString Vacia = QString(QChar(168));

// setCurrentIndex alone does not emit activated, which Qt only sends on user interaction, so the
// signal is emitted by hand to run the screen's reaction to a picked kind.
void elegirTipo(QWidget* w, int indice)
{
    auto* c = control<QComboBox>(w, "TipodeListados");
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

// Each preview row's texts after the picture and the hidden key: N°, name, ...
QList<QStringList> filas(QWidget* w, const QString& lista, int columnas)
{
    // Reads `columnas` texts from tree column 2 onward; with columnas 2 each row gives {N°, name},
    // with 4 it adds the two columns after the name.
    auto* l = control<QTreeWidget>(w, lista);
    QList<QStringList> resultado;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QStringList textos;
        for (int c = 2; c < 2 + columnas; ++c)
            textos << l->topLevelItem(i)->text(c);
        resultado << textos;
    }
    return resultado;
}

// Keeps element 1 of each two-text row, which is the name, in the order the preview shows.
QStringList nombres(QWidget* w, const QString& lista)
{
    QStringList resultado;
    for (const QStringList& f : filas(w, lista, 2))
        resultado << f.at(1);
    return resultado;
}

QTableWidget* grilla(QWidget* w)
{
    return control<QTableWidget>(w, "MSFlexGrid1");
}

QString celda(QWidget* w, int fila, int columna)
{
    // A cell never filled has no item, so it reads as an empty string, the same as a blank one.
    const QTableWidgetItem* item = grilla(w)->item(fila, columna);
    return item ? item->text() : QString();
}

// setCurrentCell does not emit cellClicked, and the screen toggles check cells on that signal, so
// the click is emitted here after moving the current cell.
void clicCelda(QWidget* w, int fila, int columna)
{
    QTableWidget* g = grilla(w);
    g->setCurrentCell(fila, columna);
    emit g->cellClicked(fila, columna);
}

// Types a document name through the floating editor and commits with Enter.
void tipear(QWidget* w, int fila, int columna, const QString& texto)
{
    // The first character goes to the grid, which opens the floating editor Text1 seeded with it;
    // the rest goes into that box. For "Partida de nacimiento", "P" reaches the grid and "artida
    // de nacimiento" the box, then Return commits.
    QTableWidget* g = grilla(w);
    g->setCurrentCell(fila, columna);
    QTest::keyClicks(g, texto.left(1));
    auto* caja = control<QLineEdit>(w, "Text1");
    QTest::keyClicks(caja, texto.mid(1));
    QTest::keyClick(caja, Qt::Key_Return);
}

// Ten fields for one student: each document name followed by its ok flag, so index 1 is docum1ok.
// The tests expect "1" for a ticked flag and "" for an unset one.
QList<QStringList> documentos(qint64 legajo)
{
    return filasConsulta(QStringLiteral("select * from alumnos where legajo = ?"), {legajo},
                         {"docum1", "docum1ok", "docum2", "docum2ok", "docum3", "docum3ok", "docum4", "docum4ok",
                          "docum5", "docum5ok"});
}

// The heading row of the print database, Dato0 to Dato10 inclusive; value(0) yields an empty list
// when the table has no row.
QStringList reptit()
{
    QStringList columnas;
    for (int i = 0; i <= 10; ++i)
        columnas << QStringLiteral("Dato%1").arg(i);
    return filasImpresion(QStringLiteral("select * from reptit"), columnas).value(0);
}

// First `columnas` columns of every Replistados row in rowid order, so the order compared is the
// order the print wrote.
QList<QStringList> replistados(int columnas)
{
    QStringList nombres;
    for (int i = 0; i < columnas; ++i)
        nombres << QStringLiteral("Col%1").arg(i);
    return filasImpresion(QStringLiteral("select * from Replistados order by rowid"), nombres);
}

// The open report screen, or null; the tests treat null as nothing printed.
frmReporte* reporte()
{
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

Listados* listados(QWidget* w)
{
    return qobject_cast<Listados*>(w);
}

// A rule runs under the text, across its box: something to write on when
// the value is blank.
bool conRenglon(const Informe::Pagina& pagina, const QString& texto)
{
    // For every text equal to `texto`, looks for a horizontal line at most 3 units below its
    // bottom that starts less than 30 units past its left edge and is at least 50 long. With a
    // text bottom of 100 and left of 40, a line at y 101 from x 45 to 120 counts; one at y 104
    // does not.
    for (const Informe::TextoEnPagina& t : pagina.textos) {
        if (t.texto != texto)
            continue;
        for (const Informe::LineaEnPagina& l : pagina.lineas) {
            const QLineF& r = l.linea;
            if (r.dy() == 0 && r.y1() >= t.rect.bottom() && r.y1() - t.rect.bottom() < 3
                && r.x1() < t.rect.left() + 30 && r.x2() - r.x1() >= 50)
                return true;
        }
    }
    return false;
}

// Marks all eleven heading columns "previo", so a later print shows which columns it overwrote and
// which it left as they were.
void escribirReptitPrevio()
{
    Recordset rs(Module1::BaseImpresion);
    rs.openTable(QStringLiteral("reptit"));
    // Edits the row the table opens on and writes every column from Dato0 through Dato10 before
    // the single update.
    rs.edit();
    for (int i = 0; i <= 10; ++i)
        rs.setField(QStringLiteral("Dato%1").arg(i), QStringLiteral("previo"));
    rs.update();
}

}

// Each private slot is one test case; init runs before it and cleanup after it, and a slot ending
// in _data supplies the rows for the slot of the same name.
class PruebasListados : public QObject {
    Q_OBJECT

private:
    // Owns the temporary application and its databases; it is reset only after the screen is gone.
    std::unique_ptr<AppTemporal> app;
    // A guarded pointer, so it reads null if the screen is destroyed, and cleanup then deletes
    // nothing.
    QPointer<Pantalla> w;
    // Row ids agregarFila returns for courses 1A and 2B, used as IdCurso of their subject slots.
    qint64 primero = 0;
    qint64 segundo = 0;

    // The course defaults to 1A and the DNI stays null unless given, as for students 103 to 105.
    void alumno(qint64 legajo, const QString& apellido, const QString& nombres, const QString& sexo, bool activo,
                const QString& curso = QStringLiteral("1A"), const QVariant& dni = QVariant())
    {
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "sexo", "activo", "curso", "dni"},
                    {legajo, apellido, nombres, sexo, activo, curso, dni});
    }

    void abrir()
    {
        w = Pantallas::crear(QStringLiteral("Listados"));
        QVERIFY(w);
        w->show();
    }

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        // The school year the prints show; impresionPorTipo expects "Ciclo lectivo: 2027".
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set anioactivo = 2027"));
        agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "nombreinstitucion"},
                    {QStringLiteral("Secundaria"), QStringLiteral("S"), QStringLiteral("Escuela Normal N° 1")});
        primero = agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion"},
                              {QStringLiteral("1A"), QStringLiteral("1° Año A"), QStringLiteral("Secundaria")});
        segundo = agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion"},
                              {QStringLiteral("2B"), QStringLiteral("2° Año B"), QStringLiteral("Secundaria")});
        // Four slots for 1A, ordenmat 1 to 4: slot 2 has no subject or teacher, and slots 1 and 4
        // share Matemática with different teachers, which materiasYDocente expects to see told
        // apart.
        const char* materias[] = {"Matemática", "", "Lengua", "Matemática"};
        const char* docentes[] = {"Prof. Ruiz", "", "Prof. Sosa", "Prof. Otro"};
        for (int i = 0; i < 4; ++i)
            agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion", "docente"},
                        {QStringLiteral("1A"), primero, i + 1, QString::fromUtf8(materias[i]),
                         QString::fromUtf8(docentes[i])});
        agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion", "docente"},
                    {QStringLiteral("2B"), segundo, 1, QStringLiteral("Historia"), QStringLiteral("Prof. Paz")});
        // 101 and 102 are active with DNI, 103 is inactive, 104 and 105 are active without DNI,
        // and 201 alone is in 2B.
        alumno(101, QStringLiteral("PEREZ"), QStringLiteral("Juan"), QStringLiteral("Masculino"), true,
               QStringLiteral("1A"), QStringLiteral("40111222"));
        alumno(102, QStringLiteral("ALVAREZ"), QStringLiteral("Ana"), QStringLiteral("Femenino"), true,
               QStringLiteral("1A"), QStringLiteral("41222333"));
        alumno(103, QStringLiteral("GOMEZ"), QStringLiteral("Luis"), QStringLiteral("Masculino"), false);
        alumno(104, QStringLiteral("BENITEZ"), QStringLiteral("Carla"), QStringLiteral("Femenino"), true);
        alumno(105, QStringLiteral("ZAPATA"), QStringLiteral("Eva"), QStringLiteral("Femenino"), true);
        alumno(201, QStringLiteral("OTRO"), QStringLiteral("Curso"), QStringLiteral("Masculino"), true,
               QStringLiteral("2B"));
    }

    // The report is closed and the screen deleted while the app still exists, then the app is
    // dropped, so no widget outlives the databases it reads.
    void cleanup()
    {
        if (frmReporte* r = reporte())
            r->close();
        delete w.data();
        app.reset();
    }

    // Every kind lists the chosen course's students in the chosen order,
    // numbered from 1; only the class list shows the DNI.
    void consultaPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<bool>("activos");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("esperados");
        const QString curso = QStringLiteral("ListaCurso");
        // Men first, active only: PEREZ Juan is the one active man, then the women alphabetically;
        // GOMEZ Luis is left out as inactive.
        QTest::newRow("varones primero, activos")
            << 0 << QStringLiteral("Varón - Mujer") << true << curso
            << QStringList{"PEREZ Juan", "ALVAREZ Ana", "BENITEZ Carla", "ZAPATA Eva"};
        // With inactive students included GOMEZ Luis joins the men, ahead of PEREZ by surname.
        QTest::newRow("varones primero, todos")
            << 0 << QStringLiteral("Varón - Mujer") << false << curso
            << QStringList{"GOMEZ Luis", "PEREZ Juan", "ALVAREZ Ana", "BENITEZ Carla", "ZAPATA Eva"};
        QTest::newRow("mujeres primero, notas")
            << 1 << QStringLiteral("Mujer - Varón") << true << QStringLiteral("ListaNotas")
            << QStringList{"ALVAREZ Ana", "BENITEZ Carla", "ZAPATA Eva", "PEREZ Juan"};
        QTest::newRow("alfabético, asistencia")
            << 3 << QStringLiteral("Alfabético") << false << QStringLiteral("ListAsis")
            << QStringList{"ALVAREZ Ana", "BENITEZ Carla", "GOMEZ Luis", "PEREZ Juan", "ZAPATA Eva"};
        // The lower-case text matches no order entry exactly, so the list falls back to
        // alphabetical, and inactive GOMEZ is still filtered out.
        QTest::newRow("minúsculas tipeadas son alfabético")
            << 4 << QStringLiteral("varón - mujer") << true << QStringLiteral("ListaNotas")
            << QStringList{"ALVAREZ Ana", "BENITEZ Carla", "PEREZ Juan", "ZAPATA Eva"};
        // Kind 5 with everyone: women first, then GOMEZ and PEREZ.
        QTest::newRow("anual por áreas")
            << 5 << QStringLiteral("Mujer - Varón") << false << QStringLiteral("ListaNotas")
            << QStringList{"ALVAREZ Ana", "BENITEZ Carla", "ZAPATA Eva", "GOMEZ Luis", "PEREZ Juan"};
    }

    void consultaPorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, orden);
        QFETCH(bool, activos);
        QFETCH(QString, lista);
        QFETCH(QStringList, esperados);
        abrir();
        // Kind 0 is the one the screen opens with, so only other kinds are picked.
        if (tipo != 0)
            elegirTipo(w, tipo);
        // Order and filter are set before the course; picking the course is what builds the list
        // with them.
        control<QComboBox>(w, "Combo2")->setCurrentText(orden);
        control<QCheckBox>(w, "SoloActivos")->setChecked(activos);
        QVERIFY(control(w, lista)->isVisible());
        elegir(w, "Combo1", PrimeroA);
        QCOMPARE(nombres(w, lista), esperados);
        const QList<QStringList> mostradas = filas(w, lista, 4);
        // The first shown column is the running number, 1 for the first row, 2 for the second and
        // so on.
        for (int i = 0; i < mostradas.size(); ++i)
            QCOMPARE(mostradas.at(i).at(0), QString::number(i + 1));
        // Only the course list carries the DNI. Its first row is PEREZ, with DNI, when active
        // students only are listed, and GOMEZ, without one, when everyone is; the second row's
        // fourth column is blank either way.
        if (lista == QLatin1String("ListaCurso")) {
            QCOMPARE(mostradas.first().at(2), activos ? QStringLiteral("40111222") : QString());
            QCOMPARE(mostradas.at(1).at(3), QString());
        } else {
            QCOMPARE(mostradas.first().at(2), QString());
        }
        // A new order only counts from the next pick.
        control<QComboBox>(w, "Combo2")->setCurrentText(QStringLiteral("Alfabético"));
        QCOMPARE(nombres(w, lista), esperados);
    }

    // The grade sheets offer the course's subjects, a subject of two slots
    // told apart by each one's teacher; a subject shows its slot's teacher,
    // which the sheet prints under the subject's own name, and another
    // course hides the teacher again.
    void materiasYDocente()
    {
        abrir();
        // The subject box stays hidden for the opening kind.
        QVERIFY(!control(w, "Combo3")->isVisible());
        elegirTipo(w, 1);
        QCOMPARE(control<QLabel>(w, "LbelTitulo")->text(), QStringLiteral("Planilla de Notas"));
        elegir(w, "Combo1", PrimeroA);
        auto* materias = control<QComboBox>(w, "Combo3");
        QVERIFY(materias->isVisible());
        // The subjects are offered but none is preselected.
        QCOMPARE(materias->currentIndex(), -1);
        QStringList ofrecidas;
        for (int i = 0; i < materias->count(); ++i)
            ofrecidas << materias->itemText(i);
        // The empty slot is left out; the two Matemática slots carry their teacher in parentheses,
        // while Lengua, unique, shows its plain name.
        QCOMPARE(ofrecidas, (QStringList{"Matemática (Prof. Ruiz)", "Lengua", "Matemática (Prof. Otro)"}));
        // The teacher field appears only once a subject is picked.
        QVERIFY(!control(w, "Docente")->isVisible());
        elegir(w, "Combo3", QStringLiteral("Lengua"));
        QVERIFY(control(w, "Docente")->isVisible());
        QCOMPARE(control<QLineEdit>(w, "Docente")->text(), QStringLiteral("Prof. Sosa"));
        elegir(w, "Combo3", QStringLiteral("Matemática (Prof. Otro)"));
        QCOMPARE(control<QLineEdit>(w, "Docente")->text(), QStringLiteral("Prof. Otro"));
        elegir(w, "Combo3", QStringLiteral("Matemática (Prof. Ruiz)"));
        QCOMPARE(control<QLineEdit>(w, "Docente")->text(), QStringLiteral("Prof. Ruiz"));
        // Otro's slot is picked last before printing, so the heading must carry that teacher, not
        // the one seen just before.
        elegir(w, "Combo3", QStringLiteral("Matemática (Prof. Otro)"));
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        // The heading holds the subject's own name without the parenthesis, and the teacher
        // separately.
        const QStringList encabezado = reptit();
        QVERIFY2(encabezado.contains(QStringLiteral("Matemática")) && encabezado.contains(QStringLiteral("Prof. Otro")),
                 qPrintable(encabezado.join(QLatin1Char('|'))));
        reporte()->close();
        // A new course resets the subject, hides and empties the teacher field and lists 2B's one
        // student.
        elegir(w, "Combo1", SegundoB);
        QVERIFY(!control(w, "Docente")->isVisible());
        QCOMPARE(control<QLineEdit>(w, "Docente")->text(), QString());
        QCOMPARE(nombres(w, "ListaNotas"), QStringList{"OTRO Curso"});
    }

    // Another kind empties the list and the course box; Cancelar goes back
    // to the opening state.
    void cambioDeTipoYCancelar()
    {
        abrir();
        elegir(w, "Combo1", PrimeroA);
        // A new kind clears the picked course; both courses stay on offer and the attendance list
        // starts empty.
        elegirTipo(w, 3);
        QCOMPARE(control<QComboBox>(w, "Combo1")->currentText(), QString());
        QCOMPARE(control<QComboBox>(w, "Combo1")->count(), 2);
        QVERIFY(control(w, "ListAsis")->isVisible());
        QVERIFY(!control(w, "ListaCurso")->isVisible());
        QCOMPARE(control<QTreeWidget>(w, "ListAsis")->topLevelItemCount(), 0);
        // Kind 2 shows the documentation frame instead of a list.
        elegirTipo(w, 2);
        QVERIFY(control(w, "FrameDocu")->isVisible());
        elegir(w, "Combo1", PrimeroA);
        // Command3 is the Cancelar button; it returns the title, the kind box and the course list
        // to the opening kind.
        clic(w, "Command3");
        QVERIFY(!control(w, "FrameDocu")->isVisible());
        QVERIFY(control(w, "ListaCurso")->isVisible());
        QCOMPARE(control<QLabel>(w, "LbelTitulo")->text(), QStringLiteral("Planilla por Curso"));
        QCOMPARE(control<QComboBox>(w, "TipodeListados")->currentText(), QStringLiteral("Por Curso (Con DNI)"));
        // The fifth kind entry has the double space after "Trim" in its text.
        QCOMPARE(control<QComboBox>(w, "TipodeListados")->itemText(4),
                 QStringLiteral("Planilla Notas Primaria Trim  (Todas las Areas)"));
    }

    // A kind typed into "Tipo de Listado" is read as a kind picked once Tab
    // or Enter confirms it, in any case and without accents: the screen
    // shows that kind and prints it. A text that names no kind is refused
    // naming the box, which shows the kind in effect again. Typed and not
    // confirmed, "Imprimir" reads it first, the course to choose anew.
    void tipoTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("tecla");  // empty: "Imprimir" clicked with the text still in the box
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("vista");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QString>("impreso");

        const QString porCurso = QStringLiteral("Por Curso (Con DNI)");
        const QString ninguna = QStringLiteral("No hay ninguna entrada \"%1\" en la lista de \"Tipo de Listado\". "
                                               "Elija una de la lista.");
        const struct {
            const char* tecleado;
            const char* mostrado;
            const char* vista;
            const char* titulo;
            const char* impreso;
        } tipos[] = {
            {"documentacion faltante", "Documentación Faltante", "FrameDocu", "Documentación Faltante", "DocAdeu"},
            {"DOCUMENTACIÓN FALTANTE", "Documentación Faltante", "FrameDocu", "Documentación Faltante", "DocAdeu"},
            {"formulario de asistencia", "Formulario de Asistencia", "ListAsis", "Formulario de Asistencia",
             "ListaAsistenc"},
            {"Planilla de Notas", "Planilla de Notas", "ListaNotas", "Planilla de Notas", "ListaCalific"},
            {"xyz", "Por Curso (Con DNI)", "ListaCurso", "Planilla Por Curso", "ListadosxCurso"},
            {"documentacion", "Por Curso (Con DNI)", "ListaCurso", "Planilla Por Curso", "ListadosxCurso"},
            {"", "Por Curso (Con DNI)", "ListaCurso", "Planilla Por Curso", "ListadosxCurso"},
        };
        for (const auto& t : tipos) {
            const QString tecleado = QString::fromUtf8(t.tecleado);
            // A row counts as taken unless it falls back to the opening kind. "documentacion" is
            // refused, though it starts a kind's name, because only a whole name matches; "xyz"
            // and the empty text are refused too.
            const bool tomado = QString::fromUtf8(t.mostrado) != porCurso;
            // An empty text gets its own message; any other refused text is named inside the
            // generic one.
            const QStringList rechazo{tecleado.isEmpty() ? QStringLiteral("Debe elegir el tipo de listado de la lista")
                                                         : ninguna.arg(tecleado)};
            // Every typed text is tried twice, confirmed once by Tab and once by Enter.
            for (const char* tecla : {"Tab", "Enter"}) {
                QTest::addRow("\"%s\", %s", t.tecleado, tecla)
                    << tecleado << QString::fromLatin1(tecla) << QString::fromUtf8(t.mostrado)
                    << QString::fromLatin1(t.vista) << QString::fromUtf8(t.titulo)
                    << (tomado ? QStringList() : rechazo) << QString::fromLatin1(t.impreso);
            }
            // One taken and one refused text are also tried unconfirmed with "Imprimir". Reading
            // the taken kind clears the course just picked, so the print stops at "Debe
            // seleccionar un curso"; the refused text stops at the refusal, and nothing is printed
            // in either case.
            if (tecleado == QLatin1String("documentacion faltante") || tecleado == QLatin1String("xyz"))
                QTest::addRow("\"%s\", Imprimir", t.tecleado)
                    << tecleado << QString() << QString::fromUtf8(t.mostrado) << QString::fromLatin1(t.vista)
                    << QString::fromUtf8(t.titulo)
                    << (tomado ? QStringList{QStringLiteral("Debe seleccionar un curso")} : rechazo) << QString();
        }
    }

    void tipoTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, tecla);
        QFETCH(QString, mostrado);
        QFETCH(QString, vista);
        QFETCH(QString, titulo);
        QFETCH(QStringList, mensajes);
        QFETCH(QString, impreso);
        // Cleared so a key from an earlier print cannot pass as this one.
        TipoReporte.clear();
        abrir();
        auto* tipo = control<QComboBox>(w, "TipodeListados");
        escribir(w, "TipodeListados", tecleado);
        // No key: the course is picked and "Imprimir" clicked while the typed text is still
        // unconfirmed in the box.
        if (tecla.isEmpty()) {
            elegir(w, "Combo1", PrimeroA);
            clicConMouse(w, "btonImprimir");
        } else {
            pulsar(tecla == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
            // A refusal gives the focus back to the box; a kind taken by Tab
            // goes on, by Enter stays.
            const bool rechazado = !mensajes.isEmpty();
            QCOMPARE(QApplication::focusWidget() == tipo, rechazado || tecla == QLatin1String("Enter"));
        }
        // Both the box text and the text of its current item must be the kind, so a refusal does
        // not leave the typed words on show.
        QCOMPARE(tipo->currentText(), mostrado);
        QCOMPARE(tipo->itemText(tipo->currentIndex()), mostrado);
        QCOMPARE(control<QLabel>(w, "LbelTitulo")->text(), titulo);
        // Exactly one of the four views is visible, the one the kind in effect uses.
        for (const char* lista : {"ListaCurso", "ListaNotas", "ListAsis", "FrameDocu"})
            QCOMPARE(control(w, QLatin1String(lista))->isVisible(), vista == QLatin1String(lista));
        QCOMPARE(app->textosMensajes(), mensajes);
        if (tecla.isEmpty()) {
            QVERIFY(!reporte());
            return;
        }
        // After a confirmed or refused text, a course and a print must give that kind's report key
        // and add no new message.
        elegir(w, "Combo1", PrimeroA);
        clicConMouse(w, "btonImprimir");
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, impreso);
        QCOMPARE(app->textosMensajes(), mensajes);
    }

    // A kind typed over a checklist with changes asks first, as a pick does:
    // Cancel keeps the checklist and its changes, No drops them and shows
    // the kind typed.
    void tipoTecleadoPreguntaAntes_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel);
        QTest::newRow("No") << int(QMessageBox::No);
    }

    void tipoTecleadoPreguntaAntes()
    {
        QFETCH(int, respuesta);
        abrir();
        // Kind 2 with a course, and one check cell ticked, so the checklist has unsaved changes
        // before the kind is typed.
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        clicCelda(w, 0, 3);
        // The queued answer is what the app gives to the unsaved-changes question the Tab
        // triggers.
        app->respuestas << QMessageBox::StandardButton(respuesta);
        escribir(w, "TipodeListados", QStringLiteral("planilla de notas"));
        pulsar(Qt::Key_Tab);
        QCOMPARE(app->textosMensajes(),
                 QStringList{"No se han guardado los cambios en la planilla.\r¿DESEA GUARDAR ANTES DE CAMBIAR LA "
                             "ELECCIÓN?"});
        // Cancel keeps the checklist, its tick and the modified flag; No shows the grade sheet and
        // clears the flag.
        const bool quedarse = respuesta == QMessageBox::Cancel;
        QCOMPARE(control(w, "FrameDocu")->isVisible(), quedarse);
        QCOMPARE(control(w, "ListaNotas")->isVisible(), !quedarse);
        QCOMPARE(listados(w)->PlanillaModificada, quedarse);
        if (quedarse)
            QCOMPARE(celda(w, 0, 3), Tilde);
        else
            QCOMPARE(control<QComboBox>(w, "TipodeListados")->currentText(), QStringLiteral("Planilla de Notas"));
        // Neither answer saves: the ticked flag of student 101 is still unset in the database.
        QCOMPARE(documentos(101).first().at(1), QString());
    }

    // A document typed into "En" is read by "Agregar" in any case and without
    // accents, whether Tab or Enter left it: its column is filled on every
    // row and the box shows the document's own name. A text that names none
    // is refused naming the box, and nothing is filled.
    void documentoTecleado_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<int>("documento");  // 1 to 5; 0 for none
        QTest::addColumn<QString>("mensaje");
        const QString ninguna =
            QStringLiteral("No hay ninguna entrada \"%1\" en la lista de \"En\". Elija una de la lista.");
        const struct {
            const char* tecleado;
            int documento;
        } documentos[] = {{"documentacion 2", 2}, {"DOCUMENTACIÓN 5", 5}, {"Documentacion 3", 3},
                          {"documentacion", 0},   {"xyz", 0},             {"", 0}};
        for (const auto& d : documentos) {
            const QString tecleado = QString::fromUtf8(d.tecleado);
            const QString mensaje = d.documento ? QString()
                                    : tecleado.isEmpty()
                                        ? QStringLiteral("Debe elegir de la lista la documentación a cargar")
                                        : ninguna.arg(tecleado);
            for (const char* tecla : {"Tab", "Enter"})
                QTest::addRow("\"%s\", %s", d.tecleado, tecla)
                    << tecleado << QString::fromLatin1(tecla) << d.documento << mensaje;
        }
    }

    void documentoTecleado()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, tecla);
        QFETCH(int, documento);
        QFETCH(QString, mensaje);
        abrir();
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        auto* caja = control<QComboBox>(w, "TipoDocu");
        escribir(w, "TipoDocu", tecleado);
        pulsar(tecla == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
        // Leaving the box keeps the typed text as typed and shows no message; the text is only
        // judged when "Agregar" is pressed.
        QCOMPARE(caja->currentText(), tecleado);
        QCOMPARE(app->textosMensajes(), QStringList());
        // Command1 is the "Agregar" button.
        clicConMouse(w, "Command1");
        QCOMPARE(app->textosMensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        // Document k occupies grid column 2k, its check in 2k+1: document 1 in column 2, document
        // 5 in column 10. Only the chosen document's column is filled, with "Apto Físico", on
        // every row.
        for (int k = 1; k <= 5; ++k) {
            for (int fila = 0; fila < grilla(w)->rowCount(); ++fila)
                QCOMPARE(celda(w, fila, 2 * k), k == documento ? QStringLiteral("Apto Físico") : QString());
        }
        QCOMPARE(listados(w)->PlanillaModificada, documento != 0);
        // A taken document shows its own name, e.g. "Documentacion 5" for the typed "DOCUMENTACIÓN
        // 5"; a refusal leaves the keyboard in the box.
        if (documento)
            QCOMPARE(caja->currentText(), QStringLiteral("Documentacion %1").arg(documento));
        else
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(caja));
    }

    // The checklist loads each student's documents, and a save after the
    // order and the filter changed still writes every row into its own
    // student, only the rows that changed, leaving other writers' work alone.
    void planillaIdaYVuelta()
    {
        // 102 starts with document 1 named "DNI" and ticked.
        Fila::modificarPor(Module1::BaseDatos, QStringLiteral("alumnos"), QStringLiteral("legajo"), qint64(102),
                           {{QStringLiteral("docum1"), QStringLiteral("DNI")}, {QStringLiteral("docum1ok"), true}});
        abrir();
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        // Active 1A students, men first: PEREZ, ALVAREZ, BENITEZ, ZAPATA.
        QCOMPARE(grilla(w)->rowCount(), 4);
        QCOMPARE(celda(w, 0, 0), QStringLiteral("PEREZ Juan"));
        QCOMPARE(celda(w, 0, 1), QStringLiteral("1A"));
        QCOMPARE(celda(w, 1, 2), QStringLiteral("DNI"));
        QCOMPARE(celda(w, 1, 3), Tilde);
        // An unticked check cell shows "q", and a document with no name shows blank.
        QCOMPARE(celda(w, 0, 3), QStringLiteral("q"));
        QCOMPARE(celda(w, 0, 2), QString());

        // Ticks PEREZ's document 1, then types document 2's name for BENITEZ on row 2.
        clicCelda(w, 0, 3);
        tipear(w, 2, 4, QStringLiteral("Partida de nacimiento"));
        // Order and filter change without picking the course again, so the grid rows stay as
        // loaded and must still map to their students on save.
        control<QComboBox>(w, "Combo2")->setCurrentText(QStringLiteral("Alfabético"));
        control<QCheckBox>(w, "SoloActivos")->setChecked(false);
        // Another workstation meanwhile.
        Fila::modificarPor(Module1::BaseDatos, QStringLiteral("alumnos"), QStringLiteral("legajo"), qint64(105),
                           {{QStringLiteral("docum5"), QStringLiteral("Externo")}});
        // Command2 is "Guardar Modificaciones".
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Se han guardado los Cambios"});
        QVERIFY(!listados(w)->PlanillaModificada);

        // Only the cells typed or ticked are written.
        QCOMPARE(documentos(101), (QList<QStringList>{{"", "1", "", "", "", "", "", "", "", ""}}));
        QCOMPARE(documentos(104),
                 (QList<QStringList>{{"", "", "Partida de nacimiento", "", "", "", "", "", "", ""}}));
        QCOMPARE(documentos(102), (QList<QStringList>{{"DNI", "1", "", "", "", "", "", "", "", ""}}));
        QCOMPARE(documentos(105), (QList<QStringList>{{"", "", "", "", "", "", "", "", "Externo", ""}}));
        // Inactive GOMEZ was never on the grid, so its row stays untouched.
        QCOMPARE(documentos(103), (QList<QStringList>{{"", "", "", "", "", "", "", "", "", ""}}));

        // Picking again reloads in the new order with everyone: ALVAREZ, BENITEZ, GOMEZ, PEREZ,
        // ZAPATA, so PEREZ moves to row 3 and ZAPATA's document 5 sits at row 4, column 10.
        elegir(w, "Combo1", PrimeroA);
        QCOMPARE(celda(w, 3, 0), QStringLiteral("PEREZ Juan"));
        QCOMPARE(celda(w, 3, 3), Tilde);
        QCOMPARE(celda(w, 1, 4), QStringLiteral("Partida de nacimiento"));
        QCOMPARE(celda(w, 4, 10), QStringLiteral("Externo"));
    }

    // A click toggles only a check cell: empty, ticked, the other empty box,
    // ticked again; the keyboard opens the editor on name cells only.
    void marcasYEditor()
    {
        abrir();
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        // Clicks on the name column and on a document-name column change nothing and leave the
        // flag clear.
        clicCelda(w, 0, 0);
        clicCelda(w, 0, 2);
        QVERIFY(!listados(w)->PlanillaModificada);
        QStringList vistas;
        for (int i = 0; i < 3; ++i) {
            clicCelda(w, 1, 5);
            vistas << celda(w, 1, 5);
        }
        QCOMPARE(vistas, (QStringList{Tilde, Vacia, Tilde}));
        QVERIFY(listados(w)->PlanillaModificada);
        // A double click on a document-name cell does not open the editor either.
        grilla(w)->setCurrentCell(1, 4);
        emit grilla(w)->cellDoubleClicked(1, 4);
        QVERIFY(!control(w, "Text1")->isVisible());

        // Cleared by hand so the next steps show whether a key marks the checklist.
        listados(w)->PlanillaModificada = false;
        grilla(w)->setCurrentCell(2, 7);
        // A key on a check cell is ignored: no editor, the cell keeps "q", the flag stays clear.
        QTest::keyClicks(grilla(w), QStringLiteral("x"));
        QVERIFY(!control(w, "Text1")->isVisible());
        QCOMPARE(celda(w, 2, 7), QStringLiteral("q"));
        QVERIFY(!listados(w)->PlanillaModificada);

        // A key on a document-name cell opens the editor seeded with that key.
        grilla(w)->setCurrentCell(2, 6);
        QTest::keyClicks(grilla(w), QStringLiteral("L"));
        QVERIFY(control(w, "Text1")->isVisible());
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QStringLiteral("L"));
        // Escape closes the editor and leaves the cell blank, yet the checklist stays marked as
        // modified.
        QTest::keyClick(control(w, "Text1"), Qt::Key_Escape);
        QCOMPARE(celda(w, 2, 6), QString());
        QVERIFY(listados(w)->PlanillaModificada);
    }

    // The documentation checklist of 1A: a document's name half typed, a key
    // of the grid's navigation set pressed by the X server's own keyboard,
    // the rest typed, Enter and "Guardar Modificaciones". The key stays in
    // the box or commits and moves the current cell with the keyboard on the
    // grid (never leaving Enter to the print button), so the rest is stored
    // in the box's document or in the new cell's, and nothing else.
    void teclasConLaCeldaAbierta_data() { TeclasEnCelda::filas(); }

    void teclasConLaCeldaAbierta()
    {
        QFETCH(int, tecla);
        // The row's integer is an index into the navigation keys TeclasEnCelda defines.
        const TeclasEnCelda::Tecla& t = TeclasEnCelda::navegacion().at(tecla);
        abrir();
        // The window is activated so keys sent through the X server reach it.
        activar(w);
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        QTableWidget* g = grilla(w);
        QCOMPARE(g->rowCount(), 4);
        // The five document-name columns, the only cells the editor opens on.
        const QList<int> editables{2, 4, 6, 8, 10};
        // Each grid cell as stored, through the student its grid row names.
        const auto guardadas = [&] {
            QHash<QString, QStringList> alumnos;
            for (const QStringList& f :
                 filasConsulta(QStringLiteral("select apellido || ' ' || nombres as nombre, * from alumnos"), {},
                               {"nombre", "docum1", "docum2", "docum3", "docum4", "docum5"}))
                alumnos.insert(f.first(), f.mid(1));
            return TeclasEnCelda::guardadas(g, editables, [&](int fila, int columna) {
                return alumnos.value(celda(w, fila, 0)).value(columna / 2 - 1);
            });
        };
        // Stored values before typing, so only the cells the typing changed are compared.
        const QStringList antes = guardadas();
        const TeclasEnCelda::Celda inicio{1, 2, editables};
        // Starts on row 1, column 2: "D" opens the editor, the navigation key is sent, then "NI"
        // follows.
        TeclasEnCelda::teclear(g, t, inicio, QStringLiteral("D"), QStringLiteral("NI"));
        // A failure inside the helper's own checks ends the test here, so the save does not pile
        // more failures on it.
        if (QTest::currentTestFailed())
            return;

        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Se han guardado los Cambios"});
        QVERIFY(!reporte());
        // The changed cells must be exactly those the key's behaviour predicts for the typed
        // halves.
        QCOMPARE(TeclasEnCelda::nuevas(antes, guardadas()),
                 TeclasEnCelda::esperadas(t, inicio, g->rowCount(), QStringLiteral("D"), QStringLiteral("NI")));
    }

    // A document's name typed into the checklist, its box left open or the
    // name committed to the grid, and "Imprimir" pressed with the mouse: the
    // print refuses a checklist not saved, and the keyboard is back where the
    // typing was, in the box with its text (open again) or on the grid. The
    // next letters go on there, and "Guardar Modificaciones" stores them.
    void impresionConLaPlanillaTecleada_data()
    {
        QTest::addColumn<bool>("abierta");
        QTest::newRow("en la caja") << true;
        QTest::newRow("en la grilla") << false;
    }

    void impresionConLaPlanillaTecleada()
    {
        QFETCH(bool, abierta);
        abrir();
        activar(w);
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        QTableWidget* g = grilla(w);
        auto* caja = control<QLineEdit>(w, "Text1");
        // A real mouse click on cell (1,2) and real typing, so focus moves as it would for a user.
        Real::clic(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
        Real::escribir(QStringLiteral("FOTO"));
        QTRY_COMPARE(caja->text(), QStringLiteral("FOTO"));
        // Without the box left open, Return commits "FOTO" to the grid, and the keyboard stays on
        // the grid.
        if (!abierta)
            Real::teclas(QStringLiteral("Return"));
        QWidget* tecleada = abierta ? static_cast<QWidget*>(caja) : g;
        QTRY_COMPARE(QApplication::focusWidget(), tecleada);
        // In the box, "COPIA" extends "FOTO"; on the grid, it opens a fresh editor on the same
        // cell and replaces it.
        const QString entero = abierta ? QStringLiteral("FOTOCOPIA") : QStringLiteral("COPIA");
        {
            // Answers the refusal box with Enter; the block bounds its life to this one print
            // attempt.
            ContestadorReal contestador(QStringLiteral("Enter"), true);
            Real::clic(control(w, "btonImprimir"));
            QVERIFY(contestado(contestador));
            QCOMPARE(contestador.textos(), QStringList{"Debe guardar los cambios hecho a la planilla para imprimir"});
            QVERIFY(!reporte());
            // After the refusal the keyboard is back where the typing was, and the box is open
            // only if it was before.
            QVERIFY2(deVueltaEn(tecleada), qPrintable(nombreDelFoco()));
            QCOMPARE(caja->isVisible(), abierta);
            Real::escribir(QStringLiteral("COPIA"));
            QTRY_COMPARE(caja->text(), entero);
            Real::teclas(QStringLiteral("Return"));
            QTRY_COMPARE(celda(w, 1, 2), entero);
        }
        app->atenderMensajes();
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Se han guardado los Cambios"});
        // The student on row 1, found by the name shown, must hold the whole typed name as
        // document 1.
        QCOMPARE(filasConsulta(QStringLiteral("select docum1 from alumnos where apellido || ' ' || nombres = ?"),
                               {celda(w, 1, 0)}, {"docum1"}),
                 (QList<QStringList>{{entero}}));
    }

    // Mass fill and save wait for a course and reach only the rows on show.
    void masivaAcotadaALaPlanilla()
    {
        // A third course with no section and no students.
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {QStringLiteral("3C"), QStringLiteral("3° Año C")});
        abrir();
        elegirTipo(w, 2);
        // Fill and save stay disabled until a course is picked.
        QVERIFY(!control(w, "Command1")->isEnabled());
        QVERIFY(!control(w, "Command2")->isEnabled());
        elegir(w, "Combo1", PrimeroA);
        QVERIFY(control(w, "Command1")->isEnabled());
        // Filling document 3 writes its name in column 6 of every row and leaves the check in
        // column 7 unticked as "q".
        elegir(w, "TipoDocu", QStringLiteral("Documentacion 3"));
        clic(w, "Command1");
        for (int fila = 0; fila < 4; ++fila) {
            QCOMPARE(celda(w, fila, 6), QStringLiteral("Apto Físico"));
            QCOMPARE(celda(w, fila, 7), QStringLiteral("q"));
        }
        QVERIFY(listados(w)->PlanillaModificada);
        // An unknown document is refused, though another text waits in TextDocu: document 1 stays
        // blank and the earlier fill stays.
        control<QComboBox>(w, "TipoDocu")->setCurrentText(QStringLiteral("Otra cosa"));
        control<QLineEdit>(w, "TextDocu")->setText(QStringLiteral("Vacuna"));
        clic(w, "Command1");
        QCOMPARE(app->textosMensajes(),
                 QStringList{"No hay ninguna entrada \"Otra cosa\" en la lista de \"En\". Elija una de la lista."});
        QCOMPARE(celda(w, 0, 2), QString());
        QCOMPARE(celda(w, 0, 6), QStringLiteral("Apto Físico"));
        elegir(w, "TipoDocu", QStringLiteral("Documentacion 1"));

        // Choosing the kind again, the typed documents dropped, leaves the
        // grid with no course: nothing to fill or save.
        app->respuestas << QMessageBox::No;
        elegirTipo(w, 2);
        // Cleared so the last comparison sees only the save's message.
        app->mensajes.clear();
        QVERIFY(!control(w, "Command1")->isEnabled());
        QVERIFY(!control(w, "Command2")->isEnabled());
        // 3C lists no one, so the grid is empty.
        elegir(w, "Combo1", QStringLiteral("3C - 3° Año C"));
        QCOMPARE(grilla(w)->rowCount(), 0);
        // With no rows, fill writes nothing and save still reports success, leaving 101 untouched.
        clic(w, "Command1");
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Se han guardado los Cambios"});
        QCOMPARE(documentos(101), (QList<QStringList>{{"", "", "", "", "", "", "", "", "", ""}}));
    }

    // A refused save writes nothing, says so and keeps the changes marked.
    void guardarFallidoConservaCambios()
    {
        // Any update of student 105 aborts with the given text.
        Module1::BaseDatos.exec(QStringLiteral("create trigger bloqueo before update on alumnos when old.legajo = 105 "
                                               "begin select raise(abort, 'registro bloqueado'); end"));
        abrir();
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        // Ticks PEREZ (101) and, on row 3, ZAPATA (105), whose update the trigger aborts.
        clicCelda(w, 0, 3);
        clicCelda(w, 3, 3);
        clic(w, "Command2");
        // One message carrying the database's error text.
        QCOMPARE(app->mensajes.size(), 1);
        QVERIFY(app->mensajes.first().texto.contains(QStringLiteral("registro bloqueado")));
        QVERIFY(listados(w)->PlanillaModificada);
        // PEREZ's tick is not stored either, and the unsaved changes still block the print.
        QCOMPARE(documentos(101).first().at(1), QString());
        clic(w, "btonImprimir");
        QCOMPARE(app->textosMensajes().last(), QStringLiteral("Debe guardar los cambios hecho a la planilla para imprimir"));
        QVERIFY(!reporte());
    }

    // Each kind copies the list on show into Replistados and writes its own
    // heading columns, leaving the others as earlier prints left them.
    void impresionPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QList<QStringList>>("lineas");
        QTest::addColumn<QStringList>("encabezado");
        // Heading columns 0 to 3: course entry, course code, section and institution.
        const QStringList comun{"1A - 1° Año A", "1A", "Secundaria", "Escuela Normal N° 1"};
        // The student rows followed by two blank rows, as these kinds write them.
        const QList<QStringList> notas{{"1", "PEREZ Juan", ""},    {"2", "ALVAREZ Ana", ""},
                                       {"3", "BENITEZ Carla", ""}, {"4", "ZAPATA Eva", ""},
                                       {"", "", ""},               {"", "", ""}};
        const QString calificaciones = QStringLiteral("Planilla de Calificaciones");
        // The course list writes title and four rows with DNI and leaves heading columns 5 to 7 as
        // "previo".
        QTest::newRow("curso") << 0 << QStringLiteral("ListadosxCurso")
                               << QList<QStringList>{{"1", "PEREZ Juan", "40111222"},
                                                     {"2", "ALVAREZ Ana", "41222333"},
                                                     {"3", "BENITEZ Carla", ""},
                                                     {"4", "ZAPATA Eva", ""}}
                               << comun + QStringList{"Planilla de Curso", "previo", "previo", "previo"};
        QTest::newRow("notas") << 1 << QStringLiteral("ListaCalific") << notas
                               << comun + QStringList{calificaciones, "Lengua", "Prof. Sosa", "previo"};
        // Attendance leaves the course code and the subject and teacher columns blank rather than
        // "previo".
        QTest::newRow("asistencia") << 3 << QStringLiteral("ListaAsistenc") << notas
                                    << QStringList{"1A - 1° Año A", "", "Secundaria", "Escuela Normal N° 1",
                                                   "Planilla de Asistencia", "", "", "previo"};
        QTest::newRow("primaria trimestral") << 4 << QStringLiteral("ListaCalificArea") << notas
                                             << comun + QStringList{calificaciones, "Lengua", "Prof. Sosa", "previo"};
        QTest::newRow("primaria anual") << 5 << QStringLiteral("ListaCalificPr") << notas
                                        << comun + QStringList{calificaciones, "Lengua", "Prof. Sosa", "previo"};
    }

    void impresionPorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, clave);
        QFETCH(QList<QStringList>, lineas);
        QFETCH(QStringList, encabezado);
        // Marks all heading columns "previo" before the print.
        escribirReptitPrevio();
        abrir();
        if (tipo != 0)
            elegirTipo(w, tipo);
        elegir(w, "Combo1", PrimeroA);
        // Grade sheets 1, 4 and 5 need a subject; attendance and the course list do not.
        if (tipo != 0 && tipo != 3)
            elegir(w, "Combo3", QStringLiteral("Lengua"));
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, clave);
        QCOMPARE(replistados(3), lineas);
        // Only the first eight heading columns are compared.
        QCOMPARE(reptit().mid(0, 8), encabezado);
        const Informe::Documento& documento = reporte()->documento();
        // The report's problem list must be empty, or its entries are printed with the failure.
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        QVERIFY(documento.paginas.first().textosPlanos().contains(QStringLiteral("ZAPATA Eva")));
        // The school year is known: it is printed, not left to write in.
        QVERIFY(documento.paginas.first().textosPlanos().contains(QStringLiteral("Ciclo lectivo: 2027")));
        if (clave == QStringLiteral("ListaCalific"))
            QVERIFY(conRenglon(documento.paginas.first(), QStringLiteral("Asignatura: Lengua")));
        // "Imprimir" is disabled while the report is open and enabled again once it closes.
        QVERIFY(!control(w, "btonImprimir")->isEnabled());
        reporte()->close();
        QVERIFY(control(w, "btonImprimir")->isEnabled());
    }

    // The missing-documentation list copies every checklist row with its
    // marks, numbered from 1, whatever cell is current.
    void impresionDocumentacion()
    {
        escribirReptitPrevio();
        // 102 has document 1 "DNI" ticked and document 2 "Vacunas" unticked.
        Fila::modificarPor(Module1::BaseDatos, QStringLiteral("alumnos"), QStringLiteral("legajo"), qint64(102),
                           {{QStringLiteral("docum1"), QStringLiteral("DNI")}, {QStringLiteral("docum1ok"), true},
                            {QStringLiteral("docum2"), QStringLiteral("Vacunas")}});
        abrir();
        elegirTipo(w, 2);
        elegir(w, "Combo1", PrimeroA);
        // One unsaved tick, BENITEZ's document 1, makes the print refuse.
        clicCelda(w, 2, 3);
        clic(w, "btonImprimir");
        QCOMPARE(app->textosMensajes(), QStringList{"Debe guardar los cambios hecho a la planilla para imprimir"});
        QVERIFY(!reporte());
        clic(w, "Command2");
        // After saving, the current cell is moved to show the copy does not depend on it.
        grilla(w)->setCurrentCell(1, 4);
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, QStringLiteral("DocAdeu"));
        // N°, name, course, then five name and check pairs: 13 columns.
        const QList<QStringList> filas = replistados(13);
        QCOMPARE(filas.size(), 4);
        QCOMPARE(filas.at(1), (QStringList{"2", "ALVAREZ Ana", "1A", "DNI", Tilde, "Vacunas", "q", "", "q", "", "q",
                                           "", "q"}));
        QCOMPARE(filas.at(2).mid(0, 5), (QStringList{"3", "BENITEZ Carla", "1A", "", Tilde}));
        QCOMPARE(reptit().mid(0, 7), (QStringList{"1A - 1° Año A", "", "Secundaria", "Escuela Normal N° 1",
                                                  "Documentación Adeudada a la Fecha", "", "previo"}));
        // Drawn as boxes, ticked where the document was handed in.
        const Informe::Pagina& pagina = reporte()->documento().paginas.first();
        // Four students times five documents give 20 boxes; ALVAREZ's and BENITEZ's document 1 are
        // the two ticked.
        QCOMPARE(pagina.marcas.size(), 20);
        int marcadas = 0;
        for (const Informe::MarcaEnPagina& m : pagina.marcas)
            marcadas += m.marcada ? 1 : 0;
        QCOMPARE(marcadas, 2);
    }

    // Without a course nothing is printed and nothing is touched.
    void impresionSinCurso()
    {
        // An earlier Replistados row and report key, both of which must survive.
        Module1::BaseImpresion.exec(QStringLiteral("insert into Replistados (Col1) values ('anterior')"));
        TipoReporte = QStringLiteral("Anterior");
        abrir();
        // Picking the kind after the course clears the course again, so the print has none.
        elegir(w, "Combo1", PrimeroA);
        elegirTipo(w, 1);
        clic(w, "btonImprimir");
        QCOMPARE(app->mensajes.size(), 1);
        QCOMPARE(app->mensajes.first().texto, QStringLiteral("Debe seleccionar un curso"));
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención!"));
        QVERIFY(control(w, "btonImprimir")->isEnabled());
        QCOMPARE(TipoReporte, QStringLiteral("Anterior"));
        // The earlier row is all Replistados holds, its first column blank.
        QCOMPARE(replistados(2), (QList<QStringList>{{"", "anterior"}}));
    }

    // Long lists flow over several pages, each with the heading and the
    // column captions, nothing clipped, the last student included.
    void listasEnVariasHojas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("archivo");
        QTest::newRow("curso") << 0 << QStringLiteral("Planilla de Curso") << QStringLiteral("ListadosxCurso");
        QTest::newRow("notas") << 1 << QStringLiteral("Planilla de Calificaciones") << QStringLiteral("ListaCaliF");
        QTest::newRow("documentación") << 2 << QStringLiteral("Documentación Adeudada a la Fecha")
                                       << QStringLiteral("DocumAd");
        QTest::newRow("asistencia") << 3 << QStringLiteral("Planilla de Asistencia") << QStringLiteral("ListaAsistenc");
        QTest::newRow("trimestral") << 4 << QStringLiteral("Planilla de Calificaciones") << QStringLiteral("ListaCaliFTr");
        QTest::newRow("anual") << 5 << QStringLiteral("Planilla de Calificaciones") << QStringLiteral("ListaCaliFPr");
    }

    void listasEnVariasHojas()
    {
        QFETCH(int, tipo);
        QFETCH(QString, titulo);
        QFETCH(QString, archivo);
        // 60 more students in 2B, 61 with OTRO. Surnames run ALUMNO00 to ALUMNO59 and DNI pads i
        // to six digits after "45", so i 7 gives 45000007.
        for (int i = 0; i < 60; ++i)
            alumno(3000 + i, QStringLiteral("ALUMNO%1 CON UN APELLIDO COMPUESTO").arg(i, 2, 10, QLatin1Char('0')),
                   QStringLiteral("María de los Ángeles"), QStringLiteral("Femenino"), true, QStringLiteral("2B"),
                   QStringLiteral("45%1").arg(i, 6, 10, QLatin1Char('0')));
        abrir();
        if (tipo != 0)
            elegirTipo(w, tipo);
        elegir(w, "Combo1", SegundoB);
        // Only the plain grade sheet is given a subject here.
        if (tipo == 1)
            elegir(w, "Combo3", QStringLiteral("Historia"));
        clic(w, "btonImprimir");
        QVERIFY(reporte());
        const Informe::Documento& documento = reporte()->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        QVERIFY(documento.paginas.size() >= 2);
        QStringList todos;
        for (const Informe::Pagina& pagina : documento.paginas) {
            const QStringList planos = pagina.textosPlanos();
            todos << planos;
            QVERIFY(planos.contains(titulo));
            QVERIFY(planos.contains(QStringLiteral("Escuela Normal N° 1")));
            // The name column's caption is either of these, depending on the kind.
            QVERIFY(planos.contains(QStringLiteral("Apellido y Nombre")) || planos.contains(QStringLiteral("Alumno/a")));
            // A null clip rectangle means the text was drawn whole.
            for (const Informe::TextoEnPagina& t : pagina.textos)
                QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        }
        // A long name may wrap onto two lines of its cell.
        QVERIFY(todos.join(QLatin1Char(' ')).contains(QStringLiteral("ALUMNO59 CON UN APELLIDO COMPUESTO María de los Ángeles")));
        // When KOLMO_PDF names a directory, each kind's report is saved there as a PDF named after
        // its row.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            reporte()->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QLatin1Char('/') + archivo + QStringLiteral(".pdf"));
    }
};

// Expands to the program's main function, running this class's slots.
KOLMO_TEST_MAIN(PruebasListados)

#include "tst_listados.moc"
