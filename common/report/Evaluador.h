#pragma once

#include "common/report/Datos.h"
#include "common/report/Plantilla.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QVector>

namespace Informe {

// What a {paginas} value holds until the page count is known.
inline const QChar MarcaPaginas(0xE001);

// A calculation term with its column or one-row value already looked up.
struct TerminoCompilado {
    Termino::Tipo tipo = Termino::Tipo::Numero;
    int signo = 1;
    qint64 numero = 0;
    int columna = -1;  // a detail column; -1 for a one-row value or a missing column
    QString constante;
    bool existe = true;
};

struct Valor {
    enum class Tipo { Constante, Columna, Pagina, Paginas, Calculo };
    Tipo tipo = Tipo::Constante;
    QString texto;
    int columna = -1;
    QVector<TerminoCompilado> terminos;
    Pieza::Formato formato = Pieza::Formato::TalCual;
};

struct PruebaCompilada {
    Prueba::Operador operador;
    Valor izquierda;
    Valor derecha;
};

struct CondicionCompilada {
    QVector<PruebaCompilada> pruebas;
    bool negada = false;

    bool definida() const { return !pruebas.isEmpty(); }
};

// What a value is read against: the detail row, the page, and the rows a
// sum or count covers.
struct Ambito {
    const QStringList* fila = nullptr;
    int pagina = 0;  // 0 while the page is not known yet
    int desde = 0;
    int hasta = 0;
};

// The problems of one layout, each said once.
class Avisos {
public:
    void avisar(const QString& texto);
    const QStringList& lista() const { return lista_; }

private:
    QSet<QString> vistos_;
    QStringList lista_;
};

// Whether a check mark's value means ticked.
bool banderaPuesta(const QString& valor);

// Looks a template's fields up in the print tables once, then reads values
// and conditions against each row.
class Evaluador {
public:
    Evaluador(const Plantilla& plantilla, const Datos& datos, const QDate& fecha, Avisos& avisos);

    Valor resolver(const Pieza& pieza, int linea);
    CondicionCompilada compilar(const Condicion& c, int linea);
    int columnaDeDetalle(const QString& columna, const QString& campo, int linea);

    bool cumple(const CondicionCompilada& c, const Ambito& a) const;
    QString evaluar(const Valor& v, const Ambito& a) const;

private:
    Valor buscarCampo(const Pieza& pieza, int linea);
    Valor calculo(const Pieza& pieza, int linea);
    qint64 agregado(const TerminoCompilado& t, const Ambito& a) const;
    void avisarColumna(const QString& campo, const QString& tabla, int linea);

    const Plantilla& p_;
    const Datos& datos_;
    QDate fecha_;
    Avisos& avisos_;
};

}
