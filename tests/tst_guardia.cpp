/*
 * Checks that an open edit is guarded: a control outside it, reached by mouse, key or wheel, asks
 * once about saving before it acts, and each answer leaves the store, the screen and the focus as
 * it should. actoresFuera gathers the controls outside a scene's edit, rutasDe gives each one its
 * routes, and cadaControlFuera runs every route answered Cancel; casos pairs fixed actions with a
 * check that they happened, which cadaRespuesta tries with Yes, No and Cancel. Answers are queued
 * in AppTemporal's respuestas before the step that may ask, or given to real boxes by a
 * ContestadorReal, after whose block app.atenderMensajes runs.
 */
#include "support/EntradaReal.h"
#include "support/Escenas.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Pantalla.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <memory>


namespace {

using Respuesta = QMessageBox::StandardButton;

// Number of save questions among the messages the app showed, counted by the overload that takes
// their texts.
int preguntas(const AppTemporal& app)
{
    return preguntas(app.textosMensajes());
}

// True when the widget or any widget it sits in is named in the list; walking up the parents lets
// a scene name a whole area instead of each control in it.
bool dentro(const QWidget* w, const QStringList& nombres)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (nombres.contains(p->objectName()))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Every control outside the edit, by every route a user has.

enum class Clase { Boton, Caja, Selector, Pestanias, Lista, Fecha };

// A control found outside the edit, with the class that picks its routes; the QPointer turns null
// if a route destroys the control, which the run checks before each route.
struct Actor {
    QPointer<QWidget> control;
    Clase clase;
};

// A label for failure messages: object name, a space, then the class name, so two controls that
// share a name are told apart.
QString nombreDe(const QWidget* c)
{
    return c->objectName() + QLatin1Char(' ') + QLatin1String(c->metaObject()->className());
}

// Every control the user can act on, shown and enabled, outside the edit;
// closing and print buttons aside (their own tests).
QList<Actor> actoresFuera(QWidget* w, const Escena& e)
{
    QList<Actor> actores;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Hidden and disabled controls, controls shown in another window and the toolkit's own
        // children (named with "qt_") are never actors.
        if (!c->isVisible() || !c->isEnabled() || c->window() != w || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A control counts as outside when no widget above it is in the scene's area, or when the
        // scene names it in fuera, which lets a control inside the area still be tried.
        const bool fuera = !dentro(c, e.area) || e.fuera.contains(c->objectName());
        if (!fuera)
            continue;
        // The parts of larger controls are acted on through them, a list's
        // header through its list.
        if (qobject_cast<QTabBar*>(c->parentWidget()) || qobject_cast<QComboBox*>(c->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(c->parentWidget()) || qobject_cast<QHeaderView*>(c))
            continue;
        // The first test that matches decides the class. A button that Guardia::libre accepts is
        // left out, since no later test takes a button; a box, strip or view with fewer than two
        // entries, pages or rows is left out too, having no other one to move to.
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && !Guardia::libre(b))
            actores << Actor{c, Clase::Boton};
        else if (qobject_cast<ComboAutocompletar*>(c))
            actores << Actor{c, Clase::Selector};
        else if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->count() >= 2)
            actores << Actor{c, Clase::Caja};
        else if (auto* t = qobject_cast<QTabWidget*>(c); t && t->count() >= 2)
            actores << Actor{c, Clase::Pestanias};
        else if (auto* v = qobject_cast<QAbstractItemView*>(c); v && v->model() && v->model()->rowCount() >= 2)
            actores << Actor{c, Clase::Lista};
        else if (qobject_cast<CajaFecha*>(c))
            actores << Actor{c, Clase::Fecha};
    }
    return actores;
}

// What the control shows the user: its tick, choice, page, row or date.
QString estado(QWidget* c)
{
    // Each type gives a text that differs only when what the user sees differs: "1" or "0" for a
    // tick, index and text joined by a bar for a box (so a text typed without a new choice still
    // shows), the page or row number, or the ISO date; any other widget gives an empty text, which
    // never counts as changed.
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return QString::number(b->isChecked());
    if (auto* combo = qobject_cast<QComboBox*>(c))
        return QString::number(combo->currentIndex()) + QLatin1Char('|') + combo->currentText();
    if (auto* t = qobject_cast<QTabWidget*>(c))
        return QString::number(t->currentIndex());
    if (auto* v = qobject_cast<QAbstractItemView*>(c))
        return QString::number(v->currentIndex().row());
    if (auto* f = qobject_cast<CajaFecha*>(c))
        return f->date().toString(Qt::ISODate);
    return {};
}

QKeySequence teclaDe(QAbstractButton* b)
{
    // A tool button with a default action answers with that action's shortcut alone, even an empty
    // one, so its child actions are not looked at.
    if (auto* t = qobject_cast<QToolButton*>(b); t && t->defaultAction())
        return t->defaultAction()->shortcut();
    // A key held back while the edit is open is no route.
    for (QAction* a : b->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!a->shortcut().isEmpty() && a->isEnabled())
            return a->shortcut();
    }
    return {};
}

// One way to act: how the user gets to the control, then the key or click
// that acts; an inert one (a right-click, a list opened and closed, a
// column's border dragged) asks nothing anywhere.
struct Ruta {
    QString nombre;
    // Moves the focus or opens what the action needs, before the control's state is taken; empty
    // when the action starts from wherever the focus is.
    std::function<void(QWidget*)> llegar;
    // The step that acts and may raise the question, which the run answers Cancel.
    std::function<void(QWidget*)> hacer;
    // An inert route must raise no question at all: the run expects a question count of zero for
    // it.
    bool inerte = false;
    // Getting there opens a list or a calendar: the action began with that click.
    bool abreLista = false;
    // Once there, whether an action is left to make (a box that refuses
    // what is typed into it as it is typed leaves none).
    std::function<bool(QWidget*)> vigente = {};
    // What the user does after Cancel to have the control as before the
    // route: a text typed and kept would be asked about as the box is left.
    std::function<void(QWidget*)> deshacer = {};
};

// Another entry than the current one, the first that differs.
int otraEntrada(const QComboBox* c)
{
    // The first entry that differs from the current one: index 0 gives 1, and any other index, -1
    // for a box with none chosen included, gives 0.
    return c->currentIndex() == 0 ? 1 : 0;
}

// The entry taken in the open list with its keys: the toolkit takes no click
// there until a moment after the click that opened it.
void tomarEntrada(QComboBox* c, int fila)
{
    // The open list is found as the box's QListView child and must be visible; a failure here is
    // recorded and returns from this helper only.
    auto* lista = c->findChild<QListView*>();
    QVERIFY2(lista && lista->isVisible(), qPrintable(c->objectName()));
    const int desde = lista->currentIndex().row();
    // Arrow keys walk from the list's current row to the wanted one, one press per row: from row 3
    // to row 1 that is two Up presses, then Return takes the entry.
    for (int i = desde; i < fila; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    for (int i = desde; i > fila; --i)
        QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Return);
}

void abrirLista(QComboBox* c)
{
    // The click lands 8 pixels in from the right edge at half height, on the side of the box where
    // its drop arrow sits.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 8, c->height() / 2));
}

QList<Ruta> rutasDeBoton(QAbstractButton* b)
{
    // A left click acts; a right click is inert and must ask nothing.
    QList<Ruta> rutas{{QStringLiteral("clic"), {}, [](QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); }},
                      {QStringLiteral("clic derecho"), {}, [](QWidget* c) { QTest::mouseClick(c, Qt::RightButton); },
                       true}};
    // Space and Enter need the button to be reachable by Tab, since the route tabs to it; Enter is
    // added only for a push button, as Foco::esBotonDePulsar tells.
    if (Foco::alcanzable(b)) {
        rutas << Ruta{QStringLiteral("Espacio"), tabularHasta, [](QWidget*) { pulsar(Qt::Key_Space); }};
        if (Foco::esBotonDePulsar(b))
            rutas << Ruta{QStringLiteral("Enter"), tabularHasta, [](QWidget*) { pulsar(Qt::Key_Return); }};
    }
    // A shortcut found by teclaDe is pressed wherever the focus is, so its route has no way there.
    if (const QKeySequence tecla = teclaDe(b); !tecla.isEmpty())
        rutas << Ruta{QStringLiteral("su tecla ") + tecla.toString(), {}, [tecla](QWidget*) { pulsar(tecla); }};
    return rutas;
}

QList<Ruta> rutasDeCaja(QComboBox* combo)
{
    // The first route opens the list with a click (abreLista) and takes another entry with the
    // list's keys; the second opens it and closes it with Esc, inert; the third moves the choice
    // with an arrow from the focused box.
    QList<Ruta> rutas{{QStringLiteral("elegida en la lista"), [](QWidget* c) { abrirLista(static_cast<QComboBox*>(c)); },
                       [](QWidget* c) {
                           auto* caja = static_cast<QComboBox*>(c);
                           tomarEntrada(caja, otraEntrada(caja));
                       },
                       false, true},
                      {QStringLiteral("lista abierta y Esc"), [](QWidget* c) { abrirLista(static_cast<QComboBox*>(c)); },
                       [](QWidget*) { pulsar(Qt::Key_Escape); }, true, true},
                      {QStringLiteral("flecha"), llegarA, [](QWidget* c) {
                           // Down when the box is on its first entry or on none, Up otherwise, so
                           // the arrow always lands on another entry while the box has two.
                           pulsar(static_cast<QComboBox*>(c)->currentIndex() <= 0 ? Qt::Key_Down : Qt::Key_Up);
                       }}};
    if (combo->isEditable()) {
        // The text before typing is kept in a shared string so the way-there and undo lambdas,
        // both copied into the Ruta, see one value.
        const auto previo = std::make_shared<QString>();
        rutas << Ruta{QStringLiteral("texto y Tab"),
                      [previo](QWidget* c) {
                          auto* caja = static_cast<QComboBox*>(c);
                          *previo = caja->currentText();
                          enfocar(caja);
                          pulsar(Qt::Key_A, Qt::ControlModifier);
                          // Ctrl+A selects the box's text first, so the other entry's text typed
                          // replaces it instead of adding to it.
                          teclear(caja->itemText(otraEntrada(caja)));
                      },
                      [](QWidget*) { pulsar(Qt::Key_Tab); }, false, false,
                      [](QWidget* c) {
                          auto* caja = static_cast<QComboBox*>(c);
                          // Left to act only while the typed text is some entry and the box's
                          // current entry is a different one: a box that already took the typed
                          // entry, or turned the text down, leaves nothing for Tab to commit.
                          return caja->findText(caja->currentText()) >= 0
                              && caja->currentText() != caja->itemText(caja->currentIndex());
                      },
                      [previo](QWidget* c) {
                          // After Cancel the typed text stays in the box; it is cleared and the
                          // old text typed back, so the next route starts from the box as it was.
                          enfocar(c);
                          pulsar(Qt::Key_A, Qt::ControlModifier);
                          pulsar(Qt::Key_Delete);
                          teclear(*previo);
                      }};
    }
    return rutas;
}

QList<Ruta> rutasDeSelector()
{
    // Types the last entry's text, as entrada gives it, into the selector after selecting all:
    // with letras above zero only its first letras characters, which leave the list open to click
    // in; with zero the whole text, for Enter to take.
    const auto escribirOtra = [](QWidget* c, int letras) {
        auto* caja = static_cast<ComboAutocompletar*>(c);
        enfocar(caja);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        const QString texto = caja->entrada(caja->count() - 1);
        teclear(letras > 0 ? texto.left(letras) : texto);
    };
    return {{QStringLiteral("entrada de la lista"), [escribirOtra](QWidget* c) { escribirOtra(c, 2); },
             [](QWidget* c) {
                 auto* caja = static_cast<ComboAutocompletar*>(c);
                 // The two letters typed must have opened the list; the last entry is scrolled
                 // into view and clicked at the centre of its rectangle.
                 QVERIFY(caja->listaDesplegada());
                 QListView* lista = caja->lista();
                 const QModelIndex i = lista->model()->index(caja->count() - 1, 0);
                 lista->scrollTo(i);
                 QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
             }},
            {QStringLiteral("nombre entero y Enter"), [escribirOtra](QWidget* c) { escribirOtra(c, 0); },
             [](QWidget*) { pulsar(Qt::Key_Return); }},
            {QStringLiteral("flecha"), [](QWidget* c) { enfocar(c); }, [](QWidget*) { pulsar(Qt::Key_Down); }}};
}

QList<Ruta> rutasDePestanias(QTabWidget* t, QWidget* caja)
{
    // The other page: page 0 gives 1, any other page gives 0.
    const auto otra = [](QTabWidget* p) { return p->currentIndex() == 0 ? 1 : 0; };
    QList<Ruta> rutas{{QStringLiteral("clic en otra pestaña"), {},
                       [otra](QWidget* c) {
                           auto* p = static_cast<QTabWidget*>(c);
                           QTest::mouseClick(p->tabBar(), Qt::LeftButton, {}, p->tabBar()->tabRect(otra(p)).center());
                       }},
                      {QStringLiteral("flecha en la barra"), [](QWidget* c) { tabularHasta(static_cast<QTabWidget*>(c)->tabBar()); },
                       [](QWidget* c) {
                           // Right from page 0, Left from any other, so the arrow always moves to
                           // a neighbouring page after tabbing to the bar.
                           pulsar(static_cast<QTabWidget*>(c)->currentIndex() == 0 ? Qt::Key_Right : Qt::Key_Left);
                       }}};
    // From the box typed into, when the strip holds it.
    if (t->isAncestorOf(caja) && (qobject_cast<QLineEdit*>(caja) || qobject_cast<QComboBox*>(caja))) {
        const auto desdeLaCaja = [caja](QWidget*) { enfocar(caja); };
        // Ctrl+PgDn turns no page of the toolkit's strips.
        rutas << Ruta{QStringLiteral("Ctrl+Tab"), desdeLaCaja, [](QWidget*) { pulsar(Qt::Key_Tab, Qt::ControlModifier); }}
              << Ruta{QStringLiteral("Ctrl+PgDn"), desdeLaCaja,
                      [](QWidget*) { pulsar(Qt::Key_PageDown, Qt::ControlModifier); }, true};
    }
    return rutas;
}

QList<Ruta> rutasDeLista(QAbstractItemView* v)
{
    // A click on another row is inert, so it must ask nothing; the row clicked is 1 when the
    // current row is 0, else 0.
    QList<Ruta> rutas{{QStringLiteral("clic en otra fila"), {},
                       [](QWidget* c) {
                           auto* vista = static_cast<QAbstractItemView*>(c);
                           const int fila = vista->currentIndex().row() == 0 ? 1 : 0;
                           QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                                             vista->visualRect(vista->model()->index(fila, 0)).center());
                       },
                       true}};
    // Down, Ctrl+End and Ctrl+Home, each pressed after tabbing to the view, are inert as well.
    for (const auto& [nombre, tecla, mod] : {std::tuple{"flecha abajo", Qt::Key_Down, Qt::NoModifier},
                                             std::tuple{"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
                                             std::tuple{"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier}})
        rutas << Ruta{QString::fromLatin1(nombre), tabularHasta, [tecla = tecla, mod = mod](QWidget*) { pulsar(tecla, mod); },
                      true};
    auto* arbol = qobject_cast<QTreeView*>(v);
    auto* tabla = qobject_cast<QTableView*>(v);
    // Only a tree's header or a table's horizontal header is dragged; any other view gets no
    // border route, nor does a header hidden or of one column.
    QHeaderView* cabecera = arbol ? arbol->header() : tabla ? tabla->horizontalHeader() : nullptr;
    if (cabecera && cabecera->isVisible() && cabecera->count() >= 2)
        rutas << Ruta{QStringLiteral("borde de columna"), {},
                      [cabecera](QWidget*) {
                          int seccion = 0;
                          // Walks to the first section that is shown and at least 8 pixels wide,
                          // stopping at the last section whatever it is, so the grab lands on a
                          // border that can be dragged.
                          while (seccion < cabecera->count() - 1
                                 && (cabecera->isSectionHidden(seccion) || cabecera->sectionSize(seccion) < 8))
                              ++seccion;
                          // x is the section's last pixel, its right border: a section at viewport
                          // position 0 and 100 wide gives 99, and the press there dragged 30
                          // pixels right to 129 must change its width from 100.
                          const int x = cabecera->sectionViewportPosition(seccion) + cabecera->sectionSize(seccion) - 1;
                          const int antes = cabecera->sectionSize(seccion);
                          const int y = cabecera->height() / 2;
                          QTest::mousePress(cabecera->viewport(), Qt::LeftButton, {}, QPoint(x, y));
                          QTest::mouseMove(cabecera->viewport(), QPoint(x + 30, y));
                          QTest::mouseRelease(cabecera->viewport(), Qt::LeftButton, {}, QPoint(x + 30, y));
                          QVERIFY2(cabecera->sectionSize(seccion) != antes, "la columna no cambia de ancho");
                      },
                      true};
    return rutas;
}

void abrirCalendario(CajaFecha* c)
{
    // Clicked 6 pixels in from the right edge at half height, on the side of the box that opens
    // its calendar.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 6, c->height() / 2));
}

// The day after the date held, clicked in the open calendar.
void clicEnDiaSiguiente(CajaFecha* c)
{
    QCalendarWidget* calendario = c->calendarWidget();
    QVERIFY(calendario->isVisible());
    auto* dias = calendario->findChild<QTableView*>();
    // The day after the held date; the calendar is set to the held date first so it shows that
    // date's month.
    const QDate otro = c->date().addDays(1);
    calendario->setSelectedDate(c->date());
    // The next day's cell, as the calendar lays it out.
    for (int fila = 0; fila < dias->model()->rowCount(); ++fila) {
        for (int col = 0; col < dias->model()->columnCount(); ++col) {
            const QModelIndex i = dias->model()->index(fila, col);
            // Row 0 is skipped, and a day number of 7 or less is taken only from rows 1 and 2, so
            // the same small number shown again in the calendar's last rows is passed over.
            if (i.data().toString() == QString::number(otro.day()) && fila > 0 && (otro.day() > 7 || fila < 3)) {
                QTest::mouseClick(dias->viewport(), Qt::LeftButton, {}, dias->visualRect(i).center());
                return;
            }
        }
    }
    // No cell matched, so the test fails here instead of clicking elsewhere.
    QFAIL("el calendario no muestra el día siguiente");
}

QList<Ruta> rutasDeFecha(CajaFecha* f)
{
    QList<Ruta> rutas{{QStringLiteral("fecha tecleada y Tab"),
                       [](QWidget* c) {
                           enfocar(c);
                           // Nine days after the held date, typed as eight digits (day, month,
                           // four-digit year, no separators), then Tab commits it.
                           const QDate otra = static_cast<CajaFecha*>(c)->date().addDays(9);
                           teclear(otra.toString(QStringLiteral("ddMMyyyy")));
                       },
                       [](QWidget*) { pulsar(Qt::Key_Tab); }},
                      {QStringLiteral("flecha arriba"), [](QWidget* c) { enfocar(c); }, [](QWidget*) { pulsar(Qt::Key_Up); }}};
    // The calendar route exists only for a box with a popup; its opening click already begins the
    // action, hence abreLista.
    if (f->calendarPopup())
        rutas << Ruta{QStringLiteral("día del calendario"),
                      [](QWidget* c) { abrirCalendario(static_cast<CajaFecha*>(c)); },
                      [](QWidget* c) { clicEnDiaSiguiente(static_cast<CajaFecha*>(c)); }, false, true};
    return rutas;
}

QList<Ruta> rutasDe(const Actor& a, QWidget* caja)
{
    // Picks the routes by the actor's class; the selector's routes need nothing of the control,
    // and the strip's also need the box typed into, for the routes that start there.
    switch (a.clase) {
    case Clase::Boton:
        return rutasDeBoton(static_cast<QAbstractButton*>(a.control.data()));
    case Clase::Caja:
        return rutasDeCaja(static_cast<QComboBox*>(a.control.data()));
    case Clase::Selector:
        return rutasDeSelector();
    case Clase::Pestanias:
        return rutasDePestanias(static_cast<QTabWidget*>(a.control.data()), caja);
    case Clase::Lista:
        return rutasDeLista(static_cast<QAbstractItemView*>(a.control.data()));
    case Clase::Fecha:
        return rutasDeFecha(static_cast<CajaFecha*>(a.control.data()));
    }
    return {};
}

// Whether acting on it must ask: any plain button (a tick only marks
// something unless what it changes says otherwise), the record chooser, a
// date the screen loads from. Whether any other control acts is seen from
// what it changes on the screen.
bool debePreguntar(const Actor& a, const Escena& e)
{
    switch (a.clase) {
    case Clase::Boton:
        return !static_cast<QAbstractButton*>(a.control.data())->isCheckable();
    case Clase::Selector:
        return true;
    case Clase::Fecha:
        return e.fechasQueCargan.contains(a.control->objectName());
    case Clase::Caja:
    case Clase::Pestanias:
    case Clase::Lista:
        return false;
    }
    return false;
}

void cerrarEmergentes()
{
    // Up to three popups are closed in turn, a bound that keeps the loop from running on if one
    // will not close; visible tooltips are hidden, then asentar runs.
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            w->hide();
    }
    asentar();
}

// ---------------------------------------------------------------------------
// One action and each answer: what is stored, and that the action happened.

struct Accion {
    QString nombre;
    std::function<void(QWidget*)> llegar;  // may be empty
    std::function<void(QWidget*)> hacer;
    // Called on the window after the answer; true when the action's effect is seen, and checked
    // only after Yes or No.
    std::function<bool(QWidget*)> hecha;
    // The answers to what the action asks itself once it acts.
    QList<Respuesta> luego = {};
    // Getting there opens a list: the action began with that click.
    bool abreLista = false;
};

// One case of cadaRespuesta: the scene to open, found by its name, and the action to run on it;
// nombre labels the data rows, with the answer added.
struct Caso {
    QString nombre;
    QString escena;
    Accion accion;
};

Accion boton(const QString& nombre, const QString& objeto, const std::function<bool(QWidget*)>& hecha,
             const QList<Respuesta>& luego = {})
{
    // A left click on the named control from wherever the focus is, with no way there.
    return {nombre, {}, [objeto](QWidget* w) { QTest::mouseClick(control(w, objeto), Qt::LeftButton); }, hecha, luego};
}

Accion tecla(const QString& nombre, const QKeySequence& secuencia, const std::function<bool(QWidget*)>& hecha)
{
    // A key sequence pressed wherever the focus is, with no way there.
    return {nombre, {}, [secuencia](QWidget*) { pulsar(secuencia); }, hecha};
}

bool visible(QWidget* w, const QString& nombre)
{
    return control(w, nombre)->isVisible();
}

std::function<bool(QWidget*)> muestra(const QString& caja, const QString& texto)
{
    // True when the named box is shown and its text holds the given text.
    return [caja, texto](QWidget* w) { return visible(w, caja) && textoDe(control(w, caja)).contains(texto); };
}

std::function<bool(QWidget*)> abierta(const QString& pantalla)
{
    // True when the named screen is open and visible; the screen is asked of Pantallas::abierta by
    // its name, so the window argument goes unused.
    return [pantalla](QWidget*) {
        QWidget* p = Pantallas::abierta(pantalla);
        return p && p->isVisible();
    };
}

std::function<bool(QWidget*)> conTexto(const QString& caja, const QString& texto)
{
    // Compares the whole text exactly, unlike muestra, which looks for it inside.
    return [caja, texto](QWidget* w) { return textoDe(control(w, caja)) == texto; };
}

// The tick box changed its tick.
Accion tildar(const QString& nombre, const QString& casilla)
{
    // The tick before acting, recorded by llegar and compared by hecha; it is shared because both
    // lambdas are copied into the Accion and must see one value.
    auto antes = std::make_shared<bool>();
    return {nombre, [casilla, antes](QWidget* w) { *antes = control<QAbstractButton>(w, casilla)->isChecked(); },
            [casilla](QWidget* w) { QTest::mouseClick(control(w, casilla), Qt::LeftButton); },
            [casilla, antes](QWidget* w) { return control<QAbstractButton>(w, casilla)->isChecked() != *antes; }};
}

std::function<bool(QWidget*)> enPagina(int indice)
{
    // The current page of the strip named TabStrip1 on the screen.
    return [indice](QWidget* w) { return control<QTabWidget>(w, QStringLiteral("TabStrip1"))->currentIndex() == indice; };
}

std::function<bool(QWidget*)> conFecha(const QString& caja, const QDate& fecha)
{
    return [caja, fecha](QWidget* w) { return control<CajaFecha>(w, caja)->date() == fecha; };
}

Accion textoYTab(const QString& caja, const QString& texto, const std::function<bool(QWidget*)>& hecha)
{
    // The label joins the box name, the text in quotes and "y Tab"; escribir puts the text in on
    // the way there, and Tab is the action that commits it.
    return {caja + QStringLiteral(": \"") + texto + QStringLiteral("\" y Tab"),
            [caja, texto](QWidget* w) { escribir(w, caja, texto); }, [](QWidget*) { pulsar(Qt::Key_Tab); }, hecha};
}

Accion elegidaEnLista(const QString& caja, const QString& texto, const std::function<bool(QWidget*)>& hecha)
{
    // The list is opened on the way there, so abreLista keeps as the expected focus the one from
    // before that click; the entry is then found by its text.
    return {caja + QStringLiteral(": ") + texto + QStringLiteral(" de la lista"),
            [caja](QWidget* w) { abrirLista(control<QComboBox>(w, caja)); },
            [caja, texto](QWidget* w) {
                auto* c = control<QComboBox>(w, caja);
                tomarEntrada(c, c->findText(texto));
            },
            hecha, {}, true};
}

Accion ctrlTab(const QString& desde, Qt::Key tecla, const std::function<bool(QWidget*)>& hecha)
{
    // Labels read "Ctrl+Tab desde" or "Ctrl+PgDn desde" and the control's name.
    return {QStringLiteral("Ctrl+%1 desde %2").arg(tecla == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("PgDn"), desde),
            [desde](QWidget* w) {
                QWidget* c = control(w, desde);
                // A button is reached by tabbing to it, as a user would; any other control is
                // focused directly.
                if (qobject_cast<QAbstractButton*>(c))
                    tabularHasta(c);
                else
                    enfocar(c);
            },
            [tecla](QWidget*) { pulsar(tecla, Qt::ControlModifier); }, hecha};
}

Accion fechaTecleada(const QString& caja, const QDate& fecha)
{
    // The date typed as eight digits into the focused box, then Tab; done when the box holds that
    // date.
    return {caja + QStringLiteral(": fecha tecleada y Tab"),
            [caja, fecha](QWidget* w) {
                enfocar(control(w, caja));
                teclear(fecha.toString(QStringLiteral("ddMMyyyy")));
            },
            [](QWidget*) { pulsar(Qt::Key_Tab); }, conFecha(caja, fecha)};
}

Accion selectorDeLista(const QString& caja, const QString& letras, const QString& entrada,
                       const std::function<bool(QWidget*)>& hecha)
{
    // Typing the letters opens the selector's list; the entry is then clicked at its row, found by
    // its whole text.
    return {caja + QStringLiteral(": ") + entrada + QStringLiteral(" de su lista"),
            [caja, letras](QWidget* w) { escribir(w, caja, letras); },
            [caja, entrada](QWidget* w) {
                auto* c = control<ComboAutocompletar>(w, caja);
                QVERIFY(c->listaDesplegada());
                const QModelIndex i = c->lista()->model()->index(c->findText(entrada), 0);
                QTest::mouseClick(c->lista()->viewport(), Qt::LeftButton, {}, c->lista()->visualRect(i).center());
            },
            hecha};
}

QList<Caso> casos()
{
    // Built anew at each call, so the data function and the test rebuild one list and meet on the
    // index.
    QList<Caso> lista;
    // Each case is named scene, comma and action, which labels the data rows.
    const auto agregar = [&lista](const QString& escena, const Accion& a) {
        lista << Caso{escena + QStringLiteral(", ") + a.nombre, escena, a};
    };
    const QString aut = QStringLiteral("Autoridades");
    agregar(aut, boton(QStringLiteral("Modificar"), QStringLiteral("BtonModifSecc"),
                       muestra(QStringLiteral("TextNomSecc"), QString())));
    agregar(aut, boton(QStringLiteral("Nueva"), QStringLiteral("BtonNuevaSecc"),
                       [](QWidget* w) { return visible(w, QStringLiteral("TextNomSecc")); }));
    agregar(aut, boton(QStringLiteral("Eliminar"), QStringLiteral("BtonElimSecc"),
                       [](QWidget* w) { return visible(w, QStringLiteral("ListAutorid")); }, {QMessageBox::No}));
    agregar(QStringLiteral("Institucion"), boton(QStringLiteral("Nueva"), QStringLiteral("BtonNuevaSecc"),
                                                 conTexto(QStringLiteral("TextNomSecc"), QString())));

    const QString curso = QStringLiteral("Cursos, curso");
    // One check shared by the course scene's key and its toolbar button.
    const auto cursoCargado = muestra(QStringLiteral("DescripCurso"), QString());
    agregar(curso, tecla(QStringLiteral("Ctrl+M"), Modificar, cursoCargado));
    agregar(curso, boton(QStringLiteral("Modificar"), QStringLiteral("Toolbar2(2)"), cursoCargado));
    // A click on the second tab of TabStrip1, done when page 1 is current.
    agregar(curso, {QStringLiteral("pestaña Asignaturas"), {},
                    [](QWidget* w) {
                        QTabBar* barra = control<QTabWidget>(w, QStringLiteral("TabStrip1"))->tabBar();
                        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
                    },
                    enPagina(1)});
    // Ctrl+Tab from the box typed into and from the toolbar button must each end on page 1.
    agregar(curso, ctrlTab(QStringLiteral("DescripCurso"), Qt::Key_Tab, enPagina(1)));
    agregar(curso, ctrlTab(QStringLiteral("Toolbar2(2)"), Qt::Key_Tab, enPagina(1)));
    const QString asignacion = QStringLiteral("Cursos, asignación");
    agregar(asignacion, boton(QStringLiteral("Asignar Materias"), QStringLiteral("Toolbar2(5)"),
                              muestra(QStringLiteral("Doc1"), QString())));
    agregar(asignacion, ctrlTab(QStringLiteral("Doc1"), Qt::Key_Tab, enPagina(1)));
    // Ctrl+Tab from the subject box must end on page 0.
    agregar(QStringLiteral("Cursos, asignatura"), ctrlTab(QStringLiteral("NomAsignat"), Qt::Key_Tab, enPagina(0)));

    const QString fechas = QStringLiteral("OtrosForm, fechas de examen");
    agregar(fechas, boton(QStringLiteral("Resumen Notas"), QStringLiteral("Toolbar1(1)"),
                          [](QWidget* w) { return visible(w, QStringLiteral("Frame1")); }));
    // Ctrl+4 is done once the grid MSFlexGrid1 is no longer shown.
    agregar(fechas, tecla(QStringLiteral("Ctrl+4"), ctrl(4), [](QWidget* w) { return !visible(w, QStringLiteral("MSFlexGrid1")); }));
    agregar(fechas, elegidaEnLista(QStringLiteral("Combo7"), QStringLiteral("Segundo B"),
                                   conTexto(QStringLiteral("MSFlexGrid1"), QStringLiteral("||||"))));

    const QString docu = QStringLiteral("Listados, documentación");
    agregar(docu, textoYTab(QStringLiteral("TipodeListados"), QStringLiteral("Planilla de Notas"),
                            [](QWidget* w) { return !visible(w, QStringLiteral("FrameDocu")); }));
    agregar(docu, elegidaEnLista(QStringLiteral("Combo1"), QStringLiteral("2BS - Segundo B"),
                                 [](QWidget* w) { return control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"))->rowCount() == 0; }));

    const QString alumnos = QStringLiteral("Alumnos");
    // The student shown stays shown: the action takes her.
    const auto modificando = [](QWidget* w) {
        // Done when Telef is enabled and the student box still shows the same student it showed
        // before.
        return control(w, QStringLiteral("Telef"))->isEnabled() && control<QComboBox>(w, QStringLiteral("ComboAlumnos"))->currentText() == BravoAna;
    };
    agregar(alumnos, boton(QStringLiteral("Modificar"), QStringLiteral("Modificar"), modificando));
    agregar(alumnos, tecla(QStringLiteral("Ctrl+M"), Modificar, modificando));
    agregar(alumnos, boton(QStringLiteral("Familia"), QStringLiteral("Command1"), abierta(QStringLiteral("Familia"))));
    agregar(alumnos, boton(QStringLiteral("Sanciones"), QStringLiteral("Sanciones"), abierta(QStringLiteral("Sancion"))));
    agregar(alumnos, tildar(QStringLiteral("Solo Activos"), QStringLiteral("BuscaActivos")));

    const QString docentes = QStringLiteral("FrmDocentes");
    agregar(docentes, selectorDeLista(QStringLiteral("ComboDocentes"), QStringLiteral("MO"),
                                      QStringLiteral("MORA Eva | Legajo: 6"),
                                      conTexto(QStringLiteral("Apellido"), QStringLiteral("MORA"))));

    const QString horario = QStringLiteral("Asistencia, horario");
    agregar(horario, fechaTecleada(QStringLiteral("FechaParte"), QDate(2026, 12, 15)));
    // The up arrow is done once the date differs from the current day.
    agregar(horario, {QStringLiteral("FechaParte: flecha arriba"),
                      [](QWidget* w) { enfocar(control(w, QStringLiteral("FechaParte"))); },
                      [](QWidget*) { pulsar(Qt::Key_Up); },
                      [](QWidget* w) { return control<CajaFecha>(w, QStringLiteral("FechaParte"))->date() != QDate::currentDate(); }});

    const QString notas = QStringLiteral("Notas, calificaciones");
    // Choosing another order is done when the grid MSFlexGrid1 is disabled.
    agregar(notas, elegidaEnLista(QStringLiteral("Combo2"), QStringLiteral("Alfabético"),
                                  [](QWidget* w) { return !control(w, QStringLiteral("MSFlexGrid1"))->isEnabled(); }));
    agregar(notas, tildar(QStringLiteral("Incluye Egresados Activos"), QStringLiteral("SoloActivos")));
    agregar(notas, elegidaEnLista(QStringLiteral("Combo3"), QStringLiteral("Historia"),
                                  conTexto(QStringLiteral("Combo3"), QStringLiteral("Historia"))));
    agregar(QStringLiteral("Notas, boletín"), tildar(QStringLiteral("Incluye Egresados Activos"), QStringLiteral("SoloActivos")));

    // The same button in two scenes of FrmFirmas: with a book being edited it is done when Text1
    // is empty, with a line being edited when FAgregar is hidden.
    agregar(QStringLiteral("FrmFirmas, libro"),
            boton(QStringLiteral("Nuevo Libro"), QStringLiteral("CmdNuevoL"), conTexto(QStringLiteral("Text1"), QString())));
    agregar(QStringLiteral("FrmFirmas, línea"),
            boton(QStringLiteral("Nuevo Libro"), QStringLiteral("CmdNuevoL"),
                  [](QWidget* w) { return !visible(w, QStringLiteral("FAgregar")); }));

    const QString alarma = QStringLiteral("Alarma");
    // One check shared by the button and Ctrl+N: the message box MensAlarm is left empty.
    const auto nuevaVacia = conTexto(QStringLiteral("MensAlarm"), QString());
    agregar(alarma, boton(QStringLiteral("Nueva"), QStringLiteral("BarraAlarm(1)"), nuevaVacia));
    agregar(alarma, tecla(QStringLiteral("Ctrl+N"), Nuevo(), nuevaVacia));

    // Done when the list ListaInasDoc is shown.
    agregar(QStringLiteral("Docentes, inasistencia"),
            boton(QStringLiteral("Tipos de Inasistencias"), QStringLiteral("ActDocente(0)"),
                  [](QWidget* w) { return visible(w, QStringLiteral("ListaInasDoc")); }));
    return lista;
}

// A screen of the kit alone: a panel that edits with its own buttons, and
// outside it a box to type a search into and the window's main button.
class PantallaDePrueba : public Pantalla {
public:
    // The panel holds Nombre with Guardar and Cancelar; outside it are the search box Buscar and
    // the main button Aceptar.
    PantallaDePrueba() : Pantalla(QStringLiteral("PantallaDePrueba"))
    {
        auto* panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Panel"));
        auto* nombre = new QLineEdit(panel);
        nombre->setObjectName(QStringLiteral("Nombre"));
        auto* guardar = new QPushButton(QStringLiteral("Guardar"), panel);
        guardar->setObjectName(QStringLiteral("Guardar"));
        auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), panel);
        cancelar->setObjectName(QStringLiteral("Cancelar"));
        (new QVBoxLayout(panel))->addWidget(nombre);
        panel->layout()->addWidget(guardar);
        panel->layout()->addWidget(cancelar);
        // Built only after both panel buttons exist, since it takes them, with a text naming what
        // is edited.
        edicion_ = new EdicionEnPanel(panel, guardar, cancelar, QStringLiteral("el nombre"));
        // Both panel buttons are heard through Guardia::alPulsar; Guardar keeps the name in
        // guardado and calls empezar so a new edit begins.
        Guardia::alPulsar(guardar, this, [this, nombre] {
            guardado = nombre->text();
            edicion_->empezar();
        });
        // Cancelar empties the name and begins a new edit.
        Guardia::alPulsar(cancelar, this, [this, nombre] { nombre->clear(); edicion_->empezar(); });
        auto* buscar = new QLineEdit(this);
        buscar->setObjectName(QStringLiteral("Buscar"));
        auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
        aceptar->setObjectName(QStringLiteral("Aceptar"));
        // Each press of Aceptar that gets through adds one; enterFueraDeLaEdicion expects 1 after
        // Yes or No and 0 after Cancel.
        Guardia::alPulsar(aceptar, this, [this] { ++aceptado; });
        // Made the window's main button, the one Enter in Buscar presses once the question lets
        // it.
        fijarPrincipal(aceptar);
        auto* raiz = new QVBoxLayout(this);
        raiz->addWidget(panel);
        raiz->addWidget(buscar);
        raiz->addWidget(aceptar);
        // The edit begins only once every control is in place.
        edicion_->empezar();
    }

    // The name as last saved; empty until Guardar is heard.
    QString guardado;
    int aceptado = 0;

private:
    // Kept for the Guardar and Cancelar handlers, which begin a new edit through it.
    EdicionEnPanel* edicion_;
};

// A screen of the kit with an edit in a panel and, outside it, one of the
// kit's own controls, heard by a handler that only counts: plainly, or
// through the guard.
class PantallaDeControl : public Pantalla {
public:
    // clase picks the control built outside the panel: ComboAutocompletar, CajaFecha or, for any
    // other text, BarraHerramientas; porGuardia picks whether its signal reaches the counting
    // handler through the guard or through a plain connect.
    PantallaDeControl(const QString& clase, bool porGuardia) : Pantalla(QStringLiteral("PantallaDeControl"))
    {
        auto* panel = new QWidget(this);
        auto* nombre = new QLineEdit(panel);
        nombre->setObjectName(QStringLiteral("Nombre"));
        // A second box lets lugarAlPreguntarSinAccion move the typing to another text inside the
        // same edit.
        auto* otro = new QLineEdit(panel);
        otro->setObjectName(QStringLiteral("Otro"));
        auto* guardar = new QPushButton(QStringLiteral("Guardar"), panel);
        (new QVBoxLayout(panel))->addWidget(nombre);
        panel->layout()->addWidget(otro);
        panel->layout()->addWidget(guardar);
        // Passed nullptr for the cancel button: this panel has none.
        auto* edicion = new EdicionEnPanel(panel, guardar, nullptr, QStringLiteral("el nombre"));
        auto* raiz = new QVBoxLayout(this);
        raiz->addWidget(panel);
        const auto oir = [this] { ++oidos; };
        if (clase == QLatin1String("ComboAutocompletar")) {
            auto* c = new ComboAutocompletar(QStringLiteral("Control"), this);
            // Two entries, so an arrow has another one to move to.
            c->llenar({QStringLiteral("ALBA Ana"), QStringLiteral("BRAVO Luis")}, {1, 2});
            raiz->addWidget(c);
            porGuardia ? Guardia::alElegir(c, this, oir) : connect(c, &ComboAutocompletar::elegida, this, oir);
        } else if (clase == QLatin1String("CajaFecha")) {
            auto* c = new CajaFecha(QDate(2024, 3, 4), this);
            c->setObjectName(QStringLiteral("Control"));
            raiz->addWidget(c);
            porGuardia ? Guardia::alConfirmarFecha(c, this, oir) : connect(c, &CajaFecha::fechaConfirmada, this, oir);
        } else {
            auto* c = new BarraHerramientas(QStringLiteral("Control"), this);
            // A single button, which soloPorLaGuardia clicks.
            c->agregar(QStringLiteral("Uno"), QString(), QIcon());
            raiz->addWidget(c);
            porGuardia ? Guardia::alPulsar(c, this, oir) : connect(c, &BarraHerramientas::pulsado, this, oir);
        }
        edicion->empezar();
    }

    // How many times the control's signal reached the handler.
    int oidos = 0;
};

// The grid's cell editor opened with a figure on the scene's cell, by the
// toolkit's events or the X server's own mouse and keys; the editor.
QLineEdit* editorAbierto(QWidget* w, const Escena& e, const QString& cifra, bool real = false)
{
    auto* grilla = control<QTableWidget>(w, e.caja);
    // With real input the cell is scrolled into view first, because the X server's click goes to
    // where the cell is shown on screen.
    if (real) {
        grilla->scrollToItem(grilla->item(0, e.columna));
        Real::clic(grilla->viewport(), grilla->visualItemRect(grilla->item(0, e.columna)).center());
        Real::escribir(cifra);
    } else {
        clicEnCelda(grilla, 0, e.columna);
        teclear(cifra);
    }
    // The editor is taken as the focused widget; null unless it is a visible QLineEdit inside the
    // grid, so the caller's check fails when typing opened no editor.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && grilla->isAncestorOf(editor) && editor->isVisible() ? editor : nullptr;
}

// The date the box would be typed another day, digits only.
QString otroDia(CajaFecha* c)
{
    // Nine days after the held date, as eight digits: day, month, then four-digit year.
    return c->date().addDays(9).toString(QStringLiteral("ddMMyyyy"));
}

// Every way to commit another date into a box, as one action.
struct RutaFecha {
    QString nombre;
    std::function<void(CajaFecha*)> hacer;
};

QList<RutaFecha> rutasFecha()
{
    // Five routes: typed then Enter, typed then Tab, the up arrow, typed then the up arrow, and a
    // day clicked in the calendar; unaPreguntaPorFecha expects one question from each.
    return {{QStringLiteral("tecleada y Enter"),
             [](CajaFecha* c) {
                 enfocar(c);
                 teclear(otroDia(c));
                 pulsar(Qt::Key_Return);
             }},
            {QStringLiteral("tecleada y Tab"),
             [](CajaFecha* c) {
                 enfocar(c);
                 teclear(otroDia(c));
                 pulsar(Qt::Key_Tab);
             }},
            {QStringLiteral("flecha arriba"),
             [](CajaFecha* c) {
                 enfocar(c);
                 pulsar(Qt::Key_Up);
             }},
            {QStringLiteral("tecleada y flecha arriba"),
             [](CajaFecha* c) {
                 enfocar(c);
                 teclear(otroDia(c));
                 pulsar(Qt::Key_Up);
             }},
            {QStringLiteral("día del calendario"), [](CajaFecha* c) {
                 abrirCalendario(c);
                 clicEnDiaSiguiente(c);
             }}};
}

}

class PruebasGuardia : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test; ventanaAbiertaTrasLaPregunta turns it off for its modal window and
    // back on.
    void init() { Pantallas::fijarSinEspera(true); }

    // Every control outside the edit, by every route a user has, answered
    // Cancel: what was typed and what is stored stay as they were; a control
    // whose action loads or replaces something asks once, and shows again
    // what it showed, the focus back where the click or key found it; one
    // that acts on nothing, or a route that acts on nothing, asks nothing.
    void cadaControlFuera_data()
    {
        // One data row per scene of escenasDeEdicion, by index.
        filasPorCaso(escenasDeEdicion());
    }

    void cadaControlFuera()
    {
        QFETCH(int, caso);
        const Escena e = escenasDeEdicion().at(caso);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QWidget* caja = control(w, e.caja);
        // The scene must open with the typed text in its box; every route below is then checked to
        // keep it.
        QVERIFY2(textoDe(caja).contains(e.tecleado), qPrintable(textoDe(caja)));
        const QList<Actor> actores = actoresFuera(w, e);
        // A scene with no control outside its edit would test nothing, so it fails.
        QVERIFY(!actores.isEmpty());
        for (const Actor& a : actores) {
            for (const Ruta& r : rutasDe(a, caja)) {
                // An earlier route may have closed the window or hidden, disabled or destroyed the
                // control; such a route is skipped.
                if (!w || !a.control || !a.control->isVisible() || !a.control->isEnabled())
                    continue;
                const QString que = nombreDe(a.control) + QStringLiteral(", ") + r.nombre;
                // The focus before the way there, kept when the way opens a list; otherwise it is
                // replaced by the focus after llegar.
                QPointer<QWidget> foco = QApplication::focusWidget();
                // What the user saw before going to the control, which the way
                // there (a text typed, a list opened) changes only in the control.
                const QStringList pantalla = estadoDe(w, true, {a.control});
                // Two snapshots of the window leaving out the control itself: with appearance, for
                // the Cancel case, and without, for the no-question case.
                const QStringList sinAspecto = estadoDe(w, false, {a.control});
                if (r.llegar)
                    r.llegar(a.control);
                // A route whose control has no action left once there is skipped, asking nothing.
                if (r.vigente && !r.vigente(a.control))
                    continue;
                // The control's own state after the way there; after Cancel it must read the same.
                const QString antes = estado(a.control);
                if (!r.abreLista)
                    foco = QApplication::focusWidget();
                app.mensajes.clear();
                // mensajes is cleared so only this route's questions count, and Cancel is queued
                // for the guard's question.
                app.respuestas = {QMessageBox::Cancel};
                r.hacer(a.control);
                // Popups the action left open are closed before anything is counted or compared.
                cerrarEmergentes();
                const int n = preguntas(app);
                const QString dicho = que + QStringLiteral(": ") + app.textosMensajes().join(QStringLiteral(" | "));
                QVERIFY2(w && caja->isVisible() && textoDe(caja).contains(e.tecleado), qPrintable(dicho));
                QVERIFY2(almacenado(e) == e.almacenado, qPrintable(dicho));
                // Inert: no question; a control debePreguntar names: exactly one; any other: at
                // most one, the branch below then deciding which outcome is right.
                QVERIFY2(r.inerte ? n == 0 : debePreguntar(a, e) ? n == 1 : n <= 1, qPrintable(dicho));
                if (n == 1) {
                    // Cancel: nothing the action would cause is left on the screen.
                    QVERIFY2(estado(a.control) == antes, qPrintable(dicho + QStringLiteral(", quedó ") + estado(a.control)));
                    const QStringList despues = estadoDe(w, true, {a.control});
                    QVERIFY2(despues == pantalla,
                             qPrintable(dicho + QStringLiteral(", cambió ") + diferencia(pantalla, despues)));
                    // A list or calendar closed gives the window back its keyboard some time after.
                    QVERIFY2(foco && deVueltaEn(foco), qPrintable(dicho + QStringLiteral(", el foco en ") + nombreDelFoco()));
                    // The route's undo brings the control back before the next route runs.
                    if (r.deshacer)
                        r.deshacer(a.control);
                } else {
                    // What acts on the screen asks first: with no question, nothing
                    // else shows another text, choice, row or date.
                    const QStringList despues = estadoDe(w, false, {a.control});
                    const QString cambio = diferencia(sinAspecto, despues);
                    // Without a question nothing but the control may differ in the appearance-free
                    // snapshot; a difference means the control acted past the guard.
                    QVERIFY2(despues == sinAspecto, qPrintable(dicho + QStringLiteral(", actúa sin preguntar: ") + cambio));
                }
            }
        }
        // No is queued for the question closing raises, so the window closes dropping the edit.
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // Each answer to the one question: Yes saves and acts, No drops and
    // acts, as if no question had come; Cancel leaves the text, the
    // control and the focus as they were.
    void cadaRespuesta_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("respuesta");
        const QList<Caso> todos = casos();
        for (int i = 0; i < todos.size(); ++i) {
            // Each case gets three rows, Sí, No and Cancelar in that order: case i is rows 3i to
            // 3i+2.
            for (const auto& [leyenda, respuesta] : {std::pair{"Sí", QMessageBox::Yes}, std::pair{"No", QMessageBox::No},
                                                     std::pair{"Cancelar", QMessageBox::Cancel}})
                QTest::newRow(qPrintable(todos[i].nombre + QStringLiteral(", ") + QString::fromUtf8(leyenda)))
                    << i << int(respuesta);
        }
    }

    void cadaRespuesta()
    {
        QFETCH(int, caso);
        QFETCH(int, respuesta);
        const Caso c = casos().at(caso);
        const Escena e = escenaDeEdicion(c.escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QPointer<QWidget> foco = QApplication::focusWidget();
        if (c.accion.llegar)
            c.accion.llegar(w);
        // With a list opened on the way, the focus to come back to is the one from before that
        // click.
        if (!c.accion.abreLista)
            foco = QApplication::focusWidget();
        QWidget* caja = control(w, e.caja);
        const QString tecleado = textoDe(caja);
        QVERIFY2(tecleado.contains(e.tecleado), qPrintable(tecleado));
        app.mensajes.clear();
        app.respuestas = {Respuesta(respuesta)};
        // The guard's answer first; after Yes, one Ok per notice the scene's save shows
        // (avisosAlGuardar); then the answers the action itself needs.
        for (int i = 0; respuesta == QMessageBox::Yes && i < e.avisosAlGuardar; ++i)
            app.respuestas << QMessageBox::Ok;
        app.respuestas << c.accion.luego;
        c.accion.hacer(w);
        cerrarEmergentes();
        const QString como = app.textosMensajes().join(QStringLiteral(" | "));
        QVERIFY2(preguntas(app) == 1, qPrintable(como));
        // Yes stores what the scene's save stores; No and Cancel leave the store as the scene
        // began.
        QCOMPARE(almacenado(e), respuesta == QMessageBox::Yes ? e.guardado : e.almacenado);
        if (respuesta == QMessageBox::Cancel) {
            QVERIFY(w && caja->isVisible());
            QCOMPARE(textoDe(caja), tecleado);
            QVERIFY2(foco && deVueltaEn(foco), qPrintable(nombreDelFoco()));
        } else {
            // After Yes or No the action must have happened, as if no question had come.
            QVERIFY2(c.accion.hecha(w), qPrintable(como));
        }
        // Screens the action opened are closed, so they do not stay open into the next row.
        for (QWidget* v : QApplication::topLevelWidgets()) {
            if (v != w && qobject_cast<Pantalla*>(v) && v->isVisible())
                v->close();
        }
        // The action may have closed the window itself, so it is closed only if still there.
        if (w) {
            app.respuestas = {QMessageBox::No};
            w->close();
        }
    }

    // Cancel on a real question after a click on a button or a box, a
    // closing push button's included (it takes the focus from the click, as
    // the picture buttons do not): the focus is back in the box typed into,
    // so the next letter lands there and Space presses nothing.
    void cancelarDevuelveElFoco_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("control");
        QTest::newRow("Autoridades, Nueva") << "Autoridades" << "BtonNuevaSecc";
        QTest::newRow("Autoridades, Eliminar") << "Autoridades" << "BtonElimSecc";
        QTest::newRow("Alumnos, Solo Activos") << "Alumnos" << "BuscaActivos";
        QTest::newRow("FrmFirmas, Nuevo Libro") << "FrmFirmas, libro" << "CmdNuevoL";
        QTest::newRow("Notas, otro curso") << "Notas, calificaciones" << "Combo1";
        QTest::newRow("Alarma, Aceptar") << "Alarma" << "cmdAceptar";
        QTest::newRow("Tipos de Inasistencias, Cerrar") << "Docentes, tipo" << "cerrarddocente";
        QTest::newRow("inasistencia de un docente, Cerrar") << "Docentes, inasistencia" << "cerrarddocente";
        QTest::newRow("períodos, Cerrar") << "Periodos" << "Command1";
    }

    void cancelarDevuelveElFoco()
    {
        QFETCH(QString, escena);
        QFETCH(QString, control);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QWidget* caja = ::control(w, e.caja);
        // A grid takes the focus by a click on its first cell; any other box is focused directly.
        if (auto* grilla = qobject_cast<QTableWidget*>(caja))
            clicEnCelda(grilla, 0, 0);
        else
            enfocar(caja);
        QWidget* foco = QApplication::focusWidget();
        QWidget* actor = ::control(w, control);
        const QString antes = estado(actor);
        {
            // A real message box is answered Esc while this object lives; the block ends it before
            // app.atenderMensajes.
            ContestadorReal contestador(Cierre::Esc);
            // A box gets another entry chosen from its open list; anything else is clicked.
            if (auto* combo = qobject_cast<QComboBox*>(actor)) {
                abrirLista(combo);
                tomarEntrada(combo, otraEntrada(combo));
            } else {
                QTest::mouseClick(actor, Qt::LeftButton);
            }
            QVERIFY(esperarHasta([&contestador] { return !contestador.vistos.isEmpty(); }));
            QVERIFY2(deVueltaEn(foco), qPrintable(nombreDelFoco()));
            QCOMPARE(preguntas({contestador.vistos.first().texto}), 1);
            QCOMPARE(estado(actor), antes);
            // Space after Cancel must land in the box: a focused button would press and ask again,
            // making a second message.
            pulsar(Qt::Key_Space);
            asentar();
            QCOMPARE(contestador.vistos.size(), 1);
        }
        app.atenderMensajes();
        // Nothing was stored after Cancel.
        QCOMPARE(almacenado(e), e.almacenado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // What the absence panel held when No dropped it is gone from it: the
    // panel opened again shows the boxes as before that edit, so no later
    // save stores what the user chose to drop.
    void loDescartadoNoVuelve()
    {
        AppTemporal app;
        escuelaChica();
        QPointer<QWidget> w = documentacionDocente("ActDocente(1)");
        clic(w, QStringLiteral("Menucarga(0)"));
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Gripe"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Hospital Central"));
        app.respuestas = {QMessageBox::No};
        // No drops what was typed in tInas and Text1, after exactly one question.
        clicConMouse(w, QStringLiteral("ActDocente(0)"));
        QCOMPARE(preguntas(app), 1);
        // Coming back to the same page and panel shows both boxes empty, and InasistDocente still
        // counts one row.
        clicConMouse(w, QStringLiteral("ActDocente(1)"));
        clicConMouse(w, QStringLiteral("Menucarga(0)"));
        QCOMPARE(textoDe(control(w, QStringLiteral("tInas"))), QString());
        QCOMPARE(textoDe(control(w, QStringLiteral("Text1"))), QString());
        QCOMPARE(filasConsulta(QStringLiteral("select count(*) as n from InasistDocente"), {}, {"n"}),
                 QList<QStringList>{{"1"}});
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // Routes the office's screens have no place for, on a screen of the kit:
    // Enter in a box outside the edit presses the main button only once
    // the question lets it.
    void enterFueraDeLaEdicion_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<int>("aceptado");
        QTest::newRow("Sí") << int(QMessageBox::Yes) << "Zeta" << 1;
        QTest::newRow("No") << int(QMessageBox::No) << "" << 1;
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << "" << 0;
    }

    void enterFueraDeLaEdicion()
    {
        QFETCH(int, respuesta);
        AppTemporal app;
        // Nombre is typed in the panel and Buscar outside it, so the focus is outside the edit
        // when Enter comes.
        auto* p = new PantallaDePrueba;
        QPointer<QWidget> w = mostrar(p);
        escribir(w, QStringLiteral("Nombre"), QStringLiteral("Zeta"));
        escribir(w, QStringLiteral("Buscar"), QStringLiteral("algo"));
        app.respuestas = {Respuesta(respuesta)};
        pulsar(Qt::Key_Return);
        QCOMPARE(preguntas(app), 1);
        QTEST(p->guardado, "guardado");
        QTEST(p->aceptado, "aceptado");
        // After Cancel the name stays as typed; after Yes or No it equals guardado: "Zeta" when
        // saved, empty when dropped, the drop having emptied the box.
        QCOMPARE(textoDe(control(w, QStringLiteral("Nombre"))), respuesta == QMessageBox::Cancel ? QStringLiteral("Zeta") : p->guardado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A window the action opens once the question let it go has the guard
    // as every window has: Esc over the family typed into asks again.
    void ventanaAbiertaTrasLaPregunta()
    {
        const Escena e = escenaDeEdicion(QStringLiteral("Alumnos"));
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        // Turned off so the window Command1 opens runs as a modal with the handler below inside
        // it; turned back on once the click returns.
        Pantallas::fijarSinEspera(false);
        QStringList enLaFamilia;
        // Runs inside the Familia window: types a surname, answers Cancel to the question Esc
        // raises, keeps its texts, then closes the window answering No.
        alAbrirseModal([&app, &enLaFamilia](QWidget* familia) {
            activar(familia);
            escribir(familia, QStringLiteral("ApellidoPad"), QStringLiteral("BRAVO"));
            app.mensajes.clear();
            app.respuestas = {QMessageBox::Cancel};
            cerrarPor(familia, Cierre::Esc, QString());
            enLaFamilia = app.textosMensajes();
            app.respuestas = {QMessageBox::No};
            familia->close();
        });
        // Yes to the guard's question on the main screen, then Ok for the notice its save shows.
        app.respuestas = {QMessageBox::Yes, QMessageBox::Ok};
        clicConMouse(w, QStringLiteral("Command1"));
        Pantallas::fijarSinEspera(true);
        // Yes stored the main screen's edit, and the Familia window asked exactly once.
        QCOMPARE(almacenado(e), e.guardado);
        QCOMPARE(preguntas(enLaFamilia), 1);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A checklist dropped when the listing changed holds nothing once shown
    // again: Esc closes with no question.
    void planillaDescartadaSinPregunta()
    {
        const Escena e = escenaDeEdicion(QStringLiteral("Listados, documentación"));
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        // TipodeListados is reached by Tab; Up changes the listing and asks once, answered No.
        tabularHasta(control(w, QStringLiteral("TipodeListados")));
        app.respuestas = {QMessageBox::No};
        pulsar(Qt::Key_Up);
        QCOMPARE(preguntas(app), 1);
        // The same listing and course chosen again show the checklist afresh; Esc then closes with
        // no message, and the window is destroyed once the QPointer turns null.
        elegir(w, QStringLiteral("TipodeListados"), QStringLiteral("Documentación Faltante"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        app.mensajes.clear();
        cerrarPor(w, Cierre::Esc, QString());
        QCOMPARE(app.textosMensajes(), QStringList());
        QVERIFY(esperarHasta([&w] { return !w; }));
    }

    // "Sí" on leaving the screen stores what the edit's own save stores, and
    // nothing more: every table is read back after each, from the same start.
    void siAlSalirComoSuGuardado_data()
    {
        filasPorCaso(escenasDeEdicion());
    }

    void siAlSalirComoSuGuardado()
    {
        QFETCH(int, caso);
        const Escena e = escenasDeEdicion().at(caso);
        QStringList guardado;
        {
            AppTemporal app;
            QPointer<QWidget> w = abrirEscena(e);
            QVERIFY(w);
            // The scene's own save: its button clicked with the mouse when named, else the Guardar
            // key from inside the box.
            if (!e.guardar.isEmpty()) {
                clicConMouse(w, e.guardar);
            } else {
                QWidget* caja = control(w, e.caja);
                if (auto* grilla = qobject_cast<QTableWidget*>(caja))
                    clicEnCelda(grilla, 0, 0);
                else
                    enfocar(caja);
                pulsar(Guardar());
            }
            asentar();
            QCOMPARE(almacenado(e), e.guardado);
            // The dump of the scene's variables with the temporary folder's path replaced, since
            // each AppTemporal has its own folder and the two runs must compare equal.
            guardado = volcado(e.variables).replaceInStrings(app.carpeta(), QStringLiteral("<carpeta>"));
            app.respuestas = {QMessageBox::No};
            if (w)
                w->close();
        }
        // A fresh AppTemporal, so the second run starts from the same data as the first.
        Pantallas::fijarSinEspera(true);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        app.mensajes.clear();
        // Yes to the question Esc raises; QTRY_VERIFY waits until the window is gone before the
        // tables are read back.
        app.respuestas = {QMessageBox::Yes};
        cerrarPor(w, Cierre::Esc, QString());
        QTRY_VERIFY(!w);
        const QStringList alSalir = volcado(e.variables).replaceInStrings(app.carpeta(), QStringLiteral("<carpeta>"));
        QVERIFY2(alSalir == guardado, qPrintable(app.textosMensajes().join(QStringLiteral(" | ")) + QStringLiteral(": ")
                                                 + diferencia(guardado, alSalir)));
    }

    // A date the screen loads from, committed by any route, asks once; on
    // the real question, Cancel (Esc) leaves the box showing the date it
    // holds and the screen as it was, nothing reloaded and nothing stored,
    // and "Sí" (Enter) saves once and goes on ("Hasta" then shows the end
    // of the week "Desde" starts).
    void unaPreguntaPorFecha_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("fecha");
        QTest::addColumn<int>("ruta");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<bool>("otraFecha");
        const QList<RutaFecha> rutas = rutasFecha();
        // Three scenes with their date box; otraFecha tells whether after Yes the box must show
        // another date than before. Three scenes times five routes times two answers make thirty
        // rows.
        for (const auto& [escena, fecha, otraFecha] : {std::tuple{"Asistencia, horario", "FechaParte", true},
                                                       std::tuple{"FrmFirmas, línea", "DTPickerFirmas(0)", true},
                                                       std::tuple{"FrmFirmas, licencia", "DTPickerFirmas(1)", false}}) {
            for (int i = 0; i < rutas.size(); ++i) {
                for (const QString& respuesta : {Cierre::Esc, QStringLiteral("Enter")})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4")
                                                 .arg(QString::fromUtf8(escena), QString::fromUtf8(fecha),
                                                      rutas[i].nombre, respuesta)))
                        << QString::fromUtf8(escena) << QString::fromUtf8(fecha) << i << respuesta << otraFecha;
            }
        }
    }

    void unaPreguntaPorFecha()
    {
        QFETCH(QString, escena);
        QFETCH(QString, fecha);
        QFETCH(int, ruta);
        QFETCH(QString, respuesta);
        QFETCH(bool, otraFecha);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        auto* caja = control<CajaFecha>(w, fecha);
        // Date and screen before the route, for the Cancel checks.
        const QDate tenia = caja->date();
        const QStringList pantalla = estadoDe(w, true);
        {
            // The real question is answered by respuesta, Esc or Enter, while this object lives.
            ContestadorReal contestador(respuesta);
            rutasFecha().at(ruta).hacer(caja);
            asentar();
            const QStringList textos = contestador.textos();
            QCOMPARE(preguntas(textos), 1);
            // The first text must end with the question about saving before the date changes.
            QVERIFY2(textos.first().endsWith(QStringLiteral("¿DESEA GUARDAR ANTES DE CAMBIAR DE FECHA?")),
                     qPrintable(textos.first()));
        }
        app.atenderMensajes();
        QVERIFY(w);
        if (respuesta == Cierre::Esc) {
            // Cancel: the same date, the box showing it, the screen identical and nothing stored.
            QCOMPARE(caja->date(), tenia);
            QVERIFY(caja->muestraFecha());
            const QStringList despues = estadoDe(w, true);
            QVERIFY2(despues == pantalla, qPrintable(diferencia(pantalla, despues)));
            QCOMPARE(almacenado(e), e.almacenado);
        } else {
            // Enter (Yes): the box moved to another date only where otraFecha says so, and the
            // scene's save was stored.
            QCOMPARE(caja->date() != tenia, otraFecha);
            QVERIFY(caja->muestraFecha());
            QCOMPARE(almacenado(e), e.guardado);
        }
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A cell's editor open with a figure typed, and a click outside the
    // grid that asks: after Cancel the editor is open again with its text and
    // the focus, so the next figure goes on it, whatever was clicked. By the
    // toolkit's events, and by the X server's mouse and keys answered Esc or
    // "Cancelar" (a box's open list closing, the window manager giving the
    // window back, decide there where the focus lands).
    void editorAbiertoTrasCancelar_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("real");
        QTest::addColumn<QString>("respuesta");
        const QString notas = QStringLiteral("Notas, calificaciones");
        const QString boletin = QStringLiteral("Notas, boletín");
        const QString fechas = QStringLiteral("OtrosForm, fechas de examen");
        const QString docu = QStringLiteral("Listados, documentación");
        // Each row names a label, the scene and the control clicked outside the grid.
        const QList<std::tuple<const char*, QString, const char*>> filas{
            {"calificaciones, Notas x Alumno", notas, "MenuNotas(3)"},
            {"calificaciones, otro curso", notas, "Combo1"},
            {"calificaciones, Asignatura", notas, "Combo3"},
            {"calificaciones, Orden", notas, "Combo2"},
            {"calificaciones, Incluye Egresados Activos", notas, "SoloActivos"},
            {"calificaciones, Cerrar", notas, "btonCerrar"},
            {"Datos Boletín, Notas Por Curso", boletin, "MenuNotas(1)"},
            {"Datos Boletín, otro curso", boletin, "Combo1"},
            {"Datos Boletín, Periodo", boletin, "Combo4"},
            {"Datos Boletín, Cerrar", boletin, "btonCerrar"},
            {"fechas de examen, Resumen Notas", fechas, "Toolbar1(1)"},
            {"fechas de examen, otro curso", fechas, "Combo7"},
            {"fechas de examen, Cerrar", fechas, "Command1"},
            {"Documentación Faltante, otro curso", docu, "Combo1"},
            {"Documentación Faltante, Tipo de Listado", docu, "TipodeListados"},
            {"Documentación Faltante, Cerrar", docu, "btonCerrar"}};
        for (const auto& [fila, escena, control] : filas) {
            // Each control gives three rows: toolkit events answered Esc, then real mouse and keys
            // answered Esc and answered Cancelar; sixteen controls make forty-eight rows.
            QTest::addRow("%s", fila) << escena << QString::fromLatin1(control) << false << Cierre::Esc;
            for (const QString& respuesta : {Cierre::Esc, Cierre::Cancelar})
                QTest::addRow("%s, mouse y teclado, %s", fila, qPrintable(respuesta))
                    << escena << QString::fromLatin1(control) << true << respuesta;
        }
    }

    void editorAbiertoTrasCancelar()
    {
        QFETCH(QString, escena);
        QFETCH(QString, control);
        QFETCH(bool, real);
        QFETCH(QString, respuesta);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        // The editor opened by typing "9" on the scene's cell, with toolkit events or real input.
        QLineEdit* editor = editorAbierto(w, e, QStringLiteral("9"), real);
        QVERIFY2(editor, qPrintable(nombreDelFoco()));
        QWidget* actor = ::control(w, control);
        const QString antes = estado(actor);
        {
            ContestadorReal contestador(respuesta, real);
            auto* combo = qobject_cast<QComboBox*>(actor);
            // A box gets another entry chosen, by the real mouse or by its open list's keys;
            // anything else is clicked.
            if (combo && real) {
                Real::elegirConMouse(combo, otraEntrada(combo));
            } else if (combo) {
                abrirLista(combo);
                tomarEntrada(combo, otraEntrada(combo));
            } else if (real) {
                Real::clic(actor);
            } else {
                QTest::mouseClick(actor, Qt::LeftButton);
            }
            QVERIFY(esperarHasta([&contestador] { return !contestador.vistos.isEmpty(); }));
            // After Cancel the focus is in that same editor, still shown and holding "9", and the
            // control shows what it showed.
            QVERIFY2(deVueltaEn(editor), qPrintable(nombreDelFoco()));
            QVERIFY(editor->isVisible());
            QCOMPARE(editor->text(), QStringLiteral("9"));
            QCOMPARE(estado(actor), antes);
            if (real) {
                // Real keys arrive later, so the text is waited for: "9" then "5" gives "95".
                Real::escribir(QStringLiteral("5"));
                QVERIFY2(esperarHasta([editor] { return editor->text() == QLatin1String("95"); }),
                         qPrintable(nombreDelFoco() + QStringLiteral(": ") + editor->text()));
            } else {
                teclear(QStringLiteral("5"));
                QCOMPARE(editor->text(), QStringLiteral("95"));
            }
            asentar();
            // Exactly one message was seen, and it is the question.
            QCOMPARE(contestador.vistos.size(), 1);
            QCOMPARE(preguntas({contestador.vistos.first().texto}), 1);
        }
        app.atenderMensajes();
        QCOMPARE(almacenado(e), e.almacenado);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // Asking whether an action would ask only reads: the wheel over a box
    // outside the grid, which it leaves alone while the grid holds changes,
    // leaves the cell's editor open with its text and the keyboard, the
    // mouse's own wheel too (the toolkit gives a box the keyboard before
    // the box hears it): the next figure goes on in the editor.
    void ruedaConElEditorAbierto_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("real");
        for (const auto& [fila, escena, control] :
             {std::tuple{"calificaciones, asignatura", "Notas, calificaciones", "Combo3"},
              std::tuple{"Datos Boletín, período", "Notas, boletín", "Combo4"},
              std::tuple{"fechas de examen, curso", "OtrosForm, fechas de examen", "Combo7"},
              std::tuple{"Documentación Faltante, curso", "Listados, documentación", "Combo1"}}) {
            // Each box is tried twice: with a toolkit event and with the real wheel, eight rows in
            // all.
            for (const bool real : {false, true})
                QTest::addRow("%s%s", fila, real ? ", rueda del mouse" : "")
                    << QString::fromUtf8(escena) << QString::fromLatin1(control) << real;
        }
    }

    void ruedaConElEditorAbierto()
    {
        QFETCH(QString, escena);
        QFETCH(QString, control);
        QFETCH(bool, real);
        const Escena e = escenaDeEdicion(escena);
        AppTemporal app;
        QPointer<QWidget> w = abrirEscena(e);
        QVERIFY(w);
        QLineEdit* editor = editorAbierto(w, e, QStringLiteral("9"), real);
        QVERIFY2(editor, qPrintable(nombreDelFoco()));
        auto* caja = ::control<QComboBox>(w, control);
        QVERIFY(caja->isVisible());
        const QString antes = estado(caja);
        app.mensajes.clear();
        if (real) {
            // Three real wheel turns over the box: one notch down, one up, two down.
            for (int muescas : {-1, 1, -2})
                Real::rueda(caja, muescas);
        } else {
            // One notch toward the user: an angle delta of (0, -120) is one step of a standard
            // wheel, sent at the box's centre straight to it.
            const QPointF centro(caja->width() / 2.0, caja->height() / 2.0);
            QWheelEvent rueda(centro, caja->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(caja, &rueda);
        }
        asentar();
        // No question, no change in the box, and the editor keeps its text and the keyboard.
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(estado(caja), antes);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QStringLiteral("9"));
        QCOMPARE(QApplication::focusWidget(), editor);
        if (real) {
            Real::escribir(QStringLiteral("5"));
            QVERIFY2(esperarHasta([editor] { return editor->text() == QLatin1String("95"); }),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + editor->text()));
        }
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // The kit's controls ask only when their action is connected through
    // the guard: a plain connect (one that only moves the focus) asks
    // nothing and hears the action; through the guard, Cancel keeps it.
    void soloPorLaGuardia_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<bool>("porGuardia");
        // Three control classes times two ways of connecting make six rows.
        for (const char* clase : {"ComboAutocompletar", "CajaFecha", "BarraHerramientas"}) {
            for (const auto& [como, porGuardia] : {std::pair{"connect", false}, std::pair{"Guardia", true}})
                QTest::addRow("%s, %s", clase, como) << QString::fromLatin1(clase) << porGuardia;
        }
    }

    void soloPorLaGuardia()
    {
        QFETCH(QString, clase);
        QFETCH(bool, porGuardia);
        AppTemporal app;
        auto* p = new PantallaDeControl(clase, porGuardia);
        QPointer<QWidget> w = mostrar(p);
        escribir(w, QStringLiteral("Nombre"), QStringLiteral("Zeta"));
        QWidget* c = control(w, QStringLiteral("Control"));
        app.respuestas = {QMessageBox::Cancel};
        // The bar is acted on by a click on its boton(1); the selector by Down and the date box by
        // Up, once focused.
        if (auto* barra = qobject_cast<BarraHerramientas*>(c)) {
            QTest::mouseClick(barra->boton(1), Qt::LeftButton);
        } else {
            enfocar(c);
            pulsar(qobject_cast<CajaFecha*>(c) ? Qt::Key_Up : Qt::Key_Down);
        }
        // Through the guard: one question, and Cancel keeps the handler from hearing the action
        // (oidos 0); plain: no question, heard once.
        QCOMPARE(preguntas(app), porGuardia ? 1 : 0);
        QCOMPARE(p->oidos, porGuardia ? 0 : 1);
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // A question raised by no click, key or wheel of the user (a timer):
    // Cancel gives the keyboard back where the typing is then, the caret
    // moved by the last keys, in the text clicked into last.
    void lugarAlPreguntarSinAccion_data()
    {
        QTest::addColumn<bool>("clicEnOtro");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("otro");
        // Traced: "Ana", Home, "xy" gives "xyAna" with the caret after "xy", so Q lands there for
        // "xyQAna"; with a click in Otro, "Z" goes there and Nombre keeps "xyAna".
        QTest::newRow("Home") << false << QStringLiteral("Q") << QStringLiteral("xyQAna") << QString();
        QTest::newRow("clic en otra caja") << true << QStringLiteral("Z") << QStringLiteral("xyAna") << QStringLiteral("Z");
    }

    void lugarAlPreguntarSinAccion()
    {
        QFETCH(bool, clicEnOtro);
        QFETCH(QString, letra);
        QFETCH(QString, nombre);
        QFETCH(QString, otro);
        AppTemporal app;
        auto* p = new PantallaDeControl(QStringLiteral("CajaFecha"), true);
        QPointer<QWidget> w = mostrar(p);
        auto* cajaNombre = control<QLineEdit>(w, QStringLiteral("Nombre"));
        auto* cajaOtro = control<QLineEdit>(w, QStringLiteral("Otro"));
        Real::clic(cajaNombre);
        Real::escribir(QStringLiteral("Ana"));
        Real::teclas(QStringLiteral("Home"));
        Real::escribir(QStringLiteral("xy"));
        if (clicEnOtro)
            Real::clic(cajaOtro);
        {
            ContestadorReal contestador(Cierre::Esc, true);
            // A zero-delay timer makes the guard act on the control with no user input, raising
            // the question from the event loop.
            QTimer::singleShot(0, p, [p] { Guardia::dejarActuar(control(p, QStringLiteral("Control"))); });
            QVERIFY(contestado(contestador));
            Real::escribir(letra);
            // Real typing is waited for until both boxes read as this row expects.
            QVERIFY2(esperarHasta([&] { return cajaNombre->text() == nombre && cajaOtro->text() == otro; }),
                     qPrintable(nombreDelFoco() + QStringLiteral(": ") + cajaNombre->text() + QStringLiteral(" / ")
                                + cajaOtro->text()));
            QCOMPARE(preguntas(contestador.textos()), 1);
        }
        app.atenderMensajes();
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // The wheel over a box, a date box or a tab strip the user is not in
    // scrolls the form under it and leaves the box and the keyboard alone;
    // the box the user clicked into takes the turn.
    void ruedaPasaDeLargo_data()
    {
        QTest::addColumn<QString>("caja");
        for (const char* caja : {"Lista", "Fecha", "Pestanias"})
            QTest::newRow(caja) << QString::fromLatin1(caja);
    }

    void ruedaPasaDeLargo()
    {
        QFETCH(QString, caja);
        AppTemporal app;
        auto* p = new Pantalla(QStringLiteral("Formulario"));
        // The form sits in a scroll area; 2000 pixels of spacing under the controls make it taller
        // than the 400×300 window, so a wheel turn can scroll it.
        auto* area = new QScrollArea(p);
        auto* hoja = new QWidget;
        auto* filas = new QVBoxLayout(hoja);
        auto* texto = new QLineEdit(hoja);
        texto->setObjectName(QStringLiteral("Texto"));
        auto* lista = new QComboBox(hoja);
        lista->setObjectName(QStringLiteral("Lista"));
        lista->addItems({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
        auto* fecha = new CajaFecha(QDate(2026, 3, 9), hoja);
        fecha->setObjectName(QStringLiteral("Fecha"));
        auto* pestanias = new QTabWidget(hoja);
        pestanias->setObjectName(QStringLiteral("Pestanias"));
        pestanias->addTab(new QWidget, QStringLiteral("Uno"));
        pestanias->addTab(new QWidget, QStringLiteral("Dos"));
        for (QWidget* c : std::initializer_list<QWidget*>{texto, lista, fecha, pestanias})
            filas->addWidget(c);
        filas->addSpacing(2000);
        area->setWidget(hoja);
        (new QVBoxLayout(p))->addWidget(area);
        p->resize(400, 300);
        QPointer<QWidget> w = mostrar(p);
        QWidget* bajo = control(w, caja);
        // For the tab strip the wheel is turned over its tab bar.
        if (auto* t = qobject_cast<QTabWidget*>(bajo))
            bajo = t->tabBar();
        Real::clic(texto);
        Real::escribir(QStringLiteral("ab"));
        // The state before the turn, with the typing in Texto.
        const QStringList antes = estadoDe(w, false);
        QScrollBar* barra = area->verticalScrollBar();
        Real::rueda(bajo, -1);
        // The scroll bar must leave 0, the controls stay as they were, the focus stay in Texto and
        // the next letter append: "ab" then "c" gives "abc".
        QVERIFY2(esperarHasta([barra] { return barra->value() > 0; }), "el formulario no se desplaza");
        QCOMPARE(estadoDe(w, false), antes);
        QCOMPARE(QApplication::focusWidget(), texto);
        Real::escribir(QStringLiteral("c"));
        QTRY_COMPARE(texto->text(), QStringLiteral("abc"));
        // Back to the top before the control is taken.
        barra->setValue(0);
        // A tab strip takes the keyboard by Tab alone.
        const auto enLaCaja = [bajo] {
            return QApplication::focusWidget() == bajo || bajo->isAncestorOf(QApplication::focusWidget());
        };
        if (qobject_cast<QTabBar*>(bajo)) {
            // Up to eight Tab presses, stopping once the focus reaches the bar.
            for (int i = 0; i < 8 && !enLaCaja(); ++i)
                Real::teclas(QStringLiteral("Tab"));
        } else {
            // A click 6 pixels in from the left edge; a box that opened its list on it is closed
            // with Escape, leaving the focus there.
            Real::clic(bajo, QPoint(6, bajo->height() / 2));
            if (QApplication::activePopupWidget())
                Real::teclas(QStringLiteral("Escape"));
        }
        QTRY_VERIFY(enLaCaja());
        const QStringList tomada = estadoDe(w, false);
        Real::rueda(bajo, -1);
        // Once in the control the wheel changes it, and the form stays at the top.
        QVERIFY2(esperarHasta([&] { return estadoDe(w, false) != tomada; }), "la caja no toma la rueda");
        QCOMPARE(barra->value(), 0);
        app.respuestas = {QMessageBox::No};
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasGuardia)
#include "tst_guardia.moc"
