/*
 * A screen of three stacked panels, chosen from a toolbar, of which only the first does any work:
 * copying grades into certificate lines of the analiticos table. The constructor builds every
 * widget, shows the active year and opens on the second panel. In the first panel, choosing a
 * transfer type reveals the data boxes. GENERAR PASAJE then checks those boxes and, for Masivo
 * only, runs pasarNotas inside one transaction. pasarNotas reads the grade rows, looks up each
 * subject's slot and writes a new line where none exists, using ConvertirNotaLetras for the grade
 * in words.
 */
#include "certificados/Certificado.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"
#include "notas/ConsultasNotas.h"
#include "notas/Promedios.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString Atencion = QStringLiteral("Atención");

// Builds a styled panel whose QVBoxLayout holds an optional bold title followed by a trailing
// stretch. Callers insert their own widgets before that stretch, as construirPasaje does at
// positions 0 and 1.
QFrame* marco(QWidget* padre, const QString& nombre, const QString& titulo)
{
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(f);
    if (!titulo.isEmpty()) {
        QLabel* l = new QLabel(titulo, f);
        l->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        columna->addWidget(l);
    }
    columna->addStretch(1);
    return f;
}


}

Certificado::Certificado(QWidget* parent)
    : Pantalla(QStringLiteral("Certificado"), parent)
{
    setWindowTitle(QStringLiteral("Certificados de Estudio"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    construir();
    Label5->setText(QString::number(Module1::AnioActivoSistema));
    // Opens on panel 2 (Frame2); MostrarPanelCertificado also hides Frame4.
    PanelCertificado = 2;
    MostrarPanelCertificado();
}

void Certificado::construir()
{
    auto* raiz = new QVBoxLayout(this);
    Toolbar1 = new BarraHerramientas(QStringLiteral("Toolbar1"), this);
    Toolbar1->agregar(QStringLiteral("Pasaje Notas a Certificado"), QStringLiteral("Pasaje Notas a Certificado"),
                      style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Toolbar1->agregar(QStringLiteral("Certificado Nivel Medio"), QStringLiteral("Certificado Nivel Medio"),
                      style()->standardIcon(QStyle::SP_FileIcon));
    Toolbar1->agregar(QStringLiteral("Certificado Superior"), QStringLiteral("Certificado Superior"),
                      style()->standardIcon(QStyle::SP_FileIcon));
    raiz->addWidget(Toolbar1);

    auto* paneles = new QGridLayout;
    QLabel* enConstruccion = Controles::etiqueta(this, QStringLiteral("Label1(0)"), QStringLiteral("En Construcción"));
    enConstruccion->setAlignment(Qt::AlignCenter);
    paneles->addWidget(enConstruccion, 0, 0);
    Frame1 = construirPasaje();
    Frame2 = marco(this, QStringLiteral("Frame2"), QStringLiteral("Certificado de Estudios"));
    Frame3 = marco(this, QStringLiteral("Frame3"), QStringLiteral("Certificado Nivel Superior"));
    // The label and all three frames share cell 0,0. The frames fill their background and are
    // added after the label, so the label shows only while MostrarPanelCertificado hides every
    // frame.
    for (QFrame* f : {Frame1, Frame2, Frame3})
        paneles->addWidget(f, 0, 0);
    raiz->addLayout(paneles, 1);

    QToolButton* btonCerrar = nullptr;
    raiz->addWidget(Controles::botonCerrar(this, QStringLiteral("btonCerrar"), &btonCerrar), 0, Qt::AlignRight);
    Guardia::alCerrar(btonCerrar, this);
    Guardia::alPulsar(Toolbar1, this, [this](int indice) {
        // The toolbar's index becomes the panel number that MostrarPanelCertificado compares with
        // i + 1.
        PanelCertificado = indice;
        MostrarPanelCertificado();
    });
    resize(590, 404);
}

QFrame* Certificado::construirPasaje()
{
    QFrame* f = marco(this, QStringLiteral("Frame1"), QString());
    auto* columna = static_cast<QVBoxLayout*>(f->layout());
    auto* arriba = new QGridLayout;
    Combo1 = new QComboBox(f);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The item data 1 to 3 is never read; GenerarPasaje goes by the item text.
    Combo1->addItem(QStringLiteral("Por Alumno"), 1);
    Combo1->addItem(QStringLiteral("Por Curso"), 2);
    Combo1->addItem(QStringLiteral("Masivo"), 3);
    // No type is chosen at start, so tipoElegido keeps Frame4 hidden until the user picks one.
    Combo1->setCurrentIndex(-1);
    arriba->addWidget(Controles::etiqueta(f, QStringLiteral("Label1(1)"),
                                          QStringLiteral("Seleccione el Tipo de Pasaje a Realizar")),
                      0, 0);
    arriba->addWidget(Combo1, 1, 0);
    QLabel* Label4 = Controles::etiqueta(f, QStringLiteral("Label4"), QStringLiteral("AÑO ACTIVO:"));
    Label5 = Controles::etiqueta(f, QStringLiteral("Label5"));
    Label4->setFont(QFont(QStringLiteral("Arial"), 12));
    Label5->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    arriba->addWidget(Label4, 0, 1, Qt::AlignRight);
    arriba->addWidget(Label5, 0, 2);
    columna->insertLayout(0, arriba);

    Frame4 = new QFrame(f);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setFrameShape(QFrame::StyledPanel);
    auto* datos = new QGridLayout(Frame4);
    const struct {
        int indice;
        int etiqueta;
        const char* leyenda;
        const char* texto;
    } cajas[] = {{1, 2, "Condición", "Regular"}, {2, 3, "Mes", "Diciembre"},
                 {0, 4, "Establecimiento", "En este establecimiento"}};
    int col = 0;
    for (const auto& c : cajas) {
        QLabel* l = Controles::etiqueta(Frame4, QStringLiteral("Label2(%1)").arg(c.etiqueta), QString::fromUtf8(c.leyenda));
        Text1[c.indice] = Controles::caja(Frame4, QStringLiteral("Text1(%1)").arg(c.indice));
        Text1[c.indice]->setText(QString::fromUtf8(c.texto));
        datos->addWidget(l, 0, col);
        datos->addWidget(Text1[c.indice], 1, col++);
        // The month of the lines is fixed: only a March exam changes it.
        if (c.indice == 2) {
            l->hide();
            Text1[c.indice]->hide();
        }
    }
    QPushButton* GENERAPASAJE = Controles::boton(Frame4, QStringLiteral("GENERAPASAJE"), QStringLiteral("GENERAR PASAJE"));
    // The button spans every column the loop used, three here, counting the hidden Mes column.
    datos->addWidget(GENERAPASAJE, 2, 0, 1, col, Qt::AlignRight);
    columna->insertWidget(1, Frame4);

    Guardia::alElegir(Combo1, this, &Certificado::tipoElegido);
    Guardia::alPulsar(GENERAPASAJE, this, conAviso(this, &Certificado::GenerarPasaje));
    return f;
}

void Certificado::MostrarPanelCertificado()
{
    QFrame* paneles[] = {Frame1, Frame2, Frame3};
    // Only the frame at position PanelCertificado (counted from 1) is shown; a value outside 1 to
    // 3 hides all three.
    for (int i = 0; i < 3; ++i)
        paneles[i]->setVisible(PanelCertificado == i + 1);
    // Switching panels always hides the data boxes, even if Combo1 still holds a choice, until
    // tipoElegido runs again.
    Frame4->hide();
}

void Certificado::tipoElegido()
{
    Frame4->setVisible(Combo1->currentIndex() >= 0);
}

void Certificado::GenerarPasaje()
{
    const QString tipo = Combo1->currentText();
    if (tipo == QLatin1String("Por Alumno") || tipo == QLatin1String("Por Curso")) {
        // mid(4) drops "Por ", so the message reads "Pasaje por Alumno no Habilitado" or "Pasaje
        // por Curso no Habilitado".
        MsgBox(QStringLiteral("Pasaje por %1 no Habilitado").arg(tipo.mid(4)), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return;
    }
    if (tipo != QLatin1String("Masivo"))
        return;
    const QString faltan = QStringLiteral("Debe completar los Datos vacíos");
    // All three boxes are required, including the hidden Mes box, which keeps "Diciembre" because
    // nothing on screen edits it.
    if (!Controles::Cumple({{Text1[0]->text().isEmpty(), Text1[0], faltan},
                            {Text1[1]->text().isEmpty(), Text1[1], faltan},
                            {Text1[2]->text().isEmpty(), Text1[2], faltan}},
                           Atencion))
        return;
    try {
        pasarNotas();
    } catch (const DbError& error) {
        // A database error shows its message and skips the success notice; pasarNotas has not
        // reached its commit at that point.
        MostrarErrorBase(error);
        return;
    }
    MsgBox(QStringLiteral("Se han Actualizdo los Datos"), QMessageBox::Information, QMessageBox::Ok, QStringLiteral(""));
}

// One line per grade row of an enrolled student whose slot goes on the
// certificate and that has no line yet; a line once written is kept.
void Certificado::pasarNotas()
{
    Database& db = Module1::BaseDatos;
    // One transaction covers the whole pass. commit runs only after the loop, so an exception on
    // any row leaves the transaction uncommitted.
    Transaction transaccion(db);
    Recordset notas(db);
    AbrirNotasSinEgreso(notas);
    for (; !notas.eof(); notas.moveNext()) {
        const qint64 legajo = notas.field(QStringLiteral("legajo")).toLong();
        const QString materia = notas.field(QStringLiteral("codmateria")).toText();
        // codmateria is text, so it is trimmed and read as a number to match analiticos.idmateria;
        // text that is not a number gives 0.
        const qint64 idMateria = materia.trimmed().toLongLong();
        const QString curso = notas.field(QStringLiteral("curso")).toText();
        Recordset ranura(db);
        AbrirRanurasMateriaCatalogo(ranura, curso, materia);
        // Rows with no catalogue slot for their course and subject are skipped, as are rows whose
        // slot has Certific false.
        if (ranura.eof() || !ranura.field(QStringLiteral("Certific")).toBool())
            continue;
        Recordset linea(db);
        linea.openQuery(QStringLiteral("select id from analiticos where curso = ? and idmateria = ? and Legajo = ?"),
                        {curso, idMateria, legajo});
        // A line already present for this course, subject and student is left untouched, so
        // running the pass again adds only new lines.
        if (!linea.eof())
            continue;
        Valores valores{{QStringLiteral("Legajo"), legajo},
                        {QStringLiteral("anio"), ranura.field(QStringLiteral("anio")).value()},
                        {QStringLiteral("curso"), curso},
                        {QStringLiteral("idmateria"), idMateria},
                        {QStringLiteral("ordenmat"), ranura.field(QStringLiteral("ordenmat")).value()},
                        {QStringLiteral("asignatura"), ranura.field(QStringLiteral("asignacion")).value()}};
        double nota = 0;
        // When nota10 does not read as a grade in RangoCertificado, the line is still inserted,
        // but without grade, words, condition, month or establishment.
        if (Promedios::leerNota(notas.field(QStringLiteral("nota10")).toText(), Promedios::RangoCertificado,
                                &nota)) {
            // Any text in nota9 makes the month written "Febrero" instead of the Mes box's value.
            const bool marzo = !notas.field(QStringLiteral("nota9")).toText().isEmpty();
            valores << qMakePair(QStringLiteral("nota"), notas.field(QStringLiteral("nota10")).value())
                    << qMakePair(QStringLiteral("notaletras"), QVariant(ConvertirNotaLetras(nota)))
                    << qMakePair(QStringLiteral("condicion"), QVariant(Text1[1]->text()))
                    << qMakePair(QStringLiteral("mes"), QVariant(marzo ? QStringLiteral("Febrero") : Text1[2]->text()))
                    << qMakePair(QStringLiteral("AnioActivo"), notas.field(QStringLiteral("AnioActivo")).value())
                    << qMakePair(QStringLiteral("establecimiento"), QVariant(Text1[0]->text()))
                    << qMakePair(QStringLiteral("reservado"), QVariant(QStringLiteral("")));
        }
        Fila::agregar(db, QStringLiteral("analiticos"), valores);
    }
    transaccion.commit();
}

QString Certificado::ConvertirNotaLetras(double nota)
{
    static const char* const palabras[] = {"Uno ", "Dos ", "Tres ", "Cuatro ", "Cinco ", "Seis ", "Siete ", "Ocho ",
                                           "Nueve "};
    // The work is done in hundredths, rounded half away from zero. For example, 7,5 gives 750,
    // with whole part 7 and rest 50, so the result is "Siete " + "50". Likewise 9,999 rounds to
    // 1000 and becomes "Diez".
    const int centesimos = int(std::lround(nota * 100));
    const int entero = centesimos / 100;
    const int resto = centesimos % 100;
    // Below 1 or from 11 up there is no word: 0,5 gives 50 and 11 gives 1100, and both return
    // empty. 10,25 passes and gives "Diez 25".
    if (centesimos < 100 || centesimos >= 1100)
        return QString();
    if (entero == 10)
        return resto == 0 ? QStringLiteral("Diez") : QStringLiteral("Diez %1").arg(resto, 2, 10, QLatin1Char('0'));
    // entero is 1 to 9 here, so it indexes the nine words, and the rest is zero-padded: 4,06 gives
    // "Cuatro 06".
    return QString::fromLatin1(palabras[entero - 1]) + QStringLiteral("%1").arg(resto, 2, 10, QLatin1Char('0'));
}
