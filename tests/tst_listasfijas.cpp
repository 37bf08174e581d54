/*
 * Checks how each fixed-list box across the program takes typed text when its screen saves. Each
 * case name in listas() keys a Lista of three steps: escuela seeds the database, guardar opens the
 * screen and reaches the box as tecleado says (through entrarEn) before pressing the screen's
 * action button, and guardado reads back what was stored plus what the box shows. listas compares
 * that result, the last message shown, and, on a refusal, where the focus ends up. The other tests
 * check that no registered screen's editable combo inserts typed text or has a completer, that
 * typing plus Enter leaves a list unchanged, and that Alt+Down opens the section list at the
 * course's own section.
 */
#include "support/Anfitriones.h"
#include "support/EscuelaChica.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/Pantalla.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

// Every box whose list is a fixed set of texts the program stores or looks
// up by text, typed into and saved with its screen's own button: a text that
// names an entry, case and accents aside, is taken as that entry's own text;
// one that names none is refused naming the box, with the focus back in it
// and nothing written; a box passed through without typing changes nothing.
namespace {

// How the box is reached when nothing is typed into it, and a pick from its
// list; any other text is typed over the box's own, and confirmed with Enter
// when it ends in "⏎".
const QString PasoConClic = QStringLiteral("<clic>");
const QString PasoConTab = QStringLiteral("<Tab>");
const QString PasoConEnter = QStringLiteral("<Enter>");
const QString DeLaLista = QStringLiteral("lista:");
// The character the data rows end with, as in "Gripe⏎"; entrarEn chops it off before typing and
// presses Return.
const QChar Enter(0x23CE);

// The markers are tested before plain text, so "<Tab>" or "lista:…" is never typed literally. For
// example, "lista:Técnica" picks "Técnica" with elegir, while "<Tab>" tabs up to the box and then
// out of it without typing.
void entrarEn(QWidget* w, const QString& caja, const QString& tecleado)
{
    QWidget* c = control(w, caja);
    if (tecleado == PasoConClic) {
        enfocar(c);
    } else if (tecleado == PasoConTab) {
        tabularHasta(c);
        pulsar(Qt::Key_Tab);
    } else if (tecleado == PasoConEnter) {
        enfocar(c);
        pulsar(Qt::Key_Return);
    } else if (tecleado.startsWith(DeLaLista)) {
        elegir(w, caja, tecleado.mid(DeLaLista.size()));
    } else if (tecleado.endsWith(Enter)) {
        escribir(w, caja, tecleado.chopped(1));
        pulsar(Qt::Key_Return);
    } else {
        escribir(w, caja, tecleado);
    }
}

// One screen's case: the three steps listas runs in order.
struct Lista {
    // Seeds the tables the screen reads.
    std::function<void()> escuela;
    // Opens the screen, reaches the box as told and saves; the window.
    std::function<QWidget*(const QString& caja, const QString& tecleado)> guardar;
    // What is stored, and what the screen shows of it.
    std::function<QStringList(QWidget* w)> guardado;
};

// Sections: Secundaria with two modalities, Técnica sharing one of them,
// Primaria with none; course 1AS of Secundaria, Bachiller, with its slots.
void secciones()
{
    const QStringList columnas{"nombreseccion", "codseccion", "modalidad1", "modalidad2", "modalidad3"};
    agregarFila(QStringLiteral("secciones"), columnas, {"Secundaria", "S", "Bachiller", QStringLiteral("Técnica"), ""});
    agregarFila(QStringLiteral("secciones"), columnas,
                {QStringLiteral("Técnica"), "T", QStringLiteral("Electromecánica"), "Bachiller", ""});
    agregarFila(QStringLiteral("secciones"), columnas, {"Primaria", "P", "", "", ""});
    const QStringList curso{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "modalidad", "codseccion"};
    const QVariantList valores{"1AS", "1", "A", "Primero A", QStringLiteral("Mañana"), "Secundaria", "Bachiller", "S"};
    // The course's id, stored in each slot's IdCurso.
    const qint64 id = agregarFila(QStringLiteral("cursos"), curso, valores);
    // Sixteen slots copy the course's fields, so cursosGuardados reports 16 only while every slot
    // still matches the course after a save, as in "1AS|Secundaria|Bachiller|16".
    for (int n = 1; n <= 16; ++n)
        agregarFila(QStringLiteral("asignamat"), curso + QStringList{"ordenmat", "IdCurso"},
                    valores + QVariantList{n, id});
}

void seccionesSinModalidad()
{
    secciones();
    // Both tables are cleared together, so the slots still match and the count stays 16:
    // "1AS|Secundaria||16".
    Module1::BaseDatos.exec(QStringLiteral("update cursos set modalidad = ''"));
    Module1::BaseDatos.exec(QStringLiteral("update asignamat set modalidad = ''"));
}

// Each course with the count of its slots that carry its section and modality.
QStringList cursosGuardados(QWidget*)
{
    // A course saved without its slots following would show a count below 16.
    return filasUnidas(QStringLiteral(
        "select c.cod, c.nombreseccion, c.modalidad, (select count(*) from asignamat a where a.IdCurso = c.id and "
        "a.cod = c.cod and a.nombreseccion = c.nombreseccion and a.modalidad = c.modalidad) from cursos c "
        "order by c.id"));
}

// The path of the "Modificar" cases: the existing 1AS is loaded through Toolbar2(2), the box is
// entered, and BtonModifica saves.
QWidget* cursoModificado(const QString& caja, const QString& tecleado)
{
    QWidget* w = abrir(QStringLiteral("Cursos"));
    clicConMouse(w, QStringLiteral("Toolbar2(2)"));
    entrarEn(w, caja, tecleado);
    clicConMouse(w, QStringLiteral("BtonModifica"));
    return w;
}

// The "Nuevo" cases. Year 7, letter A and section Secundaria give the new course the code 7AS,
// expected as "7AS|Secundaria|…|16" after the seeded 1AS.
QWidget* cursoNuevo(const QString& caja, const QString& tecleado)
{
    QWidget* w = abrir(QStringLiteral("Cursos"));
    clicConMouse(w, QStringLiteral("Toolbar2(1)"));
    escribir(w, QStringLiteral("ComboAnio"), QStringLiteral("7"));
    escribir(w, QStringLiteral("ComboIdent"), QStringLiteral("A"));
    escribir(w, QStringLiteral("DescripCurso"), QStringLiteral("Séptimo A"));
    escribir(w, QStringLiteral("ComboSeccion"), QStringLiteral("Secundaria"));
    entrarEn(w, caja, tecleado);
    clicConMouse(w, QStringLiteral("BtonModifica"));
    return w;
}

// ALBA Ana of book 1 sent on leave from the 2nd to the 4th of December 2026.
QWidget* licencia(const QString& caja, const QString& tecleado)
{
    // Seeds the book here, which is why its entry in listas() has an empty seed step.
    libroDeUnaLinea();
    QWidget* w = abrir(QStringLiteral("FrmFirmas"));
    auto* nomina = control<QTreeWidget>(w, QStringLiteral("ListFirmas"));
    // The first teacher of the list is the one sent on leave.
    nomina->setCurrentItem(nomina->topLevelItem(0));
    clicConMouse(w, QStringLiteral("PasaLicen"));
    control<CajaFecha>(w, QStringLiteral("DTPicker1"))->setDate(QDate(2026, 12, 2));
    control<CajaFecha>(w, QStringLiteral("DTPicker2"))->setDate(QDate(2026, 12, 4));
    escribir(w, QStringLiteral("Text3(8)"), QStringLiteral("Enfermedad"));
    entrarEn(w, caja, tecleado);
    // ComLic(0) saves the leave.
    clicConMouse(w, QStringLiteral("ComLic(0)"));
    return w;
}

QStringList licenciaGuardada(QWidget* w)
{
    // The leave flag, then the paid pair of dates and the unpaid pair: a paid leave reads
    // "1|2026-12-02|2026-12-04||" and a refused one "0||||".
    return filasUnidas(QStringLiteral("select lic, licCSdesde, licCShasta, licSSdesde, licSShasta from firmas "
                                "where docente = 'ALBA Ana'"))
           << QStringLiteral("caja: ") + control<QComboBox>(w, QStringLiteral("ComboLincenc"))->currentText();
}

// Course 1AS with three active students; the extra type Computación.
void asistencia()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
    // nomcomp is built as "APELLIDO Ana   |   1AS", the exact text the absence dialog is later
    // typed with.
    for (const auto& [legajo, apellido] : {std::pair{201, "PAZ"}, std::pair{202, "LOPEZ"}, std::pair{203, "RUIZ"}})
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo", "nomcomp"},
                    {legajo, QString::fromUtf8(apellido), "Ana", "1AS", true,
                     QString::fromUtf8(apellido) + QStringLiteral(" Ana   |   1AS")});
    // The extra type is stored under code 3, which the expected "201|Computación|3" shows written
    // as codtipo.
    agregarFila(QStringLiteral("tipoasistencia"), {"cod", "nombre"}, {3, QStringLiteral("Computación")});
}

// PAZ Ana added as absent under the type the box names.
QWidget* ausente(const QString& caja, const QString& tecleado)
{
    QWidget* w = abrir(QStringLiteral("Asistencia"));
    // The date and course are set before the type box, so the sheet lists the three students.
    control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(QDate(2024, 3, 4));
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    entrarEn(w, caja, tecleado);
    clicConMouse(w, QStringLiteral("Limpiar"));
    // The dialog is optional: a refused type may leave it closed, and then nobody is added.
    if (QWidget* dialogo = pantalla(QStringLiteral("AlumAusent"))) {
        escribir(dialogo, QStringLiteral("Ausente"), QStringLiteral("PAZ Ana   |   1AS"));
        clicConMouse(dialogo, QStringLiteral("Agregar"));
    }
    return w;
}

// The absences stored, and the counts the sheet shows of the type in the box.
QStringList ausenciasGuardadas(QWidget* w)
{
    QStringList cuentas;
    // Total, absent and present counts; one absence added gives "3|1|2", none "3|0|3".
    for (const char* caja : {"TOTAL", "EstadAus", "Presentes"})
        cuentas << control<QLineEdit>(w, QLatin1String(caja))->text();
    return filasUnidas(QStringLiteral("select legajo, tipo, codtipo from asistencia order by id"))
           << QStringLiteral("%1: %2").arg(control<QComboBox>(w, QStringLiteral("ListaTipoAsist"))->currentText(),
                                           cuentas.join(QLatin1Char('|')));
}

// An exam sheet of Matemática for course 1° Año A, and its student LOPEZ Ana.
void acta()
{
    const QString curso = QStringLiteral("1° Año A");
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", curso});
    agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Matemática")});
    // idmateria is text "1", the same value actaNoRegular stores in actasv.
    agregarFila(QStringLiteral("asignamat"), {"descrip", "ordenmat", "asignacion", "idmateria"},
                {curso, 1, QStringLiteral("Matemática"), QStringLiteral("1")});
    agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "DescripCurso", "activo", "nomcomp"},
                {1201, "LOPEZ", "Ana", "1A", curso, true, QStringLiteral("LOPEZ Ana   |   1A")});
}

// The exam-record panel showing the sheet of Matemática in December, of the
// condition the box names.
QWidget* hojaDeActa(const QString& caja, const QString& tecleado)
{
    QWidget* w = abrir(QStringLiteral("OtrosForm"));
    // Toolbar1(2) opens the panel whose boxes the acta cases work on.
    clicConMouse(w, QStringLiteral("Toolbar1(2)"));
    // The condition comes first, and Tab goes on to the sheet's other boxes:
    // one taken from the list sets them anew.
    entrarEn(w, caja, tecleado);
    pulsar(Qt::Key_Tab);
    // The course, subject and month are picked only after the condition box, since picking a
    // condition resets them.
    elegir(w, QStringLiteral("Combo3"), QStringLiteral("1° Año A"));
    elegir(w, QStringLiteral("Combo5"), QStringLiteral("Matemática"));
    elegir(w, QStringLiteral("Combo6"), QStringLiteral("Diciembre"));
    return w;
}

// LOPEZ Ana added to the sheet of the condition the box names.
QWidget* alumnoAlActa(const QString& caja, const QString& tecleado)
{
    QWidget* w = hojaDeActa(caja, tecleado);
    clicConMouse(w, QStringLiteral("AgregaAlum"));
    // The picker may stay closed after a refused condition, leaving the sheet empty.
    if (QWidget* elegidor = pantalla(QStringLiteral("BuscaAlum"))) {
        escribir(elegidor, QStringLiteral("Ausente"), QStringLiteral("LOPEZ Ana   |   1A"));
        clicConMouse(elegidor, QStringLiteral("Agregar"));
    }
    return w;
}

QStringList actaGuardada(QWidget* w)
{
    // Rows in insertion order, then the condition the box ends up showing.
    return filasUnidas(QStringLiteral("select legajo, condicion from actasv order by rowid"))
           << QStringLiteral("caja: ") + control<QComboBox>(w, QStringLiteral("Combo9"))->currentText();
}

// The sheet of Matemática holds LOPEZ Ana as a student not regular.
void actaNoRegular()
{
    acta();
    // The stored condition "No Regular" is what the printed record has to show for LOPEZ Ana.
    agregarFila(QStringLiteral("actasv"), {"legajo", "nomcompl", "idmateria", "asignatura", "condicion", "DescCurso"},
                {1201, QStringLiteral("LOPEZ Ana"), QStringLiteral("1"), QStringLiteral("Matemática"),
                 QStringLiteral("No Regular"), QStringLiteral("1° Año A")});
}

// The sheet of the condition the box names, printed; the report closed.
QWidget* actaImpresa(const QString& caja, const QString& tecleado)
{
    QWidget* w = hojaDeActa(caja, tecleado);
    clicConMouse(w, QStringLiteral("ImprimeActa"));
    // The report window, if one opened, is closed so the next case starts clean.
    if (QWidget* reporte = pantalla(QStringLiteral("frmReporte")))
        reporte->close();
    return w;
}

// What the record printed says of each student.
QStringList actaImpresaGuardada(QWidget* w)
{
    QStringList filas;
    // The printed rows live in the separate print database.
    Recordset rs(Module1::BaseImpresion);
    rs.openQuery(QStringLiteral("select ApellidoYNombre, Condicion from impracta order by id"));
    for (; !rs.eof(); rs.moveNext())
        filas << rs.field(0).toText() + QLatin1Char('|') + rs.field(1).toText();
    return filas << QStringLiteral("caja: ") + control<QComboBox>(w, QStringLiteral("Combo9"))->currentText();
}

// ROCA Eva of 5° Año, whom the diplomas are for.
void diplomas()
{
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "dni", "curso", "DescripCurso", "activo", "fnacimiento", "nomcomp"},
                {501, "ROCA", "Eva", "40500500", "5A", QStringLiteral("5° Año"), true, QDate(2007, 1, 2),
                 QStringLiteral("ROCA Eva   |   5A")});
}

// What each print of the diploma wrote, as it was printed.
QStringList impresos;

// The diploma of the kind the box names, for ROCA Eva picked with "Alumno":
// its front printed and, where the kind shows it, its back; each report
// closed.
QWidget* diploma(const QString& caja, const QString& tecleado)
{
    impresos.clear();
    QWidget* w = abrir(QStringLiteral("OtrosForm"));
    clicConMouse(w, QStringLiteral("Toolbar1(4)"));
    entrarEn(w, caja, tecleado);
    clicConMouse(w, QStringLiteral("Command6"));
    if (QWidget* elegidor = pantalla(QStringLiteral("BuscaAlum"))) {
        escribir(elegidor, QStringLiteral("Ausente"), QStringLiteral("ROCA Eva   |   5A"));
        clicConMouse(elegidor, QStringLiteral("Agregar"));
    }
    // Each print button is pressed only while visible. Only the vocational kind shows "Reverso",
    // giving the second "DiploFP2" line.
    for (const char* boton : {"Command7", "Reverso"}) {
        if (!control(w, QLatin1String(boton))->isVisible())
            continue;
        clicConMouse(w, QLatin1String(boton));
        if (QWidget* reporte = pantalla(QStringLiteral("frmReporte"))) {
            Recordset rs(Module1::BaseImpresion);
            rs.openTable(QStringLiteral("reptit"));
            // Each line starts with TipoReporte as read after the print, such as "Diplo" or
            // "DiploFP", followed by three of the report's fields.
            QStringList datos{TipoReporte};
            for (const char* columna : {"Dato1", "Dato3", "Dato6"})
                datos << rs.field(QLatin1String(columna)).toText();
            impresos << datos.join(QLatin1Char('|'));
            reporte->close();
        }
    }
    return w;
}

QStringList diplomaImpreso(QWidget* w)
{
    // Appends the box's text to the lines diploma collected for this case.
    return impresos << QStringLiteral("caja: ") + control<QComboBox>(w, QStringLiteral("Combo10"))->currentText();
}

const QHash<QString, Lista>& listas()
{
    // Built once; the keys are the "caso" values the data rows name.
    static const QHash<QString, Lista> todas{
        {QStringLiteral("Cursos, Modificar"), {secciones, cursoModificado, cursosGuardados}},
        {QStringLiteral("Cursos, Nuevo"), {secciones, cursoNuevo, cursosGuardados}},
        {QStringLiteral("Cursos sin modalidad, Modificar"), {seccionesSinModalidad, cursoModificado, cursosGuardados}},
        {QStringLiteral("Libro de Firmas, licencia"), {[] {}, licencia, licenciaGuardada}},
        {QStringLiteral("Asistencia, Agregar Ausentes"), {asistencia, ausente, ausenciasGuardadas}},
        {QStringLiteral("Otros Formularios, Agregar Alumno al acta"), {acta, alumnoAlActa, actaGuardada}},
        {QStringLiteral("Otros Formularios, Imprimir Acta"), {actaNoRegular, actaImpresa, actaImpresaGuardada}},
        {QStringLiteral("Otros Formularios, Diplomas"), {diplomas, diploma, diplomaImpreso}},
    };
    return todas;
}

const QString CursoAgregado = QStringLiteral("Se ha agregado el nuevo curso con éxito");
const QString CursoModificado = QStringLiteral("Se ha modificado el curso con éxito");

QString ninguna(const QString& texto, const QString& caja)
{
    // For example, ninguna("Perito", "Modalidad") is the refusal expected when "Perito" is typed
    // into the modality box.
    return QStringLiteral("No hay ninguna entrada \"%1\" en la lista de \"%2\". Elija una de la lista.").arg(texto, caja);
}

}

class PruebasListasFijas : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test row.
    void init() { Pantallas::fijarSinEspera(true); }

    void listas_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QStringList>("guardado");
        QTest::addColumn<QString>("mensaje");  // the last one shown
        QTest::addColumn<QString>("foco");     // the box a refusal goes back to; empty when saved

        // The rows of one screen's box.
        const auto filasDe = [](const char* caso, const char* caja) {
            return [caso, caja](const char* nombre, const char* tecleado, const QStringList& guardado,
                                const QString& mensaje, const char* foco = "") {
                QTest::addRow("%s, %s: %s", caso, caja, nombre)
                    << QString::fromUtf8(caso) << QString::fromUtf8(caja) << QString::fromUtf8(tecleado) << guardado
                    << mensaje << QString::fromUtf8(foco);
            };
        };

        const QStringList bachiller{QStringLiteral("1AS|Secundaria|Bachiller|16")};
        const QStringList tecnica{QStringLiteral("1AS|Secundaria|Técnica|16")};
        const auto modalidad = filasDe("Cursos, Modificar", "ComboModalid");
        modalidad("exact entry", "Técnica", tecnica, CursoModificado);
        modalidad("other case and accents", "tecnica", tecnica, CursoModificado);
        modalidad("other case", "BACHILLER", bachiller, CursoModificado);
        // Refused: the stored course keeps Bachiller, and the focus goes back to the modality box.
        modalidad("names nothing", "Perito", bachiller, ninguna("Perito", "Modalidad"), "ComboModalid");
        // A blank modality is accepted and stored empty.
        modalidad("blank", "", {QStringLiteral("1AS|Secundaria||16")}, CursoModificado);
        modalidad("passed through with Tab", "<Tab>", bachiller, CursoModificado);

        const auto seccion = filasDe("Cursos, Modificar", "ComboSeccion");
        seccion("clicked into", "<clic>", bachiller, CursoModificado);
        seccion("passed through with Tab", "<Tab>", bachiller, CursoModificado);
        seccion("Enter in it", "<Enter>", bachiller, CursoModificado);
        seccion("its own section picked", "lista:Secundaria", bachiller, CursoModificado);
        seccion("its own section typed", "secundaria", bachiller, CursoModificado);
        // Picking Técnica changes the course code to 1AT while keeping Bachiller, which Técnica
        // also offers.
        seccion("another section offering the modality", "lista:Técnica",
                {QStringLiteral("1AT|Técnica|Bachiller|16")}, CursoModificado);
        // Picking a section with no modalities stores an empty one.
        seccion("a section of no modality picked", "lista:Primaria", {QStringLiteral("1AP|Primaria||16")},
                CursoModificado);
        // Typing the section instead keeps Bachiller, which Primaria does not offer, so the
        // refusal names Bachiller in the modality box and the stored course is unchanged.
        seccion("a section of no modality typed", "primaria", bachiller, ninguna("Bachiller", "Modalidad"),
                "ComboModalid");

        const auto nuevo = filasDe("Cursos, Nuevo", "ComboModalid");
        // The seeded 1AS stays first; the new course comes after it.
        nuevo("other case and accents", "TÉCNICA", bachiller + QStringList{"7AS|Secundaria|Técnica|16"},
              CursoAgregado);
        nuevo("names nothing", "Tecnico", bachiller, ninguna("Tecnico", "Modalidad"), "ComboModalid");
        // A first year of an oriented section has no orientation yet.
        nuevo("blank", "", bachiller + QStringList{"7AS|Secundaria||16"}, CursoAgregado);

        // A course stored with no modality, in a section that has some.
        const QStringList sinModalidad{QStringLiteral("1AS|Secundaria||16")};
        const auto vacia = filasDe("Cursos sin modalidad, Modificar", "ComboModalid");
        vacia("passed through with Tab", "<Tab>", sinModalidad, CursoModificado);
        vacia("typed", "bachiller", bachiller, CursoModificado);
        const auto suSeccion = filasDe("Cursos sin modalidad, Modificar", "ComboSeccion");
        suSeccion("passed through with Tab", "<Tab>", sinModalidad, CursoModificado);

        const QString conSueldo = QStringLiteral("1|2026-12-02|2026-12-04||");
        // Field order as licenciaGuardada reads it: flag, paid from/to, unpaid from/to.
        const QString sinSueldo = QStringLiteral("1|||2026-12-02|2026-12-04");
        const QString sinLicencia = QStringLiteral("0||||");
        const auto tipoLicencia = filasDe("Libro de Firmas, licencia", "ComboLincenc");
        tipoLicencia("exact entry, paid", "Licencia C/Sueldo", {conSueldo, "caja: Licencia C/Sueldo"}, QString());
        tipoLicencia("exact entry, unpaid", "Licencia S/Sueldo", {sinSueldo, "caja: Licencia S/Sueldo"}, QString());
        tipoLicencia("paid, other case", "licencia c/sueldo", {conSueldo, "caja: Licencia C/Sueldo"}, QString());
        tipoLicencia("unpaid, other case", "LICENCIA S/SUELDO", {sinSueldo, "caja: Licencia S/Sueldo"}, QString());
        // "Licencia" starts both entries but names neither, so it is refused and the box keeps the
        // typed text.
        tipoLicencia("names nothing", "Licencia", {sinLicencia, "caja: Licencia"},
                     ninguna("Licencia", "Tipo de Licencia"), "ComboLincenc");
        tipoLicencia("blank", "", {sinLicencia, "caja: "}, "Debe elegir el tipo de licencia de la lista",
                     "ComboLincenc");
        // Passing through keeps the box's default, the paid leave.
        tipoLicencia("passed through with Tab", "<Tab>", {conSueldo, "caja: Licencia C/Sueldo"}, QString());

        const QString clase = QStringLiteral("201|Clase|1");
        const auto tipoInasistencia = filasDe("Asistencia, Agregar Ausentes", "ListaTipoAsist");
        tipoInasistencia("exact entry", "Clase y Tarde", {clase, "Clase y Tarde: 3|1|2"}, QString());
        tipoInasistencia("other case", "clase y TARDE", {clase, "Clase y Tarde: 3|1|2"}, QString());
        tipoInasistencia("an extra type, no accent", "computacion",
                         {QStringLiteral("201|Computación|3"), "Computación: 3|1|2"}, QString());
        // Refused, so nothing is stored and the counts stay "3|0|3".
        tipoInasistencia("names nothing", "Clase y Tardes", {"Clase y Tardes: 3|0|3"},
                         ninguna("Clase y Tardes", "Tipo de Inasistencia"), "ListaTipoAsist");
        tipoInasistencia("blank", "", {": 3|0|3"}, "Debe elegir el tipo de inasistencia de la lista",
                         "ListaTipoAsist");
        tipoInasistencia("passed through with Tab", "<Tab>", {clase, "Clase y Tarde: 3|1|2"}, QString());
        // Enter after a text that names nothing is refused the same way.
        tipoInasistencia("names nothing, Enter", "Gripe⏎", {"Gripe: 3|0|3"},
                         ninguna("Gripe", "Tipo de Inasistencia"), "ListaTipoAsist");
        tipoInasistencia("an extra type, other case, Enter", "COMPUTACIÓN⏎",
                         {QStringLiteral("201|Computación|3"), "Computación: 3|1|2"}, QString());

        const auto condicion = filasDe("Otros Formularios, Agregar Alumno al acta", "Combo9");
        condicion("exact entry", "Regular (Pendiente)", {"1201|Regular (Pendiente)", "caja: Regular (Pendiente)"},
                  QString());
        condicion("other case", "no regular", {"1201|No Regular", "caja: No Regular"}, QString());
        condicion("names nothing", "Libre", {"caja: Libre"}, ninguna("Libre", "Condición"), "Combo9");
        condicion("blank", "", {"caja: "}, "Debe elegir la condición de la lista", "Combo9");
        // Passing through keeps the default condition "Regular".
        condicion("passed through with Tab", "<Tab>", {"1201|Regular", "caja: Regular"}, QString());

        const auto impresa = filasDe("Otros Formularios, Imprimir Acta", "Combo9");
        impresa("exact entry", "No Regular", {"LOPEZ Ana|No Regular", "caja: No Regular"}, QString());
        impresa("other case", "no regular", {"LOPEZ Ana|No Regular", "caja: No Regular"}, QString());
        impresa("other case, Enter", "no regular⏎", {"LOPEZ Ana|No Regular", "caja: No Regular"}, QString());
        impresa("names nothing", "Libre", {"caja: Libre"}, ninguna("Libre", "Condición"), "Combo9");
        impresa("blank", "", {"caja: "}, "Debe elegir la condición de la lista", "Combo9");

        // The student line of a plain diploma; the vocational front's, and its
        // back's data, as only a vocational pick writes them.
        const QString promedio = QStringLiteral("Diplo|Certificado de Mejor Promedio|ROCA Eva de 5° Año|MEJOR PROMEDIO");
        const QStringList vocacional{
            QStringLiteral("DiploFP|POR TANTO, se le otorga el presente CERTIFICADO DE |Eva Roca|Ceramista Industrial"),
            QStringLiteral("DiploFP2||Roca Eva|2007")};
        const QString terminacion = QStringLiteral("Diplo|Certificado de Terminación de Estudio|ROCA Eva de 5° Año|"
                                                   "Bachiller con Orientación en Economía");
        const auto tipo = filasDe("Otros Formularios, Diplomas", "Combo10");
        tipo("exact entry", "Mejor Promedio", {promedio, "caja: Mejor Promedio"}, QString());
        tipo("other case", "mejor promedio", {promedio, "caja: Mejor Promedio"}, QString());
        tipo("other case, Enter", "MEJOR PROMEDIO⏎", {promedio, "caja: Mejor Promedio"}, QString());
        tipo("picked", "lista:Mejor Promedio", {promedio, "caja: Mejor Promedio"}, QString());
        const QStringList vocacionalEnCaja = vocacional + QStringList{"caja: Formación profesional"};
        tipo("the vocational one, no accent", "formacion profesional", vocacionalEnCaja, QString());
        tipo("the vocational one, no accent, Enter", "FORMACION PROFESIONAL⏎", vocacionalEnCaja, QString());
        // Passing through keeps "Terminación de Estudio", whose kind prints the front only.
        tipo("passed through with Tab", "<Tab>", {terminacion, "caja: Terminación de Estudio"}, QString());
        tipo("names nothing", "Mejor Premio", {"caja: Mejor Premio"},
             ninguna("Mejor Premio", "Diploma o Certificado de"), "Combo10");
        tipo("blank", "", {"caja: "}, "Debe elegir el tipo de diploma o certificado de la lista", "Combo10");
    }

    void listas()
    {
        QFETCH(QString, caso);
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        QFETCH(QStringList, guardado);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        // Qualified because this slot's own name, listas, hides the namespace function.
        const Lista& l = ::listas()[caso];
        AppTemporal app;
        l.escuela();
        QWidget* w = l.guardar(caja, tecleado);
        QVERIFY(w);
        QCOMPARE(l.guardado(w), guardado);
        // value() gives an empty QString when nothing was shown, which matches the rows that
        // expect QString().
        QCOMPARE(app.textosMensajes().value(app.mensajes.size() - 1), mensaje);
        if (foco.isEmpty())
            return;
        QWidget* enfocado = QApplication::focusWidget();
        QWidget* enCaja = control(w, foco);
        // The focus may rest on a child of the box, such as an editable combo's line edit, so any
        // descendant counts; on failure the focused widget's name, or "nada", is printed.
        QVERIFY2(enfocado == enCaja || enCaja->isAncestorOf(enfocado),
                 qPrintable(enfocado ? enfocado->objectName() : "nada"));
    }

    // Every screen's editable boxes are the kit's, none of which adds what is
    // typed to its list.
    void cadaCajaEditableEsDelKit()
    {
        AppTemporal app;
        QStringList aMano;
        for (const QString& nombre : Pantallas::registradas()) {
            // Each screen is deleted as soon as its combos have been checked.
            std::unique_ptr<Pantalla> w(Pantallas::crear(nombre));
            QVERIFY2(w, qPrintable(nombre));
            for (const QComboBox* c : w->findChildren<QComboBox*>()) {
                // An editable combo counts against the check if it inserts with any policy other
                // than NoInsert, or if it has any completer.
                if (c->isEditable() && (c->insertPolicy() != QComboBox::NoInsert || c->completer()))
                    aMano << nombre + QLatin1Char('.') + c->objectName();
            }
        }
        QCOMPARE(aMano, QStringList());
    }

    // A box typed into never takes what is typed into its list, Enter or not.
    void nadaSeAgrega_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("tecleado");
        QTest::newRow("Asistencia, Tipo de Inasistencia") << "Asistencia" << "ListaTipoAsist" << "Gripe";
        QTest::newRow("Configuración de Asistencia, Sección") << "ConfigAsist" << "Combo1" << "Gripe";
        QTest::newRow("Libro de Firmas, Libro N°") << "FrmFirmas" << "Combo1" << "77";
    }

    void nadaSeAgrega()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, caja);
        QFETCH(QString, tecleado);
        AppTemporal app;
        asistencia();
        libroDeUnaLinea();
        // Both seeds run, so whichever screen the row names has data to open on.
        QWidget* w = abrir(pantalla);
        // Asistencia needs its date and course before its type box is filled.
        if (pantalla == QLatin1String("Asistencia")) {
            control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(QDate(2024, 3, 4));
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        }
        auto* combo = control<QComboBox>(w, caja);
        QStringList antes;
        for (int i = 0; i < combo->count(); ++i)
            antes << combo->itemText(i);
        escribir(w, caja, tecleado);
        pulsar(Qt::Key_Return);
        QStringList despues;
        for (int i = 0; i < combo->count(); ++i)
            despues << combo->itemText(i);
        QCOMPARE(despues, antes);
        // The typed text stays in the box and, with Enter, the screen stays open.
        QCOMPARE(combo->currentText(), tecleado);
        QVERIFY(w->isVisible());
    }

    // The section list opened with Alt+Down shows the course's own section
    // highlighted, so Enter there keeps it: a course of the second section.
    void seccionAbiertaEnLaPropia()
    {
        AppTemporal app;
        secciones();
        // The course and its slots move to the second section, Técnica, with code 1AT.
        for (const char* tabla : {"cursos", "asignamat"})
            Module1::BaseDatos.exec(QStringLiteral("update %1 set cod = '1AT', nombreseccion = ?, codseccion = 'T'")
                                        .arg(QLatin1String(tabla)),
                                    {QStringLiteral("Técnica")});
        QWidget* w = abrir(QStringLiteral("Cursos"));
        clicConMouse(w, QStringLiteral("Toolbar2(2)"));
        auto* seccion = control<QComboBox>(w, QStringLiteral("ComboSeccion"));
        enfocar(seccion);
        // The pointer away from where the list opens, where it would highlight its own entry.
        QCursor::setPos(0, 0);
        pulsar(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(seccion->view()->isVisible());
        // The highlighted entry is the course's own section, not the first in the list.
        QCOMPARE(seccion->view()->currentIndex().data().toString(), QStringLiteral("Técnica"));
        pulsar(Qt::Key_Return);
        QTRY_VERIFY(!seccion->view()->isVisible());
        clicConMouse(w, QStringLiteral("BtonModifica"));
        // Enter kept Técnica: the course is saved unchanged, with all 16 slots matching.
        QCOMPARE(cursosGuardados(w), QStringList{QStringLiteral("1AT|Técnica|Bachiller|16")});
        QCOMPARE(app.textosMensajes().value(app.mensajes.size() - 1), CursoModificado);
    }
};

KOLMO_TEST_MAIN(PruebasListasFijas)
#include "tst_listasfijas.moc"
