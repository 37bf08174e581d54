/*
 * Tests whether a control lies in an edit's area: it is one of the listed widgets, or inside one.
 */
#include "common/pantallas/EdicionAbierta.h"

#include <QWidget>

#include <algorithm>

bool EdicionAbierta::contiene(const QWidget* control)
{
    return dentroDe(areaDeEdicion(), control);
}

bool EdicionAbierta::dentroDe(const QList<QWidget*>& widgets, const QWidget* control)
{
    return std::any_of(widgets.cbegin(), widgets.cend(), [control](const QWidget* w) {
        // Null entries are skipped, so an empty area contains no control.
        return w && (w == control || w->isAncestorOf(control));
    });
}
