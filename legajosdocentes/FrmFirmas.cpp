/*
 * Runs the signature-book screen: a bar that picks, creates, renames and deletes books kept as
 * rows of the firmas table grouped by LF, beside the book's roster, leaves and sheet. The
 * constructor builds the widgets, wires each bar button through Guardia and conAviso, then loads
 * the books, roster and leaves for the book shown. Every bar action first closes the line and
 * leave editors. Creating and renaming run inside edicionLibro_, and ModoRenombrar decides which
 * of the two Guardar performs. After a save or delete, ActualizarTrasGuardar reloads the book list
 * and the lists that belong to the book.
 */
#include "legajosdocentes/FrmFirmas.h"

#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaDeFila.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/EdicionEnPanel.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"
#include "legajosdocentes/Firmas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Firmas;

namespace {

// Shown when a rename finds no row for the number, and also passed to guardarORechazar as its
// message for a missing book.
const QString LibroInexistente =
    QStringLiteral("Libro Inexistente. Por favor cancele y elija un libro válido para  modificar.");

}

FrmFirmas::FrmFirmas(QWidget* parent)
    : Pantalla(QStringLiteral("FrmFirmas"), parent)
{
    setWindowTitle(QStringLiteral("Libro de Firmas"));
    construir();
    conectarLibros();
    RegistrarBotonesDeImpresion(this, {VistaDe, VistaIz});
    // The sheet and week are set before the books load, since CargarLibros may start a new-book
    // edit when the table holds no books.
    ReiniciarPlanilla();
    CalcularSemana();
    CargarLibros();
    // Saving starts out as creating, not renaming, which matches CargarLibros' empty-table case
    // where the first book must be created.
    ModoRenombrar = false;
    CargarNomina();
    CargarLicencias();
    OcultarVistasPrevias();
}

void FrmFirmas::construir()
{
    // Books go top-left with the roster beneath them, the sheet spans both rows on the right, and
    // the close button sits under the sheet; column 0 and row 1 take the spare space.
    auto* raiz = new QGridLayout(this);
    raiz->addWidget(construirLibros(), 0, 0);
    raiz->addWidget(construirNomina(), 1, 0);
    raiz->addWidget(construirPlanilla(), 0, 1, 2, 1);
    QToolButton* cerrar = nullptr;
    raiz->addWidget(Controles::botonCerrar(this, QStringLiteral("Command2"), &cerrar), 2, 1, Qt::AlignRight);
    raiz->setColumnStretch(0, 1);
    raiz->setRowStretch(1, 1);
    // Closing is routed through Guardia, as the bar's actions are.
    Guardia::alCerrar(cerrar, this);
    resize(1180, 720);
}

QWidget* FrmFirmas::construirLibros()
{
    auto* libros = new QGroupBox(this);
    libros->setObjectName(QStringLiteral("Libros"));
    Combo1 = Controles::combo(libros, QStringLiteral("Combo1"), {});
    Combo1->setMinimumWidth(80);
    Text1 = Controles::caja(libros, QStringLiteral("Text1"), 50);
    CmdNuevoL = Controles::boton(libros, QStringLiteral("CmdNuevoL"), QStringLiteral("Nuevo Libro"));
    CmdModifL = Controles::boton(libros, QStringLiteral("CmdModifL"), QStringLiteral("Modif. Nombre"));
    CmdGuardarL = Controles::boton(libros, QStringLiteral("CmdGuardarL"), QStringLiteral("Guardar Libro"));
    CmdCancelarL = Controles::boton(libros, QStringLiteral("CmdCancelarL"), QStringLiteral("Cancelar"));
    ElimLibro = Controles::boton(libros, QStringLiteral("ElimLibro"), QStringLiteral("Eliminar Libro"));
    // edicionLibro_ ties the name edit to Guardar and Cancelar; conectarLibros gives it the
    // controls that replace that edit.
    edicionLibro_ = new EdicionEnPanel(libros, CmdGuardarL, CmdCancelarL, QStringLiteral("el libro de firmas"));

    auto* rejilla = new QGridLayout(libros);
    rejilla->addWidget(new QLabel(LeyendaLibro, libros), 0, 0);
    rejilla->addWidget(Combo1, 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Nombre del Libro (Generalmente la Sección):"), libros), 0, 1);
    rejilla->addWidget(Text1, 1, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CmdNuevoL, CmdModifL, CmdGuardarL, CmdCancelarL, ElimLibro})
        botones->addWidget(b);
    botones->addStretch(1);
    rejilla->addLayout(botones, 2, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);

    return libros;
}

// Every book-bar action closes the line editor and the leave panel
// (cerrarEditores), so it asks about them first (Guardia); "Nuevo Libro" and
// another book chosen replace the book's own edit too, and the roster's
// buttons, which write the book's lines under the name it has stored, ask
// about a name typed and not saved before they go on.
void FrmFirmas::conectarLibros()
{
    edicionLibro_->fijarReemplazos(
        {Combo1, CmdNuevoL, AgregarDoc, ModificaDoc, SacardeLibro, PasaLicen, RestablecerLeg});
    Guardia::nombrarAccion(Combo1, QStringLiteral("CAMBIAR DE LIBRO"));
    Combo1->installEventFilter(this);
    Guardia::alElegir(Combo1, this, conAviso([this](int i) { elegirLibro(Combo1->itemText(i)); }));
    Controles::conTecla(CmdNuevoL, Iconos::Nuevo);
    Controles::conTecla(CmdModifL, Iconos::Modificar);
    Controles::conTecla(ElimLibro, Iconos::Eliminar);
    // Each entry pairs a button with the action name Guardia announces and the member it runs
    // through conAviso.
    struct Accion {
        QPushButton* boton;
        const char* antesDe;
        void (FrmFirmas::*hacer)();
    };
    for (const Accion& a : {Accion{CmdNuevoL, "CREAR UN NUEVO LIBRO", &FrmFirmas::nuevoLibro},
                            Accion{CmdModifL, "MODIFICAR EL NOMBRE DEL LIBRO", &FrmFirmas::modificarNombre},
                            Accion{CmdGuardarL, "GUARDAR EL LIBRO", &FrmFirmas::guardarLibro},
                            Accion{CmdCancelarL, "CANCELAR EL LIBRO", &FrmFirmas::cancelarLibro},
                            Accion{ElimLibro, "ELIMINAR EL LIBRO", &FrmFirmas::eliminarLibro}}) {
        Guardia::nombrarAccion(a.boton, QString::fromUtf8(a.antesDe));
        Guardia::alPulsar(a.boton, this, conAviso(this, a.hacer));
    }
}

void FrmFirmas::CargarLibros()
{
    Combo1->clear();
    Recordset rs(base());
    // Rows are ordered by LF, and a number appears once for each distinct name its rows carry, so
    // equal numbers sit next to each other and are collapsed below.
    rs.openQuery(QStringLiteral("select distinct LF, NombreLibro from firmas order by LF"));
    // With no books, the bar proposes book 1, unlocks the name and locks the rest, so the only way
    // on is to name and save the first book.
    if (rs.eof()) {
        MsgBox(QStringLiteral("No se han cargado libros de firmas. Colocar el Nombre al Libro y Guardar"));
        Text1->setEnabled(true);
        Combo1->setEditText(QStringLiteral("1"));
        BloquearLibros();
        edicionLibro_->empezar();
        return;
    }
    // The bar shows the first row's number and name.
    Combo1->setEditText(rs.field(0).toText());
    Text1->setText(rs.field(1).toText());
    QList<int> numeros;
    for (; !rs.eof(); rs.moveNext()) {
        const int lf = rs.field(0).toInt();
        if (numeros.isEmpty() || numeros.last() != lf)
            numeros << lf;
    }
    // ProximoLibro is the first number missing from 1, 2, 3 and so on, or the count plus one when
    // none is missing. With books 1, 2, 4, at k = 3 the entry is 4, so it is 3. With books 2, 3 it
    // is 1. With books 1, 2, 3 it is 4.
    ProximoLibro = int(numeros.size()) + 1;
    bool hallado = false;
    for (int k = 1; k <= numeros.size(); ++k) {
        // Each item's data is its number, which is what findData matches in leerNumeroComoLibro.
        Combo1->addItem(QString::number(numeros.at(k - 1)), numeros.at(k - 1));
        if (!hallado && numeros.at(k - 1) != k) {
            ProximoLibro = k;
            hallado = true;
        }
    }
    Combo1->setEditText(QString::number(numeros.first()));
    CmdGuardarL->setEnabled(false);
    CmdCancelarL->setEnabled(false);
    ElimLibro->setEnabled(true);
}

void FrmFirmas::BloquearLibros()
{
    // Locks the bar and the roster's add button while no book exists; HabilitarLibros, called
    // after the first book is created, undoes it.
    for (QWidget* w : QList<QWidget*>{Frame1, Combo1, CmdNuevoL, CmdModifL, CmdCancelarL, ElimLibro, AgregarDoc})
        w->setEnabled(false);
}

void FrmFirmas::HabilitarLibros()
{
    for (QWidget* w : QList<QWidget*>{Frame1, Combo1, CmdNuevoL, CmdModifL, CmdCancelarL, ElimLibro, AgregarDoc})
        w->setEnabled(true);
}

// A book number is a whole number a book can carry; anything else is refused
// with its message before it reaches the table.
bool FrmFirmas::numeroDeLibro(int& numero) const
{
    bool ok = false;
    numero = Combo1->currentText().trimmed().toInt(&ok);
    // For example, "0", "40000" and "abc" are refused, while " 7 " reads as 7.
    if (ok && numero >= 1 && numero <= 32767)
        return true;
    MsgBox(QStringLiteral("El número de libro debe ser un número entero entre 1 y 32767"), QMessageBox::Information,
           QMessageBox::Ok, Atencion);
    Combo1->setFocus();
    return false;
}

// The box lists each book by its number: "01", " 1" and "001" name book 1
// as "1" does, whether Enter or an action reads them.
void FrmFirmas::leerNumeroComoLibro()
{
    bool numero = false;
    const int libro = Combo1->currentText().trimmed().toInt(&numero);
    const int entrada = numero ? Combo1->findData(libro) : -1;
    // The text is rewritten only when it differs; a number that matches no item is left as typed.
    if (entrada >= 0 && Combo1->currentText() != Combo1->itemText(entrada))
        Combo1->setEditText(Combo1->itemText(entrada));
}

bool FrmFirmas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The text is normalised before Pantalla handles the key, and the event is still passed on,
    // not consumed here.
    if (objeto == Combo1 && evento->type() == QEvent::KeyPress && Foco::esEnter(static_cast<QKeyEvent*>(evento)))
        leerNumeroComoLibro();
    return Pantalla::eventFilter(objeto, evento);
}

// What an action writes and what the lists show are about the book the
// bar's number names: a number that names no stored book is refused naming
// the box; one that names another book is loaded, as choosing it does.
bool FrmFirmas::libroDeLaBarra()
{
    leerNumeroComoLibro();
    const CajaDeFila::Lectura libro = CajaDeFila::leer(
        Combo1, LeyendaLibro, QStringLiteral("Debe elegir un libro de la lista de \"%1\".").arg(LeyendaLibro));
    if (!Controles::Cumple({libro.requisito}, Atencion))
        return false;
    // Its entry made current, so leaving the box does not choose it again.
    Combo1->setCurrentIndex(libro.entrada);
    // Loading only when the number differs leaves the lists untouched for the book already loaded.
    if (libro.clave.toInt() != LibroActual)
        elegirLibro(libro.texto);
    return true;
}

// Any book-bar action closes an open line editor or leave panel, so nothing
// typed for one book is saved into another.
void FrmFirmas::cerrarEditores()
{
    FAgregar->hide();
    FLicen->hide();
    MostrarBotonesNomina();
}

void FrmFirmas::recargarListas()
{
    // Used whenever the loaded book changes: the roster and leaves are re-read and the previews
    // hidden.
    CargarNomina();
    CargarLicencias();
    OcultarVistasPrevias();
}

void FrmFirmas::elegirLibro(const QString& texto)
{
    ReiniciarPlanilla();
    CalcularSemana();
    LibroActual = texto.toInt();
    Recordset rs(base());
    // The name comes from a row with Legajo above LimiteLegajo; if there is none, Text1 keeps the
    // name it already showed.
    rs.openQuery(QStringLiteral("select NombreLibro from firmas where LF = ? and Legajo > ?"),
                 {LibroActual, LimiteLegajo});
    if (!rs.eof())
        Text1->setText(rs.field(0).toText());
    Combo1->setEditText(texto);
    Text2->setText(QStringLiteral("1"));
    // Choosing a book leaves any rename mode; the name box goes read-only, and only Modif. and
    // Eliminar stay active.
    ModoRenombrar = false;
    recargarListas();
    ElimLibro->setEnabled(true);
    CmdModifL->setEnabled(true);
    CmdCancelarL->setEnabled(false);
    CmdGuardarL->setEnabled(false);
    Text1->setEnabled(false);
}

void FrmFirmas::nuevoLibro()
{
    cerrarEditores();
    // The bar proposes ProximoLibro, the first free number CargarLibros found; the user may type
    // another, which crearLibro refuses if it exists.
    Combo1->setEditText(QString::number(ProximoLibro));
    ListFirmas->clear();
    ListObserv->clear();
    Text2->setText(QStringLiteral("1"));
    Text1->clear();
    Text1->setEnabled(true);
    Text1->setFocus();
    CmdGuardarL->setEnabled(true);
    CmdCancelarL->setEnabled(true);
    CmdModifL->setEnabled(false);
    ElimLibro->setEnabled(false);
    ModoRenombrar = false;
    OcultarVistasPrevias();
    edicionLibro_->empezar();
}

void FrmFirmas::modificarNombre()
{
    cerrarEditores();
    Text1->setEnabled(true);
    Text1->setFocus();
    CmdGuardarL->setEnabled(true);
    CmdCancelarL->setEnabled(true);
    CmdModifL->setEnabled(false);
    ElimLibro->setEnabled(false);
    // libroRenombrado_ and the name baseline record which book and which name the rename starts
    // from; a non-numeric bar text gives 0 here. guardarLibro re-bases both if the bar's number
    // changes before saving.
    ModoRenombrar = true;
    // The name the bar shows is the one read with the book.
    libroRenombrado_ = Combo1->currentText().trimmed().toInt();
    cargarNombreLibro(Text1->text());
    OcultarVistasPrevias();
    edicionLibro_->empezar();
}

void FrmFirmas::guardarLibro()
{
    cerrarEditores();
    // The name is checked before the number, so an empty name is reported first.
    if (Text1->text().isEmpty()) {
        MsgBox(QStringLiteral("Debe colocar el nombre de Libro"), QMessageBox::Information, QMessageBox::Ok, Atencion);
        Text1->setFocus();
        return;
    }
    int numero = 0;
    if (!numeroDeLibro(numero))
        return;
    const QString nombre = Text1->text();
    QString rechazo;
    QString guardado;
    try {
        // ModoRenombrar is set by modificarNombre and cleared by nuevoLibro and elegirLibro; it
        // decides between creating and renaming.
        if (!ModoRenombrar) {
            if (!crearLibro(numero, nombre)) {
                MsgBox(QStringLiteral("Libro existente, busque otro numero de Libro"), QMessageBox::Information,
                       QMessageBox::Ok, Atencion);
                return;
            }
            MsgBox(QStringLiteral("Se ha Creado el nuevo Libro: ") + nombre, QMessageBox::Information,
                   QMessageBox::Ok, Atencion);
            // Undoes the BloquearLibros of the empty-table case.
            HabilitarLibros();
        } else {
            Recordset rs(base());
            rs.openQuery(QStringLiteral("select id, NombreLibro from firmas where LF = ?"), {numero});
            if (rs.eof()) {
                MsgBox(LibroInexistente, QMessageBox::Information, QMessageBox::Ok, Atencion);
                return;
            }
            // Another number typed into the bar: that book's name as it is now.
            if (numero != libroRenombrado_) {
                libroRenombrado_ = numero;
                // The name comes from the first row read for that number.
                cargarNombreLibro(rs.field(1).value());
            }
            rechazo = renombrarLibro(numero, nombre, guardado);
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    if (ModoRenombrar)
        MsgBox(QStringLiteral("Se ha modificado el Nombre del Libro: ") + guardado, QMessageBox::Information,
               QMessageBox::Ok, Atencion);
    // Copied now so the lambda acts on this save's mode rather than on ModoRenombrar as it stands
    // when it runs.
    const bool renombrado = ModoRenombrar;
    CmdGuardarL->setEnabled(false);
    CmdCancelarL->setEnabled(false);
    ElimLibro->setEnabled(false);
    ActualizarTrasGuardar(
        [this, renombrado] {
            CargarLibros();
            Text1->setEnabled(false);
            // After a rename the book stays the same, so the roster and leaves are re-read without
            // hiding previews; a new book goes through recargarListas.
            if (renombrado) {
                CmdModifL->setEnabled(false);
                CargarNomina();
                CargarLicencias();
            } else {
                recargarListas();
            }
        },
        ListasDelLibro);
    Foco::trasGuardar(Combo1, {});
}

// The book's header line, looked for and added in one write, so two PCs never
// create one number twice; false, with nothing written, when it exists.
bool FrmFirmas::crearLibro(int numero, const QString& nombre)
{
    // Both the check and the insert run inside t, and a return before commit leaves nothing
    // committed.
    Transaction t(base());
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select 1 from firmas where LF = ? limit 1"), {numero});
    if (!rs.eof())
        return false;
    Valores cabecera{{QStringLiteral("LF"), numero},
                     {QStringLiteral("NombreLibro"), nombre},
                     {QStringLiteral("Legajo"), LegajoCabecera}};
    // The seven day columns start false on the header line.
    for (const QString& c : {QStringLiteral("lic"), QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mie"),
                             QStringLiteral("jue"), QStringLiteral("vie"), QStringLiteral("sab")})
        cabecera << qMakePair(c, QVariant(false));
    Fila::agregar(base(), TablaFirmas, cabecera);
    t.commit();
    return true;
}

// Every line of the book takes the new name, unless another PC renamed the
// book since it was read here; the refusal to tell, or empty and the name the
// book has now (the other PC's when this one left it as read).
QString FrmFirmas::renombrarLibro(int numero, const QString& nombre, QString& guardado)
{
    // Every field label maps to the name box's caption, and the book is described as "Libro N° n"
    // in what is told.
    const QString rechazo = nombreLibro_.guardarORechazar(
        base(), numero, {{QStringLiteral("NombreLibro"), nombre}}, QStringLiteral("Libro N° %1").arg(numero),
        [](const QString&) { return QStringLiteral("Nombre del Libro (Generalmente la Sección)"); }, LibroInexistente);
    if (rechazo.isEmpty()) {
        // Re-read so that guardado shows the stored name, which another PC may have set.
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select NombreLibro from firmas where LF = ? limit 1"), {numero});
        guardado = rs.field(0).toText();
    }
    return rechazo;
}

void FrmFirmas::cargarNombreLibro(const QVariant& nombre)
{
    // The same values go in as both arguments, so this name becomes the baseline renombrarLibro
    // measures another PC's rename against.
    const Valores leido{{QStringLiteral("NombreLibro"), nombre}};
    nombreLibro_.cargar(leido, leido);
}

void FrmFirmas::cancelarLibro()
{
    // Read first so focus goes back to Modif. after a rename and to Nuevo Libro after a create.
    const bool renombrando = ModoRenombrar;
    cerrarEditores();
    // Reloading shows the first book again and drops the typed name.
    CargarLibros();
    CmdGuardarL->setEnabled(false);
    CmdCancelarL->setEnabled(false);
    ElimLibro->setEnabled(false);
    CmdModifL->setEnabled(true);
    Text1->setEnabled(false);
    recargarListas();
    Foco::trasCancelar(renombrando ? CmdModifL : CmdNuevoL, Combo1);
}

void FrmFirmas::eliminarLibro()
{
    cerrarEditores();
    // An empty bar is told apart from text that is not a number, which numeroDeLibro refuses.
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("No seleccionó libro para eliminar"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        return;
    }
    int numero = 0;
    if (!numeroDeLibro(numero))
        return;
    try {
        Recordset rs(base());
        // The question is asked only when rows exist for the number, so a free number is told as
        // such instead.
        rs.openQuery(QStringLiteral("select id from firmas where LF = ?"), {numero});
        if (rs.eof()) {
            MsgBox(QStringLiteral("No existe el libro N° %1; no se ha eliminado nada.").arg(numero),
                   QMessageBox::Information, QMessageBox::Ok, Atencion);
            return;
        }
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    const QString pregunta = QStringLiteral("¿ESTA SEGURO DE ELIMINAR?\nEL LIBRO : %1\nEsta acción NO se puede deshacer.")
                                 .arg(Combo1->currentText());
    if (MsgBox(pregunta, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    LibroActual = numero;
    try {
        // Removes the header line crearLibro adds together with every other row carrying that LF.
        base().exec(QStringLiteral("delete from firmas where LF = ?"), {numero});
    } catch (const DbError& error) {
        MostrarErrorBase(error);
        return;
    }
    MsgBox(QStringLiteral("El LIBRO: N° %1 se ha eliminado").arg(numero), QMessageBox::Information, QMessageBox::Ok,
           Atencion);
    Text1->clear();
    ActualizarTrasGuardar(
        [this] {
            CargarLibros();
            // With books left, the bar returns to browsing. With none, CargarLibros has already
            // locked the bar and started a new edit, so only the name and Guardar are opened, and
            // saving then creates a book.
            if (Combo1->count() > 0) {
                CmdGuardarL->setEnabled(false);
                CmdCancelarL->setEnabled(false);
                ElimLibro->setEnabled(false);
                CmdModifL->setEnabled(true);
            } else {
                Text1->setEnabled(true);
                CmdGuardarL->setEnabled(true);
                ModoRenombrar = false;
            }
            recargarListas();
        },
        ListasDelLibro);
}
