#pragma once

#include <QComboBox>
#include <QStringList>
#include <QVariantList>

class Database;
class QAbstractButton;
class QListView;
class EntradasCombo;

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
// - Enter closes the list and takes the entry the arrows chose or the text
//   completed to, while the text still names it, as a click does (elegida);
//   otherwise it asks the host to look the whole text up (buscar); it presses
//   nothing else; a click on an entry closes the list and chooses it
//   (elegida);
// - Esc closes an open list; with none open it is the window's, which closes
//   as from any other box;
// - a click outside the open list only closes it.
//
// Hosting it: create it, fill it with llenar() (texts and keys in the host's
// order), connect buscar() to the host's lookup of the whole text (its own
// not-found message, focus back in the combo) and elegida() to what choosing
// an entry does. Where a found name leads on to an accept button, the host
// names it with fijarAceptar(), looks the entry chosen up as well, and calls
// pasarAAceptar() once its lookup found the name (pasarA() for another
// control): the focus moves there, so that the next Enter presses it, but not
// while the list is open, where the arrows are still choosing. So Enter on
// the open list only takes the name, and after a click the first Enter
// accepts.
class ComboAutocompletar : public QComboBox {
    Q_OBJECT
public:
    explicit ComboAutocompletar(const QString& nombre, QWidget* parent = nullptr);

    // Replaces every entry at once, each a row's own text, key and what tells
    // it from a row of the same text; the text ends empty.
    void llenar(const QStringList& textos, const QVariantList& claves, const QStringList& distinciones = {});
    void vaciar();
    QString entrada(int indice) const;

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

    // The entry last chosen or completed while the text still names it
    // (CajaDeFila::nombra); -1 otherwise.
    int entradaElegida() const;
    // The entry the text stands for: the one above, else the only entry the
    // text names; -1 when it names none or several.
    int entradaDelTexto() const;
    // The key of the row the text stands for: its entry's key, else the first
    // key that consulta (one bound value, the whole text) finds; a null
    // QVariant when neither has it. Throws DbError.
    QVariant claveDelTexto(Database& db, const QString& consulta) const;

    // The list opens where a combo's own list would, maxVisibleItems() rows
    // below the box where they fit, and the text keeps the keyboard.
    void showPopup() override;
    void hidePopup() override;
    bool listaDesplegada() const;
    QListView* lista() const { return lista_; }

signals:
    void buscar(const QString& texto);
    void elegida(int indice);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void elegir(int indice);
    void marcar(int indice);
    // The highlighted entry, where the arrow keys go on from: the one last
    // chosen or completed, else the one the text stands for.
    int resaltada() const;
    QRect lugarDeLaLista() const;
    bool teclaPulsada(int tecla, const QString& texto);
    bool teclaPropia(const QKeyEvent* tecla) const;

    EntradasCombo* entradas_;
    QListView* lista_;
    QAbstractButton* aceptar_ = nullptr;
    bool borrando_ = false;
    int actual_ = -1;
};
