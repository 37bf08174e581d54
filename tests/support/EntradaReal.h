#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStyle>

class QAbstractScrollArea;
class QComboBox;
class QScrollBar;
class QTableView;
class QWidget;

// The user's own mouse and keys: input the X server makes (the XTest
// extension, through xdotool), which reaches the program as a person's does,
// through the window manager, the grabs of an open list and the toolkit's
// own handling of a press, a wheel turn or a pop-up closing. Each returns
// once the program has taken in what the server sent it.
namespace Real {

// Where the style draws a part of the scroll bar, in the bar's own coordinates.
QRect parteDe(const QScrollBar* barra, QStyle::SubControl parte);
// A left click at a point of the control, its middle when none is given.
void clic(QWidget* control, QPoint donde = QPoint(-1, -1));
// Two clicks there, the double click's time stretched meanwhile so that a
// busy machine cannot part them.
void dobleClic(QWidget* control, QPoint donde = QPoint(-1, -1));
// The left button pressed at one point of the control, the mouse moved to
// the other and the button released there.
void arrastrar(QWidget* control, QPoint desde, QPoint hasta);
// The wheel turned over the control, one notch at a time; down when negative.
void rueda(QWidget* control, int muescas);
// The grid scrolled by one of the ways a person scrolls it: "rueda" (a notch
// of the wheel over the cells), "flecha" (a click on the down arrow of its
// scroll bar), "canal" (a click on the bar below the slider), "arrastre" (the
// slider dragged to the bar's end), "borde" (a click on the right border of
// the current column's title), "ancho" (that border dragged to widen it).
void desplazar(QTableView* grilla, const QString& via);
// A click on the square where the area's two scroll bars meet, both shown.
void esquina(QAbstractScrollArea* area);
// Keys by their X names, "Escape", "ctrl+Tab", "Down", one after the other.
void teclas(const QString& nombres);
// Text typed as on the keyboard.
void escribir(const QString& texto);

// A box's list opened by a click on its arrow and one of its entries clicked.
void elegirConMouse(QComboBox* caja, int fila);

}
