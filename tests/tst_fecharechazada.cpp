#include "support/Anfitriones.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/ClavesAlumno.h"
#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/Pantalla.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include <functional>
#include <initializer_list>

// A date refused at the save, on the desktop: the real message box takes
// the keyboard and, answered, the window gets it back. The next digits the
// user types replace the faulty part, and the next save stores the date.
namespace {

const QString Atencion = QStringLiteral("Atención");
const QString Enter = QStringLiteral("Enter");
const QStringList Respuestas{Enter, Cierre::Esc, Cierre::Barra};

// A row per action and way of answering its refusal, "action, answer"; the
// action in the column named.
void accionesPorRespuesta(const char* columna, std::initializer_list<const char*> acciones)
{
    QTest::addColumn<QString>(columna);
    QTest::addColumn<QString>("respuesta");
    for (const char* accion : acciones) {
        for (const QString& respuesta : Respuestas)
            QTest::addRow("%s, %s", accion, qPrintable(respuesta)) << QString::fromUtf8(accion) << respuesta;
    }
}

// Course 1AS picked as a user picks it, after a click into its box.
void elegirCurso(QWidget* w)
{
    auto* cursos = control<QComboBox>(w, QStringLiteral("Combo1"));
    cursos->setFocus(Qt::MouseFocusReason);
    elegir(w, QStringLiteral("Combo1"), cursos->itemText(cursos->findText(QStringLiteral("1AS"), Qt::MatchStartsWith)));
}

// The diplomas panel holding 31/01/2024, ready for the button named: the
// vocational kind and its student, picked in the chooser, for the prints.
// Returns what the button took of the date: the place-and-date line, or the
// print's date in words.
std::function<QString()> abrirDiplomas(const QString& boton, Anfitrion& a)
{
    agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "DescripCurso", "activo", "nomcomp"},
                {100101, "PAZ", "Ana", "1AS", "Primero A", true, ClavesAlumno::nomcomp("PAZ", "Ana", "1AS")});
    auto* w = mostrarEnOficina(new OtrosForm);
    clic(w, QStringLiteral("Toolbar1(4)"));
    const QMap<QString, QString> botones{{"Cambiar", "Command5"}, {"Imprimir", "Command7"}, {"Reverso", "Reverso"}};
    const QString nombre = botones.value(boton);
    a = {w, control<CajaFecha>(w, QStringLiteral("DTPicker2")), [w, nombre] { clicConMouse(w, nombre); }, {}};
    a.caja->setDate(QDate(2024, 1, 31));
    if (boton == QLatin1String("Cambiar"))
        return [w] { return control<QLabel>(w, QStringLiteral("LugaryFecha"))->text(); };
    elegir(w, QStringLiteral("Combo10"), QStringLiteral("Formación profesional"));
    clic(w, QStringLiteral("Command6"));
    QWidget* chooser = pantalla(QStringLiteral("BuscaAlum"));
    escribir(chooser, QStringLiteral("Ausente"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
    clic(chooser, QStringLiteral("Agregar"));
    Module1::BaseImpresion.exec(QStringLiteral("update reptit set Dato10 = ''"));
    return [] { return filasImpresion(QStringLiteral("select Dato10 from reptit"), {"Dato10"}).value(0).value(0); };
}

}

class PruebasFechaRechazada : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // Attendance: each action that takes the date refuses one that names no
    // day, under "Atención", with the focus back on its day; the course (or
    // the sheet) chosen stays chosen, so once the day is typed over the next
    // action goes on with it on the corrected date.
    void asistenciaConservaLoElegido_data()
    {
        accionesPorRespuesta("accion", {"elegir el curso", "Agregar Ausentes", "Agregar Tardes", "Guardar Horario",
                                        "Tipo de Inasistencia", "Imprimir", "elegir el Parte General"});
    }

    void asistenciaConservaLoElegido()
    {
        QFETCH(QString, accion);
        QFETCH(QString, respuesta);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(QStringLiteral("asistencia"), QDate(2026, 4, 29));
        QWidget* w = a.ventana;
        // Sheet 1 holds 1AS, whose head-count is kept for the day it is corrected to.
        const QString idCurso = filasConsulta(QStringLiteral("select id from cursos"), {}, {"id"}).value(0).value(0);
        agregarFila(QStringLiteral("numpgen"), {"num", "tituloparte", "codcurso", "DescCurso", "idCurso", "orden"},
                    {1, "Parte General número: 1", "1AS", "Primero A", idCurso, 1});
        agregarFila(QStringLiteral("partegeneral"),
                    {"fecha", "codcurso", "DescCurso", "idcur", "total", "ausentes", "presentes"},
                    {QDate(2026, 4, 30), "1AS", "Primero A", idCurso, 1, 0, 1});
        const bool general = accion == QLatin1String("elegir el Parte General");
        if (general)
            clic(w, QStringLiteral("MenuAsistencia(2)"));
        else if (accion != QLatin1String("elegir el curso"))
            elegirCurso(w);
        const QString curso = control<QComboBox>(w, QStringLiteral("Combo1"))->currentText();

        entrar(a.caja, false);
        teclear(QStringLiteral("31042026"));
        ContestadorReal contestador(respuesta);
        if (accion == QLatin1String("elegir el curso")) {
            elegirCurso(w);
        } else if (general) {
            control(w, QStringLiteral("Combo2"))->setFocus(Qt::MouseFocusReason);
            elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        } else if (accion == QLatin1String("Tipo de Inasistencia")) {
            control(w, QStringLiteral("ListaTipoAsist"))->setFocus(Qt::MouseFocusReason);
            elegir(w, QStringLiteral("ListaTipoAsist"), QStringLiteral("Clase y Tarde"));
        } else {
            const QMap<QString, QString> botones{{"Agregar Ausentes", "Limpiar"},
                                                 {"Agregar Tardes", "ModificaTardes"},
                                                 {"Guardar Horario", "GuardaHorario"},
                                                 {"Imprimir", "btonImprimir"}};
            clicConMouse(w, botones.value(accion));
        }
        QCOMPARE(contestador.vistos.size(), 1);
        QCOMPARE(contestador.vistos.first().texto, QStringLiteral("La fecha 31/04/2026 no existe."));
        QCOMPARE(contestador.vistos.first().titulo, Atencion);
        QVERIFY(!Pantallas::abiertaComo<QWidget>(QStringLiteral("frmReporte")));
        QVERIFY(deVueltaEn(a.caja));
        QCOMPARE(a.caja->findChild<QLineEdit*>()->selectedText(), QStringLiteral("31"));

        contestador.vistos.clear();
        teclear(QStringLiteral("30"));
        QCOMPARE(a.caja->text(), QStringLiteral("30/04/2026"));
        if (general) {
            pulsar(Qt::Key_Return);
            QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo2"))->currentText(), QStringLiteral("1"));
            auto* cursos = control<ListaReporte>(w, QStringLiteral("CursosPG"));
            QCOMPARE(cursos->topLevelItemCount(), 1);
            QCOMPARE(cursos->valor(cursos->topLevelItem(0), QStringLiteral("codcurso")).toString(),
                     QStringLiteral("1AS"));
            QCOMPARE(cursos->valor(cursos->topLevelItem(0), QStringLiteral("presentes")).toString(),
                     QStringLiteral("1"));
            QVERIFY(contestador.vistos.isEmpty());
            w->close();
            return;
        }
        // On with the course, without choosing it again.
        clicConMouse(w, QStringLiteral("Limpiar"));
        QVERIFY2(contestador.vistos.isEmpty(), qPrintable(contestador.vistos.value(0).texto));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(),
                 curso.isEmpty() ? QStringLiteral("1AS - Primero A") : curso);
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TOTAL"))->text(), QStringLiteral("1"));
        QWidget* dialogo = nullptr;
        for (QWidget* d : w->findChildren<QWidget*>(QStringLiteral("AlumAusent")))
            dialogo = d->isVisible() ? d : dialogo;
        QVERIFY(dialogo);
        escribir(dialogo, QStringLiteral("Ausente"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
        clic(dialogo, QStringLiteral("Agregar"));
        clic(dialogo, QStringLiteral("Cancelar"));
        QCOMPARE(a.guardado(), QStringLiteral("2026-04-30"));
        w->close();
    }

    // Diplomas: "Cambiar", "Imprimir" and "Reverso" all take the diploma's
    // date, and each refuses one that names no day the same way, with the
    // focus back on its day; the digits typed next fix it.
    void diplomasRechazanIgual_data()
    {
        accionesPorRespuesta("boton", {"Cambiar", "Imprimir", "Reverso"});
    }

    void diplomasRechazanIgual()
    {
        QFETCH(QString, boton);
        QFETCH(QString, respuesta);
        AppTemporal app;
        Anfitrion a;
        const auto tomado = abrirDiplomas(boton, a);
        // Back from the chooser, a click on the window.
        QVERIFY(tomarElTeclado(a.ventana));
        const QString antes = tomado();
        entrar(a.caja, false);
        teclear(QStringLiteral("31022024"));

        ContestadorReal contestador(respuesta);
        a.guardar();
        QCOMPARE(contestador.vistos.size(), 1);
        QCOMPARE(contestador.vistos.first().texto, QStringLiteral("La fecha 31/02/2024 no existe."));
        QCOMPARE(contestador.vistos.first().titulo, Atencion);
        QVERIFY(!Pantallas::abiertaComo<QWidget>(QStringLiteral("frmReporte")));
        QCOMPARE(tomado(), antes);
        QVERIFY(deVueltaEn(a.caja));
        QCOMPARE(a.caja->findChild<QLineEdit*>()->selectedText(), QStringLiteral("31"));

        contestador.vistos.clear();
        teclear(QStringLiteral("29"));
        a.guardar();
        QVERIFY2(contestador.vistos.isEmpty(), qPrintable(contestador.vistos.value(0).texto));
        QVERIFY2(tomado().endsWith(QStringLiteral("29 de Febrero de 2024")), qPrintable(tomado()));
        if (QWidget* r = Pantallas::abiertaComo<QWidget>(QStringLiteral("frmReporte")))
            r->close();
        a.ventana->close();
    }
};

KOLMO_TEST_MAIN(PruebasFechaRechazada)
#include "tst_fecharechazada.moc"
