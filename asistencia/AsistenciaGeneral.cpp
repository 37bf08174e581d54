// The general sheets of the attendance screen: numbered groups of courses
// listed with the day's head-count of each.
#include "asistencia/Asistencia.h"

#include "asistencia/BuscarCurso.h"
#include "common/Module1.h"
#include "common/datos/Cambios.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/CajaFecha.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/ListaReporte.h"
#include "common/pantallas/MsgBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

const QString Atencion = QStringLiteral("Atención");
const QString Tabla = QStringLiteral("numpgen");
const QString ListaPartes = QStringLiteral("la lista de partes generales");
const QString CursosDelParte = QStringLiteral("la lista de cursos del parte");
constexpr int MaximoPartes = 10;

Database& base()
{
    return Module1::BaseDatos;
}

void informar(const QString& texto, const QString& titulo = Atencion)
{
    MsgBox(texto, QMessageBox::Information, QMessageBox::Ok, titulo);
}

// The sheet's course rows joined to the first head-count of the day of each;
// bound: the day, then the sheet.
const QString CursosDelDia = QStringLiteral(
    "from numpgen n left join partegeneral p on p.id = "
    "(select min(q.id) from partegeneral q where q.fecha = ? and q.idcur = n.idCurso) "
    "where n.num = ? and n.codcurso is not null");

// The sheet's courses take the orders 1, 2, 3... in their present order.
void renumerar(int num)
{
    QList<qint64> ids;
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select id from numpgen where num = ? and codcurso is not null order by orden, id"),
                 {num});
    for (; !rs.eof(); rs.moveNext())
        ids << rs.field(0).toLong();
    Transaction t(base());
    for (int k = 0; k < ids.size(); ++k)
        Fila::modificar(base(), Tabla, ids.at(k), {{QStringLiteral("orden"), k + 1}});
    t.commit();
}

// The course's place in the numbered sheet, swapped with the one above
// unless it is first; none when the course is no longer in the sheet.
std::optional<int> subirUnLugar(int num, qint64 idCurso)
{
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select orden from numpgen where num = ? and idCurso = ? and codcurso is not null"),
                 {num, idCurso});
    if (rs.eof())
        return std::nullopt;
    const int p = rs.field(0).toInt();
    if (p > 1) {
        base().exec(QStringLiteral("update numpgen set orden = ? where num = ? and orden = ? and codcurso is not null"),
                    {p, num, p - 1});
        base().exec(QStringLiteral("update numpgen set orden = ? where num = ? and idCurso = ?"), {p - 1, num, idCurso});
    }
    return p;
}

QString tituloParte(int num)
{
    return QStringLiteral("Parte General número: ") + QString::number(num);
}

// A new sheet under the number asked for, or the lowest free one when
// another PC took it meanwhile: looked for and added in one write, so no
// number is ever taken twice. The number created; 0, with nothing written,
// when all are taken.
int crearParte(int pedido)
{
    Transaction t(base());
    QSet<int> usados;
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select distinct num from numpgen where num is not null"));
    for (; !rs.eof(); rs.moveNext())
        usados.insert(rs.field(0).toInt());
    int n = pedido;
    if (usados.contains(n)) {
        n = 1;
        while (n <= MaximoPartes && usados.contains(n))
            ++n;
        if (n > MaximoPartes)
            return 0;
    }
    Fila::agregar(base(), Tabla, {{QStringLiteral("num"), n}, {QStringLiteral("tituloparte"), tituloParte(n)}});
    t.commit();
    return n;
}

const QString NombreParte = QStringLiteral("nombreparte");

// Every row of the sheet, its header included, with its stored name.
QList<QPair<qint64, QVariant>> nombresDeFilas(int num)
{
    QList<QPair<qint64, QVariant>> filas;
    Recordset rs(base());
    rs.openQuery(QStringLiteral("select id, nombreparte from numpgen where num = ? order by id"), {num});
    for (; !rs.eof(); rs.moveNext())
        filas << qMakePair(qint64(rs.field(0).toLong()), rs.field(1).value());
    return filas;
}

// The other PC's names once each, however many rows of the sheet carry them.
QList<Cambios::Conflicto> nombresDistintos(const QList<Cambios::Conflicto>& conflictos)
{
    QList<Cambios::Conflicto> distintos;
    for (const Cambios::Conflicto& c : conflictos) {
        const bool visto = std::any_of(distintos.cbegin(), distintos.cend(),
                                       [&](const Cambios::Conflicto& d) { return Cambios::iguales(d.otro, c.otro); });
        if (!visto)
            distintos << c;
    }
    return distintos;
}

}

int Asistencia::numeroParte() const
{
    return Combo2->currentText().toInt();
}

QString Asistencia::nombreParte() const
{
    return Text1->text();
}

void Asistencia::vaciarCursosParte()
{
    CursosPG->clear();
    for (QLineEdit* total : {LBAlum, LBPres, LBAusent})
        total->setText(QStringLiteral("0"));
}

void Asistencia::CargarNumerosParte()
{
    vaciarCursosParte();
    Text1->clear();
    NombreParteCargado.clear();
    NombresFilasParte.vaciar();
    Combo2->clear();
    std::fill(std::begin(NumerosUsados), std::end(NumerosUsados), 0);
    try {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select distinct num from numpgen where num is not null order by num"));
        for (; !rs.eof(); rs.moveNext()) {
            const int num = rs.field(0).toInt();
            Combo2->addItem(QString::number(num));
            if (num >= 1 && num <= MaximoPartes)
                NumerosUsados[num] = num;
        }
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    Combo2->setCurrentIndex(-1);
}

void Asistencia::nuevoParte()
{
    int n = 1;
    while (n <= MaximoPartes && NumerosUsados[n] != 0)
        ++n;
    const QString sinLugar =
        QStringLiteral("La cantidad de Partes Generales en el sistema es de 10.\nNo se pueden agregar mas partes");
    if (n > MaximoPartes) {
        MsgBox(sinLugar, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    if (MsgBox(QStringLiteral("El proximo parte General es el número: ") + QString::number(n)
                   + QStringLiteral("\n ¿Desea agregar este Parte General al sistema?"),
               QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, Atencion)
        != QMessageBox::Ok)
        return;
    int creado = 0;
    try {
        creado = crearParte(n);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    const QString otraTerminal =
        QStringLiteral("Otra terminal creó el Parte General N°: %1 mientras esta pantalla estaba abierta.\n\n").arg(n);
    if (creado == 0) {
        MsgBox(otraTerminal + sinLugar, QMessageBox::Warning, QMessageBox::Ok, Atencion);
        return;
    }
    informar((creado != n ? otraTerminal : QString()) + QStringLiteral("Se ha creado el Parte General N°: ")
             + QString::number(creado) + QStringLiteral("\nDebe seleccionarlo para comenzar a cargar los cursos"));
    ActualizarTrasGuardar([this] { CargarNumerosParte(); }, ListaPartes);
    Combo2->setFocus();
}

// The name of the first course that carries one; a sheet without courses
// shows the name stored on its header row.
void Asistencia::CargarCursosParte()
{
    NumParteActual = numeroParte();
    try {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select nombreparte from numpgen where num = ? and nombreparte is not null "
                                    "order by codcurso is null, orden, id limit 1"),
                     {NumParteActual});
        Text1->setText(rs.eof() ? QString() : rs.field(0).toText());
        NombreParteCargado = Text1->text();
        NombresFilasParte.vaciar();
        for (const auto& [id, nombre] : nombresDeFilas(NumParteActual))
            NombresFilasParte.cargada(id, NombreParte, nombre, NombreParteCargado);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    RefrescarCursosParte(NumParteActual);
}

// The day's rows as stored, written by the course pick and the entry dialog:
// a sheet of any day shows, and prints, what was counted then, and listing
// it writes nothing.
bool Asistencia::RefrescarCursosParte(int num)
{
    vaciarCursosParte();
    const QVariantList valores{FechaParte->date(), num};
    try {
        Recordset rs(base());
        rs.openQuery(QStringLiteral("select n.idCurso as id, row_number() over (order by n.orden, n.id) as n, "
                                    "case when p.id is null then n.codcurso else p.codcurso end as codcurso, "
                                    "case when p.id is null then n.DescCurso else p.DescCurso end as DescCurso, "
                                    "case when p.id is null then n.codseccion else p.codseccion end as codseccion, "
                                    "case when p.id is null then 'Parte' else p.total end as total, "
                                    "case when p.id is null then 'Sin' else p.presentes end as presentes, "
                                    "case when p.id is null then 'Imprimir' else p.ausentes end as ausentes ")
                         + CursosDelDia + QStringLiteral(" order by n.orden, n.id"),
                     valores);
        CursosPG->llenar(rs);
        Recordset sumas(base());
        sumas.openQuery(QStringLiteral("select sum(p.total), sum(p.presentes), sum(p.ausentes) ") + CursosDelDia
                            + QStringLiteral(" and p.id is not null"),
                        valores);
        LBAlum->setText(QString::number(sumas.field(0).toLong()));
        LBPres->setText(QString::number(sumas.field(1).toLong()));
        LBAusent->setText(QString::number(sumas.field(2).toLong()));
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
    return true;
}

bool Asistencia::nombrePendiente() const
{
    return !Combo2->currentText().isEmpty() && Text1->text() != NombreParteCargado;
}

QList<QWidget*> Asistencia::areaDelNombre() const
{
    return {Text1, findChild<QPushButton*>(QStringLiteral("Command2")),
            findChild<QPushButton*>(QStringLiteral("CmdAgregaC"))};
}

// Only a name changed on this PC is written, and only on the rows no other PC
// renamed since the load; a row added meanwhile counts as loaded with the
// name shown. A rename met on the other PC writes nothing and is named.
void Asistencia::guardarNombreParte()
{
    if (Combo2->currentText().isEmpty()) {
        informar(QStringLiteral("Debe Seleccionar un número de pate para guardar su nombre"));
        return;
    }
    const int num = numeroParte();
    Cambios::Resultado r;
    bool sinParte = false;
    try {
        Transaction t(base());
        const auto ahora = nombresDeFilas(num);
        sinParte = ahora.isEmpty();
        for (const auto& fila : ahora) {
            if (!NombresFilasParte.tiene(fila.first))
                NombresFilasParte.cargada(fila.first, NombreParte, NombreParteCargado);
            NombresFilasParte.actual(fila.first, NombreParte, Text1->text());
        }
        // Refused, the other PC's name counts as loaded, so saving again replaces it knowingly.
        if (!sinParte)
            r = NombresFilasParte.guardar(base(), Cambios::SiHayConflicto::NoGuardarNada);
        t.commit();
        if (r.conflictos.isEmpty())
            NombreParteCargado = Text1->text();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (sinParte) {
        informar(QStringLiteral("No se ha guardado el nombre: otra terminal eliminó el Parte General número ")
                 + QString::number(num) + QStringLiteral("."));
        return;
    }
    if (!r.conflictos.isEmpty()) {
        informar(QStringLiteral("No se ha guardado el nombre del parte: otra terminal lo cambió después de que se "
                                "cargó en esta:\n")
                 + Cambios::detalle(nombresDistintos(r.conflictos), [&](const QVariant&) { return tituloParte(num); },
                                    [](const QString&) { return QStringLiteral("Nombre Parte"); })
                 + QStringLiteral("\nSi guarda de nuevo, el nombre de esta terminal reemplazará al de la otra; si "
                                  "vuelve a seleccionar el parte, verá el de la otra."));
        return;
    }
    informar(QStringLiteral("Se ha guardado el nombre del parte"));
}

void Asistencia::eliminarParte()
{
    if (Combo2->currentText().isEmpty()) {
        informar(QStringLiteral("Debe seleccionar un Número de parte General para eliminar"));
        Combo2->setFocus();
        return;
    }
    const int num = numeroParte();
    if (MsgBox(QStringLiteral("Desea eliminar el Parte Número: ") + QString::number(num)
                   + QStringLiteral("\nLos Cursos ASIGANDOS a este parte tambien serán quitados"),
               QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, Atencion)
        != QMessageBox::Ok)
        return;
    try {
        base().exec(QStringLiteral("delete from numpgen where num = ?"), {num});
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (ActualizarTrasGuardar([this] { CargarNumerosParte(); }, ListaPartes))
        informar(QStringLiteral("El parte ha sido eliminado"));
}

void Asistencia::agregarCurso()
{
    if (Combo2->currentText().isEmpty()) {
        informar(QStringLiteral("Debe seleccionar Un N° Parte General para asignar el curso"));
        Combo2->setFocus();
        return;
    }
    const QString nombre = nombreParte();
    auto* picker = new BuscarCurso(numeroParte(), nombre, this);
    connect(picker, &BuscarCurso::cargado, this, conAviso([this, nombre](int num) {
        ActualizarTrasGuardar(
            [&] {
                RefrescarCursosParte(num);
                // The course's row holds the name it was added with, shown then.
                for (const auto& [id, guardado] : nombresDeFilas(num)) {
                    if (!NombresFilasParte.tiene(id) && Cambios::iguales(guardado, nombre))
                        NombresFilasParte.cargada(id, NombreParte, guardado, nombre);
                }
            },
            CursosDelParte);
    }));
    Pantallas::mostrarModal(picker);
}

// The selected course of the sheet; null, after telling the user, when there is none.
QTreeWidgetItem* Asistencia::cursoDelParte(const QString& siVacia)
{
    if (CursosPG->vacia()) {
        informar(siVacia);
        findChild<QPushButton*>(QStringLiteral("CmdAgregaC"))->setFocus();
        return nullptr;
    }
    QTreeWidgetItem* fila = CursosPG->seleccionada();
    if (!fila)
        informar(QStringLiteral("Debe seleccionar un curso del parte"));
    return fila;
}

namespace {

QString cursoDeFila(const ListaReporte* lista, const QTreeWidgetItem* fila)
{
    return lista->valor(fila, QStringLiteral("codcurso")).toString() + QStringLiteral(" - ")
           + lista->valor(fila, QStringLiteral("DescCurso")).toString();
}

}

void Asistencia::quitarCurso()
{
    QTreeWidgetItem* fila = cursoDelParte(QStringLiteral("No existen cursos para eliminar."));
    if (!fila)
        return;
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE ELIMINAR el CURSO del PARTE?\n\n") + cursoDeFila(CursosPG, fila),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        base().exec(QStringLiteral("delete from numpgen where idCurso = ?"), {ListaReporte::id(fila)});
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    CursosPG->quitarSeleccionada();
    MsgBox(QStringLiteral("El Curso se ha eliminado"), QMessageBox::Information, QMessageBox::Ok, QStringLiteral(""));
    RenumerarCursosParte();
    ActualizarTrasGuardar([this] { CargarCursosParte(); }, CursosDelParte);
}

void Asistencia::RenumerarCursosParte()
{
    try {
        renumerar(NumParteActual);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
}

// The course goes one place up from where it is when the write begins, the
// sheet numbered 1, 2, 3... first, so the swap holds even where the numbering
// was changed by hand, and two PCs moving courses at once never give two
// courses one number.
void Asistencia::subirOrden()
{
    QTreeWidgetItem* fila = cursoDelParte(QStringLiteral("No existen cursos para Ordenar."));
    if (!fila)
        return;
    const QString primerLugar = QStringLiteral("El curso no puede subir de orden, está en Primer Lugar");
    if (CursosPG->valor(fila, QStringLiteral("n")).toInt() == 1) {
        informar(primerLugar);
        return;
    }
    if (MsgBox(QStringLiteral("¿ESTA SEGURO DE cambiar el Orden el CURSO ?\n\n") + cursoDeFila(CursosPG, fila),
               QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    std::optional<int> lugar;
    try {
        Transaction t(base());
        renumerar(NumParteActual);
        lugar = subirUnLugar(NumParteActual, ListaReporte::id(fila));
        t.commit();
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    if (!lugar)
        informar(QStringLiteral("El curso ya no está en el parte: otra terminal lo quitó."));
    else if (*lugar == 1)
        informar(primerLugar);
    ActualizarTrasGuardar([this] { CargarCursosParte(); }, CursosDelParte);
}
