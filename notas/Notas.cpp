#include "notas/Notas.h"

#include "boletines/ImpresionBoletin.h"
#include "boletines/ImpresionCalificador.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EditorCelda.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "institucion/ListaCursos.h"
#include "notas/BusarAl.h"
#include "notas/CalifAnual.h"
#include "notas/Promedios.h"
#include "shell/Impresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

Database& base()
{
    return Module1::BaseDatos;
}

const QString Atencion = QStringLiteral("Atención");
const QString AtencionPregunta = QStringLiteral("Atención...");

const QStringList TitulosTrimestre = {QStringLiteral("1° Trim."), QStringLiteral("2° Trim."),
                                      QStringLiteral("3° Trim."), QStringLiteral("Promed"),
                                      QStringLiteral("Dic."),     QStringLiteral("Mar."),
                                      QStringLiteral("Cal.Def.")};
const QStringList TitulosParcial = {QStringLiteral("Parcial1"), QStringLiteral("Parcial2"),
                                    QStringLiteral("Parcial3"), QStringLiteral("Promed"),
                                    QString(), QString(), QString()};
// The grade columns behind grid columns 2 to 8 of each set.
const QStringList NotasTrimestre = {QStringLiteral("nota1"), QStringLiteral("nota2"), QStringLiteral("nota3"),
                                    QStringLiteral("nota7"), QStringLiteral("nota8"), QStringLiteral("nota9"),
                                    QStringLiteral("nota10")};
const QStringList NotasParcial = {QStringLiteral("nota4"), QStringLiteral("nota5"), QStringLiteral("nota6"),
                                  QStringLiteral("nota11")};

// The four figures of a period in DatosBoletin.
QStringList columnasPeriodo(Periodo periodo)
{
    const QString sufijo =
        periodo == Periodo::Final ? QStringLiteral("Final") : QStringLiteral("%1TR").arg(int(periodo) + 1);
    return {QStringLiteral("Inas") + sufijo, QStringLiteral("In-Comp") + sufijo, QStringLiteral("Sancio") + sufijo,
            QStringLiteral("Conduc") + sufijo};
}

QStringList titulosPeriodo(Periodo periodo)
{
    if (periodo == Periodo::Final)
        return {QStringLiteral("Inas.Final"), QStringLiteral("AusI.Final"), QStringLiteral("Amon.Final"),
                QStringLiteral("Cond.Final")};
    const QString t = QStringLiteral("%1T").arg(int(periodo) + 1);
    return {QStringLiteral("Inasist.") + t, QStringLiteral("AusInfo.") + t, QStringLiteral("Amonest.") + t,
            QStringLiteral("Conduct.") + t};
}

// The pending subjects, shared by every period.
const QStringList ColumnasPendientes = {QStringLiteral("Pend1"), QStringLiteral("Cur1"), QStringLiteral("Pend2"),
                                        QStringLiteral("Cur2")};
const QStringList TitulosPendientes = {QStringLiteral("Previa1"), QStringLiteral("Curso1"), QStringLiteral("Previa2"),
                                       QStringLiteral("Curso2")};

QString citadas(const QStringList& columnas)
{
    QStringList c;
    for (const QString& n : columnas)
        c << Database::quoted(n);
    return c.join(QStringLiteral(", "));
}

const QColor Verde(192, 255, 192);
const QColor Celeste(192, 192, 255);

// Widths are kept in twips, as the layouts give them.
int pixeles(QWidget* w, int twips)
{
    return twips * w->logicalDpiX() / 1440;
}

// The grid row's key: the row it was read from; and the student's legajo.
constexpr int RolClave = Qt::UserRole;
constexpr int RolLegajo = Qt::UserRole + 1;

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto)
{
    return Controles::etiqueta(padre, nombre, texto);
}

// The title row's border and padding, on each side of a title.
constexpr int BordeTitulo = 1;
constexpr int RellenoTitulo = 2;

void colorTitulos(QTableWidget* g, const QColor& color)
{
    g->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; border: %2px solid gray; "
                       "padding: %3px; }")
            .arg(color.name())
            .arg(BordeTitulo)
            .arg(RellenoTitulo));
}

// The header writes the current column's title in bold: every column is wide
// enough for its title in bold.
void anchoParaTitulos(QTableWidget* g)
{
    QFont negrita = g->horizontalHeader()->font();
    negrita.setBold(true);
    const QFontMetrics medida(negrita);
    for (int c = 0; c < g->columnCount(); ++c) {
        if (const QTableWidgetItem* titulo = g->horizontalHeaderItem(c))
            g->setColumnWidth(c, qMax(g->columnWidth(c), medida.horizontalAdvance(titulo->text())
                                                             + 2 * (BordeTitulo + RellenoTitulo)));
    }
}

void celda(QTableWidget* g, int fila, int columna, const QString& texto, Qt::Alignment alineacion)
{
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alineacion);
    g->setItem(fila, columna, item);
}

void ocultar(std::initializer_list<QWidget*> controles)
{
    for (QWidget* w : controles)
        w->hide();
}

QString texto(QTableWidget* g, int fila, int columna)
{
    const QTableWidgetItem* item = g->item(fila, columna);
    const QString t = item ? item->text() : QString();
    // An erased grade is stored as an empty text, never as no value.
    return t.isNull() ? QStringLiteral("") : t;
}

void ponerTexto(QTableWidget* g, int fila, int columna, const QString& valor)
{
    if (QTableWidgetItem* item = g->item(fila, columna))
        item->setText(valor);
    else
        celda(g, fila, columna, valor, Qt::AlignCenter);
}

}

Notas::Notas(QWidget* parent)
    : Pantalla(QStringLiteral("Notas"), parent)
{
    setWindowTitle(QStringLiteral("Calificaciones"));
    construir();

    CargarCursos();
    Promediar->hide();
    ModoNotas = 1;
    ocultar({Combo3, Docente, LDocente, Lmateria});
    MSFlexGrid2->hide();
    MSFlexGrid1->show();
    panelImpresion->hide();
    Lperiodo->hide();
    Combo4->hide();
    FormatoGrillaNotas();
    FormatoGrillaBoletin();
    CambiosSinGuardar = false;
    ocultar({btonImprimir, lbelImprimir, BtonBoletines, BtonCalificadores, Combo5, Combo6, Combo7, Frame3, Selecc,
             Frame2, Label3, Label5, Descrip, Descrip2, CursoEscolar, LCurE});
}

void Notas::construir()
{
    auto* raiz = new QVBoxLayout(this);

    auto* Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* arriba = new QHBoxLayout(Frame1);
    arriba->setContentsMargins(0, 0, 0, 0);
    MenuNotas = new BarraHerramientas(QStringLiteral("MenuNotas"), Frame1);
    MenuNotas->agregar(QStringLiteral("Notas Por Curso"), QStringLiteral("Notas Por Curso"),
                       style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    MenuNotas->separador();
    MenuNotas->agregar(QStringLiteral("Notas x Alumno"), QStringLiteral("Notas x Alumno"),
                       style()->standardIcon(QStyle::SP_FileDialogInfoView));
    MenuNotas->separador();
    MenuNotas->agregar(QStringLiteral("Datos Boletín"), QStringLiteral("Datos Boletín"),
                       style()->standardIcon(QStyle::SP_FileDialogContentsView));
    MenuNotas->separador();
    MenuNotas->agregar(QStringLiteral("Impresiones"), QStringLiteral("Impresiones"), Iconos::de(Iconos::Imprimir));
    connect(MenuNotas, &BarraHerramientas::pulsado, this, &Notas::alMenuNotas);
    arriba->addWidget(MenuNotas);
    LbelTitulo = etiqueta(Frame1, QStringLiteral("LbelTitulo"), QStringLiteral("Notas por Curso"));
    LbelTitulo->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 18pt; font-weight: bold;"));
    LbelTitulo->setAlignment(Qt::AlignCenter);
    arriba->addWidget(LbelTitulo, 1);
    raiz->addWidget(Frame1);

    raiz->addWidget(construirElecciones());

    MSFlexGrid1 = EditorCelda::grillaEditable(this, QStringLiteral("MSFlexGrid1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    editor1 = new EditorCelda(MSFlexGrid1, Text1, {0, 1});
    // Only the grade grid's box marks unsaved grades.
    connect(editor1, &EditorCelda::teclaEnCaja, this, [this] { CambiosSinGuardar = true; });
    MSFlexGrid2 = EditorCelda::grillaEditable(this, QStringLiteral("MSFlexGrid2"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    editor2 = new EditorCelda(MSFlexGrid2, Text2, {0, 1});
    raiz->addWidget(MSFlexGrid1, 1);
    raiz->addWidget(MSFlexGrid2, 1);
    panelImpresion = construirImpresion();
    raiz->addWidget(panelImpresion, 1);
    raiz->addWidget(construirBotones());

    L2 = new QLineEdit(this);
    L2->setObjectName(QStringLiteral("L2"));
    L2->hide();
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->hide();

    resize(pixeles(this, 11760), pixeles(this, 8070));
}

QWidget* Notas::construirElecciones()
{
    auto* marco = new QWidget(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);

    Label1 = etiqueta(marco, QStringLiteral("Label1"), QStringLiteral("Seleccione el  Curso"));
    Combo1 = new QComboBox(marco);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9.75pt;"));
    Combo1->setMinimumContentsLength(28);
    connect(Combo1, &QComboBox::activated, this, &Notas::alElegirCurso);

    Label2 = etiqueta(marco, QStringLiteral("Label2"), QStringLiteral("Orden"));
    Combo2 = Controles::combo(marco, QStringLiteral("Combo2"), Elecciones::textosOrden());
    Combo2->setEditText(Elecciones::texto(OrdenAlumnos::VaronMujer));
    connect(Combo2, &QComboBox::activated, this, &Notas::alElegirOrden);

    SoloActivos = new QCheckBox(QStringLiteral("Incluye Egresados Activos"), marco);
    SoloActivos->setObjectName(QStringLiteral("SoloActivos"));
    SoloActivos->setChecked(true);
    connect(SoloActivos, &QCheckBox::clicked, this, &Notas::alSoloActivos);

    Lmateria = etiqueta(marco, QStringLiteral("Lmateria"), QStringLiteral("Asignatura:"));
    Combo3 = new QComboBox(marco);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setMinimumContentsLength(28);
    connect(Combo3, &QComboBox::activated, this, &Notas::alElegirCombo3);

    LDocente = etiqueta(marco, QStringLiteral("LDocente"), QStringLiteral("Docente:"));
    Docente = Controles::caja(marco, QStringLiteral("Docente"));
    Docente->setReadOnly(true);
    CheckParcial = new QCheckBox(QStringLiteral("Nota Parcial"), marco);
    CheckParcial->setObjectName(QStringLiteral("CheckParcial"));

    Lperiodo = etiqueta(marco, QStringLiteral("Lperiodo"), QStringLiteral("Periodo:"));
    Combo4 = new QComboBox(marco);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setMinimumContentsLength(14);
    connect(Combo4, &QComboBox::activated, this, &Notas::alElegirPeriodo);

    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(Combo1, 0, 1);
    rejilla->addWidget(Label2, 0, 2);
    rejilla->addWidget(Combo2, 0, 3);
    rejilla->addWidget(SoloActivos, 0, 4);
    rejilla->addWidget(Lmateria, 1, 0);
    rejilla->addWidget(Combo3, 1, 1);
    rejilla->addWidget(LDocente, 1, 2);
    rejilla->addWidget(Docente, 1, 3);
    rejilla->addWidget(CheckParcial, 1, 4);
    rejilla->addWidget(Lperiodo, 2, 0);
    rejilla->addWidget(Combo4, 2, 1);
    rejilla->setColumnStretch(5, 1);
    return marco;
}

QWidget* Notas::construirImpresion()
{
    auto* marco = new QWidget(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);

    auto negrita = QStringLiteral("font-family: 'Arial Black'; font-size: 12pt; font-weight: bold;");
    BtonBoletines = Controles::boton(marco, QStringLiteral("BtonBoletines"), QStringLiteral("Boletines"));
    BtonCalificadores = Controles::boton(marco, QStringLiteral("BtonCalificadores"), QStringLiteral("Calificadores"));
    for (QPushButton* b : {BtonBoletines, BtonCalificadores})
        b->setStyleSheet(negrita);
    connect(BtonBoletines, &QPushButton::clicked, this, &Notas::alBoletines);
    connect(BtonCalificadores, &QPushButton::clicked, this, &Notas::alCalificadores);

    Frame2 = new QGroupBox(marco);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Option1 = new QRadioButton(QStringLiteral("Por CURSO"), Frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Por ALUMNO"), Frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* opciones = new QHBoxLayout(Frame2);
    opciones->addWidget(Option1);
    opciones->addWidget(Option2);
    connect(Option1, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida)
            alOpcion(false);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool elegida) {
        if (elegida)
            alOpcion(true);
    });
    Selecc = Controles::boton(marco, QStringLiteral("Selecc"), QStringLiteral("Seleccionar Alumno"));
    connect(Selecc, &QPushButton::clicked, this, &Notas::alSelecc);

    const QString verde = QStringLiteral("color: green;");
    Label3 = etiqueta(marco, QStringLiteral("Label3"), QStringLiteral("Se imprimirá el boletín de:"));
    Label3->setStyleSheet(verde);
    Descrip = etiqueta(marco, QStringLiteral("Descrip"), QString());
    Descrip->setStyleSheet(QStringLiteral(
        "color: green; font-family: Arial; font-size: 14.25pt; font-weight: bold; text-decoration: underline;"));
    Label5 = etiqueta(marco, QStringLiteral("Label5"), QStringLiteral("del Período:"));
    Label5->setStyleSheet(verde);
    Descrip2 = etiqueta(marco, QStringLiteral("Descrip2"), QString());
    Descrip2->setStyleSheet(verde);

    Combo5 = Controles::combo(marco, QStringLiteral("Combo5"), Elecciones::textosTipo());
    Combo5->setEditText(Elecciones::texto(TipoBoletin::Completo));
    Combo6 = new QComboBox(marco);
    Combo6->setObjectName(QStringLiteral("Combo6"));
    Combo6->addItems(Elecciones::textosModelo());
    Combo7 = Controles::combo(marco, QStringLiteral("Combo7"), Elecciones::textosDocumento());

    Frame3 = new QWidget(marco);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* pasos = new QVBoxLayout(Frame3);
    QLabel* Label4 = etiqueta(Frame3, QStringLiteral("Label4"),
                              QStringLiteral("Para la impresión del calificador se necesitarán hojas oficio en blanco."));
    Label4->setStyleSheet(QStringLiteral("color: red; text-decoration: underline;"));
    pasos->addWidget(Label4);
    const char* const instrucciones[] = {
        "1°) Coloque una hoja en blanco en la impresora e Imprima sólo la caratula del Curso.",
        "2°) De vuelta la hoja de la Carátula e Imprima LA PRIMER hoja de notas (Sola una).",
        "3°) Imprima el resto de las hojas DE A UNA. Dando vuelta siempre sobre el lado blanco. ",
        "4°) Al Finalizar acomode las hojas según el número de página de la misma."};
    for (int i = 0; i < 4; ++i)
        pasos->addWidget(etiqueta(Frame3, QStringLiteral("Label%1").arg(i + 6), QString::fromUtf8(instrucciones[i])));

    LCurE = etiqueta(marco, QStringLiteral("LCurE"), QStringLiteral("Año Escolar"));
    CursoEscolar = Controles::caja(marco, QStringLiteral("CursoEscolar"));
    CursoEscolar->setAlignment(Qt::AlignCenter);
    CursoEscolar->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 12pt; font-weight: bold;"));
    CursoEscolar->setMaximumWidth(90);

    rejilla->addWidget(BtonBoletines, 0, 0);
    rejilla->addWidget(BtonCalificadores, 0, 1);
    rejilla->addWidget(LCurE, 0, 2, Qt::AlignRight);
    rejilla->addWidget(CursoEscolar, 0, 3);
    rejilla->addWidget(Frame2, 1, 0, 1, 2);
    rejilla->addWidget(Selecc, 1, 2, 1, 2);
    rejilla->addWidget(Label3, 2, 0, 1, 2);
    rejilla->addWidget(Descrip, 2, 2, 1, 2);
    rejilla->addWidget(Label5, 3, 0, 1, 2);
    rejilla->addWidget(Descrip2, 3, 2, 1, 2);
    rejilla->addWidget(Combo5, 4, 0, 1, 2);
    rejilla->addWidget(Combo6, 4, 2, 1, 2);
    rejilla->addWidget(Combo7, 5, 0, 1, 2);
    rejilla->addWidget(Frame3, 6, 0, 1, 4);
    rejilla->setRowStretch(7, 1);
    rejilla->setColumnStretch(4, 1);
    return marco;
}

QWidget* Notas::construirBotones()
{
    auto* marco = new QWidget(this);
    auto* fila = new QHBoxLayout(marco);
    fila->setContentsMargins(0, 0, 0, 0);
    Promediar = Controles::boton(marco, QStringLiteral("Promediar"), QStringLiteral("Promediar"));
    Promediar->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9.75pt;"));
    connect(Promediar, &QPushButton::clicked, this, &Notas::alPromediar);
    PrintPlanilla = Controles::boton(marco, QStringLiteral("PrintPlanilla"), QStringLiteral("Imprimir Planilla"));
    connect(PrintPlanilla, &QPushButton::clicked, this, &Notas::alImprimirPlanilla);
    fila->addWidget(Promediar);
    fila->addWidget(PrintPlanilla);
    fila->addStretch(1);

    auto* botones = new QGridLayout;
    const auto conLeyenda = [&](const QString& nombre, const QString& leyenda, const QString& nombreLeyenda,
                                int columna, const QIcon& icono, QLabel** etiquetaBoton) {
        QToolButton* b = Controles::botonConLeyenda(marco, botones, nombre, leyenda, 0, columna, icono);
        *etiquetaBoton = marco->findChild<QLabel*>(nombre + QStringLiteral("Leyenda"));
        (*etiquetaBoton)->setObjectName(nombreLeyenda);
        return b;
    };
    // "Guardar" and "Imprimir" share one place: one of the pairs shows at a time.
    BtonGuardar = conLeyenda(QStringLiteral("BtonGuardar"), QStringLiteral("Guardar"), QStringLiteral("LbelGuarda"),
                             0, Iconos::de(Iconos::Guardar), &LbelGuarda);
    btonImprimir = conLeyenda(QStringLiteral("btonImprimir"), QStringLiteral("Imprimir"),
                              QStringLiteral("lbelImprimir"), 1, Iconos::de(Iconos::Imprimir), &lbelImprimir);
    btonCerrar = conLeyenda(QStringLiteral("btonCerrar"), QStringLiteral("Cerrar"), QStringLiteral("lbelCerrar"), 2,
                            Iconos::de(Iconos::Cerrar), &lbelCerrar);
    connect(BtonGuardar, &QToolButton::clicked, this, &Notas::alGuardar);
    connect(btonCerrar, &QToolButton::clicked, this, &Notas::alCerrar);
    connect(btonImprimir, &QToolButton::clicked, this, &Notas::alImprimir);
    fila->addLayout(botones);
    return marco;
}

void Notas::CargarCursos()
{
    LlenarComboCursos(Combo1);
    cursoMostrado.clear();
    eleccionMostrada.clear();
    CheckParcial->hide();
}

void Notas::OcultarImpresion()
{
    ocultar({BtonBoletines, BtonCalificadores, Combo5, Combo6, Combo7, Frame3, Selecc, Frame2, Label3, Label5, Combo3,
             Descrip, Descrip2, CursoEscolar, LCurE, PrintPlanilla});
}

void Notas::CargarPeriodos()
{
    Combo4->clear();
    Combo4->addItems(Elecciones::textosPeriodo());
    Combo4->setCurrentIndex(-1);
}

void Notas::alElegirPeriodo()
{
    if (ModoNotas == 3)
        CargarDatosBoletin();
    else if (ModoNotas == 4)
        mostrarOpcionesBoletin();
}

void Notas::mostrarOpcionesBoletin()
{
    if (Option2->isChecked() && Descrip->text().isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar un Alumno"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        CargarPeriodos();
        return;
    }
    Label5->show();
    Descrip2->show();
    Descrip2->setText(Combo4->currentText());
    Combo5->show();
    Combo6->show();
    Combo6->setCurrentIndex(int(ModeloBoletin::Modelo1));
    Combo7->hide();
    Frame3->hide();
}

void Notas::CargarDatosBoletin()
{
    FormatoGrillaBoletin();
    periodoCargado = Periodo::Ninguno;
    const Periodo periodo = Elecciones::periodo(Combo4->currentText());
    if (periodo == Periodo::Ninguno)
        return;
    try {
        Recordset curso(base());
        curso.openQuery(QStringLiteral("select cod from cursos where cod = ? order by rowid"), {CodCurso});
        if (curso.eof()) {
            MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok,
                   Atencion);
            return;
        }
        CursoBoletin = curso.field(QStringLiteral("cod")).toText();
        // Lookup and inserts in one write, so two workstations cannot both add a student's row.
        Transaction t(base());
        CrearFilasBoletin();
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    soloActivosCarga = SoloActivos->isChecked();
    ordenCarga = ordenElegido();
    periodoCargado = periodo;
    CargarGrillaBoletin();
}

// A row for each active student of the course without one there; existing
// rows keep their figures.
void Notas::CrearFilasBoletin()
{
    Recordset alumnos(base());
    alumnos.openQuery(QStringLiteral("select legajo, apellido, nombres, curso, activo, sexo from alumnos "
                                     "where curso = ? and fegreso is null and activo <> 0 and not exists "
                                     "(select 1 from DatosBoletin where DatosBoletin.Curso = ? "
                                     "and DatosBoletin.Legajo = alumnos.legajo) order by rowid"),
                      {CursoBoletin, CursoBoletin});
    for (; !alumnos.eof(); alumnos.moveNext()) {
        const QString apellido = alumnos.field(QStringLiteral("apellido")).toText();
        const QString nombres = alumnos.field(QStringLiteral("nombres")).toText();
        Fila::agregar(base(), QStringLiteral("DatosBoletin"),
                      {{QStringLiteral("Legajo"), alumnos.field(QStringLiteral("legajo")).value()},
                       {QStringLiteral("ApellidoYNombre"), apellido + QLatin1Char(' ') + nombres},
                       {QStringLiteral("Curso"), alumnos.field(QStringLiteral("curso")).value()},
                       {QStringLiteral("Activo"), alumnos.field(QStringLiteral("activo")).toBool()},
                       {QStringLiteral("Sexo"), alumnos.field(QStringLiteral("sexo")).value()},
                       {QStringLiteral("Apellido"), apellido},
                       {QStringLiteral("Nombres"), nombres}});
    }
}

void Notas::AbrirDatosBoletin(Recordset& filas)
{
    filas.openQuery(QStringLiteral("select rowid as clave, Legajo, ApellidoYNombre, Curso, %1 from DatosBoletin "
                                   "where Curso = ?%2%3")
                        .arg(citadas(columnasPeriodo(periodoCargado) + ColumnasPendientes),
                             soloActivosCarga ? QString() : QStringLiteral(" and datosfegreso is null"),
                             Elecciones::ordenSql(ordenCarga)),
                    {CursoBoletin});
}

void Notas::CargarGrillaBoletin()
{
    Recordset filas(base());
    AbrirDatosBoletin(filas);
    const QStringList columnas = columnasPeriodo(periodoCargado) + ColumnasPendientes;
    boletinCargado.vaciar();
    MSFlexGrid2->setRowCount(filas.recordCount());
    ponerTitulos(MSFlexGrid2, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Curso")}
                                  + titulosPeriodo(periodoCargado) + TitulosPendientes);
    for (int fila = 0; !filas.eof(); filas.moveNext(), ++fila) {
        celda(MSFlexGrid2, fila, 0, filas.field(QStringLiteral("ApellidoYNombre")).toText(),
              Qt::AlignLeft | Qt::AlignVCenter);
        MSFlexGrid2->item(fila, 0)->setData(RolClave, filas.field(QStringLiteral("clave")).toLong());
        MSFlexGrid2->item(fila, 0)->setData(RolLegajo, filas.field(QStringLiteral("Legajo")).toLong());
        celda(MSFlexGrid2, fila, 1, filas.field(QStringLiteral("Curso")).toText(), Qt::AlignCenter);
        for (int c = 0; c < columnas.size(); ++c) {
            const Field valor = filas.field(columnas.at(c));
            celda(MSFlexGrid2, fila, c + 2, valor.toText(),
                  c < 4 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter);
            boletinCargado.cargada(filas.field(QStringLiteral("clave")).toLong(), columnas.at(c), valor.value(),
                                   valor.toText());
        }
    }
    MSFlexGrid2->setEnabled(true);
}

void Notas::GuardarDatosBoletin()
{
    editor2->confirmar();
    if (periodoCargado == Periodo::Ninguno || !MSFlexGrid2->isEnabled()) {
        MsgBox(QStringLiteral("Debe seleccionar un Periodo para cargar los datos del boletín."),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    if (MSFlexGrid2->rowCount() == 0) {
        MsgBox(QStringLiteral("No hay alumnos en la planilla para guardar."), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return;
    }
    const QStringList columnas = columnasPeriodo(periodoCargado) + ColumnasPendientes;
    QHash<qint64, QVariant> legajos;
    for (int fila = 0; fila < MSFlexGrid2->rowCount(); ++fila) {
        const QTableWidgetItem* alumno = MSFlexGrid2->item(fila, 0);
        const qint64 clave = alumno->data(RolClave).toLongLong();
        legajos.insert(clave, alumno->data(RolLegajo));
        for (int c = 0; c < columnas.size(); ++c)
            boletinCargado.actual(clave, columnas.at(c), texto(MSFlexGrid2, fila, c + 2));
    }
    Cambios::Resultado r;
    try {
        // The row the grid row came from, and any other row of the same
        // student, which the report cards might read instead.
        r = boletinCargado.guardar(base(), Cambios::SiHayConflicto::GuardarElResto,
                                   [&](Database& db, const QVariant& clave, const Valores& valores) {
                                       return Fila::modificarDonde(db, QStringLiteral("DatosBoletin"), valores,
                                                                   QStringLiteral("rowid = ? or Legajo = ?"),
                                                                   {clave, legajos.value(clave.toLongLong())});
                                   });
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    const int perdidas = int(r.borradas.size());
    if (perdidas == 0 && r.conflictos.isEmpty()) {
        MsgBox(QStringLiteral("La planilla ha sido actualizada con éxito"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return;
    }
    QString aviso = perdidas == 0
        ? QStringLiteral("La planilla ha sido actualizada")
        : QStringLiteral("La planilla ha sido actualizada, salvo %1 alumno/s cuyos datos fueron borrados "
                         "desde otra terminal.")
              .arg(perdidas);
    if (!r.conflictos.isEmpty())
        aviso += (perdidas == 0 ? QStringLiteral(", salvo") : QStringLiteral("\nTampoco se guardaron"))
            + QStringLiteral(" estos datos, que otra terminal cambió después de que se cargó la planilla:\n")
            + conflictos(r, MSFlexGrid2, columnas);
    MsgBox(aviso, QMessageBox::Warning, QMessageBox::Ok, Atencion);
}

void Notas::alMenuNotas(int indice)
{
    static const QHash<int, QString> titulos{{1, QStringLiteral("Notas por Curso")},
                                             {3, QStringLiteral("Notas por Alumno")},
                                             {5, QStringLiteral("Datos del Boletín")},
                                             {7, QStringLiteral("Impresiones")}};
    if (!titulos.contains(indice))
        return;
    ModoNotas = (indice + 1) / 2;
    Promediar->hide();
    LbelTitulo->setText(titulos.value(indice));
    MSFlexGrid1->setVisible(ModoNotas <= 2);
    MSFlexGrid2->setVisible(ModoNotas == 3);
    panelImpresion->setVisible(ModoNotas == 4);
    if (ModoNotas != 3) {
        Combo3->hide();
        Lmateria->hide();
    }
    if (ModoNotas <= 2) {
        Docente->clear();
        Docente->hide();
        LDocente->hide();
    }
    if (ModoNotas <= 3)
        CargarCursos();
    if (ModoNotas <= 2) {
        FormatoGrillaNotas();
        CambiosSinGuardar = false;
    } else if (ModoNotas == 3) {
        FormatoGrillaBoletin();
    }
    if (ModoNotas != 3) {
        Lperiodo->hide();
        Combo4->hide();
    }
    btonImprimir->setVisible(ModoNotas == 4);
    lbelImprimir->setVisible(ModoNotas == 4);
    BtonGuardar->setVisible(ModoNotas != 4);
    LbelGuarda->setVisible(ModoNotas != 4);
    if (ModoNotas != 4) {
        OcultarImpresion();
        return;
    }
    BtonBoletines->show();
    BtonCalificadores->show();
    ocultar({Combo5, Combo6, Combo7, Frame3, Selecc, Frame2, Label3, Label5, Descrip, Descrip2});
    const QString normal = QStringLiteral("font-family: Arial; font-size: 9pt;");
    BtonBoletines->setStyleSheet(normal);
    BtonCalificadores->setStyleSheet(normal);
    ModoCalificador = false;
    ModoBoletin = false;
    CursoEscolar->show();
    LCurE->show();
    CursoEscolar->setText(QString::number(QDate::currentDate().year()));
    PrintPlanilla->hide();
}

bool Notas::preguntarGuardar(const QString& antesDe)
{
    if (!CambiosSinGuardar)
        return true;
    if (MsgBox(QStringLiteral("No se han guardado los cambios en las calificaciones.") + QChar(13) + antesDe,
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
        != QMessageBox::Yes)
        return true;
    GuardarNotas();
    return !CambiosSinGuardar;
}

namespace {

void volverA(QComboBox* combo, const QString& texto)
{
    combo->setCurrentIndex(combo->findText(texto));
}

}

// A pick whose rows cannot be read (another workstation holds the file)
// leaves the screen, its typed grades included, as it was.
void Notas::alElegirCurso()
{
    if (!preguntarGuardar(QStringLiteral("¿DESEA GUARDAR ANTES DE CAMBIAR DE CURSO?"))) {
        volverA(Combo1, cursoMostrado);
        return;
    }
    const QString codAnterior = CodCurso;
    try {
        elegirCurso();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        CodCurso = codAnterior;
        Text3->setText(codAnterior);
        volverA(Combo1, cursoMostrado);
        return;
    }
    cursoMostrado = Combo1->currentText();
    eleccionMostrada.clear();
}

// The grids are cleared only once the course's lists have been read.
void Notas::elegirCurso()
{
    Recordset curso(base());
    curso.openQuery(QStringLiteral("select cod from cursos where id = ?"), {Combo1->currentData()});
    if (curso.eof()) {
        MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok, Atencion);
        CargarCursos();
        CambiosSinGuardar = false;
        return;
    }
    CodCurso = curso.field(QStringLiteral("cod")).toText();
    Text3->setText(CodCurso);
    if (Option2->isChecked())
        Selecc->show();
    Promediar->hide();
    switch (ModoNotas) {
    case 1:
    case 2:
        cargarCombo3(ModoNotas);
        break;
    case 3:
        Combo3->hide();
        Lperiodo->show();
        Combo4->show();
        CargarPeriodos();
        break;
    case 4:
        if (ModoCalificador) {
            Combo4->hide();
            Descrip->setText(Combo1->currentText());
            Descrip->show();
            Combo7->show();
            Frame3->show();
            Combo7->setEditText(Elecciones::texto(DocumentoCalificador::HojasInternas));
            btonImprimir->setEnabled(true);
        } else if (ModoBoletin) {
            Descrip->show();
            // A student belongs to the course he was chosen from: another
            // course asks for him again.
            if (Option1->isChecked()) {
                Descrip->setText(Combo1->currentText());
            } else {
                Descrip->clear();
                L2->clear();
            }
            Lperiodo->show();
            Combo4->show();
            CargarPeriodos();
            Label5->hide();
            Descrip2->clear();
            ocultar({Combo5, Combo6, Combo7, Frame3});
        } else {
            avisarSinTipo();
            CargarCursos();
        }
        break;
    default:
        break;
    }
    FormatoGrillaNotas();
    FormatoGrillaBoletin();
    CambiosSinGuardar = false;
}

// Mode 1 lists the course's subjects; mode 2 its active students.
void Notas::cargarCombo3(int modo)
{
    Combo3->show();
    Lmateria->setText(modo == 1 ? QStringLiteral("Asignatura") : QStringLiteral("Alumno/s"));
    Lmateria->show();
    if (modo == 1) {
        cargarAsignaturas(true);
        CheckParcial->show();
        CheckParcial->setChecked(false);
        return;
    }
    Recordset alumnos(base());
    alumnos.openQuery(QStringLiteral("select nomcomp, legajo from alumnos where curso = ? and activo <> 0 "
                                     "order by rowid"),
                      {CodCurso});
    Combo3->clear();
    if (alumnos.eof())
        MsgBox(QStringLiteral("No hay alumnos asignados a este curso. ."), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral(""));
    for (; !alumnos.eof(); alumnos.moveNext())
        Combo3->addItem(alumnos.field(QStringLiteral("nomcomp")).toText(),
                        alumnos.field(QStringLiteral("legajo")).toLong());
    Combo3->setCurrentIndex(-1);
}

bool Notas::cargarAsignaturas(bool avisar)
{
    Recordset asignaciones(base());
    asignaciones.openQuery(QStringLiteral("select asignacion from asignamat where cod = ? and asignacion <> '' "
                                          "order by rowid"),
                    {CodCurso});
    Combo3->clear();
    if (asignaciones.eof() && avisar)
        MsgBox(QStringLiteral("No hay alumnos/materias asignados para este curso."), QMessageBox::Information,
               QMessageBox::Ok, QStringLiteral(""));
    for (; !asignaciones.eof(); asignaciones.moveNext())
        Combo3->addItem(asignaciones.field(QStringLiteral("asignacion")).toText());
    Combo3->setCurrentIndex(-1);
    return Combo3->count() > 0;
}

void Notas::alElegirOrden()
{
    // Asks nothing: the order change drops unsaved grades with the grid. The
    // per-student list keeps its students; the order does not apply to it.
    if (ModoNotas != 2)
        cargarAsignaturas(false);
    FormatoGrillaNotas();
    CambiosSinGuardar = false;
    Promediar->hide();
}

void Notas::alSoloActivos()
{
    FormatoGrillaNotas();
    FormatoGrillaBoletin();
    CargarCursos();
    // The print labels name the course (or a student of it) no longer chosen.
    Descrip->clear();
    L2->clear();
    CambiosSinGuardar = false;
    ocultar({Promediar, Lmateria, Combo3, Lperiodo, Combo4});
}

void Notas::alElegirCombo3()
{
    if (!preguntarGuardar(QStringLiteral("¿DESEA GUARDAR ANTES DE CAMBIAR DE ASIGNATURA?"))) {
        volverA(Combo3, eleccionMostrada);
        return;
    }
    try {
        if (ModoNotas == 2)
            CargarNotasAlumno();
        else
            CargarNotasCurso();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        volverA(Combo3, eleccionMostrada);
        return;
    }
    eleccionMostrada = Combo3->currentText();
}

void Notas::ponerTitulos(QTableWidget* g, const QStringList& titulos)
{
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    anchoParaTitulos(g);
}

void Notas::FormatoGrillaNotas()
{
    editor1->confirmar();
    editor1->preparar();
    MSFlexGrid1->clearContents();
    ponerTitulos(MSFlexGrid1, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Asignat.")} + TitulosTrimestre);
    MSFlexGrid1->setRowCount(1);
    const int anchos[] = {2750, 1200, 750, 750, 750, 750, 750};
    for (int c = 0; c < 7; ++c)
        MSFlexGrid1->setColumnWidth(c, pixeles(this, anchos[c]));
    for (int c = 7; c < 9; ++c)
        MSFlexGrid1->setColumnWidth(c, MSFlexGrid1->horizontalHeader()->defaultSectionSize());
    colorTitulos(MSFlexGrid1, ModoNotas == 2 ? Verde : palette().color(QPalette::Button));
    anchoParaTitulos(MSFlexGrid1);
    for (int c = 0; c < 9; ++c)
        celda(MSFlexGrid1, 0, c, QStringLiteral(""), c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    MSFlexGrid1->setEnabled(false);
}

void Notas::FormatoGrillaBoletin()
{
    editor2->confirmar();
    editor2->preparar();
    MSFlexGrid2->clearContents();
    ponerTitulos(MSFlexGrid2, {QStringLiteral("Alumno/a"), QStringLiteral("Curso"), QStringLiteral("Inas.Final"),
                               QStringLiteral("AusI.Final"), QStringLiteral("Amon.Final"), QStringLiteral("Cond.Final"),
                               QStringLiteral("Previa1"), QStringLiteral("Curso1"), QStringLiteral("Previa2"),
                               QStringLiteral("Curso2")});
    MSFlexGrid2->setRowCount(1);
    const int anchos[] = {2650, 850, 1100, 1100, 1100, 1100, 750, 750, 750, 750};
    for (int c = 0; c < 10; ++c) {
        MSFlexGrid2->setColumnWidth(c, pixeles(this, anchos[c]));
        const Qt::Alignment alineacion = c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
            : c <= 5                            ? Qt::Alignment(Qt::AlignCenter)
                                                : Qt::AlignLeft | Qt::AlignTop;
        celda(MSFlexGrid2, 0, c, QStringLiteral(""), alineacion);
    }
    colorTitulos(MSFlexGrid2, Celeste);
    anchoParaTitulos(MSFlexGrid2);
    MSFlexGrid2->setEnabled(false);
}

void Notas::EditarCelda(int codigo)
{
    editor1->editar(codigo);
}

void Notas::EditarCelda2(int codigo)
{
    editor2->editar(codigo);
}

// Everything is read before the grid changes: a read the database refuses
// leaves the grid and its typed grades as they were.
void Notas::CargarNotasCurso()
{
    const QString elegida = Combo3->currentText();
    Recordset materia(base());
    materia.openQuery(QStringLiteral("select id from materias where materia = ? order by rowid"), {elegida});
    const QString idMateria = materia.eof() ? QString() : QString::number(materia.field(QStringLiteral("id")).toLong());
    const QString codigo = idMateria.isEmpty()
        ? QString()
        : CalifAnual::CrearFilasAnuales(base(), CodCurso, elegida, idMateria, Module1::AnioActivoSistema);
    const bool parcial = CheckParcial->isChecked();
    const QStringList& columnas = parcial ? NotasParcial : NotasTrimestre;
    Recordset notas(base());
    if (!codigo.isNull())
        notas.openQuery(QStringLiteral("select rowid as clave, apellido, nombres, curso, %1 from califanual "
                                       "where curso = ? and codmateria = ?%2")
                            .arg(columnas.join(QStringLiteral(", ")),
                                 CalifAnual::filtroYOrden(SoloActivos->isChecked(), ordenElegido())),
                        {codigo, idMateria});

    CantidadFilas = 0;
    Promediar->show();
    Docente->clear();
    Docente->hide();
    LDocente->hide();
    FormatoGrillaNotas();
    MateriaElegida = elegida;
    if (idMateria.isEmpty()) {
        Promediar->hide();
        MsgBox(QStringLiteral("La asignatura \"%1\" no está en el catálogo de materias.").arg(MateriaElegida),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    IdMateriaElegida = idMateria;
    if (codigo.isNull()) {
        Promediar->hide();
        MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok, Atencion);
        return;
    }
    cargaParcial = parcial;
    CantidadFilas = notas.recordCount();
    notasCargadas.vaciar();
    MSFlexGrid1->setRowCount(CantidadFilas);
    ponerTitulos(MSFlexGrid1, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Curso")}
                                  + (cargaParcial ? TitulosParcial : TitulosTrimestre));
    for (int fila = 0; !notas.eof(); notas.moveNext(), ++fila) {
        celda(MSFlexGrid1, fila, 0,
              notas.field(QStringLiteral("apellido")).toText() + QLatin1Char(' ')
                  + notas.field(QStringLiteral("nombres")).toText(),
              Qt::AlignLeft | Qt::AlignVCenter);
        const qint64 clave = notas.field(QStringLiteral("clave")).toLong();
        MSFlexGrid1->item(fila, 0)->setData(RolClave, clave);
        celda(MSFlexGrid1, fila, 1, notas.field(QStringLiteral("curso")).toText(), Qt::AlignCenter);
        for (int c = 0; c < 7; ++c) {
            const QString valor = c < columnas.size() ? notas.field(columnas.at(c)).toText() : QString();
            celda(MSFlexGrid1, fila, c + 2, valor, Qt::AlignCenter);
            if (c < columnas.size())
                notasCargadas.cargada(clave, columnas.at(c), notas.field(columnas.at(c)).value(), valor);
        }
    }
    MSFlexGrid1->setEnabled(true);
    PrintPlanilla->show();
    CambiosSinGuardar = false;
}

void Notas::CargarNotasAlumno()
{
    Recordset notas(base());
    notas.openQuery(QStringLiteral("select nomcompl, asignatura, %1 from califanual where legajo = ? order by rowid")
                        .arg(NotasTrimestre.join(QStringLiteral(", "))),
                    {Combo3->currentData()});
    MSFlexGrid1->clearContents();
    MSFlexGrid1->setColumnWidth(1, pixeles(this, 2100));
    ponerTitulos(MSFlexGrid1, QStringList{QStringLiteral("Alumno/a"), QStringLiteral("Asignatura")} + TitulosTrimestre);
    // Fourteen rows at least, and one for every subject the student has.
    MSFlexGrid1->setRowCount(qMax(14, notas.recordCount()));
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        const bool hay = !notas.eof();
        celda(MSFlexGrid1, fila, 0, hay ? notas.field(QStringLiteral("nomcompl")).toText() : QString(),
              Qt::AlignLeft | Qt::AlignVCenter);
        celda(MSFlexGrid1, fila, 1, hay ? notas.field(QStringLiteral("asignatura")).toText() : QString(),
              Qt::AlignLeft | Qt::AlignTop);
        for (int c = 0; c < 7; ++c)
            celda(MSFlexGrid1, fila, c + 2, hay ? notas.field(NotasTrimestre.at(c)).toText() : QString(),
                  Qt::AlignCenter);
        if (hay)
            notas.moveNext();
    }
}

void Notas::GuardarNotas()
{
    editor1->confirmar();
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso a modificar"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral(""));
        Combo1->setFocus();
        return;
    }
    // Only a subject loaded in the course view holds rows to write.
    if (!MSFlexGrid1->isEnabled()) {
        MsgBox(QStringLiteral("No hay calificaciones cargadas para guardar."), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        CambiosSinGuardar = false;
        return;
    }
    const QStringList& columnas = cargaParcial ? NotasParcial : NotasTrimestre;
    for (int fila = 0; fila < MSFlexGrid1->rowCount(); ++fila) {
        const qint64 clave = MSFlexGrid1->item(fila, 0)->data(RolClave).toLongLong();
        for (int c = 0; c < columnas.size(); ++c)
            notasCargadas.actual(clave, columnas.at(c), texto(MSFlexGrid1, fila, c + 2));
    }
    Cambios::Resultado r;
    try {
        r = notasCargadas.guardar(base());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    const int perdidas = int(r.borradas.size());
    if (perdidas == 0 && r.conflictos.isEmpty()) {
        MsgBox(QStringLiteral("La Planilla se ha actualizado"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Atencion"));
        CambiosSinGuardar = false;
        return;
    }
    QString aviso = perdidas == 0
        ? QStringLiteral("La Planilla se ha actualizado")
        : QStringLiteral("La Planilla se ha actualizado, salvo %1 alumno/s cuya fila de notas fue borrada "
                         "desde otra terminal.")
              .arg(perdidas);
    if (!r.conflictos.isEmpty())
        aviso += (perdidas == 0 ? QStringLiteral(", salvo") : QStringLiteral("\nTampoco se guardaron"))
            + QStringLiteral(" estas notas, que otra terminal cambió después de que se cargó la planilla:\n")
            + conflictos(r, MSFlexGrid1, columnas);
    MsgBox(aviso, QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atencion"));
    // The grades kept back still differ from what is stored.
    CambiosSinGuardar = !r.conflictos.isEmpty();
}

QString Notas::conflictos(const Cambios::Resultado& r, QTableWidget* grilla, const QStringList& columnas) const
{
    QHash<qint64, QString> alumnos;
    for (int fila = 0; fila < grilla->rowCount(); ++fila)
        alumnos.insert(grilla->item(fila, 0)->data(RolClave).toLongLong(), texto(grilla, fila, 0));
    const QString detalle = Cambios::detalle(
        r.conflictos, [&](const QVariant& clave) { return alumnos.value(clave.toLongLong()); },
        [&](const QString& columna) {
            return grilla->horizontalHeaderItem(int(columnas.indexOf(columna)) + 2)->text();
        });
    return detalle
        + QStringLiteral("\nLos valores de esta terminal siguen en la planilla: si guarda de nuevo, reemplazarán "
                         "a los de la otra.");
}

void Notas::alPromediar()
{
    editor1->confirmar();
    const int filas = qMin(CantidadFilas, MSFlexGrid1->rowCount());
    for (int fila = 0; fila < filas; ++fila)
        ponerTexto(MSFlexGrid1, fila, 5,
                   Promedios::promedio(texto(MSFlexGrid1, fila, 2), texto(MSFlexGrid1, fila, 3),
                                       texto(MSFlexGrid1, fila, 4)));
    CambiosSinGuardar = true;
    if (MsgBox(QStringLiteral("¿Desea pasar las Notas aprobadas a") + QChar(13)
                   + QStringLiteral("CALIFICACIÓN DEFINITIVA?"),
               QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, AtencionPregunta)
        != QMessageBox::Yes)
        return;
    for (int fila = 0; fila < filas; ++fila)
        ponerTexto(MSFlexGrid1, fila, 8,
                   Promedios::definitiva(texto(MSFlexGrid1, fila, 4), texto(MSFlexGrid1, fila, 5),
                                         texto(MSFlexGrid1, fila, 8)));
}

void Notas::alImprimirPlanilla()
{
    editor1->confirmar();
    preguntarGuardar(QStringLiteral("¿DESEA GUARDAR ANTES DE IMPRIMIR?"));
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar un Curso para imprimir"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    if (Combo3->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe Seleccionar una Asignatura para imprimir"), QMessageBox::Information,
               QMessageBox::Ok, Atencion);
        return;
    }
    QStringList encabezado;
    try {
        Recordset curso(base());
        curso.openQuery(QStringLiteral("select cod, nombreseccion from cursos where cod = ? order by rowid"),
                        {CodCurso});
        if (curso.eof()) {
            MsgBox(QStringLiteral("El curso elegido ya no existe."), QMessageBox::Information, QMessageBox::Ok,
                   Atencion);
            return;
        }
        const QString seccion = curso.field(QStringLiteral("nombreseccion")).toText();
        Recordset secciones(base());
        secciones.openQuery(QStringLiteral("select nombreinstitucion from secciones where nombreseccion = ? "
                                           "order by rowid"),
                            {seccion});
        encabezado << Combo1->currentText() << curso.field(QStringLiteral("cod")).toText() << seccion
                   << (secciones.eof() ? QString() : secciones.field(QStringLiteral("nombreinstitucion")).toText())
                   << QStringLiteral("Planilla de Calificaciones") << Combo3->currentText() << Docente->text();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    OpcionesImpresion opciones;
    opciones.boton = PrintPlanilla;
    opciones.deshabilitarBoton = true;
    opciones.relojArena = true;
    MostrarReporte(QStringLiteral("ListaCalific"),
                   [&](Database& db) { llenarPlanilla(db, encabezado); }, opciones);
}

// Dato7 to Dato10 belong to other prints. One line per grid row, then one
// more with its number only, left for a late student.
void Notas::llenarPlanilla(Database& db, const QStringList& encabezado) const
{
    Valores titulo;
    for (int i = 0; i < encabezado.size(); ++i)
        titulo << qMakePair(QStringLiteral("Dato%1").arg(i), QVariant(encabezado.at(i)));
    EscribirReptit(db, titulo);

    db.exec(QStringLiteral("DELETE FROM Replistados"));
    const int filas = MSFlexGrid1->isEnabled() ? MSFlexGrid1->rowCount() : 0;
    for (int fila = 0; fila <= filas; ++fila) {
        Valores linea{{QStringLiteral("Col0"), fila + 1}};
        if (fila < filas) {
            linea << qMakePair(QStringLiteral("Col1"), QVariant(texto(MSFlexGrid1, fila, 0)));
            for (int c = 2; c <= 8; ++c)
                linea << qMakePair(QStringLiteral("Col%1").arg(c + 1), QVariant(texto(MSFlexGrid1, fila, c)));
        }
        Fila::agregar(db, QStringLiteral("Replistados"), linea);
    }
}

void Notas::alGuardar()
{
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un curso"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        Combo1->setFocus();
        return;
    }
    if (ModoNotas == 1)
        GuardarNotas();
    else if (ModoNotas == 3)
        GuardarDatosBoletin();
}

void Notas::alCerrar()
{
    if (preguntarSalir())
        close();
}

// Esc and the window's own close button ask as "Cerrar" does, so no typed
// grade is lost without the question.
void Notas::reject()
{
    if (preguntarSalir())
        Pantalla::reject();
}

// Grades the user asked to save and that could not be saved keep the screen open.
bool Notas::preguntarSalir()
{
    if (!preguntarGuardar(QStringLiteral("¿DESEA GUARDAR ANTES DE SALIR?")))
        return false;
    CambiosSinGuardar = false;
    return true;
}

void Notas::destacar(QPushButton* elegido, QPushButton* otro)
{
    elegido->setStyleSheet(QStringLiteral("font-family: 'Arial Black'; font-size: 12pt;"));
    otro->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 8pt;"));
}

void Notas::alBoletines()
{
    ModoBoletin = true;
    ModoCalificador = false;
    destacar(BtonBoletines, BtonCalificadores);
    ocultar({Combo5, Combo6, Combo7, Frame3, Selecc});
    Frame2->show();
    Option1->setChecked(true);
    Label3->setText(QStringLiteral("Se imprimirá el/los boletines de:"));
    Label3->show();
    ocultar({Label5, Descrip, Descrip2, Combo4, Lperiodo});
    CargarCursos();
}

void Notas::alCalificadores()
{
    btonImprimir->setEnabled(true);
    ModoCalificador = true;
    ModoBoletin = false;
    destacar(BtonCalificadores, BtonBoletines);
    ocultar({Combo5, Combo6, Combo7, Frame3, Selecc, Frame2});
    Label3->setText(QStringLiteral("Se imprimirá el Calificador de:"));
    Label3->show();
    ocultar({Label5, Descrip, Descrip2, Combo4, Lperiodo});
    CargarCursos();
    Option1->setChecked(true);
}

void Notas::avisarSinTipo()
{
    MsgBox(QStringLiteral("Debe seleccionar el Tipo de Documentación a Imprimir: ") + QChar(13)
               + QStringLiteral("BOLETINES o CALIFICADORES"),
           QMessageBox::Information, QMessageBox::Ok, Atencion);
}

void Notas::alImprimir()
{
    if (ModoBoletin)
        enfocar(ImpresionBoletin::imprimir(eleccionImpresion(), btonImprimir));
    else if (ModoCalificador)
        enfocar(ImpresionCalificador::imprimir(eleccionImpresion(), btonImprimir));
    else
        avisarSinTipo();
}

EleccionImpresion Notas::eleccionImpresion() const
{
    EleccionImpresion e;
    e.curso = Combo1->currentText();
    e.codCurso = CodCurso;
    e.periodo = Elecciones::periodo(Combo4->currentText());
    e.tipo = Elecciones::tipo(Combo5->currentText());
    e.modelo = Elecciones::modelo(Combo6->currentText());
    e.porAlumno = Option2->isChecked();
    bool esNumero = false;
    const qint64 legajo = L2->text().toLongLong(&esNumero);
    if (esNumero)
        e.legajo = legajo;
    e.orden = ordenElegido();
    e.soloActivos = SoloActivos->checkState() == Qt::Checked;
    e.cursoEscolar = CursoEscolar->text();
    e.documento = Elecciones::documento(Combo7->currentText());
    return e;
}

OrdenAlumnos Notas::ordenElegido() const
{
    return Elecciones::orden(Combo2->currentText());
}

void Notas::enfocar(FocoImpresion foco)
{
    switch (foco) {
    case FocoImpresion::Curso:
        Combo1->setFocus();
        break;
    case FocoImpresion::Periodo:
        Combo4->setFocus();
        break;
    case FocoImpresion::Tipo:
        Combo5->setFocus();
        break;
    case FocoImpresion::Modelo:
        Combo6->setFocus();
        break;
    case FocoImpresion::Ninguno:
        break;
    }
}

void Notas::alOpcion(bool porAlumno)
{
    if (!porAlumno)
        Selecc->hide();
    Descrip->clear();
    CargarCursos();
    Descrip2->clear();
    ocultar({Lperiodo, Combo4, Label5, Combo5, Combo6, Combo7, Frame3});
}

void Notas::alSelecc()
{
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe  seleccionar el curso del alumno"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    auto* chooser = new BusarAl(CodCurso);
    connect(chooser, &BusarAl::elegido, this, [this](qint64 legajo, const QString& nombre) {
        Descrip->setText(nombre);
        L2->setText(QString::number(legajo));
    });
    Pantallas::mostrarModal(chooser);
    btonImprimir->setEnabled(true);
}
