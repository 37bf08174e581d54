#include "certificados/TablasCertificados.h"

namespace {

// One student on one exam-record sheet; a sheet is one course description,
// subject id and condition, so a student sits once on each sheet.
Tabla actasv()
{
    Tabla t{QStringLiteral("actasv"),
            {{QStringLiteral("idacta"), Tipo::Contador}, {QStringLiteral("legajo"), Tipo::Largo}}};
    for (const char* c : {"nomcompl", "dni", "idmateria", "asignatura", "condicion", "curso", "DescCurso", "sexo",
                          "apellido", "nombres"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    t.unicos << QStringList{QStringLiteral("DescCurso"), QStringLiteral("idmateria"), QStringLiteral("condicion"),
                            QStringLiteral("legajo")};
    return t;
}

// One row per printed student, in list order; id carries the running number
// the record prints beside each name.
Tabla impracta()
{
    Tabla t{QStringLiteral("impracta"), {{QStringLiteral("id"), Tipo::Largo}}};
    for (const char* c : {"Reservado1", "ApellidoYNombre", "DNI", "Asignatura", "Condicion", "Reservado6",
                          "DescCurso", "Periodo", "FechaExamen"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    return t;
}

// One certificate-of-studies line per student, course and subject; the
// grade columns stay unset for a line without a grade below 11.
Tabla analiticos()
{
    Tabla t{QStringLiteral("analiticos"),
            {{QStringLiteral("id"), Tipo::Contador},
             {QStringLiteral("Legajo"), Tipo::Largo},
             {QStringLiteral("anio"), Tipo::Texto},
             {QStringLiteral("curso"), Tipo::Texto},
             {QStringLiteral("idmateria"), Tipo::Largo},
             {QStringLiteral("ordenmat"), Tipo::Entero}}};
    for (const char* c : {"asignatura", "nota", "notaletras", "condicion", "mes", "AnioActivo", "establecimiento",
                          "reservado"})
        t.columnas << Columna{QLatin1String(c), Tipo::Texto};
    t.unicos << QStringList{QStringLiteral("curso"), QStringLiteral("idmateria"), QStringLiteral("Legajo")};
    return t;
}

// One row per student and subject still to be examined in the course printed.
Tabla ficha()
{
    return Tabla{QStringLiteral("ficha"),
                 {{QStringLiteral("IdLegajo"), Tipo::Largo},
                  {QStringLiteral("Nombre"), Tipo::Texto},
                  {QStringLiteral("Materia"), Tipo::Texto},
                  {QStringLiteral("IdMat"), Tipo::Largo},
                  {QStringLiteral("Marzo"), Tipo::SiNo},
                  {QStringLiteral("Fecha"), Tipo::Texto},
                  {QStringLiteral("Hora"), Tipo::Texto}}};
}

}

QList<Tabla> tablasCertificados()
{
    return {actasv(), analiticos()};
}

QList<Tabla> tablasImpresionCertificados()
{
    return {impracta(), ficha()};
}
