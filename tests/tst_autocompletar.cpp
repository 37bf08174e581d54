#include "support/Fixture.h"

#include "common/pantallas/ComboAutocompletar.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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
        Ventana(const QString& variante)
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
            if (variante != QLatin1String("seis")) {
                combo->fijarEsc(ComboAutocompletar::Esc::Cierra);
                combo->fijarCierraConEnter(variante != QLatin1String("Constancias"));
            }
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
        QTest::addColumn<QString>("variante");
        QTest::addColumn<QString>("secuencia");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("seleccion");
        QTest::addColumn<bool>("desplegada");
        QTest::addColumn<QStringList>("buscados");
        QTest::addColumn<int>("elegida");

        const QString juan = QStringLiteral("PEREZ Juan   |   1AS");
        const QString ana = QStringLiteral("PEREZ Ana   |   2AS");
        const QStringList nada;
        // Typing, in every host.
        QTest::newRow("completes in the entry's case") << "seis" << "pe" << juan << "REZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("next letter overwrites the rest") << "seis" << "perez a" << ana << "na   |   2AS" << true << nada << -1;
        QTest::newRow("ñ and accents") << "seis" << "ñ" << "ÑANDÚ María   |   1AS" << "ANDÚ María   |   1AS" << true << nada << -1;
        QTest::newRow("apostrophe") << "seis" << "d'a" << "D'ANGELO Luis   |   3BS" << "NGELO Luis   |   3BS" << true << nada << -1;
        QTest::newRow("no entry begins so") << "seis" << "zz" << "zz" << "" << true << nada << -1;
        QTest::newRow("backspace removes the completed rest") << "seis" << "pe<" << "PE" << "" << true << nada << -1;
        QTest::newRow("second backspace one letter more") << "seis" << "pe<<" << "P" << "" << true << nada << -1;
        QTest::newRow("typing after backspace completes again") << "seis" << "pe<r" << juan << "EZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("backspace on empty text keeps completing") << "seis" << "<p" << juan << "EREZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("delete at the end skips one completion") << "seis" << "pe<>r" << "PEr" << "" << true << nada << -1;
        QTest::newRow("and only one") << "seis" << "pe<>re" << juan << "Z Juan   |   1AS" << true << nada << -1;
        QTest::newRow("caret in the middle selects from it") << "seis" << "pr{e" << juan << "REZ Juan   |   1AS" << true << nada << -1;
        QTest::newRow("clearing all leaves the flag down") << "seis" << "pe*>p" << juan << "EREZ Juan   |   1AS" << true << nada << -1;
        // Enter: the list closes (not in the certificates) and the whole text is looked up.
        QTest::newRow("enter looks the completed name up") << "seis" << "pe⏎" << juan << "REZ Juan   |   1AS" << false << QStringList{juan} << -1;
        QTest::newRow("enter looks a mere prefix up") << "seis" << "pe<⏎" << "PE" << "" << false << QStringList{"PE"} << -1;
        QTest::newRow("enter in the student chooser") << "BuscaAlum" << "pe⏎" << juan << "REZ Juan   |   1AS" << false << QStringList{juan} << -1;
        QTest::newRow("enter in the certificates keeps the list") << "Constancias" << "pe⏎" << juan << "REZ Juan   |   1AS" << true << QStringList{juan} << -1;
        QTest::newRow("a whole name typed") << "Constancias" << juan.toLower() + "⏎" << juan << "" << true << QStringList{juan} << -1;
        // Esc: never the window's; six hosts drop the list down, two close it.
        QTest::newRow("esc drops the list down") << "seis" << "p⏎⎋" << juan << "EREZ Juan   |   1AS" << true << QStringList{juan} << -1;
        QTest::newRow("esc closes the student chooser's list") << "BuscaAlum" << "p⎋" << juan << "EREZ Juan   |   1AS" << false << nada << -1;
        QTest::newRow("esc closes the certificates' list") << "Constancias" << "p⎋" << juan << "EREZ Juan   |   1AS" << false << nada << -1;
        // The arrows choose the entry.
        QTest::newRow("down chooses the next entry") << "seis" << "pe↓" << ana << "" << true << nada << 1;
        QTest::newRow("up chooses the one before") << "seis" << "pe↓↑" << juan << "" << true << nada << 0;
        QTest::newRow("down on an empty box chooses the first") << "BuscaAlum" << "↓" << juan << "" << false << nada << 0;
        QTest::newRow("alt and down drop the list down") << "BuscaAlum" << "p⏎⇓" << juan << "EREZ Juan   |   1AS" << true << QStringList{juan} << -1;
    }

    void teclado()
    {
        QFETCH(QString, variante);
        QFETCH(QString, secuencia);
        QFETCH(QString, texto);
        QFETCH(QString, seleccion);
        QFETCH(bool, desplegada);
        QFETCH(QStringList, buscados);
        QFETCH(int, elegida);

        for (const bool conTab : {false, true}) {
            Ventana v(variante);
            QSignalSpy buscar(v.combo, &ComboAutocompletar::buscar);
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
            QStringList pedidos;
            for (const QList<QVariant>& senal : buscar)
                pedidos << senal.at(0).toString();
            QCOMPARE(pedidos, buscados);
            QCOMPARE(elegidas.isEmpty() ? -1 : elegidas.last().at(0).toInt(), elegida);
            QVERIFY(v.dialogo.isVisible());
            QCOMPARE(v.dialogo.result(), int(QDialog::Rejected));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.combo));
        }
    }

    void escConLaListaCerrada_data()
    {
        QTest::addColumn<QString>("variante");
        QTest::newRow("student chooser") << "BuscaAlum";
        QTest::newRow("certificates") << "Constancias";
    }

    // Where Esc closes the list, the next Esc is the window's: it closes.
    void escConLaListaCerrada()
    {
        QFETCH(QString, variante);
        Ventana v(variante);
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
        Ventana v(QStringLiteral("seis"));
        enfocar(v.combo);
        teclear(QStringLiteral("perez a"));
        QVERIFY(v.combo->listaDesplegada());
        QCOMPARE(v.combo->lista()->currentIndex().row(), 1);
        pulsar(Qt::Key_Tab);
        QVERIFY(!v.combo->listaDesplegada());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.aceptar));
    }

    // Two entries with one text stay two rows: the arrow keys and the mouse
    // choose each by its own key.
    void entradasIguales()
    {
        Ventana v(QStringLiteral("seis"));
        v.combo->llenar({QStringLiteral("PEREZ Juan   |   1AS"), QStringLiteral("PEREZ Juan   |   1AS")}, {101, 102});
        QSignalSpy elegida(v.combo, &ComboAutocompletar::elegida);
        enfocar(v.combo);
        teclear(QStringLiteral("pe"));
        QCOMPARE(v.combo->itemData(v.combo->entradaDelTexto()).toInt(), 101);
        pulsar(Qt::Key_Down);
        QCOMPARE(elegida.size(), 1);
        QCOMPARE(v.combo->itemData(v.combo->entradaDelTexto()).toInt(), 102);
        QTest::mouseClick(v.combo->lista()->viewport(), Qt::LeftButton, {},
                          v.combo->lista()->visualRect(v.combo->lista()->model()->index(0, 0)).center());
        QCOMPARE(v.combo->itemData(v.combo->entradaDelTexto()).toInt(), 101);
        QVERIFY(!v.combo->listaDesplegada());
    }
};

KOLMO_TEST_MAIN(PruebasAutocompletar)
#include "tst_autocompletar.moc"
