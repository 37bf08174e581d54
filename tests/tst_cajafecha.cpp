#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

#include "common/pantallas/CajaFecha.h"

#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

// The student file's three date boxes, and the keys a secretary edits a
// date with.
class PruebasCajaFechaAlumno : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaAlumno() : PruebasCajaFecha({"alumno ingreso", "alumno nacimiento", "alumno egreso"}) {}

private slots:
    // The keys a secretary uses on the way: a slash or Tab closes a part of
    // one digit with its leading zero, Backspace and Delete empty digits
    // without moving the others, and the parts not typed over keep what they
    // showed. A date typed whole from the year is the date typed, and
    // Backspace takes back its last key. A part left half typed is read by
    // the toolbar's save as leaving the box shows it. No key read the date
    // before the save did.
    void teclasDeEdicion_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<QString>("guardada");
        // "<" is Backspace, "~" Delete, "*" Ctrl+A and ">" Tab.
        QTest::newRow("barras") << "1/3/2023" << "01/03/2023" << "2023-03-01";
        QTest::newRow("solo el día") << "2/" << "02/02/2024" << "2024-02-02";
        QTest::newRow("día y mes") << "3112" << "31/12/2024" << "2024-12-31";
        QTest::newRow("retroceso") << "31122023<<19" << "31/12/2019" << "2019-12-31";
        QTest::newRow("todo borrado") << "*~01012000" << "01/01/2000" << "2000-01-01";
        QTest::newRow("borrado a medias") << "*~3112" << "31/12/____" << QString();
        QTest::newRow("entera desde el año") << ">>20/05/1999" << "20/05/1999" << "1999-05-20";
        QTest::newRow("entera desde el año, retroceso hasta el mes") << ">>20/05/1999<<<<<<<12/2001" << "20/12/2001"
                                                                     << "2001-12-20";
        QTest::newRow("una cifra de más, retroceso") << "151220231<" << "15/12/2023" << "2023-12-15";
        QTest::newRow("una cifra de más, borrada") << "151220231*~3" << "3_/__/____" << QString();
        QTest::newRow("tab entre partes") << "1>3>2023" << "01/03/2023" << "2023-03-01";
        QTest::newRow("un día a medias") << "5" << "5_/02/2024" << "2024-02-05";
        QTest::newRow("un mes a medias") << ">7" << "15/7_/2024" << "2024-07-15";
        QTest::newRow("un año a medias") << ">>20" << "15/02/20__" << QString();
    }

    void teclasDeEdicion()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, mostrada);
        QFETCH(QString, guardada);
        Anfitrion* a = abiertos_.abrir(QStringLiteral("alumno ingreso"), QDate(2024, 2, 15));
        QVERIFY(a);
        AppTemporal& app = abiertos_.app();
        entrar(a->caja, true);
        QSignalSpy cambios(a->caja, &QDateEdit::dateChanged);
        pulsarTeclas(teclas);
        QCOMPARE(a->caja->text(), mostrada);
        QCOMPARE(QApplication::focusWidget(), a->caja);
        QCOMPARE(a->caja->date(), QDate(2024, 2, 15));
        QCOMPARE(cambios.size(), 0);
        // Saved from the toolbar, whose button leaves the focus in the box.
        a->guardar();
        if (guardada.isEmpty()) {
            // The refusal names what the box shows once read.
            QCOMPARE(app.textosMensajes(),
                     QStringList{QStringLiteral("Fecha de Ingreso: la fecha %1 no existe.").arg(a->caja->text())});
            QCOMPARE(a->guardado(), QStringLiteral("2024-02-15"));
        } else {
            QCOMPARE(app.textosMensajes().size(), 1);
            QVERIFY(app.textosMensajes().first().startsWith(QStringLiteral("Se ha modificado el alumno con éxito")));
            QCOMPARE(a->guardado(), guardada);
        }
    }

    // A date the program puts in the box with its signals blocked, as a
    // refused action puts the previous one back, replaces what was being
    // typed: the box shows it with nothing pending, leaving it tells no
    // date, and the next key acts on it (Backspace erases a figure of it,
    // never bringing back what was typed before), and the save stores it.
    void fechaDelPrograma_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("despues");
        QTest::newRow("a medias, dejada") << "5" << ">>>";
        QTest::newRow("sin fecha, dejada") << "31022024" << ">";
        QTest::newRow("a medias, retroceso") << "15" << "<";
        QTest::newRow("entera de más, retroceso") << "151220231" << "<";
    }

    void fechaDelPrograma()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, despues);
        Anfitrion* a = abiertos_.abrir(QStringLiteral("alumno ingreso"), QDate(2024, 2, 15));
        QVERIFY(a);
        entrar(a->caja, true);
        pulsarTeclas(teclas);
        QSignalSpy cambios(a->caja, &QDateEdit::dateChanged);
        const QString puesta = QStringLiteral("20/03/2024");
        {
            const QSignalBlocker quieta(a->caja);
            a->caja->setDate(QDate(2024, 3, 20));
        }
        QCOMPARE(a->caja->text(), puesta);
        QVERIFY(!a->caja->cambiada());
        pulsarTeclas(despues);
        QCOMPARE(cambios.size(), 0);
        if (QApplication::focusWidget() == a->caja) {
            const QString texto = a->caja->text();
            QCOMPARE(texto.size(), puesta.size());
            for (int i = 0; i < texto.size(); ++i)
                QVERIFY2(texto.at(i) == puesta.at(i) || texto.at(i) == QLatin1Char('_'), qPrintable(texto));
            return;
        }
        QCOMPARE(a->caja->text(), puesta);
        a->guardar();
        QCOMPARE(a->guardado(), QStringLiteral("2024-03-20"));
    }

    // A year outside 1900-2100, a date left half typed and a birth date
    // after today are refused in Spanish, under "Atención", naming the box
    // where its screen has others, and the screen keeps what it had.
    void fechaRechazada_data()
    {
        QTest::addColumn<QString>("anfitrion");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<QString>("mensaje");
        const QString manana = QDate::currentDate().addDays(1).toString(QStringLiteral("ddMMyyyy"));
        QTest::newRow("ingreso 2202") << "alumno ingreso" << "01012202" << "01/01/2202"
                                      << "Fecha de Ingreso: la fecha 01/01/2202 no es válida: el año debe estar "
                                         "entre 1900 y 2100.";
        QTest::newRow("nacimiento 1899") << "alumno nacimiento" << "31121899" << "31/12/1899"
                                         << "Fecha Nacimiento: la fecha 31/12/1899 no es válida: el año debe estar "
                                            "entre 1900 y 2100.";
        QTest::newRow("ingreso a medias") << "alumno ingreso" << "311220" << "31/12/20__"
                                          << "Fecha de Ingreso: la fecha 31/12/20__ no existe.";
        QTest::newRow("nacimiento mañana") << "alumno nacimiento" << manana << conBarras(manana)
                                           << "La fecha de nacimiento no puede ser posterior a la fecha de hoy.";
        QTest::newRow("período 2101") << "períodos" << "01032101" << "01/03/2101"
                                      << "Primer Trimestre (inicio): la fecha 01/03/2101 no es válida: el año debe "
                                         "estar entre 1900 y 2100.";
        QTest::newRow("sanción 2101") << "sanción" << "01032101" << "01/03/2101"
                                      << "La fecha 01/03/2101 no es válida: el año debe estar entre 1900 y 2100.";
        QTest::newRow("desde de una ausencia, 31/02")
            << "licencia docente" << "31022012" << "31/02/2012" << "Desde: la fecha 31/02/2012 no existe.";
    }

    void fechaRechazada()
    {
        QFETCH(QString, anfitrion);
        QFETCH(QString, digitos);
        QFETCH(QString, mostrada);
        QFETCH(QString, mensaje);
        Anfitrion* a = abiertos_.abrir(anfitrion, QDate(2024, 2, 15));
        QVERIFY(a);
        AppTemporal& app = abiertos_.app();
        const QString antes = a->guardado();
        entrar(a->caja, true);
        teclear(digitos);
        pulsar(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != a->caja);
        QCOMPARE(a->caja->text(), mostrada);
        a->guardar();
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(QApplication::focusWidget(), a->caja);
        QCOMPARE(a->guardado(), antes);
    }
};

KOLMO_TEST_MAIN(PruebasCajaFechaAlumno)
#include "tst_cajafecha.moc"
