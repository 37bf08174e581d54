#pragma once

#include <QObject>

class EleccionesNotas;
class QTableWidget;

// The grades of one student of the course, every subject of his, on the
// grade grid.
class PaginaNotasAlumno : public QObject {
    Q_OBJECT
public:
    PaginaNotasAlumno(EleccionesNotas& elecciones, QTableWidget* grilla);

    // The course's active students in the choice list.
    void cursoElegido();
    // Shows the chosen student's grades, only to read. Throws DbError when
    // the database refuses the read.
    void CargarNotasAlumno();

private:
    EleccionesNotas& e;
    QTableWidget* MSFlexGrid1 = nullptr;
};
