/*
 * Prints a course's grade book: either a cover filled into reptit or the inner sheets. For the
 * sheets, imprimir reads the subjects marked "Calif", and alumnos builds one column-by-name row
 * per student with his grades in their subject slots. Inside MostrarReporte, escribirAlumnos
 * writes those rows to Calificador and imponer rearranges them. imponer picks the sheet set that
 * fits the count, copies each student onto a stored place of that set, and pairs four places into
 * two printed rows. It then puts those rows back in Calificador, so the table the template reads
 * holds printed rows rather than students.
 */
#include "boletines/ImpresionCalificador.h"

#include "alumnos/ConsultasAlumnos.h"
#include "boletines/MateriasImpresas.h"
#include "boletines/TablasCalificador.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/ConsultasNotas.h"

namespace {

const QString Atencion = QStringLiteral("Atención");
// The grade-row columns copied into a subject slot, in the slot's column order. The first carries
// the subject name, which asignaturasDelCurso later reads back.
const char* const NotasMateria[] = {"asignatura", "nota1", "nota2", "nota3", "nota7", "nota8", "nota9", "nota10"};

// Each name is quoted and the names are joined with commas, giving a column list for SQL.
QString columnas(const QStringList& nombres)
{
    QStringList q;
    for (const QString& n : nombres)
        q << Database::quoted(n);
    return q.join(QLatin1Char(','));
}

// The set's stored rows, written again whenever a table does not hold its
// own count of them (a new print database, or one left incomplete).
void asegurarHoja(Database& db, int hoja)
{
    // A set has two tables: the places, one row per student place, and the printed rows, two
    // places each. For example, a set of 8 wants 8 places and 4 rows, and its third row is
    // numbered 5 and 6.
    const QString posiciones = Calificador::tablaPosiciones(hoja);
    const QString filas = Calificador::tablaFilas(hoja);
    Recordset cuenta(db);
    cuenta.openQuery(QStringLiteral("select (select count(*) from %1) as p, (select count(*) from %2) as f")
                         .arg(Database::quoted(posiciones), Database::quoted(filas)));
    // A table that already has the right count is kept as it is.
    if (cuenta.field(QStringLiteral("p")).toInt() != hoja) {
        db.exec(QStringLiteral("delete from %1").arg(Database::quoted(posiciones)));
        // Place ids run from 1 to hoja. The orden44 given by ordenDePosicion decides the order in
        // which students fill the places, because imponer walks the places by orden44.
        for (int id = 1; id <= hoja; ++id)
            db.exec(QStringLiteral("insert into %1 (orden44, id) values (?, ?)").arg(Database::quoted(posiciones)),
                    {Calificador::ordenDePosicion(id), id});
    }
    if (cuenta.field(QStringLiteral("f")).toInt() != hoja / 2) {
        db.exec(QStringLiteral("delete from %1").arg(Database::quoted(filas)));
        // Each printed row keeps the list numbers of its two places.
        for (int r = 1; r <= hoja / 2; ++r)
            db.exec(QStringLiteral("insert into %1 (Numero, Reservado238) values (?, ?)").arg(Database::quoted(filas)),
                    {2 * r - 1, 2 * r});
    }
}

// Every column of columnasEnBlanco is set to '' on every row, so no value from an earlier print
// stays on a place or a printed row.
void enBlanco(Database& db, const QString& tabla)
{
    QStringList asignaciones;
    for (const QString& c : Calificador::columnasEnBlanco())
        asignaciones << Database::quoted(c) + QStringLiteral("=''");
    db.exec(QStringLiteral("update %1 set %2").arg(Database::quoted(tabla), asignaciones.join(QLatin1Char(','))));
}

// Writes the target's current row. Each pair reads the first-named source column and writes the
// second-named target column, so a pair can rename a column on the way.
void copiar(Recordset& desde, Recordset& hacia, const QList<QPair<QString, QString>>& pares)
{
    hacia.edit();
    for (const auto& par : pares)
        hacia.setField(par.second, desde.field(par.first).value());
    hacia.update();
}

// Positions rs on the fila-th row counted from 0 by stepping from the first row; e.g. irA(rs, 2)
// lands on the third row.
void irA(Recordset& rs, int fila)
{
    rs.moveFirst();
    for (int i = 0; i < fila; ++i)
        rs.moveNext();
}

// The name of each subject slot, as the students' grade rows carry it.
QVariantList asignaturasDelCurso(Database& db)
{
    // Per slot, this takes the max over all student rows of the slot's first column, with null
    // read as ''. Any student's non-empty name wins over students without a grade in that slot,
    // and a slot that no student has stays ''. It must run while Calificador still holds student
    // rows.
    QStringList maximos;
    for (int k = 0; k < Calificador::Materias; ++k) {
        const QString c = Database::quoted(Calificador::columnasMateria(k).first());
        maximos << QStringLiteral("max(coalesce(%1, ''))").arg(c);
    }
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select %1 from Calificador").arg(maximos.join(QLatin1Char(','))));
    QVariantList nombres;
    for (int k = 0; k < Calificador::Materias; ++k)
        nombres << rs.field(k).toText();
    return nombres;
}

// Heads the left or right cards that have no student with the given values
// and the course's subject names.
void encabezarEnBlanco(Database& db, bool derecha, Valores valores, const QVariantList& asignaturas)
{
    // On the right side each slot column is swapped for its right-hand name from columnasDerecha;
    // the left side keeps the slot's own name. valores is taken by value, and these pairs are
    // appended after the caller's columns.
    const auto columnasDerecha = Calificador::columnasDerecha();
    for (int k = 0; k < Calificador::Materias; ++k) {
        QString columna = Calificador::columnasMateria(k).first();
        for (const auto& par : columnasDerecha) {
            if (derecha && par.first == columna)
                columna = par.second;
        }
        valores << qMakePair(columna, asignaturas.at(k));
    }
    // Only rows whose Legajo, or LegajoB on the right, is null or empty are updated.
    Fila::modificarDonde(db, QStringLiteral("Calificador"), valores,
                         QStringLiteral("coalesce(%1, '') = ''")
                             .arg(derecha ? QStringLiteral("LegajoB") : QStringLiteral("Legajo")),
                         {});
}

QList<QPair<QString, QString>> mismas(const QStringList& nombres)
{
    // Pairs that copy each column onto the same name.
    QList<QPair<QString, QString>> pares;
    for (const QString& n : nombres)
        pares << qMakePair(n, n);
    return pares;
}

}

void ImpresionCalificador::llenarCaratula(Database& impresion, const QString& curso, const QString& cursoEscolar,
                                          const QString& nombreSeccion)
{
    // Dato2 and Dato7 both take the section name.
    EscribirReptit(impresion, {{QStringLiteral("Dato0"), curso},
                               {QStringLiteral("Dato1"), cursoEscolar},
                               {QStringLiteral("Dato2"), nombreSeccion},
                               {QStringLiteral("Dato7"), nombreSeccion}});
}

QList<ImpresionCalificador::FilaAlumno> ImpresionCalificador::alumnos(const QString& codCurso,
                                                                      const MateriasImpresas& materias,
                                                                      const QString& cursoEscolar,
                                                                      OrdenAlumnos orden, bool soloActivos)
{
    QList<FilaAlumno> filas;
    Recordset lista(Module1::BaseDatos);
    AbrirAlumnosCurso(lista, codCurso, orden, soloActivos);
    Recordset notas(Module1::BaseDatos);
    for (; !lista.eof(); lista.moveNext()) {
        const qint64 legajo = lista.field(QStringLiteral("legajo")).toLong();
        // Numero is the student's place in the list, counted from 1.
        FilaAlumno fila{{QStringLiteral("Legajo"), legajo},
                        {QStringLiteral("ApellidoYNombre"), lista.field(QStringLiteral("apellido")).toText()
                                                                + QLatin1Char(' ')
                                                                + lista.field(QStringLiteral("nombres")).toText()},
                        {QStringLiteral("Curso"), lista.field(QStringLiteral("curso")).value()},
                        {QStringLiteral("Sexo"), lista.field(QStringLiteral("sexo")).value()},
                        {QStringLiteral("Anio"), materias.anio},
                        {QStringLiteral("Identif"), materias.identif},
                        {QStringLiteral("CursoEscolar"), cursoEscolar},
                        {QStringLiteral("Modalidad"), materias.modalidad},
                        {QStringLiteral("DNI"), lista.field(QStringLiteral("dni")).value()},
                        {QStringLiteral("Numero"), filas.size() + 1}};
        // A later grade row of the same subject writes the slot again.
        AbrirNotasAlumno(notas, legajo);
        for (; !notas.eof(); notas.moveNext()) {
            // The slot is the subject's rank among the grade-book subjects. Subjects not printed
            // (-1) and ranks past the sheet's slots are skipped.
            const int k = materias.ranura(notas.field(QStringLiteral("codmateria")).toText());
            if (k < 0 || k >= Calificador::Materias)
                continue;
            const QStringList columnas = Calificador::columnasMateria(k);
            // Column v of the slot takes the v-th grade-row column of NotasMateria, the first
            // being the subject name.
            for (int v = 0; v < Calificador::ValoresPorMateria; ++v)
                fila << qMakePair(columnas.at(v), notas.field(QLatin1String(NotasMateria[v])).value());
        }
        filas << fila;
    }
    return filas;
}

void ImpresionCalificador::escribirAlumnos(Database& impresion, const QList<FilaAlumno>& filas)
{
    // The previous rows are removed first; each student row is then added with its columns by
    // name.
    impresion.exec(QStringLiteral("delete from Calificador"));
    for (const FilaAlumno& fila : filas)
        Fila::agregar(impresion, QStringLiteral("Calificador"), fila);
}

void ImpresionCalificador::imponer(Database& impresion, int n)
{
    // hoja is the size of the set for n students. A result of 0 means no set fits, and the print
    // fails through DbError before any table is changed.
    const int hoja = Calificador::hoja(n);
    if (hoja == 0)
        throw DbError::delPrograma(QStringLiteral("Ninguna hoja del calificador tiene lugar para %1 alumnos.").arg(n));
    asegurarHoja(impresion, hoja);
    QVariantList encabezado;
    {
        Recordset primero(impresion);
        // The heading is taken from the first student row before Calificador is emptied; alumnos
        // gives every student the same heading. The four values keep the order of the placeholders
        // in the later update.
        primero.openQuery(QStringLiteral("select Anio, Identif, Modalidad, CursoEscolar from Calificador order by rowid limit 1"));
        for (int i = 0; i < 4; ++i)
            encabezado << primero.field(i).value();
    }
    // Read now for the same reason: the student rows are about to be replaced.
    const QVariantList asignaturas = asignaturasDelCurso(impresion);
    const QString posiciones = Calificador::tablaPosiciones(hoja);
    const QString filas = Calificador::tablaFilas(hoja);
    // Both tables are cleared so that places past the last student come out empty.
    enBlanco(impresion, filas);
    enBlanco(impresion, posiciones);

    const auto alumno = mismas(Calificador::columnasAlumno());
    {
        Recordset estudiantes(impresion);
        estudiantes.openQuery(QStringLiteral("select * from Calificador order by rowid"));
        Recordset lugares(impresion);
        // Students in rowid order, which is list order, fill the places in orden44 order. The loop
        // stops at whichever runs out, so with fewer students than places the places last in
        // orden44 stay blank.
        lugares.openQuery(QStringLiteral("select * from %1 order by orden44").arg(Database::quoted(posiciones)));
        for (; !estudiantes.eof() && !lugares.eof(); estudiantes.moveNext(), lugares.moveNext())
            copiar(estudiantes, lugares, alumno);
    }

    Recordset lugares(impresion);
    // These are now ordered by id, so the places counted from 0 as 4j to 4j+3 form group j.
    lugares.openQuery(QStringLiteral("select * from %1 order by id").arg(Database::quoted(posiciones)));
    Recordset impresas(impresion);
    impresas.openQuery(QStringLiteral("select * from %1 order by rowid").arg(Database::quoted(filas)));
    const auto derecha = Calificador::columnasDerecha();
    // Places a, b, c, d of each group: a | c on one row, b | d on the next.
    for (int j = 0; j < hoja / 4; ++j) {
        for (int lado = 0; lado < 2; ++lado) {
            // Rows and places are counted from 0. For j = 1, row 2 takes places 4 (left) and 6
            // (right), and row 3 takes places 5 and 7.
            irA(impresas, 2 * j + lado);
            irA(lugares, 4 * j + lado);
            copiar(lugares, impresas, alumno);
            irA(lugares, 4 * j + lado + 2);
            // The derecha pairs map each left column name of the place to its right-hand name in
            // the row.
            copiar(lugares, impresas, derecha);
        }
    }

    // The students are no longer needed. Calificador now takes every printed row in rowid order,
    // each schema column copied by name.
    impresion.exec(QStringLiteral("delete from Calificador"));
    QStringList todas;
    // Every column that Calificador has in the schema; the printed-rows table must carry each of
    // them for the insert to run.
    for (const Columna& c : Esquema::tabla(QStringLiteral("Calificador")).columnas)
        todas << c.nombre;
    impresion.exec(QStringLiteral("insert into Calificador (%1) select %1 from %2 order by rowid")
                       .arg(columnas(todas), Database::quoted(filas)));
    // A side with no student on it would come out as a blank sheet headed by
    // nothing; the sides that stay keep their stored numbers.
    impresion.exec(QStringLiteral("delete from Calificador where coalesce(Legajo, '') = '' and coalesce(LegajoB, '') = ''"));
    // A stored set may put a student on the right of an empty left place: the
    // heading is the course's all the same.
    impresion.exec(QStringLiteral("update Calificador set Anio = ?, Identif = ?, Modalidad = ?, CursoEscolar = ? "
                                  "where coalesce(Legajo, '') = ''"),
                   encabezado);
    // A card with no student is left to fill in by hand: it is headed like
    // the others, course and subjects, so the office need not write them.
    encabezarEnBlanco(impresion, false, {}, asignaturas);
    // The right side also takes Anio and Identif, under AnioB and IdentifB; Modalidad and
    // CursoEscolar are not set there.
    encabezarEnBlanco(impresion, true,
                      {{QStringLiteral("AnioB"), encabezado.at(0)}, {QStringLiteral("IdentifB"), encabezado.at(1)}},
                      asignaturas);
}

FocoImpresion ImpresionCalificador::imprimir(const EleccionImpresion& eleccion, QAbstractButton* boton)
{
    if (eleccion.curso.isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso para imprimir"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return FocoImpresion::Curso;
    }
    const OpcionesImpresion opciones{boton, true, true};
    // The cover needs only the course's section name; no subjects or students are read for it.
    if (eleccion.documento == DocumentoCalificador::Caratula) {
        QString seccion;
        try {
            Recordset rs(Module1::BaseDatos);
            AbrirCursoCodigo(rs, eleccion.codCurso);
            seccion = rs.field(QStringLiteral("nombreseccion")).toText();
        } catch (const DbError& error) {
            MostrarErrorBase(error);
            return FocoImpresion::Ninguno;
        }
        MostrarReporte(QStringLiteral("Caratula"),
                       [&](Database& db) { llenarCaratula(db, eleccion.curso, eleccion.cursoEscolar, seccion); },
                       opciones);
        return FocoImpresion::Ninguno;
    }

    QList<FilaAlumno> filas;
    try {
        // Only subjects marked "Calif" are read; with none, the message tells the user where to
        // mark them.
        const MateriasImpresas materias = MateriasImpresas::leer(Module1::BaseDatos, eleccion.codCurso, QStringLiteral("Calif"));
        if (materias.cantidad() == 0) {
            MsgBox(QStringLiteral("No hay materias asignadas para el CALIFICADOR de este curso. Si quiere Imprimirlo "
                                  "primero debe ir a 'Configuración', seleccione el curso, presionar ASIGNAR MATERIAS "
                                  "y luego marcar en 'Calificador' las asignaturas que quiera mostrar en el presente "
                                  "documento."),
                   QMessageBox::Information, QMessageBox::Ok, Atencion);
            return FocoImpresion::Ninguno;
        }
        filas = alumnos(eleccion.codCurso, materias, eleccion.cursoEscolar, eleccion.orden, eleccion.soloActivos);
        // With no students, the rows of the last grade book printed are also removed from the
        // print database.
        if (filas.isEmpty() && Module1::BaseImpresion.isOpen())
            Module1::BaseImpresion.exec(QStringLiteral("delete from Calificador"));
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return FocoImpresion::Ninguno;
    }
    if (filas.isEmpty()) {
        MsgBox(QStringLiteral("No hay alumnos Asignados para este Calificador"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return FocoImpresion::Ninguno;
    }
    // No sheet set holds more: nothing is printed rather than a book short of students.
    if (filas.size() > Calificador::HojaMayor) {
        MsgBox(QStringLiteral("Este curso tiene %1 alumnos y el calificador tiene lugar para %2 como máximo. "
                              "No se imprimió nada.")
                   .arg(filas.size())
                   .arg(Calificador::HojaMayor),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return FocoImpresion::Ninguno;
    }
    // The steps run in order: the rows are written first, then imponer lays them out, reading them
    // back from Calificador.
    MostrarReporte(QStringLiteral("Calificador"),
                   [&](Database& db) {
                       ImpresionCalificador::escribirAlumnos(db, filas);
                       ImpresionCalificador::imponer(db, int(filas.size()));
                   },
                   opciones);
    return FocoImpresion::Ninguno;
}
