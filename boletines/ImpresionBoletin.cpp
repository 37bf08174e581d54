#include "boletines/ImpresionBoletin.h"

#include "boletines/AlumnosCurso.h"
#include "boletines/TablasBoletines.h"
#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"
#include "shell/Impresion.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString Completo = QStringLiteral("Boletín Completo del Período");
const QString Frente = QStringLiteral("Lado FRENTE");
const QString SoloNotas = QStringLiteral("Sólo Notas del Período");
const QString Modelo1 = QStringLiteral("Modelo 1 POLIMODAL");
const QString Modelo2 = QStringLiteral("Modelo 2 SECUNDARIA");
const QString Modelo3 = QStringLiteral("Modelo 3 SECUNDARIA");

// A course has sixteen slots; more report-card rows than that cannot come
// from the course screens, and a seventeenth would land on the report-card data.
constexpr int MaximoMaterias = 16;

// The report-card figures copied as they are: same names in both tables.
const char* const DatosCopiados[] = {"Inas1TR",    "In-Comp1TR",   "Sancio1TR",   "Conduc1TR", "Inas2TR",
                                     "In-Comp2TR", "Sancio2TR",    "Conduc2TR",   "Inas3TR",   "In-Comp3TR",
                                     "Sancio3TR",  "Conduc3TR",    "InasFinal",   "In-CompFinal",
                                     "SancioFinal", "ConducFinal", "Pend1",       "Cur1",      "Pend2",
                                     "Cur2"};

// The grades of a slot after its name, by their offset in the slot; the
// abbreviation (offset 4) comes from the course and the definitive grade has
// a column of its own.
const QList<QPair<int, const char*>> NotasDeMateria = {{1, "nota1"}, {2, "nota2"}, {3, "nota3"},
                                                       {5, "nota7"}, {6, "nota8"}, {7, "nota9"}};

void avisar(const QString& texto, const QString& titulo = Atencion)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, titulo);
}

// The button stays disabled, with the hourglass, while the choices are read
// against the database; every way out gives both back.
class Ocupado {
public:
    explicit Ocupado(QAbstractButton* boton) : boton_(boton)
    {
        if (boton_)
            boton_->setEnabled(false);
    }
    ~Ocupado()
    {
        if (boton_)
            boton_->setEnabled(true);
    }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    QPointer<QAbstractButton> boton_;
    RelojArena reloj_;
};

bool tipoConClave(const QString& tipo)
{
    return tipo == Completo || tipo == Frente || tipo == SoloNotas;
}

}

namespace ImpresionBoletin {

QString clave(const QString& tipo, const QString& modelo, const QString& periodo)
{
    const bool modelo1 = modelo == Modelo1;
    const bool modelo2 = modelo == Modelo2;
    if (tipo == Completo) {
        if (modelo1)
            return QStringLiteral("Boletin");
        if (modelo2)
            return QStringLiteral("Boletin2");
        if (modelo == Modelo3)
            return QStringLiteral("Boletin3");
    } else if (tipo == Frente) {
        if (modelo1)
            return QStringLiteral("Tapa1");
        if (modelo2)
            return QStringLiteral("Tapa2");
    } else if (tipo == SoloNotas) {
        const bool finDeAnio = periodo == QStringLiteral("3° Trimestre") || periodo == QStringLiteral("Final");
        if (modelo1)
            return finDeAnio ? QStringLiteral("Parcial4") : QStringLiteral("Parcial2");
        if (modelo2)
            return finDeAnio ? QStringLiteral("Parcial5") : QStringLiteral("Parcial3");
    }
    return {};
}

MateriasBoletin leerMaterias(Database& datos, const QString& codCurso)
{
    MateriasBoletin m;
    Recordset rs(datos);
    rs.openQuery(QStringLiteral("select anio, identif, nombreseccion, modalidad, abrevboletin, idmateria "
                                "from asignamat where cod = ? and Bolet <> 0 order by ordenmat, rowid"),
                 {codCurso});
    for (; !rs.eof() && m.idMateria.size() < MaximoMaterias; rs.moveNext()) {
        if (m.idMateria.isEmpty()) {
            m.anio = rs.field(QStringLiteral("anio")).toText();
            m.identif = rs.field(QStringLiteral("identif")).toText();
            m.seccion = rs.field(QStringLiteral("nombreseccion")).toText();
            m.modalidad = rs.field(QStringLiteral("modalidad")).toText();
        }
        m.idMateria << rs.field(QStringLiteral("idmateria")).toText();
        m.abreviatura << rs.field(QStringLiteral("abrevboletin")).toText();
    }
    return m;
}

void llenar(Database& impresion, Database& datos, const EleccionBoletin& eleccion, const MateriasBoletin& materias,
            qint64 legajo, int anioActivo)
{
    const Tabla& tabla = Esquema::tabla(QStringLiteral("impboletin"));
    impresion.exec(QStringLiteral("DELETE FROM impboletin"));

    QStringList columnas;
    for (const Columna& c : tabla.columnas)
        columnas << Database::quoted(c.nombre);
    QSqlQuery& alta = impresion.prepared(QStringLiteral("INSERT INTO impboletin (%1) VALUES (%2)")
                                             .arg(columnas.join(QLatin1Char(',')),
                                                  QStringList(columnas.size(), QStringLiteral("?"))
                                                      .join(QLatin1Char(','))));
    const auto col = [&tabla](const QString& nombre) { return tabla.indice(nombre); };

    Recordset alumnos(datos);
    if (eleccion.porAlumno)
        AbrirAlumnoLegajo(alumnos, legajo);
    else
        AbrirAlumnosCurso(alumnos, eleccion.codCurso, eleccion.orden, eleccion.soloActivos);

    Recordset extras(datos);
    Recordset notas(datos);
    const QString anio = QString::number(anioActivo);
    for (; !alumnos.eof(); alumnos.moveNext()) {
        QVariantList fila(tabla.columnas.size());
        const QVariant elLegajo = alumnos.field(QStringLiteral("legajo")).value();
        const QString apellido = alumnos.field(QStringLiteral("apellido")).toText();
        const QString nombres = alumnos.field(QStringLiteral("nombres")).toText();
        fila[col(QStringLiteral("Legajo"))] = elLegajo;
        fila[col(QStringLiteral("Apellido"))] = alumnos.field(QStringLiteral("apellido")).value();
        fila[col(QStringLiteral("Nombres"))] = alumnos.field(QStringLiteral("nombres")).value();
        fila[col(QStringLiteral("ApellidoYNombre"))] = apellido + QLatin1Char(' ') + nombres;
        fila[col(QStringLiteral("Curso"))] = alumnos.field(QStringLiteral("curso")).value();
        fila[col(QStringLiteral("Sexo"))] = alumnos.field(QStringLiteral("sexo")).value();
        fila[col(QStringLiteral("NombreSeccion"))] = materias.seccion;
        fila[col(QStringLiteral("Anio"))] = materias.anio;
        fila[col(QStringLiteral("Identif"))] = materias.identif;
        fila[col(QStringLiteral("AnioActivo"))] = anioActivo;
        fila[col(QStringLiteral("Modalidad"))] = materias.modalidad;
        fila[col(QStringLiteral("DNI"))] = alumnos.field(QStringLiteral("dni")).value();

        extras.openQuery(QStringLiteral("select * from DatosBoletin where Legajo = ? order by rowid"), {elLegajo});
        if (!extras.eof()) {
            for (const char* nombre : DatosCopiados)
                fila[col(QLatin1String(nombre))] = extras.field(QLatin1String(nombre)).value();
        }

        // Only the rows of this course and year: a row the student kept from
        // another course or year with the same subject is not this card's.
        notas.openQuery(QStringLiteral("select * from califanual where legajo = ? and curso = ? and AnioActivo = ? "
                                       "order by rowid"),
                        {elLegajo, eleccion.codCurso, anio});
        for (; !notas.eof(); notas.moveNext()) {
            const int k = int(materias.idMateria.indexOf(notas.field(QStringLiteral("codmateria")).toText()));
            if (k < 0)
                continue;
            const int inicio = ImpBoletin::inicioMateria(k);
            fila[inicio] = notas.field(QStringLiteral("asignatura")).value();
            for (const auto& [desplazamiento, nota] : NotasDeMateria)
                fila[inicio + desplazamiento] = notas.field(QLatin1String(nota)).value();
            fila[inicio + 4] = materias.abreviatura.at(k);
            fila[ImpBoletin::columnaDefinitiva(k)] = notas.field(QStringLiteral("nota10")).value();
        }

        for (int i = 0; i < fila.size(); ++i)
            alta.bindValue(i, Database::toStorage(fila.at(i)));
        if (!alta.exec())
            throw Database::errorFrom(alta.lastError());
    }
}

Foco imprimir(const EleccionBoletin& eleccion, QAbstractButton* boton)
{
    if (eleccion.curso.isEmpty()) {
        avisar(QStringLiteral("Debe seleccionar un curso para imprimir"));
        return Foco::Curso;
    }
    if (eleccion.periodo.isEmpty()) {
        avisar(QStringLiteral("Debe seleccionar un período para imprimir"));
        return Foco::Periodo;
    }
    const QString laClave = clave(eleccion.tipo, eleccion.modelo, eleccion.periodo);
    // A printable kind without a document for this model: refused before the
    // print table is touched, so no earlier print's template shows instead.
    if (laClave.isEmpty() && tipoConClave(eleccion.tipo)) {
        if (eleccion.modelo.isEmpty())
            avisar(QStringLiteral("Debe seleccionar el modelo de boletín para imprimir"));
        else
            avisar(QStringLiteral("El %1 sólo se imprime como '%2'. Para '%3' elija el Modelo 1 o el Modelo 2.")
                       .arg(eleccion.modelo, Completo, eleccion.tipo));
        return Foco::Modelo;
    }

    MateriasBoletin materias;
    qint64 legajo = 0;
    {
        Ocupado ocupado(boton);
        try {
            materias = leerMaterias(Module1::BaseDatos, eleccion.codCurso);
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return Foco::Ninguno;
        }
        if (materias.idMateria.isEmpty()) {
            avisar(QStringLiteral(
                "No hay materias asignadas para el BOLETÍN de este curso. Si quiere Imprimirlo primero debe ir a "
                "'Configuración', seleccione el curso, presionar ASIGNAR MATERIAS y luego marcar en 'Boletines' las "
                "asignaturas que quiera mostrar en el presente documento."));
            return Foco::Ninguno;
        }
        if (eleccion.porAlumno) {
            bool esNumero = false;
            legajo = eleccion.legajo.toInt(&esNumero);
            if (!esNumero) {
                avisar(QStringLiteral("Debe Seleccionar un Alumno"));
                return Foco::Ninguno;
            }
        }
    }

    const auto llenarTabla = [&](Database& impresion) {
        llenar(impresion, Module1::BaseDatos, eleccion, materias, legajo, Module1::AnioActivoSistema);
    };
    if (!laClave.isEmpty()) {
        OpcionesImpresion opciones;
        opciones.boton = boton;
        opciones.deshabilitarBoton = true;
        opciones.relojArena = true;
        MostrarReporte(laClave, llenarTabla, opciones);
        return Foco::Ninguno;
    }

    // Any other kind, "Boletín en Blanco" among them: the table is written as
    // for every print, but no document opens.
    if (Module1::BaseImpresion.isOpen()) {
        Ocupado ocupado(boton);
        try {
            Transaction t(Module1::BaseImpresion);
            llenarTabla(Module1::BaseImpresion);
            t.commit();
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return Foco::Ninguno;
        }
    }
    avisar(QStringLiteral("Deberá Seleccionar por el momento sólo 'Boletin Completo del Período' o 'Lado FRENTE'"),
           QStringLiteral("Información del Sistema"));
    return Foco::Tipo;
}

}
