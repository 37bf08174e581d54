#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

// The order rules of a signature book's roster, kept apart from the screen so
// each can be checked on its own. A roster is the book's lines that are not on
// leave, in ascending order; every routine returns the lines whose order
// changes, with their new order, and never touches a line on leave.
namespace OrdenNomina {

struct Linea {
    qint64 id = 0;
    int orden = 0;
    bool operator==(const Linea& otra) const { return id == otra.id && orden == otra.orden; }
};

// The next order number: one past the roster's lines.
int CalcularOrden(const QList<Linea>& nomina);

// The order a saved line takes for the typed order t when the next order is s:
// nothing beyond s.
int OrdenGuardado(int t, int s);

// Before inserting at the typed order t (s the next order): the lines from the
// insertion place on move one place down, closing any gap among them.
QList<Linea> DesplazarOrdenes(const QList<Linea>& nomina, int t, int s);

// The roster without the line excluida numbered 1, 2, 3 ..., skipping the
// number libre once when the count reaches it.
QList<Linea> RenumerarNomina(const QList<Linea>& nomina, qint64 excluida, std::optional<int> libre = std::nullopt);

// A line back from leave to its old place p among the roster's other lines:
// the others make room at p, or the line goes last when p is past them. The
// returning line, with its order, comes first in the result.
QList<Linea> Restablecer(const QList<Linea>& otras, qint64 vuelve, int p);

}
