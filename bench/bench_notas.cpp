// The grade screen over a whole school whose grade table is full (every
// course and subject opened once): loading and saving one subject of a
// 40-student course, and making the grade rows of one subject for all sixty
// courses; each beside the same rows read or written with plain SQL.
#include "EscuelaGenerada.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "notas/CalifAnual.h"
#include "notas/Notas.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

Database& db()
{
    return Module1::BaseDatos;
}

const QString Materia = QStringLiteral("Matemática");

struct Escuela {
    EscuelaGenerada::BaseTemporal base;
    QStringList cursos;
    QString idMateria;
    QString curso40;  // the course whose size is nearest to forty active students

    Escuela()
    {
        EscuelaGenerada::llenar(db());
        Module1::AnioActivoSistema = 2026;
        Mensajes::instalarContestador([](const Mensajes::Mensaje&) { return QMessageBox::Ok; });
        Recordset rs(db());
        rs.openQuery(QStringLiteral("select cod from cursos order by rowid"));
        for (; !rs.eof(); rs.moveNext())
            cursos << rs.field(0).toText();
        rs.openQuery(QStringLiteral("select id from materias where materia = ?"), {Materia});
        idMateria = QString::number(rs.field(0).toLong());

        int mejor = 1000;
        Recordset materias(db());
        materias.openQuery(QStringLiteral("select id, materia from materias order by rowid"));
        for (const QString& cod : cursos) {
            for (materias.moveFirst(); !materias.eof(); materias.moveNext())
                CalifAnual::CrearFilasAnuales(db(), cod, materias.field(1).toText(),
                                              QString::number(materias.field(0).toLong()), 2026);
            rs.openQuery(QStringLiteral("select count(*) from alumnos where curso = ? and activo <> 0"), {cod});
            if (qAbs(rs.field(0).toInt() - 40) < mejor) {
                mejor = qAbs(rs.field(0).toInt() - 40);
                curso40 = cod;
            }
        }
    }
};

Escuela& escuela()
{
    static Escuela e;
    return e;
}

// The screen with the course chosen and the subject picked in its list.
struct Pantalla40 {
    Notas notas;
    Pantalla40()
    {
        auto* cursos = notas.findChild<QComboBox*>(QStringLiteral("Combo1"));
        const int i = cursos->findText(escuela().curso40, Qt::MatchStartsWith);
        cursos->setCurrentIndex(i);
        emit cursos->activated(i);
        auto* materias = notas.findChild<QComboBox*>(QStringLiteral("Combo3"));
        materias->setCurrentIndex(materias->findText(Materia));
    }
};

void BM_CargarMateria(benchmark::State& state)
{
    escuela();
    Pantalla40 p;
    for (auto _ : state)
        p.notas.CargarNotasCurso();
    state.counters["alumnos"] = p.notas.CantidadFilas;
}

void BM_CargarMateriaConSql(benchmark::State& state)
{
    const Escuela& e = escuela();
    for (auto _ : state) {
        QSqlQuery q(db().connection());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT rowid, apellido, nombres, curso, nota1, nota2, nota3, nota7, nota8, nota9, "
                                 "nota10 FROM califanual WHERE curso = ? AND codmateria = ? "
                                 "ORDER BY sexo DESC, apellido, nombres, rowid"));
        q.addBindValue(e.curso40);
        q.addBindValue(e.idMateria);
        q.exec();
        int filas = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(1).toString() + q.value(2).toString() + q.value(4).toString());
            ++filas;
        }
        benchmark::DoNotOptimize(filas);
    }
}

void BM_GuardarMateria(benchmark::State& state)
{
    escuela();
    Pantalla40 p;
    p.notas.CargarNotasCurso();
    auto* grilla = p.notas.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    int vuelta = 0;
    for (auto _ : state) {
        grilla->item(0, 2)->setText(QString::number(++vuelta % 10));
        p.notas.GuardarNotas();
    }
}

void BM_GuardarMateriaConSql(benchmark::State& state)
{
    const Escuela& e = escuela();
    QList<qint64> claves;
    Recordset rs(db());
    rs.openQuery(QStringLiteral("select rowid as clave from califanual where curso = ? and codmateria = ?"),
                 {e.curso40, e.idMateria});
    for (; !rs.eof(); rs.moveNext())
        claves << rs.field(0).toLong();
    int vuelta = 0;
    for (auto _ : state) {
        const QString nota = QString::number(++vuelta % 10);
        QSqlQuery q(db().connection());
        q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        q.prepare(QStringLiteral("UPDATE califanual SET nota1 = ?, nota2 = ?, nota3 = ?, nota7 = ?, nota8 = ?, "
                                 "nota9 = ?, nota10 = ? WHERE rowid = ?"));
        for (qint64 clave : claves) {
            for (int i = 0; i < 7; ++i)
                q.bindValue(i, nota);
            q.bindValue(7, clave);
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
    }
}

void borrarMateria(const QString& curso = QString())
{
    db().exec(QStringLiteral("DELETE FROM califanual WHERE codmateria = ? AND (? IS NULL OR curso = ?)"),
              {escuela().idMateria, curso.isNull() ? QVariant() : curso, curso});
}

const QString InsertarComoSql = QStringLiteral(
    "INSERT INTO califanual (legajo, apellido, nombres, nomcompl, curso, DescCurso, codmateria, dni, "
    "asignatura, activo, sexo, AnioActivo, IdCur) SELECT a.legajo, a.apellido, a.nombres, "
    "a.apellido || ' ' || a.nombres, a.curso, a.DescripCurso, ?, a.dni, ?, a.activo, a.sexo, '2026', c.id "
    "FROM alumnos a JOIN cursos c ON c.cod = a.curso WHERE a.activo <> 0 AND (? IS NULL OR a.curso = ?)");

void insertarConSql(benchmark::State& state, const QString& curso)
{
    QSqlQuery q(db().connection());
    q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    q.prepare(InsertarComoSql);
    q.addBindValue(escuela().idMateria);
    q.addBindValue(Materia);
    q.addBindValue(curso.isNull() ? QVariant() : curso);
    q.addBindValue(curso);
    if (!q.exec())
        state.SkipWithError(q.lastError().text().toStdString().c_str());
    q.exec(QStringLiteral("COMMIT"));
}

// One course of forty opens the subject: its rows are made.
void BM_CrearFilasCurso(benchmark::State& state)
{
    const Escuela& e = escuela();
    for (auto _ : state) {
        state.PauseTiming();
        borrarMateria(e.curso40);
        state.ResumeTiming();
        CalifAnual::CrearFilasAnuales(db(), e.curso40, Materia, e.idMateria, 2026);
    }
}

void BM_CrearFilasCursoConSql(benchmark::State& state)
{
    const Escuela& e = escuela();
    for (auto _ : state) {
        state.PauseTiming();
        borrarMateria(e.curso40);
        state.ResumeTiming();
        insertarConSql(state, e.curso40);
    }
}

// Every course opens the subject once, each in its own write transaction as
// the secretary does it.
void BM_CrearFilasAnuales(benchmark::State& state)
{
    const Escuela& e = escuela();
    for (auto _ : state) {
        state.PauseTiming();
        borrarMateria();
        state.ResumeTiming();
        for (const QString& cod : e.cursos)
            CalifAnual::CrearFilasAnuales(db(), cod, Materia, e.idMateria, 2026);
    }
}

// The same rows written in one transaction straight from the student table.
void BM_CrearFilasConSql(benchmark::State& state)
{
    const Escuela& e = escuela();
    for (auto _ : state) {
        state.PauseTiming();
        borrarMateria();
        state.ResumeTiming();
        insertarConSql(state, QString());
    }
}

}

BENCHMARK(BM_CargarMateria)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CargarMateriaConSql)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardarMateria)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardarMateriaConSql)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrearFilasCurso)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrearFilasCursoConSql)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrearFilasAnuales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrearFilasConSql)->Unit(benchmark::kMillisecond);
