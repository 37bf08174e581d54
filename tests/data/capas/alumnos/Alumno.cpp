#include "notas/Nota.h"
