/*
 * Tests the printed summary of grades from OtrosForm: each test builds a fresh temporary
 * application with two courses, adds students and grade rows, opens the form, picks a course and
 * then a period in its lists, and clicks "Imprimir". Results are read back in two places. One is
 * the rows written to impboletin. The other is the page texts of the frmReporte screen that the
 * print opens. The form, the report and the application are made per test and torn down in
 * cleanup.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/OtrosForm.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "common/frmReporte.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

frmReporte* reporte()
{
    // The open frmReporte screen, or null when none is open.
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

// Picks a list entry by index as a user does: setCurrentIndex alone does not emit activated, so
// the form's handlers for a pick would not run without the emit.
void elegir(QWidget* w, const char* combo, int indice)
{
    auto* c = control<QComboBox>(w, QLatin1String(combo));
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

// Rows are in the order the print wrote them, each holding just the asked columns as text.
QList<QStringList> impboletin(const QStringList& columnas)
{
    return filasImpresion(QStringLiteral("select * from impboletin order by rowid"), columnas);
}

// Every student is named "Ana" and gets DNI "4" followed by the file number, so student 11 has DNI
// "411".
void alumno(qint64 legajo, const QString& apellido, const QString& curso, const QString& sexo, bool activo = true)
{
    agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "dni", "sexo", "curso", "activo"},
                {legajo, apellido, QStringLiteral("Ana"), QStringLiteral("4%1").arg(legajo), sexo, curso, activo});
}

// The subject's name is "Materia " plus its id, so "1A5" prints as "Materia 1A5"; t1 goes to nota1
// and the definitive grade to nota10.
void nota(qint64 legajo, const QString& idMateria, const QString& t1, const QString& definitiva = QString())
{
    agregarFila(QStringLiteral("califanual"), {"legajo", "codmateria", "asignatura", "nota1", "nota10"},
                {legajo, idMateria, QStringLiteral("Materia ") + idMateria, t1, definitiva});
}

// A subject's exam grades: December, February/March and the definitive one.
void examenes(qint64 legajo, const QString& idMateria, const QString& dic, const QString& mar, const QString& def)
{
    // December goes to nota8, February/March to nota9 and the definitive grade to nota10.
    agregarFila(QStringLiteral("califanual"), {"legajo", "codmateria", "asignatura", "nota8", "nota9", "nota10"},
                {legajo, idMateria, QStringLiteral("Materia ") + idMateria, dic, mar, def});
}

}

class PruebasResumen : public QObject {
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup.
    std::unique_ptr<AppTemporal> app;
    // A guarded pointer, so cleanup's delete does nothing when no form was opened.
    QPointer<OtrosForm> w;

    // Two courses under one description, each with sixteen slots; the marked
    // report-card slots of 1A are 2, 5 and 9, of 1B all sixteen.
    void escuela()
    {
        // Both courses share the description "1° Año", so the course list shows two equal entries,
        // 1A first.
        for (const char* cod : {"1A", "1B"}) {
            const QString c = QLatin1String(cod);
            agregarFila(QStringLiteral("cursos"), {"cod", "anio", "identif", "descrip", "nombreseccion", "modalidad"},
                        {c, QStringLiteral("1"), c.right(1), QStringLiteral("1° Año"), QStringLiteral("Mañana"),
                         QStringLiteral("Bachiller")});
            for (int orden = 1; orden <= 16; ++orden) {
                // For 1A only slots 2, 5 and 9 are marked, so its report-card columns Asig1, Asig2
                // and Asig3 hold the subjects of slots 2, 5 and 9.
                const bool marcada = c == QStringLiteral("1B") || orden == 2 || orden == 5 || orden == 9;
                // Each subject's id is its course followed by its slot, as in "1A5" or "1B16"; the
                // grade rows the tests add use these ids.
                agregarFila(QStringLiteral("asignamat"),
                            {"cod", "anio", "identif", "descrip", "nombreseccion", "modalidad", "ordenmat",
                             "abrevboletin", "Bolet", "idmateria"},
                            {c, QStringLiteral("1"), c.right(1), QStringLiteral("1° Año"), QStringLiteral("Mañana"),
                             QStringLiteral("Bachiller"), orden, QStringLiteral("M%1").arg(orden), marcada,
                             c + QString::number(orden)});
            }
        }
    }

    void abrir()
    {
        // The test owns the form and cleanup deletes it.
        w = new OtrosForm;
        w->show();
    }

private slots:
    void init()
    {
        // The temporary application is made before escuela adds its rows.
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        // The year printed as "Ciclo Lectivo 2027" and written to the AnioActivo column.
        Module1::AnioActivoSistema = 2027;
        escuela();
    }

    void cleanup()
    {
        // The report is closed first, then the form is deleted, then the application is reset.
        if (frmReporte* r = reporte())
            r->close();
        delete w.data();
        app.reset();
    }

    // Course, then period, in that order; a new course pick clears the period.
    void eleccionesEnOrden()
    {
        abrir();
        // The period list stays empty until a course is picked; it then holds the five periods
        // that clavePorPeriodo uses.
        QCOMPARE(control<QComboBox>(w, "Combo4")->count(), 0);
        clic(w, "Imprimir");
        QCOMPARE(app->textosMensajes(), QStringList{"Debe seleccionar un curso para imprimir"});
        // When no course is picked, the warning also moves the focus to the course list.
        QCOMPARE(w->focusWidget(), control(w, "Combo1"));
        elegir(w, "Combo1", 1);
        QCOMPARE(control<QComboBox>(w, "Combo4")->count(), 5);
        elegir(w, "Combo4", QStringLiteral("Final"));
        // A new pick of a course leaves the period blank, so the next print asks for a period
        // again.
        elegir(w, "Combo1", 0);
        QCOMPARE(control<QComboBox>(w, "Combo4")->currentText(), QString());
        clic(w, "Imprimir");
        QCOMPARE(app->textosMensajes().last(), QStringLiteral("Debe seleccionar un período para imprimir"));
        QCOMPARE(app->mensajes.last().titulo, QStringLiteral("Atención"));
        QVERIFY(!reporte());
    }

    // Without report-card subjects nothing is written and the button stays ready.
    void sinMateriasDeBoletin()
    {
        Module1::BaseDatos.exec(QStringLiteral("update asignamat set Bolet = 0 where cod = '1B'"));
        // A leftover row in the print table shows the refused print does not empty it.
        Module1::BaseImpresion.exec(QStringLiteral("insert into impboletin (Legajo) values (99)"));
        abrir();
        elegir(w, "Combo1", 1);
        elegir(w, "Combo4", 0);
        clic(w, "Imprimir");
        QVERIFY(app->textosMensajes().last().startsWith(
            QStringLiteral("No hay materias asignadas para el BOLETÍN de este curso.")));
        QVERIFY(!reporte());
        QCOMPARE(impboletin({"Legajo"}), QList<QStringList>{{"99"}});
        QVERIFY(control(w, "Imprimir")->isEnabled());
    }

    // The course is the chosen entry's, not every course of its description;
    // the slots go by rank among the marked subjects and the last grade row of
    // a subject stands.
    void unaFilaPorAlumnoDelCursoElegido()
    {
        alumno(11, QStringLiteral("BRAVO"), QStringLiteral("1A"), QStringLiteral("Femenino"));
        alumno(12, QStringLiteral("ALFA"), QStringLiteral("1A"), QStringLiteral("Masculino"));
        alumno(13, QStringLiteral("CERO"), QStringLiteral("1A"), QStringLiteral("Femenino"), false);
        alumno(21, QStringLiteral("OTRO"), QStringLiteral("1B"), QStringLiteral("Femenino"));
        nota(11, QStringLiteral("1A5"), QStringLiteral("6"));
        nota(11, QStringLiteral("1A5"), QStringLiteral("8"));
        nota(11, QStringLiteral("1A9"), QStringLiteral("7"), QStringLiteral("9"));
        nota(11, QStringLiteral("1A1"), QStringLiteral("3"));
        abrir();
        // Entry 0 is 1A, since escuela adds 1A first, though both entries read the same.
        QCOMPARE(control<QComboBox>(w, "Combo1")->itemText(0), control<QComboBox>(w, "Combo1")->itemText(1));
        elegir(w, "Combo1", 0);
        elegir(w, "Combo4", 0);
        clic(w, "Imprimir");
        // The print writes one row for each active student of 1A. Student 13 is left out as
        // inactive, and student 21 as a member of 1B.
        QVERIFY(app->mensajes.isEmpty());
        QVERIFY(reporte());
        QCOMPARE(TipoReporte, QStringLiteral("Resumen"));
        // Varón - Mujer, only active students.
        QCOMPARE(impboletin({"Legajo", "ApellidoYNombre", "Curso", "Sexo", "NombreSeccion", "Anio", "Identif",
                             "AnioActivo", "Modalidad", "DNI"}),
                 (QList<QStringList>{
                     {"12", "ALFA Ana", "1A", "Masculino", "Mañana", "1", "A", "2027", "Bachiller", "412"},
                     {"11", "BRAVO Ana", "1A", "Femenino", "Mañana", "1", "A", "2027", "Bachiller", "411"}}));
        // Trace for BRAVO: of the two grade rows of 1A5, the later 8 stands. 1A1 is not a marked
        // slot and is dropped. Slot 2 has no grade row, so Asig1 stays empty, as do all of ALFA's
        // columns.
        QCOMPARE(impboletin({"Asig1", "Asig2", "Asig2T1", "Asig2Abrev", "Asig3", "Asig3T1", "Asig3Def", "Inas1TR"}),
                 (QList<QStringList>{{"", "", "", "", "", "", "", ""},
                                     {"", "Materia 1A5", "8", "M5", "Materia 1A9", "7", "9", ""}}));

        const Informe::Documento& documento = reporte()->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        const QStringList planos = documento.paginas.first().textosPlanos();
        for (const char* t : {"RESUMEN DE CALIFICACIONES – 1° TRIMESTRE", "BRAVO Ana", "Ciclo Lectivo 2027", "8"})
            QVERIFY2(planos.contains(QString::fromUtf8(t)), t);
        for (const Informe::TextoEnPagina& t : documento.paginas.first().textos)
            QVERIFY2(t.recorte.isNull(), qPrintable(t.texto));
        // "Imprimir" stays disabled while the report is open and is enabled again when it closes.
        QVERIFY(!control(w, "Imprimir")->isEnabled());
        reporte()->close();
        QVERIFY(control(w, "Imprimir")->isEnabled());

        control<QCheckBox>(w, "SoloActivos")->setChecked(false);
        control<QComboBox>(w, "Combo2")->setEditText(QStringLiteral("Alfabético"));
        clic(w, "Imprimir");
        // Alphabetical order with inactive students included gives ALFA, BRAVO, CERO. Only these
        // three rows remain, so the second print emptied the table first.
        QCOMPARE(impboletin({"Legajo"}), (QList<QStringList>{{"12"}, {"11"}, {"13"}}));
    }

    // "AÑO:" shows the active year, the one the print carries, and no key
    // typed into it changes it.
    void anioSoloMostrado_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::newRow("cifras") << "cifras";
        QTest::newRow("Backspace") << "Backspace";
        QTest::newRow("Supr") << "Supr";
        QTest::newRow("pegar") << "pegar";
    }

    void anioSoloMostrado()
    {
        QFETCH(QString, teclas);
        alumno(11, QStringLiteral("BRAVO"), QStringLiteral("1A"), QStringLiteral("Femenino"));
        nota(11, QStringLiteral("1A5"), QStringLiteral("8"));
        // The form is opened through mostrarEnOficina here, not through abrir, and the field is
        // focused before keys are sent.
        w = mostrarEnOficina(new OtrosForm);
        auto* anio = control<QLineEdit>(w, "CursoEscolar");
        QCOMPARE(anio->text(), QStringLiteral("2027"));
        enfocar(anio);
        // Ctrl+A selects all of "2027" first, so typed or pasted digits would replace it.
        pulsar(Qt::Key_A, Qt::ControlModifier);
        if (teclas == QLatin1String("cifras")) {
            teclear(QStringLiteral("2025"));
        } else if (teclas == QLatin1String("pegar")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("2025"));
            pulsar(Qt::Key_V, Qt::ControlModifier);
        } else {
            const bool supr = teclas == QLatin1String("Supr");
            // Each of the four presses would remove one digit of "2027": Delete from its start,
            // Backspace from its end.
            pulsar(supr ? Qt::Key_Home : Qt::Key_End);
            for (int i = 0; i < 4; ++i)
                pulsar(supr ? Qt::Key_Delete : Qt::Key_Backspace);
        }
        QCOMPARE(anio->text(), QStringLiteral("2027"));

        elegir(w, "Combo1", 0);
        elegir(w, "Combo4", 0);
        clic(w, "Imprimir");
        QVERIFY(app->mensajes.isEmpty());
        const QStringList planos = reporte()->documento().paginas.first().textosPlanos();
        QVERIFY(planos.contains(QStringLiteral("Ciclo Lectivo 2027")));
        QVERIFY(!planos.contains(QStringLiteral("Ciclo Lectivo 2025")));
    }

    void clavePorPeriodo_data()
    {
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("clave");
        // A period's index picks a template: "Resumen" for the first, then "Resumen" plus index+1,
        // so index 2 uses "Resumen3".
        QTest::newRow("1° Trimestre") << 0 << "Resumen";
        QTest::newRow("2° Trimestre") << 1 << "Resumen2";
        QTest::newRow("3° Trimestre") << 2 << "Resumen3";
        QTest::newRow("Final") << 3 << "Resumen4";
        QTest::newRow("Calificación Definitiva") << 4 << "Resumen5";
    }

    // The period picks the template only; the sixteenth slot's definitive
    // grade has its own column, so the absences' column stays empty.
    void clavePorPeriodo()
    {
        QFETCH(int, periodo);
        QFETCH(QString, clave);
        alumno(21, QStringLiteral("OTRO"), QStringLiteral("1B"), QStringLiteral("Femenino"));
        nota(21, QStringLiteral("1B16"), QStringLiteral("5"), QStringLiteral("10"));
        abrir();
        elegir(w, "Combo1", 1);
        elegir(w, "Combo4", periodo);
        clic(w, "Imprimir");
        QCOMPARE(TipoReporte, clave);
        QCOMPARE(impboletin({"Asig16", "Asig16T1", "Asig16Def", "Inas1TR"}),
                 (QList<QStringList>{{"Materia 1B16", "5", "10", ""}}));
        const Informe::Documento& documento = reporte()->documento();
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        QVERIFY(documento.paginas.first().textosPlanos().contains(QStringLiteral("OTRO Ana")));
        // When KOLMO_PDF names a folder, each template's page is saved there as a PDF named after
        // its key, for example Resumen3.pdf.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            reporte()->guardarPdf(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/%1.pdf").arg(clave));
    }

    // The definitive sheet marks a grade with the exam that gave it, in
    // letters one can read, and says what the marks mean; a "--" (no exam
    // grade) marks nothing.
    void marcasDeExamen()
    {
        alumno(21, QStringLiteral("OTRO"), QStringLiteral("1B"), QStringLiteral("Femenino"));
        // Of these subjects only 1B2 (December 8 and final 8) and 1B3 (March 7 and final 7) earn a
        // mark. The others have "--", "Aus" or no definitive grade.
        examenes(21, QStringLiteral("1B1"), QStringLiteral("--"), QString(), QString());
        examenes(21, QStringLiteral("1B2"), QStringLiteral("8"), QString(), QStringLiteral("8"));
        examenes(21, QStringLiteral("1B3"), QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("7"));
        examenes(21, QStringLiteral("1B4"), QStringLiteral("--"), QStringLiteral("--"), QString());
        examenes(21, QStringLiteral("1B5"), QStringLiteral("2"), QStringLiteral("Aus"), QString());
        abrir();
        elegir(w, "Combo1", 1);
        elegir(w, "Combo4", 4);
        clic(w, "Imprimir");
        QCOMPARE(TipoReporte, QStringLiteral("Resumen5"));
        const Informe::Pagina& pagina = reporte()->documento().paginas.first();
        // The mark sits in the top right corner of its slot's cell.
        const double margen = 10, primeraCelda = 96, anchoCelda = 15;
        QStringList marcas;
        for (const Informe::TextoEnPagina& t : pagina.textos) {
            if (t.texto != QStringLiteral("D") && t.texto != QStringLiteral("M"))
                continue;
            // At least six points, so a mark stays readable.
            QVERIFY2(t.fuente.puntos >= 6, qPrintable(QString::number(t.fuente.puntos)));
            // The slot comes from the mark's left edge; a mark at 130 gives int((130 - 10 - 96) /
            // 15) + 1 = 2.
            const int slot = int((t.rect.left() - margen - primeraCelda) / anchoCelda) + 1;
            marcas << QStringLiteral("%1%2").arg(t.texto).arg(slot);
        }
        QCOMPARE(marcas, (QStringList{"D2", "M3"}));
        // The legend explaining D and M is printed on the same page.
        QVERIFY(std::any_of(pagina.textos.cbegin(), pagina.textos.cend(), [](const Informe::TextoEnPagina& t) {
            return t.texto.startsWith(QStringLiteral("D: calificación obtenida en el examen de Diciembre"))
                && t.texto.contains(QStringLiteral("M: en el examen de Febrero/Marzo"));
        }));
    }
};

KOLMO_TEST_MAIN(PruebasResumen)
#include "tst_resumen.moc"
