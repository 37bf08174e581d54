/*
 * Drives the institution screen through its named child widgets, with the support helpers clic,
 * escribir, control, pantalla and PantallaLista. AppTemporal supplies an open Module1::BaseDatos
 * and captures messages and queued answers. Tests add sections straight to the table, open the
 * screen with abrir, and work the list-and-panel pair. They then compare the secciones table as
 * text through secciones(). Other tests cover the institution's own boxes stored in Licencia, the
 * ConfigFechas periods screen, the Resol screen for tertiary sections, and how each way of closing
 * returns to the configuration menu.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/Ventanas.h"

#include "common/pantallas/FechaOpcional.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "institucion/Institucion.h"
#include "shell/Inicio.h"
#include "shell/MenuPrinc.h"

#include <QCheckBox>
#include <QDir>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

Database& db()
{
    // The global connection the screen itself reads and writes, so direct changes made here are
    // what the screen sees.
    return Module1::BaseDatos;
}

// Thirteen columns, in the order secciones() returns them. Index 5 is the institution name, 6 to
// 11 the six term dates and 12 the tertiary flag, which the mid(6, 6) checks rely on.
const QStringList Columnas{"nombreseccion", "codseccion", "modalidad1", "modalidad2", "modalidad3",
                           "nombreinstitucion", "inicio1tr", "fin1tr", "inicio2tr", "fin2tr",
                           "inicio3tr", "fin3tr", "terciario"};

// Adds a section straight to the table; returns its id.
qint64 agregarSeccion(const QString& nombre, const QString& codigo, bool terciario = false,
                      const QString& modalidad1 = QString())
{
    // A null modalidad1 is stored as NULL rather than as an empty string. terciario is stored as a
    // bool and reads back as "1" or "0".
    return agregarFila(QStringLiteral("secciones"), {"nombreseccion", "codseccion", "modalidad1", "terciario"},
                       {nombre, codigo, modalidad1.isNull() ? QVariant() : QVariant(modalidad1), terciario});
}

// Every section as its columns 1 to 13 in text ("" for an empty value).
QList<QStringList> secciones()
{
    return filasTabla(QStringLiteral("secciones"), Columnas);
}

}

class PruebasInstitucion : public QObject {
    Q_OBJECT

    Institucion* abrir()
    {
        Pantallas::fijarSinEspera(true);
        // The screen has no parent and is not deleted here. Later steps find it and its child
        // screens by name through pantalla().
        auto* w = new Institucion;
        w->show();
        return w;
    }

    static PantallaLista vista(QWidget* w)
    {
        // Binds the list ListSecciones, the panel PanelSeccion and the two boxes that llenar fills
        // in that order: name, then code.
        return PantallaLista(w, QStringLiteral("ListSecciones"), QStringLiteral("PanelSeccion"),
                             {"TextNomSecc", "TextCodSecc"});
    }

    void llenarPanel(QWidget* w, const QString& nombre, const QString& codigo, bool terciario = false)
    {
        vista(w).llenar({nombre, codigo});
        // Check1 is the tertiary box. Setting it last leaves the panel's two text boxes as llenar
        // filled them.
        control<QCheckBox>(w, QStringLiteral("Check1"))->setChecked(terciario);
    }

private slots:
    void validaciones_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sin nombre") << "" << "A" << "Debe colocar un nombre de sección" << "TextNomSecc";
        QTest::newRow("sin codigo") << "Secundario" << ""
                                    << "Debe colocar un código(Letra May.) que identifique la sección"
                                    << "TextCodSecc";
        // With both boxes empty, the name is checked first, so its message is shown and its box
        // gets the focus.
        QTest::newRow("nada") << "" << "" << "Debe colocar un nombre de sección" << "TextNomSecc";
    }

    void validaciones()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        AppTemporal app;
        Institucion* w = abrir();
        clic(w, QStringLiteral("BtonNuevaSecc"));
        llenarPanel(w, nombre, codigo);
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(w->focusWidget(), control(w, foco));
        // A refused Agregar keeps the panel open and writes no row.
        QVERIFY(vista(w).enPanel());
        QVERIFY(secciones().isEmpty());
    }

    void columnasDeLaLista()
    {
        AppTemporal app;
        const qint64 a = agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("A"), false, QStringLiteral("Bachiller"));
        const qint64 b = agregarSeccion(QStringLiteral("Profesorado"), QStringLiteral("T"), true);
        Institucion* w = abrir();
        QTreeWidget* l = vista(w).lista();
        // Column 0 has no text but carries an icon, column 1 holds the hidden id, and the tertiary
        // flag reads "Falso" or "Verdadero".
        QCOMPARE(filaLista(l->headerItem()),
                 QStringList({"", "id", "Nombre de la Sección", "Cod.", "Nivel Terciario",
                              "Modalidad 1 de la Sección", "Modalidad 2 de la Sección",
                              "Modalidad 3 de la Sección"}));
        QCOMPARE(l->topLevelItemCount(), 2);
        QCOMPARE(filaLista(l->topLevelItem(0)),
                 QStringList({"", QString::number(a), "Secundario", "A", "Falso", "Bachiller", "", ""}));
        QCOMPARE(filaLista(l->topLevelItem(1)),
                 QStringList({"", QString::number(b), "Profesorado", "T", "Verdadero", "", "", ""}));
        QVERIFY(!l->topLevelItem(0)->icon(0).isNull());
        QVERIFY(l->isColumnHidden(1));
        // On opening, the first row is the only one selected.
        QCOMPARE(l->selectedItems(), QList<QTreeWidgetItem*>{l->topLevelItem(0)});
    }

    void altaModificacionYBaja()
    {
        AppTemporal app;
        Institucion* w = abrir();
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextNomInstit"))->text(), QString());
        escribir(w, QStringLiteral("TextNomInstit"), QStringLiteral("Escuela Normal"));

        clic(w, QStringLiteral("BtonNuevaSecc"));
        QVERIFY(vista(w).enPanel());
        // While a new section is being typed, Modificar and Eliminar are disabled. They come back
        // once the row is saved.
        QVERIFY(!control(w, QStringLiteral("BtonModifSecc"))->isEnabled());
        QVERIFY(!control(w, QStringLiteral("BtonElimSecc"))->isEnabled());
        QCOMPARE(control<QPushButton>(w, QStringLiteral("BtonAgrega"))->text(), QStringLiteral("Agregar"));
        // A trailing blank in the name and a blank-only code pass the checks, which refuse only
        // empty boxes.
        llenarPanel(w, QStringLiteral("Superior "), QStringLiteral(" "), true);
        escribir(w, QStringLiteral("TextModalidad1"), QStringLiteral("Profesorado"));
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha agregado una nueva sección con éxito"});
        QVERIFY(!vista(w).enPanel());
        QVERIFY(control(w, QStringLiteral("BtonModifSecc"))->isEnabled());
        // Stored as typed, blanks included; the dates start empty.
        QCOMPARE(secciones(), QList<QStringList>({{"Superior ", " ", "Profesorado", "", "", "Escuela Normal", "", "",
                                                   "", "", "", "", "1"}}));
        QCOMPARE(vista(w).lista()->topLevelItem(0)->text(4), QStringLiteral("Verdadero"));

        // Modifying keeps the dates; the institution name is the box's at this save.
        db().exec(QStringLiteral("UPDATE secciones SET inicio1tr = '2024-03-04'"));
        escribir(w, QStringLiteral("TextNomInstit"), QStringLiteral("Instituto"));
        clic(w, QStringLiteral("BtonModifSecc"));
        QVERIFY(vista(w).enPanel());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextNomSecc"))->text(), QStringLiteral("Superior "));
        QVERIFY(control<QCheckBox>(w, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(control<QPushButton>(w, QStringLiteral("BtonAgrega"))->text(), QStringLiteral("Modificar"));
        // Unticking Check1 turns the stored flag from 1 to 0.
        llenarPanel(w, QStringLiteral("Terciario"), QStringLiteral("T"), false);
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha modificado la sección con éxito"));
        QCOMPARE(secciones(), QList<QStringList>({{"Terciario", "T", "Profesorado", "", "", "Instituto",
                                                   "2024-03-04", "", "", "", "", "", "0"}}));
        QCOMPARE(vista(w).lista()->topLevelItem(0)->text(4), QStringLiteral("Falso"));

        // Cancel writes nothing.
        clic(w, QStringLiteral("BtonModifSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Otro"));
        clic(w, QStringLiteral("btonCancela"));
        QVERIFY(!vista(w).enPanel());
        QCOMPARE(secciones().first().first(), QStringLiteral("Terciario"));

        // No keeps the section, Yes deletes it.
        app.mensajes.clear();
        // The queued No answers the confirmation, whose text is the question, a blank line and the
        // section's name.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("BtonElimSecc"));
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("¿ESTA SEGURO DE ELIMINAR LA SECCIÓN?\n\nTerciario"));
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención..."));
        QCOMPARE(secciones().size(), 1);
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("BtonElimSecc"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("La sección se ha eliminado"));
        QVERIFY(secciones().isEmpty());
        QCOMPARE(vista(w).lista()->topLevelItemCount(), 0);

        app.mensajes.clear();
        // With no sections left, both buttons only inform, and the panel stays closed.
        clic(w, QStringLiteral("BtonModifSecc"));
        clic(w, QStringLiteral("BtonElimSecc"));
        QCOMPARE(app.textosMensajes(),
                 QStringList({"No existen secciones para modificar", "No existen secciones para eliminar"}));
        QVERIFY(!vista(w).enPanel());
    }

    void codigoDuplicado()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("A"));
        agregarSeccion(QStringLiteral("Primario"), QStringLiteral("P"));
        Institucion* w = abrir();

        clic(w, QStringLiteral("BtonNuevaSecc"));
        llenarPanel(w, QStringLiteral("Adultos"), QStringLiteral("A"));
        clic(w, QStringLiteral("BtonAgrega"));
        QVERIFY(vista(w).enPanel());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextNomSecc"))->text(), QStringLiteral("Adultos"));
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("TextCodSecc")));

        // Then modifying the second section onto the first one's code.
        clic(w, QStringLiteral("btonCancela"));
        vista(w).lista()->setCurrentItem(vista(w).lista()->topLevelItem(1));
        clic(w, QStringLiteral("BtonModifSecc"));
        // A lowercase "a" still collides with the first section's "A", so the code comparison
        // ignores case.
        escribir(w, QStringLiteral("TextCodSecc"), QStringLiteral("a"));
        clic(w, QStringLiteral("BtonAgrega"));
        QVERIFY(vista(w).enPanel());
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("TextCodSecc")));

        // Both refusals, on adding and on modifying, show the same text and title.
        QCOMPARE(app.mensajes.size(), 2);
        for (const Mensajes::Mensaje& m : app.mensajes) {
            QCOMPARE(m.texto, QStringLiteral("Codigo asignado a otra sección. Modifique el codigo."));
            QCOMPARE(m.titulo, QStringLiteral("CODIGO DE SECCIÓN DUPLICADO"));
        }
        QCOMPARE(secciones().size(), 2);
        // The refused change left the second section's code as "P" in the table.
        QCOMPARE(secciones().at(1).at(1), QStringLiteral("P"));

        // A free code then saves.
        escribir(w, QStringLiteral("TextCodSecc"), QStringLiteral("B"));
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(secciones().at(1).at(1), QStringLiteral("B"));
    }

    void modificarSeccionYaBorrada()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("A"));
        Institucion* w = abrir();
        clic(w, QStringLiteral("BtonModifSecc"));
        // "Eliminar" stays at hand while the panel is open.
        clic(w, QStringLiteral("BtonElimSecc"));
        QVERIFY(secciones().isEmpty());
        app.mensajes.clear();
        // Saving then finds no row to update. It reports that and does not re-insert the section.
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{"La sección que se está modificando ya no existe; no se ha guardado."});
        QVERIFY(secciones().isEmpty());

        // Deleted elsewhere before "Modificar": the list is filled again.
        clic(w, QStringLiteral("btonCancela"));
        agregarSeccion(QStringLiteral("Primario"), QStringLiteral("P"));
        // CargarSecciones reloads the list from the table. The rows are then deleted behind the
        // screen's back.
        w->CargarSecciones();
        db().exec(QStringLiteral("DELETE FROM secciones"));
        app.mensajes.clear();
        clic(w, QStringLiteral("BtonModifSecc"));
        // Modificar checks the table first. It reports the missing section, keeps the panel closed
        // and refills the now-empty list.
        QCOMPARE(app.textosMensajes(), QStringList{"La sección elegida ya no existe"});
        QVERIFY(!vista(w).enPanel());
        QCOMPARE(vista(w).lista()->topLevelItemCount(), 0);
    }

    void errorDeLaBase()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("A"));
        // The two triggers make every update and every delete on secciones fail with their own
        // texts.
        db().exec(QStringLiteral("CREATE TRIGGER sin_escritura BEFORE UPDATE ON secciones "
                                 "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        db().exec(QStringLiteral("CREATE TRIGGER sin_borrado BEFORE DELETE ON secciones "
                                 "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END"));
        Institucion* w = abrir();
        clic(w, QStringLiteral("BtonModifSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Otro"));
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes.first().texto.contains(QStringLiteral("disco lleno")));
        // A failed save shows the database error as critical and keeps the panel open with what
        // was typed.
        QCOMPARE(app.mensajes.first().icono, QMessageBox::Critical);
        QVERIFY(vista(w).enPanel());

        clic(w, QStringLiteral("btonCancela"));
        app.mensajes.clear();
        clic(w, QStringLiteral("BtonElimSecc"));
        // Two messages: the confirmation, then the error with "bloqueada". The row stays in the
        // list and in the table.
        QCOMPARE(app.mensajes.size(), 2);
        QVERIFY(app.mensajes.last().texto.contains(QStringLiteral("bloqueada")));
        QCOMPARE(vista(w).lista()->topLevelItemCount(), 1);
        QCOMPARE(secciones().first().first(), QStringLiteral("Secundario"));
    }

    void nombreDeLaInstitucion()
    {
        AppTemporal app;
        db().exec(QStringLiteral("UPDATE Licencia SET nombreinstitucion = 'Colegio San Martín'"));
        Institucion* w = abrir();
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextNomInstit"))->text(), QStringLiteral("Colegio San Martín"));
        // The other five boxes start empty with the record as AppTemporal left it.
        for (const char* caja : {"TextDomicilio", "TextLocalidad", "TextTelef", "TextOtroTel", "TextCorreoE"})
            QCOMPARE(control<QLineEdit>(w, QLatin1String(caja))->text(), QString());
    }

    // The name box reaches only the sections saved afterwards.
    void nombreSoloEnLasSeccionesGuardadas()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Primario"), QStringLiteral("P"));
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("S"));
        db().exec(QStringLiteral("UPDATE secciones SET nombreinstitucion = 'Escuela 12'"));
        Institucion* w = abrir();
        escribir(w, QStringLiteral("TextNomInstit"), QStringLiteral("Colegio Nacional"));
        vista(w).lista()->setCurrentItem(vista(w).lista()->topLevelItem(1));
        clic(w, QStringLiteral("BtonModifSecc"));
        clic(w, QStringLiteral("BtonAgrega"));
        // The first section keeps "Escuela 12". Only the section saved after the box changed gets
        // the new name.
        QCOMPARE(secciones().at(0).at(5), QStringLiteral("Escuela 12"));
        QCOMPARE(secciones().at(1).at(5), QStringLiteral("Colegio Nacional"));
    }

    // Courses keep their own copy of the section: deleting it leaves them.
    void borrarSeccionConCursos()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("S"));
        // The course row carries only its code, with no link to the section that is deleted next.
        db().exec(QStringLiteral("INSERT INTO cursos (cod) VALUES ('1AS')"));
        Institucion* w = abrir();
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("BtonElimSecc"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("La sección se ha eliminado"));
        QVERIFY(secciones().isEmpty());
        Recordset cursos(db());
        cursos.openQuery(QStringLiteral("SELECT cod FROM cursos"));
        QVERIFY(!cursos.eof());
        QCOMPARE(cursos.field(0).toText(), QStringLiteral("1AS"));
    }

    void fechas_data()
    {
        QTest::addColumn<QList<int>>("marcadas");
        QTest::newRow("ninguna") << QList<int>{};
        QTest::newRow("primer trimestre") << QList<int>{0, 1};
        // The numbers are picker indexes 0 to 5, for inicio1tr, fin1tr, inicio2tr, fin2tr,
        // inicio3tr and fin3tr. "primer trimestre" ticks the first term's pair.
        QTest::newRow("todas") << QList<int>{0, 1, 2, 3, 4, 5};
    }

    void fechas()
    {
        QFETCH(QList<int>, marcadas);
        AppTemporal app;
        agregarSeccion(QStringLiteral("Primario"), QStringLiteral("P"));
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("S"));
        Institucion* w = abrir();
        // The second row, Secundario with code S, is selected, so the periods screen shows that
        // section.
        vista(w).lista()->setCurrentItem(vista(w).lista()->topLevelItem(1));
        clic(w, QStringLiteral("Periodos"));
        QWidget* f = pantalla(QStringLiteral("ConfigFechas"));
        QVERIFY(f);
        QCOMPARE(control<QLabel>(f, QStringLiteral("Label1"))->text(), QStringLiteral("Sección: S"));
        QCOMPARE(control<QLabel>(f, QStringLiteral("TituloSec"))->text(), QStringLiteral("Secundario"));

        // Empty dates show today, unticked; a start after its end is kept as given.
        QList<FechaOpcional*> pickers;
        for (int i = 0; i < 6; ++i) {
            pickers << control<FechaOpcional>(f, QStringLiteral("DTPicker1(%1)").arg(i));
            QVERIFY(!pickers[i]->casilla()->isChecked());
            QCOMPARE(pickers[i]->editor()->date(), QDate::currentDate());
        }
        // Each picker goes 7 days earlier than the one before. Picker 0 is 2024-06-30, picker 1
        // 2024-06-23 and picker 5 2024-05-26, so every start falls after its own end.
        const QDate base(2024, 6, 30);
        QStringList esperadas;
        for (int i = 0; i < 6; ++i) {
            const QDate fecha = base.addDays(-7 * i);
            pickers[i]->casilla()->setChecked(marcadas.contains(i));
            pickers[i]->editor()->setDate(fecha);
            // Ticked pickers are stored as ISO dates, and unticked ones as empty values.
            esperadas << (marcadas.contains(i) ? fecha.toString(Qt::ISODate) : QString());
        }
        clic(f, QStringLiteral("Command2"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se han actualizado los períodos de la Sección"});
        QCOMPARE(app.mensajes.first().titulo, Mensajes::TituloAplicacion);
        QCOMPARE(secciones().at(1).mid(6, 6), esperadas);
        // The other section's dates stay empty; only the selected section is written.
        QCOMPARE(secciones().at(0).mid(6, 6), QStringList(6, QString()));

        clic(f, QStringLiteral("Command1"));
        QVERIFY(!pantalla(QStringLiteral("ConfigFechas")));
        clic(w, QStringLiteral("Periodos"));
        f = pantalla(QStringLiteral("ConfigFechas"));
        for (int i = 0; i < 6; ++i) {
            auto* picker = control<FechaOpcional>(f, QStringLiteral("DTPicker1(%1)").arg(i));
            QCOMPARE(picker->casilla()->isChecked(), marcadas.contains(i));
            // On reopening, stored dates come back ticked. Empty ones show today's date and stay
            // unticked.
            QCOMPARE(picker->editor()->date(), marcadas.contains(i) ? base.addDays(-7 * i) : QDate::currentDate());
        }

        // Clearing every tick empties the dates again.
        for (int i = 0; i < 6; ++i)
            control<FechaOpcional>(f, QStringLiteral("DTPicker1(%1)").arg(i))->casilla()->setChecked(false);
        clic(f, QStringLiteral("Command2"));
        QCOMPARE(secciones().at(1).mid(6, 6), QStringList(6, QString()));
    }

    void carrerasSoloParaTerciario()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("S"));
        agregarSeccion(QStringLiteral("Profesorado"), QStringLiteral("T"), true);
        Institucion* w = abrir();
        clic(w, QStringLiteral("Resolu"));
        // The first row, selected on opening, is not tertiary. Resolu answers with a plain message
        // and does not open Resol.
        QCOMPARE(app.textosMensajes(),
                 QStringList{"No es una Seccion de Superior, Modifique la opcion Nivel Terciario o Superior"});
        QCOMPARE(app.mensajes.first().icono, QMessageBox::NoIcon);
        QVERIFY(!pantalla(QStringLiteral("Resol")));

        vista(w).lista()->setCurrentItem(vista(w).lista()->topLevelItem(1));
        clic(w, QStringLiteral("Resolu"));
        QWidget* r = pantalla(QStringLiteral("Resol"));
        QVERIFY(r);
        QCOMPARE(control<QLabel>(r, QStringLiteral("Label3"))->text(), QStringLiteral("Profesorado"));
        clic(r, QStringLiteral("Cerrar"));
        QVERIFY(!pantalla(QStringLiteral("Resol")));
    }

    void sinSeccionElegida()
    {
        AppTemporal app;
        agregarSeccion(QStringLiteral("Secundario"), QStringLiteral("S"));
        agregarSeccion(QStringLiteral("Primario"), QStringLiteral("P"));
        Institucion* w = abrir();
        // The first click removes the selected section, which leaves nothing selected for the four
        // clicks that follow.
        clic(w, QStringLiteral("BtonElimSecc"));
        app.mensajes.clear();
        for (const char* boton : {"Periodos", "Resolu", "BtonModifSecc", "BtonElimSecc"})
            clic(w, QLatin1String(boton));
        // Each of the four buttons gives the same warning, opens nothing and changes nothing.
        QCOMPARE(app.textosMensajes(), QStringList(4, QStringLiteral("Debe seleccionar una sección de la lista")));
        QVERIFY(!pantalla(QStringLiteral("ConfigFechas")));
        QVERIFY(!vista(w).enPanel());
        QCOMPARE(secciones().size(), 1);
    }

    // Opened from the configuration menu, which closed first: every way out
    // stores what was typed of the institution and leads back to that menu,
    // once the screen is gone.
    void cerrarVuelveAlMenuDeConfiguracion_data()
    {
        QTest::addColumn<QString>("camino");
        for (const QString& camino : Cierre::Todos)
            QTest::newRow(qPrintable(camino)) << camino;
    }

    void cerrarVuelveAlMenuDeConfiguracion()
    {
        QFETCH(QString, camino);
        AppTemporal app;
        // The QPointer becomes null once the screen is deleted, which QTRY_VERIFY waits for.
        QPointer<Institucion> w = abrir();
        escribir(w, QStringLiteral("TextLocalidad"), QStringLiteral("Rosario"));
        cerrarPor(w, camino, QStringLiteral("BtonCerrar"));
        QTRY_VERIFY(!w);
        QVERIFY(!pantalla(QStringLiteral("Institucion")));
        asentar();
        QVERIFY(pantalla(QStringLiteral("Configuracion")));
        // The typed town reaches the Licencia record on every way out, with no message shown.
        QCOMPARE(filasTabla(QStringLiteral("Licencia"), {"localidad"}), QList<QStringList>{{"Rosario"}});
        QCOMPARE(app.textosMensajes(), QStringList());
    }

    // The six boxes of the institution are kept when the screen is left: the
    // name, town, phones and e-mail in the data folder's record, the address
    // parts in the application folder's, from which the next start composes
    // the address line; the main menu shows the new name at once.
    void datosDeLaInstitucionSobrevivenAlReinicio()
    {
        AppTemporal app(false);
        QVERIFY(Inicio::arrancar().seguir);
        const QString carpetaDatos = app.ruta(QStringLiteral("datos"));
        QDir().mkpath(carpetaDatos);
        Inicio::crearBasePrincipal(carpetaDatos + QStringLiteral("/Db.mdb"));
        // This UPDATE runs on the application folder's database, which the first start opened. It
        // stores rutabase and the postal code there.
        Module1::BaseDatos.exec(QStringLiteral("UPDATE Licencia SET rutabase = ?, cp = '2000'"), {carpetaDatos});
        // The second start follows rutabase to the data folder's database.
        QVERIFY(Inicio::arrancar().seguir);
        QCOMPARE(Module1::BaseDatos.path(), carpetaDatos + QStringLiteral("/Db.mdb"));
        MenuPrinc menu;

        Institucion* w = abrir();
        const QStringList cajas{"TextNomInstit", "TextDomicilio", "TextLocalidad", "TextTelef", "TextOtroTel",
                                "TextCorreoE"};
        const QStringList datos{"Escuela Normal N° 3", "Av. Mitre 1234", "Rosario", "341 4401234", "341 4405678",
                                "escuela3@ejemplo.edu.ar"};
        for (int i = 0; i < cajas.size(); ++i)
            escribir(w, cajas[i], datos[i]);
        clic(w, QStringLiteral("BtonCerrar"));
        QTRY_VERIFY(!pantalla(QStringLiteral("Institucion")));
        QVERIFY(app.mensajes.isEmpty());
        QCOMPARE(control<QLabel>(&menu, QStringLiteral("Label1"))->text(), datos[0]);
        // The phones and the e-mail go into reservado5, reservado6 and reservado7 of the data
        // folder's record, next to the name and the town.
        QCOMPARE(filasTabla(QStringLiteral("Licencia"),
                            {"nombreinstitucion", "localidad", "reservado5", "reservado6", "reservado7"}),
                 QList<QStringList>({{datos[0], datos[2], datos[3], datos[4], datos[5]}}));

        // Closing the connection first lets the next start reopen both files from scratch.
        Module1::BaseDatos.close();
        QVERIFY(Inicio::arrancar().seguir);
        // The address box gives the street part "Av. Mitre 1234", and the postal code 2000 is put
        // in parentheses before the town. The result is "Av. Mitre 1234 (2000) Rosario".
        QCOMPARE(Module1::DomicilioInstitucion, QStringLiteral("Av. Mitre 1234 (2000) Rosario"));
        w = abrir();
        for (int i = 0; i < cajas.size(); ++i)
            QCOMPARE(control<QLineEdit>(w, cajas[i])->text(), datos[i]);
    }

    // A refused save of the institution's data keeps the screen and what was typed.
    void datosDeLaInstitucionRechazados()
    {
        AppTemporal app;
        // The trigger makes any update of Licencia fail, so the save on close is refused.
        db().exec(QStringLiteral("CREATE TRIGGER sin_cambios BEFORE UPDATE ON Licencia "
                                 "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
        Institucion* w = abrir();
        escribir(w, QStringLiteral("TextLocalidad"), QStringLiteral("Paraná"));
        w->close();
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY(app.mensajes.first().texto.contains(QStringLiteral("disco lleno")));
        // The refused close shows the database error, keeps the screen visible and keeps the typed
        // town.
        QVERIFY(w->isVisible());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("TextLocalidad"))->text(), QStringLiteral("Paraná"));
        // Leaving without changes writes nothing and closes.
        escribir(w, QStringLiteral("TextLocalidad"), QString());
        w->close();
        QTRY_VERIFY(!pantalla(QStringLiteral("Institucion")));
    }

    // Keys beyond 32 bits reach the panel, the save and the periods screen.
    void seccionConClaveGrande()
    {
        AppTemporal app;
        // 3000000000 is above 2147483647, the largest 32-bit signed int, so a key cut to int would
        // not find the row.
        const qint64 id = Q_INT64_C(3000000000);
        db().exec(QStringLiteral("INSERT INTO secciones (id, nombreseccion, codseccion) VALUES (?, 'Adultos', 'N')"),
                  {id});
        Institucion* w = abrir();
        clic(w, QStringLiteral("BtonModifSecc"));
        escribir(w, QStringLiteral("TextNomSecc"), QStringLiteral("Adultos y Jóvenes"));
        clic(w, QStringLiteral("BtonAgrega"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado la sección con éxito"});
        QCOMPARE(secciones().first().first(), QStringLiteral("Adultos y Jóvenes"));
        clic(w, QStringLiteral("Periodos"));
        QWidget* periodos = pantalla(QStringLiteral("ConfigFechas"));
        QVERIFY(periodos);
        QCOMPARE(control<QLabel>(periodos, QStringLiteral("TituloSec"))->text(), QStringLiteral("Adultos y Jóvenes"));
    }
};

KOLMO_TEST_MAIN(PruebasInstitucion)
#include "tst_institucion.moc"
