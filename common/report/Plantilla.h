#pragma once

#include "common/report/ModeloPagina.h"

#include <QByteArray>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// A document template (.rpt): plain XML that a school can adjust in a text
// editor. Reading it checks everything that does not depend on the data and
// names the file and line of the first fault.
namespace Informe {

// One term of a whole-number calculation between braces: {Pag + pagina - 1}.
struct Termino {
    enum class Tipo { Numero, Campo, Pagina, Suma, Cuenta, Filas };
    Tipo tipo = Tipo::Numero;
    int signo = 1;
    qint64 numero = 0;
    QString columna;  // of a field, or the detail column a sum or count reads
    QString tabla;    // the field's table, empty for the detail row
};

// A piece of an item's text: literal text or a field between braces.
struct Pieza {
    enum class Tipo { Literal, Campo, Pagina, Paginas, Fecha, Calculo };
    // How a field prints its stored value: as it is, an amount as
    // "1.234,50" ({importe(columna)}) or a date as "05/04/2012" ({fecha(columna)}).
    enum class Formato { TalCual, Importe, Fecha };
    Tipo tipo = Tipo::Literal;
    QString texto;  // the literal, or the field's column
    QString tabla;  // the field's table, empty for the detail row
    QVector<Termino> terminos;
    Formato formato = Formato::TalCual;
};

// One test on a field.
struct Prueba {
    enum class Operador { Vacio, NoVacio, Igual, Distinto, Menor, MenorIgual, Mayor, MayorIgual };
    Operador operador = Operador::Vacio;
    Pieza izquierda;
    Pieza derecha;  // a literal or a field
};

// Tests that must all hold to show, hide or format an element or a band.
struct Condicion {
    QVector<Prueba> pruebas;
    bool negada = false;  // written as ocultar-si

    bool definida() const { return !pruebas.isEmpty(); }
};

struct Elemento {
    enum class Tipo { Texto, Linea, Caja, Imagen, Marca };
    Tipo tipo = Tipo::Texto;
    int linea = 0;
    QRectF rect;
    QLineF segmento;
    QVector<Pieza> piezas;  // text, or the flag of a check mark
    QString archivo;        // image file inside Reportes/
    bool opcional = false;  // an image whose file may be missing, without a word
    Fuente fuente;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignTop;
    bool ajustar = false;
    bool reducir = false;
    bool crecer = false;
    double margen = 0.5;  // mm kept free at the left and right of a text
    Qt::Edges bordes;
    double grosor = 0.3;
    int relleno = 0;
    bool discontinua = false;
    bool caja = true;
    Condicion mostrar;
    Condicion negrita;
    Condicion sombrear;
    int sombra = 20;
    Condicion tachar;
    QString ocupar;  // an optional image whose place the text takes when it is missing
};

struct Banda {
    bool definida = false;
    int linea = 0;
    double alto = 0;
    QVector<Elemento> elementos;
    Condicion mostrar;
    bool juntoAlDetalle = false;  // a footer that never goes to a page without detail rows
};

struct Grupo {
    int linea = 0;
    QString columna;
    bool nuevaPagina = false;
    bool mantenerJunto = false;
    Banda encabezado;
    Banda pie;
};

struct Plantilla {
    QString archivo;
    QPageSize tamano{QPageSize::A4};
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QMarginsF margenes{10, 10, 10, 10};
    int lineaDatos = 0;
    QString tablaDetalle;
    QStringList orden;
    Banda encabezadoInforme;
    Banda pieInforme;
    Banda encabezadoPagina;
    Banda piePagina;
    QVector<Grupo> grupos;
    Banda detalle;
    Banda restoPagina;
    Banda sinDatos;

    // The one-row tables its fields name, outside the detail table.
    QStringList tablasDeUnaFila() const;
};

struct ErrorPlantilla {
    QString archivo;
    int linea = 0;
    QString detalle;

    QString mensaje() const;
};

// Both throw ErrorPlantilla.
Plantilla leerPlantilla(const QString& ruta);
Plantilla leerPlantillaDeTexto(const QByteArray& xml, const QString& archivo);

}
