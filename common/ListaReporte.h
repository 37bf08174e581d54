#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>

class Recordset;

// A report-style list: a narrow first column with the row's picture and no
// text, then one column per shown field. The first shown column holds the
// row's id and stays out of sight. After every fill the first row is the
// selected one.
class ListaReporte : public QTreeWidget {
    Q_OBJECT
public:
    struct Columna {
        QString titulo;
        int ancho = 120;
        Qt::Alignment alineacion = Qt::AlignLeft;
    };

    ListaReporte(const QString& nombre, const QList<Columna>& columnas, QWidget* parent = nullptr);

    // Empties the list and adds one row per record from the current one on:
    // sub-item i + 1 holds field campos[i] as text. A field listed in banderas
    // reads "Verdadero" or "Falso"; a field without a value leaves its cell empty.
    void llenar(Recordset& rs, const QList<int>& campos, const QList<int>& banderas = {});

    bool vacia() const { return topLevelItemCount() == 0; }
    // The selected row, or null when none is.
    QTreeWidgetItem* seleccionada() const;
    // The selected row; null, after telling the user, when the list is empty
    // or no row is selected.
    QTreeWidgetItem* elegida(const QString& siVacia, const QString& siNinguna) const;
    // Removes the selected row; no other row becomes selected.
    void quitarSeleccionada();

private:
    QList<Columna> columnas_;
};
