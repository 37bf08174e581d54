#pragma once

#include <QString>

// Why a file of that many bytes could not be written into the folder, in the
// user's words: the folder is missing, read-only or short of space, or it
// refused the write for a reason the system does not tell.
QString MotivoSinEscritura(const QString& carpeta, qint64 bytes);
