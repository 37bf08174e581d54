/*
 * Tests a list-and-edit screen built on ListaPanel against a table of its own, "cosas". Cosas
 * binds three controls to columns through armar, sets the list view beside the panel column, and
 * fills the list. Each test starts a fresh AppTemporal and seeds rows through Module1::BaseDatos.
 * It then drives the screen through PantallaLista with button clicks and checks the messages app
 * recorded and the rows filasTabla reads back. The cases cover the list's layout, a ListaReporte
 * filled from a Recordset, the required-field checks, adding, modifying and deleting, an edit made
 * meanwhile from a second connection, and a binding to an undeclared column.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Esquema.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/ListaPanel.h"
#include "common/pantallas/ListaReporte.h"
#include "common/datos/Recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// A small table of its own: a name and a code, besides the key.
const Esquema::Registro tablaPrueba(99, Base::Principal, [] {
    // id is the counter key. activa is a yes/no column, which the tests expect the list to show as
    // "Verdadero" or "Falso" and filasTabla to read back as "1" or "0".
    return QList<Tabla>{{QStringLiteral("cosas"),
                         {{QStringLiteral("id"), Tipo::Contador},
                          {QStringLiteral("nombre"), Tipo::Texto},
                          {QStringLiteral("codigo"), Tipo::Texto},
                          {QStringLiteral("activa"), Tipo::SiNo}}}};
});

// The tests match messages against these texts ("Agregada", "Modificada", "¿Borrar?"), and
// verificaEnOrden expects "Cosas" as every message's title.
const ListaPanel::Textos TextosCosas{QStringLiteral("Cosas"),
                                QStringLiteral("Agregada"),
                                QStringLiteral("Modificada"),
                                QStringLiteral("Nada que modificar"),
                                QStringLiteral("Ya no está"),
                                QStringLiteral("Se borró mientras tanto"),
                                {QStringLiteral("Nada que borrar"), QStringLiteral("Elija una"),
                                 QStringLiteral("¿Borrar?"), QStringLiteral("Atención..."), QStringLiteral("Borrada")}};

// Object names the helpers find controls by: "Panel" for PantallaLista, and the buttons the tests
// click ("Nueva", "Modificar", "Eliminar", "Guardar").
const ListaPanel::Nombres NombresCosas{QStringLiteral("Panel"), QStringLiteral("Id"), QStringLiteral("Cancelar"),
                                  QStringLiteral("Guardar"), {QStringLiteral("Nueva"), QStringLiteral("Nueva")},
                                  {QStringLiteral("Modificar"), QStringLiteral("Modificar")},
                                  {QStringLiteral("Eliminar"), QStringLiteral("Eliminar")}, QStringLiteral("Cerrar")};

// A concrete panel over "cosas". columnaNombre lets columnaQueNoExiste bind the name box to a
// column the table lacks, so that armar throws from inside the constructor.
class Cosas : public ListaPanel {
public:
    explicit Cosas(const QString& columnaNombre = QStringLiteral("nombre"))
        : ListaPanel(QStringLiteral("Cosas"), QStringLiteral("cosas"), NombresCosas, TextosCosas)
    {
        // The object names "Nombre" and "Codigo" are the ones PantallaLista fills and reads, in
        // that order; "Activa" is looked up by control<QCheckBox>.
        auto* nombre = Controles::caja(panel(), QStringLiteral("Nombre"));
        auto* codigo = Controles::combo(panel(), QStringLiteral("Codigo"), {QStringLiteral("A"), QStringLiteral("B")});
        auto* activa = new QCheckBox(panel());
        activa->setObjectName(QStringLiteral("Activa"));
        // Held here until armar takes it: with a column the table lacks, armar throws first.
        auto cajas = std::make_unique<QFormLayout>();
        cajas->addRow(QStringLiteral("Nombre"), nombre);
        cajas->addRow(QStringLiteral("Código"), codigo);
        cajas->addRow(QStringLiteral("Activa"), activa);
        // Checked name first, shown second; the code is shown first.
        armar(QStringLiteral("Lista"),
              {Enlace(columnaNombre, nombre).requerido(QStringLiteral("Falta el nombre")).enLista(1, QStringLiteral("Nombre")),
               Enlace(QStringLiteral("codigo"), codigo).requerido(QStringLiteral("Falta el código")).enLista(0, QStringLiteral("Cód.")),
               Enlace(QStringLiteral("activa"), activa).enLista(2, QStringLiteral("Activa"))},
              cajas.get());
        // Released only once armar has returned and the form is in use; if armar throws, the
        // unique_ptr still deletes the layout.
        cajas.release();
        // The root layout, parented to the panel, puts the list view and the edit column side by
        // side.
        auto* raiz = new QHBoxLayout(this);
        raiz->addWidget(vista());
        raiz->addWidget(columna());
        // Filled last, so the list already has the columns the bindings declared.
        llenarLista();
    }
};

// Order of the columns cosas() reads back, which every expected row follows: name, code, flag as
// "0"/"1".
const QStringList Columnas{"nombre", "codigo", "activa"};

QList<QStringList> cosas()
{
    return filasTabla(QStringLiteral("cosas"), Columnas);
}

PantallaLista abrir()
{
    // Shown before testing, so that the focus checks in verificaEnOrden have a visible window.
    // PantallaLista gets the list "Lista", the panel "Panel" and the two boxes llenar and valores
    // work on.
    auto* w = new Cosas;
    w->show();
    return PantallaLista(w, QStringLiteral("Lista"), QStringLiteral("Panel"), {"Nombre", "Codigo"});
}

}

class PruebasListaPanel : public QObject {
    Q_OBJECT

private slots:
    // The list shows the bound columns in their places, flags as words, and
    // keeps each row's key (64 bits wide) as item data.
    void cargaLaLista()
    {
        // Each test needs its own AppTemporal, which records messages and supplies queued answers.
        AppTemporal app;
        // The key is above the 32-bit range, so the row checks below prove that it survives intact
        // both as shown text and through ListaReporte::id.
        Module1::BaseDatos.exec(QStringLiteral("INSERT INTO cosas (id, nombre, codigo, activa) VALUES (?, ?, ?, ?)"),
                                {Q_INT64_C(5000000000), QStringLiteral("Tiza"), QStringLiteral("B"), true});
        const PantallaLista p = abrir();
        QTreeWidget* l = p.lista();
        // The first column has no text; filasDelRegistro shows that it carries the row's icon.
        QCOMPARE(filaLista(l->headerItem()), QStringList({"", "id", "Cód.", "Nombre", "Activa"}));
        QCOMPARE(filaLista(l->topLevelItem(0)), QStringList({"", "5000000000", "B", "Tiza", "Verdadero"}));
        QCOMPARE(ListaReporte::id(l->topLevelItem(0)), Q_INT64_C(5000000000));

        // The first row is current after filling (see filasDelRegistro), so "Modificar" loads
        // Tiza.
        clic(p.pantalla(), QStringLiteral("Modificar"));
        QCOMPARE(p.valores(), QStringList({"Tiza", "B"}));
        QVERIFY(control<QCheckBox>(p.pantalla(), QStringLiteral("Activa"))->isChecked());
        p.llenar({"Tiza blanca", "A"});
        clic(p.pantalla(), QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes(), QStringList{"Modificada"});
        // The flag stays "1" because the check box loaded as checked and was left alone.
        QCOMPARE(cosas(), QList<QStringList>({{"Tiza blanca", "A", "1"}}));
    }

    // A filled row answers like one whose cells were all set: texts, flags
    // as words, a null as an empty cell, values, alignments, picture and
    // column count; a cell set afterwards shows over the record's value, and
    // a refill starts again from the records.
    void filasDelRegistro()
    {
        AppTemporal app;
        // Row 7 carries a NULL code and a false flag, to test how empty and false cells are shown.
        Module1::BaseDatos.exec(QStringLiteral("INSERT INTO cosas (id, nombre, codigo, activa) VALUES "
                                               "(7, 'Tiza', NULL, 0), (8, 'Borrador', 'A', 1)"));
        // Each column gives a title, a width, an alignment and a field; the trailing true on
        // "activa" goes with its values being shown as Falso/Verdadero.
        ListaReporte lista(QStringLiteral("Prueba"),
                           {{QStringLiteral("Id"), 30, Qt::AlignLeft, QStringLiteral("id")},
                            {QStringLiteral("Nombre"), 120, Qt::AlignLeft, QStringLiteral("nombre")},
                            {QStringLiteral("Cód."), 40, Qt::AlignCenter, QStringLiteral("codigo")},
                            {QStringLiteral("Activa"), 60, Qt::AlignRight, QStringLiteral("activa"), true}});
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(QStringLiteral("select id, nombre, codigo, activa from cosas order by id"));
        lista.llenar(rs);
        QCOMPARE(lista.topLevelItemCount(), 2);
        QTreeWidgetItem* fila = lista.topLevelItem(0);
        // Filling makes the first row current.
        QCOMPARE(lista.currentItem(), fila);
        QCOMPARE(filaLista(fila), QStringList({"", "7", "Tiza", "", "Falso"}));
        QCOMPARE(filaLista(lista.topLevelItem(1)), QStringList({"", "8", "Borrador", "A", "Verdadero"}));
        QCOMPARE(ListaReporte::id(fila), Q_INT64_C(7));
        QCOMPARE(lista.valor(fila, QStringLiteral("nombre")), QVariant(QStringLiteral("Tiza")));
        QVERIFY(lista.valor(fila, QStringLiteral("codigo")).isNull());
        QCOMPARE(lista.valor(fila, QStringLiteral("activa")).toLongLong(), Q_INT64_C(0));
        // Cell indexes are shifted by the blank first column: 2 is Nombre (left), 3 is Cód.
        // (center) and 4 is Activa (right), each with vertical centering added.
        QCOMPARE(fila->textAlignment(2), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(fila->textAlignment(3), int(Qt::AlignCenter | Qt::AlignVCenter));
        QCOMPARE(fila->textAlignment(4), int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!fila->icon(0).isNull());
        // Row 1, column 2 of the model is row 8's name, so the model answers like the items.
        QCOMPARE(lista.model()->data(lista.model()->index(1, 2)), QVariant(QStringLiteral("Borrador")));

        fila->setText(2, QStringLiteral("Tiza blanca"));
        // valor follows what is set under Qt::UserRole in a column, whereas the shown text set in
        // column 2 leaves nombre's value at "Tiza".
        fila->setData(3, Qt::UserRole, QStringLiteral("B"));
        QCOMPARE(fila->text(2), QStringLiteral("Tiza blanca"));
        QCOMPARE(lista.model()->data(lista.model()->index(0, 2)), QVariant(QStringLiteral("Tiza blanca")));
        QCOMPARE(lista.valor(fila, QStringLiteral("codigo")), QVariant(QStringLiteral("B")));
        QCOMPARE(lista.valor(fila, QStringLiteral("nombre")), QVariant(QStringLiteral("Tiza")));

        // Filled again in reverse order, row 7 moves to second place and its code is null again,
        // so the "B" set above is not carried over.
        rs.openQuery(QStringLiteral("select id, nombre, codigo, activa from cosas order by id desc"));
        lista.llenar(rs);
        QCOMPARE(filaLista(lista.topLevelItem(1)), QStringList({"", "7", "Tiza", "", "Falso"}));
        QVERIFY(lista.valor(lista.topLevelItem(1), QStringLiteral("codigo")).isNull());
    }

    void verificaEnOrden_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // With nothing filled in, both checks would fail, but only the name's message shows
        // because the name is checked first.
        QTest::newRow("nada") << QStringList{} << "Falta el nombre" << "Nombre";
        QTest::newRow("sin nombre") << QStringList{"", "A"} << "Falta el nombre" << "Nombre";
        QTest::newRow("sin código") << QStringList{"Tiza", ""} << "Falta el código" << "Codigo";
    }

    void verificaEnOrden()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        const PantallaLista p = abrir();
        clic(p.pantalla(), QStringLiteral("Nueva"));
        p.llenar(valores);
        clic(p.pantalla(), QStringLiteral("Guardar"));
        // Exactly one message: the check stops at the first failure.
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Cosas"));
        QCOMPARE(p.pantalla()->focusWidget(), control(p.pantalla(), foco));
        // A refusal keeps the panel open and writes nothing.
        QVERIFY(p.enPanel());
        QVERIFY(cosas().isEmpty());
    }

    void agregaModificaYBorra()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        for (const QStringList& fila : {QStringList{"Tiza", "A"}, QStringList{"Borrador", "B"}}) {
            clic(p.pantalla(), QStringLiteral("Nueva"));
            p.llenar(fila);
            clic(p.pantalla(), QStringLiteral("Guardar"));
        }
        QCOMPARE(app.textosMensajes(), QStringList({"Agregada", "Agregada"}));
        // Both flags read "0" because the check box was never ticked.
        QCOMPARE(cosas(), QList<QStringList>({{"Tiza", "A", "0"}, {"Borrador", "B", "0"}}));
        QCOMPARE(p.lista()->topLevelItemCount(), 2);

        // The second row, chosen in the list, is the one rewritten.
        p.lista()->setCurrentItem(p.lista()->topLevelItem(1));
        clic(p.pantalla(), QStringLiteral("Modificar"));
        QCOMPARE(p.valores(), QStringList({"Borrador", "B"}));
        p.llenar({"Borrador de fieltro", "B"});
        clic(p.pantalla(), QStringLiteral("Guardar"));
        QCOMPARE(cosas(), QList<QStringList>({{"Tiza", "A", "0"}, {"Borrador de fieltro", "B", "0"}}));

        p.lista()->setCurrentItem(p.lista()->topLevelItem(0));
        // Cleared so that first() is the delete confirmation; the Yes queued next answers it.
        app.mensajes.clear();
        app.respuestas << QMessageBox::Yes;
        clic(p.pantalla(), QStringLiteral("Eliminar"));
        // The question, a blank line, then the chosen row's code: Tiza's "A".
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("¿Borrar?\n\nA"));
        QCOMPARE(cosas(), QList<QStringList>({{"Borrador de fieltro", "B", "0"}}));
        QCOMPARE(p.lista()->topLevelItemCount(), 1);
    }

    // Another PC rewrote the row between "Modificar" and the save: a field
    // this one left alone keeps the other's value; the same field is named,
    // nothing is written, and a second save replaces it knowingly.
    void otraTerminal_data()
    {
        QTest::addColumn<QString>("otra");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<QStringList>("guardada");
        QTest::addColumn<QStringList>("trasInsistir");
        // This screen changed only the name and the other terminal changed only the code and flag.
        // The save keeps both sides' changes, even the code "B" that this screen still showed as
        // "A", and closes the panel.
        QTest::newRow("otro campo") << "update cosas set activa = 1, codigo = 'B'" << QStringList{"Modificada"}
                                    << QStringList{"Tiza blanca", "B", "1"} << QStringList{};
        // Both sides changed nombre, so nothing is written, the row keeps the other terminal's
        // values, and the message names the row by its code "A". Saving again writes "Tiza blanca"
        // but keeps the other's activa = 1.
        QTest::newRow("el mismo campo")
            << "update cosas set nombre = 'Tiza roja', activa = 1"
            << QStringList{"No se ha guardado ningún cambio: otra terminal modificó estos datos después de que se "
                           "cargaron en esta:\n"
                           "A - Nombre: la otra terminal guardó \"Tiza roja\"; en esta figura \"Tiza blanca\".\n"
                           "Si guarda de nuevo, los valores de esta terminal reemplazarán a los de la otra; si "
                           "cancela, vuelva a seleccionarlo para ver los de la otra."}
            << QStringList{"Tiza roja", "A", "1"} << QStringList{"Tiza blanca", "A", "1"};
    }
    void otraTerminal()
    {
        QFETCH(QString, otra);
        QFETCH(QStringList, mensajes);
        QFETCH(QStringList, guardada);
        QFETCH(QStringList, trasInsistir);
        AppTemporal app;
        agregarFila(QStringLiteral("cosas"), Columnas, {"Tiza", "A", false});
        const PantallaLista p = abrir();
        clic(p.pantalla(), QStringLiteral("Modificar"));
        {
            // A second connection to the same database file, closed at the end of its scope before
            // this screen saves.
            Database otraTerminal;
            QVERIFY(otraTerminal.open(Module1::BaseDatos.path()));
            otraTerminal.exec(otra);
        }
        p.llenar({"Tiza blanca", "A"});
        clic(p.pantalla(), QStringLiteral("Guardar"));
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(cosas(), QList<QStringList>{guardada});
        // The panel stays open only in the case that is refused and expects a second save.
        QCOMPARE(p.enPanel(), !trasInsistir.isEmpty());
        if (trasInsistir.isEmpty())
            return;
        clic(p.pantalla(), QStringLiteral("Guardar"));
        QCOMPARE(cosas(), QList<QStringList>{trasInsistir});
        QVERIFY(!p.enPanel());
    }

    // A binding to a column the table does not declare fails where it is written.
    void columnaQueNoExiste()
    {
        AppTemporal app;
        // "nombres" is not a column of "cosas", so constructing the panel throws DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, Cosas(QStringLiteral("nombres")));
    }
};

KOLMO_TEST_MAIN(PruebasListaPanel)
#include "tst_listapanel.moc"
