#include "support/Fixture.h"
#include "support/Ventanas.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Configuracion.h"
#include "shell/Legajos.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

// Every screen the program registers, with the button that closes it; the
// two shell screens the menus build themselves come last.
const QList<QPair<QString, QString>> Pantallas_{
    {"AActivo", "Command2"},      {"Alarma", "cmdAceptar"},     {"Alumnos", "BtonCerrar"},
    {"Asistencia", "btonCerrar"}, {"Autoridades", "BtonCerrar"}, {"Backup", "CmdSalir"},
    {"BusarAl", "Cancelar"},      {"BuscaAlum", "Cancelar"},    {"BuscaDocente", "Cancelar"},
    {"Certificado", "btonCerrar"}, {"Conexion", "Command1"},    {"ConfigAsist", "CloseF"},
    {"Constancias", "btonCerrar"}, {"Cursos", "btonCerrar"},    {"Docentes", "cerrarddocente"},
    {"Familia", "Cancela"},       {"FrmDocentes", "BtonCerrar"}, {"FrmFirmas", "Command2"},
    {"Institucion", "BtonCerrar"}, {"Listados", "btonCerrar"},  {"Notas", "btonCerrar"},
    {"NuevoCiclo", "Command2"},   {"OtrosForm", "Command1"},    {"Sancion", "Command1"},
    {"SeleccMat", "Cancela"},     {"Usuarios", "Salir"},        {"VerificaTabla", "Command1"},
    {"Legajos", "btonCerrar"},    {"Configuracion", "btonCerrar"},
};

// The most a desktop's title bar takes above a window (the offscreen
// platform draws only a thin frame).
constexpr int BarraDeTitulo = 32;

// Esc there only leaves an open panel, never the screen.
const QStringList SinEsc{"Cursos"};

const QStringList Propias{"Legajos", "Configuracion"};

Pantalla* crearPantalla(const QString& nombre)
{
    if (nombre == QLatin1String("Legajos"))
        return new Legajos;
    if (nombre == QLatin1String("Configuracion"))
        return new Configuracion;
    return Pantallas::crear(nombre);
}

// Every row of every table, as text, to tell whether anything was written.
QStringList contenido(const Database& db)
{
    QStringList filas;
    QSqlQuery tablas(db.connection());
    tablas.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tablas.next()) {
        const QString tabla = tablas.value(0).toString();
        QSqlQuery q(db.connection());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::quoted(tabla)));
        while (q.next()) {
            QStringList valores{tabla};
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            filas << valores.join(QLatin1Char('|'));
        }
    }
    return filas;
}

QStringList contenidoDeAmbas()
{
    return contenido(Module1::BaseDatos) + contenido(Module1::BaseImpresion);
}

QString texto(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a title bar needs to show the caption: the title and the program's
// name in bold, beside the icon and the three buttons.
int anchoDelTitulo(QWidget* w)
{
    QFont negrita = w->font();
    negrita.setBold(true);
    const QString leyenda = w->windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    return QFontMetrics(negrita).horizontalAdvance(leyenda) + 4 * BarraDeTitulo;
}

// The screen a closing button leads back to.
const QHash<QString, QString> Vuelta{{"Institucion", "Configuracion"}};

// The named windows left on screen once the queued work has run.
QStringList abiertas()
{
    QTest::qWait(20);
    QStringList nombres;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            nombres << w->objectName();
    }
    return nombres;
}

}

class PruebasRecorrido : public QObject {
    Q_OBJECT

private slots:
    void laTablaTieneCadaPantallaRegistrada()
    {
        QStringList registradas = Pantallas::registradas();
        QStringList recorridas;
        for (const auto& p : Pantallas_) {
            if (!Propias.contains(p.first))
                recorridas << p.first;
        }
        registradas.sort();
        recorridas.sort();
        QCOMPARE(recorridas, registradas);
    }

    void cadaPantallaCabeYSeCierra_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("camino");
        for (const auto& [nombre, boton] : Pantallas_) {
            for (const QString& camino : Cierre::Todos)
                QTest::newRow(qPrintable(nombre + QStringLiteral(" / ") + camino)) << nombre << boton << camino;
        }
    }

    void cadaPantallaCabeYSeCierra()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, boton);
        QFETCH(QString, camino);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        const QStringList antes = contenidoDeAmbas();

        QPointer<Pantalla> w = crearPantalla(nombre);
        QVERIFY(w);
        Pantallas::mostrarModal(w);
        activar(w);
        const QRect area = w->screen()->availableGeometry();
        QVERIFY2(area.contains(w->frameGeometry()), qPrintable(texto(w->frameGeometry())));
        QVERIFY2(w->height() + BarraDeTitulo <= area.height(), qPrintable(QString::number(w->height())));
        QVERIFY2(w->width() >= anchoDelTitulo(w), qPrintable(QString::number(w->width())));
        auto* cerrar = control<QAbstractButton>(w, boton);
        QVERIFY(cerrar && cerrar->isVisible());
        const QRect enPantalla(cerrar->mapToGlobal(QPoint(0, 0)), cerrar->size());
        QVERIFY(area.contains(enPantalla));
        const int mensajes = app.mensajes.size();

        if (camino == Cierre::Esc && SinEsc.contains(nombre)) {
            cerrarPor(w, camino, boton);
            QVERIFY(w && w->isVisible());
            camino = Cierre::Boton;
        }
        cerrarPor(w, camino, boton);
        const QString vuelta = camino == Cierre::Boton ? Vuelta.value(nombre) : QString();
        QCOMPARE(abiertas(), vuelta.isEmpty() ? QStringList() : QStringList{vuelta});
        QVERIFY(!w);
        QCOMPARE(app.textosMensajes().mid(mensajes), QStringList());
        QCOMPARE(contenidoDeAmbas(), antes);
    }

    // Opening and closing a screen's panels never changes its size: the
    // controls stay under the user's mouse and no text is cut.
    void losPanelesNoMuevenLaVentana_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("botones");
        QTest::newRow("Nuevo Ciclo, pasaje") << "NuevoCiclo" << QStringList{"Command1(0)", "Command4"};
        QTest::newRow("Otros Formularios") << "OtrosForm"
                                           << QStringList{"Toolbar1(2)", "Toolbar1(1)", "Toolbar1(3)", "Toolbar1(4)",
                                                          "Toolbar1(5)", "Toolbar1(6)", "Toolbar1(7)", "Toolbar1(2)"};
    }

    void losPanelesNoMuevenLaVentana()
    {
        QFETCH(QString, nombre);
        QFETCH(QStringList, botones);
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        QPointer<Pantalla> w = crearPantalla(nombre);
        Pantallas::mostrarModal(w);
        activar(w);
        const QRect area = w->screen()->availableGeometry();
        const QRect inicial = w->frameGeometry();
        for (const QString& boton : botones) {
            auto* b = control<QAbstractButton>(w, boton);
            QVERIFY2(b && b->isVisible(), qPrintable(boton));
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(w->frameGeometry(), inicial);
            QVERIFY(area.contains(w->frameGeometry()));
            // No word-wrapped text is shorter than its lines need.
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (l->isVisible() && l->wordWrap())
                    QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->objectName()));
            }
        }
    }
};

int main(int argc, char** argv)
{
    // The usual school PC: one 1366×768 screen.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("pantalla.json"));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [{"name": "PC", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    PruebasRecorrido pruebas;
    return ejecutarPruebas(argc, argv, &pruebas);
}

#include "tst_recorrido.moc"
