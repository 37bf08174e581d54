/*
 * Drives a record screen over one table keyed by "legajo". conectarFicha() must run before any
 * button, wiring the chooser and both toolbars; the derived screen supplies fields, checks and
 * texts through the pure virtual hooks. cargar() sets LegajoCargado, lets the screen fill its
 * boxes and stores the loaded values in cargado_ for the later conflict check. editar() snapshots
 * the boxes into alEditar_, which cambiosPendientes() compares against. Saves and deletes run
 * inside a Transaction, and their errors and refusals are shown only once it has gone out of
 * scope.
 */
#include "common/pantallas/FichaRegistro.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString Atencion = QStringLiteral("Atención");
// The key column, used in the load query and read from the saved values by valorDe().
const QString Clave = QStringLiteral("legajo");

// The buttons of the two toolbars by their place.
enum { Nuevo = 1, Modificar };
// Guardar is the first button of the edit bar; editando() takes its enabled state as the sign that
// an edit is open.
enum { Guardar = 1, Cancelar };

}

FichaRegistro::FichaRegistro(const QString& nombre, const QString& tabla, const QString& columnaNombre,
                             QWidget* parent)
    : Pantalla(nombre, parent), tabla_(tabla), columnaNombre_(columnaNombre), cargado_(tabla, Clave)
{
}

Database& FichaRegistro::base() const
{
    return Module1::BaseDatos;
}

void FichaRegistro::conectarFicha(ComboAutocompletar* selector, const QString& leyenda, BarraHerramientas* registro,
                                  BarraHerramientas* edicion)
{
    selector_ = selector;
    registro_ = registro;
    edicion_ = edicion;
    selector_->fijarLectura(leyenda, noValido(), noValido(), {tabla_, Clave, columnaNombre_});
    // The boxes show the record loaded, which every button acts on.
    selector_->volverAlSalir();
    Guardia::alElegir(selector_, this, conAviso([this](int) {
        antesDeBuscar();
        cargarElegido();
    }));
    // The handlers go in toolbar order: Nuevo, Modificar, Eliminar.
    registro->alPulsar(this, {[this] { nuevo(); }, [this] { modificar(); }, [this] { eliminar(); }});
    edicion->alPulsar(this, {[this] { guardar(); }, [this] { cancelarEdicion(); }});
}

void FichaRegistro::cargarElegido()
{
    // hallado stays false when the chooser reports a missing requirement or no row has that key. A
    // DbError returns without avisarNoValido(), so the boxes keep what they showed.
    bool hallado = false;
    try {
        Recordset rs(base());
        const CajaDeFila::Lectura nombrado = selector_->leer(rs);
        hallado = !nombrado.requisito.falta && cargar(nombrado.clave.toLongLong());
    } catch (const DbError& e) {
        // A file replaced from another PC, or one kept busy.
        MostrarErrorBase(e);
        return;
    }
    if (!hallado)
        avisarNoValido();
}

void FichaRegistro::avisarNoValido()
{
    selector_->rechazar(noValido());
}

bool FichaRegistro::cargar(qint64 legajo)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select * from %1 where legajo = ?").arg(Database::quoted(tabla_)), {legajo});
    // With no row, LegajoCargado and the boxes stay as they were.
    if (rs.eof())
        return false;
    // LegajoCargado is set before mostrar() so the screen's hooks see the new key. cargado_ then
    // records the values as the boxes show them, the baseline the conflict check measures against.
    LegajoCargado = legajo;
    mostrar(rs);
    cargado_.cargar(rs, valores());
    cargado();
    return true;
}

QVariant FichaRegistro::valor(const QString& columna) const
{
    return valorDe(valores(), columna);
}

bool FichaRegistro::editando() const
{
    return edicion_->boton(Guardar)->isEnabled();
}

void FichaRegistro::nuevo()
{
    // The mode is set before prepararAlta() so the hook already sees a new record.
    ModoAlta = true;
    prepararAlta();
    editar();
}

void FichaRegistro::modificar()
{
    // On refusal ModoAlta keeps its previous value and no snapshot is taken.
    if (!prepararModificacion())
        return;
    ModoAlta = false;
    editar();
}

void FichaRegistro::editar()
{
    // Taken after the prepare hooks, so cambiosPendientes() reports only what the user typed
    // afterwards.
    alEditar_ = Enlace::valores(enlaces());
    Foco::enElFormulario(Enlace::controles(enlaces()));
}

void FichaRegistro::eliminar()
{
    if (selector_->currentText().isEmpty()) {
        sinElegirParaEliminar();
        return;
    }
    // A text that names several records is refused, as Enter refuses it.
    Recordset rs(base());
    const CajaDeFila::Lectura nombrado = selector_->leer(rs);
    if (nombrado.nombradas > 1) {
        selector_->cumple(nombrado);
        return;
    }
    const QString pregunta = preguntaEliminar();
    // An empty question means the loaded record is not the one the chooser names.
    if (pregunta.isEmpty()) {
        avisarNoValido();
        return;
    }
    if (MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        // commit() is reached only when borrar() returns; on a DbError the message is shown and
        // eliminado() is skipped.
        Transaction t(base());
        borrar();
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    eliminado();
}

QString FichaRegistro::escribir(const Valores& v)
{
    Transaction t(base());
    if (ModoAlta) {
        agregar(v);
        // The boxes keep showing the record: a change made to it next
        // starts from what the file holds.
        cargado_.escrito(base(), valorDe(v, Clave), v);
    } else {
        // Returns early with the refusal, before commit(). guardar() shows it only after
        // escribir() has returned and the transaction is gone.
        const QString rechazo =
            cargado_.guardarORechazar(base(), LegajoCargado, v, quien(), enlaces(), eliminadoEnOtra());
        if (!rechazo.isEmpty())
            return rechazo;
        // Unchanged here, the key is the loaded one; changed, it was written.
        derivados(valorDe(v, Clave).toLongLong());
    }
    t.commit();
    return {};
}

QString FichaRegistro::eliminadoEnOtra() const
{
    return QStringLiteral("No se ha guardado ningún cambio: otra terminal eliminó %1 después de que se cargó en "
                          "esta.")
        .arg(nombreCambios());
}

// The checks run first and each reports its own message; a duplicate key goes to claveRepetida()
// instead of the generic database error.
void FichaRegistro::guardar()
{
    if (!validar())
        return;
    const Valores v = valores();
    QString rechazo;
    try {
        rechazo = escribir(v);
    } catch (const DbError& e) {
        if (e.isDuplicateKey())
            claveRepetida();
        else
            MostrarErrorBase(e);
        return;
    }
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    // The record shown is the one saved, under the key it was saved with.
    LegajoCargado = guardado_ = valorDe(v, Clave).toLongLong();
    // The hook decides whether the edit ends; the focus is moved only once editando() turns false.
    guardado(ModoAlta);
    if (!editando())
        Foco::trasGuardar(selector_, Enlace::controles(enlaces()));
}

void FichaRegistro::cancelarEdicion()
{
    // Read before cancelar() runs, so anything the hook changes cannot alter which button gets the
    // focus back.
    const int abridor = ModoAlta ? Nuevo : Modificar;
    cancelar();
    if (!editando())
        Foco::trasCancelar(registro_->boton(abridor), selector_);
}

QString FichaRegistro::cambiosPendientes()
{
    // An empty string means nothing is pending, so no question is asked.
    if (!editando() || !Enlace::cambiados(enlaces(), alEditar_))
        return {};
    return nombreCambios();
}

// Asked before another action: the record saved, or the one loaded when the
// edit is dropped, stays shown, so the action finds it as with no question.
bool FichaRegistro::guardarPendientes()
{
    guardar();
    if (editando())
        return false;
    volverAMostrar(guardado_);
    return true;
}

void FichaRegistro::descartarPendientes()
{
    // Taken before cancelling: a new record gives 0, which volverAMostrar() skips, while a
    // modification reloads the loaded key.
    const qint64 mostrado = ModoAlta ? 0 : LegajoCargado;
    cancelarEdicion();
    volverAMostrar(mostrado);
}

void FichaRegistro::volverAMostrar(qint64 legajo)
{
    // When the record is gone (cargar() false), the chooser is left as it was.
    if (legajo != 0 && cargar(legajo))
        CajaDeFila::mostrarClave(selector_, legajo);
}

QList<QWidget*> FichaRegistro::areaDeEdicion()
{
    return Enlace::controles(enlaces()) << edicion_;
}

void FichaRegistro::colorDeDatos(QWidget* marco)
{
    // Both the Active and Inactive groups are set so the boxes keep the colour when the window
    // loses focus.
    QPalette cajas = marco->palette();
    cajas.setColor(QPalette::Active, QPalette::Base, cajas.color(QPalette::ToolTipBase));
    cajas.setColor(QPalette::Inactive, QPalette::Base, cajas.color(QPalette::ToolTipBase));
    marco->setPalette(cajas);
}

void FichaRegistro::fila(QWidget* marco, QBoxLayout* destino, const QList<QPair<QString, QWidget*>>& celdas,
                         const QList<int>& anchos)
{
    auto* h = new QHBoxLayout;
    // A missing width defaults to 1. With {6, 2, 1, 1, 2, 5} the street box gets 6 of every 17
    // shares of the row's spare width.
    for (int i = 0; i < celdas.size(); ++i)
        h->addWidget(Controles::conLeyenda(marco, celdas[i].first, celdas[i].second), anchos.value(i, 1));
    destino->addLayout(h);
}

FichaRegistro::Domicilio FichaRegistro::domicilio(const std::function<QLineEdit*(const QString&)>& caja)
{
    // Value-initialised so every pointer starts null. caja is called in typing order; the province
    // box is made here but left out of enFila() for the screen to place.
    Domicilio d{};
    d.calle = caja(QStringLiteral("Calle"));
    d.numero = caja(QStringLiteral("Num"));
    d.piso = caja(QStringLiteral("Piso"));
    d.dpto = caja(QStringLiteral("Dpto"));
    d.codPost = caja(QStringLiteral("CodPost"));
    d.localidad = caja(QStringLiteral("Localidad"));
    d.provincia = caja(QStringLiteral("Provincia"));
    return d;
}

void FichaRegistro::Domicilio::enFila(QWidget* marco, QBoxLayout* destino) const
{
    fila(marco, destino,
         {{QStringLiteral("Domicilio - Calle"), calle}, {QStringLiteral("N°"), numero}, {QStringLiteral("Piso"), piso},
          {QStringLiteral("Dpto."), dpto}, {QStringLiteral("C.P."), codPost}, {QStringLiteral("Localidad"), localidad}},
         {6, 2, 1, 1, 2, 5});
}

FichaRegistro::Identidad FichaRegistro::identidad(QWidget* marco, const std::function<QLineEdit*(const QString&)>& caja)
{
    Identidad i{};
    i.dni = caja(QStringLiteral("DNI"));
    i.otorgado = caja(QStringLiteral("Otorgado"));
    // Made directly on marco, because caja only returns line edits.
    i.nacimiento = new FechaOpcional(QStringLiteral("Nacim"), marco);
    i.lugar = caja(QStringLiteral("LugarNac"));
    i.provincia = caja(QStringLiteral("ProvNac"));
    i.nacionalidad = caja(QStringLiteral("Nacional"));
    return i;
}

QPair<CajaFecha*, FechaOpcional*> FichaRegistro::ingresoYEgreso(QWidget* marco)
{
    auto* ingreso = new CajaFecha(QDate::currentDate(), marco);
    ingreso->setObjectName(QStringLiteral("FIngreso"));
    ingreso->setCalendarPopup(true);
    // The leaving date starts unticked, so valor() is empty until ticked, while today's date is
    // already shown.
    auto* egreso = new FechaOpcional(QStringLiteral("FEgreso"), marco);
    egreso->mostrarFecha(QDate::currentDate());
    return {ingreso, egreso};
}
