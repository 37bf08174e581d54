#include "common/pantallas/MsgBox.h"

#include "common/datos/DbError.h"

#include <QApplication>

namespace {

Mensajes::Contestador& contestador()
{
    static Mensajes::Contestador c;
    return c;
}

}

void Mensajes::instalarContestador(Contestador c)
{
    contestador() = std::move(c);
}

QMessageBox::StandardButton MsgBox(const QString& texto, QMessageBox::Icon icono,
                                   QMessageBox::StandardButtons botones, const QString& titulo)
{
    const QString tituloFinal = titulo.isNull() ? Mensajes::TituloAplicacion : titulo;
    if (contestador())
        return contestador()(Mensajes::Mensaje{texto, tituloFinal, icono, botones});
    QMessageBox box(icono, tituloFinal, texto, botones, QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MostrarErrorBase(const DbError& error)
{
    MsgBox(QStringLiteral("La base de datos no aceptó la operación; no se ha hecho ningún cambio.\n\n")
               + error.text(),
           QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
}
