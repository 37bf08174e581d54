#include "common/pantallas/RegistroCargado.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

RegistroCargado::RegistroCargado(const QString& tabla, const QString& clave) : tabla_(tabla), clave_(clave) {}

void RegistroCargado::cargar(Recordset& rs, const Valores& mostrados)
{
    almacenados_.clear();
    for (const auto& m : mostrados)
        almacenados_ << qMakePair(m.first, rs.field(m.first).value());
    mostrados_ = mostrados;
}

void RegistroCargado::cargarNinguno(const Valores& mostrados)
{
    almacenados_.clear();
    mostrados_ = mostrados;
}

Cambios::Resultado RegistroCargado::guardar(Database& db, const QVariant& clave, const Valores& valores)
{
    Cambios cambios(tabla_, clave_);
    cambios.cargadas(clave, almacenados_, mostrados_);
    cambios.actuales(clave, valores);
    const Cambios::Resultado r = cambios.guardar(db, Cambios::SiHayConflicto::NoGuardarNada);
    for (const Cambios::Conflicto& c : r.conflictos) {
        almacenados_.removeIf([&](const auto& v) { return v.first == c.columna; });
        almacenados_ << qMakePair(c.columna, c.otro);
    }
    return r;
}

bool RegistroCargado::existe(Database& db, const QVariant& clave) const
{
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select 1 from %1 where %2 = ?").arg(Database::quoted(tabla_), Database::quoted(clave_)),
                 {clave});
    return !rs.eof();
}

namespace {

RegistroCargado::Leyendas leyendasDe(const QList<Enlace>& enlaces)
{
    return [enlaces](const QString& columna) {
        for (const Enlace& e : enlaces) {
            if (e.columna().compare(columna, Qt::CaseInsensitive) == 0)
                return e.leyenda();
        }
        return columna;
    };
}

}

QString RegistroCargado::aviso(const Cambios::Resultado& r, const QString& quien, const QList<Enlace>& enlaces)
{
    return aviso(r, quien, leyendasDe(enlaces));
}

QString RegistroCargado::aviso(const Cambios::Resultado& r, const QString& quien, const Leyendas& leyendas)
{
    const QString detalle = Cambios::detalle(r.conflictos, [&](const QVariant&) { return quien; }, leyendas);
    return QStringLiteral("No se ha guardado ningún cambio: otra terminal modificó estos datos después de que se "
                          "cargaron en esta:\n")
        + detalle
        + QStringLiteral("\nSi guarda de nuevo, los valores de esta terminal reemplazarán a los de la otra; si "
                         "cancela, vuelva a seleccionarlo para ver los de la otra.");
}

QString RegistroCargado::guardarORechazar(Database& db, const QVariant& clave, const Valores& valores,
                                          const QString& quien, const QList<Enlace>& enlaces, const QString& sinFila)
{
    return guardarORechazar(db, clave, valores, quien, leyendasDe(enlaces), sinFila);
}

QString RegistroCargado::guardarORechazar(Database& db, const QVariant& clave, const Valores& valores,
                                          const QString& quien, const Leyendas& leyendas, const QString& sinFila)
{
    const Cambios::Resultado r = guardar(db, clave, valores);
    if (!r.borradas.isEmpty())
        return sinFila;
    return r.conflictos.isEmpty() ? QString() : aviso(r, quien, leyendas);
}
