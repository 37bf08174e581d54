#include "support/Fixture.h"
#include "support/Anfitriones.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "alumnos/Sancion.h"
#include "asistencia/Asistencia.h"
#include "institucion/ConfigFechas.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/FrmDocentes.h"
#include "legajosdocentes/FrmFirmas.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

const QString Atencion = QStringLiteral("Atención");

// One notch of the mouse wheel over the focused control.
void rueda(int muescas)
{
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    const QPointF centro(foco->rect().center());
    QWheelEvent evento(centro, foco->mapToGlobal(centro), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(foco, &evento);
}

// Keys to the focused control: "<" is Backspace, "~" Delete, "*" Ctrl+A,
// ">" Tab, "↑" "↓" Up and Down, "⇞" "⇟" PageUp and PageDown, "⇱" Home, "⊕"
// "⊖" the wheel up and down; anything else is typed.
void pulsarTeclas(const QString& teclas)
{
    const QHash<QChar, Qt::Key> especiales{{u'<', Qt::Key_Backspace}, {u'~', Qt::Key_Delete},
                                           {u'>', Qt::Key_Tab},       {u'↑', Qt::Key_Up},
                                           {u'↓', Qt::Key_Down},      {u'⇞', Qt::Key_PageUp},
                                           {u'⇟', Qt::Key_PageDown},  {u'⇱', Qt::Key_Home}};
    for (const QChar c : teclas) {
        if (c == QLatin1Char('*'))
            pulsar(Qt::Key_A, Qt::ControlModifier);
        else if (c == u'⊕' || c == u'⊖')
            rueda(c == u'⊕' ? 1 : -1);
        else if (especiales.contains(c))
            pulsar(especiales.value(c));
        else
            teclear(QString(c));
    }
}

}

class PruebasCajaFecha : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    // The digits typed into a date box are the date it stores, whatever date
    // it showed before (a February one, the 29th of a leap year, the end of
    // a 30-day month, or none after the user erased it); a day that does
    // not exist is refused naming what was typed, and nothing is stored.
    void loTecleadoEsLoGuardado_data()
    {
        QTest::addColumn<QString>("anfitrion");
        QTest::addColumn<QDate>("tenia");
        QTest::addColumn<bool>("conTab");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("guardada");
        const QList<QPair<QString, QDate>> tenidas{{"15-02", QDate(2024, 2, 15)},
                                                   {"29-02", QDate(2024, 2, 29)},
                                                   {"30-04", QDate(2024, 4, 30)},
                                                   {"vacía", QDate()}};
        const QList<QPair<QString, QString>> tecleos{{"31122023", "2023-12-31"}, {"31032026", "2026-03-31"},
                                                     {"30032010", "2010-03-30"}, {"29022024", "2024-02-29"},
                                                     {"29022023", QString()},     {"01012000", "2000-01-01"}};
        int n = 0;
        for (const QString& anfitrion : anfitriones) {
            for (const auto& tenida : tenidas) {
                for (const auto& tecleo : tecleos) {
                    const bool conTab = ++n % 2 == 0;
                    QTest::addRow("%s %s %s %s", qPrintable(anfitrion), qPrintable(tenida.first),
                                  qPrintable(tecleo.first), conTab ? "tab" : "clic")
                        << anfitrion << tenida.second << conTab << tecleo.first << tecleo.second;
                }
            }
        }
    }

    void loTecleadoEsLoGuardado()
    {
        QFETCH(QString, anfitrion);
        QFETCH(QDate, tenia);
        QFETCH(bool, conTab);
        QFETCH(QString, digitos);
        QFETCH(QString, guardada);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(anfitrion, tenia);
        QVERIFY(a.caja);
        const QString antes = a.guardado();
        entrar(a.caja, conTab);
        if (!tenia.isValid()) {
            pulsar(Qt::Key_A, Qt::ControlModifier);
            pulsar(Qt::Key_Delete);
            QCOMPARE(a.caja->text(), QStringLiteral("__/__/____"));
        }
        teclear(digitos);
        pulsar(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != a.caja);
        QCOMPARE(a.caja->text(), conBarras(digitos));
        if (anfitrion == QLatin1String("asistencia")) {
            // A date that does not exist has no weekday.
            const QDate fecha = QDate::fromString(guardada, Qt::ISODate);
            const QString dia = fecha.isValid() ? QLocale(QLocale::Spanish).dayName(fecha.dayOfWeek()) : QString();
            QCOMPARE(control<QComboBox>(a.ventana, QStringLiteral("ComboDia"))->currentText().toLower(), dia.toLower());
            QCOMPARE(control<QLabel>(a.ventana, QStringLiteral("DiaLabel"))->text().isEmpty(), guardada.isEmpty());
        }
        a.guardar();
        if (guardada.isEmpty()) {
            // Attendance refuses it already when the course is chosen.
            QVERIFY(!app.mensajes.isEmpty());
            for (const Mensajes::Mensaje& m : app.mensajes) {
                QCOMPARE(m.texto, QStringLiteral("La fecha %1 no existe.").arg(conBarras(digitos)));
                QCOMPARE(m.titulo, Atencion);
            }
            QCOMPARE(QApplication::focusWidget(), a.caja);
            QCOMPARE(a.caja->text(), conBarras(digitos));
            QCOMPARE(a.guardado(), antes);
        } else {
            QCOMPARE(a.guardado(), guardada);
            for (const QString& m : app.textosMensajes())
                QVERIFY2(!m.startsWith(QLatin1String("La fecha")), qPrintable(m));
        }
        a.ventana->close();
    }

    // A date typed as people write it, its parts joined by slashes, dashes
    // or points, is the date stored, from every state a user finds the box
    // in: a separator typed after a part of two digits is the one the cursor
    // already passed, and one typed after a single digit ends that part.
    void fechasConSeparadores_data()
    {
        QTest::addColumn<QString>("anfitrion");
        QTest::addColumn<bool>("conTab");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("guardada");
        // The box holds 15/02/2024; what is pressed once in it, before typing.
        const QList<QPair<QString, QString>> estados{
            {"parte elegida", ""}, {"vacía", "*~"}, {"todo elegido", "*"}, {"cursor al comienzo", "⇱"}};
        const QList<QPair<QString, QString>> tecleos{{"15/12/2023", "2023-12-15"}, {"05/03/2026", "2026-03-05"},
                                                     {"1/3/2023", "2023-03-01"},   {"15-12-2023", "2023-12-15"},
                                                     {"15.12.2023", "2023-12-15"}, {"31/1/2024", "2024-01-31"}};
        int n = 0;
        for (const QString& anfitrion : anfitriones) {
            for (const auto& estado : estados) {
                for (const auto& tecleo : tecleos) {
                    const bool conTab = ++n % 2 == 0;
                    QTest::addRow("%s, %s, %s, %s", qPrintable(anfitrion), qPrintable(estado.first),
                                  qPrintable(tecleo.first), conTab ? "tab" : "clic")
                        << anfitrion << conTab << estado.second << tecleo.first << tecleo.second;
                }
            }
        }
    }

    void fechasConSeparadores()
    {
        QFETCH(QString, anfitrion);
        QFETCH(bool, conTab);
        QFETCH(QString, antes);
        QFETCH(QString, tecleado);
        QFETCH(QString, guardada);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(anfitrion, QDate(2024, 2, 15));
        QVERIFY(a.caja);
        entrar(a.caja, conTab);
        pulsarTeclas(antes);
        teclear(tecleado);
        pulsar(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != a.caja);
        const QString mostrada = QDate::fromString(guardada, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(a.caja->text(), mostrada);
        a.guardar();
        QCOMPARE(a.guardado(), guardada);
        for (const QString& m : app.textosMensajes())
            QVERIFY2(!m.startsWith(QLatin1String("La fecha")) && !m.startsWith(QLatin1String("Debe")), qPrintable(m));
        a.ventana->close();
    }

    // Up and Down step the part selected, as the box shows it, and the page
    // keys and the wheel do the same by ten and by one; a day the new month
    // lacks becomes its last, and 1900 and 2100 are as far as a step goes.
    // A box refused at the save (half typed, a day the month lacks, erased,
    // a year out of range) comes back with its faulty part selected, so
    // what the user types next replaces it and the save stores it.
    void pasosYReintentos_data()
    {
        QTest::addColumn<QString>("anfitrion");
        QTest::addColumn<QDate>("tenia");
        QTest::addColumn<bool>("conTab");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("reintento");
        QTest::addColumn<QString>("guardada");
        const QDate enero(2024, 1, 31);
        const QString fueraDeRango =
            QStringLiteral("La fecha 31/12/1899 no es válida: el año debe estar entre 1900 y 2100.");
        struct Caso {
            const char* nombre;
            QDate tenia;
            QString teclas, mostrada, mensaje, reintento, guardada;
        };
        const QList<Caso> enCadaPantalla{
            {"día ↑", enero, "↑", "01/02/2024", {}, {}, "2024-02-01"},
            {"día ↓", enero, "↓", "30/01/2024", {}, {}, "2024-01-30"},
            {"mes ↑↑", enero, ">↑↑", "29/03/2024", {}, {}, "2024-03-29"},
            {"mes ↓↓", enero, ">↓↓", "30/11/2023", {}, {}, "2023-11-30"},
            {"año ↑", enero, ">>↑", "31/01/2025", {}, {}, "2025-01-31"},
            {"año ↓", enero, ">>↓", "31/01/2023", {}, {}, "2023-01-31"},
            {"a medias", enero, "*~3012↑>", "30/12/____", "La fecha 30/12/____ no existe.", "2023", "2023-12-30"},
            {"día que el mes no tiene", enero, "31022024", "31/02/2024", "La fecha 31/02/2024 no existe.", "29>>",
             "2024-02-29"},
            {"vacía", enero, "*~↑>>>", "__/__/____", "Debe colocar la fecha.", "01012000", "2000-01-01"},
            {"año fuera de rango", enero, "31121899>", "31/12/1899", fueraDeRango, "1999", "1999-12-31"}};
        // The page keys, the wheel and the limits go through the same step.
        const QList<Caso> enPeriodos{
            {"año ⇞ hasta 2100", QDate(2095, 6, 15), ">>⇞", "15/06/2100", {}, {}, "2100-06-15"},
            {"mes ⇟", QDate(2024, 6, 15), ">⇟", "15/08/2023", {}, {}, "2023-08-15"},
            {"día ⇞", enero, "⇞", "10/02/2024", {}, {}, "2024-02-10"},
            {"día ↑ en 2100", QDate(2100, 12, 31), "↑", "31/12/2100", {}, {}, "2100-12-31"},
            {"año ↓ en 1900", QDate(1900, 3, 15), ">>↓", "15/03/1900", {}, {}, "1900-03-15"},
            {"rueda en el mes", enero, ">⊕", "29/02/2024", {}, {}, "2024-02-29"},
            {"rueda en el año", QDate(2024, 2, 29), ">>⊖", "28/02/2023", {}, {}, "2023-02-28"}};
        int n = 0;
        const auto agregar = [&n](const QString& anfitrion, const Caso& c) {
            const bool conTab = ++n % 2 == 0;
            QTest::addRow("%s %s %s", qPrintable(anfitrion), c.nombre, conTab ? "tab" : "clic")
                << anfitrion << c.tenia << conTab << c.teclas << c.mostrada << c.mensaje << c.reintento << c.guardada;
        };
        for (const QString& anfitrion : anfitriones) {
            for (const Caso& c : enCadaPantalla)
                agregar(anfitrion, c);
        }
        for (const Caso& c : enPeriodos)
            agregar(QStringLiteral("períodos"), c);
    }

    void pasosYReintentos()
    {
        QFETCH(QString, anfitrion);
        QFETCH(QDate, tenia);
        QFETCH(bool, conTab);
        QFETCH(QString, teclas);
        QFETCH(QString, mostrada);
        QFETCH(QString, mensaje);
        QFETCH(QString, reintento);
        QFETCH(QString, guardada);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(anfitrion, tenia);
        QVERIFY(a.caja);
        const QString antes = a.guardado();
        entrar(a.caja, conTab);
        pulsarTeclas(teclas);
        QCOMPARE(a.caja->text(), mostrada);
        a.guardar();
        if (!mensaje.isEmpty()) {
            // Attendance refuses it already when the course is chosen.
            QVERIFY(!app.mensajes.isEmpty());
            for (const Mensajes::Mensaje& m : app.mensajes) {
                QCOMPARE(m.texto, mensaje);
                QCOMPARE(m.titulo, Atencion);
            }
            QCOMPARE(QApplication::focusWidget(), a.caja);
            QCOMPARE(a.guardado(), antes);
            app.mensajes.clear();
            pulsarTeclas(reintento);
            QCOMPARE(a.caja->text(), QDate::fromString(guardada, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
            a.guardar();
        }
        QCOMPARE(a.guardado(), guardada);
        for (const QString& m : app.textosMensajes())
            QVERIFY2(!m.startsWith(QLatin1String("La fecha")) && !m.startsWith(QLatin1String("Debe")), qPrintable(m));
        a.ventana->close();
    }

    // The keys a secretary uses on the way: a slash closes a part of one
    // digit with its leading zero, Backspace and Delete empty digits without
    // moving the others, and the parts not typed over keep what they showed.
    void teclasDeEdicion_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<QString>("guardada");
        // "<" is Backspace, "~" Delete and "*" Ctrl+A.
        QTest::newRow("barras") << "1/3/2023" << "01/03/2023" << "2023-03-01";
        QTest::newRow("solo el día") << "2/" << "02/02/2024" << "2024-02-02";
        QTest::newRow("día y mes") << "3112" << "31/12/2024" << "2024-12-31";
        QTest::newRow("retroceso") << "31122023<<19" << "31/12/2019" << "2019-12-31";
        QTest::newRow("todo borrado") << "*~01012000" << "01/01/2000" << "2000-01-01";
        QTest::newRow("borrado a medias") << "*~3112" << "31/12/____" << QString();
    }

    void teclasDeEdicion()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, mostrada);
        QFETCH(QString, guardada);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(QStringLiteral("alumno ingreso"), QDate(2024, 2, 15));
        entrar(a.caja, true);
        pulsarTeclas(teclas);
        QCOMPARE(a.caja->text(), mostrada);
        // Saved from the toolbar, whose button leaves the focus in the box.
        a.guardar();
        if (guardada.isEmpty()) {
            QCOMPARE(app.textosMensajes(), QStringList{QStringLiteral("La fecha %1 no existe.").arg(mostrada)});
            QCOMPARE(a.caja->text(), mostrada);
            QCOMPARE(a.guardado(), QStringLiteral("2024-02-15"));
        } else {
            QCOMPARE(app.textosMensajes().size(), 1);
            QVERIFY(app.textosMensajes().first().startsWith(QStringLiteral("Se ha modificado el alumno con éxito")));
            QCOMPARE(a.guardado(), guardada);
        }
        a.ventana->close();
    }

    // The signature sheet's week goes from the Monday of the date typed; a
    // date that does not exist makes no sheet, for no week.
    void semanaDeFirmas_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("lunes");
        QTest::addColumn<QString>("viernes");
        QTest::newRow("martes de marzo") << "06032012" << "12 / 03" << "16 / 03";
        QTest::newRow("29 de un bisiesto") << "29022012" << "05 / 03" << "09 / 03";
        QTest::newRow("29 de otro año") << "29022013" << QString() << QString();
        QTest::newRow("31 de abril") << "31042012" << QString() << QString();
    }

    void semanaDeFirmas()
    {
        QFETCH(QString, digitos);
        QFETCH(QString, lunes);
        QFETCH(QString, viernes);
        AppTemporal app;
        libroDeFirmas();
        auto* w = mostrarEnOficina(new FrmFirmas);
        auto* caja = control<CajaFecha>(w, QStringLiteral("DTPickerFirmas(0)"));
        caja->setDate(QDate(2012, 2, 13));
        entrar(caja, false);
        teclear(digitos);
        pulsar(Qt::Key_Tab);
        clic(w, QStringLiteral("Command3"));
        Recordset rs(Module1::BaseImpresion);
        rs.openQuery(QStringLiteral("select DiaLun, DiaVie from impfirmas"));
        if (lunes.isEmpty()) {
            const QString aviso = QStringLiteral("La fecha %1 no existe.").arg(conBarras(digitos));
            QCOMPARE(app.textosMensajes(), QStringList{aviso});
            QCOMPARE(app.mensajes.first().titulo, Atencion);
            QVERIFY(rs.eof());
        } else {
            QVERIFY(app.mensajes.isEmpty());
            QVERIFY(!rs.eof());
            QCOMPARE(rs.field(0).toText(), lunes);
            QCOMPARE(rs.field(1).toText(), viernes);
        }
        w->close();
    }

    // Attendance keeps its hours under the date's weekday: a date that does
    // not exist has none, and the hours are not saved under any.
    void horarioSinDia()
    {
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(QStringLiteral("asistencia"), QDate(2026, 2, 16));
        auto* cursos = control<QComboBox>(a.ventana, QStringLiteral("Combo1"));
        elegir(a.ventana, QStringLiteral("Combo1"),
               cursos->itemText(cursos->findText(QStringLiteral("1AS"), Qt::MatchStartsWith)));
        entrar(a.caja, true);
        teclear(QStringLiteral("30022026"));
        pulsar(Qt::Key_Tab);
        QCOMPARE(control<QComboBox>(a.ventana, QStringLiteral("ComboDia"))->currentText(), QString());
        clic(a.ventana, QStringLiteral("GuardaHorario"));
        QCOMPARE(app.textosMensajes(), QStringList{QStringLiteral("La fecha 30/02/2026 no existe.")});
        QCOMPARE(app.mensajes.first().titulo, Atencion);
        QCOMPARE(QApplication::focusWidget(), a.caja);
        a.ventana->close();
    }

    // A year outside 1900-2100, a date left half typed and a birth date
    // after today are refused in Spanish, under "Atención", and the student
    // file keeps what it had.
    void fechaRechazada_data()
    {
        QTest::addColumn<QString>("anfitrion");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<QString>("mensaje");
        const QString manana = QDate::currentDate().addDays(1).toString(QStringLiteral("ddMMyyyy"));
        QTest::newRow("ingreso 2202") << "alumno ingreso" << "01012202" << "01/01/2202"
                                      << "La fecha 01/01/2202 no es válida: el año debe estar entre 1900 y 2100.";
        QTest::newRow("nacimiento 1899") << "alumno nacimiento" << "31121899" << "31/12/1899"
                                         << "La fecha 31/12/1899 no es válida: el año debe estar entre 1900 y 2100.";
        QTest::newRow("ingreso a medias") << "alumno ingreso" << "311220" << "31/12/20__"
                                          << "La fecha 31/12/20__ no existe.";
        QTest::newRow("nacimiento mañana") << "alumno nacimiento" << manana << conBarras(manana)
                                           << "La fecha de nacimiento no puede ser posterior a la fecha de hoy.";
        QTest::newRow("período 2101") << "períodos" << "01032101" << "01/03/2101"
                                      << "La fecha 01/03/2101 no es válida: el año debe estar entre 1900 y 2100.";
    }

    void fechaRechazada()
    {
        QFETCH(QString, anfitrion);
        QFETCH(QString, digitos);
        QFETCH(QString, mostrada);
        QFETCH(QString, mensaje);
        AppTemporal app;
        Anfitrion a = abrirAnfitrion(anfitrion, QDate(2024, 2, 15));
        const QString antes = a.guardado();
        entrar(a.caja, true);
        teclear(digitos);
        pulsar(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != a.caja);
        QCOMPARE(a.caja->text(), mostrada);
        a.guardar();
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, Atencion);
        QCOMPARE(QApplication::focusWidget(), a.caja);
        QCOMPARE(a.guardado(), antes);
        a.ventana->close();
    }
};

KOLMO_TEST_MAIN(PruebasCajaFecha)
#include "tst_cajafecha.moc"
