/*
 * Dialog that applies a sanction notice to one student, prints it, and lists or annuls the
 * student's earlier notices. A stacked widget holds two pages: entry (page 0) and history (page
 * 1). cargar reads the student into legajo_ and DatosSancion and picks a free notice number.
 * aplicar checks the input, calls guardarSancion to write the new total and the notice in one
 * transaction, then prints through the Reptit fields. anular calls anularEnBase, which flags a
 * notice and lowers the totals that follow it. The new total goes out through totalCambiado.
 */
#include "alumnos/Sancion.h"

#include "common/NombreCompleto.h"
#include "alumnos/PalabraSancion.h"
#include "common/Avisos.h"
#include "common/Impresion.h"
#include "common/Module1.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString FormatoFecha = QStringLiteral("dd/MM/yyyy");
// The quantity combo offers 1 to 25.
constexpr int CantidadMaxima = 25;

// Columns of ListaUser after its picture column.
enum { ColId = 1, ColFecha, ColNombre, ColCurso, ColCantidad, ColTotal, ColAnulada, ColMotivo };

Database& base()
{
    return Module1::BaseDatos;
}

QLabel* etiquetaColor(QWidget* padre, const QString& nombre, const QString& texto, const QColor& color)
{
    QLabel* l = Controles::etiqueta(padre, nombre, texto);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

// For computed values the user only reads: notice number, previous total and new total.
QLineEdit* cajaBloqueada(QWidget* padre, const QString& nombre)
{
    QLineEdit* c = Controles::caja(padre, nombre);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignCenter);
    return c;
}

}

Sancion::Sancion(qint64 legajo, QWidget* parent)
    : Pantalla(QStringLiteral("Sancion"), parent)
{
    setWindowTitle(QStringLiteral("Sanciones"));
    construir();
    RegistrarBotonesDeImpresion(this, {Aplicar});
    cargar(legajo);
    // Another PC may change the year while the notice is being made.
    connect(&Avisos::instancia(), &Avisos::anioActivoCambiado, this, conAviso([this] {
        NumeroParte = parteLibre(0);
        mostrarParte();
    }));
}

void Sancion::construir()
{
    QLabel* titulo = etiquetaColor(this, QStringLiteral("Label2"),
                                   QStringLiteral("PARTE DE SANCIONES (Amonestaciones - Convivencia)"),
                                   QColor(0, 128, 0));
    QFont grande = titulo->font();
    grande.setPointSize(12);
    grande.setBold(true);
    grande.setUnderline(true);
    titulo->setFont(grande);
    titulo->setAlignment(Qt::AlignCenter);

    Label1 = Controles::etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Alumno"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette banda = Label1->palette();
    banda.setColor(QPalette::Window, QColor(128, 128, 128));
    banda.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(banda);
    QFont negrita = Label1->font();
    negrita.setPointSize(11);
    negrita.setBold(true);
    Label1->setFont(negrita);
    Label1->setMinimumHeight(28);

    // Page 0 is entry and page 1 is history. cargar, verAnteriores and Command2 switch between
    // them by these indexes.
    vistas_ = new QStackedWidget(this);
    vistas_->addWidget(construirEntrada());
    vistas_->addWidget(construirPanel());

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addWidget(Label1);
    raiz->addWidget(vistas_, 1);
    resize(620, 320);
}

QWidget* Sancion::construirEntrada()
{
    auto* entrada = new QWidget(this);
    auto* g = new QGridLayout(entrada);
    g->addWidget(Controles::etiqueta(entrada, QStringLiteral("Label4"), QStringLiteral("Fecha")), 0, 0);
    DTPicker1 = new CajaFecha(entrada);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(FormatoFecha);
    DTPicker1->setCalendarPopup(true);
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(Controles::etiqueta(entrada, QStringLiteral("Label7"), QStringLiteral("Parte Nº:")), 0, 2,
                 Qt::AlignRight);
    Text3 = cajaBloqueada(entrada, QStringLiteral("Text3"));
    g->addWidget(Text3, 0, 3);

    QLabel* cantidad = Controles::etiqueta(entrada, QStringLiteral("Label3"),
                                           QStringLiteral("Cantidad de Amones- taciones a Aplicar:"));
    g->addWidget(cantidad, 1, 0);
    Combo1 = new QComboBox(entrada);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int i = 1; i <= CantidadMaxima; ++i)
        Combo1->addItem(QString::number(i));
    // No quantity is chosen at first, so aplicar's empty-text check stops an apply made without
    // one.
    Combo1->setCurrentIndex(-1);
    g->addWidget(Combo1, 1, 1);

    g->addWidget(Controles::etiqueta(entrada, QStringLiteral("Label8"), QStringLiteral("(*)Motivo de la Sanción:")),
                 2, 0);
    Text4 = Controles::caja(entrada, QStringLiteral("Text4"), 70);
    g->addWidget(Text4, 2, 1, 1, 3);
    QLabel* nota = etiquetaColor(entrada, QStringLiteral("Label9"),
                                 QStringLiteral("(*) El Motivo de la sanción NO se imprimirá en el parte, pero quedará "
                                                "registrado en el sistema, por lo tanto su inclusión es optativa.-"),
                                 Qt::red);
    nota->setWordWrap(true);
    g->addWidget(nota, 3, 0, 1, 4);

    g->addWidget(Controles::etiqueta(entrada, QStringLiteral("Label5"), QStringLiteral("Anterior:")), 4, 0);
    Text1 = cajaBloqueada(entrada, QStringLiteral("Text1"));
    g->addWidget(Text1, 4, 1);
    g->addWidget(Controles::etiqueta(entrada, QStringLiteral("Label6"), QStringLiteral("Total a la Fecha:")), 4, 2,
                 Qt::AlignRight);
    Text2 = cajaBloqueada(entrada, QStringLiteral("Text2"));
    g->addWidget(Text2, 4, 3);
    g->setRowStretch(5, 1);

    auto* botones = new QHBoxLayout;
    QPushButton* anteriores = Controles::boton(entrada, QStringLiteral("Command3"),
                                               QStringLiteral("Sanciones Anteriores"));
    Command1 = Controles::boton(entrada, QStringLiteral("Command1"), QStringLiteral("Cancelar"));
    Aplicar = Controles::boton(entrada, QStringLiteral("Aplicar"), QStringLiteral("Aplicar e Imprimir"));
    botones->addWidget(anteriores);
    botones->addStretch(1);
    botones->addWidget(Command1);
    botones->addWidget(Aplicar);
    g->addLayout(botones, 6, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // cantidadElegida receives the index of the chosen item.
    Guardia::alElegir(Combo1, this, &Sancion::cantidadElegida);
    Guardia::alPulsar(anteriores, this, conAviso(this, &Sancion::verAnteriores));
    Guardia::alCerrar(Command1, this);
    Guardia::alPulsar(Aplicar, this, conAviso(this, &Sancion::aplicar));
    fijarPrincipal(Aplicar);
    return entrada;
}

QWidget* Sancion::construirPanel()
{
    FrameA = new QWidget(this);
    FrameA->setObjectName(QStringLiteral("FrameA"));
    const Qt::Alignment centro = Qt::AlignHCenter;
    // Each column gives its title, width, alignment and the field it shows.
    ListaUser = new ListaReporte(QStringLiteral("ListaUser"),
                                 {{QStringLiteral("id"), 0, centro, QStringLiteral("id")},
                                  {QStringLiteral("Fecha"), 80, centro, QStringLiteral("fecha")},
                                  {QStringLiteral("Nombres y Apellido"), 0, centro, QStringLiteral("nomcompl")},
                                  {QStringLiteral("Curso"), 60, centro, QStringLiteral("curso")},
                                  {QStringLiteral("Cantidad"), 65, centro, QStringLiteral("cantidad")},
                                  {QStringLiteral("Total"), 50, centro, QStringLiteral("total")},
                                  {QStringLiteral("Anulada"), 60, centro, QStringLiteral("anulada")},
                                  {QStringLiteral("Motivo"), 200, Qt::AlignLeft, QStringLiteral("motivo")}},
                                 FrameA);
    ListaUser->setColumnWidth(0, 2);
    // The list holds one student's notices only, so the name column is hidden.
    ListaUser->setColumnHidden(ColNombre, true);
    ListaUser->header()->setStretchLastSection(true);

    QPushButton* anular = Controles::boton(FrameA, QStringLiteral("ASancci"), QStringLiteral("Anular Sanción"));
    Command2 = Controles::boton(FrameA, QStringLiteral("Command2"), QStringLiteral("Cerrar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(anular);
    botones->addStretch(1);
    botones->addWidget(Command2);
    auto* v = new QVBoxLayout(FrameA);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(ListaUser, 1);
    v->addLayout(botones);

    Guardia::alPulsar(anular, this, conAviso(this, &Sancion::anular));
    // Cerrar here only returns to the entry page. The dialog stays open.
    Guardia::alPulsar(Command2, this, [this] { vistas_->setCurrentIndex(0); });
    return FrameA;
}

// With no such student the screen refuses to apply.
void Sancion::cargar(qint64 legajo)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select * from alumnos where legajo = ?"), {legajo});
    // With an unknown legajo, legajo_ stays 0 and DatosSancion keeps its prior values, so aplicar
    // shows "Debe seleccionar un Alumno".
    if (!rs.eof()) {
        legajo_ = legajo;
        // DatosSancion slots used: 6 is the full name, 0 the course description, 1 the stored
        // total as text, 7 the course code.
        DatosSancion[6] = nombreCompleto(rs);
        Label1->setText(DatosSancion[6]);
        DatosSancion[0] = rs.field(QStringLiteral("DescripCurso")).toText();
        DatosSancion[1] = rs.field(QStringLiteral("amonestaciones")).toText();
        DatosSancion[7] = rs.field(QStringLiteral("curso")).toText();
    }
    // The total is stored as text. " 12 " reads 12, and a blank or non-numeric value reads 0.
    Text1->setText(QString::number(DatosSancion[1].trimmed().toInt()));
    // The new total equals the previous one until a quantity is chosen.
    Text2->setText(Text1->text());
    DTPicker1->setDate(QDate::currentDate());

    // 0 never counts as a requested number, so this gives the next after the year's highest.
    NumeroParte = parteLibre(0);
    mostrarParte();
    vistas_->setCurrentIndex(0);
}

// The number asked for while no notice of the active year has it, else the
// next after the year's highest; annulled notices keep theirs, so a number is
// never given twice in a year.
int Sancion::parteLibre(int pedido) const
{
    Recordset rs(base());
    // sum(numparte = ?) counts the year's notices holding the requested number. With notices 1–7,
    // asking 5 gives 8 and asking 9 gives 9. With no notices, max is null and reads 0, so the
    // result is 1.
    rs.openQuery(QStringLiteral("select max(numparte), sum(numparte = ?) from sanciones where anioactivo = ?"),
                 {pedido, Module1::AnioActivoSistema});
    if (pedido > 0 && rs.field(1).toInt() == 0)
        return pedido;
    return rs.field(0).toInt() + 1;
}

void Sancion::mostrarParte()
{
    // Shown as "number / year".
    Text3->setText(QStringLiteral("%1 / %2").arg(NumeroParte).arg(Module1::AnioActivoSistema));
}

// The total is always the previous one plus the last quantity chosen.
void Sancion::cantidadElegida(int indice)
{
    // Each pick restarts from the previous total: previous 4, choosing "3" shows 7, and then
    // choosing "1" shows 5.
    Text2->setText(QString::number(Text1->text().toInt() + Combo1->itemText(indice).toInt()));
}

void Sancion::aplicar()
{
    if (!Controles::Cumple({CajaFecha::existenEn(this)}, Atencion))
        return;
    if (Combo1->currentText().isEmpty()) {
        MsgBox(QStringLiteral("Debe colocar la cantidad de Sanciones"), QMessageBox::Information, QMessageBox::Ok,
               Atencion);
        Combo1->setFocus();
        return;
    }
    const int cantidad = Combo1->currentText().toInt();
    // The number the user saw. guardarSancion may store a different one.
    const int mostrado = NumeroParte;
    // -1 stands for "not written", which covers both no loaded student and a student removed
    // meanwhile.
    int total = -1;
    if (legajo_ != 0) {
        try {
            total = guardarSancion(cantidad);
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return;
        }
    }
    if (total < 0) {
        MsgBox(QStringLiteral("Debe seleccionar un Alumno"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Mensaje del Sistema"));
        return;
    }
    // The stored number differs from the one shown. The user is told both before the notice prints
    // with the stored one.
    if (NumeroParte != mostrado) {
        const QString antes = Text3->text();
        mostrarParte();
        MsgBox(QStringLiteral("Otra terminal guardó un parte con el Nº %1 mientras esta pantalla estaba abierta.\n\n"
                              "La sanción se guardó con el Parte Nº %2 y se imprimirá con ese número.")
                   .arg(antes, Text3->text()),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
    }
    Command1->setText(QStringLiteral("Cerrar"));
    // The previous total as stored at save time, which may differ from what was shown if another
    // PC changed it.
    Text1->setText(QString::number(total - cantidad));
    Text2->setText(QString::number(total));
    // Other screens learn the student's new total.
    emit totalCambiado(legajo_, total);
    MostrarReporte(
        QStringLiteral("Amonest"), [&](Database& db) { llenarReptit(db, cantidad, total); },
        {Aplicar, true, true});
    // The dialog closes once the notice has been printed.
    close();
}

// The student's total as stored now plus the quantity, and the notice, in one
// write transaction, so another workstation's notice is neither lost nor given
// the same number; NumeroParte ends as the number stored. -1, and nothing
// written, when the student is no longer there.
int Sancion::guardarSancion(int cantidad)
{
    Transaction t(base());
    Recordset rs(base());
    // The total is read again inside the transaction, so a notice another workstation saved
    // meanwhile is counted.
    rs.openQuery(QStringLiteral("select amonestaciones from alumnos where legajo = ?"), {legajo_});
    // The student was removed. Returning before any write leaves nothing stored.
    if (rs.eof())
        return -1;
    const int total = rs.field(0).toText().trimmed().toInt() + cantidad;
    // Keeps the shown number while it is still free in the year; otherwise takes the next after
    // the highest.
    const int numero = parteLibre(NumeroParte);
    Fila::modificarPor(base(), QStringLiteral("alumnos"), QStringLiteral("legajo"), legajo_,
                       {{QStringLiteral("amonestaciones"), QString::number(total)}});
    Fila::agregar(base(), QStringLiteral("sanciones"),
                  {{QStringLiteral("numparte"), numero},
                   {QStringLiteral("anioactivo"), Module1::AnioActivoSistema},
                   {QStringLiteral("fecha"), DTPicker1->date()},
                   {QStringLiteral("legajo"), legajo_},
                   {QStringLiteral("nomcompl"), DatosSancion[6]},
                   {QStringLiteral("curso"), DatosSancion[7]},
                   {QStringLiteral("cantidad"), cantidad},
                   {QStringLiteral("total"), total},
                   {QStringLiteral("anulado"), false},
                   {QStringLiteral("motivo"), Text4->text()}});
    t.commit();
    // Set only after the commit. A thrown error leaves NumeroParte as it was shown.
    NumeroParte = numero;
    return total;
}

// Dato8 to Dato10 belong to other prints and are left as they are.
void Sancion::llenarReptit(Database& db, int cantidad, int total) const
{
    // Dato4 and Dato7 spell the quantity and the total: a quantity of 1 with a total of 22 prints
    // "(Una)" and "(Veintidos)".
    EscribirReptit(db, {{QStringLiteral("Dato0"), DTPicker1->date().toString(FormatoFecha)},
                        {QStringLiteral("Dato1"), Label1->text()},
                        {QStringLiteral("Dato2"), DatosSancion[0]},
                        {QStringLiteral("Dato3"), QString::number(cantidad)},
                        {QStringLiteral("Dato4"), PalabraSancionEntreParentesis(cantidad)},
                        {QStringLiteral("Dato5"), QString::number(total)},
                        {QStringLiteral("Dato6"), Text3->text()},
                        {QStringLiteral("Dato7"), PalabraSancionEntreParentesis(total)}});
}

void Sancion::verAnteriores()
{
    // Switches to the history page and fills it.
    vistas_->setCurrentIndex(1);
    Command2->setFocus();
    ListarSanciones();
}

// Annulled notices in red, their quantity in bold.
void Sancion::ListarSanciones()
{
    Recordset rs(base());
    // anulada is computed as 'Si' or 'No'. Ordering by id lists notices in the order they were
    // saved.
    rs.openQuery(QStringLiteral("select id, fecha, nomcompl, curso, cantidad, total, "
                                "case when anulado <> 0 then 'Si' else 'No' end as anulada, motivo "
                                "from sanciones where legajo = ? order by id"),
                 {legajo_});
    ListaUser->llenar(rs);
    for (int i = 0; i < ListaUser->topLevelItemCount(); ++i) {
        QTreeWidgetItem* fila = ListaUser->topLevelItem(i);
        const QVariant fecha = ListaUser->valor(fila, QStringLiteral("fecha"));
        // The stored date is reformatted as dd/MM/yyyy. A null date keeps the cell as the list
        // filled it.
        if (!fecha.isNull())
            fila->setText(ColFecha, Field(fecha).toDate().toString(FormatoFecha));
        if (ListaUser->valor(fila, QStringLiteral("anulada")).toString() != QLatin1String("Si"))
            continue;
        // Every column from date to reason turns red; the id column is left as it is.
        for (int c = ColFecha; c <= ColMotivo; ++c)
            fila->setForeground(c, Qt::red);
        QFont negrita = fila->font(ColCantidad);
        negrita.setBold(true);
        fila->setFont(ColCantidad, negrita);
    }
}

void Sancion::anular()
{
    if (ListaUser->vacia()) {
        MsgBox(QStringLiteral("No existen Sanciones para Anular"), QMessageBox::Information);
        return;
    }
    QTreeWidgetItem* fila = ListaUser->elegida(QString(), QStringLiteral("Debe seleccionar una sanción de la lista"));
    // Nothing chosen: stop.
    if (!fila)
        return;
    // Only Yes goes on to annul.
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE ANULAR LA SANCIÓN?\n\n") + DatosSancion[6]
                   + QStringLiteral("\nDe fecha: ") + fila->text(ColFecha)
                   + QStringLiteral(". Cantidad de Sanciones: ") + fila->text(ColCantidad),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    int TotalRecalculado = 0;
    Anulacion resultado = Anulacion::YaAnulada;
    // A row already showing "Si" skips the database and ends as YaAnulada.
    if (fila->text(ColAnulada) != QLatin1String("Si")) {
        try {
            resultado = anularEnBase(ListaReporte::id(fila), TotalRecalculado);
        } catch (const DbError& e) {
            MostrarErrorBase(e);
            return;
        }
    }
    // The list is refilled, so it shows what the database holds now.
    if (resultado != Anulacion::Hecha) {
        ListarSanciones();
        MsgBox(resultado == Anulacion::YaAnulada ? QStringLiteral("Esta sanción ya está anulada")
                                                 : QStringLiteral("La sanción elegida ya no existe"),
               QMessageBox::Information, QMessageBox::Ok, Atencion);
        Command2->setFocus();
        return;
    }
    // The previous total becomes the recalculated one, and the new-total box is cleared.
    Text1->setText(QString::number(TotalRecalculado));
    Text2->clear();
    Combo1->clear();
    emit totalCambiado(legajo_, TotalRecalculado);
    ActualizarTrasGuardar([this] { ListarSanciones(); }, QStringLiteral("la lista de sanciones"));
    MsgBox(QStringLiteral("La Sanción ha sido Anulada."), QMessageBox::Information);
}

// Flags the notice and lowers its total and those of the student's later
// notices, and sets the student's total to the latest of them, all at once.
// The flag is read again inside the transaction, so a notice another
// workstation annulled meanwhile is never lowered twice.
Sancion::Anulacion Sancion::anularEnBase(qint64 id, int& TotalRecalculado)
{
    Transaction t(base());
    Recordset nota(base());
    nota.openQuery(QStringLiteral("select cantidad, legajo, anulado from sanciones where id = ?"), {id});
    if (nota.eof())
        return Anulacion::NoExiste;
    // Already annulled, whether here or by another workstation since the list was filled.
    if (nota.field(2).toBool())
        return Anulacion::YaAnulada;
    const int CantidadAnulada = nota.field(0).toInt();
    const qint64 LegajoSancion = nota.field(1).toLong();
    Fila::modificar(base(), QStringLiteral("sanciones"), id, {{QStringLiteral("anulado"), true}});
    // Lowers this notice and every later one of the same student. With ids 10 (2, total 2), 11 (3,
    // total 5) and 12 (1, total 6), annulling 11 leaves totals 2, 2 and 3.
    base().exec(QStringLiteral("update sanciones set total = total - ? where id >= ? and legajo = ?"),
                {CantidadAnulada, id, LegajoSancion});
    Recordset ultima(base());
    // The latest notice by id carries the student's running total after the reduction.
    ultima.openQuery(QStringLiteral("select total from sanciones where legajo = ? order by id desc limit 1"),
                     {LegajoSancion});
    TotalRecalculado = ultima.field(0).toInt();
    // The student's stored total becomes that latest total, as text like the rest of the column.
    Fila::modificarPor(base(), QStringLiteral("alumnos"), QStringLiteral("legajo"), LegajoSancion,
                       {{QStringLiteral("amonestaciones"), QString::number(TotalRecalculado)}});
    t.commit();
    return Anulacion::Hecha;
}
