#include "support/Anfitriones.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/ClavesAlumno.h"
#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/frmReporte.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/Pantalla.h"
#include "common/report/Composicion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTableWidget>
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

// How the box was left wrong: erased first or typed over, and what it shows.
struct Rechazo {
    const char* nombre;
    bool borrar;
    QString digitos, mostrada, mensaje, reintento, mostradaAlFin, guardada;
};

const QList<Rechazo> rechazos{
    {"día que el mes no tiene", false, "31022024", "31/02/2024", "La fecha 31/02/2024 no existe.", "28", "28/02/2024",
     "2024-02-28"},
    {"año fuera de rango", false, "31121899", "31/12/1899",
     "La fecha 31/12/1899 no es válida: el año debe estar entre 1900 y 2100.", "1999", "31/12/1999", "1999-12-31"},
    {"vacía", true, "", "__/__/____", "Debe colocar la fecha.", "01012000", "01/01/2000", "2000-01-01"},
    {"a medias", true, "3012", "30/12/____", "La fecha 30/12/____ no existe.", "2023", "30/12/2023", "2023-12-30"}};

void dejarMal(const Rechazo& r)
{
    if (r.borrar) {
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
    }
    teclear(r.digitos);
}

// The window under the box has the keyboard again, on that control.
bool deVueltaEn(QWidget* w)
{
    return QTest::qWaitFor([w] { return tieneElTeclado(w->window()) && QApplication::focusWidget() == w; }, 3000);
}

void agregarCasos(const QString& anfitrion, const QString& ruta)
{
    for (const Rechazo& r : rechazos) {
        for (const QString& respuesta : Respuestas) {
            QTest::addRow("%s, %s, %s, %s", qPrintable(anfitrion), r.nombre, qPrintable(respuesta), qPrintable(ruta))
                << anfitrion << QString::fromUtf8(r.nombre) << respuesta << ruta;
        }
    }
}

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

Rechazo rechazoLlamado(const QString& nombre)
{
    for (const Rechazo& r : rechazos) {
        if (QString::fromUtf8(r.nombre) == nombre)
            return r;
    }
    qFatal("sin rechazo %s", qPrintable(nombre));
}

// What is typed into a date cell of the exam grid: either refused, with the
// part its editor opens selected and the digits that fix it, or taken as typed.
struct CeldaDeExamen {
    const char* nombre;
    QString tecleado;  // empty: the cell emptied with Delete
    QString mensaje;   // empty: taken as typed
    QString elegida, reintento, guardada;
};

const QString FueraDeRango = QStringLiteral("no es válida: el año debe estar entre 1900 y 2100.");

const QList<CeldaDeExamen> celdasDeExamen{
    {"día que el mes no tiene", "31/11/2026", "La fecha 31/11/2026 no existe.", "31", "30", "30/11/2026"},
    {"mes 13", "1/13/2027", "La fecha 1/13/2027 no existe.", "13", "3", "1/3/2027"},
    {"año 1800", "01/03/1800", "La fecha 01/03/1800 " + FueraDeRango, "1800", "2027", "01/03/2027"},
    {"año 2200", "15/12/2200", "La fecha 15/12/2200 " + FueraDeRango, "2200", "2026", "15/12/2026"},
    {"sin mes", "30", "La fecha 30 no existe.", "30", "30/11/2026", "30/11/2026"},
    {"a confirmar", "a confirmar", "", "", "", "a confirmar"},
    {"día y mes", "15/12", "", "", "", "15/12"},
    {"vaciada", "", "", "", "", ""}};

CeldaDeExamen celdaLlamada(const QString& nombre)
{
    for (const CeldaDeExamen& c : celdasDeExamen) {
        if (QString::fromUtf8(c.nombre) == nombre)
            return c;
    }
    qFatal("sin celda %s", qPrintable(nombre));
}

// What the third slot keeps in the grid's column 1 (December) or 3 (March).
QString columnaGuardada(int columna)
{
    const char* nombre = columna == 1 ? "fechadic" : "fechamar";
    return filasConsulta(QStringLiteral("select %1 from asignamat where ordenmat = 3").arg(QLatin1String(nombre)), {},
                         {nombre})
        .value(0)
        .value(0);
}

// The exam dates grid of course "Primero A", its sixteen slots holding the
// text given as both dates; Paz sits Materia 3 in the period of the column.
QWidget* abrirGrillaDeExamenes(int columna, const QString& tenia)
{
    const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    for (int orden = 1; orden <= 16; ++orden)
        agregarFila(QStringLiteral("asignamat"),
                    {"IdCurso", "ordenmat", "asignacion", "idmateria", "fechadic", "fechamar"},
                    {curso, orden, QStringLiteral("Materia %1").arg(orden), QString::number(orden), tenia, tenia});
    agregarFila(QStringLiteral("califanual"),
                {"legajo", "apellido", "nombres", "nomcompl", "codmateria", "asignatura", "nota8", "nota10", "IdCur"},
                {100101, "PAZ", "Ana", "PAZ Ana", "3", "Materia 3", columna == 3 ? "--" : "", "", curso});
    auto* w = mostrarEnOficina(new OtrosForm);
    clic(w, QStringLiteral("Toolbar1(5)"));
    elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
    return w;
}

// "Imprimir" prints Paz's permit with Materia 3 on the date stored, and no
// longer on the one it replaced.
void imprimeLaFecha(QWidget* w, const QString& guardada, const QString& tenia)
{
    QTest::mouseClick(control(w, QStringLiteral("PrintFicha")), Qt::LeftButton);
    auto* reporte = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
    QVERIFY(reporte);
    QVERIFY2(reporte->documento().problemas.isEmpty(), qPrintable(reporte->documento().problemas.join('\n')));
    const QStringList impreso = reporte->documento().paginas.first().textosPlanos();
    QVERIFY(impreso.contains(QStringLiteral("Materia 3")));
    QVERIFY2(guardada.isEmpty() || impreso.contains(guardada), qPrintable(impreso.join('|')));
    QVERIFY2(guardada == tenia || tenia.isEmpty() || !impreso.contains(tenia), qPrintable(impreso.join('|')));
    reporte->close();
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

    // Every screen with a date box × each refusal × each way of answering
    // its message, the focus coming back with the window; on the screens
    // whose save is a button that takes the focus, the refusal sends it back
    // to the box. Then, on two screens, the other routes back into the box
    // once the message is answered: Tab from the control before it and a
    // click on another part than the faulty one.
    void digitosTrasLaCaja_data()
    {
        QTest::addColumn<QString>("anfitrion");
        QTest::addColumn<QString>("rechazo");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("ruta");
        for (const QString& anfitrion : anfitriones)
            agregarCasos(anfitrion, QStringLiteral("la ventana"));
        for (const QString& anfitrion : {QStringLiteral("alumno ingreso"), QStringLiteral("sanción")}) {
            for (const QString& ruta : {QStringLiteral("Tab"), QStringLiteral("clic")})
                agregarCasos(anfitrion, ruta);
        }
    }

    void digitosTrasLaCaja()
    {
        QFETCH(QString, anfitrion);
        QFETCH(QString, rechazo);
        QFETCH(QString, respuesta);
        QFETCH(QString, ruta);
        const Rechazo r = rechazoLlamado(rechazo);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(anfitrion, QDate(2024, 1, 31));
        const QString antes = a.guardado();
        entrar(a.caja, false);
        dejarMal(r);
        QCOMPARE(a.caja->text(), r.mostrada);

        ContestadorReal contestador(respuesta);
        a.guardar();
        // Attendance refuses it already when the course is chosen.
        QVERIFY(!contestador.vistos.isEmpty());
        for (const Mensajes::Mensaje& m : contestador.vistos) {
            QCOMPARE(m.texto, r.mensaje);
            QCOMPARE(m.titulo, Atencion);
        }
        QCOMPARE(a.guardado(), antes);
        QVERIFY2(deVueltaEn(a.caja), qPrintable(QStringLiteral("el foco está en %1").arg(
                                         QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                     : QStringLiteral("nada"))));
        if (ruta == QLatin1String("Tab")) {
            entrar(a.caja, true);
        } else if (ruta == QLatin1String("clic")) {
            // Away first, then a click on a part that is not at fault.
            QWidget* antes = a.caja->previousInFocusChain();
            while (!(antes->isEnabled() && antes->isVisible() && (antes->focusPolicy() & Qt::TabFocus)))
                antes = antes->previousInFocusChain();
            antes->setFocus(Qt::MouseFocusReason);
            auto* texto = a.caja->findChild<QLineEdit*>();
            const int digito = texto->fontMetrics().horizontalAdvance(QLatin1Char('1'));
            const int x = r.mostrada.startsWith(QLatin1String("31/02")) ? digito * 8 : digito / 2 + 3;
            QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
            QCOMPARE(QApplication::focusWidget(), a.caja);
        }
        contestador.vistos.clear();
        teclear(r.reintento);
        QCOMPARE(a.caja->text(), r.mostradaAlFin);
        a.guardar();
        QCOMPARE(a.guardado(), r.guardada);
        for (const Mensajes::Mensaje& m : contestador.vistos)
            QVERIFY2(!m.texto.startsWith(QLatin1String("La fecha")) && !m.texto.startsWith(QLatin1String("Debe")),
                     qPrintable(m.texto));
        a.ventana->close();
    }

    // The exam dates grid, both date columns, from each thing a cell may
    // hold: a date typed wrong is refused as the date boxes refuse it, under
    // "Atención", and the cell's editor opens with the faulty part selected,
    // so the digits typed next replace it; "Actualizar" then stores the date
    // and the permit prints it. A text that is plainly no date goes as typed.
    void grillaDeExamenes_data()
    {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("tenia");
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("respuesta");
        const QList<QPair<QString, QString>> tenidas{
            {"vacía", QString()}, {"con fecha", "10/12/2026"}, {"a confirmar", "a confirmar"}};
        int n = 0;
        for (const CeldaDeExamen& c : celdasDeExamen) {
            for (int columna : {1, 3}) {
                for (const auto& tenida : tenidas) {
                    const QString respuesta = Respuestas.at(n++ % Respuestas.size());
                    QTest::addRow("%s, %s, %s", c.nombre, columna == 1 ? "Fecha Dic." : "Fecha Mar",
                                  qPrintable(tenida.first))
                        << columna << tenida.second << QString::fromUtf8(c.nombre) << respuesta;
                }
            }
        }
    }

    void grillaDeExamenes()
    {
        QFETCH(int, columna);
        QFETCH(QString, tenia);
        QFETCH(QString, celda);
        QFETCH(QString, respuesta);
        const CeldaDeExamen c = celdaLlamada(celda);
        AppTemporal app;
        auto* w = abrirGrillaDeExamenes(columna, tenia);
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        auto* editor = control<QLineEdit>(w, QStringLiteral("Text1"));
        clicEnCelda(grilla, 2, columna);
        if (c.tecleado.isEmpty())
            pulsar(Qt::Key_Delete);
        else
            teclear(c.tecleado);

        ContestadorReal contestador(respuesta);
        QTest::mouseClick(control(w, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(contestador.vistos.size(), 1);
        if (!c.mensaje.isEmpty()) {
            QCOMPARE(contestador.vistos.first().texto, c.mensaje);
            QCOMPARE(contestador.vistos.first().titulo, Atencion);
            QCOMPARE(columnaGuardada(columna), tenia);
            QVERIFY2(deVueltaEn(editor), qPrintable(QStringLiteral("el foco está en %1").arg(
                                             QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                         : QStringLiteral("nada"))));
            QCOMPARE(grilla->currentRow(), 2);
            QCOMPARE(grilla->currentColumn(), columna);
            QCOMPARE(editor->text(), c.tecleado);
            QCOMPARE(editor->selectedText(), c.elegida);
            teclear(c.reintento);
            QCOMPARE(editor->text(), c.guardada);
            contestador.vistos.clear();
            QTest::mouseClick(control(w, QStringLiteral("Command2")), Qt::LeftButton);
            QCOMPARE(contestador.vistos.size(), 1);
        }
        QCOMPARE(contestador.vistos.first().texto, QStringLiteral("Las fechas se han actualizado"));
        QCOMPARE(columnaGuardada(columna), c.guardada);
        QCOMPARE(columnaGuardada(4 - columna), tenia);

        contestador.vistos.clear();
        imprimeLaFecha(w, c.guardada, tenia);
        QVERIFY(contestador.vistos.isEmpty());
        w->close();
    }

    // A date cell is checked as it is left, by Enter, Tab or a click on
    // another cell: eight digits and dates with dashes or points are dates
    // as in the date boxes, written as dd/mm/yyyy; one that names no date is
    // refused under "Atención" once the cell is left, the cell's editor open
    // again on it with the faulty part selected, and the digits typed next
    // replace that part. "Actualizar" stores what the cell shows, and the
    // permit prints it.
    void grillaDeExamenesAlDejarLaCelda_data()
    {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("tenia");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<QString>("reintento");
        QTest::addColumn<QString>("guardada");
        struct Caso {
            const char* nombre;
            QString tecleado, mensaje, elegida, reintento, guardada;
        };
        const QList<Caso> casos{
            {"ocho dígitos", "10122026", {}, {}, {}, "10/12/2026"},
            {"con puntos", "10.12.2026", {}, {}, {}, "10/12/2026"},
            {"con guiones", "1-3-2027", {}, {}, {}, "01/03/2027"},
            {"con barras", "10/12/2026", {}, {}, {}, "10/12/2026"},
            {"día y mes con guión", "15-12", {}, {}, {}, "15/12"},
            {"guiones, día que el mes no tiene", "31-02-2024", "La fecha 31-02-2024 no existe.", "31", "28",
             "28/02/2024"},
            {"ocho dígitos, día que el mes no tiene", "31022024", "La fecha 31022024 no existe.", "31", "29",
             "29/02/2024"},
            {"puntos, mes 13", "10.13.2026", "La fecha 10.13.2026 no existe.", "13", "12", "10/12/2026"},
            {"ocho dígitos, año 2200", "10122200", "La fecha 10122200 " + FueraDeRango, "2200", "2026",
             "10/12/2026"}};
        const QStringList salidas{"Enter", "Tab", "clic en otra celda"};
        int n = 0;
        for (const Caso& c : casos) {
            for (const QString& salida : salidas) {
                const int columna = n % 2 == 0 ? 1 : 3;
                const QString tenia = n % 3 == 0 ? QString() : QStringLiteral("a confirmar");
                const QString respuesta = Respuestas.at(n++ % Respuestas.size());
                QTest::addRow("%s, %s, %s", c.nombre, qPrintable(salida), columna == 1 ? "Fecha Dic." : "Fecha Mar")
                    << columna << tenia << salida << respuesta << c.tecleado << c.mensaje << c.elegida << c.reintento
                    << c.guardada;
            }
        }
    }

    void grillaDeExamenesAlDejarLaCelda()
    {
        QFETCH(int, columna);
        QFETCH(QString, tenia);
        QFETCH(QString, salida);
        QFETCH(QString, respuesta);
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        QFETCH(QString, elegida);
        QFETCH(QString, reintento);
        QFETCH(QString, guardada);
        AppTemporal app;
        auto* w = abrirGrillaDeExamenes(columna, tenia);
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        auto* editor = control<QLineEdit>(w, QStringLiteral("Text1"));
        const auto dejarLaCelda = [&] {
            if (salida == QLatin1String("Enter"))
                pulsar(Qt::Key_Return);
            else if (salida == QLatin1String("Tab"))
                pulsar(Qt::Key_Tab);
            else
                clicEnCelda(grilla, 5, 0);
        };
        ContestadorReal contestador(respuesta);
        clicEnCelda(grilla, 2, columna);
        teclear(tecleado);
        dejarLaCelda();
        if (!mensaje.isEmpty()) {
            QVERIFY(QTest::qWaitFor([&] { return !contestador.vistos.isEmpty(); }, 3000));
            QCOMPARE(contestador.vistos.first().texto, mensaje);
            QCOMPARE(contestador.vistos.first().titulo, Atencion);
            QVERIFY2(deVueltaEn(editor), qPrintable(QStringLiteral("el foco está en %1").arg(
                                             QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                         : QStringLiteral("nada"))));
            QCOMPARE(grilla->currentRow(), 2);
            QCOMPARE(grilla->currentColumn(), columna);
            QCOMPARE(editor->text(), tecleado);
            QCOMPARE(editor->selectedText(), elegida);
            QCOMPARE(columnaGuardada(columna), tenia);
            contestador.vistos.clear();
            teclear(reintento);
            dejarLaCelda();
        }
        QTest::qWait(100);
        QVERIFY2(contestador.vistos.isEmpty(), qPrintable(contestador.vistos.value(0).texto));
        QVERIFY(!editor->isVisible());
        QCOMPARE(grilla->item(2, columna)->text(), guardada);

        QTest::mouseClick(control(w, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(contestador.vistos.size(), 1);
        QCOMPARE(contestador.vistos.first().texto, QStringLiteral("Las fechas se han actualizado"));
        QCOMPARE(columnaGuardada(columna), guardada);
        QCOMPARE(columnaGuardada(4 - columna), tenia);
        contestador.vistos.clear();
        imprimeLaFecha(w, guardada, tenia);
        QVERIFY(contestador.vistos.isEmpty());
        w->close();
    }

    // A cell left refused by an action that asks first (another course
    // picked with the edit still open) is told once the question is
    // answered, never over it: Cancel keeps the course, and the refusal
    // opens the cell again on its faulty part.
    void grillaDeExamenesPreguntaPrimero()
    {
        AppTemporal app;
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"2BS", "Segundo B"});
        auto* w = abrirGrillaDeExamenes(1, QString());
        auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        auto* editor = control<QLineEdit>(w, QStringLiteral("Text1"));
        clicEnCelda(grilla, 2, 1);
        teclear(QStringLiteral("31-02-2024"));
        ContestadorReal contestador(Cierre::Esc);
        auto* cursos = control<QComboBox>(w, QStringLiteral("Combo7"));
        cursos->setFocus(Qt::MouseFocusReason);
        elegir(w, QStringLiteral("Combo7"), QStringLiteral("Segundo B"));
        QVERIFY(QTest::qWaitFor([&] { return contestador.vistos.size() == 2; }, 5000));
        QVERIFY2(contestador.vistos.at(0).texto.startsWith(
                     QStringLiteral("No se han guardado los cambios en las Fechas de Examen.")),
                 qPrintable(contestador.vistos.at(0).texto));
        QCOMPARE(contestador.vistos.at(1).texto, QStringLiteral("La fecha 31-02-2024 no existe."));
        QCOMPARE(cursos->currentText(), QStringLiteral("Primero A"));
        QVERIFY(deVueltaEn(editor));
        QCOMPARE(grilla->currentRow(), 2);
        QCOMPARE(grilla->currentColumn(), 1);
        QCOMPARE(editor->selectedText(), QStringLiteral("31"));
        delete w;
    }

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
