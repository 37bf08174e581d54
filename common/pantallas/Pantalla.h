#pragma once

#include "common/pantallas/EdicionAbierta.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QAbstractButton;
class QCloseEvent;
class QKeyEvent;
class QResizeEvent;
class QShowEvent;
class QToolButton;

// Base of every screen: named as the screen, destroyed when closed. Its own
// edit, when it has one, is declared as an EdicionAbierta; its panels that edit
// with their own buttons (EdicionEnPanel) are edits of their own.
class Pantalla : public QDialog, public EdicionAbierta {
    Q_OBJECT
public:
    explicit Pantalla(const QString& nombre, QWidget* parent = nullptr);
    ~Pantalla() override;

    bool cerrada() const { return cerrada_; }
    void done(int result) override;
    // Esc, the title bar and the screen's closing button all come here: with
    // edits not saved, any of them, it asks first (dejarActuar); Yes saves
    // them, No drops them, Cancel stays.
    void reject() override;

    // The one question before an action of the user on lugar, a control of
    // the screen (Guardia), about the edits holding changes whose area does
    // not hold lugar; every edit when lugar is null, the screen being left.
    // antesDe names the action. Yes saves them and No drops them, each as its
    // own buttons do; false when the user stays or a save kept them. Asked
    // again inside an answer already given (a save that closes another
    // panel), that answer holds without a second question.
    bool dejarActuar(const QWidget* lugar, const QString& antesDe);
    // Whether an action on lugar would ask.
    bool preguntaria(const QWidget* lugar);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The screen's own edit: none unless the screen declares one.
    QString cambiosPendientes() override { return {}; }
    QList<QWidget*> areaDeEdicion() override { return {}; }
    bool guardarPendientes() override { return true; }
    void descartarPendientes() override {}
    // What the screen stores of its own, without a question, whichever way
    // it is left, once the question let it go; false, the screen having said
    // why, keeps it open.
    virtual bool guardarAlSalir() { return true; }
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

    // The edits holding changes whose area does not hold lugar.
    QList<EdicionAbierta*> pendientesFuera(const QWidget* lugar);

    bool cerrada_ = false;
    // The answer being carried out, NoButton when none.
    QMessageBox::StandardButton respuesta_ = QMessageBox::NoButton;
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
