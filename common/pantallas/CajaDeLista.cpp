#include "common/pantallas/CajaDeLista.h"

#include <QComboBox>

namespace CajaDeLista {

void ofrecer(QComboBox* caja, const QStringList& entradas)
{
    const QString texto = caja->currentText();
    caja->clear();
    caja->addItems(entradas);
    caja->setCurrentIndex(-1);
    caja->setEditText(texto);
}

void cambiarLista(QComboBox* caja, const QStringList& entradas)
{
    ofrecer(caja, entradas);
    const QList<int> nombradas = CajaDeFila::entradasNombradas(caja);
    caja->setEditText(nombradas.size() == 1 ? caja->itemText(nombradas.first()) : QString());
}

CajaDeFila::Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia)
{
    if (caja->count() == 0 && caja->currentText().trimmed().isEmpty()) {
        CajaDeFila::Lectura vacia;
        vacia.requisito = {false, caja, QString()};
        return vacia;
    }
    CajaDeFila::Lectura lectura = CajaDeFila::leer(caja, leyenda, siVacia);
    if (!lectura.requisito.falta)
        caja->setEditText(lectura.texto);
    return lectura;
}

}
