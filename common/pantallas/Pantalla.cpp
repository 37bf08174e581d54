#include "common/pantallas/Pantalla.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/MsgBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

QList<QPointer<Pantalla>>& registro()
{
    static QList<QPointer<Pantalla>> pantallas;
    return pantallas;
}

QHash<QString, Pantallas::Registro::Fabrica>& fabricas()
{
    static QHash<QString, Pantallas::Registro::Fabrica> f;
    return f;
}

// Screen name → its turn at the program's end.
QHash<QString, int>& cierranAlTerminar()
{
    static QHash<QString, int> turnos;
    return turnos;
}

// A statement waiting on another workstation's lock shows the hourglass
// until the program is back in its event loop, where the wait is over.
void esperandoOtraTerminal()
{
    static bool mostrado = false;
    if (mostrado || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    mostrado = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] {
        QGuiApplication::restoreOverrideCursor();
        mostrado = false;
    });
}

[[maybe_unused]] const bool alEsperar = (Database::onBusyWait(&esperandoOtraTerminal), true);

bool& sinEspera()
{
    static bool valor = false;
    return valor;
}

// A box typed into with a list: Enter there picks the entry typed.
bool eligeConEnter(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            return combo->isEditable();
    }
    return false;
}

// A title bar's height, as title bars are drawn: about two lines of text.
int altoDeLaBarra(const QWidget* ventana)
{
    return qMax(ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana),
                2 * ventana->fontMetrics().height());
}

// Framed once its title bar is known: while the desktop takes it in, the
// margins read may be of a frame not yet built.
bool enmarcada(const QWidget* ventana)
{
    return ventana->windowHandle() && ventana->windowHandle()->frameMargins().top() > 0;
}

// The desktop's frame around the window: the one it has once shown, else
// the one another window of the program has, else a title bar two lines
// high over thin borders.
QMargins marcoDelEscritorio(const QWidget* ventana)
{
    if (enmarcada(ventana))
        return ventana->windowHandle()->frameMargins();
    for (const QWidget* otra : QApplication::topLevelWidgets()) {
        if (otra->isVisible() && !otra->isMaximized() && enmarcada(otra))
            return otra->windowHandle()->frameMargins();
    }
    const int barra = altoDeLaBarra(ventana);
    const int borde = barra / 8;
    return {borde, barra, borde, borde};
}

// Draws a main push button as the default whenever it is the one shown.
class DibujoPredeterminado : public QObject {
public:
    DibujoPredeterminado(QPushButton* boton, std::function<bool()> esElPrincipal)
        : QObject(boton), esElPrincipal_(std::move(esElPrincipal))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && esElPrincipal_())
            static_cast<QPushButton*>(objeto)->setDefault(true);
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<bool()> esElPrincipal_;
};

}

Pantalla::Pantalla(const QString& nombre, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    registro().append(this);
}

Pantalla::~Pantalla()
{
    // The toolkit hides a window still shown after this, and the control that
    // loses the focus then reports it (an editable combo's "activated"): no
    // handler may run on a screen whose own part is already destroyed.
    // Qt unblocks an object's signals as it is destroyed, so "destroyed"
    // still reaches whoever watches a control.
    for (QObject* hijo : findChildren<QObject*>())
        hijo->blockSignals(true);
    registro().removeAll(this);
}

void Pantalla::done(int result)
{
    cerrada_ = true;
    QDialog::done(result);
}

void Pantalla::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        cerrada_ = true;
}

void Pantalla::reject()
{
    // The save runs inside the toolkit's closing (a key, the title bar's close).
    if (dejarActuar(nullptr, QStringLiteral("SALIR")) && conAviso(this, &Pantalla::guardarAlSalir)())
        QDialog::reject();
}

QList<EdicionAbierta*> Pantalla::pendientesFuera(const QWidget* lugar)
{
    QList<EdicionAbierta*> ediciones{this};
    for (EdicionEnPanel* panel : findChildren<EdicionEnPanel*>())
        ediciones << panel;
    QList<EdicionAbierta*> pendientes;
    for (EdicionAbierta* e : std::as_const(ediciones)) {
        if (!e->cambiosPendientes().isEmpty() && !(lugar && e->contiene(lugar)))
            pendientes << e;
    }
    return pendientes;
}

bool Pantalla::preguntaria(const QWidget* lugar)
{
    return !pendientesFuera(lugar).isEmpty();
}

bool Pantalla::dejarActuar(const QWidget* lugar, const QString& antesDe)
{
    const QList<EdicionAbierta*> pendientes = pendientesFuera(lugar);
    if (pendientes.isEmpty())
        return true;
    QStringList cambios;
    for (EdicionAbierta* e : pendientes)
        cambios << e->cambiosPendientes();
    const QMessageBox::StandardButton respuesta = respuesta_ != QMessageBox::NoButton
        ? respuesta_
        : PreguntarGuardar(cambios.join(QStringLiteral(" y ")), antesDe);
    const QScopedValueRollback<QMessageBox::StandardButton> enCurso(respuesta_, respuesta);
    switch (respuesta) {
    case QMessageBox::Yes:
        // A save may close another of them: only those still holding changes.
        for (EdicionAbierta* e : pendientes) {
            if (!e->cambiosPendientes().isEmpty() && !conAviso([e] { return e->guardarPendientes(); })())
                return false;
        }
        return true;
    case QMessageBox::No:
        for (EdicionAbierta* e : pendientes) {
            if (!e->cambiosPendientes().isEmpty())
                conAviso([e] { e->descartarPendientes(); })();
        }
        // Leaving the screen drops whatever its edits still hold.
        return !lugar || pendientesFuera(lugar).isEmpty();
    default:
        return false;
    }
}

void Pantalla::fijarPrincipal(QAbstractButton* boton)
{
    principales_ << boton;
    if (auto* pulsador = qobject_cast<QPushButton*>(boton)) {
        const auto esElPrincipal = [this, pulsador] { return principalVisible() == pulsador; };
        pulsador->installEventFilter(new DibujoPredeterminado(pulsador, esElPrincipal));
        if (esElPrincipal())
            pulsador->setDefault(true);
    }
}

QAbstractButton* Pantalla::principalVisible() const
{
    for (const QPointer<QAbstractButton>& b : principales_) {
        if (b && b->isVisible())
            return b;
    }
    return nullptr;
}

QAbstractButton* Pantalla::botonDeEnter() const
{
    // A button with the focus takes its own Enter (Foco): one that has it
    // here got it from the box the key was pressed in, as the box's answer.
    QWidget* foco = focusWidget();
    if (Foco::esBotonDePulsar(foco) || eligeConEnter(foco))
        return nullptr;
    QAbstractButton* principal = principalVisible();
    return principal && principal->isEnabled() ? principal : nullptr;
}

void Pantalla::keyPressEvent(QKeyEvent* evento)
{
    // The key reaches the window when the control with the focus left it.
    if (!principales_.isEmpty() && Foco::esEnter(evento)) {
        if (QAbstractButton* b = botonDeEnter())
            b->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Pantalla::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The least size of the controls shown now, not of those a screen hid
    // while it was built.
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    caberEnPantalla();
    encajarAlEnmarcar();
    barrasAlFinal();
    if (!focusWidget())
        enfocarAlAbrir();
}

void Pantalla::enfocarAlAbrir()
{
    // Where the toolkit will put the focus: the first control Tab reaches.
    QWidget* primero = nextInFocusChain();
    while (primero != this && !Foco::alcanzable(primero))
        primero = primero->nextInFocusChain();
    // In a cycle the toolbars' buttons follow the last control, but may still
    // come first after the window itself: it opens on the control after them.
    const QList<QToolButton*> barras = botonesDeBarras();
    QWidget* elegido = primero;
    while (elegido != this && (!Foco::alcanzable(elegido) || barras.contains(elegido)))
        elegido = elegido->nextInFocusChain();
    // Never on a button while the window has a box to fill: on the first one.
    if (Foco::esBotonDePulsar(elegido) && Foco::enElFormulario({this}))
        return;
    QAbstractButton* principal = principalVisible();
    if (principal && principal->isEnabled() && elegido != principal && Foco::esBotonDePulsar(elegido))
        elegido = principal;
    if (elegido != primero && elegido != this)
        elegido->setFocus();
}

void Pantalla::caberEnPantalla()
{
    if (isMaximized() || isFullScreen() || !screen())
        return;
    const QRect area = screen()->availableGeometry();
    const QMargins marco = marcoDelEscritorio(this);
    // Shrunk to the area, never below the least size its controls take.
    const QSize cabe = area.size().shrunkBy(marco);
    const QSize tam = size().boundedTo(cabe).expandedTo(minimumSize());
    // Placed by its inside, which the desktop keeps where it is put; the
    // frame around it, known or expected, moved in as far as the area needs.
    const QRect adentro(geometry().topLeft(), tam);
    const QRect afuera = adentro.marginsAdded(marco);
    const int x = qMax(area.left(), qMin(afuera.left(), area.right() + 1 - afuera.width()));
    const int y = qMax(area.top(), qMin(afuera.top(), area.bottom() + 1 - afuera.height()));
    const QRect lugar = adentro.translated(x - afuera.left(), y - afuera.top());
    if (lugar != geometry())
        setGeometry(lugar);
}

bool Pantalla::enteraEnPantalla() const
{
    return enmarcada(this) && screen()->availableGeometry().contains(geometry().marginsAdded(windowHandle()->frameMargins()));
}

void Pantalla::encajarAlEnmarcar()
{
    // The desktop frames and places a new window some time after it shows,
    // a dialog over its owner even past the top of the screen, and tells
    // nothing: the window is looked at and fitted again with its real frame
    // until it has stayed whole a moment. Later the user moves it at will.
    auto* reloj = new QTimer(this);
    reloj->setInterval(50);
    connect(reloj, &QTimer::timeout, this, [this, reloj, vueltas = 0, enteras = 0]() mutable {
        if (isVisible() && enmarcada(this))
            caberEnPantalla();
        enteras = enteraEnPantalla() ? enteras + 1 : 0;
        if (enteras >= 3 || !isVisible() || ++vueltas >= 60)
            reloj->deleteLater();
    });
    reloj->start();
}

QList<QToolButton*> Pantalla::botonesDeBarras() const
{
    QList<QToolButton*> botones;
    for (QToolBar* barra : findChildren<QToolBar*>()) {
        for (QAction* accion : barra->actions()) {
            if (auto* boton = qobject_cast<QToolButton*>(barra->widgetForAction(accion)))
                botones << boton;
        }
    }
    return botones;
}

void Pantalla::barrasAlFinal()
{
    const QList<QToolButton*> botones = botonesDeBarras();
    // After the last other control; Tab orders no widget that takes no focus.
    QWidget* ultimo = previousInFocusChain();
    while (ultimo != this && (ultimo->focusPolicy() == Qt::NoFocus || botones.contains(ultimo)))
        ultimo = ultimo->previousInFocusChain();
    for (QToolButton* boton : botones) {
        boton->setFocusPolicy(Qt::TabFocus);
        if (ultimo != this)
            setTabOrder(ultimo, boton);
        ultimo = boton;
    }
}

void Pantalla::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // A panel shown later may make the window grow.
    if (isVisible())
        caberEnPantalla();
}

void Pantalla::ajustarAlContenido()
{
    if (layout())
        layout()->activate();
    const QPoint centro = geometry().center();
    const QSize minimo = minimumSizeHint();
    setMinimumSize(qMax(minimo.width(), AnchoParaElTitulo(this)), minimo.height());
    resize(sizeHint().expandedTo(minimumSize()));
    if (isVisible())
        move(pos() + centro - geometry().center());
}

QWidget* Pantallas::abierta(const QString& nombre)
{
    for (const QPointer<Pantalla>& p : registro()) {
        if (p && !p->cerrada() && p->objectName() == nombre)
            return p;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Pantalla*>(w))
            continue;
        if (w->objectName() == nombre)
            return w;
        if (QWidget* hijo = w->findChild<QWidget*>(nombre); hijo && !qobject_cast<Pantalla*>(hijo))
            return hijo;
    }
    return nullptr;
}

Pantallas::CierreAlTerminar::CierreAlTerminar(const QString& nombre, int turno)
{
    cierranAlTerminar().insert(nombre, turno);
}

QList<QPointer<Pantalla>> Pantallas::abiertasAlTerminar()
{
    QList<QPointer<Pantalla>> abiertas;
    for (auto p = registro().crbegin(); p != registro().crend(); ++p) {
        if (*p && !(*p)->cerrada() && cierranAlTerminar().contains((*p)->objectName()))
            abiertas << *p;
    }
    std::stable_sort(abiertas.begin(), abiertas.end(), [](const auto& a, const auto& b) {
        return cierranAlTerminar().value(a->objectName()) < cierranAlTerminar().value(b->objectName());
    });
    return abiertas;
}

Pantallas::Registro::Registro(const QString& nombre, Fabrica fabrica)
{
    fabricas().insert(nombre, fabrica);
}

Pantalla* Pantallas::crear(const QString& nombre)
{
    const Registro::Fabrica fabrica = fabricas().value(nombre);
    if (!fabrica)
        return nullptr;
    Pantalla* pantalla = nullptr;
    construirAvisando([&] { pantalla = fabrica(); });
    return pantalla;
}

void Pantallas::construirAvisando(const std::function<void()>& construir)
{
    // A screen reads what it shows while it is built; when the shared file
    // is busy, or another PC has put a restored one in its place, the user is
    // told and stays where he was.
    try {
        Module1::BaseDatos.checkNotReplaced();
        construir();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

QStringList Pantallas::registradas()
{
    return fabricas().keys();
}

int Pantallas::mostrarModal(QDialog* pantalla)
{
    // Every other workstation would wait on the window.
    if (Database::writing())
        Mensajes::faltaConEscrituraAbierta(QStringLiteral("Ventana %1").arg(pantalla->objectName()));
    if (sinEspera()) {
        pantalla->setModal(true);
        pantalla->show();
        return -1;
    }
    return pantalla->exec();
}

void Pantallas::fijarSinEspera(bool valor)
{
    sinEspera() = valor;
}

RelojArena::RelojArena()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

RelojArena::~RelojArena()
{
    terminar();
}

void RelojArena::terminar()
{
    if (activo_) {
        QGuiApplication::restoreOverrideCursor();
        activo_ = false;
    }
}

void CentrarFormulario(QWidget* ventana)
{
    if (ventana->isMaximized() || ventana->isMinimized())
        return;
    // A window inside the frame is placed in the frame's client area, the
    // space its coordinates refer to.
    QRect area;
    if (ventana->parentWidget() && !ventana->isWindow()) {
        area = ventana->parentWidget()->rect();
    } else {
        QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
        if (!pantalla)
            return;
        area = pantalla->availableGeometry();
    }
    const QSize tam = ventana->frameGeometry().size();
    // Integer halves truncate toward zero, so a window wider than the area
    // overhangs its left edge by half the excess.
    ventana->move(area.left() + (area.width() - tam.width()) / 2,
                  area.top() + (area.height() - tam.height()) / 2);
}

int AnchoParaElTitulo(const QWidget* ventana)
{
    // The caption as the desktop writes it, the program's name after the title.
    QString leyenda = ventana->windowTitle();
    const QString programa = QGuiApplication::applicationDisplayName();
    if (!leyenda.endsWith(programa))
        leyenda += (leyenda.isEmpty() ? QString() : QStringLiteral(" — ")) + programa;
    // Title bars often write in bold and centre the caption: room for the three
    // buttons, each as wide as the bar is high, on both sides.
    QFont negrita = ventana->font();
    negrita.setBold(true);
    return QFontMetrics(negrita).horizontalAdvance(leyenda) + 6 * altoDeLaBarra(ventana);
}
