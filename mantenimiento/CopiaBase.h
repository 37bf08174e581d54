#pragma once

#include <QString>

#include <functional>

class Database;

// Backup and restore of the main database file, apart from the screen that
// asks for them. The open database is only ever read: a backup is a snapshot
// taken through the open connection, a restore builds the new file beside the
// one in use and moves it into place in one rename.
namespace CopiaBase {

// The points an operation passes; tests stop or fail it at each of them.
enum class Paso {
    Instantanea,      // the snapshot is written, not yet checked
    NuevaEscrita,     // the restored file is written beside the one in use
    ArchivoRevisado,  // the restored file passed its check
    PuestaAlDia,      // the restored file has what this version added
    Resguardo,        // the safety copy of the file in use is written
    Cerrada,          // the database in use is closed, not yet replaced
};

// Where a backup's snapshot waits while the user picks where the backup goes:
// dbCo.mdb in the application folder.
QString rutaInstantanea();

// Removes what a backup or restore killed partway left behind: the snapshot
// and its partial file, and the new file a restore writes beside the
// database in use. A restore another workstation still has under way is left
// alone, and told by a DbError.
void quitarRestos(const QString& baseEnUso);

// Runs at every point; a function that throws DbError fails the operation
// there. An empty function removes it.
void fijarAlPaso(std::function<void(Paso)> alPaso);

// Forces the file's contents onto the disk. Throws DbError.
void asentarEnDisco(const QString& ruta);

// Why the file is not a sound database of this program, or an empty text
// when it is: readable, passing the engine's structure check, holding the
// tables every version of the program has had. The file is opened read-only;
// the text names nombre when given (the file ruta is a copy of).
QString revisar(const QString& ruta, const QString& nombre = QString());

// Why the file chosen to restore cannot replace the database in use (it is
// missing, it is that database, or revisar refuses it), or an empty text.
QString revisarCopia(const QString& origen, const QString& baseEnUso);

// Writes a compacted snapshot of the open database to destino and checks it;
// destino appears whole or not at all. Throws DbError, also when another
// workstation has replaced the open file.
void instantanea(Database& db, const QString& destino);

// Puts the snapshot at rutaInstantanea() at destino: as a second name of the
// same file where the disk allows it and destino is new, else as a copy,
// asking before it replaces a file, compared with the snapshot. False when
// the copy was declined or failed (CopiarArchivo has told the user). A copy
// that differs from the snapshot is removed (DbError).
bool guardarCopia(const QString& destino);

// Replaces the file of the open database with the backup at origen, brought
// up to date as a start would in the copy that replaces it, keeping a safety
// copy of the file in use beside it; returns that copy's path. Refused while
// another workstation's restore of the same file is under way. On
// success the database is left closed; on any failure (DbError) the file in
// use is untouched and open again.
QString restaurar(Database& db, const QString& origen);

}
