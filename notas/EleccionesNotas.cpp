/*
 * A widget holding the grade screen's shared choices in a three-row grid. Its widgets and course
 * fields are public, so the screen reads and writes them directly. CargarCursos refills the course
 * list and clears the remembered course and choice. CargarPeriodos refills the period list with
 * nothing selected. ordenElegido turns the order box's text into a value. volverA restores a box
 * to the entry of a given text.
 */
#include "notas/EleccionesNotas.h"

#include "common/pantallas/Controles.h"
#include "institucion/ListaCursos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

EleccionesNotas::EleccionesNotas(QWidget* parent)
    : QWidget(parent)
{
    auto* rejilla = new QGridLayout(this);
    // No margins of its own, so the grid lines up with the parent's layout.
    rejilla->setContentsMargins(0, 0, 0, 0);

    Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Seleccione el  Curso"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9.75pt;"));
    // Sized to show at least 28 characters of a course's text.
    Combo1->setMinimumContentsLength(28);

    Label2 = Controles::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Orden"));
    Combo2 = Controles::combo(this, QStringLiteral("Combo2"), Elecciones::textosOrden());
    // Its entry, not only its text: a box whose text names an entry it does
    // not stand on takes that entry when left, as if picked, and a pick lays
    // the grid out again, dropping the grades typed.
    Combo2->setCurrentIndex(Combo2->findText(Elecciones::texto(OrdenAlumnos::VaronMujer)));

    SoloActivos = new QCheckBox(QStringLiteral("Incluye Egresados Activos"), this);
    SoloActivos->setObjectName(QStringLiteral("SoloActivos"));
    // Starts checked.
    SoloActivos->setChecked(true);

    Lmateria = Controles::etiqueta(this, QStringLiteral("Lmateria"), QStringLiteral("Asignatura:"));
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setMinimumContentsLength(28);

    LDocente = Controles::etiqueta(this, QStringLiteral("LDocente"), QStringLiteral("Docente:"));
    Docente = Controles::caja(this, QStringLiteral("Docente"));
    // Shows the teacher; nothing is typed into it.
    Docente->setReadOnly(true);
    CheckParcial = new QCheckBox(QStringLiteral("Nota Parcial"), this);
    CheckParcial->setObjectName(QStringLiteral("CheckParcial"));

    Lperiodo = Controles::etiqueta(this, QStringLiteral("Lperiodo"), QStringLiteral("Periodo:"));
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setMinimumContentsLength(14);

    // Row 0 holds course, order and leavers; row 1 holds subject, teacher and partial-grade box;
    // row 2 holds period.
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(Combo1, 0, 1);
    rejilla->addWidget(Label2, 0, 2);
    rejilla->addWidget(Combo2, 0, 3);
    rejilla->addWidget(SoloActivos, 0, 4);
    rejilla->addWidget(Lmateria, 1, 0);
    rejilla->addWidget(Combo3, 1, 1);
    rejilla->addWidget(LDocente, 1, 2);
    rejilla->addWidget(Docente, 1, 3);
    rejilla->addWidget(CheckParcial, 1, 4);
    rejilla->addWidget(Lperiodo, 2, 0);
    rejilla->addWidget(Combo4, 2, 1);
    // The empty column 5 takes any extra width, so the five used columns keep their size on the
    // left.
    rejilla->setColumnStretch(5, 1);
}

void EleccionesNotas::CargarCursos()
{
    LlenarComboCursos(Combo1);
    // Both remembered texts are cleared, so after a refill there is no earlier course or choice to
    // go back to.
    cursoMostrado.clear();
    eleccionMostrada.clear();
    // Hidden again on every refill of the courses.
    CheckParcial->hide();
}

void EleccionesNotas::CargarPeriodos()
{
    Combo4->clear();
    Combo4->addItems(Elecciones::textosPeriodo());
    // Index -1 leaves no period selected after the refill.
    Combo4->setCurrentIndex(-1);
}

OrdenAlumnos EleccionesNotas::ordenElegido() const
{
    // Parses the text shown; a text not in the order list orders alphabetically.
    return Elecciones::orden(Combo2->currentText());
}

void volverA(QComboBox* combo, const QString& texto)
{
    // findText returns -1 for a missing text, and index -1 clears the box's selection.
    combo->setCurrentIndex(combo->findText(texto));
}
