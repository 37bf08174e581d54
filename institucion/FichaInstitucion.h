#pragma once

#include "common/pantallas/RegistroCargado.h"

#include <QString>

// The institution's own data as the office types it at the top of the
// institution screen, kept in the one-row record Licencia of both the data
// folder's database (name, town, phones, e-mail: what the main menu and the
// documents read) and the application folder's (the address parts the
// start-up composes into the address line).
struct FichaInstitucion {
    QString nombre;
    QString domicilio;  // street and number, as one text
    QString localidad;
    QString telefono;
    QString otroTelefono;
    QString correo;

    // Reads the record; what cannot be read stays empty.
    static FichaInstitucion leer();
    // On the record as read: writes the fields of nueva changed since the
    // read, each database in a transaction of its own, and brings the
    // program-wide address line up to date. Another PC's change to other
    // fields stays; a field it changed too is named in the refusal returned,
    // with nothing written, and saving again replaces it. Empty when written;
    // then this record holds nueva's fields. Throws DbError.
    QString guardar(const FichaInstitucion& nueva);

    bool operator==(const FichaInstitucion& otra) const;
    bool operator!=(const FichaInstitucion& otra) const { return !(*this == otra); }

    // The record as read, which guardar compares with what is stored now.
    RegistroCargado registro{QStringLiteral("Licencia"), QStringLiteral("rowid")};
};

// The address line: street, number, postal code in parentheses, town; parts
// left empty are skipped with their brackets and blanks.
QString LineaDomicilio(const QString& calle, const QString& numero, const QString& cp, const QString& localidad);
