#include "institucion/Institucion.h"

#include "common/Fila.h"
#include "common/ListaReporte.h"
#include "common/Module1.h"
#include "common/MsgBox.h"
#include "common/Recordset.h"
#include "institucion/ConfigFechas.h"
#include "institucion/Controles.h"
#include "institucion/Resol.h"
#include "shell/Configuracion.h"
#include "shell/Navegacion.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Tabla = QStringLiteral("secciones");
const QString Atencion = QStringLiteral("Atención");
const QString NoHaySecciones = QStringLiteral("No existen secciones");
const QString SinElegir = QStringLiteral("Debe seleccionar una sección de la lista");

enum Campo { Id, Nombre, Codigo, Modalidad1, Modalidad2, Modalidad3, NombreInstitucion, Terciario = 13 };

// Sub-items of a list row: 1 the id, 2 the name, 4 the tertiary flag.
enum SubItem { SubId = 1, SubNombre = 2, SubTerciario = 4 };

void avisar(const QString& texto, const QString& titulo = QString())
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, titulo);
}

}

Institucion::Institucion(QWidget* parent)
    : Pantalla(QStringLiteral("Institucion"), parent)
{
    setWindowTitle(QStringLiteral("Datos de la Institución"));
    construir();
    cargar();
}

void Institucion::construir()
{
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(construirInstitucion());
    izquierda->addWidget(new QLabel(QStringLiteral("Secciones"), this));

    ListSecciones = new ListaReporte(QStringLiteral("ListSecciones"),
                                     {{QStringLiteral("id"), 0},
                                      {QStringLiteral("Nombre de la Sección"), 200},
                                      {QStringLiteral("Cod."), 50, Qt::AlignHCenter},
                                      {QStringLiteral("Nivel Terciario"), 100, Qt::AlignHCenter},
                                      {QStringLiteral("Modalidad 1 de la Sección"), 160},
                                      {QStringLiteral("Modalidad 2 de la Sección"), 160},
                                      {QStringLiteral("Modalidad 3 de la Sección"), 160}},
                                     this);
    vista_ = new QStackedWidget(this);
    vista_->addWidget(ListSecciones);
    vista_->addWidget(construirPanel());
    izquierda->addWidget(vista_, 1);

    auto* raiz = new QHBoxLayout(this);
    raiz->addLayout(izquierda, 1);
    raiz->addWidget(construirBotones());
    resize(1000, 560);
}

QWidget* Institucion::construirInstitucion()
{
    auto* marco = new QWidget(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);
    const auto agregar = [&](QLineEdit*& caja, const char* nombre, const char* leyenda, int fila, int columna) {
        caja = Controles::caja(marco, QLatin1String(nombre));
        rejilla->addWidget(new QLabel(QString::fromUtf8(leyenda), marco), fila, columna);
        rejilla->addWidget(caja, fila, columna + 1);
    };
    agregar(TextNomInstit, "TextNomInstit", "Nombre de la Institucion:", 0, 0);
    agregar(TextDomicilio, "TextDomicilio", "Domicilio y N°", 1, 0);
    agregar(TextLocalidad, "TextLocalidad", "Localidad", 1, 2);
    agregar(TextTelef, "TextTelef", "Teléfono", 2, 0);
    agregar(TextOtroTel, "TextOtroTel", "OtroTeléfono", 2, 2);
    agregar(TextCorreoE, "TextCorreoE", "E - Mail", 3, 0);
    return marco;
}

QWidget* Institucion::construirPanel()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("PanelSeccion"));
    auto* formulario = new QFormLayout;
    TextNomSecc = Controles::caja(panel_, QStringLiteral("TextNomSecc"));
    TextCodSecc = Controles::caja(panel_, QStringLiteral("TextCodSecc"), 1);
    TextModalidad1 = Controles::caja(panel_, QStringLiteral("TextModalidad1"));
    TextModal2 = Controles::caja(panel_, QStringLiteral("TextModal2"));
    TextModal3 = Controles::caja(panel_, QStringLiteral("TextModal3"));
    Check1 = new QCheckBox(QStringLiteral("Marcado=Verdadero"), panel_);
    Check1->setObjectName(QStringLiteral("Check1"));
    formulario->addRow(QStringLiteral("Nombre de la Sección:"), TextNomSecc);
    formulario->addRow(QStringLiteral("Código de la Sección:"), TextCodSecc);
    formulario->addRow(QStringLiteral("Modalidad 1 de la Sec.:"), TextModalidad1);
    formulario->addRow(QStringLiteral("Modalidad 2 de la Sec.:"), TextModal2);
    formulario->addRow(QStringLiteral("Modalidad 3 de la Sec.:"), TextModal3);
    formulario->addRow(QStringLiteral("¿Es Nivel Terciario?"), Check1);

    Tid = Controles::caja(panel_, QStringLiteral("Tid"));
    Tid->hide();

    btonCancela = Controles::boton(panel_, QStringLiteral("btonCancela"), QStringLiteral("Cancelar"));
    BtonAgrega = Controles::boton(panel_, QStringLiteral("BtonAgrega"), QStringLiteral("Agregar"));
    connect(btonCancela, &QPushButton::clicked, this, &Institucion::cancelar);
    connect(BtonAgrega, &QPushButton::clicked, this, &Institucion::guardar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btonCancela);
    botones->addWidget(BtonAgrega);

    auto* columna = new QVBoxLayout(panel_);
    columna->addLayout(formulario);
    columna->addLayout(botones);
    columna->addStretch();
    return panel_;
}

QWidget* Institucion::construirBotones()
{
    auto* marco = new QWidget(this);
    auto* columna = new QVBoxLayout(marco);
    const auto agregar = [&](const char* nombre, const char* leyenda, void (Institucion::*accion)()) {
        QPushButton* b = Controles::boton(marco, QLatin1String(nombre), QString::fromUtf8(leyenda));
        connect(b, &QPushButton::clicked, this, accion);
        columna->addWidget(b);
        return b;
    };
    BtonNuevaSecc = agregar("BtonNuevaSecc", "Nueva", &Institucion::nueva);
    BtonModifSecc = agregar("BtonModifSecc", "Modificar", &Institucion::modificar);
    BtonElimSecc = agregar("BtonElimSecc", "Eliminar", &Institucion::eliminar);
    Resolu = agregar("Resolu", "Carrera Resol.N°", &Institucion::resolucion);
    Periodos = agregar("Periodos", "Períodos de la Sección", &Institucion::periodos);
    columna->addStretch();
    columna->addWidget(Controles::botonCerrar(marco, QStringLiteral("BtonCerrar"), &BtonCerrar), 0, Qt::AlignHCenter);
    connect(BtonCerrar, &QToolButton::clicked, this, &Institucion::cerrar);
    return marco;
}

void Institucion::cargar()
{
    try {
        Recordset licencia(Module1::BaseDatos);
        licencia.openTable(QStringLiteral("Licencia"));
        if (!licencia.eof())
            TextNomInstit->setText(licencia.field(0).toText());
    } catch (const DbError&) {
        // Without the institution record the name box simply starts empty.
    }
    CargarSecciones();
}

void Institucion::CargarSecciones()
{
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(Tabla);
        ListSecciones->llenar(rs, {Id, Nombre, Codigo, Terciario, Modalidad1, Modalidad2, Modalidad3}, {Terciario});
    } catch (const DbError& e) {
        Fila::mostrarError(e);
    }
}

void Institucion::mostrarLista()
{
    vista_->setCurrentWidget(ListSecciones);
    for (QPushButton* b : {BtonModifSecc, BtonElimSecc, BtonNuevaSecc})
        b->setEnabled(true);
}

void Institucion::mostrarPanel()
{
    vista_->setCurrentWidget(panel_);
}

void Institucion::nueva()
{
    for (QLineEdit* caja : {TextNomSecc, TextCodSecc, TextModalidad1, TextModal2, TextModal3})
        caja->clear();
    Check1->setChecked(false);
    mostrarPanel();
    BtonModifSecc->setEnabled(false);
    BtonElimSecc->setEnabled(false);
    BtonAgrega->setText(QStringLiteral("Agregar"));
    TextNomSecc->setFocus();
    modo_ = Modo::Agregando;
}

void Institucion::modificar()
{
    QTreeWidgetItem* fila = ListSecciones->elegida(QStringLiteral("No existen secciones para modificar"), SinElegir);
    if (!fila)
        return;
    try {
        if (!llenarPanel(fila->text(SubId).toInt())) {
            avisar(QStringLiteral("La sección elegida ya no existe"), Atencion);
            CargarSecciones();
            return;
        }
    } catch (const DbError& e) {
        Fila::mostrarError(e);
        return;
    }
    mostrarPanel();
    modo_ = Modo::Modificando;
    BtonAgrega->setText(QStringLiteral("Modificar"));
}

bool Institucion::llenarPanel(int id)
{
    Recordset rs(Module1::BaseDatos);
    if (!Fila::abrir(rs, Tabla, id))
        return false;
    Tid->setText(rs.field(Id).toText());
    TextNomSecc->setText(rs.field(Nombre).toText());
    TextCodSecc->setText(rs.field(Codigo).toText());
    TextModalidad1->setText(rs.field(Modalidad1).toText());
    TextModal2->setText(rs.field(Modalidad2).toText());
    TextModal3->setText(rs.field(Modalidad3).toText());
    Check1->setChecked(rs.field(Terciario).toBool());
    return true;
}

void Institucion::cancelar()
{
    mostrarLista();
}

bool Institucion::validar()
{
    return Controles::Cumple(
        {{TextNomSecc->text().isEmpty(), TextNomSecc, QStringLiteral("Debe colocar un nombre de sección")},
         {TextCodSecc->text().isEmpty(), TextCodSecc,
          QStringLiteral("Debe colocar un código(Letra May.) que identifique la sección")}},
        Atencion);
}

void Institucion::guardar()
{
    if (!validar())
        return;
    std::optional<int> id;
    if (modo_ == Modo::Modificando)
        id = Tid->text().toInt();
    try {
        const bool guardada = Fila::guardar(Module1::BaseDatos, Tabla, id, [this](Recordset& rs) {
            rs.setField(Nombre, TextNomSecc->text());
            rs.setField(Codigo, TextCodSecc->text());
            rs.setField(Modalidad1, TextModalidad1->text());
            rs.setField(Modalidad2, TextModal2->text());
            rs.setField(Modalidad3, TextModal3->text());
            rs.setField(NombreInstitucion, TextNomInstit->text());
            rs.setField(Terciario, Check1->isChecked());
        });
        if (!guardada) {
            avisar(QStringLiteral("La sección que se está modificando ya no existe; no se ha guardado."), Atencion);
            return;
        }
    } catch (const DbError& e) {
        if (!e.isDuplicateKey()) {
            Fila::mostrarError(e);
            return;
        }
        avisar(QStringLiteral("Codigo asignado a otra sección. Modifique el codigo."),
               QStringLiteral("CODIGO DE SECCIÓN DUPLICADO"));
        TextCodSecc->setFocus();
        return;
    }
    avisar(modo_ == Modo::Agregando ? QStringLiteral("Se ha agregado una nueva sección con éxito")
                                    : QStringLiteral("Se ha modificado la sección con éxito"),
           Atencion);
    modo_ = Modo::Agregando;
    CargarSecciones();
    mostrarLista();
}

void Institucion::eliminar()
{
    Fila::borrarElegida(ListSecciones, Module1::BaseDatos, Tabla,
                        {QStringLiteral("No existen secciones para eliminar"), SinElegir,
                         QStringLiteral("¿ESTA SEGURO DE ELIMINAR LA SECCIÓN?"), QStringLiteral("Atención..."),
                         QStringLiteral("La sección se ha eliminado")});
}

void Institucion::periodos()
{
    if (QTreeWidgetItem* fila = ListSecciones->elegida(NoHaySecciones, SinElegir))
        Pantallas::mostrarModal(new ConfigFechas(fila->text(SubId).toInt()));
}

void Institucion::resolucion()
{
    QTreeWidgetItem* fila = ListSecciones->elegida(NoHaySecciones, SinElegir);
    if (!fila)
        return;
    if (fila->text(SubTerciario) == QLatin1String("Verdadero"))
        Pantallas::mostrarModal(new Resol(fila->text(SubNombre)));
    else
        MsgBox(QStringLiteral("No es una Seccion de Superior, Modifique la opcion Nivel Terciario o Superior"));
}

// Only the close button leads back to the configuration menu; the title bar
// leaves the user at the main menu.
void Institucion::cerrar()
{
    Navegacion::cerrarYDespues(this, AbrirConfiguracion);
}
