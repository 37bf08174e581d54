#pragma once

#include "common/pantallas/Controles.h"

#include <QDateEdit>

struct DiaMesAnio;

// The one date box. Its text is a mask ("dd/mm/aaaa") that the digits fill
// one by one over whatever it showed, from the part selected or under the
// cursor, and it is read as a whole: the box holds the date typed once the
// text is complete, exists and has a year from 1900 to 2100. Until then
// date() keeps the date held before and the text stays as typed, also after
// leaving, so whatever uses the box first asks existe(). A slash, dash or
// point ends the part being typed; typed just after a part filled up, it is
// the separator the cursor already passed. A key that falls past the last
// part (a digit after the year, a separator in it) makes the keys typed since
// the user came into the box, or last moved in it, a whole date typed from
// the day: the box shows it so ("20/05/1999", eight digits alone too), or
// shows the keys as typed when they name no date, which the save refuses.
// Up and Down, the page keys and the wheel step the part selected or under
// the cursor.
class CajaFecha : public QDateEdit {
    Q_OBJECT
public:
    explicit CajaFecha(const QDate& fecha, QWidget* parent = nullptr);
    explicit CajaFecha(QWidget* parent = nullptr);

    // The text shows the date the box holds.
    bool muestraFecha() const;
    // Typed and not taken: the enabled box shows a text that is not the date
    // it holds (half typed, a day the month lacks, a year out of range).
    // Whatever asks before leaving counts it as a change, though date()
    // still gives the date held.
    bool cambiada() const;
    // A save's check that the box shows the date it holds: a date left half
    // typed, a day the month does not have or a year out of range is refused
    // with its text, named by the box's caption where it has one (its
    // accessible name, or that of the FechaOpcional it sits in), and the box
    // selects its first faulty part (all of it when erased or when it shows
    // keys that name no date) for the user to type over; while it shows that
    // text, the focus coming back by any route (the window active again after
    // the message, Tab, a click) selects that part again. A disabled box
    // holds nothing to check.
    Controles::Requisito existe();
    // The same check on the box given, or on every enabled date box under
    // the widget given, in the order they were made.
    static Controles::Requisito existenEn(QWidget* ventana);

signals:
    // The typed text changed, whether it names a date or not.
    void textoCambiado();

protected:
    QValidator::State validate(QString& texto, int& posicion) const override;
    void fixup(QString& texto) const override;
    StepEnabled stepEnabled() const override;
    void stepBy(int pasos) override;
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

    // A digit or a separator typed.
    void pulsar(QChar tecla, bool separadorPasado);
    // What the key does to the text given, digit by digit over the mask;
    // false when it falls past the last part.
    bool pulsarEn(Edicion& e, QChar tecla, bool& separadorPasado) const;
    // The keys typed since the box was entered, as a date typed from the day.
    Edicion leidaEntera() const;
    // The keys typed since then are no longer one run (another key, a click,
    // the focus gone).
    void olvidarTecleado();
    void borrar(bool haciaAtras);
    // A separator typed within a part ends it at the cursor: the old digits
    // after the cursor go.
    void cortar(Edicion& e, int parte) const;
    // A part of one digit gets its leading zero.
    void completar(Edicion& e, int parte) const;
    void completarTodo();
    void elegir(Edicion& e, int parte) const;
    void elegir(int parte);
    void mostrar(const Edicion& e);
    // The refusal's text, named by the box's caption when it has one.
    QString nombrada(const QString& aviso) const;
    // The box takes the text's date when there is one.
    void tomar();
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
    // The last key filled a part and the cursor went on by itself past its
    // separator, so a separator typed now is that one.
    bool separadorPasado_ = false;
    // The digits and separators typed since the user came into the box or
    // last moved in it.
    QString tecleado_;
    // A key went past the last part: the box shows tecleado_ read whole.
    bool entera_ = false;
};
