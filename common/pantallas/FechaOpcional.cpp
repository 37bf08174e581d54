/*
 * Lays a tick box and a CajaFecha side by side, with the tick enabling the date editor through
 * toggled→setEnabled. valor() looks at the tick first and reads the date only when it is set.
 */
#include "common/pantallas/FechaOpcional.h"

#include "common/pantallas/CajaFecha.h"

#include <QCheckBox>
#include <QHBoxLayout>

FechaOpcional::FechaOpcional(const QString& nombre, QWidget* parent)
    : QWidget(parent), casilla_(new QCheckBox(this)), editor_(new CajaFecha(this))
{
    setObjectName(nombre);
    casilla_->setObjectName(QStringLiteral("Marcada"));
    editor_->setObjectName(QStringLiteral("Fecha"));
    editor_->setCalendarPopup(true);
    // Starts disabled to match the tick box, which starts cleared.
    editor_->setEnabled(false);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(casilla_);
    fila->addWidget(editor_, 1);
    connect(casilla_, &QCheckBox::toggled, editor_, &QWidget::setEnabled);
}

void FechaOpcional::fijarFecha(const QDate& fecha)
{
    // An invalid date leaves the previously shown date in the editor.
    if (fecha.isValid())
        editor_->setDate(fecha);
    casilla_->setChecked(fecha.isValid());
}

void FechaOpcional::mostrarFecha(const QDate& fecha)
{
    editor_->setDate(fecha);
}

QVariant FechaOpcional::valor() const
{
    return casilla_->isChecked() ? QVariant(editor_->date()) : QVariant();
}
