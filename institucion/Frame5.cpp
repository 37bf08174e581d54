/*
 * Edits the sixteen ordered subject slots of one course, each stored as an asignamat row found by
 * cod and ordenmat. Each slot's controls are bound to their columns through Enlace, and its
 * abbreviations and subject id ride along in the Renglon. abrir clears the grid and loads the
 * course's rows. It records each slot's rowid in filas_ and its stored and shown values in
 * cargadas_, then snapshots the grid in alAbrir_ for conCambios. guardar refuses gaps and checks
 * that every slot still has its row. It then lets cargadas_ write only the changed cells and
 * reports each outcome in a message box; cerrado follows a save or a cancel.
 */
#include "institucion/Frame5.h"

#include "common/Module1.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Pantalla.h"
#include "common/pantallas/RegistroCargado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

const QString Atencion = QStringLiteral("Atención");

void avisar(const QString& texto)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, Atencion);
}

// The slot-number boxes kept the names they were given at design.
QString nombreOrden(int n)
{
    // Slots 1 to 5 give "Ord1" to "Ord5", 6 to 15 give "Text1" to "Text10", and 16 gives "Text12",
    // not "Text11".
    if (n <= 5)
        return QStringLiteral("Ord%1").arg(n);
    return n == 16 ? QStringLiteral("Text12") : QStringLiteral("Text%1").arg(n - 5);
}

QCheckBox* casilla(QWidget* padre, const QString& arreglo, int i)
{
    auto* c = new QCheckBox(padre);
    // The index is zero-based, so slot 1's box is named like "Bolet(0)".
    c->setObjectName(QStringLiteral("%1(%2)").arg(arreglo).arg(i));
    return c;
}

// A cell in a refusal by its column's header; what travels beside the
// subject, by what it is.
QString nombreColumna(const QString& columna)
{
    static const QHash<QString, QString> nombres{
        {QStringLiteral("asignacion"), QStringLiteral("Asignaturas del Curso")},
        {QStringLiteral("docente"), QStringLiteral("Docente")},
        {QStringLiteral("Bolet"), QStringLiteral("Bolet.")},
        {QStringLiteral("Calif"), QStringLiteral("Calif.")},
        {QStringLiteral("Certific"), QStringLiteral("Certif.")},
        {QStringLiteral("abrevboletin"), QStringLiteral("Abreviatura del Boletín")},
        {QStringLiteral("abrevcalif"), QStringLiteral("Abreviatura del Calificador")},
        {QStringLiteral("idmateria"), QStringLiteral("Código de la Asignatura")}};
    // A column missing from the table is shown by its own name.
    return nombres.value(columna, columna);
}

QString listaNumeros(const QList<int>& numeros)
{
    QStringList textos;
    for (int n : numeros)
        textos << QString::number(n);
    // For example 2, 5 and 9 give "2, 5, 9".
    return textos.join(QStringLiteral(", "));
}

}

Frame5::Frame5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame5"));
    // The frame is shown and raised over another screen, so it paints its own background.
    setAutoFillBackground(true);
    construir();
}

void Frame5::construir()
{
    auto* rejilla = new QGridLayout;
    rejilla->setVerticalSpacing(2);
    rejilla->addWidget(new QLabel(QStringLiteral("Agrega a:---->"), this), 0, 3, Qt::AlignRight);
    const char* titulos[] = {"Orden", "Asignaturas del Curso", "", "Docente", "Bolet.", "Calif.", "Certif."};
    // Column 2 stays untitled for the "Modif.." buttons; the three mark columns, 4 to 6, are
    // centred.
    for (int c = 0; c < 7; ++c)
        rejilla->addWidget(new QLabel(QString::fromUtf8(titulos[c]), this), 1, c, c >= 4 ? Qt::AlignHCenter : Qt::Alignment());
    // Grid rows 0 and 1 hold the titles, so slot n goes in row n + 1.
    for (int n = 1; n <= Slots; ++n)
        agregarRenglon(rejilla, n);
    rejilla->setColumnStretch(1, 3);
    rejilla->setColumnStretch(3, 2);

    LbelIdentCurso = Controles::etiqueta(this, QStringLiteral("LbelIdentCurso"));
    LbelIdentCurso->hide();
    GuardaAsig = Controles::boton(this, QStringLiteral("GuardaAsig"), QStringLiteral("Guardar Asignación"));
    Ayuda = Controles::boton(this, QStringLiteral("Ayuda"), QStringLiteral("Ayuda"));
    CancelaAsig = Controles::boton(this, QStringLiteral("CancelaAsig"), QStringLiteral("Salir sin Guardar"));
    Guardia::alPulsar(GuardaAsig, this, conAviso(this, &Frame5::guardar));
    Guardia::alPulsar(Ayuda, this, &Frame5::ayuda);
    Guardia::alPulsar(CancelaAsig, this, &Frame5::salirSinGuardar);
    Controles::conTecla(GuardaAsig, Iconos::Guardar);
    Controles::conTecla(CancelaAsig, Iconos::Cancelar);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(GuardaAsig);
    pie->addWidget(Ayuda);
    pie->addWidget(CancelaAsig);
    // Sixteen slots take the whole height the courses' screen has on the
    // office's screen: no margin of its own around them.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addLayout(rejilla);
    raiz->addLayout(pie);
    raiz->addStretch();
}

void Frame5::agregarRenglon(QGridLayout* rejilla, int n)
{
    // Names built from i are zero-based like an array's; the others use the slot number n.
    const int i = n - 1;
    QLineEdit* orden = Controles::caja(this, nombreOrden(n));
    orden->setText(QString::number(n));
    // The order number is fixed to the slot's position.
    orden->setReadOnly(true);
    orden->setAlignment(Qt::AlignCenter);
    orden->setFixedWidth(40);

    Renglon r;
    r.materia = Controles::caja(this, QStringLiteral("Mat%1").arg(n));
    // Read-only: a subject enters only through the picker, which also sets its abbreviations and
    // id.
    r.materia->setReadOnly(true);
    QFont negrita = r.materia->font();
    negrita.setBold(true);
    r.materia->setFont(negrita);
    QPushButton* agrega = Controles::boton(this, QStringLiteral("Agrega(%1)").arg(i), QStringLiteral("Modif.."));
    Guardia::alPulsar(agrega, this, conAviso([this, n] { elegirMateria(n); }));
    r.docente = Controles::caja(this, QStringLiteral("Doc%1").arg(n));
    r.bolet = casilla(this, QStringLiteral("Bolet"), i);
    r.calific = casilla(this, QStringLiteral("Calific"), i);
    r.certif = casilla(this, QStringLiteral("Certif"), i);
    // The abbreviations and id are not bound to controls. valores adds them, while enPantalla, and
    // so conCambios, leaves them out.
    r.enlaces = {Enlace(QStringLiteral("asignacion"), r.materia), Enlace(QStringLiteral("docente"), r.docente),
                 Enlace(QStringLiteral("Bolet"), r.bolet), Enlace(QStringLiteral("Calif"), r.calific),
                 Enlace(QStringLiteral("Certific"), r.certif)};

    const int fila = n + 1;
    rejilla->addWidget(orden, fila, 0);
    rejilla->addWidget(r.materia, fila, 1);
    rejilla->addWidget(agrega, fila, 2);
    rejilla->addWidget(r.docente, fila, 3);
    rejilla->addWidget(r.bolet, fila, 4, Qt::AlignHCenter);
    rejilla->addWidget(r.calific, fila, 5, Qt::AlignHCenter);
    rejilla->addWidget(r.certif, fila, 6, Qt::AlignHCenter);
    renglones_ << r;
}

// The grade-book and certificate marks of a slot without a row keep what
// they showed: only the rows read set them.
void Frame5::abrir(const QString& codigoCurso)
{
    // Only the subject, teacher, Bolet mark and side fields are reset; the Calif and Certif marks
    // change only when a row is loaded.
    for (Renglon& r : renglones_) {
        r.materia->clear();
        r.docente->clear();
        r.bolet->setChecked(false);
        r.abrevBoletin.clear();
        r.abrevCalificador.clear();
        r.idMateria.clear();
    }
    show();
    raise();
    LbelIdentCurso->setText(codigoCurso);
    // The previous course's rows are forgotten before loading, and every slot starts with a null
    // row in filas_.
    cargadas_.vaciar();
    filas_ = QList<QVariant>(Slots);
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(QStringLiteral("select rowid as fila, * from asignamat where cod = ?"), {codigoCurso});
        for (; !rs.eof(); rs.moveNext()) {
            const Field orden = rs.field(QStringLiteral("ordenmat"));
            const int n = orden.toInt();
            // A row with a null or out-of-range ordenmat is skipped; a second row with the same
            // ordenmat loads over the first in that slot.
            if (!orden.isNull() && n >= 1 && n <= Slots)
                cargarRenglon(n, rs);
        }
    } catch (const DbError& e) {
        // On an error the grid keeps whatever loaded before it, and the snapshot below still
        // records that.
        MostrarErrorBase(e);
    }
    alAbrir_ = enPantalla();
}

Valores Frame5::enPantalla() const
{
    Valores v;
    for (const Renglon& r : renglones_)
        v += Enlace::valores(r.enlaces);
    return v;
}

bool Frame5::conCambios() const
{
    // A hidden grid never reports changes.
    return isVisible() && enPantalla() != alAbrir_;
}

bool Frame5::guardarCambios()
{
    guardar();
    // guardar hides the grid only on success, so a grid still visible means nothing was saved.
    return !isVisible();
}

void Frame5::cargarRenglon(int n, Recordset& rs)
{
    Renglon& r = renglones_[n - 1];
    for (const Enlace& e : r.enlaces)
        e.mostrar(rs.field(e.columna()));
    r.abrevBoletin = rs.field(QStringLiteral("abrevboletin")).toText();
    r.abrevCalificador = rs.field(QStringLiteral("abrevcalif")).toText();
    r.idMateria = rs.field(QStringLiteral("idmateria")).toText();
    // This builds two lists for the same columns: the values as the slot would write them, and the
    // raw stored values. A blank slot whose row holds a teacher gives an empty teacher in the
    // first list and the stored name in the second.
    const Valores mostrados = valores(n);
    Valores almacenados;
    for (const auto& m : mostrados)
        almacenados << qMakePair(m.first, rs.field(m.first).value());
    filas_[n - 1] = rs.field(QStringLiteral("fila")).value();
    cargadas_.cargadas(filas_[n - 1], almacenados, mostrados);
}

MateriaElegida Frame5::materia(int n) const
{
    const Renglon& r = renglones_[n - 1];
    return {r.materia->text(), r.abrevBoletin, r.abrevCalificador, r.idMateria};
}

void Frame5::elegirMateria(int n)
{
    // The picker is parented to the window, and only a subject chosen in it reaches slot n,
    // through asignar.
    auto* selector = new SeleccMat(window());
    connect(selector, &SeleccMat::elegida, this, [this, n](const MateriaElegida& m) { asignar(n, m); });
    Pantallas::mostrarModal(selector);
}

// The slot's teacher and marks stay as they are.
void Frame5::asignar(int n, const MateriaElegida& materia)
{
    Renglon& r = renglones_[n - 1];
    r.materia->setText(materia.materia);
    r.abrevBoletin = materia.abrevBoletin;
    r.abrevCalificador = materia.abrevCalificador;
    r.idMateria = materia.idMateria;
}

void Frame5::ayuda()
{
    MsgBox(QStringLiteral("El Orden de las Asignaturas deben colocarse como aparecerán en el Boletín y/o Calificador, "
                          "por resolución. No debe colocarse 2 veces las asignaturas desdobladas como por ejemplo Ed. "
                          "Física, que lo tienen Varones y Mujeres, que en el boletín/calificador está una sola vez - "
                          "Deberá colocarse ambos docentes en la asignatura -."),
           QMessageBox::Information, QMessageBox::Ok, QStringLiteral("LEER IMPORTANTE AL ASIGNAR MATERIAS"));
}

void Frame5::salirSinGuardar()
{
    // Nothing is written; the grid just leaves.
    hide();
    emit cerrado();
}

// A blank slot is one whose subject box is exactly empty; a blank slot above
// a filled one is refused, the lowest such gap named.
bool Frame5::sinHuecos()
{
    // The loop walks downward, comparing each slot with the one after it, so the first gap found
    // is the highest. With slots 1, 3 and 5 filled and 2 and 4 blank, the message names 4. A
    // subject made only of blanks counts as filled.
    for (int n = Slots - 1; n >= 1; --n) {
        if (renglones_[n - 1].materia->text().isEmpty() && !renglones_[n].materia->text().isEmpty()) {
            avisar(QStringLiteral("Existen Asignaciones Intermedias en blanco en N° Orden %1").arg(n));
            return false;
        }
    }
    // With no gaps, an empty first slot means every slot is empty.
    if (renglones_[0].materia->text().isEmpty()) {
        avisar(QStringLiteral("No Existen Asignaciones para el Curso"));
        return false;
    }
    return true;
}

// A blank slot stores no teacher and no marks, whatever its line shows.
Valores Frame5::valores(int n) const
{
    const Renglon& r = renglones_[n - 1];
    const bool lleno = !r.materia->text().isEmpty();
    Valores v;
    for (const Enlace& e : r.enlaces) {
        QVariant valor = e.valor();
        // A blank slot's teacher and marks become empty text or false, by the value's type, so a
        // checked Certif on an empty line is stored as false. The side fields are added as they
        // stand.
        if (!lleno && e.columna() != QLatin1String("asignacion"))
            valor = valor.typeId() == QMetaType::Bool ? QVariant(false) : QVariant(QString());
        v << qMakePair(e.columna(), valor);
    }
    v << qMakePair(QStringLiteral("abrevboletin"), QVariant(r.abrevBoletin))
      << qMakePair(QStringLiteral("abrevcalif"), QVariant(r.abrevCalificador))
      << qMakePair(QStringLiteral("idmateria"), QVariant(r.idMateria));
    return v;
}

// The slots whose row is gone or was never there leave the whole save
// undone; otherwise only the cells changed here are written, and none at all
// when another PC changed one of them since the grid loaded.
QList<int> Frame5::escribir(const QString& codigoCurso, Cambios::Resultado& resultado)
{
    Database& db = Module1::BaseDatos;
    Transaction t(db);
    QHash<QString, int> presentes;
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select rowid, ordenmat from asignamat where cod = ?"), {codigoCurso});
    // Maps each current rowid of the course, as text, to its order number.
    for (; !rs.eof(); rs.moveNext())
        presentes.insert(rs.field(0).toText(), rs.field(1).toInt());
    QList<int> sinFila;
    for (int n = 1; n <= Slots; ++n) {
        const QVariant fila = filas_.at(n - 1);
        // A slot counts as without a row when it loaded none, when its row is gone or now belongs
        // to another course, or when its ordenmat now differs.
        if (fila.isNull() || presentes.value(fila.toString()) != n)
            sinFila << n;
    }
    if (!sinFila.isEmpty())
        return sinFila;
    for (int n = 1; n <= Slots; ++n)
        cargadas_.actuales(filas_.at(n - 1), valores(n));
    resultado = cargadas_.guardar(db, Cambios::SiHayConflicto::NoGuardarNada);
    t.commit();
    return sinFila;
}

QString Frame5::rechazo(const Cambios::Resultado& r) const
{
    const auto nombreFila = [this](const QVariant& fila) {
        // Rows are named by their slot: the row at index 2 of filas_ becomes "N° Orden 3".
        return QStringLiteral("N° Orden %1").arg(filas_.indexOf(fila) + 1);
    };
    return RegistroCargado::aviso(r, nombreFila, nombreColumna);
}

void Frame5::guardar()
{
    if (!sinHuecos())
        return;
    QList<int> sinFila;
    Cambios::Resultado resultado;
    try {
        sinFila = escribir(LbelIdentCurso->text(), resultado);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // Sixteen missing slots means the course has no rows at all, so the message says that instead
    // of listing them.
    if (sinFila.size() == Slots) {
        avisar(QStringLiteral("El curso no tiene sus filas de asignaturas en la base de datos; no se ha guardado "
                              "ninguna asignación."));
        return;
    }
    if (!sinFila.isEmpty()) {
        avisar(QStringLiteral("Faltan en la base de datos las filas del curso para N° Orden %1; no se ha guardado "
                              "ninguna asignación.")
                   .arg(listaNumeros(sinFila)));
        return;
    }
    if (!resultado.conflictos.isEmpty()) {
        // Nothing was written, and the grid stays open with what was typed.
        avisar(rechazo(resultado));
        return;
    }
    // cerrado goes out before the message box appears.
    emit cerrado();
    avisar(QStringLiteral("Se han Agregado/Modificado las Asignaturas con éxito"));
    hide();
}
