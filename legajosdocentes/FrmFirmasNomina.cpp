/*
 * The roster half of the signature-book screen. It builds the button row, the line editor and the
 * leave panel, and it fills the roster and leave lists from the firmas table for the book the bar
 * shows. It also writes adds, edits, removals, passes to leave and restores. Each write runs in
 * one transaction together with the Orden changes OrdenNomina returns for the book's other lines.
 * Edits and leaves are checked against the row as loaded into a RegistroCargado, so another PC's
 * change is refused rather than overwritten. A panel keeps the book it was opened for, and the
 * book box stays disabled while the panel is open.
 */
#include "legajosdocentes/FrmFirmas.h"

#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "legajosdocentes/BuscaDocente.h"
#include "legajosdocentes/Firmas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Firmas;

namespace {

const QString SinTitulo = QStringLiteral("");
const QString ConSueldo = QStringLiteral("Licencia C/Sueldo");
// The six day columns of firmas, Monday to Saturday. The same names serve as SQL column names and
// aliases, as list keys and as the order of the Check2 boxes.
const QStringList Dias = {QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mie"),
                          QStringLiteral("jue"), QStringLiteral("vie"), QStringLiteral("sab")};

// The keys follow the aliases of CargarNomina's select, the id column has width 0, and
// quitarDeLibro reads cells by position (2 is Docente, 3 is Cargo), so reordering these breaks
// that message.
QList<ListaReporte::Columna> columnasNomina()
{
    QList<ListaReporte::Columna> c{{QStringLiteral("Id"), 0, Qt::AlignLeft, QStringLiteral("id")},
                                   {QStringLiteral("Ord."), 40, Qt::AlignLeft, QStringLiteral("Orden")},
                                   {QStringLiteral("Docente"), 250, Qt::AlignLeft, QStringLiteral("docente")},
                                   {QStringLiteral("Cargo"), 80, Qt::AlignCenter, QStringLiteral("cargo")},
                                   {QStringLiteral("Asignat"), 150, Qt::AlignLeft, QStringLiteral("asignatura")},
                                   {QStringLiteral("Hs"), 40, Qt::AlignCenter, QStringLiteral("horas")}};
    const QStringList titulos = {QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mie"),
                                 QStringLiteral("Jue"), QStringLiteral("Vie"), QStringLiteral("Sab")};
    for (int i = 0; i < 6; ++i)
        c << ListaReporte::Columna{titulos.at(i), 38, Qt::AlignCenter, Dias.at(i)};
    return c;
}

// The keys follow CargarLicencias' aliases: ord is a computed position, and the four dates arrive
// already formatted by fechaCorta.
QList<ListaReporte::Columna> columnasLicencias()
{
    return {{QStringLiteral("id"), 0, Qt::AlignLeft, QStringLiteral("id")},
            {QStringLiteral("Ord"), 40, Qt::AlignLeft, QStringLiteral("ord")},
            {QStringLiteral("Docente"), 200, Qt::AlignLeft, QStringLiteral("docente")},
            {QStringLiteral("Lic C/Suel De"), 95, Qt::AlignLeft, QStringLiteral("csde")},
            {QStringLiteral("Lic C/Suel A"), 95, Qt::AlignLeft, QStringLiteral("csa")},
            {QStringLiteral("Lic S/Suel De"), 95, Qt::AlignLeft, QStringLiteral("ssde")},
            {QStringLiteral("Lic.S/Suel A"), 95, Qt::AlignLeft, QStringLiteral("ssa")},
            {QStringLiteral("Motivo"), 200, Qt::AlignLeft, QStringLiteral("motivo")}};
}

// An SQLite expression that formats a stored date, e.g. fechaCorta("licCSdesde") gives
// strftime('%d/%m/%Y', licCSdesde); a null date stays null, so its cell shows empty.
QString fechaCorta(const QString& columna)
{
    return QStringLiteral("strftime('%d/%m/%Y', %1)").arg(columna);
}

// The selected row of a list the buttons act on; null, after telling the
// user, when the list is empty or nothing is selected.
QTreeWidgetItem* filaElegida(const ListaReporte* lista, const QString& siVacia)
{
    // An empty list is reported first, so the user is not also asked to select a row that cannot
    // exist.
    if (lista->vacia()) {
        MsgBox(siVacia, QMessageBox::Information, QMessageBox::Ok, SinTitulo);
        return nullptr;
    }
    QTreeWidgetItem* fila = lista->seleccionada();
    if (!fila)
        MsgBox(QStringLiteral("Debe seleccionar un docente de la lista"), QMessageBox::Information, QMessageBox::Ok,
               SinTitulo);
    return fila;
}

// Thrown when the edited line is gone before the write, and also handed to guardarORechazar for
// the same case found during the save; either way nothing is committed.
const QString LineaQueNoExiste =
    QStringLiteral("Otra terminal quitó del libro la línea que se estaba modificando; no se ha guardado.");
const QString LineaElegidaQuitada =
    QStringLiteral("Otra terminal quitó del libro la línea elegida; no se ha guardado.");

// Each column of a roster line by the caption of the box that shows it.
QString leyendaLinea(const QString& columna)
{
    static const QHash<QString, QString> leyendas{
        {QStringLiteral("Orden"), QStringLiteral("Ord")},        {QStringLiteral("docente"), QStringLiteral("Docente")},
        {QStringLiteral("Legajo"), QStringLiteral("Legajo")},    {QStringLiteral("cargo"), QStringLiteral("Carg/Func.")},
        {QStringLiteral("asignatura"), QStringLiteral("Asignat.")}, {QStringLiteral("horas"), QStringLiteral("Hs.")},
        {QStringLiteral("lun"), QStringLiteral("Lun")},          {QStringLiteral("mar"), QStringLiteral("Mar")},
        {QStringLiteral("mie"), QStringLiteral("Mie")},          {QStringLiteral("jue"), QStringLiteral("Jue")},
        {QStringLiteral("vie"), QStringLiteral("Vie")},          {QStringLiteral("sab"), QStringLiteral("Sab")}};
    // A column with no caption is named as itself, e.g. "lic" stays "lic".
    return leyendas.value(columna, columna);
}

// The leave columns a line carries; pasarALicencia snapshots exactly these, so a leave save
// compares only them.
const QStringList ColumnasLicencia{QStringLiteral("lic"),        QStringLiteral("licCSdesde"),
                                   QStringLiteral("licCShasta"), QStringLiteral("licSSdesde"),
                                   QStringLiteral("licSShasta"), QStringLiteral("motivo")};

// Captions for a leave refusal: both "licCSdesde" and "licSSdesde" read "Desde", and any column
// not matched, such as "lic", reads "Tipo de Licencia".
QString leyendaLicencia(const QString& columna)
{
    if (columna.endsWith(QLatin1String("desde")))
        return QStringLiteral("Desde");
    if (columna.endsWith(QLatin1String("hasta")))
        return QStringLiteral("Hasta");
    if (columna == QLatin1String("motivo"))
        return QStringLiteral("Motivo");
    return QStringLiteral("Tipo de Licencia");
}

// A whole number that fits the order column, or nothing.
std::optional<int> ordenEscrito(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // Spaces are trimmed, so " 5 " gives 5; empty, "5.0" or "abc" fail toInt, and "40000" fails
    // the signed 16-bit range check.
    if (!ok || n < -32768 || n > 32767)
        return std::nullopt;
    return n;
}

}

// Both panels start hidden; opening either hides the button row, and saving or cancelling brings
// it back.
QWidget* FrmFirmas::construirNomina()
{
    auto* nomina = new QWidget(this);
    auto* v = new QVBoxLayout(nomina);
    v->setContentsMargins(0, 0, 0, 0);

    botonesNomina_ = new QWidget(nomina);
    auto* botones = new QHBoxLayout(botonesNomina_);
    botones->setContentsMargins(0, 0, 0, 0);
    AgregarDoc = Controles::boton(botonesNomina_, QStringLiteral("AgregarDoc"), QStringLiteral("Agregar Legajo"));
    ModificaDoc = Controles::boton(botonesNomina_, QStringLiteral("ModificaDoc"), QStringLiteral("Modificar Legajo"));
    SacardeLibro = Controles::boton(botonesNomina_, QStringLiteral("SacardeLibro"), QStringLiteral("Quitar de Libro"));
    PasaLicen = Controles::boton(botonesNomina_, QStringLiteral("PasaLicen"), QStringLiteral("Pasar Legajo a Licencia"));
    RestablecerLeg = Controles::boton(botonesNomina_, QStringLiteral("RestablecerLeg"),
                                      QStringLiteral("Restablecer de Licencia a Libro"));
    for (QPushButton* b : {AgregarDoc, ModificaDoc, SacardeLibro, PasaLicen, RestablecerLeg})
        botones->addWidget(b);
    botones->addStretch(1);
    v->addWidget(botonesNomina_);
    v->addWidget(construirEditor());
    v->addWidget(construirPanelLicencia());

    // A hidden box outside the layout, shared by both panels: the editor keeps the chosen
    // teacher's Legajo there and the leave panel the chosen line's id.
    Text4 = Controles::caja(this, QStringLiteral("Text4"));
    Text4->hide();

    v->addWidget(new QLabel(QStringLiteral("Nómina del Personal:"), nomina));
    ListFirmas = new ListaReporte(QStringLiteral("ListFirmas"), columnasNomina(), nomina);
    // The roster gets three parts of the spare height for each part the leave list gets.
    v->addWidget(ListFirmas, 3);
    v->addWidget(new QLabel(QStringLiteral("Licencias del Mes:"), nomina));
    ListObserv = new ListaReporte(QStringLiteral("ListObserv"), columnasLicencias(), nomina);
    v->addWidget(ListObserv, 1);

    Controles::conTecla(AgregarDoc, Iconos::Nuevo);
    Controles::conTecla(ModificaDoc, Iconos::Modificar);
    Controles::conTecla(SacardeLibro, Iconos::Eliminar);
    Guardia::alPulsar(AgregarDoc, this, conAviso(this, &FrmFirmas::agregarDocente));
    Guardia::alPulsar(ModificaDoc, this, conAviso(this, &FrmFirmas::modificarDocente));
    Guardia::alPulsar(SacardeLibro, this, conAviso(this, &FrmFirmas::quitarDeLibro));
    Guardia::alPulsar(PasaLicen, this, conAviso(this, &FrmFirmas::pasarALicencia));
    Guardia::alPulsar(RestablecerLeg, this, conAviso(this, &FrmFirmas::restablecerLinea));
    return nomina;
}

QWidget* FrmFirmas::construirEditor()
{
    FAgregar = new QGroupBox(QStringLiteral("Agregar"), this);
    FAgregar->setObjectName(QStringLiteral("FAgregar"));
    // Text3 is split between the panels: 0 to 4 belong to this editor (order, teacher, post,
    // subject, hours) and 5 to 8 to the leave panel.
    for (int i = 0; i <= 4; ++i)
        Text3[i] = Controles::caja(FAgregar, QStringLiteral("Text3(%1)").arg(i));
    Text3[0]->setMaximumWidth(60);
    // The teacher's name can only come from the BuscaDocente chooser, which also sets Text4's
    // Legajo, so name and Legajo stay paired.
    Text3[1]->setReadOnly(true);
    Command4 = Controles::boton(FAgregar, QStringLiteral("Command4"), QStringLiteral("Docente"));
    Command5[0] = Controles::boton(FAgregar, QStringLiteral("Command5(0)"), QStringLiteral("Agrega"));
    Command5[1] = Controles::boton(FAgregar, QStringLiteral("Command5(1)"), QStringLiteral("Cancela"));
    edicionLinea_ = new EdicionEnPanel(FAgregar, Command5[0], Command5[1], QStringLiteral("el docente del libro"));

    auto* rejilla = new QGridLayout(FAgregar);
    rejilla->addWidget(new QLabel(QStringLiteral("Ord"), FAgregar), 0, 0);
    rejilla->addWidget(Text3[0], 1, 0);
    auto* buscar = new QHBoxLayout;
    buscar->addWidget(Command4);
    buscar->addWidget(new QLabel(QStringLiteral("<--(Buscar)"), FAgregar));
    buscar->addStretch(1);
    rejilla->addLayout(buscar, 0, 1);
    rejilla->addWidget(Text3[1], 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Carg/Func."), FAgregar), 0, 2);
    rejilla->addWidget(Text3[2], 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("*Asignat."), FAgregar), 0, 3);
    rejilla->addWidget(Text3[3], 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("*Hs."), FAgregar), 0, 4);
    rejilla->addWidget(Text3[4], 1, 4);
    Text3[4]->setMaximumWidth(50);

    auto* dias = new QGroupBox(QStringLiteral("Dias que Concurre"), FAgregar);
    auto* filaDias = new QHBoxLayout(dias);
    const char* letras[] = {"L", "M", "M", "J", "V", "S"};
    for (int i = 0; i < 6; ++i) {
        Check2[i] = new QCheckBox(QLatin1String(letras[i]), dias);
        Check2[i]->setObjectName(QStringLiteral("Check2(%1)").arg(i));
        filaDias->addWidget(Check2[i]);
    }
    rejilla->addWidget(dias, 2, 0, 1, 3);
    auto* guardar = new QHBoxLayout;
    guardar->addStretch(1);
    guardar->addWidget(Command5[0]);
    guardar->addWidget(Command5[1]);
    rejilla->addLayout(guardar, 2, 3, 1, 2, Qt::AlignBottom);
    rejilla->setColumnStretch(1, 3);
    rejilla->setColumnStretch(2, 1);
    rejilla->setColumnStretch(3, 2);
    // Tab goes through the boxes in the order they are read, top to bottom
    // and left to right, the days before the buttons.
    QList<QWidget*> orden{Text3[0], Command4, Text3[1], Text3[2], Text3[3], Text3[4]};
    for (QCheckBox* c : Check2)
        orden << c;
    orden << Command5[0] << Command5[1];
    Foco::enOrden(orden);
    FAgregar->hide();

    Guardia::alPulsar(Command4, this, conAviso(this, &FrmFirmas::elegirDocente));
    Guardia::alPulsar(Command5[0], this, conAviso(this, &FrmFirmas::guardarLinea));
    // Cancel writes nothing; focus goes back to the button that opened the editor, chosen by
    // ModoAgregar.
    Guardia::alPulsar(Command5[1], this, [this] {
        FAgregar->hide();
        MostrarBotonesNomina();
        Foco::trasCancelar(ModoAgregar ? AgregarDoc : ModificaDoc, ListFirmas);
    });
    return FAgregar;
}

// The chosen teacher fills the line; the cursor goes on to its next box.
void FrmFirmas::elegirDocente()
{
    // With no chooser nothing opens and the boxes keep their contents; only the elegida signal
    // changes them, so closing without a choice also leaves them as they were.
    auto* chooser = Pantallas::nueva<BuscaDocente>();
    if (!chooser)
        return;
    connect(chooser, &BuscaDocente::elegida, this, [this](const PersonaElegida& docente) {
        Text3[1]->setText(docente.nombre);
        Text4->setText(QString::number(docente.legajo));
        Text3[2]->setFocus();
    });
    Pantallas::mostrarModal(chooser);
}

QWidget* FrmFirmas::construirPanelLicencia()
{
    FLicen = new QGroupBox(this);
    FLicen->setObjectName(QStringLiteral("FLicen"));
    // Boxes 5 to 7 show the chosen line's teacher, post and subject and cannot be typed into; 8 is
    // the reason, which the user writes.
    for (int i = 5; i <= 8; ++i)
        Text3[i] = Controles::caja(FLicen, QStringLiteral("Text3(%1)").arg(i));
    for (int i = 5; i <= 7; ++i)
        Text3[i]->setReadOnly(true);
    ComboLincenc =
        Controles::combo(FLicen, QStringLiteral("ComboLincenc"), {ConSueldo, QStringLiteral("Licencia S/Sueldo")});
    ComboLincenc->setEditText(ConSueldo);
    DTPicker1 = new CajaFecha(FLicen);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setAccessibleName(QStringLiteral("Desde"));
    DTPicker2 = new CajaFecha(FLicen);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    DTPicker2->setAccessibleName(QStringLiteral("Hasta"));
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    ComLic[0] = Controles::boton(FLicen, QStringLiteral("ComLic(0)"), QStringLiteral("Agrega"));
    ComLic[1] = Controles::boton(FLicen, QStringLiteral("ComLic(1)"), QStringLiteral("Cancela"));
    edicionLicencia_ = new EdicionEnPanel(FLicen, ComLic[0], ComLic[1], QStringLiteral("la licencia"));

    auto* rejilla = new QGridLayout(FLicen);
    rejilla->addWidget(new QLabel(QStringLiteral("Legajo"), FLicen), 0, 0);
    rejilla->addWidget(Text3[5], 0, 1, 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Asign."), FLicen), 1, 0);
    rejilla->addWidget(Text3[6], 1, 1);
    rejilla->addWidget(Text3[7], 1, 2, 1, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("Tipo de Licencia"), FLicen), 0, 4);
    rejilla->addWidget(ComboLincenc, 0, 5, 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Desde:"), FLicen), 1, 4);
    rejilla->addWidget(DTPicker1, 1, 5);
    rejilla->addWidget(new QLabel(QStringLiteral("Hasta:"), FLicen), 1, 6);
    rejilla->addWidget(DTPicker2, 1, 7);
    rejilla->addWidget(new QLabel(QStringLiteral("Motivo:"), FLicen), 2, 0);
    rejilla->addWidget(Text3[8], 2, 1, 1, 5);
    rejilla->addWidget(ComLic[0], 2, 6);
    rejilla->addWidget(ComLic[1], 2, 7);
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(2, 1);
    FLicen->hide();

    Guardia::alPulsar(ComLic[0], this, conAviso(this, &FrmFirmas::agregarLicencia));
    // Cancel writes nothing and leaves the line on the roster.
    Guardia::alPulsar(ComLic[1], this, [this] {
        FLicen->hide();
        MostrarBotonesNomina();
        Foco::trasCancelar(PasaLicen, ListFirmas);
    });
    return FLicen;
}

void FrmFirmas::CargarNomina()
{
    // The book is whatever number the box text holds (non-numeric text gives 0), and LibroActual
    // is set here as a side effect that libroDeLaLista and quitarDeLibro rely on.
    LibroActual = Combo1->currentText().trimmed().toInt();
    QString dias;
    for (const QString& d : Dias)
        dias += QStringLiteral(", case when %1 then 'X' else '' end as %1").arg(d);
    Recordset rs(base());
    // Legajo below LimiteLegajo leaves out the book's header row, whose Legajo lies above it (see
    // agregarDocente); coalesce counts a null lic as not on leave; id breaks ties between equal
    // orders.
    rs.openQuery(QStringLiteral("select id, Orden, docente, cargo, asignatura, horas%1 from firmas "
                                "where LF = ? and Legajo < ? and not coalesce(lic, 0) order by Orden, id")
                     .arg(dias),
                 {LibroActual, LimiteLegajo});
    ListFirmas->llenar(rs);
}

QList<OrdenNomina::Linea> FrmFirmas::nomina(int libro) const
{
    Recordset rs(base());
    // Same filter and order as CargarNomina, so OrdenNomina sees the lines the roster shows;
    // called inside a transaction, it reads the book as it stands within that transaction.
    rs.openQuery(QStringLiteral("select id, Orden from firmas where LF = ? and Legajo < ? and not coalesce(lic, 0) "
                                "order by Orden, id"),
                 {libro, LimiteLegajo});
    QList<OrdenNomina::Linea> lineas;
    for (; !rs.eof(); rs.moveNext())
        lineas << OrdenNomina::Linea{rs.field(0).toLong(), rs.field(1).toInt()};
    return lineas;
}

void FrmFirmas::aplicarOrdenes(const QList<OrdenNomina::Linea>& cambios)
{
    // Only the Orden column of each returned line is written; an empty list writes nothing.
    for (const OrdenNomina::Linea& l : cambios)
        Fila::modificar(base(), TablaFirmas, l.id, {{QStringLiteral("Orden"), l.orden}});
}

void FrmFirmas::CalcularOrden()
{
    // Counted on the editor's book, not on the bar's, and written to the order box only when
    // adding; an edit uses it only to refresh OrdenSiguiente.
    OrdenSiguiente = OrdenNomina::CalcularOrden(nomina(libroEditor_));
    if (ModoAgregar)
        Text3[0]->setText(QString::number(OrdenSiguiente));
}

// While a line is open the book stays the one the lists show: the book box
// takes no other number until the line is saved or cancelled.
void FrmFirmas::MostrarEditor()
{
    botonesNomina_->hide();
    FLicen->hide();
    FAgregar->show();
    Combo1->setEnabled(false);
}

void FrmFirmas::MostrarBotonesNomina()
{
    botonesNomina_->show();
    // The book box follows AgregarDoc, so while the roster buttons are disabled the box stays
    // disabled after a panel closes.
    Combo1->setEnabled(AgregarDoc->isEnabled());
}

void FrmFirmas::agregarDocente()
{
    const auto sinLibro = [this] {
        MsgBox(QStringLiteral("Debe Cargar y Guardar un Libro para Cargar Docente"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        Text1->setFocus();
    };
    // A check on the screen first, before libroDeLaBarra and the database are consulted.
    if (Text1->text().isEmpty() || Combo1->count() == 0) {
        sinLibro();
        return;
    }
    if (!libroDeLaBarra())
        return;
    Recordset cabecera(base());
    // The book's header row (Legajo above LimiteLegajo) holds its name; with no such row the book
    // has not been saved, and a line cannot be added to it.
    cabecera.openQuery(QStringLiteral("select NombreLibro from firmas where LF = ? and Legajo > ?"),
                       {LibroActual, LimiteLegajo});
    if (cabecera.eof()) {
        sinLibro();
        return;
    }
    // The book number and name are fixed here, so the save goes to this book even if the bar shows
    // another one by then.
    libroEditor_ = LibroActual;
    nombreEditor_ = cabecera.field(0).toText();
    // Zero marks that no stored line is open.
    idEditado_ = 0;
    ModoAgregar = true;
    MostrarEditor();
    Text4->clear();
    for (int i = 0; i <= 4; ++i)
        Text3[i]->clear();
    for (QCheckBox* c : Check2)
        c->setChecked(false);
    Command5[0]->setText(QStringLiteral("Agrega"));
    // Must follow the ModoAgregar and libroEditor_ assignments: CalcularOrden fills the order box
    // only when adding, and counts the editor's book.
    CalcularOrden();
    Command4->setFocus();
    OcultarVistasPrevias();
    edicionLinea_->empezar();
}

// A line of the list shown: a number typed into the bar that names another
// book shows that book's list instead, for the line to be chosen there.
bool FrmFirmas::libroDeLaLista()
{
    // E.g. the list shows book 3 and 5 is typed in the bar: if libroDeLaBarra moves LibroActual to
    // 5 this returns false, and the action stops without touching book 3's selection.
    const int mostrado = LibroActual;
    return libroDeLaBarra() && LibroActual == mostrado;
}

void FrmFirmas::modificarDocente()
{
    if (!libroDeLaLista())
        return;
    QTreeWidgetItem* fila = filaElegida(ListFirmas, QStringLiteral("No existen Docentes para modificar"));
    if (!fila)
        return;
    Recordset rs(base());
    // The line was removed after the list was filled; the list is reloaded so it no longer offers
    // it.
    if (!Fila::abrir(rs, TablaFirmas, ListaReporte::id(fila))) {
        MsgBox(QStringLiteral("El docente elegido ya no está en el libro"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        CargarNomina();
        return;
    }
    ModoAgregar = false;
    Text4->clear();
    for (int i = 0; i <= 4; ++i)
        Text3[i]->clear();
    // Book and name come from the stored row, not from the bar, and valoresLinea writes them back
    // unchanged.
    libroEditor_ = rs.field(QStringLiteral("LF")).toInt();
    nombreEditor_ = rs.field(QStringLiteral("NombreLibro")).toText();
    idEditado_ = rs.field(QStringLiteral("id")).toLong();
    Command5[0]->setText(QStringLiteral("Modif."));
    MostrarEditor();
    Text3[0]->setText(rs.field(QStringLiteral("Orden")).toText());
    Text3[1]->setText(rs.field(QStringLiteral("docente")).toText());
    Text3[2]->setText(rs.field(QStringLiteral("cargo")).toText());
    Text3[3]->setText(rs.field(QStringLiteral("asignatura")).toText());
    Text3[4]->setText(rs.field(QStringLiteral("horas")).toText());
    Text4->setText(rs.field(QStringLiteral("Legajo")).toText());
    for (int i = 0; i < 6; ++i)
        Check2[i]->setChecked(rs.field(Dias.at(i)).toBool());
    // OrdenOriginal lets modificarLinea tell whether the order was changed; with the same number
    // no other line is renumbered.
    OrdenSiguiente = rs.field(QStringLiteral("Orden")).toInt();
    OrdenOriginal = OrdenSiguiente;
    // The name as loaded, which a refusal message uses to say which line another PC changed.
    docenteEditado_ = Text3[1]->text();
    // Taken after the boxes are filled, because valoresLinea reads them; the snapshot then has the
    // same columns a save writes.
    lineaCargada_.cargar(rs, valoresLinea(OrdenOriginal));
    OcultarVistasPrevias();
    edicionLinea_->empezar();
}

// The editor's line as a save writes it, into the book the editor was opened
// for.
Valores FrmFirmas::valoresLinea(int orden) const
{
    // An empty Legajo box gives 0; the day boxes are stored as booleans, one per column of Dias.
    Valores v{{QStringLiteral("LF"), libroEditor_},
              {QStringLiteral("NombreLibro"), nombreEditor_},
              {QStringLiteral("Legajo"), Text4->text().toLongLong()},
              {QStringLiteral("Orden"), orden},
              {QStringLiteral("docente"), Text3[1]->text()},
              {QStringLiteral("cargo"), Text3[2]->text()},
              {QStringLiteral("asignatura"), Text3[3]->text()},
              {QStringLiteral("horas"), Text3[4]->text()}};
    for (int i = 0; i < 6; ++i)
        v << qMakePair(Dias.at(i), QVariant(Check2[i]->isChecked()));
    return v;
}

void FrmFirmas::agregarLinea(int orden)
{
    Valores v = valoresLinea(orden);
    // A new line starts explicitly off leave, so the roster's filter shows it at once.
    v << qMakePair(QStringLiteral("lic"), QVariant(false));
    Fila::agregar(base(), TablaFirmas, v);
}

// The open line's changes on this PC, and the other lines renumbered when its
// order changed; the refusal to tell, or empty when written.
QString FrmFirmas::modificarLinea(int orden)
{
    // Thrown rather than returned: guardarLinea catches it, shows it and leaves the transaction
    // uncommitted.
    if (!lineaCargada_.existe(base(), idEditado_))
        throw DbError::delPrograma(LineaQueNoExiste);
    // The next free order is counted again inside the transaction, so lines another PC added since
    // the editor opened are included before OrdenGuardado settles the order.
    if (orden != OrdenOriginal) {
        CalcularOrden();
        OrdenNuevo = OrdenNomina::OrdenGuardado(orden, OrdenSiguiente);
        orden = OrdenNuevo;
    }
    const QString rechazo = lineaCargada_.guardarORechazar(base(), idEditado_, valoresLinea(orden), docenteEditado_,
                                                           leyendaLinea, LineaQueNoExiste);
    // Other lines are moved only when this line was written and its order changed, and they are
    // counted after that write, with the edited line's id and its new order.
    if (rechazo.isEmpty() && orden != OrdenOriginal)
        aplicarOrdenes(OrdenNomina::RenumerarNomina(nomina(libroEditor_), idEditado_, orden));
    return rechazo;
}

void FrmFirmas::guardarLinea()
{
    if (Text3[1]->text().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un docente para agregar"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        Command4->setFocus();
        return;
    }
    // The order is checked before the transaction, so a bad number touches nothing.
    const std::optional<int> t = ordenEscrito(Text3[0]->text());
    if (!t) {
        MsgBox(QStringLiteral("Debe agregar un dato numérico de Orden."), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        Text3[0]->setFocus();
        return;
    }
    QString rechazo;
    try {
        Transaction transaccion(base());
        if (!ModoAgregar) {
            rechazo = modificarLinea(*t);
        } else {
            // The roster as it is inside the write: another PC may have added
            // a line since the panel opened.
            const QList<OrdenNomina::Linea> lineas = nomina(libroEditor_);
            const int siguiente = OrdenNomina::CalcularOrden(lineas);
            // The existing lines are shifted before the new line is inserted at the order
            // OrdenGuardado gives, both inside the same transaction.
            aplicarOrdenes(OrdenNomina::DesplazarOrdenes(lineas, *t, siguiente));
            agregarLinea(OrdenNomina::OrdenGuardado(*t, siguiente));
        }
        // A refusal leaves the transaction uncommitted, so the renumbering done before it is not
        // kept either.
        if (rechazo.isEmpty())
            transaccion.commit();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // Told once the transaction is over, so no other PC waits on the message.
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    // ModoAgregar is still the mode the save ran in, so the message and the lists reloaded below
    // match it.
    MsgBox(ModoAgregar ? QStringLiteral("Se ha agregado el Docente al Libro")
                       : QStringLiteral("Se ha modificado el Docente del Libro"),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
    FAgregar->hide();
    MostrarBotonesNomina();
    ActualizarTrasGuardar(
        [this] {
            CargarNomina();
            // The leave list is reloaded only after an edit.
            if (!ModoAgregar)
                CargarLicencias();
        },
        ListasDelLibro);
    Foco::trasGuardar(ListFirmas, {});
}

void FrmFirmas::quitarDeLibro()
{
    if (!libroDeLaLista())
        return;
    QTreeWidgetItem* fila = filaElegida(ListFirmas, QStringLiteral("No existen Docentes para quitar"));
    if (!fila)
        return;
    const QString pregunta = QStringLiteral("¿ESTA SEGURO DE ELIMINAR EL DOCENTE DEL LIBRO?\n\nN° %1 - %2")
                                 .arg(fila->text(2), fila->text(3));
    // Any answer but Yes cancels before anything is written.
    if (MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        Transaction transaccion(base());
        Fila::eliminar(base(), TablaFirmas, ListaReporte::id(fila));
        // The book is LibroActual, which libroDeLaLista has just checked is the listed book; the
        // remaining lines are renumbered within the deletion's transaction, with 0 since no line
        // is held aside.
        aplicarOrdenes(OrdenNomina::RenumerarNomina(nomina(LibroActual), 0));
        transaccion.commit();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    ActualizarTrasGuardar([this] { CargarNomina(); }, ListasDelLibro);
    MsgBox(QStringLiteral("El Docente se ha eliminado"), QMessageBox::Information, QMessageBox::Ok, SinTitulo);
    OcultarVistasPrevias();
}

void FrmFirmas::CargarLicencias()
{
    LibroActual = Combo1->currentText().trimmed().toInt();
    Recordset rs(base());
    // ord numbers the lines on leave 1, 2, 3… by Orden then id, e.g. stored orders 4 and 9 show as
    // 1 and 2; the same header-row and leave filters as the roster apply, but inverted for lic.
    rs.openQuery(QStringLiteral("select id, row_number() over (order by Orden, id) as ord, docente, %1 as csde, "
                                "%2 as csa, %3 as ssde, %4 as ssa, motivo from firmas "
                                "where LF = ? and Legajo < ? and coalesce(lic, 0) order by Orden, id")
                     .arg(fechaCorta(QStringLiteral("licCSdesde")), fechaCorta(QStringLiteral("licCShasta")),
                          fechaCorta(QStringLiteral("licSSdesde")), fechaCorta(QStringLiteral("licSShasta"))),
                 {LibroActual, LimiteLegajo});
    ListObserv->llenar(rs);
}

void FrmFirmas::MostrarPanelLicencia()
{
    botonesNomina_->hide();
    FAgregar->hide();
    FLicen->show();
    Combo1->setEnabled(false);
}

void FrmFirmas::pasarALicencia()
{
    if (!libroDeLaLista())
        return;
    QTreeWidgetItem* fila = filaElegida(ListFirmas, QStringLiteral("No existen Docentes para pasar a Licencia"));
    if (!fila)
        return;
    Text4->clear();
    for (int i = 5; i <= 7; ++i)
        Text3[i]->clear();
    Recordset rs(base());
    // The line was removed meanwhile; the list is reloaded and no panel opens.
    if (!Fila::abrir(rs, TablaFirmas, ListaReporte::id(fila))) {
        CargarNomina();
        return;
    }
    MostrarPanelLicencia();
    Text3[5]->setText(rs.field(QStringLiteral("docente")).toText());
    Text3[6]->setText(rs.field(QStringLiteral("cargo")).toText());
    Text3[7]->setText(rs.field(QStringLiteral("asignatura")).toText());
    // The line's id, which agregarLicencia reads back from this hidden box.
    Text4->setText(rs.field(QStringLiteral("id")).toText());
    // The leave starts from the line's own stored state, whatever the panel
    // still shows from before.
    Valores antes;
    for (const QString& c : ColumnasLicencia)
        antes << qMakePair(c, rs.field(c).value());
    // The snapshot holds the raw stored values of the leave columns, which guardarORechazar
    // compares against when saving.
    licenciaCargada_.cargar(rs, antes);
    OcultarVistasPrevias();
    edicionLicencia_->empezar();
}

// The kind typed is read as the list's entry it names, so the dates go to
// that kind's columns.
void FrmFirmas::agregarLicencia()
{
    const Controles::Requisito tipo =
        CajaDeLista::leer(ComboLincenc, QStringLiteral("Tipo de Licencia"),
                          QStringLiteral("Debe elegir el tipo de licencia de la lista"))
            .requisito;
    // Both the kind and the two dates must pass before the reason is checked.
    if (!Controles::Cumple({tipo, CajaFecha::existenEn(FLicen)}, Atencion))
        return;
    if (Text3[8]->text().isEmpty()) {
        MsgBox(QStringLiteral("Debe cargar el motivo de la licencia"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        Text3[8]->setFocus();
        return;
    }
    QString rechazo;
    try {
        Transaction transaccion(base());
        // The line is the one pasarALicencia loaded, by the id left in Text4.
        rechazo = escribirLicencia(Text4->text().toLongLong());
        if (rechazo.isEmpty())
            transaccion.commit();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // Told once the transaction is over, so no other PC waits on the message.
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    FLicen->hide();
    MostrarBotonesNomina();
    ActualizarTrasGuardar(
        [this] {
            CargarNomina();
            CargarLicencias();
        },
        ListasDelLibro);
    Foco::trasGuardar(ListObserv, {});
}

// The line on leave, unless another PC gave it other leave data since it was
// chosen, and the roster renumbered; the refusal to tell, or empty.
QString FrmFirmas::escribirLicencia(qint64 id)
{
    Recordset rs(base());
    if (!Fila::abrir(rs, TablaFirmas, id))
        throw DbError::delPrograma(LineaElegidaQuitada);
    // The book comes from the stored row, so the renumbering below targets the line's own book
    // whatever the bar shows.
    const int libro = rs.field(QStringLiteral("LF")).toInt();
    // The dates go either to the C/Sueldo columns or, for the other kind, to the S/Sueldo ones;
    // the other kind's columns keep their values.
    const bool conSueldo = ComboLincenc->currentText() == ConSueldo;
    const Valores licencia{
        {QStringLiteral("lic"), true},
        {conSueldo ? QStringLiteral("licCSdesde") : QStringLiteral("licSSdesde"), DTPicker1->date()},
        {conSueldo ? QStringLiteral("licCShasta") : QStringLiteral("licSShasta"), DTPicker2->date()},
        {QStringLiteral("motivo"), Text3[8]->text()}};
    const QString rechazo =
        licenciaCargada_.guardarORechazar(base(), id, licencia, Text3[5]->text(), leyendaLicencia, LineaElegidaQuitada);
    // Runs after the write, so the line now counts as on leave and nomina no longer lists it among
    // the lines being renumbered.
    if (rechazo.isEmpty())
        aplicarOrdenes(OrdenNomina::RenumerarNomina(nomina(libro), id));
    return rechazo;
}

void FrmFirmas::restablecerLinea()
{
    if (!libroDeLaLista())
        return;
    QTreeWidgetItem* fila =
        filaElegida(ListObserv, QStringLiteral("No existen Docentes en Licencia para pasar a Firmas"));
    if (!fila)
        return;
    const QString pregunta =
        QStringLiteral("¿ESTA SEGURO DE PASAR EL DOCENTE DE LICENCIA A FIRMAS?\n\n") + fila->text(3);
    if (MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    // The id is read from the leave list; the line is read again inside the transaction, so a line
    // removed meanwhile is reported and nothing is written.
    const qint64 id = ListaReporte::id(fila);
    try {
        Transaction transaccion(base());
        Recordset rs(base());
        if (!Fila::abrir(rs, TablaFirmas, id))
            throw DbError::delPrograma(LineaElegidaQuitada);
        const int libro = rs.field(QStringLiteral("LF")).toInt();
        // The order the line kept while on leave, which Restablecer uses to place it back among
        // the others.
        const int p = rs.field(QStringLiteral("Orden")).toInt();
        // Read before lic is cleared, so the list holds only the other lines, not the one being
        // restored.
        const QList<OrdenNomina::Linea> otras = nomina(libro);
        // Clears every leave column to null along with lic, so a later leave starts with no dates
        // or reason left over.
        Fila::modificar(base(), TablaFirmas, id,
                        {{QStringLiteral("lic"), false},
                         {QStringLiteral("licCSdesde"), QVariant()},
                         {QStringLiteral("licCShasta"), QVariant()},
                         {QStringLiteral("licSSdesde"), QVariant()},
                         {QStringLiteral("licSShasta"), QVariant()},
                         {QStringLiteral("motivo"), QVariant()}});
        aplicarOrdenes(OrdenNomina::Restablecer(otras, id, p));
        transaccion.commit();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    ActualizarTrasGuardar(
        [this] {
            CargarNomina();
            CargarLicencias();
        },
        ListasDelLibro);
    MsgBox(QStringLiteral("El Docente se ha restablecido"), QMessageBox::Information, QMessageBox::Ok, SinTitulo);
    OcultarVistasPrevias();
}
