#pragma once

#include "common/pantallas/Controles.h"

#include <QDateEdit>
#include <QPointer>

struct DiaMesAnio;

// The one date box. What the user types into it is text until the date is
// committed: the box left (by any route, Tab past its year included), Enter,
// a step (Up, Down, the page keys, the wheel: each step is one), a pick from
// the calendar, or a save that reads it (existe()). Only then is the whole
// text read, its parts of one digit first given their leading zero, so a
// part left half typed is read as leaving shows it:
// 1. date() changes, and dateChanged is emitted, only at a commit: never
//    halfway through the typing, at a separator or at a Tab between the
//    parts. A text that names no date from 1900 to 2100 stays as typed, and
//    the save refuses it naming the box.
// 2. setDate() called by program code with the box's signals blocked
//    (QSignalBlocker) leaves it showing that date with nothing pending: no
//    typed text kept, cambiada() false, so a refused action can put the
//    previous date back.
// 3. cambiada() counts typing not committed as a change to ask about before
//    leaving.
//
// The text is a mask ("dd/mm/aaaa") that the digits fill one by one over
// whatever it showed, from the part selected or under the cursor; a full
// part goes on to the next, selected. A slash, dash or point ends the part
// being typed; typed just after a part filled up, it is the separator the
// cursor already passed. The keys typed since the user came into the box, or
// last moved or clicked in it, are one run read from where it began:
// Backspace takes back the last of them, and a key that falls past the last
// part (a digit after the year, a separator in it) makes the run a whole date
// typed from the day, shown so ("20/05/1999", eight digits alone too), or as
// typed when it names no date. A whole date pasted (Ctrl+V) is that date, in
// any state; anything else pasted is typed over the selection. Up and Down,
// the page keys and the wheel step the part under the cursor; Tab walks the
// parts and then leaves.
class CajaFecha : public QDateEdit {
    Q_OBJECT
public:
    explicit CajaFecha(const QDate& fecha, QWidget* parent = nullptr);
    explicit CajaFecha(QWidget* parent = nullptr);

    // The text shows the date the box holds.
    bool muestraFecha() const;
    // The date a commit would take now: what is typed, read whole; null
    // when it names none.
    QDate fechaLeida() const;
    // Typed and not taken: the enabled box shows a text that is not the date
    // it holds (typed and not committed yet, half typed, a day the month
    // lacks, a year out of range). Whatever asks before leaving counts it as
    // a change, though date() still gives the date held.
    bool cambiada() const;
    // A save's reading of the box, a commit: a date left half typed, a day
    // the month does not have or a year out of range is refused with its
    // text, named by the box's caption where it has one (its accessible
    // name, or that of the FechaOpcional it sits in), and the box selects its
    // first faulty part (all of it when erased or when it shows keys that
    // name no date) for the user to type over; while it shows that text, the
    // focus coming back by any route (the window active again after the
    // message, Tab, a click) selects that part again. A disabled box holds
    // nothing to check.
    Controles::Requisito existe();
    // The same check on the box given, or on every enabled date box under
    // the widget given, in the order they were made.
    static Controles::Requisito existenEn(QWidget* ventana);

signals:
    // The typed text changed, whether it names a date or not.
    void textoCambiado();
    // The date the box holds, changed by the program, or committed by the
    // user (a text read, a step, a day of the calendar). A screen that loads
    // what the date shows listens here, never to dateChanged, and through the
    // guard (Guardia::alConfirmarFecha): the user's change is told once the
    // guard of an edit in progress let it go, with one question however the
    // date was committed; Cancel there leaves the date held, shown again, and
    // tells nothing. A date typed again over the date held is told too, with no
    // question.
    void fechaConfirmada(const QDate& fecha);

protected:
    QValidator::State validate(QString& texto, int& posicion) const override;
    void fixup(QString& texto) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int pasos) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Parte {
        int inicio;
        int largo;
    };
    // A text with its selection (largo 0: the cursor at inicio).
    struct Edicion {
        QString texto;
        int inicio;
        int largo;
    };
    // The day, month and year of the mask, where each starts and how long.
    QList<Parte> partes() const;
    // Where a key acts: the selection's start, or the cursor.
    int donde() const;
    int parteEn(int posicion) const;
    // The mask with no digit typed.
    QString vacia() const;
    Edicion edicion() const;
    // The day, month and year the text shows, -1 for a part not typed in full.
    DiaMesAnio valores(const QString& texto) const;
    bool enMascara(const QString& texto) const;
    QDate fechaDe(const QString& texto) const;
    // The user's change to that date may go on (Guardia); otherwise the box
    // shows the date it holds again, nothing typed kept.
    bool dejarFecha(const QDate& fecha);
    // The calendar's day picked is the box's commit, as a date typed and
    // left is: the toolkit's popup, once made, tells the box only that.
    void tomarCalendario();
    void diaDelCalendario(const QDate& fecha);

    // Keys typed, or the text pasted, go on with the run, or start one where
    // the box is now.
    void teclear(const QString& teclas);
    void pegar();
    // Backspace within a run.
    void retroceder();
    // A run from the text and selection given, no key typed yet.
    void empezar(const Edicion& origen);
    // The box shows what the run typed from where it began.
    void seguir();
    // The keys typed over the text given: digit by digit over the mask, or
    // read whole once one falls past the last part.
    Edicion sobre(Edicion e, const QString& teclas) const;
    // The keys as a date typed whole from the day.
    Edicion leidaEntera(const QString& teclas) const;
    // The keys over the mask; false when one falls past the last part.
    bool llenar(Edicion& e, const QString& teclas) const;
    bool pulsarEn(Edicion& e, QChar tecla, bool& separadorPasado) const;
    // The box still shows what the run typed: the program or the calendar
    // may have put a date in since.
    bool enCurso() const;
    // The run is over (another key, a click, a commit): the next key starts
    // another.
    void olvidarTecleado();
    void borrar(bool haciaAtras);
    void borrarEn(Edicion& e, bool haciaAtras) const;
    // A separator typed within a part ends it at the cursor: the old digits
    // after the cursor go.
    void cortar(Edicion& e, int parte) const;
    // A part of one digit gets its leading zero.
    void completar(Edicion& e, int parte) const;
    Edicion completa(Edicion e) const;
    void elegir(Edicion& e, int parte) const;
    void elegir(int parte);
    void mostrar(const Edicion& e);
    // The refusal's text, named by the box's caption when it has one.
    QString nombrada(const QString& aviso) const;
    // The commit: the text completed and read whole, the box taking its date
    // when it names one. The user's (leaving, Enter) asks first when it
    // changes the date; a save's reading does not, the save having asked.
    // False when the user stayed on the question.
    bool confirmar(bool delUsuario);
    void restaurar(const QString& texto);
    // The first faulty part of the text shown, all of it when erased.
    Parte fallo() const;
    // The box still shows the text its last check refused.
    bool rechazoPendiente() const;
    // What is selected, or where the cursor is, for the focus to come back to.
    void recordar();
    void volver();

    // The selection the focus comes back to from a message or another window.
    Parte vuelta_ = {0, 0};
    // The text the last check refused; null when it passed.
    QString rechazado_;
    // The focus came back with a click, whose release would select the part
    // under it.
    bool clicDeVuelta_ = false;
    // The run: the text and selection it began on, the keys typed since and
    // the text they showed.
    Edicion origen_ = {QString(), 0, 0};
    QString tecleado_;
    QString mostrado_;
    // The question about a change of the user's is open.
    bool preguntando_ = false;
    // The calendar's popup, taken, and whether it has opened since its last
    // day picked.
    QPointer<QWidget> calendario_;
    bool eligiendoEnCalendario_ = false;
};
