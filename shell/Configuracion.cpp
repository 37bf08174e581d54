/*
 * Builds the configuration menu as a grid of icon buttons, a row of text buttons and a footer, and
 * wires each button through Guardia::alPulsar to open one set-up screen by name through
 * Navegacion. A lambda turns a button's index into its grid cell, and botonTexto adds each text
 * button to its row. Screens opened with cerrarYDespues replace the menu, while those opened with
 * abrirEncima sit above it. AbrirConfiguracion is the entry point that shows a new menu modally.
 */
#include "shell/Configuracion.h"

#include "common/pantallas/ConAviso.h"
#include "common/pantallas/Controles.h"
#include "common/pantallas/Guardia.h"
#include "common/pantallas/Iconos.h"
#include "common/pantallas/MsgBox.h"
#include "common/pantallas/Navegacion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Configuracion::Configuracion(QWidget* parent)
    : Pantalla(QStringLiteral("Configuracion"), parent)
{
    setWindowTitle(QStringLiteral("Configuración"));
    construir();
}

void Configuracion::construir()
{
    using namespace Navegacion;
    auto* raiz = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    // Index i goes to grid row i / 4 * 2 and column i % 4, which gives four buttons per row with
    // the row numbers stepping by two: index 5 lands at row 2, column 1. The icon is looked up by
    // its desktop theme name, and the style's standard pixmap is passed to Iconos::delTema as the
    // fallback.
    auto boton = [&](const char* nombre, const char* leyenda, int i, const char* tema, QStyle::StandardPixmap icono) {
        return Controles::botonConLeyenda(this, rejilla, QString::fromLatin1(nombre), QString::fromUtf8(leyenda),
                                          i / 4 * 2, i % 4, Iconos::delTema(QString::fromLatin1(tema), icono));
    };

    // Institution data and system users close this menu first and then open modally, so the menu
    // is no longer open when they close.
    Guardia::alPulsar(boton("btonInstitucion", "Datos Institucion", 0, "user-home", QStyle::SP_DirHomeIcon), this,
                      [this] { cerrarYDespues(this, [] { abrirModal(QStringLiteral("Institucion")); }); });
    // The courses screen opens above the menu, and its closing callback closes the menu too.
    Guardia::alPulsar(boton("btonCursos", "Asignaturas y Cursos", 1, "accessories-dictionary", QStyle::SP_FileDialogListView), this,
                      conAviso([this] { abrirEncima(this, QStringLiteral("Cursos"), [this] { close(); }); }));
    Guardia::alPulsar(boton("btonAsignat", "Conectarse a la Base de Datos", 2, "folder-remote", QStyle::SP_DriveNetIcon), this,
                      conAviso([this] { abrirEncima(this, QStringLiteral("Conexion")); }));
    Guardia::alPulsar(boton("btonAut", "Autoridades", 3, "avatar-default", QStyle::SP_FileDialogInfoView), this,
                      conAviso([this] { abrirEncima(this, QStringLiteral("Autoridades")); }));
    Guardia::alPulsar(boton("btonHorarios", "Alarma y Avisos", 4, "appointment-new", QStyle::SP_MediaVolume), this, conAviso(this, &Configuracion::abrirAlarma));
    // Export shows only a notice and opens no screen, and the holidays button below does the same.
    Guardia::alPulsar(boton("btonExportar", "Exportar Datos a Excel", 5, "x-office-spreadsheet", QStyle::SP_FileDialogDetailedView), this, [] {
        MsgBox(QStringLiteral("Función No hablitada"), QMessageBox::Information, QMessageBox::Ok,
               QStringLiteral("Atención"));
    });
    Guardia::alPulsar(boton("btonbkup", "Copia de Seguridad", 6, "drive-harddisk", QStyle::SP_DriveHDIcon), this,
                      conAviso([this] { abrirEncima(this, QStringLiteral("Backup")); }));
    Guardia::alPulsar(boton("BtonUsuarios", "Usuarios del Sistema", 7, "system-users", QStyle::SP_DirHomeIcon), this,
                      [this] { cerrarYDespues(this, [] { abrirModal(QStringLiteral("Usuarios")); }); });

    auto* texto = new QHBoxLayout;
    raiz->addLayout(texto);
    Guardia::alPulsar(botonTexto(texto, QStringLiteral("btonVerifica"), QStringLiteral("Verificación Tablas")),
                      this, conAviso([this] { abrirEncima(this, QStringLiteral("VerificaTabla")); }));
    Guardia::alPulsar(botonTexto(texto, QStringLiteral("BtonFeriados"), QStringLiteral("Fechas Feriados")),
                      this, [] {
                          MsgBox(QStringLiteral("Función todavia no habilitada"), QMessageBox::Information,
                                 QMessageBox::Ok, QStringLiteral("Kolmo"));
                      });
    Guardia::alPulsar(botonTexto(texto, QStringLiteral("BtonTipAsist"), QStringLiteral("Tipos Asistencia")),
                      this, conAviso([this] { abrirEncima(this, QStringLiteral("ConfigAsist")); }));
    Guardia::alPulsar(botonTexto(texto, QStringLiteral("CmdAnioActivo"), QStringLiteral("Año Activo")),
                      this, conAviso([this] { abrirEncima(this, QStringLiteral("AActivo")); }));

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    // The stretch pushes the close button to the right edge of the footer.
    pie->addStretch();
    Guardia::alCerrar(botonTexto(pie, QStringLiteral("btonCerrar"), QStringLiteral("Cerrar")), this);
}

QPushButton* Configuracion::botonTexto(QBoxLayout* fila, const QString& nombre, const QString& texto)
{
    QPushButton* b = Controles::boton(this, nombre, texto);
    fila->addWidget(b);
    return b;
}

void Configuracion::abrirAlarma()
{
    Navegacion::abrirEncima(this, QStringLiteral("Alarma"));
}

void AbrirConfiguracion()
{
    Pantallas::mostrarModal(new Configuracion);
}
