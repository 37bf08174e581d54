/*
 * Formats dates and times in Spanish and checks dates typed as text. RevisarFechaEnTexto splits
 * the typed text into parts with partesTecleadas and asks ParteFallida which part fails. It then
 * either marks that part's place in the text, with the message from AvisoFechaRechazada, or keeps
 * the date in its slashed form.
 */
#include "common/Fechas.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTime>

QString NombreMes(int mes)
{
    static const char* const meses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                        "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return mes >= 1 && mes <= 12 ? QString::fromLatin1(meses[mes - 1]) : QString();
}

QString FechaEnPalabras(const QDate& fecha)
{
    return QString::number(fecha.day()) + QStringLiteral(" de ") + NombreMes(fecha.month()) + QStringLiteral(" de ")
        + QString::number(fecha.year());
}

QString FechaEscrita(const QDate& fecha)
{
    static const char* const dias[] = {"Domingo, ", "Lunes, ", "Martes, ", "Miercoles, ",
                                       "Jueves, ", "Viernes, ", "Sabado, "};
    // dayOfWeek gives 1 for Monday to 7 for Sunday; % 7 sends Sunday to index 0.
    return QString::fromLatin1(dias[fecha.dayOfWeek() % 7]) + FechaEnPalabras(fecha);
}

QString HoraFormateada(const QString& hora)
{
    // Example: "8:5" gives "08:05:00" and "8:5:30" gives "08:05:30". "25:00", a single part or a
    // non-numeric part gives an empty text.
    const QStringList partes = hora.trimmed().split(QLatin1Char(':'));
    if (partes.size() < 2 || partes.size() > 3)
        return QString();
    int valores[3] = {0, 0, 0};
    for (int i = 0; i < partes.size(); ++i) {
        bool ok = false;
        valores[i] = partes[i].trimmed().toInt(&ok);
        if (!ok)
            return QString();
    }
    const QTime t(valores[0], valores[1], valores[2]);
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

namespace {

// A day and month typed without a year exist when they exist in a leap year.
constexpr int Bisiesto = 2000;

bool anioValido(int anio)
{
    return anio >= AnioMinimo && anio <= AnioMaximo;
}

}

int ParteFallida(const DiaMesAnio& fecha)
{
    const bool mesValido = fecha.mes >= 1 && fecha.mes <= 12;
    const bool anioBueno = anioValido(fecha.anio);
    // With a bad year, the day is checked against the month in 2000: 29/02/1899 passes the day
    // check and is blamed on the year (2). An unknown month allows 31 days, so 32/13 is blamed on
    // the day (0).
    const int dias = mesValido ? QDate(anioBueno ? fecha.anio : Bisiesto, fecha.mes, 1).daysInMonth() : 31;
    if (fecha.dia < 1 || fecha.dia > dias)
        return 0;
    if (!mesValido)
        return 1;
    return anioBueno ? -1 : 2;
}

QString AvisoFechaRechazada(const QString& texto, const DiaMesAnio& fecha)
{
    const bool completa = fecha.dia >= 0 && fecha.mes >= 0 && fecha.anio >= 0;
    // A complete date that QDate accepts failed only on the year range, so the message gives that
    // range.
    if (completa && QDate(fecha.anio, fecha.mes, fecha.dia).isValid())
        return QStringLiteral("La fecha %1 no es válida: el año debe estar entre %2 y %3.")
            .arg(texto.trimmed())
            .arg(AnioMinimo)
            .arg(AnioMaximo);
    return QStringLiteral("La fecha %1 no existe.").arg(texto.trimmed());
}

namespace {

// A typed part of a date: where it starts in the text and its digits.
struct ParteTecleada {
    int inicio;
    QString digitos;
};

// The parts of a date typed with separators, or of eight digits alone.
QList<ParteTecleada> partesTecleadas(const QString& fecha)
{
    static const QRegularExpression ochoDigitos(QStringLiteral("^\\d{8}$"));
    if (ochoDigitos.match(fecha).hasMatch())
        return {{0, fecha.mid(0, 2)}, {2, fecha.mid(2, 2)}, {4, fecha.mid(4)}};
    static const QRegularExpression separador(QStringLiteral("[/.\\-]"));
    QList<ParteTecleada> partes;
    int inicio = 0;
    for (const QString& digitos : fecha.split(separador)) {
        partes.append({inicio, digitos});
        // The +1 skips the separator: "5/03/2012" gives parts starting at 0, 2 and 5.
        inicio += int(digitos.size()) + 1;
    }
    return partes;
}

// A date that exists, in the form with slashes: "dd/mm/aaaa", or "dd/mm"
// without a year.
QString conBarras(const DiaMesAnio& fecha, bool conAnio)
{
    const QString diaMes =
        QStringLiteral("%1/%2").arg(fecha.dia, 2, 10, QLatin1Char('0')).arg(fecha.mes, 2, 10, QLatin1Char('0'));
    return conAnio ? diaMes + QLatin1Char('/') + QString::number(fecha.anio) : diaMes;
}

}

FechaEnTexto RevisarFechaEnTexto(const QString& texto)
{
    // Accepts only digits and separators, with at least one digit, between optional blanks.
    static const QRegularExpression soloFecha(QStringLiteral("^\\s*([\\d/.\\-]*\\d[\\d/.\\-]*)\\s*$"));
    const QRegularExpressionMatch m = soloFecha.match(texto);
    if (!m.hasMatch())
        return {false, {}, 0, 0, texto};
    const QString tecleada = m.captured(1);
    const QList<ParteTecleada> partes = partesTecleadas(tecleada);
    // A missing or non-numeric part gives -1. In "5//2012" the empty middle part is -1, so
    // ParteFallida blames the month.
    const auto valor = [&partes](int i) {
        bool ok = false;
        const int v = partes.value(i).digitos.toInt(&ok);
        return ok ? v : -1;
    };
    // A fourth part makes it no date, whatever the first three say.
    const DiaMesAnio fecha = partes.size() > 3
        ? DiaMesAnio{}
        : DiaMesAnio{valor(0), valor(1), partes.size() == 2 ? Bisiesto : valor(2)};
    const int parte = ParteFallida(fecha);
    if (parte < 0) {
        static const QRegularExpression barras(QStringLiteral("^[\\d/]*/[\\d/]*$"));
        // Text typed with slashes alone is kept as typed, blanks included. Other forms are
        // rewritten: "5-3-2012" and "05032012" become "05/03/2012", and "5.3" becomes "05/03".
        return {false, {}, 0, 0, barras.match(tecleada).hasMatch() ? texto : conBarras(fecha, partes.size() == 3)};
    }
    FechaEnTexto r{true, AvisoFechaRechazada(tecleada, fecha), int(m.capturedStart(1)), int(tecleada.size()), {}};
    // A faulty part that was typed is marked alone. For "  31/02/2024" inicio is 2 and largo 2,
    // since February 2024 has 29 days. A part never typed, such as the month of "15", leaves the
    // whole date marked.
    if (partes.size() <= 3 && parte < partes.size()) {
        r.inicio += partes.at(parte).inicio;
        r.largo = int(partes.at(parte).digitos.size());
    }
    return r;
}

int AnioEscolar(const QString& texto)
{
    static const QRegularExpression anio(QStringLiteral("^\\d{4}$"));
    const QString limpio = texto.trimmed();
    if (!anio.match(limpio).hasMatch())
        return 0;
    // Example: "0999" has four digits but is out of range, so it gives 0.
    const int valor = limpio.toInt();
    return anioValido(valor) ? valor : 0;
}
