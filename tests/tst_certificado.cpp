/*
 * Tests the certificate screen (Certificado) by feeding annual grades into califanual and reading
 * back the lines it writes to analiticos. Each test gets a fresh AppTemporal with active year 2027
 * and three subject slots for course 1A, then builds and shows the screen. The tests open the
 * screen's panel with Toolbar1(1), pick a type in Combo1 and press GENERAPASAJE. They then compare
 * lineas() with expected rows in Columnas order. The data-driven tests cover the grade range and
 * call Certificado::ConvertirNotaLetras directly for the grade in words.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/Certificado.h"
#include "common/Module1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Column order of every row lineas() returns; the expected rows below list their values in exactly
// this order.
const QStringList Columnas{"Legajo", "anio", "curso", "idmateria", "ordenmat", "asignatura", "nota", "notaletras",
                           "condicion", "mes", "AnioActivo", "establecimiento", "reservado"};

QList<QStringList> lineas()
{
    // Ordering by Legajo and then idmateria makes the expected lists independent of insertion
    // order.
    return filasConsulta(QStringLiteral("select * from analiticos order by Legajo, idmateria"), {}, Columnas);
}

void elegirTipo(QWidget* w, const QString& tipo)
{
    // setCurrentIndex alone does not emit QComboBox::activated, which only user interaction
    // raises, so the signal is emitted by hand to reach the screen's handler.
    auto* c = control<QComboBox>(w, "Combo1");
    const int i = c->findText(tipo);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Writes one califanual row for course 1A, year 2027: definitiva goes to nota10, marzo to nota9
// and egreso to cfechaegreso. For example, nota(1, "2", "8", "4") shows up below as a line with
// grade 8 and month "Febrero", while grades without a nota9 show "Diciembre".
void nota(qint64 legajo, const QString& materia, const QString& definitiva, const QString& marzo = QString(),
          const QVariant& egreso = QVariant())
{
    agregarFila(QStringLiteral("califanual"), {"legajo", "curso", "codmateria", "nota9", "nota10", "cfechaegreso",
                                               "AnioActivo"},
                {legajo, QStringLiteral("1A"), materia, marzo, definitiva, egreso, QStringLiteral("2027")});
}

}

class PruebasCertificado : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppTemporal> app;
    // QPointer becomes null if the screen is destroyed elsewhere, so cleanup never deletes it
    // twice.
    QPointer<Certificado> w;

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        // Matches the AnioActivo "2027" that nota() writes on every grade row.
        Module1::AnioActivoSistema = 2027;
        // Slot 3 gets Certific false (orden != 3), so Materia 3 never reaches the certificate:
        // student 1's 9 in subject 3 has no expected line.
        for (int orden = 1; orden <= 3; ++orden)
            agregarFila(QStringLiteral("asignamat"), {"cod", "anio", "ordenmat", "asignacion", "Certific", "idmateria"},
                        {QStringLiteral("1A"), QStringLiteral("1"), orden, QStringLiteral("Materia %1").arg(orden),
                         orden != 3, QString::number(orden)});
        w = new Certificado;
        w->show();
    }

    void cleanup()
    {
        // Deleting through data() is a no-op when the QPointer is already null; the screen goes
        // before the app that hosts it.
        delete w.data();
        app.reset();
    }

    void panelesYTiposNoHabilitados()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Certificados de Estudio"));
        QVERIFY(control(w, "Frame2")->isVisible());
        QVERIFY(!control(w, "Frame1")->isVisible());
        clic(w, "Toolbar1(1)");
        QVERIFY(control(w, "Frame1")->isVisible());
        QVERIFY(!control(w, "Frame4")->isVisible());
        clic(w, "GENERAPASAJE");
        // Pressing the button before choosing a type shows nothing at all.
        QVERIFY(app->mensajes.isEmpty());
        elegirTipo(w, QStringLiteral("Por Curso"));
        QVERIFY(control(w, "Frame4")->isVisible());
        // When KOLMO_PDF names a directory, a screenshot of the "Por Curso" panel is saved there.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/certificado.png"));
        clic(w, "GENERAPASAJE");
        elegirTipo(w, QStringLiteral("Masivo"));
        escribir(w, "Text1(0)", QString());
        clic(w, "GENERAPASAJE");
        // "Por Curso" is refused, and "Masivo" with Text1(0) empty asks for the data and puts the
        // focus on that box; no line is written.
        QCOMPARE(app->textosMensajes(), (QStringList{"Pasaje por Curso no Habilitado", "Debe completar los Datos vacíos"}));
        QCOMPARE(w->focusWidget(), control(w, "Text1(0)"));
        QVERIFY(lineas().isEmpty());
    }

    // The annual grades of enrolled students become certificate lines, once.
    void copiaLasNotasAnuales()
    {
        nota(1, QStringLiteral("1"), QStringLiteral("7"));
        nota(1, QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("4"));
        nota(1, QStringLiteral("3"), QStringLiteral("9"));
        nota(2, QStringLiteral("1"), QStringLiteral("7,5"));
        nota(2, QStringLiteral("2"), QStringLiteral("ausente"));
        // Student 3 has a leaving date, and no line for legajo 3 is expected.
        nota(3, QStringLiteral("1"), QStringLiteral("10"), QString(), QDate(2027, 5, 1));
        // Legajo 4 already has a line for subject 1, "viejo"; it stays as it was and his grade 6
        // adds no second line.
        agregarFila(QStringLiteral("analiticos"), {"Legajo", "curso", "idmateria", "nota"},
                    {qint64(4), QStringLiteral("1A"), qint64(1), QStringLiteral("viejo")});
        nota(4, QStringLiteral("1"), QStringLiteral("6"));
        // Texts that are no grade of the scale go as no grade.
        nota(5, QStringLiteral("1"), QStringLiteral("-3"));
        nota(5, QStringLiteral("2"), QStringLiteral("1e1"));
        clic(w, "Toolbar1(1)");
        elegirTipo(w, QStringLiteral("Masivo"));
        clic(w, "GENERAPASAJE");
        // textosMensajes collects the texts of the boxes shown, in order.
        QCOMPARE(app->textosMensajes(), QStringList{"Se han Actualizdo los Datos"});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral(""));
        const QList<QStringList> esperadas{
            {"1", "1", "1A", "1", "1", "Materia 1", "7", "Siete 00", "Regular", "Diciembre", "2027",
             "En este establecimiento", ""},
            {"1", "1", "1A", "2", "2", "Materia 2", "8", "Ocho 00", "Regular", "Febrero", "2027",
             "En este establecimiento", ""},
            {"2", "1", "1A", "1", "1", "Materia 1", "7,5", "Siete 50", "Regular", "Diciembre", "2027",
             "En este establecimiento", ""},
            {"2", "1", "1A", "2", "2", "Materia 2", "", "", "", "", "", "", ""},
            {"4", "", "1A", "1", "", "", "viejo", "", "", "", "", "", ""},
            {"5", "1", "1A", "1", "1", "Materia 1", "", "", "", "", "", "", ""},
            {"5", "1", "1A", "2", "2", "Materia 2", "", "", "", "", "", "", ""}};
        QCOMPARE(lineas(), esperadas);
        // Running the transfer again leaves the same lines, with no duplicates.
        app->mensajes.clear();
        clic(w, "GENERAPASAJE");
        QCOMPARE(lineas(), esperadas);
    }

    void rangoDeLaNota_data()
    {
        QTest::addColumn<QString>("definitiva");
        QTest::addColumn<QStringList>("columnas");
        // Seven empty columns, from nota through reservado, for a line that carries only the
        // subject.
        const QStringList sinNota{"", "", "", "", "", "", ""};
        auto con = [](const QString& nota, const QString& letras) {
            return QStringList{nota, letras, "Regular", "Diciembre", "2027", "En este establecimiento", ""};
        };
        // "0" keeps its number but no words, and "10,99" is still below 11, so it gets "Diez 99".
        QTest::newRow("0") << "0" << con("0", "");
        QTest::newRow("1") << "1" << con("1", "Uno 00");
        QTest::newRow("10") << "10" << con("10", "Diez");
        QTest::newRow("10,99") << "10,99" << con("10,99", "Diez 99");
        QTest::newRow("11") << "11" << sinNota;
        QTest::newRow("11,0") << "11,0" << sinNota;
        QTest::newRow("12") << "12" << sinNota;
        QTest::newRow("99") << "99" << sinNota;
    }

    // Only a grade below 11 goes on the certificate with its words; from 11 up
    // the line has the subject alone.
    void rangoDeLaNota()
    {
        QFETCH(QString, definitiva);
        QFETCH(QStringList, columnas);
        nota(1, QStringLiteral("1"), definitiva);
        clic(w, "Toolbar1(1)");
        elegirTipo(w, QStringLiteral("Masivo"));
        clic(w, "GENERAPASAJE");
        QCOMPARE(app->textosMensajes(), QStringList{"Se han Actualizdo los Datos"});
        // The six leading columns are fixed by the slot data, and the row's columns fill the rest.
        QCOMPARE(lineas(), (QList<QStringList>{QStringList{"1", "1", "1A", "1", "1", "Materia 1"} + columnas}));
    }

    void notaEnLetras_data()
    {
        QTest::addColumn<double>("nota");
        QTest::addColumn<QString>("letras");
        // Whole grades below 10 end in " 00" and 10 is plain "Diez". Decimals show as two digits
        // (7.5 gives "Siete 50"), and zero and negatives give an empty text.
        QTest::newRow("siete") << 7.0 << "Siete 00";
        QTest::newRow("uno") << 1.0 << "Uno 00";
        QTest::newRow("diez") << 10.0 << "Diez";
        QTest::newRow("cero") << 0.0 << "";
        QTest::newRow("siete y medio") << 7.5 << "Siete 50";
        QTest::newRow("seis con veinticinco") << 6.25 << "Seis 25";
        QTest::newRow("nueve coma noventa y nueve") << 9.99 << "Nueve 99";
        QTest::newRow("diez y medio") << 10.5 << "Diez 50";
        QTest::newRow("negativa") << -3.0 << "";
    }

    void notaEnLetras()
    {
        QFETCH(double, nota);
        QFETCH(QString, letras);
        QCOMPARE(Certificado::ConvertirNotaLetras(nota), letras);
    }
};

KOLMO_TEST_MAIN(PruebasCertificado)
#include "tst_certificado.moc"
