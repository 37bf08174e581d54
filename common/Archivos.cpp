/*
 * Reads and writes keys of initialisation files, finds the per-user application folder, and copies
 * files after asking before a replacement. LeerIni and EscribirIni both parse through lineasIni,
 * seccionDe and esClave. EscribirIni then writes the whole file back through QSaveFile. The folder
 * is the one FijarDirectorioAplicacion stored, when one was stored, and the database path is built
 * on it.
 */
#include "common/Archivos.h"

#include "common/pantallas/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

// A function-local static, so the folder stays empty until FijarDirectorioAplicacion sets it,
// whatever the order of static initialisation.
QString& carpetaFijada()
{
    static QString carpeta;
    return carpeta;
}

// The buffer the callers of LeerIni were written against.
constexpr int LargoBufferIni = 150;

// A missing or unreadable file gives no lines: LeerIni then finds no key, and EscribirIni writes a
// new file. The empty entry left by a final line break is dropped, so the final CRLF EscribirIni
// adds does not grow a blank line on each write.
QStringList lineasIni(const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = QString::fromUtf8(f.readAll());
    texto.remove(QLatin1Char('\r'));
    QStringList lineas = texto.split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

// The section a "[name]" line opens, or a null text for any other line.
QString seccionDe(const QString& linea)
{
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return QString();
    const int fin = t.indexOf(QLatin1Char(']'));
    return fin < 0 ? QString() : t.mid(1, fin - 1).trimmed();
}

// A line starting with ';' after blanks is a comment. The key before the first '=' is trimmed and
// compared without regard to case. The value after it comes back trimmed, so quotes are the only
// way to keep blanks at its ends.
bool esClave(const QString& linea, const QString& clave, QString* valor = nullptr)
{
    const int igual = linea.indexOf(QLatin1Char('='));
    if (igual < 0 || linea.trimmed().startsWith(QLatin1Char(';')))
        return false;
    if (linea.left(igual).trimmed().compare(clave.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (valor)
        *valor = linea.mid(igual + 1).trimmed();
    return true;
}

// As the Windows reader does: one pair of matching quotes around the value goes.
QString sinComillas(const QString& valor)
{
    if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))
        && valor.back() == valor.front())
        return valor.mid(1, valor.size() - 2);
    return valor;
}

// A value that already looks quoted is quoted again, so LeerIni strips only the added pair: 'a' is
// written as "'a'" and read back as 'a'.
QString conComillas(const QString& valor)
{
    const bool blancos = !valor.isEmpty() && (valor.front().isSpace() || valor.back().isSpace());
    return blancos || sinComillas(valor) != valor ? QLatin1Char('"') + valor + QLatin1Char('"') : valor;
}

}

QString DameDirectorioAplicacion()
{
    QString carpeta = carpetaFijada();
    if (carpeta.isEmpty())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Created on every call, so callers can write into the folder at once.
    QDir().mkpath(carpeta);
    return QDir::cleanPath(carpeta);
}

void FijarDirectorioAplicacion(const QString& carpeta)
{
    carpetaFijada() = carpeta;
}

QString RutaBaseAplicacion()
{
    return QDir(DameDirectorioAplicacion()).filePath(QStringLiteral("Db.mdb"));
}

QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave)
{
    QString actual;
    QString valor;
    bool hallado = false;
    // Only the first matching key counts. A repeated section is searched again only while the key
    // is still unfound.
    for (const QString& linea : lineasIni(archivo)) {
        const QString abre = seccionDe(linea);
        if (!abre.isNull())
            actual = abre;
        else if (!hallado && actual.compare(seccion.trimmed(), Qt::CaseInsensitive) == 0)
            hallado = esClave(linea, clave, &valor);
    }
    valor = sinComillas(valor).left(LargoBufferIni - 1);
    if (valor.isEmpty())
        return QString();
    // Example: a stored value abc comes back as abc, a NUL and 146 blanks, 150 characters in all.
    return (valor + QChar(0)).leftJustified(LargoBufferIni, QLatin1Char(' '));
}

void EscribirIni(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo)
{
    QStringList lineas = lineasIni(archivo);
    const QString nueva = clave + QLatin1Char('=') + conComillas(valor);
    int inicio = -1;  // the section's header line
    int ultima = -1;  // its last non-blank line
    for (int i = 0; i < lineas.size(); ++i) {
        const QString abre = seccionDe(lineas[i]);
        if (!abre.isNull()) {
            // The next header ends the matching section, so only its first block of lines is
            // searched or extended.
            if (inicio >= 0)
                break;
            if (abre.compare(seccion, Qt::CaseInsensitive) == 0)
                inicio = ultima = i;
        } else if (inicio >= 0) {
            if (esClave(lineas[i], clave)) {
                lineas[i] = nueva;
                ultima = -1;
                break;
            }
            // Blank lines are not counted, so a new key goes right after the section's last entry,
            // ahead of any blank lines before the next header. In an empty section ultima stays at
            // the header. After a replacement in place it is -1, so nothing is inserted.
            if (!lineas[i].trimmed().isEmpty())
                ultima = i;
        }
    }
    if (inicio < 0)
        lineas << QLatin1Char('[') + seccion + QLatin1Char(']') << nueva;
    else if (ultima >= 0)
        lineas.insert(ultima + 1, nueva);

    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // Lines are always joined with CRLF, whatever line ends the file had. When the file cannot be
    // opened for writing, nothing is written and nothing is reported.
    f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    f.commit();
}

bool ExisteArchivo(const QString& ruta)
{
    return !ruta.isEmpty() && QFileInfo::exists(ruta);
}

bool CopiarArchivo(const QString& origen, const QString& destino)
{
    if (QFileInfo::exists(destino)
        && MsgBox(QStringLiteral("El archivo %1 ya existe.\n¿Desea reemplazarlo?").arg(QDir::toNativeSeparators(destino)),
                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
            != QMessageBox::Yes)
        return false;

    // Written beside the target and renamed over it only when complete, so a
    // failed copy leaves any earlier target whole.
    QFile entrada(origen);
    QSaveFile salida(destino);
    QString error;
    const QString ilegible = QStringLiteral("No se puede leer el archivo %1.").arg(QDir::toNativeSeparators(origen));
    // Run only once an error happens, with the target's folder and the source's size.
    const auto sinEscritura = [&] { return MotivoSinEscritura(QFileInfo(destino).absolutePath(), entrada.size()); };
    if (!QFileInfo(origen).isFile() || !entrada.open(QIODevice::ReadOnly))
        error = ilegible;
    else if (!salida.open(QIODevice::WriteOnly))
        error = sinEscritura();
    else {
        while (!entrada.atEnd() && error.isEmpty()) {
            // Copied in blocks of 1 MiB; the loop stops at the first read or write error.
            const QByteArray bloque = entrada.read(1 << 20);
            if (entrada.error() != QFileDevice::NoError)
                error = ilegible;
            else if (salida.write(bloque) != bloque.size())
                error = sinEscritura();
        }
        if (error.isEmpty() && !salida.commit())
            error = sinEscritura();
    }
    if (error.isEmpty())
        return true;
    // Discards the partial output, so any earlier target stays as it was.
    salida.cancelWriting();
    MsgBox(QStringLiteral("No se pudo copiar el archivo %1 en %2.\n%3\nNo se ha modificado ningún archivo.")
               .arg(QDir::toNativeSeparators(origen), QDir::toNativeSeparators(destino), error),
           QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
    return false;
}
