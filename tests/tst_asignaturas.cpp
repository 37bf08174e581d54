/*
 * Drives the subject tab of the courses screen (Cursos): form validation, adding, renaming and its
 * propagation, and deleting. Rows are seeded straight into the materias and asignamat tables with
 * agregarFila, and the screen is handled through a PantallaLista bound to the list, the panel and
 * the four form fields. Results are read back from the tables with filasTabla. Toolbar buttons are
 * addressed by index through boton; as used here, 1 opens the panel to add, 2 loads the selected
 * subject to modify and 3 deletes. init turns on Pantallas::fijarSinEspera before every test
 * function.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/pantallas/Pantalla.h"
#include "institucion/Cursos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Columns of materias in the same order as the four fields PantallaLista fills, so one list of
// strings compares with both the form and the table.
const QStringList ColumnasMateria{"materia", "tipo", "abrevboletin", "abrevcalif"};

// Shorthand for the application's database connection held in Module1::BaseDatos.
Database& db()
{
    return Module1::BaseDatos;
}

// Inserts a materias row whose strings follow ColumnasMateria's order, and returns its new id.
// asignar and the califanual rows use that id to point at the subject.
qint64 agregarMateria(const QStringList& valores)
{
    QVariantList v;
    for (const QString& s : valores)
        v << s;
    return agregarFila(QStringLiteral("materias"), ColumnasMateria, v);
}

// A slot row of a course holding the subject with that id.
void asignar(const QString& curso, int orden, qint64 materia, const QString& nombre)
{
    // The abbreviations "X" and "Y" and the fixed teacher are filler values. renombrarPropaga
    // expects them unchanged on the slots of other subjects, and expects the teacher unchanged
    // everywhere. The subject id is stored as text.
    agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "abrevboletin", "abrevcalif", "docente",
                                              "idmateria"},
                {curso, orden, nombre, "X", "Y", "Paz", QString::number(materia)});
}

QString boton(int indice)
{
    // For example, boton(2) gives "Toolbar1(2)".
    return QStringLiteral("Toolbar1(%1)").arg(indice);
}

}

class PruebasAsignaturas : public QObject {
    Q_OBJECT

    // The courses screen on its subject tab.
    PantallaLista abrir()
    {
        // The screen is created on the heap and shown, then its tab widget is moved to index 1,
        // the subject tab, before PantallaLista looks up the widgets.
        auto* w = new Cursos;
        w->show();
        control<QTabWidget>(w, QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        return PantallaLista(w, QStringLiteral("ListAsignat"), QStringLiteral("Frame4"),
                             {"NomAsignat", "ComboTipoAsig", "AbrevAsignat", "Abrev2Asig"});
    }

private slots:
    // Runs before each test function, so every test sees the same setting.
    void init() { Pantallas::fijarSinEspera(true); }

    // Rows check the fields in order, and each row stops at the first field that fails, with its
    // message and the field that must get focus. The last row passes a single blank as name and
    // abbreviation and still fails only on the grader abbreviation, so those two checks accept a
    // blank.
    void validaciones_data()
    {
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("nada") << QStringList{} << "Debe cargar el Nombre de la Asignatura" << "NomAsignat";
        QTest::newRow("sin tipo") << QStringList{"Historia"} << "Debe cargar el TIPO de Asignatura" << "ComboTipoAsig";
        QTest::newRow("sin abreviatura")
            << QStringList{"Historia", "Extraprogram."}
            << "Debe cargar una abreviatura de la Asignatura o el mismo nombre si no es extensa su escritura"
            << "AbrevAsignat";
        QTest::newRow("sin abreviatura del calificador")
            << QStringList{" ", "Programática", " "}
            << "Debe cargar el una abreviatura para el calificador de la Asignatura" << "Abrev2Asig";
    }

    void validaciones()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(1));
        // The add panel opens with empty text fields and "Programática" already chosen as the
        // type.
        QCOMPARE(p.valores(), QStringList({"", "Programática", "", ""}));
        p.llenar(valores);
        clic(p.pantalla(), QStringLiteral("BtonAgregaAsig"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(p.pantalla()->focusWidget(), control(p.pantalla(), foco));
        // A refused save keeps the panel open and writes no materias row.
        QVERIFY(p.enPanel());
        QVERIFY(filasTabla(QStringLiteral("materias"), ColumnasMateria).isEmpty());
    }

    // The name is stored exactly as typed, trailing blank and apostrophe included. The bulletin
    // abbreviation is cut to its first five characters, so "lengua" becomes "lengu", while the
    // grader abbreviation is kept whole.
    void agregar()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(1));
        QCOMPARE(control<QPushButton>(p.pantalla(), QStringLiteral("BtonAgregaAsig"))->text(), QStringLiteral("Agrega"));
        // While adding, the modify button (index 2) is disabled.
        QVERIFY(!control<QToolButton>(p.pantalla(), boton(2))->isEnabled());
        p.llenar({"Lengua d'Oc ", "Extraprogram.", "lengua", "Leng."});
        clic(p.pantalla(), QStringLiteral("BtonAgregaAsig"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha agregado la Asignatura con éxito."});
        const QStringList guardada{"Lengua d'Oc ", "Extraprogram.", "lengu", "Leng."};
        QCOMPARE(filasTabla(QStringLiteral("materias"), ColumnasMateria), QList<QStringList>{guardada});
        QVERIFY(!p.enPanel());
        // mid(2) skips the list's first two columns. What follows is the new id, 1, and the four
        // stored values.
        QCOMPARE(filaLista(p.lista()->topLevelItem(0)).mid(2),
                 QStringList({"1", "Lengua d'Oc ", "Extraprogram.", "lengu", "Leng."}));
    }

    // The new name and abbreviations reach the slots that hold the subject,
    // the name its grade rows once their table exists; nothing else changes.
    void renombrarPropaga_data()
    {
        QTest::addColumn<bool>("conCalificaciones");
        QTest::newRow("sin tabla de calificaciones") << false;
        QTest::newRow("con tabla de calificaciones") << true;
    }

    // Three slots point at Historia and one at Lengua. After the rename only Historia's slots
    // change, while Lengua's slot keeps its filler abbreviations and every teacher stays.
    void renombrarPropaga()
    {
        QFETCH(bool, conCalificaciones);
        AppTemporal app;
        const qint64 historia = agregarMateria({"Historia", "Programática", "his", "Hist."});
        const qint64 lengua = agregarMateria({"Lengua", "Programática", "LEN", "Leng."});
        for (const char* curso : {"1AS", "2AS", "3AS"})
            asignar(QLatin1String(curso), 1, historia, QStringLiteral("Historia"));
        asignar(QStringLiteral("1AS"), 2, lengua, QStringLiteral("Lengua"));
        // Without the califanual table the save must still succeed. With the table, each grade row
        // carries its subject's id, so only Historia's row is renamed.
        if (!conCalificaciones)
            db().exec(QStringLiteral("DROP TABLE califanual"));
        else
            db().exec(QStringLiteral("INSERT INTO califanual (codmateria, asignatura) VALUES (?, 'Historia'), (?, 'Lengua')"),
                      {QString::number(historia), QString::number(lengua)});
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(2));
        // The bulletin abbreviation seeded in lower case as "his" loads into the form in upper
        // case as "HIS".
        QCOMPARE(p.valores(), QStringList({"Historia", "Programática", "HIS", "Hist."}));
        p.llenar({"Historia d'Europa", "Programática", "HIE", "H.Eur."});
        clic(p.pantalla(), QStringLiteral("BtonAgregaAsig"));

        QCOMPARE(app.textosMensajes(), QStringList{"Se ha Modificado la Asignatura con éxito."});
        QCOMPARE(filasTabla(QStringLiteral("materias"), ColumnasMateria),
                 QList<QStringList>({{"Historia d'Europa", "Programática", "HIE", "H.Eur."},
                                     {"Lengua", "Programática", "LEN", "Leng."}}));
        const QStringList columnas{"cod", "asignacion", "abrevboletin", "abrevcalif", "docente"};
        QCOMPARE(filasTabla(QStringLiteral("asignamat"), columnas),
                 QList<QStringList>({{"1AS", "Historia d'Europa", "HIE", "H.Eur.", "Paz"},
                                     {"2AS", "Historia d'Europa", "HIE", "H.Eur.", "Paz"},
                                     {"3AS", "Historia d'Europa", "HIE", "H.Eur.", "Paz"},
                                     {"1AS", "Lengua", "X", "Y", "Paz"}}));
        if (conCalificaciones)
            QCOMPARE(filasTabla(QStringLiteral("califanual"), {"asignatura"}),
                     QList<QStringList>({{"Historia d'Europa"}, {"Lengua"}}));
    }

    // The save writes the subject "Modificar" loaded, not the row selected
    // by the time the button is pressed.
    void modificaLaCargada()
    {
        AppTemporal app;
        agregarMateria({"Historia", "Programática", "HIS", "Hist."});
        const qint64 lengua = agregarMateria({"Lengua", "Programática", "LEN", "Leng."});
        asignar(QStringLiteral("1AS"), 1, lengua, QStringLiteral("Lengua"));
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(2));
        // After "Modificar" has loaded Historia, the second list row (Lengua) is selected. The
        // save must still rename Historia, and Lengua's slot must keep its name.
        p.lista()->setCurrentItem(p.lista()->topLevelItem(1));
        escribir(p.pantalla(), QStringLiteral("NomAsignat"), QStringLiteral("Historia Argentina"));
        clic(p.pantalla(), QStringLiteral("BtonAgregaAsig"));
        QCOMPARE(filasTabla(QStringLiteral("materias"), {"materia"}),
                 QList<QStringList>({{"Historia Argentina"}, {"Lengua"}}));
        QCOMPARE(filasTabla(QStringLiteral("asignamat"), {"asignacion"}), QList<QStringList>{{"Lengua"}});
    }

    // A subject used by any asignamat slot is refused before any question, so only the refusal
    // shows and both subjects stay. Otherwise the question names the subject: Yes deletes it and
    // shows a confirmation, while No keeps both.
    void eliminar_data()
    {
        QTest::addColumn<bool>("asignada");
        QTest::addColumn<QMessageBox::StandardButton>("respuesta");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<int>("quedan");
        const QString pregunta = QStringLiteral("¿ESTA SEGURO DE ELIMINAR LA ASIGNATURA?\n\nLengua d'Oc");
        QTest::newRow("asignada") << true << QMessageBox::Yes
                                  << QStringList{"Existen asignaciones de esta materia a un curso, por favor quite "
                                                 "primero la asignación y luego elimine la materia"}
                                  << 2;
        QTest::newRow("si") << false << QMessageBox::Yes << QStringList{pregunta, "La Asignatura se ha eliminado"} << 1;
        QTest::newRow("no") << false << QMessageBox::No << QStringList{pregunta} << 2;
    }

    void eliminar()
    {
        QFETCH(bool, asignada);
        QFETCH(QMessageBox::StandardButton, respuesta);
        QFETCH(QStringList, mensajes);
        QFETCH(int, quedan);
        AppTemporal app;
        const qint64 id = agregarMateria({"Lengua d'Oc", "Programática", "LEN", "Leng."});
        agregarMateria({"Historia", "Programática", "HIS", "Hist."});
        if (asignada)
            asignar(QStringLiteral("1AS"), 16, id, QStringLiteral("Lengua d'Oc"));
        const PantallaLista p = abrir();
        // Two answers are queued: the first answers the question and Ok answers the confirmation
        // that follows a Yes.
        app.respuestas = {respuesta, QMessageBox::Ok};
        clic(p.pantalla(), boton(3));
        QCOMPARE(app.textosMensajes(), mensajes);
        QCOMPARE(filasTabla(QStringLiteral("materias"), {"materia"}).size(), quedan);
        // The list is refreshed to the same number of rows as the table.
        QCOMPARE(p.lista()->topLevelItemCount(), quedan);
    }

    // With no subjects, both modify and delete say there is nothing to act on, and neither opens
    // the panel.
    void catalogoVacio()
    {
        AppTemporal app;
        const PantallaLista p = abrir();
        clic(p.pantalla(), boton(2));
        clic(p.pantalla(), boton(3));
        QCOMPARE(app.textosMensajes(),
                 QStringList({"No existen Asignaturas para modificar", "No existen Asignaturas para eliminar"}));
        QVERIFY(!p.enPanel());
    }
};

KOLMO_TEST_MAIN(PruebasAsignaturas)
#include "tst_asignaturas.moc"
