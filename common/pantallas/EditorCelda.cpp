#include "common/pantallas/EditorCelda.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const QColor Amarillo(255, 255, 192);

// A cell holds one line of what the keyboard types: the text a key like
// Delete carries, or a pasted tab or line break, never reaches a column.
QString sinControles(const QString& texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.category() != QChar::Other_Control)
            limpio += c;
    }
    return limpio;
}

bool esTabulador(const QKeyEvent* tecla)
{
    return (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
        && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Ctrl+Tab and Ctrl+Shift+Tab, which leave a grid as the toolkit's own views do.
bool esSalida(const QKeyEvent* tecla)
{
    return (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
        && (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

bool haciaAdelante(const QKeyEvent* tecla)
{
    return tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
}

// The keys a grid moves its current cell or its selection by, whatever the
// modifiers.
bool mueveLaGrilla(const QKeyEvent* tecla)
{
    switch (tecla->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

}

// Ctrl with Alt is AltGr on some keyboards, which types a character.
bool EditorCelda::esDeLaVentana(const QKeyEvent* tecla)
{
    const Qt::KeyboardModifiers atajo = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return tecla->key() == Qt::Key_Escape || atajo == Qt::ControlModifier || atajo == Qt::AltModifier;
}

QTableWidget* EditorCelda::grillaEditable(QWidget* padre, const QString& nombre)
{
    auto* g = new QTableWidget(padre);
    g->setObjectName(nombre);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setWordWrap(false);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    QPalette p = g->palette();
    p.setColor(QPalette::Base, Amarillo);
    p.setColor(QPalette::Disabled, QPalette::Base, Amarillo);
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    g->setPalette(p);
    return g;
}

QLineEdit* EditorCelda::cajaDeGrilla(QTableWidget* grilla, const QString& nombre)
{
    auto* caja = new QLineEdit(grilla->viewport());
    caja->setObjectName(nombre);
    caja->setStyleSheet(QStringLiteral("background-color: %1;").arg(Amarillo.name()));
    return caja;
}

EditorCelda::EditorCelda(QTableWidget* grilla, QLineEdit* caja, const QList<int>& columnasRechazadas)
    : QObject(grilla), grilla_(grilla), caja_(caja), rechazadas_(columnasRechazadas)
{
    grilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab walks the editable cells only (see saltar), then leaves the grid.
    grilla_->setTabKeyNavigation(false);
    caja_->setParent(grilla_->viewport());
    caja_->hide();
    grilla_->installEventFilter(this);
    caja_->installEventFilter(this);
    connect(grilla_, &QTableWidget::cellDoubleClicked, this, [this] { editar(32); });
    connect(grilla_, &QTableWidget::currentCellChanged, this, &EditorCelda::confirmar);
    // A scroll commits nothing: the box, a child of the viewport, scrolls
    // with its cell, and keeps its text and the keyboard out of sight. The
    // scroll bars and the titles take no focus, so a click on them hands it
    // to the grid, which hears it before the part clicked does: the part
    // gives it back to the box (see alPulsar).
    for (QWidget* parte : grilla_->findChildren<QWidget*>())
        parte->installEventFilter(this);
    // A column or a row resized moves the cell without scrolling the box. A
    // title tells of a section stretched to fill the rest before it has
    // moved the ones after it: the box follows once the title is done.
    for (QHeaderView* titulos : {grilla_->horizontalHeader(), grilla_->verticalHeader()})
        connect(titulos, &QHeaderView::sectionResized, this, &EditorCelda::recolocar, Qt::QueuedConnection);
}

void EditorCelda::preparar()
{
    caja_->setFrame(false);
    caja_->setFont(grilla_->font());
    caja_->hide();
}

bool EditorCelda::abierta() const
{
    return caja_->isVisibleTo(grilla_->viewport());
}

bool EditorCelda::enSuCelda() const
{
    return abierta() && fila_ >= 0 && fila_ < grilla_->rowCount() && columna_ >= 0
        && columna_ < grilla_->columnCount();
}

bool EditorCelda::pendiente() const
{
    if (!enSuCelda())
        return false;
    const QTableWidgetItem* celda = grilla_->item(fila_, columna_);
    return sinControles(caja_->text()) != (celda ? celda->text() : QString());
}

void EditorCelda::editar(int codigo)
{
    const bool reemplaza = codigo > 32 || codigo < 0;
    abrir(reemplaza ? QString(QChar(char16_t(codigo))) : QString());
}

void EditorCelda::corregir(int inicio, int largo)
{
    abrir(QString());
    if (abierta())
        caja_->setSelection(inicio, largo);
}

void EditorCelda::abrir(const QString& texto)
{
    const int fila = grilla_->currentRow();
    const int columna = grilla_->currentColumn();
    if (!editable(fila, columna))
        return;
    fila_ = fila;
    columna_ = columna;
    const QTableWidgetItem* celda = grilla_->item(fila, columna);
    // A key on a cell scrolled out of sight opens it in view.
    grilla_->scrollTo(grilla_->model()->index(fila, columna));
    caja_->setGeometry(grilla_->visualRect(grilla_->model()->index(fila, columna)));
    caja_->setText(sinControles(texto.isEmpty() ? (celda ? celda->text() : QString()) : texto));
    caja_->setCursorPosition(caja_->text().size());
    caja_->show();
    caja_->raise();
    caja_->setFocus();
}

void EditorCelda::recolocar()
{
    if (abierta())
        caja_->setGeometry(grilla_->visualRect(grilla_->model()->index(fila_, columna_)));
}

void EditorCelda::confirmar()
{
    if (!abierta())
        return;
    const bool escribe = enSuCelda();
    ocultar();
    if (escribe)
        escribir(fila_, columna_, caja_->text());
}

void EditorCelda::volcar()
{
    if (enSuCelda())
        escribir(fila_, columna_, caja_->text());
}

void EditorCelda::escribir(int fila, int columna, const QString& texto)
{
    const QString limpio = sinControles(texto);
    QTableWidgetItem* celda = grilla_->item(fila, columna);
    if (!celda) {
        celda = new QTableWidgetItem;
        grilla_->setItem(fila, columna, celda);
    }
    if (celda->text() == limpio)
        return;
    celda->setText(limpio);
    emit celdaCambiada(fila, columna);
}

bool EditorCelda::editable(int fila, int columna) const
{
    return grilla_->isEnabled() && !soloLectura_ && fila >= 0 && fila < grilla_->rowCount() && columna >= 0
        && columna < grilla_->columnCount() && !rechazadas_.contains(columna) && !grilla_->isColumnHidden(columna);
}

// The next (or previous) editable cell in reading order becomes current;
// false when there is none, so the focus can go on to the next control.
bool EditorCelda::saltar(bool adelante)
{
    const int columnas = grilla_->columnCount();
    const int total = grilla_->rowCount() * columnas;
    const int actual = grilla_->currentRow() < 0 ? (adelante ? -1 : total)
                                                 : grilla_->currentRow() * columnas + grilla_->currentColumn();
    return saltarDesde(actual, adelante);
}

// The editable cell after (or before) the one at that place in reading order.
bool EditorCelda::saltarDesde(int celda, bool adelante)
{
    const int columnas = grilla_->columnCount();
    const int total = grilla_->rowCount() * columnas;
    const int paso = adelante ? 1 : -1;
    for (celda += paso; celda >= 0 && celda < total; celda += paso) {
        if (editable(celda / columnas, celda % columnas)) {
            grilla_->setCurrentCell(celda / columnas, celda % columnas);
            return true;
        }
    }
    return false;
}

// Tab into the grid lands on its first editable cell, Shift+Tab on its last,
// never on a name only shown, where what is typed would go nowhere.
void EditorCelda::entrar(bool adelante)
{
    const int total = grilla_->rowCount() * grilla_->columnCount();
    saltarDesde(adelante ? -1 : total, adelante);
}

// A character typed on a name only shown, before the row's editable cells,
// goes to the first of them; a cell between two (a mark) keeps refusing it.
bool EditorCelda::aCeldaEditable()
{
    const int fila = grilla_->currentRow();
    const int columna = grilla_->currentColumn();
    if (editable(fila, columna))
        return true;
    if (fila < 0)
        return false;
    for (int c = 0; c < columna; ++c) {
        if (editable(fila, c))
            return false;
    }
    for (int c = columna + 1; c < grilla_->columnCount(); ++c) {
        if (editable(fila, c)) {
            grilla_->setCurrentCell(fila, c);
            return true;
        }
    }
    return false;
}

// Ctrl+Tab and Ctrl+Shift+Tab: the toolkit's own Tab, past every cell, on to
// the next (or previous) control.
void EditorCelda::dejar(bool adelante)
{
    confirmar();
    grilla_->setFocus();
    QKeyEvent tab(QEvent::KeyPress, adelante ? Qt::Key_Tab : Qt::Key_Backtab,
                  adelante ? Qt::NoModifier : Qt::ShiftModifier);
    dejando_ = true;
    QCoreApplication::sendEvent(grilla_, &tab);
    dejando_ = false;
}

// Hiding the box while it has the focus would hand the focus on as a Tab
// press, which moves the grid's current cell.
void EditorCelda::ocultar()
{
    tomadaPorClic_ = false;
    if (caja_->hasFocus())
        caja_->clearFocus();
    caja_->hide();
}

void EditorCelda::moverFila(int paso)
{
    confirmar();
    grilla_->setFocus();
    const int destino = fila_ + paso;
    if (destino >= 0 && destino < grilla_->rowCount())
        grilla_->setCurrentCell(destino, columna_);
}

bool EditorCelda::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick)
        alPulsar(objeto);
    if (objeto == grilla_) {
        if (tipo == QEvent::FocusIn)
            alEntrar(static_cast<QFocusEvent*>(evento)->reason());
        else if (tipo == QEvent::KeyPress)
            return teclaDeGrilla(evento);
    } else if (objeto == caja_) {
        if (tipo == QEvent::KeyPress)
            return teclaDeCaja(evento);
        // Heard before the box, which drops its selection when a click
        // takes the keyboard.
        if (tipo == QEvent::FocusOut)
            lugar_ = Guardia::Lugar::de(caja_);
    }
    return false;
}

EditorCelda::Retorno::Retorno(EditorCelda* editor)
    : editor_(editor)
    , lugar_(Guardia::Lugar::deLaTecleada(editor->grilla_))
    , fila_(editor->abierta() ? editor->fila_ : editor->grilla_->currentRow())
    , columna_(editor->abierta() ? editor->columna_ : editor->grilla_->currentColumn())
{
}

EditorCelda::Retorno::~Retorno()
{
    if (editor_)
        editor_->retomar(lugar_, fila_, columna_);
}

// The window's own focus is read, not the application's: under a preview
// still open the window is not the active one, and takes that focus back as
// the preview closes.
void EditorCelda::retomar(const Guardia::Lugar& lugar, int fila, int columna)
{
    QWidget* foco = grilla_->window()->focusWidget();
    if ((lugar.control != caja_ && lugar.control != grilla_) || (foco == caja_ && abierta()))
        return;
    if (lugar.control == caja_ && !abierta()) {
        if (!editable(fila, columna))
            return;
        grilla_->setCurrentCell(fila, columna);
        abrir(QString());
    }
    lugar.volver();
}

bool EditorCelda::desplaza(QObject* parte) const
{
    // The grid itself outside its cells: the square where the two bars meet.
    if (parte == grilla_)
        return true;
    const auto* w = qobject_cast<QWidget*>(parte);
    const QWidget* partes[] = {grilla_->verticalScrollBar(), grilla_->horizontalScrollBar(),
                               grilla_->horizontalHeader(), grilla_->verticalHeader()};
    return std::any_of(std::begin(partes), std::end(partes),
                       [w](const QWidget* p) { return w == p || p->isAncestorOf(w); });
}

void EditorCelda::alEntrar(Qt::FocusReason razon)
{
    // A click with the box open: the part of the grid clicked, which hears
    // the click next, decides.
    if (razon == Qt::MouseFocusReason && abierta()) {
        tomadaPorClic_ = true;
        return;
    }
    confirmar();
    if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason)
        entrar(razon == Qt::TabFocusReason);
}

// A click on a cell commits the edit, as the grid taking the focus does; one
// on a scroll bar, a title or the square between the bars scrolls or does
// nothing, and the box takes the keyboard back as the click found it.
void EditorCelda::alPulsar(QObject* parte)
{
    if (!std::exchange(tomadaPorClic_, false))
        return;
    if (!desplaza(parte)) {
        confirmar();
        return;
    }
    lugar_.volver();
}

// Only keys that type a character open the box; the arrows keep moving
// around the grid.
bool EditorCelda::teclaDeGrilla(QEvent* evento)
{
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // A key the box left to its parents (PageDown, Ctrl+Home) stays the
    // box's: the grid moving by it would commit the typing and leave the
    // keyboard nowhere.
    if (caja_->hasFocus())
        return mueveLaGrilla(tecla);
    if (esSalida(tecla)) {
        dejar(haciaAdelante(tecla));
        return true;
    }
    if (esTabulador(tecla))
        return !dejando_ && saltar(haciaAdelante(tecla));
    if (tecla->key() == Qt::Key_Delete || tecla->key() == Qt::Key_Backspace) {
        if (editable(grilla_->currentRow(), grilla_->currentColumn()))
            escribir(grilla_->currentRow(), grilla_->currentColumn(), QString());
        return true;
    }
    const QString texto = tecla->text();
    if (texto.isEmpty() || esDeLaVentana(tecla))
        return false;
    const QChar primero = texto.at(0);
    const bool caracter = primero.isPrint() && !primero.isSpace();
    if (caracter && !aCeldaEditable())
        return true;
    abrir(caracter ? texto : QString());
    return true;
}

bool EditorCelda::teclaDeCaja(QEvent* evento)
{
    emit teclaEnCaja();
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // What is typed is seen: a key in the box brings its cell back into view.
    grilla_->scrollTo(grilla_->model()->index(fila_, columna_));
    if (esSalida(tecla)) {
        dejar(haciaAdelante(tecla));
        return true;
    }
    if (esTabulador(tecla)) {
        // Committed, then the grid takes the same key and moves on.
        confirmar();
        grilla_->setFocus();
        QCoreApplication::sendEvent(grilla_, tecla);
        return true;
    }
    switch (tecla->key()) {
    case Qt::Key_Escape:
        ocultar();
        grilla_->setFocus();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirmar();
        grilla_->setFocus();
        return true;
    case Qt::Key_Down:
        moverFila(1);
        return true;
    case Qt::Key_Up:
        moverFila(-1);
        return true;
    default:
        return false;
    }
}
