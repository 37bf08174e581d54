/*
 * Builds and runs the documentation checklist: a twelve-column grid with the student's name and
 * course, then five pairs of a document name and its mark. PrepararPlanillaDocu resets it to one
 * disabled blank row. CargarPlanilla fills one row per student, keeps each row's legajo in its
 * name cell and records the stored values in planillaCargada_ as the baseline. Clicks on mark
 * cells, typing on name cells and the mass fill change the grid and set PlanillaModificada.
 * GuardarPlanilla hands each row's current values to planillaCargada_, which writes what differs
 * and reports removed students and cells changed elsewhere; marcasActivas_ stays false until a
 * load.
 */
#include "listados/Listados.h"
#include "listados/TiposListado.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/pantallas/CajaDeLista.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Two fixed columns plus one pair per document: 2 + 2 × 5 = 12.
constexpr int Columnas = 12;
constexpr int Documentos = 5;
// The marks as the checklist has always stored them: a ticked box, and the
// two empty boxes that loading and a second click leave.
const QString Entregado = QString(QChar(254));
const QString NoEntregado = QStringLiteral("q");
const QString Desmarcado = QString(QChar(168));

// Document k, from 0 to 4, has its name in column 2(k+1) and its mark just to the right: k = 0
// gives columns 2 and 3, and k = 4 gives columns 10 and 11.
int columnaNombre(int documento)
{
    return 2 * (documento + 1);
}

bool esColumnaNombre(int columna)
{
    return columna >= 2 && columna <= 10 && columna % 2 == 0;
}

// The mark columns are the odd ones from 3 to 11, each just right of its name column.
bool esColumnaMarca(int columna)
{
    return columna >= 3 && columna <= 11 && columna % 2 == 1;
}

QString texto(const QTableWidget* grilla, int fila, int columna)
{
    const QTableWidgetItem* item = grilla->item(fila, columna);
    return item ? item->text() : QString();
}

// Draws a check cell as a check box, ticked for the delivered mark, whatever
// character the cell holds; no symbol font is needed.
class CasillaDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        // The background is drawn with the cell's own style options but no text, so the stored
        // character never shows; only the indicator is drawn over it.
        QStyleOptionViewItem fondo(opcion);
        initStyleOption(&fondo, indice);
        fondo.text.clear();
        QStyle* estilo = fondo.widget ? fondo.widget->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, pintor, fondo.widget);
        QStyleOptionButton casilla;
        // The indicator takes its size from the style and is centred in the cell's rect.
        const QRect marca = estilo->subElementRect(QStyle::SE_CheckBoxIndicator, &casilla, fondo.widget);
        casilla.rect = QRect(QPoint(), marca.size());
        casilla.rect.moveCenter(opcion.rect.center());
        // Only the delivered character draws ticked, so the two other marks both draw empty. The
        // enabled state is copied, so the box follows the grid's.
        casilla.state = (opcion.state & QStyle::State_Enabled)
                        | (indice.data().toString() == Entregado ? QStyle::State_On : QStyle::State_Off);
        estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &casilla, pintor, fondo.widget);
    }
};

}

QFrame* Listados::construirPlanilla()
{
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("FrameDocu"));
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);

    MSFlexGrid1 = EditorCelda::grillaEditable(marco, QStringLiteral("MSFlexGrid1"));
    auto* casilla = new CasillaDelegate(MSFlexGrid1);
    // The delegate goes on columns 3, 5, 7, 9 and 11, the mark columns.
    for (int c = 3; c < Columnas; c += 2)
        MSFlexGrid1->setItemDelegateForColumn(c, casilla);
    Text1 = EditorCelda::cajaDeGrilla(MSFlexGrid1, QStringLiteral("Text1"));
    // The column list holds every column except the document-name columns 2, 4, 6, 8 and 10.
    editorDocu = new EditorCelda(MSFlexGrid1, Text1, {0, 1, 3, 5, 7, 9, 11});
    // Clicks toggle the marks here; a double click is two clicks, never an edit.
    disconnect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, editorDocu, nullptr);
    // Seen before the editor's own filter: a key that opens the box marks the grid changed.
    MSFlexGrid1->installEventFilter(this);
    // A key typed on a name is edited in the row's document: its commit marks it.
    connect(editorDocu, &EditorCelda::celdaCambiada, this, [this] { PlanillaModificada = true; });
    columna->addWidget(MSFlexGrid1, 1);

    Frame2 = new QFrame(marco);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Frame2 keeps its space while hidden, so the grid does not change height when a load shows
    // it.
    QSizePolicy politica = Frame2->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    Frame2->setSizePolicy(politica);
    auto* fila = new QHBoxLayout(Frame2);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* Shape1 = new QFrame(Frame2);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    auto* masiva = new QHBoxLayout(Shape1);
    masiva->setContentsMargins(6, 3, 6, 3);
    TipoDocu = Controles::combo(Shape1, QStringLiteral("TipoDocu"), {});
    for (int k = 1; k <= Documentos; ++k)
        TipoDocu->addItem(QStringLiteral("Documentacion %1").arg(k));
    TextDocu = Controles::caja(Shape1, QStringLiteral("TextDocu"), 11);
    TextDocu->setText(QStringLiteral("Apto Físico"));
    Command1 = Controles::boton(Shape1, QStringLiteral("Command1"), QStringLiteral("Agregar"));
    QFont negrita = Command1->font();
    negrita.setBold(true);
    Command1->setFont(negrita);
    masiva->addWidget(Controles::etiqueta(Shape1, QStringLiteral("Label4"), QStringLiteral("Carga masiva")));
    masiva->addWidget(Controles::etiqueta(Shape1, QStringLiteral("Label5"), QStringLiteral("En")));
    masiva->addWidget(TipoDocu);
    masiva->addWidget(Controles::etiqueta(Shape1, QStringLiteral("Label6"), QStringLiteral("Ingresar")));
    masiva->addWidget(TextDocu);
    masiva->addWidget(Command1);
    Command2 = Controles::boton(Frame2, QStringLiteral("Command2"), QStringLiteral("Guardar Modificaciones"));
    Command3 = Controles::boton(Frame2, QStringLiteral("Command3"), QStringLiteral("Cancelar"));
    fila->addWidget(Shape1);
    fila->addStretch(1);
    fila->addWidget(Command2);
    fila->addWidget(Command3);
    // Hidden until a course's checklist is loaded.
    Frame2->hide();
    columna->addWidget(Frame2);

    // A single click on a mark cell toggles it; alternarMarca ignores every other cell.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &Listados::alternarMarca);
    Guardia::alPulsar(Command1, this, &Listados::AgregarMasivo);
    Guardia::alPulsar(Command2, this, conAviso(this, &Listados::GuardarPlanilla));
    Guardia::alPulsar(Command3, this, conAviso(this, &Listados::Cancelar));
    Controles::conTecla(Command2, Iconos::Guardar);
    Controles::conTecla(Command3, Iconos::Cancelar);
    return marco;
}

bool Listados::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only keys that reach the enabled grid while a document-name cell is current count. Tab and
    // Backtab move between cells, keys without text don't edit, and keys for which
    // EditorCelda::esDeLaVentana holds are left alone.
    if (objeto == MSFlexGrid1 && evento->type() == QEvent::KeyPress && MSFlexGrid1->isEnabled()
        && esColumnaNombre(MSFlexGrid1->currentColumn())) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->text().isEmpty() && tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab
            && !EditorCelda::esDeLaVentana(tecla))
            PlanillaModificada = true;
    }
    // This filter only sets the flag; the base filter decides what happens to the event.
    return Pantalla::eventFilter(objeto, evento);
}

// The header and one blank row, disabled, until a course is loaded.
void Listados::PrepararPlanillaDocu()
{
    // The edit box is committed and reset before clear() deletes every item and header label.
    editorDocu->confirmar();
    editorDocu->preparar();
    MSFlexGrid1->clear();
    MSFlexGrid1->setColumnCount(Columnas);
    MSFlexGrid1->setRowCount(1);
    QStringList titulos{QStringLiteral("Alumno/a"), QStringLiteral("Curso")};
    for (int k = 1; k <= Documentos; ++k)
        titulos << QStringLiteral("Docum.%1").arg(k) << QStringLiteral("Ok");
    MSFlexGrid1->setHorizontalHeaderLabels(titulos);
    QHeaderView* cabecera = MSFlexGrid1->horizontalHeader();
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    MSFlexGrid1->setColumnWidth(1, 60);
    for (int c = 2; c < Columnas; ++c)
        MSFlexGrid1->setColumnWidth(c, esColumnaNombre(c) ? 72 : 34);
    // The blank row gets real items, left-aligned in the name column and centred elsewhere.
    for (int c = 0; c < Columnas; ++c) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        MSFlexGrid1->setItem(0, c, item);
    }
    // With the grid disabled and marcasActivas_ false, clicks, saves, the pending-change check and
    // the print all skip the blank row.
    MSFlexGrid1->setEnabled(false);
    marcasActivas_ = false;
    PlanillaModificada = false;
    // The baseline is emptied, so a later save cannot write rows of a course loaded earlier.
    planillaCargada_.vaciar();
    habilitarPlanilla(false);
}

// One row per student in the query's order; each row keeps its student's
// legajo, so a save can never write it into another student.
void Listados::CargarPlanilla(const QList<Alumno>& alumnos)
{
    PrepararPlanillaDocu();
    // setRowCount replaces the blank row. An empty list leaves no rows but still marks the
    // checklist loaded.
    MSFlexGrid1->setRowCount(int(alumnos.size()));
    for (int fila = 0; fila < alumnos.size(); ++fila) {
        const Alumno& a = alumnos.at(fila);
        auto* nombre = new QTableWidgetItem(a.nombre);
        // The legajo rides in the name cell's UserRole, and GuardarPlanilla reads it back from
        // there.
        nombre->setData(Qt::UserRole, a.legajo);
        MSFlexGrid1->setItem(fila, 0, nombre);
        auto* curso = new QTableWidgetItem(a.curso);
        curso->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(fila, 1, curso);
        for (int k = 0; k < Documentos; ++k) {
            auto* documento = new QTableWidgetItem(a.documento[k]);
            documento->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            MSFlexGrid1->setItem(fila, columnaNombre(k), documento);
            // A delivered document starts with the delivered mark and any other with NoEntregado,
            // which the delegate draws empty.
            auto* marca = new QTableWidgetItem(a.entregado[k] ? Entregado : NoEntregado);
            marca->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setItem(fila, columnaNombre(k) + 1, marca);
        }
        Valores almacenados;
        for (int k = 0; k < Documentos; ++k)
            almacenados << qMakePair(QStringLiteral("docum%1").arg(k + 1), QVariant(a.documento[k]))
                        << qMakePair(QStringLiteral("docum%1ok").arg(k + 1), a.marcaAlmacenada[k]);
        // The baseline pairs the values as stored, raw marks with nulls included, with the row as
        // valoresFila reads it from the grid just filled.
        planillaCargada_.cargadas(a.legajo, almacenados, valoresFila(fila));
    }
    // Widths are fitted once all rows exist, so the widest text counts.
    ajustarColumnasPlanilla();
    MSFlexGrid1->setEnabled(true);
    marcasActivas_ = true;
    if (!alumnos.isEmpty())
        MSFlexGrid1->setCurrentCell(int(alumnos.size()) - 1, Columnas - 1);
    Frame2->show();
    habilitarPlanilla(true);
}

// The course, check and document columns take what their texts need, the
// documents at least their set-up width; the names take the rest.
void Listados::ajustarColumnasPlanilla()
{
    for (int c = 1; c < Columnas; ++c) {
        // Column 0 is skipped because it stretches. A name column keeps at least 72 px: a document
        // name needing 50 px still gets 72, and one needing 110 gets 110. The course and mark
        // columns take exactly their contents.
        const int minimo = c == 1 ? 0 : esColumnaNombre(c) ? 72 : 0;
        MSFlexGrid1->resizeColumnToContents(c);
        MSFlexGrid1->setColumnWidth(c, qMax(minimo, MSFlexGrid1->columnWidth(c)));
    }
}

QString Listados::cambiosPendientes()
{
    // A cell still open in the editor counts as a change before it is committed. Only a loaded
    // checklist on the checklist kind reports anything, and an empty text means nothing is
    // pending.
    const bool modificada = PlanillaModificada || editorDocu->pendiente();
    return TipoListado == TipoDocumentacion && marcasActivas_ && modificada ? QStringLiteral("la planilla") : QString();
}

bool Listados::guardarPendientes()
{
    GuardarPlanilla();
    // Success is read from the flag: conflicting cells set it, and a database error leaves it as
    // it was.
    return !PlanillaModificada;
}

QList<QWidget*> Listados::areaDeEdicion()
{
    return {FrameDocu};
}

// The course's checklist read again, as stored.
void Listados::descartarPendientes()
{
    elegirCurso();
}

// Mass fill and save act on a loaded course only.
void Listados::habilitarPlanilla(bool cargada)
{
    Command1->setEnabled(cargada);
    Command2->setEnabled(cargada);
}

void Listados::alternarMarca(int fila, int columna)
{
    if (!marcasActivas_ || !esColumnaMarca(columna) || fila < 0 || fila >= MSFlexGrid1->rowCount())
        return;
    QTableWidgetItem* marca = MSFlexGrid1->item(fila, columna);
    // A click on the delivered mark gives Desmarcado, and any other mark becomes the delivered
    // one. A loaded NoEntregado turns delivered, and a second click turns it Desmarcado, never
    // back to NoEntregado; both empty marks save as not delivered.
    marca->setText(marca->text() == Entregado ? Desmarcado : Entregado);
    PlanillaModificada = true;
}

void Listados::AgregarMasivo()
{
    editorDocu->confirmar();
    const CajaDeFila::Lectura documento = CajaDeLista::leer(
        TipoDocu, QStringLiteral("En"), QStringLiteral("Debe elegir de la lista la documentación a cargar"));
    if (!Controles::Cumple({documento.requisito}, QStringLiteral("Atención")))
        return;
    // entrada is the chosen list index, 0 to 4. Picking "Documentacion 1" writes TextDocu's text
    // into column 2 of every row, replacing names typed there, and leaves the marks as they are.
    if (marcasActivas_ && documento.entrada >= 0 && documento.entrada < Documentos) {
        for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
            QTableWidgetItem* celda = MSFlexGrid1->item(fila, columnaNombre(documento.entrada));
            celda->setText(TextDocu->text());
        }
    }
    PlanillaModificada = true;
}

// What a row saves: each document's name and whether its mark is the ticked one.
Valores Listados::valoresFila(int fila) const
{
    Valores valores;
    for (int k = 0; k < Documentos; ++k) {
        valores << qMakePair(QStringLiteral("docum%1").arg(k + 1), QVariant(texto(MSFlexGrid1, fila, columnaNombre(k))));
        // documNok is true only when the mark is the delivered character, so NoEntregado and
        // Desmarcado both save false.
        valores << qMakePair(QStringLiteral("docum%1ok").arg(k + 1),
                             QVariant(texto(MSFlexGrid1, fila, columnaNombre(k) + 1) == Entregado));
    }
    return valores;
}

// Writes the cells that changed, each into the student it was loaded from, all
// in one transaction. A student removed meanwhile is named, and so is a cell
// another PC changed since the load, which is not written; the rest is saved.
void Listados::GuardarPlanilla()
{
    // The open edit box is committed first, so its text is part of the row values read below.
    editorDocu->confirmar();
    if (!marcasActivas_)
        return;
    QHash<qint64, QString> nombres;
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        // Values go to the legajo stored in the row's name cell, whatever position the row now
        // has.
        const qint64 legajo = MSFlexGrid1->item(fila, 0)->data(Qt::UserRole).toLongLong();
        // Names are kept per legajo only to label removed students and conflicts in the message.
        nombres.insert(legajo, texto(MSFlexGrid1, fila, 0));
        planillaCargada_.actuales(legajo, valoresFila(fila));
    }
    Cambios::Resultado r;
    try {
        r = planillaCargada_.guardar(Module1::BaseDatos);
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    QStringList ausentes;
    // r.borradas holds the legajos of students no longer in the base, and each is named by the
    // text its row shows.
    for (const QVariant& legajo : std::as_const(r.borradas))
        ausentes << nombres.value(legajo.toLongLong());
    if (ausentes.isEmpty() && r.conflictos.isEmpty()) {
        MsgBox(QStringLiteral("Se han guardado los Cambios"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Atención"));
        // Only a save with no removed students and no conflicts clears the flag here.
        PlanillaModificada = false;
        return;
    }
    QStringList partes;
    if (!ausentes.isEmpty())
        partes << QStringLiteral("Se guardaron los cambios, salvo los de estos alumnos, que ya no están en la base de "
                                 "datos:\n")
                + ausentes.join(QLatin1Char('\n'));
    if (!r.conflictos.isEmpty()) {
        const QString detalle = Cambios::detalle(
            r.conflictos, [&](const QVariant& legajo) { return nombres.value(legajo.toLongLong()); },
            [&](const QString& columna) {
                // Conflict columns are named documN or documNok, and the digit at index 5 picks
                // the document: docum3ok gives k = 2, the header of column 6, shown as "Docum.3
                // Ok".
                const int k = columna.mid(5, 1).toInt() - 1;
                const QString documento = MSFlexGrid1->horizontalHeaderItem(columnaNombre(k))->text();
                return columna.endsWith(QLatin1String("ok")) ? documento + QStringLiteral(" Ok") : documento;
            });
        partes << (ausentes.isEmpty() ? QStringLiteral("Se guardaron los cambios, salvo estos")
                                      : QStringLiteral("Tampoco se guardaron estos"))
                + QStringLiteral(", que otra terminal cambió después de que se cargó la planilla:\n") + detalle
                + QStringLiteral("\nLos valores de esta terminal siguen en la planilla: si guarda de nuevo, "
                                 "reemplazarán a los de la otra.");
    }
    MsgBox(partes.join(QLatin1Char('\n')), QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
    // Conflicting cells keep the flag set, because this PC's values still differ from the stored
    // ones. Removed students alone clear it, since nothing is left to save for them.
    PlanillaModificada = !r.conflictos.isEmpty();
}
