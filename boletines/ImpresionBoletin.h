#pragma once

#include <QList>
#include <QString>

class Database;
class QAbstractButton;
struct MateriasImpresas;

// The grade screen's print choices for report cards, as plain values, so the
// print reads no widget.
struct EleccionBoletin {
    QString curso;       // text of the course list; empty while no course is chosen
    QString codCurso;    // code of the chosen course
    QString periodo;     // "1° Trimestre" … "Final"
    QString tipo;        // kind, typed or picked
    QString modelo;      // "Modelo 1 POLIMODAL" …
    bool porAlumno = false;
    QString legajo;      // the chosen student's legajo as text, "Por ALUMNO" only
    QString orden;       // "Varón - Mujer", "Mujer - Varón" or any other text
    bool soloActivos = true;
};

namespace ImpresionBoletin {

// Where the screen puts the focus after the print refused its choices.
enum class Foco { Ninguno, Curso, Periodo, Tipo, Modelo };

// The report key of a kind, model and period; empty when the combination has
// no document.
QString clave(const QString& tipo, const QString& modelo, const QString& periodo);

// Empties impboletin and writes one row per student: the whole course in the
// chosen order, or the one student of legajo (when porAlumno). A slot takes
// the student's grade row of that subject in the course and active year.
void llenar(Database& impresion, Database& datos, const EleccionBoletin& eleccion, const MateriasImpresas& materias,
            qint64 legajo, int anioActivo);

// The print button's report-card branch: checks the choices with their
// messages, fills the print table and opens the report window. The button is
// disabled while it works and given back on every refusal or failure.
Foco imprimir(const EleccionBoletin& eleccion, QAbstractButton* boton);

}
