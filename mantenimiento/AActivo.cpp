/*
 * Edits the active year kept in the anioactivo column of Licencia. The constructor builds the
 * widgets and then loads the stored year into the box. modificar checks the typed year and writes
 * it back to the first row the same query returns. Only after that write succeeds does it update
 * the program-wide year through Module1 and close. Database errors are shown to the user and leave
 * both the table and the in-memory year unchanged.
 */
#include "mantenimiento/AActivo.h"

#include "common/Fechas.h"
#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Consulta = QStringLiteral("select anioactivo from Licencia");
const QString Columna = QStringLiteral("anioactivo");
const QString Titulo = QStringLiteral("Atención");

}

AActivo::AActivo(QWidget* parent)
    : Pantalla(QStringLiteral("AActivo"), parent)
{
    setWindowTitle(QStringLiteral("Año Activo"));
    // Loading comes after construir because cargar writes into Text1, which is null until then.
    construir();
    cargar();
}

void AActivo::construir()
{
    Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Año Activo"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    Text1 = Controles::caja(this, QStringLiteral("Text1"), 4);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Text1->setFixedWidth(90);
    Command1 = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Modificar"));
    Command2 = Controles::boton(this, QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    // Modificar runs modificar wrapped by conAviso; Cancelar only closes the window.
    Guardia::alPulsar(Command1, this, conAviso(this, &AActivo::modificar));
    Guardia::alCerrar(Command2, this);
    fijarPrincipal(Command1);
    Label2 = Controles::etiqueta(
        this, QStringLiteral("Label2"),
        QStringLiteral("Año Activo es el período anual donde se cargarán las notas, no siempre coincide con el "
                       "Calendario, como ser en Enero, Febrero y/o Marzo. Cuando se guarda una nota en calificación "
                       "anual toma este año como parte del período anual. El Año Activo se modifica después de Hacer "
                       "el Pasaje de Cursos.-"));
    Label2->setWordWrap(true);
    Label2->setFixedWidth(320);
    Label2->setStyleSheet(QStringLiteral("font-size: small;"));

    auto* caja = new QHBoxLayout;
    caja->addStretch();
    caja->addWidget(Text1);
    caja->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    botones->addStretch();

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label1);
    raiz->addLayout(caja);
    raiz->addLayout(botones);
    raiz->addSpacing(6);
    raiz->addWidget(Label2);
    // The window takes the size its contents need and cannot be resized.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
}

void AActivo::cargar()
{
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(Consulta);
        // With no Licencia row the box stays empty.
        if (!rs.eof())
            Text1->setText(rs.field(Columna).toText());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

void AActivo::modificar()
{
    // A result of 0 is treated as an invalid year and blocks the save.
    const int anio = AnioEscolar(Text1->text());
    if (!Controles::Cumple({{anio == 0, Text1, QStringLiteral("Debe Colocar un Año Activo Válido")}}, Titulo))
        return;
    try {
        Recordset rs(Module1::BaseDatos);
        // The row is read again instead of trusting what cargar saw, so a row removed meanwhile is
        // reported instead of written.
        rs.openQuery(Consulta);
        if (rs.eof()) {
            MsgBox(QStringLiteral("No se encuentra el registro de la institución; no se ha modificado el Año Activo."),
                   QMessageBox::Information, QMessageBox::Ok, Titulo);
            return;
        }
        rs.edit();
        rs.setField(Columna, anio);
        rs.update();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        // Returning here keeps Module1's year unchanged when the write failed.
        return;
    }
    // Only reached after update succeeded, so the running program and the table agree.
    Module1::fijarAnioActivo(anio);
    MsgBox(QStringLiteral("Se ha Modificado el Año Activo"), QMessageBox::Information, QMessageBox::Ok, Titulo);
    close();
}
