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
#include <QSignalBlocker>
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

// The list is no popup, which would take the keyboard from the box, so no
// grab of the mouse closes it. While it is open, a press of the mouse on any
// other window of the program only closes it: neither the press nor its
// release reaches what lies under them, as with a combo's own list. Caught
// at the window, before the press gives anything the focus.
//
// While a text typed and not taken is to go back as the box is left
// (volverAlSalir), a press anywhere else in the box's window that reaches
// what lies under it, or a key that another control of the window answers,
// puts it back before it acts: a toolbar's button takes no focus from the
// box, and a key leaves it where it is.
class FueraDeLaCaja : public QObject {
public:
    FueraDeLaCaja(QListView* lista, ComboAutocompletar* combo) : QObject(combo), lista_(lista), combo_(combo)
    {
        lista_->installEventFilter(this);
    }

    // Watching the program's clicks and keys only while there is something to watch for.
    void revisar(bool tecleada)
    {
        tecleada_ = tecleada;
        const bool vigilar = tecleada_ || lista_->isVisible() || tragando_;
        if (vigilar == instalado_)
            return;
        instalado_ = vigilar;
        if (vigilar)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == lista_) {
            if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)
                revisar(tecleada_);
            return false;
        }
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!objeto->isWindowType() || objeto == lista_->windowHandle())
                return false;
            if (lista_->isVisible()) {
                tragando_ = true;
                combo_->hidePopup();
                return true;
            }
            if (tecleada_ && objeto == combo_->window()->windowHandle()
                && !sobreLaCaja(static_cast<QMouseEvent*>(evento)))
                combo_->volverALoTomado();
            return false;
        case QEvent::MouseButtonRelease:
            if (!tragando_ || !objeto->isWindowType())
                return false;
            tragando_ = false;
            revisar(tecleada_);
            return true;
        case QEvent::Shortcut:
            if (tecleada_ && ventanaDe(objeto) == combo_->window())
                combo_->volverALoTomado();
            return false;
        default:
            return false;
        }
    }

private:
    bool sobreLaCaja(const QMouseEvent* clic) const
    {
        return combo_->rect().contains(combo_->mapFromGlobal(clic->globalPosition().toPoint()));
    }

    // The window of a button, a toolbar's action or a shortcut.
    static QWidget* ventanaDe(QObject* objeto)
    {
        for (QObject* o = objeto; o; o = o->parent()) {
            if (o->isWidgetType())
                return static_cast<QWidget*>(o)->window();
        }
        return nullptr;
    }

    QListView* lista_;
    ComboAutocompletar* combo_;
    bool tragando_ = false;
    bool tecleada_ = false;
    bool instalado_ = false;
};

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
    fuera_ = new FueraDeLaCaja(lista_, this);

    lineEdit()->installEventFilter(this);
    // What the box shows before the user types is what it took. The user's
    // edit is told as typed before the box tells its text changed, so what
    // the box told last is what it showed before.
    connect(this, &QComboBox::editTextChanged, this, &ComboAutocompletar::alMostrar);
    connect(this, &QComboBox::currentIndexChanged, this, &ComboAutocompletar::alMostrar);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboAutocompletar::alTeclear);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboAutocompletar::Autocompletar_Combo);
}

void ComboAutocompletar::llenar(const QStringList& textos, const QVariantList& claves,
                                const QStringList& distinciones)
{
    entradas_->reemplazar(textos, claves, distinciones);
    setCurrentIndex(-1);
    actual_ = -1;
    asentar();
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
    asentar();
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

ComboAutocompletar::Mostrada ComboAutocompletar::mostrada() const
{
    return {currentIndex(), currentText(), actual_};
}

void ComboAutocompletar::alMostrar()
{
    if (!tecleada_)
        ultima_ = mostrada();
}

void ComboAutocompletar::alTeclear()
{
    if (tecleada_)
        return;
    tomada_ = ultima_;
    tecleada_ = true;
    fuera_->revisar(volverAlSalir_);
}

void ComboAutocompletar::asentar()
{
    tecleada_ = false;
    ultima_ = mostrada();
    fuera_->revisar(false);
}

void ComboAutocompletar::volverAlSalir(Esc esc)
{
    volverAlSalir_ = true;
    escVuelve_ = esc == Esc::Vuelve;
}

bool ComboAutocompletar::tecleadaSinTomar() const
{
    return escVuelve_ && tecleada_ && currentText() != tomada_.texto;
}

void ComboAutocompletar::volverALoTomado()
{
    if (!volverAlSalir_ || !tecleada_)
        return;
    hidePopup();
    {
        const QSignalBlocker quieta(this);
        setCurrentIndex(tomada_.indice);
        setEditText(tomada_.texto);
    }
    actual_ = tomada_.actual;
    borrando_ = false;
    asentar();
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
    asentar();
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
        if (tecleadaSinTomar()) {
            volverALoTomado();
            return true;
        }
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
// only while the list is open or there is typing to undo.
bool ComboAutocompletar::teclaPropia(const QKeyEvent* tecla) const
{
    if (tecla->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (tecla->key()) {
    case Qt::Key_Escape:
        return listaDesplegada() || tecleadaSinTomar();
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
    alSalir(evento->reason());
}

// Left for another control of its window; a question or another window
// taking the keyboard leaves the typing to go on when it comes back.
void ComboAutocompletar::alSalir(Qt::FocusReason motivo)
{
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
        volverALoTomado();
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
        if (evento->type() == QEvent::FocusOut) {
            hidePopup();
            alSalir(static_cast<QFocusEvent*>(evento)->reason());
        }
    }
    return QComboBox::eventFilter(objeto, evento);
}
