// The renderer on a long listing and on forty report cards: laying out, and
// laying out and writing the PDF, each beside the same pages measured or
// drawn with plain Qt.
#include "LadoALado.h"
#include "Plano.h"

#include "common/report/Composicion.h"
#include "common/report/Pintor.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Informe;

namespace {

// Listing template: a title once, a course line and a column header on every page, one 6-high
// detail row per student with a mark drawn from Col3, and a footer with the page number and page
// count.
const QByteArray Listado = R"(
<informe papel="A4" margen-superior="15" margen-inferior="15" margen-izquierdo="20" margen-derecho="12">
  <datos detalle="Replistados" orden="Col0"/>
  <encabezado-informe alto="12">
    <texto x="0" y="0" ancho="178" alto="8" tam="14" negrita="si" alinear="centro">{reptit.Dato4}</texto>
  </encabezado-informe>
  <encabezado-pagina alto="12">
    <texto x="0" y="0" ancho="120" alto="6">Curso: {reptit.Dato0}</texto>
    <texto x="0" y="6" ancho="12" alto="6" negrita="si" relleno="10" borde="todos">N°</texto>
    <texto x="12" y="6" ancho="110" alto="6" negrita="si" relleno="10" borde="todos">Apellido y Nombre</texto>
    <texto x="122" y="6" ancho="30" alto="6" negrita="si" relleno="10" borde="todos">D.N.I.</texto>
  </encabezado-pagina>
  <detalle alto="6">
    <texto x="0" y="0" ancho="12" alto="6" borde="todos" alinear="derecha">{Col0}</texto>
    <texto x="12" y="0" ancho="110" alto="6" borde="todos" reducir="si">{Col1}</texto>
    <texto x="122" y="0" ancho="30" alto="6" borde="todos">{Col2}</texto>
    <marca x="160" y="1" campo="Col3"/>
  </detalle>
  <pie-pagina alto="6">
    <texto x="0" y="1" ancho="178" alto="5" tam="8" alinear="derecha">Página {pagina} de {paginas}</texto>
  </pie-pagina>
</informe>)";

// Report-card template in landscape: a group per Alumno that starts a new page, with a 30-high
// header and footer; 16 subjects of 6.5 each take 104, so each student's card is 164 high.
const QByteArray Fichas = R"(
<informe papel="A4" orientacion="horizontal">
  <datos detalle="impboletin" orden="Alumno, Orden"/>
  <grupo columna="Alumno" nueva-pagina="si">
    <encabezado alto="30">
      <texto x="0" y="0" ancho="277" alto="10" tam="16" negrita="si" alinear="centro">BOLETÍN DE CALIFICACIONES</texto>
      <texto x="0" y="12" ancho="200" alto="8" fuente="serif" tam="12">Alumno/a: {Alumno}</texto>
      <texto x="0" y="22" ancho="80" alto="8" negrita="si" relleno="10" borde="todos">Asignatura</texto>
      <texto x="80" y="22" ancho="20" alto="8" negrita="si" relleno="10" borde="todos">1° T</texto>
      <texto x="100" y="22" ancho="20" alto="8" negrita="si" relleno="10" borde="todos">2° T</texto>
      <texto x="120" y="22" ancho="20" alto="8" negrita="si" relleno="10" borde="todos">3° T</texto>
    </encabezado>
    <pie alto="30">
      <texto x="0" y="5" ancho="277" alto="20" ajustar="si">Observaciones: {Obs}</texto>
      <linea x1="0" y1="28" x2="277" y2="28" trazo="discontinuo"/>
    </pie>
  </grupo>
  <detalle alto="6.5">
    <texto x="0" y="0" ancho="80" alto="6.5" borde="todos">{Materia}</texto>
    <texto x="80" y="0" ancho="20" alto="6.5" borde="todos" alinear="centro">{T1}</texto>
    <texto x="100" y="0" ancho="20" alto="6.5" borde="todos" alinear="centro">{T2}</texto>
    <texto x="120" y="0" ancho="20" alto="6.5" borde="todos" alinear="centro">{T3}</texto>
  </detalle>
</informe>)";

// Eleven column names Dato0 to Dato10, but the single row fills only Dato0 to Dato4; the listing
// reads Dato0 for the course line and Dato4 for the title.
TablaDatos reptit()
{
    QStringList columnas;
    for (int i = 0; i <= 10; ++i)
        columnas << QStringLiteral("Dato%1").arg(i);
    return TablaDatos{QStringLiteral("reptit"), true, columnas,
                      {{"3° A - Tercero A", "3A", "Secundario", "Colegio", "PLANILLA DE CURSO"}}};
}

Datos datosListado(int filas)
{
    Datos d;
    d.detalle = TablaDatos{QStringLiteral("Replistados"), true,
                           {QStringLiteral("Col0"), QStringLiteral("Col1"), QStringLiteral("Col2"), QStringLiteral("Col3")},
                           {}};
    // Rows numbered from 1; Col3 is þ when i is not a multiple of 3, so rows 1 and 2 get þ and row
    // 3 gets q.
    for (int i = 1; i <= filas; ++i)
        d.detalle.filas << QStringList{QString::number(i), QStringLiteral("APELLIDO%1 Nombre Segundo Nombre").arg(i),
                                       QString::number(40000000 + i), i % 3 ? QStringLiteral("þ") : QStringLiteral("q")};
    // Registered under its own name so the template's {reptit.…} fields find the one-row table.
    d.unaFila.insert(QStringLiteral("reptit"), reptit());
    return d;
}

Datos datosFichas(int alumnos)
{
    Datos d;
    d.detalle = TablaDatos{QStringLiteral("impboletin"), true,
                           {QStringLiteral("Alumno"), QStringLiteral("Orden"), QStringLiteral("Materia"),
                            QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("Obs")},
                           {}};
    // Sixteen subject rows per student, so 40 students give 640 detail rows.
    for (int a = 1; a <= alumnos; ++a) {
        for (int m = 1; m <= 16; ++m)
            d.detalle.filas << QStringList{QStringLiteral("ALUMNO %1").arg(a, 3, 10, QLatin1Char('0')),
                                           QString::number(m), QStringLiteral("Asignatura número %1").arg(m),
                                           QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                           QStringLiteral("Asiste con regularidad y participa en clase.")};
    }
    return d;
}

const Plantilla& plantilla(const QByteArray& xml)
{
    // Parsed templates cached by their XML text, so only the first call per template pays for
    // parsing; the lookup after insert always finds the entry.
    static QHash<QByteArray, Plantilla> leidas;
    if (!leidas.contains(xml))
        leidas.insert(xml, leerPlantillaDeTexto(xml, QStringLiteral("bench.rpt")));
    return leidas[xml];
}

// The routine lays the document out; the baseline measures the texts of the
// same pages, each at its font.
void compararComposicion(benchmark::State& state, const QByteArray& xml, const Datos& datos)
{
    // Composed once outside the timing, so the baseline has the same pages to measure and the page
    // counter is known.
    const Documento hecho = componer(plantilla(xml), datos);
    LadoALado::comparar(state, {[&] { benchmark::DoNotOptimize(componer(plantilla(xml), datos)); }},
                        {[&] { Plano::medirTextos(hecho); }});
    state.counters["paginas"] = double(hecho.paginas.size());
}

// The routine lays the document out and writes its PDF; the baseline draws
// the same pages into a PDF with a bare QPainter.
void compararPdf(benchmark::State& state, const QByteArray& xml, const Datos& datos)
{
    // The routine composes again on every turn, while the baseline reuses this document and only
    // draws it.
    const Documento hecho = componer(plantilla(xml), datos);
    QTemporaryDir carpeta;
    // Both PDFs live in one temporary folder, each side overwriting its own file on every turn.
    const QString rutina = carpeta.filePath(QStringLiteral("rutina.pdf"));
    const QString base = carpeta.filePath(QStringLiteral("base.pdf"));
    LadoALado::comparar(state, {[&] { escribirPdf(componer(plantilla(xml), datos), rutina); }},
                        {[&] { Plano::pintarPdf(hecho, base); }});
}

void BM_ComponerListado(benchmark::State& state)
{
    compararComposicion(state, Listado, datosListado(int(state.range(0))));
    // With Complexity() below, the running time is fitted against the row count across the five
    // sizes from 250 to 4000.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComponerListado)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ListadoAPdf(benchmark::State& state)
{
    compararPdf(state, Listado, datosListado(int(state.range(0))));
    state.SetComplexityN(state.range(0));
}
// PDF writing is measured up to 1000 rows only, the fit spanning three sizes.
BENCHMARK(BM_ListadoAPdf)->Arg(250)->Arg(500)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity();

void BM_ComponerFichas(benchmark::State& state)
{
    compararComposicion(state, Fichas, datosFichas(int(state.range(0))));
}
// One size only, so no complexity fit is asked for.
BENCHMARK(BM_ComponerFichas)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FichasAPdf(benchmark::State& state)
{
    compararPdf(state, Fichas, datosFichas(int(state.range(0))));
}
BENCHMARK(BM_FichasAPdf)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}
