#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "asistencia/Asistencia.h"
#include "certificados/BuscaAlum.h"
#include "certificados/Constancias.h"
#include "common/Module1.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/Pantalla.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/BuscaDocente.h"
#include "legajosdocentes/FrmDocentes.h"
#include "notas/BusarAl.h"
#include "shell/Clave.h"
#include "shell/Usuarios.h"
#include "support/Ventanas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStyleOption>
#include <QTest>

namespace {

const QDate Dia(2026, 4, 30);

void primeroA()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                {QStringLiteral("1AS"), QStringLiteral("Primero A"), QStringLiteral("Secundaria"),
                 QStringLiteral("S")});
}

// A student of 1AS, also a teacher under the same file number: each
// document number ends in it. The teacher's lookup text is given. One who
// left the school is an inactive student with a leaving date, his grade rows
// those of another course, and a teacher with a leaving date: no list but
// the teachers' shows him.
void persona(qint64 legajo, const QString& apellido, const QString& nombres, const QString& docente,
             bool seFue = false)
{
    const QString nombre = apellido + QLatin1Char(' ') + nombres;
    const QString numero = QString::number(legajo);
    const QVariant egreso = seFue ? QVariant(QDate(2026, 3, 31)) : QVariant();
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "familia", "individuo", "apellido", "nombres", "dni", "sexo", "curso", "DescripCurso",
                 "activo", "fegreso", "nomcomp"},
                {legajo, legajo, 1, apellido, nombres, QStringLiteral("40111") + numero, QStringLiteral("Femenino"),
                 QStringLiteral("1AS"), QStringLiteral("Primero A"), !seFue, egreso,
                 nombre + QStringLiteral("   |   1AS")});
    agregarFila(QStringLiteral("califanual"), {"legajo", "apellido", "nombres", "nomcompl", "curso"},
                {legajo, apellido, nombres, nombre, seFue ? QStringLiteral("2AS") : QStringLiteral("1AS")});
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos", "dni", "fegreso"},
                {legajo, apellido, nombres, docente, QStringLiteral("20333") + numero, egreso});
}

// Three students of 1AS in the lists' order, each also a teacher under the
// same file number.
void escuela()
{
    primeroA();
    const QList<QStringList> personas{{"11", "ABAD", "Luis"}, {"12", "NÚÑEZ", "Ana"}, {"13", "NUÑO", "Pedro"}};
    for (const QStringList& p : personas)
        persona(p[0].toLongLong(), p[1], p[2], p[1] + QLatin1Char(' ') + p[2] + QStringLiteral(" | Legajo: ") + p[0]);
}

// Two students of 1AS of one name, files 21 and 22, each also a teacher of
// one lookup text with the other; an authority to sign certificates. Who of
// them is there, and whether 22 left the school.
enum class Gemelos { Ambos, UnoSeFue, SoloElQueSeFue };

void gemelos(Gemelos quienes = Gemelos::Ambos)
{
    primeroA();
    agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"},
                {QStringLiteral("GIL Luis"), QStringLiteral("Director")});
    if (quienes != Gemelos::SoloElQueSeFue)
        persona(21, QStringLiteral("PEREZ"), QStringLiteral("Juan"), QStringLiteral("PEREZ Juan"));
    persona(22, QStringLiteral("PEREZ"), QStringLiteral("Juan"), QStringLiteral("PEREZ Juan"),
            quienes != Gemelos::Ambos);
}

// The column "v" of the query's rows, as text.
QStringList columna(const QString& consulta)
{
    QStringList valores;
    for (const QStringList& fila : filasConsulta(consulta, {}, {QStringLiteral("v")}))
        valores << fila.at(0);
    return valores;
}

// What a chooser handed back to its opener.
QStringList respondidos;

QString respuestas()
{
    return respondidos.join(QLatin1Char(' '));
}

void responder(const PersonaElegida& persona)
{
    respondidos << QString::number(persona.legajo);
}

void cerrarTodo()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->close();
    }
    asentar();
}

// A chooser as the user meets it: its window, shown by its opener; the box
// first typed into; where a name taken leads the focus; and what its host has
// done with a name so far (the file number it accepted, or the one it shows).
struct Elegidor {
    QPointer<QWidget> ventana;
    QString caja;
    QString siguiente;
    std::function<QString()> hecho;
};

// A dialog its opener builds with what it needs and shows modally.
Elegidor dialogo(QWidget* d, const QString& siguiente, std::function<QString()> hecho = respuestas)
{
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return {d, QStringLiteral("Ausente"), siguiente, std::move(hecho)};
}

// A file screen, which shows the record its chooser names.
Elegidor ficha(QWidget* pantalla, const QString& caja)
{
    QPointer<FichaRegistro> w = qobject_cast<FichaRegistro*>(mostrarEnOficina(pantalla));
    return {w.data(), caja, caja,
            [w] { return w && w->LegajoCargado ? QString::number(w->LegajoCargado) : QString(); }};
}

// The attendance of 1AS on the day, and the button that opens its chooser.
Elegidor asistencia(const QString& boton)
{
    auto* w = mostrarEnOficina(new Asistencia);
    control<QDateEdit>(w, QStringLiteral("FechaParte"))->setDate(Dia);
    auto* cursos = control<QComboBox>(w, QStringLiteral("Combo1"));
    cursos->setCurrentIndex(cursos->findText(QStringLiteral("1AS"), Qt::MatchStartsWith));
    emit cursos->activated(cursos->currentIndex());
    clic(w, boton);
    return {pantalla(QStringLiteral("AlumAusent")), QStringLiteral("Ausente"), QStringLiteral("Agregar"), [] {
                return columna(QStringLiteral("select legajo || ':' || tipo as v from asistencia")).join(' ');
            }};
}

// The certificate screen of that kind, which shows the D.N.I. of the person
// taken.
Elegidor constancia(const QString& tipo)
{
    QPointer<QWidget> w = mostrarEnOficina(new Constancias);
    elegir(w, QStringLiteral("TipoCon"), tipo);
    return {w, QStringLiteral("Ausente"), QStringLiteral("Ausente"),
            [w] { return w ? control<QLineEdit>(w, QStringLiteral("Dato(3)"))->text() : QString(); }};
}

// Every window with a type-ahead box, and what it has done once the person of
// a file number (%1) is taken: a dialog holds it once accepted, and closes; a
// screen shows it.
struct Anfitrion {
    const char* nombre;
    std::function<Elegidor()> abrir;
    QString aceptado;
    QString mostrado;
    // The question leaving asks where the box is part of a form being
    // filled in; a chooser's box alone is no edit.
    QString alSalir = QString();
    // Where the action is about the people the list offers: the refusal of
    // the twin who left (file 22), whom no such list shows.
    QString fueraDeLista = QString();
};

const QString SeFueDelParte = QStringLiteral(
    "\"PEREZ Juan   |   1AS\" no está en la lista del curso 1AS del 30/04/2026: no es alumno/a activo/a. Debe "
    "seleccionar un alumno del listado.");

const QList<Anfitrion>& anfitriones()
{
    static const QList<Anfitrion> lista{
        {"Buscar Docente, libro de firmas",
         [] {
             auto* d = new BuscaDocente;
             QObject::connect(d, &BuscaDocente::elegida, responder);
             return dialogo(d, QStringLiteral("Agregar1"));
         },
         QStringLiteral("%1"), QString()},
        {"Agregar Docente, incentivo",
         [] {
             auto* w = mostrarEnOficina(new Docentes);
             w->mostrarSeccion(2);
             clic(w, QStringLiteral("OpcionIncentivo(0)"));
             escribir(w, QStringLiteral("Text5"), QStringLiteral("1000"));
             clic(w, QStringLiteral("ABMInc(0)"));
             return Elegidor{pantalla(QStringLiteral("BuscaDocente")), QStringLiteral("Ausente"),
                             QStringLiteral("Agregar1"), [] {
                                 return columna(QStringLiteral("select legajo || ':' || monto as v from docentealiq"))
                                     .join(' ');
                             }};
         },
         QStringLiteral("%1:1000"), QString()},
        {"Selecciona Alumno, ausentes", [] { return asistencia(QStringLiteral("Limpiar")); },
         QStringLiteral("%1:Clase"), QString(), QString(), SeFueDelParte},
        {"Selecciona Alumno, tardes", [] { return asistencia(QStringLiteral("ModificaTardes")); },
         QStringLiteral("%1:Tarde"), QString(), QString(), SeFueDelParte},
        {"Selecciona Alumno, diplomas",
         [] {
             auto* d = new BuscaAlum;
             QObject::connect(d, &BuscaAlum::elegida, responder);
             return dialogo(d, QStringLiteral("Agregar"));
         },
         QStringLiteral("%1"), QString()},
        {"Selecciona Alumno, actas",
         [] {
             auto* d = new BuscaAlum(HojaActa{QStringLiteral("Primero A"), QStringLiteral("Matemática"),
                                              QStringLiteral("Regular"), QStringLiteral("7")});
             return dialogo(d, QStringLiteral("Agregar"),
                            [] { return columna(QStringLiteral("select legajo as v from actasv")).join(' '); });
         },
         QStringLiteral("%1"), QString()},
        {"Buscar Alumno, notas",
         [] {
             auto* d = new BusarAl(QStringLiteral("1AS"));
             QObject::connect(d, &BusarAl::elegida, responder);
             return dialogo(d, QStringLiteral("Agregar1"));
         },
         QStringLiteral("%1"), QString(), QString(),
         QStringLiteral("\"PEREZ Juan\" no tiene calificaciones en el curso 1AS: no se puede imprimir su boletín de "
                        "ese curso. Debe seleccionar un alumno del listado.")},
        {"Legajos de Alumnos", [] { return ficha(new Alumnos, QStringLiteral("ComboAlumnos")); }, QString(),
         QStringLiteral("%1")},
        {"Legajos Docentes", [] { return ficha(new FrmDocentes, QStringLiteral("ComboDocentes")); }, QString(),
         QStringLiteral("%1")},
        {"Constancias", [] { return constancia(QStringLiteral("Alumno Regular")); }, QString(),
         QStringLiteral("40111%1"), QString(),
         QStringLiteral("\"PEREZ Juan   |   1AS\" no es alumno/a activo/a: no se le puede extender la Constancia de "
                        "Alumno Regular. Debe seleccionar un alumno del listado.")},
        {"Constancias, docentes", [] { return constancia(QStringLiteral("Constancia de Profesor")); }, QString(),
         QStringLiteral("20333%1")},
        {"Inasistencias docentes",
         [] {
             auto* w = mostrarEnOficina(new Docentes);
             w->mostrarSeccion(1);
             clic(w, QStringLiteral("Menucarga(0)"));
             QPointer<QWidget> docentes = w;
             return Elegidor{docentes, QStringLiteral("Ausente"), QStringLiteral("DTPicker1(0)"), [docentes] {
                                 return docentes ? control<QLineEdit>(docentes, QStringLiteral("L2"))->text()
                                                 : QString();
                             }};
         },
         QString(), QStringLiteral("%1"),
         QStringLiteral("No se han guardado los cambios en la inasistencia.\r¿DESEA GUARDAR ANTES DE SALIR?")},
    };
    return lista;
}

const Anfitrion& anfitrion(const QString& nombre)
{
    return *std::find_if(anfitriones().begin(), anfitriones().end(),
                         [&](const Anfitrion& a) { return nombre == QString::fromUtf8(a.nombre); });
}

// How a host's box names two people of one name: their own text there, the
// box's caption a refusal names, and the button of an action that reads the
// box (none where nothing is loaded to act on).
struct Homonimos {
    QString texto;
    QString leyenda;
    QString accion;
};

Homonimos homonimosEn(const QString& host)
{
    const QString alumno = QStringLiteral("PEREZ Juan   |   1AS");
    const QString docente = QStringLiteral("PEREZ Juan");
    static const QHash<QString, Homonimos> todos{
        {QStringLiteral("Buscar Docente, libro de firmas"), {docente, "Seleccionar Docente", "Agregar1"}},
        {QStringLiteral("Agregar Docente, incentivo"), {docente, "Seleccionar Docente", "Agregar1"}},
        {QStringLiteral("Selecciona Alumno, ausentes"), {alumno, "Alumno/a", "Agregar"}},
        {QStringLiteral("Selecciona Alumno, tardes"), {alumno, "Alumno/a", "Agregar"}},
        {QStringLiteral("Selecciona Alumno, diplomas"), {alumno, "Seleccionar Alumno/a", "Agregar"}},
        {QStringLiteral("Selecciona Alumno, actas"), {alumno, "Seleccionar Alumno/a", "Agregar"}},
        {QStringLiteral("Buscar Alumno, notas"), {docente, "Seleccionar Alumno", "Agregar1"}},
        {QStringLiteral("Legajos de Alumnos"), {alumno, "Seleccionar Alumno", QString()}},
        {QStringLiteral("Legajos Docentes"), {docente, "Seleccionar Docente", QString()}},
        {QStringLiteral("Constancias"), {alumno, "Alumno", "btonImprimir"}},
        {QStringLiteral("Constancias, docentes"), {docente, "Docente", "btonImprimir"}},
        {QStringLiteral("Inasistencias docentes"), {docente, "Docente", QString()}},
    };
    return todos.value(host);
}

QString varias(const QString& texto, const QString& leyenda)
{
    return QStringLiteral("Hay más de una entrada \"%1\" en la lista de \"%2\". Elija de la lista la que corresponde.")
        .arg(texto, leyenda);
}

QString variasFueraDeLista(const QString& texto, const QString& leyenda)
{
    return QStringLiteral("Hay más de un \"%1\" para \"%2\", no todos en la lista. Elija de la lista el que "
                          "corresponde.")
        .arg(texto, leyenda);
}

// What a host has done with the person of that file number.
QString deLegajo(const QString& hecho, qint64 legajo)
{
    return hecho.isEmpty() ? hecho : hecho.arg(legajo);
}

// The users' screen with Ana's account: the login, or past a login the
// layout reached by its toolbar button ("Nuevo", "Modifica").
Elegidor usuarios(const QString& boton)
{
    Module1::BaseDatos.exec(QStringLiteral("INSERT INTO Pass (nombreusuario, contras) VALUES ('Ana', ?)"),
                            {Clave::cifrar(QStringLiteral("Secreto"))});
    if (boton.isEmpty()) {
        Pantallas::mostrarModal(new Usuarios);
        return {pantalla(QStringLiteral("Usuarios")), QStringLiteral("Text1"), QStringLiteral("Aceptar"),
                [] { return Module1::UsuarioActivo; }};
    }
    Module1::UsuarioActivo = QStringLiteral("Ana");
    Pantallas::mostrarModal(new Usuarios);
    QWidget* w = pantalla(QStringLiteral("Usuarios"));
    clic(w, boton);
    if (boton == QLatin1String("Nuevo"))
        return {w, QStringLiteral("Text1"), QStringLiteral("Aceptar"), [] {
                    return columna(QStringLiteral("select nombreusuario as v from Pass where nombreusuario <> 'Ana'"))
                        .join(' ');
                }};
    return {w, QStringLiteral("Text2"), QStringLiteral("Aceptar"), [] {
                const QString guardada = columna(QStringLiteral("select contras as v from Pass")).value(0);
                return Clave::coincide(guardada, QStringLiteral("nueva")) ? QStringLiteral("nueva") : QString();
            }};
}

// The login's three layouts, what Enter walks through in each, and what one
// more Enter saves.
struct Ingreso {
    const char* nombre;
    const char* boton;
    const char* secuencia;
    const char* hecho;
    const char* mensaje;
};
const Ingreso Ingresos[] = {
    {"Usuarios, ingreso", "", "Ana⏎Secreto⏎", "Ana", nullptr},
    {"Usuarios, nuevo usuario", "Nuevo", "Luis⏎clave⏎clave⏎", "Luis", "Usuario creado con éxito"},
    {"Usuarios, cambio de contraseña", "Modifica", "nueva⏎nueva⏎", "nueva", "Contraseña modificada con éxito"}};

Elegidor abrir(const QString& nombre)
{
    respondidos.clear();
    Pantallas::fijarSinEspera(true);
    for (const Anfitrion& a : anfitriones()) {
        if (nombre == QString::fromUtf8(a.nombre))
            return a.abrir();
    }
    for (const Ingreso& i : Ingresos) {
        if (nombre == QString::fromUtf8(i.nombre))
            return usuarios(QString::fromUtf8(i.boton));
    }
    return {};
}

// Course 2AS beside 1AS, and three students the lists of 1AS leave out for
// one reason each: of another course (31), not active (32), gone before the
// day (33). Each has grade rows in his own course; an authority signs.
void fueraDeLasListas()
{
    primeroA();
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                {QStringLiteral("2AS"), QStringLiteral("Segundo A"), QStringLiteral("Secundaria"),
                 QStringLiteral("S")});
    agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"},
                {QStringLiteral("GIL Luis"), QStringLiteral("Director")});
    const struct {
        qint64 legajo;
        const char* apellido;
        const char* curso;
        bool activo;
        QVariant egreso;
    } alumnos[] = {{31, "OTERO", "2AS", true, QVariant()},
                   {32, "BAJA", "1AS", false, QVariant()},
                   {33, "SALAS", "1AS", true, QDate(2026, 4, 10)}};
    for (const auto& a : alumnos) {
        const QString apellido = QString::fromUtf8(a.apellido);
        const QString curso = QString::fromLatin1(a.curso);
        agregarFila(QStringLiteral("alumnos"),
                    {"legajo", "apellido", "nombres", "dni", "sexo", "curso", "DescripCurso", "activo", "fegreso",
                     "nomcomp"},
                    {a.legajo, apellido, QStringLiteral("Eva"), QStringLiteral("40111%1").arg(a.legajo),
                     QStringLiteral("Femenino"), curso, QStringLiteral("Curso ") + curso, a.activo, a.egreso,
                     apellido + QStringLiteral(" Eva   |   ") + curso});
        agregarFila(QStringLiteral("califanual"), {"legajo", "apellido", "nombres", "nomcompl", "curso"},
                    {a.legajo, apellido, QStringLiteral("Eva"), apellido + QStringLiteral(" Eva"), curso});
    }
}

// A host of a student chooser as a whole text meets it: how it opens, what
// it has done once the student of a file number (%1) is taken, the text a
// student is typed as (%1 surname, %2 course) and the action that reads the
// box again after Enter ("⏎" a dialog's accept, a button's name, or none).
struct AnfitrionDeAlumnos {
    const char* nombre;
    std::function<Elegidor()> abrir;
    QString hecho;
    QString texto;
    QString accion;
};

const QString Nomcomp = QStringLiteral("%1 Eva   |   %2");

const QList<AnfitrionDeAlumnos>& anfitrionesDeAlumnos()
{
    const auto de = [](const char* nombre) { return [nombre] { return abrir(QString::fromUtf8(nombre)); }; };
    const auto fichaDeAlumnos = [](bool soloActivos) {
        return [soloActivos] {
            Elegidor e = ficha(new Alumnos, QStringLiteral("ComboAlumnos"));
            if (!soloActivos)
                clic(e.ventana, QStringLiteral("BuscaActivos"));
            return e;
        };
    };
    static const QList<AnfitrionDeAlumnos> lista{
        {"Selecciona Alumno, ausentes", de("Selecciona Alumno, ausentes"), "%1:Clase", Nomcomp, "⏎"},
        {"Selecciona Alumno, tardes", de("Selecciona Alumno, tardes"), "%1:Tarde", Nomcomp, "⏎"},
        {"Buscar Alumno, notas", de("Buscar Alumno, notas"), "%1", QStringLiteral("%1 Eva"), "⏎"},
        {"Constancias, Alumno Regular", [] { return constancia(QStringLiteral("Alumno Regular")); }, "40111%1",
         Nomcomp, "btonImprimir"},
        {"Constancias, Salario Familiar", [] { return constancia(QStringLiteral("Salario Familiar")); }, "40111%1",
         Nomcomp, "btonImprimir"},
        {"Constancias, Constancia General (Alumnos)",
         [] { return constancia(QStringLiteral("Constancia General (Alumnos)")); }, "40111%1", Nomcomp,
         "btonImprimir"},
        {"Constancias, Título en trámite", [] { return constancia(QStringLiteral("Título en trámite")); }, "40111%1",
         Nomcomp, "btonImprimir"},
        {"Legajos de Alumnos, Solo Activos", fichaDeAlumnos(true), "%1", Nomcomp, ""},
        {"Legajos de Alumnos, todos", fichaDeAlumnos(false), "%1", Nomcomp, ""},
        {"Selecciona Alumno, actas", de("Selecciona Alumno, actas"), "%1", Nomcomp, "⏎"},
        {"Selecciona Alumno, diplomas", de("Selecciona Alumno, diplomas"), "%1", Nomcomp, "⏎"},
    };
    return lista;
}

// What the style is told when it draws the control: focused, by the keyboard.
bool dibujadoEnfocado(QWidget* w)
{
    QStyleOption opcion;
    opcion.initFrom(w);
    return (opcion.state & QStyle::State_HasFocus) && (opcion.state & QStyle::State_KeyboardFocusChange);
}

// The entry of the open list whose text begins so, the first or a later
// one, clicked with the mouse.
void clicEnEntrada(ComboAutocompletar* combo, const QString& comienzo, int cual = 0)
{
    QListView* lista = combo->lista();
    QVERIFY(lista->isVisible());
    for (int i = 0; i < combo->count(); ++i) {
        if (!combo->itemText(i).startsWith(comienzo) || cual-- > 0)
            continue;
        const QModelIndex entrada = lista->model()->index(i, 0);
        lista->scrollTo(entrada);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada).center());
        return;
    }
    QFAIL(qPrintable(comienzo));
}

// Keys to the focused widget: letters are typed, "↓" and "↑" the arrows, "⏎"
// Enter, "⎋" Esc, "⌦" Delete, "•" a click on NUÑO's entry of the open list,
// "◦" one on the second PEREZ's.
void teclas(ComboAutocompletar* combo, const QString& secuencia)
{
    for (const QChar c : secuencia) {
        if (c == QChar(0x2193))
            pulsar(Qt::Key_Down);
        else if (c == QChar(0x2191))
            pulsar(Qt::Key_Up);
        else if (c == QChar(0x23CE))
            pulsar(Qt::Key_Return);
        else if (c == QChar(0x238B))
            pulsar(Qt::Key_Escape);
        else if (c == QChar(0x2326))
            pulsar(Qt::Key_Delete);
        else if (c == QChar(0x2022))
            clicEnEntrada(combo, QStringLiteral("NUÑO"));
        else if (c == QChar(0x25E6))
            clicEnEntrada(combo, QStringLiteral("PEREZ"), 1);
        else
            teclear(QString(c));
        asentar();
    }
}

}

// Every chooser with a type-ahead box, at the keyboard on the real display:
// Enter on the open list takes the name and presses nothing else, the next
// Enter accepts; a click on an entry takes it; Esc closes the list, then the
// window. And the login's Enter from box to box up to "Aceptar".
class PruebasElegidores : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        cerrarTodo();
        Module1::UsuarioActivo.clear();
    }

    void teclado_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("secuencia");
        QTest::addColumn<bool>("desplegada");
        QTest::addColumn<bool>("abierta");
        // Where the focus ends: "" the box first typed into, "siguiente"
        // where a name taken leads, else a control's name.
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("hecho");
        QTest::addColumn<QStringList>("mensajes");

        const QStringList nada;
        for (const Anfitrion& a : anfitriones()) {
            const QString h = QString::fromUtf8(a.nombre);
            const bool dialogo = !a.aceptado.isEmpty();
            const QString mostrado = deLegajo(a.mostrado, 13);
            const QString aceptado = deLegajo(a.aceptado, 13);
            QTest::addRow("%s: a beginning, Down: still choosing", a.nombre)
                << h << QStringLiteral("nu↓") << true << true << QString() << mostrado << nada;
            QTest::addRow("%s: a beginning, Down, Enter takes the name", a.nombre)
                << h << QStringLiteral("nu↓⏎") << false << true << QStringLiteral("siguiente") << mostrado << nada;
            if (dialogo)
                QTest::addRow("%s: the next Enter accepts", a.nombre)
                    << h << QStringLiteral("nu↓⏎⏎") << false << false << QString() << aceptado << nada;
            QTest::addRow("%s: a click on an entry takes it", a.nombre)
                << h << QStringLiteral("nu•") << false << true << QStringLiteral("siguiente") << mostrado << nada;
            if (dialogo)
                QTest::addRow("%s: a click, then Enter accepts", a.nombre)
                    << h << QStringLiteral("nu•⏎") << false << false << QString() << aceptado << nada;
            QTest::addRow("%s: Esc closes the list", a.nombre)
                << h << QStringLiteral("nu⎋") << false << true << QString() << QString() << nada;
            // Answered "No" where it asks.
            QTest::addRow("%s: Esc again closes the window", a.nombre)
                << h << QStringLiteral("nu⎋⎋") << false << false << QString() << QString()
                << (a.alSalir.isEmpty() ? nada : QStringList{a.alSalir});
            QTest::addRow("%s: Esc with nothing typed closes the window", a.nombre)
                << h << QStringLiteral("⎋") << false << false << QString() << QString() << nada;
        }
        // The login's boxes: Enter goes from box to box up to "Aceptar", and
        // one more Enter accepts.
        for (const Ingreso& i : Ingresos) {
            const QString h = QString::fromUtf8(i.nombre);
            const QString secuencia = QString::fromUtf8(i.secuencia);
            QTest::addRow("%s: Enter reaches Aceptar", i.nombre)
                << h << secuencia << false << true << QStringLiteral("siguiente") << QString() << nada;
            // A save leaves the list of users, the focus on "Cancelar".
            QTest::addRow("%s: one more Enter accepts", i.nombre)
                << h << secuencia + QStringLiteral("⏎") << false << bool(i.mensaje)
                << (i.mensaje ? QStringLiteral("Salir") : QString()) << QString::fromUtf8(i.hecho)
                << (i.mensaje ? QStringList{QString::fromUtf8(i.mensaje)} : nada);
        }
    }

    void teclado()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, secuencia);
        QFETCH(bool, desplegada);
        QFETCH(bool, abierta);
        QFETCH(QString, foco);
        QFETCH(QString, hecho);
        QFETCH(QStringList, mensajes);

        AppTemporal app;
        if (mensajes.size() == 1 && mensajes.first().contains(QStringLiteral("¿DESEA GUARDAR")))
            app.respuestas = {QMessageBox::No};
        escuela();
        Elegidor e = abrir(ventana);
        QVERIFY(e.ventana);
        QWidget* primero = control(e.ventana, e.caja);
        QPointer<ComboAutocompletar> combo = qobject_cast<ComboAutocompletar*>(primero);
        if (combo) {
            enfocar(combo);
        } else {
            // The login's screen puts the focus in its first box itself.
            QVERIFY(tomarElTeclado(e.ventana));
            QCOMPARE(QApplication::focusWidget()->objectName(), e.caja);
        }
        teclas(combo, secuencia);
        QCOMPARE(combo && combo->listaDesplegada(), desplegada);
        QCOMPARE(e.ventana && e.ventana->isVisible(), abierta);
        if (abierta) {
            const QString nombre = foco.isEmpty() ? e.caja : foco == QLatin1String("siguiente") ? e.siguiente : foco;
            QWidget* esperado = control(e.ventana, nombre);
            QWidget* actual = QApplication::focusWidget();
            QVERIFY2(actual == esperado || esperado->isAncestorOf(actual),
                     qPrintable(actual ? actual->objectName() : QStringLiteral("ninguno")));
            // The button the keys led to shows it has the focus.
            if (foco == QLatin1String("siguiente") && qobject_cast<QAbstractButton*>(esperado))
                QVERIFY(dibujadoEnfocado(esperado));
        }
        QCOMPARE(e.hecho(), hecho);
        QCOMPARE(app.textosMensajes(), mensajes);
    }

    // Two people of one name are two entries a person tells apart, and the
    // one chosen is the one used: by the arrows and Enter, by the completion
    // and Enter, by a click.
    void dosDeUnTexto_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("secuencia");
        QTest::addColumn<qint64>("legajo");

        for (const Anfitrion& a : anfitriones()) {
            const QString h = QString::fromUtf8(a.nombre);
            // A dialog's next Enter accepts.
            const QString aceptar = a.aceptado.isEmpty() ? QString() : QStringLiteral("⏎");
            QTest::addRow("%s: Down to the second, Enter", a.nombre) << h << QStringLiteral("pe↓⏎") + aceptar << 22LL;
            QTest::addRow("%s: Down and Up to the first, Enter", a.nombre)
                << h << QStringLiteral("pe↓↑⏎") + aceptar << 21LL;
            QTest::addRow("%s: the first completed, Enter", a.nombre) << h << QStringLiteral("pe⏎") + aceptar << 21LL;
            QTest::addRow("%s: a click on the second", a.nombre) << h << QStringLiteral("pe◦") + aceptar << 22LL;
        }
    }

    void dosDeUnTexto()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, secuencia);
        QFETCH(qint64, legajo);

        AppTemporal app;
        gemelos();
        Elegidor e = abrir(ventana);
        QVERIFY(e.ventana);
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        QStringList perez;
        for (int i = 0; i < combo->count(); ++i)
            perez << combo->itemText(i);
        QCOMPARE(perez.size(), 2);
        QVERIFY2(perez.first() != perez.last() && perez.first().startsWith(QStringLiteral("PEREZ Juan"))
                     && perez.last().startsWith(QStringLiteral("PEREZ Juan")),
                 qPrintable(perez.join(QLatin1Char('/'))));
        enfocar(combo);
        teclas(combo, secuencia);
        const Anfitrion& a = anfitrion(ventana);
        QCOMPARE(e.hecho(), deLegajo(a.aceptado.isEmpty() ? a.mostrado : a.aceptado, legajo));
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // A whole text typed, the rest the type-ahead completed deleted, names
    // every row of the host's table that holds it, listed or not: one row is
    // taken, though the list leave it out (a student who left, one of another
    // course); the two people of one name are refused, by Enter and by every
    // action that reads the box, and nobody is loaded, handed back, stored or
    // printed. Where the action is about the people the list offers, the text
    // names those alone: the twin listed is taken, the one who left refused
    // with the host's motive.
    void homonimoEntero_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<Gemelos>("quienes");
        for (const Anfitrion& a : anfitriones()) {
            const QString h = QString::fromUtf8(a.nombre);
            QTest::addRow("%s: both listed", a.nombre) << h << Gemelos::Ambos;
            QTest::addRow("%s: one of them left", a.nombre) << h << Gemelos::UnoSeFue;
            QTest::addRow("%s: only the one who left", a.nombre) << h << Gemelos::SoloElQueSeFue;
        }
    }

    void homonimoEntero()
    {
        QFETCH(QString, ventana);
        QFETCH(Gemelos, quienes);
        AppTemporal app;
        gemelos(quienes);
        Elegidor e = abrir(ventana);
        QVERIFY(e.ventana);
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        const bool ambosListados = combo->count() == 2;
        const Homonimos h = homonimosEn(ventana);
        const Anfitrion& a = anfitrion(ventana);
        const bool soloListados = !a.fueraDeLista.isEmpty();
        enfocar(combo);
        teclas(combo, h.texto + QStringLiteral("⌦"));
        QCOMPARE(combo->currentText(), h.texto);
        teclas(combo, QStringLiteral("⏎"));
        const qint64 tomado = quienes == Gemelos::UnoSeFue && soloListados            ? 21
                              : quienes == Gemelos::SoloElQueSeFue && !soloListados ? 22
                                                                                     : 0;
        if (tomado) {
            // A dialog's next Enter accepts.
            if (!a.aceptado.isEmpty())
                teclas(combo, QStringLiteral("⏎"));
            QCOMPARE(app.textosMensajes(), QStringList());
            QCOMPARE(e.hecho(), deLegajo(a.aceptado.isEmpty() ? a.mostrado : a.aceptado, tomado));
            return;
        }
        QStringList mensajes{ambosListados            ? varias(h.texto, h.leyenda)
                             : quienes == Gemelos::SoloElQueSeFue ? a.fueraDeLista
                                                                  : variasFueraDeLista(h.texto, h.leyenda)};
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(combo));
        if (!h.accion.isEmpty()) {
            if (ventana.startsWith(QLatin1String("Constancias")))
                elegir(e.ventana, QStringLiteral("ComboAutorid"), QStringLiteral("GIL Luis"));
            clic(e.ventana, h.accion);
            mensajes << mensajes.first();
            QCOMPARE(app.textosMensajes(), mensajes);
            QVERIFY(e.ventana && e.ventana->isVisible());
        }
        QCOMPARE(e.hecho(), QString());
        QVERIFY(!pantalla(QStringLiteral("frmReporte")));
    }

    // A whole text typed names a student the host's list leaves out. Where
    // the host acts on any student (the files, the exam record, the diploma,
    // the certificates that certify no current student) he is taken; where
    // the action is about the people the list offers (the day's sheet of the
    // course, a report card of the course, a current student's certificate)
    // he is refused, by Enter and again by the action, with why he cannot be
    // taken, and nothing is stored, handed back or printed.
    void enteroFueraDeLaLista_data()
    {
        QTest::addColumn<int>("anfitrion");
        QTest::addColumn<QString>("apellido");
        QTest::addColumn<QString>("curso");
        QTest::addColumn<qint64>("legajo");
        QTest::addColumn<QString>("mensaje");  // empty: taken

        const QString parte = QStringLiteral("\"%1 Eva   |   %2\" no está en la lista del curso 1AS del 30/04/2026: "
                                             "%3. Debe seleccionar un alumno del listado.");
        const QString boletin = QStringLiteral("\"%1 Eva\" no tiene calificaciones en el curso 1AS: no se puede "
                                               "imprimir su boletín de ese curso. Debe seleccionar un alumno del "
                                               "listado.");
        const QString constancia = QStringLiteral("\"%1 Eva   |   1AS\" %2: no se le puede extender la %3. Debe "
                                                  "seleccionar un alumno del listado.");
        const struct {
            const char* caso;
            const char* apellido;
            const char* curso;
            qint64 legajo;
        } alumnos[] = {{"another course", "OTERO", "2AS", 31},
                       {"not active", "BAJA", "1AS", 32},
                       {"gone before the day", "SALAS", "1AS", 33}};
        const QList<AnfitrionDeAlumnos>& anfitriones = anfitrionesDeAlumnos();
        for (int i = 0; i < anfitriones.size(); ++i) {
            const QString host = QString::fromUtf8(anfitriones.at(i).nombre);
            for (const auto& a : alumnos) {
                const QString apellido = QString::fromUtf8(a.apellido);
                const QString curso = QString::fromLatin1(a.curso);
                QString mensaje;
                if (host.startsWith(QLatin1String("Selecciona Alumno, ")) && !host.endsWith(QLatin1String("actas"))
                    && !host.endsWith(QLatin1String("diplomas"))) {
                    const QString motivo = a.legajo == 31   ? QStringLiteral("es alumno/a del curso 2AS")
                                           : a.legajo == 32 ? QStringLiteral("no es alumno/a activo/a")
                                                            : QStringLiteral("egresó el 10/04/2026");
                    mensaje = parte.arg(apellido, curso, motivo);
                } else if (host == QLatin1String("Buscar Alumno, notas") && a.legajo == 31) {
                    mensaje = boletin.arg(apellido);
                } else if ((host.endsWith(QLatin1String("Alumno Regular"))
                            || host.endsWith(QLatin1String("Salario Familiar")))
                           && a.legajo != 31) {
                    const QString motivo = a.legajo == 32 ? QStringLiteral("no es alumno/a activo/a")
                                                          : QStringLiteral("egresó el 10/04/2026");
                    mensaje = constancia.arg(apellido, motivo,
                                             host.endsWith(QLatin1String("Alumno Regular"))
                                                 ? QStringLiteral("Constancia de Alumno Regular")
                                                 : QStringLiteral("Constancia de Salario Familiar"));
                }
                QTest::addRow("%s: %s, %s", anfitriones.at(i).nombre, a.caso, mensaje.isEmpty() ? "taken" : "refused")
                    << i << apellido << curso << a.legajo << mensaje;
            }
        }
    }

    void enteroFueraDeLaLista()
    {
        QFETCH(int, anfitrion);
        QFETCH(QString, apellido);
        QFETCH(QString, curso);
        QFETCH(qint64, legajo);
        QFETCH(QString, mensaje);
        AppTemporal app;
        fueraDeLasListas();
        const AnfitrionDeAlumnos& a = anfitrionesDeAlumnos().at(anfitrion);
        const auto almacenado = [] {
            return filasUnidas(QStringLiteral("select legajo, tipo from asistencia"))
                   + filasUnidas(QStringLiteral("select total, ausentes, presentes from partegeneral"))
                   + filasUnidas(QStringLiteral("select legajo from actasv"));
        };
        respondidos.clear();
        Pantallas::fijarSinEspera(true);
        Elegidor e = a.abrir();
        QVERIFY(e.ventana);
        const QStringList antes = almacenado();
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        const QString texto = a.texto.arg(apellido, curso);
        enfocar(combo);
        teclas(combo, texto + QStringLiteral("⌦"));
        QCOMPARE(combo->currentText(), texto);
        teclas(combo, QStringLiteral("⏎"));
        QCOMPARE(app.textosMensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        const auto actuar = [&] {
            if (a.accion == QStringLiteral("⏎")) {
                teclas(combo, QStringLiteral("⏎"));
            } else if (!a.accion.isEmpty()) {
                elegir(e.ventana, QStringLiteral("ComboAutorid"), QStringLiteral("GIL Luis"));
                clic(e.ventana, a.accion);
            }
        };
        if (!mensaje.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(combo));
            // Then the action itself, by the user's route: the dialog's
            // accept button or the print.
            if (a.accion == QStringLiteral("⏎"))
                clic(e.ventana, e.siguiente);
            else
                actuar();
            QStringList mensajes{mensaje};
            if (!a.accion.isEmpty())
                mensajes << mensaje;
            QCOMPARE(app.textosMensajes(), mensajes);
            QVERIFY(e.ventana && e.ventana->isVisible());
            QCOMPARE(e.hecho(), QString());
            QCOMPARE(respuestas(), QString());
            QVERIFY(!pantalla(QStringLiteral("frmReporte")));
            QCOMPARE(almacenado(), antes);
            return;
        }
        actuar();
        QCOMPARE(app.textosMensajes(), QStringList());
        QCOMPARE(e.hecho(), a.hecho.arg(legajo));
        if (a.accion == QLatin1String("btonImprimir")) {
            QWidget* reporte = pantalla(QStringLiteral("frmReporte"));
            QVERIFY(reporte);
            reporte->close();
        }
    }

    void otroTecleadoAlAceptar_data()
    {
        QTest::addColumn<QString>("ventana");
        for (const Anfitrion& a : anfitriones()) {
            if (!a.aceptado.isEmpty())
                QTest::newRow(a.nombre) << QString::fromUtf8(a.nombre);
        }
    }

    // A dialog whose accept reads the box: a name taken by Enter, another
    // typed over it, the list closed and the accept button clicked. The one
    // the box names is handed back or stored, the box still naming him: what
    // is typed there is the dialog's answer, not an entry to put back.
    void otroTecleadoAlAceptar()
    {
        QFETCH(QString, ventana);
        AppTemporal app;
        escuela();
        Elegidor e = abrir(ventana);
        QVERIFY(e.ventana);
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        enfocar(combo);
        teclas(combo, QStringLiteral("ab⏎"));
        QCOMPARE(QApplication::focusWidget()->objectName(), e.siguiente);
        enfocar(combo);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclas(combo, QStringLiteral("nuno⎋"));
        const QString nombrado = combo->currentText();
        QVERIFY2(nombrado.startsWith(QStringLiteral("NUÑO Pedro")), qPrintable(nombrado));
        QPointer<ComboAutocompletar> caja = combo;
        clicConMouse(e.ventana, e.siguiente);
        QCOMPARE(e.hecho(), deLegajo(anfitrion(ventana).aceptado, 13));
        QCOMPARE(app.textosMensajes(), QStringList());
        if (caja)
            QCOMPARE(caja->currentText(), nombrado);
    }

    // A student loaded, the chooser's text then made the one both twins
    // share: "Eliminar" refuses it and deletes nobody.
    void eliminarConDosDeUnTexto()
    {
        AppTemporal app;
        gemelos();
        Elegidor e = abrir(QStringLiteral("Legajos de Alumnos"));
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        enfocar(combo);
        teclas(combo, QStringLiteral("pe↓⏎"));
        QCOMPARE(e.hecho(), QStringLiteral("22"));
        enfocar(combo);
        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclas(combo, QStringLiteral("PEREZ Juan   |   1AS⌦"));
        app.respuestas << QMessageBox::Yes;
        clic(e.ventana, QStringLiteral("Eliminar"));
        QCOMPARE(app.textosMensajes(), QStringList{varias(QStringLiteral("PEREZ Juan   |   1AS"),
                                                          QStringLiteral("Seleccionar Alumno"))});
        QCOMPARE(columna(QStringLiteral("select legajo as v from alumnos order by legajo")),
                 (QStringList{"21", "22"}));
    }

    // The list read, another PC takes a listed student off the course's day
    // before "Agregar": the entry is refused with why, and nothing is stored
    // nor counted.
    void yaNoEsDelParte_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("moved to another course") << "curso = '2AS'" << "es alumno/a del curso 2AS";
        QTest::newRow("made inactive") << "activo = 0" << "no es alumno/a activo/a";
        QTest::newRow("gone before the day") << "fegreso = '2026-04-10'" << "egresó el 10/04/2026";
    }

    void yaNoEsDelParte()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, motivo);
        AppTemporal app;
        escuela();
        Elegidor e = abrir(QStringLiteral("Selecciona Alumno, ausentes"));
        QVERIFY(e.ventana);
        const QStringList parte = filasUnidas(QStringLiteral("select total, ausentes, presentes from partegeneral"));
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        enfocar(combo);
        teclas(combo, QStringLiteral("ab⏎"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Agregar"));
        {
            OtraTerminal otra;
            otra.exec(QStringLiteral("update alumnos set %1 where legajo = 11").arg(cambio));
        }
        teclas(combo, QStringLiteral("⏎"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("\"ABAD Luis   |   %1\" no está en la lista del curso 1AS del 30/04/2026: "
                                            "%2. Debe seleccionar un alumno del listado.")
                                 .arg(cambio.startsWith(QLatin1String("curso")) ? QStringLiteral("2AS")
                                                                                  : QStringLiteral("1AS"),
                                      motivo)});
        QVERIFY(e.ventana && e.ventana->isVisible());
        QCOMPARE(e.hecho(), QString());
        QCOMPARE(filasUnidas(QStringLiteral("select total, ausentes, presentes from partegeneral")), parte);
    }

    // A current student's certificate loaded, another PC makes the student
    // inactive before "Imprimir": the print reads the file as it is now,
    // refuses with why, and prints nothing.
    void constanciaDeQuienYaNoEsActivo()
    {
        AppTemporal app;
        gemelos(Gemelos::UnoSeFue);
        Pantallas::fijarSinEspera(true);
        Elegidor e = constancia(QStringLiteral("Salario Familiar"));
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        enfocar(combo);
        teclas(combo, QStringLiteral("pe⏎"));
        QCOMPARE(e.hecho(), QStringLiteral("4011121"));
        {
            OtraTerminal otra;
            otra.exec(QStringLiteral("update alumnos set activo = 0 where legajo = 21"));
        }
        elegir(e.ventana, QStringLiteral("ComboAutorid"), QStringLiteral("GIL Luis"));
        clic(e.ventana, QStringLiteral("btonImprimir"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("\"PEREZ Juan   |   1AS\" no es alumno/a activo/a: no se le puede extender "
                                            "la Constancia de Salario Familiar. Debe seleccionar un alumno del "
                                            "listado.")});
        QVERIFY(!pantalla(QStringLiteral("frmReporte")));
    }

    // The day's sheet counts the students the absence chooser offers: the
    // course's active ones who had not left by that day. One who left before
    // it is neither counted nor offered; one who leaves later is both.
    void cuentaDelDia()
    {
        AppTemporal app;
        primeroA();
        const struct {
            qint64 legajo;
            const char* apellido;
            bool activo;
            QVariant egreso;
        } alumnos[] = {{21, "ALBA", true, QVariant()},
                       {22, "BRAVO", true, QDate(2026, 4, 10)},
                       {23, "CASAS", true, QDate(2026, 5, 15)},
                       {24, "DIAZ", false, QVariant()}};
        for (const auto& a : alumnos)
            agregarFila(QStringLiteral("alumnos"),
                        {"legajo", "apellido", "nombres", "sexo", "curso", "DescripCurso", "activo", "fegreso",
                         "nomcomp"},
                        {a.legajo, QString::fromUtf8(a.apellido), QStringLiteral("Eva"), QStringLiteral("Femenino"),
                         QStringLiteral("1AS"), QStringLiteral("Primero A"), a.activo, a.egreso,
                         QString::fromUtf8(a.apellido) + QStringLiteral(" Eva   |   1AS")});
        Elegidor e = abrir(QStringLiteral("Selecciona Alumno, ausentes"));
        QVERIFY(e.ventana);
        auto* combo = control<ComboAutocompletar>(e.ventana, e.caja);
        QStringList ofrecidos;
        for (int i = 0; i < combo->count(); ++i)
            ofrecidos << combo->itemText(i);
        QCOMPARE(ofrecidos, (QStringList{"ALBA Eva   |   1AS", "CASAS Eva   |   1AS"}));
        QWidget* asistencia = pantalla(QStringLiteral("Asistencia"));
        const auto cuentas = [asistencia] {
            QStringList textos;
            for (const char* caja : {"TOTAL", "EstadAus", "Presentes"})
                textos << control<QLineEdit>(asistencia, QString::fromLatin1(caja))->text();
            return textos;
        };
        const auto parte = [] {
            return filasConsulta(QStringLiteral("select total, ausentes, presentes from partegeneral"), {},
                                 {"total", "ausentes", "presentes"});
        };
        QCOMPARE(cuentas(), (QStringList{"2", "0", "2"}));
        QCOMPARE(parte(), (QList<QStringList>{{"2", "0", "2"}}));

        enfocar(combo);
        teclas(combo, QStringLiteral("ca⏎⏎"));
        QVERIFY(!e.ventana);
        QCOMPARE(cuentas(), (QStringList{"2", "1", "1"}));
        QCOMPARE(parte(), (QList<QStringList>{{"2", "1", "1"}}));
        QCOMPARE(app.textosMensajes(), QStringList());
    }
};

KOLMO_TEST_MAIN(PruebasElegidores)
#include "tst_elegidores.moc"
