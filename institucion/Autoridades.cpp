#include "institucion/Autoridades.h"

#include "common/Fila.h"
#include "common/ListaReporte.h"
#include "common/Module1.h"
#include "common/MsgBox.h"
#include "common/Recordset.h"
#include "institucion/Controles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Tabla = QStringLiteral("autoridades");
const QString Titulo = QStringLiteral("Mensaje del Sistema");
const QString SinElegir = QStringLiteral("Debe seleccionar un registro de la lista");

enum Campo { Id, Nombre, Sexo, Cargo, ExtConstancias, ExtTitulos };

void avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, Titulo);
}

QComboBox* combo(QWidget* padre, const QString& nombre, const QStringList& lista)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(lista);
    c->setCurrentIndex(-1);
    return c;
}

}

Autoridades::Autoridades(QWidget* parent)
    : Pantalla(QStringLiteral("Autoridades"), parent)
{
    setWindowTitle(QStringLiteral("Autoridades de la Institución"));
    construir();
    CargarAutoridades();
}

void Autoridades::construir()
{
    ListAutorid = new ListaReporte(QStringLiteral("ListAutorid"),
                                   {{QStringLiteral("id"), 0},
                                    {QStringLiteral("Apellido y Nombre"), 200},
                                    {QStringLiteral("Sexo"), 90},
                                    {QStringLiteral("Cargo/Función"), 140},
                                    {QStringLiteral("Extensión para constancias"), 220},
                                    {QStringLiteral("Extensión para Titulos"), 220}},
                                   this);
    vista_ = new QStackedWidget(this);
    vista_->addWidget(ListAutorid);
    vista_->addWidget(construirPanel());

    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(vista_, 1);
    raiz->addWidget(construirBotones());
    resize(960, 420);
}

QWidget* Autoridades::construirPanel()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("PanelAutoridad"));
    TextNomSecc = Controles::caja(panel_, QStringLiteral("TextNomSecc"), 50);
    Combo1 = combo(panel_, QStringLiteral("Combo1"), {QStringLiteral("Femenino"), QStringLiteral("Masculino")});
    Combo2 = combo(panel_, QStringLiteral("Combo2"),
                   {QStringLiteral("Director"), QStringLiteral("Directora"), QStringLiteral("Vicedirector"),
                    QStringLiteral("Vicedirectora"), QStringLiteral("Secretario"), QStringLiteral("Secretaria"),
                    QStringLiteral("Preceptora"), QStringLiteral("Representante Legal"),
                    QStringLiteral("Preceptor")});
    TextModal2 = Controles::caja(panel_, QStringLiteral("TextModal2"));
    TextModal2->setText(QStringLiteral("Secretaria del Nivel Secundario"));
    TextModal3 = Controles::caja(panel_, QStringLiteral("TextModal3"));
    IdText = Controles::caja(panel_, QStringLiteral("IdText"));
    IdText->hide();

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Nombre y Apellido"), TextNomSecc);
    formulario->addRow(QStringLiteral("Sexo"), Combo1);
    formulario->addRow(QStringLiteral("Cargo o Función"), Combo2);
    formulario->addRow(QStringLiteral("Extensión para constancias"), TextModal2);
    formulario->addRow(QStringLiteral("Extensión para Títulos"), TextModal3);

    btonCancela = Controles::boton(panel_, QStringLiteral("btonCancela"), QStringLiteral("Cancelar"));
    BtonAgregar = Controles::boton(panel_, QStringLiteral("BtonAgregar"), QStringLiteral("Agregar"));
    connect(btonCancela, &QPushButton::clicked, this, &Autoridades::cancelar);
    connect(BtonAgregar, &QPushButton::clicked, this, &Autoridades::guardar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btonCancela);
    botones->addWidget(BtonAgregar);

    auto* columna = new QVBoxLayout(panel_);
    columna->addLayout(formulario);
    columna->addLayout(botones);
    columna->addStretch();
    return panel_;
}

QWidget* Autoridades::construirBotones()
{
    auto* marco = new QWidget(this);
    auto* columna = new QVBoxLayout(marco);
    const auto agregar = [&](const char* nombre, const char* leyenda, void (Autoridades::*accion)()) {
        QPushButton* b = Controles::boton(marco, QLatin1String(nombre), QLatin1String(leyenda));
        connect(b, &QPushButton::clicked, this, accion);
        columna->addWidget(b);
        return b;
    };
    BtonNuevaSecc = agregar("BtonNuevaSecc", "Nueva", &Autoridades::nueva);
    BtonModifSecc = agregar("BtonModifSecc", "Modificar", &Autoridades::modificar);
    BtonElimSecc = agregar("BtonElimSecc", "Eliminar", &Autoridades::eliminar);
    columna->addStretch();
    columna->addWidget(Controles::botonCerrar(marco, QStringLiteral("BtonCerrar"), &BtonCerrar), 0, Qt::AlignHCenter);
    connect(BtonCerrar, &QToolButton::clicked, this, &QWidget::close);
    return marco;
}

void Autoridades::CargarAutoridades()
{
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openTable(Tabla);
        ListAutorid->llenar(rs, {Id, Nombre, Sexo, Cargo, ExtConstancias, ExtTitulos});
    } catch (const DbError& e) {
        Fila::mostrarError(e);
    }
}

void Autoridades::mostrarLista()
{
    vista_->setCurrentWidget(ListAutorid);
}

void Autoridades::mostrarPanel()
{
    vista_->setCurrentWidget(panel_);
}

void Autoridades::nueva()
{
    mostrarPanel();
    modo_ = Modo::Agregando;
}

void Autoridades::modificar()
{
    QTreeWidgetItem* fila = ListAutorid->elegida(QStringLiteral("No existen secciones para modificar"), SinElegir);
    if (!fila)
        return;
    try {
        if (!llenarPanel(fila->text(1).toInt())) {
            avisar(QStringLiteral("La autoridad elegida ya no existe"));
            CargarAutoridades();
            return;
        }
    } catch (const DbError& e) {
        Fila::mostrarError(e);
        return;
    }
    mostrarPanel();
    modo_ = Modo::Modificando;
    BtonAgregar->setText(QStringLiteral("Modificar"));
}

bool Autoridades::llenarPanel(int id)
{
    Recordset rs(Module1::BaseDatos);
    if (!Fila::abrir(rs, Tabla, id))
        return false;
    IdText->setText(rs.field(Id).toText());
    TextNomSecc->setText(rs.field(Nombre).toText());
    Combo1->setEditText(rs.field(Sexo).toText());
    Combo2->setEditText(rs.field(Cargo).toText());
    TextModal2->setText(rs.field(ExtConstancias).toText());
    TextModal3->setText(rs.field(ExtTitulos).toText());
    return true;
}

void Autoridades::cancelar()
{
    mostrarLista();
}

bool Autoridades::validar()
{
    return Controles::Cumple(
        {{TextNomSecc->text().isEmpty(), TextNomSecc, QStringLiteral("Debe colocar un Nombre")},
         {Combo1->currentText().isEmpty(), Combo1, QStringLiteral("Debe colocar el sexo de la Autoridad")},
         {Combo2->currentText().isEmpty(), Combo2, QStringLiteral("Debe colocar la función que desempeña")},
         {TextModal2->text().isEmpty() && TextModal3->text().isEmpty(), TextModal2,
          QStringLiteral("Debe colocar al menos una de las extensiones de constancia o título(certificado)")}},
        Titulo);
}

void Autoridades::guardar()
{
    if (!validar())
        return;
    std::optional<int> id;
    if (modo_ == Modo::Modificando)
        id = IdText->text().toInt();
    try {
        const bool guardada = Fila::guardar(Module1::BaseDatos, Tabla, id, [this](Recordset& rs) {
            rs.setField(Nombre, TextNomSecc->text());
            rs.setField(Sexo, Combo1->currentText());
            rs.setField(Cargo, Combo2->currentText());
            rs.setField(ExtConstancias, TextModal2->text());
            rs.setField(ExtTitulos, TextModal3->text());
        });
        if (!guardada) {
            avisar(QStringLiteral("La autoridad que se está modificando ya no existe; no se ha guardado."));
            return;
        }
    } catch (const DbError& e) {
        Fila::mostrarError(e);
        return;
    }
    avisar(modo_ == Modo::Agregando ? QStringLiteral("Se ha Agregado el Registro con éxito")
                                    : QStringLiteral("Se ha Modificado el Registro con éxito"));
    CargarAutoridades();
    mostrarLista();
}

void Autoridades::eliminar()
{
    Fila::borrarElegida(ListAutorid, Module1::BaseDatos, Tabla,
                        {QStringLiteral("No existen Registros para eliminar"), SinElegir,
                         QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?"), QStringLiteral("Atención..."),
                         QStringLiteral("El Registro se ha eliminado")});
}
