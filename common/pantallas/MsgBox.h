#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Every message box of the program goes through MsgBox. A null title shows the
// application's title; an empty one ("") shows an empty title bar.
QMessageBox::StandardButton MsgBox(const QString& texto,
                                   QMessageBox::Icon icono = QMessageBox::NoIcon,
                                   QMessageBox::StandardButtons botones = QMessageBox::Ok,
                                   const QString& titulo = QString());

class DbError;

// Tells the user that the database refused an operation, with its own text.
void MostrarErrorBase(const DbError& error);

namespace Mensajes {

inline const QString TituloAplicacion = QStringLiteral("Kolmo");

struct Mensaje {
    QString texto;
    QString titulo;
    QMessageBox::Icon icono;
    QMessageBox::StandardButtons botones;
};

// Tests answer the boxes instead of a person; an empty function restores the
// real boxes.
using Contestador = std::function<QMessageBox::StandardButton(const Mensaje&)>;
void instalarContestador(Contestador contestador);

}
