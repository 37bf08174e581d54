#pragma once

#include "common/pantallas/Controles.h"

#include <QDateEdit>

// A date box that never turns a day the month does not have into another
// date without a word: 31/02/2024 stays as typed until the box is left, and
// then the box says so and keeps the date it held before.
class CajaFecha : public QDateEdit {
    Q_OBJECT
public:
    explicit CajaFecha(const QDate& fecha, QWidget* parent = nullptr);
    explicit CajaFecha(QWidget* parent = nullptr);

    // A save's check that the date shown exists: while the box keeps the
    // focus, date() still holds the one before.
    Controles::Requisito existe();

protected:
    QValidator::State validate(QString& texto, int& posicion) const override;
    void fixup(QString& texto) const override;

private:
    // The text read as a date the calendar does not have, day by day.
    bool inexistente(const QString& texto) const;
    QString mensaje(const QString& texto) const;

    mutable bool avisando_ = false;
};
