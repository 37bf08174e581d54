#include "support/EntradaReal.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"
#include "support/TeclasEnCelda.h"
#include "support/Ventanas.h"

#include "certificados/OtrosForm.h"
#include "common/Fechas.h"
#include "common/Module1.h"
#include "shell/MenuPrinc.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

const QStringList Paneles{"Frame1", "Frame3", "Frame4", "Frame5"};

QString panelVisible(QWidget* w)
{
    QStringList visibles;
    for (const QString& p : Paneles) {
        if (control(w, p)->isVisible())
            visibles << p;
    }
    return visibles.join(QLatin1Char(','));
}

QStringList entradas(QComboBox* c)
{
    QStringList textos;
    for (int i = 0; i < c->count(); ++i)
        textos << c->itemText(i);
    return textos;
}

void boton(QWidget* w, int indice)
{
    clic(w, QStringLiteral("Toolbar1(%1)").arg(indice));
}

}

class PruebasOtrosForm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppTemporal> app;
    QPointer<OtrosForm> w;
    QList<qint64> ids;

    // The exam permits' grid of a course of so many subjects; sixteen are
    // more than the grid shows at its smallest.
    QTableWidget* permisosDe(int materias)
    {
        for (int orden = 1; orden <= materias; ++orden)
            agregarFila(QStringLiteral("asignamat"), {"IdCurso", "ordenmat", "asignacion", "idmateria"},
                        {ids.at(0), orden, QStringLiteral("Materia %1").arg(orden), QString::number(orden)});
        w = new OtrosForm;
        activar(w);
        boton(w, 5);
        elegir(w, QStringLiteral("Combo7"), QStringLiteral("1° Año A"));
        return control<QTableWidget>(w, "MSFlexGrid1");
    }

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        ids.clear();
        for (const char* d : {"1° Año A", "2° Año B", "5° Año Naturales"})
            ids << agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {QString(), QString::fromUtf8(d)});
    }

    void cleanup()
    {
        delete w.data();
        app.reset();
    }

    // The message of each button that does nothing yet, as a real box: its
    // whole caption, the program's name after the title as the desktop
    // writes it, fits beside the window's icon and buttons.
    void tituloDelMensajeSinRecortar_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("Nota Conceptual") << 3;
        QTest::newRow("Formularios Varios") << 6;
        QTest::newRow("Promedio Gral.") << 7;
    }

    void tituloDelMensajeSinRecortar()
    {
        QFETCH(int, indice);
        QGuiApplication::setApplicationDisplayName(Mensajes::TituloAplicacion);
        w = new OtrosForm;
        w->show();
        Mensajes::instalarContestador({});
        QString titulo;
        int ancho = 0;
        alAbrirseModal([&](QWidget* d) {
            titulo = d->windowTitle();
            ancho = d->width();
            qobject_cast<QDialog*>(d)->accept();
        });
        boton(w, indice);
        QCOMPARE(titulo, QStringLiteral("Mensaje del Sistema"));
        QVERIFY2(ancho >= anchoParaLaLeyenda(titulo),
                 qPrintable(QStringLiteral("%1 < %2").arg(ancho).arg(anchoParaLaLeyenda(titulo))));
    }

    void cargaMuestraElResumen()
    {
        Module1::AnioActivoSistema = 2027;
        w = new OtrosForm;
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Otros Formularios"));
        QCOMPARE(panelVisible(w), QStringLiteral("Frame1"));
        QCOMPARE(control<QLineEdit>(w, "CursoEscolar")->text(), QStringLiteral("2027"));
        QCOMPARE(entradas(control<QComboBox>(w, "Combo1")),
                 (QStringList{"1° Año A", "2° Año B", "5° Año Naturales"}));
        QCOMPARE(control<QDateEdit>(w, "DTPicker1")->date(), QDate::currentDate());
        QVERIFY(w->IdMateriaActa.isEmpty());
        QVERIFY(!w->FechasModificadas);
        QCOMPARE(control<QComboBox>(w, "Combo3")->count(), 0);
        QCOMPARE(control<QComboBox>(w, "Combo7")->count(), 0);
        QStringList leyendas;
        for (int i = 1; i <= 7; ++i)
            leyendas << control<QToolButton>(w, QStringLiteral("Toolbar1(%1)").arg(i))->defaultAction()->text();
        QCOMPARE(leyendas, (QStringList{"Resumen Notas ", "Actas Volantes ", "Nota Conceptual ", "Diplomas ",
                                        "Permiso de Examen ", "Formularios Varios", "Promedio Gral. "}));
    }

    void botones_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("mensaje");
        QTest::newRow("1 resumen") << 1 << "Frame1" << false;
        QTest::newRow("2 actas") << 2 << "Frame3" << false;
        QTest::newRow("3 nota conceptual") << 3 << "Frame4" << true;
        QTest::newRow("4 diplomas") << 4 << "Frame5" << false;
        QTest::newRow("5 permiso") << 5 << "Frame4" << false;
        QTest::newRow("6 formularios varios") << 6 << "Frame4" << true;
        QTest::newRow("7 promedio") << 7 << "Frame4" << true;
    }

    // One panel at a time; the buttons that do nothing yet leave the shown one.
    void botones()
    {
        QFETCH(int, indice);
        QFETCH(QString, panel);
        QFETCH(bool, mensaje);
        w = new OtrosForm;
        w->show();
        boton(w, 5);
        boton(w, indice);
        QCOMPARE(panelVisible(w), panel);
        if (mensaje) {
            QCOMPARE(app->textosMensajes(), QStringList{"Todavia No Habilitado"});
            QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Mensaje del Sistema"));
            QCOMPARE(app->mensajes.first().icono, QMessageBox::Information);
        } else {
            QVERIFY(app->mensajes.isEmpty());
        }
    }

    // Each press lists every course once, with its id, and nothing chosen.
    void listasDeCursosSeRellenan()
    {
        w = new OtrosForm;
        w->show();
        auto* combo7 = control<QComboBox>(w, "Combo7");
        boton(w, 5);
        combo7->setCurrentIndex(1);
        w->FechasModificadas = true;
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {QString(), QStringLiteral("6° Año D'Alessandro")});
        boton(w, 5);
        QCOMPARE(entradas(combo7), (QStringList{"1° Año A", "2° Año B", "5° Año Naturales", "6° Año D'Alessandro"}));
        QCOMPARE(combo7->itemData(2).toLongLong(), ids.at(2));
        QCOMPARE(combo7->currentIndex(), -1);
        QVERIFY(!w->FechasModificadas);
        for (const char* oculto : {"MSFlexGrid1", "Command2", "Command3"})
            QVERIFY(!control(w, oculto)->isVisible());

        auto* combo3 = control<QComboBox>(w, "Combo3");
        boton(w, 2);
        combo3->setCurrentIndex(0);
        boton(w, 2);
        QCOMPARE(combo3->count(), 4);
        QCOMPARE(combo3->currentIndex(), -1);
        // The summary's list was read at load and is not refilled.
        boton(w, 1);
        QCOMPARE(control<QComboBox>(w, "Combo1")->count(), 3);
    }

    void diplomasVuelvenAHoy()
    {
        w = new OtrosForm;
        w->show();
        auto* fecha = control<QDateEdit>(w, "DTPicker2");
        fecha->setDate(QDate(2020, 1, 1));
        control<QComboBox>(w, "Combo10")->setEditText(QStringLiteral("Formación profesional"));
        for (const char* c : {"Reverso", "Rever1(0)", "Rever1(1)", "Rdip(0)", "Rdip(1)"})
            control(w, c)->show();
        boton(w, 4);
        QCOMPARE(fecha->date(), QDate::currentDate());
        QCOMPARE(control<QLabel>(w, "Titulo1")->text(), QStringLiteral("Certificado de Formación profesional"));
        for (const char* c : {"Reverso", "Rever1(0)", "Rever1(1)", "Rdip(0)", "Rdip(1)"})
            QVERIFY2(!control(w, c)->isVisible(), c);
    }

    void cerrar_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("boton");
        QTest::newRow("imagen") << 1 << "Command1";
        QTest::newRow("cerrar de diplomas") << 4 << "Command4";
    }

    void cerrar()
    {
        QFETCH(int, panel);
        QFETCH(QString, boton);
        w = new OtrosForm;
        w->show();
        ::boton(w, panel);
        clic(w, boton);
        QVERIFY(w.isNull() || w->cerrada());
    }

    // The exam permits' dates of a course of sixteen subjects, the window
    // made as short as it goes, so that the grid scrolls: a time typed into
    // "Hora Dic" in part, the grid scrolled by the X server's own mouse, the
    // rest typed. The box keeps its text and the keyboard through the
    // scroll; Enter and "Actualizar" store the whole time in that slot only.
    void permisoConLaCeldaAbierta_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("fueraDeVista");
        QTest::newRow("slider dragged") << "arrastre" << true;
        QTest::newRow("arrow") << "flecha" << true;
        QTest::newRow("title border clicked") << "borde" << false;
        QTest::newRow("column widened") << "ancho" << false;
    }

    void permisoConLaCeldaAbierta()
    {
        QFETCH(QString, via);
        auto* g = permisosDe(16);
        QCOMPARE(g->rowCount(), 16);
        w->resize(w->width(), w->minimumSizeHint().height());
        QTRY_VERIFY(g->verticalScrollBar()->maximum() > 0);

        const QModelIndex celda = g->model()->index(0, 2);
        Real::clic(g->viewport(), g->visualRect(celda).center());
        QTRY_COMPARE(g->currentIndex(), celda);
        Real::escribir(QStringLiteral("08:"));
        auto* caja = control<QLineEdit>(w, "Text1");
        QTRY_COMPARE(caja->text(), QStringLiteral("08:"));

        Real::desplazar(g, via);
        QVERIFY2(QApplication::focusWidget() == caja, qPrintable(nombreDelFoco()));
        QVERIFY(caja->isVisible());
        QCOMPARE(caja->text(), QStringLiteral("08:"));
        QTRY_COMPARE(caja->geometry(), g->visualRect(celda));
        QTEST(!g->viewport()->rect().intersects(caja->geometry()), "fueraDeVista");
        QCOMPARE(g->item(0, 2)->text(), QString());
        if (!qEnvironmentVariableIsEmpty("KOLMO_PDF"))
            w->grab().save(qEnvironmentVariable("KOLMO_PDF") + QStringLiteral("/permiso %1.png").arg(via));

        Real::escribir(QStringLiteral("30"));
        QTRY_COMPARE(caja->text(), QStringLiteral("08:30"));
        QVERIFY(g->viewport()->rect().contains(caja->geometry()));
        Real::teclas(QStringLiteral("Return"));
        QTRY_COMPARE(g->item(0, 2)->text(), QStringLiteral("08:30"));
        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Las fechas se han actualizado"});
        QCOMPARE(filasConsulta(QStringLiteral("select ordenmat, horadic from asignamat where IdCurso = ? and "
                                              "coalesce(fechadic, horadic, fechamar, horamar) is not null"),
                               {ids.at(0)}, {"ordenmat", "horadic"}),
                 (QList<QStringList>{{"1", "08:30"}}));
    }

    // The exam permits' dates of a course of sixteen subjects: a time half
    // typed into "Hora Dic", a key of the grid's navigation set pressed by
    // the X server's own keyboard, the rest typed (a date where the key
    // moves to a date's column), Enter and "Actualizar". The key stays in
    // the box or commits and moves the current cell with the keyboard on the
    // grid, so the rest is stored in the box's slot or in the new cell, and
    // nothing else.
    void teclasConLaCeldaAbierta_data() { TeclasEnCelda::filas(); }

    void teclasConLaCeldaAbierta()
    {
        QFETCH(int, tecla);
        const TeclasEnCelda::Tecla& t = TeclasEnCelda::navegacion().at(tecla);
        auto* g = permisosDe(16);
        QCOMPARE(g->rowCount(), 16);
        const QStringList columnas{"fechadic", "horadic", "fechamar", "horamar"};
        const QList<int> editables{1, 2, 3, 4};
        // Each grid cell as stored, through the slot its grid row was read from.
        const auto guardadas = [&] {
            QHash<int, QStringList> ranuras;
            for (const QStringList& f :
                 filasConsulta(QStringLiteral("select * from asignamat where IdCurso = ?"), {ids.at(0)},
                               QStringList{"ordenmat"} + columnas))
                ranuras.insert(f.first().toInt(), f.mid(1));
            return TeclasEnCelda::guardadas(g, editables, [&](int fila, int columna) {
                return ranuras.value(g->item(fila, 0)->data(Qt::UserRole).toInt()).value(columna - 1);
            });
        };
        const QStringList antes = guardadas();
        const TeclasEnCelda::Celda celda{5, 2, editables};
        const int llegada = TeclasEnCelda::destino(t, celda, g->rowCount()).columna;
        const QString resto = llegada == 1 || llegada == 3 ? QStringLiteral("10/12/2024") : QStringLiteral(":30");
        TeclasEnCelda::teclear(g, t, celda, QStringLiteral("9"), resto);
        if (QTest::currentTestFailed())
            return;

        clic(w, "Command2");
        QCOMPARE(app->textosMensajes(), QStringList{"Las fechas se han actualizado"});
        QCOMPARE(TeclasEnCelda::nuevas(antes, guardadas()),
                 TeclasEnCelda::esperadas(t, celda, g->rowCount(), QStringLiteral("9"), resto));
    }

    // A date that names no day typed into "Fecha Dic." and "Imprimir"
    // pressed with the mouse, its question answered Yes: the save refuses
    // the date, prints nothing and opens the cell's box on the faulty part,
    // selected, which the print leaves so: the next figures replace it.
    void fechaRechazadaAlImprimir()
    {
        auto* g = permisosDe(2);
        auto* caja = control<QLineEdit>(w, "Text1");
        Real::clic(g->viewport(), g->visualRect(g->model()->index(0, 1)).center());
        Real::escribir(QStringLiteral("31/02/2024"));
        QTRY_COMPARE(caja->text(), QStringLiteral("31/02/2024"));
        const FechaEnTexto revision = RevisarFechaEnTexto(caja->text());
        QVERIFY(revision.rechazada);
        {
            ContestadorReal contestador(QStringLiteral("Enter"), true);
            Real::clic(control(w, "PrintFicha"));
            QVERIFY(contestado(contestador));
            QCOMPARE(contestador.textos().size(), 2);
            QCOMPARE(contestador.textos().last(), revision.aviso);
            QVERIFY(!pantalla(QStringLiteral("frmReporte")));
            QVERIFY2(deVueltaEn(caja), qPrintable(nombreDelFoco()));
            QCOMPARE(caja->selectionStart(), revision.inicio);
            QCOMPARE(caja->selectedText().size(), revision.largo);
            Real::escribir(QStringLiteral("28"));
            QTRY_COMPARE(caja->text(), QStringLiteral("28/02/2024"));
            Real::teclas(QStringLiteral("Return"));
            QTRY_COMPARE(g->item(0, 1)->text(), QStringLiteral("28/02/2024"));
        }
        app->atenderMensajes();
        clic(w, "Command2");
        QCOMPARE(filasConsulta(QStringLiteral("select fechadic from asignamat where IdCurso = ? and ordenmat = 1"),
                               {ids.at(0)}, {"fechadic"}),
                 (QList<QStringList>{{"28/02/2024"}}));
    }

    void elMenuAbreOtrosFormularios()
    {
        MenuPrinc menu;
        clic(&menu, "btonOtrosF");
        w = Pantallas::abiertaComo<OtrosForm>(QStringLiteral("OtrosForm"));
        QVERIFY(w);
    }
};

KOLMO_TEST_MAIN(PruebasOtrosForm)
#include "tst_otrosform.moc"
