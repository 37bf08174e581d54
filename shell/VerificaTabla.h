#pragma once

#include "common/datos/Esquema.h"
#include "shell/PantallaProgreso.h"

#include <QVariant>

// Brings an older main database up to the structure the screens read by
// column position: adds what is missing and fills the copied columns. It runs
// by itself as soon as it is shown.
class VerificaTabla : public PantallaProgreso {
    Q_OBJECT
public:
    explicit VerificaTabla(QWidget* parent = nullptr);

    // Whether the main database has the table; never tells the user anything.
    bool Comprobar_Tabla(const QString& NombreTabla);
    // Whether the table has the column; a missing table is reported to the user.
    bool Comprobar_Campo(const QString& La_Tabla, const QString& El_campo);

protected:
    void ejecutar() override;

private:
    void paso(int tick);
    void agregarColumna(const QString& tabla, const Columna& columna);
    void crearDatosBoletin();
    void copiarDni();
    void escribirAnio2009();
    void escribirClavesCurso();
};
