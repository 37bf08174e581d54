/*
 * Lays out every report key's template filled with the longest realistic values and checks the
 * pages it produces. casos() gives each key its values. componer reads the template and llenar
 * writes those values into the print tables its fields read. generarInforme then builds a
 * Documento of pages with placed texts, lines and boxes, which each test inspects for clipped
 * text, fonts under 6 points, overlapping texts, shrunk long names, separators left dangling
 * without an address, and a foot rule pressed against the rows. initTestCase must run first: it
 * sets the school data in Module1's globals, which sinDomicilio changes for one composition and
 * then restores.
 */
#include "support/Fixture.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/report/Composicion.h"
#include "common/report/Instalacion.h"
#include "common/report/Pintor.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every report key's shipped template laid out with the longest values a
// school really has: the long school name, student and teacher names as long
// as the files hold them (67 characters), long leave motives, sixteen
// subjects, a full course. Nothing may be cut off.
namespace {

const QString Escuela = QStringLiteral("Escuela de Educación Secundaria N° 14 «Juana Azurduy de Padilla»");
const QString Domicilio = QStringLiteral("Avenida Presidente Hipólito Yrigoyen 1450 (8415) Ñorquinco");
const QString Apellido = QStringLiteral("BUSTAMANTE ECHEVERRÍA DE LA SANTÍSIMA TRINIDAD");
const QString Nombres = QStringLiteral("María de los Ángeles");
// The surname is 46 characters, plus one space and the 20 characters of the given names.
const QString Nombre = Apellido + QLatin1Char(' ') + Nombres;  // 67 characters
const QString Motivo = QStringLiteral("Art. 114 inc. b) – Enfermedad de largo tratamiento");
const QString Curso = QStringLiteral("5A - Quinto Año A Bachiller en Economía y Administración");
const QString Modalidad = QStringLiteral("Bachiller con Orientación en Economía y Administración");
const QString Fecha = QStringLiteral("18/12/2026");
const QString FechaLarga = QStringLiteral("Miércoles 18 de Noviembre de 2026");
const QString Lugar = QStringLiteral("San Carlos de Bariloche");

// Sixteen subjects in number order. materia() maps number k to index k - 1, and Materias[13] is
// the long "Proyecto de Organización e Intervención Social" used wherever a single subject is
// shown.
const char* const Materias[] = {"Construcción de la Ciudadanía y Participación",
                                "Prácticas del Lenguaje",
                                "Matemática",
                                "Educación Tecnológica y Procesos Productivos",
                                "Lengua Extranjera: Inglés",
                                "Historia",
                                "Geografía",
                                "Educación Física",
                                "Biología, Genética y Sociedad",
                                "Físico-Química",
                                "Economía Política",
                                "Sistemas de Información Contable",
                                "Gestión Organizacional",
                                "Proyecto de Organización e Intervención Social",
                                "Arte: Teatro",
                                "Salud y Adolescencia"};
// Paired with Materias by index, so Abreviaturas[k - 1] shortens the subject that materia()
// returns for k.
const char* const Abreviaturas[] = {"CCyP", "PdL", "MAT", "ETyPP", "ING",  "HIS",  "GEO",  "EF",
                                    "BGyS", "FQ",  "EP",  "SIC",   "GO",   "POIS", "ART", "SyA"};

// Turns a subject number taken from a column name into its name. "3" gives "Matemática", while
// "0", "17" or non-digits give an empty string.
QString materia(const QString& numero)
{
    // toInt returns 0 for text that is not a number, so such text falls into the empty branch
    // below.
    const int k = numero.toInt();
    return k >= 1 && k <= 16 ? QString::fromUtf8(Materias[k - 1]) : QString();
}

// What a column of that name holds in a real school, for the columns whose
// names say what they are; %1 is the row number.
QString valorPorNombre(const QString& columna)
{
    // A column-name pattern paired with a function that builds the column's value from the match,
    // so a captured number can pick a subject.
    struct Regla {
        const char* patron;
        std::function<QString(const QRegularExpressionMatch&)> valor;
    };
    // Wraps a constant into a value function that ignores the match.
    const auto fijo = [](const QString& v) { return [v](const QRegularExpressionMatch&) { return v; }; };
    // Tried in this order, and the first pattern that matches the whole name wins. The "%1" values
    // are replaced by the row number when llenar inserts each row, so "Numero" reads 1, 2, 3 down
    // the detail.
    static const QList<Regla> reglas = {
        {"ApellidoYNombreB?|Nombre|Docente|LicDocente\\d+", fijo(Nombre)},
        {"apellido", fijo(Apellido)},
        {"nombres", fijo(Nombres)},
        {"(?:Asig|Materia|MateriaDic|MateriaMar)(\\d+)B?", [](const QRegularExpressionMatch& m) { return materia(m.captured(1)); }},
        {"Asig(\\d+)Abrev",
         [](const QRegularExpressionMatch& m) { return QString::fromUtf8(Abreviaturas[(m.captured(1).toInt() - 1) % 16]); }},
        {"(?:Asig|Materia)\\d+(?:T1|T2|T3|Dic|Mar|Def)B?", fijo(QStringLiteral("10"))},
        {"(?:Asig|Materia)\\d+PromB?", fijo(QStringLiteral("7,33"))},
        {"DNIB?", fijo(QStringLiteral("45678901"))},
        {"LegajoB?", fijo(QStringLiteral("12345"))},
        {"AnioB?", fijo(QStringLiteral("5"))},
        {"IdentifB?", fijo(QStringLiteral("A"))},
        {"Modalidad", fijo(Modalidad)},
        {"NombreSeccion|seccion", fijo(QStringLiteral("Secundaria Superior"))},
        {"AnioActivo|CursoEscolar", fijo(QStringLiteral("2026"))},
        {"Numero|Reservado238|Ord|id", fijo(QStringLiteral("%1"))},
        {"DescCurso", fijo(Curso)},
        {"Asignatura|Asignat", fijo(QString::fromUtf8(Materias[13]))},
        {"Condicion", fijo(QStringLiteral("Regular"))},
        {"FechaExamen", fijo(QStringLiteral("Miércoles 16 de Diciembre de 2026"))},
        {"Periodo", fijo(QStringLiteral("Diciembre 2026"))},
        {"FechaDic\\d+|FechaMar\\d+|fechaliquidacion|LicC?SS?De\\d+|LicC?SS?A\\d+", fijo(Fecha)},
        {"HoraDic\\d+|HoraMar\\d+", fijo(QStringLiteral("10:30"))},
        {"Previa\\d", fijo(QStringLiteral("Educación Tecnológica y Procesos Productivos 4° A"))},
        {"Cargo", fijo(QStringLiteral("Profesor/a Titular"))},
        {"Hs", fijo(QStringLiteral("40"))},
        {"Dia(?:Lun|Mar|Mie|Jue|Vie|Sab)", fijo(QStringLiteral("14 / 12"))},
        {"Pag", fijo(QStringLiteral("157"))},
        {"LicMotivo\\d+", fijo(Motivo)},
        {"cuil", fijo(QStringLiteral("27-45678901-3"))},
        {"domicilioinst", fijo(Domicilio)},
        {"mesliquidado", fijo(QStringLiteral("Septiembre / 2026"))},
        {"montoletras", fijo(QStringLiteral("UN MILLÓN DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE CON "
                                            "OCHENTA Y NUEVE CENTAVOS"))},
        {"monto", fijo(QStringLiteral("1.234.567,89"))},
    };
    // Each pattern is wrapped in ^(?:...)$ and matched without regard to case. "Asig3" therefore
    // takes the subject rule, while "Asig3T1" fails it and reaches the grade rule.
    for (const Regla& r : reglas) {
        const QRegularExpression patron(QStringLiteral("^(?:%1)$").arg(QLatin1String(r.patron)),
                                        QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = patron.match(columna);
        if (m.hasMatch())
            return r.valor(m);
    }
    // A column no rule names, such as "Campo24", is left empty.
    return QString();
}

using Valores = QHash<QString, QString>;  // "tabla.Columna" or the detail's "Columna"

// Header data in reptit plus the first three detail columns. Col0's "%1" becomes each row's
// number.
Valores listado(const QString& titulo)
{
    return {{"reptit.Dato0", Curso},
            {"reptit.Dato2", QStringLiteral("Secundaria Superior")},
            {"reptit.Dato3", Escuela},
            {"reptit.Dato4", titulo},
            {"reptit.Dato5", QString::fromUtf8(Materias[13])},
            {"reptit.Dato6", Nombre},
            {"Col0", QStringLiteral("%1")},
            {"Col1", Nombre},
            {"Col2", QStringLiteral("45678901")}};
}

Valores calificaciones()
{
    Valores v = listado(QStringLiteral("Planilla de Calificaciones"));
    // Col3 to Col9 hold grades. Col6 holds the average "7,33" and the rest hold "10".
    for (int c = 3; c <= 9; ++c)
        v.insert(QStringLiteral("Col%1").arg(c), c == 6 ? QStringLiteral("7,33") : QStringLiteral("10"));
    return v;
}

Valores documentacion()
{
    Valores v = listado(QStringLiteral("Documentación Adeudada a la Fecha"));
    // This listing shows the course code in Col2 instead of the ID number.
    v.insert(QStringLiteral("Col2"), QStringLiteral("5A"));
    const char* documentos[] = {"Certificado de Estudios Primarios", "Partida de Nacimiento", "Fotocopia del D.N.I.",
                                "Certificado de Vacunación", "Ficha de Salud Escolar"};
    // Document names go in odd columns and a mark in the following even column: i = 0 fills Col3
    // and Col4, and i = 4 fills Col11 and Col12. The mark alternates between two characters, so
    // each kind appears in the template's font.
    for (int i = 0; i < 5; ++i) {
        v.insert(QStringLiteral("Col%1").arg(3 + 2 * i), QString::fromUtf8(documentos[i]));
        v.insert(QStringLiteral("Col%1").arg(4 + 2 * i), i % 2 ? QStringLiteral("q") : QStringLiteral("þ"));
    }
    return v;
}

// Daily attendance sheet. Campo1 to Campo8 take subjects 9 to 16, because index h + 7 runs from 8
// to 15. Campo9 to Campo16 and Campo26 to Campo106 take the long name. Campo24 and Campo25 fall
// back to valorPorNombre, which has no rule for them.
Valores parteDiario(const QString& tipo)
{
    Valores v;
    for (int h = 1; h <= 8; ++h) {
        v.insert(QStringLiteral("imprparte.Campo%1").arg(h), QString::fromUtf8(Materias[h + 7]));
        v.insert(QStringLiteral("imprparte.Campo%1").arg(8 + h), Nombre);
    }
    v.insert("imprparte.Campo17", Nombre);
    v.insert("imprparte.Campo18", FechaLarga);
    v.insert("imprparte.Campo19", Curso);
    v.insert("imprparte.Campo20", QStringLiteral("48"));
    v.insert("imprparte.Campo21", QStringLiteral("2"));
    v.insert("imprparte.Campo22", QStringLiteral("50"));
    v.insert("imprparte.Campo23", tipo);
    for (int n = 26; n <= 106; ++n)
        v.insert(QStringLiteral("imprparte.Campo%1").arg(n), Nombre);
    return v;
}

Valores parteGeneral()
{
    Valores v;
    // Five blocks of twenty fields, one per course. For k = 3, Campo3 gets the code, Campo23 the
    // course, Campo43 the enrolment, Campo63 those present and Campo83 those absent.
    for (int k = 1; k <= 20; ++k) {
        v.insert(QStringLiteral("imprparte.Campo%1").arg(k), QStringLiteral("5A"));
        v.insert(QStringLiteral("imprparte.Campo%1").arg(20 + k), Curso);
        v.insert(QStringLiteral("imprparte.Campo%1").arg(40 + k), QStringLiteral("50"));
        v.insert(QStringLiteral("imprparte.Campo%1").arg(60 + k), QStringLiteral("48"));
        v.insert(QStringLiteral("imprparte.Campo%1").arg(80 + k), QStringLiteral("2"));
    }
    v.insert("imprparte.Campo101", FechaLarga);
    v.insert("imprparte.Campo102", QStringLiteral("Parte General número: 12 – Turno Mañana"));
    v.insert("imprparte.Campo103", QStringLiteral("1000"));
    v.insert("imprparte.Campo104", QStringLiteral("960"));
    v.insert("imprparte.Campo105", QStringLiteral("40"));
    return v;
}

// A certificate's reptit row. cuerpo goes to Dato4 and the title to Dato8, and the rest are fixed.
Valores constancia(const QString& titulo, const QString& cuerpo)
{
    return {{"reptit.Dato0", QStringLiteral("Administración Nacional de la Seguridad Social")},
            {"reptit.Dato1", Apellido},
            {"reptit.Dato2", Nombres},
            {"reptit.Dato3", QStringLiteral("45678901")},
            {"reptit.Dato4", cuerpo},
            {"reptit.Dato5", QStringLiteral("Secretaria del Nivel Secundario")},
            {"reptit.Dato6", QStringLiteral("18 de Diciembre de 2026")},
            {"reptit.Dato7", Nombre},
            {"reptit.Dato8", titulo}};
}

// Keys "#n" name the detail table's columns by position. nombreColumna resolves them when writing,
// so the template can address the teacher's file without column names.
Valores legajoDocente()
{
    // Columns 3 on; the teacher's surname and names are the long ones.
    const char* datos[] = {"45678901",
                           "Registro Nacional de las Personas",
                           "23/05/1978",
                           "San Carlos de Bariloche",
                           "Río Negro",
                           "Argentina",
                           "01/03/2005",
                           "",
                           "Avenida Presidente Hipólito Yrigoyen",
                           "1450",
                           "12",
                           "B",
                           "8400",
                           "San Carlos de Bariloche",
                           "Río Negro",
                           "(0294) 442-3456",
                           "maria.bustamante@escuela14.edu.ar",
                           "(0294) 15-456-7890",
                           "Instituto Provincial del Seguro de Salud",
                           "Profesora de Enseñanza Secundaria en Lengua y Literatura",
                           "Instituto de Formación Docente Continua de Bariloche",
                           "Licenciatura en Ciencias de la Educación",
                           "2025",
                           "Capacitación en Educación Sexual Integral (2019)\nAlfabetización Digital (2021)",
                           "Femenino"};
    // #1 and #2 carry the long surname and names. datos supplies #3 to #27 through datos[i - 3],
    // so its 25 entries line up with those 25 columns.
    Valores v{{"#1", Apellido}, {"#2", Nombres}};
    for (int i = 3; i <= 27; ++i)
        v.insert(QStringLiteral("#%1").arg(i), QString::fromUtf8(datos[i - 3]));
    return v;
}

// The values one report key is composed with.
struct Caso {
    int filas = 1;  // detail rows, for a template with a detail table of its own
    // Keyed by "tabla.Columna", or by the bare column for detail fields. Keys absent here fall
    // back to valorPorNombre.
    Valores valores;
};

// Builds the whole map on every call, so each caller gets its own copy. A key with empty valores
// is filled only by valorPorNombre from its column names.
QHash<QString, Caso> casos()
{
    const QString lugarYFecha = QStringLiteral("Se extiende la presente en: ") + Lugar
                                + QStringLiteral(", el 18 de Diciembre de 2026");
    // Long body text for the transfer request, put into Dato4 through constancia.
    const QString texto305 =
        QStringLiteral("Ha solicitado el pase a la Escuela de Educación Secundaria N° 38 «Doctor Bernardo Houssay» de "
                       "la ciudad de San Carlos de Bariloche, adeudando las asignaturas Matemática de 3° Año, "
                       "Físico-Química de 4° Año y Educación Tecnológica y Procesos Productivos de 4° Año, que deberá "
                       "rendir en el turno de examen de Febrero y Marzo del próximo ciclo.");
    QHash<QString, Caso> c;
    c["ListadosxCurso"] = {50, listado(QStringLiteral("Planilla de Curso"))};
    c["ListaCalific"] = {50, calificaciones()};
    c["ListaCalificArea"] = {50, listado(QStringLiteral("Planilla de Notas Trimestral"))};
    c["ListaCalificPr"] = {50, listado(QStringLiteral("Planilla de Notas Anual"))};
    c["ListaAsistenc"] = {50, listado(QStringLiteral("Planilla de Asistencia"))};
    c["DocAdeu"] = {50, documentacion()};
    c["ParteD"] = {1, parteDiario(QStringLiteral("Clase y Tarde"))};
    c["ParteD2"] = {1, parteDiario(QStringLiteral("Educación Física contraturno"))};
    c["ParteG"] = {1, parteGeneral()};
    // These keys read only named columns, so every value comes from the rules in valorPorNombre.
    for (const char* k : {"Boletin", "Boletin2", "Tapa1", "Tapa2", "Boletin3", "Resumen", "Resumen2", "Resumen3",
                          "Resumen4", "Resumen5", "Parcial2", "Parcial3", "Parcial4", "Parcial5"})
        c[QLatin1String(k)] = {50, {}};
    c["Calificador"] = {25, {}};
    c["Caratula"] = {1, {{"reptit.Dato0", Curso}, {"reptit.Dato1", "2026"}, {"reptit.Dato2", "Secundaria Superior"}}};
    c["Constancias"] = {1, constancia(QStringLiteral("Constancia de Salario Familiar"), Curso)};
    // The service certificate gets an empty body. The key is present, so it stays empty rather
    // than falling back to a rule.
    c["ConsProfesor"] = {1, constancia(QStringLiteral("Constancia de Servicios"), QString())};
    c["Gene"] = {1, constancia(QStringLiteral("Solicitud/Concesión de Pase"), texto305)};
    c["Amonest"] = {1,
                    {{"reptit.Dato0", Fecha},
                     {"reptit.Dato1", Nombre},
                     {"reptit.Dato2", Curso},
                     {"reptit.Dato3", "3"},
                     {"reptit.Dato4", "(Tres)"},
                     {"reptit.Dato5", "24"},
                     {"reptit.Dato6", "1234 / 2026"},
                     {"reptit.Dato7", "(Veinticuatro)"}}};
    c["ActasVolante"] = {50, {}};
    c["FichaExamen"] = {50, {}};
    c["LibroFirmas"] = {40, {}};
    c["LibroFirmas2"] = {40, {}};
    c["FichDocente"] = {1, legajoDocente()};
    // Keys without a table prefix are read from the detail table or "primera". Dato4 is not
    // listed, and no rule names it, so it is written empty.
    c["Diplo"] = {1,
                  {{"Dato0", Escuela},
                   {"Dato1", "Certificado de Esfuerzo y Dedicación"},
                   {"Dato2", "Se hace constar que"},
                   {"Dato3", Nombre + QStringLiteral(" de Quinto Año A")},
                   {"Dato5", "Ha obtenido en el presente ciclo lectivo,"},
                   {"Dato6", "el reconocimiento por su ESFUERZO Y DEDICACIÓN"},
                   {"Dato7", lugarYFecha}}};
    c["DiploFP"] = {1,
                    {{"Dato0", "ha completado y aprobado el Curso de FORMACION PROFESIONAL de"},
                     {"Dato1", "POR TANTO, se le otorga el presente CERTIFICADO DE "},
                     {"Dato2", "POR CUANTO"},
                     {"Dato3", Nombres + QLatin1Char(' ') + Apellido},
                     {"Dato4", Lugar},
                     {"Dato5", "Seiscientas Horas---------------"},
                     {"Dato6", "Instalador Electricista Domiciliario"},
                     {"Dato7", "18        de        Diciembre    de    2026"},
                     {"Dato8", "Seiscientas Horas"},
                     {"Dato10", "18 de Diciembre de 2026"}}};
    c["DiploFP2"] = {1,
                     {{"Dato0", Lugar},
                      {"Dato1", "401"},
                      {"Dato2", "Apellido y Nombres"},
                      {"Dato3", Apellido + QLatin1Char(' ') + Nombres},
                      {"Dato4", "45678901"},
                      {"Dato5", "Registro Nacional de las Personas"},
                      {"Dato6", "2008"},
                      {"Dato7", "18 de  Diciembre   de  2026"},
                      {"Dato8", "F-123"},
                      {"Dato9", "R-4567"},
                      {"Dato10", "18 de Diciembre de 2026"}}};
    // Teacher absences: one detail row per teacher with the long motive in Col3, a long remark in
    // Col10 and "%1" numbering in Col0.
    Valores inasistencias{{"reptit.Dato1", Nombre},
                          {"reptit.Dato3", "Desde 01/11/2026 a 30/11/2026"},
                          {"reptit.Dato4", "Inasistencias Docentes"},
                          {"Col0", "%1"},
                          {"Col1", Nombre},
                          {"Col2", "12345"},
                          {"Col3", Motivo},
                          {"Col4", "02/11/2026"},
                          {"Col5", "30/11/2026"},
                          {"Col6", "29"},
                          {"Col7", "Hospital Zonal Ramón Carrillo"},
                          {"Col8", "X"},
                          {"Col9", "21"},
                          {"Col10", "Presentó certificado médico el 03/11/2026; se le indicó control a los quince días"},
                          {"Col11", "1450"},
                          {"Col12", "1050"}};
    c["InasDocen"] = {50, inasistencias};
    c["IncentDocen"] = {3, {}};
    return c;
}

// The tables a template reads keep one row each; the detail table of the
// others holds the case's rows.
bool deUnaFila(const QString& tabla)
{
    // Compared without regard to case, because templates may spell table names either way.
    for (const char* t : {"reptit", "imprparte", "ImpFirmasDatos"}) {
        if (tabla.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Every field of every band, printed or tested, as (table, column); the
// detail's table is empty.
QList<QPair<QString, QString>> campos(const Informe::Plantilla& p)
{
    // Includes the no-data band along with the report, page and detail bands.
    QList<const Informe::Banda*> bandas{&p.encabezadoInforme, &p.pieInforme, &p.encabezadoPagina,
                                        &p.piePagina,         &p.detalle,    &p.sinDatos};
    for (const Informe::Grupo& g : p.grupos)
        bandas << &g.encabezado << &g.pie;
    QList<QPair<QString, QString>> lista;
    const auto agregar = [&lista](const Informe::Pieza& pieza) {
        // Only field pieces name a column, so literal text and other piece kinds are skipped.
        if (pieza.tipo == Informe::Pieza::Tipo::Campo && !lista.contains({pieza.tabla, pieza.texto}))
            lista << qMakePair(pieza.tabla, pieza.texto);
    };
    const auto agregarCondicion = [&agregar](const Informe::Condicion& c) {
        for (const Informe::Prueba& prueba : c.pruebas) {
            agregar(prueba.izquierda);
            agregar(prueba.derecha);
        }
    };
    for (const Informe::Banda* b : bandas) {
        agregarCondicion(b->mostrar);
        for (const Informe::Elemento& e : b->elementos) {
            for (const Informe::Pieza& pieza : e.piezas)
                agregar(pieza);
            for (const Informe::Condicion* c : {&e.mostrar, &e.negrita, &e.sombrear, &e.tachar})
                agregarCondicion(*c);
        }
    }
    return lista;
}

// "#n" turns into the name of the table's column at position n, taken from the database's column
// list. An out-of-range position yields an empty QString from value(). Any other name is returned
// as it is.
QString nombreColumna(Database& db, const QString& tabla, const QString& campo)
{
    if (!campo.startsWith(QLatin1Char('#')))
        return campo;
    return db.columns(tabla).value(campo.mid(1).toInt());
}

// {primera.X} reads the first detail row.
bool delDetalle(const QString& tabla)
{
    // An empty table names the template's detail table directly.
    return tabla.isEmpty() || tabla.compare(QLatin1String("primera"), Qt::CaseInsensitive) == 0;
}

// What the case puts in a field (table, column).
QString valorDelCaso(const Caso& caso, const QString& tabla, const QString& columna)
{
    const QString clave = delDetalle(tabla) ? columna : tabla + QLatin1Char('.') + columna;
    // contains, not a non-empty test: a value deliberately set to "" stays empty instead of taking
    // the rule for that column name.
    return caso.valores.contains(clave) ? caso.valores.value(clave) : valorPorNombre(columna);
}

// Writes the case into the print tables its template reads.
void llenar(Database& db, const Informe::Plantilla& p, const Caso& caso)
{
    // Keyed by the resolved column name, so two fields naming the same column become one column of
    // the insert.
    QHash<QString, QHash<QString, QString>> porTabla;  // table → column → value
    for (const auto& campo : campos(p)) {
        // Detail fields, whether unprefixed or read through "primera", are written to the
        // template's own detail table.
        const QString tabla = delDetalle(campo.first) ? p.tablaDetalle : campo.first;
        // The institution table is never written here. The school's data comes from initTestCase
        // instead.
        if (tabla.compare(QLatin1String("institucion"), Qt::CaseInsensitive) == 0)
            continue;
        porTabla[tabla].insert(nombreColumna(db, tabla, campo.second), valorDelCaso(caso, campo.first, campo.second));
    }
    Transaction transaccion(db);
    for (auto t = porTabla.cbegin(); t != porTabla.cend(); ++t) {
        QStringList columnas;
        QStringList marcas;
        // Column names come from this pass over the keys, and values from the range-for below over
        // the same unchanged hash. Both visit it in the same order, so each value lands in its own
        // column.
        for (auto c = t.value().cbegin(); c != t.value().cend(); ++c) {
            columnas << Database::quoted(c.key());
            marcas << QStringLiteral("?");
        }
        const QString tabla = Database::quoted(t.key());
        const bool unaFila = deUnaFila(t.key());
        // One-row tables get one row even when the case asks for 50.
        const int filas = unaFila ? 1 : caso.filas;
        db.exec(QStringLiteral("delete from %1").arg(tabla));
        for (int f = 1; f <= filas; ++f) {
            QVariantList valores;
            for (const QString& v : t.value())
                valores << QString(v).replace(QLatin1String("%1"), QString::number(f));
            db.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(tabla, columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                    valores);
        }
    }
    // All tables are written in the one transaction and committed together after the last insert.
    transaccion.commit();
}

// Where a line of text puts ink: as wide as its words, as tall as the
// font's letters, placed by its alignment in its box.
QRectF tinta(const Informe::TextoEnPagina& t)
{
    static const QImage dispositivo = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(qRound(1200 / 0.0254));
        i.setDotsPerMeterY(qRound(1200 / 0.0254));
        return i;
    }();
    const QFontMetricsF fm(t.fuente.qfont(), &dispositivo);
    const double mmPorPx = 25.4 / 1200;
    // Surrounding spaces are trimmed so they do not widen the ink beyond the visible letters.
    const double ancho = fm.horizontalAdvance(t.texto.trimmed()) * mmPorPx;
    double x = t.rect.left();
    // With a centred 100 mm box starting at 0 and a 40 mm wide text, x = 50 − 20 = 30. Right
    // alignment gives 100 − 40 = 60.
    if (t.alineacion & Qt::AlignHCenter)
        x = t.rect.center().x() - ancho / 2;
    else if (t.alineacion & Qt::AlignRight)
        x = t.rect.right() - ancho;
    return QRectF(x, t.rect.top(), ancho, (fm.ascent() + fm.descent()) * mmPorPx);
}

// Two lines of text stand apart when there is white between their inks or
// a rule of the page runs between them.
bool apartados(const Informe::Pagina& pagina, const QRectF& a, const QRectF& b)
{
    const double holgura = 0.25;  // mm
    // Positive when one ink lies wholly above the other, and negative when their heights overlap.
    // entreColumnas works the same way across.
    const double entreFilas = qMax(b.top() - a.bottom(), a.top() - b.bottom());
    const double entreColumnas = qMax(b.left() - a.right(), a.left() - b.right());
    if (entreFilas >= holgura || entreColumnas >= holgura)
        return true;
    const QPointF centro = a.united(b).center();
    const QRectF& arriba = a.top() < b.top() ? a : b;
    const QRectF& abajo = a.top() < b.top() ? b : a;
    const QRectF& izquierda = a.left() < b.left() ? a : b;
    const QRectF& derecha = a.left() < b.left() ? b : a;
    QVector<QLineF> reglas;
    for (const Informe::LineaEnPagina& l : pagina.lineas)
        reglas << l.linea;
    for (const Informe::CajaEnPagina& c : pagina.cajas) {
        if (c.grosor > 0)
            reglas << QLineF(c.rect.topLeft(), c.rect.topRight()) << QLineF(c.rect.bottomLeft(), c.rect.bottomRight())
                   << QLineF(c.rect.topLeft(), c.rect.bottomLeft()) << QLineF(c.rect.topRight(), c.rect.bottomRight());
    }
    for (const QLineF& r : reglas) {
        const double x0 = qMin(r.x1(), r.x2());
        const double x1 = qMax(r.x1(), r.x2());
        const double y0 = qMin(r.y1(), r.y2());
        const double y1 = qMax(r.y1(), r.y2());
        // A horizontal rule counts only if the texts do not overlap in height and the rule lies
        // between them, with 0.01 mm of tolerance. In the encimadosSeVen data, a text starting 0.1
        // mm under the name is kept apart only by the rule at 8.15 mm.
        if (entreFilas >= 0 && r.dy() == 0 && y0 >= arriba.bottom() - 0.01 && y0 <= abajo.top() + 0.01
            && x0 <= centro.x() && x1 >= centro.x())
            return true;
        // The same test turned sideways: a vertical rule between a left and a right text.
        if (entreColumnas >= 0 && r.dx() == 0 && x0 >= izquierda.right() - 0.01 && x0 <= derecha.left() + 0.01
            && y0 <= centro.y() && y1 >= centro.y())
            return true;
    }
    return false;
}

// The texts of a document that run into a neighbour, as "page: «a» junto a
// «b»". The lines of one wrapped text follow each other in the page model, in
// one column, each right under the one before.
QStringList encimados(const Informe::Documento& documento)
{
    QStringList juntos;
    for (int n = 0; n < documento.paginas.size(); ++n) {
        const Informe::Pagina& pagina = documento.paginas.at(n);
        struct Renglon {
            QRectF tinta;
            QString texto;
            int elemento;
        };
        QVector<Renglon> renglones;
        int elemento = 0;
        const Informe::TextoEnPagina* anterior = nullptr;
        for (const Informe::TextoEnPagina& t : pagina.textos) {
            // A line that starts at the same x with the same width, directly under the previous
            // text, is another wrapped line of that text and keeps its element number.
            const bool mismoTexto = anterior && qAbs(anterior->rect.left() - t.rect.left()) < 0.01
                && qAbs(anterior->rect.width() - t.rect.width()) < 0.01
                && qAbs(anterior->rect.bottom() - t.rect.top()) < 0.01;
            if (!mismoTexto)
                ++elemento;
            // Blank texts still become the previous text, so a blank line can end or carry on a
            // chain of wrapped lines.
            anterior = &t;
            if (!t.texto.trimmed().isEmpty())
                renglones << Renglon{tinta(t), t.texto, elemento};
        }
        for (int i = 0; i < renglones.size(); ++i) {
            for (int j = i + 1; j < renglones.size(); ++j) {
                const Renglon& a = renglones.at(i);
                const Renglon& b = renglones.at(j);
                if (a.elemento != b.elemento && !apartados(pagina, a.tinta, b.tinta) && juntos.size() < 10)
                    juntos << QStringLiteral("página %1: «%2» junto a «%3»").arg(n + 1).arg(a.texto, b.texto);
            }
        }
    }
    return juntos;
}

// The y of the rule across the foot of a page: the lowest line that spans
// most of the width and lies in its bottom fifth; -1 when there is none.
double reglaDelPie(const Informe::Pagina& pagina)
{
    double y = -1;
    double ancho = 0;
    double alto = 0;
    for (const Informe::LineaEnPagina& l : pagina.lineas) {
        ancho = qMax(ancho, qAbs(l.linea.dx()));
        alto = qMax(alto, qMax(l.linea.y1(), l.linea.y2()));
    }
    for (const Informe::LineaEnPagina& l : pagina.lineas) {
        if (l.linea.dy() == 0 && qAbs(l.linea.dx()) > 0.9 * ancho && l.linea.y1() > 0.8 * alto)
            y = qMax(y, l.linea.y1());
    }
    return y;
}

}

class PruebasPlantillas : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppTemporal> app;

    // Reads the template, rewrites the print tables for the key, then composes from the file path.
    // A key missing from casos() gets a default Caso: one row, filled only by valorPorNombre.
    Informe::Documento componer(const QString& clave, const QString& archivo)
    {
        const QString ruta = CarpetaReportes() + QLatin1Char('/') + archivo;
        const Informe::Plantilla plantilla = Informe::leerPlantilla(ruta);
        llenar(Module1::BaseImpresion, plantilla, casos().value(clave));
        return Informe::generarInforme(ruta, Module1::BaseImpresion);
    }

private slots:
    // One school for every document; each case refills the tables it reads.
    void initTestCase()
    {
        // The fixture must exist before any database global is touched.
        app = std::make_unique<AppTemporal>();
        // Writes the long school name and the locality onto every Licencia row.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion = ?, localidad = ?"),
                                {Escuela, QStringLiteral("Ñorquinco")});
        Module1::DomicilioInstitucion = Domicilio;
    }

    void cleanupTestCase() { app.reset(); }

    void sinTextosCortados_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("archivo");
        // One row per report key, tagged with the key, using the template listed for it.
        for (const ClaveDeReporte& c : ClavesDeReporte())
            QTest::newRow(c.clave) << QString::fromLatin1(c.clave) << QString::fromLatin1(c.plantilla);
        // The vocational certificate's pre-printed form, which a school puts
        // in place of the blank-paper templates.
        QTest::newRow("DiploFP preimpreso") << "DiploFP" << "DiplomaFPPreimpreso.rpt";
        QTest::newRow("DiploFP2 preimpreso") << "DiploFP2" << "DiplomaFP2Preimpreso.rpt";
    }

    void sinTextosCortados()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        // Checked here because componer would silently compose an unknown key with an empty case.
        QVERIFY2(casos().contains(clave), qPrintable(clave));
        const Informe::Documento documento = componer(clave, archivo);
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        QVERIFY(!documento.paginas.isEmpty());
        // When KOLMO_PDF names a folder, each composed document is also written there as a PDF
        // named after its data tag, so the layout can be looked at.
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            Informe::escribirPdf(documento, qEnvironmentVariable("KOLMO_PDF") + QLatin1Char('/')
                                                + QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        QStringList cortados;
        for (int n = 0; n < documento.paginas.size(); ++n) {
            for (const Informe::TextoEnPagina& t : documento.paginas.at(n).textos) {
                // A text whose recorte is set was cut to fit. Each distinct text is reported once,
                // however many pages repeat it.
                if (!t.recorte.isNull() && !cortados.contains(t.texto))
                    cortados << t.texto;
            }
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(" | "))));
    }

    // Every text a person reads stays at 6 points or more, however long the
    // names: a long value wraps or the box was made for it.
    void legibles_data() { sinTextosCortados_data(); }

    void legibles()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        const Informe::Documento documento = componer(clave, archivo);
        QStringList chicos;
        for (int n = 0; n < documento.paginas.size(); ++n) {
            for (const Informe::TextoEnPagina& t : documento.paginas.at(n).textos) {
                // The size is formatted with one decimal, so a 5.5 pt text reports as "5.5 pt".
                const QString caso = QStringLiteral("«%1» %2 pt").arg(t.texto).arg(t.fuente.puntos, 0, 'f', 1);
                if (t.fuente.puntos < 6 && !t.texto.trimmed().isEmpty() && !chicos.contains(caso))
                    chicos << caso;
            }
        }
        QVERIFY2(chicos.isEmpty(), qPrintable(chicos.join(QStringLiteral(" | "))));
    }

    // No text runs into another: with the longest names every text keeps
    // white around it, or a rule between it and its neighbour.
    void sinTextosEncimados_data() { sinTextosCortados_data(); }

    void sinTextosEncimados()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        const QStringList juntos = encimados(componer(clave, archivo));
        QVERIFY2(juntos.isEmpty(), qPrintable(juntos.join(QStringLiteral(" | "))));
    }

    // The check itself, on a name wrapped onto two lines of 10 points (8.1 mm
    // tall) and a text placed under it.
    void encimadosSeVen_data()
    {
        // Passed as strings because they are pasted straight into the template's XML.
        QTest::addColumn<QString>("debajo");  // the second text's y, in mm
        QTest::addColumn<QString>("regla");   // a rule's y between them, or empty
        QTest::addColumn<bool>("junto");
        // The second text starts inside the name's second line.
        QTest::newRow("over the second line") << "4" << "" << true;
        // 0.1 mm below the 8.1 mm ink, which is under the 0.25 mm gap.
        QTest::newRow("touching the last line") << "8.2" << "" << true;
        QTest::newRow("a rule between") << "8.2" << "8.15" << false;
        // 1.1 mm below the ink, which is enough white on its own.
        QTest::newRow("a millimetre below") << "9.2" << "" << false;
    }

    void encimadosSeVen()
    {
        QFETCH(QString, debajo);
        QFETCH(QString, regla);
        QFETCH(bool, junto);
        const QString ruta = CarpetaReportes() + QStringLiteral("/Encimados.rpt");
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The rule spans x 0 to 100 mm, the whole width of both texts.
        const QString linea = regla.isEmpty()
            ? QString()
            : QStringLiteral("<linea x1=\"0\" y1=\"%1\" x2=\"100\" y2=\"%1\"/>").arg(regla);
        // The name wraps onto two lines of its 9 mm tall box. "Curso: 5A" sits at the given y, and
        // the optional rule follows.
        archivo.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<informe>\n"
                                     "<encabezado-informe alto=\"30\">\n"
                                     "<texto x=\"0\" y=\"0\" ancho=\"100\" alto=\"9\" ajustar=\"si\">%1</texto>\n"
                                     "<texto x=\"0\" y=\"%2\" ancho=\"100\" alto=\"5\">Curso: 5A</texto>\n%3\n"
                                     "</encabezado-informe>\n</informe>\n")
                          .arg(Nombre, debajo, linea)
                          .toUtf8());
        archivo.close();
        const Informe::Documento documento = Informe::generarInforme(ruta, Module1::BaseImpresion);
        // Removed right after composing, so the temporary template is gone before any check can
        // fail.
        QFile::remove(ruta);
        QVERIFY2(documento.problemas.isEmpty(), qPrintable(documento.problemas.join('\n')));
        // Three texts show that the name wrapped onto exactly two lines, so the overlap check had
        // two elements to compare.
        QCOMPARE(documento.paginas.value(0).textos.size(), 3);
        QCOMPARE(!encimados(documento).isEmpty(), junto);
    }

    // A long name or motive wraps at the size its template gives it, or at
    // most one point smaller: it is not shrunk to fit one line. Each line of
    // it on the page is traced to its template element by the column it
    // prints in.
    void nombresASuTamano_data() { sinTextosCortados_data(); }

    void nombresASuTamano()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        const Informe::Plantilla plantilla = Informe::leerPlantilla(CarpetaReportes() + QLatin1Char('/') + archivo);
        const Caso caso = casos().value(clave);
        const QStringList largos{Nombre, Apellido, Nombres, Motivo};
        // Words of five characters or more, such as "ECHEVERRÍA" or "Ángeles". Short words like
        // "DE" or "los" would also match unrelated lines.
        QSet<QString> palabras;  // those that tell a line of a long value
        for (const QString& largo : largos) {
            for (const QString& palabra : largo.split(QLatin1Char(' '))) {
                if (palabra.size() >= 5)
                    palabras << palabra;
            }
        }
        struct Columna {
            double x;
            double ancho;
            double puntos;
        };
        QVector<Columna> columnas;
        QList<const Informe::Banda*> bandas{&plantilla.encabezadoInforme, &plantilla.pieInforme,
                                            &plantilla.encabezadoPagina, &plantilla.piePagina, &plantilla.detalle};
        for (const Informe::Grupo& g : plantilla.grupos)
            bandas << &g.encabezado << &g.pie;
        for (const Informe::Banda* b : bandas) {
            for (const Informe::Elemento& e : b->elementos) {
                // An element counts when one of its fields, resolved as llenar writes it, holds
                // exactly one of the long values.
                const bool conLargo = std::any_of(e.piezas.cbegin(), e.piezas.cend(), [&](const Informe::Pieza& p) {
                    return p.tipo == Informe::Pieza::Tipo::Campo && largos.contains(valorDelCaso(caso, p.tabla, p.texto));
                });
                if (e.tipo == Informe::Elemento::Tipo::Texto && conLargo)
                    columnas << Columna{plantilla.margenes.left() + e.rect.left() + e.margen,
                                        e.rect.width() - 2 * e.margen, e.fuente.puntos};
            }
        }
        QStringList achicados;
        for (const Informe::Pagina& pagina : componer(clave, archivo).paginas) {
            for (const Informe::TextoEnPagina& t : pagina.textos) {
                double menor = 0;
                for (const Columna& c : columnas) {
                    if (qAbs(t.rect.left() - c.x) < 0.01 && qAbs(t.rect.width() - c.ancho) < 0.01)
                        menor = menor == 0 ? c.puntos : qMin(menor, c.puntos);
                }
                const QString caso = QStringLiteral("«%1» %2 pt de %3").arg(t.texto).arg(t.fuente.puntos, 0, 'f', 1).arg(menor);
                const QStringList suyas = t.texto.split(QLatin1Char(' '));
                const bool delLargo = std::any_of(suyas.cbegin(), suyas.cend(),
                                                  [&](const QString& p) { return palabras.contains(p); });
                // Flagged only below one point under the template size. With 10 pt, a line at 8.9
                // pt is flagged, while 9.0 pt passes since 9.0 is not below 8.99.
                if (delLargo && menor > 0 && t.fuente.puntos < menor - 1 - 0.01 && !achicados.contains(caso))
                    achicados << caso;
            }
        }
        QVERIFY2(achicados.isEmpty(), qPrintable(achicados.join(QStringLiteral(" | "))));
    }

    // A school that has not filled in its address: no empty brackets and no
    // separator left hanging where the address would go.
    void sinDomicilio_data() { sinTextosCortados_data(); }

    void sinDomicilio()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        QSet<QString> conDomicilio;
        // Texts printed with the address present. Those lines are left out below, so only lines
        // changed by the missing address are judged.
        for (const Informe::Pagina& pagina : componer(clave, archivo).paginas) {
            const QStringList textos = pagina.textosPlanos();
            conDomicilio.unite(QSet<QString>(textos.cbegin(), textos.cend()));
        }
        // Empties the locality and the reservado5 to reservado7 columns, and clears the global
        // address.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set localidad = '', reservado5 = '', reservado6 = '', "
                                               "reservado7 = ''"));
        Module1::DomicilioInstitucion.clear();
        const Informe::Documento documento = componer(clave, archivo);
        // The locality and address are put back before any check, so a failing check does not
        // leave them changed for later rows.
        Module1::DomicilioInstitucion = Domicilio;
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set localidad = ?"), {QStringLiteral("Ñorquinco")});
        // Only the lines the missing address changed: a wrapped line may end
        // in a dash anywhere else.
        const QRegularExpression suelto(QStringLiteral("\\(\\s*\\)|^\\s*[–|,-]|[–|,-]\\s*$"));
        QStringList sueltos;
        for (const Informe::Pagina& pagina : documento.paginas) {
            for (const Informe::TextoEnPagina& t : pagina.textos) {
                if (!conDomicilio.contains(t.texto) && suelto.match(t.texto).hasMatch() && !sueltos.contains(t.texto))
                    sueltos << t.texto;
            }
        }
        QVERIFY2(sueltos.isEmpty(), qPrintable(sueltos.join(QStringLiteral(" | "))));
    }

    // The rule of the page foot stands clear of the last row above it.
    void pieSeparadoDeLasFilas_data() { sinTextosCortados_data(); }

    // Measures, on each page with a foot rule, the gap between it and the lowest line or box
    // ending above it. A gap under 2 mm fails.
    void pieSeparadoDeLasFilas()
    {
        QFETCH(QString, clave);
        QFETCH(QString, archivo);
        const Informe::Documento documento = componer(clave, archivo);
        QStringList pegadas;
        for (int n = 0; n < documento.paginas.size(); ++n) {
            const Informe::Pagina& pagina = documento.paginas.at(n);
            const double regla = reglaDelPie(pagina);
            if (regla < 0)
                continue;
            double encima = 0;
            for (const Informe::LineaEnPagina& l : pagina.lineas) {
                const double abajo = qMax(l.linea.y1(), l.linea.y2());
                // The 0.01 mm margin keeps the foot rule itself, and anything ending level with
                // it, out of the search.
                if (abajo < regla - 0.01)
                    encima = qMax(encima, abajo);
            }
            for (const Informe::CajaEnPagina& c : pagina.cajas) {
                if (c.rect.bottom() < regla - 0.01)
                    encima = qMax(encima, c.rect.bottom());
            }
            // With the rule at 270 mm and a box ending at 269 mm, the gap is 1.0 mm and the page
            // is reported. A page with nothing above the rule compares against 0 and passes.
            if (regla - encima < 2)
                pegadas << QStringLiteral("página %1: %2 mm").arg(n + 1).arg(regla - encima, 0, 'f', 1);
        }
        QVERIFY2(pegadas.isEmpty(), qPrintable(pegadas.join(QStringLiteral(", "))));
    }
};

KOLMO_TEST_MAIN(PruebasPlantillas)
#include "tst_plantillas.moc"
