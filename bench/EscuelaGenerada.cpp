#include "EscuelaGenerada.h"

#include "alumnos/ClavesAlumno.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"

#include <QDate>
#include <QStringList>

#include <random>

namespace EscuelaGenerada {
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
    std::mt19937 azar(2026);
    auto uno = [&azar](int n) { return int(azar() % unsigned(n)); };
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
        const QString nombres = (mujer ? NombresMujer : NombresVaron).at(uno(15));
        const Curso& c = lista.at(uno(int(lista.size())));
        const bool egresado = uno(20) == 0;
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
        if (individuo == 1)
            Fila::agregar(db, QStringLiteral("familia"), {{QStringLiteral("familia"), familia}});
    }
    t.commit();
}

}
