// Saves that write only what this PC changed: a student's file with one field
// changed, through the loaded record, beside the same field written with a
// plain UPDATE by key; and a course's timetable with its preceptor changed,
// through the panel, beside the eight hours rewritten with plain UPDATEs, as a
// save that wrote every hour did. Both on the generated school.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "asistencia/Horario.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/RegistroCargado.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void ejecutar(QSqlQuery& q)
{
    if (!q.exec())
        throw Database::errorFrom(q.lastError());
}

qint64 unLegajo()
{
    QSqlQuery q(Module1::BaseDatos.connection());
    q.exec(QStringLiteral("select legajo from alumnos order by legajo limit 1 offset 1500"));
    q.next();
    return q.value(0).toLongLong();
}

// Every column of the student's row, as the file shows them once loaded.
Valores filaDe(qint64 legajo)
{
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(QStringLiteral("select * from alumnos where legajo = ?"), {legajo});
    Valores v;
    for (int i = 0; i < rs.fieldCount(); ++i)
        v << qMakePair(rs.fieldName(i), rs.field(rs.fieldName(i)).value());
    return v;
}

Valores conTelefono(Valores v, const QString& telefono)
{
    for (auto& c : v) {
        if (c.first == QLatin1String("telefono"))
            c.second = telefono;
    }
    return v;
}

void BM_GuardarAlumno(benchmark::State& state)
{
    EscuelaGenerada::conAlumnos();
    Database& db = Module1::BaseDatos;
    const qint64 legajo = unLegajo();
    RegistroCargado cargado(QStringLiteral("alumnos"), QStringLiteral("legajo"));
    Valores valores;
    int vez = 0;
    const auto telefono = [&vez] { return QStringLiteral("4%1").arg(vez, 6, 10, QLatin1Char('0')); };
    LadoALado::comparar(
        state,
        {[&] {
             Transaction t(db);
             cargado.guardar(db, legajo, valores);
             t.commit();
         },
         [&] {
             ++vez;
             Recordset rs(db);
             rs.openQuery(QStringLiteral("select * from alumnos where legajo = ?"), {legajo});
             cargado.cargar(rs, filaDe(legajo));
             valores = conTelefono(filaDe(legajo), telefono());
         }},
        {[&] {
             Transaction t(db);
             QSqlQuery& q = db.prepared(QStringLiteral("update alumnos set telefono = ? where legajo = ?"));
             q.addBindValue(telefono());
             q.addBindValue(legajo);
             ejecutar(q);
             t.commit();
         },
         [&] { ++vez; }});
}

// The course's eight hours rewritten whole, subject, teacher and preceptor.
void horarioEntero(const QString& dia, const QString& curso, const QString& preceptor)
{
    Database& db = Module1::BaseDatos;
    Transaction t(db);
    QSqlQuery& q = db.prepared(QStringLiteral(
        "update parte set asignatura = ?, docente = ?, preceptor = ? where dia = ? and curso = ? and orden = ?"));
    for (int orden = 1; orden <= Horario::Horas; ++orden) {
        q.addBindValue(QString());
        q.addBindValue(QString());
        q.addBindValue(preceptor);
        q.addBindValue(dia);
        q.addBindValue(curso);
        q.addBindValue(orden);
        ejecutar(q);
    }
    t.commit();
}

void BM_GuardarHorario(benchmark::State& state)
{
    EscuelaGenerada::conAlumnos();
    const QString dia = QStringLiteral("Lunes");
    QSqlQuery c(Module1::BaseDatos.connection());
    c.exec(QStringLiteral("select cod from cursos order by id limit 1"));
    c.next();
    const QString curso = c.value(0).toString();
    Horario panel;
    panel.llenarMaterias(curso);
    panel.CargarHorario(dia, curso);
    auto* preceptor = panel.findChild<QLineEdit*>(QStringLiteral("Precep"));
    int vez = 0;
    const auto nombre = [&vez] { return QStringLiteral("Preceptora %1").arg(vez); };
    // The first save makes the day's rows; those measured change them.
    preceptor->setText(nombre());
    panel.guardar(dia, curso);
    LadoALado::comparar(state,
                        {[&] { panel.guardar(dia, curso); },
                         [&] {
                             ++vez;
                             panel.CargarHorario(dia, curso);
                             preceptor->setText(nombre());
                         }},
                        {[&] { horarioEntero(dia, curso, nombre()); }, [&] { ++vez; }});
}

}

BENCHMARK(BM_GuardarAlumno)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarHorario)->UseManualTime()->Unit(benchmark::kMillisecond);
