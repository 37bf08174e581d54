#include "common/pantallas/ComboAutocompletar.h"

#include "common/Module1.h"
#include "common/datos/Collation.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

// The entries and their keys, replaced whole: a school's list fills in one reset.
class EntradasCombo : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void reemplazar(const QStringList& propios, const QVariantList& claves, const QStringList& distinciones)
    {
        beginResetModel();
        textos_ = CajaDeFila::distinguidos(propios, distinciones);
        propios_ = propios;
        claves_ = claves;
        endResetModel();
    }
    const QStringList& textos() const { return textos_; }

    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : int(textos_.size()); }
    QVariant data(const QModelIndex& indice, int rol) const override
    {
        if (!indice.isValid() || indice.row() >= textos_.size())
            return {};
        if (rol == Qt::DisplayRole || rol == Qt::EditRole)
            return textos_.at(indice.row());
        if (rol == Qt::UserRole)
            return claves_.value(indice.row());
        if (rol == CajaDeFila::RolTextoPropio)
            return propios_.at(indice.row());
        return {};
    }

private:
    QStringList textos_;
    QStringList propios_;
    QVariantList claves_;
};

namespace {

// The list is no popup, which would take the keyboard from the box, so no
// grab of the mouse closes it. While it is open, a press of the mouse on any
// other window of the program only closes it: neither the press nor its
// release reaches what lies under them, as with a combo's own list. Caught
// at the window, before the press gives anything the focus.
class ClicFuera : public QObject {
public:
    ClicFuera(QListView* lista, ComboAutocompletar* combo) : QObject(combo), lista_(lista), combo_(combo)
    {
        lista_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == lista_) {
            if (evento->type() == QEvent::Show)
                qApp->installEventFilter(this);
            else if (evento->type() == QEvent::Hide && !tragando_)
                qApp->removeEventFilter(this);
            return false;
        }
        if (!objeto->isWindowType() || objeto == lista_->windowHandle())
            return false;
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!lista_->isVisible())
                return false;
            tragando_ = true;
            combo_->hidePopup();
            return true;
        case QEvent::MouseButtonRelease:
            if (!tragando_)
                return false;
            tragando_ = false;
            if (!lista_->isVisible())
                qApp->removeEventFilter(this);
            return true;
        default:
            return false;
        }
    }

private:
    QListView* lista_;
    ComboAutocompletar* combo_;
    bool tragando_ = false;
};

}

ComboAutocompletar::ComboAutocompletar(const QString& nombre, QWidget* parent)
    : QComboBox(parent), entradas_(new EntradasCombo(this)), lista_(new QListView(this))
{
    setObjectName(nombre);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Measuring thousands of entries for a size hint costs more than the fill.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(30);
    setModel(entradas_);
    setCurrentIndex(-1);

    // A tool-tip window opens without taking the keyboard, unlike the combo's
    // own popup, so typing goes on while the list is down.
    lista_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    lista_->setAttribute(Qt::WA_ShowWithoutActivating);
    lista_->setFocusPolicy(Qt::NoFocus);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setUniformItemSizes(true);
    lista_->setModel(entradas_);
    // Closed first, so that a host moving the focus on from the entry chosen may.
    connect(lista_, &QListView::clicked, this, [this](const QModelIndex& i) {
        hidePopup();
        elegir(i.row());
    });
    new ClicFuera(lista_, this);

    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboAutocompletar::Autocompletar_Combo);
}

void ComboAutocompletar::llenar(const QStringList& textos, const QVariantList& claves,
                                const QStringList& distinciones)
{
    entradas_->reemplazar(textos, claves, distinciones);
    setCurrentIndex(-1);
    actual_ = -1;
}

void ComboAutocompletar::llenarPersonas(Recordset& rs, const QString& texto)
{
    QStringList textos;
    QVariantList claves;
    for (; !rs.eof(); rs.moveNext()) {
        textos << rs.field(texto).toText();
        claves << rs.field(QStringLiteral("legajo")).toLong();
    }
    llenar(textos, claves, CajaDeFila::legajos(claves));
}

void ComboAutocompletar::vaciar()
{
    llenar({}, {}, {});
}

QString ComboAutocompletar::entrada(int indice) const
{
    return entradas_->textos().value(indice);
}

void ComboAutocompletar::Autocompletar_Combo()
{
    const QString texto = currentText();
    if (texto.isEmpty() || borrando_) {
        borrando_ = false;
        return;
    }
    const QStringList& textos = entradas_->textos();
    for (int i = 0; i < textos.size(); ++i) {
        if (!Collation::beginsWithTyped(textos.at(i), texto))
            continue;
        QLineEdit* caja = lineEdit();
        const int inicio = caja->cursorPosition();
        const QString& completo = textos.at(i);
        caja->setText(completo);
        // Selected from the end back to the caret, so the caret stays after
        // the typed letters.
        caja->setSelection(int(completo.size()), inicio - int(completo.size()));
        // A text typed whole was not completed: what it names is read as typed.
        actual_ = completo.size() > texto.size() ? i : -1;
        marcar(i);
        return;
    }
}

int ComboAutocompletar::resaltada() const
{
    if (actual_ >= 0)
        return actual_;
    const QList<int> nombradas = CajaDeFila::entradasNombradas(this);
    return nombradas.size() == 1 ? nombradas.first() : -1;
}

int ComboAutocompletar::entradaElegida() const
{
    return actual_ >= 0 && CajaDeFila::nombra(currentText(), entrada(actual_)) ? actual_ : -1;
}

void ComboAutocompletar::fijarLectura(const QString& leyenda, const QString& siVacia, const QString& siNinguna,
                                      const CajaDeFila::Filas& filas)
{
    leyenda_ = leyenda;
    siVacia_ = siVacia;
    siNinguna_ = siNinguna;
    filas_ = filas;
}

CajaDeFila::Lectura ComboAutocompletar::leer(Recordset& rs)
{
    return CajaDeFila::leerFila(this, leyenda_, siVacia_, rs, filas_, siNinguna_);
}

std::optional<PersonaElegida> ComboAutocompletar::persona(Recordset& rs)
{
    if (!cumple(leer(rs)))
        return std::nullopt;
    return PersonaElegida::deFila(rs);
}

bool ComboAutocompletar::cumple(const CajaDeFila::Lectura& lectura)
{
    if (!lectura.requisito.falta)
        return true;
    rechazar(lectura.requisito.mensaje);
    return false;
}

void ComboAutocompletar::rechazar(const QString& mensaje)
{
    MsgBox(mensaje, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
    setFocus();
}

void ComboAutocompletar::tomarTexto()
{
    CajaDeFila::Lectura lectura;
    try {
        Recordset rs(Module1::BaseDatos);
        lectura = leer(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (!cumple(lectura))
        return;
    const std::optional<int> entrada = dejarElegir(lectura.entrada);
    if (!entrada)
        return;
    actual_ = *entrada;
    emit elegida(*entrada);
}

std::optional<int> ComboAutocompletar::dejarElegir(int indice)
{
    // A box whose choice is not connected through the guard asks nothing.
    if (!Guardia::vigilado(this) || !Guardia::preguntaria(this))
        return indice;
    // The question is about the screen behind the list.
    hidePopup();
    const QString texto = currentText();
    const QVariant clave = itemData(indice);
    if (!Guardia::dejarActuar(this))
        return std::nullopt;
    // A save may have filled the list again, and emptied the box: the text
    // chosen shows again, its entry found by its row's key.
    const int entrada = clave.isValid() ? findData(clave) : -1;
    if (entrada >= 0)
        setCurrentIndex(entrada);
    setEditText(texto);
    return entrada;
}

void ComboAutocompletar::fijarAceptar(QAbstractButton* boton)
{
    aceptar_ = boton;
}

void ComboAutocompletar::pasarA(QWidget* siguiente)
{
    if (siguiente && !listaDesplegada())
        Controles::llevarFoco(siguiente);
}

void ComboAutocompletar::pasarAAceptar()
{
    pasarA(aceptar_);
}

void ComboAutocompletar::showPopup()
{
    if (!isEnabled() || !isVisible())
        return;
    lista_->setGeometry(lugarDeLaLista());
    lista_->show();
    marcar(resaltada());
}

// Where a combo's own list opens: maxVisibleItems() rows below the box where
// they fit, else above it where they fit, else on the side with more room,
// shortened to it. Never past the screen's work area, nor over the window's
// title bar; over any other control of the window.
QRect ComboAutocompletar::lugarDeLaLista() const
{
    const QRect caja(mapToGlobal(QPoint(0, 0)), size());
    const QRect pantalla = screen()->availableGeometry();
    const int techo = qMax(pantalla.top(), window()->geometry().top());
    const int fila = qMax(1, lista_->sizeHintForRow(0));
    const int marco = 2 * lista_->frameWidth();
    const auto filasEn = [&](int alto) { return qMax(0, (alto - marco) / fila); };
    const int queridas = qBound(1, count(), maxVisibleItems());
    const int filasAbajo = filasEn(pantalla.bottom() - caja.bottom());
    const int filasArriba = filasEn(caja.top() - techo);
    const bool haciaArriba = filasAbajo < queridas && filasArriba > filasAbajo;
    const int filas = qBound(1, haciaArriba ? filasArriba : filasAbajo, queridas);
    const int alto = filas * fila + marco;
    const int y = haciaArriba ? caja.top() - alto : caja.bottom() + 1;
    const int ancho = qMin(caja.width(), pantalla.width());
    const int x = qBound(pantalla.left(), caja.left(), pantalla.right() + 1 - ancho);
    return QRect(x, y, ancho, alto);
}

void ComboAutocompletar::hidePopup()
{
    lista_->hide();
}

bool ComboAutocompletar::listaDesplegada() const
{
    return lista_->isVisible();
}

void ComboAutocompletar::elegir(int indice)
{
    if (indice < 0 || indice >= count())
        return;
    const std::optional<int> entrada = dejarElegir(indice);
    if (!entrada || *entrada < 0)
        return;
    setCurrentIndex(*entrada);
    actual_ = *entrada;
    marcar(*entrada);
    emit elegida(*entrada);
}

void ComboAutocompletar::marcar(int indice)
{
    if (indice < 0 || !lista_->isVisible())
        return;
    const QModelIndex i = entradas_->index(indice);
    lista_->setCurrentIndex(i);
    lista_->scrollTo(i, QAbstractItemView::PositionAtTop);
}

bool ComboAutocompletar::teclaPulsada(int tecla, const QString& texto)
{
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        hidePopup();
        tomarTexto();
        return true;
    case Qt::Key_Escape:
        if (!listaDesplegada())
            return false;
        hidePopup();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int paso = (tecla == Qt::Key_Up || tecla == Qt::Key_Down) ? 1 : maxVisibleItems();
        const int desde = resaltada();
        const int hasta = (tecla == Qt::Key_Down || tecla == Qt::Key_PageDown) ? desde + paso : desde - paso;
        showPopup();
        elegir(qBound(0, hasta, count() - 1));
        return true;
    }
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!currentText().isEmpty())
            borrando_ = true;
        if (tecla == Qt::Key_Backspace)
            showPopup();
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        if (!texto.isEmpty())
            showPopup();
        return false;
    }
}

// The keys the chooser answers itself, so that no shortcut of the window
// (Esc closing it, Enter pressing its default button) takes them first; Esc
// only while the list is open.
bool ComboAutocompletar::teclaPropia(const QKeyEvent* tecla) const
{
    if (tecla->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (tecla->key()) {
    case Qt::Key_Escape:
        return listaDesplegada();
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool ComboAutocompletar::event(QEvent* evento)
{
    if (evento->type() == QEvent::ShortcutOverride && teclaPropia(static_cast<QKeyEvent*>(evento))) {
        evento->accept();
        return true;
    }
    return QComboBox::event(evento);
}

// The keyboard focus sits on the combo, which hands keys to its text box by a
// direct call: the keys are answered here before that.
void ComboAutocompletar::keyPressEvent(QKeyEvent* evento)
{
    // Alt with an arrow opens or closes the list, as on every combo.
    const bool altFlecha = (evento->modifiers() & Qt::AltModifier)
        && (evento->key() == Qt::Key_Down || evento->key() == Qt::Key_Up);
    if (!altFlecha && teclaPulsada(evento->key(), evento->text()))
        evento->accept();
    else
        QComboBox::keyPressEvent(evento);
}

void ComboAutocompletar::focusOutEvent(QFocusEvent* evento)
{
    hidePopup();
    QComboBox::focusOutEvent(evento);
}

// A combo's own turn would change the entry behind the host's back, with no
// choice told. With the list open the turn stays here, so the list stays
// under its box.
void ComboAutocompletar::wheelEvent(QWheelEvent* evento)
{
    evento->setAccepted(listaDesplegada());
}

// Keys sent to the text box itself take the same way.
bool ComboAutocompletar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lineEdit()) {
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            return teclaPulsada(tecla->key(), tecla->text());
        }
        if (evento->type() == QEvent::FocusOut)
            hidePopup();
    }
    return QComboBox::eventFilter(objeto, evento);
}
