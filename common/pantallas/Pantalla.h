#pragma once

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class EdicionEnPanel;
class QAbstractButton;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QResizeEvent;
class QShowEvent;
class QToolButton;

// Base of every screen: named as the screen, destroyed when closed.
class Pantalla : public QDialog {
    Q_OBJECT
public:
    explicit Pantalla(const QString& nombre, QWidget* parent = nullptr);
    ~Pantalla() override;

    bool cerrada() const { return cerrada_; }
    void done(int result) override;
    // Esc, the title bar and the screen's closing button all come here: with
    // edits not saved, the screen's own or a panel's (EdicionEnPanel), it
    // asks first; Yes saves them, No drops them, Cancel stays.
    void reject() override;
    // The closing button of a screen that drops its edits by design: closes
    // without the question.
    void cerrarSinPreguntar();

    // The guard of an edit in progress (Guardia) asks these before an action
    // of the user on lugar, a control of the screen. Free when the screen
    // holds no edits not saved, or lugar lies in their area.
    bool accionLibre(const QWidget* lugar);
    // The one question before the action (antesDe names it): Yes saves the
    // edits, No drops them; false when the user stays or the save kept them.
    bool dejarActuar(const QString& antesDe);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The edits typed and not saved yet, named as the question speaks of them
    // ("la planilla"); empty when there are none. A cell editor still open is
    // put in its cell first. By default, those of the screen's panels that
    // edit with their own buttons (EdicionEnPanel).
    virtual QString cambiosPendientes();
    // Saves them as the screen's save button does; false, the screen having
    // said why, when nothing was saved.
    virtual bool guardarPendientes();
    // Where those edits are made, their own save and cancel included: what the
    // user does there acts without the question. By default, the panels that
    // edit with their own buttons (EdicionEnPanel); a screen with edits of its
    // own names its form, panel or grid. Nothing named, nothing is guarded.
    virtual QList<QWidget*> areaDeEdicion();
    // Drops them, the page left whole as the edit's cancel leaves it; by
    // default, the panels' cancel buttons pressed.
    virtual void descartarPendientes();
    // What the screen stores of its own, without a question, whichever way
    // it is left, once the question let it go; false, the screen having said
    // why, keeps it open.
    virtual bool guardarAlSalir() { return true; }
    // Before the screen is left, or a part of it ("CAMBIAR DE SECCIÓN"): with
    // edits not saved, the question (PreguntarGuardar), whose Yes saves them.
    // False when the user stays, or asked to save and they are still unsaved;
    // after No the caller drops them.
    bool puedeSeguir(const QString& antesDe);
    // A button that closes or replaces edits open in panels of the screen
    // ("Nuevo Libro" closing a line being edited) is connected here: its
    // action runs once the same question, asked about those panels' changes
    // alone, lets it (Yes saves them, No leaves them to the action to drop,
    // Cancel stays and the action does not run).
    void alPulsarCerrando(QAbstractButton* boton, const QList<EdicionEnPanel*>& ediciones, const QString& antesDe,
                          const std::function<void()>& accion);
    // The same for a pick from a box's list that replaces those edits (another
    // book chosen while its name is typed): the action takes the entry's
    // text; Cancel leaves the box showing what it showed before the pick.
    void alElegirCerrando(QComboBox* caja, const QList<EdicionEnPanel*>& ediciones, const QString& antesDe,
                          const std::function<void(const QString&)>& accion);
    // Takes the size the shown controls ask for, never narrower than the
    // title, as the least size too; a shown window keeps its centre.
    void ajustarAlContenido();
    // The button Enter presses, drawn as the default: Enter in any control
    // that does not answer the key itself presses it, but in an editable
    // combo, where it picks the entry typed, and on another button, which
    // takes Enter itself as every button does (Foco). A screen that would
    // open with the focus on another button opens with it on this one. A
    // screen whose panels lie one over another names each panel's own:
    // Enter presses the one shown, and nothing while it is disabled.
    void fijarPrincipal(QAbstractButton* boton);
    void keyPressEvent(QKeyEvent* evento) override;
    // A window shows whole inside the screen's work area, its frame
    // included: one larger than the area shrinks to it, down to the least
    // size its controls take, and one that would stick out moves in; the
    // same when it grows while shown.
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void caberEnPantalla();
    bool enteraEnPantalla() const;
    void encajarAlEnmarcar();
    QList<QToolButton*> botonesDeBarras() const;
    // Tab reaches the toolbars' buttons too, after every other control, so
    // the window still opens in its first one.
    void barrasAlFinal();
    // A window opens on its first control; when that is a button, on its
    // first box to fill, else on its main button rather than another one.
    void enfocarAlAbrir();
    // The button Enter presses from where the focus is; null for none.
    QAbstractButton* botonDeEnter() const;
    QAbstractButton* principalVisible() const;

    bool cerrada_ = false;
    bool sinPregunta_ = false;
    QList<QPointer<QAbstractButton>> principales_;
};

namespace Pantallas {

// The open screen of that name, or null; a closed screen is never created for this.
QWidget* abierta(const QString& nombre);

// Each folder names, from its Registro.cpp, the screens of its own that the
// program's end closes, asking first about edits not saved, and the turn each
// takes: the office has always been asked in that order, the teacher file,
// open beside the menu, last.
class CierreAlTerminar {
public:
    CierreAlTerminar(const QString& nombre, int turno);
};
// The open screens the program's end closes, by turn; two of one turn, the newest first.
QList<QPointer<Pantalla>> abiertasAlTerminar();

template <typename T>
T* abiertaComo(const QString& nombre)
{
    return qobject_cast<T*>(abierta(nombre));
}

// Each feature folder registers the screens it has, by name, from a static
// object of its own, so whoever opens a screen needs only its name.
class Registro {
public:
    using Fabrica = Pantalla* (*)();
    Registro(const QString& nombre, Fabrica fabrica);
};
// A new instance of the registered screen; null for a name nobody registered,
// or, after the message, when the database refused what the screen reads.
Pantalla* crear(const QString& nombre);

// Runs a screen's construction; a database refusal is told and leaves the
// pointer it fills null.
void construirAvisando(const std::function<void()>& construir);

// A new screen built with the inputs it takes (a chooser, a child dialog);
// null, after the message, when the database refused what it reads.
template <typename T, typename... Entradas>
T* nueva(Entradas&&... entradas)
{
    T* pantalla = nullptr;
    construirAvisando([&] { pantalla = new T(std::forward<Entradas>(entradas)...); });
    return pantalla;
}
// The names of every registered screen.
QStringList registradas();

// Opens a screen modally and waits until it closes. Tests may switch to
// showing it without waiting so they can drive it.
int mostrarModal(QDialog* pantalla);
void fijarSinEspera(bool sinEspera);

}

// The hourglass while a routine works; restored when the scope ends or on terminar().
class RelojArena {
public:
    RelojArena();
    ~RelojArena();
    RelojArena(const RelojArena&) = delete;
    RelojArena& operator=(const RelojArena&) = delete;
    void terminar();

private:
    bool activo_ = true;
};

// Centres a window in the desktop work area (a child window in its parent's
// area), unless it is maximised or minimised.
void CentrarFormulario(QWidget* ventana);

// The width a window needs for its title bar to show the caption the desktop
// gives it (its title and the program's name) beside its icon and buttons.
int AnchoParaElTitulo(const QWidget* ventana);
