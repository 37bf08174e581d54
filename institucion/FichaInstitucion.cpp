/*
 * Reads and writes the institution's one-row Licencia record, splitting the single address text
 * into calle and numero and joining them back. leer loads the first row into the fields and gives
 * the same row to registro as read. guardar writes only the columns changed since then to the
 * working database, through registro's conflict check or as a new row. It then copies those
 * columns to the application folder's database when that is another file, and rebuilds
 * Module1::DomicilioInstitucion from the stored parts.
 */
#include "institucion/FichaInstitucion.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The phones and the e-mail live in reserved columns of the record.
const QString Telefono = QStringLiteral("reservado5");
const QString OtroTelefono = QStringLiteral("reservado6");
const QString Correo = QStringLiteral("reservado7");

// "Av. Mitre 1234" keeps its number apart, as the address line wants it.
QPair<QString, QString> calleYNumero(const QString& domicilio)
{
    // The last word counts as the number only if it holds a digit: "Av. Mitre 1234" gives "Av.
    // Mitre" and "1234", "Ruta 5 km 3" gives "Ruta 5 km" and "3", and "San Martín s/n" or a single
    // word stays whole as the street with an empty number.
    static const QRegularExpression numeroFinal(QStringLiteral("^(.*\\S)\\s+(\\S*\\d\\S*)$"));
    const QRegularExpressionMatch m = numeroFinal.match(domicilio.trimmed());
    if (!m.hasMatch())
        return {domicilio, QString()};
    return {m.captured(1), m.captured(2)};
}

QString unirDomicilio(const QString& calle, const QString& numero)
{
    // An empty number adds no trailing blank, so an address that did not split rejoins unchanged.
    return numero.isEmpty() ? calle : calle + QLatin1Char(' ') + numero;
}

bool esLaMisma(const Database& a, const QString& ruta)
{
    return QFileInfo(a.path()).canonicalFilePath() == QFileInfo(ruta).canonicalFilePath();
}

// The record's columns as the screen's fields would write them.
Valores columnas(const FichaInstitucion& f)
{
    // guardar pairs two of these lists by position, so this order is the order of comparison.
    const auto [calle, numero] = calleYNumero(f.domicilio);
    return {{QStringLiteral("nombreinstitucion"), f.nombre},
            {QStringLiteral("calle"), calle},
            {QStringLiteral("numero"), numero},
            {QStringLiteral("localidad"), f.localidad},
            {Telefono, f.telefono},
            {OtroTelefono, f.otroTelefono},
            {Correo, f.correo}};
}

QString nombreCampo(const QString& columna)
{
    // calle and numero share the address box's label; any other column, which among the record's
    // columns can only be the e-mail one, falls to the last label.
    if (columna == QLatin1String("nombreinstitucion"))
        return QStringLiteral("Nombre de la Institucion");
    if (columna == QLatin1String("calle") || columna == QLatin1String("numero"))
        return QStringLiteral("Domicilio y N°");
    if (columna == QLatin1String("localidad"))
        return QStringLiteral("Localidad");
    if (columna == Telefono)
        return QStringLiteral("Teléfono");
    if (columna == OtroTelefono)
        return QStringLiteral("OtroTeléfono");
    return QStringLiteral("E - Mail");
}

// The one row of the record; null when the database has none.
QVariant filaLicencia(Database& db)
{
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select rowid from Licencia order by rowid limit 1"));
    return rs.eof() ? QVariant() : rs.field(0).value();
}

// A record missing altogether is added with them.
void escribirCambiadas(Database& db, const Valores& cambiadas)
{
    Transaction t(db);
    const QVariant fila = filaLicencia(db);
    // A missing row is created holding only the changed columns.
    if (fila.isNull())
        Fila::agregar(db, QStringLiteral("Licencia"), cambiadas);
    else
        Fila::modificarPor(db, QStringLiteral("Licencia"), QStringLiteral("rowid"), fila, cambiadas);
    t.commit();
}

// The address line as the record stores it, postal code included.
QString domicilioGuardado(Database& db)
{
    Recordset rs(db);
    // The postal code is never edited on this screen but is read so that the rebuilt line keeps
    // it.
    rs.openQuery(QStringLiteral("select calle, numero, cp, localidad from Licencia order by rowid limit 1"));
    if (rs.eof())
        return QString();
    return LineaDomicilio(rs.field(0).toText(), rs.field(1).toText(), rs.field(2).toText(), rs.field(3).toText());
}

}

FichaInstitucion FichaInstitucion::leer()
{
    FichaInstitucion f;
    try {
        Recordset licencia(Module1::BaseDatos);
        licencia.openQuery(QStringLiteral("select * from Licencia order by rowid limit 1"));
        if (licencia.eof()) {
            // An empty table is recorded as no row read, so guardar adds one.
            f.registro.cargarNinguno(columnas(f));
            return f;
        }
        f.nombre = licencia.field(QStringLiteral("nombreinstitucion")).toText();
        f.domicilio = unirDomicilio(licencia.field(QStringLiteral("calle")).toText(),
                                    licencia.field(QStringLiteral("numero")).toText());
        f.localidad = licencia.field(QStringLiteral("localidad")).toText();
        f.telefono = licencia.field(Telefono).toText();
        f.otroTelefono = licencia.field(OtroTelefono).toText();
        f.correo = licencia.field(Correo).toText();
        f.registro.cargar(licencia, columnas(f));
    } catch (const DbError&) {
        // Without the record the boxes start empty.
        f = FichaInstitucion();
        f.registro.cargarNinguno(columnas(f));
    }
    return f;
}

QString FichaInstitucion::guardar(const FichaInstitucion& nueva)
{
    // *this still holds the fields as read, so cambiadas ends up with only what changed since
    // then.
    const Valores antes = columnas(*this);
    const Valores valores = columnas(nueva);
    Valores cambiadas;
    for (int i = 0; i < valores.size(); ++i) {
        if (!Cambios::iguales(valores.at(i).second, antes.at(i).second))
            cambiadas << valores.at(i);
    }
    if (cambiadas.isEmpty())
        return QString();

    Database& db = Module1::BaseDatos;
    QString rechazo;
    bool agregada = false;
    {
        Transaction t(db);
        // The row is looked up again inside the transaction, since another PC may have added or
        // removed it after leer.
        const QVariant fila = filaLicencia(db);
        agregada = fila.isNull();
        if (agregada)
            escribirCambiadas(db, cambiadas);
        else
            rechazo = registro.guardarORechazar(db, fila, valores, QStringLiteral("Datos de la Institución"),
                                                nombreCampo, QString());
        t.commit();
    }
    if (!rechazo.isEmpty())
        return rechazo;
    if (agregada)
        registro.cargar(cambiadas, valores);

    const QString rutaAplicacion = RutaBaseAplicacion();
    if (esLaMisma(db, rutaAplicacion)) {
        Module1::DomicilioInstitucion = domicilioGuardado(db);
    } else {
        Database aplicacion;
        // The working database is already committed at this point; a failed open throws with that
        // write kept.
        if (!aplicacion.open(rutaAplicacion))
            throw DbError(DbError::Otro, aplicacion.lastError());
        escribirCambiadas(aplicacion, cambiadas);
        Module1::DomicilioInstitucion = domicilioGuardado(aplicacion);
    }
    // Assigning nueva would replace registro with nueva's own, which holds no record read; the
    // copy keeps the baseline just written.
    const RegistroCargado cargado = registro;
    *this = nueva;
    registro = cargado;
    return QString();
}

bool FichaInstitucion::operator==(const FichaInstitucion& o) const
{
    // registro is not compared.
    return nombre == o.nombre && domicilio == o.domicilio && localidad == o.localidad && telefono == o.telefono
        && otroTelefono == o.otroTelefono && correo == o.correo;
}

QString LineaDomicilio(const QString& calle, const QString& numero, const QString& cp, const QString& localidad)
{
    // Only the parts the record holds: no empty brackets, no doubled blanks.
    QStringList partes;
    auto agregar = [&partes](const QString& parte) {
        const QString limpia = parte.simplified();
        if (!limpia.isEmpty())
            partes << limpia;
    };
    agregar(calle);
    agregar(numero);
    if (!cp.simplified().isEmpty())
        agregar(QStringLiteral("(%1)").arg(cp.simplified()));
    agregar(localidad);
    return partes.join(QLatin1Char(' '));
}
