#include "institucion/SeleccMat.h"

#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/Frame5.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool slotValido(int n)
{
    return n >= 1 && n <= Frame5::Slots;
}

}

SeleccMat::SeleccMat(QWidget* parent) : Pantalla(QStringLiteral("SeleccMat"), parent)
{
    setWindowTitle(QStringLiteral("Selecionar Asignatura"));
    construir();
    cargar();
    CentrarFormulario(this);
}

void SeleccMat::construir()
{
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
    connect(cancela, &QPushButton::clicked, this, &QWidget::close);
    connect(quitar, &QPushButton::clicked, this, &SeleccMat::quitarAsignacion);
    connect(agregar, &QPushButton::clicked, this, &SeleccMat::agregarMateria);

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
        rs.openTable(QStringLiteral("materias"));
        ListBusca->llenar(rs);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

Frame5* SeleccMat::grilla()
{
    QWidget* cursos = Pantallas::abierta(QStringLiteral("Cursos"));
    return cursos ? cursos->findChild<Frame5*>(QStringLiteral("Frame5")) : nullptr;
}

// With an empty catalogue nothing is selected and the slot stays as it was.
void SeleccMat::agregarMateria()
{
    const int n = Module1::NumOrdenMat;
    QTreeWidgetItem* fila = ListBusca->seleccionada();
    if (fila && slotValido(n)) {
        try {
            Recordset rs(Module1::BaseDatos);
            if (!Fila::abrir(rs, QStringLiteral("materias"), ListaReporte::id(fila))) {
                MsgBox(QStringLiteral("La asignatura elegida ya no existe"), QMessageBox::Information);
                cargar();
                return;
            }
            if (Frame5* g = grilla())
                g->fijarMateria(n, rs.field(QStringLiteral("materia")).toText());
            Module1::AbrevBoletinMat[n - 1] = rs.field(QStringLiteral("abrevboletin")).toText();
            Module1::AbrevCalificadorMat[n - 1] = rs.field(QStringLiteral("abrevcalif")).toText();
            Module1::IdMateriaMat[n - 1] = rs.field(QStringLiteral("id")).toText();
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return;
        }
    }
    close();
}

void SeleccMat::quitarAsignacion()
{
    const int n = Module1::NumOrdenMat;
    if (slotValido(n)) {
        if (Frame5* g = grilla())
            g->fijarMateria(n, QString());
        Module1::AbrevBoletinMat[n - 1].clear();
        Module1::AbrevCalificadorMat[n - 1].clear();
        Module1::IdMateriaMat[n - 1].clear();
    }
    close();
}
