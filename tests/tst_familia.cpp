/*
 * Tests the family dialog opened from the student file: loading the family row into twenty boxes,
 * the three options that fill the guardian boxes, saving, cancelling, and saving when the family
 * has no row. Each test inserts students and family rows, then opens the student file, loads a
 * student through the combo and presses Command1 to reach the dialog. CajasFamilia and
 * ColumnasFamilia are parallel lists: box i is compared with column i, so filling each column with
 * its own name makes any mismatch visible. Results are read back with filasFamilia in insertion
 * order.
 */
#include "support/Fixture.h"
#include "support/PantallaLista.h"

#include "alumnos/Alumnos.h"
#include "alumnos/ClavesAlumno.h"
#include "common/pantallas/ComboAutocompletar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Box names in the same order as ColumnasFamilia; positions 16 to 19 are the guardian boxes.
const QStringList CajasFamilia{"ApellidoPad",  "NombresPad",   "CallePadre",    "LocalidadPadre", "OcupaPadre",
                               "TelLabPapa",   "TelFijoPapa",  "TelMovilPapa",  "apellMadre",     "NombreMadre",
                               "DomicilMadre", "LocalMadre",   "OcupaMadre",    "TelLAbormadre",  "LineaMadre",
                               "MovilMadre",   "ApellidoResp", "NombreResp",    "Parentezco",     "MovilResp"};
// Position 14 is telparticularmadre, which the dialog shows in the box named LineaMadre.
const QStringList ColumnasFamilia{
    "apellidopadre",   "nombrespadre",       "domiciliopadre", "localidadpadre", "ocupacionpadre",
    "tellaboralpadre", "telparticularpadre", "celularpadre",   "apellidomadre",  "nombresmadre",
    "domiciliomadre",  "localidadmadre",     "ocupacionmadre", "tellaboralmadre", "telparticularmadre",
    "celularmadre",    "apellidoresp",       "nombresresp",    "parentezco",     "telefonoresp"};

// The twenty values of a filled family row, each telling its column.
QStringList valoresFamilia()
{
    // Each value is its column name in capitals, for example "APELLIDOPADRE", so all twenty values
    // differ and each one shows where it came from.
    QStringList v;
    for (const QString& c : ColumnasFamilia)
        v << c.toUpper();
    return v;
}

void alumno(qint64 familia, int individuo, const QString& apellido, const QString& nombres)
{
    // The legajo is derived from the family and the individual: family 12, individual 1 gives
    // 1201.
    agregarFila(QStringLiteral("alumnos"),
                {"familia", "individuo", "legajo", "apellido", "nombres", "curso", "activo", "nomcomp"},
                {familia, individuo, familia * 100 + individuo, apellido, nombres, QStringLiteral("1AS"), true,
                 ClavesAlumno::nomcomp(apellido, nombres, QStringLiteral("1AS"))});
}

void filaFamilia(qint64 familia, const QStringList& valores)
{
    QVariantList v{familia};
    for (const QString& t : valores)
        v << t;
    // Only the first valores.size() columns are filled: an empty list inserts a row with just the
    // family number, and {"OTRA FILA"} fills only apellidopadre.
    agregarFila(QStringLiteral("familia"), QStringList{"familia"} + ColumnasFamilia.mid(0, valores.size()), v);
}

// The student file with the student loaded, and the family dialog opened from it.
QWidget* abrirFamilia(const QString& apellido, const QString& nombres)
{
    auto* ficha = new Alumnos;
    ficha->show();
    // The student's key is typed into the combo and Return is pressed to load the student before
    // Command1 opens the dialog.
    escribir(ficha, QStringLiteral("ComboAlumnos"), ClavesAlumno::nomcomp(apellido, nombres, QStringLiteral("1AS")));
    pulsar(Qt::Key_Return);
    clic(ficha, QStringLiteral("Command1"));
    return pantalla(QStringLiteral("Familia"));
}

QStringList cajas(QWidget* w)
{
    QStringList textos;
    // Reads the boxes in CajasFamilia order, so the result can be compared directly with
    // valoresFamilia or a stored row.
    for (const QString& c : CajasFamilia)
        textos << control<QLineEdit>(w, c)->text();
    return textos;
}

QList<QStringList> filasFamilia(qint64 familia)
{
    // Ordering by rowid puts the first inserted row first, which the tests rely on when they check
    // filas[0].
    return filasConsulta(QStringLiteral("select * from familia where familia = ? order by rowid"), {familia},
                         ColumnasFamilia);
}

}

// The family dialog on a real database: loading, the guardian options, the
// save into the family's first row, and what it does when that row is missing.
class PruebasFamilia : public QObject {
    Q_OBJECT

private slots:
    void init() { Pantallas::fijarSinEspera(true); }

    void carga()
    {
        AppTemporal app;
        alumno(12, 1, QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        filaFamilia(12, valoresFamilia());
        // A second row for the same family; the dialog must show the first row, not this one.
        filaFamilia(12, {QStringLiteral("OTRA FILA")});
        QWidget* w = abrirFamilia(QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Familia del Alumno"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label1"))->text(), QStringLiteral("PÉREZ Ana"));
        QCOMPARE(cajas(w), valoresFamilia());
        // On load the guardian boxes are disabled and none of the three options is checked.
        QVERIFY(!control(w, QStringLiteral("Responsable"))->isEnabled());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!control<QRadioButton>(w, QStringLiteral("Option1(%1)").arg(i))->isChecked());
        QCOMPARE(w->focusWidget(), control(w, QStringLiteral("ApellidoPad")));
        QCOMPARE(control<QLineEdit>(w, QStringLiteral("ApellidoPad"))->maxLength(), 50);
    }

    void opciones_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QStringList>("responsable");
        QTest::addColumn<bool>("libre");
        // The mother and father options copy the surname, names, a kinship word and the home
        // phone, not the work phone or mobile.
        QTest::newRow("Igual al Padre") << 0 << QStringList{"APELLIDOPADRE", "NOMBRESPADRE", "Padre",
                                                            "TELPARTICULARPADRE"}
                                        << false;
        QTest::newRow("Igual a la Madre") << 1 << QStringList{"APELLIDOMADRE", "NOMBRESMADRE", "Madre",
                                                              "TELPARTICULARMADRE"}
                                          << false;
        QTest::newRow("Otro") << 2 << QStringList{"", "", "", ""} << true;
    }

    void opciones()
    {
        QFETCH(int, opcion);
        QFETCH(QStringList, responsable);
        QFETCH(bool, libre);
        AppTemporal app;
        alumno(12, 1, QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        filaFamilia(12, valoresFamilia());
        QWidget* w = abrirFamilia(QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        // "Otro" is clicked first so the guardian boxes start enabled; the chosen option must then
        // set them to enabled or disabled itself.
        clic(w, QStringLiteral("Option1(2)"));
        QVERIFY(control(w, QStringLiteral("Responsable"))->isEnabled());
        clic(w, QStringLiteral("Option1(%1)").arg(opcion));
        // mid(16) keeps only the four guardian boxes.
        QCOMPARE(cajas(w).mid(16), responsable);
        QCOMPARE(control(w, QStringLiteral("Responsable"))->isEnabled(), libre);
    }

    // The copy is taken at the click; the first of two rows is the one written.
    void guardar()
    {
        AppTemporal app;
        alumno(12, 1, QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        alumno(12, 2, QStringLiteral("PÉREZ"), QStringLiteral("Luis"));
        filaFamilia(12, {});
        filaFamilia(12, {QStringLiteral("OTRA FILA")});
        QWidget* w = abrirFamilia(QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        QCOMPARE(cajas(w), QStringList(20, QString()));
        escribir(w, QStringLiteral("apellMadre"), QStringLiteral("GÓMEZ"));
        escribir(w, QStringLiteral("NombreMadre"), QStringLiteral("Lía"));
        escribir(w, QStringLiteral("LineaMadre"), QStringLiteral("4444"));
        clic(w, QStringLiteral("Option1(1)"));
        // The mother's surname is changed after the option was chosen; the guardian keeps "GÓMEZ",
        // so the copy is made at the click.
        escribir(w, QStringLiteral("apellMadre"), QStringLiteral("GÓMEZ DÍAZ"));
        clic(w, QStringLiteral("guarda"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado la familia del alumno con éxito"});
        QCOMPARE(app.mensajes[0].titulo, QStringLiteral("Atención"));
        QVERIFY(!pantalla(QStringLiteral("Familia")));
        const QList<QStringList> filas = filasFamilia(12);
        QCOMPARE(filas.size(), 2);
        // Positions 8 to 10 hold the mother's surname, names and address; the address was never
        // typed, so it stays empty.
        QCOMPARE(filas[0].mid(8, 3), (QStringList{"GÓMEZ DÍAZ", "Lía", ""}));
        QCOMPARE(filas[0][14], QStringLiteral("4444"));
        QCOMPARE(filas[0].mid(16), (QStringList{"GÓMEZ", "Lía", "Madre", "4444"}));
        // The second row keeps its value, so only the first row of the family was written.
        QCOMPARE(filas[1][0], QStringLiteral("OTRA FILA"));

        // The sibling's file shows the same row.
        QWidget* hermano = abrirFamilia(QStringLiteral("PÉREZ"), QStringLiteral("Luis"));
        QCOMPARE(control<QLineEdit>(hermano, QStringLiteral("ApellidoResp"))->text(), QStringLiteral("GÓMEZ"));
    }

    void cancelarNoGuarda()
    {
        AppTemporal app;
        alumno(12, 1, QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        filaFamilia(12, valoresFamilia());
        QWidget* w = abrirFamilia(QStringLiteral("PÉREZ"), QStringLiteral("Ana"));
        escribir(w, QStringLiteral("ApellidoPad"), QStringLiteral("CAMBIADO"));
        clic(w, QStringLiteral("Cancela"));
        QVERIFY(!pantalla(QStringLiteral("Familia")));
        // Cancelling closes the dialog without showing any message.
        QVERIFY(app.mensajes.isEmpty());
        // The table still holds exactly the original row, so the typed "CAMBIADO" was not written.
        QCOMPARE(filasFamilia(12), QList<QStringList>{valoresFamilia()});
    }

    // A family whose row is missing gets one; the typed values are not lost.
    void guardarSinFilaLaCrea()
    {
        AppTemporal app;
        alumno(7, 1, QStringLiteral("ROSSI"), QStringLiteral("Juan"));
        QWidget* w = abrirFamilia(QStringLiteral("ROSSI"), QStringLiteral("Juan"));
        // Family 7 has no row at all, so every box starts empty.
        QCOMPARE(cajas(w), QStringList(20, QString()));
        escribir(w, QStringLiteral("ApellidoPad"), QStringLiteral("ROSSI"));
        clic(w, QStringLiteral("guarda"));
        QCOMPARE(app.textosMensajes(), QStringList{"Se ha modificado la familia del alumno con éxito"});
        const QList<QStringList> filas = filasFamilia(7);
        // Exactly one row exists after the save, and it holds the typed surname.
        QCOMPARE(filas.size(), 1);
        QCOMPARE(filas[0][0], QStringLiteral("ROSSI"));
    }
};

KOLMO_TEST_MAIN(PruebasFamilia)
#include "tst_familia.moc"
