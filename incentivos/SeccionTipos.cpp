/*
 * Keeps the list of absence types in tipoinasdoc, with a stacked view that switches between the
 * list and an edit panel holding one text box. Agregar and Modificar open the panel and disable
 * the three menu buttons; Guardar writes through escribir and returns to the list, while Cancelar
 * returns without writing. ModoTipo and CodTipo tell the save step whether to insert or to update
 * which code, and modificar keeps the causal as read, plus the loaded row in cargado_, so the
 * update can notice a change made from another PC. Eliminar deletes the selected row after a
 * confirmation.
 */
#include "incentivos/SeccionTipos.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString Tabla = QStringLiteral("tipoinasdoc");
// Serves both as the message shown and as the marker escribir compares with, telling a vanished
// row apart from other refusals.
const QString YaNoExiste = QStringLiteral("El Tipo de Inasistencia ya no existe: fue eliminado desde otro puesto. "
                                          "No se guardó ningún cambio.");

Database& base()
{
    return Module1::BaseDatos;
}

void informar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information);
}

}

SeccionTipos::SeccionTipos(QWidget* parent) : QGroupBox(QStringLiteral("Tipo de Inasistencia"), parent)
{
    setObjectName(QStringLiteral("Frame(0)"));
    construir();
}

void SeccionTipos::construir()
{
    ListaInasDoc = new ListaReporte(QStringLiteral("ListaInasDoc"),
                                    {{QStringLiteral("Id"), 30, Qt::AlignLeft, QStringLiteral("cod")},
                                     {QStringLiteral("Causal de Inasistencia"), 420, Qt::AlignLeft,
                                      QStringLiteral("causal")}},
                                    this);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelTipo"));
    auto* rejilla = new QGridLayout(panel);
    rejilla->addWidget(Controles::etiqueta(panel, QStringLiteral("Label5"), QStringLiteral("Causal de Inansistencia")),
                       0, 0);
    TextoNuevoTipo = Controles::caja(panel, QStringLiteral("TextoNuevoTipo"));
    rejilla->addWidget(TextoNuevoTipo, 0, 1, 1, 3);
    guardarTipo = Controles::boton(panel, QStringLiteral("MenuModifTipo(0)"), QStringLiteral("Guardar"));
    QPushButton* cancelarBoton = Controles::boton(panel, QStringLiteral("MenuModifTipo(1)"), QStringLiteral("Cancelar"));
    edicion_ = new EdicionEnPanel(panel, guardarTipo, cancelarBoton, QStringLiteral("el tipo de inasistencia"));
    rejilla->addWidget(guardarTipo, 1, 2);
    rejilla->addWidget(cancelarBoton, 1, 3);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(2, 1);

    vista_ = new QStackedWidget(this);
    // Index 0 is the list and index 1 the panel; mostrarLista and mostrarPanel switch by these
    // numbers.
    vista_->addWidget(ListaInasDoc);
    vista_->addWidget(panel);

    auto* botones = new QHBoxLayout;
    const char* leyendas[] = {"Agregar Tipo", "Modificar", "Eliminar"};
    for (int i = 0; i < 3; ++i) {
        MenuTiposInas[i] = Controles::boton(this, QStringLiteral("MenuTiposInas(%1)").arg(i),
                                            QString::fromUtf8(leyendas[i]));
        botones->addWidget(MenuTiposInas[i]);
    }
    botones->addStretch(1);
    Controles::conTecla(MenuTiposInas[0], Iconos::Nuevo);
    Controles::conTecla(MenuTiposInas[1], Iconos::Modificar);
    Controles::conTecla(MenuTiposInas[2], Iconos::Eliminar);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(vista_, 1);
    raiz->addLayout(botones);

    Guardia::alPulsar(MenuTiposInas[0], this, &SeccionTipos::agregar);
    Guardia::alPulsar(MenuTiposInas[1], this, conAviso(this, &SeccionTipos::modificar));
    Guardia::alPulsar(MenuTiposInas[2], this, conAviso(this, &SeccionTipos::eliminar));
    Guardia::alPulsar(guardarTipo, this, conAviso(this, &SeccionTipos::guardar));
    Guardia::alPulsar(cancelarBoton, this, [this] {
        mostrarLista();
        // Focus goes back to the button that opened the panel: Agregar when adding, Modificar
        // otherwise.
        Foco::trasCancelar(MenuTiposInas[ModoTipo == Modo::Agregando ? 0 : 1], ListaInasDoc);
    });
}

void SeccionTipos::CargarTiposInasistencia()
{
    try {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select cod as id, cod, causal from tipoinasdoc"));
        // Refills the list from the table; on a read error the message is shown and the list is
        // left as it was.
        ListaInasDoc->llenar(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

void SeccionTipos::mostrarLista()
{
    vista_->setCurrentIndex(0);
    guardarTipo->setDefault(false);
    for (QPushButton* b : MenuTiposInas)
        b->setEnabled(true);
}

void SeccionTipos::mostrarPanel()
{
    vista_->setCurrentIndex(1);
    // Enter saves only while the panel is up, and the menu buttons stay off so no second operation
    // starts during an edit.
    guardarTipo->setDefault(true);
    for (QPushButton* b : MenuTiposInas)
        b->setEnabled(false);
    edicion_->empezar();
}

void SeccionTipos::agregar()
{
    TextoNuevoTipo->clear();
    mostrarPanel();
    // Set after mostrarPanel, but before any save can run, since saving needs the panel's button.
    ModoTipo = Modo::Agregando;
    TextoNuevoTipo->setFocus();
}

void SeccionTipos::modificar()
{
    TextoNuevoTipo->clear();
    ModoTipo = Modo::Modificando;
    // Cleared before anything can fail, so that guardar refuses when no row ends up loaded.
    CodTipo = 0;
    // The panel opens even when the list has no current row; guardar then refuses because CodTipo
    // is still 0.
    mostrarPanel();
    QTreeWidgetItem* fila = ListaInasDoc->currentItem();
    if (!fila) {
        informar(QStringLiteral("No existen Tipos De Inasistencia para modificar"));
        return;
    }
    Recordset rs(base());
    try {
        // The row is read again from the table rather than from the list, so the box shows the
        // text as stored now.
        rs.openQuery(QStringLiteral("select cod, causal from tipoinasdoc where cod = ?"), {ListaReporte::id(fila)});
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (rs.eof()) {
        informar(QStringLiteral("El Tipo de Inasistencia ya no existe: fue eliminado desde otro puesto"));
        // The list is reloaded so that it no longer offers the vanished type, and the panel
        // closes.
        CargarTiposInasistencia();
        mostrarLista();
        return;
    }
    CodTipo = rs.field(QStringLiteral("cod")).toLong();
    for (const Enlace& e : enlaces())
        e.mostrar(rs.field(e.columna()));
    // The causal as read is kept for the save step, which uses it to tell this PC's change from
    // one made elsewhere.
    causalCargada_ = rs.field(QStringLiteral("causal")).toText();
    cargado_.cargar(rs, Enlace::valores(enlaces()));
    // Called again now that the box holds the stored text.
    edicion_->empezar();
    TextoNuevoTipo->setFocus();
}

void SeccionTipos::eliminar()
{
    TextoNuevoTipo->clear();
    QTreeWidgetItem* fila = ListaInasDoc->currentItem();
    if (!fila) {
        informar(QStringLiteral("No existen Registros para eliminar"));
        return;
    }
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\n")
                   + ListaInasDoc->valor(fila, QStringLiteral("causal")).toString(),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        Transaction t(base());
        base().exec(QStringLiteral("delete from tipoinasdoc where cod = ?"), {ListaReporte::id(fila)});
        // On a failed delete the error is shown and the list is left untouched.
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // Makes the deleted row the current one again, so quitarSeleccionada drops that row from the
    // list without a reload.
    ListaInasDoc->setCurrentItem(fila);
    ListaInasDoc->quitarSeleccionada();
    informar(QStringLiteral("El Registro se ha eliminado"));
}

void SeccionTipos::guardar()
{
    // Refuses an update when modificar loaded nothing, so no row with code 0 is written.
    if (ModoTipo == Modo::Modificando && CodTipo == 0) {
        informar(QStringLiteral("No hay ningún Tipo de Inasistencia cargado para modificar"));
        return;
    }
    if (TextoNuevoTipo->text().isEmpty()) {
        informar(QStringLiteral("Debe agregar un tipo de Inasistencia"));
        TextoNuevoTipo->setFocus();
        return;
    }
    if (!escribir())
        return;
    // The list is reloaded only after a write succeeded; a refusal leaves the panel open with the
    // typed text.
    CargarTiposInasistencia();
    mostrarLista();
    Foco::trasGuardar(ListaInasDoc, {TextoNuevoTipo});
}

QList<Enlace> SeccionTipos::enlaces() const
{
    // The one link between the causal column and the text box: modificar uses it to show the
    // stored value and escribir to collect what to write.
    return {Enlace(QStringLiteral("causal"), TextoNuevoTipo)};
}

// False when nothing was written (the message already shown).
bool SeccionTipos::escribir()
{
    QString rechazo;
    try {
        if (ModoTipo == Modo::Agregando) {
            // An insert writes the box as a new row and returns at once; CodTipo and cargado_ play
            // no part in it.
            Fila::agregar(base(), Tabla, Enlace::valores(enlaces()));
            informar(QStringLiteral("El Tipo de Inasistencia ha sido Creado"));
            return true;
        }
        // Only the wording changed here is written; one another PC changed
        // too is named instead.
        rechazo = cargado_.guardarORechazar(base(), CodTipo, Enlace::valores(enlaces()), causalCargada_, enlaces(),
                                            YaNoExiste);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    if (rechazo == YaNoExiste) {
        informar(rechazo);
        // The vanished code is forgotten and the view goes back to the refreshed list.
        CodTipo = 0;
        CargarTiposInasistencia();
        mostrarLista();
        return false;
    }
    // Told once the transaction is over, so no other PC waits on the message.
    if (!rechazo.isEmpty()) {
        // The panel stays open, so the typed text is still there after the warning.
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
        return false;
    }
    informar(QStringLiteral("El Tipo de Inasistencia ha sido Modificado"));
    return true;
}
