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
// the rest selected. Backspace or Delete skip the next
// completion; any character key drops the list down without taking the
// keyboard from the text; Enter closes the list and asks the host to look the
// whole text up (buscar). Each entry carries its row's key as item data, so
// two entries with the same text still name two rows.
//
// Hosting it: create it, fill it with llenar() (texts and keys in the host's
// order), connect buscar() to the host's lookup of the whole text (its own
// not-found message, focus back in the combo) and elegida() to what choosing
// an entry with the mouse or the arrow keys does. A host with an accept button
// names it with fijarAceptar() and calls pasarAAceptar() once the lookup found
// the name: the next Enter then presses it. Hosts whose Esc closes the
// list call fijarEsc(Esc::Cierra) (with the list closed, Esc is then the
// window's); a host whose Enter leaves the list down calls
// fijarCierraConEnter(false). Esc never reaches the window in the others.
class ComboAutocompletar : public QComboBox {
    Q_OBJECT
public:
    enum class Esc { Despliega, Cierra };

    explicit ComboAutocompletar(const QString& nombre, QWidget* parent = nullptr);

    // Replaces every entry at once; the text ends empty.
    void llenar(const QStringList& textos, const QVariantList& claves);
    void vaciar();
    QString entrada(int indice) const;

    void fijarEsc(Esc esc) { esc_ = esc; }
    void fijarCierraConEnter(bool cierra) { cierraConEnter_ = cierra; }
    // The button the focus moves on to once a lookup found the name.
    void fijarAceptar(QAbstractButton* boton);
    // The focus moves on to the accept button, drawn focused.
    void pasarAAceptar();

    // Completes the text to the first entry that begins with it, unless the
    // flag of the last Backspace or Delete says to skip this once.
    void Autocompletar_Combo();
    bool Borrando() const { return borrando_; }

    // The entry the text stands for: the one last chosen or completed while
    // the text is still its text, else the first entry equal to it; -1 when
    // no entry has that text.
    int entradaDelTexto() const;
    // The key of the row the text stands for: its entry's key, else the first
    // key that consulta (one bound value, the whole text) finds; a null
    // QVariant when neither has it. Throws DbError.
    QVariant claveDelTexto(Database& db, const QString& consulta) const;

    // The list opens next to the text, which keeps the keyboard, over no
    // other control of the window.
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
    bool escEsDeLaVentana() const;

    EntradasCombo* entradas_;
    QListView* lista_;
    QAbstractButton* aceptar_ = nullptr;
    bool borrando_ = false;
    int actual_ = -1;
    Esc esc_ = Esc::Despliega;
    bool cierraConEnter_ = true;
};
