/*
 * A screen over one table that switches, in one stacked widget, between the list of its rows and
 * an edit panel for one row. The constructor only builds the buttons; armar must then run before
 * the screen is used, since it stores lista_ and the field lists and creates vista_. Adding and
 * modifying share the panel: modo_ and the hidden id_ box tell guardar which row to write.
 * validar, llenarPanel, escribir and trasGuardar are called at fixed points of modificar and
 * guardar.
 */
#include "common/ListaPanel.h"

#include "common/Controles.h"
#include "common/ListaReporte.h"
#include "common/Module1.h"
#include "common/MsgBox.h"
#include "common/Recordset.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

ListaPanel::ListaPanel(const QString& nombre, const QString& tabla, const Nombres& nombres, const Textos& textos,
                       QWidget* parent)
    : Pantalla(nombre, parent), tabla_(tabla), textos_(textos)
{
    panel_ = new QWidget(this);
    panel_->setObjectName(nombres.panel);
    id_ = Controles::caja(panel_, nombres.id);
    // Holds the id of the row being modified; guardar reads it back as the row to write.
    id_->hide();
    cancelar_ = Controles::boton(panel_, nombres.cancelar, QStringLiteral("Cancelar"));
    // modificar turns this caption into "Modificar".
    guardar_ = Controles::boton(panel_, nombres.guardar, QStringLiteral("Agregar"));
    connect(cancelar_, &QPushButton::clicked, this, &ListaPanel::cancelar);
    connect(guardar_, &QPushButton::clicked, this, &ListaPanel::guardar);

    columna_ = new QWidget(this);
    nueva_ = Controles::boton(columna_, nombres.nueva.nombre, nombres.nueva.leyenda);
    modificar_ = Controles::boton(columna_, nombres.modificar.nombre, nombres.modificar.leyenda);
    eliminar_ = Controles::boton(columna_, nombres.eliminar.nombre, nombres.eliminar.leyenda);
    connect(nueva_, &QPushButton::clicked, this, [this] { nueva(); });
    connect(modificar_, &QPushButton::clicked, this, &ListaPanel::modificar);
    connect(eliminar_, &QPushButton::clicked, this, &ListaPanel::eliminar);
    // botonCerrar stores the close button in cerrar_ through the pointer, so the connect below
    // must come after this call.
    QWidget* cierre = Controles::botonCerrar(columna_, nombres.cerrar, &cerrar_);
    connect(cerrar_, &QToolButton::clicked, this, [this] { cerrar(); });

    auto* botones = new QVBoxLayout(columna_);
    botones->addWidget(nueva_);
    botones->addWidget(modificar_);
    botones->addWidget(eliminar_);
    botones->addStretch();
    // The close button sits below the stretch; armar inserts its extra buttons above the stretch,
    // right under eliminar_.
    botones->addWidget(cierre, 0, Qt::AlignHCenter);
}

void ListaPanel::armar(ListaReporte* lista, const QList<int>& campos, const QList<int>& banderas, QLayout* cajas,
                       const QList<Accion>& extras)
{
    lista_ = lista;
    campos_ = campos;
    banderas_ = banderas;

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cancelar_);
    pie->addWidget(guardar_);
    // A widget takes only one layout, so armar builds panel_ once: the edit boxes, then the
    // Cancel/Save row.
    auto* contenido = new QVBoxLayout(panel_);
    contenido->addLayout(cajas);
    contenido->addLayout(pie);
    contenido->addStretch();

    // The list is added first and the panel second; mostrarLista and mostrarPanel switch between
    // them by widget.
    vista_ = new QStackedWidget(this);
    vista_->addWidget(lista_);
    vista_->addWidget(panel_);

    auto* botones = qobject_cast<QVBoxLayout*>(columna_->layout());
    // Extras go right under eliminar_, in the order given: with eliminar_ at index 2, the first
    // lands at 3 and the next at 4, both still above the stretch and the close button.
    int debajo = botones->indexOf(eliminar_) + 1;
    for (const Accion& a : extras) {
        QPushButton* b = Controles::boton(columna_, a.nombre, a.leyenda);
        connect(b, &QPushButton::clicked, this, a.alPulsar);
        botones->insertWidget(debajo++, b);
    }
}

// Reloads every row of tabla_; a DbError is shown here rather than passed on.
void ListaPanel::llenarLista()
{
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(tabla_);
        lista_->llenar(rs, campos_, banderas_);
    } catch (const DbError& e) {
        Fila::mostrarError(e);
    }
}

void ListaPanel::mostrarLista()
{
    vista_->setCurrentWidget(lista_);
    for (QPushButton* b : {modificar_, eliminar_, nueva_})
        b->setEnabled(true);
}

void ListaPanel::mostrarPanel()
{
    vista_->setCurrentWidget(panel_);
}

void ListaPanel::avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, textos_.titulo);
}

void ListaPanel::nueva()
{
    mostrarPanel();
    modo_ = Modo::Agregando;
}

void ListaPanel::modificar()
{
    // Null after elegida has already told the user.
    QTreeWidgetItem* fila = lista_->elegida(textos_.nadaQueModificar, textos_.borrado.ninguna);
    if (!fila)
        return;
    try {
        Recordset rs(Module1::BaseDatos);
        // Column 1 is the list's hidden id column, so the first field in campos_ must be the row's
        // id.
        if (!Fila::abrir(rs, tabla_, fila->text(1).toInt())) {
            // The chosen row is gone since the list was filled, so the list is reloaded.
            avisar(textos_.elegidoYaNoEsta);
            llenarLista();
            return;
        }
        id_->setText(rs.field(0).toText());
        llenarPanel(rs);
    } catch (const DbError& e) {
        Fila::mostrarError(e);
        return;
    }
    // The panel opens only after the row was read; on an error the list stays shown.
    mostrarPanel();
    modo_ = Modo::Modificando;
    guardar_->setText(QStringLiteral("Modificar"));
}

void ListaPanel::cancelar()
{
    mostrarLista();
}

// The default lets every DbError be shown by guardar; returning true means the error was already
// handled.
bool ListaPanel::rechazado(const DbError&)
{
    return false;
}

void ListaPanel::guardar()
{
    if (!validar())
        return;
    // Left empty when adding; when modifying it takes the id stored by modificar.
    std::optional<int> id;
    if (modo_ == Modo::Modificando)
        id = id_->text().toInt();
    try {
        if (!Fila::guardar(Module1::BaseDatos, tabla_, id, [this](Recordset& rs) { escribir(rs); })) {
            // The panel stays open with what was typed.
            avisar(textos_.modificadoYaNoEsta);
            return;
        }
    } catch (const DbError& e) {
        if (!rechazado(e))
            Fila::mostrarError(e);
        return;
    }
    // The message is chosen before trasGuardar runs; the list is then reloaded and shown again.
    avisar(modo_ == Modo::Agregando ? textos_.agregado : textos_.modificado);
    trasGuardar();
    llenarLista();
    mostrarLista();
}

void ListaPanel::eliminar()
{
    Fila::borrarElegida(lista_, Module1::BaseDatos, tabla_, textos_.borrado);
}

void ListaPanel::cerrar()
{
    close();
}
