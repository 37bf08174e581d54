#include "shell/Inicio.h"

#include "common/Archivos.h"
#include "common/datos/Esquema.h"
#include "common/Module1.h"
#include "common/pantallas/MsgBox.h"
#include "common/datos/Recordset.h"
#include "common/report/Instalacion.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace Inicio {
namespace {

const QString MensajeModoLocal = QStringLiteral(
    "No se ha podido encontrar la base de datos en ruta especificada, se ha conectado en MODO LOCAL. \n"
    "Ingrese a Herramientas --> Conexión a Base de Datos para establecer la conexión correcta.\n"
    "Puede ocurrir que la Base de Datos no esté disponible en el sevidor. Consulte a su administrador de red");

void avisarDanada(const QString& ruta, const QString& error)
{
    MsgBox(QStringLiteral("No se puede abrir la base de datos %1.\n%2").arg(QDir::toNativeSeparators(ruta), error),
           QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
}

// Opens an existing file or makes a new one, then adds what its schema lacks.
// A damaged file is left untouched.
bool prepararBase(const QString& ruta, const QList<Tabla>& tablas, void (*crear)(const QString&), bool avisar)
{
    QString error;
    if (!QFileInfo::exists(ruta)) {
        try {
            crear(ruta);
            return true;
        } catch (const DbError& e) {
            QFile::remove(ruta);
            error = e.text();
        }
    } else {
        Database db;
        if (!db.open(ruta)) {
            error = db.lastError();
        } else {
            try {
                Esquema::asegurar(db, tablas);
                return true;
            } catch (const DbError& e) {
                error = e.text();
            }
        }
    }
    if (avisar)
        avisarDanada(ruta, error);
    return false;
}

// A new database file holding the given tables.
void crearConTablas(Database& db, const QString& ruta, const QList<Tabla>& tablas)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    if (!db.create(ruta))
        throw DbError(DbError::Otro, db.lastError());
    Esquema::asegurar(db, tablas);
}

void crearBaseImpresion(const QString& ruta)
{
    Database db;
    crearConTablas(db, ruta, Esquema::tablasImpresion());
}

QString sinBarraFinal(QString carpeta)
{
    while (carpeta.size() > 1 && (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'))))
        carpeta.chop(1);
    return carpeta;
}

}

QString rutaBaseAplicacion()
{
    return QDir(DameDirectorioAplicacion()).filePath(QStringLiteral("Db.mdb"));
}

QString rutaBaseImpresion()
{
    return QDir(CarpetaReportes()).filePath(QStringLiteral("DbPrint.mdb"));
}

void crearBasePrincipal(const QString& ruta)
{
    Database db;
    crearConTablas(db, ruta, Esquema::tablasPrincipal());
    Transaction t(db);
    Recordset licencia(db);
    licencia.openTable(QStringLiteral("Licencia"));
    licencia.addNew();
    licencia.setField(QStringLiteral("rutabase"), QFileInfo(ruta).absolutePath());
    licencia.setField(QStringLiteral("anioactivo"), QDate::currentDate().year());
    licencia.update();
    Recordset alarmas(db);
    alarmas.openTable(QStringLiteral("HoraAlarm"));
    for (int id = 1; id <= 10; ++id) {
        alarmas.addNew();
        alarmas.setField(0, id);
        alarmas.setField(1, QStringLiteral("00:00"));
        alarmas.setField(2, QString());
        alarmas.setField(3, QString());
        alarmas.setField(4, false);
        alarmas.setField(5, false);
        alarmas.update();
    }
    t.commit();
}

bool prepararCarpetaAplicacion()
{
    if (!prepararBase(rutaBaseAplicacion(), Esquema::tablasPrincipal(), crearBasePrincipal, true))
        return false;
    // A print database that cannot be prepared only shows up when a screen prints.
    prepararBase(rutaBaseImpresion(), Esquema::tablasImpresion(), crearBaseImpresion, false);
    InstalarPlantillas();
    return true;
}

QString lineaDomicilio(const QString& calle, const QString& numero, const QString& cp,
                       const QString& localidad)
{
    return calle + QLatin1Char(' ') + numero + QStringLiteral(" (") + cp + QStringLiteral(") ") + localidad;
}

Resultado arrancar()
{
    using namespace Module1;
    Resultado resultado;
    if (!prepararCarpetaAplicacion()) {
        resultado.seguir = false;
        return resultado;
    }
    const QString carpetaAplicacion = DameDirectorioAplicacion();

    if (!BaseDatos.open(rutaBaseAplicacion())) {
        avisarDanada(rutaBaseAplicacion(), BaseDatos.lastError());
        resultado.seguir = false;
        return resultado;
    }
    try {
        Recordset licencia(BaseDatos);
        licencia.openTable(QStringLiteral("Licencia"));
        if (!licencia.eof()) {
            CarpetaTrabajo = sinBarraFinal(licencia.field(16).toText());
            DomicilioInstitucion = lineaDomicilio(licencia.field(1).toText(), licencia.field(2).toText(),
                                                  licencia.field(4).toText(), licencia.field(3).toText());
        }
    } catch (const DbError&) {
        // An unreadable record leaves the data folder empty, which falls back to local mode.
    }
    BaseDatos.close();

    const QString rutaDatos = QDir(CarpetaTrabajo).filePath(QStringLiteral("Db.mdb"));
    bool conectado = !CarpetaTrabajo.isEmpty() && BaseDatos.open(rutaDatos);
    if (conectado) {
        try {
            Esquema::asegurar(BaseDatos, Esquema::tablasPrincipal());
        } catch (const DbError&) {
            // A read-only or busy data file still serves; its missing tables show up where used.
        }
    } else {
        BaseDatos.open(rutaBaseAplicacion());
        CarpetaTrabajo = carpetaAplicacion;
        resultado.modoLocal = true;
        MsgBox(MensajeModoLocal, QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
    }
    BaseImpresion.open(rutaBaseImpresion());
    return resultado;
}

}
