#include "support/Fixture.h"

#include "common/Module1.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Configuracion.h"
#include "shell/Legajos.h"
#include "shell/MenuPrinc.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>

// Every button of an action shows the one picture of that action, on every
// screen: a print button is the printer wherever it is.
class PruebasIconos : public QObject {
    Q_OBJECT

    static QImage dibujo(const QIcon& icono) { return icono.pixmap(24, 24).toImage(); }

    // The action a button's caption names, -1 for none.
    static int accionDe(const QString& leyenda)
    {
        static const QHash<QString, int> acciones{
            {"Nuevo", Iconos::Nuevo},         {"Nueva", Iconos::Nuevo},        {"Modificar", Iconos::Modificar},
            {"Modifica", Iconos::Modificar},  {"Eliminar", Iconos::Eliminar},  {"Elimina", Iconos::Eliminar},
            {"Guardar", Iconos::Guardar},     {"Cancelar", Iconos::Cancelar},  {"Cerrar", Iconos::Cerrar},
            {"Imprimir", Iconos::Imprimir}};
        return acciones.value(leyenda.trimmed(), -1);
    }

private slots:
    void unDibujoPorAccion()
    {
        AppTemporal app;
        Pantallas::fijarSinEspera(true);
        Module1::AnioActivoSistema = 2024;
        QList<QWidget*> pantallas{new MenuPrinc, new Configuracion, new Legajos};
        for (const char* nombre : {"Alumnos", "FrmDocentes", "Constancias", "OtrosForm", "Certificado", "Listados",
                                   "Asistencia", "Notas", "Cursos", "Usuarios", "Alarma"})
            pantallas << Pantallas::crear(QString::fromLatin1(nombre));
        QHash<int, QStringList> vistos;
        for (QWidget* p : pantallas) {
            QVERIFY(p);
            p->show();
            for (QAbstractButton* b : p->findChildren<QAbstractButton*>()) {
                const QString leyenda = b->text().isEmpty() ? b->toolTip() : b->text();
                const int accion = accionDe(leyenda);
                if (accion < 0 || b->icon().isNull())
                    continue;
                const QString donde = p->objectName() + QLatin1Char('/') + b->objectName();
                QVERIFY2(dibujo(b->icon()) == dibujo(Iconos::de(Iconos::Accion(accion))), qPrintable(donde));
                vistos[accion] << donde;
            }
        }
        // Each action was met at least once, so the walk looked at real buttons.
        for (int a = Iconos::Nuevo; a <= Iconos::Imprimir; ++a)
            QVERIFY2(!vistos.value(a).isEmpty(), qPrintable(QString::number(a)));
        // The pictures of the actions are seven different ones.
        QList<QImage> dibujos;
        for (int a = Iconos::Nuevo; a <= Iconos::Imprimir; ++a) {
            const QImage d = dibujo(Iconos::de(Iconos::Accion(a)));
            QVERIFY(!d.isNull());
            QVERIFY2(!dibujos.contains(d), qPrintable(QString::number(a)));
            dibujos << d;
        }
    }
};

KOLMO_TEST_MAIN(PruebasIconos)
#include "tst_iconos.moc"
