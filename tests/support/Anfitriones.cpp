/*
 * Builds the hosts that date-box tests run on. Each named entry maps to a Definicion of four
 * callbacks: datos seeds the rows, abrir shows the screen and finds its box, save and stored
 * value, preparar puts the screen on the record with the box holding a given date, and deshacer
 * puts back what a save stored. abrirAnfitrion runs datos, abrir and preparar once.
 * AnfitrionesAbiertos keeps one host open from row to row: a repeat of the same name gets deshacer
 * and preparar, while any other name gets a fresh AppTemporal and a full open. The free functions
 * after it reach and drive the box as a user does, by Tab or click, key strings and wheel notches,
 * and word refusals with the host's caption.
 */
#include "Anfitriones.h"

#include "Fixture.h"
#include "PantallaLista.h"
#include "Ventanas.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/Sancion.h"
#include "asistencia/Asistencia.h"
#include "institucion/ConfigFechas.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/FrmDocentes.h"
#include "legajosdocentes/FrmFirmas.h"
#include "common/Module1.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// One host: the rows it stands on, its window, and how a row finds it.
struct Definicion {
    // Copied into Anfitrion::leyenda by abrirDefinido and prefixed to refusals by avisoEn;
    // sancion, asistencia and liquidacion leave it empty.
    QString leyenda;
    // Copied into Anfitrion::exito; sancion, asistencia and both licenciaEnFirmas hosts leave it
    // empty.
    QString exito;
    // The rows in a fresh folder, the record holding the date given.
    std::function<void(const QDate&)> datos;
    // The window shown, with its box, its save and what the save stored.
    std::function<Anfitrion()> abrir;
    // The screen on the record as a row begins, its box holding the date.
    std::function<void(Anfitrion&, const QDate&)> preparar;
    // After a row: what it stored put back (the record holding the date
    // given) and the screen back where it was before preparar.
    std::function<void(Anfitrion&, const QDate&)> deshacer;
};

// The chooser key of the seeded student, built by ClavesAlumno::nomcomp from surname, name and
// course, so it equals the nomcomp column alumno100101 stores and what elegirEnLista and the
// absence dialog look for.
QString paz()
{
    return ClavesAlumno::nomcomp(QStringLiteral("PAZ"), QStringLiteral("Ana"), QStringLiteral("1AS"));
}

// The focus a click on the list gives it, before an entry is picked.
void tomarConClic(QWidget* w, const QString& nombre)
{
    // Focus is given with MouseFocusReason instead of a real click, so the control sees a click's
    // focus reason without a mouse press being sent to it.
    control(w, nombre)->setFocus(Qt::MouseFocusReason);
}

// Legajo 100101 of course 1AS, with the dates given (an invalid one is none).
void alumno100101(const QDate& ingreso, const QDate& nacimiento)
{
    // The course row goes in first, so the course the student row names already exists.
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                {"1AS", "Primero A", "Secundaria", "S"});
    // An invalid date becomes a null QVariant, so the column is stored as NULL ("no date") rather
    // than as an invalid value.
    const auto fecha = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo",
                 "fingreso", "fnacimiento", "observaciones", "nomcomp"},
                {1001, 1, 100101, "PAZ", "Ana", "Femenino", "1AS", "Primero A", true, fecha(ingreso), fecha(nacimiento),
                 "", paz()});
}

// The first row's value of that column, or an empty string when the query returns no rows, because
// QList::value gives a default value out of range.
QString unValor(const QString& sql, const QString& columna)
{
    return filasConsulta(sql, {}, {columna}).value(0).value(0);
}

// The same mapping as in alumno100101, used where the record's columns are filled or put back.
QVariant fechaONula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Runs on the program's own connection, Module1::BaseDatos, with valores bound to the ?
// placeholders in order.
void ejecutar(const QString& sql, const QVariantList& valores = {})
{
    Module1::BaseDatos.exec(sql, valores);
}

// The box of a date that may be missing gets its tick, to be typed into.
void marcar(CajaFecha* caja)
{
    // qobject_cast gives null when the box's parent is not a FechaOpcional, so a plain box is left
    // alone.
    auto* opcional = qobject_cast<FechaOpcional*>(caja->parentWidget());
    // A click on a tick already set would take it off again, so it is clicked only while
    // unchecked.
    if (opcional && !opcional->casilla()->isChecked())
        QTest::mouseClick(opcional->casilla(), Qt::LeftButton);
}

// A screen with no record of the date shows it as it would have been
// picked; one with none shows its own, and a text left typed by the row
// before goes as a pick replaces it.
void ponerFecha(CajaFecha* caja, const QDate& tenia)
{
    // An invalid date given keeps the box's own date. For example, a record with no entry date
    // leaves the box at whatever date it shows on opening.
    const QDate fecha = tenia.isValid() ? tenia : caja->date();
    // When the box already holds the date but does not show it, setting that same date might
    // change nothing, so it is first moved a day on; the setDate below then brings it back and
    // shows it.
    if (caja->date() == fecha && !caja->muestraFecha())
        caja->setDate(fecha.addDays(1));
    if (caja->date() != fecha)
        caja->setDate(fecha);
}

// A record file, the student's or the teacher's, and how it is driven.
struct Ficha {
    // The table of the record, read by guardado and put back by deshacer.
    QString tabla;
    QString exito;
    // Its one record, with its entry and birth dates.
    std::function<void(const QVariant&, const QVariant&)> registro;
    // Shows the file's screen and returns it.
    std::function<QWidget*()> mostrar;
    // The chooser, the entry picked (empty: the first) and the toolbar's buttons.
    QString selector, elegido, modificar, guardar, cancelar;
};

// The file's record being modified: its birth, entry or leaving date.
Definicion ficha(const Ficha& f, const QString& columna, const QString& leyenda)
{
    // Builds the host for one of three date columns, fingreso, fnacimiento or fegreso, of the file
    // given.
    Definicion d;
    d.leyenda = leyenda;
    d.exito = f.exito;
    // The record's entry and birth dates for a row: the column under test gets the given date, or
    // null when invalid, while fingreso otherwise gets a fixed entry date and fnacimiento null.
    // For example, for "fnacimiento" with an invalid date the list is {fixed entry date, null}.
    // fegreso is left to deshacer.
    const auto fechas = [columna](const QDate& tenia) {
        return QVariantList{columna == QLatin1String("fingreso") ? fechaONula(tenia) : QVariant(QDate(2024, 3, 1)),
                            columna == QLatin1String("fnacimiento") ? fechaONula(tenia) : QVariant()};
    };
    d.datos = [f, fechas](const QDate& tenia) {
        const QVariantList v = fechas(tenia);
        f.registro(v.at(0), v.at(1));
    };
    d.abrir = [f, columna] {
        QWidget* w = f.mostrar();
        Anfitrion a;
        a.ventana = w;
        // The entry date is a plain CajaFecha; birth and leaving dates sit in a FechaOpcional,
        // whose editor() is the box driven.
        a.caja = columna == QLatin1String("fingreso")
            ? control<CajaFecha>(w, QStringLiteral("FIngreso"))
            : control<FechaOpcional>(w, columna == QLatin1String("fnacimiento") ? QStringLiteral("Nacim")
                                                                                 : QStringLiteral("FEgreso"))
                  ->editor();
        a.guardar = [w, f] { clicConMouse(w, f.guardar); };
        // The select has no where clause; it reads the first row, which is the only record seeded.
        a.guardado = [f, columna] { return unValor(QStringLiteral("select %1 from %2").arg(columna, f.tabla), columna); };
        return a;
    };
    // Follows a user's order: the record is picked, modify pressed, then the box is ticked if
    // optional and set.
    d.preparar = [f](Anfitrion& a, const QDate& tenia) {
        elegirEnLista(a.ventana, f.selector, f.elegido);
        clic(a.ventana, f.modificar);
        marcar(a.caja);
        ponerFecha(a.caja, tenia);
    };
    // Cancel is pressed only while Save is still enabled, meaning the row left the screen editing.
    // The update has no where clause, so it puts every record of the table back: both dates from
    // fechas and fegreso null.
    d.deshacer = [f, fechas](Anfitrion& a, const QDate& tenia) {
        if (control<QAbstractButton>(a.ventana, f.guardar)->isEnabled())
            clic(a.ventana, f.cancelar);
        ejecutar(QStringLiteral("update %1 set fingreso = ?, fnacimiento = ?, fegreso = null").arg(f.tabla),
                 fechas(tenia));
    };
    return d;
}

// Student 100101 of 1AS.
Ficha fichaAlumno()
{
    // A null QVariant's toDate() is an invalid QDate, which alumno100101 stores as NULL.
    return {QStringLiteral("alumnos"),
            QStringLiteral("Se ha modificado el alumno con éxito"),
            [](const QVariant& ingreso, const QVariant& nacimiento) {
                alumno100101(ingreso.toDate(), nacimiento.toDate());
            },
            [] { return mostrarEnOficina(new Alumnos); },
            QStringLiteral("ComboAlumnos"),
            paz(),
            QStringLiteral("Modificar"),
            QStringLiteral("Guardar"),
            QStringLiteral("Cancelar")};
}

// Teacher LUNA Eva.
Ficha fichaDocente()
{
    // The variants go straight into the row, nulls included. The empty chosen entry means the
    // chooser's first one, and modify, save and cancel are toolbar buttons named by index.
    return {QStringLiteral("docentes"),
            QStringLiteral("Se ha Guardado/Modificado el Legajo Correctamente"),
            [](const QVariant& ingreso, const QVariant& nacimiento) {
                agregarFila(QStringLiteral("docentes"),
                            {"legajo", "apellido", "nombres", "fingreso", "fnacimiento", "nombrescompletos"},
                            {12, "LUNA", "Eva", ingreso, nacimiento, "LUNA Eva | Legajo: 12"});
            },
            [] { return mostrarEnOficina(new FrmDocentes); },
            QStringLiteral("ComboDocentes"),
            QString(),
            QStringLiteral("Toolbar2(2)"),
            QStringLiteral("Toolbar1(1)"),
            QStringLiteral("Toolbar1(2)")};
}

// A notice for 100101: applied, it prints and closes, so a row after one
// that applied opens it again.
Definicion sancion()
{
    // The seeded student has an entry date and no birth date; the row's date is not used, since
    // the notice table starts empty.
    Definicion d;
    d.datos = [](const QDate&) { alumno100101(QDate(2024, 3, 1), QDate()); };
    d.abrir = [] {
        // The notice screen opens for the legajo that alumno100101 seeds.
        auto* w = mostrarEnOficina(new Sancion(100101));
        Anfitrion a;
        a.ventana = w;
        a.caja = control<CajaFecha>(w, QStringLiteral("DTPicker1"));
        a.guardar = [w] {
            tomarConClic(w, QStringLiteral("Combo1"));
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("2"));
            clicConMouse(w, QStringLiteral("Aplicar"));
        };
        a.guardado = [] { return unValor(QStringLiteral("select fecha from sanciones"), QStringLiteral("fecha")); };
        return a;
    };
    // The screen opens on the student already, so only the date is set.
    d.preparar = [](Anfitrion& a, const QDate& tenia) { ponerFecha(a.caja, tenia); };
    // A notice applied leaves a report window open, which is closed here. Every notice is deleted,
    // so the next row's guardado reads only its own.
    d.deshacer = [](Anfitrion&, const QDate&) {
        if (QWidget* reporte = Pantallas::abierta(QStringLiteral("frmReporte")))
            reporte->close();
        ejecutar(QStringLiteral("delete from sanciones"));
    };
    return d;
}

// The roll of 1AS: its date takes an absence of Paz.
Definicion asistencia()
{
    // As in sancion, only the student is seeded and the attendance table starts empty.
    Definicion d;
    d.datos = [](const QDate&) { alumno100101(QDate(2024, 3, 1), QDate()); };
    d.abrir = [] {
        auto* w = mostrarEnOficina(new Asistencia);
        Anfitrion a;
        a.ventana = w;
        a.caja = control<CajaFecha>(w, QStringLiteral("FechaParte"));
        a.guardar = [w] {
            // A new date reads the courses again: the course is chosen after it.
            auto* cursos = control<QComboBox>(w, QStringLiteral("Combo1"));
            tomarConClic(w, QStringLiteral("Combo1"));
            elegir(w, QStringLiteral("Combo1"),
                   cursos->itemText(cursos->findText(QStringLiteral("1AS"), Qt::MatchStartsWith)));
            clicConMouse(w, QStringLiteral("Limpiar"));
            // Every child named AlumAusent is looked at, and only the visible one is worked: the
            // student typed, added, then the dialog closed with Cancelar.
            for (QWidget* dialogo : w->findChildren<QWidget*>(QStringLiteral("AlumAusent"))) {
                if (dialogo->isVisible()) {
                    escribir(dialogo, QStringLiteral("Ausente"), paz());
                    clic(dialogo, QStringLiteral("Agregar"));
                    clic(dialogo, QStringLiteral("Cancelar"));
                }
            }
        };
        a.guardado = [] { return unValor(QStringLiteral("select fecha from asistencia"), QStringLiteral("fecha")); };
        return a;
    };
    d.preparar = [](Anfitrion& a, const QDate& tenia) { ponerFecha(a.caja, tenia); };
    // Every attendance row goes, so guardado reads only the next row's date.
    d.deshacer = [](Anfitrion&, const QDate&) { ejecutar(QStringLiteral("delete from asistencia")); };
    return d;
}

// The first trimester's start of a section.
Definicion periodos()
{
    // The section row holds the row's date in inicio1tr, or NULL when it is invalid.
    Definicion d;
    d.leyenda = QStringLiteral("Primer Trimestre (inicio)");
    d.exito = QStringLiteral("Se han actualizado los períodos de la Sección");
    d.datos = [](const QDate& tenia) {
        agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "terciario", "inicio1tr"},
                    {"Secundario", "S", false, fechaONula(tenia)});
    };
    d.abrir = [] {
        // The id of the one section seeded; with no row the empty string gives 0.
        const qint64 id = unValor(QStringLiteral("select id from secciones"), QStringLiteral("id")).toLongLong();
        auto* w = mostrarEnOficina(new ConfigFechas(id));
        Anfitrion a;
        a.ventana = w;
        // The first-term start is a FechaOpcional, so marcar in preparar may tick it.
        a.caja = control<FechaOpcional>(w, QStringLiteral("DTPicker1(0)"))->editor();
        a.guardar = [w] { clicConMouse(w, QStringLiteral("Command2")); };
        a.guardado = [] {
            return unValor(QStringLiteral("select inicio1tr from secciones"), QStringLiteral("inicio1tr"));
        };
        return a;
    };
    d.preparar = [](Anfitrion& a, const QDate& tenia) {
        marcar(a.caja);
        ponerFecha(a.caja, tenia);
    };
    // Back through the screen's own save, which keeps what it stored as
    // loaded, as a user puts the date back.
    d.deshacer = [](Anfitrion& a, const QDate& tenia) {
        // The box given the row's date through fijarFecha, then saved, so the stored inicio1tr and
        // the screen's loaded value both return to it.
        control<FechaOpcional>(a.ventana, QStringLiteral("DTPicker1(0)"))->fijarFecha(tenia);
        clic(a.ventana, QStringLiteral("Command2"));
    };
    return d;
}

// A teacher's absence, its first (0) or last (1) day, the other one leaving
// room for any date of the tables.
Definicion licenciaDocente(int cual)
{
    // The teacher and one absence type are all the form needs; no absence is stored until a save.
    Definicion d;
    d.leyenda = cual == 0 ? QStringLiteral("Desde") : QStringLiteral("Hasta");
    d.exito = QStringLiteral("La Inasistencia ha sido Creada satisfactoriamente");
    d.datos = [](const QDate&) {
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                    {12, "PEREZ", "Ana", "PEREZ Ana | Legajo: 12"});
        agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"});
    };
    d.abrir = [cual] {
        auto* w = mostrarEnOficina(new Docentes);
        Anfitrion a;
        a.ventana = w;
        // DTPicker1(0) is the first day and DTPicker1(1) the last, picked by cual.
        a.caja = control<CajaFecha>(w, QStringLiteral("DTPicker1(%1)").arg(cual));
        a.guardar = [w] { clicConMouse(w, QStringLiteral("GuardaInasist(0)")); };
        const QString columna = cual == 0 ? QStringLiteral("desde") : QStringLiteral("hasta");
        a.guardado = [columna] { return unValor(QStringLiteral("select %1 from InasistDocente").arg(columna), columna); };
        return a;
    };
    // Menucarga(0) opens the new-absence form; the teacher is found by typing a prefix of the
    // seeded surname and pressing Return, then the type and one working day are filled in.
    d.preparar = [cual](Anfitrion& a, const QDate& tenia) {
        QWidget* w = a.ventana;
        clic(w, QStringLiteral("Menucarga(0)"));
        escribir(w, QStringLiteral("Ausente"), QStringLiteral("pe"));
        pulsar(Qt::Key_Return);
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Enfermedad"));
        escribir(w, QStringLiteral("Habiles"), QStringLiteral("1"));
        // The other box gets an extreme day, so no tested date falls outside the range: for cual 0
        // the last day goes far ahead, and for cual 1 the first day goes far back.
        control<CajaFecha>(w, QStringLiteral("DTPicker1(%1)").arg(1 - cual))
            ->setDate(cual == 0 ? QDate(2030, 12, 31) : QDate(1900, 1, 1));
        ponerFecha(a.caja, tenia);
    };
    // GuardaInasist(1) still visible means the form was left open by a row that did not store, so
    // it is pressed to leave the form; then every absence row is deleted.
    d.deshacer = [](Anfitrion& a, const QDate&) {
        if (control(a.ventana, QStringLiteral("GuardaInasist(1)"))->isVisible())
            clic(a.ventana, QStringLiteral("GuardaInasist(1)"));
        ejecutar(QStringLiteral("delete from InasistDocente"));
    };
    return d;
}

// The incentive's settlement date.
Definicion liquidacion()
{
    Definicion d;
    d.exito = QStringLiteral("Se ha realizado la liquidacion satisfactoriamente");
    // One teacher to settle, with an amount, so the settlement has a line to store.
    d.datos = [](const QDate&) {
        agregarFila(QStringLiteral("docentealiq"), {"legajo", "apellido", "nombres", "nombrescompletos", "monto"},
                    {7, "CASTRO", "Eva", "CASTRO Eva | Legajo: 7", 1000});
    };
    d.abrir = [] {
        auto* w = mostrarEnOficina(new Docentes);
        // The section, the option and the address are set once here rather than in preparar, so a
        // host kept open keeps them from row to row.
        w->mostrarSeccion(2);
        clic(w, QStringLiteral("OpcionIncentivo(1)"));
        escribir(w, QStringLiteral("Domicilio"), QStringLiteral("San Martín 120 (5000) Córdoba"));
        Anfitrion a;
        a.ventana = w;
        a.caja = control<CajaFecha>(w, QStringLiteral("DTPicker2"));
        a.guardar = [w] { clicConMouse(w, QStringLiteral("GenerarLq")); };
        a.guardado = [] {
            return unValor(QStringLiteral("select fechaliquidacion from liquidaciones"),
                           QStringLiteral("fechaliquidacion"));
        };
        return a;
    };
    d.preparar = [](Anfitrion& a, const QDate& tenia) { ponerFecha(a.caja, tenia); };
    // Every settlement row goes, so guardado reads only the next row's date.
    d.deshacer = [](Anfitrion&, const QDate&) { ejecutar(QStringLiteral("delete from liquidaciones")); };
    return d;
}

// ALBA Ana's leave in the signature book, its first (0) or last (1) day.
Definicion licenciaEnFirmas(int cual)
{
    // No success message is set, so the host's exito stays empty.
    Definicion d;
    d.leyenda = cual == 0 ? QStringLiteral("Desde") : QStringLiteral("Hasta");
    d.datos = [](const QDate&) { libroDeUnaLinea(); };
    d.abrir = [cual] {
        auto* w = mostrarEnOficina(new FrmFirmas);
        Anfitrion a;
        a.ventana = w;
        // The first day is DTPicker1 and the last DTPicker2, picked by cual.
        a.caja = control<CajaFecha>(w, cual == 0 ? QStringLiteral("DTPicker1") : QStringLiteral("DTPicker2"));
        a.guardar = [w] { clicConMouse(w, QStringLiteral("ComLic(0)")); };
        const QString columna = cual == 0 ? QStringLiteral("licSSdesde") : QStringLiteral("licSShasta");
        a.guardado = [columna] {
            // The stored day is read from the teacher's line, not from the row with Legajo 99999
            // that libroDeUnaLinea also seeds.
            return unValor(QStringLiteral("select %1 from firmas where docente = 'ALBA Ana'").arg(columna), columna);
        };
        return a;
    };
    // The list's first item is made current, PasaLicen opens the leave form, and its kind and
    // motive are filled in before the dates.
    d.preparar = [cual](Anfitrion& a, const QDate& tenia) {
        QWidget* w = a.ventana;
        auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
        nomina->setCurrentItem(nomina->topLevelItem(0));
        clic(w, QStringLiteral("PasaLicen"));
        escribir(w, QStringLiteral("ComboLincenc"), QStringLiteral("Licencia S/Sueldo"));
        escribir(w, QStringLiteral("Text3(8)"), QStringLiteral("Enfermedad"));
        // As in licenciaDocente, the other box gets an extreme day so any tested date keeps the
        // range in order.
        control<CajaFecha>(w, cual == 0 ? QStringLiteral("DTPicker2") : QStringLiteral("DTPicker1"))
            ->setDate(cual == 0 ? QDate(2030, 12, 31) : QDate(1900, 1, 1));
        ponerFecha(a.caja, tenia);
    };
    // A leave stored is taken back as the user does, from the list of
    // teachers on leave.
    d.deshacer = [](Anfitrion& a, const QDate&) {
        QWidget* w = a.ventana;
        // FLicen still visible means the form was not closed by a save, so ComLic(1) closes it.
        if (control(w, QStringLiteral("FLicen"))->isVisible())
            clic(w, QStringLiteral("ComLic(1)"));
        auto* deLicencia = control<QTreeWidget>(w, QStringLiteral("ListObserv"));
        // A leave stored puts the teacher on this list; when the list is empty nothing was stored
        // and there is nothing to restore.
        if (deLicencia->topLevelItemCount() > 0) {
            deLicencia->setCurrentItem(deLicencia->topLevelItem(0));
            clic(w, QStringLiteral("RestablecerLeg"));
        }
    };
    return d;
}

// Built once on first use; its keys are the names in anfitriones.
const QHash<QString, Definicion>& definiciones()
{
    static const QHash<QString, Definicion> todas{
        {"alumno ingreso", ficha(fichaAlumno(), "fingreso", "Fecha de Ingreso")},
        {"alumno nacimiento", ficha(fichaAlumno(), "fnacimiento", "Fecha Nacimiento")},
        {"alumno egreso", ficha(fichaAlumno(), "fegreso", "Fecha de Egreso")},
        {"docente ingreso", ficha(fichaDocente(), "fingreso", "Fecha de Ingreso")},
        {"docente nacimiento", ficha(fichaDocente(), "fnacimiento", "Fecha Nacimiento")},
        {"docente egreso", ficha(fichaDocente(), "fegreso", "Fecha de Egreso")},
        {"sanción", sancion()},
        {"asistencia", asistencia()},
        {"períodos", periodos()},
        {"licencia docente", licenciaDocente(0)},
        {"licencia docente hasta", licenciaDocente(1)},
        {"liquidación", liquidacion()},
        {"licencia en firmas", licenciaEnFirmas(0)},
        {"licencia en firmas hasta", licenciaEnFirmas(1)}};
    return todas;
}

// An unknown name ends the test run through qFatal instead of returning.
const Definicion& definicion(const QString& nombre)
{
    const auto d = definiciones().constFind(nombre);
    if (d == definiciones().constEnd())
        qFatal("sin anfitrión %s", qPrintable(nombre));
    return *d;
}

// The abrir callbacks fill only the window, box, save and reading, so the caption and success text
// come from the definition.
Anfitrion abrirDefinido(const Definicion& d)
{
    Anfitrion a = d.abrir();
    a.leyenda = d.leyenda;
    a.exito = d.exito;
    return a;
}

// One notch of the mouse wheel over the focused control.
void rueda(int muescas)
{
    // QVERIFY returns from this void function when no control has focus, and the failure is
    // recorded.
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    const QPointF centro(foco->rect().center());
    // 120 units of angle delta are one notch, so muescas 1 turns the wheel up one notch and -1
    // gives -120 for one notch down; no pixel delta is sent.
    QWheelEvent evento(centro, foco->mapToGlobal(centro), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the wheel event at once, before the next key is pressed.
    QApplication::sendEvent(foco, &evento);
}

}

// Two rows of book 1: one carrying only the book number, name, Legajo 99999 and lic, and one
// teacher line with order 1, working Monday to Friday. Ediciones reads teacher lines with Legajo
// below 90000, which leaves the first row out.
void libroDeUnaLinea()
{
    agregarFila(QStringLiteral("firmas"), {"LF", "NombreLibro", "Legajo", "lic"}, {1, "Secundaria", 99999, false});
    agregarFila(QStringLiteral("firmas"),
                {"LF", "NombreLibro", "Legajo", "Orden", "docente", "cargo", "asignatura", "horas", "lic", "lun", "mar",
                 "mie", "jue", "vie", "sab"},
                {1, "Secundaria", 101, 1, "ALBA Ana", "Prof.", "Historia", "4", false, true, true, true, true, true,
                 false});
}

// A single opening: no AppTemporal is made and deshacer is never called, so what the test stores
// stays.
Anfitrion abrirAnfitrion(const QString& nombre, const QDate& tenia)
{
    const Definicion& d = definicion(nombre);
    d.datos(tenia);
    Anfitrion a = abrirDefinido(d);
    d.preparar(a, tenia);
    return a;
}

AnfitrionesAbiertos::AnfitrionesAbiertos() = default;

// The host, its name and its folder go in the order cerrar uses.
AnfitrionesAbiertos::~AnfitrionesAbiertos()
{
    cerrar();
}

Anfitrion* AnfitrionesAbiertos::abrir(const QString& nombre, const QDate& tenia)
{
    const Definicion& d = definicion(nombre);
    // The same name with a folder still up reuses the host; any other name, or after cerrar, takes
    // the fresh path.
    if (app_ && nombre == nombre_) {
        // A real message box of the row before answered the messages.
        app_->atenderMensajes();
        // Puts back the row before, then reopens only when the window was deleted (the QPointer is
        // null) or hidden, as after a notice that closed on apply.
        d.deshacer(abierto_, tenia);
        if (!abierto_.ventana || !abierto_.ventana->isVisible())
            abierto_ = abrirDefinido(d);
    } else {
        // The previous host and folder go first; the new AppTemporal is a fresh folder in which
        // this host's rows are seeded.
        cerrar();
        app_ = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        nombre_ = nombre;
        d.datos(tenia);
        abierto_ = abrirDefinido(d);
    }
    // Both paths end on the record with the box holding the date.
    d.preparar(abierto_, tenia);
    // Messages and answers gathered while opening and preparing are dropped, so the row's checks
    // see only its own.
    app_->mensajes.clear();
    app_->respuestas.clear();
    // A QVERIFY that failed inside the helpers has been recorded, and the caller gets null rather
    // than a half-prepared host.
    if (QTest::currentTestFailed())
        return nullptr;
    // The keyboard is asked for on the top-level window holding the screen.
    if (!tomarElTeclado(abierto_.ventana->window())) {
        qWarning("%s no toma el teclado", qPrintable(nombre));
        return nullptr;
    }
    return &abierto_;
}

void AnfitrionesAbiertos::cerrar()
{
    // The host goes first, the name is cleared so the next abrir takes the fresh path, and the
    // folder goes last.
    abierto_ = {};
    nombre_.clear();
    app_.reset();
    // The folder's end left the program's screens waiting on their windows.
    Pantallas::fijarSinEspera(true);
}

void entrar(CajaFecha* caja, bool conTab)
{
    if (conTab) {
        QWidget* antes = caja->previousInFocusChain();
        // Walks back the focus chain to the nearest control that is enabled, visible and takes
        // focus by Tab, the one a user would be on before Tab.
        while (antes && !(antes->isEnabled() && antes->isVisible() && (antes->focusPolicy() & Qt::TabFocus)))
            antes = antes->previousInFocusChain();
        QVERIFY(antes);
        // From another date box Tab goes on from its year.
        auto* fecha = qobject_cast<CajaFecha*>(antes);
        // The widget found may be the line edit inside a CajaFecha, so its parent is checked too.
        if (!fecha && antes->parentWidget())
            fecha = qobject_cast<CajaFecha*>(antes->parentWidget());
        // A click past the end of another date box's text puts the cursor on its year, so the Tab
        // leaves that box.
        if (fecha)
            clicEnFecha(fecha, -1);
        else
            antes->setFocus(Qt::MouseFocusReason);
        pulsar(Qt::Key_Tab);
    } else {
        // Character 0 is the day, the first field of the text.
        clicEnFecha(caja, 0);
    }
    // The focus must be on the box itself, not on its inner line edit.
    QCOMPARE(QApplication::focusWidget(), caja);
}

void clicEnFecha(CajaFecha* caja, int caracter)
{
    // The box's inner QLineEdit, where the clicks land.
    auto* texto = caja->findChild<QLineEdit*>();
    const QFontMetrics medida = texto->fontMetrics();
    // Past the end of the text, or halfway into the character named.
    const int x = caracter < 0
        ? texto->width() - 4
        : medida.horizontalAdvance(texto->text().left(caracter)) + medida.horizontalAdvance(QLatin1Char('1')) / 2 + 3;
    QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, texto->height() / 2));
}

QString conBarras(const QString& digitos)
{
    // For example "12345678" gives "12/34/5678"; shorter input gives shorter parts, so "1234"
    // gives "12/34/".
    return digitos.left(2) + QLatin1Char('/') + digitos.mid(2, 2) + QLatin1Char('/') + digitos.mid(4);
}

QString avisoEn(const Anfitrion& a, const QString& aviso)
{
    // With no caption the message is returned unchanged; otherwise the caption, a colon and the
    // message with its first letter in lower case.
    return a.leyenda.isEmpty() ? aviso : a.leyenda + QStringLiteral(": ") + aviso.at(0).toLower() + aviso.mid(1);
}

void pulsarTeclas(const QString& teclas)
{
    const QHash<QChar, Qt::Key> especiales{{u'<', Qt::Key_Backspace}, {u'~', Qt::Key_Delete},
                                           {u'>', Qt::Key_Tab},       {u'↑', Qt::Key_Up},
                                           {u'↓', Qt::Key_Down},      {u'⇞', Qt::Key_PageUp},
                                           {u'⇟', Qt::Key_PageDown},  {u'⇱', Qt::Key_Home}};
    for (const QChar c : teclas) {
        // '*' is checked before the special table and sends Ctrl+A, selecting the whole text.
        if (c == QLatin1Char('*'))
            pulsar(Qt::Key_A, Qt::ControlModifier);
        else if (c == u'⊕' || c == u'⊖')
            rueda(c == u'⊕' ? 1 : -1);
        else if (especiales.contains(c))
            pulsar(especiales.value(c));
        else
            teclear(QString(c));
    }
}

// The same names as the keys of definiciones, in the order a table walks them.
const QStringList anfitriones{"alumno ingreso",     "alumno nacimiento", "alumno egreso",
                              "docente ingreso",    "docente nacimiento", "docente egreso",
                              "sanción",            "asistencia",        "períodos",
                              "licencia docente",   "licencia docente hasta", "liquidación",
                              "licencia en firmas", "licencia en firmas hasta"};
