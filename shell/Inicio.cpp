#include "shell/Inicio.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "common/report/Instalacion.h"
#include "institucion/FichaInstitucion.h"
#include "mantenimiento/CopiaBase.h"
#include "shell/Clave.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Inicio {
namespace {

const QString MensajeModoLocal = QStringLiteral(
    "No se ha podido encontrar la base de datos en ruta especificada, se ha conectado en MODO LOCAL. \n"
    "Ingrese a Herramientas --> Conexión a Base de Datos para establecer la conexión correcta.\n"
    "Puede ocurrir que la Base de Datos no esté disponible en el sevidor. Consulte a su administrador de red");

const QString MensajeOcupada = QStringLiteral(
    "La base de datos %1 está ocupada: otra PC está escribiendo en ella.\n"
    "Presione Reintentar para volver a intentarlo en unos momentos, o Cancelar para cerrar el programa.");

enum class Apertura { Abierta, NoDisponible, Cancelada };

// A data file that another PC keeps locked past the wait is not missing: the
// user retries or ends the program, and never works locally unawares.
Apertura abrirBaseDatos(const QString& ruta)
{
    while (!Module1::BaseDatos.open(ruta)) {
        if (Module1::BaseDatos.lastErrorNumber() != DbError::Bloqueada)
            return Apertura::NoDisponible;
        if (MsgBox(MensajeOcupada.arg(QDir::toNativeSeparators(ruta)), QMessageBox::Warning,
                   QMessageBox::Retry | QMessageBox::Cancel, QStringLiteral("Atención"))
            != QMessageBox::Retry)
            return Apertura::Cancelada;
    }
    return Apertura::Abierta;
}

void avisarDanada(const QString& ruta, const QString& error)
{
    MsgBox(QStringLiteral("No se puede abrir la base de datos %1.\n%2").arg(QDir::toNativeSeparators(ruta), error),
           QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
}

// A file whose rows already break a unique index is used as it is; the user
// learns which values repeat, since until they are corrected nothing keeps
// them from repeating again.
void avisarRepetidos(const QString& ruta, const QStringList& repetidos)
{
    if (repetidos.isEmpty())
        return;
    MsgBox(QStringLiteral("La base de datos %1 tiene datos repetidos que no se admiten:\n%2\n"
                          "El programa trabaja con los datos tal como están, sin modificar nada, pero no puede "
                          "impedir que se repitan otra vez hasta que se corrijan.")
               .arg(QDir::toNativeSeparators(ruta), repetidos.join(QLatin1Char('\n'))),
           QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
}

// What a backup or restore cut off on this or another workstation left
// beside the database; one another workstation still has under way stays.
void quitarRestos(const QString& ruta)
{
    try {
        CopiaBase::quitarRestos(ruta);
    } catch (const DbError&) {
        // That workstation's restore removes its own files.
    }
}

// Gives the file its final name only when that name is free. Never replaces
// nor copies: a start that lost the race must not touch the winner's file,
// which other starts may already be reading.
bool moverSinReemplazar(const QString& desde, const QString& hacia)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(desde).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(hacia).utf16()), 0);
#else
    const QByteArray de = QFile::encodeName(desde);
    const QByteArray a = QFile::encodeName(hacia);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, a.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A filesystem without that rename: a new link fails as well when the name is taken.
    if (::link(de.constData(), a.constData()) != 0)
        return false;
    ::unlink(de.constData());
    return true;
#endif
}

// Builds a new database under a name of its own beside the target and moves
// it into place once complete, so no start ever sees a half-made file. A
// start that loses the race keeps the winner's file; only our own is removed.
void crearEnSuLugar(const QString& ruta, Base base)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    const QString nueva = QStringLiteral("%1.%2.nueva").arg(ruta).arg(QRandomGenerator::global()->generate64(), 0, 36);
    {
        Database db;
        if (!db.create(nueva))
            throw DbError(DbError::Otro, db.lastError());
        try {
            Esquema::actualizar(db, base);
        } catch (const DbError&) {
            db.close();
            QFile::remove(nueva);
            throw;
        }
    }
    if (!moverSinReemplazar(nueva, ruta)) {
        QFile::remove(nueva);
        if (!QFileInfo::exists(ruta))
            throw DbError(DbError::Otro, QStringLiteral("No se puede crear el archivo %1").arg(ruta));
    }
}

// Makes the file when missing, then completes whatever is there: an empty or
// foreign file gets the tables, and rows, of a first start. A damaged file is
// left untouched. On success db stays open on the file, so start-up goes on
// with the connection it has already checked.
bool prepararBase(Database& db, const QString& ruta, Base base, bool avisar)
{
    QString error;
    QStringList repetidos;
    try {
        if (!QFileInfo::exists(ruta))
            crearEnSuLugar(ruta, base);
        if (!db.open(ruta))
            error = db.lastError();
        else
            repetidos = Esquema::actualizar(db, base);
    } catch (const DbError& e) {
        error = e.text();
    }
    if (error.isEmpty()) {
        if (avisar)
            avisarRepetidos(ruta, repetidos);
        return true;
    }
    db.close();
    if (avisar)
        avisarDanada(ruta, error);
    return false;
}

QString sinBarraFinal(QString carpeta)
{
    while (carpeta.size() > 1 && (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'))))
        carpeta.chop(1);
    return carpeta;
}

// The application folder's database, left open in its connection.
bool prepararPrincipal(Database& aplicacion)
{
    return prepararBase(aplicacion, RutaBaseAplicacion(), Base::Principal, true);
}

// The print database and the document templates. A print database that
// cannot be prepared only shows up when a screen prints.
void prepararBaseImpresion(Database& impresion)
{
    if (!prepararBase(impresion, rutaBaseImpresion(), Base::Impresion, false))
        impresion.open(rutaBaseImpresion());
    InstalarPlantillas();
}

}

void completarFilas(Database& db)
{
    Clave::cifrarPendientes(db);
    Recordset licencia(db);
    licencia.openTable(QStringLiteral("Licencia"));
    if (licencia.eof()) {
        licencia.addNew();
        licencia.setField(QStringLiteral("rutabase"), QFileInfo(db.path()).absolutePath());
        licencia.setField(QStringLiteral("anioactivo"), QDate::currentDate().year());
        licencia.update();
    }
    // The bells there are, read in one query.
    Recordset alarma(db);
    alarma.openQuery(QStringLiteral("select * from HoraAlarm order by id"));
    QSet<qint64> presentes;
    for (; !alarma.eof(); alarma.moveNext())
        presentes.insert(alarma.field(QStringLiteral("id")).toLong());
    for (int id = 1; id <= 10; ++id) {
        if (presentes.contains(id))
            continue;
        alarma.addNew();
        alarma.setField(QStringLiteral("id"), id);
        alarma.setField(QStringLiteral("hora"), QStringLiteral("00:00"));
        alarma.setField(QStringLiteral("mensaje"), QString());
        alarma.setField(QStringLiteral("usuario"), QString());
        alarma.setField(QStringLiteral("activo"), false);
        alarma.setField(QStringLiteral("general"), false);
        alarma.update();
    }
}

bool esBaseDelPrograma(const Database& db)
{
    for (const Tabla& tabla : Esquema::tablasPrincipal()) {
        if (db.hasTable(tabla.nombre))
            return true;
    }
    return false;
}

QString rutaBaseImpresion()
{
    return QDir(CarpetaReportes()).filePath(QStringLiteral("DbPrint.mdb"));
}

void crearBasePrincipal(const QString& ruta)
{
    crearEnSuLugar(ruta, Base::Principal);
}

bool prepararCarpetaAplicacion()
{
    Database aplicacion;
    if (!prepararPrincipal(aplicacion))
        return false;
    Database impresion;
    prepararBaseImpresion(impresion);
    return true;
}

void prepararImpresion()
{
    prepararBaseImpresion(Module1::BaseImpresion);
}

Resultado arrancar()
{
    using namespace Module1;
    Resultado resultado;
    // Each file is opened and checked once: the application folder's stays
    // open as the main database when it is also the data folder's.
    if (!prepararPrincipal(BaseDatos)) {
        resultado.seguir = false;
        return resultado;
    }
    const QString carpetaAplicacion = DameDirectorioAplicacion();
    try {
        Recordset licencia(BaseDatos);
        licencia.openTable(QStringLiteral("Licencia"));
        if (!licencia.eof()) {
            CarpetaTrabajo = sinBarraFinal(licencia.field(QStringLiteral("rutabase")).toText());
            auto texto = [&licencia](const char* columna) { return licencia.field(QLatin1String(columna)).toText(); };
            DomicilioInstitucion = LineaDomicilio(texto("calle"), texto("numero"), texto("cp"), texto("localidad"));
        }
    } catch (const DbError&) {
        // An unreadable record leaves the data folder empty, which falls back to local mode.
    }

    const QString rutaDatos = QDir(CarpetaTrabajo).filePath(QStringLiteral("Db.mdb"));
    const QString canonica = QFileInfo(rutaDatos).canonicalFilePath();
    quitarRestos(RutaBaseAplicacion());
    if (!CarpetaTrabajo.isEmpty() && !canonica.isEmpty()
        && canonica == QFileInfo(RutaBaseAplicacion()).canonicalFilePath())
        return resultado;
    BaseDatos.close();
    const Apertura apertura = CarpetaTrabajo.isEmpty() ? Apertura::NoDisponible : abrirBaseDatos(rutaDatos);
    if (apertura == Apertura::Cancelada) {
        resultado.seguir = false;
        return resultado;
    }
    // Another program's file, or an empty one, counts as no database: it is never written.
    const bool conectado = apertura == Apertura::Abierta && esBaseDelPrograma(BaseDatos);
    if (conectado) {
        quitarRestos(rutaDatos);
        try {
            avisarRepetidos(rutaDatos, Esquema::actualizar(BaseDatos, Base::Principal));
        } catch (const DbError&) {
            // A read-only or busy data file still serves; its missing tables show up where used.
        }
    } else {
        BaseDatos.open(RutaBaseAplicacion());
        CarpetaTrabajo = carpetaAplicacion;
        resultado.modoLocal = true;
        MsgBox(MensajeModoLocal, QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
    }
    return resultado;
}

}
