#include "institucion/FichaInstitucion.h"

#include "common/Archivos.h"
#include "common/Module1.h"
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
    static const QRegularExpression numeroFinal(QStringLiteral("^(.*\\S)\\s+(\\S*\\d\\S*)$"));
    const QRegularExpressionMatch m = numeroFinal.match(domicilio.trimmed());
    if (!m.hasMatch())
        return {domicilio, QString()};
    return {m.captured(1), m.captured(2)};
}

QString unirDomicilio(const QString& calle, const QString& numero)
{
    return numero.isEmpty() ? calle : calle + QLatin1Char(' ') + numero;
}

bool esLaMisma(const Database& a, const QString& ruta)
{
    return QFileInfo(a.path()).canonicalFilePath() == QFileInfo(ruta).canonicalFilePath();
}

// Returns the record's postal code, which the screen does not show.
QString escribir(Database& db, const FichaInstitucion& f)
{
    const auto [calle, numero] = calleYNumero(f.domicilio);
    Transaction t(db);
    Recordset licencia(db);
    licencia.openTable(QStringLiteral("Licencia"));
    if (licencia.eof())
        licencia.addNew();
    else
        licencia.edit();
    licencia.setField(QStringLiteral("nombreinstitucion"), f.nombre);
    licencia.setField(QStringLiteral("calle"), calle);
    licencia.setField(QStringLiteral("numero"), numero);
    licencia.setField(QStringLiteral("localidad"), f.localidad);
    licencia.setField(Telefono, f.telefono);
    licencia.setField(OtroTelefono, f.otroTelefono);
    licencia.setField(Correo, f.correo);
    licencia.update();
    const QString cp = licencia.field(QStringLiteral("cp")).toText();
    t.commit();
    return cp;
}

}

FichaInstitucion FichaInstitucion::leer()
{
    FichaInstitucion f;
    try {
        Recordset licencia(Module1::BaseDatos);
        licencia.openTable(QStringLiteral("Licencia"));
        if (licencia.eof())
            return f;
        f.nombre = licencia.field(QStringLiteral("nombreinstitucion")).toText();
        f.domicilio = unirDomicilio(licencia.field(QStringLiteral("calle")).toText(),
                                    licencia.field(QStringLiteral("numero")).toText());
        f.localidad = licencia.field(QStringLiteral("localidad")).toText();
        f.telefono = licencia.field(Telefono).toText();
        f.otroTelefono = licencia.field(OtroTelefono).toText();
        f.correo = licencia.field(Correo).toText();
    } catch (const DbError&) {
        // Without the record the boxes start empty.
    }
    return f;
}

void FichaInstitucion::guardar() const
{
    QString cp = escribir(Module1::BaseDatos, *this);
    const QString rutaAplicacion = RutaBaseAplicacion();
    if (!esLaMisma(Module1::BaseDatos, rutaAplicacion)) {
        Database aplicacion;
        if (!aplicacion.open(rutaAplicacion))
            throw DbError(DbError::Otro, aplicacion.lastError());
        cp = escribir(aplicacion, *this);
    }
    const auto [calle, numero] = calleYNumero(domicilio);
    Module1::DomicilioInstitucion = LineaDomicilio(calle, numero, cp, localidad);
}

bool FichaInstitucion::operator==(const FichaInstitucion& o) const
{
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
