// The person box of the certificate screen: its lists, and the loading of the
// chosen student or teacher into the hidden boxes the print reads.
#include "certificados/Constancias.h"

#include "alumnos/ConsultasAlumnos.h"
#include "alumnos/ListaAlumnos.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ComboAutocompletar.h"
#include "common/pantallas/MsgBox.h"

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
            textos << rs.field(QStringLiteral("apellido")).toText() + QLatin1Char(' ')
                          + rs.field(QStringLiteral("nombres")).toText();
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

// How Enter reads the person box, for the kind's list.
void Constancias::leerPersonaComo()
{
    Ausente->fijarLectura(leyendaPersona(), noValido(esDocente()), noValido(esDocente()));
}

// The entry chosen, by Enter or from the list: the person by the key it carries.
void Constancias::CargarPersona(int indice)
{
    Dato[0]->setText(TextPresent->text());
    const qint64 legajo = Ausente->itemData(indice).toLongLong();
    bool cargada = false;
    try {
        if (!esDocente()) {
            Recordset alumno(base());
            AbrirAlumnoLegajo(alumno, legajo);
            cargada = cargarAlumno(alumno);
        } else {
            cargada = cargarDocente(legajo);
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    if (cargada)
        legajoCargado_ = legajo;
    else
        MsgBox(noValido(esDocente()), QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
}

bool Constancias::cargarAlumno(Recordset& rs)
{
    if (rs.eof())
        return false;
    personaCargada({rs.field(QStringLiteral("apellido")).toText(), rs.field(QStringLiteral("nombres")).toText(),
                    rs.field(QStringLiteral("dni")).toText(), rs.field(QStringLiteral("DescripCurso")).toText()});
    return true;
}

bool Constancias::cargarDocente(qint64 legajo)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select apellido, nombres, dni from docentes where legajo = ?"), {legajo});
    if (rs.eof())
        return false;
    personaCargada({rs.field(QStringLiteral("apellido")).toText(), rs.field(QStringLiteral("nombres")).toText(),
                    rs.field(QStringLiteral("dni")).toText(), QString()});
    return true;
}

void Constancias::personaCargada(const QStringList& datos)
{
    for (int i = 0; i < 4; ++i)
        Dato[i + 1]->setText(datos.at(i));
}
