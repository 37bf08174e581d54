#include "shell/Conexion.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/Programa.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "shell/Inicio.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Atención");

QString rutaBase(const QString& carpeta)
{
    return QDir::toNativeSeparators(QDir(carpeta).filePath(QStringLiteral("Db.mdb")));
}

}

Conexion::Conexion(QWidget* parent)
    : Pantalla(QStringLiteral("Conexion"), parent)
{
    setWindowTitle(QStringLiteral("Conexión"));
    construir();
    ConecActual->setText(rutaBase(Module1::CarpetaTrabajo));
    mostrarCarpetaActual();
}

void Conexion::mostrarCarpetaActual()
{
    // Moving the tree to the data folder reports it like a choice of the user;
    // a data folder that no longer exists leaves the tree where it is.
    const QPersistentModelIndex actual = modelo->index(Module1::CarpetaTrabajo);
    if (!actual.isValid())
        return;
    Dir1->setCurrentIndex(actual);
    Dir1->scrollTo(actual, QAbstractItemView::PositionAtCenter);
    // The folders above it are read in the background and each one read moves
    // the rows: keep it in view until the user picks another folder.
    auto seguir = [this, actual] {
        if (actual.isValid() && Dir1->currentIndex() == actual)
            Dir1->scrollTo(actual, QAbstractItemView::PositionAtCenter);
    };
    connect(modelo, &QFileSystemModel::directoryLoaded, this, seguir);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, seguir);
}

void Conexion::construir()
{
    using Controles::boton;
    using Controles::etiqueta;
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = etiqueta(this, QStringLiteral("Titulo"), QStringLiteral("Conexión a una Base de Datos"));
    titulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    raiz->addWidget(titulo);

    raiz->addWidget(etiqueta(this, QStringLiteral("LabelDir1"),
                             QStringLiteral("Directorio donde se encuentra la base de datos.")));
    // Local folders and mounted network shares, in one tree of folders.
    modelo = new QFileSystemModel(this);
    modelo->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    modelo->setRootPath(QString());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(modelo);
    for (int c = 1; c < modelo->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->header()->hide();
    // Deep folders scroll sideways instead of being cut.
    Dir1->header()->setStretchLastSection(false);
    Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Dir1->setMinimumSize(360, 260);
    // The program's own folder sits under a hidden folder the tree leaves
    // out: a button beside the tree chooses it.
    auto* programa = boton(this, QStringLiteral("CarpetaPrograma"), QStringLiteral("Carpeta del programa"));
    auto* columnaBotones = new QVBoxLayout;
    columnaBotones->addWidget(programa);
    columnaBotones->addStretch();
    auto* arbol = new QHBoxLayout;
    arbol->addWidget(Dir1, 1);
    arbol->addLayout(columnaBotones);
    raiz->addLayout(arbol);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, &Conexion::alCambiarCarpeta);
    Guardia::alPulsar(programa, this, &Conexion::elegirCarpetaPrograma);

    Ruta = etiqueta(this, QStringLiteral("Ruta"));
    raiz->addWidget(Ruta);

    auto* actual = new QGroupBox(QStringLiteral("Conectado Actualmente a:"), this);
    auto* cajaActual = new QVBoxLayout(actual);
    ConecActual = etiqueta(actual, QStringLiteral("ConecActual"));
    ConecActual->setStyleSheet(QStringLiteral("color: blue;"));
    cajaActual->addWidget(ConecActual);
    raiz->addWidget(actual);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    auto* conectar = boton(this, QStringLiteral("Command2"), QStringLiteral("Conectar"));
    auto* cerrar = boton(this, QStringLiteral("Command1"), QStringLiteral("Cerrar"));
    botones->addWidget(conectar);
    botones->addWidget(cerrar);
    raiz->addLayout(botones);
    Guardia::alPulsar(conectar, this, conAviso(this, &Conexion::conectar));
    Guardia::alCerrar(cerrar, this);
    fijarPrincipal(conectar);
}

void Conexion::showEvent(QShowEvent* event)
{
    Pantalla::showEvent(event);
    if (!centrada_) {
        centrada_ = true;
        CentrarFormulario(this);
    }
}

void Conexion::alCambiarCarpeta()
{
    elegirCarpeta(modelo->filePath(Dir1->currentIndex()));
}

void Conexion::elegirCarpetaPrograma()
{
    // Off the tree, so a click on its folder chooses that folder again.
    Dir1->setCurrentIndex(QModelIndex());
    elegirCarpeta(DameDirectorioAplicacion());
}

void Conexion::elegirCarpeta(const QString& carpeta)
{
    CarpetaElegida = QDir::toNativeSeparators(carpeta);
    Ruta->setText(CarpetaElegida);
}

// In local mode the workstation works on the program's folder while the
// record still names the folder that was missing at the start: choosing the
// program's folder then is a change to store.
bool Conexion::yaConectado() const
{
    if (CarpetaElegida != Module1::CarpetaTrabajo)
        return false;
    if (QDir::cleanPath(QDir::fromNativeSeparators(CarpetaElegida)) != DameDirectorioAplicacion())
        return true;
    return QDir::cleanPath(carpetaGuardada()) == DameDirectorioAplicacion();
}

QString Conexion::carpetaGuardada()
{
    Database aplicacion;
    if (!aplicacion.open(RutaBaseAplicacion()))
        return {};
    try {
        Recordset licencia(aplicacion);
        licencia.openTable(QStringLiteral("Licencia"));
        return licencia.eof() ? QString() : licencia.field(QStringLiteral("rutabase")).toText();
    } catch (const DbError&) {
        // An unreadable record names no folder: the choice is stored again.
        return {};
    }
}

void Conexion::conectar()
{
    if (CarpetaElegida.isEmpty()) {
        MsgBox(QStringLiteral("Debe seleccionar un directorio diferente para conectar la base de datos"),
               QMessageBox::Information, QMessageBox::Ok, Titulo);
        return;
    }
    // Exact comparison: a folder that differs only in letter case counts as new.
    if (yaConectado()) {
        MsgBox(QStringLiteral("Ya está conectado al directorio de la base de datos"), QMessageBox::Information,
               QMessageBox::Ok, Titulo);
        return;
    }
    // A file start-up would not use (empty, another program's, damaged) is
    // no database: storing its folder would only send every start to local mode.
    Database prueba;
    if (!prueba.open(QDir(CarpetaElegida).filePath(QStringLiteral("Db.mdb"))) || !Inicio::esBaseDelPrograma(prueba)) {
        MsgBox(QStringLiteral("No se ha encontrado la base de datos o su ruta de acceso, el sistema conservará la "
                              "conexión original"),
               QMessageBox::Critical, QMessageBox::Ok, Titulo);
        close();
        return;
    }
    prueba.close();
    if (!guardarCarpeta())
        return;
    ConecActual->setText(rutaBase(CarpetaElegida));
    MsgBox(QStringLiteral("Se ha conectado la base de datos a ") + CarpetaElegida +
               QStringLiteral(". El sistema se cerrará debe volver a ingresar para quelos cambios tengan efecto"),
           QMessageBox::Information, QMessageBox::Ok, Titulo);
    Module1::BaseDatos.close();
    TerminarPrograma();
}

bool Conexion::guardarCarpeta()
{
    // A connection of its own: the main database stays open until the folder
    // is safely stored, so a failure changes nothing.
    Database aplicacion;
    QString error;
    if (!aplicacion.open(RutaBaseAplicacion())) {
        error = aplicacion.lastError();
    } else {
        try {
            Recordset licencia(aplicacion);
            licencia.openTable(QStringLiteral("Licencia"));
            if (licencia.eof())
                throw DbError(DbError::Otro, QStringLiteral("La tabla Licencia no tiene su registro."));
            licencia.edit();
            licencia.setField(QStringLiteral("rutabase"), CarpetaElegida);
            licencia.update();
            licencia.openTable(QStringLiteral("Licencia"));
            if (licencia.field(QStringLiteral("rutabase")).toText() != CarpetaElegida)
                throw DbError(DbError::Otro, QStringLiteral("La carpeta guardada no coincide con la elegida."));
            return true;
        } catch (const DbError& e) {
            error = e.text();
        }
    }
    MsgBox(QStringLiteral("No se pudo guardar la nueva carpeta de la base de datos; el sistema conservará la "
                          "conexión original.\n") + error,
           QMessageBox::Critical, QMessageBox::Ok, Titulo);
    return false;
}
