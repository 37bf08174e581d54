/*
 * Updates an older main database in ticks: ejecutar first makes sure the program's own tables
 * exist, then hands each tick number to paso, which either adds one column, creates the
 * report-card data table, or rewrites columns from other tables. Each step checks first and does
 * nothing when its table is absent or its column is already there, so a run over an up-to-date
 * file changes nothing. The steps that rewrite rows hold a transaction around their whole loop.
 */
#include "shell/VerificaTabla.h"

#include "common/pantallas/Controles.h"
#include "common/datos/Esquema.h"
#include "common/Module1.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "common/datos/Recordset.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

Database& base()
{
    return Module1::BaseDatos;
}

// The report-card data table as the grade screen declares it, in the order
// the older files' upgrade adds its columns.
const QList<Columna>& columnasDatosBoletin()
{
    return Esquema::tabla(QStringLiteral("DatosBoletin")).columnas;
}

const QString DatosBoletin = QStringLiteral("DatosBoletin");

// A table the file lacks belongs to a part of the program that creates it
// whole, new columns included; until then its steps have nothing to do.
bool faltaAlguna(const QStringList& tablas)
{
    // An empty list yields false, so the step goes ahead.
    for (const QString& tabla : tablas) {
        if (!base().hasTable(tabla))
            return true;
    }
    return false;
}

void exigirTabla(const QString& tabla)
{
    if (!base().hasTable(tabla))
        throw DbError(DbError::NoSeEncuentra, QStringLiteral("No se encuentra la tabla '%1' en la base de datos.").arg(tabla));
}

// Sets one column of every row the query yields.
void reescribir(const QString& consulta, const QVariant& parametro, int columna, const QVariant& valor)
{
    // The single value fills the query's one placeholder; each matched row is edited and stored by
    // itself.
    Recordset filas(base());
    filas.openQuery(consulta, {parametro});
    for (; !filas.eof(); filas.moveNext()) {
        filas.edit();
        filas.setField(columna, valor);
        filas.update();
    }
}

}

VerificaTabla::VerificaTabla(QWidget* parent)
    : PantallaProgreso(QStringLiteral("VerificaTabla"), QStringLiteral("Verificando Tablas ....."), 9.75,
                       QStringLiteral("Verificando Tablas..."), parent)
{
    setWindowTitle(QStringLiteral("MOMENTO POR FAVOR....."));
    QPushButton* aceptar = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Aceptar"));
    raiz->addWidget(aceptar, 0, Qt::AlignHCenter);
    Guardia::alCerrar(aceptar, this);
    fijarPrincipal(aceptar);
    ajustarAlContenido();
}

bool VerificaTabla::Comprobar_Tabla(const QString& NombreTabla)
{
    return base().hasTable(NombreTabla);
}

bool VerificaTabla::Comprobar_Campo(const QString& La_Tabla, const QString& El_campo)
{
    try {
        exigirTabla(La_Tabla);
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical);
        return false;
    }
    // Compared without case, so an existing "bolet" counts as "Bolet" and is not added twice.
    return base().columns(La_Tabla).contains(El_campo, Qt::CaseInsensitive);
}

void VerificaTabla::ejecutar()
{
    // An operation the database refuses stops the run; that tick's writes are
    // undone, the earlier ticks' stay.
    // The program's own tables come first, so only older files need the steps.
    try {
        Esquema::asegurar(base(), Esquema::tablasPrincipal());
        // When recorrer returns false, the run ends without the closing message.
        if (!recorrer([this](int tick) { paso(tick); }))
            return;
    } catch (const DbError& e) {
        MsgBox(e.text(), QMessageBox::Critical);
        close();
        return;
    }
    MsgBox(QStringLiteral("Se ha verificado/actualizado las tablas de la base"), QMessageBox::Information,
           QMessageBox::Ok, QStringLiteral("Atención"));
}

void VerificaTabla::paso(int tick)
{
    const QString asignamat = QStringLiteral("AsignaMat");
    // Ticks 5 to 28 map to column index tick - 1, e.g. tick 5 adds index 4, the first one
    // crearDatosBoletin leaves out; ticks 29 to 32 do other work, so the last column comes at tick
    // 33.
    switch (tick) {
    case 1:
        agregarColumna(asignamat, {QStringLiteral("Bolet"), Tipo::SiNo});
        break;
    case 2:
        agregarColumna(asignamat, {QStringLiteral("Calif"), Tipo::SiNo});
        break;
    case 3:
        agregarColumna(asignamat, {QStringLiteral("Certific"), Tipo::SiNo});
        break;
    case 4:
        crearDatosBoletin();
        break;
    case 29:
        copiarDni();
        break;
    case 30:
        agregarColumna(QStringLiteral("CalifAnual"), {QStringLiteral("AnioActivo"), Tipo::Texto});
        break;
    case 31:
        escribirAnio2009();
        break;
    case 32:
        escribirClavesCurso();
        break;
    case 33:
        // Index 28 follows index 27, which tick 28 added.
        agregarColumna(DatosBoletin, columnasDatosBoletin().at(28));
        break;
    default:
        if (tick >= 5 && tick <= 28)
            agregarColumna(DatosBoletin, columnasDatosBoletin().at(tick - 1));
        break;
    }
}

void VerificaTabla::agregarColumna(const QString& tabla, const Columna& columna)
{
    // The missing-table check comes first so a table this run cannot touch is skipped quietly,
    // instead of Comprobar_Campo showing its error box.
    if (faltaAlguna({tabla}) || Comprobar_Campo(tabla, columna.nombre))
        return;
    // SQLite appends the new column at the end, where the screens expect it.
    base().exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Database::quoted(tabla),
                                                                  Esquema::columnaSql(columna)));
}

void VerificaTabla::crearDatosBoletin()
{
    if (Comprobar_Tabla(DatosBoletin))
        return;
    // Only the first four columns are created here; the later ticks add the rest, so a new table
    // and an older one go through the same additions.
    Esquema::asegurar(base(), {Tabla{DatosBoletin, columnasDatosBoletin().mid(0, 4)}});
}

void VerificaTabla::copiarDni()
{
    if (faltaAlguna({QStringLiteral("Alumnos"), QStringLiteral("califanual")}))
        return;
    // One transaction for all students: either every matched row gets the copy or none does.
    Transaction t(base());
    Recordset alumnos(base());
    alumnos.openTable(QStringLiteral("Alumnos"));
    for (; !alumnos.eof(); alumnos.moveNext()) {
        // Column 2 of each Alumnos row picks the califanual rows by legajo, and column 5 is
        // written into their column 7.
        reescribir(QStringLiteral("select * from califanual where legajo=?"), alumnos.field(2).toLong(), 7,
                   alumnos.field(5).value());
    }
    t.commit();
}

void VerificaTabla::escribirAnio2009()
{
    // Runs only when the system's active year is 2009; any other year leaves column 24 as it is.
    if (Module1::AnioActivoSistema != 2009 || faltaAlguna({QStringLiteral("califanual")}))
        return;
    Transaction t(base());
    Recordset notas(base());
    notas.openQuery(QStringLiteral("select * from califanual"));
    for (; !notas.eof(); notas.moveNext()) {
        notas.edit();
        notas.setField(24, QStringLiteral("2009"));
        notas.update();
    }
    t.commit();
}

void VerificaTabla::escribirClavesCurso()
{
    if (faltaAlguna({QStringLiteral("Cursos"), QStringLiteral("califanual"), QStringLiteral("asignamat")}))
        return;
    Transaction t(base());
    Recordset cursos(base());
    cursos.openTable(QStringLiteral("Cursos"));
    for (; !cursos.eof(); cursos.moveNext()) {
        // Column 0 of each course picks the rows by curso in califanual and by cod in asignamat;
        // column 8 is written to column 25 and column 17 of them respectively.
        const QString cod = cursos.field(0).toText();
        const QVariant id = cursos.field(8).value();
        reescribir(QStringLiteral("select * from califanual where curso=?"), cod, 25, id);
        reescribir(QStringLiteral("select * from asignamat where cod=?"), cod, 17, id);
    }
    t.commit();
}
