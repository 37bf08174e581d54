#pragma once

#include "common/pantallas/Iconos.h"

#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QToolBar>

#include <functional>

class QToolButton;

// A toolbar whose buttons are known by their index, counted from 1 with the
// separators included, as the screens' handlers number them. Each button is
// named after the bar and its index, "Toolbar2(1)", and a click or its key
// reports its index through pulsado(); connected through the guard
// (Guardia::alPulsar), once the guard of an edit in progress lets it.
//
// Every button has a key, pressed from any control of its window while the
// button is shown and enabled, and named in its tool tip: one key per action
// on every bar, the desktop's own where it has one that no box, list or grid
// of the screens takes for itself; the other buttons, Ctrl with their place
// on the bar.
class BarraHerramientas : public QToolBar {
    Q_OBJECT
public:
    explicit BarraHerramientas(const QString& nombre, QWidget* parent = nullptr);

    // The next index: a button with its caption under its picture, or a separator.
    // A button of one of the actions every screen offers takes that action's picture and key.
    void agregar(const QString& leyenda, const QString& ayuda, Iconos::Accion accion);
    void agregar(const QString& leyenda, const QString& ayuda, const QIcon& icono);
    void separador();

    // The key of an action's button, on every bar and on the plain buttons
    // that do one of those actions (Controles::conTecla).
    static QKeySequence teclaDe(Iconos::Accion accion);
    // A button's tool tip: its text and the key that presses it.
    static QString ayudaConTecla(const QString& texto, const QKeySequence& tecla);

    QToolButton* boton(int indice) const;
    void habilitar(const QList<int>& indices, bool habilitado);
    // The action of each button in index order from 1, for as long as the
    // context lives, through the guard; a database refusal it meets is told
    // there (conAviso).
    void alPulsar(QObject* contexto, const QList<std::function<void()>>& acciones);

signals:
    void pulsado(int indice);

private:
    void agregar(const QString& leyenda, const QString& ayuda, const QIcon& icono, const QKeySequence& tecla);

    int siguiente_ = 1;
    QHash<int, QToolButton*> botones_;
};
