/*
 * Builds benchmark data in the program-wide database. BaseTemporal creates a fresh main database
 * in a temporary folder. llenar adds sections, courses, subject slots, subjects, students and
 * families, llenarNotas adds a year of grade rows, and llenarAsistencia adds a year of attendance
 * entries and head-counts. Fixed seeds make every run yield the same rows. llenarNotas and
 * llenarAsistencia read the courses, subjects and students llenar wrote, so they run after it.
 */
#include "EscuelaGenerada.h"

#include "common/datos/Esquema.h"

#include "common/Module1.h"

#include "alumnos/ClavesAlumno.h"
#include "asistencia/TablasAsistencia.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "notas/CalifAnual.h"

#include <QDate>
#include <QSqlError>
#include <QStringList>

#include <random>

namespace EscuelaGenerada {

BaseTemporal::BaseTemporal()
{
    // dir_ is built before this body runs, so the folder exists when the file is created; the
    // tables are ensured only after the file is open.
    Module1::BaseDatos.create(dir_.filePath(QStringLiteral("Db.mdb")));
    Esquema::asegurar(Module1::BaseDatos, Esquema::tablasPrincipal());
}

BaseTemporal::~BaseTemporal()
{
    // Members are destroyed after this body, so the temporary folder is removed only once the
    // database is closed.
    Module1::BaseDatos.close();
}

void conAlumnos()
{
    struct Escuela {
        BaseTemporal base;
        Escuela() { llenar(Module1::BaseDatos); }
    };
    // A function-local static is built on the first call only and destroyed at program exit. Its
    // BaseTemporal member exists before llenar runs in Escuela's constructor body.
    static Escuela escuela;
}
namespace {

const QStringList Apellidos{
    "GONZÁLEZ", "RODRÍGUEZ", "GÓMEZ", "FERNÁNDEZ", "LÓPEZ", "DÍAZ", "MARTÍNEZ", "PÉREZ", "GARCÍA", "SÁNCHEZ",
    "ROMERO", "SOSA", "ÁLVAREZ", "TORRES", "RUIZ", "RAMÍREZ", "FLORES", "ACOSTA", "BENÍTEZ", "MEDINA",
    "SUÁREZ", "HERRERA", "AGUIRRE", "GIMÉNEZ", "GUTIÉRREZ", "PEREYRA", "ROJAS", "MOLINA", "CASTRO", "ORTIZ",
    "NÚÑEZ", "MUÑOZ", "IBÁÑEZ", "PEÑA", "OVIEDO", "D'ANGELO", "D'ALESSANDRO", "O'CONNOR", "DE LA FUENTE",
    "DEL VALLE", "SAN MARTÍN", "VILLAGRÁN", "ÁVILA", "AVILA", "ECHEVERRÍA", "ZAPATA", "YÁÑEZ", "QUIROGA",
    "LEDESMA", "CÁCERES"};
const QStringList NombresMujer{"María José", "Ana Lía", "Sofía", "Valentina", "Camila", "Lucía", "Martina",
                               "Julieta", "Agustina", "Florencia", "Milagros", "Belén", "Inés", "Ñusta", "Noemí"};
const QStringList NombresVaron{"Juan Pablo", "José María", "Matías", "Nicolás", "Tomás", "Joaquín", "Lautaro",
                               "Benjamín", "Agustín", "Facundo", "Iñaki", "Martín", "Andrés", "Ramón", "Lucas"};
const QStringList Materias{"Lengua y Literatura", "Matemática", "Historia", "Geografía", "Biología", "Física",
                           "Química", "Inglés", "Educación Física", "Educación Artística", "Construcción de Ciudadanía",
                           "Tecnología", "Filosofía", "Economía", "Informática", "Psicología"};

struct Curso {
    QString cod;
    QString descrip;
};

// For each section, adds one secciones row and porSeccion courses, each with sixteen asignamat
// slots; then adds every subject once to materias. Returns the courses in creation order.
QList<Curso> cursos(Database& db, int porSeccion)
{
    const struct {
        const char* nombre;
        const char* cod;
    } secciones[] = {{"Secundaria Básica", "B"}, {"Secundaria Superior", "S"}};
    QList<Curso> hechos;
    for (const auto& s : secciones) {
        Fila::agregar(db, QStringLiteral("secciones"),
                      {{QStringLiteral("nombreseccion"), QString::fromUtf8(s.nombre)},
                       {QStringLiteral("codseccion"), QLatin1String(s.cod)}});
        for (int i = 0; i < porSeccion; ++i) {
            // Five courses per year, lettered A to E. For example, i = 7 in "Secundaria Básica"
            // gives year 2, letter C, code "2CB" and description "2° C Secundaria Básica"; with 30
            // per section the years run from 1 to 6.
            const QString anio = QString::number(i / 5 + 1);
            const QString letra = QString(QChar('A' + i % 5));
            const Curso c{anio + letra + QLatin1String(s.cod),
                          anio + QStringLiteral("° ") + letra + QLatin1Char(' ') + QString::fromUtf8(s.nombre)};
            const qint64 id = Fila::agregar(db, QStringLiteral("cursos"),
                                            {{QStringLiteral("cod"), c.cod},
                                             {QStringLiteral("anio"), anio},
                                             {QStringLiteral("identif"), letra},
                                             {QStringLiteral("descrip"), c.descrip},
                                             {QStringLiteral("nombreseccion"), QString::fromUtf8(s.nombre)},
                                             {QStringLiteral("codseccion"), QLatin1String(s.cod)}});
            // Slot orden takes Materias at orden−1, and Materias has sixteen entries, so each slot
            // names a distinct subject. IdCurso links the slot to the id the course insert
            // returned.
            for (int orden = 1; orden <= 16; ++orden)
                Fila::agregar(db, QStringLiteral("asignamat"),
                              {{QStringLiteral("cod"), c.cod},
                               {QStringLiteral("descrip"), c.descrip},
                               {QStringLiteral("ordenmat"), orden},
                               {QStringLiteral("asignacion"), Materias.at(orden - 1)},
                               {QStringLiteral("Bolet"), true},
                               {QStringLiteral("Calif"), true},
                               {QStringLiteral("IdCurso"), id}});
            hechos << c;
        }
    }
    for (const QString& m : Materias)
        Fila::agregar(db, QStringLiteral("materias"), {{QStringLiteral("materia"), m}});
    return hechos;
}

}

void llenar(Database& db, const Medidas& medidas)
{
    // The fixed seed makes the same students every run.
    std::mt19937 azar(2026);
    // Gives a value from 0 to n−1.
    auto uno = [&azar](int n) { return int(azar() % unsigned(n)); };
    // All rows are written in one transaction, committed only at the end.
    Transaction t(db);
    const QList<Curso> lista = cursos(db, medidas.cursosPorSeccion);
    int familia = 0;
    int individuo = 0;
    QString apellido;
    for (int i = 0; i < medidas.alumnos; ++i) {
        // About one family in three sends a second child.
        if (individuo == 0 || individuo >= 3 || uno(3) != 0) {
            ++familia;
            individuo = 0;
            apellido = Apellidos.at(uno(int(Apellidos.size())));
            if (uno(4) == 0)
                apellido += QLatin1Char(' ') + Apellidos.at(uno(int(Apellidos.size())));
        }
        ++individuo;
        const bool mujer = uno(2) == 0;
        // Both name lists have fifteen entries, so uno(15) stays in range.
        const QString nombres = (mujer ? NombresMujer : NombresVaron).at(uno(15));
        const Curso& c = lista.at(uno(int(lista.size())));
        // One student in twenty has left: such a student gets an exit date of 20 December 2025 and
        // is not active; the others get a null exit date.
        const bool egresado = uno(20) == 0;
        // The child number is padded to two digits, e.g. 1 becomes "01", before it goes into the
        // file number with the family number.
        const QString legI = QStringLiteral("%1").arg(individuo, 2, 10, QLatin1Char('0'));
        Fila::agregar(db, QStringLiteral("alumnos"),
                      {{QStringLiteral("familia"), familia},
                       {QStringLiteral("individuo"), individuo},
                       {QStringLiteral("legajo"), ClavesAlumno::legajo(QString::number(familia), legI)},
                       {QStringLiteral("apellido"), apellido},
                       {QStringLiteral("nombres"), nombres},
                       {QStringLiteral("dni"), QString::number(40000000 + i * 1187)},
                       {QStringLiteral("sexo"), mujer ? QStringLiteral("Femenino") : QStringLiteral("Masculino")},
                       {QStringLiteral("fnacimiento"), QDate(2008 + uno(6), 1 + uno(12), 1 + uno(28))},
                       {QStringLiteral("nacionalidad"), QStringLiteral("Argentina")},
                       {QStringLiteral("fingreso"), QDate(2020 + uno(5), 3, 1)},
                       {QStringLiteral("fegreso"), egresado ? QVariant(QDate(2025, 12, 20)) : QVariant()},
                       {QStringLiteral("activo"), !egresado},
                       {QStringLiteral("curso"), c.cod},
                       {QStringLiteral("DescripCurso"), c.descrip},
                       {QStringLiteral("calle"), QStringLiteral("Avenida San Martín")},
                       {QStringLiteral("numero"), QString::number(100 + uno(4000))},
                       {QStringLiteral("localidad"), QStringLiteral("Ñorquinco")},
                       {QStringLiteral("provincia"), QStringLiteral("Buenos Aires")},
                       {QStringLiteral("nomcomp"), ClavesAlumno::nomcomp(apellido, nombres, c.cod)},
                       {QStringLiteral("amonestaciones"), QString()}});
        // The familia row is added with the first child only, so each family number appears there
        // once.
        if (individuo == 1)
            Fila::agregar(db, QStringLiteral("familia"), {{QStringLiteral("familia"), familia}});
    }
    t.commit();
}

void llenarNotas(Database& db, int anio)
{
    Transaction t(db);
    Recordset cursos(db);
    // Ordering by rowid visits courses and subjects in insertion order.
    cursos.openQuery(QStringLiteral("select cod from cursos order by rowid"));
    Recordset materias(db);
    materias.openQuery(QStringLiteral("select id, materia from materias order by rowid"));
    for (; !cursos.eof(); cursos.moveNext()) {
        // The subject query is rewound for each course, so every course gets rows for every
        // subject. With the default 60 courses and 16 subjects, that makes 960 calls.
        for (materias.moveFirst(); !materias.eof(); materias.moveNext())
            CalifAnual::CrearFilasAnuales(db, cursos.field(0).toText(), materias.field(1).toText(),
                                          QString::number(materias.field(0).toLong()), anio);
    }
    t.commit();
}

void llenarAsistencia(Database& db, const MedidasAsistencia& medidas)
{
    struct Alumno {
        qint64 legajo;
        QVariantList datos;  // nomcomp, legajo, apellido, nombres, sexo, curso, DescripCurso
    };
    QList<Alumno> alumnos;
    Recordset rs(db);
    // Only active students get entries. datos keeps the seven columns in the order the insert
    // binds them after fecha.
    rs.openQuery(QStringLiteral("select nomcomp, legajo, apellido, nombres, sexo, curso, DescripCurso from alumnos "
                                "where activo <> 0"));
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList datos;
        for (int i = 0; i < 7; ++i)
            datos << rs.field(i).value();
        // The file number is kept apart as well, for building the unique key.
        alumnos << Alumno{rs.field(1).toLong(), datos};
    }
    QList<QVariantList> cursos;
    rs.openQuery(QStringLiteral("select cod, descrip, id, nombreseccion, codseccion from cursos"));
    for (; !rs.eof(); rs.moveNext())
        cursos << QVariantList{rs.field(0).value(), rs.field(1).value(), rs.field(2).value(), rs.field(3).value(),
                               rs.field(4).value()};

    // Prepared once and reused. The twelve values are bound in placeholder order: fecha, the seven
    // student columns, tipo, claveunica, codtipo and valor.
    QSqlQuery& entrada = db.prepared(QStringLiteral(
        "insert into asistencia (fecha, nomcomp, legajo, apellido, nombres, sexo, curso, DescripCurso, tipo, "
        "claveunica, codtipo, valor) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The totals 30, 3 and 27 are fixed in the SQL. Each course's five values bind to codcurso,
    // DescCurso, idcur, nombreseccion and codseccion, in the order of the courses query.
    QSqlQuery& parte = db.prepared(QStringLiteral(
        "insert into partegeneral (fecha, codcurso, DescCurso, idcur, nombreseccion, codseccion, total, ausentes, "
        "presentes) values (?, ?, ?, ?, ?, ?, 30, 3, 27)"));
    std::mt19937 azar(2027);
    Transaction t(db);
    QDate dia = medidas.desde;
    // n counts only weekdays, while dia advances on every pass, including skipped Saturdays and
    // Sundays, because continue still runs the step. So 180 days from a Monday cover 36 weeks.
    for (int n = 0; n < medidas.dias; dia = dia.addDays(1)) {
        if (dia.dayOfWeek() > 5)
            continue;
        ++n;
        const QString fecha = dia.toString(Qt::ISODate);
        for (const Alumno& a : alumnos) {
            // Values 0–5 give "Clase" (60%), 6–8 give "Tarde" (30%) and 9 gives "Computación"
            // (10%). codtipo follows as 1, 2 or 3, and valor is 0.5 only for "Tarde".
            const unsigned suerte = azar() % 10;
            const QString tipo = suerte < 6 ? QStringLiteral("Clase")
                                 : suerte < 9 ? QStringLiteral("Tarde")
                                              : QStringLiteral("Computación");
            entrada.addBindValue(fecha);
            for (const QVariant& v : a.datos)
                entrada.addBindValue(v);
            entrada.addBindValue(tipo);
            // The key uses the key word, so a "Tarde" entry is keyed as "Clase". Each student gets
            // one entry per day, so no key repeats.
            entrada.addBindValue(ClaveAsistencia::unica(a.legajo, ClaveAsistencia::palabra(tipo), dia));
            entrada.addBindValue(suerte < 6 ? 1 : suerte < 9 ? 2 : 3);
            entrada.addBindValue(suerte >= 6 && suerte < 9 ? 0.5 : 1.0);
            // A failed insert throws before commit, so the year's rows are not committed.
            if (!entrada.exec())
                throw Database::errorFrom(entrada.lastError());
        }
        for (const QVariantList& c : cursos) {
            parte.addBindValue(fecha);
            for (const QVariant& v : c)
                parte.addBindValue(v);
            if (!parte.exec())
                throw Database::errorFrom(parte.lastError());
        }
    }
    t.commit();
}

}
