/*
 * Drives the signature-book screen FrmFirmas through clicks, typing and queued message answers.
 * Books and roster lines are inserted straight into the firmas table. Results are read back from
 * firmas, from the print tables impfirmas and ImpFirmasDatos, and from the report window's pages.
 * Each test builds its own AppTemporal, so its data lasts only for that test. A book is a firmas
 * row with Legajo 99999 carrying LF and NombreLibro. Its lines are further rows with the same LF,
 * and queries about lines filter Legajo below 90000 to leave the book row out.
 */
#include "support/EscrituraEnOtra.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/Pantalla.h"
#include "legajosdocentes/FrmFirmas.h"
#include "shell/MenuPrinc.h"
#include "common/frmReporte.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>



// The signature-book screen on real databases: the book bar, the roster and
// its editor, leave and return, and the weekly sheet with its two pages.
class PruebasFirmas : public QObject {
    Q_OBJECT

    static qint64 libro(int numero, const QString& nombre)
    {
        // Inserts a book's own row: its number in LF, its name, Legajo 99999 and lic false.
        // Returns the new row's id.
        return agregarFila(QStringLiteral("firmas"), {QStringLiteral("LF"), QStringLiteral("NombreLibro"),
                                                      QStringLiteral("Legajo"), QStringLiteral("lic")},
                           {numero, nombre, 99999, false});
    }

    // A roster line; dias is "LMMJVS" with a dash for a day not attended.
    static qint64 linea(int numero, int orden, const QString& docente, const QString& dias = QStringLiteral("LMMJV-"),
                        bool licencia = false)
    {
        // Every line is filed under NombreLibro Secundaria with Legajo 100 + orden, cargo Prof.,
        // subject Historia and 4 hours, so lines given the same orden share a Legajo. dias must
        // have six characters. Each character other than a dash sets that day's column, so the
        // default LMMJV- sets lun to vie and leaves sab false.
        QStringList columnas{QStringLiteral("LF"),      QStringLiteral("NombreLibro"), QStringLiteral("Legajo"),
                             QStringLiteral("Orden"),   QStringLiteral("docente"),     QStringLiteral("cargo"),
                             QStringLiteral("asignatura"), QStringLiteral("horas"),    QStringLiteral("lic")};
        QVariantList valores{numero, QStringLiteral("Secundaria"), 100 + orden, orden, docente,
                             QStringLiteral("Prof."), QStringLiteral("Historia"), QStringLiteral("4"), licencia};
        const QStringList nombres{QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mie"),
                                  QStringLiteral("jue"), QStringLiteral("vie"), QStringLiteral("sab")};
        for (int i = 0; i < 6; ++i) {
            columnas << nombres.at(i);
            valores << (dias.at(i) != QLatin1Char('-'));
        }
        return agregarFila(QStringLiteral("firmas"), columnas, valores);
    }

    // Creates and shows a screen. It reads the books while opening, which is when
    // sinLibrosSeCreaElPrimero sees its no-books message.
    static FrmFirmas* abrir()
    {
        auto* w = new FrmFirmas;
        w->show();
        return w;
    }

    // Books 1 and 3, ALBA Ana on the first and BRUNO Juan on the other, the
    // screen open on book 1.
    static FrmFirmas* dosLibros()
    {
        // Numbers 1 and 3 leave 2 unused, which the tests typing a book number use as a number of
        // no book.
        libro(1, QStringLiteral("Secundaria"));
        linea(1, 1, QStringLiteral("ALBA Ana"));
        libro(3, QStringLiteral("Terciario"));
        linea(3, 1, QStringLiteral("BRUNO Juan"));
        return mostrarEnOficina(abrir());
    }

    static QTreeWidget* lista(QWidget* w, const QString& nombre) { return control<QTreeWidget>(w, nombre); }

    // The first value a query gives, its column named x.
    static QString unValor(const QString& consulta)
    {
        // First column of the first row, or an empty string when the query gives no row, since
        // QList::value returns a default-constructed value out of range.
        return filasConsulta(consulta, {}, {QStringLiteral("x")}).value(0).value(0);
    }

    // The roster as "Ord Docente" texts, in the list's order.
    static QStringList nomina(QWidget* w)
    {
        // Columns 2 and 3 of ListFirmas hold the order and the teacher, so a line reads like "2
        // D".
        QStringList filas;
        QTreeWidget* l = lista(w, QStringLiteral("ListFirmas"));
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            filas << l->topLevelItem(i)->text(2) + QLatin1Char(' ') + l->topLevelItem(i)->text(3);
        return filas;
    }

    // Stored orders of a book's lines as "docente Orden", sorted by name. The filter keeps the
    // book's own 99999 row out. Sorting by name keeps the expected lists in a fixed order while
    // the orders change, as in A 1, B 3, C 4, D 2, E 5.
    static QStringList ordenesGuardados(int numero)
    {
        QStringList filas;
        for (const QStringList& f : filasConsulta(QStringLiteral("select docente, Orden from firmas where LF = ? "
                                                                 "and Legajo < 90000 order by docente"),
                                                  {numero}, {QStringLiteral("docente"), QStringLiteral("Orden")}))
            filas << f.join(QLatin1Char(' '));
        return filas;
    }

    static void elegirLibro(QWidget* w, const QString& numero)
    {
        // Selects by exact text and emits activated, which setCurrentIndex alone does not, so the
        // screen reacts as to a user's pick. QVERIFY fails and returns from this helper if the
        // number is not listed.
        auto* combo = control<QComboBox>(w, QStringLiteral("Combo1"));
        const int i = combo->findText(numero);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    // A book number picked from the book box's list with the keyboard: the
    // box clicked, its list opened, the arrows down to the number, Enter.
    static void elegirDeLaLista(QWidget* w, const QString& numero)
    {
        auto* combo = control<QComboBox>(w, QStringLiteral("Combo1"));
        // The click lands 10 pixels in from the left edge, halfway down, to give the box focus.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(10, combo->height() / 2));
        // Alt+Down opens the popup from whatever widget holds focus after the click, as a keyboard
        // user does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        auto* lista = combo->view();
        QVERIFY(esperarHasta([lista] { return lista->isVisible(); }));
        const int fila = combo->findText(numero);
        QVERIFY(fila >= 0);
        // Down is sent one row at a time until the popup's current row reaches the number's index;
        // Return then accepts it.
        while (lista->currentIndex().row() < fila)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    static void seleccionar(QWidget* w, const QString& nombre, int fila)
    {
        // Makes the given top-level row current. The later clicks on ModificaDoc, SacardeLibro or
        // PasaLicen act on it.
        QTreeWidget* l = lista(w, nombre);
        l->setCurrentItem(l->topLevelItem(fila));
    }


    // The chooser's answer, as it writes it into the editor.
    static void elegirDocente(QWidget* w, const QString& nombre, const QString& legajo)
    {
        // Text3(1) takes the name and Text4 the legajo. Without them, the editor's save refuses
        // with "Debe seleccionar un docente para agregar".
        control<QLineEdit>(w, QStringLiteral("Text3(1)"))->setText(nombre);
        control<QLineEdit>(w, QStringLiteral("Text4"))->setText(legajo);
    }

    // "Agregar Legajo" with ALBA Ana found and her subject and hours typed.
    static void lineaDeAlba(QWidget* w)
    {
        clic(w, QStringLiteral("AgregarDoc"));
        elegirDocente(w, QStringLiteral("ALBA Ana"), QStringLiteral("45"));
        // Text3(3) is the subject and Text3(4) the hours, stored as Historia and 3.
        escribir(w, QStringLiteral("Text3(3)"), QStringLiteral("Historia"));
        escribir(w, QStringLiteral("Text3(4)"), QStringLiteral("3"));
    }

    static void roster(int numero, const QString& letras)
    {
        // One line per character, with orders counting from 1 in string order: "ABC" gives A 1, B
        // 2, C 3.
        for (int i = 0; i < letras.size(); ++i)
            linea(numero, i + 1, letras.at(i));
    }

    // The print table of the sheet, in the columns the tests look at.
    static QList<QStringList> hoja()
    {
        // Every impfirmas row in table order. Ord and Docente are followed by the six day cells,
        // Lun to Sab. DiaLun, DiaVie and DiaSab carry the week's dates, and DiaSab holds "Fecha1"
        // when Saturday is not included.
        QList<QStringList> filas;
        Recordset rs(Module1::BaseImpresion);
        rs.openTable(QStringLiteral("impfirmas"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList fila;
            for (const char* c : {"Ord", "Docente", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "DiaLun", "DiaVie",
                                  "DiaSab"})
                fila << rs.field(QLatin1String(c)).toText();
            filas << fila;
        }
        return filas;
    }

    static QStringList datosImpresos(int desde, int hasta)
    {
        // Fields desde to hasta, both included, read by position from the first ImpFirmasDatos
        // row. Leave lines sit six fields apart from field 0, and field 51 is the one the
        // page-number tests compare with Pag.
        Recordset rs(Module1::BaseImpresion);
        rs.openTable(QStringLiteral("ImpFirmasDatos"));
        QStringList valores;
        for (int i = desde; i <= hasta; ++i)
            valores << rs.field(i).toText();
        return valores;
    }

    // How many of the positions desde to hasta of ImpFirmasDatos are Null.
    static int nulos(int desde, int hasta)
    {
        Recordset rs(Module1::BaseImpresion);
        rs.openTable(QStringLiteral("ImpFirmasDatos"));
        int n = 0;
        for (int i = desde; i <= hasta; ++i)
            n += rs.field(i).isNull() ? 1 : 0;
        return n;
    }

    static QStringList pagina(const QString& clave, int indice = 0)
    {
        // An empty list when no report window is open. Asking for a page the document lacks also
        // gives an empty list, through value().
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        if (!ventana)
            return {};
        // QCOMPARE and QVERIFY return from the function they are in, which a function returning
        // QStringList cannot do. The lambda holds them instead: the report's TipoReporte must
        // equal clave and its document must list no problems.
        [&] {
            QCOMPARE(TipoReporte, clave);
            QVERIFY(ventana->documento().problemas.isEmpty());
        }();
        const QStringList textos = ventana->documento().paginas.value(indice).textosPlanos();
        return textos;
    }

    static int paginas()
    {
        auto* ventana = Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
        // -1 with no report window open, so a check for a page count cannot pass by matching 0.
        return ventana ? int(ventana->documento().paginas.size()) : -1;
    }

    static void cerrarReporte()
    {
        // Does nothing when no report window is open.
        if (QWidget* v = Pantallas::abierta(QStringLiteral("frmReporte")))
            v->close();
    }

private slots:
    // Set before every test. Each test builds its own AppTemporal inside its body.
    void init() { Pantallas::fijarSinEspera(true); }

    void proximoLibroEsElMenorLibre_data()
    {
        QTest::addColumn<QList<int>>("libros");
        QTest::addColumn<QString>("propuesto");
        // The proposed number is the lowest one not in use: 1 2 3 gives 4, 1 3 4 fills the gap
        // with 2, and 3 alone gives 1.
        QTest::newRow("1 2 3") << QList<int>{1, 2, 3} << "4";
        QTest::newRow("1 3 4") << QList<int>{1, 3, 4} << "2";
        QTest::newRow("solo 3") << QList<int>{3} << "1";
    }
    void proximoLibroEsElMenorLibre()
    {
        QFETCH(QList<int>, libros);
        QFETCH(QString, propuesto);
        AppTemporal app;
        for (int n : libros)
            libro(n, QStringLiteral("Libro %1").arg(n));
        FrmFirmas* w = abrir();
        // The screen opens on the first book inserted.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QString::number(libros.first()));
        clic(w, QStringLiteral("CmdNuevoL"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), propuesto);
    }

    void sinLibrosSeCreaElPrimero()
    {
        AppTemporal app;
        FrmFirmas* w = abrir();
        // With no book, opening says so, and the roster frame and the add button stay disabled
        // until a book is saved.
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("No se han cargado libros de firmas. Colocar el Nombre al Libro y Guardar")});
        QVERIFY(!control(w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(!control(w, QStringLiteral("AgregarDoc"))->isEnabled());
        clic(w, QStringLiteral("CmdGuardarL"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe colocar el nombre de Libro"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Secundaria"));
        clic(w, QStringLiteral("CmdGuardarL"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha Creado el nuevo Libro: Secundaria"));
        // The first book takes number 1 and the book row's Legajo 99999.
        QCOMPARE(filasTabla(QStringLiteral("firmas"),
                            {QStringLiteral("LF"), QStringLiteral("NombreLibro"), QStringLiteral("Legajo")}),
                 (QList<QStringList>{{"1", "Secundaria", "99999"}}));
        QVERIFY(control(w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(control(w, QStringLiteral("AgregarDoc"))->isEnabled());
    }

    void crearConNumeroUsadoORaroNoEscribe_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensaje");
        // A used number, a non-number and a number above 32767 are each refused with their own
        // message.
        QTest::newRow("usado") << "1" << "Libro existente, busque otro numero de Libro";
        QTest::newRow("no numerico") << "dos" << "El número de libro debe ser un número entero entre 1 y 32767";
        QTest::newRow("fuera de rango") << "40000" << "El número de libro debe ser un número entero entre 1 y 32767";
    }
    void crearConNumeroUsadoORaroNoEscribe()
    {
        QFETCH(QString, numero);
        QFETCH(QString, mensaje);
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("CmdNuevoL"));
        escribir(w, QStringLiteral("Combo1"), numero);
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Otro"));
        clic(w, QStringLiteral("CmdGuardarL"));
        QCOMPARE(app.textosMensajes().last(), mensaje);
        // Still the single book row. Save stays enabled so the number can be corrected.
        QCOMPARE(filasTabla(QStringLiteral("firmas"), {QStringLiteral("LF")}).size(), 1);
        QVERIFY(control(w, QStringLiteral("CmdGuardarL"))->isEnabled());
    }

    void crearDejaElPrimerLibroActual()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        linea(1, 1, QStringLiteral("ALBA Ana"));
        libro(2, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("CmdNuevoL"));
        // A new book opens with an empty roster.
        QVERIFY(lista(w, QStringLiteral("ListFirmas"))->topLevelItemCount() == 0);
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Terciario"));
        clic(w, QStringLiteral("CmdGuardarL"));
        // After the save the screen goes back to book 1 with its name and roster, and the box now
        // lists three books.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Primario"));
        QCOMPARE(nomina(w), QStringList{QStringLiteral("1 ALBA Ana")});
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->count(), 3);
    }

    void renombrarTocaSoloSuLibro()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        linea(1, 1, QStringLiteral("ALBA Ana"));
        linea(1, 2, QStringLiteral("BRUNO Juan"), QStringLiteral("LMMJV-"), true);
        libro(2, QStringLiteral("Secundaria"));
        linea(2, 1, QStringLiteral("CASTRO Eva"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("CmdModifL"));
        // An empty name is refused before anything is written.
        escribir(w, QStringLiteral("Text1"), QString());
        clic(w, QStringLiteral("CmdGuardarL"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe colocar el nombre de Libro"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Primaria Básica"));
        clic(w, QStringLiteral("CmdGuardarL"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha modificado el Nombre del Libro: Primaria Básica"));
        // Every row of book 1, the book row and both lines including the one on leave, takes the
        // new name, since DISTINCT yields one pair per book. Book 2 keeps its own name.
        QCOMPARE(filasConsulta(QStringLiteral("select distinct LF, NombreLibro from firmas order by LF"), {},
                               {QStringLiteral("LF"), QStringLiteral("NombreLibro")}),
                 (QList<QStringList>{{"1", QStringLiteral("Primaria Básica")}, {"2", "Secundaria"}}));
    }

    void eliminarLibro()
    {
        AppTemporal app;
        // Each book has its row and one line, plus one leave line in book 2: 3 × 2 + 1 = 7 rows.
        for (int n : {1, 2, 3}) {
            libro(n, QStringLiteral("Libro %1").arg(n));
            linea(n, 1, QStringLiteral("DOCENTE %1").arg(n));
        }
        linea(2, 2, QStringLiteral("LICENCIA Luis"), QStringLiteral("LMMJV-"), true);
        FrmFirmas* w = abrir();
        elegirLibro(w, QStringLiteral("2"));
        // The first deletion is answered No and removes nothing. No answer is queued for the
        // second click's question, and the counts after it show the book gone.
        app.respuestas << QMessageBox::No;
        clic(w, QStringLiteral("ElimLibro"));
        QCOMPARE(filasTabla(QStringLiteral("firmas"), {QStringLiteral("LF")}).size(), 7);
        clic(w, QStringLiteral("ElimLibro"));
        QCOMPARE(app.mensajes.at(app.mensajes.size() - 2).texto,
                 QStringLiteral("¿ESTA SEGURO DE ELIMINAR?\nEL LIBRO : 2\nEsta acción NO se puede deshacer."));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("El LIBRO: N° 2 se ha eliminado"));
        QCOMPARE(filasConsulta(QStringLiteral("select distinct LF from firmas order by LF"), {}, {QStringLiteral("LF")}),
                 (QList<QStringList>{{"1"}, {"3"}}));
        // 4 rows remain, books 1 and 3 with one line each. Book 2's leave line went with it.
        QCOMPARE(filasTabla(QStringLiteral("firmas"), {QStringLiteral("LF")}).size(), 4);
        // Number 2 is unused again, so it is the one proposed for a new book.
        clic(w, QStringLiteral("CmdNuevoL"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("2"));
    }

    // A number no book uses, or no number at all, deletes nothing and says so.
    void eliminarLibroInexistenteONoNumerico_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("inexistente") << "7" << "No existe el libro N° 7; no se ha eliminado nada.";
        QTest::newRow("no numerico") << "7a" << "El número de libro debe ser un número entero entre 1 y 32767";
    }
    void eliminarLibroInexistenteONoNumerico()
    {
        QFETCH(QString, numero);
        QFETCH(QString, mensaje);
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        FrmFirmas* w = abrir();
        escribir(w, QStringLiteral("Combo1"), numero);
        clic(w, QStringLiteral("ElimLibro"));
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(filasTabla(QStringLiteral("firmas"), {QStringLiteral("LF")}).size(), 1);
    }

    void eliminarElUltimoDejaCrearOtro()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("ElimLibro"));
        // mid(1) skips the deletion question. The deletion notice follows, and then the no-books
        // message.
        QCOMPARE(app.textosMensajes().mid(1),
                 (QStringList{QStringLiteral("El LIBRO: N° 1 se ha eliminado"),
                              QStringLiteral("No se han cargado libros de firmas. Colocar el Nombre al Libro y Guardar")}));
        // Name box and save are enabled, so a new book can be created straight away.
        QVERIFY(control(w, QStringLiteral("Text1"))->isEnabled());
        QVERIFY(control(w, QStringLiteral("CmdGuardarL"))->isEnabled());
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Nuevo"));
        clic(w, QStringLiteral("CmdGuardarL"));
        // The new book gets number 1 again.
        QCOMPARE(filasTabla(QStringLiteral("firmas"), {QStringLiteral("LF")}), (QList<QStringList>{{"1"}}));
    }

    // The other PC adds a line to the book after this one opened "Agregar":
    // the order is taken inside the write, so the two lines never share one.
    void lineaNuevaConOtraTerminal_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QStringList>("guardados");
        // E is written with order 4 by the other terminal after the editor proposed 4 for D.
        // Typing 4 puts D at 4 and moves E to 5. Typing 9, past the end, puts D last at 5 and
        // leaves E at 4. Typing 2 puts D at 2 and moves B, C and E to 3, 4 and 5.
        QTest::newRow("al final, como propone") << "4" << QStringList{"A 1", "B 2", "C 3", "D 4", "E 5"};
        QTest::newRow("más allá del final") << "9" << QStringList{"A 1", "B 2", "C 3", "D 5", "E 4"};
        QTest::newRow("en medio") << "2" << QStringList{"A 1", "B 3", "C 4", "D 2", "E 5"};
    }

    void lineaNuevaConOtraTerminal()
    {
        QFETCH(QString, orden);
        QFETCH(QStringList, guardados);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        roster(1, QStringLiteral("ABC"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("AgregarDoc"));
        // The editor proposes 4, one past the three lines present when it opened.
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(0)"))->text(), QStringLiteral("4"));
        // The other terminal's line lands between the editor opening and its save.
        linea(1, 4, QStringLiteral("E"));
        elegirDocente(w, QStringLiteral("D"), QStringLiteral("45"));
        escribir(w, QStringLiteral("Text3(0)"), orden);
        clic(w, QStringLiteral("Command5(0)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha agregado el Docente al Libro"));
        QCOMPARE(ordenesGuardados(1), guardados);
    }

    // Two PCs creating one book number at once: the one that writes second
    // finds the book there, inside its write, and creates nothing.
    void libroNuevoALaVez()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("CmdNuevoL"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("2"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Terciario"));

        // A second connection to the same database file starts writing book 2. confirmarEn(300)
        // sets it to commit later, so the commit falls while this screen's save of book 2 is under
        // way.
        EscrituraEnOtra otra(Module1::BaseDatos.path(), "INSERT INTO firmas (LF, NombreLibro, Legajo, lic) "
                                                        "VALUES (2, 'Primaria', 99999, 0)");
        QVERIFY(otra.escribiendo());
        otra.confirmarEn(300);
        clic(w, QStringLiteral("CmdGuardarL"));
        // The other write has committed by the time the click returns. The save's check must have
        // seen its row.
        QVERIFY(otra.confirmada());

        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Libro existente, busque otro numero de Libro"));
        // Book 2 keeps the other terminal's name, Primaria, and no second book 2 row exists.
        QCOMPARE(filasConsulta(QStringLiteral("select NombreLibro from firmas where LF = 2"), {},
                               {QStringLiteral("NombreLibro")}),
                 QList<QStringList>{{"Primaria"}});
    }

    void agregarYModificarLineas()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        roster(1, QStringLiteral("ABC"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("AgregarDoc"));
        // Opening the editor shows FAgregar and hides AgregarDoc.
        QVERIFY(control(w, QStringLiteral("FAgregar"))->isVisible());
        QVERIFY(!control(w, QStringLiteral("AgregarDoc"))->isVisible());
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(0)"))->text(), QStringLiteral("4"));
        // A save with no teacher is refused. Then a non-numeric order is refused, and the three
        // lines stay as they were.
        clic(w, QStringLiteral("Command5(0)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe seleccionar un docente para agregar"));
        elegirDocente(w, QStringLiteral("D"), QStringLiteral("45"));
        escribir(w, QStringLiteral("Text3(0)"), QStringLiteral("abc"));
        clic(w, QStringLiteral("Command5(0)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe agregar un dato numérico de Orden."));
        QCOMPARE(ordenesGuardados(1).size(), 3);
        // Order 2 puts D second and moves B and C down one each.
        escribir(w, QStringLiteral("Text3(0)"), QStringLiteral("2"));
        escribir(w, QStringLiteral("Text3(2)"), QStringLiteral("Preceptor"));
        // Check2(0) and Check2(3) tick the first and fourth days, which the list shows as X in
        // those two day columns.
        control<QCheckBox>(w, QStringLiteral("Check2(0)"))->setChecked(true);
        control<QCheckBox>(w, QStringLiteral("Check2(3)"))->setChecked(true);
        clic(w, QStringLiteral("Command5(0)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha agregado el Docente al Libro"));
        QCOMPARE(nomina(w), (QStringList{"1 A", "2 D", "3 B", "4 C"}));
        QCOMPARE(filaLista(lista(w, QStringLiteral("ListFirmas"))->topLevelItem(1)).mid(2),
                 (QStringList{"2", "D", "Preceptor", "", "", "X", "", "", "X", "", ""}));
        // The line is stored in book 1 under the book's name, with legajo 45 and lic 0.
        QCOMPARE(filasConsulta(QStringLiteral("select LF, NombreLibro, Legajo, lic from firmas where docente = 'D'"), {},
                               {QStringLiteral("LF"), QStringLiteral("NombreLibro"), QStringLiteral("Legajo"),
                                QStringLiteral("lic")}),
                 (QList<QStringList>{{"1", "Secundaria", "45", "0"}}));

        // Row 3 is C at order 4. Moving it to 1 pushes the rest down: C 1, A 2, D 3, B 4.
        seleccionar(w, QStringLiteral("ListFirmas"), 3);
        clic(w, QStringLiteral("ModificaDoc"));
        // In edit mode the editor's save button reads Modif. and the order box shows the line's
        // current order.
        QCOMPARE(control<QPushButton>(w, QStringLiteral("Command5(0)"))->text(), QStringLiteral("Modif."));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(0)"))->text(), QStringLiteral("4"));
        escribir(w, QStringLiteral("Text3(0)"), QStringLiteral("1"));
        clic(w, QStringLiteral("Command5(0)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Se ha modificado el Docente del Libro"));
        QCOMPARE(nomina(w), (QStringList{"1 C", "2 A", "3 D", "4 B"}));

        // Row 1 is A at order 2. Removing it closes the gap, and D and B move up to 2 and 3.
        seleccionar(w, QStringLiteral("ListFirmas"), 1);
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("SacardeLibro"));
        // The confirming question is the second-last message, before the removal notice.
        QCOMPARE(app.mensajes.at(app.mensajes.size() - 2).texto,
                 QStringLiteral("¿ESTA SEGURO DE ELIMINAR EL DOCENTE DEL LIBRO?\n\nN° 2 - A"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("El Docente se ha eliminado"));
        QCOMPARE(nomina(w), (QStringList{"1 C", "2 D", "3 B"}));
    }

    void listaVaciaAvisa_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        // On a book with no lines, each roster button says there is nothing to act on, with an
        // empty title, and the add button stays visible.
        QTest::newRow("modificar") << "ModificaDoc" << "No existen Docentes para modificar";
        QTest::newRow("quitar") << "SacardeLibro" << "No existen Docentes para quitar";
        QTest::newRow("licencia") << "PasaLicen" << "No existen Docentes para pasar a Licencia";
        QTest::newRow("restablecer") << "RestablecerLeg" << "No existen Docentes en Licencia para pasar a Firmas";
    }
    void listaVaciaAvisa()
    {
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        clic(w, boton);
        QCOMPARE(app.textosMensajes(), QStringList{mensaje});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral(""));
        QVERIFY(control(w, QStringLiteral("AgregarDoc"))->isVisible());
    }

    // While a line or a leave is open the book box takes no other number, so
    // the line goes into the book shown; any action of the book bar closes
    // the editor.
    void editorEscribeEnSuLibro()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        libro(2, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        auto* numero = control(w, QStringLiteral("Combo1"));
        clic(w, QStringLiteral("AgregarDoc"));
        // The book box is disabled while the line editor is open.
        QVERIFY(!numero->isEnabled());
        elegirDocente(w, QStringLiteral("ALBA Ana"), QStringLiteral("12"));
        clic(w, QStringLiteral("Command5(0)"));
        // The line lands in book 1, the book shown, and the box is enabled again after the save.
        QCOMPARE(filasConsulta(QStringLiteral("select LF, NombreLibro from firmas where Legajo = 12"), {},
                               {QStringLiteral("LF"), QStringLiteral("NombreLibro")}),
                 (QList<QStringList>{{"1", "Primario"}}));
        QCOMPARE(nomina(w), QStringList{"1 ALBA Ana"});
        QVERIFY(numero->isEnabled());

        // No answers ElimLibro's deletion question, so book 1 stays. Each of the three buttons
        // must close the empty editor it finds open.
        app.respuestas << QMessageBox::No;
        for (const char* boton : {"ElimLibro", "CmdModifL", "CmdNuevoL"}) {
            clic(w, QStringLiteral("AgregarDoc"));
            QVERIFY(control(w, QStringLiteral("FAgregar"))->isVisible());
            clic(w, QLatin1String(boton));
            QVERIFY2(!control(w, QStringLiteral("FAgregar"))->isVisible(), boton);
            QVERIFY(control(w, QStringLiteral("AgregarDoc"))->isVisible());
        }
        // CmdCancelarL ends the new-book edit left by the last turn of the loop, before the leave
        // panel is tried.
        clic(w, QStringLiteral("CmdCancelarL"));
        // The leave panel locks the book box the same way, and ComLic(1) unlocks it again.
        clic(w, QStringLiteral("PasaLicen"));
        QVERIFY(control(w, QStringLiteral("FLicen"))->isVisible());
        QVERIFY(!numero->isEnabled());
        clic(w, QStringLiteral("ComLic(1)"));
        QVERIFY(numero->isEnabled());
    }

    // A book-bar button that closes the line editor or the leave panel with
    // something typed in it asks first, as leaving does: Yes stores what was
    // typed before the button acts, No drops it, Cancel stays with the text
    // and the button does nothing.
    void botonDelLibroConEdicionAbierta_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("antesDe");
        QTest::addColumn<int>("respuesta");
        // Each book-bar button, with the words its question uses after "ANTES DE".
        const QList<QPair<QString, QString>> botones{{"CmdNuevoL", "CREAR UN NUEVO LIBRO"},
                                                     {"CmdModifL", "MODIFICAR EL NOMBRE DEL LIBRO"},
                                                     {"CmdGuardarL", "GUARDAR EL LIBRO"},
                                                     {"CmdCancelarL", "CANCELAR EL LIBRO"},
                                                     {"ElimLibro", "ELIMINAR EL LIBRO"}};
        const QList<QPair<const char*, int>> respuestas{
            {"Sí", QMessageBox::Yes}, {"No", QMessageBox::No}, {"Cancelar", QMessageBox::Cancel}};
        // 2 panels × 5 buttons × 3 answers make 30 rows.
        for (const char* panel : {"FAgregar", "FLicen"}) {
            for (const auto& [boton, antesDe] : botones) {
                for (const auto& [nombre, respuesta] : respuestas)
                    QTest::addRow("%s, %s, %s", panel, qPrintable(boton), nombre)
                        << QString::fromLatin1(panel) << boton << antesDe << respuesta;
            }
        }
    }

    void botonDelLibroConEdicionAbierta()
    {
        QFETCH(QString, panel);
        QFETCH(QString, boton);
        QFETCH(QString, antesDe);
        QFETCH(int, respuesta);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        roster(1, QStringLiteral("AB"));
        FrmFirmas* w = abrir();
        // The book's save and cancel act while its name is being edited.
        if (boton == QLatin1String("CmdGuardarL") || boton == QLatin1String("CmdCancelarL"))
            clic(w, QStringLiteral("CmdModifL"));
        // For the line editor, the stored value is every line of legajo 45 joined as
        // docente/cargo/asignatura/horas. For the leave panel, it is B's lic and motivo. An empty
        // result before Yes reads as an empty string.
        const bool linea = panel == QLatin1String("FAgregar");
        const QString guardado =
            linea ? QStringLiteral("select group_concat(docente || '/' || cargo || '/' || asignatura || '/' || horas) "
                                   "as x from firmas where Legajo = 45")
                  : QStringLiteral("select lic || '/' || coalesce(motivo, '') as x from firmas where docente = 'B'");
        if (linea) {
            // Cargo Prof is typed after the subject and hours, so after Yes the stored text reads
            // ALBA Ana/Prof/Historia/3.
            lineaDeAlba(w);
            escribir(w, QStringLiteral("Text3(2)"), QStringLiteral("Prof"));
        } else {
            // Row 1 is B. The leave reason is typed but not saved.
            seleccionar(w, QStringLiteral("ListFirmas"), 1);
            clic(w, QStringLiteral("PasaLicen"));
            escribir(w, QStringLiteral("Text3(8)"), QStringLiteral("Enfermedad"));
        }
        // The stored value before the button, expected again after No or Cancel.
        const QString antes = unValor(guardado);
        app.mensajes.clear();
        app.respuestas << QMessageBox::StandardButton(respuesta);
        // The deletion's own question is answered No: the book stays.
        if (boton == QLatin1String("ElimLibro")) {
            // When Yes saves a line, one more message comes before the deletion question and is
            // answered Ok. The deletion question itself is then answered No.
            if (linea && respuesta == QMessageBox::Yes)
                app.respuestas << QMessageBox::Ok;
            app.respuestas << QMessageBox::No;
        }
        clic(w, boton);
        QVERIFY(!app.mensajes.isEmpty());
        QCOMPARE(app.mensajes.first().texto,
                 QStringLiteral("No se han guardado los cambios en %1.\r¿DESEA GUARDAR ANTES DE %2?")
                     .arg(linea ? QStringLiteral("el docente del libro") : QStringLiteral("la licencia"), antesDe));
        QCOMPARE(app.mensajes.first().botones, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        const QString despues = linea ? QStringLiteral("ALBA Ana/Prof/Historia/3") : QStringLiteral("1/Enfermedad");
        // Only Yes changes the stored value. For the leave panel it then reads 1/Enfermedad: B on
        // leave with the typed reason.
        QCOMPARE(unValor(guardado), respuesta == QMessageBox::Yes ? despues : antes);
        const bool quedarse = respuesta == QMessageBox::Cancel;
        // Only Cancel keeps the panel open. Nothing else is asked then, the typed text stays, and
        // the book box and name are untouched.
        QCOMPARE(control(w, panel)->isVisible(), quedarse);
        if (quedarse) {
            QCOMPARE(app.mensajes.size(), 1);
            QCOMPARE(control<QLineEdit>(w, linea ? QStringLiteral("Text3(4)") : QStringLiteral("Text3(8)"))->text(),
                     linea ? QStringLiteral("3") : QStringLiteral("Enfermedad"));
            QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("1"));
            QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), QStringLiteral("Secundaria"));
        }
    }

    // Another book picked from the book box while the name is typed: asked as
    // a button that replaces the edit; Cancel keeps the box on its number.
    void libroElegidoConElNombreAbierto_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("libros");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nombre");
        const QString guardados{"1 Secundaria,2 Primaria"};
        // libros is the stored books as "LF name" after the answer. Yes with CmdModifL renames
        // book 1 to Terciario, and Yes with CmdNuevoL creates book 3 Terciario. numero and nombre
        // are what the box and the name show afterwards, and Cancel with CmdNuevoL stays on the
        // proposed 3.
        QTest::newRow("Modif. Nombre, Sí") << "CmdModifL" << int(QMessageBox::Yes) << "1 Terciario,2 Primaria"
                                           << "2" << "Primaria";
        QTest::newRow("Modif. Nombre, No") << "CmdModifL" << int(QMessageBox::No) << guardados << "2" << "Primaria";
        QTest::newRow("Modif. Nombre, Cancelar")
            << "CmdModifL" << int(QMessageBox::Cancel) << guardados << "1" << "Terciario";
        QTest::newRow("Nuevo Libro, Sí") << "CmdNuevoL" << int(QMessageBox::Yes)
                                         << "1 Secundaria,2 Primaria,3 Terciario" << "2" << "Primaria";
        QTest::newRow("Nuevo Libro, No") << "CmdNuevoL" << int(QMessageBox::No) << guardados << "2" << "Primaria";
        QTest::newRow("Nuevo Libro, Cancelar")
            << "CmdNuevoL" << int(QMessageBox::Cancel) << guardados << "3" << "Terciario";
    }

    void libroElegidoConElNombreAbierto()
    {
        QFETCH(QString, boton);
        QFETCH(int, respuesta);
        QFETCH(QString, libros);
        QFETCH(QString, numero);
        QFETCH(QString, nombre);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        libro(2, QStringLiteral("Primaria"));
        FrmFirmas* w = abrir();
        clic(w, boton);
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Terciario"));
        app.mensajes.clear();
        app.respuestas << QMessageBox::StandardButton(respuesta);
        // Book 2 is picked from the open list with the keyboard, the way that raises the question.
        elegirDeLaLista(w, QStringLiteral("2"));
        QVERIFY(!app.mensajes.isEmpty());
        QCOMPARE(app.mensajes.first().texto,
                 QStringLiteral("No se han guardado los cambios en el libro de firmas.\r"
                                "¿DESEA GUARDAR ANTES DE CAMBIAR DE LIBRO?"));
        QCOMPARE(unValor(QStringLiteral("select group_concat(LF || ' ' || NombreLibro, ',') as x from "
                                        "(select distinct LF, NombreLibro from firmas order by LF)")),
                 libros);
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo1"))->currentText(), numero);
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), nombre);
        const bool quedarse = respuesta == QMessageBox::Cancel;
        // Save stays enabled only on Cancel, where the name edit is still open.
        QCOMPARE(control(w, QStringLiteral("CmdGuardarL"))->isEnabled(), quedarse);
        if (quedarse)
            QCOMPARE(app.mensajes.size(), 1);
        // No is queued for the question that closing can raise while an edit is still open.
        app.respuestas << QMessageBox::No;
        w->close();
    }

    // The book's name being edited and a line open at once: the save and
    // cancel keys both claim go to the panel typed in, never to neither.
    void teclasConElNombreYUnaLineaAbiertos_data()
    {
        QTest::addColumn<QString>("foco");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("lineaGuardada");
        QTest::addColumn<bool>("lineaAbierta");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("nombreAbierto");
        // From the name, the book's own keys close the line: asked, No drops it.
        QTest::newRow("nombre, guardar") << "Text1" << int(Qt::Key_S) << false << false << "Secundaria B" << false;
        QTest::newRow("nombre, cancelar") << "Text1" << int(Qt::Key_Escape) << false << false << "Secundaria"
                                          << false;
        // From the line's hours box, Ctrl+S saves the line and leaves the name edit open.
        // Shift+Escape drops the line and also leaves the name open. From the name box, the keys
        // act on the name and the line is asked about and dropped.
        QTest::newRow("línea, guardar") << "Text3(4)" << int(Qt::Key_S) << true << false << "Secundaria" << true;
        QTest::newRow("línea, cancelar") << "Text3(4)" << int(Qt::Key_Escape) << false << false << "Secundaria"
                                         << true;
    }

    void teclasConElNombreYUnaLineaAbiertos()
    {
        QFETCH(QString, foco);
        QFETCH(int, tecla);
        QFETCH(bool, lineaGuardada);
        QFETCH(bool, lineaAbierta);
        QFETCH(QString, nombre);
        QFETCH(bool, nombreAbierto);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        // The line opened while the name is not changed yet: a name changed
        // first is asked about before the roster's buttons act.
        clic(w, QStringLiteral("CmdModifL"));
        lineaDeAlba(w);
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Secundaria B"));
        enfocar(control(w, foco));
        app.mensajes.clear();
        app.respuestas << QMessageBox::No;
        // S is sent with Control and Escape with Shift.
        pulsar(Qt::Key(tecla), tecla == Qt::Key_S ? Qt::ControlModifier : Qt::ShiftModifier);
        asentar();
        QCOMPARE(unValor(QStringLiteral("select count(*) as x from firmas where Legajo = 45")),
                 lineaGuardada ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(control(w, QStringLiteral("FAgregar"))->isVisible(), lineaAbierta);
        QCOMPARE(unValor(QStringLiteral("select NombreLibro as x from firmas where LF = 1")), nombre);
        QCOMPARE(control(w, QStringLiteral("CmdGuardarL"))->isEnabled(), nombreAbierto);
    }

    // Leaving with the name and a line both changed asks once about both;
    // Yes stores both, the line before the name's save closes it.
    void salirConElNombreYUnaLineaCambiados()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        QPointer<FrmFirmas> w = abrir();
        clic(w, QStringLiteral("CmdModifL"));
        lineaDeAlba(w);
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Secundaria B"));
        app.mensajes.clear();
        app.respuestas << QMessageBox::Yes;
        // Closing asks one question about both edits, and Yes is the only answer queued.
        w->close();
        // Waits until the QPointer is null, that is, until the screen has been deleted.
        QTRY_VERIFY(!w);
        QCOMPARE(app.mensajes.first().texto,
                 QStringLiteral("No se han guardado los cambios en el libro de firmas y el docente del libro.\r"
                                "¿DESEA GUARDAR ANTES DE SALIR?"));
        // Every further message is a plain Ok notice, not another question.
        for (const Mensajes::Mensaje& m : app.mensajes.mid(1))
            QVERIFY2(m.botones == QMessageBox::Ok, qPrintable(app.textosMensajes().join(" | ")));
        // Rows in id order: the book row, with no subject, then ALBA's line with Historia. Both
        // carry the new name, so the line was stored and the name saved over both rows.
        QCOMPARE(unValor(QStringLiteral("select group_concat(v) as x from (select NombreLibro || '/' || "
                                        "coalesce(asignatura, '') as v from firmas where LF = 1 order by id)")),
                 QStringLiteral("Secundaria B/,Secundaria B/Historia"));
    }

    void licenciaYRegreso()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        roster(1, QStringLiteral("ABCD"));
        FrmFirmas* w = abrir();
        seleccionar(w, QStringLiteral("ListFirmas"), 1);
        clic(w, QStringLiteral("PasaLicen"));
        // The panel opens filled with B's name and subject.
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(5)"))->text(), QStringLiteral("B"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(7)"))->text(), QStringLiteral("Historia"));
        // A save with no reason is refused, and focus goes to the reason box Text3(8).
        clic(w, QStringLiteral("ComLic(0)"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("Debe cargar el motivo de la licencia"));
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Text3(8)")));
        // With Licencia S/Sueldo, the dates go to licSSdesde and licSShasta while licCSdesde stays
        // empty.
        escribir(w, QStringLiteral("ComboLincenc"), QStringLiteral("Licencia S/Sueldo"));
        control<QDateEdit>(w, QStringLiteral("DTPicker1"))->setDate(QDate(2012, 5, 10));
        control<QDateEdit>(w, QStringLiteral("DTPicker2"))->setDate(QDate(2012, 5, 14));
        escribir(w, QStringLiteral("Text3(8)"), QStringLiteral("Enfermedad"));
        clic(w, QStringLiteral("ComLic(0)"));
        QVERIFY(!control(w, QStringLiteral("FLicen"))->isVisible());
        // B leaves the roster and C and D move up, while B keeps order 2 in the table.
        QCOMPARE(nomina(w), (QStringList{"1 A", "2 C", "3 D"}));
        QCOMPARE(filasConsulta(QStringLiteral("select lic, Orden, licCSdesde, licSSdesde, licSShasta, motivo from "
                                              "firmas where docente = 'B'"),
                               {},
                               {QStringLiteral("lic"), QStringLiteral("Orden"), QStringLiteral("licCSdesde"),
                                QStringLiteral("licSSdesde"), QStringLiteral("licSShasta"), QStringLiteral("motivo")}),
                 (QList<QStringList>{{"1", "2", "", "2012-05-10", "2012-05-14", "Enfermedad"}}));
        // ListObserv shows the dates as dd/MM/yyyy, while the table stores them as yyyy-MM-dd.
        QCOMPARE(filaLista(lista(w, QStringLiteral("ListObserv"))->topLevelItem(0)).mid(2),
                 (QStringList{"1", "B", "", "", "10/05/2012", "14/05/2012", "Enfermedad"}));

        // Reopening the panel keeps the previous type, dates and reason.
        clic(w, QStringLiteral("PasaLicen"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("ComboLincenc"))->currentText(),
                 QStringLiteral("Licencia S/Sueldo"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(8)"))->text(), QStringLiteral("Enfermedad"));
        clic(w, QStringLiteral("ComLic(1)"));

        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("RestablecerLeg"));
        QCOMPARE(app.mensajes.at(app.mensajes.size() - 2).texto,
                 QStringLiteral("¿ESTA SEGURO DE PASAR EL DOCENTE DE LICENCIA A FIRMAS?\n\nB"));
        QCOMPARE(app.textosMensajes().last(), QStringLiteral("El Docente se ha restablecido"));
        // B returns at order 2 and pushes C and D down. Type, dates and reason are cleared in the
        // table and ListObserv is empty.
        QCOMPARE(nomina(w), (QStringList{"1 A", "2 B", "3 C", "4 D"}));
        QVERIFY(lista(w, QStringLiteral("ListObserv"))->topLevelItemCount() == 0);
        QCOMPARE(filasConsulta(QStringLiteral("select lic, licSSdesde, licSShasta, motivo from firmas "
                                              "where docente = 'B'"),
                               {}, {QStringLiteral("lic"), QStringLiteral("licSSdesde"), QStringLiteral("licSShasta"),
                                    QStringLiteral("motivo")}),
                 (QList<QStringList>{{"0", "", "", ""}}));
    }

    // A line returning past the end of a shorter roster goes last; the lines
    // on leave are never renumbered by the roster's changes.
    void regresoAlFinalYLicenciasQuietas()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        linea(1, 1, QStringLiteral("A"));
        // L is on leave at order 5, beyond the roster's two lines.
        linea(1, 5, QStringLiteral("L"), QStringLiteral("LMMJV-"), true);
        linea(1, 2, QStringLiteral("B"));
        FrmFirmas* w = abrir();
        // Removing B, row 1, leaves A alone, and L keeps its stored order 5.
        seleccionar(w, QStringLiteral("ListFirmas"), 1);
        app.respuestas << QMessageBox::Yes;
        clic(w, QStringLiteral("SacardeLibro"));
        QCOMPARE(ordenesGuardados(1), (QStringList{"A 1", "L 5"}));
        app.respuestas << QMessageBox::Yes;
        // L returns at 2, the end of a one-line roster, not at its old 5.
        clic(w, QStringLiteral("RestablecerLeg"));
        QCOMPARE(nomina(w), (QStringList{"1 A", "2 L"}));
    }

    void semanaDesdeCualquierFecha_data()
    {
        QTest::addColumn<QDate>("elegida");
        QTest::addColumn<QString>("sabado");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::addColumn<QStringList>("titulos");
        // A date is moved forward to a Monday: Wednesday 7 and Sunday 11 March 2012 both give
        // Monday 12, and a Monday stays. Hasta is that Friday, or Saturday with Si. 29 December
        // 2014 ends on 2 January 2015, across the year.
        QTest::newRow("miercoles") << QDate(2012, 3, 7) << "No" << QDate(2012, 3, 12) << QDate(2012, 3, 16)
                                   << QStringList{"12 / 03", "13 / 03", "14 / 03", "15 / 03", "16 / 03"};
        QTest::newRow("con sabado") << QDate(2012, 3, 7) << "Si" << QDate(2012, 3, 12) << QDate(2012, 3, 17)
                                    << QStringList{"12 / 03", "13 / 03", "14 / 03", "15 / 03", "16 / 03", "17 / 03"};
        QTest::newRow("lunes") << QDate(2012, 3, 12) << "No" << QDate(2012, 3, 12) << QDate(2012, 3, 16)
                               << QStringList{"12 / 03", "13 / 03", "14 / 03", "15 / 03", "16 / 03"};
        QTest::newRow("domingo") << QDate(2012, 3, 11) << "No" << QDate(2012, 3, 12) << QDate(2012, 3, 16)
                                 << QStringList{"12 / 03", "13 / 03", "14 / 03", "15 / 03", "16 / 03"};
        QTest::newRow("fin de anio") << QDate(2014, 12, 29) << "No" << QDate(2014, 12, 29) << QDate(2015, 1, 2)
                                     << QStringList{"29 / 12", "30 / 12", "31 / 12", "01 / 01", "02 / 01"};
    }
    void semanaDesdeCualquierFecha()
    {
        QFETCH(QDate, elegida);
        QFETCH(QString, sabado);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QFETCH(QStringList, titulos);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        // "Si" and "No" are chosen from the list: every letter typed is checked.
        elegir(w, QStringLiteral("Combo3"), sabado);
        control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(0)"))->setDate(elegida);
        QCOMPARE(control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(0)"))->date(), desde);
        QCOMPARE(control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(1)"))->date(), hasta);
        // Labels Descrip(0) onward name the week's days as "dd / MM".
        for (int i = 0; i < titulos.size(); ++i)
            QCOMPARE(control<QLabel>(w, QStringLiteral("Descrip(%1)").arg(i))->text(), titulos.at(i));
        // Saturday's check Check1(5) is visible only with Si.
        QCOMPARE(control(w, QStringLiteral("Check1(5)"))->isVisible(), sabado == QLatin1String("Si"));
        QVERIFY(app.mensajes.isEmpty());
    }

    void sabadoSoloSiONo()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        // A bare S is refused. The box goes back to No and IncluyeSabado stays false.
        escribir(w, QStringLiteral("Combo3"), QStringLiteral("S"));
        QCOMPARE(app.textosMensajes(), QStringList{QStringLiteral("Debe seleccionar la opción 'Si' o 'No'")});
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo3"))->currentText(), QStringLiteral("No"));
        QVERIFY(!w->IncluyeSabado);
    }

    void renglonesEnBlanco_data()
    {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("filas");
        QTest::addColumn<QString>("primerBlanco");
        // Rows the sheet gets by roster size: none gives 20 and 21 gives 40, with blank rows
        // added. 100 and 101 lines are printed with none added. primerBlanco is the Ord of the
        // first blank row, continuing the count, so 21 lines give 22.
        QTest::newRow("vacio") << 0 << 20 << "1";
        QTest::newRow("20") << 20 << 20 << "";
        QTest::newRow("21") << 21 << 40 << "22";
        QTest::newRow("100") << 100 << 100 << "";
        QTest::newRow("101") << 101 << 101 << "";
    }
    void renglonesEnBlanco()
    {
        QFETCH(int, lineas);
        QFETCH(int, filas);
        QFETCH(QString, primerBlanco);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        for (int i = 1; i <= lineas; ++i)
            linea(1, i, QStringLiteral("DOCENTE %1").arg(i, 3, 10, QLatin1Char('0')));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("Command3"));
        const QList<QStringList> h = hoja();
        QCOMPARE(h.size(), filas);
        // Every row, blank or not, carries its place 1 to n as Ord.
        for (int i = 0; i < h.size(); ++i)
            QCOMPARE(h.at(i).at(0), QString::number(i + 1));
        if (!primerBlanco.isEmpty()) {
            QCOMPARE(h.at(lineas).at(0), primerBlanco);
            // A blank row has an empty name and six empty day cells. It still carries the dates in
            // DiaLun and DiaVie and the Fecha1 placeholder for Saturday.
            QCOMPARE(h.at(lineas).mid(1, 7), QStringList(7, QString()));
            // The week's days, which the pages' heading reads from the first line.
            QCOMPARE(h.at(lineas).mid(8), (QStringList{control<QLabel>(w, QStringLiteral("Descrip(0)"))->text(),
                                                       control<QLabel>(w, QStringLiteral("Descrip(4)"))->text(),
                                                       QStringLiteral("Fecha1")}));
        }
        // Generating the sheet shows the VistaIz preview button in place of Command3.
        QVERIFY(control(w, QStringLiteral("VistaIz"))->isVisible());
        QVERIFY(!control(w, QStringLiteral("Command3"))->isVisible());
    }

    // "Generar Libro de Firmas" makes the sheet of the book "Libro de Firmas
    // N°" names, read as "Agregar Legajo" reads it: a number of no book is
    // refused naming the box and nothing is printed; another book's number
    // gives that book's roster.
    void hojaDelLibroEscrito_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("docente");  // the sheet's first line; empty when nothing is printed
        // Number 2 names no book in dosLibros. The message quotes the text as typed, so "02" is
        // quoted as 02.
        const QString sinLibro = QStringLiteral("No hay ninguna entrada \"2\" en la lista de \"Libro de Firmas N°\". "
                                                "Elija una de la lista.");
        QTest::newRow("the book shown") << "1" << QString() << "ALBA Ana";
        QTest::newRow("another book") << "3" << QString() << "BRUNO Juan";
        // A number names its book however it is written.
        QTest::newRow("the book shown, a zero before") << "01" << QString() << "ALBA Ana";
        QTest::newRow("the book shown, a blank before") << " 1" << QString() << "ALBA Ana";
        QTest::newRow("another book, zeros before") << "003" << QString() << "BRUNO Juan";
        QTest::newRow("no such book") << "2" << sinLibro << QString();
        QTest::newRow("no such book, a zero before")
            << "02"
            << QStringLiteral("No hay ninguna entrada \"02\" en la lista de \"Libro de Firmas N°\". Elija una de la "
                              "lista.")
            << QString();
        QTest::newRow("blank") << "" << "Debe elegir un libro de la lista de \"Libro de Firmas N°\"." << QString();
    }

    void hojaDelLibroEscrito()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, mensaje);
        QFETCH(QString, docente);
        AppTemporal app;
        auto* w = dosLibros();
        QCOMPARE(nomina(w), QStringList{"1 ALBA Ana"});
        escribir(w, QStringLiteral("Combo1"), tecleado);
        clicConMouse(w, QStringLiteral("Command3"));
        QCOMPARE(app.textosMensajes(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (docente.isEmpty()) {
            // On a refusal, the message is titled Atención, focus goes back to the book box, and
            // there is no sheet, no preview and no change to the roster shown.
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
            QCOMPARE(QApplication::focusWidget(), control(w, QStringLiteral("Combo1")));
            QVERIFY(hoja().isEmpty());
            QVERIFY(!control(w, QStringLiteral("VistaIz"))->isVisible());
            QCOMPARE(nomina(w), QStringList{"1 ALBA Ana"});
            return;
        }
        QCOMPARE(hoja().value(0).value(1), docente);
        // Another book's number switches the roster shown to that book.
        QCOMPARE(nomina(w), QStringList{"1 " + docente});
        clicConMouse(w, QStringLiteral("VistaIz"));
        QVERIFY2(pagina(QStringLiteral("LibroFirmas")).contains(docente),
                 qPrintable(pagina(QStringLiteral("LibroFirmas")).join('|')));
        cerrarReporte();
    }

    void libroTecleadoConEnter_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("the number") << "3" << QStringList{"1 BRUNO Juan"};
        QTest::newRow("a zero before") << "03" << QStringList{"1 BRUNO Juan"};
        QTest::newRow("a blank before") << " 3" << QStringList{"1 BRUNO Juan"};
        QTest::newRow("zeros before") << "003" << QStringList{"1 BRUNO Juan"};
        QTest::newRow("no such book") << "2" << QStringList{"1 ALBA Ana"};
    }

    // Enter in "Libro de Firmas N°" chooses the book its number names,
    // however it is written; a number of no book leaves the book shown.
    void libroTecleadoConEnter()
    {
        QFETCH(QString, tecleado);
        QFETCH(QStringList, lista);
        AppTemporal app;
        auto* w = dosLibros();
        escribir(w, QStringLiteral("Combo1"), tecleado);
        pulsar(Qt::Key_Return);
        QCOMPARE(nomina(w), lista);
        // LibroActual follows the roster shown: 3 for BRUNO Juan's book, 1 otherwise.
        QCOMPARE(w->LibroActual, lista.first().endsWith(QLatin1String("BRUNO Juan")) ? 3 : 1);
        QVERIFY(app.mensajes.isEmpty());
    }

    void semanaConTodosDeLicencia_data()
    {
        QTest::addColumn<int>("licencias");
        QTest::addColumn<QStringList>("sabado");  // the answers to "¿Incluye Sábado?", in order
        QTest::addColumn<QString>("hasta");
        // sabado lists the picks in order and the last one decides. Si then No ends on Friday 16 /
        // 03.
        const QStringList no{"No"};
        QTest::newRow("all on leave") << 2 << no << "16 / 03";
        QTest::newRow("all on leave, with Saturday") << 2 << QStringList{"Si"} << "17 / 03";
        QTest::newRow("all on leave, Saturday taken back") << 2 << QStringList{"Si", "No"} << "16 / 03";
        QTest::newRow("no line at all") << 0 << no << "16 / 03";
    }

    // A book whose whole roster is on leave prints only blank lines: the
    // heading and the day columns of both pages still name the week of
    // "Desde" and "Hasta".
    void semanaConTodosDeLicencia()
    {
        QFETCH(int, licencias);
        QFETCH(QStringList, sabado);
        QFETCH(QString, hasta);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        for (int i = 1; i <= licencias; ++i)
            linea(1, i, QStringLiteral("LICENCIA %1").arg(i), QStringLiteral("LMMJV-"), true);
        FrmFirmas* w = abrir();
        QCOMPARE(nomina(w), QStringList());
        for (const QString& respuesta : sabado)
            elegir(w, QStringLiteral("Combo3"), respuesta);
        control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(0)"))->setDate(QDate(2012, 3, 12));
        // The first five characters of the end box, dd/MM, equal hasta without its spaces.
        QCOMPARE(control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(1)"))->text().left(5),
                 QString(hasta).remove(QLatin1Char(' ')));
        clic(w, QStringLiteral("Command3"));
        QVERIFY(app.mensajes.isEmpty());
        // Both pages carry this heading. The first shows Monday to Wednesday, the second Thursday,
        // Friday and Saturday when chosen.
        const QString titulo = QStringLiteral("LIBRO DE FIRMAS – Semana del 12 / 03 al ") + hasta;
        const bool conSabado = sabado.last() == QLatin1String("Si");

        clic(w, QStringLiteral("VistaIz"));
        QStringList textos = pagina(QStringLiteral("LibroFirmas"));
        for (const QString& t : {titulo, QStringLiteral("Lunes 12 / 03"), QStringLiteral("Martes 13 / 03"),
                                 QStringLiteral("Miércoles 14 / 03")})
            QVERIFY2(textos.contains(t), qPrintable(t + QStringLiteral(" en ") + textos.join('|')));
        cerrarReporte();

        clic(w, QStringLiteral("VistaDe"));
        textos = pagina(QStringLiteral("LibroFirmas2"));
        for (const QString& t : {titulo, QStringLiteral("Jueves 15 / 03"), QStringLiteral("Viernes 16 / 03")})
            QVERIFY2(textos.contains(t), qPrintable(t + QStringLiteral(" en ") + textos.join('|')));
        QCOMPARE(textos.contains(QStringLiteral("Sábado 17 / 03")), conSabado);
        // The lines on leave appear on the second page.
        QCOMPARE(textos.contains(QStringLiteral("LICENCIA 1")), licencias > 0);
        cerrarReporte();
    }

    void celdasDeLaHoja()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        // ALBA attends Monday and Thursday only.
        linea(1, 1, QStringLiteral("ALBA Ana"), QStringLiteral("L--J--"));
        linea(1, 2, QStringLiteral("BRUNO Juan"), QStringLiteral("LMMJV-"));
        // Three lines on leave, all at order 9.
        for (const char* d : {"CASTRO Eva", "DIAZ Luis", "ESPINA Rosa"})
            linea(1, 9, QLatin1String(d), QStringLiteral("LMMJV-"), true);
        FrmFirmas* w = abrir();
        control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(0)"))->setDate(QDate(2012, 3, 12));
        clic(w, QStringLiteral("Command3"));
        // A day not attended is filled with fourteen backslashes. lasDosPaginas checks that no
        // backslash reaches the printed page.
        const QString raya(14, QLatin1Char('\\'));
        QCOMPARE(hoja().at(0),
                 (QStringList{"1", "ALBA Ana", "", raya, raya, "", raya, raya, "12 / 03", "16 / 03", "Fecha1"}));
        // Leave lines are six fields apart in ImpFirmasDatos, with names at 0, 6 and 12. With
        // three leaves, fields 18 to 50 stay null, and field 51 holds the page number 1.
        QCOMPARE(datosImpresos(0, 7), (QStringList{"CASTRO Eva", "", "", "", "", "", "DIAZ Luis", ""}));
        QCOMPARE(datosImpresos(12, 12), QStringList{"ESPINA Rosa"});
        QCOMPARE(nulos(18, 50), 33);
        QCOMPARE(datosImpresos(51, 51), QStringList{"1"});
    }

    void feriadoYNumeroDeHoja_data()
    {
        QTest::addColumn<QString>("pagina");
        QTest::addColumn<QString>("pag");
        // Pag starts at '3'. A number typed in Text2 replaces it, while an empty or non-numeric
        // text keeps 3.
        QTest::newRow("numero") << "7" << "7";
        QTest::newRow("vacio") << "" << "3";
        QTest::newRow("no numero") << "7a" << "3";
    }
    void feriadoYNumeroDeHoja()
    {
        QFETCH(QString, pagina);
        QFETCH(QString, pag);
        AppTemporal app;
        Module1::BaseImpresion.exec(QStringLiteral("update ImpFirmasDatos set Pag = '3'"));
        libro(1, QStringLiteral("Secundaria"));
        linea(1, 1, QStringLiteral("ALBA Ana"), QStringLiteral("LM-JV-"));
        FrmFirmas* w = abrir();
        // Check1(2) marks Wednesday a holiday and enables its Combo2(2).
        control<QCheckBox>(w, QStringLiteral("Check1(2)"))->setChecked(true);
        QVERIFY(control(w, QStringLiteral("Combo2(2)"))->isEnabled());
        escribir(w, QStringLiteral("Text2"), pagina);
        clic(w, QStringLiteral("Command3"));
        // Index 4 is the Wednesday cell. The roster's line gets the holiday text even though its
        // dias leave Wednesday out, and the blank row after it stays empty.
        QCOMPARE(hoja().at(0).at(4), QStringLiteral("Feriado Nacional"));
        QCOMPARE(hoja().at(1).at(4), QString());
        QCOMPARE(datosImpresos(51, 51), QStringList{pag});
        // Changing the page number after generating hides the preview and brings back Command3, so
        // the sheet must be generated again.
        escribir(w, QStringLiteral("Text2"), QStringLiteral("8"));
        QVERIFY(!control(w, QStringLiteral("VistaIz"))->isVisible());
        QVERIFY(control(w, QStringLiteral("Command3"))->isVisible());
    }

    // A ninth line on leave is announced and left off the sheet; the page
    // number and the reserved columns are never overwritten by it.
    void nueveLicenciasNoPisanLaHoja()
    {
        AppTemporal app;
        Module1::BaseImpresion.exec(QStringLiteral("update ImpFirmasDatos set Pag = '3'"));
        libro(1, QStringLiteral("Secundaria"));
        for (int i = 1; i <= 9; ++i)
            linea(1, i, QStringLiteral("LICENCIA %1").arg(i), QStringLiteral("LMMJV-"), true);
        FrmFirmas* w = abrir();
        // Text2 is emptied, so the stored Pag 3 is kept.
        escribir(w, QStringLiteral("Text2"), QString());
        clic(w, QStringLiteral("Command3"));
        QCOMPARE(app.textosMensajes(),
                 QStringList{QStringLiteral("Hay 9 docentes en licencia y la hoja tiene lugar para 8: se imprimen los "
                                            "primeros 8 de la lista.")});
        // The eighth leave sits at 7 × 6 = 42. Fields 48 to 50 stay null and field 51 still holds
        // 3, so the ninth leave overwrote neither.
        QCOMPARE(datosImpresos(42, 42), QStringList{"LICENCIA 8"});
        QCOMPARE(nulos(48, 50), 3);
        QCOMPARE(datosImpresos(51, 51), QStringList{"3"});
    }

    // "Agregar Legajo" with the book's name changed and not saved asks
    // first: Sí saves the name, No drops it, and either way the line added
    // then is stored under the name the box shows; Cancel opens no line.
    void agregarConElNombreCambiado_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("Sí") << int(QMessageBox::Yes) << "Secundaria B";
        QTest::newRow("No") << int(QMessageBox::No) << "Secundaria";
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << "Secundaria B";
    }

    void agregarConElNombreCambiado()
    {
        QFETCH(int, respuesta);
        QFETCH(QString, nombre);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        FrmFirmas* w = abrir();
        clic(w, QStringLiteral("CmdModifL"));
        escribir(w, QStringLiteral("Text1"), QStringLiteral("Secundaria B"));
        app.mensajes.clear();
        // The list of answers is replaced, not appended to, so only this answer is queued.
        app.respuestas = {QMessageBox::StandardButton(respuesta)};
        clic(w, QStringLiteral("AgregarDoc"));
        QVERIFY(!app.mensajes.isEmpty());
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("No se han guardado los cambios en el libro de firmas.\r"
                                                            "¿DESEA GUARDAR ANTES DE AGREGAR LEGAJO?"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text1"))->text(), nombre);
        if (respuesta == QMessageBox::Cancel) {
            QVERIFY(!control(w, QStringLiteral("FAgregar"))->isVisible());
            QCOMPARE(unValor(QStringLiteral("select count(*) as x from firmas where Legajo = 45")), QStringLiteral("0"));
            // No answers the question that closing raises while the name is still changed.
            app.respuestas = {QMessageBox::No};
            w->close();
            return;
        }
        elegirDocente(w, QStringLiteral("ALBA Ana"), QStringLiteral("45"));
        escribir(w, QStringLiteral("Text3(3)"), QStringLiteral("Historia"));
        escribir(w, QStringLiteral("Text3(4)"), QStringLiteral("3"));
        clic(w, QStringLiteral("Command5(0)"));
        QCOMPARE(unValor(QStringLiteral("select group_concat(distinct NombreLibro) as x from firmas where LF = 1")),
                 nombre);
        QCOMPARE(unValor(QStringLiteral("select count(*) as x from firmas where Legajo = 45")), QStringLiteral("1"));
        w->close();
    }

    // With a teacher's line open and its hours typed, "Si" picked in
    // "¿Incluye Sábado?" waits for the question about the line: Cancel leaves
    // the box, the week and the printed sheet as they were; Sí saves the line,
    // No drops it, and either takes the Saturday.
    void sabadoTrasLaPregunta_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<bool>("sabado");
        QTest::addColumn<QString>("horas");
        QTest::newRow("Sí") << int(QMessageBox::Yes) << true << "18";
        QTest::newRow("No") << int(QMessageBox::No) << true << "4";
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << false << "4";
    }

    void sabadoTrasLaPregunta()
    {
        QFETCH(int, respuesta);
        QFETCH(bool, sabado);
        QFETCH(QString, horas);
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        linea(1, 1, QStringLiteral("PEREZ Ana"));
        // A QPointer, so the pointer goes null if the screen is deleted.
        QPointer<FrmFirmas> w = mostrarEnOficina(new FrmFirmas);
        // Monday 21 December 2026 gives a week ending Friday 25, or Saturday 26 with Si.
        control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(0)"))->setDate(QDate(2026, 12, 21));
        seleccionar(w, QStringLiteral("ListFirmas"), 0);
        clic(w, QStringLiteral("ModificaDoc"));
        escribir(w, QStringLiteral("Text3(4)"), QStringLiteral("18"));
        app.mensajes.clear();
        app.respuestas = {QMessageBox::StandardButton(respuesta)};
        // The list opened with a click, "Si" taken with its keys.
        auto* sabadoCaja = control<QComboBox>(w, QStringLiteral("Combo3"));
        // The click lands 8 pixels in from the right edge, on the arrow, to open the list.
        QTest::mouseClick(sabadoCaja, Qt::LeftButton, {}, QPoint(sabadoCaja->width() - 8, sabadoCaja->height() / 2));
        auto* opciones = sabadoCaja->findChild<QListView*>();
        QVERIFY(opciones && esperarHasta([opciones] { return opciones->isVisible(); }));
        // Up or Down is sent until row 0, which holds Si, is current.
        while (opciones->currentIndex().row() != 0)
            QTest::keyClick(opciones, opciones->currentIndex().row() > 0 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(opciones, Qt::Key_Return);
        // Yes brings the question and a save notice. No and Cancel bring the question only.
        QCOMPARE(app.mensajes.size(), respuesta == QMessageBox::Yes ? 2 : 1);
        QCOMPARE(app.mensajes.first().texto, QStringLiteral("No se han guardado los cambios en el docente del libro.\r"
                                                            "¿DESEA GUARDAR ANTES DE CAMBIAR LA ELECCIÓN?"));
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo3"))->currentText(),
                 sabado ? QStringLiteral("Si") : QStringLiteral("No"));
        QCOMPARE(control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(1)"))->date(), QDate(2026, 12, sabado ? 26 : 25));
        QCOMPARE(control(w, QStringLiteral("Check1(5)"))->isVisible(), sabado);
        // The hours read 18 only when the line was saved; otherwise linea's 4 stays.
        QCOMPARE(filasConsulta(QStringLiteral("select horas from firmas where docente = 'PEREZ Ana'"), {}, {"horas"}),
                 QList<QStringList>{{horas}});
        // After Cancel the editor is still open, and Command5(1) ends it before the sheet is
        // generated.
        if (control(w, QStringLiteral("FAgregar"))->isVisible())
            clic(w, QStringLiteral("Command5(1)"));
        clic(w, QStringLiteral("Command3"));
        // Column 10 is DiaSab: 26 / 12 with Saturday, or the Fecha1 placeholder without it.
        QCOMPARE(hoja().at(0).at(10), sabado ? QStringLiteral("26 / 12") : QStringLiteral("Fecha1"));
        app.respuestas = {QMessageBox::No};
        w->close();
    }

    // Choosing another book clears the holidays and Saturday, so a holiday
    // ticked for one book is never printed on the next.
    void cambioDeLibroLimpiaFeriados()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Primario"));
        libro(2, QStringLiteral("Secundaria"));
        linea(2, 1, QStringLiteral("ALBA Ana"), QStringLiteral("LMMJVS"));
        FrmFirmas* w = abrir();
        control<QCheckBox>(w, QStringLiteral("Check1(2)"))->setChecked(true);
        elegir(w, QStringLiteral("Combo3"), QStringLiteral("Si"));
        QVERIFY(w->IncluyeSabado);
        // The page number 5 is typed while book 1 is shown.
        escribir(w, QStringLiteral("Text2"), QStringLiteral("5"));
        elegirLibro(w, QStringLiteral("2"));
        QVERIFY(!control<QCheckBox>(w, QStringLiteral("Check1(2)"))->isChecked());
        QVERIFY(!control(w, QStringLiteral("Combo2(2)"))->isEnabled());
        // After the change, Saturday is back to No and the page number back to 1.
        QCOMPARE(control<QComboBox>(w, QStringLiteral("Combo3"))->currentText(), QStringLiteral("No"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text2"))->text(), QStringLiteral("1"));
        clic(w, QStringLiteral("Command3"));
        QCOMPARE(hoja().at(0).at(4), QString());
        QVERIFY(app.mensajes.isEmpty());
    }

    void lasDosPaginas()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        // Twenty-one roster lines, which fill two pages of the left-hand preview.
        for (int i = 1; i <= 21; ++i)
            linea(1, i, QStringLiteral("DOCENTE %1").arg(i), QStringLiteral("L--J--"));
        // CASTRO Eva is on leave at order 3. She appears under LICENCIAS on the second page.
        linea(1, 3, QStringLiteral("CASTRO Eva"), QStringLiteral("LMMJV-"), true);
        FrmFirmas* w = abrir();
        control<QDateEdit>(w, QStringLiteral("DTPickerFirmas(0)"))->setDate(QDate(2012, 3, 12));
        // Check1(4) marks Friday a holiday, which the second page shows as Feriado Nacional.
        control<QCheckBox>(w, QStringLiteral("Check1(4)"))->setChecked(true);
        escribir(w, QStringLiteral("Text2"), QStringLiteral("7"));
        seleccionar(w, QStringLiteral("ListObserv"), 0);
        clic(w, QStringLiteral("Command3"));

        clic(w, QStringLiteral("VistaIz"));
        // The preview button is disabled while its report is open and enabled again once it is
        // closed.
        QVERIFY(!control(w, QStringLiteral("VistaIz"))->isEnabled());
        QCOMPARE(paginas(), 2);
        QStringList textos = pagina(QStringLiteral("LibroFirmas"));
        for (const char* t : {"Hoja N° 7", "LIBRO DE FIRMAS – Semana del 12 / 03 al 16 / 03", "DOCENTE 1", "Historia",
                              "Lunes 12 / 03", "Miércoles 14 / 03", "NOVEDADES DE LA SEMANA"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
        // The days a teacher does not attend are struck out, not printed.
        QVERIFY(!textos.join(QString()).contains(QLatin1Char('\\')));
        // The second page goes on with DOCENTE 21 and page number 8, one past the 7 typed.
        QVERIFY(pagina(QStringLiteral("LibroFirmas"), 1).contains(QStringLiteral("DOCENTE 21")));
        QVERIFY(pagina(QStringLiteral("LibroFirmas"), 1).contains(QStringLiteral("Hoja N° 8")));
        cerrarReporte();
        QVERIFY(control(w, QStringLiteral("VistaIz"))->isEnabled());

        clic(w, QStringLiteral("VistaDe"));
        textos = pagina(QStringLiteral("LibroFirmas2"));
        for (const char* t : {"Hoja N° 7", "Jueves 15 / 03", "Viernes 16 / 03", "Feriado Nacional", "LICENCIAS",
                              "CASTRO Eva", "Firma Director/a", "Firma Secretario/a"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
        // The right-hand page lists no roster names and no Saturday, since Saturday was not
        // chosen.
        QVERIFY(!textos.contains(QStringLiteral("DOCENTE 1")));
        QVERIFY(!textos.join(QString()).contains(QStringLiteral("Sábado")));
        cerrarReporte();
        QVERIFY(control(w, QStringLiteral("VistaDe"))->isEnabled());
    }

    // The main menu's button opens the screen; the teacher chooser's pick
    // fills its line editor and the cursor goes on to the next box.
    void desdeElMenuConElElegidorDeDocentes()
    {
        AppTemporal app;
        libro(1, QStringLiteral("Secundaria"));
        // A name with an apostrophe must reach firmas unchanged through the chooser and the save.
        Fila::agregar(Module1::BaseDatos, QStringLiteral("docentes"),
                      {{QStringLiteral("legajo"), 45000},
                       {QStringLiteral("apellido"), QStringLiteral("O'NEILL")},
                       {QStringLiteral("nombres"), QStringLiteral("Ana")},
                       {QStringLiteral("nombrescompletos"), QStringLiteral("O'NEILL Ana | Legajo: 45000")}});
        MenuPrinc menu;
        clic(&menu, QStringLiteral("btonActas"));
        auto* w = qobject_cast<FrmFirmas*>(Pantallas::abierta(QStringLiteral("FrmFirmas")));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Libro de Firmas"));
        clic(w, QStringLiteral("AgregarDoc"));
        clic(w, QStringLiteral("Command4"));
        QWidget* chooser = Pantallas::abierta(QStringLiteral("BuscaDocente"));
        QVERIFY(chooser);
        enfocar(control(chooser, QStringLiteral("Ausente")));
        pulsar(Qt::Key_Down);
        clic(chooser, QStringLiteral("Agregar1"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text3(1)"))->text(), QStringLiteral("O'NEILL Ana"));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("Text4"))->text(), QStringLiteral("45000"));
        // After the pick the cursor moves on to Text3(2).
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("Text3(2)")));
        clic(w, QStringLiteral("Command5(0)"));
        // The first line of an empty book takes order 1.
        QCOMPARE(filasConsulta(QStringLiteral("select Legajo, docente, Orden from firmas where Legajo < 90000"), {},
                               {QStringLiteral("Legajo"), QStringLiteral("docente"), QStringLiteral("Orden")}),
                 (QList<QStringList>{{"45000", "O'NEILL Ana", "1"}}));
        // Command2 closes the screen, and it is no longer listed as open.
        clic(w, QStringLiteral("Command2"));
        QVERIFY(!Pantallas::abierta(QStringLiteral("FrmFirmas")));
    }
};

KOLMO_TEST_MAIN(PruebasFirmas)
#include "tst_firmas.moc"
