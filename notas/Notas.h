#pragma once

#include "common/pantallas/Pantalla.h"

class BarraHerramientas;
class EleccionesNotas;
class PaginaDatosBoletin;
class PaginaImpresiones;
class PaginaNotasAlumno;
class PaginaNotasCurso;
class QLabel;
class QLineEdit;
class QToolButton;

// The grade screen: grades of a course and subject, grades of one student,
// the report-card data of a period and the print options, one mode at a
// time. Each mode is a page; the screen holds the choices they share, the
// toolbar that picks the mode and the buttons at the foot.
class Notas : public Pantalla {
    Q_OBJECT
public:
    // The modes in the toolbar's order.
    enum class Modo { PorCurso = 1, PorAlumno, DatosBoletin, Impresiones };

    explicit Notas(QWidget* parent = nullptr);

    PaginaNotasCurso& porCurso() const { return *paginaCurso; }
    PaginaDatosBoletin& datosBoletin() const { return *paginaBoletin; }

    Modo ModoNotas = Modo::PorCurso;

protected:
    // The grid whose edits are not saved yet, grades or report-card data.
    QString cambiosPendientes() override;
    bool guardarPendientes() override;
    QList<QWidget*> areaDeEdicion() override;
    void descartarPendientes() override;

private:
    void construir();
    QWidget* construirBotones();

    void alMenuNotas(int indice);
    void alElegirCurso();
    void elegirCurso();
    void alElegirOrden();
    void alSoloActivos();
    void alElegirCombo3();
    void alElegirPeriodo();
    void alGuardar();
    // The grade grid emptied, its titles in the mode's colour.
    void formatoGrillaNotas();

    EleccionesNotas* elecciones = nullptr;
    PaginaNotasCurso* paginaCurso = nullptr;
    PaginaNotasAlumno* paginaAlumno = nullptr;
    PaginaDatosBoletin* paginaBoletin = nullptr;
    PaginaImpresiones* paginaImpresiones = nullptr;

    BarraHerramientas* MenuNotas = nullptr;
    QLabel* LbelTitulo = nullptr;
    QToolButton* btonImprimir = nullptr;
    QLabel* lbelImprimir = nullptr;
    QToolButton* BtonGuardar = nullptr;
    QLabel* LbelGuarda = nullptr;
    QToolButton* btonCerrar = nullptr;
    QLabel* lbelCerrar = nullptr;
    // Hidden; holds the chosen course's code.
    QLineEdit* Text3 = nullptr;
};
