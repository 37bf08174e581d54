#include "mantenimiento/CopiaBase.h"

#include "common/Archivos.h"
#include "common/datos/Collation.h"
#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/pantallas/MsgBox.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace CopiaBase {
namespace {

std::function<void(Paso)>& alPaso()
{
    static std::function<void(Paso)> f;
    return f;
}

void pasar(Paso paso)
{
    if (alPaso())
        alPaso()(paso);
}

[[noreturn]] void fallar(const QString& texto)
{
    throw DbError(DbError::Otro, texto);
}

// Whether the engine failed on the file it writes, rather than on what it reads.
bool fallaDeEscritura(int codigo)
{
    switch (codigo & 0xff) {
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

// What a file copy or comparison reads at a time.
constexpr qint64 Bloque = 4 << 20;

QString carpetaDe(const QString& ruta)
{
    return QFileInfo(ruta).absolutePath();
}

QString nativa(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

// A lock a process holds on a work file while it writes it, so that no other
// workstation takes the file for a leftover. The system lets it go when the
// process ends, however it ends, so a file found unlocked is a leftover. The
// byte locked lies past those the engine locks in its own files, and the lock
// belongs to this open file alone: the engine closing its own handles on the
// file does not let it go.
class Candado {
public:
    enum class Estado { Tomado, Ocupado, Inaccesible };

    ~Candado() { archivo_.close(); }

    // Opens ruta, creating it when crear (it must not exist then), and locks it.
    Estado tomar(const QString& ruta, bool crear)
    {
        archivo_.setFileName(ruta);
        if (!archivo_.open(QIODevice::ReadWrite | (crear ? QIODevice::NewOnly : QIODevice::ExistingOnly)))
            return QFileInfo::exists(ruta) && crear ? Estado::Ocupado : Estado::Inaccesible;
        if (bloquear())
            return Estado::Tomado;
        archivo_.close();
        return Estado::Ocupado;
    }

    QFile& archivo() { return archivo_; }

    // Where an open file can be neither renamed nor removed, the lock goes
    // first; elsewhere it is kept to the end, so no one else takes the name.
    void soltarParaMover()
    {
#ifdef Q_OS_WIN
        archivo_.close();
#endif
    }

    void quitar()
    {
        soltarParaMover();
        QFile::remove(archivo_.fileName());
    }

private:
    static constexpr qint64 Byte = 0x40000400;

    bool bloquear()
    {
#ifdef Q_OS_WIN
        OVERLAPPED zona{};
        zona.Offset = DWORD(Byte & 0xffffffff);
        zona.OffsetHigh = DWORD(Byte >> 32);
        return LockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(archivo_.handle())),
                          LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &zona);
#else
        struct flock zona {};
        zona.l_type = F_WRLCK;
        zona.l_whence = SEEK_SET;
        zona.l_start = Byte;
        zona.l_len = 1;
#ifdef F_OFD_SETLK
        return ::fcntl(archivo_.handle(), F_OFD_SETLK, &zona) == 0;
#else
        return ::fcntl(archivo_.handle(), F_SETLK, &zona) == 0;
#endif
#endif
    }

    QFile archivo_;
};

// A file opened read-only with the engine itself, so that checking a backup
// never writes to it.
class Lectura {
public:
    explicit Lectura(const QString& ruta)
    {
        if (sqlite3_open_v2(ruta.toUtf8().constData(), &h_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            Collation::registerOn(h_);
        else
            fallo();
    }
    ~Lectura() { sqlite3_close_v2(h_); }
    Lectura(const Lectura&) = delete;
    Lectura& operator=(const Lectura&) = delete;

    // The first column of every row; an error leaves its text in error().
    QStringList filas(const char* sql, const QString& parametro = QString())
    {
        QStringList resultado;
        if (!error_.isEmpty())
            return resultado;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) != SQLITE_OK) {
            fallo();
            return resultado;
        }
        const QByteArray valor = parametro.toUtf8();
        if (!parametro.isNull())
            sqlite3_bind_text(st, 1, valor.constData(), int(valor.size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            resultado << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE)
            fallo();
        sqlite3_finalize(st);
        return resultado;
    }

    QString error() const { return error_; }
    // The engine's primary result code of the error.
    int codigo() const { return codigo_; }

private:
    void fallo()
    {
        error_ = QString::fromUtf8(sqlite3_errmsg(h_));
        codigo_ = sqlite3_errcode(h_) & 0xff;
    }

    sqlite3* h_ = nullptr;
    QString error_;
    int codigo_ = SQLITE_OK;
};

std::filesystem::path rutaSistema(const QString& ruta)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(ruta.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(ruta).toStdString());
#endif
}

// A rename is only durable once the folder that holds the name is written.
void asentarCarpeta(const QString& carpeta)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(carpeta);
#endif
}

// Moves desde over hacia in one step: whoever opens hacia finds the old file
// or the new one, never a mixture.
void reemplazar(const QString& desde, const QString& hacia)
{
    std::error_code error;
    std::filesystem::rename(rutaSistema(desde), rutaSistema(hacia), error);
    if (error)
        fallar(MotivoSinEscritura(carpetaDe(hacia), 0));
    asentarCarpeta(QFileInfo(hacia).absolutePath());
}

void revisarOFallar(const QString& ruta)
{
    const QString motivo = revisar(ruta);
    if (!motivo.isEmpty())
        fallar(motivo);
}

// The tables a school's file has held since the program's first version, as
// the start-up names them, that a file lacks. A file without them is some
// other program's; the tables later versions added come with the upgrade.
QStringList tablasFaltantes(const QStringList& presentes)
{
    QStringList faltan;
    for (const QString& tabla : {QStringLiteral("Licencia"), QStringLiteral("Alumnos")}) {
        const QString nombre = Esquema::tabla(tabla).nombre;
        if (!presentes.contains(nombre, Qt::CaseInsensitive))
            faltan << nombre;
    }
    return faltan;
}

// A backup made by an earlier version gets what this one added, by the
// upgrade every start runs, in the copy that goes into use: the backup the
// user chose is only ever read.
void ponerAlDia(const QString& nueva, const QString& origen)
{
    Database copia;
    if (!copia.open(nueva))
        fallar(QStringLiteral("No se puede abrir la copia de %1: %2").arg(nativa(origen), copia.lastError()));
    QStringList repetidos;
    try {
        repetidos = Esquema::actualizar(copia, Base::Principal);
    } catch (const DbError& e) {
        if (fallaDeEscritura(e.number()))
            fallar(MotivoSinEscritura(carpetaDe(nueva), 0));
        fallar(QStringLiteral("La copia %1 no se puede poner al día con esta versión del programa: %2")
                   .arg(nativa(origen), e.text()));
    }
    // In use, the file would take more rows with the same values.
    if (!repetidos.isEmpty())
        fallar(QStringLiteral("La copia %1 tiene datos repetidos que no se admiten:\n%2")
                   .arg(nativa(origen), repetidos.join(QLatin1Char('\n'))));
    copia.close();
    asentarEnDisco(nueva);
}

// Where a snapshot is written before it is checked and renamed into place.
QString archivoParcial(const QString& destino)
{
    return destino + QStringLiteral(".parcial");
}

// Where a restore writes the new database before it replaces the one in use.
QString archivoNuevo(const QString& vivo)
{
    return vivo + QStringLiteral(".restaurando");
}

QString restauracionAjena(const QString& vivo)
{
    return QStringLiteral("Otra terminal está restaurando una copia de seguridad sobre la base de datos %1. "
                          "Espere a que termine.")
        .arg(nativa(vivo));
}

// Why origen cannot replace vivo before it is even read, or an empty text.
QString revisarEleccion(const QString& origen, const QString& vivo)
{
    if (!QFileInfo(origen).isFile())
        return QStringLiteral("No se encuentra el archivo %1.").arg(nativa(origen));
    std::error_code error;
    if (std::filesystem::equivalent(rutaSistema(origen), rutaSistema(vivo), error))
        return QStringLiteral("El archivo %1 es la base de datos en uso, no una copia de seguridad.").arg(nativa(origen));
    return QString();
}

// Writes the contents of origen into destino, already open. False when
// either side fails.
bool copiarEn(const QString& origen, QFile& destino)
{
    QFile desde(origen);
    if (!desde.open(QIODevice::ReadOnly))
        return false;
    while (!desde.atEnd()) {
        const QByteArray parte = desde.read(Bloque);
        if (parte.isEmpty() || destino.write(parte) != parte.size())
            return false;
    }
    return destino.flush();
}

// Whether two files hold the same bytes.
bool mismoContenido(const QString& a, const QString& b)
{
    QFile uno(a);
    QFile otro(b);
    if (!uno.open(QIODevice::ReadOnly) || !otro.open(QIODevice::ReadOnly) || uno.size() != otro.size())
        return false;
    while (!uno.atEnd()) {
        const QByteArray parte = uno.read(Bloque);
        if (parte.isEmpty() || parte != otro.read(Bloque))
            return false;
    }
    return true;
}

// The file in use kept under another name. A second name for the same file
// costs nothing and stays as it is once the restored file takes the first
// name; where the disk has no such names the file is copied.
void guardarResguardo(const QString& vivo, const QString& resguardo)
{
    std::error_code error;
    std::filesystem::create_hard_link(rutaSistema(vivo), rutaSistema(resguardo), error);
    if (!error)
        return;
    if (!QFile::copy(vivo, resguardo)) {
        QFile::remove(resguardo);
        fallar(MotivoSinEscritura(carpetaDe(vivo), QFileInfo(vivo).size()));
    }
    asentarEnDisco(resguardo);
}

// A name beside the database that no earlier safety copy has taken.
QString nombreResguardo(const QString& vivo)
{
    const QFileInfo info(vivo);
    const QString base = QStringLiteral("%1_anterior_%2")
                             .arg(info.completeBaseName(),
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QString ruta = info.dir().filePath(base + QStringLiteral(".mdb"));
    for (int n = 2; QFileInfo::exists(ruta); ++n)
        ruta = info.dir().filePath(QStringLiteral("%1_%2.mdb").arg(base).arg(n));
    return ruta;
}

}

QString rutaInstantanea()
{
    return QDir(DameDirectorioAplicacion()).filePath(QStringLiteral("dbCo.mdb"));
}

void quitarRestos(const QString& baseEnUso)
{
    // A restore under way on another workstation holds its new file locked:
    // that file, and the safety copy it has made, are its work.
    const QString nueva = archivoNuevo(baseEnUso);
    Candado candado;
    if (QFileInfo::exists(nueva) && candado.tomar(nueva, false) == Candado::Estado::Ocupado)
        fallar(restauracionAjena(baseEnUso));
    candado.soltarParaMover();
    // The engine's journal of a file cut off while being written goes with it.
    for (const QString& resto : {rutaInstantanea(), archivoParcial(rutaInstantanea()), nueva}) {
        QFile::remove(resto);
        QFile::remove(resto + QStringLiteral("-journal"));
    }
    // A restore cut off before its rename leaves its safety copy as a second
    // name of the file in use: no copy of anything, and misleading.
    const QFileInfo vivo(baseEnUso);
    const QStringList resguardos =
        vivo.dir().entryList({vivo.completeBaseName() + QStringLiteral("_anterior_*.mdb")}, QDir::Files);
    for (const QString& nombre : resguardos) {
        const QString resguardo = vivo.dir().filePath(nombre);
        std::error_code error;
        if (std::filesystem::equivalent(rutaSistema(resguardo), rutaSistema(baseEnUso), error))
            QFile::remove(resguardo);
    }
}

void fijarAlPaso(std::function<void(Paso)> f)
{
    alPaso() = std::move(f);
}

void asentarEnDisco(const QString& ruta)
{
    QFile archivo(ruta);
    bool asentado = archivo.open(QIODevice::ReadWrite);
#ifdef Q_OS_WIN
    asentado = asentado && ::_commit(archivo.handle()) == 0;
#else
    asentado = asentado && ::fsync(archivo.handle()) == 0;
#endif
    if (!asentado)
        fallar(QStringLiteral("No se puede terminar de escribir el archivo %1").arg(nativa(ruta)));
}

QString revisar(const QString& ruta, const QString& nombre)
{
    const QString mostrado = nativa(nombre.isEmpty() ? ruta : nombre);
    if (!QFileInfo(ruta).isFile())
        return QStringLiteral("No se encuentra el archivo %1.").arg(mostrado);
    Lectura archivo(ruta);
    // Every page is read once, straight from the mapped file; the structure
    // check finds any page a failed write or a damaged disk left unreadable.
    // A backup is the engine's own snapshot, whose indexes it rebuilt as it
    // wrote them, so the slow index-against-table check would only repeat that.
    archivo.filas("PRAGMA mmap_size=4294967296");
    const QStringList control = archivo.filas("PRAGMA quick_check");
    if (archivo.codigo() == SQLITE_NOTADB)
        return QStringLiteral("El archivo %1 no es una base de datos legible.").arg(mostrado);
    if (archivo.codigo() == SQLITE_CORRUPT || (archivo.error().isEmpty() && control != QStringList{QStringLiteral("ok")}))
        return QStringLiteral("La base de datos %1 está dañada.").arg(mostrado);
    if (!archivo.error().isEmpty())
        return QStringLiteral("No se puede leer el archivo %1.").arg(mostrado);
    const QStringList faltan = tablasFaltantes(archivo.filas("SELECT name FROM sqlite_master WHERE type='table'"));
    if (!faltan.isEmpty())
        return QStringLiteral("El archivo %1 no es una base de datos de %2: le %3 %4.")
            .arg(mostrado, Mensajes::TituloAplicacion,
                 faltan.size() == 1 ? QStringLiteral("falta la tabla") : QStringLiteral("faltan las tablas"),
                 faltan.mid(0, 5).join(QStringLiteral(", ")) + (faltan.size() > 5 ? QStringLiteral("…") : QString()));
    return QString();
}

void instantanea(Database& db, const QString& destino)
{
    const QString parcial = archivoParcial(destino);
    QFile::remove(parcial);
    try {
        try {
            db.exec(QStringLiteral("VACUUM INTO ?"), {parcial});
        } catch (const DbError& e) {
            if (!fallaDeEscritura(e.number()))
                throw;
            fallar(MotivoSinEscritura(carpetaDe(parcial), QFileInfo(db.path()).size()));
        }
        // A snapshot of a file another workstation replaced meanwhile is no
        // backup of the school.
        db.checkNotReplaced();
        pasar(Paso::Instantanea);
        asentarEnDisco(parcial);
        revisarOFallar(parcial);
        reemplazar(parcial, destino);
    } catch (const DbError&) {
        // A write the disk refused leaves the engine's journal beside the file.
        QFile::remove(parcial);
        QFile::remove(parcial + QStringLiteral("-journal"));
        throw;
    }
}

bool guardarCopia(const QString& destino)
{
    // On the same disk the checked snapshot itself becomes the backup, under
    // a second name that never replaces a file; the screen then drops the first.
    std::error_code error;
    std::filesystem::create_hard_link(rutaSistema(rutaInstantanea()), rutaSistema(destino), error);
    if (!error) {
        asentarCarpeta(carpetaDe(destino));
        return true;
    }
    if (!CopiarArchivo(rutaInstantanea(), destino))
        return false;
    try {
        asentarEnDisco(destino);
        // A byte-for-byte copy of a file just checked: comparing the two says
        // all a second check would.
        if (!mismoContenido(rutaInstantanea(), destino))
            fallar(QStringLiteral("La copia %1 no quedó igual a la base de datos copiada.").arg(nativa(destino)));
    } catch (const DbError&) {
        // A copy that fails its check must not pass for a backup later.
        QFile::remove(destino);
        throw;
    }
    return true;
}

QString revisarCopia(const QString& origen, const QString& baseEnUso)
{
    const QString motivo = revisarEleccion(origen, baseEnUso);
    return motivo.isEmpty() ? revisar(origen) : motivo;
}

QString restaurar(Database& db, const QString& origen)
{
    const QString vivo = db.path();
    if (!db.isOpen())
        fallar(QStringLiteral("La base de datos no está abierta"));
    const QString eleccion = revisarEleccion(origen, vivo);
    if (!eleccion.isEmpty())
        fallar(eleccion);

    quitarRestos(vivo);
    const QString nueva = archivoNuevo(vivo);
    // Held until the new file is in place or removed: meanwhile it is this
    // workstation's work, which no other one clears.
    Candado candado;
    switch (candado.tomar(nueva, true)) {
    case Candado::Estado::Tomado:
        break;
    case Candado::Estado::Ocupado:
        fallar(restauracionAjena(vivo));
    case Candado::Estado::Inaccesible:
        fallar(MotivoSinEscritura(carpetaDe(vivo), QFileInfo(origen).size()));
    }
    QString resguardo;
    bool bloqueada = false;
    try {
        // The file that goes into use is the one checked: a plain copy of
        // the backup, beside the database it replaces.
        if (!copiarEn(origen, candado.archivo())) {
            fallar(QFileInfo(origen).isReadable() ? MotivoSinEscritura(carpetaDe(vivo), QFileInfo(origen).size())
                                                  : QStringLiteral("No se puede leer la copia %1.").arg(nativa(origen)));
        }
        // A backup kept on a read-only medium must not make the database read-only.
        QFile::setPermissions(nueva, QFile::permissions(vivo));
        asentarEnDisco(nueva);
        pasar(Paso::NuevaEscrita);
        const QString motivo = revisar(nueva, origen);
        if (!motivo.isEmpty())
            fallar(motivo);
        pasar(Paso::ArchivoRevisado);
        ponerAlDia(nueva, origen);
        pasar(Paso::PuestaAlDia);

        // No other workstation reads or writes from here on, and a change a
        // crashed one left half-written is rolled back before the file is kept.
        db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        bloqueada = true;
        // The lock holds the file this workstation opened: when another one
        // has restored meanwhile, it would not keep anyone off the file in place.
        db.checkNotReplaced();
        resguardo = nombreResguardo(vivo);
        guardarResguardo(vivo, resguardo);
        pasar(Paso::Resguardo);

        db.exec(QStringLiteral("ROLLBACK"));
        bloqueada = false;
        db.close();
        pasar(Paso::Cerrada);
        candado.soltarParaMover();
        reemplazar(nueva, vivo);
    } catch (const DbError&) {
        if (bloqueada) {
            try {
                db.exec(QStringLiteral("ROLLBACK"));
            } catch (const DbError&) {
                // Closing the connection below ends the transaction all the same.
            }
        }
        candado.quitar();
        if (!resguardo.isEmpty())
            QFile::remove(resguardo);
        if (!db.isOpen())
            db.open(vivo);
        throw;
    }
    return resguardo;
}

}
