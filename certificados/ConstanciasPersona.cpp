// The person box of the certificate screen: its lists, and the loading of the
// chosen student or teacher into the hidden boxes the print reads.
#include "certificados/Constancias.h"

#include "common/NombreCompleto.h"
#include "alumnos/ConsultasAlumnos.h"
#include "alumnos/ListaAlumnos.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/MsgBox.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString noValido(bool docente)
{
    return docente ? QStringLiteral("Debe seleccionar el nombre de un docente válido")
                   : QStringLiteral("Debe seleccionar el nombre de un alumno válido");
}

Database& base()
{
    return Module1::BaseDatos;
}

}

void Constancias::CargarAlumnosVigentes()
{
    LlenarComboAlumnosVigentes(Ausente, fecha_);
}

void Constancias::CargarAlumnosActivos()
{
    LlenarComboAlumnos(Ausente, true);
}

void Constancias::CargarTodosAlumnos()
{
    LlenarComboAlumnos(Ausente, false);
}

void Constancias::CargarDocentes()
{
    Ausente->vaciar();
    QStringList textos;
    QVariantList claves;
    try {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select apellido, nombres, legajo from docentes order by apellido"));
        for (; !rs.eof(); rs.moveNext()) {
            textos << nombreCompleto(rs);
            claves << rs.field(QStringLiteral("legajo")).toLong();
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    Ausente->llenar(textos, claves, CajaDeFila::legajos(claves));
}

QString Constancias::leyendaPersona() const
{
    return esDocente() ? QStringLiteral("Docente") : QStringLiteral("Alumno");
}

// A student's whole nomcomp typed names him whether the kind's list shows
// him or not, but where the kind certifies a current student; a teacher is
// named by the list's entries alone.
CajaDeFila::Filas Constancias::filasPersona() const
{
    if (esDocente())
        return CajaDeFila::Filas{QStringLiteral("docentes"), QStringLiteral("legajo")};
    if (!certificaAlumnoActual())
        return filasAlumnos();
    const QString constancia = LblTitulo->text();
    const QDate dia = fecha_;
    return filasAlumnos().soloListadas([constancia, dia](Recordset& alumno) {
        const QString nombre = alumno.field(QStringLiteral("nomcomp")).toText();
        const QString motivo = MotivoNoVigente(alumno, dia);
        // Made current by another PC since the list was filled.
        if (motivo.isEmpty())
            return QStringLiteral("\"%1\" no figuraba en la lista al elegir el tipo de constancia. Debe seleccionar "
                                  "un alumno del listado.")
                .arg(nombre);
        return QStringLiteral("\"%1\" %2: no se le puede extender la %3. Debe seleccionar un alumno del listado.")
            .arg(nombre, motivo, constancia);
    });
}

// How Enter reads the person box, for the kind's list.
void Constancias::leerPersonaComo()
{
    Ausente->fijarLectura(leyendaPersona(), noValido(esDocente()), noValido(esDocente()), filasPersona());
}

// The person the box names, taken by Enter or from the list.
void Constancias::CargarPersona()
{
    Dato[0]->setText(TextPresent->text());
    Recordset rs(base());
    const CajaDeFila::Lectura persona = Ausente->leer(rs);
    if (!Ausente->cumple(persona))
        return;
    const QStringList datos{rs.field(QStringLiteral("apellido")).toText(), rs.field(QStringLiteral("nombres")).toText(),
                            rs.field(QStringLiteral("dni")).toText(),
                            esDocente() ? QString() : rs.field(QStringLiteral("DescripCurso")).toText()};
    for (int i = 0; i < 4; ++i)
        Dato[i + 1]->setText(datos.at(i));
    legajoCargado_ = persona.clave.toLongLong();
}
