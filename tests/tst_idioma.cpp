/*
 * One test binary runs as two programs, chosen in main by an environment variable. Without it,
 * PruebasIdioma starts a copy of this executable once per system locale (C, POSIX, en_US, en_GB),
 * with every locale variable overridden and the variable set. Inside the copy, PruebasIdiomaHija
 * checks that dates, numbers and the file dialogs still come out in Spanish (Argentina) under that
 * foreign system language. The copy's merged output becomes the parent's failure message. The
 * private helpers create a file with a known modification time and read or measure its row in a
 * file dialog's list.
 */
#include "support/Fixture.h"

#include "certificados/Constancias.h"
#include "common/Programa.h"
#include "common/frmReporte.h"
#include "mantenimiento/Backup.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// The system language is read once per process: each one is tried in a copy
// of this program started under it.
const char* const VariableHija = "KOLMO_IDIOMA_HIJA";

}

// Run inside the copy, under the system language the parent chose.
class PruebasIdiomaHija : public QObject {
    Q_OBJECT

private slots:
    void fechasYNumeros()
    {
        // A default-constructed QLocale is the process default, so these checks pass only if that
        // default is Spanish (Argentina) under whatever system language the parent set.
        const QLocale programa;
        QCOMPARE(programa.language(), QLocale::Spanish);
        QCOMPARE(programa.territory(), QLocale::Argentina);
        // The short format has a two-digit year, so 14 December 2026 reads "14/12/26".
        QCOMPARE(programa.toString(QDate(2026, 12, 14), QLocale::ShortFormat), QStringLiteral("14/12/26"));
        QCOMPARE(programa.toString(QDate(2026, 12, 14), QStringLiteral("d 'de' MMMM")), QStringLiteral("14 de diciembre"));
        // The thousands separator is '.' and the decimal separator is ',': 1234.5 becomes
        // "1.234,50".
        QCOMPARE(programa.toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    }

    void fechaDeLaConstancia()
    {
        AppTemporal app;
        QPointer<Constancias> w = new Constancias;
        w->show();
        // The expected text is built with the Argentine locale named explicitly, so it does not
        // depend on the system language under test.
        const QString hoy = QLocale(QLocale::Spanish, QLocale::Argentina).toString(QDate::currentDate(), QLocale::ShortFormat);
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label2"))->text(), hoy);
        delete w.data();
    }

    // The toolkit's own dialog, as the backup screen opens it.
    void dialogoDeArchivos()
    {
        QTemporaryDir carpeta;
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("Copias")));
        QFileDialog dialogo(nullptr, QStringLiteral("Guardar"), carpeta.path(), QStringLiteral("*.bak"));
        // With the native dialog the named child widgets read below would not exist; the
        // widget-based dialog exposes its translated labels and buttons.
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.resize(1000, 600);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));

        QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Ver en:"));
        QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("&Nombre de fichero:"));
        auto* botones = dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QCOMPARE(botones->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Guardar"));
        QCOMPARE(botones->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
        QCOMPARE(lista->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
        const QModelIndex raiz = lista->rootIndex();
        // The file system model fills its rows asynchronously, so the count is polled; the one row
        // expected is the "Copias" folder made above.
        QTRY_COMPARE(lista->model()->rowCount(raiz), 1);
        // Column 2 is the type column, where a folder reads "Carpeta".
        QCOMPARE(lista->model()->index(0, 2, raiz).data().toString(), QStringLiteral("Carpeta"));
    }

    // The backup's save and open dialogs: one name for the file type, and
    // the date column in the program's dates.
    void dialogosDeLaCopia()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        // This file's modification time is 14 Nov 2025 15:04, which should list as "14/11/25
        // 15:04".
        archivoDeFechaConocida(app.ruta(QStringLiteral("14_12_2026.bak")));
        // A school's backup of some years, named by the user: its size needs
        // the widest column.
        const QString grande = QStringLiteral("30_11_2026 antes del cierre.bak");
        QFile copia(app.ruta(grande));
        // 1023 × 1024 × 1024 + 900 × 1024 = 1,073,614,848 bytes, 126,976 bytes below 1 GiB; resize
        // extends the file without writing that data.
        QVERIFY(copia.open(QIODevice::WriteOnly) && copia.resize(qint64(1023) * 1024 * 1024 + 900 * 1024));
        copia.close();
        app.respuestas = {QMessageBox::Yes};
        QPointer<Backup> w = new Backup;
        w->show();
        QList<QStringList> filtros;
        QStringList fechas;
        QStringList cortadas;
        // A handler is installed before each click because the dialog opens during the click;
        // rejecting it lets the click finish before the next button.
        for (const QString& boton : {"CmdCopiaseguridad", "CmdRecuperar"}) {
            alAbrirseModal([&](QWidget* d) {
                auto* dialogo = qobject_cast<QFileDialog*>(d);
                QVERIFY(dialogo);
                filtros << dialogo->nameFilters();
                fechas << fechaEnLaLista(dialogo, QStringLiteral("14_12_2026.bak"));
                cortadas << columnasCortadas(dialogo, grande);
                dialogo->reject();
            });
            clic(w, boton);
        }
        const QStringList copiaDeSeguridad{"Copia de seguridad (*.bak)", "Todos los archivos (*.*)"};
        // Both the save and the open dialog must show the same file's date in the program's
        // format.
        QCOMPARE(fechas, (QStringList{"14/11/25 15:04", "14/11/25 15:04"}));
        QCOMPARE(filtros, (QList<QStringList>{copiaDeSeguridad, copiaDeSeguridad}));
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral("; "))));
        delete w.data();
    }

    void dialogoDelPdf()
    {
        AppTemporal app;
        QTemporaryDir casa;
        const QByteArray home = qgetenv("HOME");
        // HOME is pointed at a temporary folder so the PDF dialog lists boletin.pdf there.
        qputenv("HOME", QFile::encodeName(casa.path()));
        archivoDeFechaConocida(QDir(casa.path()).filePath(QStringLiteral("boletin.pdf")));
        frmReporte ventana(QStringLiteral("ListadosxCurso"));
        QString fecha;
        alAbrirseModal([&](QWidget* d) {
            auto* dialogo = qobject_cast<QFileDialog*>(d);
            QVERIFY(dialogo);
            fecha = fechaEnLaLista(dialogo, QStringLiteral("boletin.pdf"));
            dialogo->reject();
        });
        ventana.findChild<QAction*>(QStringLiteral("accPdf"))->trigger();
        // HOME is restored before the comparison, so a failing QCOMPARE does not leave it pointing
        // at a folder that is about to be removed.
        qputenv("HOME", home);
        QCOMPARE(fecha, QStringLiteral("14/11/25 15:04"));
    }

private:
    static void archivoDeFechaConocida(const QString& ruta)
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("x");
        archivo.flush();
        // A fixed modification time makes the date column's text predictable in every language
        // run.
        QVERIFY(archivo.setFileTime(QDateTime(QDate(2025, 11, 14), QTime(15, 4)), QFileDevice::FileModificationTime));
    }

    // The texts of the file's row, name to date, that the dialog as it opens
    // shows cut or out of sight.
    static QStringList columnasCortadas(QFileDialog* dialogo, const QString& archivo)
    {
        auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QModelIndex raiz = lista->rootIndex();
        QModelIndex fila;
        // The list loads asynchronously, so the row is searched again until it appears; if the
        // name occurs more than once, the last match wins.
        const bool listada = esperarHasta([&] {
            for (int i = 0; i < lista->model()->rowCount(raiz); ++i) {
                if (lista->model()->index(i, 0, raiz).data().toString() == archivo)
                    fila = lista->model()->index(i, 0, raiz);
            }
            return fila.isValid();
        });
        if (!listada)
            return {QStringLiteral("<no está %1>").arg(archivo)};
        // A row that is listed but not yet laid out has an invalid rectangle, and its width would
        // measure as nothing.
        if (!esperarHasta([&] { return lista->visualRect(fila).isValid(); }))
            return {QStringLiteral("<%1 no se dibuja>").arg(archivo)};
        QStringList cortadas;
        // Columns 0 to 3 are name, size, type and date.
        for (int c = 0; c < 4; ++c) {
            const QModelIndex celda = fila.siblingAtColumn(c);
            const QString texto = celda.data().toString();
            const QRect lugar = lista->visualRect(celda);
            // The name cell also draws the file icon, so the icon width is added to the text
            // width.
            const int necesario = lista->fontMetrics().horizontalAdvance(texto) + (c == 0 ? lista->iconSize().width() : 0);
            // A cell counts as cut if it is narrower than its text or runs past the viewport's
            // right edge.
            if (lugar.width() < necesario || lugar.right() > lista->viewport()->width())
                cortadas << QStringLiteral("%1 (%2 de %3)").arg(texto).arg(lugar.width()).arg(necesario);
        }
        return cortadas;
    }

    // The date column of a file dialog's list, under its Spanish header, for one file.
    static QString fechaEnLaLista(QFileDialog* dialogo, const QString& archivo)
    {
        auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        // The header is checked first, so a header in the wrong language is reported as that and
        // not as a wrong date.
        if (lista->model()->headerData(3, Qt::Horizontal).toString() != QStringLiteral("Última modificación"))
            return QStringLiteral("<encabezado %1>").arg(lista->model()->headerData(3, Qt::Horizontal).toString());
        const QModelIndex raiz = lista->rootIndex();
        if (!esperarHasta([&] { return lista->model()->rowCount(raiz) > 0; }))
            return QStringLiteral("<lista vacía>");
        for (int i = 0; i < lista->model()->rowCount(raiz); ++i) {
            if (lista->model()->index(i, 0, raiz).data().toString() == archivo)
                return lista->model()->index(i, 3, raiz).data().toString();
        }
        return QStringLiteral("<no está %1>").arg(archivo);
    }
};

// Starts the copies, one per system language, and reports what failed in each.
class PruebasIdioma : public QObject {
    Q_OBJECT

private slots:
    void bajoOtroIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        // C and POSIX have no language at all; the two English rows differ in their date order.
        QTest::newRow("C") << "C";
        QTest::newRow("POSIX") << "POSIX";
        QTest::newRow("en_US") << "en_US.UTF-8";
        QTest::newRow("en_GB") << "en_GB.UTF-8";
    }

    void bajoOtroIdioma()
    {
        QFETCH(QString, idioma);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // Setting every locale variable stops a value inherited from the parent's environment from
        // deciding the language.
        for (const char* variable : {"LC_ALL", "LANG", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES"})
            entorno.insert(QString::fromLatin1(variable), idioma);
        // LANGUAGE takes only the part before the dot: "en_US.UTF-8" becomes "en_US", and "C"
        // stays "C".
        entorno.insert(QStringLiteral("LANGUAGE"), idioma.section(QLatin1Char('.'), 0, 0));
        entorno.insert(QString::fromLatin1(VariableHija), QStringLiteral("1"));
        QProcess copia;
        copia.setProcessEnvironment(entorno);
        copia.setProcessChannelMode(QProcess::MergedChannels);
        // The copy gets no arguments, so it runs every slot of PruebasIdiomaHija.
        copia.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(copia.waitForFinished(60000));
        const QString salida = QString::fromUtf8(copia.readAll());
        // A crash, a non-zero exit or any failed check in the copy fails this row, and the copy's
        // whole output is shown as the reason.
        QVERIFY2(copia.exitStatus() == QProcess::NormalExit && copia.exitCode() == 0, qPrintable(salida));
    }
};

int main(int argc, char** argv)
{
    // The variable is set only in copies started by bajoOtroIdioma, so a normal run acts as the
    // parent.
    if (qEnvironmentVariableIsSet(VariableHija)) {
        PruebasIdiomaHija pruebas;
        return ejecutarPruebas(argc, argv, &pruebas);
    }
    PruebasIdioma pruebas;
    return ejecutarPruebas(argc, argv, &pruebas);
}

#include "tst_idioma.moc"
