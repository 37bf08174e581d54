/*
 * Builds one impboletin row per student and writes it to the print database. The constructor fills
 * the student and course columns, ponerNotas is called once per grade record to fill that
 * subject's slot, and agregar inserts the row. Values are held by column index in the schema's
 * column order, which is also the order of the insert's placeholders, so binding by position lines
 * them up.
 */
#include "boletines/FilaBoletin.h"

#include "common/NombreCompleto.h"
#include "boletines/MateriasImpresas.h"
#include "boletines/TablasBoletines.h"
#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const Tabla& impboletin()
{
    return Esquema::tabla(QStringLiteral("impboletin"));
}

// One row's insert, every declared column in order; built once.
const QString& insercion()
{
    // Built once per process from the schema's column list, each name passed through
    // Database::quoted; with three columns a, b, c it reads INSERT INTO impboletin (a,b,c) VALUES
    // (?,?,?), names quoted.
    static const QString sql = [] {
        QStringList columnas;
        for (const Columna& c : impboletin().columnas)
            columnas << Database::quoted(c.nombre);
        return QStringLiteral("INSERT INTO impboletin (%1) VALUES (%2)")
            .arg(columnas.join(QLatin1Char(',')),
                 QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    }();
    return sql;
}

// The grades of a slot after its name, by their offset in the slot; the
// abbreviation (offset 4) comes from the course and the definitive grade has
// a column of its own.
const QPair<int, const char*> NotasDeMateria[] = {{1, "nota1"}, {2, "nota2"}, {3, "nota3"},
                                                  {5, "nota7"}, {6, "nota8"}, {7, "nota9"}};

}

FilaBoletin::FilaBoletin(Recordset& alumno, const MateriasImpresas& materias, int anioActivo)
    : materias_(materias), valores_(impboletin().columnas.size())
{
    legajo_ = alumno.field(QStringLiteral("legajo")).toLong();
    const QString apellido = alumno.field(QStringLiteral("apellido")).toText();
    const QString nombres = alumno.field(QStringLiteral("nombres")).toText();
    poner(QStringLiteral("Legajo"), legajo_);
    poner(QStringLiteral("Apellido"), alumno.field(QStringLiteral("apellido")).value());
    poner(QStringLiteral("Nombres"), alumno.field(QStringLiteral("nombres")).value());
    poner(QStringLiteral("ApellidoYNombre"), nombreCompleto(apellido, nombres));
    poner(QStringLiteral("Curso"), alumno.field(QStringLiteral("curso")).value());
    poner(QStringLiteral("Sexo"), alumno.field(QStringLiteral("sexo")).value());
    poner(QStringLiteral("NombreSeccion"), materias.nombreSeccion);
    poner(QStringLiteral("Anio"), materias.anio);
    poner(QStringLiteral("Identif"), materias.identif);
    poner(QStringLiteral("AnioActivo"), anioActivo);
    poner(QStringLiteral("Modalidad"), materias.modalidad);
    poner(QStringLiteral("DNI"), alumno.field(QStringLiteral("dni")).value());
}

void FilaBoletin::poner(const QString& columna, const QVariant& valor)
{
    valores_[impboletin().indice(columna)] = valor;
}

void FilaBoletin::ponerNotas(Recordset& nota)
{
    // A subject for which materias_ has no slot (ranura below zero) is ignored, so grade records
    // outside the printed subjects leave the row untouched.
    const int k = materias_.ranura(nota.field(QStringLiteral("codmateria")).toText());
    if (k < 0)
        return;
    const int inicio = ImpBoletin::inicioMateria(k);
    valores_[inicio] = nota.field(QStringLiteral("asignatura")).value();
    for (const auto& [desplazamiento, columna] : NotasDeMateria)
        valores_[inicio + desplazamiento] = nota.field(QLatin1String(columna)).value();
    // Offset 4 takes the course's abbreviation for the slot, not a field of the grade record, and
    // nota10 goes to the slot's separate definitive column.
    valores_[inicio + 4] = materias_.abrevBoletin.at(k);
    valores_[ImpBoletin::columnaDefinitiva(k)] = nota.field(QStringLiteral("nota10")).value();
}

void FilaBoletin::agregar(Database& impresion) const
{
    // The statement is prepared on the print database, so every row after the first reuses the
    // prepared query.
    QSqlQuery& alta = impresion.prepared(insercion());
    for (int i = 0; i < valores_.size(); ++i)
        alta.bindValue(i, Database::toStorage(valores_.at(i)));
    // A failed insert is turned into an exception carrying the driver's error.
    if (!alta.exec())
        throw Database::errorFrom(alta.lastError());
}
