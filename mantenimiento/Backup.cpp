/*
 * Runs the backup and restore screen for the database in use. Each action marks the screen busy,
 * shows its progress in a frame and hands the file work to CopiaBase, while this code picks the
 * files and reports the outcome. A backup first snapshots the database to a work file beside the
 * program, then lets the user name a destination and copies the snapshot there. A restore checks
 * the chosen file, asks twice, replaces the database and ends the program. The last backup's
 * folder and name are read from config.ini when the screen opens, and written back when it closes
 * or a restore succeeds.
 */
#include "mantenimiento/Backup.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/Programa.h"
#include "common/datos/DbError.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/DialogoArchivos.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "mantenimiento/CopiaBase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Title of every message box here, and the window title once cargar runs.
const QString Titulo = QStringLiteral("BACKUP");
// Section and keys in config.ini that hold the folder and file name of the last backup made.
const QString Seccion = QStringLiteral("CopiaBD");
const QString ClaveCarpeta = QStringLiteral("DirCopia");
const QString ClaveNombre = QStringLiteral("NombreCopia");

QString rutaIni()
{
    return QDir(DameDirectorioAplicacion()).filePath(QStringLiteral("config.ini"));
}

QString carpetaAplicacion()
{
    return QDir::toNativeSeparators(DameDirectorioAplicacion());
}

// LeerIni's value comes with its terminator and padding.
QString valorIni(const QString& clave)
{
    const QString valor = LeerIni(rutaIni(), Seccion, clave).trimmed();
    // After trimming, one final character is dropped, so a stored "abcX" comes back as "abc"; a
    // blank value comes back as an empty text, which callers treat as unset.
    return valor.isEmpty() ? QString() : valor.left(valor.size() - 1);
}

QString nativa(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

// The same file type, named the same way, in the save and the open dialog.
const QStringList FiltrosCopia{QStringLiteral("Copia de seguridad (*.bak)"), QStringLiteral("Todos los archivos (*.*)")};

// "bak" for "Copia de seguridad (*.bak)"; nothing for "(*.*)".
QString extensionDelFiltro(const QString& filtro)
{
    static const QRegularExpression patron(QStringLiteral("\\(\\*\\.(\\w+)\\)"));
    return patron.match(filtro).captured(1);
}

bool mismoArchivo(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a path that does not exist, so a destination still to be
    // created never matches; otherwise links and relative parts are resolved before comparing.
    const QString real = QFileInfo(a).canonicalFilePath();
    return !real.isEmpty() && real == QFileInfo(b).canonicalFilePath();
}

}

Backup::Backup(QWidget* parent)
    : Pantalla(QStringLiteral("Backup"), parent)
{
    setWindowTitle(QStringLiteral("Backup / Recovery Base de datos"));
    // Leaves only the close button in the title bar.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    construir();
    cargar();
}

void Backup::construir()
{
    CmdCopiaseguridad = Controles::boton(this, QStringLiteral("CmdCopiaseguridad"), QStringLiteral("CREAR COPIA SEGURIDAD"));
    CmdRecuperar = Controles::boton(this, QStringLiteral("CmdRecuperar"), QStringLiteral("RESTAURAR COPIA SEGURIDAD"));
    CmdSalir = Controles::boton(this, QStringLiteral("CmdSalir"), QStringLiteral("Cerrar"));
    for (QPushButton* b : {CmdCopiaseguridad, CmdRecuperar})
        b->setMinimumHeight(48);
    Guardia::alPulsar(CmdCopiaseguridad, this, conAviso(this, &Backup::crearCopia));
    Guardia::alPulsar(CmdRecuperar, this, conAviso(this, &Backup::recuperar));
    Guardia::alCerrar(CmdSalir, this);

    Mensaje = new QFrame(this);
    Mensaje->setObjectName(QStringLiteral("Mensaje"));
    Mensaje->setFrameShape(QFrame::Box);
    Mensaje->setStyleSheet(QStringLiteral("#Mensaje { background: #c8f0c8; }"));
    Label14 = Controles::etiqueta(Mensaje, QStringLiteral("Label14"), QStringLiteral("en proceso ...."));
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setStyleSheet(QStringLiteral("font-weight: bold; font-style: italic;"));
    (new QVBoxLayout(Mensaje))->addWidget(Label14);
    // Hidden until progreso shows it; each action hides it again before its final message.
    Mensaje->hide();

    // Which file a backup copies and a restore replaces.
    LbelBase = Controles::etiqueta(this, QStringLiteral("LbelBase"),
                                   QStringLiteral("Base de datos: ") + nativa(Module1::BaseDatos.path()));
    LbelBase->setWordWrap(true);
    LbelBase->setStyleSheet(QStringLiteral("font-size: small;"));

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(CmdSalir);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(CmdCopiaseguridad);
    raiz->addWidget(CmdRecuperar);
    raiz->addWidget(Mensaje);
    raiz->addWidget(LbelBase);
    raiz->addLayout(pie);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    // Word wrap with a fixed width makes a long database path break over lines instead of widening
    // a window whose layout fixes its size to its contents.
    LbelBase->setFixedWidth(380);
}

void Backup::cargar()
{
    // Replaces the longer title set in the constructor.
    setWindowTitle(Titulo);
    // Day, month and year joined by underscores, with no extension; elegirArchivo adds .bak from
    // the filter.
    NombrePropuesto = QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy"));
    CarpetaCopia = carpetaAplicacion();
    // Without config.ini the backup folder is the program's own and no file name is remembered.
    if (!ExisteArchivo(rutaIni()))
        return;
    CarpetaCopia = valorIni(ClaveCarpeta);
    ArchivoCopia = valorIni(ClaveNombre);
    // A stored file with no folder also falls back to the program's folder; a missing name simply
    // stays empty.
    if (CarpetaCopia.isEmpty())
        CarpetaCopia = carpetaAplicacion();
}

void Backup::guardarIni() const
{
    // Empty values are skipped, so they never blank out what config.ini already holds.
    if (!CarpetaCopia.isEmpty())
        EscribirIni(Seccion, ClaveCarpeta, CarpetaCopia, rutaIni());
    if (!ArchivoCopia.isEmpty())
        EscribirIni(Seccion, ClaveNombre, ArchivoCopia, rutaIni());
}

void Backup::done(int resultado)
{
    // While a backup or restore runs, the close is ignored entirely and config.ini is not written.
    if (ocupado_)
        return;
    guardarIni();
    Pantalla::done(resultado);
}

void Backup::ocupar(bool ocupado)
{
    ocupado_ = ocupado;
    // Remembered before the buttons are disabled, because disabling the focused one moves focus
    // away; the QPointer becomes null if that widget is destroyed meanwhile.
    if (ocupado)
        focoAlOcupar_ = focusWidget();
    // Close is disabled too, and done refuses any other way of closing while ocupado_ is set.
    // Every path that sets it must clear it, or the screen can never close.
    for (QPushButton* b : {CmdCopiaseguridad, CmdRecuperar, CmdSalir})
        b->setEnabled(!ocupado);
    if (!ocupado && focoAlOcupar_)
        focoAlOcupar_->setFocus();
}

void Backup::progreso(const QString& texto)
{
    Label14->setText(texto);
    Mensaje->show();
    // Drawn now, while the buttons stay out of reach.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString Backup::elegirArchivo(Dialogo tipo, const QString& nombre, const QStringList& filtros)
{
    DialogoArchivos DlgArchivos(this);
    DlgArchivos.setObjectName(QStringLiteral("DlgArchivos"));
    // The dialog opens in the last backup folder, or in the program's folder when none is known.
    DlgArchivos.setDirectory(CarpetaCopia.isEmpty() ? carpetaAplicacion() : CarpetaCopia);
    DlgArchivos.setNameFilters(filtros);
    if (tipo == Dialogo::Guardar) {
        DlgArchivos.setAcceptMode(QFileDialog::AcceptSave);
        // CopiarArchivo asks before it replaces a file.
        DlgArchivos.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        DlgArchivos.setFileMode(QFileDialog::ExistingFile);
    }
    DlgArchivos.selectFile(nombre);
    if (DlgArchivos.exec() != QDialog::Accepted)
        return QString();
    QString ruta = DlgArchivos.selectedFiles().value(0);
    // A name typed without an extension takes the one its filter names.
    const QString extension = extensionDelFiltro(DlgArchivos.selectedNameFilter());
    // Only a save gets an extension, and only when the name has no suffix. "copia" under the .bak
    // filter becomes "copia.bak"; under "(*.*)" the pattern captures nothing and the name is kept;
    // "copia.txt" stays as typed.
    if (tipo == Dialogo::Guardar && !extension.isEmpty() && QFileInfo(ruta).suffix().isEmpty())
        ruta += QLatin1Char('.') + extension;
    return ruta;
}

void Backup::crearCopia()
{
    ocupar(true);
    // Fixed work file beside the program, removed at the end whatever happens.
    const QString compactada = CopiaBase::rutaInstantanea();
    QString destino;
    QString fallo;
    {
        RelojArena reloj;
        progreso(QStringLiteral("Copia de seguridad en progreso"));
        progreso(QStringLiteral("Compactando base de datos"));
        try {
            // quitarRestos throws when another workstation holds a restore's lock, and otherwise
            // clears the leftovers of cut-off work. instantanea then writes a snapshot with VACUUM
            // INTO, checks it and renames it to compactada.
            CopiaBase::quitarRestos(Module1::BaseDatos.path());
            CopiaBase::instantanea(Module1::BaseDatos, compactada);
        } catch (const DbError& e) {
            fallo = e.text();
        }
    }
    // The save dialog appears only after the snapshot succeeded, so a failed compaction never asks
    // for a destination.
    if (fallo.isEmpty()) {
        progreso(QStringLiteral("Base de datos compactada"));
        destino = elegirArchivo(Dialogo::Guardar, NombrePropuesto, FiltrosCopia);
    }
    bool copiada = false;
    // Renaming the copy over the open file would cut the program off from it.
    if (!destino.isEmpty() && mismoArchivo(destino, Module1::BaseDatos.path())) {
        fallo = QStringLiteral("No se puede guardar la copia sobre la base de datos en uso.");
        destino.clear();
    }
    // The snapshot is removed once copied: a backup under its name would go with it.
    if (!destino.isEmpty() && mismoArchivo(destino, compactada)) {
        fallo = QStringLiteral("No se puede guardar la copia sobre el archivo de trabajo %1.").arg(nativa(compactada));
        destino.clear();
    }
    // destino is empty here when the dialog was cancelled or a check above refused it. A cancel
    // also leaves fallo empty, so no message follows.
    if (!destino.isEmpty()) {
        progreso(QStringLiteral("Copiando copia de seguridad"));
        RelojArena reloj;
        try {
            // guardarCopia first tries a hard link to the snapshot; otherwise it copies and
            // compares byte by byte. It returns false when the copy was not made, and throws after
            // removing a copy that differs.
            copiada = CopiaBase::guardarCopia(destino);
        } catch (const DbError& e) {
            fallo = e.text();
        }
    }
    // After a hard link this removes only one name; the backup keeps the data under its own.
    QFile::remove(compactada);
    Mensaje->hide();
    // Busy is cleared before the final messages, so the screen can close once they are dismissed.
    ocupar(false);

    if (!fallo.isEmpty()) {
        MsgBox(QStringLiteral("No se ha podido crear la copia de seguridad de %1.\n%2\nNo se ha modificado ningún archivo.")
                   .arg(nativa(Module1::BaseDatos.path()), fallo),
               QMessageBox::Critical, QMessageBox::Ok, Titulo);
    } else if (!destino.isEmpty() && !copiada) {
        // A destination was chosen, but guardarCopia returned false without an error.
        MsgBox(QStringLiteral("No se ha realizado la copia de seguridad."), QMessageBox::Information, QMessageBox::Ok,
               Titulo);
    } else if (copiada) {
        const QFileInfo elegido(destino);
        // Only a successful backup updates the remembered name and folder, which guardarIni writes
        // later.
        ArchivoCopia = elegido.fileName();
        CarpetaCopia = nativa(elegido.absolutePath());
        MsgBox(QStringLiteral("Copia de Seguridad Finalizada"), QMessageBox::Information, QMessageBox::Ok, Titulo);
    }
}

void Backup::avisarFalloRestauracion(const QString& fallo)
{
    // Used for both check and restore failures, each of which leaves the database in use as it
    // was.
    MsgBox(QStringLiteral("Error recuperando la base de datos\n%1\nLa base de datos en uso no se ha modificado.").arg(fallo),
           QMessageBox::Critical, QMessageBox::Ok, Titulo);
}

void Backup::recuperar()
{
    if (MsgBox(QStringLiteral("Para Restaurar la Base de Datos debe estar el SISTEMA cerrado en todas las terminales.\n"
                              "¿Desea Continuar?"),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, Titulo)
        != QMessageBox::Yes)
        return;
    // Busy from here on: every return below calls ocupar(false) first.
    ocupar(true);
    // The open dialog preselects the last backup's name inside its folder.
    const QString origen = elegirArchivo(Dialogo::Abrir, ArchivoCopia, FiltrosCopia);
    if (origen.isEmpty()) {
        ocupar(false);
        MsgBox(QStringLiteral("Restauración de la base de datos cancelada por el usuario"), QMessageBox::Information,
               QMessageBox::Ok, Titulo);
        return;
    }
    // A file that is no backup is refused before the user is asked to give
    // up the data in use for it.
    QString fallo;
    {
        RelojArena reloj;
        // revisarCopia refuses a missing file or the database in use itself. It then opens the
        // file read-only and requires quick_check to return ok and the Licencia and Alumnos tables
        // to exist.
        fallo = CopiaBase::revisarCopia(origen, Module1::BaseDatos.path());
    }
    if (!fallo.isEmpty()) {
        ocupar(false);
        avisarFalloRestauracion(fallo);
        return;
    }
    if (MsgBox(QStringLiteral("Los Datos de la ACTUAL Base se perderán definitivamente y\n"
                              "serán reemplazados por la Copia de Seguridad\n"
                              "¿Desea Continuar?"),
               QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, Titulo)
        != QMessageBox::Yes) {
        ocupar(false);
        return;
    }

    {
        RelojArena reloj;
        progreso(QStringLiteral("Restaurando base de datos"));
        try {
            // restaurar copies the backup beside the database, then checks and upgrades that copy.
            // It keeps the current file under a dated _anterior_ name, closes the connection and
            // renames the copy into place. On DbError it removes its work and reopens the old
            // file.
            CopiaBase::restaurar(Module1::BaseDatos, origen);
        } catch (const DbError& e) {
            fallo = e.text();
        }
    }
    Mensaje->hide();
    ocupar(false);
    // A failed restore has reopened the database in use, so the program keeps running on it.
    if (!fallo.isEmpty()) {
        avisarFalloRestauracion(fallo);
        return;
    }
    // The program ends without closing this screen.
    guardarIni();
    MsgBox(QStringLiteral("Recuperacion de la base de datos ha sido satisfactoria"), QMessageBox::Information,
           QMessageBox::Ok, Titulo);
    MsgBox(QStringLiteral("El SISTEMA SE CERRARÁ.\nAl ingresar nuevamente los cambios tendrán efecto"),
           QMessageBox::Information, QMessageBox::Ok, Mensajes::TituloAplicacion);
    // restaurar left the connection closed, so nothing may use Module1::BaseDatos before the
    // program ends.
    TerminarPrograma();
}
