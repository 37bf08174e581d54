/*
 * Writes the test school's rows into the program database and opens screens the way a user reaches
 * them: by registered name, shown modal and activated, then driven by clicks on buttons or tabs,
 * or by typing into a chooser and pressing Enter. The helpers return the window they were given,
 * so calls chain, as asignaturas does with abrir and enPestania. The file also turns toolbar
 * actions into key sequences and lists the registered screens that a test table leaves out.
 */
#include "EscuelaChica.h"

#include "Fixture.h"
#include "PantallaLista.h"
#include "Ventanas.h"

#include "alumnos/ClavesAlumno.h"
#include "asistencia/AlumAusent.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/ConfigFechas.h"
#include "shell/PantallaProgreso.h"

#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

void escuelaChica()
{
    Module1::AnioActivoSistema = 2024;
    // All inserts share one transaction that is committed once at the end, so the whole school is
    // a single write.
    Transaction t(Module1::BaseDatos);
    const qint64 curso =
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "anio", "identif", "nombreseccion", "codseccion"},
                    {"1AS", "Primero A", "1", "A", "Secundaria", "S"});
    const QStringList materias{QStringLiteral("Lengua"), QStringLiteral("Historia")};
    // Makes sixteen slots, ordenmat 1 to 16. materias.value gives an empty string past its two
    // entries, so slots 3 to 16 get no materias row and a null idmateria.
    for (int orden = 1; orden <= 16; ++orden) {
        const QString materia = materias.value(orden - 1);
        const QVariant id = materia.isEmpty()
            ? QVariant()
            : QVariant(QString::number(agregarFila(QStringLiteral("materias"), {"materia"}, {materia})));
        agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion", "idmateria"},
                    {"1AS", curso, orden, materia, id});
    }
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo",
                 "nomcomp"},
                {7, 1, 701, "BRAVO", "Ana", "Femenino", "1AS", "Primero A", true,
                 ClavesAlumno::nomcomp(QStringLiteral("BRAVO"), QStringLiteral("Ana"), QStringLiteral("1AS"))});
    agregarFila(QStringLiteral("familia"), {"familia"}, {7});
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                {5, "LÓPEZ", "Juan", LopezJuan});
    agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion"}, {"Secundaria", "S"});
    agregarFila(QStringLiteral("autoridades"), {"nombreyape", "sexo", "cargo", "extconstancias"},
                {"Marta Ruiz", "Femenino", "Directora", "Secretaria del Nivel Secundario"});
    t.commit();
}

void segundoCurso()
{
    // Unlike escuelaChica, this opens no transaction of its own, and the course gets only cod and
    // descrip.
    const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"2BS", "Segundo B"});
    for (int orden = 1; orden <= 16; ++orden)
        agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion"},
                    {"2BS", curso, orden, ""});
}

QWidget* abrir(const QString& nombre)
{
    // If the screen is deleted before the return, QPointer yields null instead of a dangling
    // pointer.
    QPointer<Pantalla> w = Pantallas::crear(nombre);
    Pantallas::mostrarModal(w);
    activar(w);
    return w;
}

QWidget* mostrar(Pantalla* dialogo)
{
    Pantallas::mostrarModal(dialogo);
    activar(dialogo);
    return dialogo;
}

QWidget* conClic(QWidget* w, const QString& boton)
{
    clic(w, boton);
    return w;
}

QWidget* enPestania(QWidget* w, int pestania)
{
    // The click lands at the centre of the tab's rectangle on the bar, as a user's click does,
    // instead of setting the current index.
    QTabBar* pestanias = control<QTabWidget>(w, QStringLiteral("TabStrip1"))->tabBar();
    QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(pestania).center());
    return w;
}

QWidget* asignaturas()
{
    return enPestania(abrir(QStringLiteral("Cursos")), 1);
}

namespace {

// Enter goes to whatever holds the focus after escribir, which clicks into the chooser when the
// chooser takes text.
QWidget* cargado(const QString& pantalla, const QString& elegidor, const QString& nombre)
{
    QWidget* w = abrir(pantalla);
    escribir(w, elegidor, nombre);
    pulsar(Qt::Key_Return);
    return w;
}

}

QWidget* alumnoCargado()
{
    return cargado(QStringLiteral("Alumnos"), QStringLiteral("ComboAlumnos"), BravoAna);
}

QWidget* docenteCargado()
{
    return cargado(QStringLiteral("FrmDocentes"), QStringLiteral("ComboDocentes"), LopezJuan);
}

QWidget* periodos()
{
    // Takes the id of the first secciones row; escuelaChica adds exactly one. With no row, the
    // empty string gives 0 through toLongLong.
    const QString seccion = filasConsulta(QStringLiteral("select id from secciones"), {}, {"id"}).value(0).value(0);
    return mostrar(new ConfigFechas(seccion.toLongLong()));
}

QWidget* documentacionDocente(const char* seccion)
{
    // Each call adds another absence type, absence and roster row, so two calls in one school
    // leave two of each.
    agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"});
    agregarFila(QStringLiteral("InasistDocente"), {"leg", "ApellidoyN", "Tipo", "desde", "hasta"},
                {5, "LÓPEZ Juan", "Enfermedad", QDate(2024, 3, 4), QDate(2024, 3, 5)});
    agregarFila(QStringLiteral("docentealiq"), {"legajo", "apellido", "nombres", "nombrescompletos", "monto"},
                {5, "LÓPEZ", "Juan", LopezJuan, 1000});
    // The section arrives as Latin-1 bytes and is used as the object name of the button clicked.
    return conClic(abrir(QStringLiteral("Docentes")), QString::fromLatin1(seccion));
}

QWidget* verificada()
{
    auto* w = static_cast<PantallaProgreso*>(abrir(QStringLiteral("VerificaTabla")));
    auto* barra = control<QProgressBar>(w, QStringLiteral("ProgressBar1"));
    // Both must hold at once: the bar at its maximum and enCurso false. On failure qFail records
    // the test as failed and null is returned.
    if (!esperarHasta([w, barra] { return barra->value() == barra->maximum() && !w->enCurso(); })) {
        QTest::qFail("la verificación de tablas no termina", __FILE__, __LINE__);
        return nullptr;
    }
    return w;
}

AlumAusent* ausencia(int modo)
{
    // The date and course match the rows escuelaChica writes. The dialog has no parent.
    return new AlumAusent({{QDate(2024, 3, 4), QStringLiteral("1AS")}, QStringLiteral("Clase")}, modo, nullptr);
}

void llegarA(QWidget* w)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    // A grid is checked first and gets a click on cell (0,0). Buttons and non-editable combos are
    // reached by Tab, and any other control by a click.
    if (auto* grilla = qobject_cast<QTableWidget*>(w))
        clicEnCelda(grilla, 0, 0);
    else if (qobject_cast<QAbstractButton*>(w) || (combo && !combo->isEditable()))
        tabularHasta(w);
    else
        enfocar(w);
}

QKeySequence Nuevo()
{
    return QKeySequence::New;
}

QKeySequence Guardar()
{
    return QKeySequence::Save;
}

QKeySequence ctrl(int lugar)
{
    // The digit keys follow Key_0 in order, so ctrl(3) is Key_0 + 3 = Key_3, which is Ctrl+3. A
    // lugar above 9 is no longer a digit.
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + lugar));
}

void pulsar(const QKeySequence& tecla)
{
    // Only the first chord of the sequence is pressed. For Nuevo and Guardar, that chord is the
    // platform's standard binding.
    pulsar(tecla[0].key(), tecla[0].keyboardModifiers());
}

QStringList registradasSinFila(const QStringList& filas)
{
    QStringList pantallasEnFilas;
    // The screen is the text before the first comma: "Cursos, Modificar" gives "Cursos". A row
    // with no comma counts whole.
    for (const QString& fila : filas)
        pantallasEnFilas << fila.section(QLatin1Char(','), 0, 0);
    QStringList sinFila;
    // Matching is exact and case-sensitive, so a row that spells a screen differently leaves that
    // screen in the result.
    for (const QString& nombre : Pantallas::registradas()) {
        if (!pantallasEnFilas.contains(nombre))
            sinFila << nombre;
    }
    return sinFila;
}
