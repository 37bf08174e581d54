/*
 * Binds a table column by name to one widget and moves values both ways. mostrar() writes a stored
 * field into the widget and valor() reads it back as a QVariant, each choosing its branch by
 * qobject_cast on the widget's concrete type. vacio() and the static helpers valores(),
 * cambiados() and controles() all build on valor(). A change check therefore compares a fresh
 * valores() list with the one taken when the edit began. leyenda() looks through the window's
 * labels for a caption to use in messages.
 */
#include "common/pantallas/Enlace.h"

#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// A drop-down list that takes no typed text selects the equal item, or none.
void mostrarEnCombo(QComboBox* combo, const QString& texto)
{
    // findText() gives -1 when no item equals the text, and setCurrentIndex(-1) leaves no item
    // selected.
    if (combo->isEditable())
        combo->setEditText(texto);
    else
        combo->setCurrentIndex(combo->findText(texto));
}

}

Enlace::Enlace(const QString& columna, QWidget* control) : columna_(columna), control_(control) {}

// Returns *this so the settings chain onto the constructor, as in
// Enlace(...).requerido(...).enLista(...).
Enlace& Enlace::requerido(const QString& mensaje)
{
    mensaje_ = mensaje;
    return *this;
}

Enlace& Enlace::enLista(int posicion, const QString& titulo, int ancho, Qt::Alignment alineacion)
{
    posicion_ = posicion;
    titulo_ = titulo;
    ancho_ = ancho;
    alineacion_ = alineacion;
    return *this;
}

// The list column carries the bound column's name, so the list reads the same field the control
// edits; bandera is passed through as given.
ListaReporte::Columna Enlace::columnaLista(bool bandera) const
{
    return {titulo_, ancho_, alineacion_, columna_, bandera};
}

void Enlace::mostrar(const Field& campo) const
{
    // A widget of none of these types is left untouched. A null field also leaves a QDateEdit
    // untouched, since that box has no empty state.
    if (auto* caja = qobject_cast<QLineEdit*>(control_))
        caja->setText(campo.toText());
    else if (auto* combo = qobject_cast<QComboBox*>(control_))
        mostrarEnCombo(combo, campo.toText());
    else if (auto* casilla = qobject_cast<QCheckBox*>(control_))
        casilla->setChecked(campo.toBool());
    else if (auto* fecha = qobject_cast<FechaOpcional*>(control_))
        fecha->fijarFecha(campo.toDate());
    else if (auto* dia = qobject_cast<QDateEdit*>(control_); dia && !campo.isNull())
        dia->setDate(campo.toDate());
    else if (auto* texto = qobject_cast<QPlainTextEdit*>(control_))
        texto->setPlainText(campo.toText());
}

QVariant Enlace::valor() const
{
    // A widget of none of these types gives an invalid QVariant, which vacio() counts as empty.
    if (auto* caja = qobject_cast<QLineEdit*>(control_))
        return caja->text();
    if (auto* combo = qobject_cast<QComboBox*>(control_))
        return CajaDeFila::textoNombrado(combo);
    if (auto* casilla = qobject_cast<QCheckBox*>(control_))
        return casilla->isChecked();
    if (auto* fecha = qobject_cast<FechaOpcional*>(control_))
        return fecha->valor();
    if (auto* dia = qobject_cast<QDateEdit*>(control_))
        return dia->date();
    if (auto* texto = qobject_cast<QPlainTextEdit*>(control_))
        return texto->toPlainText();
    return {};
}

bool Enlace::vacio() const
{
    const QVariant v = valor();
    // A bool (a check box) is never empty. Otherwise a null value or an empty string is: an
    // unticked FechaOpcional gives QVariant() and counts as empty. The text is not trimmed, so a
    // box holding "  " counts as filled.
    return v.typeId() == QMetaType::Bool ? false : v.isNull() || v.toString().isEmpty();
}

QString Enlace::leyenda() const
{
    // A label tied to the control, or the label laid just before it; the
    // caption without its closing colon.
    QString texto;
    // Every label is scanned; when several name the control as buddy, the last one found wins.
    for (QLabel* l : control_->window()->findChildren<QLabel*>()) {
        if (l->buddy() == control_)
            texto = l->text();
    }
    QLayout* capa = control_->parentWidget() ? control_->parentWidget()->layout() : nullptr;
    // indexOf() > 0 makes sure an item sits before the control. A spacer or nested layout there
    // has no widget, and qobject_cast then yields null.
    if (texto.isEmpty() && capa && capa->indexOf(control_) > 0) {
        if (auto* l = qobject_cast<QLabel*>(capa->itemAt(capa->indexOf(control_) - 1)->widget()))
            texto = l->text();
    }
    if (texto.isEmpty())
        texto = titulo_.isEmpty() ? columna_ : titulo_;
    // Every trailing colon is stripped before trimming, so "Calle :" becomes "Calle " and then
    // "Calle".
    while (texto.endsWith(QLatin1Char(':')))
        texto.chop(1);
    return texto.trimmed();
}

Valores Enlace::valores(const QList<Enlace>& enlaces)
{
    Valores v;
    for (const Enlace& e : enlaces)
        v << qMakePair(e.columna(), e.valor());
    return v;
}

bool Enlace::cambiados(const QList<Enlace>& enlaces, const Valores& antes)
{
    // A date typed into a box but not yet taken leaves valor() unchanged, so the date editors are
    // asked separately. A FechaOpcional is checked through its inner editor.
    if (valores(enlaces) != antes)
        return true;
    for (const Enlace& e : enlaces) {
        auto* fecha = qobject_cast<CajaFecha*>(e.control());
        if (auto* opcional = qobject_cast<FechaOpcional*>(e.control()))
            fecha = opcional->editor();
        if (fecha && fecha->cambiada())
            return true;
    }
    return false;
}

QList<QWidget*> Enlace::controles(const QList<Enlace>& enlaces)
{
    QList<QWidget*> c;
    for (const Enlace& e : enlaces)
        c << e.control();
    return c;
}
