#include "legajosdocentes/TablasDocentes.h"

// docentes and docentealiq share their 33 columns: the roster is a copy of a
// teacher's row, column by column, with the amount to settle in monto.
Tabla filaDocente(const QString& nombre)
{
    Tabla t{nombre, {{QStringLiteral("legajo"), Tipo::Largo}}};
    for (const char* c : {"apellido", "nombres", "dni", "otorgadopor"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("fnacimiento"), Tipo::Fecha};
    for (const char* c : {"lugarnacimiento", "provincianacimiento", "nacionalidad"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("fingreso"), Tipo::Fecha} << Columna{QStringLiteral("fegreso"), Tipo::Fecha};
    for (const char* c : {"calle", "numero", "piso", "dpto", "cp", "localidad", "provincia", "telefono", "correo",
                          "celular", "obrasocial", "titulo", "institucion", "encurso", "institucionencurso",
                          "otroscursos", "sexo", "nombrescompletos"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("monto"), Tipo::Moneda};
    for (const char* c : {"cuil", "cargo", "seccion"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    return t;
}

namespace {

Tabla docentes()
{
    Tabla t = filaDocente(QStringLiteral("docentes"));
    t.unicos << QStringList{QStringLiteral("legajo")};
    return t;
}

// All signature books: one header row per book (Legajo 99999) and its lines.
Tabla firmas()
{
    Tabla t{QStringLiteral("firmas"),
            {{QStringLiteral("id"), Tipo::Contador},
             {QStringLiteral("LF"), Tipo::Entero},
             {QStringLiteral("NombreLibro"), Tipo::Texto},
             {QStringLiteral("Legajo"), Tipo::Largo},
             {QStringLiteral("Orden"), Tipo::Entero}}};
    for (const char* c : {"docente", "cargo", "asignatura", "horas"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    for (const char* c : {"lic", "lun", "mar", "mie", "jue", "vie", "sab"})
        t.columnas << Columna{QLatin1String(c), Tipo::SiNo};
    for (const char* c : {"licCSdesde", "licCShasta", "licSSdesde", "licSShasta"})
        t.columnas << Columna{QLatin1String(c), Tipo::Fecha};
    t.columnas << Columna{QStringLiteral("motivo"), Tipo::Texto};
    t.indices << QStringList{QStringLiteral("LF")};
    return t;
}

// The weekly sheet: one row per line, then the blank numbered lines.
Tabla impfirmas()
{
    Tabla t{QStringLiteral("impfirmas"), {}};
    for (const char* c : {"Ord", "Docente", "Cargo", "Asignat", "Hs", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab",
                          "DiaLun", "DiaMar", "DiaMie", "DiaJue", "DiaVie", "DiaSab"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    return t;
}

// One layout at a time: the teacher's sheet in columns 1 to 27, or the exam
// permits of a course, one row per student, in all 101.
Tabla imprFicha()
{
    Tabla t{QStringLiteral("ImprFicha"),
            {{QStringLiteral("idLegajo"), Tipo::Largo},
             {QStringLiteral("Nombre"), Tipo::Texto},
             {QStringLiteral("DescCurso"), Tipo::Texto}}};
    for (const char* turno : {"Dic", "Mar"}) {
        for (int k = 1; k <= 16; ++k) {
            for (const char* dato : {"Materia", "Fecha", "Hora"})
                t.columnas << Columna{QStringLiteral("%1%2%3").arg(QLatin1String(dato), QLatin1String(turno)).arg(k),
                                      Tipo::Texto};
        }
    }
    t.columnas << Columna{QStringLiteral("Previa1"), Tipo::Texto} << Columna{QStringLiteral("Previa2"), Tipo::Texto};
    return t;
}

}

QList<Tabla> tablasDocentes()
{
    return {docentes(), filaDocente(QStringLiteral("docentealiq")), firmas()};
}

QList<Tabla> tablasImpresionDocentes()
{
    return {imprFicha(), impfirmas()};
}
