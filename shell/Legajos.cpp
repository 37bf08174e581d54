/*
 * Builds the choice between student files and teacher files: two icon buttons share the first grid
 * row, and a close button sits under them on the right. The window is then sized to its content.
 */
#include "shell/Legajos.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/Navegacion.h"

#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Legajos::Legajos(QWidget* parent)
    : Pantalla(QStringLiteral("Legajos"), parent)
{
    using namespace Navegacion;
    setWindowTitle(QStringLiteral("Seleccione Tipo de Legajo"));
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);

    QToolButton* alumnos =
        Controles::botonConLeyenda(this, rejilla, QStringLiteral("Command1"), QStringLiteral("Legajos de Alumnos"), 0,
                                   0, Iconos::delTema(QStringLiteral("x-office-address-book"), QStyle::SP_DirIcon));
    // The student files open above this chooser, which closes once they close.
    Guardia::alPulsar(alumnos, this,
                      conAviso([this] { abrirEncima(this, QStringLiteral("Alumnos"), [this] { close(); }); }));
    QToolButton* docentes =
        Controles::botonConLeyenda(this, rejilla, QStringLiteral("Command2"), QStringLiteral("Legajos Docentes"), 0, 1,
                                   Iconos::delTema(QStringLiteral("system-users"), QStyle::SP_DirHomeIcon));
    // The teacher file stays open beside the main menu.
    Guardia::alPulsar(docentes, this,
                      [this] { cerrarYDespues(this, [] { abrirSinModalidad(QStringLiteral("FrmDocentes")); }); });

    // Cerrar goes in the outer layout rather than the grid, aligned right.
    QPushButton* cerrar = Controles::boton(this, QStringLiteral("btonCerrar"), QStringLiteral("Cerrar"));
    raiz->addWidget(cerrar, 0, Qt::AlignRight);
    Guardia::alCerrar(cerrar, this);
    // Sizing runs last, after every widget is in the layout, so the measure includes them all.
    ajustarAlContenido();
}
