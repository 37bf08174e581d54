#include "support/Fixture.h"
#include "support/OtraTerminal.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/Pantalla.h"
#include "certificados/BuscaAlum.h"
#include "legajosdocentes/BuscaDocente.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <sqlite3.h>

namespace {

const QString Ocupada = QStringLiteral("Otra terminal está usando la base de datos");

// Two of everything a screen's type-ahead combos list: courses, subjects,
// students, teachers, authorities and signature books.
void escuela()
{
    for (const auto& [cod, descrip] : {std::pair{"1AS", "Primero A"}, std::pair{"2BS", "Segundo B"}})
        agregarFila(QStringLiteral("cursos"), {"cod", "descrip", "nombreseccion", "codseccion"},
                    {cod, descrip, "Secundaria", "S"});
    agregarFila(QStringLiteral("secciones"), {"codseccion", "nombreseccion"}, {"S", "Secundaria"});
    for (const auto& [materia, orden] : {std::pair{"Lengua", 1}, std::pair{"Historia", 2}}) {
        agregarFila(QStringLiteral("materias"), {"materia"}, {materia});
        agregarFila(QStringLiteral("asignamat"), {"cod", "ordenmat", "asignacion", "idmateria"},
                    {"1AS", orden, materia, orden});
    }
    for (const auto& [legajo, apellido] : {std::pair{101, "BRAVO"}, std::pair{102, "SOSA"}})
        agregarFila(QStringLiteral("alumnos"), {"legajo", "apellido", "nombres", "sexo", "curso", "activo", "nomcomp"},
                    {legajo, apellido, "Ana", "Femenino", "1AS", true, QString(apellido) + " Ana   |   1AS"});
    for (const auto& [legajo, apellido] : {std::pair{11, "LUNA"}, std::pair{12, "PAZ"}})
        agregarFila(QStringLiteral("docentes"), {"legajo", "apellido", "nombres", "nombrescompletos"},
                    {legajo, apellido, "Eva", QStringLiteral("%1 Eva | Legajo: %2").arg(apellido).arg(legajo)});
    for (const char* nombre : {"ROJAS Marta", "VERA Juan"})
        agregarFila(QStringLiteral("autoridades"), {"nombreyape", "cargo", "extconstancias"},
                    {nombre, "Director", "Director/a"});
    for (int libro : {1, 2})
        agregarFila(QStringLiteral("firmas"), {"LF", "NombreLibro", "Legajo", "lic"},
                    {libro, QStringLiteral("Libro %1").arg(libro), 99999, false});
    Module1::AnioActivoSistema = 2024;
}

// Every statement either database starts while it lives.
class Sentencias {
public:
    Sentencias()
    {
        for (Database* db : bases())
            sqlite3_trace_v2(db->handle(), SQLITE_TRACE_STMT, &anotar, this);
    }
    ~Sentencias()
    {
        for (Database* db : bases())
            sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
    }
    Sentencias(const Sentencias&) = delete;
    Sentencias& operator=(const Sentencias&) = delete;

    QStringList lista;

private:
    static QList<Database*> bases() { return {&Module1::BaseDatos, &Module1::BaseImpresion}; }
    static int anotar(unsigned, void* contexto, void*, void* sql)
    {
        static_cast<Sentencias*>(contexto)->lista << QString::fromUtf8(static_cast<const char*>(sql));
        return 0;
    }
};

// The combos a user can type into, shown, enabled and listing something.
QStringList combosTecleables(QWidget* pantalla)
{
    QStringList nombres;
    for (QComboBox* c : pantalla->findChildren<QComboBox*>()) {
        if (c->isEditable() && c->isVisible() && c->isEnabled() && c->count() > 0 && !c->objectName().isEmpty())
            nombres << c->objectName();
    }
    return nombres;
}

// An entry other than the one the combo holds: leaving the box with its text
// typed makes the combo report it chosen.
QString otraEntrada(const QComboBox* c)
{
    for (int i = 0; i < c->count(); ++i) {
        if (c->itemText(i) != c->itemText(c->currentIndex()) && c->itemText(i) != c->currentText()
            && !c->itemText(i).isEmpty())
            return c->itemText(i);
    }
    return {};
}

// Reads a table: with another PC holding the file, it throws.
void leer()
{
    Recordset rs(Module1::BaseDatos);
    rs.openQuery(QStringLiteral("select count(*) from alumnos"));
}

}

// What reaches a screen's handlers: nothing once the screen is being
// destroyed, and a database refusal told where the handler runs, never carried
// through the toolkit's own code. This program uses the plain application
// object, so a refusal that escapes a handler fails the test.
class PruebasSenales : public QObject {
    Q_OBJECT

private slots:
    // A screen deleted while still shown (by its opener, by the program's
    // end): the toolkit then hides it, and the type-ahead combo holding the
    // focus, its text naming another entry, reports that entry chosen. The
    // screen's own part is gone by then: no handler of it runs, so nothing is
    // read and nothing is said.
    void borradaMientrasSeMuestra_data()
    {
        QTest::addColumn<QString>("nombre");
        QStringList nombres = Pantallas::registradas();
        nombres.sort();
        for (const QString& nombre : nombres)
            QTest::newRow(qPrintable(nombre)) << nombre;
    }

    void borradaMientrasSeMuestra()
    {
        QFETCH(QString, nombre);
        AppTemporal app;
        escuela();
        Pantallas::fijarSinEspera(true);
        QStringList combos;
        {
            Pantalla* p = Pantallas::crear(nombre);
            QVERIFY(p);
            mostrarEnOficina(p);
            combos = combosTecleables(p);
            delete p;
        }
        // A screen with no such combo is deleted with the focus where it opened.
        if (combos.isEmpty())
            combos << QString();
        for (const QString& combo : combos) {
            QPointer<Pantalla> p = Pantallas::crear(nombre);
            QVERIFY(p);
            mostrarEnOficina(p.data());
            if (!combo.isEmpty()) {
                const QString entrada = otraEntrada(control<QComboBox>(p, combo));
                if (entrada.isEmpty())
                    continue;
                escribir(p, combo, entrada);
                QVERIFY2(control<QComboBox>(p, combo)->hasFocus(), qPrintable(combo));
            }
            app.mensajes.clear();
            Sentencias sentencias;
            delete p.data();
            QVERIFY2(sentencias.lista.isEmpty(),
                     qPrintable(combo + QStringLiteral(": ") + sentencias.lista.join(QStringLiteral(" / "))));
            QVERIFY2(app.mensajes.isEmpty(), qPrintable(combo + QStringLiteral(": ") + app.textosMensajes().join('/')));
        }
    }

    // A control's own "destroyed" still reaches whoever watches it when its
    // screen goes.
    void destruidoSeAvisaAunAsi()
    {
        AppTemporal app;
        auto* p = new Pantalla(QStringLiteral("Prueba"));
        auto* boton = new QPushButton(p);
        int avisos = 0;
        connect(boton, &QObject::destroyed, [&avisos] { ++avisos; });
        QPointer<QPushButton> vigilado(boton);
        mostrarEnOficina(p);
        delete p;
        QCOMPARE(avisos, 1);
        QVERIFY(!vigilado);
    }

    // A button whose handler reads while another PC keeps the file past the
    // wait: the user is told once, on every press, by the handler's wrapper or
    // the toolbar's own.
    void botonQueLeeConLaBaseOcupada_data()
    {
        QTest::addColumn<bool>("barra");
        QTest::newRow("botón") << false;
        QTest::newRow("barra de herramientas") << true;
    }

    void botonQueLeeConLaBaseOcupada()
    {
        QFETCH(bool, barra);
        Database::setBusyTimeout(20);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        QWidget ventana;
        auto* boton = new QPushButton(QStringLiteral("Leer"), &ventana);
        auto* herramientas = new BarraHerramientas(QStringLiteral("Toolbar1"), &ventana);
        herramientas->agregar(QStringLiteral("Leer"), QStringLiteral("Leer"), Iconos::de(Iconos::Imprimir));
        int pulsaciones = 0;
        const auto accion = [&pulsaciones] {
            ++pulsaciones;
            leer();
        };
        QObject::connect(boton, &QPushButton::clicked, &ventana, conAviso(accion));
        herramientas->alPulsar(&ventana, {accion});
        ventana.show();
        OtraTerminal otra;
        otra.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        for (int vez = 1; vez <= 2; ++vez) {
            QTest::mouseClick(barra ? static_cast<QWidget*>(herramientas->boton(1)) : boton, Qt::LeftButton);
            QCOMPARE(pulsaciones, vez);
            QCOMPARE(app.mensajes.size(), vez);
            QVERIFY2(app.mensajes.last().texto.contains(Ocupada), qPrintable(app.mensajes.last().texto));
        }
        otra.exec(QStringLiteral("ROLLBACK"));
    }

    // Enter on a name of the chooser's list reads its row from the file,
    // which another PC keeps past the wait: told once, the chooser stays as
    // it was.
    void elegidorConLaBaseOcupada_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("persona");
        QTest::newRow("docentes") << "BuscaDocente" << "PAZ Eva | Legajo: 12";
        QTest::newRow("alumnos") << "BuscaAlum" << "SOSA Ana   |   1AS";
    }

    void elegidorConLaBaseOcupada()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, persona);
        Database::setBusyTimeout(20);
        AppTemporal app;
        Database::setBusyTimeout(10000);
        escuela();
        Pantallas::fijarSinEspera(true);
        QPointer<Pantalla> p = nombre == QLatin1String("BuscaDocente")
            ? static_cast<Pantalla*>(Pantallas::nueva<BuscaDocente>())
            : Pantallas::nueva<BuscaAlum>();
        QVERIFY(p);
        mostrarEnOficina(p.data());
        escribir(p, QStringLiteral("Ausente"), persona);
        OtraTerminal otra;
        otra.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        pulsar(Qt::Key_Return);
        otra.exec(QStringLiteral("ROLLBACK"));
        QCOMPARE(app.mensajes.size(), 1);
        QVERIFY2(app.mensajes.first().texto.contains(Ocupada), qPrintable(app.mensajes.first().texto));
        QVERIFY(p && p->isVisible());
        QCOMPARE(control<QComboBox>(p, QStringLiteral("Ausente"))->currentText(), persona);
        QCOMPARE(QApplication::focusWidget(), control(p, QStringLiteral("Ausente")));
    }
};

KOLMO_TEST_MAIN(PruebasSenales)

#include "tst_senales.moc"
