#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/pantallas/Guardia.h"
#include "common/pantallas/Pantalla.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace {

using Respuesta = QMessageBox::StandardButton;

// A screen with an edit open: how the user gets to it and types a change,
// the area where the edit is made, and what is stored before and after a save.
struct Escena {
    QString nombre;
    QString pantalla;
    std::function<void(QWidget*)> editar;
    QString caja;  // the box typed into; a grid's first row
    QString area;  // the edit's panel, form or grid, its save and cancel included
    QStringList masArea;  // the edit's buttons laid outside it
    QString consulta;     // one value: what is stored
    QString almacenado;
    QString tecleado;
    // The messages a save says after a Yes, each answered with Ok.
    int avisosAlGuardar = 1;
};

// An action the user reaches while the edit is open, and how to tell it acted.
struct Accion {
    QString nombre;
    std::function<void(QWidget*)> hacer;
    std::function<bool(QWidget*)> hecha;
    // The answers to what the action asks itself once it acts.
    QList<Respuesta> luego;
    // Where the focus goes first, for an action of the keyboard.
    std::function<void(QWidget*)> llegar = {};
};

struct Caso {
    QString nombre;
    Escena escena;
    Accion accion;
};

QString texto(QWidget* caja)
{
    if (auto* combo = qobject_cast<QComboBox*>(caja))
        return combo->currentText();
    if (auto* linea = qobject_cast<QLineEdit*>(caja))
        return linea->text();
    auto* grilla = qobject_cast<QTableWidget*>(caja);
    QStringList fila;
    for (int c = 0; grilla && grilla->rowCount() > 0 && c < grilla->columnCount(); ++c)
        fila << (grilla->item(0, c) ? grilla->item(0, c)->text() : QString());
    return fila.join(QLatin1Char('|'));
}

void clicEn(QWidget* w, const QPoint& donde = {})
{
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton, {}, donde.isNull() ? w->rect().center() : donde);
}

void clicEnBoton(QWidget* w, const QString& nombre)
{
    clicEn(control(w, nombre));
}

void pestania(QWidget* w, int indice)
{
    QTabBar* barra = control<QTabWidget>(w, QStringLiteral("TabStrip1"))->tabBar();
    clicEn(barra, barra->tabRect(indice).center());
}

// A choice made to get to the edit, not under test.
void elegirEntrada(QWidget* w, const QString& combo, int indice)
{
    auto* c = control<QComboBox>(w, combo);
    QVERIFY(c->count() > indice);
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

void escribirEnCelda(QWidget* w, const QString& grilla, int fila, int columna, const QString& valor)
{
    clicEnCelda(control<QTableWidget>(w, grilla), fila, columna);
    teclear(valor + QStringLiteral("\n"));
}

bool visible(QWidget* w, const QString& nombre)
{
    return control(w, nombre)->isVisible();
}

// The open editor, holding nothing typed, left by its own button.
void cerrarSinCambios(QWidget* w, const QStringList& cancelar)
{
    for (const QString& boton : cancelar) {
        if (visible(w, boton))
            clicEnBoton(w, boton);
    }
}

// The course 1AS chosen in the list.
void alListadoDeCursos(QWidget* w)
{
    if (control<QTabWidget>(w, QStringLiteral("TabStrip1"))->currentIndex() != 0)
        pestania(w, 0);
    cerrarSinCambios(w, {QStringLiteral("BtonCancela"), QStringLiteral("CancelaAsig")});
    clicEn(control<QAbstractItemView>(w, QStringLiteral("ListCursos"))->viewport(), QPoint(40, 8));
}

// The list panels: a row of the list modified, its name retyped.
Escena listaPanel(const QString& nombre, const QString& pantalla, const QString& area, const QString& consulta,
                  const QString& almacenado)
{
    return {nombre,
            pantalla,
            [](QWidget* w) {
                cerrarSinCambios(w, {QStringLiteral("btonCancela")});
                clicEnBoton(w, QStringLiteral("BtonModifSecc"));
                escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Zeta"));
            },
            QStringLiteral("TextNomSecc"),
            area,
            {},
            consulta,
            almacenado,
            QStringLiteral("Zeta")};
}

Escena autoridades()
{
    return listaPanel(QStringLiteral("Autoridades"), QStringLiteral("Autoridades"), QStringLiteral("PanelAutoridad"),
                      QStringLiteral("select nombreyape as v from autoridades"), QStringLiteral("Marta Ruiz"));
}

Escena secciones()
{
    return listaPanel(QStringLiteral("Institucion"), QStringLiteral("Institucion"), QStringLiteral("PanelSeccion"),
                      QStringLiteral("select nombreseccion as v from secciones"), QStringLiteral("Secundaria"));
}

// Course 1AS chosen and an editor opened by its toolbar button, a box retyped.
Escena enCursos(const QString& nombre, const QString& boton, const QString& caja, const QString& area,
                const QString& consulta, const QString& almacenado, const QString& tecleado)
{
    return {QStringLiteral("Cursos, ") + nombre,
            QStringLiteral("Cursos"),
            [boton, caja, tecleado](QWidget* w) {
                alListadoDeCursos(w);
                clicEnBoton(w, boton);
                escribir(w, caja, tecleado);
            },
            caja,
            area,
            {},
            consulta,
            almacenado,
            tecleado};
}

Escena curso()
{
    return enCursos(QStringLiteral("curso"), QStringLiteral("Toolbar2(2)"), QStringLiteral("DescripCurso"),
                    QStringLiteral("Frame3"), QStringLiteral("select descrip as v from cursos where cod = '1AS'"),
                    QStringLiteral("Primero A"), QStringLiteral("Primero A XX"));
}

Escena asignacion()
{
    return enCursos(QStringLiteral("asignación"), QStringLiteral("Toolbar2(5)"), QStringLiteral("Doc1"),
                    QStringLiteral("Frame5"),
                    QStringLiteral("select coalesce(docente, '') as v from asignamat where cod = '1AS' and ordenmat = 1"),
                    QString(), QStringLiteral("LÓPEZ Juan"));
}

Escena fechasDeExamen()
{
    return {QStringLiteral("OtrosForm, fechas de examen"),
            QStringLiteral("OtrosForm"),
            [](QWidget* w) {
                clicEnBoton(w, QStringLiteral("Toolbar1(5)"));
                elegirEntrada(w, QStringLiteral("Combo7"), 0);
                escribirEnCelda(w, QStringLiteral("MSFlexGrid1"), 0, 1, QStringLiteral("10/12/2024"));
            },
            QStringLiteral("MSFlexGrid1"),
            QStringLiteral("MSFlexGrid1"),
            {QStringLiteral("Command2"), QStringLiteral("Command3")},
            QStringLiteral("select coalesce(fechadic, '') as v from asignamat where cod = '1AS' and ordenmat = 1"),
            QString(),
            QStringLiteral("10/12/2024")};
}

Escena documentacion()
{
    return {QStringLiteral("Listados, documentación"),
            QStringLiteral("Listados"),
            [](QWidget* w) {
                elegirEntrada(w, QStringLiteral("TipodeListados"), 2);
                elegirEntrada(w, QStringLiteral("Combo1"), 0);
                escribirEnCelda(w, QStringLiteral("MSFlexGrid1"), 0, 2, QStringLiteral("LIBRETA"));
            },
            QStringLiteral("MSFlexGrid1"),
            QStringLiteral("FrameDocu"),
            {},
            QStringLiteral("select coalesce(docum1, '') as v from alumnos where legajo = 701"),
            QString(),
            QStringLiteral("LIBRETA")};
}

Escena horario()
{
    return {QStringLiteral("Asistencia, horario"),
            QStringLiteral("Asistencia"),
            [](QWidget* w) {
                elegirEntrada(w, QStringLiteral("Combo1"), 0);
                escribir(w, QStringLiteral("Precep"), QStringLiteral("Marta Ríos"));
            },
            QStringLiteral("Precep"),
            QStringLiteral("Frame3"),
            {QStringLiteral("GuardaHorario")},
            QStringLiteral("select coalesce(max(preceptor), '') as v from parte where curso = '1AS'"),
            QString(),
            QStringLiteral("Marta Ríos")};
}

// BRAVO Ana's file, her phone retyped.
Escena fichaDeAlumno()
{
    return {QStringLiteral("Alumnos"),
            QStringLiteral("Alumnos"),
            [](QWidget* w) {
                if (control(w, QStringLiteral("ComboAlumnos"))->isEnabled())
                    elegirEnLista(w, QStringLiteral("ComboAlumnos"), BravoAna);
                clicEnBoton(w, QStringLiteral("Modificar"));
                escribir(w, QStringLiteral("Telef"), QStringLiteral("7777-A"));
            },
            QStringLiteral("Telef"),
            QString(),
            {},
            QStringLiteral("select coalesce(telefono, '') as v from alumnos where legajo = 701"),
            QString(),
            QStringLiteral("7777-A")};
}

// A subject typed into an hour, its list closed.
Escena materiaDelHorario()
{
    Escena e = horario();
    e.nombre = QStringLiteral("Asistencia, materia");
    e.editar = [](QWidget* w) {
        elegirEntrada(w, QStringLiteral("Combo1"), 0);
        escribir(w, QStringLiteral("Materia(0)"), QStringLiteral("Taller"));
    };
    e.caja = QStringLiteral("Materia(0)");
    e.consulta = QStringLiteral("select coalesce(max(asignatura), '') as v from parte where curso = '1AS' and orden = 1");
    e.tecleado = QStringLiteral("Taller");
    return e;
}

QList<Escena> escenas()
{
    return {autoridades(), secciones(), curso(), asignacion(), fechasDeExamen(), documentacion(), horario()};
}

Accion boton(const QString& nombre, const QString& objeto, const std::function<bool(QWidget*)>& hecha,
             const QList<Respuesta>& luego = {})
{
    return {nombre, [objeto](QWidget* w) { clicEnBoton(w, objeto); }, hecha, luego};
}

Accion tecla(const QString& nombre, const QKeySequence& secuencia, const std::function<bool(QWidget*)>& hecha)
{
    return {nombre, [secuencia](QWidget*) { pulsar(secuencia); }, hecha, {}};
}

Accion cierre(const QString& camino, const QString& boton)
{
    return {QStringLiteral("cierre por ") + camino, [camino, boton](QWidget* w) { cerrarPor(w, camino, boton); },
            [](QWidget* w) { return !w || !w->isVisible(); }, {}};
}

// The panel shows the row as stored: the action loaded it over the edit.
std::function<bool(QWidget*)> muestra(const QString& caja, const QString& consulta)
{
    return [caja, consulta](QWidget* w) {
        const QString guardado = filasConsulta(consulta, {}, {QStringLiteral("v")}).value(0).value(0);
        return control(w, caja)->isVisible() && texto(control(w, caja)) == guardado;
    };
}

// The subjects' tab in front; back on the courses' one, the page is whole:
// the list in view, the toolbar at hand, the focus off the closing button.
bool enAsignaturasYDeVuelta(QWidget* w)
{
    if (control<QTabWidget>(w, QStringLiteral("TabStrip1"))->currentIndex() != 1)
        return false;
    pestania(w, 0);
    const bool entera = visible(w, QStringLiteral("ListCursos")) && !visible(w, QStringLiteral("Frame3"))
        && !visible(w, QStringLiteral("Frame5")) && control(w, QStringLiteral("Toolbar2(2)"))->isEnabled()
        && QApplication::focusWidget() != control(w, QStringLiteral("btonCerrar"));
    return entera;
}

QList<Caso> casos()
{
    QList<Caso> lista;
    const auto agregar = [&lista](const Escena& e, const Accion& a) { lista << Caso{e.nombre + ", " + a.nombre, e, a}; };

    const Escena aut = autoridades();
    agregar(aut, boton(QStringLiteral("Modificar"), QStringLiteral("BtonModifSecc"), muestra(aut.caja, aut.consulta)));
    agregar(aut, boton(QStringLiteral("Nueva"), QStringLiteral("BtonNuevaSecc"),
                       [](QWidget* w) { return visible(w, QStringLiteral("TextNomSecc")); }));
    agregar(aut, boton(QStringLiteral("Eliminar"), QStringLiteral("BtonElimSecc"),
                       [](QWidget* w) { return visible(w, QStringLiteral("ListAutorid")); }, {QMessageBox::No}));
    agregar(aut, cierre(Cierre::Boton, QStringLiteral("BtonCerrar")));

    const Escena secc = secciones();
    agregar(secc, boton(QStringLiteral("Nueva"), QStringLiteral("BtonNuevaSecc"), [](QWidget* w) { return texto(control(w, QStringLiteral("TextNomSecc"))).isEmpty(); }));

    const Escena cur = curso();
    agregar(cur, tecla(QStringLiteral("Ctrl+M"), Modificar, muestra(cur.caja, cur.consulta)));
    agregar(cur, boton(QStringLiteral("Modificar"), QStringLiteral("Toolbar2(2)"), muestra(cur.caja, cur.consulta)));
    agregar(cur, {QStringLiteral("pestaña Asignaturas"), [](QWidget* w) { pestania(w, 1); }, enAsignaturasYDeVuelta, {}});
    agregar(cur, {QStringLiteral("flecha en las pestañas"), [](QWidget*) { pulsar(Qt::Key_Right); }, enAsignaturasYDeVuelta, {},
                  [](QWidget* w) { tabularHasta(control<QTabWidget>(w, QStringLiteral("TabStrip1"))->tabBar()); }});

    const Escena asig = asignacion();
    agregar(asig, boton(QStringLiteral("Asignar Materias"), QStringLiteral("Toolbar2(5)"), muestra(asig.caja, asig.consulta)));
    agregar(asig, {QStringLiteral("pestaña Asignaturas"), [](QWidget* w) { pestania(w, 1); }, enAsignaturasYDeVuelta, {}});

    const Escena fechas = fechasDeExamen();
    agregar(fechas, boton(QStringLiteral("Resumen Notas"), QStringLiteral("Toolbar1(1)"),
                          [](QWidget* w) { return visible(w, QStringLiteral("Frame1")); }));
    agregar(fechas, boton(QStringLiteral("Diplomas"), QStringLiteral("Toolbar1(4)"),
                          [](QWidget* w) { return !visible(w, QStringLiteral("MSFlexGrid1")); }));

    const Escena docu = documentacion();
    agregar(docu, {QStringLiteral("Tipo de Listado"), [](QWidget*) { pulsar(Qt::Key_Up); },
                   [](QWidget* w) { return !visible(w, QStringLiteral("FrameDocu")); }, {},
                   [](QWidget* w) { tabularHasta(control(w, QStringLiteral("TipodeListados"))); }});

    const Escena ficha = fichaDeAlumno();
    // After a save the file asks for the student again: nothing is left to modify.
    const auto recargada = [ficha](QWidget* w) {
        return muestra(ficha.caja, ficha.consulta)(w) || texto(control(w, ficha.caja)).isEmpty();
    };
    agregar(ficha, boton(QStringLiteral("Modificar"), QStringLiteral("Modificar"), recargada));
    agregar(ficha, tecla(QStringLiteral("Ctrl+M"), Modificar, recargada));

    const Escena hor = horario();
    agregar(hor, cierre(Cierre::Esc, QStringLiteral("btonCerrar")));
    agregar(hor, cierre(Cierre::Boton, QStringLiteral("btonCerrar")));
    agregar(materiaDelHorario(), cierre(Cierre::Esc, QStringLiteral("btonCerrar")));
    return lista;
}

QString almacenado(const Escena& e)
{
    return filasConsulta(e.consulta, {}, {QStringLiteral("v")}).value(0).value(0);
}

int preguntas(const AppTemporal& app)
{
    int n = 0;
    for (const QString& t : app.textosMensajes())
        n += t.contains(QStringLiteral("DESEA GUARDAR ANTES DE"));
    return n;
}

bool dentro(QWidget* w, const QList<QWidget*>& area)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (area.contains(p))
            return true;
    }
    return false;
}

// Every control the user can act on, shown and enabled, outside the edit.
QList<QWidget*> accionesFuera(QWidget* w, const Escena& e)
{
    QList<QWidget*> area{control(w, e.area)};
    for (const QString& nombre : e.masArea)
        area << control(w, nombre);
    QList<QWidget*> acciones;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const bool actua = qobject_cast<QAbstractButton*>(c) || qobject_cast<QTabBar*>(c)
            || (qobject_cast<QComboBox*>(c) && !qobject_cast<QComboBox*>(c)->isEditable())
            || (qobject_cast<QAbstractItemView*>(c) && qobject_cast<QAbstractItemView*>(c)->model()->rowCount() > 0);
        if (actua && c->isVisible() && c->isEnabled() && c->window() == w && !dentro(c, area) && !Guardia::libre(c)
            && !qobject_cast<QTabBar*>(c->parentWidget()))
            acciones << c;
    }
    return acciones;
}

// Where a click acts: a tab not in front, a list's first row, the middle of the rest.
void actuarSobre(QWidget* c)
{
    if (auto* barra = qobject_cast<QTabBar*>(c))
        clicEn(barra, barra->tabRect(barra->currentIndex() == 0 ? 1 : 0).center());
    else if (auto* vista = qobject_cast<QAbstractItemView*>(c))
        clicEn(vista->viewport(), vista->visualRect(vista->model()->index(0, 0)).center());
    else
        clicEn(c);
}

}

class PruebasGuardia : public QObject {
    Q_OBJECT

private slots:
    // Every screen is shown without waiting, so the test drives it.
    void init()
    {
        Pantallas::fijarSinEspera(true);
    }

    // Each answer to the one question: Cancel stays with the text and the
    // focus where they were, No drops the edit and acts, Yes saves and acts.
    void accionConEdicionAbierta_data()
    {
        filasPorCaso(casos());
    }

    void accionConEdicionAbierta()
    {
        QFETCH(int, caso);
        const Caso c = casos().at(caso);
        const Escena& e = c.escena;
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w;
        for (const Respuesta respuesta : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes}) {
            if (!w)
                w = abrir(e.pantalla);
            QVERIFY(w);
            // After Cancel the edit is still open as it was.
            if (respuesta != QMessageBox::No)
                e.editar(w);
            const QString tecleado = texto(control(w, e.caja));
            QVERIFY2(tecleado.contains(e.tecleado), qPrintable(tecleado));
            if (c.accion.llegar)
                c.accion.llegar(w);
            QWidget* foco = QApplication::focusWidget();
            app.mensajes.clear();
            app.respuestas = {respuesta};
            for (int i = 0; respuesta == QMessageBox::Yes && i < e.avisosAlGuardar; ++i)
                app.respuestas << QMessageBox::Ok;
            app.respuestas << c.accion.luego;
            c.accion.hacer(w);
            asentar();
            const QString como = QStringLiteral("respuesta %1: %2").arg(respuesta).arg(app.textosMensajes().join(" | "));
            QVERIFY2(preguntas(app) == 1, qPrintable(como));
            QCOMPARE(almacenado(e), respuesta == QMessageBox::Yes ? e.tecleado : e.almacenado);
            if (respuesta == QMessageBox::Cancel) {
                QVERIFY(w && control(w, e.caja)->isVisible());
                QCOMPARE(texto(control(w, e.caja)), tecleado);
                QVERIFY2(QApplication::focusWidget() == foco, qPrintable(nombreDelFoco()));
            } else {
                QVERIFY2(c.accion.hecha(w), qPrintable(como));
            }
        }
        if (w) {
            app.respuestas = {QMessageBox::No};
            w->close();
        }
    }

    // Every control the user can act on outside the edit, and every way to
    // close, asks before it acts; Cancel leaves the edit as it was.
    void todaAccionPregunta_data()
    {
        filasPorCaso(escenas());
    }

    void todaAccionPregunta()
    {
        QFETCH(int, caso);
        const Escena e = escenas().at(caso);
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = abrir(e.pantalla);
        e.editar(w);
        QWidget* caja = control(w, e.caja);
        const QString tecleado = texto(caja);
        const QList<QWidget*> acciones = accionesFuera(w, e);
        QVERIFY(!acciones.isEmpty());
        for (QWidget* c : acciones) {
            app.mensajes.clear();
            app.respuestas = {QMessageBox::Cancel};
            actuarSobre(c);
            asentar();
            const QString que = c->objectName() + QStringLiteral(" ") + c->metaObject()->className();
            QVERIFY2(preguntas(app) == 1, qPrintable(que + ": " + app.textosMensajes().join(" | ")));
            QVERIFY2(w && caja->isVisible() && texto(caja) == tecleado, qPrintable(que));
        }
        for (const QString& camino : {Cierre::Esc, Cierre::Barra}) {
            app.mensajes.clear();
            app.respuestas = {QMessageBox::Cancel};
            cerrarPor(w, camino, QString());
            QVERIFY2(preguntas(app) == 1, qPrintable(camino));
            QVERIFY(w && caja->isVisible());
            QCOMPARE(texto(caja), tecleado);
        }
        QCOMPARE(almacenado(e), e.almacenado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A checklist dropped when the listing changed holds nothing once shown
    // again: Esc closes with no question.
    void planillaDescartadaSinPregunta()
    {
        AppTemporal app;
        escuelaChica();
        const Escena e = documentacion();
        QPointer<QWidget> w = abrir(e.pantalla);
        e.editar(w);
        tabularHasta(control(w, QStringLiteral("TipodeListados")));
        app.respuestas = {QMessageBox::No};
        pulsar(Qt::Key_Up);
        QCOMPARE(preguntas(app), 1);
        elegirEntrada(w, QStringLiteral("TipodeListados"), 2);
        elegirEntrada(w, QStringLiteral("Combo1"), 0);
        app.mensajes.clear();
        cerrarPor(w, Cierre::Esc, QString());
        QCOMPARE(app.textosMensajes(), QStringList());
        QVERIFY(QTest::qWaitFor([&w] { return !w; }));
    }
};

KOLMO_TEST_MAIN(PruebasGuardia)
#include "tst_guardia.moc"
