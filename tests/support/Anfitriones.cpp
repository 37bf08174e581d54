#include "Anfitriones.h"

#include "Fixture.h"
#include "PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/Sancion.h"
#include "asistencia/Asistencia.h"
#include "institucion/ConfigFechas.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/FrmDocentes.h"
#include "legajosdocentes/FrmFirmas.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// The focus a click on the list gives it, before an entry is picked.
void tomarConClic(QWidget* w, const QString& nombre)
{
    control(w, nombre)->setFocus(Qt::MouseFocusReason);
}

// Legajo 100101 of course 1AS, with the dates given (an invalid one is none).
void alumno100101(const QDate& ingreso, const QDate& nacimiento)
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                {"1AS", "Primero A", "Secundaria", "S"});
    const auto fecha = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo",
                 "fingreso", "fnacimiento", "observaciones", "nomcomp"},
                {1001, 1, 100101, "PAZ", "Ana", "Femenino", "1AS", "Primero A", true, fecha(ingreso), fecha(nacimiento),
                 "", ClavesAlumno::nomcomp("PAZ", "Ana", "1AS")});
}

QString unValor(const QString& sql, const QString& columna)
{
    return filasConsulta(sql, {}, {columna}).value(0).value(0);
}

}

void libroDeFirmas()
{
    agregarFila(QStringLiteral("firmas"), {"LF", "NombreLibro", "Legajo", "lic"}, {1, "Secundaria", 99999, false});
    agregarFila(QStringLiteral("firmas"),
                {"LF", "NombreLibro", "Legajo", "Orden", "docente", "cargo", "asignatura", "horas", "lic", "lun", "mar",
                 "mie", "jue", "vie", "sab"},
                {1, "Secundaria", 101, 1, "ALBA Ana", "Prof.", "Historia", "4", false, true, true, true, true, true,
                 false});
}

Anfitrion abrirAnfitrion(const QString& nombre, const QDate& tenia)
{
    Anfitrion a;
    alumno100101(nombre == QLatin1String("alumno ingreso") ? tenia : QDate(2024, 3, 1),
                 nombre == QLatin1String("alumno nacimiento") ? tenia : QDate());
    if (nombre == QLatin1String("alumno ingreso") || nombre == QLatin1String("alumno nacimiento")) {
        auto* w = mostrarEnOficina(new Alumnos);
        elegirEnLista(w, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
        clic(w, QStringLiteral("Modificar"));
        const bool ingreso = nombre.endsWith(QLatin1String("ingreso"));
        if (!ingreso) {
            // An empty birth date is ticked before it is typed.
            auto* nacim = control<FechaOpcional>(w, QStringLiteral("Nacim"));
            if (!nacim->casilla()->isChecked())
                QTest::mouseClick(nacim->casilla(), Qt::LeftButton);
        }
        a = {w,
             ingreso ? control<CajaFecha>(w, QStringLiteral("FIngreso"))
                     : control<FechaOpcional>(w, QStringLiteral("Nacim"))->editor(),
             [w] { clicConMouse(w, QStringLiteral("Guardar")); },
             [ingreso] {
                 return unValor(QStringLiteral("select * from alumnos where legajo = 100101"),
                                ingreso ? QStringLiteral("fingreso") : QStringLiteral("fnacimiento"));
             }};
    } else if (nombre == QLatin1String("alumno egreso")) {
        auto* w = mostrarEnOficina(new Alumnos);
        elegirEnLista(w, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
        clic(w, QStringLiteral("Modificar"));
        auto* egreso = control<FechaOpcional>(w, QStringLiteral("FEgreso"));
        QTest::mouseClick(egreso->casilla(), Qt::LeftButton);
        a = {w, egreso->editor(), [w] { clicConMouse(w, QStringLiteral("Guardar")); },
             [] {
                 return unValor(QStringLiteral("select fegreso from alumnos where legajo = 100101"),
                                QStringLiteral("fegreso"));
             }};
    } else if (nombre == QLatin1String("licencia en firmas")) {
        libroDeFirmas();
        auto* w = mostrarEnOficina(new FrmFirmas);
        auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
        nomina->setCurrentItem(nomina->topLevelItem(0));
        clic(w, QStringLiteral("PasaLicen"));
        escribir(w, QStringLiteral("ComboLincenc"), QStringLiteral("Licencia S/Sueldo"));
        escribir(w, QStringLiteral("Text3(8)"), QStringLiteral("Enfermedad"));
        control<CajaFecha>(w, QStringLiteral("DTPicker2"))->setDate(QDate(2030, 12, 31));
        a = {w, control<CajaFecha>(w, QStringLiteral("DTPicker1")), [w] { clicConMouse(w, QStringLiteral("ComLic(0)")); },
             [] {
                 return unValor(QStringLiteral("select licSSdesde from firmas where docente = 'ALBA Ana'"),
                                QStringLiteral("licSSdesde"));
             }};
    } else if (nombre == QLatin1String("docente ingreso")) {
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "fingreso", "nombrescompletos"},
                    {12, "LUNA", "Eva", tenia.isValid() ? QVariant(tenia) : QVariant(), "LUNA Eva | Legajo: 12"});
        auto* w = mostrarEnOficina(new FrmDocentes);
        elegirEnLista(w, QStringLiteral("ComboDocentes"), QString());
        clic(w, QStringLiteral("Toolbar2(2)"));
        a = {w, control<CajaFecha>(w, QStringLiteral("FIngreso")), [w] { clicConMouse(w, QStringLiteral("Toolbar1(1)")); },
             [] { return unValor(QStringLiteral("select fingreso from docentes"), QStringLiteral("fingreso")); }};
    } else if (nombre == QStringLiteral("sanción")) {
        auto* w = mostrarEnOficina(new Sancion(100101));
        a = {w, control<CajaFecha>(w, QStringLiteral("DTPicker1")),
             [w] {
                 tomarConClic(w, QStringLiteral("Combo1"));
                 elegir(w, QStringLiteral("Combo1"), QStringLiteral("2"));
                 clicConMouse(w, QStringLiteral("Aplicar"));
             },
             [] { return unValor(QStringLiteral("select fecha from sanciones"), QStringLiteral("fecha")); }};
    } else if (nombre == QLatin1String("asistencia")) {
        auto* w = mostrarEnOficina(new Asistencia);
        a = {w, control<CajaFecha>(w, QStringLiteral("FechaParte")),
             [w] {
                 // A new date reads the courses again: the course is chosen after it.
                 auto* cursos = control<QComboBox>(w, QStringLiteral("Combo1"));
                 tomarConClic(w, QStringLiteral("Combo1"));
                 elegir(w, QStringLiteral("Combo1"),
                        cursos->itemText(cursos->findText(QStringLiteral("1AS"), Qt::MatchStartsWith)));
                 clicConMouse(w, QStringLiteral("Limpiar"));
                 for (QWidget* d : w->findChildren<QWidget*>(QStringLiteral("AlumAusent"))) {
                     if (d->isVisible()) {
                         escribir(d, QStringLiteral("Ausente"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
                         clic(d, QStringLiteral("Agregar"));
                         clic(d, QStringLiteral("Cancelar"));
                     }
                 }
             },
             [] { return unValor(QStringLiteral("select fecha from asistencia"), QStringLiteral("fecha")); }};
    } else if (nombre == QLatin1String("licencia docente")) {
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                    {12, "PEREZ", "Ana", "PEREZ Ana | Legajo: 12"});
        agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"});
        auto* w = mostrarEnOficina(new Docentes);
        clic(w, QStringLiteral("Menucarga(0)"));
        escribir(w, QStringLiteral("Ausente"), QStringLiteral("pe"));
        pulsar(Qt::Key_Return);
        escribir(w, QStringLiteral("tInas"), QStringLiteral("Enfermedad"));
        escribir(w, QStringLiteral("Habiles"), QStringLiteral("1"));
        control<CajaFecha>(w, QStringLiteral("DTPicker1(1)"))->setDate(QDate(2030, 12, 31));
        a = {w, control<CajaFecha>(w, QStringLiteral("DTPicker1(0)")),
             [w] { clicConMouse(w, QStringLiteral("GuardaInasist(0)")); },
             [] { return unValor(QStringLiteral("select desde from InasistDocente"), QStringLiteral("desde")); }};
    } else if (nombre == QStringLiteral("liquidación")) {
        agregarFila(QStringLiteral("docentealiq"), {"legajo", "apellido", "nombres", "nombrescompletos", "monto"},
                    {7, "CASTRO", "Eva", "CASTRO Eva | Legajo: 7", 1000});
        auto* w = mostrarEnOficina(new Docentes);
        w->mostrarSeccion(2);
        clic(w, QStringLiteral("OpcionIncentivo(1)"));
        escribir(w, QStringLiteral("Domicilio"), QStringLiteral("San Martín 120 (5000) Córdoba"));
        a = {w, control<CajaFecha>(w, QStringLiteral("DTPicker2")), [w] { clicConMouse(w, QStringLiteral("GenerarLq")); },
             [] {
                 return unValor(QStringLiteral("select fechaliquidacion from liquidaciones"),
                                QStringLiteral("fechaliquidacion"));
             }};
    } else {
        const qint64 id =
            agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "terciario", "inicio1tr"},
                        {"Secundario", "S", false, tenia.isValid() ? QVariant(tenia) : QVariant()});
        auto* w = mostrarEnOficina(new ConfigFechas(id));
        auto* periodo = control<FechaOpcional>(w, QStringLiteral("DTPicker1(0)"));
        if (!periodo->casilla()->isChecked())
            QTest::mouseClick(periodo->casilla(), Qt::LeftButton);
        a = {w, periodo->editor(), [w] { clicConMouse(w, QStringLiteral("Command2")); },
             [] { return unValor(QStringLiteral("select inicio1tr from secciones"), QStringLiteral("inicio1tr")); }};
    }
    // A screen with no record of the date shows it as it would have been picked.
    if (tenia.isValid() && a.caja->date() != tenia)
        a.caja->setDate(tenia);
    return a;
}

void entrar(CajaFecha* caja, bool conTab)
{
    if (conTab) {
        QWidget* antes = caja->previousInFocusChain();
        while (antes && !(antes->isEnabled() && antes->isVisible() && (antes->focusPolicy() & Qt::TabFocus)))
            antes = antes->previousInFocusChain();
        QVERIFY(antes);
        antes->setFocus(Qt::MouseFocusReason);
        pulsar(Qt::Key_Tab);
    } else {
        auto* texto = caja->findChild<QLineEdit*>();
        const QPoint dia(texto->fontMetrics().horizontalAdvance(QLatin1Char('1')) / 2 + 3, texto->height() / 2);
        QTest::mouseClick(texto, Qt::LeftButton, {}, dia);
    }
    QCOMPARE(QApplication::focusWidget(), caja);
}

QString conBarras(const QString& digitos)
{
    return digitos.left(2) + QLatin1Char('/') + digitos.mid(2, 2) + QLatin1Char('/') + digitos.mid(4);
}

const QStringList anfitriones{"alumno ingreso", "alumno nacimiento", "alumno egreso",    "docente ingreso",
                              "sanción",        "asistencia",        "períodos",         "licencia docente",
                              "liquidación",    "licencia en firmas"};

