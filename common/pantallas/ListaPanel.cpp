/*
 * Builds a screen that lists one table and edits one row in a panel stacked in the list's place.
 * The constructor makes the panel's buttons and the side column; armar must run next, since it
 * creates lista_ and vista_, which every handler uses. "Nueva" and "Modificar" open the panel, set
 * modo_ and record alAbrirPanel_, which cambiosPendientes compares against. guardar validates,
 * then escribir either adds the row or writes it through cargado_, loaded by modificar. modo_ also
 * decides which button gets the focus back after cancelar.
 */
#include "common/pantallas/ListaPanel.h"

#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/Module1.h"
#include "common/pantallas/MsgBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

ListaPanel::ListaPanel(const QString& nombre, const QString& tabla, const Nombres& nombres, const Textos& textos,
                       QWidget* parent)
    : Pantalla(nombre, parent), tabla_(tabla), textos_(textos), cargado_(tabla, QStringLiteral("id"))
{
    panel_ = new QWidget(this);
    panel_->setObjectName(nombres.panel);
    id_ = Controles::caja(panel_, nombres.id);
    // The box stays hidden and only receives the id of the row that modificar loads.
    id_->hide();
    cancelar_ = Controles::boton(panel_, nombres.cancelar, QStringLiteral("Cancelar"));
    // The caption starts as "Agregar"; modificar changes it to "Modificar".
    guardar_ = Controles::boton(panel_, nombres.guardar, QStringLiteral("Agregar"));
    Guardia::alPulsar(cancelar_, this, conAviso(this, &ListaPanel::cancelar));
    Guardia::alPulsar(guardar_, this, conAviso(this, &ListaPanel::guardar));
    fijarPrincipal(guardar_);
    Controles::conTecla(guardar_, Iconos::Guardar);
    Controles::conTecla(cancelar_, Iconos::Cancelar);

    columna_ = new QWidget(this);
    nueva_ = Controles::boton(columna_, nombres.nueva.nombre, nombres.nueva.leyenda);
    modificar_ = Controles::boton(columna_, nombres.modificar.nombre, nombres.modificar.leyenda);
    eliminar_ = Controles::boton(columna_, nombres.eliminar.nombre, nombres.eliminar.leyenda);
    Guardia::alPulsar(nueva_, this, conAviso([this] { nueva(); }));
    Guardia::alPulsar(modificar_, this, conAviso(this, &ListaPanel::modificar));
    Guardia::alPulsar(eliminar_, this, conAviso(this, &ListaPanel::eliminar));
    Controles::conTecla(nueva_, Iconos::Nuevo);
    Controles::conTecla(modificar_, Iconos::Modificar);
    Controles::conTecla(eliminar_, Iconos::Eliminar);
    // What goes into the layout is the frame that botonCerrar returns, and the button itself lands
    // in cerrar_; ordenarTab looks inside such frames for it.
    QWidget* cierre = Controles::botonCerrar(columna_, nombres.cerrar, &cerrar_);
    Guardia::alCerrar(cerrar_, this);

    auto* botones = new QVBoxLayout(columna_);
    botones->addWidget(nueva_);
    botones->addWidget(modificar_);
    botones->addWidget(eliminar_);
    // The stretch keeps the close frame at the bottom of the column, under the action buttons.
    botones->addStretch();
    botones->addWidget(cierre, 0, Qt::AlignHCenter);
}

void ListaPanel::armar(const QString& nombreLista, const QList<Enlace>& enlaces, QLayout* cajas,
                       const QList<Accion>& extras)
{
    enlaces_ = enlaces;
    const Tabla& declarada = Esquema::tabla(tabla_);
    QList<const Enlace*> enVista;
    for (const Enlace& e : enlaces_) {
        // This runs for every binding, shown in the list or not, so every bound column is looked
        // up in the declared table.
        declarada.indice(e.columna());
        // A negative place keeps the binding out of the list.
        if (e.posicionLista() >= 0)
            enVista << &e;
    }
    // The pointers point into the member enlaces_, so they stay valid while the bindings are
    // unchanged. Places 2, 0, 1 give list columns in the order 0, 1, 2, after id.
    std::sort(enVista.begin(), enVista.end(),
              [](const Enlace* a, const Enlace* b) { return a->posicionLista() < b->posicionLista(); });
    // The id comes first, so ListaReporte hides it as its column 1. Column 0 holds the picture and
    // column 2 holds the first shown binding, which is why modificar and eliminar read a row's
    // name from text(2).
    QList<ListaReporte::Columna> columnas{{QStringLiteral("id"), 0, Qt::AlignLeft, QStringLiteral("id")}};
    for (const Enlace* e : enVista)
        columnas << e->columnaLista(declarada.columnas[declarada.indice(e->columna())].tipo == Tipo::SiNo);
    lista_ = new ListaReporte(nombreLista, columnas, this);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cancelar_);
    pie->addWidget(guardar_);
    auto* contenido = new QVBoxLayout(panel_);
    contenido->addLayout(cajas);
    contenido->addLayout(pie);
    contenido->addStretch();

    vista_ = new QStackedWidget(this);
    vista_->addWidget(lista_);
    vista_->addWidget(panel_);

    auto* botones = qobject_cast<QVBoxLayout*>(columna_->layout());
    // Extras go right under Eliminar and above the stretch, in the given order. With Eliminar at
    // index 2, the first extra lands at 3 and the next at 4.
    int debajo = botones->indexOf(eliminar_) + 1;
    for (const Accion& a : extras) {
        QPushButton* b = Controles::boton(columna_, a.nombre, a.leyenda);
        Guardia::alPulsar(b, this, conAviso(a.alPulsar));
        botones->insertWidget(debajo++, b);
    }
    ordenarTab();
}

void ListaPanel::ordenarTab(const QList<QWidget*>& antes)
{
    QList<QWidget*> orden = antes;
    orden << lista_ << Enlace::controles(enlaces_) << cancelar_ << guardar_;
    // The close button lies in a frame with its caption.
    QLayout* botones = columna_->layout();
    // The layout is walked in its visual order. Stretch items have no widget and are skipped.
    for (int i = 0; i < botones->count(); ++i) {
        QWidget* w = botones->itemAt(i)->widget();
        if (auto* boton = qobject_cast<QAbstractButton*>(w))
            orden << boton;
        else if (w)
            orden << w->findChild<QAbstractButton*>();
    }
    Foco::enOrden(orden);
}

void ListaPanel::llenarLista()
{
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(tabla_);
        lista_->llenar(rs);
    } catch (const DbError& e) {
        // A database error is shown here and not passed on to the caller.
        MostrarErrorBase(e);
    }
}

void ListaPanel::mostrarLista()
{
    vista_->setCurrentWidget(lista_);
    for (QPushButton* b : {modificar_, eliminar_, nueva_})
        b->setEnabled(true);
    teclasDeColumna(true);
}

void ListaPanel::teclasDeColumna(bool activas)
{
    for (QPushButton* b : {nueva_, modificar_, eliminar_}) {
        // The actions attached to each button are its keys. Disabling them leaves the button
        // itself clickable.
        for (QAction* tecla : b->actions())
            tecla->setEnabled(activas);
    }
}

void ListaPanel::mostrarPanel()
{
    vista_->setCurrentWidget(panel_);
    teclasDeColumna(false);
    Foco::enElFormulario(Enlace::controles(enlaces_));
}

void ListaPanel::avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, textos_.titulo);
}

void ListaPanel::nueva()
{
    mostrarPanel();
    modo_ = Modo::Agregando;
    // The snapshot is taken after the panel is shown, so only later edits count as pending
    // changes.
    alAbrirPanel_ = Enlace::valores(enlaces_);
}

void ListaPanel::modificar()
{
    // On an empty list the message is nadaQueModificar; on a list with no selected row it is the
    // delete texts' "none selected" message.
    QTreeWidgetItem* fila = lista_->elegida(textos_.nadaQueModificar, textos_.borrado.ninguna);
    if (!fila)
        return;
    try {
        Recordset rs(Module1::BaseDatos);
        // If the row is gone, the user is told, the list is filled again and the panel stays
        // closed.
        if (!Fila::abrir(rs, tabla_, ListaReporte::id(fila))) {
            avisar(textos_.elegidoYaNoEsta);
            llenarLista();
            return;
        }
        idModificado_ = rs.field(QStringLiteral("id")).toLong();
        nombreModificado_ = fila->text(2);
        id_->setText(QString::number(idModificado_));
        for (const Enlace& e : enlaces_)
            e.mostrar(rs.field(e.columna()));
        // The screen's own columns are not shown: stored, they count as loaded unchanged.
        Valores mostrados = Enlace::valores(enlaces_);
        Valores propios;
        valoresPropios(propios);
        for (const auto& p : std::as_const(propios))
            mostrados << qMakePair(p.first, rs.field(p.first).value());
        cargado_.cargar(rs, mostrados);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        // On a failure the list stays in view and the mode is left as it was.
        return;
    }
    mostrarPanel();
    modo_ = Modo::Modificando;
    guardar_->setText(QStringLiteral("Modificar"));
    // This snapshot holds the values just loaded, so the panel only counts as changed once the
    // user edits a box.
    alAbrirPanel_ = Enlace::valores(enlaces_);
}

void ListaPanel::cancelar()
{
    mostrarLista();
    // The focus goes back to the button that opened the panel.
    Foco::trasCancelar(modo_ == Modo::Agregando ? nueva_ : modificar_, lista_);
}

bool ListaPanel::rechazado(const DbError&)
{
    // By default no refusal is handled here, so guardar shows every DbError.
    return false;
}

bool ListaPanel::validar()
{
    QList<Controles::Requisito> requisitos;
    for (const Enlace& e : enlaces_) {
        // Only bindings with a message are required. validarPropio runs only after all of them
        // pass, because && stops early.
        if (!e.mensaje().isEmpty())
            requisitos << Controles::Requisito{e.vacio(), e.control(), e.mensaje()};
    }
    return Controles::Cumple(requisitos, textos_.titulo) && validarPropio();
}

Valores ListaPanel::valores()
{
    Valores v;
    for (const Enlace& e : enlaces_) {
        // Bindings without a control add no column. The screen's own columns are appended after
        // the bound ones.
        if (e.control())
            v << qMakePair(e.columna(), e.valor());
    }
    valoresPropios(v);
    return v;
}

// The refusal to tell once the transaction is over; empty when written.
QString ListaPanel::escribir()
{
    Database& db = Module1::BaseDatos;
    // Adding never refuses, so it returns empty. Modifying compares against what cargado_ loaded
    // and names every field that another PC changed.
    if (modo_ == Modo::Agregando) {
        Fila::agregar(db, tabla_, valores());
        return {};
    }
    return cargado_.guardarORechazar(db, idModificado_, valores(), nombreModificado_, enlaces_,
                                     textos_.modificadoYaNoEsta);
}

bool ListaPanel::guardar()
{
    // Any false return leaves the panel open with the user's values still typed in.
    if (!validar())
        return false;
    QString rechazo;
    try {
        rechazo = escribir();
    } catch (const DbError& e) {
        // A screen's override of rechazado can answer the error itself, in which case the
        // database's text is not shown.
        if (!rechazado(e))
            MostrarErrorBase(e);
        return false;
    }
    if (!rechazo.isEmpty()) {
        avisar(rechazo);
        return false;
    }
    // The message is chosen before trasGuardar runs, so an override that changes the mode cannot
    // change the message.
    avisar(modo_ == Modo::Agregando ? textos_.agregado : textos_.modificado);
    trasGuardar();
    llenarLista();
    mostrarLista();
    Foco::trasGuardar(lista_, Enlace::controles(enlaces_));
    return true;
}

void ListaPanel::eliminar()
{
    const TextosBorrado& t = textos_.borrado;
    QTreeWidgetItem* fila = lista_->elegida(t.listaVacia, t.ninguna);
    if (!fila)
        return;
    if (MsgBox(t.pregunta + QStringLiteral("\n\n") + fila->text(2), QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No, t.tituloPregunta)
        != QMessageBox::Yes)
        return;
    try {
        // If the delete fails, the row stays both in the list and in the table.
        Fila::eliminar(Module1::BaseDatos, tabla_, ListaReporte::id(fila));
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // The row is taken out of the list directly, without filling the list again from the table.
    lista_->quitarSeleccionada();
    MsgBox(t.borrada, QMessageBox::Information);
}

QString ListaPanel::cambiosPendientes()
{
    // There is nothing pending while the list is in view. Changes count only if the panel differs
    // from what it showed when it opened; after "Modificar" with one box edited, the question
    // names textos_.cambios.
    if (vista_->currentWidget() != panel_ || !Enlace::cambiados(enlaces_, alAbrirPanel_))
        return {};
    return textos_.cambios;
}
