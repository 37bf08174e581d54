/*
 * Hashes and checks passwords with functions looked up by name in the kolmo_cifrado module. cifrar
 * draws a 16-byte salt and derives a 32-byte hash over 600000 iterations. coincide splits the
 * stored string on '$', derives again with that salt and count, and compares through the module.
 * Every derivation adds to a counter that derivaciones reports.
 */
#include "shell/Clave.h"

#include "common/Modulo.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"

#include <QByteArray>
#include <QStringList>

namespace Clave {
namespace {

const QString Prefijo = QStringLiteral("pbkdf2-sha256");
constexpr int Iteraciones = 600000;
constexpr int LargoSal = 16;
constexpr int LargoHash = 32;

// The hash comes from the crypto module, loaded on the first password.
template <typename F>
F cifrado(const char* nombre)
{
    // Each caller keeps the pointer in a function-local static; when the lookup throws, that
    // static stays uninitialised, so the next call looks it up again.
    const auto f = reinterpret_cast<F>(Modulo::funcion("kolmo_cifrado", nombre));
    if (!f)
        throw DbError(DbError::Otro, QStringLiteral("No se pudo cifrar la contraseña."));
    return f;
}

int& contadorDerivaciones()
{
    static int n = 0;
    return n;
}

QByteArray derivar(const QString& clave, const QByteArray& sal, int iteraciones)
{
    // Counted before the work, so a derivation that then throws still counts.
    ++contadorDerivaciones();
    const QByteArray texto = clave.toUtf8();
    QByteArray hash(LargoHash, Qt::Uninitialized);
    using Derivar = int (*)(const char*, int, const unsigned char*, int, int, unsigned char*, int);
    static const auto f = cifrado<Derivar>("kolmoDerivarClave");
    if (f(texto.constData(), int(texto.size()), reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
          iteraciones, reinterpret_cast<unsigned char*>(hash.data()), LargoHash) != 1)
        throw DbError(DbError::Otro, QStringLiteral("No se pudo cifrar la contraseña."));
    return hash;
}

bool iguales(const QByteArray& a, const QByteArray& b)
{
    using Iguales = int (*)(const void*, const void*, size_t);
    static const auto f = cifrado<Iguales>("kolmoIguales");
    // Unequal sizes give false without calling the module's comparison.
    return a.size() == b.size() && f(a.constData(), b.constData(), size_t(a.size())) == 1;
}

}

QString cifrar(const QString& clave)
{
    QByteArray sal(LargoSal, Qt::Uninitialized);
    using Azar = int (*)(unsigned char*, int);
    static const auto azar = cifrado<Azar>("kolmoAzar");
    if (azar(reinterpret_cast<unsigned char*>(sal.data()), LargoSal) != 1)
        throw DbError(DbError::Otro, QStringLiteral("No se pudo generar la sal de la contraseña."));
    return QStringList{Prefijo, QString::number(Iteraciones), QString::fromLatin1(sal.toBase64()),
                       QString::fromLatin1(derivar(clave, sal, Iteraciones).toBase64())}
        .join(QLatin1Char('$'));
}

bool coincideSinUsuario(const QString& tecleada)
{
    static const QByteArray sal(LargoSal, '\0');
    // The hash is thrown away: only the time of one full derivation matters here.
    derivar(tecleada, sal, Iteraciones);
    return false;
}

void cifrarPendientes(Database& db)
{
    Recordset pass(db);
    pass.openTable(QStringLiteral("Pass"));
    for (; !pass.eof(); pass.moveNext()) {
        const QString guardada = pass.field(QStringLiteral("contras")).toText();
        // Hashed rows are skipped, so running this again changes nothing.
        if (esCifrada(guardada))
            continue;
        pass.edit();
        pass.setField(QStringLiteral("contras"), cifrar(guardada));
        pass.update();
    }
}

int derivaciones()
{
    return contadorDerivaciones();
}

bool esCifrada(const QString& guardada)
{
    const QStringList partes = guardada.split(QLatin1Char('$'));
    // toInt() gives 0 for text that is not a number, so such a count marks the value as plain.
    return partes.size() == 4 && partes[0] == Prefijo && partes[1].toInt() > 0;
}

bool coincide(const QString& guardada, const QString& tecleada)
{
    // A plain stored value is compared byte for byte in UTF-8.
    if (!esCifrada(guardada))
        return iguales(guardada.toUtf8(), tecleada.toUtf8());
    const QStringList partes = guardada.split(QLatin1Char('$'));
    const QByteArray sal = QByteArray::fromBase64(partes[2].toLatin1());
    const QByteArray hash = QByteArray::fromBase64(partes[3].toLatin1());
    return iguales(derivar(tecleada, sal, partes[1].toInt()), hash);
}

}
