#pragma once

#include <QString>

// The application folder: the program's per-user data folder, where the
// databases, the templates, config.ini and the bell sound live.
QString DameDirectorioAplicacion();
// Tests point the application folder at a temporary folder.
void FijarDirectorioAplicacion(const QString& carpeta);
