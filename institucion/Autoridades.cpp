#include "institucion/Autoridades.h"

#include "common/Controles.h"
#include "common/ListaReporte.h"
#include "common/Recordset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

const QString Titulo = QStringLiteral("Mensaje del Sistema");

enum Campo { Id, Nombre, Sexo, Cargo, ExtConstancias, ExtTitulos };

const ListaPanel::Textos TextosAutoridad{
    Titulo,
    QStringLiteral("Se ha Agregado el Registro con éxito"),
    QStringLiteral("Se ha Modificado el Registro con éxito"),
    QStringLiteral("No existen secciones para modificar"),
    QStringLiteral("La autoridad elegida ya no existe"),
    QStringLiteral("La autoridad que se está modificando ya no existe; no se ha guardado."),
    {QStringLiteral("No existen Registros para eliminar"), QStringLiteral("Debe seleccionar un registro de la lista"),
     QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?"), QStringLiteral("Atención..."),
     QStringLiteral("El Registro se ha eliminado")}};

const ListaPanel::Nombres NombresAutoridad{QStringLiteral("PanelAutoridad"),
                                           QStringLiteral("IdText"),
                                           QStringLiteral("btonCancela"),
                                           QStringLiteral("BtonAgregar"),
                                           {QStringLiteral("BtonNuevaSecc"), QStringLiteral("Nueva")},
                                           {QStringLiteral("BtonModifSecc"), QStringLiteral("Modificar")},
                                           {QStringLiteral("BtonElimSecc"), QStringLiteral("Eliminar")},
                                           QStringLiteral("BtonCerrar")};

// The picture column of this list is almost zero wide.
constexpr int AnchoFoto = 2;

}

Autoridades::Autoridades(QWidget* parent)
    : ListaPanel(QStringLiteral("Autoridades"), QStringLiteral("autoridades"), NombresAutoridad, TextosAutoridad,
                 parent)
{
    setWindowTitle(QStringLiteral("Autoridades de la Institución"));
    construir();
    CargarAutoridades();
}

void Autoridades::construir()
{
    auto* ListAutorid = new ListaReporte(QStringLiteral("ListAutorid"),
                                         {{QStringLiteral("id"), 0},
                                          {QStringLiteral("Apellido y Nombre"), 200},
                                          {QStringLiteral("Sexo"), 90},
                                          {QStringLiteral("Cargo/Función"), 140},
                                          {QStringLiteral("Extensión para constancias"), 220},
                                          {QStringLiteral("Extensión para Titulos"), 220}},
                                         this);
    ListAutorid->setColumnWidth(0, AnchoFoto);
    armar(ListAutorid, {Id, Nombre, Sexo, Cargo, ExtConstancias, ExtTitulos}, {}, construirCajas());

    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(vista(), 1);
    raiz->addWidget(columna());
    resize(960, 420);
}

QLayout* Autoridades::construirCajas()
{
    TextNomSecc = Controles::caja(panel(), QStringLiteral("TextNomSecc"), 50);
    Combo1 = Controles::combo(panel(), QStringLiteral("Combo1"),
                              {QStringLiteral("Femenino"), QStringLiteral("Masculino")});
    Combo2 = Controles::combo(panel(), QStringLiteral("Combo2"),
                              {QStringLiteral("Director"), QStringLiteral("Directora"), QStringLiteral("Vicedirector"),
                               QStringLiteral("Vicedirectora"), QStringLiteral("Secretario"),
                               QStringLiteral("Secretaria"), QStringLiteral("Preceptora"),
                               QStringLiteral("Representante Legal"), QStringLiteral("Preceptor")});
    TextModal2 = Controles::caja(panel(), QStringLiteral("TextModal2"));
    TextModal2->setText(QStringLiteral("Secretaria del Nivel Secundario"));
    TextModal3 = Controles::caja(panel(), QStringLiteral("TextModal3"));

    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Nombre y Apellido"), TextNomSecc);
    formulario->addRow(QStringLiteral("Sexo"), Combo1);
    formulario->addRow(QStringLiteral("Cargo o Función"), Combo2);
    formulario->addRow(QStringLiteral("Extensión para constancias"), TextModal2);
    formulario->addRow(QStringLiteral("Extensión para Títulos"), TextModal3);
    return formulario;
}

void Autoridades::llenarPanel(Recordset& rs)
{
    TextNomSecc->setText(rs.field(Nombre).toText());
    Combo1->setEditText(rs.field(Sexo).toText());
    Combo2->setEditText(rs.field(Cargo).toText());
    TextModal2->setText(rs.field(ExtConstancias).toText());
    TextModal3->setText(rs.field(ExtTitulos).toText());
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

void Autoridades::escribir(Recordset& rs)
{
    rs.setField(Nombre, TextNomSecc->text());
    rs.setField(Sexo, Combo1->currentText());
    rs.setField(Cargo, Combo2->currentText());
    rs.setField(ExtConstancias, TextModal2->text());
    rs.setField(ExtTitulos, TextModal3->text());
}
