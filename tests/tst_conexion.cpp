/*
 * Tests a folder-choosing screen, Conexion, which shows a file-system tree (Dir1), a Ruta label
 * with the picked folder and a Command2 button that stores the pick in the rutabase field of the
 * Licencia table in the application's database. Helpers build temporary folder trees, open the
 * screen modally on a working folder, wait until the tree's model has read and sorted them, and
 * drive it with real mouse, wheel and keys. The tests then add, remove, rename or damage folders
 * and databases behind the screen's back. They check the label, the tree's current row and scroll
 * position, the single message shown, the stored path, the count of terminations and whether the
 * screen stays open. Each test slot starts from its own AppTemporal and QTemporaryDir.
 */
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
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

// Qt Test case: each private slot runs as a test, and a slot ending in _data feeds its rows to the
// slot of the same name without that suffix.
class PruebasConexion : public QObject {
    Q_OBJECT

    static QString rutabase(const QString& archivo)
    {
        // Each failure gives its own bracketed marker instead of a path, so a comparison that
        // fails shows which step went wrong: no database, no Licencia table, or an empty table.
        Database db;
        if (!db.open(archivo))
            return QStringLiteral("<sin base>");
        if (!db.hasTable(QStringLiteral("Licencia")))
            return QStringLiteral("<sin tabla>");
        Recordset licencia(db);
        licencia.openTable(QStringLiteral("Licencia"));
        // Only the first row is read. An emptied table, as in the sinLicencia case, yields the
        // no-row marker rather than a field of an invalid record.
        return licencia.eof() ? QStringLiteral("<sin fila>") : licencia.field(QStringLiteral("rutabase")).toText();
    }

    static void elegir(QWidget* conexion, const QString& carpeta)
    {
        // Sets the current index directly, without mouse or keys; the tests then read the Ruta
        // label, so the screen must react to the tree's current-row change.
        auto* arbol = control<QTreeView>(conexion, QStringLiteral("Dir1"));
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        const QModelIndex indice = modelo->index(carpeta);
        // A QVERIFY failure inside this helper returns from the helper only; the calling test goes
        // on but is already marked failed.
        QVERIFY(indice.isValid());
        arbol->setCurrentIndex(indice);
    }

    static QByteArray contenido(const QString& archivo)
    {
        QFile f(archivo);
        // A file that cannot be opened and an empty file both give an empty array, so comparing
        // contents cannot tell them apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void escribirArchivo(const QString& archivo, const QByteArray& bytes)
    {
        QFile f(archivo);
        // Truncate is needed so a shorter write leaves no tail of the old bytes; the comparison
        // checks that every byte was written.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // Puts in place of a program's database an empty file, another program's
    // database, or the program's own file damaged at its start or cut short.
    static void reemplazarBase(const QString& archivo, const QString& tipo)
    {
        // The database must exceed 4096 bytes, so that keeping 1000 bytes really cuts it and a
        // damaged 100-byte header leaves the rest in place.
        QByteArray bytes = contenido(archivo);
        QVERIFY(bytes.size() > 4096);
        if (tipo == QLatin1String("vacio")) {
            bytes.clear();
        } else if (tipo == QLatin1String("cabecera")) {
            // Length stays the same and only the first 100 bytes change, each set to one repeated
            // byte value.
            bytes.replace(0, 100, QByteArray(100, '\x5a'));
        } else if (tipo == QLatin1String("cortado")) {
            bytes.truncate(1000);
        } else {
            // Any other kind (the tests pass "ajeno") deletes the file and makes a new valid
            // database whose only table, with one row, is unrelated to the program's own tables.
            QVERIFY(QFile::remove(archivo));
            Database ajena;
            QVERIFY(ajena.create(archivo));
            ajena.exec(QStringLiteral("CREATE TABLE facturas (numero INTEGER, importe REAL)"));
            ajena.exec(QStringLiteral("INSERT INTO facturas VALUES (1, 10.5)"));
            // Returns early because escribirArchivo would overwrite the new database with the old
            // bytes.
            return;
        }
        escribirArchivo(archivo, bytes);
    }

    // The names a00, a01… of that many folders.
    static QStringList numeradas(const QString& prefijo, int cuantas)
    {
        QStringList nombres;
        // Width 2 with zero padding keeps names sorting in number order: prefix "a" and 30 gives
        // a00 to a29, with 7 becoming a07. From 100 on the names grow to three digits.
        for (int i = 0; i < cuantas; ++i)
            nombres << prefijo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        return nombres;
    }

    // The screen opened on a data folder, datos, after thirty folders, more
    // than the tree shows at once, and before the folders given; its tree.
    // The test's waits on the rows read tell a folder not made.
    static QTreeView* abrirEnDatos(const QDir& base, const QStringList& despues)
    {
        // Results of mkdir are not checked here. The 30 "a" folders sort before "datos", and names
        // such as otra, sigue or z00 to z29 sort after it, so with 30 "z" folders the base holds
        // 61 folders and datos sits at row 30.
        for (const QString& carpeta : numeradas(QStringLiteral("a"), 30) + QStringList{QStringLiteral("datos")} + despues)
            base.mkdir(carpeta);
        // Set before the screen is built: the screen opens with this folder current, as
        // abreEnLaCarpetaActual checks.
        Module1::CarpetaTrabajo = base.filePath(QStringLiteral("datos"));
        Pantallas::fijarSinEspera(true);
        Pantallas::mostrarModal(new Conexion);
        // The screen is looked up by its name and its tree by its object name, Dir1.
        return control<QTreeView>(pantalla(QStringLiteral("Conexion")), QStringLiteral("Dir1"));
    }

    // The tree's current row shown whole.
    static bool enVista(const QTreeView* arbol)
    {
        const QRect fila = arbol->visualRect(arbol->currentIndex());
        // visualRect is invalid when there is no current row. Requiring both edges inside the
        // viewport means a row cut off at top or bottom does not count.
        return fila.isValid() && fila.top() >= 0 && fila.bottom() < arbol->viewport()->height();
    }

    // The folders the tree lists in a folder, in its order.
    static QStringList nombres(const QTreeView* arbol, const QString& carpeta)
    {
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        // A folder the model has not read yet has no rows, so this gives an empty list until
        // loading finishes; callers wrap it in QTRY_COMPARE for that reason.
        const QModelIndex padre = modelo->index(carpeta);
        QStringList lista;
        for (int i = 0; i < modelo->rowCount(padre); ++i)
            lista << modelo->fileName(modelo->index(i, 0, padre));
        return lista;
    }

    // The first row shown: its folder and where it is drawn.
    static QPair<QString, int> primeraEnVista(const QTreeView* arbol)
    {
        // The row under the viewport's top-left pixel. Its visualRect top is negative when the row
        // is partly scrolled off, so the pair also records the scroll offset within a row. With no
        // row there the path is empty.
        const QModelIndex fila = arbol->indexAt(QPoint(0, 0));
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        return {modelo->filePath(fila), arbol->visualRect(fila).top()};
    }

    // Waits until the tree lists the folders made by abrirEnDatos, sorted,
    // and shows the data folder.
    static void esperarLeido(const QTreeView* arbol, const QDir& base, const QStringList& despues)
    {
        QStringList todas = numeradas(QStringLiteral("a"), 30) + QStringList{QStringLiteral("datos")} + despues;
        // Default QStringList sorting is case-sensitive, matching the order the tests expect from
        // the tree.
        todas.sort();
        QTRY_COMPARE(nombres(arbol, base.path()), todas);
        // Checked only after all rows are listed, since rows read later could push the data folder
        // out of view.
        QTRY_VERIFY(enVista(arbol));
    }

    // Picks the folder as the user does: a click on its row, or a click on
    // the row above it (its folder, opened by the right arrow) and the down
    // arrow.
    static void elegirReal(QTreeView* arbol, const QString& carpeta, const QString& via)
    {
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        // Scrolls first so the click point, the row's centre, lies inside the viewport; the click
        // itself goes through real input events.
        const auto clicEn = [arbol](const QModelIndex& fila) {
            arbol->scrollTo(fila);
            Real::clic(arbol->viewport(), arbol->visualRect(fila).center());
        };
        if (via == QLatin1String("clic")) {
            clicEn(modelo->index(carpeta));
            return;
        }
        const QModelIndex padre = modelo->index(QFileInfo(carpeta).path());
        const QModelIndex fila = modelo->index(carpeta);
        // For a folder with a sibling above it (otra at row 31 under datos), that sibling is
        // clicked and Down then moves onto the folder.
        if (fila.isValid() && fila.row() > 0) {
            clicEn(fila.siblingAtRow(fila.row() - 1));
        } else {
            // A first row has no sibling above, so its parent is clicked and expanded with Right.
            // The wait requires the children to be read before Down moves onto the first child:
            // otra/sub, the only child of otra, takes this path.
            clicEn(padre);
            Real::teclas(QStringLiteral("Right"));
            QTRY_VERIFY(arbol->isExpanded(padre) && modelo->rowCount(padre) > 0);
            asentar();
        }
        Real::teclas(QStringLiteral("Down"));
    }

    // A folder holding the program's database.
    static void crearConBase(const QDir& base, const QString& carpeta)
    {
        // mkpath also makes missing parents, so "otra/sub" works whether or not otra exists; the
        // database file is always named Db.mdb.
        QVERIFY(base.mkpath(carpeta));
        Inicio::crearBasePrincipal(base.filePath(carpeta + QStringLiteral("/Db.mdb")));
    }

    // The keyboard taken to the button by real Tab keys.
    static void tabularReal(QWidget* boton)
    {
        // At most six Tabs, stopping once the button has focus; the comparison fails if six are
        // not enough.
        for (int i = 0; i < 6 && QApplication::focusWidget() != boton; ++i)
            Real::teclas(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), boton);
    }

private slots:
    // The screen opens with the working folder current, selected and shown natively in Ruta, and a
    // later pick updates Ruta.
    void abreEnLaCarpetaActual()
    {
        AppTemporal app;
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        // The parent of datos then holds 32 folders, a00 to a29, datos and otra: the count awaited
        // below.
        QTreeView* arbol = abrirEnDatos(base, {QStringLiteral("otra")});
        QWidget* conexion = arbol->window();
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        auto* ruta = control<QLabel>(conexion, QStringLiteral("Ruta"));
        const QModelIndex actual = arbol->currentIndex();
        QCOMPARE(modelo->filePath(actual), Module1::CarpetaTrabajo);
        QVERIFY(arbol->selectionModel()->isSelected(actual));
        // The label uses native separators while the model's paths use forward slashes, hence the
        // conversion on both sides.
        QCOMPARE(ruta->text(), QDir::toNativeSeparators(Module1::CarpetaTrabajo));
        // Still in view once the folders around it have been read.
        QTRY_COMPARE(modelo->rowCount(actual.parent()), 32);
        QTRY_VERIFY(enVista(arbol));

        elegir(conexion, base.filePath(QStringLiteral("otra")));
        QCOMPARE(ruta->text(), QDir::toNativeSeparators(base.filePath(QStringLiteral("otra"))));
    }

    // The tree opened at the data folder among many others, scrolled by the
    // user with the real wheel and by dragging its scroll bar: the rows shown
    // stay where the user left them while another workstation adds a folder
    // beside the data folder and writes a file there.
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
        // 61 folders: a00 to a29, datos and z00 to z29.
        QTRY_COMPARE(modelo->rowCount(actual.parent()), 61);
        QTRY_VERIFY(enVista(arbol));

        QScrollBar* barra = arbol->verticalScrollBar();
        const int centrada = barra->value();
        // A negative wheel step scrolls down, raising the bar's value; each QVERIFY2 prints the
        // value it saw if it fails.
        Real::rueda(arbol->viewport(), -2);
        QVERIFY2(barra->value() > centrada, qPrintable(QString::number(barra->value())));
        const int trasLaRueda = barra->value();
        const QPoint medio = Real::parteDe(barra, QStyle::SC_ScrollBarSlider).center();
        // Drags from the middle of the slider 30 pixels down, a second way of scrolling that must
        // also move the bar further.
        Real::arrastrar(barra, medio, medio + QPoint(0, 30));
        QVERIFY2(barra->value() > trasLaRueda, qPrintable(QString::number(barra->value())));
        const auto dejada = primeraEnVista(arbol);

        // Spies are made before the folder is added so no load or re-sort signal is missed.
        QSignalSpy leidas(modelo, &QFileSystemModel::directoryLoaded);
        QSignalSpy ordenadas(modelo, &QAbstractItemModel::layoutChanged);
        // True once any directoryLoaded signal since the last clear names the base folder.
        const auto leida = [&leidas, &base] {
            for (const QList<QVariant>& l : leidas) {
                if (l.at(0).toString() == base.path())
                    return true;
            }
            return false;
        };
        // "b" sorts between a29 and datos, so the new row lands above the data folder.
        QVERIFY(base.mkdir(QStringLiteral("b")));
        QTRY_COMPARE(modelo->rowCount(actual.parent()), 62);
        // Waiting for both the reload and a layout change keeps the position check from running
        // before the model re-sorts rows.
        QTRY_VERIFY(leida() && !ordenadas.isEmpty());
        asentar();
        QCOMPARE(primeraEnVista(arbol), dejada);

        // Only the load spy is cleared; the file write is then awaited through a new
        // directoryLoaded for the base folder.
        leidas.clear();
        QFile nota(base.filePath(QStringLiteral("nota.txt")));
        QVERIFY(nota.open(QIODevice::WriteOnly));
        QVERIFY(nota.write("otra terminal") > 0);
        nota.close();
        QTRY_VERIFY(leida());
        asentar();
        QCOMPARE(primeraEnVista(arbol), dejada);
        // A persistent index follows its row through the insertion of "b", so it still names datos
        // where a plain index saved earlier could not be relied on.
        QCOMPARE(arbol->currentIndex(), QModelIndex(actual));
        conexion->close();
    }

    void eleccionQuitada_data()
    {
        // elegida is the folder picked, via is how ("" keeps the folder current at opening), foco
        // is who has the keyboard, cambio is the change (quitar, renombrar, recrear or none),
        // quitada and nueva are the folders removed and added, and sigue says whether the pick
        // survives.
        QTest::addColumn<QString>("elegida");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("quitada");
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<bool>("sigue");

        QTest::newRow("clic, teclado en el arbol") << "otra" << "clic" << "arbol" << "quitar" << "otra" << "" << false;
        QTest::newRow("clic, teclado en Conectar") << "otra" << "clic" << "boton" << "quitar" << "otra" << "" << false;
        QTest::newRow("flecha, teclado en el arbol") << "otra" << "teclas" << "arbol" << "quitar" << "otra" << "" << false;
        QTest::newRow("la carpeta en uso, elegida al abrir") << "datos" << "" << "boton" << "quitar" << "datos" << ""
                                                            << false;
        QTest::newRow("quitada y otra agregada") << "otra" << "clic" << "arbol" << "quitar" << "otra" << "nueva"
                                                 << false;
        QTest::newRow("renombrada") << "otra" << "clic" << "arbol" << "renombrar" << "otra" << "otra2" << false;
        QTest::newRow("quitada y creada otra vez") << "otra" << "clic" << "boton" << "recrear" << "otra" << "otra"
                                                   << false;
        // otra/sub is the only child of otra, so it is picked through its parent; removing otra
        // takes the pick with it.
        QTest::newRow("quitada la carpeta que la contiene") << "otra/sub" << "teclas" << "arbol" << "quitar" << "otra"
                                                            << "" << false;
        QTest::newRow("quitada la de al lado: la elegida sigue") << "otra" << "clic" << "arbol" << "quitar" << "sigue"
                                                                 << "" << true;
        // No cambio and no quitada: nothing is removed, and only otro is created.
        QTest::newRow("agregada otra: la elegida sigue") << "otra" << "teclas" << "boton" << "" << "" << "otro"
                                                         << true;
    }

    // Another workstation removes, renames or re-creates the folder the user
    // picked (with the real mouse or keys) while the tree or "Conectar" has
    // the keyboard: nothing stays picked, and Enter on "Conectar" asks for a
    // folder and stores nothing. The folders beside it hold the program's
    // database, so a pick moved to one of them would be stored.
    void eleccionQuitada()
    {
        QFETCH(QString, elegida);
        QFETCH(QString, via);
        QFETCH(QString, foco);
        QFETCH(QString, cambio);
        QFETCH(QString, quitada);
        QFETCH(QString, nueva);
        QFETCH(bool, sigue);

        AppTemporal app;
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        const QStringList despues{QStringLiteral("otra"), QStringLiteral("sigue")};
        // Every folder, including otra/sub, gets a database, so a pick wrongly moved to any of
        // them would be accepted and stored.
        for (const char* carpeta : {"datos", "otra", "otra/sub", "sigue"})
            crearConBase(base, QString::fromLatin1(carpeta));
        // The stored path before any pick, which a refused Enter must leave unchanged.
        const QString antes = rutabase(RutaBaseAplicacion());
        QTreeView* arbol = abrirEnDatos(base, despues);
        QWidget* conexion = arbol->window();
        activar(conexion);
        esperarLeido(arbol, base, despues);
        auto* ruta = control<QLabel>(conexion, QStringLiteral("Ruta"));
        const QString carpeta = base.filePath(elegida);
        // With no via the pick is datos, already current when the screen opens.
        if (!via.isEmpty())
            elegirReal(arbol, carpeta, via);
        QTRY_COMPARE(ruta->text(), QDir::toNativeSeparators(carpeta));
        QWidget* conectar = control(conexion, QStringLiteral("Command2"));
        if (foco == QLatin1String("boton"))
            tabularReal(conectar);
        QWidget* conTeclado = QApplication::focusWidget();
        QCOMPARE(conTeclado, foco == QLatin1String("boton") ? conectar : arbol);

        QStringList quedan = nombres(arbol, base.path());
        // For the otra/sub row the removed name is otra, the folder listed in the base.
        quedan.removeOne(quitada);
        if (cambio == QLatin1String("renombrar")) {
            QVERIFY(QDir(base).rename(quitada, nueva));
        } else {
            if (!quitada.isEmpty())
                QVERIFY(QDir(base.filePath(quitada)).removeRecursively());
            // Gone for the tree before it is made again.
            if (cambio == QLatin1String("recrear"))
                QTRY_COMPARE(nombres(arbol, base.path()), quedan);
            if (!nueva.isEmpty())
                crearConBase(base, nueva);
        }
        if (!nueva.isEmpty())
            quedan << nueva;
        quedan.sort();
        // Waits until the tree lists exactly the folders left, sorted, before checking the pick.
        QTRY_COMPARE(nombres(arbol, base.path()), quedan);
        asentar();

        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        // A lost pick leaves an empty label, no current row and no selected row; a kept pick
        // leaves all three on the same folder.
        QCOMPARE(ruta->text(), sigue ? QDir::toNativeSeparators(carpeta) : QString());
        QCOMPARE(modelo->filePath(arbol->currentIndex()), sigue ? carpeta : QString());
        QCOMPARE(arbol->selectionModel()->selectedRows().size(), sigue ? 1 : 0);
        // The keyboard must stay where it was, so the Return below goes to the same widget.
        QCOMPARE(QApplication::focusWidget(), conTeclado);

        Real::teclas(QStringLiteral("Return"));
        // Exactly one message, whether Return reached the tree or the button.
        QTRY_COMPARE(app.mensajes.size(), 1);
        const QString esperado = sigue
            ? QStringLiteral("Se ha conectado la base de datos a ") + QDir::toNativeSeparators(carpeta)
                + QStringLiteral(". El sistema se cerrará debe volver a ingresar para quelos cambios tengan efecto")
            : QStringLiteral("Debe seleccionar un directorio diferente para conectar la base de datos");
        QCOMPARE(app.mensajes[0].texto, esperado);
        QCOMPARE(rutabase(RutaBaseAplicacion()), sigue ? QDir::toNativeSeparators(carpeta) : antes);
        QCOMPARE(app.terminaciones, sigue ? 1 : 0);
        // A refused Enter leaves the same screen open.
        if (!sigue)
            QCOMPARE(pantalla(QStringLiteral("Conexion")), conexion);
        conexion->close();
    }

    void filasEnVista_data()
    {
        QTest::addColumn<QStringList>("agregadas");
        QTest::addColumn<QStringList>("quitadas");

        QTest::newRow("una agregada arriba") << QStringList{"a00b"} << QStringList{};
        QTest::newRow("varias agregadas arriba") << QStringList{"a00b", "a00c", "a05b"} << QStringList{};
        QTest::newRow("una quitada arriba") << QStringList{} << QStringList{"a01"};
        QTest::newRow("una quitada y otra agregada arriba") << QStringList{"a00b"} << QStringList{"a01"};
        QTest::newRow("arriba y debajo") << QStringList{"a00b", "zz"} << QStringList{"z29"};
        QTest::newRow("solo debajo") << QStringList{"zz", "zzz"} << QStringList{};
    }

    // The tree scrolled down with the real wheel; another workstation adds
    // and removes folders above the rows shown, below them or both: the
    // rows shown stay where they are, and the pick with them.
    void filasEnVista()
    {
        QFETCH(QStringList, agregadas);
        QFETCH(QStringList, quitadas);
        AppTemporal app;
        QTemporaryDir raiz;
        const QDir base(raiz.path());
        const QStringList despues = numeradas(QStringLiteral("z"), 30);
        QTreeView* arbol = abrirEnDatos(base, despues);
        activar(arbol->window());
        esperarLeido(arbol, base, despues);
        Real::rueda(arbol->viewport(), -2);
        asentar();
        const auto primera = primeraEnVista(arbol);
        auto* modelo = qobject_cast<QFileSystemModel*>(arbol->model());
        const QString arriba = modelo->fileName(arbol->indexAt(QPoint(0, 0)));
        const QString abajo = modelo->fileName(arbol->indexAt(QPoint(0, arbol->viewport()->height() - 1)));
        // Every folder changed lies wholly above or below the rows shown.
        for (const QString& cambiada : agregadas + quitadas)
            QVERIFY2(cambiada < arriba || cambiada > abajo,
                     qPrintable(cambiada + QStringLiteral(": ") + arriba + QStringLiteral("..") + abajo));

        QStringList quedan = nombres(arbol, base.path());
        for (const QString& carpeta : quitadas) {
            QVERIFY(base.rmdir(carpeta));
            quedan.removeOne(carpeta);
        }
        for (const QString& carpeta : agregadas)
            QVERIFY(base.mkdir(carpeta));
        quedan += agregadas;
        quedan.sort();
        QTRY_COMPARE(nombres(arbol, base.path()), quedan);
        asentar();

        QCOMPARE(primeraEnVista(arbol), primera);
        QCOMPARE(modelo->filePath(arbol->currentIndex()), base.filePath(QStringLiteral("datos")));
        auto* ruta = control<QLabel>(arbol->window(), QStringLiteral("Ruta"));
        QCOMPARE(ruta->text(), QDir::toNativeSeparators(base.filePath(QStringLiteral("datos"))));
        arbol->window()->close();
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
        // otraBorrada deletes the other folder before the second start, which then has to fall
        // back to local mode.
        QFETCH(bool, otraBorrada);
        AppTemporal app(false);
        const QString programa = app.ruta(QStringLiteral(".local/share/Kolmo"));
        FijarDirectorioAplicacion(programa);
        QVERIFY(Inicio::prepararCarpetaAplicacion());
        QTemporaryDir raiz;
        const QString otra = QDir(raiz.path()).filePath(QStringLiteral("otra"));
        QVERIFY(QDir().mkpath(otra));
        Inicio::crearBasePrincipal(QDir(otra).filePath(QStringLiteral("Db.mdb")));
        // Start-up must not be in local mode while the other folder and its database exist.
        QVERIFY(!Inicio::arrancar().modoLocal);
        Pantallas::fijarSinEspera(true);

        Pantallas::mostrarModal(new Conexion);
        QWidget* conexion = pantalla(QStringLiteral("Conexion"));
        elegir(conexion, otra);
        clic(conexion, QStringLiteral("Command2"));
        // Stored as given, and the terminations counter counts each accepted change.
        QCOMPARE(rutabase(RutaBaseAplicacion()), otra);
        QCOMPARE(app.terminaciones, 1);
        conexion->close();
        // Runs pending deferred deletions so the closed screen is gone before start-up runs again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Module1::reiniciar();
        if (otraBorrada)
            QVERIFY(QDir(otra).removeRecursively());
        app.mensajes.clear();
        // Local mode is expected only when the stored folder was deleted, together with exactly
        // one message containing "MODO LOCAL".
        QCOMPARE(Inicio::arrancar().modoLocal, otraBorrada);
        QCOMPARE(app.mensajes.size(), otraBorrada ? 1 : 0);
        if (otraBorrada)
            QVERIFY(app.mensajes[0].texto.contains(QStringLiteral("MODO LOCAL")));

        app.mensajes.clear();
        Pantallas::mostrarModal(new Conexion);
        conexion = pantalla(QStringLiteral("Conexion"));
        // The CarpetaPrograma button sets the program's folder directly, since the tree does not
        // show folders under a hidden one.
        clic(conexion, QStringLiteral("CarpetaPrograma"));
        QCOMPARE(control<QLabel>(conexion, QStringLiteral("Ruta"))->text(), QDir::toNativeSeparators(programa));
        clic(conexion, QStringLiteral("Command2"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("Se ha conectado la base de datos a ") + QDir::toNativeSeparators(programa)
                             + QStringLiteral(". El sistema se cerrará debe volver a ingresar para quelos cambios "
                                              "tengan efecto")});
        QCOMPARE(rutabase(RutaBaseAplicacion()), QDir::toNativeSeparators(programa));
        // Two terminations in all: one per accepted change in this test.
        QCOMPARE(app.terminaciones, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Module1::reiniciar();
        app.mensajes.clear();
        QVERIFY(!Inicio::arrancar().modoLocal);
        QVERIFY(app.mensajes.isEmpty());
        // After the restart both the open database and the working folder point at the program's
        // folder.
        QCOMPARE(Module1::BaseDatos.path(), RutaBaseAplicacion());
        QCOMPARE(Module1::CarpetaTrabajo, programa);
    }

    void conectar_data()
    {
        // trabajo is the working folder, which may be missing (falta) or differ only in case
        // (DATOS); elegida is the picked folder, "" for none or <app> for the application folder;
        // mensaje is 1 to 4 for the expected text or 0 for a failure of unchecked text;
        // sinLicencia empties Licencia; archivo names a damage for reemplazarBase.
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
        // With Licencia emptied the choice cannot be stored: one critical message and no change.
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
        // vacia gets no database, so picking it gives message 3.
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
        // With sinLicencia this is the no-row marker, which must stay as it is.
        const QString antes = rutabase(RutaBaseAplicacion());
        const QString baseElegida = QDir(carpetaElegida).filePath(QStringLiteral("Db.mdb"));
        // Damage comes before the snapshots, so the bytes checked later are the damaged ones.
        if (!archivo.isEmpty())
            reemplazarBase(baseElegida, archivo);
        const QByteArray bytesElegida = contenido(baseElegida);
        const QString antesElegida = rutabase(baseElegida);

        Pantallas::fijarSinEspera(true);
        Pantallas::mostrarModal(new Conexion);
        QWidget* conexion = pantalla(QStringLiteral("Conexion"));
        // Shows the working folder's database path even when that folder does not exist.
        QCOMPARE(control<QLabel>(conexion, QStringLiteral("ConecActual"))->text(),
                 QDir::toNativeSeparators(base.filePath(trabajo + QStringLiteral("/Db.mdb"))));
        if (!elegida.isEmpty())
            elegir(conexion, carpetaElegida);
        clic(conexion, QStringLiteral("Command2"));
        // Runs deferred deletions so a screen closed by the click is gone before the lookup at the
        // end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Indexed by mensaje minus one: mensaje 4 selects the last text, naming the picked folder.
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
            // Only message 3 is critical; the others are informational.
            QCOMPARE(app.mensajes[0].icono, mensaje == 3 ? QMessageBox::Critical : QMessageBox::Information);
        } else {
            QCOMPARE(app.mensajes[0].icono, QMessageBox::Critical);
        }

        const bool conectada = mensaje == 4;
        QCOMPARE(rutabase(RutaBaseAplicacion()), conectada ? carpetaElegida : antes);
        QCOMPARE(app.terminaciones, conectada ? 1 : 0);
        // After a successful connection the working database must be closed; on any other outcome
        // it stays open.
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

// The moc output is included after this because the Q_OBJECT class is declared in this .cpp file.
KOLMO_TEST_MAIN(PruebasConexion)
#include "tst_conexion.moc"
