#include "institucion/TablasInstitucion.h"

namespace {

Tabla textos(const QString& nombre, const QStringList& columnas)
{
    Tabla t{nombre, {{QStringLiteral("id"), Tipo::Contador}}};
    for (const QString& c : columnas)
        t.columnas << Columna{c, Tipo::Texto};
    return t;
}

Tabla secciones()
{
    Tabla t = textos(QStringLiteral("secciones"),
                     {QStringLiteral("nombreseccion"), QStringLiteral("codseccion"), QStringLiteral("modalidad1"),
                      QStringLiteral("modalidad2"), QStringLiteral("modalidad3"),
                      QStringLiteral("nombreinstitucion")});
    for (const char* fecha : {"inicio1tr", "fin1tr", "inicio2tr", "fin2tr", "inicio3tr", "fin3tr"})
        t.columnas << Columna{QLatin1String(fecha), Tipo::Fecha};
    t.columnas << Columna{QStringLiteral("terciario"), Tipo::SiNo};
    t.unicos << QStringList{QStringLiteral("codseccion")};
    return t;
}

Tabla autoridades()
{
    return textos(QStringLiteral("autoridades"),
                  {QStringLiteral("nombreyape"), QStringLiteral("sexo"), QStringLiteral("cargo"),
                   QStringLiteral("extconstancias"), QStringLiteral("exttitulos")});
}

}

QList<Tabla> tablasInstitucion()
{
    return {secciones(), autoridades()};
}
