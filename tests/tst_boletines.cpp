/*
 * Drives the Notas screen's report-card print from end to end and checks what it leaves behind:
 * the print table impboletin, read back row by row, and the laid-out document of the report window
 * that opens. Escuela seeds the courses, subject slots and students that every data test starts
 * from, and curso, slot, alumno and notas add single rows to it. abrir and panel build the screen
 * and walk it to the print section, imprimir sets the kind and model and presses print, and
 * ventana and cerrarVentana find or close the report window. marcarTablaVieja plants a marker row
 * so a test can prove a refused print left the table alone.
 */
#include "support/Fixture.h"
#include "support/Ventanas.h"
#include "support/PantallaLista.h"

#include "boletines/TablasBoletines.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/Pantalla.h"
#include "notas/Notas.h"
#include "common/frmReporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

// Kind texts that imprimir types into the editable Combo5; the clave cases show the exact accented
// spelling matters, since a lower-case copy of Completo is refused.
const QString Completo = QStringLiteral("Boletín Completo del Período");
const QString Frente = QStringLiteral("Lado FRENTE");
const QString SoloNotas = QStringLiteral("Sólo Notas del Período");
// Model texts that imprimir looks up in Combo6 with findText, so they must match a listed item
// exactly.
const QString Modelo1 = QStringLiteral("Modelo 1 POLIMODAL");
const QString Modelo2 = QStringLiteral("Modelo 2 SECUNDARIA");
const QString Modelo3 = QStringLiteral("Modelo 3 SECUNDARIA");
// Expected refusal for a course with no slot flagged Bolet; validaciones reaches it with 4B, whose
// only slot is off the card.
const QString SinMaterias = QStringLiteral(
    "No hay materias asignadas para el BOLETÍN de este curso. Si quiere Imprimirlo primero debe ir a 'Configuración', "
    "seleccione el curso, presionar ASIGNAR MATERIAS y luego marcar en 'Boletines' las asignaturas que quiera mostrar "
    "en el presente documento.");
// Expected for any kind text outside the accepted ones; clave expects it under the title
// "Información del Sistema", with the table already written but no report opened.
const QString OtroTipo =
    QStringLiteral("Deberá Seleccionar por el momento sólo 'Boletin Completo del Período' o 'Lado FRENTE'");

// anio and identif are the first and second characters of the code, so "3A" gives "3" and "A";
// ranuras and porAlumno read these back as columns 175 and 176 for the printed course.
void curso(const QString& cod, const QString& descrip)
{
    agregarFila(QStringLiteral("cursos"), {"cod", "anio", "identif", "descrip", "nombreseccion", "modalidad"},
                {cod, cod.left(1), cod.mid(1, 1), descrip, "Secundaria", "Ciencias Naturales"});
}

// Slot orden of the course; printed on the report card when bolet is set.
QString slot(const QString& cod, int orden, const QString& materia, bool bolet)
{
    // The subject id is 700 plus the order, so slot 5 gets "705". dieciseis relies on this when it
    // writes grades for "720" and "721" directly. Ids repeat across courses, so 3A's and 4B's
    // first slots share "701".
    const QString id = QString::number(700 + orden);
    // The abbreviation is the first three letters upper-cased: "Lengua" gives "LEN" and "Materia
    // 20" gives "MAT". The print places it fifth in the subject's slot, after the three trimester
    // grades.
    agregarFila(QStringLiteral("asignamat"),
                {"cod", "anio", "identif", "nombreseccion", "modalidad", "ordenmat", "asignacion", "abrevboletin",
                 "Bolet", "idmateria"},
                {cod, cod.left(1), cod.mid(1, 1), "Secundaria", "Ciencias Naturales", orden, materia,
                 materia.left(3).toUpper(), bolet, id});
    return id;
}

// dni is the legajo times 1000, so legajo 11 prints "11000" in column DNI and on the Tapa1 cover.
// nomcomp joins surname, names and course code.
void alumno(int legajo, const QString& apellido, const QString& nombres, const QString& sexo, const QString& cod,
            bool activo = true)
{
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "dni", "nomcomp"},
                {legajo, apellido, nombres, sexo, cod, cod, activo, QString::number(legajo * 1000),
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral("   |   ") + cod});
}

// One grade row: the three trimesters, average, December, March, definitive.
void notas(int legajo, const QString& idMateria, const QString& materia, const QStringList& valores,
           const QString& cod = QStringLiteral("3A"), const QString& anio = QStringLiteral("2024"))
{
    // valores must hold the seven grade texts in the order nota1, nota2, nota3, nota7, nota8,
    // nota9, nota10. They are spliced between the six fixed values and the year, so every position
    // depends on that count.
    agregarFila(QStringLiteral("califanual"),
                {"legajo", "nomcompl", "curso", "DescCurso", "codmateria", "asignatura", "nota1", "nota2", "nota3",
                 "nota7", "nota8", "nota9", "nota10", "AnioActivo"},
                QVariantList{legajo, "", cod, cod, idMateria, materia} + QVariantList(valores.begin(), valores.end())
                    + QVariantList{anio});
}

// Course 3A: slots 2, 5 and 9 on the report card, 1 and 3 not; four students,
// one of them inactive. Course 4B has no report-card subject.
struct Escuela {
    // Subject ids returned by slot for 3A; musica's slot is left off the card, so its grades
    // should never print.
    QString lengua, historia, biologia, musica;

    Escuela()
    {
        // Both courses exist, but only 3A has report-card subjects until a test sets Bolet on 4B.
        curso(QStringLiteral("3A"), QStringLiteral("Tercero A"));
        curso(QStringLiteral("4B"), QStringLiteral("Cuarto B"));
        musica = slot(QStringLiteral("3A"), 1, QStringLiteral("Música"), false);
        lengua = slot(QStringLiteral("3A"), 2, QStringLiteral("Lengua"), true);
        slot(QStringLiteral("3A"), 3, QStringLiteral("Taller"), false);
        historia = slot(QStringLiteral("3A"), 5, QStringLiteral("Historia"), true);
        biologia = slot(QStringLiteral("3A"), 9, QStringLiteral("Biología"), true);
        slot(QStringLiteral("4B"), 1, QStringLiteral("Lengua"), false);
        // Only 11, 12 and 13 are active in 3A. By surname the order is ABAD (12), BRAVO (11),
        // CASAS (13), which is why most tests expect 12, 11, 13 and find Ana at row index 1.
        alumno(11, QStringLiteral("BRAVO"), QStringLiteral("Ana"), QStringLiteral("Femenino"), QStringLiteral("3A"));
        alumno(12, QStringLiteral("ABAD"), QStringLiteral("Luis"), QStringLiteral("Masculino"), QStringLiteral("3A"));
        alumno(13, QStringLiteral("CASAS"), QStringLiteral("Eva"), QStringLiteral("Femenino"), QStringLiteral("3A"));
        // The inactive 3A student shows up only when SoloActivos is cleared, as in ordenes.
        alumno(14, QStringLiteral("DIAZ"), QStringLiteral("Juan"), QStringLiteral("Masculino"), QStringLiteral("3A"),
               false);
        // The only 4B student is inactive, so 4B prints no rows in cursoVacio. porAlumno prints
        // him through the chooser instead.
        alumno(21, QStringLiteral("ROJAS"), QStringLiteral("Teo"), QStringLiteral("Masculino"), QStringLiteral("4B"),
               false);
        // The active year the print writes to AnioActivo and shows as "Ciclo Lectivo 2024". In
        // ranuras, grade rows of another year are ignored, and the CursoEscolar box does not
        // change this year.
        Module1::AnioActivoSistema = 2024;
    }
};

// Calls fijarSinEspera(true) before the screen is built, so the setting holds from construction
// on, then activates the screen and hands it to the caller.
Notas* abrir()
{
    Pantallas::fijarSinEspera(true);
    auto* w = new Notas;
    activar(w);
    return w;
}

// The print panel with report cards for a course and period; the kind and
// model given, the kind typed as the box allows.
Notas* panel(const QString& cod = QStringLiteral("3A"), const QString& periodo = QStringLiteral("1° Trimestre"))
{
    Notas* w = abrir();
    // The menu item and then BtonBoletines choose the print section and the report-card document;
    // validaciones shows that printing before BtonBoletines is refused with the "BOLETINES o
    // CALIFICADORES" message.
    clic(w, QStringLiteral("MenuNotas(7)"));
    clic(w, QStringLiteral("BtonBoletines"));
    // The combo item is code plus description, and only 3A and 4B are known here; any other code
    // would be paired with 4B's description.
    elegir(w, QStringLiteral("Combo1"), cod + (cod == QLatin1String("3A") ? " - Tercero A" : " - Cuarto B"));
    // An empty period leaves Combo4 unchosen, which validaciones shows is refused with focus on
    // Combo4.
    if (!periodo.isEmpty())
        elegir(w, QStringLiteral("Combo4"), periodo);
    return w;
}

void imprimir(Notas* w, const QString& tipo, const QString& modelo)
{
    // The edit text is set rather than an item chosen, so any text reaches the print unchanged;
    // the "en blanco" and "escrito" cases in clave depend on this.
    control<QComboBox>(w, QStringLiteral("Combo5"))->setEditText(tipo);
    auto* modelos = control<QComboBox>(w, QStringLiteral("Combo6"));
    // findText returns -1 for an unlisted model, which would leave Combo6 with no selection.
    modelos->setCurrentIndex(modelos->findText(modelo));
    clic(w, QStringLiteral("btonImprimir"));
}

frmReporte* ventana()
{
    // Null when no report window is open; tests use this both to check whether a print opened a
    // document and to reach that document.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

void cerrarVentana()
{
    // Closing matters: clave shows btonImprimir stays disabled while the report window is open and
    // becomes enabled again once it closes.
    if (frmReporte* v = ventana())
        v->close();
}

// Every row of impboletin, column by column.
QList<QVariantList> filasImp()
{
    QList<QVariantList> filas;
    // Reads the print database BaseImpresion, not BaseDatos, where the seed rows go.
    Recordset rs(Module1::BaseImpresion);
    // Ordering by rowid returns rows in the order the print inserted them, so row order is the
    // student order that ordenes and clave compare.
    for (rs.openQuery(QStringLiteral("select * from impboletin order by rowid")); !rs.eof(); rs.moveNext()) {
        QVariantList f;
        for (int c = 0; c < rs.fieldCount(); ++c)
            f << rs.field(c).value();
        filas << f;
    }
    return filas;
}

QStringList textos(const QVariantList& fila, int desde, int cuantos)
{
    QStringList t;
    for (int c = desde; c < desde + cuantos; ++c)
        t << (fila.at(c).isNull() ? QStringLiteral("<null>") : fila.at(c).toString());
    return t;
}

QList<int> legajos()
{
    QList<int> l;
    // Column 0 is Legajo, as columnas checks. toInt cannot hold legajoLargo's value, so that test
    // reads the column with toLongLong itself.
    for (const QVariantList& f : filasImp())
        l << f.at(0).toInt();
    return l;
}

void marcarTablaVieja()
{
    // Leaves exactly one row, with legajo 999. If legajos() still returns {999} after a print, the
    // print neither cleared nor wrote the table.
    Module1::BaseImpresion.exec(QStringLiteral("DELETE FROM impboletin"));
    Module1::BaseImpresion.exec(QStringLiteral("INSERT INTO impboletin (Legajo, Apellido) VALUES (999, 'VIEJA')"));
}

// The rectangle of the first text on the page that equals texto.
QRectF lugar(const Informe::Pagina& p, const QString& texto)
{
    // Returns the first match only. An absent text gives a default rectangle, whose centre is the
    // origin.
    for (const Informe::TextoEnPagina& t : p.textos)
        if (t.texto == texto)
            return t.rect;
    return {};
}

}

// Each slot builds its own AppTemporal and seed data, so no test sees rows another test wrote.
class PruebasBoletines : public QObject {
    Q_OBJECT

private slots:
    // The print table keeps the stored layout; the sixteenth subject's
    // definitive grade has the column after it.
    void columnas_data()
    {
        // Each row pairs a column name with its zero-based index in impboletin; the column name
        // doubles as the data tag.
        QTest::addColumn<int>("posicion");
        QTest::addColumn<QString>("nombre");
        // Slots are nine columns wide starting at 7, so Asig2 starts at 7+9=16 and Asig16 at
        // 7+15·9=142. Its March grade is at 142+7=149, and the column after it, 150, already holds
        // Inas1TR, which is why Asig16Def sits last at 180.
        const QList<QPair<int, const char*>> casos = {{0, "Legajo"},    {3, "ApellidoYNombre"}, {7, "Asig1"},
                                                      {15, "Asig1Def"}, {16, "Asig2"},          {142, "Asig16"},
                                                      {149, "Asig16Mar"}, {150, "Inas1TR"},     {165, "ConducFinal"},
                                                      {170, "Pend1"},   {173, "Cur2"},          {177, "AnioActivo"},
                                                      {179, "DNI"},     {180, "Asig16Def"}};
        for (const auto& [posicion, nombre] : casos)
            QTest::newRow(nombre) << posicion << QString::fromLatin1(nombre);
    }
    void columnas()
    {
        AppTemporal app;
        QFETCH(int, posicion);
        QFETCH(QString, nombre);
        // Three sources must agree on every position: the schema description, the real columns of
        // the table in BaseImpresion, and the offsets ImpBoletin computes.
        QCOMPARE(Esquema::tabla(QStringLiteral("impboletin")).indice(nombre), posicion);
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("impboletin")).value(posicion), nombre);
        // 181 columns means indices 0 to 180, with Asig16Def as the last.
        QCOMPARE(Module1::BaseImpresion.columns(QStringLiteral("impboletin")).size(), 181);
        // Slot numbers are zero-based: slot 15 is the sixteenth subject, starting at 142. Slot 14
        // starts at 133, so its definitive grade is at 133+8=141, while slot 15's moves to 180.
        QCOMPARE(ImpBoletin::inicioMateria(15), 142);
        QCOMPARE(ImpBoletin::columnaDefinitiva(14), 141);
        QCOMPARE(ImpBoletin::columnaDefinitiva(15), 180);
    }

    // Kind, model and period choose the key; a kind without a document is
    // refused after the table is written, a model without one before.
    void clave_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("llena");
        // Refusal for Model 3 with any kind but the complete card; %1 takes the kind text.
        const QString aviso = QStringLiteral("El Modelo 3 SECUNDARIA sólo se imprime como 'Boletín Completo del "
                                             "Período'. Para '%1' elija el Modelo 1 o el Modelo 2.");
        // Complete cards and covers pick their key from the model alone. For grade slips, Model 1
        // gives Parcial2 for the first two trimesters and Parcial4 afterwards, and Model 2 gives
        // Parcial3 for the second trimester and Parcial5 afterwards.
        QTest::newRow("completo 1") << Completo << Modelo1 << "1° Trimestre" << "Boletin" << "" << true;
        QTest::newRow("completo 1 final") << Completo << Modelo1 << "Final" << "Boletin" << "" << true;
        QTest::newRow("completo 2") << Completo << Modelo2 << "3° Trimestre" << "Boletin2" << "" << true;
        QTest::newRow("completo 3") << Completo << Modelo3 << "2° Trimestre" << "Boletin3" << "" << true;
        QTest::newRow("frente 1") << Frente << Modelo1 << "Final" << "Tapa1" << "" << true;
        QTest::newRow("frente 2") << Frente << Modelo2 << "1° Trimestre" << "Tapa2" << "" << true;
        QTest::newRow("notas 1 1T") << SoloNotas << Modelo1 << "1° Trimestre" << "Parcial2" << "" << true;
        QTest::newRow("notas 1 2T") << SoloNotas << Modelo1 << "2° Trimestre" << "Parcial2" << "" << true;
        QTest::newRow("notas 1 3T") << SoloNotas << Modelo1 << "3° Trimestre" << "Parcial4" << "" << true;
        QTest::newRow("notas 1 final") << SoloNotas << Modelo1 << "Final" << "Parcial4" << "" << true;
        QTest::newRow("notas 2 2T") << SoloNotas << Modelo2 << "2° Trimestre" << "Parcial3" << "" << true;
        QTest::newRow("notas 2 3T") << SoloNotas << Modelo2 << "3° Trimestre" << "Parcial5" << "" << true;
        QTest::newRow("notas 2 final") << SoloNotas << Modelo2 << "Final" << "Parcial5" << "" << true;
        // Model 3 refusals expect the table to be left as the marker (llena false), so the model
        // is checked before anything is written.
        QTest::newRow("frente 3") << Frente << Modelo3 << "1° Trimestre" << "" << aviso.arg(Frente) << false;
        QTest::newRow("notas 3") << SoloNotas << Modelo3 << "Final" << "" << aviso.arg(SoloNotas) << false;
        // OtroTipo cases expect the three students written (llena true) yet no key and no window,
        // so the kind is checked after the table is filled.
        QTest::newRow("en blanco") << "Boletín en Blanco" << Modelo1 << "Final" << "" << OtroTipo << true;
        QTest::newRow("escrito") << "boletín completo del período" << Modelo2 << "Final" << "" << OtroTipo << true;
    }
    void clave()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, modelo);
        QFETCH(QString, periodo);
        QFETCH(QString, clave);
        QFETCH(QString, mensaje);
        QFETCH(bool, llena);
        AppTemporal app;
        Escuela e;
        // A sentinel key: it must survive unchanged whenever the print is refused.
        TipoReporte = QStringLiteral("Amonest");
        // The marker row tells a refused print from one that wrote the table.
        marcarTablaVieja();
        Notas* w = panel(QStringLiteral("3A"), periodo);
        imprimir(w, tipo, modelo);

        // A successful print shows no message; a refused one shows exactly one.
        QCOMPARE(app.textosMensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (!mensaje.isEmpty())
            QCOMPARE(app.mensajes.first().titulo, mensaje == OtroTipo ? QStringLiteral("Información del Sistema")
                                                                      : QStringLiteral("Atención"));
        QCOMPARE(TipoReporte, clave.isEmpty() ? QStringLiteral("Amonest") : clave);
        // A report window opens exactly when a key was chosen.
        QCOMPARE(ventana() != nullptr, !clave.isEmpty());
        // A filled table holds the three active 3A students in surname order; the inactive 14 is
        // left out.
        QCOMPARE(legajos(), llena ? QList<int>({12, 11, 13}) : QList<int>{999});
        // The button stays disabled only while a report window is open.
        QCOMPARE(control(w, QStringLiteral("btonImprimir"))->isEnabled(), clave.isEmpty());
        if (frmReporte* v = ventana()) {
            // problemas lists the faults found while laying out the document; they are joined so a
            // failure shows them all.
            QVERIFY2(v->documento().problemas.isEmpty(), qPrintable(v->documento().problemas.join('\n')));
            v->close();
            QVERIFY(control(w, QStringLiteral("btonImprimir"))->isEnabled());
        }
    }

    // The checks come in order, each with the focus on what is missing; none
    // of them touches the print table.
    void validaciones()
    {
        AppTemporal app;
        Escuela e;
        marcarTablaVieja();
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(7)"));
        // First check: no document kind chosen yet.
        clic(w, QStringLiteral("btonImprimir"));
        clic(w, QStringLiteral("BtonBoletines"));
        // Second check: the document kind is chosen but no course is, so focus goes to the course
        // box.
        clic(w, QStringLiteral("btonImprimir"));
        QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("Combo1")));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("3A - Tercero A"));
        // Third check: a course but no period, so focus goes to the period box.
        clic(w, QStringLiteral("btonImprimir"));
        QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("Combo4")));
        // Fourth check: 4B has no slot flagged Bolet, so the print is refused with SinMaterias.
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("4B - Cuarto B"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        imprimir(w, Completo, Modelo1);
        QCOMPARE(app.textosMensajes(),
                 QStringList({"Debe seleccionar el Tipo de Documentación a Imprimir: \rBOLETINES o CALIFICADORES",
                              "Debe seleccionar un curso para imprimir", "Debe seleccionar un período para imprimir",
                              SinMaterias}));
        QVERIFY(control(w, QStringLiteral("btonImprimir"))->isEnabled());
        // A refusal restores the override cursor as well as the button.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(legajos(), QList<int>{999});
        QVERIFY(!ventana());
    }

    // Slots are ranked among the report-card subjects: ordenmat 2, 5 and 9
    // fill slots 1 to 3. Only the student's row of the subject in this course
    // and year fills a slot; of two, the later one.
    void ranuras()
    {
        AppTemporal app;
        Escuela e;
        // Lengua (order 2) fills slot 1 at column 7 and Historia (order 5) fills slot 2 at column
        // 16. Biología (order 9) would fill slot 3 at column 25, but its only rows are for course
        // 2B or year 2023, so slot 3 stays null.
        notas(11, e.lengua, QStringLiteral("Lengua"), {"8", "7", "9", "8", "", "", "8"});
        // Two rows for the same subject, course and year; the later one, with 6, 5 and 4, is the
        // one printed.
        notas(11, e.historia, QStringLiteral("Historia vieja"), {"1", "1", "1", "1", "", "", "1"});
        notas(11, e.historia, QStringLiteral("Historia"), {"6", "5", "4", "5", "7", "", "7"});
        notas(11, e.biologia, QStringLiteral("Biología"), {"9", "--", "A", "7,33", "", "", ""},
              QStringLiteral("2B"));
        notas(11, e.biologia, QStringLiteral("Biología"), {"2", "2", "2", "2", "", "", ""}, QStringLiteral("3A"),
              QStringLiteral("2023"));
        // Música's slot is off the card, so its tens appear nowhere.
        notas(11, e.musica, QStringLiteral("Música"), {"10", "10", "10", "10", "", "", "10"});
        // The report-card data fills four periods of four columns from 150: 1TR at 150–153 and
        // Final at 162–165. The pending subjects with their years go to 170–173.
        agregarFila(QStringLiteral("DatosBoletin"),
                    {"Legajo", "Curso", "Inas1TR", "In-Comp1TR", "Sancio1TR", "Conduc1TR", "InasFinal", "ConducFinal",
                     "Pend1", "Cur1", "Pend2", "Cur2"},
                    {11, "3A", "3", "1", "0", "MB", "12,5", "B", "Matemática", "2", "Inglés", "1"});
        Notas* w = panel();
        // The box is set to 1999, yet column 177 still prints 2024, so the printed year comes from
        // the active system year.
        control<QLineEdit>(w, QStringLiteral("CursoEscolar"))->setText(QStringLiteral("1999"));
        imprimir(w, Completo, Modelo1);
        cerrarVentana();

        const QList<QVariantList> filas = filasImp();
        QCOMPARE(filas.size(), 3);
        // Row index 1 is Ana because rows follow surname order: 12, 11, 13.
        const QVariantList ana = filas.at(1);
        QCOMPARE(textos(ana, 0, 7), QStringList({"11", "BRAVO", "Ana", "BRAVO Ana", "3A", "Femenino", "<null>"}));
        QCOMPARE(textos(ana, 7, 9), QStringList({"Lengua", "8", "7", "9", "LEN", "8", "", "", "8"}));
        QCOMPARE(textos(ana, 16, 9), QStringList({"Historia", "6", "5", "4", "HIS", "5", "7", "", "7"}));
        QCOMPARE(textos(ana, 25, 9), QStringList(9, QStringLiteral("<null>")));
        // Columns 34 to 149 are slots 4 to 16 less slot 16's definitive grade: 13·9−1=116 columns,
        // all left null here.
        QCOMPARE(textos(ana, 34, 116), QStringList(116, QStringLiteral("<null>")));
        QCOMPARE(textos(ana, 150, 4), QStringList({"3", "1", "0", "MB"}));
        // Skipping eight columns reaches 162: InasFinal "12,5", two unset columns, then
        // ConducFinal "B".
        QCOMPARE(textos(ana, 154, 12).mid(8), QStringList({"12,5", "<null>", "<null>", "B"}));
        QCOMPARE(textos(ana, 166, 4), QStringList(4, QStringLiteral("<null>")));
        QCOMPARE(textos(ana, 170, 11), QStringList({"Matemática", "2", "Inglés", "1", "Secundaria", "3", "A", "2024",
                                                    "Ciencias Naturales", "11000", "<null>"}));
        // A student without report-card data or grades keeps those columns empty.
        QCOMPARE(textos(filas.at(0), 7, 9), QStringList(9, QStringLiteral("<null>")));
        QCOMPARE(textos(filas.at(0), 150, 4), QStringList(4, QStringLiteral("<null>")));
    }

    // With sixteen subjects, the sixteenth's definitive grade and the first
    // trimester's absences both reach the card.
    void dieciseis()
    {
        AppTemporal app;
        Escuela e;
        // With every 3A slot flagged, the card has orders 1, 2, 3, 5 and 9, then 10 to 21 below.
        // Orders 10 to 20 add eleven, making 20 the sixteenth, while 21 becomes a seventeenth
        // subject with no slot.
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set Bolet = 1"));
        for (int orden = 10; orden <= 21; ++orden)
            slot(QStringLiteral("3A"), orden, QStringLiteral("Materia %1").arg(orden), true);
        // Ordenmat 20 is the sixteenth report-card subject; a seventeenth is
        // beyond the slots a course has and is left out.
        notas(11, QStringLiteral("720"), QStringLiteral("Materia 20"), {"8", "8", "8", "8", "", "", "9"});
        notas(11, QStringLiteral("721"), QStringLiteral("Materia 21"), {"5", "5", "5", "5", "", "", "5"});
        // These rows give no course, yet both students get their absences in 150–151.
        for (int legajo : {11, 12})
            agregarFila(QStringLiteral("DatosBoletin"), {"Legajo", "Inas1TR", "In-Comp1TR"}, {legajo, "4", "2"});
        Notas* w = panel();
        imprimir(w, Completo, Modelo2);
        cerrarVentana();
        const QList<QVariantList> filas = filasImp();
        const QVariantList ana = filas.at(1);
        // Slot 16 ends with March at 149. Its definitive "9" must not land in 150, which holds
        // Inas1TR.
        QCOMPARE(textos(ana, 142, 8), QStringList({"Materia 20", "8", "8", "8", "MAT", "8", "", ""}));
        QCOMPARE(textos(ana, 150, 2), QStringList({"4", "2"}));
        QCOMPARE(ana.at(180).toString(), QStringLiteral("9"));
        QCOMPARE(textos(filas.at(0), 150, 2), QStringList({"4", "2"}));
        // Luis has no grades, so his column 180 stays null while his absences still print.
        QVERIFY(filas.at(0).at(180).isNull());
    }

    void ordenes_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<bool>("soloActivos");
        QTest::addColumn<QList<int>>("esperados");
        // Active students by sex then surname: males first gives 12, then 11 and 13. An unknown
        // order text (Por edad) falls back to surname order, here including the inactive 14 as 12,
        // 11, 13, 14. Males first with all students gives 12, 14, 11, 13.
        QTest::newRow("varón - mujer") << "Varón - Mujer" << true << QList<int>{12, 11, 13};
        QTest::newRow("mujer - varón") << "Mujer - Varón" << true << QList<int>{11, 13, 12};
        QTest::newRow("alfabético") << "Alfabético" << true << QList<int>{12, 11, 13};
        QTest::newRow("escrito") << "Por edad" << false << QList<int>{12, 11, 13, 14};
        QTest::newRow("todos varón - mujer") << "Varón - Mujer" << false << QList<int>{12, 14, 11, 13};
    }
    void ordenes()
    {
        QFETCH(QString, orden);
        QFETCH(bool, soloActivos);
        QFETCH(QList<int>, esperados);
        AppTemporal app;
        Escuela e;
        Notas* w = abrir();
        // Order and active filter are set before the print section is entered; the print reads
        // them when it writes the table.
        control<QComboBox>(w, QStringLiteral("Combo2"))->setEditText(orden);
        control<QCheckBox>(w, QStringLiteral("SoloActivos"))->setChecked(soloActivos);
        clic(w, QStringLiteral("MenuNotas(7)"));
        clic(w, QStringLiteral("BtonBoletines"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("3A - Tercero A"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        imprimir(w, Completo, Modelo1);
        cerrarVentana();
        QCOMPARE(legajos(), esperados);
    }

    // A legajo past 32 bits reaches the print whole: the chooser hands it on
    // as a number, not as text read back as a small one.
    void legajoLargo()
    {
        AppTemporal app;
        Escuela e;
        // 3000000021 exceeds the largest signed 32-bit value, 2147483647.
        const qint64 largo = 3000000021LL;
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "sexo", "curso", "activo"},
                    {largo, "QUIROGA", "Sol", "Femenino", "3A", true});
        // A grade row in 3A is what makes the chooser list the student for that course.
        agregarFila(QStringLiteral("califanual"), {"legajo", "nomcompl", "curso", "DescCurso"},
                    {largo, "QUIROGA Sol", "3A", "3A"});
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(7)"));
        clic(w, QStringLiteral("BtonBoletines"));
        // Option2 switches to printing a single chosen student.
        clic(w, QStringLiteral("Option2"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("3A - Tercero A"));
        clic(w, QStringLiteral("Selecc"));
        QWidget* b = pantalla(QStringLiteral("BusarAl"));
        QVERIFY(b);
        escribir(b, QStringLiteral("Ausente"), QStringLiteral("QUIROGA Sol"));
        clic(b, QStringLiteral("Agregar1"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QString::number(largo));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        imprimir(w, Completo, Modelo1);
        cerrarVentana();
        QCOMPARE(app.textosMensajes(), QStringList());
        const QList<QVariantList> filas = filasImp();
        QCOMPARE(filas.size(), 1);
        // Read with toLongLong, since toInt cannot hold this value.
        QCOMPARE(filas.first().at(0).toLongLong(), largo);
        QCOMPARE(textos(filas.first(), 1, 2), QStringList({"QUIROGA", "Sol"}));
    }

    // One student, chosen through the chooser, which lists him by a grade row
    // of the chosen course: printed with that course's subjects whatever his
    // own course or active flag. Another course pick drops the student.
    void porAlumno()
    {
        AppTemporal app;
        Escuela e;
        // Student 21 belongs to 4B and is inactive; this grade row alone puts him in 3A's chooser.
        agregarFila(QStringLiteral("califanual"), {"legajo", "nomcompl", "curso", "DescCurso"},
                    {21, "ROJAS Teo", "3A", "3A"});
        // His only grade row is in 4B under 3A's Lengua id, so it must not fill 3A's slot.
        notas(21, e.lengua, QStringLiteral("Lengua"), {"6", "", "", "", "", "", ""}, QStringLiteral("4B"));
        Notas* w = abrir();
        clic(w, QStringLiteral("MenuNotas(7)"));
        clic(w, QStringLiteral("BtonBoletines"));
        clic(w, QStringLiteral("Option2"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("3A - Tercero A"));
        const auto elegirAlumno = [&] {
            clic(w, QStringLiteral("Selecc"));
            QWidget* b = pantalla(QStringLiteral("BusarAl"));
            QVERIFY(b);
            escribir(b, QStringLiteral("Ausente"), QStringLiteral("ROJAS Teo"));
            clic(b, QStringLiteral("Agregar1"));
        };
        elegirAlumno();
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QStringLiteral("21"));

        // Changing the course clears both the shown name and the legajo.
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("4B - Cuarto B"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Descrip"))->text(), QString());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("L2"))->text(), QString());
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        // With no student chosen, choosing the period already shows the message.
        QCOMPARE(app.textosMensajes(), QStringList{"Debe Seleccionar un Alumno"});
        // A legajo that is not a whole number refuses before the table.
        marcarTablaVieja();
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("3A - Tercero A"));
        control<QLabel>(w, QStringLiteral("Descrip"))->setText(QStringLiteral("ROJAS Teo"));
        // Legajo text that is not a number.
        control<QLineEdit>(w, QStringLiteral("L2"))->setText(QStringLiteral("ROJAS"));
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        imprimir(w, Completo, Modelo1);
        // Two messages in all, the table still only the marker, and the button given back.
        QCOMPARE(app.textosMensajes(), QStringList(2, QStringLiteral("Debe Seleccionar un Alumno")));
        QCOMPARE(legajos(), QList<int>{999});
        QVERIFY(control(w, QStringLiteral("btonImprimir"))->isEnabled());

        elegirAlumno();
        elegir(w, QStringLiteral("Combo4"), QStringLiteral("Final"));
        imprimir(w, Completo, Modelo1);
        cerrarVentana();
        const QList<QVariantList> filas = filasImp();
        QCOMPARE(filas.size(), 1);
        // Identity and course come from the student's own row ("4B"), while columns 174–176
        // describe the printed course 3A.
        QCOMPARE(textos(filas.first(), 0, 5), QStringList({"21", "ROJAS", "Teo", "ROJAS Teo", "4B"}));
        QCOMPARE(textos(filas.first(), 174, 3), QStringList({"Secundaria", "3", "A"}));
        // His grade row belongs to his own course, not to the printed one.
        QVERIFY(filas.first().at(7).isNull());
    }

    // The laid-out card: one page per student, each grade under its column
    // on its subject's line, the report-card data in its period's row, the
    // active year as the school year, nothing cut off.
    void tarjeta()
    {
        AppTemporal app;
        Escuela e;
        notas(11, e.lengua, QStringLiteral("Lengua"), {"8", "7", "9", "8", "", "", "8"});
        notas(11, e.historia, QStringLiteral("Historia"), {"6", "5", "4", "5", "7", "", "7"});
        agregarFila(QStringLiteral("DatosBoletin"), {"Legajo", "Inas2TR", "Sancio2TR", "Conduc2TR", "Pend1", "Cur1"},
                    {11, "4,5", "2", "Buena", "Matemática", "2"});
        Notas* w = panel();
        imprimir(w, Completo, Modelo1);
        frmReporte* v = ventana();
        QVERIFY(v);
        const Informe::Documento& doc = v->documento();
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        // One page per active student, three in all; page index 1 is Ana.
        QCOMPARE(doc.paginas.size(), 3);
        const Informe::Pagina& p = doc.paginas.at(1);
        const QStringList planos = p.textosPlanos();
        for (const char* esperado : {"Alumno/a: BRAVO Ana", "Ciclo Lectivo 2024", "Curso: 3° A – Secundaria",
                                     "Educación Polimodal – Modalidad: Ciencias Naturales", "Director/a"})
            QVERIFY2(planos.contains(QString::fromUtf8(esperado)), esperado);
        for (const Informe::TextoEnPagina& t : p.textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));

        // The cell of a row whose line holds fila and whose column has the caption.
        const auto celda = [&p](const QString& fila, const QString& columna) {
            const QRectF fil = lugar(p, fila);
            const QRectF col = lugar(p, columna);
            for (const Informe::TextoEnPagina& t : p.textos)
                if (qAbs(t.rect.center().y() - fil.center().y()) < 1 && qAbs(t.rect.center().x() - col.center().x()) < 2)
                    return t.texto;
            return QStringLiteral("<nada>");
        };
        QCOMPARE(celda(QStringLiteral("Lengua"), QStringLiteral("1° T")), QStringLiteral("8"));
        QCOMPARE(celda(QStringLiteral("Lengua"), QStringLiteral("3° T")), QStringLiteral("9"));
        QCOMPARE(celda(QStringLiteral("Historia"), QStringLiteral("Dic.")), QStringLiteral("7"));
        QCOMPARE(celda(QStringLiteral("Historia"), QStringLiteral("Calif. Def.")), QStringLiteral("7"));
        // The "2° Trim." row takes Inas2TR, Sancio2TR and Conduc2TR from the report-card data.
        QCOMPARE(celda(QStringLiteral("2° Trim."), QStringLiteral("Inasistencias")), QStringLiteral("4,5"));
        QCOMPARE(celda(QStringLiteral("2° Trim."), QStringLiteral("Amonestaciones")), QStringLiteral("2"));
        QCOMPARE(celda(QStringLiteral("2° Trim."), QStringLiteral("Conducta")), QStringLiteral("Buena"));
        // The pending subject's row shows Cur1 under the Año caption.
        QCOMPARE(celda(QStringLiteral("Matemática"), QStringLiteral("Año")), QStringLiteral("2"));
        v->close();
    }

    // Each of the nine documents lays out a full card (sixteen subjects, every
    // value) without a fault or a cut text: the complete cards and covers one
    // student a page, the grade slips two.
    void documentos_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QString>("texto");
        // The text is one that should appear somewhere on that document.
        QTest::newRow("Boletin1") << Completo << Modelo1 << "Final" << 3 << "CALIFICACIONES";
        QTest::newRow("Boletin2") << Completo << Modelo2 << "Final" << 3
                                  << "Educación Secundaria – Orientación: Ciencias Naturales";
        QTest::newRow("Boletin3") << Completo << Modelo3 << "Final" << 3 << "NOTIFICACIÓN DEL PADRE, MADRE O TUTOR";
        QTest::newRow("Tapa1") << Frente << Modelo1 << "Final" << 3 << "D.N.I.: 11000";
        QTest::newRow("Tapa2") << Frente << Modelo2 << "Final" << 3 << "Legajo N° 11";
        // Grade slips take two students a page, so three students fill two pages.
        QTest::newRow("Boletin1Parc2") << SoloNotas << Modelo1 << "1° Trimestre" << 2 << "INFORME DE CALIFICACIONES";
        QTest::newRow("Boletin1Parc3") << SoloNotas << Modelo1 << "Final" << 2 << "Feb./Mar.";
        QTest::newRow("Boletin2Parc2") << SoloNotas << Modelo2 << "2° Trimestre" << 2 << "2° T";
        QTest::newRow("Boletin2Parc3") << SoloNotas << Modelo2 << "3° Trimestre" << 2 << "Def.";
    }
    void documentos()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, modelo);
        QFETCH(QString, periodo);
        QFETCH(int, paginas);
        QFETCH(QString, texto);
        AppTemporal app;
        Escuela e;
        // All five 3A slots plus orders 10 to 20 give exactly sixteen report-card subjects, the
        // most a course has slots for.
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set Bolet = 1"));
        for (int orden = 10; orden <= 20; ++orden)
            slot(QStringLiteral("3A"), orden, QStringLiteral("Formación Ética y Ciudadana %1").arg(orden), true);
        Module1::BaseDatos.exec(QStringLiteral("update alumnos set apellido = 'FERNÁNDEZ DE LA SERNA', "
                                               "nombres = 'María Guadalupe Victoria' where legajo = 13"));
        Recordset rs(Module1::BaseDatos);
        // Grades go in by course order, so student 13 has a grade row for each of the sixteen
        // subjects, with comma decimals and the "Aus." text.
        rs.openQuery(QStringLiteral("select idmateria, asignacion from asignamat where cod = '3A' order by ordenmat"));
        for (; !rs.eof(); rs.moveNext())
            notas(13, rs.field(0).toText(), rs.field(1).toText(), {"10", "9,50", "Aus.", "9,83", "10", "10", "10"});
        agregarFila(QStringLiteral("DatosBoletin"),
                    {"Legajo", "Inas1TR", "In-Comp1TR", "Sancio1TR", "Conduc1TR", "InasFinal", "In-CompFinal",
                     "SancioFinal", "ConducFinal", "Pend1", "Cur1", "Pend2", "Cur2"},
                    {13, "12,75", "3", "10", "Muy Buena", "38,25", "9", "24", "Regular",
                     "Educación Tecnológica y Artística", "2", "Lengua y Literatura", "1"});
        Notas* w = panel(QStringLiteral("3A"), periodo);
        imprimir(w, tipo, modelo);
        frmReporte* v = ventana();
        QVERIFY(v);
        const Informe::Documento& doc = v->documento();
        QVERIFY2(doc.problemas.isEmpty(), qPrintable(doc.problemas.join('\n')));
        QCOMPARE(doc.paginas.size(), paginas);
        QStringList todos;
        for (const Informe::Pagina& p : doc.paginas) {
            todos += p.textosPlanos();
            for (const Informe::TextoEnPagina& t : p.textos)
                QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        }
        QVERIFY2(todos.contains(texto), qPrintable(texto));
        // A long name may wrap onto a second line.
        QVERIFY(todos.join(QLatin1Char(' ')).contains(QStringLiteral("FERNÁNDEZ DE LA SERNA María Guadalupe Victoria")));
        // When KOLMO_PDF names a directory, each case is also saved there as a PDF named after its
        // data tag.
        if (qEnvironmentVariableIsSet("KOLMO_PDF"))
            v->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/%1.pdf").arg(QTest::currentDataTag()));
        v->close();
    }

    // A database that refuses, while the subjects are read or while the
    // table is written, ends the print with a message and gives back the
    // button and the pointer.
    void fallos()
    {
        AppTemporal app;
        Escuela e;
        // The screen is opened before dropping the tables, so its boxes are already filled.
        Notas* w = panel();
        // Writing fails: the print table is gone.
        Module1::BaseImpresion.exec(QStringLiteral("DROP TABLE impboletin"));
        imprimir(w, Completo, Modelo1);
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.textosMensajes().first().startsWith(QStringLiteral("No se pudo preparar la impresión.")));
        // Reading fails: the subject table is gone; only the message count is checked for this
        // case.
        Module1::BaseDatos.exec(QStringLiteral("DROP TABLE asignamat"));
        imprimir(w, Completo, Modelo1);
        QCOMPARE(app.mensajes.size(), 2);
        QVERIFY(!ventana());
        QVERIFY(control(w, QStringLiteral("btonImprimir"))->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A course with report-card subjects and no student opens the card on the
    // empty table, with its heading and "Sin datos".
    void cursoVacio()
    {
        AppTemporal app;
        Escuela e;
        // Puts 4B's slot on the card, so the print gets past SinMaterias; its only student is
        // inactive and prints no row.
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set Bolet = 1 where cod = '4B'"));
        Notas* w = panel(QStringLiteral("4B"));
        imprimir(w, Completo, Modelo1);
        frmReporte* v = ventana();
        QVERIFY(v);
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(legajos(), QList<int>());
        QCOMPARE(v->documento().paginas.size(), 1);
        QVERIFY(v->documento().paginas.first().textosPlanos().contains(QStringLiteral("Sin datos")));
        v->close();
    }
};

// The moc output is included because the Q_OBJECT test class is declared in this source file
// rather than in a header.
KOLMO_TEST_MAIN(PruebasBoletines)
#include "tst_boletines.moc"
