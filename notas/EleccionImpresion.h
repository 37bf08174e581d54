#pragma once

#include "alumnos/ConsultasAlumnos.h"

#include <QString>
#include <QStringList>

#include <optional>

// The grade screen's choices as values. Each list of texts below is the one
// its list shows, in the enum's order; a text is turned into its value only
// by the functions of Elecciones, and the screens and prints compare values.

// The report-card kind; Otro is any other typed text.
enum class TipoBoletin { Completo, SoloNotas, EnBlanco, Frente, Otro };
enum class ModeloBoletin { Modelo1, Modelo2, Modelo3, Ninguno };
enum class Periodo { Trimestre1, Trimestre2, Trimestre3, Final, Ninguno };
// The grade-book part; any text but the inner sheets' prints the cover.
enum class DocumentoCalificador { HojasInternas, Caratula };

namespace Elecciones {

const QStringList& textosOrden();
const QStringList& textosTipo();
const QStringList& textosModelo();
const QStringList& textosPeriodo();
const QStringList& textosDocumento();

// Any text not in the list orders alphabetically.
OrdenAlumnos orden(const QString& texto);
TipoBoletin tipo(const QString& texto);
ModeloBoletin modelo(const QString& texto);
Periodo periodo(const QString& texto);
DocumentoCalificador documento(const QString& texto);

// The shown text of a value; empty for Otro and Ninguno.
QString texto(OrdenAlumnos valor);
QString texto(TipoBoletin valor);
QString texto(ModeloBoletin valor);
QString texto(Periodo valor);
QString texto(DocumentoCalificador valor);

}

// The grade screen's print choices as plain values, so the prints of report
// cards and grade books read no widget.
struct EleccionImpresion {
    QString curso;         // text of the course list; empty while no course is chosen
    QString codCurso;      // code of the chosen course
    Periodo periodo = Periodo::Ninguno;
    TipoBoletin tipo = TipoBoletin::Otro;
    ModeloBoletin modelo = ModeloBoletin::Ninguno;
    bool porAlumno = false;
    std::optional<qint64> legajo;  // the chosen student, "Por ALUMNO" only
    OrdenAlumnos orden = OrdenAlumnos::VaronMujer;
    bool soloActivos = true;
    QString cursoEscolar;  // the school year the grade book prints, as typed
    DocumentoCalificador documento = DocumentoCalificador::HojasInternas;
};

// Where the screen puts the focus after a print refused its choices.
enum class FocoImpresion { Ninguno, Curso, Periodo, Tipo, Modelo };
