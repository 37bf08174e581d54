#pragma once

#include "common/pantallas/Controles.h"

#include <QDateEdit>

// A date box that never turns a day the month does not have into another
// date: 31/02/2024 stays in the box as typed, the box goes on to the next
// part of the date, and leaving it keeps the text; date() keeps the last date
// that existed, so whatever uses the box first asks existe().
class CajaFecha : public QDateEdit {
    Q_OBJECT
public:
    explicit CajaFecha(const QDate& fecha, QWidget* parent = nullptr);
    explicit CajaFecha(QWidget* parent = nullptr);

    // A save's check that the box shows the date it holds: a day the month
    // does not have, or a date left half typed, is refused with its text.
    Controles::Requisito existe();
    // The same check on the box given, or on every enabled date box under
    // the widget given, in the order they were made.
    static Controles::Requisito existenEn(QWidget* ventana);

protected:
    QValidator::State validate(QString& texto, int& posicion) const override;
    void fixup(QString& texto) const override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    // The text is not the date held.
    bool inexistente() const;
    void seguir(const QString& texto, int posicion);

    // A key being handled: the text before it and, when the check kept it
    // as typed, the text it made with the cursor in it.
    struct Tecleado {
        QString texto;
        int posicion = 0;
    };
    struct Tecla {
        QString antes;
        bool esperando = false;
        Tecleado tecleado;
    };
    mutable Tecla tecla_;
};
