/*
 * Lays out the careers screen for one section, all of it in the constructor. At the top is a grid
 * with the section name and a resolution chooser, then a row of career buttons, then a subjects
 * group with its own action buttons, a five-column list and a total box, and a close button at the
 * bottom right. The section name is the only data the screen receives, and it is shown as given.
 */
#include "institucion/Resol.h"

#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>


Resol::Resol(const QString& nombreSeccion, QWidget* parent)
    : Pantalla(QStringLiteral("Resol"), parent)
{
    setWindowTitle(QStringLiteral("Resoluciones y Asignaturas de las Carreras"));

    auto* SelecRes = new QComboBox(this);
    SelecRes->setObjectName(QStringLiteral("SelecRes"));
    auto* cabecera = new QGridLayout;
    cabecera->addWidget(new QLabel(QStringLiteral("Sección"), this), 0, 0);
    // The section name handed to the constructor shows here unchanged.
    cabecera->addWidget(Controles::etiqueta(this, QStringLiteral("Label3"), nombreSeccion), 0, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Nombre de la Carrera:"), this), 1, 0);
    cabecera->addWidget(Controles::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Nombre de la Resolucion")), 1, 1);
    cabecera->addWidget(new QLabel(QStringLiteral("Seleccionar"), this), 2, 0);
    cabecera->addWidget(SelecRes, 2, 1);
    auto* carreras = new QHBoxLayout;
    // The buttons are added in this order, which is their left-to-right order on screen.
    for (const char* leyenda : {"Agregar", "Modificar", "Quitar"})
        carreras->addWidget(new QPushButton(QLatin1String(leyenda), this));

    auto* asignaturas = new QGroupBox(QStringLiteral("Asignaturas"), this);
    auto* acciones = new QHBoxLayout;
    for (const char* leyenda : {"Agregar Asignatura a la carrera", "Eliminar Asignatura de la Carrera",
                                "Correlativa/s de la Asignatura"})
        acciones->addWidget(new QPushButton(QString::fromUtf8(leyenda), asignaturas));
    auto* ListaAsignat = new QTreeWidget(asignaturas);
    ListaAsignat->setObjectName(QStringLiteral("ListaAsignat"));
    // With no root decoration the rows sit flat, with no expand marks in the first column.
    ListaAsignat->setRootIsDecorated(false);
    ListaAsignat->setHeaderLabels({QStringLiteral("Orden"), QStringLiteral("Cod"), QStringLiteral("Año"),
                                   QStringLiteral("Nombre Asignatura"), QStringLiteral("Tiene Correlat.")});
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total de Asignaturas"), asignaturas));
    total->addWidget(Controles::caja(asignaturas, QStringLiteral("Text1")));
    // Giving the group box as parent installs this column as the group's own layout, so the
    // buttons, list and total live inside the frame.
    auto* columna = new QVBoxLayout(asignaturas);
    columna->addLayout(acciones);
    columna->addWidget(ListaAsignat);
    columna->addLayout(total);

    QToolButton* Cerrar = nullptr;
    QWidget* cierre = Controles::botonCerrar(this, QStringLiteral("Cerrar"), &Cerrar);
    // The close button is tied to this screen, so it shuts the careers screen itself.
    Guardia::alCerrar(Cerrar, this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecera);
    raiz->addLayout(carreras);
    // Stretch factor 1 gives the subjects group all spare height; the header and button rows keep
    // their natural size.
    raiz->addWidget(asignaturas, 1);
    raiz->addWidget(cierre, 0, Qt::AlignRight);
}
