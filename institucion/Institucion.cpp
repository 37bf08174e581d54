/*
 * Builds the "Datos de la Institución" window: the institution's own record in boxes at the top,
 * and a ListaPanel over the secciones table. The panel base supplies the list, the edit panel and
 * its buttons, driven by the Enlace list and the name and text tables here. This class fills the
 * panel, adds the resolution and period buttons, and overrides nueva, valoresPropios, rechazado
 * and trasGuardar. The top boxes load once from FichaInstitucion::leer, and guardarFicha writes
 * them against that read record.
 */
#include "institucion/Institucion.h"

#include "common/Avisos.h"
#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Navegacion.h"
#include "institucion/ConfigFechas.h"
#include "institucion/Resol.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString NoHaySecciones = QStringLiteral("No existen secciones");
const QString SinElegir = QStringLiteral("Debe seleccionar una sección de la lista");

// Messages handed to ListaPanel in the order of its Textos fields; the inner list holds the texts
// used when deleting.
const ListaPanel::Textos TextosSeccion{
    Atencion,
    QStringLiteral("Se ha agregado una nueva sección con éxito"),
    QStringLiteral("Se ha modificado la sección con éxito"),
    QStringLiteral("No existen secciones para modificar"),
    QStringLiteral("La sección elegida ya no existe"),
    QStringLiteral("La sección que se está modificando ya no existe; no se ha guardado."),
    {QStringLiteral("No existen secciones para eliminar"), SinElegir,
     QStringLiteral("¿ESTA SEGURO DE ELIMINAR LA SECCIÓN?"), QStringLiteral("Atención..."),
     QStringLiteral("La sección se ha eliminado")},
    QStringLiteral("la sección")};

// Object names and captions the panel gives its controls.
const ListaPanel::Nombres NombresSeccion{QStringLiteral("PanelSeccion"),
                                  QStringLiteral("Tid"),
                                  QStringLiteral("btonCancela"),
                                  QStringLiteral("BtonAgrega"),
                                  {QStringLiteral("BtonNuevaSecc"), QStringLiteral("Nueva")},
                                  {QStringLiteral("BtonModifSecc"), QStringLiteral("Modificar")},
                                  {QStringLiteral("BtonElimSecc"), QStringLiteral("Eliminar")},
                                  QStringLiteral("BtonCerrar")};

}

Institucion::Institucion(QWidget* parent)
    : ListaPanel(QStringLiteral("Institucion"), QStringLiteral("secciones"), NombresSeccion, TextosSeccion, parent)
{
    setWindowTitle(QStringLiteral("Datos de la Institución"));
    // Opened from the configuration menu, which closed first: every way out
    // leads back to it.
    Navegacion::alSalir(this, Navegacion::abrirConfiguracion);
    construir();
    // The record loads before the sections, so its boxes are already filled when the list first
    // shows.
    cargarFicha();
    CargarSecciones();
}

void Institucion::construir()
{
    QLayout* cajas = construirCajas();
    // The two extra buttons act on the section chosen in the list, through resolucion and
    // periodos.
    armar(QStringLiteral("ListSecciones"), enlaces(), cajas,
          {{QStringLiteral("Resolu"), QStringLiteral("Carrera Resol.N°"), [this] { resolucion(); }},
           {QStringLiteral("Periodos"), QStringLiteral("Períodos de la Sección"), [this] { periodos(); }}});

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(construirInstitucion());
    izquierda->addWidget(new QLabel(QStringLiteral("Secciones"), this));
    izquierda->addWidget(vista(), 1);
    auto* raiz = new QHBoxLayout(this);
    raiz->addLayout(izquierda, 1);
    raiz->addWidget(columna());
    resize(1000, 560);
    // Tab order among the top boxes, in reading order.
    ordenarTab({TextNomInstit, TextDomicilio, TextLocalidad, TextTelef, TextOtroTel, TextCorreoE});
}

QWidget* Institucion::construirInstitucion()
{
    auto* marco = new QWidget(this);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(0, 0, 0, 0);
    // Each label goes at the given column with its box just right of it, so a grid row holds up to
    // two pairs, in columns 0–1 and 2–3.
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

QLayout* Institucion::construirCajas()
{
    TextNomSecc = Controles::caja(panel(), QStringLiteral("TextNomSecc"));
    TextCodSecc = Controles::caja(panel(), QStringLiteral("TextCodSecc"), 1);
    TextModalidad1 = Controles::caja(panel(), QStringLiteral("TextModalidad1"));
    TextModal2 = Controles::caja(panel(), QStringLiteral("TextModal2"));
    TextModal3 = Controles::caja(panel(), QStringLiteral("TextModal3"));
    Check1 = new QCheckBox(QStringLiteral("Marcado=Verdadero"), panel());
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Nombre de la Sección:"), TextNomSecc);
    formulario->addRow(QStringLiteral("Código de la Sección:"), TextCodSecc);
    formulario->addRow(QStringLiteral("Modalidad 1 de la Sec.:"), TextModalidad1);
    formulario->addRow(QStringLiteral("Modalidad 2 de la Sec.:"), TextModal2);
    formulario->addRow(QStringLiteral("Modalidad 3 de la Sec.:"), TextModal3);
    formulario->addRow(QStringLiteral("¿Es Nivel Terciario?"), Check1);
    return formulario;
}

// The dates are the trimester screen's: a save here leaves them as they are.
QList<Enlace> Institucion::enlaces()
{
    // The list's column order comes from enLista's first argument and differs from the form's:
    // name, code, tertiary level, then the three modalities. Name and code are required and
    // refused with the given messages.
    return {Enlace(QStringLiteral("nombreseccion"), TextNomSecc)
                .requerido(QStringLiteral("Debe colocar un nombre de sección"))
                .enLista(0, QStringLiteral("Nombre de la Sección"), 200),
            Enlace(QStringLiteral("codseccion"), TextCodSecc)
                .requerido(QStringLiteral("Debe colocar un código(Letra May.) que identifique la sección"))
                .enLista(1, QStringLiteral("Cod."), 50, Qt::AlignHCenter),
            Enlace(QStringLiteral("modalidad1"), TextModalidad1)
                .enLista(3, QStringLiteral("Modalidad 1 de la Sección"), 160),
            Enlace(QStringLiteral("modalidad2"), TextModal2).enLista(4, QStringLiteral("Modalidad 2 de la Sección"), 160),
            Enlace(QStringLiteral("modalidad3"), TextModal3).enLista(5, QStringLiteral("Modalidad 3 de la Sección"), 160),
            Enlace(QStringLiteral("terciario"), Check1)
                .enLista(2, QStringLiteral("Nivel Terciario"), 100, Qt::AlignHCenter)};
}

// No sample school is shipped: the boxes start with the institution's
// record, empty on a new installation.
void Institucion::cargarFicha()
{
    // Keeps the record as read; guardarFicha compares the boxes with it.
    fichaCargada_ = FichaInstitucion::leer();
    TextNomInstit->setText(fichaCargada_.nombre);
    TextDomicilio->setText(fichaCargada_.domicilio);
    TextLocalidad->setText(fichaCargada_.localidad);
    TextTelef->setText(fichaCargada_.telefono);
    TextOtroTel->setText(fichaCargada_.otroTelefono);
    TextCorreoE->setText(fichaCargada_.correo);
}

FichaInstitucion Institucion::fichaEnPantalla() const
{
    // The six texts fill FichaInstitucion's fields in their declared order, so a field reordered
    // there would land in the wrong box.
    return {TextNomInstit->text(), TextDomicilio->text(), TextLocalidad->text(),
            TextTelef->text(),     TextOtroTel->text(),   TextCorreoE->text()};
}

// The institution's boxes are saved when the screen is left, by its button,
// Esc or the title bar, once the section's question let it go; a refused save
// keeps the screen open with what was typed.
bool Institucion::guardarFicha()
{
    const FichaInstitucion ficha = fichaEnPantalla();
    // Unchanged boxes write nothing and let the screen close.
    if (ficha == fichaCargada_)
        return true;
    // Taken first, because a successful guardar replaces fichaCargada_'s fields with the ones
    // typed.
    const QString nombreAntes = fichaCargada_.nombre;
    QString rechazo;
    try {
        rechazo = fichaCargada_.guardar(ficha);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        // A database error also keeps the screen open.
        return false;
    }
    if (!rechazo.isEmpty()) {
        // guardar's refusal text is shown as is; nothing was written.
        MsgBox(rechazo, QMessageBox::Information, QMessageBox::Ok, Atencion);
        return false;
    }
    // A name another PC stored was told when this one began writing.
    if (ficha.nombre != nombreAntes)
        emit Avisos::instancia().institucionCambiada(ficha.nombre);
    return true;
}

void Institucion::nueva()
{
    // Only the section boxes are cleared; the institution's boxes keep their text.
    for (QLineEdit* caja : {TextNomSecc, TextCodSecc, TextModalidad1, TextModal2, TextModal3})
        caja->clear();
    Check1->setChecked(false);
    ListaPanel::nueva();
    // A new section has no row to modify or delete yet, and the save button reads "Agregar".
    botonModificar()->setEnabled(false);
    botonEliminar()->setEnabled(false);
    botonGuardar()->setText(QStringLiteral("Agregar"));
}

void Institucion::valoresPropios(Valores& valores)
{
    // The section's values carry the institution name as the box shows it now, whether saved or
    // not.
    valores << qMakePair(QStringLiteral("nombreinstitucion"), QVariant(TextNomInstit->text()));
}

// A code already taken: the panel stays with its values so the user can change it.
bool Institucion::rechazado(const DbError& error)
{
    // Any other error returns false and is not handled here.
    if (!error.isDuplicateKey())
        return false;
    MsgBox(QStringLiteral("Codigo asignado a otra sección. Modifique el codigo."), QMessageBox::Information,
           QMessageBox::Ok, QStringLiteral("CODIGO DE SECCIÓN DUPLICADO"));
    TextCodSecc->setFocus();
    return true;
}

void Institucion::trasGuardar()
{
    // Once a save is done the panel goes back to adding mode.
    fijarModo(Modo::Agregando);
}

void Institucion::periodos()
{
    if (QTreeWidgetItem* fila = lista()->elegida(NoHaySecciones, SinElegir))
        Pantallas::mostrarModal(new ConfigFechas(ListaReporte::id(fila)));
}

void Institucion::resolucion()
{
    QTreeWidgetItem* fila = lista()->elegida(NoHaySecciones, SinElegir);
    if (!fila)
        return;
    // Only a section marked tertiary opens the resolution screen, with its name; any other gets a
    // message instead.
    if (lista()->valor(fila, QStringLiteral("terciario")).toBool())
        Pantallas::mostrarModal(new Resol(lista()->valor(fila, QStringLiteral("nombreseccion")).toString()));
    else
        MsgBox(QStringLiteral("No es una Seccion de Superior, Modifique la opcion Nivel Terciario o Superior"));
}
