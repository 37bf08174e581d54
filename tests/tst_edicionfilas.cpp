#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Autoridades.h"
#include "institucion/Cursos.h"
#include "institucion/Institucion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// One editing screen as the test drives it: the stored row, the screen
// opened with that row loaded in its boxes, this PC's change typed and
// saved, and the query that reads the row back.
struct Escena {
    std::function<void()> datos;
    std::function<QWidget*()> abrir;
    std::function<void(QWidget*)> cambiarYGuardar;
    QString consulta;
    QStringList columnas;
};

// The first row of a list chosen with a click, and the button that edits it.
void modificarPrimera(QWidget* w, const QString& lista, const QString& boton)
{
    auto* l = control<QTreeWidget>(w, lista);
    QTreeWidgetItem* fila = l->topLevelItem(0);
    QVERIFY(fila);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(fila).center());
    QCOMPARE(l->currentItem(), fila);
    clic(w, boton);
}

QHash<QString, Escena> escenas()
{
    QHash<QString, Escena> e;
    e.insert(QStringLiteral("autoridades"),
             {[] {
                  agregarFila(QStringLiteral("autoridades"),
                              {"nombreyape", "sexo", "cargo", "extconstancias", "exttitulos"},
                              {"PEREZ Juan", "Masculino", "Director", "Secretaría", ""});
              },
              [] {
                  QWidget* w = mostrarEnOficina(new Autoridades);
                  modificarPrimera(w, QStringLiteral("ListAutorid"), QStringLiteral("BtonModifSecc"));
                  return w;
              },
              [](QWidget* w) {
                  escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("PÉREZ Juan Carlos"));
                  clic(w, QStringLiteral("BtonAgregar"));
              },
              QStringLiteral("select * from autoridades"),
              {"nombreyape", "cargo", "extconstancias"}});
    e.insert(QStringLiteral("secciones"),
             {[] {
                  agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "modalidad1", "terciario"},
                              {"Secundaria", "S", "Bachiller", false});
              },
              [] {
                  QWidget* w = mostrarEnOficina(new Institucion);
                  modificarPrimera(w, QStringLiteral("ListSecciones"), QStringLiteral("BtonModifSecc"));
                  return w;
              },
              [](QWidget* w) {
                  escribir(w, QStringLiteral("TextModalidad1"), QStringLiteral("Bachiller en Economía"));
                  clic(w, QStringLiteral("BtonAgrega"));
              },
              QStringLiteral("select * from secciones"),
              {"nombreseccion", "modalidad1", "terciario"}});
    e.insert(QStringLiteral("periodos"),
             {[] {
                  agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "inicio1tr", "fin1tr"},
                              {"Secundaria", "S", "2027-03-01", "2027-05-31"});
              },
              [] {
                  QWidget* w = mostrarEnOficina(new Institucion);
                  modificarPrimera(w, QStringLiteral("ListSecciones"), QStringLiteral("Periodos"));
                  return pantalla(QStringLiteral("ConfigFechas"));
              },
              [](QWidget* w) {
                  control<FechaOpcional>(w, QStringLiteral("DTPicker1(1)"))->editor()->setDate(QDate(2027, 6, 15));
                  clic(w, QStringLiteral("Command2"));
              },
              QStringLiteral("select * from secciones"),
              {"inicio1tr", "fin1tr", "inicio2tr"}});
    e.insert(QStringLiteral("cursos"),
             {[] {
                  agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion"}, {"Secundaria", "S"});
                  const QStringList columnas{"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "codseccion"};
                  const QVariantList curso{"1AS", 1, "A", "Primero A", "Mañana", "Secundaria", "S"};
                  agregarFila(QStringLiteral("cursos"), columnas, curso);
                  agregarFila(QStringLiteral("asignamat"), columnas + QStringList{"ordenmat", "asignacion"},
                              curso + QVariantList{1, "Lengua"});
              },
              [] {
                  QWidget* w = mostrarEnOficina(new Cursos);
                  modificarPrimera(w, QStringLiteral("ListCursos"), QStringLiteral("Toolbar2(2)"));
                  return w;
              },
              [](QWidget* w) {
                  escribir(w, QStringLiteral("DescripCurso"), QStringLiteral("Primero A Bachiller"));
                  clic(w, QStringLiteral("BtonModifica"));
              },
              QStringLiteral("select c.descrip, c.turno, s.descrip as copia, s.turno as turnocopia, s.asignacion "
                             "from cursos c join asignamat s on s.cod = c.cod"),
              {"descrip", "turno", "copia", "turnocopia", "asignacion"}});
    e.insert(QStringLiteral("asignaturas"),
             {[] {
                  const qint64 id = agregarFila(QStringLiteral("materias"),
                                                {"materia", "tipo", "abrevboletin", "abrevcalif"},
                                                {"Lengua", "Programática", "LENG", "Leng."});
                  agregarFila(QStringLiteral("asignamat"),
                              {"cod", "ordenmat", "asignacion", "abrevboletin", "abrevcalif", "idmateria"},
                              {"1AS", 1, "Lengua", "LENG", "Leng.", QString::number(id)});
              },
              [] {
                  QWidget* w = mostrarEnOficina(new Cursos);
                  auto* pestanias = control<QTabWidget>(w, QStringLiteral("TabStrip1"))->tabBar();
                  QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(1).center());
                  modificarPrimera(w, QStringLiteral("ListAsignat"), QStringLiteral("Toolbar1(2)"));
                  return w;
              },
              [](QWidget* w) {
                  escribir(w, QStringLiteral("NomAsignat"), QStringLiteral("Lengua y Literatura"));
                  clic(w, QStringLiteral("BtonAgregaAsig"));
              },
              QStringLiteral("select m.materia, m.abrevcalif, s.asignacion, s.abrevcalif as copia from materias m, "
                             "asignamat s"),
              {"materia", "abrevcalif", "asignacion", "copia"}});
    const auto alarmas = [](const QString& boton) {
        return [boton] {
            QWidget* w = mostrarEnOficina(Pantallas::crear(QStringLiteral("Alarma")));
            modificarPrimera(w, QStringLiteral("ListView1"), boton);
            return w;
        };
    };
    e.insert(QStringLiteral("timbre"),
             {[] {
                  Module1::BaseDatos.exec(QStringLiteral("update HoraAlarm set hora = '8:05', mensaje = 'Entrada', "
                                                         "usuario = 'Preceptoría', activo = 1 where id = 1"));
              },
              alarmas(QStringLiteral("BarraAlarm(2)")),
              [](QWidget* w) {
                  escribir(w, QStringLiteral("MensAlarm"), QStringLiteral("Entrada turno mañana"));
                  clic(w, QStringLiteral("cmdAsignar"));
              },
              QStringLiteral("select * from HoraAlarm where id = 1"),
              {"hora", "mensaje", "usuario", "activo"}});
    e.insert(QStringLiteral("timbre nuevo"),
             {[] {},
              alarmas(QStringLiteral("BarraAlarm(1)")),
              [](QWidget* w) {
                  escribir(w, QStringLiteral("MensAlarm"), QStringLiteral("Entrada"));
                  escribir(w, QStringLiteral("Hora"), QStringLiteral("07"));
                  escribir(w, QStringLiteral("Min"), QStringLiteral("30"));
                  clic(w, QStringLiteral("cmdAsignar"));
              },
              QStringLiteral("select * from HoraAlarm where id = 1"),
              {"hora", "mensaje", "usuario", "activo"}});
    return e;
}

}

class PruebasEdicionFilas : public QObject {
    Q_OBJECT

private slots:
    // Each editing screen loads a row, the other PC rewrites it, and this
    // one saves its own change: a field the other changed and this one did
    // not keeps the other's value; a field both changed is named and nothing
    // of this PC's is written.
    void otraTerminal_data()
    {
        QTest::addColumn<QString>("escena");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("guardada");

        QTest::newRow("autoridades, otro campo")
            << "autoridades" << "update autoridades set extconstancias = 'Nivel Medio'"
            << QStringList{"Se ha Modificado el Registro con éxito"}
            << QStringList{"PÉREZ Juan Carlos", "Director", "Nivel Medio"};
        QTest::newRow("autoridades, el mismo campo")
            << "autoridades" << "update autoridades set nombreyape = 'PEREZ Juan José', cargo = 'Vicedirector'"
            << QStringList{rechazoPorOtraTerminal("PEREZ Juan - Nombre y Apellido: la otra terminal guardó \"PEREZ Juan José\"; en "
                                   "esta figura \"PÉREZ Juan Carlos\".")}
            << QStringList{"PEREZ Juan José", "Vicedirector", "Secretaría"};

        QTest::newRow("secciones, otro campo")
            << "secciones" << "update secciones set nombreseccion = 'Secundaria Básica', terciario = 1"
            << QStringList{"Se ha modificado la sección con éxito"}
            << QStringList{"Secundaria Básica", "Bachiller en Economía", "1"};
        QTest::newRow("secciones, el mismo campo")
            << "secciones" << "update secciones set modalidad1 = 'Técnica'"
            << QStringList{rechazoPorOtraTerminal("Secundaria - Modalidad 1 de la Sec.: la otra terminal guardó \"Técnica\"; en "
                                   "esta figura \"Bachiller en Economía\".")}
            << QStringList{"Secundaria", "Técnica", "0"};

        QTest::newRow("períodos, otro campo")
            << "periodos" << "update secciones set inicio2tr = '2027-06-01'"
            << QStringList{"Se han actualizado los períodos de la Sección"}
            << QStringList{"2027-03-01", "2027-06-15", "2027-06-01"};
        QTest::newRow("períodos, el mismo campo")
            << "periodos" << "update secciones set fin1tr = '2027-06-10', inicio1tr = '2027-03-02'"
            << QStringList{rechazoPorOtraTerminal("Secundaria - Primer Trimestre (finalización): la otra terminal guardó "
                                   "\"10/06/2027\"; en esta figura \"15/06/2027\".")}
            << QStringList{"2027-03-02", "2027-06-10", ""};

        QTest::newRow("cursos, otro campo")
            << "cursos" << "update cursos set turno = 'Tarde'" << QStringList{"Se ha modificado el curso con éxito"}
            << QStringList{"Primero A Bachiller", "Tarde", "Primero A Bachiller", "Tarde", "Lengua"};
        QTest::newRow("cursos, el mismo campo")
            << "cursos" << "update cursos set descrip = 'Primero A Técnico'"
            << QStringList{rechazoPorOtraTerminal("Primero A - Descripcion del Curso: la otra terminal guardó \"Primero A Técnico\"; "
                                   "en esta figura \"Primero A Bachiller\".")}
            << QStringList{"Primero A Técnico", "Mañana", "Primero A", "Mañana", "Lengua"};

        QTest::newRow("asignaturas, otro campo")
            << "asignaturas" << "update materias set abrevcalif = 'Lengua y Lit.'"
            << QStringList{"Se ha Modificado la Asignatura con éxito."}
            << QStringList{"Lengua y Literatura", "Lengua y Lit.", "Lengua y Literatura", "Lengua y Lit."};
        QTest::newRow("asignaturas, el mismo campo")
            << "asignaturas" << "update materias set materia = 'Lengua I'"
            << QStringList{rechazoPorOtraTerminal("Lengua - Nombre Asignatura: la otra terminal guardó \"Lengua I\"; en esta figura "
                                   "\"Lengua y Literatura\".")}
            << QStringList{"Lengua I", "Leng.", "Lengua", "Leng."};

        QTest::newRow("timbres, otro campo")
            << "timbre" << "update HoraAlarm set usuario = 'Dirección' where id = 1" << QStringList{}
            << QStringList{"8:05", "Entrada turno mañana", "Dirección", "1"};
        QTest::newRow("timbres, el mismo campo")
            << "timbre" << "update HoraAlarm set mensaje = 'Ingreso', activo = 0 where id = 1"
            << QStringList{rechazoPorOtraTerminal("Aviso/Alarma N°1 - Mensaje: la otra terminal guardó \"Ingreso\"; en esta figura "
                                   "\"Entrada turno mañana\".")}
            << QStringList{"8:05", "Ingreso", "Preceptoría", "0"};
        // "Nueva" takes the first free line, which the other PC took meanwhile.
        QTest::newRow("timbres, la misma línea libre")
            << "timbre nuevo" << "update HoraAlarm set hora = '10:00', mensaje = 'Recreo' where id = 1"
            << QStringList{rechazoPorOtraTerminal("Aviso/Alarma N°1 - Hora: la otra terminal guardó \"10:00\"; en esta figura "
                                   "\"07:30\".\n"
                                   "Aviso/Alarma N°1 - Mensaje: la otra terminal guardó \"Recreo\"; en esta figura "
                                   "\"Entrada\".")}
            << QStringList{"10:00", "Recreo", "", "0"};
    }
    void otraTerminal()
    {
        QFETCH(QString, escena);
        QFETCH(QString, otra);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, guardada);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const Escena e = escenas().value(escena);
        e.datos();
        QWidget* w = e.abrir();
        QVERIFY(!QTest::currentTestFailed());
        {
            Database otraTerminal;
            QVERIFY(otraTerminal.open(Module1::BaseDatos.path()));
            otraTerminal.exec(otra);
        }
        e.cambiarYGuardar(w);
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(filasConsulta(e.consulta, {}, e.columnas), QList<QStringList>{guardada});
        w->close();
    }
};

KOLMO_TEST_MAIN(PruebasEdicionFilas)
#include "tst_edicionfilas.moc"
