#pragma once

#include "common/pantallas/Guardia.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QWidget;

// The floating cell editor of the editable grids: the grid never edits its
// own cells; a borderless box laid over the current cell takes the typing and
// hands its text back to the cell when the edit ends.
//
// - A printable key on the grid opens the box holding just that character
//   (it replaces the cell once committed); the blank, Enter or a double
//   click open it with the cell's text, caret at the end. Delete and
//   Backspace on the grid empty the cell. Esc and the other keys with Ctrl or Alt
//   go on to the window, as from any other control: Esc closes it, asking
//   first about what was typed, and Ctrl+S saves.
// - Tab from the control before the grid lands on its first editable cell,
//   Shift+Tab from the one after it on its last. Tab and Shift+Tab, on the
//   grid or in the box, move cell by cell through the editable cells, row
//   after row (an open edit is committed first); past the last one the focus
//   leaves the grid as from any other control. Ctrl+Tab and Ctrl+Shift+Tab
//   commit an open edit and leave the grid at once for the next and the
//   previous control, as in the toolkit's own views.
// - A character typed on a refused cell before the row's editable cells (a
//   name only shown) opens the box on the first of them.
// - In the box, Esc drops the edit; Enter, Up and Down commit it (Up and Down
//   then move one row, never past the data rows), each with or without Ctrl
//   or Shift, the keyboard left on the grid. Moving to another cell,
//   a click on the grid's cells or giving the grid the focus commits it too,
//   always into the edited cell. A cell never takes a control character.
// - Every other key in the box is its own: Left, Right, Home and End move the
//   caret or select, and one it has no use for (PageUp, PageDown, Ctrl+Home,
//   Ctrl+End, F2) does nothing, never moving the grid's current cell under
//   the typing.
// - Scrolling the grid by any way (the wheel, a scroll bar's arrows, its bar
//   or its slider, a click or a drag on a title's border), or a click on the
//   square where the two bars meet, commits nothing and
//   leaves the edit open: the box moves with its cell, out of sight while the
//   cell is scrolled out, also when a column or a row is resized, and keeps
//   its text and the keyboard; the next key in it brings the cell back into
//   view and goes on with the text. A key that opens the box on a cell out
//   of sight brings the cell into view first.
// - The refused columns never open the box; a disabled grid, or one only to
//   read, opens nothing.
//
// Hosting it: give the grid and a QLineEdit of the same window, both named as
// the host's screen names them, and the refused columns. Call preparar() from
// the host's grid layout routine; connect celdaCambiada() if the host marks
// unsaved changes (teclaEnCaja() fires for every key pressed in the box, Esc
// included), and count pendiente() with them where the host only asks
// whether it holds changes, which must leave the box open;
// call confirmar() before anything reads the grid (a save, a print, a
// computation), so an edit still open in the box is not left out. A print
// from the screen holds a Retorno while it runs.
class EditorCelda : public QObject {
    Q_OBJECT
public:
    // Where the typing is in the grid as the user asks for a print: in the
    // box with its caret, or on the grid. Once the print is over, by any
    // route (its question answered, a save, the preview closed, a refusal),
    // the keyboard is given back there, the box opened again on its cell
    // with the cell's text where a save closed it, so the next key goes on
    // with the typing; unless the keyboard is in the box already (a refused
    // cell opened it to be put right). Nothing when the typing was elsewhere.
    class Retorno {
    public:
        explicit Retorno(EditorCelda* editor);
        ~Retorno();
        Retorno(const Retorno&) = delete;
        Retorno& operator=(const Retorno&) = delete;

    private:
        QPointer<EditorCelda> editor_;
        Guardia::Lugar lugar_;
        int fila_;
        int columna_;
    };

    EditorCelda(QTableWidget* grilla, QLineEdit* caja, const QList<int>& columnasRechazadas);

    // The editable grids' look: pale yellow cells, also when the grid is
    // disabled (a read-only view still reads well), no row numbers, no
    // wrapping, one cell selected at a time.
    static QTableWidget* grillaEditable(QWidget* padre, const QString& nombre);
    // A box for the grid, inside its viewport, on the same yellow.
    static QLineEdit* cajaDeGrilla(QTableWidget* grilla, const QString& nombre);
    // Esc and a key with Ctrl or Alt belong to the window, never to a cell.
    static bool esDeLaVentana(const QKeyEvent* tecla);

    // Starts an edit on the current cell with the character code that opened
    // it (32 for a double click).
    void editar(int codigo);
    // Opens the box on the current cell with its text, the part of it given
    // selected, so the next keys replace the part a check refused.
    void corregir(int inicio, int largo);
    // Writes an open edit back into its cell; nothing when no edit is open.
    void confirmar();
    // The same, the box left open with its caret: what reads the grid (a
    // print) sees what is typed while the typing goes on.
    void volcar();
    bool abierta() const;
    // An edit open whose text is not its cell's yet: a change not written,
    // which only reading leaves open (the guard's check asks this).
    bool pendiente() const;
    // The box as a layout leaves it: no border, the grid's font, hidden.
    void preparar();
    // A grid only to read: no cell opens the box, and Tab leaves it at once.
    void fijarSoloLectura(bool soloLectura) { soloLectura_ = soloLectura; }

signals:
    void teclaEnCaja();
    // A commit or an emptying changed a cell's text.
    void celdaCambiada(int fila, int columna);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Open on a cell the grid still has.
    bool enSuCelda() const;
    void abrir(const QString& texto);
    void ocultar();
    void recolocar();
    void escribir(int fila, int columna, const QString& texto);
    bool editable(int fila, int columna) const;
    bool saltar(bool adelante);
    bool saltarDesde(int celda, bool adelante);
    void entrar(bool adelante);
    bool aCeldaEditable();
    void dejar(bool adelante);
    void alEntrar(Qt::FocusReason razon);
    // The keyboard back where a Retorno found the typing.
    void retomar(const Guardia::Lugar& lugar, int fila, int columna);
    // A scroll bar or a title of the grid, a part of one, or the square
    // where the bars meet.
    bool desplaza(QObject* parte) const;
    void alPulsar(QObject* parte);
    bool teclaDeGrilla(QEvent* evento);
    bool teclaDeCaja(QEvent* evento);
    void moverFila(int paso);

    QTableWidget* grilla_;
    QLineEdit* caja_;
    QList<int> rechazadas_;
    int fila_ = -1;
    int columna_ = -1;
    bool soloLectura_ = false;
    // The Tab that dejar() hands the grid leaves it: it walks no cell.
    bool dejando_ = false;
    // The grid took the keyboard from the open box with a click whose part
    // has not heard it yet (see alPulsar).
    bool tomadaPorClic_ = false;
    // Where the typing was in the box as it lost the keyboard.
    Guardia::Lugar lugar_;
};
