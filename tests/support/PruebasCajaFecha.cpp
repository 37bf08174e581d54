/*
 * Data-driven Qt tests of the date box on several host screens, each opened through
 * AnfitrionesAbiertos and kept open from row to row. Each test types, pastes or steps keys into
 * the box and checks the text it shows and the date it holds, before and after leaving it. It then
 * saves and compares the stored value and the messages the save produced. Rows that expect a
 * refusal check that only the refusal was shown, that the focus came back to the box and that
 * nothing was stored; then they type a retry and save again. The tables cross the hosts given with
 * per-test case lists, and Tab and click entry alternate by a running counter.
 */
#include "PruebasCajaFecha.h"

#include "Fixture.h"
#include "Ventanas.h"

#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/Pantalla.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString Enter = QStringLiteral("Enter");
// The three ways digitosTrasLaCaja answers the real message box; each refusal case is run once
// with each of them.
const QStringList Respuestas{Enter, Cierre::Esc, Cierre::Barra};

QString mostrada(const QString& iso)
{
    // Turns a stored ISO date into the box's display, for example "2024-02-28" into "28/02/2024".
    return QDate::fromString(iso, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
}

// No message of the save refused a date.
void sinRechazo(const QList<Mensajes::Mensaje>& mensajes, const Anfitrion& a)
{
    for (const Mensajes::Mensaje& m : mensajes) {
        // A message counts as a refusal when it starts with "La fecha", with "Debe", or with the
        // host's legend followed by a colon. The legend test is skipped for hosts without one, and
        // a failure prints the message.
        QVERIFY2(!m.texto.startsWith(QLatin1String("La fecha")) && !m.texto.startsWith(QLatin1String("Debe"))
                     && (a.leyenda.isEmpty() || !m.texto.startsWith(a.leyenda + QLatin1Char(':'))),
                 qPrintable(m.texto));
    }
}

// Every message the save showed is the refusal, under "Atención":
// attendance refuses the date already when the course is chosen.
void soloRechazo(const QList<Mensajes::Mensaje>& mensajes, const QString& aviso)
{
    // Without this check an empty message list would pass the loop and hide a save that refused
    // nothing.
    QVERIFY(!mensajes.isEmpty());
    for (const Mensajes::Mensaje& m : mensajes) {
        QCOMPARE(m.texto, aviso);
        QCOMPARE(m.titulo, Atencion);
    }
}

// The save that stored said so, where the screen says it.
void conExito(const QList<Mensajes::Mensaje>& mensajes, const Anfitrion& a)
{
    // Hosts with no success text are not checked.
    if (a.exito.isEmpty())
        return;
    QStringList textos;
    for (const Mensajes::Mensaje& m : mensajes)
        textos << m.texto;
    // On failure, every text the save showed is printed, joined by '|'.
    QVERIFY2(std::any_of(textos.begin(), textos.end(), [&a](const QString& t) { return t.startsWith(a.exito); }),
             qPrintable(textos.join(QLatin1Char('|'))));
}

// How the box was left wrong: erased first or typed over, and what it shows.
struct Rechazo {
    const char* nombre;
    bool borrar;
    // digitos are typed after the box is erased when borrar is set, and mostrada is what the box
    // then shows. mensaje is the refusal expected. reintento is typed over the faulty part after
    // the refusal, leaving mostradaAlFin on screen and guardada stored in ISO form.
    QString digitos, mostrada, mensaje, reintento, mostradaAlFin, guardada;
};

// For example, "día que el mes no tiene" types 31022024 over 31/01/2024 and is refused as
// 31/02/2024. Then "28", replacing the selected day, leaves 28/02/2024, which is stored as
// 2024-02-28.
const QList<Rechazo> rechazos{
    {"día que el mes no tiene", false, "31022024", "31/02/2024", "La fecha 31/02/2024 no existe.", "28", "28/02/2024",
     "2024-02-28"},
    {"año fuera de rango", false, "31121899", "31/12/1899",
     "La fecha 31/12/1899 no es válida: el año debe estar entre 1900 y 2100.", "1999", "31/12/1999", "1999-12-31"},
    {"vacía", true, "", "__/__/____", "Debe colocar la fecha.", "01012000", "01/01/2000", "2000-01-01"},
    {"a medias", true, "3012", "30/12/____", "La fecha 30/12/____ no existe.", "2023", "30/12/2023", "2023-12-30"}};

Rechazo rechazoLlamado(const QString& nombre)
{
    for (const Rechazo& r : rechazos) {
        if (QString::fromUtf8(r.nombre) == nombre)
            return r;
    }
    // A name missing from the table is an error in the test data, so the run stops instead of
    // going on with no case.
    qFatal("sin rechazo %s", qPrintable(nombre));
}

// The part of "dd/mm/aaaa" the way into the box selects.
struct Parte {
    int inicio;
    int largo;
};
// Start and length of each part in "dd/mm/aaaa": the day at 0 and the month at 3, both two figures
// long, and the year at 6, four figures long.
const Parte Partes[] = {{0, 2}, {3, 2}, {6, 4}};

// The date a box that shows the text given holds once it is left: the text's
// date when it names one the box takes, else the one it held.
QDate tomada(const QString& texto, const QDate& tenia)
{
    const QDate fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // Keeps the range the box takes. "31/02/2024" does not parse and "31/12/1899" is before 1900,
    // so both give back the date held; a text that still holds '_' never parses either.
    return fecha.isValid() && fecha.year() >= 1900 && fecha.year() <= 2100 ? fecha : tenia;
}

}

void pegar(const QString& texto)
{
    QGuiApplication::clipboard()->setText(texto);
    // The clipboard is set first so that Ctrl+V pastes this text into whatever control has the
    // focus.
    pulsar(Qt::Key_V, Qt::ControlModifier);
}

PruebasCajaFecha::PruebasCajaFecha(const QStringList& anfitriones) : anfitriones_(anfitriones) {}

void PruebasCajaFecha::init()
{
    Pantallas::fijarSinEspera(true);
}

void PruebasCajaFecha::cleanup()
{
    // A passing row leaves its host open for the next one; after a failed row everything is
    // closed, so the next row opens its host afresh.
    if (QTest::currentTestFailed())
        abiertos_.cerrar();
}

void PruebasCajaFecha::cleanupTestCase()
{
    // Closes whatever is still open once all rows have run.
    abiertos_.cerrar();
}

void PruebasCajaFecha::loTecleadoEsLoGuardado_data()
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
    // 29/02/2023 has no stored date because 2023 is not a leap year, so that row expects the
    // refusal.
    const QList<QPair<QString, QString>> tecleos{{"31122023", "2023-12-31"}, {"31032026", "2026-03-31"},
                                                 {"30032010", "2010-03-30"}, {"29022024", "2024-02-29"},
                                                 {"29022023", QString()},     {"01012000", "2000-01-01"}};
    // n runs across all hosts and held dates, so rows alternate between entering by click (odd n)
    // and by Tab (even n).
    int n = 0;
    for (const QString& anfitrion : anfitriones_) {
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

void PruebasCajaFecha::loTecleadoEsLoGuardado()
{
    QFETCH(QString, anfitrion);
    QFETCH(QDate, tenia);
    QFETCH(bool, conTab);
    QFETCH(QString, digitos);
    QFETCH(QString, guardada);
    Anfitrion* a = abiertos_.abrir(anfitrion, tenia);
    QVERIFY(a);
    AppTemporal& app = abiertos_.app();
    const QString antes = a->guardado();
    entrar(a->caja, conTab);
    // An empty held date is made by erasing the box with Ctrl+A and Delete, which must leave only
    // the mask.
    if (!tenia.isValid()) {
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
        QCOMPARE(a->caja->text(), QStringLiteral("__/__/____"));
    }
    teclear(digitos);
    pulsar(Qt::Key_Tab);
    // Tab must take the focus out of the box, because the box reads the typed text only when it is
    // left.
    QVERIFY(QApplication::focusWidget() != a->caja);
    QCOMPARE(a->caja->text(), conBarras(digitos));
    if (anfitrion == QLatin1String("asistencia")) {
        // A date that does not exist has no weekday.
        const QDate fecha = QDate::fromString(guardada, Qt::ISODate);
        // QLocale gives the Spanish weekday name. Comparing in lower case leaves out any
        // difference in capitals, and an invalid date expects an empty day.
        const QString dia = fecha.isValid() ? QLocale(QLocale::Spanish).dayName(fecha.dayOfWeek()) : QString();
        QCOMPARE(control<QComboBox>(a->ventana, QStringLiteral("ComboDia"))->currentText().toLower(), dia.toLower());
        QCOMPARE(control<QLabel>(a->ventana, QStringLiteral("DiaLabel"))->text().isEmpty(), guardada.isEmpty());
    }
    a->guardar();
    // An empty guardada marks a date that does not exist. The save must show only the refusal
    // naming the typed text, put the focus back in the box with that text untouched, and store
    // nothing.
    if (guardada.isEmpty()) {
        soloRechazo(app.mensajes, avisoEn(*a, QStringLiteral("La fecha %1 no existe.").arg(conBarras(digitos))));
        QCOMPARE(QApplication::focusWidget(), a->caja);
        QCOMPARE(a->caja->text(), conBarras(digitos));
        QCOMPARE(a->guardado(), antes);
    } else {
        QCOMPARE(a->guardado(), guardada);
        sinRechazo(app.mensajes, *a);
    }
}

void PruebasCajaFecha::fechaEntera_data()
{
    QTest::addColumn<QString>("anfitrion");
    QTest::addColumn<QDate>("tenia");
    QTest::addColumn<int>("parte");
    QTest::addColumn<bool>("conTab");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("pegado");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("guardada");
    const QDate octubre(2010, 10, 10);
    const QDate febrero(2024, 2, 29);
    // The part the way in selects, the keys pressed once in, and what a
    // year typed alone leaves shown from there.
    struct Estado {
        const char* nombre;
        QDate tenia;
        int parte;
        QString teclas;
        QString anioSolo;
    };
    // anioSolo traces "2025" typed from each selection. With the day selected, the figures fill
    // the day and then the month, giving 20/25/2010; with the year selected, only the year
    // changes, giving 10/10/2025.
    const QList<Estado> porParte{{"día elegido", octubre, 0, "", "20/25/2010"},
                                 {"mes elegido", octubre, 1, "", "10/20/25__"},
                                 {"año elegido", octubre, 2, "", "10/10/2025"},
                                 {"año de un 29 de febrero elegido", febrero, 2, "", "29/02/2025"}};
    const QList<Estado> conTeclas{{"vacía", octubre, 0, "*~", "20/25/____"},
                                  {"todo elegido", octubre, 0, "*", "20/25/____"},
                                  {"cursor al comienzo", octubre, 0, "⇱", "20/25/2010"}};
    // A whole date pasted over the day half typed is the date pasted; what
    // is no whole date goes on from the cursor, as keys do.
    const Estado diaEmpezado{"una cifra en el día", octubre, 0, "1", "12/02/5___"};
    // What is typed and the date it names; none for the year alone and for
    // a digit past a whole date, shown as typed and refused. Backspace ("<")
    // right after a part filled takes back the figure just typed, and the
    // keys typed still read as one date.
    const QList<QPair<QString, QString>> tecleos{
        {"20/05/1999", "1999-05-20"}, {"1/3/2023", "2023-03-01"},   {"31/1/2024", "2024-01-31"},
        {"15-12-2023", "2023-12-15"}, {"19.05.2000", "2000-05-19"}, {"15122023", "2023-12-15"},
        {"2025", QString()},          {"151220231", QString()},     {"15<6/05/1999", "1999-05-16"},
        {"21<0/05/1999", "1999-05-20"}, {"2005<6/1999", "1999-06-20"}, {"15/12/2023<4", "2024-12-15"}};
    int n = 0;
    const auto agregarUna = [&](const QString& anfitrion, const Estado& e, bool conTab, const QString& tecleado,
                                const QString& fecha, bool pegado) {
        // A row with no date expects the box to show exactly what was typed.
        QString mostrar = fecha.isEmpty() ? tecleado : mostrada(fecha);
        QString guardada = fecha;
        if (tecleado == QLatin1String("2025")) {
            mostrar = e.anioSolo;
            // An invalid date gives an empty ISO text. So 20/25/2010 and 29/02/2025 (2025 is not a
            // leap year) become refusals, while 10/10/2025 is stored as 2025-10-10.
            guardada = QDate::fromString(e.anioSolo, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
        }
        QTest::addRow("%s, %s, %s, %s%s", qPrintable(anfitrion), e.nombre, conTab ? "tab" : "clic",
                      pegado ? "Ctrl+V " : "", qPrintable(tecleado))
            << anfitrion << e.tenia << e.parte << conTab << e.teclas << tecleado << pegado << mostrar << guardada;
    };
    const auto agregar = [&](const QString& anfitrion, const Estado& e, bool conTab) {
        for (const auto& [tecleado, fecha] : tecleos)
            agregarUna(anfitrion, e, conTab, tecleado, fecha, false);
    };
    // What is pasted is what the same keys typed give, by either way in.
    const auto agregarPegados = [&](const QString& anfitrion, const Estado& e) {
        for (const auto& [tecleado, fecha] : tecleos) {
            // Rows containing '<' are skipped, because Backspace is a key and cannot be part of
            // pasted text.
            if (!tecleado.contains(QLatin1Char('<')))
                agregarUna(anfitrion, e, ++n % 2 == 0, tecleado, fecha, true);
        }
    };
    for (const QString& anfitrion : anfitriones_) {
        for (const Estado& e : porParte) {
            // Each selection by part is tried both by Tab and by click. The other states alternate
            // on n, and the half-typed day is tried only with paste.
            agregar(anfitrion, e, true);
            agregar(anfitrion, e, false);
            agregarPegados(anfitrion, e);
        }
        for (const Estado& e : conTeclas) {
            agregar(anfitrion, e, ++n % 2 == 0);
            agregarPegados(anfitrion, e);
        }
        agregarPegados(anfitrion, diaEmpezado);
    }
}

void PruebasCajaFecha::fechaEntera()
{
    QFETCH(QString, anfitrion);
    QFETCH(QDate, tenia);
    QFETCH(int, parte);
    QFETCH(bool, conTab);
    QFETCH(QString, antes);
    QFETCH(QString, tecleado);
    QFETCH(bool, pegado);
    QFETCH(QString, mostrada);
    QFETCH(QString, guardada);
    Anfitrion* a = abiertos_.abrir(anfitrion, tenia);
    QVERIFY(a);
    AppTemporal& app = abiertos_.app();
    const QString tenida = a->guardado();
    const QDate tenidaEnLaCaja = a->caja->date();
    QSignalSpy cambios(a->caja, &QDateEdit::dateChanged);
    // The selection is read from the line edit inside the box.
    auto* texto = a->caja->findChild<QLineEdit*>();
    if (conTab) {
        // Tab goes on from part to part inside the box.
        entrar(a->caja, true);
        // After entering by Tab, pulsarTeclas gets one '>' for each part to move past, so the
        // wanted part ends up selected.
        pulsarTeclas(QString(parte, QLatin1Char('>')));
    } else {
        // The year by a click past the end of the text.
        clicEnFecha(a->caja, parte == 2 ? -1 : Partes[parte].inicio);
        QCOMPARE(QApplication::focusWidget(), a->caja);
    }
    // Whichever way the box was entered, the part must be selected before typing, so that what is
    // typed replaces it.
    QCOMPARE(texto->selectionStart(), Partes[parte].inicio);
    QCOMPARE(texto->selectedText(), texto->text().mid(Partes[parte].inicio, Partes[parte].largo));
    pulsarTeclas(antes);
    if (pegado)
        pegar(tecleado);
    else
        pulsarTeclas(tecleado);
    QCOMPARE(a->caja->text(), mostrada);
    // Nothing typed is read until the box is left.
    QCOMPARE(a->caja->date(), tenidaEnLaCaja);
    QCOMPARE(cambios.size(), 0);
    pulsar(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != a->caja);
    QCOMPARE(a->caja->text(), mostrada);
    const QDate leida = tomada(mostrada, tenidaEnLaCaja);
    QCOMPARE(a->caja->date(), leida);
    // dateChanged fires once only when the date read on leaving differs from the date held. For
    // example, "2025" over the year of 10/10/2010 changes the date once, while a text that does
    // not parse keeps the held date and fires nothing.
    QCOMPARE(cambios.size(), leida == tenidaEnLaCaja ? 0 : 1);
    a->guardar();
    if (guardada.isEmpty()) {
        // The refusal names the text as shown, for example "La fecha 151220231 no existe." for a
        // digit typed past a whole date.
        soloRechazo(app.mensajes, avisoEn(*a, QStringLiteral("La fecha %1 no existe.").arg(mostrada)));
        QCOMPARE(QApplication::focusWidget(), a->caja);
        QCOMPARE(a->guardado(), tenida);
        // Typed whole again over what the refusal selected.
        app.mensajes.clear();
        // The refusal selects the faulty part, so eight figures typed whole replace the date, and
        // the second save must store 2023-12-15.
        teclear(QStringLiteral("15122023"));
        QCOMPARE(a->caja->text(), QStringLiteral("15/12/2023"));
        a->guardar();
        guardada = QStringLiteral("2023-12-15");
    }
    QCOMPARE(a->guardado(), guardada);
    sinRechazo(app.mensajes, *a);
    conExito(app.mensajes, *a);
}

void PruebasCajaFecha::pasosYReintentos_data()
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
    const QString fueraDeRango = QStringLiteral("La fecha 31/12/1899 no es válida: el año debe estar entre 1900 y 2100.");
    struct Caso {
        const char* nombre;
        QDate tenia;
        QString teclas, mostrada, mensaje, reintento, guardada;
    };
    // Example of "mes ↑↑" from 31/01/2024: February lacks the 31st, so the first step gives
    // 29/02/2024, and the second keeps the 29th, giving 29/03/2024.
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
        {"año fuera de rango", enero, "31121899>", "31/12/1899", fueraDeRango, "1999", "1999-12-31"},
        // A part left half typed is read as leaving the box shows it.
        {"día a medias", enero, "5", "5_/01/2024", {}, {}, "2024-01-05"},
        {"mes a medias", enero, ">3", "31/3_/2024", {}, {}, "2024-03-31"},
        {"día a medias ↑", enero, "5↑", "06/01/2024", {}, {}, "2024-01-06"}};
    // The page keys, the wheel and the limits go through the same step.
    const QList<Caso> enPeriodos{{"año ⇞ hasta 2100", QDate(2095, 6, 15), ">>⇞", "15/06/2100", {}, {}, "2100-06-15"},
                                 {"mes ⇟", QDate(2024, 6, 15), ">⇟", "15/08/2023", {}, {}, "2023-08-15"},
                                 {"día ⇞", enero, "⇞", "10/02/2024", {}, {}, "2024-02-10"},
                                 {"día ↑ en 2100", QDate(2100, 12, 31), "↑", "31/12/2100", {}, {}, "2100-12-31"},
                                 {"año ↓ en 1900", QDate(1900, 3, 15), ">>↓", "15/03/1900", {}, {}, "1900-03-15"},
                                 {"rueda en el mes", enero, ">⊕", "29/02/2024", {}, {}, "2024-02-29"},
                                 {"rueda en el año", QDate(2024, 2, 29), ">>⊖", "28/02/2023", {}, {}, "2023-02-28"}};
    int n = 0;
    const auto agregar = [&n](const QString& anfitrion, const Caso& c) {
        // conTab alternates from row to row across all hosts.
        const bool conTab = ++n % 2 == 0;
        QTest::addRow("%s %s %s", qPrintable(anfitrion), c.nombre, conTab ? "tab" : "clic")
            << anfitrion << c.tenia << conTab << c.teclas << c.mostrada << c.mensaje << c.reintento << c.guardada;
    };
    for (const QString& anfitrion : anfitriones_) {
        for (const Caso& c : enCadaPantalla)
            agregar(anfitrion, c);
        // Only the "períodos" host gets the page-key, wheel and limit rows. For example, paging up
        // the year of 15/06/2095 stops at 2100, and paging down the month of 15/06/2024 goes back
        // ten months to 15/08/2023.
        if (anfitrion == QLatin1String("períodos")) {
            for (const Caso& c : enPeriodos)
                agregar(anfitrion, c);
        }
    }
}

void PruebasCajaFecha::pasosYReintentos()
{
    QFETCH(QString, anfitrion);
    QFETCH(QDate, tenia);
    QFETCH(bool, conTab);
    QFETCH(QString, teclas);
    QFETCH(QString, mostrada);
    QFETCH(QString, mensaje);
    QFETCH(QString, reintento);
    QFETCH(QString, guardada);
    Anfitrion* a = abiertos_.abrir(anfitrion, tenia);
    QVERIFY(a);
    AppTemporal& app = abiertos_.app();
    const QString antes = a->guardado();
    entrar(a->caja, conTab);
    pulsarTeclas(teclas);
    QCOMPARE(a->caja->text(), mostrada);
    // Each step is read at once; a text typed, only when the box is read.
    QCOMPARE(a->caja->date(), mensaje.isEmpty() ? tomada(mostrada, tenia) : tenia);
    a->guardar();
    if (!mensaje.isEmpty()) {
        soloRechazo(app.mensajes, avisoEn(*a, mensaje));
        QCOMPARE(QApplication::focusWidget(), a->caja);
        QCOMPARE(a->guardado(), antes);
        app.mensajes.clear();
        pulsarTeclas(reintento);
        // ::mostrada names the helper at namespace scope, because the fetched string mostrada
        // hides it here.
        QCOMPARE(a->caja->text(), ::mostrada(guardada));
        a->guardar();
    }
    QCOMPARE(a->guardado(), guardada);
    sinRechazo(app.mensajes, *a);
}

void PruebasCajaFecha::digitosTrasLaCaja_data()
{
    QTest::addColumn<QString>("anfitrion");
    QTest::addColumn<QString>("rechazo");
    QTest::addColumn<QString>("respuesta");
    QTest::addColumn<QString>("ruta");
    const auto agregarCasos = [](const QString& anfitrion, const QString& ruta) {
        for (const Rechazo& r : rechazos) {
            for (const QString& respuesta : Respuestas) {
                QTest::addRow("%s, %s, %s, %s", qPrintable(anfitrion), r.nombre, qPrintable(respuesta),
                              qPrintable(ruta))
                    << anfitrion << QString::fromUtf8(r.nombre) << respuesta << ruta;
            }
        }
    };
    for (const QString& anfitrion : anfitriones_) {
        agregarCasos(anfitrion, QStringLiteral("la ventana"));
        // Only these two hosts get the extra Tab and click routes back into the box; the other
        // hosts are tried with the window route alone.
        if (anfitrion == QLatin1String("alumno ingreso") || anfitrion == QLatin1String("sanción")) {
            for (const QString& ruta : {QStringLiteral("Tab"), QStringLiteral("clic")})
                agregarCasos(anfitrion, ruta);
        }
    }
}

void PruebasCajaFecha::digitosTrasLaCaja()
{
    QFETCH(QString, anfitrion);
    QFETCH(QString, rechazo);
    QFETCH(QString, respuesta);
    QFETCH(QString, ruta);
    const Rechazo r = rechazoLlamado(rechazo);
    Anfitrion* a = abiertos_.abrir(anfitrion, QDate(2024, 1, 31));
    QVERIFY(a);
    const QString antes = a->guardado();
    // The box is entered by click; the cases that erase then empty it with Ctrl+A and Delete
    // before the digits are typed.
    entrar(a->caja, false);
    if (r.borrar) {
        pulsar(Qt::Key_A, Qt::ControlModifier);
        pulsar(Qt::Key_Delete);
    }
    teclear(r.digitos);
    QCOMPARE(a->caja->text(), r.mostrada);

    // In this test, the messages the save shows are read from contestador.vistos rather than from
    // the app's list.
    ContestadorReal contestador(respuesta);
    a->guardar();
    soloRechazo(contestador.vistos, avisoEn(*a, r.mensaje));
    QCOMPARE(a->guardado(), antes);
    QVERIFY2(deVueltaEn(a->caja), qPrintable(QStringLiteral("el foco está en %1").arg(nombreDelFoco())));
    if (ruta == QLatin1String("Tab")) {
        entrar(a->caja, true);
    } else if (ruta == QLatin1String("clic")) {
        // Away first, then a click on a part that is not at fault.
        QWidget* previo = a->caja->previousInFocusChain();
        // Walks back along the focus chain to the nearest control that is enabled, visible and
        // takes focus by Tab, so the focus really leaves the box before the click.
        while (!(previo->isEnabled() && previo->isVisible() && (previo->focusPolicy() & Qt::TabFocus)))
            previo = previo->previousInFocusChain();
        previo->setFocus(Qt::MouseFocusReason);
        // By Partes, position 7 falls in the year and 0 in the day. For 31/02 the click lands on
        // the year; for the other cases it lands on the day.
        clicEnFecha(a->caja, r.mostrada.startsWith(QLatin1String("31/02")) ? 7 : 0);
        QCOMPARE(QApplication::focusWidget(), a->caja);
    }
    // Cleared so that the last check sees only what the retried save showed.
    contestador.vistos.clear();
    teclear(r.reintento);
    QCOMPARE(a->caja->text(), r.mostradaAlFin);
    a->guardar();
    QCOMPARE(a->guardado(), r.guardada);
    sinRechazo(contestador.vistos, *a);
}
