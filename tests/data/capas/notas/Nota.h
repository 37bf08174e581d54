#include "alumnos/Alumno.h"
#include <QString>
