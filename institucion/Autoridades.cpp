/*
 * Describes the authorities screen to the ListaPanel base. The constructor hands it the screen and
 * table names, the widget names and the message texts. construir then builds the five edit
 * controls, binds them to columns through enlaces and passes both to armar. The list is filled
 * only after construir, so the bound controls exist by then. Name, sex and role are required
 * through their bindings, and validarPropio adds the rule about the two extensions.
 */
#include "institucion/Autoridades.h"

#include "common/pantallas/Controles.h"
#include "common/pantallas/ListaReporte.h"
#include "common/datos/Recordset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

// Caption of the message boxes on this screen, and the first entry of TextosAutoridad.
const QString Titulo = QStringLiteral("Mensaje del Sistema");

const ListaPanel::Textos TextosAutoridad{
    Titulo,
    QStringLiteral("Se ha Agregado el Registro con éxito"),
    QStringLiteral("Se ha Modificado el Registro con éxito"),
    QStringLiteral("No existen secciones para modificar"),
    QStringLiteral("La autoridad elegida ya no existe"),
    QStringLiteral("La autoridad que se está modificando ya no existe; no se ha guardado."),
    {QStringLiteral("No existen Registros para eliminar"), QStringLiteral("Debe seleccionar un registro de la lista"),
     QStringLiteral("¿ESTA SEGURO DE ELIMINAR el REGISTRO?"), QStringLiteral("Atención..."),
     QStringLiteral("El Registro se ha eliminado")},
    QStringLiteral("el registro")};

// Object names for the panel, its id box and its buttons; the three list buttons also carry their
// captions.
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
    // The controls must exist before enlaces() is called, since each binding holds a pointer to
    // one of them.
    QLayout* cajas = construirCajas();
    armar(QStringLiteral("ListAutorid"), enlaces(), cajas);
    lista()->setColumnWidth(0, AnchoFoto);

    // The list view takes all the extra width; the button column beside it keeps its own.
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

QList<Enlace> Autoridades::enlaces()
{
    // Each binding ties a table column to its control, and enLista gives the list column index,
    // header and width. The list therefore shows these five columns in this order. The two
    // extension bindings carry no requerido, so either may be empty on its own.
    return {Enlace(QStringLiteral("nombreyape"), TextNomSecc)
                .requerido(QStringLiteral("Debe colocar un Nombre"))
                .enLista(0, QStringLiteral("Apellido y Nombre"), 200),
            Enlace(QStringLiteral("sexo"), Combo1)
                .requerido(QStringLiteral("Debe colocar el sexo de la Autoridad"))
                .enLista(1, QStringLiteral("Sexo"), 90),
            Enlace(QStringLiteral("cargo"), Combo2)
                .requerido(QStringLiteral("Debe colocar la función que desempeña"))
                .enLista(2, QStringLiteral("Cargo/Función"), 140),
            Enlace(QStringLiteral("extconstancias"), TextModal2)
                .enLista(3, QStringLiteral("Extensión para constancias"), 220),
            Enlace(QStringLiteral("exttitulos"), TextModal3).enLista(4, QStringLiteral("Extensión para Titulos"), 220)};
}

// One of the two extensions is enough.
bool Autoridades::validarPropio()
{
    // The first item is the failing condition: both extension boxes empty. In that case Cumple
    // reports the message under Titulo and the result is false. With either box filled it is true;
    // for example, an empty constancias box with "Título secundario" in the other passes.
    return Controles::Cumple(
        {{TextModal2->text().isEmpty() && TextModal3->text().isEmpty(), TextModal2,
          QStringLiteral("Debe colocar al menos una de las extensiones de constancia o título(certificado)")}},
        Titulo);
}
