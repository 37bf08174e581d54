#include "support/Fixture.h"
#include "support/Anfitriones.h"
#include "support/Escenas.h"
#include "support/EscuelaChica.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/ClavesAlumno.h"
#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Inicio.h"
#include "shell/Kolmo.h"
#include "shell/MenuPrinc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>
#include <QWindow>

#include <functional>

// A screen holding typed changes not saved yet, closed by its button, by Esc
// in a plain box or by the title bar: the program asks first; Yes saves and
// closes, No closes without saving, Cancel stays with what was typed.
namespace {

// The end of every save-before-leaving question; the full text is "No se han guardado los cambios
// en " + the case's cambios + ".\r" + this.
const QString Pregunta = QStringLiteral("¿DESEA GUARDAR ANTES DE SALIR?");

// One box, by object name, and the text escribir puts into it.
struct Tecleo {
    QString caja;
    QString texto;
};

struct Caso {
    // Starts the name of every data row built from the case.
    QString nombre;
    // Object name that visibles() must show or not show after closing.
    QString pantalla;
    QString boton;                         // its closing button
    bool botonDescarta = false;            // its button drops the changes by design ("Cancelar")
    std::function<QWidget*()> editar;      // opens the screen and starts the edit, nothing typed yet
    QList<Tecleo> tecleos;                 // what the user types, the last one in a plain box
    QString cambios;                       // how the question names them
    QString guardado;                      // one text of what is stored, as column x
    // Value of the guardado query before closing, which must remain after No, Cancel, Escape or a
    // silent close.
    QString antes;
    // Value the guardado query must give after a Yes; a new record appends to the ", "-joined
    // list.
    QString despues;
};

void alumno(qint64 familia, const QString& apellido, const QString& nombres)
{
    // The file number is familia * 100 + 1, so family 7 gives 701. nomcomp is built from surname,
    // names and course, as the screen would build it.
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "curso", "DescripCurso", "activo", "nomcomp"},
                {familia, 1, familia * 100 + 1, apellido, nombres, QStringLiteral("1AS"), QStringLiteral("Primero A"),
                 true, ClavesAlumno::nomcomp(apellido, nombres, QStringLiteral("1AS"))});
}

// A school with one course and its subject slots, one student and her
// family, one teacher, one section and one authority.
void escuela()
{
    // The value agregarFila returns is used as IdCurso for each of the 16 slots of 1AS, and only
    // slot 1 is named ("Lengua").
    const qint64 curso =
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "anio", "identif", "nombreseccion", "codseccion"},
                    {"1AS", "Primero A", "1", "A", "Secundaria", "S"});
    for (int orden = 1; orden <= 16; ++orden)
        agregarFila(QStringLiteral("asignamat"), {"cod", "IdCurso", "ordenmat", "asignacion"},
                    {"1AS", curso, orden, orden == 1 ? "Lengua" : ""});
    // These rows give the cases' antes values: "BRAVO Ana", "LÓPEZ Juan", "Secundaria" and "Marta
    // Ruiz".
    alumno(7, QStringLiteral("BRAVO"), QStringLiteral("Ana"));
    agregarFila(QStringLiteral("familia"), {"familia"}, {7});
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                {5, "LÓPEZ", "Juan", "LÓPEZ Juan | Legajo: 5"});
    agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion"}, {"Secundaria", "S"});
    agregarFila(QStringLiteral("autoridades"), {"nombreyape", "sexo", "cargo", "extconstancias"},
                {"Marta Ruiz", "Femenino", "Directora", "Secretaria del Nivel Secundario"});
}

// Rebuilt on every call; the data functions and the tests both index it, so its order must not
// change. Each query returns one column x, joining all rows with ", ". For example, Alumnos Nuevo
// with "pérez" typed expects "BRAVO Ana, PÉREZ Lucía" after Yes.
QList<Caso> casos()
{
    const QString alumnos = QStringLiteral("select group_concat(apellido || ' ' || nombres, ', ') as x from alumnos");
    const QString docentes = QStringLiteral("select group_concat(apellido || ' ' || nombres, ', ') as x from docentes");
    const QString secciones = QStringLiteral("select group_concat(nombreseccion, ', ') as x from secciones");
    const QString autoridades = QStringLiteral("select group_concat(nombreyape, ', ') as x from autoridades");
    const QString libros = QStringLiteral(
        "select group_concat(NombreLibro, ', ') as x from (select distinct LF, NombreLibro from firmas order by LF)");
    return {
        {"Alumnos, Nuevo", "Alumnos", "BtonCerrar", false,
         [] { return conClic(abrir("Alumnos"), "Nuevo"); },
         {{"ComboCurso", "Primero A"}, {"Apellido", "pérez"}, {"Nombres", "Lucía"}}, "el legajo del alumno", alumnos,
         "BRAVO Ana", "BRAVO Ana, PÉREZ Lucía"},
        {"Alumnos, Modificar", "Alumnos", "BtonCerrar", false,
         [] { return conClic(alumnoCargado(), "Modificar"); },
         {{"Nombres", "Ana María"}}, "el legajo del alumno", alumnos, "BRAVO Ana", "BRAVO Ana María"},
        {"FrmDocentes, Nuevo", "FrmDocentes", "BtonCerrar", false,
         [] { return conClic(abrir("FrmDocentes"), "Toolbar2(1)"); },
         {{"Apellido", "GÓMEZ"}, {"Nombres", "Rosa"}}, "el legajo del docente", docentes, "LÓPEZ Juan",
         "LÓPEZ Juan, GÓMEZ Rosa"},
        {"FrmDocentes, Modificar", "FrmDocentes", "BtonCerrar", false,
         [] { return conClic(docenteCargado(), "Toolbar2(2)"); },
         {{"Nombres", "Juan Carlos"}}, "el legajo del docente", docentes, "LÓPEZ Juan", "LÓPEZ Juan Carlos"},
        {"Familia", "Familia", "Cancela", true,
         [] {
             // Command1 on a loaded student opens the Familia screen, which is then activated so
             // the keys typed reach it.
             clic(alumnoCargado(), "Command1");
             QWidget* f = pantalla("Familia");
             activar(f);
             return f;
         },
         {{"ApellidoPad", "BRAVO"}, {"NombresPad", "Luis"}}, "la familia del alumno",
         "select group_concat(apellidopadre || ' ' || nombrespadre) as x from familia", "", "BRAVO Luis"},
        {"Institucion, Nueva", "Institucion", "BtonCerrar", false,
         [] { return conClic(abrir("Institucion"), "BtonNuevaSecc"); },
         {{"TextCodSecc", "T"}, {"TextNomSecc", "Técnica"}}, "la sección", secciones, "Secundaria",
         "Secundaria, Técnica"},
        {"Institucion, Modificar", "Institucion", "BtonCerrar", false,
         [] { return conClic(abrir("Institucion"), "BtonModifSecc"); },
         {{"TextNomSecc", "Secundaria Orientada"}}, "la sección", secciones, "Secundaria", "Secundaria Orientada"},
        {"Autoridades, Nueva", "Autoridades", "BtonCerrar", false,
         [] { return conClic(abrir("Autoridades"), "BtonNuevaSecc"); },
         {{"Combo1", "Femenino"}, {"Combo2", "Secretaria"}, {"TextNomSecc", "Rosa Díaz"}}, "el registro",
         autoridades, "Marta Ruiz", "Marta Ruiz, Rosa Díaz"},
        {"Cursos, Modificar", "Cursos", "btonCerrar", false, [] { return conClic(abrir("Cursos"), "Toolbar2(2)"); },
         {{"DescripCurso", "Primero A Tarde"}}, "el curso",
         "select group_concat(descrip, ', ') as x from cursos", "Primero A", "Primero A Tarde"},
        {"Cursos, asignar materias", "Cursos", "btonCerrar", false,
         [] { return conClic(abrir("Cursos"), "Toolbar2(5)"); },
         {{"Doc1", "Prof. Díaz"}}, "la asignación de materias",
         "select docente as x from asignamat where ordenmat = 1", "", "Prof. Díaz"},
        {"Cursos, asignatura nueva", "Cursos", "btonCerrar", false,
         [] { return conClic(asignaturas(), "Toolbar1(1)"); },
         {{"NomAsignat", "Geografía"}, {"AbrevAsignat", "GEO"}, {"Abrev2Asig", "Geog"}}, "la asignatura",
         "select group_concat(materia, ', ') as x from materias", "", "Geografía"},
        {"Alarma, Nueva", "Alarma", "cmdAceptar", false, [] { return conClic(abrir("Alarma"), "BarraAlarm(1)"); },
         {{"Hora", "10"}, {"Min", "15"}, {"MensAlarm", "Recreo largo"}}, "el Aviso/Alarma",
         "select group_concat(mensaje, ', ') as x from HoraAlarm where mensaje <> ''", "", "Recreo largo"},
        {"Autoridades, Modificar", "Autoridades", "BtonCerrar", false,
         [] { return conClic(abrir("Autoridades"), "BtonModifSecc"); },
         {{"TextNomSecc", "Marta Ruiz de Paz"}}, "el registro", autoridades, "Marta Ruiz", "Marta Ruiz de Paz"},
        {"Docentes, inasistencia", "Docentes", "cerrarddocente", false,
         [] {
             // An existing absence from "Clínica", which the edit changes to "Hospital Central".
             agregarFila(QStringLiteral("InasistDocente"), {"leg", "ApellidoyN", "Tipo", "desde", "hasta", "emitidopor"},
                         {5, "LÓPEZ Juan", "Enfermedad", QDate(2024, 3, 4), QDate(2024, 3, 5), "Clínica"});
             QWidget* w = abrir("Docentes");
             auto* lista = control<QTreeWidget>(w, QStringLiteral("ListView1"));
             // The first teacher in the list is selected before Menucarga(1).
             lista->setCurrentItem(lista->topLevelItem(0));
             conClic(w, "Menucarga(1)");
             // Out of the teacher's chooser, whose own Esc is told elsewhere.
             enfocar(control(w, QStringLiteral("Text1")));
             return w;
         },
         {{"Text1", "Hospital Central"}}, "la inasistencia",
         "select group_concat(emitidopor, ', ') as x from InasistDocente", "Clínica", "Hospital Central"},
        {"Docentes, tipo nuevo", "Docentes", "cerrarddocente", false,
         [] { return conClic(conClic(abrir("Docentes"), "ActDocente(0)"), "MenuTiposInas(0)"); },
         {{"TextoNuevoTipo", "Licencia"}}, "el tipo de inasistencia",
         "select coalesce(group_concat(causal, ', '), '') as x from tipoinasdoc", "", "Licencia"},
        {"FrmFirmas, libro nuevo", "FrmFirmas", "Command2", false,
         [] {
             // The libros query takes distinct LF and NombreLibro pairs, so a book with several
             // lines is named once.
             libroDeUnaLinea();
             return conClic(abrir("FrmFirmas"), "CmdNuevoL");
         },
         {{"Text1", "Primaria"}}, "el libro de firmas", libros, "Secundaria", "Secundaria, Primaria"},
        {"FrmFirmas, línea", "FrmFirmas", "Command2", false, [] { return conLinea("ModificaDoc"); },
         {{"Text3(2)", "Preceptor"}}, "el docente del libro",
         "select cargo as x from firmas where docente = 'ALBA Ana'", "Prof.", "Preceptor"},
        {"FrmFirmas, licencia", "FrmFirmas", "Command2", false, [] { return conLinea("PasaLicen"); },
         {{"Text3(8)", "Enfermedad"}}, "la licencia",
         "select coalesce(motivo, '') as x from firmas where docente = 'ALBA Ana'", "", "Enfermedad"},
        {"Usuarios, Nuevo", "Usuarios", "Salir", true, [] { return conClic(abrir("Usuarios"), "Nuevo"); },
         {{"Text2", "clave1"}, {"Text3", "clave1"}, {"Text1", "rosa"}}, "el nuevo usuario",
         "select coalesce(group_concat(nombreusuario, ', '), '') as x from Pass", "", "rosa"},
    };
}

// A question asking to save before the screen leaves, prints or shows other
// data, and the value it keeps.
struct PreguntaGuardar {
    // Starts the name of both data rows built from the question.
    QString nombre;
    // The one top-level screen expected visible after the question is dismissed.
    QString pantalla;
    std::function<QWidget*()> editar;     // opens the screen and types the value
    std::function<void(QWidget*)> pedir;  // what brings the question
    // Whole text of the question, the screen's sentence followed by its question.
    QString texto;
    QString grilla;                       // the grid holding the value typed
    QPoint celda;                         // its column and row
    // Text the cell must show before and after the question.
    QString tecleado;
    QString guardado;                     // the value as stored, column x
    QString eleccion;                     // the choice shown, which stays
};

// The grade sheet of 1AS Lengua with an 8 typed for BRAVO Ana in "1° Trim.".
QWidget* notaTecleada()
{
    // Reads back through celda {2, 0} as item(row 0, column 2); the "\n" commits the typed 8 to
    // the cell.
    QWidget* w = abrir(QStringLiteral("Notas"));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
    clicEnCelda(control<QTableWidget>(w, QStringLiteral("MSFlexGrid1")), 0, 2);
    teclear(QStringLiteral("8\n"));
    return w;
}

// The exam dates of Primero A with 5/12 typed as Lengua's December date.
QWidget* fechaTecleada()
{
    // Toolbar1(5) opens the exam dates inside OtrosForm; "5/12" goes to row 0, column 1.
    QWidget* w = conClic(abrir(QStringLiteral("OtrosForm")), QStringLiteral("Toolbar1(5)"));
    elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
    clicEnCelda(control<QTableWidget>(w, QStringLiteral("MSFlexGrid1")), 0, 1);
    teclear(QStringLiteral("5/12\n"));
    return w;
}

QList<PreguntaGuardar> preguntasGuardar()
{
    // Both sentences end in "\r", and each question in the list appends its own "¿DESEA ...?"
    // text.
    const QString notas = QStringLiteral("No se han guardado los cambios en las calificaciones.\r");
    const QString fechas = QStringLiteral("No se han guardado los cambios en las Fechas de Examen.\r");
    // coalesce gives '' when legajo 701 has no grade row, which is the "not stored" value the
    // tests expect.
    const QString nota = QStringLiteral("select coalesce(max(nota1), '') as x from califanual where legajo = 701");
    const QString fecha =
        QStringLiteral("select coalesce(fechadic, '') as x from asignamat where cod = '1AS' and ordenmat = 1");
    // Esc from the grid's cell, where the value was typed.
    const auto cerrar = [](const QString& camino, const QString& boton) {
        // Each factory captures its arguments by value, since the returned lambda runs after this
        // function has returned.
        return [camino, boton](QWidget* w) { cerrarPor(w, camino, boton); };
    };
    const auto elegirEn = [](const QString& combo, const QString& texto) {
        return [combo, texto](QWidget* w) { elegir(w, combo, texto); };
    };
    const auto pulsarBoton = [](const QString& boton) { return [boton](QWidget* w) { clic(w, boton); }; };
    QList<PreguntaGuardar> lista;
    // One grade sheet case and one exam-dates case for each closing path.
    for (const QString& camino : Cierre::Todos) {
        lista << PreguntaGuardar{"Notas, salir, " + camino, "Notas", notaTecleada,
                                 cerrar(camino, "btonCerrar"), notas + "¿DESEA GUARDAR ANTES DE SALIR?",
                                 "MSFlexGrid1", {2, 0}, "8", nota, "Combo3"};
        lista << PreguntaGuardar{"Fechas de examen, salir, " + camino, "OtrosForm", fechaTecleada,
                                 cerrar(camino, "Command1"), fechas + "¿DESEA GUARDAR ANTES DE SALIR?",
                                 "MSFlexGrid1", {1, 0}, "5/12", fecha, "Combo7"};
    }
    // The other questions come from changing course or subject, the Notas menu buttons, the Ctrl+2
    // key and printing permits, each with its own question text.
    lista << PreguntaGuardar{"Notas, otro curso", "Notas", notaTecleada, elegirEn("Combo1", "2BS - Segundo B"),
                             notas + "¿DESEA GUARDAR ANTES DE CAMBIAR DE CURSO?", "MSFlexGrid1", {2, 0}, "8", nota,
                             "Combo1"}
          << PreguntaGuardar{"Notas, otra asignatura", "Notas", notaTecleada, elegirEn("Combo3", "Historia"),
                             notas + "¿DESEA GUARDAR ANTES DE CAMBIAR DE ASIGNATURA?", "MSFlexGrid1", {2, 0}, "8",
                             nota, "Combo3"}
          << PreguntaGuardar{"Fechas de examen, otro curso", "OtrosForm", fechaTecleada,
                             elegirEn("Combo7", "Segundo B"), fechas + "¿DESEA GUARDAR ANTES DE CAMBIAR DE CURSO?",
                             "MSFlexGrid1", {1, 0}, "5/12", fecha, "Combo7"}
          << PreguntaGuardar{"Notas, Notas x Alumno", "Notas", notaTecleada, pulsarBoton("MenuNotas(3)"),
                             notas + "¿DESEA GUARDAR ANTES DE PASAR A NOTAS POR ALUMNO?", "MSFlexGrid1", {2, 0}, "8",
                             nota, "Combo3"}
          << PreguntaGuardar{"Notas, Notas x Alumno por su tecla", "Notas", notaTecleada,
                             [](QWidget*) { pulsar(ctrl(2)); },
                             notas + "¿DESEA GUARDAR ANTES DE PASAR A NOTAS POR ALUMNO?", "MSFlexGrid1", {2, 0}, "8",
                             nota, "Combo3"}
          << PreguntaGuardar{"Notas, Datos Boletín", "Notas", notaTecleada, pulsarBoton("MenuNotas(5)"),
                             notas + "¿DESEA GUARDAR ANTES DE PASAR A DATOS DEL BOLETÍN?", "MSFlexGrid1", {2, 0}, "8",
                             nota, "Combo3"}
          << PreguntaGuardar{"Notas, Impresiones", "Notas", notaTecleada, pulsarBoton("MenuNotas(7)"),
                             notas + "¿DESEA GUARDAR ANTES DE PASAR A IMPRESIONES?", "MSFlexGrid1", {2, 0}, "8",
                             nota, "Combo3"}
          << PreguntaGuardar{"Fechas de examen, imprimir los permisos", "OtrosForm", fechaTecleada,
                             pulsarBoton("PrintFicha"), fechas + "¿DESEA GUARDAR ANTES DE IMPRIMIR?", "MSFlexGrid1",
                             {1, 0}, "5/12", fecha, "Combo7"};
    return lista;
}

// Closing that way asks nothing: the button drops the changes.
bool sinPregunta(const Caso& c, const QString& camino)
{
    // Only the case's own button skips the question, and only when it drops changes; Esc and the
    // title bar still ask, even in Familia and Usuarios.
    return c.botonDescarta && camino == Cierre::Boton;
}

QString guardado(const QString& consulta)
{
    // The first row's first column, or an empty text when the query returns no row.
    return filasConsulta(consulta, {}, {"x"}).value(0).value(0);
}

QString guardado(const Caso& c)
{
    return guardado(c.guardado);
}

QStringList visibles()
{
    // asentar runs first, so that closes and opens still pending are done before the list is
    // taken.
    asentar();
    QStringList nombres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Unnamed windows and Qt's internal "qt_" ones are left out; sorting makes the comparisons
        // ignore creation order.
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            nombres << w->objectName();
    }
    nombres.sort();
    return nombres;
}

}

class PruebasCierre : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row; finDelProgramaConElLegajoDocente turns it off inside its own
    // run.
    void init() { Pantallas::fijarSinEspera(true); }

    // One row per case, closing path and answer, the answer stored as its QMessageBox value.
    void cerrarConCambios_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("camino");
        QTest::addColumn<int>("respuesta");
        const QList<Caso> todos = casos();
        for (int i = 0; i < todos.size(); ++i) {
            for (const QString& camino : Cierre::Todos) {
                for (const auto& [leyenda, respuesta] :
                     {std::pair{"Sí", QMessageBox::Yes}, std::pair{"No", QMessageBox::No},
                      std::pair{"Cancelar", QMessageBox::Cancel},
                      std::pair{"Esc o cierre de la pregunta", QMessageBox::Escape}}) {
                    // For a silent close only the No row is kept, because no question is shown and
                    // its outcome (closed, nothing stored) is the same for any answer.
                    if (sinPregunta(todos[i], camino) && respuesta != QMessageBox::No)
                        continue;
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(todos[i].nombre, camino, QString::fromUtf8(leyenda))))
                        << i << camino << int(respuesta);
                }
            }
        }
    }

    void cerrarConCambios()
    {
        QFETCH(int, caso);
        QFETCH(QString, camino);
        QFETCH(int, respuesta);
        // casos() is rebuilt here, so the index from the data function picks the same case.
        const Caso c = casos().at(caso);
        // A new temporary application per row, with its own data from escuela().
        AppTemporal app;
        escuela();
        QPointer<QWidget> w = c.editar();
        QVERIFY(w);
        for (const Tecleo& t : c.tecleos)
            escribir(w, t.caja, t.texto);
        // The closing path starts from a plain box, so the focus must be in a QLineEdit when the
        // last text has been typed.
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(guardado(c), c.antes);
        // Snapshot of the visible screens, to prove later that a kept screen opened nothing else.
        const QStringList antes = visibles();
        app.mensajes.clear();

        // The queued answer is used by the first question box shown.
        app.respuestas << QMessageBox::StandardButton(respuesta);
        cerrarPor(w, camino, c.boton);
        const bool callado = sinPregunta(c, camino);
        if (callado) {
            QCOMPARE(app.textosMensajes(), QStringList());
        } else {
            QVERIFY(!app.mensajes.isEmpty());
            // The title "Atención..." and the three buttons are checked on the first box only.
            QCOMPARE(app.mensajes.first().texto,
                     QStringLiteral("No se han guardado los cambios en ") + c.cambios + QStringLiteral(".\r")
                         + Pregunta);
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
            QCOMPARE(app.mensajes.first().botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        // Cancel and Escape keep the screen only when a question was actually asked.
        const bool quedarse = respuesta == QMessageBox::Cancel || respuesta == QMessageBox::Escape;
        const bool sigue = quedarse && !callado;
        QCOMPARE(visibles().contains(c.pantalla), sigue);
        if (!sigue)
            QTRY_VERIFY(!w);
        // Only a Yes to a real question stores; e.g. Institucion Nueva with Yes reads "Secundaria,
        // Técnica", otherwise "Secundaria".
        QCOMPARE(guardado(c), respuesta == QMessageBox::Yes && !callado ? c.despues : c.antes);
        if (sigue) {
            // Nothing else opened, and what was typed is still there.
            QCOMPARE(visibles(), antes);
            // The last box typed still holds its text.
            QCOMPARE(control<QLineEdit>(w, c.tecleos.last().caja)->text(), c.tecleos.last().texto);
        }
    }

    // Every question asking to save first, closed by Esc or by its title
    // bar (both answer its escape button, as a real box does) or answered
    // "Cancelar": the screen stays as it was, the value typed in its place
    // and not stored, the choice shown kept, nothing printed.
    void preguntaGuardarSinResponder_data()
    {
        // One row per question and per answer, Escape or Cancel.
        QTest::addColumn<int>("pregunta");
        QTest::addColumn<int>("respuesta");
        const QList<PreguntaGuardar> todas = preguntasGuardar();
        for (int i = 0; i < todas.size(); ++i) {
            for (const auto& [leyenda, respuesta] : {std::pair{"Esc o cierre de la pregunta", QMessageBox::Escape},
                                                     std::pair{"Cancelar", QMessageBox::Cancel}})
                QTest::newRow(qPrintable(todas[i].nombre + QStringLiteral(", ") + QString::fromUtf8(leyenda)))
                    << i << int(respuesta);
        }
    }

    void preguntaGuardarSinResponder()
    {
        QFETCH(int, pregunta);
        QFETCH(int, respuesta);
        const PreguntaGuardar p = preguntasGuardar().at(pregunta);
        AppTemporal app;
        // What the grade sheet and the exam dates show: Lengua and Historia in
        // the first slots of 1AS, and a second course, 2BS.
        escuelaChica();
        segundoCurso();
        QPointer<QWidget> w = p.editar();
        QVERIFY(w);
        auto* grilla = control<QTableWidget>(w, p.grilla);
        // The cell shows the typed value before the question is brought up.
        QCOMPARE(grilla->item(p.celda.y(), p.celda.x())->text(), p.tecleado);
        const QString eleccion = control<QComboBox>(w, p.eleccion)->currentText();
        // Committing the cell did not store anything; only a save would.
        QCOMPARE(guardado(p.guardado), QString());
        app.mensajes.clear();

        app.respuestas << QMessageBox::StandardButton(respuesta);
        p.pedir(w);
        QCOMPARE(app.textosMensajes(), QStringList{p.texto});
        QCOMPARE(app.mensajes.first().botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Only the screen itself is visible: no other screen or print preview opened.
        QCOMPARE(visibles(), QStringList{p.pantalla});
        QVERIFY(w);
        // The course or subject shown stays the one from before, even when the question came from
        // choosing another.
        QCOMPARE(control<QComboBox>(w, p.eleccion)->currentText(), eleccion);
        QCOMPARE(grilla->item(p.celda.y(), p.celda.x())->text(), p.tecleado);
        QCOMPARE(guardado(p.guardado), QString());
    }

    // Yes with a save the screen refuses: its message, and the screen stays
    // with what was typed.
    void siNoSeGuardaQuedaAbierta()
    {
        AppTemporal app;
        escuela();
        // Only the surname is typed, so the save that Yes starts fails for lack of names.
        QPointer<QWidget> w = conClic(abrir("Alumnos"), "Nuevo");
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("pérez"));
        app.mensajes.clear();
        app.respuestas << QMessageBox::Yes;
        cerrarPor(w, Cierre::Esc, QStringLiteral("BtonCerrar"));
        // The question comes first, then the screen's own refusal.
        QCOMPARE(app.textosMensajes(),
                 (QStringList{"No se han guardado los cambios en el legajo del alumno.\r" + Pregunta,
                              "Debe colocar el o los Nombres del Alumno"}));
        QCOMPARE(visibles(), QStringList{"Alumnos"});
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Apellido"))->text(), QStringLiteral("pérez"));
        // The table still has only the student from escuela().
        QCOMPARE(filasTabla(QStringLiteral("alumnos"), {"apellido"}), QList<QStringList>{{"BRAVO"}});
    }

    // "Nuevo" or "Modificar" with nothing typed leaves nothing to ask about.
    void cerrarSinCambios_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("camino");
        const QList<Caso> todos = casos();
        for (int i = 0; i < todos.size(); ++i) {
            for (const QString& camino : Cierre::Todos)
                QTest::newRow(qPrintable(todos[i].nombre + QStringLiteral(", ") + camino)) << i << camino;
        }
    }

    void cerrarSinCambios()
    {
        QFETCH(int, caso);
        QFETCH(QString, camino);
        const Caso c = casos().at(caso);
        AppTemporal app;
        escuela();
        QPointer<QWidget> w = c.editar();
        QVERIFY(w);
        app.mensajes.clear();
        cerrarPor(w, camino, c.boton);
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(visibles().contains(c.pantalla), false);
        QCOMPARE(guardado(c), c.antes);
    }

    // The sections' ways out lead back to the configuration menu only once
    // the screen has closed: after Cancel the user is still there, and a
    // later close by the title bar takes him there.
    void seccionesSinVolverAlMenuTrasCancelar()
    {
        AppTemporal app;
        escuela();
        // A new section with a name typed, closed first by its button and then by the title bar.
        QPointer<QWidget> w = conClic(abrir("Institucion"), "BtonNuevaSecc");
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Técnica"));
        app.respuestas << QMessageBox::Cancel;
        // Cancel keeps Institucion and does not reopen the configuration menu.
        cerrarPor(w, Cierre::Boton, QStringLiteral("BtonCerrar"));
        QCOMPARE(visibles(), QStringList{"Institucion"});
        app.respuestas << QMessageBox::No;
        cerrarPor(w, Cierre::Barra, QStringLiteral("BtonCerrar"));
        // No through the title bar closes without saving, and Configuracion then appears once the
        // close has completed.
        QTRY_COMPARE(visibles(), QStringList{"Configuracion"});
        QCOMPARE(filasTabla(QStringLiteral("secciones"), {"nombreseccion"}), QList<QStringList>{{"Secundaria"}});
    }

    // The teacher file stays open beside the main menu: ending the program,
    // by the frame's title bar or by "Salir del Sistema", asks it first, and
    // Cancel keeps the program running with what was typed.
    void finDelProgramaConElLegajoDocente_data()
    {
        // Two ways to end the program times three answers: six rows, with salida true for "Salir
        // del Sistema".
        QTest::addColumn<bool>("salida");
        QTest::addColumn<int>("respuesta");
        for (const auto& [camino, salida] :
             {std::pair{"barra de título", false}, std::pair{"Salir del Sistema", true}}) {
            for (const auto& [leyenda, respuesta] :
                 {std::pair{"Sí", QMessageBox::Yes}, std::pair{"No", QMessageBox::No},
                  std::pair{"Cancelar", QMessageBox::Cancel}})
                QTest::newRow(qPrintable(QString::fromUtf8(camino) + QStringLiteral(", ") + QString::fromUtf8(leyenda)))
                    << salida << int(respuesta);
        }
    }

    void finDelProgramaConElLegajoDocente()
    {
        QFETCH(bool, salida);
        QFETCH(int, respuesta);
        AppTemporal app;
        escuela();
        Kolmo marco;
        // The main frame must load before the test can go on.
        QVERIFY(marco.cargar());
        marco.show();
        // Cleared for this test only; init sets it again before the next row.
        Pantallas::fijarSinEspera(false);
        // Created through Pantallas::crear and shown by hand, so the teacher file is open beside
        // the frame's menu.
        QPointer<QWidget> w = Pantallas::crear(QStringLiteral("FrmDocentes"));
        w->show();
        activar(w);
        clic(w, QStringLiteral("Toolbar2(1)"));
        escribir(w, QStringLiteral("Apellido"), QStringLiteral("GÓMEZ"));
        escribir(w, QStringLiteral("Nombres"), QStringLiteral("Rosa"));
        app.mensajes.clear();
        app.respuestas << QMessageBox::StandardButton(respuesta);
        if (salida) {
            // The menu's window is activated before its btonSalida is clicked.
            activar(marco.menu()->window());
            QTest::mouseClick(control(marco.menu(), QStringLiteral("btonSalida")), Qt::LeftButton);
        } else {
            cerrarPorLaBarra(&marco);
        }
        QStringList dichos{"No se han guardado los cambios en el legajo del docente.\r" + Pregunta};
        // A Yes adds the screen's save confirmation after the question.
        if (respuesta == QMessageBox::Yes)
            dichos << QStringLiteral("Se ha Guardado/Modificado el Legajo Correctamente");
        QCOMPARE(app.textosMensajes(), dichos);
        const bool sigue = respuesta == QMessageBox::Cancel;
        // terminaciones counts requests to end the program: none after Cancel, one otherwise.
        QCOMPARE(app.terminaciones, sigue ? 0 : 1);
        QCOMPARE(bool(w && w->isVisible()), sigue);
        // The frame stays visible after Cancel, and after "Salir del Sistema" in every case; only
        // the title bar with Yes or No hides it.
        QCOMPARE(marco.isVisible(), sigue || salida);
        // "Salir del Sistema" closed the database on its way out.
        if (!Module1::BaseDatos.isOpen())
            QVERIFY(Module1::BaseDatos.open(RutaBaseAplicacion()));
        // Only a Yes adds GÓMEZ after the existing LÓPEZ.
        const QList<QStringList> docentes = respuesta == QMessageBox::Yes ? QList<QStringList>{{"LÓPEZ"}, {"GÓMEZ"}}
                                                                           : QList<QStringList>{{"LÓPEZ"}};
        QCOMPARE(filasTabla(QStringLiteral("docentes"), {"apellido"}), docentes);
    }
};

KOLMO_TEST_MAIN(PruebasCierre)
#include "tst_cierre.moc"
