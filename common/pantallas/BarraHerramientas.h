#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QIcon>
#include <QToolBar>

#include <functional>

class QToolButton;

// A toolbar whose buttons are known by their index, counted from 1 with the
// separators included, as the screens' handlers number them. Each button is
// named after the bar and its index, "Toolbar2(1)", and a click reports its
// index through pulsado().
class BarraHerramientas : public QToolBar {
    Q_OBJECT
public:
    explicit BarraHerramientas(const QString& nombre, QWidget* parent = nullptr);

    // The next index: a button with its caption under its picture, or a separator.
    void agregar(const QString& leyenda, const QString& ayuda, const QIcon& icono);
    void separador();

    QToolButton* boton(int indice) const;
    void habilitar(const QList<int>& indices, bool habilitado);
    // The action of each button in index order from 1, for as long as the
    // context lives; a database refusal it meets is told there (conAviso).
    void alPulsar(QObject* contexto, const QList<std::function<void()>>& acciones);

signals:
    void pulsado(int indice);

private:
    int siguiente_ = 1;
    QHash<int, QToolButton*> botones_;
};
