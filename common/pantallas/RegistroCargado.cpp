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

void RegistroCargado::cargar(const Valores& almacenados, const Valores& mostrados)
{
    almacenados_ = almacenados;
    mostrados_ = mostrados;
}

void RegistroCargado::fijarAlmacenado(const QString& columna, const QVariant& valor)
{
    almacenados_.removeIf([&](const auto& v) { return v.first == columna; });
    almacenados_ << qMakePair(columna, valor);
}

void RegistroCargado::escritos(const Valores& valores)
{
    for (const auto& v : valores) {
        for (auto& m : mostrados_) {
            if (m.first == v.first && !Cambios::iguales(v.second, m.second)) {
                fijarAlmacenado(v.first, v.second);
                m.second = v.second;
            }
        }
    }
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
    Cambios::Resultado r = cambios.guardar(db, Cambios::SiHayConflicto::NoGuardarNada);
    // With nothing changed no row was read: a row deleted meanwhile is told all the same.
    if (r.escritas == 0 && r.conflictos.isEmpty() && r.borradas.isEmpty() && !existe(db, clave))
        r.borradas << clave;
    for (const Cambios::Conflicto& c : r.conflictos)
        fijarAlmacenado(c.columna, c.otro);
    // Written, what this PC saved counts as loaded once committed, for a
    // screen that stays open.
    if (r.conflictos.isEmpty() && r.borradas.isEmpty())
        db.afterCommit(guardia_.guard([this, valores] { escritos(valores); }));
    return r;
}

bool RegistroCargado::existe(Database& db, const QVariant& clave) const
{
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select 1 from %1 where %2 = ?").arg(Database::quoted(tabla_), Database::quoted(clave_)),
                 {clave});
    return !rs.eof();
}

RegistroCargado::NombreCampo RegistroCargado::leyendas(const QList<Enlace>& enlaces)
{
    return [enlaces](const QString& columna) {
        for (const Enlace& e : enlaces) {
            if (e.columna().compare(columna, Qt::CaseInsensitive) == 0)
                return e.leyenda();
        }
        return columna;
    };
}

QString RegistroCargado::aviso(const Cambios::Resultado& r, const QString& quien, const QList<Enlace>& enlaces)
{
    return aviso(r, quien, leyendas(enlaces));
}

QString RegistroCargado::aviso(const Cambios::Resultado& r, const QString& quien, const NombreCampo& nombre)
{
    return aviso(r, [&](const QVariant&) { return quien; }, nombre);
}

QString RegistroCargado::aviso(const Cambios::Resultado& r,
                               const std::function<QString(const QVariant& fila)>& nombreFila,
                               const NombreCampo& nombre)
{
    const QString detalle = Cambios::detalle(r.conflictos, nombreFila, nombre);
    return QStringLiteral("No se ha guardado ningún cambio: otra terminal modificó estos datos después de que se "
                          "cargaron en esta:\n")
        + detalle
        + QStringLiteral("\nSi guarda de nuevo, los valores de esta terminal reemplazarán a los de la otra; si "
                         "cancela, vuelva a seleccionarlo para ver los de la otra.");
}

QString RegistroCargado::guardarORechazar(Database& db, const QVariant& clave, const Valores& valores,
                                          const QString& quien, const QList<Enlace>& enlaces, const QString& sinFila)
{
    return guardarORechazar(db, clave, valores, quien, leyendas(enlaces), sinFila);
}

QString RegistroCargado::guardarORechazar(Database& db, const QVariant& clave, const Valores& valores,
                                          const QString& quien, const NombreCampo& nombre, const QString& sinFila)
{
    const Cambios::Resultado r = guardar(db, clave, valores);
    if (!r.borradas.isEmpty())
        return sinFila;
    return r.conflictos.isEmpty() ? QString() : aviso(r, quien, nombre);
}
