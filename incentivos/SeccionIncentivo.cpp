/*
 * The incentive section, where three option buttons each show one of three panels. One panel holds
 * the teachers to pay from docentealiq, with add, modify and delete and two reference amounts. One
 * runs a month's settlement through Liquidacion::liquidar. One lists a settled month and prints
 * its receipts. LimpiarIncentivo hides every panel before one is shown. An amount change runs in
 * order: modificar stores the teacher's key and loads montoCargado_, then actualizar writes
 * through escribirMonto, which refuses a change another PC also made. The constructor builds all
 * three panels and leaves them hidden.
 */
#include "incentivos/SeccionIncentivo.h"

#include "common/Fechas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/Moneda.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"
#include "incentivos/CajaMes.h"
#include "incentivos/Liquidacion.h"
#include "legajosdocentes/BuscaDocente.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
// The captions of the reference boxes, which a refused amount names.
const QString Referencia1 = QStringLiteral("Valor Referen 1");
const QString Referencia2 = QStringLiteral("Valor Referen 2");
// actualizar compares the refusal with this exact text to treat a removed teacher as news rather
// than a conflict.
const QString YaNoEsta = QStringLiteral("El docente ya no está en la lista a liquidar");
const QString FondoBlanco = QStringLiteral("background: white;");
// The light red of the boxes while an amount is being changed.
const QString FondoRojo = QStringLiteral("background: rgb(255, 128, 128);");

Database& base()
{
    return Module1::BaseDatos;
}

QDateEdit* selectorFecha(QWidget* padre, const QString& nombre)
{
    auto* fecha = new CajaFecha(padre);
    fecha->setObjectName(nombre);
    // The Spanish (Argentina) locale gives Spanish month and day names in the picker's calendar.
    fecha->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    fecha->setCalendarPopup(true);
    fecha->setMinimumWidth(150);
    return fecha;
}

CajaMes* selectorMes(QWidget* padre, const QString& nombre, const QString& formato)
{
    auto* mes = new CajaMes(formato, padre);
    mes->setObjectName(nombre);
    mes->setMinimumWidth(150);
    return mes;
}

// The amounts a list shows, from the values its rows keep.
void mostrarImportes(ListaReporte* lista, const QString& campo, int columna)
{
    // importeGuardado reads each row's stored value; a row with none gets blank text in the given
    // tree column.
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* fila = lista->topLevelItem(i);
        const auto importe = Moneda::importeGuardado(lista->valor(fila, campo));
        fila->setText(columna, importe ? Moneda::formatoMoneda(*importe) : QString());
    }
}

}

SeccionIncentivo::SeccionIncentivo(QWidget* parent) : QGroupBox(QStringLiteral("Incentivo Docente"), parent)
{
    setObjectName(QStringLiteral("Frame(2)"));
    construir();
    LimpiarIncentivo();
}

void SeccionIncentivo::construir()
{
    const char* leyendas[] = {"Carga/Modif. Docentes a Liquidar", " Liquidar/Reliquidar", "Ver/Imprimir Liquidacion"};
    auto* opciones = new QHBoxLayout;
    // Built from last to first, so option 2 sits leftmost and option 0 rightmost.
    for (int i = 2; i >= 0; --i) {
        OpcionIncentivo[i] =
            Controles::boton(this, QStringLiteral("OpcionIncentivo(%1)").arg(i), QString::fromUtf8(leyendas[i]));
        opciones->addWidget(OpcionIncentivo[i]);
    }
    Guardia::alPulsar(OpcionIncentivo[0], this, conAviso(this, &SeccionIncentivo::verNomina));
    Guardia::alPulsar(OpcionIncentivo[1], this, &SeccionIncentivo::verLiquidar);
    Guardia::alPulsar(OpcionIncentivo[2], this, conAviso(this, &SeccionIncentivo::verLiquidados));

    panelNomina_ = construirNomina();
    panelLiquidar_ = construirLiquidar();
    panelLiquidados_ = construirLiquidados();
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(opciones);
    // All three panels share one layout, and LimpiarIncentivo hides them before each switch.
    for (QWidget* panel : {panelNomina_, panelLiquidar_, panelLiquidados_})
        raiz->addWidget(panel, 1);
}

QWidget* SeccionIncentivo::construirNomina()
{
    auto* panel = new QWidget(this);
    // The amount columns and both reference boxes share this width.
    const int importe = Controles::anchoImporte(panel);
    ListIncent[0] = new ListaReporte(QStringLiteral("ListIncent(0)"),
                                     {{QStringLiteral("Id"), 9, Qt::AlignLeft, QStringLiteral("id")},
                                      {QStringLiteral("Leg."), 60, Qt::AlignCenter, QStringLiteral("legajo")},
                                      {QStringLiteral("Docente"), 200, Qt::AlignLeft, QStringLiteral("nombrescompletos")},
                                      {QStringLiteral("Sección"), 110, Qt::AlignLeft, QStringLiteral("seccion")},
                                      {QStringLiteral("Monto 1 Liq. ($)"), importe, Qt::AlignCenter, QStringLiteral("monto")},
                                      {QStringLiteral("Monto 2 Liq. ($)"), importe, Qt::AlignCenter, QStringLiteral("monto2")}},
                                     panel);
    const char* nombres[] = {"Agregar Docente", "Modificar Docente", "Eliminar Docente"};
    auto* botones = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        ABMInc[i] = Controles::boton(panel, QStringLiteral("ABMInc(%1)").arg(i), QString::fromUtf8(nombres[i]));
        botones->addWidget(ABMInc[i]);
    }
    botones->addStretch(1);
    Text5 = Controles::caja(panel, QStringLiteral("Text5"));
    Text7 = Controles::caja(panel, QStringLiteral("Text7"));
    for (QLineEdit* caja : {Text5, Text7}) {
        caja->setAlignment(Qt::AlignCenter);
        caja->setFixedWidth(importe);
    }
    // Hidden by LimpiarIncentivo; only modificar shows it.
    Nmont = Controles::boton(panel, QStringLiteral("Nmont"), QStringLiteral("Actualizar"));
    Controles::conTecla(ABMInc[0], Iconos::Nuevo);
    Controles::conTecla(ABMInc[1], Iconos::Modificar);
    Controles::conTecla(ABMInc[2], Iconos::Eliminar);
    Controles::conTecla(Nmont, Iconos::Guardar);

    auto* referencias = new QGridLayout;
    referencias->addWidget(Controles::etiqueta(panel, QStringLiteral("Label3(0)"), Referencia1), 0, 0);
    referencias->addWidget(Controles::etiqueta(panel, QStringLiteral("Label3(1)"), Referencia2), 0, 1);
    referencias->addWidget(Text5, 1, 0);
    referencias->addWidget(Text7, 1, 1);
    referencias->addWidget(Nmont, 2, 0, 1, 2);
    referencias->setRowStretch(3, 1);

    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(ListIncent[0], 0, 0);
    rejilla->addLayout(referencias, 0, 1);
    rejilla->addLayout(botones, 1, 0, 1, 2);
    rejilla->setColumnStretch(0, 1);

    Guardia::alPulsar(ABMInc[0], this, conAviso(this, &SeccionIncentivo::agregarDocente));
    Guardia::alPulsar(ABMInc[1], this, &SeccionIncentivo::modificar);
    Guardia::alPulsar(ABMInc[2], this, conAviso(this, &SeccionIncentivo::eliminar));
    Guardia::alPulsar(Nmont, this, conAviso(this, &SeccionIncentivo::actualizar));
    return panel;
}

QWidget* SeccionIncentivo::construirLiquidar()
{
    auto* panel = new QWidget(this);
    DTPicker2 = selectorFecha(panel, QStringLiteral("DTPicker2"));
    MesLiquidar = selectorMes(panel, QStringLiteral("MesLiquidar"), QStringLiteral("MMMM/  yyyy"));
    // The dates the screen was designed with; the panel never sets them.
    DTPicker2->setDate(QDate(2011, 11, 15));
    MesLiquidar->setDate(QDate(2012, 2, 1));
    Combo2 = new QComboBox(panel);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("Por Legajo"), QStringLiteral("Masivo")});
    // Masivo is the default; verLiquidar copies the current choice into the modo_ label when the
    // panel opens.
    Combo2->setCurrentIndex(1);
    modo_ = Controles::etiqueta(panel, QStringLiteral("Label3(9)"));
    modo_->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    modo_->setAlignment(Qt::AlignCenter);
    Domicilio = Controles::caja(panel, QStringLiteral("Domicilio"));
    GenerarLq = Controles::boton(panel, QStringLiteral("GenerarLq"), QStringLiteral("Generar Liquidación"));
    // Hidden until generar shows it for a settlement run.
    PgBar1 = new QProgressBar(panel);
    PgBar1->setObjectName(QStringLiteral("PgBar1"));

    auto* rejilla = new QGridLayout(panel);
    rejilla->addWidget(Controles::etiqueta(panel, QStringLiteral("Label3(6)"), QStringLiteral("Liquidación fecha")), 0, 0);
    rejilla->addWidget(Controles::etiqueta(panel, QStringLiteral("Label3(7)"), QStringLiteral("Mes a liquidar")), 0, 1);
    rejilla->addWidget(Controles::etiqueta(panel, QStringLiteral("Label3(8)"), QStringLiteral("Modo de Liquidación")), 0, 2);
    rejilla->addWidget(DTPicker2, 1, 0);
    rejilla->addWidget(MesLiquidar, 1, 1);
    rejilla->addWidget(Combo2, 1, 2);
    rejilla->addWidget(modo_, 2, 0, 1, 3);
    rejilla->addWidget(Controles::etiqueta(panel, QStringLiteral("Label3(10)"), QStringLiteral("Domicilio Institucion")), 3, 0);
    rejilla->addWidget(Domicilio, 4, 0, 1, 3);
    rejilla->addWidget(GenerarLq, 5, 2);
    rejilla->addWidget(PgBar1, 6, 0, 1, 3);
    rejilla->setRowStretch(7, 1);
    Guardia::alPulsar(GenerarLq, this, conAviso(this, &SeccionIncentivo::generar));
    return panel;
}

QWidget* SeccionIncentivo::construirLiquidados()
{
    auto* panel = new QWidget(this);
    MesImpresion = selectorMes(panel, QStringLiteral("MesImpresion"), QStringLiteral("MMMM/ yyyy"));
    QPushButton* mostrar = Controles::boton(panel, QStringLiteral("MuestraLiq"), QStringLiteral("Mostrar"));
    ImpRecibos = Controles::boton(panel, QStringLiteral("ImpRecibos"), QStringLiteral("Imprimir Recibos"));
    ListIncent[1] = new ListaReporte(QStringLiteral("ListIncent(1)"),
                                     {{QStringLiteral("Id"), 9, Qt::AlignLeft, QStringLiteral("id")},
                                      {QStringLiteral("Periodo"), 130, Qt::AlignLeft, QStringLiteral("periodoLiquidado")},
                                      {QStringLiteral("Leg."), 60, Qt::AlignCenter, QStringLiteral("legajo")},
                                      {QStringLiteral("Docente"), 240, Qt::AlignLeft, QStringLiteral("nombrescompletos")},
                                      {QStringLiteral("Sección"), 180, Qt::AlignLeft, QStringLiteral("seccion")},
                                      {QStringLiteral("Monto Liquidado"), Controles::anchoImporte(panel), Qt::AlignLeft,
                                       QStringLiteral("monto")}},
                                     panel);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(MesImpresion);
    arriba->addWidget(mostrar);
    arriba->addStretch(1);
    arriba->addWidget(ImpRecibos);
    auto* raiz = new QVBoxLayout(panel);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addLayout(arriba);
    raiz->addWidget(ListIncent[1], 1);
    // Mostrar reloads the list for the month picked.
    Guardia::alPulsar(mostrar, this, conAviso(this, &SeccionIncentivo::CargarLiquidacionMes));
    Guardia::alPulsar(ImpRecibos, this, conAviso(this, &SeccionIncentivo::imprimirRecibos));
    return panel;
}

void SeccionIncentivo::abrir()
{
    // The section opens on the current month's settled list.
    verLiquidados();
}

void SeccionIncentivo::fijarDomicilio(const QString& domicilio)
{
    Domicilio->setText(domicilio);
}

// Hides every panel and drops a change of amount under way; the lists keep
// their rows, the pickers their dates and the address box its text.
void SeccionIncentivo::LimpiarIncentivo()
{
    for (QWidget* panel : {panelNomina_, panelLiquidar_, panelLiquidados_})
        panel->hide();
    // Nmont, the red boxes and the disabled ABM buttons are what modificar leaves behind;
    // restoring them here ends any change under way.
    Nmont->hide();
    PgBar1->hide();
    for (QLineEdit* caja : {Text5, Text7}) {
        caja->setStyleSheet(FondoBlanco);
        caja->clear();
    }
    for (QPushButton* b : ABMInc)
        b->setEnabled(true);
}

void SeccionIncentivo::verNomina()
{
    LimpiarIncentivo();
    panelNomina_->show();
    CargarDocentesALiquidar();
}

void SeccionIncentivo::verLiquidar()
{
    LimpiarIncentivo();
    // The mode label is copied once, each time the panel is opened.
    modo_->setText(Combo2->currentText());
    panelLiquidar_->show();
}

void SeccionIncentivo::verLiquidados()
{
    LimpiarIncentivo();
    panelLiquidados_->show();
    // The month is reset to today's on every visit.
    MesImpresion->setDate(QDate::currentDate());
    CargarLiquidacionMes();
}

void SeccionIncentivo::CargarDocentesALiquidar()
{
    try {
        Recordset rs(base());
        // legajo doubles as id, so ListaReporte::id gives modificar and eliminar the teacher's
        // key; monto2 is always selected as null.
        rs.openQuery(QStringLiteral("select legajo as id, legajo, nombrescompletos, seccion, monto, null as monto2 "
                                    "from docentealiq"));
        ListIncent[0]->llenar(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // Runs only after a successful fill, because the error path returns first.
    mostrarImportes(ListIncent[0], QStringLiteral("monto"), 5);
}

// The teacher chooser adds up the reference amounts shown here, once both
// read as amounts or are empty and their sum is one the file keeps.
void SeccionIncentivo::agregarDocente()
{
    const Controles::ImporteTecleado total =
        Controles::sumaTecleada({{Text5, Referencia1}, {Text7, Referencia2}}, BuscaDocente::LeyendaTotal);
    if (!Controles::Cumple({total.requisito}, Atencion))
        return;
    // nueva may give no screen, and then nothing is shown.
    auto* chooser = Pantallas::nueva<BuscaDocente>(Text5->text(), Text7->text());
    if (!chooser)
        return;
    // Each teacher chosen reloads the list to pay.
    connect(chooser, &BuscaDocente::elegida, this, conAviso(this, &SeccionIncentivo::CargarDocentesALiquidar));
    Pantallas::mostrarModal(chooser);
}

void SeccionIncentivo::modificar()
{
    // The result is null when the list has no usable row, and the method then stops.
    QTreeWidgetItem* fila = ListIncent[0]->elegida(QStringLiteral("No existen Registros para modificar"),
                                                   QStringLiteral("Debe seleccionar un docente de la lista"));
    if (!fila)
        return;
    for (QLineEdit* caja : {Text5, Text7})
        caja->setStyleSheet(FondoRojo);
    // Only the first box takes the shown amount; the second box stays as LimpiarIncentivo left it.
    Text5->setText(fila->text(5));
    Nmont->show();
    for (QPushButton* b : ABMInc)
        b->setEnabled(false);
    // The key and name are kept so the write targets this teacher even if the list's selection
    // changes.
    legajoEnCambio_ = ListaReporte::id(fila);
    docenteEnCambio_ = ListIncent[0]->valor(fila, QStringLiteral("nombrescompletos")).toString();
    const auto mostrado = Moneda::leerImporte(Text5->text());
    // The baseline pairs the stored value with the shown text read back as an amount, which is
    // null when that text does not parse; guardarORechazar compares against both.
    montoCargado_.cargar({{QStringLiteral("monto"), ListIncent[0]->valor(fila, QStringLiteral("monto"))}},
                         {{QStringLiteral("monto"), mostrado ? Moneda::valorGuardado(*mostrado) : QVariant()}});
    MsgBox(QStringLiteral("Debe modificar el/los monto/s en el cuadro rojo de la derecha y presionar actualizar"),
           QMessageBox::Information, QMessageBox::Ok, QStringLiteral("Mensaje"));
    Foco::enElFormulario({Text5, Text7});
}

void SeccionIncentivo::actualizar()
{
    // Only the first box is read and written; the second reference box plays no part in the
    // update.
    const Controles::ImporteTecleado tecleado = Controles::importeTecleado(Text5, Referencia1);
    // Refused, the change stays under way for the amount to be typed again.
    if (!Controles::Cumple({tecleado.requisito}, Atencion))
        return;
    QString rechazo;
    // With the box left empty, the message is shown and the code falls through: the list reloads
    // and the change ends with nothing written.
    if (tecleado.importe) {
        try {
            rechazo = escribirMonto(Moneda::valorGuardado(*tecleado.importe));
        } catch (const DbError& e) {
            // Nothing written: the amount stays in the red box for the retry.
            MostrarErrorBase(e);
            return;
        }
    } else {
        MsgBox(QStringLiteral("Debe cargar un valor numerico para modificar"), QMessageBox::Information,
               QMessageBox::Ok, QStringLiteral("Atencion"));
    }
    // A removed teacher is only reported; the list reloads and the change ends.
    if (rechazo == YaNoEsta) {
        MsgBox(rechazo, QMessageBox::Information, QMessageBox::Ok, Atencion);
    } else if (!rechazo.isEmpty()) {
        // Refused, the amount stays in the red box: saving again replaces
        // the other PC's.
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    CargarDocentesALiquidar();
    LimpiarIncentivo();
    panelNomina_->show();
    Foco::trasGuardar(ListIncent[0], {Text5});
}

// What to tell, or empty when the amount was written or left as loaded.
QString SeccionIncentivo::escribirMonto(const QVariant& monto)
{
    // The key is the legajo stored by modificar. Only monto is written, so any refused field is
    // named with that column's caption.
    return montoCargado_.guardarORechazar(
        base(), legajoEnCambio_, {{QStringLiteral("monto"), monto}}, docenteEnCambio_,
        [](const QString&) { return QStringLiteral("Monto 1 Liq. ($)"); }, YaNoEsta);
}

void SeccionIncentivo::eliminar()
{
    QTreeWidgetItem* fila = ListIncent[0]->elegida(QStringLiteral("No existen Registros para eliminar"),
                                                   QStringLiteral("Debe seleccionar un docente de la lista"));
    if (!fila)
        return;
    // Tree columns 3 and 4 of the selected row give the teacher and section shown in the question.
    const QString pregunta = QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\n") + fila->text(3)
                             + QLatin1Char('\n') + fila->text(4);
    if (MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        // A single delete keyed on legajo.
        base().exec(QStringLiteral("delete from docentealiq where legajo = ?"), {ListaReporte::id(fila)});
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // The item is dropped from the list without a reload.
    ListIncent[0]->quitarSeleccionada();
    MsgBox(QStringLiteral("El Registro se ha eliminado"), QMessageBox::Information);
}

void SeccionIncentivo::generar()
{
    // The dates and the month must be valid before anything is read.
    if (!Controles::Cumple({CajaFecha::existenEn(this), MesLiquidar->valido()}, Atencion))
        return;
    // Liquidacion::periodo turns the picked month into the stored period; the settled list and
    // receipt printing use the same call, so all three address one month.
    const QDate periodo = Liquidacion::periodo(MesLiquidar->date());
    try {
        // An already settled month asks before overwriting; a new month needs at least one row in
        // docentealiq.
        const bool reliquidar = Liquidacion::liquidado(base(), periodo);
        if (reliquidar) {
            if (MsgBox(QStringLiteral("Ya existen periodos de esa liquidacion. ¿Desea Sobreescribirlas?"),
                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
                != QMessageBox::Yes)
                return;
        } else {
            Recordset rs(base());
            rs.openQuery(QStringLiteral("select 1 from docentealiq limit 1"));
            if (rs.eof()) {
                MsgBox(QStringLiteral("No hay docentes para liquidar"), QMessageBox::Information, QMessageBox::Ok,
                       QStringLiteral("Atencion"));
                return;
            }
        }
        // A range of 0 to 0 shows a busy bar until the first callback sets a maximum.
        PgBar1->setRange(0, 0);
        PgBar1->setValue(0);
        PgBar1->show();
        // Each callback rescales the bar; 3 done of 10 fills it to 30%.
        Liquidacion::liquidar(base(), periodo, DTPicker2->date(), Domicilio->text(), [this](int hechos, int total) {
            PgBar1->setMaximum(total);
            PgBar1->setValue(hechos);
        });
        MsgBox(reliquidar ? QStringLiteral("Se han modificado las liquidaciones existentes")
                          : QStringLiteral("Se ha realizado la liquidacion satisfactoriamente"),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("No se pudo realizar la liquidación; las liquidaciones del mes quedan como estaban.\n\n")
                   + e.text(),
               QMessageBox::Critical, QMessageBox::Ok, Atencion);
    }
}

void SeccionIncentivo::CargarLiquidacionMes()
{
    if (!Controles::Cumple({MesImpresion->valido()}, Atencion))
        return;
    const QDate periodo = Liquidacion::periodo(MesImpresion->date());
    try {
        Recordset rs(base());
        // legajo is selected as id as well, the same key the list to pay uses.
        rs.openQuery(QStringLiteral("select legajo as id, periodoLiquidado, legajo, nombrescompletos, seccion, monto "
                                    "from liquidaciones where periodoLiquidado = ?"),
                     {periodo});
        ListIncent[1]->llenar(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    for (int i = 0; i < ListIncent[1]->topLevelItemCount(); ++i) {
        QTreeWidgetItem* fila = ListIncent[1]->topLevelItem(i);
        const QDate mes = ListIncent[1]->valor(fila, QStringLiteral("periodoLiquidado")).toDate();
        // The period column shows the month name and year, as NombreMes(3) + " /" + the year for
        // month 3, or blank when the stored date is invalid.
        fila->setText(2, mes.isValid() ? NombreMes(mes.month()) + QStringLiteral(" /") + QString::number(mes.year())
                                       : QString());
    }
    mostrarImportes(ListIncent[1], QStringLiteral("monto"), 6);
}

void SeccionIncentivo::imprimirRecibos()
{
    if (!Controles::Cumple({MesImpresion->valido()}, Atencion))
        return;
    const QDate periodo = Liquidacion::periodo(MesImpresion->date());
    OpcionesImpresion opciones;
    opciones.boton = ImpRecibos;
    MostrarReporte(QStringLiteral("IncentDocen"),
                   [periodo](Database& db) { Liquidacion::llenarRecibos(base(), db, periodo); }, opciones);
}
