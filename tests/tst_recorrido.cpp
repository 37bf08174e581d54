#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/Familia.h"
#include "alumnos/Sancion.h"
#include "certificados/BuscaAlum.h"
#include "common/Module1.h"
#include "common/Programa.h"
#include "common/datos/Database.h"
#include "common/pantallas/Aplicacion.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/SeleccMat.h"
#include "legajosdocentes/BuscaDocente.h"
#include "notas/Notas.h"
#include "notas/PaginaNotasCurso.h"
#include "shell/Configuracion.h"
#include "shell/Legajos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Every screen the program has, with the button that closes it; the
// two shell screens the menus build themselves come last.
const QList<QPair<QString, QString>> Pantallas_{
    {"AActivo", "Command2"},      {"Alarma", "cmdAceptar"},     {"Alumnos", "BtonCerrar"},
    {"Asistencia", "btonCerrar"}, {"Autoridades", "BtonCerrar"}, {"Backup", "CmdSalir"},
    {"BusarAl", "Cancelar"},      {"BuscaAlum", "Cancelar"},    {"BuscaDocente", "Cancelar"},
    {"Certificado", "btonCerrar"}, {"Conexion", "Command1"},    {"ConfigAsist", "CloseF"},
    {"Constancias", "btonCerrar"}, {"Cursos", "btonCerrar"},    {"Docentes", "cerrarddocente"},
    {"Familia", "Cancela"},       {"FrmDocentes", "BtonCerrar"}, {"FrmFirmas", "Command2"},
    {"Institucion", "BtonCerrar"}, {"Listados", "btonCerrar"},  {"Notas", "btonCerrar"},
    {"NuevoCiclo", "Command2"},   {"OtrosForm", "Command1"},    {"Sancion", "Command1"},
    {"SeleccMat", "Cancela"},     {"Usuarios", "Salir"},        {"VerificaTabla", "Command1"},
    {"Legajos", "btonCerrar"},    {"Configuracion", "btonCerrar"},
};

// The most a desktop's title bar takes above a window (the offscreen
// platform draws only a thin frame).
constexpr int BarraDeTitulo = 32;

const QString Ocupada = QStringLiteral("Otra terminal está usando la base de datos");

// Two courses, the first with two subjects and two students.
void escuelaDeNotas()
{
    for (const auto& [cod, descrip] : {std::pair{"1AS", "Primero A"}, std::pair{"2BS", "Segundo B"}})
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {cod, descrip});
    int orden = 0;
    for (const auto& [materia, cod] : {std::pair{"Lengua", "1AS"}, std::pair{"Historia", "1AS"}, std::pair{"Lengua", "2BS"}}) {
        if (cod == QLatin1String("1AS"))
            agregarFila(QStringLiteral("materias"), {"materia"}, {materia});
        agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria"},
                    {cod, ++orden, materia, materia == QLatin1String("Lengua") ? "1" : "2"});
    }
    for (const auto& [legajo, apellido] : {std::pair{101, "BRAVO"}, std::pair{102, "SOSA"}})
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "sexo", "curso", "activo", "nomcomp"},
                    {legajo, apellido, "Ana", "Femenino", "1AS", true, QString(apellido) + " Ana   |   1AS"});
    Module1::AnioActivoSistema = 2024;
}

QString celdaDe(QTableWidget* g, int fila, int c)
{
    return g->item(fila, c) ? g->item(fila, c)->text() : QString();
}

// The grade screen on 1AS, Lengua, with an 8 typed for the first student and not saved.
Notas* notasConUnaNota()
{
    escuelaDeNotas();
    Pantallas::fijarSinEspera(true);
    auto* w = qobject_cast<Notas*>(Pantallas::crear(QStringLiteral("Notas")));
    Pantallas::mostrarModal(w);
    activar(w);
    elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
    elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
    auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
    g->setCurrentCell(0, 2);
    g->setFocus();
    teclear(w, Qt::Key_8);
    teclear(w, Qt::Key_Return);
    return w;
}

// An event handler that reads a file another workstation holds and tells
// nothing itself. A plain object's event: the toolkit's widget delivery, which
// does not clean up after an exception, stays out of it.
class LectorSinAviso : public QObject {
public:
    int lecturas = 0;

protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() != QEvent::User)
            return QObject::event(evento);
        ++lecturas;
        throw Database::errorFrom(QSqlError(QString(), QString(), QSqlError::StatementError, QStringLiteral("5")));
    }
};

// Where a cell's text sits from top to bottom (a cell that sets none is centred).
int vertical(const QTableWidgetItem* item)
{
    const int v = item->textAlignment() & Qt::AlignVertical_Mask;
    return v ? v : int(Qt::AlignVCenter);
}

// What a screen says on opening an empty school, lock or no lock.
const QStringList DeApertura{"No se han cargado libros de firmas. Colocar el Nombre al Libro y Guardar"};

// The shell's own screens, which no folder registers, and the dialogs that
// their opener builds with what they need.
const QStringList Propias{"Legajos", "Configuracion", "Familia", "Sancion", "SeleccMat", "BuscaAlum", "BuscaDocente"};

Pantalla* crearPantalla(const QString& nombre)
{
    if (nombre == QLatin1String("Legajos"))
        return new Legajos;
    if (nombre == QLatin1String("Configuracion"))
        return new Configuracion;
    if (nombre == QLatin1String("Familia"))
        return Pantallas::nueva<Familia>(qint64(0));
    if (nombre == QLatin1String("Sancion"))
        return Pantallas::nueva<Sancion>(qint64(0));
    if (nombre == QLatin1String("SeleccMat"))
        return Pantallas::nueva<SeleccMat>();
    if (nombre == QLatin1String("BuscaAlum"))
        return Pantallas::nueva<BuscaAlum>(HojaActa());
    if (nombre == QLatin1String("BuscaDocente"))
        return Pantallas::nueva<BuscaDocente>();
    return Pantallas::crear(nombre);
}

// Every row of every table, as text, to tell whether anything was written.
QStringList contenido(const Database& db)
{
    QStringList filas;
    QSqlQuery tablas(db.connection());
    tablas.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tablas.next()) {
        const QString tabla = tablas.value(0).toString();
        QSqlQuery q(db.connection());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::quoted(tabla)));
        while (q.next()) {
            QStringList valores{tabla};
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            filas << valores.join(QLatin1Char('|'));
        }
    }
    return filas;
}

QStringList contenidoDeAmbas()
{
    return contenido(Module1::BaseDatos) + contenido(Module1::BaseImpresion);
}

QString texto(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a title bar needs to show the caption: the title and the program's
// name in bold, beside the icon and the three buttons.
int anchoDelTitulo(QWidget* w)
{
    QFont negrita = w->font();
    negrita.setBold(true);
    const QString leyenda = w->windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    return QFontMetrics(negrita).horizontalAdvance(leyenda) + 4 * BarraDeTitulo;
}

// The screen every way out of a screen leads back to.
const QHash<QString, QString> Vuelta{{"Institucion", "Configuracion"}};

// The named windows left on screen once the queued work has run.
QStringList abiertas()
{
    asentar();
    QStringList nombres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            nombres << w->objectName();
    }
    return nombres;
}

// Closes what a row left open, as the user would, so the next row starts
// from the main menu.
void cerrarTodas()
{
    for (const QString& nombre : abiertas()) {
        if (QWidget* w = Pantallas::abierta(nombre))
            w->close();
    }
    asentar();
}

}

class PruebasRecorrido : public QObject {
    Q_OBJECT

    // One school for a whole walk, as one working session: its rows write
    // nothing, which each checks. A walk under a lock opens the school with
    // a short busy wait.
    std::unique_ptr<AppTemporal> escuela_;
    int espera_ = 0;

    AppTemporal& escuela(int espera = 10000)
    {
        if (!escuela_ || espera_ != espera) {
            escuela_.reset();
            Database::setBusyTimeout(espera);
            escuela_ = std::make_unique<AppTemporal>();
            Database::setBusyTimeout(10000);
            espera_ = espera;
        }
        escuela_->mensajes.clear();
        escuela_->respuestas.clear();
        Pantallas::fijarSinEspera(true);
        return *escuela_;
    }

private slots:
    void init()
    {
        static const QStringList recorridos{"cadaPantallaCabeYSeCierra", "cadaPantallaConLaBaseOcupada"};
        if (!recorridos.contains(QString::fromLatin1(QTest::currentTestFunction())))
            escuela_.reset();
    }

    void cleanupTestCase() { escuela_.reset(); }

    void laTablaTieneCadaPantallaRegistrada()
    {
        QStringList registradas = Pantallas::registradas();
        QStringList recorridas;
        for (const auto& p : Pantallas_) {
            if (!Propias.contains(p.first))
                recorridas << p.first;
        }
        registradas.sort();
        recorridas.sort();
        QCOMPARE(recorridas, registradas);
    }

    void cadaPantallaCabeYSeCierra_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("camino");
        for (const auto& [nombre, boton] : Pantallas_) {
            for (const QString& camino : Cierre::Todos)
                QTest::newRow(qPrintable(nombre + QStringLiteral(" / ") + camino)) << nombre << boton << camino;
        }
    }

    void cadaPantallaCabeYSeCierra()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, boton);
        QFETCH(QString, camino);
        AppTemporal& app = escuela();
        const QStringList antes = contenidoDeAmbas();

        QPointer<Pantalla> w = crearPantalla(nombre);
        QVERIFY(w);
        Pantallas::mostrarModal(w);
        activar(w);
        const QRect area = w->screen()->availableGeometry();
        QVERIFY2(area.contains(w->frameGeometry()), qPrintable(texto(w->frameGeometry())));
        QVERIFY2(w->height() + BarraDeTitulo <= area.height(), qPrintable(QString::number(w->height())));
        QVERIFY2(w->width() >= anchoDelTitulo(w), qPrintable(QString::number(w->width())));
        auto* cerrar = control<QAbstractButton>(w, boton);
        QVERIFY(cerrar && cerrar->isVisible());
        const QRect enPantalla(cerrar->mapToGlobal(QPoint(0, 0)), cerrar->size());
        QVERIFY(area.contains(enPantalla));
        const int mensajes = app.mensajes.size();

        cerrarPor(w, camino, boton);
        const QString vuelta = Vuelta.value(nombre);
        const QStringList quedan = abiertas();
        cerrarTodas();
        QCOMPARE(quedan, vuelta.isEmpty() ? QStringList() : QStringList{vuelta});
        QVERIFY(!w);
        QCOMPARE(app.textosMensajes().mid(mensajes), QStringList());
        QCOMPARE(contenidoDeAmbas(), antes);
    }

    // Another workstation holds the shared file past the busy wait, for
    // writing (reads still go) or while it commits (reads wait too): every
    // screen opens or says the file is busy, and nothing escapes to the
    // program's event loop.
    void cadaPantallaConLaBaseOcupada_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("bloqueo");
        for (const auto& [nombre, boton] : Pantallas_) {
            for (const QString& bloqueo : {QStringLiteral("IMMEDIATE"), QStringLiteral("EXCLUSIVE")})
                QTest::newRow(qPrintable(nombre + QStringLiteral(" / ") + bloqueo)) << nombre << boton << bloqueo;
        }
    }

    void cadaPantallaConLaBaseOcupada()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, boton);
        QFETCH(QString, bloqueo);
        AppTemporal& app = escuela(20);
        const QStringList antes = contenidoDeAmbas();
        Database otra;
        QVERIFY(otra.open(Module1::BaseDatos.path()));
        otra.exec(QStringLiteral("BEGIN ") + bloqueo);

        QPointer<Pantalla> w;
        try {
            w = crearPantalla(nombre);
            if (w)
                Pantallas::mostrarModal(w);
            asentar();
        } catch (const DbError& e) {
            otra.exec(QStringLiteral("ROLLBACK"));
            QFAIL(qPrintable(QStringLiteral("Se escapa: ") + e.text()));
        }
        otra.exec(QStringLiteral("ROLLBACK"));
        const QStringList mensajes = app.textosMensajes();
        cerrarTodas();
        // Where even reads wait, opening fails on its reads: nothing was being saved.
        const bool lecturas = bloqueo == QLatin1String("EXCLUSIVE");
        for (const QString& m : mensajes)
            QVERIFY2((m.contains(Ocupada) && !(lecturas && m.contains(QLatin1String("no se ha guardado nada"))))
                         || DeApertura.contains(m),
                     qPrintable(m));
        QCOMPARE(contenidoDeAmbas(), antes);
    }

    void cleanup() { Database::setBusyTimeout(10000); }

    // A pick in the grade screen while the file is busy: the screen stays on
    // the course and subject it shows, the typed grade with it, unsaved; once
    // the other workstation is done the grade saves.
    void elegirEnNotasConLaBaseOcupada_data()
    {
        QTest::addColumn<QString>("bloqueo");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("eleccion");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("queda");
        QTest::addColumn<bool>("tecleada");
        const int si = QMessageBox::Yes;
        const int no = QMessageBox::No;
        for (const QString& bloqueo : {QStringLiteral("IMMEDIATE"), QStringLiteral("EXCLUSIVE")}) {
            const bool lecturas = bloqueo == QLatin1String("EXCLUSIVE");
            const auto fila = [&](const char* caso) -> QTestData& {
                return QTest::newRow(qPrintable(bloqueo + QStringLiteral(", ") + caso));
            };
            // No drops the grade by reading the grid again, which a file
            // locked for reads refuses too: then the grade stays typed.
            fila("otra asignatura, guardar") << bloqueo << "Combo3" << "Historia" << si << true << true;
            fila("otra asignatura, sin guardar") << bloqueo << "Combo3" << "Historia" << no << true << lecturas;
            fila("otro curso, guardar") << bloqueo << "Combo1" << "2BS - Segundo B" << si << true << true;
            fila("otro curso, sin guardar") << bloqueo << "Combo1" << "2BS - Segundo B" << no << lecturas << true;
        }
    }

    void elegirEnNotasConLaBaseOcupada()
    {
        QFETCH(QString, bloqueo);
        QFETCH(QString, combo);
        QFETCH(QString, eleccion);
        QFETCH(int, respuesta);
        QFETCH(bool, queda);
        QFETCH(bool, tecleada);
        Database::setBusyTimeout(20);
        AppTemporal app;
        Notas* w = notasConUnaNota();
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(celdaDe(g, 0, 2), QStringLiteral("8"));
        QVERIFY(w->porCurso().CambiosSinGuardar);

        Database otra;
        QVERIFY(otra.open(Module1::BaseDatos.path()));
        otra.exec(QStringLiteral("BEGIN ") + bloqueo);
        app.mensajes.clear();
        app.respuestas << QMessageBox::StandardButton(respuesta);
        try {
            elegir(w, combo, eleccion);
        } catch (const DbError& e) {
            otra.exec(QStringLiteral("ROLLBACK"));
            QFAIL(qPrintable(QStringLiteral("Se escapa: ") + e.text()));
        }
        otra.exec(QStringLiteral("ROLLBACK"));
        Database::setBusyTimeout(10000);
        QVERIFY(!app.mensajes.isEmpty());
        QVERIFY(app.textosMensajes().first().startsWith(QStringLiteral("No se han guardado los cambios")));
        if (!queda)
            return;
        QCOMPARE(app.mensajes.size(), 2);
        QVERIFY2(app.textosMensajes().last().contains(Ocupada), qPrintable(app.textosMensajes().last()));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1AS - Primero A"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo3"))->currentText(), QStringLiteral("Lengua"));
        QCOMPARE(celdaDe(g, 0, 2), tecleada ? QStringLiteral("8") : QString());
        QVERIFY(g->isEnabled());
        QCOMPARE(w->porCurso().CambiosSinGuardar, tecleada);
        if (!tecleada)
            return;

        app.mensajes.clear();
        clic(w, QStringLiteral("BtonGuardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"La Planilla se ha actualizado"});
        QCOMPARE(filasConsulta(QStringLiteral("select nota1 from califanual where legajo = 101 and codmateria = '1'"),
                               {}, {"nota1"}),
                 QList<QStringList>{{"8"}});
    }

    // Closing the grade screen with grades the user asks to save, while the
    // file is busy: the save fails, so the screen stays with the grades.
    void cerrarNotasConLaBaseOcupada_data()
    {
        QTest::addColumn<QString>("camino");
        for (const QString& camino : Cierre::Todos)
            QTest::newRow(qPrintable(camino)) << camino;
    }

    void cerrarNotasConLaBaseOcupada()
    {
        QFETCH(QString, camino);
        Database::setBusyTimeout(20);
        AppTemporal app;
        QPointer<Notas> w = notasConUnaNota();
        Database otra;
        QVERIFY(otra.open(Module1::BaseDatos.path()));
        otra.exec(QStringLiteral("BEGIN IMMEDIATE"));
        app.mensajes.clear();
        app.respuestas << QMessageBox::Yes;
        // Esc on the grid opens its cell editor: the user leaves the grid first.
        QTest::mouseClick(control(w, QStringLiteral("Combo2")), Qt::LeftButton);
        cerrarPor(w, camino, QStringLiteral("btonCerrar"));
        otra.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(abiertas(), QStringList{"Notas"});
        QCOMPARE(app.mensajes.size(), 2);
        QVERIFY(app.textosMensajes().last().contains(Ocupada));
        QCOMPARE(celdaDe(control<QTableWidget>(w, QStringLiteral("MSFlexGrid1")), 0, 2), QStringLiteral("8"));
        QVERIFY(w->porCurso().CambiosSinGuardar);
    }

    // A database error that reaches the event loop from a handler that
    // tells nothing itself is told to the user; the program goes on and
    // answers the next event. (Buttons and choosers tell it where their
    // handler runs: tst_senales.)
    void unErrorDeLaBaseNoTerminaElPrograma()
    {
        AppTemporal app;
        LectorSinAviso lector;
        QCoreApplication::postEvent(&lector, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.textosMensajes().first().contains(Ocupada));
        QCoreApplication::postEvent(&lector, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(app.mensajes.size(), 2);
        QCOMPARE(lector.lecturas, 2);
    }

    // Edits typed in a grid and left with Tab (exam dates, the missing-
    // documents checklist): every way of closing asks first; Yes saves and
    // closes, No closes, Cancel stays with the edits.
    void cerrarConCambiosSinGuardar_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("camino");
        QTest::addColumn<int>("respuesta");
        for (const char* nombre : {"OtrosForm", "Listados"}) {
            for (const QString& camino : Cierre::Todos) {
                for (const auto& [leyenda, respuesta] : {std::pair{"Sí", QMessageBox::Yes}, std::pair{"No", QMessageBox::No},
                                                         std::pair{"Cancelar", QMessageBox::Cancel}}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(nombre, camino, QString::fromUtf8(leyenda))))
                        << nombre << camino << int(respuesta);
                }
            }
        }
    }

    void cerrarConCambiosSinGuardar()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, camino);
        QFETCH(int, respuesta);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const bool fechas = nombre == QLatin1String("OtrosForm");
        const qint64 curso = agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", "1° Año A"});
        for (int orden = 1; orden <= 2; ++orden)
            agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion", "idmateria"},
                        {curso, orden, QStringLiteral("Materia %1").arg(orden), QString::number(orden)});
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo"},
                    {101, "BRAVO", "Ana", "1A", true});
        QPointer<Pantalla> w = crearPantalla(nombre);
        Pantallas::mostrarModal(w);
        activar(w);
        if (fechas) {
            QTest::mouseClick(control(w, QStringLiteral("Toolbar1(5)")), Qt::LeftButton);
            elegir(w, QStringLiteral("Combo7"), QStringLiteral("1° Año A"));
        } else {
            elegir(w, QStringLiteral("TipodeListados"), QStringLiteral("Documentación Faltante"));
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1A - 1° Año A"));
        }
        const QString valor = fechas ? QStringLiteral("10/12/2026") : QStringLiteral("DNI");
        const int columna = fechas ? 1 : 2;
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        g->setCurrentCell(0, columna);
        g->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), valor.left(1));
        QTest::keyClicks(QApplication::focusWidget(), valor.mid(1));
        // Tab commits the cell and goes on through the grid's cells; the user
        // goes on to the course list, out of the grid, where Esc closes.
        teclear(w, Qt::Key_Tab);
        QCOMPARE(celdaDe(g, 0, columna), valor);
        QCOMPARE(g->currentColumn(), fechas ? 2 : 4);
        tabularHasta(control(w, fechas ? QStringLiteral("Combo7") : QStringLiteral("Combo1")));

        app.respuestas << QMessageBox::StandardButton(respuesta);
        cerrarPor(w, camino, fechas ? QStringLiteral("Command1") : QStringLiteral("btonCerrar"));
        QVERIFY(!app.mensajes.isEmpty());
        QCOMPARE(app.mensajes.first().texto,
                 (fechas ? QStringLiteral("No se han guardado los cambios en las Fechas de Examen.\r")
                         : QStringLiteral("No se han guardado los cambios en la planilla.\r"))
                     + QStringLiteral("¿DESEA GUARDAR ANTES DE SALIR?"));
        const QStringList quedan = abiertas();
        const QList<QStringList> guardado =
            fechas ? filasConsulta(QStringLiteral("select fechadic from asignamat where IdCurso = ? and ordenmat = 1"),
                                   {curso}, {"fechadic"})
                   : filasTabla(QStringLiteral("alumnos"), {"docum1"});
        QCOMPARE(quedan, respuesta == QMessageBox::Cancel ? QStringList{nombre} : QStringList());
        QCOMPARE(guardado, QList<QStringList>{{respuesta == QMessageBox::Yes ? valor : QString()}});
        if (respuesta == QMessageBox::Cancel)
            QCOMPARE(celdaDe(g, 0, columna), valor);
    }

    // Enter in a small entry form presses its accepting button.
    void enterGuardaElTipoDeInasistencia()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        QPointer<Pantalla> w = crearPantalla(QStringLiteral("Docentes"));
        Pantallas::mostrarModal(w);
        activar(w);
        QTest::mouseClick(control(w, QStringLiteral("ActDocente(0)")), Qt::LeftButton);
        QTest::mouseClick(control(w, QStringLiteral("MenuTiposInas(0)")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("TextoNuevoTipo")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Paro docente"));
        teclear(w, Qt::Key_Return);
        QCOMPARE(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}), QList<QStringList>{{"Paro docente"}});
        QCOMPARE(app.textosMensajes(), QStringList{"El Tipo de Inasistencia ha sido Creado"});
        QVERIFY(control(w, QStringLiteral("ListaInasDoc"))->isVisible());
        // Back on the list, Enter saves nothing more.
        teclear(w, Qt::Key_Return);
        QCOMPARE(filasTabla(QStringLiteral("tipoinasdoc"), {"causal"}).size(), 1);
    }

    void enterAgregaElCursoAlParte()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", "Primero A"});
        agregarFila(QStringLiteral("numpgen"), {"num", "tituloparte"}, {1, "Parte General número: 1"});
        QPointer<Pantalla> w = crearPantalla(QStringLiteral("Asistencia"));
        Pantallas::mostrarModal(w);
        activar(w);
        QTest::mouseClick(control(w, QStringLiteral("MenuAsistencia(2)")), Qt::LeftButton);
        elegir(w, QStringLiteral("Combo2"), QStringLiteral("1"));
        QTest::mouseClick(control(w, QStringLiteral("CmdAgregaC")), Qt::LeftButton);
        QWidget* d = pantalla(QStringLiteral("BuscarCurso"));
        QVERIFY(d);
        activar(d);
        QCOMPARE(QApplication::focusWidget(), control(d, QStringLiteral("Ausente")));
        teclear(d, Qt::Key_Down);
        teclear(d, Qt::Key_Return);
        QCOMPARE(filasConsulta(QStringLiteral("select codcurso from numpgen where num = 1 and idCurso is not null"), {},
                               {"codcurso"}),
                 QList<QStringList>{{"1A"}});
    }

    // The signature book's line editor: Tab visits the boxes as they are
    // read, the days before the buttons; Space on a day ticks it.
    void tabEnElEditorDeLineaDelLibro()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("firmas"), {"LF", "NombreLibro", "Legajo", "lic"}, {1, "Secundaria", 99999, false});
        QPointer<Pantalla> w = crearPantalla(QStringLiteral("FrmFirmas"));
        Pantallas::mostrarModal(w);
        activar(w);
        QTest::mouseClick(control(w, QStringLiteral("AgregarDoc")), Qt::LeftButton);
        QVERIFY(control(w, QStringLiteral("FAgregar"))->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command4"));
        teclear(w, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text3(0)"));
        QStringList recorrido;
        for (int i = 0; i < 13; ++i) {
            teclear(w, Qt::Key_Tab);
            recorrido << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(recorrido, (QStringList{"Command4", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Check2(0)",
                                         "Check2(1)", "Check2(2)", "Check2(3)", "Check2(4)", "Check2(5)",
                                         "Command5(0)", "Command5(1)"}));
        QTest::mouseClick(control(w, QStringLiteral("Text3(4)")), Qt::LeftButton);
        teclear(w, Qt::Key_Tab);
        teclear(w, Qt::Key_Space);
        QVERIFY(control<QCheckBox>(w, QStringLiteral("Check2(0)"))->isChecked());
        QCOMPARE(abiertas(), QStringList{"FrmFirmas"});
    }

    // Unticking "Incluye Egresados Activos" empties the course box and the
    // large label that named the course for the grade book.
    void elCalificadorOlvidaElCursoConLaLista()
    {
        AppTemporal app;
        escuelaDeNotas();
        Pantallas::fijarSinEspera(true);
        QPointer<Pantalla> w = crearPantalla(QStringLiteral("Notas"));
        Pantallas::mostrarModal(w);
        activar(w);
        QTest::mouseClick(control(w, QStringLiteral("MenuNotas(7)")), Qt::LeftButton);
        QTest::mouseClick(control(w, QStringLiteral("BtonCalificadores")), Qt::LeftButton);
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
        auto* etiqueta = control<QLabel>(w, QStringLiteral("Descrip"));
        QCOMPARE(etiqueta->text(), QStringLiteral("1AS - Primero A"));
        auto* soloActivos = control<QCheckBox>(w, QStringLiteral("SoloActivos"));
        QTest::mouseClick(soloActivos, Qt::LeftButton, {}, QPoint(8, soloActivos->height() / 2));
        QVERIFY(!soloActivos->isChecked());
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QString());
        QCOMPARE(etiqueta->text(), QString());
        QVERIFY(app.mensajes.isEmpty());
    }

    // The missing-documents checklist shows whole names and document names
    // when the screen has room, the documents level with the names.
    void laPlanillaDeDocumentosNoCortaLosNombres()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", "1° Año A"});
        const QStringList apellidos{"D'ALESSANDRO", "FERNÁNDEZ DE LA VEGA"};
        for (int i = 0; i < 2; ++i)
            agregarFila(QStringLiteral("alumnos"),
                        {"legajo", "apellido", "nombres", "curso", "activo", "docum1", "docum1ok", "docum2"},
                        {101 + i, apellidos.at(i), "María Florencia Guadalupe", "1A", true, "Apto Físico", true,
                         "Partida de Nacimiento"});
        QPointer<Pantalla> w = crearPantalla(QStringLiteral("Listados"));
        Pantallas::mostrarModal(w);
        activar(w);
        elegir(w, QStringLiteral("TipodeListados"), QStringLiteral("Documentación Faltante"));
        elegir(w, QStringLiteral("Combo1"), QStringLiteral("1A - 1° Año A"));
        auto* g = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
        QCOMPARE(g->rowCount(), 2);
        // The cell's own margins, as the grid draws them.
        const int margenes = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        for (int fila = 0; fila < g->rowCount(); ++fila) {
            for (int c : {0, 2, 4}) {
                QTableWidgetItem* item = g->item(fila, c);
                const int ancho = QFontMetrics(g->font()).horizontalAdvance(item->text()) + margenes;
                QVERIFY2(ancho <= g->columnWidth(c), qPrintable(item->text()));
                QCOMPARE(vertical(item), vertical(g->item(fila, 0)));
            }
        }
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    }

    // Opening and closing a screen's panels never changes its size: the
    // controls stay under the user's mouse and no text is cut.
    void losPanelesNoMuevenLaVentana_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("botones");
        QTest::newRow("Nuevo Ciclo, pasaje") << "NuevoCiclo" << QStringList{"Command1(0)", "Command4"};
        QTest::newRow("Otros Formularios") << "OtrosForm"
                                           << QStringList{"Toolbar1(2)", "Toolbar1(1)", "Toolbar1(3)", "Toolbar1(4)",
                                                          "Toolbar1(5)", "Toolbar1(6)", "Toolbar1(7)", "Toolbar1(2)"};
    }

    void losPanelesNoMuevenLaVentana()
    {
        QFETCH(QString, nombre);
        QFETCH(QStringList, botones);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        QPointer<Pantalla> w = crearPantalla(nombre);
        Pantallas::mostrarModal(w);
        activar(w);
        const QRect area = w->screen()->availableGeometry();
        const QRect inicial = w->frameGeometry();
        for (const QString& boton : botones) {
            auto* b = control<QAbstractButton>(w, boton);
            QVERIFY2(b && b->isVisible(), qPrintable(boton));
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(w->frameGeometry(), inicial);
            QVERIFY(area.contains(w->frameGeometry()));
            // No word-wrapped text is shorter than its lines need.
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (l->isVisible() && l->wordWrap())
                    QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->objectName()));
            }
        }
    }
};

int main(int argc, char** argv)
{
    // The usual school PC: one 1366×768 screen.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("pantalla.json"));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [{"name": "PC", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    Aplicacion app(argc, argv);
    PrepararAplicacion(app);
    PruebasRecorrido pruebas;
    return QTest::qExec(&pruebas, argc, argv);
}

#include "tst_recorrido.moc"
