#include "shell/Conexion.h"

#include "common/Archivos.h"
#include "common/Module1.h"
#include "common/Programa.h"
#include "common/datos/Recordset.h"
#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/MsgBox.h"
#include "shell/ArbolCarpetas.h"
#include "shell/Inicio.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Atención");

QString rutaBase(const QString& carpeta)
{
    return QDir::toNativeSeparators(QDir(carpeta).filePath(QStringLiteral("Db.mdb")));
}

// Brings the data folder into view once the tree shows it among the folders
// around it. Those are read in the background, each folder that holds it
// adding rows and the sort that follows moving them, so it is brought into
// view again after each until they are all read and sorted, or until the
// user scrolls the tree or picks another folder. After that the tree stays
// where the user leaves it, however often another workstation writes in a
// folder it shows.
class CarpetaEnVista : public QObject {
public:
    CarpetaEnVista(ArbolCarpetas* arbol, QFileSystemModel* modelo, const QModelIndex& carpeta)
        : QObject(arbol), arbol_(arbol), carpeta_(carpeta)
    {
        for (QModelIndex p = carpeta.parent(); p.isValid(); p = p.parent())
            porLeer_ << modelo->filePath(p);
        connect(modelo, &QFileSystemModel::directoryLoaded, this, [this](const QString& leida) {
            porLeer_.removeAll(leida);
            mostrar();
        });
        connect(modelo, &QAbstractItemModel::rowsInserted, this, [this] { sinOrdenar_ = true; });
        connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] {
            sinOrdenar_ = false;
            mostrar();
        });
        // Only the user's scrolling triggers a scroll bar's action.
        for (QScrollBar* barra : {arbol->verticalScrollBar(), arbol->horizontalScrollBar()})
            connect(barra, &QAbstractSlider::actionTriggered, this, &CarpetaEnVista::terminar);
        connect(arbol, &ArbolCarpetas::elegida, this, &CarpetaEnVista::terminar);
        arbol->installEventFilter(this);
        mostrar();
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            mostrar();
        return false;
    }

private:
    // Scrolling to it also opens the folders above it, which reads them.
    void mostrar()
    {
        if (terminada_)
            return;
        arbol_->scrollTo(carpeta_, QAbstractItemView::PositionAtCenter);
        if (arbol_->isVisible() && porLeer_.isEmpty() && !sinOrdenar_)
            terminar();
    }

    void terminar()
    {
        terminada_ = true;
        deleteLater();
    }

    QTreeView* arbol_;
    QPersistentModelIndex carpeta_;
    QStringList porLeer_;
    bool sinOrdenar_ = false;
    bool terminada_ = false;
};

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
    const QModelIndex actual = modelo->index(Module1::CarpetaTrabajo);
    if (!actual.isValid())
        return;
    Dir1->setCurrentIndex(actual);
    new CarpetaEnVista(Dir1, modelo, actual);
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
    Dir1 = new ArbolCarpetas(modelo, this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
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
    connect(Dir1, &ArbolCarpetas::elegida, this, &Conexion::alCambiarCarpeta);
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

void Conexion::alCambiarCarpeta(const QModelIndex& fila)
{
    elegirCarpeta(modelo->filePath(fila));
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
