/*
 * Registers the shell at static initialisation: its table lists for both databases, the three
 * screens that can be created by name, the configuration menu entry, and a close rule for
 * "Configuracion".
 */
#include "common/pantallas/Navegacion.h"
#include "shell/Conexion.h"
#include "shell/Configuracion.h"
#include "shell/Inicio.h"
#include "shell/TablasShell.h"
#include "shell/Usuarios.h"
#include "shell/VerificaTabla.h"

namespace {

// Only the main-database tables pass Inicio::completarFilas; the print tables are registered
// without it.
const Esquema::Registro tablas(1, Base::Principal, tablasShell, Inicio::completarFilas);
const Esquema::Registro tablasImpresion(1, Base::Impresion, tablasImpresionShell);

const Pantallas::Registro conexion(QStringLiteral("Conexion"), []() -> Pantalla* { return new Conexion; });
const Pantallas::Registro usuarios(QStringLiteral("Usuarios"), []() -> Pantalla* { return new Usuarios; });
const Pantallas::Registro verificaTabla(QStringLiteral("VerificaTabla"), []() -> Pantalla* { return new VerificaTabla; });

const Navegacion::MenuConfiguracion menuConfiguracion(AbrirConfiguracion);

const Pantallas::CierreAlTerminar cierreConfiguracion(QStringLiteral("Configuracion"), 8);

}
