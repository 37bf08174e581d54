#pragma once

#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/PersonaElegida.h"

#include <QComboBox>
#include <QStringList>
#include <QVariantList>

#include <optional>

class QAbstractButton;
class QListView;
class EntradasCombo;
class FueraDeLaCaja;
class Recordset;

// The type-ahead chooser of the student and teacher screens: an editable combo
// whose typed text completes inline to the first entry, in the list's order,
// that begins with it (case and accents ignored, a typed n standing for ñ),
// the rest selected. Backspace or Delete skip the next completion. Each entry
// carries its row's key as item data, so two entries with the same text still
// name two rows. Its keys are the same in every host:
// - a character key drops the list down without taking the keyboard from
//   the text;
// - the arrow keys drop it down and choose the entry above or below
//   (elegida); the keyboard stays in the box;
// - Enter closes the list and reads the box as every action that uses it
//   does (leer): the entry the arrows chose or a completion added to, while
//   the text still names it, else the one row the whole text names among the
//   host's rows, listed or not, or listed only where the host's action is
//   about the rows it lists (CajaDeFila::Filas::soloListadas), is taken
//   (elegida); a blank text, or one that names no row or several, is refused
//   with its message, and one that names only rows such a host leaves out
//   with the host's motive; the focus stays in the box; it presses nothing
//   else; a click on an entry closes the list and chooses it (elegida);
// - Esc closes an open list; with none open it is the window's, which closes
//   as from any other box;
// - a click outside the open list only closes it;
// - in a host whose form shows the person taken (volverAlSalir), a text
//   typed and not taken goes back to what the box showed when it last took
//   a row, or when the program last set it: on Esc where the host has it
//   so (it closes the list too, and is the window's only with nothing to
//   undo), and as the box is left:
//   Tab, a click anywhere else in its window that reaches what lies there,
//   a key another control of the window answers; so no action of the form
//   meets the box naming another person than the one the form shows;
// - the wheel over the box never changes its entry, so the box never names
//   a row the host did not take: the turn goes to what lies under the box,
//   as over a box the user is not in, and with the list open nowhere; over
//   the open list it scrolls the list.
//
// Hosting it: create it, say how it is read with fijarLectura(), fill it with
// llenar() (texts and keys in the host's order), and connect elegida() to
// what taking a row does, through the guard (Guardia::alElegir) where taking it
// loads or replaces something, so an edit in progress is asked about first;
// that and every action that uses the person read
// the box again, with leer() or persona(). Where a name taken leads on to an
// accept button, the host names it with fijarAceptar() and connects elegida()
// to pasarAAceptar() (pasarA() for another control): the focus moves there,
// so that the next Enter presses it, but not while the list is open, where
// the arrows are still choosing. So Enter on the open list only takes the
// name, and after a click the first Enter accepts.
class ComboAutocompletar : public QComboBox {
    Q_OBJECT
public:
    explicit ComboAutocompletar(const QString& nombre, QWidget* parent = nullptr);

    // Replaces every entry at once, each a row's own text, key and what tells
    // it from a row of the same text; the text ends empty.
    void llenar(const QStringList& textos, const QVariantList& claves, const QStringList& distinciones = {});
    // The same with the people of the rows rs holds, in their order: each the
    // text of the column texto, keyed and told apart by its legajo.
    void llenarPersonas(Recordset& rs, const QString& texto);
    void vaciar();
    QString entrada(int indice) const;

    // The form shows the row last taken and acts on it: what is typed and
    // not taken goes back as the box is left, and on Esc unless the host's
    // Esc only closes the list.
    enum class Esc { Vuelve, CierraLaLista };
    void volverAlSalir(Esc esc = Esc::Vuelve);
    // Back to what the box showed when it last took a row, or the program
    // last set it, when something typed since was not taken.
    void volverALoTomado();

    // The button the focus moves on to once a lookup found the name.
    void fijarAceptar(QAbstractButton* boton);
    // The focus moves on to the control as by the keyboard; nothing while
    // the list is open.
    void pasarA(QWidget* siguiente);
    void pasarAAceptar();

    // Completes the text to the first entry that begins with it, unless the
    // flag of the last Backspace or Delete says to skip this once.
    void Autocompletar_Combo();
    bool Borrando() const { return borrando_; }

    // The entry last chosen, or completed to by a completion that added to
    // what was typed, while the text still names it (CajaDeFila::nombra); -1
    // otherwise.
    int entradaElegida() const;

    // How the box is read: its caption, which a text naming several rows is
    // refused by, the messages for a blank text and for one that names no
    // row, and the rows its entries stand for, where a whole text is looked
    // up too.
    void fijarLectura(const QString& leyenda, const QString& siVacia, const QString& siNinguna,
                      const CajaDeFila::Filas& filas = {});
    // What the box names now, as Enter and every action read it, its row
    // opened in rs (CajaDeFila::leerFila). Throws DbError.
    CajaDeFila::Lectura leer(Recordset& rs);
    // The person of the row the box names, read as leer() reads it, as every
    // chooser hands it back; none once its refusal is told (cumple). Throws
    // DbError.
    std::optional<PersonaElegida> persona(Recordset& rs);
    // True when the reading names a row; otherwise its refusal is told as a
    // name not found is (rechazar).
    bool cumple(const CajaDeFila::Lectura& lectura);
    // A name the host cannot take (its row gone, or none): the message, and
    // the focus back in the box to type another.
    void rechazar(const QString& mensaje);

    // The list opens where a combo's own list would, maxVisibleItems() rows
    // below the box where they fit, and the text keeps the keyboard.
    void showPopup() override;
    void hidePopup() override;
    bool listaDesplegada() const;
    QListView* lista() const { return lista_; }

signals:
    // A row was taken: its entry, or -1 for a row its whole text names that
    // the list does not show. The host reads the box for the row.
    void elegida(int indice);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // What the box shows: its entry, its text and the entry the arrows go
    // on from.
    struct Mostrada {
        int indice = -1;
        QString texto;
        int actual = -1;
    };
    Mostrada mostrada() const;
    // The program set what the box shows.
    void alMostrar();
    // The user typed into the box: what it showed before is what it took.
    void alTeclear();
    // A row taken, or the list filled: nothing typed is left to undo.
    void asentar();
    bool tecleadaSinTomar() const;
    void alSalir(Qt::FocusReason motivo);

    void elegir(int indice);
    void marcar(int indice);
    // The highlighted entry, where the arrow keys go on from: the one last
    // chosen or completed, else the one the text stands for.
    int resaltada() const;
    QRect lugarDeLaLista() const;
    bool teclaPulsada(int tecla, const QString& texto);
    bool teclaPropia(const QKeyEvent* tecla) const;
    // Enter: the entry the text names is chosen, or the text refused.
    void tomarTexto();
    // A choice of that entry (-1 for a row the list leaves out) is told once
    // the guard of an edit in progress lets it (Guardia): the entry it is then,
    // none when the user stayed, the box keeping what it showed.
    std::optional<int> dejarElegir(int indice);

    EntradasCombo* entradas_;
    QListView* lista_;
    QAbstractButton* aceptar_ = nullptr;
    bool borrando_ = false;
    int actual_ = -1;
    QString leyenda_;
    QString siVacia_;
    QString siNinguna_;
    CajaDeFila::Filas filas_;
    bool volverAlSalir_ = false;
    bool escVuelve_ = false;
    // Typed into since it last took a row or the program set it, and what
    // it showed then; what it shows as the program sets it, meanwhile.
    bool tecleada_ = false;
    Mostrada tomada_;
    Mostrada ultima_;
    FueraDeLaCaja* fuera_;
};
