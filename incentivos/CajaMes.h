#pragma once

#include "common/pantallas/Controles.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

// The box of a month of the incentive: it shows the month in words by its
// format ("febrero/ 2026") and takes it typed as 02/2026, "feb 2026" or
// "febrero 2026", or picked on its calendar, in the years a date box takes.
// A text that names no such month stays as typed, and the check refuses it:
// the box never puts another month in its place.
class CajaMes : public QLineEdit {
    Q_OBJECT
public:
    CajaMes(const QString& formato, QWidget* parent = nullptr);

    // The first day of the month the box names; the last month it named
    // while its text names none, so whatever uses the box first asks valido().
    QDate date() const;
    void setDate(const QDate& fecha);
    // The check a button makes before it uses the month.
    Controles::Requisito valido();

    // The month a text names, on its first day; none outside the years a
    // date box takes.
    static std::optional<QDate> leerMes(const QString& texto);

protected:
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void leer();
    void mostrarCalendario();

    QString formato_;
    QDate mes_;
    QCalendarWidget* calendario_ = nullptr;
};
