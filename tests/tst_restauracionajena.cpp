#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/Programa.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/pantallas/Aplicacion.h"
#include "common/pantallas/Pantalla.h"
#include "mantenimiento/CopiaBase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// What a read says once another PC has put a restored backup in place of
// the file this one has open.
const QString LecturaReemplazada = Database::replacedReadError().text();
// What every refusal of that file says, read or write.
const QString Reemplazada = QStringLiteral("La base de datos fue reemplazada desde otra terminal");

// Two courses, the first with two subjects on its report card and grade
// book and two students with grades; one authority.
void escuela()
{
    for (const auto& [cod, descrip] : {std::pair{"1AS", "Primero A"}, std::pair{"2BS", "Segundo B"}})
        agregarFila(QStringLiteral("cursos"), {"cod", "anio", "identif", "descrip"},
                    {cod, QString(cod).left(1), QString(cod).mid(1, 1), descrip});
    int orden = 0;
    for (const auto& [materia, cod] :
         {std::pair{"Lengua", "1AS"}, std::pair{"Matemática", "1AS"}, std::pair{"Lengua", "2BS"}}) {
        const QString id = materia == QLatin1String("Lengua") ? QStringLiteral("1") : QStringLiteral("2");
        if (cod == QLatin1String("1AS"))
            agregarFila(QStringLiteral("materias"), {"materia"}, {materia});
        agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria", "Bolet", "Calif"},
                    {cod, ++orden, materia, id, true, true});
        if (cod != QLatin1String("1AS"))
            continue;
        for (const auto& [legajo, apellido] : {std::pair{101, "BRAVO"}, std::pair{102, "SOSA"}})
            agregarFila(QStringLiteral("califanual"),
                        {"legajo", "apellido", "nombres", "curso", "codmateria", "asignatura", "activo", "nota1",
                         "AnioActivo"},
                        {legajo, apellido, "Ana", cod, id, materia, true, "7", "2024"});
    }
    for (const auto& [legajo, apellido] : {std::pair{101, "BRAVO"}, std::pair{102, "SOSA"}})
        agregarFila(QStringLiteral("alumnos"),
                    {"familia", "individuo", "legajo", "apellido", "nombres", "sexo", "curso", "activo", "nomcomp"},
                    {legajo, 1, legajo, apellido, "Ana", "Femenino", "1AS", true,
                     QString(apellido) + QStringLiteral(" Ana   |   1AS")});
    agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"}, {"Juan Pérez", "Secretario"});
    Module1::AnioActivoSistema = 2024;
}

// The school and a backup of it, whose path it returns.
QString escuelaConCopia(const AppTemporal& app)
{
    escuela();
    const QString copia = app.ruta(QStringLiteral("escuela.bak"));
    CopiaBase::instantanea(Module1::BaseDatos, copia);
    return copia;
}

// Another PC restores the backup over the file this one has open, with the
// program's own restore on a connection of its own.
void restaurarDesdeOtraPc(const QString& copia)
{
    Database otra;
    QVERIFY(otra.open(Module1::BaseDatos.path()));
    CopiaBase::restaurar(otra, copia);
}

// A key pressed in the combo's open list; none when the list closed.
void enLista(QComboBox* combo, Qt::Key tecla)
{
    if (auto* lista = combo->findChild<QListView*>(); lista && lista->isVisible())
        pulsar(tecla);
}

// One step of the user, as the events that make it: "clic:boton";
// "siguiente:combo", the list opened with a click on the combo's arrow, then
// Down and Enter in it; "elegir:combo=texto", the entry picked as the
// Fixture's elegir does.
QList<std::function<void()>> eventosDe(QWidget* w, const QString& paso)
{
    const QString que = paso.section(QLatin1Char(':'), 0, 0);
    const QString donde = paso.section(QLatin1Char(':'), 1);
    if (que == QLatin1String("clic"))
        return {[w, donde] { QTest::mouseClick(control(w, donde), Qt::LeftButton); }};
    if (que == QLatin1String("elegir"))
        return {[w, donde] { elegir(w, donde.section(QLatin1Char('='), 0, 0), donde.section(QLatin1Char('='), 1)); }};
    auto* combo = control<QComboBox>(w, donde);
    return {[combo] {
                QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 8, combo->height() / 2));
                auto* lista = combo->findChild<QListView*>();
                QVERIFY2(lista && lista->isVisible(), qPrintable(combo->objectName()));
            },
            [combo] { enLista(combo, Qt::Key_Down); }, [combo] { enLista(combo, Qt::Key_Return); }};
}

void dar(QWidget* w, const QString& paso)
{
    for (const auto& evento : eventosDe(w, paso))
        evento();
}

// The screen opened and left as the steps leave it; the messages said
// until then are dropped.
QPointer<Pantalla> abrir(AppTemporal& app, const QString& nombre, const QStringList& pasos)
{
    QPointer<Pantalla> w = Pantallas::crear(nombre);
    if (!w)
        return w;
    Pantallas::mostrarModal(w);
    activar(w);
    for (const QString& paso : pasos)
        dar(w, paso);
    app.mensajes.clear();
    return w;
}

// A window the action opens over the screen is closed, as the user would
// before going on; message boxes are the test's answerer's. The windows open
// before are not the action's, and one that stays open is not asked again
// while it does: how many times a timer would ask depends on how fast the
// machine is.
class CierraVentanas {
public:
    CierraVentanas()
    {
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana->isVisible())
                vistas_ << ventana;
        }
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            vistas_.removeIf([](const QPointer<QWidget>& v) { return !v || !v->isVisible(); });
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialogo || vistas_.contains(dialogo))
                return;
            vistas_ << dialogo;
            dialogo->reject();
        });
        timer_.start(20);
    }

private:
    QList<QPointer<QWidget>> vistas_;
    QTimer timer_;
};

// A window shown, not one of the toolkit's own nor a tip the mouse left.
bool abierta(const QWidget* ventana)
{
    return ventana->isVisible() && !ventana->objectName().startsWith(QLatin1String("qt_"))
        && ventana->windowType() != Qt::ToolTip;
}

// Every window shown closed, and a menu a screen goes back to when closed
// (Institucion's) closed in turn, so the screen opens next as from the start;
// the names of those that stayed open. Edits not saved are dropped, as a user
// told the file was replaced does: a screen whose save the file refuses would
// stay open under the next one.
QStringList cerrarTodas(AppTemporal& app)
{
    Mensajes::instalarContestador([](const Mensajes::Mensaje& m) {
        return m.botones.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    });
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (abierta(ventana))
                ventana->close();
        }
        asentar();
    }
    app.atenderMensajes();
    QStringList quedan;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (abierta(ventana))
            quedan << ventana->objectName();
    }
    return quedan;
}

// The screen's buttons and lists a user can reach: shown, enabled, named.
QStringList alAlcance(QWidget* w)
{
    QStringList nombres;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->isEnabled() && !b->objectName().isEmpty())
            nombres << QStringLiteral("clic:") + b->objectName();
    }
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
        if (c->isVisible() && c->isEnabled() && c->count() > 0 && !c->objectName().isEmpty())
            nombres << QStringLiteral("siguiente:") + c->objectName();
    }
    return nombres;
}

// The screen as a user leaves it before the other PC's restore: its lists
// with their first entry chosen, the ones that fill on a choice included;
// a box typed into with nothing in it is left so, not an edit to save.
void prepararListas(QWidget* w)
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            const bool paraEscribir = c->isEditable() && c->currentText().isEmpty();
            if (c->isVisible() && c->isEnabled() && c->count() > 0 && c->currentIndex() < 0 && !paraEscribir)
                elegir(w, c->objectName(), c->itemText(0));
        }
    }
}

// An object whose every event runs the function given, as a screen's handler
// runs what a click asks.
class Receptor : public QObject {
public:
    explicit Receptor(std::function<void()> alRecibir) : alRecibir_(std::move(alRecibir)) {}

protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() != QEvent::User)
            return QObject::event(evento);
        alRecibir_();
        return true;
    }

private:
    std::function<void()> alRecibir_;
};

QStringList conReemplazo(const QStringList& textos)
{
    return textos.filter(Reemplazada);
}

}

class PruebasRestauracionAjena : public QObject {
    Q_OBJECT

    // The refusals that reached the application's last resort: a handler
    // let them cross the toolkit's code, which skipped its own clean-up.
    QStringList sinAvisoDondeCorren_;

private slots:
    void initTestCase()
    {
        connect(qobject_cast<Aplicacion*>(qApp), &Aplicacion::ultimoRecurso, this,
                [this](const QString& error) { sinAvisoDondeCorren_ << error; });
    }

    void init()
    {
        Pantallas::fijarSinEspera(true);
        sinAvisoDondeCorren_.clear();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(sinAvisoDondeCorren_.isEmpty(), qPrintable(sinAvisoDondeCorren_.join(QStringLiteral(" | "))));
    }

    // A click or a pick on a screen open before another PC's restore tells
    // the refusal once, though it reads more than once or an inner handler
    // told it already.
    void unAvisoPorAccion_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("accion");
        QTest::newRow("impresiones, boletines") << "Notas" << QStringList{"clic:MenuNotas(7)"} << "clic:BtonBoletines";
        QTest::newRow("impresiones, calificadores")
            << "Notas" << QStringList{"clic:MenuNotas(7)"} << "clic:BtonCalificadores";
        QTest::newRow("impresiones, imprimir los boletines")
            << "Notas"
            << QStringList{"clic:MenuNotas(7)", "clic:BtonBoletines", "elegir:Combo1=1AS - Primero A",
                           "elegir:Combo4=1° Trimestre"}
            << "clic:btonImprimir";
        QTest::newRow("planilla de notas, otra asignatura")
            << "Notas" << QStringList{"elegir:Combo1=1AS - Primero A", "elegir:Combo3=Lengua"} << "siguiente:Combo3";
        QTest::newRow("notas por alumno, otro alumno")
            << "Notas"
            << QStringList{"clic:MenuNotas(3)", "elegir:Combo1=1AS - Primero A",
                           "elegir:Combo3=BRAVO Ana   |   1AS"}
            << "siguiente:Combo3";
        QTest::newRow("asistencia, partes diarios") << "Asistencia" << QStringList() << "clic:MenuAsistencia(1)";
        QTest::newRow("asistencia, parte general") << "Asistencia" << QStringList() << "clic:MenuAsistencia(2)";
        QTest::newRow("listados, otro curso") << "Listados" << QStringList() << "siguiente:Combo1";
    }

    void unAvisoPorAccion()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, pasos);
        QFETCH(QString, accion);
        AppTemporal app;
        const QString copia = escuelaConCopia(app);
        QPointer<Pantalla> w = abrir(app, pantalla, pasos);
        QVERIFY(w);
        QCOMPARE(app.textosMensajes(), QStringList());

        restaurarDesdeOtraPc(copia);
        dar(w, accion);
        QCOMPARE(app.textosMensajes(), QStringList{LecturaReemplazada});
        w->close();
    }

    // Within one event the refusal met again, by a read or a write, is told
    // once, and every other message stays: a save's result, a refresh after
    // it that failed, another refusal. A window's own event loop runs the
    // user's next actions, which tell it again; one event after another does
    // too.
    void otrosAvisosDeLaAccion()
    {
        AppTemporal app;
        const DbError lectura = Database::replacedReadError();
        const DbError ocupada(DbError::Bloqueada, QStringLiteral("Otra terminal está usando la base de datos."),
                              DbError::Rechazo::Lectura);
        Receptor enLaVentana([&] { MostrarErrorBase(lectura); });
        QEventLoop bucle;
        Receptor clic([&] {
            MostrarErrorBase(lectura);
            MostrarErrorBase(lectura);
            MostrarErrorBase(Database::replacedError());
            MsgBox(QStringLiteral("Se han guardado los Cambios"));
            ActualizarTrasGuardar([&] { throw lectura; }, QStringLiteral("la lista"));
            MostrarErrorBase(lectura);
            MostrarErrorBase(ocupada);
            QCoreApplication::postEvent(&enLaVentana, new QEvent(QEvent::User));
            QTimer::singleShot(0, &bucle, &QEventLoop::quit);
            bucle.exec();
            MostrarErrorBase(lectura);
        });
        QEvent evento(QEvent::User);
        QCoreApplication::sendEvent(&clic, &evento);
        QCOMPARE(app.textosMensajes(),
                 (QStringList{lectura.text(), QStringLiteral("Se han guardado los Cambios"),
                              QStringLiteral("Los cambios se han guardado, pero no se pudo actualizar la lista.\n\n")
                                  + lectura.text(),
                              ocupada.text(), lectura.text()}));
        app.mensajes.clear();
        Receptor otroClic([&] { MostrarErrorBase(lectura); });
        QCoreApplication::sendEvent(&otroClic, &evento);
        QCOMPARE(app.textosMensajes(), QStringList{lectura.text()});
    }

    // Every button and list of every screen, and of each page of the screens
    // that have pages, each on the screen as it was left before the restore:
    // no event of the user tells the refusal twice, and every handler tells
    // it where it runs, none through the application's last resort.
    void cadaAccionDeCadaPantalla_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QStringList>("pasos");
        for (const QString& nombre : Pantallas::registradas())
            QTest::newRow(qPrintable(nombre)) << nombre << QStringList();
        for (int boton : {3, 5, 7})
            QTest::newRow(qPrintable(QStringLiteral("Notas, página %1").arg(boton)))
                << "Notas" << QStringList{QStringLiteral("clic:MenuNotas(%1)").arg(boton)};
        // Averages not saved: every action that asks to save them first meets
        // the refusal in that save, "Cerrar" too, and the screen stays open.
        QTest::newRow("Notas, promedios sin guardar")
            << "Notas" << QStringList{"elegir:Combo1=1AS - Primero A", "elegir:Combo3=Lengua", "clic:Promediar"};
        for (int boton : {2, 3})
            QTest::newRow(qPrintable(QStringLiteral("Asistencia, página %1").arg(boton)))
                << "Asistencia" << QStringList{QStringLiteral("clic:MenuAsistencia(%1)").arg(boton)};
        for (int boton = 2; boton <= 7; ++boton)
            QTest::newRow(qPrintable(QStringLiteral("OtrosForm, página %1").arg(boton)))
                << "OtrosForm" << QStringList{QStringLiteral("clic:Toolbar1(%1)").arg(boton)};
        for (const char* tipo : {"Planilla de Notas", "Documentación Faltante", "Formulario de Asistencia"})
            QTest::newRow(qPrintable(QStringLiteral("Listados, ") + QString::fromUtf8(tipo)))
                << "Listados" << QStringList{QStringLiteral("elegir:TipodeListados=") + QString::fromUtf8(tipo)};
    }

    void cadaAccionDeCadaPantalla()
    {
        QFETCH(QString, pantalla);
        QFETCH(QStringList, pasos);
        AppTemporal app;
        const QString copia = escuelaConCopia(app);
        QStringList acciones;
        {
            QPointer<Pantalla> w = abrir(app, pantalla, pasos);
            QVERIFY(w);
            prepararListas(w);
            acciones = alAlcance(w);
            QCOMPARE(cerrarTodas(app).join(QStringLiteral(", ")), QString());
        }
        QVERIFY(!acciones.isEmpty());
        for (const QString& accion : std::as_const(acciones)) {
            QPointer<Pantalla> w = abrir(app, pantalla, pasos);
            QVERIFY(w);
            prepararListas(w);
            app.mensajes.clear();
            restaurarDesdeOtraPc(copia);
            {
                const CierraVentanas cierra;
                for (const auto& evento : eventosDe(w, accion)) {
                    // An earlier event of the step may have closed the screen or hidden the control.
                    if (!w || !w->findChild<QWidget*>(accion.section(QLatin1Char(':'), 1))->isVisible())
                        break;
                    app.mensajes.clear();
                    evento();
                    asentar();
                    const QStringList dichos = conReemplazo(app.textosMensajes());
                    QVERIFY2(dichos.size() <= 1,
                             qPrintable(accion + QStringLiteral(": ") + dichos.join(QStringLiteral(" | "))));
                    QVERIFY2(sinAvisoDondeCorren_.isEmpty(),
                             qPrintable(accion + QStringLiteral(", último recurso: ")
                                        + sinAvisoDondeCorren_.join(QStringLiteral(" | "))));
                }
            }
            QCOMPARE(cerrarTodas(app).join(QStringLiteral(", ")), QString());
            // The school the other PC restored, which is the same one, for the next action.
            Module1::BaseDatos.close();
            QVERIFY(Module1::BaseDatos.open(RutaBaseAplicacion()));
        }
    }
};

// The program's own application object, whose every event is one action.
int main(int argc, char** argv)
{
    Aplicacion app(argc, argv);
    PrepararAplicacion(app);
    PruebasRestauracionAjena pruebas;
    return QTest::qExec(&pruebas, argc, argv);
}

#include "tst_restauracionajena.moc"
