#include "support/EntradaReal.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "alumnos/Alumnos.h"
#include "asistencia/AlumAusent.h"
#include "certificados/BuscaAlum.h"
#include "certificados/Constancias.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/BuscaDocente.h"
#include "legajosdocentes/FrmDocentes.h"
#include "notas/BusarAl.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// What the box names now, as Enter reads it.
CajaDeFila::Lectura leida(ComboAutocompletar* combo)
{
    Recordset rs(Module1::BaseDatos);
    return combo->leer(rs);
}

void primeroA()
{
    agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                {QStringLiteral("1AS"), QStringLiteral("Primero A"), QStringLiteral("Secundaria"), QStringLiteral("S")});
}

// A student of 1AS, also a teacher under the same file number.
void persona(qint64 legajo, const QString& apellido, const QString& nombres)
{
    const QString nombre = apellido + QLatin1Char(' ') + nombres;
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "dni", "sexo", "curso", "DescripCurso", "activo", "nomcomp"},
                {legajo, apellido, nombres, QStringLiteral("40111222"), QStringLiteral("Femenino"),
                 QStringLiteral("1AS"), QStringLiteral("Primero A"), true, nombre + QStringLiteral("   |   1AS")});
    agregarFila(QStringLiteral("califanual"), {"legajo", "nomcompl", "curso"}, {legajo, nombre, QStringLiteral("1AS")});
    agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos", "dni"},
                {legajo, apellido, nombres, nombre, QStringLiteral("20333444")});
}
const QString NoValido = QStringLiteral("Alumno no válido");

// Three students of one course, in the list's Spanish order, each also a
// teacher under the same file number.
void escuela()
{
    primeroA();
    const QList<QStringList> personas{{"11", "ABAD", "Luis"}, {"12", "NÚÑEZ", "Ana"}, {"13", "NUÑO", "Pedro"}};
    for (const QStringList& p : personas)
        persona(p[0].toLongLong(), p[1], p[2]);
}

// The surname of the i-th of fifty people, in the list's order.
QString paz(int i)
{
    return QStringLiteral("PAZ%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Fifty entries, PAZ01 Ana to PAZ50 Ana, keyed 1 to 50.
void cincuentaEntradas(ComboAutocompletar* combo)
{
    QStringList textos;
    QVariantList claves;
    for (int i = 1; i <= 50; ++i) {
        textos << paz(i) + QStringLiteral(" Ana");
        claves << i;
    }
    combo->llenar(textos, claves);
}

// Fifty students of 1AS, teachers too: more than an open list shows.
void cincuenta()
{
    Transaction escritura(Module1::BaseDatos);
    primeroA();
    for (int i = 1; i <= 50; ++i)
        persona(100 + i, paz(i), QStringLiteral("Ana"));
    escritura.commit();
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

// Sized before it is shown: one sized by its layout on showing is created
// at the default size first, and the window manager, racing the resize,
// may keep that one.
QWidget* dialogo(QWidget* d)
{
    d->setAttribute(Qt::WA_DeleteOnClose);
    if (!d->testAttribute(Qt::WA_Resized))
        d->resize(d->sizeHint());
    d->show();
    return d;
}

// Every window with a type-ahead box, shown as its opener shows it, and the
// box's name.
struct ConLista {
    const char* nombre;
    std::function<QWidget*()> abrir;
    const char* caja;
};

const QList<ConLista>& conListas()
{
    static const QList<ConLista> lista{
        {"Legajos de Alumnos", [] { return mostrarEnOficina(new Alumnos); }, "ComboAlumnos"},
        {"Legajos Docentes", [] { return mostrarEnOficina(new FrmDocentes); }, "ComboDocentes"},
        {"Constancias",
         [] {
             auto* w = mostrarEnOficina(new Constancias);
             elegir(w, QStringLiteral("TipoCon"), QStringLiteral("Alumno Regular"));
             return static_cast<QWidget*>(w);
         },
         "Ausente"},
        {"Inasistencias docentes",
         [] {
             auto* w = mostrarEnOficina(new Docentes);
             w->mostrarSeccion(1);
             clic(w, QStringLiteral("Menucarga(0)"));
             return static_cast<QWidget*>(w);
         },
         "Ausente"},
        {"Selecciona Alumno, ausentes",
         [] {
             const AlumAusent::Entrada entrada{{QDate(2012, 3, 5), QStringLiteral("1AS")}, QStringLiteral("Clase")};
             return dialogo(new AlumAusent(entrada, 1, nullptr));
         },
         "Ausente"},
        {"Selecciona Alumno", [] { return dialogo(new BuscaAlum); }, "Ausente"},
        {"Buscar Alumno", [] { return dialogo(new BusarAl(QStringLiteral("1AS"))); }, "Ausente"},
        {"Buscar Docente", [] { return dialogo(new BuscaDocente); }, "Ausente"},
    };
    return lista;
}

QRect enPantalla(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The rows the open list shows whole.
int filasVisibles(const QListView* lista)
{
    return lista->viewport()->height() / lista->sizeHintForRow(0);
}

// A click of the mouse as the desktop hands it over: to the window, at that
// point of the widget.
void clicDeEscritorio(QWidget* w, const QPoint& punto)
{
    QWidget* ventana = w->window();
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, w->mapTo(ventana, punto));
}

// Where a click beside the open list lands: on the first button of the
// chooser's window that the list leaves uncovered, else on the window's
// corner.
QWidget* alLado(ComboAutocompletar* combo)
{
    const QRect lista = enPantalla(combo->lista());
    for (QAbstractButton* b : combo->window()->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->isEnabled() && !enPantalla(b).intersects(lista))
            return b;
    }
    return combo->window();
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
            if (!tomarElTeclado(&dialogo))
                qFatal("la ventana no se activa");
        }
        QLineEdit* caja() const { return combo->lineEdit(); }
    };

    // A window as tall as given: a box at its top, then the chooser, with a
    // button right under it, at its foot; fifty entries.
    struct Alta {
        QDialog dialogo;
        ComboAutocompletar* combo;
        explicit Alta(int alto) : combo(new ComboAutocompletar(QStringLiteral("Ausente"), &dialogo))
        {
            auto* raiz = new QVBoxLayout(&dialogo);
            raiz->addWidget(new QLineEdit(&dialogo));
            raiz->addStretch(1);
            raiz->addWidget(combo);
            raiz->addWidget(new QPushButton(QStringLiteral("Aceptar"), &dialogo));
            cincuentaEntradas(combo);
            dialogo.resize(500, alto);
            dialogo.show();
            if (!tomarElTeclado(&dialogo))
                qFatal("la ventana no se activa");
        }
    };

    // A form's chooser as the files have it: what is typed and not taken
    // goes back as it is left, and on Esc (volverAlSalir as modo says: "Esc
    // solo cierra la lista", "no vuelve"), between a box and a button, under
    // a toolbar's action with its key (Ctrl+K); the button and the action
    // note what the box names when they act.
    struct Ficha {
        QDialog dialogo;
        QLineEdit* antes;
        ComboAutocompletar* combo;
        QPushButton* boton;
        QToolBar* barra;
        QAction* accion;
        QStringList actuaron;
        explicit Ficha(const QString& modo)
            : antes(new QLineEdit(&dialogo)),
              combo(new ComboAutocompletar(QStringLiteral("Ausente"), &dialogo)),
              boton(new QPushButton(QStringLiteral("Imprimir"), &dialogo)),
              barra(new QToolBar(&dialogo)),
              accion(barra->addAction(QStringLiteral("Modificar")))
        {
            dialogo.setObjectName(QStringLiteral("Ficha"));
            accion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
            auto* raiz = new QVBoxLayout(&dialogo);
            raiz->addWidget(barra);
            auto* fila = new QHBoxLayout;
            fila->addWidget(antes);
            fila->addWidget(combo);
            fila->addWidget(boton);
            raiz->addLayout(fila);
            raiz->addStretch(1);
            if (modo == QLatin1String("Esc solo cierra la lista"))
                combo->volverAlSalir(ComboAutocompletar::Esc::CierraLaLista);
            else if (modo != QLatin1String("no vuelve"))
                combo->volverAlSalir();
            combo->fijarLectura(QStringLiteral("Alumno"), QStringLiteral("Elija un alumno"), NoValido);
            combo->llenar({QStringLiteral("PEREZ Juan   |   1AS"), QStringLiteral("PEREZ Ana   |   2AS"),
                           QStringLiteral("ÑANDÚ María   |   1AS"), QStringLiteral("D'ANGELO Luis   |   3BS")},
                          {101, 102, 201, 301});
            QObject::connect(boton, &QPushButton::clicked, &dialogo, [this] { actuaron << combo->currentText(); });
            QObject::connect(accion, &QAction::triggered, &dialogo, [this] { actuaron << combo->currentText(); });
            dialogo.resize(700, 300);
            dialogo.show();
            if (!tomarElTeclado(&dialogo))
                qFatal("la ventana no se activa");
        }
    };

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
            QCOMPARE(leida(v.combo).entrada, -1);
            return;
        }
        QCOMPARE(v.combo->currentText(), entrada);
        QCOMPARE(v.caja()->selectedText(), entrada.mid(tecleado.size()));
        QCOMPARE(v.combo->lista()->currentIndex().data().toString(), entrada);
        QCOMPARE(v.combo->itemText(leida(v.combo).entrada), entrada);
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
    // and moves to the button, drawn focused; Enter again accepts.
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

    void listaAbierta_data()
    {
        QTest::addColumn<QString>("host");
        for (const ConLista& c : conListas())
            QTest::newRow(c.nombre) << QString::fromUtf8(c.nombre);
    }

    // In every window with a type-ahead box, with room on the screen: the
    // list opens below the box showing ten of its fifty entries, as a
    // combo's own list. A click beside it only closes it, and a click on
    // one of its entries chooses that entry.
    void listaAbierta()
    {
        QFETCH(QString, host);
        AppTemporal app;
        cincuenta();
        const ConLista& c = *std::find_if(conListas().begin(), conListas().end(),
                                          [&host](const ConLista& l) { return host == QString::fromUtf8(l.nombre); });
        QPointer<QWidget> w = c.abrir();
        auto* combo = control<ComboAutocompletar>(w, QString::fromUtf8(c.caja));
        QCOMPARE(combo->count(), 50);
        enfocar(combo);
        teclear(QStringLiteral("paz1"));
        QListView* lista = combo->lista();
        QVERIFY(combo->listaDesplegada());
        const QRect abierta = enPantalla(lista);
        QCOMPARE(abierta.top(), enPantalla(combo).bottom() + 1);
        QCOMPARE(filasVisibles(lista), 10);
        QVERIFY(combo->screen()->availableGeometry().contains(abierta));
        QVERIFY(abierta.top() >= w->geometry().top());

        QObject oido;
        QStringList pulsados;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::pressed, &oido, [&pulsados, b] { pulsados << b->objectName(); });
        QWidget* alClic = alLado(combo);
        const QString texto = combo->currentText();
        clicDeEscritorio(alClic, alClic == w ? QPoint(4, 4) : alClic->rect().center());
        QVERIFY(!combo->listaDesplegada());
        QCOMPARE(pulsados, QStringList());
        QVERIFY(w && w->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(combo));
        QCOMPARE(combo->currentText(), texto);

        pulsar(Qt::Key_Down, Qt::AltModifier);
        QVERIFY(combo->listaDesplegada());
        const QModelIndex entrada = lista->indexAt(QPoint(2, 3 * lista->sizeHintForRow(0) + 2));
        QVERIFY(entrada.isValid());
        clicDeEscritorio(lista->viewport(), lista->visualRect(entrada).center());
        QVERIFY(!combo->listaDesplegada());
        QCOMPARE(combo->currentText(), entrada.data().toString());
        QCOMPARE(app.textosMensajes(), QStringList());
        w->close();
    }

    void lugar_data()
    {
        QTest::addColumn<int>("alto");
        QTest::addColumn<bool>("alPie");
        QTest::addColumn<bool>("abajo");
        QTest::addColumn<bool>("diez");
        QTest::newRow("room below") << 400 << false << true << true;
        QTest::newRow("room above only") << 400 << true << false << true;
        QTest::newRow("room for ten on neither side") << 150 << true << false << false;
    }

    // The open list goes below the box, over what lies there; above it only
    // where ten rows fit there alone; where they fit on neither side, on
    // the side with more room, shortened to the screen or to the window's
    // title bar, never over it.
    void lugar()
    {
        QFETCH(int, alto);
        QFETCH(bool, alPie);
        QFETCH(bool, abajo);
        QFETCH(bool, diez);
        Alta v(alto);
        const QRect pantalla = v.dialogo.screen()->availableGeometry();
        QRect lugar(pantalla.left() + 100, pantalla.top() + 40, 500, alto);
        if (alPie)
            lugar.moveBottom(pantalla.bottom());
        v.dialogo.setGeometry(lugar);
        QTRY_COMPARE(v.dialogo.geometry(), lugar);
        enfocar(v.combo);
        teclear(QStringLiteral("p"));
        QVERIFY(v.combo->listaDesplegada());
        const QRect caja = enPantalla(v.combo);
        const QRect abierta = enPantalla(v.combo->lista());
        if (abajo)
            QCOMPARE(abierta.top(), caja.bottom() + 1);
        else
            QCOMPARE(abierta.bottom(), caja.top() - 1);
        QVERIFY(pantalla.contains(abierta));
        QVERIFY(abierta.top() >= v.dialogo.geometry().top());
        if (diez)
            QCOMPARE(filasVisibles(v.combo->lista()), 10);
        else
            QVERIFY(abierta.top() - v.dialogo.geometry().top() < v.combo->lista()->sizeHintForRow(0));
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
        QCOMPARE(leida(v.combo).clave.toInt(), 101);
        pulsar(Qt::Key_Down);
        QCOMPARE(elegida.size(), 1);
        QCOMPARE(leida(v.combo).clave.toInt(), 102);
        QTest::mouseClick(v.combo->lista()->viewport(), Qt::LeftButton, {},
                          v.combo->lista()->visualRect(v.combo->lista()->model()->index(0, 0)).center());
        QCOMPARE(leida(v.combo).clave.toInt(), 101);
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
    void vueltaAlSalir_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("queda");  // what the box shows in the end
        QTest::addColumn<QString>("abajo");  // and after Down from there

        const QString juan = QStringLiteral("PEREZ Juan   |   1AS");
        const QString ana = QStringLiteral("PEREZ Ana   |   2AS");
        const QString maria = QStringLiteral("ÑANDÚ María   |   1AS");
        const QString luis = QStringLiteral("D'ANGELO Luis   |   3BS");
        // What the box showed before the typing: taken by Enter, set by the
        // program, or nothing; and the entry Down goes on to from it.
        const QList<QStringList> inicios{{"tomada", juan, ana}, {"del programa", ana, maria}, {"vacía", "", juan}};
        for (const QStringList& i : inicios) {
            const QByteArray inicio = i[0].toUtf8();
            for (const char* via : {"Esc", "Tab", "clic en el botón", "clic en la barra", "tecla de la barra",
                                    "otra ventana, luego Tab", "Enter rechazado, luego clic en la barra"})
                QTest::addRow("%s, %s", inicio.constData(), via)
                    << i[0] << QString::fromUtf8(via) << QStringLiteral("vuelve") << i[1] << i[2];
            // Where Esc only closes the list, leaving still puts back.
            QTest::addRow("%s, Esc solo cierra la lista, luego Tab", inicio.constData())
                << i[0] << QStringLiteral("Esc, luego Tab") << QStringLiteral("Esc solo cierra la lista") << i[1]
                << i[2];
            // Taken, what was typed stays: nothing to undo.
            QTest::addRow("%s, Enter, luego Tab", inicio.constData())
                << i[0] << QStringLiteral("Enter, luego Tab") << QStringLiteral("vuelve") << luis << luis;
            // A chooser whose actions read the box keeps what is typed.
            QTest::addRow("%s, sin volver, Tab", inicio.constData())
                << i[0] << QStringLiteral("Tab") << QStringLiteral("no vuelve") << luis << luis;
        }
    }

    // A text typed that completes to another entry, not taken, and the box
    // left or Esc: the box shows again what it showed before the typing, the
    // entry the next Down goes on from included, before a button or an
    // action of the window acts; another window taking the keyboard leaves
    // the typing as it was. A click while the list is open only closes it.
    // Taken by Enter, or in a chooser whose actions read it, the text typed
    // stays.
    void vueltaAlSalir()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, via);
        QFETCH(QString, modo);
        QFETCH(QString, queda);
        QFETCH(QString, abajo);
        AppTemporal app;
        Ficha f(modo);
        QSignalSpy elegidas(f.combo, &ComboAutocompletar::elegida);
        if (inicio == QLatin1String("del programa"))
            f.combo->setCurrentIndex(1);
        enfocar(f.combo);
        if (inicio == QLatin1String("tomada"))
            teclas(QStringLiteral("pe⏎"));
        const int tomadas = int(elegidas.size());
        teclas(via.startsWith(QLatin1String("Enter rechazado")) ? QStringLiteral("*d'ax") : QStringLiteral("*d'a"));
        QVERIFY(f.combo->listaDesplegada());
        const auto clicEn = [&f](const QString& donde) {
            QWidget* w = donde.endsWith(QLatin1String("barra")) ? f.barra->widgetForAction(f.accion) : f.boton;
            clicDeEscritorio(w, w->rect().center());
        };
        if (via == QLatin1String("Esc")) {
            teclas(QStringLiteral("⎋"));
            QVERIFY(f.dialogo.isVisible());
        } else if (via == QLatin1String("Tab")) {
            pulsar(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.boton));
        } else if (via.startsWith(QLatin1String("clic"))) {
            const QString tecleado = f.combo->currentText();
            clicEn(via);
            QCOMPARE(f.actuaron, QStringList());
            QVERIFY(!f.combo->listaDesplegada());
            QCOMPARE(f.combo->currentText(), tecleado);
            clicEn(via);
            QCOMPARE(f.actuaron, QStringList{queda});
        } else if (via == QLatin1String("tecla de la barra")) {
            pulsar(Qt::Key_K, Qt::ControlModifier);
            QCOMPARE(f.actuaron, QStringList{queda});
        } else if (via == QLatin1String("Esc, luego Tab")) {
            const QString tecleado = f.combo->currentText();
            teclas(QStringLiteral("⎋"));
            QVERIFY(!f.combo->listaDesplegada());
            QCOMPARE(f.combo->currentText(), tecleado);
            QVERIFY(f.dialogo.isVisible());
            pulsar(Qt::Key_Tab);
        } else if (via.startsWith(QLatin1String("otra ventana"))) {
            QWidget otra;
            otra.resize(200, 100);
            otra.show();
            QVERIFY(tomarElTeclado(&otra));
            const QString tecleado = QStringLiteral("D'ANGELO Luis   |   3BS");
            QCOMPARE(f.combo->currentText(), tecleado);
            QVERIFY(tomarElTeclado(&f.dialogo));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.combo));
            QCOMPARE(f.combo->currentText(), tecleado);
            pulsar(Qt::Key_Tab);
        } else if (via.startsWith(QLatin1String("Enter rechazado"))) {
            teclas(QStringLiteral("⏎"));
            QCOMPARE(app.textosMensajes(), QStringList{NoValido});
            QCOMPARE(f.combo->currentText(), QStringLiteral("D'Ax"));
            clicEn(via);
            QCOMPARE(f.actuaron, QStringList{queda});
        } else {
            teclas(QStringLiteral("⏎"));
            pulsar(Qt::Key_Tab);
        }
        QCOMPARE(f.combo->currentText(), queda);
        QVERIFY(!f.combo->listaDesplegada());
        QCOMPARE(int(elegidas.size()), tomadas + (via.startsWith(QLatin1String("Enter,")) ? 1 : 0));
        enfocar(f.combo);
        QCOMPARE(f.combo->currentText(), queda);
        pulsar(Qt::Key_Down);
        QCOMPARE(f.combo->currentText(), abajo);
    }

    // After Esc put back what was typed, the next Esc is the window's.
    void escTrasVolver()
    {
        Ficha f(QStringLiteral("vuelve"));
        enfocar(f.combo);
        teclas(QStringLiteral("pe⏎d'a"));
        teclas(QStringLiteral("⎋"));
        QCOMPARE(f.combo->currentText(), QStringLiteral("PEREZ Juan   |   1AS"));
        QVERIFY(f.dialogo.isVisible());
        teclas(QStringLiteral("⎋"));
        QVERIFY(!f.dialogo.isVisible());
    }

    void rueda_data()
    {
        QTest::addColumn<bool>("abierta");
        QTest::addColumn<bool>("sobreLaLista");
        QTest::newRow("lista cerrada, sobre la caja") << false << false;
        QTest::newRow("lista abierta, sobre la caja") << true << false;
        QTest::newRow("lista abierta, sobre la lista") << true << true;
    }

    // The real wheel over a chooser the user is in, on a form that scrolls,
    // with an entry taken: it never changes the entry. Over the closed box
    // it scrolls the form; over the open list it scrolls the list; over the
    // box with the list open, nothing, the list staying under it.
    void rueda()
    {
        QFETCH(bool, abierta);
        QFETCH(bool, sobreLaLista);
        QDialog dialogo;
        auto* area = new QScrollArea(&dialogo);
        auto* formulario = new QWidget;
        auto* combo = new ComboAutocompletar(QStringLiteral("Ausente"), formulario);
        auto* columna = new QVBoxLayout(formulario);
        columna->addWidget(combo);
        columna->addSpacing(1500);
        area->setWidget(formulario);
        area->setWidgetResizable(true);
        (new QVBoxLayout(&dialogo))->addWidget(area);
        cincuentaEntradas(combo);
        dialogo.resize(500, 400);
        activar(&dialogo);
        enfocar(combo);
        teclear(paz(2));
        pulsar(Qt::Key_Return);
        if (abierta)
            pulsar(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(combo->listaDesplegada(), abierta);
        const QString tomada = combo->currentText();
        QCOMPARE(tomada, paz(2) + QStringLiteral(" Ana"));
        QSignalSpy elegidas(combo, &ComboAutocompletar::elegida);
        QScrollBar* barraLista = combo->lista()->verticalScrollBar();
        const int lista = barraLista->value();
        const QRect lugar = enPantalla(combo->lista());

        Real::rueda(sobreLaLista ? combo->lista()->viewport() : static_cast<QWidget*>(combo), -1);
        asentar();
        QCOMPARE(combo->currentText(), tomada);
        QCOMPARE(combo->entradaElegida(), 1);
        QCOMPARE(elegidas.size(), 0);
        QCOMPARE(combo->listaDesplegada(), abierta);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(combo));
        QCOMPARE(area->verticalScrollBar()->value() > 0, !abierta);
        if (abierta) {
            QCOMPARE(barraLista->value() > lista, sobreLaLista);
            QCOMPARE(enPantalla(combo->lista()), lugar);
        }
    }
};

KOLMO_TEST_MAIN(PruebasAutocompletar)
#include "tst_autocompletar.moc"
