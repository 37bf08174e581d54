#include "common/pantallas/MsgBox.h"

#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/pantallas/Pantalla.h"

#include <QApplication>
#include <QGridLayout>
#include <QThread>

#include <algorithm>
#include <utility>

namespace {

Mensajes::Contestador& contestador()
{
    static Mensajes::Contestador c;
    return c;
}

// The toolkit sizes a box by its text, leaving its caption little more than
// the title's own width: beside the window's icon and buttons, and with the
// program's name the desktop adds, the title was cut. A spacer holds the
// width, which the box's own sizing on showing keeps.
void espacioParaElTitulo(QMessageBox& box)
{
    auto* rejilla = qobject_cast<QGridLayout*>(box.layout());
    if (!rejilla)
        return;
    // On the first row, so the box grows no taller.
    rejilla->addItem(new QSpacerItem(AnchoParaElTitulo(&box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                     rejilla->columnCount());
}

QMessageBox::StandardButton mostrar(const Mensajes::Mensaje& m)
{
    if (contestador())
        return contestador()(m);
    QMessageBox box(m.icono, m.titulo, m.texto, m.botones, QApplication::activeWindow());
    if (const auto escape = Mensajes::botonDeEscape(m.botones); escape != QMessageBox::NoButton)
        box.setEscapeButton(escape);
    espacioParaElTitulo(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QList<Mensajes::Mensaje>& retenidos()
{
    static QList<Mensajes::Mensaje> lista;
    return lista;
}

void mostrarRetenidos()
{
    for (const Mensajes::Mensaje& m : std::exchange(retenidos(), {}))
        mostrar(m);
}

[[maybe_unused]] const bool alTerminarEscritura = (Database::onWriteEnd(&mostrarRetenidos), true);

// The refusals each action under way has told, innermost last, with the
// event loop it runs in.
struct AccionEnCurso {
    int nivel;
    QList<DbError> dichas;
};

QList<AccionEnCurso>& acciones()
{
    static QList<AccionEnCurso> lista;
    return lista;
}

// A read and a write the database refused for one cause (the file replaced,
// or held by another workstation) are one refusal: a save refused and the
// print that goes on after it.
bool mismoRechazo(const DbError& a, const DbError& b)
{
    if (a.rechazo() == b.rechazo())
        return a.text() == b.text();
    const auto deLaBase = [](const DbError& e) { return e.rechazo() != DbError::Rechazo::Programa; };
    return deLaBase(a) && deLaBase(b) && a.number() == b.number();
}

// False when the action under way already told it.
bool primeraVez(const DbError& error)
{
    if (acciones().isEmpty())
        return true;
    QList<DbError>& dichas = acciones().last().dichas;
    if (std::any_of(dichas.cbegin(), dichas.cend(), [&error](const DbError& d) { return mismoRechazo(d, error); }))
        return false;
    dichas << error;
    return true;
}

}

Mensajes::Accion::Accion()
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    // An event sent while another is handled, in the same event loop, is part
    // of that action; one a box's or a window's own loop runs is the user's
    // next.
    const int nivel = QThread::currentThread()->loopLevel();
    propia_ = acciones().isEmpty() || acciones().last().nivel < nivel;
    if (propia_)
        acciones().append(AccionEnCurso{nivel, {}});
}

Mensajes::Accion::~Accion()
{
    if (propia_)
        acciones().removeLast();
}

QMessageBox::StandardButton Mensajes::botonDeEscape(QMessageBox::StandardButtons botones)
{
    if (botones.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    const auto unoDe = [botones](QMessageBox::StandardButtons grupo) {
        const QMessageBox::StandardButtons hay = botones & grupo;
        return qPopulationCount(uint(hay.toInt())) == 1 ? QMessageBox::StandardButton(hay.toInt())
                                                        : QMessageBox::NoButton;
    };
    if (const auto unico = unoDe(botones); unico != QMessageBox::NoButton)
        return unico;
    if (const auto rechaza = unoDe(QMessageBox::Close | QMessageBox::Abort); rechaza != QMessageBox::NoButton)
        return rechaza;
    return unoDe(QMessageBox::No | QMessageBox::NoToAll);
}

void Mensajes::instalarContestador(Contestador c)
{
    contestador() = std::move(c);
}

void Mensajes::faltaConEscrituraAbierta(const QString& que)
{
    // Under the tests' answerer the run stops, so the fault is found; before a
    // person the window is shown all the same, since stopping would lose what
    // the screen holds.
    if (contestador())
        qFatal("%s con una escritura abierta", qPrintable(que));
    qCritical("%s con una escritura abierta", qPrintable(que));
}

QMessageBox::StandardButton MsgBox(const QString& texto, QMessageBox::Icon icono,
                                   QMessageBox::StandardButtons botones, const QString& titulo)
{
    const Mensajes::Mensaje m{texto, titulo.isNull() ? Mensajes::TituloAplicacion : titulo, icono, botones};
    if (!Database::writing())
        return mostrar(m);
    if (qPopulationCount(uint(botones.toInt())) > 1) {
        Mensajes::faltaConEscrituraAbierta(QStringLiteral("Pregunta \"%1\"").arg(texto));
        return mostrar(m);
    }
    retenidos() << m;
    return QMessageBox::StandardButton(botones.toInt());
}

QMessageBox::StandardButton PreguntarGuardar(const QString& cambios, const QString& antesDe)
{
    return MsgBox(QStringLiteral("No se han guardado los cambios en %1.\r¿DESEA GUARDAR ANTES DE %2?")
                      .arg(cambios, antesDe),
                  QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QStringLiteral("Atención..."));
}

namespace {

// What a refresh after a good save is re-reading, while it runs; a refusal
// met there, even one the refresh tells itself, is told as such.
struct TrasGuardar {
    QString vista;
    bool fallo = false;
};

TrasGuardar*& trasGuardar()
{
    static TrasGuardar* actual = nullptr;
    return actual;
}

void avisarSinActualizar(const DbError& e, TrasGuardar& t)
{
    // Said even when the action told the refusal before: the change is saved.
    primeraVez(e);
    if (std::exchange(t.fallo, true))
        return;
    const QString motivo = e.number() == DbError::Bloqueada
        ? QStringLiteral("Otra terminal está escribiendo en la base de datos; vuelva a seleccionar los datos en unos "
                         "momentos para verlos al día.")
        : e.text();
    MsgBox(QStringLiteral("Los cambios se han guardado, pero no se pudo actualizar %1.\n\n").arg(t.vista) + motivo,
           QMessageBox::Warning, QMessageBox::Ok, QStringLiteral("Atención"));
}

}

void MostrarErrorBase(const DbError& error)
{
    if (TrasGuardar* t = trasGuardar()) {
        avisarSinActualizar(error, *t);
        return;
    }
    if (!primeraVez(error))
        return;
    const QString titulo = QStringLiteral("Atención");
    switch (error.rechazo()) {
    case DbError::Rechazo::Escritura:
        MsgBox(QStringLiteral("La base de datos no aceptó la operación; no se ha hecho ningún cambio.\n\n")
                   + error.text(),
               QMessageBox::Critical, QMessageBox::Ok, titulo);
        break;
    case DbError::Rechazo::Lectura:
        MsgBox(error.text(), QMessageBox::Critical, QMessageBox::Ok, titulo);
        break;
    case DbError::Rechazo::Programa:
        MsgBox(error.text(), QMessageBox::Warning, QMessageBox::Ok, titulo);
        break;
    }
}

bool ActualizarTrasGuardar(const std::function<void()>& actualizar, const QString& vista)
{
    TrasGuardar t{vista};
    TrasGuardar* anterior = std::exchange(trasGuardar(), &t);
    try {
        actualizar();
    } catch (const DbError& e) {
        avisarSinActualizar(e, t);
    }
    trasGuardar() = anterior;
    return !t.fallo;
}
