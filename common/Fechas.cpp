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
    return QString::fromLatin1(dias[fecha.dayOfWeek() % 7]) + FechaEnPalabras(fecha);
}

QString HoraFormateada(const QString& hora)
{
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

bool FechaInexistente(const QString& texto)
{
    static const QRegularExpression fecha(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})(?:/(\\d{4}))?\\s*$"));
    const QRegularExpressionMatch m = fecha.match(texto);
    if (!m.hasMatch())
        return false;
    const int dia = m.captured(1).toInt(), mes = m.captured(2).toInt();
    // 2000 is a leap year: a day and month alone exist when they exist in it.
    const int anio = m.captured(3).isEmpty() ? 2000 : m.captured(3).toInt();
    return !QDate(anio, mes, dia).isValid();
}

QString AvisoFechaInexistente(const QString& texto)
{
    return QStringLiteral("La fecha %1 no existe.").arg(texto.trimmed());
}

QString AvisoAnioFueraDeRango(const QString& texto)
{
    return QStringLiteral("La fecha %1 no es válida: el año debe estar entre %2 y %3.")
        .arg(texto.trimmed())
        .arg(AnioMinimo)
        .arg(AnioMaximo);
}

int AnioEscolar(const QString& texto)
{
    static const QRegularExpression anio(QStringLiteral("^\\d{4}$"));
    const QString limpio = texto.trimmed();
    if (!anio.match(limpio).hasMatch())
        return 0;
    const int valor = limpio.toInt();
    return valor >= AnioMinimo && valor <= AnioMaximo ? valor : 0;
}
