/*
 * Runs one window in two modes fixed at construction. As the editor it lists the rows of HoraAlarm
 * and switches, through a stacked widget, to a panel that edits one row. The code here never
 * inserts or deletes rows: a new bell fills a line whose message is empty, and deleting blanks the
 * line again. As the bell it shows row indice_ + 1, plays the shared sound and shakes a clock on
 * Timer2 until it closes itself. The pending-change hooks compare the panel with the snapshot
 * taken when editing began.
 */
#include "mantenimiento/Alarma.h"

#include "common/Archivos.h"
#include "common/Avisos.h"
#include "common/Fechas.h"
#include "common/Module1.h"
#include "common/Sonido.h"
#include "common/datos/DbError.h"
#include "common/datos/Esquema.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/BarraHerramientas.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Foco.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The table name for Esquema and Fila calls; the SQL texts below spell HoraAlarm themselves.
const QString TablaAlarmas = QStringLiteral("HoraAlarm");
const QString Titulo = QStringLiteral("Atención");
// The messages these boxes show under an empty title bar.
const QString SinTitulo = QStringLiteral("");

// Each list line keeps its row id in column 0 under this role, so the id read back never depends
// on the shown text.
constexpr int RolId = Qt::UserRole;
// The buttons of BarraAlarm.
enum { Nueva = 1, Modifica, Elimina };
// The clock shakes for this many picture ticks; the window closes past the last one.
constexpr int TicksSacudida = 30;
// At Timer2's 150 ms, the 30 shaking ticks last about 4.5 s, and the window closes on tick 201,
// about 30 s after ringing starts.
constexpr int UltimoTick = 200;

// The current time as 24-hour text with seconds, e.g. 14:05:09.
QString ahora()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString siNo(bool valor)
{
    return valor ? QStringLiteral("Si") : QStringLiteral("No");
}

// A small alarm clock tilted by giro degrees.
QIcon dibujoReloj(qreal giro)
{
    QPixmap lienzo(80, 80);
    lienzo.fill(Qt::transparent);
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to (40, 44), the face's center, makes rotate() turn the whole clock about
    // its face.
    p.translate(40, 44);
    p.rotate(giro);
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-16, 20), QPointF(-22, 30));
    p.drawLine(QPointF(16, 20), QPointF(22, 30));
    p.setBrush(QColor(0xc6, 0x28, 0x28));
    // drawPie angles are in sixteenths of a degree: 30 * 16 starts the arc at 30 degrees and 180 *
    // 16 spans half a circle.
    p.drawPie(QRectF(-32, -38, 24, 24), 30 * 16, 180 * 16);
    p.drawPie(QRectF(8, -38, 24, 24), -30 * 16, 180 * 16);
    p.drawEllipse(QPointF(0, 0), 26, 26);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 20, 20);
    p.drawLine(QPointF(0, 0), QPointF(0, -14));
    p.drawLine(QPointF(0, 0), QPointF(10, 4));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 2, 2);
    return QIcon(lienzo);
}

}

// The mode is fixed here: edicion picks the layout and keeps alTimer2 from ever closing the
// editor.
Alarma::Alarma(Modo modo, int indice, QWidget* parent)
    : Pantalla(QStringLiteral("Alarma"), parent), edicion(modo == Edicion), indice_(indice)
{
    setWindowTitle(QStringLiteral("Alarma"));
    construir();
    // Set at once so the label is not blank during the first second before Timer1 fires.
    HoraActual->setText(ahora());
    if (edicion)
        disponerEdicion();
    else
        disponerTimbre();
    // Both timers run in either mode; in the editor ContadorTimbre sits past UltimoTick, which
    // leaves Timer2's ticks idle.
    Timer1->start();
    Timer2->start();
}

void Alarma::construir()
{
    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    BarraAlarm = new BarraHerramientas(QStringLiteral("BarraAlarm"), Frame2);
    BarraAlarm->agregar(QStringLiteral("Nueva"), QString(), Iconos::Nuevo);
    BarraAlarm->agregar(QStringLiteral("Modifica"), QString(), Iconos::Modificar);
    BarraAlarm->agregar(QStringLiteral("Elimina"), QString(), Iconos::Eliminar);
    // The three callbacks are listed in the same order as the buttons added above.
    BarraAlarm->alPulsar(this, {[this] { nueva(); }, [this] { modifica(); }, [this] { elimina(); }});
    auto* barra = new QHBoxLayout(Frame2);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->addWidget(BarraAlarm);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setHeaderLabels({QString(), QStringLiteral("N°"), QStringLiteral("Hora"),
                                QStringLiteral("Mensaje Alarma"), QStringLiteral("Usuario"), QStringLiteral("Activo"),
                                QStringLiteral("Es General")});
    ListView1->header()->setStretchLastSection(false);
    const int anchos[] = {2, 40, 60, 230, 110, 60, 80};
    for (int i = 0; i < 7; ++i)
        ListView1->setColumnWidth(i, anchos[i]);
    // Column 3, the message, is left-aligned; the other data columns from 2 on are centered,
    // matching the rows CargarAlarmas builds.
    for (int i = 2; i < 7; ++i)
        ListView1->headerItem()->setTextAlignment(i, i == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);

    // The panel must exist before enlaces() is called, since each Enlace holds one of its
    // controls.
    Frame1 = construirPanel();
    for (const Enlace& e : enlaces())
        Esquema::tabla(TablaAlarmas).indice(e.columna());
    // List and panel share one stacked area; the current page tells cambiosPendientes and
    // guardarPendientes whether a bell is being edited.
    vista = new QStackedWidget(this);
    vista->addWidget(ListView1);
    vista->addWidget(Frame1);

    cmdAceptar = Controles::boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("Aceptar"));
    Guardia::alCerrar(cmdAceptar, this);
    // The bell's panel takes Enter while it shows; the window's button otherwise.
    fijarPrincipal(cmdAsignar);
    fijarPrincipal(cmdAceptar);

    HoraActual = Controles::etiqueta(this, QStringLiteral("HoraActual"));
    HoraActual->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold;"));
    Label2 = Controles::etiqueta(this, QStringLiteral("Label2"), QStringLiteral("Alarma Aviso"));
    Label2->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    Label2->setAlignment(Qt::AlignCenter);
    Mensaje = Controles::etiqueta(this, QStringLiteral("Mensaje"));
    Mensaje->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    Mensaje->setAlignment(Qt::AlignCenter);
    Mensaje->setWordWrap(true);
    dibujosReloj[0] = dibujoReloj(-14);
    dibujosReloj[1] = dibujoReloj(14);
    Reloj = new QToolButton(this);
    Reloj->setObjectName(QStringLiteral("Reloj"));
    Reloj->setAutoRaise(true);
    Reloj->setIconSize(QSize(80, 80));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { HoraActual->setText(ahora()); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(150);
    connect(Timer2, &QTimer::timeout, this, &Alarma::alTimer2);
}

QWidget* Alarma::construirPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Frame1"));
    NumAlArm = Controles::caja(panel, QStringLiteral("NumAlArm"));
    NumAlArm->setReadOnly(true);
    NumAlArm->setAlignment(Qt::AlignCenter);
    NumAlArm->setMaximumWidth(50);
    MensAlarm = Controles::caja(panel, QStringLiteral("MensAlarm"), 29);
    MensAlarm->setMinimumWidth(260);
    UsuarAlarm = Controles::combo(panel, QStringLiteral("UsuarAlarm"), {});
    Hora = Controles::caja(panel, QStringLiteral("Hora"), 2);
    Min = Controles::caja(panel, QStringLiteral("Min"), 2);
    for (QLineEdit* c : {Hora, Min}) {
        c->setAlignment(Qt::AlignCenter);
        c->setMaximumWidth(40);
    }
    ActivAlarm = new QCheckBox(QStringLiteral("Activo"), panel);
    ActivAlarm->setObjectName(QStringLiteral("ActivAlarm"));
    GeneralAlarm = new QCheckBox(QStringLiteral("Es General"), panel);
    GeneralAlarm->setObjectName(QStringLiteral("GeneralAlarm"));
    cmdAsignar = Controles::boton(panel, QStringLiteral("cmdAsignar"), QStringLiteral("Asignar"));
    Guardia::alPulsar(cmdAsignar, this, conAviso(this, &Alarma::asignar));
    Controles::conTecla(cmdAsignar, Iconos::Guardar);

    auto* hora = new QHBoxLayout;
    hora->addWidget(Hora);
    hora->addWidget(new QLabel(QStringLiteral("Minutos"), panel));
    hora->addWidget(Min);
    hora->addStretch();
    auto* casillas = new QHBoxLayout;
    casillas->addWidget(ActivAlarm);
    casillas->addWidget(GeneralAlarm);
    casillas->addStretch();
    casillas->addWidget(cmdAsignar);

    auto* formulario = new QFormLayout(panel);
    formulario->addRow(QStringLiteral("Num"), NumAlArm);
    formulario->addRow(QStringLiteral("Mensaje"), MensAlarm);
    formulario->addRow(QStringLiteral("Usuario"), UsuarAlarm);
    formulario->addRow(QStringLiteral("Hora"), hora);
    formulario->addRow(casillas);
    return panel;
}

// The four columns that map one-to-one onto a control; the time is left out because it spans two
// boxes, Hora and Min.
QList<Enlace> Alarma::enlaces() const
{
    return {Enlace(QStringLiteral("mensaje"), MensAlarm), Enlace(QStringLiteral("usuario"), UsuarAlarm),
            Enlace(QStringLiteral("activo"), ActivAlarm), Enlace(QStringLiteral("general"), GeneralAlarm)};
}

// Hora and Min stay separate here, so the snapshot comparison in cambiosPendientes sees a change
// to either box.
Valores Alarma::enPanel() const
{
    return Valores{{QStringLiteral("hora"), Hora->text()}, {QStringLiteral("minuto"), Min->text()}}
        + Enlace::valores(enlaces());
}

void Alarma::disponerEdicion()
{
    // UltimoTick + 1 puts the counter past both the shaking range and the closing count, so
    // alTimer2 does nothing in the editor.
    ContadorTimbre = UltimoTick + 1;
    Label2->hide();
    Mensaje->hide();
    Reloj->hide();
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Frame2);
    cabecera->addStretch();
    cabecera->addWidget(HoraActual);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdAceptar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecera);
    raiz->addWidget(vista, 1);
    raiz->addLayout(pie);
    resize(640, 380);
    mostrarLista();
    CargarAlarmas();
}

void Alarma::disponerTimbre()
{
    Frame2->hide();
    vista->hide();
    // In view from the start, so the window keeps its layout when the shaking begins.
    mostrarReloj(0);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Label2);
    raiz->addWidget(Reloj, 0, Qt::AlignHCenter);
    raiz->addWidget(Mensaje, 1);
    raiz->addWidget(HoraActual, 0, Qt::AlignHCenter);
    raiz->addWidget(cmdAceptar, 0, Qt::AlignHCenter);
    setMinimumSize(420, 340);
    // sonar fills Mensaje and resets the counter that starts the shaking.
    sonar();
    CargarAlarmas();
}

void Alarma::sonar()
{
    // The sound object comes from timbre() and is shared across windows, not owned by this one.
    MMControl1 = timbre();
    try {
        Recordset rs(Module1::BaseDatos);
        // indice_ counts from 0 while ids count from 1: indice_ 3 reads row id 4.
        rs.openQuery(QStringLiteral("select * from HoraAlarm where id = ?"), {indice_ + 1});
        if (!rs.eof())
            Mensaje->setText(rs.field(QStringLiteral("mensaje")).toText());
    } catch (const DbError&) {
        // The bell rings all the same, without its message.
    }
    // The sound plays even when the query failed and Mensaje stayed empty.
    Sonido::reproducir(MMControl1);
    // Zero restarts the shaking, which runs while the counter is below TicksSacudida.
    ContadorTimbre = 0;
}

QString Alarma::rutaTimbre()
{
    // A Timbre.wav already in the application directory is used as found; the resource copy
    // happens only when it is missing.
    const QString ruta = QDir(DameDirectorioAplicacion()).filePath(QStringLiteral("Timbre.wav"));
    // Files copied out of the program's resources come read-only.
    if (!QFile::exists(ruta) && QFile::copy(QStringLiteral(":/Timbre.wav"), ruta))
        QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::WriteOwner);
    // The path is returned even when the copy failed.
    return ruta;
}

void Alarma::CargarAlarmas()
{
    ListView1->clear();
    try {
        Recordset rs(Module1::BaseDatos);
        rs.openQuery(QStringLiteral("select * from HoraAlarm order by id"));
        for (; !rs.eof(); rs.moveNext()) {
            auto* fila = new QTreeWidgetItem(ListView1);
            const qint64 id = rs.field(QStringLiteral("id")).toLong();
            // The id goes into column 0's data for abrirElegida to read back.
            fila->setData(0, RolId, id);
            fila->setText(1, QString::number(id));
            for (int i = 2; i < 7; ++i)
                fila->setTextAlignment(i, i == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // A line with no message is a free line: it shows only its number, with its other
            // columns blank.
            if (rs.field(QStringLiteral("mensaje")).toText().isEmpty())
                continue;
            // left(5) keeps the first five characters, so a formatted 07:30:00 shows as 07:30.
            fila->setText(2, HoraFormateada(rs.field(QStringLiteral("hora")).toText()).left(5));
            fila->setText(3, rs.field(QStringLiteral("mensaje")).toText());
            fila->setText(4, rs.field(QStringLiteral("usuario")).toText());
            fila->setText(5, siNo(rs.field(QStringLiteral("activo")).toBool()));
            fila->setText(6, siNo(rs.field(QStringLiteral("general")).toBool()));
        }
    } catch (const DbError& e) {
        MostrarErrorBase(e);
    }
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void Alarma::mostrarLista()
{
    vista->setCurrentWidget(ListView1);
    BarraAlarm->habilitar({Nueva, Modifica, Elimina}, true);
}

Valores Alarma::valores() const
{
    // The time is stored as the two boxes joined by a colon, as typed: Hora 7 and Min 5 give 7:5.
    Valores v{{QStringLiteral("hora"), Hora->text() + QLatin1Char(':') + Min->text()}};
    for (const Enlace& e : enlaces())
        v << qMakePair(e.columna(), e.valor());
    return v;
}

// Names a column for the rejection text of guardarORechazar: hora has no single control label, and
// the checkboxes use their own captions.
QString Alarma::nombreCampo(const QString& columna) const
{
    if (columna == QLatin1String("hora"))
        return QStringLiteral("Hora");
    if (columna == QLatin1String("activo"))
        return ActivAlarm->text();
    if (columna == QLatin1String("general"))
        return GeneralAlarm->text();
    return RegistroCargado::leyendas(enlaces())(columna);
}

void Alarma::mostrarPanel()
{
    vista->setCurrentWidget(Frame1);
    Foco::enElFormulario(Enlace::controles(enlaces()) << Hora << Min);
}

bool Alarma::abrirElegida(Recordset& rs)
{
    const QTreeWidgetItem* fila = ListView1->currentItem();
    if (!fila)
        return false;
    try {
        // The id comes from the line's hidden data, not from its shown number.
        return Fila::abrir(rs, TablaAlarmas, fila->data(0, RolId).toLongLong());
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return false;
    }
}

void Alarma::nueva()
{
    qint64 libre = 0;
    try {
        // With 0 as the preference, the first free line in id order is proposed.
        libre = lineaLibre(0);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // 0 means every line holds a message: the user must free one first.
    if (libre == 0) {
        MsgBox(QStringLiteral("No se puede agregar más Alarmas/Avisos.\n"
                              "Debe Modificar y/o Eliminar un item para agregar uno nuevo"),
               QMessageBox::Information, QMessageBox::Ok, Titulo);
        vista->setCurrentWidget(ListView1);
        return;
    }
    for (QLineEdit* c : {Hora, Min, MensAlarm})
        c->clear();
    UsuarAlarm->setEditText(QString());
    ActivAlarm->setChecked(false);
    GeneralAlarm->setChecked(false);
    // The number is only a proposal; guardarNueva checks it again when saving.
    idEditado = libre;
    nueva_ = true;
    NumAlArm->setText(QString::number(idEditado));
    BarraAlarm->habilitar({Elimina, Modifica}, false);
    mostrarPanel();
    // The snapshot is taken after the panel is cleared, so an untouched new panel counts as
    // unchanged.
    alEditar_ = enPanel();
}

// The line shown while its message is still empty, else the first free one
// in id order; 0 when none is free.
qint64 Alarma::lineaLibre(qint64 preferida)
{
    Recordset rs(Module1::BaseDatos);
    // coalesce counts a NULL message as empty, so such rows are free too.
    rs.openQuery(QStringLiteral("select id from HoraAlarm where coalesce(mensaje, '') = '' order by id"));
    qint64 primera = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 id = rs.field(0).toLong();
        // Example: with free ids 3, 5 and 8, preferring 5 returns 5 and preferring 4 returns 3.
        if (id == preferida)
            return id;
        if (primera == 0)
            primera = id;
    }
    return primera;
}

// A new bell never replaces another: the free line is taken inside the
// write, where no other PC can take it too. The line written; 0, with
// nothing written, when none is free.
qint64 Alarma::guardarNueva()
{
    Database& db = Module1::BaseDatos;
    // The free-line check and the write run inside one transaction, committed only after the
    // write.
    Transaction t(db);
    // idEditado is preferred, so the proposed number is kept whenever it is still free.
    const qint64 linea = lineaLibre(idEditado);
    // Returning 0 skips both the write and the commit.
    if (linea == 0)
        return 0;
    Fila::modificar(db, TablaAlarmas, linea, valores());
    t.commit();
    return linea;
}

void Alarma::modifica()
{
    Recordset rs(Module1::BaseDatos);
    if (!abrirElegida(rs))
        return;
    // A free line has nothing to modify; Nueva is the way to fill it.
    if (rs.field(QStringLiteral("mensaje")).toText().isEmpty()) {
        MsgBox(QStringLiteral("No existe Avisos/Alarmas para modificar"), QMessageBox::Information, QMessageBox::Ok,
               SinTitulo);
        return;
    }
    idEditado = rs.field(QStringLiteral("id")).toLong();
    nueva_ = false;
    NumAlArm->setText(QString::number(idEditado));
    // Hora and Min are split from the formatted time: 07:30 gives 07 and 30; an empty time leaves
    // both boxes as they were.
    const QString hora = HoraFormateada(rs.field(QStringLiteral("hora")).toText());
    if (!hora.isEmpty()) {
        Hora->setText(hora.left(2));
        Min->setText(hora.mid(3, 2));
    }
    for (const Enlace& e : enlaces())
        e.mostrar(rs.field(e.columna()));
    // editada_ remembers the row as loaded for the later guardarORechazar call in asignar.
    editada_.cargar(rs, valores());
    mostrarPanel();
    BarraAlarm->habilitar({Elimina, Nueva}, false);
    // Taken after loading, so only later edits count as pending.
    alEditar_ = enPanel();
}

void Alarma::elimina()
{
    Recordset rs(Module1::BaseDatos);
    if (!abrirElegida(rs))
        return;
    // The selected line decides: a free line has nothing to clear.
    if (rs.field(QStringLiteral("mensaje")).toText().isEmpty() && rs.field(QStringLiteral("usuario")).toText().isEmpty()) {
        MsgBox(QStringLiteral("No existen Avisos/Alarmas para eliminar"), QMessageBox::Information, QMessageBox::Ok,
               SinTitulo);
        return;
    }
    const qint64 id = rs.field(QStringLiteral("id")).toLong();
    if (MsgBox(QStringLiteral("Esta seguro de Eliminar la alarma N°") + QString::number(id), QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No, QStringLiteral("Atención..."))
        != QMessageBox::Yes)
        return;
    try {
        // Deleting blanks the line back to a free one instead of removing the row, so the line
        // keeps its number for later bells.
        Fila::modificar(Module1::BaseDatos, TablaAlarmas, id,
                        {{QStringLiteral("hora"), QStringLiteral("00:00")},
                         {QStringLiteral("mensaje"), QStringLiteral("")},
                         {QStringLiteral("usuario"), QStringLiteral("")},
                         {QStringLiteral("activo"), false},
                         {QStringLiteral("general"), false}});
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    MsgBox(QStringLiteral("Se ha eliminado el Aviso/Alarma seleccionado"), QMessageBox::Information, QMessageBox::Ok,
           SinTitulo);
    emit Avisos::instancia().horariosCambiados();
    CargarAlarmas();
}

void Alarma::asignar()
{
    bool horaOk = false;
    bool minutoOk = false;
    // toInt fails on empty or non-numeric text, so horaOk catches those before the range test; 24
    // fails the range, 7 passes.
    const int hora = Hora->text().trimmed().toInt(&horaOk);
    const int minuto = Min->text().trimmed().toInt(&minutoOk);
    if (!Controles::Cumple({{MensAlarm->text().isEmpty(), MensAlarm, QStringLiteral("Debe colocar un mensaje de alarma")},
                            {!horaOk || hora < 0 || hora > 23, Hora,
                             QStringLiteral("Debe colocar una hora entre 00 y 23")},
                            {!minutoOk || minuto < 0 || minuto > 59, Min,
                             QStringLiteral("Debe colocar valor minuto entre 00 y 59")}},
                           Titulo))
        return;
    const QString numero = QString::number(idEditado);
    QString rechazo;
    // Starting at idEditado lets the edit path pass the linea == 0 test below, since only
    // guardarNueva changes it.
    qint64 linea = idEditado;
    try {
        // New bells take a free line inside a transaction; stored ones go through editada_, whose
        // non-empty answer is shown below and stops the save.
        if (nueva_)
            linea = guardarNueva();
        else
            rechazo = editada_.guardarORechazar(
                Module1::BaseDatos, idEditado, valores(), QStringLiteral("Aviso/Alarma N°") + numero,
                [this](const QString& columna) { return nombreCampo(columna); },
                QStringLiteral("No existe el Aviso/Alarma N°") + numero + QStringLiteral("; no se ha guardado."));
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        return;
    }
    // 0 from guardarNueva means every line was taken meanwhile.
    if (linea == 0)
        rechazo = QStringLiteral("Otra terminal ocupó el Aviso/Alarma N°%1 mientras esta pantalla estaba abierta y no "
                                 "queda otro libre; no se ha guardado.\nDebe Modificar y/o Eliminar un item para "
                                 "agregar uno nuevo")
                      .arg(numero);
    if (!rechazo.isEmpty()) {
        MsgBox(rechazo, QMessageBox::Information, QMessageBox::Ok, Titulo);
        return;
    }
    // The line moves when the proposed one was taken: if 4 was proposed and taken meanwhile while
    // 6 is still free, the bell saves at 6 and the user is told.
    if (linea != idEditado)
        MsgBox(QStringLiteral("Otra terminal guardó un Aviso/Alarma en el N°%1 mientras esta pantalla estaba "
                              "abierta.\n\nEl nuevo Aviso/Alarma se guardó en el N°%2.")
                   .arg(numero)
                   .arg(linea),
               QMessageBox::Information, QMessageBox::Ok, Titulo);
    nueva_ = false;
    emit Avisos::instancia().horariosCambiados();
    CargarAlarmas();
    // Showing the list is what tells guardarPendientes that the save succeeded.
    mostrarLista();
}

// One sound effect per sound file for the whole run, its source set once:
// releasing a loaded sample while the toolkit's sample loader thread runs
// hangs the program. Sonido frees them at the program's end.
QObject* Alarma::timbre()
{
    static QHash<QString, QObject*> efectos;
    const QString ruta = rutaTimbre();
    // A reference into the hash, so the effect created below is stored for later calls; a failed
    // creation leaves null and is tried again next time.
    QObject*& efecto = efectos[ruta];
    if (!efecto) {
        efecto = Sonido::crear(ruta);
        if (efecto)
            efecto->setObjectName(QStringLiteral("MMControl1"));
    }
    return efecto;
}

QString Alarma::cambiosPendientes()
{
    // Only the editor, with its panel showing and changed since nueva or modifica, has anything
    // pending.
    if (!edicion || vista->currentWidget() != Frame1 || enPanel() == alEditar_)
        return {};
    return QStringLiteral("el Aviso/Alarma");
}

bool Alarma::guardarPendientes()
{
    asignar();
    // asignar shows the list only after a successful save, so a panel still showing means it
    // failed.
    return vista->currentWidget() != Frame1;
}

QList<QWidget*> Alarma::areaDeEdicion()
{
    return {Frame1};
}

void Alarma::descartarPendientes()
{
    mostrarLista();
}

void Alarma::done(int resultado)
{
    // The editor never rings: stopping is a no-op without a sound.
    Sonido::detener(MMControl1);
    Pantalla::done(resultado);
}

void Alarma::mostrarReloj(int dibujo)
{
    Reloj->setIcon(dibujosReloj[dibujo]);
    Reloj->show();
}

void Alarma::alTimer2()
{
    // While the counter is below 30, each tick swaps the tilt: 30 ticks in all, about 4.5 seconds.
    if (ContadorTimbre < TicksSacudida) {
        mostrarReloj(AlternaReloj ? 0 : 1);
        AlternaReloj = !AlternaReloj;
        ++ContadorTimbre;
        return;
    }
    // The editor keeps its own mode and its clock hidden: a bell ringing
    // meanwhile never closes it.
    if (edicion)
        return;
    // After that the clock rests at tilt 1 until the counter passes UltimoTick.
    mostrarReloj(1);
    if (++ContadorTimbre > UltimoTick)
        close();
}
