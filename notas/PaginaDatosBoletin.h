#pragma once

#include "common/datos/Cambios.h"
#include "notas/EleccionImpresion.h"

#include <QObject>
#include <QString>

class EditorCelda;
class EleccionesNotas;
class QLineEdit;
class QTableWidget;
class QWidget;
class Recordset;

// The report-card data of a course and period: absences, sanctions, conduct
// and the pending subjects, loaded into their grid and saved.
class PaginaDatosBoletin : public QObject {
    Q_OBJECT
public:
    // The grid and its box are made on ventana.
    PaginaDatosBoletin(EleccionesNotas& elecciones, QWidget* ventana);

    QTableWidget* grilla() const { return MSFlexGrid2; }
    // The periods to choose, as a course pick leaves them.
    void cursoElegido();
    void FormatoGrillaBoletin();
    void CargarDatosBoletin();
    // Writes the grid back to the rows it was loaded from.
    void GuardarDatosBoletin();
    void EditarCelda2(int codigo);
    // The grid holds figures typed and not saved yet, one still open in its
    // box included, which it leaves open.
    bool conCambios() const;

    QString CursoBoletin;
    // True from a cell typed into until the grid is saved, loaded or emptied.
    bool CambiosSinGuardar = false;

private:
    void CrearFilasBoletin();
    // The course's rows of the loaded period, in the load's order and filter.
    void AbrirDatosBoletin(Recordset& filas);
    void CargarGrillaBoletin();

    EleccionesNotas& e;
    QWidget* ventana = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QLineEdit* Text2 = nullptr;
    EditorCelda* editor2 = nullptr;
    // The data as loaded, so a save writes only what this workstation changed.
    Cambios boletinCargado{QStringLiteral("DatosBoletin"), QStringLiteral("rowid")};
    // The load the grid holds: its period, order and filter.
    Periodo periodoCargado = Periodo::Ninguno;
    OrdenAlumnos ordenCarga = OrdenAlumnos::VaronMujer;
    bool soloActivosCarga = true;
};
