#pragma once

#include "common/datos/SinEscritura.h"

#include <QString>

// The application folder: the program's per-user data folder, where the
// databases, the templates, config.ini and the bell sound live.
QString DameDirectorioAplicacion();
// Tests point the application folder at a temporary folder.
void FijarDirectorioAplicacion(const QString& carpeta);
// The application folder's database.
QString RutaBaseAplicacion();

// One key of an initialisation file ("[Seccion]" lines, "clave=valor" lines,
// section and key names compared without regard to case, as Windows does).
// The value comes back in the 150-character form its callers expect: at most
// 149 characters, a NUL terminator, then blanks up to 150; the caller trims
// the blanks and drops the terminator. A missing file, section or key, or an
// empty value, gives an empty text.
QString LeerIni(const QString& archivo, const QString& seccion, const QString& clave);
// Writes the key, creating the file, the section or the key where missing and
// leaving every other line as it was. A value with blanks at either end is
// written between quotes, so that a Windows reader also keeps them.
void EscribirIni(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo);
// Whether the path names an existing file or folder; an empty path does not.
bool ExisteArchivo(const QString& ruta);
// Copies a file, asking before it replaces an existing target. A failure is
// told to the user here; the result says whether the copy was made (false
// also when the user declined to replace the target).
bool CopiarArchivo(const QString& origen, const QString& destino);
