/*
 * Lists the edit screens the tests drive, by name. Each Edicion holds the rows to seed, an opener
 * that shows the screen and brings it to an editable record, the edit steps, the save button, and
 * either a query with its columns or its own reader for what the save stored. registro fills the
 * table once through edicion. editar reads each step: a bare name is clicked, "name[row,col]=text"
 * is typed into a grid cell, "a>b=digits" is typed into date box b after Tab from a, and
 * "name=text" is written into a box. The seeding helpers after them are shared with other tests.
 */
#include "support/Ediciones.h"

#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "asistencia/Asistencia.h"
#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"
#include "incentivos/Docentes.h"
#include "institucion/Autoridades.h"
#include "institucion/Cursos.h"
#include "institucion/Institucion.h"
#include "legajosdocentes/FrmDocentes.h"
#include "legajosdocentes/FrmFirmas.h"
#include "notas/Notas.h"
#include "shell/Clave.h"
#include "shell/Usuarios.h"

#include <QComboBox>
#include <QHash>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Shorthand for the program's own connection.
Database& db()
{
    return Module1::BaseDatos;
}

// nombrescompletos is built as "SURNAME Names | Legajo: N", the key the teacher choosers list; for
// legajo 12 it ends in "| Legajo: 12".
void docente(qint64 legajo, const QString& apellido, const QString& nombres)
{
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                {legajo, apellido, nombres,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo)});
}

// A row of a list clicked, as the user picks it.
void clicEnFila(QWidget* w, const QString& lista, int fila)
{
    auto* l = control<QTreeWidget>(w, lista);
    QTreeWidgetItem* item = l->topLevelItem(fila);
    // A missing row fails the test, naming the list.
    QVERIFY2(item, qPrintable(lista));
    // The row is scrolled into view first, so its rectangle lies inside the viewport where the
    // click lands.
    l->scrollToItem(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
    // The click must have made the row current, or the edit button would act on another one.
    QCOMPARE(l->currentItem(), item);
}

// The list's first row clicked, and the button that edits it.
std::function<QWidget*()> modificarPrimera(const std::function<QWidget*()>& abrir, const QString& lista,
                                           const QString& boton)
{
    // The returned opener captures by value and runs only when the test calls it, each time on a
    // new screen.
    return [=] {
        QWidget* w = mostrarEnOficina(abrir());
        clicEnFila(w, lista, 0);
        clic(w, boton);
        return w;
    };
}

// The screen at the office size, then what leads to the loaded row.
std::function<QWidget*()> abrirY(const std::function<QWidget*()>& abrir, const std::function<void(QWidget*)>& cargar)
{
    return [=] {
        QWidget* w = mostrarEnOficina(abrir());
        cargar(w);
        return w;
    };
}

// A course of the sheets and grids, picked in its combo.
void elegirCursoYMateria(QWidget* w, const QString& materia)
{
    // The course combo's text is the code, a dash and the description; an empty subject leaves
    // Combo3 untouched.
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    if (!materia.isEmpty())
        elegir(w, QStringLiteral("Combo3"), materia);
}

QHash<QString, Edicion> registro()
{
    QHash<QString, Edicion> e;
    // Turns each screen's own pointer into QWidget*, so every opener lambda returns the one type
    // std::function<QWidget*()> holds.
    const auto nueva = [](auto* pantalla) { return static_cast<QWidget*>(pantalla); };

    // Reference data of the institution.
    e.insert(QStringLiteral("autoridades"),
             {[] {
                  // One authority, edited through the list's first row; the check reads its name,
                  // post and constancy extension.
                  agregarFila(QStringLiteral("autoridades"),
                              {"nombreyape", "sexo", "cargo", "extconstancias", "exttitulos"},
                              {"PEREZ Juan", "Masculino", "Director", "Secretaría", ""});
              },
              modificarPrimera([nueva] { return nueva(new Autoridades); }, QStringLiteral("ListAutorid"),
                               QStringLiteral("BtonModifSecc")),
              {"TextNomSecc=PÉREZ Juan Carlos"}, QStringLiteral("BtonAgregar"),
              QStringLiteral("select * from autoridades"), {"nombreyape", "cargo", "extconstancias"}});
    e.insert(QStringLiteral("secciones"),
             {[] {
                  // One section, whose first modality is edited; terciario is read beside it.
                  agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "modalidad1", "terciario"},
                              {"Secundaria", "S", "Bachiller", false});
              },
              modificarPrimera([nueva] { return nueva(new Institucion); }, QStringLiteral("ListSecciones"),
                               QStringLiteral("BtonModifSecc")),
              {"TextModalidad1=Bachiller en Economía"}, QStringLiteral("BtonAgrega"),
              QStringLiteral("select * from secciones"), {"nombreseccion", "modalidad1", "terciario"}});
    e.insert(QStringLiteral("periodos"),
             {[] {
                  // The section holds the first term's start and end; the step tabs from the start
                  // box into the end box and types its digits, and inicio2tr is read beside the
                  // two first-term columns.
                  agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "inicio1tr", "fin1tr"},
                              {"Secundaria", "S", "2027-03-01", "2027-05-31"});
              },
              [nueva] {
                  QWidget* w = mostrarEnOficina(nueva(new Institucion));
                  clicEnFila(w, QStringLiteral("ListSecciones"), 0);
                  clic(w, QStringLiteral("Periodos"));
                  // The periods screen is found by name after Periodos is pressed, and returned in
                  // place of the institution window.
                  return pantalla(QStringLiteral("ConfigFechas"));
              },
              {"DTPicker1(0)>DTPicker1(1)=15062027"}, QStringLiteral("Command2"),
              QStringLiteral("select * from secciones"), {"inicio1tr", "fin1tr", "inicio2tr"}});
    e.insert(QStringLiteral("cursos"),
             {[] {
                  agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion"}, {"Secundaria", "S"});
                  // The same course values go into cursos and into its subject row, so the join
                  // can read the course's description and shift next to the copies in asignamat.
                  const QStringList columnas{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "codseccion"};
                  const QVariantList curso{"1AS", 1, "A", "Primero A", "Mañana", "Secundaria", "S"};
                  agregarFila(QStringLiteral("cursos"), columnas, curso);
                  agregarFila(QStringLiteral("asignamat"), columnas + QStringList{"ordenmat", "asignacion"},
                              curso + QVariantList{1, "Lengua"});
              },
              modificarPrimera([nueva] { return nueva(new Cursos); }, QStringLiteral("ListCursos"),
                               QStringLiteral("Toolbar2(2)")),
              {"DescripCurso=Primero A Bachiller"}, QStringLiteral("BtonModifica"),
              QStringLiteral("select c.descrip, c.turno, s.descrip as copia, s.turno as turnocopia, s.asignacion "
                             "from cursos c join asignamat s on s.cod = c.cod"),
              {"descrip", "turno", "copia", "turnocopia", "asignacion"}});
    e.insert(QStringLiteral("asignaturas"),
             {[] {
                  // agregarFila returns the new subject's id, stored as text in idmateria to link
                  // the course's subject row to it.
                  const qint64 id = agregarFila(QStringLiteral("materias"),
                                                {"materia", "tipo", "abrevboletin", "abrevcalif"},
                                                {"Lengua", "Programática", "LENG", "Leng."});
                  agregarFila(QStringLiteral("asignamat"),
                              {"cod", "ordenmat", "asignacion", "abrevboletin", "abrevcalif", "idmateria"},
                              {"1AS", 1, "Lengua", "LENG", "Leng.", QString::number(id)});
              },
              abrirY([nueva] { return nueva(new Cursos); },
                     [](QWidget* w) {
                         // The subjects tab, index 1, is clicked at the centre of its rectangle on
                         // the tab bar, as a user changes tab.
                         auto* pestanias = control<QTabWidget>(w, QStringLiteral("TabStrip1"))->tabBar();
                         QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(1).center());
                         clicEnFila(w, QStringLiteral("ListAsignat"), 0);
                         clic(w, QStringLiteral("Toolbar1(2)"));
                     }),
              {"NomAsignat=Lengua y Literatura"}, QStringLiteral("BtonAgregaAsig"),
              QStringLiteral("select m.materia, m.abrevcalif, s.asignacion, s.abrevcalif as copia from materias m, "
                             "asignamat s"),
              {"materia", "abrevcalif", "asignacion", "copia"}});
    // The institution's boxes are saved as the screen is left.
    e.insert(QStringLiteral("institución"),
             {[] {
                  // UPDATE rather than insert: the institution's data sits in the Licencia table's
                  // existing row.
                  db().exec(QStringLiteral(
                      "UPDATE Licencia SET nombreinstitucion = 'Escuela Normal', calle = 'San Martín', numero = '450', "
                      "localidad = 'Córdoba', reservado5 = '351 4211111'"));
              },
              [nueva] { return mostrarEnOficina(nueva(new Institucion)); }, {"TextLocalidad=Villa Allende"},
              QStringLiteral("BtonCerrar"),
              QStringLiteral("select nombreinstitucion, calle, numero, localidad, reservado5 from Licencia"),
              {"nombreinstitucion", "calle", "numero", "localidad", "reservado5"}});
    // The course's subject grid, from the courses screen.
    e.insert(QStringLiteral("asignaturas del curso"),
             {[] {
                  // Sixteen subject rows, order 1 to 16, for the course's subject grid.
                  const QStringList columnas{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "codseccion"};
                  const QVariantList curso{"1AS", 1, "A", "Primero A", "Mañana", "Secundaria", "S"};
                  agregarFila(QStringLiteral("cursos"), columnas, curso);
                  for (int n = 1; n <= 16; ++n)
                      agregarFila(QStringLiteral("asignamat"), columnas + QStringList{"ordenmat"},
                                  curso + QVariantList{n});
                  // Only the first two rows get a subject and a teacher; the query pairs the first
                  // with the second to check that the edit of one leaves the other as seeded.
                  db().exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Lengua', docente = 'GOMEZ Ana', "
                                           "Bolet = 1 WHERE ordenmat = 1"));
                  db().exec(QStringLiteral("UPDATE asignamat SET asignacion = 'Historia', docente = 'PAZ Luis' "
                                           "WHERE ordenmat = 2"));
              },
              abrirY([nueva] { return nueva(new Cursos); },
                     [](QWidget* w) {
                         clicEnFila(w, QStringLiteral("ListCursos"), 0);
                         clic(w, QStringLiteral("Toolbar2(5)"));
                     }),
              {"Doc1=GÓMEZ Ana María"}, QStringLiteral("GuardaAsig"),
              QStringLiteral("select a.docente, a.Bolet, b.asignacion, b.docente as docente2 from asignamat a, "
                             "asignamat b where a.ordenmat = 1 and b.ordenmat = 2"),
              {"docente", "Bolet", "asignacion", "docente2"}});

    // The bells: "Modifica" on the first line, "Nueva" on the first free one.
    const auto alarmas = [](const QString& boton) {
        // Each bell opener shows a new Alarma screen, clicks the list's first line, and presses
        // the bar button given.
        return modificarPrimera([] { return static_cast<QWidget*>(Pantallas::crear(QStringLiteral("Alarma"))); },
                                QStringLiteral("ListView1"), boton);
    };
    e.insert(QStringLiteral("timbre"),
             {[] {
                  // An UPDATE of the alarm with id 1, which the database already holds.
                  db().exec(QStringLiteral("update HoraAlarm set hora = '8:05', mensaje = 'Entrada', "
                                           "usuario = 'Preceptoría', activo = 1 where id = 1"));
              },
              alarmas(QStringLiteral("BarraAlarm(2)")), {"MensAlarm=Entrada turno mañana"},
              QStringLiteral("cmdAsignar"), QStringLiteral("select * from HoraAlarm where id = 1"),
              {"hora", "mensaje", "usuario", "activo"}});
    // Nothing is seeded; rows with a message, in id order, show where the new bell went and what
    // it holds.
    e.insert(QStringLiteral("timbre nuevo"),
             {[] {}, alarmas(QStringLiteral("BarraAlarm(1)")), {"MensAlarm=Entrada", "Hora=07", "Min=30"},
              QStringLiteral("cmdAsignar"), QStringLiteral("select * from HoraAlarm where mensaje <> '' order by id"),
              {"id", "hora", "mensaje", "usuario", "activo"}});

    // The files, with a student or teacher picked in the chooser.
    e.insert(QStringLiteral("alumno"),
             {alumno100101, abrirY([nueva] { return nueva(new Alumnos); },
                                   [](QWidget* w) {
                                       // The student is picked by the same nomcomp key
                                       // alumno100101 stores, then modify is pressed.
                                       elegirEnLista(w, QStringLiteral("ComboAlumnos"),
                                                     ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
                                       clic(w, QStringLiteral("Modificar"));
                                   }),
              {"Telef=7777-A"}, QStringLiteral("Guardar"),
              QStringLiteral("select * from alumnos where legajo = 100101"), {"calle", "telefono"}});
    e.insert(QStringLiteral("familia"),
             {alumno100101,
              [nueva] {
                  // Command1 on the student's file opens the family screen, found by name and
                  // returned in place of the file.
                  QWidget* ficha = mostrarEnOficina(nueva(new Alumnos));
                  elegirEnLista(ficha, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp("PAZ", "Ana", "1AS"));
                  clic(ficha, QStringLiteral("Command1"));
                  return pantalla(QStringLiteral("Familia"));
              },
              {"TelLAbormadre=4111-0000"}, QStringLiteral("guarda"), QStringLiteral("select * from familia"),
              {"apellidomadre", "tellaboralmadre"}});
    e.insert(QStringLiteral("docente"),
             {[] {
                  // One teacher with a phone and street; the check reads both, so the street shows
                  // whether the save kept the field not edited.
                  agregarFila(QStringLiteral("docentes"),
                              {"legajo", "apellido", "nombres", "telefono", "calle", "nombrescompletos"},
                              {12, "LUNA", "Eva", "4000", "Mitre 1", "LUNA Eva | Legajo: 12"});
              },
              abrirY([nueva] { return nueva(new FrmDocentes); },
                     [](QWidget* w) {
                         elegirEnLista(w, QStringLiteral("ComboDocentes"), QStringLiteral("LUNA Eva | Legajo: 12"));
                         clic(w, QStringLiteral("Toolbar2(2)"));
                     }),
              {"Telef=4111"}, QStringLiteral("Toolbar1(1)"), QStringLiteral("select * from docentes"),
              {"telefono", "calle"}});

    // The staff screens.
    const auto docentes = [nueva] { return nueva(new Docentes); };
    const auto firmas = [nueva] { return nueva(new FrmFirmas); };
    e.insert(QStringLiteral("ausencia"),
             {[] {
                  docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
                  agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"});
                  // One stored absence, reopened from Menucarga(1); the columns read include those
                  // the edit does not touch.
                  agregarFila(QStringLiteral("InasistDocente"),
                              {"leg", "ApellidoyN", "Tipo", "desde", "hasta", "emitidopor", "sinjustificar",
                               "habiles", "observaciones"},
                              {12, "PEREZ Ana", "Enfermedad", QDate(2026, 12, 10), QDate(2026, 12, 14),
                               "Clínica Norte", 0, 3, ""});
              },
              abrirY(docentes, [](QWidget* w) { clic(w, QStringLiteral("Menucarga(1)")); }),
              {"Text2=Se reintegra el lunes"}, QStringLiteral("GuardaInasist(0)"),
              QStringLiteral("select * from InasistDocente"),
              {"leg", "ApellidoyN", "hasta", "emitidopor", "habiles", "observaciones"}});
    e.insert(QStringLiteral("tipo"),
             {[] { agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"}); },
              abrirY(docentes,
                     [](QWidget* w) {
                         // The absence types are reached through ActDocente(0) and the first
                         // type's row, then MenuTiposInas(1).
                         clic(w, QStringLiteral("ActDocente(0)"));
                         clicEnFila(w, QStringLiteral("ListaInasDoc"), 0);
                         clic(w, QStringLiteral("MenuTiposInas(1)"));
                     }),
              {"TextoNuevoTipo=Enfermedad común"}, QStringLiteral("MenuModifTipo(0)"),
              QStringLiteral("select * from tipoinasdoc"), {"causal"}});
    e.insert(QStringLiteral("incentivo"),
             {[] {
                  agregarFila(QStringLiteral("docentealiq"),
                              {"legajo", "apellido", "nombres", "nombrescompletos", "monto"},
                              {12, "PEREZ", "Ana", "PEREZ Ana | Legajo: 12", 1500});
              },
              abrirY(docentes,
                     [](QWidget* w) {
                         // ActDocente(2) and OpcionIncentivo(0) lead to the incentive list, whose
                         // first row ABMInc(1) opens for editing.
                         clic(w, QStringLiteral("ActDocente(2)"));
                         clic(w, QStringLiteral("OpcionIncentivo(0)"));
                         clicEnFila(w, QStringLiteral("ListIncent(0)"), 0);
                         clic(w, QStringLiteral("ABMInc(1)"));
                     }),
              {"Text5=2000"}, QStringLiteral("Nmont"), QStringLiteral("select * from docentealiq"), {"monto"}});
    e.insert(QStringLiteral("linea"),
             {libroDeFirmas,
              abrirY(firmas,
                     [](QWidget* w) {
                         // Row 1 is the second line of the list.
                         clicEnFila(w, QStringLiteral("ListFirmas"), 1);
                         clic(w, QStringLiteral("ModificaDoc"));
                     }),
              {"Text3(3)=Geografía"}, QStringLiteral("Command5(0)"),
              QStringLiteral("select * from firmas where Legajo < 90000 order by Orden"),
              {"Orden", "docente", "asignatura", "horas", "lun", "mie", "vie"}});
    // The dates are typed by Tab, from the leave kind into the first day and from it into the
    // last, then the motive is written.
    e.insert(QStringLiteral("licencia"),
             {libroDeFirmas,
              abrirY(firmas,
                     [](QWidget* w) {
                         clicEnFila(w, QStringLiteral("ListFirmas"), 1);
                         clic(w, QStringLiteral("PasaLicen"));
                     }),
              {"ComboLincenc>DTPicker1=02122026", "DTPicker1>DTPicker2=04122026", "Text3(8)=Enfermedad"},
              QStringLiteral("ComLic(0)"), QStringLiteral("select * from firmas where Legajo = 12"),
              {"lic", "licCSdesde", "licCShasta", "licSSdesde", "motivo", "cargo"}});
    // The teacher is seeded already on leave; there are no steps, only RestablecerLeg on the first
    // row of the list of teachers on leave.
    e.insert(QStringLiteral("regreso"),
             {[] {
                  libroDeFirmas();
                  db().exec(QStringLiteral("update firmas set lic = 1, motivo = 'Paro' where Legajo = 12"));
              },
              abrirY(firmas, [](QWidget* w) { clicEnFila(w, QStringLiteral("ListObserv"), 0); }), {},
              QStringLiteral("RestablecerLeg"), QStringLiteral("select * from firmas where Legajo = 12"),
              {"lic", "motivo"}});
    // distinct reads the book's name across all its rows, so one value shows every row renamed and
    // more than one shows rows left behind.
    e.insert(QStringLiteral("libro"),
             {libroDeFirmas, abrirY(firmas, [](QWidget* w) { clic(w, QStringLiteral("CmdModifL")); }),
              {"Text1=Ciclo Básico"}, QStringLiteral("CmdGuardarL"),
              QStringLiteral("select distinct NombreLibro from firmas"), {"NombreLibro"}});

    // The grids: grades, report-card figures, exam dates, documents.
    e.insert(QStringLiteral("planilla de notas"),
             {cursoDeCuarenta,
              abrirY([nueva] { return nueva(new Notas); },
                     [](QWidget* w) { elegirCursoYMateria(w, QStringLiteral("Lengua")); }),
              {"MSFlexGrid1[2,2]=8"}, QStringLiteral("BtonGuardar"),
              QStringLiteral("select nota1 from califanual where legajo = 3"), {"nota1"}});
    e.insert(QStringLiteral("datos del boletín"),
             {cursoDeCuarenta,
              abrirY([nueva] { return nueva(new Notas); },
                     [](QWidget* w) {
                         // MenuNotas(5) moves to the report-card figures; only the course is
                         // picked, with no subject, then the first trimester.
                         clic(w, QStringLiteral("MenuNotas(5)"));
                         elegirCursoYMateria(w, QString());
                         elegir(w, QStringLiteral("Combo4"), QStringLiteral("1° Trimestre"));
                     }),
              {"MSFlexGrid2[0,2]=3"}, QStringLiteral("BtonGuardar"),
              QStringLiteral("select Inas1TR from DatosBoletin where Legajo = 1"), {"Inas1TR"}});
    e.insert(QStringLiteral("fechas de examen"),
             {[] {
                  // The course's id, as agregarFila returns it, links each of its sixteen subject
                  // rows through IdCurso.
                  const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
                  for (int orden = 1; orden <= 16; ++orden)
                      agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion"},
                                  {curso, orden, QStringLiteral("Materia %1").arg(orden)});
              },
              abrirY([nueva] { return nueva(new OtrosForm); },
                     [](QWidget* w) {
                         clic(w, QStringLiteral("Toolbar1(5)"));
                         elegir(w, QStringLiteral("Combo7"), QStringLiteral("Primero A"));
                     }),
              {"MSFlexGrid1[0,1]=10/12/2027"}, QStringLiteral("Command2"),
              QStringLiteral("select fechadic from asignamat where ordenmat = 1"), {"fechadic"}});
    e.insert(QStringLiteral("documentación"),
             {cursoDeCuarenta,
              abrirY([] { return Pantallas::crear(QStringLiteral("Listados")); },
                     [](QWidget* w) {
                         // The listing type is the combo's third entry, picked by its own text.
                         elegir(w, QStringLiteral("TipodeListados"),
                                control<QComboBox>(w, QStringLiteral("TipodeListados"))->itemText(2));
                         elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
                     }),
              {"MSFlexGrid1[0,2]=DNI"}, QStringLiteral("Command2"),
              QStringLiteral("select docum1 from alumnos where legajo = 1"), {"docum1"}});

    // The general sheet's name and a user's password.
    e.insert(QStringLiteral("nombre del parte"),
             {parteConDosCursos,
              abrirY([nueva] { return nueva(new Asistencia); },
                     [](QWidget* w) {
                         // MenuAsistencia(2) and sheet "1" in Combo2 show the sheet whose name is
                         // edited; distinct shows whether every row of the sheet took the new
                         // name.
                         clic(w, QStringLiteral("MenuAsistencia(2)"));
                         elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
                     }),
              {"Text1=Turno Noche"}, QStringLiteral("Command2"),
              QStringLiteral("select distinct nombreparte from numpgen"), {"nombreparte"}});
    e.insert(QStringLiteral("contraseña"),
             {[] {
                  // The old password is stored through Clave::cifrar, as the program stores it.
                  db().exec(QStringLiteral("insert into Pass (nombreusuario, contras) values ('Ana', ?)"),
                            {Clave::cifrar(QStringLiteral("vieja"))});
              },
              [] {
                  Pantallas::mostrarModal(new Usuarios);
                  QWidget* w = pantalla(QStringLiteral("Usuarios"));
                  // The old password logs the user in before modify is reached, and the screen is
                  // looked up again after asentar.
                  editar(w, {"Text1=Ana", "Text2=vieja", "Aceptar"});
                  asentar();
                  w = pantalla(QStringLiteral("Usuarios"));
                  clic(w, QStringLiteral("Modifica"));
                  return w;
              },
              {"Text2=nueva", "Text3=nueva"}, QStringLiteral("Aceptar"), QString(), {},
              // The password the stored hash takes.
              [] {
                  // The stored hash is checked against both passwords with Clave::coincide; the
                  // one it matches is reported, or the raw hash when neither matches.
                  const QString hash =
                      filasConsulta(QStringLiteral("select contras from Pass"), {}, {"contras"}).value(0).value(0);
                  for (const QString& clave : {QStringLiteral("vieja"), QStringLiteral("nueva")}) {
                      if (Clave::coincide(hash, clave))
                          return QList<QStringList>{{clave}};
                  }
                  return QList<QStringList>{{hash}};
              }});
    return e;
}

// A date typed after Tab from the box before it, its day selected.
void tipearFecha(QWidget* w, const QString& antes, const QString& fecha, const QString& digitos)
{
    // A date that may be left empty is typed in its box, past its tick.
    const auto caja = [w](const QString& nombre) {
        // A FechaOpcional is replaced by its editor, the box itself, so focus and Tab start from
        // or reach the date text.
        QWidget* c = control(w, nombre);
        auto* opcional = qobject_cast<FechaOpcional*>(c);
        return opcional ? static_cast<QWidget*>(opcional->editor()) : c;
    };
    // Focus on the box before, Tab until the target box has it, then the digits typed into its
    // selected day.
    enfocar(caja(antes));
    tabularHasta(caja(fecha));
    teclear(digitos);
}

}

QList<QStringList> Edicion::guardado() const
{
    // A host with its own reader uses it, and the query is not run.
    return leer ? leer() : filasConsulta(consulta, {}, columnas);
}

Edicion edicion(const QString& nombre)
{
    // Built on first call and kept; each call returns a copy of the entry, and an unknown name
    // ends the run through qFatal.
    static const QHash<QString, Edicion> todas = registro();
    const auto e = todas.constFind(nombre);
    if (e == todas.constEnd())
        qFatal("No hay pantalla de edición \"%s\"", qPrintable(nombre));
    return *e;
}

void editar(QWidget* w, const QStringList& pasos)
{
    // A grid step names the table, then row and column: "MSFlexGrid1[2,2]" gives table
    // MSFlexGrid1, row 2, column 2.
    static const QRegularExpression celda(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]$"));
    for (const QString& paso : pasos) {
        // The name is what lies before the first '='; the text is everything after it, so the text
        // may itself hold '='.
        const QString caja = paso.section(QLatin1Char('='), 0, 0);
        const QString texto = paso.section(QLatin1Char('='), 1);
        const QRegularExpressionMatch enGrilla = celda.match(caja);
        // A step with no '=' is a click on the control named, even when the name matches the grid
        // pattern.
        if (!paso.contains(QLatin1Char('='))) {
            clic(w, caja);
        } else if (enGrilla.hasMatch()) {
            clicEnCelda(control<QTableWidget>(w, enGrilla.captured(1)), enGrilla.captured(2).toInt(),
                        enGrilla.captured(3).toInt());
            // The newline after the text commits the cell.
            teclear(texto + QLatin1Char('\n'));
        } else if (caja.contains(QLatin1Char('>'))) {
            // For "A>B=0102", the box before is A, the date box is B, and "0102" are the digits
            // typed.
            tipearFecha(w, caja.section(QLatin1Char('>'), 0, 0), caja.section(QLatin1Char('>'), 1), texto);
        } else {
            escribir(w, caja, texto);
        }
    }
}

// The student with entry course, street and phone, and its family row linked by familia 1001, so
// both the student file and the family screen have a record.
void alumno100101()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo",
                 "calle", "telefono", "nomcomp"},
                {1001, 1, 100101, "PAZ", "Ana", "Femenino", "1AS", "Primero A", true, "Mitre 10", "4444-0000",
                 ClavesAlumno::nomcomp("PAZ", "Ana", "1AS")});
    agregarFila(QStringLiteral("familia"), {"familia", "apellidomadre", "tellaboralmadre"},
                {1001, "GÓMEZ", "4000-0000"});
}

QString nombreAlumno(int i)
{
    // Zero-padded to two digits: 3 gives "ALUMNO03", 40 gives "ALUMNO40".
    return QStringLiteral("ALUMNO%1").arg(i, 2, 10, QLatin1Char('0'));
}

// One course with one subject and forty students, legajo 1 to 40, whose nomcomp is built by hand
// in the chooser's spacing. The global active year is set at the end, for screens that read it.
void cursoDeCuarenta()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    const qint64 lengua = agregarFila(QStringLiteral("materias"), {"materia"}, {"Lengua"});
    agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria"},
                {"1AS", 1, "Lengua", QString::number(lengua)});
    for (int i = 1; i <= 40; ++i)
        agregarFila(QStringLiteral("alumnos"),
                    {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                    {i, nombreAlumno(i), "Ana", "Femenino", "1AS", "Primero A", true,
                     nombreAlumno(i) + QStringLiteral(" Ana   |   1AS")});
    Module1::AnioActivoSistema = 2024;
}

void libroDeFirmas()
{
    // The row with Legajo 99999 goes in first, then three teacher lines in order 1 to 3; list row
    // 1, picked by several hosts, is the second of these.
    agregarFila(QStringLiteral("firmas"), {"LF", "NombreLibro", "Legajo", "lic"}, {1, "Secundaria", 99999, false});
    const QStringList columnas{"LF",    "NombreLibro", "Legajo", "Orden", "docente", "cargo", "asignatura",
                               "horas", "lic",         "lun",    "mar",   "mie",     "jue",   "vie",
                               "sab"};
    agregarFila(QStringLiteral("firmas"), columnas,
                {1, "Secundaria", 10, 1, "ACOSTA Luz", "Prof.", "Lengua", "4", false, true, true, false, false, false,
                 false});
    agregarFila(QStringLiteral("firmas"), columnas,
                {1, "Secundaria", 12, 2, "PEREZ Ana", "Prof.", "Historia", "20", false, true, true, true, true, false,
                 false});
    agregarFila(QStringLiteral("firmas"), columnas,
                {1, "Secundaria", 14, 3, "SOSA Juan", "Prof.", "Física", "6", false, false, false, true, true, false,
                 false});
}

void parteConDosCursos()
{
    // The sheet's own row, with no course, then one row per course linked by its id.
    agregarFila(QStringLiteral("numpgen"), {"num", "tituloparte", "nombreparte"},
                {1, "Parte General número: 1", "Turno Mañana"});
    for (int k = 1; k <= 2; ++k) {
        // For k = 2 this gives code "2AS", description "Curso 2AS" and order 2.
        const QString cod = QStringLiteral("%1AS").arg(k);
        const qint64 id = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {cod, "Curso " + cod});
        agregarFila(QStringLiteral("numpgen"),
                    {"num", "tituloparte", "idCurso", "codcurso", "DescCurso", "orden", "nombreparte"},
                    {1, "Parte General número: 1", id, cod, "Curso " + cod, k, "Turno Mañana"});
    }
}
