#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "certificados/OtrosForm.h"
#include "common/Module1.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString Curso = QStringLiteral("1° Año A");
const QString Garcia = QStringLiteral("GARCIA Luis   |   1A");
const QString Lopez = QStringLiteral("LOPEZ Ana   |   1A");
const QString Baja = QStringLiteral("BAJA Pedro   |   1A");

void alumno(qint64 legajo, const QString& apellido, const QString& nombres, const QString& sexo, bool activo)
{
    agregarFila(QStringLiteral("alumnos"),
                {"legajo", "apellido", "nombres", "dni", "otorgadopor", "sexo", "fnacimiento", "regegreso", "folio",
                 "curso", "DescripCurso", "activo", "nomcomp"},
                {legajo, apellido, nombres, QString::number(legajo * 11), QStringLiteral("RENAPER"), sexo,
                 QDate(2008, 3, 4), QStringLiteral("R-12"), QStringLiteral("F-7"), QStringLiteral("1A"), Curso, activo,
                 apellido + QLatin1Char(' ') + nombres + QStringLiteral("   |   1A")});
}

ComboAutocompletar* ausente(QWidget* selector)
{
    return control<ComboAutocompletar>(selector, "Ausente");
}

QStringList nombresLista(QWidget* w)
{
    auto* l = control<QTreeWidget>(w, "ListaVolante");
    QStringList n;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        n << l->topLevelItem(i)->text(2) + QLatin1Char(' ') + l->topLevelItem(i)->text(3);
    return n;
}

}

class PruebasBuscaAlum : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppTemporal> app;
    QPointer<OtrosForm> w;

    QWidget* abrirDesdeActa()
    {
        clic(w, "AgregaAlum");
        return pantalla(QStringLiteral("BuscaAlum"));
    }

    // A chooser opened the way the diploma panel opens it.
    QWidget* abrirEnModo(int modo)
    {
        Module1::ModoBuscaAlum = modo;
        Pantalla* selector = Pantallas::crear(QStringLiteral("BuscaAlum"));
        Pantallas::mostrarModal(selector);
        return selector;
    }

private slots:
    void init()
    {
        app = std::make_unique<AppTemporal>();
        Pantallas::fijarSinEspera(true);
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip"}, {"1A", Curso});
        agregarFila(QStringLiteral("materias"), {"materia"}, {QStringLiteral("Matemática")});
        agregarFila(QStringLiteral("asignamat"), {"descrip", "ordenmat", "asignacion", "idmateria"},
                    {Curso, 1, QStringLiteral("Matemática"), QStringLiteral("1")});
        alumno(1201, QStringLiteral("LOPEZ"), QStringLiteral("Ana"), QStringLiteral("Femenino"), true);
        alumno(1301, QStringLiteral("GARCIA"), QStringLiteral("Luis"), QStringLiteral("Masculino"), true);
        alumno(1401, QStringLiteral("BAJA"), QStringLiteral("Pedro"), QStringLiteral("Masculino"), false);
        w = new OtrosForm;
        w->show();
        clic(w, "Toolbar1(2)");
        elegir(w, "Combo3", Curso);
        elegir(w, "Combo5", QStringLiteral("Matemática"));
        elegir(w, "Combo6", QStringLiteral("Diciembre"));
    }

    void cleanup()
    {
        if (QWidget* s = pantalla(QStringLiteral("BuscaAlum")))
            s->close();
        delete w.data();
        app.reset();
        Module1::ModoBuscaAlum = 0;
    }

    // Only active students are offered; Esc closes the list, not the window;
    // the next Esc closes the window.
    void lista()
    {
        QWidget* s = abrirDesdeActa();
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("Selecciona Alumno"));
        QStringList entradas;
        for (int i = 0; i < ausente(s)->count(); ++i)
            entradas << ausente(s)->itemText(i);
        QCOMPARE(entradas, (QStringList{Garcia, Lopez}));
        enfocar(ausente(s));
        teclear(QStringLiteral("g"));
        QVERIFY(ausente(s)->listaDesplegada());
        pulsar(Qt::Key_Escape);
        QVERIFY(!ausente(s)->listaDesplegada());
        QVERIFY(s->isVisible());
        QCOMPARE(ausente(s)->currentText(), Garcia);
        // With the list closed, Esc is the window's.
        pulsar(Qt::Key_Escape);
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
    }

    // Mode 0: the student joins the sheet, which the panel lists in its order.
    void agregaAlActa()
    {
        QWidget* s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        // Not active, but typed exactly: still taken.
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Baja);
        pulsar(Qt::Key_Return);
        QVERIFY(app->mensajes.isEmpty());
        clic(s, "Agregar");
        QCOMPARE(nombresLista(w), (QStringList{"1 BAJA Pedro", "2 LOPEZ Ana"}));
        QCOMPARE(control<QLineEdit>(w, "TotalActa")->text(), QStringLiteral("2"));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo", "nomcompl", "dni", "idmateria", "asignatura",
                                                       "condicion", "curso", "DescCurso", "sexo", "apellido",
                                                       "nombres"}),
                 (QList<QStringList>{
                     {"1201", "LOPEZ Ana", "13211", "1", "Matemática", "Regular", "", Curso, "Femenino", "LOPEZ", "Ana"},
                     {"1401", "BAJA Pedro", "15411", "1", "Matemática", "Regular", "", Curso, "Masculino", "BAJA",
                      "Pedro"}}));
        QCOMPARE(Module1::ModoBuscaAlum, 0);
    }

    void duplicado()
    {
        QWidget* s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Lopez);
        clic(s, "Agregar");
        QCOMPARE(app->textosMensajes(), QStringList{"Alumno ya cargado como 'Ausente' en la fecha seleccionada. Por "
                                                    "favor seleccione otro alumno."});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("AUSENTE DUPLICADO"));
        QVERIFY(pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 1);
        QCOMPARE(nombresLista(w), QStringList{"1 LOPEZ Ana"});
    }

    void textoInvalido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("conEnter");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacío") << "" << false << "Debe seleccionar un alumno del listado";
        QTest::newRow("desconocido") << "NADIE   |   1A" << false << "Debe seleccionar el nombre de un alumno válido";
        QTest::newRow("enter desconocido") << "NADIE" << true << "Debe seleccionar el nombre de un alumno válido";
        QTest::newRow("con apóstrofo") << "O'NADIE" << true << "Debe seleccionar el nombre de un alumno válido";
    }

    void textoInvalido()
    {
        QFETCH(QString, texto);
        QFETCH(bool, conEnter);
        QFETCH(QString, mensaje);
        QWidget* s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), texto);
        if (conEnter)
            pulsar(Qt::Key_Return);
        else
            clic(s, "Agregar");
        QCOMPARE(app->textosMensajes(), QStringList{mensaje});
        QCOMPARE(app->mensajes.first().titulo, QStringLiteral("Atención"));
        QVERIFY(pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 0);
    }

    void diplomas_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QStringList>("datos");
        QTest::newRow("diploma") << 1 << "GARCIA Luis de 1° Año A" << QStringList{"", "", "", "", "", ""};
        QTest::newRow("formación profesional")
            << 2 << "Luis Garcia" << QStringList{"Garcia Luis", "14311", "RENAPER", "2008", "R-12", "F-7"};
    }

    // Modes 1 and 2 write the diploma panel's name line and holders, then
    // the mode is 0 again.
    void diplomas()
    {
        QFETCH(int, modo);
        QFETCH(QString, linea);
        QFETCH(QStringList, datos);
        // The diploma panel's labels, as its screen will have them.
        auto* label16 = new QLabel(QStringLiteral("<---- Seleccionar Alumno"), w);
        label16->setObjectName(QStringLiteral("Label16"));
        QList<QLabel*> dat1;
        for (int i = 0; i < 6; ++i) {
            dat1 << new QLabel(w);
            dat1.last()->setObjectName(QStringLiteral("Dat1(%1)").arg(i));
        }
        QWidget* s = abrirEnModo(modo);
        escribir(s, QStringLiteral("Ausente"), Garcia);
        clic(s, "Agregar");
        QVERIFY(!pantalla(QStringLiteral("BuscaAlum")));
        QCOMPARE(label16->text(), linea);
        QStringList escritos;
        for (QLabel* l : dat1)
            escritos << l->text();
        QCOMPARE(escritos, datos);
        QCOMPARE(Module1::ModoBuscaAlum, 0);
        QCOMPARE(filasTabla(QStringLiteral("actasv"), {"legajo"}).size(), 0);
    }

    // Cancelling a diploma pick leaves the exam-record "Agregar" in mode 0.
    void cancelarVuelveAlModoActa()
    {
        QWidget* s = abrirEnModo(2);
        clic(s, "Cancelar");
        QCOMPARE(Module1::ModoBuscaAlum, 0);
        s = abrirDesdeActa();
        escribir(s, QStringLiteral("Ausente"), Garcia);
        clic(s, "Agregar");
        QCOMPARE(nombresLista(w), QStringList{"1 GARCIA Luis"});
    }
};

KOLMO_TEST_MAIN(PruebasBuscaAlum)
#include "tst_buscaalum.moc"
