#pragma once

#include <QString>

// The grade screen's print choices as plain values, so the prints of report
// cards and grade books read no widget.
struct EleccionImpresion {
    QString curso;         // text of the course list; empty while no course is chosen
    QString codCurso;      // code of the chosen course
    QString periodo;       // "1° Trimestre" … "Final"
    QString tipo;          // report-card kind, typed or picked
    QString modelo;        // "Modelo 1 POLIMODAL" …
    bool porAlumno = false;
    QString legajo;        // the chosen student's legajo as text, "Por ALUMNO" only
    QString orden;         // "Varón - Mujer", "Mujer - Varón" or any other text
    bool soloActivos = true;
    QString cursoEscolar;  // the school year the grade book prints, as typed
    QString documento;     // the grade-book part: inner sheets or cover
};

// Where the screen puts the focus after a print refused its choices.
enum class FocoImpresion { Ninguno, Curso, Periodo, Tipo, Modelo };
