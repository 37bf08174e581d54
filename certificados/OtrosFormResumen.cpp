/*
 * Prints a course's grade summary for one period from the OtrosForm panel. CargarPeriodosResumen
 * fills the period list, and mostrarAnioResumen shows the active year. ImprimirResumen requires a
 * course and a period, then reads the course's code by its id and the subjects its report card
 * prints. It stops if the course no longer exists or no subjects are found. Otherwise it has
 * ResumenNotas fill the print database under the report chosen for the period text.
 */
#include "certificados/OtrosForm.h"

#include "boletines/MateriasImpresas.h"
#include "boletines/ResumenNotas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ConsultasCursos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Atencion = QStringLiteral("Atención");

}

void OtrosForm::CargarPeriodosResumen()
{
    Combo4->clear();
    Combo4->addItems({QStringLiteral("1° Trimestre"), QStringLiteral("2° Trimestre"), QStringLiteral("3° Trimestre"),
                      QStringLiteral("Final"), QStringLiteral("Calificación Definitiva")});
    // Nothing stays chosen, so ImprimirResumen's empty-period check makes the user pick one.
    Combo4->setCurrentIndex(-1);
}

// The year the print will carry.
void OtrosForm::mostrarAnioResumen()
{
    CursoEscolar->setText(QString::number(Module1::AnioActivoSistema));
}

// The course goes by its id: two courses may share one description.
void OtrosForm::ImprimirResumen()
{
    if (!Controles::Cumple({{Combo1->currentIndex() < 0, Combo1,
                             QStringLiteral("Debe seleccionar un curso para imprimir")},
                            {Combo4->currentText().isEmpty(), Combo4,
                             QStringLiteral("Debe seleccionar un período para imprimir")}},
                           Atencion))
        return;
    QString codCurso;
    MateriasImpresas materias;
    try {
        Recordset curso(Module1::BaseDatos);
        AbrirCursoId(curso, Combo1->currentData());
        // The course may have been deleted after the combo was filled.
        if (curso.eof()) {
            MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok,
                   Atencion);
            return;
        }
        codCurso = curso.field(QStringLiteral("cod")).toText();
        materias = MateriasImpresas::leer(Module1::BaseDatos, codCurso, QStringLiteral("Bolet"));
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    // With no subjects to print, nothing is sent to the report.
    if (materias.cantidad() == 0) {
        MsgBox(SinMateriasDeBoletin(), QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    // Sort order and the active-only choice are read before the report runs, and the fill step
    // captures them.
    const QString orden = Combo2->currentText();
    const bool soloActivos = SoloActivos->isChecked();
    MostrarReporte(ResumenNotas::clave(Combo4->currentText()),
                   [&](Database& impresion) { ResumenNotas::llenar(impresion, codCurso, materias, orden, soloActivos); },
                   {Imprimir, true, true});
}
