#pragma once

#include <QDate>
#include <QString>

// Spanish month and day names of the school documents; never the system locale.
QString NombreMes(int mes);
// "5 de Marzo de 2012", the date the certificates carry.
QString FechaEnPalabras(const QDate& fecha);
// "Lunes, 5 de Marzo de 2012" as the main menu writes it (Miercoles and Sabado
// without accents).
QString FechaEscrita(const QDate& fecha);
// A stored "H:M" time of day as "hh:mm:ss"; an empty text when it is no time.
QString HoraFormateada(const QString& hora);
