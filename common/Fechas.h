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
// A typed "día/mes" or "día/mes/año" that names no day of the calendar
// (31/02/2023, 31/04, 00/01, 32/01); a day of the month without a year may be
// any day it has in a leap year. Any other text is no date and gives false.
bool FechaInexistente(const QString& texto);
// What a refused date says: "La fecha 31/02/2024 no existe."
QString AvisoFechaInexistente(const QString& texto);
// The years a date or a school year may have.
constexpr int AnioMinimo = 1900;
constexpr int AnioMaximo = 2100;
// What a date of a year outside them says.
QString AvisoAnioFueraDeRango(const QString& texto);
// A school year as typed: four digits from 1900 to 2100; 0 for anything else.
int AnioEscolar(const QString& texto);
