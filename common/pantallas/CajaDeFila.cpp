#include "common/pantallas/CajaDeFila.h"

#include "common/datos/Collation.h"
#include "common/datos/Fila.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <QComboBox>

namespace CajaDeFila {
namespace {

Controles::Requisito sinFila(QComboBox* caja, const QString& leyenda)
{
    return {true, caja,
            QStringLiteral("No hay ninguna entrada \"%1\" en la lista de \"%2\". Elija una de la lista.")
                .arg(caja->currentText().trimmed(), leyenda)};
}

}

bool nombra(const QString& texto, const QString& entrada)
{
    const QStringView t = QStringView(texto).trimmed();
    const QStringView e = QStringView(entrada).trimmed();
    return !t.isEmpty() && t.size() == e.size() && Collation::beginsWithTyped(e, t);
}

// A type-ahead remembers the entry it completed to as well as the one chosen.
int entradaDeOrigen(const QComboBox* caja)
{
    if (const auto* tipeo = qobject_cast<const ComboAutocompletar*>(caja))
        return tipeo->entradaElegida();
    const int actual = caja->currentIndex();
    return actual >= 0 && nombra(caja->currentText(), caja->itemText(actual)) ? actual : -1;
}

QList<int> entradasNombradas(const QComboBox* caja)
{
    const int origen = entradaDeOrigen(caja);
    if (origen >= 0)
        return {origen};
    const QString texto = caja->currentText();
    QList<int> nombradas;
    for (int i = 0; i < caja->count(); ++i) {
        if (nombra(texto, caja->itemText(i)))
            nombradas << i;
    }
    return nombradas;
}


Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia)
{
    Lectura lectura;
    lectura.texto = caja->currentText();
    if (lectura.texto.trimmed().isEmpty()) {
        lectura.requisito = {true, caja, siVacia};
        return lectura;
    }
    const QList<int> nombradas = entradasNombradas(caja);
    if (nombradas.size() == 1) {
        lectura.entrada = nombradas.first();
        lectura.clave = caja->itemData(lectura.entrada);
        lectura.texto = caja->itemText(lectura.entrada);
        lectura.requisito = {false, caja, QString()};
    } else if (nombradas.isEmpty()) {
        lectura.requisito = sinFila(caja, leyenda);
    } else {
        lectura.requisito = {true, caja,
                             QStringLiteral("Hay más de una entrada \"%1\" en la lista de \"%2\". Elija de la lista "
                                            "la que corresponde.")
                                 .arg(caja->currentText().trimmed(), leyenda)};
    }
    return lectura;
}

Lectura leerFila(QComboBox* caja, const QString& leyenda, const QString& siVacia, Recordset& rs,
                 const QString& tabla)
{
    Lectura lectura = leer(caja, leyenda, siVacia);
    if (!lectura.requisito.falta && !Fila::abrir(rs, tabla, lectura.clave.toLongLong()))
        lectura.requisito = sinFila(caja, leyenda);
    return lectura;
}

}
