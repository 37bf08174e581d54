/*
 * Provides plain-SQL and plain-Qt baselines that the program's routines are measured against. leer
 * runs one prepared query and reads every value of every row. conFilas takes a snapshot of every
 * table that holds rows. cambiadas compares a fresh snapshot with an earlier one. escribir
 * replaces tables' contents. copiaDeCurso chains these: snapshot, run the routine once, keep what
 * changed, then return a closure that rereads the course and rewrites those tables. medirTextos
 * and pintarPdf walk a laid-out document's pages. Every failed statement throws through ejecutar.
 */
#include "Plano.h"

#include "common/datos/Database.h"
#include "common/report/ModeloPagina.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Plano {

namespace {

// Every exec in this file goes through here, so a failed statement throws the error
// Database::errorFrom builds instead of leaving an inactive query to be read as empty.
void ejecutar(QSqlQuery& q)
{
    if (!q.exec())
        throw Database::errorFrom(q.lastError());
}

}

int leer(Database& db, const QString& sql, const QVariantList& parametros)
{
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    q.prepare(sql);
    // Values bind by position in list order, so parametros must match the order of the ? marks in
    // sql.
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    ejecutar(q);
    const int columnas = q.record().count();
    int filas = 0;
    while (q.next()) {
        for (int c = 0; c < columnas; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++filas;
    }
    return filas;
}

QList<Tabla> conFilas(Database& db)
{
    QList<Tabla> tablas;
    QSqlQuery nombres(db.connection());
    // Ordering by name keeps the snapshot's table order the same from one call to the next.
    nombres.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    ejecutar(nombres);
    while (nombres.next()) {
        Tabla t{nombres.value(0).toString(), {}, {}};
        QSqlQuery q(db.connection());
        // ORDER BY rowid makes two snapshots of an unchanged table yield equal row lists in the
        // same order, which the list comparison in cambiadas relies on.
        q.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::quoted(t.nombre)));
        ejecutar(q);
        const QSqlRecord registro = q.record();
        for (int c = 0; c < registro.count(); ++c)
            t.columnas << registro.fieldName(c);
        while (q.next()) {
            QVariantList fila;
            for (int c = 0; c < registro.count(); ++c)
                fila << q.value(c);
            t.filas << fila;
        }
        // Only tables with rows are kept, so a table that is empty at snapshot time never appears
        // in the result.
        if (!t.filas.isEmpty())
            tablas << t;
    }
    return tablas;
}

QList<Tabla> cambiadas(Database& db, const QList<Tabla>& antes)
{
    QHash<QString, QList<QVariantList>> previas;
    for (const Tabla& t : antes)
        previas.insert(t.nombre, t.filas);
    QList<Tabla> distintas;
    for (const Tabla& t : conFilas(db)) {
        // value() of a name absent from previas gives an empty list, so a table that had no rows
        // before counts as changed. A table whose rows are equal value by value and in order is
        // dropped.
        if (previas.value(t.nombre) != t.filas)
            distintas << t;
    }
    return distintas;
}

void escribir(Database& db, const QList<Tabla>& tablas)
{
    // All deletes and inserts share one transaction. It is committed only after every table is
    // written, so a throw from ejecutar skips the commit.
    Transaction t(db);
    for (const Tabla& tabla : tablas) {
        QSqlQuery borrar(db.connection());
        // Emptying the table first makes repeated runs leave the same rows instead of piling them
        // up.
        borrar.prepare(QStringLiteral("DELETE FROM %1").arg(Database::quoted(tabla.nombre)));
        ejecutar(borrar);
        QStringList columnas;
        QStringList marcas;
        for (const QString& c : tabla.columnas) {
            columnas << Database::quoted(c);
            marcas << QStringLiteral("?");
        }
        QSqlQuery insertar(db.connection());
        // One INSERT is prepared per table and reused for every row. With columns a and b, it
        // lists both quoted names joined by a comma and becomes VALUES (?,?).
        insertar.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(Database::quoted(tabla.nombre), columnas.join(QLatin1Char(',')),
                                  marcas.join(QLatin1Char(','))));
        for (const QVariantList& fila : tabla.filas) {
            for (int c = 0; c < fila.size(); ++c)
                insertar.bindValue(c, fila.at(c));
            ejecutar(insertar);
        }
    }
    t.commit();
}

std::function<void()> copiaDeCurso(Database& datos, Database& impresion, const QString& curso,
                                   const std::function<void()>& rutina)
{
    // The snapshot is taken before the routine, so only tables the routine changed are kept.
    const QList<Tabla> antes = conFilas(impresion);
    // The routine runs once here, outside whatever timing the caller does.
    rutina();
    const QList<Tabla> escritas = cambiadas(impresion, antes);
    // datos and impresion are captured by reference, so both must outlive the returned function;
    // curso and the changed tables are copied into it.
    return [&datos, &impresion, curso, escritas] {
        leer(datos, QStringLiteral("select * from alumnos where curso = ? and activo <> 0"), {curso});
        leer(datos, QStringLiteral("select * from califanual where curso = ?"), {curso});
        escribir(impresion, escritas);
    };
}

void medirTextos(const Informe::Documento& documento)
{
    // Metrics are cached by QFont::key, so forty pages set in two fonts build only two
    // QFontMetricsF.
    QHash<QString, QFontMetricsF> medidas;
    for (const Informe::Pagina& pagina : documento.paginas) {
        for (const Informe::TextoEnPagina& t : pagina.textos) {
            const QFont fuente = t.fuente.qfont();
            const QString clave = fuente.key();
            auto it = medidas.find(clave);
            if (it == medidas.end())
                it = medidas.insert(clave, QFontMetricsF(fuente));
            benchmark::DoNotOptimize(it->horizontalAdvance(t.texto));
        }
    }
}

void pintarPdf(const Informe::Documento& documento, const QString& ruta)
{
    QPdfWriter pdf(ruta);
    // Coordinates are millimetres. At 1200 dpi, k = 1200 / 25.4 ≈ 47.24 device units per
    // millimetre, so a box 10 mm from the left starts at about 472.4.
    pdf.setResolution(1200);
    pdf.setPageLayout(documento.disenoPagina());
    QPainter p(&pdf);
    const double k = pdf.resolution() / 25.4;
    auto puntos = [k](const QRectF& mm) { return QRectF(mm.topLeft() * k, mm.size() * k); };
    bool primera = true;
    for (const Informe::Pagina& pagina : documento.paginas) {
        // The writer already has its first page, so a new one is added only between pages.
        if (!primera)
            pdf.newPage();
        primera = false;
        for (const Informe::CajaEnPagina& c : pagina.cajas)
            p.drawRect(puntos(c.rect));
        for (const Informe::LineaEnPagina& l : pagina.lineas)
            p.drawLine(QLineF(l.linea.p1() * k, l.linea.p2() * k));
        for (const Informe::TextoEnPagina& t : pagina.textos) {
            p.setFont(t.fuente.qfont());
            // The text's own alignment is combined with top alignment, no clipping and a single
            // line.
            const int banderas = int(t.alineacion | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine);
            p.drawText(puntos(t.rect), banderas, t.texto);
        }
    }
}

}
