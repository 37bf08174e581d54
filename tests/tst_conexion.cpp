#include "support/EntradaReal.h"
#include "support/Fixture.h"
#include "support/Ventanas.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "common/datos/Recordset.h"
#include "shell/Conexion.h"
#include "shell/Inicio.h"

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

class PruebasConexion : public QObject {
    Q_OBJECT

    static QString rutabase(const QString& archivo)
    {
        Database db;
        if (!db.open(archivo))
            return QStringLiteral("<sin base>");
        if (!db.hasTable(QStringLiteral("Licencia")))
            return QStringLiteral("<sin tabla>");
        Recordset licencia(db);
        licencia.openTable(QStringLiteral("Licencia"));
        return licencia.eof() ? QStringLiteral("<sin fila>") : licencia.field(QStringLiteral("rutabase")).toText();
    }

    static void elegir(QWidget* conexion, const QString& carpeta)
    {
        auto* arbol = control<QTreeView>(conexion, QStringLiteral("Dir1"));
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        const QModelIndex indice = modelo->index(carpeta);
        QVERIFY(indice.isValid());
        arbol->setCurrentIndex(indice);
    }

    static QByteArray contenido(const QString& archivo)
    {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void escribirArchivo(const QString& archivo, const QByteArray& bytes)
    {
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // Puts in place of a program's database an empty file, another program's
    // database, or the program's own file damaged at its start or cut short.
    static void reemplazarBase(const QString& archivo, const QString& tipo)
    {
        QByteArray bytes = contenido(archivo);
        QVERIFY(bytes.size() > 4096);
        if (tipo == QLatin1String("vacio")) {
            bytes.clear();
        } else if (tipo == QLatin1String("cabecera")) {
            bytes.replace(0, 100, QByteArray(100, '\x5a'));
        } else if (tipo == QLatin1String("cortado")) {
            bytes.truncate(1000);
        } else {
            QVERIFY(QFile::remove(archivo));
            Database ajena;
            QVERIFY(ajena.create(archivo));
            ajena.exec(QStringLiteral("CREATE TABLE facturas (numero INTEGER, importe REAL)"));
            ajena.exec(QStringLiteral("INSERT INTO facturas VALUES (1, 10.5)"));
            return;
        }
        escribirArchivo(archivo, bytes);
    }

    // The names a00, a01… of that many folders.
    static QStringList numeradas(const QString& prefijo, int cuantas)
    {
        QStringList nombres;
        for (int i = 0; i < cuantas; ++i)
            nombres << prefijo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return nombres;
    }

    // The screen opened on a data folder, datos, after thirty folders, more
    // than the tree shows at once, and before the folders given; its tree.
    // The test's waits on the rows read tell a folder not made.
    static QTreeView* abrirEnDatos(const QDir& base, const QStringList& despues)
    {
        for (const QString& carpeta : numeradas(QStringLiteral("a"), 30) + QStringList{QStringLiteral("datos")} + despues)
            base.mkdir(carpeta);
        Module1::CarpetaTrabajo = base.filePath(QStringLiteral("datos"));
        Pantallas::fijarSinEspera(true);
        Pantallas::mostrarModal(new Conexion);
        return control<QTreeView>(pantalla(QStringLiteral("Conexion")), QStringLiteral("Dir1"));
    }

    // The tree's current row shown whole.
    static bool enVista(const QTreeView* arbol)
    {
        const QRect fila = arbol->visualRect(arbol->currentIndex());
        return fila.isValid() && fila.top() >= 0 && fila.bottom() < arbol->viewport()->height();
    }

private slots:
    void abreEnLaCarpetaActual()
    {
        AppTemporal app;
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        QTreeView* arbol = abrirEnDatos(base, {QStringLiteral("otra")});
        QWidget* conexion = arbol->window();
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        auto* ruta = control<QLabel>(conexion, QStringLiteral("Ruta"));
        const QModelIndex actual = arbol->currentIndex();
        QCOMPARE(modelo->filePath(actual), Module1::CarpetaTrabajo);
        QVERIFY(arbol->selectionModel()->isSelected(actual));
        QCOMPARE(ruta->text(), QDir::toNativeSeparators(Module1::CarpetaTrabajo));
        // Still in view once the folders around it have been read.
        QTRY_COMPARE(modelo->rowCount(actual.parent()), 32);
        QTRY_VERIFY(enVista(arbol));

        elegir(conexion, base.filePath(QStringLiteral("otra")));
        QCOMPARE(ruta->text(), QDir::toNativeSeparators(base.filePath(QStringLiteral("otra"))));
    }

    // The tree opened at the data folder among many others, scrolled by the
    // user with the real wheel and by dragging its scroll bar: it stays where
    // the user left it while another workstation adds a folder beside the
    // data folder and writes a file there.
    void arbolDesplazable()
    {
        AppTemporal app;
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        QTreeView* arbol = abrirEnDatos(base, numeradas(QStringLiteral("z"), 30));
        QWidget* conexion = arbol->window();
        activar(conexion);
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        const QPersistentModelIndex actual = arbol->currentIndex();
        QCOMPARE(modelo->filePath(actual), Module1::CarpetaTrabajo);
        QTRY_COMPARE(modelo->rowCount(actual.parent()), 61);
        QTRY_VERIFY(enVista(arbol));

        QScrollBar* barra = arbol->verticalScrollBar();
        const int centrada = barra->value();
        Real::rueda(arbol->viewport(), -2);
        QVERIFY2(barra->value() > centrada, qPrintable(QString::number(barra->value())));
        const int trasLaRueda = barra->value();
        const QPoint medio = Real::parteDe(barra, QStyle::SC_ScrollBarSlider).center();
        Real::arrastrar(barra, medio, medio + QPoint(0, 30));
        QVERIFY2(barra->value() > trasLaRueda, qPrintable(QString::number(barra->value())));
        const int dejada = barra->value();

        QSignalSpy leidas(modelo, &QFileSystemModel::directoryLoaded);
        QSignalSpy ordenadas(modelo, &QAbstractItemModel::layoutChanged);
        const auto leida = [&leidas, &base] {
            for (const QList<QVariant>& l : leidas) {
                if (l.at(0).toString() == base.path())
                    return true;
            }
            return false;
        };
        QVERIFY(base.mkdir(QStringLiteral("b")));
        QTRY_COMPARE(modelo->rowCount(actual.parent()), 62);
        QTRY_VERIFY(leida() && !ordenadas.isEmpty());
        asentar();
        QCOMPARE(barra->value(), dejada);

        leidas.clear();
        QFile nota(base.filePath(QStringLiteral("nota.txt")));
        QVERIFY(nota.open(QIODevice::WriteOnly));
        QVERIFY(nota.write("otra terminal") > 0);
        nota.close();
        QTRY_VERIFY(leida());
        asentar();
        QCOMPARE(barra->value(), dejada);
        QCOMPARE(arbol->currentIndex(), QModelIndex(actual));
        conexion->close();
    }

    void carpetaDelPrograma_data()
    {
        QTest::addColumn<bool>("otraBorrada");
        QTest::newRow("la otra carpeta ya no existe") << true;
        QTest::newRow("la otra carpeta sigue") << false;
    }

    // The program's own folder, under a hidden folder the tree leaves out, is
    // chosen again by its button after another folder: it is stored, also
    // from local mode, and the next start works on it without the message.
    void carpetaDelPrograma()
    {
        QFETCH(bool, otraBorrada);
        AppTemporal app(false);
        const QString programa = app.ruta(QStringLiteral(".local/share/Kolmo"));
        FijarDirectorioAplicacion(programa);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        QTemporaryDir raiz;
        const QString otra = QDir(raiz.path()).filePath(QStringLiteral("otra"));
        QVERIFY(QDir().mkpath(otra));
        Inicio::crearBasePrincipal(QDir(otra).filePath(QStringLiteral("Db.mdb")));
        QVERIFY(!Inicio::arrancar().modoLocal);
        Pantallas::fijarSinEspera(true);

        Pantallas::mostrarModal(new Conexion);
        QWidget* conexion = pantalla(QStringLiteral("Conexion"));
        elegir(conexion, otra);
        clic(conexion, QStringLiteral("Command2"));
        QCOMPARE(rutabase(RutaBaseAplicacion()), otra);
        QCOMPARE(app.terminaciones, 1);
        conexion->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Module1::reiniciar();
        if (otraBorrada)
            QVERIFY(QDir(otra).removeRecursively());
        app.mensajes.clear();
        QCOMPARE(Inicio::arrancar().modoLocal, otraBorrada);
        QCOMPARE(app.mensajes.size(), otraBorrada ? 1 : 0);
        if (otraBorrada)
            QVERIFY(app.mensajes[0].texto.contains(QStringLiteral("MODO LOCAL")));

        app.mensajes.clear();
        Pantallas::mostrarModal(new Conexion);
        conexion = pantalla(QStringLiteral("Conexion"));
        clic(conexion, QStringLiteral("CarpetaPrograma"));
        QCOMPARE(control<QLabel>(conexion, QStringLiteral("Ruta"))->text(), QDir::toNativeSeparators(programa));
        clic(conexion, QStringLiteral("Command2"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("Se ha conectado la base de datos a ") + QDir::toNativeSeparators(programa)
                             + QStringLiteral(". El sistema se cerrará debe volver a ingresar para quelos cambios "
                                              "tengan efecto")});
        QCOMPARE(rutabase(RutaBaseAplicacion()), QDir::toNativeSeparators(programa));
        QCOMPARE(app.terminaciones, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Module1::reiniciar();
        app.mensajes.clear();
        QVERIFY(!Inicio::arrancar().modoLocal);
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(Module1::BaseDatos.path(), RutaBaseAplicacion());
        QCOMPARE(Module1::CarpetaTrabajo, programa);
    }

    void conectar_data()
    {
        QTest::addColumn<QString>("trabajo");
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<int>("mensaje");
        QTest::addColumn<bool>("sinLicencia");
        QTest::addColumn<QString>("archivo");

        QTest::newRow("1 nada elegido: la carpeta en uso ya no existe") << "falta" << "" << 1 << false << "";
        QTest::newRow("2 la carpeta en uso, sin tocar el arbol") << "datos" << "" << 2 << false << "";
        QTest::newRow("2 la carpeta en uso, elegida otra vez") << "datos" << "datos" << 2 << false << "";
        QTest::newRow("3 carpeta sin base") << "datos" << "vacia" << 3 << false << "";
        QTest::newRow("4 otra carpeta") << "datos" << "otra" << 4 << false << "";
        QTest::newRow("4 difiere solo en mayusculas") << "DATOS" << "datos" << 4 << false << "";
        QTest::newRow("4 la carpeta de la aplicacion") << "datos" << "<app>" << 4 << false << "";
        QTest::newRow("no se puede guardar") << "datos" << "otra" << 0 << true << "";
        // Files start-up would not use are no database either: nothing is stored.
        QTest::newRow("3 base vacia") << "datos" << "otra" << 3 << false << "vacio";
        QTest::newRow("3 base de otro programa") << "datos" << "otra" << 3 << false << "ajeno";
        QTest::newRow("3 base con la cabecera rota") << "datos" << "otra" << 3 << false << "cabecera";
        QTest::newRow("3 base cortada") << "datos" << "otra" << 3 << false << "cortado";
    }

    void conectar()
    {
        QFETCH(QString, trabajo);
        QFETCH(QString, elegida);
        QFETCH(int, mensaje);
        QFETCH(bool, sinLicencia);
        QFETCH(QString, archivo);

        AppTemporal app;
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        for (const char* carpeta : {"datos", "otra", "vacia"})
            QVERIFY(base.mkdir(QString::fromLatin1(carpeta)));
        Inicio::crearBasePrincipal(base.filePath(QStringLiteral("datos/Db.mdb")));
        Inicio::crearBasePrincipal(base.filePath(QStringLiteral("otra/Db.mdb")));
        // The workstation works on the data folder's database; the choice is
        // kept in the application folder's one.
        Module1::BaseDatos.open(base.filePath(QStringLiteral("datos/Db.mdb")));
        Module1::CarpetaTrabajo = base.filePath(trabajo);
        const QString carpetaElegida = elegida == QLatin1String("<app>") ? app.carpeta() : base.filePath(elegida);
        if (sinLicencia) {
            Database aplicacion;
            aplicacion.open(RutaBaseAplicacion());
            aplicacion.exec(QStringLiteral("DELETE FROM Licencia"));
        }
        const QString antes = rutabase(RutaBaseAplicacion());
        const QString baseElegida = QDir(carpetaElegida).filePath(QStringLiteral("Db.mdb"));
        if (!archivo.isEmpty())
            reemplazarBase(baseElegida, archivo);
        const QByteArray bytesElegida = contenido(baseElegida);
        const QString antesElegida = rutabase(baseElegida);

        Pantallas::fijarSinEspera(true);
        Pantallas::mostrarModal(new Conexion);
        QWidget* conexion = pantalla(QStringLiteral("Conexion"));
        QCOMPARE(control<QLabel>(conexion, QStringLiteral("ConecActual"))->text(),
                 QDir::toNativeSeparators(base.filePath(trabajo + QStringLiteral("/Db.mdb"))));
        if (!elegida.isEmpty())
            elegir(conexion, carpetaElegida);
        clic(conexion, QStringLiteral("Command2"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const QStringList textos = {
            QStringLiteral("Debe seleccionar un directorio diferente para conectar la base de datos"),
            QStringLiteral("Ya está conectado al directorio de la base de datos"),
            QStringLiteral("No se ha encontrado la base de datos o su ruta de acceso, el sistema conservará la "
                           "conexión original"),
            QStringLiteral("Se ha conectado la base de datos a ") + carpetaElegida +
                QStringLiteral(". El sistema se cerrará debe volver a ingresar para quelos cambios tengan efecto")};
        QCOMPARE(app.mensajes.size(), 1);
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        if (mensaje > 0) {
            QCOMPARE(app.mensajes[0].texto, textos[mensaje - 1]);
            QCOMPARE(app.mensajes[0].icono, mensaje == 3 ? QMessageBox::Critical : QMessageBox::Information);
        } else {
            QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        }

        const bool conectada = mensaje == 4;
        QCOMPARE(rutabase(RutaBaseAplicacion()), conectada ? carpetaElegida : antes);
        QCOMPARE(app.terminaciones, conectada ? 1 : 0);
        QCOMPARE(Module1::BaseDatos.isOpen(), !conectada);
        // The data folder's own record is never touched.
        QCOMPARE(rutabase(base.filePath(QStringLiteral("datos/Db.mdb"))), base.filePath(QStringLiteral("datos")));
        // Nor is the chosen folder's, and a folder without a database gets none.
        if (elegida != QLatin1String("<app>"))
            QCOMPARE(rutabase(baseElegida), antesElegida);
        // The chosen file is only looked at.
        QCOMPARE(contenido(baseElegida), bytesElegida);
        // A failed test closes the screen; a refused or failed change keeps it.
        if (!conectada)
            QCOMPARE(pantalla(QStringLiteral("Conexion")) != nullptr, mensaje != 3);
    }
};

KOLMO_TEST_MAIN(PruebasConexion)
#include "tst_conexion.moc"
