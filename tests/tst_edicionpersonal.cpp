#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/pantallas/Pantalla.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/FrmFirmas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTest>
#include <QTreeWidget>

#include <functional>

// The staff screens that change a stored row, each with another PC writing
// the same row between this screen's load and its save: a field changed only
// there is kept, a field changed on both is named and nothing is written.
namespace {

Database& db()
{
    return Module1::BaseDatos;
}

void docente(qint64 legajo, const QString& apellido, const QString& nombres)
{
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                {legajo, apellido, nombres,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral(" | Legajo: ") + QString::number(legajo)});
}

// Signature book 1 with three lines; PEREZ Ana second, 20 hours, no Friday.
void libroDeFirmas()
{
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

void elegirFila(QWidget* w, const QString& lista, int fila)
{
    auto* l = control<QTreeWidget>(w, lista);
    l->setCurrentItem(l->topLevelItem(fila));
}

// Into the date box with Tab from the box before it, its day selected, and
// the digits typed.
void tipearFecha(QWidget* w, const QString& antes, const QString& fecha, const QString& digitos)
{
    enfocar(control(w, antes));
    tabularHasta(control(w, fecha));
    teclear(digitos);
}

// One screen as these tests drive it.
struct Pantalla2T {
    std::function<void()> datos;
    std::function<QWidget*()> abrir;
    // Up to the row loaded for editing.
    std::function<void(QWidget*)> cargar;
    QString guardar;  // the button that saves
    QString consulta;
    QStringList columnas;
};

QHash<QString, Pantalla2T> pantallas()
{
    const auto abrirDocentes = [] { return static_cast<QWidget*>(new Docentes); };
    const auto abrirFirmas = [] { return static_cast<QWidget*>(new FrmFirmas); };
    return {
        {QStringLiteral("ausencia"),
         {[] {
              docente(12, QStringLiteral("PEREZ"), QStringLiteral("Ana"));
              agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"});
              agregarFila(QStringLiteral("InasistDocente"),
                          {"leg", "ApellidoyN", "Tipo", "desde", "hasta", "emitidopor", "sinjustificar", "habiles",
                           "observaciones"},
                          {12, "PEREZ Ana", "Enfermedad", QDate(2026, 12, 10), QDate(2026, 12, 14), "Clínica Norte", 0,
                           3, ""});
          },
          abrirDocentes, [](QWidget* w) { clic(w, QStringLiteral("Menucarga(1)")); }, QStringLiteral("GuardaInasist(0)"),
          QStringLiteral("select * from InasistDocente"),
          {"leg", "ApellidoyN", "hasta", "emitidopor", "habiles", "observaciones"}}},
        {QStringLiteral("tipo"),
         {[] { agregarFila(QStringLiteral("tipoinasdoc"), {"causal"}, {"Enfermedad"}); }, abrirDocentes,
          [](QWidget* w) {
              clic(w, QStringLiteral("ActDocente(0)"));
              elegirFila(w, QStringLiteral("ListaInasDoc"), 0);
              clic(w, QStringLiteral("MenuTiposInas(1)"));
          },
          QStringLiteral("MenuModifTipo(0)"),
          QStringLiteral("select * from tipoinasdoc"), {"causal"}}},
        {QStringLiteral("incentivo"),
         {[] {
              agregarFila(QStringLiteral("docentealiq"), {"legajo", "apellido", "nombres", "nombrescompletos", "monto"},
                          {12, "PEREZ", "Ana", "PEREZ Ana | Legajo: 12", 1500});
          },
          abrirDocentes,
          [](QWidget* w) {
              clic(w, QStringLiteral("ActDocente(2)"));
              clic(w, QStringLiteral("OpcionIncentivo(0)"));
              elegirFila(w, QStringLiteral("ListIncent(0)"), 0);
              clic(w, QStringLiteral("ABMInc(1)"));
          },
          QStringLiteral("Nmont"), QStringLiteral("select * from docentealiq"), {"monto"}}},
        {QStringLiteral("linea"),
         {libroDeFirmas, abrirFirmas,
          [](QWidget* w) {
              elegirFila(w, QStringLiteral("ListFirmas"), 1);
              clic(w, QStringLiteral("ModificaDoc"));
          },
          QStringLiteral("Command5(0)"), QStringLiteral("select * from firmas where Legajo < 90000 order by Orden"),
          {"Orden", "docente", "asignatura", "horas", "lun", "mie", "vie"}}},
        {QStringLiteral("licencia"),
         {libroDeFirmas, abrirFirmas,
          [](QWidget* w) {
              elegirFila(w, QStringLiteral("ListFirmas"), 1);
              clic(w, QStringLiteral("PasaLicen"));
          },
          QStringLiteral("ComLic(0)"), QStringLiteral("select * from firmas where Legajo = 12"),
          {"lic", "licCSdesde", "licCShasta", "licSSdesde", "motivo", "cargo"}}},
        {QStringLiteral("regreso"),
         {[] {
              libroDeFirmas();
              db().exec(QStringLiteral("update firmas set lic = 1, motivo = 'Paro' where Legajo = 12"));
          },
          abrirFirmas, [](QWidget* w) { elegirFila(w, QStringLiteral("ListObserv"), 0); },
          QStringLiteral("RestablecerLeg"), QStringLiteral("select * from firmas where Legajo = 12"),
          {"lic", "motivo"}}},
        {QStringLiteral("libro"),
         {libroDeFirmas, abrirFirmas, [](QWidget* w) { clic(w, QStringLiteral("CmdModifL")); },
          QStringLiteral("CmdGuardarL"), QStringLiteral("select distinct NombreLibro from firmas"), {"NombreLibro"}}},
    };
}

// What this PC does in the loaded row: "box=text" typed over the box, "box"
// alone a click (a tick), "box=dd/mm/yyyy" a date typed after Tab from the box
// before it ("antes>box=digits").
void editar(QWidget* w, const QStringList& pasos)
{
    for (const QString& paso : pasos) {
        const QString caja = paso.section(QLatin1Char('='), 0, 0);
        const QString texto = paso.section(QLatin1Char('='), 1);
        if (!paso.contains(QLatin1Char('=')))
            clic(w, caja);
        else if (caja.contains(QLatin1Char('>')))
            tipearFecha(w, caja.section(QLatin1Char('>'), 0, 0), caja.section(QLatin1Char('>'), 1), texto);
        else
            escribir(w, caja, texto);
    }
}

}

class PruebasEdicionPersonal : public QObject {
    Q_OBJECT

private slots:
    void dosTerminales_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QStringList>("edicion");
        QTest::addColumn<QList<QStringList>>("guardado");
        // What a written save says.
        QTest::addColumn<QStringList>("exito");
        // Empty when both changes are kept; else the line naming the field.
        QTest::addColumn<QString>("aviso");
        // After the refusal, what a second save writes.
        QTest::addColumn<QList<QStringList>>("reemplazado");

        const QStringList ausencia{"La Inasistencia ha sido Modificada satisfactoriamente"};
        QTest::newRow("ausencia/campos distintos")
            << "ausencia" << "update InasistDocente set hasta = '2026-12-15'"
            << QStringList{"Text2=Se reintegra el lunes"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-15", "Clínica Norte", "3", "Se reintegra el lunes"}}
            << ausencia << QString() << QList<QStringList>{};
        QTest::newRow("ausencia/fecha aquí, notas allá")
            << "ausencia" << "update InasistDocente set observaciones = 'Con certificado'"
            << QStringList{"DTPicker1(0)>DTPicker1(1)=16122026"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-16", "Clínica Norte", "3", "Con certificado"}}
            << ausencia << QString() << QList<QStringList>{};
        QTest::newRow("ausencia/mismo campo")
            << "ausencia" << "update InasistDocente set emitidopor = 'Hospital Sur'"
            << QStringList{"Text1=Sanatorio Oeste", "Habiles=4"}
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-14", "Hospital Sur", "3", ""}} << QStringList{}
            << "PEREZ Ana - Certificado emitido por: la otra terminal guardó \"Hospital Sur\"; en esta figura "
               "\"Sanatorio Oeste\"."
            << QList<QStringList>{{"12", "PEREZ Ana", "2026-12-14", "Sanatorio Oeste", "4", ""}};

        QTest::newRow("tipo/sin cambios aquí")
            << "tipo" << "update tipoinasdoc set causal = 'Enfermedad de largo tratamiento'" << QStringList{}
            << QList<QStringList>{{"Enfermedad de largo tratamiento"}}
            << QStringList{"El Tipo de Inasistencia ha sido Modificado"} << QString() << QList<QStringList>{};
        QTest::newRow("tipo/mismo campo")
            << "tipo" << "update tipoinasdoc set causal = 'Enfermedad de largo tratamiento'"
            << QStringList{"TextoNuevoTipo=Enfermedad común"} << QList<QStringList>{{"Enfermedad de largo tratamiento"}}
            << QStringList{}
            << "Enfermedad - Causal de Inansistencia: la otra terminal guardó \"Enfermedad de largo tratamiento\"; "
               "en esta figura \"Enfermedad común\"."
            << QList<QStringList>{{"Enfermedad común"}};

        QTest::newRow("incentivo/sin cambios aquí")
            << "incentivo" << "update docentealiq set monto = 1800" << QStringList{} << QList<QStringList>{{"1800"}}
            << QStringList{} << QString() << QList<QStringList>{};
        QTest::newRow("incentivo/mismo campo")
            << "incentivo" << "update docentealiq set monto = 1800" << QStringList{"Text5=2000"}
            << QList<QStringList>{{"1800"}} << QStringList{}
            << "PEREZ Ana | Legajo: 12 - Monto 1 Liq. ($): la otra terminal guardó \"1800\"; en esta figura \"2000\"."
            << QList<QStringList>{{"2000"}};

        const QStringList linea{"Se ha modificado el Docente del Libro"};
        QTest::newRow("linea/campos distintos")
            << "linea" << "update firmas set horas = '22', vie = 1 where Legajo = 12"
            << QStringList{"Text3(3)=Geografía"}
            << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"2", "PEREZ Ana", "Geografía", "22", "1", "1", "1"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}}
            << linea << QString() << QList<QStringList>{};
        QTest::newRow("linea/días y orden aquí, horas allá")
            << "linea" << "update firmas set horas = '22' where Legajo = 12"
            << QStringList{"Check2(2)", "Check2(4)", "Text3(0)=1"}
            << QList<QStringList>{{"1", "PEREZ Ana", "Historia", "22", "1", "0", "1"},
                                  {"2", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}}
            << linea << QString() << QList<QStringList>{};
        QTest::newRow("linea/mismo campo")
            << "linea" << "update firmas set horas = '22', vie = 1 where Legajo = 12"
            << QStringList{"Text3(4)=24", "Text3(2)=Preceptor"}
            << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"2", "PEREZ Ana", "Historia", "22", "1", "1", "1"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}}
            << QStringList{} << "PEREZ Ana - Hs.: la otra terminal guardó \"22\"; en esta figura \"24\"."
            << QList<QStringList>{{"1", "ACOSTA Luz", "Lengua", "4", "1", "0", "0"},
                                  {"2", "PEREZ Ana", "Historia", "24", "1", "1", "1"},
                                  {"3", "SOSA Juan", "Física", "6", "0", "1", "0"}};

        // Put on leave meanwhile with another reason: this PC's leave is refused.
        QTest::newRow("licencia/mismo campo")
            << "licencia"
            << "update firmas set lic = 1, licSSdesde = '2026-12-01', licSShasta = '2026-12-03', motivo = 'Paro' "
               "where Legajo = 12"
            << QStringList{"ComboLincenc>DTPicker1=02122026", "DTPicker1>DTPicker2=04122026", "Text3(8)=Enfermedad"}
            << QList<QStringList>{{"1", "", "", "2026-12-01", "Paro", "Prof."}} << QStringList{}
            << "PEREZ Ana - Motivo: la otra terminal guardó \"Paro\"; en esta figura \"Enfermedad\"."
            << QList<QStringList>{{"1", "2026-12-02", "2026-12-04", "2026-12-01", "Enfermedad", "Prof."}};

        QTest::newRow("libro/sin cambios aquí")
            << "libro" << "update firmas set NombreLibro = 'Secundaria Turno Tarde' where LF = 1" << QStringList{}
            << QList<QStringList>{{"Secundaria Turno Tarde"}}
            << QStringList{"Se ha modificado el Nombre del Libro: Secundaria Turno Tarde"} << QString()
            << QList<QStringList>{};
        QTest::newRow("libro/mismo campo")
            << "libro" << "update firmas set NombreLibro = 'Secundaria Turno Tarde' where LF = 1"
            << QStringList{"Text1=Ciclo Básico"} << QList<QStringList>{{"Secundaria Turno Tarde"}} << QStringList{}
            << "Libro N° 1 - Nombre del Libro (Generalmente la Sección): la otra terminal guardó \"Secundaria Turno "
               "Tarde\"; en esta figura \"Ciclo Básico\"."
            << QList<QStringList>{{"Ciclo Básico"}};
    }

    // The line another PC took out of the book after this one chose it: the
    // line's save, its leave or its return from leave is refused, told as
    // what happened (it is the program's refusal, not the database's), and
    // the other lines keep their order.
    void lineaQuitadaEnOtra_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("edicion");
        QTest::addColumn<QString>("aviso");
        const QString elegida = QStringLiteral("Otra terminal quitó del libro la línea elegida; no se ha guardado.");
        QTest::newRow("modificar la línea")
            << "linea" << QStringList{"Text3(3)=Geografía"}
            << "Otra terminal quitó del libro la línea que se estaba modificando; no se ha guardado.";
        QTest::newRow("pasar a licencia")
            << "licencia"
            << QStringList{"ComboLincenc>DTPicker1=02122026", "DTPicker1>DTPicker2=04122026", "Text3(8)=Enfermedad"}
            << elegida;
        QTest::newRow("volver de licencia") << "regreso" << QStringList{} << elegida;
    }

    void lineaQuitadaEnOtra()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, edicion);
        AppTemporal app;
        const Pantalla2T p = pantallas().value(pantalla);
        p.datos();
        QWidget* w = mostrarEnOficina(p.abrir());
        p.cargar(w);

        OtraTerminal otraTerminal;
        otraTerminal.exec(QStringLiteral("delete from firmas where Legajo = 12"));
        editar(w, edicion);
        app.mensajes.clear();
        clic(w, p.guardar);
        QVERIFY(!app.mensajes.isEmpty());
        QTEST(app.mensajes.last().texto, "aviso");
        QCOMPARE(app.mensajes.last().icono, QMessageBox::Warning);
        QCOMPARE(filasConsulta(QStringLiteral("select * from firmas where Legajo < 90000 order by Orden"), {},
                               {"Orden", "docente"}),
                 (QList<QStringList>{{"1", "ACOSTA Luz"}, {"3", "SOSA Juan"}}));
        w->close();
    }

    void dosTerminales()
    {
        QFETCH(QString, pantalla);
        QFETCH(QString, otra);
        QFETCH(QStringList, edicion);
        QFETCH(QList<QStringList>, guardado);
        QFETCH(QStringList, exito);
        QFETCH(QString, aviso);
        QFETCH(QList<QStringList>, reemplazado);
        AppTemporal app;
        const Pantalla2T p = pantallas().value(pantalla);
        p.datos();
        QWidget* w = mostrarEnOficina(p.abrir());
        p.cargar(w);
        const int antes = int(app.mensajes.size());

        OtraTerminal otraTerminal;
        otraTerminal.exec(otra);
        editar(w, edicion);
        clic(w, p.guardar);
        const QStringList mensajes = app.textosMensajes().mid(antes);
        QCOMPARE(filasConsulta(p.consulta, {}, p.columnas), guardado);
        if (aviso.isEmpty()) {
            QCOMPARE(mensajes, exito);
        } else {
            QCOMPARE(mensajes.size(), 1);
            QVERIFY2(mensajes.first().startsWith(QStringLiteral("No se ha guardado ningún cambio: otra terminal "
                                                                 "modificó estos datos")),
                     qPrintable(mensajes.first()));
            QVERIFY2(mensajes.first().contains(QLatin1Char('\n') + aviso + QLatin1Char('\n')),
                     qPrintable(mensajes.first()));
            // Still editing: saving again, after the warning, replaces it.
            clic(w, p.guardar);
            QCOMPARE(filasConsulta(p.consulta, {}, p.columnas), reemplazado);
        }
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionPersonal)
#include "tst_edicionpersonal.moc"
