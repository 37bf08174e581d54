#include "boletines/TablasCalificador.h"

namespace {

const char* const ValoresMateria[] = {"", "T1", "T2", "T3", "Prom", "Dic", "Mar", "Def"};
constexpr int PrimeraMateria = 5;
constexpr int PrimeraMateriaDerecha = 131;
// Slots the original layout has no room for, after its 239 columns.
constexpr int MateriasEnLugar = 14;
constexpr int MateriasEnLugarDerecha = 13;
constexpr int PrimeraExtra = 239;
constexpr int PrimeraExtraDerecha = PrimeraExtra + (Calificador::Materias - MateriasEnLugar) * 8;

void materia(QList<Columna>& c, const QString& prefijo, int k, const QString& sufijo)
{
    for (const char* valor : ValoresMateria)
        c << Columna{prefijo + QString::number(k) + QLatin1String(valor) + sufijo, Tipo::Texto};
}

void textos(QList<Columna>& c, std::initializer_list<const char*> nombres)
{
    for (const char* nombre : nombres)
        c << Columna{QLatin1String(nombre), Tipo::Texto};
}

// The per-student form (one student a row) and the printed form (two a row)
// share these columns; the stored files rely on their order.
QList<Columna> columnasCalificador()
{
    QList<Columna> c{{QStringLiteral("Legajo"), Tipo::Largo}};
    textos(c, {"ApellidoYNombre", "Curso", "Sexo", "Reservado4"});
    for (int k = 1; k <= MateriasEnLugar; ++k)
        materia(c, QStringLiteral("Asig"), k, QString());
    textos(c, {"Asig15", "Anio", "Identif", "CursoEscolar", "Modalidad", "DNI"});
    c << Columna{QStringLiteral("Numero"), Tipo::Entero};
    textos(c, {"Asig15Def", "Reservado125"});
    c << Columna{QStringLiteral("LegajoB"), Tipo::Largo};
    textos(c, {"ApellidoYNombreB", "CursoB", "SexoB", "Reservado130"});
    for (int k = 1; k <= MateriasEnLugarDerecha; ++k)
        materia(c, QStringLiteral("Asig"), k, QStringLiteral("B"));
    textos(c, {"DNIB", "IdentifB", "AnioB"});
    c << Columna{QStringLiteral("Reservado238"), Tipo::Entero};
    for (int k = MateriasEnLugar + 1; k <= Calificador::Materias; ++k)
        materia(c, QStringLiteral("Materia"), k, QString());
    for (int k = MateriasEnLugarDerecha + 1; k <= Calificador::Materias; ++k)
        materia(c, QStringLiteral("Materia"), k, QStringLiteral("B"));
    return c;
}

const QList<Columna>& columnas()
{
    static const QList<Columna> c = columnasCalificador();
    return c;
}

QString nombre(int columna)
{
    return columnas().at(columna).nombre;
}

}

QList<Tabla> tablasCalificador()
{
    QList<Tabla> t{Tabla{QStringLiteral("Calificador"), columnas()}};
    for (int n = 20; n <= Calificador::HojaMayor; n += 8) {
        Tabla posiciones{Calificador::tablaPosiciones(n), columnas()};
        posiciones.columnas << Columna{QStringLiteral("orden44"), Tipo::Entero}
                            << Columna{QStringLiteral("id"), Tipo::Entero};
        t << posiciones << Tabla{Calificador::tablaFilas(n), columnas()};
    }
    return t;
}

namespace {

int columnaMateria(int k)
{
    return k < MateriasEnLugar ? PrimeraMateria + Calificador::ValoresPorMateria * k
                               : PrimeraExtra + Calificador::ValoresPorMateria * (k - MateriasEnLugar);
}

int columnaMateriaDerecha(int k)
{
    return k < MateriasEnLugarDerecha ? PrimeraMateriaDerecha + Calificador::ValoresPorMateria * k
                                      : PrimeraExtraDerecha + Calificador::ValoresPorMateria * (k - MateriasEnLugarDerecha);
}

}

QStringList Calificador::columnasMateria(int k)
{
    QStringList c;
    for (int v = 0; v < ValoresPorMateria; ++v)
        c << nombre(columnaMateria(k) + v);
    return c;
}

QStringList Calificador::columnasAlumno()
{
    QStringList c;
    for (int i = 0; i <= 122; ++i)
        c << nombre(i);
    for (int k = MateriasEnLugar; k < Materias; ++k)
        c << columnasMateria(k);
    return c;
}

QList<QPair<QString, QString>> Calificador::columnasDerecha()
{
    QList<QPair<QString, QString>> c;
    for (int i = 0; i <= 4; ++i)
        c << qMakePair(nombre(i), nombre(126 + i));
    for (int k = 0; k < Materias; ++k)
        for (int v = 0; v < ValoresPorMateria; ++v)
            c << qMakePair(nombre(columnaMateria(k) + v), nombre(columnaMateriaDerecha(k) + v));
    c << qMakePair(QStringLiteral("DNI"), QStringLiteral("DNIB")) << qMakePair(QStringLiteral("Identif"), QStringLiteral("IdentifB"))
      << qMakePair(QStringLiteral("Anio"), QStringLiteral("AnioB"));
    return c;
}

QStringList Calificador::columnasEnBlanco()
{
    QStringList c = columnasAlumno();
    for (const auto& par : columnasDerecha())
        c << par.second;
    return c;
}

int Calificador::hoja(int n)
{
    for (int h = 20; h <= HojaMayor; h += 8)
        if (n <= h)
            return h;
    return 0;
}

QString Calificador::tablaPosiciones(int hoja)
{
    return QStringLiteral("c%1").arg(hoja);
}

QString Calificador::tablaFilas(int hoja)
{
    return QStringLiteral("calif%1").arg(hoja);
}

// The printed rows are the page sides of a book printed on both sides and
// bound flat: the panel's steps put the first side on the back of the cover,
// each further side on the blank face of a sheet, and the sheets are stacked
// by page number. Side r (from 1) then reads students 2r - 1 on the left and
// 2r on the right. The imposition fills the sides in groups of four print
// places a, b, c, d: side 2j + 1 gets a | c and side 2j + 2 gets b | d, so
// place 4j + 1 holds student 4j + 1, 4j + 2 holds 4j + 3, 4j + 3 holds 4j + 2
// and 4j + 4 holds 4j + 4.
int Calificador::ordenDePosicion(int id)
{
    const int enGrupo = (id - 1) % 4;
    return enGrupo == 1 ? id + 1 : enGrupo == 2 ? id - 1 : id;
}
