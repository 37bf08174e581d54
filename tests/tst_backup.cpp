/*
 * Qt Test cases for the backup screen and the CopiaBase routines behind it. They cover making a
 * backup through a file dialog and restoring one over the database in use. They also cover the
 * cases where the copy is damaged or foreign, a step throws, a folder is full or read-only, a
 * process is killed partway, or another workstation restores the same file. File dialogs are
 * answered by callbacks registered with alAbrirseModal, questions through app.respuestas, and step
 * failures through CopiaBase::fijarAlPaso. Other workstations and killed processes are separate
 * KOLMO_COPIADOR processes that print PARADO or FIN. Results are checked on the files themselves:
 * the school name, the filler rows, integrity_check, folder listings and config.ini.
 */
#include "support/CarpetaMontada.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Pantalla.h"
#include "mantenimiento/CopiaBase.h"
#include "shell/Clave.h"
#include "shell/Inicio.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// Lets Paso be a column type in the data-driven restore failure test.
Q_DECLARE_METATYPE(CopiaBase::Paso)

namespace {

using CopiaBase::Paso;

// Written by llenarEscuela before a backup; tests then change the name in use to Actual, Otra or
// Anterior, so finding this name tells that a file holds the backup's data.
const QString NombreEscuela = QStringLiteral("Escuela Normal Superior");
// Filler rows in Perfis; their count is checked after restores to show the whole file came back,
// and they make a copy slow enough to be stopped partway.
constexpr int FilasRelleno = 3000;
// What a read, a print or a backup says after another workstation's restore:
// nothing of saving, which none of them was doing.
const QString LecturaReemplazada = QStringLiteral(
    "La base de datos fue reemplazada desde otra terminal (por ejemplo, al restaurar una copia de seguridad) y no se "
    "pudieron leer los datos; no se ha modificado nada. Cierre el programa y vuelva a ingresar para trabajar con la "
    "base de datos nueva.");

// A small school in the database in use: its name, and enough rows that a
// copy takes a while.
void llenarEscuela(Database& db, const QString& nombre = NombreEscuela)
{
    // One transaction so the name change and the 3000 inserts commit together instead of one write
    // per row.
    Transaction t(db);
    db.exec(QStringLiteral("update Licencia set nombreinstitucion=?"), {nombre});
    for (int i = 0; i < FilasRelleno; ++i)
        db.exec(QStringLiteral("insert into Perfis (nombreusuario, Id) values (?, ?)"),
                {QStringLiteral("usuario %1").arg(i), i});
    t.commit();
}

QString valor(Database& db, const QString& consulta)
{
    Recordset rs(db);
    rs.openQuery(consulta);
    return rs.field(0).toText();
}

QString escuelaEn(Database& db)
{
    return valor(db, QStringLiteral("select nombreinstitucion from Licencia"));
}

// The school a file holds, after checking it opens and is sound.
QString escuelaEnArchivo(const QString& ruta)
{
    // A connection of its own, so the file is read as it is on disk, independent of
    // Module1::BaseDatos.
    Database db;
    // The open error is returned as text, so a comparison against a school name fails showing why.
    if (!db.open(ruta))
        return QStringLiteral("no abre: ") + db.lastError();
    // Anything but the exact ok reply of integrity_check counts as damaged.
    if (valor(db, QStringLiteral("PRAGMA integrity_check")) != QLatin1String("ok"))
        return QStringLiteral("dañada");
    return escuelaEn(db);
}

Pantalla* abrirBackup()
{
    Pantallas::fijarSinEspera(true);
    // The screen is created by name through the screen registry and shown; tests close it
    // themselves when they need its settings written.
    Pantalla* w = Pantallas::crear(QStringLiteral("Backup"));
    w->show();
    return w;
}

// Answers the next file dialog with the path, or cancels it for an empty one.
// mientras runs first, with the screen waiting on the dialog.
void responderDialogo(const QString& ruta, std::function<void()> mientras = {})
{
    // Registered before the click, because the click blocks inside the modal dialog until the
    // callback answers it. A failed QVERIFY here returns from the callback, not from the test.
    alAbrirseModal([ruta, mientras](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialogo);
        if (mientras)
            mientras();
        if (ruta.isEmpty()) {
            // An empty path stands for the user cancelling the dialog.
            dialogo->reject();
        } else {
            // Typed, as a person would: the dialog's own selection follows
            // its folder listing, which is read in the background.
            control<QLineEdit>(dialogo, QStringLiteral("fileNameEdit"))->setText(ruta);
            // QFileDialog declares accept protected; calling it through QDialog still reaches the
            // override, which takes the typed name.
            static_cast<QDialog*>(dialogo)->accept();
        }
    });
}

void crearCopia(QWidget* w, const QString& destino)
{
    // The dialog answer has to be in place before the button is clicked.
    responderDialogo(destino);
    clic(w, QStringLiteral("CmdCopiaseguridad"));
}

// A backup refused before its file dialog: one that opens is cancelled and
// fails the test.
void copiaRehusadaSinDialogo(QWidget* w)
{
    // Polls every 10 ms during the click's nested event loop. Any modal dialog that appears is
    // rejected so the test does not hang, and recorded so the test fails.
    QTimer guardia;
    bool dialogo = false;
    QObject::connect(&guardia, &QTimer::timeout, [&dialogo] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogo = true;
            d->reject();
        }
    });
    guardia.start(10);
    clic(w, QStringLiteral("CmdCopiaseguridad"));
    QVERIFY(!dialogo);
}

void restaurar(AppTemporal& app, QWidget* w, const QString& origen)
{
    // Two Yes answers: one for the question about all workstations being closed, one for losing
    // the current data.
    app.respuestas << QMessageBox::Yes << QMessageBox::Yes;
    responderDialogo(origen);
    clic(w, QStringLiteral("CmdRecuperar"));
}

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    // An unreadable or missing file gives empty bytes, which tests use to prove a file was left
    // untouched.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList archivos(const QString& carpeta)
{
    // Files only, sorted by name, so listings compare as fixed lists.
    return QDir(carpeta).entryList(QDir::Files, QDir::Name);
}

// The kill tests' child: runs the operation and waits at the point to be killed.
QString correrHasta(const QString& operacion, const QString& base, const QString& otro, const QString& punto)
{
    // The child gets the operation, the database, the other file and the point at which to stop.
    // Tests expect it to print PARADO when held there or FIN when it ran to the end.
    return correrHastaParar(QStringLiteral(KOLMO_COPIADOR), {operacion, base, otro, punto});
}

// Another workstation's restore, a process of its own held at the point
// until seguir lets it finish.
class RestauracionAjena {
public:
    // The extra sigue argument keeps the child alive at the point. The constructor blocks until it
    // prints PARADO or its output stops.
    RestauracionAjena(const QString& base, const QString& copia, const QString& punto)
    {
        proceso_.start(QStringLiteral(KOLMO_COPIADOR),
                       {QStringLiteral("restaura"), base, copia, punto, QStringLiteral("sigue")});
        esperar("PARADO");
    }
    // Killed on destruction, so a failing test does not leave the child holding the database.
    ~RestauracionAjena()
    {
        proceso_.kill();
        proceso_.waitForFinished(30000);
    }
    // True only if PARADO was seen while starting.
    bool parada() const { return salida_.contains(QLatin1String("PARADO")); }
    // What it printed once done, its error when it failed.
    QString seguir()
    {
        // A newline on its input releases the child. Its standard output and standard error are
        // both returned, so a normal run reads exactly PARADO then FIN.
        proceso_.write("\n");
        esperar("FIN");
        proceso_.waitForFinished(60000);
        return salida_.trimmed() + QString::fromUtf8(proceso_.readAllStandardError()).trimmed();
    }

private:
    void esperar(const char* texto)
    {
        // Reads accumulate until the text appears. A wait of 60 seconds without new output, or the
        // child ending, stops the loop, so a crashed child cannot block the test forever.
        while (!salida_.contains(QLatin1String(texto))) {
            const bool mas = proceso_.waitForReadyRead(60000);
            salida_ += QString::fromUtf8(proceso_.readAllStandardOutput());
            if (!mas)
                break;
        }
    }

    QProcess proceso_;
    QString salida_;
};

QStringList resguardosEn(const QString& carpeta)
{
    // Safety copies of a replaced database are named Db_anterior_ followed by a distinguishing
    // part and .mdb.
    return QDir(carpeta).entryList({QStringLiteral("Db_anterior_*.mdb")});
}

}

class PruebasBackup : public QObject {
    Q_OBJECT

private slots:
    // Each test runs with a busy timeout of 200. cleanup restores 10000 and removes any step hook
    // so an injected failure cannot reach the next test.
    void init() { Database::setBusyTimeout(200); }
    void cleanup()
    {
        CopiaBase::fijarAlPaso({});
        Database::setBusyTimeout(10000);
    }

    // A backup of the school, a change, then the backup restored: the school
    // is back, in the database in use, wherever its folder is.
    void idaYVuelta_data()
    {
        QTest::addColumn<bool>("carpetaPropia");
        QTest::newRow("carpeta de la aplicación") << false;
        QTest::newRow("carpeta de datos aparte") << true;
    }

    void idaYVuelta()
    {
        QFETCH(bool, carpetaPropia);
        AppTemporal app;
        // With its own data folder, the database in use lives under compartida instead of the
        // application folder.
        if (carpetaPropia) {
            const QString datos = app.ruta(QStringLiteral("compartida/Db.mdb"));
            Inicio::crearBasePrincipal(datos);
            QVERIFY(Module1::BaseDatos.open(datos));
        }
        const QString enUso = Module1::BaseDatos.path();
        llenarEscuela(Module1::BaseDatos);
        QDir().mkpath(app.ruta(QStringLiteral("copias")));
        const QString copia = app.ruta(QStringLiteral("copias/escuela.bak"));

        QWidget* w = abrirBackup();
        // The screen names the database it will copy, with native separators.
        QVERIFY(control<QLabel>(w, QStringLiteral("LbelBase"))->text().contains(QDir::toNativeSeparators(enUso)));
        crearCopia(w, copia);
        QCOMPARE(app.textosMensajes(), QStringList{"Copia de Seguridad Finalizada"});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("BACKUP"));
        QCOMPARE(escuelaEnArchivo(copia), NombreEscuela);
        QVERIFY(!QFileInfo::exists(app.ruta(QStringLiteral("dbCo.mdb"))));
        // The Mensaje widget is left hidden once the backup has finished.
        QVERIFY(control<QWidget>(w, QStringLiteral("Mensaje"))->isHidden());

        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Otra'"));
        app.mensajes.clear();
        // A backup kept read-only, as on a write-protected stick.
        QFile::setPermissions(copia, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
        restaurar(app, w, copia);
        QCOMPARE(app.textosMensajes(),
                 (QStringList{"Para Restaurar la Base de Datos debe estar el SISTEMA cerrado en todas las terminales.\n"
                              "¿Desea Continuar?",
                              "Los Datos de la ACTUAL Base se perderán definitivamente y\n"
                              "serán reemplazados por la Copia de Seguridad\n¿Desea Continuar?",
                              "Recuperacion de la base de datos ha sido satisfactoria",
                              "El SISTEMA SE CERRARÁ.\nAl ingresar nuevamente los cambios tendrán efecto"}));
        // A successful restore ends the program once and closes the connection in use.
        QCOMPARE(app.terminaciones, 1);
        QVERIFY(!Module1::BaseDatos.isOpen());
        QCOMPARE(escuelaEnArchivo(enUso), NombreEscuela);
        // The restored database is writable even though its source was read-only.
        QVERIFY(QFile::permissions(enUso).testFlag(QFile::WriteOwner));
        // The replaced school is kept beside the database, under a name of its own.
        const QStringList resguardos = QDir(QFileInfo(enUso).absolutePath())
                                           .entryList({QStringLiteral("Db_anterior_*.mdb")}, QDir::Files);
        QCOMPARE(resguardos.size(), 1);
        QCOMPARE(escuelaEnArchivo(QFileInfo(enUso).dir().filePath(resguardos[0])), QStringLiteral("Otra"));
        // The restore's temporary file next to the database is gone.
        QVERIFY(!QFileInfo::exists(enUso + QStringLiteral(".restaurando")));
        if (carpetaPropia)
            QCOMPARE(escuelaEnArchivo(RutaBaseAplicacion()), QString());

        // The folder and name of the backup are remembered for the next opening.
        w->close();
        const QString ini = app.ruta(QStringLiteral("config.ini"));
        // The stored value carries one extra character after trimming, which is chopped before
        // comparing.
        QCOMPARE(LeerIni(ini, "CopiaBD", "DirCopia").trimmed().chopped(1),
                 QDir::toNativeSeparators(app.ruta(QStringLiteral("copias"))));
        QCOMPARE(LeerIni(ini, "CopiaBD", "NombreCopia").trimmed().chopped(1), QStringLiteral("escuela.bak"));
    }

    // A first opening proposes the date in the application folder; closing
    // writes the folder only.
    void primeraApertura()
    {
        AppTemporal app;
        QWidget* w = abrirBackup();
        QCOMPARE(w->windowTitle(), QStringLiteral("BACKUP"));
        QString carpeta;
        QString nombre;
        // Instead of answering, the callback records the folder and name the dialog proposes, then
        // cancels.
        alAbrirseModal([&](QWidget* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            carpeta = dialogo->directory().absolutePath();
            nombre = dialogo->selectedFiles().value(0);
            dialogo->reject();
        });
        clic(w, QStringLiteral("CmdCopiaseguridad"));
        QCOMPARE(QDir(carpeta), QDir(app.carpeta()));
        // The proposed name is today's date as two-digit day, two-digit month and four-digit year
        // joined by underscores.
        QCOMPARE(QFileInfo(nombre).fileName(), QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy")));
        QCOMPARE(app.mensajes.size(), 0);
        QVERIFY(!QFileInfo::exists(app.ruta(QStringLiteral("dbCo.mdb"))));
        w->close();
        const QString ini = app.ruta(QStringLiteral("config.ini"));
        QCOMPARE(LeerIni(ini, "CopiaBD", "DirCopia").trimmed().chopped(1), QDir::toNativeSeparators(app.carpeta()));
        // A cancelled dialog stores the folder but no backup name.
        QCOMPARE(LeerIni(ini, "CopiaBD", "NombreCopia"), QString());
    }

    // A copy that fails or is declined says so and is not remembered.
    void copiaNoHecha_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("reemplazo rechazado") << "rechazo" << "No se ha realizado la copia de seguridad.";
        QTest::newRow("instantánea fallida") << "falla" << "No se ha podido crear la copia de seguridad de";
        QTest::newRow("sobre la base en uso") << "enUso" << "No se ha podido crear la copia de seguridad de";
        QTest::newRow("sobre el archivo de trabajo") << "instantanea" << "No se ha podido crear la copia de seguridad de";
    }

    void copiaNoHecha()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString copia = app.ruta(QStringLiteral("vieja.bak"));
        {
            QFile f(copia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("copia anterior");
        }
        if (caso == QLatin1String("falla")) {
            // The hook throws at the snapshot step, which comes before the file dialog, so no
            // dialog answer is registered for this case.
            CopiaBase::fijarAlPaso([](Paso p) {
                if (p == Paso::Instantanea)
                    throw DbError(DbError::Otro, QStringLiteral("disco lleno"));
            });
        } else if (caso == QLatin1String("rechazo")) {
            // The No declines replacing the existing vieja.bak.
            app.respuestas << QMessageBox::No;
        }
        QWidget* w = abrirBackup();
        if (caso == QLatin1String("falla"))
            clic(w, QStringLiteral("CmdCopiaseguridad"));
        else
            crearCopia(w, caso == QLatin1String("enUso")         ? Module1::BaseDatos.path()
                          : caso == QLatin1String("instantanea") ? CopiaBase::rutaInstantanea()
                                                                 : copia);
        QVERIFY2(app.textosMensajes().last().startsWith(mensaje), qPrintable(app.textosMensajes().join('|')));
        QCOMPARE(app.mensajes.last().titulo, QStringLiteral("BACKUP"));
        // No snapshot or partial copy is left in the folder.
        QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", "vieja.bak"}));
        QFile f(copia);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("copia anterior"));
        QCOMPARE(escuelaEn(Module1::BaseDatos), NombreEscuela);
        // A change made after the failure reaches the file as read by a separate connection, so
        // the database in use is still writable.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Sigue'"));
        QCOMPARE(escuelaEnArchivo(Module1::BaseDatos.path()), QStringLiteral("Sigue"));
        w->close();
        QCOMPARE(LeerIni(app.ruta(QStringLiteral("config.ini")), "CopiaBD", "NombreCopia"), QString());
    }

    // A name typed without an extension is saved with the one the chosen
    // filter names; one typed with its own keeps it.
    void extensionDelFiltro_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("todosLosArchivos");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("sin extensión") << "escuela" << false << "escuela.bak";
        QTest::newRow("con la extensión") << "escuela.bak" << false << "escuela.bak";
        QTest::newRow("con otra extensión") << "escuela.db" << false << "escuela.db";
        QTest::newRow("todos los archivos") << "escuela" << true << "escuela";
    }

    void extensionDelFiltro()
    {
        QFETCH(QString, tecleado);
        QFETCH(bool, todosLosArchivos);
        QFETCH(QString, guardado);
        AppTemporal app;
        QWidget* w = abrirBackup();
        alAbrirseModal([&](QWidget* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialogo);
            // Real key events need the dialog to be the active window.
            QApplication::setActiveWindow(dialogo);
            auto* nombre = control<QLineEdit>(dialogo, QStringLiteral("fileNameEdit"));
            QTest::mouseClick(nombre, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), nombre);
            // Ctrl+A selects any proposed name, so the typed text replaces it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), tecleado);
            if (todosLosArchivos) {
                QWidget* tipos = control<QWidget>(dialogo, QStringLiteral("fileTypeCombo"));
                // Tab moves focus at most 20 times looking for the file type combo. Down then
                // picks the filter after the default one.
                for (int i = 0; i < 20 && QApplication::focusWidget() != tipos; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), tipos);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        clic(w, QStringLiteral("CmdCopiaseguridad"));
        QCOMPARE(app.textosMensajes(), QStringList{"Copia de Seguridad Finalizada"});
        QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", guardado}));
        // The database in this test was never filled, so a sound copy reads back an empty school
        // name.
        QCOMPARE(escuelaEnArchivo(app.ruta(guardado)), QString());
        w->close();
        QCOMPARE(LeerIni(app.ruta(QStringLiteral("config.ini")), "CopiaBD", "NombreCopia").trimmed().chopped(1),
                 guardado);
    }

    // While a backup waits on its dialog no button answers and the screen
    // does not close.
    void botonesDuranteLaCopia()
    {
        AppTemporal app;
        QWidget* w = abrirBackup();
        QStringList habilitados;
        bool cerrada = true;
        // The check runs while the dialog is open. It records every enabled button and tries to
        // close the screen, and then the dialog is cancelled.
        responderDialogo(QString(), [&] {
            for (const char* nombre : {"CmdCopiaseguridad", "CmdRecuperar", "CmdSalir"}) {
                if (control<QPushButton>(w, QLatin1String(nombre))->isEnabled())
                    habilitados << QLatin1String(nombre);
            }
            w->close();
            cerrada = !w->isVisible();
        });
        clic(w, QStringLiteral("CmdCopiaseguridad"));
        QCOMPARE(habilitados, QStringList());
        QVERIFY(!cerrada);
        // Once the dialog is gone the buttons are usable again.
        QVERIFY(control<QPushButton>(w, QStringLiteral("CmdCopiaseguridad"))->isEnabled());
    }

    // A file that is not a sound backup of this program, or one the upgrade
    // cannot bring up to date, is refused before anything is touched, the
    // chosen file included.
    void copiaDanadaRechazada_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        // Only a file that passes for a backup until its upgrade is refused
        // after the question that gives up the data in use.
        QTest::newRow("texto") << "texto" << "no es una base de datos legible";
        QTest::newRow("vacío") << "vacio" << "le faltan las tablas Licencia, alumnos.";
        QTest::newRow("cortado") << "cortado" << "dañada";
        QTest::newRow("página dañada") << "pagina" << "dañada";
        QTest::newRow("otra base") << "otra" << "le faltan las tablas Licencia, alumnos.";
        QTest::newRow("otra base con dos tablas de la escuela") << "parecida" << "le falta la tabla alumnos.";
        QTest::newRow("escuela sin su registro de institución") << "sinLicencia" << "le falta la tabla Licencia.";
        QTest::newRow("una tabla que falta ocupada por una vista")
            << "vista" << "no se puede poner al día con esta versión del programa";
        QTest::newRow("la base en uso") << "enUso" << "es la base de datos en uso";
    }

    void copiaDanadaRechazada()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString copia = app.ruta(QStringLiteral("mala.bak"));
        // Every damaged copy starts as a real snapshot of the school and is then altered per case.
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        {
            QFile f(copia);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 largo = f.size();
            if (caso == QLatin1String("texto")) {
                f.resize(0);
                f.write("Lista de útiles\n");
            } else if (caso == QLatin1String("vacio")) {
                f.resize(0);
            } else if (caso == QLatin1String("cortado")) {
                f.resize(largo / 2);
            } else if (caso == QLatin1String("pagina")) {
                // Garbage over the middle pages of the filler table.
                f.seek(largo / 2);
                // A fixed filler byte over a quarter of the file, starting at its middle.
                f.write(QByteArray(int(largo / 4), '\x5a'));
            } else if (caso == QLatin1String("sinLicencia") || caso == QLatin1String("vista")) {
                f.close();
                Database escuela;
                QVERIFY(escuela.open(copia));
                if (caso == QLatin1String("sinLicencia")) {
                    escuela.exec(QStringLiteral("drop table Licencia"));
                } else {
                    // DatosBoletin becomes a view, so the upgrade cannot create the table under
                    // that name; this case only fails after the data-loss question.
                    escuela.exec(QStringLiteral("drop table DatosBoletin"));
                    escuela.exec(QStringLiteral("create view DatosBoletin as select 1 as Legajo"));
                }
            } else {
                // Every other case, enUso included, replaces the file with a fresh database
                // holding an unrelated table.
                f.close();
                QFile::remove(copia);
                Database otra;
                QVERIFY(otra.create(copia));
                otra.exec(QStringLiteral("create table notas (id integer)"));
                // Some other program's file that happens to use two of the school's table names.
                if (caso == QLatin1String("parecida")) {
                    otra.exec(QStringLiteral("create table Licencia (nombreinstitucion text)"));
                    otra.exec(QStringLiteral("create table HoraAlarm (id integer, hora text)"));
                }
            }
        }
        // A name only the database in use holds, so a refused restore must still read Actual.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));
        const QString elegido = caso == QLatin1String("enUso") ? Module1::BaseDatos.path() : copia;
        // The chosen file's bytes before the attempt, compared afterwards to show it was never
        // written.
        const QByteArray bytes = contenido(elegido);
        QWidget* w = abrirBackup();
        restaurar(app, w, elegido);
        QVERIFY2(app.textosMensajes().last().startsWith(QLatin1String("Error recuperando la base de datos\n")),
                 qPrintable(app.textosMensajes().last()));
        QVERIFY2(app.textosMensajes().last().contains(motivo), qPrintable(app.textosMensajes().last()));
        // The message names the refused file with native separators.
        QVERIFY(app.textosMensajes().last().contains(QDir::toNativeSeparators(elegido)));
        QCOMPARE(app.mensajes.last().icono, QMessageBox::Critical);
        const bool preguntado = app.textosMensajes().join(QLatin1Char('|')).contains(QLatin1String("Los Datos de la ACTUAL Base"));
        QCOMPARE(preguntado, caso == QLatin1String("vista"));
        QCOMPARE(app.terminaciones, 0);
        QVERIFY(Module1::BaseDatos.isOpen());
        QCOMPARE(escuelaEn(Module1::BaseDatos), QStringLiteral("Actual"));
        // No temporary, snapshot or safety file is left beside the database.
        QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", "mala.bak"}));
        if (caso != QLatin1String("enUso"))
            QCOMPARE(contenido(elegido), bytes);
    }

    // A restore keeps the last backup's folder and name for the next opening,
    // though the program ends without closing the screen.
    void restauracionRecuerdaLaCopia()
    {
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        QVERIFY(QDir().mkpath(app.ruta(QStringLiteral("copias"))));
        const QString copia = app.ruta(QStringLiteral("copias/escuela.bak"));
        QWidget* w = abrirBackup();
        crearCopia(w, copia);
        restaurar(app, w, copia);
        QCOMPARE(app.terminaciones, 1);
        const QString ini = app.ruta(QStringLiteral("config.ini"));
        // A missing key is compared as empty instead of having its last character chopped.
        const auto leido = [&ini](const char* clave) {
            const QString valor = LeerIni(ini, QStringLiteral("CopiaBD"), QLatin1String(clave)).trimmed();
            return valor.isEmpty() ? valor : valor.chopped(1);
        };
        QCOMPARE(leido("NombreCopia"), QStringLiteral("escuela.bak"));
        QCOMPARE(leido("DirCopia"), QDir::toNativeSeparators(app.ruta(QStringLiteral("copias"))));
    }

    // A backup lacking a unique index gets it back with the restore, so the
    // file numbers stay unique afterwards; one whose rows already repeat
    // them is refused naming the repeated numbers, and nothing changes.
    void copiaSinIndiceUnico_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<bool>("repetidos");
        for (const char* tabla : {"alumnos", "docentes"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 sin repetidos").arg(QLatin1String(tabla)))) << tabla << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 con legajos repetidos").arg(QLatin1String(tabla)))) << tabla << true;
        }
    }

    void copiaSinIndiceUnico()
    {
        QFETCH(QString, tabla);
        QFETCH(bool, repetidos);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString enUso = Module1::BaseDatos.path();
        const QString copia = app.ruta(QStringLiteral("sinunico.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        {
            Database anterior;
            QVERIFY(anterior.open(copia));
            // The unique index on legajo is dropped from the copy, as in a copy made without it.
            anterior.exec(QStringLiteral("drop index %1").arg(Database::quoted(tabla + QStringLiteral("_unico1"))));
            const QString alta = QStringLiteral("insert into %1 (legajo, apellido) values (?, ?)").arg(tabla);
            // Each pair inserts PEREZ 101 and SOSA 205 plus a GOMEZ row. With repetidos the GOMEZ
            // rows repeat 101 and 205, which the error must name. Otherwise they take 102 and 206,
            // giving the four rows counted after the restore.
            for (const auto& [legajo, apellido] : {std::pair{101, "PEREZ"}, std::pair{205, "SOSA"}}) {
                anterior.exec(alta, {legajo, apellido});
                anterior.exec(alta, {repetidos ? legajo : legajo + 1, QStringLiteral("GOMEZ")});
            }
        }
        const QByteArray bytes = contenido(copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));

        QWidget* w = abrirBackup();
        restaurar(app, w, copia);
        // Neither outcome writes to the chosen backup.
        QCOMPARE(contenido(copia), bytes);
        if (repetidos) {
            const QString texto = app.textosMensajes().last();
            QVERIFY2(texto.startsWith(QLatin1String("Error recuperando la base de datos\n")), qPrintable(texto));
            QVERIFY2(texto.contains(tabla + QStringLiteral(": legajo 101, 205")), qPrintable(texto));
            QVERIFY2(texto.contains(QDir::toNativeSeparators(copia)), qPrintable(texto));
            QCOMPARE(app.terminaciones, 0);
            QCOMPARE(escuelaEn(Module1::BaseDatos), QStringLiteral("Actual"));
            QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", "sinunico.bak"}));
            return;
        }
        QCOMPARE(app.terminaciones, 1);
        Database restaurada;
        QVERIFY(restaurada.open(enUso));
        QCOMPARE(valor(restaurada, QStringLiteral("select count(*) from %1").arg(tabla)), QStringLiteral("4"));
        // The index is back: a second legajo 101 is rejected as a duplicate key.
        try {
            restaurada.exec(QStringLiteral("insert into %1 (legajo, apellido) values (101, 'OTRO')").arg(tabla));
            QFAIL("se esperaba legajo duplicado");
        } catch (const DbError& e) {
            QVERIFY(e.isDuplicateKey());
        }
    }

    // Another workstation's restore held mid-way: a backup or a restore here,
    // or a start, leaves its new file and its safety copy alone (the first
    // two saying why), and that restore then completes.
    void restauracionAjenaEnCurso_data()
    {
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("punto");
        for (const char* punto : {"nueva", "aldia", "resguardo"}) {
            for (const char* operacion : {"copia", "restauracion", "arranque"}) {
                // There the other holds the file itself, which a start waits on.
                if (QLatin1String(operacion) == QLatin1String("arranque") && QLatin1String(punto) == QLatin1String("resguardo"))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(operacion), QLatin1String(punto))))
                    << operacion << punto;
            }
        }
    }

    void restauracionAjenaEnCurso()
    {
        QFETCH(QString, operacion);
        QFETCH(QString, punto);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString base = Module1::BaseDatos.path();
        const QString nueva = base + QStringLiteral(".restaurando");
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));
        const QString propia = app.ruta(QStringLiteral("propia.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, propia);

        // The other process holds mid-restore with its new file written, and, at the resguardo
        // point, its safety copy too.
        RestauracionAjena otra(base, copia, punto);
        QVERIFY(otra.parada());
        const QByteArray suya = contenido(nueva);
        QVERIFY(!suya.isEmpty());
        const QStringList resguardos = resguardosEn(app.carpeta());
        QCOMPARE(resguardos.size(), punto == QLatin1String("resguardo") ? 1 : 0);

        if (operacion == QLatin1String("arranque")) {
            // A start neither complains nor removes the other restore's files.
            QVERIFY(Inicio::arrancar().seguir);
            QCOMPARE(app.textosMensajes(), QStringList{});
        } else {
            QWidget* w = abrirBackup();
            if (operacion == QLatin1String("copia")) {
                copiaRehusadaSinDialogo(w);
            } else {
                restaurar(app, w, propia);
            }
            const QString texto = app.textosMensajes().last();
            QVERIFY2(texto.contains(QStringLiteral("Otra terminal está restaurando una copia de seguridad sobre la base "
                                                   "de datos %1. Espere a que termine.")
                                        .arg(QDir::toNativeSeparators(base))),
                     qPrintable(texto));
            QVERIFY2(texto.contains(operacion == QLatin1String("copia")
                                        ? QStringLiteral("No se ha modificado ningún archivo.")
                                        : QStringLiteral("La base de datos en uso no se ha modificado.")),
                     qPrintable(texto));
            QCOMPARE(app.terminaciones, 0);
            w->close();
        }
        // The other restore's new file and safety copies are exactly as they were.
        QCOMPARE(contenido(nueva), suya);
        QCOMPARE(resguardosEn(app.carpeta()), resguardos);

        // Released, the other restore finishes normally: the backup's school is in use, its new
        // file is gone and one safety copy remains.
        QCOMPARE(otra.seguir(), QStringLiteral("PARADO\nFIN"));
        QCOMPARE(escuelaEnArchivo(base), NombreEscuela);
        QVERIFY(!QFileInfo::exists(nueva));
        QCOMPARE(resguardosEn(app.carpeta()).size(), 1);
    }

    // A start after a restore killed partway removes the new file it left
    // beside the database, and a safety copy that is only the file in use
    // under a second name; the database is the one in use before.
    void arranqueTrasRestauracionCortada_data()
    {
        QTest::addColumn<QString>("punto");
        QTest::newRow("nueva escrita") << "nueva";
        QTest::newRow("copia puesta al día") << "aldia";
        QTest::newRow("resguardo escrito") << "resguardo";
    }

    void arranqueTrasRestauracionCortada()
    {
        QFETCH(QString, punto);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));
        const QString base = Module1::BaseDatos.path();
        // Closed, so the child process works on the file with no other connection from this
        // process.
        Module1::BaseDatos.close();

        // The child is held at the point, which stands for a kill partway through.
        QCOMPARE(correrHasta(QStringLiteral("restaura"), base, copia, punto), QStringLiteral("PARADO"));
        QVERIFY(QFileInfo::exists(base + QStringLiteral(".restaurando")));

        // The start clears the killed restore's leftovers without any message.
        QVERIFY(Inicio::arrancar().seguir);
        QCOMPARE(app.textosMensajes(), QStringList{});
        // Even at the resguardo point no safety copy remains, and the database is the one in use
        // before.
        QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", "buena.bak"}));
        QCOMPARE(escuelaEn(Module1::BaseDatos), QStringLiteral("Actual"));
    }

    // A backup made by an earlier version, without the tables, indexes and
    // rows later versions added, is restored and brought up to date as a
    // start brings an older file; the backup itself is never written.
    void copiaDeVersionAnterior_data()
    {
        QTest::addColumn<QStringList>("sinTablas");
        QTest::addColumn<bool>("sinIndices");
        QTest::addColumn<bool>("filasAntiguas");
        QTest::newRow("sin DatosBoletin") << QStringList{"DatosBoletin"} << false << false;
        QTest::newRow("sin las tablas de docentes, incentivos y certificados")
            << QStringList{"DatosBoletin", "firmas", "tipoinasdoc", "InasistDocente", "liquidaciones",
                           "analiticos"}
            << true << false;
        QTest::newRow("sin índices, con claves legibles y menos timbres") << QStringList{} << true << true;
    }

    void copiaDeVersionAnterior()
    {
        QFETCH(QStringList, sinTablas);
        QFETCH(bool, sinIndices);
        QFETCH(bool, filasAntiguas);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString enUso = Module1::BaseDatos.path();
        const QString copia = app.ruta(QStringLiteral("anterior.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        {
            Database anterior;
            QVERIFY(anterior.open(copia));
            // hasTable guards the list against a name the schema no longer has, which would
            // otherwise make the drop meaningless.
            for (const QString& tabla : sinTablas) {
                QVERIFY2(anterior.hasTable(tabla), qPrintable(tabla));
                anterior.exec(QStringLiteral("drop table %1").arg(tabla));
            }
            if (sinIndices) {
                Recordset indices(anterior);
                // Only the numbered indexes named like table_indiceN are dropped.
                indices.openQuery(QStringLiteral("select name from sqlite_master where type='index' and name like ?"),
                                  {QStringLiteral("%_indice%")});
                QStringList nombres;
                for (; !indices.eof(); indices.moveNext())
                    nombres << indices.field(0).toText();
                QVERIFY(!nombres.isEmpty());
                for (const QString& nombre : nombres)
                    anterior.exec(QStringLiteral("drop index %1").arg(Database::quoted(nombre)));
            }
            if (filasAntiguas) {
                // A password row as an older version stored it, and HoraAlarm cut down to the rows
                // with id up to 4.
                anterior.exec(QStringLiteral("insert into Pass (nombreusuario, contras) values ('Ana', 'secreto')"));
                anterior.exec(QStringLiteral("delete from HoraAlarm where id > 4"));
            }
        }
        const QByteArray bytes = contenido(copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));

        QWidget* w = abrirBackup();
        restaurar(app, w, copia);
        // The first two messages are the two confirmation questions.
        QCOMPARE(app.textosMensajes().mid(2),
                 (QStringList{"Recuperacion de la base de datos ha sido satisfactoria",
                              "El SISTEMA SE CERRARÁ.\nAl ingresar nuevamente los cambios tendrán efecto"}));
        QCOMPARE(contenido(copia), bytes);
        QCOMPARE(escuelaEnArchivo(enUso), NombreEscuela);
        Database restaurada;
        QVERIFY(restaurada.open(enUso));
        QCOMPARE(valor(restaurada, QStringLiteral("select count(*) from Perfis")), QString::number(FilasRelleno));
        // Every table as this version declares it, with its indexes.
        for (const Tabla& tabla : Esquema::tablasPrincipal()) {
            QStringList declaradas;
            for (const Columna& c : tabla.columnas)
                declaradas << c.nombre;
            QCOMPARE(restaurada.columns(tabla.nombre), declaradas);
            for (int n = 1; n <= tabla.indices.size(); ++n) {
                const QString indice = QStringLiteral("%1_indice%2").arg(tabla.nombre).arg(n);
                QVERIFY2(valor(restaurada, QStringLiteral("select count(*) from sqlite_master where name='%1'").arg(indice))
                             == QLatin1String("1"),
                         qPrintable(indice));
            }
        }
        // HoraAlarm is back to ten rows after the upgrade.
        QCOMPARE(valor(restaurada, QStringLiteral("select count(*) from HoraAlarm")), QStringLiteral("10"));
        if (filasAntiguas) {
            const QString clave = valor(restaurada, QStringLiteral("select contras from Pass where nombreusuario='Ana'"));
            // The plain password is stored encrypted and still matches what was typed.
            QVERIFY(Clave::esCifrada(clave));
            QVERIFY(Clave::coincide(clave, QStringLiteral("secreto")));
        }
    }

    // A restore failing at any step leaves the database in use as it was,
    // open, with no leftover file.
    void restauracionInterrumpida_data()
    {
        QTest::addColumn<Paso>("paso");
        QTest::newRow("copia revisada") << Paso::ArchivoRevisado;
        QTest::newRow("copia puesta al día") << Paso::PuestaAlDia;
        QTest::newRow("nueva escrita") << Paso::NuevaEscrita;
        QTest::newRow("resguardo escrito") << Paso::Resguardo;
        QTest::newRow("base cerrada") << Paso::Cerrada;
    }

    void restauracionInterrumpida()
    {
        QFETCH(Paso, paso);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));
        // The hook throws at the chosen step only, so the restore runs normally up to it.
        CopiaBase::fijarAlPaso([paso](Paso p) {
            if (p == paso)
                throw DbError(DbError::Otro, QStringLiteral("falla de prueba"));
        });

        QWidget* w = abrirBackup();
        restaurar(app, w, copia);
        // The message gives the step's error and says the database in use is unchanged.
        QCOMPARE(app.textosMensajes().last(),
                 QStringLiteral("Error recuperando la base de datos\nfalla de prueba\n"
                                "La base de datos en uso no se ha modificado."));
        QCOMPARE(app.terminaciones, 0);
        QVERIFY(Module1::BaseDatos.isOpen());
        QCOMPARE(escuelaEn(Module1::BaseDatos), QStringLiteral("Actual"));
        // The database is still open and writable after the failure.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Sigue'"));
        QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", "buena.bak"}));
        // The restore button is enabled again for another try.
        QVERIFY(control<QPushButton>(w, QStringLiteral("CmdRecuperar"))->isEnabled());
    }

    // A No at either question, or a cancelled dialog, changes nothing.
    void restauracionDesistida_data()
    {
        QTest::addColumn<int>("desiste");
        QTest::newRow("primera pregunta") << 0;
        QTest::newRow("diálogo cancelado") << 1;
        QTest::newRow("segunda pregunta") << 2;
    }

    void restauracionDesistida()
    {
        QFETCH(int, desiste);
        AppTemporal app;
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));
        // Two answers queued. Case 0 declines the first question, case 2 the second, and case 1
        // answers Yes to the first and cancels the dialog.
        app.respuestas << (desiste == 0 ? QMessageBox::No : QMessageBox::Yes)
                       << (desiste == 2 ? QMessageBox::No : QMessageBox::Yes);
        QWidget* w = abrirBackup();
        // The dialog is only reached after a Yes to the first question.
        if (desiste > 0)
            responderDialogo(desiste == 1 ? QString() : copia);
        clic(w, QStringLiteral("CmdRecuperar"));
        if (desiste == 1)
            QCOMPARE(app.textosMensajes().last(),
                     QStringLiteral("Restauración de la base de datos cancelada por el usuario"));
        // Message counts follow the cases: case 0 shows one question, case 1 shows a question and
        // the cancellation notice, case 2 shows both questions.
        QCOMPARE(app.mensajes.size(), desiste == 0 ? 1 : 2);
        QCOMPARE(app.terminaciones, 0);
        QCOMPARE(escuelaEn(Module1::BaseDatos), QStringLiteral("Actual"));
        QCOMPARE(archivos(app.carpeta()), (QStringList{"Db.mdb", "buena.bak"}));
    }

    // A backup to another disk, such as a memory stick, is a copy of the
    // checked snapshot; the snapshot goes.
    void copiaEnOtroDisco()
    {
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString pendrive = app.ruta(QStringLiteral("pendrive"));
        // A mounted filesystem of 8 << 20 bytes, that is 8 MiB, standing for a memory stick; the
        // test is skipped where it cannot be mounted.
        CarpetaMontada montada(pendrive, 8 << 20);
        if (!montada.montada())
            QSKIP("No se puede montar un sistema de archivos pequeño en esta máquina");
        QWidget* w = abrirBackup();
        crearCopia(w, pendrive + QStringLiteral("/escuela.bak"));
        QCOMPARE(app.textosMensajes(), QStringList{"Copia de Seguridad Finalizada"});
        QCOMPARE(escuelaEnArchivo(pendrive + QStringLiteral("/escuela.bak")), NombreEscuela);
        // Only the backup is on the stick, and the snapshot has been removed from the application
        // folder.
        QCOMPARE(archivos(pendrive), QStringList{"escuela.bak"});
        QCOMPARE(archivos(app.carpeta()), QStringList{"Db.mdb"});
        w->close();
    }

    // A full or read-only folder stops a backup or a restore with a message
    // that names the folder and what it lacks; nothing is changed.
    void carpetaSinEscritura_data()
    {
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<bool>("soloLectura");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("copia, destino lleno") << "copia" << "destino" << false << "está llena.";
        QTest::newRow("copia, destino de solo lectura") << "copia" << "destino" << true << "es de solo lectura.";
        QTest::newRow("copia, carpeta de la aplicación llena") << "copia" << "aplicacion" << false << "está llena.";
        QTest::newRow("restauración, carpeta de datos llena") << "restaura" << "aplicacion" << false << "está llena.";
        QTest::newRow("restauración, carpeta de datos de solo lectura")
            << "restaura" << "aplicacion" << true << "es de solo lectura.";
    }

    void carpetaSinEscritura()
    {
        QFETCH(QString, operacion);
        QFETCH(QString, carpeta);
        QFETCH(bool, soloLectura);
        QFETCH(QString, motivo);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        const qint64 tamano = QFileInfo(Module1::BaseDatos.path()).size();

        const QString chica = app.ruta(QStringLiteral("chica"));
        const bool conLaBase = carpeta == QLatin1String("aplicacion");
        // Room for the database and little more, or for nothing of its size.
        CarpetaMontada montada(chica, conLaBase ? tamano + 64 * 1024 : 64 * 1024, soloLectura);
        if (!montada.montada())
            QSKIP("No se puede montar un sistema de archivos pequeño en esta máquina");
        // The database is moved into the small folder and the application folder pointed there, so
        // the snapshot made in the application folder has no room either.
        if (conLaBase) {
            Module1::BaseDatos.close();
            QVERIFY(QFile::copy(app.ruta(QStringLiteral("Db.mdb")), chica + QStringLiteral("/Db.mdb")));
            FijarDirectorioAplicacion(chica);
        }
        montada.cerrarEscritura();
        if (conLaBase)
            QVERIFY(Module1::BaseDatos.open(chica + QStringLiteral("/Db.mdb")));
        // The listing before the attempt, compared afterwards to show nothing was added or
        // removed.
        const QStringList antes = archivos(chica);

        QWidget* w = abrirBackup();
        // Here the snapshot fails before any dialog, so no dialog answer is registered.
        if (operacion == QLatin1String("copia") && conLaBase)
            clic(w, QStringLiteral("CmdCopiaseguridad"));  // fails before its dialog
        else if (operacion == QLatin1String("copia"))
            crearCopia(w, chica + QStringLiteral("/nueva.bak"));
        else
            restaurar(app, w, copia);
        const QString carpetaNombrada = QStringLiteral("La carpeta %1 ").arg(QDir::toNativeSeparators(chica));
        const QString texto = app.textosMensajes().join(QLatin1Char('|'));
        QVERIFY2(texto.contains(carpetaNombrada + motivo), qPrintable(texto));
        QVERIFY2(texto.contains(operacion == QLatin1String("copia")
                                    ? QStringLiteral("No se ha modificado ningún archivo.")
                                    : QStringLiteral("La base de datos en uso no se ha modificado.")),
                 qPrintable(texto));
        QCOMPARE(app.terminaciones, 0);
        QCOMPARE(archivos(chica), antes);
        QVERIFY(!QFileInfo::exists(app.ruta(QStringLiteral("nueva.bak"))));
        QVERIFY(Module1::BaseDatos.isOpen());
        QCOMPARE(escuelaEn(Module1::BaseDatos), NombreEscuela);
        w->close();
        // Closed so no connection holds a file inside chica when montada is destroyed.
        Module1::BaseDatos.close();
    }

    // A restore made on one workstation, seen from another that had the
    // database open: its next save is refused with a message that says the
    // file was replaced and to start again, and reaches neither file.
    void restauradaDesdeOtraTerminal()
    {
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString base = Module1::BaseDatos.path();
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        // A year set after the snapshot, so the backup and the replaced file differ.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set anioactivo=2025"));
        QCOMPARE(valor(Module1::BaseDatos, QStringLiteral("select anioactivo from Licencia")), QStringLiteral("2025"));

        // The screen is open on this workstation when the other one restores;
        // that one has its own connection, this one keeps Module1's.
        Pantallas::fijarSinEspera(true);
        QWidget* w = Pantallas::crear(QStringLiteral("AActivo"));
        w->show();
        Database restauradora;
        QVERIFY(restauradora.open(base));
        // The restore runs on a connection of its own and returns the path of the safety copy it
        // left.
        const QString resguardo = CopiaBase::restaurar(restauradora, copia);

        QApplication::setActiveWindow(w);
        auto* anio = control<QLineEdit>(w, QStringLiteral("Text1"));
        QTest::mouseClick(anio, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2027"));
        // Saving 2027 through the screen's own connection is refused as a replaced database.
        clic(w, QStringLiteral("Command1"));
        const QString texto = app.textosMensajes().join(QLatin1Char('|'));
        QVERIFY2(texto.contains(QStringLiteral("La base de datos fue reemplazada desde otra terminal")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Cierre el programa y vuelva a ingresar")), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("Se ha Modificado el Año Activo")), qPrintable(texto));
        Module1::BaseDatos.close();
        Database restaurada;
        QVERIFY(restaurada.open(base));
        // The restored file keeps the backup's year, not the typed 2027.
        QCOMPARE(valor(restaurada, QStringLiteral("select anioactivo from Licencia")),
                 QString::number(QDate::currentDate().year()));
        QCOMPARE(escuelaEnArchivo(resguardo), NombreEscuela);
        QCOMPARE(valor(restaurada, QStringLiteral("select count(*) from Perfis")), QString::number(FilasRelleno));
        Database anterior;
        QVERIFY(anterior.open(resguardo));
        // The safety copy holds 2025: the refused save reached neither file.
        QCOMPARE(valor(anterior, QStringLiteral("select anioactivo from Licencia")), QStringLiteral("2025"));
    }

    // Another workstation restores while this one runs: neither a backup nor
    // a print reads the school it replaced, nor does a restore of its own
    // replace the other's file while locking the one it replaced. Each says
    // why (what only reads, that the data could not be read; the restore,
    // that nothing was saved) and leaves no copy behind.
    void lecturaTrasRestauracionAjena_data()
    {
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("copia de seguridad") << "copia" << LecturaReemplazada;
        QTest::newRow("impresión") << "impresion" << LecturaReemplazada;
        QTest::newRow("restauración") << "restauracion" << Database::replacedError().text();
        QTest::newRow("otra pantalla") << "pantalla" << LecturaReemplazada;
    }

    void lecturaTrasRestauracionAjena()
    {
        QFETCH(QString, operacion);
        QFETCH(QString, motivo);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        llenarEscuela(Module1::BaseDatos);
        // A student and an authority, so the constancias screen has something to choose and print.
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "curso", "activo", "nomcomp"},
                    {101, "GARCIA", "Luis", "1B", true, "GARCIA Luis   |   1B"});
        agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"}, {"Juan Pérez", "Secretario"});
        const QString base = Module1::BaseDatos.path();
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        // A different name before the second snapshot, so this workstation's own backup is told
        // apart from the other's.
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Anterior'"));
        const QString propia = app.ruta(QStringLiteral("propia.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, propia);
        QWidget* w = Pantallas::crear(operacion == QLatin1String("impresion") ? QStringLiteral("Constancias")
                                                                               : QStringLiteral("Backup"));
        w->show();
        // A marker in the print database; a print that ran would overwrite it.
        Module1::BaseImpresion.exec(QStringLiteral("update reptit set Dato1='sin imprimir'"));

        // The other workstation is a process of its own on the same file.
        QCOMPARE(correrHasta(QStringLiteral("restaura"), base, copia, QStringLiteral("fin")), QStringLiteral("FIN"));
        QCOMPARE(escuelaEnArchivo(base), NombreEscuela);

        if (operacion == QLatin1String("copia")) {
            copiaRehusadaSinDialogo(w);
        } else if (operacion == QLatin1String("restauracion")) {
            restaurar(app, w, propia);
        } else if (operacion == QLatin1String("pantalla")) {
            // A screen opened afterwards would show the replaced school.
            QVERIFY(!Pantallas::crear(QStringLiteral("Alumnos")));
            QVERIFY(!pantalla(QStringLiteral("Alumnos")));
        } else {
            // The print path is driven: first certificate type, the student chosen by name, the
            // first authority, then Imprimir.
            auto* tipo = control<QComboBox>(w, QStringLiteral("TipoCon"));
            tipo->setCurrentIndex(0);
            emit tipo->activated(0);
            escribir(w, QStringLiteral("Ausente"), QStringLiteral("GARCIA Luis   |   1B"));
            pulsar(Qt::Key_Return);
            auto* autoridad = control<QComboBox>(w, QStringLiteral("ComboAutorid"));
            autoridad->setCurrentIndex(0);
            emit autoridad->activated(0);
            clic(w, QStringLiteral("btonImprimir"));
        }
        const QString texto = app.textosMensajes().join(QLatin1Char('|'));
        QVERIFY2(texto.contains(motivo), qPrintable(texto));
        // None of the operations reports a database rejection or a finished backup.
        QVERIFY2(!texto.contains(QStringLiteral("La base de datos no aceptó")), qPrintable(texto));
        QVERIFY2(!texto.contains(QStringLiteral("Finalizada")), qPrintable(texto));
        // No snapshot is left and no report window opened.
        QVERIFY(!QFileInfo::exists(CopiaBase::rutaInstantanea()));
        QVERIFY(!pantalla(QStringLiteral("frmReporte")));
        QCOMPARE(valor(Module1::BaseImpresion, QStringLiteral("select Dato1 from reptit")), QStringLiteral("sin imprimir"));
        QCOMPARE(escuelaEnArchivo(base), NombreEscuela);
        // Only the other workstation's safety copy exists.
        QCOMPARE(QDir(app.carpeta()).entryList({QStringLiteral("Db_anterior_*.mdb")}).size(), 1);
        QVERIFY(!QFileInfo::exists(base + QStringLiteral(".restaurando")));
        w->close();
    }

    // Screens open before another PC restored a backup read again: the file
    // this one still holds is not the school's, so the read is refused,
    // told as a read that could not be done, and nothing of it is shown. The backup holds a 2 in
    // Matemática and the phone 4444-0002; the replaced file a 7 and 4999-0002.
    void pantallaAbiertaTrasRestauracionAjena_data()
    {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<bool>("deLaLista");
        QTest::newRow("planilla de notas, otra asignatura") << "Notas" << true;
        QTest::newRow("ficha del alumno, otro alumno tecleado") << "Alumnos" << false;
        QTest::newRow("ficha del alumno, otro alumno de la lista") << "Alumnos" << true;
        QTest::newRow("constancias, la lista de alumnos otra vez") << "Constancias" << true;
    }

    void pantallaAbiertaTrasRestauracionAjena()
    {
        QFETCH(QString, pantalla);
        QFETCH(bool, deLaLista);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        Database& db = Module1::BaseDatos;
        llenarEscuela(db);
        // One course with Lengua and Matemática, and two students graded 2 in each subject.
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1AS", "Primero A"});
        for (const QString& materia : {QStringLiteral("Lengua"), QStringLiteral("Matemática")}) {
            const qint64 id = agregarFila(QStringLiteral("materias"), {"materia"}, {materia});
            agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria"},
                        {"1AS", int(id), materia, QString::number(id)});
            for (int legajo = 1; legajo <= 2; ++legajo)
                agregarFila(QStringLiteral("califanual"),
                            {"legajo", "apellido", "nombres", "curso", "codmateria", "asignatura", "activo", "nota1"},
                            {legajo, QStringLiteral("ALUMNO%1").arg(legajo), "Ana", "1AS", QString::number(id),
                             materia, true, "2"});
        }
        for (int legajo = 1; legajo <= 2; ++legajo)
            agregarFila(QStringLiteral("alumnos"),
                        {"familia", "individuo", "legajo", "apellido", "nombres", "curso", "DescripCurso", "activo",
                         "telefono", "nomcomp"},
                        {legajo, 1, legajo, QStringLiteral("ALUMNO%1").arg(legajo), "Ana", "1AS", "Primero A", true,
                         QStringLiteral("4444-000%1").arg(legajo),
                         QStringLiteral("ALUMNO%1 Ana   |   1AS").arg(legajo)});
        const QString base = db.path();
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(db, copia);
        // After the snapshot, Matemática grades become 7 and each phone becomes 4999-000 followed
        // by its legajo, so values from the replaced file can be told apart.
        db.exec(QStringLiteral("update califanual set nota1 = '7' where asignatura = 'Matemática'"));
        db.exec(QStringLiteral("update alumnos set telefono = '4999-000' || legajo"));

        // The screen is opened and loaded from the file in use before the restore.
        QWidget* w = mostrarEnOficina(Pantallas::crear(pantalla));
        QVERIFY(w);
        auto* tipo = pantalla == QLatin1String("Constancias") ? control<QComboBox>(w, QStringLiteral("TipoCon"))
                                                               : nullptr;
        if (pantalla == QLatin1String("Notas")) {
            elegir(w, QStringLiteral("Combo1"), QStringLiteral("1AS - Primero A"));
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("Lengua"));
        } else if (tipo) {
            elegir(w, QStringLiteral("TipoCon"), tipo->itemText(0));
            QCOMPARE(control<QComboBox>(w, QStringLiteral("Ausente"))->count(), 2);
        } else {
            escribir(w, QStringLiteral("ComboAlumnos"), QStringLiteral("ALUMNO1 Ana   |   1AS"));
            pulsar(Qt::Key_Return);
            // Before the restore, the file in use gives ALUMNO1 the phone 4999-0001.
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Telef"))->text(), QStringLiteral("4999-0001"));
        }
        QVERIFY(app.mensajes.isEmpty());

        QCOMPARE(correrHasta(QStringLiteral("restaura"), base, copia, QStringLiteral("fin")), QStringLiteral("FIN"));
        if (pantalla == QLatin1String("Notas")) {
            elegir(w, QStringLiteral("Combo3"), QStringLiteral("Matemática"));
            // Choosing Matemática is undone: the combo goes back to Lengua and the grid keeps
            // Lengua's 2s.
            QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo3"))->currentText(), QStringLiteral("Lengua"));
            auto* grilla = control<QTableWidget>(w, QStringLiteral("MSFlexGrid1"));
            QStringList notas;
            for (int fila = 0; fila < grilla->rowCount(); ++fila)
                notas << (grilla->item(fila, 2) ? grilla->item(fila, 2)->text() : QString());
            QCOMPARE(notas, (QStringList{"2", "2"}));
        } else if (tipo) {
            elegir(w, QStringLiteral("TipoCon"), tipo->itemText(0));
            // The student list is emptied instead of being read again.
            QCOMPARE(control<QComboBox>(w, QStringLiteral("Ausente"))->count(), 0);
        } else {
            const QString otro = QStringLiteral("ALUMNO2 Ana   |   1AS");
            if (deLaLista) {
                // The chooser's list opened with a click on its arrow, and the entry clicked.
                auto* combo = control<QComboBox>(w, QStringLiteral("ComboAlumnos"));
                // A click near the right edge opens the combo's popup list, as the arrow would.
                QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 8, combo->height() / 2));
                auto* lista = combo->findChild<QListView*>();
                QVERIFY(lista && lista->isVisible());
                const QModelIndex entrada = lista->model()->index(combo->findText(otro), 0);
                QVERIFY(entrada.isValid());
                lista->scrollTo(entrada);
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(entrada).center());
            } else {
                escribir(w, QStringLiteral("ComboAlumnos"), otro);
                pulsar(Qt::Key_Return);
            }
            // The field still shows ALUMNO1's phone; nothing of ALUMNO2 is loaded from either
            // file.
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Telef"))->text(), QStringLiteral("4999-0001"));
        }
        // Exactly one message, the one for a read that could not be done.
        QCOMPARE(app.textosMensajes(), QStringList{LecturaReemplazada});
        QCOMPARE(escuelaEnArchivo(base), NombreEscuela);
        w->close();
    }

    // A process killed partway through a backup leaves the database in use
    // sound and whole, and no backup or a sound one.
    void copiaCortada_data()
    {
        QTest::addColumn<QString>("punto");
        QTest::newRow("dentro de la instantánea") << "vacuum";
        QTest::newRow("instantánea escrita") << "instantanea";
        QTest::newRow("completa") << "fin";
    }

    void copiaCortada()
    {
        QFETCH(QString, punto);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString base = Module1::BaseDatos.path();
        // Closed, so the child process is the only user of the file.
        Module1::BaseDatos.close();
        const QString copia = app.ruta(QStringLiteral("cortada.bak"));

        // Only at fin does the child finish; otherwise it is held at the point, standing for a
        // kill.
        QCOMPARE(correrHasta(QStringLiteral("copia"), base, copia, punto),
                 punto == QLatin1String("fin") ? QStringLiteral("FIN") : QStringLiteral("PARADO"));
        QCOMPARE(escuelaEnArchivo(base), NombreEscuela);
        if (punto == QLatin1String("fin")) {
            QCOMPARE(escuelaEnArchivo(copia), NombreEscuela);
        } else {
            QVERIFY(!QFileInfo::exists(copia));
            // A killed backup leaves no backup file but does leave its snapshot in the application
            // folder.
            QVERIFY(archivos(app.carpeta()).size() > 1);  // the snapshot, whole or partial, stays
        }
        // The next backup clears what the killed one left, even when its dialog is cancelled.
        QVERIFY(Module1::BaseDatos.open(base));
        QWidget* w = abrirBackup();
        // The dialog is cancelled; the leftovers must be cleared anyway.
        responderDialogo(QString());
        clic(w, QStringLiteral("CmdCopiaseguridad"));
        QCOMPARE(archivos(app.carpeta()),
                 (punto == QLatin1String("fin") ? QStringList{"Db.mdb", "cortada.bak"} : QStringList{"Db.mdb"}));
    }

    // A process killed partway through a restore leaves the old database or
    // the restored one, sound, never a mixture.
    void restauracionCortada_data()
    {
        QTest::addColumn<QString>("punto");
        QTest::addColumn<QString>("queda");
        QTest::newRow("copia revisada") << "revisado" << "Actual";
        QTest::newRow("copia puesta al día") << "aldia" << "Actual";
        QTest::newRow("nueva escrita") << "nueva" << "Actual";
        QTest::newRow("resguardo escrito") << "resguardo" << "Actual";
        QTest::newRow("base cerrada") << "cerrada" << "Actual";
        QTest::newRow("completa") << "fin" << NombreEscuela;
    }

    void restauracionCortada()
    {
        QFETCH(QString, punto);
        QFETCH(QString, queda);
        AppTemporal app;
        llenarEscuela(Module1::BaseDatos);
        const QString copia = app.ruta(QStringLiteral("buena.bak"));
        CopiaBase::instantanea(Module1::BaseDatos, copia);
        Module1::BaseDatos.exec(QStringLiteral("update Licencia set nombreinstitucion='Actual'"));
        const QString base = Module1::BaseDatos.path();
        Module1::BaseDatos.close();

        QCOMPARE(correrHasta(QStringLiteral("restaura"), base, copia, punto),
                 punto == QLatin1String("fin") ? QStringLiteral("FIN") : QStringLiteral("PARADO"));
        // Every point before completion leaves the old database, Actual; completion leaves the
        // backup's school.
        QCOMPARE(escuelaEnArchivo(base), queda);
        Database db;
        QVERIFY(db.open(base));
        // All filler rows present, so the file is whole, not a mixture.
        QCOMPARE(valor(db, QStringLiteral("select count(*) from Perfis")), QString::number(FilasRelleno));
        // The next backup clears the new file the killed restore left, and a
        // safety copy only when it is the file in use under a second name.
        Module1::BaseDatos.open(base);
        QWidget* w = abrirBackup();
        responderDialogo(QString());
        clic(w, QStringLiteral("CmdCopiaseguridad"));
        Module1::BaseDatos.close();
        QVERIFY(!QFileInfo::exists(base + QStringLiteral(".restaurando")));
        const QStringList resguardos = QDir(app.carpeta()).entryList({QStringLiteral("Db_anterior_*.mdb")});
        // A safety copy remains only after a completed restore.
        QCOMPARE(resguardos.size(), punto == QLatin1String("fin") ? 1 : 0);
        // A later restore goes through over what the killed one left.
        CopiaBase::restaurar(db, copia);
        QCOMPARE(escuelaEnArchivo(base), NombreEscuela);
        QVERIFY(!QFileInfo::exists(base + QStringLiteral(".restaurando")));
    }
};

KOLMO_TEST_MAIN(PruebasBackup)

#include "tst_backup.moc"
