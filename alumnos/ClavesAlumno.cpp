#include "alumnos/ClavesAlumno.h"

namespace ClavesAlumno {

qint64 legajo(const QString& familia, const QString& individuo)
{
    bool ok = false;
    const qint64 valor = (familia + individuo).toLongLong(&ok);
    return ok ? valor : 0;
}

QString apellido(const QString& texto)
{
    return texto.toUpper();
}

QString nombres(const QString& texto)
{
    QString resultado = texto.toLower();
    bool inicio = true;
    for (QChar& c : resultado) {
        const bool separa = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r');
        if (inicio && !separa)
            c = c.toUpper();
        inicio = separa;
    }
    return resultado;
}

QString nombreCompleto(const QString& apellido, const QString& nombres)
{
    return apellido + QLatin1Char(' ') + nombres;
}

QString nomcomp(const QString& apellido, const QString& nombres, const QString& curso)
{
    return nombreCompleto(apellido, nombres) + QStringLiteral("   |   ") + curso;
}

}
