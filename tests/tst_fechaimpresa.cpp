#include "support/Anfitriones.h"
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "common/Module1.h"
#include "common/frmReporte.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/FechaOpcional.h"
#include "common/pantallas/Pantalla.h"
#include "incentivos/Docentes.h"
#include "legajosdocentes/FrmDocentes.h"

#include <QCheckBox>
#include <QTest>

#include <functional>

// A print reads each date box as it shows: a whole date typed is the one
// printed, and a text that names no day is refused naming the box, with the
// focus back on it, and nothing is printed, never the date the box held.
namespace {

// A screen that prints, its date box the row types into, and what the print
// took of that date.
struct Impresion {
    QWidget* ventana = nullptr;
    CajaFecha* caja = nullptr;
    QString boton;
    std::function<QString()> impresa;
};

// Teacher LUNA Eva being modified, born 03/03/1980, in since 01/03/2005, the
// leaving date ticked when it is the box typed into.
Impresion legajoDocente(const QString& caja)
{
    agregarFila(QStringLiteral("docentes"),
                {"legajo", "apellido", "nombres", "fnacimiento", "fingreso", "nombrescompletos"},
                {12, "LUNA", "Eva", QDate(1980, 3, 3), QDate(2005, 3, 1), "LUNA Eva | Legajo: 12"});
    auto* w = mostrarEnOficina(new FrmDocentes);
    escribir(w, QStringLiteral("ComboDocentes"), QStringLiteral("LUNA Eva | Legajo: 12"));
    pulsar(Qt::Key_Return);
    clic(w, QStringLiteral("Toolbar2(2)"));
    Impresion i{w, nullptr, QStringLiteral("Command2"), {}};
    if (auto* opcional = control<FechaOpcional>(w, caja)) {
        if (!opcional->casilla()->isChecked())
            QTest::mouseClick(opcional->casilla(), Qt::LeftButton);
        i.caja = opcional->editor();
    } else {
        i.caja = control<CajaFecha>(w, caja);
    }
    // The sheet's layout in the permits' table: each date in the place of
    // its column of the teacher's row.
    const QString columna = caja == QLatin1String("Nacim") ? QStringLiteral("HoraDic1")
        : caja == QLatin1String("FIngreso")                 ? QStringLiteral("MateriaDic3")
                                                            : QStringLiteral("FechaDic3");
    i.impresa = [columna] {
        return filasImpresion(QStringLiteral("select * from ImprFicha"), {columna}).value(0).value(0);
    };
    return i;
}

// The teacher absences' report section over November and December 2026.
Impresion consultasEImpresion(const QString& caja)
{
    auto* w = mostrarEnOficina(new Docentes);
    clic(w, QStringLiteral("ActDocente(3)"));
    control<CajaFecha>(w, QStringLiteral("Fecha(0)"))->setDate(QDate(2026, 11, 1));
    control<CajaFecha>(w, QStringLiteral("Fecha(1)"))->setDate(QDate(2026, 12, 31));
    clic(w, QStringLiteral("Mostrar"));
    return {w, control<CajaFecha>(w, caja), QStringLiteral("PrintI"),
            [] { return filasImpresion(QStringLiteral("select Dato3 from reptit"), {"Dato3"}).value(0).value(0); }};
}

Impresion abrir(const QString& impresion, const QString& caja)
{
    return impresion == QLatin1String("Imprimir Legajo") ? legajoDocente(caja) : consultasEImpresion(caja);
}

frmReporte* reporte()
{
    return Pantallas::abiertaComo<frmReporte>(QStringLiteral("frmReporte"));
}

}

class PruebasFechaImpresa : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    void cleanup()
    {
        if (frmReporte* r = reporte())
            r->close();
    }

    void fechaTecleada_data()
    {
        QTest::addColumn<QString>("impresion");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mensaje");  // empty: printed
        QTest::addColumn<QString>("impresa");  // what the print took of the date
        const struct {
            const char* impresion;
            const char* caja;
            const char* leyenda;
            const char* valida;  // a whole date typed, as printed
        } cajas[] = {{"Imprimir Legajo", "Nacim", "Fecha Nacimiento", "15/05/1990"},
                     {"Imprimir Legajo", "FIngreso", "Fecha de Ingreso", "15/05/1990"},
                     {"Imprimir Legajo", "FEgreso", "Fecha de Egreso", "15/05/1990"},
                     {"Consultas e Impresión", "Fecha(0)", "Desde", "Desde 15/05/1990 a 31/12/2026"},
                     {"Consultas e Impresión", "Fecha(1)", "Hasta", "Desde 01/11/2026 a 15/05/1990"}};
        const struct {
            const char* nombre;
            const char* digitos;
            const char* mostrada;
        } textos[] = {{"31/02", "31022012", "31/02/2012"},
                      {"31/09", "31092026", "31/09/2026"},
                      {"half typed", "311220", "31/12/20__"}};
        for (const auto& c : cajas) {
            for (const auto& t : textos)
                QTest::addRow("%s, %s, %s", c.impresion, c.leyenda, t.nombre)
                    << QString::fromUtf8(c.impresion) << QString::fromLatin1(c.caja) << QString::fromLatin1(t.digitos)
                    << QStringLiteral("%1: la fecha %2 no existe.").arg(QString::fromUtf8(c.leyenda),
                                                                        QString::fromLatin1(t.mostrada))
                    << QString();
            QTest::addRow("%s, %s, a whole date", c.impresion, c.leyenda)
                << QString::fromUtf8(c.impresion) << QString::fromLatin1(c.caja) << QStringLiteral("15051990")
                << QString() << QString::fromLatin1(c.valida);
        }
    }

    void fechaTecleada()
    {
        QFETCH(QString, impresion);
        QFETCH(QString, caja);
        QFETCH(QString, digitos);
        QFETCH(QString, mensaje);
        AppTemporal app;
        const Impresion i = abrir(impresion, caja);
        QVERIFY(i.caja && i.caja->isEnabled());
        const QString antes = i.impresa();
        entrar(i.caja, false);
        teclear(digitos);
        clicConMouse(i.ventana, i.boton);
        if (!mensaje.isEmpty()) {
            QCOMPARE(app.textosMensajes(), QStringList{mensaje});
            QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
            QCOMPARE(QApplication::focusWidget(), i.caja);
            QVERIFY(!reporte());
            QCOMPARE(i.impresa(), antes);
            i.ventana->close();
            return;
        }
        QCOMPARE(app.textosMensajes(), QStringList());
        QVERIFY(reporte());
        QTEST(i.impresa(), "impresa");
        QVERIFY2(reporte()->documento().paginas.value(0).textosPlanos().join('|').contains(i.impresa()),
                 qPrintable(reporte()->documento().paginas.value(0).textosPlanos().join('|')));
        reporte()->close();
        i.ventana->close();
    }
};

KOLMO_TEST_MAIN(PruebasFechaImpresa)
#include "tst_fechaimpresa.moc"
