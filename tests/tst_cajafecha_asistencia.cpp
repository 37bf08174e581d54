#include "support/Fixture.h"
#include "support/PruebasCajaFecha.h"

#include "common/pantallas/CajaFecha.h"

#include <QComboBox>
#include <QTest>

// The roll's date and a section's trimester start.
class PruebasCajaFechaAsistencia : public PruebasCajaFecha {
    Q_OBJECT
public:
    PruebasCajaFechaAsistencia() : PruebasCajaFecha({"asistencia", "períodos"}) {}

private slots:
    // Attendance keeps its hours under the date's weekday: a date that does
    // not exist has none, and the hours are not saved under any.
    void horarioSinDia()
    {
        Anfitrion* a = abiertos_.abrir(QStringLiteral("asistencia"), QDate(2026, 2, 16));
        QVERIFY(a);
        AppTemporal& app = abiertos_.app();
        auto* cursos = control<QComboBox>(a->ventana, QStringLiteral("Combo1"));
        elegir(a->ventana, QStringLiteral("Combo1"),
               cursos->itemText(cursos->findText(QStringLiteral("1AS"), Qt::MatchStartsWith)));
        entrar(a->caja, true);
        teclear(QStringLiteral("30022026"));
        pulsar(Qt::Key_Tab);
        QCOMPARE(control<QComboBox>(a->ventana, QStringLiteral("ComboDia"))->currentText(), QString());
        clic(a->ventana, QStringLiteral("GuardaHorario"));
        QCOMPARE(app.textosMensajes(), QStringList{QStringLiteral("La fecha 30/02/2026 no existe.")});
        QCOMPARE(app.mensajes.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(QApplication::focusWidget(), a->caja);
    }
};

KOLMO_TEST_MAIN(PruebasCajaFechaAsistencia)
#include "tst_cajafecha_asistencia.moc"
