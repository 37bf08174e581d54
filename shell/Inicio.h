#pragma once

#include <QString>

class Database;

// Start-up of the program: prepares the application folder's files and opens
// the main database, then the print database.
namespace Inicio {

struct Resultado {
    bool seguir = true;     // false: the program must end (damaged database)
    bool modoLocal = false;
};

// A file that holds none of the program's tables is not a school's database:
// the data folder's file is used only when this holds.
bool esBaseDelPrograma(const Database& db);

QString rutaBaseImpresion();

// Creates the application folder's database and print database when missing,
// and gives existing ones the tables, institution row and bells they lack.
// False after telling the user when a file is damaged.
bool prepararCarpetaAplicacion();
// Creates a new main database with its institution row and ten bells.
void crearBasePrincipal(const QString& ruta);
// The institution row and the ten bells a main database must hold, each
// added when missing, and no password left as an older version stored it.
void completarFilas(Database& db);

// The start-up sequence up to the main menu; afterwards the main database is
// open and the program-wide state is filled.
Resultado arrancar();
// Opens the print database and gives it the tables it lacks (left unset when
// that fails), and installs the document templates. No print comes before the main menu is on screen, so the
// frame calls it once the menu has been painted.
void prepararImpresion();

}
