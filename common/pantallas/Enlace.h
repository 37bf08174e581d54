#pragma once

#include "common/datos/Fila.h"
#include "common/pantallas/ListaReporte.h"

#include <QString>
#include <QVariant>

class Field;
class QWidget;

// One column of a table bound by its name to the control that edits it: a
// line edit, a combo box (a drop-down list selects the equal item), a check
// box, a date with a tick box, a date that is never empty or a text of
// several lines.
// It may be required (its message, in the order the screen lists its
// bindings) and may be shown in the screen's list, at a given place.
class Enlace {
public:
    Enlace(const QString& columna, QWidget* control);

    Enlace& requerido(const QString& mensaje);
    // Shown as the list's column number posicion (0 the first after the id).
    Enlace& enLista(int posicion, const QString& titulo, int ancho = 120,
                    Qt::Alignment alineacion = Qt::AlignLeft);

    const QString& columna() const { return columna_; }
    QWidget* control() const { return control_; }
    const QString& mensaje() const { return mensaje_; }
    int posicionLista() const { return posicion_; }
    ListaReporte::Columna columnaLista(bool bandera) const;

    // The control shows the stored value; the value to store from the control.
    void mostrar(const Field& campo) const;
    QVariant valor() const;
    // A required control left empty (a check box is never empty).
    bool vacio() const;
    // The caption the screen shows over or beside the control; else the
    // column's name.
    QString leyenda() const;
    // The value to store from every control, column by column.
    static Valores valores(const QList<Enlace>& enlaces);
    // The controls hold other than antes, what valores() gave when the edit
    // began: a value changed, or a date box shows a date typed and not
    // taken (CajaFecha::cambiada).
    static bool cambiados(const QList<Enlace>& enlaces, const Valores& antes);
    // Their controls, in their order.
    static QList<QWidget*> controles(const QList<Enlace>& enlaces);

private:
    QString columna_;
    QWidget* control_;
    QString mensaje_;
    int posicion_ = -1;
    QString titulo_;
    int ancho_ = 120;
    Qt::Alignment alineacion_ = Qt::AlignLeft;
};
