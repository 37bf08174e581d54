#include "common/pantallas/EdicionAbierta.h"

#include <QWidget>

bool EdicionAbierta::contiene(const QWidget* control)
{
    for (const QWidget* w : areaDeEdicion()) {
        if (w && (w == control || w->isAncestorOf(control)))
            return true;
    }
    return false;
}
