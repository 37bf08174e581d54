/*
 * Builds and prints the report cards of a course or of one student. imprimir checks the print
 * choices in a fixed order (course, then period, then a document for the kind and model), reads
 * the course's report-card subjects, and hands llenar to MostrarReporte as the step that fills
 * impboletin. llenar empties that table and writes one FilaBoletin row per listed student. Each
 * row carries the extra figures of DatosBoletin and the grades of the course and active year. A
 * kind without a document still has its table filled inside its own transaction, and the user is
 * then told which kinds print.
 */
#include "boletines/ImpresionBoletin.h"

#include "alumnos/ConsultasAlumnos.h"
#include "boletines/FilaBoletin.h"
#include "boletines/MateriasImpresas.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"
#include "notas/ConsultasNotas.h"


namespace {

const QString Atencion = QStringLiteral("Atención");

// The report-card figures copied as they are: same names in both tables.
const char* const DatosCopiados[] = {"Inas1TR",    "In-Comp1TR",   "Sancio1TR",   "Conduc1TR", "Inas2TR",
                                     "In-Comp2TR", "Sancio2TR",    "Conduc2TR",   "Inas3TR",   "In-Comp3TR",
                                     "Sancio3TR",  "Conduc3TR",    "InasFinal",   "In-CompFinal",
                                     "SancioFinal", "ConducFinal", "Pend1",       "Cur1",      "Pend2",
                                     "Cur2"};

// An information box with only an OK button; the title is Atencion unless another is given.
void avisar(const QString& texto, const QString& titulo = Atencion)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, titulo);
}

// These are the only kinds for which clave can give a key. For any other kind an empty key is not
// a refusal, and imprimir takes the path that opens no document.
bool tipoConClave(TipoBoletin tipo)
{
    return tipo == TipoBoletin::Completo || tipo == TipoBoletin::Frente || tipo == TipoBoletin::SoloNotas;
}

}

namespace ImpresionBoletin {

// Chosen first by kind, then by model. Completo has three models, Frente and SoloNotas two; e.g.
// SoloNotas with Modelo2 and Periodo::Final gives Parcial5, and with any period other than
// Trimestre3 or Final it gives Parcial3.
QString clave(TipoBoletin tipo, ModeloBoletin modelo, Periodo periodo)
{
    const bool modelo1 = modelo == ModeloBoletin::Modelo1;
    const bool modelo2 = modelo == ModeloBoletin::Modelo2;
    if (tipo == TipoBoletin::Completo) {
        if (modelo1)
            return QStringLiteral("Boletin");
        if (modelo2)
            return QStringLiteral("Boletin2");
        if (modelo == ModeloBoletin::Modelo3)
            return QStringLiteral("Boletin3");
    } else if (tipo == TipoBoletin::Frente) {
        if (modelo1)
            return QStringLiteral("Tapa1");
        if (modelo2)
            return QStringLiteral("Tapa2");
    } else if (tipo == TipoBoletin::SoloNotas) {
        // Third term and Final take one template; every other period takes the other.
        const bool finDeAnio = periodo == Periodo::Trimestre3 || periodo == Periodo::Final;
        if (modelo1)
            return finDeAnio ? QStringLiteral("Parcial4") : QStringLiteral("Parcial2");
        if (modelo2)
            return finDeAnio ? QStringLiteral("Parcial5") : QStringLiteral("Parcial3");
    }
    // Also returned for Modelo3 outside Completo, for ModeloBoletin::Ninguno, and for every other
    // kind.
    return {};
}

void llenar(Database& impresion, Database& datos, const EleccionImpresion& eleccion, const MateriasImpresas& materias,
            qint64 legajo, int anioActivo)
{
    // Emptied first so that no row of an earlier print stays in this one.
    impresion.exec(QStringLiteral("DELETE FROM impboletin"));
    Recordset alumnos(datos);
    // Only with porAlumno does the legajo argument pick the student; otherwise it is not read.
    if (eleccion.porAlumno)
        AbrirAlumnoLegajo(alumnos, legajo);
    else
        AbrirAlumnosCurso(alumnos, eleccion.codCurso, eleccion.orden, eleccion.soloActivos);

    // Both recordsets are reused for every student, and each query below reopens them.
    Recordset extras(datos);
    Recordset notas(datos);
    const QString anio = QString::number(anioActivo);
    for (; !alumnos.eof(); alumnos.moveNext()) {
        FilaBoletin fila(alumnos, materias, anioActivo);
        extras.openQuery(QStringLiteral("select * from DatosBoletin where Legajo = ? order by rowid"),
                         {fila.legajo()});
        // Only the student's first DatosBoletin row by rowid is copied. With no row, the twenty
        // columns are not set here.
        if (!extras.eof()) {
            for (const char* nombre : DatosCopiados)
                fila.poner(QLatin1String(nombre), extras.field(QLatin1String(nombre)).value());
        }
        // Only the rows of this course and year: a row the student kept from
        // another course or year with the same subject is not this card's.
        AbrirNotasCursoAnio(notas, fila.legajo(), eleccion.codCurso, anio);
        for (; !notas.eof(); notas.moveNext())
            fila.ponerNotas(notas);
        // Each row is added as soon as it is complete; a DbError from agregar leaves the loop and
        // the function.
        fila.agregar(impresion);
    }
}

// Each refusal shows its message and returns the choice to focus (course, period, model or kind).
// Ninguno is returned after a print or a failure.
FocoImpresion imprimir(const EleccionImpresion& eleccion, QAbstractButton* boton)
{
    if (eleccion.curso.isEmpty()) {
        avisar(QStringLiteral("Debe seleccionar un curso para imprimir"));
        return FocoImpresion::Curso;
    }
    if (eleccion.periodo == Periodo::Ninguno) {
        avisar(QStringLiteral("Debe seleccionar un período para imprimir"));
        return FocoImpresion::Periodo;
    }
    const QString laClave = clave(eleccion.tipo, eleccion.modelo, eleccion.periodo);
    // A printable kind without a document for this model: refused before the
    // print table is touched, so no earlier print's template shows instead.
    if (laClave.isEmpty() && tipoConClave(eleccion.tipo)) {
        // With no model chosen, the message asks for one. A chosen model without a document for
        // this kind, such as Modelo3 outside Completo, is named in the message with both kinds.
        if (eleccion.modelo == ModeloBoletin::Ninguno)
            avisar(QStringLiteral("Debe seleccionar el modelo de boletín para imprimir"));
        else
            avisar(QStringLiteral("El %1 sólo se imprime como '%2'. Para '%3' elija el Modelo 1 o el Modelo 2.")
                       .arg(Elecciones::texto(eleccion.modelo), Elecciones::texto(TipoBoletin::Completo),
                            Elecciones::texto(eleccion.tipo)));
        return FocoImpresion::Modelo;
    }

    MateriasImpresas materias;
    qint64 legajo = 0;
    {
        // These two objects live only for the reading in this block. MostrarReporte is later given
        // the button and the hourglass through its options.
        BotonApagado apagado(boton);
        RelojArena reloj;
        try {
            // The subjects marked "Bolet" for the course, at most sixteen of them.
            materias = MateriasImpresas::leer(Module1::BaseDatos, eleccion.codCurso, QStringLiteral("Bolet"));
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return FocoImpresion::Ninguno;
        }
        if (materias.cantidad() == 0) {
            avisar(SinMateriasDeBoletin());
            return FocoImpresion::Ninguno;
        }
        // The student is checked after the subjects, so a course without report-card subjects is
        // reported first.
        if (eleccion.porAlumno) {
            if (!eleccion.legajo) {
                avisar(QStringLiteral("Debe Seleccionar un Alumno"));
                return FocoImpresion::Ninguno;
            }
            legajo = *eleccion.legajo;
        }
    }

    // Captures by reference: legajo stays 0 unless porAlumno is set, and only then does llenar
    // read it.
    const auto llenarTabla = [&](Database& impresion) {
        llenar(impresion, Module1::BaseDatos, eleccion, materias, legajo, Module1::AnioActivoSistema);
    };
    // A document exists, so MostrarReporte runs llenarTabla and opens the template that laClave
    // names.
    if (!laClave.isEmpty()) {
        OpcionesImpresion opciones;
        opciones.boton = boton;
        opciones.deshabilitarBoton = true;
        opciones.relojArena = true;
        MostrarReporte(laClave, llenarTabla, opciones);
        return FocoImpresion::Ninguno;
    }

    // Any other kind, "Boletín en Blanco" among them: the table is written as
    // for every print, but no document opens.
    if (Module1::BaseImpresion.isOpen()) {
        BotonApagado apagado(boton);
        RelojArena reloj;
        try {
            // Every row is written inside one transaction, which is committed only after the whole
            // table is filled.
            Transaction t(Module1::BaseImpresion);
            llenarTabla(Module1::BaseImpresion);
            t.commit();
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return FocoImpresion::Ninguno;
        }
    }
    // Also reached when the print database is closed and nothing was written; the Tipo result
    // sends the user back to the kind.
    avisar(QStringLiteral("Deberá Seleccionar por el momento sólo 'Boletin Completo del Período' o 'Lado FRENTE'"),
           QStringLiteral("Información del Sistema"));
    return FocoImpresion::Tipo;
}

}
