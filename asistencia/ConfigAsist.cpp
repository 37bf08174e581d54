/*
 * Builds the attendance-types screen: a section combo, a list of types, a hidden edit panel and a
 * row of buttons. Agregar and Combinar show the panel and remember which of them opened it. The
 * panel's two buttons hide it again: after a save, focus goes to the list, and after a cancel, it
 * goes back to the opener. Eliminar only shows a message, and the screen never reads from or
 * writes to the database.
 */
#include "asistencia/ConfigAsist.h"

#include "common/pantallas/Controles.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

ConfigAsist::ConfigAsist(QWidget* parent)
    : Pantalla(QStringLiteral("ConfigAsist"), parent)
{
    setWindowTitle(QStringLiteral("Configuración de Asistencia"));

    QComboBox* Combo1 = Controles::combo(this, QStringLiteral("Combo1"), {});
    Combo1->setEditText(QStringLiteral("Todas las Secciones"));
    Combo1->setMinimumWidth(220);

    auto* ListAsis = new QTreeWidget(this);
    ListAsis->setObjectName(QStringLiteral("ListAsis"));
    ListAsis->setRootIsDecorated(false);
    ListAsis->setHeaderLabels({QString(), QStringLiteral("id"), QStringLiteral("Cod"),
                               QStringLiteral("Nombre Inasistencia"), QStringLiteral("y"), QStringLiteral("Cod"),
                               QStringLiteral("Inasistencia Combinada"), QStringLiteral("Valor Inasist")});
    // The id column stays in the list but is hidden, and it is the one column given no width
    // below.
    ListAsis->setColumnHidden(1, true);
    // Each pair is a column and its width in pixels; for example, column 3 gets 170.
    for (const auto& [columna, ancho] : {std::pair{0, 4}, {2, 45}, {3, 170}, {4, 25}, {5, 45}, {6, 170}, {7, 90}})
        ListAsis->setColumnWidth(columna, ancho);

    AgrAsisten = new QGroupBox(QStringLiteral("Agrega/Modifica Asistencia"), this);
    AgrAsisten->setObjectName(QStringLiteral("AgrAsisten"));
    auto* BtonAgreg = Controles::boton(AgrAsisten, QStringLiteral("BtonAgreg"), QStringLiteral("Agrega/Modifica"));
    auto* Cancel = Controles::boton(AgrAsisten, QStringLiteral("Cancel"), QStringLiteral("Cancela"));
    auto* edicion = new QHBoxLayout(AgrAsisten);
    edicion->addStretch();
    edicion->addWidget(BtonAgreg);
    edicion->addWidget(Cancel);
    new EdicionEnPanel(AgrAsisten, BtonAgreg, Cancel, QStringLiteral("la asistencia"));
    // Saving only hides the panel and moves focus to the list; nothing is taken from the panel.
    Guardia::alPulsar(BtonAgreg, this, [this, ListAsis] {
        AgrAsisten->hide();
        Foco::trasGuardar(ListAsis, {});
    });
    // Cancel returns focus to whichever of Agregar or Combinar opened the panel, as kept in
    // abridor_.
    Guardia::alPulsar(Cancel, this, [this, ListAsis] {
        AgrAsisten->hide();
        Foco::trasCancelar(abridor_, ListAsis);
    });
    // Starts hidden; only buttons 0 and 1 show it.
    AgrAsisten->hide();

    auto* botones = new QHBoxLayout;
    const char* const leyendas[] = {"Agregar", "Combinar", "Eliminar"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Controles::boton(this, QStringLiteral("FAAgrega(%1)").arg(i), QLatin1String(leyendas[i]));
        botones->addWidget(b);
        // i and b are captured by value, so each button's handler knows its own index. The first
        // two record themselves in abridor_ before showing the panel.
        Guardia::alPulsar(b, this, [this, i, b] {
            if (i < 2) {
                abridor_ = b;
                AgrAsisten->show();
            } else {
                // Eliminar has no edit step: it shows this message and changes nothing.
                MsgBox(QStringLiteral("Elimina"));
            }
        });
        // Combining has no toolbar action of its own, so no key.
        if (i != 1)
            Controles::conTecla(b, i == 0 ? Iconos::Nuevo : Iconos::Eliminar);
    }
    botones->addStretch();
    auto* CloseF = Controles::boton(this, QStringLiteral("CloseF"), QStringLiteral("Cerrar"));
    Guardia::alCerrar(CloseF, this);
    botones->addWidget(CloseF);

    auto* seccion = new QHBoxLayout;
    seccion->addWidget(Controles::etiqueta(this, QStringLiteral("Label1(1)"), QStringLiteral("Sección:")));
    seccion->addWidget(Combo1);
    seccion->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(seccion);
    raiz->addWidget(Controles::etiqueta(this, QStringLiteral("Label1(0)"), QStringLiteral("Tipos de Asistencia")));
    raiz->addWidget(ListAsis, 1);
    raiz->addWidget(AgrAsisten);
    raiz->addLayout(botones);
    // Starting size only; the list was added with stretch 1, so any extra height goes to it.
    resize(640, 317);
    CentrarFormulario(this);
}
