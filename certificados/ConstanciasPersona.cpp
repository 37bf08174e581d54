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

const QString AlumnoNoValido = QStringLiteral("Debe seleccionar el nombre de un alumno válido");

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

// Enter on a text no entry was chosen for: a student by the entry the text
// stands for, else by the whole lookup text; a teacher by the entry.
void Constancias::buscarPersona()
{
    try {
        if (!esDocente()) {
            Recordset alumno(base());
            AbrirAlumnoLegajo(alumno, Ausente->claveDelTexto(base(), ConsultaLegajoNomcomp()).toLongLong());
            if (!cargarAlumno(alumno)) {
                MsgBox(AlumnoNoValido, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
                Ausente->setFocus();
            }
        } else {
            const int entrada = Ausente->entradaDelTexto();
            if (entrada < 0 || !cargarDocente(Ausente->itemData(entrada)))
                Dato[4]->clear();
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
    }
    Dato[0]->setText(TextPresent->text());
}

// A pick from the list: the person by the key its entry carries.
void Constancias::CargarPersona(int indice)
{
    const QVariant legajo = Ausente->itemData(indice);
    try {
        if (!esDocente()) {
            Recordset alumno(base());
            AbrirAlumnoLegajo(alumno, legajo.toLongLong());
            if (!cargarAlumno(alumno))
                MsgBox(AlumnoNoValido, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
        } else {
            cargarDocente(legajo);
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
    }
    Dato[0]->setText(TextPresent->text());
}

bool Constancias::cargarAlumno(Recordset& rs)
{
    if (rs.eof())
        return false;
    personaCargada({rs.field(QStringLiteral("apellido")).toText(), rs.field(QStringLiteral("nombres")).toText(),
                    rs.field(QStringLiteral("dni")).toText(), rs.field(QStringLiteral("DescripCurso")).toText()});
    return true;
}

bool Constancias::cargarDocente(const QVariant& legajo)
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
    textoCargado_ = Ausente->currentText();
}
