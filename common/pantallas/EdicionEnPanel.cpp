#include "common/pantallas/EdicionEnPanel.h"

#include "common/datos/Recordset.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/FechaOpcional.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The part of a larger box (a combo's line, a date's, a dated tick box's)
// counts with the box.
bool dentroDeOtra(const QWidget* w, const QWidget* panel)
{
    for (const QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const FechaOpcional*>(p))
            return true;
    }
    return false;
}

bool esCaja(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w)
        || qobject_cast<const FechaOpcional*>(w) || qobject_cast<const QDateEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w);
}

// Every box of the panel, each by its own name.
QList<Enlace> cajasDe(QWidget* panel)
{
    QList<Enlace> cajas;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (esCaja(w) && !dentroDeOtra(w, panel))
            cajas << Enlace(w->objectName(), w);
    }
    return cajas;
}

}

EdicionEnPanel::EdicionEnPanel(QWidget* panel, QAbstractButton* guardar, QAbstractButton* cancelar,
                               const QString& cambios)
    : QObject(panel), panel_(panel), guardar_(guardar), cancelar_(cancelar), cambios_(cambios)
{
    guardar->installEventFilter(this);
    Controles::conTecla(guardar, Iconos::Guardar);
    if (cancelar)
        Controles::conTecla(cancelar, Iconos::Cancelar);
}

void EdicionEnPanel::empezar()
{
    cajas_ = cajasDe(panel_);
    alEmpezar_ = Enlace::valores(cajas_);
}

bool EdicionEnPanel::abierta() const
{
    return guardar_ && guardar_->isEnabled() && guardar_->isVisibleTo(panel_) && !panel_->isHidden();
}

// The edit ends with the panel closed or its save out of reach.
bool EdicionEnPanel::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((evento->type() == QEvent::Hide || evento->type() == QEvent::EnabledChange) && !abierta()) {
        cajas_.clear();
        alEmpezar_.clear();
    }
    return QObject::eventFilter(objeto, evento);
}

QString EdicionEnPanel::cambiosPendientes()
{
    if (!abierta() || !Enlace::cambiados(cajas_, alEmpezar_))
        return {};
    return cambios_;
}

bool EdicionEnPanel::guardarPendientes()
{
    guardar_->click();
    return cambiosPendientes().isEmpty();
}

void EdicionEnPanel::fijarReemplazos(const QList<QWidget*>& reemplazos)
{
    reemplazos_ = {reemplazos.cbegin(), reemplazos.cend()};
}

bool EdicionEnPanel::contiene(const QWidget* control)
{
    if (reemplazos_.isEmpty())
        return EdicionAbierta::contiene(control);
    return !dentroDe({reemplazos_.cbegin(), reemplazos_.cend()}, control);
}

QList<QWidget*> EdicionEnPanel::areaDeEdicion()
{
    QList<QWidget*> area{panel_};
    for (QAbstractButton* boton : {guardar_.data(), cancelar_.data()}) {
        if (boton)
            area << boton;
    }
    return area;
}

void EdicionEnPanel::descartarPendientes()
{
    if (!cancelar_ || cambiosPendientes().isEmpty())
        return;
    // What was typed goes with the edit: boxes the cancel leaves as they are
    // would show it again when the panel opens next.
    for (const Enlace& e : std::as_const(cajas_))
        e.mostrar(Field(valorDe(alEmpezar_, e.columna())));
    cancelar_->click();
}
