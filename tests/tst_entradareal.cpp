#include "support/EntradaReal.h"
#include "support/Escenas.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/frmReporte.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The text line a click into the control types into.
QWidget* textoTecleado(QWidget* control)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    return combo && combo->lineEdit() ? combo->lineEdit() : control;
}

// The box under the wheel by its name: a date box's own when it sits in an
// optional date.
QWidget* cajaDeRueda(QWidget* w, const QString& nombre)
{
    QWidget* c = control(w, nombre);
    auto* opcional = qobject_cast<FechaOpcional*>(c);
    return opcional ? opcional->editor() : c;
}

// A click into the box's text after its last letter, where the caret goes.
void clicAlFinal(QWidget* caja)
{
    QWidget* texto = textoTecleado(caja);
    Real::clic(texto, QPoint(texto->width() - 4, texto->height() / 2));
}

// A screen whose form shows the person its chooser took, and what each of
// its actions does with that person: the chooser, what it shows once BRAVO
// Ana or LÓPEZ Juan is loaded, and the same for the ROMERO that "ROM"
// completes to.
struct Elegidor {
    QString pantalla;
    QString caja;
    QString cargado;
    qint64 legajo;
    QString otro;
    qint64 otroLegajo;
    QString apellido;  // the loaded one's, as stored and printed
    QString nombres;   // the box that shows the loaded one's names, and them
    QString deNombres;
    bool escVuelve;    // Esc puts the box back, or only closes its list
};

const QList<Elegidor>& elegidores()
{
    static const QList<Elegidor> lista{
        {"Alumnos", "ComboAlumnos", "BRAVO Ana   |   1AS", 701, "ROMERO Nicolás   |   1AS", 702, "BRAVO", "Nombres",
         "Ana", true},
        {"FrmDocentes", "ComboDocentes", "LÓPEZ Juan | Legajo: 5", 5, "ROMERO Sergio | Legajo: 6", 6, "LÓPEZ",
         "Nombres", "Juan", true},
        {"Constancias", "Ausente", "BRAVO Ana   |   1AS", 701, "ROMERO Nicolás   |   1AS", 702, "BRAVO", "Dato(2)",
         "Ana", false},
    };
    return lista;
}

const Elegidor& elegidor(const QString& pantalla)
{
    for (const Elegidor& e : elegidores()) {
        if (e.pantalla == pantalla)
            return e;
    }
    qFatal("sin elegidor %s", qPrintable(pantalla));
}

// An action of the form: its button and its key ("" for none). A change
// types into a box and saves, stored in a column (consulta, by legajo); a
// print writes the surname into a print table (consulta); a deletion asks.
struct AccionDeFicha {
    enum Tipo { Cambio, Impresion, Baja };
    QString nombre;
    QString pantalla;
    Tipo tipo;
    QString boton;
    QString tecla;
    QString consulta = {};
    QString caja = {};
    QString guardar = {};
};

const QList<AccionDeFicha>& accionesDeFicha()
{
    static const QList<AccionDeFicha> lista{
        {"Modificar", "Alumnos", AccionDeFicha::Cambio, "Modificar", "ctrl+m",
         "select coalesce(telefono, '') as v from alumnos where legajo = ?", "Telef", "Guardar"},
        {"Eliminar", "Alumnos", AccionDeFicha::Baja, "Eliminar", "ctrl+shift+Delete"},
        {"Modificar", "FrmDocentes", AccionDeFicha::Cambio, "Toolbar2(2)", "ctrl+m",
         "select coalesce(lugarnacimiento, '') as v from docentes where legajo = ?", "LugarNac", "Toolbar1(1)"},
        {"Eliminar", "FrmDocentes", AccionDeFicha::Baja, "Toolbar2(3)", "ctrl+shift+Delete"},
        {"Imprimir Legajo", "FrmDocentes", AccionDeFicha::Impresion, "Command2", "",
         "select Nombre as v from ImprFicha"},
        {"Imprimir", "Constancias", AccionDeFicha::Impresion, "btonImprimir", "ctrl+p",
         "select Dato1 as v from reptit"},
    };
    return lista;
}

// ROMERO Nicolás (702), a student of 1AS, and ROMERO Sergio (6), a teacher,
// beside the small school's BRAVO Ana and LÓPEZ Juan.
void romeros()
{
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo",
                 "nomcomp"},
                {8, 1, 702, "ROMERO", "Nicolás", "Masculino", "1AS", "Primero A", true, "ROMERO Nicolás   |   1AS"});
    agregarFila(QStringLiteral("familia"), {"familia"}, {8});
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                {6, "ROMERO", "Sergio", "ROMERO Sergio | Legajo: 6"});
}

// Who is stored: the students and the teachers by legajo.
QStringList personas()
{
    return filasUnidas(QStringLiteral("select legajo from alumnos order by legajo"))
        + filasUnidas(QStringLiteral("select legajo from docentes order by legajo"));
}

// The texts of the report window's first page, once it shows.
QStringList textosImpresos()
{
    if (!esperarHasta([] { return pantalla(QStringLiteral("frmReporte")) != nullptr; }))
        return {};
    auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
    return ventana->documento().paginas.value(0).textosPlanos();
}


}

class PruebasEntradaReal : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // A course's form typed into, another page asked for by Ctrl+Tab or a
    // click on its tab, Esc on the question: the page stays and the next
    // letters go on where the typing was, once the desktop has given the
    // window the keyboard back, also when a busy one is late to, and late to
    // let the click into the box through.
    void paginaTrasCancelar_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("demorado");
        for (const bool demorado : {false, true}) {
            for (const char* caja : {"DescripCurso", "ComboTurno"}) {
                for (const char* ruta : {"Ctrl+Tab", "clic"}) {
                    for (const QString& respuesta : {Cierre::Esc, Cierre::Cancelar})
                        QTest::addRow("%s, %s, %s%s", caja, ruta, qPrintable(respuesta),
                                      demorado ? ", escritorio demorado" : "")
                            << QString::fromLatin1(caja) << QString::fromLatin1(ruta) << respuesta << demorado;
                }
            }
        }
    }

    void paginaTrasCancelar()
    {
        QFETCH(QString, caja);
        QFETCH(QString, ruta);
        QFETCH(QString, respuesta);
        QFETCH(bool, demorado);
        if (demorado && !EscritorioDemorado::presente())
            QSKIP("sin gestor de ventanas que demorar");
        const Escena e = escenaDeEdicion(QStringLiteral("Cursos, curso"));
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QWidget* tecleada = control(w, caja);
        const QString antes = textoDe(tecleada);
        {
            std::unique_ptr<EscritorioDemorado> demora(demorado ? new EscritorioDemorado(EscritorioDemorado::Ya) : nullptr);
            clicAlFinal(tecleada);
            Real::escribir(QStringLiteral("X"));
        }
        const QString escrito = textoDe(tecleada);
        QCOMPARE(escrito, antes + QLatin1Char('X'));
        auto* pestanias = control<QTabWidget>(w, QStringLiteral("TabStrip1"));
        const int pagina = pestanias->currentIndex();
        {
            ContestadorReal contestador(respuesta, true);
            std::unique_ptr<EscritorioDemorado> demora(demorado ? new EscritorioDemorado(EscritorioDemorado::AlContestar)
                                                                : nullptr);
            if (ruta == QLatin1String("clic"))
                Real::clic(pestanias->tabBar(), pestanias->tabBar()->tabRect(pagina == 0 ? 1 : 0).center());
            else
                Real::teclas(QStringLiteral("ctrl+Tab"));
            QVERIFY(contestado(contestador));
            QCOMPARE(pestanias->currentIndex(), pagina);
            QVERIFY2(deVueltaEn(tecleada), qPrintable(nombreDelFoco()));
            Real::escribir(QStringLiteral("Z"));
            QVERIFY2(esperarHasta([&] { return textoDe(tecleada) == escrito + QLatin1Char('Z'); }),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + textoDe(tecleada)));
            asentar();
            QCOMPARE(preguntas(contestador.textos()), 1);
            QCOMPARE(pestanias->currentIndex(), pagina);
        }
        app.atenderMensajes();
        QCOMPARE(almacenado(e), e.almacenado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A date box's day typed, the month part then selected, the window's
    // "Cerrar" clicked and its question answered Cancel: the month part is
    // selected again, so the next two digits are the month.
    void parteDeFechaTrasCancelar_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("respuesta");
        for (const char* pantalla : {"períodos", "inasistencia de un docente"}) {
            for (const QString& respuesta : {Cierre::Esc, Cierre::Cancelar})
                QTest::addRow("%s, %s", pantalla, qPrintable(respuesta)) << QString::fromUtf8(pantalla) << respuesta;
        }
    }

    void parteDeFechaTrasCancelar()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, respuesta);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w;
        CajaFecha* caja = nullptr;
        QString cerrar;
        if (pantalla == QLatin1String("períodos")) {
            w = periodos();
            auto* inicio = control<FechaOpcional>(w, QStringLiteral("DTPicker1(0)"));
            Real::clic(inicio->casilla());
            caja = inicio->editor();
            cerrar = QStringLiteral("Command1");
        } else {
            w = escenaDeEdicion(QStringLiteral("Docentes, inasistencia")).abrir();
            caja = control<CajaFecha>(w, QStringLiteral("DTPicker1(0)"));
            cerrar = QStringLiteral("cerrarddocente");
        }
        QVERIFY(w && caja && caja->isEnabled());
        auto* texto = caja->findChild<QLineEdit*>();
        Real::clic(texto, QPoint(6, texto->height() / 2));
        Real::escribir(QStringLiteral("05"));
        QVERIFY2(texto->text().startsWith(QLatin1String("05/")), qPrintable(texto->text()));
        const QString mes = texto->text().mid(3, 2);
        QCOMPARE(texto->selectedText(), mes);
        const int desde = texto->selectionStart();
        {
            ContestadorReal contestador(respuesta, true);
            Real::clic(control(w, cerrar));
            QVERIFY(contestado(contestador));
            QVERIFY(w);
            QVERIFY2(deVueltaEn(caja), qPrintable(nombreDelFoco()));
            QCOMPARE(texto->selectedText(), mes);
            QCOMPARE(texto->selectionStart(), desde);
            const QString otroMes = mes == QLatin1String("07") ? QStringLiteral("08") : QStringLiteral("07");
            Real::escribir(otroMes);
            QVERIFY2(esperarHasta([&] { return texto->text().startsWith(QStringLiteral("05/%1/").arg(otroMes)); }),
                     qPrintable(texto->text()));
            QCOMPARE(preguntas(contestador.textos()), 1);
        }
        app.atenderMensajes();
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A roster line open with a change, a click into the text of a box of
    // the week, shown with no entry chosen, and Down: one question, however
    // the box then loses the keyboard to it. After Cancel the box is as it
    // was, in what it shows and in the entry the next Down moves on from, and
    // the week keeps its days; after Yes or No, for that Down or for one
    // pressed again after a Cancel, the box takes the entry one Down takes
    // from it, once: Yes saves the line, No drops its change.
    void unaTeclaUnaPregunta_data()
    {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QStringList>("respuestas");
        for (const char* caja : {"Combo3", "Combo2(0)"}) {
            for (const QStringList& respuestas :
                 {QStringList{Cierre::Esc}, QStringList{QStringLiteral("Enter")},
                  QStringList{Cierre::Esc, QStringLiteral("Enter")}, QStringList{Cierre::Esc, Cierre::No}})
                QTest::addRow("%s, %s", caja, qPrintable(respuestas.join(QStringLiteral(" y "))))
                    << QString::fromLatin1(caja) << respuestas;
        }
    }

    void unaTeclaUnaPregunta()
    {
        QFETCH(QString, caja);
        QFETCH(QStringList, respuestas);
        const Escena e = escenaDeEdicion(QStringLiteral("FrmFirmas, línea"));
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        if (caja == QLatin1String("Combo2(0)"))
            Real::clic(control(w, QStringLiteral("Check1(0)")));
        auto* combo = control<QComboBox>(w, caja);
        QVERIFY(combo->isEnabled());
        QCOMPARE(combo->currentIndex(), -1);
        const QString antes = combo->currentText();
        const QString abajo = combo->itemText(0);
        const QString hasta = textoDe(control(w, QStringLiteral("DTPickerFirmas(1)")));
        clicAlFinal(combo);
        for (const QString& respuesta : respuestas) {
            ContestadorReal contestador(respuesta, true);
            Real::teclas(QStringLiteral("Down"));
            QVERIFY(contestado(contestador));
            asentar();
            const QStringList textos = contestador.textos();
            QCOMPARE(preguntas(textos), 1);
            QVERIFY2(textos.first().endsWith(QStringLiteral("¿DESEA GUARDAR ANTES DE CAMBIAR LA ELECCIÓN?")),
                     qPrintable(textos.first()));
            if (respuesta == Cierre::Esc) {
                QCOMPARE(combo->currentText(), antes);
                QCOMPARE(combo->currentIndex(), -1);
                QVERIFY2(deVueltaEn(combo), qPrintable(nombreDelFoco()));
            }
        }
        app.atenderMensajes();
        const QString ultima = respuestas.last();
        if (ultima == Cierre::Esc) {
            QCOMPARE(almacenado(e), e.almacenado);
        } else {
            QCOMPARE(combo->currentText(), abajo);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(almacenado(e), ultima == Cierre::No ? e.almacenado : e.guardado);
        }
        const bool sabado = caja == QLatin1String("Combo3") && ultima != Cierre::Esc && abajo == QLatin1String("Si");
        QCOMPARE(control(w, QStringLiteral("Combo2(5)"))->isVisible(), sabado);
        if (!sabado)
            QCOMPARE(textoDe(control(w, QStringLiteral("DTPickerFirmas(1)"))), hasta);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A grid's cell typed into, its box left open or its typing committed to
    // the grid, and its screen's print pressed with the mouse. Over changes
    // not saved the print asks its own question. After every answer (Cancel,
    // Esc, No once the preview it opens is closed, Yes once the save and the
    // preview are done) and after a print with nothing to ask, the keyboard
    // is back where the typing was: in the box with its text, open again
    // where the save closed it, or on the grid. The next keys go on there,
    // and what is saved is what was typed, whole.
    void impresionTrasPregunta_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("imprimir");
        QTest::addColumn<QString>("guardar");
        QTest::addColumn<QStringList>("tecleado");
        QTest::addColumn<bool>("abierta");
        QTest::addColumn<QString>("respuesta");  // none: nothing left to ask, saved first
        QTest::addColumn<QString>("consulta");
        const QString notas = QStringLiteral("Notas, calificaciones");
        const QString permisos = QStringLiteral("OtrosForm, fechas de examen");
        for (const bool abierta : {true, false}) {
            for (const QString& respuesta :
                 {Cierre::Cancelar, Cierre::Esc, Cierre::No, QStringLiteral("Enter"), QString()}) {
                const QString caso = (abierta ? QString() : QStringLiteral("en la grilla, "))
                    + (respuesta.isEmpty()                 ? QStringLiteral("sin pregunta")
                           : respuesta == QLatin1String("Enter") ? QStringLiteral("Sí (Enter)")
                                                                 : respuesta);
                QTest::addRow("notas, %s", qPrintable(caso))
                    << notas << 3 << QStringLiteral("PrintPlanilla") << QStringLiteral("BtonGuardar")
                    << QStringList{"6", ",5"} << abierta << respuesta
                    << QStringLiteral("select coalesce(max(nota2), '') as v from califanual where legajo = 701");
                QTest::addRow("permisos, %s", qPrintable(caso))
                    << permisos << 2 << QStringLiteral("PrintFicha") << QStringLiteral("Command2")
                    << QStringList{"08:", "30"} << abierta << respuesta
                    << QStringLiteral("select coalesce(horadic, '') as v from asignamat where cod = '1AS' and ordenmat = 1");
            }
        }
    }

    void impresionTrasPregunta()
    {
        QFETCH(QString, escena);
        QFETCH(int, columna);
        QFETCH(QString, imprimir);
        QFETCH(QString, guardar);
        QFETCH(QStringList, tecleado);
        QFETCH(bool, abierta);
        QFETCH(QString, respuesta);
        QFETCH(QString, consulta);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        auto* grilla = control<QTableWidget>(w, e.caja);
        auto* caja = grilla->findChild<QLineEdit*>();
        const QModelIndex celda = grilla->model()->index(0, columna);
        const QPoint enLaCelda = grilla->visualRect(celda).center();
        Real::clic(grilla->viewport(), enLaCelda);
        QTRY_COMPARE(grilla->currentIndex(), celda);
        Real::escribir(tecleado.first());
        QTRY_COMPARE(caja->text(), tecleado.first());
        QTRY_COMPARE(QApplication::focusWidget(), caja);
        const bool pregunta = !respuesta.isEmpty();
        if (!pregunta || !abierta) {
            Real::teclas(QStringLiteral("Return"));
            QTRY_COMPARE(grilla->item(0, columna)->text(), tecleado.first());
        }
        if (!pregunta) {
            clic(w, guardar);
            QCOMPARE(almacenado(e), e.guardado);
            // The box opened again on the cell's own text by the blank.
            QTRY_COMPARE(QApplication::focusWidget(), grilla);
            if (abierta)
                Real::teclas(QStringLiteral("space"));
        }
        QWidget* tecleada = abierta ? static_cast<QWidget*>(caja) : grilla;
        QTRY_COMPARE(QApplication::focusWidget(), tecleada);
        if (abierta)
            QCOMPARE(caja->text(), tecleado.first());
        const QString entero = abierta ? tecleado.join(QString()) : tecleado.last();
        {
            ContestadorReal contestador(pregunta ? respuesta : Cierre::Esc, true);
            Real::clic(control(w, imprimir));
            if (pregunta) {
                QVERIFY(contestado(contestador));
                QCOMPARE(preguntas(contestador.textos()), 1);
                QVERIFY2(contestador.textos().first().endsWith(QStringLiteral("¿DESEA GUARDAR ANTES DE IMPRIMIR?")),
                         qPrintable(contestador.textos().first()));
            }
            if (respuesta != Cierre::Cancelar && respuesta != Cierre::Esc) {
                QTRY_VERIFY(pantalla(QStringLiteral("frmReporte")));
                QWidget* vista = pantalla(QStringLiteral("frmReporte"));
                QVERIFY(tomarElTeclado(vista));
                Real::teclas(QStringLiteral("Escape"));
                QTRY_VERIFY(!pantalla(QStringLiteral("frmReporte")));
            }
            QVERIFY2(deVueltaEn(tecleada), qPrintable(nombreDelFoco()));
            QCOMPARE(caja->isVisible(), abierta);
            if (abierta)
                QCOMPARE(caja->text(), tecleado.first());
            Real::escribir(tecleado.last());
            QVERIFY2(esperarHasta([&] { return caja->text() == entero; }),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + caja->text()));
            Real::teclas(QStringLiteral("Return"));
            QTRY_COMPARE(grilla->item(0, columna)->text(), entero);
            QCOMPARE(preguntas(contestador.textos()), pregunta ? 1 : 0);
        }
        app.atenderMensajes();
        app.respuestas = {QMessageBox::Yes};
        w->close();
        QTRY_VERIFY(!w);
        QCOMPARE(filasConsulta(consulta, {}, {"v"}), QList<QStringList>{{entero}});
    }

    // An entry's text typed over a box's own and the box left by Tab, while
    // an edit outside it holds changes: one question. After Cancel the box
    // keeps what was typed and the keyboard; leaving it again asks again,
    // however often, since it shows an entry it has not taken. Yes or No
    // takes the entry, as from the list.
    void tecleadaTrasCancelar_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QStringList>("respuestas");
        const QString linea = QStringLiteral("FrmFirmas, línea");
        const QString listados = QStringLiteral("Listados, documentación");
        for (const QStringList& respuestas : {QStringList{Cierre::Esc, Cierre::Cancelar, Cierre::Esc, Cierre::No},
                                              QStringList{Cierre::Cancelar, QStringLiteral("Enter")}}) {
            const QString camino = respuestas.join(QStringLiteral(" y "));
            QTest::addRow("feriado, %s", qPrintable(camino))
                << linea << QStringLiteral("Combo2(0)") << QStringLiteral("Receso") << respuestas;
            QTest::addRow("tipo de listado, %s", qPrintable(camino))
                << listados << QStringLiteral("TipodeListados") << QStringLiteral("Planilla de Notas") << respuestas;
        }
    }

    void tecleadaTrasCancelar()
    {
        QFETCH(QString, escena);
        QFETCH(QString, caja);
        QFETCH(QString, entrada);
        QFETCH(QStringList, respuestas);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        if (caja == QLatin1String("Combo2(0)"))
            Real::clic(control(w, QStringLiteral("Check1(0)")));
        auto* combo = control<QComboBox>(w, caja);
        QVERIFY(combo->isEnabled());
        const int antes = combo->currentIndex();
        const int elegida = combo->findText(entrada);
        QVERIFY(elegida >= 0 && elegida != antes);
        clicAlFinal(combo);
        Real::teclas(QStringLiteral("ctrl+a"));
        Real::escribir(entrada);
        const QStringList pantalla = estadoDe(w, true, {combo});
        for (const QString& respuesta : respuestas) {
            ContestadorReal contestador(respuesta, true);
            Real::teclas(QStringLiteral("Tab"));
            QVERIFY2(esperarHasta([&] { return !contestador.textos().isEmpty(); }),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + combo->currentText()));
            QVERIFY(contestado(contestador));
            asentar();
            QVERIFY2(preguntas(contestador.textos()) == 1, qPrintable(contestador.textos().join(QStringLiteral(" | "))));
            if (respuesta == Cierre::Esc || respuesta == Cierre::Cancelar) {
                QCOMPARE(combo->currentText(), entrada);
                QCOMPARE(combo->currentIndex(), antes);
                QVERIFY2(deVueltaEn(combo), qPrintable(nombreDelFoco()));
                QVERIFY2(estadoDe(w, true, {combo}) == pantalla,
                         qPrintable(diferencia(pantalla, estadoDe(w, true, {combo}))));
            }
        }
        app.atenderMensajes();
        QCOMPARE(combo->currentIndex(), elegida);
        QCOMPARE(combo->currentText(), entrada);
        QCOMPARE(almacenado(e), respuestas.last() == Cierre::No ? e.almacenado : e.guardado);
        if (caja == QLatin1String("TipodeListados"))
            QCOMPARE(control<QLabel>(w, QStringLiteral("LbelTitulo"))->text(), entrada);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // An edit open and typed into, the wheel turned over a box, a date box
    // or a tab strip the user is not in, inside the edit or outside it: it
    // asks nothing, changes nothing on the screen and leaves the keyboard
    // where the typing is, its caret moved by the last keys or the text
    // clicked into since, so the next letter goes on there.
    void ruedaSobreUnaCaja_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("tecleada");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("clic");
        QTest::addColumn<QString>("bajo");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("esperado");
        const QString asistencia = QStringLiteral("Asistencia, horario");
        const QString linea = QStringLiteral("FrmFirmas, línea");
        const auto fila = [](const char* nombre, const QString& escena, const char* tecleada, const QStringList& pasos,
                             const char* clic, const char* bajo, const char* letra, const char* esperado) {
            QTest::newRow(nombre) << escena << QString::fromLatin1(tecleada) << pasos << QString::fromLatin1(clic)
                                  << QString::fromLatin1(bajo) << QString::fromLatin1(letra)
                                  << QString::fromUtf8(esperado);
        };
        fila("preceptor, Home, fecha", asistencia, "Precep", {"Ana", "@Home", "xy"}, "", "FechaParte", "Q", "xyQAna");
        fila("preceptor, clic en 1°Hora, fecha", asistencia, "Precep", {"ab"}, "Materia(0)", "FechaParte", "Z", "Z");
        fila("1°Hora, fecha", asistencia, "Materia(0)", {"Matem"}, "", "FechaParte", "X", "MatemX");
        fila("Asignat., Desde", linea, "Text3(3)", {"abc"}, "", "DTPickerFirmas(0)", "Z", "abcZ");
        fila("Asignat. a cuatro del final, Hasta", linea, "Text3(3)",
             {"Matematica", "@Left Left Left Left"}, "", "DTPickerFirmas(1)", "Y", "MatemaYtica");
        fila("Modif. Nombre, Hasta", QStringLiteral("FrmFirmas, libro"), "Text1", {"Tarde"}, "", "DTPickerFirmas(1)",
             "7", "Tarde7");
        for (const char* bajo : {"ComboCurso", "ComboSexo", "Nacim"})
            fila(qPrintable(QStringLiteral("Teléfono, %1").arg(QLatin1String(bajo))), QStringLiteral("Alumnos"), "Telef",
                 {"5551"}, "", bajo, "9", "55519");
        for (const char* bajo : {"ComboSexo", "ComboSec"})
            fila(qPrintable(QStringLiteral("docente, %1").arg(QLatin1String(bajo))), QStringLiteral("FrmDocentes"),
                 "LugarNac", {"Jujuy"}, "", bajo, "Z", "JujuyZ");
        fila("autoridades, cargo", QStringLiteral("Autoridades"), "TextNomSecc", {"Ruiz"}, "", "Combo1", "Z", "RuizZ");
        fila("timbres, Usuario", QStringLiteral("Alarma"), "MensAlarm", {"Recreo"}, "", "UsuarAlarm", "Z", "RecreoZ");
    }

    void ruedaSobreUnaCaja()
    {
        QFETCH(QString, escena);
        QFETCH(QString, tecleada);
        QFETCH(QStringList, pasos);
        QFETCH(QString, clic);
        QFETCH(QString, bajo);
        QFETCH(QString, letra);
        QFETCH(QString, esperado);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QWidget* caja = cajaDeRueda(w, bajo);
        QVERIFY2(caja->isVisible(), qPrintable(bajo));
        clicAlFinal(control(w, tecleada));
        Real::teclas(QStringLiteral("ctrl+a"));
        for (const QString& paso : pasos)
            paso.startsWith(QLatin1Char('@')) ? Real::teclas(paso.mid(1)) : Real::escribir(paso);
        QWidget* destino = control(w, clic.isEmpty() ? tecleada : clic);
        if (!clic.isEmpty())
            clicAlFinal(destino);
        QWidget* foco = QApplication::focusWidget();
        QVERIFY2(foco == destino || destino->isAncestorOf(foco), qPrintable(nombreDelFoco()));
        const QList<QWidget*> tecleadas{control(w, tecleada), destino};
        const QStringList antes = estadoDe(w, true, tecleadas);
        {
            ContestadorReal contestador(Cierre::Esc, true);
            for (int muescas : {-1, -2, 1})
                Real::rueda(caja, muescas);
            asentar();
            QCOMPARE(contestador.textos(), QStringList());
            QCOMPARE(QApplication::focusWidget(), foco);
            QVERIFY2(estadoDe(w, true, tecleadas) == antes, qPrintable(diferencia(antes, estadoDe(w, true, tecleadas))));
            Real::escribir(letra);
            QVERIFY2(esperarHasta([&] { return textoDe(destino) == esperado; }),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + textoDe(destino)));
        }
        app.atenderMensajes();
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A student's or a teacher's file loaded from its chooser, by a name
    // typed and Enter or by Down in the open list, the wheel turned one notch
    // over the chooser, the keyboard still in it: the box and the form name
    // the one loaded, "Eliminar" asks about it on its first click and
    // "Modificar" saves it under its own row.
    void ruedaEnElElegidor_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("elegidor");
        QTest::addColumn<QStringList>("botones");  // Modificar, Eliminar, Guardar
        QTest::addColumn<QString>("caja");         // typed into after Modificar
        QTest::addColumn<QString>("consulta");     // that box's column, by legajo
        QTest::addColumn<QString>("cargado");      // the chooser's text for ACOSTA Ramón
        QTest::addColumn<bool>("conEnter");
        QTest::addColumn<int>("muescas");
        const QStringList alumno{"Modificar", "Eliminar", "Guardar"};
        const QStringList docente{"Toolbar2(2)", "Toolbar2(3)", "Toolbar1(1)"};
        for (const bool conEnter : {true, false}) {
            for (const int muescas : {-1, 1}) {
                const char* giro = muescas < 0 ? "abajo" : "arriba";
                const char* llegada = conEnter ? "Enter" : "Down";
                QTest::addRow("alumno, %s, %s", llegada, giro)
                    << "Alumnos" << "ComboAlumnos" << alumno << "Telef"
                    << "select coalesce(telefono, '') as v from alumnos where legajo = ?" << "ACOSTA Ramón   |   1AS"
                    << conEnter << muescas;
                QTest::addRow("docente, %s, %s", llegada, giro)
                    << "FrmDocentes" << "ComboDocentes" << docente << "LugarNac"
                    << "select coalesce(lugarnacimiento, '') as v from docentes where legajo = ?"
                    << "ACOSTA Ramón | Legajo: 32" << conEnter << muescas;
            }
        }
    }

    void ruedaEnElElegidor()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, elegidor);
        QFETCH(QStringList, botones);
        QFETCH(QString, caja);
        QFETCH(QString, consulta);
        QFETCH(QString, cargado);
        QFETCH(bool, conEnter);
        QFETCH(int, muescas);
        AppTemporal app;
        escuelaChica();
        // Around ACOSTA Ramón in both lists: ACOSTA Belén before him, BRAVO Ana
        // or LÓPEZ Juan after.
        const QList<QStringList> acostas{{"702", "31", "Belén"}, {"703", "32", "Ramón"}};
        for (const QStringList& a : acostas) {
            agregarFila(QStringLiteral("alumnos"),
                        {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso",
                         "activo", "nomcomp"},
                        {a[0].toLongLong(), 1, a[0].toLongLong(), "ACOSTA", a[2], "Femenino", "1AS", "Primero A", true,
                         QStringLiteral("ACOSTA %1   |   1AS").arg(a[2])});
            agregarFila(QStringLiteral("familia"), {"familia"}, {a[0].toLongLong()});
            agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                        {a[1].toLongLong(), "ACOSTA", a[2], QStringLiteral("ACOSTA %1 | Legajo: %2").arg(a[2], a[1])});
        }
        const bool alumnos = pantalla == QLatin1String("Alumnos");
        const qint64 ramon = alumnos ? 703 : 32;
        const qint64 belen = ramon - 1;
        const auto guardado = [&consulta](qint64 legajo) {
            return filasConsulta(consulta, {legajo}, {"v"}).value(0).value(0);
        };
        QPointer<QWidget> w = abrir(pantalla);
        auto* combo = control<QComboBox>(w, elegidor);
        auto* nombres = control<QLineEdit>(w, QStringLiteral("Nombres"));
        clicAlFinal(combo);
        Real::escribir(conEnter ? QStringLiteral("ACOSTA Ram") : QStringLiteral("ACOSTA"));
        Real::teclas(conEnter ? QStringLiteral("Return") : QStringLiteral("Down"));
        QTRY_COMPARE(nombres->text(), QStringLiteral("Ramón"));
        QCOMPARE(combo->currentText(), cargado);
        const auto enElElegidor = [combo] {
            return QApplication::focusWidget() == combo || combo->isAncestorOf(QApplication::focusWidget());
        };
        QVERIFY2(enElElegidor(), qPrintable(nombreDelFoco()));

        Real::rueda(combo, muescas);
        asentar();
        QCOMPARE(combo->currentText(), cargado);
        QCOMPARE(nombres->text(), QStringLiteral("Ramón"));
        QVERIFY2(enElElegidor(), qPrintable(nombreDelFoco()));
        // The list Down opened is closed as the user closes it, so that the
        // click on "Eliminar" is not the one that only closes it.
        if (!conEnter)
            Real::teclas(QStringLiteral("Escape"));
        QCOMPARE(combo->currentText(), cargado);
        {
            ContestadorReal contestador(Cierre::Esc, true);
            Real::clic(control(w, botones[1]));
            QVERIFY(contestado(contestador));
            QCOMPARE(contestador.textos().size(), 1);
            QVERIFY2(contestador.textos().first().startsWith(QStringLiteral("¿ESTA SEGURO DE ELIMINAR")),
                     qPrintable(contestador.textos().first()));
            QVERIFY2(contestador.textos().first().contains(QStringLiteral("ACOSTA Ramón")),
                     qPrintable(contestador.textos().first()));
        }
        app.atenderMensajes();
        Real::clic(control(w, botones[0]));
        clicAlFinal(control(w, caja));
        Real::teclas(QStringLiteral("ctrl+a"));
        Real::escribir(QStringLiteral("SALTA"));
        Real::clic(control(w, botones[2]));
        QTRY_COMPARE(guardado(ramon), QStringLiteral("SALTA"));
        QCOMPARE(guardado(belen), QString());
        const QString nombrados = QStringLiteral("select legajo, nombres from %1 where legajo in (?, ?) order by legajo")
                                      .arg(alumnos ? QLatin1String("alumnos") : QLatin1String("docentes"));
        QCOMPARE(filasConsulta(nombrados, {belen, ramon}, {"legajo", "nombres"}),
                 (QList<QStringList>{{QString::number(belen), QStringLiteral("Belén")},
                                     {QString::number(ramon), QStringLiteral("Ramón")}}));
        w->close();
    }

    // A student's or a teacher's file, or a certificate, with BRAVO Ana or
    // LÓPEZ Juan loaded from the chooser, and "ROM" typed into it, which
    // completes to a ROMERO not taken. Esc (which on the certificate only
    // closes the list) or Tab, a click on the action (after the one that only
    // closes the list), the action's key, or Enter refusing a text that
    // names nobody, and then the action: the box goes back to the one loaded
    // before the action acts, and the action is about that one alone:
    // "Modificar" stores the change under his row, "Eliminar" asks about him
    // and deletes nobody on No, a print prints him.
    void elegidorVuelveAlCargado_data()
    {
        QTest::addColumn<int>("accion");
        QTest::addColumn<QString>("via");
        const QList<AccionDeFicha>& acciones = accionesDeFicha();
        for (int i = 0; i < acciones.size(); ++i) {
            for (const QString& via : {"Esc", "Tab", "clic", "tecla", "Enter rechazado"}) {
                if (via == QLatin1String("tecla") && acciones[i].tecla.isEmpty())
                    continue;
                QTest::addRow("%s, %s, %s", qPrintable(acciones[i].pantalla), qPrintable(acciones[i].nombre),
                              qPrintable(via))
                    << i << via;
            }
        }
    }

    void elegidorVuelveAlCargado()
    {
        QFETCH(int, accion);
        QFETCH(QString, via);
        const AccionDeFicha& a = accionesDeFicha().at(accion);
        const Elegidor& e = elegidor(a.pantalla);
        AppTemporal app;
        escuelaChica();
        romeros();
        QPointer<QWidget> w = abrir(a.pantalla);
        QVERIFY(w);
        if (a.pantalla == QLatin1String("Constancias")) {
            elegir(w, QStringLiteral("TipoCon"), QStringLiteral("Alumno Regular"));
            elegir(w, QStringLiteral("ComboAutorid"), QStringLiteral("Marta Ruiz"));
        }
        auto* combo = control<ComboAutocompletar>(w, e.caja);
        auto* nombres = control<QLineEdit>(w, e.nombres);
        clicAlFinal(combo);
        Real::escribir(e.cargado.left(1));
        QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), e.cargado, tiempoRestante());
        Real::teclas(QStringLiteral("Return"));
        QTRY_COMPARE_WITH_TIMEOUT(nombres->text(), e.deNombres, tiempoRestante());

        const bool rechazado = via == QLatin1String("Enter rechazado");
        clicAlFinal(combo);
        Real::teclas(QStringLiteral("ctrl+a"));
        Real::escribir(rechazado ? QStringLiteral("ROMX") : QStringLiteral("ROM"));
        QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), rechazado ? QStringLiteral("ROMX") : e.otro, tiempoRestante());
        const QString tecleado = combo->currentText();
        const QStringList antes = personas();
        QWidget* boton = control(w, a.boton);
        if (via == QLatin1String("Esc"))
            Real::teclas(QStringLiteral("Escape"));
        else if (via == QLatin1String("Tab"))
            Real::teclas(QStringLiteral("Tab"));
        else if (via == QLatin1String("clic"))
            Real::clic(boton);
        else if (rechazado)
            Real::teclas(QStringLiteral("Return"));
        if (via != QLatin1String("tecla")) {
            const bool dejada = (via == QLatin1String("Esc") && e.escVuelve) || via == QLatin1String("Tab");
            const QString esperado = dejada ? e.cargado : tecleado;
            const bool llegado = esperarHasta(
                [&] {
                    return !combo->listaDesplegada() && combo->currentText() == esperado
                        && app.textosMensajes().size() == (rechazado ? 1 : 0);
                });
            QVERIFY2(llegado, qPrintable(combo->currentText() + QStringLiteral(" | ")
                                         + app.textosMensajes().join(QStringLiteral(" | "))));
            asentar();
            QVERIFY(w && w->isVisible());
            QCOMPARE(nombres->text(), e.deNombres);
            QVERIFY(!pantalla(QStringLiteral("frmReporte")));
        }
        QCOMPARE(app.textosMensajes().size(), rechazado ? 1 : 0);

        const auto actuar = [&] {
            if (via == QLatin1String("tecla"))
                Real::teclas(a.tecla);
            else
                Real::clic(boton);
        };
        switch (a.tipo) {
        case AccionDeFicha::Cambio: {
            actuar();
            QWidget* caja = control(w, a.caja);
            QTRY_VERIFY_WITH_TIMEOUT(caja->isEnabled(), tiempoRestante());
            QCOMPARE(combo->currentText(), e.cargado);
            clicAlFinal(caja);
            Real::teclas(QStringLiteral("ctrl+a"));
            Real::escribir(QStringLiteral("SALTA"));
            Real::clic(control(w, a.guardar));
            const auto guardado = [&a](qint64 legajo) {
                return filasConsulta(a.consulta, {legajo}, {"v"}).value(0).value(0);
            };
            QTRY_COMPARE_WITH_TIMEOUT(guardado(e.legajo), QStringLiteral("SALTA"), tiempoRestante());
            QCOMPARE(guardado(e.otroLegajo), QString());
            break;
        }
        case AccionDeFicha::Baja: {
            {
                ContestadorReal contestador(Cierre::Esc, true);
                actuar();
                QVERIFY(contestado(contestador));
                const QStringList textos = contestador.textos();
                QCOMPARE(textos.size(), 1);
                QVERIFY2(textos.first().startsWith(QStringLiteral("¿ESTA SEGURO DE ELIMINAR"))
                             && textos.first().contains(e.cargado),
                         qPrintable(textos.first()));
                QCOMPARE(combo->currentText(), e.cargado);
            }
            app.atenderMensajes();
            break;
        }
        case AccionDeFicha::Impresion: {
            actuar();
            const QStringList textos = textosImpresos();
            QVERIFY(!textos.isEmpty());
            QCOMPARE(combo->currentText(), e.cargado);
            QCOMPARE(filasImpresion(a.consulta, {"v"}), QList<QStringList>{{e.apellido}});
            QVERIFY2(!textos.filter(e.apellido).isEmpty(), qPrintable(textos.join(QLatin1Char('|'))));
            QVERIFY2(textos.filter(QStringLiteral("ROMERO")).isEmpty(), qPrintable(textos.join(QLatin1Char('|'))));
            QWidget* vista = pantalla(QStringLiteral("frmReporte"));
            QVERIFY(tomarElTeclado(vista));
            Real::teclas(QStringLiteral("Escape"));
            QTRY_VERIFY_WITH_TIMEOUT(!pantalla(QStringLiteral("frmReporte")), tiempoRestante());
            break;
        }
        }
        QCOMPARE(personas(), antes);
        app.respuestas = {QMessageBox::No};
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEntradaReal)
#include "tst_entradareal.moc"
