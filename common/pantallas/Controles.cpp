#include "common/pantallas/Controles.h"

#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Controles {
namespace {

// How deep in its window the smallest widget holding both lies: the nearer
// a button sits to the focus, the deeper.
int cercania(const QWidget* boton, const QWidget* foco)
{
    QList<const QWidget*> deLaFoco;
    for (const QWidget* w = foco; w; w = w->isWindow() ? nullptr : w->parentWidget())
        deLaFoco << w;
    const QWidget* comun = boton;
    while (comun && !deLaFoco.contains(comun))
        comun = comun->isWindow() ? nullptr : comun->parentWidget();
    int profundidad = 0;
    for (const QWidget* w = comun; w && !w->isWindow(); w = w->parentWidget())
        ++profundidad;
    return comun ? profundidad : -1;
}

// A plain button's key (conTecla). Two buttons of one window may claim one
// key while both are shown (a book renamed while one of its lines is edited);
// the toolkit then calls the key ambiguous and would press neither: it goes
// to the one nearest the focus, the panel being typed in, and between two
// as near to the one Tab reaches first.
class AtajoDeBoton : public QAction {
public:
    explicit AtajoDeBoton(QAbstractButton* boton) : QAction(boton), boton_(boton) {}

protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(evento)->isAmbiguous()) {
            if (QAbstractButton* elegido = elegirEntre(static_cast<QShortcutEvent*>(evento)->key()))
                elegido->click();
            return true;
        }
        return QAction::event(evento);
    }

private:
    QAbstractButton* elegirEntre(const QKeySequence& tecla) const
    {
        QWidget* ventana = boton_->window();
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco->window() != ventana)
            foco = ventana;
        QList<QAbstractButton*> candidatos;
        for (AtajoDeBoton* atajo : ventana->findChildren<AtajoDeBoton*>()) {
            if (atajo->shortcut() == tecla && atajo->isEnabled() && atajo->boton_->isVisible()
                && atajo->boton_->isEnabled())
                candidatos << atajo->boton_;
        }
        QAbstractButton* elegido = nullptr;
        int mejor = -1;
        // In Tab order from the focus, so the first of two as near wins.
        QWidget* w = foco;
        do {
            w = w->nextInFocusChain();
            if (auto* boton = qobject_cast<QAbstractButton*>(w); boton && candidatos.contains(boton)) {
                const int c = cercania(boton, foco);
                if (c > mejor) {
                    mejor = c;
                    elegido = boton;
                }
                candidatos.removeOne(boton);
            }
        } while (w != foco && !candidatos.isEmpty());
        return elegido ? elegido : candidatos.value(0);
    }

    QAbstractButton* boton_;
};

// A box typed into opens its list on the entry its text names, as a box
// picked from does on its current one, so that Enter there keeps it; Enter
// on a text that names several rows refuses it, as an action would.
class CajaCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

    void keyPressEvent(QKeyEvent* evento) override
    {
        if (Foco::esEnter(evento) && CajaDeFila::rechazaConEnter(this)) {
            evento->accept();
            return;
        }
        QComboBox::keyPressEvent(evento);
    }

    void showPopup() override
    {
        QComboBox::showPopup();
        const QList<int> nombradas = CajaDeFila::entradasNombradas(this);
        if (nombradas.size() != 1)
            return;
        const QModelIndex entrada = model()->index(nombradas.first(), modelColumn(), rootModelIndex());
        view()->setCurrentIndex(entrada);
        view()->scrollTo(entrada);
    }
};

QString nombreDe(Iconos::Accion accion)
{
    switch (accion) {
    case Iconos::Nuevo:
        return QStringLiteral("Nuevo");
    case Iconos::Modificar:
        return QStringLiteral("Modificar");
    case Iconos::Eliminar:
        return QStringLiteral("Eliminar");
    case Iconos::Guardar:
        return QStringLiteral("Guardar");
    case Iconos::Cancelar:
        return QStringLiteral("Cancelar");
    case Iconos::Cerrar:
        return QStringLiteral("Cerrar");
    case Iconos::Imprimir:
        return QStringLiteral("Imprimir");
    }
    return {};
}

}

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QLineEdit* caja(QWidget* padre, const QString& nombre, int maximo)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    if (maximo > 0)
        c->setMaxLength(maximo);
    return c;
}

QComboBox* combo(QWidget* padre, const QString& nombre, const QStringList& lista)
{
    auto* c = new CajaCombo(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(lista);
    c->setCurrentIndex(-1);
    return c;
}

QPushButton* boton(QWidget* padre, const QString& nombre, const QString& leyenda)
{
    auto* b = new QPushButton(leyenda, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

void llevarFoco(QWidget* control)
{
    control->setFocus(Qt::ShortcutFocusReason);
}

void conTecla(QAbstractButton* boton, Iconos::Accion accion)
{
    const QKeySequence tecla = BarraHerramientas::teclaDe(accion);
    // An action of the button's own: the toolkit takes its key only while
    // the button can be pressed, as with a toolbar's.
    auto* atajo = new AtajoDeBoton(boton);
    atajo->setShortcut(tecla);
    atajo->setAutoRepeat(false);
    boton->addAction(atajo);
    QObject::connect(atajo, &QAction::triggered, boton, &QAbstractButton::click);
    // A caption may change with the mode ("Agregar", "Modificar"); the
    // action's name does not.
    const QString texto = boton->toolTip().isEmpty() ? nombreDe(accion) : boton->toolTip();
    boton->setToolTip(BarraHerramientas::ayudaConTecla(texto, tecla));
}

QLabel* titulo(QWidget* padre, const QString& nombre, const QString& texto)
{
    QLabel* l = etiqueta(padre, nombre, texto);
    QFont grande(QStringLiteral("Arial"), 14, QFont::Bold);
    grande.setUnderline(true);
    l->setFont(grande);
    QPalette azul = l->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 192));
    l->setPalette(azul);
    return l;
}

QWidget* conLeyenda(QWidget* padre, const QString& leyenda, QWidget* caja)
{
    auto* celda = new QWidget(padre);
    auto* columna = new QVBoxLayout(celda);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(1);
    auto* texto = new QLabel(leyenda, celda);
    QPalette azul = texto->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 192));
    texto->setPalette(azul);
    columna->addWidget(texto);
    columna->addWidget(caja);
    // The name a message that points at the box calls it by.
    if (caja->accessibleName().isEmpty())
        caja->setAccessibleName(leyenda);
    // A taller row keeps the caption on its box, the room goes below.
    columna->addStretch(1);
    return celda;
}

QToolButton* botonConLeyenda(QWidget* padre, QGridLayout* rejilla, const QString& nombre, const QString& leyenda,
                             int fila, int columna, const QIcon& icono)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setIconSize(QSize(32, 32));
    b->setIcon(icono);
    b->setToolTip(leyenda);
    QLabel* texto = etiqueta(padre, nombre + QStringLiteral("Leyenda"), leyenda);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rejilla->addWidget(b, fila, columna, Qt::AlignCenter);
    // The caption takes the whole cell: one aligned in it gets the width a
    // wrapped label guesses for itself, and a longer caption lost its second line.
    rejilla->addWidget(texto, fila + 1, columna);
    return b;
}

QWidget* botonCerrar(QWidget* padre, const QString& nombre, QToolButton** boton)
{
    auto* marco = new QWidget(padre);
    auto* b = new QToolButton(marco);
    b->setObjectName(nombre);
    b->setIconSize(QSize(32, 32));
    b->setIcon(Iconos::de(Iconos::Cerrar));
    auto* leyenda = new QLabel(QStringLiteral("Cerrar"), marco);
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(b, 0, Qt::AlignHCenter);
    columna->addWidget(leyenda, 0, Qt::AlignHCenter);
    *boton = b;
    return marco;
}

bool Cumple(const QList<Requisito>& requisitos, const QString& titulo)
{
    for (const Requisito& r : requisitos) {
        if (r.falta) {
            MsgBox(r.mensaje, QMessageBox::Information, QMessageBox::Ok, titulo);
            if (r.foco)
                r.foco->setFocus();
            return false;
        }
    }
    return true;
}

ImporteTecleado importeTecleado(QLineEdit* caja, const QString& leyenda)
{
    const QString texto = caja->text().trimmed();
    const Moneda::Lectura leido = Moneda::leer(texto);
    if (texto.isEmpty() || (leido.importe && Moneda::cabe(*leido.importe)))
        return {leido.importe, {false, caja, QString()}};
    // A point before the cents, as on a keypad, is the usual slip.
    const QString forma = QStringLiteral("1500") + QLocale().decimalPoint() + QStringLiteral("50");
    const QString motivo = leido.numero ? Moneda::excedeMaximo(leido.negativo)
                                        : QStringLiteral("no es un importe; escríbalo como ") + forma;
    return {std::nullopt, {true, caja, QStringLiteral("%1: \"%2\" %3.").arg(leyenda, texto, motivo)}};
}

ImporteTecleado sumaTecleada(const QList<QPair<QLineEdit*, QString>>& cajas, const QString& leyenda)
{
    std::optional<Moneda::Importe> total;
    QStringList sumados;
    for (const auto& [caja, leyendaCaja] : cajas) {
        const ImporteTecleado sumando = importeTecleado(caja, leyendaCaja);
        if (sumando.requisito.falta)
            return {std::nullopt, sumando.requisito};
        total = Moneda::suma({total, sumando.importe});
        sumados << leyendaCaja;
    }
    if (!total || Moneda::cabe(*total))
        return {total, {false, nullptr, QString()}};
    return {std::nullopt,
            {true, cajas.first().first,
             QStringLiteral("%1: la suma de %2, %3, %4.")
                 .arg(leyenda, sumados.join(QStringLiteral(" y ")), Moneda::formatoMoneda(*total),
                      Moneda::excedeMaximo(*total < 0))}};
}

int anchoImporte(const QWidget* w)
{
    // Room for a box's frame and margins, or a list cell's.
    constexpr int Margenes = 16;
    return QFontMetrics(w->font()).horizontalAdvance(Moneda::formatoMoneda(-Moneda::Maximo)) + Margenes;
}

}
