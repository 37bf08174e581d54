/*
 * Builds the teacher documentation screen: a title, a column of four section buttons, a stacked
 * area holding the four section widgets, and a close button. The constructor calls construir
 * before cargar, so every section exists before cargar fills the absences, the address and the
 * date ranges. Each button, wrapped by conAviso and wired through Guardia::alPulsar, calls
 * mostrarSeccion with its frame's stack index. mostrarSeccion then shows that frame and reloads or
 * opens that section.
 */
#include "incentivos/Docentes.h"

#include "common/Module1.h"
#include "common/datos/DbError.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "incentivos/SeccionAusencias.h"
#include "incentivos/SeccionIncentivo.h"
#include "incentivos/SeccionInforme.h"
#include "incentivos/SeccionTipos.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Days before today where the report's range starts.
constexpr int DiasDelInforme = 61;

}

Docentes::Docentes(QWidget* parent) : Pantalla(QStringLiteral("Docentes"), parent)
{
    setWindowTitle(QStringLiteral("Documentación Docente"));
    construir();
    cargar();
}

void Docentes::construir()
{
    auto* titulo = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Actividad y Documentación Docente"));
    titulo->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    titulo->setAlignment(Qt::AlignCenter);

    tipos_ = new SeccionTipos(this);
    ausencias_ = new SeccionAusencias(this);
    incentivo_ = new SeccionIncentivo(this);
    informe_ = new SeccionInforme(this);
    // Stacked by frame index, so only the chosen frame takes the area.
    area_ = new QStackedWidget(this);
    // Frames go in as types, absences, incentive, report, so their stack indices are 0 to 3; the
    // secciones table and mostrarSeccion both depend on that order.
    for (QWidget* marco : {static_cast<QWidget*>(tipos_), static_cast<QWidget*>(ausencias_),
                           static_cast<QWidget*>(incentivo_), static_cast<QWidget*>(informe_)})
        area_->addWidget(marco);

    // Top to bottom: absences, types, incentive, report.
    const struct {
        int indice;
        const char* leyenda;
    } secciones[] = {{1, "Carga de Ausencias"},
                     {0, "Tipos de Inasisitencias"},
                     {2, "Incentivo Docente"},
                     {3, "Consultas e Impresión"}};
    auto* botones = new QVBoxLayout;
    // ActDocente is indexed by stack index, not by position, so the top button is ActDocente[1]
    // and its object name is "ActDocente(1)".
    for (const auto& s : secciones) {
        const int i = s.indice;
        ActDocente[i] = Controles::boton(this, QStringLiteral("ActDocente(%1)").arg(i), QString::fromUtf8(s.leyenda));
        ActDocente[i]->setMinimumHeight(48);
        botones->addWidget(ActDocente[i]);
        Guardia::nombrarAccion(ActDocente[i], QStringLiteral("CAMBIAR DE SECCIÓN"));
        // The lambda copies i, so each button keeps its own index after the loop ends.
        Guardia::alPulsar(ActDocente[i], this, conAviso([this, i] { mostrarSeccion(i); }));
    }
    botones->addStretch(1);

    QPushButton* cerrar = Controles::boton(this, QStringLiteral("cerrarddocente"), QStringLiteral("Cerrar"));
    Guardia::alCerrar(cerrar, this);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(titulo, 0, 0, 1, 2);
    rejilla->addLayout(botones, 1, 0);
    rejilla->addWidget(area_, 1, 1);
    rejilla->addWidget(cerrar, 2, 1, Qt::AlignRight);
    // Column 1 and row 1 stretch, so extra space goes to the section area.
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(1, 1);
    resize(1000, 560);
}

void Docentes::cargar()
{
    incentivo_->fijarDomicilio(Module1::DomicilioInstitucion);
    try {
        // A database error while filling the teacher list is shown, and loading goes on with the
        // rest of the screen.
        ausencias_->llenarDocentes();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    ausencias_->CargarInasistencias();
    // The screen opens on absences, the section of the top button.
    area_->setCurrentWidget(ausencias_);
    const QDate hoy = QDate::currentDate();
    ausencias_->fijarFechas(hoy);
    // The report range ends today and starts 61 days earlier; for today 2026-03-10 it starts on
    // 2026-01-08.
    informe_->fijarRango(hoy.addDays(-DiasDelInforme), hoy);
}

void Docentes::mostrarSeccion(int indice)
{
    area_->setCurrentIndex(indice);
    // Index 0 reloads the types and 1 reloads the absences; 2 and 3 open their sections.
    if (indice == 0)
        tipos_->CargarTiposInasistencia();
    else if (indice == 1)
        ausencias_->CargarInasistencias();
    else if (indice == 2)
        incentivo_->abrir();
    else if (indice == 3)
        informe_->abrir();
    // Whichever section was chosen, both the types and the absences are asked to show their lists.
    tipos_->mostrarLista();
    ausencias_->mostrarLista();
}
