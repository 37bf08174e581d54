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
// The years a date or a school year may have.
constexpr int AnioMinimo = 1900;
constexpr int AnioMaximo = 2100;
// A date as typed, part by part; -1 for a part not typed in full.
struct DiaMesAnio {
    int dia = -1;
    int mes = -1;
    int anio = -1;
};
// The first part that keeps a typed date from naming a day from AnioMinimo to
// AnioMaximo: 0 the day, 1 the month, 2 the year; -1 when it names one.
// Until the year is right the day is checked against a leap year, so the day
// is blamed only when no year has it.
int ParteFallida(const DiaMesAnio& fecha);
// What a refused date says: "La fecha 31/02/2024 no existe.", or its year's
// range when only the year is wrong.
QString AvisoFechaRechazada(const QString& texto, const DiaMesAnio& fecha);
// A date typed among free text, as the exam dates are. Digits with slashes,
// dashes or points alone are meant as a date: "día/mes/año", or "día/mes" for
// a day the month has in some year, and eight digits alone are "ddmmaaaa" as
// the date boxes take them; any other text, an empty one too, is free. One
// that names no date is refused with where its faulty part is in the text
// (the whole text when that part was left out), for the user to type over it.
// One that names a date is kept in the form with slashes: as typed when typed
// so, else as "dd/mm/aaaa" ("dd/mm" without a year).
struct FechaEnTexto {
    bool rechazada = false;
    QString aviso;
    int inicio = 0;
    int largo = 0;
    // What to keep of a text not refused.
    QString texto;
};
FechaEnTexto RevisarFechaEnTexto(const QString& texto);
// A school year as typed: four digits from 1900 to 2100; 0 for anything else.
int AnioEscolar(const QString& texto);
