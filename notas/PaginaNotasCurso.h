#pragma once

#include "common/datos/Cambios.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;
class EditorCelda;
class EleccionesNotas;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class Recordset;

// The grades of a course and subject: loaded into the grade grid, averaged,
// printed as a sheet and saved. The grid is also the one the per-student
// grades show on.
class PaginaNotasCurso : public QObject {
    Q_OBJECT
public:
    // The grid and its box are made on ventana.
    PaginaNotasCurso(EleccionesNotas& elecciones, QWidget* ventana);

    // "Promediar" and "Imprimir Planilla", at the head of the button row.
    void construirBotones(QWidget* marco, QHBoxLayout* fila);
    QTableWidget* grilla() const { return MSFlexGrid1; }
    QPushButton* promediar() const { return Promediar; }
    QPushButton* imprimirPlanilla() const { return PrintPlanilla; }

    // The course's subjects in the choice list, as a course pick leaves it.
    void cursoElegido();
    // The subjects of the chosen course, none chosen; false when it has none.
    bool cargarAsignaturas(bool avisar);
    // The empty grid; the per-student grades have green titles.
    void FormatoGrillaNotas(bool deAlumno = false);
    // Throws DbError when the database refuses a read; the grid is then untouched.
    void CargarNotasCurso();
    // Writes the loaded grades back to the rows they were read from.
    void GuardarNotas();
    // The grid holds grades typed or averaged and not saved yet, one still
    // open in its box included, which it leaves open.
    bool conCambios() const;
    void EditarCelda(int codigo);

    bool CambiosSinGuardar = false;
    QString MateriaElegida;
    QString IdMateriaElegida;
    int CantidadFilas = 0;

private:
    void llenarGrilla(Recordset& notas);
    Cambios::Resultado escribirNotas(const QStringList& columnas);
    void alPromediar();
    void alImprimirPlanilla();
    void llenarPlanilla(Database& db, const QStringList& encabezado) const;

    EleccionesNotas& e;
    QWidget* ventana = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    EditorCelda* editor1 = nullptr;
    QPushButton* Promediar = nullptr;
    QPushButton* PrintPlanilla = nullptr;
    // The grade set of the load the grid holds: the save writes that set.
    bool cargaParcial = false;
    // The load's query, read again after a save.
    QString consultaCargada;
    QVariantList parametrosCargados;
    // The grades as loaded, so a save writes only what this workstation changed.
    Cambios notasCargadas{QStringLiteral("califanual"), QStringLiteral("rowid")};
};
