#include "asistencia/Ausencias.h"

#include "alumnos/ConsultasAlumnos.h"
#include "asistencia/TablasAsistencia.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "institucion/ConsultasCursos.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace Ausencias {

namespace {

const QString TablaEntradas = QStringLiteral("asistencia");
const QString Clase = QStringLiteral("Clase");
const QString Tarde = QStringLiteral("Tarde");

std::function<void()>& trasEntrada()
{
    static std::function<void()> paso;
    return paso;
}

// What the head-count row copies of the course and of its general sheet; a
// course in no general sheet carries no sheet at all.
struct DatosCurso {
    QString descrip, nombreseccion, codseccion, tituloparte, orden;
    qint64 id = 0;
    int num = 0;
};

// None when no course has the code any more.
std::optional<DatosCurso> leerCurso(Database& db, const QString& codCurso)
{
    Recordset rs(db);
    AbrirCursoCodigo(rs, codCurso);
    if (rs.eof())
        return std::nullopt;
    DatosCurso datos;
    datos.descrip = rs.field(QStringLiteral("descrip")).toText();
    datos.nombreseccion = rs.field(QStringLiteral("nombreseccion")).toText();
    datos.codseccion = rs.field(QStringLiteral("codseccion")).toText();
    datos.id = rs.field(QStringLiteral("id")).toLong();
    Recordset hoja(db);
    hoja.openQuery(QStringLiteral("select num, tituloparte, orden from numpgen where codcurso = ? order by id"),
                   {codCurso});
    if (!hoja.eof()) {
        datos.num = hoja.field(0).toInt();
        datos.tituloparte = hoja.field(1).toText();
        datos.orden = hoja.field(2).toText();
    }
    return datos;
}

// An entry written without a legajo (older data): its student is known by name only.
QString sinLegajo(const QString& entrada)
{
    return QStringLiteral("(%1.legajo is null or %1.legajo = 0)").arg(entrada);
}

// The entries without a legajo of the day and course of entrada that carry
// its name, as the database compares names.
QString tocayas(const QString& otra, const QString& entrada)
{
    return QStringLiteral("from asistencia %1 where %1.fecha = %2.fecha and %1.curso = %2.curso and ")
               .arg(otra, entrada)
           + sinLegajo(otra)
           + QStringLiteral(" and %1.apellido = %2.apellido and %1.nombres = %2.nombres").arg(otra, entrada);
}

// The place of an entry without a legajo among those of its name under its
// key word, by id: the second absence of a name is the second student of it,
// while an absence and an extra type's entry of a name are one student's.
QString lugarDeEntrada(const QString& entrada)
{
    return QStringLiteral("(select count(*) ") + tocayas(QStringLiteral("y"), entrada)
           + QStringLiteral(" and y.id <= %1.id and (y.tipo = %1.tipo or (y.tipo in ('Clase', 'Tarde') and "
                            "%1.tipo in ('Clase', 'Tarde'))))")
                 .arg(entrada);
}

// The rows of a statement run often, kept prepared on the connection;
// finished by the caller once read.
QSqlQuery& leer(Database& db, const QString& sql, const QVariantList& valores)
{
    db.checkNotReplaced();
    QSqlQuery& q = db.prepared(sql);
    for (const QVariant& valor : valores)
        q.addBindValue(Database::toStorage(valor));
    if (!q.exec())
        throw Database::errorFrom(q.lastError(), db.path());
    return q;
}

// The day's roll of a course, one row per member and one more per entry of
// the course that day, each with whether it is of the type. The members: the
// course's current students of the day whom no entry of another course
// places there that day (moved since), by legajo or, for an entry without
// one whose name nobody of its course carries, by name; and the student each
// entry names. An entry without a legajo is a student of its course of its
// name, current or not, each such entry of one key word another one, in the
// order of their legajos; past the last of them, or with none, it stands for
// a student of its own. Names are matched as the database compares them.
// Bound: the course, the day; three times the day and the course; the type,
// the day, the course.
QString grupoDelDia()
{
    // Two branches, so each seeks the index of a student's entries of a day.
    const auto otrasSinLegajo = [](const char* legajo) {
        return QStringLiteral("select o.apellido, o.nombres from asistencia o where o.legajo %1 and o.fecha = ? "
                              "and o.curso <> ? and o.apellido is not null and o.nombres is not null and ")
                   .arg(QLatin1String(legajo))
               + NadieDelCursoSeLlama(QStringLiteral("o.curso"), QStringLiteral("o.apellido"),
                                      QStringLiteral("o.nombres"));
    };
    const QString lugar = lugarDeEntrada(QStringLiteral("e"));
    return QStringLiteral("with vigentes as (") + AlumnosVigentesDelCurso()
           + QStringLiteral(") select a.legajo as alumno, 0 as deltipo from vigentes a where not exists "
                            "(select 1 from asistencia o where o.legajo = a.legajo and o.fecha = ? and o.curso <> ?) "
                            "and (a.apellido, a.nombres) not in (")
           + otrasSinLegajo("is null") + QStringLiteral(" union all ") + otrasSinLegajo("= 0")
           + QStringLiteral(") union all select case when ") + sinLegajo(QStringLiteral("e"))
           + QStringLiteral(" then coalesce(")
           + LegajoDelCursoPorNombre(QStringLiteral("e.curso"), QStringLiteral("e.apellido"),
                                     QStringLiteral("e.nombres"), lugar)
           + QStringLiteral(", '|' || ") + lugar + QStringLiteral(" || '|' || ifnull((select min(x.id) ")
           + tocayas(QStringLiteral("x"), QStringLiteral("e"))
           + QStringLiteral("), e.id)) else e.legajo end, e.tipo = ? from asistencia e where e.fecha = ? "
                            "and e.curso = ?");
}

// Extra types carry their own code; class absences and lates 1 and 2.
int codigoTipo(Database& db, const QString& tipo)
{
    if (tipo == Clase || tipo == Tarde)
        return tipo == Clase ? 1 : 2;
    Recordset t(db);
    t.openQuery(QStringLiteral("select cod from tipoasistencia where nombre = ?"), {tipo});
    return t.eof() ? 0 : t.field(0).toInt();
}

// The head-count row of the day and course as written now, by column; none
// when no course has the code any more.
std::optional<QVariantList> parteDelDia(Database& db, const Dia& dia)
{
    const std::optional<DatosCurso> curso = leerCurso(db, dia.codCurso);
    if (!curso)
        return std::nullopt;
    const Cuenta cuenta = contar(db, dia, Clase);
    return QVariantList{dia.fecha,
                        dia.codCurso,
                        curso->descrip,
                        curso->id,
                        cuenta.total,
                        cuenta.ausentes,
                        cuenta.presentes,
                        curso->nombreseccion,
                        curso->codseccion,
                        curso->num,
                        curso->tituloparte,
                        curso->orden};
}

// Whether the row of the day and course holds those columns already.
bool yaGuardada(Database& db, const QVariantList& fila)
{
    QSqlQuery& q = leer(db,
                        QStringLiteral("select exists (select 1 from partegeneral where fecha = ? and codcurso = ? "
                                       "and DescCurso is ? collate binary and idcur is ? and total is ? "
                                       "and ausentes is ? and presentes is ? and nombreseccion is ? collate binary "
                                       "and codseccion is ? collate binary and num is ? "
                                       "and tituloparte is ? collate binary and orden is ? collate binary)"),
                        fila);
    const bool igual = q.next() && q.value(0).toBool();
    q.finish();
    return igual;
}

// One row per day and course even when two workstations write it at once; a
// row that already holds the figures is left alone.
void escribirParte(Database& db, const QVariantList& fila)
{
    if (yaGuardada(db, fila))
        return;
    db.exec(QStringLiteral("insert into partegeneral (fecha, codcurso, DescCurso, idcur, total, ausentes, presentes, "
                           "nombreseccion, codseccion, num, tituloparte, orden) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                           "on conflict (fecha, codcurso) do update set DescCurso = excluded.DescCurso, "
                           "idcur = excluded.idcur, total = excluded.total, ausentes = excluded.ausentes, "
                           "presentes = excluded.presentes, nombreseccion = excluded.nombreseccion, "
                           "codseccion = excluded.codseccion, num = excluded.num, tituloparte = excluded.tituloparte, "
                           "orden = excluded.orden"),
            fila);
}

// Counted and written inside the caller's write transaction, so no other
// workstation's entry can fall between the count and the row.
void grabar(Database& db, const Dia& dia)
{
    const std::optional<QVariantList> fila = parteDelDia(db, dia);
    if (!fila)
        throw DbError::delPrograma(QStringLiteral("El curso elegido ya no existe."));
    escribirParte(db, *fila);
}

bool hayParte(Database& db, const Dia& dia)
{
    QSqlQuery& q =
        leer(db, QStringLiteral("select exists (select 1 from partegeneral where fecha = ? and codcurso = ?)"),
             {dia.fecha, dia.codCurso});
    const bool hay = q.next() && q.value(0).toBool();
    q.finish();
    return hay;
}

void guardarConParte(Database& db, const Dia& dia, const std::function<void()>& escribir)
{
    Transaction t(db);
    escribir();
    if (trasEntrada())
        trasEntrada()();
    grabar(db, dia);
    t.commit();
}

}

bool agregar(Database& db, const Dia& dia, qint64 legajo, const QString& nomcomp, const QString& tipo)
{
    Recordset alumno(db);
    AbrirAlumnosDelDia(alumno, dia.codCurso, dia.fecha);
    while (!alumno.eof() && alumno.field(QStringLiteral("legajo")).toLong() != legajo)
        alumno.moveNext();
    if (legajo == 0 || alumno.eof())
        return false;
    Recordset curso(db);
    AbrirCursoCodigo(curso, dia.codCurso);
    const QString nombreseccion = curso.eof() ? QString() : curso.field(QStringLiteral("nombreseccion")).toText();
    const Valores entrada{{QStringLiteral("fecha"), dia.fecha},
                          {QStringLiteral("nomcomp"), nomcomp},
                          {QStringLiteral("legajo"), legajo},
                          {QStringLiteral("apellido"), alumno.field(QStringLiteral("apellido")).toText()},
                          {QStringLiteral("nombres"), alumno.field(QStringLiteral("nombres")).toText()},
                          {QStringLiteral("sexo"), alumno.field(QStringLiteral("sexo")).toText()},
                          {QStringLiteral("curso"), alumno.field(QStringLiteral("curso")).toText()},
                          {QStringLiteral("DescripCurso"), alumno.field(QStringLiteral("DescripCurso")).toText()},
                          {QStringLiteral("tipo"), tipo},
                          {QStringLiteral("claveunica"),
                           ClaveAsistencia::unica(legajo, ClaveAsistencia::palabra(tipo), dia.fecha)},
                          {QStringLiteral("nombreseccion"), nombreseccion},
                          {QStringLiteral("codtipo"), codigoTipo(db, tipo)},
                          {QStringLiteral("valor"), tipo == Tarde ? 0.5 : 1.0}};
    guardarConParte(db, dia, [&] { Fila::agregar(db, TablaEntradas, entrada); });
    return true;
}

bool pasarATarde(Database& db, const Dia& dia, qint64 id)
{
    bool pasada = false;
    guardarConParte(db, dia, [&] {
        Recordset rs(db);
        if (Fila::abrir(rs, TablaEntradas, id)) {
            pasada = true;
            Fila::modificar(db, TablaEntradas, id,
                            {{QStringLiteral("tipo"), Tarde},
                             {QStringLiteral("codtipo"), 2},
                             {QStringLiteral("valor"), 0.5},
                             {QStringLiteral("claveunica"),
                              ClaveAsistencia::unica(rs.field(QStringLiteral("legajo")).toLong(), Clase,
                                                     rs.field(QStringLiteral("fecha")).toDate())}});
        }
    });
    return pasada;
}

bool eliminar(Database& db, const Dia& dia, qint64 id)
{
    bool eliminada = false;
    guardarConParte(db, dia, [&] { eliminada = Fila::eliminar(db, TablaEntradas, id); });
    return eliminada;
}

bool sigue(Database& db, qint64 id)
{
    Recordset rs(db);
    return Fila::abrir(rs, TablaEntradas, id);
}

QString yaNoFigura()
{
    return QStringLiteral("El alumno ya no figuraba en los Ausentes/Tardes de la fecha; se ha actualizado la lista.");
}

// The present are counted as students and the absent as entries, so a
// student entered twice under one type (older data) can never make the
// present negative. The statement is kept prepared: a general sheet counts
// each of its courses.
Cuenta contar(Database& db, const Dia& dia, const QString& tipo)
{
    static const QString grupo = grupoDelDia();
    const QVariant d = dia.fecha;
    const QVariant c = dia.codCurso;
    QSqlQuery& q = leer(db, grupo, {c, d, d, c, d, c, d, c, tipo, d, c});
    Cuenta cuenta;
    QSet<QString> miembros;
    QSet<QString> conEntradaDelTipo;
    while (q.next()) {
        const QString alumno = q.value(0).toString();
        miembros.insert(alumno);
        if (q.value(1).toBool()) {
            ++cuenta.ausentes;
            conEntradaDelTipo.insert(alumno);
        }
    }
    q.finish();
    cuenta.presentes = int(miembros.size() - conEntradaDelTipo.size());
    cuenta.total = cuenta.presentes + cuenta.ausentes;
    return cuenta;
}

// A row that already holds the figures costs no write: picking a course
// must not cost a commit and its disk syncs, nor wait for another
// workstation's. Otherwise the count is taken again under the write lock:
// another workstation's entry may have been committed since.
void GrabarParteGeneral(Database& db, const Dia& dia)
{
    const std::optional<QVariantList> fila = parteDelDia(db, dia);
    if (fila && yaGuardada(db, *fila))
        return;
    Transaction t(db);
    grabar(db, dia);
    t.commit();
}

void recontarHoy(Database& db, const CursosAlterados& cursos)
{
    for (const QString& codCurso : {cursos.antes, cursos.despues}) {
        const Dia hoy{QDate::currentDate(), codCurso};
        if (codCurso.isEmpty() || !hayParte(db, hoy))
            continue;
        if (const std::optional<QVariantList> fila = parteDelDia(db, hoy))
            escribirParte(db, *fila);
    }
}

void fijarTrasEntrada(std::function<void()> paso)
{
    trasEntrada() = std::move(paso);
}

}
