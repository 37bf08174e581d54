#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "asistencia/AlumAusent.h"
#include "certificados/BuscaAlum.h"
#include "certificados/Constancias.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "legajosdocentes/BuscaDocente.h"
#include "notas/BusarAl.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString NoValido = QStringLiteral("Alumno no válido");

// Three students of one course, in the list's Spanish order, each also a
// teacher under the same file number.
void escuela()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                {QStringLiteral("1AS"), QStringLiteral("Primero A"), QStringLiteral("Secundaria"), QStringLiteral("S")});
    const QList<QStringList> personas{{"11", "ABAD", "Luis"}, {"12", "NÚÑEZ", "Ana"}, {"13", "NUÑO", "Pedro"}};
    for (const QStringList& p : personas) {
        const QString nombre = p[1] + QLatin1Char(' ') + p[2];
        agregarFila(QStringLiteral("alumnos"),
                    {"legajo", "apellido", "nombres", "dni", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                    {p[0].toLongLong(), p[1], p[2], QStringLiteral("40111222"), QStringLiteral("Femenino"),
                     QStringLiteral("1AS"), QStringLiteral("Primero A"), true, nombre + QStringLiteral("   |   1AS")});
        agregarFila(QStringLiteral("califanual"), {"legajo", "nomcompl", "curso"},
                    {p[0].toLongLong(), nombre, QStringLiteral("1AS")});
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos", "dni"},
                    {p[0].toLongLong(), p[1], p[2], nombre, QStringLiteral("20333444")});
    }
}

// A chooser host as its opener builds it, with the file number it accepts
// recorded as it answers; the attendance entry is for that day.
QWidget* anfitrion(const QString& nombre, const QDate& dia, QList<qint64>& aceptados)
{
    QWidget* w = nullptr;
    if (nombre == QLatin1String("AlumAusent")) {
        auto* d = new AlumAusent({{dia, QStringLiteral("1AS")}, QStringLiteral("Clase")}, 1, nullptr);
        QObject::connect(d, &AlumAusent::entradaCambiada, d, [&aceptados, dia] {
            for (const QStringList& f : filasConsulta(QStringLiteral("select legajo from asistencia where fecha = ?"),
                                                      {dia}, {"legajo"}))
                aceptados << f[0].toLongLong();
        });
        w = d;
    } else if (nombre == QLatin1String("BusarAl")) {
        auto* d = new BusarAl(QStringLiteral("1AS"));
        QObject::connect(d, &BusarAl::elegida, d, [&aceptados](const PersonaElegida& p) { aceptados << p.legajo; });
        w = d;
    } else if (nombre == QLatin1String("BuscaAlum")) {
        auto* d = new BuscaAlum;
        QObject::connect(d, &BuscaAlum::elegida, d, [&aceptados](const PersonaElegida& p) { aceptados << p.legajo; });
        w = d;
    } else {
        auto* d = new BuscaDocente;
        QObject::connect(d, &BuscaDocente::elegida, d,
                         [&aceptados](const PersonaElegida& p) { aceptados << p.legajo; });
        w = d;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// What the style is told when it draws the button: focused, by the keyboard.
bool dibujadoEnfocado(QWidget* boton)
{
    QStyleOptionButton opcion;
    opcion.initFrom(boton);
    return (opcion.state & QStyle::State_HasFocus) && (opcion.state & QStyle::State_KeyboardFocusChange);
}

}

// The type-ahead chooser at the keyboard, as each host has it: the keys go to
// the focused widget after a click into the box or Tab to it.
class PruebasAutocompletar : public QObject {
    Q_OBJECT

    // A dialog as the hosts are: a box before the chooser, and a default
    // button that Enter would press and Esc that would close it, were the
    // keys not the chooser's.
    struct Ventana {
        QDialog dialogo;
        QLineEdit* antes;
        ComboAutocompletar* combo;
        QPushButton* aceptar;
        Ventana()
            : antes(new QLineEdit(&dialogo)),
              combo(new ComboAutocompletar(QStringLiteral("Ausente"), &dialogo)),
              aceptar(new QPushButton(QStringLiteral("Aceptar"), &dialogo))
        {
            dialogo.setObjectName(QStringLiteral("Ventana"));
            antes->setObjectName(QStringLiteral("Antes"));
            auto* fila = new QHBoxLayout(&dialogo);
            fila->addWidget(antes);
            fila->addWidget(combo);
            fila->addWidget(aceptar);
            aceptar->setDefault(true);
            QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
            combo->fijarLectura(QStringLiteral("Alumno"), QStringLiteral("Elija un alumno"), NoValido);
            combo->llenar({QStringLiteral("PEREZ Juan   |   1AS"), QStringLiteral("PEREZ Ana   |   2AS"),
                           QStringLiteral("ÑANDÚ María   |   1AS"), QStringLiteral("D'ANGELO Luis   |   3BS")},
                          {101, 102, 201, 301});
            dialogo.resize(700, 60);
            dialogo.show();
            if (!QTest::qWaitForWindowActive(&dialogo))
                qFatal("la ventana no se activa");
        }
        QLineEdit* caja() const { return combo->lineEdit(); }
    };

    // The other controls of the chooser's window that its open list lies over.
    static QStringList tapados(ComboAutocompletar* combo)
    {
        const QRect lista(combo->lista()->mapToGlobal(QPoint(0, 0)), combo->lista()->size());
        QStringList nombres;
        for (QWidget* w : combo->window()->findChildren<QWidget*>()) {
            if (w == combo || combo->isAncestorOf(w) || !w->isVisible() || !(w->focusPolicy() & Qt::ClickFocus))
                continue;
            if (lista.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                nombres << w->objectName();
        }
        return nombres;
    }

    // A key sequence to the focused widget: letters are typed, "<" is
    // Backspace, ">" Delete, "{" the left arrow, "*" Ctrl+A, "↓" and "↑" the
    // arrows, "⇓" Alt and the down arrow, "⏎" Enter, "⎋" Esc.
    static void teclas(const QString& secuencia)
    {
        static const QHash<QChar, Qt::Key> especiales{
            {QLatin1Char('<'), Qt::Key_Backspace}, {QLatin1Char('>'), Qt::Key_Delete},
            {QLatin1Char('{'), Qt::Key_Left},      {QChar(0x2193), Qt::Key_Down},
            {QChar(0x2191), Qt::Key_Up},           {QChar(0x23CE), Qt::Key_Return},
            {QChar(0x238B), Qt::Key_Escape}};
        for (const QChar c : secuencia) {
            if (c == QLatin1Char('*'))
                pulsar(Qt::Key_A, Qt::ControlModifier);
            else if (c == QChar(0x21D3))
                pulsar(Qt::Key_Down, Qt::AltModifier);
            else if (especiales.contains(c))
                pulsar(especiales.value(c));
            else
                teclear(QString(c));
        }
    }

private slots:
    void teclado_data()
    {
        QTest::addColumn<QString>("secuencia");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("seleccion");
        QTest::addColumn<bool>("desplegada");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("elegida");

        const QString juan = QStringLiteral("PEREZ Juan   |   1AS");
        const QString ana = QStringLiteral("PEREZ Ana   |   2AS");
        const QStringList nada;
        // Typing.
        QTest::newRow("completes in the entry's case") << "pe" << juan << "REZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("next letter overwrites the rest") << "perez a" << ana << "na   |   2AS" << true << nada << -1;
        QTest::newRow("ñ and accents") << "ñ" << "ÑANDÚ María   |   1AS" << "ANDÚ María   |   1AS" << true << nada << -1;
        QTest::newRow("apostrophe") << "d'a" << "D'ANGELO Luis   |   3BS" << "NGELO Luis   |   3BS" << true << nada << -1;
        QTest::newRow("no entry begins so") << "zz" << "zz" << "" << true << nada << -1;
        QTest::newRow("backspace removes the completed rest") << "pe<" << "PE" << "" << true << nada << -1;
        QTest::newRow("second backspace one letter more") << "pe<<" << "P" << "" << true << nada << -1;
        QTest::newRow("typing after backspace completes again") << "pe<r" << juan << "EZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("backspace on empty text keeps completing") << "<p" << juan << "EREZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("delete at the end skips one completion") << "pe<>r" << "PEr" << "" << true << nada << -1;
        QTest::newRow("and only one") << "pe<>re" << juan << "Z Juan   |   1AS" << true << nada << -1;
        QTest::newRow("caret in the middle selects from it") << "pr{e" << juan << "REZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("clearing all leaves the flag down") << "pe*>p" << juan << "EREZ Juan   |   1AS" << true << nada << -1;
        // Enter: the list closes and the entry the text names still is taken,
        // as a click takes it; any other text is refused.
        QTest::newRow("enter takes the completed entry") << "pe⏎" << juan << "REZ Juan   |   1AS" << false << nada << 0;
        QTest::newRow("enter takes the entry the arrows chose") << "pe↓⏎" << ana << "" << false << nada << 1;
        QTest::newRow("enter refuses a mere prefix") << "pe<⏎" << "PE" << "" << false << QStringList{NoValido} << -1;
        QTest::newRow("enter refuses a blank box") << "⏎" << "" << "" << false << QStringList{"Elija un alumno"} << -1;
        QTest::newRow("a whole name typed") << juan.toLower() + "⏎" << juan << "" << false << nada << 0;
        // Esc closes the open list; the window's own Esc is another test.
        QTest::newRow("esc closes the list") << "p⎋" << juan << "EREZ Juan   |   1AS" << false << nada << -1;
        // The arrows drop the list down and choose the entry.
        QTest::newRow("down chooses the next entry") << "pe↓" << ana << "" << true << nada << 1;
        QTest::newRow("up chooses the one before") << "pe↓↑" << juan << "" << true << nada << 0;
        QTest::newRow("down on an empty box chooses the first") << "↓" << juan << "" << true << nada << 0;
        QTest::newRow("alt and down drop the list down") << "p⏎⇓" << juan << "EREZ Juan   |   1AS" << true << nada << 0;
        // After Backspace the arrows go on from the highlighted entry.
        QTest::newRow("down after backspace") << "perez a<↓" << "ÑANDÚ María   |   1AS" << "" << true << nada << 2;
        QTest::newRow("up after backspace") << "ñ<↑" << ana << "" << true << nada << 1;
        QTest::newRow("down after backspace, list closed") << "perez a<⎋↓" << "ÑANDÚ María   |   1AS" << "" << true << nada << 2;
    }

    void teclado()
    {
        QFETCH(QString, secuencia);
        QFETCH(QString, texto);
        QFETCH(QString, seleccion);
        QFETCH(bool, desplegada);
        QFETCH(QStringList, mensajes);
        QFETCH(int, elegida);

        for (const bool conTab : {false, true}) {
            AppTemporal app;
            Ventana v;
            QSignalSpy elegidas(v.combo, &ComboAutocompletar::elegida);
            if (conTab) {
                enfocar(v.antes);
                tabularHasta(v.combo);
            } else {
                enfocar(v.combo);
            }
            teclas(secuencia);
            QCOMPARE(v.combo->currentText(), texto);
            QCOMPARE(v.caja()->selectedText(), seleccion);
            if (!seleccion.isEmpty())
                QCOMPARE(v.caja()->cursorPosition(), texto.size() - seleccion.size());
            QCOMPARE(v.combo->listaDesplegada(), desplegada);
            QCOMPARE(app.textosMensajes(), mensajes);
            QCOMPARE(elegidas.isEmpty() ? -1 : elegidas.last().at(0).toInt(), elegida);
            QVERIFY(v.dialogo.isVisible());
            QCOMPARE(v.dialogo.result(), int(QDialog::Rejected));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.combo));
        }
    }

    void coincidencia_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("entrada");

        QTest::newRow("accents and ñ left out") << "nunez" << "NÚÑEZ Ana";
        QTest::newRow("ñ typed as ñ") << "nuñe" << "NÚÑEZ Ana";
        QTest::newRow("accent typed where there is none") << "abád" << "ABAD Luis";
        QTest::newRow("the first of the list's matches") << "nu" << "NÚÑEZ Ana";
        QTest::newRow("the next letter decides") << "nuno" << "NUÑO Pedro";
        QTest::newRow("accent left out in the middle") << "beni" << "BENÍTEZ Carla";
        QTest::newRow("upper case with accent") << "BENÍT" << "BENÍTEZ Carla";
        QTest::newRow("n for a first ñ") << "nand" << "ÑANDÚ María";
        QTest::newRow("ñ for a first ñ") << "Ña" << "ÑANDÚ María";
        QTest::newRow("a typed ñ is no n") << "ñu" << "";
        QTest::newRow("dieresis") << "guem" << "GÜEMES Eva";
    }

    // The typed text completes to the first entry, in the list's own order,
    // that begins with it; what was typed stays unselected.
    void coincidencia()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, entrada);
        Ventana v;
        v.combo->llenar({QStringLiteral("ABAD Luis"), QStringLiteral("BENÍTEZ Carla"), QStringLiteral("GÜEMES Eva"),
                         QStringLiteral("NÚÑEZ Ana"), QStringLiteral("NUÑO Pedro"), QStringLiteral("ÑANDÚ María")},
                        {1, 2, 3, 4, 5, 6});
        enfocar(v.combo);
        teclas(tecleado);
        if (entrada.isEmpty()) {
            QCOMPARE(v.combo->currentText().toLower(), tecleado.toLower());
            QCOMPARE(v.combo->leer().entrada, -1);
            return;
        }
        QCOMPARE(v.combo->currentText(), entrada);
        QCOMPARE(v.caja()->selectedText(), entrada.mid(tecleado.size()));
        QCOMPARE(v.combo->lista()->currentIndex().data().toString(), entrada);
        QCOMPARE(v.combo->itemText(v.combo->leer().entrada), entrada);
    }

    void segundoEnter_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<qint64>("legajo");
        for (const char* a : {"AlumAusent", "BusarAl", "BuscaAlum", "BuscaDocente"}) {
            QTest::addRow("%s, plain letters", a) << a << "ab" << qint64(11);
            QTest::addRow("%s, accents left out", a) << a << "nunez" << qint64(12);
        }
    }

    // In every chooser with an accept button: a name typed, Enter finds it
    // and moves to the button, drawn focused; Enter again accepts. The open
    // list covers no other control meanwhile.
    void segundoEnter()
    {
        QFETCH(QString, host);
        QFETCH(QString, tecleado);
        QFETCH(qint64, legajo);
        AppTemporal app;
        escuela();
        for (const bool conTab : {false, true}) {
            QList<qint64> aceptados;
            QPointer<QWidget> w = anfitrion(host, QDate(2012, 3, conTab ? 6 : 5), aceptados);
            w->resize(w->sizeHint());
            auto* combo = control<ComboAutocompletar>(w, QStringLiteral("Ausente"));
            if (conTab)
                tabularHasta(combo);
            else
                enfocar(combo);
            teclear(tecleado);
            QVERIFY(combo->listaDesplegada());
            QCOMPARE(tapados(combo), QStringList());
            pulsar(Qt::Key_Return);
            auto* boton = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QVERIFY(boton);
            QVERIFY(boton->text() == QLatin1String("Agregar") || boton->text() == QLatin1String("Aceptar"));
            QVERIFY(dibujadoEnfocado(boton));
            pulsar(Qt::Key_Return);
            QCOMPARE(aceptados, QList<qint64>{legajo});
            QTRY_VERIFY(!w);
            QCOMPARE(app.textosMensajes(), QStringList());
        }
    }

    void constanciasSinTapar_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("description hidden") << "Alumno Regular";
        QTest::newRow("description shown") << "Título en trámite";
    }

    // With the certificate's list open, a click on any other box lands on
    // that box and the student stays the one completed.
    void constanciasSinTapar()
    {
        QFETCH(QString, tipo);
        AppTemporal app;
        escuela();
        agregarFila(QStringLiteral("autoridades"), {"nombreyape", "extconstancias"},
                    {QStringLiteral("GIL Luis"), QStringLiteral("Director")});
        QPointer<Constancias> w = new Constancias;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(w->size().expandedTo(w->sizeHint()));
        w->show();
        elegir(w, QStringLiteral("TipoCon"), tipo);
        auto* combo = control<ComboAutocompletar>(w, QStringLiteral("Ausente"));
        for (const QString& destino : {"TextPresent", "ComboAutorid", "TextDescr1", "TipoCon"}) {
            QWidget* caja = control(w, destino);
            if (!caja->isVisible())
                continue;
            enfocar(combo);
            pulsar(Qt::Key_A, Qt::ControlModifier);
            teclear(QStringLiteral("ab"));
            QVERIFY(combo->listaDesplegada());
            QCOMPARE(tapados(combo), QStringList());
            const QPoint punto = caja->mapToGlobal(caja->rect().center());
            QWidget* bajoElClic = QApplication::widgetAt(punto);
            QVERIFY2(bajoElClic == caja || caja->isAncestorOf(bajoElClic), qPrintable(destino));
            QTest::mouseClick(bajoElClic, Qt::LeftButton, {}, bajoElClic->mapFromGlobal(punto));
            QCOMPARE(combo->currentText(), QStringLiteral("ABAD Luis   |   1AS"));
            if (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close();
        }
        QCOMPARE(app.textosMensajes(), QStringList());
        w->close();
    }

    // Esc closes the list; the next Esc is the window's: it closes.
    void escConLaListaCerrada()
    {
        Ventana v;
        enfocar(v.combo);
        teclear(QStringLiteral("p"));
        pulsar(Qt::Key_Escape);
        QVERIFY(!v.combo->listaDesplegada());
        QVERIFY(v.dialogo.isVisible());
        pulsar(Qt::Key_Escape);
        QVERIFY(!v.dialogo.isVisible());
        QCOMPARE(v.dialogo.result(), int(QDialog::Rejected));
    }

    // The list shows the completed entry; leaving the box by Tab closes it.
    void listaAlSalir()
    {
        Ventana v;
        enfocar(v.combo);
        teclear(QStringLiteral("perez a"));
        QVERIFY(v.combo->listaDesplegada());
        QCOMPARE(v.combo->lista()->currentIndex().row(), 1);
        pulsar(Qt::Key_Tab);
        QVERIFY(!v.combo->listaDesplegada());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.aceptar));
    }

    // Two entries with one text stay two rows, each shown with its file
    // number: the arrow keys and the mouse choose each by its own key, and
    // Enter on their own text, which names both, refuses it.
    void entradasIguales()
    {
        AppTemporal app;
        Ventana v;
        const QVariantList claves{101, 102};
        v.combo->llenar({QStringLiteral("PEREZ Juan   |   1AS"), QStringLiteral("PEREZ Juan   |   1AS")}, claves,
                        CajaDeFila::legajos(claves));
        QSignalSpy elegida(v.combo, &ComboAutocompletar::elegida);
        enfocar(v.combo);
        teclear(QStringLiteral("pe"));
        QCOMPARE(v.combo->leer().clave.toInt(), 101);
        pulsar(Qt::Key_Down);
        QCOMPARE(elegida.size(), 1);
        QCOMPARE(v.combo->leer().clave.toInt(), 102);
        QTest::mouseClick(v.combo->lista()->viewport(), Qt::LeftButton, {},
                          v.combo->lista()->visualRect(v.combo->lista()->model()->index(0, 0)).center());
        QCOMPARE(v.combo->leer().clave.toInt(), 101);
        QVERIFY(!v.combo->listaDesplegada());
        QCOMPARE(elegida.size(), 2);

        pulsar(Qt::Key_A, Qt::ControlModifier);
        teclear(QStringLiteral("PEREZ Juan   |   1AS"));
        QCOMPARE(v.caja()->selectedText(), QStringLiteral(" (Leg. 101)"));
        pulsar(Qt::Key_Delete);
        pulsar(Qt::Key_Return);
        QCOMPARE(elegida.size(), 2);
        QCOMPARE(app.textosMensajes(),
                 QStringList{"Hay más de una entrada \"PEREZ Juan   |   1AS\" en la lista de \"Alumno\". Elija de la "
                             "lista la que corresponde."});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.combo));
    }
};

KOLMO_TEST_MAIN(PruebasAutocompletar)
#include "tst_autocompletar.moc"
