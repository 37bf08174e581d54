#include "support/Fixture.h"

#include "common/pantallas/ComboAutocompletar.h"

#include <QLineEdit>
#include <QKeyEvent>
#include <QListView>
#include <QSignalSpy>
#include <QTest>

// The type-ahead chooser driven by keys, as every host gets it.
class PruebasAutocompletar : public QObject {
    Q_OBJECT

    struct Combo {
        QWidget ventana;
        ComboAutocompletar* combo;
        Combo() : combo(new ComboAutocompletar(QStringLiteral("Ausente"), &ventana))
        {
            ventana.setObjectName(QStringLiteral("Ventana"));
            combo->llenar({QStringLiteral("PEREZ Juan   |   1AS"), QStringLiteral("PEREZ Ana   |   2AS"),
                           QStringLiteral("ÑANDÚ María   |   1AS"), QStringLiteral("D'ANGELO Luis   |   3BS")},
                          {101, 102, 201, 301});
            ventana.show();
            combo->lineEdit()->setFocus();
        }
        QLineEdit* caja() const { return combo->lineEdit(); }
    };

    // A letter the test keyboard does not have, as a key that carries it.
    static void escribirLetra(QWidget* caja, QChar letra)
    {
        QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letra));
        QApplication::sendEvent(caja, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letra));
        QApplication::sendEvent(caja, &soltada);
    }

    // A key sequence: letters are typed, "<" is Backspace, ">" is Delete,
    // "{" moves the caret one left.
    static void teclear(QLineEdit* caja, const QString& teclas)
    {
        for (const QChar c : teclas) {
            if (c == QLatin1Char('<'))
                QTest::keyClick(caja, Qt::Key_Backspace);
            else if (c == QLatin1Char('>'))
                QTest::keyClick(caja, Qt::Key_Delete);
            else if (c == QLatin1Char('{'))
                QTest::keyClick(caja, Qt::Key_Left);
            else if (c.unicode() < 128)
                QTest::keyClicks(caja, QString(c));
            else
                escribirLetra(caja, c);
        }
    }

private slots:
    void teclas_data()
    {
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("seleccion");

        QTest::newRow("completes in the entry's case") << "pe" << "PEREZ Juan   |   1AS" << "REZ Juan   |   1AS";
        QTest::newRow("next letter overwrites the rest") << "perez a" << "PEREZ Ana   |   2AS" << "na   |   2AS";
        QTest::newRow("ñ and accents") << "ñ" << "ÑANDÚ María   |   1AS" << "ANDÚ María   |   1AS";
        QTest::newRow("apostrophe") << "d'a" << "D'ANGELO Luis   |   3BS" << "NGELO Luis   |   3BS";
        QTest::newRow("no entry begins so") << "zz" << "zz" << "";
        QTest::newRow("backspace removes the completed rest") << "pe<" << "PE" << "";
        QTest::newRow("second backspace one letter more") << "pe<<" << "P" << "";
        QTest::newRow("typing after backspace completes again") << "pe<r" << "PEREZ Juan   |   1AS"
                                                                << "EZ Juan   |   1AS";
        QTest::newRow("backspace on empty text keeps completing") << "<p" << "PEREZ Juan   |   1AS"
                                                                  << "EREZ Juan   |   1AS";
        QTest::newRow("delete at the end skips one completion") << "pe<>r" << "PEr" << "";
        QTest::newRow("and only one") << "pe<>re" << "PEREZ Juan   |   1AS" << "Z Juan   |   1AS";
        QTest::newRow("caret in the middle selects from it") << "pr{e" << "PEREZ Juan   |   1AS"
                                                            << "REZ Juan   |   1AS";
    }

    void teclas()
    {
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QFETCH(QString, seleccion);
        Combo c;
        teclear(c.caja(), teclas);
        QCOMPARE(c.caja()->text(), texto);
        QCOMPARE(c.caja()->selectedText(), seleccion);
        if (!seleccion.isEmpty())
            QCOMPARE(c.caja()->cursorPosition(), texto.size() - seleccion.size());
    }

    // Typing drops the list down beside the text, which keeps the keyboard;
    // Enter closes it and hands over the whole text, even a mere prefix.
    void listaYEnter()
    {
        Combo c;
        QSignalSpy buscar(c.combo, &ComboAutocompletar::buscar);
        QTest::keyClicks(c.caja(), QStringLiteral("pe"));
        QVERIFY(c.combo->listaDesplegada());
        QCOMPARE(c.combo->lista()->currentIndex().row(), 0);
        QTest::keyClick(c.caja(), Qt::Key_Backspace);
        QTest::keyClick(c.caja(), Qt::Key_Return);
        QVERIFY(!c.combo->listaDesplegada());
        QCOMPARE(buscar.size(), 1);
        QCOMPARE(buscar.at(0).at(0).toString(), QStringLiteral("PE"));
        QCOMPARE(c.combo->entradaDelTexto(), -1);
    }

    void esc_data()
    {
        QTest::addColumn<bool>("cierra");
        QTest::newRow("six hosts drop it down") << false;
        QTest::newRow("two hosts close it") << true;
    }

    void esc()
    {
        QFETCH(bool, cierra);
        Combo c;
        if (cierra)
            c.combo->fijarEsc(ComboAutocompletar::Esc::Cierra);
        QTest::keyClicks(c.caja(), QStringLiteral("p"));
        c.combo->hidePopup();
        if (cierra)
            c.combo->showPopup();
        QTest::keyClick(c.caja(), Qt::Key_Escape);
        QCOMPARE(c.combo->listaDesplegada(), !cierra);
        QVERIFY(c.ventana.isVisible());
    }

    void enterSinCerrar()
    {
        Combo c;
        c.combo->fijarCierraConEnter(false);
        QTest::keyClicks(c.caja(), QStringLiteral("p"));
        QTest::keyClick(c.caja(), Qt::Key_Return);
        QVERIFY(c.combo->listaDesplegada());
    }

    // Two entries with one text stay two rows: the arrow keys and the mouse
    // choose each by its own key.
    void entradasIguales()
    {
        Combo c;
        c.combo->llenar({QStringLiteral("PEREZ Juan   |   1AS"), QStringLiteral("PEREZ Juan   |   1AS")}, {101, 102});
        QSignalSpy elegida(c.combo, &ComboAutocompletar::elegida);
        QTest::keyClicks(c.caja(), QStringLiteral("pe"));
        QCOMPARE(c.combo->itemData(c.combo->entradaDelTexto()).toInt(), 101);
        QTest::keyClick(c.caja(), Qt::Key_Down);
        QCOMPARE(elegida.size(), 1);
        QCOMPARE(c.combo->itemData(c.combo->entradaDelTexto()).toInt(), 102);
        QTest::mouseClick(c.combo->lista()->viewport(), Qt::LeftButton, {},
                          c.combo->lista()->visualRect(c.combo->lista()->model()->index(0, 0)).center());
        QCOMPARE(c.combo->itemData(c.combo->entradaDelTexto()).toInt(), 101);
        QVERIFY(!c.combo->listaDesplegada());
    }
};

KOLMO_TEST_MAIN(PruebasAutocompletar)
#include "tst_autocompletar.moc"
