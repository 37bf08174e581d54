#include "asistencia/Ausencias.h"

#include "alumnos/ConsultasAlumnos.h"
#include "asistencia/TablasAsistencia.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/NombreCompleto.h"
#include "common/datos/Recordset.h"
#include "institucion/ConsultasCursos.h"

#include <QHash>
#include <QSet>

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

DatosCurso leerCurso(Database& db, const QString& codCurso)
{
    Recordset rs(db);
    AbrirCursoCodigo(rs, codCurso);
    if (rs.eof())
        throw DbError::delPrograma(QStringLiteral("El curso elegido ya no existe."));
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

void guardarConParte(Database& db, const Dia& dia, const std::function<void()>& escribir)
{
    Transaction t(db);
    escribir();
    if (trasEntrada())
        trasEntrada()();
    GrabarParteGeneral(db, dia);
    t.commit();
}

// The course's current students of the day, less those an entry of that day
// places in another course: moved since, they were that course's then.
// Bound: the course, the day (twice), the course.
QString alumnosDelDia()
{
    return QStringLiteral("select legajo, apellido, nombres from alumnos a where curso = ? and ")
           + CondicionAlumnoVigente()
           + QStringLiteral(" and not exists (select 1 from asistencia o where o.legajo = a.legajo and o.fecha = ? "
                            "and o.curso <> ?)");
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

// Each student of the group once, by his legajo; an entry written without
// one is its student's by the name it carries. The present are counted as
// students and the absent as entries, so a student entered twice under one
// type (older data) can never make the present negative.
Cuenta contar(Database& db, const Dia& dia, const QString& tipo)
{
    QSet<QString> grupo;
    QHash<QString, QString> porNombre;
    Recordset rs(db);
    rs.openQuery(alumnosDelDia(), {dia.codCurso, dia.fecha, dia.fecha, dia.codCurso});
    for (; !rs.eof(); rs.moveNext()) {
        const QString legajo = QString::number(rs.field(QStringLiteral("legajo")).toLong());
        grupo.insert(legajo);
        porNombre.insert(nombreCompleto(rs), legajo);
    }
    Cuenta cuenta;
    QSet<QString> conEntradaDelTipo;
    rs.openQuery(QStringLiteral("select legajo, apellido, nombres, tipo = ? as deltipo from asistencia "
                                "where fecha = ? and curso = ?"),
                 {tipo, dia.fecha, dia.codCurso});
    for (; !rs.eof(); rs.moveNext()) {
        const QString nombre = nombreCompleto(rs);
        const qint64 legajo = rs.field(QStringLiteral("legajo")).toLong();
        const QString alumno =
            legajo != 0 ? QString::number(legajo) : porNombre.value(nombre, QLatin1Char('|') + nombre);
        grupo.insert(alumno);
        if (rs.field(QStringLiteral("deltipo")).toBool()) {
            ++cuenta.ausentes;
            conEntradaDelTipo.insert(alumno);
        }
    }
    cuenta.presentes = int(grupo.size() - conEntradaDelTipo.size());
    cuenta.total = cuenta.presentes + cuenta.ausentes;
    return cuenta;
}

// One row per day and course even when two workstations write it at once. A
// row that already holds these figures is left alone: picking a course must
// not cost a commit and its disk syncs, nor wait for another workstation's.
void GrabarParteGeneral(Database& db, const Dia& dia)
{
    const DatosCurso curso = leerCurso(db, dia.codCurso);
    const Cuenta cuenta = contar(db, dia, Clase);
    Recordset rs(db);
    const QVariantList valores{dia.fecha,
                               dia.codCurso,
                               curso.descrip,
                               curso.id,
                               cuenta.total,
                               cuenta.ausentes,
                               cuenta.presentes,
                               curso.nombreseccion,
                               curso.codseccion,
                               curso.num,
                               curso.tituloparte,
                               curso.orden};
    rs.openQuery(QStringLiteral("select count(*) from partegeneral where fecha = ? and codcurso = ? "
                                "and DescCurso is ? collate binary and idcur is ? and total is ? and ausentes is ? "
                                "and presentes is ? and nombreseccion is ? collate binary "
                                "and codseccion is ? collate binary and num is ? "
                                "and tituloparte is ? collate binary and orden is ? collate binary"),
                 valores);
    if (rs.field(0).toInt() > 0)
        return;
    db.exec(QStringLiteral("insert into partegeneral (fecha, codcurso, DescCurso, idcur, total, ausentes, presentes, "
                           "nombreseccion, codseccion, num, tituloparte, orden) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                           "on conflict (fecha, codcurso) do update set DescCurso = excluded.DescCurso, "
                           "idcur = excluded.idcur, total = excluded.total, ausentes = excluded.ausentes, "
                           "presentes = excluded.presentes, nombreseccion = excluded.nombreseccion, "
                           "codseccion = excluded.codseccion, num = excluded.num, tituloparte = excluded.tituloparte, "
                           "orden = excluded.orden"),
            valores);
}

void fijarTrasEntrada(std::function<void()> paso)
{
    trasEntrada() = std::move(paso);
}

}
