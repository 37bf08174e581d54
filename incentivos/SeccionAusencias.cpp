/*
 * A group box for recording teacher absences, built on a stacked widget that switches between the
 * paged list and an edit panel. The three buttons below the stack start an add, a modify or a
 * delete. Adding and modifying fill the panel and record the mode in ModoInasistencia. guardar
 * then checks the fields and settles the teacher, either from the combo or the loaded row's own.
 * It then inserts a full row or hands the values to cargada_, which writes only the changed fields
 * and reports a change made elsewhere. In modify mode, cargarPanel must have loaded
 * CodInasistencia and cargada_ before a save, and a CodInasistencia of 0 blocks the save.
 */
#include "incentivos/SeccionAusencias.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "incentivos/ListaAusencias.h"
#include "legajosdocentes/ListaDocentes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString Tabla = QStringLiteral("InasistDocente");
const QString NoValido = QStringLiteral("Debe seleccionar el nombre de un docente válido");
constexpr int MaximoObservaciones = 150;
// escribir compares the refusal with this exact text to tell a deleted row from a conflicting
// change, so the text passed to guardarORechazar and the comparison must stay the same.
const QString YaNoExiste = QStringLiteral("La Inasistencia ya no existe: fue eliminada desde otro puesto. "
                                          "No se guardó ningún cambio.");

// Each column by the caption of the box that shows it.
QString leyenda(const QString& columna)
{
    // Keys are InasistDocente column names; any column not listed is named by itself, so "cod"
    // gives "cod". guardarORechazar receives this function to name the conflicting fields.
    static const QHash<QString, QString> leyendas{{QStringLiteral("leg"), QStringLiteral("Legajo")},
                                                  {QStringLiteral("ApellidoyN"), QStringLiteral("Docente")},
                                                  {QStringLiteral("Tipo"), QStringLiteral("Tipo de Inasistencia")},
                                                  {QStringLiteral("desde"), QStringLiteral("Desde")},
                                                  {QStringLiteral("hasta"), QStringLiteral("Hasta")},
                                                  {QStringLiteral("emitidopor"),
                                                   QStringLiteral("Certificado emitido por")},
                                                  {QStringLiteral("sinjustificar"), QStringLiteral("Sin Justificar")},
                                                  {QStringLiteral("habiles"), QStringLiteral("Dias Habiles (Opt.)")},
                                                  {QStringLiteral("observaciones"), QStringLiteral("Observaciones")}};
    return leyendas.value(columna, columna);
}

Database& base()
{
    return Module1::BaseDatos;
}

void informar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information);
}

// The working-days combo offers 1 to 30, but leerHabiles accepts any whole number typed into it.
QStringList dias()
{
    QStringList lista;
    for (int i = 1; i <= 30; ++i)
        lista << QString::number(i);
    return lista;
}

}

SeccionAusencias::SeccionAusencias(QWidget* parent) : QGroupBox(QStringLiteral("Carga de Ausencias"), parent)
{
    setObjectName(QStringLiteral("Frame(1)"));
    construir();
}

void SeccionAusencias::construir()
{
    // false: this list has no calendar-days column. The list is page 0 of the stack and the panel
    // is page 1, which mostrarLista, mostrarPanel and modificar rely on.
    ListView1 = ListaAusencias::crear(QStringLiteral("ListView1"), false, this);
    vista_ = new QStackedWidget(this);
    vista_->addWidget(ListView1);
    vista_->addWidget(construirPanel());

    auto* botones = new QHBoxLayout;
    const char* leyendas[] = {"AGREGAR", "MODIFICAR", "ELIMINAR"};
    for (int i = 0; i < 3; ++i) {
        // Index 0 adds, 1 modifies and 2 deletes; the cancel handler picks the button to refocus
        // by this index.
        Menucarga[i] = Controles::boton(this, QStringLiteral("Menucarga(%1)").arg(i), QString::fromUtf8(leyendas[i]));
        botones->addWidget(Menucarga[i]);
    }
    botones->addStretch(1);
    Controles::conTecla(Menucarga[0], Iconos::Nuevo);
    Controles::conTecla(Menucarga[1], Iconos::Modificar);
    Controles::conTecla(Menucarga[2], Iconos::Eliminar);

    // Hidden boxes that hold the name and legajo of the teacher buscar or validar found; they are
    // cleared whenever that teacher is lost.
    L1 = Controles::caja(this, QStringLiteral("L1"));
    L2 = Controles::caja(this, QStringLiteral("L2"));
    L1->hide();
    L2->hide();

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(vista_, 1);
    raiz->addLayout(botones);

    Guardia::alPulsar(Menucarga[0], this, conAviso(this, &SeccionAusencias::agregar));
    Guardia::alPulsar(Menucarga[1], this, conAviso(this, &SeccionAusencias::modificar));
    Guardia::alPulsar(Menucarga[2], this, conAviso(this, &SeccionAusencias::eliminar));
    Guardia::alElegir(Ausente, this, conAviso(this, &SeccionAusencias::buscar));
}

QWidget* SeccionAusencias::construirPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelAusencia"));
    // leer later reports one of the two messages passed here as its refusal, which docenteElegido
    // returns for validar to show.
    Ausente = new ComboAutocompletar(QStringLiteral("Ausente"), panel);
    Ausente->fijarLectura(QStringLiteral("Docente"), QStringLiteral("Debe agregar el nombre de un docente"), NoValido,
                          filasDocentes());
    // Empty at first; llenarTipos reloads it from tipoinasdoc on every add and modify.
    tInas = Controles::combo(panel, QStringLiteral("tInas"), {});
    for (int i = 0; i < 2; ++i) {
        DTPicker1[i] = new CajaFecha(panel);
        DTPicker1[i]->setObjectName(QStringLiteral("DTPicker1(%1)").arg(i));
        DTPicker1[i]->setCalendarPopup(true);
        DTPicker1[i]->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        DTPicker1[i]->setFixedWidth(130);
        DTPicker1[i]->setAccessibleName(i == 0 ? QStringLiteral("Desde") : QStringLiteral("Hasta"));
    }
    Text1 = Controles::caja(panel, QStringLiteral("Text1"), 99);
    Check1 = new QCheckBox(QStringLiteral("Sin Justificar"), panel);
    Check1->setObjectName(QStringLiteral("Check1"));
    Text2 = new QPlainTextEdit(panel);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setTabChangesFocus(true);
    // Room for the 150 characters the notes take.
    Text2->setFixedHeight(Text2->fontMetrics().lineSpacing() * 4 + 12);
    Habiles = Controles::combo(panel, QStringLiteral("Habiles"), dias());
    // "0" is the starting text, and leerHabiles reads it as the whole number 0.
    Habiles->setEditText(QStringLiteral("0"));
    Habiles->setMaximumWidth(80);

    auto fila = [panel](const QString& nombre, const QString& texto) {
        return Controles::etiqueta(panel, nombre, texto);
    };
    auto* rejilla = new QGridLayout(panel);
    rejilla->addWidget(fila(QStringLiteral("Label1"), QStringLiteral("Docente")), 0, 0);
    rejilla->addWidget(Ausente, 0, 1, 1, 3);
    rejilla->addWidget(fila(QStringLiteral("Label2"), QStringLiteral("Tipo de Inasistencia")), 1, 0);
    rejilla->addWidget(tInas, 1, 1, 1, 3);
    rejilla->addWidget(fila(QStringLiteral("Label3"), QStringLiteral("Desde")), 2, 0);
    rejilla->addWidget(DTPicker1[0], 2, 1, Qt::AlignLeft);
    rejilla->addWidget(fila(QStringLiteral("Label4"), QStringLiteral("Hasta")), 2, 2, Qt::AlignRight);
    rejilla->addWidget(DTPicker1[1], 2, 3, Qt::AlignLeft);
    rejilla->addWidget(fila(QStringLiteral("Label6"), QStringLiteral("Certificado emitido por:")), 3, 0);
    rejilla->addWidget(Text1, 3, 1, 1, 3);
    rejilla->addWidget(Check1, 4, 1);
    rejilla->addWidget(fila(QStringLiteral("Label8"), QStringLiteral("Dias Habiles (Opt.)")), 4, 2, Qt::AlignRight);
    rejilla->addWidget(Habiles, 4, 3, Qt::AlignLeft);
    rejilla->addWidget(fila(QStringLiteral("Label7"), QStringLiteral("Observaciones")), 5, 0, Qt::AlignTop);
    rejilla->addWidget(Text2, 5, 1, 1, 3);
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(3, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    // The save and cancel buttons are named as items 0 and 1 of one control array.
    QPushButton* guardarBoton = Controles::boton(panel, QStringLiteral("GuardaInasist(0)"), QStringLiteral("Guardar"));
    QPushButton* cancelarBoton =
        Controles::boton(panel, QStringLiteral("GuardaInasist(1)"), QStringLiteral("Cancelar"));
    botones->addWidget(guardarBoton);
    botones->addWidget(cancelarBoton);
    rejilla->addLayout(botones, 6, 0, 1, 4);
    rejilla->setRowStretch(7, 1);

    edicion_ = new EdicionEnPanel(panel, guardarBoton, cancelarBoton, QStringLiteral("la inasistencia"));
    Guardia::alPulsar(guardarBoton, this, conAviso(this, &SeccionAusencias::guardar));
    // Cancel throws away the panel's changes by reloading the list, then puts focus back on the
    // button that opened the panel: 0 when adding, 1 when modifying.
    Guardia::alPulsar(cancelarBoton, this, conAviso([this] {
        CargarInasistencias();
        mostrarLista();
        Foco::trasCancelar(Menucarga[ModoInasistencia == Modo::Agregando ? 0 : 1], ListView1);
    }));
    // The notes hold at most 150 characters, as the column does.
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = Text2->toPlainText();
        // Cutting the text fires textChanged again, but the text is then 150 long and the handler
        // returns; pasting 160 characters keeps the first 150.
        if (texto.size() <= MaximoObservaciones)
            return;
        // setPlainText puts the cursor at the start, so it is moved back to the end where typing
        // was going on.
        Text2->setPlainText(texto.left(MaximoObservaciones));
        Text2->moveCursor(QTextCursor::End);
    });
    return panel;
}

void SeccionAusencias::llenarDocentes()
{
    // The boxes are cleared because the teacher they named may be gone from the refilled combo.
    LlenarComboDocentes(Ausente);
    L1->clear();
    L2->clear();
}

void SeccionAusencias::CargarInasistencias()
{
    // The list is filled a page at a time through ListaAusencias::pagina, so rows arrive ordered
    // by desde, then cod.
    ListView1->llenarPorPaginas(base(), ListaAusencias::pagina);
}

void SeccionAusencias::mostrarLista()
{
    vista_->setCurrentIndex(0);
    // Re-enabled here after mostrarPanel disabled them, so no second operation can start while the
    // panel is open.
    for (QPushButton* b : Menucarga)
        b->setEnabled(true);
}

void SeccionAusencias::mostrarPanel()
{
    vista_->setCurrentIndex(1);
    for (QPushButton* b : Menucarga)
        b->setEnabled(false);
}

void SeccionAusencias::fijarFechas(const QDate& fecha)
{
    // Setting both to one day makes a fresh range pass the check that the start is not after the
    // end.
    for (QDateEdit* d : DTPicker1)
        d->setDate(fecha);
}

// The teacher a save would write: the one the combo names, or the loaded
// row's own while its stored text is left untouched; none, with the combo's
// refusal, otherwise.
SeccionAusencias::Docente SeccionAusencias::docenteElegido()
{
    Recordset rs(base());
    // When the text names a teacher, leer leaves that teacher's row in rs; requisito.falta marks a
    // text that names none, and requisito.mensaje is the refusal.
    const CajaDeFila::Lectura nombrado = Ausente->leer(rs);
    if (!nombrado.requisito.falta) {
        const PersonaElegida docente = PersonaElegida::deFila(rs);
        return {docente.legajo, docente.nombre, true, QString()};
    }
    // The stored legajo is kept only if the combo's text is still exactly the loaded name, even
    // when that name matches no teacher in the combo.
    if (ModoInasistencia == Modo::Modificando && Ausente->currentText() == nombreCargado_)
        return {legajoCargado_, nombreCargado_, true, QString()};
    // A DbError from leer is not caught here; validar and modificar each catch it.
    return {0, QString(), false, nombrado.requisito.mensaje};
}

void SeccionAusencias::avisarNoValido(const QString& mensaje)
{
    L1->clear();
    L2->clear();
    Ausente->rechazar(mensaje);
}

void SeccionAusencias::buscar()
{
    Recordset rs(base());
    // With no match, the two hidden boxes are emptied and focus stays on the combo.
    const std::optional<PersonaElegida> docente = Ausente->persona(rs);
    if (!docente) {
        L1->clear();
        L2->clear();
        return;
    }
    L1->setText(docente->nombre);
    L2->setText(QString::number(docente->legajo));
    Ausente->pasarA(DTPicker1[0]);
}

void SeccionAusencias::llenarTipos()
{
    // Reloaded on every add and modify so that types added elsewhere appear; on a database error
    // the combo keeps the rows read before it.
    tInas->clear();
    try {
        Recordset rs(base());
        rs.openTable(QStringLiteral("tipoinasdoc"));
        for (; !rs.eof(); rs.moveNext())
            tInas->addItem(rs.field(QStringLiteral("causal")).toText());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    // No type is preselected, so validar refuses an untouched combo when adding; cargarPanel sets
    // the stored type afterwards.
    tInas->setCurrentIndex(-1);
    tInas->setEditText(QString());
}

void SeccionAusencias::agregar()
{
    // Cleared so a new absence does not inherit the previous teacher; dates are reset to today
    // below.
    Ausente->setEditText(QString());
    ModoInasistencia = Modo::Agregando;
    mostrarPanel();
    fijarFechas(QDate::currentDate());
    llenarTipos();
    edicion_->empezar();
    Ausente->setFocus();
}

void SeccionAusencias::modificar()
{
    Ausente->setEditText(QString());
    vista_->setCurrentIndex(1);
    ModoInasistencia = Modo::Modificando;
    // Reset before loading, so a missing selection, a deleted row or a failed load all leave
    // nothing that guardar could save over.
    CodInasistencia = 0;
    QTreeWidgetItem* fila = ListView1->currentItem();
    if (!fila) {
        informar(QStringLiteral("No existen Inasistencia para modificar"));
        return;
    }
    llenarTipos();
    try {
        // ListaReporte::id reads the id column, which consulta selects from cod.
        cargarPanel(ListaReporte::id(fila));
    } catch (const DbError& e) {
        // Half loaded, the row is not saved over.
        CodInasistencia = 0;
        MostrarErrorBase(e);
    }
}

// The loaded teacher is shown by the entry of its legajo, so the type-ahead
// can never put another teacher with a name that begins the same in its place.
void SeccionAusencias::cargarPanel(qint64 cod)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select * from InasistDocente where cod = ?"), {cod});
    // The row was deleted elsewhere: the list is reloaded and shown, and CodInasistencia stays 0
    // so a save is refused.
    if (rs.eof()) {
        informar(QStringLiteral("La Inasistencia ya no existe: fue eliminada desde otro puesto"));
        CargarInasistencias();
        mostrarLista();
        return;
    }
    mostrarPanel();
    CodInasistencia = rs.field(QStringLiteral("cod")).toLong();
    legajoCargado_ = rs.field(QStringLiteral("leg")).toLong();
    nombreCargado_ = rs.field(QStringLiteral("ApellidoyN")).toText();
    // This looks for the combo entry whose data is the legajo. When no entry has it, the stored
    // name is shown as plain text, and docenteElegido accepts that text as unchanged.
    const int entrada = Ausente->findData(legajoCargado_);
    if (entrada >= 0)
        Ausente->setCurrentIndex(entrada);
    else
        Ausente->setEditText(nombreCargado_);
    tInas->setEditText(rs.field(QStringLiteral("Tipo")).toText());
    DTPicker1[0]->setDate(rs.field(QStringLiteral("desde")).toDate());
    DTPicker1[1]->setDate(rs.field(QStringLiteral("hasta")).toDate());
    Text1->setText(rs.field(QStringLiteral("emitidopor")).toText());
    Check1->setChecked(rs.field(QStringLiteral("sinjustificar")).toBool());
    Habiles->setEditText(rs.field(QStringLiteral("habiles")).toText());
    Text2->setPlainText(rs.field(QStringLiteral("observaciones")).toText());
    // The baseline is taken from the panel as just filled, through the same leerHabiles,
    // docenteElegido and valores path a save uses, so untouched fields compare equal when
    // guardarORechazar checks them.
    QVariant habiles;
    leerHabiles(habiles);
    cargada_.cargar(rs, valores(docenteElegido(), habiles));
    edicion_->empezar();
}

void SeccionAusencias::eliminar()
{
    Ausente->setEditText(QString());
    QTreeWidgetItem* fila = ListView1->currentItem();
    if (!fila) {
        informar(QStringLiteral("No existen Registros para eliminar"));
        return;
    }
    auto texto = [this, fila](const char* campo) {
        return ListView1->valor(fila, QLatin1String(campo)).toString();
    };
    // The question shows the teacher, the type and the date range from the selected row's own
    // values.
    const QString pregunta = QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\n") + texto("ApellidoyN")
        + QLatin1Char('\n') + texto("Tipo") + QStringLiteral("\nDel  ") + texto("desdetexto")
        + QStringLiteral("  al  ") + texto("hastatexto");
    if (MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        Transaction t(base());
        // The row is deleted by the id the list row holds, whatever the panel currently shows.
        base().exec(QStringLiteral("delete from InasistDocente where cod = ?"), {ListaReporte::id(fila)});
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // The deleted row is selected again so quitarSeleccionada drops just that item, with no reload
    // of the list.
    ListView1->setCurrentItem(fila);
    ListView1->quitarSeleccionada();
    informar(QStringLiteral("El Registro se ha eliminado"));
}

void SeccionAusencias::guardar()
{
    // Modify mode with no row loaded, after a failed load or a deletion elsewhere, is refused
    // before any field check.
    if (ModoInasistencia == Modo::Modificando && CodInasistencia == 0) {
        informar(QStringLiteral("No hay ninguna Inasistencia cargada para modificar"));
        return;
    }
    Docente docente;
    QVariant habiles;
    // On false, validar or escribir has already shown why, and the panel stays open.
    if (!validar(docente, habiles) || !escribir(docente, habiles))
        return;
    CargarInasistencias();
    mostrarLista();
    Foco::trasGuardar(ListView1, {Ausente});
}

// The checks in order; the teacher is the one the combo names now, and a
// modified row whose stored text was left untouched keeps its teacher.
bool SeccionAusencias::validar(Docente& docente, QVariant& habiles)
{
    // A refused date is titled as on every other screen.
    if (!Controles::Cumple(
            {{Ausente->currentText().isEmpty(), Ausente, QStringLiteral("Debe agregar el nombre de un docente")},
             {tInas->currentText().isEmpty(), tInas, QStringLiteral("Debe agregar un Tipo de Inasistencia")}},
            QString())
        || !Controles::Cumple({CajaFecha::existenEn(DTPicker1[0]), CajaFecha::existenEn(DTPicker1[1]),
                               {DTPicker1[0]->date() > DTPicker1[1]->date(), DTPicker1[1],
                                QStringLiteral("La fecha de comienzo es mayor a la de finalización")}},
                              QStringLiteral("Atención")))
        return false;
    try {
        // The teacher is looked up only after the field checks pass, so a database error can only
        // come after them.
        docente = docenteElegido();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    if (!docente.hallado) {
        avisarNoValido(docente.rechazo);
        return false;
    }
    L1->setText(docente.nombre);
    L2->setText(QString::number(docente.legajo));
    // Working days are checked last: "3" gives 3, empty gives null, and "3.5" or "tres" are
    // refused.
    return Controles::Cumple(
        {{!leerHabiles(habiles), Habiles, QStringLiteral("Los Dias Habiles deben ser un número entero")}}, QString());
}

// Empty, or a whole number; false for any other text.
bool SeccionAusencias::leerHabiles(QVariant& habiles) const
{
    const QString dias = Habiles->currentText().trimmed();
    // A refused text still leaves habiles holding the 0 that toInt returns, but validar then stops
    // the save.
    habiles = QVariant();
    if (dias.isEmpty())
        return true;
    bool esNumero = false;
    habiles = dias.toInt(&esNumero);
    return esNumero;
}

Valores SeccionAusencias::valores(const Docente& docente, const QVariant& habiles) const
{
    // Keys are InasistDocente column names. sinjustificar is stored as 1 or 0, and habiles is null
    // when the box is empty. The same map serves as the baseline in cargarPanel and as the values
    // to write.
    return {{QStringLiteral("leg"), docente.legajo},
            {QStringLiteral("ApellidoyN"), docente.nombre},
            {QStringLiteral("Tipo"), tInas->currentText()},
            {QStringLiteral("desde"), DTPicker1[0]->date()},
            {QStringLiteral("hasta"), DTPicker1[1]->date()},
            {QStringLiteral("emitidopor"), Text1->text()},
            {QStringLiteral("sinjustificar"), Check1->isChecked() ? 1 : 0},
            {QStringLiteral("habiles"), habiles},
            {QStringLiteral("observaciones"), Text2->toPlainText()}};
}

// False when nothing was written (the message already shown).
bool SeccionAusencias::escribir(const Docente& docente, const QVariant& habiles)
{
    QString rechazo;
    try {
        if (ModoInasistencia == Modo::Agregando) {
            // An insert writes every field; only a modification goes through cargada_.
            Fila::agregar(base(), Tabla, valores(docente, habiles));
            informar(QStringLiteral("La Inasistencia ha sido Creada satisfactoriamente"));
            return true;
        }
        // Only the fields changed here are written; one another PC changed
        // too is named instead.
        rechazo = cargada_.guardarORechazar(base(), CodInasistencia, valores(docente, habiles), nombreCargado_,
                                            leyenda, YaNoExiste);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    // The row is gone: CodInasistencia is reset so a second save is refused, and the list is
    // reloaded and shown.
    if (rechazo == YaNoExiste) {
        CodInasistencia = 0;
        informar(rechazo);
        CargarInasistencias();
        mostrarLista();
        return false;
    }
    // Told once the transaction is over, so no other PC waits on the message.
    if (!rechazo.isEmpty()) {
        // On a conflict the panel stays open with the values typed.
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
        return false;
    }
    // The list is reloaded here; guardar then switches back to it.
    CargarInasistencias();
    informar(QStringLiteral("La Inasistencia ha sido Modificada satisfactoriamente"));
    return true;
}
