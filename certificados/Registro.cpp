/*
 * Registers the certificados module at load time: its table lists for the main and print
 * databases, and three screens by name. Each screen is built on demand by its factory.
 */
#include "certificados/Certificado.h"
#include "certificados/Constancias.h"
#include "certificados/OtrosForm.h"
#include "certificados/TablasCertificados.h"

namespace {

const Esquema::Registro tablas(7, Base::Principal, tablasCertificados);
const Esquema::Registro tablasImpresion(7, Base::Impresion, tablasImpresionCertificados);

const Pantallas::Registro constancias(QStringLiteral("Constancias"), []() -> Pantalla* { return new Constancias; });
const Pantallas::Registro otrosForm(QStringLiteral("OtrosForm"), []() -> Pantalla* { return new OtrosForm; });
// No menu opens it.
const Pantallas::Registro certificado(QStringLiteral("Certificado"), []() -> Pantalla* { return new Certificado; });

}
