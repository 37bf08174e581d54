#include "common/pantallas/EditorCelda.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace {

const QColor Amarillo(255, 255, 192);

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
    caja_->setParent(grilla_->viewport());
    caja_->hide();
    grilla_->installEventFilter(this);
    caja_->installEventFilter(this);
    connect(grilla_, &QTableWidget::cellDoubleClicked, this, [this] { editar(32); });
    connect(grilla_, &QTableWidget::currentCellChanged, this, &EditorCelda::confirmar);
    // A scrolled grid would leave the box over another row than the one it writes.
    connect(grilla_->verticalScrollBar(), &QScrollBar::valueChanged, this, &EditorCelda::confirmar);
    connect(grilla_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &EditorCelda::confirmar);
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

void EditorCelda::editar(int codigo)
{
    const bool reemplaza = codigo > 32 || codigo < 0;
    abrir(reemplaza ? QString(QChar(char16_t(codigo))) : QString());
}

void EditorCelda::abrir(const QString& texto)
{
    const int fila = grilla_->currentRow();
    const int columna = grilla_->currentColumn();
    if (!grilla_->isEnabled() || fila < 0 || columna < 0 || rechazadas_.contains(columna))
        return;
    fila_ = fila;
    columna_ = columna;
    const QTableWidgetItem* celda = grilla_->item(fila, columna);
    caja_->setGeometry(grilla_->visualRect(grilla_->model()->index(fila, columna)));
    caja_->setText(texto.isEmpty() ? (celda ? celda->text() : QString()) : texto);
    caja_->setCursorPosition(caja_->text().size());
    caja_->show();
    caja_->raise();
    caja_->setFocus();
}

void EditorCelda::confirmar()
{
    if (!abierta())
        return;
    ocultar();
    if (fila_ < 0 || fila_ >= grilla_->rowCount() || columna_ < 0 || columna_ >= grilla_->columnCount())
        return;
    QTableWidgetItem* celda = grilla_->item(fila_, columna_);
    if (!celda) {
        celda = new QTableWidgetItem;
        grilla_->setItem(fila_, columna_, celda);
    }
    celda->setText(caja_->text());
}

// Hiding the box while it has the focus would hand the focus on as a Tab
// press, which moves the grid's current cell.
void EditorCelda::ocultar()
{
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
    if (objeto == grilla_) {
        if (evento->type() == QEvent::FocusIn)
            confirmar();
        else if (evento->type() == QEvent::KeyPress)
            return teclaDeGrilla(evento);
    } else if (objeto == caja_ && evento->type() == QEvent::KeyPress) {
        return teclaDeCaja(evento);
    }
    return false;
}

// Only keys that type a character open the box; the arrows and Tab keep
// moving around the grid.
bool EditorCelda::teclaDeGrilla(QEvent* evento)
{
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    if (texto.isEmpty() || tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
        return false;
    const QChar primero = texto.at(0);
    abrir(primero.unicode() > 32 ? texto : QString());
    return true;
}

bool EditorCelda::teclaDeCaja(QEvent* evento)
{
    emit teclaEnCaja();
    switch (static_cast<QKeyEvent*>(evento)->key()) {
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
