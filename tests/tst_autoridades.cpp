/*
 * Qt Test cases that drive the authorities screen through its widgets and check three things: what
 * it writes to the autoridades table, the messages it raises, and where it leaves focus. Each test
 * first creates an AppTemporal, whose mensajes record every message shown and whose respuestas
 * queue the answers to questions. Each test then opens the screen through abrir, which wraps it in
 * a PantallaLista naming its list, its edit panel and the five editable controls. The namespace
 * helpers read and seed the table with the same five columns in the same order, so filled,
 * displayed and stored values line up position by position.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "institucion/Autoridades.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Title every information and error message of this screen is expected to carry.
const QString Titulo = QStringLiteral("Mensaje del Sistema");
// Same order as the controls handed to PantallaLista in abrir, so a row from autoridades()
// compares directly with p.valores() or with the list given to p.llenar.
const QStringList Columnas{"nombreyape", "sexo", "cargo", "extconstancias", "exttitulos"};

Database& db()
{
    return Module1::BaseDatos;
}

QList<QStringList> autoridades()
{
    // Every stored authority as a list of strings in Columnas order, used to assert exactly what
    // reached the database.
    return filasTabla(QStringLiteral("autoridades"), Columnas);
}

void agregarAutoridad(const QStringList& valores)
{
    // agregarFila takes variants, so each string is wrapped before the row is inserted.
    QVariantList v;
    for (const QString& s : valores)
        v << s;
    agregarFila(QStringLiteral("autoridades"), Columnas, v);
}

}

class PruebasAutoridades : public QObject {
    Q_OBJECT

    PantallaLista abrir()
    {
        // Shown before wrapping, because the tests click and type into it and check which child
        // holds focus.
        auto* w = new Autoridades;
        w->show();
        // The five control names must stay in Columnas order; llenar and valores map them to table
        // columns by position.
        return PantallaLista(w, QStringLiteral("ListAutorid"), QStringLiteral("PanelAutoridad"),
                             {"TextNomSecc", "Combo1", "Combo2", "TextModal2", "TextModal3"});
    }

private slots:
    // Each row fills the panel after Nueva and presses Agregar. It expects exactly one message and
    // focus on the control that failed. Together the rows fix the order of the checks: name, then
    // sex, then post, then the two extensions.
    void validaciones_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin nombre") << QStringList{"", "Femenino", "Director", "x", "y"}
                                    << "Debe colocar un Nombre" << "TextNomSecc";
        QTest::newRow("sin sexo") << QStringList{"Ana Paz", "", "Director", "x", ""}
                                  << "Debe colocar el sexo de la Autoridad" << "Combo1";
        QTest::newRow("sin cargo") << QStringList{"Ana Paz", "Femenino", "", "", "y"}
                                   << "Debe colocar la función que desempeña" << "Combo2";
        // Only when both extension fields are blank is the row refused, and focus goes to the
        // constancias field.
        QTest::newRow("sin extensiones")
            << QStringList{"Ana Paz", "Femenino", "Directora", "", ""}
            << "Debe colocar al menos una de las extensiones de constancia o título(certificado)" << "TextModal2";
        // With no values the panel keeps what Nueva put there, a prefilled constancias extension,
        // and the missing name is still the first thing reported.
        QTest::newRow("primero el nombre") << QStringList{} << "Debe colocar un Nombre" << "TextNomSecc";
    }

    void validaciones()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        clic(w, QStringLiteral("BtonNuevaSecc"));
        p.llenar(valores);
        clic(w, QStringLiteral("BtonAgregar"));
        // A single message: validation stops at the first missing field.
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, Titulo);
        QCOMPARE(app.mensajes.first().icono, QMessageBox::Information);
        // Focus is moved onto the offending control so the user can type straight into it.
        QCOMPARE(w->focusWidget(), control(w, foco));
        // A refused save leaves the edit panel open and writes nothing.
        QVERIFY(p.enPanel());
        QVERIFY(autoridades().isEmpty());
    }

    void estadoInicial()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        // The screen opens on its list, not on the panel.
        QVERIFY(!p.enPanel());
        // Only the constancias extension starts filled; the other four fields are empty.
        QCOMPARE(p.valores(), QStringList({"", "", "", "Secretaria del Nivel Secundario", ""}));
        QCOMPARE(control<QPushButton>(w, QStringLiteral("BtonAgregar"))->text(), QStringLiteral("Agregar"));
        const auto items = [](QComboBox* c) {
            QStringList textos;
            for (int i = 0; i < c->count(); ++i)
                textos << c->itemText(i);
            return textos;
        };
        QCOMPARE(items(control<QComboBox>(w, QStringLiteral("Combo1"))), QStringList({"Femenino", "Masculino"}));
        QCOMPARE(items(control<QComboBox>(w, QStringLiteral("Combo2"))),
                 QStringList({"Director", "Directora", "Vicedirector", "Vicedirectora", "Secretario", "Secretaria",
                              "Preceptora", "Representante Legal", "Preceptor"}));
        clic(w, QStringLiteral("BtonNuevaSecc"));
        // Sixty characters typed, fifty kept: the name field is limited to 50 characters.
        escribir(w, QStringLiteral("TextNomSecc"), QString(60, QLatin1Char('x')));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextNomSecc"))->text(), QString(50, QLatin1Char('x')));
    }

    void columnasDeLaLista()
    {
        AppTemporal app;
        // Four values only; the titles extension is expected to show as empty in the list.
        agregarAutoridad({"Ana Paz", "Femenino", "Directora", "Directora del Nivel"});
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        QTreeWidget* l = p.lista();
        // The list shows a blank leading column and an id column ahead of the five table columns,
        // so cargo sits at column 4.
        QCOMPARE(filaLista(l->headerItem()),
                 QStringList({"", "id", "Apellido y Nombre", "Sexo", "Cargo/Función", "Extensión para constancias",
                              "Extensión para Titulos"}));
        // The first inserted row gets id 1.
        QCOMPARE(filaLista(l->topLevelItem(0)),
                 QStringList({"", "1", "Ana Paz", "Femenino", "Directora", "Directora del Nivel", ""}));
        // The id column is kept for the screen's own use but hidden from the user.
        QVERIFY(l->isColumnHidden(1));
        // Opening selects the first row, so Modificar and Eliminar act on it without a click.
        QCOMPARE(l->selectedItems(), QList<QTreeWidgetItem*>{l->topLevelItem(0)});
    }

    void altaModificacionYBaja()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        // The certificate line starts filled; a post typed by hand is kept.
        clic(w, QStringLiteral("BtonNuevaSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Ana Paz"));
        escribir(w, QStringLiteral("Combo1"), QStringLiteral("Femenino"));
        // Rectora is not among the combo's items; the text is stored as typed.
        escribir(w, QStringLiteral("Combo2"), QStringLiteral("Rectora"));
        clic(w, QStringLiteral("BtonAgregar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Agregado el Registro con éxito"});
        QCOMPARE(app.mensajes.first().titulo, Titulo);
        QVERIFY(!p.enPanel());
        // The prefilled constancias extension is saved along with what was typed.
        const QStringList ana{"Ana Paz", "Femenino", "Rectora", "Secretaria del Nivel Secundario", ""};
        QCOMPARE(autoridades(), QList<QStringList>{ana});
        // Column 4 of the list is the post, after blank, id, name and sex.
        QCOMPARE(p.lista()->topLevelItem(0)->text(4), QStringLiteral("Rectora"));

        // Only the title line is enough.
        clic(w, QStringLiteral("BtonModifSecc"));
        QCOMPARE(p.valores(), ana);
        QCOMPARE(control<QPushButton>(w, QStringLiteral("BtonAgregar"))->text(), QStringLiteral("Modificar"));
        // The trailing space in the name is kept; the delete confirmation below shows it
        // untrimmed.
        const QStringList luis{"Luis Gil ", "Masculino", "Director", "", "Director de la Escuela"};
        p.llenar(luis);
        clic(w, QStringLiteral("BtonAgregar"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha Modificado el Registro con éxito"));
        QCOMPARE(autoridades(), QList<QStringList>{luis});

        // "Nueva" keeps the last values: saving adds a second, equal authority.
        clic(w, QStringLiteral("BtonNuevaSecc"));
        QCOMPARE(p.valores(), luis);
        clic(w, QStringLiteral("BtonAgregar"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha Agregado el Registro con éxito"));
        QCOMPARE(autoridades(), QList<QStringList>({luis, luis}));
        // After adding from Modificar mode the button's label is not put back to Agregar.
        QCOMPARE(control<QPushButton>(w, QStringLiteral("BtonAgregar"))->text(), QStringLiteral("Modificar"));

        // Cancel writes nothing.
        clic(w, QStringLiteral("BtonModifSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Otro"));
        clic(w, QStringLiteral("btonCancela"));
        QVERIFY(!p.enPanel());
        QCOMPARE(autoridades(), QList<QStringList>({luis, luis}));

        app.mensajes.clear();
        // Answers are used in order: the first delete is declined, the second confirmed.
        app.respuestas << QMessageBox::No << QMessageBox::Yes;
        clic(w, QStringLiteral("BtonElimSecc"));
        // A No leaves both rows in place.
        QCOMPARE(autoridades().size(), 2);
        clic(w, QStringLiteral("BtonElimSecc"));
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?\n\nLuis Gil "));
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("El Registro se ha eliminado"));
        QCOMPARE(autoridades().size(), 1);
        QCOMPARE(p.lista()->topLevelItemCount(), 1);

        // The remaining row is selected explicitly before the last delete.
        p.lista()->setCurrentItem(p.lista()->topLevelItem(0));
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("BtonElimSecc"));
        QVERIFY(autoridades().isEmpty());
        app.mensajes.clear();
        // With the table empty, both buttons only report that there is nothing to act on.
        clic(w, QStringLiteral("BtonModifSecc"));
        clic(w, QStringLiteral("BtonElimSecc"));
        QCOMPARE(app.textosMensajes(),
                 QStringList({"No existen secciones para modificar", "No existen Registros para eliminar"}));
        QVERIFY(!p.enPanel());
    }

    // What the user types in a combo box is stored as typed, even when it is
    // the beginning of an item of the list.
    void combosGuardanLoEscrito()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        // Key events need the window to hold the keyboard; when it cannot, the test stops with the
        // reason sinElTeclado gives.
        QVERIFY2(tomarElTeclado(w), qPrintable(sinElTeclado(w)));
        clic(w, QStringLiteral("BtonNuevaSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Eva Sosa"));
        // F is a prefix of Femenino, and Preceptor is both an item and a prefix of Preceptora. Tab
        // leaves each combo without accepting a completion.
        for (const auto& [nombre, texto] : {std::pair{"Combo1", "F"}, std::pair{"Combo2", "Preceptor"}}) {
            auto* c = control<QComboBox>(w, QLatin1String(nombre));
            QTest::keyClicks(c->lineEdit(), QLatin1String(texto));
            QTest::keyClick(c->lineEdit(), Qt::Key_Tab);
        }
        clic(w, QStringLiteral("BtonAgregar"));
        const QStringList esperada{"Eva Sosa", "F", "Preceptor", "Secretaria del Nivel Secundario", ""};
        QCOMPARE(autoridades(), QList<QStringList>{esperada});
    }

    void modificarAutoridadYaBorrada()
    {
        AppTemporal app;
        // One stored row, so opening selects it and Modificar loads it into the panel.
        agregarAutoridad({"Ana Paz", "Femenino", "Directora", "Directora"});
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        clic(w, QStringLiteral("BtonModifSecc"));
        // The row is deleted while the panel is still editing it.
        clic(w, QStringLiteral("BtonElimSecc"));
        QVERIFY(autoridades().isEmpty());
        app.mensajes.clear();
        // Saving the edit of a row that no longer exists is refused with a message instead of
        // adding it again.
        clic(w, QStringLiteral("BtonAgregar"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"La autoridad que se está modificando ya no existe; no se ha guardado."});
        QVERIFY(autoridades().isEmpty());
    }

    void errorDeLaBase()
    {
        AppTemporal app;
        // A trigger makes every insert into autoridades abort with the text disco lleno, standing
        // for any database failure.
        db().exec(QStringLiteral("CREATE TRIGGER sin_alta BEFORE INSERT ON autoridades "
                                 "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        const PantallaLista p = abrir();
        QWidget* w = p.pantalla();
        clic(w, QStringLiteral("BtonNuevaSecc"));
        p.llenar({"Ana Paz", "Femenino", "Directora", "Directora"});
        clic(w, QStringLiteral("BtonAgregar"));
        // Only the error message: no success message follows the failed insert.
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes.first().texto.contains(QStringLiteral("disco lleno")));
        // Database failures are shown with the critical icon, unlike validation messages.
        QCOMPARE(app.mensajes.first().icono, QMessageBox::Critical);
        // The panel stays open so the user keeps what was typed.
        QVERIFY(p.enPanel());
        QVERIFY(autoridades().isEmpty());
    }
};

KOLMO_TEST_MAIN(PruebasAutoridades)
#include "tst_autoridades.moc"
