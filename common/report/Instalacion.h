#pragma once

#include <QString>
#include <QStringList>

// Copies the templates that ship inside the program into the application
// folder's Reportes/ when a file is missing there, or is an earlier shipped
// version left unedited that no longer prints right; a file the school has
// edited is never overwritten.
void InstalarPlantillas();

// The same from any folder into any folder; returns the files it copied.
QStringList InstalarPlantillasDesde(const QString& origen, const QString& destino);

// The application folder's Reportes/ folder.
QString CarpetaReportes();
