#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// The laid-out document: pages of positioned pieces, every measure in
// millimetres from the top-left corner of the paper. The preview, the printer
// and the PDF all paint this same model.
namespace Informe {

struct Fuente {
    QString familia = QStringLiteral("Liberation Sans");
    double puntos = 10;
    bool negrita = false;
    bool cursiva = false;

    QFont qfont() const;
};

// One line of text; a wrapped text becomes several.
struct TextoEnPagina {
    QRectF rect;
    QString texto;
    Fuente fuente;
    Qt::Alignment alineacion = Qt::AlignLeft;
    QRectF recorte;  // null unless the text is wider than its box
};

struct LineaEnPagina {
    QLineF linea;
    double grosor = 0.3;  // points
    bool discontinua = false;
};

struct CajaEnPagina {
    QRectF rect;
    double grosor = 0.3;  // points; 0 draws no border
    int gris = 0;         // fill, percent of black; 0 leaves it unfilled
};

struct ImagenEnPagina {
    QRectF rect;
    QImage imagen;
};

struct MarcaEnPagina {
    QRectF rect;
    bool marcada = false;
    bool caja = true;
};

struct Pagina {
    QVector<CajaEnPagina> cajas;
    QVector<ImagenEnPagina> imagenes;
    QVector<LineaEnPagina> lineas;
    QVector<MarcaEnPagina> marcas;
    QVector<TextoEnPagina> textos;

    // The texts in the order they were placed, for reading a page back.
    QStringList textosPlanos() const;
};

struct Documento {
    QPageSize tamano{QPageSize::A4};
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QVector<Pagina> paginas;
    // Template faults found while reading or laying out, each once.
    QStringList problemas;

    QSizeF tamanoMm() const;
    QPageLayout disenoPagina() const;
};

}
