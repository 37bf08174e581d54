// The attendance screen on a school with a whole year of entries: a course
// pick (count, lists, timetable, head-count) side by side with reading the
// same day's entries with plain SQL, and a general sheet of 20 courses listed
// with the day's head-counts as stored.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "asistencia/Asistencia.h"
#include "common/Module1.h"
#include "common/datos/Database.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDateEdit>
#include <QSqlQuery>
#include <QToolButton>

#include <sqlite3.h>

namespace {

const QDate DiaElegido(2026, 8, 12);

struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    Escuela()
    {
        EscuelaGenerada::llenar(Module1::BaseDatos);
        EscuelaGenerada::llenarAsistencia(Module1::BaseDatos);
    }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

QStringList codigosCursos()
{
    QStringList codigos;
    QSqlQuery c(Module1::BaseDatos.connection());
    c.exec(QStringLiteral("select cod from cursos"));
    while (c.next())
        codigos << c.value(0).toString();
    return codigos;
}

// The day's class absences of a course, read with nothing else around.
void ausentesConSql(const QString& curso)
{
    QSqlQuery q(Module1::BaseDatos.connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select id, apellido, nombres from asistencia where fecha = ? and curso = ? "
                             "and tipo = 'Clase' order by apellido"));
    q.addBindValue(DiaElegido.toString(Qt::ISODate));
    q.addBindValue(curso);
    q.exec();
    int n = 0;
    while (q.next())
        ++n;
    benchmark::DoNotOptimize(n);
}

// Courses picked again on a day whose head-counts are already stored, as the
// secretary goes back and forth; the rows the picks write are counted.
void BM_ElegirCurso(benchmark::State& state)
{
    escuela();
    Asistencia pantalla;
    pantalla.findChild<QDateEdit*>(QStringLiteral("FechaParte"))->setDate(DiaElegido);
    auto* cursos = pantalla.findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto elegir = [cursos](int i) {
        cursos->setCurrentIndex(i);
        emit cursos->activated(i);
    };
    for (int i = 0; i < cursos->count(); ++i)
        elegir(i);
    const QStringList codigos = codigosCursos();
    sqlite3* base = Module1::BaseDatos.handle();
    const int escritasAntes = sqlite3_total_changes(base);
    int i = 0;
    int j = 0;
    LadoALado::comparar(state, {[&] { elegir(i); }, [&] { i = (i + 1) % cursos->count(); }},
                        {[&] { ausentesConSql(codigos.at(j)); }, [&] { j = (j + 1) % int(codigos.size()); }});
    state.counters["filas_escritas"] = sqlite3_total_changes(base) - escritasAntes;
}

// The first 20 courses make sheet 1; choosing it lists them with the day's
// figures as stored. The rows the listings write are counted, the first
// listing's included: a listing writes none.
void BM_ListarParteGeneral(benchmark::State& state)
{
    escuela();
    Module1::BaseDatos.exec(QStringLiteral("delete from numpgen"));
    Module1::BaseDatos.exec(QStringLiteral("insert into numpgen (num, tituloparte) values (1, 'Parte General número: 1')"));
    Module1::BaseDatos.exec(QStringLiteral(
        "insert into numpgen (num, tituloparte, idCurso, codcurso, DescCurso, codseccion, nombreseccion, orden, "
        "nombreparte) select 1, 'Parte General número: 1', id, cod, descrip, codseccion, nombreseccion, "
        "row_number() over (order by id), 'Turno Mañana' from cursos order by id limit 20"));
    Asistencia pantalla;
    pantalla.findChild<QDateEdit*>(QStringLiteral("FechaParte"))->setDate(DiaElegido);
    pantalla.findChild<QToolButton*>(QStringLiteral("MenuAsistencia(2)"))->click();
    auto* hojas = pantalla.findChild<QComboBox*>(QStringLiteral("Combo2"));
    hojas->setCurrentIndex(0);
    sqlite3* base = Module1::BaseDatos.handle();
    const int escritasAntes = sqlite3_total_changes(base);
    emit hojas->activated(0);
    for (auto _ : state)
        emit hojas->activated(0);
    state.counters["filas_escritas"] = sqlite3_total_changes(base) - escritasAntes;
}

}

BENCHMARK(BM_ElegirCurso)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListarParteGeneral)->Unit(benchmark::kMillisecond);
