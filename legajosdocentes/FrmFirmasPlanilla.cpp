/*
 * Builds the weekly signature-sheet panel of the signature book screen and writes that sheet into
 * the print database. The hidden DTPicker3 holds the reference date. CalcularSemana turns it into
 * the Monday on or after it, writes Desde, Hasta and the day labels, and uses IncluyeSabado to
 * decide whether the sixth day shows. Changing the week, a holiday, the Saturday choice or the
 * page number calls OcultarVistasPrevias, so the two previews appear only after generar has
 * rebuilt the sheet. generar checks the book, the dates and the print base, then llenarHoja fills
 * impfirmas and the ImpFirmasDatos row inside one transaction.
 */
#include "legajosdocentes/FrmFirmas.h"

#include "common/Impresion.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "legajosdocentes/Firmas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Firmas;

namespace {

// The Saturday of a week without one: the templates leave the day out on it.
const QString SinSabado = QStringLiteral("Fecha1");
// A day the teacher does not attend is crossed out on the sheet.
const QString DiaSinFirma = QString(14, QLatin1Char('\\'));
// The sheet's lines are filled with blank ones up to the next of these.
constexpr int LineasPorHoja = 20;
// Padding stops growing at this count, so a roster with more lines than this gets no blank lines
// at all.
constexpr int LineasMaximas = 100;
// The leave block of the sheet: eight lines of six columns.
constexpr int LicenciasImpresas = 8;
// Each leave takes this many consecutive columns of the ImpFirmasDatos row, so leave k starts at
// column k * 6.
constexpr int ColumnasLicencia = 6;
// The first 51 columns of the ImpFirmasDatos row are emptied for every sheet, so leaves written
// for an earlier sheet do not stay behind.
constexpr int ColumnasLimpias = 51;

// The entries each day's holiday combo offers; the chosen text is printed in that day's cell on
// every roster line.
const QStringList TiposFeriado = {QStringLiteral("Asueto"),          QStringLiteral("Clases Suspendidas"),
                                  QStringLiteral("Feriado Nacional"), QStringLiteral("Receso"),
                                  QStringLiteral("Sin Clases"),       QStringLiteral("Vacaciones")};

// Column of the roster list (after its picture and hidden id) for each value
// the sheet copies: Ord., Docente, Cargo, Asignat, Hs, then Lun to Sab.
constexpr int PrimeraColumnaNomina = 2;
// Lun is roster column 7, right after the five copied columns 2 to 6; an empty day cell there gets
// DiaSinFirma.
constexpr int PrimerDiaNomina = 7;
// Column of the leave list where Docente starts.
constexpr int PrimeraColumnaLicencia = 3;

// The Monday on or after d. Qt numbers Monday 1 to Sunday 7, so a Monday adds (8 - 1) % 7 = 0
// days, a Wednesday adds 5 and a Sunday adds 1.
QDate lunesDesde(const QDate& d)
{
    return d.addDays((8 - d.dayOfWeek()) % 7);
}

}

// Lays out the Desde and Hasta pickers, the next page number, six day rows (each with a label, a
// holiday check and a holiday combo), the Saturday choice and the three buttons, then wires each
// control to the week and preview logic.
QWidget* FrmFirmas::construirPlanilla()
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame takes the highlight colours as its own window colours, so the panel reads as a
    // title band.
    QPalette titulo = Frame1->palette();
    titulo.setColor(QPalette::Window, titulo.color(QPalette::Active, QPalette::Highlight));
    titulo.setColor(QPalette::WindowText, titulo.color(QPalette::Active, QPalette::HighlightedText));
    Frame1->setPalette(titulo);
    Frame1->setAutoFillBackground(true);

    auto* rejilla = new QGridLayout(Frame1);
    const char* etiquetas[] = {"Desde", "Hasta"};
    for (int i = 0; i < 2; ++i) {
        rejilla->addWidget(Controles::etiqueta(Frame1, QStringLiteral("Label3(%1)").arg(i),
                                               QLatin1String(etiquetas[i])),
                           i, 0, 1, 2);
        DTPickerFirmas[i] = new CajaFecha(Frame1);
        DTPickerFirmas[i]->setObjectName(QStringLiteral("DTPickerFirmas(%1)").arg(i));
        DTPickerFirmas[i]->setCalendarPopup(true);
        DTPickerFirmas[i]->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        DTPickerFirmas[i]->setAccessibleName(QLatin1String(etiquetas[i]));
        rejilla->addWidget(DTPickerFirmas[i], i, 2, 1, 2);
        // Confirming either picker calls elegirSemana, which recomputes the week from Desde's date
        // even when Hasta was the one changed.
        Guardia::alConfirmarFecha(DTPickerFirmas[i], this, &FrmFirmas::elegirSemana);
    }
    rejilla->addWidget(Controles::etiqueta(Frame1, QStringLiteral("Label3(2)"), QStringLiteral("Prox. N° Pag.")), 2, 0,
                       1, 2);
    Text2 = Controles::caja(Frame1, QStringLiteral("Text2"));
    // Page numbering starts at 1 until another number is typed; llenarHoja stores it only when it
    // parses as an integer.
    Text2->setText(QStringLiteral("1"));
    rejilla->addWidget(Text2, 2, 2, 1, 2);
    rejilla->addWidget(Controles::etiqueta(Frame1, QStringLiteral("Label4"), QStringLiteral("Feriado/Asueto")), 3, 2,
                       1, 2);

    const char* dias[] = {"Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
    for (int i = 0; i < 6; ++i) {
        rejilla->addWidget(Controles::etiqueta(Frame1, QStringLiteral("Dia(%1)").arg(i), QLatin1String(dias[i])),
                           4 + i, 0);
        // Each day label starts with the SinSabado text until CalcularSemana writes the dates in.
        Descrip[i] = Controles::etiqueta(Frame1, QStringLiteral("Descrip(%1)").arg(i), QStringLiteral("Fecha1"));
        Descrip[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(Descrip[i], 4 + i, 1);
        Check1[i] = new QCheckBox(Frame1);
        Check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        rejilla->addWidget(Check1[i], 4 + i, 2);
        Combo2[i] = Controles::combo(Frame1, QStringLiteral("Combo2(%1)").arg(i), TiposFeriado);
        Combo2[i]->setEditText(QStringLiteral("Feriado Nacional"));
        rejilla->addWidget(Combo2[i], 4 + i, 3);
        // Checking a day enables its holiday combo and hides the previews, because the sheet
        // already generated no longer matches.
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool marcado) {
            Combo2[i]->setEnabled(marcado);
            OcultarVistasPrevias();
        });
        Guardia::alElegir(Combo2[i], this, &FrmFirmas::OcultarVistasPrevias);
    }
    Descrip[6] = Controles::etiqueta(Frame1, QStringLiteral("Descrip(6)"), QStringLiteral("¿Incluye Sábado?"));
    rejilla->addWidget(Descrip[6], 10, 0, 1, 3);
    Combo3 = Controles::combo(Frame1, QStringLiteral("Combo3"), {QStringLiteral("Si"), QStringLiteral("No")});
    Combo3->setEditText(QStringLiteral("No"));
    rejilla->addWidget(Combo3, 10, 3);

    Command3 = Controles::boton(Frame1, QStringLiteral("Command3"), QStringLiteral("Generar Libro de Firmas"));
    VistaIz = Controles::boton(Frame1, QStringLiteral("VistaIz"), QStringLiteral("Vista Previa Izq."));
    VistaDe = Controles::boton(Frame1, QStringLiteral("VistaDe"), QStringLiteral("Vista Previa Der."));
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Command3, VistaIz, VistaDe})
        botones->addWidget(b);
    rejilla->addLayout(botones, 11, 0, 1, 4);
    rejilla->setRowStretch(12, 1);
    rejilla->setColumnStretch(3, 1);

    // The reference date of the week. It is never shown; elegirSemana sets it from Desde,
    // ReiniciarPlanilla sets it to today, and CalcularSemana reads it.
    DTPicker3 = new CajaFecha(this);
    DTPicker3->setObjectName(QStringLiteral("DTPicker3"));
    DTPicker3->hide();

    // Every letter typed is checked at once; the week follows the choice
    // once the guard let it (Guardia), so Cancel leaves the week as it was.
    connect(Combo3, &QComboBox::editTextChanged, this, [this] { validarSabado(false); });
    Guardia::alElegir(Combo3, this, [this] { validarSabado(true); });
    connect(Text2, &QLineEdit::textChanged, this, &FrmFirmas::OcultarVistasPrevias);
    // Generate and the two previews swap places: generar shows the previews and hides this button,
    // and OcultarVistasPrevias does the reverse.
    Guardia::alPulsar(Command3, this, conAviso(this, &FrmFirmas::generar));
    Guardia::alPulsar(VistaIz, this,
                      conAviso([this] { vistaPrevia(VistaIz, QStringLiteral("LibroFirmas")); }));
    Guardia::alPulsar(VistaDe, this,
                      conAviso([this] { vistaPrevia(VistaDe, QStringLiteral("LibroFirmas2")); }));
    return Frame1;
}

void FrmFirmas::CalcularSemana()
{
    const QDate desde = lunesDesde(DTPicker3->date());
    // Five days run Monday to Friday and six add Saturday. For a Wednesday reference date the week
    // is the next Monday through that week's Friday, or through its Saturday.
    const int dias = IncluyeSabado ? 6 : 5;
    {
        // Blocked so that writing the dates back does not re-enter elegirSemana through the
        // pickers' own signals.
        const QSignalBlocker a(DTPickerFirmas[0]);
        const QSignalBlocker b(DTPickerFirmas[1]);
        DTPickerFirmas[0]->setDate(desde);
        DTPickerFirmas[1]->setDate(desde.addDays(dias - 1));
    }
    // Labels read like 07 / 03. With five days, Descrip[5] is not written by this loop and gets
    // SinSabado just below.
    for (int i = 0; i < dias; ++i)
        Descrip[i]->setText(desde.addDays(i).toString(QStringLiteral("dd / MM")));
    // A Saturday taken back leaves none behind for the sheet.
    if (!IncluyeSabado)
        Descrip[5]->setText(SinSabado);
    // The Saturday row's label, check and combo are visible only while Saturday is included.
    Descrip[5]->setVisible(IncluyeSabado);
    Check1[5]->setVisible(IncluyeSabado);
    Combo2[5]->setVisible(IncluyeSabado);
}

// Choosing another book starts the sheet afresh: the week from today and no
// holiday or Saturday carried over from the book before.
void FrmFirmas::ReiniciarPlanilla()
{
    // Today becomes the reference date; this method does not call CalcularSemana itself.
    DTPicker3->setDate(QDate::currentDate());
    FAgregar->hide();
    FLicen->hide();
    MostrarBotonesNomina();
    for (int i = 0; i < 6; ++i) {
        // Blocked so that unchecking does not run the toggled handler; the combo is disabled
        // directly here instead.
        const QSignalBlocker b(Check1[i]);
        Check1[i]->setChecked(false);
        Combo2[i]->setEnabled(false);
    }
    {
        // Blocked so that the reset text is not run through validarSabado.
        const QSignalBlocker b(Combo3);
        Combo3->setEditText(QStringLiteral("No"));
    }
    IncluyeSabado = false;
    DTPicker1->setDate(QDate::currentDate());
    DTPicker2->setDate(QDate::currentDate());
}

void FrmFirmas::OcultarVistasPrevias()
{
    // Runs on changes to the sheet's inputs so a stale sheet cannot be previewed; the user has to
    // generate again.
    VistaIz->hide();
    VistaDe->hide();
    Command3->show();
}

void FrmFirmas::elegirSemana()
{
    // Both pickers route here, so the week always restarts from Desde's date.
    DTPicker3->setDate(DTPickerFirmas[0]->date());
    CalcularSemana();
    OcultarVistasPrevias();
}

// A text typed that is neither entry is refused at once, and the week goes
// back to Monday to Friday; an entry's text takes effect only as the choice
// (elegido), never while the pick is still being asked about.
void FrmFirmas::validarSabado(bool elegido)
{
    const QString texto = Combo3->currentText();
    // Only the exact texts Si and No pass; any other case or extra spaces count as a refusal.
    if (texto != QLatin1String("Si") && texto != QLatin1String("No")) {
        MsgBox(QStringLiteral("Debe seleccionar la opción 'Si' o 'No'"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral(""));
        // If this change fires editTextChanged again, the call finds No, which is valid, and
        // returns before recomputing.
        Combo3->setEditText(QStringLiteral("No"));
        IncluyeSabado = false;
        CalcularSemana();
        return;
    }
    // While typing, a valid text is only checked; the week changes on the confirmed choice.
    if (!elegido)
        return;
    IncluyeSabado = texto == QLatin1String("Si");
    CalcularSemana();
    OcultarVistasPrevias();
}

void FrmFirmas::generar()
{
    // Nothing is generated unless libroDeLaBarra accepts and both dates pass CajaFecha::existenEn.
    if (!libroDeLaBarra())
        return;
    if (!Controles::Cumple({CajaFecha::existenEn(DTPickerFirmas[0]), CajaFecha::existenEn(DTPickerFirmas[1])},
                           Atencion))
        return;
    // The print base is opened at startup; without it no sheet can be written, so the user is told
    // and generation stops.
    if (!Module1::BaseImpresion.isOpen()) {
        MsgBox(QStringLiteral("No se puede generar la hoja: la base de impresión (Reportes/DbPrint.mdb) no se pudo "
                              "abrir al iniciar el programa."),
               QMessageBox::Critical, QMessageBox::Ok, Atencion);
        return;
    }
    const int licencias = ListObserv->topLevelItemCount();
    // More than eight leaves only produces a warning and generation goes on: with 11 leaves,
    // entries 1 to 8 of the leave list are printed.
    if (licencias > LicenciasImpresas)
        MsgBox(QStringLiteral("Hay %1 docentes en licencia y la hoja tiene lugar para %2: se imprimen los primeros %2 "
                              "de la lista.")
                   .arg(licencias)
                   .arg(LicenciasImpresas),
               QMessageBox::Warning, QMessageBox::Ok, Atencion);
    try {
        // Everything llenarHoja writes commits together; a DbError from it skips the commit, shows
        // the error and leaves the previews hidden.
        Transaction transaccion(Module1::BaseImpresion);
        llenarHoja(Module1::BaseImpresion);
        transaccion.commit();
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    VistaIz->show();
    VistaDe->show();
    Command3->hide();
}

void FrmFirmas::llenarHoja(Database& db)
{
    // Empties impfirmas, so no row from the previous sheet remains.
    db.exec(QStringLiteral("delete from impfirmas"));
    Recordset hoja(db);
    hoja.openQuery(QStringLiteral("select * from impfirmas"));
    // The pages take their heading and day columns from the first line, which
    // is a blank one when the whole roster is on leave: every line carries the week.
    const auto conLaSemana = [this, &hoja] {
        // In impfirmas' column order, fields 11 to 16 are DiaLun to DiaSab, each taken from the
        // matching day label.
        for (int d = 0; d < 6; ++d)
            hoja.setField(11 + d, Descrip[d]->text());
    };
    const int n = ListFirmas->topLevelItemCount();
    for (int r = 0; r < n; ++r) {
        const QTreeWidgetItem* fila = ListFirmas->topLevelItem(r);
        hoja.addNew();
        // Fields 0 to 4 (Ord, Docente, Cargo, Asignat, Hs) copy roster columns 2 to 6.
        for (int c = 0; c < 5; ++c)
            hoja.setField(c, fila->text(PrimeraColumnaNomina + c));
        for (int d = 0; d < 6; ++d) {
            // A checked holiday wins on every line. Otherwise a day whose roster cell is empty is
            // crossed out with DiaSinFirma, and a marked day stays blank for the signature.
            QString celda;
            if (Check1[d]->isChecked())
                celda = Combo2[d]->currentText();
            else if (fila->text(PrimerDiaNomina + d).isEmpty())
                celda = DiaSinFirma;
            hoja.setField(5 + d, celda);
        }
        conLaSemana();
        hoja.update();
    }
    int objetivo = LineasPorHoja;
    while (objetivo < n && objetivo < LineasMaximas)
        objetivo += LineasPorHoja;
    for (int orden = n + 1; orden <= objetivo; ++orden) {
        hoja.addNew();
        // Blank lines carry only their order number and the week.
        hoja.setField(0, QString::number(orden));
        conLaSemana();
        hoja.update();
    }

    Recordset datos(db);
    datos.openTable(QStringLiteral("ImpFirmasDatos"));
    // The sheet's data row must already exist; it is edited, never added.
    if (datos.eof())
        throw DbError(0, QStringLiteral("Falta la fila de la tabla ImpFirmasDatos en la base de impresión."));
    datos.edit();
    for (int c = 0; c < ColumnasLimpias; ++c)
        datos.setField(c, QVariant());
    const int licencias = qMin(ListObserv->topLevelItemCount(), LicenciasImpresas);
    // Leave k fills row columns k*6 to k*6+5 from leave-list columns 3 to 8; the third leave (k =
    // 2) takes columns 12 to 17.
    for (int k = 0; k < licencias; ++k) {
        const QTreeWidgetItem* fila = ListObserv->topLevelItem(k);
        for (int c = 0; c < ColumnasLicencia; ++c)
            datos.setField(k * ColumnasLicencia + c, fila->text(PrimeraColumnaLicencia + c));
    }
    // A page number that does not parse, an empty one included, leaves Pag unwritten; a valid one
    // is stored as the trimmed text.
    bool numero = false;
    Text2->text().trimmed().toInt(&numero);
    if (numero)
        datos.setField(QStringLiteral("Pag"), Text2->text().trimmed());
    datos.update();
}

void FrmFirmas::vistaPrevia(QPushButton* boton, const QString& clave)
{
    // Opens the report named by clave, passing the pressed button; the left button uses
    // LibroFirmas and the right one LibroFirmas2.
    MostrarReporte(clave, nullptr, {boton, true, false});
}
