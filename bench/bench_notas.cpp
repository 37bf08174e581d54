// The grade screen over a whole school whose grade table is full (every
// course and subject opened once): loading and saving one subject of a
// 40-student course, and making the grade rows of one subject for one course
// and for all sixty; each side by side with the same rows read or written
// with plain SQL.
#include "EscuelaGenerada.h"
#include "LadoALado.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "notas/CalifAnual.h"
#include "notas/Notas.h"
#include "notas/PaginaNotasCurso.h"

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
        // The whole year's rows, made as one caller making many does.
        Transaction t(db());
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
        t.commit();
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

void cargarConSql(const QString& curso, const QString& idMateria)
{
    QSqlQuery q(db().connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rowid, apellido, nombres, curso, nota1, nota2, nota3, nota7, nota8, nota9, "
                             "nota10 FROM califanual WHERE curso = ? AND codmateria = ? "
                             "ORDER BY sexo DESC, apellido, nombres, rowid"));
    q.addBindValue(curso);
    q.addBindValue(idMateria);
    q.exec();
    int filas = 0;
    while (q.next()) {
        benchmark::DoNotOptimize(q.value(1).toString() + q.value(2).toString() + q.value(4).toString());
        ++filas;
    }
    benchmark::DoNotOptimize(filas);
}

void BM_CargarMateria(benchmark::State& state)
{
    const Escuela& e = escuela();
    Pantalla40 p;
    LadoALado::comparar(state, {[&p] { p.notas.porCurso().CargarNotasCurso(); }},
                        {[&e] { cargarConSql(e.curso40, e.idMateria); }});
    state.counters["alumnos"] = p.notas.porCurso().CantidadFilas;
}

void guardarConSql(const QList<qint64>& claves, const QString& nota)
{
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

void BM_GuardarMateria(benchmark::State& state)
{
    const Escuela& e = escuela();
    Pantalla40 p;
    p.notas.porCurso().CargarNotasCurso();
    auto* grilla = p.notas.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    QList<qint64> claves;
    Recordset rs(db());
    rs.openQuery(QStringLiteral("select rowid as clave from califanual where curso = ? and codmateria = ?"),
                 {e.curso40, e.idMateria});
    for (; !rs.eof(); rs.moveNext())
        claves << rs.field(0).toLong();
    int vuelta = 0;
    LadoALado::comparar(state,
                        {[&] { p.notas.porCurso().GuardarNotas(); },
                         [&] { grilla->item(0, 2)->setText(QString::number(++vuelta % 10)); }},
                        {[&] { guardarConSql(claves, QString::number(vuelta % 10)); }});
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

// The baseline: the rows of one course, or of every course with a null
// code, in one transaction straight from the student table.
void insertarConSql(const QString& curso)
{
    QSqlQuery q(db().connection());
    q.exec(QStringLiteral("BEGIN IMMEDIATE"));
    q.prepare(InsertarComoSql);
    q.addBindValue(escuela().idMateria);
    q.addBindValue(Materia);
    q.addBindValue(curso.isNull() ? QVariant() : curso);
    q.addBindValue(curso);
    if (!q.exec())
        throw Database::errorFrom(q.lastError());
    q.exec(QStringLiteral("COMMIT"));
}

// One course of forty opens the subject: its rows are made.
void BM_CrearFilasCurso(benchmark::State& state)
{
    const Escuela& e = escuela();
    auto borrar = [&e] { borrarMateria(e.curso40); };
    LadoALado::comparar(state, {[&e] { CalifAnual::CrearFilasAnuales(db(), e.curso40, Materia, e.idMateria, 2026); },
                                borrar},
                        {[&e] { insertarConSql(e.curso40); }, borrar});
}

void crearTodos(const Escuela& e)
{
    for (const QString& cod : e.cursos)
        CalifAnual::CrearFilasAnuales(db(), cod, Materia, e.idMateria, 2026);
}

// Every course opens the subject once, each in its own write transaction as
// the secretary does it, course by course.
void BM_CrearFilasAnuales(benchmark::State& state)
{
    const Escuela& e = escuela();
    auto borrar = [] { borrarMateria(); };
    LadoALado::comparar(state, {[&e] { crearTodos(e); }, borrar}, {[] { insertarConSql(QString()); }, borrar});
}

// The same sixty picks beside their floor: one INSERT ... SELECT per course,
// each committed on its own as a pick is.
void BM_CrearFilasAnualesCadaUna(benchmark::State& state)
{
    const Escuela& e = escuela();
    auto borrar = [] { borrarMateria(); };
    auto cadaCurso = [&e] {
        for (const QString& cod : e.cursos)
            insertarConSql(cod);
    };
    LadoALado::comparar(state, {[&e] { crearTodos(e); }, borrar}, {cadaCurso, borrar});
}

// The same sixty courses made by one caller in one transaction of its own.
void BM_CrearFilasAnualesJuntas(benchmark::State& state)
{
    const Escuela& e = escuela();
    auto borrar = [] { borrarMateria(); };
    LadoALado::comparar(state,
                        {[&e] {
                             Transaction t(db());
                             crearTodos(e);
                             t.commit();
                         },
                         borrar},
                        {[] { insertarConSql(QString()); }, borrar});
}

// Every course opens the subject again: no row is missing. Beside it the
// same check read with plain SQL.
void BM_AbrirMateriaHecha(benchmark::State& state)
{
    const Escuela& e = escuela();
    LadoALado::comparar(state, {[&e] { crearTodos(e); }}, {[&e] {
                            QSqlQuery q(db().connection());
                            q.setForwardOnly(true);
                            q.prepare(QStringLiteral(
                                "SELECT count(*) FROM alumnos a WHERE a.curso = ? AND a.activo <> 0 AND NOT EXISTS "
                                "(SELECT 1 FROM califanual c WHERE c.legajo = a.legajo AND c.codmateria = ?)"));
                            for (const QString& cod : e.cursos) {
                                q.addBindValue(cod);
                                q.addBindValue(e.idMateria);
                                q.exec();
                                q.next();
                                benchmark::DoNotOptimize(q.value(0).toInt());
                            }
                        }});
}

}

BENCHMARK(BM_CargarMateria)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardarMateria)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrearFilasCurso)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrearFilasAnuales)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrearFilasAnualesCadaUna)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrearFilasAnualesJuntas)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirMateriaHecha)->UseManualTime()->Unit(benchmark::kMillisecond);
