#pragma once

#include "common/Moneda.h"
#include "common/pantallas/Iconos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStyle>

#include <optional>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// Small builders for the controls the screens share.
namespace Controles {

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto = QString());
// The title over a file screen: large, bold, underlined, dark blue.
QLabel* titulo(QWidget* padre, const QString& nombre, const QString& texto);
QLineEdit* caja(QWidget* padre, const QString& nombre, int maximo = 0);
// A combo box that offers its list and takes any typed text as it is typed:
// nothing completes a beginning into an item of the list, and nothing typed
// is ever added to it. It starts empty. Every editable box is built here or
// is a ComboAutocompletar.
QComboBox* combo(QWidget* padre, const QString& nombre, const QStringList& lista);
QPushButton* boton(QWidget* padre, const QString& nombre, const QString& leyenda);
// The focus moves to the control as by the keyboard, so that a button shows it.
void llevarFoco(QWidget* control);
// A plain button that does one of the actions the toolbars offer (a panel's
// own save or cancel) takes that action's key, as the toolbars give it:
// pressed from any control of its window while the button is shown and
// enabled, once however long it is held, and named in its tool tip. Two
// such buttons shown at once with one key share it: it presses the one
// nearest the focus.
void conTecla(QAbstractButton* boton, Iconos::Accion accion);
// A blue caption over its box, as the file screens lay their fields out; the
// box takes it as its accessible name, which a refusal names it by.
QWidget* conLeyenda(QWidget* padre, const QString& leyenda, QWidget* caja);
// A picture button with its caption label under it, placed at (fila, columna)
// of the grid; the label takes the button's name followed by "Leyenda".
QToolButton* botonConLeyenda(QWidget* padre, QGridLayout* rejilla, const QString& nombre, const QString& leyenda,
                             int fila, int columna, const QIcon& icono);
// The close picture button with its caption "Cerrar" under it; the returned
// widget holds both, the button carries the given name.
QWidget* botonCerrar(QWidget* padre, const QString& nombre, QToolButton** boton);

// One box a save needs filled.
struct Requisito {
    bool falta;
    QWidget* foco;  // null leaves the focus where it is
    QString mensaje;
};
// Checks in order and stops at the first missing one: its message under the
// given title and the focus on its box.
bool Cumple(const QList<Requisito>& requisitos, const QString& titulo);

// What a person typed into an amount box: no amount when the box is empty,
// else the amount its text reads as. Its check refuses, naming the box by its
// caption, with the focus back on it, a text that reads as no amount (with
// the form an amount takes) and an amount past Moneda::Maximo (with the
// largest one the box takes).
struct ImporteTecleado {
    std::optional<Moneda::Importe> importe;
    Requisito requisito;
};
ImporteTecleado importeTecleado(QLineEdit* caja, const QString& leyenda);
// The sum of the amounts typed into the boxes (caption by box), for the box
// of that caption: each box is checked as above, then a sum past
// Moneda::Maximo is refused naming the boxes summed, with the focus on the
// first of them.
ImporteTecleado sumaTecleada(const QList<QPair<QLineEdit*, QString>>& cajas, const QString& leyenda);
// The width, in the widget's font, of a box or list column that shows any
// amount whole: the widest one taken, "$ -99.999.999.999,99".
int anchoImporte(const QWidget* w);

}
