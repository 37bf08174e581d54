/*
 * Shows the subject catalogue in a list and answers the host through elegida(). The answer is
 * either the chosen row's subject, read again from the table, or an empty MateriaElegida for a
 * blank slot. The constructor builds the screen, fills the list once and centres it. Choosing
 * reads the row again by id, so a subject deleted in the meantime is caught and reported, and the
 * list is reloaded instead of the screen closing.
 */
#include "institucion/SeleccMat.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SeleccMat::SeleccMat(QWidget* parent) : Pantalla(QStringLiteral("SeleccMat"), parent)
{
    setWindowTitle(QStringLiteral("Selecionar Asignatura"));
    construir();
    cargar();
    CentrarFormulario(this);
}

void SeleccMat::construir()
{
    // Both the first column and Cod show the id field; the first has width 0.
    ListBusca = new ListaReporte(QStringLiteral("ListBusca"),
                                 {{QStringLiteral("id"), 0, Qt::AlignLeft, QStringLiteral("id")},
                                  {QStringLiteral("Cod"), 50, Qt::AlignLeft, QStringLiteral("id")},
                                  {QStringLiteral("Materia"), 240, Qt::AlignLeft, QStringLiteral("materia")},
                                  {QStringLiteral("Tipo Materia"), 110, Qt::AlignLeft, QStringLiteral("tipo")},
                                  {QStringLiteral("Abrev. Boletín"), 100, Qt::AlignLeft, QStringLiteral("abrevboletin")}},
                                 this);
    QPushButton* cancela = Controles::boton(this, QStringLiteral("Cancela"), QStringLiteral("Cancelar"));
    QPushButton* quitar =
        Controles::boton(this, QStringLiteral("quitarA"), QStringLiteral("Borrar Asignación  (Dejar En Blanco)"));
    QPushButton* agregar = Controles::boton(this, QStringLiteral("Command1"), QStringLiteral("Agregar Materia"));
    Guardia::alCerrar(cancela, this);
    Guardia::alPulsar(quitar, this, &SeleccMat::quitarAsignacion);
    // Only agregarMateria goes through conAviso; quitarAsignacion reads nothing and is connected
    // bare.
    Guardia::alPulsar(agregar, this, conAviso(this, &SeleccMat::agregarMateria));
    fijarPrincipal(agregar);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cancela);
    botones->addWidget(quitar);
    botones->addWidget(agregar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Seleccionar Materia"), this));
    raiz->addWidget(ListBusca, 1);
    raiz->addLayout(botones);
    resize(580, 400);
}

void SeleccMat::cargar()
{
    try {
        Recordset rs(Module1::BaseDatos);
        // The whole materias table is read, in the order openTable returns it.
        rs.openTable(QStringLiteral("materias"));
        ListBusca->llenar(rs);
    } catch (const DbError& e) {
        // On a read error the message is shown and the screen still opens.
        MostrarErrorBase(e);
    }
}

// With an empty catalogue nothing is selected and the slot stays as it was.
void SeleccMat::agregarMateria()
{
    if (QTreeWidgetItem* fila = ListBusca->seleccionada()) {
        MateriaElegida materia;
        try {
            Recordset rs(Module1::BaseDatos);
            // The row is read again by the id the list holds, because the list may be stale and
            // the slot must take the subject's current name and abbreviations.
            if (!Fila::abrir(rs, QStringLiteral("materias"), ListaReporte::id(fila))) {
                MsgBox(QStringLiteral("La asignatura elegida ya no existe"), QMessageBox::Information);
                // Reloading drops the vanished subject from the list; the screen stays open for
                // another choice.
                cargar();
                return;
            }
            // The values follow MateriaElegida's field order: name, bulletin abbreviation, grader
            // abbreviation, then the id as text, since the struct keeps it as a string.
            materia = {rs.field(QStringLiteral("materia")).toText(), rs.field(QStringLiteral("abrevboletin")).toText(),
                       rs.field(QStringLiteral("abrevcalif")).toText(), rs.field(QStringLiteral("id")).toText()};
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            // After a read error nothing is emitted and the screen stays open.
            return;
        }
        // Emitted before close(), so the host receives the subject while this screen still exists.
        emit elegida(materia);
    }
    close();
}

void SeleccMat::quitarAsignacion()
{
    // A default MateriaElegida, with every string empty, asks the host to blank the slot.
    emit elegida(MateriaElegida());
    close();
}
