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

namespace {

CajaDeFila::Lectura enBlanco(QComboBox* caja)
{
    CajaDeFila::Lectura vacia;
    vacia.requisito = {false, caja, QString()};
    caja->setEditText(QString());
    return vacia;
}

}

CajaDeFila::Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia)
{
    if (caja->count() == 0 && caja->currentText().trimmed().isEmpty())
        return enBlanco(caja);
    CajaDeFila::Lectura lectura = CajaDeFila::leer(caja, leyenda, siVacia);
    if (!lectura.requisito.falta)
        caja->setEditText(lectura.texto);
    return lectura;
}

CajaDeFila::Lectura leerOpcional(QComboBox* caja, const QString& leyenda)
{
    if (caja->currentText().trimmed().isEmpty())
        return enBlanco(caja);
    return leer(caja, leyenda, QString());
}

}
