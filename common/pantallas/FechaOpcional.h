#pragma once

#include "common/pantallas/CajaFecha.h"

#include <QDate>
#include <QVariant>
#include <QWidget>

class QCheckBox;

// A date editor with a tick box: ticked it holds its date; cleared it holds
// no date (empty) while it still shows one.
class FechaOpcional : public QWidget {
    Q_OBJECT
public:
    explicit FechaOpcional(const QString& nombre, QWidget* parent = nullptr);

    // A valid date is shown and ticked; a null one clears the tick and keeps
    // the date shown.
    void fijarFecha(const QDate& fecha);
    // The date shown, leaving the tick as it is.
    void mostrarFecha(const QDate& fecha);
    // The date when ticked, an empty value otherwise.
    QVariant valor() const;

    QCheckBox* casilla() const { return casilla_; }
    CajaFecha* editor() const { return editor_; }

private:
    QCheckBox* casilla_;
    CajaFecha* editor_;
};
