#pragma once

#include <QString>

class Database;

// Passwords are kept as a salted PBKDF2-SHA256 hash, never as typed. A failure
// of the crypto library throws DbError, so it fails the write like any other
// refused operation instead of escaping the screen's handler.
namespace Clave {

// The stored form of a new password: "pbkdf2-sha256$iterations$salt$hash".
QString cifrar(const QString& clave);
// True when the stored value is a hash made by cifrar().
bool esCifrada(const QString& guardada);
// Exact check of a typed password against the stored value; an old row that
// still holds the password as typed is compared as it is.
bool coincide(const QString& guardada, const QString& tecleada);
// The answer for a user name that does not exist: false, after the same hash
// work as a real check, so the time taken does not tell which names exist.
bool coincideSinUsuario(const QString& tecleada);
// Hashes every password of the table Pass still kept as typed by an older
// version, so no account can be told apart by how fast it is refused. Throws
// DbError.
void cifrarPendientes(Database& db);
// How many hashes this run has computed.
int derivaciones();

}
